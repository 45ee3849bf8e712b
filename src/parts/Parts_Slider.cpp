// A step is at least 1 (a half range below 10 would freeze the keys and signs). The mappings take
// an empty half (Center at Min or Max) as its end and a line too short for a half as "left of the
// bar: Min, right: Max". A double-click reset is held to Min..Max, so an owner that never set
// DoubleClickValue does not get 0 from a 5..150 slider. SetValue does not clamp: bar and number
// are hidden outside Min..Max.

#include "parts/Parts_Slider.h"

#include <algorithm>
#include <cmath>

#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "parts/Form_Base.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_Rect.h"

namespace {
// The bar is 6 px wide whatever the screen.
constexpr int32_t BarHalfWidth = 3;
// Round to the nearest integer, halves to even.
int32_t RoundEven(double V) { return static_cast<int32_t>(std::nearbyint(V)); }
}  // namespace

TPartsSlider::TPartsSlider(TFormBase* Form) : TPartsBase(Form) { MouseDragEnable = true; }

// Sizes follow the font height: 20 gives u = 8 and p = 12, signs 22 wide and a line that starts 27
// from the edge, which leaves 5 pixels between sign and line.
void TPartsSlider::ReflectAllRect(const TRect& R) {
    const int32_t u = RoundEven(FCust.FontHeight * 0.4);
    const int32_t p = RoundEven(u * 1.5);
    FCenterY = R.Top + RectH(R) / 2 + 1;
    FLevelCenterLineLeft = R.Left + TruncOf(u * 3.4);
    FLevelCenterLineRight = R.Right - TruncOf(u * 3.4);
    FBarRangeRect = TRect{FLevelCenterLineLeft, R.Top, FLevelCenterLineRight, R.Bottom};
    FDoubleClickRect = FBarRangeRect;
    FDoubleClickRect.Left += TruncOf(RectW(FDoubleClickRect) * 0.05);
    // The width is measured again after the left edge moved, so the two margins can differ by a
    // pixel: a range of 200 loses 10 on the left and 9 on the right.
    FDoubleClickRect.Right -= TruncOf(RectW(FDoubleClickRect) * 0.05);
    // ValueToBarPosition reads FBarRangeRect, so the range has to be set before this call. The
    // position is the bar's centre, counted from the part's left edge.
    const int32_t Position = ValueToBarPosition(FValue);
    FBarRect = TRect{R.Left + Position - BarHalfWidth, R.Top + TruncOf(RectH(R) * 0.25),
                     R.Left + Position + BarHalfWidth, R.Bottom - TruncOf(RectH(R) * 0.25)};
    FMinusRect = TRect{R.Left, R.Top, R.Left + TruncOf(u * 2.8), R.Bottom};
    FPlusRect = TRect{R.Right - TruncOf(u * 2.8), R.Top, R.Right, R.Bottom};
    FPlusCenterX = R.Right - p + 1;
    FPlusTopY = FCenterY - p;
    FPlusBottomY = FCenterY + p;
}

// Half of the way the bar's centre can travel. The bar's own width is taken off so that it stays
// inside the range at both ends: a range 206 wide gives 100.
int32_t TPartsSlider::Half() const { return std::max(0, (RectW(FBarRangeRect) - 2 * BarHalfWidth) / 2); }

// Two straight scales meet at Center, which stands in the middle of the line however unequal the
// halves are. With Min 0, Center 100, Max 400, half 100 and offset 27, the value 50 lands at 27 +
// 50 + 3 = 80 and 250 at 27 + 100 + 50 + 3 = 180.
int32_t TPartsSlider::ValueToBarPosition(int32_t V) const {
    const int32_t half = Half();
    const int32_t offset = FBarRangeRect.Left - FAllRect.Left;
    // An empty half (Center at Min or Max) maps all its values to its end.
    if (V <= Center) {
        const int32_t Span = Center - Min;
        return offset + (Span > 0 ? TruncOf(static_cast<double>(half) * (V - Min) / Span) : 0) + BarHalfWidth;
    }
    const int32_t Span = Max - Center;
    return offset + half + (Span > 0 ? TruncOf(static_cast<double>(half) * (V - Center) / Span) : half) +
           BarHalfWidth;
}

// The inverse of ValueToBarPosition, except that X counts from the left end of the bar range and
// not of the part. With Min 0, Center 100, Max 400 and half 100, X 53 gives 50 and X 153 gives
// 250. Fractions are cut, so a value need not survive the way there and back exactly.
int32_t TPartsSlider::BarPositionToValue(int32_t X) const {
    const int32_t half = Half();
    const int32_t x = X - BarHalfWidth;
    int32_t V = 0;
    if (half <= 0)
        V = x > 0 ? Max : x < 0 ? Min : Center;
    else if (x > half)
        V = Center + TruncOf(static_cast<double>(Max - Center) * (x - half) / half);
    else
        V = Min + TruncOf(static_cast<double>(Center - Min) * x / half);
    // A drag may run past either end of the line. The inner max keeps the bounds of clamp in
    // order, which it requires, when Max is below Min.
    return std::clamp(V, Min, std::max(Min, Max));
}

// For values set by the owner: unlike ValueChanged it does not call OnSlide itself. Passing the
// same rectangle again is what moves the bar to the new value.
void TPartsSlider::SetValue(int32_t AValue) {
    FValue = AValue;
    SetAllRect(FAllRect);
    FMinusEnable = Min < FValue;
    FPlusEnable = FValue < Max;
}

int32_t TPartsSlider::StepOf(int32_t Low, int32_t High) const {
    // A tenth of the half, but at least 1: a half range below 10 must still move.
    return std::max(1, TruncOf((High - Low) * 0.1));
}

// The common end of steps, drags and double-clicks. OnSlide comes last, so the handler finds the
// bar, the sign states and the value already in agreement.
void TPartsSlider::ValueChanged() {
    SetAllRect(FAllRect);
    FMinusEnable = Min < FValue;
    FPlusEnable = FValue < Max;
    DoPaintCue();
    if (OnSlide) OnSlide();
}

void TPartsSlider::StepDown() {
    if (FValue <= Min) return;
    // Each half has its own step, and a step never jumps over Center. With Min 0, Center 100 and
    // Max 400 the value 110 goes down to 100, not to 80, and the next step leads to 90.
    if (FValue > Center)
        FValue = std::max(Center, FValue - StepOf(Center, Max));
    else
        FValue -= StepOf(Min, Center);
    FValue = std::max(FValue, Min);
    ValueChanged();
}

void TPartsSlider::StepUp() {
    if (FValue >= Max) return;
    // The mirror of StepDown: with Min 0, Center 100 and Max 400, 95 stops at 100 and the next
    // step gives 130. At Max nothing happens and no event is raised.
    if (FValue < Center)
        FValue = std::min(Center, FValue + StepOf(Min, Center));
    else
        FValue += StepOf(Center, Max);
    FValue = std::min(FValue, Max);
    ValueChanged();
}

void TPartsSlider::DrawBody() {
    const RCust& C = FCust;
    const TRect& R = FAllRect;
    AllDrawFillRect(R, C.BackColor);
    const TAlphaColor c1 = BlendAlphaColor(C.FrontColor, C.BackColor, 0.3f);
    // The bar takes the full front colour only while it is dragged with the pointer on the part.
    const TAlphaColor c2 = FBarSliding && FMouseOnParts ? C.FrontColor : c1;
    const bool Shown = Min <= FValue && FValue <= Max;
    const String Number = IntToText(FValue) + UnitStr;
    // This kind has no signs and no centre line, so it is drawn completely here and returns.
    if (SliderKind == slUnder) {
        const int32_t Bottom = FBarRect.Bottom;
        AllDrawFillRect(TRect{R.Right - 11, Bottom - 11, R.Right, Bottom}, c1);
        AllDrawFillRect(TRect{R.Left, Bottom - 7, R.Left + 6, Bottom}, c1);
        AllDrawFillRect(TRect{R.Left, Bottom - 1, R.Right, Bottom}, c1);
        if (!Shown) return;
        if (NumberVisible) {
            const int32_t w = GetTextDrawWidth(Number, C.FontName, C.CaptionFontHeight, false);
            AllDrawTextOut(Number, R.Left + (RectW(R) - w) / 2, FBarRect.Top, false, C.FontName, C.CaptionFontHeight,
                           c1, 1);
        }
        AllDrawFillRect(FBarRect, c2);
        return;
    }
    const auto SignColor = [&](bool Enabled) { return Enabled ? c1 : C.QuarterBackColor; };
    const int32_t MinusDy = FMinusMouseDown ? MouseDownOffset : 0;
    AllDrawSolidLine(FMinusRect.Left, FCenterY + MinusDy, FMinusRect.Right, FCenterY + MinusDy,
                     FMinusMouseHover ? 3 : 1, SignColor(FMinusEnable));
    const int32_t PlusDy = FPlusMouseDown ? MouseDownOffset : 0;
    const int32_t PlusWidth = FPlusMouseHover ? 3 : 1;
    AllDrawSolidLine(FPlusRect.Left, FCenterY + PlusDy, FPlusRect.Right, FCenterY + PlusDy, PlusWidth,
                     SignColor(FPlusEnable));
    AllDrawSolidLine(FPlusCenterX, FPlusTopY + PlusDy, FPlusCenterX, FPlusBottomY + PlusDy, PlusWidth,
                     SignColor(FPlusEnable));
    AllDrawSolidLine(FLevelCenterLineLeft, FCenterY, FLevelCenterLineRight, FCenterY, Active() ? 3 : 1, c1);
    // A disabled slider keeps its line and signs but shows neither bar nor number.
    if (!Enable || !Shown) return;
    AllDrawFillRect(FBarMouseHover || FBarSliding ? GrownRect(FBarRect, 2) : FBarRect, c2);
    if (!NumberVisible) return;
    // The number stands on the side away from the bar.
    const int32_t y = R.Top + TruncOf(C.CaptionFontHeight * 0.4);
    const int32_t w = GetTextDrawWidth(Number, C.FontName, C.CaptionFontHeight, false);
    AllDrawTextOut(Number, FValue < Center ? R.Right - w : R.Left, y, false, C.FontName, C.CaptionFontHeight,
                   C.FrontColor, 0.5f);
}

void TPartsSlider::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    TPartsBase::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
    if (!OnGetHintText) return;
    const int32_t Which = IsPointInRect(HintPointOnWindow, FMinusRect)  ? 1
                          : IsPointInRect(HintPointOnWindow, FPlusRect) ? 2
                                                                        : 0;
    // The owner is told which area the pointer is over: 1 for the minus sign, 2 for the plus sign,
    // 0 for the rest.
    OnGetHintText(Which, HintInfo.HintText);
}

bool TPartsSlider::OnSign(TPoint P) const { return IsPointInRect(P, FMinusRect) || IsPointInRect(P, FPlusRect); }

bool TPartsSlider::GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint P, TPoint) {
    // Presses on the signs come at once, so that quick clicks repeat steps.
    return Visible && Enable && !OnSign(P);
}

void TPartsSlider::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    FMouseOnParts = Include(P);
    // A repaint is requested only when a hover state really changes, not on every mouse move.
    const auto Follow = [&](bool& Flag, const TRect& R) {
        const bool Now = IsPointInRect(P, R);
        if (Now == Flag) return;
        Flag = Now;
        DoPaintCue();
    };
    Follow(FBarMouseHover, FBarRect);
    Follow(FMinusMouseHover, FMinusRect);
    Follow(FPlusMouseHover, FPlusRect);
}

void TPartsSlider::PartsMouseLeave(TPoint, TPoint) {
    for (bool* Flag : {&FBarMouseHover, &FMinusMouseHover, &FPlusMouseHover})
        if (*Flag) {
            *Flag = false;
            DoPaintCue();
        }
}

void TPartsSlider::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (!Enable) {
        if (Include(P) && OnMouseDown) OnMouseDown();
        return;
    }
    if (Button == mbLeft) {
        FMouseOnParts = IsPointInRect(P, GrownRect(FAllRect, FCust.HalfFontHeight));
        // The pressed flags are set before any step, so that the repaint a step requests already
        // shows the sign pushed down.
        FBarMouseDown = IsPointInRect(P, FBarRect);
        FMinusMouseDown = IsPointInRect(P, FMinusRect);
        FPlusMouseDown = IsPointInRect(P, FPlusRect);
        // Tested before the step areas, with 4 pixels of tolerance around the narrow bar;
        // otherwise a near miss would step instead of starting a drag.
        if (IsPointInRect(P, GrownRect(FBarRect, 4))) {
            FBarSliding = true;
            DoPaintCue();
            return;
        }
        if (Include(P)) {
            // Only the side of the bar decides the direction, so the signs and the bare line act
            // alike.
            if (P.X >= FBarRect.Right)
                StepUp();
            else
                StepDown();
            return;
        }
    }
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsSlider::PartsMouseDrag(TShiftState, TPoint P, TPoint) {
    if (!FBarSliding) return;
    FMouseOnParts = Include(P);
    // The bar's centre goes to the pointer, wherever on the bar the drag began.
    FValue = BarPositionToValue(P.X - FBarRangeRect.Left);
    ValueChanged();
}

void TPartsSlider::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    FMouseOnParts = Include(P);
    // Has to be checked before the next line clears the flags, or the released look would not be
    // painted.
    if (FBarSliding || FMinusMouseDown || FPlusMouseDown) DoPaintCue();
    FBarSliding = FBarMouseDown = FMinusMouseDown = FPlusMouseDown = false;
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
}

void TPartsSlider::PartsMouseDoubleClick(TPoint P, TPoint) {
    if (!FMouseOnParts) return;
    const RMouse* M = Form() ? &Form()->Mouse : nullptr;
    // The place of the press decides, not that of the release; without a form only P is known.
    const TPoint Down = M ? M->MouseDownPointOnWindow : P;
    if (OnSign(Down)) {
        // The press is replayed as an ordinary one, so a double-click on a sign still makes its
        // step.
        if (M) PartsMouseDown(M->MouseDownButton, M->MouseDownShift, Down, M->MouseDownPointOnScreen);
        return;
    }
    // A reset the owner left outside Min..Max (the default 0 of a 5..150 slider) goes to the
    // nearest end: the owner never receives a value its slider cannot show.
    if (IsPointInRect(P, FDoubleClickRect)) FValue = std::clamp(DoubleClickValue, Min, std::max(Min, Max));
    ValueChanged();
}

// A third quick click on a sign steps once more; anywhere else it does nothing.
void TPartsSlider::PartsMouseTripleClick(TPoint P, TPoint) {
    const RMouse* M = Form() ? &Form()->Mouse : nullptr;
    if (M && OnSign(M->MouseDownPointOnWindow))
        PartsMouseDown(M->MouseDownButton, M->MouseDownShift, M->MouseDownPointOnWindow, M->MouseDownPointOnScreen);
    (void)P;
}

// The arrows use the same steps as the signs and so also stop at Center.
void TPartsSlider::PartsKeyDown(uint16_t Key, const String&, TShiftState) {
    if (!Active()) return;
    if (Key == VkPartsLeft)
        StepDown();
    else if (Key == VkPartsRight)
        StepUp();
}
