// The window's parts: made on first show in paint order, hidden but kept afterwards, the sizes
// they write for the layout, their colour and font recipes, the action bar's and toolbar's
// state, the zoom and hint texts, and the handlers of the sidebar's panels (font size, colours,
// option editor, note memo, file groups, diary years).

#include <gtest/gtest.h>

#include <cmath>

#include "ShellTestApp.h"
#include "dialogs/Form_ExecuteScript.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "editing/Parts_Editor.h"
#include "editing/Parts_Sidebar.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_OptionEdit.h"
#include "parts/Parts_RadioButton.h"
#include "parts/Parts_Slider.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_StyleList.h"
#include "settings/Unit_TabStyleList.h"
#include "base/Unit_Color.h"
#include "base/Unit_DateTime.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_Parts.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

// Every bar wanted, each placed part on the file tab, the sidebar closed.
void AllBars(TAppOption& O, TWin& Win) {
    O.MainMenubarVisible = O.MainMenuButtonVisible = O.FileTabNewFileButtonVisible = true;
    O.ActionbarVisible = O.ToolbarVisible = O.StatusbarVisible = true;
    O.ToolbarOnFileTab = false;
    O.FindInputVisible = O.ReplaceInputVisible = O.StyleTabVisible = true;
    O.StyleTabOnStatusbar = false;
    O.StyleMenuVisible = O.DocumentInfoVisible = O.ZoomSliderVisible = O.ZoomMenuVisible = true;
    O.FindInputPlace = O.StyleMenuPlace = O.DocumentInfoPlace = O.ZoomSliderPlace = O.ZoomMenuPlace = ppOnFileTab;
    O.ZoomOnlyPaperVisible = false;
    Win.FSidebarShowingModeIsVisible = false;
}

void Apply(TWin& Win) { Win.ReflectWinStyle(false, false, false, false, true); }

std::vector<String> PartNames(TWin& Win) {
    std::vector<String> Names;
    for (int32_t i = 0; i < Win.Form()->PartsCount(); ++i) Names.push_back(Win.Form()->Parts(i)->Name);
    return Names;
}

struct PartsWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    TEditParts* Parts = nullptr;
    // The parts of the start's first show (the default options).
    std::vector<String> FirstShown;
    explicit PartsWindow(bool WithDocument = true, const std::string& Text = "本文\n") {
        if (WithDocument) T.Start({T.User.Document("a.txt", Text)});
        else T.Start();
        Win = T.App->Win;
        Parts = Win->EditParts.get();
        FirstShown = PartNames(*Win);
        if (!WithDocument) Win->EditFile->CloseAllFile();
        AllBars(T.App->Option(), *Win);
        Apply(*Win);
    }
    TAppOption& O() { return T.App->Option(); }
    void ShowSidebar(TSidebarKind Kind) {
        Win->FSidebarShowingModeIsVisible = true;
        Win->FSidebarShowingKind = Kind;
        Apply(*Win);
    }
};

// --- Order, visibility and sizes --------------------------------------------------------------

TEST(EditParts, MadeOnFirstShowInPaintOrderAndOnlyHiddenAfterwards) {
    PartsWindow W;
    TWin& Win = *W.Win;
    // The editor area is the form's first part; the bars follow in the order they were first shown:
    // those of the default options at the start, then those the options turned on, in list order.
    const std::vector<String> Start = {u"Editor",      u"MainMenubar",  u"FileTab",  u"Toolbar",   u"FindInput",
                                       u"Actionbar",   u"DocumentInfo", u"StyleTab", u"ZoomSlider"};
    EXPECT_EQ(W.FirstShown, Start);
    std::vector<String> Bars = Start;
    for (const Char* Name : {u"MainMenuButton", u"StyleMenu", u"ZoomMenu"}) Bars.push_back(Name);
    EXPECT_EQ(PartNames(Win), Bars);
    EXPECT_EQ(Win.Editor, Win.EditParts->Editor);
    EXPECT_EQ(Win.Form()->Parts(0), Win.Editor);

    // Sizes in device pixels; the option widths are at 96 DPI.
    const RWinNow& N = Win.Now;
    TEditParts& P = *W.Parts;
    EXPECT_EQ(N.MainMenuBarHeight, P.MainMenuBar->Cust().LineHeight);
    EXPECT_EQ(N.FileTabHeight, static_cast<int32_t>(std::trunc(3.0 * P.FileTab->Cust().FontHeight)));
    EXPECT_EQ(N.ToolbarButtonSize, P.Toolbar->Cust().BigBigLineHeight);
    EXPECT_EQ(N.ToolbarWidth, N.ToolbarButtonSize * P.Toolbar->ButtonCount());
    EXPECT_EQ(N.ActionbarWidth, ScreenDpiScale(W.O().ActionbarWidth));
    EXPECT_EQ(N.ActionbarMargin, static_cast<int32_t>(std::trunc(0.55 * N.ActionbarWidth)));
    EXPECT_EQ(N.FindInputWidth, ScreenDpiScale(W.O().FindInputWidth));
    EXPECT_EQ(N.ZoomSliderWidth, ScreenDpiScale(120));
    EXPECT_EQ(N.ZoomMenuWidth, ScreenDpiScale(Win.WinStyle.WorkStyles[wpMain].PaperVisible ? 100 : 80));
    EXPECT_GT(N.StyleMenuWidth, 4 * P.StyleMenu->Cust().FontHeight);
    // The layout placed them.
    EXPECT_EQ(P.Toolbar->AllRect().Top, P.FileTab->AllRect().Bottom);
    EXPECT_EQ(P.MainMenuBar->MenuCount(), 7);
    EXPECT_EQ(P.FileTab->TabCount(), 1);

    // Hidden: the part stays, invisible; shown again it is the same part.
    W.O().ToolbarVisible = false;
    Apply(Win);
    TPartsButtonbar* Toolbar = P.Toolbar;
    EXPECT_FALSE(Toolbar->Visible);
    W.O().ToolbarVisible = true;
    Apply(Win);
    EXPECT_EQ(P.Toolbar, Toolbar);
    EXPECT_TRUE(Toolbar->Visible);

    // The find bar appends the parts it needs behind the ones there.
    W.ShowSidebar(sbFind);
    const std::vector<String> After = PartNames(Win);
    ASSERT_EQ(After.size(), Bars.size() + 3);
    EXPECT_EQ(After[Bars.size()], u"Sidebar");
    EXPECT_EQ(After[Bars.size() + 1], u"SidebarTitle");
    EXPECT_EQ(After[Bars.size() + 2], u"ReplaceInput");
    EXPECT_EQ(Win.Sidebar, P.Sidebar);
    // The find bar's title counts its hits once the sidebar shows them.
    EXPECT_EQ(U8(P.SidebarTitle->Text()), "検索　0件");
}

TEST(EditParts, AWindowThatNeverShowsABarNeverMakesIt) {
    PartsWindow W;
    W.O().ActionbarVisible = W.O().ToolbarVisible = W.O().MainMenubarVisible = false;
    ShellTestApp& T = W.T;
    T.App->WindowAddFileNew(true);
    TWin& Second = *T.App->Win;
    ASSERT_NE(&Second, W.Win);
    for (const String& Name : PartNames(Second))
        EXPECT_TRUE(Name != u"Actionbar" && Name != u"Toolbar" && Name != u"MainMenubar") << U8(Name);
    EXPECT_EQ(Second.Actionbar, nullptr);
}

// --- Colour and font recipes ------------------------------------------------------------------

TEST(EditParts, RecipesOfTheBarsAndPanels) {
    PartsWindow W;
    TWin& Win = *W.Win;
    TAppOption& O = W.O();
    O.FindInputFontName.clear();
    O.AibarAnswerFontName = u"游明朝";
    O.AibarFontSize = 13;
    O.AibarLineSpaceRatio = 0.6f;
    Apply(Win);
    // Every flag on at once, so every part is made and dressed.
    RWinNow& N = Win.Now;
    N.ShowSidebarTitle = N.ShowFileGroup = N.ShowAibar = N.ShowNotebar = N.ShowWritingSupportCategory =
        N.ShowDiaryYearSelect = N.ShowFontSizeUpButton = N.ShowFontSizeDownButton = N.ShowFontSizeStandardButton =
            N.ShowColorbar = N.ShowOptionCategory = N.ShowOptionEdit = N.ShowReplaceInput = true;
    N.SidebarKind = sbAi;
    W.Parts->AllPartsCreateAndUpdate();
    TEditParts& P = *W.Parts;
    const TAlphaColor F = N.WinFrontColor, B = N.WinBackColor, G = N.WinGroundColor, T = N.WinToolBackColor;
    RCust Init;
    Init.Init();
    const RCust& Ui = W.T.App->CustUi();
    const String Icon = IconFontName;
    struct Row {
        const char* Name;
        TPartsBase* Part;
        TAlphaColor Front, Back, Ground;
        String FontName;
        float Size, HalfLineSpace, HeadSpace, LineWidth;
    };
    const float I = Init.HalfLineSpaceRatio, H = Init.HeadSpaceRatio, L = Init.LineWidthRatio;
    const std::vector<Row> Rows = {
        {"main menu bar", P.MainMenuBar, F, B, Ui.GroundColor, Ui.FontName, 12, 0.5f, Ui.HeadSpaceRatio, Ui.LineWidthRatio},
        {"file tab", P.FileTab, F, B, G, Init.FontName, Init.FontSize, I, H, L},
        {"toolbar", P.Toolbar, F, G, Init.GroundColor, Init.FontName, 13, I, H, L},
        {"find input", P.FindInput, B, F, G, u"メイリオ", Init.FontSize, 0.5f, 0.6f, 0.05f},
        {"replace input", P.ReplaceInput, B, F, B, u"メイリオ", Init.FontSize, 0.5f, 0.6f, 0.05f},
        {"style menu", P.StyleMenu, F, B, G, Init.FontName, Init.FontSize, 0.5f, H, 0.05f},
        {"document information", P.DocumentInfo, F, B, B, u"BIZ UDPゴシック", 9.5f, Ui.HalfLineSpaceRatio,
         Ui.HeadSpaceRatio, 0.2f},
        {"style tab", P.StyleTab, F, T, B, Init.FontName, Init.FontSize, I, H, L},
        {"zoom slider (on the file tab)", P.ZoomSlider, F, G, B, Init.FontName, Init.FontSize, I, H, L},
        {"zoom menu", P.ZoomMenu, F, B, B, u"", Init.FontSize, 0.5f, H, 0.05f},
        {"sidebar title (AI bar)", P.SidebarTitle, F, B, Init.GroundColor, O.AibarTitleFontName, 14, 0.2f, H, L},
        {"file group", P.FileGroup, F, B, B, u"", Init.FontSize, 0.5f, H, L},
        {"AI answer", P.AiAnswer, B, F, B, u"", 13, 0.3f, 0.8f, L},
        {"note reference", P.NoteReference, B, F, B, u"", 12, 0.3f, 0.8f, L},
        {"writing-support category", P.WritingSupportCategory, F, B, B, u"", Init.FontSize, 0.5f, H, L},
        {"diary year", P.DiaryYearSelect, F, B, B, u"", Init.FontSize, 0.5f, H, L},
        {"font size up", P.FontSizeUpButton, B, F, B, Icon, 12, 0.3f, 0.8f, L},
        {"font size down", P.FontSizeDownButton, B, F, B, Icon, 12, 0.3f, 0.8f, L},
        {"font size standard", P.FontSizeStandardButton, B, F, B, Icon, 10, 0.3f, 0.8f, L},
        {"colour target", P.ColorTarget, B, F, B, u"", 12, 0.8f, 0.8f, L},
        {"colour palette", P.ColorPalette, B, F, B, Icon, 10, 0.3f, 0.8f, L},
        {"colour template", P.ColorTemplate, F, B, B, u"", 12, 0.5f, 0.8f, 0.05f},
        {"colour reset", P.ColorDefaultButton, B, F, B, u"游ゴシック", 11, 0.3f, 0.8f, L},
        {"option category", P.OptioneCategory, F, B, B, Init.FontName, Init.FontSize, 0.5f, H, L},
        {"option editor", P.OptionEdit, F, B, B, Init.FontName, 11, 0.4f, H, L},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        ASSERT_NE(R.Part, nullptr);
        const RCust& C = R.Part->Cust();
        EXPECT_EQ(C.FrontColor, R.Front);
        EXPECT_EQ(C.BackColor, R.Back);
        EXPECT_EQ(C.GroundColor, R.Ground);
        // Drop-down labels, memos and radio groups draw in a face of their own (empty: not compared).
        if (!R.FontName.empty()) { EXPECT_EQ(U8(C.FontName), U8(R.FontName)); }
        EXPECT_FLOAT_EQ(C.FontSize, R.Size);
        EXPECT_FLOAT_EQ(C.HalfLineSpaceRatio, R.HalfLineSpace);
        EXPECT_FLOAT_EQ(C.HeadSpaceRatio, R.HeadSpace);
        EXPECT_FLOAT_EQ(C.LineWidthRatio, R.LineWidth);
        EXPECT_GT(C.FontHeight, 0) << "derived";
    }
    // The document information's accent is the window's; the main-menu button takes only its two colours.
    EXPECT_EQ(P.DocumentInfo->Cust().AccentColor, N.WinAccentColor);
    EXPECT_EQ(P.MainMenuButton->Cust().FrontColor, F);
    EXPECT_EQ(P.MainMenuButton->Cust().FontHeight, 0);
    // The action bar's font is the point size of 0.6 of its width.
    EXPECT_EQ(P.Actionbar->Cust().BackColor, T);
    EXPECT_FLOAT_EQ(P.Actionbar->Cust().FontSize, std::trunc(0.6f * N.ActionbarWidth * 72 / ScreenPixelsPerInch));
}

TEST(EditParts, TheSidebarListTakesTheShownBarsSize) {
    PartsWindow W;
    W.O().FindbarFontSize = 9;
    W.O().BookmarkbarFontSize = 15;
    W.O().SidebarLineNoFontSizeRatio = 0.5f;
    W.ShowSidebar(sbFind);
    EXPECT_FLOAT_EQ(W.Win->SidebarCust.FontSize, 9);
    W.ShowSidebar(sbBookmark);
    const RCust& C = W.Win->SidebarCust;
    EXPECT_FLOAT_EQ(C.FontSize, 15);
    EXPECT_FLOAT_EQ(W.Parts->Sidebar->Cust().FontSize, 15) << "the sidebar part wears it";
    EXPECT_EQ(W.Parts->Sidebar->Cust().BackColor, W.Win->Now.WinBackColor);
    const RWinNow& N = W.Win->Now;
    EXPECT_EQ(N.SidebarButtonWidth, static_cast<int32_t>(std::trunc(1.3 * C.FontHeight)));
    EXPECT_EQ(N.SidebarHankakuCharWidth, C.FontHeight / 2);
    EXPECT_EQ(N.SidebarLineNoFontHeight, static_cast<int32_t>(std::trunc(C.FontHeight * 0.5f)));
    EXPECT_EQ(N.SideBarDivideLineSize, W.T.App->CustUi().HalfFontHeight);
}

// --- Action bar and toolbar ---------------------------------------------------------------------

// The action bar is made from its table: thirteen buttons in order, each with its command, its
// icon, the command's custom-draw flag and the command's caption as hint.
TEST(EditParts, ActionbarButtonsComeFromItsTable) {
    PartsWindow W;
    const TPartsButtonbar& Bar = *W.Parts->Actionbar;
    ASSERT_EQ(Bar.ButtonCount(), ActionbarButtonCount);
    for (int32_t i = 0; i < ActionbarButtonCount; ++i) {
        const RButtonItem& B = Bar.ButtonItem(i);
        EXPECT_EQ(B.CommandNo, ActionbarCommands[i]) << i;
        EXPECT_EQ(U8(B.IconStr), U8(ActionbarIcons[i])) << i;
        EXPECT_EQ(B.CustomDrawIcon, CommandItemTable[ActionbarCommands[i]].CustomDrawIcon) << i;
        EXPECT_EQ(U8(W.Parts->GetHintText(W.Parts->Actionbar, i)), U8(CommandItemTable[ActionbarCommands[i]].Caption))
            << i;
    }
    EXPECT_EQ(U8(W.Parts->GetHintText(W.Parts->Actionbar, ActionbarButtonCount)), "");
}

TEST(EditParts, ActionbarHighlightsTheShownBar) {
    PartsWindow W;
    EXPECT_EQ(W.Parts->Actionbar->SelectButtonIndex, -1);
    const std::pair<TSidebarKind, int32_t> Rows[] = {{sbFile, 0},    {sbOutline, 1}, {sbFind, 2},    {sbBookmark, 3},
                                                     {sbNote, 4},    {sbLibrary, 6}, {sbCharacter, 5}, {sbIdea, 7},
                                                     {sbAi, 8},      {sbDiary, 11},  {sbFont, 12},   {sbColor, 12},
                                                     {sbCust, 12}};
    for (const auto& [Kind, Button] : Rows) {
        W.ShowSidebar(Kind);
        EXPECT_EQ(W.Parts->Actionbar->SelectButtonIndex, Button) << Kind;
    }
}

TEST(EditParts, ActionbarShowsAndEnablesByDocument) {
    struct Row {
        const char* Name;
        bool WithDocument, SideFile, AiKey;
        std::vector<bool> Enabled;  // by button
        bool CharacterShown;
    };
    const std::vector<Row> Rows = {
        {"no document", false, false, false, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, false},
        {"a document", true, false, false, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}, false},
        {"a document with a side file and an AI key", true, true, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, true},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        ShellTestApp T;
        const String Doc = T.User.Document("a.txt");
        if (R.SideFile) T.User.Document(U8(All_FileNameWithoutPathWithExt(WritingSupportFileName(Doc, CharactorKindText))));
        if (R.WithDocument) T.Start({Doc});
        else T.Start();
        if (R.AiKey) T.App->UserInfo.ChatGptApiKeyText = u"key";
        TWin& Win = *T.App->Win;
        if (!R.WithDocument) Win.EditFile->CloseAllFile();
        AllBars(T.App->Option(), Win);
        Apply(Win);
        TPartsButtonbar& Bar = *Win.EditParts->Actionbar;
        ASSERT_EQ(Bar.ButtonCount(), ActionbarButtonCount);
        for (int32_t i = 0; i < ActionbarButtonCount; ++i) {
            EXPECT_EQ(Bar.GetButtonCommandNo(i), ActionbarCommands[i]);
            EXPECT_EQ(Bar.GetButtonEnable(i), R.Enabled[i]) << "button " << i;
        }
        EXPECT_EQ(Bar.ButtonItem(5).Visible, R.CharacterShown);
        EXPECT_TRUE(Bar.ButtonItem(11).Visible && Bar.ButtonItem(12).Visible);
        EXPECT_FALSE(Bar.ButtonItem(3).Visible) << "no bookmark";
    }
}

TEST(EditParts, ToolbarKeepsSlotsAndShowsTheSaveState) {
    PartsWindow W;
    TWin& Win = *W.Win;
    TAppOption& O = W.O();
    Win.WinStyle.ToolbarCommand = u"Undo,NoSuchCommand,FileSave";
    W.Parts->ReflectToolbarButton();
    TPartsButtonbar& Bar = *W.Parts->Toolbar;
    ASSERT_EQ(Bar.ButtonCount(), 3);
    EXPECT_EQ(Bar.GetButtonCommandNo(0), cmUndo);
    EXPECT_EQ(Bar.GetButtonCommandNo(1), 0);
    EXPECT_EQ(Bar.ChangeColorButtonIndex, 2);

    O.ToolbarSaveButtonTextColor = 0xFF111111;
    O.ToolbarSaveButtonBackColor = 0xFF222222;
    O.ToolbarAutoSaveButtonTextColor = 0xFF333333;
    O.ToolbarAutoSaveButtonBackColor = 0xFF444444;
    TEditTextFile& Doc = *Win.EditFile->GetTextFile();
    Doc.Option()->AutoSave = true;
    struct Row {
        const char* Name;
        bool Modified;
        TAutoSaveKind AutoSave;
        TAlphaColor SaveBack;
        TAlphaColor Text, Back;
    };
    const TAlphaColor Mark = O.FileTabMarkColorModified;
    const std::vector<Row> Rows = {
        {"saved", false, asNone, 0xFF222222, 0, 0},
        {"modified", true, asNone, 0xFF222222, 0xFF111111, 0xFF222222},
        {"modified, no colour of its own: the tab's mark", true, asNone, 0, 0xFF111111, Mark},
        {"modified and saved automatically", true, asCust, 0xFF222222, 0xFF333333, 0xFF444444},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Doc.Modified = R.Modified;
        O.AutoSaveKind = R.AutoSave;
        O.ToolbarSaveButtonBackColor = R.SaveBack;
        Win.RefreshToolbar();
        EXPECT_EQ(Bar.ChangeColorButtonTextColor, R.Text);
        EXPECT_EQ(Bar.ChangeColorButtonBackColor, R.Back);
    }
}

// Applying a style brings the bars' buttons in line with the document and the panes just bound:
// the toolbar greys what cannot run (the parts are rebuilt with every button on), the action bar
// shows the outline button only under a style with headings.
TEST(EditParts, ApplyingAStyleRefreshesTheToolbarAndActionbar) {
    PartsWindow W;
    TWin& Win = *W.Win;
    TAppOption& O = W.O();
    TEditTextFile& Doc = *Win.EditFile->GetTextFile();
    const String Style = Win.WinStyle.StyleName;
    RWinStyle Plain = O.StyleList().GetWinStyle(Style);
    Plain.ToolbarCommand = u"Undo,FileSave";
    Plain.WorkStyles[wpMain].OutlineEnable = false;
    O.StyleList().UpdateWinStyle(Plain);
    Apply(Win);
    TPartsButtonbar& Bar = *W.Parts->Toolbar;
    TPartsButtonbar& Actions = *W.Parts->Actionbar;
    ASSERT_EQ(Bar.ButtonCount(), 2);
    EXPECT_FALSE(Bar.GetButtonEnable(0)) << "nothing to undo";
    EXPECT_FALSE(Bar.GetButtonEnable(1)) << "nothing to save";
    EXPECT_FALSE(Actions.ButtonItem(1).Visible) << "no headings, no outline button";

    Doc.Modified = true;
    RWinStyle Outlined = Plain;
    Outlined.WorkStyles[wpMain].OutlineEnable = true;
    O.StyleList().UpdateWinStyle(Outlined);
    Apply(Win);
    EXPECT_FALSE(Bar.GetButtonEnable(0));
    EXPECT_TRUE(Bar.GetButtonEnable(1)) << "a modified document can be saved";
    EXPECT_TRUE(Actions.ButtonItem(1).Visible) << "the new style's headings";
}

// A typed character reaches the edit step without a command: the step itself brings the undo and
// save buttons up.
TEST(EditParts, TypingEnablesUndoAndSaveOnTheToolbar) {
    PartsWindow W;
    TWin& Win = *W.Win;
    TAppOption& O = W.O();
    RWinStyle Plain = O.StyleList().GetWinStyle(Win.WinStyle.StyleName);
    Plain.ToolbarCommand = u"Undo,FileSave";
    O.StyleList().UpdateWinStyle(Plain);
    Apply(Win);
    TPartsButtonbar& Bar = *W.Parts->Toolbar;
    ASSERT_EQ(Bar.ButtonCount(), 2);
    ASSERT_FALSE(Bar.GetButtonEnable(0));
    Win.Now.Pain = pnBody;
    ASSERT_NE(Win.FocusWork(), nullptr);
    Win.FocusWork()->Edit->InputByKeyboard(u"あ");
    EXPECT_TRUE(Bar.GetButtonEnable(0)) << "something to undo";
    EXPECT_TRUE(Bar.GetButtonEnable(1)) << "something to save";
}

// A style applied with the font bar open selects the body font's line and scrolls to it; with
// the colour bar open the four targets and the palette show the new style's colours.
TEST(EditParts, SidebarPanelsFollowTheAppliedStyle) {
    PartsWindow W;
    TWin& Win = *W.Win;
    TAppOption& O = W.O();
    TStringList& Fonts = *Win.GetFontNameList();
    // The font bar needs more lines than it shows: a machine with few Japanese fonts gets made-up
    // names after its own.
    for (int32_t i = 1; Fonts.Count() <= 40; ++i) Fonts.Add(u"ＺＺ書体" + IntToStr(i));
    const int32_t Last = Fonts.Count() - 1;
    RWinStyle Style = O.StyleList().GetWinStyle(Win.WinStyle.StyleName);
    Style.WorkStyles[wpMain].NormalFontName = Fonts.Strings(Last);
    O.StyleList().UpdateWinStyle(Style);
    W.ShowSidebar(sbFont);
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, Last);
    EXPECT_GT(Win.SidebarScrollY, 0) << "the body font's line is brought into view";

    W.ShowSidebar(sbColor);
    Style.WorkStyles[wpMain].NormalFontTextColor = 0xFF102030;
    Style.WorkStyles[wpMain].NormalFontBackColor = 0xFFF0E0D0;
    Style.WorkStyles[wpMain].SelectFontBackColor = 0xFF3366AA;
    Style.WorkStyles[wpMain].CaretColor = 0xFFAA3300;
    O.StyleList().UpdateWinStyle(Style);
    Apply(Win);
    ASSERT_NE(W.Parts->ColorTarget, nullptr);
    const TAlphaColor Expected[] = {0xFF102030, 0xFFF0E0D0, 0xFF3366AA, 0xFFAA3300};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(W.Parts->ColorTarget->GetButtonColor(i), Expected[i]) << "target " << i;
    EXPECT_EQ(W.Parts->ColorPalette->SelectColor(), Expected[W.Parts->ColorTarget->SelectIndex]);
}

// --- Zoom and hints -----------------------------------------------------------------------------

TEST(EditParts, ZoomTexts) {
    const struct {
        int32_t Zoom;
        bool OnPaper;
        const char* Text;
    } Rows[] = {{-2, true, "縦幅いっぱい"}, {-1, true, "横幅いっぱい"}, {0, true, "画面いっぱい"}, {125, true, "125%"},
                {-1, false, "100%"},        {0, false, "100%"},        {75, false, "75%"}};
    for (const auto& R : Rows) EXPECT_EQ(U8(TEditParts::GetZoomText(R.Zoom, R.OnPaper)), R.Text) << R.Zoom;
}

TEST(EditParts, BarsShowTheWindowsStyleAndZoom) {
    PartsWindow W;
    TWin& Win = *W.Win;
    TEditParts& P = *W.Parts;
    const RWorkStyle& S = Win.MainWork()->WorkStyle;
    EXPECT_EQ(U8(P.StyleMenu->Text()), U8(Win.WinStyle.StyleName));
    EXPECT_EQ(P.StyleTab->TabIndex(), P.StyleTab->FindTabIndex(Win.WinStyle.StyleName));
    EXPECT_EQ(P.ZoomSlider->Value(), static_cast<int32_t>(std::trunc(Win.MainWork()->Now.ZoomRatio * 100)));
    EXPECT_EQ(P.ZoomMenu->DropMenuItemCount(), S.PaperVisible ? 11 : 8);
    EXPECT_EQ(U8(P.ZoomMenu->Text()), U8(TEditParts::GetZoomText(S.Zoom, S.PaperVisible)));
    // A choice of the zoom menu goes into the pane's style and shows as the menu's text.
    P.ZoomMenuChoose(S.PaperVisible ? 4 : 1);
    EXPECT_EQ(Win.WinStyle.WorkStyles[wpMain].Zoom, 200);
    EXPECT_EQ(U8(P.ZoomMenu->Text()), "200%");
}

// The zoom slider: a press beside the bar steps the pane's zoom, and a double click on the line
// goes back to 100 %, not to the smallest zoom.
TEST(EditParts, ZoomSliderStepsAndADoubleClickResetsToTheUsualSize) {
    PartsWindow W;
    TWin& Win = *W.Win;
    TPartsSlider& S = *W.Parts->ZoomSlider;
    ASSERT_TRUE(S.Visible && S.Enable);
    const TRect& Line = S.DoubleClickRect();
    const TPoint P{Line.Right - 2, S.CenterY()};
    S.PartsMouseDown(mbLeft, TShiftState(), P, P);
    S.PartsMouseUp(mbLeft, TShiftState(), P, P);
    EXPECT_EQ(Win.WinStyle.WorkStyles[wpMain].Zoom, 130);
    // The second press of a double click arrives as the double click.
    S.PartsMouseDoubleClick(P, P);
    S.PartsMouseUp(mbLeft, TShiftState(), P, P);
    EXPECT_EQ(Win.WinStyle.WorkStyles[wpMain].Zoom, 100);
    EXPECT_EQ(S.Value(), 100);
}

// The style tab's own events: a tab dragged onto its neighbour moves in the tab list too, and the
// add button asks for the style to add.
TEST(EditParts, StyleTabDragAndAddButton) {
    PartsWindow W;
    TEditParts& P = *W.Parts;
    TTabStyleList& Tabs = W.O().StyleTabList();
    const String First = Tabs.Texts()[0], Second = Tabs.Texts()[1];
    ASSERT_TRUE(P.StyleTab->OnTabExchanged);
    P.StyleTab->OnTabExchanged(1, 0);
    EXPECT_EQ(U8(Tabs.Texts()[0]), U8(Second));
    EXPECT_EQ(U8(Tabs.Texts()[1]), U8(First));
    EXPECT_EQ(U8(W.O().StyleTabCommaText), U8(Tabs.CommaText()));
    EXPECT_EQ(W.T.App->StyleTabIndexForPopupMenu, -1);
    ASSERT_TRUE(P.StyleTab->OnAddTabButtonClick);
    TDialogScript Script({DialogAnswerCancel()});
    P.StyleTab->OnAddTabButtonClick();
    ASSERT_EQ(Script.Calls().size(), 1u);
    EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogStyleSelect");
}

TEST(EditParts, HintTexts) {
    PartsWindow W(true, "猫と猫\n");
    TEditParts& P = *W.Parts;
    TWin& Win = *W.Win;
    struct Row {
        TPartsBase* Part;
        int32_t Index;
        String Hint;
    };
    const String Doc = Win.EditFile->GetTextFile()->FileNameWithPathWithExt();
    std::vector<Row> Rows = {
        {P.MainMenuButton, 0, u"メインメニュー"}, {P.FileTab, -4, u"閉じる"},        {P.FileTab, -3, u"右へスクロール"},
        {P.FileTab, -2, u"左へスクロール"},       {P.FileTab, -1, u"新規文書作成"},  {P.FileTab, 0, Doc},
        {P.FindInput, ebkInLeft, u"検索オプション"}, {P.FindInput, ebkInRight, u"検索履歴"},
        {P.FindInput, ebkInRightSecond, u"次の検索語へ移動"}, {P.FindInput, ebkOutLeft, u""},
        {P.Actionbar, 1, CommandItemTable[cmOutlinebar].Caption}, {P.StyleTab, -1, u"新規スタイル作成"},
        {P.StyleTab, 0, u""},                   {P.StyleMenu, ebkInRight, u"スタイル一覧"}, {P.ZoomMenu, 2, u"表示倍率一覧"},
    };
    for (const Row& R : Rows) EXPECT_EQ(U8(P.GetHintText(R.Part, R.Index)), U8(R.Hint)) << U8(R.Part->Name) << R.Index;
    // With a find text the inner buttons name the count and the clear.
    Win.EditFind->ExecuteFindByText(u"猫");
    EXPECT_EQ(U8(P.GetHintText(P.FindInput, ebkInLeft)), "検索 2件");
    EXPECT_EQ(U8(P.GetHintText(P.FindInput, ebkInRight)), "検索語の解除");
    // A press that only closed a menu leaves every hint empty.
    MenuClosingMouseDown = true;
    EXPECT_EQ(U8(P.GetHintText(P.MainMenuButton, 0)), "");
    MenuClosingMouseDown = false;
}

// Clearing the find and replace histories empties both inputs' drop lists at once; the history
// button stays only where something is left to clear.
TEST(EditParts, HistoryClearEmptiesTheInputsDropLists) {
    PartsWindow W(true, "猫と猫\n");
    TEditParts& P = *W.Parts;
    W.O().FindHistoryTexts.SetCommaText(u"犬,猫");
    W.O().ReplaceHistoryTexts.SetCommaText(u"狐");
    W.Win->EditFind->ShowFindbar(false);  // the replace input comes with the find bar
    Apply(*W.Win);
    ASSERT_NE(P.ReplaceInput, nullptr);
    ASSERT_EQ(P.FindInput->DropMenuTexts().Count(), 2);
    ASSERT_EQ(P.ReplaceInput->DropMenuTexts().Count(), 1);
    ASSERT_TRUE(P.FindInput->Button(ebkInRight).Enable);
    W.O().OnConfirm = [](const String&) { return true; };
    ExecuteCommand(W.Win, cmFindReplaceHidtoryClear);
    EXPECT_EQ(W.O().FindHistoryTexts.Count(), 0);
    EXPECT_EQ(P.FindInput->DropMenuTexts().Count(), 0);
    EXPECT_EQ(P.ReplaceInput->DropMenuTexts().Count(), 0);
    EXPECT_FALSE(P.FindInput->Button(ebkInRight).Enable) << "no find text, no matches";
    EXPECT_FALSE(P.FindInput->Button(ebkInRightSecond).Visible);
    // With matches on show the button clears the find text and the step buttons stay.
    W.Win->EditFind->ExecuteFindByText(u"猫");
    W.O().FindHistoryTexts.Clear();
    ExecuteCommand(W.Win, cmFindReplaceHidtoryClear);
    EXPECT_TRUE(P.FindInput->Button(ebkInRight).Enable);
    EXPECT_TRUE(P.FindInput->Button(ebkInRightSecond).Visible);
    W.O().OnConfirm = nullptr;
}

// The inputs' inner right buttons empty a text that is set; a later style application (another
// style, a zoom) keeps them pressable though the histories are empty.
TEST(EditParts, ClearButtonsStayWhileATextIsSetWithoutHistory) {
    PartsWindow W(true, "猫と猫\n");
    TEditParts& P = *W.Parts;
    // The find input on the file tab, the find bar closed.
    W.Win->EditFind->ExecuteFindByText(u"猫");
    W.O().FindHistoryTexts.Clear();
    ChangeAppOptionStyleSelect(u"読書");
    EXPECT_TRUE(P.FindInput->Button(ebkInRight).Enable) << "the find text is set";
    W.Win->EditFind->FindInputClear();
    ChangeAppOptionStyleSelect(u"標準");
    EXPECT_FALSE(P.FindInput->Button(ebkInRight).Enable) << "no text, no matches, no history";
    // The replace input comes with the find bar.
    W.Win->EditFind->ShowFindbar(false);
    Apply(*W.Win);
    ASSERT_NE(P.ReplaceInput, nullptr);
    P.ReplaceInput->SetText(u"犬");
    W.O().ReplaceHistoryTexts.Clear();
    ChangeAppOptionStyleSelect(u"読書");
    EXPECT_TRUE(P.ReplaceInput->Button(ebkInRight).Enable) << "the replace text is typed";
    P.ReplaceInput->Button(ebkInRight).OnMouseClick();
    EXPECT_TRUE(P.ReplaceInput->Text().empty());
    ChangeAppOptionStyleSelect(u"標準");
    EXPECT_FALSE(P.ReplaceInput->Button(ebkInRight).Enable);
}

// --- Sidebar panels -----------------------------------------------------------------------------

TEST(EditParts, FontSizeButtonsStepWithinTheirLimitsAndApplyTheStyle) {
    const struct {
        TFontSizeButtonKind Kind;
        float From, To;
    } Rows[] = {{fsbUp, 10, 10.5f}, {fsbUp, 99.5f, 100}, {fsbUp, 100, 100}, {fsbUp, 120, 120},
                {fsbDown, 10, 9.5f}, {fsbDown, 3.5f, 3},  {fsbDown, 3, 3},    {fsbDown, 2, 2}};
    PartsWindow W;
    TWin& Win = *W.Win;
    for (const auto& R : Rows) {
        Win.WinStyle.WorkStyles[wpMain].NormalFontSize = R.From;
        const int32_t Paints = Win.PaintCount;
        W.Parts->FontSizeButtonClick(R.Kind);
        EXPECT_FLOAT_EQ(Win.WinStyle.WorkStyles[wpMain].NormalFontSize, R.To) << R.From;
        EXPECT_FLOAT_EQ(Win.MainWork()->WorkStyle.NormalFontSize, R.To) << "applied";
        EXPECT_GT(Win.PaintCount, Paints) << "applied again even when nothing changed";
    }
    W.Parts->FontSizeButtonClick(fsbStandard);
    RWorkStyle Base;
    SetDefaultWorkStyle(Win.WinStyle.WorkStyles[wpMain].WorkBaseStyleName, Base);
    EXPECT_FLOAT_EQ(Win.MainWork()->WorkStyle.NormalFontSize, Base.NormalFontSize);
}

TEST(EditParts, ColourTemplatesAndPalette) {
    // Without a main pane a template changes nothing.
    {
        PartsWindow W(false);
        const RWinStyle Before = W.Win->WinStyle;
        W.Parts->ColorTemplateChoose(5);
        EXPECT_EQ(W.Win->WinStyle.WorkStyles[wpMain].NormalFontTextColor, Before.WorkStyles[wpMain].NormalFontTextColor);
    }
    PartsWindow W;
    W.ShowSidebar(sbColor);
    TWin& Win = *W.Win;
    TEditParts& P = *W.Parts;
    // Template 5: light text on a dark back, in the pane, the window style, the targets and the list.
    P.ColorTemplateChoose(5);
    const RWorkStyle& S = Win.MainWork()->WorkStyle;
    EXPECT_EQ(S.NormalFontTextColor, 0xFFA5C3C3u);
    EXPECT_EQ(S.NormalFontBackColor, 0xFF361919u);
    EXPECT_EQ(Win.WinStyle.WorkStyles[wpMain].NormalFontBackColor, 0xFF361919u);
    EXPECT_EQ(P.ColorTarget->GetButtonColor(1), 0xFF361919u);
    EXPECT_EQ(P.ColorPalette->SelectColor(), 0xFFA5C3C3u) << "the selected target is the text";
    EXPECT_EQ(W.O().StyleList().GetWinStyle(Win.WinStyle.StyleName).WorkStyles[wpMain].NormalFontTextColor,
              0xFFA5C3C3u);
    EXPECT_EQ(Win.Now.SidebarBackColor, 0xFF361919u);
    for (int32_t Bad : {-1, 17}) {
        P.ColorTemplateChoose(Bad);
        EXPECT_EQ(Win.MainWork()->WorkStyle.NormalFontTextColor, 0xFFA5C3C3u);
    }
    // The palette on the back target: the pane's back and the stored style follow, and the ini.
    P.ColorTarget->SelectIndex = 1;
    P.ColorTargetChange();
    EXPECT_EQ(P.ColorPalette->SelectColor(), 0xFF361919u);
    P.ColorPalette->SetSelectColor(0xFF204060);
    P.ColorPaletteChange();
    EXPECT_EQ(Win.MainWork()->WorkStyle.NormalFontBackColor, 0xFF204060u);
    EXPECT_EQ(P.ColorTarget->GetButtonColor(1), 0xFF204060u);
    EXPECT_EQ(W.O().StyleList().GetWinStyle(Win.WinStyle.StyleName).WorkStyles[wpMain].NormalFontBackColor,
              0xFF204060u);
    TMemIniFile Ini(W.T.App->IniFileName());
    TAppOption Reread(&Ini);
    Reread.ReadIniAppOption();
    EXPECT_EQ(Reread.StyleList().GetWinStyle(Win.WinStyle.StyleName).WorkStyles[wpMain].NormalFontBackColor,
              0xFF204060u);
}

// The settings bar first opens on the basic options: its title counts what its category shows.
TEST(EditParts, SettingsBarOpensOnTheBasicOptions) {
    PartsWindow W;
    W.ShowSidebar(sbCust);
    TEditParts& P = *W.Parts;
    ASSERT_NE(P.OptioneCategory, nullptr);
    EXPECT_EQ(U8(P.OptioneCategory->Text()), "基本的な設定項目");
    int32_t Basic = 0;
    for (int32_t i = 0; i < TOptionIndexCount; ++i)
        if (String(OptionDefaults[i].CategoryCommaText).find(u"基本的な設定項目") != String::npos) ++Basic;
    ASSERT_GT(Basic, 0);
    ASSERT_LT(Basic, TOptionIndexCount);
    EXPECT_EQ(OptionNameList().Count(), Basic);
    EXPECT_EQ(U8(P.SidebarTitle->Text()), "設定　" + std::to_string(Basic) + "項目");
}

TEST(EditParts, OptionEditorStoresByIndex) {
    PartsWindow W;
    TWin& Win = *W.Win;
    W.ShowSidebar(sbCust);
    const auto Text = [](const String& S) {
        RValue V;
        V.Kind = ovkString;
        V.S = S;
        return V;
    };
    const auto Lines = [](const String& S) {
        RValue V;
        V.Kind = ovkTexts;
        V.S = S;
        return V;
    };
    const auto Bool = [](bool B) {
        RValue V;
        V.Kind = ovkBoolean;
        V.B = B;
        return V;
    };
    const auto WinValue = [&](TOptionIndex I) { return Win.WinStyle.GetValue(I); };
    const auto PaneValue = [&](TOptionIndex I) { return Win.MainWork()->WorkStyle.GetValue(I); };
    const auto DocValue = [&](TOptionIndex I) { return Win.CurrentTextFile->Option()->GetValue(I); };
    const auto AppValue = [&](TOptionIndex I) { return W.O().GetValue(I); };
    struct Row {
        int32_t Index;
        RValue Value;
        std::function<RValue(TOptionIndex)> Store;
    };
    const std::vector<Row> Rows = {
        {10, Text(u"9.9"), WinValue},
        {11, Text(u"縦書き"), PaneValue},
        {568, Bool(true), PaneValue},
        {569, Text(u""), DocValue},
        {596, Lines(u"説明の文"), DocValue},
        {597, Text(u"/tmp/文書"), AppValue},
        {798, Bool(!W.O().GdiEnable), AppValue},
    };
    for (const Row& R : Rows) {
        const auto Index = static_cast<TOptionIndex>(R.Index);
        W.Parts->OptionEditChanged(Index, R.Value, W.O().ColorRegular, W.O().ColorHistory);
        EXPECT_TRUE(EqualOptionValue(R.Store(Index), R.Value)) << R.Index;
        EXPECT_EQ(Win.Now.Pain, pnSidebar) << R.Index;
    }
    EXPECT_TRUE(Win.MainWork()->Now.StopEdit) << "the read-only pane option took effect";
    // A colour value takes the editor's colour grids.
    AGridColor Regular{};
    Regular[0] = 0xFF123456;
    RValue Color;
    Color.Kind = ovkColor;
    Color.C = 0xFF654321;
    W.Parts->OptionEditChanged(oiCaretColor, Color, Regular, W.O().ColorHistory);
    EXPECT_EQ(W.O().ColorRegular[0], 0xFF123456u);
}

// A value edited far down the whole option list keeps the list where it was, laid out for that
// place: the edited line is still drawn in the list's body (before, the scroll came back without
// the lines, and the list showed empty).
TEST(EditParts, AnOptionEditedFarDownTheListKeepsItsLinesInView) {
    PartsWindow W;
    TWin& Win = *W.Win;
    OptionNameFilter = u"すべての設定項目";
    W.ShowSidebar(sbCust);
    ASSERT_NE(Win.ScrollbarSidebar, nullptr);
    int32_t Line = -1;
    for (int32_t i = 0; i < OptionNameList().Count(); ++i)
        if (OptionNameListIndex(i) == oiReplaceInputVisible) Line = i;
    ASSERT_GT(Line, 100);
    const int32_t LH = W.Parts->Sidebar->Cust().LineHeight;
    Win.ScrollbarSidebar->SetSidebarScrollY(LH * (Line - 2));
    const int32_t ScrollY = Win.SidebarScrollY;
    ASSERT_GT(ScrollY, 0);
    Win.Now.SidebarSelectViewLineNo = Line;
    W.Parts->Sidebar->RefreshPanelOptionItem();
    RValue Shown;
    Shown.Kind = ovkBoolean;
    Shown.B = !W.O().ReplaceInputVisible;
    W.Parts->OptionEditChanged(oiReplaceInputVisible, Shown, W.O().ColorRegular, W.O().ColorHistory);
    EXPECT_EQ(Win.SidebarScrollY, ScrollY);
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, Line);
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    ASSERT_GT(static_cast<int32_t>(SR.LineRects.size()), Line);
    const TRect& Row = SR.LineRects[static_cast<size_t>(Line)].LineTextRect;
    EXPECT_GE(Row.Top, SR.BodyRect.Top) << "the edited line is laid out where the list stands";
    EXPECT_LE(Row.Bottom, SR.BodyRect.Bottom);
    OptionNameFilter = u"基本的な設定項目";
}

// The option editor's button beside a colour asks the window's colour dialog, titled by the
// option's name; a cancel keeps the value, a chosen colour is stored.
TEST(EditParts, OptionEditorsColourButtonAsksTheColourDialog) {
    PartsWindow W;
    TWin& Win = *W.Win;
    W.ShowSidebar(sbCust);
    TPartsOptionEdit& Edit = *W.Parts->OptionEdit;
    const RValue Old = Win.MainWork()->WorkStyle.GetValue(oiCaretColor);
    ASSERT_NE(Old.C, 0xFF102030u);
    Edit.ReflectOptionItemIndex(oiCaretColor, Old, Old, String(), AColor{});
    {
        TDialogScript Script({DialogAnswerCancel(), DialogAnswerOk({GridColorToCommaText(Edit.ColorRegular),
                                                                    GridColorToCommaText(Edit.ColorHistory), u"FF102030"})});
        Edit.OpenDialog();
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogColor");
        EXPECT_EQ(Script.Calls()[0].Title, String(OptionDefaults[oiCaretColor].DisplayName));
        EXPECT_EQ(Edit.Value().C, Old.C);
        Edit.OpenDialog();
        EXPECT_EQ(Script.Pending(), 0u);
        EXPECT_EQ(Win.MainWork()->WorkStyle.GetValue(oiCaretColor).C, 0xFF102030u);
    }

    // A line property asks the line-property dialog, titled by the option's shortened name.
    const RValue Line = Win.MainWork()->WorkStyle.GetValue(oiPaperDivideLineProperty);
    Edit.ReflectOptionItemIndex(oiPaperDivideLineProperty, Line, Line, String(), AColor{});
    TDialogScript LineScript({DialogAnswerCancel()});
    Edit.OpenDialog();
    ASSERT_EQ(LineScript.Calls().size(), 1u);
    EXPECT_EQ(LineScript.Calls()[0].Routine, "ExecuteDialogLineProperty");
    const String Title = TPartsOptionEdit::LinePropertyDialogTitle(OptionDefaults[oiPaperDivideLineProperty].DisplayName);
    EXPECT_FALSE(Title.empty());
    EXPECT_EQ(LineScript.Calls()[0].Title, Title);
}

// A press on the option editor's text box leaves the keys with it: the editor part, which
// hears every press of the form, takes the keys only for presses on the panes.
TEST(EditParts, PressOnTheOptionEditorKeepsTheKeysFromTheDocument) {
    PartsWindow W(true, "本文\n");
    TWin& Win = *W.Win;
    W.ShowSidebar(sbCust);
    // The toolbar's command list is no basic option: every option listed, for the whole test (an
    // application of the style lists the options again).
    struct FilterScope {
        const String Kept = OptionNameFilter;
        ~FilterScope() {
            OptionNameFilter = Kept;
            RefreshOptionNameList();
        }
    } KeepFilter;
    OptionNameFilter = u"すべての設定項目";
    // The line picked in the list (an application of the style starts the list at its top).
    Apply(Win);
    int32_t Row = -1;
    for (int32_t i = 0; i < OptionNameList().Count(); ++i)
        if (OptionNameListIndex(i) == oiToolbarCommand) Row = i;
    ASSERT_GE(Row, 0);
    Win.Now.SidebarSelectViewLineNo = Row;
    W.Parts->Sidebar->RefreshPanelOptionItem();
    TPartsEditNumber& Box = *W.Parts->OptionEdit->PartsEditNumber();
    ASSERT_TRUE(Box.Visible);
    const TRect R = Box.EditRect();
    const TPoint P{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    W.T.Main->FormMouseDown(mbLeft, TShiftState(), P, P);
    W.T.Main->FormMouseUp(mbLeft, TShiftState(), P, P);
    EXPECT_EQ(W.T.Main->ActivePartsIndex(), W.Parts->OptionEdit->PartsIndex);
    for (const char16_t C : std::u16string(u"Copy")) W.T.Main->FormKeyDown(0, String(1, C), TShiftState());
    EXPECT_EQ(U8(Box.Text()), "Copy");
    EXPECT_EQ(U8(Win.MainWork()->Analyze->StringNoText(0)), "本文");
    // The field shows the text cursor over its text, and a double click there selects the word.
    TCursor Cursor = -1;
    W.T.Main->FormChangeCursor(TShiftState(), P, P, Cursor);
    EXPECT_EQ(Cursor, crIBeam);
    // As the window sends them: the first press places the caret on the word, the second is the
    // double click.
    const TPoint OnWord{R.Left + 4, P.Y};
    ASSERT_TRUE(W.T.Main->GetMouseDoubleClickEnable(mbLeft, TShiftState(), OnWord, OnWord));
    W.T.Main->FormMouseDown(mbLeft, TShiftState(), OnWord, OnWord);
    W.T.Main->FormMouseUp(mbLeft, TShiftState(), OnWord, OnWord);
    W.T.Main->FormMouseDoubleClick(OnWord, OnWord);
    EXPECT_TRUE(Box.Selected());
    EXPECT_GT(Box.SelEndCharIndex(), Box.SelStartCharIndex());
}

// The colour bar's target choice keeps the keys after a press on it: the sidebar, which hears every
// press in its area, does not take them back for this bar.
TEST(EditParts, PressOnTheColourTargetsKeepsTheirKeys) {
    PartsWindow W;
    W.ShowSidebar(sbColor);
    TFormParts& Form = *W.T.Main;
    TPartsRadioButton& Target = *W.Parts->ColorTarget;
    ASSERT_TRUE(Target.Visible);
    const TRect R = Target.AllRect();
    const TPoint P{(R.Left + R.Right) / 2, R.Top + 2};
    Form.FormMouseDown(mbLeft, TShiftState(), P, P);
    Form.FormMouseUp(mbLeft, TShiftState(), P, P);
    ASSERT_EQ(Target.SelectIndex, 0);
    EXPECT_EQ(Form.ActivePartsIndex(), Target.PartsIndex);
    Form.FormKeyDown(VkPartsDown, String(), TShiftState());
    Form.FormKeyUp(VkPartsDown, TShiftState());
    EXPECT_EQ(Target.SelectIndex, 1) << "the down arrow moves to the next target";
}

TEST(EditParts, NoteMemoJoinsLinesWithBars) {
    PartsWindow W(true, "[<0]猫[>0=nt古い]が好き\n");
    W.ShowSidebar(sbNote);
    TWork& Work = *W.Win->MainWork();
    Work.Caret->JumpStringPoint(RStringPoint{5, 0}, cdNone, mcNormal);
    W.Parts->NoteReference->SetText(u"一行目\r\n二行目");
    W.Parts->NoteReferenceEdited();
    EXPECT_EQ(U8(Work.Analyze->StringNoText(0)), "[<0]猫[>0=nt一行目||二行目]が好き");
}

// Typing into the note memo's middle writes the note as typed and leaves the caret after each
// key: the note bar's refresh after the note's edit does not write the memo back.
TEST(EditParts, TypingIntoTheNoteMemoKeepsItsCaret) {
    PartsWindow W(true, "[<0]猫[>0=nt古い]が好き\n");
    W.ShowSidebar(sbNote);
    TWork& Work = *W.Win->MainWork();
    Work.Caret->JumpStringPoint(RStringPoint{5, 0}, cdNone, mcNormal);
    TPartsMemo& Memo = *W.Parts->NoteReference;
    ASSERT_EQ(U8(Memo.GetText()), "古い");
    W.T.Main->SetActivePartsIndex(Memo.PartsIndex);
    Memo.MoveCaretTo(RCaret{2, 0});
    for (const char16_t C : std::u16string(u"xy")) W.T.Main->FormKeyDown(0, String(1, C), TShiftState());
    EXPECT_EQ(U8(Memo.GetText()), "古xyい");
    EXPECT_TRUE(Memo.Caret().EqualPosition(RCaret{4, 0}));
    EXPECT_EQ(U8(Work.Analyze->StringNoText(0)), "[<0]猫[>0=nt古xyい]が好き");
    Memo.Undo();
    EXPECT_EQ(U8(Memo.GetText()), "古xい");
    EXPECT_EQ(U8(Work.Analyze->StringNoText(0)), "[<0]猫[>0=nt古xい]が好き");
}

TEST(EditParts, ThreeAddedFoldersComeFirstAndSetApart) {
    PartsWindow W;
    for (const char* Folder : {"/tmp/甲/", "/tmp/乙", "/tmp/丙.d"}) W.O().FilebarGroupAddPathTexts.Add(Utf8ToString(Folder));
    W.ShowSidebar(sbFile);
    TPartsLabelDrop& Group = *W.Parts->FileGroup;
    EXPECT_EQ(U8(Group.DropMenuCommaText()),
              "\"\"\"甲\"\"\",\"\"\"乙\"\"\",\"\"\"丙\"\"\",既定の文書フォルダ,常用,履歴,バックアップ,くずかご");
    EXPECT_NE(W.Win->EditFile->GetFileNameListOfFileGroup(7), nullptr);
    EXPECT_EQ(W.Win->EditFile->GetFileNameListOfFileGroup(8), nullptr) << "8 groups";
    const TPoint In{(Group.AllRect().Left + Group.AllRect().Right) / 2, (Group.AllRect().Top + Group.AllRect().Bottom) / 2};
    Group.PartsMouseDown(mbLeft, TShiftState(), In, In);
    ASSERT_NE(Group.DropMenuForm(), nullptr);
    const AMenuItem& Items = Group.DropMenuForm()->MenuItem;
    ASSERT_EQ(Items.size(), 8u);
    for (size_t i = 0; i < Items.size(); ++i) EXPECT_EQ(Items[i].Separator, i == 2) << i;
    Group.HideDropMenu();
    // Another group switches the file bar; the same one does nothing.
    std::vector<int32_t> Switched;
    W.Parts->OnChangeFilebarGroup = [&](int32_t Index) { Switched.push_back(Index); };
    W.O().FilebarGroupIndex = 3;
    W.Parts->FileGroupChoose(3);
    W.Parts->FileGroupChoose(4);
    EXPECT_EQ(Switched, std::vector<int32_t>{4});
}

// The file bar's title counts the files of the chosen group from its first show on.
TEST(EditParts, FileBarTitleCountsTheGroupOnFirstShow) {
    PartsWindow W;
    W.T.User.Document("b.txt");
    W.O().DefaultDocumentPath = Utf8ToString(W.T.User.Folder + "/docs/");
    W.O().FilebarGroupIndex = 0;  // no added folders: the default document folder
    W.ShowSidebar(sbFile);
    EXPECT_EQ(U8(W.Parts->SidebarTitle->Text()), "文書一覧　2個");
}

TEST(EditParts, DiaryYearsEndWithToday) {
    PartsWindow W;
    TStringList Years;
    Years.SetCommaText(u"2024年,2025年");
    W.Parts->OnDiaryYearTexts = [&] { return &Years; };
    std::vector<int32_t> Changes;
    W.Parts->OnDiaryYearChange = [&](int32_t Year) { Changes.push_back(Year); };
    W.O().DiaryYear = 0;
    W.ShowSidebar(sbDiary);
    TPartsLabelDrop& Drop = *W.Parts->DiaryYearSelect;
    EXPECT_EQ(U8(Drop.DropMenuCommaText()), "2024年,2025年,今日");
    EXPECT_EQ(W.O().DiaryYear, GetTodayDate().Year) << "a year of 0 is this year";
    EXPECT_EQ(U8(Drop.Text()), U8(IntToStr(GetTodayDate().Year) + u"年"));
    const TPoint In{(Drop.AllRect().Left + Drop.AllRect().Right) / 2, (Drop.AllRect().Top + Drop.AllRect().Bottom) / 2};
    Drop.PartsMouseDown(mbLeft, TShiftState(), In, In);
    ASSERT_NE(Drop.DropMenuForm(), nullptr);
    EXPECT_TRUE(Drop.DropMenuForm()->MenuItem[1].Separator);
    EXPECT_FALSE(Drop.DropMenuForm()->MenuItem[0].Separator);
    Drop.HideDropMenu();
    W.Parts->DiaryYearChoose(2);
    W.Parts->DiaryYearChoose(0);
    EXPECT_EQ(Changes, (std::vector<int32_t>{0, 2024}));
}

}  // namespace

// --- The editor area in the window ------------------------------------------------------------

namespace {

// The middle of the character cell at a caret place of the main pane.
TPoint CellAt(TWin& Win, const RCaret& C) {
    const TRect R = Win.EditRect->CaretToRectBody(wpMain, C);
    return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}

}  // namespace

// A selection dragged with the left button moves to the release point, with Ctrl it is copied;
// the moved text is selected at its new place and one undo takes the move back.
TEST(EditParts, TheEditorAreaMovesAndCopiesADraggedSelection) {
    struct Row {
        const char* Name;
        bool Ctrl;
        int32_t DropChar;
        const char* Text;
        const char* Selected;
    };
    const Row Rows[] = {
        {"move forwards", false, 8, "afgbcdeh", "bcde"},
        {"move backwards", false, 1, "bcdeafgh", "bcde"},
        {"copy forwards", true, 8, "abcdefgbcdeh", "bcde"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        PartsWindow W(true, "abcdefgh\n");
        TWin& Win = *W.Win;
        auto* Editor = dynamic_cast<TPartsEditor*>(Win.Editor);
        ASSERT_NE(Editor, nullptr);
        TWork& Work = *Win.FocusWork();
        Work.Select->SelectStartEndCaret(RCaret{2, 0}, RCaret{6, 0});
        ASSERT_EQ(U8(Work.Select->SelectedText()), "bcde");
        const TPoint From = CellAt(Win, RCaret{3, 0}), To = CellAt(Win, RCaret{R.DropChar, 0});
        TShiftState Shift;
        if (R.Ctrl) Shift.Include(ssCtrl);
        Editor->PartsMouseDown(mbLeft, TShiftState(), From, From);
        Win.Form()->Mouse.IsMouseDragStart = true;
        Editor->PartsMouseDrag(TShiftState(), To, To);
        Editor->PartsMouseUp(mbLeft, Shift, To, To);
        EXPECT_EQ(U8(Win.CurrentTextFile->TextList()->Strings(0)), R.Text);
        EXPECT_EQ(U8(Work.Select->SelectedText()), R.Selected);
        ASSERT_TRUE(dynamic_cast<TEditUndo*>(Win.CurrentTextFile->Undo())->UndoEdit());
        EXPECT_EQ(U8(Win.CurrentTextFile->TextList()->Strings(0)), "abcdefgh");
    }
}

// A press in another pane focuses it as the window's pane change does: that pane's style rules
// the input method (none in a read-only pane).
TEST(EditParts, APressInAnotherPaneTakesItsStyle) {
    PartsWindow W(true, "本文の行\n");
    TWin& Win = *W.Win;
    RWinStyle Style = W.O().StyleList().GetWinStyle(u"標準");
    Style.StyleName = u"二面";
    Style.WorkDivideKind = wdVert2;
    Style.WorkStyles[wpSub1] = Style.WorkStyles[wpMain];
    W.O().StyleList().AddCustomWinStyle(Style);
    Win.EditFile->GetTextFile()->Option()->FileStyleName = u"二面";
    Win.ReflectWinStyle(true, true, false, false, true);
    ASSERT_EQ(Win.FHighWorkPain, wpSub1);
    Win.GetWork(wpSub1)->WorkStyle.ReadOnly = true;
    auto* Editor = dynamic_cast<TPartsEditor*>(Win.Editor);
    ASSERT_NE(Editor, nullptr);
    for (TWorkPain Pane : {wpSub1, wpMain}) {
        SCOPED_TRACE(Pane);
        const TRect C = Win.EditRect->CaretToRectBody(Pane, RCaret{2, 0});
        const TPoint P{(C.Left + C.Right) / 2, (C.Top + C.Bottom) / 2};
        Editor->PartsMouseDown(mbLeft, TShiftState(), P, P);
        Editor->PartsMouseUp(mbLeft, TShiftState(), P, P);
        EXPECT_EQ(Win.FFocusWorkPain, Pane);
        EXPECT_EQ(Win.Form()->StopIme(), Pane == wpSub1);
    }
}

// Selections by the mouse ask the toolbar's buttons again (copy and cut follow the selection).
TEST(EditParts, MouseSelectionsRefreshTheToolbar) {
    PartsWindow W(true, "hello world\n");
    TWin& Win = *W.Win;
    auto* Editor = dynamic_cast<TPartsEditor*>(Win.Editor);
    ASSERT_NE(Editor, nullptr);
    const TRect C = Win.EditRect->CaretToRectBody(wpMain, RCaret{8, 0});
    const TPoint P{(C.Left + C.Right) / 2, (C.Top + C.Bottom) / 2};
    Editor->PartsMouseDown(mbLeft, TShiftState(), P, P);
    Editor->PartsMouseUp(mbLeft, TShiftState(), P, P);
    int32_t Before = Win.ToolbarRefreshCount;
    Editor->PartsMouseDoubleClick(P, P);
    EXPECT_EQ(U8(Win.FocusWork()->Select->SelectedText()), "world");
    EXPECT_GT(Win.ToolbarRefreshCount, Before);
    Before = Win.ToolbarRefreshCount;
    Editor->PartsMouseTripleClick(P, P);
    EXPECT_EQ(U8(Win.FocusWork()->Select->SelectedText()), "hello world");
    EXPECT_GT(Win.ToolbarRefreshCount, Before);
}
