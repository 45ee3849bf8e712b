// The two list editors through the facade: the value-list editor (the edit follows the selected
// line; Add on an empty list) and the stock-phrase dialog (stored form, titles without "|").

#include <gtest/gtest.h>

#include <vector>

#include "DialogTestRun.h"
#include "base/Unit_Rect.h"
#include "dialogs/Form_DialogPhrase.h"
#include "dialogs/Form_DialogValueEdit.h"
#include "dialogs/Form_Execute.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"

using namespace dialogtest;

namespace {

class ListEditors : public ::testing::Test {
protected:
    TManualClock Clock;
};

TStringList ListOf(std::initializer_list<const char16_t*> Lines) {
    TStringList L;
    for (const char16_t* Line : Lines) L.Add(Line);
    return L;
}

bool RunValueEdit(TStringList& Lines, std::function<void(TDialogValueEdit&)> Act) {
    OnNextRun([Act](TFormDialog& D) { Act(static_cast<TDialogValueEdit&>(D)); });
    RDialogInfo Info;
    Info.BigTitle = u"検索";
    Info.Mes = u"検索サイトを編集してください。";
    return ExecuteDialogValueEdit(nullptr, Info, 800, 450, true, Lines);
}

void ClickButton(TFormDialog& D, TPartsLabel* Button) { Click(D, Centre(Button->AllRect())); }

void TypeIntoEdit(TDialogValueEdit& D, const char* Text) {
    D.SetActivePartsIndex(D.PartsEdit()->PartsIndex);
    D.PartsEdit()->SelectAll();
    Type(D, Text);
}

TEST_F(ListEditors, TheEditAlwaysShowsTheSelectedLine) {
    struct Case {
        const char* Name;
        std::function<void(TDialogValueEdit&)> Select;  // leaves line "c" selected
    };
    const Case Cases[] = {
        {"by keys", [](TDialogValueEdit& D) {
             D.SetActivePartsIndex(D.PartsListBox()->PartsIndex);
             Key(D, Qt::Key_Down);
             Key(D, Qt::Key_Down);
         }},
        {"by Bottom then Up", [](TDialogValueEdit& D) {
             ClickButton(D, D.Buttons().Button(lbBottom));  // a b c -> b c a, "a" selected
             ClickButton(D, D.Buttons().Button(lbUp));      // -> b a c, "a" still selected
         }},
    };
    {
        SCOPED_TRACE(Cases[0].Name);
        TStringList Lines = ListOf({u"a", u"b", u"c"});
        EXPECT_TRUE(RunValueEdit(Lines, [&](TDialogValueEdit& D) {
            Cases[0].Select(D);
            EXPECT_EQ(D.PartsEdit()->Text(), u"c");
            TypeIntoEdit(D, "x");
            Key(D, Qt::Key_Return);
        }));
        EXPECT_EQ(Lines.Items(), (AString{u"a", u"b", u"x"}));
    }
    {
        SCOPED_TRACE(Cases[1].Name);
        TStringList Lines = ListOf({u"a", u"b", u"c"});
        EXPECT_TRUE(RunValueEdit(Lines, [&](TDialogValueEdit& D) {
            Cases[1].Select(D);
            // The line that moved is selected and shown.
            EXPECT_EQ(D.PartsEdit()->Text(), u"a");
            TypeIntoEdit(D, "x");
            Key(D, Qt::Key_Return);
        }));
        EXPECT_EQ(Lines.Items(), (AString{u"b", u"x", u"c"}));
    }
}

TEST_F(ListEditors, AddWorksOnAnEmptyListAndSelectsTheNewLine) {
    TStringList Lines;
    EXPECT_TRUE(RunValueEdit(Lines, [](TDialogValueEdit& D) {
        ClickButton(D, D.Buttons().Button(lbAdd));
        EXPECT_EQ(D.PartsListBox()->SelectIndex, 0);
        EXPECT_EQ(D.PartsEdit()->Text(), u"（新規項目）");
        Key(D, Qt::Key_Return);
    }));
    EXPECT_EQ(Lines.Items(), (AString{u"（新規項目）"}));

    Lines = ListOf({u"a", u"b"});
    EXPECT_TRUE(RunValueEdit(Lines, [](TDialogValueEdit& D) {
        D.SetActivePartsIndex(D.PartsListBox()->PartsIndex);
        Key(D, Qt::Key_Down);
        ClickButton(D, D.Buttons().Button(lbAdd));
        EXPECT_EQ(D.PartsListBox()->SelectIndex, 1);
        TypeIntoEdit(D, "n");
        Key(D, Qt::Key_Return);
    }));
    EXPECT_EQ(Lines.Items(), (AString{u"a", u"n", u"b"}));
}

// A line longer than the edit, shown after an even longer one, ends at the edit's right side
// with the caret there: the writer sees its end, not its last character alone at the left.
TEST_F(ListEditors, ALongLineShownAfterALongerOneFillsTheEdit) {
    const String Long = String(60, u'あ') + u"→＃";
    const String Longer = String(120, u'い');
    TStringList Lines = ListOf({Longer.c_str(), Long.c_str()});
    EXPECT_FALSE(RunValueEdit(Lines, [&](TDialogValueEdit& D) {
        ClickButton(D, D.Buttons().Button(lbDel));
        ASSERT_EQ(D.PartsEdit()->Text(), Long);
        const TRect Edit = D.PartsEdit()->EditRect();
        const TRect Caret = D.PartsEdit()->GetCaretRect();
        EXPECT_GT(Caret.Left, (Edit.Left + Edit.Right) / 2) << "scroll " << D.PartsEdit()->ScrollVolume();
        EXPECT_LE(Caret.Left, Edit.Right);
        Key(D, Qt::Key_Escape);
    }));
}

TEST_F(ListEditors, OneLineAllowsOnlyAddAndCancelKeepsTheList) {
    TStringList Lines = ListOf({u"only"});
    bool Enabled[TListButtonCount] = {};
    EXPECT_FALSE(RunValueEdit(Lines, [&](TDialogValueEdit& D) {
        for (int32_t i = 0; i < TListButtonCount; ++i) Enabled[i] = D.Buttons().Button(static_cast<TListButton>(i))->Enable;
        ClickButton(D, D.Buttons().Button(lbDel));  // disabled: the last line stays
        EXPECT_EQ(D.Lines().Count(), 1);
        ClickButton(D, D.Buttons().Button(lbAdd));
        Key(D, Qt::Key_Escape);
    }));
    EXPECT_TRUE(Enabled[lbAdd]);
    for (TListButton B : {lbDel, lbTop, lbUp, lbDown, lbBottom}) EXPECT_FALSE(Enabled[B]) << B;
    EXPECT_EQ(Lines.Items(), (AString{u"only"}));
}

bool RunPhrase(TStringList& Stored, std::function<void(TDialogPhrase&)> Act) {
    OnNextRun([Act](TFormDialog& D) { Act(static_cast<TDialogPhrase&>(D)); });
    return ExecuteDialogPhrase(nullptr, Stored);
}

TEST_F(ListEditors, PhrasesComeBackAsTyped) {
    // The stored form: line breaks as a backslash and "n", a backslash as two.
    struct Case {
        String Phrase, Stored;
    };
    const Case Cases[] = {
        {u"挨拶|こんにちは\r\nさようなら", u"挨拶|こんにちは\\nさようなら"},
        {u"道|C:\\new\\dir", u"道|C:\\\\new\\\\dir"},
        {u"混在|\\n\r\n", u"混在|\\\\n\\n"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(PhraseToStoredText(C.Phrase), C.Stored);
        EXPECT_EQ(StoredTextToPhrase(C.Stored), C.Phrase);
    }
    // A lone backslash of an older list reads as itself.
    EXPECT_EQ(StoredTextToPhrase(u"t|a\\b"), u"t|a\\b");

    TStringList Stored = ListOf({u"挨拶|こんにちは\\nさようなら"});
    EXPECT_TRUE(RunPhrase(Stored, [](TDialogPhrase& D) {
        EXPECT_EQ(D.ContentMemo()->GetText(), u"こんにちは\r\nさようなら");
        // Typed into the content: a backslash and "n", then a line break by Enter.
        D.ContentMemo()->SelectAll();
        Type(D, "\\n");
        Key(D, Qt::Key_Return);
        EXPECT_FALSE(D.ResultPending());  // Enter never presses OK here
        Type(D, "x");
        Click(D, Centre(D.Button1Rect));
    }));
    ASSERT_EQ(Stored.Count(), 1);
    EXPECT_EQ(StoredTextToPhrase(Stored[0]), u"挨拶|\\n\r\nx");
    // Opened again, the content is what was typed.
    EXPECT_FALSE(RunPhrase(Stored, [](TDialogPhrase& D) {
        EXPECT_EQ(D.ContentMemo()->GetText(), u"\\n\r\nx");
        Key(D, Qt::Key_Escape);
    }));
}

TEST_F(ListEditors, PhraseTitlesRefuseTheBarAndAddDeleteSelect) {
    TStringList Stored;
    EXPECT_TRUE(RunPhrase(Stored, [](TDialogPhrase& D) {
        EXPECT_TRUE(D.Buttons().Button(lbAdd)->Enable);
        EXPECT_FALSE(D.Buttons().Button(lbDel)->Enable);
        EXPECT_FALSE(D.TitleEdit()->Enable);
        ClickButton(D, D.Buttons().Button(lbAdd));
        ClickButton(D, D.Buttons().Button(lbAdd));
        EXPECT_EQ(D.Phrases()[1], u"定型文 2|定型文の内容");
        D.SetActivePartsIndex(D.TitleEdit()->PartsIndex);
        D.TitleEdit()->SelectAll();
        Type(D, "a|b");
        EXPECT_EQ(D.Phrases()[1], u"ab|定型文の内容");
        // Deleting the last entry selects the new last one.
        ClickButton(D, D.Buttons().Button(lbDel));
        EXPECT_EQ(D.PartsListBox()->SelectIndex, 0);
        EXPECT_EQ(D.TitleEdit()->Text(), u"定型文 1");
        Click(D, Centre(D.Button1Rect));
    }));
    EXPECT_EQ(Stored.Items(), (AString{u"定型文 1|定型文の内容"}));
}

// The six buttons stand over their list, clear of its caption (they used to cover it).
TEST_F(ListEditors, ButtonsLeaveTheListCaptionReadable) {
    const auto Check = [](TPartsListBox* List, const TDialogListButtons& Buttons) {
        const TRect L = List->AllRect();
        const int32_t h = List->Cust().CaptionFontHeight;
        const TRect Caption{L.Left, L.Top - h - h / 2, L.Right, L.Top - h / 2};
        for (int32_t B = 0; B < TListButtonCount; ++B) {
            const TRect R = Buttons.Button(static_cast<TListButton>(B))->AllRect();
            EXPECT_FALSE(IsRectOverlap(R, Caption)) << B;
            EXPECT_GE(R.Left, L.Left) << B;
            EXPECT_LE(R.Right, L.Right) << B;
            EXPECT_GT(R.Right - R.Left, 0) << B;
        }
    };
    TStringList Lines = ListOf({u"一", u"二"});
    RunValueEdit(Lines, [&](TDialogValueEdit& D) {
        Check(D.PartsListBox(), D.Buttons());
        Key(D, Qt::Key_Escape);
    });
    TStringList Stored = ListOf({u"挨拶|こんにちは"});
    RunPhrase(Stored, [&](TDialogPhrase& D) {
        Check(D.PartsListBox(), D.Buttons());
        Key(D, Qt::Key_Escape);
    });
}

// Under the pointer the stock-phrase dialog lights only its add button; the value-list editor
// lights every enabled one.
TEST_F(ListEditors, HoverPlateUnderThePointer) {
    const auto Plates = [](TFormDialog& D, const TDialogListButtons& Buttons) {
        std::vector<bool> Shown;
        for (int32_t B = 0; B < TListButtonCount; ++B) {
            TPartsLabel* L = Buttons.Button(static_cast<TListButton>(B));
            const TPoint P = Centre(L->AllRect());
            formtest::Move(D, P.X, P.Y);
            Shown.push_back(L->IsMouseHover() && L->HoverBackVisible);
        }
        return Shown;
    };
    TStringList Stored = ListOf({u"一|a", u"二|b", u"三|c"});
    RunPhrase(Stored, [&](TDialogPhrase& D) {
        EXPECT_EQ(Plates(D, D.Buttons()), (std::vector<bool>{true, false, false, false, false, false}));
        Key(D, Qt::Key_Escape);
    });
    TStringList Lines = ListOf({u"一", u"二", u"三"});
    RunValueEdit(Lines, [&](TDialogValueEdit& D) {
        // The first line is selected: Top and Up are disabled and never lit.
        EXPECT_EQ(Plates(D, D.Buttons()), (std::vector<bool>{true, true, false, false, true, true}));
        Key(D, Qt::Key_Escape);
    });
}

}  // namespace
