#pragma once
// The system's input method (IME) as the program's windows meet it. On Linux the input method
// (fcitx, IBus, ... through the toolkit's input-method plug-in) talks to a window with the
// toolkit's input-method events and queries: an event carries the committed text, the
// composition being typed or converted with the text formats of its stretches, and the
// composition cursor; a query asks the window where its cursor is (the input method opens its
// candidate list beside that rectangle) and whether it takes input-method text.
//
// This module turns each event into the report the composition layer (drawing/All_Ime) reads —
// result string, composition string, one attribute per composition element, clause boundaries,
// cursor — and answers the queries. The form base (the one widget class of the program's windows)
// feeds it through the two entry points marked below; nothing else of the program sees the
// toolkit's types.
//
// What the input methods here cannot give is answered with a fixed default, said where it is
// declared: they keep their on/off mode (Japanese or direct input) to themselves, and they draw
// their own candidate list and composition popup in a font of their own.
//
// Main thread only; one composition at a time for the whole program.

#include <cstdint>
#include <vector>

#include "platform/Vcl_Types.h"

// Attribute of one composition element, as the composition layer maps it onto clause kinds.
inline constexpr int8_t ImeAttrInput = 0;               // typed, not converted
inline constexpr int8_t ImeAttrTargetConverted = 1;     // the clause being converted
inline constexpr int8_t ImeAttrConverted = 2;           // converted, not the target
inline constexpr int8_t ImeAttrTargetNotConverted = 3;  // target, not converted
inline constexpr int8_t ImeAttrInputError = 4;

// What the input method sent with its last event. Positions are UTF-16 elements from the start
// of the composition.
struct RVclImeReport {
    String ResultStr;                 // text the input method committed; empty: none
    String CompositionStr;            // the composition still being typed or converted
    std::vector<int8_t> CharAttrs;    // one attribute per element of CompositionStr
    std::vector<int32_t> ClauseEnds;  // 0, then the end of each clause in order; empty without a composition
    int32_t CursorPos = 0;            // the composition cursor, 0 .. Length(CompositionStr)
};

// The composition steps an event makes, to be run in this order: a composition begins (none was
// open), it changes (a result or a new composition to read), it ends (nothing is left to
// compose). A commit without a composition before it is all three.
struct RVclImeSteps {
    bool Start = false;
    bool Composition = false;
    bool End = false;
};

// ENTRY POINT for the form base: the QInputMethodEvent a window received (in its
// inputMethodEvent handler), passed as a pointer to it. The event becomes the report of
// Vcl_ImeReport; the form then runs the steps returned (ImeStartComposition, ImeComposition,
// ImeEndComposition of drawing/All_Ime) and accepts the event. The event is not kept.
//
// The text formats become attributes and clauses: each format the input method sends is one
// clause, and the elements without a format form clauses of their own. A stretch with a
// background (the input methods' highlight) is the target clause; a wavy or spell-check
// underline is an input error; while a target clause exists the other clauses are converted,
// otherwise the composition is input being typed. The Cursor attribute gives the cursor (the end
// of the composition when it is missing). Selection attributes move the selection in the
// committed text, which a composition does not use; they are passed over.
RVclImeSteps Vcl_ImeTakeInputMethodEvent(const void* QInputMethodEvent);
// The same for a report made by hand: attributes and clauses beyond the composition are
// dropped, a missing or short attribute list is filled with ImeAttrInput, and clause ends are
// made increasing and end at the composition's end.
RVclImeSteps Vcl_ImeTakeReport(const RVclImeReport& Report);
// The report of the last event; empty before the first and after Vcl_ImeReset.
const RVclImeReport& Vcl_ImeReport();
// True between the steps Start and End.
bool Vcl_ImeComposing();
// Forgets the report and the open composition (a window that loses the focus).
void Vcl_ImeReset();
// The program took the composition as it stands: the input method drops its own (nothing more
// of it arrives) and the report is forgotten.
void Vcl_ImeDropComposition();

// The rectangle, in the window's client pixels, that the input method places its candidate list
// and its own composition popup by (it opens them below the rectangle, or above it when there is
// no room). An empty rectangle answers the system caret's record (platform/Vcl_Caret) instead.
// A change tells the input method to ask again.
void Vcl_ImeSetCursorRect(const TRect& Rect);
TRect Vcl_ImeCursorRect();

// Whether the program's windows take input-method text; true at start. The input method's own
// on/off mode (direct input or Japanese) is not told to programs here, so this is the open
// status the program can know and set: off, the input method leaves the windows alone.
void Vcl_ImeSetEnabled(bool Enabled);
bool Vcl_ImeEnabled();

// The font the program would like the input method's composition popup in. Kept and answered
// to the font query; the input methods here draw their popup in their own font, so asking
// changes nothing that the program can rely on.
void Vcl_ImeSetCompositionFont(const String& Family, int32_t PixelHeight, bool Bold);

// ENTRY POINT for the form base: answers the toolkit's input-method query (the window's
// inputMethodQuery handler). Query is the Qt::InputMethodQuery value, Answer points to the
// QVariant the handler returns. True when answered (the cursor rectangle, the enabled state and
// the composition font once one is set); otherwise the form answers with the toolkit's default.
bool Vcl_ImeAnswerInputMethodQuery(int32_t Query, void* Answer);
