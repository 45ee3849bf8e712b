// The style dialogs run offscreen through the facade: the selection's category filter and its
// OK rule, and the editing dialog's checks, moves, renames and copies, handed back only on OK.

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "DialogTestRun.h"
#include "dialogs/Form_DialogStyle.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Form_ExecuteScript.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_StringList.h"

using namespace dialogtest;

namespace {

// Runs the style selection and style editing dialogs through their Execute functions and checks
// both the live dialog and what the caller gets back. A callback queued with OnNextRun acts on the
// dialog while the Execute call is still in progress, so it has to be queued before that call.
// Expectations inside a callback read the dialog's own lists; those after the call read the
// caller's variables, which should change only on OK. In the rename test the tab list and the
// changes left by one run are the input of the next. Pictures are saved only when the environment
// variable names a folder.
void Look(TFormDialog& D, const char* Name) {
    if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
        formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/" + Name + ".png");
}

TStringList Lines(std::initializer_list<const char16_t*> Items) {
    TStringList L;
    for (const char16_t* S : Items) L.Add(S);
    return L;
}

// The comma goes before every item but the first, so an empty list gives an empty text, and one
// comparison covers both names and order. An item with a comma in it would read as two, so this
// suits style names but not category texts.
String Joined(const TStringList& L) {
    String S;
    for (int32_t i = 0; i < L.Count(); ++i) S += (i ? u"," : u"") + L.Strings(i);
    return S;
}

// gtest builds a new fixture for each test, so the density is set again before each body, whatever
// an earlier test left in the global.
class StyleDialogs : public ::testing::Test {
protected:
    StyleDialogs() { ScreenPixelsPerInch = 96; }
    TManualClock Clock;
};

// --- Selection -------------------------------------------------------------------------------

void ChooseCategory(TFormDialog& D, TPartsLabelDrop* Drop, int32_t Index) {
    Click(D, Centre(Drop->AllRect()));
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(Drop->DropMenuShowing());
    TFormMenu* Menu = Drop->DropMenuForm();
    // Only one of the two loops moves, depending on which side of Index the menu opens. Guard ends
    // the loop after 20 steps if the menu does not move, so a broken menu gives a wrong pick
    // rather than a hang.
    for (int32_t Guard = 0; Menu->MenuIndex < Index && Guard < 20; ++Guard) Drop->MenuDown();
    for (int32_t Guard = 0; Menu->MenuIndex > Index && Guard < 20; ++Guard) Drop->MenuUp();
    Drop->ExecuteMenuItemByKey();
}

TEST_F(StyleDialogs, SelectionByCategory) {
    const TStringList Names = Lines({u"和紙", u"夜空", u"原稿", u"砂浜"});
    // Matched to Names by place, and one text may hold several categories split by commas: 和風 is
    // at places 0 and 2, 暗い only at place 1.
    const TStringList Categories = Lines({u"和風", u"暗い,夜", u"和風,原稿", u"明るい"});
    const String AllCategories = u"すべて,和風,暗い,明るい";
    struct Case {
        const char* Name;
        std::function<void(TDialogStyleSelect&)> Act;
        bool Result;
        int32_t Index;
    };
    // Each case starts from Index 1, 夜空, so Down in the full list gives 2 and a cancelled run must
    // still show 1.
    const Case Cases[] = {
        {"all: the line itself", [](TDialogStyleSelect& D) { Key(D, Qt::Key_Down); Key(D, Qt::Key_Return); }, true, 2},
        {"a category: the place in the full list",
         [](TDialogStyleSelect& D) {
             // 和風 leaves 和紙 and 原稿 as rows 0 and 1. Down ends on row 1, but the answer must be 2,
             // the place of 原稿 in Names.
             ChooseCategory(D, D.PartsLabelDropCategory(), 1);
             EXPECT_EQ(D.PartsListBoxStyleName()->ItemCount(), 2);
             Key(D, Qt::Key_Tab);
             Key(D, Qt::Key_Down);
             Key(D, Qt::Key_Return);
         },
         true, 2},
        {"cancelled: kept", [](TDialogStyleSelect& D) { Key(D, Qt::Key_Down); Key(D, Qt::Key_Escape); }, false, 1},
        {"a category inside a text of several",
         [](TDialogStyleSelect& D) {
             ChooseCategory(D, D.PartsLabelDropCategory(), 2);
             EXPECT_EQ(D.PartsListBoxStyleName()->ItemCount(), 1);
             // The only row left is row 0, while the expected answer is 1.
             Key(D, Qt::Key_Return);
         },
         true, 1},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        int32_t Index = 1;
        // The cast is unchecked, so the callback must fit the Execute call that follows it.
        OnNextRun([&](TFormDialog& D) { C.Act(static_cast<TDialogStyleSelect&>(D)); });
        EXPECT_EQ(ExecuteDialogStyleSelect(nullptr, Names, Categories, AllCategories, Index), C.Result);
        EXPECT_EQ(Index, C.Index);
    }
    // A category no style carries leaves no line: OK and Enter do nothing.
    int32_t Index = 1;
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogStyleSelect&>(Dialog);
        ChooseCategory(D, D.PartsLabelDropCategory(), 4);
        EXPECT_EQ(D.PartsListBoxStyleName()->ItemCount(), 0);
        EXPECT_FALSE(D.GetButton1Enable());
        Key(D, Qt::Key_Return);
        EXPECT_FALSE(D.ResultPending());
        Look(D, "style-select-empty");
    });
    // The added entry is the fifth, which makes it the menu row 4 picked in the callback.
    EXPECT_FALSE(ExecuteDialogStyleSelect(nullptr, Names, Categories, AllCategories + u",なし", Index));
    EXPECT_EQ(Index, 1);
    // Lists of different lengths: nothing shown.
    bool Shown = false;
    OnNextRun([&](TFormDialog&) { Shown = true; });
    EXPECT_FALSE(ExecuteDialogStyleSelect(nullptr, Names, Lines({u"和風"}), AllCategories, Index));
    EXPECT_FALSE(Shown);
    // No dialog came up to use the queued callback. Left in place, it could run for a later dialog
    // and write to Shown after this test has ended.
    Vcl_SetModalDialogHook(nullptr);
}

// --- Editing ---------------------------------------------------------------------------------

void ToggleRow(TFormDialog& D, TPartsListBox* List, int32_t Row) {
    // Checked before indexing, so a missing row fails here instead of reading past the end.
    ASSERT_LT(Row, static_cast<int32_t>(List->CheckRects().size()));
    Click(D, Centre(List->CheckRects()[static_cast<size_t>(Row)]));
}

String TabOf(TDialogStyleEdit& D) { return Joined(D.PartsListBoxTabStyle()->ItemTexts()); }

TEST_F(StyleDialogs, EditingChecksAddOrRemoveTheirOwnName) {
    const TStringList Defaults = Lines({u"和紙", u"夜空", u"原稿"});
    const TStringList Customs = Lines({u"私の色"});
    // As many tab lines as built-in styles: a check must not empty the tab first.
    TStringList Tab = Lines({u"原稿", u"私の色", u"和紙"});
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogStyleEdit&>(Dialog);
        Look(D, "style-edit");
        // Checks are row numbers in their own list, not places on the tab: 和紙 is row 0 and 原稿 row
        // 2.
        EXPECT_EQ(D.PartsListBoxDefaultStyle()->Checks(), (AInteger{0, 2}));
        EXPECT_EQ(D.PartsListBoxCustomStyle()->Checks(), (AInteger{0}));
        ToggleRow(D, D.PartsListBoxDefaultStyle(), 1);  // 夜空 checked
        EXPECT_EQ(TabOf(D), u"原稿,私の色,和紙,夜空");
        EXPECT_EQ(D.PartsListBoxTabStyle()->SelectIndex, 3);
        ToggleRow(D, D.PartsListBoxDefaultStyle(), 1);  // and unchecked: it was the last line
        EXPECT_EQ(TabOf(D), u"原稿,私の色,和紙");
        EXPECT_EQ(D.PartsListBoxTabStyle()->SelectIndex, 2);
        ToggleRow(D, D.PartsListBoxDefaultStyle(), 2);  // 原稿 off: the line after takes its place
        EXPECT_EQ(TabOf(D), u"私の色,和紙");
        // The selection goes from 2 to 0, the place of the removed line, and does not follow 和紙,
        // which is now at 1.
        EXPECT_EQ(D.PartsListBoxTabStyle()->SelectIndex, 0);
        Click(D, Centre(D.Button1Rect));
    });
    EXPECT_TRUE(ExecuteDialogStyleEdit(nullptr, Defaults, Customs, Tab));
    EXPECT_EQ(Joined(Tab), u"私の色,和紙");
}

TEST_F(StyleDialogs, EditingMovesOnTheTabList) {
    const TStringList Defaults = Lines({u"A", u"B", u"C", u"D"});
    const TStringList Customs;
    TStringList Tab = Lines({u"A", u"B", u"C", u"D"});
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogStyleEdit&>(Dialog);
        TPartsListBox* T = D.PartsListBoxTabStyle();
        EXPECT_EQ(T->SelectIndex, 0);
        EXPECT_FALSE(D.PartsLabelUp()->Enable);
        EXPECT_FALSE(D.PartsLabelTop()->Enable);
        EXPECT_TRUE(D.PartsLabelDown()->Enable);
        // Called directly, past the disabled label, so that the method's own limit is tested.
        D.MoveUp();  // on the first line: nothing
        EXPECT_EQ(TabOf(D), u"A,B,C,D");
        Click(D, Centre(D.PartsLabelBottom()->AllRect()));
        EXPECT_EQ(TabOf(D), u"B,C,D,A");
        // The selection travels with the moved line, so the clicks below keep moving A.
        EXPECT_EQ(T->SelectIndex, 3);
        EXPECT_FALSE(D.PartsLabelDown()->Enable);
        D.MoveDown();  // on the last line: nothing
        EXPECT_EQ(TabOf(D), u"B,C,D,A");
        Click(D, Centre(D.PartsLabelUp()->AllRect()));
        EXPECT_EQ(TabOf(D), u"B,C,A,D");
        Click(D, Centre(D.PartsLabelTop()->AllRect()));
        EXPECT_EQ(TabOf(D), u"A,B,C,D");
        EXPECT_EQ(T->SelectIndex, 0);
        // Leaves the order changed before Esc; otherwise the check after the run could not tell a
        // cancel from an OK.
        Click(D, Centre(D.PartsLabelDown()->AllRect()));
        EXPECT_EQ(TabOf(D), u"B,A,C,D");
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogStyleEdit(nullptr, Defaults, Customs, Tab));
    EXPECT_EQ(Joined(Tab), u"A,B,C,D");  // cancelled: untouched
}

TEST_F(StyleDialogs, EditingRenamesCustomStylesAndCopiesBuiltInOnes) {
    const TStringList Defaults = Lines({u"和紙", u"夜空"});
    const TStringList Customs = Lines({u"私の色"});
    TStringList Tab = Lines({u"私の色", u"和紙"});
    // Starts with a leftover entry, so the empty list after the first run shows that OK replaces
    // the old content.
    AStyleEditChange Changes{{u"x", u"y", false}};
    const auto Run = [&](std::function<void(TDialogStyleEdit&, TDialogScript&)> Act) {
        // Act is captured by copy because Run has returned, and its parameter is gone, by the time
        // the callback is called.
        OnNextRun([&, Act](TFormDialog& Dialog) {
            TDialogScript Script;
            Act(static_cast<TDialogStyleEdit&>(Dialog), Script);
        });
    };
    // Refused names change nothing and say why: an existing name, the same name.
    Run([](TDialogStyleEdit& D, TDialogScript& Script) {
        for (const char16_t* Name : {u"夜空", u"私の色"}) {
            // Two answers per attempt, in the order they are used: the name, then the OK for the
            // refusal message. Calls 0 and 2 are therefore the prompts, 1 and 3 the messages.
            Script.Push(DialogAnswerOk({Name}));
            Script.Push(DialogAnswerOk());
            D.StyleNameChange();
        }
        ASSERT_EQ(Script.Calls().size(), 4u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogString");
        EXPECT_EQ(Script.Calls()[0].Mes, u"新しいスタイル名を入力してください。");
        EXPECT_EQ(Script.Calls()[1].Mes, u"\"夜空\"はすでに存在します。");
        EXPECT_EQ(Script.Calls()[3].Mes, u"\"私の色\"はすでに存在します。");
        EXPECT_EQ(TabOf(D), u"私の色,和紙");
        EXPECT_EQ(Joined(D.PartsListBoxCustomStyle()->ItemTexts()), u"私の色");
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogStyleEdit(nullptr, Defaults, Customs, Tab, &Changes));
    EXPECT_TRUE(Changes.empty());

    // With the built-in list active, rename still renames the custom style only.
    Run([](TDialogStyleEdit& D, TDialogScript& Script) {
        EXPECT_EQ(D.ActivePartsIndex(), D.PartsListBoxDefaultStyle()->PartsIndex);
        Script.Push(DialogAnswerOk({u"青い色"}));
        D.StyleNameChange();
        EXPECT_EQ(TabOf(D), u"青い色,和紙");
        EXPECT_EQ(Joined(D.PartsListBoxDefaultStyle()->ItemTexts()), u"和紙,夜空");
        Script.Push(DialogAnswerOk({u"夜空の写し"}));  // a copy of 和紙, the selected built-in style
        D.StyleDuplicate();
        EXPECT_EQ(Joined(D.PartsListBoxCustomStyle()->ItemTexts()), u"青い色,夜空の写し");
        // A cancelled prompt must add nothing; the two entries in Changes after the run confirm
        // it.
        Script.Push(DialogAnswerCancel());
        D.StyleDuplicate();
        // The copy joins the tab only once it is checked; row 1 is the new style, below the
        // renamed one.
        ToggleRow(D, D.PartsListBoxCustomStyle(), 1);
        EXPECT_EQ(TabOf(D), u"青い色,和紙,夜空の写し");
        Look(D, "style-edit-renamed");
        Click(D, Centre(D.Button1Rect));
    });
    EXPECT_TRUE(ExecuteDialogStyleEdit(nullptr, Defaults, Customs, Tab, &Changes));
    EXPECT_EQ(Joined(Tab), u"青い色,和紙,夜空の写し");
    // Customs goes in as const, so the caller learns of renames and copies from Changes, in the
    // order they were made. For a copy, OldName is the style it was made from.
    ASSERT_EQ(Changes.size(), 2u);
    EXPECT_EQ(Changes[0].OldName, u"私の色");
    EXPECT_EQ(Changes[0].NewName, u"青い色");
    EXPECT_FALSE(Changes[0].IsDuplicate);
    EXPECT_EQ(Changes[1].OldName, u"和紙");
    EXPECT_EQ(Changes[1].NewName, u"夜空の写し");
    EXPECT_TRUE(Changes[1].IsDuplicate);

    // Cancel hands back neither the tab nor the renames.
    TStringList Before = Tab;
    Run([](TDialogStyleEdit& D, TDialogScript& Script) {
        Script.Push(DialogAnswerOk({u"緑"}));
        D.StyleNameChange();
        Key(D, Qt::Key_Escape);
    });
    // The custom names are passed as the last run left them, since Customs still holds the old
    // name.
    EXPECT_FALSE(ExecuteDialogStyleEdit(nullptr, Defaults, Lines({u"青い色", u"夜空の写し"}), Tab, &Changes));
    EXPECT_EQ(Joined(Tab), Joined(Before));
    // Still the two entries of the run before: a cancel leaves Changes alone, whereas an OK
    // without renames empties it.
    EXPECT_EQ(Changes.size(), 2u);
}

}  // namespace
