// Page, partition and line drawing: the inner half of TEditDraw. A page is its ground, back
// decoration and image, the manuscript frame, its partitions from the last to the first, then the
// ruby and emphasis marks of all of them (so that no later line background covers a mark that
// overhangs its line), and the margins. A partition paints its lines in passes, each over all of
// them: backgrounds, back decorations, texts, front decorations, so that no line's background
// covers a neighbour's text. On dpGdi, where layers cannot be composed with opacity, each line is
// finished before the next.
//
// - MarksArea: a partition's ruby and emphasis may stand in its text area and, across the lines,
//   the space before its first line and after its last, out to the page's edge but short of a
//   neighbouring partition across the lines; a first line's marks stand there as a later line's
//   stand before it. Between partitions with no interval they are cut at the neighbour's edge.
// - Emphasis marks (BotenMarkRect, the layout's): the glyphs are centred in their em boxes, so a
//   mark's box is set by its middle, a quarter of the font height out of its character, in the half
//   of the line space that belongs to its own line, on screen and paper alike; the reverse side
//   mirrors it. Half a mark further out puts the dots of a 0.6-0.7 line space nearer the next line,
//   and a first column's dots past the window's edge where the style has no right margin (読書).
// - Line bands (DrawLineBands, before DrawLineBack): the paragraph's back colour (opacity 1 when
//   negative; only over a line with a back colour), the heading band (up to the edit range's end),
//   the bookmark band (on a manuscript grid cut to the grid's first and last cell edges) and the
//   current line, each filling LineMainLineHeightRect ∩ BlockRect and mixed into the line's
//   effective back colour, which later passes read (LineBackColor).
// - DrawLineText: the cell-end mark replaces the return mark on a cell's last line; the heading
//   number on a body heading's first view line only (the printer's lines number apart).
// - The fixed heading draws the current heading's line in its own font, size and leadings
//   (HeadingFixLeading), decorations, marks and ruby, clipped to the heading band; level tags
//   (GetHeadingFixLevelStrs, outermost last) framed with a pen of 8 pixels at 96 DPI.
// - Aliased platform: each line clears its tail margin, then its line-end area, with the page
//   colour (no page back image). With the selection running past the line's end
//   (IsLineTailSeleced) the line-end area of a broken line, or the tail margin of a wrapped one,
//   takes the selected characters' colour (GetCharBackColor). The tail margin holds the line-end
//   area, so it is filled first, or it would cover the selected line break.
// - Image export: on the last block the page beyond the first partition's last line takes the page
//   colour (not on a manuscript grid, whose squares stand on every line of the picture, as on
//   screen), and the wrap-out area and line stop at the partition's last line.
// - Table mode: DrawCellsBack and DrawCellsText walk ForEachCellLine (each cell's lines, then its
//   sub-cell's; cells covered by a joined cell skipped; a per-cell hook draws DrawCellGingham). The
//   back pass takes every row ChackCellDrawRange lets through; the text pass only the partition's
//   rows and, on paper, only the lines the partition shows (a cell joined down to the bottom row
//   counts from it), then the line's emphasis and ruby (a table partition has no partition lines
//   for the page's marks pass), clipped to the partition's MarksArea as that pass clips. On paper
//   both visit the cell an earlier row's joined cell carries into the top row. A sub-cell's line
//   index is shifted by its target's start within the cell. Each cell line's back colour is the
//   shade it stands on mixed into the normal back colour, so the layers and antialiasing mix
//   against what is really under them; the cell carried into a paper partition's top row keeps its
//   own row's shade. Row numbers stand where line numbers do.
// - Continuation marks: a "～" beside the partition's bottom row with CellSerifuAcrossToNext and
//   its top row with CellSerifuAcrossFromPrev, in a box one font height across and
//   CharWidthCharSpaceWidth x (SerifuNameRestoreCharLength + 4) along, LineSpace beyond the row's
//   outer edge, across the writing direction. The edge comes from the row clipped to the
//   partition's text rect: rows are laid out over the whole table, and an unclipped edge would put
//   the mark on another page.
// - The row-number strip takes the check colour at 0.05 when GinghamCheckToggle (row, first column)
//   is on and 0.15 when off, the opposite shade of the row's first cell.

#include "render/Edit_Draw.h"

#include <algorithm>

#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_StringInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "drawing/Unit_FontData.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "render/Edit_DrawBack.h"
#include "render/Edit_DrawChar.h"
#include "render/Edit_DrawLine.h"
#include "render/Edit_DrawNumber.h"
#include "layout/Edit_WinBase.h"

namespace {

bool MarkupOn(const TWork& W) { return W.Now.MarkupStatus.Enable; }

// Ruby and marks of a partition that is not the page's last stop at its block end when the gap
// after it is narrower than a character.
bool ClipAtBlockEndOf(const TWork& W, const RPartitionRects& P) {
    return W.WorkStyle.PartitionCount > 1 && P.PartitionNoInPage < W.WorkStyle.PartitionCount - 1 &&
           W.Now.PartitionIntervalSize < W.Now.FontHeight;
}

// Where the ruby and emphasis marks of P's lines may stand: its text area and, across the lines,
// the space before its first line and after its last, out to the page's edge but short of a
// neighbouring partition. A first line's marks stand beyond the text area as every later line's
// stand in the space before that line.
TRect MarksArea(const RPageRects& Page, const RPartitionRects& P, bool Vertical) {
    const TRect& T = P.PartitionTextRect;
    const TRect& Pg = Page.FPageRect;
    TRect A = T;
    if (Vertical) {
        A.Left = std::min(T.Left, Pg.Left);
        A.Right = std::max(T.Right, Pg.Right);
    } else {
        A.Top = std::min(T.Top, Pg.Top);
        A.Bottom = std::max(T.Bottom, Pg.Bottom);
    }
    for (const RPartitionRects& Q : Page.PartitionsRects) {
        const TRect& B = Q.FPartitionRect;
        if (&Q == &P || !Q.Enable) continue;
        if (Vertical && B.Bottom > T.Top && B.Top < T.Bottom) {
            if (B.Left >= T.Right) A.Right = std::min(A.Right, B.Left);
            if (B.Right <= T.Left) A.Left = std::max(A.Left, B.Right);
        } else if (!Vertical && B.Right > T.Left && B.Left < T.Right) {
            if (B.Top >= T.Bottom) A.Bottom = std::min(A.Bottom, B.Top);
            if (B.Bottom <= T.Top) A.Top = std::max(A.Top, B.Bottom);
        }
    }
    return A;
}

// Runs Fn over the lines of P that meet Clip, in line order.
template <typename F>
void ForLinesInOrder(RPartitionRects& P, bool Vertical, const TRect& Clip, F Fn) {
    for (RLineRects& L : P.LinesRects) {
        if (!L.Enable) continue;
        const int32_t Order = CompareRectLineOrder(Vertical, L.LineHeightRectWithPrevNext, Clip);
        if (Order == 1) continue;
        if (Order == 2) break;
        Fn(L);
    }
}

// The bands under a line's text, each mixed into the line's back colour A: the paragraph's own
// back colour, the heading band, the bookmark band (on a manuscript grid only over the grid's
// cells) and the current line.
void DrawLineBands(TWork& W, const RLineRects& L, TAlphaColor& A, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    if (!W.Analyze || L.StringNo < 0) return;
    const TStringInfoList& SI = *W.Analyze->StringInfoList();
    TRect Band;
    if (!ClipToRect(L.LineMainLineHeightRect, L.BlockRect, Band)) return;
    auto Layer = [&](const TRect& R, TAlphaColor C, float Opacity) {
        AllDrawFillRectClip(R, Clip, C, Opacity);
        A = BlendAlphaColor(A, C, Opacity);
    };
    if (A != 0 && SI.ParagraphBackColor(L.StringNo) != 0) {
        const float O = SI.ParagraphBackOpacity(L.StringNo);
        Layer(Band, SI.ParagraphBackColor(L.StringNo), O < 0 ? 1 : O);
    }
    if (S.HeadingBodyEnable && !L.IsLineBottomOver && S.HeadingBodyBackColor != 0 && SI.IsHeading(L.StringNo) &&
        W.StartEnd && L.StringNo <= W.StartEnd->EditEndStringNo())
        Layer(Band, S.HeadingBodyBackColor, S.HeadingBodyBackOpacity);
    if (S.BookmarkBodyEnable && !L.IsLineBottomOver && S.BookmarkBodyBackColor != 0 &&
        W.Analyze->GetBookmark(L.StringNo)) {
        TRect R = Band;
        if (W.Now.GenkoLineVisible && !L.PageGenkoLineCharLinePositions.empty()) {
            (S.Vertical ? R.Top : R.Left) = L.GetPageGenkoLineCharLinePositionTop();
            (S.Vertical ? R.Bottom : R.Right) = L.GetPageGenkoLineCharLinePositionBottom();
        }
        Layer(R, S.BookmarkBodyBackColor, S.BookmarkBodyBackOpacity);
    }
    if (S.CaretLineBackVisible && S.CaretLineBackColor != 0 && W.Caret && L.PainLineNo == W.Caret->Caret().LineNo)
        Layer(Band, S.CaretLineBackColor, S.CaretLineBackOpacity);
}

// The last laid-out line of P, or nullptr.
const RLineRects* LastLineOf(const RPartitionRects& P) {
    for (auto It = P.LinesRects.rbegin(); It != P.LinesRects.rend(); ++It)
        if (It->Enable && It->StringNo >= 0) return &*It;
    return nullptr;
}

// An image export ends with its text: R stops at the far edge of Last's line (its left edge in
// vertical writing, its bottom in horizontal writing).
TRect CutAtLastLine(TRect R, const RLineRects& Last, bool Vertical) {
    if (Vertical)
        R.Left = std::max(R.Left, Last.LineHeightRect.Left);
    else
        R.Bottom = std::min(R.Bottom, Last.LineHeightRect.Bottom);
    return R;
}

RDrawLeadings LineLeadings(const RWorkNow& N) {
    RDrawLeadings L;
    L.Normal = N.NormalLeading;
    L.HorzOnVert = N.HeadingBodyFontNameEnable ? N.HeadingBodyHorizontalWritingOnVerticalFontLeading
                                               : N.HorizontalWritingOnVerticalFontLeading;
    L.Rotate90 = N.Rotate90Leading;
    L.Emphasis = N.EmphasisLeading;
    L.Fallback = N.FallbackLeading;
    L.FallbackHorz = N.FallbackHorzLeading;
    return L;
}

// "～" beside a table row whose dialogue runs on from the partition before or into the next one:
// a box one font height across and a speaker name plus four characters along, a line space
// beyond the row's outer edge, on the page's ground.
void DrawCellAcrossMarks(TWork& W, const RPartitionRects& P) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    const int32_t Along = N.CharWidthCharSpaceWidth * (S.SerifuNameRestoreCharLength + 4);
    const auto Mark = [&](int32_t RowNo, bool After) {
        for (const RRowRects& Row : P.CellRowsRects) {
            if (Row.RowNo != RowNo) continue;
            // A row cut by the partition's end lies partly beyond it: its edge is where it is cut.
            const TRect& T = P.PartitionTextRect;
            const TRect RR{std::max(Row.FRowRect.Left, T.Left), std::max(Row.FRowRect.Top, T.Top),
                           std::min(Row.FRowRect.Right, T.Right), std::min(Row.FRowRect.Bottom, T.Bottom)};
            TRect Box;
            if (S.Vertical) {
                const int32_t X = After ? RR.Left - N.LineSpace - N.FontHeight : RR.Right + N.LineSpace;
                Box = TRect{X, RR.Top, X + N.FontHeight, RR.Top + Along};
            } else {
                const int32_t Y = After ? RR.Bottom + N.LineSpace : RR.Top - N.LineSpace - N.FontHeight;
                Box = TRect{RR.Left, Y, RR.Left + Along, Y + N.FontHeight};
            }
            AllDrawFillRect(Box, S.NormalFontBackColor);
            AllDrawTextOut(u"～", Box.Left, Box.Top, !S.Vertical, N.FontName, N.FontHeight, S.NormalFontTextColor, 1);
            return;
        }
    };
    if (P.CellSerifuAcrossToNext) Mark(P.CellPartitionBottomRowNo, true);
    if (P.CellSerifuAcrossFromPrev) Mark(P.CellPartitionTopRowNo, false);
}

}  // namespace

void TEditDraw::DrawPage(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper, const TRect& Clip) {
    TWork* WP = Work(WorkPain);
    APapersRects& Papers = FWin->EditRect->WorksRects[WorkPain].PapersRects;
    if (!WP || ViewPaperNo < 0 || ViewPaperNo >= static_cast<int32_t>(Papers.size())) return;
    APagesRects& Pages = Papers[ViewPaperNo].PagesRects;
    if (PageNoInPaper < 0 || PageNoInPaper >= static_cast<int32_t>(Pages.size())) return;
    TWork& W = *WP;
    RPageRects& Page = Pages[PageNoInPaper];
    const TRect& PR = Page.FPageRect;
    TRect R;
    if (!ClipToRect(PR, Clip, R)) return;
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!(N.PageBackImageEnable && N.PageBackImageAlignment == eaStretch))
        AllDrawFillRectClip(PR, Clip, GroundFillColor(S.NormalFontBackColor), 1);
    DrawPageBackDeco(W, PR);
    DrawPageBackImage(W, PR, Clip);
    if (S.BackImageOnly) return;
    if (N.PaperVisible && N.GenkoLineVisible && S.PartitionCount == 2 && S.GenkoPageFrameLineVisible) {
        // The frame has no colour of its own by default: it takes the grid's, as a printed sheet's
        // frame is ruled in the colour of its squares.
        const RLineProperty Frame = LinePropertyWithColor(S.GenkoPageFrameLineProperty, S.GaplineLineProperty.Color);
        RLineProperty Inner = Frame;
        Inner.LineWidthRatio = 0.05f;
        AllDrawFrameRectByLineProperty(Page.PageGenkoLineRect, TRect(), Inner, N.FontHeight, FrameSideAll);
        TRect Outer = Page.PageGenkoLineRect;
        const int32_t D = N.GenkoPageFrameLineDistance;
        Outer = TRect{Outer.Left - D, Outer.Top - D, Outer.Right + D, Outer.Bottom + D};
        AllDrawFrameRectByLineProperty(Outer, TRect(), Frame, N.FontHeight, FrameSideAll);
    }
    const int32_t Count = static_cast<int32_t>(Page.PartitionsRects.size());
    for (int32_t k = Count - 1; k >= 0; --k) {
        RPartitionRects& P = Page.PartitionsRects[k];
        DrawPartition(WorkPain, Page, P, R);
        if (k == Count - 1 || S.PartitionCount <= 1 || k >= static_cast<int32_t>(Page.IntervalRects.size())) continue;
        const TRect& Interval = Page.IntervalRects[k];
        if (N.PartitionIntervalSize > 0) {
            const TAlphaColor C = S.PartitionIntervalEnable ? S.PartitionIntervalColor
                                  : N.PaperVisible          ? S.NormalFontBackColor
                                                            : FWin->Now.WinBackColor;
            if (N.OutTextToLineNoPartitionInterval && C != S.NormalFontBackColor)
                AllDrawFillRectClip(Interval, R, C, 1);
            const int32_t Last = N.LineCountInPartition - 1;
            if (Last >= 0 && Last < static_cast<int32_t>(P.LinesRects.size()) && P.LinesRects[Last].Enable) {
                DrawGenkoIntervalLines(W, P, Interval, R);
                DrawGyobi(W, P, Interval, S.GyobiColor, R);
            }
        }
        DrawPartitionDivideLine(W, P, Interval, R);
    }
    DrawPageRubiBoten(WorkPain, ViewPaperNo, PageNoInPaper, R);
    if (N.PaperVisible && S.PageMarginVisible) {
        if (!S.PageMarginColorIsSameNormalBackColor && S.PageMarginColor != S.NormalFontBackColor)
            AllDrawFillRectExcept(PR, Page.InMarginRect, Clip, S.PageMarginColor, 1);
        if (S.PageMarginBorderLineVisible)
            AllDrawFrameRectByLineProperty(Page.InMarginRect, Clip, S.PageMarginBorderLineProperty, N.FontHeight,
                                           FrameSideAll);
    }
    if (!N.PaperVisible && !N.DrawPageBackEnable && S.EditMarginVisible &&
        !(DrawPlatform == dpExport && FWin->Now.ExportTransparentBack)) {
        const TAlphaColor C = S.PageMarginColorIsSameNormalBackColor ? S.NormalFontBackColor : S.EditMarginColor;
        if (N.OutTextToPageMargin && !N.PageBackImageEnable) AllDrawFillRectExcept(PR, Page.InMarginRect, Clip, C, 1);
        // The last block of an export: the page beyond the text is the page's ground. A manuscript
        // sheet keeps its grid on every line of the picture, as the screen shows it.
        const RWinNow& WN = FWin->Now;
        if (DrawPlatform == dpExport && WN.ExportDrawingBlockCount == WN.ExportDrawingBlockNo + 1 && Count > 0 &&
            !N.GenkoLineVisible)
            if (const RLineRects* Last = LastLineOf(Page.PartitionsRects[0])) {
                const TRect& LH = Last->LineHeightRect;
                const TRect Beyond = S.Vertical ? TRect{PR.Left, PR.Top, LH.Left, PR.Bottom}
                                                : TRect{PR.Left, LH.Bottom, PR.Right, PR.Bottom};
                if (IsRectNotEmpty(Beyond)) AllDrawFillRectClip(Beyond, Clip, S.NormalFontBackColor, 1);
            }
        if (S.EditMarginBorderLineVisible)
            AllDrawFrameRectByLineProperty(Page.InMarginRect, Clip, S.EditMarginBorderLineProperty, N.FontHeight,
                                           FrameSideAll);
    }
    for (int32_t k = Count - 1; k >= 0; --k) {
        const RPartitionRects& P = Page.PartitionsRects[k];
        if (!P.Enable) continue;
        DrawPartitionLineMarks(W, P, R);
        DrawCellLines(W, P, R);
        DrawPartitionBorder(W, P, ViewPaperNo, PageNoInPaper, k, R);
    }
    if (S.CellEnable)
        for (const RPartitionRects& P : Page.PartitionsRects)
            if (P.Enable) DrawCellAcrossMarks(W, P);
}

void TEditDraw::DrawPartition(TWorkPain WorkPain, const RPageRects& Page, RPartitionRects& P, const TRect& Clip) {
    TWork* WP = Work(WorkPain);
    TRect R;
    if (!WP || !P.Enable || WP->Now.LineHeight == 0 || !ClipToRect(P.FPartitionRect, Clip, R)) return;
    TWork& W = *WP;
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    const bool Vertical = S.Vertical;
    // An image export ends with its text: the wrap-out area and its line stop at the last line.
    const RLineRects* LastForExport = DrawPlatform == dpExport ? LastLineOf(P) : nullptr;
    const TRect Wr =
        LastForExport ? CutAtLastLine(P.PartitionWrapOutRect, *LastForExport, Vertical) : P.PartitionWrapOutRect;
    if (N.WrapOutVisible && S.WrapOutBackColor != S.NormalFontBackColor && IsRectNotEmpty(Wr))
        AllDrawFillRectClip(Wr, Clip, S.WrapOutBackColor, 1);
    if (S.WraplineVisible && LinePropertyHasLine(S.WraplineLineProperty) &&
        (Vertical ? Wr.Right > Wr.Left : Wr.Bottom > Wr.Top)) {
        if (Vertical)
            AllDrawLineByLineProperty(Wr.Left, Wr.Top, Wr.Right, Wr.Top, S.WraplineLineProperty, N.FontHeight,
                                      S.WrapOutBackColor, Clip);
        else
            AllDrawLineByLineProperty(Wr.Left, Wr.Top, Wr.Left, Wr.Bottom, S.WraplineLineProperty, N.FontHeight,
                                      S.WrapOutBackColor, Clip);
    }
    if (!S.CellEnable && !N.PageBackImageEnable) {
        if (S.PageRollEnable && N.WrapOutVisible && !N.PaperVisible && S.WrapOutBackColor != S.NormalFontBackColor) {
            AllDrawFillRectClip(P.PartitionTextUpperRect, Clip, S.WrapOutBackColor, 1);
            AllDrawFillRectClip(P.PartitionLineNoUpperRect, Clip, S.WrapOutBackColor, 1);
            AllDrawFillRectClip(P.PartitionLineNoUnderRect, Clip, S.WrapOutBackColor, 1);
        } else {
            if (DrawPlatform == dpGdi) AllDrawFillRectClip(P.PartitionTextUpperRect, Clip, S.NormalFontBackColor, 1);
            if (S.LineNoVisible && S.LineNoBackColor != S.NormalFontBackColor && !N.DrawPageBackEnable)
                AllDrawFillRectClip(P.PartitionLineNoUpperRect, Clip, S.LineNoBackColor, S.LineNoBackOpacity);
        }
    }
    // A table's marks stand where a partition's do: a first column's ruby stands beyond the text.
    TRect Marks;
    if (!ClipToRect(MarksArea(Page, P, Vertical), Clip, Marks)) Marks = R;
    if (DrawPlatform == dpGdi) {
        if (S.CellEnable) {
            DrawCellsText(W, P, R, Marks);
        } else {
            ForLinesInOrder(P, Vertical, R, [&](RLineRects& L) {
                DrawLineGdi(W, L, R);
                DrawLineRubiBotenGdi(W, L, R);
            });
        }
        DrawCaretIndicator(WorkPain, P, R);
    } else if (S.CellEnable) {
        DrawCellsBack(W, P, R);
        DrawCaretIndicator(WorkPain, P, R);
        DrawCellsText(W, P, R, Marks);
    } else {
        const bool ClipAtBlockEnd = ClipAtBlockEndOf(W, P);
        ForLinesInOrder(P, Vertical, R, [&](RLineRects& L) {
            DrawLineBack(W, L, S.NormalFontTextColor, S.NormalFontBackColor, R);
        });
        if (MarkupOn(W))
            ForLinesInOrder(P, Vertical, R, [&](RLineRects& L) { DrawLineDecoBack(W, L, S.NormalFontTextColor, R); });
        DrawCaretIndicator(WorkPain, P, R);
        ForLinesInOrder(P, Vertical, R, [&](RLineRects& L) { DrawLineText(W, L, ClipAtBlockEnd, false, R); });
        if (MarkupOn(W)) ForLinesInOrder(P, Vertical, R, [&](RLineRects& L) { DrawLineDecoFront(W, L, R); });
    }
    if (S.LineNoVisible && S.CellEnable) DrawCellRowNumbers(W, P, R);
    if (S.LineNoVisible && !S.CellEnable) DrawLineNoColumn(W, P, R);
}

void TEditDraw::DrawLineBack(TWork& W, RLineRects& L, TAlphaColor /*TextColor*/, TAlphaColor BackColor,
                             const TRect& Clip) {
    if (!IsRectOverlap(L.LineHeightRect, Clip)) return;
    const RWorkStyle& S = W.WorkStyle;
    TAlphaColor A = BackColor;
    if (S.PageRollEnable && L.IsLineBottomOver && W.Now.WrapOutVisible && S.WrapOutBackColor != S.NormalFontBackColor)
        AllDrawFillRectClip(L.LineMainLineHeightRect, Clip, S.WrapOutBackColor, 1);
    DrawLineBands(W, L, A, Clip);
    DrawLineCharsBack(W, L, S.Vertical, A, Clip);
    L.LineBackColor = A;
}

void TEditDraw::DrawLineDecoBack(TWork& W, RLineRects& L, TAlphaColor TextColor, const TRect& Clip) {
    if (!IsRectOverlap(L.LineHeightRect, Clip)) return;
    const RWorkStyle& S = W.WorkStyle;
    DrawLineRules(FWin, W, L, TextColor, L.LineBackColor, stBack, Clip);
    if (FDrawCaretEnable && S.CaretLineProperty.DrawingSideOfText == stBack)
        DrawCaretLine(W, L, W.Now.FontHeight, L.LineBackColor, Clip);
    DrawViewDecoLines(W, L, L.BlockTextRect, stBack, S.Vertical, W.Now.FontHeight, S.BosenLineColor,
                      S.NormalFontTextColor, L.LineBackColor, Clip);
}

void TEditDraw::DrawLineText(TWork& W, RLineRects& L, bool ClipAtBlockEnd, bool IsLastLineInCell,
                             const TRect& Clip) {
    if (!IsRectOverlap(L.LineHeightRect, Clip) || L.StringNo < 0 || L.IsLineBottomOver) return;
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    DrawLineMarks(W, L, S.Vertical, S.CellEnable && S.SymbolCellEofVisible && IsLastLineInCell, Clip);
    // The first view line of a heading, by the body's line table (the printer's lines have their
    // own numbering).
    if (S.HeadingBodyNumberVisible && S.OutlineEnable && L.Pain == pnBody && W.Analyze &&
        W.Analyze->StringInfoList()->IsHeading(L.StringNo) && W.Analyze->LineInfoList()->LineIsTopOfString(L.PainLineNo))
        DrawHeadingBodyNumber(W, L, S.Vertical, N.FontName, S.NormalFontTextColor, N.NormalLeading, Clip);
    RDrawFontStatus Font;
    Font.FontName = N.FontName;
    Font.Bold = S.NormalFontBold;
    Font.Italic = S.NormalFontItalic;
    Font.TextColor = S.NormalFontTextColor;
    Font.BackColor = S.NormalFontBackColor;
    TAlphaColor LastTextColor = L.LineTextColor;
    DrawLineChars(W, L, N.FixedPitch, S.Vertical, ClipAtBlockEnd, Font, N.FontHeight, N.FontWeight, LineLeadings(N),
                  EmojiCash(W.WorkPain), Clip, LastTextColor);
    L.LineTextColor = LastTextColor;
}

void TEditDraw::DrawLineDecoFront(TWork& W, RLineRects& L, const TRect& Clip) {
    if (!IsRectOverlap(L.LineHeightRect, Clip) || L.StringNo < 0 || L.IsLineBottomOver) return;
    const RWorkStyle& S = W.WorkStyle;
    const int32_t FontHeight = W.Now.FontHeight;
    if (FDrawCaretEnable && S.CaretLineProperty.DrawingSideOfText == stFront)
        DrawCaretLine(W, L, FontHeight, L.LineBackColor, Clip);
    DrawViewDecoLines(W, L, L.BlockRect, stFront, S.Vertical, FontHeight, S.BosenLineColor, L.LineTextColor,
                      L.LineBackColor, Clip);
    DrawLineRules(FWin, W, L, L.LineTextColor, L.LineBackColor, stFront, Clip);
    if (FWin->Now.Pain == pnBody) DrawImeUnderlines(FWin, W, L, S.Vertical, FontHeight, L.LineTextColor, Clip);
}

void TEditDraw::DrawLineGdi(TWork& W, RLineRects& L, const TRect& Clip) {
    if (!IsRectOverlap(L.LineHeightRect, Clip)) return;
    const RWorkStyle& S = W.WorkStyle;
    if (L.IsLineBottomOver) {
        AllDrawFillRectClip(L.LineMainLineHeightRect, Clip, S.PageRollEnable ? S.WrapOutBackColor : S.NormalFontBackColor,
                            1);
    } else {
        const bool NoImage = !W.Now.PageBackImageEnable;
        if (NoImage && S.LineSpaceRatio > 0) {
            AllDrawFillRectClip(L.LineMainUpperHalfLineSpaceRect, Clip, S.NormalFontBackColor, 1);
            AllDrawFillRectClip(L.LineMainUnderHalfLineSpaceRect, Clip, S.NormalFontBackColor, 1);
        }
        if (NoImage && L.LineTextHeadMarginEnable) AllDrawFillRectClip(L.LineHeadSpaceRect, Clip, S.NormalFontBackColor, 1);
        L.LineBackColor = S.NormalFontBackColor;
        DrawLineCharsBack(W, L, S.Vertical, S.NormalFontBackColor, Clip);
        // Each line is finished before the next here: the areas after its text are cleared too,
        // in the selection's colour where the selection runs on past the line's end (the line
        // break, or the rest of a wrapped line), mixed as the selected characters' is. The tail
        // margin holds the line-end area, so it comes first.
        TRect Area;
        const bool BeforeEnd = L.Pain != pnBody || !W.StartEnd || L.PainLineNo < W.StartEnd->EditEndLineNo();
        const bool TailSelected = L.Pain == pnBody && W.Select && W.Select->IsLineTailSeleced(L.PainLineNo);
        TAlphaColor SelectBack = 0;
        if (TailSelected) {
            float Opacity = 1;
            GetCharBackColor(W, L.Pain, RViewChar(), true, false, S.NormalFontBackColor, SelectBack, Opacity);
        }
        if (L.LineTextTailMarginEnable && ClipToRect(L.LineTextTailMarginLineHeightRect, L.BlockRect, Area)) {
            if (TailSelected && !L.ReturnEnable)
                AllDrawFillRectClip(Area, Clip, SelectBack, 1);
            else if (NoImage)
                AllDrawFillRectClip(Area, Clip, S.NormalFontBackColor, 1);
        }
        if (NoImage && S.SymbolReturnVisible && L.ReturnEnable && BeforeEnd &&
            ClipToRect(L.ReturnRectWithHalfCharSpace, L.BlockTextRect, Area))
            AllDrawFillRectClip(Area, Clip, TailSelected ? SelectBack : S.NormalFontBackColor, 1);
        else if (NoImage && S.SymbolEofVisible && L.EofEnable &&
                 ClipToRect(L.ReturnRectWithHalfCharSpace, L.BlockTextRect, Area))
            AllDrawFillRectClip(Area, Clip, S.NormalFontBackColor, 1);
        DrawViewDecoLines(W, L, L.BlockRect, stFront, S.Vertical, W.Now.FontHeight, S.BosenLineColor,
                          S.NormalFontTextColor, S.NormalFontBackColor, Clip);
        DrawLineText(W, L, false, false, Clip);
    }
    DrawLineRules(FWin, W, L, S.NormalFontTextColor, S.NormalFontBackColor, stBack, Clip);
    DrawCaretLine(W, L, W.Now.FontHeight, S.NormalFontBackColor, Clip);
    DrawViewDecoLines(W, L, L.BlockRect, stFront, S.Vertical, W.Now.FontHeight, S.BosenLineColor,
                      S.NormalFontTextColor, S.NormalFontBackColor, Clip);
    if (FWin->Now.Pain == pnBody)
        DrawImeUnderlines(FWin, W, L, S.Vertical, W.Now.FontHeight, S.NormalFontTextColor, Clip);
}

void TEditDraw::DrawLineRubiBotenGdi(TWork& W, RLineRects& L, const TRect& Clip) {
    if (!IsRectOverlap(L.LineHeightRect, Clip) || L.IsLineBottomOver || L.IsStartLineNoInBlock) return;
    const RWorkNow& N = W.Now;
    DrawLineBoten(W, L, W.WorkStyle.Vertical, false, N.FontName, N.FontHeight, N.BotenGothicLeading,
                  N.BotenMincyoLeading, N.BotenTextColor, Clip);
    DrawLineRubi(W, L, W.WorkStyle.Vertical, false, N.RubiFontName, N.FontHeight, N.FontWeight, N.NormalLeading,
                 N.RubiTextColor, Clip);
}

void TEditDraw::DrawPageRubiBoten(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper, const TRect& R) {
    TWork* WP = Work(WorkPain);
    if (!WP || !MarkupOn(*WP)) return;
    TWork& W = *WP;
    const RWorkNow& N = W.Now;
    const bool Vertical = W.WorkStyle.Vertical;
    RPageRects& Page = FWin->EditRect->WorksRects[WorkPain].PapersRects[ViewPaperNo].PagesRects[PageNoInPaper];
    for (int32_t k = static_cast<int32_t>(Page.PartitionsRects.size()) - 1; k >= 0; --k) {
        RPartitionRects& P = Page.PartitionsRects[k];
        TRect R2;
        if (!P.Enable || P.LinesRects.empty() || !ClipToRect(MarksArea(Page, P, Vertical), R, R2)) continue;
        const bool ClipAtBlockEnd = DrawPlatform != dpGdi && ClipAtBlockEndOf(W, P);
        ForLinesInOrder(P, Vertical, R2, [&](RLineRects& L) {
            DrawLineBoten(W, L, Vertical, ClipAtBlockEnd, N.FontName, N.FontHeight, N.BotenGothicLeading,
                          N.BotenMincyoLeading, N.BotenTextColor, R2);
            DrawLineRubi(W, L, Vertical, ClipAtBlockEnd, N.RubiFontName, N.FontHeight, N.FontWeight, N.NormalLeading,
                         N.RubiTextColor, R2);
            FRubiOverhangSeen = std::max(FRubiOverhangSeen, LineRubiOverhang(W, L, Vertical));
        });
    }
}

// Table mode: the lines of the cells the partition shows, backgrounds first, then texts. Each
// cell is first given its check shade; its lines then take the shade they stand on as their back
// colour, so that the later layers and the text mix with what is under them.
void TEditDraw::DrawCellsBack(TWork& W, RPartitionRects& P, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const TCellInfoList* Cells = W.Analyze ? W.Analyze->CellInfoList() : nullptr;
    ForEachCellLine(
        W, P, false,
        [&](RLineRects& L, bool, const RCellRects& Cell, bool Sub) {
            TAlphaColor Color;
            float Opacity;
            GetCellGinghamColor(W, Cell.RowNo, Cell.ColNo, Sub, S.NormalFontBackColor, Color, Opacity);
            // A transparent export has no ground to mix into; its lines keep no back colour.
            const TAlphaColor Back =
                S.NormalFontBackColor == 0 ? 0 : BlendAlphaColor(S.NormalFontBackColor, Color, Opacity);
            DrawLineBack(W, L, S.NormalFontTextColor, Back, Clip);
        },
        [&](const RCellRects& Cell) {
            DrawCellGingham(W, P, Cell, Cells && Cells->SubCellExists(Cell.RowNo, Cell.ColNo), S.NormalFontBackColor,
                            Clip);
        });
}

void TEditDraw::DrawCellsText(TWork& W, RPartitionRects& P, const TRect& Clip, const TRect& MarksClip) {
    // A table partition keeps its lines in its cells, so the page's ruby and emphasis pass does
    // not reach them: each cell line draws its own, in the partition's marks area (clipped to the
    // text, a first column's ruby was lost).
    ForEachCellLine(W, P, true, [&](RLineRects& L, bool IsLastLineInCell, const RCellRects&, bool) {
        DrawLineText(W, L, false, IsLastLineInCell, Clip);
        if (MarkupOn(W) && !L.IsLineBottomOver) {
            const RWorkNow& N = W.Now;
            DrawLineBoten(W, L, W.WorkStyle.Vertical, false, N.FontName, N.FontHeight, N.BotenGothicLeading,
                          N.BotenMincyoLeading, N.BotenTextColor, MarksClip);
            DrawLineRubi(W, L, W.WorkStyle.Vertical, false, N.RubiFontName, N.FontHeight, N.FontWeight,
                         N.NormalLeading, N.RubiTextColor, MarksClip);
        }
    });
}

// The fixed heading line: its band and level box in the heading's back colour, the current
// heading's text in the fixed heading's own font and direction, and the level tags of its
// outline path.
void TEditDraw::DrawHeadingFix(TWorkPain WorkPain, const TRect& Clip) {
    TWork* WP = Work(WorkPain);
    if (!WP || !WP->Now.HeadingFixVisible) return;
    TWork& W = *WP;
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    TRect R;
    if (!ClipToRect(W.WorkRect(), Clip, R)) return;
    RWorkRects& WR = FWin->EditRect->WorksRects[WorkPain];
    if (!IsRectOverlap(WR.HeadingFixRect, R) || !IsRectNotEmpty(WR.HeadingFixRect)) return;
    AllDrawFillRectClip(WR.HeadingFixRect, R, S.HeadingFixBackColor, 1);
    AllDrawFillRectClip(WR.HeadingFixLevelRect, R, S.HeadingFixBackColor, 1);
    const bool V = N.HeadingFixVertical;
    if (N.HeadingStringNo != -1) {
        RLineRects& L = WR.HeadingFixLineRects;
        TRect LR;
        if (ClipToRect(WR.HeadingFixRect, R, LR)) {
            DrawLineCharsBack(W, L, V, S.HeadingFixBackColor, LR);
            DrawViewDecoLines(W, L, L.BlockTextRect, stBack, V, N.HeadingFixFontHeight, S.BosenLineColor,
                              S.HeadingFixTextColor, S.HeadingFixBackColor, LR);
            RDrawFontStatus Font;
            Font.FontName = N.HeadingFixFontName;
            Font.Bold = S.HeadingFixFontBold;
            Font.Italic = S.HeadingFixFontItalic;
            Font.TextColor = S.HeadingFixTextColor;
            Font.BackColor = S.HeadingFixBackColor;
            RDrawLeadings Leadings = LineLeadings(N);
            Leadings.Normal = N.HeadingFixLeading;
            Leadings.HorzOnVert = N.HeadingFixHorizontalWritingOnVerticalFontLeading;
            Leadings.Rotate90 = N.HeadingFixRotateFontLeading;
            TAlphaColor LastTextColor = S.HeadingFixTextColor;
            DrawLineChars(W, L, N.HeadingFixFixedPitch, V, false, Font, N.HeadingFixFontHeight, N.HeadingFixFontWeight,
                          Leadings, EmojiCash(WorkPain), LR, LastTextColor);
            DrawViewDecoLines(W, L, L.BlockRect, stFront, V, N.HeadingFixFontHeight, S.BosenLineColor, LastTextColor,
                              S.HeadingFixBackColor, LR);
            DrawLineBoten(W, L, V, false, N.HeadingFixFontName, N.HeadingFixFontHeight, N.BotenGothicLeading,
                          N.BotenMincyoLeading, N.BotenTextColor, LR);
            DrawLineRubi(W, L, V, false, N.RubiFontName.empty() ? N.HeadingFixFontName : N.RubiFontName,
                         N.HeadingFixFontHeight, N.HeadingFixFontWeight, N.HeadingFixLeading, N.RubiTextColor, LR);
            if (FWin->Now.Pain == pnHeadingFix)
                DrawImeUnderlines(FWin, W, L, V, N.HeadingFixFontHeight, LastTextColor, LR);
        }
    }
    if (N.HeadingFixLevelVisible && W.Analyze && N.HeadingStringNo >= 0) {
        // Tags of the outline path, outermost last: each a text in a frame padded by m across the
        // text and 2m along it, the next 6m further along.
        const AString Texts = W.Analyze->GetHeadingFixLevelStrs(N.HeadingStringNo, S.HeadingFixLevelKind);
        const int32_t m = N.HeadingFixLevelMargin, Size = N.HeadingFixLevelFontHeight;
        const TAlphaColor Frame = BlendAlphaColor(S.HeadingFixBackColor, S.HeadingFixTextColor, 0.2f);
        const int32_t Pen = ScreenDpiScale(8);
        int32_t X = WR.HeadingFixLevelRect.Left + (V ? 0 : 5 * m);
        int32_t Y = WR.HeadingFixLevelRect.Top + (V ? 5 * m : 2 * m);
        for (auto It = Texts.rbegin(); It != Texts.rend(); ++It) {
            if (It->empty()) continue;
            const int32_t w = GetTextDrawWidth(*It, S.HeadingFixLevelFontName, Size, false);
            const TRect Box = V ? TRect{X - m, Y - 2 * m, X + Size + m, Y + w + 2 * m}
                                : TRect{X - 2 * m, Y - m, X + w + 2 * m, Y + Size + m};
            if (IsRectOverlap(Box, R)) {
                AllDrawFrameRectSolidClip(Box, R, Pen, Frame, 1);
                RAllDrawTextOption& T = AllDrawTextOption;
                T.Init();
                T.DrawRect = Box;
                T.ClipRect = R;
                T.Clipping = true;
                T.Text = *It;
                T.X = X;
                T.Y = Y;
                T.Vertical = V;
                SetDrawTextOptionFont(T, S.HeadingFixLevelFontName);
                T.FontHeight = Size;
                T.Leading = GetFontLeading(S.HeadingFixLevelFontName, V, DrawPlatform);
                T.TextColor = S.HeadingFixTextColor;
                T.TextOpacity = 1;
                T.Transparent = true;
                AllDrawText();
            }
            (V ? Y : X) += w + 6 * m;
        }
    }
}
