#pragma once
// Indents of paragraphs: the automatic indents of scripts (scene headings, dialogue, stage
// directions), of headings recognised by their header text, of a one-character head and of
// numbered items; and the indent sizes in dots, on screen and on the printer, that the line
// breakers respect. The printer's sizes always come from the printer's metrics, so a paragraph is
// broken on paper with an indent of paper size.

#include <cstdint>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"

class TWinBase;
class TWork;

// An automatic indent with the blanks after a recognised header that count into it.
struct RAutoIndent {
    RIndent Indent;
    int32_t HankakuSpaceCount = 0;
    int32_t ZenkakuSpaceCount = 0;
};

RAutoIndent GetAutoIndent(TWork& Work, int32_t StringNo, const String& S, bool ScriptRules, bool InSubCell);

struct RIndentSizes {
    int32_t TopSize = 0, SecondSize = 0, Size = 0;
};
// The sizes of an indent with the screen's or (in WYSIWYG mode) the printer's metrics.
RIndentSizes GetIndentSizes(TWork& Work, const String& S, const RAutoIndent& Indent, bool OnPrinter);

struct RParagraphIndentLengths {
    int32_t TopIndentHankakuLength = 0, SecondIndentHankakuLength = 0, IndentHankakuLength = 0;
    RIndentSizes Screen, Printer;
};
RParagraphIndentLengths GetParagraphIndentHankakuLengths(TWork& Work, int32_t StringNo, const String& S,
                                                         bool ScriptRules, bool InSubCell, const RIndent& Indent);

// The indent of a view line in half-width cells, as it is drawn: a centred or bottom-aligned
// line's alignment indent when it has one (its line rectangles, in view only), else the line
// table's. The caret, its moves, hit testing and box selection count columns from it, so the
// free caret stands where the cells are drawn. 0 without window or pane.
int32_t GetLineIndentHankakuLength(TWinBase* Win, TWork* Work, int32_t LineNo);
