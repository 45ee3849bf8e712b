// The find engine of a window: the match list, next/previous/first/last, the find input's events
// and buttons, the options, replace-all, web searches, links and bookmarks.
//
// Rules:
// - TEditFind is the window's (TWin::EditFind, made after the renderer, freed first); it writes the
//   find text also to TWinBase::FindText, which the view's attribute pass highlights.
// - ShowFindbar switches the sidebar to the find bar (shown: hidden); the search at the caret runs
//   once, by the switch when FindbarOpenExecute is on, else here when asked. Find as you type skips
//   only a composition still being converted; committed text searches at once. FindInputEdited adds
//   the history as typing, so one search typed letter by letter leaves one entry; deleting the last
//   character prunes it. That search leaves the keys with the input (ActiveEditorUnlessInputKey),
//   also when the input method edited it without a key.
// - The find bar lists one line per hit (RefreshViewTableSidebar finds the hits again first; a
//   line with two hits twice, each marking its own, the walk starting at the hit's line);
//   DropViewCashAndRefresh lays its lines out again; RefreshDrawPositionOnSidebar measures each hit
//   in its line, so a hit far along a long line is shifted into view.
// - Options mean what they say: a category the writer does not tell apart is folded, also when none
//   is (all three off folds width, kana and case). The base keeps "empty set = exact" for its own
//   callers (the unification's replaces); find, its highlight and replace call
//   FindAllTextRangesFolding, which reads the set literally. There is no pattern language.
// - RefreshFindInfo refreshes the find input's buttons with the list, so next and previous show
//   again when an undo brings hits back; RefreshFindInputButton cues a paint of the input when a
//   button changed (a jump to a hit redraws only lines) and lays it out again when next and
//   previous show or hide.
// - RFindInfo keeps each match's end (EndStringPoint, also for a folded ガ over ｶﾞ) for highlight,
//   sidebar and replace. Next/previous jump only to matches of the list (non-overlapping,
//   hidden-markup starts dropped), inside the edit range.
// - Speed: a folded search first looks for an element a match could begin with (cached per thread
//   by first character and options); a text without one is not folded. Hidden markup is fetched
//   only for strings with a match and filtered after one search.
// - ExecuteReplace is the edit engine's one replace-all (Replace with WriterOptions; without it the
//   set compares exactly, as the unification needs): matches wholly inside the selection (a box
//   counts as none; else the edit range) in one bulk edit, one undo step; caret and scroll put
//   back, selection cleared. The replace dialog (ExecuteDialogReplace) opens with an empty find
//   text and exact matching, whatever the find bar folds.
// - Web search: each inserted text is percent-encoded (UTF-8, only unreserved characters plain), so
//   it cannot end its part of the address or add a query; only an http(s) address with a host, at
//   most 32 KB, is opened (Vcl_OpenAddress, never All_ShellOpen's file branch), else the writer is
//   told why; an index past the list does nothing. ExecuteUrl opens only http(s); ExecuteMail hands
//   the address alone to the mail opener. Both openers are seams (OnOpenAddress, OnOpenMail).
// - Bookmarks: the document's list is the stored one; the toggle and the clear refresh the action
//   bar (RefreshActionbarVisibleAndEnable) and set the flags of every pane of the window that shows
//   the document (documents reach only panes registered with them). The first bookmark and the
//   last one removed re-apply the style of those panes whose line-number column counts the
//   bookmark mark's width (ReflectWorkStyle), so the column and the wrap width follow at once.

#include "editing/Edit_Find.h"

#include <algorithm>

#include "base/Unit_NumberList.h"
#include "base/Unit_Str.h"
#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_Markup.h"
#include "document/Unit_StringInfo.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkWrap.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_EditDrop.h"
#include "platform/Vcl_Process.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"

namespace {

// The icons of the find input's inner right button: clear (a find text is set) and search.
constexpr const Char* IconClear = u"\uE711";
constexpr const Char* IconSearch = u"\uE019";

// The longest address a web search opens (UTF-8 bytes): browsers and desktop openers cut or
// refuse longer ones, and the whole-text placeholder can make one of any size.
constexpr size_t InternetAddressMaxBytes = 32 * 1024;

RStringPoint SP(int32_t Element, int32_t StringNo) { return RStringPoint{Element, StringNo}; }

RStringPoint EmptyPoint() {
    RStringPoint P;
    P.Empty();
    return P;
}

// The input's text set without its edit event (the engine itself is what changes it).
void SetTextQuietly(TPartsEdit* In, const String& Text) {
    const bool Quiet = In->DontEditEvent;
    In->DontEditEvent = true;
    In->SetText(Text);
    In->DontEditEvent = Quiet;
}

// Every pane of the window that shows Doc.
template <typename F>
void EachPaneShowing(TWinBase* Win, const TEditTextFile* Doc, F&& Do) {
    for (int32_t P = wpMain; P <= Win->FHighWorkPain; ++P)
        if (TWork* Pane = Win->GetWork(static_cast<TWorkPain>(P)); Pane && Pane->TextFile == Doc) Do(Pane);
}

bool Has(const String& S, const String& Part) { return S.find(Part) != String::npos; }

// The line-number column has room for the bookmark mark only while the document has a bookmark:
// the first bookmark and the last one removed change its width, and with it the lines' wrap
// width. The panes that show the document are laid out again, as a style application would.
void RefitLineNumbersAfterBookmarks(TWinBase* Win, const TEditTextFile* Doc, bool Had, bool Has) {
    if (Had == Has) return;
    TWork* Refit = nullptr;
    EachPaneShowing(Win, Doc, [&](TWork* Pane) {
        const RWorkStyle& S = Pane->WorkStyle;
        if (S.LineNoVisible && S.LineNoKind != blnkOnlyBookamrkMark &&
            !(S.Vertical && S.LineNoHorizontalWritingOnVertical)) {
            Win->ReflectWorkStyle(Pane, true);
            Refit = Pane;
        }
    });
    // The window's rectangles (the column, the lines beside it) are laid out on the new widths.
    if (Refit) Win->RefreshView(Refit, false, false, true, false, true);
}

bool StartsWithNoCase(const String& S, const String& Prefix) {
    if (S.size() < Prefix.size()) return false;
    for (size_t I = 0; I < Prefix.size(); ++I) {
        Char C = S[I];
        if (C >= u'A' && C <= u'Z') C = static_cast<Char>(C - u'A' + u'a');
        if (C != Prefix[I]) return false;
    }
    return true;
}

// Percent-encoding of a text as UTF-8: only the unreserved characters stay as they are, so an
// inserted text can neither end the address's part it stands in nor add a query or fragment.
String PercentEncode(const String& Text) {
    static const char* Hex = "0123456789ABCDEF";
    String R;
    for (unsigned char B : StringToUtf8(Text)) {
        const bool Plain = (B >= 'A' && B <= 'Z') || (B >= 'a' && B <= 'z') || (B >= '0' && B <= '9') || B == '-' ||
                           B == '.' || B == '_' || B == '~';
        if (Plain) {
            R += static_cast<Char>(B);
        } else {
            R += u'%';
            R += static_cast<Char>(Hex[B >> 4]);
            R += static_cast<Char>(Hex[B & 15]);
        }
    }
    return R;
}

// The address is http(s) with a host, without spaces or control characters.
bool IsWebAddress(const String& A) {
    size_t HostAt = 0;
    if (StartsWithNoCase(A, u"https://")) HostAt = 8;
    else if (StartsWithNoCase(A, u"http://")) HostAt = 7;
    else return false;
    if (HostAt >= A.size() || A[HostAt] == u'/' || A[HostAt] == u'?' || A[HostAt] == u'#') return false;
    for (Char C : A)
        if (C <= u' ' || C == 0x7F) return false;
    return true;
}

}  // namespace

String InternetTemplateOf(const String& Entry) {
    const size_t Bar = Entry.find(u'|');
    return Bar == String::npos ? Entry : Entry.substr(Bar + 1);
}

RInternetAddress BuildInternetAddress(const String& Template, const String& Word, const String& Char,
                                      const String& AllText) {
    RInternetAddress R;
    String A = Template;
    if (Has(A, u"＊＊＊")) A = ReplaceAllText(A, u"＊＊＊", PercentEncode(Word));
    if (Has(A, u"※※※")) A = ReplaceAllText(A, u"※※※", PercentEncode(Char));
    if (Has(A, u"＃＃＃")) A = ReplaceAllText(A, u"＃＃＃", PercentEncode(AllText));
    if (!IsWebAddress(A)) {
        R.Reason = u"検索先のアドレスがhttpまたはhttpsで始まっていないため、開くことができません。";
        return R;
    }
    if (StringToUtf8(A).size() > InternetAddressMaxBytes) {
        R.Reason = u"検索先のアドレスが長すぎる（32KBを超える）ため、開くことができません。";
        return R;
    }
    R.Address = A;
    return R;
}

TEditFind::TEditFind(TWinBase* Win) : FWin(Win) {
    OnOpenAddress = [](const String& A) { return Vcl_OpenAddress(A); };
    OnOpenMail = [](const String& A) { return Vcl_OpenMailAddress(A); };
}

TEditFind::~TEditFind() {
    // A query under way is cancelled and its answer, should it still come, finds no engine.
    *FAlive = false;
    AiFreeThread();
}

TWork* TEditFind::Work() const { return FWin ? FWin->FocusWork() : nullptr; }

TPartsEditDrop* TEditFind::FindInput() const {
    return FWin ? dynamic_cast<TPartsEditDrop*>(FWin->FindInput) : nullptr;
}

TPartsEditDrop* TEditFind::ReplaceInput() const {
    return FWin ? dynamic_cast<TPartsEditDrop*>(FWin->ReplaceInput) : nullptr;
}

void TEditFind::SetFindText(const String& Value) {
    FFindText = Value;
    // The view's attribute pass highlights the window's find text.
    if (FWin) FWin->FindText = Value;
}

// --- Matching ------------------------------------------------------------------------------------

ARange TEditFind::StringMatches(TWork* W, int32_t StringNo, const String& Text, const SFindOption& Options) const {
    if (!W || Text.empty() || StringNo < 0 || StringNo >= W->Analyze->StringCount()) return {};
    const String& S = W->Analyze->TextList->Strings(StringNo);
    // Most strings hold no match at all: the hidden markup is looked up only for those that do.
    // A candidate that starts on hidden markup is dropped afterwards, which is what the search
    // does itself (it goes on behind a rejected candidate either way).
    ARange R = FindAllTextRangesFolding(Text, S, Options);
    if (R.empty()) return R;
    const ABoolean Hidden = W->Analyze->GetHiddenElements(StringNo, pnBody);
    const RHiddenElements H(Hidden);
    std::erase_if(R, [&](const RRange& M) { return H.At(M.StartPosition); });
    return R;
}

ARange TEditFind::StringMatches(TWork* W, int32_t StringNo) const {
    return StringMatches(W, StringNo, FFindText, AppOption().FindOptions());
}

void TEditFind::RefreshFindInfo() {
    FFindSPs.clear();
    TWork* W = Work();
    if (FFindText.empty() || !W) return;
    // The input's next and previous buttons follow the list as it is now (an edit or an undo
    // may have added the first hit or removed the last).
    struct TButtons {
        TEditFind* Find;
        ~TButtons() { Find->RefreshFindInputButton(); }
    } Buttons{this};
    const SFindOption Options = AppOption().FindOptions();
    const int32_t First = W->StartEnd->EditStartStringNo(), Last = W->StartEnd->EditEndStringNo();
    for (int32_t StringNo = std::max(First, 0); StringNo <= Last; ++StringNo) {
        const ARange Ranges = StringMatches(W, StringNo, FFindText, Options);
        if (Ranges.empty()) continue;
        const ABoolean Hidden = W->Analyze->GetHiddenElements(StringNo, pnBody);
        for (const RRange& R : Ranges) {
            RFindInfo I;
            I.StringPoint = SP(R.StartPosition, StringNo);
            I.EndStringPoint = SP(R.EndPosition + 1, StringNo);
            I.Caret = W->Caret->StringPointToCaret(I.StringPoint, &Hidden);
            FFindSPs.push_back(I);
        }
    }
}

int32_t TEditFind::FindLineNo(int32_t Index) const {
    if (Index < 0 || Index >= FindCount()) return -1;
    return FFindSPs[static_cast<size_t>(Index)].Caret.LineNo;
}

String TEditFind::FindViewLineStr(int32_t Index) const {
    TWork* W = Work();
    const int32_t LineNo = FindLineNo(Index);
    if (!W || LineNo < 0) return String();
    return W->Analyze->ViewLineText(LineNo);
}

RStringPoint TEditFind::FindStringPoint(int32_t Index) const {
    if (Index < 0 || Index >= FindCount()) return EmptyPoint();
    return FFindSPs[static_cast<size_t>(Index)].StringPoint;
}

RStringPoint TEditFind::FindEndStringPoint(int32_t Index) const {
    if (Index < 0 || Index >= FindCount()) return EmptyPoint();
    return FFindSPs[static_cast<size_t>(Index)].EndStringPoint;
}

int32_t TEditFind::StringPointToFindIndex(const RStringPoint& StringPoint) const {
    const auto It = std::lower_bound(FFindSPs.begin(), FFindSPs.end(), StringPoint,
                                     [](const RFindInfo& I, const RStringPoint& P) { return StringPointLess(I.StringPoint, P); });
    if (It == FFindSPs.end() || It->StringPoint.StringNo != StringPoint.StringNo ||
        It->StringPoint.ElementIndex != StringPoint.ElementIndex)
        return -1;
    return static_cast<int32_t>(It - FFindSPs.begin());
}

void TEditFind::FindStrDrawPositionsOnSidebar(int32_t Index, int32_t& StartPosition, int32_t& EndPosition) const {
    if (Index < 0 || Index >= FindCount()) {
        StartPosition = EndPosition = -1;
        return;
    }
    StartPosition = FFindSPs[static_cast<size_t>(Index)].FindStrDrawStartPositionOnSidebar;
    EndPosition = FFindSPs[static_cast<size_t>(Index)].FindStrDrawEndPositionOnSidebar;
}

void TEditFind::RefreshDrawPositionOnSidebar() {
    // The find bar's lines are the main pane's sidebar rows, one per match in match order.
    TWork* Main = FWin ? FWin->MainWork() : nullptr;
    if (!Main || !Main->Wrap) return;
    const int32_t Length = GetCharLength(FFindText);
    for (size_t I = 0; I < FFindSPs.size(); ++I) {
        RFindInfo& F = FFindSPs[I];
        const int32_t Line = static_cast<int32_t>(I);
        const int32_t Before = std::max(F.Caret.CharIndex, 1) - 1;
        F.FindStrDrawStartPositionOnSidebar = Main->Wrap->GetTextsWidth(pnSidebar, Line, 1, Before);
        F.FindStrDrawEndPositionOnSidebar = Main->Wrap->GetTextsWidth(pnSidebar, Line, 1, Before + Length);
    }
}

TStringList* TEditFind::GetFindTexts() {
    if (!FSidebarFindTexts) FSidebarFindTexts = std::make_unique<TStringList>();
    FSidebarFindTexts->Clear();
    TWork* W = Work();
    if (FFindText.empty() || !W) return FSidebarFindTexts.get();
    for (const RFindInfo& I : FFindSPs) {
        const String Line = W->Analyze->LineText(I.Caret.LineNo);
        if (!Line.empty()) FSidebarFindTexts->Add(Line);
    }
    return FSidebarFindTexts.get();
}

String TEditFind::GetFindbarTitleText() const { return u"検索　" + IntToStr(FindCount()) + u"件"; }

// --- Next, previous, first, last -------------------------------------------------------------------

bool TEditFind::NextMatch(RStringPoint& Result) const {
    TWork* W = Work();
    if (!W || FFindText.empty()) return false;
    const RStringPoint C = W->Caret->StringPoint();
    const int32_t Last = W->StartEnd->EditEndStringNo();
    for (int32_t StringNo = std::max(C.StringNo, W->StartEnd->EditStartStringNo()); StringNo <= Last; ++StringNo)
        for (const RRange& R : StringMatches(W, StringNo))
            if (StringNo > C.StringNo || R.StartPosition > C.ElementIndex) {
                Result = SP(R.StartPosition, StringNo);
                return true;
            }
    return false;
}

bool TEditFind::PrevMatch(RStringPoint& Result) const {
    TWork* W = Work();
    if (!W || FFindText.empty()) return false;
    const RStringPoint C = W->Caret->StringPoint();
    const int32_t First = std::max(W->StartEnd->EditStartStringNo(), 0);
    for (int32_t StringNo = std::min(C.StringNo, W->StartEnd->EditEndStringNo()); StringNo >= First; --StringNo) {
        const ARange Ranges = StringMatches(W, StringNo);
        for (auto It = Ranges.rbegin(); It != Ranges.rend(); ++It)
            if (StringNo < C.StringNo || It->StartPosition < C.ElementIndex) {
                Result = SP(It->StartPosition, StringNo);
                return true;
            }
    }
    return false;
}

bool TEditFind::ExistsNextFind() const {
    RStringPoint P;
    return NextMatch(P);
}

bool TEditFind::ExistsPrevFind() const {
    RStringPoint P;
    return PrevMatch(P);
}

void TEditFind::JumpToFindPoint(const RStringPoint& StringPoint) {
    TWork* W = Work();
    if (!W) return;
    FWin->Now.Pain = pnBody;
    W->Caret->JumpStringPoint(StringPoint, cdReJump, mcLeap);
    RefreshFindInputButton();
    ActiveEditorUnlessInputKey();
}

void TEditFind::FindNext() {
    RStringPoint P;
    if (NextMatch(P)) JumpToFindPoint(P);
    else if (AppOption().FindRotation) FindTop();
}

void TEditFind::FindPrev() {
    RStringPoint P;
    if (PrevMatch(P)) JumpToFindPoint(P);
    else if (AppOption().FindRotation) FindBottom();
}

void TEditFind::FindTop() {
    TWork* W = Work();
    if (!W || FFindText.empty()) return;
    const int32_t Last = W->StartEnd->EditEndStringNo();
    for (int32_t StringNo = std::max(W->StartEnd->EditStartStringNo(), 0); StringNo <= Last; ++StringNo) {
        const ARange R = StringMatches(W, StringNo);
        if (!R.empty()) return JumpToFindPoint(SP(R.front().StartPosition, StringNo));
    }
}

void TEditFind::FindBottom() {
    TWork* W = Work();
    if (!W || FFindText.empty()) return;
    const int32_t First = std::max(W->StartEnd->EditStartStringNo(), 0);
    for (int32_t StringNo = W->StartEnd->EditEndStringNo(); StringNo >= First; --StringNo) {
        const ARange R = StringMatches(W, StringNo);
        if (!R.empty()) return JumpToFindPoint(SP(R.back().StartPosition, StringNo));
    }
}

// --- Searching ----------------------------------------------------------------------------------------

void TEditFind::DropViewCashAndRefresh(bool AllPanes) {
    for (int32_t P = wpMain; P <= FWin->FHighWorkPain; ++P) {
        TWork* W = FWin->GetWork(static_cast<TWorkPain>(P));
        if (!W || (!AllPanes && W != Work())) continue;
        W->Analyze->LineInfoList()->ClearAllViewLineCash();
        // The find bar lists the main pane's hits: its lines are laid out again with them.
        FWin->RefreshView(W, true, true, true, true, FWin->Now.ShowFindbar && W->WorkPain == wpMain);
    }
}

void TEditFind::FindHistoryToInput() {
    if (TPartsEditDrop* In = FindInput()) In->SetDropMenuTexts(&AppOption().FindHistoryTexts);
}

void TEditFind::ActiveEditorUnlessInputKey() {
    TPartsEditDrop* In = FindInput();
    // A search the input's own edit runs keeps the keys there, whatever made the edit: a key, or
    // the input method with none (a composition emptied by Backspace, a cancelled one).
    if (FTyping || (In && In->EditKeyDoing())) return;
    FWin->ActiveEditor();
}

void TEditFind::ExecuteFind() {
    TWork* W = Work();
    TPartsEditDrop* In = FindInput();
    const String Text = In ? In->Text() : FFindText;
    if (Text.empty() || !W) return;
    FWin->BeginStopDraw();
    W->Select->ClearSelect(false);
    SetFindText(Text);
    RefreshFindInfo();
    DropViewCashAndRefresh(false);
    // A search the writer starts (Enter, the history, a button) leaves the input's caret at the
    // end of its text; one the input's own edit runs leaves it where the typing put it, or the
    // next key would land at the end.
    if (In && !FTyping) In->SetCaretCharIndex(In->CharLength() + 1);
    FindNext();
    // Typed letter by letter, one search leaves one history entry.
    AppOption().FindHistoryAdd(Text, FTyping);
    FindHistoryToInput();
    FWin->EndStopNoDraw();
}

void TEditFind::ExecuteFindByText(const String& AFindText) {
    if (!FWin) return;
    FWin->BeginStopDraw();
    SetFindText(AFindText);
    TPartsEditDrop* In = FindInput();
    if (!AFindText.empty()) {
        if (In && In->Text() != AFindText) {
            SetTextQuietly(In, AFindText);
        }
        ExecuteFind();  // the match list is refreshed there
    } else {
        if (In && !In->Text().empty()) {
            SetTextQuietly(In, String());
        }
        FFindSPs.clear();
        DropViewCashAndRefresh(true);
    }
    RefreshFindInputButton();
    if (In) In->DoPaintCue();
    ActiveEditorUnlessInputKey();
    FWin->EndStopDraw();
}

void TEditFind::ExecuteFindByHistory(int32_t HistoryIndex) {
    const TStringList& H = AppOption().FindHistoryTexts;
    if (HistoryIndex < 0 || HistoryIndex >= H.Count()) return;
    ExecuteFindByText(H[HistoryIndex]);
}

void TEditFind::FindCaretOrSelectWord() {
    TWork* W = Work();
    if (!W) return;
    String Text;
    RStringPoint Back;
    if (W->Select->Selected()) {
        RStringPoint E;
        W->Select->GetSelectStartEndStringPoint(Back, E);
        Text = W->Select->SelectedText();
    } else {
        RStringPoint E;
        W->Select->GetCaretRange(rkWord, Back, E);
        Text = W->Select->CaretRangeText(rkWord);
    }
    DeleteMarkup(W->Now.MarkupStatus, Text);
    while (Text.size() >= 2 && Text.compare(Text.size() - 2, 2, u"\r\n") == 0) Text.resize(Text.size() - 2);
    if (Text.empty() || Text.size() == 1) return;
    FWin->BeginStopDraw();
    ExecuteFindByText(Text);
    if (Back.ElementIndex > 0) W->Caret->JumpStringPoint(Back, cdNone, mcNormal);
    FWin->EndStopDraw();
}

void TEditFind::FindClear() {
    if (FFindText.empty() || !Work()) return;
    FClearing = true;
    FWin->BeginStopDraw();
    TPartsEditDrop* In = FindInput();
    if (In) {
        // The find text leaves the input's list (the history itself keeps it).
        TStringList Entries;
        Entries.AddStrings(In->DropMenuTexts());
        const int32_t I = Entries.IndexOf(FFindText);
        if (I >= 0) Entries.Delete(I);
        In->SetDropMenuTexts(&Entries);
    }
    SetFindText(String());
    FFindSPs.clear();
    if (In) {
        SetTextQuietly(In, String());
        In->UndoClear();
    }
    RefreshFindInputButton();
    DropViewCashAndRefresh(true);
    FWin->Now.Pain = pnBody;
    FWin->ActiveEditor();
    FWin->EndStopDraw();
    FClearing = false;
}

void TEditFind::ShowFindbar(bool FindExecute) {
    if (!FWin) return;
    FWin->BeginStopDraw();
    // The find bar's switch (shown bar: hidden) searches the word at the caret itself when the
    // writer's option says so; only an explicit request is left to do here.
    FWin->ChangeSidebar(sbFind, false);
    if (FindExecute && !AppOption().FindbarOpenExecute && FWin->Now.ShowFindbar) FindCaretOrSelectWord();
    FWin->EndStopDraw();
}

// --- The find input -------------------------------------------------------------------------------------

void TEditFind::FindInputEdited() {
    TPartsEditDrop* In = FindInput();
    // A committed text searches; a composition still being converted does not (a commit arrives
    // while the input method's session is still open, with no composition string left).
    if (!In || FClearing || (ImeComposing && !ImeNoCompositionString)) return;
    FTyping = true;
    ExecuteFindByText(In->Text());
    FTyping = false;
    RefreshFindInputButton();
}

void TEditFind::FindInputDelOneChar() {
    TPartsEditDrop* In = FindInput();
    if (!In || ImeComposing) return;
    // Deleting back letter by letter prunes the history the typing left.
    if (In->DropMenuItemCount() > 0) In->DeleteLastDropMenuItem();
    TStringList& H = AppOption().FindHistoryTexts;
    if (H.Count() > 0) H.Delete(0);
}

void TEditFind::FindInputFindExecute() {
    if (TPartsEditDrop* In = FindInput()) ExecuteFindByText(In->Text());
}

void TEditFind::FindInputClear() {
    FWin->BeginStopDraw();
    FindClear();
    FWin->EndStopDraw();
    if (FWin->Now.ShowFindbar && FWin->FindInput) FWin->FindInput->ChangeActive(true);
}

void TEditFind::FindInputFindNext() {
    TPartsEditDrop* In = FindInput();
    if (!In) return;
    FWin->BeginStopDraw();
    if (In->Text() != FFindText) ExecuteFind();
    else FindNext();
    FWin->EndStopDraw();
}

void TEditFind::FindInputFindPrev() {
    TPartsEditDrop* In = FindInput();
    if (!In) return;
    FWin->BeginStopDraw();
    if (In->Text() != FFindText) ExecuteFind();
    else FindPrev();
    FWin->EndStopDraw();
}

void TEditFind::RefreshFindInputButton() {
    if (!FWin || !FWin->Now.ShowFindInput) return;
    if (TPartsEditDrop* In = FindInput()) {
        RPartsEditButton& Clear = In->Button(ebkInRight);
        RPartsEditButton& Next = In->Button(ebkInRightSecond);
        RPartsEditButton& Prev = In->Button(ebkInRightThird);
        const String WasIcon = Clear.IconStr;
        const bool Was[] = {Clear.Enable, Next.Visible, Next.Enable, Prev.Enable};
        Clear.IconStr = FFindText.empty() ? IconSearch : IconClear;
        // Without a find text the button opens the input's own list: it is live only while that
        // list has a text to show.
        Clear.Enable = !FFindText.empty() || !FFindSPs.empty() || In->DropMenuItemCount() > 0;
        Next.Visible = Prev.Visible = !FFindSPs.empty();
        Next.Enable = ExistsNextFind();
        Prev.Enable = ExistsPrevFind();
        // A jump to a hit redraws only the lines it touches: the input is drawn again by itself
        // when its buttons changed.
        const bool Now[] = {Clear.Enable, Next.Visible, Next.Enable, Prev.Enable};
        // Shown or hidden buttons take or give back their room: the input is laid out again
        // (a search that moves no caret would otherwise leave them without a place).
        if (Was[1] != Now[1]) In->RefreshRect();
        if (WasIcon != Clear.IconStr || !std::equal(std::begin(Was), std::end(Was), std::begin(Now))) In->DoPaintCue();
    }
    if (TPartsEditDrop* Re = ReplaceInput()) {
        Re->Button(ebkInRight).IconStr = Re->Text().empty() ? IconSearch : IconClear;
        Re->Button(ebkInRight).Enable = !Re->Text().empty() || Re->DropMenuItemCount() > 0;
        Re->Button(ebkOutLeft).Enable = !Re->Text().empty();
    }
}

void TEditFind::ReflectFindReplaceHistoryClear() {
    if (!FWin) return;
    if (TPartsEditDrop* In = FindInput()) {
        In->ClearDropMenu();
        In->SetButtonEnable(ebkInRight, !FFindText.empty() || !FFindSPs.empty());
        In->SetButtonVisible(ebkInRightSecond, !FFindSPs.empty());
        In->SetButtonVisible(ebkInRightThird, !FFindSPs.empty());
        In->RefreshRect();
        In->DoPaintCue();
    }
    // The replace input's list is a copy of its history as well: left alone it would still offer
    // the texts just cleared.
    if (TPartsEditDrop* Re = ReplaceInput()) {
        Re->ClearDropMenu();
        Re->SetButtonEnable(ebkInRight, !Re->Text().empty());
        Re->DoPaintCue();
    }
}

// --- Options ---------------------------------------------------------------------------------------------

void TEditFind::FindOptionZenHan() {
    AppOption().ChangeFindOptions(foZenHan);
    ExecuteFind();
}
void TEditFind::FindOptionHiraKanna() {
    AppOption().ChangeFindOptions(foHiraKana);
    ExecuteFind();
}
void TEditFind::FindOptionUpLowCase() {
    AppOption().ChangeFindOptions(foUpLowCase);
    ExecuteFind();
}
void TEditFind::FindOptionWord() {
    AppOption().ChangeFindOptions(foWord);
    ExecuteFind();
}

// --- Replace ------------------------------------------------------------------------------------------------

void TEditFind::ExecuteReplace(const String& AFindText, const String& ReplaceText, const SFindOption& FindOptions,
                               bool ReplaceTextIsFindText) {
    TWork* W = Work();
    if (AFindText.empty() || !W) return;
    TWork* Dummy = nullptr;
    if (!W->Edit->CanEdit(true, false, false, Dummy)) return;
    FReplacing = true;
    FWin->Replacing = true;
    FWin->BeginStopDraw();
    const RCaret OldCaret = W->Caret->Caret();
    const RScrollVolume OldScroll = W->Scroll->ScrollVolume();

    // The range: the selection, else the whole edit range (a box selection counts as none); only
    // matches wholly inside it. One undo step.
    if (W->Select->Selected() && W->Select->BoxSelectMode()) W->Select->ClearSelect(false);
    const int32_t OldCount = W->Edit->ReplaceCount();
    W->Edit->Replace(AFindText, ReplaceText, FindOptions, true);
    const bool Replaced = W->Edit->ReplaceCount() != OldCount;
    W->Select->ClearSelect(false);

    if (ReplaceTextIsFindText) {
        if (TPartsEditDrop* In = FindInput()) {
            SetTextQuietly(In, FFindText);
        }
        if (TPartsEditDrop* Re = ReplaceInput()) {
            SetTextQuietly(Re, String());
        }
    }
    RefreshFindInfo();
    DropViewCashAndRefresh(false);
    AppOption().FindHistoryAdd(AFindText);
    AppOption().ReplaceHistoryAdd(ReplaceText);
    // The inputs' lists take the texts just added, as a search of the input's own does.
    FindHistoryToInput();
    if (TPartsEditDrop* Re = ReplaceInput()) Re->SetDropMenuTexts(&AppOption().ReplaceHistoryTexts);
    RefreshFindInputButton();
    AppOption().WriteIniAppOption();
    // Caret and view stay where the writer was.
    W->Scroll->SetScrollVolume(OldScroll);
    W->Caret->ReJumpCaret(OldCaret);
    if (Replaced) W->Edit->ReflectNewScrollVolumeToLastTask();
    FWin->EndStopDraw();
    FWin->Replacing = false;
    FReplacing = false;
}

void TEditFind::ExecuteReplaceDialog() {
    if (!Work()) return;
    RReplaceDialogOption Option;
    Option.Init();
    // Replacing changes text: the dialog starts with every category told apart (exact
    // matching), whatever the find options of the find bar are.
    Option.FindOptions = SFindOption{foZenHan, foHiraKana, foUpLowCase};
    Option.FindHistoryTexts = &AppOption().FindHistoryTexts;
    Option.ReplaceHistoryTexts = &AppOption().ReplaceHistoryTexts;
    if (!ExecuteDialogReplace(FWin->Form(), Option)) return;
    ExecuteReplace(Option.FindText, Option.ReplaceText, Option.FindOptions, true);
}

void TEditFind::ReplaceInputExecute() {
    TPartsEditDrop* In = FindInput();
    TPartsEditDrop* Re = ReplaceInput();
    if (!In || !Re || In->Text().empty()) return;
    if (AppOption().ReplaceConfirm && !ExecuteDialogOkCancel(FWin->Form(), u"置換を実行します。よろしいですか？")) return;
    ExecuteReplace(In->Text(), Re->Text(), AppOption().FindOptions(), true);
}

// --- Web search, links ------------------------------------------------------------------------------------

RInternetAddress TEditFind::GetInternetAddress(int32_t InternetKindIndex) const {
    TWork* W = Work();
    const TStringList& List = AppOption().InternetSearchTexts;
    if (!W || InternetKindIndex < 0 || InternetKindIndex >= List.Count()) return RInternetAddress{};
    const String Template = InternetTemplateOf(List[InternetKindIndex]);
    String Word, OneChar, All;
    if (Has(Template, u"＊＊＊")) {
        Word = W->Select->Selected() ? W->Select->SelectedText() : W->Select->CaretRangeText(rkWord);
        DeleteMarkup(W->Now.MarkupStatus, Word);
    }
    if (Has(Template, u"※※※")) OneChar = W->Select->CaretRangeText(rkOneChar);
    if (Has(Template, u"＃＃＃")) {
        const TStringList& Strings = *W->Analyze->TextList;
        for (int32_t I = 0; I < Strings.Count(); ++I) All += (I ? u"\r\n" : u"") + Strings[I];
        DeleteMarkup(W->Now.MarkupStatus, All);
    }
    return BuildInternetAddress(Template, Word, OneChar, All);
}

void TEditFind::ExecuteInternet(int32_t InternetKindIndex) {
    const RInternetAddress A = GetInternetAddress(InternetKindIndex);
    if (!A.Address.empty()) OnOpenAddress(A.Address);
    else if (!A.Reason.empty()) ExecuteDialogMes(FWin->Form(), A.Reason);
}

void TEditFind::ExecuteUrl() {
    TWork* W = Work();
    if (!W) return;
    const RStringPoint C = W->Caret->StringPoint();
    const String Url = GetUrlAt(W->Analyze->StringNoText(C.StringNo), C.ElementIndex);
    // Only a web address opens: a document's text never reaches a file or a program.
    if (IsWebAddress(Url)) OnOpenAddress(Url);
}

void TEditFind::ExecuteMail() {
    TWork* W = Work();
    if (!W) return;
    const RStringPoint C = W->Caret->StringPoint();
    const String Address = GetMailAddressAt(W->Analyze->StringNoText(C.StringNo), C.ElementIndex);
    if (!Address.empty()) OnOpenMail(Address);
}

// --- Bookmarks ---------------------------------------------------------------------------------------------

void TEditFind::BookmarkOnOff() {
    TWork* W = Work();
    TEditTextFile* Doc = FWin ? FWin->CurrentTextFile : nullptr;
    TEditFileOption* O = Doc ? Doc->Option() : nullptr;
    if (!W || !O) return;
    FWin->BeginStopDraw();
    const int32_t StringNo = W->Caret->StringPoint().StringNo;
    const bool Value = !W->Analyze->StringInfoList()->GetBookmark(StringNo);
    // The bookmark list's row of the paragraph: the sidebar changes by that row alone.
    const int32_t RemovedRow = O->BookmarkIndexOf(StringNo);
    const bool Had = O->BookmarkCount() > 0;
    Doc->SetBookmark(W, StringNo, Value);
    // The panes of this window that show the document take the flag at once (the document
    // reaches only the panes registered with it; the others would show it after their next
    // analysis).
    EachPaneShowing(FWin, Doc, [&](TWork* Pane) { Pane->Analyze->SetBookmark(StringNo, Value); });
    FWin->RefreshViewAfterBookmark(W, Value ? O->BookmarkIndexOf(StringNo) : RemovedRow, Value);
    RefitLineNumbersAfterBookmarks(FWin, Doc, Had, O->BookmarkCount() > 0);
    FWin->RefreshActionbarVisibleAndEnable();
    O->WriteIniFileOption();
    FWin->EndStopDraw();
}

void TEditFind::BookmarkClear() {
    TWork* W = Work();
    TEditTextFile* Doc = FWin ? FWin->CurrentTextFile : nullptr;
    if (!W || !Doc) return;
    FWin->BeginStopDraw();
    const bool Had = Doc->Option() && Doc->Option()->BookmarkCount() > 0;
    Doc->ClearBookmark();
    EachPaneShowing(FWin, Doc, [](TWork* Pane) { Pane->Analyze->ClearBookmark(); });
    FWin->RefreshView(W, true, true, true, true, false);
    RefitLineNumbersAfterBookmarks(FWin, Doc, Had, false);
    // The bookmark button goes with the last bookmark.
    FWin->RefreshActionbarVisibleAndEnable();
    if (TEditFileOption* O = Doc->Option()) O->WriteIniFileOption();
    FWin->EndStopDraw();
}

void TEditFind::BookmarkNext() {
    TWork* W = Work();
    if (!W) return;
    const int32_t StringNo = W->Analyze->StringInfoList()->NextBookmark(W->Caret->StringPoint().StringNo);
    if (StringNo >= 0) W->Caret->JumpStringPoint(SP(1, StringNo), cdReJump, mcLeap);
}

void TEditFind::BookmarkPrev() {
    TWork* W = Work();
    if (!W) return;
    const int32_t StringNo = W->Analyze->StringInfoList()->PrevBookmark(W->Caret->StringPoint().StringNo);
    if (StringNo >= 0) W->Caret->JumpStringPoint(SP(1, StringNo), cdReJump, mcLeap);
}
