// The constant menu tables of an editor window.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Vcl_String.h"
#include "shell/Edit_MenuTable.h"

namespace {

std::string Name(int32_t c) { return StringToUtf8(CommandToName(TCommand(c))); }

std::vector<const RMenuTable*> AllTables() {
    std::vector<const RMenuTable*> all;
    for (const RMenuTable& t : ConstantMenuTables) all.push_back(&t);
    for (const RMenuTable& t : PopupMenuTables) all.push_back(&t);
    return all;
}

std::vector<int32_t> Commands(const RMenuTable& t) {
    std::vector<int32_t> c;
    for (int32_t i = 0; i < t.Count; ++i) c.push_back(t.Items[i].CommandNo);
    return c;
}

}  // namespace

// Every constant submenu entry (→) opens a non-empty table, and no table ends with a separator.
// That every run-time submenu (⇒) opens its list is shown on a display
// (EditMenuRunTimeOnDisplay.EveryRunTimeSubmenuOpensItsList).
TEST(MenuTable, EverySubmenuOpensATable) {
    std::set<int32_t> keys;
    for (const RMenuTable& t : ConstantMenuTables) EXPECT_TRUE(keys.insert(t.Command).second) << Name(t.Command);
    for (const RMenuTable* t : AllTables()) {
        SCOPED_TRACE(Name(t->Command));
        ASSERT_GT(t->Count, 0);
        EXPECT_FALSE(t->Items[t->Count - 1].Separator);
        for (int32_t i = 0; i < t->Count; ++i) {
            const RMenuItemConst& e = t->Items[i];
            ASSERT_GT(e.CommandNo, 0);
            ASSERT_LT(e.CommandNo, TCommandCount);
            RMenuItem item;
            item.ReflectMenuItemConst(e, CommandItems());
            EXPECT_FALSE(item.Caption.empty()) << Name(e.CommandNo);
            if (!e.SubMenuExists) {
                EXPECT_FALSE(e.DynamicSubMenu);
                EXPECT_EQ(e.SubMenuCommandNo, 0) << Name(e.CommandNo);
                EXPECT_EQ(FindMenuTable(TCommand(e.CommandNo)), nullptr) << Name(e.CommandNo);
            } else if (!e.DynamicSubMenu) {
                const RMenuTable* sub = FindMenuTable(TCommand(e.CommandNo));
                ASSERT_NE(sub, nullptr) << Name(e.CommandNo);
                EXPECT_GT(sub->Count, 0);
            }
        }
    }
    EXPECT_EQ(FindMenuTable(cmNone), nullptr);
    EXPECT_EQ(FindMenuTable(TCommand(TCommandCount)), nullptr);
}

// Every constant table is reached from the menu bar or a popup.
TEST(MenuTable, EveryTableIsReachable) {
    std::set<const RMenuTable*> reached;
    std::vector<const RMenuTable*> todo;
    for (TCommand c : MainMenuCommands) todo.push_back(FindMenuTable(c));
    for (const RMenuTable& t : PopupMenuTables) todo.push_back(&t);
    while (!todo.empty()) {
        const RMenuTable* t = todo.back();
        todo.pop_back();
        ASSERT_NE(t, nullptr);
        if (!reached.insert(t).second) continue;
        for (int32_t i = 0; i < t->Count; ++i)
            if (t->Items[i].SubMenuExists && !t->Items[i].DynamicSubMenu)
                todo.push_back(FindMenuTable(TCommand(t->Items[i].CommandNo)));
    }
    for (const RMenuTable& t : ConstantMenuTables) EXPECT_TRUE(reached.count(&t)) << Name(t.Command);
}

TEST(MenuTable, TablesAsGiven) {
    // The Help menu: seven entries, separators after Trouble and Support.
    const RMenuTable* help = FindMenuTable(cmTopMenuHelp);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->Count, 7);
    std::vector<int32_t> separators;
    for (int32_t i = 0; i < help->Count; ++i)
        if (help->Items[i].Separator) separators.push_back(help->Items[i].CommandNo);
    EXPECT_EQ(separators, (std::vector<int32_t>{cmTrouble, cmSupport}));

    // The main-menu button lists the seven top menus of the bar, each its constant table.
    const RMenuTable& button = PopupMenuTables[mtMainMenuButton];
    EXPECT_EQ(Commands(button), std::vector<int32_t>(std::begin(MainMenuCommands), std::end(MainMenuCommands)));
    for (int32_t i = 0; i < button.Count; ++i) EXPECT_TRUE(button.Items[i].SubMenuExists && !button.Items[i].DynamicSubMenu);
    EXPECT_EQ(&ConstantMenuTables[0], FindMenuTable(cmTopMenuFile));

    // The body popup on plain text: six entries; the mail variant appends Mail, not Url.
    EXPECT_EQ(Commands(PopupMenuTables[mtBody]),
              (std::vector<int32_t>{cmCut, cmCopy, cmPaste, cmSelectAll, cmDecoPopupMenu, cmPopupMenuEditorBodySearch}));
    EXPECT_EQ(PopupMenuTables[mtBody].Items[4].SubMenuCommandNo, cmRegularDeco);
    EXPECT_EQ(Commands(PopupMenuTables[mtBodyMail]), std::vector<int32_t>{cmExecuteMail});
    EXPECT_EQ(Commands(PopupMenuTables[mtBodyUrl]), std::vector<int32_t>{cmExecuteUrl});

    // A constant submenu of the side lines, and the file menu's first entries.
    EXPECT_EQ(Commands(*FindMenuTable(cmBosenUnderMenu)),
              (std::vector<int32_t>{cmBosenUnderTextColor, cmBosenUnderYellow, cmBosenUnderGreen, cmBosenUnderBlue,
                                    cmBosenUnderOrange, cmBosenUnderRed}));
    const RMenuTable* file = FindMenuTable(cmTopMenuFile);
    ASSERT_GE(file->Count, 4);
    EXPECT_TRUE(file->Items[0].Separator);
    EXPECT_EQ(file->Items[3].CommandNo, cmFileRegularMenu);
    EXPECT_TRUE(file->Items[3].DynamicSubMenu);
    EXPECT_EQ(file->Items[3].SubMenuCommandNo, cmFileRegular);
}
