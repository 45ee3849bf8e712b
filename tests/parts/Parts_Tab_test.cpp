// The tab strip: layout of round and trapezoid tabs, scrolling (start index, the largest start,
// AdjustTabPosition), captions replaced, invalid indices, clicks, the close button, drags that
// move a tab one place per crossing, the right button, and drawing kept inside the strip.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "parts/Parts_Rect.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Screen.h"

using namespace formtest;

namespace {

constexpr TAlphaColor FormGround = 0xFFC8D0D8;
constexpr TAlphaColor StripGround = 0xFFB0B8C0;

class PartsTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
    TPartsTab* AddTabs(const String& Comma, const TRect& R = {0, 0, 600, 40}, TTabKind Kind = tkRoundTab,
                       bool Buttons = true) {
        auto* T = Form.CreatePartsOf<TPartsTab>();
        RCust C;
        C.Init();
        C.GroundColor = StripGround;
        T->SetCust(C);
        T->TabKind = Kind;
        T->TabButtonEnable = Buttons;
        T->ReflectRect(R, 0, 0);
        T->ReflectTabCommaText(Comma);
        return T;
    }
    static String Names(int32_t n) {
        String S;
        for (int32_t i = 0; i < n; ++i) S += (i ? u"," : u"") + String(u"原稿") + IntToStr(i);
        return S;
    }
    TPoint Centre(TPartsTab* T, int32_t i) {
        const TRect R = T->TabRectOnWindow(i);
        return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    TImageForm Form{640, 200, FormGround};
};

TEST_F(PartsTabTest, RoundLayout) {
    auto* T = AddTabs(u"一,二三");
    const RCust& C = T->Cust();
    const int32_t FH = C.FontHeight;
    const int32_t ButtonLen = FH * 8 / 10;
    const TRect In = T->InMarginRect();
    EXPECT_EQ(In.Left, ButtonLen + C.QuadFontHeight);
    EXPECT_EQ(In.Right, 600 - ButtonLen - C.QuadFontHeight);
    EXPECT_EQ(In.Top, C.HalfFontHeight);
    EXPECT_EQ(In.Bottom, 40 - C.HalfFontHeight);
    const RTabInfo& A = T->TabInfos()[0];
    const RTabInfo& B = T->TabInfos()[1];
    EXPECT_EQ(A.TabRect.Left, In.Left);
    EXPECT_EQ(RectW(A.TabRect), A.TextDrawWidth + 2 * FH + TruncOf(FH * 1.5));
    EXPECT_EQ(B.TabRect.Left, A.TabRect.Right);
    EXPECT_EQ(A.TabButtonRect.Right, A.TabRect.Right - C.CaptionFontHeight);
    EXPECT_EQ(RectW(A.TabButtonRect), FH + TruncOf(FH * 0.2));
    EXPECT_EQ(A.TabWithoutButtonRect.Right, A.TabButtonRect.Left);
    EXPECT_EQ(T->GetEndTabPosition(), B.TabRect.Right);
    EXPECT_EQ(T->AddTabButtonHoverRect().Left, B.TabRect.Right + T->EdgeWidth() + TruncOf(RectH(In) * 0.1));
    EXPECT_EQ(T->MaxStartTabIndex(), 0);
    EXPECT_EQ(T->MarkColor(-1), 0xFFFF0000u);
    EXPECT_EQ(T->FindTabIndex(u"二三"), 1);

    // Same captions again: nothing resets; a changed caption resets the selection.
    T->SetTabIndex(1);
    T->ReflectTabCommaText(u"一,二三");
    EXPECT_EQ(T->TabIndex(), 1);
    T->ReflectTabCommaText(u"一,二");
    EXPECT_EQ(T->TabIndex(), 0);
    T->ReflectTabTexts(nullptr);
    EXPECT_EQ(T->TabCount(), 0);
    EXPECT_EQ(T->TabIndex(), -1);
    EXPECT_EQ(T->AddTabButtonHoverRect().Left, In.Left + TruncOf(RectH(In) * 0.1));
}

TEST_F(PartsTabTest, TrapezoidLayout) {
    auto* T = AddTabs(u"標準,縦書き", {0, 0, 600, 40}, tktrapezoid, false);
    const RCust& C = T->Cust();
    EXPECT_EQ(T->InMarginRect().Bottom, 40 - TruncOf(C.FontHeight * 0.35));
    const RTabInfo& A = T->TabInfos()[0];
    EXPECT_EQ(RectW(A.TabRect), 2 * C.ThreeQuartersFontHeight + A.TextDrawWidth);
}

// Many tabs: the largest start index leaves the last tabs filling the area less 15 % of the
// strip; selecting a tab past the end scrolls it in; the wheel and the scroll buttons step.
TEST_F(PartsTabTest, ScrollingKeepsTheSelectedTabInView) {
    auto* T = AddTabs(Names(20));
    const TRect In = T->InMarginRect();
    const int32_t Max = T->MaxStartTabIndex();
    ASSERT_GT(Max, 0);
    int32_t Sum = 0;
    for (int32_t i = Max; i < 20; ++i) Sum += RectW(T->TabInfos()[static_cast<size_t>(i)].TabRect);
    const int32_t Available = RectW(In) - TruncOf(600 * 0.15);
    EXPECT_LT(Sum, Available);
    EXPECT_GE(Sum + RectW(T->TabInfos()[static_cast<size_t>(Max - 1)].TabRect), Available);

    T->SetTabIndex(12);
    const TRect R = T->TabRectOnWindow(12);
    EXPECT_LE(R.Right, In.Right);
    EXPECT_GE(R.Left, In.Left);
    EXPECT_EQ(T->TabRectOnWindow(T->StartTabIndex()).Left, In.Left);
    // The start is the earliest tab that still leaves the selected one inside.
    int32_t Before = 0;
    for (int32_t i = T->StartTabIndex() - 1; i < 12; ++i)
        Before += RectW(T->TabInfos()[static_cast<size_t>(i)].TabRect);
    EXPECT_GE(Before, RectW(In) - RectW(R));
    T->SetTabIndex(2);
    EXPECT_EQ(T->StartTabIndex(), 2);

    Form.Show();
    const int32_t Start = T->StartTabIndex();
    Wheel(Form, 300, 20, 0, -120);
    EXPECT_EQ(T->StartTabIndex(), Start + 1);
    Wheel(Form, 300, 20, 0, 120);
    EXPECT_EQ(T->StartTabIndex(), Start);
    const TRect Left = T->ScrollButtonLeftSideRect();
    Press(Form, Left.Left + 2, 20);
    Release(Form, Left.Left + 2, 20);
    EXPECT_EQ(T->StartTabIndex(), Start - 1);
}

// The window lays its parts out again, at times at a shifted origin, whenever it draws a pane
// through its bitmap: a strip moved without a change of size keeps the tabs the writer scrolled
// to, even with the selected tab scrolled out before them.
TEST_F(PartsTabTest, AStripMovedWithoutAChangeOfSizeKeepsItsScroll) {
    for (const TTabKind Kind : {tktrapezoid, tkRoundTab}) {
        const TRect Strip = Kind == tktrapezoid ? TRect{0, 0, 600, 40} : TRect{0, 50, 600, 90};
        auto* T = AddTabs(Names(20), Strip, Kind, Kind == tkRoundTab);
        T->SetTabIndex(2);
        Form.Show();
        for (int32_t i = 0; i < 5; ++i) Wheel(Form, 300, Strip.Top + 20, 0, -120);
        const int32_t Start = T->StartTabIndex();
        ASSERT_GT(Start, 2) << Kind;
        const int32_t FirstLeft = T->TabRectOnWindow(Start).Left;
        T->ReflectRect(MovedRect(Strip, -150, -100), 0, 0);
        T->ReflectRect(Strip, 0, 0);
        EXPECT_EQ(T->StartTabIndex(), Start) << Kind;
        EXPECT_EQ(T->TabRectOnWindow(Start).Left, FirstLeft) << Kind;
    }
}

TEST_F(PartsTabTest, InvalidIndicesAreIgnored) {
    auto* T = AddTabs(u"一,二,三");
    T->SetTabIndex(2);
    for (int32_t i : {-1, 3, 99}) {
        T->Delete(i);
        T->ExchangeTab(i, 0);
        T->ExchangeTab(0, i);
        T->MoveTab(i, 0);
        T->SetMarkVisible(i, true);
    }
    ASSERT_EQ(T->TabCount(), 3);
    EXPECT_EQ(T->TabInfos()[0].Text, u"一");
    EXPECT_EQ(T->TabInfos()[2].Text, u"三");
    T->Delete(2);
    EXPECT_EQ(T->TabCount(), 2);
    EXPECT_EQ(T->TabIndex(), 1);
    T->MoveTab(0, 1);
    EXPECT_EQ(T->TabInfos()[0].Text, u"二");
}

// A tab press selects the pressed tab wherever the release lands; the close button closes only
// when released over it.
TEST_F(PartsTabTest, ClicksAndCloseButton) {
    auto* T = AddTabs(u"一,二,三");
    std::vector<int32_t> Clicks, Closes;
    T->OnTabClick = [&](int32_t i, const String&) { Clicks.push_back(i); };
    T->OnBatuClick = [&](int32_t i, const String&) { Closes.push_back(i); };
    Form.Show();
    const TPoint A = Centre(T, 1), B = Centre(T, 2);
    Press(Form, A.X - 20, A.Y);
    Release(Form, B.X, B.Y);
    EXPECT_EQ(T->TabIndex(), 1);
    EXPECT_EQ(Clicks, (std::vector<int32_t>{1}));

    const TRect Close = T->TabButtonRectOnWindow(2);
    const TPoint C{(Close.Left + Close.Right) / 2, (Close.Top + Close.Bottom) / 2};
    Press(Form, C.X, C.Y);
    Release(Form, C.X, 150);  // dragged off
    EXPECT_TRUE(Closes.empty());
    Press(Form, C.X, C.Y);
    Release(Form, C.X, C.Y);
    EXPECT_EQ(Closes, (std::vector<int32_t>{2}));
    EXPECT_EQ(Clicks.size(), 1u);
}

// A dragged tab moves one place per crossing of the strip's thickness into its neighbour, with
// one OnTabExchanged per move; less than that moves nothing.
TEST_F(PartsTabTest, DragMovesOnePlacePerCrossing) {
    auto* T = AddTabs(u"一,二,三,四");
    std::vector<std::pair<int32_t, int32_t>> Moves;
    int32_t DragEnds = 0;
    T->OnTabExchanged = [&](int32_t From, int32_t To) { Moves.push_back({From, To}); };
    T->OnTabDragEnd = [&](int32_t, const String&) { ++DragEnds; };
    Form.Show();
    const TPoint P = Centre(T, 0);
    const TRect Next = T->TabRectOnWindow(1);
    const int32_t Thick = RectH(Next);
    Press(Form, P.X, P.Y);
    Move(Form, Next.Left + Thick - 1, P.Y, Qt::LeftButton);
    EXPECT_TRUE(Moves.empty());
    Move(Form, Next.Left + Thick + 1, P.Y, Qt::LeftButton);
    ASSERT_EQ(Moves.size(), 1u);
    EXPECT_EQ(Moves[0], (std::pair<int32_t, int32_t>{0, 1}));
    EXPECT_EQ(T->TabInfos()[1].Text, u"一");
    EXPECT_EQ(T->TabIndex(), 1);
    Move(Form, Next.Left + Thick + 3, P.Y, Qt::LeftButton);
    EXPECT_EQ(Moves.size(), 1u);
    Release(Form, Next.Left + Thick + 3, P.Y);
    EXPECT_EQ(DragEnds, 1);
    EXPECT_EQ(T->MouseDraggingTabIndex(), -1);
}

// A right click on a tab opens the owner's menu with MouseUpTabIndex; on empty strip space none.
TEST_F(PartsTabTest, RightButtonMenu) {
    auto* T = AddTabs(u"一,二");
    int32_t Menus = 0;
    T->OnPopupMenuShowExecute = [&](TPoint) { ++Menus; };
    Form.Show();
    const TPoint P = Centre(T, 1);
    Press(Form, P.X, P.Y, Qt::RightButton);
    Release(Form, P.X, P.Y, Qt::RightButton);
    EXPECT_EQ(T->MouseUpTabIndex(), 1);
    EXPECT_EQ(Menus, 1);
    Press(Form, 500, 20, Qt::RightButton);
    Release(Form, 500, 20, Qt::RightButton);
    EXPECT_EQ(T->MouseUpTabIndex(), -1);
    EXPECT_EQ(Menus, 1);
}

// A strip cut short by what shares its row (the toolbar on the file-tab row) that still holds its
// tabs and the add button behind them has nothing to scroll: no scroll glyph is drawn beside the
// add button, though the tabs reach into the room kept free at the end of the strip.
TEST_F(PartsTabTest, ShortStripHoldingTabsAndAddButtonShowsNoScrollGlyph) {
    auto* T = AddTabs(u"新規文書,新規文書", {0, 0, 600, 40});
    int32_t All = 0;
    for (const RTabInfo& I : T->TabInfos()) All += RectW(I.TabRect);
    // The widest right margin that leaves room for both tabs and the add button.
    int32_t Margin = 0;
    for (int32_t M = 0; M < 600; ++M) {
        T->ReflectRect(TRect{0, 0, 600, 40}, 0, M);
        const TRect In = T->InMarginRect();
        if (RectW(In) < All + T->EdgeWidth() + RectH(In)) break;
        Margin = M;
    }
    T->ReflectRect(TRect{0, 0, 600, 40}, 0, Margin);
    const TRect In = T->InMarginRect();
    ASSERT_LT(RectW(In) - TruncOf(600 * 0.15), All) << "the tabs reach into the room kept free";
    EXPECT_EQ(T->MaxStartTabIndex(), 0);
    EXPECT_LE(T->AddTabButtonHoverRect().Right, In.Right);
    const TDrawImage Image = Form.Drawn();
    EXPECT_EQ(BoxNot(Image, T->ScrollButtonRightSideRect(), StripGround), TRect{}) << "a scroll glyph";
    EXPECT_GT(BoxNot(Image, T->AddTabButtonHoverRect(), StripGround).Right, 0) << "the add button";
}

// Tabs that fit with no room for the add button: the scroll glyph stands where the add button
// would be, and a press on it scrolls the button into view rather than adding a tab unseen.
TEST_F(PartsTabTest, ScrollGlyphOverTheHiddenAddButtonScrolls) {
    auto* T = AddTabs(u"a,新規文書,新規文書", {0, 0, 600, 40});
    int Added = 0;
    T->OnAddTabButtonClick = [&] { ++Added; };
    int32_t All = 0;
    for (const RTabInfo& I : T->TabInfos()) All += RectW(I.TabRect);
    for (int32_t M = 0; M < 600; ++M) {  // the strip just long enough for the tabs alone
        T->ReflectRect(TRect{0, 0, 600, 40}, 0, M);
        if (RectW(T->InMarginRect()) == All) break;
    }
    ASSERT_EQ(RectW(T->InMarginRect()), All);
    ASSERT_GT(T->MaxStartTabIndex(), 0);
    const TRect Glyph = T->ScrollButtonRightSideRect();
    const TRect Add = T->AddTabButtonHoverRect();
    const TRect Both{std::max(Glyph.Left, Add.Left), std::max(Glyph.Top, Add.Top), std::min(Glyph.Right, Add.Right),
                     std::min(Glyph.Bottom, Add.Bottom)};
    ASSERT_TRUE(Both.Right > Both.Left && Both.Bottom > Both.Top) << "the add button lies under the glyph";
    Form.Show();
    const TPoint P{(Both.Left + Both.Right) / 2, (Both.Top + Both.Bottom) / 2};
    Press(Form, P.X, P.Y);
    Release(Form, P.X, P.Y);
    EXPECT_EQ(Added, 0);
    EXPECT_EQ(T->StartTabIndex(), 1);
}

// A vertical strip skips and stops its tabs along y: nothing is drawn past its rectangle.
TEST_F(PartsTabTest, VerticalStripDrawsInsideItself) {
    auto* T = AddTabs(Names(12), {10, 10, 110, 150}, tkRoundTab, false);
    T->Vertical = true;
    T->TabButtonOnlyMark = true;
    T->ReflectRect(TRect{10, 10, 110, 151}, 0, 0);
    T->SetTabIndex(3);
    const TDrawImage Image = Form.Drawn();
    EXPECT_EQ(BoxNot(Image, TRect{0, 151, 200, 190}, FormGround), TRect{});
    EXPECT_GT(Image.InkCount(T->InMarginRect()), 0);
}

// Scrolled on, a trapezoid strip shows the right edge of the tab before its first one; that
// hidden tab lies mostly outside the strip, and nothing of it is drawn there (above the strip
// lies the editor's page, to its left the status label).
TEST_F(PartsTabTest, TheHiddenTabPeeksInOnlyInsideTheStrip) {
    const TRect Strip{120, 60, 420, 90};
    auto* T = AddTabs(Names(8), Strip, tktrapezoid, false);
    T->SetTabIndex(7);
    ASSERT_GT(T->StartTabIndex(), 0);
    ASSERT_LT(T->TabRectOnWindow(T->StartTabIndex() - 1).Left, Strip.Left);
    const TDrawImage Image = Form.Drawn();
    EXPECT_EQ(BoxNot(Image, TRect{0, Strip.Top - 20, Strip.Right + 20, Strip.Top}, FormGround), TRect{}) << "above the strip";
    EXPECT_EQ(BoxNot(Image, TRect{0, Strip.Top, Strip.Left, Strip.Bottom}, FormGround), TRect{}) << "left of it";
    // The edge still peeks in beside the first shown tab.
    const TRect First = T->TabRectOnWindow(T->StartTabIndex());
    EXPECT_GT(CountColour(Image, TRect{First.Left - T->EdgeWidth(), Strip.Top, First.Left, Strip.Bottom},
                          T->Cust().BackColor),
              0);
}

}  // namespace

// A strip scrolled while narrow scrolls back once it is wide enough for all its tabs, and a press
// at the centre of each drawn tab still chooses that tab.
TEST_F(PartsTabTest, WideningScrollsBackAndPressesHitTheDrawnTab) {
    auto* T = AddTabs(Names(4), TRect{120, 0, 260, 40}, tktrapezoid, false);
    T->SetTabIndex(3);
    ASSERT_GT(T->StartTabIndex(), 0);
    T->ReflectRect(TRect{120, 0, 640, 40}, 5, 5);
    EXPECT_EQ(T->MaxStartTabIndex(), 0);
    EXPECT_EQ(T->StartTabIndex(), 0);
    EXPECT_EQ(T->Offset(), 0);
    Form.Show();
    for (int32_t i = 0; i < 4; ++i) {
        const TPoint P = Centre(T, i);
        Press(Form, P.X, P.Y);
        Release(Form, P.X, P.Y);
        EXPECT_EQ(T->TabIndex(), i);
    }
}

// A strip scrolled while narrow and then widened just enough for all its tabs (but not for them
// and the room kept free at the end) shows them all from the first: no tab is hidden behind a
// scroll button while the strip holds every one.
TEST_F(PartsTabTest, WideningUntilAllFitShowsThemFromTheFirst) {
    auto* T = AddTabs(Names(6), TRect{0, 0, 200, 40}, tktrapezoid, false);
    T->SetTabIndex(5);
    ASSERT_GT(T->StartTabIndex(), 0);
    int32_t All = 0;
    for (const RTabInfo& I : T->TabInfos()) All += RectW(I.TabRect);
    // The narrowest strip whose tab area holds every tab.
    int32_t W = 200;
    for (; W < 2000; ++W) {
        T->ReflectRect(TRect{0, 0, W, 40}, 5, 5);
        if (RectW(T->InMarginRect()) >= All) break;
    }
    ASSERT_GT(T->MaxStartTabIndex(), 0) << "the strip lies in the room kept free at the end";
    EXPECT_EQ(T->StartTabIndex(), 0);
    EXPECT_EQ(T->Offset(), 0);
    EXPECT_EQ(T->TabRectOnWindow(0).Left, T->InMarginRect().Left);
    EXPECT_LE(T->TabRectOnWindow(5).Right, T->InMarginRect().Right);
}
