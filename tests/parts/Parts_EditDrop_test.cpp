// Drop-down and number edits: opening and closing the list (never reopened by the press that
// closed it), choosing by mouse and keys, the list texts, and the number field's values, texts and
// triangles.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "base/All_Clipboard.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_StringList.h"

using namespace formtest;

namespace {

class PartsEditDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_EnsureApplication();
        MenuExecuteShowTime = 0;
        Form.Show();
        Drop = Form.CreatePartsOf<TPartsEditDrop>();
        Drop->SetAllRect(TRect{10, 10, 300, 40});
        Form.SetActivePartsIndex(Drop->PartsIndex);
    }
    void TearDown() override { MenuExecuteShowTime = 100; }
    void Fill(const AString& Items) {
        TStringList L(Items);
        Drop->SetDropMenuTexts(&L);
    }
    TPoint ButtonPoint() {
        const TRect B = Drop->ButtonRect(ebkInRight);
        return TPoint{(B.Left + B.Right) / 2, (B.Top + B.Bottom) / 2};
    }
    void Click(TPoint P) {
        Press(Form, P.X, P.Y);
        Release(Form, P.X, P.Y);
        // Far apart in time: no double clicks between the test's clicks.
        Form.Mouse.Init();
    }
    TImageForm Form{320, 80, 0xFFD0D4DC};
    TPartsEditDrop* Drop = nullptr;
};

TEST_F(PartsEditDropTest, EmptyListsAndListsWithoutTheGlyphNeverOpen) {
    EXPECT_FALSE(Drop->ButtonEnable(ebkInRight));
    EXPECT_FALSE(Drop->ShowDropMenu());
    Fill({u"一", u"二"});
    EXPECT_TRUE(Drop->ButtonEnable(ebkInRight));
    Drop->SetButtonIconStr(ebkInRight, u"\uE000");
    EXPECT_FALSE(Drop->ShowDropMenu());
    Drop->SetButtonIconStr(ebkInRight, u"\uE019");
    Drop->ClearDropMenu();
    EXPECT_FALSE(Drop->ButtonEnable(ebkInRight));
    EXPECT_FALSE(Drop->ShowDropMenu());
}

TEST_F(PartsEditDropTest, APressOnTheOpenListsButtonClosesItWithoutReopening) {
    Fill({u"一", u"二", u"三"});
    int32_t Shows = 0;
    Drop->OnShowDropMenu = [&] { ++Shows; };
    Click(ButtonPoint());
    ASSERT_TRUE(Drop->DropMenuShowing());
    EXPECT_TRUE(Form.IsDropMenuShowing());
    Click(ButtonPoint());
    EXPECT_FALSE(Drop->DropMenuShowing());
    EXPECT_FALSE(Drop->DropMenuForm()->NoActiveFormShowing());
    Click(ButtonPoint());
    EXPECT_TRUE(Drop->DropMenuShowing());
    EXPECT_EQ(Shows, 2);
    // Closed by the form (a press on its frame) at the point of the button: the press that follows
    // at that point is that same press and opens nothing; a later press opens it again.
    Form.Mouse.IsMouseDown = true;
    Form.Mouse.MouseDownPointOnWindow = ButtonPoint();
    Form.FormNonClientMouseDown();
    Form.Mouse.Init();
    EXPECT_FALSE(Drop->DropMenuShowing());
    Drop->PartsMouseDown(mbLeft, {}, ButtonPoint(), {});
    EXPECT_FALSE(Drop->DropMenuShowing());
    Drop->PartsMouseDown(mbLeft, {}, ButtonPoint(), {});
    EXPECT_TRUE(Drop->DropMenuShowing());
    // Closed by Esc: the next press opens it.
    Drop->PartsKeyDown(27, String(), {});
    EXPECT_FALSE(Drop->DropMenuShowing());
    Click(ButtonPoint());
    EXPECT_TRUE(Drop->DropMenuShowing());
}

TEST_F(PartsEditDropTest, TheListMarksTheCurrentTextAndKeysChoose) {
    Fill({u"赤", u"青", u"緑"});
    std::vector<int32_t> Chosen;
    int32_t After = 0;
    Drop->OnDropMenuClick = [&](const RMenuItem& Item) { Chosen.push_back(Item.Index); };
    Drop->OnAfterDropMenuClick = [&] { ++After; };
    Drop->SetText(u"青");
    EXPECT_EQ(Drop->DropMenuIndex(), 1);
    ASSERT_TRUE(Drop->ShowDropMenu());
    TFormMenu* Menu = Drop->DropMenuForm();
    EXPECT_EQ(Menu->MenuIndex, 1);
    EXPECT_TRUE(Menu->MenuItem[1].Check);
    EXPECT_FALSE(Menu->MenuItem[0].Check);
    Drop->PartsKeyDown(40, String(), {});
    Drop->PartsKeyDown(13, String(), {});
    EXPECT_EQ(Drop->Text(), u"緑");
    EXPECT_EQ(Chosen, std::vector<int32_t>{2});
    EXPECT_EQ(After, 1);
    EXPECT_FALSE(Drop->DropMenuShowing());
    // A text outside the list opens with no row selected; Return then chooses nothing.
    Drop->SetText(u"黒");
    EXPECT_EQ(Drop->DropMenuIndex(), -1);
    ASSERT_TRUE(Drop->ShowDropMenu());
    EXPECT_EQ(Menu->MenuIndex, -1);
    Drop->ExecuteMenuItemByKey();
    EXPECT_EQ(Chosen.size(), 1u);
    EXPECT_TRUE(Drop->DropMenuShowing());
    // Down without modifiers opens a closed list from the keyboard.
    Drop->HideNoActiveForm();
    Drop->PartsKeyDown(40, String(), {});
    EXPECT_TRUE(Drop->DropMenuShowing());
}

// With the right-button menu open, Down moves that menu's cursor and Return runs the row: the
// key does not close the menu to open the history list instead.
TEST_F(PartsEditDropTest, TheRightButtonMenuKeepsItsKeysBeforeTheList) {
    Fill({u"赤", u"青"});
    Drop->StopUndoAdd = true;
    Drop->SetText(u"abc");
    Drop->SelectAll();
    Drop->PartsMouseUp(mbRight, {}, TPoint{40, 20}, TPoint{140, 120});
    ASSERT_TRUE(Drop->PopupMenuShowing());
    Drop->PartsKeyDown(40, String(), {});
    Drop->PartsKeyDown(40, String(), {});
    EXPECT_TRUE(Drop->PopupMenuShowing());
    EXPECT_FALSE(Drop->DropMenuShowing());
    EXPECT_EQ(Drop->PopupMenu()->MenuIndex, 1);
    Drop->PartsKeyDown(13, String(), {});  // copy
    EXPECT_EQ(All_TextFromClipboard(), u"abc");
    EXPECT_FALSE(Drop->PopupMenuShowing());
    EXPECT_FALSE(Drop->DropMenuShowing());
}

TEST_F(PartsEditDropTest, TextsAndTheChooserField) {
    Fill({u"新しい", u"古い", u"a b"});
    EXPECT_EQ(Drop->DropMenuCommaText(), u"新しい,古い,\"a b\"");
    Drop->DeleteLastDropMenuItem();
    EXPECT_EQ(Drop->DropMenuCommaText(), u"古い,\"a b\"");
    Drop->DeleteLastDropMenuItem();
    Drop->DeleteLastDropMenuItem();
    EXPECT_EQ(Drop->DropMenuItemCount(), 0);
    EXPECT_FALSE(Drop->ButtonEnable(ebkInRight));
    Drop->DeleteLastDropMenuItem();  // nothing on an empty list

    // Not editable: the first text shows; a choice puts the caret and scroll back to the start.
    Drop->EditEnable = false;
    Drop->SetButtonEnable(ebkInRight, true);
    Drop->SetDropMenuCommaText(u"本文,見出し");
    EXPECT_EQ(Drop->Text(), u"本文");
    const TRect E = Drop->EditRect();
    Click(TPoint{E.Left + 5, (E.Top + E.Bottom) / 2});  // anywhere on the field opens it
    ASSERT_TRUE(Drop->DropMenuShowing());
    Drop->DropMenuForm()->MenuIndex = 1;
    Drop->ExecuteMenuItemByKey();
    EXPECT_EQ(Drop->Text(), u"見出し");
    EXPECT_EQ(Drop->CaretCharIndex(), 1);
    EXPECT_EQ(Drop->ScrollVolume(), 0);
    // The list filled again shows its first text; the index written back brings the chosen text
    // back, also while the list still marks that row (the option editor reloads its choice so,
    // inside the click on the row).
    Drop->DropMenuForm()->MenuIndex = 1;
    Drop->SetDropMenuCommaText(u"本文,見出し");
    Drop->SetDropMenuIndex(1);
    EXPECT_EQ(Drop->Text(), u"見出し");
    // Writing the index puts the item's text in.
    Drop->SetDropMenuIndex(0);
    EXPECT_EQ(Drop->Text(), u"本文");
}

// A right-aligned field with a head icon (the style menu) shows the icon and the whole text,
// ending at the field's right edge.
TEST_F(PartsEditDropTest, RightAlignedTextWithAHeadIconEndsInsideTheField) {
    Drop->EditEnable = false;
    Drop->Alignment = amJituki;
    Drop->HeadIconStr = u"\uF354";
    Drop->SetText(u"標準");
    const TRect E = Drop->EditRect();
    const RCust& C = Drop->Cust();
    const int32_t Text = GetTextDrawWidth(u"標準", C.FontName, C.FontHeight, false);
    const TRect Ink = BoxNot(Form.Drawn(), E, C.BackColor);
    ASSERT_GT(Ink.Right, Ink.Left);
    EXPECT_LE(Ink.Right, E.Right);
    EXPECT_LE(Ink.Left, E.Right - Text - C.FontHeight / 2) << "the icon stands before the whole text";
    EXPECT_GE(Ink.Left, E.Right - Text - C.FontHeight - C.HalfFontHeight - 4);
}

class PartsEditNumberTest : public PartsEditDropTest {
protected:
    void SetUp() override {
        PartsEditDropTest::SetUp();
        Number = Form.CreatePartsOf<TPartsEditNumber>();
        Number->SetAllRect(TRect{10, 45, 100, 75});
        Form.SetActivePartsIndex(Number->PartsIndex);
    }
    TPartsEditNumber* Number = nullptr;
};

TEST_F(PartsEditNumberTest, ValuesAreWrittenInsideMinAndMaxWithTheirTexts) {
    Number->Min = 0;
    Number->Max = 10;
    const struct {
        float Value;
        int32_t Decimal;
        bool Plus;
        String Text;
    } Rows[] = {
        {5, 0, false, u"5"},       {-3, 0, false, u"0"},   {12, 0, false, u"10"},
        {2.5f, 1, false, u"2.5"},  {3, 2, true, u"+3.00"}, {0, 0, true, u" 0"},
    };
    for (const auto& R : Rows) {
        Number->Decimal = R.Decimal;
        Number->PlusSimbol = R.Plus;
        Number->SetNumberSingle(R.Value);
        EXPECT_EQ(Number->Text(), R.Text) << R.Value;
    }
    Number->Min = -5;
    Number->Decimal = 0;
    Number->SetNumberSingle(-2);
    EXPECT_EQ(Number->Text(), u"-2");
    EXPECT_EQ(Number->NumberInteger(), -2);
    EXPECT_FALSE(Number->ButtonVisible(ebkInRight));
    // Large counts (a deadline of characters) are shown in digits, not as an exponent.
    Number->Max = 1000000000;
    Number->PlusSimbol = false;
    Number->SetNumberSingle(100000000);
    EXPECT_EQ(Number->Text(), u"100000000");
    EXPECT_EQ(Number->NumberInteger(), 100000000);
    Number->Decimal = 1;
    Number->SetNumberSingle(12345678);
    EXPECT_EQ(Number->Text(), u"12345678.0");
}

TEST_F(PartsEditNumberTest, TrianglesStepTheNumberShown) {
    Number->Min = 1;
    Number->Max = 9;
    Number->UpDownButtonVisible = true;
    Number->SetNumberInteger(3);
    // Typed since the last read: the triangle takes the text.
    Number->StopUndoAdd = true;
    Number->SetText(u"7");
    for (const char16_t* C : {u"a", u"あ"}) Number->PartsKeyDown(0, C, {});
    EXPECT_EQ(Number->Text(), u"7");
    const TRect Up = Number->UpButtonRect(), Down = Number->DownButtonRect();
    const TPoint PU{(Up.Left + Up.Right) / 2, (Up.Top + Up.Bottom) / 2};
    const TPoint PD{(Down.Left + Down.Right) / 2, (Down.Top + Down.Bottom) / 2};
    Click(PU);
    EXPECT_EQ(Number->Text(), u"8");
    Click(PU);
    Click(PU);  // at Max: no step
    EXPECT_EQ(Number->Text(), u"9");
    Number->StopUndoAdd = true;
    Number->SetText(u"1");
    Click(PD);  // at Min: no step
    EXPECT_EQ(Number->Text(), u"1");
    Number->StopUndoAdd = true;
    Number->SetText(u"-40");  // outside the range: a step comes back inside it
    Click(PU);
    EXPECT_EQ(Number->Text(), u"1");
}

}  // namespace
