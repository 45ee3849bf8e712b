#pragma once
// The rectangle store of one editor window. Once per layout pass (RefreshRect) it divides the
// window's drawing area among the window parts (menu bar, main menu button, file tabs, toolbar,
// find input, style menu, zoom slider and menu, document information, style tabs, status bar,
// action bar), the sidebar and the editor area, divides the editor area among the panes, and lets
// each pane's RWorkRects lay out its fixed heading, body, papers, pages, partitions and lines.
// Everything else reads rectangles here instead of computing them: painting walks the stored
// tree, hit-testing and caret placement look up line and partition records, the parts receive
// their rectangles from here. The same pass serves the screen, the printer (one page, no parts)
// and image export (a rectangle of the export size).
//
// Rectangles are device pixels of the current draw target; an empty rectangle is (0, 0, 0, 0) and
// a rectangle counts as present only when Left < Right and Top < Bottom. Record access returns
// copies, checked from the outside in: a negative index or one past the end at any level gives
// the disabled record (Enable false, every other field at its initial value).
//
// The caret and range queries (GetCaretRect ... GetRectOfStartEndLine) read only the stored
// layout; they live in Edit_RectCaret.cpp.

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "layout/Edit_SideBarRect.h"
#include "layout/Edit_WorkRect.h"

class TWinBase;

class TEditRect {
public:
    explicit TEditRect(TWinBase* AWin) : FWin(AWin) {}
    TEditRect(const TEditRect&) = delete;
    TEditRect& operator=(const TEditRect&) = delete;
    virtual ~TEditRect() = default;

    TRect WindowRect;   // the window's client rectangle; nothing is laid out while it is empty
    TRect AllDrawRect;  // the whole drawing area of the current pass
    TRect EditorRect;   // the panes' area (after parts and sidebar)
    AWorksRects WorksRects;
    ARect WorkDivideLineRects;  // the dividing lines between panes
    TRect SidebarEditorRect;    // left for sidebar and editor after the window parts
    TRect SideBarRect;
    RSideBarRects SideBarRects;
    // The sidebar's own controls (written by the sidebar layout and its parts).
    TRect SidebarTitleRect, FileGroupRect, AiAnswerRect, NoteMarkRect, NoteReferenceRect, NoteReferenceUpperRect,
        NoteReferenceUnderRect, WritingSupportCategoryRect, DiaryYearSelectRect, FontSizeUpButtonRect,
        FontSizeDownButtonRect, FontSizeStandardButtonRect, ColorSampleRect, ColorPaletteTargetRect, ColorPaletteRect,
        ColorTemplateRect, ColorDefaultButtonRect, OptionCategoryRect, OptionEditRect;
    // The window parts.
    TRect MainMenuBarRect, MainMenuButtonRect, FileTabRect, ToolbarRect, FindInputRect, ReplaceInputRect,
        StyleMenuRect, ActionbarRect, StatusbarRect, DocumentInfoRect, DocumentInfoBackRect, StyleTabRect,
        StyleTabLeftOverRect, StyleTabRightOverRect, ZoomSliderRect, ZoomMenuRect;
    // Offset applied to WindowRect when AllDrawRect is formed; zero on the screen (the renderer's
    // partial redraws draw in the window's own coordinates).
    TPoint ScrollOffsetXY;

    // Empties the editor's and the parts' rectangles; with InitSidebar the sidebar's too.
    void Init(bool InitSidebar);
    // The whole layout pass; RefreshSidebar lays the sidebar's lines out again as well.
    void RefreshRect(bool RefreshSidebar);
    // Its first steps: the drawing area, the window parts, the sidebar and the editor area, no
    // pane (the panes' visible ranges read the editor area). False when WindowRect is empty.
    bool RefreshPartsRect(bool RefreshSidebar);

    // Record access (copies; the disabled record for a missing index).
    RWorkRects GetWorkRects(TWorkPain WorkPain) const;
    // The pane's whole rectangle.
    TRect GetWorkRect(TWorkPain WorkPain) const;
    // Visible papers of the pane.
    int32_t PaperCount(TWorkPain WorkPain) const;
    RPaperRects PaperRectRecord(TWorkPain WorkPain, int32_t ViewPaperNo) const;
    RPageRects PageRectRecord(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper) const;
    RPartitionRects PartitionRectRecord(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                        int32_t PartitionNoInPage) const;
    RLineRects LineRectsRecord(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                               int32_t PartitionNoInPage, int32_t LineNoInPartition) const;
    // The record of view line LineNo, located through the pane's edit and view ranges.
    RLineRects LineNoToLineRectsRecord(TWorkPain WorkPain, int32_t LineNo) const;
    // A line of a table cell: from its sub-cell's lines when IsSubCell.
    RLineRects LineRectsRecordInCell(const ARowsRects& RowsRects, int32_t CellRowNo, int32_t CellColNo,
                                     int32_t LineNoInCell, bool IsSubCell) const;

    // Page-number areas of a paper, page or partition; empty when the record is missing.
    TRect GetPaperNombreHeaderRect(TWorkPain WorkPain, int32_t ViewPaperNo) const;
    TRect GetPaperNombreFooterRect(TWorkPain WorkPain, int32_t ViewPaperNo) const;
    TRect GetPageNombreHeaderRect(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper) const;
    TRect GetPageNombreFooterRect(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper) const;
    TRect GetPartitionNombreHeaderRect(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                       int32_t PartitionNoInPage) const;
    TRect GetPartitionNombreFooterRect(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                       int32_t PartitionNoInPage) const;

    // Rectangles less the pane's visible scrollbars (the renderer's fast scroll paths). Without
    // WithLineNoRect: the partition past its line-number column (text and the space beyond a
    // fixed wrap alike: what a character scroll moves), never past the partition's end.
    TRect GetWorkBodyRectWithoutScrollbar(TWorkPain WorkPain) const;
    TRect GetPartitionRectWithoutScrollbar(TWorkPain WorkPain, int32_t PartitionNo, bool WithLineNoRect) const;
    // The same with the bars' strips (the partition, or that part of it, as laid out).
    TRect GetPartitionRectWithScrollbar(TWorkPain WorkPain, int32_t PartitionNo, bool WithLineNoRect) const;

    // Caret and range queries (Edit_RectCaret.cpp).
    // The caret's drawn rectangle in the focused area (body or fixed heading); empty otherwise.
    TRect GetCaretRect(TWorkPain WorkPain, const RCaret& Caret) const;
    // The character cell at the caret in the fixed heading line.
    TRect CaretToRectHeadingFix(TWorkPain WorkPain, const RCaret& Caret) const;
    // The character cell at the caret in the body.
    TRect CaretToRectBody(TWorkPain WorkPain, const RCaret& Caret) const;
    // CaretToRectBody of the pane's caret for a string point.
    TRect StringPointToBodyRect(TWorkPain WorkPain, const RStringPoint& SP) const;
    // (Left, Bottom) of the caret rectangle of the pane's current caret.
    TPoint GetCaretLeftBottom(TWorkPain WorkPain) const;
    // The main pane's caret rectangle lies wholly inside the main pane.
    bool IsCaretRectInWorkWrea() const;
    // Distance along the line from the start caret's body cell to the end of the end caret's.
    int32_t GetStartEndCaretWidth(TWorkPain WorkPain, const RCaret& StartCaret, const RCaret& EndCaret) const;
    // PartitionTextRect of the first partition holding a visible view line; empty otherwise.
    TRect LineNoToPartitionTextRect(TWorkPain WorkPain, int32_t LineNo) const;
    // The area of lines StartLineNo .. EndLineNo inside one partition or table cell.
    TRect GetRectOfStartEndLine(TWorkPain WorkPain, int32_t StartLineNo, int32_t EndLineNo) const;

private:
    // Lays out the window parts in AllRect; Rest leaves as what they do not take.
    void DividePartsRect(const TRect& AllRect, TRect& Rest);
    // The row a part on Place sits in.
    TRect GetPartsPlaceRect(TPartsPlace Place) const;
    // Keeps the pane's share and takes its node-only frame off R.
    void ApplyNodeOnlyFrame(TWorkPain WorkPain, TRect& R);
    // The stored records in place; null for a missing index.
    const RPaperRects* FindPaper(TWorkPain WorkPain, int32_t ViewPaperNo) const;
    const RPageRects* FindPage(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper) const;
    const RPartitionRects* FindPartition(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper,
                                         int32_t PartitionNoInPage) const;
    // The caret's character cell in one line record; empty unless the line holds the caret.
    TRect CaretToRectInLine(TWorkPain WorkPain, const RCaret& Caret, const RLineRects& LR) const;

    TWinBase* FWin;
};
