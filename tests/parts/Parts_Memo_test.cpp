// The memo part: wrapping (indents, hanging marks), positions both ways, the edit step and its
// undo, paste, keys, the drag that scrolls, the IME and the read-only menu.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "base/All_Clipboard.h"
#include "drawing/All_Ime.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Memo.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Application.h"

using namespace formtest;

namespace {

String Repeat(const String& S, int32_t N) {
    String R;
    for (int32_t i = 0; i < N; ++i) R += S;
    return R;
}

class PartsMemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
        MenuExecuteShowTime = 0;
        Memo = Form.CreatePartsOf<TPartsMemo>();
        Memo->SetAllRect(TRect{10, 10, 310, 210});
        Form.SetActivePartsIndex(Memo->PartsIndex);
        Memo->OnEdit = [this] { ++Edits; };
    }
    void TearDown() override {
        MenuExecuteShowTime = 100;
        ImeTrueInline = false;
    }
    // Characters of "あ" on the first line of a long paragraph.
    int32_t FullLine() {
        Memo->SetText(Repeat(u"あ", 200));
        return Memo->MemoLineInfo()[0].CharLength();
    }
    void Key(uint16_t K, TShiftState Shift = {}) { Memo->PartsKeyDown(K, String(), Shift); }
    TImageForm Form{320, 260, 0xFFD0D4DC};
    TPartsMemo* Memo = nullptr;
    int32_t Edits = 0;
};

TShiftState S(std::initializer_list<TShiftStateItem> Items) {
    TShiftState St;
    for (auto I : Items) St.Include(I);
    return St;
}

TEST_F(PartsMemoTest, IndentsOfContinuationLinesAndOneRuleForRoomAndPlace) {
    const int32_t N = FullLine();
    ASSERT_GT(N, 5);
    const int32_t Half = Memo->Cust().HalfFontHeight;
    const struct {
        String Head;
        int32_t Indent;
    } Rows[] = {
        {u"・", 2}, {u"12", 3}, {u"1.", 3}, {u"１２", 4}, {u"１．", 4}, {u"1a", 0}, {u"あ", 0},
    };
    for (const auto& R : Rows) {
        Memo->SetText(R.Head + Repeat(u"あ", 3 * N));
        const auto& Lines = Memo->MemoLineInfo();
        ASSERT_GE(Lines.size(), 3u) << StringToUtf8(R.Head);
        EXPECT_EQ(Lines[0].IndentHankakuLength, 0);
        EXPECT_EQ(Lines[1].IndentHankakuLength, R.Indent) << StringToUtf8(R.Head);
        // The drawn place and the room agree: the line ends inside the text area.
        const TPoint Start = Memo->CaretToPoint(RCaret{1, 1});
        EXPECT_EQ(Start.X, Memo->EditRect().Left + R.Indent * Half) << StringToUtf8(R.Head);
        const TPoint End = Memo->CaretToPoint(RCaret{Lines[1].CharLength(), 1});
        EXPECT_LE(End.X + Lines[1].CharWidths.back(), Memo->EditRect().Right) << StringToUtf8(R.Head);
    }
    Memo->SetText(u"・");  // one element: no indent, one line
    EXPECT_EQ(Memo->LineCount(), 1);
}

TEST_F(PartsMemoTest, LineHeadMarksHangIntoTheMargin) {
    const int32_t N = FullLine();
    const struct {
        String Text;
        int32_t FirstLineChars;
    } Rows[] = {
        {Repeat(u"あ", N) + u"。い", N + 1},   // "。" stays at the end of the first line
        {Repeat(u"あ", N) + u"」い", N + 1},
        {Repeat(u"あ", N) + u"いう", N},       // an ordinary character goes on
        {Repeat(u"あ", N) + u"。。", N + 1},   // only one hangs
    };
    for (const auto& R : Rows) {
        Memo->SetText(R.Text);
        EXPECT_EQ(Memo->MemoLineInfo()[0].CharLength(), R.FirstLineChars) << StringToUtf8(R.Text);
    }
    // On an indented continuation line the hanging test takes the indented room.
    Memo->SetText(u"・" + Repeat(u"あ", 3 * N));
    const int32_t M = Memo->MemoLineInfo()[1].CharLength();
    Memo->SetText(u"・" + Repeat(u"あ", N - 1) + Repeat(u"い", M) + u"。う");
    ASSERT_GE(Memo->LineCount(), 2);
    EXPECT_EQ(Memo->MemoLineInfo()[0].CharLength(), N);
    EXPECT_EQ(Memo->MemoLineInfo()[1].CharLength(), M + 1);
}

TEST_F(PartsMemoTest, PointsGiveTheCaretBeforeOrAfterAndMeasureFromTheTextArea) {
    Memo->SetText(u"abあ\r\n二行目");
    const TRect E = Memo->EditRect();
    const int32_t LH = Memo->Cust().LineHeight;
    for (int32_t k = 1; k <= 3; ++k) {
        const TPoint P = Memo->CaretToPoint(RCaret{k, 0});
        const int32_t w = Memo->MemoLineInfo()[0].CharWidths[static_cast<size_t>(k)];
        EXPECT_EQ(Memo->PointToCaret(TPoint{P.X + 1, P.Y + 2}).CharIndex, k) << k;          // early: before
        EXPECT_EQ(Memo->PointToCaret(TPoint{P.X + w - 1, P.Y + 2}).CharIndex, k + 1) << k;  // late: after
    }
    EXPECT_EQ(Memo->PointToCaret(TPoint{E.Left - 5, E.Top}).CharIndex, 1);
    EXPECT_EQ(Memo->PointToCaret(TPoint{E.Right, E.Top}).CharIndex, 4);
    // Lines count from EditRect.Top, as CaretToPoint places them.
    EXPECT_EQ(Memo->PointToCaret(TPoint{E.Left, E.Top + LH - 1}).LineNo, 0);
    EXPECT_EQ(Memo->PointToCaret(TPoint{E.Left, E.Top + LH}).LineNo, 1);
    EXPECT_EQ(Memo->CaretToPoint(RCaret{1, 1}).Y, E.Top + LH);
    // Below the last line: after its last character.
    const RCaret Below = Memo->PointToCaret(TPoint{E.Left, E.Bottom + 50});
    EXPECT_EQ(Below.LineNo, 1);
    EXPECT_EQ(Below.CharIndex, 4);
}

TEST_F(PartsMemoTest, EditStepsAndTheirUndo) {
    const struct {
        const char* What;
        String Text;
        RCaret From, To;  // a selection when they differ
        String Input;
        String Result;
        RStringPoint CaretAfter;
    } Rows[] = {
        {"typing over a selection", u"abcdef", {2, 0}, {4, 0}, u"X", u"aXdef", {3, 0}},
        {"a two-line insertion", u"abcd", {3, 0}, {3, 0}, u"1\r\n2", u"ab1\r\n2cd", {2, 1}},
        {"a line break", u"abcd", {3, 0}, {3, 0}, u"\r\n", u"ab\r\ncd", {1, 1}},
        {"LF from the clipboard", u"abcd", {3, 0}, {3, 0}, u"1\n2\n3", u"ab1\r\n2\r\n3cd", {2, 2}},
        {"across paragraphs", u"ab\r\ncd\r\nef", {2, 0}, {2, 2}, u"", u"af", {2, 0}},
        {"three lines over two", u"ab\r\ncd", {2, 0}, {2, 1}, u"x\r\ny\r\nz", u"ax\r\ny\r\nzd", {2, 2}},
    };
    for (const auto& R : Rows) {
        Memo->SetText(R.Text);
        Edits = 0;
        Memo->MoveCaretTo(R.From);
        All_TextToClipboard(R.Input);
        if (!R.To.EqualPosition(R.From)) {
            Memo->PartsKeyDown(VK_SHIFT, String(), S({ssShift}));  // Shift held: caret moves select
            Memo->MoveCaretTo(R.To);
            ASSERT_TRUE(Memo->IsSelected()) << R.What;
        }
        Memo->Paste();
        EXPECT_EQ(Memo->GetText(), R.Result) << R.What;
        const RStringPoint SP = Memo->CaretToStringPoint(Memo->Caret());
        EXPECT_EQ(SP.ElementIndex, R.CaretAfter.ElementIndex) << R.What;
        EXPECT_EQ(SP.StringNo, R.CaretAfter.StringNo) << R.What;
        EXPECT_EQ(Memo->UndoHistory().UndoCount(), 1) << R.What;
        Memo->Undo();
        EXPECT_EQ(Memo->GetText(), R.Text) << R.What;
        EXPECT_EQ(Memo->IsSelected(), !R.To.EqualPosition(R.From)) << R.What;
        EXPECT_TRUE(Memo->Caret().EqualPosition(R.To)) << R.What;
        EXPECT_EQ(Edits, 2) << R.What;  // the edit and its undo
        Memo->Redo();
        EXPECT_EQ(Memo->GetText(), R.Result) << R.What;
    }
}

// The keys the right-button menu shows beside 元に戻す and やり直し do what the items do.
TEST_F(PartsMemoTest, TheMenuKeysOfUndoAndRedoWork) {
    const ACommandItem Items = PartsEditMenuCommandItems();
    ASSERT_EQ(Items[3].Caption, u"元に戻す");
    ASSERT_EQ(Items[4].Caption, u"やり直し");
    auto Press = [this](TShortCut Cut) {
        TShiftState Shift;
        if (Cut & 0x2000) Shift.Include(ssShift);
        if (Cut & 0x4000) Shift.Include(ssCtrl);
        if (Cut & 0x8000) Shift.Include(ssAlt);
        Key(static_cast<uint16_t>(Cut & 0xFF), Shift);
    };
    Memo->SetText(u"ab");
    Memo->MoveCaretTo(RCaret{3, 0});
    Memo->PartsKeyDown(0, u"c", {});
    ASSERT_EQ(Memo->GetText(), u"abc");
    Press(Items[3].DefaultShortcut);
    EXPECT_EQ(Memo->GetText(), u"ab");
    Press(Items[4].DefaultShortcut);
    EXPECT_EQ(Memo->GetText(), u"abc");
}

TEST_F(PartsMemoTest, TextsInAndOut) {
    const struct {
        String In;
        int32_t Paragraphs;
        String Out;
    } Rows[] = {
        {u"", 1, u""}, {u"\r\n", 1, u""}, {u"a\r\n\r\n", 2, u"a\r\n"}, {u"a\nb\rc", 3, u"a\r\nb\r\nc"},
    };
    for (const auto& R : Rows) {
        Memo->SetText(R.In);
        EXPECT_EQ(static_cast<int32_t>(Memo->Texts().size()), R.Paragraphs) << StringToUtf8(R.In);
        EXPECT_EQ(Memo->GetText(), R.Out) << StringToUtf8(R.In);
        EXPECT_EQ(Memo->LineCount(), R.Paragraphs);
    }
    Memo->SetText(u"x");
    Memo->ClearMemo();
    EXPECT_TRUE(Memo->IsEmpty());
    Memo->SetCommaText(u"a,\"b c\",");
    EXPECT_EQ(Memo->GetText(), u"a\r\nb c\r\n");
    EXPECT_EQ(Memo->GetCommaText(), u"a,\"b c\",");
    EXPECT_EQ(Edits, 0);  // loading is no edit
}

TEST_F(PartsMemoTest, ARewrapKeepsTheCaretOnItsParagraphPlace) {
    const int32_t N = FullLine();
    Memo->SetText(Repeat(u"あ", 4 * N) + u"\r\n末");
    Memo->MoveCaretTo(RCaret{2, 3});  // the fourth line of the first paragraph
    const RStringPoint Before = Memo->CaretToStringPoint(Memo->Caret());
    Memo->SetAllRect(TRect{10, 10, 610, 210});  // twice as wide: half the lines
    const RCaret After = Memo->Caret();
    ASSERT_LT(After.LineNo, Memo->LineCount());
    EXPECT_LE(After.CharIndex, Memo->MemoLineInfo()[static_cast<size_t>(After.LineNo)].CharLength() + 1);
    const RStringPoint SP = Memo->CaretToStringPoint(After);
    EXPECT_EQ(SP.StringNo, Before.StringNo);
    EXPECT_EQ(SP.ElementIndex, Before.ElementIndex);

    // A selection made before the re-wrap stays selected, over the same text.
    Memo->SelectAll();
    const String Selected = Memo->GetSelectText();
    Memo->SetAllRect(TRect{10, 10, 310, 210});
    EXPECT_TRUE(Memo->IsSelected());
    EXPECT_EQ(Memo->GetSelectText(), Selected);
}

TEST_F(PartsMemoTest, CaretKeysAndScrolling) {
    Memo->SetText(Repeat(u"一行\r\n", 40) + u"末");
    ASSERT_NE(Memo->VScrollBar(), nullptr);
    EXPECT_TRUE(Memo->VScrollBar()->Visible);
    const int32_t LH = Memo->Cust().LineHeight;
    Key(38);  // Up on the first line: nothing
    EXPECT_TRUE(Memo->Caret().EqualPosition(RCaret{1, 0}));
    Memo->MoveCaretTo(RCaret{2, 0});
    Key(40, S({ssShift}));
    EXPECT_TRUE(Memo->Caret().EqualPosition(RCaret{2, 1}));
    EXPECT_TRUE(Memo->IsSelected());
    EXPECT_EQ(Memo->GetSelectText(), u"行\r\n一");
    Key(39);  // without Shift the selection goes
    EXPECT_FALSE(Memo->IsSelected());
    // Also where the caret cannot go on: Right at the text's end, Left at its start.
    // Delete at the end and Backspace at the start change nothing and add no undo step.
    ASSERT_FALSE(Memo->CanUndo());
    Key(35, S({ssCtrl}));
    Key(46);
    Key(36, S({ssCtrl}));
    Key(8);
    EXPECT_FALSE(Memo->CanUndo());
    // End, Ctrl+End and Right with the caret at the end of a whole-text selection end it.
    for (const TShiftState Shift : {TShiftState{}, S({ssCtrl})})
        for (const uint16_t K : {uint16_t(35), uint16_t(39)}) {
            Memo->SelectAll();
            ASSERT_TRUE(Memo->IsSelected());
            Key(K, Shift);
            EXPECT_FALSE(Memo->IsSelected()) << "key " << K << (Shift.Contains(ssCtrl) ? " with Ctrl" : "");
        }
    Key(36, S({ssCtrl}));
    Memo->MoveCaretTo(RCaret{3, 0});
    Key(37, S({ssShift}));
    Key(37, S({ssShift}));
    ASSERT_TRUE(Memo->IsSelected());
    Key(37);
    EXPECT_FALSE(Memo->IsSelected());
    Memo->MoveCaretTo(RCaret{2, 0});
    // PageDown scrolls by the height less one line and leaves the caret.
    const RCaret Caret = Memo->Caret();
    const int32_t Height = Memo->AllRect().Bottom - Memo->AllRect().Top;
    Key(34);
    EXPECT_EQ(Memo->ScrollVolume(), Height - LH);
    EXPECT_EQ(Memo->VScrollBar()->Position(), Height - LH);
    EXPECT_TRUE(Memo->Caret().EqualPosition(Caret));
    // Ctrl+End: the end, in view.
    Key(35, S({ssCtrl}));
    EXPECT_EQ(Memo->Caret().LineNo, 40);
    const TPoint End = Memo->CaretToPoint(Memo->Caret());
    EXPECT_GE(End.Y, Memo->AllRect().Top);
    EXPECT_LE(End.Y + Memo->Cust().FontHeight, Memo->AllRect().Bottom);
    // Read only: Up and Down scroll by one line.
    Memo->ReadOnly = true;
    Key(33);
    const int32_t Before = Memo->ScrollVolume();
    Key(38);
    EXPECT_EQ(Memo->ScrollVolume(), Before - LH);
    Memo->PartsKeyDown(0, u"x", {});
    EXPECT_EQ(Memo->Texts().size(), 41u);
    EXPECT_EQ(Memo->Texts()[40], u"末");
}

TEST_F(PartsMemoTest, ADragBelowScrollsToTheEnd) {
    Form.Show();
    Memo->SetText(Repeat(u"一行\r\n", 40) + u"末");
    Press(Form, 40, 30);
    Move(Form, 40, 120, Qt::LeftButton);
    Move(Form, 40, 250, Qt::LeftButton);  // below the memo
    ASSERT_TRUE(Memo->ScrollTimerRunning());
    for (int32_t i = 0; i < 100 && Memo->ScrollTimerRunning(); ++i) Vcl_AdvanceTimerClock(50);
    EXPECT_FALSE(Memo->ScrollTimerRunning());
    EXPECT_EQ(Memo->ScrollVolume(), Memo->VScrollBar()->Max());
    EXPECT_TRUE(Memo->Caret().EqualPosition(RCaret{2, 40}));
    EXPECT_TRUE(Memo->IsSelected());
    Release(Form, 40, 250);
}

TEST_F(PartsMemoTest, InlineImeAddsOneStep) {
    Form.Show();
    ImeTrueInline = true;
    Memo->SetText(u"前\r\n後");
    Memo->MoveCaretTo(RCaret{2, 0});
    Ime(Form, QString::fromUtf16(u"に"));
    Ime(Form, QString::fromUtf16(u"にほんご"));
    EXPECT_EQ(Memo->GetText(), u"前にほんご\r\n後");
    EXPECT_FALSE(Memo->CanUndo());
    Ime(Form, QString(), QString::fromUtf16(u"日本語"));
    EXPECT_EQ(Memo->GetText(), u"前日本語\r\n後");
    EXPECT_EQ(Memo->UndoHistory().UndoCount(), 1);
    EXPECT_TRUE(Memo->Caret().EqualPosition(RCaret{5, 0}));
    Memo->Undo();
    EXPECT_EQ(Memo->GetText(), u"前\r\n後");
}

TEST_F(PartsMemoTest, ReadOnlyMenuCopiesAllAndLeavesNoSelection) {
    Form.Show();
    Memo->SetText(u"一\r\n二");
    Memo->ReadOnly = true;
    Memo->PartsMouseUp(mbRight, {}, TPoint{40, 40}, TPoint{140, 140});
    ASSERT_TRUE(Memo->IsPopupMenuShowing());
    TFormMenu* Menu = Memo->PopupMenu();
    ASSERT_EQ(Menu->MenuItemCount(), 2);
    EXPECT_EQ(Menu->MenuItem[1].Caption, u"全文コピー");
    EXPECT_FALSE(Menu->MenuItem[0].Enable);
    Menu->MenuIndex = 1;
    Menu->ExecuteMenuItemByKey();
    EXPECT_EQ(All_TextFromClipboard(), u"一\r\n二");
    EXPECT_FALSE(Memo->IsSelected());
    // While the menu is open a press only closes it.
    Memo->PartsMouseUp(mbRight, {}, TPoint{40, 40}, TPoint{140, 140});
    const RCaret Caret = Memo->Caret();
    Memo->PartsMouseDown(mbLeft, {}, Memo->CaretToPoint(RCaret{2, 1}), {});
    EXPECT_FALSE(Memo->IsPopupMenuShowing());
    EXPECT_TRUE(Memo->Caret().EqualPosition(Caret));
}

}  // namespace
