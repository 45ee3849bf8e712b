// The popup menu window: its layout (rows, scroll, grids), hit tests, keys and presses that
// execute, sub menus and the chain operations of the menubar, a caption's lead mark, on offscreen
// windows.

#include <gtest/gtest.h>

#include <cstdlib>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "base/Unit_Str.h"
#include "parts/Form_Menu.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Screen.h"

using namespace formtest;

namespace {

AString Texts(int32_t Count, const String& Prefix = u"項目") {
    AString T;
    for (int32_t i = 0; i < Count; ++i) T.push_back(Prefix + IntToText(i));
    return T;
}

class FormMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_EnsureApplication();
        MenuExecuteShowTime = 0;
        Menu = std::make_unique<TFormMenu>(nullptr);
        Menu->OnMenuClick = [this](const RMenuItem& Item) { Clicked.push_back(Item.Index); };
    }
    void TearDown() override { MenuExecuteShowTime = 100; }
    // Items with captions; Disabled and WithSub mark items by index.
    void Build(int32_t Count, std::vector<int32_t> Disabled = {}, std::vector<int32_t> WithSub = {}) {
        Menu->MakeMenuBySimpleTexts(Texts(Count), false);
        for (int32_t i : Disabled) Menu->MenuItem[i].Enable = false;
        for (int32_t i : WithSub) Menu->MenuItem[i].SubMenuExists = true;
    }
    TPoint CentreOf(int32_t Index) {
        const TRect R = Menu->GetMenuItemRect(Index);
        return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    std::unique_ptr<TFormMenu> Menu;
    std::vector<int32_t> Clicked;
};

TEST_F(FormMenuTest, ListLayoutScrollsTheSelectedItemIntoView) {
    Build(30);
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 10, 25, false);
    const int32_t ih = Menu->MenuItemHeight();
    ASSERT_GT(ih, 0);
    EXPECT_EQ(Menu->ViewMenuItemCount(), 10);
    // (25 − 4) × ih, clamped to the last page (30 − 10) × ih.
    EXPECT_EQ(Menu->ScrollVolume(), 20 * ih);
    EXPECT_TRUE(Menu->ScrollBarVisible());
    const int32_t Border = 1, Space = ih / 4;
    EXPECT_EQ(Menu->MenuWindowHeight(), 10 * ih + 2 * Space + 2 * Border);
    EXPECT_EQ(Menu->Height(), Menu->MenuWindowHeight());
    EXPECT_TRUE(Menu->NoActiveFormShowing());
    EXPECT_EQ(LastMenuItemIndex, -1);

    // Rows shown, selection within view, an unscrolled menu.
    const struct {
        int32_t Count, View, Select;
        int32_t ViewCount, ScrollItems;
        bool Bar;
    } Rows[] = {
        {30, 10, 5, 10, 0, true},    // selected inside the first page
        {30, 10, 12, 10, 8, true},   // 12 − 4
        {30, 0, 29, 30, 0, false},   // all rows
        {5, 20, -1, 5, 0, false},    // fewer items than rows
    };
    for (const auto& R : Rows) {
        Build(R.Count);
        Menu->ExecuteMenu(TPoint{100, 100}, 0, R.View, R.Select, false);
        EXPECT_EQ(Menu->ViewMenuItemCount(), R.ViewCount) << R.Count << " " << R.View;
        EXPECT_EQ(Menu->ScrollVolume(), R.ScrollItems * ih) << R.Select;
        EXPECT_EQ(Menu->ScrollBarVisible(), R.Bar) << R.Count << " " << R.View;
    }
}

TEST_F(FormMenuTest, SimpleTextsAreCutAndSeparatorsAddHeight) {
    const String Long(45, u'字');
    Menu->BlockMenuEnable = true;
    Menu->MakeMenuBySimpleTexts(AString{Long, u"★星"}, false);
    EXPECT_EQ(Menu->MenuItem[0].Caption, String(40, u'字') + u"...");
    EXPECT_TRUE(Menu->BlockMenuEnable);  // plain texts leave the grid setting alone
    Menu->MakeMenuBySimpleTexts(AString{u"★星"}, true);
    EXPECT_EQ(Menu->MenuItem[0].Icon, u"★");
    EXPECT_EQ(Menu->MenuItem[0].Caption, u"星");
    Menu->MakeMenuBySimpleTexts(AString{}, false);  // nothing for an empty list
    EXPECT_EQ(Menu->MenuItemCount(), 1);

    Menu->BlockMenuEnable = false;
    Build(4);
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, -1, false);
    const int32_t Plain = Menu->MenuWindowHeight();
    Menu->MenuItem[1].Separator = true;
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, -1, false);
    EXPECT_EQ(Menu->MenuWindowHeight(), Plain + Menu->SeparatorHeight());
    // A width floor (a drop-down list as wide as its field).
    Menu->ExecuteMenu(TPoint{100, 100}, 600, 0, -1, false);
    EXPECT_EQ(Menu->Width(), 600);
}

TEST_F(FormMenuTest, EmojiGridPutsADifferentLastItemBelow) {
    AMenuItem Items;
    for (int32_t i = 0; i < 17; ++i) {
        RMenuItem Item;
        Item.Init();
        Item.Index = i;
        Item.CommandNo = i == 16 ? 2 : 1;
        Item.Caption = i == 16 ? u"絵文字の一覧" : u"😀";
        Items.push_back(Item);
    }
    Menu->MenuItem = Items;
    Menu->BlockMenuEnable = true;
    Menu->IsEmojiMenu = true;
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, -1, false);
    EXPECT_TRUE(Menu->IsLastBlockMenuItemIsDifference());
    EXPECT_EQ(Menu->BlockMenuVertCount(), 2);
    const int32_t ih = Menu->MenuItemHeight();
    EXPECT_EQ(Menu->MenuWindowHeight(), ih / 4 + 2 * ih + ih / 4 + ih + ih / 4);
    EXPECT_EQ(Menu->MenuWindowWidth(), 8 * Menu->MenuItemWidth() + 2 * (ih / 4));
    // Cells: row and column; the last item is a full-width row under the grid.
    const TRect c9 = Menu->GetMenuItemRect(9);
    EXPECT_EQ(c9.Left - Menu->GetMenuItemRect(8).Left, Menu->MenuItemWidth());
    EXPECT_EQ(c9.Top - Menu->GetMenuItemRect(1).Top, ih);
    const TRect Last = Menu->GetMenuItemRect(16);
    EXPECT_GT(Last.Top, Menu->GetMenuItemRect(15).Bottom);
    // One separator height between the grid's last row and the full-width row.
    EXPECT_EQ(Last.Top - Menu->GetMenuItemRect(15).Bottom, Menu->SeparatorHeight());
    for (int32_t i : {0, 7, 8, 15, 16}) EXPECT_EQ(Menu->GetMenuIndexAtPoint(CentreOf(i)), i) << i;
    // Right of the eighth column is no cell.
    EXPECT_EQ(Menu->GetMenuIndexAtPoint(TPoint{Menu->GetMenuItemRect(7).Right + 1, CentreOf(7).Y}), -1);
}

TEST_F(FormMenuTest, HitTestsFollowRowsSeparatorsAndScroll) {
    Build(30);
    Menu->MenuItem[2].Separator = true;
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 10, -1, false);
    const int32_t ih = Menu->MenuItemHeight();
    const TRect R3 = Menu->GetMenuItemRect(3);
    EXPECT_EQ(R3.Top - Menu->GetMenuItemRect(2).Bottom, Menu->SeparatorHeight());
    const struct {
        TPoint P;
        int32_t Index;
    } Rows[] = {
        {CentreOf(0), 0},
        {CentreOf(3), 3},
        {TPoint{20, 0}, 0},                              // above the first row: item 0
        {TPoint{20, Menu->GetMenuItemRect(2).Bottom + 1}, 2},  // the separator belongs to its item
        {TPoint{-5, 20}, -1},                            // outside the window
        {TPoint{20, Menu->ClientHeight() + 3}, -1},
    };
    for (const auto& R : Rows) EXPECT_EQ(Menu->GetMenuIndexAtPoint(R.P), R.Index) << R.P.X << "," << R.P.Y;
    // Scrolled by the wheel (towards the user: down one row), the row under the pointer moves.
    const TPoint P = CentreOf(1);
    Menu->FormMouseWheel(TShiftState(), -120, P, P);
    EXPECT_EQ(Menu->ScrollVolume(), ih);
    EXPECT_EQ(Menu->GetMenuIndexAtPoint(P), 2);
    EXPECT_EQ(Menu->MenuIndex, 2);
}

TEST_F(FormMenuTest, PressesAndKeysExecuteOnlyEnabledItemsWithoutSubMenu) {
    Build(5, {1}, {3});
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, -1, false);
    const struct {
        const char* What;
        std::function<void()> Act;
        std::vector<int32_t> Clicks;
        bool Hides;
    } Rows[] = {
        {"press on a disabled item", [&] { Menu->FormMouseDown(mbLeft, {}, CentreOf(1), {}); }, {}, false},
        {"press on an item with a sub menu", [&] { Menu->FormMouseDown(mbLeft, {}, CentreOf(3), {}); }, {}, false},
        {"right press", [&] { Menu->FormMouseDown(mbRight, {}, CentreOf(2), {}); }, {}, false},
        // A greyed item runs nothing, but Return still ends the menu.
        {"Return on a disabled item",
         [&] {
             Menu->MenuIndex = 1;
             Menu->FormKeyDown(13, String(), {});
         },
         {}, true},
        {"Return with no item selected",
         [&] {
             Menu->MenuIndex = -1;
             Menu->FormKeyDown(13, String(), {});
         },
         {}, false},
        {"Return on an enabled item",
         [&] {
             Menu->MenuIndex = 4;
             Menu->FormKeyDown(13, String(), {});
         },
         {4}, true},
        {"left press on an enabled item", [&] { Menu->FormMouseDown(mbLeft, {}, CentreOf(2), {}); }, {2}, true},
    };
    for (const auto& R : Rows) {
        Clicked.clear();
        Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, -1, false);
        R.Act();
        EXPECT_EQ(Clicked, R.Clicks) << R.What;
        // An executed menu hides; one that did nothing stays.
        EXPECT_EQ(Menu->NoActiveFormShowing(), !R.Hides) << R.What;
        if (!R.Clicks.empty()) {
            EXPECT_EQ(LastMenuItemIndex, R.Clicks[0]);
            EXPECT_EQ(LastMenuItemCaption, u"項目" + IntToText(R.Clicks[0]));
            EXPECT_EQ(Menu->MenuIndex, -1);
        }
    }
}

TEST_F(FormMenuTest, AcceleratorLettersChooseByPlace) {
    Build(4, {1});
    Menu->AcceleratorKeyMode = true;
    const struct {
        String Char;
        std::vector<int32_t> Clicks;
    } Rows[] = {{u"c", {2}}, {u"A", {0}}, {u"b", {}}, {u"e", {}}, {u"z", {}}, {u"1", {}}};
    for (const auto& R : Rows) {
        Clicked.clear();
        Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, -1, false);
        Menu->FormKeyDown(0, R.Char, {});
        EXPECT_EQ(Clicked, R.Clicks) << StringToUtf8(R.Char);
    }
}

// Only A to Z choose an item: a long menu (a font or history list) shows letters on its first 26
// rows and none below, where a repeated A, B… would name a key that runs a row above.
TEST_F(FormMenuTest, RowsPastTheAlphabetShowNoLetter) {
    Build(30);
    Menu->AcceleratorKeyMode = true;
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 10, 29, false);
    Menu->FormDraw();
    const TBitmap& Buffer = Menu->BackBuffer();
    TDrawImage Image(Buffer.Width(), Buffer.Height());
    CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
    Image.Save("menu-letters-past-z");
    const RCust& C = Menu->Cust();
    // The letter boxes of enabled rows are filled in the quarter front colour.
    const auto BoxPixels = [&](int32_t Index) {
        const TRect Row = Menu->GetMenuItemRect(Index);
        int32_t n = 0;
        for (int32_t y = std::max(Row.Top, 0); y < std::min(Row.Bottom, Image.Bitmap.Height()); ++y)
            for (int32_t x = Row.Left; x < Row.Right; ++x) n += Image.At(x, y) == (C.QuarterFrontColor & 0xFFFFFF);
        return n;
    };
    ASSERT_GT(BoxPixels(25), C.FontHeight * C.FontHeight / 3) << "Z is shown on the 26th row";
    EXPECT_LT(BoxPixels(26), C.FontHeight) << "no letter on the 27th row";
    EXPECT_LT(BoxPixels(28), C.FontHeight) << "nor on those below";
    // A still runs the first row, not one of those below.
    Menu->FormKeyDown(0, u"a", {});
    EXPECT_EQ(Clicked, std::vector<int32_t>{0});
}

TEST_F(FormMenuTest, UpAndDownMoveWithinTheItemsAndScroll) {
    Build(30);
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 10, -1, false);
    const int32_t ih = Menu->MenuItemHeight();
    Menu->MenuUp();
    EXPECT_EQ(Menu->MenuIndex, -1);
    Menu->MenuDown();
    EXPECT_EQ(Menu->MenuIndex, 0);
    for (int32_t i = 0; i < 10; ++i) Menu->FormKeyDown(40, String(), {});
    EXPECT_EQ(Menu->MenuIndex, 10);
    EXPECT_EQ(Menu->ScrollVolume(), ih);  // the selected row is the last one shown
    for (int32_t i = 0; i < 40; ++i) Menu->MenuDown();
    EXPECT_EQ(Menu->MenuIndex, 29);
    EXPECT_EQ(Menu->ScrollVolume(), 20 * ih);
    for (int32_t i = 0; i < 25; ++i) Menu->FormKeyDown(38, String(), {});
    EXPECT_EQ(Menu->MenuIndex, 4);
    EXPECT_EQ(Menu->ScrollVolume(), 4 * ih);
}

TEST_F(FormMenuTest, SubMenusOpenOnHoverAndRightAndChainOperationsActOnTheDeepest) {
    Build(4, {}, {1});
    int32_t ConstCalls = 0;
    Menu->OnMakeSubMenuByConst = [&](TFormMenu* Sub, int32_t) {
        ++ConstCalls;
        Sub->MakeMenuBySimpleTexts(Texts(3, u"下"), false);
        Sub->MenuItem[2].SubMenuExists = true;
        Sub->MenuItem[2].DynamicSubMenu = true;
    };
    Menu->OnMakeSubMenuByDynamic = [&](TFormMenu*, int32_t, int32_t, AMenuItem& Items) {
        RMenuItem Item;
        Item.Init();
        Item.Caption = u"最下";
        Items.push_back(Item);
    };
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, -1, false);

    // Hover opens the sub menu at once, without a selection, beside the item.
    Menu->FormMouseMove({}, CentreOf(1), {});
    ASSERT_NE(Menu->SubFormMenu(), nullptr);
    TFormMenu* Sub = Menu->SubFormMenu();
    EXPECT_TRUE(Sub->NoActiveFormShowing());
    EXPECT_EQ(Sub->MenuIndex, -1);
    EXPECT_EQ(LastSubMenuParentIndex, 1);
    EXPECT_EQ(Sub->Left(), Menu->Left() + Menu->Width());
    EXPECT_EQ(Menu->BottomMenu(), Sub);
    // Moving to another item hides it.
    Menu->FormMouseMove({}, CentreOf(2), {});
    EXPECT_FALSE(Sub->NoActiveFormShowing());
    // Right opens it with the first item selected.
    Menu->MenuIndex = 1;
    Menu->FormKeyDown(39, String(), {});
    EXPECT_TRUE(Sub->NoActiveFormShowing());
    EXPECT_EQ(Sub->MenuIndex, 0);
    // Down goes to the open sub menu.
    Menu->FormKeyDown(40, String(), {});
    EXPECT_EQ(Sub->MenuIndex, 1);
    EXPECT_EQ(Menu->MenuIndex, 1);

    // Chain: down, open the dynamic third level, execute in it, hide level by level.
    EXPECT_TRUE(Menu->BottomMenuDown());
    EXPECT_EQ(Sub->MenuIndex, 2);
    RMenuItem Got = Menu->BottomMenuExecuteMenuItemIndex(-1);
    EXPECT_EQ(Got.Index, -1);  // it had a sub menu: opened, nothing to execute
    ASSERT_NE(Sub->SubFormMenu(), nullptr);
    EXPECT_EQ(Menu->BottomMenu(), Sub->SubFormMenu());
    Got = Menu->BottomMenuExecuteMenuItemIndex(0);
    EXPECT_EQ(Got.Caption, u"最下");
    EXPECT_TRUE(Menu->BottomMenuHide(false));
    EXPECT_EQ(Menu->BottomMenu(), Sub);
    EXPECT_TRUE(Menu->BottomMenuHide(false));
    EXPECT_FALSE(Menu->BottomMenuHide(false));  // the top menu stays without TopMenuHideEnable
    EXPECT_TRUE(Menu->NoActiveFormShowing());
    EXPECT_FALSE(Menu->BottomMenuHide(true));   // hidden; it was no sub menu
    EXPECT_FALSE(Menu->NoActiveFormShowing());
    EXPECT_FALSE(Menu->BottomMenuUp());

    // Executing in a sub menu hides the whole chain and reports once.
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, 1, false);
    Menu->FormKeyDown(39, String(), {});
    Clicked.clear();
    Sub->FormKeyDown(13, String(), {});
    EXPECT_EQ(Clicked, std::vector<int32_t>{0});
    EXPECT_FALSE(Sub->NoActiveFormShowing());
    EXPECT_FALSE(Menu->NoActiveFormShowing());
    // A sub menu without items does not open.
    Menu->OnMakeSubMenuByConst = [](TFormMenu*, int32_t) {};
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, 1, false);
    EXPECT_FALSE(Menu->OpenSubMenu(true));
    EXPECT_GT(ConstCalls, 0);
}

// A sub menu's first row stands level with the item that opened it, also in a scrolled menu.
TEST_F(FormMenuTest, ASubMenusFirstRowLinesUpWithItsItem) {
    const struct {
        int32_t Count, View, Item;
    } Rows[] = {{6, 0, 1}, {30, 10, 25}};
    for (const auto& R : Rows) {
        Build(R.Count, {}, {R.Item});
        Menu->OnMakeSubMenuByConst = [](TFormMenu* Sub, int32_t) { Sub->MakeMenuBySimpleTexts(Texts(3, u"下"), false); };
        Menu->ExecuteMenu(TPoint{100, 100}, 0, R.View, R.Item, false);
        Menu->FormKeyDown(39, String(), {});
        TFormMenu* Sub = Menu->SubFormMenu();
        ASSERT_NE(Sub, nullptr);
        ASSERT_TRUE(Sub->NoActiveFormShowing());
        EXPECT_EQ(Sub->Top() + Sub->GetMenuItemRect(0).Top, Menu->Top() + Menu->GetMenuItemRect(R.Item).Top)
            << "item " << R.Item;
        Menu->HideNoActiveForm();
    }
}

// The scrollbar marks the one checked item; a menu shown again without it shows no mark.
TEST_F(FormMenuTest, TheScrollbarMarksOnlyASingleCheckedItem) {
    Build(30);
    Menu->MenuItem[12].Check = true;
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 10, -1, false);
    ASSERT_TRUE(Menu->ScrollBarVisible());
    EXPECT_GT(Menu->ScrollBar()->MarkStartPositionDot(), 0);
    Menu->MenuItem[12].Check = false;
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 10, -1, false);
    EXPECT_EQ(Menu->ScrollBar()->MarkStartPositionDot(), -1);
    Menu->MenuItem[3].Check = Menu->MenuItem[4].Check = true;  // two: no mark either
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 10, -1, false);
    EXPECT_EQ(Menu->ScrollBar()->MarkStartPositionDot(), -1);
    Menu->HideNoActiveForm();
}

// The menu's scrollbar takes its bar colour from the grab (the front colour lightened halfway),
// seen at 0.2 opacity over the menu's back: in a grey-on-black set that is 0xBF over black.
TEST_F(FormMenuTest, TheScrollbarsBarIsTheFrontColourLightened) {
    RCust C = Menu->Cust();
    C.FrontColor = 0xFF808080;
    C.BackColor = 0xFF000000;
    C.CalcOption();
    Menu->SetCust(C);
    Build(30);
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 10, -1, false);
    ASSERT_TRUE(Menu->ScrollBarVisible());
    // Over the bar: the thick bar shows.
    const TRect Bar = Menu->ScrollBar()->ActiveBarRect();
    const TPoint Over{Bar.Left + 1, (Bar.Top + Bar.Bottom) / 2};
    Menu->FormMouseMove({}, Over, {});
    ASSERT_TRUE(Menu->ScrollBar()->Active());
    Menu->FormDraw();
    const TBitmap& Buffer = Menu->BackBuffer();
    TDrawImage Image(Buffer.Width(), Buffer.Height());
    CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
    Image.Save("menu-scrollbar-dark");
    // Below the grab (at the top: no scroll), above the arrows at the bar's end.
    ASSERT_LT(Menu->ScrollBar()->GrabSize(), Over.Y - Bar.Top);
    const uint32_t Pixel = Image.At(Over.X, Over.Y);
    EXPECT_NEAR(static_cast<int32_t>(Pixel & 0xFF), 0xBF * 2 / 10, 3) << std::hex << Pixel;
    Menu->HideNoActiveForm();
}

// The selected row is a rounded plate inset from the row's sides: a quarter of the front colour
// for an enabled item, half of it for a disabled one; the other rows stay on the back colour.
TEST_F(FormMenuTest, TheSelectedRowsPlateFollowsTheItemsState) {
    Build(3, {1});
    const RCust& C = Menu->Cust();
    const struct {
        int32_t Select;
        TAlphaColor Plate;
    } Rows[] = {{0, C.QuarterFrontColor}, {1, C.HalfFrontColor}};
    for (const auto& R : Rows) {
        Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, R.Select, false);
        Menu->FormDraw();
        const TBitmap& Buffer = Menu->BackBuffer();
        TDrawImage Image(Buffer.Width(), Buffer.Height());
        CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
        const TRect Row = Menu->GetMenuItemRect(R.Select);
        const int32_t Area = (Row.Right - Row.Left) * (Row.Bottom - Row.Top);
        EXPECT_GT(CountColour(Image, Row, R.Plate), Area / 2) << R.Select;
        const TRect Other = Menu->GetMenuItemRect(2);
        EXPECT_EQ(CountColour(Image, Other, R.Plate), 0) << R.Select;
        // The inset: the row's first columns keep the back colour.
        const int32_t Inset = ScreenDpiScale(4);
        EXPECT_EQ(CountColour(Image, TRect{Row.Left, Row.Top, Row.Left + Inset, Row.Bottom}, R.Plate), 0);
    }
    EXPECT_EQ(Menu->MenuItemTextColor(false, true), C.HalfBackColor);
    EXPECT_EQ(Menu->MenuItemTextColor(true, true), C.BackColor);
    Menu->HideNoActiveForm();
}

TEST_F(FormMenuTest, MenuStaysInTheWorkAreaAndOpensUpwards) {
    Build(5);
    const AMonitor Monitors = GetMonitors();
    ASSERT_FALSE(Monitors.empty());
    const TRect Work = Monitors[0].WorkArea;
    Menu->ExecuteMenu(TPoint{Work.Right - 5, Work.Bottom - 5}, 0, 0, -1, false);
    EXPECT_LE(Menu->Left() + Menu->Width(), Work.Right);
    EXPECT_LE(Menu->Top() + Menu->Height(), Work.Bottom);
    Menu->ExecuteMenu(TPoint{200, 400}, 0, 0, -1, true);
    EXPECT_EQ(Menu->Top() + Menu->Height(), 400);
    EXPECT_EQ(Menu->Left(), 200);
}

TEST_F(FormMenuTest, LeavingATopMenuClearsItsSelectionAndRefreshRunsFirst) {
    Build(3);
    Menu->OnRefreshMenuItem = [](RMenuItem& Item) { Item.Enable = Item.Index != 0; };
    Menu->IsTopMenu = true;
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, 2, false);
    EXPECT_FALSE(Menu->MenuItem[0].Enable);
    EXPECT_EQ(Menu->MenuIndex, 2);
    Menu->FormMouseLeave({}, {});
    EXPECT_EQ(Menu->MenuIndex, -1);
    // A key-opened menu ignores the first mouse move.
    Menu->ExecuteByKey = true;
    Menu->FormMouseMove({}, CentreOf(1), {});
    EXPECT_EQ(Menu->MenuIndex, -1);
    Menu->FormMouseMove({}, CentreOf(2), {});
    EXPECT_EQ(Menu->MenuIndex, 2);
}

}  // namespace

// A caption that starts with the private-use four-squares mark shows that mark (from the
// program's icon set) in a square of the font height before the text: four filled quarters.
TEST_F(FormMenuTest, ACaptionsPrivateUseLeadIsDrawnAsItsIcon) {
    Menu->MakeMenuBySimpleTexts({u"\uE138項目", u"項目"}, false);
    Menu->ExecuteMenu(TPoint{100, 100}, 0, 0, -1, false);
    Menu->FormDraw();
    const TBitmap& Buffer = Menu->BackBuffer();
    TDrawImage Image(Buffer.Width(), Buffer.Height());
    CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
    Image.Save("menu-lead-mark");
    const RCust& C = Menu->Cust();
    const TRect Row0 = Menu->GetMenuItemRect(0), Row1 = Menu->GetMenuItemRect(1);
    // Where the plain caption starts (inside the window's border).
    const int32_t x = BoxNot(Image, TRect{Row1.Left + 3, Row1.Top, Row1.Right - 3, Row1.Bottom}, C.BackColor).Left;
    const TRect Lead = BoxNot(Image, TRect{x, Row0.Top, x + C.FontHeight, Row0.Bottom}, C.BackColor);
    ASSERT_GT(Lead.Right - Lead.Left, C.FontHeight / 2);
    const auto Ground = [&](int32_t u4, int32_t v4) {
        return Image.At(Lead.Left + (Lead.Right - Lead.Left) * u4 / 4, Lead.Top + (Lead.Bottom - Lead.Top) * v4 / 4) ==
               (C.BackColor & 0xFFFFFF);
    };
    EXPECT_TRUE(Ground(2, 2));
    for (const auto& [u4, v4] : {std::pair{1, 1}, std::pair{3, 1}, std::pair{1, 3}, std::pair{3, 3}})
        EXPECT_FALSE(Ground(u4, v4)) << u4 << "," << v4;
    Menu->HideNoActiveForm();
}

// The entry without a colour of a colour menu ("🚫 色設定なし") is written in the menu's text
// colour: on the light ground of the usual colour set, white text would leave only the sign.
TEST_F(FormMenuTest, TheNoColourEntryIsWrittenInTheTextColour) {
    Menu->MakeMenuByColors(AColor{0, 0xFFCC3333, 0xFF3366CC});
    Menu->ExecuteMenu(TPoint{100, 100}, 240, 0, -1, false);
    Menu->FormDraw();
    const TBitmap& Buffer = Menu->BackBuffer();
    TDrawImage Image(Buffer.Width(), Buffer.Height());
    CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
    Image.Save("menu-no-colour");
    const TAlphaColor Text = Menu->MenuItemTextColor(true, false);
    ASSERT_LT(Text & 0xFF, 0x80) << "the usual set writes dark on light";
    // Pixels of the row close to the text colour (the strokes of the caption).
    const auto Near = [&](uint32_t A, uint32_t B) {
        for (int Shift : {0, 8, 16})
            if (std::abs(static_cast<int>((A >> Shift) & 0xFF) - static_cast<int>((B >> Shift) & 0xFF)) > 48) return false;
        return true;
    };
    const TRect Row = Menu->GetMenuItemRect(0);
    int32_t Strokes = 0;
    for (int32_t y = Row.Top; y < Row.Bottom; ++y)
        for (int32_t x = Row.Left; x < Row.Right; ++x) Strokes += Near(Image.At(x, y), Text);
    EXPECT_GT(Strokes, Menu->Cust().FontHeight * 4) << "the caption is readable";
    Menu->HideNoActiveForm();
}
