#pragma once
// How far a pane's text is scrolled, and the only place where that changes. Every change goes
// through a writer, which refuses changes at the wrong moment, clamps the value, recomputes the
// visible range and the view tables, moves the pane's own scrollbars and repaints (through the
// window's stop-draw bracket, or by shifting the drawn picture on the fast path). Keys, commands,
// the wheel, the scrollbars, the caret, undo, replace, printing and style changes all scroll
// through these writers.
//
// The scroll model, all amounts in pixels:
// - ScrollLineVolume (continuous view): along the line advance, counted from the first line of
//   the edit range; the first visible line is EditStartLineNo + ScrollLineVolume div LineHeight.
// - ScrollCharVolume (continuous view): along the characters of a line.
// - ScrollPaperXVolume, ScrollPaperYVolume (paper view): offsets of the paper layout; a larger
//   value shows later papers in both writing directions.
// - HeadingScrollCharVolume: along the characters of the fixed heading line.
// Writers keep 0 <= each amount <= its limit.
//
// Keeping the caret in view: AdjustForCaret and the plain routines below it compute the target
// of each amount for the pane's caret (or, on a big jump, one that puts the caret near the middle
// of the view); the pane scrollbars use the caret's paper position for their marks.

#include <cstdint>
#include <functional>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWinBase;
class TWork;

class TEditWorkScroll {
public:
    TEditWorkScroll(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work) {}
    TEditWorkScroll(const TEditWorkScroll&) = delete;
    TEditWorkScroll& operator=(const TEditWorkScroll&) = delete;
    virtual ~TEditWorkScroll() = default;

    int32_t ScrollLineVolume() const { return FScrollVolume.ScrollLineVolume; }
    int32_t ScrollCharVolume() const { return FScrollVolume.ScrollCharVolume; }
    int32_t ScrollPaperXVolume() const { return FScrollVolume.ScrollPaperXVolume; }
    int32_t ScrollPaperYVolume() const { return FScrollVolume.ScrollPaperYVolume; }
    // How much of the first visible line is scrolled off (ScrollLineVolume mod LineHeight).
    int32_t ScrollLineVolumeInLine() const { return FScrollLineVolumeInLine; }
    const RScrollVolume& ScrollVolume() const { return FScrollVolume; }
    int32_t HeadingScrollCharVolume() const { return FHeadingScrollCharVolume; }
    // True only while the pane's own scrollbar drives a change: the writers then leave the bar.
    bool IsChangeFromScrollBarBody() const { return FIsChangeFromScrollBarBody; }
    void SetIsChangeFromScrollBarBody(bool Value) { FIsChangeFromScrollBarBody = Value; }
    // The largest line / char amount (computed on every read).
    int32_t MaxScrollVolumeLine() const;
    int32_t MaxScrollVolumeChar() const;

    // Every amount to 0, without refresh or paint.
    void Reset();
    // ScrollCharVolume to 0, without refresh or paint.
    void ClearScrollCharVolume();

    // Writers.
    void SetScrollLineVolume(int32_t Value);
    void SetScrollCharVolume(int32_t Value);
    void SetScrollPaperXVolume(int32_t Value);
    void SetScrollPaperYVolume(int32_t Value);
    void SetHeadingScrollCharVolume(int32_t Value);
    // The four amounts in one stop-draw bracket (line, char, paper X, paper Y).
    void SetScrollVolume(const RScrollVolume& Value);
    // Multiplies the four amounts in place, with no clamp, refresh or paint: for a move to a
    // screen of another DPI, where the style applied next fits them to the new layout.
    void ScaleScrollVolume(double Ratio) { FScrollVolume.ChangeScrollVolumeRatio(Ratio); }

    // Steps. IsUp: the text moves towards its start side, so the view advances.
    void ScrollLineUpOneDot();
    void ScrollLineDownOneDot();
    void ScrollLine(int32_t ScrollLineCount, bool IsUp);
    void ScrollLineUpOneLine();
    void ScrollLineDownOneLine();
    void ScrollLineUpGamenOrPage();
    void ScrollLineDownGamenOrPage();
    void ScrollCharUpOneDot();
    void ScrollCharDownOneDot();
    void ScrollChar(int32_t ScrollCharCount, bool IsUp);
    void ScrollCharUpOneChar();
    void ScrollCharDownOneChar();
    void ScrollCharUpGamen();
    void ScrollCharDownGamen();

    // Scrolls so that the caret is in view; BigJump puts it near the middle.
    void AdjustForCaret(bool BigJump);
    // Restores a stored view position.
    void AdjustForViewStartStringPoint(const RStringPoint& ViewStringPoint, float ViewStartPaperRatio);
    // Brings a view line / a page to the start of the view.
    void AdjustScrollForViewStartLine(int32_t AViewStartLineNo);
    void AdjustScrollForViewStartPage(int32_t AViewStartPageNo);

private:
    // Limits of the paper offsets (never below 0).
    int32_t MaxScrollPaperXVolume() const;
    int32_t MaxScrollPaperYVolume() const;
    // The paper X / Y writer.
    void SetScrollPaperVolume(bool IsX, int32_t Value);
    // The two page steps.
    void ScrollGamenOrPage(bool Forward);
    // Closes a writer's bracket by the fast path, Draw shifting the picture.
    void EndStopDrawHighSpeed(const std::function<void()>& Draw);
    // Places the caret's mark on the bars again, from the lines the scroll has just laid out.
    void ReflectCaretMark();

    TWinBase* FWin;
    TWork* FWork;
    RScrollVolume FScrollVolume;
    int32_t FScrollLineVolumeInLine = 0;
    int32_t FHeadingScrollCharVolume = 0;
    bool FIsChangeFromScrollBarBody = false;
};

// Scroll targets for the pane's caret; none changes any state.

// Paper-view target (X, Y); (-1, -1) when nothing applies.
TPoint GetPaperScrollForCaret(TWinBase* Win, TWork* Work, int32_t CurX, int32_t CurY, bool BigJump);
// Its two cases: table-cell mode and plain text.
TPoint GetCellPaperScrollForCaret(TWinBase* Win, TWork* Work, int32_t CurX, int32_t CurY, bool BigJump);
TPoint GetPlainPaperScrollForCaret(TWinBase* Win, TWork* Work, int32_t CurX, int32_t CurY, bool BigJump);
// Continuous-view line / char target; -1 for no change.
int32_t GetScrollLineVolumeForCaret(TWinBase* Win, TWork* Work, int32_t CurLineVolume, bool BigJump);
int32_t GetScrollCharVolumeForCaret(TWinBase* Win, TWork* Work, int32_t CurCharVolume, bool BigJump);
// Fixed-heading target; -1 for no change.
int32_t GetHeadingScrollForCaret(TWinBase* Win, TWork* Work, int32_t CurHeadingVolume);
// Sidebar target; -1 for no change.
int32_t GetSidebarScrollYForCaret(TWinBase* Win, TWork* Work, int32_t CurSidebarY);
// The caret's place on the unscrolled paper layout; (-1, -1) outside paper view.
void CaretToPaperPosition(TWinBase* Win, TWork* Work, const RCaret& Caret, int32_t& X, int32_t& Y);
// The same for given paper, page and partition numbers.
void GetCaretPaperPosition(TWinBase* Win, TWork* Work, const RCaret& Caret, bool Vertical, bool PartitionParallel,
                           bool PaperPortrait, int32_t PaperNo, int32_t PageNo, int32_t PartitionNoInTotal,
                           int32_t PartitionNoInPage, int32_t& X, int32_t& Y);
// The pixel offset of the caret from its partition's text start along the line (the indentation
// not counted at the first character); the line-number column added when asked.
int32_t CaretToColPosition(TWinBase* Win, TWork* Work, const RCaret& Caret, bool AddLineNoWidth);
// Whether a paper axis stays at 0.
bool PaperScrollXIsFixed(TWork* Work, bool Vertical);
bool PaperScrollYIsFixed(TWork* Work, bool Vertical, int32_t PaperNo, int32_t CaretPaperY);
