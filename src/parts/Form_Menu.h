#pragma once
// The program's popup and drop-down menu: a parts form shown as a no-activate, top-most window
// that lists items (a list of rows, or a grid of cells for emoji, tiles and cards), scrolls them
// with its own scrollbar, opens cascading sub menus and reports the chosen item through
// OnMenuClick.
//
// The menu never takes the keyboard focus: the window that opened it keeps the focus and
// forwards keys (FormKeyDown, MenuUp, MenuDown, ExecuteMenuItem and the chain operations of the
// menubar). A left press on an item executes it at once (menus act on the press). Executing is
// synchronous: the pressed item is shown, 100 ms pass without any input being delivered, the
// menu chain hides, and OnMenuClick fires exactly once.
//
// Use: build the items (MakeMenuByConst, MakeMenuBySimpleTexts, MakeMenuByColors,
// MakeMenuByCount, or assign MenuItem), set Cust and the look, then ExecuteMenu at a screen
// point (the bottom-left corner with PointYIsBottom). The window is moved back into the work
// area of its monitor. Sub menus are built on demand by OnMakeSubMenuByConst or
// OnMakeSubMenuByDynamic and share the events of their parent.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Cust.h"
#include "base/Unit_TypeInfo.h"
#include "parts/Form_Parts.h"

class TScrollbar;
class TFormMenu;
class TStringList;

using AColor = std::vector<TAlphaColor>;
using EMethodRefreshMenuItem = std::function<void(RMenuItem& MenuItem)>;
using EMethodMenuClick = std::function<void(const RMenuItem& MenuItem)>;
using EMethodMakeDynamicSubMenu =
    std::function<void(TFormMenu* FormMenu, int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& SubMenuItems)>;
using EMethodMakeSubMenuConst = std::function<void(TFormMenu* FormMenu, int32_t CommandNo)>;
using EMethodCustomDrawMenuIcon = std::function<void(const TRect& IconRect, bool Enable, int32_t CommandNo,
                                                     int32_t MenuIndex, TAlphaColor IconColor, const RCust& Cust)>;
using EMethodCustomDrawMenuItem =
    std::function<void(const TRect& MenuItemRect, const RMenuItem& MenuItem, bool IsSelect, const RCust& Cust)>;

// The one record of the last executed item for the whole program (the editor window's command
// handling reads it): its index (−1 from the start of each ExecuteMenu until an item runs), its
// caption, and the index of the item whose sub menu opened last.
extern int32_t LastMenuItemIndex;
extern String LastMenuItemCaption;
extern int32_t LastSubMenuParentIndex;

// Shared scrollbar look of menus, memos and list boxes.
extern int32_t PartsScrollbarActiveBarSize;
extern int32_t PartsScrollbarDeactiveBarSize;
extern float PartsScrollbarGrabOpacity;
extern float PartsScrollbarBarOpacity;
extern float PartsScrollbarMarkOpacity;
extern float PartsScrollbarTriangleButtonOpacity;

// The colour set of the right-button menus of the edit and memo parts; the editor window sets
// it when it applies its style. While its FontHeight is 0 a part gives its menu its own set.
// It is the base library's PopupMenuCust under the toolkit's name, so the two never differ.
extern RCust& CustPopupMenu;

// How long an executed item stays shown before the menu hides (milliseconds).
extern int32_t MenuExecuteShowTime;

class TFormMenu : public TFormParts {
public:
    explicit TFormMenu(TForm* AOwner);
    ~TFormMenu() override;

    // --- Building.
    void MakeMenuByConst(const std::vector<RMenuItemConst>& AMenuItemConst, const ACommandItem& CommandItems);
    void AddTempMenuByConst(const std::vector<RMenuItemConst>& AMenuItemConst, const ACommandItem& CommandItems);
    void MakeMenuBySimpleTexts(const TStringList* MenuItemTexts, bool TopCharIsIcon);
    void MakeMenuBySimpleTexts(const AString& MenuItemTexts, bool TopCharIsIcon);
    void MakeMenuByColors(const AColor& AColors);
    void MakeMenuByCount(int32_t Count);
    void CheckMenuItem(const String& MenuCaption);
    void CheckMenuItemIndex(int32_t CheckIndex);

    // --- Showing.
    void ExecuteMenu(TPoint PointOnScreen, int32_t MenuWindowMaxWidth, int32_t ViewItemCount, int32_t SelectMenuIndex,
                     bool PointYIsBottom);
    void ShowNoActiveForm() override;
    void HideNoActiveForm() override;

    // --- Choosing.
    // Runs the selected item (whatever its state): the owner's own path.
    void ExecuteMenuItem();
    // Runs the selected item only when a left press would (IsExecutableIndex): Return and the
    // owners' key routing.
    void ExecuteMenuItemByKey();
    void MenuUp();
    void MenuDown();
    // Return, Up, Down, Right and (with AcceleratorKeyMode) the letters A to Z.
    void FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    // Opens the selected item's sub menu; false when it has none or it stays empty.
    bool OpenSubMenu(bool SelectFirst);
    // Whether a left press (or Return, or an accelerator letter) may execute item Index: a valid,
    // enabled item without sub menu.
    bool IsExecutableIndex(int32_t Index) const;

    // --- Chain operations (on the deepest shown menu of this menu and its sub menus).
    bool BottomMenuHide(bool TopMenuHideEnable);
    bool BottomMenuExecute();
    RMenuItem BottomMenuExecuteMenuItemIndex(int32_t AMenuIndex);
    bool BottomMenuUp();
    bool BottomMenuDown();
    // The deepest shown menu of the chain; nullptr when this menu is not shown.
    TFormMenu* BottomMenu();

    // --- Geometry (client pixels), for owners and tests.
    // The item under a client point; −1 outside (callers check it against the count).
    int32_t GetMenuIndexAtPoint(TPoint P) const;
    // The row (list) or cell (grid) of item Index as drawn now.
    TRect GetMenuItemRect(int32_t Index) const;

    // --- Overridden hooks.
    bool IsClientAreaPoint(TPoint) override { return true; }
    void FormPaintFront() override;
    void FormMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void FormMouseLeave(TPoint P, TPoint Q) override;

    // --- Properties.
    int32_t OwnerKindIndex = -1;
    AMenuItem MenuItem;
    int32_t MenuIndex = -1;
    int32_t MenuItemCount() const { return static_cast<int32_t>(MenuItem.size()); }
    TFormMenu* SubFormMenu() const { return FSubFormMenu.get(); }
    String AllIcon;
    bool VerticalCaptionVisible = false;
    bool ShortcutVisible = false;
    float UnenabledMenuItemStrColorRatio = 0;
    float EnabledMenuItemStrColorRatio = 0;
    AColor Colors;
    float MenuItemHeadSpaceRatio = 0.9f;
    bool AcceleratorKeyMode = false;
    bool ExecuteByKey = false;
    bool BlockMenuEnable = false;
    int32_t BlockMenuHorzCount = 8;
    bool IsEmojiMenu = false;
    int32_t CaptionMaxCharCount = 40;
    bool IsTopMenu = false;
    EMethodMenuClick OnMenuClick;
    EMethodMakeSubMenuConst OnMakeSubMenuByConst;
    EMethodMakeDynamicSubMenu OnMakeSubMenuByDynamic;
    EMethodRefreshMenuItem OnRefreshMenuItem;
    EMethodCustomDrawMenuIcon OnCustomDrawMenuIcon;
    EMethodCustomDrawMenuItem OnCustomDrawMenuItem;

    // Read-only layout results.
    int32_t ViewMenuItemCount() const { return FViewMenuItemCount; }
    int32_t MenuItemWidth() const { return FMenuItemWidth; }
    int32_t MenuItemHeight() const { return FMenuItemHeight; }
    int32_t SeparatorHeight() const { return FSeparatorHeight; }
    int32_t MenuWindowWidth() const { return FMenuWindowWidth; }
    int32_t MenuWindowHeight() const { return FMenuWindowHeight; }
    int32_t ScrollVolume() const { return FScrollVolume; }
    int32_t BlockMenuVertCount() const { return FBlockMenuVertCount; }
    bool IsLastBlockMenuItemIsDifference() const { return FIsLastBlockMenuItemIsDifference; }
    bool CheckVisible() const { return FCheckVisible; }
    bool IconVisible() const { return FIconVisible; }
    bool IsSimpleMenu() const { return FIsSimpleMenu; }
    const TRect& AllMenuItemRect() const { return FAllMenuItemRect; }
    TScrollbar* ScrollBar() const { return FScrollBar.get(); }
    bool ScrollBarVisible() const;
    // The text colour of an item (enabled or not, selected or not).
    TAlphaColor MenuItemTextColor(bool Enable, bool Selected) const;

private:
    int32_t BorderDot() const;
    int32_t ListRowWidth();
    int32_t BlockCellWidth() const;
    int32_t RowTop(int32_t Index) const;  // in the items' own space (no scroll, no top space)
    int32_t GridItemCount() const;
    void AfterScrollbarChange(bool Changed, bool RoundToItem);
    void DrawRows();
    void DrawCells();
    void DrawHighlight(const TRect& R, bool Enable, bool Thin);
    int32_t ColumnX(const TRect& Row, int32_t Columns) const;

    int32_t FViewMenuItemCount = 20;
    int32_t FSubMenuViewMenuItemCount = 20;
    TRect FAllMenuItemRect;
    int32_t FMenuItemWidth = 0, FMenuItemHeight = 0, FSeparatorHeight = 0;
    int32_t FMenuWindowWidth = 0, FMenuWindowHeight = 0;
    int32_t FTopSpace = 0, FBottomSpace = 0, FLeftSpace = 0, FRightSpace = 0;
    int32_t FMenuItemHeadSpace = 0, FMenuItemCaptionHeadSpace = 0;
    int32_t FCaptionWidth = 0;
    TRect FCaptionRect, FCaptionMarkRect;
    std::unique_ptr<TScrollbar> FScrollBar;
    int32_t FScrollVolume = 0;
    std::unique_ptr<TFormMenu> FSubFormMenu;
    bool FIsSimpleMenu = false;
    bool FCheckVisible = false, FIconVisible = false;
    int32_t FBlockMenuVertCount = 0;
    bool FIsLastBlockMenuItemIsDifference = false;
    int32_t FViewMenuItemCountWithouLastBlockMenuItem = 0;
    TPoint FOldMousePointOnWindow{-1, -1};
    bool FExecuting = false;
    // The menu whose sub menu this is (nullptr for a top menu).
    TFormMenu* FParentMenu = nullptr;
};
