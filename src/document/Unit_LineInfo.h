#pragma once
// Unit_LineInfo: the line table of one pane, one RLineInfo per view line.
//
// A view line shows a piece of one string (paragraph) after wrapping. The table maps the
// wrap-independent places (string number, element) to the displayed line numbers and back. The
// pane's analysis is its only writer of lines and keeps these invariants: lines stand in text
// order; the lines of one string are consecutive with LineNoInString 0, 1, 2, ... and the last
// of them has Return; the first line of a string starts at element 1 and each further line right
// after the one before. StringNoToLineNo relies on them for its binary search.
//
// Each line may carry its laid-out form (RViewLine) as a cache for drawing. The cache is held
// out of line, so a table of a long document costs a few words per line until lines are drawn,
// and it is bounded: it keeps the lines on screen and near them, not every line ever drawn (a
// read-through or a print of a whole novel would otherwise hold every laid-out line at once).
// The bound counts characters, so that long unwrapped lines count for what they hold: when the
// lines holding a laid-out form hold more than ViewLineCashLimit characters, only the lines
// nearest to the line just stored keep theirs, up to half the limit. A line dropped so is laid
// out again when it is next drawn, exactly as a line never drawn.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/Unit_Type.h"
#include "document/Unit_ViewLine.h"
#include "platform/Vcl_Types.h"

class TStringList;

struct RLineInfo {
    int32_t StringNo = 0;
    int32_t StartElement = 1;     // 1-based element of the string where the line starts
    int32_t LineTextLength = 0;   // elements the line shows
    int32_t LineNoInString = 0;
    int32_t IndentHankakuLength = 0;
    int32_t IndentSize = 0;       // screen drawing units
    bool Return = true;           // last line of its string
    bool ViewLineEnable = false;  // ViewLine holds a valid laid-out line
    std::unique_ptr<RViewLine> ViewLine;  // nullptr: a cleared view line

    // The analysis fields are equal (the view-line cache is not compared).
    bool Equal(const RLineInfo& Line) const;
};

class TLineInfoList {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    void Clear() {
        FItems.clear();
        FCashStored = 0;
        FCashedLines.clear();
        FCashedLinesKnown = true;
    }
    void SetCapacity(int32_t Capacity) { FItems.reserve(static_cast<size_t>(std::max(Capacity, 0))); }
    // The line, nullptr outside 0 .. Count - 1.
    const RLineInfo* GetLineInfo(int32_t Index) const;

    // Writing.
    // One line of length 0 at element 1, LineNoInString 0, Return; inserted before InsertLineNo
    // when that is a line of the table, appended otherwise.
    void AddEmptyLineInfo(int32_t InsertLineNo, int32_t StringNo, int32_t IndentHankakuLength, int32_t IndentSize);
    // The lines of one string from the element count of each line; the first line takes the top
    // indents, the second the second indents, every further one the general indents. Inserted
    // from InsertLineNoOrAdd on when that is 0 or more, appended otherwise; nothing for an empty
    // Elements.
    void AddLineInfo(int32_t InsertLineNoOrAdd, int32_t StringNo, const AInteger& Elements,
                     int32_t TopIndentHankakuLength, int32_t SecondIndentHankakuLength, int32_t IndentHankakuLength,
                     int32_t TopIndentSize, int32_t SecondIndentSize, int32_t IndentSize);
    void DelLineInfo(int32_t LineNo);
    // Removes StartLineNo .. EndLineNo when both lie in the table and End >= Start.
    void DelLineInfos(int32_t StartLineNo, int32_t EndLineNo);
    void OffsetStringNo(int32_t LineNo, int32_t Offset);
    // Lines StartLineNo .. EndLineNo (none when End < Start) replaced by the lines of Lines, in
    // place when their count is the same (a long table is not moved for a typed character).
    void ReplaceLines(int32_t StartLineNo, int32_t EndLineNo, TLineInfoList& Lines);
    // Adds Offset to the string number of every line from StartLineNo to the end.
    void OffsetStringNos(int32_t StartLineNo, int32_t Offset);

    // Mapping.
    int32_t LineNoToStringNo(int32_t LineNo) const;
    // First line of the string; -1 for an empty table or a string without lines.
    int32_t StringNoToLineNo(int32_t StringNo) const;
    // Last line of the string; -1 for a string without lines.
    int32_t GetEndLineNoOfStringNo(int32_t StringNo) const;
    // 0 for a string without lines.
    int32_t LineCountOfString(int32_t StringNo) const;
    // The last line of FirstLineNo .. LastLineNo (lines of one string) that starts at or before
    // ElementIndex, FirstLineNo when none of the later ones does; FirstLineNo itself outside the
    // table.
    int32_t ElementToLineNo(int32_t FirstLineNo, int32_t LastLineNo, int32_t ElementIndex) const;

    // Readers; a line outside the table gives the value in the comment.
    bool IsReturn(int32_t LineNo) const;                // true
    int32_t StartElement(int32_t LineNo) const;         // 0
    int32_t EndElement(int32_t LineNo) const;           // 0
    int32_t LineTextLength(int32_t LineNo) const;       // 0
    int32_t IndentHankakuLength(int32_t LineNo) const;  // 0
    int32_t IndentSize(int32_t LineNo) const;           // 0
    int32_t LineNoInString(int32_t LineNo) const;       // -1
    bool LineIsTopOfString(int32_t LineNo) const;       // false
    bool LineIsBottomOfString(int32_t LineNo) const;    // true
    // The piece of string StringNo of SL that the line shows; empty outside the table.
    String LineText(const TStringList* SL, int32_t LineNo) const;

    // View-line cache.
    bool ViewLineCashExists(int32_t LineNo) const;
    RViewLine GetViewLineChash(int32_t LineNo) const;
    void ReflectViewLineChash(int32_t LineNo, const RViewLine& ViewLine);
    ADim GetViewCharDimsFromCash(int32_t LineNo) const;
    void SetViewCharDimsToCash(int32_t LineNo, const ADim& Dims);
    void ClearViewLineCash(int32_t StartLineNo, int32_t EndLineNo);
    void ClearAllViewLineCash();
    // The bound of the cache in characters. The view sets it to a few times the characters it
    // shows, so that what is on screen stays while it is being built, within Min and Max.
    static constexpr int32_t MinViewLineCashLimit = 32 * 1024;
    static constexpr int32_t MaxViewLineCashLimit = 128 * 1024;
    int32_t ViewLineCashLimit() const { return FViewLineCashLimit; }
    void SetViewLineCashLimit(int32_t Limit) {
        FViewLineCashLimit = std::clamp(Limit, MinViewLineCashLimit, MaxViewLineCashLimit);
    }
    // Lines that hold a laid-out form (or stored character sizes).
    int32_t ViewLineCashCount() const;

    // Same lines with the same analysis fields.
    bool Equal(const TLineInfoList& List) const;
    // One line per view line: "line: string start+length #no indent/size R".
    String DebugText() const;

private:
    bool InRange(int32_t LineNo) const { return LineNo >= 0 && LineNo < Count(); }
    // A laid-out form was stored at LineNo: drops the far ones when the bound is passed.
    void CashStored(int32_t LineNo);
    std::vector<RLineInfo> FItems;
    int32_t FViewLineCashLimit = MinViewLineCashLimit;
    // Characters of the forms stored since the last drop and of those it kept: an upper bound
    // of what the cache holds (deleted lines are not subtracted; they only bring the next drop
    // nearer).
    int64_t FCashStored = 0;
    // The lines given a laid-out form since the last drop and those it kept (some since cleared):
    // a drop visits these alone, not the whole table (a table of a long novel, walked every other
    // page, cost a twentieth of printing it). Unknown once lines are inserted, removed or replaced
    // before the end; the next drop then walks the table once.
    std::vector<int32_t> FCashedLines;
    bool FCashedLinesKnown = true;
};
