// Bitmaps are written pixel by pixel; hue keys wrap the hue into 0..1; V below 0.005 is 0 in
// Single arithmetic, so the bottom row of a 200-pixel square is black. The form offers every drag
// to every part: the palette takes (and cancels) only drags whose left press went to it, so
// another part's drag passing over it is left alone. Keys compare key and shift state as one
// shortcut (Shift+arrow, Ctrl+up do nothing).
//
// Grid: an empty cell (colour 0) shows no selection marker, even when the selected colour is 0;
// otherwise every empty cell would look chosen. The pressed cell is the one of the press being
// held: a press outside the cells clears it, so that pressing the palette or a button beside the
// grid does not show the last picked cell pressed.

#include "parts/Parts_ColorPalette.h"

#include <algorithm>
#include <cmath>

#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "parts/Form_Base.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Screen.h"

namespace {

constexpr float KeyStep = 0.01f;

// Values this close to black are black, so that the bottom row of the square is.
float ValueOfRow(int32_t Y, int32_t W) {
    // Row 0 gives 1 and row 100 of a 200-pixel square gives 0.5. The picture, the picking and the
    // marker all count rows from the top this way, so a change here must keep them in step. W must
    // not be 0; the callers return before that.
    const float V = 1.0f - static_cast<float>(Y) / static_cast<float>(W);
    return V < 0.005f ? 0.0f : V;
}

// Takes the fractional part, so 1.25 becomes 0.25 and -0.01 becomes 0.99. A tiny negative hue such
// as -1e-9 rounds up to exactly 1.0 in Single after the subtraction, and the last test turns that
// into 0 to keep the result below 1.
float WrapHue(float Hue) {
    Hue -= std::floor(Hue);
    return Hue >= 1.0f ? 0.0f : Hue;
}

}  // namespace

// The colour is worked out from the default hue, saturation and value, so that the two forms of
// the selection agree before the owner sets one. The bitmaps exist from here on but have no pixels
// until a layout gives them a width.
TPartsColorPalette::TPartsColorPalette(TFormBase* Form)
    : TPartsBase(Form), FHueBitmap(std::make_unique<TBitmap>()),
      FSaturationLuminanceBitmap(std::make_unique<TBitmap>()) {
    SetActiveEnable(true);
    MouseDragEnable = true;
    FSelectColor = HsvToAlphaColor(FSelectHue, FSelectSaturation, FSelectLuminance);
}

TPartsColorPalette::~TPartsColorPalette() = default;

// The terms are the strip, a gap, the square, a gap and the hue bar, each truncated by itself as
// in ReflectAllRect; truncating their sum instead could differ by a few pixels. A width of 200
// gives 30 + 20 + 200 + 20 + 20 = 290.
int32_t TPartsColorPalette::HeightForWidth(int32_t W) {
    return TruncOf(W * 0.15) + TruncOf(W * 0.1) + W + TruncOf(W * 0.1) + TruncOf(W * 0.1);
}

// The width of R decides everything and its bottom is ignored. With R at the origin and 200 wide,
// the strip takes rows 0 to 30, the square 50 to 250 and the hue bar 270 to 290. Both bitmaps
// depend on the width, so they are made again at the end.
void TPartsColorPalette::ReflectAllRect(const TRect& R) {
    const int32_t W = RectW(R);
    FColorPaletteWidth = W;
    FTriangleSize = TruncOf(W * 0.03);
    FTriangleInterval = TruncOf(W * 0.04);
    const int32_t Gap = TruncOf(W * 0.1);
    FSelectColorHeight = TruncOf(W * 0.15);
    FSelectColorLineWidth = ScreenDpiScale(2);
    FSaturationLuminanceHeight = W;
    FHueHeight = TruncOf(W * 0.1);
    FSelectColorRect = TRect{R.Left, R.Top, R.Right, R.Top + FSelectColorHeight};
    const int32_t SquareTop = FSelectColorRect.Bottom + Gap;
    FSaturationLuminanceRect = TRect{R.Left, SquareTop, R.Right, SquareTop + W};
    const int32_t HueTop = FSaturationLuminanceRect.Bottom + Gap;
    FHueRect = TRect{R.Left, HueTop, R.Right, HueTop + FHueHeight};
    FAllRect = TRect{R.Left, R.Top, R.Right, FHueRect.Bottom};
    RefreshHueBitmap();
    RefreshSaturationLuminanceBitmap();
}

void TPartsColorPalette::RefreshHueBitmap() {
    const int32_t W = FColorPaletteWidth;
    // With no width yet there is nothing to draw, and the division below would be by zero. A
    // bitmap that cannot be resized is left alone.
    if (W <= 0 || FHueHeight <= 0 || !FHueBitmap->SetSize(W, FHueHeight)) return;
    for (int32_t x = 0; x < W; ++x) {
        int32_t r = 0, g = 0, b = 0;
        HsvToRgb(static_cast<float>(x) / static_cast<float>(W), 1, 1, r, g, b);
        const TAlphaColor C = 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
                              static_cast<uint32_t>(b);
        for (int32_t y = 0; y < FHueHeight; ++y) FHueBitmap->SetPixel(x, y, C);
    }
}

// The picture depends on the hue and the width, so it has to be made again after a change of
// either, but not when saturation or value moves. It converts W x W pixels. The last column is (W
// - 1) / W, 0.995 at 200 pixels, so the mouse cannot reach a saturation of exactly 1 while the
// keys can.
void TPartsColorPalette::RefreshSaturationLuminanceBitmap() {
    const int32_t W = FColorPaletteWidth;
    if (W <= 0 || !FSaturationLuminanceBitmap->SetSize(W, W)) return;
    for (int32_t y = 0; y < W; ++y) {
        const float V = ValueOfRow(y, W);
        for (int32_t x = 0; x < W; ++x)
            FSaturationLuminanceBitmap->SetPixel(
                x, y, HsvToAlphaColor(FSelectHue, static_cast<float>(x) / static_cast<float>(W), V));
    }
}

void TPartsColorPalette::ReflectOption(TAlphaColor ASelectColor, TAlphaColor ASampleTextColor,
                                       TAlphaColor ASampleBackColor, const String& ASampleStr) {
    FSelectColor = ASelectColor;
    FSampleTextColor = ASampleTextColor;
    FSampleBackColor = ASampleBackColor;
    FSampleStr = ASampleStr;
    SetAllRect(FAllRect);
    AlphaColorToHsv(FSelectColor, FSelectHue, FSelectSaturation, FSelectLuminance);
    // The square is made from FSelectHue, so it can be built for the new colour only after the
    // colour has been split into hue, saturation and value.
    RefreshSaturationLuminanceBitmap();
}

void TPartsColorPalette::SetSelectColor(TAlphaColor Value) {
    // Setting the present colour again keeps the stored hue, saturation and value. They are finer
    // than the eight bits per channel of a colour, so splitting it again could shift the markers
    // slightly.
    if (Value == FSelectColor) return;
    FSelectColor = Value;
    AlphaColorToHsv(FSelectColor, FSelectHue, FSelectSaturation, FSelectLuminance);
    RefreshSaturationLuminanceBitmap();
}

// This changes the selection as well as answering, so it is no plain query: PartsMouseDown relies
// on it for every press and drag step. 0 means that neither the hue bar nor the square was meant.
// A press in the square at column 60, row 50 of 200 gives saturation 0.3 and value 0.75.
TAlphaColor TPartsColorPalette::GetColorOfMousePointOnWindow(TPoint P) {
    const int32_t W = FColorPaletteWidth;
    if (W <= 0) return 0;
    TAlphaColor Result = 0;
    // A drag that began in the square keeps to the square: crossing the hue bar must not change
    // the hue.
    if (IsPointInRect(P, FHueRect) && !FSaturationLuminanceMouseDown) {
        FSelectHue = WrapHue(static_cast<float>(P.X - FHueRect.Left) / static_cast<float>(W));
        FSelectColor = HsvToAlphaColor(FSelectHue, 1, 1);
        RefreshSaturationLuminanceBitmap();
        Result = HsvToAlphaColor(FSelectHue, FSelectSaturation, FSelectLuminance);
    }
    if (IsPointInRect(P, FSaturationLuminanceRect) || FSaturationLuminanceMouseDown) {
        // While the square holds the drag the point may lie outside it, so it is brought to the
        // nearest column and row. Over the hue bar this gives the bottom row, which is black.
        const int32_t x = std::clamp(P.X - FSaturationLuminanceRect.Left, 0, W - 1);
        const int32_t y = std::clamp(P.Y - FSaturationLuminanceRect.Top, 0, W - 1);
        FSelectSaturation = static_cast<float>(x) / static_cast<float>(W);
        FSelectLuminance = ValueOfRow(y, W);
        Result = HsvToAlphaColor(FSelectHue, FSelectSaturation, FSelectLuminance);
    }
    return Result;
}

void TPartsColorPalette::DrawBody() {
    const RCust& C = FCust;
    const int32_t W = FColorPaletteWidth;
    // Holding the button on the strip shows the plain selected colour without the sample text.
    // Otherwise a sample back colour of 0 means that the selected colour is the background being
    // chosen, and below a sample text colour of 0 does the same for the text.
    const TAlphaColor Strip = FSampleBackColor != 0 && !FSelectColorMouseDown ? FSampleBackColor : FSelectColor;
    AllDrawFillRect(FSelectColorRect, Strip);
    if (!FSelectColorMouseDown && !FSampleStr.empty()) {
        const int32_t h = TruncOf(RectH(FSelectColorRect) * 0.8);
        const int32_t w = GetTextDrawWidth(FSampleStr, C.FontName, h, false);
        AllDrawTextOut(FSampleStr, FSelectColorRect.Left + (RectW(FSelectColorRect) - w) / 2,
                       FSelectColorRect.Top + (RectH(FSelectColorRect) - h) / 2, false, C.FontName, h,
                       FSampleTextColor != 0 ? FSampleTextColor : FSelectColor, 1);
    }
    const int32_t Line = Active() ? FSelectColorLineWidth : 1;
    // The frame lies outside the strip, so it hides none of the colour. When the strip has the
    // very colour of the ground, the frame changes to BackColor.
    AllDrawFrameRectSolid(GrownRect(FSelectColorRect, Line), Line,
                          Strip == C.GroundColor ? C.BackColor : C.FrontColor);

    const TRect& Sq = FSaturationLuminanceRect;
    AllDrawBitmap(Sq.Left, Sq.Top, *FSaturationLuminanceBitmap, 1);
    // Saturation 1 and value 0 would put the marker one pixel outside the square, hence the
    // clamps. Saturation 0.3 and value 0.75 at a width of 200 come back to column 60, row 50, the
    // point that picked them.
    const int32_t mx = std::clamp(Sq.Left + TruncOf(W * FSelectSaturation), Sq.Left, Sq.Right - 1);
    const int32_t my = std::clamp(Sq.Bottom - TruncOf(W * FSelectLuminance), Sq.Top, Sq.Bottom - 1);
    // The rows darken downwards, so the marker is black in the upper half and white in the lower.
    const TAlphaColor Marker = my < Sq.Top + W / 2 ? 0xFF000000u : 0xFFFFFFFFu;
    const int32_t s = FTriangleSize, d = FTriangleInterval;
    // Four triangles point at the chosen pixel from d pixels away, which leaves the colour itself
    // uncovered. At a width of 200 d is 8 and each triangle is 6 deep.
    AllDrawFillTriangle(TPoint{mx, my - d}, TPoint{mx - s, my - d - s}, TPoint{mx + s, my - d - s}, Marker);
    AllDrawFillTriangle(TPoint{mx, my + d}, TPoint{mx - s, my + d + s}, TPoint{mx + s, my + d + s}, Marker);
    AllDrawFillTriangle(TPoint{mx - d, my}, TPoint{mx - d - s, my - s}, TPoint{mx - d - s, my + s}, Marker);
    AllDrawFillTriangle(TPoint{mx + d, my}, TPoint{mx + d + s, my - s}, TPoint{mx + d + s, my + s}, Marker);

    AllDrawBitmap(FHueRect.Left, FHueRect.Top, *FHueBitmap, 1);
    // A hue of exactly 1 is the same as 0 and is marked at the left end, not past the right one.
    const int32_t hx = FHueRect.Left + TruncOf(W * WrapHue(FSelectHue));
    // These two triangles stand above and below the bar, on the ground, so their colour is chosen
    // against the ground and not against the hue.
    const TAlphaColor HueMarker = IsDarkAlphaColor(C.GroundColor, 0.5f) ? 0xFFFFFFFFu : 0xFF000000u;
    const int32_t Top = FHueRect.Top - 1, Bottom = FHueRect.Bottom;
    AllDrawFillTriangle(TPoint{hx, Top}, TPoint{hx - s, Top - s}, TPoint{hx + s, Top - s}, HueMarker);
    AllDrawFillTriangle(TPoint{hx, Bottom}, TPoint{hx - s, Bottom + s}, TPoint{hx + s, Bottom + s}, HueMarker);
}

void TPartsColorPalette::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen,
                                               RHintInfo& HintInfo) {
    TPartsBase::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
    const struct {
        const TRect* Area;
        const char16_t* Suffix;
    } Areas[] = {{&FSelectColorRect, u"Select"}, {&FSaturationLuminanceRect, u"SaturationLuminance"},
                 {&FHueRect, u"Hue"}};
    // The areas do not overlap, so the first hit is the one. The hint goes under the whole area
    // instead of under the pointer; in the gaps the position set by the base stays.
    for (const auto& A : Areas) {
        if (!IsPointInRect(HintPointOnWindow, *A.Area) || !Form()) continue;
        HintInfo.HintIdSubStr = A.Suffix;
        HintInfo.HintShowMouseRect = Form()->ClientToScreenRectAll(*A.Area);
        HintInfo.HintWindowPointOnScreen.Y = HintInfo.HintShowMouseRect.Bottom + PartsHintSpace;
        return;
    }
}

void TPartsColorPalette::PartsChangeCursor(TShiftState, TPoint P, TPoint, TCursor& MouseCursor) {
    if (Include(P)) MouseCursor = crArrow;
}

void TPartsColorPalette::PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) {
    // The form offers every drag to every part: another part's drag passing over the palette
    // is neither taken nor cancelled.
    if (!FMouseDownInParts || !Include(P)) return;
    // Leaving the square and the hue bar for the strip or a gap ends the drag at the form.
    if (!IsPointInRect(P, FSaturationLuminanceRect) && !IsPointInRect(P, FHueRect)) {
        if (Form()) Form()->MouseDragCancel();
        return;
    }
    // A drag step is handled as one more left press at the new point, so whatever PartsMouseDown
    // does must bear being repeated.
    PartsMouseDown(mbLeft, Shift, P, Q);
}

void TPartsColorPalette::PartsMouseDown(TMouseButton Button, TShiftState, TPoint P, TPoint) {
    if (Button != mbLeft) return;
    // Latched by the first press inside the part and kept until the release. PartsMouseDown also
    // runs for drag steps, which must not decide the ownership anew.
    if (!FMouseDownInParts) FMouseDownInParts = Include(P);
    const bool OnStrip = IsPointInRect(P, FSelectColorRect);
    if (OnStrip != FSelectColorMouseDown) {
        FSelectColorMouseDown = OnStrip;
        DoPaintCue();
    }
    const TAlphaColor Color = GetColorOfMousePointOnWindow(P);
    // 0 is no hit, and an unchanged colour fires nothing, so a drag resting on one pixel does not
    // flood the owner with OnChange.
    if (Color != 0 && Color != FSelectColor) {
        FSelectColor = Color;
        DoPaintCue();
        if (OnChange) OnChange();
    }
    // Set after the colour was taken, so it takes effect from the next drag step: from then on the
    // square holds the drag.
    if (IsPointInRect(P, FSaturationLuminanceRect)) FSaturationLuminanceMouseDown = true;
    if (IsPointInRect(P, FHueRect)) FHueMouseDown = true;
}

// The release ends the press state whatever the button and wherever the pointer is. A flag left
// standing would let the next drag over the palette count as its own.
void TPartsColorPalette::PartsMouseUp(TMouseButton, TShiftState, TPoint, TPoint) {
    if (FSelectColorMouseDown) {
        FSelectColorMouseDown = false;
        DoPaintCue();
    }
    FSaturationLuminanceMouseDown = false;
    FHueMouseDown = false;
    FMouseDownInParts = false;
}

void TPartsColorPalette::PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    // Key and shift state as one shortcut: Shift+arrow or Ctrl+up is not an arrow of its own.
    const TShortCut Code = KeyToShortCut(Key, KeyChar, Shift);
    bool Handled = true;
    if (Code == (scCtrl | VkPartsLeft) || Code == (scCtrl | VkPartsRight)) {
        // The hue goes round: 0.995 plus one step becomes 0.005. It is the one key change that
        // needs the square's picture made again.
        FSelectHue = WrapHue(FSelectHue + (Code == (scCtrl | VkPartsRight) ? KeyStep : -KeyStep));
        RefreshSaturationLuminanceBitmap();
    } else if (Code == VkPartsLeft || Code == VkPartsRight) {
        // Saturation, like value below, stops at its ends instead of wrapping: 0.995 plus a step
        // is 1, and further presses stay there.
        FSelectSaturation = std::clamp(FSelectSaturation + (Code == VkPartsRight ? KeyStep : -KeyStep), 0.0f, 1.0f);
    } else if (Code == VkPartsUp || Code == VkPartsDown) {
        FSelectLuminance = std::clamp(FSelectLuminance + (Code == VkPartsUp ? KeyStep : -KeyStep), 0.0f, 1.0f);
    } else {
        Handled = false;
    }
    if (Handled) {
        const TAlphaColor Color = HsvToAlphaColor(FSelectHue, FSelectSaturation, FSelectLuminance);
        if (Color != 0) FSelectColor = Color;
        // A handled key repaints and reports even at an end where the number did not move. The
        // base gets the key afterwards in both cases.
        DoPaintCue();
        if (OnChange) OnChange();
    }
    TPartsBase::PartsKeyDown(Key, KeyChar, Shift);
}

// --- The colour grid -----------------------------------------------------------------------------

TPartsColorGrid::TPartsColorGrid(TFormBase* Form) : TPartsBase(Form) {}

void TPartsColorGrid::ReflectAllRect(const TRect& R) {
    FGridSize = TruncOf(RectW(R) * 0.09);
    // The division drops the remainder. A width of 200 gives cells of 18 and gaps of 2, which fill
    // it exactly; 205 gives the same cells and gaps and leaves 7 pixels empty on the right, still
    // inside the part.
    FIntervalSpace = (RectW(R) - 10 * FGridSize) / 9;
    const int32_t Pitch = FGridSize + FIntervalSpace;
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t Left = R.Left + (i % 10) * Pitch;
        const int32_t Top = R.Top + (i / 10) * Pitch;
        FGridRect[static_cast<size_t>(i)] = TRect{Left, Top, Left + FGridSize, Top + FGridSize};
    }
    FAllRect = TRect{R.Left, R.Top, R.Right, R.Top + 2 * FGridSize + FIntervalSpace};
}

void TPartsColorGrid::ReflectOption(const AGridColor& AGridColors, TAlphaColor ASelectColor) {
    FGridColor = AGridColors;
    SelectColor = ASelectColor;
}

// The gaps between cells answer -1 like the outside, so callers have to test before indexing.
int32_t TPartsColorGrid::CellAt(TPoint P) const {
    for (int32_t i = 0; i < 20; ++i)
        if (IsPointInRect(P, FGridRect[static_cast<size_t>(i)])) return i;
    return -1;
}

// 0 stands both for a miss and for an empty cell; CellAt tells them apart.
TAlphaColor TPartsColorGrid::GetColorOfMousePointOnWindow(TPoint P) const {
    const int32_t i = CellAt(P);
    return i < 0 ? 0 : FGridColor[static_cast<size_t>(i)];
}

// R may differ from the cell's own rectangle, since DrawBody moves a pressed cell, so everything
// here is placed by R. The thick frame marks the cell under a drag.
void TPartsColorGrid::DrawCell(int32_t Index, const TRect& R) {
    const RCust& C = FCust;
    const TAlphaColor Color = FGridColor[static_cast<size_t>(Index)];
    if (Color != 0) AllDrawFillRect(R, Color);
    AllDrawFrameRectSolid(R, Index == FDraggingIndex ? 2 : 1, C.FrontColor);
    if (Color == 0 || Color != SelectColor) return;
    // The marker has to show on the cell's own colour: a dark cell gets a BackColor square set in
    // by the frame's pixel, a light one a larger FrontColor square that merges with the frame.
    if (IsDarkAlphaColor(Color, 0.5f)) {
        const int32_t s = TruncOf(RectH(R) * 0.3);
        AllDrawFillRect(TRect{R.Left + 1, R.Top + 1, R.Left + 1 + s, R.Top + 1 + s}, C.BackColor);
    } else {
        const int32_t s = TruncOf(RectH(R) * 0.4);
        AllDrawFillRect(TRect{R.Left, R.Top, R.Left + s, R.Top + s}, C.FrontColor);
    }
}

void TPartsColorGrid::DrawBody() {
    // FSelectIndex outlives the release, so the form's button state is needed as well, or the
    // picked cell would stay pressed.
    const bool Pressed = Form() && Form()->Mouse.IsMouseDown;
    for (int32_t i = 0; i < 20; ++i) {
        const TRect& R = FGridRect[static_cast<size_t>(i)];
        DrawCell(i, i == FSelectIndex && Pressed ? MovedRect(R, 0, MouseDownOffset) : R);
    }
}

void TPartsColorGrid::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // A new press forgets the cell marked by an earlier drag.
    FDraggingIndex = -1;
    const int32_t i = CellAt(P);
    if (i >= 0) {
        FSelectIndex = i;
        SelectColor = FGridColor[static_cast<size_t>(i)];
        DoPaintCue();
    } else if (FSelectIndex >= 0) {
        // The form offers every press to every part: a press elsewhere is no longer this cell's.
        FSelectIndex = -1;
        DoPaintCue();
    }
    // The base comes last, so anything it sets off already finds the new SelectColor.
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsColorGrid::PartsMouseDrag(TShiftState, TPoint P, TPoint) {
    const int32_t i = CellAt(P);
    // Repaints when the pointer enters another cell, a gap included, and not at each mouse
    // movement.
    if (i == FDraggingIndex) return;
    FDraggingIndex = i;
    DoPaintCue();
}

void TPartsColorGrid::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    FDraggingIndex = -1;
    // The colour is used up by the release even when it falls outside the cells; otherwise a later
    // release would drop it on a cell.
    if (DraggingColor != 0) {
        const int32_t i = CellAt(P);
        if (i >= 0) FGridColor[static_cast<size_t>(i)] = DraggingColor;
        DraggingColor = 0;
        DoPaintCue();
    }
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
}
