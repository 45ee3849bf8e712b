// The toolbar and key customising dialogs run offscreen through the facade on the real command
// table: moves, adds and deletes of toolbar buttons, and the key entries the key dialog makes,
// read back by the window's key map.

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "DialogTestRun.h"
#include "base/All_Menu.h"
#include "base/Unit_Rect.h"
#include "dialogs/Form_DialogKeyCustomize.h"
#include "dialogs/Form_DialogToolbarCustomize.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_CommandMenu.h"
#include "shell/Edit_Key.h"

using namespace dialogtest;

namespace {

void Look(TFormDialog& D, const char* Name) {
    if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
        formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/" + Name + ".png");
}

String Joined(const TStringList& L) {
    String S;
    for (int32_t i = 0; i < L.Count(); ++i) S += (i ? u"," : u"") + L.Strings(i);
    return S;
}

class CommandDialogs : public ::testing::Test {
protected:
    CommandDialogs() { ScreenPixelsPerInch = 96; }
    TManualClock Clock;
};

// --- Toolbar ---------------------------------------------------------------------------------

TEST_F(CommandDialogs, ToolbarMovesAddsAndDeletes) {
    TStringList Captions, Names, AllCaptions, AllNames;
    for (const char16_t* N : {u"A", u"B", u"C", u"D", u"E"}) {
        Captions.Add(String(u"\uE8A5|") + N);
        Names.Add(N);
    }
    AllCaptions.Add(u"\uE8A5|新規");
    AllNames.Add(u"FileNew");
    AllCaptions.Add(u"\uE8BB|閉じる");
    AllNames.Add(u"FileCloseAll");
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogToolbarCustomize&>(Dialog);
        Look(D, "toolbar");
        TPartsListBox* T = D.PartsListBoxToolbarCommand();
        // Nothing selected: delete and the moves do nothing.
        D.Del();
        D.MoveBottom();
        EXPECT_EQ(Joined(D.ToolbarCommandNameTexts()), u"A,B,C,D,E");
        Key(D, Qt::Key_Down);  // the first line
        EXPECT_EQ(T->SelectIndex, 0);
        EXPECT_FALSE(D.PartsLabelTop()->Enable);
        EXPECT_FALSE(D.PartsLabelUp()->Enable);
        D.MoveTop();
        EXPECT_EQ(Joined(D.ToolbarCommandNameTexts()), u"A,B,C,D,E");
        Click(D, Centre(D.PartsLabelBottom()->AllRect()));
        EXPECT_EQ(Joined(D.ToolbarCommandNameTexts()), u"B,C,D,E,A");
        EXPECT_EQ(T->GetItemText(4), u"\uE8A5|A");
        EXPECT_FALSE(D.PartsLabelDown()->Enable);
        D.MoveDown();  // on the last line: nothing
        EXPECT_EQ(Joined(D.ToolbarCommandNameTexts()), u"B,C,D,E,A");
        Click(D, Centre(D.PartsLabelUp()->AllRect()));
        EXPECT_EQ(Joined(D.ToolbarCommandNameTexts()), u"B,C,D,A,E");
        Click(D, Centre(D.PartsLabelDel()->AllRect()));
        EXPECT_EQ(Joined(D.ToolbarCommandNameTexts()), u"B,C,D,E");
        // The same command twice.
        Key(D, Qt::Key_Tab);
        Key(D, Qt::Key_Down);
        EXPECT_TRUE(D.PartsLabelAdd()->Enable);
        D.Add();
        D.Add();
        EXPECT_EQ(Joined(D.ToolbarCommandNameTexts()), u"B,C,D,E,FileNew,FileNew");
        EXPECT_EQ(T->SelectIndex, 5);
        D.MoveTop();
        Look(D, "toolbar-edited");
        Click(D, Centre(D.Button1Rect));
    });
    const TStringList Kept = Names, KeptCaptions = Captions;
    EXPECT_TRUE(ExecuteDialogToolbarCustomize(nullptr, Captions, Names, AllCaptions, AllNames, {}));
    EXPECT_EQ(Joined(Names), u"FileNew,B,C,D,E,FileNew");
    EXPECT_EQ(Captions.Strings(0), u"\uE8A5|新規");
    EXPECT_EQ(Captions.Count(), 6);

    // Lists that do not run parallel: nothing shown, nothing written.
    bool Shown = false;
    OnNextRun([&](TFormDialog&) { Shown = true; });
    EXPECT_FALSE(ExecuteDialogToolbarCustomize(nullptr, Captions, Names, AllCaptions, Kept, {}));
    TStringList FiveCaptions = KeptCaptions;
    EXPECT_FALSE(ExecuteDialogToolbarCustomize(nullptr, FiveCaptions, Names, AllCaptions, AllNames, {}));
    EXPECT_FALSE(Shown);
    Vcl_SetModalDialogHook(nullptr);

    // Cancel after edits: the lists stay as passed.
    Names = Kept;
    Captions = KeptCaptions;
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogToolbarCustomize&>(Dialog);
        Key(D, Qt::Key_Down);
        D.Del();
        D.MoveBottom();
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogToolbarCustomize(nullptr, Captions, Names, AllCaptions, AllNames, {}));
    EXPECT_EQ(Joined(Names), u"A,B,C,D,E");
}

// --- Keys ------------------------------------------------------------------------------------

// The command table with the built-in keys a window's key map would fill in.
ACommandItem ItemsWithKeys() {
    ACommandItem Items = CommandItems();
    Items[cmFileNew].DefaultShortcut = scCtrl | 'N';
    Items[cmCopy].DefaultShortcut = scCtrl | 'C';
    return Items;
}

// Moves the key list's cursor to the key line by the keys, as the user does.
void ChooseKey(TDialogKeyCustomize& D, const char16_t* KeyName) {
    TPartsListBox* Keys = D.PartsListBoxKey();
    const int32_t Line = Keys->ItemTexts().IndexOf(KeyName);
    ASSERT_GE(Line, 0);
    D.SetActivePartsIndex(Keys->PartsIndex);
    if (Line == 0) {
        Keys->SetCursorIndex(1);
        Key(D, Qt::Key_Up);
    } else {
        Keys->SetCursorIndex(Line - 1);
        Key(D, Qt::Key_Down);
    }
    ASSERT_EQ(Keys->CursorIndex(), Line);
}

String LineOf(TDialogKeyCustomize& D, const String& CommandName) {
    return D.PartsListBoxCommand()->GetItemText(D.CommandNameTexts().IndexOf(CommandName));
}

TEST_F(CommandDialogs, KeyEntriesOnlyWhereKeysDifferFromTheBuiltInOnes) {
    EXPECT_EQ(CountText(u",", KeyCustomizeKeyCommaText()) + 1, 79);
    const ACommandItem Items = ItemsWithKeys();
    AKeyData Keys;
    RKeyData Kept;
    Kept.CommandName = u"Paste";
    Kept.Shortcut = scCtrl | 'J';
    Keys.push_back(Kept);
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogKeyCustomize&>(Dialog);
        Look(D, "keys");
        EXPECT_EQ(D.CommandNameTexts().Count(), D.PartsListBoxCommand()->ItemCount());
        Key(D, Qt::Key_Return);  // nothing changed yet: OK is off
        EXPECT_FALSE(D.ResultPending());

        D.SelectCommand(u"FileCloseAll");  // no built-in key
        EXPECT_EQ(D.PartsLabelDefaultKey()->Text(), u"該当なし");
        EXPECT_FALSE(D.PartsCheckUseDefaultKey()->Enable);
        Click(D, Centre(D.PartsCheckCtrl()->CheckRect()));
        ChooseKey(D, u"F5");
        ASSERT_EQ(D.KeyDatas().size(), 2u);
        EXPECT_EQ(D.KeyDatas()[1].CommandName, u"FileCloseAll");
        EXPECT_EQ(D.KeyDatas()[1].Shortcut, scCtrl | (vkF1 + 4));
        EXPECT_EQ(LineOf(D, u"FileCloseAll"), u"Ctrl+F5|すべての文書を閉じる");

        D.SelectCommand(u"FileNew");  // with a built-in key: both texts on its line
        EXPECT_EQ(D.PartsLabelDefaultKey()->Text(), u"Ctrl+N");
        EXPECT_TRUE(D.PartsCheckUseDefaultKey()->Checked);
        Click(D, Centre(D.PartsCheckShift()->CheckRect()));
        ChooseKey(D, u"F5");
        EXPECT_EQ(LineOf(D, u"FileNew"), u"Ctrl+N　Shift+F5|新規文書");
        Look(D, "keys-ctrl-f5");
        ChooseKey(D, u"割当なし");  // deletes the entry
        EXPECT_EQ(LineOf(D, u"FileNew"), u"Ctrl+N|新規文書");
        EXPECT_EQ(D.KeyDatas().size(), 2u);

        D.SelectCommand(u"Copy");  // the built-in key off, then on again
        Click(D, Centre(D.PartsCheckUseDefaultKey()->CheckRect()));
        ASSERT_EQ(D.KeyDatas().size(), 3u);
        EXPECT_EQ(D.KeyDatas()[2].Shortcut, 0);
        EXPECT_FALSE(D.KeyDatas()[2].UseDefaultKey);
        EXPECT_FALSE(D.PartsLabelDefaultKey()->Enable);
        Click(D, Centre(D.PartsCheckUseDefaultKey()->CheckRect()));
        EXPECT_EQ(D.KeyDatas().size(), 2u);
        Click(D, Centre(D.PartsCheckUseDefaultKey()->CheckRect()));  // and off for good

        D.SelectCommand(u"Paste");  // an entry shows its key; switching customising off deletes it
        EXPECT_TRUE(D.PartsCheckUseCustomizeKey()->Checked);
        EXPECT_TRUE(D.PartsCheckCtrl()->Checked);
        EXPECT_EQ(D.PartsListBoxKey()->CursorIndex(), D.PartsListBoxKey()->ItemTexts().IndexOf(u"J"));
        Click(D, Centre(D.PartsCheckUseCustomizeKey()->CheckRect()));
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogKeyCustomize(nullptr, Items, Keys));
    ASSERT_EQ(Keys.size(), 2u);
    EXPECT_EQ(Keys[0].CommandName, u"FileCloseAll");
    EXPECT_EQ(Keys[1].CommandName, u"Copy");

    // What the window's key map makes of them: Ctrl+C no longer copies, Ctrl+F5 closes all.
    const AKeyData Before = AppOption().KeyData();
    AppOption().SetKeyData(Keys);
    EXPECT_EQ(GetCommandOfShortcut(nullptr, scCtrl | 'C'), cmNone);
    EXPECT_EQ(GetCommandOfShortcut(nullptr, scCtrl | (vkF1 + 4)), cmFileCloseAll);
    AppOption().SetKeyData(Before);

    // Cancel writes nothing, also after changes.
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogKeyCustomize&>(Dialog);
        D.SelectCommand(u"Copy");
        Click(D, Centre(D.PartsCheckUseDefaultKey()->CheckRect()));
        EXPECT_TRUE(D.GetButton1Enable());
        Key(D, Qt::Key_Escape);
    });
    const AKeyData Passed = Keys;
    EXPECT_FALSE(ExecuteDialogKeyCustomize(nullptr, Items, Keys));
    EXPECT_EQ(Keys.size(), Passed.size());
}

// The key list covers a line's height above itself (rows scrolled out of view); no check caption
// may sit in that band, or its lower half is wiped when the list draws.
TEST_F(CommandDialogs, KeyListLeavesTheCheckCaptionsVisible) {
    const ACommandItem Items = ItemsWithKeys();
    AKeyData Keys;
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogKeyCustomize&>(Dialog);
        Look(D, "keys-captions");
        const TRect List = D.PartsListBoxKey()->AllRect();
        const TRect Band{List.Left, List.Top - D.PartsListBoxKey()->Cust().LineHeight, List.Right, List.Top};
        for (TPartsCheck* Check : {D.PartsCheckUseDefaultKey(), D.PartsCheckUseCustomizeKey(), D.PartsCheckShift(),
                                   D.PartsCheckCtrl(), D.PartsCheckAlt()})
            EXPECT_FALSE(IsRectOverlap(Check->AllRect(), Band)) << StringToUtf8(Check->CheckCaption);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogKeyCustomize(nullptr, Items, Keys));
}

}  // namespace

namespace {

// Every command of the real table shows its whole name beside its keys: the list was 700 wide
// at 96 DPI and cut the long names off.
TEST_F(CommandDialogs, KeyListShowsWholeCommandNames) {
    const ACommandItem Items = ItemsWithKeys();
    AKeyData Keys;
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogKeyCustomize&>(Dialog);
        Look(D, "keys-names");
        TPartsListBox& List = *D.PartsListBoxCommand();
        EXPECT_LE(List.ItemsDrawWidth(), List.AllRect().Right - List.AllRect().Left);
        EXPECT_LE(List.AllRect().Right, D.ButtonLeftPosition);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogKeyCustomize(nullptr, Items, Keys));
}

}  // namespace
