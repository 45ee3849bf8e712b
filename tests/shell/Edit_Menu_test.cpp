// The menus of an editor window: the body popup at the caret driven by keys, the click handler,
// the run-time submenus, and the caret flash under an open menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ShellTestApp.h"
#include "drawing/DrawTestImage.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/FormEvents.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_String.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Unit_VlMarkup.h"
#include "document/Unit_WritingSupport.h"
#include "settings/Edit_AppOption.h"
#include "settings/Unit_TabStyleList.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandStatus.h"
#include "shell/Edit_MenuTable.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Timer.h"

namespace {

std::string Text(const TWork& W) {
    String R;
    for (int32_t I = 0; I < W.TextFile->TextList()->Count(); ++I) R += (I ? u"|" : u"") + (*W.TextFile->TextList())[I];
    return StringToUtf8(R);
}

struct MenuWindow {
    explicit MenuWindow(const std::string& Text = "吾輩は猫である。") {
        T.Start({T.User.Document("a.txt", Text)});
        Win = T.Main->Win();
        Win->Now.Pain = pnBody;
        MenuExecuteShowTime = 0;
    }
    ~MenuWindow() { MenuExecuteShowTime = 100; }
    TWork& Work() const { return *Win->FocusWork(); }
    void Press(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier, const QString& Text = {}) {
        formtest::KeyDown(*T.Main, Key, Mods, Text);
        formtest::KeyUp(*T.Main, Key, Mods);
    }
    ShellTestApp T;
    TWin* Win = nullptr;
};

}  // namespace

// The Apps key opens the body popup below the caret with its first entry selected; Down, Down,
// Enter runs the third entry (paste); while it is open a letter neither types nor runs anything;
// Ctrl+Z undoes the paste.
TEST(EditMenu, BodyPopupAtTheCaretByKeys) {
    MenuWindow X;
    X.Work().Caret->JumpStringPoint(RStringPoint{3, 0}, cdNone, mcNormal);
    X.Work().Select->SelectStartEndStringPoint(RStringPoint{1, 0}, RStringPoint{3, 0});
    ExecuteCommand(X.Win, cmCopy);
    X.Work().Select->ClearSelect(false);
    X.Work().Caret->JumpStringPoint(RStringPoint{9, 0}, cdNone, mcNormal);

    X.Press(Qt::Key_Menu);
    TFormMenu* Body = X.Win->EditMenu->FormPopupMenuBody();
    ASSERT_NE(Body, nullptr);
    ASSERT_TRUE(Body->NoActiveFormShowing());
    EXPECT_TRUE(X.Win->EditMenu->MenuShowing());
    EXPECT_EQ(Body->MenuIndex, 0);
    EXPECT_TRUE(CaretFlashSuspended);
    // Beside the caret: its left edge at the caret's, below the caret's line.
    const TPoint Caret = X.T.Main->ClientToScreen(X.Win->EditRect->GetCaretLeftBottom(X.Work().WorkPain));
    EXPECT_NEAR(Body->Left(), Caret.X, 2);
    EXPECT_GT(Body->Top(), Caret.Y);
    EXPECT_EQ(Body->MenuItem[2].CommandNo, cmPaste);
    EXPECT_FALSE(Body->MenuItem[0].Enable) << "cut without a selection";

    X.Press(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(Text(X.Work()), "吾輩は猫である。");
    X.Press(Qt::Key_Down);
    X.Press(Qt::Key_Down);
    X.Press(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_FALSE(Body->NoActiveFormShowing());
    EXPECT_FALSE(CaretFlashSuspended);
    EXPECT_EQ(Text(X.Work()), "吾輩は猫である。吾輩");
    X.Press(Qt::Key_Z, Qt::ControlModifier, "\x1a");
    EXPECT_EQ(Text(X.Work()), "吾輩は猫である。");
}

// すべて選択 from the body's right-click menu leaves the caret at the text's end with all of it
// selected; each of the keys and the click a writer tries next ends the selection (a move that
// finds the caret already there included), so the key after it types at the caret instead of
// replacing the whole text.
TEST(EditMenu, SelectAllFromTheBodyPopupEndsWithTheNextKeyOrClick) {
    const std::string Novel = "吾輩は猫である。\n名前はまだ無い。\nどこで生れたかとんと見当がつかぬ。";
    const struct {
        const char* Name;
        std::function<void(MenuWindow&)> Act;
    } Rows[] = {
        {"Escape", [](MenuWindow& X) { X.Press(Qt::Key_Escape, Qt::NoModifier, "\x1b"); }},
        {"Ctrl+End", [](MenuWindow& X) { X.Press(Qt::Key_End, Qt::ControlModifier); }},
        {"Right", [](MenuWindow& X) { X.Press(Qt::Key_Right); }},
        {"Down", [](MenuWindow& X) { X.Press(Qt::Key_Down); }},
        {"Left", [](MenuWindow& X) { X.Press(Qt::Key_Left); }},
        {"a click below the text", [](MenuWindow& X) {
             const TRect End = X.Win->EditRect->CaretToRectBody(X.Work().WorkPain, X.Work().Caret->Caret());
             const TPoint P{End.Left + 2, End.Bottom + 40};
             formtest::Press(*X.T.Main, P.X, P.Y);
             formtest::Release(*X.T.Main, P.X, P.Y);
         }},
        {"a click in the text", [](MenuWindow& X) {
             const TRect C = X.Win->EditRect->CaretToRectBody(X.Work().WorkPain, RCaret{3, 0});
             formtest::Press(*X.T.Main, (C.Left + C.Right) / 2, (C.Top + C.Bottom) / 2);
             formtest::Release(*X.T.Main, (C.Left + C.Right) / 2, (C.Top + C.Bottom) / 2);
         }},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        MenuWindow X(Novel);
        // The menu opens where the right button was released over the text.
        const TRect C = X.Win->EditRect->CaretToRectBody(X.Work().WorkPain, RCaret{2, 1});
        const TPoint At{(C.Left + C.Right) / 2, (C.Top + C.Bottom) / 2};
        formtest::Press(*X.T.Main, At.X, At.Y, Qt::RightButton);
        formtest::Release(*X.T.Main, At.X, At.Y, Qt::RightButton);
        TFormMenu* Body = X.Win->EditMenu->FormPopupMenuBody();
        ASSERT_TRUE(Body && Body->NoActiveFormShowing());
        Body->MenuIndex = 3;
        ASSERT_EQ(Body->MenuItem[3].CommandNo, cmSelectAll);
        Body->ExecuteMenuItem();
        ASSERT_TRUE(X.Work().Select->Selected());
        ASSERT_EQ(StringToUtf8(X.Work().Select->SelectedText()),
                  "吾輩は猫である。\r\n名前はまだ無い。\r\nどこで生れたかとんと見当がつかぬ。");
        R.Act(X);
        EXPECT_FALSE(X.Work().Select->Selected());
        X.Press(Qt::Key_X, Qt::NoModifier, "x");
        std::string After = Text(X.Work());
        const size_t Typed = After.find('x');
        ASSERT_NE(Typed, std::string::npos);
        After.erase(Typed, 1);
        EXPECT_EQ(After, "吾輩は猫である。|名前はまだ無い。|どこで生れたかとんと見当がつかぬ。") << "the text stays whole";
    }
}

// The click handler runs enabled entries only; a hidden menu lets the caret flash again.
TEST(EditMenu, DisabledEntriesRunNothingAndHidingClearsTheFlashStop) {
    MenuWindow X;
    X.Work().Caret->JumpStringPoint(RStringPoint{3, 0}, cdNone, mcNormal);
    X.Win->EditMenu->ExecutePopupMenuBodyAtMouse(TPoint{100, 100});
    TFormMenu* Body = X.Win->EditMenu->FormPopupMenuBody();
    ASSERT_TRUE(Body->NoActiveFormShowing());
    // Cut is shown disabled without a selection; choosing it anyway changes nothing.
    Body->MenuIndex = 0;
    Body->ExecuteMenuItem();
    EXPECT_EQ(Text(X.Work()), "吾輩は猫である。");
    EXPECT_NE(X.Win->Now.ExecutedCommand, cmCut);
    X.Win->EditMenu->ExecutePopupMenuBodyAtMouse(TPoint{100, 100});
    ASSERT_TRUE(CaretFlashSuspended);
    X.Win->EditMenu->HideAllMenu();
    EXPECT_FALSE(CaretFlashSuspended);
    EXPECT_FALSE(X.Win->EditMenu->MenuShowing());
}

// The kana blocks show what their commands type, entry by entry (the katakana semi-voiced row
// ends with ヮﾟ).
TEST(EditMenu, KanaBlocksShowWhatTheirCommandsType) {
    MenuWindow X;
    const struct {
        TCommand Menu, Command;
        size_t Count;
    } Rows[] = {{cmInputDakuonKanaMenu, cmInputDakuonKana, 100},
                {cmInputHanDakuonKanaMenu, cmInputHanDakuonKana, 120},
                {cmInputSmallKanaMenu, cmInputSmallKana, 100},
                {cmInputOldKanaMenu, cmInputOldKana, 18}};
    for (const auto& R : Rows) {
        AMenuItem Items;
        ASSERT_TRUE(X.Win->EditMenu->MakeDynamicEntries(R.Menu, R.Command, Items));
        ASSERT_EQ(Items.size(), R.Count) << StringToUtf8(CommandToName(R.Menu));
        for (const RMenuItem& Item : Items) {
            if (Item.Caption.empty()) continue;
            SCOPED_TRACE(StringToUtf8(Item.Caption));
            EXPECT_EQ(Item.CommandNo, R.Command);
            X.Work().Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
            LastMenuItemIndex = Item.Index;
            ExecuteCommand(X.Win, R.Command);
            const String Line = (*X.Work().TextFile->TextList())[0];
            EXPECT_EQ(Line.substr(0, Item.Caption.size()), Item.Caption);
            ExecuteCommand(X.Win, cmUndo);
        }
    }
    AMenuItem Items;
    X.Win->EditMenu->MakeDynamicEntries(cmInputHanDakuonKanaMenu, cmInputHanDakuonKana, Items);
    EXPECT_EQ(StringToUtf8(Items[105].Caption), "ヮﾟ");
    LastMenuItemIndex = -1;
}

TEST(EditMenu, RunTimeSubmenus) {
    MenuWindow X;
    const auto Captions = [&](TCommand Menu, TCommand Command) {
        AMenuItem Items;
        EXPECT_TRUE(X.Win->EditMenu->MakeDynamicEntries(Menu, Command, Items));
        std::vector<std::string> R;
        for (const RMenuItem& I : Items) R.push_back(StringToUtf8(I.Caption));
        return R;
    };
    const auto Encodings = Captions(cmFileEncodeReopenMenu, cmFileEncodeReopen);
    ASSERT_EQ(Encodings.size(), 8u);
    EXPECT_EQ(Encodings[0], "UTF-8（BOMなし）");
    EXPECT_EQ(Encodings[7], "UTF-7 ");
    const auto Areas = Captions(cmChangeAppOption_SunriseSunsetAreaMenu, cmChangeAppOption_SunriseSunsetArea);
    ASSERT_EQ(Areas.size(), 73u);
    EXPECT_EQ(Areas[20], "館山市");
    EXPECT_EQ(Areas[21], "前橋市");
    EXPECT_EQ(Captions(cmWindowChangeMenu, cmWindowChange), std::vector<std::string>{"ウィンドウ 1"});
    EXPECT_EQ(Captions(cmChangeWorkStyle_CaretIndicatorKindMenu, cmChangeWorkStyle_CaretIndicatorKind),
              (std::vector<std::string>{"円形", "十字"}));
    AMenuItem None;
    EXPECT_FALSE(X.Win->EditMenu->MakeDynamicEntries(cmTopMenuFile, cmNone, None));
}

namespace {

std::vector<std::string> CaptionsOf(const AMenuItem& Items) {
    std::vector<std::string> R;
    for (const RMenuItem& I : Items) R.push_back(StringToUtf8(I.Caption));
    return R;
}

std::vector<int32_t> CommandsOf(const AMenuItem& Items) {
    std::vector<int32_t> R;
    for (const RMenuItem& I : Items) R.push_back(I.CommandNo);
    return R;
}

// Opens the entry of Command in Menu's list as the user does; its submenu window, or null.
TFormMenu* OpenEntry(TFormMenu& Menu, TCommand Command) {
    for (int32_t i = 0; i < Menu.MenuItemCount(); ++i) {
        if (Menu.MenuItem[static_cast<size_t>(i)].CommandNo != Command) continue;
        Menu.MenuIndex = i;
        return Menu.OpenSubMenu(false) ? Menu.SubFormMenu() : nullptr;
    }
    return nullptr;
}

}  // namespace

// The lists built from the writer's data, each as its source holds it: the file bar's added
// folders before the fixed groups; the writing-support items picked by the commands that act on
// the picked item (not on the sidebar's line); the regular decorations with the customising entry
// in the menu bar and removing the decoration in the body popup; the dialogue names of a script
// (a hint without any); the style tabs and the styles without a tab; the posting sites one per
// site kind; the page-number decoration kinds.
TEST(EditMenu, RunTimeListsFromTheWritersData) {
    MenuWindow X;
    TEditMenu& M = *X.Win->EditMenu;
    TAppOption& O = AppOption();
    const auto Built = [&](TCommand Menu, TCommand Command) {
        AMenuItem Items;
        EXPECT_TRUE(M.MakeDynamicEntries(Menu, Command, Items)) << StringToUtf8(CommandToName(Menu));
        return Items;
    };

    O.FilebarGroupAddPathTexts.Clear();
    O.FilebarGroupAddPathTexts.Add(u"/home/writer/資料/");
    AMenuItem Items = Built(cmFilebarMenu, cmFilebar);
    EXPECT_EQ(CommandsOf(Items), (std::vector<int32_t>{cmFilebarAddPath, cmFilebarDefaultDocumentPath, cmFilebarRegular,
                                                       cmFilebarHistory, cmFilebarBackup, cmFilebarTrash, cmDiarybar}));
    EXPECT_EQ(CaptionsOf(Items)[0], "資料");
    EXPECT_EQ(Items[0].Icon, u"\uEC50");
    EXPECT_TRUE(Items[0].Separator);
    EXPECT_TRUE(Items[5].Separator);

    {
        TDialogScript Script({DialogAnswerOk({u"太郎"}), DialogAnswerOk({u"花子"})});
        X.Win->WritingSupportAdd(wskCharacter);
        X.Win->WritingSupportAdd(wskCharacter);
    }
    const struct {
        TCommand Menu, Command, Picked;
    } Support[] = {{cmCharactorDelMenu, cmCharactorDel, cmCharactorDelIndex},
                   {cmCharactorEditMenu, cmCharactorEdit, cmCharactorEditIndex},
                   {cmLibraryEditMenu, cmLibraryEdit, cmLibraryEditIndex},
                   {cmIdeaDelMenu, cmIdeaDel, cmIdeaDelIndex}};
    for (const auto& R : Support) {
        SCOPED_TRACE(StringToUtf8(CommandToName(R.Menu)));
        Items = Built(R.Menu, R.Command);
        if (R.Menu == cmLibraryEditMenu || R.Menu == cmIdeaDelMenu) {
            EXPECT_TRUE(Items.empty());
            continue;
        }
        const TStringList& Texts = X.Win->GetWritingSupportList(sbCharacter)->GetCaptionTexts();
        ASSERT_EQ(Items.size(), 2u);
        EXPECT_EQ(Items[1].Icon + Items[1].Caption, Texts[1]);
        EXPECT_NE(Items[1].Caption.find(u"花子"), String::npos);
        EXPECT_EQ(Items[1].CommandNo, R.Picked);
    }
    // Picking 花子 in the delete list deletes 花子, whichever line the sidebar has selected.
    X.Win->Now.SidebarSelectViewLineNo = 0;
    {
        TDialogScript Script({DialogAnswerOk()});
        LastMenuItemIndex = 1;
        ExecuteCommand(X.Win, cmCharactorDelIndex);
        LastMenuItemIndex = -1;
    }
    ASSERT_EQ(X.Win->GetWritingSupportList(sbCharacter)->GetItemCount(), 1);
    EXPECT_NE(X.Win->GetWritingSupportList(sbCharacter)->GetCaptionText(0).find(u"太郎"), String::npos);

    O.RegularDecoTexts.Clear();
    O.RegularDecoTexts.Add(u"太字|[<0][>0=bl]");
    O.RegularDecoTexts.Add(u"斜体|[<0][>0=it]");
    Items = Built(cmRegularDecoMenu, cmRegularDeco);
    EXPECT_EQ(CommandsOf(Items), (std::vector<int32_t>{cmRegularDeco, cmRegularDeco, cmChangeAppOption_RegularDecoCustomize}));
    EXPECT_EQ(CaptionsOf(Items)[1], "斜体");
    EXPECT_TRUE(Items[1].Separator);
    Items = Built(cmDecoPopupMenu, cmRegularDeco);
    EXPECT_EQ(CommandsOf(Items), (std::vector<int32_t>{cmRegularDeco, cmRegularDeco, cmRubiVlMarkupOrAozora, cmDelDeco}));
    EXPECT_EQ(CaptionsOf(Items)[3], "装飾解除");
    EXPECT_TRUE(Items[1].Separator && Items[2].Separator);

    EXPECT_EQ(CaptionsOf(Built(cmInputScenarioSerifuMenu, cmInputScenarioSerifu)), std::vector<std::string>{"名前「」"});

    TTabStyleList& Tabs = O.StyleTabList();
    Tabs.Clear();
    Tabs.AddStyleName(u"標準");
    Items = Built(cmChangeAppOption_StyleTabSelectMenu, cmChangeAppOption_StyleTabSelect);
    EXPECT_EQ(CaptionsOf(Items), std::vector<std::string>{"標準"});
    EXPECT_EQ(Items[0].Icon, u"\uF354");
    Items = Built(cmChangeAppOption_StyleTabAddStyleMenu, cmChangeAppOption_StyleTabAddStyle);
    EXPECT_EQ(static_cast<int32_t>(Items.size()), O.StyleList().AllStyleNameList().Count() - 1);
    for (const RMenuItem& I : Items) EXPECT_NE(StringToUtf8(I.Caption), "標準");
    // Every style of the add list is offered (none of them is on a tab).
    X.Win->Now.ShowStyleTab = true;
    for (const int32_t i : {0, static_cast<int32_t>(Items.size()) - 1})
        EXPECT_TRUE(GetCommandStatus(X.Win, cmChangeAppOption_StyleTabAddStyle, i).Enabled) << i;

    const auto Sites = CaptionsOf(Built(cmChangeWorkStyle_NovelKindMenu, cmChangeWorkStyle_NovelKind));
    ASSERT_EQ(Sites.size(), static_cast<size_t>(TNovelKindCount));
    EXPECT_EQ(Sites[nlkMonogatary], "monogatary.com");
    EXPECT_EQ(Sites[nlkAkatsuki], "暁");
    EXPECT_EQ(Sites[nlkPixiv], "pixiv");
    for (TCommand Menu : {cmChangeWorkStyle_PageNombreHeaderDecoKindMenu, cmChangeWorkStyle_PageNombreFooterDecoKindMenu})
        EXPECT_EQ(CaptionsOf(Built(Menu, cmNone)), (std::vector<std::string>{"両サイド直線", "下線"}));
}

// Without paper the page-number entries are worded for the edit view, but the entries of their
// decoration-kind and font-name lists still show each choice once it is shown.
TEST(EditMenu, PageNumberListsShowTheirChoicesWithoutPaper) {
    MenuWindow X;
    TEditMenu& M = *X.Win->EditMenu;
    X.Work().Now.PaperVisible = false;
    const auto Shown = [&](TCommand Menu, TCommand Command) {
        AMenuItem Items;
        EXPECT_TRUE(M.MakeDynamicEntries(Menu, Command, Items)) << StringToUtf8(CommandToName(Menu));
        const std::vector<std::string> Built = CaptionsOf(Items);
        for (RMenuItem& I : Items) M.RefreshMenuItem(I);
        EXPECT_EQ(CaptionsOf(Items), Built) << StringToUtf8(CommandToName(Menu));
        return Built;
    };
    const struct {
        TCommand Menu, Command;
    } Lists[] = {
        {cmChangeWorkStyle_PageNombreHeaderDecoKindMenu, cmChangeWorkStyle_PageNombreHeaderDecoKind},
        {cmChangeWorkStyle_PageNombreFooterDecoKindMenu, cmChangeWorkStyle_PageNombreFooterDecoKind},
        {cmChangeWorkStyle_PageNombreHeaderFontNameMenu, cmChangeWorkStyle_PageNombreHeaderFontName},
        {cmChangeWorkStyle_PageNombreFooterFontNameMenu, cmChangeWorkStyle_PageNombreFooterFontName},
    };
    for (const auto& L : Lists) {
        const std::vector<std::string> Built = Shown(L.Menu, L.Command);
        ASSERT_FALSE(Built.empty());
        if (L.Menu == cmChangeWorkStyle_PageNombreHeaderDecoKindMenu ||
            L.Menu == cmChangeWorkStyle_PageNombreFooterDecoKindMenu)
            EXPECT_EQ(Built, (std::vector<std::string>{"両サイド直線", "下線"}));
    }
    // The entry that opens the list keeps the edit-view wording.
    RMenuItem Opening;
    Opening.CommandNo = cmChangeWorkStyle_PageNombreHeaderDecoKindMenu;
    M.RefreshMenuItem(Opening);
    EXPECT_EQ(StringToUtf8(Opening.Caption), "編集画面上部ノンブル装飾種別");
}

// A script's dialogue list names its speakers.
TEST(EditMenu, DialogueListNamesTheSpeakers) {
    MenuWindow X;
    X.Work().TextFile->TextList()->SetText(u"太郎「やあ」\r\n花子「ふむ」\r\n");
    ChangeFileStyle(u"脚本", true);
    ASSERT_TRUE(X.Win->FocusWork()->Now.HeadingIsSceneNumber);
    AMenuItem Items;
    ASSERT_TRUE(X.Win->EditMenu->MakeDynamicEntries(cmInputScenarioSerifuMenu, cmInputScenarioSerifu, Items));
    EXPECT_EQ(CaptionsOf(Items), (std::vector<std::string>{"太郎「」", "花子「」"}));
}

// The emoji menu: the regular and history lists, then one entry per category of "Emoji.ini",
// each opening its emoji as a grid (five columns, ten for a category) with the editing entry of
// the regular list as a row of its own; an emoji picked from a category is typed.
TEST(EditMenu, EmojiMenusOpenAsGrids) {
    MenuWindow X;
    const std::string Ini = X.T.User.Folder.path + "/Emoji.ini";
    std::ofstream(Ini, std::ios::binary) << "\xEF\xBB\xBF" "顔,😀,😂\r\n動物,🐱,🐶\r\n";
    X.T.App->LoadEmojiIni(Utf8ToString(Ini));
    AppOption().EmojiRegularTexts.Clear();
    AppOption().EmojiRegularTexts.Add(u"😎");
    AppOption().EmojiHistoryTexts.Clear();
    AppOption().EmojiHistoryTexts.Add(u"🍣");
    TEditMenu& Menu = *X.Win->EditMenu;
    Menu.MainMenubarMenuShowExecute(1, TPoint{10, 10}, false);
    TFormMenu* Input = OpenEntry(*Menu.FormMainMenubar(), cmInputMenu);
    ASSERT_NE(Input, nullptr);
    TFormMenu* Emoji = OpenEntry(*Input, cmInputEmojiMenu);
    ASSERT_NE(Emoji, nullptr);
    EXPECT_EQ(CaptionsOf(Emoji->MenuItem)[2], "顔");
    EXPECT_EQ(CaptionsOf(Emoji->MenuItem)[3], "動物");
    EXPECT_EQ(CommandsOf(Emoji->MenuItem),
              (std::vector<int32_t>{cmInputEmojiRegularMenu, cmInputEmojiHistoryMenu, cmInputEmojiCategoryMenu,
                                    cmInputEmojiCategoryMenu}));
    EXPECT_TRUE(Emoji->MenuItem[1].Separator);

    TFormMenu* Regular = OpenEntry(*Emoji, cmInputEmojiRegularMenu);
    ASSERT_NE(Regular, nullptr);
    EXPECT_EQ(CommandsOf(Regular->MenuItem), (std::vector<int32_t>{cmInputEmojiRegular, cmEditEmojiRegular}));
    EXPECT_TRUE(Regular->BlockMenuEnable && Regular->IsEmojiMenu);
    EXPECT_EQ(Regular->BlockMenuHorzCount, 5);
    EXPECT_TRUE(Regular->IsLastBlockMenuItemIsDifference());
    TFormMenu* History = OpenEntry(*Emoji, cmInputEmojiHistoryMenu);
    ASSERT_NE(History, nullptr);
    EXPECT_EQ(CaptionsOf(History->MenuItem), std::vector<std::string>{"🍣"});
    EXPECT_EQ(History->BlockMenuHorzCount, 5);

    Emoji->MenuIndex = 3;
    ASSERT_TRUE(Emoji->OpenSubMenu(false));
    TFormMenu* Animals = Emoji->SubFormMenu();
    EXPECT_EQ(CaptionsOf(Animals->MenuItem), (std::vector<std::string>{"🐱", "🐶"}));
    EXPECT_TRUE(Animals->BlockMenuEnable && Animals->IsEmojiMenu);
    EXPECT_EQ(Animals->BlockMenuHorzCount, 10);
    X.Work().Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
    Animals->MenuIndex = 1;
    Animals->ExecuteMenuItem();
    EXPECT_EQ(Text(X.Work()), "🐶吾輩は猫である。");

    // With no regular emoji the same window shows the editing entry alone, as a list.
    AppOption().EmojiRegularTexts.Clear();
    Menu.MainMenubarMenuShowExecute(1, TPoint{10, 10}, false);
    Input = OpenEntry(*Menu.FormMainMenubar(), cmInputMenu);
    ASSERT_NE(Input, nullptr);
    Emoji = OpenEntry(*Input, cmInputEmojiMenu);
    ASSERT_NE(Emoji, nullptr);
    Regular = OpenEntry(*Emoji, cmInputEmojiRegularMenu);
    ASSERT_EQ(Regular, Animals);
    EXPECT_EQ(CommandsOf(Regular->MenuItem), std::vector<int32_t>{cmEditEmojiRegular});
    EXPECT_FALSE(Regular->BlockMenuEnable);
    Menu.HideAllMenu();
}

// Esc or the Apps key again closes the body popup; the caret flashes again.
TEST(EditMenu, EscOrAppsClosesTheBodyPopup) {
    MenuWindow X;
    for (int CloseKey : {Qt::Key_Escape, Qt::Key_Menu}) {
        X.Press(Qt::Key_Menu);
        ASSERT_TRUE(X.Win->EditMenu->MenuShowing());
        X.Press(CloseKey, Qt::NoModifier, CloseKey == Qt::Key_Escape ? "\x1b" : "");
        EXPECT_FALSE(X.Win->EditMenu->MenuShowing()) << CloseKey;
        EXPECT_FALSE(CaretFlashSuspended) << CloseKey;
        EXPECT_EQ(Text(X.Work()), "吾輩は猫である。");
    }
}

// Lists of files: three regular files of which one is open give three names (the open one
// marked) and the clear entry after a separator; the date and time lists by their styles.
TEST(EditMenu, FileListSubmenus) {
    MenuWindow X;
    const String Open = X.Win->EditFile->GetTextFile()->FileNameWithPathWithExt();
    AppOption().FileRegularTexts.Clear();
    for (const String& F : {X.T.User.Document("b.txt"), Open, X.T.User.Document("c.txt")}) AppOption().FileRegularTexts.Add(F);
    AMenuItem Items;
    ASSERT_TRUE(X.Win->EditMenu->MakeDynamicEntries(cmFileRegularMenu, cmFileRegular, Items));
    ASSERT_EQ(Items.size(), 4u);
    EXPECT_EQ(StringToUtf8(Items[0].Caption), "b");
    EXPECT_EQ(Items[0].Icon, u"\uF000");
    EXPECT_EQ(Items[1].Icon, u"\uE729") << "open in this window";
    EXPECT_TRUE(Items[2].Separator);
    EXPECT_EQ(Items[3].CommandNo, cmFileRegularClear);
    EXPECT_EQ(Items[1].CommandNo, cmFileRegular);
    for (const auto& [Menu, Count] : {std::pair{cmInputToDayWithoutWeekMenu, 12u}, {cmInputToDayWithWeekMenu, 18u}, {cmInputTimeMenu, 17u}}) {
        X.Win->EditMenu->MakeDynamicEntries(Menu, cmNone, Items);
        EXPECT_EQ(Items.size(), Count) << StringToUtf8(CommandToName(Menu));
    }
}

// The font names are built once per font menu: the same menu twice reuses them, another menu
// builds them again.
TEST(EditMenu, FontNameEntriesAreKeptForTheSameMenu) {
    MenuWindow X;
    TEditMenu& M = *X.Win->EditMenu;
    AMenuItem Items;
    M.MakeDynamicEntries(cmFontChangeMenu, cmFontChange, Items);
    ASSERT_FALSE(Items.empty());
    EXPECT_EQ(Items[0].CommandNo, cmFontChange);
    M.MakeDynamicEntries(cmFontChangeMenu, cmFontChange, Items);
    EXPECT_EQ(M.FontNameMenuBuildCount, 1);
    M.MakeDynamicEntries(cmChangeWorkStyle_NormalFontNameMenu, cmChangeWorkStyle_NormalFontName, Items);
    EXPECT_EQ(Items[0].CommandNo, cmChangeWorkStyle_NormalFontName);
    M.MakeDynamicEntries(cmFontChangeMenu, cmFontChange, Items);
    EXPECT_EQ(M.FontNameMenuBuildCount, 3);
}

// The icons drawn as pictures stay in their cells, whatever the command (enabled and disabled).
TEST(EditMenu, DrawnIconsStayInTheirCells) {
    MenuWindow X;
    RCust C = X.Win->CustUi;
    C.FontHeight = 24;
    const TRect Cell{20, 20, 44, 44};
    const TRect Around{0, 0, 64, 64};
    int32_t Drawn = 0;
    for (int32_t Id = 0; Id < TCommandCount; ++Id) {
        if (!CommandItems()[static_cast<size_t>(Id)].CustomDrawIcon) continue;
        for (bool Enable : {true, false}) {
            TDrawImage Shot(64, 64);
            Shot.Image->Fill(0xFFFFFFFF);
            Shot.Draw(DrawPlatform, [&] { X.Win->EditMenu->CustomDrawMenuIcon(Cell, Enable, Id, 0, 0xFF000000, C); });
            if (Enable) Shot.Save("menu_icon_" + StringToUtf8(CommandToName(TCommand(Id))));
            const TRect Ink = Shot.InkBox(Around);
            if (Ink.Right <= Ink.Left) continue;
            ++Drawn;
            SCOPED_TRACE(StringToUtf8(CommandToName(TCommand(Id))));
            EXPECT_GE(Ink.Left, Cell.Left);
            EXPECT_GE(Ink.Top, Cell.Top);
            EXPECT_LE(Ink.Right, Cell.Right);
            EXPECT_LE(Ink.Bottom, Cell.Bottom);
        }
    }
    EXPECT_GT(Drawn, 20) << "kana, emphasis dots, ruby and waves";
}

// A decoration sample drawn on a dark page whose text colour is "no colour" still shows its
// character, in a light colour.
TEST(EditMenu, DecorationSampleOfNoColourTextIsSeen) {
    MenuWindow X;
    TWork* Work = X.Win->FocusWork();
    ASSERT_NE(Work, nullptr);
    Work->WorkStyle.NormalFontTextColor = 0;
    Work->WorkStyle.NormalFontBackColor = 0xFF101219;
    RCust C = X.Win->CustUi;
    C.FontHeight = 24;
    TDrawImage Shot(64, 64);
    Shot.Image->Fill(0xFF101219);
    Shot.Draw(DrawPlatform, [&] { X.Win->EditMenu->CustomDrawMenuIcon(TRect{20, 20, 44, 44}, true, cmBold, 0, 0xFF000000, C); });
    int32_t Light = 0;
    for (int32_t y = 20; y < 44; ++y)
        for (int32_t x = 20; x < 44; ++x) Light += !IsInk(Shot.Bitmap.Pixel(x, y));
    EXPECT_GT(Light, 10);
}

// The File menu opened from the menu bar by keyboard selects its first entry, by mouse none; a
// chosen entry runs its command and every menu hides.
TEST(EditMenu, MainMenuOfTheMenubar) {
    MenuWindow X;
    TEditMenu& M = *X.Win->EditMenu;
    M.MainMenubarMenuShowExecute(0, TPoint{10, 10}, true);
    TFormMenu* File = M.FormMainMenubar();
    ASSERT_NE(File, nullptr);
    ASSERT_TRUE(File->NoActiveFormShowing());
    EXPECT_EQ(File->MenuIndex, 0);
    EXPECT_EQ(MenuOwnerKind, pmkMainMenu);
    EXPECT_TRUE(CaretFlashSuspended);
    M.MainMenubarMenuShowExecute(0, TPoint{10, 10}, false);
    EXPECT_EQ(File->MenuIndex, -1);
    ASSERT_EQ(File->MenuItem[1].CommandNo, cmFileNew);
    File->MenuIndex = 1;
    File->ExecuteMenuItem();
    EXPECT_FALSE(M.MenuShowing());
    EXPECT_FALSE(CaretFlashSuspended);
    EXPECT_EQ(X.Win->EditFile->FileCount(), 2);
    M.MainMenuButtonExecute(TPoint{10, 10});
    EXPECT_TRUE(M.MenuShowing());
    M.HideAllMenu();
    EXPECT_FALSE(M.MenuShowing());
}

namespace {

// The menu window drawn, as an image.
TDrawImage MenuImage(TFormMenu& Menu) {
    Menu.FormDraw();
    const TBitmap& Buffer = Menu.BackBuffer();
    TDrawImage Image(Buffer.Width(), Buffer.Height());
    CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
    return Image;
}

// The submenu of Menu's entry for Command, opened; null when there is none.
TFormMenu* OpenSub(TFormMenu* Menu, int32_t Command) {
    if (!Menu) return nullptr;
    for (int32_t i = 0; i < Menu->MenuItemCount(); ++i)
        if (Menu->MenuItem[static_cast<size_t>(i)].CommandNo == Command) {
            Menu->MenuIndex = i;
            return Menu->OpenSubMenu(false) ? Menu->SubFormMenu() : nullptr;
        }
    return nullptr;
}

// What the drawn icons add to Within: the pixels that differ from a drawing without them.
struct IconInk {
    int32_t Count = 0;
    TRect Box{1 << 20, 1 << 20, -1, -1};
    std::vector<TAlphaColor> Colours;
};
IconInk InkOfIcons(const TDrawImage& With, const TDrawImage& Without, const TRect& Within) {
    IconInk R;
    for (int32_t y = Within.Top; y < Within.Bottom; ++y)
        for (int32_t x = Within.Left; x < Within.Right; ++x) {
            if (With.At(x, y) == Without.At(x, y)) continue;
            ++R.Count;
            R.Box = TRect{std::min(R.Box.Left, x), std::min(R.Box.Top, y), std::max(R.Box.Right, x + 1),
                          std::max(R.Box.Bottom, y + 1)};
            R.Colours.push_back(With.At(x, y));
        }
    return R;
}

bool HasColourNear(const IconInk& Ink, TAlphaColor Wanted) {
    for (TAlphaColor c : Ink.Colours) {
        bool Near = true;
        for (int Shift : {0, 8, 16})
            Near = Near && std::abs(static_cast<int>((c >> Shift) & 0xFF) - static_cast<int>((Wanted >> Shift) & 0xFF)) < 40;
        if (Near) return true;
    }
    return false;
}

}  // namespace

// Every decoration entry of the Edit menu shows the sample character with its decoration in its
// icon cell, before the caption: the regular decorations (the red bold one in red), bold, italic,
// emphasis and the side lines in their colours; disabled entries show it greyed.
TEST(EditMenu, DecorationEntriesShowTheSampleInTheirIconCells) {
    MenuWindow X;
    X.Work().Select->SelectStartEndStringPoint(RStringPoint{1, 0}, RStringPoint{3, 0});
    TEditMenu& M = *X.Win->EditMenu;
    M.MainMenubarMenuShowExecute(1, TPoint{10, 10}, false);
    TFormMenu* Deco = OpenSub(M.FormMainMenubar(), cmDecoMenu);
    ASSERT_NE(Deco, nullptr);
    struct Case {
        std::vector<int32_t> Path;
        std::vector<std::pair<int32_t, TAlphaColor>> Colours;  // entry index, a colour its icon shows
    };
    const std::vector<Case> Cases = {
        {{cmRegularDecoMenu}, {{2, 0xFF0000}}},
        {{cmFontStyleMenu}, {}},
        {{cmBosenMenu, cmBosenUnderMenu}, {{1, 0xF8F833}, {2, 0x66CC77}, {3, 0x6566EE}, {4, 0xFFBB44}, {5, 0xEE6666}}},
        {{cmBosenMenu, cmBosenBoxMenu}, {{5, 0xEE6666}}},
    };
    for (bool Enabled : {true, false}) {
        if (!Enabled) X.Work().Select->ClearSelect(false);
        for (const Case& K : Cases) {
            SCOPED_TRACE(StringToUtf8(CommandToName(TCommand(K.Path.back()))));
            TFormMenu* Menu = Deco;
            for (int32_t Command : K.Path) Menu = OpenSub(Menu, Command);
            ASSERT_NE(Menu, nullptr);
            const TDrawImage With = MenuImage(*Menu);
            With.Save(std::string("menu_deco_") + (Enabled ? "on_" : "off_") +
                      StringToUtf8(CommandToName(TCommand(K.Path.back()))));
            const EMethodCustomDrawMenuIcon Painter = Menu->OnCustomDrawMenuIcon;
            Menu->OnCustomDrawMenuIcon = nullptr;
            const TDrawImage Without = MenuImage(*Menu);
            Menu->OnCustomDrawMenuIcon = Painter;
            const int32_t FH = Menu->Cust().FontHeight;
            int32_t Samples = 0;
            for (int32_t i = 0; i < Menu->MenuItemCount(); ++i) {
                const RMenuItem& Item = Menu->MenuItem[static_cast<size_t>(i)];
                RVlMarkupInfo Info;
                if (!M.DecorationSampleOfCommand(Item.CommandNo, i, Info)) continue;
                ++Samples;
                SCOPED_TRACE(i);
                EXPECT_EQ(Item.Enable, Enabled);
                const TRect Row = Menu->GetMenuItemRect(i);
                const IconInk Ink = InkOfIcons(With, Without, Row);
                EXPECT_GT(Ink.Count, FH) << "the sample is drawn";
                // In the icon cell (with the ground around it), ahead of the caption.
                EXPECT_LE(Ink.Box.Right - Ink.Box.Left, FH + 10);
                EXPECT_LT(Ink.Box.Left, Row.Left + FH * 2);
                if (!Enabled) continue;
                for (const auto& [Index, Colour] : K.Colours)
                    if (Index == i) EXPECT_TRUE(HasColourNear(Ink, Colour)) << std::hex << Colour;
            }
            EXPECT_GE(Samples, 3);
        }
    }
    M.HideAllMenu();
}

// The toolbar's decoration buttons show the same samples as the menus.
TEST(EditMenu, ToolbarDecorationButtonsShowTheSample) {
    MenuWindow X;
    TAppOption& O = X.T.App->Option();
    O.ToolbarVisible = true;
    O.ToolbarOnFileTab = false;
    O.ToolbarCommandNameTexts.SetCommaText(u"Undo,RegularDeco1,RegularDeco3,RegularDeco7,Bold,BosenUnderRed");
    X.Win->WinStyle.ToolbarCommand.clear();
    X.Win->ReflectWinStyle(false, false, false, false, true);
    TPartsButtonbar* Bar = X.Win->EditParts->Toolbar;
    ASSERT_NE(Bar, nullptr);
    ASSERT_TRUE(Bar->Visible);
    ASSERT_EQ(Bar->ButtonCount(), 6);
    auto Shot = [&] {
        X.Win->FormPaint();
        const TBitmap& Buffer = X.T.Main->BackBuffer();
        TDrawImage Image(Buffer.Width(), Buffer.Height());
        CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
        return Image;
    };
    const TDrawImage With = Shot();
    With.Save("toolbar_deco");
    const EMethodCustomDrawMenuIcon Painter = Bar->OnCustomDrawMenuIcon;
    Bar->OnCustomDrawMenuIcon = nullptr;
    const TDrawImage Without = Shot();
    Bar->OnCustomDrawMenuIcon = Painter;
    for (int32_t i = 1; i < Bar->ButtonCount(); ++i) {
        SCOPED_TRACE(i);
        const IconInk Ink = InkOfIcons(With, Without, Bar->ButtonItem(i).ButtonRect);
        EXPECT_GT(Ink.Count, Bar->Cust().FontHeight) << "the sample is drawn";
    }
    EXPECT_TRUE(HasColourNear(InkOfIcons(With, Without, Bar->ButtonItem(5).ButtonRect), 0xEE6666));
}

// A novel-posting style brings its own toolbar; each of its buttons shows an icon, the web-novel
// emphasis among them (a blank button tells the writer nothing).
TEST(EditMenu, ThePostingStylesToolbarButtonsAllShowAnIcon) {
    MenuWindow X;
    TAppOption& O = X.T.App->Option();
    O.ToolbarVisible = true;
    O.ToolbarOnFileTab = false;
    ChangeFileStyle(u"カクヨム", true);
    ASSERT_FALSE(X.Win->WinStyle.ToolbarCommand.empty());
    TPartsButtonbar* Bar = X.Win->EditParts->Toolbar;
    ASSERT_NE(Bar, nullptr);
    ASSERT_TRUE(Bar->Visible);
    ASSERT_GE(Bar->ButtonCount(), 9);
    X.Win->FormPaint();
    const TBitmap& Buffer = X.T.Main->BackBuffer();
    TDrawImage Shot(Buffer.Width(), Buffer.Height());
    CopyBitmapPixels(0, 0, &Buffer, Shot.Image.get());
    Shot.Save("posting_toolbar");
    for (int32_t i = 0; i < Bar->ButtonCount(); ++i) {
        SCOPED_TRACE(StringToUtf8(CommandToName(TCommand(Bar->GetButtonCommandNo(i)))));
        const TRect& R = Bar->ButtonItem(i).ButtonRect;
        const TAlphaColor Ground = Shot.At(R.Left, R.Top);
        int32_t Ink = 0;
        for (int32_t y = R.Top; y < R.Bottom; ++y)
            for (int32_t x = R.Left; x < R.Right; ++x) Ink += Shot.At(x, y) != Ground;
        EXPECT_GT(Ink, Bar->Cust().FontHeight);
    }
}

// The ruby key and the toolbar's ruby button in the posting styles (own tags off): the ruby is
// written in the site's notation, in horizontal and in vertical writing; in a style that reads
// the Aozora notation alone, in the Aozora form.
TEST(EditMenu, RubyKeyWritesThePanesNotationInThePostingStyles) {
    const struct {
        const char16_t* Style;
        bool AozoraAlone;  // the style's own tags switched off, the Aozora notation on
    } Rows[] = {{u"小説家になろう", false}, {u"カクヨム縦書き", false}, {u"原稿用紙", true}};
    for (const auto& R : Rows) {
        SCOPED_TRACE(StringToUtf8(R.Style));
        MenuWindow X("漢字の話。");
        TAppOption& O = X.T.App->Option();
        O.ToolbarVisible = true;
        ChangeFileStyle(R.Style, true);
        if (R.AozoraAlone) {
            X.Work().WorkStyle.VlMarkupEnable = false;
            X.Work().WorkStyle.AozoraMarkupEnable = true;
            X.Work().Now.MarkupStatus.Reflect(false, true, false, nlkNarou);
        }
        ASSERT_FALSE(X.Work().WorkStyle.VlMarkupEnable);
        X.Work().Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
        bool Enabled = false, Checked = false;
        GetCommandEnabledChecked(X.Win, cmRubiAozora, 0, Enabled, Checked);
        EXPECT_TRUE(Enabled) << "the toolbar's ruby button";
        MenuOwnerKind = pmkMainMenu;
        EXPECT_TRUE(GetCommandStatus(X.Win, cmRubi, 0).Enabled);
        TDialogScript Script({DialogAnswerOk({u"かんじ"})});
        X.Press(Qt::Key_G, Qt::ControlModifier);
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(Text(X.Work()), "｜漢字《かんじ》の話。");
    }
}

// The main menus drop in the window's own colours, like the bar they come from, framed in the
// quarter back colour; the popups take the popup set (the UI colours with the popup spacing), the
// body's with a full frame.
TEST(EditMenu, MainMenusTakeTheWindowsColoursAndPopupsThePopupSet) {
    MenuWindow X;
    TEditMenu& M = *X.Win->EditMenu;
    ASSERT_NE(X.Win->Now.WinBackColor, X.Win->CustUi.BackColor) << "the fixture's window colours differ from the UI's";
    M.MainMenubarMenuShowExecute(1, TPoint{10, 10}, false);
    const RCust& Main = M.FormMainMenubar()->Cust();
    EXPECT_EQ(Main.BackColor, X.Win->Now.WinBackColor);
    EXPECT_EQ(Main.FrontColor, X.Win->Now.WinFrontColor);
    EXPECT_FLOAT_EQ(Main.HalfLineSpaceRatio, 0.55f);
    EXPECT_TRUE(M.FormMainMenubar()->BorderLineIsQuarterBackColor);
    M.HideAllMenu();
    M.ExecutePopupMenuBodyAtMouse(TPoint{100, 100});
    ASSERT_NE(M.FormPopupMenuBody(), nullptr);
    const RCust& Popup = M.FormPopupMenuBody()->Cust();
    EXPECT_EQ(Popup.BackColor, X.Win->CustUi.BackColor);
    EXPECT_FLOAT_EQ(Popup.HalfLineSpaceRatio, 0.5f);
    EXPECT_FLOAT_EQ(Popup.LineWidthRatio, 0.15f);
    // The body popup has a full frame of 3 px with square corners.
    EXPECT_FALSE(M.FormPopupMenuBody()->IsBorderLineMinimum);
    EXPECT_EQ(M.FormPopupMenuBody()->BorderLineWidth(), 3);
    EXPECT_EQ(M.FormPopupMenuBody()->BorderLineCornerWidth, 0);
    M.HideAllMenu();
}

// The body popup's six entries, then behind a separator the link at the caret (a web address or
// a mail address) and, in the view of only the sidebar and the editor, leaving that view behind
// a separator of its own.
TEST(EditMenu, BodyPopupAppendsTheLinkAtTheCaretAndLeavingTheView) {
    struct Row {
        const char* Text;
        int32_t CaretAt;
        bool OnlySidebarEditor;
        std::vector<int32_t> Extra;
    };
    const std::vector<Row> Rows = {
        {"見よ https://example.com/a を", 8, false, {cmExecuteUrl}},
        {"宛先 someone@example.com まで", 6, false, {cmExecuteMail}},
        {"吾輩は猫である。", 2, false, {}},
        {"見よ https://example.com/a を", 8, true, {cmExecuteUrl, cmChangeWinStyle_OnlySidebarEditorCancel}},
        {"吾輩は猫である。", 2, true, {cmChangeWinStyle_OnlySidebarEditorCancel}},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Text);
        MenuWindow X(R.Text);
        X.Win->WinStyle.OnlySidebarEditor = R.OnlySidebarEditor;
        X.Work().Caret->JumpStringPoint(RStringPoint{R.CaretAt, 0}, cdNone, mcNormal);
        X.Win->EditMenu->ExecutePopupMenuBodyAtMouse(TPoint{100, 100});
        TFormMenu* Body = X.Win->EditMenu->FormPopupMenuBody();
        ASSERT_NE(Body, nullptr);
        ASSERT_EQ(Body->MenuItemCount(), 6 + static_cast<int32_t>(R.Extra.size()));
        for (size_t i = 0; i < R.Extra.size(); ++i) {
            EXPECT_EQ(Body->MenuItem[6 + i].CommandNo, R.Extra[i]);
            EXPECT_TRUE(Body->MenuItem[5 + i].Separator) << "a separator before each extra entry";
        }
        // The link entry can run: the caret is on its address.
        if (!R.Extra.empty() && R.Extra.front() != cmChangeWinStyle_OnlySidebarEditorCancel)
            EXPECT_TRUE(Body->MenuItem[6].Enable);
        X.Win->EditMenu->HideAllMenu();
    }
}

// A press on the main-menu button opens the seven top menus below the button's left edge, half a
// file-tab font height above its bottom, wherever on the button the press was.
TEST(EditMenu, MainMenuButtonOpensItsMenuAtTheButton) {
    MenuWindow X;
    TAppOption& O = X.T.App->Option();
    O.MainMenuButtonVisible = true;
    X.Win->ReflectWinStyle(false, false, false, false, true);
    TPartsLabel* Button = X.Win->EditParts->MainMenuButton;
    ASSERT_NE(Button, nullptr);
    ASSERT_TRUE(Button->Visible);
    const TRect& R = X.Win->EditRect->MainMenuButtonRect;
    const TPoint Pressed{R.Right - 2, R.Top + 2};
    Button->OnMouseDown(mbLeft, TShiftState(), Pressed, X.T.Main->ClientToScreen(Pressed));
    TFormMenu* Menu = X.Win->EditMenu->FormMainMenuButton();
    ASSERT_NE(Menu, nullptr);
    ASSERT_TRUE(Menu->NoActiveFormShowing());
    EXPECT_EQ(Menu->MenuItemCount(), 7);
    const TPoint Corner =
        X.T.Main->ClientToScreen(TPoint{R.Left, R.Bottom - X.Win->EditParts->FileTab->Cust().HalfFontHeight});
    EXPECT_EQ(Menu->Left(), Corner.X);
    EXPECT_EQ(Menu->Top(), Corner.Y);
    X.Win->EditMenu->HideAllMenu();
}

// A main menu opening over an open drop-down list of the window (the find input's history, the
// style menu's list) closes the list.
TEST(EditMenu, AMainMenuClosesAnOpenDropDownList) {
    MenuWindow X;
    TAppOption& O = X.T.App->Option();
    O.FindInputVisible = O.StyleMenuVisible = true;
    X.Win->ReflectWinStyle(false, false, false, false, true);
    for (TPartsEditDrop* Drop : {X.Win->EditParts->FindInput, X.Win->EditParts->StyleMenu}) {
        ASSERT_NE(Drop, nullptr);
        SCOPED_TRACE(StringToUtf8(Drop->Name));
        if (Drop->DropMenuItemCount() == 0) Drop->SetDropMenuCommaText(u"一,二");
        ASSERT_TRUE(Drop->ShowDropMenu());
        ASSERT_TRUE(Drop->DropMenuShowing());
        X.Win->EditMenu->MainMenubarMenuShowExecute(0, TPoint{10, 10}, false);
        EXPECT_FALSE(Drop->DropMenuShowing());
        EXPECT_TRUE(X.Win->EditMenu->FormMainMenubar()->NoActiveFormShowing());
        X.Win->EditMenu->HideAllMenu();
    }
}

// While the style menu's list is open over the editor, the editor's keys drive it: Down moves
// its cursor (not the caret), a letter types nothing, Esc closes it.
TEST(EditMenu, EditorKeysDriveTheOpenStyleList) {
    MenuWindow X("吾輩は猫である。\n名前はまだ無い。");
    TAppOption& O = X.T.App->Option();
    O.StyleMenuVisible = true;
    X.Win->ReflectWinStyle(false, false, false, false, true);
    TPartsEditDrop* Style = X.Win->EditParts->StyleMenu;
    ASSERT_NE(Style, nullptr);
    X.Win->ActiveEditor();
    ASSERT_GT(Style->DropMenuItemCount(), 2);
    ASSERT_TRUE(Style->ShowDropMenu());
    X.Win->ActiveEditor();
    const int32_t Caret = X.Work().Caret->StringPoint().StringNo;
    const int32_t Index = Style->DropMenuForm()->MenuIndex;
    X.Press(Qt::Key_Down);
    EXPECT_EQ(X.Work().Caret->StringPoint().StringNo, Caret) << "the caret stays";
    EXPECT_NE(Style->DropMenuForm()->MenuIndex, Index) << "the list's cursor moved";
    X.Press(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_EQ(Text(X.Work()), "吾輩は猫である。|名前はまだ無い。");
    EXPECT_TRUE(Style->DropMenuShowing());
    X.Press(Qt::Key_Escape);
    EXPECT_FALSE(Style->DropMenuShowing());
    X.Press(Qt::Key_Down);
    EXPECT_NE(X.Work().Caret->StringPoint().StringNo, Caret) << "with the list closed the caret moves again";
}
