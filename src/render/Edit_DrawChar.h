#pragma once
// The text layer of a pane: every visible character of a view line with its font, size, colour,
// leading and direction, the visible-space symbols and tab marks, emoji, and beside the
// characters the ruby and the emphasis marks; per line the line-end and end-of-file marks. All
// glyphs go through the drawing layer's text request (AllDrawTextOption). Inside an open pass.
//
// Along the line is down in vertical writing and right in horizontal writing. A line's block
// (L.BlockRect) is its partition's or cell's rectangle; "past the block end" means a rectangle
// that straddles the block's far edge along the line.

#include <cstdint>
#include <memory>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWork;
struct RLineRects;

// The font state a line's characters start from.
struct RDrawFontStatus {
    String FontName;
    bool Bold = false;
    bool Italic = false;
    TAlphaColor TextColor = 0;
    TAlphaColor BackColor = 0;
    float TextOpacity = 1;
    float BackOpacity = 1;
};

// The leadings a line's characters choose from.
struct RDrawLeadings {
    RLeading Normal, HorzOnVert, Rotate90, Emphasis, Fallback, FallbackHorz;
};

// R straddles the block's end edge along the line.
bool IsPastBlockEnd(bool Vertical, const TRect& Block, const TRect& R);
// How far an italic glyph of proportional text is drawn back from its cell, as its slant leans it
// forward: a twentieth of the font height in horizontal writing, three twentieths in vertical
// writing (down the line for a half-width character, across it otherwise). On the GDI and printer
// targets a line set in メイリオ and a turned character in vertical writing keep their place.
TPoint ItalicShift(bool Vertical, bool Hankaku, int32_t FontHeight, bool GdiOrPrinting, const String& LineFontName,
                   bool Rotate90);
// The paragraph's starting font: Base with what the paragraph's own markup sets.
RDrawFontStatus GetParagraphFontStatus(TWork& W, TPain Pain, int32_t StringNo, const RDrawFontStatus& Base);
// Every character of L; LastTextColor receives the paragraph's text colour when every
// character was visited.
void DrawLineChars(TWork& W, const RLineRects& L, bool FixedPitch, bool Vertical, bool ClipAtBlockEnd,
                   const RDrawFontStatus& Font, int32_t FontHeight, int32_t FontWeight, const RDrawLeadings& Leadings,
                   std::unique_ptr<class TEmojiCash>& EmojiCash, const TRect& Clip, TAlphaColor& LastTextColor);
// Emphasis marks beside the marked characters of L; a mark leaving the clip is not drawn.
void DrawLineBoten(TWork& W, const RLineRects& L, bool Vertical, bool ClipAtBlockEnd, const String& FontName,
                   int32_t FontHeight, const RLeading& GothicLeading, const RLeading& MincyoLeading, TAlphaColor Color,
                   const TRect& Clip);
// The ruby of L, each spread over its ruby rectangle.
void DrawLineRubi(TWork& W, const RLineRects& L, bool Vertical, bool ClipAtBlockEnd, const String& RubiFontName,
                  int32_t FontHeight, int32_t FontWeight, const RLeading& Leading, TAlphaColor Color, const TRect& Clip);
// Text spread over Rect in cells of Size × Size, one per visible character (a surrogate pair or
// a combining sequence is one cell): one character centred, a longer run overhanging both ends
// equally, a shorter one spread with the leftover pixels given to the first gaps. A cell leaving
// the clip is not drawn; with ClipAtBlockEnd a cell straddling the block end stops the run.
void DrawRubiText(const TRect& Rect, const TRect& Block, const TRect& Clip, bool CentreAcross, bool ClipAtBlockEnd,
                  const String& Text, bool Vertical, const String& FontName, int32_t Size, int32_t FontWeight,
                  const RLeading& Leading, TAlphaColor Color, float Opacity);
// The cells DrawRubiText draws into (same rules, no clip), one per visible character.
ARect GetRubiTextCells(const TRect& Rect, bool CentreAcross, const String& Text, bool Vertical, int32_t Size);
// The same kept inside the text block along the line: a reading that would hang past the block's
// start (or end) is moved to start (or end) there.
ARect GetRubiTextCells(const TRect& Rect, const TRect& Block, bool CentreAcross, const String& Text, bool Vertical,
                       int32_t Size);
// How far the ruby of L reaches past its bases along the line (0 without ruby): a ruby longer
// than its base overhangs both ends.
int32_t LineRubiOverhang(TWork& W, const RLineRects& L, bool Vertical);
// Line-end marks of L: the return mark (the cell-end mark instead on a cell's last line,
// CellEnd), the page-break mark before a paragraph that starts a new page, the end-of-file mark.
void DrawLineMarks(TWork& W, const RLineRects& L, bool Vertical, bool CellEnd, const TRect& Clip);
// The outline number in front of a body heading's first line, in the heading body's size, which
// it returns (0 when the line's block misses the clip).
int32_t DrawHeadingBodyNumber(TWork& W, const RLineRects& L, bool Vertical, const String& FontName,
                              TAlphaColor TextColor, const RLeading& Leading, const TRect& Clip);
