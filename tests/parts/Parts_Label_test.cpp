// The label part: its lines, where its text stands (alignment, two sizes, pressed), the bar, the
// frames, the hover look, and presses, clicks and hints on an offscreen form.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "base/Unit_TypeInfo.h"
#include "parts/Parts_Label.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Screen.h"

using namespace formtest;

namespace {

constexpr TAlphaColor FormGround = 0xFFC8D0D8;
constexpr TAlphaColor LabelGround = 0xFFE0E4EC;
const TRect LabelRect{10, 10, 310, 40};

class PartsLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
    // A back-filled label on a 320 × 50 form, in the default colours with a ground colour.
    TPartsLabel* AddLabel(const String& Text) {
        auto* L = Form.CreatePartsOf<TPartsLabel>();
        RCust C;
        C.Init();
        C.GroundColor = LabelGround;
        L->SetCust(C);
        L->SetAllRect(LabelRect);
        L->BackVisible = true;
        L->SetText(Text);
        return L;
    }
    // The box of the text's ink (the front colour is dark, every other colour light) in the label
    // and just below it.
    TRect TextBox() {
        return Form.Drawn().InkBox(TRect{LabelRect.Left, LabelRect.Top, LabelRect.Right, LabelRect.Bottom + 4});
    }
    TImageForm Form{320, 50, FormGround};
};

int32_t CentreX(const TRect& R) { return (R.Left + R.Right) / 2; }
int32_t CentreY(const TRect& R) { return (R.Top + R.Bottom) / 2; }

TEST_F(PartsLabelTest, TextCountsItsLines) {
    const struct {
        String Text;
        int32_t Lines;
    } Rows[] = {{u"", 1}, {u"本文", 1}, {u"一行目\r\n二行目", 2}, {u"一\r\n二\r\n", 3}, {u"一\n二\r三", 1}};
    auto* L = AddLabel(u"");
    for (const auto& R : Rows) {
        L->SetText(R.Text);
        EXPECT_EQ(L->Text(), R.Text);
        EXPECT_EQ(L->LineCount(), R.Lines) << StringToUtf8(R.Text);
    }
}

// Start after the head space, end before it, centre in the middle, and a centred text wider than
// the label from its left edge; vertically in the middle.
TEST_F(PartsLabelTest, AlignmentPlacesTheText) {
    auto* L = AddLabel(u"");
    const int32_t Head = L->Cust().HeadSpace;
    ASSERT_GT(Head, 0);
    const struct {
        TAlignment Alignment;
        String Text;
        int32_t Left, Right, Centre;  // −1: not checked
    } Rows[] = {
        {amTentuki, u"文字数", LabelRect.Left + Head, -1, -1},
        {amJituki, u"文字数", -1, LabelRect.Right - Head, -1},
        {amCentering, u"文字数", -1, -1, CentreX(LabelRect)},
        {amCentering, String(40, u'長'), LabelRect.Left, -1, -1},
    };
    for (const auto& R : Rows) {
        L->Alignment = R.Alignment;
        L->SetText(R.Text);
        const TRect Box = TextBox();
        ASSERT_GT(Box.Right, Box.Left) << R.Alignment;
        if (R.Left >= 0) {
            EXPECT_GE(Box.Left, R.Left) << R.Alignment;
            EXPECT_LE(Box.Left, R.Left + 2) << R.Alignment;
        }
        if (R.Right >= 0) {
            EXPECT_LE(Box.Right, R.Right) << R.Alignment;
            EXPECT_GE(Box.Right, R.Right - 2) << R.Alignment;
        }
        if (R.Centre >= 0) { EXPECT_NEAR(CentreX(Box), R.Centre, 2) << R.Alignment; }
        EXPECT_NEAR(CentreY(Box), CentreY(LabelRect), 3) << R.Alignment;
    }
}

// "用紙　12": the number after the full-width space is drawn at the caption height, centred on
// the word; with a half-width space the whole text has one size.
TEST_F(PartsLabelTest, TwoSizeTextDrawsTheRestSmaller) {
    auto* L = AddLabel(u"");
    L->Alignment = amTentuki;
    const RCust& C = L->Cust();
    const int32_t Start = LabelRect.Left + C.HeadSpace;
    const auto NumberBox = [&](const String& Text, const String& Word) {
        L->SetText(Text);
        const int32_t From = Start + GetTextDrawWidth(Word, C.FontName, C.FontHeight, false);
        const TDrawImage Image = Form.Drawn();
        return BoxNot(Image, TRect{From, LabelRect.Top, LabelRect.Right, LabelRect.Bottom}, C.BackColor);
    };
    const TRect Small = NumberBox(u"用紙　12", u"用紙　");
    const TRect Full = NumberBox(u"用紙 12", u"用紙 ");
    L->SetText(u"用紙　12");
    const TDrawImage Image = Form.Drawn();
    const TRect Word = BoxNot(Image, TRect{Start, LabelRect.Top, Small.Left, LabelRect.Bottom}, C.BackColor);
    ASSERT_LT(C.CaptionFontHeight, C.FontHeight);
    EXPECT_LT(Small.Bottom - Small.Top, Full.Bottom - Full.Top);
    EXPECT_NEAR(CentreY(Small), CentreY(Word), 2);
}

// The back shows the share from the left and the ground the rest, on a square label and on a
// rounded one whose bar is visible; no share, none at all or more than all show no ground.
TEST_F(PartsLabelTest, GraphShowsTheShareFromTheLeft) {
    auto* L = AddLabel(u"");
    const int32_t Width = LabelRect.Right - LabelRect.Left;
    const struct {
        int32_t Percent;
        bool Round, GraphVisible;
        int32_t Back;  // back-coloured pixels of a row above the text
    } Rows[] = {
        {30, false, false, Width - Width * 70 / 100}, {-1, false, false, Width}, {0, false, false, Width},
        {100, false, false, Width}, {130, false, false, Width}, {75, true, true, Width - Width * 25 / 100},
    };
    for (const auto& R : Rows) {
        L->GraphPercent = R.Percent;
        L->IsRoundRect = R.Round;
        L->GraphVisible = R.GraphVisible;
        const TDrawImage Image = Form.Drawn();
        const TRect Row{LabelRect.Left, LabelRect.Top + 2, LabelRect.Right, LabelRect.Top + 3};
        EXPECT_EQ(CountColour(Image, Row, L->Cust().BackColor), R.Back) << R.Percent;
        EXPECT_EQ(CountColour(Image, Row, LabelGround), Width - R.Back) << R.Percent;
    }
}

// Square frames: 1 pixel, 2 for the active part, 3 when fat; the frame colour or the front colour,
// the half colour while disabled. Rounded frames take the frame colour, blended halfway towards
// the back while disabled.
TEST_F(PartsLabelTest, FrameWidthAndColour) {
    auto* L = AddLabel(u"");
    const RCust& C = L->Cust();
    const TAlphaColor Red = 0xFFEE3333;
    const struct {
        bool Round, Fat, Active, Enable;
        TAlphaColor Color, Expected;
        int32_t Width;
    } Rows[] = {
        {false, false, false, true, 0, C.FrontColor, 1},
        {false, false, true, true, 0, C.FrontColor, 2},
        {false, true, false, true, Red, Red, 3},
        {false, false, false, false, 0, C.HalfColor, 1},
        {true, false, false, true, Red, Red, 0},
        {true, false, false, false, Red, BlendAlphaColor(Red, C.BackColor, 0.5f), 0},
    };
    L->FrameVisible = true;
    L->SetActiveEnable(true);
    for (const auto& R : Rows) {
        L->IsRoundRect = R.Round;
        L->FrameFat = R.Fat;
        L->DoChangeActive(R.Active);
        L->Enable = R.Enable;
        L->FrameColor = R.Color;
        const TDrawImage Image = Form.Drawn();
        Image.Save("label-frame-" + std::to_string(&R - Rows));
        // Square frames are crisp (wider ones grow outwards); the rounded frame's antialiased
        // stroke covers the label's top row half.
        const TRect Column{CentreX(LabelRect), LabelRect.Top - 4, CentreX(LabelRect) + 1, LabelRect.Top + 5};
        if (R.Width > 0) {
            EXPECT_EQ(CountColour(Image, Column, R.Expected), R.Width) << R.Round << R.Fat << R.Active << R.Enable;
        } else {
            const TAlphaColor Half = BlendAlphaColor(R.Expected, C.BackColor, 0.5f);
            const TAlphaColor Got = Image.At(CentreX(LabelRect), LabelRect.Top);
            for (const int32_t Shift : {0, 8, 16})
                EXPECT_NEAR(int32_t(Got >> Shift & 0xFF), int32_t(Half >> Shift & 0xFF), 3) << R.Enable;
        }
    }
}

TEST_F(PartsLabelTest, PressesClicksAndHover) {
    auto* L = AddLabel(u"ボタン");
    int32_t Clicks = 0;
    std::vector<TPoint> Downs;
    L->OnMouseClick = [&] { ++Clicks; };
    L->OnMouseDown = [&](TMouseButton B, TShiftState, TPoint P, TPoint) {
        EXPECT_EQ(B, mbLeft);
        Downs.push_back(P);
    };
    Form.Show();
    Move(Form, 20, 20);
    EXPECT_TRUE(L->IsMouseHover());
    Move(Form, 5, 45);
    EXPECT_FALSE(L->IsMouseHover());

    Press(Form, 20, 20);
    EXPECT_TRUE(L->IsMouseDown());
    ASSERT_EQ(Downs.size(), 1u);
    EXPECT_EQ(Downs[0], (TPoint{20, 20}));
    Release(Form, 20, 20);
    EXPECT_FALSE(L->IsMouseDown());
    EXPECT_EQ(Clicks, 1);

    // A release outside is no click and ends the pressed look; a later release inside is no
    // click either.
    Press(Form, 20, 20);
    Release(Form, 5, 45);
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(L->IsMouseDown());
    Release(Form, 30, 30);
    EXPECT_EQ(Clicks, 1);

    // Right presses and presses outside do not press the label.
    Press(Form, 20, 20, Qt::RightButton);
    Press(Form, 5, 45);
    EXPECT_FALSE(L->IsMouseDown());
    EXPECT_EQ(Downs.size(), 2u);

    Move(Form, 20, 20);
    Form.FormMouseLeave(TPoint{-1, -1}, TPoint{-1, -1});  // the window's leave reaches active forms only
    EXPECT_FALSE(L->IsMouseHover());
}

// Pressed, the text stands MouseDownOffset lower, unless the label keeps it in place.
TEST_F(PartsLabelTest, PressedTextStandsLower) {
    auto* L = AddLabel(u"ボタン");
    Form.Show();
    const TRect Up = TextBox();
    Press(Form, 20, 20);
    ASSERT_TRUE(L->IsMouseDown());
    EXPECT_EQ(TextBox().Top, Up.Top + MouseDownOffset);
    L->MouseDownTextDown = false;
}

// Hover colours: the text is the back colour until hovered; the hover plate reaches half a line
// space beyond a square label.
TEST_F(PartsLabelTest, HoverColoursAndPlate) {
    auto* L = AddLabel(u"ボタン");
    L->HoverColorEnable = true;
    L->HoverBackVisible = true;
    Form.Show();
    const RCust& C = L->Cust();
    EXPECT_EQ(TextBox(), TRect{});
    Move(Form, 20, 20);
    const TDrawImage Image = Form.Drawn();
    const TRect Box = BoxNot(Image, LabelRect, C.QuarterBackColor);
    EXPECT_GT(Box.Right, Box.Left);
    EXPECT_EQ(Image.At(LabelRect.Left - C.HalfLineSpace, CentreY(LabelRect)), C.QuarterBackColor & 0xFFFFFF);
    EXPECT_EQ(Image.At(LabelRect.Left - C.HalfLineSpace - 1, CentreY(LabelRect)), FormGround & 0xFFFFFF);
}

// A hint text from the event places the hint under the pointer; without the event the base
// places it under the label.
TEST_F(PartsLabelTest, HintFromTheEventGoesUnderThePointer) {
    auto* L = AddLabel(u"ボタン");
    L->Name = u"Button";
    const TPoint Q{500, 400};
    RHintInfo Base;
    Base.Init();
    L->GetHintInfo(TPoint{20, 20}, Q, Base);
    L->OnGetHintText = [](int32_t Element, String& Text) {
        EXPECT_EQ(Element, 0);
        Text = u"押すと次へ";
    };
    RHintInfo Info;
    Info.Init();
    L->GetHintInfo(TPoint{20, 20}, Q, Info);
    EXPECT_EQ(Info.HintText, u"押すと次へ");
    EXPECT_EQ(Info.HintWindowPointOnScreen, (TPoint{Q.X, Q.Y + PartsMouseCursorSize}));
    EXPECT_NE(Base.HintWindowPointOnScreen, Info.HintWindowPointOnScreen);
    EXPECT_EQ(Base.HintWindowPointOnScreen.Y, Form.ClientToScreen(TPoint{0, LabelRect.Bottom}).Y + ScreenDpiScale(2));
}

}  // namespace

// A hidden part draws nothing, not even its caption above it (the pages of a tabbed dialog hide
// their parts and show others in the same place).
TEST_F(PartsLabelTest, HiddenPartDrawsNoCaption) {
    auto* L = AddLabel(u"本文");
    L->Caption = u"見出し";
    const TRect Above{LabelRect.Left, 0, LabelRect.Right, LabelRect.Top};
    EXPECT_NE(BoxNot(Form.Drawn(), Above, FormGround), TRect{});
    L->Visible = false;
    EXPECT_EQ(BoxNot(Form.Drawn(), TRect{LabelRect.Left, 0, LabelRect.Right, LabelRect.Bottom}, FormGround), TRect{});
}

// A label in the icon font shows the icon set's picture of its code point in the middle: the up
// and down arrows differ (a font that lacks both drew the same empty box for each).
TEST_F(PartsLabelTest, IconFontLabelsDrawTheIconSet) {
    auto* L = AddLabel(u"\uE74A");
    L->FontName = IconFontName;
    const TRect Up = TextBox();
    ASSERT_NE(Up, TRect{});
    EXPECT_NEAR(CentreX(Up), CentreX(LabelRect), 2);
    EXPECT_NEAR(CentreY(Up), CentreY(LabelRect), 2);
    const TDrawImage UpImage = Form.Drawn();
    L->SetText(u"\uE74B");
    const TDrawImage DownImage = Form.Drawn();
    const auto Back = UpImage.At(LabelRect.Left + 2, LabelRect.Top + 2);
    int32_t Same = 0, Ink = 0;
    for (int32_t y = Up.Top; y < Up.Bottom; ++y)
        for (int32_t x = Up.Left; x < Up.Right; ++x) {
            const bool A = UpImage.At(x, y) != Back;
            Ink += A;
            Same += A && UpImage.At(x, y) == DownImage.At(x, y);
        }
    ASSERT_GT(Ink, 0);
    EXPECT_LT(Same, Ink * 3 / 4);
}
