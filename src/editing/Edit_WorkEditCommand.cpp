// The commands of the edit engine: text input commands, and delete, copy, cut and paste. Each
// ends in the edit step (Edit_WorkEdit.cpp).
//
// Rules of the commands:
// - Clipboard (the CLIPBOARD selection): copies put LF breaks; a paste turns LF, CRLF and a lone CR
//   into CRLF before Input. A cut deletes only when All_TextToClipboard answers that the clipboard
//   holds the text, else it changes nothing and says "クリップボードにコピーできなかったため、切り取りを中止しました。".
//   CutClipCaretRange with a selection cuts the selection. ClipboardWriter and ClipboardReader
//   stand in for the system clipboard together (tests set both), so a box copied through the writer
//   pastes as a box through the reader.
// - Own markup kept well-formed: every delete (neighbour, word/line/paragraph/all, caret range,
//   stream selection) keeps the tags of runs it cuts into; Backspace behind a closing or opening
//   tag and Delete before one dissolve the run; a delete joining two strings renumbers the later
//   string's runs after the first's. A replaced range inside one string keeps the cut runs' tags
//   around the new text. Typed overwrite replaces exactly n visible characters, ending right after
//   the n-th. A line break carried into a decorated paragraph puts the paragraph tag and the
//   reopened runs at the head of the new last paragraph; a range starting at or inside a paragraph
//   tag starts behind it.
// - Cut runs nest: a delete, replace, cut or box delete (and a copy) closes the runs it cuts
//   innermost first before the range and opens them outermost first after it. The runs at a place
//   are read from the paired runs (EditText::RunsAt), since one id may be closed and opened again
//   in a string. A replace starting right behind a run's opening tag and ending past its closing
//   tag takes the whole run. Lines typed into a string get run ids above the string's. A selection
//   from a paragraph's end to behind the next paragraph's tag and run openings takes only the
//   paragraph tag.
// - Brackets put around a selection leave the caret right behind the closing bracket, also when the
//   selection lies in one string.
// - Typed Enter at a paragraph's end continues a list: the mark (marks on), then the next item
//   number (numbers on) when the paragraph's number is 1 or below or follows the one before it;
//   Shift held, a gap in the numbers or a command's line break continue nothing.
// - InputScenarioSerifu puts a speaker of the dialogue lines (script panes only) at the paragraph's
//   top, on a line of its own before text; InputScenarioBatuBatu puts the time-lapse line before
//   the caret's paragraph or, on such a line (spaces of either width ignored), deletes it (the edit
//   range's last line keeps an empty string).
// - InputEmojiCategroy reads the categories of "Emoji.ini" (TEditApp::LoadEmojiIni at start)
//   through TWinBase::AppEmoji.
// - Stock phrases: TAppOption::GetPhrase decodes the stored form once (two backslashes a backslash,
//   a backslash and "n" a line break, any other backslash kept); InputPhrase inserts that text as
//   it stands.
// - Select-all with the focus on the fixed heading takes the heading's string from its first shown
//   element (after the header, whatever HeadingBodyHeaderHide says: the header is never shown
//   there, and a title typed over the selection must not take it) to its end.

#include <algorithm>

#include "base/All_Clipboard.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Markup.h"
#include "document/Unit_Scenario.h"
#include "document/Unit_VlMarkup.h"
#include "editing/Edit_CaretMove.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkEditText.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_AppOption.h"
#include "layout/Edit_WinBase.h"

namespace {

using EditText::Elements;
using EditText::FooterText;
using EditText::HeaderText;
using EditText::Len;
using EditText::RunsOf;
using TStopDraw = EditText::TStopDrawScope;

// The items of a comma list, empty items kept.
AString CommaItems(const String& Text) {
    AString R;
    size_t From = 0;
    for (size_t P; (P = Text.find(u',', From)) != String::npos; From = P + 1) R.push_back(Text.substr(From, P - From));
    R.push_back(Text.substr(From));
    return R;
}

// The kana lists: rows of ten items, five hiragana then the five katakana of one kana row.
constexpr const Char* DakuonKanaList =
    u"あ゙,い゙,ゔ,え゙,お゙,ア゙,イ゙,ヴ,エ゙,オ゙,ぁ゙,ぃ゙,ぅ゙,ぇ゙,ぉ゙,ァ゙,ィ゙,ゥ゙,ェ゙,ォ゙,な゙,に゙,ぬ゙,ね゙,の゙,ナ゙,ニ゙,ヌ゙,ネ゙,ノ゙,"
    u"ま゙,み゙,む゙,め゙,も゙,マ゙,ミ゙,ム゙,メ゙,モ゙,や゙,ゆ゙,よ゙,,,ゃ゙,ゅ゙,ょ゙,,,ヤ゙,ユ゙,ヨ゙,,,ャ゙,ュ゙,ョ゙,,,"
    u"ら゙,り゙,る゙,れ゙,ろ゙,ラ゙,リ゙,ル゙,レ゙,ロ゙,わﾞ,ゐﾞ,,ゑﾞ,をﾞ,ゎﾞ,,,,,ワﾞ,ヰﾞ,,ヱﾞ,ヲﾞ,ヮﾞ,,,,,んﾞ,ンﾞ,,,,,,,,";
constexpr const Char* HanDakuonKanaList =
    u"あﾟ,いﾟ,うﾟ,えﾟ,おﾟ,アﾟ,イﾟ,ウﾟ,エﾟ,オﾟ,ぁﾟ,ぃﾟ,ぅﾟ,ぇﾟ,ぉﾟ,ァﾟ,ィﾟ,ゥﾟ,ェﾟ,ォﾟ,,,,,,,,ツ゚,,ト゚,"
    u"なﾟ,にﾟ,ぬﾟ,ねﾟ,のﾟ,ナﾟ,ニﾟ,ヌﾟ,ネﾟ,ノﾟ,,,,,,,,ㇷ゚,,,まﾟ,みﾟ,むﾟ,めﾟ,もﾟ,マﾟ,ミﾟ,ムﾟ,メﾟ,モﾟ,"
    u"やﾟ,ゆﾟ,よﾟ,,,ゃ゜,ゅ゜,ょ゜,,,ヤﾟ,ユﾟ,ヨﾟ,,,ャ゜,ュ゜,ョ゜,,,らﾟ,りﾟ,るﾟ,れﾟ,ろﾟ,ラﾟ,リﾟ,ルﾟ,レﾟ,ロﾟ,"
    u"わﾟ,ゐﾟ,,ゑﾟ,をﾟ,ゎﾟ,,,,,ワﾟ,ヰﾟ,,ヱﾟ,ヲﾟ,ヮﾟ,,,,,んﾟ,ンﾟ,,,,,,,,";
constexpr const Char* SmallKanaList =
    u"ぁ,ぃ,ぅ,ぇ,ぉ,ァ,ィ,ゥ,ェ,ォ,ゕ,,,ゖ,,ヵ,,ㇰ,ヶ,,,,,,,,ㇱ,ㇲ,,,,,っ,,,,,ッ,,ㇳ,,,,,,,,ㇴ,,,,,,,,ㇵ,ㇶ,ㇷ,ㇸ,ㇹ,"
    u",,,,,,,ㇺ,,,ゃ,,ゅ,,ょ,ャ,,ュ,,ョ,,,,,,ㇻ,ㇼ,ㇽ,ㇾ,ㇿ,ゎ,ヮ,,,,,,,,";
constexpr const Char* OldKanaList = u"ゐ,ヰ,ゑ,ヱ,ゟ,𪜈,𪜈゙,ヿ,𬼀,𬻿,々,〱,〲,ヽ,ヾ,ゝ,ゞ,〻";
constexpr const Char* CopyFailedMessage = u"クリップボードにコピーできませんでした。";
constexpr const Char* CutFailedMessage = u"クリップボードにコピーできなかったため、切り取りを中止しました。";
constexpr const Char* HashiraMarks = u"＃○●◎□■△▲▽◇◆▼";

}  // namespace

// --- Clipboard texts ----------------------------------------------------------------------------

String TEditWorkEdit::ClipboardTextToInput(const String& Text) {
    String R;
    R.reserve(Text.size() + 16);
    for (size_t I = 0; I < Text.size(); ++I) {
        const Char C = Text[I];
        if (C == u'\r') {
            R += u"\r\n";
            if (I + 1 < Text.size() && Text[I + 1] == u'\n') ++I;
        } else if (C == u'\n') {
            R += u"\r\n";
        } else {
            R += C;
        }
    }
    return R;
}

String TEditWorkEdit::TextToClipboardText(const String& Text) { return ReplaceAllText(Text, u"\r\n", u"\n"); }

bool TEditWorkEdit::TextToClipboard(const String& Text) {
    const String T = TextToClipboardText(Text);
    return ClipboardWriter ? ClipboardWriter(T) : All_TextToClipboard(T);
}

// --- Input commands -----------------------------------------------------------------------------

bool TEditWorkEdit::CanInput() const {
    TWork* W = nullptr;
    return CanEdit(true, false, false, W);
}

void TEditWorkEdit::InputPhrase(int32_t PhraseIndex) {
    if (!CanInput()) return;
    // The phrase comes back decoded (line breaks as CRLF, a backslash as itself): a backslash
    // followed by "n" left in it is text the writer typed, such as a path.
    const String P = AppOption().GetPhrase(PhraseIndex);
    if (P.empty()) return;
    const size_t Bar = P.find(u'|');
    Input(Bar == String::npos || Bar + 1 >= P.size() ? P : P.substr(Bar + 1));
}

void TEditWorkEdit::InputKakko() {
    if (!CanInput()) return;
    const String K = AppOption().KakkoCandidate;
    if (K.size() < 2) return;
    TWork& W = *FWork;
    const size_t Pairs = K.size() / 2;
    const auto Open = [&](size_t I) { return String(1, K[2 * I]); };
    const auto Close = [&](size_t I) { return String(1, K[2 * I + 1]); };
    const RStringPoint P = W.Caret->StringPoint();
    const String S = W.Analyze->StringNoText(P.StringNo);
    if (S.empty()) {
        Input(Open(0) + Close(0));
        W.Caret->ReJumpStringPoint(RStringPoint{2, P.StringNo});
        return;
    }
    TEditUndo* U = Undo();
    if (W.Select->Selected()) {
        TStopDraw Draw(FWin);
        RStringPoint A, B;
        W.Select->GetSelectStartEndStringPoint(A, B);
        // A selection from a line's start begins (or, over several lines, ends) in front of a
        // paragraph tag: the bracket goes behind it, where the paragraph's text starts.
        if (W.WorkStyle.VlMarkupEnable) {
            A.ElementIndex = std::max(A.ElementIndex, EditText::ParagraphBodyStart(W.Analyze->StringNoText(A.StringNo)));
            B.ElementIndex = std::max(B.ElementIndex, EditText::ParagraphBodyStart(W.Analyze->StringNoText(B.StringNo)));
        }
        W.Select->ClearSelect(false);
        ExecuteEdit(B, B, B, Close(0), eckMultiEdit);
        ExecuteEdit(A, A, A, Open(0), eckMultiEdit);
        if (U) U->MultiEditDone();
        // Right behind the closing bracket; in one string the opening bracket moved it on by one.
        W.Caret->ReJumpStringPoint(RStringPoint{B.ElementIndex + (A.StringNo == B.StringNo ? 2 : 1), B.StringNo});
        return;
    }
    const ABoolean H = W.Analyze->GetHiddenElements(P.StringNo, pnBody);
    for (size_t I = 0; I < Pairs; ++I) {
        const RRange R = FindEnclosingPair(S, Open(I), Close(I), P.ElementIndex, H);
        if (R.StartPosition <= 0) continue;
        const size_t N = (I + 1) % Pairs;
        TStopDraw Draw(FWin);
        ExecuteEdit(RStringPoint{R.EndPosition, P.StringNo}, RStringPoint{R.EndPosition + 1, P.StringNo},
                    RStringPoint{R.EndPosition, P.StringNo}, Close(N), eckMultiEdit);
        ExecuteEdit(RStringPoint{R.StartPosition, P.StringNo}, RStringPoint{R.StartPosition + 1, P.StringNo},
                    RStringPoint{R.StartPosition, P.StringNo}, Open(N), eckMultiEdit);
        if (U) U->MultiEditDone();
        W.Caret->ReJumpStringPoint(P);
        return;
    }
    Input(Open(0) + Close(0));
    W.Caret->ReJumpStringPoint(RStringPoint{P.ElementIndex + 1, P.StringNo});
}

void TEditWorkEdit::DeleteKakko() {
    if (!CanInput()) return;
    TWork& W = *FWork;
    const RStringPoint P = W.Caret->StringPoint();
    const String S = W.Analyze->StringNoText(P.StringNo);
    const String K = AppOption().KakkoCandidate;
    if (S.empty() || K.size() < 2) return;
    TStopDraw Draw(FWin);
    W.Select->ClearSelect(false);
    const ABoolean H = W.Analyze->GetHiddenElements(P.StringNo, pnBody);
    for (size_t I = 0; I + 1 < K.size(); I += 2) {
        const RRange R = FindEnclosingPair(S, String(1, K[I]), String(1, K[I + 1]), P.ElementIndex, H);
        if (R.StartPosition <= 0) continue;
        ExecuteEdit(RStringPoint{R.EndPosition, P.StringNo}, RStringPoint{R.EndPosition + 1, P.StringNo},
                    RStringPoint{R.EndPosition, P.StringNo}, String(), eckMultiEdit);
        ExecuteEdit(RStringPoint{R.StartPosition, P.StringNo}, RStringPoint{R.StartPosition + 1, P.StringNo},
                    RStringPoint{R.StartPosition, P.StringNo}, String(), eckMultiEdit);
        W.Caret->ReJumpStringPoint(RStringPoint{std::max(1, P.ElementIndex - 1), P.StringNo});
        break;
    }
    if (TEditUndo* U = Undo()) U->MultiEditDone();
}

bool TEditWorkEdit::CanInputEmoji() const {
    if (!FWork || !FWork->TextFile) return true;
    const TEncodeKind K = FWork->TextFile->EncodeKind;
    if (K != etSJIS && K != etEUCJP && K != etJIS) return true;
    const_cast<TEditWorkEdit*>(this)->OnMessage(
        u"文書の文字コードはユニコードではありません。\r\n絵文字を入力する場合は文字コードをUTF-8などのユニコードに変更してください。");
    return false;
}

void TEditWorkEdit::InputEmojiRegular(int32_t Index) {
    if (!CanInput()) return;
    const TStringList& L = AppOption().EmojiRegularTexts;
    if (Index < 0 || Index >= L.Count() || !CanInputEmoji()) return;
    const String E = L[Index];
    Input(E);
    AppOption().EmojiHistoryAdd(E);
}

void TEditWorkEdit::InputEmojiHistory(int32_t Index) {
    if (!CanInput()) return;
    const TStringList& L = AppOption().EmojiHistoryTexts;
    if (Index < 0 || Index >= L.Count() || !CanInputEmoji()) return;
    const String E = L[Index];
    Input(E);
    AppOption().EmojiHistoryAdd(E);
}

void TEditWorkEdit::InputEmojiCategroy(int32_t Category, int32_t Index) {
    if (!CanInput()) return;
    const String E = FWin ? FWin->AppEmoji(Category, Index) : String();
    if (E.empty() || !CanInputEmoji()) return;
    Input(E);
    AppOption().EmojiHistoryAdd(E);
}

void TEditWorkEdit::InputKanaList(const Char* ListText, int32_t Index, const String& RoutineName) {
    if (!CanInput()) return;
    try {
        const AString Items = CommaItems(ListText);
        if (Index < 0 || Index >= static_cast<int32_t>(Items.size())) return;
        const String& Item = Items[static_cast<size_t>(Index)];
        if (Item.empty() || Item == u"\u3000") return;
        Input(Item);
    } catch (const std::exception& E) {
        RaiseErrorMessage(u"文字リストエラー", RoutineName, String(E.what(), E.what() + std::char_traits<char>::length(E.what())));
    }
}

void TEditWorkEdit::InputDakuonKana(int32_t I) { InputKanaList(DakuonKanaList, I, u"TEditWorkEdit.InputDakuonKana"); }
void TEditWorkEdit::InputHanDakuonKana(int32_t I) {
    InputKanaList(HanDakuonKanaList, I, u"TEditWorkEdit.InputHanDakuonKana");
}
void TEditWorkEdit::InputSmallKana(int32_t I) { InputKanaList(SmallKanaList, I, u"TEditWorkEdit.InputSmallKana"); }
void TEditWorkEdit::InputOldKana(int32_t I) { InputKanaList(OldKanaList, I, u"TEditWorkEdit.InputOldKana"); }

void TEditWorkEdit::InputItemizeListmark(int32_t Index) {
    if (!CanInput()) return;
    const String& Marks = AppOption().ItemizeListmarkText;
    if (Index < 0 || Index >= Len(Marks)) return;
    TStopDraw Draw(FWin);
    FWork->Caret->CaretParagraphTop();
    Input(String(1, Marks[static_cast<size_t>(Index)]));
    FWork->Caret->CaretParagraphBottom();
}

namespace {

void NowOf(const std::function<void(RDate&, RTime&)>& Clock, RDate& D, RTime& T) {
    if (Clock) {
        Clock(D, T);
        return;
    }
    D = GetTodayDate();
    T = GetNowTime();
}

}  // namespace

void TEditWorkEdit::InputToDayTimeFormat() {
    if (!CanInput()) return;
    RDate D;
    RTime T;
    NowOf(Clock, D, T);
    Input(FormatDateTimeText(AppOption().DateTimeFormatText, D, T));
}

void TEditWorkEdit::InputToDayWithoutWeek(int32_t K) {
    if (!CanInput()) return;
    RDate D;
    RTime T;
    NowOf(Clock, D, T);
    Input(DateToText(D, K));
}

void TEditWorkEdit::InputToDayWithWeek(int32_t K) {
    if (!CanInput()) return;
    RDate D;
    RTime T;
    NowOf(Clock, D, T);
    Input(DateToTextWithWeek(D, K));
}

void TEditWorkEdit::InputNowTime(int32_t K) {
    if (!CanInput()) return;
    RDate D;
    RTime T;
    NowOf(Clock, D, T);
    Input(TimeToText(T, K));
}

void TEditWorkEdit::InputHashira(int32_t K) {
    if (!CanInput() || K < 1 || K > 12) return;
    TWork& W = *FWork;
    const String M(1, HashiraMarks[K - 1]);
    const RStringPoint P = W.Caret->StringPoint();
    if (W.Analyze->StringInfoList()->IsHeading(P.StringNo)) {
        const String S = W.Analyze->StringNoText(P.StringNo);
        const int32_t Top = BodyTopElement(S, W.Now.MarkupStatus);
        if (Top >= 1 && Top <= Len(S) && S.substr(static_cast<size_t>(Top - 1), 1) == M)
            ExecuteEdit(RStringPoint{Top, P.StringNo}, RStringPoint{Top + 1, P.StringNo}, RStringPoint{Top, P.StringNo},
                        String(), eckNormal);
        return;
    }
    TStopDraw Draw(FWin);
    W.Caret->CaretParagraphTop();
    Input(M);
}

void TEditWorkEdit::InputScenarioEnd(int32_t N) {
    if (!CanInput()) return;
    const TStringList& L = AppOption().ScenarioEndTexts;
    if (N < 0 || N >= L.Count()) return;
    TStopDraw Draw(FWin);
    FWork->Caret->CaretParagraphTop();
    Input(L[N]);
}

// --- Delete -------------------------------------------------------------------------------------

bool TEditWorkEdit::CanBackspaceInCell() const {
    if (!FWork->WorkStyle.CellEnable) return true;
    const RCaret& C = FWork->Caret->Caret();
    const int32_t N = FWork->Analyze->ViewLineCharLength(C.LineNo);
    const bool FirstLine = FWork->Analyze->LineInfoList()->GetLineInfo(C.LineNo) &&
                           FWork->Analyze->LineInfoList()->GetLineInfo(C.LineNo)->LineNoInString == 0;
    return !(FirstLine && (N == 0 || C.CharIndex <= 1));
}

bool TEditWorkEdit::CanDeleteInCell() const {
    if (!FWork->WorkStyle.CellEnable) return true;
    const RCaret& C = FWork->Caret->Caret();
    const RLineInfo* L = FWork->Analyze->LineInfoList()->GetLineInfo(C.LineNo);
    const int32_t N = FWork->Analyze->ViewLineCharLength(C.LineNo);
    return !(L && L->Return && (N == 0 || C.CharIndex > N));
}

bool TEditWorkEdit::DeleteHeadingHeaderByBs() {
    TWork& W = *FWork;
    if (!W.WorkStyle.HeadingBodyHeaderHide || W.Caret->Caret().CharIndex > 1 || !W.Analyze->HeadingInfoList()) return false;
    const RStringPoint P = W.Caret->StringPoint();
    const int32_t L = W.Analyze->HeadingInfoList()->StringNoToHeadingHeaderLength(P.StringNo);
    if (L <= 0 || P.ElementIndex != L + 1) return false;
    ExecuteEdit(RStringPoint{1, P.StringNo}, RStringPoint{L + 1, P.StringNo}, RStringPoint{1, P.StringNo}, String(),
                eckNormal);
    return true;
}

void TEditWorkEdit::AdjustDeleteRangeForMarkup(bool IsBs, const RCaret& SC, const RCaret& EC, RStringPoint& S,
                                               RStringPoint& E, String& KeptTags, bool& MarkupTouched,
                                               RVlMarkupInfo& RunToDissolve) const {
    KeptTags.clear();
    MarkupTouched = false;
    RunToDissolve.Init();
    if (!FWork || !FWork->WorkStyle.VlMarkupEnable) return;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const String SS = A.StringNoText(S.StringNo);
    const String ES = E.StringNo == S.StringNo ? SS : A.StringNoText(E.StringNo);
    const RVlMarkupParagraphInfo SPara = GetVlMarkupParagraphInfo(SS);
    const bool STag = SPara.Enable && SS.rfind(u"[=", 0) == 0;
    const RVlMarkupParagraphInfo EPara = GetVlMarkupParagraphInfo(ES);
    const bool ETag = EPara.Enable && ES.rfind(u"[=", 0) == 0;
    const bool EStartsTag = ES.rfind(u"[=", 0) == 0;
    // Paragraph tags: the first rule that applies ends the routine.
    if (IsBs && SC.CharIndex == 0 && !SC.AfterIsMarkup && EC.CharIndex == 0 && EC.AfterIsMarkup && STag) {
        E = RStringPoint{SPara.EndElement + 1, S.StringNo};
        return;
    }
    if (!IsBs && SC.CharIndex == 0 && !SC.AfterIsMarkup && STag) {
        E = RStringPoint{SPara.EndElement + 1, S.StringNo};
        return;
    }
    if (IsBs && E.StringNo == S.StringNo + 1 && S.ElementIndex == Len(SS) + 1 && EC.CharIndex == 1 && EStartsTag) {
        S = RStringPoint{1, E.StringNo};
        // Only the tag goes: the opening tags of runs behind it stay.
        if (ETag) E.ElementIndex = std::min(E.ElementIndex, EPara.EndElement + 1);
        return;
    }
    if (!IsBs && S.ElementIndex == Len(SS) + 1 && !SS.empty() && E.StringNo != S.StringNo && ETag) {
        E = RStringPoint{EPara.EndElement + 1, E.StringNo};
        return;
    }
    if (!IsBs && S.ElementIndex == Len(SS) + 1 && S.StringNo < FWork->StartEnd->FEditEndStringNo &&
        E.StringNo == S.StringNo + 1 && EC.CharIndex == 1 && EStartsTag) {
        E = RStringPoint{1, E.StringNo};
        return;
    }
    // Runs, level by level outwards.
    String Footers, Headers;
    const std::vector<RVlMarkupInfo> AtS = EditText::RunsAt(SS, S.ElementIndex), AtE = EditText::RunsAt(ES, E.ElementIndex);
    for (size_t K = 0; K < std::max(AtS.size(), AtE.size()); ++K) {
        const RVlMarkupInfo RA = K < AtS.size() ? AtS[K] : RVlMarkupInfo();
        const RVlMarkupInfo RB = K < AtE.size() ? AtE[K] : RVlMarkupInfo();
        // A delete of exactly one tag of a run dissolves the run: both its tags go, its text stays.
        if (S.StringNo == E.StringNo) {
            for (const RVlMarkupInfo* R : {&RA, &RB}) {
                if (!R->Enable) continue;
                const bool Header = S.ElementIndex == R->MarkupHeaderStartElement && E.ElementIndex == R->MarkupHeaderEndElement + 1;
                const bool Footer = S.ElementIndex == R->MarkupFooterStartElement && E.ElementIndex == R->MarkupFooterEndElement + 1;
                if (Header || Footer) {
                    RunToDissolve = *R;
                    MarkupTouched = true;
                    return;
                }
            }
        }
        const bool Same = S.StringNo == E.StringNo;
        // A run whose opening tag stays before the range keeps its closing tag when the range
        // holds it; a run whose closing tag stays after the range keeps its opening tag.
        // Inner runs close first and open last.
        if (RA.Enable && RA.MarkupHeaderStartElement < S.ElementIndex && RA.MarkupFooterStartElement >= S.ElementIndex &&
            (!Same || RA.MarkupFooterEndElement < E.ElementIndex))
            Footers += FooterText(SS, RA);
        if (RB.Enable && RB.MarkupHeaderEndElement < E.ElementIndex && (!Same || RB.MarkupHeaderStartElement >= S.ElementIndex))
            Headers = HeaderText(ES, RB) + Headers;
        KeptTags = Footers + Headers;
        if (K == 0 && Same && RA.Enable && S.ElementIndex == RA.MarkupHeaderEndElement + 1 &&
            (E.ElementIndex == RA.MarkupFooterStartElement || E.ElementIndex == RA.MarkupFooterEndElement + 1)) {
            S.ElementIndex = RA.MarkupHeaderStartElement;
            E.ElementIndex = RA.MarkupFooterEndElement + 1;
            KeptTags.clear();
            MarkupTouched = true;
            return;
        }
        MarkupTouched = true;
    }
}

String TEditWorkEdit::GetDeleteRangeKeptTags(RStringPoint& S, RStringPoint& E) const {
    String Kept;
    bool Touched = false;
    RVlMarkupInfo Run;
    const RCaret SC = FWork->Caret->StringPointToCaret(S), EC = FWork->Caret->StringPointToCaret(E);
    AdjustDeleteRangeForMarkup(true, SC, EC, S, E, Kept, Touched, Run);
    return Kept;
}

bool TEditWorkEdit::RenumberJoinedRuns(const RStringPoint& S, RStringPoint& E, String& Kept) const {
    if (!FWork->WorkStyle.VlMarkupEnable || S.StringNo == E.StringNo) return false;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const String Last = A.StringNoText(E.StringNo);
    const String Rest = Elements(Last, E.ElementIndex, Len(Last) + 1);
    const size_t Open = Kept.find(u"[<");
    if (Rest.find(u"[<") == String::npos && Open == String::npos) return false;
    // The joined string must not hold two runs of one id: the runs that come from the later
    // string are numbered after the first string's.
    String Tail = (Open == String::npos ? String() : Kept.substr(Open)) + Rest;
    RenumberVlMarkupRuns(std::max(MaxVlMarkupRunNumber(A.StringNoText(S.StringNo)), 0) + 1, Tail);
    Kept = (Open == String::npos ? Kept : Kept.substr(0, Open)) + Tail;
    E.ElementIndex = Len(Last) + 1;
    return true;
}

void TEditWorkEdit::DeleteRangeKeepingTags(const RStringPoint& S0, const RStringPoint& E0) {
    if (!StringPointLess(S0, E0)) return;
    RStringPoint S = S0, E = E0;
    // A range of exactly one tag of a run (behind an opening tag at the line's start) dissolves
    // the run, as the key beside the tag does: taking the one tag would leave the other alone.
    String Kept;
    bool Touched = false;
    RVlMarkupInfo Run;
    AdjustDeleteRangeForMarkup(true, FWork->Caret->StringPointToCaret(S), FWork->Caret->StringPointToCaret(E), S, E,
                               Kept, Touched, Run);
    if (Run.Enable) {
        DissolveRun(Run, S);
        return;
    }
    RenumberJoinedRuns(S, E, Kept);
    ExecuteEdit(S, E, S, Kept, eckNormal);
}

void TEditWorkEdit::DeleteNeighbour(bool IsBs) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    if (IsBs ? !CanBackspaceInCell() : !CanDeleteInCell()) return;
    const RCaret C = W.Caret->Caret();
    if (IsBs && FWin && FWin->Now.Pain == pnHeadingFix && C.CharIndex == 1) return;
    if (W.Select->Selected()) {
        DelSelection();
        return;
    }
    if (IsBs && DeleteHeadingHeaderByBs()) return;
    // The caret right beside a tag of a run: the key takes the tag, which dissolves the run.
    RVlMarkupInfo Beside;
    if (W.WorkStyle.VlMarkupEnable) {
        const RStringPoint P = W.Caret->StringPoint();
        const String T = W.Analyze->StringNoText(P.StringNo);
        for (const RVlMarkupInfo& R : RunsOf(T)) {
            const bool Hit = IsBs ? P.ElementIndex == R.MarkupFooterEndElement + 1 || P.ElementIndex == R.MarkupHeaderEndElement + 1
                                  : P.ElementIndex == R.MarkupHeaderStartElement || P.ElementIndex == R.MarkupFooterStartElement;
            if (Hit) Beside = R;
        }
    }
    if (Beside.Enable) {
        DissolveRun(Beside, W.Caret->StringPoint());
        return;
    }
    PlainCharStep = true;
    const RCaret N = IsBs ? W.Caret->GetCaretLeft(C) : W.Caret->GetCaretRight(C);
    PlainCharStep = false;
    RStringPoint S = IsBs ? W.Caret->CaretToStringPoint(N) : W.Caret->StringPoint();
    RStringPoint E = IsBs ? W.Caret->StringPoint() : W.Caret->CaretToStringPoint(N);
    if (!StringPointLess(S, E)) return;
    String Kept;
    bool Touched = false;
    RVlMarkupInfo Run;
    AdjustDeleteRangeForMarkup(IsBs, IsBs ? N : C, IsBs ? C : N, S, E, Kept, Touched, Run);
    if (Run.Enable) {
        DissolveRun(Run, IsBs ? E : S);
        return;
    }
    if (RenumberJoinedRuns(S, E, Kept)) Touched = true;
    ExecuteEdit(S, E, S, Kept, Touched ? eckNormal : IsBs ? eckBs : eckDel);
}

void TEditWorkEdit::DissolveRun(const RVlMarkupInfo& Run, const RStringPoint& Caret) {
    TStopDraw Draw(FWin);
    const int32_t No = Caret.StringNo;
    ExecuteEdit(RStringPoint{Run.MarkupFooterStartElement, No}, RStringPoint{Run.MarkupFooterEndElement + 1, No},
                RStringPoint{Run.MarkupFooterStartElement, No}, String(), eckMultiEdit);
    ExecuteEdit(RStringPoint{Run.MarkupHeaderStartElement, No}, RStringPoint{Run.MarkupHeaderEndElement + 1, No},
                RStringPoint{Run.MarkupHeaderStartElement, No}, String(), eckMultiEdit);
    if (TEditUndo* U = Undo()) U->MultiEditDone();
    // The caret stays where it was in the visible text.
    int32_t At = Caret.ElementIndex;
    if (Run.MarkupFooterEndElement < Caret.ElementIndex) At -= Run.MarkupFooterLength;
    if (Run.MarkupHeaderEndElement < Caret.ElementIndex) At -= Run.MarkupHeaderLength;
    FWork->Caret->ReJumpStringPoint(RStringPoint{At, No});
}

void TEditWorkEdit::Bs() { DeleteNeighbour(true); }
void TEditWorkEdit::Del() { DeleteNeighbour(false); }

ABoxPositions TEditWorkEdit::BoxPiecesKeepingTags(const ABoxPositions& Pieces) const {
    if (!FWork || !FWork->WorkStyle.VlMarkupEnable) return Pieces;
    ABoxPositions Out;
    for (const RBoxPositions& P : Pieces) {
        const String S = FWork->Analyze->StringNoText(P.StringNo);
        // The kept tags as element ranges [first, last] inside the piece.
        std::vector<std::pair<int32_t, int32_t>> Kept;
        if (const int32_t TagEnd = EditText::ParagraphTagEnd(S); TagEnd > 0 && P.StartElement <= TagEnd)
            Kept.push_back({P.StartElement, std::min(TagEnd, P.EndElement - 1)});
        for (const RVlMarkupInfo& R : RunsOf(S)) {
            const bool HeaderBefore = R.MarkupHeaderEndElement < P.StartElement;
            const bool HeaderInside = R.MarkupHeaderStartElement >= P.StartElement && R.MarkupHeaderEndElement < P.EndElement;
            const bool FooterInside = R.MarkupFooterStartElement >= P.StartElement && R.MarkupFooterEndElement < P.EndElement;
            const bool FooterAfter = R.MarkupFooterStartElement >= P.EndElement;
            if (HeaderBefore && FooterInside) Kept.push_back({R.MarkupFooterStartElement, R.MarkupFooterEndElement});
            if (HeaderInside && FooterAfter) Kept.push_back({R.MarkupHeaderStartElement, R.MarkupHeaderEndElement});
        }
        std::sort(Kept.begin(), Kept.end());
        int32_t From = P.StartElement;
        const auto Take = [&](int32_t To) {
            if (To > From) Out.push_back({P.StringNo, From, To, Elements(S, From, To)});
        };
        for (const auto& [First, Last] : Kept) {
            Take(First);
            From = std::max(From, Last + 1);
        }
        Take(P.EndElement);
    }
    return Out;
}

void TEditWorkEdit::DelSelection() {
    TWork& W = *FWork;
    if (!W.Select->Selected()) return;
    RStringPoint S, E;
    W.Select->GetSelectStartEndStringPoint(S, E);
    if (!W.Select->BoxSelectMode()) {
        // Like every delete, a selection's keeps the tags of the runs it cuts into (and takes a
        // run whose whole text it holds).
        String Kept;
        bool Touched = false;
        RVlMarkupInfo Run;
        AdjustDeleteRangeForMarkup(true, W.Caret->StringPointToCaret(S), W.Caret->StringPointToCaret(E), S, E, Kept,
                                   Touched, Run);
        if (Run.Enable) {
            W.Select->ClearSelect(false);
            DissolveRun(Run, S);
            return;
        }
        RenumberJoinedRuns(S, E, Kept);
        ExecuteEdit(S, E, S, Kept, eckNormal);
        return;
    }
    TStopDraw Draw(FWin);
    // One step: the edit takes the box's pieces without the tags they must keep.
    const ABoxPositions Pieces = W.Select->GetBoxSelectStringPoints();
    ExecuteEdit(S, E, S, String(), eckNormal);
    // The caret goes to the box's first piece, which nothing before it moved; the selection's
    // start is the corner the drag began at and may stand past the deleted text (inside a tag).
    W.Caret->JumpStringPoint(Pieces.empty() ? S : RStringPoint{Pieces.front().StartElement, Pieces.front().StringNo},
                             cdNone, mcNormal);
}

void TEditWorkEdit::BsWord() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanBackspaceInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    if (DeleteHeadingHeaderByBs()) return;
    const RCaret C = FWork->Caret->GetCaretWordLeft(FWork->Caret->Caret());
    DeleteRangeKeepingTags(FWork->Caret->CaretToStringPoint(C), FWork->Caret->StringPoint());
}

void TEditWorkEdit::BsLine() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanBackspaceInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    if (DeleteHeadingHeaderByBs()) return;
    const RCaret& C = FWork->Caret->Caret();
    const RLineInfo* L = FWork->Analyze->LineInfoList()->GetLineInfo(C.LineNo);
    RStringPoint S = FWork->Caret->CaretToStringPoint(MakeCaret(1, C.LineNo));
    if (L && L->LineNoInString == 0) S.ElementIndex = 1;
    DeleteRangeKeepingTags(S, FWork->Caret->StringPoint());
}

void TEditWorkEdit::BsParagraph() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanBackspaceInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    if (DeleteHeadingHeaderByBs()) return;
    const RStringPoint P = FWork->Caret->StringPoint();
    DeleteRangeKeepingTags(RStringPoint{1, P.StringNo}, P);
}

void TEditWorkEdit::BsAll() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanBackspaceInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    if (DeleteHeadingHeaderByBs()) return;
    DeleteRangeKeepingTags(RStringPoint{1, 0}, FWork->Caret->StringPoint());
}

void TEditWorkEdit::DelWord() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanDeleteInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    const RCaret C = FWork->Caret->GetCaretWordRight(FWork->Caret->Caret());
    DeleteRangeKeepingTags(FWork->Caret->StringPoint(), FWork->Caret->CaretToStringPoint(C));
}

void TEditWorkEdit::DelLine() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanDeleteInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    const RCaret& C = FWork->Caret->Caret();
    DeleteRangeKeepingTags(FWork->Caret->StringPoint(),
                           FWork->Caret->CaretToStringPoint(
                               MakeCaret(FWork->Analyze->ViewLineCharLength(C.LineNo) + 1, C.LineNo)));
}

void TEditWorkEdit::DelParagraph() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanDeleteInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    const RStringPoint P = FWork->Caret->StringPoint();
    DeleteRangeKeepingTags(P, RStringPoint{FWork->Analyze->StringTextLength(P.StringNo) + 1, P.StringNo});
}

void TEditWorkEdit::DelAll() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanDeleteInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    const int32_t Last = FWork->Analyze->StringCount() - 1;
    DeleteRangeKeepingTags(FWork->Caret->StringPoint(), RStringPoint{FWork->Analyze->StringTextLength(Last) + 1, Last});
}

void TEditWorkEdit::DeleteCaretRange(TRangeKind K) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanDeleteInCell()) return;
    if (FWork->Select->Selected()) return DelSelection();
    RStringPoint S, E;
    FWork->Select->GetCaretRange(K, S, E);
    if (S.ElementIndex <= 0) return;
    DeleteRangeKeepingTags(S, E);
}

void TEditWorkEdit::DeleteAll() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || !CanDeleteInCell()) return;
    const int32_t Last = FWork->Analyze->StringCount() - 1;
    const RStringPoint S{1, 0};
    ExecuteEdit(S, RStringPoint{FWork->Analyze->StringTextLength(Last) + 1, Last}, S, String(), eckNormal);
}

// --- Copy, cut, paste ---------------------------------------------------------------------------

String TEditWorkEdit::CompleteStreamCopyRuns(const String& Text, const RStringPoint& S, const RStringPoint& E) const {
    TEditWorkAnalyze& A = *FWork->Analyze;
    String Front, Back;
    const String First = A.StringNoText(S.StringNo);
    if (S.StringNo == E.StringNo) {
        for (const RVlMarkupInfo& R : RunsOf(First)) {
            if (R.MarkupHeaderEndElement < S.ElementIndex && R.MarkupFooterStartElement >= S.ElementIndex &&
                R.MarkupFooterEndElement < E.ElementIndex)
                Front += HeaderText(First, R);
            if (R.MarkupHeaderStartElement >= S.ElementIndex && R.MarkupHeaderEndElement < E.ElementIndex &&
                R.MarkupFooterStartElement >= E.ElementIndex)
                Back = FooterText(First, R) + Back;
        }
    } else {
        for (const RVlMarkupInfo& R : RunsOf(First))
            if (R.MarkupHeaderEndElement < S.ElementIndex && R.MarkupFooterStartElement >= S.ElementIndex)
                Front += HeaderText(First, R);
        const String Last = A.StringNoText(E.StringNo);
        AString Footers;
        for (const RVlMarkupInfo& R : RunsOf(Last))
            if (R.MarkupHeaderEndElement < E.ElementIndex && R.MarkupFooterEndElement >= E.ElementIndex)
                Footers.push_back(FooterText(Last, R));
        // Inner runs close first.
        for (auto It = Footers.rbegin(); It != Footers.rend(); ++It) Back += *It;
    }
    return Front + Text + Back;
}

String TEditWorkEdit::CompleteBoxCopyRuns(const ABoxPositions& Pieces) const {
    String Out;
    for (const RBoxPositions& P : Pieces) {
        const String S = FWork->Analyze->StringNoText(P.StringNo);
        String Front, Back;
        for (const RVlMarkupInfo& R : RunsOf(S)) {
            const bool HeaderBefore = R.MarkupHeaderEndElement < P.StartElement;
            const bool HeaderInside = R.MarkupHeaderStartElement >= P.StartElement && R.MarkupHeaderEndElement < P.EndElement;
            const bool FooterInside = R.MarkupFooterStartElement >= P.StartElement && R.MarkupFooterEndElement < P.EndElement;
            const bool FooterAfter = R.MarkupFooterStartElement >= P.EndElement;
            if ((HeaderInside || HeaderBefore) && FooterAfter) Back = FooterText(S, R) + Back;
            if (HeaderBefore && (FooterInside || FooterAfter)) Front += HeaderText(S, R);
        }
        // A run whose tags both lie inside the piece is copied as it stands.
        Out += Front + P.Text + Back + u"\r\n";
    }
    return Out;
}

bool TEditWorkEdit::CopySelection(bool WithoutMarkup) {
    TWork& W = *FWork;
    if (!W.Select->Selected()) return false;
    const bool Box = W.Select->BoxSelectMode();
    String Text = W.Select->SelectedText();
    if (W.Now.MarkupStatus.Enable) {
        if (WithoutMarkup) {
            DeleteMarkup(W.Now.MarkupStatus, Text);
        } else if (W.WorkStyle.VlMarkupEnable) {
            if (Box) {
                Text = CompleteBoxCopyRuns(W.Select->GetBoxSelectStringPoints());
            } else {
                RStringPoint S, E;
                W.Select->GetSelectStartEndStringPoint(S, E);
                Text = CompleteStreamCopyRuns(Text, S, E);
            }
        }
    }
    FIsBoxCopied = Box;
    FBoxCopiedText = Box ? TextToClipboardText(Text) : String();
    if (TextToClipboard(Text)) return true;
    FBoxCopiedText.clear();
    return false;
}

void TEditWorkEdit::CopyClip() {
    if (FWork && FWork->Select->Selected() && !CopySelection(false)) OnMessage(CopyFailedMessage);
}

void TEditWorkEdit::CopyClipWithoutVlMarkup() {
    if (FWork && FWork->Select->Selected() && !CopySelection(true)) OnMessage(CopyFailedMessage);
}

void TEditWorkEdit::CopyClipCaretRange(TRangeKind K) {
    TWork* Work = nullptr;
    if (!CanEdit(false, false, true, Work)) return;
    const String T = FWork->Select->CaretRangeText(K);
    if (!T.empty() && !TextToClipboard(T)) OnMessage(CopyFailedMessage);
}

bool TEditWorkEdit::CopyAllText(bool WithoutMarkup, bool ShowMessage) {
    if (!FWork || !FWork->TextFile) return false;
    String T = FWork->TextFile->TextList()->Text();
    // The list's text ends with a line break after its last string; the document does not.
    if (T.size() >= 2 && T.compare(T.size() - 2, 2, u"\r\n") == 0) T.resize(T.size() - 2);
    if (WithoutMarkup) DeleteMarkup(FWork->Now.MarkupStatus, T);
    if (!TextToClipboard(T)) {
        OnMessage(ShowMessage ? CopyFailedMessage : CutFailedMessage);
        return false;
    }
    if (ShowMessage) OnMessage(WithoutMarkup ? u"装飾を取り除いて全文コピーしました。" : u"全文コピーしました。");
    return true;
}

void TEditWorkEdit::CutSelection(bool WithoutMarkup) {
    TWork* Work = nullptr;
    if (!CanEdit(true, true, false, Work)) return;
    // The text goes only once the clipboard holds it.
    if (CopySelection(WithoutMarkup)) DelSelection();
    else OnMessage(CutFailedMessage);
}

void TEditWorkEdit::CutClipCaretRange(TRangeKind K) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    if (FWork->Select->Selected()) {
        CutSelection(false);
        return;
    }
    const String T = FWork->Select->CaretRangeText(K);
    if (T.empty()) return;
    if (!TextToClipboard(T)) {
        OnMessage(CutFailedMessage);
        return;
    }
    DeleteCaretRange(K);
}

void TEditWorkEdit::CutClipAll() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    if (CopyAllText(false, false)) DeleteAll();
}

void TEditWorkEdit::CutClipAllWithoutVlMarkup() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    if (CopyAllText(true, false)) DeleteAll();
}

String TEditWorkEdit::ClipboardText() const { return ClipboardReader ? ClipboardReader() : All_TextFromClipboard(); }

bool TEditWorkEdit::CanPaste() const {
    return FWork && !FWork->Now.StopEdit && (ClipboardReader ? !ClipboardReader().empty() : All_HasClipboardText());
}

void TEditWorkEdit::PasteExecute(bool WithoutMarkup) {
    TWork* Work = nullptr;
    if (!CanPaste() || !CanEdit(true, false, false, Work)) return;
    TStopDraw Draw(FWin);
    const String Clip = ClipboardText();
    String Text = ClipboardTextToInput(Clip);
    if (WithoutMarkup) DeleteMarkup(FWork->Now.MarkupStatus, Text);
    // A box insertion is only the paste of this pane's own box copy while the clipboard holds it.
    const bool Box = FIsBoxCopied && !FBoxCopiedText.empty() && Clip == FBoxCopiedText;
    if (!Box) {
        Input(Text);
        return;
    }
    struct TBoxScope {
        bool& Flag;
        ~TBoxScope() { Flag = false; }
    } Scope{FBoxPasting};
    FBoxPasting = true;
    Input(Text);
}

void TEditWorkEdit::InputScenarioSerifu(int32_t N) {
    if (!CanInput()) return;
    TWork& W = *FWork;
    const TStringList* Names = W.Analyze->GetScenarioNameTexts();
    if (!Names || N < 0 || N >= Names->Count()) return;
    const bool OwnLine = !W.Analyze->StringNoText(W.Caret->StringPoint().StringNo).empty();
    TStopDraw Draw(FWin);
    W.Caret->CaretParagraphTop();
    Input((*Names)[N] + (OwnLine ? u"\r\n" : u""));
    if (!OwnLine) return;
    W.Caret->CaretLineBack();
    W.Caret->CaretLineBottom();
    W.Caret->CaretCharBack();
}

void TEditWorkEdit::InputScenarioBatuBatu() {
    if (!CanInput()) return;
    TWork& W = *FWork;
    const int32_t No = W.Caret->StringPoint().StringNo;
    const String S = W.Analyze->StringNoText(No);
    String Bare = S;
    std::erase_if(Bare, [](Char C) { return C == u' ' || C == u'\u3000'; });
    TStopDraw Draw(FWin);
    const RStringPoint Top{1, No};
    if (Bare != u"×××") {
        const int32_t Spaces = W.WorkStyle.BatuSpaceCharLength;
        ExecuteEdit(Top, Top, Top, ScenarioBatuBatuText(Spaces, Spaces) + u"\r\n", eckNormal);
        W.Caret->CaretLineBack();
        W.Caret->CaretLineBottom();
        return;
    }
    // The whole line goes; the edit range's last line keeps its (now empty) string.
    const RStringPoint End = No < W.StartEnd->EditEndStringNo() ? RStringPoint{1, No + 1} : RStringPoint{Len(S) + 1, No};
    ExecuteEdit(Top, End, Top, String(), eckNormal);
}
