// The menus of an editor window: the body popup at the caret driven by keys, the click handler,
// the run-time submenus, and the caret flash under an open menu.
#include <gtest/gtest.h>

#include <string>

#include "ShellTestApp.h"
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
    MenuWindow() {
        T.Start({T.User.Document("a.txt", "吾輩は猫である。")});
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
