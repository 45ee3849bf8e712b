// - `TEditParts` (one per `TWin` with a form, `TWin::EditParts`) makes every control of the window:
//   the editor area part at once (the form's part 0, made in `TWin`'s constructor), every other
//   part the first time `AllPartsCreateAndUpdate` (step of `TWin::ReflectWinStyle`, right after
//   `ReflectShowBars`) finds its `Show` flag set. Parts are never freed before the form: a part not
//   wanted any more is only made invisible and keeps its look. The form's part list is paint and
//   dispatch order, so parts are appended in the order they are first shown (the sidebar panels
//   first, then the bars, in the list order of `AllPartsCreateAndUpdate`). A window that never
//   shows a bar never makes it.
// - Each part gets a fresh colour set by its recipe at every refresh (the default look or a copy of
//   the application's UI set, then the window's front, back, ground, tool and accent colours, font,
//   size and ratios, then derived). Drop-down labels, memos and radio groups draw in a face of
//   their own whatever the recipe names. Sizes for the layout go into `RWinNow` in device pixels;
//   widths stored in the options (action bar, find input, zoom slider 120, zoom menu 100/80) are at
//   96 DPI and scaled with `ScreenDpiScale`.
// - The layout hands the menu bar its titles with its rectangle (`ReflectRect`), the file tabs
//   their margins, and the two button bars their button size (`ReflectRectAndOption`), as the part
//   rectangles are handed out.
// - Toolbar: a name of the window style's or application's list that is no command keeps an empty
//   slot, so buttons keep the positions of the names; `TWin::RefreshToolbar` asks the part button
//   by button (the executor's refresh), and the save button's colours show the current document's
//   save state (auto-save colours, else the save colours, a back of 0 taking the tab's mark
//   colour).
// - Action bar: 13 buttons from the command table; shown and enabled per focused pane and document
//   (`RefreshActionbarVisibleAndEnable`, run at each refresh and with the file tabs); the button of
//   the shown sidebar kind is highlighted.
// - Sidebar panels: the sidebar's own colour set (size and spacing by the shown bar) is kept in
//   `TWinBase::SidebarCust` with the sidebar sizes in `RWinNow` until the sidebar part exists. The
//   handlers (font-size buttons, colour palette/template/reset, option editor by index: 0-10 window
//   style, 11-568 its main pane style, 569-596 the current document's options, 597-798 the
//   application options; note memo with CR LF written as "||"; file-group and diary-year
//   drop-downs) are public and called by the parts' events and the tests. Colour handlers have no
//   undo and rewrite the ini file; a colour template or palette change without a main pane does
//   nothing.
// - What other engines do for the panels is a hook until they are wired: the diary's year list and
//   year change (`OnDiaryYearTexts`, `OnDiaryYearChange`), the file bar's group switch
//   (`OnChangeFilebarGroup`), the style selection by name (`OnStyleSelect`). The sidebar part
//   itself, the refill of the note memo and of the option panel come with the sidebar part.
// - After the panes took the style (`ReflectWinStyleToBars`, from `ReflectWinStyle`): the style tab
//   selects the window's style (mark when it differs from its base, ring when the list lacks it,
//   moon in dark mode), the style menu shows its name, the zoom slider the main pane's zoom and the
//   zoom menu its choices (11 with paper, 8 without) and text.
// - The sidebar part (`TPartsSidebar`) is made with the sidebar's panels, first of them, and wears
//   the sidebar's colour set.
// - Menu bar: the window's main-menu window is the bar's `FormMainMenu` (a `TMenubarFormMenuChain`
//   made with it; unset again when the menus go, since the bar outlives them); its date and clock
//   read `ClockNow` of the timers (tests set `OnClockNow`).

#include "shell/Edit_Parts.h"

#include <cmath>

#include "base/Unit_Str.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_WritingSupport.h"
#include "drawing/All_Draw.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Parts_Editor.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_OptionEdit.h"
#include "parts/Parts_RadioButton.h"
#include "parts/Parts_Slider.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_CommandMenu.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandStatus.h"
#include "shell/Edit_File.h"
#include "layout/Edit_Rect.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"
#include "shell/Edit_WinDocumentInfo.h"

const std::array<RColorTemplate, ColorTemplateCount> ColorTemplates = {{
    {0xFF182040, 0xFFFFFFF9, 0xFFFFAA55, 0xFFEE6611},
    {0xFF333020, 0xFFFFFBE5, 0xFF99AADD, 0xFFEE6611},
    {0xFF103048, 0xFFEFEFEE, 0xFFFFAA55, 0xFFEE6611},
    {0xFF344D6E, 0xFFE1D6AC, 0xFFFFAA55, 0xFFEE6611},
    {0xFF222229, 0xFFE8CCCC, 0xFF99AADD, 0xFFEE6611},
    {0xFFA5C3C3, 0xFF361919, 0xFFFFAA55, 0xFFEE6611},
    {0xFF361919, 0xFFA5C3C3, 0xFFFFAA55, 0xFFEE6611},
    {0xFFD2D2C6, 0xFF101219, 0xFF8F5125, 0xFFEE6611},
    {0xFF113355, 0xFFF2FCF5, 0xFFFFAA55, 0xFFEE6611},
    {0xFF732A2A, 0xFFFFCE9B, 0xFF99AADD, 0xFFEE6611},
    {0xFF063222, 0xFFF5CACB, 0xFF99DDAA, 0xFFEE6611},
    {0xFF3355AA, 0xFFFCFCFC, 0xFFFFAA55, 0xFFEE6611},
    {0xFF7D331A, 0xFFE1E9C9, 0xFFFFAA55, 0xFFEE6611},
    {0xFF340D2F, 0xFFFFDD88, 0xFF99DDAA, 0xFFEE6611},
    {0xFFAF8C27, 0xFF241F29, 0xFF0000E0, 0xFFEE6611},
    {0xFF0F201F, 0xFFEEEECC, 0xFFFFAA55, 0xFFEE6611},
    {0xFFEEEEDD, 0xFF080808, 0xFFFFAA55, 0xFFEE6611},
}};

const std::array<int32_t, 11> ZoomChoicesOnPaper = {0, -1, -2, 400, 200, 150, 125, 100, 75, 50, 25};
const std::array<int32_t, 8> ZoomChoicesNoPaper = {400, 200, 150, 125, 100, 75, 50, 25};

namespace {

// Icon code points of the program's icon font.
constexpr const Char* IconMainMenu = u"\uE712";
constexpr const Char* IconFind = u"\uE71E";
constexpr const Char* IconFindNext = u"\uE74B";
constexpr const Char* IconFindPrev = u"\uE74A";
constexpr const Char* IconReplace = u"\uE1CA";
constexpr const Char* IconClear = u"\uE711";
constexpr const Char* IconHistory = u"\uE019";
constexpr const Char* IconStyle = u"\uF354";


// A colour and font recipe: the start (the default look or the window's UI set), then each field
// that is set replaces the start's; last the derived colours and sizes.
struct RRecipe {
    bool Ui = false;
    TAlphaColor Front = 0, Back = 0, Ground = 0, Accent = 0;
    bool SetGround = false, SetAccent = false;
    String FontName;
    float Size = 0;
    float HalfLineSpace = -1, HeadSpace = -1, LineWidth = -1;
};

RCust Build(const RCust& Ui, const RRecipe& R) {
    RCust C;
    if (R.Ui) C = Ui;
    else C.Init();
    C.FrontColor = R.Front;
    C.BackColor = R.Back;
    if (R.SetGround) C.GroundColor = R.Ground;
    if (R.SetAccent) C.AccentColor = R.Accent;
    if (!R.FontName.empty()) C.FontName = R.FontName;
    if (R.Size > 0) C.FontSize = R.Size;
    if (R.HalfLineSpace >= 0) C.HalfLineSpaceRatio = R.HalfLineSpace;
    if (R.HeadSpace >= 0) C.HeadSpaceRatio = R.HeadSpace;
    if (R.LineWidth >= 0) C.LineWidthRatio = R.LineWidth;
    C.CalcOption();
    return C;
}

RRecipe Recipe(TAlphaColor Front, TAlphaColor Back) {
    RRecipe R;
    R.Front = Front;
    R.Back = Back;
    return R;
}
RRecipe Recipe(TAlphaColor Front, TAlphaColor Back, TAlphaColor Ground) {
    RRecipe R = Recipe(Front, Back);
    R.Ground = Ground;
    R.SetGround = true;
    return R;
}

// Digits grouped by thousands with ",".
String ThousandsText(int32_t Value) {
    String Digits = IntToStr(Value < 0 ? -Value : Value);
    for (int32_t i = static_cast<int32_t>(Digits.size()) - 3; i > 0; i -= 3) Digits.insert(static_cast<size_t>(i), u",");
    return Value < 0 ? u"-" + Digits : Digits;
}


}  // namespace

int32_t ActionbarButtonOfSidebarKind(TSidebarKind Kind) {
    static constexpr int32_t ButtonOfKind[] = {0, 1, 2, 3, 4, 6, 5, 7, 8, 11, 12, 12, 12};
    static_assert(std::size(ButtonOfKind) == sbCust + 1);
    return Kind >= 0 && Kind <= sbCust ? ButtonOfKind[Kind] : -1;
}

TEditParts::TEditParts(TWin* Win) : FWin(Win), FWinBase(Win) {}

TEditParts::~TEditParts() = default;


void TEditParts::CreateEditor() {
    TFormParts* Form = FWin->Form();
    if (!Form || Editor) return;
    Editor = Form->CreatePartsOf<TPartsEditor>();
    Editor->Name = u"Editor";
    Editor->SetActiveEnable(true);
    Editor->MouseTripleClickEnable = Editor->MouseWheelEnable = Editor->MouseDragEnable =
        Editor->MouseHolddownEnable = true;
    Editor->Win = FWin;
    Editor->Find = FWin->EditFind.get();
    Editor->OnPopupMenuBody = [this](const TPoint& Q) {
        if (FWin->EditMenu) FWin->EditMenu->ExecutePopupMenuBodyAtMouse(Q);
    };
    // The part hands these to the pane's edit engine.
    Editor->OnDragCutOrCopyPaste = [](TWork* W, bool IsCopy, const TPoint& P) {
        if (W && W->Edit) W->Edit->MouseDragCutOrCopyPaste(IsCopy, P);
    };
    Editor->OnEditRubi = [](TWork* W, const RStringPoint& SP) {
        if (W && W->Edit) W->Edit->EditRubi(SP);
    };
    Editor->OnNodeEmptyInputLine = [](TWork* W) {
        if (W && W->Edit) W->Edit->NodeEmptyInputLine();
    };
    Editor->OnRefreshToolbar = [this] { return FWin->RefreshToolbar(); };
    Editor->OnTimerJumpCaretStart = [this] {
        TimerJumpCaretStart(FWin, FWin->FFocusWorkPain, [E = Editor] { E->TimerJumpCaretEvent(); });
    };
    Editor->OnTimerJumpCaretStop = [] { TimerJumpCaretStop(); };
    Editor->OnPaintCue = [this] { FWin->PaintCue(); };
    FWin->Editor = Editor;
}

// --- Hints -----------------------------------------------------------------------------------------

bool TEditParts::MenuBusy() const {
    return MenuClosingMouseDown || (FWin->EditMenu && FWin->EditMenu->MenuShowing());
}

String TEditParts::GetHintText(const TPartsBase* Part, int32_t Index) const {
    if (!Part || MenuBusy()) return String();
    if (Part == MainMenuButton) return u"メインメニュー";
    if (Part == FileTab) {
        switch (Index) {
            case -4: return u"閉じる";
            case -3: return u"右へスクロール";
            case -2: return u"左へスクロール";
            case -1: return u"新規文書作成";
            default: break;
        }
        const TEditTextFile* File = FWin->EditFile->TextFileList()->TextFile(Index);
        return File ? File->FileNameWithPathWithExt() : String();
    }
    if (Part == FindInput) {
        const bool HasText = !FWin->EditFind->FindText().empty();
        switch (Index) {
            case ebkInLeft:
                return HasText ? u"検索 " + ThousandsText(FWin->EditFind->FindCount()) + u"件" : u"検索オプション";
            case ebkInRight: return HasText ? u"検索語の解除" : u"検索履歴";
            case ebkInRightSecond: return u"次の検索語へ移動";
            case ebkInRightThird: return u"前の検索語へ移動";
            default: return String();
        }
    }
    if (Part == ReplaceInput) {
        switch (Index) {
            case ebkOutLeft: return u"置換実行";
            case ebkInLeft: return u"置換オプション";
            case ebkInRight: return ReplaceInput->Text().empty() ? u"置換履歴" : u"置換語の解除";
            default: return String();
        }
    }
    if (Part == Toolbar) {
        if (Index < 0 || Index >= Toolbar->ButtonCount()) return String();
        const int32_t Command = Toolbar->GetButtonCommandNo(Index);
        if (Command <= 0 || Command >= TCommandCount) return String();
        String Text = GetCommandCaption(FWin, TCommand(Command), Index);
        if (Toolbar->GetButtonCheck(Index)) Text += u" 有効";
        return Text;
    }
    if (Part == Actionbar) {
        if (Index < 0 || Index >= ActionbarButtonCount) return String();
        return CommandItemTable[ActionbarCommands[Index]].Caption;
    }
    if (Part == StyleTab) {
        switch (Index) {
            case -3: return u"右へスクロール";
            case -2: return u"左へスクロール";
            case -1: return u"新規スタイル作成";
            default: return String();
        }
    }
    if (Part == StyleMenu) return Index == ebkInRight ? u"スタイル一覧" : String();
    if (Part == ZoomSlider) {
        const TWork* Work = FWin->FocusWork();
        return Work ? IntToStr(static_cast<int32_t>(std::trunc(Work->Now.ZoomRatio * 100))) + u"%" : String();
    }
    if (Part == ZoomMenu) return u"表示倍率一覧";
    return String();
}

String TEditParts::GetZoomText(int32_t Zoom, bool OnPaper) {
    if (!OnPaper && Zoom <= 0) return u"100%";
    switch (Zoom) {
        case -2: return u"縦幅いっぱい";
        case -1: return u"横幅いっぱい";
        case 0: return u"画面いっぱい";
        default: return IntToStr(Zoom) + u"%";
    }
}

RCust TEditParts::GetCustMainMenu() const {
    RCust C = EditApp ? EditApp->CustUi() : FWin->CustUi;
    C.FrontColor = FWin->Now.WinFrontColor;
    C.BackColor = FWin->Now.WinBackColor;
    C.FontSize = 11.5f;
    C.HalfLineSpaceRatio = 0.55f;
    C.HeadSpaceRatio = 0.4f;
    C.LineWidthRatio = 0.05f;
    C.CalcOption();
    return C;
}

RCust TEditParts::GetCustPopupMenu() const {
    RCust C = EditApp ? EditApp->CustUi() : FWin->CustUi;
    C.HalfLineSpaceRatio = 0.5f;
    C.HeadSpaceRatio = 0.4f;
    C.LineWidthRatio = 0.15f;
    C.CalcOption();
    return C;
}

// --- The common rule -------------------------------------------------------------------------------

void TEditParts::AllPartsCreateAndUpdate() {
    if (!FWin->Form()) return;
    UpdateSidebarParts();
    UpdateBars();
}

void TEditParts::UpdateBars() {
    RWinNow& N = FWin->Now;
    const TAppOption& O = AppOption();
    const RCust Ui = EditApp ? EditApp->CustUi() : FWin->CustUi;
    const TAlphaColor F = N.WinFrontColor, B = N.WinBackColor, G = N.WinGroundColor, A = N.WinAccentColor,
                      T = N.WinToolBackColor;
    const bool HasDocument = FWin->EditFile && FWin->EditFile->FileCount() > 0;

    // Main menu bar.
    if (auto* P = Prepare(MainMenuBar, FWin->MainMenuBar, N.ShowMainMenuBar, u"MainMenubar", [this](TPartsMenubar& P) {
            P.SetActiveEnable(true);
            P.TextColorRatio = 0.9f;
            P.TodaySource = [] { return ClockToday(); };
            P.OnPaintCue = [this] { FWin->PaintCue(); };
            P.OnMenubarMenuShowExecute = [this](int32_t Index, TPoint Point, bool SelectTop) {
                FWin->EditMenu->MainMenubarMenuShowExecute(Index, Point, SelectTop);
            };
            P.OnMenubarMenuItemExecute = [this](const RMenuItem& Item) { FWin->EditMenu->MainMenubarMenuItemExecute(Item); };
            P.OnDateClockChange = [] {
                if (EditApp) EditApp->DateClockToggle();
            };
        })) {
        RRecipe R = Recipe(F, B);
        R.Ui = true;
        R.Size = 12;
        R.HalfLineSpace = 0.5f;
        P->SetCust(Build(Ui, R));
        N.MainMenuBarHeight = P->Cust().LineHeight;
        P->DateVisible = O.MainMenubarDateVisible;
        P->SetDateKind1(O.MainMenubarDateKind1);
        P->DateKind2 = O.MainMenubarDateKind2;
        P->DateNenGappiFormatText = O.MainMenubarDateNengappiFormatText;
        P->DateTextFontName = O.MainMenubarDateFontName.empty() ? String(u"BIZ UDPゴシック") : O.MainMenubarDateFontName;
        P->ClockVisible = O.MainMenubarClockVisible;
        P->SetClockKind1(O.MainMenubarClockKind1);
        P->ClockKind2 = O.MainMenubarClockKind2;
        P->DateClockChangeByMouseHoverEnable = O.MainMenubarDateClockChangeByMouseHoverEnable;
        P->SunriseSunsetArea = O.SunriseSunsetArea;
    }

    // File tab.
    if (auto* P = Prepare(FileTab, FWin->FileTab, N.ShowFileTab, u"FileTab", [this](TPartsTab& P) {
            P.TabKind = tkRoundTab;
            P.TabButtonEnable = true;
            P.OnPaintCue = [this] { FWin->Form()->FormPaintCue(); };
            const auto Click = [this](int32_t Index, bool Double) {
                const TAppOption& O = AppOption();
                TEditFile& Files = *FWin->EditFile;
                if (O.FileTabClickKindForDocumentInfoEnable &&
                    O.FileTabClickKindForDocumentInfo == (Double ? ftcDoubleClick : ftcSingleClick) &&
                    Index == Files.FileIndex()) {
                    const TWork* Work = FWin->FocusWork();
                    if (Work && Work->Now.HeadingIsSceneNumber) Files.ExecuteScenarioInfoView();
                    else Files.ExecuteDocumentInfoView();
                    return;
                }
                Files.ChangeFileIndex(Index);
            };
            P.OnTabClick = [Click](int32_t Index, const String&) { Click(Index, false); };
            P.OnTabDoubleClick = [Click](int32_t Index, const String&) { Click(Index, true); };
            P.OnBatuClick = [this](int32_t Index, const String&) { FWin->EditFile->CloseFileIndex(Index); };
            P.OnTabExchanged = [this](int32_t From, int32_t To) {
                FWin->EditFile->FromFileIndexForTabMoveExchange = From;
                FWin->EditFile->FileTabExchange(To < From, false);
            };
            P.OnAddTabButtonClick = [this] { FWin->EditFile->NewFile(); };
            // The clicked tab's menu.
            P.OnPopupMenuShowExecute = [this](TPoint Q) { FWin->EditMenu->ExecutePopupMenuFileTabAtMouse(Q); };
            P.OnGetHintText = [this](int32_t Index, String& Text) {
                if (!MenuBusy()) Text = GetHintText(FileTab, Index);
            };
        })) {
        P->SetCust(Build(Ui, Recipe(F, B, G)));
        N.FileTabHeight = static_cast<int32_t>(std::trunc(3.0 * P->Cust().FontHeight));
        P->AddTabButtonEnable = N.ShowNewFileButton;
        // A strip made after the documents were opened takes their tabs now.
        if (P->TabCount() != FWin->EditFile->FileCount()) FWin->EditFile->RefreshFileTabToolbarStyleTab();
    }

    // Main-menu button: front and back only, nothing derived.
    if (auto* P = Prepare(MainMenuButton, FWin->MainMenuButton, N.ShowMainMenuButton, u"MainMenuButton",
                          [this](TPartsLabel& P) {
                              P.SetText(IconMainMenu);
                              P.FontName = IconFontName;
                              P.IsRoundRect = P.HoverColorEnable = P.HoverBackVisible = true;
                              P.OnMouseDown = [this](TMouseButton, TShiftState, TPoint Point, TPoint) {
                                  TFormParts* Form = FWin->Form();
                                  if (MenuClosingMouseDown) {
                                      Form->HintHide();
                                      return;
                                  }
                                  if (!MainMenuButton->Include(Point)) return;
                                  if (EditApp) EditApp->StyleTabIndexForPopupMenu = -1;
                                  Form->HintHide();
                                  FWin->EditMenu->HideAllMenu();
                                  FWin->EditMenu->MainMenuButtonExecute();
                              };
                              P.OnGetHintText = [this](int32_t Index, String& Text) {
                                  if (!MenuBusy()) Text = GetHintText(MainMenuButton, Index);
                              };
                          })) {
        RCust C;
        C.ReflectColor(F, B, 0, 0);
        P->SetCust(C);
    }

    // Toolbar.
    if (auto* P = Prepare(Toolbar, FWin->Toolbar, N.ShowToolbar, u"Toolbar", [this](TPartsButtonbar& P) {
            P.AlwaysTextColorIsEnableColor = true;
            P.OnPaintCue = [this] { FWin->PaintCue(); };
            P.OnClick = [this](int32_t Index) {
                const int32_t Command = Toolbar->GetButtonCommandNo(Index);
                if (Command <= 0) return;
                const std::weak_ptr<const bool> Life = FWin->LifeToken();
                ExecuteCommand(FWin, TCommand(Command));
                if (!Life.expired()) FWin->ActiveEditor();
            };
            P.OnCustomDrawMenuIcon = [this](const TRect& IconRect, bool Enable, int32_t CommandNo, int32_t MenuIndex,
                                            TAlphaColor IconColor, const RCust& Cust) {
                FWin->EditMenu->CustomDrawMenuIcon(IconRect, Enable, CommandNo, MenuIndex, IconColor, Cust);
            };
            P.OnGetHintText = [this](int32_t Index, String& Text) {
                if (!MenuBusy()) Text = GetHintText(Toolbar, Index);
            };
        })) {
        RRecipe R = Recipe(F, G);
        R.Size = 13;
        P->SetCust(Build(Ui, R));
        ReflectToolbarButton();
        P->HoverBackColor = B;
        P->HeadSpaceRatio = O.ToolbarOnFileTab ? 0 : 1.0f;
        N.ToolbarButtonSize = P->Cust().BigBigLineHeight;
        N.ToolbarMargin = ScreenDpiScale(0);
        N.ToolbarWidth = (N.ToolbarButtonSize + N.ToolbarMargin) * std::max(P->ButtonCount() - 1, 0) + N.ToolbarButtonSize;
    }

    // Find input.
    if (auto* P = Prepare(FindInput, FWin->FindInput, N.ShowFindInput, u"FindInput", [this](TPartsEditDrop& P) {
            P.NoActiveIsAnotherColor = true;
            P.SetButtonVisible(ebkInLeft, true);
            P.SetButtonIconStr(ebkInLeft, IconFind);
            P.SetButtonVisible(ebkInRight, true);
            P.SetButtonIconStr(ebkInRightSecond, IconFindNext);
            P.SetButtonIconStr(ebkInRightThird, IconFindPrev);
            P.Button(ebkInLeft).OnMouseDown = [this] {
                if (MenuClosingMouseDown) {
                    FWin->Form()->HintHide();
                    return;
                }
                // The find options' menu, its top at the button's bottom (the popup moves its
                // point down by one UI line).
                const TRect& R = FindInput->ButtonRect(ebkInLeft);
                const TPoint Q = FWin->Form()->ClientToScreen(TPoint{R.Left, R.Bottom - FWin->CustUi.FontHeight});
                FWin->EditMenu->ExecutePopupMenuFindInputInLeftButton(Q);
            };
            P.Button(ebkInRight).OnMouseClick = [this] { FWin->EditFind->FindInputClear(); };
            P.Button(ebkInRightSecond).OnMouseClick = [this] { FWin->EditFind->FindInputFindNext(); };
            P.Button(ebkInRightThird).OnMouseClick = [this] { FWin->EditFind->FindInputFindPrev(); };
            P.OnReturn = [this] { FWin->EditFind->FindInputFindExecute(); };
            P.OnEdit = [this] { FWin->EditFind->FindInputEdited(); };
            P.OnDelOneChar = [this] { FWin->EditFind->FindInputDelOneChar(); };
            P.OnPaintCue = [this] { FWin->Form()->FormPaintCue(); };
            P.OnShowDropMenu = [this] {
                FWin->Form()->HintHide();
                FWin->EditMenu->HideAllMenu();
                FindInput->ChangeActive(true);
            };
            P.OnGetHintText = [this](int32_t Index, String& Text) {
                if (!MenuBusy()) Text = GetHintText(FindInput, Index);
            };
        })) {
        RRecipe R = Recipe(B, F, G);
        R.FontName = O.FindInputFontName.empty() ? String(u"メイリオ") : O.FindInputFontName;
        R.HeadSpace = 0.6f;
        R.HalfLineSpace = 0.5f;
        R.LineWidth = 0.05f;
        P->SetCust(Build(Ui, R));
        P->Enable = HasDocument;
        const RCust& C = P->Cust();
        for (TPartsEditButtonKind K : {ebkInLeft, ebkInRight}) {
            P->Button(K).HoverBackColorActive = BlendAlphaColor(C.FrontColor, C.BackColor, 0.75f);
            P->Button(K).HoverBackColorDeactive = BlendAlphaColor(C.FrontColor, C.BackColor, 0.4f);
        }
        // The list first: loading it enables the drop button by the history alone, and the same
        // button clears a find text that is set.
        P->SetDropMenuTexts(&O.FindHistoryTexts);
        const int32_t Count = FWin->EditFind->FindCount();
        P->SetButtonEnable(ebkInRight,
                           !FWin->EditFind->FindText().empty() || Count > 0 || P->DropMenuItemCount() > 0);
        P->SetButtonVisible(ebkInRightSecond, Count > 0);
        P->SetButtonVisible(ebkInRightThird, Count > 0);
        N.FindInputWidth = ScreenDpiScale(O.FindInputWidth);
        P->IsDropUpMenu = O.FindInputPlace == ppOnStatusbar;
    }

    // Replace input.
    if (auto* P = Prepare(ReplaceInput, FWin->ReplaceInput, N.ShowReplaceInput, u"ReplaceInput",
                          [this](TPartsEditDrop& P) {
                              P.NoActiveIsAnotherColor = true;
                              P.SetButtonVisible(ebkOutLeft, true);
                              P.SetButtonIconStr(ebkOutLeft, IconReplace);
                              P.SetButtonVisible(ebkInRight, true);
                              P.SetButtonIconStr(ebkInRight, IconHistory);
                              const auto Run = [this] {
                                  FWin->Form()->HintHide();
                                  FWin->EditMenu->HideAllMenu();
                                  FWin->EditFind->ReplaceInputExecute();
                              };
                              P.Button(ebkOutLeft).OnMouseClick = Run;
                              P.OnReturn = Run;
                              P.Button(ebkInRight).OnMouseClick = [this] {
                                  if (!ReplaceInput->Text().empty()) ReplaceInput->SetText(String());
                              };
                              P.OnEdit = [this] {
                                  const bool Has = !ReplaceInput->Text().empty();
                                  ReplaceInput->SetButtonIconStr(ebkInRight, Has ? IconClear : IconHistory);
                                  ReplaceInput->SetButtonEnable(ebkInRight, Has || ReplaceInput->DropMenuItemCount() > 0);
                                  ReplaceInput->SetButtonEnable(ebkOutLeft, Has);
                              };
                              P.OnDelOneChar = [this] {
                                  if (PartsImeOwner) return;
                                  ReplaceInput->DeleteLastDropMenuItem();
                                  TStringList& History = AppOption().ReplaceHistoryTexts;
                                  if (History.Count() > 0) History.Delete(0);
                              };
                              P.OnShowDropMenu = [this] {
                                  FWin->Form()->HintHide();
                                  FWin->EditMenu->HideAllMenu();
                                  ReplaceInput->ChangeActive(true);
                              };
                              P.OnPaintCue = [this] { FWin->Form()->FormPaintCue(); };
                              P.OnGetHintText = [this](int32_t Index, String& Text) {
                                  if (!MenuBusy()) Text = GetHintText(ReplaceInput, Index);
                              };
                          })) {
        RRecipe R = Recipe(B, F, B);
        R.FontName = u"メイリオ";
        R.HeadSpace = 0.6f;
        R.HalfLineSpace = 0.5f;
        R.LineWidth = 0.05f;
        P->SetCust(Build(Ui, R));
        P->Enable = HasDocument;
        P->SetButtonEnable(ebkOutLeft, !P->Text().empty());
        P->Button(ebkOutLeft).IconTextColor = F;
        P->Button(ebkOutLeft).HoverBackColorActive = BlendAlphaColor(F, B, 0.75f);
        P->SetDropMenuTexts(&O.ReplaceHistoryTexts);
        // The inner right button empties a text that is typed, history or not.
        P->SetButtonEnable(ebkInRight, !P->Text().empty() || P->DropMenuItemCount() > 0);
        P->IsDropUpMenu = O.FindInputPlace == ppOnStatusbar;
    }

    // Style menu.
    if (auto* P = Prepare(StyleMenu, FWin->StyleMenu, N.ShowStyleMenu, u"StyleMenu", [this](TPartsEditDrop& P) {
            P.EditEnable = false;
            P.Alignment = amJituki;
            P.HeadIconStr = IconStyle;
            P.DropMenuAllIcon = IconStyle;
            P.DropMenuViewItemCount = 20;
            P.OnShowDropMenu = [this] {
                FWin->Form()->HintHide();
                FWin->EditMenu->HideAllMenu();
            };
            P.OnDropMenuClick = [this](const RMenuItem& Item) {
                if (OnStyleSelect) OnStyleSelect(Item.Caption);
            };
            P.OnGetHintText = [this](int32_t Index, String& Text) {
                if (!MenuBusy()) Text = GetHintText(StyleMenu, Index);
            };
        })) {
        RRecipe R = Recipe(F, B, G);
        R.HalfLineSpace = 0.5f;
        R.LineWidth = 0.05f;
        P->SetCust(Build(Ui, R));
        const TEditStyleList& Styles = AppOption().StyleList();
        P->SetDropMenuTexts(&Styles.AllStyleNameList());
        P->SetDropMenuIndex(Styles.StyleNameToAllStyleIndex(FWin->WinStyle.StyleName));
        const RCust& C = P->Cust();
        N.StyleMenuWidth = 4 * C.FontHeight + GetTextDrawWidth(FWin->WinStyle.StyleName, C.FontName, C.FontHeight, false);
        P->IsDropUpMenu = O.StyleMenuPlace == ppOnStatusbar;
    }

    // Action bar.
    if (auto* P = Prepare(Actionbar, FWin->Actionbar, N.ShowActionbar, u"Actionbar", [this](TPartsButtonbar& P) {
            P.SetButtonCount(ActionbarButtonCount);
            for (int32_t i = 0; i < ActionbarButtonCount; ++i)
                P.ReflectButtonIcon(i, ActionbarCommands[i], ActionbarIcons[i],
                                    CommandItemTable[ActionbarCommands[i]].CustomDrawIcon);
            P.BottomAlignmentButtonCount = 2;
            P.OnPaintCue = [this] { FWin->PaintCue(); };
            P.OnClick = [this](int32_t Index) {
                const int32_t Command = Actionbar->GetButtonCommandNo(Index);
                if (Command > 0) ExecuteCommand(FWin, TCommand(Command));
            };
            // The list of the pressed button's bar.
            P.OnPopupMenuShowExecute = [this](TPoint Q) { FWin->EditMenu->ExecutePopupMenuActionbarAtMouse(Q); };
            P.OnGetHintText = [this](int32_t Index, String& Text) {
                if (!MenuBusy()) Text = GetHintText(Actionbar, Index);
            };
        })) {
        N.ActionbarWidth = ScreenDpiScale(O.ActionbarWidth);
        N.ActionbarMargin = static_cast<int32_t>(std::trunc(0.55 * N.ActionbarWidth));
        N.ActionbarButtonCount = ActionbarButtonCount;
        RRecipe R = Recipe(F, T);
        R.Size = static_cast<float>(DotToPoint(0.6f * N.ActionbarWidth, ScreenPixelsPerInch, 1));
        P->SetCust(Build(Ui, R));
        P->HoverBackColor = B;
        P->SelectButtonIndex = -1;
        if (N.ShowSidebar) P->SelectButtonIndex = ActionbarButtonOfSidebarKind(N.SidebarKind);
        FWin->RefreshActionbarVisibleAndEnable();
    }

    // Document information.
    if (auto* P = Prepare(DocumentInfo, FWin->DocumentInfo, N.ShowDocumentInfo, u"DocumentInfo",
                          [this](TPartsDocumentInfo& P) {
                              P.BackVisible = true;
                              P.IsRoundRect = true;
                              P.OnMouseClick = [this, &P] {
                                  P.ToggleDocumentInfoKind();
                                  ReflectDocumentInfoWidth();
                              };
                              // The kinds of count it can show.
                              P.OnPopupMenuShowExecute = [this](TPoint Q) {
                                  FWin->EditMenu->ExecutePopupMenuDocumentInfoAtMouse(Q);
                              };
                          })) {
        RRecipe R = Recipe(F, O.DocumentInfoPlace == ppOnStatusbar ? T : B, B);
        R.Ui = true;
        R.Accent = A;
        R.SetAccent = true;
        R.FontName = u"BIZ UDPゴシック";
        R.Size = 9.5f;
        R.LineWidth = 0.2f;
        P->SetCust(Build(Ui, R));
        P->OnGetHintText = [](int32_t, String& Text) { Text.clear(); };
        // Its width (by the shown kind and the document's deadlines) is laid out with the bars.
        if (!FWin->DocumentInfoBinding) FWin->DocumentInfoBinding = std::make_unique<TWinDocumentInfo>(FWin);
        FWin->DocumentInfoBinding->ReflectWin();
        N.DocumentInfoWidth = P->GetPartsWidth();
    }

    // Style tab.
    if (auto* P = Prepare(StyleTab, FWin->StyleTab, N.ShowStyleTab, u"StyleTab", [this](TPartsTab& P) {
            P.TabKind = tktrapezoid;
            P.OnPaintCue = [this] { FWin->Form()->FormPaintCue(); };
            P.OnTabClick = [this](int32_t, const String& Caption) {
                if (OnStyleSelect) OnStyleSelect(Caption);
            };
            P.OnTabDragEnd = [this](int32_t, const String& Caption) {
                if (OnStyleSelect) OnStyleSelect(Caption);
            };
            // A tab dragged onto its neighbour: the part moved it already, the tab list follows.
            P.OnTabExchanged = [](int32_t From, int32_t To) {
                if (EditApp) EditApp->StyleTabIndexForPopupMenu = From;
                ExchangeStyleTab(To < From, false);
            };
            P.OnAddTabButtonClick = [] { StyleTabAddStyleDialog(); };
            // The clicked tab's menu.
            P.OnPopupMenuShowExecute = [this](TPoint Q) { FWin->EditMenu->ExecutePopupMenuStyleTabAtMouse(Q); };
            P.OnGetHintText = [this](int32_t Index, String& Text) {
                if (!MenuBusy()) Text = GetHintText(StyleTab, Index);
            };
        })) {
        P->SetCust(Build(Ui, Recipe(F, T, B)));
        P->Enable = HasDocument;
        P->ClearTabMarkVisible();
        P->ReflectTabTexts(&AppOption().StyleTabList().Texts());
    }

    // Zoom slider.
    if (auto* P = Prepare(ZoomSlider, FWin->ZoomSlider, N.ShowZoomSlider, u"ZoomSlider", [this](TPartsSlider& P) {
            P.Center = 100;
            P.Min = 25;
            P.Max = 400;
            // A double click on the line goes back to the usual size, not to the smallest one.
            P.DoubleClickValue = 100;
            P.UnitStr = u"%";
            P.OnSlide = [this] { ZoomSliderSlide(); };
            P.OnPopupMenuShowExecute = [this](TPoint Q) { FWin->EditMenu->ExecutePopupMenuZoomSliderAtMouse(Q); };
            P.OnGetHintText = [this](int32_t Index, String& Text) {
                if (!MenuBusy()) Text = GetHintText(ZoomSlider, Index);
            };
        })) {
        const bool OnBar = O.ZoomSliderPlace == ppOnFileTab || O.ZoomSliderPlace == ppOnToolbar;
        P->SetCust(Build(Ui, Recipe(F, OnBar ? G : B, B)));
        N.ZoomSliderWidth = ScreenDpiScale(120);
    }

    // Zoom menu.
    if (auto* P = Prepare(ZoomMenu, FWin->ZoomMenu, N.ShowZoomMenu, u"ZoomMenu", [this](TPartsLabelDrop& P) {
            P.Alignment = amJituki;
            P.DropMenuViewItemCount = 30;
            P.OnDropMenuClick = [this](const RMenuItem& Item) { ZoomMenuChoose(Item.Index); };
            P.OnGetDropHintText = [this](int32_t Index, String& Text) {
                if (!MenuBusy()) Text = GetHintText(ZoomMenu, Index);
            };
        })) {
        RRecipe R = Recipe(F, B, B);
        R.FontName = u"メイリオ";
        R.HalfLineSpace = 0.5f;
        R.LineWidth = 0.05f;
        P->SetCust(Build(Ui, R));
        P->FrameColor = P->Cust().HalfColor;
        N.ZoomMenuWidth = ScreenDpiScale(FWin->WinStyle.WorkStyles[wpMain].PaperVisible ? 100 : 80);
        P->IsDropUpMenu = O.ZoomMenuPlace == ppOnStatusbar;
    }
}

// --- Toolbar ---------------------------------------------------------------------------------------

void TEditParts::ReflectToolbarButton() {
    if (!Toolbar) return;
    const TAppOption& O = AppOption();
    TStringList Names;
    if (!FWin->WinStyle.ToolbarCommand.empty()) {
        if (!FWinStyleToolbarCommandTexts) FWinStyleToolbarCommandTexts = std::make_unique<TStringList>();
        FWinStyleToolbarCommandTexts->SetCommaText(FWin->WinStyle.ToolbarCommand);
        Names.AddStrings(*FWinStyleToolbarCommandTexts);
    } else if (O.ToolbarCommandNameTexts.Count() > 0) {
        Names.AddStrings(O.ToolbarCommandNameTexts);
    } else {
        // The application keeps its default list unstored: the same default it writes back.
        Names.SetCommaText(O.ToolbarOnFileTab ? ToolbarDefaultOnFileTab : ToolbarDefaultOnToolbar);
    }
    Toolbar->Clear();
    Toolbar->SetButtonCount(Names.Count());
    Toolbar->ChangeColorButtonIndex = -1;
    for (int32_t i = 0; i < Names.Count(); ++i) {
        const TCommand Command = NameToCommand(Names[i]);
        if (Command == cmNone) continue;
        Toolbar->ReflectButtonIcon(i, Command, CommandItemTable[Command].Icon, CommandItemTable[Command].CustomDrawIcon);
        if (Command == cmFileSave) Toolbar->ChangeColorButtonIndex = i;
    }
}

void TEditParts::ReflectToolbarSaveButtonColor() {
    if (!Toolbar || Toolbar->ChangeColorButtonIndex < 0) return;
    const TAppOption& O = AppOption();
    TEditFile& Files = *FWin->EditFile;
    // Save in a pane showing a file of its own saves that file: the button tells its state.
    const TEditTextFile* File = Files.FocusPaneFile();
    if (!File) File = Files.FileCount() > 0 ? Files.GetTextFile() : nullptr;
    TAlphaColor Text = 0, Back = 0;
    if (File && File->Modified) {
        const bool Auto = File->AutoSaveEnable();
        Text = Auto ? O.ToolbarAutoSaveButtonTextColor : O.ToolbarSaveButtonTextColor;
        Back = Auto ? O.ToolbarAutoSaveButtonBackColor : O.ToolbarSaveButtonBackColor;
        // No colour of its own: the document's mark colour on the file tab.
        if (Back == 0) Back = Files.FileTabMarkColor(Files.FileIndex());
    }
    Toolbar->ChangeColorButtonTextColor = Text;
    Toolbar->ChangeColorButtonBackColor = Back;
}

// --- Action bar ------------------------------------------------------------------------------------

// --- After the panes ---------------------------------------------------------------------------------

void TEditParts::ReflectDocumentInfoWidth() {
    RWinNow& N = FWin->Now;
    if (!DocumentInfo || !N.ShowDocumentInfo) return;
    const int32_t Width = DocumentInfo->GetPartsWidth();
    if (Width == N.DocumentInfoWidth) return;
    N.DocumentInfoWidth = Width;
    if (FWin->EditRect) FWin->EditRect->RefreshPartsRect(false);
    FWin->PaintCue();
}

void TEditParts::ReflectWinStyleToBars(bool RecountAll) {
    TWork* Main = FWin->MainWork();
    if (!Main || FWin->WinStyle.OnlySidebarEditor) return;
    const RWinNow& N = FWin->Now;
    const RWorkStyle& S = Main->WorkStyle;
    const bool HasDocument = FWin->EditFile->FileCount() > 0;
    const TEditStyleList& Styles = AppOption().StyleList();
    if (StyleTab && N.ShowStyleTab) {
        const int32_t Index = StyleTab->FindTabIndex(FWin->WinStyle.StyleName);
        StyleTab->SetTabIndex(Index);
        if (Index >= 0) {
            const bool Known = Styles.ExistsStyleNameAll(FWin->WinStyle.StyleName);
            StyleTab->SetMarkVisible(Index, Known && !FWin->WinStyle.EqualBaseStyle());
            StyleTab->SetRingVisible(Index, !Known);
            StyleTab->SetMoonVisible(Index, N.DarkModeExecuting);
            StyleTab->SetMarkColor(Index, N.WinBackColor);
        }
        StyleTab->AdjustTabPosition(false);
    }
    if (StyleMenu && N.ShowStyleMenu) StyleMenu->SetText(FWin->WinStyle.StyleName);
    if (DocumentInfo) {
        if (!FWin->DocumentInfoBinding) FWin->DocumentInfoBinding = std::make_unique<TWinDocumentInfo>(FWin);
        // The pane the writer works in; the main pane while no other is focused.
        TWork* Focus = FWin->FocusWork();
        FWin->DocumentInfoBinding->ReflectWork(Focus ? Focus : Main, RecountAll);
        ReflectDocumentInfoWidth();
    }
    if (ZoomSlider && N.ShowZoomSlider) {
        ZoomSlider->SetValue(static_cast<int32_t>(std::trunc(Main->Now.ZoomRatio * 100)));
        ZoomSlider->NumberVisible = AppOption().ZoomSliderNumberVisible;
        ZoomSlider->Enable = HasDocument && !(S.NormalFontSizeAutoEnable && !S.PaperVisible);
    }
    if (ZoomMenu && N.ShowZoomMenu) {
        ZoomMenu->SetDropMenuCommaText(S.PaperVisible ? u"画面いっぱい,横幅いっぱい,縦幅いっぱい,400%,200%,150%,125%,100%,75%,50%,25%"
                                                      : u"400%,200%,150%,125%,100%,75%,50%,25%");
        ZoomMenu->SetText(GetZoomText(S.Zoom, S.PaperVisible));
        ZoomMenu->Enable = HasDocument && !S.NormalFontSizeAutoEnable;
    }
}

// --- Zoom ------------------------------------------------------------------------------------------

void TEditParts::ZoomSliderSlide() {
    TWork* Work = FWin->FocusWork();
    if (!Work || !FWin->CurrentTextFile || !ZoomSlider) return;
    FWin->WinStyle.WorkStyles[Work->WorkPain].Zoom = ZoomSlider->Value();
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
    FWin->Form()->HintShow();
}

void TEditParts::ZoomMenuChoose(int32_t Index) {
    TWork* Work = FWin->FocusWork();
    if (!Work) return;
    RWorkStyle& S = FWin->WinStyle.WorkStyles[Work->WorkPain];
    const bool Paper = Work->Now.PaperVisible;
    const int32_t Count = Paper ? int32_t(ZoomChoicesOnPaper.size()) : int32_t(ZoomChoicesNoPaper.size());
    if (Index < 0 || Index >= Count) return;
    S.Zoom = Paper ? ZoomChoicesOnPaper[Index] : ZoomChoicesNoPaper[Index];
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
    if (ZoomMenu) ZoomMenu->SetText(GetZoomText(S.Zoom, S.PaperVisible));
    if (TWork* W = FWin->FocusWork()) FWin->ReflectWorkStyle(W, true, false, true, true, true, -1);
}
