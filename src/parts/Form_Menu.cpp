// A menu is a no-activate popup: the owner keeps the focus. The parts that open a menu make their
// form its owner (SetOwner, transient for it): a form in a modal run blocks input to every window
// that is not its own, so a menu without that owner takes no clicks.
//
// Items execute on the left press. ExecuteMenuItem is synchronous: the pressed item is painted,
// the thread sleeps MenuExecuteShowTime (100 ms; tests set 0) without delivering input, the whole
// chain hides (a sub menu hides its top menu too), then OnMenuClick fires once with a copy of the
// item. Return and accelerator letters execute only what a left press would (valid, enabled, no
// sub menu); Return on a greyed item closes the menu without running it; a letter past the items
// does nothing.
//
// The list width adds the thin scrollbar when the menu will scroll, decided before the bar is laid
// out so that a re-shown menu keeps its width. A grid hit test measures from the cells' own left
// edge (FLeftSpace), as they are drawn. A sub menu opens at its item's row as drawn: the parent's
// top plus the rows above the item less the scroll offset. The scrollbar's mark is cleared when
// not exactly one item is checked, so a menu shown again marks no item that is no longer checked.
//
// Icons and the check mark are drawn with AllDrawMark and an empty font (the program's icon set);
// emoji through AllDrawEmoji; tiles and cards as text.
//
// ExecuteMenuItemByKey runs only a valid, enabled item without a sub menu (a greyed one only
// closes the menu); ExecuteMenuItem runs the selected item as it is (the owner's own path).

#include "parts/Form_Menu.h"

#include <algorithm>
#include <cmath>

#include "base/All_Timer.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "base/Unit_TypeRecord.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StringList.h"

// ExecuteMenu resets the index and caption, and ExecuteMenuItem sets them before it calls
// OnMenuClick, so a menu closed without a choice leaves -1 and an empty caption. For a choice in a
// sub menu they name the row there, while LastSubMenuParentIndex keeps the row of the parent.
int32_t LastMenuItemIndex = -1;
String LastMenuItemCaption;
int32_t LastSubMenuParentIndex = -1;

int32_t PartsScrollbarActiveBarSize = 8;
int32_t PartsScrollbarDeactiveBarSize = 2;
float PartsScrollbarGrabOpacity = 0.6f;
float PartsScrollbarBarOpacity = 0.2f;
float PartsScrollbarMarkOpacity = 0.8f;
float PartsScrollbarTriangleButtonOpacity = 1.0f;

// A reference, not a copy: a change made through either name is seen through the other.
RCust& CustPopupMenu = PopupMenuCust;
int32_t MenuExecuteShowTime = 100;

namespace {

const String CheckGlyph = u"\uF78C";
constexpr char16_t SymbolLead = 0xE138;
const String SymbolFontName = u"Segoe UI Symbol";
const String MeiryoFontName = u"メイリオ";
const String LetterFontName = u"Yu Gothic UI";
const String NoColorText = u"🚫 色設定なし";

int32_t Trunc(double V) { return static_cast<int32_t>(std::trunc(V)); }
int32_t W(const TRect& R) { return R.Right - R.Left; }

String CaptionOf(const RMenuItem& Item) { return Item.UseDialog ? Item.Caption + u"..." : Item.Caption; }

// Built-in mahjong tiles and playing cards draw as text even in an emoji grid.
bool IsTileOrCard(const String& S) {
    // Only a surrogate pair can qualify. For the units D83C DCA1 the sum is 0x10000 + (0x3C << 10)
    // + 0xA1 = 0x1F0A1, whose low digit 1 makes it a card drawn as text. The tile 0x1F004 is left
    // out and goes to the emoji drawing.
    if (S.size() != 2 || S[0] < 0xD800 || S[0] > 0xDBFF) return false;
    const char32_t C = 0x10000 + ((static_cast<char32_t>(S[0]) - 0xD800) << 10) + (S[1] - 0xDC00);
    if (C >= 0x1F000 && C <= 0x1F02B) return C != 0x1F004;
    if (C < 0x1F0A1 || C > 0x1F0DE) return false;
    const int32_t Rank = static_cast<int32_t>(C & 0xF);
    return Rank >= 1 && Rank <= 0xE;  // ace .. king with the knight; no backs (0) or jokers (F)
}

}  // namespace

// The minimum flag makes BorderDot return 1 whatever the width of 3 set here; the width counts
// once the flag is cleared.
TFormMenu::TFormMenu(TForm* AOwner) : TFormParts(AOwner, String(), true) {
    SetSizable(false);
    IsBorderLineMinimum = true;
    SetBorderLineWidth(3);
    SetIsNoActiveForm(true);
}

TFormMenu::~TFormMenu() {
    // The sub menu goes while this window still exists, because OpenSubMenu made this window its
    // owner. Left to the member's own destruction, it would outlive the window.
    FSubFormMenu.reset();
    DestroyWindow();
}

// --- Building -------------------------------------------------------------------------------------

void TFormMenu::MakeMenuByConst(const std::vector<RMenuItemConst>& AMenuItemConst, const ACommandItem& CommandItems) {
    // Index is taken before the push, so it equals the item's position in MenuItem.
    // CheckMenuItemIndex and the scrollbar mark in ExecuteMenu rely on that.
    MenuItem.clear();
    for (const RMenuItemConst& C : AMenuItemConst) {
        RMenuItem Item;
        Item.ReflectMenuItemConst(C, CommandItems);
        Item.Index = MenuItemCount();
        MenuItem.push_back(Item);
    }
    // Every call returns the menu to list form, so a caller that wants the grid sets
    // BlockMenuEnable after building, not before.
    BlockMenuEnable = false;
    FIsSimpleMenu = false;
}

void TFormMenu::AddTempMenuByConst(const std::vector<RMenuItemConst>& AMenuItemConst,
                                   const ACommandItem& CommandItems) {
    // The old last item gets the dividing line only if there are items on both sides of it, so an
    // empty addition leaves no line at the end of the menu.
    if (!MenuItem.empty() && !AMenuItemConst.empty()) MenuItem.back().Separator = true;
    for (const RMenuItemConst& C : AMenuItemConst) {
        RMenuItem Item;
        Item.ReflectMenuItemConst(C, CommandItems);
        Item.Index = MenuItemCount();
        MenuItem.push_back(Item);
    }
}

void TFormMenu::MakeMenuBySimpleTexts(const TStringList* MenuItemTexts, bool TopCharIsIcon) {
    if (!MenuItemTexts) return;
    MakeMenuBySimpleTexts(MenuItemTexts->Items(), TopCharIsIcon);
}

void TFormMenu::MakeMenuBySimpleTexts(const AString& MenuItemTexts, bool TopCharIsIcon) {
    // An empty list changes nothing: the previous items and flags stay as they were.
    if (MenuItemTexts.empty()) return;
    FIsSimpleMenu = true;
    Colors.clear();
    MenuItem.clear();
    for (const String& Text : MenuItemTexts) {
        RMenuItem Item;
        Item.Init();
        Item.UseDialog = false;
        Item.SubMenuExists = false;
        Item.Index = MenuItemCount();
        String S = Text;
        // The limit counts characters while substr counts code units, so the position of the first
        // character past the limit is looked up and reduced by one to give the length to keep.
        // With a limit of 3, "abcde" becomes "abc...". CheckMenuItem compares with this shortened
        // caption.
        if (GetCharLength(S) > CaptionMaxCharCount) S = S.substr(0, static_cast<size_t>(CharIndexToElement(S, 1, CaptionMaxCharCount + 1) - 1)) + u"...";
        if (TopCharIsIcon && !S.empty()) {
            // The icon is split off after the shortening, so it uses up one character of the
            // limit. A text of one character becomes an icon with an empty caption.
            const int32_t Next = GetNextCharElement(S, 1);
            Item.Icon = S.substr(0, static_cast<size_t>(Next - 1));
            Item.Caption = S.substr(static_cast<size_t>(Next - 1));
        } else {
            Item.Caption = S;
        }
        MenuItem.push_back(Item);
    }
}

void TFormMenu::MakeMenuByColors(const AColor& AColors) {
    if (AColors.empty()) return;
    // The items carry no text of their own; DrawRows paints row i from Colors[i], so the two lists
    // must keep the same order and length.
    Colors = AColors;
    MenuItem.clear();
    for (size_t i = 0; i < AColors.size(); ++i) {
        RMenuItem Item;
        Item.Init();
        Item.Index = static_cast<int32_t>(i);
        MenuItem.push_back(Item);
    }
}

// Makes rows that hold only an index and what Init gives them. Their content has to come later,
// for instance from OnRefreshMenuItem before the layout or from OnCustomDrawMenuItem while
// painting. A count of zero or less keeps the old items.
void TFormMenu::MakeMenuByCount(int32_t Count) {
    if (Count <= 0) return;
    MenuItem.clear();
    for (int32_t i = 0; i < Count; ++i) {
        RMenuItem Item;
        Item.Init();
        Item.Index = i;
        MenuItem.push_back(Item);
    }
}

void TFormMenu::CheckMenuItem(const String& MenuCaption) {
    // The caption must match exactly. Every item with that caption is checked and the rest are
    // unchecked, so an unknown caption clears all marks, and two equal captions give two checks
    // and therefore no scrollbar mark.
    for (RMenuItem& Item : MenuItem) Item.Check = Item.Caption == MenuCaption;
}

void TFormMenu::CheckMenuItemIndex(int32_t CheckIndex) {
    // An index that no item has, such as -1, clears every check.
    for (RMenuItem& Item : MenuItem) Item.Check = Item.Index == CheckIndex;
}

// --- Layout ---------------------------------------------------------------------------------------

int32_t TFormMenu::BorderDot() const {
    if (!BorderLineVisible) return 0;
    // The minimum border is one pixel at any DPI; only the ordinary width is scaled.
    return IsBorderLineMinimum ? 1 : ScreenDpiScale(BorderLineWidth());
}

// The bar object is kept once made and is merely switched invisible, so a non-null pointer does
// not mean that the menu scrolls. The handlers ask this method before they use the bar.
bool TFormMenu::ScrollBarVisible() const { return FScrollBar && FScrollBar->Visible; }

// All cells share the width of the widest one. An emoji cell takes one and a half font heights
// without measuring, so font height 16 gives 24 plus the two head spaces. In a text grid the
// separate last item is measured too and can widen every cell.
int32_t TFormMenu::BlockCellWidth() const {
    const RCust& C = Cust();
    int32_t Widest = 0;
    for (const RMenuItem& Item : MenuItem) {
        const int32_t w = IsEmojiMenu ? Trunc(C.FontHeight * 1.5)
                                      : GetTextDrawWidth(Item.Caption, MeiryoFontName, C.FontHeight, false);
        Widest = std::max(Widest, w);
    }
    return Widest + FMenuItemHeadSpace + FMenuItemCaptionHeadSpace;
}

// Besides returning the width, this sets FCheckVisible and FIconVisible, which DrawRows uses to
// place its columns. It therefore has to run after the items are refreshed and before anything is
// painted, and its column rules must match those in DrawRows.
int32_t TFormMenu::ListRowWidth() {
    const RCust& C = Cust();
    FCheckVisible = false;
    FIconVisible = !AllIcon.empty();
    int32_t Widest = 0;
    for (const RMenuItem& Item : MenuItem) {
        int32_t w = GetTextDrawWidth(Item.Caption, C.FontName, C.FontHeight, false);
        // The caption is measured without the "..." that CaptionOf adds when drawing, and one font
        // height makes room for it.
        if (Item.UseDialog) w += C.FontHeight;
        if (ShortcutVisible && !Item.ShortCutText.empty())
            w += 2 * FMenuItemCaptionHeadSpace + GetTextDrawWidth(Item.ShortCutText, C.FontName, C.CaptionFontHeight, false);
        w += Item.SubMenuExists ? C.FontHeight + C.HalfFontHeight : C.FontHeight;
        Widest = std::max(Widest, w);
        if (Item.Check) FCheckVisible = true;
        if (!Item.Icon.empty() || Item.CustomDrawIcon) FIconVisible = true;
    }
    // Each check, icon or letter column is one font height plus a gap: 16 + 4 = 20 pixels, for
    // example. A menu with no check and no icon still keeps one empty column, so its captions stay
    // indented. ColumnX steps by the same amount.
    const int32_t Column = C.FontHeight + FMenuItemCaptionHeadSpace;
    Widest += FMenuItemHeadSpace + FMenuItemCaptionHeadSpace;
    if (FCheckVisible || !FIconVisible) Widest += Column;
    if (FIconVisible) Widest += Column;
    if (AcceleratorKeyMode) Widest += Column;
    return Widest;
}

// The top of a row within the list, before scrolling and without the top space. A separator's
// height belongs to the row above it: with rows of 20, separators of 5 and a separator on item 0,
// RowTop(2) is 45. An index equal to the item count gives the height of the whole list.
int32_t TFormMenu::RowTop(int32_t Index) const {
    int32_t y = 0;
    for (int32_t i = 0; i < Index && i < MenuItemCount(); ++i)
        y += FMenuItemHeight + (MenuItem[static_cast<size_t>(i)].Separator ? FSeparatorHeight : 0);
    return y;
}

int32_t TFormMenu::GridItemCount() const {
    return FIsLastBlockMenuItemIsDifference ? MenuItemCount() - 1 : MenuItemCount();
}

// Measures, sizes, scrolls, places and shows the menu, in that order, since each step uses the
// results of the one before. A ViewItemCount of zero or less, or above the item count, shows all
// items, and a SelectMenuIndex of -1 starts with no row selected. An empty menu is not shown at
// all.
void TFormMenu::ExecuteMenu(TPoint PointOnScreen, int32_t MenuWindowMaxWidth, int32_t ViewItemCount,
                            int32_t SelectMenuIndex, bool PointYIsBottom) {
    if (MenuItem.empty()) return;
    // A sub menu still open from the last showing belongs to the old items and must not stay
    // beside the new layout.
    if (FSubFormMenu) FSubFormMenu->HideNoActiveForm();
    LastMenuItemIndex = -1;
    LastMenuItemCaption.clear();
    // The owner may change items here, so it runs before the measuring: a caption or check set
    // later would not be counted in the width or in the columns.
    if (OnRefreshMenuItem)
        for (RMenuItem& Item : MenuItem) OnRefreshMenuItem(Item);
    MenuIndex = SelectMenuIndex;
    SetCust(Cust());
    const RCust& C = Cust();
    const int32_t Count = MenuItemCount();
    const int32_t Border = BorderDot();
    FMenuItemHeadSpace = Trunc(C.FontHeight * MenuItemHeadSpaceRatio);
    FMenuItemCaptionHeadSpace = C.HeadSpace;
    FMenuItemHeight = C.LineHeight;
    // All three spaces are a quarter of the row height, rounded down: 5 pixels for a row of 20.
    FSeparatorHeight = FTopSpace = FBottomSpace = Trunc(FMenuItemHeight * 0.25);
    FLeftSpace = FRightSpace = 0;
    FCaptionWidth = 0;

    if (BlockMenuEnable) {
        FLeftSpace = FRightSpace = Trunc(C.LineHeight * 0.25);
        FMenuItemWidth = BlockCellWidth();
        FMenuWindowWidth = FMenuItemWidth * BlockMenuHorzCount + FLeftSpace + FRightSpace;
        // A last item whose command differs from the one before it is not a cell of the grid but
        // gets a full-width row of its own below. A single item has nothing to differ from and
        // stays a cell.
        FIsLastBlockMenuItemIsDifference =
            Count >= 2 && MenuItem[static_cast<size_t>(Count - 1)].CommandNo != MenuItem[static_cast<size_t>(Count - 2)].CommandNo;
        FViewMenuItemCount = Count;
        FViewMenuItemCountWithouLastBlockMenuItem = GridItemCount();
        // Rounds up to whole rows: 9 cells in 4 columns give (9 + 3) / 4 = 3 rows. With rows of 20
        // and spaces of 5 the height is 5 + 60 + 5 = 70, and a separate last item adds 20 + 5
        // more.
        FBlockMenuVertCount = (FViewMenuItemCountWithouLastBlockMenuItem + BlockMenuHorzCount - 1) / BlockMenuHorzCount;
        FMenuWindowHeight = FTopSpace + FBlockMenuVertCount * FMenuItemHeight + FTopSpace;
        if (FIsLastBlockMenuItemIsDifference) FMenuWindowHeight += FMenuItemHeight + FSeparatorHeight;
    } else {
        const int32_t OldView = FViewMenuItemCount;
        FViewMenuItemCount = ViewItemCount <= 0 || ViewItemCount > Count ? Count : ViewItemCount;
        // OpenSubMenu uses this as the number of visible rows for dynamic sub menus, whose length
        // is not known beforehand; 20 applies when this menu has no limit itself.
        FSubMenuViewMenuItemCount = ViewItemCount <= 0 ? 20 : ViewItemCount;
        FIsLastBlockMenuItemIsDifference = false;
        FMenuItemWidth = ListRowWidth();
        if (FIsSimpleMenu && Count > OldView) FMenuItemWidth += PartsScrollbarActiveBarSize - PartsScrollbarDeactiveBarSize;
        // The thin bar of a menu that will scroll (decided here, before the bar is laid out, so
        // that the width does not depend on how the menu was shown before).
        if (FViewMenuItemCount < Count) FMenuItemWidth += PartsScrollbarDeactiveBarSize;
        if (VerticalCaptionVisible) FCaptionWidth = C.FontHeight + 2;
        FMenuWindowWidth = FMenuItemWidth + 2 * Border + FCaptionWidth;
        // Despite its name, the parameter is a lower bound: a narrower menu is widened to it,
        // while wider content keeps its own width.
        if (MenuWindowMaxWidth > 0) FMenuWindowWidth = std::max(FMenuWindowWidth, MenuWindowMaxWidth);
        FMenuWindowHeight = RowTop(FViewMenuItemCount) + FTopSpace + FBottomSpace + 2 * Border;
    }

    ChangeFormSizeDot(FMenuWindowWidth, FMenuWindowHeight);
    // The layout is worked out directly here because InFrameRect is read next, before the window
    // is shown.
    TFormParts::FormResize(FMenuWindowWidth, FMenuWindowHeight);
    const TRect In = InFrameRect();
    FAllMenuItemRect = In;
    FAllMenuItemRect.Left += FCaptionWidth;
    FAllMenuItemRect.Bottom = In.Top + FMenuWindowHeight;
    FCaptionRect = FCaptionMarkRect = TRect{};
    if (FCaptionWidth > 0) {
        FCaptionRect = TRect{In.Left, In.Top, In.Left + FCaptionWidth, In.Bottom};
        // The mark is a square half as wide as the strip and is centred across strip and border
        // together. With a border of 1 and a strip of 18, Side is 9 and g is (1 + 18 - 9) / 2 = 5,
        // so the square starts 4 pixels right of the frame's inside and 5 below its top.
        const int32_t Side = FCaptionWidth / 2;
        const int32_t g = (Border + FCaptionWidth - Side) / 2;
        FCaptionMarkRect = TRect{In.Left + g - Border, In.Top + g, In.Left + g - Border + Side, In.Top + g + Side};
    }

    FScrollVolume = 0;
    // Only a selection below the first view scrolls the menu on opening, and it lands a little
    // above the middle. With 30 items, 10 visible, rows of 20 and index 15, the offset is (15 - 4)
    // * 20 = 220, which makes it the fifth visible row. Near the end the offset stops at (30 - 10)
    // * 20 = 400.
    if (!BlockMenuEnable && MenuIndex >= FViewMenuItemCount)
        FScrollVolume = std::min((MenuIndex - Trunc(0.45 * FViewMenuItemCount)) * FMenuItemHeight,
                                 (Count - FViewMenuItemCount) * FMenuItemHeight);

    // Switched off first, so a bar left from a longer menu does not take clicks or space in one
    // that fits.
    if (FScrollBar) FScrollBar->Visible = false;
    if (FViewMenuItemCount > 0 && FViewMenuItemCount < Count) {
        if (!FScrollBar) FScrollBar = std::make_unique<TScrollbar>();
        FScrollBar->Visible = true;
        const int32_t Total = RowTop(Count);
        FScrollBar->RefreshScrollbar(In, false, false, true, PartsScrollbarActiveBarSize, PartsScrollbarDeactiveBarSize,
                                     0, (Count - FViewMenuItemCount) * FMenuItemHeight, FMenuItemHeight,
                                     Total > 0 ? static_cast<float>(FMenuWindowHeight) / Total : 1.0f, C.FrontColor,
                                     0, C.AccentColor, 0, C.BackColor, PartsScrollbarGrabOpacity,
                                     PartsScrollbarBarOpacity, PartsScrollbarMarkOpacity,
                                     PartsScrollbarTriangleButtonOpacity);
        FScrollBar->RefreshPosition(FScrollVolume);
        int32_t Checked = -1, CheckCount = 0;
        for (const RMenuItem& Item : MenuItem)
            if (Item.Check) {
                Checked = Item.Index;
                ++CheckCount;
            }
        if (CheckCount == 1) {
            // The mark points at the middle of the checked row: index 3 with rows of 20 gives 3 *
            // 20 + 10 = 70.
            const int32_t Mark = Checked * FMenuItemHeight + FMenuItemHeight / 2;
            FScrollBar->ReflectMark(Mark, Mark);
        } else {
            // No single checked item: no mark (a re-shown menu would keep the last one's).
            FScrollBar->ReflectMark(-1, -1);
        }
    }

    TRect R{PointOnScreen.X, PointOnScreen.Y, PointOnScreen.X + FMenuWindowWidth, PointOnScreen.Y + FMenuWindowHeight};
    // The given point is then the lower left corner, and the window extends upwards from it.
    if (PointYIsBottom) {
        R.Top -= FMenuWindowHeight;
        R.Bottom -= FMenuWindowHeight;
        FCaptionMarkRect.Top -= FMenuWindowHeight;
        FCaptionMarkRect.Bottom -= FMenuWindowHeight;
    }
    int32_t dx = 0, dy = 0;
    // The overhang is taken off the position, not the size, so a menu at the edge of the screen
    // moves inwards at its full size.
    GetRectOverhangOfWorkArea(R, dx, dy);
    SetBounds(R.Left - dx, R.Top - dy, FMenuWindowWidth, FMenuWindowHeight);
    // No point inside the window equals this one, so the first mouse move after the show is not
    // dropped as a repetition.
    FOldMousePointOnWindow = TPoint{-1, -1};
    ShowNoActiveForm();
    FormPaint();
}

void TFormMenu::ShowNoActiveForm() { TFormParts::ShowNoActiveForm(); }

void TFormMenu::HideNoActiveForm() {
    TFormParts::HideNoActiveForm();
    // The sub menu's own override does the same for its sub menu, so hiding one menu hides
    // everything opened below it. MenuIndex is lost here, so code that still needs the chosen row
    // must read it before hiding.
    if (FSubFormMenu) FSubFormMenu->HideNoActiveForm();
    MenuIndex = -1;
}

// --- Hit tests ----------------------------------------------------------------------------------

int32_t TFormMenu::GetMenuIndexAtPoint(TPoint P) const {
    if (P.X < 0 || P.Y < 0 || P.X > ClientWidth() || P.Y > ClientHeight()) return -1;
    const TRect In = InFrameRect();
    if (BlockMenuEnable) {
        if (FIsLastBlockMenuItemIsDifference && IsPointInRect(P, GetMenuItemRect(MenuItemCount() - 1)))
            return MenuItemCount() - 1;
        if (FMenuItemWidth <= 0 || FMenuItemHeight <= 0) return -1;
        const int32_t x = P.X - FAllMenuItemRect.Left - FLeftSpace;
        const int32_t y = P.Y - In.Top - FTopSpace;
        // Tested before dividing, because integer division rounds towards zero: with cells 24
        // wide, x = -5 would give column 0 instead of a miss.
        if (x < 0 || y < 0) return -1;
        const int32_t Column = x / FMenuItemWidth;
        if (Column >= BlockMenuHorzCount) return -1;
        return Column + BlockMenuHorzCount * (y / FMenuItemHeight);
    }
    if (P.Y <= In.Top + FTopSpace) return 0;
    // Adding the scroll offset turns the window position into a position in the list. With the
    // rows starting at 6, an offset of 40 and rows of 20 without separators, P.Y = 30 gives y =
    // 64, which is row 3.
    const int32_t y = P.Y + FScrollVolume - (In.Top + FTopSpace);
    int32_t Top = 0;
    for (int32_t i = 0; i < MenuItemCount(); ++i) {
        const int32_t Bottom =
            Top + FMenuItemHeight + (MenuItem[static_cast<size_t>(i)].Separator ? FSeparatorHeight : 0);
        if (y < Bottom) return i;
        Top = Bottom;
    }
    return MenuItemCount() - 1;
}

// Client pixels with the scroll offset applied, not clipped: a row scrolled out of sight has a
// rectangle outside the window. The height leaves out the separator below the row. An index out of
// range gives an empty rectangle.
TRect TFormMenu::GetMenuItemRect(int32_t Index) const {
    if (Index < 0 || Index >= MenuItemCount()) return TRect{};
    if (BlockMenuEnable) {
        if (FIsLastBlockMenuItemIsDifference && Index == MenuItemCount() - 1) {
            // The separate last row is measured up from the bottom, so the separator's gap stays
            // between it and the grid.
            const int32_t Bottom = FAllMenuItemRect.Bottom - FBottomSpace;
            return TRect{FAllMenuItemRect.Left + FLeftSpace, Bottom - FMenuItemHeight,
                         FAllMenuItemRect.Right - FRightSpace, Bottom};
        }
        const int32_t Left = FAllMenuItemRect.Left + FLeftSpace + (Index % BlockMenuHorzCount) * FMenuItemWidth;
        const int32_t Top = FAllMenuItemRect.Top + FTopSpace + (Index / BlockMenuHorzCount) * FMenuItemHeight;
        return TRect{Left, Top, Left + FMenuItemWidth, Top + FMenuItemHeight};
    }
    const int32_t Top = FAllMenuItemRect.Top + FTopSpace + RowTop(Index) - std::max(FScrollVolume, 0);
    return TRect{FAllMenuItemRect.Left, Top, FAllMenuItemRect.Right, Top + FMenuItemHeight};
}

bool TFormMenu::IsExecutableIndex(int32_t Index) const {
    if (Index < 0 || Index >= MenuItemCount()) return false;
    const RMenuItem& Item = MenuItem[static_cast<size_t>(Index)];
    return Item.Enable && !Item.SubMenuExists;
}

// --- Choosing -----------------------------------------------------------------------------------

void TFormMenu::ExecuteMenuItem() {
    // FExecuting keeps a second call from running an item while the first is still painting and
    // waiting.
    if (MenuIndex < 0 || MenuIndex >= MenuItemCount() || FExecuting) return;
    FExecuting = true;
    LastMenuItemIndex = MenuIndex;
    // A copy, because hiding resets MenuIndex and the click handler may rebuild MenuItem while it
    // still uses the item.
    const RMenuItem Item = MenuItem[static_cast<size_t>(MenuIndex)];
    LastMenuItemCaption = Item.Caption;
    // The pressed item stays in sight for a moment; no input is delivered meanwhile.
    FormPaint();
    if (MenuExecuteShowTime > 0) All_Sleep(MenuExecuteShowTime);
    TFormMenu* Top = this;
    while (Top->FParentMenu) Top = Top->FParentMenu;
    Top->HideNoActiveForm();
    // Cleared before the handler is called, so the handler can open this menu again and an item
    // can be run from it. The call comes last, and nothing of the menu is used after it.
    FExecuting = false;
    if (OnMenuClick) OnMenuClick(Item);
}

void TFormMenu::ExecuteMenuItemByKey() {
    if (IsExecutableIndex(MenuIndex)) {
        ExecuteMenuItem();
    } else if (MenuIndex >= 0 && MenuIndex < MenuItemCount() && !MenuItem[static_cast<size_t>(MenuIndex)].SubMenuExists) {
        // Return on a greyed item ends the menu as on any other item, but runs nothing: the
        // command is greyed because it cannot run now.
        TFormMenu* Top = this;
        while (Top->FParentMenu) Top = Top->FParentMenu;
        Top->HideNoActiveForm();
    }
}

// Stops at the first row without wrapping, and no selection (-1) stays that way. The list scrolls
// only if the new row lies above the view: with rows of 20 and an offset of 100, going from row 5
// to 4 sets the offset to 80.
void TFormMenu::MenuUp() {
    if (MenuIndex > 0) --MenuIndex;
    if (MenuIndex >= 0 && MenuIndex * FMenuItemHeight < FScrollVolume) {
        FScrollVolume = MenuIndex * FMenuItemHeight;
        if (FScrollBar) {
            bool Changed = false;
            FScrollBar->ReflectBarPosition(FScrollVolume, Changed);
        }
    }
    FormPaint();
}

// From no selection it goes to row 0, and it stops at the last row. With 10 visible rows of 20 and
// no offset, going from row 9 to 10 compares 200 with 180 and scrolls to (10 - 10 + 1) * 20 = 20,
// so the new row is the lowest in view. Greyed rows are selected like others.
void TFormMenu::MenuDown() {
    if (MenuIndex < MenuItemCount() - 1) ++MenuIndex;
    if (MenuIndex * FMenuItemHeight > FScrollVolume + (FViewMenuItemCount - 1) * FMenuItemHeight) {
        FScrollVolume = (MenuIndex - FViewMenuItemCount + 1) * FMenuItemHeight;
        if (FScrollBar) {
            bool Changed = false;
            FScrollBar->ReflectBarPosition(FScrollVolume, Changed);
        }
    }
    FormPaint();
}

void TFormMenu::FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState) {
    constexpr uint16_t VkReturn = 13, VkRight = 39, VkUp = 38, VkDown = 40;
    // Up and down go to the direct sub menu while it shows. Return and right still act on this
    // menu's own row.
    const bool SubShown = MenuIndex >= 0 && MenuIndex < MenuItemCount() && FSubFormMenu &&
                          FSubFormMenu->NoActiveFormShowing();
    if (Key == VkReturn) {
        ExecuteMenuItemByKey();
    } else if (Key == VkUp) {
        if (SubShown) FSubFormMenu->MenuUp();
        else MenuUp();
    } else if (Key == VkDown) {
        if (SubShown) FSubFormMenu->MenuDown();
        else MenuDown();
    } else if (Key == VkRight) {
        OpenSubMenu(true);
    } else if (Key == 0 && AcceleratorKeyMode && !KeyChar.empty()) {
        // A character that gives no valid row is refused by the range check in IsExecutableIndex.
        const int32_t Index = AlphabetIndex(KeyChar[0]);
        if (IsExecutableIndex(Index)) {
            MenuIndex = Index;
            ExecuteMenuItem();
        }
    }
}

// Returns true only if a sub menu was actually shown; a row without one, or a hook that delivers
// no items, gives false. The sub menu object is made on first use and then serves every row of
// this menu, so its items are rebuilt at each opening.
bool TFormMenu::OpenSubMenu(bool SelectFirst) {
    if (MenuIndex < 0 || MenuIndex >= MenuItemCount()) return false;
    const RMenuItem& Item = MenuItem[static_cast<size_t>(MenuIndex)];
    if (!Item.SubMenuExists) return false;
    if (!FSubFormMenu) {
        FSubFormMenu = std::make_unique<TFormMenu>(nullptr);
        FSubFormMenu->SetOwner(this);
        // ExecuteMenuItem and ExecuteMenuItemByKey follow this link up to the top menu, to hide
        // the whole chain from there.
        FSubFormMenu->FParentMenu = this;
    }
    TFormMenu& Sub = *FSubFormMenu;
    // Look and hooks are copied again at each opening, so changes made to this menu since the last
    // time reach the sub menu. Sharing OnMenuClick makes a choice at any depth arrive at the same
    // handler.
    Sub.BorderLineCornerWidth = BorderLineCornerWidth;
    Sub.BorderLineVisible = BorderLineVisible;
    Sub.SetBorderLineWidth(BorderLineWidth());
    Sub.IsBorderLineMinimum = IsBorderLineMinimum;
    Sub.BorderLineIsQuarterBackColor = BorderLineIsQuarterBackColor;
    Sub.ShortcutVisible = ShortcutVisible;
    Sub.OnMenuClick = OnMenuClick;
    Sub.OnMakeSubMenuByConst = OnMakeSubMenuByConst;
    Sub.OnMakeSubMenuByDynamic = OnMakeSubMenuByDynamic;
    Sub.OnRefreshMenuItem = OnRefreshMenuItem;
    Sub.OnCustomDrawMenuIcon = OnCustomDrawMenuIcon;
    // Set before the hooks run, so both they and the later click handler can tell which row the
    // sub menu belongs to.
    LastSubMenuParentIndex = MenuIndex;
    Sub.MenuItem.clear();
    int32_t Rows = 0;
    if (Item.DynamicSubMenu) {
        // The dynamic hook gets this menu and the empty list to fill, while the constant one gets
        // the sub menu itself to build. A dynamic sub menu is limited to a number of visible rows
        // and may scroll; for a constant one Rows stays 0, which shows every item.
        if (OnMakeSubMenuByDynamic) OnMakeSubMenuByDynamic(this, Item.CommandNo, Item.SubMenuCommandNo, Sub.MenuItem);
        Rows = FSubMenuViewMenuItemCount;
    } else if (OnMakeSubMenuByConst) {
        OnMakeSubMenuByConst(&Sub, Item.CommandNo);
    }
    if (Sub.MenuItem.empty()) return false;
    // Colours, fonts and the letter mode affect the measured width, so they are set before
    // ExecuteMenu lays the sub menu out.
    Sub.SetCust(Cust());
    Sub.AcceleratorKeyMode = AcceleratorKeyMode;
    // The sub menu's window top goes where the item's row is drawn, so that its first row (below
    // its own border and top space) lines up with the item; a scrolled menu's row is higher.
    Sub.ExecuteMenu(TPoint{Left() + Width(), Top() + RowTop(MenuIndex) - FScrollVolume}, 0, Rows,
                    SelectFirst ? 0 : -1, false);
    return true;
}

// --- Chain --------------------------------------------------------------------------------------

TFormMenu* TFormMenu::BottomMenu() {
    if (!NoActiveFormShowing()) return nullptr;
    TFormMenu* D = this;
    while (D->FSubFormMenu && D->FSubFormMenu->NoActiveFormShowing()) D = D->FSubFormMenu.get();
    return D;
}

// Closes one level. True means that a sub menu was closed; closing this menu itself, which needs
// TopMenuHideEnable, returns false just as closing nothing does.
bool TFormMenu::BottomMenuHide(bool TopMenuHideEnable) {
    TFormMenu* D = BottomMenu();
    if (!D || (D == this && !TopMenuHideEnable)) return false;
    D->HideNoActiveForm();
    return D != this;
}

bool TFormMenu::BottomMenuExecute() {
    TFormMenu* D = BottomMenu();
    return D && D->OpenSubMenu(true);
}

// Selects a row in the deepest menu and returns a copy of its item, but does not run it or hide
// anything. An Index of -1 in the result means there is nothing to run, including when the row
// opened its sub menu instead. A negative argument keeps the current selection. Enable is not
// tested here, so the caller must look at it in the returned item.
RMenuItem TFormMenu::BottomMenuExecuteMenuItemIndex(int32_t AMenuIndex) {
    RMenuItem Empty;
    Empty.Init();
    Empty.Index = -1;
    TFormMenu* D = BottomMenu();
    if (!D) return Empty;
    if (AMenuIndex >= 0 && AMenuIndex != D->MenuIndex) {
        D->MenuIndex = AMenuIndex;
        // The menu shows the chosen row at once: a letter that opens a sub menu leaves its
        // parent highlighting the row of that sub menu, not the row before.
        D->FormPaint();
    }
    if (D->MenuIndex < 0 || D->MenuIndex >= D->MenuItemCount()) return Empty;
    const RMenuItem& Item = D->MenuItem[static_cast<size_t>(D->MenuIndex)];
    if (Item.SubMenuExists && !(D->FSubFormMenu && D->FSubFormMenu->NoActiveFormShowing())) {
        D->OpenSubMenu(true);
        return Empty;
    }
    return Item;
}

// The result tells only that a menu was showing, not that the selection moved: at the first row it
// is still true. BottomMenuDown works the same way.
bool TFormMenu::BottomMenuUp() {
    TFormMenu* D = BottomMenu();
    if (D) D->MenuUp();
    return D != nullptr;
}

bool TFormMenu::BottomMenuDown() {
    TFormMenu* D = BottomMenu();
    if (D) D->MenuDown();
    return D != nullptr;
}

// --- Mouse --------------------------------------------------------------------------------------

void TFormMenu::AfterScrollbarChange(bool Changed, bool RoundToItem) {
    if (!Changed || !FScrollBar) return;
    int32_t Pos = FScrollBar->Position();
    if (RoundToItem && FMenuItemHeight > 0) Pos = Pos / FMenuItemHeight * FMenuItemHeight;
    FScrollVolume = std::min(Pos, FScrollBar->Max());
    FormPaintCue();
}

void TFormMenu::FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) {
    // A move reported without any motion is dropped, so a resting mouse does not take the
    // selection back from the keys.
    if (P == FOldMousePointOnWindow) return;
    FOldMousePointOnWindow = P;
    // The first move after the menu was opened by key is used up here, since the mouse may just
    // happen to lie over the new window. The next real move selects as usual.
    if (ExecuteByKey) {
        ExecuteByKey = false;
        return;
    }
    // A drag that began on the bar still counts as on the bar when the pointer strays over the
    // rows, so it does not change the selection.
    const bool OnBar = ScrollBarVisible() && (FScrollBar->IncludeScrollbarRect(P) || FScrollBar->IsMouseDragging());
    if (!OnBar && !IsPointInRect(P, FCaptionRect)) {
        const int32_t Index = GetMenuIndexAtPoint(P);
        if (Index >= 0 && Index < MenuItemCount() && Index != MenuIndex) {
            MenuIndex = Index;
            // The old row's sub menu is hidden before OpenSubMenu runs, because the same object is
            // filled again for the new row. Staying on one row does not get here, so its open sub
            // menu is left alone.
            if (FSubFormMenu) FSubFormMenu->HideNoActiveForm();
            FormPaintCue();
            if (MenuItem[static_cast<size_t>(Index)].SubMenuExists) OpenSubMenu(false);
        }
    }
    if (ScrollBarVisible()) {
        bool Changed = false;
        FScrollBar->MouseMove(P, Changed);
        AfterScrollbarChange(Changed, true);
    }
    TFormParts::FormMouseMove(Shift, P, Q);
}

// Moves with a button held scroll the bar just as plain moves do, but leave MenuIndex as it is.
void TFormMenu::FormMouseDrag(TShiftState Shift, TPoint P, TPoint Q) {
    if (ScrollBarVisible()) {
        bool Changed = false;
        FScrollBar->MouseMove(P, Changed);
        AfterScrollbarChange(Changed, true);
    }
    TFormParts::FormMouseDrag(Shift, P, Q);
}

void TFormMenu::FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (FCaptionWidth > 0 && IsPointInRect(P, FCaptionRect)) return;
    if (ScrollBarVisible() && FScrollBar->IncludeScrollbarRect(P)) {
        bool Changed = false;
        FScrollBar->MouseDown(P, Changed);
        AfterScrollbarChange(Changed, false);
    } else if (Button == mbLeft) {
        const int32_t Index = GetMenuIndexAtPoint(P);
        // A press on a greyed row or on one with a sub menu ends here, and the menu stays open.
        if (!IsExecutableIndex(Index)) return;
        MenuIndex = Index;
        ExecuteMenuItem();
        return;
    }
    TFormParts::FormMouseDown(Button, Shift, P, Q);
}

void TFormMenu::FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // Passed to the bar wherever the button is released, so that a drag which ended outside the
    // bar is finished too.
    if (ScrollBarVisible()) {
        bool Changed = false;
        FScrollBar->MouseUp(P, Changed);
        if (Changed) FormPaintCue();
    }
    TFormParts::FormMouseUp(Button, Shift, P, Q);
}

void TFormMenu::FormMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) {
    if (ScrollBarVisible()) {
        // One event moves the list by one row whatever the size of its delta: from an offset of 40
        // with rows of 20, a negative delta gives 60. The clamp keeps it within the bar's range.
        int32_t Offset = FScrollVolume + (WheelDelta <= 0 ? FMenuItemHeight : -FMenuItemHeight);
        Offset = std::clamp(Offset, FScrollBar->Min(), FScrollBar->Max());
        bool Changed = false;
        FScrollBar->ReflectBarPosition(Offset, Changed);
        if (Changed || Offset != FScrollVolume) {
            FScrollVolume = Offset;
            // The mouse has not moved but the rows have, so the row now under it is selected.
            // FScrollVolume has to be updated first, because the hit test reads it.
            const int32_t Index = GetMenuIndexAtPoint(P);
            if (Index >= 0 && Index < MenuItemCount()) MenuIndex = Index;
            FormPaintCue();
        }
    }
    TFormParts::FormMouseWheel(Shift, WheelDelta, P, Q);
}

void TFormMenu::FormMouseLeave(TPoint P, TPoint Q) {
    if (FScrollBar) {
        bool Changed = false;
        FScrollBar->MouseLeave(Changed);
        if (Changed) FormPaintCue();
    }
    // Only a menu marked IsTopMenu drops its highlight when the mouse leaves; in others the row
    // stays selected, also while the mouse goes over to its sub menu.
    if (IsTopMenu && MenuIndex >= 0) {
        MenuIndex = -1;
        FormPaintCue();
    }
    TFormParts::FormMouseLeave(P, Q);
}

// --- Drawing ------------------------------------------------------------------------------------

TAlphaColor TFormMenu::MenuItemTextColor(bool Enable, bool Selected) const {
    const RCust& C = Cust();
    if (!Enable)
        return UnenabledMenuItemStrColorRatio > 0 ? BlendAlphaColor(C.BackColor, C.FrontColor, UnenabledMenuItemStrColorRatio)
                                                  : C.HalfBackColor;
    if (Selected) return C.BackColor;
    return EnabledMenuItemStrColorRatio > 0 ? BlendAlphaColor(C.BackColor, C.FrontColor, EnabledMenuItemStrColorRatio)
                                            : C.FrontColor;
}

void TFormMenu::DrawHighlight(const TRect& R, bool Enable, bool Thin) {
    const int32_t Inset = ScreenDpiScale(4);
    TRect H{R.Left + Inset, R.Top, R.Right - Inset, R.Bottom};
    // In a list the highlight ends before the thin bar, so the bar stays visible beside the
    // selected row.
    if (Thin && ScrollBarVisible()) H.Right -= FScrollBar->DeactiveBarSize();
    AllDrawFillRoundRect(H, 8, Enable ? Cust().QuarterFrontColor : Cust().HalfFrontColor);
}

int32_t TFormMenu::ColumnX(const TRect& Row, int32_t Columns) const {
    // With Row.Left 1, head space 8, font height 16 and gap 4, column 2 starts at 1 + 8 + 2 * 20 =
    // 49.
    return Row.Left + FMenuItemHeadSpace + Columns * (Cust().FontHeight + FMenuItemCaptionHeadSpace);
}

void TFormMenu::FormPaintFront() {
    const RCust& C = Cust();
    if (FCaptionWidth > 0) {
        AllDrawFillRect(FCaptionRect, C.FrontColor);
        AllDrawFillRect(FCaptionMarkRect, C.BackColor);
    }
    if (BlockMenuEnable) DrawCells();
    else DrawRows();
    // The base comes last, so whatever it draws in front lies over the rows, whose background
    // reaches below the frame's inside.
    TFormParts::FormPaintFront();
}

void TFormMenu::DrawRows() {
    const RCust& C = Cust();
    AllDrawFillRect(FAllMenuItemRect, C.BackColor);
    const int32_t B = ScrollBarVisible() ? FScrollBar->DeactiveBarSize() : 0;
    const int32_t FH = C.FontHeight, CFH = C.CaptionFontHeight, HS = FMenuItemHeadSpace;
    const bool CheckColumn = FCheckVisible || !FIconVisible;
    for (int32_t i = 0; i < MenuItemCount(); ++i) {
        const RMenuItem& Item = MenuItem[static_cast<size_t>(i)];
        const TRect Row = GetMenuItemRect(i);
        // Rows above the window are skipped one by one, but the first row below it ends the loop,
        // since every later row lies lower still.
        if (Row.Bottom < 0) continue;
        if (Row.Top > ClientHeight()) break;
        const int32_t TextY = Row.Top + (FMenuItemHeight - FH) / 2;
        const bool Selected = i == MenuIndex;
        // The hook replaces the whole row: highlight, text and separator are then its own job,
        // which is why it is told whether the row is selected.
        if (OnCustomDrawMenuItem) {
            OnCustomDrawMenuItem(Row, Item, Selected, C);
            continue;
        }
        if (!Colors.empty() && i < static_cast<int32_t>(Colors.size())) {
            TRect Cell{Row.Left, Row.Top, Row.Right - B, Row.Bottom};
            AllDrawFillRect(Cell, Selected ? C.HalfBackColor : C.GroundColor);
            const int32_t In = ScreenDpiScale(4);
            Cell = TRect{Cell.Left + In, Cell.Top + In, Cell.Right - In, Cell.Bottom - In};
            const TAlphaColor Color = Colors[static_cast<size_t>(i)];
            // A colour value of 0 stands for no colour and shows the text instead of a filled
            // cell.
            if (Color != 0) {
                AllDrawFillRoundRect(Cell, 8, Color);
            } else {
                // In the menu's text colour: the cell's ground is near white in a light set, where
                // white text would leave only the sign visible.
                const int32_t w = GetTextDrawWidth(NoColorText, C.FontName, FH, false);
                AllDrawTextOut(NoColorText, Row.Left + (W(Row) - w) / 2, TextY, false, C.FontName, CFH,
                               MenuItemTextColor(Item.Enable, false), 1);
                AllDrawRoundRect(TRect{Cell.Left - 1, Cell.Top - 1, Cell.Right + 1, Cell.Bottom + 1}, 1, 8, 0xFFFFFFFF);
            }
            continue;
        }
        const TAlphaColor c = MenuItemTextColor(Item.Enable, Selected);
        if (Selected) DrawHighlight(Row, Item.Enable, true);
        int32_t Columns = 0;
        if (CheckColumn) {
            if (FCheckVisible && Item.Check) AllDrawMark(CheckGlyph, String(), ColumnX(Row, 0), TextY, FH, c);
            // The column is counted even if this row is unchecked, so the captions of all rows
            // line up.
            ++Columns;
        }
        if (FIconVisible) {
            const int32_t x = ColumnX(Row, Columns);
            const TRect IconRect{x, Row.Top + (FMenuItemHeight - FH) / 2, x + FH, Row.Top + (FMenuItemHeight - FH) / 2 + FH};
            // The owner's drawing comes first, then AllIcon, which replaces the icon of every
            // item, and only then the item's own icon.
            if (Item.CustomDrawIcon && OnCustomDrawMenuIcon)
                OnCustomDrawMenuIcon(IconRect, Item.Enable, Item.CommandNo, i, c, C);
            else if (const String& Icon = AllIcon.empty() ? Item.Icon : AllIcon; !Icon.empty())
                AllDrawMark(Icon, String(), x, IconRect.Top, FH, c);
            ++Columns;
        }
        if (AcceleratorKeyMode) {
            // Only A to Z choose an item, so a row past the 26th shows no letter: repeating A, B…
            // there would promise a key that runs the first rows instead.
            if (i < 26) {
                const int32_t x = ColumnX(Row, Columns);
                const TRect Box{x, Row.Top + (FMenuItemHeight - FH) / 2, x + FH, Row.Top + (FMenuItemHeight - FH) / 2 + FH};
                AllDrawFillRoundRect(Box, 6, !Item.Enable ? C.HalfBackColor : Selected ? C.QuarterBackColor : C.QuarterFrontColor);
                const String Letter(1, static_cast<Char>(u'A' + i));
                const int32_t lw = GetTextDrawWidth(Letter, LetterFontName, CFH, false);
                AllDrawTextOut(Letter, x + (FH - lw) / 2, Box.Top + (FH - CFH) / 2, false, LetterFontName, CFH,
                               Selected ? C.FrontColor : C.BackColor, 1);
            }
            ++Columns;
        }
        int32_t x = ColumnX(Row, Columns);
        String Caption = CaptionOf(Item);
        if (!Caption.empty() && Caption[0] == SymbolLead) {
            // A private-use character: no installed font has it, the program's icon set draws it.
            AllDrawMark(Caption.substr(0, 1), String(), x, TextY, FH, c);
            Caption.erase(0, 1);
            x += FH;
        }
        AllDrawTextOut(Caption, x, TextY, false, C.FontName, FH, c, 1);
        // Shifts the shortcut text left to clear the sub menu mark. The text ends at a common
        // right edge: with Row.Right 200, a bar of 2, head space 8, no sub menu and a text 40
        // wide, it starts at 150.
        const int32_t SubShift = Item.SubMenuExists ? HS + ScreenDpiScale(6) : 0;
        if (ShortcutVisible && !Item.ShortCutText.empty()) {
            const int32_t w = GetTextDrawWidth(Item.ShortCutText, C.FontName, CFH, false);
            AllDrawTextOut(Item.ShortCutText, Row.Right - B - HS - SubShift - w, TextY, false, C.FontName, CFH,
                           BlendAlphaColor(c, C.BackColor, 0.35f), 1);
        }
        if (Item.SubMenuExists) {
            const int32_t s = ScreenDpiScale(6);
            const int32_t Right = Row.Right - B - HS;
            const int32_t Top = Row.Top + FMenuItemHeight / 2 - ScreenDpiScale(3);
            AllDrawFillRect(TRect{Right - s, Top, Right, Top + s}, c);
        }
        if (Item.Separator) {
            // The line runs through the gap that RowTop leaves below this row; for a gap of 5 it
            // is 2 pixels under the row.
            const int32_t y = Row.Bottom + FSeparatorHeight / 2;
            AllDrawSolidLine(Row.Left, y, Row.Right, y, 1, C.HalfBackColor);
        }
    }
    // Drawn after the rows, whose background would otherwise cover it.
    if (ScrollBarVisible()) FScrollBar->Draw();
}

void TFormMenu::DrawCells() {
    const RCust& C = Cust();
    AllDrawFillRect(FAllMenuItemRect, C.BackColor);
    const int32_t FH = C.FontHeight;
    // Slightly smaller than the 1.5 font heights BlockCellWidth reserves: at font height 16 the
    // emoji is 22 and its share of the cell 24.
    const int32_t G = IsEmojiMenu ? Trunc(FH * 1.4) : FH;
    for (int32_t i = 0; i < GridItemCount(); ++i) {
        const RMenuItem& Item = MenuItem[static_cast<size_t>(i)];
        const TRect Cell = GetMenuItemRect(i);
        const bool Selected = i == MenuIndex;
        // A cell without a caption shows no highlight, even when it is the selected one.
        if (Selected && !Item.Caption.empty()) DrawHighlight(Cell, Item.Enable, false);
        const TAlphaColor c = MenuItemTextColor(Item.Enable, Selected);
        const bool Text = !IsEmojiMenu || IsTileOrCard(Item.Caption);
        const int32_t Width = !Text ? G : GetTextDrawWidth(Item.Caption, MeiryoFontName, G, false);
        const int32_t x = Cell.Left + (W(Cell) - Width) / 2;
        const int32_t y = Cell.Top + (FMenuItemHeight - G) / 2;
        if (Text) AllDrawTextOut(Item.Caption, x, y, false, MeiryoFontName, G, c, 1);
        else if (Item.Enable) AllDrawEmoji(Item.Caption, x, y, G, true, c, C.BackColor, true);
        else AllDrawTextOut(Item.Caption, x, y, false, SymbolFontName, G, c, 1);
    }
    if (FIsLastBlockMenuItemIsDifference) {
        const int32_t i = MenuItemCount() - 1;
        const RMenuItem& Item = MenuItem[static_cast<size_t>(i)];
        const TRect Row = GetMenuItemRect(i);
        // The line lies in the separator's gap that ExecuteMenu added to the height, between the
        // grid and the last row.
        const int32_t LineY = Row.Top - FSeparatorHeight / 2;
        AllDrawSolidLine(Row.Left, LineY, Row.Right, LineY, 1, C.HalfBackColor);
        const bool Selected = i == MenuIndex;
        if (Selected) DrawHighlight(Row, Item.Enable, false);
        int32_t Columns = 0;
        if (FCheckVisible || !FIconVisible) ++Columns;
        if (FIconVisible) ++Columns;
        if (AcceleratorKeyMode) ++Columns;
        AllDrawTextOut(CaptionOf(Item), ColumnX(Row, Columns), Row.Top + (FMenuItemHeight - FH) / 2, false, C.FontName,
                       FH, MenuItemTextColor(Item.Enable, Selected), 1);
    }
}
