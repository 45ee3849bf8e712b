// Positions and pixels along the bar are mapped with 64-bit products (no divide-by-100 step), so
// the mapping is exact for ranges up to the largest Integer on bars of any length. A mark's end is
// clamped to the bar (0 .. L), its start to 0 .. L - minimum mark size. The arrow step is at least
// 1; held arrows repeat with the host's hold-down calls.

#include "parts/Unit_Scrollbar.h"

#include <algorithm>

#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "platform/Vcl_Screen.h"

namespace {

// A press must move more than this along the bar before the grab follows it.
constexpr int32_t DragStartDistance = 8;

// Zero stands for "not given" here, so a fully zero colour cannot be requested through a parameter
// that has a default.
TAlphaColor Or(TAlphaColor Value, TAlphaColor Default) { return Value ? Value : Default; }
// An opacity of 0 likewise becomes the default: passing 0 for the grab draws it at 1.0, not
// invisible.
float Or(float Value, float Default) { return Value != 0 ? Value : Default; }

}  // namespace

TScrollbar::TScrollbar() {
    FGrabMinimamSize = ScreenDpiScale(20);
    FMarkMinimamSize = ScreenDpiScale(3);
    FScrollbarTriangleButtonMaximamSize = ScreenDpiScale(12);
}

// Stores the settings and derives the bar, button and grab sizes from the client rectangle. The
// position, the grab's pixel place and the mark's pixels are not recomputed, so call
// RefreshPosition and ReflectMark afterwards when the size or range has changed.
void TScrollbar::RefreshScrollbar(const TRect& AClientRect, bool AIsHorz, bool AReverse, bool AMarkVisible,
                                  int32_t AActiveBarSize, int32_t ADeactiveBarSize, int32_t AMin, int32_t AMax,
                                  int32_t AArrowMoveVolume, float AGrabSizeRatio, TAlphaColor AGrabColor,
                                  TAlphaColor ABarColor, TAlphaColor AMarkColor, TAlphaColor ATriangleButtonColor,
                                  TAlphaColor ABackColor, float AGrabOpacity, float ABarOpacity, float AMarkOpacity,
                                  float ATriangleButtonOpacity) {
    FIsHorz = AIsHorz;
    FReverse = AReverse;
    FMarkVisible = AMarkVisible;
    FActiveBarSize = AActiveBarSize;
    FDeactiveBarSize = ADeactiveBarSize;
    FMin = AMin;
    FMax = AMax;
    // MouseDown takes a remainder by this value, so it must never be zero.
    FTriangleButtonMoveVolume = std::max(AArrowMoveVolume, 1);
    FGrabColor = Or(AGrabColor, TAlphaColor(0xFFFFFFFF));
    FBarColor = Or(ABarColor, LightenAlphaColor(AGrabColor, 0.5f));
    FMarkColor = Or(AMarkColor, TAlphaColor(0xFFFFAA55));
    FTriangleButtonColor = Or(ATriangleButtonColor, FGrabColor);
    FBackColor = ABackColor;
    FGrabOpacity = Or(AGrabOpacity, 1.0f);
    FBarOpacity = Or(ABarOpacity, 1.0f);
    FMarkOpacity = Or(AMarkOpacity, 1.0f);
    FTriangleButtonOpacity = Or(ATriangleButtonOpacity, 1.0f);

    FClientRect = AClientRect;
    // Both bars keep the client's full length and differ only in thickness. They are anchored to
    // the bottom edge when horizontal and to the right edge when vertical, so the thick bar grows
    // inward.
    FDeactiveBarRect = FActiveBarRect = AClientRect;
    const int32_t t = AActiveBarSize;
    if (FIsHorz) {
        FDeactiveBarRect.Top = AClientRect.Bottom - ADeactiveBarSize;
        FActiveBarRect.Top = AClientRect.Bottom - AActiveBarSize;
        const TRect& a = FActiveBarRect;
        // The four buttons lie inside the thick bar, two squares of side t at each end. The grab
        // travels the full length and can pass under them.
        FTriangleButtonTopRect = TRect{a.Left, a.Top, a.Left + t, a.Bottom};
        FTriangleButtonPrevRect = TRect{a.Left + t, a.Top, a.Left + 2 * t, a.Bottom};
        FTriangleButtonBottomRect = TRect{a.Right - t, a.Top, a.Right, a.Bottom};
        FTriangleButtonNextRect = TRect{a.Right - 2 * t, a.Top, a.Right - t, a.Bottom};
    } else {
        FDeactiveBarRect.Left = AClientRect.Right - ADeactiveBarSize;
        FActiveBarRect.Left = AClientRect.Right - AActiveBarSize;
        const TRect& a = FActiveBarRect;
        FTriangleButtonTopRect = TRect{a.Left, a.Top, a.Right, a.Top + t};
        FTriangleButtonPrevRect = TRect{a.Left, a.Top + t, a.Right, a.Top + 2 * t};
        FTriangleButtonBottomRect = TRect{a.Left, a.Bottom - t, a.Right, a.Bottom};
        FTriangleButtonNextRect = TRect{a.Left, a.Bottom - 2 * t, a.Right, a.Bottom - t};
    }
    const int32_t clientLength = FIsHorz ? AClientRect.Right - AClientRect.Left : AClientRect.Bottom - AClientRect.Top;
    // A ratio of 0.02 on a 300 pixel client gives 6, which is raised to the minimum so that the
    // grab can still be hit.
    FGrabSize = std::max(static_cast<int32_t>(clientLength * AGrabSizeRatio), FGrabMinimamSize);
}

int32_t TScrollbar::BarLength() const {
    return FIsHorz ? FActiveBarRect.Right - FActiveBarRect.Left : FActiveBarRect.Bottom - FActiveBarRect.Top;
}

int32_t TScrollbar::AlongAxis(TPoint P) const {
    return FIsHorz ? P.X - FActiveBarRect.Left : P.Y - FActiveBarRect.Top;
}

// Maps a position to the grab's leading edge before any reversal. With a bar of 200, a grab of 40
// and a range of 0 to 1000, position 500 gives 160 * 500 / 1000 = 80. Equal limits would divide by
// zero, so callers check HasRange() first. Positions outside the range give pixels outside the
// travel.
int32_t TScrollbar::DotOfPosition(int64_t Position) const {
    const int64_t travel = BarLength() - FGrabSize;
    return static_cast<int32_t>(travel * (Position - FMin) / (static_cast<int64_t>(FMax) - FMin));
}

void TScrollbar::RefreshPosition(int32_t APosition) {
    // The limits are sorted because std::clamp is undefined when the low bound exceeds the high
    // one. The position is stored even when there is no range to draw.
    FPosition = std::clamp(APosition, std::min(FMin, FMax), std::max(FMin, FMax));
    if (!HasRange()) return;
    FGrabPosition = DotOfPosition(FPosition);
    // Mirrors the leading edge within the travel: with a bar of 200 and a grab of 40, 30 becomes
    // 130.
    if (FReverse) FGrabPosition = BarLength() - FGrabSize - FGrabPosition;
}

// Without a range Changed is left untouched, so the caller must initialise it. An equal position
// skips the pixel update too, which makes this unsuitable for refreshing after a resize.
void TScrollbar::ReflectBarPosition(int32_t APosition, bool& Changed) {
    if (!HasRange()) return;
    Changed = APosition != FPosition;
    if (Changed) RefreshPosition(APosition);
}

void TScrollbar::ReflectMark(int32_t S, int32_t E) {
    if (!HasRange()) return;
    // A negative end means no mark. The -1 pixel start is what makes Draw skip it.
    if (S < 0 || E < 0) {
        FMarkStartPosition = FMarkEndPosition = FMarkStartPositionDot = FMarkEndPositionDot = -1;
        return;
    }
    FMarkStartPosition = S;
    FMarkEndPosition = E;
    const int32_t l = BarLength();
    int32_t startDot = DotOfPosition(S);
    int32_t endDot = DotOfPosition(E);
    if (FReverse) {
        // Mirrored over the whole bar, not the travel, so a mark meets the grab's far edge. With a
        // bar of 200 and a grab of 40, position 500 of 0 to 1000 goes from 80 to 120, while the
        // grab covers 80 to 120.
        startDot = l - startDot;
        endDot = l - endDot;
    }
    // A single position, or a range too short to span a pixel, would otherwise have no width.
    if (startDot == endDot) endDot = startDot + FMarkMinimamSize;
    // The mark stays on the bar at both ends.
    FMarkStartPositionDot = std::clamp(startDot, 0, std::max(l - FMarkMinimamSize, 0));
    FMarkEndPositionDot = std::clamp(endDot, 0, l);
}

// Compares positions, not pixels, so an unchanged mark is not laid out again after a resize;
// ReflectMark does that.
void TScrollbar::ReflectMarkWithChangedFlag(int32_t S, int32_t E, bool& Changed) {
    Changed = S != FMarkStartPosition || E != FMarkEndPosition;
    if (Changed) ReflectMark(S, E);
}

// Collapses the mark to its start at the minimum size instead of hiding it. A cleared mark with a
// start of -1 stays hidden.
void TScrollbar::ClearMarkRange() {
    FMarkEndPosition = FMarkStartPosition;
    FMarkEndPositionDot = FMarkStartPositionDot + FMarkMinimamSize;
}

bool TScrollbar::IncludeScrollbarRect(TPoint P) const { return IsPointInRect(P, FActiveBarRect); }

void TScrollbar::Draw() {
    if (!Visible || !HasRange()) return;
    const TRect& bar = FActive ? FActiveBarRect : FDeactiveBarRect;
    AllDrawFillRectClip(bar, FClientRect, FBarColor, FBarOpacity);
    // Along the bar from the thick bar's start; across it the shown bar's extent.
    auto span = [&](int32_t from, int32_t to) {
        if (FIsHorz) return TRect{FActiveBarRect.Left + from, bar.Top, FActiveBarRect.Left + to, bar.Bottom};
        return TRect{bar.Left, FActiveBarRect.Top + from, bar.Right, FActiveBarRect.Top + to};
    };
    const TAlphaColor grab = Enable ? FGrabColor : BlendAlphaColor(FGrabColor, FBarColor, 0.9f);
    AllDrawFillRectClip(span(FGrabPosition, FGrabPosition + FGrabSize), FClientRect, grab, FGrabOpacity);
    if (FMarkVisible && FMarkStartPositionDot >= 0) {
        // On a reversed bar the start pixel lies beyond the end pixel, so the two are sorted
        // before drawing.
        const TRect mark = span(std::min(FMarkStartPositionDot, FMarkEndPositionDot),
                                std::max(FMarkStartPositionDot, FMarkEndPositionDot));
        // The background goes down first so that a translucent mark blends with it and not with
        // the bar or grab beneath.
        AllDrawFillRectClip(mark, FClientRect, FBackColor, 1);
        AllDrawFillRectClip(mark, FClientRect, FMarkColor, FMarkOpacity);
    }
    if (!FActive) return;
    const int32_t t = FActiveBarSize;
    // The icon takes 0.6 of the button up to a scaled maximum: a button of 16 gives 9, as the
    // fraction is cut off.
    const int32_t s = std::min(static_cast<int32_t>(t * 0.6), FScrollbarTriangleButtonMaximamSize);
    const int32_t pressed = ScreenDpiScale(2);
    auto glyph = [&](const TRect& r, char16_t horz, char16_t vert, bool atEnd, bool down) {
        int32_t x, y;
        if (FIsHorz) {
            x = atEnd ? r.Right - static_cast<int32_t>(0.4 * s) - s : r.Left + static_cast<int32_t>(0.4 * s);
            y = r.Top + static_cast<int32_t>(0.55 * (t - s));
        } else {
            x = r.Left + static_cast<int32_t>(0.55 * (t - s));
            y = atEnd ? r.Bottom - static_cast<int32_t>(0.3 * t) - s : r.Top + static_cast<int32_t>(0.3 * t);
        }
        if (down) y += pressed;
        AllDrawIcon(String(1, FIsHorz ? horz : vert), x, y, s, FTriangleButtonColor, FTriangleButtonOpacity);
    };
    glyph(FTriangleButtonTopRect, u'\uEDD9', u'\uEDDB', false, FTriangleButtonTopDown);
    glyph(FTriangleButtonBottomRect, u'\uEDDA', u'\uEDDC', true, FTriangleButtonBottomDown);
    glyph(FTriangleButtonPrevRect, u'\uEDD5', u'\uEDD7', false, FTriangleButtonPrevDown);
    glyph(FTriangleButtonNextRect, u'\uEDD6', u'\uEDD8', true, FTriangleButtonNextDown);
}

// Changed asks for a redraw as well as reporting a new position: it is also set when the bar
// merely turns thick or thin.
void TScrollbar::MouseMove(TPoint P, bool& Changed) {
    Changed = false;
    if (!Visible || !HasRange()) return;
    // While dragging, the bar stays thick even if the pointer strays off it.
    if (!FIsMouseDragging) {
        const bool inside = IncludeScrollbarRect(P);
        if (inside != FActive) {
            FActive = inside;
            Changed = true;
            return;
        }
    }
    if (!FIsMouseDown) return;
    if (!FIsMouseDragging) {
        if (std::abs(AlongAxis(P) - AlongAxis(FMouseDownPoint)) <= DragStartDistance) return;
        FIsMouseDragging = true;
        // Keeps the pressed spot of the grab under the pointer. A press at 95 on a grab at 80
        // stores 15; moving to 104 passes the threshold and puts the grab at 89.
        FFromScrollTopToGrabTopDistance = AlongAxis(FMouseDownPoint) - FGrabPosition;
    }
    const int32_t travel = BarLength() - FGrabSize;
    if (travel <= 0) return;
    // The grab follows the pointer directly and the position is derived from it, the reverse of
    // RefreshPosition. This avoids the grab snapping to the pixel of a rounded position. With a
    // travel of 160 and a range of 0 to 1000, pixel 40 gives 250, or 750 when reversed.
    FGrabPosition = std::clamp(AlongAxis(P) - FFromScrollTopToGrabTopDistance, 0, travel);
    const int64_t e = static_cast<int64_t>(FGrabPosition) * (static_cast<int64_t>(FMax) - FMin) / travel;
    const int64_t position = FReverse ? FMax - e : FMin + e;
    FPosition = static_cast<int32_t>(std::clamp<int64_t>(position, FMin, FMax));
    Changed = true;
}

// TowardMin means toward the bar's start; on a reversed bar that end holds the maximum, so the
// sign flips.
void TScrollbar::StepBy(bool TowardMin) {
    const int32_t step = TowardMin != FReverse ? -FTriangleButtonMoveVolume : FTriangleButtonMoveVolume;
    // The sum is made in 64 bits because a position near the largest Integer plus a step would
    // overflow before the clamp.
    RefreshPosition(static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(FPosition) + step, FMin, FMax)));
}

void TScrollbar::MouseDown(TPoint P, bool& Changed) {
    Changed = false;
    if (!Visible || !HasRange()) return;
    if (!FActive && !IncludeScrollbarRect(P)) return;
    FIsMouseDown = true;
    FMouseDownPoint = P;
    FIsMouseDragging = false;
    // Buttons are tested before the grab, so a button wins where the grab lies under it.
    if (IsPointInRect(P, FTriangleButtonTopRect)) {
        FTriangleButtonTopDown = true;
        RefreshPosition(FReverse ? FMax : FMin);
    } else if (IsPointInRect(P, FTriangleButtonBottomRect)) {
        FTriangleButtonBottomDown = true;
        RefreshPosition(FReverse ? FMin : FMax);
    } else if (IsPointInRect(P, FTriangleButtonPrevRect)) {
        FTriangleButtonPrevDown = true;
        StepBy(true);
    } else if (IsPointInRect(P, FTriangleButtonNextRect)) {
        FTriangleButtonNextDown = true;
        StepBy(false);
    } else {
        const int32_t along = AlongAxis(P);
        if (along >= FGrabPosition && along < FGrabPosition + FGrabSize) return;  // a drag may follow
        // Halfway toward the end the press lies on, rounded down to the arrow step.
        const bool towardMax = FReverse ? along < FGrabPosition : along > FGrabPosition;
        // With a range of 0 to 1000, position 300 and step 30, a press beyond the grab gives 300 +
        // 350 = 650, cut to 630; one before it gives 150.
        int64_t target = towardMax ? FPosition + (static_cast<int64_t>(FMax) - FPosition) / 2
                                   : FMin + (static_cast<int64_t>(FPosition) - FMin) / 2;
        target -= target % FTriangleButtonMoveVolume;
        RefreshPosition(static_cast<int32_t>(target));
    }
    Changed = true;
}

// Ends the press wherever the release happens. The position is already up to date, so Changed only
// signals that the drag or a pressed button has ended.
void TScrollbar::MouseUp(TPoint, bool& Changed) {
    Changed = false;
    if (!Visible || !HasRange()) return;
    FIsMouseDown = false;
    if (FIsMouseDragging) {
        FIsMouseDragging = false;
        Changed = true;
    }
    if (FTriangleButtonTopDown || FTriangleButtonBottomDown || FTriangleButtonPrevDown || FTriangleButtonNextDown) {
        FTriangleButtonTopDown = FTriangleButtonBottomDown = FTriangleButtonPrevDown = FTriangleButtonNextDown = false;
        Changed = true;
    }
}

void TScrollbar::MouseLeave(bool& Changed) {
    Changed = false;
    if (!Visible || !HasRange()) return;
    // A drag continues outside the bar, so leaving must not make it thin.
    if (FActive && !FIsMouseDragging) {
        FActive = false;
        Changed = true;
    }
}

// Repeats only the single-step arrows, and only while the pointer is over the pressed one; the end
// buttons have already jumped to their limit.
void TScrollbar::MouseHoldDown(TPoint P, bool& Changed) {
    Changed = false;
    if (!Visible || !HasRange() || FIsMouseDragging) return;
    if (FTriangleButtonPrevDown && IsPointInRect(P, FTriangleButtonPrevRect)) {
        StepBy(true);
        Changed = true;
    } else if (FTriangleButtonNextDown && IsPointInRect(P, FTriangleButtonNextRect)) {
        StepBy(false);
        Changed = true;
    }
}
