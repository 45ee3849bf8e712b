#pragma once
// How lines are drawn and paragraphs placed: RLineProperty (every decoration line, side line,
// ruled line and box), RLeading (two spacing corrections of a font) and RIndent with its window
// heading RMadomidashi, together with their stored text forms.
//
// Ratios are fractions of the font height (line width) or of the character size (position
// across the line: 0 is the middle of the character, 0.55 beside it on the under side, which is
// the right in vertical writing, -0.5 on the other side). Stored texts keep ratios as
// hundredths: the value times 100, truncated. Equality of ratios is by thousandths.

#include <cstdint>

#include "base/Unit_Color.h"
#include "base/Unit_Type.h"

struct RLineProperty {
    TBosenKind BosenKind = bskNone;
    TLineKind LineKind = lkNone;
    int32_t LineWidth = 0;  // pixels; 0 takes the width from LineWidthRatio
    float LineWidthRatio = 0.05f;
    float PositionRatio = 0.55f;
    TAlphaColor Color = 0;
    float Opacity = 1.0f;
    TEdgeKind EdgeKind = ekFlat;
    TDrawingSideOfText DrawingSideOfText = stBack;

    void Init() { *this = RLineProperty(); }
    bool operator==(const RLineProperty&) const = default;
    void Assign(const RLineProperty& LineProperty) { *this = LineProperty; }
    bool Equal(const RLineProperty& LineProperty) const;
    int32_t GetLineWidth(int32_t FontHeight) const;
    // Copies only the fields of LineProperty that differ from their reference values.
    void ReflectLineProperty(const RLineProperty& LineProperty);
    // Pattern fields of a markup side-line style; BosenKind itself is not stored.
    void ReflectBosenKind(TBosenKind BosenKind, bool Vertical);
    // Pattern fields of an Aozora Bunko line note.
    void ReflectAozoraKind(TAozoraKind AozoraKind);
};

bool SameThousandths(float A, float B);
bool LinePropertyHasLine(const RLineProperty& LineProperty);
void ClearLineKind(RLineProperty& LineProperty);

// "k1|r10|p60|c-1": only the fields that differ from their reference, joined by "|".
String LinePropertyToMarkupText(const RLineProperty& LineProperty);
RLineProperty MarkupTextToLineProperty(const String& Text);
// All nine fields joined by ",": the default property is 0,0,0,5,55,-1,100,1,2.
String LinePropertyToIniText(const RLineProperty& LineProperty);
RLineProperty IniTextToLineProperty(const String& Text);

struct RLeading {
    float X = 0;
    float Y = 0;

    void Init() { X = 0; Y = 0; }
    void ReflectLeading(float AX, float AY) { X = AX; Y = AY; }
};

// "X|Y" with two decimals and "." as the decimal separator; a value of exactly 0 is empty.
String LeadingToText(const RLeading& Leading);
// Sets the fields whose items are present; the others stay as they were.
void TextToLeading(RLeading& Leading, const String& Text);

// A window heading: a heading set into the first lines of its paragraph.
struct RMadomidashi {
    int32_t MadomidashiFontScale = 0;  // -5 .. 5
    int32_t MadomidashiTargetCharLength = 0;
    bool Enable = false;
    int32_t MadomidashiTargetStartElement = 0;
    int32_t MadomidashiTargetEndElement = 0;
    int32_t MadomidashiTargetLength = 0;
    int32_t MadomidashiTargetHankakuLength = 0;

    // Leaves MadomidashiTargetHankakuLength as it is.
    void Init();
    bool IsEmpty() const;
    bool operator==(const RMadomidashi&) const = default;
};

// Indentation of a paragraph, in half-width columns.
struct RIndent {
    bool Enable = false;
    int32_t IndentHankakuLength = 0;
    bool TopIndentEnable = false;
    int32_t TopIndentHankakuLength = 0;  // meaningful only with TopIndentEnable
    RMadomidashi Madomidashi;

    void Init();
    bool IsEmpty() const;
    void InitIndentWithoutMadomidashi();
    void InitTopIndent();
    void InitMadomidashi();
    bool operator==(const RIndent&) const = default;
};

// The largest indent, window-heading, flush or line length a text reads, in half-width columns
// or characters. A text may hold any number (typed, written by hand or by another program), and
// layout multiplies these lengths by a column's pixels: a length near the top of the integer
// range overflowed there and made whole paragraphs drop out of the view.
inline constexpr int32_t MarkupLengthMax = 10000;

// "2", "2|1" or "2|0|3|2": indent, first-line indent, window-heading characters and scale; each
// length read at most MarkupLengthMax.
String IndentToIniText(const RIndent& Indent);
void IniTextToIndent(RIndent& Indent, const String& Text);
