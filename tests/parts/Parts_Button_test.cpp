// Push buttons, check boxes and radio groups on an offscreen form: clicks only where the press
// went, toggling, the radio layout, the arrow keys that wrap, and groups without a usable layout.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "base/All_Mouse.h"
#include "parts/Parts_Button.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_RadioButton.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Application.h"

using namespace formtest;

namespace {

constexpr TAlphaColor FormGround = 0xFFC8D0D8;

class PartsButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
    template <typename T>
    T* Add(const TRect& R) {
        auto* P = Form.CreatePartsOf<T>();
        RCust C;
        C.Init();
        P->SetCust(C);
        P->SetAllRect(R);
        return P;
    }
    TImageForm Form{320, 200, FormGround};
};

// Press on the button, release on it: a click. Press, drag off, release elsewhere: no click and
// no pressed look left behind. The right button does nothing.
TEST_F(PartsButtonTest, ClickOnlyWhereThePressWent) {
    auto* A = Add<TPartsButton>(TRect{10, 10, 40, 40});
    auto* B = Add<TPartsButton>(TRect{50, 10, 80, 40});
    int32_t ClicksA = 0, ClicksB = 0;
    A->OnClick = [&] { ++ClicksA; };
    B->OnClick = [&] { ++ClicksB; };
    Form.Show();
    Press(Form, 20, 20);
    EXPECT_TRUE(A->IsMouseDown());
    Release(Form, 20, 20);
    EXPECT_EQ(ClicksA, 1);
    EXPECT_FALSE(A->IsMouseDown());

    Press(Form, 20, 20);
    Move(Form, 200, 150, Qt::LeftButton);
    Release(Form, 200, 150);
    EXPECT_FALSE(A->IsMouseDown());
    Press(Form, 20, 20);
    Release(Form, 60, 20);  // on the other button
    EXPECT_EQ(ClicksA, 1);
    EXPECT_EQ(ClicksB, 0);

    Press(Form, 20, 20, Qt::RightButton);
    Release(Form, 20, 20, Qt::RightButton);
    EXPECT_EQ(ClicksA, 1);
    EXPECT_FALSE(A->IsMouseDown());
}

// The first change after a form is shown reaches the screen: hovering a button just shown
// lays its plate in the form's buffer (the show's own drawing used to swallow that repaint).
TEST_F(PartsButtonTest, FirstHoverAfterShowIsDrawn) {
    auto* B = Add<TPartsButton>(TRect{10, 10, 40, 40});
    Form.Show();
    Move(Form, 20, 20);
    ASSERT_TRUE(B->IsMouseHover());
    EXPECT_EQ(Form.BackBuffer().Pixel(11, 11) & 0xFFFFFF, B->Cust().QuarterBackColor & 0xFFFFFF);
}

// The pressed button draws one MouseDownOffset lower; hover lays a plate.
TEST_F(PartsButtonTest, PressedAndHoverLook) {
    auto* Swatch = Add<TPartsButtonColor>(TRect{10, 10, 40, 40});
    Swatch->Color = 0xFF2080C0;
    Form.Show();
    EXPECT_EQ(BoxNot(Form.Drawn(), TRect{0, 0, 100, 100}, FormGround), (TRect{10, 10, 40, 40}));
    Press(Form, 20, 20);
    const TDrawImage Pressed = Form.Drawn();
    EXPECT_EQ(CountColour(Pressed, TRect{10, 10, 40, 10 + MouseDownOffset}, Swatch->Cust().BackColor),
              30 * MouseDownOffset);
    EXPECT_EQ(Pressed.At(35, 39 + MouseDownOffset), 0x2080C0u);
}

TEST_F(PartsButtonTest, CheckBoxToggles) {
    auto* Box = Add<TPartsCheck>(TRect{});
    Box->CheckCaption = u"縦書き";
    Box->ReflectCheckPosition(10, 20);
    const int32_t Short = RectW(Box->AllRect());
    Box->CheckCaption = u"縦書きで原稿用紙に合わせる";
    Box->ReflectCheckPosition(10, 20);
    EXPECT_EQ(Box->Position(), (TPoint{10, 20}));
    EXPECT_GT(RectW(Box->AllRect()), Short);
    EXPECT_EQ(RectH(Box->CheckRect()), Box->Cust().FontHeight);
    EXPECT_EQ(Box->Cust().FontName, u"游ゴシック Medium");

    int32_t Checks = 0;
    Box->OnCheck = [&] { ++Checks; };
    Form.Show();
    Press(Form, Box->AllRect().Right - 2, 22);  // on the caption
    Release(Form, Box->AllRect().Right - 2, 22);
    EXPECT_TRUE(Box->Checked);
    EXPECT_TRUE(Box->Active());
    Box->PartsKeyDown(0, u" ", TShiftState{ssShift});
    EXPECT_TRUE(Box->Checked);
    Box->PartsKeyDown(0, u" ", TShiftState{});
    EXPECT_FALSE(Box->Checked);
    EXPECT_EQ(Checks, 2);

    Box->Enable = false;
    Box->PartsMouseDown(mbLeft, TShiftState{}, TPoint{12, 22}, TPoint{});
    EXPECT_FALSE(Box->Checked);
    EXPECT_EQ(Checks, 2);
}

TEST_F(PartsButtonTest, RadioLayout) {
    auto* G = Form.CreatePartsOf<TPartsRadioButton>();
    G->SetButtonCommaTexts(u"縦,横,両方");
    G->SetAllRect(TRect{10, 10, 210, 100});
    EXPECT_EQ(G->Cust().FontName, u"Yu Gothic UI");
    ASSERT_EQ(G->ButtonCount(), 3);
    EXPECT_EQ(G->ButtonHeightWithInterval(), 30);
    const RRadioButton& Second = G->RadioButtons()[1];
    EXPECT_EQ(Second.Caption, u"横");
    EXPECT_EQ(Second.ButtonRect, (TRect{10, 40, 210, 64}));
    EXPECT_EQ(Second.CheckRect, (TRect{16, 46, 28, 58}));
    EXPECT_EQ(Second.CaptionRect.Left, 28 + G->Cust().HalfFontHeight);
    EXPECT_EQ(Second.MarkRect, (TRect{Second.CaptionRect.Left + 6, 46, Second.CaptionRect.Left + 18, 58}));

    // Existing rows keep their mark colours; out of range is 0 and ignored.
    G->SetButtonColor(0, 0xFFFF0000);
    G->SetButtonColor(7, 0xFF00FF00);
    G->SetButtonCommaTexts(u"縦,横,両方,なし");
    EXPECT_EQ(G->GetButtonColor(0), 0xFFFF0000u);
    EXPECT_EQ(G->GetButtonColor(3), 0u);
    EXPECT_EQ(G->GetButtonColor(-1), 0u);
}

// A caption longer than its plate (the colour bar's 「テキストカーソル色」 in a narrow bar) is drawn
// smaller and ends before the plate's end; short captions stay as they are.
TEST_F(PartsButtonTest, RadioCaptionsFitTheirPlates) {
    auto* G = Form.CreatePartsOf<TPartsRadioButton>();
    RCust C = G->Cust();
    C.FrontColor = 0xFF000000;
    C.BackColor = 0xFFFFFFFF;
    G->SetCust(C);
    G->SetButtonCommaTexts(u"文字色,背景色,選択色,テキストカーソル色");
    G->SetAllRect(TRect{10, 10, 160, 150});
    const TDrawImage Image = Form.Drawn();
    const auto Dark = [&](const TRect& R) {
        int32_t N = 0;
        for (int32_t y = R.Top; y < R.Bottom; ++y)
            for (int32_t x = R.Left; x < R.Right; ++x) {
                const uint32_t P = Image.At(x, y);
                N += ((P >> 16) & 0xFF) < 0x70 && ((P >> 8) & 0xFF) < 0x70 && (P & 0xFF) < 0x70;
            }
        return N;
    };
    const int32_t Half = G->Cust().HalfFontHeight;
    for (const RRadioButton& Row : G->RadioButtons()) {
        const TRect& R = Row.CaptionRect;
        EXPECT_GT(Dark(TRect{Row.MarkRect.Right, R.Top, R.Right, R.Bottom}), 20) << Row.Index;
        EXPECT_EQ(Dark(TRect{R.Right - Half, R.Top, R.Right, R.Bottom}), 0) << Row.Index;
    }
}

// Presses pick the row under the pointer; the arrows wrap at both ends and fire also when the
// row stays; Up with nothing selected picks the last row.
TEST_F(PartsButtonTest, RadioSelects) {
    auto* G = Form.CreatePartsOf<TPartsRadioButton>();
    G->SetButtonCommaTexts(u"縦,横,両方");
    G->SetAllRect(TRect{10, 10, 210, 100});
    int32_t Events = 0;
    G->OnSelectChange = [&] { ++Events; };
    Form.Show();
    Press(Form, 100, 75);
    EXPECT_EQ(G->SelectIndex, 2);
    Press(Form, 100, 100);  // the bottom edge: still the last row
    EXPECT_EQ(G->SelectIndex, 2);
    EXPECT_EQ(Events, 2);

    const struct {
        int32_t From;
        uint16_t Key;
        int32_t To;
    } Rows[] = {{2, VkPartsDown, 0}, {0, VkPartsUp, 2}, {1, VkPartsDown, 2}, {1, VkPartsUp, 0},
                {-1, VkPartsDown, 0}, {-1, VkPartsUp, 2}};
    for (const auto& R : Rows) {
        G->SelectIndex = R.From;
        const int32_t Before = Events;
        G->PartsKeyDown(R.Key, u"", TShiftState{});
        EXPECT_EQ(G->SelectIndex, R.To) << R.From << " " << R.Key;
        EXPECT_EQ(Events, Before + 1);
    }
}

// A group without rows, or lower than its rows, has no layout: nothing drawn, presses and keys
// ignored, nothing divided by zero.
TEST_F(PartsButtonTest, RadioWithoutLayout) {
    const struct {
        String Texts;
        TRect Rect;
    } Rows[] = {{u"", TRect{10, 10, 210, 100}}, {u"一,二,三,四", TRect{10, 10, 210, 13}}};
    for (const auto& R : Rows) {
        TImageForm F{320, 200, FormGround};
        auto* G = F.CreatePartsOf<TPartsRadioButton>();
        G->SetButtonCommaTexts(R.Texts);
        G->SetAllRect(R.Rect);
        int32_t Events = 0;
        G->OnSelectChange = [&] { ++Events; };
        F.Show();
        Press(F, 20, 11);
        G->DoChangeActive(true);
        G->PartsKeyDown(VkPartsDown, u"", TShiftState{});
        EXPECT_EQ(Events, 0);
        EXPECT_EQ(G->SelectIndex, -1);
        const TDrawImage I = F.Drawn();
        EXPECT_EQ(BoxNot(I, TRect{0, 0, 300, 150}, FormGround), TRect{});
    }
}

// A mark of the plate's colour gets a ring; a mark of 0 is not drawn.
TEST_F(PartsButtonTest, RadioMarks) {
    auto* G = Form.CreatePartsOf<TPartsRadioButton>();
    G->SetButtonCommaTexts(u"白,なし");
    G->SetAllRect(TRect{10, 10, 210, 70});
    G->SetButtonColor(0, G->Cust().BackColor);
    const TDrawImage Image = Form.Drawn();
    const TRect Mark0 = G->RadioButtons()[0].MarkRect;
    const TRect Mark1 = G->RadioButtons()[1].MarkRect;
    EXPECT_GT(Image.InkBox(Mark0).Right, 0);
    EXPECT_EQ(CountColour(Image, Mark1, G->Cust().BackColor), RectW(Mark1) * RectH(Mark1));
}

}  // namespace
