// The value slider: the two-half mapping, the steps, SetValue outside the range, drags pinned at
// the ends, the double-click reset, and degenerate ranges and widths.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_Rect.h"
#include "parts/Parts_Slider.h"
#include "platform/Vcl_Application.h"

using namespace formtest;

namespace {

constexpr TAlphaColor FormGround = 0xFFC8D0D8;

class PartsSliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
    TPartsSlider* AddSlider(int32_t Min, int32_t Center, int32_t Max, int32_t Value,
                            const TRect& R = {10, 10, 310, 40}) {
        return MakeSlider(Form, Min, Center, Max, Value, R);
    }
    // A slider on a form of its own (a table row each).
    static TPartsSlider* MakeSlider(TImageForm& F, int32_t Min, int32_t Center, int32_t Max, int32_t Value,
                                    const TRect& R = {10, 10, 310, 40}) {
        auto* S = F.CreatePartsOf<TPartsSlider>();
        RCust C;
        C.Init();
        S->SetCust(C);
        S->Min = Min;
        S->Center = Center;
        S->Max = Max;
        S->SetAllRect(R);
        S->SetValue(Value);
        return S;
    }
    TImageForm Form{320, 60, FormGround};
};

TEST_F(PartsSliderTest, StepsStayInTheirHalf) {
    const struct {
        int32_t Min, Center, Max, From;
        bool Up;
        int32_t To;
    } Rows[] = {
        {0, 50, 100, 95, true, 100},   // clamped at Max
        {0, 50, 100, 55, false, 50},   // never passes Center
        {0, 50, 100, 50, false, 45},
        {0, 50, 100, 100, true, 100},  // at Max: nothing
        {50, 100, 400, 100, true, 130},
        {50, 100, 400, 100, false, 95},
        {0, 5, 100, 3, true, 4},       // a half range of 5 still steps by 1
        {0, 5, 100, 3, false, 2},
        {0, 95, 100, 97, true, 98},
    };
    for (const auto& R : Rows) {
        TImageForm F{320, 60, FormGround};
        auto* S = MakeSlider(F, R.Min, R.Center, R.Max, R.From);
        int32_t Slides = 0;
        S->OnSlide = [&] { ++Slides; };
        R.Up ? S->StepUp() : S->StepDown();
        EXPECT_EQ(S->Value(), R.To) << R.Min << "/" << R.Center << "/" << R.Max << " from " << R.From;
        EXPECT_EQ(Slides, R.To != R.From ? 1 : 0);
        EXPECT_EQ(S->PlusEnable(), R.To < R.Max);
        EXPECT_EQ(S->MinusEnable(), R.Min < R.To);
    }
}

// Center sits in the middle of the line whatever the range; positions map back to values and
// clamp at the ends.
TEST_F(PartsSliderTest, MappingSplitsAtCenter) {
    auto* S = AddSlider(50, 100, 400, 100);
    const TRect Range = S->BarRangeRect();
    const int32_t Half = (RectW(Range) - 6) / 2;
    const int32_t Offset = Range.Left - S->AllRect().Left;
    EXPECT_EQ(S->ValueToBarPosition(100), Offset + Half + 3);
    EXPECT_EQ(S->ValueToBarPosition(50), Offset + 3);
    EXPECT_EQ(S->ValueToBarPosition(400), Offset + 2 * Half + 3);
    EXPECT_EQ((S->BarRect().Left + S->BarRect().Right) / 2, S->AllRect().Left + Offset + Half + 3);
    EXPECT_EQ(S->BarPositionToValue(Half + 3), 100);
    EXPECT_EQ(S->BarPositionToValue(3), 50);
    EXPECT_EQ(S->BarPositionToValue(2 * Half + 3), 400);
    EXPECT_EQ(S->BarPositionToValue(-500), 50);
    EXPECT_EQ(S->BarPositionToValue(5000), 400);
}

// A line too short for a half and a Center at either end map without dividing by zero.
TEST_F(PartsSliderTest, DegenerateRangesMap) {
    const struct {
        int32_t Min, Center, Max;
        TRect Rect;
    } Rows[] = {{0, 0, 100, TRect{10, 10, 310, 40}},
                {0, 100, 100, TRect{10, 10, 310, 40}},
                {0, 50, 100, TRect{10, 10, 10 + 2 * 0 + 6, 40}}};
    for (const auto& R : Rows) {
        auto* S = AddSlider(R.Min, R.Center, R.Max, R.Center, R.Rect);
        for (int32_t V : {R.Min, R.Center, R.Max}) {
            const int32_t X = S->ValueToBarPosition(V) - (S->BarRangeRect().Left - S->AllRect().Left);
            const int32_t Back = S->BarPositionToValue(X);
            EXPECT_GE(Back, R.Min);
            EXPECT_LE(Back, R.Max);
        }
        EXPECT_EQ(S->BarPositionToValue(-100), R.Min);
        EXPECT_EQ(S->BarPositionToValue(10000), R.Max);
    }
}

// Outside Min..Max the value is kept but neither bar nor number shows.
TEST_F(PartsSliderTest, ValueOutsideTheRangeHidesTheBar) {
    auto* S = AddSlider(0, 50, 100, 50);
    const TRect Bar = S->BarRect();
    const int32_t Ink = Form.Drawn().InkCount(Bar);
    S->SetValue(150);
    EXPECT_EQ(S->Value(), 150);
    EXPECT_FALSE(S->PlusEnable());
    const TDrawImage Image = Form.Drawn();
    EXPECT_LT(Image.InkCount(Bar), Ink);
}

// Dragging the bar past either end pins the value; a double click on the line resets it once;
// the arrows step while focused.
TEST_F(PartsSliderTest, DragResetAndKeys) {
    auto* S = AddSlider(0, 50, 100, 50);
    S->DoubleClickValue = 30;
    int32_t Slides = 0;
    S->OnSlide = [&] { ++Slides; };
    Form.Show();
    const int32_t BarX = (S->BarRect().Left + S->BarRect().Right) / 2;
    Press(Form, BarX, 25);
    Move(Form, BarX + 500, 25, Qt::LeftButton);
    EXPECT_EQ(S->Value(), 100);
    Move(Form, -200, 25, Qt::LeftButton);
    EXPECT_EQ(S->Value(), 0);
    Release(Form, -200, 25);
    const int32_t AfterDrag = Slides;
    EXPECT_GE(AfterDrag, 2);

    // A press beside the bar steps; the second press of a double click resets.
    const int32_t LineX = S->DoubleClickRect().Right - 5;
    Press(Form, LineX, 25);
    Release(Form, LineX, 25);
    EXPECT_EQ(S->Value(), 5);
    DoubleClickEvent(Form, LineX, 25);
    Release(Form, LineX, 25);
    EXPECT_EQ(S->Value(), 30);
    EXPECT_EQ(Slides, AfterDrag + 2);

    S->DoChangeActive(true);
    S->PartsKeyDown(VkPartsRight, u"", TShiftState{});
    EXPECT_EQ(S->Value(), 35);
    S->PartsKeyDown(VkPartsLeft, u"", TShiftState{});
    EXPECT_EQ(S->Value(), 30);
}

// A reset value the owner left outside Min..Max (the default 0 of a 5..150 slider) resets to
// the nearest end: the owner never gets a value its slider cannot show.
TEST_F(PartsSliderTest, ResetStaysInTheRange) {
    const struct {
        int32_t Min, Center, Max, Reset, Expected;
    } Rows[] = {{5, 75, 150, 0, 5}, {5, 75, 150, 400, 150}, {-100, 0, 100, 0, 0}, {1, 50, 100, 20, 20}};
    for (const auto& R : Rows) {
        TImageForm F{320, 60, FormGround};
        auto* S = MakeSlider(F, R.Min, R.Center, R.Max, R.Center);
        S->DoubleClickValue = R.Reset;
        int32_t Slides = 0;
        S->OnSlide = [&] { ++Slides; };
        F.Show();
        const int32_t LineX = S->DoubleClickRect().Left + 3;
        Press(F, LineX, 25);  // the first click steps down
        Release(F, LineX, 25);
        const int32_t Before = Slides;
        DoubleClickEvent(F, LineX, 25);
        Release(F, LineX, 25);
        EXPECT_EQ(S->Value(), R.Expected) << R.Min << ".." << R.Max << " reset " << R.Reset;
        EXPECT_EQ(S->MinusEnable(), R.Min < R.Expected);
        EXPECT_EQ(Slides, Before + 1);
    }
}

}  // namespace
