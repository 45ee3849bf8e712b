/*
 * Turns the markup at the start of table text into cell positions and options, and keeps the
 * resulting table of rows and cells. GetCellMarkup reads the slashes and options,
 * CellMarkupOptionsToValues turns the options into values for one cell, and ReflectSubCellMarker
 * tracks the marker strings that divide a cell. TCellInfoList then stores the cells: AddRowAndCell
 * opens a row, AddCellToRow extends it to the right, and ReflectCellLineNo fills in line numbers
 * once the cell exists. RfreshCellInfosAfterAdd has to follow the last added cell, since it
 * derives row numbers, row heights and the hiding of cells under a row span from the finished
 * table. The remaining queries only read that state and answer a neutral value for a missing row
 * or cell.
 */
#include "document/Unit_CellInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"

namespace {

// The position of a character here plus one is its TCellMarkupKind value ("_" at index 2 gives 3),
// so the order must stay in step with the enumeration; 0 is left for text that starts with none of
// them.
constexpr const char16_t* CellMarkupKindChars = u"*#_^!&?";

// A markup number, read as settings read their numbers: decimal text of at most 10 elements, the
// same on every system locale (a C library read follows the locale's decimal mark, and takes
// "inf", "nan" and hexadecimal forms). Anything else counts as 0, and so does a number whose
// whole part does not fit an Integer: its truncation would be undefined.
float MarkupNumber(const String& Text) {
    const float V = TextToSingle(Text, 0);
    // The bound is 2 to the 31st, which a float holds exactly; 2147483647 would round up to the
    // same value. The comparison is false for a NaN too, so that also ends as 0.
    return std::fabs(V) < 2147483648.0f ? V : 0;
}

// Reads one option: a kind character, a number, and optionally a text between bars. "^12|note|x"
// gives the number 12 and the text "note"; what follows the second bar is dropped. An empty part
// or an unknown first character returns the default option, which CellMarkupOptionsToValues passes
// over.
RCellMarkupOption ParseOption(const String& Part) {
    RCellMarkupOption O;
    if (Part.empty()) return O;
    const size_t Kind = String(CellMarkupKindChars).find(Part[0]);
    if (Kind == String::npos) return O;
    O.CellMarkupKind = static_cast<TCellMarkupKind>(Kind + 1);
    const String Rest = Part.substr(1);
    const size_t Bar = Rest.find(u'|');
    O.NumberSingle = MarkupNumber(Rest.substr(0, Bar));
    // The conversion cuts the fraction off (2.7 becomes 2). It is defined only because
    // MarkupNumber has already turned numbers outside the Integer range into 0.
    O.NumberInteger = static_cast<int32_t>(O.NumberSingle);
    if (Bar != String::npos) {
        const size_t Bar2 = Rest.find(u'|', Bar + 1);
        O.Text = Rest.substr(Bar + 1, Bar2 == String::npos ? String::npos : Bar2 - Bar - 1);
    }
    return O;
}

}  // namespace

RCellMarkup GetCellMarkup(const String& Text, int32_t MaxColCount) {
    RCellMarkup M;
    // Counts down so that the longest run wins; counting up would match a single slash first and
    // put every cell in column 0. Slashes beyond MaxColCount stay in the options text.
    for (int32_t N = MaxColCount; N >= 1; --N) {
        if (static_cast<int32_t>(Text.size()) < N ||
            Text.compare(0, static_cast<size_t>(N), String(static_cast<size_t>(N), u'/')) != 0)
            continue;
        M.Enable = true;
        M.ColNo = N - 1;
        const String Options = Text.substr(static_cast<size_t>(N));
        size_t From = 0;
        // From may equal the length: after a trailing comma the last part is empty and still adds
        // a default option. The test for empty Options keeps a bare "//" from adding one. Because
        // commas split first, the text of an option cannot contain a comma.
        while (From <= Options.size() && !Options.empty()) {
            const size_t Comma = Options.find(u',', From);
            M.CellMarkupOption.push_back(
                ParseOption(Options.substr(From, Comma == String::npos ? String::npos : Comma - From)));
            if (Comma == String::npos) break;
            From = Comma + 1;
        }
        break;
    }
    return M;
}

// Judges a string by its first character alone and returns true when it is a marker. Negative
// target numbers mean "not set yet", so the caller has to start them below 0 for each cell.
// Example for a cell from string 10: "{" at 10, text at 11 and 12, "}" at 13 and "_" at 14 give a
// cell start of 11, a target of 11 to 12 and a sub-cell start of 15.
bool ReflectSubCellMarker(const String& Text, int32_t StringNo, int32_t& CellStartStringNo,
                          int32_t& SubCellTargetStartStringNo, int32_t& SubCellTargetEndStringNo,
                          int32_t& SubCellStartStringNo) {
    if (Text.empty()) return false;
    switch (Text[0]) {
        case u'{':
            SubCellTargetStartStringNo = StringNo + 1;
            // When the marker is the cell's own first string, the cell start moves past it, so
            // that the marker does not count as cell text.
            if (CellStartStringNo == StringNo) CellStartStringNo = StringNo + 1;
            return true;
        case u'}':
            SubCellTargetEndStringNo = StringNo - 1;
            return true;
        case u'_':
            SubCellStartStringNo = StringNo + 1;
            // Without braces the target is everything in the cell before this marker: a cell from
            // string 10 with "_" at 12 gets the target 10 to 11. A bound already set by a brace is
            // kept.
            if (SubCellTargetStartStringNo < 0) SubCellTargetStartStringNo = CellStartStringNo;
            if (SubCellTargetEndStringNo < 0) SubCellTargetEndStringNo = StringNo - 1;
            return true;
        default:
            return false;
    }
}

// Options are applied in order, so a later one of the same kind replaces the earlier. Ratios are
// written as percentages: 50 becomes 0.5.
RCellMarkupValues CellMarkupOptionsToValues(int32_t RowNo, int32_t ColNo, const ACellMarkupOption& Options) {
    RCellMarkupValues V;
    for (const RCellMarkupOption& O : Options) {
        switch (O.CellMarkupKind) {
            case cmRowConnect:
                V.RowConnectCount = O.NumberInteger;
                // The bottom row is inclusive: a count of 3 in row 2 ends at row 4, the same
                // reckoning RfreshCellInfosAfterAdd uses for its spans.
                V.RowConnectBottomRowCol = MakeRowCol(RowNo + O.NumberInteger - 1, ColNo, false);
                break;
            case cmRowSpace:
                V.RowSpaceRatioEnable = true;
                V.RowSpaceRatio = O.NumberSingle / 100;
                break;
            case cmSubCellSize: V.SubCellSizeRatio = O.NumberSingle / 100; break;
            case cmOnTheLine:
                V.OnTheLineTextPositionHankakuLength = O.NumberInteger;
                V.OnTheLineText = O.Text;
                break;
            case cmOmitLineNoRowCount: V.RowNumberOmitRowCount = O.NumberInteger; break;
            case cmANumber: V.RowANumber = O.NumberInteger; break;
            case cmNumberEmpty: V.RowNumberEmpty = true; break;
            default: break;
        }
    }
    return V;
}

// Takes in line numbers and the flags derived by RfreshCellInfosAfterAdd as well as the source
// strings, so a cell compared before and after those steps can differ.
bool RCellInfo::Equal(const RCellInfo& C) const {
    return RowCol.Equal(C.RowCol) && CellStartStringNo == C.CellStartStringNo && CellEndStringNo == C.CellEndStringNo &&
           CellStartLineNo == C.CellStartLineNo && CellEndLineNo == C.CellEndLineNo &&
           SubCellTargetStartStringNo == C.SubCellTargetStartStringNo &&
           SubCellTargetEndStringNo == C.SubCellTargetEndStringNo &&
           SubCellTargetStartLineNo == C.SubCellTargetStartLineNo && SubCellTargetEndLineNo == C.SubCellTargetEndLineNo &&
           SubCellStartStringNo == C.SubCellStartStringNo && SubCellEndStringNo == C.SubCellEndStringNo &&
           SubCellStartLineNo == C.SubCellStartLineNo && SubCellEndLineNo == C.SubCellEndLineNo &&
           SubCellSizeRatio == C.SubCellSizeRatio &&
           OnTheLineTextPositionHankakuLength == C.OnTheLineTextPositionHankakuLength &&
           OnTheLineText == C.OnTheLineText && RowConnectCount == C.RowConnectCount &&
           RowConnectBottomRowCol.Equal(C.RowConnectBottomRowCol) && IsHideRowConnect == C.IsHideRowConnect &&
           GinghamCheckToggle == C.GinghamCheckToggle;
}

bool RRowInfo::Equal(const RRowInfo& R) const {
    if (RowNo != R.RowNo || RowLineCount != R.RowLineCount || RowSpaceRatio != R.RowSpaceRatio ||
        RowConnectTopRowNo != R.RowConnectTopRowNo || RowConnectTopColNo != R.RowConnectTopColNo ||
        RowNumber != R.RowNumber || RowNumberOmitRowCount != R.RowNumberOmitRowCount ||
        RowANumber != R.RowANumber || RowNumberEmpty != R.RowNumberEmpty || CellInfos.size() != R.CellInfos.size())
        return false;
    for (size_t I = 0; I < CellInfos.size(); ++I)
        if (!CellInfos[I].Equal(R.CellInfos[I])) return false;
    return true;
}

const RRowInfo* TCellInfoList::Row(int32_t RowNo) const {
    return RowNo >= 0 && RowNo < Count() ? &FRows[static_cast<size_t>(RowNo)] : nullptr;
}

const RCellInfo* TCellInfoList::Cell(int32_t RowNo, int32_t ColNo) const {
    const RRowInfo* R = Row(RowNo);
    return R ? R->Cell(ColNo) : nullptr;
}

// An end before the start stands for an empty cell: it keeps only its position and a
// RowConnectCount of -1, and whatever values came with it are dropped. Being below 2, that count
// never starts a span.
RCellInfo TCellInfoList::MakeCell(int32_t RowNo, int32_t ColNo, const RCellAdd& Add) {
    RCellInfo C;
    C.RowCol = MakeRowCol(RowNo, ColNo, false);
    if (Add.CellEndStringNo < Add.CellStartStringNo) {
        C.RowConnectCount = -1;
        return C;
    }
    C.CellStartStringNo = Add.CellStartStringNo;
    C.CellEndStringNo = Add.CellEndStringNo;
    C.SubCellTargetStartStringNo = Add.SubCellTargetStartStringNo;
    C.SubCellTargetEndStringNo = Add.SubCellTargetEndStringNo;
    C.SubCellStartStringNo = Add.SubCellStartStringNo;
    C.SubCellEndStringNo = Add.SubCellEndStringNo;
    C.SubCellSizeRatio = Add.Values.SubCellSizeRatio;
    C.OnTheLineTextPositionHankakuLength = Add.Values.OnTheLineTextPositionHankakuLength;
    C.OnTheLineText = Add.Values.OnTheLineText;
    C.RowConnectCount = Add.Values.RowConnectCount;
    C.RowConnectBottomRowCol = Add.Values.RowConnectBottomRowCol;
    return C;
}

// The row number is taken before the row is appended, so RowNo equals the row's index in FRows,
// which the lookups rely on. Row-wide values (spacing, numbering) are taken from this first cell
// only; AddCellToRow does not look at them, and an empty first cell leaves the row at its
// defaults.
RRowInfo* TCellInfoList::AddRowAndCell(const RCellAdd& Add) {
    RRowInfo R;
    R.RowNo = Count();
    R.CellInfos.push_back(MakeCell(R.RowNo, 0, Add));
    if (Add.CellEndStringNo >= Add.CellStartStringNo) {
        R.RowSpaceRatioEnable = false;
        R.RowSpaceRatio = Add.Values.RowSpaceRatio;
        R.RowNumberOmitRowCount = Add.Values.RowNumberOmitRowCount;
        R.RowANumber = Add.Values.RowANumber;
        R.RowNumberEmpty = Add.Values.RowNumberEmpty;
    }
    FRows.push_back(std::move(R));
    CellColCount = std::max(CellColCount, 1);
    return &FRows.back();
}

// The column is the number of cells the row already has, so cells must arrive from left to right,
// with an empty one added for each column skipped. For a row that does not exist nothing is added
// and the result is null.
RRowInfo* TCellInfoList::AddCellToRow(int32_t RowNo, const RCellAdd& Add) {
    if (RowNo < 0 || RowNo >= Count()) return nullptr;
    RRowInfo& R = FRows[static_cast<size_t>(RowNo)];
    R.CellInfos.push_back(MakeCell(RowNo, static_cast<int32_t>(R.CellInfos.size()), Add));
    // CellColCount is the width of the widest row; RfreshCellInfosAfterAdd fills shorter rows up
    // to it.
    CellColCount = std::max(CellColCount, static_cast<int32_t>(R.CellInfos.size()));
    return &R;
}

// One pass from top to bottom, because row numbers and spans carry over from the rows above. The
// hidden flag is only set here, not cleared, so a cell hidden by one pass stays hidden in the
// next.
void TCellInfoList::RfreshCellInfosAfterAdd(int32_t RowNumberStartOffset) {
    // Starts one short, since a row normally adds 1 before taking its number. With an offset of 2,
    // rows 0 and 1 get -1 and row 2 gets 2; with 0 or 1 the first numbered row gets 1.
    int32_t Number = RowNumberStartOffset > 0 ? RowNumberStartOffset - 1 : 0;
    // One tracked span per column; a later span in the same column replaces the earlier one.
    // Tracking a single span for the whole table would let a span that starts in another column
    // uncover the cells still under the first span, and those cells would then be drawn inside
    // the first span's tall cell, over its text.
    struct RSpan { int32_t Top = -1, Bottom = -1; };
    std::vector<RSpan> Spans(static_cast<size_t>(std::max(CellColCount, 0)));
    int32_t LastSpanCol = -1;  // the most recently started span answers RowConnectTop
    for (int32_t RowNo = 0; RowNo < Count(); ++RowNo) {
        RRowInfo& R = FRows[static_cast<size_t>(RowNo)];
        if (RowNo < RowNumberStartOffset || R.RowNumberEmpty) {
            R.RowNumber = -1;
        } else {
            // Omitted rows use up numbers without being shown: after row number 3, an omit count
            // of 2 gives 6. A row with an empty number does not get here, so it uses none.
            if (R.RowNumberOmitRowCount > 0) Number += R.RowNumberOmitRowCount;
            // Rows lettered from the second letter on share the number of the row before: values
            // 1, 2 and 0 in three rows give 1, 1 and 2, which RowNumberText shows as "1A", "1B"
            // and "2".
            if (R.RowANumber <= 1) Number += 1;
            R.RowNumber = Number;
        }
        // Gives each row at least CellColCount cells, so the loops below can use a span's column
        // as an index into any row.
        while (static_cast<int32_t>(R.CellInfos.size()) < CellColCount) {
            RCellInfo C;
            C.RowCol = MakeRowCol(RowNo, static_cast<int32_t>(R.CellInfos.size()), false);
            R.CellInfos.push_back(C);
        }
        // Done before this row's own spans are recorded, so only spans from rows above hide cells;
        // the row where a span starts is left out, as its cell holds the text.
        for (size_t Col = 0; Col < Spans.size(); ++Col)
            if (Spans[Col].Top >= 0 && RowNo > Spans[Col].Top && RowNo <= Spans[Col].Bottom)
                R.CellInfos[Col].IsHideRowConnect = true;
        int32_t MaxLines = 1;
        for (size_t Col = 0; Col < R.CellInfos.size(); ++Col) {
            RCellInfo& C = R.CellInfos[Col];
            if (C.RowConnectCount > 1 && Col < Spans.size()) {
                // Bottom may lie beyond the last row; it is only compared with row numbers, not
                // used as an index.
                Spans[Col] = {RowNo, RowNo + C.RowConnectCount - 1};
                LastSpanCol = static_cast<int32_t>(Col);
            } else {
                // A cell that starts a span is left out of the row's height, because its text can
                // run on into the rows below; counting it would stretch the first row to hold the
                // whole text.
                MaxLines = std::max(MaxLines, C.NeededLineCount());
            }
            // Alternates like a chessboard: cells 0,1 and 1,0 are set, 0,0 and 1,1 are not.
            C.GinghamCheckToggle = (RowNo + static_cast<int32_t>(Col)) % 2 == 1;
        }
        R.RowConnectTopRowNo = R.RowConnectTopColNo = -1;
        // The covering span: the one started last among those that cover this row, even when this
        // row starts a span of its own in another column. A page that begins at this row carries
        // on the covering cell's text from it; answering "none" there would drop that text from
        // the page.
        int32_t BestTop = -1;
        for (size_t Col = 0; Col < Spans.size(); ++Col) {
            const RSpan& S = Spans[Col];
            // A later top wins; among equal tops the column started last wins. If row 0 starts
            // spans in column 0 (to row 3) and column 2 (to row 1), row 1 answers column 2, and
            // row 2 answers column 0 because the other span has ended.
            if (S.Top >= 0 && RowNo > S.Top && RowNo <= S.Bottom &&
                (S.Top > BestTop || (S.Top == BestTop && static_cast<int32_t>(Col) == LastSpanCol))) {
                BestTop = S.Top;
                R.RowConnectTopRowNo = S.Top;
                R.RowConnectTopColNo = static_cast<int32_t>(Col);
            }
        }
        R.RowLineCount = MaxLines;
    }
}

// A negative argument leaves its field unchanged, so cell lines and sub-cell lines can be given in
// separate calls. A cell that does not exist is ignored.
void TCellInfoList::ReflectCellLineNo(int32_t RowNo, int32_t ColNo, int32_t ACellStartLineNo, int32_t ACellEndLineNo,
                                      int32_t ASubCellTargetStartLineNo, int32_t ASubCellTargetEndLineNo,
                                      int32_t ASubCellStartLineNo, int32_t ASubCellEndLineNo) {
    if (Cell(RowNo, ColNo) == nullptr) return;
    RCellInfo& C = FRows[static_cast<size_t>(RowNo)].CellInfos[static_cast<size_t>(ColNo)];
    auto Set = [](int32_t& Field, int32_t Value) { if (Value >= 0) Field = Value; };
    Set(C.CellStartLineNo, ACellStartLineNo);
    Set(C.CellEndLineNo, ACellEndLineNo);
    Set(C.SubCellTargetStartLineNo, ASubCellTargetStartLineNo);
    Set(C.SubCellTargetEndLineNo, ASubCellTargetEndLineNo);
    Set(C.SubCellStartLineNo, ASubCellStartLineNo);
    Set(C.SubCellEndLineNo, ASubCellEndLineNo);
}

int32_t TCellInfoList::RowLineCount(int32_t RowNo) const { const RRowInfo* R = Row(RowNo); return R ? R->RowLineCount : 0; }
float TCellInfoList::RowSpaceRatio(int32_t RowNo) const { const RRowInfo* R = Row(RowNo); return R ? R->RowSpaceRatio : 0; }
int32_t TCellInfoList::CellLineCount(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->CellLineCount() : 0;
}
int32_t TCellInfoList::SubCellLineCount(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->SubCellLineCount() : 0;
}
bool TCellInfoList::SubCellExists(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C && C->SubCellExists();
}
float TCellInfoList::SubCellSizeRatio(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->SubCellSizeRatio : 0;
}
int32_t TCellInfoList::OnTheLineTextPositionHankakuLength(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->OnTheLineTextPositionHankakuLength : 0;
}
String TCellInfoList::OnTheLineText(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->OnTheLineText : String();
}
int32_t TCellInfoList::SubCellTargetStartLineNo(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->SubCellTargetStartLineNo : -1;
}
int32_t TCellInfoList::GetCellStartLineNo(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->CellStartLineNo : -1;
}
int32_t TCellInfoList::GetCellEndLineNo(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->CellEndLineNo : -1;
}
void TCellInfoList::GetCellStartEndLineNo(int32_t RowNo, int32_t ColNo, int32_t& StartLineNo, int32_t& EndLineNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo);
    StartLineNo = C ? C->CellStartLineNo : -1;
    EndLineNo = C ? C->CellEndLineNo : -1;
}
// A missing row leaves the outputs as they are; a missing column of a row has no lines (-1).
void TCellInfoList::GetSubCellTargetLineNo(int32_t RowNo, int32_t ColNo, int32_t& StartLineNo, int32_t& EndLineNo) const {
    if (!Row(RowNo)) return;
    const RCellInfo* C = Cell(RowNo, ColNo);
    StartLineNo = C ? C->SubCellTargetStartLineNo : -1;
    EndLineNo = C ? C->SubCellTargetEndLineNo : -1;
}
// Outputs follow the rule of GetSubCellTargetLineNo, so a caller that may ask for a missing row
// has to set them beforehand.
void TCellInfoList::GetSubCellLineNo(int32_t RowNo, int32_t ColNo, int32_t& StartLineNo, int32_t& EndLineNo) const {
    if (!Row(RowNo)) return;
    const RCellInfo* C = Cell(RowNo, ColNo);
    StartLineNo = C ? C->SubCellStartLineNo : -1;
    EndLineNo = C ? C->SubCellEndLineNo : -1;
}
int32_t TCellInfoList::RowConnectCount(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C ? C->RowConnectCount : 0;
}
void TCellInfoList::RowConnectTopRowNo(int32_t RowNo, int32_t& TopRowNo, int32_t& TopColNo) const {
    const RRowInfo* R = Row(RowNo);
    TopRowNo = R ? R->RowConnectTopRowNo : -1;
    TopColNo = R ? R->RowConnectTopColNo : -1;
}
// A column that a row does not have is not drawn: hidden. A missing row is not.
bool TCellInfoList::IsHideRowConnect(int32_t RowNo, int32_t ColNo) const {
    const RRowInfo* R = Row(RowNo);
    if (!R) return false;
    const RCellInfo* C = R->Cell(ColNo);
    return !C || C->IsHideRowConnect;
}
bool TCellInfoList::GinghamCheckToggle(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo); return C && C->GinghamCheckToggle;
}

bool TCellInfoList::IsSameCellLineCountAndSubCellLineCount(int32_t RowNo, int32_t ColNo) const {
    const RCellInfo* C = Cell(RowNo, ColNo);
    if (!C) return false;
    // The sub-cell spans the whole cell when it stands beside all the cell's lines: a sub-cell
    // longer than those lines grows the cell (NeededLineCount) rather than running over the
    // cell's later lines, so it never spans a cell with lines outside its target.
    return C->CellLineCount() == C->SubCellTargetLineCount();
}

// A cell whose lines are not known yet (start line -1) holds no line here and below: else a
// query for line -1 would land in the first cell without text.
RRowCol TCellInfoList::GetRowCol(int32_t LineNo) const {
    RRowCol Result;
    Result.Empty();
    // The search does not stop at a match, so the last cell holding the line wins, and lines of a
    // sub-cell are not looked at. LineNoToRowCol differs in both: it takes the first match and
    // tests sub-cells too.
    for (const RRowInfo& R : FRows)
        for (const RCellInfo& C : R.CellInfos)
            if (C.CellStartLineNo >= 0 && LineNo >= C.CellStartLineNo && LineNo <= C.CellEndLineNo) Result = C.RowCol;
    return Result;
}

// The range returned belongs to the part that holds the line: the cell's own lines, tested first,
// or those of its sub-cell. Both ends are inclusive, and the four outputs stay -1 when no cell
// matches.
void TCellInfoList::LineNoToRowCol(int32_t LineNo, int32_t& RowNo, int32_t& ColNo, int32_t& StartLineNo,
                                   int32_t& EndLineNo) const {
    RowNo = ColNo = StartLineNo = EndLineNo = -1;
    for (const RRowInfo& R : FRows)
        for (const RCellInfo& C : R.CellInfos) {
            if (C.CellStartLineNo >= 0 && LineNo >= C.CellStartLineNo && LineNo <= C.CellEndLineNo) {
                RowNo = C.RowCol.RowNo, ColNo = C.RowCol.ColNo, StartLineNo = C.CellStartLineNo, EndLineNo = C.CellEndLineNo;
                return;
            }
            if (C.SubCellStartLineNo >= 0 && LineNo >= C.SubCellStartLineNo && LineNo <= C.SubCellEndLineNo) {
                RowNo = C.RowCol.RowNo, ColNo = C.RowCol.ColNo, StartLineNo = C.SubCellStartLineNo,
                EndLineNo = C.SubCellEndLineNo;
                return;
            }
        }
}

void TCellInfoList::LineNoToRowNoColNo(int32_t LineNo, int32_t& RowNo, int32_t& ColNo) const {
    int32_t S = 0, E = 0;
    LineNoToRowCol(LineNo, RowNo, ColNo, S, E);
}

// A row without a number gives an empty text. The letter is counted from the character before "A"
// (64), so 1 gives "A" and 2 gives "B".
String TCellInfoList::RowNumberText(int32_t RowNo) const {
    const RRowInfo* R = Row(RowNo);
    if (!R || R->RowNumber < 0) return String();
    String T = IntToStr(R->RowNumber);
    if (R->RowANumber > 0) T += static_cast<Char>(64 + R->RowANumber);
    return T;
}

// The height from the top of the table through the end of RowNo, that row included. With
// LineHeight 20, RowSpace 4 and rows of 1 and 2 lines, row 1 gives 24 + 44 = 68. A negative RowNo
// gives 0, and one past the end gives the whole table.
int32_t TCellInfoList::GetSizeToRowNo(int32_t RowNo, int32_t LineHeight, int32_t RowSpace) const {
    int32_t Size = 0;
    for (int32_t I = 0; I <= RowNo && I < Count(); ++I) Size += RowSpace + LineHeight * FRows[static_cast<size_t>(I)].RowLineCount;
    return Size;
}

bool TCellInfoList::Equal(const TCellInfoList& List) const {
    if (Count() != List.Count() || CellColCount != List.CellColCount) return false;
    for (size_t I = 0; I < FRows.size(); ++I)
        if (!FRows[I].Equal(List.FRows[I])) return false;
    return true;
}

// Writes one line for the column count, then one for each row and an indented one for each cell:
// "s" marks string ranges, "l" line ranges, "t" the sub-cell's target and "u" the sub-cell, the
// last two as strings/lines. The "t" and "u" parts appear only when a target or sub-cell start is
// set.
String TCellInfoList::DebugText() const {
    String T = u"cols " + IntToStr(CellColCount) + u"\n";
    auto Pair = [](int32_t A, int32_t B) { return IntToStr(A) + u".." + IntToStr(B); };
    for (const RRowInfo& R : FRows) {
        T += u"row " + IntToStr(R.RowNo) + u" lines " + IntToStr(R.RowLineCount) + u" no " + IntToStr(R.RowNumber) +
             u" top " + IntToStr(R.RowConnectTopRowNo) + u"," + IntToStr(R.RowConnectTopColNo) + u"\n";
        for (const RCellInfo& C : R.CellInfos) {
            T += u"  " + IntToStr(C.RowCol.RowNo) + u"," + IntToStr(C.RowCol.ColNo) + u" s" +
                 Pair(C.CellStartStringNo, C.CellEndStringNo) + u" l" + Pair(C.CellStartLineNo, C.CellEndLineNo);
            if (C.SubCellTargetStartStringNo >= 0 || C.SubCellStartStringNo >= 0)
                T += u" t" + Pair(C.SubCellTargetStartStringNo, C.SubCellTargetEndStringNo) + u"/" +
                     Pair(C.SubCellTargetStartLineNo, C.SubCellTargetEndLineNo) + u" u" +
                     Pair(C.SubCellStartStringNo, C.SubCellEndStringNo) + u"/" +
                     Pair(C.SubCellStartLineNo, C.SubCellEndLineNo);
            T += u" span " + IntToStr(C.RowConnectCount) + (C.IsHideRowConnect ? u" hidden" : u"") +
                 (C.GinghamCheckToggle ? u" check" : u"") + u"\n";
        }
    }
    return T;
}
