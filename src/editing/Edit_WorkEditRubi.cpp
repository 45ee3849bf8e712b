// The markup insert commands of the edit engine: ruby (own runs or written into the text), kanbun
// return marks and okurigana, notes, separator lines and page breaks. Character markup goes
// through the run writer (DecoExecute), paragraph markup through the paragraph writer; each
// command is one undo step.
//
// Rules:
// - Page-break removal takes the break of the paragraph after the caret's; on the last paragraph it
//   does nothing.
// - Aozora ruby: with a selection every old ruby whose base the selection touches is removed (the
//   caret stands at the selection's end, never in the base); the range is recomputed after the
//   removal and the caret goes right behind the closing "》". EditRubi writes the run's whole code
//   list again, so other codes stay.
// - Ruby written into the text takes the pane's notation: the Aozora form wherever the Aozora
//   notation or the web-novel site reads it, else the site's own form (fujossy ":base(ruby)",
//   pixiv "[[rb:base > ruby]]"), an old ruby of that form replaced alike. With no notation that
//   reads a ruby nothing is asked. Without own tags the ruby command writes this form.
// - Kanbun marks go on the visible character before the caret (one character back whichever the
//   direction); at a paragraph's first character nothing happens. A selection is marked wherever
//   the caret stands.
// - EditNote keeps the note bar's text as the window's reference text and rewrites the comment
//   only; the shell's note command refreshes the action bar (a first note shows its button), since
//   the bar is the window's.

#include <algorithm>
#include <utility>
#include <vector>

#include "base/All_Clipboard.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_Markup.h"
#include "document/Unit_NovelMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkEditAsk.h"
#include "editing/Edit_WorkEditText.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_AppOption.h"

namespace {

using EditText::Len;
using TStopDraw = EditText::TStopDrawScope;

constexpr const Char* KaeriMarks = u"レ,一,二,三,四,五,上,中,下,甲,乙,丙,丁,天,地,人,元,亨,利,貞,乾,坤";

// The range a ruby goes on: a selection inside one string, else the word at the caret. False
// when there is none (a selection over several strings included).
bool RubiRange(TWork& W, RStringPoint& S, RStringPoint& E) {
    const bool Selected = W.Select->Selected();
    if (Selected) W.Select->GetSelectStartEndStringPoint(S, E);
    else W.Select->GetCaretRange(rkWord, S, E);
    if (S.ElementIndex <= 0 || S.StringNo != E.StringNo) return false;
    // A range from the line's start (Home, then Shift+End) begins in front of the paragraph tag:
    // the ruby's bar or run goes behind it, and the base shown is the text alone.
    if (W.WorkStyle.VlMarkupEnable)
        S.ElementIndex = std::max(S.ElementIndex, EditText::ParagraphBodyStart(W.Analyze->StringNoText(S.StringNo)));
    return S.ElementIndex < E.ElementIndex;
}

RMarkupStatus PaneMarkupStatus(const RWorkStyle& S) {
    RMarkupStatus M;
    M.Reflect(S.VlMarkupEnable, S.AozoraMarkupEnable, S.NovelMarkupEnable, S.NovelKind);
    return M;
}

// Where element P of a string stands after elements At .. At + Count - 1 were deleted.
int32_t AfterDelete(int32_t P, int32_t At, int32_t Count) {
    if (P <= At) return P;
    return P - std::min(Count, P - At);
}

}  // namespace

// --- Ruby ---------------------------------------------------------------------------------------

void TEditWorkEdit::DecoRubi(bool IsReverse) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    if (!W.WorkStyle.VlMarkupEnable) return;
    RStringPoint S, E;
    if (!RubiRange(W, S, E)) return;
    String Base = W.Select->GetRangeStr(S, E);
    DeleteMarkup(W.Now.MarkupStatus, Base);
    if (Base.empty()) return;
    String Rubi;
    if (!EditAsk::Rubi(FWin, W.WorkStyle.NormalFontName, Base, Rubi) || Rubi.empty()) return;
    TStopDraw Draw(FWin);
    W.Select->SelectStartEndStringPoint(S, E);
    DecoExecute((IsReverse ? u"rr" : u"rb") + VlMarkupValueText(Rubi));
    W.Select->ClearSelect(false);
}

// The ruby written into the text in the pane's notation: the Aozora form, or the web-novel site's
// own where the site does not read that form.
void TEditWorkEdit::DecoRubiAozora() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    const RTextRubiNotation Form = TextRubiNotation(PaneMarkupStatus(W.WorkStyle));
    if (!Form.Enable) return;
    RStringPoint S, E;
    if (!RubiRange(W, S, E)) return;
    const bool Selected = W.Select->Selected();
    const String Base = W.Select->GetRangeStr(S, E);
    String Rubi;
    if (!EditAsk::Rubi(FWin, W.WorkStyle.NormalFontName, Base, Rubi) || Rubi.empty()) return;
    const int32_t No = S.StringNo;
    const int32_t CaretElement = W.Caret->StringPoint().ElementIndex;
    TStopDraw Draw(FWin);
    W.Select->ClearSelect(false);
    // An old ruby of the range goes first (with a selection every one whose base the selection
    // touches, the caret standing at its end); the range follows the text it leaves.
    const String T = W.Analyze->StringNoText(No);
    const ABoolean H = W.Analyze->GetHiddenElements(No, pnBody);
    int32_t From = S.ElementIndex, To = E.ElementIndex;
    const auto Touched = [&](int32_t TargetStart, int32_t TargetEnd) {
        return Selected ? TargetStart < E.ElementIndex && TargetEnd >= S.ElementIndex
                        : CaretElement >= TargetStart && CaretElement <= TargetEnd;
    };
    // Deletes Count elements at At of the string and moves the range with the text.
    const auto Cut = [&](int32_t At, int32_t Count, const String& Kept) {
        ExecuteEdit(RStringPoint{At, No}, RStringPoint{At + Count, No}, RStringPoint{At, No}, Kept, eckMultiEdit);
        From = AfterDelete(From, At, Count - Len(Kept));
        To = AfterDelete(To, At, Count - Len(Kept));
    };
    if (Form.AozoraForm) {
        std::vector<RAozoraMarkupInfo> Old;
        if (Selected) {
            for (const RAozoraMarkupInfo& R : GetAozoraRubiInfos(T, H))
                if (Touched(R.TargetStartElement, R.TargetEndElement)) Old.push_back(R);
        } else {
            const RAozoraMarkupInfo R = GetAozoraRubiInfoOfPosition(T, CaretElement, H);
            if (R.Enable) Old.push_back(R);
        }
        for (auto It = Old.rbegin(); It != Old.rend(); ++It) {
            // The "《" stands just before the ruby's text (which views T), not always right behind
            // the base: a run's hidden closing tag may stand between them.
            const int32_t Close = static_cast<int32_t>(It->Text.data() - T.data());
            const int32_t CloseLength = static_cast<int32_t>(It->Text.size()) + 2;
            const bool Bar = It->TargetStartElement >= 2 && T[static_cast<size_t>(It->TargetStartElement - 2)] == u'｜';
            // A run tag inside the reading whose partner stands outside it stays where the reading was
            // (a run wholly inside goes with it), so no run is left with one tag.
            std::vector<std::pair<int32_t, String>> Tags;
            if (W.WorkStyle.VlMarkupEnable)
                for (const RVlMarkupInfo& R : EditText::RunsOf(T)) {
                    const auto Inside = [&](int32_t P) { return P >= Close && P < Close + CloseLength; };
                    const bool HeaderIn = Inside(R.MarkupHeaderStartElement), FooterIn = Inside(R.MarkupFooterStartElement);
                    if (HeaderIn && !FooterIn) Tags.emplace_back(R.MarkupHeaderStartElement, EditText::HeaderText(T, R));
                    if (FooterIn && !HeaderIn) Tags.emplace_back(R.MarkupFooterStartElement, EditText::FooterText(T, R));
                }
            std::sort(Tags.begin(), Tags.end());
            String Kept;
            for (const auto& Tag : Tags) Kept += Tag.second;
            // Read again: the deletes of a later ruby do not move an earlier one.
            Cut(Close, CloseLength, Kept);
            if (Bar) Cut(It->TargetStartElement - 1, 1, String());
        }
    } else {
        // The site's own form: its marks around the base go, from the last ruby to the first.
        std::vector<RNovelRubiMarks> Old;
        for (const RNovelRubiMarks& R : GetNovelRubiMarks(T, PaneMarkupStatus(W.WorkStyle), H))
            if (Touched(R.TargetStartElement, R.TargetEndElement)) Old.push_back(R);
        if (!Selected && Old.size() > 1) Old.resize(1);
        for (auto It = Old.rbegin(); It != Old.rend(); ++It) {
            if (!It->Tail.IsEmpty()) Cut(It->Tail.StartPosition, It->Tail.EndPosition - It->Tail.StartPosition + 1, String());
            if (!It->Head.IsEmpty()) Cut(It->Head.StartPosition, It->Head.EndPosition - It->Head.StartPosition + 1, String());
        }
    }
    const String Note = Form.Open + Rubi + Form.Close;
    ExecuteEdit(RStringPoint{To, No}, RStringPoint{To, No}, RStringPoint{To, No}, Note, eckMultiEdit);
    ExecuteEdit(RStringPoint{From, No}, RStringPoint{From, No}, RStringPoint{From, No}, Form.Head, eckMultiEdit);
    // Right behind the closing mark, whatever the ruby's length.
    W.Caret->ReJumpStringPoint(RStringPoint{To + Len(Form.Head) + Len(Note), No});
    if (TEditUndo* U = Undo()) U->MultiEditDone();
}

void TEditWorkEdit::DecoRubiVlMarkupOrAozora() {
    if (!FWork) return;
    if (FWork->WorkStyle.VlMarkupEnable) DecoRubi(false);
    else DecoRubiAozora();
}

void TEditWorkEdit::EditRubi(const RStringPoint& StringPoint) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    const int32_t No = StringPoint.StringNo;
    if (No < 0 || No >= W.Analyze->StringCount()) return;
    const String T = W.Analyze->StringNoText(No);
    RVlMarkupInfo R = GetVlMarkupInfoOfPosition(T, StringPoint.ElementIndex, 0);
    if (!R.Enable || (R.RubiStr.empty() && R.RubiStrReverse.empty())) return;
    const bool Front = !R.RubiStr.empty();
    String Rubi = Front ? R.RubiStr : R.RubiStrReverse;
    if (!EditAsk::Rubi(FWin, W.WorkStyle.NormalFontName, R.TargetStr(T), Rubi) || Rubi.empty()) return;
    // The whole code list is written again, so the other codes of the run stay as they were.
    (Front ? R.RubiStr : R.RubiStrReverse) = VlMarkupValueText(Rubi);
    const RCaret OldCaret = W.Caret->Caret();
    const RStringPoint A{R.InnerTextStartElement(), No};
    ExecuteEdit(A, RStringPoint{R.MarkupFooterEndElement, No}, A, VlMarkupInfoToCodeText(R), eckNormal);
    W.Caret->ReJumpStringPoint(W.Caret->CaretToStringPoint(OldCaret));
}

// --- Kanbun -------------------------------------------------------------------------------------

void TEditWorkEdit::InputKanbunMark(const String& Codes) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    if (!W.Select->Selected()) {
        // Nothing before the caret in its paragraph: no character to mark.
        const RStringPoint P = W.Caret->StringPoint();
        const String T = W.Analyze->StringNoText(P.StringNo);
        const ABoolean H = W.Analyze->GetHiddenElements(P.StringNo, pnBody);
        if (P.ElementIndex <= GetFirstTextElement(T, H)) return;
    }
    TStopDraw Draw(FWin);
    if (!W.Select->Selected()) {
        W.Caret->CaretCharBack();
        // From behind a run's closing tag the step back stops on the tag's near side, still
        // behind the character; one more step stands in front of it.
        if (W.Caret->Caret().AfterIsMarkup) W.Caret->CaretCharBack();
        // The character alone: a run tag behind it stays outside, so the mark joins the run the
        // character already has instead of wrapping the tag in an empty run of its own.
        const RStringPoint S = W.Caret->StringPoint();
        const int32_t Length = GetCharElementLength(W.Analyze->StringNoText(S.StringNo), S.ElementIndex);
        if (Length <= 0) return;
        W.Select->SelectStartEndStringPoint(S, RStringPoint{S.ElementIndex + Length, S.StringNo});
    }
    DecoExecute(Codes);
}

void TEditWorkEdit::InputKanbunKaeri() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TStringList Marks;
    Marks.SetCommaText(KaeriMarks);
    String Mark = u"レ";
    if (!EditAsk::Text(FWin, u"返り点", u"返り点を入力してください。", &Marks, true, Mark) || Mark.empty()) return;
    InputKanbunMark(u"kt" + VlMarkupValueText(Mark));
}

void TEditWorkEdit::InputKanbunOkurigana() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    String Okuri;
    if (!EditAsk::Text(FWin, u"送り仮名", u"送り仮名を入力してください。", &AppOption().OkuriganaHistorTexts, false,
                       Okuri) ||
        Okuri.empty())
        return;
    InputKanbunMark(u"ok" + VlMarkupValueText(Okuri));
    AppOption().OkuriganaHistoryAdd(Okuri);
}

void TEditWorkEdit::DeleteKanbun() {
    const RVlMarkupInfo R = GetVlMarkupOfCaret();
    if (!R.Enable) return;
    if (R.SmallCharKind == sckKaeri && !R.KaeriStr.empty()) DecoDeleteExecute(u"kt", false);
    else if (R.SmallCharKind == sckOkuri && !R.OkuriStr.empty()) DecoDeleteExecute(u"ok", false);
}

// --- Notes --------------------------------------------------------------------------------------

void TEditWorkEdit::InputNote() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    String Text;
    if (EditAsk::Memo(FWin, u"注釈", u"注釈の内容を入力してください。", Text)) InputNoteText(Text);
}

void TEditWorkEdit::InputNoteText(const String& Text) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    String T = Text;
    // A memo's final line break belongs to no line of the note.
    if (T.ends_with(u"\r\n")) T.resize(T.size() - 2);
    if (T.empty()) return;
    try {
        FForceNeedAllAnalyze = true;  // notes are numbered through the whole document
        DecoExecute(u"nt" + VlMarkupValueText(T));
    } catch (const std::exception& E) {
        RaiseErrorMessage(u"文字リストエラー", u"TEditWorkEdit.InputNote", Utf8ToString(E.what()));
    }
}

void TEditWorkEdit::EditNote(const String& NewNote) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    if (FWin) FWin->FNoteReferenceText = NewNote;
    const RStringPoint P = W.Caret->StringPoint();
    const String T = W.Analyze->StringNoText(P.StringNo);
    int32_t Start = 0, End = 0;
    GetNoteTextRange(T, P.ElementIndex, Start, End);
    if (Start <= 0) return;
    const RCaret OldCaret = W.Caret->Caret();
    const RStringPoint A{Start, P.StringNo};
    ExecuteEdit(A, RStringPoint{End + 1, P.StringNo}, A, VlMarkupValueText(NewNote), eckNormal);
    W.Caret->ReJumpStringPoint(W.Caret->CaretToStringPoint(OldCaret));
}

// --- Separators and page breaks -----------------------------------------------------------------

void TEditWorkEdit::InsertSeparatorParagraph(const RVlMarkupParagraphInfo& Info) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    // A separator line is an own tag only: where own markup is off it would stand in the text.
    if (!W.WorkStyle.VlMarkupEnable) return;
    const int32_t No = CaretStringNo();
    {
        TStopDraw Draw(FWin);
        W.Select->ClearSelect(false);
        if (!W.Analyze->StringNoText(No).empty()) {
            const RStringPoint A{1, No};
            ExecuteEdit(A, A, A, u"\r\n", eckMultiEdit);
        }
        WriteVlMarkupParagraph(No, Info, true);
    }
    if (TEditUndo* U = Undo()) U->MultiEditDone();
}

void TEditWorkEdit::InputSeparator(int32_t SeparatorIndex) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    const TStringList& Items = AppOption().SeparatorTexts;
    if (SeparatorIndex < 0 || SeparatorIndex >= Items.Count()) return;
    const String Item = Items[SeparatorIndex];
    const size_t Bar = Item.find(u'|');
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    Info.Enable = true;
    Info.SeparatorLineProperty = MarkupTextToLineProperty(Bar == String::npos ? Item : Item.substr(Bar + 1));
    InsertSeparatorParagraph(Info);
}

void TEditWorkEdit::InputSeparatorDialog() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RVlMarkupParagraphInfo Info = GetVlMarkupParagraphOfCaret();
    RLineProperty L;
    if (LinePropertyHasLine(Info.SeparatorLineProperty)) L = Info.SeparatorLineProperty;
    if (!EditAsk::LineProperty(FWin, u"区切線", u"区切り線の種類や色を選んでください。", String(), L)) return;
    Info.Enable = true;
    Info.SeparatorLineProperty = L;
    InsertSeparatorParagraph(Info);
}

namespace {
const Char* const AozoraKaiPage = u"［＃改ページ］";
}  // namespace

void TEditWorkEdit::KaiPageInput() {
    if (FWork && !FWork->WorkStyle.VlMarkupEnable) {
        // Without own tags, the Aozora note on a line of its own before the caret's paragraph:
        // the page turns there, as it does for a note read from an Aozora text.
        TWork* Work = nullptr;
        if (!FWork->WorkStyle.AozoraMarkupEnable || !CanEdit(true, false, false, Work)) return;
        const int32_t No = CaretStringNo();
        if (No > 0 && Work->Analyze->StringNoText(No - 1) == AozoraKaiPage) return;
        Work->Select->ClearSelect(false);
        const RStringPoint A{1, No};
        ExecuteEdit(A, A, A, String(AozoraKaiPage) + u"\r\n", eckNormal);
        return;
    }
    RVlMarkupParagraphInfo Info;
    Info.Enable = true;
    Info.KaiPage = true;
    SetVlMarkupParagraphOfCaret(Info);
}

void TEditWorkEdit::KaiPageDelete() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    // The page break removed is the one on the paragraph after the caret's; the last paragraph
    // has none after it.
    const int32_t Next = CaretStringNo() + 1;
    if (Next >= Work->Analyze->StringCount()) return;
    if (!Work->WorkStyle.VlMarkupEnable) {
        // The Aozora note's line after the caret's paragraph goes; the paragraph after it turns no
        // page any more.
        if (!Work->WorkStyle.AozoraMarkupEnable || Work->Analyze->StringNoText(Next) != AozoraKaiPage) return;
        Work->Select->ClearSelect(false);
        const RStringPoint Line{1, Next};
        ExecuteEdit(Line, RStringPoint{1, Next + 1}, Line, String(), eckNormal);
        return;
    }
    Work->Caret->JumpStringPoint(RStringPoint{1, Next}, cdNone, mcNormal);
    RVlMarkupParagraphInfo Info;
    Info.Enable = true;
    Info.ResetKaiPage = true;
    SetVlMarkupParagraphOfCaret(Info);
}
