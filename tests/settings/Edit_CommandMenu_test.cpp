// The command ids, their stored names and the command item table.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_CommandMenu.h"

namespace {

// Each byte becomes one code unit, so a multi-byte UTF-8 character would come out as several wrong
// ones.
String U16(const std::string& s) { return String(s.begin(), s.end()); }  // ASCII names only

// The length test has to come first: sizes are unsigned, so for a tail longer than s the
// subtraction would wrap instead of going negative.
bool EndsWith(const String& s, const String& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Every id with its name, from the reference list "first-last: Name Name ...".
TEST(CommandIds, EveryNumberAndNameRoundTrips) {
    std::ifstream In(std::string(VELLUMO_TEST_DATA) + "/command-ids.txt");
    ASSERT_TRUE(In) << "tests/data/command-ids.txt";
    std::string line;
    int32_t next = 0;
    while (std::getline(In, line)) {
        // Blank lines and '#' lines are skipped before parsing and leave next as it was, so they
        // may stand between rows.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        int32_t first = 0, last = 0;
        char dash = 0, colon = 0;
        // A row "25-153: FileNew ..." gives first = 25, dash = '-', last = 153 and colon = ':',
        // and leaves the stream at the first name.
        row >> first >> dash >> last >> colon;
        // Rows must follow on from one another: after "25-153" the next row has to start at 154. A
        // gap, an overlap or a swapped row stops the test here, before names are compared against
        // the wrong ids.
        ASSERT_EQ(first, next) << line;
        for (int32_t id = first; id <= last; ++id) {
            std::string name;
            // A row with fewer names than its range has ids ends the test, because the names after
            // it could no longer be matched to ids.
            ASSERT_TRUE(row >> name) << line;
            EXPECT_EQ(CommandToName(TCommand(id)), U16(name)) << id;
            EXPECT_EQ(NameToCommand(U16(name)), id) << name;
        }
        next = last + 1;
    }
    // next is now one past the last listed id, so this shows that the list reaches the end of the
    // ids. It also catches a file with no rows, which would leave next at 0.
    EXPECT_EQ(next, TCommandCount);
    for (int32_t id = 0; id < TCommandCount; ++id)
        EXPECT_EQ(NameToCommand(CommandToName(TCommand(id))), id) << id;
}

// "None" stands among the unknown names because the result is cmNone either way: a caller cannot
// tell that name from one that does not exist.
TEST(CommandIds, UnknownNamesAreNone) {
    // Names compare exactly: case, the "cm" prefix and corrected spellings do not match.
    for (const String& name : {String(), String(u"None"), String(u"filenew"), String(u"FILENEW"), String(u"cmFileNew"),
                               String(u" FileNew"), String(u"FileNew "), String(u"WritingSupportMenu"),
                               String(u"CharacterMenu"), String(u"FindReplaceHistoryClear"), String(u"NoSuchCommand")})
        EXPECT_EQ(NameToCommand(name), cmNone) << StringToUtf8(name);
    // The members' own spellings are the stored names.
    EXPECT_EQ(NameToCommand(u"WrintingSupportMenu"), cmWrintingSupportMenu);
    EXPECT_EQ(NameToCommand(u"CharactorMenu"), cmCharactorMenu);
    EXPECT_EQ(NameToCommand(u"FindReplaceHidtoryClear"), cmFindReplaceHidtoryClear);
    // Key assignments and toolbar lists hold commands by name, so correcting a spelling like this
    // one would make entries already stored resolve to cmNone.
    EXPECT_EQ(NameToCommand(u"ChangeAppOption_ToolbarCustmize"), cmChangeAppOption_ToolbarCustmize);
    EXPECT_EQ(CommandToName(cmNone), u"None");
    EXPECT_EQ(CommandToName(TCommand(TCommandCount)), u"");
}

// The blocks other parts compute with: their first and last member and their length.
TEST(CommandIds, BlockArithmetic) {
    // First and Last are both inclusive: {199, 207} is a block of nine ids.
    struct Row {
        int32_t First, Last;
        const Char* FirstName;
        const Char* LastName;
    };
    // Both ends are pinned so that a command added inside a block is noticed. One more id between
    // 365 and 373, for instance, would push BotenBatu to 374 and break its row.
    const Row rows[] = {
        {25, 153, u"FileNew", u"FileCloseAll"},
        {155, 559, u"SelectMenu", u"Redo"},
        {156, 164, u"SelectOneChar", u"SelectPaper"},
        {188, 196, u"DeleteOneChar", u"DeletePaper"},
        {199, 207, u"CutOneChar", u"CutPaper"},
        {213, 221, u"CopyOneChar", u"CopyPaper"},
        {229, 235, u"RegularDeco1", u"RegularDeco7"},
        {250, 340, u"BosenUnderMenu", u"BosenBoxRed"},
        {344, 354, u"FontScaleBig5", u"FontScaleSmall5"},
        {365, 373, u"BotenGoma", u"BotenBatu"},
        {375, 383, u"BotenReverseGoma", u"BotenReverseBatu"},
        {422, 430, u"Phrase1", u"Phrase9"},
        {481, 492, u"InputHashiraEpisode", u"InputHashiraShootedNoLineANumber"},
        {529, 534, u"MadomidashiFontScaleBig5", u"MadomidashiFontScaleNormal"},
        {579, 586, u"ExecuteInternet1", u"ExecuteInternet8"},
        {588, 595, u"ExecuteAi1", u"ExecuteAi8"},
        {604, 611, u"PopupMenuEditorBodySearchAi1", u"PopupMenuEditorBodySearchAi8"},
        {1244, 1251, u"ChangeWorkStyle_DocumentInfoKindCaret", u"ChangeWorkStyle_DocumentInfoKindDate"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CommandToName(TCommand(r.First)), r.FirstName);
        EXPECT_EQ(CommandToName(TCommand(r.Last)), r.LastName);
    }
    // The range kinds run in the same order in the select, delete, cut and copy blocks.
    const String kinds[] = {u"OneChar", u"Word", u"Link", u"Line", u"Paragraph", u"Node", u"Partition", u"Page", u"Paper"};
    // With k = 4 the ids are 160, 192, 203 and 217, the Paragraph command of the four blocks. The
    // equal order means a select id becomes its delete, cut or copy counterpart by adding 32, 43
    // or 57.
    for (int32_t k = 0; k < 9; ++k) {
        EXPECT_EQ(CommandToName(TCommand(156 + k)), u"Select" + kinds[k]);
        EXPECT_EQ(CommandToName(TCommand(188 + k)), u"Delete" + kinds[k]);
        EXPECT_EQ(CommandToName(TCommand(199 + k)), u"Cut" + kinds[k]);
        EXPECT_EQ(CommandToName(TCommand(213 + k)), u"Copy" + kinds[k]);
    }
    // Side lines: group g starts with its header at 250 + 7g, then the six colours in order.
    const String colours[] = {u"TextColor", u"Yellow", u"Green", u"Blue", u"Orange", u"Red"};
    // Thirteen groups of seven ids fill 250 to 340 exactly. Group 0 has its header at 250 and, for
    // c = 1, BosenUnderYellow at 252; group 12 has its header at 334 and its last colour at 340.
    for (int32_t g = 0; g < 13; ++g) {
        const String header = CommandToName(TCommand(250 + 7 * g));
        ASSERT_TRUE(EndsWith(header, u"Menu")) << g;
        // Removes the four letters of "Menu", so BosenUnderMenu leaves BosenUnder. The assertion
        // above guarantees that the name is long enough for the subtraction.
        const String group = header.substr(0, header.size() - 4);
        for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(CommandToName(TCommand(250 + 7 * g + 1 + c)), group + colours[c]);
    }
    // The normal size sits in the middle of 344 to 354: FontScaleBig5 at 344 gives step 5 and
    // FontScaleSmall5 at 354 gives step -5.
    EXPECT_EQ(CommandToName(TCommand(349)), u"FontScaleNormal");  // step 349 - id == 0
}

TEST(CommandItems, TableFacts) {
    const ACommandItem& items = CommandItems();
    // An item's position in the table is its command id. This must be an assertion that stops the
    // test, since the loop below indexes the table up to TCommandCount.
    ASSERT_EQ(static_cast<int32_t>(items.size()), TCommandCount);
    int32_t icons = 0, glyphs = 0, drawn = 0, dialogs = 0, zzz = 0;
    std::set<int32_t> emptyCaptions;
    for (int32_t id = 0; id < TCommandCount; ++id) {
        const RCommandItem& item = items[id];
        if (item.Caption.empty()) emptyCaptions.insert(id);
        if (!item.Icon.empty()) {
            ++icons;
            // U+E000 to U+F8FF is Unicode's private use area, where icon fonts keep their glyphs.
            // An emoji above U+FFFF takes two code units and fails the size test, so it counts as
            // an icon but not as a glyph.
            if (item.Icon.size() == 1 && item.Icon[0] >= 0xE000 && item.Icon[0] <= 0xF8FF) ++glyphs;
        }
        drawn += item.CustomDrawIcon;
        dialogs += item.UseDialog;
        zzz += item.zzz;
        // The table carries no shortcuts of its own; custom keys are asked of TAppOption, as
        // KeyAssignmentByCommand does.
        EXPECT_EQ(item.DefaultShortcut, 0);
        EXPECT_EQ(item.CustomizeShortcut, 0);
    }
    EXPECT_EQ(emptyCaptions, (std::set<int32_t>{cmNone, cmInputEmojiCategory, cmInputDakuonKana, cmInputHanDakuonKana,
                                                cmInputSmallKana, cmInputOldKana}));
    EXPECT_TRUE(items[cmNone].Icon.empty());
    // These totals change with the table, so a command added with an icon or a flag needs them
    // updated too. Of the 851 icons, 809 are private use glyphs and the other 42 are ordinary text
    // or emoji.
    EXPECT_EQ(icons, 851);
    EXPECT_EQ(glyphs, 809);
    // The sum of the set built in the next test: 8 + 78 + 26 ids from its three ranges and 15
    // named commands.
    EXPECT_EQ(drawn, 127);
    EXPECT_EQ(dialogs, 302);
    // The ruled box asks for its indent and line length first: its entry shows "...".
    EXPECT_TRUE(items[cmParagraphKeikakomi].UseDialog);
    EXPECT_EQ(zzz, 304);
}

// Comparing whole sets catches both a decoration that lost its flag and another command that
// gained it, which the total alone would miss if the two happened together.
TEST(CommandItems, CustomDrawnIconsAreTheDecorations) {
    std::set<int32_t> expected;
    for (int32_t id = 228; id <= 235; ++id) expected.insert(id);
    // The ids 250, 257 and so on up to 334 are group headers and are left out, which leaves 91 -
    // 13 = 78 colours.
    for (int32_t id = 250; id <= 340; ++id)
        if ((id - 250) % 7 != 0) expected.insert(id);
    for (int32_t id = 359; id <= 384; ++id) expected.insert(id);
    for (TCommand c : {cmBold, cmItalic, cmEmphasis, cmBosenWaveMenu, cmBosenBigWaveMenu, cmParagraphBold,
                       cmParagraphItalic, cmInputSpecialKanaMenu, cmChangeWorkStyle_HeadingFixFontBold,
                       cmChangeWorkStyle_HeadingFixFontItalic, cmChangeWorkStyle_NormalFontBold,
                       cmChangeWorkStyle_NormalFontItalic, cmChangeWorkStyle_SelectFontBold,
                       cmChangeWorkStyle_SelectFontItalic, cmChangeWorkStyle_EmphasisFontBold})
        expected.insert(c);
    std::set<int32_t> drawn;
    for (int32_t id = 0; id < TCommandCount; ++id)
        if (CommandItems()[id].CustomDrawIcon) drawn.insert(id);
    EXPECT_EQ(drawn, expected);
    // Side-line headers are headers for the status routine.
    for (int32_t g = 0; g < 13; ++g) EXPECT_TRUE(CommandItems()[250 + 7 * g].zzz) << g;
}

TEST(CommandItems, GivenCaptionsAndIcons) {
    const struct {
        TCommand Command;
        const Char* Caption;
    } rows[] = {
        {cmTopMenuFile, u"ファイル"}, {cmTopMenuEdit, u"編集"}, {cmTopMenuFind, u"検索"},
        {cmTopMenuOutline, u"アウトライン"}, {cmTopMenuStyle, u"スタイル"}, {cmTopMenuCustomize, u"設定"},
        {cmTopMenuHelp, u"ヘルプ"}, {cmWindowMenu, u"ウィンドウ"}, {cmFileNew, u"新規文書"}, {cmFileOpen, u"開く"},
        {cmFileSave, u"上書き保存"}, {cmFileSaveAs, u"名前を付けて保存"}, {cmPrint, u"印刷"}, {cmTerminate, u"終了"},
        {cmCut, u"切り取り"}, {cmCopy, u"コピー"}, {cmPaste, u"貼り付け"}, {cmUndo, u"元に戻す"}, {cmRedo, u"やり直し"},
        {cmBosenMenu, u"装飾線"}, {cmBosenUnderMenu, u"下線"}, {cmBosenUnderTextColor, u"下線文字色"},
        {cmBosenUnderYellow, u"下線黄色"}, {cmBosenUnderGreen, u"下線緑色"}, {cmBosenUnderBlue, u"下線青色"},
        {cmBosenUnderOrange, u"下線オレンジ色"}, {cmBosenUnderRed, u"下線赤色"}, {cmBotenGoma, u"黒ゴマ傍点"},
        {cmBotenReverseGoma, u"逆側黒ゴマ傍点"}, {cmPhrase1, u"定型文 1"}, {cmExecuteInternet1, u"ネットで検索1"},
        {cmExecuteAi1, u"AI問い合わせ1"}, {cmChangeWorkStyle_Zoom400, u"400%"}, {cmChangeWorkStyle_Zoom, u"指定倍率"},
        {cmExecutePopupMenuBody, u"右クリックメニュー"}, {cmChangeAppOption_KeyCustomize, u"キーカスタマイズ"},
        {cmUpdate, u"更新の確認"}, {cmAbout, u"バージョン情報"},
        // A setting without a caption of its own takes the option's display name.
        {cmChangeWorkStyle_PaperVisible, u"用紙表示"}, {cmChangeAppOption_GdiEnable, u"GDI有効（古い描画方式）"},
    };
    for (const auto& r : rows) EXPECT_EQ(CommandItems()[r.Command].Caption, r.Caption) << StringToUtf8(CommandToName(r.Command));
    const struct {
        TCommand Command;
        const Char* Icon;
    } icons[] = {
        {cmDiarybar, u"\U0001F4D3"}, {cmBookmarkbar, u"\U0001F4CC"}, {cmChangeWorkStyle_ZoomMenu, u"\U0001F453"},
        {cmKanbunMenu, u"レ"}, {cmBotenGoma, u"﹅"}, {cmBotenShiroGoma, u"﹆"}, {cmBotenMaru, u"●"},
        {cmBotenBatu, u"×"}, {cmChangeWorkStyle_LineNoVisible, u"\U0001F51F"}, {cmInputScenarioMenu, u"\U0001F3AC"},
    };
    // Icons are compared as whole strings because an emoji such as U+1F4D3 is a surrogate pair, so
    // its first code unit alone would not identify it.
    for (const auto& r : icons) EXPECT_EQ(CommandItems()[r.Command].Icon, r.Icon) << StringToUtf8(CommandToName(r.Command));
    // The action bar's buttons show their command's icon.
    for (int32_t i = 0; i < ActionbarButtonCount; ++i)
        EXPECT_EQ(CommandItems()[ActionbarCommands[i]].Icon, ActionbarIcons[i]) << i;
}

// The key assignment asked by command.
TEST(CommandIds, KeyAssignmentByCommand) {
    TAppOption option;
    RKeyData save;
    save.CommandName = u"FileSave";
    save.Shortcut = scCtrl | 'K';
    save.UseDefaultKey = false;
    RKeyData unknown;  // a name no command has: its key runs nothing
    unknown.CommandName = u"NoSuchCommand";
    unknown.Shortcut = scCtrl | 'J';
    RKeyData second;  // a second entry of the same key and command: the first wins
    second.CommandName = u"Copy";
    second.Shortcut = scCtrl | 'K';
    // The order of this list matters: with second ahead of save, Ctrl+K would run Copy.
    option.SetKeyData({save, unknown, second});
    EXPECT_EQ(option.GetCustomCommandOfShortcut(scCtrl | 'K'), cmFileSave);
    EXPECT_EQ(option.GetCustomCommandOfShortcut(scCtrl | 'J'), cmNone);
    // 0 stands for no key. It is also what GetCustomShortcutOfCommand returns for a command
    // without one, so passing that result back here must not find a command.
    EXPECT_EQ(option.GetCustomCommandOfShortcut(0), cmNone);
    EXPECT_EQ(option.GetCustomCommandOfShortcut(scCtrl | 'Q'), cmNone);
    EXPECT_FALSE(option.KeyCustomizeIsUseDefaultShortcut(cmFileSave));
    // Copy has an entry in the list as well, but save is the one that sets UseDefaultKey to false.
    EXPECT_TRUE(option.KeyCustomizeIsUseDefaultShortcut(cmCopy));
    EXPECT_TRUE(option.KeyCustomizeIsUseDefaultShortcut(cmNone));
    EXPECT_EQ(option.GetCustomShortcutOfCommand(cmFileSave), scCtrl | 'K');
    EXPECT_EQ(option.GetCustomShortcutOfCommand(cmPaste), 0);
    // The unknown entry's name resolves to cmNone too, yet asking for cmNone must not bring back
    // its Ctrl+J.
    EXPECT_EQ(option.GetCustomShortcutOfCommand(cmNone), 0);
}

}  // namespace

namespace {

// The toolbar's list: the window style's first, then the application's, then the default for
// where the toolbar sits; unknown names are skipped and the others keep their order.
TEST(CommandIds, ToolbarCommandsSkipUnknownNames) {
    TAppOption option;
    // Of the six fields, NoSuchCommand, the lower-case copy and the empty one are dropped, which
    // leaves three.
    EXPECT_EQ(option.GetToolbarCommands(u"Cut,NoSuchCommand,copy,Paste,,Undo"),
              (std::vector<TCommand>{cmCut, cmPaste, cmUndo}));
    option.ToolbarCommandNameTexts.SetCommaText(u"Redo,Bogus,FileSave");
    EXPECT_EQ(option.GetToolbarCommands(String()), (std::vector<TCommand>{cmRedo, cmFileSave}));
    // Without this the application's list would still win and the defaults below would not be
    // reached.
    option.ToolbarCommandNameTexts.Clear();
    option.ToolbarOnFileTab = true;
    EXPECT_EQ(option.GetToolbarCommands(String()),
              (std::vector<TCommand>{cmFileSave, cmCut, cmCopy, cmPaste, cmUndo, cmRedo, cmRegularDeco1, cmRegularDeco3,
                                     cmRegularDeco7}));
    option.ToolbarOnFileTab = false;
    const std::vector<TCommand> standard = option.GetToolbarCommands(String());
    // Stops the test on a wrong size, because front() and back() of an empty vector are undefined.
    ASSERT_EQ(standard.size(), 19u);
    EXPECT_EQ(standard.front(), cmFileNew);
    EXPECT_EQ(standard.back(), cmCaretBottom);
    // The net-search caption out of range is the table's caption of the first search.
    EXPECT_EQ(option.GetNetSearchCaption(u"猫", 99), CommandItems()[cmExecuteInternet1].Caption);
}

}  // namespace
