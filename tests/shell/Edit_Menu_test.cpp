// The menus of an editor window: the body popup at the caret driven by keys, the click handler,
// the run-time submenus, and the caret flash under an open menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ShellTestApp.h"
#include "drawing/DrawTestImage.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/FormEvents.h"
#include "parts/Form_Menu.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Menu.h"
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
