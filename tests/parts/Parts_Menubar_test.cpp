// The menu bar: titles in both modes, the date pieces, the weekly strip on a Sunday and on a
// holiday, clock widths by hour, the date following midnight, presses that open and close menus,
// an open menu following the mouse, and the key mode driving a small menu chain.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "base/Unit_Color.h"
#include "base/Unit_DateTime.h"
#include "parts/Parts_Keys.h"
#include "MenubarTestMenus.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Screen.h"

using namespace formtest;

namespace {

constexpr TAlphaColor FormGround = 0xFFC8D0D8;

class PartsMenubarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
    TPartsMenubar* AddBar(const RDate& Today = MakeDate(2024, 5, 8), const String& Titles = u"ファイル,編集,表示,検索") {
        auto* M = Form.CreatePartsOf<TPartsMenubar>();
        M->SetActiveEnable(true);
        M->TextColorRatio = 0.9f;
        M->TodaySource = [this] { return FToday; };
        FToday = Today;
        M->DateNenGappiFormatText = u"2024年5月6日(月)";
        M->FormMainMenu = &Menus;
        M->OnMenubarMenuShowExecute = [this](int32_t i, TPoint, bool Top) { Menus.ShowTitle(i, Top); };
        M->OnMenubarMenuItemExecute = [this](const RMenuItem& Item) { Executed.push_back(Item.CommandNo); };
        M->ReflectRect(TRect{0, 0, 700, 30}, Titles);
        M->ReflectTime(MakeTime(9, 30));
        return M;
    }
    TPoint TitleCentre(TPartsMenubar* M, int32_t i) {
        const TRect& R = M->MenubarItems()[static_cast<size_t>(i)].Rect;
        return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    TImageForm Form{720, 60, FormGround};
    TestMenus Menus;
    std::vector<int32_t> Executed;
    RDate FToday;
};

TEST_F(PartsMenubarTest, TitlesInBothModes) {
    auto* M = AddBar();
    const RCust& C = M->Cust();
    const int32_t Pad = TruncOf(30 * 0.4);
    const RMenubarItem First = M->MenubarItems()[0], Second = M->MenubarItems()[1];
    EXPECT_EQ(First.Rect.Left, TruncOf(30 * 0.45));
    EXPECT_EQ(First.Rect.Top, 4);
    EXPECT_EQ(First.Rect.Bottom, 26);
    EXPECT_EQ(First.TextX, First.Rect.Left + Pad);
    EXPECT_EQ(First.TextY, 4 + (22 - C.CaptionFontHeight) / 2 + 1);
    EXPECT_EQ(Second.Rect.Left, First.Rect.Right + Pad);

    M->SetAcceleratorKeyMode(true);
    EXPECT_EQ(M->MenubarIndex(), 0);
    const RMenubarItem Keyed = M->MenubarItems()[1];
    EXPECT_EQ(Keyed.Rect.Left, Second.Rect.Left - C.FontHeight);
    EXPECT_EQ(Keyed.Rect.Right, Second.Rect.Right - TruncOf(C.FontHeight * 0.25));
    EXPECT_EQ(Keyed.TextX, Second.TextX);
    M->SetAcceleratorKeyMode(false);
    EXPECT_EQ(M->MenubarIndex(), -1);
}

// "2024年5月6日(月)" splits at the first 年, 月 and 日; the small characters stand lower, the
// pieces run left to right, and the mark sits left of the date.
TEST_F(PartsMenubarTest, DatePieces) {
    auto* M = AddBar();
    M->SetDateKind1(dkNengappi);
    M->SetAllRect(M->AllRect());
    ASSERT_TRUE(M->IsKanjiNenTsukiHi());
    EXPECT_EQ(M->DatePieces(), (AString{u"2024", u"5", u"6", u"(月)"}));
    const std::vector<TRect> R = M->DatePieceRects();
    for (size_t i = 1; i < R.size(); ++i) EXPECT_GE(R[i].Left, R[i - 1].Right) << i;
    EXPECT_GT(R[1].Top, R[0].Top);
    EXPECT_EQ(R[0].Left, M->DateRect().Left + TruncOf(M->DateRect().Bottom - M->DateRect().Top) / 5 / 2);
    EXPECT_LT(M->DateMarkRect().Right, M->DateRect().Left);

    M->DateNenGappiFormatText = u"2024/05/06";
    M->SetAllRect(M->AllRect());
    EXPECT_FALSE(M->IsKanjiNenTsukiHi());
}

// On a Sunday the strip starts six days back; a holiday colours like a Sunday; today's column
// shows its day number instead of a square.
TEST_F(PartsMenubarTest, WeeklyStrip) {
    const struct {
        RDate Today;
        RDate Monday;
        bool Holiday;
        TAlphaColor Tint;  // 0: the plain colour
    } Rows[] = {
        {MakeDate(2024, 5, 12), MakeDate(2024, 5, 6), false, 0xFFFF5511},  // a Sunday
        {MakeDate(2024, 5, 6), MakeDate(2024, 5, 6), true, 0xFFFF5511},    // a holiday Monday
        {MakeDate(2024, 5, 11), MakeDate(2024, 5, 6), false, 0xFF11BBEE},  // a Saturday
        {MakeDate(2024, 5, 8), MakeDate(2024, 5, 6), false, 0},
    };
    for (const auto& Row : Rows) {
        TImageForm F{720, 60, FormGround};
        auto* M = F.CreatePartsOf<TPartsMenubar>();
        M->TodaySource = [&] { return Row.Today; };
        M->ClockVisible = false;
        M->ReflectRect(TRect{0, 0, 700, 30}, u"ファイル");
        EXPECT_TRUE(M->WeekStart().Equal(Row.Monday));
        EXPECT_EQ(M->TodayIsHoliday(), Row.Holiday);
        const TAlphaColor Expected =
            Row.Tint ? BlendAlphaColor(M->Cust().FrontColor, Row.Tint, 0.5f) : M->Cust().QuarterFrontColor;
        EXPECT_EQ(M->DateColor(), Expected);
        EXPECT_EQ(RectW(M->DateRect()), ScreenPixelsPerInch * 220 / 144);

        // Squares on every other day; today's place has the number's ink, not a full square.
        const TDrawImage Image = F.Drawn();
        const int32_t w = RectW(M->DateRect()) / 7;
        const int32_t Today = (GetWeekdayNo(Row.Today) + 6) % 7;
        for (int32_t i = 0; i < 7; ++i) {
            const int32_t Left = M->DateRect().Left + w * i + w / 2;
            const TRect Square{Left, M->DateWeeklyMarkTop(), Left + M->WeeklyMarkHeight(),
                               M->DateWeeklyMarkTop() + M->WeeklyMarkHeight()};
            const int32_t Full = RectW(Square) * RectH(Square);
            const TAlphaColor Colour =
                M->DayColor((i + 1) % 7, IsHolidayDate(IncDate(Row.Monday, 0, 0, i)));
            if (i == Today)
                EXPECT_LT(CountColour(Image, Square, Colour), Full) << i;
            else
                EXPECT_EQ(CountColour(Image, Square, Colour), Full) << i;
        }
    }
}

TEST_F(PartsMenubarTest, ClockWidthsByHour) {
    auto* M = AddBar();
    const int32_t FH = M->Cust().FontHeight;
    const struct {
        TClockKind Kind;
        int32_t Hour;
        double Ratio;
        bool Wider;
    } Rows[] = {{ckDigital24, 1, 1.2, false},  {ckDigital24, 9, 1.2, true},  {ckDigital24, 10, 1.5, false},
                {ckDigital24, 19, 1.5, false}, {ckDigital24, 20, 1.5, true}, {ckDigital12, 9, 1.65, true},
                {ckDigital12, 11, 2.07, true}, {ckDigital12, 13, 1.65, true}};
    for (const auto& R : Rows) {
        M->SetClockKind1(R.Kind);
        M->ReflectTime(MakeTime(R.Hour, 0));
        M->SetAllRect(M->AllRect());
        EXPECT_EQ(RectW(M->DigitalClockRect()), TruncOf(30 * R.Ratio)) << R.Hour;
        EXPECT_EQ(RectW(M->ClockRect()), TruncOf(30 * R.Ratio) + (R.Wider ? TruncOf(FH * 0.25) : 0)) << R.Hour;
        EXPECT_EQ(M->DigitalClockRect().Right, 700 - TruncOf(FH * 0.75));
    }
    M->SetClockKind1(ckAnalog24);
    M->SetAllRect(M->AllRect());
    EXPECT_EQ(RectW(M->ClockRect()), 30);
    EXPECT_EQ(M->AnalogClockRect(), GrownRect(M->ClockRect(), -TruncOf(30 * 0.18)));
}

// The clock timer's ReflectTime after midnight moves the date on at once.
TEST_F(PartsMenubarTest, DateFollowsMidnight) {
    auto* M = AddBar(MakeDate(2024, 5, 11));
    M->ReflectTime(MakeTime(23, 59));
    FToday = MakeDate(2024, 5, 12);
    M->ReflectTime(MakeTime(0, 0));
    EXPECT_TRUE(M->Date().Equal(FToday));
    EXPECT_TRUE(M->WeekStart().Equal(MakeDate(2024, 5, 6)));
    // Same hour, new day (a clock that skipped past midnight within the hour).
    M->ReflectTime(MakeTime(0, 5));
    FToday = MakeDate(2024, 5, 13);
    M->ReflectTime(MakeTime(0, 6));
    EXPECT_TRUE(M->Date().Equal(FToday));
}

TEST_F(PartsMenubarTest, TitlesOverTheDateHideIt) {
    auto* M = AddBar(MakeDate(2024, 5, 8), u"ファイル,編集,表示,検索,挿入,書式,ツール,ウィンドウ,ヘルプ,その他の項目,さらに長い項目");
    EXPECT_TRUE(M->DateClockRectOverlapMenu());
    const TRect Area = M->DateClockMouseRect();
    const int32_t WithDate = Form.Drawn().InkCount(Area);
    M->DateVisible = M->ClockVisible = false;
    EXPECT_EQ(Form.Drawn().InkCount(Area), WithDate);  // only the titles' ink
}

// A press opens a title's menu; moving over the other titles follows with the menu open; a press
// on a title while a menu is open closes it and leaves no title selected.
TEST_F(PartsMenubarTest, MouseOpensAndFollows) {
    auto* M = AddBar();
    Form.Show();
    const TPoint A = TitleCentre(M, 0), C = TitleCentre(M, 2);
    Press(Form, A.X, A.Y);
    Release(Form, A.X, A.Y);
    EXPECT_TRUE(Menus.Showing());
    EXPECT_EQ(M->MenubarIndex(), 0);
    Move(Form, TitleCentre(M, 1).X, A.Y);
    Move(Form, C.X, C.Y);
    EXPECT_EQ(Menus.Shown, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(M->MenubarIndex(), 2);
    Press(Form, C.X, C.Y);
    EXPECT_FALSE(Menus.Showing());
    EXPECT_EQ(M->MenubarIndex(), -1);
    Move(Form, A.X, A.Y);  // no menu open: hovering opens nothing
    EXPECT_EQ(Menus.Shown.size(), 3u);
}

// In key mode: arrows walk titles and the menu chain; Enter and letters run only valid, enabled
// items with a command.
TEST_F(PartsMenubarTest, KeyModeDrivesTheMenus) {
    auto* M = AddBar();
    M->DoChangeActive(true);
    M->SetAcceleratorKeyMode(true);
    const auto Key = [&](uint16_t K) { M->PartsKeyDown(K, u"", TShiftState{}); };
    const auto Letter = [&](const String& Ch) { M->PartsKeyDown(0, Ch, TShiftState{}); };

    Key(VkPartsRight);
    EXPECT_EQ(M->MenubarIndex(), 1);
    EXPECT_FALSE(Menus.Showing());
    Key(VkPartsDown);  // opens title 1 with its first item
    ASSERT_TRUE(Menus.Showing());
    EXPECT_EQ(Menus.Open[0].Title, 1);
    Key(VkPartsRight);  // item 0 has no submenu: on to title 2, menu following
    EXPECT_EQ(M->MenubarIndex(), 2);
    EXPECT_EQ(Menus.Open[0].Title, 2);
    Key(VkPartsDown);
    Key(VkPartsReturn);  // item 1 is disabled
    EXPECT_TRUE(Executed.empty());
    EXPECT_TRUE(Menus.Showing());
    Key(VkPartsDown);
    Key(VkPartsRight);  // item 2 opens its submenu
    EXPECT_EQ(Menus.Open.size(), 2u);
    Key(VkPartsLeft);  // closes the submenu only
    EXPECT_EQ(Menus.Open.size(), 1u);
    EXPECT_EQ(M->MenubarIndex(), 2);
    Letter(u"z");  // past the last item
    EXPECT_TRUE(Executed.empty());
    Letter(u"a");
    EXPECT_EQ(Executed, (std::vector<int32_t>{300}));
    EXPECT_FALSE(M->AcceleratorKeyMode());

    M->SetAcceleratorKeyMode(true);
    Letter(u"D");  // no menu: the fourth title opens
    EXPECT_EQ(Menus.Open[0].Title, 3);
    Key(VkPartsEscape);
    EXPECT_FALSE(Menus.Showing());
    Letter(u"q");  // past the last title
    EXPECT_FALSE(Menus.Showing());
    Key(VkPartsEscape);
    EXPECT_FALSE(M->AcceleratorKeyMode());
}

// An item chosen from the keys runs after the form was drawn again without the key letters, so a
// command that opens a dialog does not leave them on the window behind it.
TEST_F(PartsMenubarTest, AChosenItemRunsAfterTheBarIsDrawnWithoutKeyLetters) {
    auto* M = AddBar();
    M->DoChangeActive(true);
    Form.Drawn();
    M->SetAcceleratorKeyMode(true);
    M->PartsKeyDown(0, u"B", TShiftState{});
    ASSERT_TRUE(Menus.Showing());
    int64_t PaintsAtRun = -1;
    bool KeyModeAtRun = true;
    M->OnMenubarMenuItemExecute = [&](const RMenuItem&) {
        PaintsAtRun = Form.FormPaintCount();
        KeyModeAtRun = M->AcceleratorKeyMode();
    };
    const int64_t Before = Form.FormPaintCount();
    M->PartsKeyDown(0, u"a", TShiftState{});
    EXPECT_FALSE(KeyModeAtRun);
    EXPECT_GT(PaintsAtRun, Before) << "drawn before the command ran";
}

// A press that the editor window is dispatching after it closed one of its menus does nothing in
// the bar: it neither opens a title's menu nor closes an open one.
TEST_F(PartsMenubarTest, APressThatClosedAnEditorMenuIsIgnored) {
    auto* M = AddBar();
    Form.Show();
    const TPoint A = TitleCentre(M, 0), B = TitleCentre(M, 1);
    const struct {
        bool Guard, MenuOpen, OpenAfter;
        int32_t Index;
    } Cases[] = {{true, false, false, -1}, {false, false, true, 1}, {true, true, true, 0}, {false, true, false, -1}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Guard << C.MenuOpen);
        M->HideNoActiveForm();
        if (C.MenuOpen) {
            Press(Form, A.X, A.Y);
            Release(Form, A.X, A.Y);
            ASSERT_TRUE(Menus.Showing());
        }
        MenuClosingMouseDown = C.Guard;
        Press(Form, B.X, B.Y);
        Release(Form, B.X, B.Y);
        MenuClosingMouseDown = false;
        EXPECT_EQ(Menus.Showing(), C.OpenAfter);
        EXPECT_EQ(M->MenubarIndex(), C.Index);
    }
}

// Closing the bar's menu brings the owner form back to the front; with no menu showing the
// owner is left where it is.
TEST_F(PartsMenubarTest, ClosingItsMenuBringsTheOwnerToTheFront) {
    auto* M = AddBar();
    Form.Show();
    TForm Other;
    Other.SetBounds(300, 300, 100, 80);
    Other.Show();
    const auto Activate = [](TForm& F) {
        F.BringToFront();
        ProcessEvents();
        return F.Active();
    };
    if (!Activate(Other)) GTEST_SKIP() << "the headless platform did not activate the window";
    M->HideNoActiveForm();
    ProcessEvents();
    EXPECT_TRUE(Other.Active());
    M->ShowMenubarMenu(0, false);
    ASSERT_TRUE(Menus.Showing());
    M->HideNoActiveForm();
    ProcessEvents();
    EXPECT_FALSE(Menus.Showing());
    EXPECT_TRUE(Form.Active());
    EXPECT_EQ(M->MenubarIndex(), -1);
}

// The bar over the program's own popup menu window: keys open a title's menu, move in it and
// run an enabled item once, which closes the menu; a disabled item runs nothing.
TEST_F(PartsMenubarTest, KeysDriveTheProgramsMenuWindow) {
    auto* M = AddBar();
    MenuExecuteShowTime = 0;
    TFormMenu Window(nullptr);
    TMenubarFormMenuChain Chain(&Window);
    M->FormMainMenu = &Chain;
    M->OnMenubarMenuShowExecute = [&](int32_t Title, TPoint P, bool Top) {
        Window.MakeMenuBySimpleTexts({u"一", u"二", u"三"}, false);
        for (int32_t i = 0; i < 3; ++i) Window.MenuItem[static_cast<size_t>(i)].CommandNo = (Title + 1) * 100 + i;
        Window.MenuItem[1].Enable = false;
        Window.ExecuteMenu(P, 0, 0, Top ? 0 : -1, false);
    };
    M->DoChangeActive(true);
    M->SetAcceleratorKeyMode(true);
    const auto Key = [&](uint16_t K) { M->PartsKeyDown(K, u"", TShiftState{}); };

    Key(VkPartsRight);
    Key(VkPartsDown);  // title 1's menu, first item selected
    ASSERT_TRUE(Window.NoActiveFormShowing());
    EXPECT_EQ(Window.MenuIndex, 0);
    Key(VkPartsDown);
    Key(VkPartsReturn);  // the disabled item
    EXPECT_TRUE(Executed.empty());
    EXPECT_TRUE(Window.NoActiveFormShowing());
    Key(VkPartsDown);
    Key(VkPartsReturn);
    EXPECT_EQ(Executed, (std::vector<int32_t>{202}));
    EXPECT_FALSE(Window.NoActiveFormShowing());
    EXPECT_FALSE(M->AcceleratorKeyMode());
    MenuExecuteShowTime = 100;
}

}  // namespace
