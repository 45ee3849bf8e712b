#pragma once
// Text set in one font: shaped into glyph runs with HarfBuzz on the very font file that is drawn,
// horizontally (left to right) or vertically (top to bottom, with the vertical forms of
// brackets, 、。 and ー). Measures and drawing come from the same shaping, so a line broken by
// the measures is drawn exactly as measured.
//
// A layout's box in device pixels: horizontally Advance wide and Size high with the baseline at
// the em box's ascent; vertically Size wide (one column, glyphs centred across it) and Advance
// high. In vertical text kanji, kana, full-width forms, symbols and emoji stand upright, and
// Latin letters, digits and half-width forms lie on their right side. Characters missing from the font are taken from a fallback font found by fontconfig
// (colour emoji from the colour emoji font).
//
// Japanese characters are set solid, each in its own em box: a kanji, kana or full-width
// character is shaped once per font and direction and its glyph and advance are kept (the
// per-font advance cache), which is what makes measuring long lines cheap. Other characters
// (Latin, combining marks, variation sequences) are shaped as runs.

#include <cstdint>
#include <memory>

#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_Types.h"

struct TTextFont {
    String Family;          // a family name as fontconfig knows it, or an alias it resolves
    int32_t Weight = 400;   // 100 to 950; 600 and more is thickened when the family has no bold face
    bool Italic = false;    // oblique; slanted by the program when the family has no oblique face
    float Size = 0;         // the em size in device pixels
};

class TTextLayout {
public:
    TTextLayout();
    TTextLayout(const String& Text, const TTextFont& Font, bool Vertical);
    ~TTextLayout();

    // No font could be had, or the text is empty.
    bool Empty() const;
    bool Vertical() const;
    // Along the reading direction: the sum of the glyph advances.
    float Advance() const;
    float Width() const;
    float Height() const;

    struct Impl;
    const Impl& Internal() const { return *FImpl; }

private:
    std::shared_ptr<const Impl> FImpl;
};

// The advance of the text as a layout of it would have it, without building the glyph run.
float MeasureTextAdvance(const String& Text, const TTextFont& Font, bool Vertical);

struct TTextPaint {
    TAlphaColor Color = 0xFF000000;  // red, green and blue only
    float Opacity = 1;
    bool Antialias = true;           // off: every pixel is the colour or untouched (bitmaps)
    // The text alone: on a page its glyphs in a clear pen, so the characters read in the page's
    // text and leave no mark (colour pictures, which carry no text, are left out); nothing on a
    // bitmap.
    bool TextOnly = false;
};

// Draws the layout with its box's top left at (X, Y) in the canvas's current transform.
void DrawTextLayout(TCanvas& Canvas, const TTextLayout& Layout, float X, float Y, const TTextPaint& Paint);

// The fonts the program's text loaded so far, one line each (the debug listing).
String ListLoadedTextFonts();

// The face Font's text is set in, as an identity for the run: two fonts with one identity set and
// draw every text alike (names the font configuration sends to one family and weight). Null when
// no face could be had.
const void* TextFaceIdentity(const TTextFont& Font);
