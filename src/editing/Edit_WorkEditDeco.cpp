// The decoration commands of the edit engine: character runs ("[<" Id "]" text "[>" Id "=" codes
// "]"), the paragraph tag ("[=" codes "]"), web-novel double-bracket emphasis and their removal.
// Every change goes through the edit step; a command that changes several places is one undo
// step.
//
// Rules:
// - Strings are rewritten by ReplaceStrings: one edit step from the first changed element to the
//   last (unchanged strings and the common head and tail left out), so a command over many strings
//   (DecoDeleteAll) refreshes the panes once. The caret stays on its visible character.
// - The run grammar has no escaping: ruby, note, return-mark and okurigana values are written with
//   "[", "]", "," as "［", "］", "，" and a note's line breaks as backslash-n (VlMarkupValueText); a
//   font name holding "[", "]" or "," is refused.
// - Bounds: run opacities 0..100 (0 reads as "no opacity", so it writes nothing); paragraph
//   opacities 0..100; a run over several strings starts behind a paragraph tag and skips empty
//   pieces; an emptied code list removes the run.
// - Runs stay nested: a new run whose range holds only one end of a run closes that run before the
//   new tag and opens it again behind it (same id until the string is renumbered); where one part
//   would be empty the tag is moved across instead, so no empty run is made.
// - Notes are read only from a run of their own ("nt" first) that is the innermost run at its text:
//   a new note goes inside any tags at its range's ends, and another decoration over exactly a
//   note's text goes around the note's tags (or merges into a run outside it).
// - Removal: a selection in one string takes only the runs it overlaps; without a selection the
//   runs whose tags enclose the caret element; with codes, the innermost exact run, else the
//   innermost run including them loses them (without values the kind itself). Ids are not
//   renumbered. Every removal puts the view back and the caret on its visible character.
// - The paragraph writer merges into the tag (Marge), removes a tag left empty, writes nothing when
//   the tag would not change, and puts the caret behind the tag it wrote. Indent, line-length and
//   alignment commands over several strings are one step.
// - Box frame: when the framed strings reach the end of the text, a line break is added to the last
//   string first and that new empty string closes the box.

#include <algorithm>
#include <vector>

#include "base/Unit_FlagScope.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Markup.h"
#include "document/Unit_NovelMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "document/Unit_VlMarkupCode.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkEditAsk.h"
#include "editing/Edit_WorkEditText.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "settings/Edit_AppOption.h"

namespace {

using EditText::Elements;
using EditText::Len;
using EditText::ParagraphBodyStart;
using TStopDraw = EditText::TStopDrawScope;

constexpr const Char* NewRunId = u"９９９";

bool Hidden(const ABoolean& H, int32_t I) { return I >= 0 && static_cast<size_t>(I) < H.size() && H[static_cast<size_t>(I)]; }

// The first element at or after I that is not hidden.
int32_t FirstShown(const ABoolean& H, int32_t I, int32_t Length) {
    while (I <= Length && Hidden(H, I)) ++I;
    return I;
}

// Wraps elements From .. To - 1 of T in a new run. Runs stay nested: a run that holds only one
// end of the range is closed before the new tag there and opened again behind it (under its own
// id; the caller renumbers), and a run whose part on one side would be empty has that tag moved
// across instead, so no empty run is left.
void WrapInRun(String& T, int32_t From, int32_t To, const String& Codes) {
    const int32_t Length = Len(T);
    std::vector<bool> Deleted(static_cast<size_t>(Length) + 2, false);
    const auto Delete = [&](int32_t S, int32_t E) {
        for (int32_t I = S; I <= E; ++I) Deleted[static_cast<size_t>(I)] = true;
    };
    String CloseFrom, OpenFrom, CloseTo, OpenTo;  // closes innermost first, opens outermost first
    for (const RVlMarkupInfo& R : EditText::RunsOf(T)) {
        if (!R.Enable) continue;
        const bool HeaderIn = From <= R.MarkupHeaderStartElement && R.MarkupHeaderStartElement < To;
        const bool FooterIn = From <= R.MarkupFooterStartElement && R.MarkupFooterStartElement < To;
        if (HeaderIn == FooterIn) continue;
        const int32_t At = HeaderIn ? To : From;
        const bool FirstEmpty = R.MarkupHeaderEndElement + 1 == At, SecondEmpty = R.MarkupFooterStartElement == At;
        String& Close = HeaderIn ? CloseTo : CloseFrom;
        String& Open = HeaderIn ? OpenTo : OpenFrom;
        // An empty part before the new tag: the header moves behind it; an empty part after it:
        // the footer moves before it; else the run is closed and opened again.
        if (FirstEmpty) Delete(R.MarkupHeaderStartElement, R.MarkupHeaderEndElement);
        else if (SecondEmpty) Delete(R.MarkupFooterStartElement, R.MarkupFooterEndElement);
        if (!FirstEmpty) Close.insert(0, EditText::FooterText(T, R));
        if (FirstEmpty || !SecondEmpty) Open += EditText::HeaderText(T, R);
    }
    String Out;
    Out.reserve(T.size() + Codes.size() + 16 + CloseFrom.size() + OpenFrom.size() + CloseTo.size() + OpenTo.size());
    for (int32_t P = 1; P <= Length + 1; ++P) {
        if (P == From) Out += CloseFrom + u"[<" + NewRunId + u"]" + OpenFrom;
        if (P == To) Out += CloseTo + u"[>" + NewRunId + u"=" + Codes + u"]" + OpenTo;
        if (P <= Length && !Deleted[static_cast<size_t>(P)]) Out += T[static_cast<size_t>(P - 1)];
    }
    T = std::move(Out);
}

// Replaces the code list of run R in T.
void ReplaceRunCodes(String& T, const RVlMarkupInfo& R, const String& Codes) {
    const int32_t S = R.InnerTextStartElement();
    T.replace(static_cast<size_t>(S - 1), static_cast<size_t>(R.MarkupFooterEndElement - S), Codes);
}

// Deletes both tags of R from T (the closing one first).
void DeleteRunTags(String& T, const RVlMarkupInfo& R) {
    T.erase(static_cast<size_t>(R.MarkupFooterStartElement - 1), static_cast<size_t>(R.MarkupFooterLength));
    T.erase(static_cast<size_t>(R.MarkupHeaderStartElement - 1), static_cast<size_t>(R.MarkupHeaderLength));
}

// Deletes the tags of several runs, the last tag first.
void DeleteRunsTags(String& T, const std::vector<RVlMarkupInfo>& Runs) {
    std::vector<std::pair<int32_t, int32_t>> Tags;
    for (const RVlMarkupInfo& R : Runs) {
        Tags.emplace_back(R.MarkupHeaderStartElement, R.MarkupHeaderLength);
        Tags.emplace_back(R.MarkupFooterStartElement, R.MarkupFooterLength);
    }
    std::sort(Tags.begin(), Tags.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
    for (const auto& [At, Length] : Tags) T.erase(static_cast<size_t>(At - 1), static_cast<size_t>(Length));
}

// The run's caret test: the caret element lies between its two tags (either boundary counts).
bool RunHoldsElement(const RVlMarkupInfo& R, int32_t Element) {
    return R.MarkupHeaderEndElement < Element && Element <= R.MarkupFooterStartElement;
}

// A code value that the run grammar cannot carry.
bool HasTagCharacters(const String& Value) {
    return Value.find_first_of(u"[],") != String::npos;
}

}  // namespace

// --- Small pieces -------------------------------------------------------------------------------

int32_t TEditWorkEdit::CaretStringNo() const { return FWork && FWork->Caret ? FWork->Caret->StringPoint().StringNo : -1; }

String TEditWorkEdit::VlMarkupValueText(const String& Value) {
    return VlMarkupSafeValue(ReplaceAllText(ReplaceAllText(Value, u"\r\n", u"\\n"), u"\n", u"\\n"));
}

void TEditWorkEdit::ReplaceString(int32_t StringNo, const String& Text, TEditConnectKind Kind) {
    ReplaceStrings(StringNo, {Text}, Kind);
}

void TEditWorkEdit::ReplaceStrings(int32_t First, const std::vector<String>& Texts, TEditConnectKind Kind) {
    TEditWorkAnalyze& A = *FWork->Analyze;
    // Unchanged strings at either end are left out, then the common head of the first changed
    // string and the common tail of the last: the step records (and undo restores) only what
    // changed, and the panes are refreshed once whatever the number of strings.
    int32_t Lo = 0, Hi = static_cast<int32_t>(Texts.size()) - 1;
    while (Lo <= Hi && A.StringNoText(First + Lo) == Texts[static_cast<size_t>(Lo)]) ++Lo;
    while (Hi >= Lo && A.StringNoText(First + Hi) == Texts[static_cast<size_t>(Hi)]) --Hi;
    if (Lo > Hi) return;
    const String OldFirst = A.StringNoText(First + Lo), OldLast = A.StringNoText(First + Hi);
    const String& NewFirst = Texts[static_cast<size_t>(Lo)];
    const String& NewLast = Texts[static_cast<size_t>(Hi)];
    size_t Head = 0;
    const size_t HeadMax = std::min(OldFirst.size(), NewFirst.size());
    while (Head < HeadMax && OldFirst[Head] == NewFirst[Head]) ++Head;
    size_t Tail = 0;
    size_t TailMax = std::min(OldLast.size(), NewLast.size());
    if (Lo == Hi) TailMax -= Head;  // head and tail of one string do not overlap
    while (Tail < TailMax && OldLast[OldLast.size() - 1 - Tail] == NewLast[NewLast.size() - 1 - Tail]) ++Tail;
    String Input;
    if (Lo == Hi) {
        Input = NewFirst.substr(Head, NewFirst.size() - Head - Tail);
    } else {
        size_t Size = 0;
        for (int32_t I = Lo; I <= Hi; ++I) Size += Texts[static_cast<size_t>(I)].size() + 2;
        Input.reserve(Size);
        Input += NewFirst.substr(Head);
        for (int32_t I = Lo + 1; I < Hi; ++I) Input += u"\r\n" + Texts[static_cast<size_t>(I)];
        Input += u"\r\n" + NewLast.substr(0, NewLast.size() - Tail);
    }
    const RStringPoint S{static_cast<int32_t>(Head) + 1, First + Lo};
    ExecuteEdit(S, RStringPoint{Len(OldLast) - static_cast<int32_t>(Tail) + 1, First + Hi}, S, Input, Kind);
}

// --- Queries ------------------------------------------------------------------------------------

bool TEditWorkEdit::IsCaretInVlMarkup() const {
    if (!FWork) return false;
    const RStringPoint P = FWork->Caret->StringPoint();
    const String S = FWork->Analyze->StringNoText(P.StringNo);
    int32_t At = P.ElementIndex;
    if (At >= 2 && S[static_cast<size_t>(At - 2)] == u']') {
        const size_t Footer = S.rfind(u"[>", static_cast<size_t>(At - 2));
        if (Footer != String::npos) At = static_cast<int32_t>(Footer);  // the element before the footer
    }
    return ExistsVlMarkupRunOfPosition(S, At);
}

RVlMarkupInfo TEditWorkEdit::GetVlMarkupOfCaret() const {
    if (!FWork) return RVlMarkupInfo();
    const RStringPoint P = FWork->Caret->StringPoint();
    return GetVlMarkupInfoOfPosition(FWork->Analyze->StringNoText(P.StringNo), P.ElementIndex, 0);
}

bool TEditWorkEdit::DecoExistsOfCaret(const String& InnerText, bool NormalizationDone) const {
    const RVlMarkupInfo R = GetVlMarkupOfCaret();
    if (!R.Enable) return false;
    return VlMarkupInfoToCodeText(R) == (NormalizationDone ? InnerText : NormalizeVlMarkupCodeText(InnerText));
}

bool TEditWorkEdit::DecoIncludeOfCaret(const String& InnerText, bool WithOption, RVlMarkupInfo& IncludedVlMarkup) const {
    if (!FWork) return false;
    const RStringPoint P = FWork->Caret->StringPoint();
    const String S = FWork->Analyze->StringNoText(P.StringNo);
    if (S.find(u"[<") == String::npos) return false;
    RVlMarkupInfo Wanted;
    CodeTextToVlMarkupInfo(Wanted, NormalizeVlMarkupCodeText(InnerText));
    for (const RVlMarkupInfo& R : GetVlMarkupInfos(S, FWork->Analyze->GetHiddenElements(P.StringNo, pnBody)))
        if (R.MarkupHeaderStartElement < P.ElementIndex && R.MarkupFooterEndElement >= P.ElementIndex &&
            R.Include(Wanted, WithOption)) {
            IncludedVlMarkup = R;
            return true;
        }
    return false;
}

bool TEditWorkEdit::CaretIsKakuyomuBoten() const {
    if (!FWork) return false;
    // "《《…》》" is an emphasis only where the pane reads that site's markup.
    const RMarkupStatus& M = FWork->Now.MarkupStatus;
    if (!M.NovelMarkupEnable || !NovelSiteReads(NovelBotenSites, M.NovelKind)) return false;
    const RStringPoint P = FWork->Caret->StringPoint();
    const String S = FWork->Analyze->StringNoText(P.StringNo);
    return GetNovelBotenInfoOfPosition(S, P.ElementIndex, FWork->Analyze->GetHiddenElements(P.StringNo, pnBody)).Enable;
}

RVlMarkupParagraphInfo TEditWorkEdit::GetVlMarkupParagraphOfString(int32_t StringNo) const {
    if (!FWork || StringNo < 0 || StringNo >= FWork->Analyze->StringCount()) return RVlMarkupParagraphInfo();
    return GetVlMarkupParagraphInfo(FWork->Analyze->StringNoText(StringNo));
}

RVlMarkupParagraphInfo TEditWorkEdit::GetVlMarkupParagraphOfCaret() const {
    return GetVlMarkupParagraphOfString(CaretStringNo());
}

bool TEditWorkEdit::IsVlMarkupParagraphEnableOfCaret() const { return GetVlMarkupParagraphOfCaret().Enable; }

bool TEditWorkEdit::IsVlMarkupParagraphExistsOfCaret() const {
    if (!FWork) return false;
    const String S = FWork->Analyze->StringNoText(CaretStringNo());
    return S.starts_with(u"[=") || S.find(u"[<") != String::npos;
}

bool TEditWorkEdit::IsParagraphBold() const { return GetVlMarkupParagraphOfCaret().ParagraphBold; }
bool TEditWorkEdit::IsParagraphItalic() const { return GetVlMarkupParagraphOfCaret().ParagraphItalic; }

// --- The run writer -----------------------------------------------------------------------------

void TEditWorkEdit::DecoExecute(const String& Codes) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    const String Norm = NormalizeVlMarkupCodeText(Codes);
    if (Norm.empty()) return;
    RStringPoint S, E;
    const bool Selected = W.Select->Selected();
    if (Selected) W.Select->GetSelectStartEndStringPoint(S, E);
    else W.Select->GetCaretRange(rkWord, S, E);
    if (S.ElementIndex <= 0 || E.ElementIndex <= 0 || !StringPointLess(S, E)) return;
    const RCaret OldCaret = W.Caret->Caret();
    const int32_t CaretElement = W.Caret->StringPoint().ElementIndex;

    TStopDraw Draw(FWin);
    W.Select->ClearSelect(false);
    TFlagScope Renumbering(FStopMarkupRenumber);
    RVlMarkupInfo New;
    CodeTextToVlMarkupInfo(New, Norm);
    TEditUndo* U = Undo();

    if (S.StringNo == E.StringNo) {
        const int32_t No = S.StringNo;
        String T = W.Analyze->StringNoText(No);
        const ABoolean H = W.Analyze->GetHiddenElements(No, pnBody);
        const int32_t SelFirst = FirstShown(H, S.ElementIndex, Len(T));
        const int32_t SelLastTop = GetCharTopElement(T, E.ElementIndex - 1, H);
        enum { Exact, Included, Nest, Merge, Classes };
        RVlMarkupInfo Found[Classes];
        // A note is read only from a run of its own that is the innermost at its text: nothing
        // merges into or with a note run, and a new run over exactly a note's text goes around
        // the note's tags.
        RVlMarkupInfo NoteCovered;
        for (const RVlMarkupInfo& R : GetVlMarkupInfos(T, H)) {
            if (!R.Enable) continue;
            const bool Candidate =
                Selected ? R.TargetStartElement == SelFirst && GetCharTopElement(T, R.TargetEndElement, H) == SelLastTop
                         : R.MarkupHeaderStartElement < CaretElement && R.MarkupFooterEndElement >= CaretElement;
            if (!Candidate) continue;
            const bool Exactly = VlMarkupInfoToCodeText(R) == Norm;
            if (!Exactly && (R.NoteTarget || New.NoteTarget)) {
                if (R.NoteTarget && Selected) NoteCovered = R;
                continue;
            }
            if (Exactly) Found[Exact] = R;
            else if (R.Include(New, true)) Found[Included] = R;
            else if (!LinePropertyHasLine(R.LineProperty)) Found[Merge] = R;
            else if (LinePropertyHasLine(New.LineProperty)) Found[Nest] = R;
            else Found[Merge] = R;
        }
        if (Found[Exact].Enable) {
            DeleteRunTags(T, Found[Exact]);
        } else if (Found[Included].Enable) {
            RVlMarkupInfo R = Found[Included];
            R.Purge(New);
            const String Rest = VlMarkupInfoToCodeText(R);
            if (Rest.empty()) DeleteRunTags(T, Found[Included]);
            else ReplaceRunCodes(T, Found[Included], Rest);
        } else if (!Found[Nest].Enable && Found[Merge].Enable) {
            RVlMarkupInfo R = Found[Merge];
            R.Merge(New);
            ReplaceRunCodes(T, Found[Merge], VlMarkupInfoToCodeText(R));
        } else {
            int32_t From = S.ElementIndex, To = E.ElementIndex;
            if (New.NoteTarget) {
                // Inside any tags at the range's ends, so the note is the innermost run.
                From = FirstShown(H, From, Len(T));
                while (To > From && Hidden(H, To - 1)) --To;
            } else if (NoteCovered.Enable && !Found[Nest].Enable) {
                From = std::min(From, NoteCovered.MarkupHeaderStartElement);
                To = std::max(To, NoteCovered.MarkupFooterEndElement + 1);
            }
            // A range from the line's start (Home, then Shift+End) starts in front of the
            // paragraph tag: the run opens behind it.
            From = std::max(From, ParagraphBodyStart(T));
            if (From < To) WrapInRun(T, From, To, Norm);
        }
        RenumberVlMarkupRuns(0, T);
        ReplaceString(No, T, eckNormal);
    } else {
        std::vector<String> Texts;
        for (int32_t No = S.StringNo; No <= E.StringNo; ++No) {
            if (No == E.StringNo && E.ElementIndex == 1) break;
            String& T = Texts.emplace_back(W.Analyze->StringNoText(No));
            // A piece never starts before the paragraph tag, which must stay at element 1.
            const int32_t From = std::max(No == S.StringNo ? S.ElementIndex : 1, ParagraphBodyStart(T));
            const int32_t To = No == E.StringNo ? std::min(E.ElementIndex, Len(T) + 1) : Len(T) + 1;
            if (From >= To) continue;
            WrapInRun(T, From, To, Norm);
            RenumberVlMarkupRuns(0, T);
        }
        ReplaceStrings(S.StringNo, Texts, eckNormal);
    }
    W.Caret->ReJumpStringPoint(W.Caret->CaretToStringPoint(OldCaret));
    if (U) U->MultiEditDone();
}

void TEditWorkEdit::DecoRegularDeco(int32_t Index) {
    const String Codes = AppOption().GetRegularDecoCommandText(Index);
    if (!Codes.empty()) DecoExecute(Codes);
}

void TEditWorkEdit::DecoFontChange(const String& FontName) {
    if (FontName.empty() || HasTagCharacters(FontName)) return;
    DecoExecute(u"fn" + FontName);
}

void TEditWorkEdit::DecoFontChangeFontIndex(int32_t FontIndex) {
    TStringList* Names = FWin ? FWin->GetFontNameList() : nullptr;
    if (!Names || FontIndex < 0 || FontIndex >= Names->Count()) return;
    DecoFontChange((*Names)[FontIndex]);
}

void TEditWorkEdit::DecoTextColor() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TAlphaColor C = Work->WorkStyle.NormalFontTextColor;
    if (EditAsk::Color(FWin, u"装飾文字色", u"選択文字の文字色を選んでください。", 0, Work->WorkStyle.NormalFontBackColor, C))
        DecoExecute(u"tc" + AlphaColorToText(C));
}

void TEditWorkEdit::DecoBackColor() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TAlphaColor C = Work->WorkStyle.NormalFontBackColor;
    if (EditAsk::Color(FWin, u"装飾背景色", u"選択文字の背景色を選んでください。", Work->WorkStyle.NormalFontTextColor, 0, C))
        DecoExecute(u"bc" + AlphaColorToText(C));
}

void TEditWorkEdit::DecoTextOpacityValue(int32_t Percent) {
    if (Percent >= 0 && Percent <= 100) DecoExecute(u"to" + IntToStr(Percent));
}

void TEditWorkEdit::DecoBackOpacityValue(int32_t Percent) {
    if (Percent >= 0 && Percent <= 100) DecoExecute(u"bo" + IntToStr(Percent));
}

void TEditWorkEdit::DecoTextOpacity() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    int32_t V = 100;
    if (EditAsk::Integer(FWin, u"文字色透過率", u"文字色の透過率を入力してください。", u"%", V)) DecoTextOpacityValue(V);
}

void TEditWorkEdit::DecoBackOpacity() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    int32_t V = 100;
    if (EditAsk::Integer(FWin, u"背景色透過率", u"背景色の透過率を入力してください。", u"%", V)) DecoBackOpacityValue(V);
}

void TEditWorkEdit::DecoBosen(TBosenKind BosenKind, int32_t ColorIndex) {
    static constexpr TAlphaColor Colors[] = {0, 0xFFF8F833, 0xFF66CC77, 0xFF6566EE, 0xFFFFBB44, 0xFFEE6666};
    if (BosenKind <= bskNone || BosenKind >= TBosenKindCount || ColorIndex < 0 || ColorIndex > 5) return;
    RLineProperty L;
    L.BosenKind = BosenKind;
    L.Color = Colors[ColorIndex];
    DecoExecute(u"lp" + LinePropertyToMarkupText(L));
}

void TEditWorkEdit::DecoBosenDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RLineProperty L;
    const RVlMarkupInfo Run = GetVlMarkupOfCaret();
    if (Run.Enable && LinePropertyHasLine(Run.LineProperty)) L = Run.LineProperty;
    if (EditAsk::LineProperty(FWin, u"装飾線", u"装飾線の種類や色を選んでください。", u"文字に装飾線を施します。", L))
        DecoExecute(u"lp" + LinePropertyToMarkupText(L));
}

void TEditWorkEdit::DecoFontScaleDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    // The list starts on the step of the run at the caret (the first entry without one).
    const RVlMarkupInfo Run = GetVlMarkupOfCaret();
    int32_t Index = Run.Enable && Run.FontScale != 0 ? 5 - std::clamp(Run.FontScale, -5, 5) : 0;
    if (EditAsk::List(FWin, String(), u"文字の拡大縮小レベルを選んでください。",
                      u"特大,かなり大きめ,大きめ,まあまあ大きめ,少しだけ大きめ,標準,少しだけ小さめ,まあまあ小さめ,小さめ,かなり小さめ,極小",
                      Index) &&
        Index >= 0 && Index <= 10)
        DecoFontScale(5 - Index);
}

void TEditWorkEdit::DecoFontScale(int32_t FontScaleValue) {
    // Step 0 ("標準") writes no code, so it would leave a scaled run at the caret as it is: the
    // writer asked for the normal size, so that run's own step is switched off instead.
    if (FontScaleValue == 0 && FWork && FWork->Select && !FWork->Select->Selected()) {
        const RVlMarkupInfo Run = GetVlMarkupOfCaret();
        if (Run.Enable && Run.FontScale != 0) FontScaleValue = Run.FontScale;
    }
    DecoExecute(u"fs" + IntToStr(FontScaleValue));
}

void TEditWorkEdit::DecoBotenKind(TBotenKind BotenKind) { DecoExecute(u"bt" + IntToStr(BotenKind)); }
void TEditWorkEdit::DecoBotenReverseKind(TBotenKind BotenKind) { DecoExecute(u"br" + IntToStr(BotenKind)); }

// --- Web-novel emphasis -------------------------------------------------------------------------

void TEditWorkEdit::DecoBotenKakuyomu() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    const RMarkupStatus& M = W.Now.MarkupStatus;
    if (!M.NovelMarkupEnable || !NovelSiteReads(NovelBotenSites, M.NovelKind)) return;
    RStringPoint S, E;
    if (W.Select->Selected()) {
        W.Select->GetSelectStartEndStringPoint(S, E);
        if (S.StringNo != E.StringNo || W.Select->SelectedText().empty()) return;
    } else {
        W.Select->GetCaretRange(rkWord, S, E);
        if (S.ElementIndex <= 0 || !StringPointLess(S, E)) return;
    }
    const int32_t No = S.StringNo;
    const String T = W.Analyze->StringNoText(No);
    // The opening brackets go behind the paragraph tag, which stays at element 1.
    if (W.WorkStyle.VlMarkupEnable) S.ElementIndex = std::max(S.ElementIndex, ParagraphBodyStart(T));
    if (!StringPointLess(S, E)) return;
    const RNovelMarkupInfo B =
        GetNovelBotenInfoOfPosition(T, W.Caret->StringPoint().ElementIndex, W.Analyze->GetHiddenElements(No, pnBody));
    TStopDraw Draw(FWin);
    W.Select->ClearSelect(false);
    if (B.Enable) {
        const RStringPoint After{B.TargetEndElement + 1, No}, Before{B.TargetStartElement - 2, No};
        ExecuteEdit(After, RStringPoint{After.ElementIndex + 2, No}, After, String(), eckMultiEdit);
        ExecuteEdit(Before, RStringPoint{B.TargetStartElement, No}, Before, String(), eckMultiEdit);
        W.Caret->ReJumpStringPoint(RStringPoint{B.TargetEndElement - 1, No});
    } else {
        ExecuteEdit(E, E, E, u"》》", eckMultiEdit);
        ExecuteEdit(S, S, S, u"《《", eckMultiEdit);
        W.Caret->ReJumpStringPoint(RStringPoint{E.ElementIndex + 4, No});
    }
    if (TEditUndo* U = Undo()) U->MultiEditDone();
}

// --- The paragraph writer -----------------------------------------------------------------------

void TEditWorkEdit::WriteVlMarkupParagraph(int32_t StringNo, const RVlMarkupParagraphInfo& Info, bool MultiEdit) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    if (StringNo < 0 || StringNo >= W.Analyze->StringCount()) return;
    const String T = W.Analyze->StringNoText(StringNo);
    RVlMarkupParagraphInfo Old = GetVlMarkupParagraphInfo(T);
    String Tag;
    if (Info.Enable) {
        RVlMarkupParagraphInfo R = Info;
        if (Old.Enable) {
            R = Old;
            R.Marge(Info);
        }
        // A record holding only what no code carries (a window heading's size without a window
        // heading) writes no tag: an empty "[=]" would not read and would stand in the text.
        const String Codes = R.IsEmpty() ? String() : VlMarkupParagraphInfoToCodeText(R);
        if (!Codes.empty()) Tag = u"[=" + Codes + u"]";
    }
    const int32_t End = Old.Enable ? Old.EndElement + 1 : 1;
    if (Elements(T, 1, End) == Tag) return;
    TEditUndo* U = Undo();
    TStopDraw Draw(FWin);
    W.Select->ClearSelect(false);
    const RStringPoint S{1, StringNo};
    ExecuteEdit(S, RStringPoint{End, StringNo}, S, Tag, MultiEdit || (U && U->IsMultiEditing()) ? eckMultiEdit : eckNormal);
    // The caret right behind the tag written.
    W.Caret->ReJumpStringPoint(RStringPoint{Len(Tag) + 1, StringNo});
}

void TEditWorkEdit::SetVlMarkupParagraph(int32_t StringNo, const RVlMarkupParagraphInfo& Info) {
    WriteVlMarkupParagraph(StringNo, Info, false);
}

void TEditWorkEdit::SetVlMarkupParagraphOfCaret(const RVlMarkupParagraphInfo& Info) {
    // Own paragraph tags where own markup is off would stand in the text as written.
    if (!FWork || !FWork->WorkStyle.VlMarkupEnable) return;
    SetVlMarkupParagraph(CaretStringNo(), Info);
}

namespace {

// The strings a paragraph command works on: those of the selection, else the caret's.
void GetTargetStringNos(TWork& W, int32_t& First, int32_t& Last) {
    if (W.Select->Selected()) W.Select->GetSelectStartEndStringNo(First, Last);
    else First = Last = W.Caret->StringPoint().StringNo;
}

}  // namespace

// Runs Change on the tag of every target string (false: the string is left alone) and writes
// the results as one undo step; a selection is set again over the same strings.
template <typename F>
static void ForEachTargetParagraph(TEditWorkEdit& Edit, TWinBase* Win, TWork& W, F&& Change) {
    // The paragraph tags are own markup: where it is off they would stand in the text as written.
    if (!W.WorkStyle.VlMarkupEnable) return;
    int32_t First = 0, Last = 0;
    GetTargetStringNos(W, First, Last);
    const bool Selected = W.Select->Selected();
    {
        TStopDraw Draw(Win);
        for (int32_t No = First; No <= Last; ++No) {
            RVlMarkupParagraphInfo Info = Edit.GetVlMarkupParagraphOfString(No);
            if (!Change(Info)) continue;
            Info.Enable = true;
            Edit.WriteVlMarkupParagraph(No, Info, true);
        }
        if (Selected) W.Select->SelectStartEndStringNo(First, Last);
    }
    if (TEditUndo* U = Edit.Undo()) U->MultiEditDone();
}

void TEditWorkEdit::ParagraphBold() {
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    if (Info.ParagraphBold) Info.ResetParagraphBold = true;
    else Info.ParagraphBold = true;
    Info.Enable = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphItalic() {
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    if (Info.ParagraphItalic) Info.ResetParagraphItalic = true;
    else Info.ParagraphItalic = true;
    Info.Enable = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphTextColor() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    TAlphaColor C = Info.ParagraphTextColor;
    const TAlphaColor Back = Info.ParagraphBackColor ? Info.ParagraphBackColor : Work->WorkStyle.NormalFontBackColor;
    if (!EditAsk::Color(FWin, u"段落装飾文字色", u"段落文字の文字色を選んでください。", 0, Back, C)) return;
    Info.ParagraphTextColor = C;
    Info.Enable = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphBackColor() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    TAlphaColor C = Info.ParagraphBackColor;
    const TAlphaColor Text = Info.ParagraphTextColor ? Info.ParagraphTextColor : Work->WorkStyle.NormalFontTextColor;
    if (!EditAsk::Color(FWin, u"段落装飾背景色", u"段落文字の背景色を選んでください。", Text, 0, C)) return;
    Info.ParagraphBackColor = C;
    Info.Enable = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphTextOpacity() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    int32_t V = static_cast<int32_t>(Info.ParagraphTextOpacity * 100);
    if (!EditAsk::Integer(FWin, u"段落文字色透過率", u"段落文字色の透過率を入力してください。", u"%", V) || V < 0 || V > 100)
        return;
    Info.ParagraphTextOpacity = static_cast<float>(V) / 100.0f;
    Info.Enable = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphBackOpacity() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    int32_t V = static_cast<int32_t>(Info.ParagraphBackOpacity * 100);
    if (!EditAsk::Integer(FWin, u"段落背景色透過率", u"段落背景色の透過率を入力してください。", u"%", V) || V < 0 || V > 100)
        return;
    Info.ParagraphBackOpacity = static_cast<float>(V) / 100.0f;
    Info.Enable = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphTextColorClear() {
    RVlMarkupParagraphInfo Info;
    Info.Enable = true;
    Info.ResetParagraphTextColor = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphBackColorClear() {
    RVlMarkupParagraphInfo Info;
    Info.Enable = true;
    Info.ResetParagraphBackColor = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphLinePropertyDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    RLineProperty L;
    if (LinePropertyHasLine(Info.ParagraphLineProperty)) L = Info.ParagraphLineProperty;
    if (!EditAsk::LineProperty(FWin, u"装飾線", u"装飾線の種類や色を選んでください。", u"文字に装飾線を施します。", L)) return;
    Info.ParagraphLineProperty = L;
    Info.Enable = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::ParagraphLinePropertyClear() {
    RVlMarkupParagraphInfo Info;
    Info.Enable = true;
    Info.ResetLineProperty = true;
    SetVlMarkupParagraphOfCaret(Info);
}

// --- Indents ------------------------------------------------------------------------------------

namespace {

void SetBlockIndent(RVlMarkupParagraphInfo& I, int32_t Value) {
    I.Indent.Enable = true;
    I.Indent.IndentHankakuLength = Value;
}

void SetTopIndent(RVlMarkupParagraphInfo& I, int32_t Value) {
    I.Indent.Enable = true;
    I.Indent.TopIndentEnable = true;
    I.Indent.TopIndentHankakuLength = Value;
}

}  // namespace

void TEditWorkEdit::IndentClear() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    ForEachTargetParagraph(*this, FWin, *Work, [](RVlMarkupParagraphInfo& I) {
        I.ResetIndent = true;
        return true;
    });
}

void TEditWorkEdit::IndentInc() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    ForEachTargetParagraph(*this, FWin, *Work, [](RVlMarkupParagraphInfo& I) {
        SetBlockIndent(I, (I.Indent.Enable ? I.Indent.IndentHankakuLength : 0) + 1);
        return true;
    });
}

void TEditWorkEdit::IndentDec() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    ForEachTargetParagraph(*this, FWin, *Work, [](RVlMarkupParagraphInfo& I) {
        const int32_t Now = I.Indent.Enable ? I.Indent.IndentHankakuLength : 0;
        if (Now - 1 < 1) return false;  // an indent of 1 stays
        SetBlockIndent(I, Now - 1);
        return true;
    });
}

void TEditWorkEdit::IndentDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    const RVlMarkupParagraphInfo C = GetVlMarkupParagraphOfCaret();
    int32_t V = C.Indent.Enable ? C.Indent.IndentHankakuLength : 0;
    if (!EditAsk::Integer(FWin, u"インデント", u"インデント半角数を入力してください。", String(), V) || V <= 0) return;
    ForEachTargetParagraph(*this, FWin, *Work, [V](RVlMarkupParagraphInfo& I) {
        SetBlockIndent(I, V);
        return true;
    });
}

void TEditWorkEdit::TopIndentClear() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    ForEachTargetParagraph(*this, FWin, *Work, [](RVlMarkupParagraphInfo& I) {
        I.ResetTopIndent = true;
        return true;
    });
}

void TEditWorkEdit::TopIndentInc() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    ForEachTargetParagraph(*this, FWin, *Work, [](RVlMarkupParagraphInfo& I) {
        const int32_t Now = I.Indent.TopIndentEnable ? I.Indent.TopIndentHankakuLength
                                                    : (I.Indent.Enable ? I.Indent.IndentHankakuLength : 0);
        SetTopIndent(I, Now + 1);
        return true;
    });
}

void TEditWorkEdit::TopIndentDec() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    ForEachTargetParagraph(*this, FWin, *Work, [](RVlMarkupParagraphInfo& I) {
        const int32_t Block = I.Indent.Enable ? I.Indent.IndentHankakuLength : 0;
        if (!I.Indent.TopIndentEnable) {
            if (Block < 1) return false;
            SetTopIndent(I, Block - 1);
            return true;
        }
        if (I.Indent.TopIndentHankakuLength < 1) return false;
        SetTopIndent(I, I.Indent.TopIndentHankakuLength - 1);
        return true;
    });
}

void TEditWorkEdit::TopIndentDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    const RVlMarkupParagraphInfo C = GetVlMarkupParagraphOfCaret();
    int32_t V = C.Indent.TopIndentEnable ? C.Indent.TopIndentHankakuLength
                                         : (C.Indent.Enable ? C.Indent.IndentHankakuLength : 0);
    if (!EditAsk::Integer(FWin, u"先頭行インデント", u"先頭行インデント半角数を入力してください。", String(), V) || V < 0)
        return;
    ForEachTargetParagraph(*this, FWin, *Work, [V](RVlMarkupParagraphInfo& I) {
        SetTopIndent(I, V);
        return true;
    });
}

void TEditWorkEdit::MadomidashiTargetCharLengthDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    const RMadomidashi& M = Info.Indent.Madomidashi;
    int32_t V = M.Enable && M.MadomidashiTargetCharLength > 0 ? M.MadomidashiTargetCharLength : 1;
    if (!EditAsk::Integer(FWin, u"窓見出し文字数", u"窓見出し文字数を入力してください。", u"字", V) || V <= 0) return;
    const String T = Work->Analyze->StringNoText(CaretStringNo());
    if (Len(T) <= (Info.Enable ? Info.EndElement : 0)) return;
    Info.Enable = true;
    Info.Indent.Enable = true;
    Info.Indent.Madomidashi.Enable = true;
    Info.Indent.Madomidashi.MadomidashiTargetCharLength = V;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::MadomidashiTargetFontScale(int32_t FontScale) {
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    Info.Indent.Madomidashi.MadomidashiFontScale = FontScale;
    Info.Enable = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::MadomidashiClear() {
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    if (!Info.Enable) return;
    Info.ResetMadomidashi = true;
    if (Info.Indent.IndentHankakuLength == 0) Info.ResetIndent = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::JizumeHankakuLengthDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    const RVlMarkupParagraphInfo C = GetVlMarkupParagraphOfCaret();
    int32_t V = C.JizumeHankakuLength > 0 ? C.JizumeHankakuLength : 80;
    if (!EditAsk::Integer(FWin, u"字詰め", u"字詰め半角数を入力してください。", u"桁", V) || V <= 0) return;
    ForEachTargetParagraph(*this, FWin, *Work, [V](RVlMarkupParagraphInfo& I) {
        I.JizumeHankakuLength = V;
        return true;
    });
}

void TEditWorkEdit::JizumeClear() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    ForEachTargetParagraph(*this, FWin, *Work, [](RVlMarkupParagraphInfo& I) {
        I.JizumeHankakuLength = -1;
        return true;
    });
}

// --- Alignment ----------------------------------------------------------------------------------

namespace {

void AlignTargets(TEditWorkEdit& Edit, TWinBase* Win, TWork& W, TAlignment A) {
    ForEachTargetParagraph(Edit, Win, W, [A](RVlMarkupParagraphInfo& I) {
        I.Alignment = A;
        if (A == amJituki) {
            I.JiyoseHankakuLength = 0;  // a stored distance stays
            I.InLineJiyoseCharLength = 0;
        }
        return true;
    });
}

}  // namespace

void TEditWorkEdit::AlignmentLeft() {
    TWork* Work = nullptr;
    if (CanEdit(true, false, false, Work)) AlignTargets(*this, FWin, *Work, amTentuki);
}

void TEditWorkEdit::AlignmentCenter() {
    TWork* Work = nullptr;
    if (CanEdit(true, false, false, Work)) AlignTargets(*this, FWin, *Work, amCentering);
}

void TEditWorkEdit::AlignmentRight() {
    TWork* Work = nullptr;
    if (CanEdit(true, false, false, Work)) AlignTargets(*this, FWin, *Work, amJituki);
}

void TEditWorkEdit::JiyoseHankakuLengthDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    int32_t V = Info.Enable ? Info.JiyoseHankakuLength : 1;
    const String Mes = Work->WorkStyle.Vertical ? u"地寄せ半角数を入力してください。" : u"右寄せ半角数を入力してください。";
    if (!EditAsk::Integer(FWin, String(), Mes, u"桁", V) || V < 0) return;
    RVlMarkupParagraphInfo New;
    New.Enable = true;
    New.Alignment = amJituki;
    New.JiyoseHankakuLength = V == 0 ? -1 : V;
    SetVlMarkupParagraphOfCaret(New);
}

void TEditWorkEdit::InLineJiyoseCharLengthDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    const RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    int32_t V = Info.InLineJiyoseCharLength > 0 ? Info.InLineJiyoseCharLength : 1;
    const String Mes = Work->WorkStyle.Vertical ? u"行の途中地寄せする文字数を入力してください。"
                                                : u"行の途中右寄せする文字数を入力してください。";
    if (!EditAsk::Integer(FWin, String(), Mes, u"字", V) || V < 0) return;
    RVlMarkupParagraphInfo New;
    New.Enable = true;
    New.Alignment = amJituki;
    New.InLineJiyoseCharLength = V == 0 ? -1 : V;
    SetVlMarkupParagraphOfCaret(New);
}

void TEditWorkEdit::AlignmentClear() {
    if (!IsVlMarkupParagraphEnableOfCaret()) return;
    RVlMarkupParagraphInfo Info;
    Info.Enable = true;
    Info.Alignment = amReset;
    SetVlMarkupParagraphOfCaret(Info);
}

// --- Box frame ----------------------------------------------------------------------------------

void TEditWorkEdit::ParagraphKeikakomi() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    int32_t Indent = 4, Jizume = 60;
    if (EditAsk::Keikakomi(FWin, Indent, Jizume)) ParagraphKeikakomiValue(Indent, Jizume);
}

void TEditWorkEdit::ParagraphKeikakomiValue(int32_t IndentHankakuLength, int32_t JizumeHankakuLength) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    int32_t First = 0, LastSel = 0;
    GetTargetStringNos(W, First, LastSel);
    const bool AfterExists = LastSel + 1 <= std::min(W.StartEnd->EditEndStringNo(), W.Analyze->StringCount() - 1);
    {
        TStopDraw Draw(FWin);
        W.Select->ClearSelect(false);
        // The empty line that closes the box: the string after the last one framed is pushed
        // down, or, at the end of the text, a line break is added to the last string (the box
        // never addresses a string that does not exist).
        if (!AfterExists) {
            const RStringPoint End{Len(W.Analyze->StringNoText(LastSel)) + 1, LastSel};
            ExecuteEdit(End, End, End, u"\r\n", eckMultiEdit);
        }
        const RStringPoint F{1, First};
        ExecuteEdit(F, F, F, u"\r\n", eckMultiEdit);
        const int32_t Last = LastSel + 2;
        if (AfterExists) {
            const RStringPoint L{1, Last};
            ExecuteEdit(L, L, L, u"\r\n", eckMultiEdit);
        }
        for (int32_t No = First; No <= Last; ++No) {
            RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfString(No);
            Info.Enable = true;
            Info.KeikakomiKind = No == First ? kkStart : No == Last ? kkEnd : kkMiddle;
            Info.Indent.Enable = true;
            Info.Indent.IndentHankakuLength = IndentHankakuLength;
            Info.JizumeHankakuLength = JizumeHankakuLength;
            WriteVlMarkupParagraph(No, Info, true);
        }
    }
    if (TEditUndo* U = Undo()) U->MultiEditDone();
}

// --- Removal ------------------------------------------------------------------------------------

void TEditWorkEdit::DecoDeleteExecute(const String& Codes, bool WithOption) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    const RCaret OldCaret = W.Caret->Caret();
    // The edit step puts the caret behind the changed text, which may scroll a long run's far
    // end into view; the writer's view is put back before the caret returns.
    const RScrollVolume OldScroll = W.Scroll->ScrollVolume();
    TStopDraw Draw(FWin);
    if (W.Select->Selected()) {
        RStringPoint S, E;
        W.Select->GetSelectStartEndStringPoint(S, E);
        W.Select->ClearSelect(false);
        std::vector<String> Texts;
        for (int32_t No = S.StringNo; No <= E.StringNo; ++No) {
            String& T = Texts.emplace_back(W.Analyze->StringNoText(No));
            if (S.StringNo == E.StringNo) {
                // Only the runs the selection overlaps.
                std::vector<RVlMarkupInfo> Hit;
                for (const RVlMarkupInfo& R : EditText::RunsOf(T))
                    if (R.Enable && R.MarkupHeaderStartElement < E.ElementIndex && R.MarkupFooterEndElement >= S.ElementIndex)
                        Hit.push_back(R);
                DeleteRunsTags(T, Hit);
            } else if (No == S.StringNo) {
                DeleteVlMarkupRunsFrom(S.ElementIndex, T);
            } else if (No == E.StringNo) {
                DeleteVlMarkupRunsBefore(E.ElementIndex, T);
            } else {
                DeleteVlMarkupTags(T);
            }
        }
        ReplaceStrings(S.StringNo, Texts, eckNormal);
    } else {
        const int32_t No = W.Caret->StringPoint().StringNo;
        const int32_t At = W.Caret->StringPoint().ElementIndex;
        String T = W.Analyze->StringNoText(No);
        std::vector<RVlMarkupInfo> Holding;
        for (const RVlMarkupInfo& R : EditText::RunsOf(T))
            if (R.Enable && RunHoldsElement(R, At)) Holding.push_back(R);
        if (Codes.empty()) {
            DeleteRunsTags(T, Holding);
        } else {
            const String Norm = NormalizeVlMarkupCodeText(Codes);
            RVlMarkupInfo Wanted;
            CodeTextToVlMarkupInfo(Wanted, Norm);
            const auto Exact = std::find_if(Holding.rbegin(), Holding.rend(),
                                            [&](const RVlMarkupInfo& R) { return VlMarkupInfoToCodeText(R) == Norm; });
            const auto Inc = std::find_if(Holding.rbegin(), Holding.rend(),
                                          [&](const RVlMarkupInfo& R) { return R.Include(Wanted, WithOption); });
            if (Exact != Holding.rend()) {
                DeleteRunTags(T, *Exact);
            } else if (Inc != Holding.rend()) {
                RVlMarkupInfo R = *Inc;
                R.Purge(Wanted);
                if (!WithOption) {
                    // Without values the kind itself goes: the return mark, okurigana or note.
                    if (Wanted.SmallCharKind == sckKaeri) R.KaeriStr.clear();
                    if (Wanted.SmallCharKind == sckOkuri) R.OkuriStr.clear();
                    if (Wanted.SmallCharKind == sckKaeri || Wanted.SmallCharKind == sckOkuri) R.SmallCharKind = sckNone;
                    if (Wanted.NoteTarget) {
                        R.NoteTarget = false;
                        R.NoteComment.clear();
                    }
                }
                const String Rest = VlMarkupInfoToCodeText(R);
                if (Rest.empty()) DeleteRunTags(T, *Inc);
                else ReplaceRunCodes(T, *Inc, Rest);
            }
        }
        ReplaceString(No, T, eckNormal);
    }
    W.Scroll->SetScrollVolume(OldScroll);
    W.Caret->ReJumpStringPoint(W.Caret->CaretToStringPoint(OldCaret));
    if (TEditUndo* U = Undo()) U->MultiEditDone();
}

void TEditWorkEdit::DecoDeleteParagraph() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    const int32_t No = CaretStringNo();
    String T = W.Analyze->StringNoText(No);
    const RVlMarkupParagraphInfo Tag = GetVlMarkupParagraphInfo(T);
    if (!Tag.Enable) return;
    const RCaret OldCaret = W.Caret->Caret();
    const RScrollVolume OldScroll = W.Scroll->ScrollVolume();
    TStopDraw Draw(FWin);
    T.erase(0, static_cast<size_t>(Tag.EndElement));
    ReplaceString(No, T, eckNormal);
    W.Scroll->SetScrollVolume(OldScroll);
    W.Caret->ReJumpStringPoint(W.Caret->CaretToStringPoint(OldCaret));
}

void TEditWorkEdit::DecoDeleteParagraphExecute(int32_t StringNo, bool MultiEdit) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    if (StringNo < 0 || StringNo >= W.Analyze->StringCount()) return;
    String T = W.Analyze->StringNoText(StringNo);
    if (T.find(u'[') == String::npos) return;
    DeleteVlMarkupTags(T);
    const RCaret OldCaret = W.Caret->Caret();
    const RScrollVolume OldScroll = W.Scroll->ScrollVolume();
    TStopDraw Draw(FWin);
    ReplaceString(StringNo, T, MultiEdit ? eckMultiEdit : eckNormal);
    if (MultiEdit) return;
    // Caret and view stay: the caret on its character, though the tags before it went.
    W.Scroll->SetScrollVolume(OldScroll);
    W.Caret->ReJumpStringPoint(W.Caret->CaretToStringPoint(OldCaret));
}

void TEditWorkEdit::DecoDeleteAll() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    if (!EditAsk::OkCancel(FWin, u"文書内のすべての装飾を解除します。\r\nよろしいですか？")) return;
    TWork& W = *FWork;
    // One edit over the strings from the first to the last that hold a tag: one step to undo,
    // and the panes are brought up to date once, not once per string.
    const int32_t Count = W.Analyze->StringCount();
    int32_t First = -1, Last = -1;
    std::vector<String> Plain;
    for (int32_t No = 0; No < Count; ++No) {
        String T = W.Analyze->StringNoText(No);
        if (T.find(u'[') != String::npos) {
            const size_t Before = T.size();
            DeleteVlMarkupTags(T);
            if (T.size() != Before) {
                if (First < 0) First = No;
                Last = No;
            }
        }
        if (First >= 0) Plain.push_back(std::move(T));
    }
    if (First < 0) return;
    Plain.resize(static_cast<size_t>(Last - First + 1));
    const RCaret OldCaret = W.Caret->Caret();
    const RScrollVolume OldScroll = W.Scroll->ScrollVolume();
    TStopDraw Draw(FWin);
    W.Select->ClearSelect(false);
    ReplaceStrings(First, Plain, eckNormal);
    W.Scroll->SetScrollVolume(OldScroll);
    W.Caret->ReJumpStringPoint(W.Caret->CaretToStringPoint(OldCaret));
}
