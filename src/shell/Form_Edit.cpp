// - First show: `TFormEdit::FormShowingChanging` takes the form's client rectangle before the
//   start-up opens documents (a hidden form is resized without a resize event, so the window object
//   still held the size the form was made with).
// - `TFormEdit` (client 478 × 444, sizable, no border line, triple clicks) owns its `TWin` and
//   frees it before the form. `TFormVellumo3Main` (class name "TFormVellumo3Main", client 811 ×
//   781) adds `HandOver(Params)`: a later start's files go to `TEditApp::LoadFileParamTexts`, then
//   the form shows itself (also when it was only hidden).
// - The main form's first show makes it the manager's active window through `ChangeForm(0)`, whose
//   own show comes back into the showing hook once (guarded), so a show never recurses.
// - Keys: `FormKeyDown` hands each key that reaches the editor (the editor part active, or F1 to
//   F12) to `EditorKeyDown`; a key used as a command, or taken by an open menu, types no character
//   after it (`StopKeyPress`). A sizable form hands Tab over as its character: it is passed on as
//   the Tab key, so Ctrl+Tab is `cmChangeWork`. Esc or Apps closes the open body popup.
// - Find and replace inputs: Esc (unless the input's own list was open: then the list takes it)
//   gives the editor the keys and clears the find (`FindClear`); Tab goes from the find input to
//   the replace input and from there to the editor, Shift+Tab back to the find input. While the
//   sidebar shows the find bar (settings bar), the key of `cmFindbar` (`cmCustbar`) runs it from
//   any part, so it closes the bar; a part that closed the sidebar hands the keys to the editor. No
//   key reaches the key map while the input method composes. F1 to F12 reach the key map from the
//   find input as from any part.
// - `FCaretIndicatorMode` (of `TWinBase`: the caret locator the renderer shows) follows the menu
//   bar's key mode: set by Alt, cleared by Alt again, by Esc and by the release of a key that left
//   the mode.
// - Mouse: the parts record the hit tests in `RWinNow` (`Mouse*PointInfo`) themselves and compare
//   each with the last, so the form does not write them first; it cues a repaint when a move
//   reaches another area, ignores moves while the sidebar split is dragged and the wheel while a
//   menu is open, keeps the right button's press point, and sets `pnFindInput` for a press that
//   leaves the find input active. The back and forward buttons take the focused pane's caret back
//   (`LastCaret`). Leaving the window clears the menu bar's date/clock hover.
// - Double clicks in the sidebar: a press there opens the double-click window only in the list of
//   the file and writing-support bars, the AI answer and the note text (hit-tested at the press,
//   not read from the window's point records, which only the parts that took a press write); a
//   quick second press anywhere else in the sidebar (a fold knot, a heading, a find hit) is a press
//   of its own.
// - Frame: a press in the non-client area closes the window's menus (a caption press also renders
//   the bitmap cache again) and repaints; the release after a DPI change scales the focused pane's
//   scroll amounts by new DPI / old DPI before the style is applied again.
// - Menu bar keys (`FormMenuKeyUp`, `FormKeyDown`): Alt alone turns the bar's key mode on (the bar
//   becomes the active part, title 0 selected, the caption shows the document's full path) and, in
//   key mode or with its menu open, off again (menu closed, the editor active, the name alone). The
//   bar's own keys then drive the menus (arrows, Enter, Esc one level, letters). A key the bar's
//   open menu took goes no further (one that closed it types no character after it); Esc in key
//   mode with no menu open gives the editor the keys. F10 opens no menu: it is a key like any other
//   (the key map's page-margin switch). A press anywhere in the window first closes its open menus
//   (`MenuClosingMouseDown` set for that press, so the bar does not reopen a menu it closed).
//   Tables in tests/shell/Edit_MenubarKeys_test; the click on the real display in
//   tests/shell_window/Edit_Menubar_window_test (the real program: a title click, an entry click,
//   Alt, B, C).
// - Input: mouse, key and IME hooks run only while `EnableMouseKey`; keys also not while
//   `DialogExecuting` (a depth: a nested dialog's return does not let keys through while the outer
//   one runs) and never for VK_PROCESSKEY (229).
// - `FormResize`: the layout is analysed again unless the pane wraps automatically (`wrAuto`) and
//   the extent its lines run along is unchanged (width for horizontal, height for vertical
//   writing), or a big document's frame is being dragged. A shown sidebar wider than 80 % of the
//   client width sets its kind's width option to half the client width. The resize call passes the
//   super-big boot flag as both `ScrollReset` and `ReflectDocumentLocation`. For the same document
//   the view follows the caret only when the size changed and the caret lay inside the main pane's
//   work area (`IsCaretRectInWorkWrea`, asked before the new rectangles are computed: a caret the
//   writer had scrolled away from does not pull the view back).
// - Painting: `FormDraw` paints through the window's renderer (`TEditDraw::Draw` on the form's
//   back-buffer image, at the form's DPI) once the application runs and the window is laid out;
//   while the application boots or ends, or before the window is laid out, the form fills its
//   client area with the main pane's `NormalFontBackColor` (the form's own $FF182040 without a
//   document); while a job prints, the picture taken before the job; nothing while the window's
//   stop-draw bracket is open.
// - Activation closes the menus of the window that was current, makes this one current, takes its
//   UI colours (`ReflectWinStyleToUiColor`) and hint colours, and starts the shared caret flash for
//   it (`TimerFlashCaretStart`); deactivation holds the caret shown (`TimerFlashCaretHold`). Hiding
//   the form closes its menus.
// - Resize also stops high-speed scrolling while it lays out, scrolls the file tabs so the current
//   one is in view (`AdjustTabPosition(true)`, repaint when the first tab changed), and at the end
//   of a boot refreshes the document-info label. The first layout of a super-big document ends its
//   boot: tabs and bars refreshed, the caption "name　【読み込み完了】　" plus, with load timing, the view
//   line count, "行　" and the stopwatch's seconds ("秒"), cleared by the caption timer.
// - Close: refused without a question while this window analyses lines (its analysis still runs on
//   its documents); while the application's current window analyses, the writer is asked
//   "現在文書の行解析中です。ウィンドウを閉じてもよろしいですか？" (No refuses). The only window stores what the next start
//   reopens (`ReflectAppStartKind`); the documents are closed (`CloseAllFile`); then the window
//   manager decides.

#include "shell/Form_Edit.h"
#include "shell/Form_EditReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/All_FileProcess.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_Ime.h"
#include "editing/Edit_Position.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "editing/Parts_Sidebar.h"
#include "base/Unit_Rect.h"
#include "layout/Edit_InitFont.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_WorkScroll.h"
#include "render/Edit_Draw.h"
#include "drawing/All_Screen.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_OptionEdit.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_SingleInstance.h"
#include "platform/Vcl_StartPhase.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_File.h"
#include "shell/Edit_FirstPaint.h"
#include "shell/Edit_Key.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

namespace {

// The window's own colour and that of the "loading" fill and its text.
constexpr TAlphaColor FormBackColor = 0xFF182040u;
constexpr TAlphaColor LoadingTextColor = 0xFFF2F2E6u;
constexpr uint16_t VK_PROCESSKEY = 229;

// The fonts measured whole after the first page: when a record the panes read changed (a kana
// set taken), every window applies its style again.
void CompleteFontMeasuresInEveryWindow() {
    if (!CompleteWholeFontMeasures() || !SdiManager) return;
    for (int32_t I = 0; I < SdiManager->FormCount(); ++I)
        if (auto* Form = dynamic_cast<TFormEdit*>(SdiManager->GerSdiForm(I)); Form && Form->Win())
            Form->Win()->ReflectWinStyle(false, false, false, false, true);
}

std::string RectText(const TRect& R) {
    return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
           std::to_string(R.Bottom);
}

// The layout report: with VELLUMO_LAYOUT_REPORT set (to anything), every painted frame whose
// layout differs from the window's last report writes one line to standard error:
//   vellumo-layout client=L,T,R,B origin=X,Y editor=L,T,R,B menubar=... filetab=... toolbar=...
//   actionbar=... pane0=... body0=... vbar0=... hbar0=... menutitle0=... mainmenu=... mainmenurow0=...
//   and the parts words (Form_EditReport.h)
// origin is the client area's top left on the screen; a bar that is not shown reads "-". The
// menu bar's titles follow while it is shown; while its menu is open, that menu window and its
// first rows are given on the screen (mainmenu, mainmenurowN). The window tests compare these
// rectangles with the client rectangle and the screen.
// toolbuttons and actionbuttons list the bars' buttons ("L,T,R,B" joined by "/", "-" hidden).
// The sidebar follows: sidebar=... (or "-"), and while shown sidekind (TSidebarKind), sidebody
// (the line texts), sideline (its line height), uiline (the window's UI line height), sidetop
// (the vertical scroll offset), sidelines (line count), sidebatu (close button), sidesplit
// (splitter), sideknots (the fold buttons of headings with children, "line:L,T,R,B" joined by
// "/"), sidechecks (the outline's check boxes by line, joined by "/"), sidelineno (the
// line-number column or "-"); then caret=StringNo,Element of the main pane and dpi, the
// screen's pixels per inch.
std::string LayoutReport(TFormEdit& Form, TWin& Win) {
    const TPoint Origin = Form.ClientToScreen(TPoint{0, 0});
    std::string Line = "vellumo-layout client=" + RectText(Form.GetFormClientRect()) +
                       " origin=" + std::to_string(Origin.X) + "," + std::to_string(Origin.Y) +
                       " editor=" + RectText(Win.EditRect->EditorRect);
    // The bars around the editor area ("-" when not shown).
    const auto Bar = [](bool Shown, const TRect& R) { return Shown ? RectText(R) : std::string("-"); };
    const RWinNow& N = Win.Now;
    Line += " menubar=" + Bar(N.ShowMainMenuBar, Win.EditRect->MainMenuBarRect) +
            " filetab=" + Bar(N.ShowFileTab, Win.EditRect->FileTabRect) +
            " toolbar=" + Bar(N.ShowToolbar, Win.EditRect->ToolbarRect) +
            " actionbar=" + Bar(N.ShowActionbar, Win.EditRect->ActionbarRect);
    // The buttons of the toolbar and the action bar, in their order ("-" for a hidden one).
    const auto Buttons = [&](const char* Name, bool Shown, TPartsBase* Part) {
        auto* B = dynamic_cast<TPartsButtonbar*>(Part);
        if (!Shown || !B) return;
        Line += std::string(" ") + Name + "=";
        for (int32_t I = 0; I < B->ButtonCount(); ++I)
            Line += (I ? "/" : "") + Bar(B->ButtonItem(I).Visible, B->ButtonItem(I).ButtonRect);
    };
    Buttons("toolbuttons", N.ShowToolbar, Win.Toolbar);
    Buttons("actionbuttons", N.ShowActionbar, Win.Actionbar);
    for (int32_t P = wpMain; P <= Win.FHighWorkPain; ++P) {
        const TWork* Work = Win.GetWork(TWorkPain(P));
        if (!Work) break;
        const std::string N = std::to_string(P);
        const RWorkRects& R = Win.EditRect->WorksRects[P];
        Line += " pane" + N + "=" + RectText(R.FWorkRect) + " body" + N + "=" + RectText(R.BodyRect);
        auto Bar = [](const TScrollbar& B) {
            return B.Visible && B.Max() != B.Min() ? RectText(B.DeactiveBarRect()) : std::string("-");
        };
        if (Work->ScrollbarBody)
            Line += " vbar" + N + "=" + Bar(*Work->ScrollbarBody->VScrollbar) + " hbar" + N + "=" +
                    Bar(*Work->ScrollbarBody->HScrollbar);
    }
    if (const auto* Menubar = dynamic_cast<const TPartsMenubar*>(Win.MainMenuBar); Menubar && N.ShowMainMenuBar) {
        for (size_t i = 0; i < Menubar->MenubarItems().size(); ++i)
            Line += " menutitle" + std::to_string(i) + "=" + RectText(Menubar->MenubarItems()[i].Rect);
        TFormMenu* Menu = Win.EditMenu ? Win.EditMenu->FormMainMenubar() : nullptr;
        if (Menu && Menu->NoActiveFormShowing()) {
            const TPoint M = Menu->ClientToScreen(TPoint{0, 0});
            Line += " mainmenu=" + RectText(TRect{M.X, M.Y, M.X + Menu->Width(), M.Y + Menu->Height()});
            for (int32_t i = 0; i < std::min(Menu->MenuItemCount(), 10); ++i) {
                const TRect R = Menu->GetMenuItemRect(i);
                Line += " mainmenurow" + std::to_string(i) + "=" +
                        RectText(TRect{M.X + R.Left, M.Y + R.Top, M.X + R.Right, M.Y + R.Bottom});
            }
        }
    }
    Line += " sidebar=" + Bar(N.ShowSidebar, Win.EditRect->SideBarRect);
    if (N.ShowSidebar) {
        const RSideBarRects& S = Win.EditRect->SideBarRects;
        const int32_t LineHeight = Win.Sidebar ? Win.Sidebar->Cust().LineHeight : Win.SidebarCust.LineHeight;
        Line += " sidekind=" + std::to_string(N.SidebarKind) + " sidebody=" + RectText(S.BodyRect) +
                " sideline=" + std::to_string(LineHeight) + " uiline=" + std::to_string(Win.CustUi.LineHeight) +
                " sidetop=" + std::to_string(Win.SidebarScrollY) +
                " sidelines=" + std::to_string(N.SidebarLineCount) + " sidebatu=" + RectText(S.BatuRect) +
                " sidesplit=" + RectText(S.SplitRect) + " sideknots=";
        std::string Knots;
        for (int32_t I = 0; I < static_cast<int32_t>(S.NodeButtonSensors.size()); ++I) {
            const TRect& K = S.NodeButtonSensors[static_cast<size_t>(I)];
            if (!IsRectNotEmpty(K) || S.IncludeNodeButtonRect(TPoint{(K.Left + K.Right) / 2, (K.Top + K.Bottom) / 2}) != I)
                continue;
            Knots += (Knots.empty() ? "" : "/") + std::to_string(I) + ":" + RectText(K);
        }
        Line += Knots.empty() ? "-" : Knots;
        std::string Checks;
        for (const TRect& C : S.CheckButtons) Checks += (Checks.empty() ? "" : "/") + RectText(C);
        Line += " sidechecks=" + (Checks.empty() ? std::string("-") : Checks) +
                " sidelineno=" + Bar(IsRectNotEmpty(S.LineNoRect), S.LineNoRect);
    }
    if (const TWork* Main = Win.MainWork(); Main && Main->Caret)
        Line += " caret=" + std::to_string(Main->Caret->StringPoint().StringNo) + "," +
                std::to_string(Main->Caret->StringPoint().ElementIndex);
    Line += " dpi=" + std::to_string(ScreenPixelsPerInch);
    // Where the shown parts and the sidebar's lines lie.
    Line += PartsLayoutReport(Form, Win);
    return Line;
}

}  // namespace

TFormEdit::TFormEdit(TForm* AOwner, const String& ClassName) : TFormSdi(AOwner, ClassName) {
    LoadScreenCursor(crVerticalIBeam, u"VERTICALCURSOR");
    SetClientSize(478, 444);
    SetSizable(true);
    FWin = std::make_unique<TWin>(this, [this](const String& Mes) { CaptionbarChange(Mes); });
    BorderLineVisible = false;
    SetCaption(All_ApplicationTitle());
    SetTripleClickEnable(true);
    FWin->SetWindowRect(TRect{0, 0, ClientWidth(), ClientHeight()});
    SetActivePartsIndex(-1);
}

TFormEdit::~TFormEdit() {
    // The window object goes first: its documents and panes may still ask the form.
    std::unique_ptr<TWin> Old = std::move(FWin);
    Old.reset();
}

bool TFormEdit::InputAllowed() {
    if (!FWin || !FWin->EnableMouseKey()) return false;
    FWin->CompleteFirstPageAnalysis();
    CompleteFontMeasuresInEveryWindow();
    return true;
}

void TFormEdit::CaptionbarChange(const String& Mes) {
    String Text = AppTitle;
    if (SdiManager && SdiManager->FormCount() > 1) Text += u"　ウィンドウ " + IntToStr(SdiFormIndex() + 1);
    if (!Mes.empty()) Text += u"　" + Mes;
    SetCaption(Text);
}

// --- Showing -----------------------------------------------------------------------------------

void TFormEdit::FormShowingChanging(bool Showing, bool FirstShow) {
    if (Showing && FWin) {
        // A hidden form is resized without a resize event: the documents the start-up opens are
        // laid out to the size the form has now, not the one it was made with.
        FWin->SetWindowRect(GetFormClientRect());
        if (FirstShow && EditApp) EditApp->ExecuteStartup(StartParamTexts);
        TEditFile& Files = *FWin->EditFile;
        if (FirstShow && SdiFormIndex() == 0 && Files.FileCount() <= 1 &&
            (Files.FileCount() == 0 || Files.IsNewEmpty(0)))
            FWin->RefreshWindowLayout(AppOption().NewFileWindowLayout);
    }
    // A hidden window leaves no menu of its own open.
    if (!Showing && FWin && FWin->EditMenu) FWin->EditMenu->HideAllMenu();
    TFormSdi::FormShowingChanging(Showing, FirstShow);
    if (!Showing || !FWin) return;
    if (!FWin->FSuperBigSizeFileBootLoading) FormResize(ClientWidth(), ClientHeight());
    // The main form becomes the active window; the manager's show comes back here once.
    if (SdiFormIndex() == 0 && SdiManager && SdiManager->MainForm() == this && !FShowingMainForm) {
        FShowingMainForm = true;
        SdiManager->ChangeForm(0);
        FShowingMainForm = false;
    }
}

void TFormEdit::FormShowingChanged(bool Showing, bool FirstShow) {
    TFormSdi::FormShowingChanged(Showing, FirstShow);
    if (Showing && FWin && FWin->FSuperBigSizeFileBootLoading) FormResize(ClientWidth(), ClientHeight());
}

void TFormEdit::FormFirstEraseBackground() {
    if (FWin && FWin->FBigSizeFileBootLoading) FormFillClientRect(u"読み込み中...", LoadingTextColor, FormBackColor);
}

void TFormEdit::FormSetFocus() {
    if (!FWin) return;
    if (FWin->FBigSizeFileBootLoading) FormFillClientRect(u"読み込み中...", LoadingTextColor, FormBackColor);
    if (!(EditApp && EditApp->Booting())) FormPaint();
}

void TFormEdit::FormKillFocus() {
    // A composition ends where it stands when the window loses the focus.
    TFormSdi::FormKillFocus();
    if (FWin) EditImeCommit(FWin.get(), Handle());
    if (!All_IsTerminated()) FormPaint();
}

void TFormEdit::FormActivate() {
    // A window whose close went ahead may still be activated once on its way out: it does not
    // become the current window again.
    if (SdiManager && !SdiManager->IsOpenForm(this)) return;
    // The menus of the window left behind close; the dialogs, popups and hints take this
    // window's colours.
    if (EditApp && EditApp->Win && EditApp->Win != FWin.get() && EditApp->Win->EditMenu)
        EditApp->Win->EditMenu->HideAllMenu();
    if (EditApp && FWin) EditApp->Win = FWin.get();
    if (FWin) FWin->ReflectWinStyleToUiColor(false);
    if (FWin && DpiOfForm() != ScreenPixelsPerInch) {
        ScreenPixelsPerInch = DpiOfForm();
        FWin->ReflectWinStyle(false, false, false, false, true);
    }
    if (FWin) FWin->ReflectHintColor();
    TFormSdi::FormActivate();
    // The shared flash timer flashes the caret of the active window.
    if (FWin) TimerFlashCaretStart(FWin.get());
}

void TFormEdit::FormDeactivate() {
    // An inactive window shows its caret steadily (in grey).
    if (FWin) TimerFlashCaretHold(FWin.get(), true);
    TFormSdi::FormDeactivate();
}

void TFormEdit::FormDropFile(const String& FileName) {
    if (!FWin) return;
    FWin->BeginStopDraw();
    FWin->EditFile->LoadFile(FileName, etResearch);
    FWin->EndStopDraw();
}

// --- Size --------------------------------------------------------------------------------------

void TFormEdit::FormResize(int32_t Width, int32_t Height) {
    if (!FWin || !Canvas()) return;
    const bool Changed = Width != FOldClientWidth || Height != FOldClientHeight || FWin->FSuperBigSizeFileBootLoading;
    if (Changed) {
        FWin->SetStopHighSpeedScroll(true);
        if (GetFormWindowLayout(Handle()).Maximized) FWin->FormPaintClear();
        FWin->SetWindowRect(TRect{0, 0, ClientWidth(), ClientHeight()});
        bool ExecuteAnalyze = false;
        if (TWork* Main = FWin->MainWork()) {
            ExecuteAnalyze = true;
            FNeedBigFileAnalyze = true;
            // Lines that keep their length need no new analysis: the width carries horizontal
            // lines, the height vertical ones.
            const bool LineDimSame = Main->WorkStyle.Vertical ? Height == FOldClientHeight : Width == FOldClientWidth;
            if (Main->WorkStyle.WrapKind == wrAuto && LineDimSame) {
                ExecuteAnalyze = false;
                FNeedBigFileAnalyze = false;
            }
            FBigFileResizing = (IsNonClientMouseDown() && !IsCaptionbarResizeButtonMouseDown() &&
                                FWin->EditFile->IsBigSizeFile()) ||
                               (Main->WorkStyle.NormalFontSizeAutoEnable && FWin->EditFile->IsMiddleSizeFile());
            if (FBigFileResizing) ExecuteAnalyze = false;
            if (FWin->Now.ShowSidebar &&
                FWin->Now.SidebarWidth > static_cast<int32_t>(std::trunc(ClientWidth() * 0.8))) {
                SidebarWidthOption(AppOption(), FWin->Now.SidebarKind) = static_cast<int32_t>(std::trunc(ClientWidth() * 0.5));
                ExecuteAnalyze = true;
            }
        }
        if (!FWin->FFileLoading && (!FWin->FFileBootLoading || FWin->FSuperBigSizeFileBootLoading)) {
            if (TEditTextFile* Doc = FWin->EditFile->GetTextFile()) {
                const bool SameFile = FResizedFileName.empty() || FResizedFileName == Doc->FileNameWithPathWithExt();
                const bool SizeChanged = (FOldClientWidth > 0 && FOldClientWidth != Width) ||
                                         (FOldClientHeight > 0 && FOldClientHeight != Height);
                // The rectangles still show the old size here: the view follows the caret only
                // when the writer could see it before the resize.
                const bool ScrollAdjustForCaret =
                    SameFile ? SizeChanged && FWin->EditRect && FWin->EditRect->IsCaretRectInWorkWrea() : true;
                const bool ScrollReset = FWin->FSuperBigSizeFileBootLoading;
                // The super-big boot flag is also the document-location flag: a super-big
                // document is laid out here for the first time and takes its stored place then.
                FWin->ReflectWinStyle(ExecuteAnalyze, ScrollReset, ScrollAdjustForCaret, ScrollReset, true);
                FResizedFileName = Doc->FileNameWithPathWithExt();
                if (FWin->FSuperBigSizeFileBootLoading) {
                    // The boot of a super-big document ends with its first layout: the tabs and
                    // bars learn of it, and the caption says it is read (with the line count and
                    // the time it took when load timing is on) for a while.
                    FWin->FSuperBigSizeFileBootLoading = false;
                    FWin->EditFile->RefreshFileTabToolbarStyleTab();
                    String Mes = Doc->FileNameWithoutPathWithExt() + u"　【読み込み完了】　";
                    if (FWin->EditFile->TimeCountOfLoadEnable) {
                        const TWork* Main = FWin->MainWork();
                        const int32_t Lines = Main && Main->Analyze ? Main->Analyze->LineCount() : 0;
                        Mes += IntToStr(Lines) + u"行　" + StopwatchElapsedSecondText();
                    }
                    CaptionbarChange(Mes);
                    TimerCaptionbarTextClearStart(FWin.get());
                    FWin->FormPaint();
                    Doc->LastResizeDim = FWin->Now.EditorDim;
                }
                TimerFlashCaretStart(FWin.get());
            } else {
                FWin->ReflectWinStyle(false, false, false, false, true);
            }
            FOldClientWidth = Width;
            FOldClientHeight = Height;
            FWin->SetStopHighSpeedScroll(false);
        }
    }
    TFormSdi::FormResize(Width, Height);
    // The tabs keep the current document's tab in view at the new width.
    if (auto* Tab = dynamic_cast<TPartsTab*>(FWin->FileTab)) {
        const int32_t FirstVisible = Tab->StartTabIndex();
        Tab->AdjustTabPosition(true);
        if (Tab->StartTabIndex() != FirstVisible) FWin->FormPaint();
    }
    if (FWin->FFileLoading) return;
    if (EditApp && EditApp->Booting()) {
        EditApp->SetBooting(false);
        if (auto* Info = dynamic_cast<TPartsDocumentInfo*>(FWin->DocumentInfo)) Info->RefreshDocumentInfo();
        if (FWin->FFileBootLoading) FWin->FormPaint();
    }
    FWin->FFileBootLoading = false;
}

void TFormEdit::FormNonClientMouseDown() {
    if (FWin) {
        // A press on the frame or the caption closes the window's menus; a window about to be
        // moved shows its picture from the renderer again.
        if (FWin->EditMenu) FWin->EditMenu->HideAllMenu();
        if (IsCaptionbarMouseDown() && FWin->EditDraw) FWin->EditDraw->RefreshBitmapCash();
        FWin->FormPaint();
    }
    FOldDpiOfForm = DpiOfForm();
}

void TFormEdit::FormNonClientMouseUp() {
    if (All_IsTerminated() || !FWin) return;
    TWork* Work = FWin->FocusWork();
    if (!Work) return;
    if (Work->Now.PaperVisible || (FBigFileResizing && FNeedBigFileAnalyze) ||
        NonClientMouseDownDpiOnScreen != ScreenPixelsPerInch) {
        // Moved to a monitor of another DPI: the view keeps its place at the new scale.
        if (FOldDpiOfForm > 0 && DpiOfForm() != FOldDpiOfForm && Work->Scroll) {
            // Scaled in the record itself: the writers would clamp the amounts to the old, smaller
            // layout and move the stored view start before the style fits them to the new one.
            Work->Scroll->ScaleScrollVolume(static_cast<double>(DpiOfForm()) / FOldDpiOfForm);
        }
        FWin->ReflectWinStyle(true, false, true, false, true);
        FBigFileResizing = false;
    }
    if (FWin->EditFile->IsNewEmpty(FWin->EditFile->FileIndex())) {
        AppOption().NewFileWindowLayout = GetFormWindowLayout(Handle());
        AppOption().WriteIniAppOption();
    }
}

void TFormEdit::MoveByCaptionToDpi(int32_t NewDpi) {
    NonClientMouseDownDpiOnScreen = ScreenPixelsPerInch;
    FormNonClientMouseDown();
    WindowDpiChanged(NewDpi);
    FormNonClientMouseUp();
}

// --- Painting ----------------------------------------------------------------------------------

void TFormEdit::FormDraw() {
    if (!FWin || FWin->StopDraw()) return;
    // The window's renderer paints the back-buffer image once the application runs and the
    // window is laid out; before that the form shows its back colour.
    const bool Ready = EditApp && !EditApp->Booting() && !All_IsTerminated() && IsRectNotEmpty(FWin->EditRect->AllDrawRect);
    // While a job prints, the window keeps the picture taken before it (the renderer draws that
    // picture alone; the drawing layer belongs to the job).
    if (Ready && EditApp->Printing()) {
        FWin->EditDraw->Draw(Canvas());
        ShowBackBuffer();
        return;
    }
    const bool Render = Ready && DrawPlatform != dpPrint;
    if (Render) {
        {
            const TStartPhase Phase(spPaint);
            UseFormDpi();
            FWin->EditDraw->Draw(Canvas());
            ShowBackBuffer();
        }
        static const bool Report = std::getenv("VELLUMO_LAYOUT_REPORT") != nullptr;
        if (Report) {
            std::string Line = LayoutReport(*this, *FWin);
            if (Line != FLastLayoutReport) std::fprintf(stderr, "%s\n", Line.c_str());
            FLastLayoutReport = std::move(Line);
        }
        ReportFirstPaint();
        // The other panes' first pages are shown: the rest of their text is analysed next, and
        // the fonts measured for their leadings alone are measured whole.
        FWin->CompleteFirstPageAnalysisLater();
        SetWholeFontMeasuresDeferred(false);
        if (WholeFontMeasuresPending()) Vcl_RunOnMainThread([] { CompleteFontMeasuresInEveryWindow(); });
        return;
    }
    FWin->FDrawing = true;
    TFormSdi::FormDraw();
    FWin->FDrawing = false;
}

// Until the window is rendered it shows the back colour of its main pane (its own colour
// without a document).
void TFormEdit::FormPaintBack() {
    const TWork* Main = FWin ? FWin->MainWork() : nullptr;
    AllDrawFillRect(GetFormClientRect(), Main ? Main->WorkStyle.NormalFontBackColor : FormBackColor);
}

void TFormEdit::FormChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& Cursor) {
    if ((FWin && FWin->FDrawing) || (EditApp && EditApp->Printing())) return;
    TFormSdi::FormChangeCursor(Shift, P, Q, Cursor);
}

// --- Mouse: only while input is allowed ---------------------------------------------------------

void TFormEdit::FormMouseDrag(TShiftState Shift, TPoint P, TPoint Q) {
    if (InputAllowed()) TFormSdi::FormMouseDrag(Shift, P, Q);
}

void TFormEdit::FormMouseWheelLevel(bool IsRight) {
    if (InputAllowed()) TFormSdi::FormMouseWheelLevel(IsRight);
}

void TFormEdit::FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) {
    if (!InputAllowed() || FWin->Now.MouseDraggingOnSidebarSplit) return;
    // The parts hit-test the move themselves (they compare it with the last one); another area
    // under the mouse changes its hover highlight.
    const TPain Before = FMovePain;
    TFormSdi::FormMouseMove(Shift, P, Q);
    if (!FWin) return;
    FMovePain = PointToPositionInfo(FWin.get(), P).Pain;
    if (FMovePain != Before) FWin->PaintCue();
}

void TFormEdit::FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (!InputAllowed()) return;
    // A press ends the editor's composition where it stands, before the caret may move.
    EditImeCommit(FWin.get(), Handle());
    // A press anywhere in the window closes its open menus; the parts learn that this press only
    // closed a menu (the menu bar then does not open it again).
    const bool ClosingMenu = FWin->EditMenu && FWin->EditMenu->MenuShowing();
    if (ClosingMenu) {
        MenuClosingMouseDown = true;
        FWin->EditMenu->HideAllMenu();
        FWin->PaintCue();
    }
    if (Button == mbRight) Mouse.MouseRightButtonDownPointOnWindow = P;
    TFormSdi::FormMouseDown(Button, Shift, P, Q);
    MenuClosingMouseDown = false;
    if (FWin && FWin->EditMenu) FWin->EditMenu->ReflectMenuKeysFirst();
    if (ActivePartsIndex() < 0) FWin->ActiveEditor();
    // A press in the sidebar that moved the caret hands the keyboard to the editor, for this
    // press only.
    if (auto* Sidebar = dynamic_cast<TPartsSidebar*>(FWin->Sidebar); Sidebar && Sidebar->EditorActiveCue()) {
        Sidebar->ClearEditorActiveCue();
        FWin->ActiveEditor();
    } else if (FWin->FindInput && ActivePartsIndex() == FWin->FindInput->PartsIndex) {
        FWin->Now.Pain = pnFindInput;
    }
}

void TFormEdit::FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (!InputAllowed()) return;
    if (!Mouse.IsMouseDown && !Mouse.IsMouseUpBeforeMouseDouwn) Mouse.IsMouseUpBeforeMouseDouwn = true;
    TFormSdi::FormMouseUp(Button, Shift, P, Q);
}

void TFormEdit::FormMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) {
    // The wheel scrolls nothing under an open menu of the window.
    if (!InputAllowed() || (FWin->EditMenu && FWin->EditMenu->MenuShowing())) return;
    TFormSdi::FormMouseWheel(Shift, WheelDelta, P, Q);
}

bool TFormEdit::GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // The press is hit-tested here: the window's record of the last press is written only by the
    // parts that took it.
    if (FWin && FWin->EditRect && PointToPositionInfo(FWin.get(), P).Pain == pnSidebar) {
        const TEditRect& E = *FWin->EditRect;
        switch (FWin->Now.SidebarKind) {
            case sbFile:
            case sbLibrary:
            case sbCharacter:
            case sbIdea: return IsPointInRect(P, E.SideBarRects.InmarginRect);
            case sbAi: return IsPointInRect(P, E.AiAnswerRect);
            case sbNote: return IsPointInRect(P, E.NoteReferenceRect);
            // The option editor's text field selects a word on a double click.
            case sbCust: {
                TPartsOptionEdit* Edit = FWin->EditParts ? FWin->EditParts->OptionEdit : nullptr;
                return Edit && Edit->Visible && Edit->GetMouseDoubleClickEnable(Button, Shift, P, Q);
            }
            default: return false;
        }
    }
    return TFormSdi::GetMouseDoubleClickEnable(Button, Shift, P, Q);
}

// The mouse left the window over the menu bar's date and clock: they show their first kinds again.
void TFormEdit::FormMouseLeave(TPoint P, TPoint Q) {
    if (auto* Menubar = FWin ? dynamic_cast<TPartsMenubar*>(FWin->MainMenuBar) : nullptr;
        Menubar && Menubar->DateClockMouseHover()) {
        Menubar->SetDateClockMouseHover(false);
        FWin->FormPaint();
    }
    TFormSdi::FormMouseLeave(P, Q);
}

// Either side button takes the focused pane's caret back to where it was before its last jump.
void TFormEdit::FormMouseSideButton(int32_t) {
    if (!InputAllowed()) return;
    TWork* Work = FWin->FocusWork();
    if (!Work || !Work->Caret) return;
    FWin->BeginStopDraw();
    Work->Caret->LastCaret();
    FWin->EndStopDraw();
}

void TFormEdit::FormMouseEnter(TPoint P, TPoint Q) {
    if (InputAllowed()) TFormSdi::FormMouseEnter(P, Q);
}

void TFormEdit::FormMouseDoubleClick(TPoint P, TPoint Q) {
    if (InputAllowed()) TFormSdi::FormMouseDoubleClick(P, Q);
}

void TFormEdit::FormMouseTripleClick(TPoint P, TPoint Q) {
    if (InputAllowed()) TFormSdi::FormMouseTripleClick(P, Q);
}

void TFormEdit::FormMouseHolddown(TPoint P, TPoint Q) {
    if (InputAllowed()) TFormSdi::FormMouseHolddown(P, Q);
}

// --- Keys and IME: never under a dialog, never the input method's own keys ----------------------

void TFormEdit::FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    if (!InputAllowed() || DialogExecuting || Key == VK_PROCESSKEY) return;
    // While keys are held the caret stays drawn; the release lets it flash again.
    if (FWin && Key != 0 && !AppOption().SystemCaretEnable && AppOption().CaretFlashEnable) {
        TimerFlashCaretStop(FWin.get());
        CaretFlashSuspended = true;
    }
    if (!FWin) return;
    // Whatever the key did to the menus, the input method follows (detached while they have the
    // keys).
    struct ReflectAfterKey {
        TFormEdit* Form;
        ~ReflectAfterKey() {
            if (Form->FWin && Form->FWin->EditMenu) Form->FWin->EditMenu->ReflectMenuKeysFirst();
        }
    } Reflect{this};
    // What was open before the parts see the key: a key taken by a menu goes no further.
    auto* Menubar = dynamic_cast<TPartsMenubar*>(FWin->MainMenuBar);
    const bool MenuDropShowing = FWin->Now.ShowMainMenuBar && Menubar && Menubar->NoActiveFormShowing();
    const bool AcceleratorMode = Menubar && Menubar->AcceleratorKeyMode();
    const TFormMenu* Body = FWin->EditMenu ? FWin->EditMenu->FormPopupMenuBody() : nullptr;
    const bool BodyMenuShowing = Body && Body->NoActiveFormShowing();
    const bool MenuOpen = FWin->EditMenu && FWin->EditMenu->MenuShowing();
    const bool SidebarWasShown = FWin->Now.ShowSidebar;
    // The find and replace inputs active before the key, and whether their own drop-down list
    // was open (then the key is the list's: Esc only closes it).
    const auto ActiveInput = [this](TPartsBase* Part) -> TPartsEditDrop* {
        const int32_t I = ActivePartsIndex();
        return Part && I >= 0 && I < PartsCount() && Parts(I) == Part ? dynamic_cast<TPartsEditDrop*>(Part) : nullptr;
    };
    TPartsEditDrop* const FindActive = ActiveInput(FWin->FindInput);
    TPartsEditDrop* const ReplaceActive =
        EditApp && EditApp->Win && EditApp->Win->ReplaceInput ? ActiveInput(FWin->ReplaceInput) : nullptr;
    const bool InputListOpen = (FindActive && FindActive->PopupMenuShowing()) ||
                               (ReplaceActive && ReplaceActive->PopupMenuShowing());
    // An open popup menu takes the keys before any part, whichever part is active (a menu opened
    // by a press on a button or a tab as well); Esc and the Apps key close the body popup whole.
    if (FWin->EditMenu && FWin->EditMenu->OpenPopupMenu() && !MenuDropShowing &&
        !(BodyMenuShowing && (Key == vkEscape || Key == vkApps) && Shift == TShiftState())) {
        DropMenuKeyDown(FWin.get(), KeyToShortCut(Key, KeyChar, Shift));
        StopKeyPress = true;
        return;
    }
    TFormSdi::FormKeyDown(Key, KeyChar, Shift);
    if (!FWin) return;
    const bool NoModifier = Shift == TShiftState();
    // Esc in the menu bar's keyboard mode with no menu open hands the keys back to the editor.
    if (Key == vkEscape && NoModifier && AcceleratorMode && !MenuDropShowing) {
        FWin->FCaretIndicatorMode = false;
        FWin->ActiveEditor();
        CaretFlashSuspended = false;
        TimerFlashCaretReset(FWin.get());
        FWin->PaintCue();
        StopKeyPress = true;
        return;
    }
    // Esc or the Apps key closes the open body popup.
    if (BodyMenuShowing && (Key == vkEscape || Key == vkApps) && NoModifier) {
        FWin->EditMenu->HideAllMenuOnEditor();
        FWin->ActiveEditor();
        CaretFlashSuspended = false;
        TimerFlashCaretReset(FWin.get());
        StopKeyPress = true;
        return;
    }
    const bool IsTab = Key == 0 && KeyChar == u"\t";
    // Esc in the find or replace input clears the find and gives the editor the keys; Tab moves
    // from the find input to the replace input and on to the editor, Shift+Tab back.
    if ((FindActive || ReplaceActive) && !InputListOpen && !(FindActive ? FindActive : ReplaceActive)->EditKeyDoing()) {
        if (Key == vkEscape && NoModifier) {
            FWin->ActiveEditor();
            if (FWin->EditFind) FWin->EditFind->FindClear();
            StopKeyPress = true;
            return;
        }
        // Only to a replace input that shows: a hidden one is kept made and would take the
        // typing unseen.
        if (IsTab && NoModifier && FindActive && FWin->ReplaceInput && FWin->ReplaceInput->Visible) {
            SetActivePartsIndex(FWin->ReplaceInput->PartsIndex);
            FWin->PaintCue();
            return;
        }
        if (IsTab && NoModifier && ReplaceActive) {
            FWin->ActiveEditor();
            FWin->PaintCue();
            return;
        }
        if (IsTab && Shift == TShiftState{ssShift} && ReplaceActive && FWin->FindInput) {
            SetActivePartsIndex(FWin->FindInput->PartsIndex);
            FWin->PaintCue();
            return;
        }
    }
    // The key of the find bar or the settings bar closes its bar while it is shown, whichever
    // part has the keys.
    if (FWin->Now.ShowSidebar && Key != 0) {
        const TCommand Command = GetCommandOfKey(FWin.get(), Key, KeyChar, Shift);
        if ((FWin->Now.SidebarKind == sbFind && Command == cmFindbar) ||
            (FWin->Now.SidebarKind == sbCust && Command == cmCustbar)) {
            ExecuteCommand(FWin.get(), Command);
            if (FWin) FWin->ActiveEditor();
            StopKeyPress = true;
            return;
        }
    }
    // A part that closed the sidebar hands the keys back to the editor.
    if (SidebarWasShown && !FWin->Now.ShowSidebar) FWin->ActiveEditor();
    // The menu bar's open menu took the key (it may have run a command that made the editor
    // active: the key is not the editor's as well).
    if (MenuDropShowing) {
        // A key that closed the menu (an entry ran, Esc) types nothing after it; outside the key
        // mode the editor takes the keys again.
        if (!Menubar->NoActiveFormShowing()) {
            StopKeyPress = true;
            if (!Menubar->AcceleratorKeyMode()) FWin->ActiveEditor();
        }
        return;
    }
    // The input method owns the keys while it composes.
    if (ImeComposing) return;
    // Keys reach the editor while it is the active part; F1 to F12 from any part.
    const int32_t Active = ActivePartsIndex();
    const bool EditorActive = !(Active >= 0 && Active < PartsCount() && Parts(Active) != FWin->Editor);
    if (!EditorActive && !(Key >= vkF1 && Key <= vkF12)) return;
    // A sizable form hands Tab over as its character only: it is still the Tab key (Ctrl+Tab).
    const uint16_t K = Key == 0 && KeyChar == u"\t" ? uint16_t(VK_TAB) : Key;
    // A key used as a command, or taken by an open menu, types no character after it.
    if (EditorKeyDown(FWin.get(), K, KeyChar, Shift) != cmNone || MenuOpen) StopKeyPress = true;
}

void TFormEdit::FormKeyUp(uint16_t Key, TShiftState Shift) {
    if (!InputAllowed() || DialogExecuting || Key == VK_PROCESSKEY) return;
    TFormSdi::FormKeyUp(Key, Shift);
    // An open menu keeps the caret still until it hides.
    if (FWin && !AppOption().SystemCaretEnable && AppOption().CaretFlashEnable &&
        !(FWin->EditMenu && FWin->EditMenu->MenuShowing())) {
        CaretFlashSuspended = false;
        TimerFlashCaretReset(FWin.get());
    }
    // The caret locator goes when a key left the menu bar's key mode.
    if (FWin && FWin->FCaretIndicatorMode) {
        const auto* Menubar = dynamic_cast<const TPartsMenubar*>(FWin->MainMenuBar);
        FWin->FCaretIndicatorMode = Menubar && Menubar->AcceleratorKeyMode();
        FWin->PaintCue();
    }
}

void TFormEdit::FormMenuKeyUp(uint16_t, TShiftState) {
    if (!InputAllowed() || DialogExecuting || !FWin || (EditApp && EditApp->Printing())) return;
    // Alt is part of a box selection while one is made.
    if (const TWork* Work = FWin->FocusWork(); Work && Work->Select && Work->Select->BoxSelectMode() && Work->Select->Selected())
        return;
    auto* Menubar = dynamic_cast<TPartsMenubar*>(FWin->MainMenuBar);
    if (!FWin->Now.ShowMainMenuBar || !Menubar) return;
    const TEditTextFile* Doc = FWin->EditFile ? FWin->EditFile->GetTextFile() : nullptr;
    if (Menubar->AcceleratorKeyMode() || Menubar->NoActiveFormShowing()) {
        Menubar->SetAcceleratorKeyMode(false);
        if (FWin->EditMenu) FWin->EditMenu->HideMainMenu();
        FWin->ActiveEditor();
        if (Doc) CaptionbarChange(Doc->FileNameWithoutPathWithExt());
    } else {
        // The keys go to the bar; the caption shows where the document lies.
        Menubar->SetAcceleratorKeyMode(true);
        Menubar->ChangeActive(true);
        if (Doc) CaptionbarChange(Doc->FileNameWithPathWithExt().empty() ? Doc->FileNameWithoutPathWithExt()
                                                                         : Doc->FileNameWithPathWithExt());
        if (FWin->EditDraw) FWin->EditDraw->SetDrawCaretFlashOn(true);
    }
    FWin->FCaretIndicatorMode = Menubar->AcceleratorKeyMode();
    if (FWin->EditMenu) FWin->EditMenu->ReflectMenuKeysFirst();
    FWin->FormPaint();
}

// The input method goes to the active text part (find and replace inputs, memos), else to the
// focused pane.
bool TFormEdit::PartsTakeIme() const {
    const int32_t I = ActivePartsIndex();
    if (I < 0 || I >= PartsCount()) return false;
    return !FWin || Parts(I) != FWin->Editor;
}

void TFormEdit::FormImeStart(void* Handle) {
    if (!InputAllowed()) return;
    if (PartsTakeIme()) TFormSdi::FormImeStart(Handle);
    else EditImeStart(FWin.get(), Handle);
}

void TFormEdit::FormImeExecute(void* Handle) {
    if (!InputAllowed()) return;
    if (PartsTakeIme()) TFormSdi::FormImeExecute(Handle);
    else EditImeExecute(FWin.get(), Handle);
}

void TFormEdit::FormImeEnd(void* Handle) {
    if (!InputAllowed()) return;
    if (PartsTakeIme()) TFormSdi::FormImeEnd(Handle);
    else EditImeEnd(FWin.get());
}

// --- Closing -----------------------------------------------------------------------------------

bool TFormEdit::WindowCloseQuery() {
    if (!FWin) return false;
    // A window whose own lines are under analysis is never closed (the analysis still runs on
    // its documents); while the current window analyses, the writer decides.
    if (FWin->FAnalyzing) return false;
    if (EditApp && EditApp->Win && EditApp->Win->FAnalyzing &&
        !ExecuteDialogYesNo(this, u"現在文書の行解析中です。ウィンドウを閉じてもよろしいですか？"))
        return false;
    if (SdiManager && SdiManager->FormCount() == 1 && EditApp) EditApp->ReflectAppStartKind();
    if (!FWin->EditFile->CloseAllFile()) return false;
    const bool Closes = TFormSdi::WindowCloseQuery();
    // The windows left number themselves again; the one left alone shows no number.
    if (EditApp && SdiManager && SdiManager->FormCount() > 0) EditApp->RefreshWindowCaptionbar();
    return Closes;
}

// --- The main form -----------------------------------------------------------------------------

TFormVellumo3Main::TFormVellumo3Main(TForm* AOwner) : TFormEdit(AOwner, ClassName) {
    SetClientSize(811, 781);
    All_ListenForLaterStarts(ClassName, [this](const AString& Params) { HandOver(Params); });
}

TFormVellumo3Main::~TFormVellumo3Main() { Vcl_SingleInstanceStopListening(); }

void TFormVellumo3Main::HandOver(const AString& Params) {
    TStringList List;
    for (const String& Param : Params) List.Add(Param);
    if (List.Count() > 0 && EditApp) EditApp->LoadFileParamTexts(List);
    // The writer started the program again to see it: the window the files went to comes to the
    // front (raising the main form instead would hide them). With none named, the main form; one
    // the writer closed while other windows stayed open has no document left and stays closed,
    // the active window comes instead.
    TForm* Front = this;
    if (List.Count() > 0 && EditApp && EditApp->Win && EditApp->Win->Form()) Front = EditApp->Win->Form();
    else if (!Visible() && SdiManager && SdiManager->FormCount() > 0) {
        TFormSdi* Active = SdiManager->ActiveForm();
        Front = Active && Active != this && SdiManager->IsOpenForm(Active)
                    ? Active
                    : SdiManager->GerSdiForm(SdiManager->FormCount() - 1);
    }
    Front->Show();
    Front->BringToFront();
}
