#pragma once
// Unit_CellInfo: a document laid out as a table of cells, and its slash markup.
//
// A string that begins with n slashes ("/", up to the pane's most columns) starts a cell in
// column n - 1; its text is the strings after it up to the next slash line or the end of the
// text. After the slashes an option list follows, separated by ",": an option's first
// character gives its kind (the place in "*#_^!&?"), the rest, split at "|", a number and a
// text. Strings that begin with "{", "}" or "_" mark a cell's sub-cell: "{" and "}" bound the
// lines the sub-cell annotates, "_" begins the sub-cell's own text. A cell of column 0 starts a
// row; other cells join the last row.
//
// TCellInfoList holds the rows of one pane's document. The string table adds rows and cells in
// document order; RfreshCellInfosAfterAdd then numbers the rows, fills them up, marks the cells
// covered by cells that span rows and sets the row heights; the line pass enters the view lines
// of each cell. Every query answers a missing row or column with a fixed value.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "platform/Vcl_Types.h"

// The kind of one cell option, by its first character's place in "*#_^!&?". The first member
// ("no option") is cmCellNone: the command ids own the name cmNone, and the window's code sees both.
enum TCellMarkupKind : int32_t {
    cmCellNone, cmRowConnect, cmRowSpace, cmSubCellSize, cmOnTheLine, cmOmitLineNoRowCount, cmANumber, cmNumberEmpty
};
inline constexpr int32_t TCellMarkupKindCount = 8;

struct RCellMarkupOption {
    TCellMarkupKind CellMarkupKind = cmCellNone;
    int32_t NumberInteger = 0;
    float NumberSingle = 0;
    String Text;
};
using ACellMarkupOption = std::vector<RCellMarkupOption>;

struct RCellMarkup {
    bool Enable = false;  // the string is a slash line
    int32_t ColNo = 0;
    ACellMarkupOption CellMarkupOption;  // one entry per comma part
};

// The values a cell's options give, in list order (a later option of a kind wins).
struct RCellMarkupValues {
    int32_t RowConnectCount = 0;
    RRowCol RowConnectBottomRowCol = EmptyRowCol();
    bool RowSpaceRatioEnable = false;
    float RowSpaceRatio = 0;
    float SubCellSizeRatio = 0;
    int32_t OnTheLineTextPositionHankakuLength = 0;
    String OnTheLineText;
    int32_t RowNumberOmitRowCount = 0;
    int32_t RowANumber = 0;
    bool RowNumberEmpty = false;

    static RRowCol EmptyRowCol() { RRowCol R; R.Empty(); return R; }
};

// The slash line of Text with at most MaxColCount columns; Enable is false for any other string.
RCellMarkup GetCellMarkup(const String& Text, int32_t MaxColCount);
// A sub-cell marker line ("{", "}", "_") at string StringNo moves the cell's first string, the
// target's first and last string and the sub-cell's first string; false for other strings.
bool ReflectSubCellMarker(const String& Text, int32_t StringNo, int32_t& CellStartStringNo,
                          int32_t& SubCellTargetStartStringNo, int32_t& SubCellTargetEndStringNo,
                          int32_t& SubCellStartStringNo);
RCellMarkupValues CellMarkupOptionsToValues(int32_t RowNo, int32_t ColNo, const ACellMarkupOption& Options);

struct RCellInfo {
    RRowCol RowCol;
    int32_t CellStartStringNo = -1;
    int32_t CellEndStringNo = -1;
    int32_t CellStartLineNo = -1;
    int32_t CellEndLineNo = -1;
    int32_t SubCellTargetStartStringNo = -1;
    int32_t SubCellTargetEndStringNo = -1;
    int32_t SubCellTargetStartLineNo = -1;
    int32_t SubCellTargetEndLineNo = -1;
    int32_t SubCellStartStringNo = -1;
    int32_t SubCellEndStringNo = -1;
    int32_t SubCellStartLineNo = -1;
    int32_t SubCellEndLineNo = -1;
    float SubCellSizeRatio = 0;
    int32_t OnTheLineTextPositionHankakuLength = 0;
    String OnTheLineText;
    int32_t RowConnectCount = 0;  // rows spanned; -1 for an empty cell made while reading
    RRowCol RowConnectBottomRowCol = RCellMarkupValues::EmptyRowCol();
    bool IsHideRowConnect = false;  // covered by a cell above that spans rows
    bool GinghamCheckToggle = false;

    bool HasText() const { return CellStartStringNo >= 0 && CellEndStringNo >= CellStartStringNo; }
    int32_t CellLineCount() const { return HasText() ? CellEndLineNo - CellStartLineNo + 1 : 0; }
    int32_t SubCellLineCount() const { return HasText() ? SubCellEndLineNo - SubCellStartLineNo + 1 : 0; }
    int32_t SubCellTargetLineCount() const {
        return HasText() ? SubCellTargetEndLineNo - SubCellTargetStartLineNo + 1 : 0;
    }
    bool SubCellExists() const { return SubCellStartStringNo >= 0; }
    // The lines the cell needs along its row: its own, and more where its sub-cell runs longer
    // than the lines it stands beside (the lines after those follow the sub-cell's end).
    int32_t SubCellOverrunLineCount() const {
        if (!SubCellExists() || SubCellStartLineNo < 0 || SubCellTargetStartLineNo < 0) return 0;
        return std::max(0, SubCellLineCount() - SubCellTargetLineCount());
    }
    int32_t NeededLineCount() const { return CellLineCount() + SubCellOverrunLineCount(); }
    bool Equal(const RCellInfo& Cell) const;
};

struct RRowInfo {
    int32_t RowNo = -1;
    int32_t RowLineCount = 0;
    bool RowSpaceRatioEnable = false;
    float RowSpaceRatio = 0;
    int32_t RowConnectTopRowNo = -1;
    int32_t RowConnectTopColNo = -1;
    int32_t RowNumber = -1;
    int32_t RowNumberOmitRowCount = 0;
    int32_t RowANumber = 0;
    bool RowNumberEmpty = false;
    std::vector<RCellInfo> CellInfos;  // index = column

    const RCellInfo* Cell(int32_t ColNo) const {
        return ColNo >= 0 && ColNo < static_cast<int32_t>(CellInfos.size()) ? &CellInfos[static_cast<size_t>(ColNo)]
                                                                            : nullptr;
    }
    bool Equal(const RRowInfo& Row) const;
};

// The strings and the options of one cell as the string table hands them over.
struct RCellAdd {
    int32_t CellStartStringNo = -1;
    int32_t CellEndStringNo = -1;
    int32_t SubCellTargetStartStringNo = -1;
    int32_t SubCellTargetEndStringNo = -1;
    int32_t SubCellStartStringNo = -1;
    int32_t SubCellEndStringNo = -1;
    RCellMarkupValues Values;
};

class TCellInfoList {
public:
    int32_t Count() const { return static_cast<int32_t>(FRows.size()); }
    const RRowInfo* Row(int32_t RowNo) const;
    // Removes every row; CellColCount stays.
    void Clear() { FRows.clear(); }
    int32_t CellColCount = 0;

    // A new row with the cell in column 0; an empty cell (end before start) stores no row options.
    RRowInfo* AddRowAndCell(const RCellAdd& Cell);
    // The cell as the next column of row RowNo; nullptr for a row that does not exist.
    RRowInfo* AddCellToRow(int32_t RowNo, const RCellAdd& Cell);
    void RfreshCellInfosAfterAdd(int32_t RowNumberStartOffset);
    // Stores each line number that is 0 or more.
    void ReflectCellLineNo(int32_t RowNo, int32_t ColNo, int32_t ACellStartLineNo, int32_t ACellEndLineNo,
                           int32_t ASubCellTargetStartLineNo, int32_t ASubCellTargetEndLineNo,
                           int32_t ASubCellStartLineNo, int32_t ASubCellEndLineNo);

    // Queries; the value in the comment answers a missing row or column.
    int32_t RowLineCount(int32_t RowNo) const;                          // 0
    float RowSpaceRatio(int32_t RowNo) const;                           // 0
    int32_t CellLineCount(int32_t RowNo, int32_t ColNo) const;          // 0
    int32_t SubCellLineCount(int32_t RowNo, int32_t ColNo) const;       // 0
    bool SubCellExists(int32_t RowNo, int32_t ColNo) const;             // false
    float SubCellSizeRatio(int32_t RowNo, int32_t ColNo) const;         // 0
    int32_t OnTheLineTextPositionHankakuLength(int32_t RowNo, int32_t ColNo) const;  // 0
    String OnTheLineText(int32_t RowNo, int32_t ColNo) const;           // empty
    int32_t SubCellTargetStartLineNo(int32_t RowNo, int32_t ColNo) const;  // -1
    int32_t GetCellStartLineNo(int32_t RowNo, int32_t ColNo) const;     // -1
    int32_t GetCellEndLineNo(int32_t RowNo, int32_t ColNo) const;       // -1
    void GetCellStartEndLineNo(int32_t RowNo, int32_t ColNo, int32_t& StartLineNo, int32_t& EndLineNo) const;
    void GetSubCellTargetLineNo(int32_t RowNo, int32_t ColNo, int32_t& StartLineNo, int32_t& EndLineNo) const;
    void GetSubCellLineNo(int32_t RowNo, int32_t ColNo, int32_t& StartLineNo, int32_t& EndLineNo) const;
    int32_t RowConnectCount(int32_t RowNo, int32_t ColNo) const;        // 0
    void RowConnectTopRowNo(int32_t RowNo, int32_t& TopRowNo, int32_t& TopColNo) const;  // -1, -1
    bool IsHideRowConnect(int32_t RowNo, int32_t ColNo) const;          // false
    bool GinghamCheckToggle(int32_t RowNo, int32_t ColNo) const;        // false
    bool IsSameCellLineCountAndSubCellLineCount(int32_t RowNo, int32_t ColNo) const;
    RRowCol GetRowCol(int32_t LineNo) const;
    void LineNoToRowCol(int32_t LineNo, int32_t& RowNo, int32_t& ColNo, int32_t& StartLineNo,
                        int32_t& EndLineNo) const;
    void LineNoToRowNoColNo(int32_t LineNo, int32_t& RowNo, int32_t& ColNo) const;
    String RowNumberText(int32_t RowNo) const;
    int32_t GetSizeToRowNo(int32_t RowNo, int32_t LineHeight, int32_t RowSpace) const;
    int32_t GetTotalSize(int32_t LineHeight, int32_t RowSpace) const { return GetSizeToRowNo(Count() - 1, LineHeight, RowSpace); }

    bool Equal(const TCellInfoList& List) const;
    // One line per cell: "r,c strings lines target sub span hide check" and one per row.
    String DebugText() const;

private:
    const RCellInfo* Cell(int32_t RowNo, int32_t ColNo) const;
    static RCellInfo MakeCell(int32_t RowNo, int32_t ColNo, const RCellAdd& Add);
    std::vector<RRowInfo> FRows;
};
