// The partition half of the rules: what belongs to a partition as a whole rather than to one
// line's text. Per line of the partition: the grid's start closing, the scene-heading frame, the
// divide line under the line number and the page separators of the continuous view. Per
// partition: the table's cell lines with the texts written on them, and the partition border. In
// the interval between two partitions: the divide line, the grid lines across the sheet's middle
// and the gyobi mark. The page painter calls them after the partition's lines are painted.
//
// - Partition marks go on lines that are enabled, not past the partition's last line and inside
//   the edit range by their string; slots after the document's end (string -1) count as inside, so
//   a manuscript sheet's empty half gets its closing like its grid.
// - DrawCellLines on paper frames a row only in the partition where its lines start, as the text
//   pass places its text (a row reaching in by its half row space would frame into the margin), and
//   cuts the frame of a row that runs over the partition's start or end at that edge, without the
//   start or closing side there. In the continuous view too the rules stay within a band the rule's
//   breadth wider than the partition, so a cut row's frame does not reach into the edit margin.
// - Horizontal and vertical rules are cut to the clip before they reach the line routine. No number
//   column (empty LineNoLineHeightRect / LineNoRect): no divide line and no number band of a frame
//   (an empty rectangle overlaps everything, so the test is explicit).
// - Scene-heading frames colour the strips their widening adds beside the number's pitch box, which
//   the number colours by the scene's kind, so the two read as one band. First and last view lines
//   come from the line table; "after the first heading" is a string after TopHeadingStringNo.
// - Page separators: only without paper; the deadline separator replaces the page separator on its
//   line; the deadline is the manuscript sheets (IsGengko) or script pages (IsScenario) of the
//   document option; a count of 0 gives neither.
// - The text on a cell's border is a clipped request (its patch as DrawRect); the patch is the page
//   ground and, with the check on, the shade of the same column in the previous row (row -1: the
//   light shade): the text belongs to the border's earlier side.
// - DrawPartitionBorder: the document's first partition on paper is paper number 0, page 0,
//   partition 0; its end on paper is the edit range's last paper (PaperCount - 1). A table's start
//   and end are tested independently, so one that starts and ends in a partition closes both.
// - The gyobi's bar width Trunc(2 px at 96 DPI x zoom) follows ScreenDpiScale; width 0 draws
//   nothing.

#include <algorithm>
#include <functional>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Rect.h"
#include "document/Edit_TextFile.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "drawing/Unit_FontData.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkScroll.h"
#include "render/Edit_DrawBack.h"
#include "render/Edit_DrawLine.h"
#include "layout/Edit_WinBase.h"

namespace {

// By the line's string, as the line rules test it: the empty slots after the document's end keep
// their grid.
bool InEditRange(const TWork& W, const RLineRects& L) {
    return !W.StartEnd || L.StringNo < 0 ||
           (L.StringNo >= W.StartEnd->FEditStartStringNo && L.StringNo <= W.StartEnd->FEditEndStringNo);
}

bool IsFirstLineOfEdit(const TWork& W, const RLineRects& L) {
    return W.StartEnd && L.PainLineNo == W.StartEnd->FEditStartLineNo;
}

bool IsGenkoGrid(const RWorkStyle& S) {
    return S.GaplineVisible && (S.GaplineKind == gkGenko || S.GaplineKind == gkGenkoMasu);
}

const TCellInfoList* CellsOf(const TWork& W) { return W.Analyze ? W.Analyze->CellInfoList() : nullptr; }

// The partition's last line slot, or null when it is not laid out.
const RLineRects* LastLineOf(const TWork& W, const RPartitionRects& P) {
    const int32_t Last = W.Now.LineCountInPartition - 1;
    if (Last < 0 || Last >= static_cast<int32_t>(P.LinesRects.size())) return nullptr;
    const RLineRects& L = P.LinesRects[static_cast<size_t>(Last)];
    return L.Enable ? &L : nullptr;
}

// The rectangle widened by B on both sides across the line.
TRect WidenedAcross(const TRect& R, int32_t B, bool Vertical) {
    return Vertical ? TRect{R.Left - B, R.Top, R.Right + B, R.Bottom} : TRect{R.Left, R.Top - B, R.Right, R.Bottom + B};
}

TAlphaColor HashiraBackColor(const RWorkStyle& S, TSceneHashiraKind Kind) {
    switch (Kind) {
        case hkEpisode: return S.LineNoHashiraEpisodeBackColor;
        case hkShooted:
        case hkShootedANumber: return S.LineNoHashiraShootedBackColor;
        case hkDontShoot:
        case hkDontShootAbumber: return S.LineNoHashiraDontShootBackColor;
        default: return 0;
    }
}

bool HashiraHasFrame(TSceneHashiraKind Kind) {
    return Kind != hkNone && Kind != hkNoLine && Kind != hkNoLineANumber && Kind != hkhoDontShootNoLineANumber &&
           Kind != hkShootedNoLineANumber;
}

}  // namespace

// The closing lines of the grid before the first column (vertical) or row (horizontal): the side
// a column's own grid leaves open towards the page's start.
void DrawGenkoStartLine(TWork& W, const RLineRects& L, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!IsGenkoGrid(S)) return;
    if (!IsFirstLineOfEdit(W, L) && !(N.LinePositionFix && L.IsStartLineNoInBlock)) return;
    const bool Masu = S.GaplineKind == gkGenkoMasu;
    const int32_t T = L.GetPageGenkoLineCharLinePositionTop(), B = L.GetPageGenkoLineCharLinePositionBottom();
    const RLineProperty& LP = S.GaplineLineProperty;
    const TAlphaColor Back = S.NormalFontBackColor;
    if (S.Vertical) {
        const int32_t X0 = L.LineRect.Right;
        const int32_t X1 = Masu ? X0 + N.HalfLineSpace : X0 + N.LineSpace - N.GenkoLineDistance;
        DrawLinePropertyClipped(X1, T, X1, B, LP, N.FontHeight, Back, Clip);
        DrawLinePropertyClipped(X0, T, X1, T, LP, N.FontHeight, Back, Clip);
        if (!Masu) DrawLinePropertyClipped(X0, B, X1, B, LP, N.FontHeight, Back, Clip);
    } else {
        const int32_t Y0 = L.LineRect.Top;
        const int32_t Y1 = Masu ? Y0 - N.HalfLineSpace : Y0 + N.GenkoLineDistance - N.LineSpace;
        DrawLinePropertyClipped(T, Y1, B, Y1, LP, N.FontHeight, Back, Clip);
        DrawLinePropertyClipped(T, Y1, T, Y0, LP, N.FontHeight, Back, Clip);
        if (!Masu) DrawLinePropertyClipped(B, Y1, B, Y0, LP, N.FontHeight, Back, Clip);
    }
}

// The frame of a script's scene heading: the heading's lines closed on the paragraph's first and
// last side, the line-number band beside them outlined (and tinted by the scene's kind), and the
// divide line under the number carried out across the frame.
void DrawHashiraFrame(TWork& W, const RLineRects& L, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!S.GaplineVisible || S.GaplineKind != gkDaihon || !W.Analyze) return;
    const THeadingInfoList* Headings = W.Analyze->HeadingInfoList();
    const TSceneHashiraKind Kind = Headings ? Headings->SceneHashiraKind(L.StringNo) : hkNone;
    if (!HashiraHasFrame(Kind)) return;
    const TLineInfoList* Lines = W.Analyze->LineInfoList();
    const bool First = Lines->LineIsTopOfString(L.PainLineNo);
    const bool Last = Lines->LineIsBottomOfString(L.PainLineNo);
    if (!First && !Last) return;
    const bool V = S.Vertical;
    const RLineProperty& LP = S.GaplineLineProperty;
    const int32_t Across = V ? L.LineNoRect.Right - L.LineNoRect.Left : L.LineNoRect.Bottom - L.LineNoRect.Top;
    const int32_t B = static_cast<int32_t>(Across * LP.PositionRatio);

    // 1. The line's own piece, closed where the paragraph starts and ends.
    int32_t Sides = 0;
    if (First) Sides |= V ? FrameSideRight : FrameSideTop;
    if (Last) Sides |= V ? FrameSideLeft : FrameSideBottom;
    AllDrawFrameRectByLineProperty(WidenedAcross(L.LineRect, B, V), Clip, LP, N.FontHeight, Sides);

    // 2. The line-number band: the strips the widening adds beside the number's pitch box carry
    // the scene's colour; the band's outer side is outlined.
    if (IsRectNotEmpty(L.LineNoRect)) {
        const TRect Band = WidenedAcross(L.LineNoRect, B, V);
        const TAlphaColor C = HashiraBackColor(S, Kind);
        const TRect& H = L.LineNoLineHeightRect;
        if (C != 0) {
            if (V) {
                if (Band.Left < H.Left) AllDrawFillRectClip(TRect{Band.Left, Band.Top, H.Left, Band.Bottom}, Clip, C, 1);
                if (H.Right < Band.Right)
                    AllDrawFillRectClip(TRect{H.Right, Band.Top, Band.Right, Band.Bottom}, Clip, C, 1);
            } else {
                if (Band.Top < H.Top) AllDrawFillRectClip(TRect{Band.Left, Band.Top, Band.Right, H.Top}, Clip, C, 1);
                if (H.Bottom < Band.Bottom)
                    AllDrawFillRectClip(TRect{Band.Left, H.Bottom, Band.Right, Band.Bottom}, Clip, C, 1);
            }
        }
        if (V)
            AllDrawFrameRectByLineProperty(TRect{Band.Left, Band.Top + 1, Band.Right, Band.Bottom}, Clip, LP,
                                           N.FontHeight, FrameSideTop);
        else
            AllDrawFrameRectByLineProperty(Band, Clip, LP, N.FontHeight, FrameSideLeft);
    }

    // 3. The divide line under the number reaches across the frame at the block's ends.
    if (!S.LineNoDivideLineVisible || !IsRectNotEmpty(L.LineNoRect)) return;
    const bool BlockStart = L.IsStartLineNoInBlock, BlockEnd = L.IsEndLineNoInBlock;
    if (!BlockStart && !BlockEnd) return;
    const int32_t AfterFirstHeading =
        Headings && Headings->TopHeadingStringNo >= 0 && L.StringNo > Headings->TopHeadingStringNo ? N.LineSpace : 0;
    const int32_t StartOut = BlockStart ? B + AfterFirstHeading : 0;
    const int32_t EndOut = BlockEnd ? B + N.LineSpace : 0;
    const int32_t Inside = N.GdiOrPrintingPaper ? 1 : 0;
    const TRect& H = L.LineNoLineHeightRect;
    if (V) {
        const int32_t Y = L.LineNoRect.Bottom - Inside;
        DrawLinePropertyClipped(H.Left - EndOut, Y, H.Right + StartOut, Y, S.LineNoDivideLineProperty, N.FontHeight,
                 S.NormalFontBackColor, Clip);
    } else {
        const int32_t X = L.LineNoRect.Right - Inside;
        DrawLinePropertyClipped(X, H.Top - StartOut, X, H.Bottom + EndOut, S.LineNoDivideLineProperty, N.FontHeight,
                 S.NormalFontBackColor, Clip);
    }
}

// The line under (vertical) or beside (horizontal) a line's number, separating the numbers from
// the text; it reaches to the block's edge at the block's ends.
void DrawLineNoDivideLine(TWork& W, const RPartitionRects& P, const RLineRects& L, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    const TRect& H = L.LineNoLineHeightRect;
    // Without a number column the rectangle is empty, and an empty rectangle overlaps everything.
    if (!S.LineNoDivideLineVisible || !LinePropertyHasLine(S.LineNoDivideLineProperty) || !IsRectNotEmpty(H) ||
        !IsRectOverlap(H, P.FPartitionRect))
        return;
    const int32_t Inside = N.GdiOrPrintingPaper ? 1 : 0;
    const bool ToEnd = L.IsEndLineNoInBlock || (L.IsLineBottomOver && !N.PaperVisible);
    if (S.Vertical) {
        const int32_t Y = H.Bottom - Inside;
        const int32_t X1 = ToEnd ? L.BlockRect.Left : H.Left;
        const int32_t X2 = L.IsStartLineNoInBlock ? L.BlockRect.Right : H.Right;
        DrawLinePropertyClipped(X1, Y, X2, Y, S.LineNoDivideLineProperty, N.FontHeight, S.NormalFontBackColor, Clip);
    } else {
        const int32_t X = H.Right - Inside;
        const int32_t Y1 = L.IsStartLineNoInBlock ? L.BlockRect.Top : H.Top;
        const int32_t Y2 = ToEnd ? L.BlockRect.Bottom : H.Bottom;
        DrawLinePropertyClipped(X, Y1, X, Y2, S.LineNoDivideLineProperty, N.FontHeight, S.NormalFontBackColor, Clip);
    }
}

namespace {

// 0 no separator after the view line, 1 the page separator, 2 the deadline separator.
int32_t EditPageSeparatorKind(int32_t PainLineNo, bool Visible, int32_t Count, bool DeadlineVisible, float Deadline) {
    if (PainLineNo < 1) return 0;
    if (DeadlineVisible && Deadline > 0 && static_cast<int32_t>(Deadline * static_cast<float>(Count)) == PainLineNo + 1)
        return 2;
    if (Visible && Count > 0 && (PainLineNo + 1) % Count == 0) return 1;
    return 0;
}

// The document's deadline in the pane's pages: manuscript sheets or script pages (0: none).
float EditDeadlinePages(const TWork& W) {
    const RWorkNow& N = W.Now;
    if (const TEditTextFile* F = W.TextFile; F && F->Option()) {
        if (N.IsGengko) return F->Option()->DocumentDeadlineGenkoPaperCount;
        if (N.IsScenario) return F->Option()->DocumentDeadlineDaihonPageCount;
    }
    return 0;
}

}  // namespace

bool EditDeadlineSeparatorShown(const TWork& W) {
    const RWorkStyle& S = W.WorkStyle;
    const float Deadline = EditDeadlinePages(W);
    // The rule follows the line numbered Deadline x Count - 1, from 1 on (see EditPageSeparatorKind).
    return !W.Now.PaperVisible && S.EditDeadlinePageSeparatorVisible && Deadline > 0 &&
           static_cast<int32_t>(Deadline * static_cast<float>(S.EditPageSeparatorLineCount)) >= 2;
}

// The rule in the gap after every Count-th line of the continuous view, and after the line where
// the document's deadline falls.
void DrawEditPageSeparator(TWork& W, const RPartitionRects& P, const RLineRects& L, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (N.PaperVisible) return;
    const int32_t Kind = EditPageSeparatorKind(L.PainLineNo, S.EditPageSeparatorVisible, S.EditPageSeparatorLineCount,
                                               S.EditDeadlinePageSeparatorVisible, EditDeadlinePages(W));
    if (Kind == 0) return;
    RLineProperty LP = Kind == 2 ? S.EditDeadlinePageSeparatorLineProperty : S.EditPageSeparatorLineProperty;
    // Half a line space beyond the glyph band's edge: the middle of the gap after the line.
    LP.PositionRatio = S.LineSpaceRatio / 2 + 0.51f;
    if (S.Vertical) LP.PositionRatio = -LP.PositionRatio;
    TRect R = L.LineMainRect;
    if (S.Vertical) {
        R.Top = P.PageRect.Top;
        R.Bottom = P.PageRect.Bottom;
    } else {
        R.Left = P.PageRect.Left;
        R.Right = P.PageRect.Right;
    }
    AllDrawLinePropertyOnRect(R, Clip, LP, S.Vertical, N.FontHeight, S.NormalFontBackColor, 0);
}

void DrawPartitionLineMarks(TWork& W, const RPartitionRects& P, const TRect& Clip) {
    const bool Vertical = W.WorkStyle.Vertical;
    const bool Clipped = IsRectNotEmpty(Clip);
    for (const RLineRects& L : P.LinesRects) {
        if (!L.Enable) continue;
        if (Clipped) {
            const int32_t Order = CompareRectLineOrder(Vertical, L.LineHeightRectWithPrevNext, Clip);
            if (Order == 1) continue;
            if (Order == 2) break;
        }
        if (L.IsLineBottomOver || !InEditRange(W, L)) continue;
        DrawGenkoStartLine(W, L, Clip);
        DrawHashiraFrame(W, L, Clip);
        DrawLineNoDivideLine(W, P, L, Clip);
        DrawEditPageSeparator(W, P, L, Clip);
    }
}

// The sides a cell owns, so that neighbours never draw a shared side twice: its start sides
// across and along the line, and the closing sides only in the last column and the last row.
void DrawCellFrame(TWork& W, const TRect& Rect, bool Continued, bool LastRow, bool LastCol, bool SubCell,
                   const TRect& Clip) {
    const bool V = W.WorkStyle.Vertical;
    int32_t Sides;
    if (SubCell) {
        Sides = V ? FrameSideTop : FrameSideLeft;
    } else if (V) {
        Sides = FrameSideTop | (Continued ? 0 : FrameSideRight);
        if (LastCol) Sides |= FrameSideBottom;
        if (LastRow) Sides |= FrameSideLeft;
    } else {
        Sides = FrameSideLeft | (Continued ? 0 : FrameSideTop);
        if (LastCol) Sides |= FrameSideRight;
        if (LastRow) Sides |= FrameSideBottom;
    }
    AllDrawFrameRectByLineProperty(Rect, Clip, W.WorkStyle.CellLineProperty, W.Now.FontHeight, Sides);
}

namespace {

// The text written on a cell's start border (vertical: standing on its right border; horizontal:
// at its top), on a patch of the page's ground.
void DrawOnTheLineText(TWork& W, const RCellRects& Cell, const String& Text, int32_t HankakuPosition,
                       const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    const bool V = S.Vertical;
    const TRect& C = Cell.FCellRect;
    int32_t Pos = (V ? C.Top : C.Left) + N.LineTextHeadMargin + N.HalfCharSpace +
                  (N.HankakuCharWidth + N.HalfCharSpace) * HankakuPosition;
    if (N.WysiWyg) {
        for (const RLineRects& L : Cell.LinesRects) {
            const TRect R = L.GetLineBottomCharRect(&W, Text);
            if (IsRectNotEmpty(R)) {
                Pos = V ? R.Top : R.Left;
                break;
            }
        }
    }
    const int32_t Length = GetTextDrawWidth(Text, N.FontName, N.FontHeight, V);
    const int32_t X = V ? C.Right - N.FontHeight / 2 : Pos;
    const int32_t Y = V ? Pos : C.Top + N.HalfRowSpace;
    const TRect Box = V ? TRect{X, Y - N.FontHeight, X + N.FontHeight, Y + Length + N.FontHeight}
                        : TRect{X - N.FontHeight, Y, X + Length + N.FontHeight, Y + N.FontHeight};
    if (!IsRectOverlap(Box, Clip)) return;
    AllDrawFillRectClip(Box, Clip, S.NormalFontBackColor, 1);
    // The text stands on the previous row's side of the border, so its patch takes that row's shade.
    if (S.CellGinghamCheckVisible) {
        TAlphaColor Color;
        float Opacity;
        GetCellGinghamColor(W, Cell.RowNo - 1, Cell.ColNo, false, S.NormalFontBackColor, Color, Opacity);
        AllDrawFillRectClip(Box, Clip, Color, Opacity);
    }
    // The text is cut to the clip like its patch: a partial redraw paints only its rectangle.
    RAllDrawTextOption& R = AllDrawTextOption;
    R.Init();
    R.Text = Text;
    SetDrawTextOptionFont(R, N.FontName);
    R.FontHeight = N.FontHeight;
    R.X = X;
    R.Y = Y;
    R.Vertical = V;
    R.TextColor = S.NormalFontTextColor;
    R.Leading = GetFontLeading(N.FontName, V, DrawPlatform);
    R.DrawRect = Box;
    R.ClipRect = Clip;
    R.Clipping = IsRectNotEmpty(Clip);
    AllDrawText();
}

}  // namespace

void DrawCellLines(TWork& W, const RPartitionRects& P, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    const TCellInfoList* Cells = CellsOf(W);
    if (!S.CellEnable || !Cells || Cells->Count() == 0) return;
    const bool V = S.Vertical;
    const int32_t LastRowNo = Cells->Count() - 1;
    // The first row whose lines start in this partition (a top row whose first line here would lie
    // past its last one ended in the partition before).
    const int32_t TopRowNo = P.CellPartitionTopRowNo;
    const int32_t FirstOwnRowNo =
        TopRowNo >= 0 && TopRowNo <= LastRowNo && P.CellPartitionTopRowTopLineNoInRow >= Cells->RowLineCount(TopRowNo) ? TopRowNo + 1 : TopRowNo;
    const TRect& F = P.FPartitionRect;
    // On paper a frame stops at the partition's edges along the rows: a row cut by the partition's
    // start (it runs on from the page before) has no start side here, and one cut by its end no
    // closing side; either would otherwise run on across the page's margin.
    const auto Cut = [&](TRect Rect, bool& Continued, bool& LastRow) {
        if (!N.PaperVisible) return Rect;
        if (V ? Rect.Right > F.Right : Rect.Top < F.Top) {
            (V ? Rect.Right : Rect.Top) = V ? F.Right : F.Top;
            Continued = true;
        }
        if (V ? Rect.Left < F.Left : Rect.Bottom > F.Bottom) {
            (V ? Rect.Left : Rect.Bottom) = V ? F.Left : F.Bottom;
            LastRow = false;
        }
        return Rect;
    };
    // The rules are drawn within a band the rule's breadth wider than the partition along the rows
    // (the rules standing on its ends keep their whole width): in the continuous view a row cut by
    // the partition's ends would otherwise frame into the edit margin.
    TRect LineClip = Clip;
    {
        const int32_t Width = std::abs(S.CellLineProperty.GetLineWidth(N.FontHeight));
        const int32_t Reach = (S.CellLineProperty.LineKind == lkDouble ? 3 * Width : Width) + 1;
        TRect Band = IsRectNotEmpty(Clip) ? Clip : TRect{F.Left - Reach, F.Top - Reach, F.Right + Reach, F.Bottom + Reach};
        if (V) {
            Band.Left = std::max(Band.Left, F.Left - Reach);
            Band.Right = std::min(Band.Right, F.Right + Reach);
        } else {
            Band.Top = std::max(Band.Top, F.Top - Reach);
            Band.Bottom = std::min(Band.Bottom, F.Bottom + Reach);
        }
        if (!IsRectNotEmpty(Band)) return;
        LineClip = Band;
    }
    for (const RRowRects& Row : P.CellRowsRects) {
        const TLoopResult Range = P.ChackCellDrawRange(Row.RowNo);
        if (Range == lrContinue) continue;
        if (Range == lrBreak) break;
        const int32_t R = Row.RowNo;
        // On paper a row belongs to the partition where its lines start, as its text does: a row
        // after the partition's bottom row that reaches in only by the half row space before its
        // first line is drawn in the next partition, not as an empty frame running into the margin;
        // a row before the top row that reaches in by the half row space after its last line was
        // drawn in the partition before (only a cell joined down into this partition stays).
        if (N.PaperVisible && R > P.CellPartitionBottomRowNo) break;
        const bool BeforeTop = N.PaperVisible && R < FirstOwnRowNo;
        const int32_t LastColNo = static_cast<int32_t>(Row.CellsRects.size()) - 1;
        for (const RCellRects& Cell : Row.CellsRects) {
            const int32_t Col = Cell.ColNo;
            if (Cells->IsHideRowConnect(R, Col)) continue;
            const int32_t Joined = Cells->RowConnectCount(R, Col);
            if (BeforeTop && R + std::max(Joined, 1) - 1 < FirstOwnRowNo) continue;
            bool Continued = false;
            bool LastRow = R == LastRowNo || (Joined > 1 && R + Joined - 1 >= LastRowNo);
            const TRect Frame = Cut(Cell.FCellRect, Continued, LastRow);
            DrawCellFrame(W, Frame, Continued, LastRow, Col == LastColNo, false, LineClip);
            if (N.CellIntervalVisible && Col < static_cast<int32_t>(S.CellColIntervals.size()) &&
                IsRectNotEmpty(Cell.IntervalRect)) {
                bool IntervalContinued = false, IntervalLast = false;
                AllDrawFrameRectByLineProperty(Cut(Cell.IntervalRect, IntervalContinued, IntervalLast), LineClip,
                                               S.CellLineProperty, N.FontHeight, V ? FrameSideTop : FrameSideLeft);
            }
            if (Cells->SubCellExists(R, Col) && IsRectNotEmpty(Cell.SubCellRect)) {
                TRect Sub = Cell.SubCellRect;
                // A sub-cell as long as its cell divides the whole cell.
                if (Cells->IsSameCellLineCountAndSubCellLineCount(R, Col)) {
                    if (V) {
                        Sub.Right = Cell.FCellRect.Right;
                        Sub.Left = Cell.FCellRect.Left + 1;
                    } else {
                        Sub.Top = Cell.FCellRect.Top;
                        Sub.Bottom = Cell.FCellRect.Bottom - 1;
                    }
                }
                bool SubContinued = false, SubLast = LastRow;
                Sub = Cut(Sub, SubContinued, SubLast);
                DrawCellFrame(W, Sub, false, SubLast, Col == LastColNo, true, LineClip);
            }
            const String Text = Cells->OnTheLineText(R, Col);
            if (!Text.empty() && !Continued)
                DrawOnTheLineText(W, Cell, Text, Cells->OnTheLineTextPositionHankakuLength(R, Col), Clip);
        }
        if (S.LineNoVisible && !BeforeTop) {
            const TRect& RR = Row.FRowRect;
            const TRect& PR = P.FPartitionRect;
            bool Continued = false, LastRow = R == LastRowNo;
            if (V) {
                const TRect Band = Cut(TRect{RR.Left, PR.Top, RR.Right, RR.Top}, Continued, LastRow);
                AllDrawFrameRectByLineProperty(Band, LineClip, S.CellLineProperty, N.FontHeight,
                                               (Continued ? 0 : FrameSideRight) | (LastRow ? FrameSideLeft : 0));
            } else {
                const TRect Band = Cut(TRect{PR.Left, RR.Top, RR.Left, RR.Bottom}, Continued, LastRow);
                AllDrawFrameRectByLineProperty(Band, LineClip, S.CellLineProperty, N.FontHeight,
                                               (Continued ? 0 : FrameSideTop) | (LastRow ? FrameSideBottom : 0));
            }
        }
    }
}

void DrawPartitionBorder(TWork& W, const RPartitionRects& P, int32_t ViewPaperNo, int32_t PageNoInPaper,
                         int32_t PartitionNoInPage, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!S.PartitionBorderLineVisible || !P.Enable) return;
    TRect R = P.FPartitionRect;
    if (!S.CellEnable) {
        AllDrawFrameRectByLineProperty(R, Clip, S.PartitionBorderLineProperty, N.FontHeight, FrameSideAll);
        return;
    }
    // A table is closed only at its own ends: the partitions of a long table join without a rule.
    const bool V = S.Vertical;
    int32_t Sides = V ? FrameSideTop : FrameSideLeft;
    bool First = false, Last = false;
    if (N.PaperVisible) {
        const RPaperRects* Paper = nullptr;
        if (TWinBase* Win = W.Win(); Win && Win->EditRect) {
            const APapersRects& Papers = Win->EditRect->WorksRects[W.WorkPain].PapersRects;
            if (ViewPaperNo >= 0 && ViewPaperNo < static_cast<int32_t>(Papers.size()))
                Paper = &Papers[static_cast<size_t>(ViewPaperNo)];
        }
        const int32_t PaperNo = Paper ? Paper->PaperNo : ViewPaperNo;
        First = PaperNo == 0 && PageNoInPaper == 0 && PartitionNoInPage == 0;
        Last = W.StartEnd && PaperNo >= W.StartEnd->PaperCount() - 1;
    } else if (W.Scroll) {
        First = W.Scroll->ScrollLineVolume() == 0;
        Last = W.Scroll->MaxScrollVolumeLine() < W.Scroll->ScrollLineVolume() + N.PartitionHeight;
    }
    if (First) Sides |= V ? FrameSideRight : FrameSideTop;
    if (Last) {
        const TCellInfoList* Cells = CellsOf(W);
        const int32_t LastRowNo = Cells ? Cells->Count() - 1 : -1;
        for (const RRowRects& Row : P.CellRowsRects)
            if (Row.RowNo == LastRowNo) {
                if (V) R.Left = Row.FRowRect.Left;
                else R.Bottom = Row.FRowRect.Bottom;
            }
        if (S.CellGaplineBottomVisible) Sides |= V ? FrameSideBottom : FrameSideRight;
    }
    AllDrawFrameRectByLineProperty(R, Clip, S.PartitionBorderLineProperty, N.FontHeight, Sides);
}

// The rule between two partitions: corner to corner when they touch, else along the interval.
void DrawPartitionDivideLine(TWork& W, const RPartitionRects& P, const TRect& IntervalRect, const TRect& Clip) {
    (void)P;
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!S.PartitionDivideLineVisible || !IsRectOverlap(IntervalRect, Clip)) return;
    const TRect& I = IntervalRect;
    const RLineProperty& LP = S.PartitionDivideLineProperty;
    if (N.PartitionIntervalSize <= 0) {
        AllDrawLineByLineProperty(I.Left, I.Top, I.Right, I.Bottom, LP, N.FontHeight, S.NormalFontBackColor, Clip);
    } else if (S.Vertical == S.PartitionParallel) {
        const int32_t Y = (I.Top + I.Bottom) / 2;
        DrawLinePropertyClipped(I.Left, Y, I.Right, Y, LP, N.FontHeight, S.NormalFontBackColor, Clip);
    } else {
        const int32_t X = (I.Left + I.Right) / 2;
        DrawLinePropertyClipped(X, I.Top, X, I.Bottom, LP, N.FontHeight, S.NormalFontBackColor, Clip);
    }
}

// The grid's head and foot lines carried across the sheet's middle, so that the two halves of a
// manuscript sheet read as one grid.
void DrawGenkoIntervalLines(TWork& W, const RPartitionRects& P, const TRect& IntervalRect, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (S.PartitionCount == 1 || !IsGenkoGrid(S) || !IsRectOverlap(IntervalRect, Clip)) return;
    const RLineRects* L = LastLineOf(W, P);
    if (!L) return;
    const int32_t T = L->GetPageGenkoLineCharLinePositionTop(), B = L->GetPageGenkoLineCharLinePositionBottom();
    const int32_t D = N.GenkoLineDistance;
    const RLineProperty& LP = S.GaplineLineProperty;
    const TAlphaColor Back = S.NormalFontBackColor;
    if (S.Vertical) {
        const int32_t X1 = IntervalRect.Left - D, X2 = L->LineRect.Left - D;
        DrawLinePropertyClipped(X1, T, X2, T, LP, N.FontHeight, Back, Clip);
        DrawLinePropertyClipped(X1, B, X2, B, LP, N.FontHeight, Back, Clip);
    } else {
        const int32_t Y1 = L->LineRect.Bottom + D, Y2 = IntervalRect.Bottom + D;
        DrawLinePropertyClipped(T, Y1, T, Y2, LP, N.FontHeight, Back, Clip);
        DrawLinePropertyClipped(B, Y1, B, Y2, LP, N.FontHeight, Back, Clip);
    }
}

// The fish-tail mark in the fold of a manuscript sheet. Positions are worked out along the
// interval (down it in vertical writing, across it from the left in horizontal writing) and
// across its breadth, then turned to the page.
void DrawGyobi(TWork& W, const RPartitionRects& P, const TRect& IntervalRect, TAlphaColor Color, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!S.GyobiVisible || !N.PaperVisible || S.PartitionParallel || N.PartitionIntervalSize == 0) return;
    if (!IsRectOverlap(IntervalRect, Clip)) return;
    const RLineRects* L = LastLineOf(W, P);
    if (!L) return;
    const bool V = S.Vertical;
    const TRect& I = IntervalRect;
    const int32_t D = N.GenkoLineDistance;
    // Along: start and length; breadth: near and far side.
    const int32_t A0 = V ? I.Top : I.Left;
    const int32_t Len = V ? I.Bottom - I.Top : I.Right - I.Left;
    int32_t B0, B1;
    if (V) {
        B0 = S.GyobiSmallEnable ? I.Left : I.Left - D;
        B1 = S.GyobiSmallEnable ? I.Right : L->LineRect.Left - D;
    } else {
        B0 = S.GyobiSmallEnable ? L->LineHeightRect.Bottom : L->LineRect.Bottom + D;
        B1 = S.GyobiSmallEnable ? I.Bottom - D : I.Bottom + D;
    }
    if (B1 < B0) std::swap(B0, B1);
    const int32_t Breadth = B1 - B0;
    const auto Pt = [V](int32_t Along, int32_t Across) { return V ? TPoint{Across, Along} : TPoint{Along, Across}; };
    // A line across the breadth at Along, Width thick.
    const auto Across = [&](int32_t Along, int32_t Width, int32_t FarExtra) {
        const TPoint P1 = Pt(Along, B0), P2 = Pt(Along, B1 + FarExtra);
        AllDrawLineClip(P1.X, P1.Y, P2.X, P2.Y, Width, lkSolid, Color, 1, ekFlat, Clip);
    };
    const int32_t U = ScreenDpiScale(2);
    if (S.GyobiKind == gbkStraightLine) {
        const int32_t Y = A0 + Len / 4;
        Across(Y, static_cast<int32_t>(U * 1.7), 0);
        Across(Y + 3 * U, U, 0);
        Across(A0 + Len - Len / 4, U, 0);
        return;
    }
    const int32_t Bar = static_cast<int32_t>(static_cast<float>(U) * N.ZoomRatio);
    const int32_t Gap = std::max(Bar / 2, 1);
    const int32_t Y0 = A0 + Len / 5, Y1 = Y0 + Breadth / 2;
    Across(Y0 - Bar - Gap, Bar, 1);
    AllDrawFillTriangleClip(Pt(Y0, B0), Pt(Y0, B1), Pt(Y1, B0), Color, 1, Clip);
    AllDrawFillTriangleClip(Pt(Y0, B0), Pt(Y0, B1), Pt(Y1, B1), Color, 1, Clip);
    const int32_t Block = A0 + Len - static_cast<int32_t>(Len * 0.4);
    const TPoint C1 = Pt(Block, B0), C2 = Pt(Block + Breadth / 8, B1);
    AllDrawFillRectClip(TRect{std::min(C1.X, C2.X), std::min(C1.Y, C2.Y), std::max(C1.X, C2.X), std::max(C1.Y, C2.Y)},
                        Clip, Color, 1);
}

void ForEachCellLine(TWork& W, RPartitionRects& P, bool TextPass,
                     const std::function<void(RLineRects& L, bool IsLastLineInCell, const RCellRects& Cell,
                                              bool IsSubCellLine)>& Fn,
                     const std::function<void(const RCellRects& Cell)>& OnCell) {
    const TCellInfoList* Cells = CellsOf(W);
    if (!Cells) return;
    const bool Paper = W.Now.PaperVisible;
    const int32_t Top = P.CellPartitionTopRowNo, Bottom = P.CellPartitionBottomRowNo;
    // Line I of a cell of row From, counted from the start of row To: every row between holds its
    // lines and one line of row space.
    const auto RelativeTo = [&](int32_t From, int32_t To, int32_t I) {
        for (int32_t R = From; R < To; ++R) I -= Cells->RowLineCount(R) + 1;
        return I;
    };
    // A sub-cell's lines stand beside the lines it annotates.
    const auto SubShift = [&](int32_t R, int32_t C) {
        return std::max(Cells->SubCellTargetStartLineNo(R, C) - Cells->GetCellStartLineNo(R, C), 0);
    };
    // The cell's lines and then its sub-cell's; Test(line index, is a sub-cell line) decides each.
    const auto Walk = [&](RCellRects& Cell, const auto& Test) {
        for (ALinesRects* Lines : {&Cell.LinesRects, &Cell.SubLinesRects}) {
            const bool Sub = Lines == &Cell.SubLinesRects;
            for (size_t i = 0; i < Lines->size(); ++i) {
                const TLoopResult T = Test(static_cast<int32_t>(i), Sub);
                if (T == lrContinue) continue;
                if (T == lrBreak) break;
                Fn((*Lines)[i], i + 1 == Lines->size(), Cell, Sub);
            }
        }
    };
    for (RRowRects& Row : P.CellRowsRects) {
        const int32_t R = Row.RowNo;
        if (TextPass && (R < Top || R > Bottom)) continue;
        const TLoopResult Range = P.ChackCellDrawRange(R);
        if (Range == lrContinue) continue;
        if (Range == lrBreak) break;
        for (RCellRects& Cell : Row.CellsRects) {
            const int32_t C = Cell.ColNo;
            if (Cells->IsHideRowConnect(R, C)) continue;
            if (OnCell) OnCell(Cell);
            const int32_t Joined = Cells->RowConnectCount(R, C);
            Walk(Cell, [&](int32_t i, bool Sub) -> TLoopResult {
                if (!TextPass || !Paper) return lrNone;
                if (Joined < 2 || R + Joined - 1 < Bottom) return P.ChackCellDrawLineRange(R, i);
                const int32_t I = RelativeTo(R, Bottom, i + (Sub ? SubShift(R, C) : 0));
                return I >= 0 ? P.ChackCellDrawLineRange(Bottom, I) : lrNone;
            });
        }
        // The cell that a joined cell of an earlier row carries into this partition's top row.
        if (!Paper || R != Top) continue;
        int32_t TopRow = -1, TopCol = -1;
        Cells->RowConnectTopRowNo(R, TopRow, TopCol);
        if (TopRow < 0 || TopRow >= R) continue;
        for (RRowRects& Source : P.CellRowsRects) {
            if (Source.RowNo != TopRow || TopCol < 0 || TopCol >= static_cast<int32_t>(Source.CellsRects.size()))
                continue;
            Walk(Source.CellsRects[static_cast<size_t>(TopCol)], [&](int32_t i, bool Sub) {
                return P.ChackCellDrawLineRange(Top, RelativeTo(TopRow, Top, i + (Sub ? SubShift(TopRow, TopCol) : 0)));
            });
        }
    }
}
