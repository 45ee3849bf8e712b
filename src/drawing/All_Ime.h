#pragma once
// The program's state of the input method (IME) and the operations the editor and the edit and
// memo parts call at the composition steps: a composition begins, changes, ends
// (platform/Vcl_Ime tells the form base which steps an input-method event makes).
//
// In true-inline mode the program draws the composition inside the text itself, underlining each
// clause by its conversion state (ImeUnderlineInfos, read by the renderer and the parts);
// otherwise the input method shows the composition in its own popup at the place the program
// gives. The candidate list opens beside the cursor rectangle the program answers to the input
// method (SetImeCandidatePosByRect).
//
// Window handles are opaque (the window widget); every operation that takes one does nothing
// without it. Main thread only; one composition at a time for the whole program.

#include <array>
#include <cstdint>
#include <vector>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "platform/Vcl_Canvas.h"

// The composition arrays hold this many attributes and clause boundaries. A longer composition
// is cut at its 1000th element (a surrogate pair kept whole), and one of more clauses after its
// 99th clause: the cut part is neither read nor shown, and the arrays are never overrun.
inline constexpr int32_t ImeCharAttrMax = 1000;
inline constexpr int32_t ImeClausesMax = 100;

// What the input method reported with the last composition step.
struct RImeInfo {
    String ImeResultStr;
    int32_t ImeResultStrLength = 0;  // in bytes (two per element)
    String ImeStr;                   // the composition
    int32_t ImeStrLength = 0;        // in bytes
    std::array<int8_t, ImeCharAttrMax> ImeCharAttr{};  // attribute of each composition element
    int32_t ImeCharAttrLength = 0;                     // number of attributes
    // Clause boundaries in elements: entry 0 is 0, entry i the end of clause i.
    std::array<int32_t, ImeClausesMax> ImeClauses{};
    int32_t ImeClausesLength = 0;  // in bytes (four per entry)
    int32_t ImeCursorPos = 0;      // the composition cursor, in elements

    void Init() { *this = RImeInfo(); }
    // Entries 1, 2, ... up to the first 0, never past the last entry.
    int32_t GetClausesCount() const;
    // The kind of the clause's first element; ilkInputError without a composition and for a
    // clause number outside 1 .. GetClausesCount.
    TImeClauseKind GetImeClauseKind(int32_t ClauseNo) const;
};

// One clause underline of an inline composition: the string and the 1-based element range of the
// clause in the document text.
struct RImeUnderlineInfo {
    int32_t StringNo = -1;
    int32_t StartElement = 0;
    int32_t EndElement = 0;
    RLineProperty LineProperty;

    void Init() { *this = RImeUnderlineInfo(); }
};
using AImeUnderlineInfos = std::vector<RImeUnderlineInfo>;

// The outcome of one composition step.
struct RImeExecuteResult {
    String ImeResultStr;
    String ImeStr;
    int32_t ImeCandidateWidowElement = 0;  // where the candidate list belongs (true-inline mode)

    void Init() { *this = RImeExecuteResult(); }
};

// Written by the caller before a composition starts (the font and caret at the caret's place).
extern bool ImeVertical;
extern String ImeFontName;
extern int32_t ImeFontHeight;
extern bool ImeFontBold;
extern RLeading ImeFontLeading;
extern TRect ImeCaretRect;
extern float ImeUnderlinePositionRatio;
extern TAlphaColor ImeUnderlineColor;
// True-inline mode, from the application option of that name.
extern bool ImeTrueInline;
// Written by the composition steps.
extern RImeInfo ImeInfo;
extern AImeUnderlineInfos ImeUnderlineInfos;
extern RStringPoint ImeCursorStringPoint;  // the caret inside an unconverted inline composition
extern bool ImeComposing;
extern bool ImeNoCompositionString;
extern bool ImeUpdating;

// The attribute of a composition element as a clause kind.
TImeClauseKind ImeAttrToClauseKind(int8_t Attr);
// The underline of a clause kind (wider above 96 pixels per inch).
RLineProperty ImeClauseLineProperty(TImeClauseKind Kind);

// Reads the last report of the input method into ImeInfo, bounded by the arrays; with a
// composition the input method's popup is placed at (X, Y) (the caret's size).
void ReadImeInfo(void* WindowHandle, int32_t X, int32_t Y);

void ImeStartComposition(void* WindowHandle, TCanvas* Canvas);
// The composition font the program asks for. The input methods here draw their popup in their
// own font: the request is passed on as a wish (platform/Vcl_Ime) and changes nothing else.
void SetImeCompositionFont(void* WindowHandle, const String& FontName, int32_t FontHeight, bool Bold, bool Vertical);
RImeExecuteResult ImeComposition(void* WindowHandle, int32_t StringNo, int32_t ElementIndex);
void ImeEndComposition();
// The candidate list beside Rect: vertically from (Rect.Right - 3, Rect.Top), beside the
// column; horizontally below the line from (Rect.Left, Rect.Top + 6) (96-DPI pixels, scaled).
void SetImeCandidatePosByRect(void* WindowHandle, const TRect& Rect);
// The candidate list from the point (X, Y).
void SetImeCandidatePos(void* WindowHandle, int32_t X, int32_t Y);
// Whether the input method may work in the program's windows (see Vcl_ImeEnabled: the input
// method's own on/off mode is not told to programs here).
bool GetImeOpen(void* WindowHandle);
void SetImeOpen(void* WindowHandle, bool Open);
// Moves every underline by Delta elements; returns their number.
int32_t ShiftImeUnderlineInfos(int32_t Delta);
