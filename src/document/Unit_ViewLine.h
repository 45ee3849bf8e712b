#pragma once
// Unit_ViewLine: the laid-out form of one view line: its text, its characters, its ruby spans and
// its decoration-line spans. The view builder fills it; the line table keeps a finished one per
// view line as a cache (discarded when its string changes); rendering and the caret read it.

#include <cstdint>
#include <vector>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "document/Unit_ViewChar.h"
#include "platform/Vcl_Memory.h"
#include "platform/Vcl_Types.h"

struct RViewLine {
    // The element of ViewText at which each visible character begins (hidden markup elements
    // belong to no character).
    AInteger ViewCharTopElements;
    int32_t ViewCharLength = -1;    // visible characters; -1 until set
    int32_t ViewHankakuLength = -1; // width in half-width columns; -1 until the view builder sets it
    String ViewText;
    AViewChars ViewChars;           // entry 0 empty, entries 1 .. ViewCharLength
    AViewRubis ViewRubis;           // sorted by TargetStartCharIndex, equal starts in arrival order
    AViewDecoLine ViewDecoLines;    // sorted by line width, widest first (drawn under the others)
    int32_t ViewLineNoTextWidth = 0;  // drawn width of the line-number text; 0 not measured
    ADim ViewCharDims;              // measured size of each character, filled by the layout
    RFontStatus FontStatus;

    void Init() { *this = RViewLine(); }
    // Init, then the text and its characters (no hidden elements).
    void ReflectViewLine(const String& AViewText);
    // Inserts a ruby span in start order and returns its index; the caller completes it with
    // ReflectViewRubiEndCharIndexRubiStr.
    int32_t AddViewRubi(int32_t TargetStartCharIndex, int32_t TargetStartElementIndex, float TargetFontSizeRatio,
                        bool IsReverseSide);
    // An index outside the spans changes nothing.
    void ReflectViewRubiEndCharIndexRubiStr(int32_t ViewRubiIndex, int32_t TargetEndCharIndex,
                                            int32_t TargetEndElementIndex, const String& RubiStr);
    // Appends a decoration span from StartCharIndex; IsWraplineTop: it began on an earlier line.
    void AddViewDecoLine(int32_t StartCharIndex, const RLineProperty& LineProperty, bool IsWraplineTop);
    // Closes the last span at EndCharIndex (IsWraplineBottom: it goes on to the next line) and
    // orders the spans widest first; nothing while there is no span.
    void ReflectViewDecoLineEndCharIndex(int32_t EndCharIndex, bool IsWraplineBottom);

    // Splits ruby R over a base S[StartElement .. EndElement] broken over two view lines.
    // FirstLength comes in as the base characters on the first line and goes out as those on the
    // second. The first line gets round(C × FirstLength / B) ruby characters (halves to even; C
    // ruby and B base characters), at least one and at most all; the ruby is cut between
    // visible characters only.
    static void DivideRubiStr(const String& S, const String& R, int32_t StartElement, int32_t EndElement,
                              int32_t& FirstLength, String& FirstRubi, String& SecondRubi);
};
// A table style keeps a row for every line of the text (150,000 rows for a novel), made afresh
// at each layout: large pages spare the first touch of each small page.
using AViewTable = ALargeArray<RViewLine>;
