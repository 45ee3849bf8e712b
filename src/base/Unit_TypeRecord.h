#pragma once
// The value records every module passes around: places in the text, ranges, sizes, scroll
// amounts, hit-test results, the outcome of one edit, window placements, stored view positions,
// dates and times, and small routines on integers and dynamic arrays.
//
// Every record is a plain value: copied by assignment, compared through its own methods, owned by
// whoever holds it. Method names keep the program's vocabulary: Init resets to the start or
// default value, Empty sets the value that means "no position", IsEmpty tests for it, Equal
// (Equals for RStringPoint) compares field by field, Reflect... sets several fields at once.
//
// This header is included at the end of base/Unit_Type.h, so including Unit_Type.h gives the
// enumerations and these records together.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"

class TWork;        // one pane of one document (layout/Edit_Work.h); records only point at it
class TStringList;  // platform/Vcl_StringList.h

// Dynamic arrays of the module (0-based; empty means no elements). AString, AInteger and
// ABoolean come from the platform types.
using AAInteger = std::vector<AInteger>;
using ASingle = std::vector<float>;
using APoint = std::vector<TPoint>;
using ARect = std::vector<TRect>;
using AColor = std::vector<TAlphaColor>;
using AStrings = std::vector<TStringList*>;  // text lists owned elsewhere
// Fixed arrays of the colour grid.
using AGridColor = std::array<TAlphaColor, 20>;
using AGridRect = std::array<TRect, 20>;

// ---------------------------------------------------------------------------------------------
// Positions and ranges

// A place in the document text that does not depend on wrapping.
// ElementIndex is a 1-based UTF-16 element of the string: 1 is before the first element and
// Length + 1 the place after the last one (where the caret stands at the end of a paragraph).
// StringNo is the 0-based number of the logical line (one paragraph without its line break).
// The start of a document is (1, 0); (0, -1) means no position.
struct RStringPoint {
    int32_t ElementIndex = 1;
    int32_t StringNo = 0;

    void Init() { ElementIndex = 1; StringNo = 0; }
    void Empty() { ElementIndex = 0; StringNo = -1; }
    void Input(int32_t AElementIndex, int32_t AStringNo) { ElementIndex = AElementIndex; StringNo = AStringNo; }
    bool IsEmpty() const { return ElementIndex <= 0 || StringNo < 0; }
    bool Equals(const RStringPoint& StringPoint) const {
        return ElementIndex == StringPoint.ElementIndex && StringNo == StringPoint.StringNo;
    }
};

// A displayed place: CharIndex is the 1-based visible character of the view line (markup hidden
// in view does not count), LineNo the 0-based view line after wrapping. AfterIsMarkup tells two
// caret places at the same visible position next to hidden markup apart.
//
// CharIndex, with n visible characters on the line and an indentation of N half-width cells:
//   1 .. n      in front of that character;
//   n + 1       after the last character (the return mark's place when the paragraph ends here);
//   0           only with own markup on, on the first line of a paragraph that begins with a
//               paragraph tag: the places in front of and behind that tag (AfterIsMarkup
//               tells them apart), drawn at the start of the text.
// With the free caret the caret may also stand in blank space, one number per half-width cell,
// and every routine (character, word, line-start and line moves, hit testing, the caret
// rectangle, the conversion to a string point) uses this one numbering:
//   -1 .. -N    the indentation, -1 the cell next to the text, -N the line's first cell
//               (0 is never an indentation cell: it keeps its own-markup meaning);
//   n + 1 + k   k half-width cells past the end of the text (k >= 1).
struct RCaret {
    int32_t CharIndex = 1;
    int32_t LineNo = 0;
    bool AfterIsMarkup = false;

    void Init() { CharIndex = 1; LineNo = 0; AfterIsMarkup = false; }
    void Empty() { CharIndex = 0; LineNo = -1; AfterIsMarkup = false; }
    void ReflectCaret(int32_t ACharIndex, int32_t ALineNo) { CharIndex = ACharIndex; LineNo = ALineNo; }
    bool IsEmpty() const { return CharIndex <= 0 || LineNo < 0; }
    bool Equal(const RCaret& Caret) const {
        return CharIndex == Caret.CharIndex && LineNo == Caret.LineNo && AfterIsMarkup == Caret.AfterIsMarkup;
    }
    bool EqualPosition(const RCaret& Caret) const { return CharIndex == Caret.CharIndex && LineNo == Caret.LineNo; }
    // "12 : 3" or "12行  3桁" (line number 1-based, numbers grouped by three), "*" appended after markup.
    String ReadableText(TCaretReadableTextKind Kind) const;
};

// A table cell or manuscript-grid position, both numbers 0-based.
struct RRowCol {
    int32_t RowNo = 0;
    int32_t ColNo = 0;
    bool IsSubCell = false;

    void Init() { RowNo = 0; ColNo = 0; IsSubCell = false; }
    void Empty() { RowNo = -1; ColNo = -1; IsSubCell = false; }
    bool IsEmpty() const { return RowNo < 0; }
    bool Equal(const RRowCol& RowCol) const {
        return RowNo == RowCol.RowNo && ColNo == RowCol.ColNo && IsSubCell == RowCol.IsSubCell;
    }
};

// An inclusive range of elements or characters. Only (0, 0) is empty, and it still has Length 1:
// callers test IsEmpty before they use the length.
struct RRange {
    int32_t StartPosition = 0;
    int32_t EndPosition = 0;

    void Init() { StartPosition = 0; EndPosition = 0; }
    void RelfectRange(int32_t AStartPosition, int32_t AEndPosition) {
        StartPosition = AStartPosition;
        EndPosition = AEndPosition;
    }
    bool IsEmpty() const { return StartPosition == 0 && EndPosition == 0; }
    bool IsReverse() const { return EndPosition < StartPosition; }
    int32_t Length() const { return EndPosition - StartPosition + 1; }
};
using ARange = std::vector<RRange>;

// A width and a height; portrait when Height >= Width (a square counts as portrait).
struct RDim {
    int32_t Width = 0;
    int32_t Height = 0;

    void Init() { Width = 0; Height = 0; }
    void ReflectDim(int32_t AWidth, int32_t AHeight) { Width = AWidth; Height = AHeight; }
    bool Equal(const RDim& Dim) const { return Width == Dim.Width && Height == Dim.Height; }
    void ExchangeWidthHeight() { std::swap(Width, Height); }
};
using ADim = std::vector<RDim>;
using AADim = std::vector<ADim>;

// The scroll state of one pane: view lines and characters along the line scrolled, and pixels
// scrolled across and down the paper.
struct RScrollVolume {
    int32_t ScrollLineVolume = 0;
    int32_t ScrollCharVolume = 0;
    int32_t ScrollPaperXVolume = 0;
    int32_t ScrollPaperYVolume = 0;

    void Init() { *this = RScrollVolume{}; }
    void ReflectScrollVolume(int32_t AScrollVolumeLines, int32_t AScrollVolumeChars,
                             int32_t AScrollPaperXVolume, int32_t AScrollPaperYVolume) {
        ScrollLineVolume = AScrollVolumeLines;
        ScrollCharVolume = AScrollVolumeChars;
        ScrollPaperXVolume = AScrollPaperXVolume;
        ScrollPaperYVolume = AScrollPaperYVolume;
    }
    bool Equal(const RScrollVolume& ScrollVolume) const {
        return ScrollLineVolume == ScrollVolume.ScrollLineVolume && ScrollCharVolume == ScrollVolume.ScrollCharVolume &&
               ScrollPaperXVolume == ScrollVolume.ScrollPaperXVolume &&
               ScrollPaperYVolume == ScrollVolume.ScrollPaperYVolume;
    }
    // Each amount scaled and truncated toward zero (a zoom change keeps the place in view).
    void ChangeScrollVolumeRatio(double ChangeRatio);
};

// The scroll states of the three panes, indexed by TWorkPain.
using AScrollVolume = std::array<RScrollVolume, TWorkPainCount>;

// The view position stored with a document; empty when ElementIndex is 0.
struct RDocumentLocation {
    int32_t ScrollLineVolume = 0;
    int32_t ScrollCharVolume = 0;
    int32_t ScrollPaperXVolume = 0;
    int32_t ScrollPaperYVolume = 0;
    int32_t ElementIndex = 0;
    int32_t StringNo = 0;
    int32_t HeadingStringNoForNodeOnlyMode = 0;

    void Init() { *this = RDocumentLocation{}; }
    bool IsEmpty() const { return ElementIndex == 0; }
    RScrollVolume ScrollVolume() const {
        RScrollVolume v;
        v.ReflectScrollVolume(ScrollLineVolume, ScrollCharVolume, ScrollPaperXVolume, ScrollPaperYVolume);
        return v;
    }
};

// ---------------------------------------------------------------------------------------------
// Hit-testing and edits

// What lies under a window point.
struct RPositionInfo {
    TPain Pain = pnNone;          // the kind of area that would take the focus
    TWorkPain WorkPain = wpMain;  // the pane
    SArea Areas;                  // every area that contains the point
    RRowCol RowCol;
    RCaret Caret;                 // the caret place at the point
    RStringPoint StringPoint;     // the text place of that caret
    TRect RubiRect;               // the ruby under the point
    TRect NoteRect;               // the note under the point
    int32_t LineNoInSideBar = 0;  // the sidebar line under the point, -1 none

    void Init();
    void Empty();
    bool IncludeArea(TArea Area) const { return Areas.Contains(Area); }
    bool IncludeAreaScrollbar() const;
    // Adds the area and sets Pain to the focus kind of that area.
    void AddArea(TArea Area);
    // Removes the area; Pain stays.
    void DelArea(TArea Area) { Areas.Exclude(Area); }
};

// One view line's piece of a box selection.
struct RBoxPositions {
    int32_t StringNo = 0;
    int32_t StartElement = 0;
    int32_t EndElement = 0;
    String Text;
};
using ABoxPositions = std::vector<RBoxPositions>;

// The outcome of one edit step, made by the editing engine and kept by its undo history.
struct REditResult {
    TWork* Work = nullptr;  // the pane that was edited (not owned)
    TUndoConnectKind UndoConnectKind = uckDelete;
    bool OldSelected = false;
    RStringPoint OldSelectStartSP;
    RStringPoint OldSelectEndSP;
    AScrollVolume OldScrollVolume{};
    AScrollVolume NewScrollVolume{};
    RStringPoint OldCaretSP;
    RStringPoint NewCaretSP;
    RStringPoint DelStartSP;
    RStringPoint DelEndSP;
    RStringPoint InputStartSP;
    RStringPoint InputEndSP;
    String DelStr;
    String InputStr;
    ABoxPositions BoxDelPositions;
    ABoxPositions BoxInputPositions;

    // Resets everything but Work and UndoConnectKind.
    void Init();
};

// ---------------------------------------------------------------------------------------------
// Placement, time and measures

// A window's placement in screen pixels; MonitorIndex -1 means none.
struct RWindowLayout {
    int32_t MonitorIndex = -1;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Maximized = false;

    void Init() { *this = RWindowLayout{}; }
    // A maximised layout is never empty, whatever its rectangle.
    bool IsEmpty() const { return !Maximized && (MonitorIndex < 0 || Width == 0 || Height == 0); }
    void ReflectLayout(int32_t AMonitorIndex, int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight);
    // The placement of a window that has none stored, on the primary monitor (platform/Vcl_Screen),
    // or on a primary monitor of the given size.
    void NewWindowLayout();
    void NewWindowLayout(const RDim& PrimaryMonitorDim);
};

// A calendar date; empty when any field is 0.
struct RDate {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;

    void Init() { Year = 0; Month = 0; Day = 0; }
    bool IsEmpty() const { return Year == 0 || Month == 0 || Day == 0; }
    bool Equal(const RDate& Date) const { return Year == Date.Year && Month == Date.Month && Day == Date.Day; }
    // "2024年1月5日": plain decimal digits, no padding.
    String KanjiText() const;
};

// An hour and minute; 0:00 is a valid time, a negative field means none.
struct RTime {
    int32_t Hour = 0;
    int32_t Min = 0;

    void Init() { Hour = 0; Min = 0; }
    bool IsEmpty() const { return Hour < 0 || Min < 0; }
    bool Equal(const RTime& Time) const { return Hour == Time.Hour && Min == Time.Min; }
};

// A run of small characters.
struct RSmallCharInfo {
    TSmallCharKind Kind = sckNone;
    int32_t No = 0;  // running number of the run
    int32_t Length = 0;
    String AllStr;

    void Init() { *this = RSmallCharInfo{}; }
    void Assign(const RSmallCharInfo& SmallCharInfo) { *this = SmallCharInfo; }
};

// A run of small characters as the character-size tables keep it.
struct RSmallCharInfoForCharSize {
    TSmallCharKind Kind = sckNone;
    int32_t No = 0;
    int32_t Length = 0;
    String KaeriStr;  // the return mark of a kanbun pair
    String OkuriStr;  // its okurigana

    void Init() { *this = RSmallCharInfoForCharSize{}; }
};

// The size ratios of the font scales +5 .. +1 and -1 .. -5.
struct RFontSizeRatios {
    float BigScale5FontSizeRatio = 0;
    float BigScale4FontSizeRatio = 0;
    float BigScale3FontSizeRatio = 0;
    float BigScale2FontSizeRatio = 0;
    float BigScale1FontSizeRatio = 0;
    float SmallScale1FontSizeRatio = 0;
    float SmallScale2FontSizeRatio = 0;
    float SmallScale3FontSizeRatio = 0;
    float SmallScale4FontSizeRatio = 0;
    float SmallScale5FontSizeRatio = 0;

    void Init() { *this = RFontSizeRatios{}; }
    bool operator==(const RFontSizeRatios&) const = default;
    // Scale 1..5 and -1..-5 give their ratio; 0 and anything else give 1.0.
    float GetFontSizeRatio(int32_t FontScale) const;
    // List index 0..10 to font scale 5..-5; any other index gives 0.
    static int32_t IndexToFontScale(int32_t Index);
};

// ---------------------------------------------------------------------------------------------
// Plain routines

RStringPoint GetDocumentLocationStringPoint(const RDocumentLocation& Location);
void SetDocumentLocationStringPoint(RDocumentLocation& Location, const RStringPoint& StringPoint);

bool IsDimPortrait(const RDim& Dim);
// Exchanges width and height when the portrait test differs from Portrait.
void SetDimPortrait(RDim& Dim, bool Portrait);
// "Width:Height".
String DimToText(const RDim& Dim);
// Reads "Width:Height" (each part with default 0); a text without ":" leaves Dim unchanged.
void TextToDim(RDim& Dim, const String& Text);

RRange MakeRange(int32_t StartPosition, int32_t EndPosition);
RDim MakeDim(int32_t Width, int32_t Height);
RCaret MakeCaret(int32_t CharIndex, int32_t LineNo);
RStringPoint MakeStringPoint(int32_t ElementIndex, int32_t StringNo);
RRowCol MakeRowCol(int32_t RowNo, int32_t ColNo, bool IsSubCell);

inline int32_t IntMax(int32_t A, int32_t B) { return A > B ? A : B; }
inline int32_t IntMin(int32_t A, int32_t B) { return A < B ? A : B; }

inline void SwapInteger(int32_t& A, int32_t& B) { std::swap(A, B); }
inline void SwapSingle(float& A, float& B) { std::swap(A, B); }
inline void SwapString(String& A, String& B) { A.swap(B); }
inline void SwapColor(TAlphaColor& A, TAlphaColor& B) { std::swap(A, B); }
inline void SwapCaret(RCaret& A, RCaret& B) { std::swap(A, B); }
inline void SwapStringPoint(RStringPoint& A, RStringPoint& B) { std::swap(A, B); }

// True when A lies after B in the view (later line, or same line and later character);
// AfterIsMarkup is not compared, so equal places are never after each other.
bool CaretIsAfter(const RCaret& A, const RCaret& B);

// 0..25 for the ASCII letters A-Z and a-z, -1 for every other character (full-width letters too).
int32_t AlphabetIndex(Char Ch);

bool IntegerExists(int32_t Value, const AInteger& Array);
void AddInteger(AInteger& Array, int32_t Value);
void AddPoint(APoint& Array, const TPoint& Point);
void AddSingle(ASingle& Array, float Value);
void AddString(AString& Array, const String& Text);
void AddRange(ARange& Array, const RRange& Range);
// Removes the first element equal to Value; nothing when absent.
void DelInteger(AInteger& Array, int32_t Value);
