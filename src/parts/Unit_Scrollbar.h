#pragma once
// The program's own scrollbar: a plain object (not a part, not a window) that a host keeps, lays
// out inside a client rectangle, feeds with its mouse events and asks to draw inside its own
// drawing pass. It lies along the bottom edge (horizontal) or the right edge (vertical), shows a
// thin bar while the mouse is elsewhere and a thick one with four arrow buttons while the mouse
// is over it, and can mark a range (lines with search hits).
//
// Positions and pixels along the bar map through 64-bit products, so ranges beyond a million on
// bars thousands of pixels long keep their exact place. A bar without range (Max = Min) ignores
// positions, marks, mouse events and drawing. Held arrows repeat with the host form's hold-down.

#include <cstdint>

#include "platform/Vcl_Types.h"

class TScrollbar {
public:
    TScrollbar();

    void RefreshScrollbar(const TRect& AClientRect, bool AIsHorz, bool AReverse, bool AMarkVisible,
                          int32_t AActiveBarSize, int32_t ADeactiveBarSize, int32_t AMin, int32_t AMax,
                          int32_t AArrowMoveVolume, float AGrabSizeRatio, TAlphaColor AGrabColor,
                          TAlphaColor ABarColor, TAlphaColor AMarkColor, TAlphaColor ATriangleButtonColor,
                          TAlphaColor ABackColor, float AGrabOpacity, float ABarOpacity, float AMarkOpacity,
                          float ATriangleButtonOpacity);
    void RefreshPosition(int32_t APosition);
    void ReflectBarPosition(int32_t APosition, bool& Changed);
    // A negative start or end clears the mark.
    void ReflectMark(int32_t AMarkStartPosition, int32_t AMarkEndPosition);
    void ReflectMarkWithChangedFlag(int32_t AMarkStartPosition, int32_t AMarkEndPosition, bool& Changed);
    void ClearMarkRange();
    void Draw();
    bool IncludeScrollbarRect(TPoint P) const;

    // Changed: redraw, and after a position change scroll the content to Position.
    void MouseMove(TPoint MousePointOnWindow, bool& Changed);
    void MouseDown(TPoint MousePointOnWindow, bool& Changed);
    void MouseUp(TPoint MousePointOnWindow, bool& Changed);
    void MouseHoldDown(TPoint MousePointOnWindow, bool& Changed);
    void MouseLeave(bool& Changed);

    bool Visible = true;
    bool Enable = true;
    bool Active() const { return FActive; }
    int32_t Min() const { return FMin; }
    int32_t Max() const { return FMax; }
    int32_t Position() const { return FPosition; }
    // The host's rectangle the bar was laid out in.
    const TRect& ClientRect() const { return FClientRect; }
    const TRect& ActiveBarRect() const { return FActiveBarRect; }
    const TRect& DeactiveBarRect() const { return FDeactiveBarRect; }
    int32_t ActiveBarSize() const { return FActiveBarSize; }
    int32_t DeactiveBarSize() const { return FDeactiveBarSize; }
    bool IsMouseDragging() const { return FIsMouseDragging; }
    // Pixels from the start of the bar.
    int32_t GrabPosition() const { return FGrabPosition; }
    int32_t GrabSize() const { return FGrabSize; }
    int32_t MarkStartPositionDot() const { return FMarkStartPositionDot; }
    int32_t MarkEndPositionDot() const { return FMarkEndPositionDot; }
    const TRect& TriangleButtonTopRect() const { return FTriangleButtonTopRect; }
    const TRect& TriangleButtonBottomRect() const { return FTriangleButtonBottomRect; }
    const TRect& TriangleButtonPrevRect() const { return FTriangleButtonPrevRect; }
    const TRect& TriangleButtonNextRect() const { return FTriangleButtonNextRect; }

private:
    bool HasRange() const { return FMax != FMin; }
    int32_t BarLength() const;
    int32_t AlongAxis(TPoint P) const;
    int32_t DotOfPosition(int64_t Position) const;
    void StepBy(bool TowardMin);

    bool FActive = false;
    bool FIsHorz = false;
    bool FReverse = false;
    bool FMarkVisible = false;
    int32_t FMin = 0, FMax = 0, FPosition = 0;
    TRect FClientRect, FActiveBarRect, FDeactiveBarRect;
    int32_t FActiveBarSize = 0, FDeactiveBarSize = 0;
    int32_t FGrabPosition = 0, FGrabSize = 0, FGrabMinimamSize = 0;
    int32_t FFromScrollTopToGrabTopDistance = 0;
    TAlphaColor FBarColor = 0, FGrabColor = 0, FMarkColor = 0, FTriangleButtonColor = 0, FBackColor = 0;
    float FBarOpacity = 1, FGrabOpacity = 1, FMarkOpacity = 1, FTriangleButtonOpacity = 1;
    int32_t FMarkStartPosition = -1, FMarkEndPosition = -1;
    int32_t FMarkStartPositionDot = -1, FMarkEndPositionDot = -1;
    int32_t FMarkMinimamSize = 0;
    int32_t FScrollbarTriangleButtonMaximamSize = 0;
    int32_t FTriangleButtonMoveVolume = 1;
    TRect FTriangleButtonTopRect, FTriangleButtonBottomRect, FTriangleButtonPrevRect, FTriangleButtonNextRect;
    bool FTriangleButtonTopDown = false, FTriangleButtonBottomDown = false;
    bool FTriangleButtonPrevDown = false, FTriangleButtonNextDown = false;
    TPoint FMouseDownPoint;
    bool FIsMouseDown = false;
    bool FIsMouseDragging = false;
};
