// Edit_WorkAnalyzeText: what a pane's analysed document gives the rest of the program as texts
// and numbers: the shown text of view lines and headings, the heading bar, outline, table of
// contents, notes, bookmarks and speaker names, and the character count of the whole document.

#include <algorithm>
#include <climits>

#include "base/All_FileProcess.h"
#include "base/Unit_Notemark.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Markup.h"
#include "document/Unit_ViewChar.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_String.h"

// The object stays owned by the field passed in and is emptied on each call, so a caller holds the
// pointer without freeing it and must finish with the texts before asking again. GetNoteTexts and
// GetNoteTextsForPopupMenu share FNoteTexts, so calling one wipes what the other returned.
TStringList* TEditWorkAnalyze::ResultList(std::unique_ptr<TStringList>& List) {
    if (!List) List = std::make_unique<TStringList>();
    List->Clear();
    return List.get();
}

// ---------------------------------------------------------------------------------------------
// Shown texts
// ---------------------------------------------------------------------------------------------

String TEditWorkAnalyze::ViewText(int32_t StringNo, int32_t Index, int32_t Count, bool HideHeader) const {
    // The whole string is fetched, not just the stretch from Index (counted from 1), because
    // markup that opens before the stretch still affects what is shown inside it.
    String S = StringNoText(StringNo);
    // Without a pane there is no style or markup setting to apply, so the stored characters come
    // back with their notation in them.
    if (FPane == nullptr) return Copy(S, Index, Count);
    const RWorkStyle& St = FPane->Style;
    const RStringInfoOption& O = FPane->StringOption;
    const TStringList *L1 = nullptr, *L2 = nullptr, *L3 = nullptr, *L4 = nullptr;
    String OneChar, NumberPrev, NumberNext;
    bool Iroha = false, Aiueo = false, Daihon = false;
    // Only the fields of the style's own OutlineKind are filled. When HideHeader is false they all
    // stay null, empty or false, so the single call below serves both cases.
    if (HideHeader) {
        switch (St.OutlineKind) {
            case okLevelHeader:
                L1 = O.OutlineKindLevelHeaderTexts.get();
                L2 = O.OutlineKindLevelHeaderFoldedTexts.get();
                L3 = O.OutlineKindLevelHeaderCheckedTexts.get();
                L4 = O.OutlineKindLevelHeaderFoldedCheckedTexts.get();
                break;
            case okOneCharHeader: OneChar = St.OutlineKindOneCharHeaderText; break;
            case okNumberHeader:
                NumberPrev = St.OutlineKindNumberHeaderPrevText;
                NumberNext = St.OutlineKindNumberHeaderNextText;
                Iroha = St.OutlineKindNumberHeaderIrohaniEnable;
                Aiueo = St.OutlineKindNumberHeaderAiueoEnable;
                break;
            case okDaihon: Daihon = FPane->HeadingIsSceneNumber; break;
            default: break;
        }
    }
    // S goes in as the full string and comes out as the shown text of the stretch, which is why it
    // has to be a local copy.
    DeleteMarkupAndHeaders(Index, Count, L1, L2, L3, L4, OneChar, NumberPrev, NumberNext, Iroha, Aiueo, Daihon,
                           O.MarkupStatus, S);
    return S;
}

String TEditWorkAnalyze::ViewLineTextOf(int32_t LineNo, bool WithoutHeadingHeader) const {
    const RLineInfo* L = FLineInfoList.GetLineInfo(LineNo);
    if (L == nullptr) return String();
    const bool HideHeader = FPane != nullptr && (WithoutHeadingHeader || FPane->Style.HeadingBodyHeaderHide) &&
                            L->LineNoInString == 0 && FStringInfoList.IsHeading(L->StringNo);
    return ViewText(L->StringNo, L->StartElement, L->LineTextLength, HideHeader);
}

int32_t TEditWorkAnalyze::ViewLineCharLength(int32_t LineNo) const {
    const RLineInfo* L = FLineInfoList.GetLineInfo(LineNo);
    // A negative ViewCharLength means no count is held. The line's text is then built and counted,
    // which gives the answer for lines not laid out yet.
    if (L != nullptr && L->ViewLineEnable && L->ViewLine && L->ViewLine->ViewCharLength >= 0)
        return L->ViewLine->ViewCharLength;
    return GetCharLength(ViewLineText(LineNo));
}

int32_t TEditWorkAnalyze::ViewLineCharLengthWithoutSpace(int32_t LineNo) const {
    // The shown text has its markup removed already; removing it once more would read an
    // escaped bracket as markup.
    return GetCharLengthWithoutLineBreak(ViewLineText(LineNo), true);
}

int32_t TEditWorkAnalyze::ViewLineHankakuLength(int32_t LineNo) {
    if (FPane == nullptr) return 0;
    // The cheapest source is asked first: the pane's own value, then the one kept with the
    // laid-out line, and only then the text itself is built and measured. A negative value means
    // not known in both of the first two.
    const int32_t Held = FPane->GetViewHankakuLength(LineNo);
    if (Held >= 0) return Held;
    const RLineInfo* L = FLineInfoList.GetLineInfo(LineNo);
    if (L != nullptr && L->ViewLineEnable && L->ViewLine && L->ViewLine->ViewHankakuLength >= 0)
        return L->ViewLine->ViewHankakuLength;
    return GetHankakuLength(ViewLineText(LineNo));
}

String TEditWorkAnalyze::ViewHeadingTextOfStringNo(int32_t StringNo, bool HideHeader) const {
    // Passing false does not force the header to appear: the style still hides it when the outline
    // is on and headers in the body are set to be hidden.
    const bool Hide =
        HideHeader || (FPane != nullptr && FPane->Style.OutlineEnable && FPane->Style.HeadingBodyHeaderHide);
    return ViewText(StringNo, 1, StringTextLength(StringNo), Hide);
}

String TEditWorkAnalyze::ViewHeadingTextOfHeandingNo(int32_t HeadingViewLineNo, bool HideHeader) const {
    // With no heading table the row becomes string number -1, which is passed on unchecked, so the
    // text lookups behind ViewText have to accept it.
    const int32_t StringNo = FHeadingInfoList ? FHeadingInfoList->HeadingViewLineNoToStringNo(HeadingViewLineNo) : -1;
    return ViewHeadingTextOfStringNo(StringNo, HideHeader);
}

int32_t TEditWorkAnalyze::ViewHeadingFixCharLength() const {
    // HeadingStringNo can be negative, or beyond the end of the text. Both give length 0.
    if (FPane == nullptr || FPane->HeadingStringNo < 0 || FPane->HeadingStringNo >= StringCount()) return 0;
    return GetCharLength(ViewHeadingTextOfStringNo(FPane->HeadingStringNo, false));
}

int32_t TEditWorkAnalyze::GetHeadingBodyFontHeight(int32_t StringNo, int32_t NormalFontHeight) const {
    const int32_t Scale = GetHeadingBodyFontScale(StringNo);
    // Scale 0 stands for normal size and returns before FPane is used, so GetHeadingBodyFontScale
    // has to give 0 when there is no pane.
    if (Scale == 0) return NormalFontHeight;
    return TruncPixels(static_cast<double>(NormalFontHeight) * FPane->FontSizeRatios.GetFontSizeRatio(Scale));
}

String TEditWorkAnalyze::GetHeadingBodyNumberText(int32_t StringNo) {
    if (FPane == nullptr) return String();
    const int32_t LineNo = FLineInfoList.StringNoToLineNo(StringNo);
    return FPane->GetLineNoText(false, StringNo, LineNo, LineNo, nkChapter);
}

bool TEditWorkAnalyze::GetBookmark(int32_t StringNo) const {
    // Both ends of the edit range are included. A bookmark outside it is reported as not set,
    // though it stays in the string table.
    if (FPane != nullptr && (StringNo < FPane->EditStartStringNo() || StringNo > FPane->EditEndStringNo()))
        return false;
    return FStringInfoList.GetBookmark(StringNo);
}

// ---------------------------------------------------------------------------------------------
// Headings and chapters
// ---------------------------------------------------------------------------------------------

AString TEditWorkAnalyze::GetHeadingFixLevelStrs(int32_t StringNo, THeadingFixLevelKind HeadingFixLevelKind) {
    AString Result;
    if (FPane == nullptr || !FHeadingInfoList || StringNo > FPane->EditEndStringNo()) return Result;
    const TAllLineNoKind Kind = HeadingFixLevelKindToAllLineNoKind(HeadingFixLevelKind);
    auto NumberText = [&](int32_t H, bool IgnoreEditRange) {
        const int32_t LineNo = FLineInfoList.StringNoToLineNo(H);
        return FPane->GetLineNoText(IgnoreEditRange, H, LineNo, LineNo, Kind);
    };
    // The walk starts at the heading StringNo belongs to and climbs to its parents, so the deepest
    // number comes first. Under headings of levels 1, 2 and 3 it adds level 3, then finds F = 2
    // and adds it, then F = 1, adds that and stops.
    int32_t H = FHeadingInfoList->StringNoToHeadingStringNo(StringNo);
    int32_t Level = FHeadingInfoList->StringNoToOutlineLevel(H);
    if (Level <= 0) return Result;
    // The heading's own number respects the edit range; those of its parents are fetched ignoring
    // it, since a parent may stand before the range begins.
    Result.push_back(NumberText(H, false));
    for (;;) {
        H = FHeadingInfoList->PrevLevelHeadingStringNo(H, Level - 1);
        const int32_t F = FHeadingInfoList->StringNoToOutlineLevel(H);
        if (F > 0 && F < Level) Result.push_back(NumberText(H, true));
        // Going on only while F is at least 2 and below Level makes Level fall on each round, so
        // the loop must end. A skipped level is fine: from level 3 straight to level 1, F = 1 is
        // added and the loop stops.
        if (F < 2 || F >= Level) break;
        Level = F;
    }
    return Result;
}

TStringList* TEditWorkAnalyze::GetDeleteMarkupTexts() {
    if (FPane == nullptr) return nullptr;
    TStringList* List = ResultList(FDeleteMarkupTexts);
    for (int32_t s = 0; s < StringCount(); ++s) {
        // DeleteMarkup works in place, so it gets a copy and the document's text stays as it is.
        // Empty strings are added too, which keeps list index and string number equal.
        String S = TextList->Strings(s);
        DeleteMarkup(FPane->StringOption.MarkupStatus, S);
        List->Add(S);
    }
    return List;
}

TStringList* TEditWorkAnalyze::GetHeadingTexts(bool AllLevel) {
    TStringList* List = ResultList(FHeadingTexts);
    if (!FHeadingInfoList) return List;
    for (int32_t s : FHeadingInfoList->GetHeadingStringNos(AllLevel))
        List->Add(ViewLineTextWithoutHeadingHeader(FLineInfoList.StringNoToLineNo(s)));
    return List;
}

TStringList* TEditWorkAnalyze::GetChapterTexts(bool /*AddVlMarkup*/) {
    TStringList* List = ResultList(FChapterTexts);
    if (FPane == nullptr || !FHeadingInfoList) return List;
    // A folded heading hides its sections in the outline only: the contents list every heading,
    // numbered as with the outline open (an open copy of the table stands in while they are made).
    struct RRestore {
        // Own refers to the member itself. The destructor puts the folded table back on whichever
        // way the method is left, an exception included; when nothing was swapped, Folded is null
        // and the member is left alone.
        std::unique_ptr<THeadingInfoList>& Own;
        std::unique_ptr<THeadingInfoList> Folded;
        ~RRestore() {
            if (Folded) Own = std::move(Folded);
        }
    } Restore{FHeadingInfoList, nullptr};
    if (FHeadingInfoList->ExistsOpenNode()) {
        // The original is moved into the guard before it is copied, so a failing copy still
        // restores it. The member is null between these two statements, and nothing that reads the
        // heading table may be called there.
        Restore.Folded = std::move(FHeadingInfoList);
        FHeadingInfoList = std::make_unique<THeadingInfoList>(*Restore.Folded);
        FHeadingInfoList->AllOpen();
    }
    // The list ends with the last chapter: nothing is repeated after it.
    for (int32_t Row = 0; Row < FHeadingInfoList->Count(); ++Row) {
        const int32_t s = FHeadingInfoList->HeadingViewLineNoToStringNo(Row);
        const int32_t Level = FHeadingInfoList->HeadingViewLineNoToOutlineLevel(Row);
        if (s < 0 || Level <= 0) continue;
        const String T = ViewHeadingTextOfStringNo(s, true);
        if (T.empty()) continue;
        const int32_t LineNo = FLineInfoList.StringNoToLineNo(s);
        const String Number = FPane->GetLineNoText(false, s, LineNo, LineNo, nkChapter);
        // Page numbers are held from 0 and printed from 1.
        const String Page = IntToText(1 + FPane->LineNoToPageNoInTotal(LineNo));
        // The number in the opening tag is the digit count of the page number closing the item. A
        // level 3 heading on page 12 gives [=ri|2], two full-width spaces, its number, another
        // such space, the title and 12.
        const String Item = u"[=ri|" + IntToText(Length(Page)) + u"]" + RepeatText(u"　", Level - 1) + Number +
                            u"　" + T + Page;
        // The title shares an entry with the first chapter, so the list has one entry per chapter,
        // and a text without headings gives an empty list with no title.
        if (List->Count() == 0) List->Add(u"[=cr][<0]目次[>0=fs3]\r\n\r\n" + Item);
        else List->Add(Item);
    }
    return List;
}

// ---------------------------------------------------------------------------------------------
// Notes
// ---------------------------------------------------------------------------------------------

String TEditWorkAnalyze::NoteMarkText(int32_t Number) const {
    // FPane is used without a test here, so callers must have checked it first, as the three note
    // methods below do.
    const RWorkStyle& S = FPane->Style;
    return NotemarkText(S.NotemarkNumberKind, S.NotemarkMarkKind, S.NotemarkKakkoKind, Number);
}

TStringList* TEditWorkAnalyze::GetNoteTexts(bool WithSeparator, bool WithTargetStr, bool WithReferenceStr) {
    if (FPane == nullptr) return nullptr;
    TStringList* List = ResultList(FNoteTexts);
    // The separator takes entry 0 and moves the notes down by one. It is added even when there are
    // no notes.
    if (WithSeparator) List->Add(u"[=slk1|r5|c000000]");
    for (const RNoteInfo& N : FStringInfoList.NoteInfo()) {
        const String S = StringNoText(N.StringNo);
        // Notes on an empty string are left out, so a position in this list need not match the
        // index GetNoteIndex returns.
        if (S.empty()) continue;
        String Mark = NoteMarkText(N.NoteNumber);
        if (FPane->Style.Vertical) Mark = ConvertCharType(Mark, 0);
        String Item = FontSizeVlMarkupText(Mark, -1);
        // Target and reference are cut from the stored string, not the shown one, because their
        // positions count markup characters too.
        if (WithTargetStr) Item += Copy(S, N.TargetStartElement, N.TargetLength);
        if (WithReferenceStr) Item += u"　" + Copy(S, N.ReferenceStartElement, N.ReferenceLength);
        List->Add(Item);
    }
    return List;
}

TStringList* TEditWorkAnalyze::GetNoteTextsForPopupMenu() {
    if (FPane == nullptr) return nullptr;
    TStringList* List = ResultList(FNoteTexts);
    for (const RNoteInfo& N : FStringInfoList.NoteInfo()) {
        const String S = StringNoText(N.StringNo);
        if (!S.empty()) List->Add(NoteMarkText(N.NoteNumber) + u"　" + Copy(S, N.TargetStartElement, N.TargetLength));
    }
    return List;
}

int32_t TEditWorkAnalyze::GetNoteIndex(const RStringPoint& StringPoint) const {
    const ANoteInfo& Notes = FStringInfoList.NoteInfo();
    for (size_t I = 0; I < Notes.size(); ++I) {
        const RNoteInfo& N = Notes[I];
        // Both ends match: a target starting at element 5 with length 3 covers 5 to 7, and
        // position 8 just behind it also counts. Where two targets touch, the earlier note in the
        // list wins.
        if (N.StringNo == StringPoint.StringNo && N.TargetStartElement <= StringPoint.ElementIndex &&
            StringPoint.ElementIndex <= N.TargetStartElement + N.TargetLength)
            return static_cast<int32_t>(I);
    }
    return -1;
}

void TEditWorkAnalyze::GetNoteText(int32_t NoteIndex, String& NoteMarkTextOut, String& NoteReferenceText) const {
    const ANoteInfo& Notes = FStringInfoList.NoteInfo();
    // On a bad index or without a pane both output strings keep what the caller put in them.
    if (FPane == nullptr || NoteIndex < 0 || NoteIndex >= static_cast<int32_t>(Notes.size())) return;
    const RNoteInfo& N = Notes[static_cast<size_t>(NoteIndex)];
    NoteMarkTextOut = NoteMarkText(NoteIndex + 1);
    NoteReferenceText = Copy(StringNoText(N.StringNo), N.ReferenceStartElement, N.ReferenceLength);
}

// ---------------------------------------------------------------------------------------------
// Bookmarks and speakers
// ---------------------------------------------------------------------------------------------

TStringList* TEditWorkAnalyze::GetBookmarkTexts() {
    TStringList* List = ResultList(FBookmarkTexts);
    if (BookmarkList == nullptr) return List;
    for (int32_t I = 0; I < BookmarkList->Count(); ++I) {
        const int32_t b = BookmarkList->Number(I);
        // The bookmark list may hold numbers the text does not have; they are skipped before any
        // line lookup.
        if (b < 0 || b >= StringCount()) continue;
        const int32_t LineNo = FLineInfoList.StringNoToLineNo(b);
        String T = LeftChars(ViewLineTextWithoutHeadingHeader(LineNo), 15, true, 0);
        T = T.empty() ? String(u"（※空文字）") : TrimSpaces(T);
        List->Add(u"【" + IntToText(LineNo + 1) + u"行目】 " + T);
    }
    return List;
}

TStringList* TEditWorkAnalyze::GetScenarioNameTexts() {
    // Callers must expect null here when the pane is not a script, as opposed to an empty list
    // when no speaker is found.
    if (FPane == nullptr || !FPane->HeadingIsSceneNumber) return nullptr;
    TStringList* List = ResultList(FScenarioNameTexts);
    const RWorkStyle& St = FPane->Style;
    auto AddName = [&](const String& Name) {
        if (List->IndexOf(Name) < 0) List->Add(Name);
    };
    for (int32_t s = 0; s < StringCount(); ++s) {
        if (!FStringInfoList.IsSerifu(s)) continue;
        const String& S = TextList->Strings(s);
        if (St.SerifuTriggerKind == sftkakko) {
            // SerifuKakko is read as pairs of opening and closing bracket: 「」『』 is taken at K = 0
            // and K = 2. A single character left at the end is ignored.
            for (size_t K = 0; K + 1 < St.SerifuKakko.size(); K += 2) {
                const String Open = St.SerifuKakko.substr(K, 1), Close = St.SerifuKakko.substr(K + 1, 1);
                const int32_t P = Pos(Open, S);
                // The brackets are put back behind the name: in 太郎「はい」 the opening one is at
                // position 3, so the first two characters are copied and 太郎「」 is added.
                if (P > 0) AddName(Copy(S, 1, P - 1) + Open + Close);
            }
        } else if (!St.SerifuDivider.empty()) {
            // A string without the divider (a dialogue running on) names no speaker.
            const int32_t P = Pos(St.SerifuDivider, S);
            if (P > 0) AddName(Copy(S, 1, P - 1));
        }
    }
    List->Sort();
    return List;
}

// ---------------------------------------------------------------------------------------------
// Character count
// ---------------------------------------------------------------------------------------------

void TEditWorkAnalyze::RefreshAllCharCount() {
    // The count is cleared first, so a run that is terminated or has no pane leaves 0 and not the
    // previous figure.
    AllCharCount = 0;
    if (All_IsTerminated() || FPane == nullptr) return;
    const bool Markup = FPane->StringOption.MarkupStatus.Enable;
    int64_t Count = 0;
    // This kind counts the stored characters, markup included; the other kinds count what is
    // shown.
    if (FAllCharCountKind == accAll) {
        for (int32_t s = 0; s < StringCount(); ++s) Count += GetCharLength(TextList->Strings(s));
    } else if (Markup) {
        // The view lines of a string are counted together, as the shown text of the stretch they
        // cover: notation is read in the whole string, so where the lines break (a ruby bracket
        // on one line, its base on the line before) never changes the count.
        const bool WithoutSpace = FAllCharCountKind == accViewWithoutSpace;
        const int32_t Lines = LineCount();
        for (int32_t L = 0; L < Lines;) {
            const RLineInfo* First = FLineInfoList.GetLineInfo(L);
            int32_t End = L + 1;
            while (End < Lines && FLineInfoList.GetLineInfo(End)->StringNo == First->StringNo) ++End;
            // Laid-out lines hold their shown characters, counted on the string's own mask.
            int64_t Held = 0;
            // Held lengths include spaces, so they cannot serve the count without spaces. One line
            // without a held length is enough to drop the sum and count the whole string from its
            // text.
            bool AllHeld = !WithoutSpace;
            for (int32_t K = L; K < End && AllHeld; ++K) {
                const RLineInfo* Line = FLineInfoList.GetLineInfo(K);
                AllHeld = Line->ViewLineEnable && Line->ViewLine && Line->ViewLine->ViewCharLength >= 0;
                if (AllHeld) Held += Line->ViewLine->ViewCharLength;
            }
            if (AllHeld) {
                Count += Held;
            } else {
                const RLineInfo* Last = FLineInfoList.GetLineInfo(End - 1);
                const bool HideHeader = FPane->Style.HeadingBodyHeaderHide && First->LineNoInString == 0 &&
                                        FStringInfoList.IsHeading(First->StringNo);
                // The stretch runs from the first line's start to the last line's end: starts at 1
                // and 21 with a last length of 8 give 21 + 8 - 1 = 28 elements.
                const String Text = ViewText(First->StringNo, First->StartElement,
                                             Last->StartElement + Last->LineTextLength - First->StartElement,
                                             HideHeader);
                Count += WithoutSpace ? GetCharLengthWithoutLineBreak(Text, true) : GetCharLength(Text);
            }
            L = End;
        }
    } else {
        // The text joined with line breaks, counted without them: string by string.
        const bool WithoutSpace = FAllCharCountKind == accViewWithoutSpace;
        for (int32_t s = 0; s < StringCount(); ++s)
            Count += GetCharLengthWithoutLineBreak(TextList->Strings(s), WithoutSpace);
    }
    // The sum is kept in 64 bits and capped, so a huge text gives INT_MAX instead of wrapping to a
    // negative count.
    AllCharCount = static_cast<int32_t>(std::min<int64_t>(Count, INT_MAX));
}

int32_t TEditWorkAnalyze::GetAllCharCount(TAllCharCountKind Kind) {
    if (AllCharCountDone && Kind == FAllCharCountKind) return AllCharCount;
    // The kind has to be stored before the refresh, which reads it from the field.
    FAllCharCountKind = Kind;
    RefreshAllCharCount();
    // Tables that end early give the count of their part only: it is not kept as the text's.
    AllCharCountDone = !AnalyzedPartly();
    return AllCharCount;
}
