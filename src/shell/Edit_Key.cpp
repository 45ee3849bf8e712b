// - Key map (`Edit_Key`): the default map is a table of rows by virtual key (columns none, Shift,
//   Ctrl, Alt, Ctrl+Shift, Shift+Alt; Ctrl+Alt+F alone in its column). Esc alone reads `REscState`.
//   `GetCommandOfShortcut`: the user's assignment first; a default key whose command has
//   `UseDefaultKey` off runs nothing, and `GetShortcutsOfCommand` then reports no default key
//   (menus do not show it). The default shortcut of a command comes from one table per Esc state
//   (the map run forwards once), so asking every command costs a lookup.
// - Key entry: `EditorKeyEntry` decides (dropped while busy; the command; or the text typed);
//   `EditorKeyDown` acts on it: an open body popup takes the key first (`DropMenuKeyDown`: Enter
//   runs its entry, Up and Down move, any other key is swallowed), a command runs through the
//   executor, text goes to `InputByKeyboard`. Ctrl+M's "\r" text is not read as Enter.

#include "shell/Edit_Key.h"

#include <array>
#include <memory>

#include "base/Unit_TypeInfo.h"
#include "parts/Form_Parts.h"
#include "settings/Edit_AppOption.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Menu.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_EditDrop.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

namespace {

// The columns of the map: which modifiers are held.
enum TKeyColumn : int32_t { kcNone, kcShift, kcCtrl, kcAlt, kcCtrlShift, kcShiftAlt, kcCtrlAlt, kcAll, kcCount };

TKeyColumn ColumnOf(TShortCut Shortcut) {
    const bool s = Shortcut & scShift, c = Shortcut & scCtrl, a = Shortcut & scAlt;
    if (s && c && a) return kcAll;
    if (c && a) return kcCtrlAlt;
    if (s && a) return kcShiftAlt;
    if (c && s) return kcCtrlShift;
    if (a) return kcAlt;
    if (c) return kcCtrl;
    if (s) return kcShift;
    return kcNone;
}

struct RKeyRow {
    uint16_t Key;
    TCommand Commands[6];  // none, Shift, Ctrl, Alt, Ctrl+Shift, Shift+Alt
};

// Shift on the caret and page keys gives the command without it: the caret engine reads Shift
// itself to extend the selection.
const RKeyRow kKeyRows[] = {
    {vkBack, {cmBs, cmBsLine, cmBsWord, cmBsParagraph, cmNone, cmNone}},
    {vkTab, {cmNone, cmNone, cmChangeWork, cmNone, cmNone, cmNone}},
    {vkEscape, {cmNone, cmSelectClear, cmNone, cmNone, cmNone, cmNone}},
    {vkPrior, {cmCaretGamenBackOrPageBack, cmCaretGamenBackOrPageBack, cmScrollLineUpGamenOrPage, cmCaretHeadingBack, cmNone, cmCaretHeadingBack}},
    {vkNext, {cmCaretGamenForwardOrPageForward, cmCaretGamenForwardOrPageForward, cmScrollLineDownGamenOrPage, cmCaretHeadingForward, cmNone, cmCaretHeadingForward}},
    {vkEnd, {cmCaretLineBottom, cmCaretLineBottom, cmCaretBottom, cmCaretParagraphBottom, cmCaretBottom, cmCaretParagraphBottom}},
    {vkHome, {cmCaretLineTop, cmCaretLineTop, cmCaretTop, cmCaretParagraphTop, cmCaretTop, cmCaretParagraphTop}},
    {vkLeft, {cmCursorLeft, cmCursorLeft, cmCtrlCursorLeft, cmCursorLeft, cmCtrlCursorLeft, cmCursorLeft}},
    {vkUp, {cmCursorUp, cmCursorUp, cmCtrlCursorUp, cmCursorUp, cmCtrlCursorUp, cmCursorUp}},
    {vkRight, {cmCursorRight, cmCursorRight, cmCtrlCursorRight, cmCursorRight, cmCtrlCursorRight, cmCursorRight}},
    {vkDown, {cmCursorDown, cmCursorDown, cmCtrlCursorDown, cmCursorDown, cmCtrlCursorDown, cmCursorDown}},
    {vkInsert, {cmNone, cmOverWrite, cmOverWrite, cmNone, cmNone, cmNone}},
    {vkDelete, {cmDel, cmDelLine, cmDelWord, cmDelParagraph, cmNone, cmNone}},
    {'0', {cmNone, cmNone, cmInputToDayTimeFormat, cmNone, cmNone, cmNone}},
    {'1', {cmNone, cmNone, cmPhrase1, cmNone, cmNone, cmNone}},
    {'2', {cmNone, cmNone, cmPhrase2, cmNone, cmNone, cmNone}},
    {'3', {cmNone, cmNone, cmPhrase3, cmNone, cmNone, cmNone}},
    {'4', {cmNone, cmNone, cmPhrase4, cmNone, cmNone, cmNone}},
    {'5', {cmNone, cmNone, cmPhrase5, cmNone, cmNone, cmNone}},
    {'6', {cmNone, cmNone, cmPhrase6, cmNone, cmNone, cmNone}},
    {'7', {cmNone, cmNone, cmPhrase7, cmNone, cmNone, cmNone}},
    {'8', {cmNone, cmNone, cmPhrase8, cmNone, cmNone, cmNone}},
    {'9', {cmNone, cmNone, cmPhrase9, cmNone, cmNone, cmNone}},
    {'A', {cmNone, cmNone, cmSelectAll, cmNone, cmNone, cmChangeWorkStyle_PartitionCountToggle}},
    {'B', {cmNone, cmNone, cmBookmarkbar, cmNone, cmNone, cmNone}},
    {'C', {cmNone, cmNone, cmCopy, cmNone, cmCopyWithoutVlMarkup, cmChangeWorkStyle_FreeCaretEnable}},
    {'D', {cmNone, cmNone, cmNone, cmNone, cmNone, cmChangeWorkStyle_PaperDivideToggle}},
    {'E', {cmNone, cmNone, cmChangeWorkStyle_HeadingFixVisible, cmNone, cmNone, cmNone}},
    {'F', {cmNone, cmNone, cmFindbar, cmNone, cmFindCaretOrSelectWord, cmChangeWorkStyle_NormalFontFixedPitchToggle}},
    {'G', {cmNone, cmNone, cmRubi, cmNone, cmNone, cmChangeAppOption_GdiEnable}},
    {'H', {cmNone, cmNone, cmBs, cmNone, cmNone, cmNone}},
    {'I', {cmNone, cmNone, cmInputScenarioTenTen, cmNone, cmRestoreScenario, cmChangeWorkStyle_LineNoVisible}},
    {'J', {cmNone, cmNone, cmFilebar, cmNone, cmNone, cmChangeWorkStyle_WrapTailAdjustEnable}},
    {'K', {cmNone, cmNone, cmInputKakko, cmNone, cmDeleteKakko, cmChangeWorkStyle_KaiPageEnable}},
    {'L', {cmNone, cmNone, cmOutlinebar, cmNone, cmNone, cmChangeWorkStyle_GaplineVisible}},
    {'M', {cmNone, cmNone, cmInputReturn, cmNone, cmNone, cmChangeWorkStyle_MarkupToggle}},
    {'N', {cmNone, cmNone, cmFileNew, cmNone, cmNone, cmNone}},
    {'O', {cmNone, cmNone, cmFileOpen, cmNone, cmRestoreCopyAll, cmChangeWorkStyle_PartitionParallel}},
    {'P', {cmNone, cmNone, cmPrint, cmNone, cmExportPdfFile, cmChangeWorkStyle_PaperVisible}},
    {'Q', {cmNone, cmNone, cmCustbar, cmNone, cmNone, cmNone}},
    {'R', {cmNone, cmNone, cmReplace, cmNone, cmConnect, cmChangeWorkStyle_PageRollEnable}},
    {'S', {cmNone, cmNone, cmFileSave, cmNone, cmNone, cmChangeWorkStyle_CharSpaceRatioToggle}},
    {'T', {cmNone, cmNone, cmIndentInc, cmNone, cmIndentDec, cmChangeWorkStyle_PaperPortraitToggle}},
    {'U', {cmNone, cmNone, cmInputHashira, cmNone, cmNone, cmChangeWorkStyle_AdvancedUnicodeEnable}},
    {'V', {cmNone, cmNone, cmPaste, cmNone, cmPasteWithoutVlMarkup, cmChangeWorkStyle_VerticalToggle}},
    {'W', {cmNone, cmNone, cmWindowAddFileNew, cmNone, cmNone, cmChangeWorkStyle_WrapToggle}},
    {'X', {cmNone, cmNone, cmCut, cmNone, cmNone, cmChangeWorkStyle_OutlinebarCheckVisible}},
    {'Y', {cmNone, cmNone, cmInputScenarioBatuBatu, cmNone, cmNone, cmNone}},
    {'Z', {cmNone, cmNone, cmUndo, cmNone, cmRedo, cmChangeWorkStyle_ZoomToggle}},
    {vkApps, {cmExecutePopupMenuBody, cmNone, cmNone, cmNone, cmNone, cmNone}},
    {vkF2, {cmBookmarkNext, cmBookmarkPrev, cmBookmarkOnOff, cmNone, cmNone, cmNone}},
    {vkF3, {cmFindNext, cmFindPrev, cmFindBottom, cmNone, cmFindTop, cmNone}},
    {vkF4, {cmNone, cmNone, cmFileClose, cmTerminate, cmNone, cmNone}},
    {vkF10, {cmChangeWorkStyle_PageMarginVisible, cmNone, cmNone, cmNone, cmNone, cmNone}},
    {vkF11, {cmChangeWinStyle_OnlySidebarEditorToggle, cmNone, cmNone, cmNone, cmNone, cmNone}},
    {vkF12, {cmWindowFullScreenToggle, cmNone, cmNone, cmNone, cmNone, cmNone}},
    {vkScroll, {cmChangeWorkStyle_CaretIndicatorVisible, cmNone, cmNone, cmNone, cmNone, cmNone}},
};

// The rows by key code, made once.
const std::array<const RKeyRow*, 256>& RowsByKey() {
    static const std::array<const RKeyRow*, 256> rows = [] {
        std::array<const RKeyRow*, 256> r{};
        for (const RKeyRow& row : kKeyRows) r[row.Key] = &row;
        return r;
    }();
    return rows;
}

TCommand EscCommand(const REscState& Esc) {
    if (!Esc.HasWindow) return cmNone;
    if (Esc.SelectingByNoShiftKey) return cmSelectingByNoShiftKey;
    if (Esc.FindTextNotEmpty) return cmFindClear;
    if (Esc.FullScreen) return cmWindowFullScreenToggle;
    if (Esc.OnlySidebarEditor) return cmChangeWinStyle_OnlySidebarEditorCancel;
    // With nothing else for it to end, Esc ends a selection: a writer who pressed it expects the
    // next key to type at the caret, not to replace what was selected.
    if (Esc.Selected) return cmSelectClear;
    return cmNone;
}

}  // namespace

REscState EscStateOf(const TWin* Win) {
    REscState s;
    if (!Win) return s;
    s.HasWindow = true;
    s.SelectingByNoShiftKey = Win->Now.SelectingByNonDragAndNonKeyShift;
    s.FindTextNotEmpty = !Win->FindText.empty();
    s.FullScreen = Win->Form() && Win->Form()->IsFullScreen();
    s.OnlySidebarEditor = Win->WinStyle.OnlySidebarEditor;
    const TWork* Work = Win->FocusWork();
    s.Selected = Work && Work->Select && Work->Select->Selected();
    return s;
}

TCommand GetDefaultCommandOfShortcut(const REscState& Esc, TShortCut Shortcut) {
    const uint16_t key = Shortcut & 0xFF;
    const TKeyColumn column = ColumnOf(Shortcut);
    if (column == kcAll) return cmNone;
    if (column == kcCtrlAlt) return key == 'F' ? cmFindbarWithFindExecute : cmNone;
    if (key == vkEscape && column == kcNone) return EscCommand(Esc);
    const RKeyRow* row = RowsByKey()[key];
    return row ? row->Commands[column] : cmNone;
}

TCommand GetDefaultCommandOfShortcut(const TWin* Win, TShortCut Shortcut) {
    return GetDefaultCommandOfShortcut(EscStateOf(Win), Shortcut);
}

TCommand GetCommandOfShortcut(const TWin* Win, TShortCut Shortcut) {
    const TCommand custom = AppOption().GetCustomCommandOfShortcut(Shortcut);
    if (custom != cmNone) return custom;
    const TCommand c = GetDefaultCommandOfShortcut(Win, Shortcut);
    return AppOption().KeyCustomizeIsUseDefaultShortcut(c) ? c : cmNone;
}

TCommand GetCommandOfKey(const TWin* Win, uint16_t Key, const String& KeyText, TShiftState Shift) {
    if (Key == 0) return cmNone;
    return GetCommandOfShortcut(Win, KeyToShortCut(Key, KeyText, Shift));
}

TShortCut FindDefaultShortcutOfCommand(const REscState& Esc, TCommand Command, TShortCut Modifiers) {
    for (TShortCut key = 1; key <= 254; ++key)
        if (GetDefaultCommandOfShortcut(Esc, Modifiers | key) == Command) return Modifiers | key;
    return 0;
}

namespace {

// The default shortcut of every command for one Esc state: the map run forwards once, in the
// order of the search (modifier sets, then key codes), the first key of a command winning.
using AShortcutByCommand = std::array<TShortCut, TCommandCount>;

AShortcutByCommand MakeShortcutByCommand(const REscState& Esc) {
    AShortcutByCommand Table{};
    for (TShortCut modifiers : {scNone, scShift, scCtrl, scAlt, TShortCut(scCtrl | scShift), TShortCut(scShift | scAlt),
                                TShortCut(scCtrl | scAlt)})
        for (TShortCut key = 1; key <= 254; ++key) {
            const TCommand c = GetDefaultCommandOfShortcut(Esc, TShortCut(modifiers | key));
            if (c != cmNone && Table[c] == 0) Table[c] = TShortCut(modifiers | key);
        }
    return Table;
}

}  // namespace

TShortCut GetDefaultShortcutOfCommand(const REscState& Esc, TCommand Command) {
    if (Command == cmNone || Command >= TCommandCount) return 0;
    // Only Esc alone depends on the state: one table per combination of the six flags, made
    // when first asked (menus and the toolbar ask for every entry each time they are shown).
    static std::array<std::unique_ptr<AShortcutByCommand>, 64> Tables;
    const int32_t State = (Esc.HasWindow ? 1 : 0) | (Esc.SelectingByNoShiftKey ? 2 : 0) | (Esc.FindTextNotEmpty ? 4 : 0) |
                          (Esc.FullScreen ? 8 : 0) | (Esc.OnlySidebarEditor ? 16 : 0) | (Esc.Selected ? 32 : 0);
    std::unique_ptr<AShortcutByCommand>& Table = Tables[State];
    if (!Table) Table = std::make_unique<AShortcutByCommand>(MakeShortcutByCommand(Esc));
    return (*Table)[Command];
}

TShortCut GetDefaultShortcutOfCommand(const TWin* Win, TCommand Command) {
    return GetDefaultShortcutOfCommand(EscStateOf(Win), Command);
}

void GetShortcutsOfCommand(const TWin* Win, TCommand Command, TShortCut& DefaultShortcut, TShortCut& CustomShortcut) {
    DefaultShortcut =
        AppOption().KeyCustomizeIsUseDefaultShortcut(Command) ? GetDefaultShortcutOfCommand(Win, Command) : TShortCut(0);
    CustomShortcut = AppOption().GetCustomShortcutOfCommand(Command);
}

bool IsKeyInputChar(Char C) {
    if (C >= 0x20 && C <= 0x7E) return C != 0x60;
    if (C == 0xA5 || C == 0x203E) return true;
    return C >= 0xFF61 && C <= 0xFF9F && C != 0xFF70;
}

RKeyEntry EditorKeyEntry(const TWin* Win, uint16_t Key, const String& KeyText, TShiftState Shift) {
    RKeyEntry entry;
    if (!Win || !Win->EnableMouseKey()) {
        entry.Dropped = true;
        return entry;
    }
    // Ctrl with a letter key brings the letter's control character as its text on this
    // platform (Ctrl+M "\r"); the key is the letter, not that character.
    const bool controlText = KeyText.size() == 1 && KeyText[0] < 0x20;
    const String text = controlText && Shift.Contains(ssCtrl) && Key >= 'A' && Key <= 'Z' ? String() : KeyText;
    // Open drop-down menus take the key first; the window has none of them yet.
    entry.Command = GetCommandOfShortcut(Win, KeyToShortCut(Key, text, Shift));
    if (entry.Command != cmNone) return entry;
    if (Win->Now.Pain != pnBody || text.empty() || !Win->FocusWork()) return entry;
    const bool noModifier = !Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
    const bool shiftOnly = Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
    switch (text[0]) {
        case u'\t':
            if (noModifier) entry.Typed = u"\t";
            break;
        case u'\r':
            if (noModifier || shiftOnly) entry.Typed = u"\r\n";
            break;
        default:
            if (IsKeyInputChar(text[0])) entry.Typed = text;
    }
    return entry;
}

namespace {

// The open drop-down list of the style menu or the find input, which the editor drives while it
// keeps the keys: null when neither is open.
TPartsEditDrop* OpenDropList(const TWin* Win) {
    const TEditParts* Parts = Win ? Win->EditParts.get() : nullptr;
    if (!Parts) return nullptr;
    for (TPartsEditDrop* Drop : {Parts->StyleMenu, Parts->FindInput})
        if (Drop && Drop->DropMenuShowing()) return Drop;
    return nullptr;
}

}  // namespace

bool DropMenuKeyDown(TWin* Win, TShortCut Shortcut) {
    TFormMenu* Menu = Win && Win->EditMenu ? Win->EditMenu->OpenPopupMenu() : nullptr;
    if (!Menu) {
        TPartsEditDrop* Drop = OpenDropList(Win);
        if (!Drop) return false;
        switch (Shortcut) {
            case vkReturn: Drop->ExecuteMenuItemByKey(); break;
            case vkUp: Drop->MenuUp(); break;
            case vkDown: Drop->MenuDown(); break;
            case vkEscape: Drop->HideDropMenu(); break;  // as Esc closes the popups
            default: break;  // swallowed
        }
        return true;
    }
    switch (Shortcut) {
        case vkReturn:
            if (TFormMenu* Deepest = Menu->BottomMenu(); Deepest && !Deepest->OpenSubMenu(true))
                Deepest->ExecuteMenuItemByKey();
            break;
        case vkUp: Menu->BottomMenuUp(); break;
        case vkDown: Menu->BottomMenuDown(); break;
        case vkRight: Menu->BottomMenuExecute(); break;
        case vkLeft: Menu->BottomMenuHide(false); break;
        case vkEscape:
            if (!Menu->BottomMenuHide(false)) {
                Win->EditMenu->HideAllMenu();
                Win->ActiveEditor();
            }
            break;
        default: break;  // swallowed
    }
    return true;
}

TCommand EditorKeyDown(TWin* Win, uint16_t Key, const String& KeyText, TShiftState Shift) {
    if (!Win || !Win->EnableMouseKey()) return cmNone;
    // A key acts on whole tables.
    Win->CompleteFirstPageAnalysis();
    if (DropMenuKeyDown(Win, KeyToShortCut(Key, KeyText, Shift))) return cmNone;
    const RKeyEntry Entry = EditorKeyEntry(Win, Key, KeyText, Shift);
    if (Entry.Command != cmNone) {
        ExecuteCommand(Win, Entry.Command);
        return Entry.Command;
    }
    if (Win->Now.Pain == pnBody && !KeyText.empty()) TimerFlashCaretReset(Win);
    if (!Entry.Typed.empty())
        if (TWork* Work = Win->FocusWork()) Work->Edit->InputByKeyboard(Entry.Typed);
    return cmNone;
}
