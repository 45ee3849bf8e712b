// The one-line edit part: keys against text, caret and selection (surrogate pairs and combining
// marks as one character), number fields, undo, paste, the IME (one undo step for a committed
// inline composition), layout, scrolling and the mouse.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "base/All_Clipboard.h"
#include "drawing/All_Ime.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Edit.h"
#include "platform/Vcl_Application.h"
#include "settings/Edit_AppOption.h"

using namespace formtest;

namespace {

constexpr TAlphaColor Ground = 0xFFD0D4DC;
const String Pair = u"\U0002000B";    // one character, two elements
const String Combined = u"か\u3099";  // one character, two elements

class PartsEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_EnsureApplication();
        MenuExecuteShowTime = 0;
        Edit = Form.CreatePartsOf<TPartsEdit>();
        Edit->SetAllRect(TRect{10, 10, 390, 40});
        Form.SetActivePartsIndex(Edit->PartsIndex);
        Edit->OnEdit = [this] { Log += u"E"; };
        Edit->OnDelOneChar = [this] { Log += u"D"; };
    }
    void TearDown() override {
        MenuExecuteShowTime = 100;
        ImeTrueInline = false;
    }
    void Load(const String& Text) {
        Edit->StopUndoAdd = true;
        Edit->SetText(Text);
        Log.clear();
    }
    void Key(uint16_t K, TShiftState Shift = {}) { Edit->PartsKeyDown(K, String(), Shift); }
    void Type(const String& C) { Edit->PartsKeyDown(0, C, {}); }
    TImageForm Form{400, 60, Ground};
    TPartsEdit* Edit = nullptr;
    String Log;
};

TShiftState S(std::initializer_list<TShiftStateItem> Items) {
    TShiftState St;
    for (auto I : Items) St.Include(I);
    return St;
}

TEST_F(PartsEditTest, KeysEditTextCaretAndSelection) {
    const struct {
        const char* What;
        String Text;
        int32_t Caret;       // caret before (character index)
        int32_t Anchor;      // 0: no selection; else select from this character to the caret
        uint16_t KeyCode;    // 0: type Char
        TShiftState Shift;
        String Char;
        String Result;
        int32_t CaretAfter;
        int32_t SelStart, SelEnd;  // 0, 0: no selection after
    } Rows[] = {
        {"backspace after a pair", u"a" + Pair + u"b", 3, 0, 8, {}, u"", u"ab", 2, 0, 0},
        {"delete a combined character", u"a" + Combined + u"b", 2, 0, 46, {}, u"", u"ab", 2, 0, 0},
        {"right over a pair", u"a" + Pair + u"b", 2, 0, 39, {}, u"", u"a" + Pair + u"b", 3, 0, 0},
        {"shift+left selects the pair", u"a" + Pair + u"b", 3, 0, 37, S({ssShift}), u"", u"a" + Pair + u"b", 2, 2, 2},
        {"shift+home selects to the start", u"abcd", 3, 0, 36, S({ssShift}), u"", u"abcd", 1, 1, 2},
        {"end", u"abcd", 1, 0, 35, {}, u"", u"abcd", 5, 0, 0},
        {"typing over a selection", u"abcdef", 4, 2, 0, {}, u"X", u"aXdef", 3, 0, 0},
        {"shift+backspace deletes to the start", u"abcd", 3, 0, 8, S({ssShift}), u"", u"cd", 1, 0, 0},
        {"shift+delete deletes to the end", u"abcd", 3, 0, 46, S({ssShift}), u"", u"ab", 3, 0, 0},
        {"ctrl+backspace deletes a word", u"abc def", 8, 0, 8, S({ssCtrl}), u"", u"abc ", 5, 0, 0},
        {"ctrl+right jumps over a word", u"abc def", 1, 0, 39, S({ssCtrl}), u"", u"abc def", 4, 0, 0},
        {"ctrl+a selects all", u"a" + Pair, 1, 0, 0x41, S({ssCtrl}), u"", u"a" + Pair, 3, 1, 2},
        {"a full-width character message inserts nothing", u"ab", 3, 0, 0, {}, u"あ", u"ab", 3, 0, 0},
        {"a half-width katakana is typed", u"ab", 3, 0, 0, {}, u"ｱ", u"abｱ", 4, 0, 0},
        {"Esc as a character is ignored", u"ab", 3, 0, 0, {}, u"\x1b", u"ab", 3, 0, 0},
        {"backspace at the start", u"ab", 1, 0, 8, {}, u"", u"ab", 1, 0, 0},
        {"delete at the end", u"ab", 3, 0, 46, {}, u"", u"ab", 3, 0, 0},
        {"backspace deletes a selection", u"abcd", 1, 3, 8, {}, u"", u"cd", 1, 0, 0},
    };
    for (const auto& R : Rows) {
        Load(R.Text);
        Edit->MoveCaret(R.Anchor > 0 ? R.Anchor : R.Caret, false);
        if (R.Anchor > 0) Edit->MoveCaret(R.Caret, true);
        if (R.KeyCode) Key(R.KeyCode, R.Shift);
        else Type(R.Char);
        Edit->PartsKeyUp(VK_SHIFT, {});
        EXPECT_EQ(Edit->Text(), R.Result) << R.What;
        EXPECT_EQ(Edit->CaretCharIndex(), R.CaretAfter) << R.What;
        EXPECT_EQ(Edit->Selected(), R.SelStart > 0) << R.What;
        if (R.SelStart > 0) {
            EXPECT_EQ(Edit->SelStartCharIndex(), R.SelStart) << R.What;
            EXPECT_EQ(Edit->SelEndCharIndex(), R.SelEnd) << R.What;
        }
    }
}

TEST_F(PartsEditTest, NumberFieldsTakeOnlyNumberCharacters) {
    Edit->IsNumber = true;
    Load(u"");
    for (const char16_t* C : {u"1", u"a", u"+", u"２", u".", u"-", u"x", u"5"}) Type(C);
    EXPECT_EQ(Edit->Text(), u"1+.-5");
    // Paste keeps only those characters, of the first line only.
    All_TextToClipboard(u"12ab.5\r\n99");
    Load(u"");
    Edit->Paste();
    EXPECT_EQ(Edit->Text(), u"12.5");
    // Full-width digits, point and signs copied from a manuscript paste as their half-width forms.
    All_TextToClipboard(u"－１２．５ａ＋");
    Load(u"");
    Edit->Paste();
    EXPECT_EQ(Edit->Text(), u"-12.5+");
}

TEST_F(PartsEditTest, PasteTakesTheFirstLine) {
    const struct {
        String Clip, Result;
    } Rows[] = {{u"one\r\ntwo", u"xonez"}, {u"one\ntwo", u"xonez"}, {u"\r\nrest", u"xz"}, {u"plain", u"xplainz"}};
    for (const auto& R : Rows) {
        All_TextToClipboard(R.Clip);
        Load(u"xz");
        Edit->MoveCaret(2, false);
        Edit->Paste();
        EXPECT_EQ(Edit->Text(), R.Result);
    }
}

TEST_F(PartsEditTest, UndoStepsAndStopUndoAdd) {
    Load(u"abc");
    EXPECT_FALSE(Edit->CanUndo());
    Edit->SetText(u"abc");  // the same text adds nothing
    EXPECT_FALSE(Edit->CanUndo());
    EXPECT_EQ(Log, u"");
    Edit->MoveCaret(2, false);
    const int32_t Scroll = Edit->ScrollVolume();
    Edit->SetText(u"xyz");
    EXPECT_EQ(Edit->UndoHistory().UndoCount(), 1);
    EXPECT_EQ(Edit->CaretCharIndex(), 4);
    Edit->Undo();
    EXPECT_EQ(Edit->Text(), u"abc");
    EXPECT_EQ(Edit->CaretCharIndex(), 2);
    EXPECT_EQ(Edit->ScrollVolume(), Scroll);
    Edit->Redo();
    EXPECT_EQ(Edit->Text(), u"xyz");
    // Undo of typing over a selection brings the selection back.
    Edit->MoveCaret(1, false);
    Edit->MoveCaret(3, true);
    Type(u"Q");
    EXPECT_EQ(Edit->Text(), u"Qz");
    Key(0x5A, S({ssCtrl}));
    EXPECT_EQ(Edit->Text(), u"xyz");
    EXPECT_TRUE(Edit->Selected());
    EXPECT_EQ(Edit->SelStartCharIndex(), 1);
    EXPECT_EQ(Edit->SelEndCharIndex(), 2);
    Key(0x5A, S({ssCtrl, ssShift}));
    EXPECT_EQ(Edit->Text(), u"Qz");
    // StopUndoAdd: one SetText without a step, then undoable again.
    const int32_t Steps = Edit->UndoHistory().UndoCount();
    Edit->StopUndoAdd = true;
    Edit->SetText(u"loaded");
    EXPECT_FALSE(Edit->StopUndoAdd);
    EXPECT_EQ(Edit->UndoHistory().UndoCount(), Steps);
    Edit->SetText(u"typed");
    EXPECT_EQ(Edit->UndoHistory().UndoCount(), Steps + 1);
}

TEST_F(PartsEditTest, DeletingTheOnlyCharacterReportsEditThenDelOneChar) {
    Load(Pair);
    Key(8);
    EXPECT_EQ(Edit->Text(), u"");
    EXPECT_EQ(Log, u"ED");
    Log.clear();
    Key(8);  // nothing left: no edit
    EXPECT_EQ(Log, u"");
    int32_t Returns = 0;
    Edit->OnReturn = [&] { ++Returns; };
    Key(13);
    EXPECT_EQ(Returns, 1);
    // A read-only field refuses edits but moves the caret.
    Load(u"ab");
    Edit->EditEnable = false;
    Key(8);
    Type(u"x");
    Key(37);
    EXPECT_EQ(Edit->Text(), u"ab");
    EXPECT_EQ(Edit->CaretCharIndex(), 2);
}

TEST_F(PartsEditTest, LayoutFixesTheHeightAndButtonsNarrowTheText) {
    const RCust& C = Edit->Cust();
    Edit->SetAllRect(TRect{10, 10, 390, 200});
    EXPECT_EQ(Edit->AllRect().Bottom - Edit->AllRect().Top, C.FontHeight + 2 * C.HalfLineSpace + 2);
    EXPECT_EQ(Edit->EditRect().Right - Edit->EditRect().Left, 390 - 1 - 10);
    Edit->SetButtonVisible(ebkInRight, true);
    Edit->SetButtonVisible(ebkInRightSecond, true);
    Edit->SetButtonVisible(ebkInLeft, true);
    Edit->SetAllRect(TRect{10, 10, 390, 40});
    EXPECT_EQ(Edit->EditRect().Right, Edit->ButtonRect(ebkInRightSecond).Left);
    EXPECT_EQ(Edit->ButtonRect(ebkInRightSecond).Right, Edit->ButtonRect(ebkInRight).Left - C.HeadSpace);
    EXPECT_EQ(Edit->EditRect().Left, Edit->ButtonRect(ebkInLeft).Right);
    // An empty text: the caret's cell starts one head space in and is FH wide.
    Load(u"");
    const TRect R = Edit->GetCharRect(1);
    EXPECT_EQ(R.Left, Edit->EditRect().Left + C.HeadSpace);
    EXPECT_EQ(R.Right - R.Left, C.FontHeight);
}

TEST_F(PartsEditTest, ANarrowFieldKeepsTheCaretInsideWhileTyping) {
    Edit->SetAllRect(TRect{10, 10, 110, 40});
    Load(u"");
    const int32_t FH = Edit->Cust().FontHeight;
    // After every key the caret and the last character stay left of the strip that covers the
    // right end of the text area, also while the text has only just outgrown the field.
    for (int32_t i = 0; i < 30; ++i) {
        Type(u"w");
        const int32_t Strip = Edit->EditRect().Right - Edit->Cust().HalfFontHeight;
        EXPECT_LE(Edit->GetCaretRect().Right, Strip) << i + 1 << " characters";
    }
    EXPECT_GT(Edit->ScrollVolume(), 0);
    const TRect Caret = Edit->GetCaretRect();
    EXPECT_LE(Caret.Left, Edit->EditRect().Right - FH + 1);
    EXPECT_GE(Caret.Left, Edit->EditRect().Left);
    Key(36);
    EXPECT_EQ(Edit->ScrollVolume(), 0);
}

TEST_F(PartsEditTest, MousePlacesSelectsAndButtonsKeepTheFocus) {
    Form.Show();
    Load(u"abcdef");
    const TRect C3 = Edit->GetCharRect(3);
    Press(Form, C3.Left + 1, C3.Top + 2);
    Release(Form, C3.Left + 1, C3.Top + 2);
    EXPECT_EQ(Edit->CaretCharIndex(), 3);
    // Late in the character: after it (straight to the part: a second press would be a double click).
    Edit->PartsMouseDown(mbLeft, {}, TPoint{C3.Right - 1, C3.Top + 2}, {});
    EXPECT_EQ(Edit->CaretCharIndex(), 4);
    Edit->PartsMouseTripleClick({}, {});
    EXPECT_EQ(Edit->SelEndCharIndex(), 6);

    // A second field; a press on its enabled button leaves the focus with the first.
    auto* Other = Form.CreatePartsOf<TPartsEdit>();
    int32_t Clicks = 0;
    Other->SetButtonVisible(ebkInRight, true);
    Other->SetButtonIconStr(ebkInRight, u"\uE019");
    Other->Button(ebkInRight).OnMouseClick = [&] { ++Clicks; };
    Other->SetAllRect(TRect{10, 50, 390, 80});
    const TRect B = Other->ButtonRect(ebkInRight);
    Press(Form, B.Left + 2, B.Top + 2);
    EXPECT_TRUE(Edit->Active());
    EXPECT_TRUE(Other->Button(ebkInRight).IsDown);
    Release(Form, B.Left + 2, B.Top + 2);
    EXPECT_EQ(Clicks, 1);
    // A disabled button swallows the press.
    Other->SetButtonEnable(ebkInRight, false);
    Press(Form, B.Left + 2, B.Top + 2);
    Release(Form, B.Left + 2, B.Top + 2);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Edit->Active());
}

TEST_F(PartsEditTest, RightButtonMenuActsAndKeysGoToIt) {
    Form.Show();
    Load(u"abc");
    Edit->SelectAll();
    Edit->PartsMouseUp(mbRight, {}, TPoint{20, 20}, TPoint{120, 120});
    ASSERT_TRUE(Edit->PopupMenuShowing());
    TFormMenu* Menu = Edit->PopupMenu();
    EXPECT_TRUE(Menu->MenuItem[0].Enable);   // cut: a selection
    EXPECT_FALSE(Menu->MenuItem[3].Enable);  // undo: nothing yet
    Key(40);                                 // down: the cursor of the menu
    EXPECT_EQ(Menu->MenuIndex, 0);
    Key(13);                                 // cut
    EXPECT_EQ(Edit->Text(), u"");
    EXPECT_EQ(All_TextFromClipboard(), u"abc");
    EXPECT_FALSE(Edit->PopupMenuShowing());
}

// The right-button menu wears the shared popup scheme once the window has set it, and the part's
// own scheme while it is unset.
TEST_F(PartsEditTest, RightButtonMenuWearsTheSharedPopupScheme) {
    Form.Show();
    Load(u"abc");
    const RCust Kept = PopupMenuCust;
    PopupMenuCust.Init();
    PopupMenuCust.ReflectAccentColor(0xFF13579B);
    Edit->PartsMouseUp(mbRight, {}, TPoint{20, 20}, TPoint{120, 120});
    ASSERT_TRUE(Edit->PopupMenuShowing());
    EXPECT_EQ(Edit->PopupMenu()->Cust().AccentColor, 0xFF13579Bu);
    Key(27);
    EXPECT_FALSE(Edit->PopupMenuShowing());

    PopupMenuCust = RCust();
    Edit->PartsMouseUp(mbRight, {}, TPoint{20, 20}, TPoint{120, 120});
    ASSERT_TRUE(Edit->PopupMenuShowing());
    EXPECT_EQ(Edit->PopupMenu()->Cust().AccentColor, Edit->Cust().AccentColor);
    Key(27);
    PopupMenuCust = Kept;
}

TEST_F(PartsEditTest, InlineImeCompositionsAddNoStepsAndTheResultIsOne) {
    Form.Show();
    ImeTrueInline = true;
    Load(u"AB");
    Edit->MoveCaret(2, false);
    Ime(Form, QString::fromUtf16(u"に"));
    Ime(Form, QString::fromUtf16(u"にほ"));
    EXPECT_EQ(Edit->Text(), u"AにほB");
    EXPECT_FALSE(Edit->CanUndo());
    Ime(Form, QString(), QString::fromUtf16(u"日本"));
    EXPECT_EQ(Edit->Text(), u"A日本B");
    EXPECT_EQ(Edit->CaretCharIndex(), 4);
    EXPECT_EQ(Edit->UndoHistory().UndoCount(), 1);
    Edit->Undo();
    EXPECT_EQ(Edit->Text(), u"AB");
    EXPECT_EQ(Edit->CaretCharIndex(), 2);

    // Over a selection: undo brings back the replaced text.
    Load(u"abcd");
    Edit->MoveCaret(2, false);
    Edit->MoveCaret(4, true);
    Ime(Form, QString::fromUtf16(u"か"));
    EXPECT_EQ(Edit->Text(), u"aかd");
    Ime(Form, QString(), QString::fromUtf16(u"課"));
    EXPECT_EQ(Edit->Text(), u"a課d");
    EXPECT_EQ(Edit->UndoHistory().UndoCount(), 1);
    Edit->Undo();
    EXPECT_EQ(Edit->Text(), u"abcd");
    EXPECT_EQ(Edit->SelStartCharIndex(), 2);

    // A commit without a composition; a cancelled composition leaves the text as it was.
    Load(u"");
    Ime(Form, QString(), QString::fromUtf16(u"語"));
    EXPECT_EQ(Edit->Text(), u"語");
    Ime(Form, QString::fromUtf16(u"ご"));
    Ime(Form, QString());
    EXPECT_EQ(Edit->Text(), u"語");
    EXPECT_EQ(Edit->UndoHistory().UndoCount(), 1);

    // A composition over a selection, cancelled: the text and the selection come back, so the
    // next key still replaces what was selected.
    Load(u"abcd");
    Edit->MoveCaret(2, false);
    Edit->MoveCaret(4, true);
    Ime(Form, QString::fromUtf16(u"か"));
    Ime(Form, QString());
    EXPECT_EQ(Edit->Text(), u"abcd");
    EXPECT_TRUE(Edit->Selected());
    EXPECT_EQ(Edit->SelStartCharIndex(), 2);
    EXPECT_EQ(Edit->SelEndCharIndex(), 3);
    EXPECT_EQ(Edit->CaretCharIndex(), 4);
    Type(u"x");
    EXPECT_EQ(Edit->Text(), u"axd");
}

// Thumb-shift input: an inline state that ends in a full-width letter (the next key turns it
// into kana) is edited in but not painted; kana are painted at once.
TEST_F(PartsEditTest, ThumbShiftLetterStatesAreNotPainted) {
    Form.Show();
    ImeTrueInline = true;
    AppOption().Oyayubi = true;
    Load(u"");
    int32_t Cues = 0;
    const ESimple FormCue = Edit->OnPaintCue;
    Edit->OnPaintCue = [&] {
        ++Cues;
        if (FormCue) FormCue();
    };
    Ime(Form, QString::fromUtf16(u"かｋ"));
    EXPECT_EQ(Edit->Text(), u"かｋ");
    EXPECT_EQ(Cues, 0);
    Ime(Form, QString::fromUtf16(u"かき"));
    EXPECT_EQ(Edit->Text(), u"かき");
    EXPECT_EQ(Cues, 1);
    AppOption().Oyayubi = false;
    Ime(Form, QString::fromUtf16(u"かきｋ"));
    EXPECT_EQ(Cues, 2);
    Ime(Form, QString(), QString::fromUtf16(u"柿"));
    Edit->OnPaintCue = FormCue;
}

TEST_F(PartsEditTest, AChangeOfActivePartCommitsTheCompositionWhereItStands) {
    Form.Show();
    ImeTrueInline = true;
    auto* Other = Form.CreatePartsOf<TPartsEdit>();
    Other->SetAllRect(TRect{10, 50, 390, 80});
    Load(u"ab");
    Ime(Form, QString::fromUtf16(u"にほ"));
    EXPECT_EQ(Edit->Text(), u"abにほ");
    Form.SetActivePartsIndex(Other->PartsIndex);
    EXPECT_EQ(Edit->Text(), u"abにほ");
    EXPECT_EQ(Edit->UndoHistory().UndoCount(), 1);
    EXPECT_EQ(PartsImeOwner, nullptr);
    // The next composition belongs to the part that is active now, from its own caret.
    Ime(Form, QString::fromUtf16(u"ご"));
    Ime(Form, QString(), QString::fromUtf16(u"語"));
    EXPECT_EQ(Other->Text(), u"語");
    EXPECT_EQ(Edit->Text(), u"abにほ");
    Edit->Undo();
    EXPECT_EQ(Edit->Text(), u"ab");
}

// The wheel scrolls a long text by one font height (towards the writer: on to the right); a
// double click takes the word at the caret; a drag takes the characters it has passed.
TEST_F(PartsEditTest, WheelDoubleClickAndDrag) {
    Form.Show();
    const int32_t FH = Edit->Cust().FontHeight;
    Edit->SetAllRect(TRect{10, 10, 110, 40});
    Load(String(40, u'w'));
    Edit->MoveCaret(1, false);
    Wheel(Form, 50, 20, 0, -120);
    EXPECT_EQ(Edit->ScrollVolume(), FH);
    Wheel(Form, 50, 20, 0, 120);
    Wheel(Form, 50, 20, 0, 120);
    EXPECT_EQ(Edit->ScrollVolume(), 0);
    Load(u"abc");  // fits: the wheel leaves it alone
    Wheel(Form, 50, 20, 0, -120);
    EXPECT_EQ(Edit->ScrollVolume(), 0);

    Edit->SetAllRect(TRect{10, 10, 390, 40});
    Load(u"abc def ghi");
    Edit->MoveCaret(6, false);
    Edit->PartsMouseDoubleClick({}, {});
    EXPECT_EQ(Edit->GetSelectText(), u"def");
    const TRect C1 = Edit->GetCharRect(1), C3 = Edit->GetCharRect(3);
    Press(Form, C1.Left + 1, C1.Top + 2);
    Move(Form, C3.Left + 2, C3.Top + 2, Qt::LeftButton);
    Release(Form, C3.Left + 2, C3.Top + 2);
    EXPECT_EQ(Edit->GetSelectText(), u"ab");
}

// A text scrolled by the wheel (the caret stays where it was) starts at the text area: neither
// the caret nor a letter cut by the edge is drawn beside the left button, where the field's own
// padding showed them.
TEST_F(PartsEditTest, AScrolledTextStaysOffTheLeftButton) {
    PartsEditCaretColor = 0xFFC00000;
    Edit->SetButtonVisible(ebkInLeft, true);
    Edit->SetButtonIconStr(ebkInLeft, u"\uE721");
    Edit->SetAllRect(TRect{10, 10, 150, 40});
    Load(String(40, u'字'));
    Edit->MoveCaret(1, false);
    const TRect A = Edit->AllRect(), E = Edit->EditRect(), B = Edit->ButtonRect(ebkInLeft);
    ASSERT_GT(B.Left, A.Left + 3);
    const TRect Left{A.Left + 2, A.Top + 2, B.Left, A.Bottom - 2};
    const TDrawImage Unscrolled = Form.Drawn();
    // Scrolled so that the caret and the first letter (after the head space) start in the
    // padding left of the button.
    Edit->SetScrollVolume(E.Left + Edit->Cust().HeadSpace - A.Left - 1);
    ASSERT_LT(Edit->GetCaretRect().Left, B.Left);
    const TDrawImage Scrolled = Form.Drawn();
    EXPECT_EQ(CountColour(Scrolled, A, PartsEditCaretColor), 0) << "the caret scrolled out";
    int32_t Changed = 0;
    for (int32_t y = Left.Top; y < Left.Bottom; ++y)
        for (int32_t x = Left.Left; x < Left.Right; ++x) Changed += Scrolled.At(x, y) != Unscrolled.At(x, y);
    EXPECT_EQ(Changed, 0) << "nothing of the text left of the button";
    PartsEditCaretColor = 0;
}

// The owner's pre-draw hook that paints the inside itself leaves only the buttons to the part;
// a composition shown outside the text (not inline) hides the caret until it ends.
TEST_F(PartsEditTest, PreDrawHookAndAPendingCompositionHideTheCaret) {
    PartsEditCaretColor = 0xFFC00000;
    Edit->SetButtonVisible(ebkInRight, true);
    Edit->SetButtonIconStr(ebkInRight, u"\uE711");
    Edit->SetAllRect(TRect{10, 10, 390, 40});
    Load(u"abc");
    const TRect E = Edit->EditRect();
    int32_t Calls = 0;
    Edit->OnEditPreDraw = [&](const TRect&, const TRect&, TAlphaColor, TAlphaColor, bool& Done) {
        ++Calls;
        Done = true;
    };
    {
        const TDrawImage Image = Form.Drawn();
        EXPECT_EQ(Calls, 1);
        EXPECT_EQ(Image.InkCount(E), 0) << "no text";
        EXPECT_EQ(CountColour(Image, Edit->AllRect(), PartsEditCaretColor), 0) << "no caret";
        EXPECT_GT(Image.InkCount(Edit->ButtonRect(ebkInRight)), 5) << "the button";
    }
    Edit->OnEditPreDraw = nullptr;
    ImeTrueInline = false;
    ImeComposing = true;
    ImeNoCompositionString = false;
    EXPECT_EQ(CountColour(Form.Drawn(), Edit->AllRect(), PartsEditCaretColor), 0) << "composing";
    ImeTrueInline = true;
    EXPECT_GT(CountColour(Form.Drawn(), Edit->AllRect(), PartsEditCaretColor), 5) << "inline: the caret stays";
    ImeTrueInline = false;
    ImeComposing = false;
    ImeNoCompositionString = true;
    EXPECT_GT(CountColour(Form.Drawn(), Edit->AllRect(), PartsEditCaretColor), 5) << "ended";
    PartsEditCaretColor = 0;
}

// Drawing: an inactive empty field shows its message and no caret; the active one drops the
// message and shows the caret; a selection band never leaves the text area, however far the
// text is scrolled.
TEST_F(PartsEditTest, DrawingTheMessageCaretAndSelectionBand) {
    PartsEditSelectColor = 0xFF00C000;
    PartsEditCaretColor = 0xFFC00000;
    auto* Other = Form.CreatePartsOf<TPartsEdit>();
    Other->SetAllRect(TRect{10, 50, 200, 80});  // the active part while Edit shows its message
    Edit->EmptyMes = u"検索する語";
    Load(u"");
    Form.SetActivePartsIndex(Other->PartsIndex);
    const TRect E = Edit->EditRect();
    {
        const TDrawImage Image = Form.Drawn();
        EXPECT_GT(Image.InkCount(E), 10) << "the message";
        EXPECT_EQ(CountColour(Image, Edit->AllRect(), PartsEditCaretColor), 0) << "no caret";
    }
    Form.SetActivePartsIndex(Edit->PartsIndex);
    {
        const TDrawImage Image = Form.Drawn();
        EXPECT_GT(CountColour(Image, Edit->AllRect(), PartsEditCaretColor), 5) << "the caret";
        EXPECT_EQ(Image.InkCount(TRect{E.Left + Edit->Cust().FontHeight, E.Top, E.Right, E.Bottom}), 0)
            << "no message";
    }

    // A long selected text scrolled to its end: the band stays inside the text area.
    Edit->SetAllRect(TRect{10, 10, 150, 40});
    Load(String(60, u'字'));
    Edit->SelectAll();
    ASSERT_GT(Edit->ScrollVolume(), 0);
    const TDrawImage Image = Form.Drawn();
    int32_t Green = 0;
    for (int32_t x = 0; x < 400; ++x) {
        const TAlphaColor P = Image.At(x, E.Top + 1);
        Green += ((P >> 8) & 0xFF) > ((P >> 16) & 0xFF) + 40;
        if (((P >> 8) & 0xFF) > ((P >> 16) & 0xFF) + 40) {
            EXPECT_GE(x, Edit->EditRect().Left);
            EXPECT_LT(x, Edit->EditRect().Right);
        }
    }
    EXPECT_GT(Green, 20);
    PartsEditSelectColor = 0;
    PartsEditCaretColor = 0;
}

}  // namespace
