// The editor form's keys and mouse on a real display, sent through the X server with xdotool to
// an editor window of this process: Esc and Tab in the find and replace inputs, the find bar's key
// while the find input has the keys, the caret locator of the menu bar's key mode, and the mouse's
// back button.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Base.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Menubar.h"
#include "platform/Vcl_Timer.h"
#include "platform/Vcl_String.h"
#include "base/Unit_Rect.h"
#include "layout/Edit_Rect.h"
#include "render/Edit_Draw.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_Timer.h"

namespace {

using xdotool_run::Pump;

bool Skip() { return xdotool_run::CannotDriveWindow(); }

// One editor window shown and focused on the display.
struct KeyWindow {
    explicit KeyWindow(const std::string& Text, bool MenuBar = false) {
        T.Start({T.User.Document("a.txt", Text)});
        Form = T.Main.get();
        Win = Form->Win();
        AppOption().MainMenubarVisible = MenuBar;
        Win->ReflectWinStyle(false, false, false, false, true);
        MenuExecuteShowTime = 0;
        Form->Show();
        Pump(400);
        Form->SetFocus();
        Pump(300);
    }
    ~KeyWindow() { MenuExecuteShowTime = 100; }

    bool Keys(const std::string& Names, int Settle = 150) {
        std::vector<std::string> Args{"key", "--delay", "80"};
        std::stringstream In(Names);
        for (std::string K; In >> K;) Args.push_back(K);
        return xdotool_run::Xdo(Args, Settle);
    }
    bool Active(const TPartsBase* Part) const {
        const int32_t I = Form->ActivePartsIndex();
        return Part && I >= 0 && I < Form->PartsCount() && Form->Parts(I) == Part;
    }
    void Activate(TPartsBase* Part) {
        Form->SetActivePartsIndex(Part->PartsIndex);
        Pump(100);
    }

    ShellTestApp T;
    TFormEdit* Form = nullptr;
    TWin* Win = nullptr;
};

TEST(FormEditWindow, EscAndTabInTheFindAndReplaceInputs) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    KeyWindow X("本文の本文\n");
    AppOption().ReplaceInputVisible = true;
    X.Win->ChangeSidebar(sbFind, true);
    Pump(200);
    ASSERT_NE(X.Win->FindInput, nullptr);
    ASSERT_NE(X.Win->ReplaceInput, nullptr);
    ASSERT_TRUE(X.Win->Now.ShowReplaceInput);

    X.Activate(X.Win->FindInput);
    ASSERT_TRUE(X.Keys("Tab"));
    EXPECT_TRUE(X.Active(X.Win->ReplaceInput)) << "Tab moves from the find input to the replace input";
    ASSERT_TRUE(X.Keys("shift+Tab"));
    EXPECT_TRUE(X.Active(X.Win->FindInput)) << "Shift+Tab moves back";
    ASSERT_TRUE(X.Keys("Tab Tab"));
    EXPECT_TRUE(X.Active(X.Win->Editor)) << "Tab in the replace input gives the editor the keys";

    X.Win->EditFind->ExecuteFindByText(u"本");
    ASSERT_EQ(StringToUtf8(X.Win->EditFind->FindText()), "本");
    X.Activate(X.Win->FindInput);
    ASSERT_TRUE(X.Keys("Escape"));
    EXPECT_TRUE(X.Active(X.Win->Editor)) << "Esc in the find input gives the editor the keys";
    EXPECT_TRUE(X.Win->EditFind->FindText().empty()) << "and clears the find";

    X.Win->EditFind->ExecuteFindByText(u"本");
    X.Activate(X.Win->ReplaceInput);
    ASSERT_TRUE(X.Keys("Escape"));
    EXPECT_TRUE(X.Active(X.Win->Editor));
    EXPECT_TRUE(X.Win->EditFind->FindText().empty()) << "Esc in the replace input clears the find as well";
    EXPECT_EQ(StringToUtf8((*X.Win->MainWork()->TextFile->TextList())[0]), "本文の本文") << "no key typed into the text";
}

// A word typed into the find input finds its hits as it is typed (here far down a long text, so
// the caret jumps past the first page); the Tab right after it still moves on to the replace
// input, and what follows is typed there, in a horizontal and a vertical style.
TEST(FormEditWindow, TabRightAfterAWordThatFindsHitsMovesToTheReplaceInput) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        std::string Long;
        for (int i = 0; i < 3000; ++i) Long += i == 2500 ? "neko and neko\n" : "あいうえおかきくけこさしすせそたちつてと\n";
        KeyWindow X(Long);
        X.Win->CurrentTextFile->Option()->FileStyleName = Style;
        AppOption().ReplaceInputVisible = true;
        X.Win->ReflectWinStyle(true, false, false, false, true);
        X.Win->ChangeSidebar(sbFind, true);
        Pump(200);
        ASSERT_NE(X.Win->ReplaceInput, nullptr);
        ASSERT_TRUE(X.Active(X.Win->FindInput));
        ASSERT_TRUE(X.Keys("n e k o Tab x y", 300));
        EXPECT_EQ(StringToUtf8(dynamic_cast<TPartsEditDrop&>(*X.Win->FindInput).Text()), "neko");
        EXPECT_EQ(X.Win->EditFind->FindCount(), 2) << "the word found its hits as it was typed";
        EXPECT_TRUE(X.Active(X.Win->ReplaceInput)) << "Tab gives the replace input the keys";
        EXPECT_EQ(StringToUtf8(dynamic_cast<TPartsEditDrop&>(*X.Win->ReplaceInput).Text()), "xy");
        EXPECT_EQ(StringToUtf8((*X.Win->MainWork()->TextFile->TextList())[2500]), "neko and neko") << "nothing typed into the text";
    }
}

// A replace input once shown stays made when the option hides it again: Tab in the find input
// must not hand the keys to it, where typing would go unseen (and Enter would replace with it).
TEST(FormEditWindow, TabLeavesAHiddenReplaceInputAlone) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    KeyWindow X("neko and neko\n");
    AppOption().ReplaceInputVisible = true;
    X.Win->ChangeSidebar(sbFind, true);
    Pump(200);
    ASSERT_NE(X.Win->ReplaceInput, nullptr);
    AppOption().ReplaceInputVisible = false;
    X.Win->ReflectWinStyle(false, false, false, false, true);
    ASSERT_FALSE(X.Win->ReplaceInput->Visible);
    X.Activate(X.Win->FindInput);
    ASSERT_TRUE(X.Keys("n e k o Tab x y", 300));
    EXPECT_TRUE(X.Active(X.Win->FindInput)) << "the find input keeps the keys";
    EXPECT_EQ(StringToUtf8(dynamic_cast<TPartsEditDrop&>(*X.Win->ReplaceInput).Text()), "") << "nothing typed into the hidden input";
    EXPECT_EQ(StringToUtf8(dynamic_cast<TPartsEditDrop&>(*X.Win->FindInput).Text()), "nekoxy");
    EXPECT_EQ(StringToUtf8((*X.Win->MainWork()->TextFile->TextList())[0]), "neko and neko");
}

TEST(FormEditWindow, TheFindBarsKeyClosesItWhileTheFindInputHasTheKeys) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    KeyWindow X("本文\n");
    X.Win->ChangeSidebar(sbFind, true);
    Pump(200);
    ASSERT_TRUE(X.Win->Now.ShowSidebar);
    ASSERT_EQ(X.Win->Now.SidebarKind, sbFind);
    X.Activate(X.Win->FindInput);
    ASSERT_TRUE(X.Keys("ctrl+f"));
    EXPECT_FALSE(X.Win->Now.ShowSidebar && X.Win->Now.SidebarKind == sbFind) << "the find bar's key closes it";
    EXPECT_TRUE(X.Active(X.Win->Editor));

    X.Win->ChangeSidebar(sbCust, true);
    Pump(200);
    ASSERT_EQ(X.Win->Now.SidebarKind, sbCust);
    ASSERT_TRUE(X.Keys("ctrl+q"));
    EXPECT_FALSE(X.Win->Now.ShowSidebar && X.Win->Now.SidebarKind == sbCust) << "the settings bar's key closes it";
}

TEST(FormEditWindow, CaretLocatorFollowsTheMenuBarsKeyMode) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    KeyWindow X("本文\n", true);
    auto* Bar = dynamic_cast<TPartsMenubar*>(X.Win->MainMenuBar);
    ASSERT_NE(Bar, nullptr);
    ASSERT_FALSE(X.Win->FCaretIndicatorMode);
    ASSERT_TRUE(X.Keys("alt"));
    ASSERT_TRUE(Bar->AcceleratorKeyMode());
    EXPECT_TRUE(X.Win->FCaretIndicatorMode) << "Alt shows the caret locator";
    ASSERT_TRUE(X.Keys("Escape"));
    EXPECT_FALSE(X.Win->FCaretIndicatorMode) << "Esc leaves it";
    EXPECT_TRUE(X.Active(X.Win->Editor));
    ASSERT_TRUE(X.Keys("alt"));
    EXPECT_TRUE(X.Win->FCaretIndicatorMode);
    ASSERT_TRUE(X.Keys("alt"));
    EXPECT_FALSE(Bar->AcceleratorKeyMode());
    EXPECT_FALSE(X.Win->FCaretIndicatorMode) << "Alt again leaves it";
}

TEST(FormEditWindow, BackButtonTakesTheCaretBack) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    std::string Text;
    for (int i = 0; i < 40; ++i) Text += "行" + std::to_string(i) + "\n";
    KeyWindow X(Text);
    TWork* Main = X.Win->MainWork();
    ASSERT_NE(Main, nullptr);
    X.Win->ActiveEditor();
    ASSERT_TRUE(X.Keys("ctrl+Home ctrl+End"));
    ASSERT_GE(Main->Caret->StringPoint().StringNo, 39);
    const TPoint Centre = X.Form->ClientToScreen(TPoint{X.Form->ClientWidth() / 2, X.Form->ClientHeight() / 2});
    ASSERT_TRUE(xdotool_run::Xdo({"mousemove", std::to_string(Centre.X), std::to_string(Centre.Y)}, 150));
    ASSERT_TRUE(xdotool_run::Xdo({"click", "8"}, 300));
    EXPECT_EQ(Main->Caret->StringPoint().StringNo, 0) << "the back button takes the caret to where it was";
}

// A key held while the flashing caret is in its dark half shows the caret steadily, also when
// the key moves nothing (the caret already at the end of the text).
TEST(FormEditWindow, HeldKeyShowsACaretCaughtInItsDarkHalf) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    KeyWindow X("abc\n");
    AppOption().SystemCaretEnable = false;
    AppOption().CaretFlashEnable = true;
    TWork* Main = X.Win->MainWork();
    ASSERT_NE(Main, nullptr);
    X.Win->ActiveEditor();
    Main->Caret->JumpStringPoint(RStringPoint{4, 0}, cdNone, mcNormal);
    TimerFlashCaretStart(X.Win);
    const TRect R = X.Win->EditRect->GetCaretRect(Main->WorkPain, Main->Caret->Caret());
    ASSERT_TRUE(IsRectNotEmpty(R));
    const auto CaretPixels = [&] {
        std::vector<TAlphaColor> P;
        const TBitmap& B = X.Form->BackBuffer();
        for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
            for (int32_t Xp = R.Left; Xp < R.Right; ++Xp) P.push_back(B.Pixel(Xp, Y));
        return P;
    };
    const auto WaitFlash = [&](bool On) {
        // The timers run on the test clock.
        for (int i = 0; i < 100 && X.Win->EditDraw->DrawCaretFlashOn() != On; ++i) {
            Vcl_AdvanceTimerClock(100);
            Pump(10);
        }
        return X.Win->EditDraw->DrawCaretFlashOn() == On;
    };
    ASSERT_TRUE(WaitFlash(true));
    const std::vector<TAlphaColor> Shown = CaretPixels();
    ASSERT_TRUE(WaitFlash(false));
    ASSERT_NE(CaretPixels(), Shown) << "the caret flashes";
    ASSERT_TRUE(xdotool_run::Xdo({"keydown", "Right"}, 300));
    const std::vector<TAlphaColor> Held = CaretPixels();
    const bool FlashRuns = TimerFlashCaretEnabled();
    ASSERT_TRUE(xdotool_run::Xdo({"keyup", "Right"}, 100));
    EXPECT_FALSE(FlashRuns) << "no flashing while the key is held";
    EXPECT_EQ(Held, Shown) << "the caret is drawn while the key is held";
}

// Shift and Alt held while clicking select a box, whichever of the two went down first: the
// desktop's usual keyboard map gives the Alt key pressed after Shift as another key (Meta).
TEST(FormEditWindow, ShiftAltClickSelectsABoxInEitherKeyOrder) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    for (const auto& Order : std::vector<std::vector<std::string>>{{"shift", "alt"}, {"alt", "shift"}}) {
        SCOPED_TRACE(Order.front() + " first");
        KeyWindow X("abcdef\nabcdef\nabcdef\n");
        TWork* Main = X.Win->MainWork();
        ASSERT_NE(Main, nullptr);
        X.Win->ActiveEditor();
        Main->Caret->JumpStringPoint(RStringPoint{2, 0}, cdNone, mcNormal);
        Pump(100);
        const TRect R = X.Win->EditRect->GetCaretRect(Main->WorkPain, Main->Caret->StringPointToCaret(RStringPoint{5, 2}));
        ASSERT_TRUE(IsRectNotEmpty(R));
        const TPoint At = X.Form->ClientToScreen(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        ASSERT_TRUE(xdotool_run::Xdo({"mousemove", std::to_string(At.X), std::to_string(At.Y)}, 100));
        ASSERT_TRUE(xdotool_run::Xdo({"keydown", Order[0]}, 100));
        ASSERT_TRUE(xdotool_run::Xdo({"keydown", Order[1]}, 100));
        ASSERT_TRUE(xdotool_run::Xdo({"click", "1"}, 200));
        ASSERT_TRUE(xdotool_run::Xdo({"keyup", Order[1]}, 50));
        ASSERT_TRUE(xdotool_run::Xdo({"keyup", Order[0]}, 200));
        EXPECT_TRUE(Main->Select->Selected());
        EXPECT_TRUE(Main->Select->BoxSelectMode());
        EXPECT_EQ(StringToUtf8(Main->Select->SelectedText()), "bcd\r\nbcd\r\nbcd\r\n");
    }
}

}  // namespace
