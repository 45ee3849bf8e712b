// The colour palette and the colour grid: their layouts, the square and hue bitmaps, presses,
// drags clamped to the square, keys (the hue wraps), and colours dropped on the grid.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "base/Unit_Color.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_Rect.h"
#include "parts/Parts_Slider.h"
#include "platform/Vcl_Application.h"

using namespace formtest;

namespace {

constexpr TAlphaColor FormGround = 0xFFC8D0D8;

class PartsColorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
    TPartsColorPalette* AddPalette() {
        auto* P = Form.CreatePartsOf<TPartsColorPalette>();
        P->SetAllRect(TRect{10, 10, 210, 40});  // the height given is not kept
        return P;
    }
    TImageForm Form{320, 340, FormGround};
};

TEST_F(PartsColorTest, PaletteLayout) {
    auto* P = AddPalette();
    EXPECT_EQ(P->SelectColorRect(), (TRect{10, 10, 210, 40}));
    EXPECT_EQ(P->SaturationLuminanceRect(), (TRect{10, 60, 210, 260}));
    EXPECT_EQ(P->HueRect(), (TRect{10, 280, 210, 300}));
    EXPECT_EQ(RectH(P->AllRect()), 290);

    // The square for the current hue: white at the top-left, the hue at the top-right, black
    // along the whole bottom row.
    const TBitmap& Sq = P->SaturationLuminanceBitmap();
    ASSERT_EQ(Sq.Width(), 200);
    EXPECT_EQ(Sq.Pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    for (int32_t x : {0, 100, 199}) EXPECT_EQ(Sq.Pixel(x, 199) & 0xFFFFFF, 0u) << x;
    EXPECT_EQ(P->HueBitmap().Pixel(0, 5) & 0xFFFFFF, 0xFF0000u);

    // Drawn whole: the square's middle and its bottom row on the form.
    const TDrawImage Image = Form.Drawn();
    EXPECT_EQ(Image.At(10 + 150, 60 + 100), Sq.Pixel(150, 100) & 0xFFFFFF);
    EXPECT_EQ(Image.At(10 + 50, 60 + 199), 0u);
}

// A press on the square picks saturation and value; on the hue bar the hue; a drag that leaves
// the square but stays in the part is clamped to its edge.
TEST_F(PartsColorTest, PalettePressAndDrag) {
    auto* P = AddPalette();
    int32_t Changes = 0;
    P->OnChange = [&] { ++Changes; };
    Form.Show();
    Press(Form, 110, 260);  // the bottom edge of the square
    EXPECT_EQ(P->Luminance(), 0.0f);
    EXPECT_EQ(P->SelectColor() & 0xFFFFFF, 0u);
    Move(Form, 210, 100, Qt::LeftButton);  // the right edge: clamped into the square
    EXPECT_FLOAT_EQ(P->Saturation(), 199.0f / 200);
    Move(Form, 60, 60, Qt::LeftButton);
    EXPECT_FLOAT_EQ(P->Saturation(), 0.25f);
    EXPECT_FLOAT_EQ(P->Luminance(), 1.0f);
    Release(Form, 60, 60);
    EXPECT_GE(Changes, 2);

    Press(Form, 10 + 100, 290);  // the hue bar's middle: cyan
    Release(Form, 110, 290);
    EXPECT_FLOAT_EQ(P->Hue(), 0.5f);
    EXPECT_EQ(P->SaturationLuminanceBitmap().Pixel(199, 0), HsvToAlphaColor(0.5f, 199.0f / 200, 1));
}

// Another part's drag passing over the palette is neither taken nor cancelled.
TEST_F(PartsColorTest, PaletteLeavesOtherDragsAlone) {
    auto* P = AddPalette();
    auto* S = Form.CreatePartsOf<TPartsSlider>();
    S->SetAllRect(TRect{0, 305, 320, 330});  // below the palette
    S->SetValue(50);
    const TAlphaColor Before = P->SelectColor();
    Form.Show();
    const int32_t BarX = (S->BarRect().Left + S->BarRect().Right) / 2;
    Press(Form, BarX, 318);
    Move(Form, 100, 150, Qt::LeftButton);  // over the square
    Move(Form, 60, 25, Qt::LeftButton);    // over the sample strip
    EXPECT_LT(S->Value(), 50);
    Move(Form, 318, 318, Qt::LeftButton);
    EXPECT_EQ(S->Value(), 100);
    Release(Form, 318, 318);
    EXPECT_EQ(P->SelectColor(), Before);
}

TEST_F(PartsColorTest, PaletteKeys) {
    auto* P = AddPalette();
    P->SetSelectColor(HsvToAlphaColor(0.5f, 1.0f, 0.6f));
    int32_t Changes = 0;
    P->OnChange = [&] { ++Changes; };
    const struct {
        uint16_t Key;
        TShiftState Shift;
        float Hue, Saturation, Value;
        int32_t Reports;
    } Rows[] = {
        {VkPartsRight, TShiftState{ssCtrl}, 0.51f, 1.0f, 0.6f, 1},  // hue up
        {VkPartsRight, TShiftState{}, 0.51f, 1.0f, 0.6f, 1},        // saturation stays at 1 but still reports
        {VkPartsLeft, TShiftState{}, 0.51f, 0.99f, 0.6f, 1},
        {VkPartsUp, TShiftState{}, 0.51f, 0.99f, 0.61f, 1},
        {VkPartsDown, TShiftState{}, 0.51f, 0.99f, 0.6f, 1},
        // Other shift states make other shortcuts: nothing moves, nothing reports.
        {VkPartsLeft, TShiftState{ssShift}, 0.51f, 0.99f, 0.6f, 0},
        {VkPartsUp, TShiftState{ssCtrl}, 0.51f, 0.99f, 0.6f, 0},
        {VkPartsRight, TShiftState{ssCtrl, ssShift}, 0.51f, 0.99f, 0.6f, 0},
        {VkPartsDown, TShiftState{ssAlt}, 0.51f, 0.99f, 0.6f, 0},
    };
    for (const auto& R : Rows) {
        const int32_t Before = Changes;
        P->PartsKeyDown(R.Key, u"", R.Shift);
        EXPECT_NEAR(P->Hue(), R.Hue, 1e-4) << R.Key;
        EXPECT_NEAR(P->Saturation(), R.Saturation, 1e-4) << R.Key;
        EXPECT_NEAR(P->Luminance(), R.Value, 1e-4) << R.Key;
        EXPECT_EQ(Changes, Before + R.Reports) << R.Key;
    }
    // The hue wraps at both ends.
    P->SetSelectColor(0xFFFF0000);
    P->PartsKeyDown(VkPartsLeft, u"", TShiftState{ssCtrl});
    EXPECT_NEAR(P->Hue(), 0.99f, 1e-4);
    P->PartsKeyDown(VkPartsRight, u"", TShiftState{ssCtrl});
    P->PartsKeyDown(VkPartsRight, u"", TShiftState{ssCtrl});
    EXPECT_NEAR(P->Hue(), 0.01f, 1e-4);
}

// The strip shows the sample background, or the chosen colour when none is set.
TEST_F(PartsColorTest, PaletteStrip) {
    auto* P = AddPalette();
    P->ReflectOption(0xFF3060A0, 0, 0xFFF0E0C0, u"");
    EXPECT_EQ(Form.Drawn().At(20, 20), 0xF0E0C0u);
    P->ReflectOption(0xFF3060A0, 0, 0, u"");
    EXPECT_EQ(Form.Drawn().At(20, 20), 0x3060A0u);
}

TEST_F(PartsColorTest, GridLayoutAndDrop) {
    auto* G = Form.CreatePartsOf<TPartsColorGrid>();
    G->MouseDragEnable = true;
    G->SetAllRect(TRect{10, 10, 110, 200});
    EXPECT_EQ(G->GridSize(), 9);
    EXPECT_EQ(G->IntervalSpace(), 1);
    EXPECT_EQ(G->GridRect()[9], (TRect{100, 10, 109, 19}));
    EXPECT_EQ(G->GridRect()[10], (TRect{10, 20, 19, 29}));
    EXPECT_EQ(G->AllRect().Bottom, 10 + 19);

    AGridColor Colors{};
    Colors[3] = 0xFF102030;
    G->ReflectOption(Colors, 0);
    Form.Show();
    Press(Form, 44, 14);
    EXPECT_EQ(G->SelectColor, 0xFF102030u);
    EXPECT_EQ(G->GetColorOfMousePointOnWindow(TPoint{44, 14}), 0xFF102030u);
    Release(Form, 44, 14);

    // A colour dragged in drops on the cell under the release; outside every cell nothing
    // drops, but the drag is over either way.
    G->DraggingColor = 0xFFAABBCC;
    G->PartsMouseUp(mbLeft, TShiftState{}, TPoint{300, 300}, TPoint{});
    EXPECT_EQ(G->DraggingColor, 0u);
    G->DraggingColor = 0xFFAABBCC;
    G->PartsMouseDrag(TShiftState{}, TPoint{14, 24}, TPoint{});
    EXPECT_EQ(G->DraggingIndex(), 10);
    G->PartsMouseUp(mbLeft, TShiftState{}, TPoint{14, 24}, TPoint{});
    EXPECT_EQ(G->GridColor()[10], 0xFFAABBCCu);
    EXPECT_EQ(G->DraggingIndex(), -1);
    int32_t Dropped = 0;
    for (TAlphaColor C : G->GridColor()) Dropped += C == 0xFFAABBCCu;
    EXPECT_EQ(Dropped, 1);
}

// A cell looks pressed (drawn lower) only while its own press is held: a later press on another
// part of the form (the palette, a button) leaves the cell where it is.
TEST_F(PartsColorTest, GridCellLooksPressedOnlyUnderItsOwnPress) {
    auto* G = Form.CreatePartsOf<TPartsColorGrid>();
    G->SetAllRect(TRect{10, 10, 110, 200});
    AGridColor Colors{};
    Colors[3] = 0xFF102030;
    G->ReflectOption(Colors, 0);
    Form.Show();
    // The top row of cell 3 (40..49 × 10..19): ground while the cell is drawn lower.
    const auto CellAtRest = [&] { return Form.Drawn().At(45, 10) != (FormGround & 0xFFFFFFu); };
    EXPECT_TRUE(CellAtRest());
    Press(Form, 44, 14);
    EXPECT_FALSE(CellAtRest());
    Release(Form, 44, 14);
    EXPECT_TRUE(CellAtRest());
    Press(Form, 200, 300);
    EXPECT_TRUE(CellAtRest());
    Release(Form, 200, 300);
    EXPECT_EQ(G->SelectColor, 0xFF102030u);  // the pick stays
}

}  // namespace
