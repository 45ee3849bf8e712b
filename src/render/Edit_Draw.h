#pragma once
// TEditDraw: the renderer of one editor window. Every full paint of the window goes through Draw,
// which paints in a fixed order the sidebar, the editor area with its panes (papers, pages,
// partitions, lines, scrollbars, fixed heading, caret) and the window's parts, inside one
// drawing pass on the canvas it is given (the form's back-buffer image). The inner half (page,
// partition and line drawing) is Edit_DrawPage.cpp; the layers it composes are the modules
// Edit_DrawBack (backgrounds), Edit_DrawChar (characters, ruby, emphasis marks) and
// Edit_DrawLine (rules and frames of lines and partitions).
//
// Clipping: every level meets its rectangle with the clip before it does any work. A clip handed
// down is always an intersection with area: where an intersection comes out empty nothing is
// drawn (the drawing layer takes an empty clip as "no clip", so an empty intersection must never
// reach it).
//
// Drawers read the pane's style (TWork::WorkStyle), its state (TWork::Now) and the window's
// rectangle store (TEditRect); they change nothing but the line records' effective colours
// (RLineRects::LineBackColor, LineTextColor), which later passes of the same paint read.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TBitmap;
class TCanvas;
class TEmojiCash;
class TWinBase;
class TWork;
struct RLineRects;
struct RPageRects;
struct RPartitionRects;
struct RDialogExportImageOption;

// Progress of printing and export: caption, detail, whether this is the last report, and a
// cancel flag the receiver may set.
using EProgress = std::function<void(const String& MesText, const String& CommentText, bool Done, bool& Cancel)>;

class TEditDraw {
public:
    explicit TEditDraw(TWinBase* Win);
    TEditDraw(const TEditDraw&) = delete;
    TEditDraw& operator=(const TEditDraw&) = delete;
    virtual ~TEditDraw();

    // Paints the whole window on Canvas (the form's back-buffer image); nothing while the
    // application boots or ends, the window loads a document or drawing is stopped.
    void Draw(TCanvas* Canvas);
    // The editor area (all panes) inside ClipRect; inside an open drawing pass.
    void DrawEditor(const TRect& ClipRect);
    // A pass of its own that clears the window's drawing area to Color.
    void DrawFillRect(TCanvas* Canvas, TAlphaColor Color);
    // The whole window rendered into the window bitmap, the caret in its visible phase.
    void RefreshBitmapCash();
    // One paper of a pane's view: its pages (FromPageNo..ToPageNo, 1-based, 0: no bound; the
    // page index in the document is FirstPageNo + index in the paper) and, in paper views, the
    // paper's margin, print range, division lines and page numbers.
    void DrawPaper(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t FirstPageNo, int32_t FromPageNo, int32_t ToPageNo,
                   const TRect& Clip);

    // Page, partition and line drawing (Edit_DrawPage.cpp).
    void DrawPage(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper, const TRect& Clip);
    void DrawPageNombre(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper, const TRect& Clip);
    void DrawPartition(TWorkPain WorkPain, const RPageRects& Page, RPartitionRects& P, const TRect& Clip);
    void DrawPageRubiBoten(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper, const TRect& Clip);
    void DrawHeadingFix(TWorkPain WorkPain, const TRect& Clip);

    // Caret passes and the caret flash (Edit_DrawCaret.cpp).
    void DrawCaret(TWorkPain WorkPain, const TRect& Clip);
    // The system caret, drawn by the program where the platform has none (SystemCaretEnable).
    void DrawSystemCaretOfPane(TWorkPain WorkPain, const TRect& Clip);
    void DrawImeCaret(TWorkPain WorkPain, const TRect& Clip);
    void DrawCaretIndicator(TWorkPain WorkPain, const RPartitionRects& P, const TRect& Clip);
    // Redraws the caret's area with the caret in the given phase.
    void DrawCaretOnOff(bool IsOn, const RCaret& Caret);
    // The system caret's blink changed its phase: its place is drawn again.
    void SystemCaretBlinked();
    // The shared flash timer's tick and the one-shot restart timer's event.
    void TimerFlashCaretEvent();
    void TimerRestartCaretFlashEvent();

    // Partial redraws and high-speed scroll (Edit_DrawFast.cpp).
    void DrawOldCaretNewCaret(TWorkPain WorkPain, const RCaret& OldCaret, const RCaret& NewCaret);
    void DrawStatusbarByBitmap(TWorkPain WorkPain);
    // The bar that holds the document information (by DocumentInfoPlace), drawn anew and shown.
    void DrawDocumentInfoByBitmap();
    void DrawStartEndLineNo(int32_t StartLineNo, int32_t EndLineNo);
    void DrawHighSpeedScrollLine(TWorkPain WorkPain, int32_t ScrollVolume, int32_t JumpCaretUpOrDown);
    void DrawHighSpeedScrollChar(TWorkPain WorkPain, int32_t ScrollVolume);
    void DrawHighSpeedScrollPaper(TWorkPain WorkPain, bool IsX, int32_t ScrollVolume);

    // Printing and image export (Edit_DrawPrint.cpp).
    // False when drawing cannot begin (the output file cannot be made, the printer refuses the
    // job): nothing is then drawn or counted, and DrawPrintEnd says why.
    bool DrawPrintStart(TCanvas* PrinterCanvas);
    // Stops at the first paper after the output failed (a full disk, a file-size limit).
    void DrawPrint(int32_t FromPageNo, int32_t ToPageNo, int32_t AllPaperCount, bool IsTempFileForExportPdf,
                   bool IsEndpaper, int32_t& PrintedPaperCount, bool& Cancel);
    // Ends the job (a PDF file replaces an older one of its name only now, and only when whole).
    // False when the job failed at any point, with the writer's message in ErrorText
    // ("「file」を保存できませんでした。" + the reason for a PDF file); an older file stays as it was.
    bool DrawPrintEnd(String* ErrorText = nullptr);
    // The image export of the main pane's whole document with the given export options (the
    // export dialog that asks for them belongs to the command that starts the export).
    void ExportImage(const RDialogExportImageOption& Option);
    // What the export dialog proposes: the stored choices, the folder chosen last (the
    // document's own folder when none was chosen or it was the document's) and the current
    // document's name with the kind's extension.
    RDialogExportImageOption ProposedExportImageOption() const;

    bool StopDraw() const { return FStopDraw; }
    void SetStopDraw(bool Value) { FStopDraw = Value; }
    bool DrawCaretEnable() const { return FDrawCaretEnable; }
    void SetDrawCaretEnable(bool Value) { FDrawCaretEnable = Value; }
    bool DrawCaretFlashOn() const { return FDrawCaretFlashOn; }
    void SetDrawCaretFlashOn(bool Value) { FDrawCaretFlashOn = Value; }
    bool CaretDrawed() const { return FCaretDrawed; }
    bool StopHighSpeedScroll() const { return FStopHighSpeedScroll; }
    void SetStopHighSpeedScroll(bool Value) { FStopHighSpeedScroll = Value; }
    bool ScrollDrawed() const { return FScrollDrawed; }
    int32_t ExportImageDrawOffset() const { return FExportImageDrawOffset; }
    // Milliseconds of the first full render after the last reset to 0.
    int32_t DrawTime() const { return FDrawTime; }
    void SetDrawTime(int32_t Value) { FDrawTime = Value; }
    TBitmap* BitmapCash() const { return FBitmapCash.get(); }
    EProgress OnProgress;
    // A window without a form (tests, benchmarks) shows its partial redraws in Image (null:
    // nowhere) and counts as the active window while FormlessWindowActive is set.
    void SetWindowImage(TBitmap* Image);
    bool FormlessWindowActive = true;

    // Forgets the colour-emoji images of every pane (the cache files were cleared).
    void ClearEmojiCash();

private:
    void DrawWindow(TCanvas* Canvas, const TRect& ClipRect);
    void DrawBitmapCashToCanvas(TCanvas* Canvas);
    void DrawParts(const TRect& ClipRect);
    void DrawPartsOnFileTab(const TRect& ClipRect);
    void DrawPartsOnToolbar(const TRect& ClipRect);
    void DrawPartsOnStatusbar(const TRect& ClipRect);
    void DrawSidebarSplitDrag(const TRect& ClipRect);
    void DrawSidebar(TWork* Work, const TRect& ClipRect);
    void DrawWork(TWorkPain WorkPain, const TRect& ClipRect);
    void DrawNodeOnlyFrame(TWorkPain WorkPain, const TRect& ClipRect);
    // Where the pane's caret may draw inside ClipRect: its body, or the fixed heading's band while
    // the writer edits the heading (empty: nowhere).
    TRect CaretClipOf(TWorkPain WorkPain, const TRect& ClipRect) const;
    void DrawPaperNombre(TWorkPain WorkPain, int32_t ViewPaperNo, const TRect& Clip);

    // Partial redraws through the scratch bitmap (Edit_DrawFast.cpp).
    void DrawWorkRectByBitmap(TWorkPain WorkPain, const TRect& R, bool WithCaret);
    void DrawScrollbarsByBitmap(TWorkPain WorkPain);
    void DrawPageNombreByBitmap(TWorkPain WorkPain);
    // R of the window drawn by Draw into the scratch bitmap (the window's size and coordinates,
    // the pass clipped to R, which Draw gets as B) and put on the form's image at R.
    void DrawRectThroughBitmap(TWorkPain WorkPain, const TRect& R,
                               const std::function<void(TCanvas& Canvas, const TRect& B)>& Draw);
    // DrawWork of the pane for R through the scratch bitmap (the paper scroll's band).
    void DrawWorkByBitmap(TWorkPain WorkPain, const TRect& R);
    // The caret's place after a shift by (DX, DY) and before it, drawn anew.
    void DrawShiftedCaretPlaces(TWorkPain WorkPain, int32_t DX, int32_t DY);
    void DrawRulesAlongLines(TWorkPain WorkPain);
    // Patterned gap lines or continuous-view page separators: rules a character scroll must not
    // shift (it repaints the window instead).
    bool PatternedRulesAcrossLines(TWorkPain WorkPain);
    // The end of a line or character scroll: bars, page numbers, the pending repaint dropped.
    void EndHighSpeedScroll(TWorkPain WorkPain);
    // A scroll drawn as a full repaint.
    void RepaintForScroll(TWorkPain WorkPain);
    // Whether a line scroll must be one: the pane's margins, which no shift moves, hold pieces
    // that follow the lines (page separators every Count lines, page numbers).
    bool MarginsFollowLines(TWorkPain WorkPain) const;
    // The margins beside the shifted rectangle Shifted drawn anew: those at the ends of the scroll's
    // axis (ScrollEnds), and those at the lines' ends while the deadline's rule runs into them.
    void DrawMarginsBeside(TWorkPain WorkPain, const TRect& Shifted, bool ScrollEnds);
    void DrawUnshiftedBarStrips(TWorkPain WorkPain, bool WithLineNoRect);
    // The form's back-buffer image (or the formless window's image) and its showing.
    TCanvas* FormCanvas();
    void ShowFormRect(const TRect& R);
    // While a fast scroll draws, the rectangles it shows are gathered and put on the screen at
    // once when it ends (EndGatheredShow): the shifted picture with the bands drawn into it.
    void BeginGatheredShow();
    void EndGatheredShow();
    bool FormActive() const;
    bool EditorActive() const;
    bool MouseHeldOnForm() const;
    // The caret's fill (Edit_DrawCaret.cpp).
    TAlphaColor CaretFillColor(const TWork& W) const;
    float CaretFillOpacity(const TWork& W) const;
    // One block of the image export (Edit_DrawPrint.cpp).
    void DrawExportBlock(TCanvas* Canvas, const TRect& SourceRect);

    // Line passes of a partition (Edit_DrawPage.cpp).
    void DrawLineBack(TWork& W, RLineRects& L, TAlphaColor TextColor, TAlphaColor BackColor, const TRect& Clip);
    void DrawLineDecoBack(TWork& W, RLineRects& L, TAlphaColor TextColor, const TRect& Clip);
    void DrawLineText(TWork& W, RLineRects& L, bool ClipAtBlockEnd, bool IsLastLineInCell, const TRect& Clip);
    void DrawLineDecoFront(TWork& W, RLineRects& L, const TRect& Clip);
    void DrawLineGdi(TWork& W, RLineRects& L, const TRect& Clip);
    void DrawLineRubiBotenGdi(TWork& W, RLineRects& L, const TRect& Clip);
    void DrawLineNoColumn(TWork& W, RPartitionRects& P, const TRect& Clip);
    void DrawCellsBack(TWork& W, RPartitionRects& P, const TRect& Clip);
    void DrawCellsText(TWork& W, RPartitionRects& P, const TRect& Clip, const TRect& MarksClip);

    TWork* Work(TWorkPain WorkPain) const;
    std::unique_ptr<TEmojiCash>& EmojiCash(TWorkPain WorkPain) { return FEmojiCash[WorkPain]; }

    TWinBase* FWin;
    bool FStopDraw = false;
    bool FDrawCaretEnable = true;
    bool FDrawCaretFlashOn = true;
    bool FDrawImeCaretEnable = true;
    std::unique_ptr<TBitmap> FBitmapCash;
    bool FScrollDrawed = false;
    int32_t FExportImageDrawOffset = 0;
    TAlphaColor FWorkNormalBackColor = 0;
    std::unique_ptr<TBitmap> FBitmapExport;
    std::unique_ptr<TBitmap> FBitmapDraw;
    TCanvas* FPrintCanvas = nullptr;  // the page surface of the print job between start and end
    bool FCaretDrawed = false;
    bool FStopHighSpeedScroll = false;
    // The farthest any ruby drawn so far reached past its base along the line: what a character
    // scroll may have to draw anew beyond its strips.
    int32_t FRubiOverhangSeen = 0;
    int32_t FDrawTime = 0;
    TBitmap* FWindowImage = nullptr;
    bool FShowGathering = false;
    TRect FShowGathered;
    std::unique_ptr<TCanvas> FWindowImageCanvas;
    // The colour-emoji pictures of each pane (kept with the renderer while panes carry none).
    std::array<std::unique_ptr<TEmojiCash>, TWorkPainCount> FEmojiCash;
};

// The part of Rect inside Clip into R; false when they do not meet (nothing to draw). Clip must
// have area.
bool ClipToRect(const TRect& Rect, const TRect& Clip, TRect& R);
// Where A lies against B along a line: 1 wholly before it, 2 wholly after it, 0 when they share
// some of the line (down in vertical writing, right in horizontal writing).
int32_t CompareRectAlongLine(bool Vertical, const TRect& A, const TRect& B);
