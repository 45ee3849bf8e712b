#pragma once
// The background layers of a pane, from the outside in: the ground around and between papers,
// the page's grid or dot decoration and its back image, and under each line the backgrounds of
// its characters and of the gaps between them. The page and line grounds and the order of these
// calls are the page drawing's (Edit_DrawPage.cpp). Everything runs inside an open drawing pass.
//
// Colours: 0 is no colour; opacity is 0..1. Where the pane draws without opacity
// (RWorkNow::GdiOrPrintingPaper) translucent colours are mixed into the line's back colour first.

#include <cstdint>

#include "base/Unit_Type.h"
#include "document/Unit_ViewChar.h"

class TWinBase;
class TWork;
struct RLineRects;
struct RCellRects;
struct RPartitionRects;

// The colour under one character and its opacity.
void GetCharBackColor(TWork& W, TPain Pain, const RViewChar& VC, bool Selected, bool FindAtCaret, TAlphaColor LineBack,
                      TAlphaColor& Color, float& Opacity);
void DrawCharBack(TWork& W, TPain Pain, const RViewChar& VC, const TRect& CharLineHeightRect, const TRect& CharRect,
                  const TRect& Clip, bool Selected, bool FindAtCaret, bool IsLineBottomOver, TAlphaColor LineBack);
// The gap after a character: a run of marked-up characters shows one unbroken band.
void DrawCharSpaceBack(TWork& W, const RViewChar& VC, const TRect& SpaceLineHeightRect, const TRect& SpaceRect,
                       const TRect& Clip, bool Selected, bool IsLastChar, bool IsLineBottomOver, TAlphaColor LineBack,
                       TAlphaColor SelectColor, float SelectOpacity);
// Character Index of L is a find match whose first character is the caret's character on the
// caret's line.
bool FindMatchStartsAtCaret(const TWork& W, const RLineRects& L, int32_t Index, const RViewChar& VC);
// The whole selection of line L as one band (the simple selection look).
void DrawSelectBackSimple(TWork& W, const RLineRects& L, bool Vertical, const TRect& Clip);
// The per-line entry: character and gap backgrounds of L, and the selected line end.
void DrawLineCharsBack(TWork& W, const RLineRects& L, bool Vertical, TAlphaColor LineBack, const TRect& Clip);

// The checked colouring of table cells: the shade of cell (RowNo, ColNo), or of its sub-cell,
// over BackColor. Neighbouring cells alternate between a light and a stronger shade of the check
// colour; a sub-cell takes the other shade than its cell. Without the check, BackColor at 1.
void GetCellGinghamColor(TWork& W, int32_t RowNo, int32_t ColNo, bool IsSubCell, TAlphaColor BackColor,
                         TAlphaColor& Color, float& Opacity);
// The check of one cell of partition P: its column interval, the cell and its sub-cell.
void DrawCellGingham(TWork& W, const RPartitionRects& P, const RCellRects& Cell, bool HasSubCell,
                     TAlphaColor BackColor, const TRect& Clip);

// Grid paper or dot paper over the page rectangle PR.
void DrawPageBackDeco(TWork& W, const TRect& PR);
// The top-left corner of an image of Width × Height placed unstretched in PR by Alignment, inset
// by the margins MX, MY; always inside the page at the side or corner the alignment names.
TPoint GetPageBackImagePosition(TImageAlignment Alignment, const TRect& PR, int32_t Width, int32_t Height, int32_t MX,
                                int32_t MY);
// The rectangle an image of Width × Height is stretched into for the stretching alignments.
TRect GetPageBackImageStretchRect(TImageAlignment Alignment, const TRect& PR, int32_t Width, int32_t Height);
void DrawPageBackImage(TWork& W, const TRect& PR, const TRect& Clip);
// The ground between and around the papers of a paper view.
void DrawPaperGround(TWinBase* Win, TWork* W, const TRect& Clip);
// The colour a page or paper ground of colour C is filled with. On the screen a ground without a
// colour (0) is plain white: the window's picture is drawn over the previous one, which a ground
// left unfilled would keep showing under the new text. Printing and image export keep 0 (nothing
// is drawn, so a transparent export stays transparent).
TAlphaColor GroundFillColor(TAlphaColor C);
