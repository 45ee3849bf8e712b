// The key map of an editor window and the key entry.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ShellTestApp.h"
#include "layout/LayoutTestWindow.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_Key.h"

namespace {

// The modifier sets of the map's columns, and the two that map nothing but Ctrl+Alt+F.
const TShortCut kColumns[6] = {scNone, scShift, scCtrl, scAlt, scCtrl | scShift, scShift | scAlt};

// Commands[c] belongs to kColumns[c], so both arrays must keep the same order: in the vkDelete
// row, "DelLine" at index 1 lands on scShift | vkDelete. Write an empty cell as "" and do not
// leave it out, because an omitted trailing cell becomes a null pointer and DefaultMapAsRows reads
// its first character.
struct KeyRow {
    uint16_t Key;
    const char* Commands[6];  // none, Shift, Ctrl, Alt, Ctrl+Shift, Shift+Alt; "" for no command
};

// The default map in full (Esc alone is the window's, below).
const KeyRow kDefaultMap[] = {
    {vkBack, {"Bs", "BsLine", "BsWord", "BsParagraph", "", ""}},
    {vkTab, {"", "", "ChangeWork", "", "", ""}},
    {vkEscape, {"", "SelectClear", "", "", "", ""}},
    {vkPrior, {"CaretGamenBackOrPageBack", "CaretGamenBackOrPageBack", "ScrollLineUpGamenOrPage", "CaretHeadingBack", "", "CaretHeadingBack"}},
    {vkNext, {"CaretGamenForwardOrPageForward", "CaretGamenForwardOrPageForward", "ScrollLineDownGamenOrPage", "CaretHeadingForward", "", "CaretHeadingForward"}},
    {vkEnd, {"CaretLineBottom", "CaretLineBottom", "CaretBottom", "CaretParagraphBottom", "CaretBottom", "CaretParagraphBottom"}},
    {vkHome, {"CaretLineTop", "CaretLineTop", "CaretTop", "CaretParagraphTop", "CaretTop", "CaretParagraphTop"}},
    {vkLeft, {"CursorLeft", "CursorLeft", "CtrlCursorLeft", "CursorLeft", "CtrlCursorLeft", "CursorLeft"}},
    {vkUp, {"CursorUp", "CursorUp", "CtrlCursorUp", "CursorUp", "CtrlCursorUp", "CursorUp"}},
    {vkRight, {"CursorRight", "CursorRight", "CtrlCursorRight", "CursorRight", "CtrlCursorRight", "CursorRight"}},
    {vkDown, {"CursorDown", "CursorDown", "CtrlCursorDown", "CursorDown", "CtrlCursorDown", "CursorDown"}},
    {vkInsert, {"", "OverWrite", "OverWrite", "", "", ""}},
    {vkDelete, {"Del", "DelLine", "DelWord", "DelParagraph", "", ""}},
    {'0', {"", "", "InputToDayTimeFormat", "", "", ""}},
    {'1', {"", "", "Phrase1", "", "", ""}}, {'2', {"", "", "Phrase2", "", "", ""}},
    {'3', {"", "", "Phrase3", "", "", ""}}, {'4', {"", "", "Phrase4", "", "", ""}},
    {'5', {"", "", "Phrase5", "", "", ""}}, {'6', {"", "", "Phrase6", "", "", ""}},
    {'7', {"", "", "Phrase7", "", "", ""}}, {'8', {"", "", "Phrase8", "", "", ""}},
    {'9', {"", "", "Phrase9", "", "", ""}},
    {'A', {"", "", "SelectAll", "", "", "ChangeWorkStyle_PartitionCountToggle"}},
    {'B', {"", "", "Bookmarkbar", "", "", ""}},
    {'C', {"", "", "Copy", "", "CopyWithoutVlMarkup", "ChangeWorkStyle_FreeCaretEnable"}},
    {'D', {"", "", "", "", "", "ChangeWorkStyle_PaperDivideToggle"}},
    {'E', {"", "", "ChangeWorkStyle_HeadingFixVisible", "", "", ""}},
    {'F', {"", "", "Findbar", "", "FindCaretOrSelectWord", "ChangeWorkStyle_NormalFontFixedPitchToggle"}},
    {'G', {"", "", "Rubi", "", "", "ChangeAppOption_GdiEnable"}},
    {'H', {"", "", "Bs", "", "", ""}},
    {'I', {"", "", "InputScenarioTenTen", "", "RestoreScenario", "ChangeWorkStyle_LineNoVisible"}},
    {'J', {"", "", "Filebar", "", "", "ChangeWorkStyle_WrapTailAdjustEnable"}},
    {'K', {"", "", "InputKakko", "", "DeleteKakko", "ChangeWorkStyle_KaiPageEnable"}},
    {'L', {"", "", "Outlinebar", "", "", "ChangeWorkStyle_GaplineVisible"}},
    {'M', {"", "", "InputReturn", "", "", "ChangeWorkStyle_MarkupToggle"}},
    {'N', {"", "", "FileNew", "", "", ""}},
    {'O', {"", "", "FileOpen", "", "RestoreCopyAll", "ChangeWorkStyle_PartitionParallel"}},
    {'P', {"", "", "Print", "", "ExportPdfFile", "ChangeWorkStyle_PaperVisible"}},
    {'Q', {"", "", "Custbar", "", "", ""}},
    {'R', {"", "", "Replace", "", "Connect", "ChangeWorkStyle_PageRollEnable"}},
    {'S', {"", "", "FileSave", "", "", "ChangeWorkStyle_CharSpaceRatioToggle"}},
    {'T', {"", "", "IndentInc", "", "IndentDec", "ChangeWorkStyle_PaperPortraitToggle"}},
    {'U', {"", "", "InputHashira", "", "", "ChangeWorkStyle_AdvancedUnicodeEnable"}},
    {'V', {"", "", "Paste", "", "PasteWithoutVlMarkup", "ChangeWorkStyle_VerticalToggle"}},
    {'W', {"", "", "WindowAddFileNew", "", "", "ChangeWorkStyle_WrapToggle"}},
    {'X', {"", "", "Cut", "", "", "ChangeWorkStyle_OutlinebarCheckVisible"}},
    {'Y', {"", "", "InputScenarioBatuBatu", "", "", ""}},
    {'Z', {"", "", "Undo", "", "Redo", "ChangeWorkStyle_ZoomToggle"}},
    {vkApps, {"ExecutePopupMenuBody", "", "", "", "", ""}},
    {vkF2, {"BookmarkNext", "BookmarkPrev", "BookmarkOnOff", "", "", ""}},
    {vkF3, {"FindNext", "FindPrev", "FindBottom", "", "FindTop", ""}},
    {vkF4, {"", "", "FileClose", "Terminate", "", ""}},
    {vkF10, {"ChangeWorkStyle_PageMarginVisible", "", "", "", "", ""}},
    {vkF11, {"ChangeWinStyle_OnlySidebarEditorToggle", "", "", "", "", ""}},
    {vkF12, {"WindowFullScreenToggle", "", "", "", "", ""}},
    {vkScroll, {"ChangeWorkStyle_CaretIndicatorVisible", "", "", "", "", ""}},
};

// The empty name returns before the lookup, so "" means no command on purpose and does not count
// as an unknown name.
TCommand Cmd(const char* name) {
    if (!*name) return cmNone;
    const TCommand c = NameToCommand(Utf8ToString(name));
    // Without this check a misspelt name in a row would pass for a cell with no command. It is an
    // EXPECT because gtest's ASSERT macros need a function that returns void; the caller goes on
    // with cmNone.
    EXPECT_NE(c, cmNone) << name;
    return c;
}

// Comparing names instead of command values makes a failed expectation print readable command
// names.
std::string Name(TCommand c) { return StringToUtf8(CommandToName(c)); }

// Sets the user's key assignment of the program-wide options for one test.
struct ScopedKeys {
    // Member initialisers run before the constructor's body, so this holds the assignment that was
    // in force before SetKeyData replaces it.
    AKeyData Kept = AppOption().KeyData();
    explicit ScopedKeys(const AKeyData& Keys) { AppOption().SetKeyData(Keys); }
    // The options outlive the test, so the old assignment must go back even when an ASSERT leaves
    // the test early. Otherwise later tests would run with these keys.
    ~ScopedKeys() { AppOption().SetKeyData(Kept); }
};

// Shortcut and UseDefaultKey are independent: with UseDefaultKey false, the command's built-in key
// goes dead while the Shortcut given here still runs it.
RKeyData Key(const String& Command, TShortCut Shortcut, bool UseDefaultKey) {
    RKeyData k;
    k.CommandName = Command;
    k.Shortcut = Shortcut;
    k.UseDefaultKey = UseDefaultKey;
    return k;
}

}  // namespace

// Every key code under every modifier set: the rows above, Ctrl+Alt+F, and nothing else.
TEST(KeyMap, DefaultMapAsRows) {
    // A shortcut is the modifier bits combined with the key code, so row 'S' under Ctrl is stored
    // as scCtrl | 'S'. If two rows named the same key, the later non-empty cell would silently
    // replace the earlier one.
    std::map<TShortCut, TCommand> expected;
    for (const KeyRow& row : kDefaultMap)
        for (int c = 0; c < 6; ++c)
            if (*row.Commands[c]) expected[kColumns[c] | row.Key] = Cmd(row.Commands[c]);
    // kColumns has no Ctrl+Alt column, so this one shortcut cannot be written as a row and is
    // added by hand.
    expected[scCtrl | scAlt | 'F'] = cmFindbarWithFindExecute;
    // Esc alone depends on the state passed in. The default state must give it no command, which
    // matches the empty first cell of the vkEscape row.
    const REscState noWindow;
    for (TShortCut modifiers : {scNone, scShift, scCtrl, scAlt, TShortCut(scCtrl | scShift), TShortCut(scShift | scAlt),
                                TShortCut(scCtrl | scAlt), TShortCut(scCtrl | scShift | scAlt)})
        for (int key = 0; key <= 255; ++key) {
            // The eight modifier sets times 256 key codes give 2048 lookups. Ctrl+Shift+Alt has no
            // entry in the expected map, so a command found under it fails the test.
            const TShortCut s = modifiers | key;
            const auto found = expected.find(s);
            // A shortcut missing from the map is expected to give cmNone, so a default key added
            // to the program without a row here fails as well.
            EXPECT_EQ(Name(GetDefaultCommandOfShortcut(noWindow, s)), Name(found == expected.end() ? cmNone : found->second))
                << std::hex << s;
        }
}

// Esc alone: the first state that holds, in this order; no window, nothing.
TEST(KeyMap, EscapeFollowsTheWindowState) {
    // From the second row on, the first true flag after the window flag decides, and the next row
    // clears it while the later flags stay true. A swapped priority therefore shows up: {true,
    // false, true, true, true} must give cmFindClear although full screen is also on.
    struct Row {
        REscState State;
        TCommand Expected;
    } rows[] = {
        {{false, true, true, true, true}, cmNone},
        {{true, true, true, true, true}, cmSelectingByNoShiftKey},
        {{true, false, true, true, true}, cmFindClear},
        {{true, false, false, true, true}, cmWindowFullScreenToggle},
        {{true, false, false, false, true}, cmChangeWinStyle_OnlySidebarEditorCancel},
        {{true, false, false, false, false}, cmNone},
    };
    for (const Row& r : rows) {
        // This checks the lookup from key to command; the reverse lookup below must agree with it
        // for the same state.
        EXPECT_EQ(Name(GetDefaultCommandOfShortcut(r.State, vkEscape)), Name(r.Expected));
        // The command shows Esc as its shortcut only in its state; Shift+Esc never changes.
        if (r.Expected != cmNone) { EXPECT_EQ(GetDefaultShortcutOfCommand(r.State, r.Expected), vkEscape); }
        EXPECT_EQ(GetDefaultCommandOfShortcut(r.State, scShift | vkEscape), cmSelectClear);
    }
    // With the find flag off, cmFindClear has no key at all, and 0 stands for no shortcut.
    EXPECT_EQ(GetDefaultShortcutOfCommand(REscState{true, false, false, false, false}, cmFindClear), 0);

    // The states a window holds today: selecting without Shift and the only-sidebar-and-editor style.
    LayoutTestWindow T(u"標準");
    EXPECT_EQ(GetDefaultCommandOfShortcut(&T.Win, vkEscape), cmNone);
    // The flags are added and not swapped: this one stays on when the selecting flag is set below,
    // so the last window check also proves that selecting wins over the style.
    T.Win.WinStyle.OnlySidebarEditor = true;
    EXPECT_EQ(GetDefaultCommandOfShortcut(&T.Win, vkEscape), cmChangeWinStyle_OnlySidebarEditorCancel);
    T.Win.Now.SelectingByNonDragAndNonKeyShift = true;
    EXPECT_EQ(GetDefaultCommandOfShortcut(&T.Win, vkEscape), cmSelectingByNoShiftKey);
    // A null window must be accepted and treated like the first row above, with no command for
    // Esc.
    EXPECT_EQ(GetDefaultCommandOfShortcut(static_cast<const TWin*>(nullptr), vkEscape), cmNone);
}

// A form in full-screen mode: Esc leaves it and is then the command's shortcut (before F12).
TEST(KeyMap, EscapeLeavesFullScreen) {
    // The form and its window are read after Start, and the checks below need both.
    ShellTestApp T;
    T.Start();
    TWin* Win = T.Main->Win();
    ASSERT_NE(Win, nullptr);
    // This is the baseline: outside full screen, Esc does not belong to the command, so F12 is its
    // key.
    EXPECT_EQ(GetDefaultShortcutOfCommand(Win, cmWindowFullScreenToggle), vkF12);
    T.Main->FullScreenToggle();
    // The Esc checks below mean nothing unless the form really switched, so the test stops here if
    // it did not.
    ASSERT_TRUE(T.Main->IsFullScreen());
    EXPECT_EQ(GetDefaultCommandOfShortcut(Win, vkEscape), cmWindowFullScreenToggle);
    // Both keys have no modifier, and the lower key code wins: Esc is 27 and F12 is 123.
    EXPECT_EQ(GetDefaultShortcutOfCommand(Win, cmWindowFullScreenToggle), vkEscape);
    T.Main->FullScreenToggle();
    // Leaving full screen must release Esc at once, since the command is looked up from the
    // window's current state.
    EXPECT_EQ(GetDefaultCommandOfShortcut(Win, vkEscape), cmNone);
}

// The shortcut shown for a command: the modifier sets are searched none, Shift, Ctrl, Alt,
// Ctrl+Shift, Shift+Alt, Ctrl+Alt, and the lowest key of the first set that has one wins.
TEST(KeyMap, ShortcutSearchOrder) {
    // A window is present but no Esc state holds, so Esc alone cannot become the shortcut of a
    // command in these rows.
    const REscState window{true, false, false, false, false};
    const struct {
        TCommand Command;
        TShortCut Expected;
    } rows[] = {
        {cmCursorLeft, vkLeft},                            // not Shift+Left or Alt+Left
        {cmBs, vkBack},                                    // not Ctrl+H
        {cmOverWrite, scShift | vkInsert},                 // Shift before Ctrl
        {cmCaretBottom, scCtrl | vkEnd},                   // Ctrl before Ctrl+Shift
        {cmCaretHeadingBack, scAlt | vkPrior},             // Alt before Shift+Alt
        {cmRedo, scCtrl | scShift | 'Z'},
        {cmChangeWorkStyle_PartitionCountToggle, scShift | scAlt | 'A'},
        {cmFindbarWithFindExecute, scCtrl | scAlt | 'F'},  // the last set searched
        {cmSelectClear, scShift | vkEscape},
        {cmPhrase9, scCtrl | '9'},
        {cmNone, 0},
        {cmFileClose, scCtrl | vkF4},
        {cmAbout, 0},
    };
    // The cmNone row guards a special case: many keys map to no command, yet asking for its
    // shortcut must give 0 and not the first unmapped key. cmAbout gives 0 because the map has no
    // key for it.
    for (const auto& r : rows) EXPECT_EQ(GetDefaultShortcutOfCommand(window, r.Command), r.Expected) << Name(r.Command);
    // This search covers just the given modifier set. Ctrl+Left runs CtrlCursorLeft, a different
    // command, so the result is 0; under Alt it finds Alt+Left, which the full search passes over
    // in favour of plain Left.
    EXPECT_EQ(FindDefaultShortcutOfCommand(window, cmCursorLeft, scCtrl), 0);
    EXPECT_EQ(FindDefaultShortcutOfCommand(window, cmCursorLeft, scAlt), scAlt | vkLeft);
}

// The user's assignment comes first; a default key whose command has its default key turned off
// runs nothing and is not shown.
TEST(KeyMap, UserAssignmentAndUseDefaultKeyOff) {
    LayoutTestWindow T(u"標準");
    const TWin* Win = &T.Win;
    // Three cases in one assignment: FileNew takes over a key that has a default and keeps its
    // own, Copy moves to Ctrl+K and loses Ctrl+C, and an unknown command name must not block the
    // default of Ctrl+J.
    const ScopedKeys keys({Key(u"FileNew", scCtrl | 'S', true), Key(u"Copy", scCtrl | 'K', false),
                           Key(u"NoSuchCommand", scCtrl | 'J', true)});
    EXPECT_EQ(GetCommandOfShortcut(Win, scCtrl | 'S'), cmFileNew);     // replaces the default FileSave
    EXPECT_EQ(GetCommandOfShortcut(Win, scCtrl | 'O'), cmFileOpen);    // no assignment: the default stays
    EXPECT_EQ(GetCommandOfShortcut(Win, scCtrl | 'K'), cmCopy);        // the user's own key
    EXPECT_EQ(GetCommandOfShortcut(Win, scCtrl | 'C'), cmNone);        // Copy's default key is off
    EXPECT_EQ(GetCommandOfShortcut(Win, scCtrl | 'J'), cmFilebar);     // an unknown name keeps the default
    EXPECT_EQ(GetCommandOfKey(Win, 0, String(), TShiftState()), cmNone);
    // The key code and the shift state are joined into a shortcut before the lookup: 'V' with
    // ssCtrl becomes scCtrl | 'V'.
    EXPECT_EQ(GetCommandOfKey(Win, 'V', String(), TShiftState{ssCtrl}), cmPaste);
    // Cutting the code down to its low byte would turn this into Ctrl+V and paste, so the whole
    // value has to be checked.
    EXPECT_EQ(GetCommandOfKey(Win, 0x100 | 'V', String(), TShiftState{ssCtrl}), cmNone);  // above 255

    // Both start at 1, so a result of 0 proves that the call wrote it.
    TShortCut def = 1, custom = 1;
    GetShortcutsOfCommand(Win, cmCopy, def, custom);
    EXPECT_EQ(def, 0) << "menus do not show a default key that is off";
    EXPECT_EQ(custom, scCtrl | 'K');
    GetShortcutsOfCommand(Win, cmFileNew, def, custom);
    // FileNew was assigned with its default key left on, so both shortcuts are reported, the
    // built-in one and the user's.
    EXPECT_EQ(def, scCtrl | 'N');
    EXPECT_EQ(custom, scCtrl | 'S');
    GetShortcutsOfCommand(Win, cmPaste, def, custom);
    EXPECT_EQ(def, scCtrl | 'V');
    // Paste has no assignment, so its custom shortcut must be reset to 0 and not keep Ctrl+S from
    // the call before.
    EXPECT_EQ(custom, 0);
}

TEST(KeyEntry, TypingRows) {
    LayoutTestWindow T(u"標準", {u"本文"});
    // Text is typed only while the body is the active part, so this must be set before the rows
    // run.
    T.Win.Now.Pain = pnBody;
    ASSERT_NE(T.Win.FocusWork(), nullptr);
    const TShiftState none, shift = TShiftState{ssShift}, ctrl = TShiftState{ssCtrl},
                            alt = TShiftState{ssAlt};
    // In these rows an entry gives a command, text to type, or neither, but not both: Ctrl+M
    // arrives with the text "\r", yet it runs cmInputReturn and types nothing. Key 0 stands for
    // text that comes without a key code.
    const struct {
        const char* What;
        uint16_t Key;
        String Text;
        TShiftState Shift;
        TCommand Command;
        String Typed;
    } rows[] = {
        {"Enter", vkReturn, u"\r", none, cmNone, u"\r\n"},
        {"Shift+Enter", vkReturn, u"\r", shift, cmNone, u"\r\n"},
        {"Ctrl+Enter", vkReturn, u"\r", ctrl, cmNone, u""},
        {"Alt+Enter", vkReturn, u"\r", alt, cmNone, u""},
        {"Ctrl+M", 'M', u"\r", ctrl, cmInputReturn, u""},
        {"Ctrl+M without text", 'M', u"", ctrl, cmInputReturn, u""},
        {"Tab", vkTab, u"\t", none, cmNone, u"\t"},
        {"Shift+Tab", vkTab, u"\t", shift, cmNone, u""},
        {"Ctrl+Tab", vkTab, u"\t", ctrl, cmChangeWork, u""},
        {"Ctrl+H", 'H', u"\b", ctrl, cmBs, u""},
        {"a", 'A', u"a", none, cmNone, u"a"},
        {"Shift+a", 'A', u"A", shift, cmNone, u"A"},
        {"half-width ho", 0, u"ﾎ", none, cmNone, u"ﾎ"},
        {"half-width prolonged sound mark", 0, u"ｰ", none, cmNone, u""},
        {"grave accent", 192, u"`", none, cmNone, u""},
        {"yen sign", 220, u"¥", none, cmNone, u"¥"},
        {"overline", 0, u"‾", none, cmNone, u"‾"},
        {"full-width text", 0, u"あ", none, cmNone, u""},
        {"Apps opens the body popup", vkApps, u"", none, cmExecutePopupMenuBody, u""},
        {"Esc", vkEscape, u"\x1b", none, cmNone, u""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.What);
        const RKeyEntry e = EditorKeyEntry(&T.Win, r.Key, r.Text, r.Shift);
        // A key that does nothing, such as Ctrl+Enter, is still not dropped; Dropped is kept for a
        // window that is busy.
        EXPECT_FALSE(e.Dropped);
        EXPECT_EQ(Name(e.Command), Name(r.Command));
        EXPECT_EQ(e.Typed, r.Typed);
    }
    // Nothing is typed outside the body or without a focused pane; a busy window drops the key.
    T.Win.Now.Pain = pnHeadingFix;
    // The same key and text type "a" in the rows above, so the active part alone makes the
    // difference.
    EXPECT_EQ(EditorKeyEntry(&T.Win, 'A', u"a", none).Typed, u"");
    T.Win.Now.Pain = pnBody;
    T.Win.FFileLoading = true;
    // Ctrl+V would normally give cmPaste, so cmNone here shows that loading stops commands as well
    // as typing.
    const RKeyEntry busy = EditorKeyEntry(&T.Win, 'V', u"v", ctrl);
    EXPECT_TRUE(busy.Dropped);
    EXPECT_EQ(busy.Command, cmNone);
    T.Win.FFileLoading = false;
    // This window has the body active but no pane behind it. Shift+Enter types a line break in the
    // rows above and must type nothing here.
    TWin bare;
    bare.Now.Pain = pnBody;
    EXPECT_EQ(EditorKeyEntry(&bare, vkReturn, u"\r", shift).Typed, u"");
}

TEST(KeyEntry, TypingSet) {
    int count = 0;
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and the loop would
    // not end. Each accepted character adds 1.
    for (int c = 0; c <= 0xFFFF; ++c) count += IsKeyInputChar(static_cast<Char>(c));
    // 95 printable ASCII less the grave accent, the yen sign and the overline, 63 half-width
    // katakana less the prolonged sound mark.
    EXPECT_EQ(count, 94 + 2 + 62);
    // The count alone could hide one wrong character making up for another, so the ends of the
    // ranges are named: space and tilde for ASCII, U+FF61 and U+FF9F for the half-width forms.
    for (Char c : {u' ', u'~', u'!', u'\u00A5', u'\u203E', u'\uFF61', u'\uFF9F'}) EXPECT_TRUE(IsKeyInputChar(c)) << int(c);
    // These include the neighbours just outside the ranges, 0x1F and 0x7F, U+FF60 and U+FFA0, and
    // the two characters left out from inside them, the grave accent and U+FF70.
    for (Char c : {u'\x1f', u'\x7f', u'`', u'\uFF70', u'\uFF60', u'\uFFA0', u'あ'}) EXPECT_FALSE(IsKeyInputChar(c)) << int(c);
}
