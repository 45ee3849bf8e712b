/*
 * Keeps a table of wrapped lines, translates between string numbers, elements and line numbers,
 * and stores laid-out lines in the same entries as a bounded cache. Lines enter through
 * AddLineInfo or ReplaceLines and are then found by binary search, so string numbers must rise
 * along the table. An edit that adds or removes strings therefore has to be followed by
 * OffsetStringNos on the later lines before the next lookup. Both cache setters pass a newly held
 * form to CashStored, which sums the weights and, past the limit, drops the forms far from that
 * line. Insertions and removals shift line numbers, so they mark the list of cached lines as
 * unknown.
 */
#include "document/Unit_LineInfo.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

bool RLineInfo::Equal(const RLineInfo& Line) const {
    return StringNo == Line.StringNo && StartElement == Line.StartElement && LineTextLength == Line.LineTextLength &&
           LineNoInString == Line.LineNoInString && IndentHankakuLength == Line.IndentHankakuLength &&
           IndentSize == Line.IndentSize && Return == Line.Return;
}

// The pointer leads into the vector itself, so an insertion, removal or Clear may leave it
// dangling. Use it at once and do not keep it over an edit.
const RLineInfo* TLineInfoList::GetLineInfo(int32_t Index) const {
    return InRange(Index) ? &FItems[static_cast<size_t>(Index)] : nullptr;
}

void TLineInfoList::AddEmptyLineInfo(int32_t InsertLineNo, int32_t StringNo, int32_t IndentHankakuLength,
                                     int32_t IndentSize) {
    // The list holds one element of value 0. An empty list would add no line at all, while this
    // one gives a line that is both first and last of its string, so Return is set.
    AddLineInfo(InsertLineNo, StringNo, AInteger{0}, IndentHankakuLength, IndentHankakuLength, IndentHankakuLength,
                IndentSize, IndentSize, IndentSize);
}

// StartElement is the running sum of the counts before a line. Elements of 10, 8 and 3 give lines
// that start at 1, 11 and 19, numbered 0, 1 and 2, with Return on the third. Lines after an
// insertion keep their old string numbers; the caller shifts them where the insertion is a new
// string.
void TLineInfoList::AddLineInfo(int32_t InsertLineNoOrAdd, int32_t StringNo, const AInteger& Elements,
                                int32_t TopIndentHankakuLength, int32_t SecondIndentHankakuLength,
                                int32_t IndentHankakuLength, int32_t TopIndentSize, int32_t SecondIndentSize,
                                int32_t IndentSize) {
    if (Elements.empty()) return;
    auto Fill = [&](RLineInfo& L, size_t I, int32_t Start) {
        L.StringNo = StringNo;
        L.StartElement = Start;
        L.LineTextLength = Elements[I];
        L.LineNoInString = static_cast<int32_t>(I);
        L.IndentHankakuLength = I == 0 ? TopIndentHankakuLength : I == 1 ? SecondIndentHankakuLength : IndentHankakuLength;
        L.IndentSize = I == 0 ? TopIndentSize : I == 1 ? SecondIndentSize : IndentSize;
        L.Return = I + 1 == Elements.size();
    };
    // InsertLineNoOrAdd equal to Count() appends as well. Appending moves no existing line to
    // another number, so the list of cached lines stays valid and its flag is left alone.
    if (InsertLineNoOrAdd < 0 || InsertLineNoOrAdd >= Count()) {
        // Appended in place: the whole analysis appends string after string.
        int32_t Start = 1;
        for (size_t I = 0; I < Elements.size(); ++I) {
            Fill(FItems.emplace_back(), I, Start);
            Start += Elements[I];
        }
        return;
    }
    std::vector<RLineInfo> Lines(Elements.size());
    int32_t Start = 1;
    for (size_t I = 0; I < Elements.size(); ++I) {
        Fill(Lines[I], I, Start);
        Start += Elements[I];
    }
    // One insertion for the whole string: a long table is moved once, not once per line.
    FCashedLinesKnown = false;
    // RLineInfo owns its laid-out form through a unique_ptr and cannot be copied, hence the move
    // iterators. Existing lines take their cached forms along to their new numbers.
    FItems.insert(FItems.begin() + InsertLineNoOrAdd, std::make_move_iterator(Lines.begin()),
                  std::make_move_iterator(Lines.end()));
}

// The neighbours keep their LineNoInString, Return and StringNo. Taking a single line out of a
// longer string breaks the numbering that StringNoToLineNo depends on, unless the caller rewrites
// the rest.
void TLineInfoList::DelLineInfo(int32_t LineNo) {
    if (!InRange(LineNo)) return;
    FItems.erase(FItems.begin() + LineNo);
    FCashedLinesKnown = false;
}

void TLineInfoList::DelLineInfos(int32_t StartLineNo, int32_t EndLineNo) {
    if (!InRange(StartLineNo) || !InRange(EndLineNo) || EndLineNo < StartLineNo) return;
    FItems.erase(FItems.begin() + StartLineNo, FItems.begin() + EndLineNo + 1);
    FCashedLinesKnown = false;
}

void TLineInfoList::ReplaceLines(int32_t StartLineNo, int32_t EndLineNo, TLineInfoList& Lines) {
    StartLineNo = std::clamp(StartLineNo, 0, Count());
    EndLineNo = std::clamp(EndLineNo, StartLineNo - 1, Count() - 1);
    const size_t Old = static_cast<size_t>(EndLineNo - StartLineNo + 1);
    // This holds for the in-place case too: the lines moved in bring whatever forms they hold, and
    // the list knows nothing of those.
    FCashedLinesKnown = false;
    auto Place = FItems.begin() + StartLineNo;
    if (Old == Lines.FItems.size()) {
        std::move(Lines.FItems.begin(), Lines.FItems.end(), Place);
    } else {
        // The old iterator is invalid after the erase, so the insertion uses the one erase
        // returns, which marks the gap.
        Place = FItems.erase(Place, Place + static_cast<std::ptrdiff_t>(Old));
        FItems.insert(Place, std::make_move_iterator(Lines.FItems.begin()), std::make_move_iterator(Lines.FItems.end()));
    }
    // The source entries have been moved from, so the source table is emptied rather than left
    // with lines that have lost their forms.
    Lines.Clear();
}

void TLineInfoList::OffsetStringNo(int32_t LineNo, int32_t Offset) {
    if (InRange(LineNo)) FItems[static_cast<size_t>(LineNo)].StringNo += Offset;
}

void TLineInfoList::OffsetStringNos(int32_t StartLineNo, int32_t Offset) {
    if (Offset == 0) return;
    for (size_t I = static_cast<size_t>(std::max(StartLineNo, 0)); I < FItems.size(); ++I) FItems[I].StringNo += Offset;
}

int32_t TLineInfoList::LineNoToStringNo(int32_t LineNo) const {
    return InRange(LineNo) ? FItems[static_cast<size_t>(LineNo)].StringNo : -1;
}

int32_t TLineInfoList::StringNoToLineNo(int32_t StringNo) const {
    int32_t Lo = 0;
    int32_t Hi = Count() - 1;
    while (Hi >= Lo) {
        const int32_t Mid = (Lo + Hi) / 2;
        const RLineInfo& L = FItems[static_cast<size_t>(Mid)];
        if (L.StringNo == StringNo) return Mid - L.LineNoInString;
        if (StringNo < L.StringNo)
            Hi = Mid - L.LineNoInString - 1;  // the rest of Mid's string lies after StringNo too
        else
            Lo = Mid + 1;
    }
    return -1;
}

int32_t TLineInfoList::GetEndLineNoOfStringNo(int32_t StringNo) const {
    const int32_t LineNo = StringNoToLineNo(StringNo);
    if (LineNo < 0) return -1;
    // String numbers rise along the table: a search, not a walk over the lines of a paragraph
    // that may have thousands.
    const auto End = std::upper_bound(FItems.begin() + LineNo, FItems.end(), StringNo,
                                      [](int32_t S, const RLineInfo& L) { return S < L.StringNo; });
    return static_cast<int32_t>(End - FItems.begin()) - 1;
}

int32_t TLineInfoList::ElementToLineNo(int32_t FirstLineNo, int32_t LastLineNo, int32_t ElementIndex) const {
    if (!InRange(FirstLineNo)) return FirstLineNo;
    LastLineNo = std::clamp(LastLineNo, FirstLineNo, Count() - 1);
    const auto End = std::upper_bound(FItems.begin() + FirstLineNo + 1, FItems.begin() + LastLineNo + 1, ElementIndex,
                                      [](int32_t E, const RLineInfo& L) { return E < L.StartElement; });
    return static_cast<int32_t>(End - FItems.begin()) - 1;
}

// A string without lines (a cell markup line) counts none: the callers add the counts up over
// ranges of strings and step over the lines they count.
int32_t TLineInfoList::LineCountOfString(int32_t StringNo) const {
    const int32_t Top = StringNoToLineNo(StringNo);
    return Top < 0 ? 0 : GetEndLineNoOfStringNo(StringNo) - Top + 1;
}

bool TLineInfoList::IsReturn(int32_t LineNo) const { return !InRange(LineNo) || FItems[static_cast<size_t>(LineNo)].Return; }
int32_t TLineInfoList::StartElement(int32_t LineNo) const {
    return InRange(LineNo) ? FItems[static_cast<size_t>(LineNo)].StartElement : 0;
}
int32_t TLineInfoList::EndElement(int32_t LineNo) const {
    if (!InRange(LineNo)) return 0;
    const RLineInfo& L = FItems[static_cast<size_t>(LineNo)];
    // The last element is inclusive, so an empty line ends one before its start: at element 1 that
    // is 0, the same value as for a line outside the table.
    return L.StartElement + L.LineTextLength - 1;
}
int32_t TLineInfoList::LineTextLength(int32_t LineNo) const {
    return InRange(LineNo) ? FItems[static_cast<size_t>(LineNo)].LineTextLength : 0;
}
int32_t TLineInfoList::IndentHankakuLength(int32_t LineNo) const {
    return InRange(LineNo) ? FItems[static_cast<size_t>(LineNo)].IndentHankakuLength : 0;
}
int32_t TLineInfoList::IndentSize(int32_t LineNo) const {
    return InRange(LineNo) ? FItems[static_cast<size_t>(LineNo)].IndentSize : 0;
}
int32_t TLineInfoList::LineNoInString(int32_t LineNo) const {
    return InRange(LineNo) ? FItems[static_cast<size_t>(LineNo)].LineNoInString : -1;
}
bool TLineInfoList::LineIsTopOfString(int32_t LineNo) const {
    return InRange(LineNo) && FItems[static_cast<size_t>(LineNo)].LineNoInString == 0;
}
// Decided by whether the next line starts a string, not by this line's own Return flag.
bool TLineInfoList::LineIsBottomOfString(int32_t LineNo) const {
    if (LineNo >= Count() - 1) return true;
    return LineIsTopOfString(LineNo + 1);
}

String TLineInfoList::LineText(const TStringList* SL, int32_t LineNo) const {
    if (!InRange(LineNo) || SL == nullptr) return String();
    const RLineInfo& L = FItems[static_cast<size_t>(LineNo)];
    // The table may name a string that the list does not have; such a line gives empty text
    // instead of an access out of range.
    if (L.StringNo < 0 || L.StringNo >= SL->Count()) return String();
    return Copy(SL->Strings(L.StringNo), L.StartElement, L.LineTextLength);
}

// The flag is asked, not the pointer: a line that was given only character sizes holds a form too,
// but not one that can be drawn.
bool TLineInfoList::ViewLineCashExists(int32_t LineNo) const {
    return InRange(LineNo) && FItems[static_cast<size_t>(LineNo)].ViewLineEnable;
}

// Returns a copy, which stays usable when a later store drops the form. It also hands out a form
// that holds sizes alone, so ask ViewLineCashExists first.
RViewLine TLineInfoList::GetViewLineChash(int32_t LineNo) const {
    if (!InRange(LineNo) || !FItems[static_cast<size_t>(LineNo)].ViewLine) return RViewLine();
    return *FItems[static_cast<size_t>(LineNo)].ViewLine;
}

void TLineInfoList::ReflectViewLineChash(int32_t LineNo, const RViewLine& ViewLine) {
    if (!InRange(LineNo)) return;
    RLineInfo& L = FItems[static_cast<size_t>(LineNo)];
    const bool Fresh = !L.ViewLine;
    // The whole form is replaced, including character sizes that SetViewCharDimsToCash stored
    // earlier.
    L.ViewLine = std::make_unique<RViewLine>(ViewLine);
    L.ViewLineEnable = true;
    if (Fresh) CashStored(LineNo);
}

namespace {

// What a cached line counts against the bound: its characters, its stored sizes (far smaller
// each) and one for the line itself.
int64_t CashWeight(const RLineInfo& L) {
    if (!L.ViewLine) return 0;
    // A form with 40 characters and 64 sizes weighs 40 + 2 + 1 = 43. The final 1 makes even an
    // empty line count, so a run of blank lines cannot grow without bound.
    return static_cast<int64_t>(L.ViewLine->ViewChars.size() + L.ViewLine->ViewCharDims.size() / 32 + 1);
}

}  // namespace

// Must be called after the form is in place at LineNo, since it weighs what the line holds at that
// moment.
void TLineInfoList::CashStored(int32_t LineNo) {
    FCashStored += CashWeight(FItems[static_cast<size_t>(LineNo)]);
    FCashedLines.push_back(LineNo);
    if (FCashStored <= FViewLineCashLimit) return;
    if (!FCashedLinesKnown) {
        // The entry pushed just above goes too, but the walk finds that line again because its
        // form is already set.
        FCashedLines.clear();
        for (int32_t I = 0; I < Count(); ++I)
            if (FItems[static_cast<size_t>(I)].ViewLine) FCashedLines.push_back(I);
        FCashedLinesKnown = true;
    }
    // The nearest lines on either side, up to half the limit: at least half the limit is
    // stored before the next drop, so the walks over the stored lines are paid once per that
    // much. Lines beyond the farthest stored one weigh nothing.
    int32_t Farthest = 0;
    for (const int32_t I : FCashedLines)
        if (InRange(I) && FItems[static_cast<size_t>(I)].ViewLine) Farthest = std::max(Farthest, std::abs(I - LineNo));
    const int64_t Keep = FViewLineCashLimit / 2;
    // The line just stored is counted first and stays even when it alone outweighs Keep; Reach is
    // then 0.
    int64_t Kept = CashWeight(FItems[static_cast<size_t>(LineNo)]);
    int32_t Reach = 0;
    for (int32_t D = 1; D <= Farthest; ++D) {
        const int64_t W = (LineNo - D >= 0 ? CashWeight(FItems[static_cast<size_t>(LineNo - D)]) : 0) +
                          (LineNo + D < Count() ? CashWeight(FItems[static_cast<size_t>(LineNo + D)]) : 0);
        if (Kept + W > Keep) break;
        Kept += W;
        Reach = D;
    }
    std::vector<int32_t> Still;
    for (const int32_t I : FCashedLines) {
        if (!InRange(I)) continue;
        RLineInfo& L = FItems[static_cast<size_t>(I)];
        if (!L.ViewLine) continue;
        if (I < LineNo - Reach || I > LineNo + Reach) {
            L.ViewLine.reset();
            L.ViewLineEnable = false;
        } else {
            Still.push_back(I);
        }
    }
    // A line cleared and stored again is listed twice.
    std::sort(Still.begin(), Still.end());
    Still.erase(std::unique(Still.begin(), Still.end()), Still.end());
    FCashedLines.swap(Still);
    FCashStored = Kept;
}

int32_t TLineInfoList::ViewLineCashCount() const {
    return static_cast<int32_t>(std::count_if(FItems.begin(), FItems.end(), [](const RLineInfo& L) { return L.ViewLine != nullptr; }));
}

ADim TLineInfoList::GetViewCharDimsFromCash(int32_t LineNo) const {
    if (!InRange(LineNo) || !FItems[static_cast<size_t>(LineNo)].ViewLine) return ADim();
    return FItems[static_cast<size_t>(LineNo)].ViewLine->ViewCharDims;
}

void TLineInfoList::SetViewCharDimsToCash(int32_t LineNo, const ADim& Dims) {
    if (!InRange(LineNo)) return;
    RLineInfo& L = FItems[static_cast<size_t>(LineNo)];
    if (!L.ViewLine) {
        // ViewLineEnable stays false here, so the sizes can be kept before the line is laid out
        // without the line passing for a drawable one.
        L.ViewLine = std::make_unique<RViewLine>();
        L.ViewLine->ViewCharDims = Dims;
        CashStored(LineNo);
        return;
    }
    L.ViewLine->ViewCharDims = Dims;
}

// FCashStored and FCashedLines are left as they are. The sum may then be too high, which brings
// the next drop sooner, and that drop skips listed lines without a form.
void TLineInfoList::ClearViewLineCash(int32_t StartLineNo, int32_t EndLineNo) {
    if (!InRange(StartLineNo) || !InRange(EndLineNo) || EndLineNo < StartLineNo) return;
    for (int32_t I = StartLineNo; I <= EndLineNo; ++I) {
        FItems[static_cast<size_t>(I)].ViewLineEnable = false;
        FItems[static_cast<size_t>(I)].ViewLine.reset();
    }
}

void TLineInfoList::ClearAllViewLineCash() {
    // With an empty table the range is 0 .. -1 and is refused, but the counters below are still
    // reset.
    ClearViewLineCash(0, Count() - 1);
    FCashStored = 0;
    FCashedLines.clear();
    FCashedLinesKnown = true;
}

bool TLineInfoList::Equal(const TLineInfoList& List) const {
    if (Count() != List.Count()) return false;
    for (size_t I = 0; I < FItems.size(); ++I)
        if (!FItems[I].Equal(List.FItems[I])) return false;
    return true;
}

String TLineInfoList::DebugText() const {
    String T;
    for (size_t I = 0; I < FItems.size(); ++I) {
        const RLineInfo& L = FItems[I];
        T += IntToStr(static_cast<int64_t>(I)) + u": s" + IntToStr(L.StringNo) + u" " + IntToStr(L.StartElement) +
             u"+" + IntToStr(L.LineTextLength) + u" #" + IntToStr(L.LineNoInString) + u" " +
             IntToStr(L.IndentHankakuLength) + u"/" + IntToStr(L.IndentSize) + (L.Return ? u" R" : u"") + u"\n";
    }
    return T;
}
