#pragma once
// TEditMenu: the menus of one editor window. Every menu is one of the program's own popup menu
// windows (TFormMenu): shown without activation, so the editor keeps the keyboard focus and the
// window hands the keys to an open menu (DropMenuKeyDown). TEditMenu decides which menu opens
// where, fills it from the constant menu tables and the run-time lists, keeps each entry's state
// from the command status each time a menu is shown, and turns a chosen entry into a command for
// the executor; only enabled entries run.
//
// While a menu of this object is up the caret is held shown and CaretFlashSuspended is set; it is
// cleared whenever a menu hides (an entry ran, the user clicked elsewhere, a hide operation).
//
// The menu windows are made on first use and live as long as this object (the window's).
//
// Main thread only.

#include <cstdint>
#include <memory>

#include "base/Unit_Cust.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "shell/Edit_CommandStatus.h"
#include "shell/Edit_MenuTable.h"

class TWin;
class TFormMenu;
class TEditFormMenu;
class TMenubarFormMenuChain;
struct RVlMarkupInfo;

class TEditMenu {
public:
    explicit TEditMenu(TWin* Win);
    TEditMenu(const TEditMenu&) = delete;
    TEditMenu& operator=(const TEditMenu&) = delete;
    ~TEditMenu();

    // A menu of the window is up (its popups and main menus; the parts' drop-down lists are left
    // out: this decides whether the menus take the keys first and detach the input method).
    bool MenuShowing() const;
    // Closes the open popup of the window, else the first open drop-down list of its parts.
    void HideAllMenuOnEditor();
    void HideAllMenu() {
        HideMainMenu();
        HideAllMenuOnEditor();
    }

    // The context menu of the body at a screen point (a right click in the body).
    void ExecutePopupMenuBodyAtMouse(const TPoint& PointOnScreen);
    // The same below the caret of the focused pane (the Apps key): opened from the keyboard, its
    // first entry is selected, so the arrow keys and Enter work from the start.
    void ExecutePopupMenuBodyAtCaret();

    // The body popup's window (null until it was first shown).
    TFormMenu* FormPopupMenuBody() const;
    // The open menu of the window other than the menu bar's, which the bar drives itself (the
    // body popup, the main-menu button's menu, a part's popup); null when none is open.
    TFormMenu* OpenPopupMenu() const;

    // The popups of the window's parts, at a screen point (a right click on the part; the find
    // input's left button). The file tab's acts on the clicked tab: that document becomes the
    // current one as its menu opens, so every entry's state and command is about the tab the
    // user pointed at; the style tab's acts on the clicked tab through StyleTabIndexForPopupMenu.
    // A click beside every tab opens nothing. The zoom slider's lists the choices of the main
    // pane (with the paper's fit entries when it shows paper).
    void ExecutePopupMenuFileTabAtMouse(const TPoint& PointOnScreen);
    void ExecutePopupMenuFindInputInLeftButton(const TPoint& PointOnScreen);
    void ExecutePopupMenuDocumentInfoAtMouse(const TPoint& PointOnScreen);
    void ExecutePopupMenuStyleTabAtMouse(const TPoint& PointOnScreen);
    void ExecutePopupMenuZoomSliderAtMouse(const TPoint& PointOnScreen);
    // The sidebar's popup: only while it shows the files, the outline, the library, the
    // characters or the ideas (its entries act on the bar's selected line).
    void ExecutePopupMenuSidebarAtMouse(const TPoint& PointOnScreen);
    // The action bar's popup lists what the pressed button's bar lists (files, headings, the find
    // history, bookmarks, notes, characters, library entries, ideas, the three settings bars;
    // the PDF and print buttons the file button's list); choosing an entry acts on that item (opens
    // the file, moves the caret, searches, edits or opens the writing-support item) and shows its
    // bar where that helps. Headings of every level when the button was released with Shift alone.
    void ExecutePopupMenuActionbarAtMouse(const TPoint& PointOnScreen);
    // The popup window of an owner kind (both zoom kinds share one); null until first shown.
    TFormMenu* FormPopupMenu(TMenuOwnerKind OwnerKind) const;
    // The last action-bar heading list held headings of every level.
    bool OutlineAllLevel() const { return FOutlineAllLevel; }

    // The main menus (the menu bar part and the main-menu button call these): top menu 0-6 (File,
    // Edit, Find, Outline, Style, Customize, Help) at a point of the window's client area, its
    // first entry selected when opened by keyboard; any other index keeps the previous entries.
    void MainMenubarMenuShowExecute(int32_t MainMenuIndex, const TPoint& MenuPointOnWindow, bool SelectTopMenuIndex);
    // The seven top menus as one list below the main-menu button at a screen point.
    void MainMenuButtonExecute(const TPoint& PointOnScreen);
    // The same with its top-left corner at the button's left edge, half a file-tab font height
    // above the button's bottom (the button's own press opens it so, wherever it was pressed).
    void MainMenuButtonExecute();
    // A chosen entry of a main menu: every menu hides, then the command runs.
    void MainMenubarMenuItemExecute(const RMenuItem& Item);
    // Closes the menu bar's menu and the main-button menu; the editor takes the keys again and
    // the caret flashes again.
    void HideMainMenu();
    TFormMenu* FormMainMenubar() const;
    TFormMenu* FormMainMenuButton() const;
    bool AcceleratorKeyMode = false;
    // While the menu bar is in its key mode or a menu of the window is up, the window's input
    // method is detached, so the keys reach the menu first; attached again otherwise. Called
    // wherever a menu opens or hides and after the window's keys and presses.
    void ReflectMenuKeysFirst();

    // The entries of a submenu built at run time (the files, the writing-support items, the
    // regular decorations, the emoji, the kana blocks, the styles, the fixed choice lists...):
    // SubMenuCommandNo is the command of the built entries. FormMenu is the window showing the
    // opening entry: the body popup's decoration list ends with removing the decoration, and an
    // emoji category is the opening entry's place (null: the last opened submenu's). False when
    // Command builds no run-time entries.
    bool MakeDynamicEntries(int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& Items,
                            const TFormMenu* FormMenu = nullptr) const;
    // The submenu of FormMenu's selected entry built at run time: its entries, and a grid of
    // cells for the kana blocks and the emoji (a list for everything else).
    void MakeDynamicSubMenu(TFormMenu* FormMenu, int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& Items) const;
    // The entry's state from the command status (enabled, checked, caption, icon, shortcut text).
    void RefreshMenuItem(RMenuItem& Item) const;
    // Draws the icon of an entry whose icon is a picture (the special kana, the emphasis dots,
    // ruby, the wave side lines, and the sample character with its decoration for the regular
    // decorations, bold, italic, emphasis and the side-line colours) into IconRect; other
    // commands draw nothing. MenuIndex is the entry's place (the regular decoration of a
    // cmRegularDeco entry).
    void CustomDrawMenuIcon(const TRect& IconRect, bool Enable, int32_t CommandNo, int32_t MenuIndex,
                            TAlphaColor IconColor, const RCust& Cust) const;
    // The decoration a decoration command's icon shows on its sample character: font, bold,
    // italic, text colour and side line; false for a command without a sample.
    bool DecorationSampleOfCommand(int32_t CommandNo, int32_t MenuIndex, RVlMarkupInfo& Info) const;
    // How often the font-name entries were built (they are kept for the same font menu).
    mutable int32_t FontNameMenuBuildCount = 0;

private:
    void DrawDecorationSample(const TRect& IconRect, bool Enable, int32_t CommandNo, int32_t MenuIndex,
                              const RCust& Cust) const;
    TEditFormMenu& PreparePopup(std::unique_ptr<TEditFormMenu>& Window, TMenuOwnerKind OwnerKind);
    void ShowPopup(TEditFormMenu& Window, TMenuOwnerKind OwnerKind, TPoint PointOnScreen, int32_t SelectMenuIndex,
                   int32_t Rows = 12);
    void ExecutePopupMenuBody(TPoint PointOnScreen, int32_t SelectMenuIndex);
    // The common click of the popups: the command of an enabled entry.
    void PopupMenuClick(const RMenuItem& Item);
    // The click handlers of the parts' popups (each runs enabled entries only).
    void FileTabPopupMenuClick(const RMenuItem& Item);
    void StyleTabPopupMenuClick(const RMenuItem& Item);
    void StopDrawPopupMenuClick(const RMenuItem& Item);
    void ActionbarPopupMenuClick(const RMenuItem& Item);
    // A part's popup filled from its table and shown.
    void ExecuteTablePopup(TMenuOwnerKind OwnerKind, int32_t Table, TPoint PointOnScreen);
    std::unique_ptr<TEditFormMenu>& PopupWindow(TMenuOwnerKind OwnerKind);
    void MenuHidden();

    // One entry per regular decoration (its caption), a separator after the last.
    void AddRegularDecoEntries(AMenuItem& Items, int32_t CommandNo) const;
    // One entry per file: the name without folder and extension, the open mark as icon.
    void AddFileEntries(AMenuItem& Items, int32_t CommandNo, const AString& FileNames) const;

    TWin* FWin;
    std::unique_ptr<TEditFormMenu> FFormPopupMenuBody;
    std::unique_ptr<TEditFormMenu> FFormMainMenubar;
    std::unique_ptr<TEditFormMenu> FFormMainMenuButton;
    TEditFormMenu& PrepareMainMenu(std::unique_ptr<TEditFormMenu>& Window);
    // The menu bar drives its menu window through this (made with that window).
    std::unique_ptr<TMenubarFormMenuChain> FMenubarChain;
    // The last font-name entries and the command they were built for.
    mutable AMenuItem FFontNameSubMenuItems;
    mutable int32_t FFontNameSubCommandNo = -1;
    // The parts' popup windows by owner kind (the zoom kinds share the first zoom slot).
    std::unique_ptr<TEditFormMenu> FFormPopupMenus[pmkZoomSliderOnEdit + 1];
    // The action-bar popup: the sidebar kind its entries belong to, the pressed button, the
    // number of regular files at the head of a file list, the heading levels listed.
    TSidebarKind FActionbarSidebarKind = sbFile;
    int32_t FActionbarButtonIndex = -1;
    int32_t FRegularCount = 0;
    bool FOutlineAllLevel = false;
};

// The texts of a kana block submenu (cmInputDakuonKanaMenu, cmInputHanDakuonKanaMenu,
// cmInputSmallKanaMenu, cmInputOldKanaMenu): comma text, empty texts keeping the table aligned.
const Char* KanaMenuTexts(TCommand MenuCommand);
