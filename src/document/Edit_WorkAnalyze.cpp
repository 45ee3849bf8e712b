// The analysis is complete before the first page is painted (or, under `SetStringLimit`, up to
// the limit and on to the end of a ruled box open there): the string pass carries its state from
// string to string, and the first page already shows what needs the whole line table (line-number
// width, scrollbar, page numbers). Laying out lazily would make every reader of the line table
// ask for lines first (the other panes of a divided window: src/shell/README.md, "Window object").
// After an edit only the edited strings are analysed again (`AnalyzeLineInfoEdited`), so typing
// costs the same in a short story and a long novel; cell styles run the full analysis. Strings
// whose entries were made again past the edit are wrapped again too (a paragraph block that now
// runs on changes their indent). Kept entries keep their bookmark flags. A pane whose style needs
// no string analysis still gets entries that match the text, and empty heading and cell tables,
// so nothing refers to a string that moved.
// A cell style under a limit (`AnalyzeCellStringsUpToRow`): column counts and where rows and spans
// end are known only from the whole text, so the whole string pass runs first when the text has
// slash lines; the tables then end before the first column-0 slash line at or after the limit,
// kept only when they equal the whole pass's first entries and no span runs past their last row,
// else the text is analysed whole. `CellRowsComplete` says the page counts are final.
// The line pass sizes the line table once, from the lines per string of the first sixteenth of a
// long text, instead of growing it by doubling.

#include "document/Edit_WorkAnalyze.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "base/Unit_Str.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_Markup.h"
#include "platform/Vcl_String.h"

void TWorkAnalyzePane::ReflectStringOption(const RMarkupStatus& MarkupStatus) {
    RStringInfoOption& O = StringOption;
    O.MarkupStatus = MarkupStatus;
    O.OutlineEnable = Style.OutlineEnable;
    O.CellEnable = Style.CellEnable;
    O.SerifuIndentEnable = Style.SerifuIndentEnable;
    O.NoteEnable = Style.NoteEnable && MarkupStatus.VlMarkupEnable;
    O.OutlineKind = Style.OutlineKind;
    O.CellKind = Style.CellKind;
    O.SerifuTriggerKind = Style.SerifuTriggerKind;
    O.SerifuKakko = Style.SerifuKakko;
    O.SerifuDivider = Style.SerifuDivider;
    O.SerifuAcrossMultiStringEnable = Style.SerifuAcrossMultiStringEnable;
    O.CellMaxColCount = Style.CellMaxColCount;
    O.ReflectLevelHeaderTexts(Style.OutlineKindLevelHeaderText, Style.OutlineKindLevelHeaderFoldedText,
                              Style.OutlineKindLevelHeaderCheckedText, Style.OutlineKindLevelHeaderFoldedCheckedText);
    O.OutlineKindOneCharHeaderText = Style.OutlineKindOneCharHeaderText;
    O.OutlineKindNumberHeaderPrevText = Style.OutlineKindNumberHeaderPrevText;
    O.OutlineKindNumberHeaderNextText = Style.OutlineKindNumberHeaderNextText;
    O.OutlineKindNumberHeaderIrohaniEnable = Style.OutlineKindNumberHeaderIrohaniEnable;
    O.OutlineKindNumberHeaderAiueoEnable = Style.OutlineKindNumberHeaderAiueoEnable;
}

RParagraphIndents TWorkAnalyzePane::GetParagraphIndents(int32_t, const String&, bool, bool, const RIndent& Indent,
                                                        const ABoolean&) {
    RParagraphIndents R;
    if (Indent.Enable) {
        R.Hankaku = R.SecondHankaku = Indent.IndentHankakuLength;
        R.TopHankaku = Indent.TopIndentEnable ? Indent.TopIndentHankakuLength : Indent.IndentHankakuLength;
    }
    const int32_t Half = Wrap ? Wrap->WrapOption.HankakuCharWidth : 0;
    R.TopSize = R.TopWrapSize = R.TopHankaku * Half;
    R.SecondSize = R.SecondWrapSize = R.SecondHankaku * Half;
    R.Size = R.WrapSize = R.Hankaku * Half;
    return R;
}

TEditWorkAnalyze::TEditWorkAnalyze(TWorkAnalyzePane* Pane) : FPane(Pane) {}

void TEditWorkAnalyze::CreateCellLineHeadingList(bool OutlineEnable, bool CellEnable) {
    if (OutlineEnable && !FHeadingInfoList) FHeadingInfoList = std::make_unique<THeadingInfoList>();
    if (CellEnable && !FCellInfoList) FCellInfoList = std::make_unique<TCellInfoList>();
}

void TEditWorkAnalyze::Clear() {
    if (FCellInfoList) FCellInfoList->Clear();
    if (FHeadingInfoList) FHeadingInfoList->Clear();
    FLineInfoList.Clear();
    FStringInfoList.Clear();
}

void TEditWorkAnalyze::NewFile() {
    Clear();
    FLineInfoList.AddEmptyLineInfo(-1, 0, 0, 0);
    FileName = u"新規文書.txt";
    IsSuperBigFile = false;
}

int32_t TEditWorkAnalyze::StringTextLength(int32_t StringNo) const {
    return StringNo >= 0 && StringNo < StringCount() ? static_cast<int32_t>(TextList->Strings(StringNo).size()) : 0;
}
String TEditWorkAnalyze::StringNoText(int32_t StringNo) const {
    return StringNo >= 0 && StringNo < StringCount() ? TextList->Strings(StringNo) : String();
}
void TEditWorkAnalyze::ChangeStringNoText(int32_t StringNo, const String& S) {
    if (StringNo >= 0 && StringNo < StringCount()) TextList->Put(StringNo, S);
}
void TEditWorkAnalyze::ReplaceStringNoText(int32_t StringNo, int32_t ElementIndex, int32_t Count, const String& S) {
    if (StringNo < 0 || StringNo >= StringCount()) return;
    if (ElementIndex < 1) throw std::out_of_range("an element index before the string's start");
    TextList->ReplaceText(StringNo, static_cast<size_t>(ElementIndex - 1), static_cast<size_t>(std::max(Count, 0)), S);
}
void TEditWorkAnalyze::DelStringNo(int32_t StringNo) {
    if (StringNo >= 0 && StringNo < StringCount()) TextList->Delete(StringNo);
}
void TEditWorkAnalyze::InsertStringNo(int32_t StringNo, const String& S) {
    if (StringNo >= 0 && StringNo < StringCount()) TextList->Insert(StringNo, S);
}

int32_t TEditWorkAnalyze::StringPointToLineNo(const RStringPoint& StringPoint) const {
    const int32_t LineNo = FLineInfoList.StringNoToLineNo(StringPoint.StringNo);
    if (LineNo < 0) return LineNo;
    // The string's lines start at rising elements: searched, so that a paragraph of many lines
    // costs no more than a short one.
    const int32_t EditEnd = FPane ? FPane->EditEndLineNo() : INT_MAX;
    const int32_t Last = std::min(FLineInfoList.GetEndLineNoOfStringNo(StringPoint.StringNo), EditEnd);
    return Last <= LineNo ? LineNo : FLineInfoList.ElementToLineNo(LineNo, Last, StringPoint.ElementIndex);
}

ABoolean TEditWorkAnalyze::GetHiddenElements(int32_t StringNo, TPain Pain) {
    if (StringNo < 0 || StringNo >= StringCount()) return ABoolean();
    const RWorkStyle& S = FPane->Style;
    const RStringInfoOption& O = FPane->StringOption;
    const bool HideHeader = S.HeadingBodyHeaderHide || Pain == pnHeadingFix;
    // The body's mask is kept with the string's entry (made fresh when the string changes) when
    // headers are hidden, and for a long paragraph always: the caret, the view and line breaking
    // each asked for it again, a pass over the whole paragraph's markup every time.
    const bool UseCash = Pain != pnHeadingFix && (S.HeadingBodyHeaderHide || TextList->Strings(StringNo).size() >= 4096);
    if (!HideHeader)
        return FStringInfoList.GetHiddenElements(TextList->Strings(StringNo), StringNo, nullptr, nullptr, nullptr,
                                                 nullptr, String(), false, UseCash, O);
    // A heading's number header is hidden as its shown text leaves it out (ViewText); a paragraph
    // that only looks numbered keeps its number.
    RNumberHeaderForm Number;
    const bool NumberHeader = S.OutlineKind == okNumberHeader && FStringInfoList.IsHeading(StringNo);
    if (NumberHeader) {
        Number.PrevText = S.OutlineKindNumberHeaderPrevText;
        Number.NextText = S.OutlineKindNumberHeaderNextText;
        Number.IrohaEnable = S.OutlineKindNumberHeaderIrohaniEnable;
        Number.AiueoEnable = S.OutlineKindNumberHeaderAiueoEnable;
    }
    return FStringInfoList.GetHiddenElements(
        TextList->Strings(StringNo), StringNo, O.OutlineKindLevelHeaderTexts.get(),
        O.OutlineKindLevelHeaderFoldedTexts.get(), O.OutlineKindLevelHeaderCheckedTexts.get(),
        O.OutlineKindLevelHeaderFoldedCheckedTexts.get(), S.OutlineKindOneCharHeaderText, FPane->HeadingIsSceneNumber,
        UseCash, O, NumberHeader ? &Number : nullptr);
}

AInteger TEditWorkAnalyze::GetCharTopElementsOfAnalyze(int32_t StringNo, TPain Pain, const ABoolean& HiddenElements) {
    AInteger Storage;
    const AInteger& Tops = CharTopElementsOfAnalyze(StringNo, Pain, HiddenElements, Storage);
    return &Tops == &Storage ? std::move(Storage) : Tops;
}

const AInteger& TEditWorkAnalyze::CharTopElementsOfAnalyze(int32_t StringNo, TPain Pain,
                                                           const ABoolean& HiddenElements, AInteger& Storage) {
    // The text is read in place: a long paragraph is not copied for a list that is cached.
    static const String Empty;
    const String& Text = StringNo >= 0 && StringNo < StringCount() ? TextList->Strings(StringNo) : Empty;
    return FStringInfoList.CharTopElements(Text, StringNo, Pain == pnBody || Pain == pnOnPrinter, HiddenElements,
                                           Storage);
}

void TEditWorkAnalyze::RefreshBookmarks() {
    // The entries an edit kept keep their flags: the editing engine changes a bookmark through
    // the document, which sets the flag and the list together.
    if (BookmarkList != nullptr) FStringInfoList.RefreshBookmark(0, BookmarkList);
}

int32_t TEditWorkAnalyze::AnalyzedStringCount() const {
    return FStringLimit >= 0 ? std::min(FStringInfoList.Count(), StringCount()) : StringCount();
}

void TEditWorkAnalyze::AnalyzeStringInfo(int32_t StartStringNo) {
    if (TextList == nullptr) return;
    const RWorkStyle& S = FPane->Style;
    if (S.NeedStringAnalyze()) {
        AInteger KaiPages;
        const auto Pass = [&](int32_t Limit) {
            FStringInfoList.RefreshStringInfo(TextList, StartStringNo, FHeadingInfoList.get(), FCellInfoList.get(),
                                              KaiPages, FPane->StringOption, Limit);
        };
        if (FStringLimit >= 0 && S.CellEnable && FCellInfoList)
            AnalyzeCellStringsUpToRow(Pass);
        else
            Pass(FStringLimit);
        if (S.OutlineEnable && FHeadingInfoList) {
            FHeadingInfoList->RefreshViewHeadingCount(FPane->OutlinebarTreeEnable);
            FPane->ViewHeadingCount = FHeadingInfoList->HeadingCount();
        }
        if (S.VlMarkupEnable || S.AozoraMarkupEnable) FPane->RefreshKaiPages(KaiPages);
    } else {
        // Without string analysis the table still matches the text: fresh entries, and no
        // heading or cell that could refer to a string that has moved.
        FStringInfoList.ResetEntries(FStringLimit >= 0 ? std::min(FStringLimit, StringCount()) : StringCount());
        if (FHeadingInfoList) FHeadingInfoList->Clear();
        if (FCellInfoList) FCellInfoList->Clear();
    }
    RefreshBookmarks();
}

void TEditWorkAnalyze::AnalyzeCellStringsUpToRow(const std::function<void(int32_t)>& Pass) {
    // A table's column count, and so every cell's width and the dialogue indent of its last
    // column, is that of the whole text, and a row, a cell or a span over rows ends where a later
    // string says: the whole text's string pass comes first (the line pass, the costly one, is
    // what the first page saves). The tables then end before the first row that starts at or
    // after the limit, and are kept only when their strings and rows are exactly the first ones
    // of the whole pass, no span running past their last row; else the text is analysed whole.
    // A text without a slash line is one cell, a row laid out whole: the whole text is analysed.
    const int32_t Count = StringCount();
    const RStringInfoOption& O = FPane->StringOption;
    bool Slash = O.CellKind == ckCsv;
    for (int32_t s = 0; s < Count && !Slash; ++s) {
        const String& Text = TextList->Strings(s);
        Slash = !Text.empty() && Text[0] == u'/';
    }
    if (!Slash) {
        FStringLimit = -1;
        Pass(-1);
        return;
    }
    Pass(-1);
    FCellRowsComplete = false;
    int32_t Cut = -1;
    if (FCellInfoList->Count() == 0 || O.CellKind == ckCsv) {
        Cut = FStringLimit;  // no table, or a row a string
    } else {
        for (int32_t s = std::max(FStringLimit, 1); s < Count && Cut < 0; ++s) {
            const String& Text = TextList->Strings(s);
            if (!Text.empty() && Text[0] == u'/') {
                const RCellMarkup M = GetCellMarkup(Text, O.CellMaxColCount);
                if (M.Enable && M.ColNo == 0) Cut = s;
            }
        }
    }
    if (Cut < 0 || Cut >= Count) {
        FStringLimit = -1;
        return;
    }
    const int32_t Cols = FCellInfoList->CellColCount, WholeRows = FCellInfoList->Count();
    // The rows that start before the cut (in string order): all the limited pass can give.
    std::vector<RRowInfo> HeadRows;
    for (int32_t r = 0; r < WholeRows; ++r) {
        const RRowInfo& Row = *FCellInfoList->Row(r);
        if (!Row.CellInfos.empty() && Row.CellInfos.front().CellStartStringNo >= Cut) break;
        HeadRows.push_back(Row);
    }
    std::vector<RStringInfo> Head;
    Head.reserve(static_cast<size_t>(Cut));
    for (int32_t s = 0; s < Cut; ++s) Head.push_back(*FStringInfoList.GetStringInfo(s));
    FStringLimit = Cut;
    Pass(Cut);
    const int32_t Rows = FCellInfoList->Count();
    bool Same = FStringInfoList.Count() == Cut && FCellInfoList->CellColCount == Cols &&
                Rows <= static_cast<int32_t>(HeadRows.size());
    for (int32_t s = 0; Same && s < Cut; ++s) Same = FStringInfoList.GetStringInfo(s)->Equal(Head[static_cast<size_t>(s)]);
    for (int32_t r = 0; Same && r < Rows; ++r) {
        const RRowInfo& Row = *FCellInfoList->Row(r);
        Same = Row.Equal(HeadRows[static_cast<size_t>(r)]);
        for (const RCellInfo& C : Row.CellInfos) Same = Same && r + std::max(C.RowConnectCount, 1) <= Rows;
    }
    FCellRowsComplete = Same && Rows == WholeRows;
    if (Same) return;
    FStringLimit = -1;
    Pass(-1);
}

int32_t TEditWorkAnalyze::GetHeadingBodyFontScale(int32_t StringNo) const {
    if (FPane == nullptr) return 0;
    const RWorkStyle& S = FPane->Style;
    if (FPane->FixedPitch || !S.HeadingBodyFontScaleupEnable || !FStringInfoList.IsHeading(StringNo)) return 0;
    if (S.OutlineKind != okLevelHeader) return 3;
    const int32_t L = FHeadingInfoList ? FHeadingInfoList->StringNoToOutlineLevel(StringNo) : 0;
    return L > 0 ? FHeadingInfoList->MaxOutlineLevel - L + 2 : 0;
}

int32_t TEditWorkAnalyze::LinesReach(const String& Text, const AInteger& Lengths, const RParagraphIndents& I,
                                      const ABoolean& Hidden, int32_t FontScale) {
    // In the breaker's units, as the width the sub-cell is broken at: columns on a fixed-pitch
    // pane, else the breaker's measure (the printer's on a WYSIWYG pane) with its indents.
    int32_t Reach = 0, Start = 1;
    for (size_t L = 0; L < Lengths.size(); ++L) {
        const int32_t Length = Lengths[L];
        if (Length <= 0 || Start + Length - 1 > static_cast<int32_t>(Text.size())) break;
        const String Part = Text.substr(static_cast<size_t>(Start - 1), static_cast<size_t>(Length));
        int32_t Extent;
        if (FPane->FixedPitch) {
            Extent = (L == 0 ? I.TopHankaku : L == 1 ? I.SecondHankaku : I.Hankaku) + GetHankakuLength(Part);
        } else {
            ABoolean PartHidden;
            if (!Hidden.empty()) {
                PartHidden.push_back(false);  // element indexes are 1-based
                for (int32_t E = Start; E < Start + Length; ++E)
                    PartHidden.push_back(E < static_cast<int32_t>(Hidden.size()) && Hidden[static_cast<size_t>(E)]);
            }
            Extent = (L == 0 ? I.TopWrapSize : L == 1 ? I.SecondWrapSize : I.WrapSize) +
                     FPane->Wrap->GetNoWrapDrawWidth(Part, FontScale, 0, PartHidden);
        }
        Reach = std::max(Reach, Extent);
        Start += Length;
    }
    return Reach;
}

bool TEditWorkAnalyze::IsBesideSubCell(int32_t StringNo, const RRowCol& RowCol) const {
    const RRowInfo* Row = FCellInfoList ? FCellInfoList->Row(RowCol.RowNo) : nullptr;
    const RCellInfo* Cell = Row ? Row->Cell(RowCol.ColNo) : nullptr;
    return Cell && Cell->SubCellExists() && StringNo >= Cell->SubCellTargetStartStringNo &&
           StringNo <= Cell->SubCellTargetEndStringNo;
}

RParagraphIndents TEditWorkAnalyze::StringIndents(int32_t StringNo, const String& Text, const ABoolean& Hidden,
                                                  int32_t& Jizume, int32_t& FontScale) {
    const RWorkStyle& S = FPane->Style;
    RIndent Indent;
    Jizume = FontScale = 0;
    bool ScriptIndent = false, IsSubCell = false;
    if (S.NeedStringAnalyze()) FStringInfoList.GetBlockIndent(StringNo, Indent, Jizume, FontScale);
    if (S.CellEnable) {
        const int32_t ColNo = FCellInfoList ? FStringInfoList.CellRowCol(StringNo).ColNo : -1;
        IsSubCell = FStringInfoList.IsSubCell(StringNo);
        ScriptIndent = !S.CellDaihonIndentOnlyBottomColNo || (FCellInfoList && FCellInfoList->CellColCount == ColNo + 1);
    } else {
        ScriptIndent = S.HashiraIndentEnable || S.TogakiIndentEnable || S.SerifuIndentEnable;
        if (FontScale == 0) {
            const int32_t Scale = GetHeadingBodyFontScale(StringNo);
            if (Scale > 0) FontScale = Scale;
        }
    }
    return FPane->GetParagraphIndents(StringNo, Text, ScriptIndent, IsSubCell, Indent, Hidden);
}

int32_t TEditWorkAnalyze::SubCellNeed(const RRowCol& RowCol) {
    if (FSubCellNeedRowCol.RowNo == RowCol.RowNo && FSubCellNeedRowCol.ColNo == RowCol.ColNo) return FSubCellNeed;
    const RRowInfo* Row = FCellInfoList ? FCellInfoList->Row(RowCol.RowNo) : nullptr;
    const RCellInfo* Cell = Row ? Row->Cell(RowCol.ColNo) : nullptr;
    int32_t Need = 0;
    // Each string needs its whole width, or, when longer, the shortest lines the breaker lays
    // after its deepest indent (eight columns, or eight full-width characters).
    const int32_t Shortest = FPane->FixedPitch ? 8 : 8 * FPane->Wrap->WrapOption.CharWidth;
    const int32_t End = Cell ? std::min(Cell->SubCellEndStringNo, StringCount() - 1) : -1;
    for (int32_t s = Cell ? std::max(Cell->SubCellStartStringNo, 0) : 0; s <= End; ++s) {
        if (FStringInfoList.IsCellMarkup(s)) continue;
        const String& Text = TextList->Strings(s);
        const ABoolean Hidden = GetHiddenElements(s, pnBody);
        int32_t Jizume, FontScale;
        const RParagraphIndents I = StringIndents(s, Text, Hidden, Jizume, FontScale);
        const int32_t Deepest = FPane->FixedPitch ? std::max({I.TopHankaku, I.SecondHankaku, I.Hankaku})
                                                  : std::max({I.TopWrapSize, I.SecondWrapSize, I.WrapSize});
        const int32_t Whole = LinesReach(Text, AInteger{static_cast<int32_t>(Text.size())}, I, Hidden, FontScale);
        Need = std::max(Need, std::min(Whole, Deepest + Shortest));
    }
    FSubCellNeedRowCol = RowCol;
    FSubCellNeed = Need;
    return Need;
}

int32_t TEditWorkAnalyze::AnalyzeLineInfoOfString(TLineInfoList& Target, int32_t InsertLineNo, int32_t StringNo) {
    const RWorkStyle& S = FPane->Style;
    const bool Cells = S.CellEnable && FCellInfoList;
    if (Cells && FStringInfoList.IsCellMarkup(StringNo)) return 0;
    const String& Text = TextList->Strings(StringNo);
    const ABoolean Hidden = GetHiddenElements(StringNo, pnBody);
    int32_t Jizume = 0, FontScale = 0;
    const RParagraphIndents I = StringIndents(StringNo, Text, Hidden, Jizume, FontScale);
    RRowCol RowCol;
    RowCol.Empty();
    if (S.CellEnable && FCellInfoList) RowCol = FStringInfoList.CellRowCol(StringNo);
    const bool IsSubCell = S.CellEnable && FStringInfoList.IsSubCell(StringNo);
    if (!Text.empty() || S.CellEnable) {
        int32_t Columns = 0, Pixels = 0;
        if (Cells) {
            // A sub-cell's text stands beside the lines it annotates: it wraps in the room the
            // cell leaves beyond them, not at the whole cell's width. Those lines leave it the
            // room of its box (its share, or the room its text needs, SubCellNeed): broken at the
            // whole cell's width, a line that filled the cell ran under the sub-cell's text.
            const bool Same = FSubCellTargetRowCol.RowNo == RowCol.RowNo && FSubCellTargetRowCol.ColNo == RowCol.ColNo;
            const int32_t Reach = IsSubCell && Same ? FSubCellTargetReach : -1;
            const int32_t Need = !IsSubCell && IsBesideSubCell(StringNo, RowCol) ? SubCellNeed(RowCol) : -1;
            if (FPane->FixedPitch)
                Columns = IsSubCell   ? FPane->SubCellFixedPitchHankakuLength(RowCol, Reach)
                          : Need >= 0 ? FPane->SubCellTargetFixedPitchHankakuLength(RowCol, Need)
                                      : FPane->CellFixedPitchHankakuLength(RowCol);
            else
                Pixels = IsSubCell   ? FPane->SubCellProportionalDrawWidth(RowCol, Reach)
                         : Need >= 0 ? FPane->SubCellTargetProportionalDrawWidth(RowCol, Need)
                                     : FPane->CellProportionalDrawWidth(RowCol);
        }
        const int32_t StartNoteNumber = FPane->NoteEnable ? FStringInfoList.StartNoteNumber(StringNo) : 0;
        const AInteger Tails = FPane->Wrap->GetTailElements(Text, Pixels, Columns, I.TopHankaku, I.SecondHankaku,
                                                            I.Hankaku, I.TopWrapSize, I.SecondWrapSize, I.WrapSize,
                                                            Jizume, FontScale, StartNoteNumber, Hidden);
        if (Tails.empty()) return 0;
        const int32_t K = static_cast<int32_t>(Tails.size());
        if (Cells) {
            const int32_t First = InsertLineNo >= 0 ? InsertLineNo : Target.Count();
            auto Top = [&](bool Mark) { return Mark ? First : -1; };
            auto Bottom = [&](bool Mark) { return Mark ? First + K - 1 : -1; };
            const RStringInfo* E = FStringInfoList.GetStringInfo(StringNo);
            // The lines a sub-cell annotates come before its own strings: how far their text
            // reaches is kept for the width the sub-cell's strings are broken at.
            if (E != nullptr && E->IsSubCellTargetCellTop) {
                FSubCellTargetRowCol = MakeRowCol(E->RowNo, E->ColNo, false);
                FSubCellTargetReach = 0;
                FInSubCellTarget = true;
            }
            if (E != nullptr && FInSubCellTarget && !IsSubCell)
                FSubCellTargetReach = std::max(FSubCellTargetReach, LinesReach(Text, Tails, I, Hidden, FontScale));
            if (E != nullptr && E->IsSubCellTargetCellBottom) FInSubCellTarget = false;
            if (E != nullptr && E->RowNo >= 0)
                FCellInfoList->ReflectCellLineNo(E->RowNo, E->ColNo, Top(E->IsCellTop), Bottom(E->IsCellBottom),
                                                 Top(E->IsSubCellTargetCellTop), Bottom(E->IsSubCellTargetCellBottom),
                                                 Top(E->IsSubCellTop), Bottom(E->IsSubCellBottom));
        }
        Target.AddLineInfo(InsertLineNo, StringNo, Tails, I.TopHankaku, I.SecondHankaku, I.Hankaku, I.TopSize,
                                  I.SecondSize, I.Size);
        return K;
    }
    Target.AddEmptyLineInfo(InsertLineNo, StringNo, I.TopHankaku, I.TopSize);
    return 1;
}

void TEditWorkAnalyze::AnalyzeLineInfo() {
    const String Bare = FileName.substr(FileName.find_last_of(u'/') == String::npos ? 0 : FileName.find_last_of(u'/') + 1);
    if (IsSuperBigFile && OnMessage) OnMessage(Bare + u"　【解析中】");
    // The pass paints no waiting text over the window itself: the window decides what it shows
    // while a document opened at start is analysed (its first view comes first, src/shell/README.md);
    // the progress texts go to its caption bar.
    FLineInfoList.Clear();
    if (TextList == nullptr || StringCount() == 0) return;
    const RWorkStyle& S = FPane->Style;
    const int32_t N = AnalyzedStringCount();
    FLineInfoList.SetCapacity(N + N / 2);
    FMaxLineCountOfChapter = FMaxDrawWidthOfNoWrapline = 0;
    FSubCellTargetRowCol = RCellMarkupValues::EmptyRowCol();
    FSubCellTargetReach = -1;
    FInSubCellTarget = false;
    FSubCellNeedRowCol = RCellMarkupValues::EmptyRowCol();
    FPane->SetAnalyzing(true);
    if (S.WrapKind == wrNone) FPane->Wrap->SetMaxLengthOfParagraph(0);
    int32_t ChapterLines = 0, Total = 0;
    for (int32_t s = 0; s < N; ++s) {
        // The table is sized from the lines of the first sixteenth of a long text: growing it by
        // doubling moved every line table entry again up to three times (a novel has about six
        // lines a string).
        if (s == N / 16 && s >= 1024)
            FLineInfoList.SetCapacity(static_cast<int32_t>(std::min<int64_t>(INT32_MAX / 2, int64_t(Total) * N / s * 9 / 8)));
        if (S.OutlineEnable && FHeadingInfoList && !TextList->Strings(s).empty() && FStringInfoList.IsHeading(s) &&
            FHeadingInfoList->StringNoToHeadingStringNo(s - 1) >= 0) {
            FMaxLineCountOfChapter = std::max(FMaxLineCountOfChapter, ChapterLines);
            ChapterLines = 0;
        }
        const int32_t K = AnalyzeLineInfoOfString(FLineInfoList, -1, s);
        ChapterLines += K;
        const int32_t Before = Total;
        Total += K;
        if (S.WrapKind == wrNone && !FPane->PaperVisible)
            FMaxDrawWidthOfNoWrapline = std::max(FMaxDrawWidthOfNoWrapline, FPane->Wrap->DrawWidthOfNoWrapline());
        if (IsSuperBigFile && OnMessage && Total / 10000 != Before / 10000 && Total % 10000 == 0)
            OnMessage(Bare + u"　【解析中】　" + IntToCommaText(Total) + u"行");
    }
    FMaxLineCountOfChapter = std::max(FMaxLineCountOfChapter, ChapterLines);
    FPane->SetAnalyzing(false);
}

void TEditWorkAnalyze::AnalyzeLineInfoEdited(int32_t EditStart, int32_t DelEnd, int32_t InputEnd) {
    if (DelEnd < EditStart || InputEnd < EditStart || TextList == nullptr) return;
    const RWorkStyle& S = FPane->Style;
    if (S.CellEnable || FStringLimit >= 0) {
        // Cells and their line ranges hang together across the whole table; tables that end
        // early are made whole (the edit may lie past their end).
        FStringLimit = -1;
        AnalyzeAll();
        return;
    }
    if (S.NeedStringAnalyze()) {
        AInteger KaiPages;
        FStringInfoList.RefreshStringInfoEdited(TextList, EditStart, DelEnd, InputEnd, FHeadingInfoList.get(),
                                                FCellInfoList.get(), KaiPages, FPane->StringOption);
        if (S.OutlineEnable && FHeadingInfoList) {
            FHeadingInfoList->RefreshViewHeadingCount(FPane->OutlinebarTreeEnable);
            FPane->ViewHeadingCount = FHeadingInfoList->HeadingCount();
        }
        if (S.VlMarkupEnable || S.AozoraMarkupEnable) FPane->RefreshKaiPages(KaiPages);
    } else {
        FStringInfoList.SpliceEntries(EditStart, DelEnd, InputEnd);
        if (FStringInfoList.Count() != StringCount()) FStringInfoList.ResetEntries(StringCount());
    }
    RefreshBookmarks();
    FPane->RefreshEditStartEndStringNo();

    // The strings whose entries the string pass made again may have a new indent or size even
    // past the edit (a paragraph block that now runs on): they are wrapped again too.
    if (S.NeedStringAnalyze()) {
        const int32_t Before = std::max(0, EditStart - FStringInfoList.LastAnalyzedStart());
        EditStart -= Before;
        const int32_t Extra = std::max(0, FStringInfoList.LastAnalyzedEnd() - InputEnd);
        DelEnd += Extra;
        InputEnd += Extra;
    }
    int32_t StartLine = FLineInfoList.StringNoToLineNo(EditStart);
    const int32_t EndLine = FLineInfoList.GetEndLineNoOfStringNo(DelEnd);
    if (StartLine < 0) StartLine = FLineInfoList.Count();
    if (S.WrapKind == wrNone) FPane->Wrap->SetMaxLengthOfParagraph(0);
    TLineInfoList Lines;
    for (int32_t s = EditStart; s <= InputEnd; ++s) AnalyzeLineInfoOfString(Lines, -1, s);
    const int32_t NewLines = Lines.Count();
    FLineInfoList.ReplaceLines(StartLine, EndLine, Lines);
    FLineInfoList.OffsetStringNos(StartLine + NewLines, InputEnd - DelEnd);
}

void TEditWorkAnalyze::AnalyzeAll() {
    AnalyzeStringInfo(0);
    FPane->RefreshEditStartEndStringNo();
    AnalyzeLineInfo();
    FPane->RefreshEditStartEndLineNo();
    if (FPane->Style.CellEnable && FCellInfoList) FCellInfoList->RfreshCellInfosAfterAdd(FPane->Style.LineNoStartOffset);
}

void TEditWorkAnalyze::BookmarkOffsetStringNo(int32_t StartStringNo, int32_t OffsetVolume) {
    if (BookmarkList != nullptr) BookmarkList->OffsetFrom(StartStringNo, OffsetVolume);
}

String TEditWorkAnalyze::GetBookmarkbarLabelText() const {
    return u"しおり　" + IntToStr(BookmarkList ? BookmarkList->Count() : 0) + u"枚";
}

void TEditWorkAnalyze::GetChapterStartEndStringNo(int32_t StringNo, int32_t& StartStringNo, int32_t& EndStringNo) const {
    StartStringNo = FHeadingInfoList ? FHeadingInfoList->StringNoToHeadingStringNo(StringNo) : -1;
    if (StartStringNo >= 0) EndStringNo = FHeadingInfoList->NextSameLevelHeadingStringNo(StringNo) - 1;
}

int32_t TEditWorkAnalyze::LineCountOfChapter(int32_t StringNo) const {
    if (!FHeadingInfoList) return 0;
    const int32_t H = FHeadingInfoList->StringNoToHeadingStringNo(StringNo);
    const int32_t N = FHeadingInfoList->StringCountOfNode(H);
    int32_t Lines = 0;
    for (int32_t I = H; N >= 1 && I < H + N; ++I) Lines += FLineInfoList.LineCountOfString(I);
    return Lines;
}
