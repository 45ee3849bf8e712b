#pragma once
// Rectangle and point tests for layout, drawing, hit-testing and the parts: overlap, touch,
// containment, clipping, reading order across lines, the division of a paper into equal parts,
// and the polyline points of wavy and hand-drawn lines. All routines are pure.
//
// Units: TRect is in device pixels with Right and Bottom exclusive for areas. A rectangle "has
// area" when Left < Right and Top < Bottom; it is "well formed" when Right >= Left and
// Bottom >= Top. Point tests include the right and bottom edges (a caret on the last column
// still hits its line).

#include <array>
#include <cstdint>

#include "base/Unit_Type.h"

inline constexpr TPoint EmptyPoint{0, 0};
inline constexpr TRect EmptyRect{0, 0, 0, 0};

// The jitter steps of a hand-drawn line, in fifths of its half width.
inline constexpr std::array<int32_t, 21> HandLinePattern{1, 0, 1, 4, 1, 0, 1, 3, 0, 2, 0,
                                                         3, 0, 1, 4, 0, 2, 0, 3, 0, 2};

// Sets the point to (-1, -1), meaning no point.
void ClearPoint(TPoint& Point);
TPoint MakePoint(int32_t X, int32_t Y);

bool IsRectNotEmpty(const TRect& Rect);
bool IsRectWellFormed(const TRect& Rect);
// Shared edges do not overlap. A rectangle without area overlaps everything: callers pass an
// empty clip rectangle to mean "no clip".
bool IsRectOverlap(const TRect& A, const TRect& B);
// Shared edges touch. Only A's shape is tested.
bool IsRectTouch(const TRect& A, const TRect& B);
// Rect narrowed to Clip when Clip has area; not normalised, so rectangles that do not meet give
// a result without area.
TRect ClipRectToRect(const TRect& Rect, const TRect& Clip);
// Right and bottom edges included.
bool IsPointInRect(const TPoint& Point, const TRect& Rect);
bool IsRectInsideRect(const TRect& Inner, const TRect& Outer);
TRect GetEmptyRect();

// Where A lies with respect to B across the lines in reading order: 1 before, 2 after, 0 when
// they share columns (vertical writing, columns right to left) or rows (horizontal writing).
int32_t CompareRectLineOrder(bool Vertical, const TRect& A, const TRect& B);

// Each side truncated toward zero.
TRect RectFToRect(const TRectF& RectF);

// Part Index (0-based, row by row from the top; within a row left to right, or right to left
// when RightToLeft) of Rect divided into DivideCount (1, 2, 4, 6 or 9) papers.
TRect GetDividedRect(const TRect& Rect, bool RightToLeft, int32_t DivideCount, int32_t Index);

// The polyline of a wavy horizontal or vertical line; any other line gives no points. The list
// never grows much beyond 5000 points, also when the wave is too small to advance.
APoint MakeWaveLinePoints(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width, float Ratio);
// The polyline of a hand-drawn horizontal or vertical line; any other line gives no points.
APoint MakeHandLinePoints(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width);
