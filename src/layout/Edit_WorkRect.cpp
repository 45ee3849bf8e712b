// Work, paper, page and partition rectangles.
// - Sizes of the current draw target: while printing the pane's ...OnPrinter sizes, else the
//   screen's; page-number areas use the pane's page-number sizes. The printer's lines take no
//   WYSIWYG share (neither line pitch nor manuscript grid): the rest fits the screen to the
//   printer.
// - On the printer the pane has no fixed heading: its heading records are empty. Horizontal
//   writing: a partition's footer number area mirrors its header strip at the page's right edge.
//   With WYSIWYG the partition is cut to the printed depth only in the rectangles that exist.
// - Image export blocks: the picture's start margin (right in vertical, top in horizontal writing)
//   lies in the first block only; later blocks continue its lines (offset ExportImageDrawOffset
//   less that margin). The end margin lies in the last block, which may overhang the picture's end
//   (ExportMargins).
// - ChackCellDrawRange takes rectangles as ending before their Right and Bottom: a row that only
//   touches the partition's edge lies outside it, so the row before a partition's first one is not
//   framed in the page's margin. The cell queries of a partition find a row by its RowNo among
//   CellRowsRects.

#include "layout/Edit_WorkRect.h"

#include <algorithm>
#include <cmath>

#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_StringInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkCellRect.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WysiWyg.h"

namespace {

bool IsEmpty(const TRect& R) { return R.Right <= R.Left || R.Bottom <= R.Top; }
int32_t Width(const TRect& R) { return R.Right - R.Left; }
int32_t Height(const TRect& R) { return R.Bottom - R.Top; }
int32_t TruncMul(int32_t Size, float Ratio) { return static_cast<int32_t>(std::trunc(Size * static_cast<double>(Ratio))); }

// An image export is drawn in blocks along the line advance, each block laid out in the editor
// rectangle (PageRect). The picture's start margin (right in vertical writing, top in
// horizontal writing) lies in its first block only; its end margin lies in its last block, at
// the picture's end, which that block may overhang.
struct RExportMargins {
    int32_t Start = 0, End = 0;
};

RExportMargins ExportMargins(const TWinBase* Win, const RWorkStyle& S, const TRect& PageRect) {
    RExportMargins M;
    if (!S.EditMarginVisible) return M;
    const RWinNow& N = Win->Now;
    const int32_t Block = N.ExportDrawingBlockNo;
    const int32_t Side = S.Vertical ? Width(PageRect) : Height(PageRect);
    const int32_t Extent = S.Vertical ? Height(PageRect) : Width(PageRect);
    if (Block == 0) M.Start = TruncMul(Extent, S.Vertical ? S.EditMarginRight : S.EditMarginTop);
    if (Block == N.ExportDrawingBlockCount - 1) {
        // The part of the last block beyond the picture's end.
        const int32_t Overhang = std::max(N.ExportDrawingBlockCount * Side - N.ExportImageHeight, 0);
        M.End = Overhang + TruncMul(Extent, S.Vertical ? S.EditMarginLeft : S.EditMarginBottom);
    }
    return M;
}

// The pane's sizes in pixels of the current draw target: the printer's while printing, else the
// screen's.
struct RTargetSizes {
    int32_t LineHeight, FontHeight, HalfLineSpace, LineSpace;
    int32_t PartitionWidth, PartitionHeight, PartitionIntervalSize, PartitionIntervalRest, PartitionTopBlank;
    int32_t LineNoWidth, LineTextHeadMargin, CharPitch, WrapDrawWidth;
    bool OnPrinter;
};

RTargetSizes TargetSizes(const TWinBase* Win, const TWork* Work) {
    const RWorkNow& N = Work->Now;
    const bool P = DrawPlatform == dpPrint;
    const TEditSize& Size = *Win->EditSize;
    RTargetSizes T{};
    T.OnPrinter = P;
    T.LineHeight = P ? N.LineHeightOnPrinter : N.LineHeight;
    T.FontHeight = P ? N.FontHeightOnPrinter : N.FontHeight;
    T.HalfLineSpace = P ? N.HalfLineSpaceOnPrinter : N.HalfLineSpace;
    T.LineSpace = P ? N.LineSpaceOnPrinter : N.LineSpace;
    T.PartitionWidth = P ? N.PartitionWidthOnPrinter : N.PartitionWidth;
    T.PartitionHeight = P ? N.PartitionHeightOnPrinter : N.PartitionHeight;
    T.PartitionIntervalSize = P ? N.PartitionIntervalSizeOnPrinter : N.PartitionIntervalSize;
    T.PartitionIntervalRest = P ? N.PartitionIntervalRestOnPrinter : N.PartitionIntervalRest;
    T.PartitionTopBlank = P ? N.PartitionTopBlankOnPrinter : N.PartitionTopBlank;
    T.LineNoWidth = P ? N.LineNoWidthOnPrinter : N.LineNoWidth;
    T.LineTextHeadMargin = P ? N.LineTextHeadMarginOnPrinter : N.LineTextHeadMargin;
    T.CharPitch = P ? N.CharWidthOnPrinter + N.CharSpaceOnPrinter : N.CharWidthCharSpaceWidth;
    T.WrapDrawWidth = P ? Size.GetProportionalAndFixedPitchWrapDrawWidthOnPrinter(Work->WorkPain)
                        : Size.GetProportionalAndFixedPitchWrapDrawWidth(Work->WorkPain);
    return T;
}

// A page-number band Height high at the top (From) or bottom of Area, inset by DistanceX at both
// sides and DistanceY from its edge.
TRect HeaderBand(const TRect& Area, int32_t DistanceX, int32_t DistanceY, int32_t BandHeight) {
    return TRect{Area.Left + DistanceX, Area.Top + DistanceY, Area.Right - DistanceX, Area.Top + DistanceY + BandHeight};
}
TRect FooterBand(const TRect& Area, int32_t DistanceX, int32_t DistanceY, int32_t BandHeight) {
    return TRect{Area.Left + DistanceX, Area.Bottom - DistanceY - BandHeight, Area.Right - DistanceX,
                 Area.Bottom - DistanceY};
}

TRect Inset(const TRect& R, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) {
    return TRect{R.Left + Left, R.Top + Top, R.Right - Right, R.Bottom - Bottom};
}

const RRowRects* FindRow(const ARowsRects& Rows, int32_t RowNo) {
    for (const RRowRects& R : Rows)
        if (R.RowNo == RowNo) return &R;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pane

void RWorkRects::RefreshWorkRects(const TRect& R) {
    if (IsEmpty(R)) return;
    FWorkRect = R;
    if (!FWork) return;
    const RWorkNow& N = FWork->Now;
    if (DrawPlatform == dpPrint) {
        HeadingFixRect = HeadingFixLevelRect = TRect();
        HeadingFixLineRects.Init();
        BodyRect = OffsetBodyRect = R;
    } else {
        DivideHeadingFixRect();
        RefreshHeadingFixLineRects();
        OffsetBodyRect = GetOffsetBodyRect(BodyRect);
    }
    PapersRects.clear();
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    if (SE.FPaperCount == 0) return;
    const int32_t PDC = std::max(N.PaperDivideCount, 1);
    PapersRects.resize(static_cast<size_t>(std::max(SE.FViewPaperCount, 0)));
    for (size_t I = 0; I < PapersRects.size(); ++I) {
        RPaperRects& P = PapersRects[I];
        P.FWin = FWin;
        P.FWork = FWork;
        P.PaperNo = static_cast<int32_t>(I) + SE.FViewStartPaperNo;
        P.PaperStartPageNo = P.PaperNo * PDC;
        P.PaperEndPageNo = P.PaperStartPageNo + PDC - 1;
        SE.GetStartEndLineNoOfPaper(P.PaperNo, P.PaperStartLineNo, P.PaperEndLineNo);
        const TRect Paper =
            DrawPlatform == dpPrint ? PaperRect : GetPaperRect(OffsetBodyRect, N.PaperWidth, N.PaperHeight, P.PaperNo);
        P.RefreshPaperRects(Paper);
    }
    if (FWork->WorkStyle.CellEnable && FWork->CellRect) FWork->CellRect->RefreshCellsRects();
}

void RWorkRects::DivideHeadingFixRect() {
    HeadingFixRect = HeadingFixLevelRect = BodyRect = FWorkRect;
    const RWorkNow& N = FWork->Now;
    if (!N.HeadingFixVisible) return;
    const int32_t LS = N.HeadingFixLevelSize, HS = N.HeadingFixLineSize;
    const TRect& W = FWorkRect;
    switch (FWork->WorkStyle.HeadingFixDirection) {
        case drLeft:
            HeadingFixLevelRect.Right = W.Left + LS;
            HeadingFixRect.Left = W.Left + LS;
            HeadingFixRect.Right = W.Left + LS + HS;
            BodyRect.Left = W.Left + LS + HS;
            break;
        case drTop:
            HeadingFixLevelRect.Bottom = W.Top + LS;
            HeadingFixRect.Top = W.Top + LS;
            HeadingFixRect.Bottom = W.Top + LS + HS;
            BodyRect.Top = W.Top + LS + HS;
            break;
        case drRight:
            HeadingFixLevelRect.Left = W.Right - LS;
            HeadingFixRect.Right = W.Right - LS;
            HeadingFixRect.Left = W.Right - LS - HS;
            BodyRect.Right = W.Right - LS - HS;
            break;
        case drBottom:
            HeadingFixLevelRect.Top = W.Bottom - LS;
            HeadingFixRect.Bottom = W.Bottom - LS;
            HeadingFixRect.Top = W.Bottom - LS - HS;
            BodyRect.Bottom = W.Bottom - LS - HS;
            break;
        default: break;
    }
}

TRect RWorkRects::GetCenteredBandRect(const TRect& Area, int32_t Size, bool Vertical) const {
    TRect R = Area;
    if (Vertical) {
        R.Right = Area.Right - (Width(Area) - Size) / 2;
        R.Left = R.Right - Size;
    } else {
        R.Top = Area.Top + (Height(Area) - Size) / 2;
        R.Bottom = R.Top + Size;
    }
    return R;
}

void RWorkRects::RefreshHeadingFixLineRects() {
    const RWorkNow& N = FWork->Now;
    if (!N.HeadingFixVisible || IsEmpty(HeadingFixRect)) return;
    const bool V = N.HeadingFixVertical;
    const int32_t F = N.HeadingFixFontHeight;
    RLineRects& L = HeadingFixLineRects;
    L.Init();
    L.Pain = pnHeadingFix;
    L.PainLineNo = 0;
    L.StringNo = N.HeadingStringNo;
    L.BlockRect = L.BlockTextRect = L.LineHeightRect = L.LineMainLineHeightRect = L.LineHeadSpaceLineHeightRect =
        L.LineTextLineHeightRect = HeadingFixRect;
    if (V) {
        L.LineHeadSpaceLineHeightRect.Bottom = L.LineTextLineHeightRect.Top = HeadingFixRect.Top + N.HeadingFixHeadMargin;
    } else {
        L.LineHeadSpaceLineHeightRect.Right = L.LineTextLineHeightRect.Left = HeadingFixRect.Left + N.HeadingFixHeadMargin;
    }
    L.LineRect = GetCenteredBandRect(L.LineHeightRect, F, V);
    L.LineMainRect = GetCenteredBandRect(L.LineMainLineHeightRect, F, V);
    L.LineHeadSpaceRect = GetCenteredBandRect(L.LineHeadSpaceLineHeightRect, F, V);
    L.LineTextRect = GetCenteredBandRect(L.LineTextLineHeightRect, F, V);
    L.LineMainUpperHalfLineSpaceRect = L.LineMainUnderHalfLineSpaceRect = L.LineMainLineHeightRect;
    if (V) {
        L.LineMainUpperHalfLineSpaceRect.Left = L.LineMainRect.Right;
        L.LineMainUnderHalfLineSpaceRect.Right = L.LineMainRect.Left;
    } else {
        L.LineMainUpperHalfLineSpaceRect.Bottom = L.LineMainRect.Top;
        L.LineMainUnderHalfLineSpaceRect.Top = L.LineMainRect.Bottom;
    }
    const int32_t Scroll = FWork->Scroll->HeadingScrollCharVolume();
    if (V) {
        L.LineTextLineHeightRect.Top -= Scroll;
        L.LineTextRect.Top = L.LineTextLineHeightRect.Top;
    } else {
        L.LineTextLineHeightRect.Left -= Scroll;
        L.LineTextRect.Left = L.LineTextLineHeightRect.Left;
    }
    RefreshHeadingFix(FWork);
    RWorkNow& Now = FWork->Now;
    // Measured along the band: a vertical band's characters follow each other downwards.
    Now.HeadingFixDrawWidth = L.GetTotalWidth(V);
    Now.HeadingFixMaxScrollVolume = std::max(0, Now.HeadingFixDrawWidth + Now.HeadingFixHeadMargin - Now.HeadingFixCharWidth);
}

void RWorkRects::RefreshHeadingFix(TWork* Work) {
    // A record not laid out yet has no window (a stored place taken while a document opens moves
    // the caret before the first layout pass): that pass measures the band.
    if (!Work || !FWin) return;
    const RWorkNow& N = Work->Now;
    RLineRects& L = HeadingFixLineRects;
    L.StringNo = N.HeadingStringNo;
    RefreshLineCharRects(FWin, Work, pnHeadingFix, 0, N.HeadingFixFixedPitch, N.HeadingFixVertical,
                         N.HeadingFixFontName, N.HeadingFixFontHeight, N.HeadingFixHankakuCharWidth,
                         N.HeadingFixCharSpace, N.HeadingFixHalfCharSpace,
                         FWin->EditSize->GetFixedPitchWrapHankakuLength(Work->WorkPain), L);
    L.RefreshLineReturnRect(Work, N.HeadingFixVertical);
    RefreshLineRubiRects(Work, N.HeadingFixFontHeight, N.HeadingFixVertical, L);
}

TRect RWorkRects::GetOffsetBodyRect(const TRect& Body) const {
    const RWorkNow& N = FWork->Now;
    if (!N.PaperVisible) return Body;
    TRect R = Body;
    if (FWork->WorkStyle.Vertical)
        R.Right = Body.Right + FWork->Scroll->ScrollPaperXVolume();
    else
        R.Left = Body.Left - FWork->Scroll->ScrollPaperXVolume();
    R.Top = Body.Top - FWork->Scroll->ScrollPaperYVolume();
    return R;
}

TRect RWorkRects::GetPaperRect(const TRect& Area, int32_t W, int32_t H, int32_t N) const {
    const RWorkNow& Now = FWork->Now;
    if (!Now.PaperVisible || N < 0) return Area;
    const int32_t M = Now.PaperOutMargin, G = Now.PaperInterval;
    const bool Vertical = FWork->WorkStyle.Vertical;
    TRect R;
    if (Now.PaperArrangeVertical) {
        R.Top = Area.Top + M + N * (H + G);
        R.Bottom = R.Top + H;
        if (Now.PaperSizeInBodySize)
            R.Left = Area.Left + (Width(Area) - W) / 2;
        else if (Vertical)
            R.Left = Area.Right - M - W;
        else
            R.Left = Area.Left + M;
        R.Right = R.Left + W;
    } else {
        if (Vertical) {
            R.Right = Area.Right - M - N * (W + G);
            R.Left = R.Right - W;
        } else {
            R.Left = Area.Left + M + N * (W + G);
            R.Right = R.Left + W;
        }
        R.Top = Now.PaperSizeInBodySize ? Area.Top + (Height(Area) - H) / 2 : Area.Top + M;
        R.Bottom = R.Top + H;
    }
    return R;
}

// ---------------------------------------------------------------------------------------------
// Paper

void RPaperRects::RefreshPaperRects(const TRect& PaperRect) {
    const RWorkNow& N = FWork->Now;
    Enable = true;
    FPaperRect = PaperRect;
    NombreHeaderRect = HeaderBand(PaperRect, N.PaperNombreHeaderDistanceX, N.PaperNombreHeaderDistanceY,
                                  N.PaperNombreHeaderFontHeight);
    NombreFooterRect = FooterBand(PaperRect, N.PaperNombreFooterDistanceX, N.PaperNombreFooterDistanceY,
                                  N.PaperNombreFooterFontHeight);
    PrintRangeRect = GetPrintRangeRect(FPaperRect);
    PaperInMarginRect = GetPaperInMarginRect(FPaperRect);
    const int32_t PDC = std::max(N.PaperDivideCount, 1);
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    PagesRects.assign(static_cast<size_t>(PDC), RPageRects());
    for (int32_t I = 0; I < PDC; ++I) {
        RPageRects& G = PagesRects[I];
        G.PageNo = I + PaperStartPageNo;
        SE.GetStartEndLineNoOfPage(G.PageNo, G.PageStartLineNo, G.PageEndLineNo);
        G.FWin = FWin;
        G.FWork = FWork;
        G.RefreshPageRects(GetDividedRect(PaperInMarginRect, FWork->WorkStyle.Vertical, PDC, I));
    }
}

TRect RPaperRects::GetPrintRangeRect(const TRect& PaperRect) const {
    if (!FWork->Now.PaperVisible || !FWork->WorkStyle.PrintRangeVisible || PaperDotSize.Width <= 0) return PaperRect;
    const int32_t Wp = Width(PaperRect), Hp = Height(PaperRect);
    return Inset(PaperRect, TruncMul(Wp, PaperMarginRatios.Left), TruncMul(Hp, PaperMarginRatios.Top),
                 TruncMul(Wp, PaperMarginRatios.Right), TruncMul(Hp, PaperMarginRatios.Bottom));
}

TRect RPaperRects::GetPaperInMarginRect(const TRect& PaperRect) const {
    const RWorkStyle& S = FWork->WorkStyle;
    if (!FWork->Now.PaperVisible || !S.PaperMarginVisible) return PaperRect;
    const RWorkSize& Size = FWin->EditSize->WorkSizes[FWork->WorkPain];
    const bool P = DrawPlatform == dpPrint;
    return Inset(PaperRect, Size.MmToDot(S.PaperMarginLeft, P), Size.MmToDot(S.PaperMarginTop, P),
                 Size.MmToDot(S.PaperMarginRight, P), Size.MmToDot(S.PaperMarginBottom, P));
}

// ---------------------------------------------------------------------------------------------
// Page

void RPageRects::RefreshPageRects(const TRect& PageRect) {
    if (IsEmpty(PageRect)) return;
    const RWorkNow& N = FWork->Now;
    const RWorkStyle& S = FWork->WorkStyle;
    const bool V = S.Vertical;
    const RTargetSizes T = TargetSizes(FWin, FWork);
    Enable = true;
    FPageRect = PageRect;
    NombreHeaderRect =
        HeaderBand(PageRect, N.PageNombreHeaderDistanceX, N.PageNombreHeaderDistanceY, N.PageNombreHeaderFontHeight);
    NombreFooterRect =
        FooterBand(PageRect, N.PageNombreFooterDistanceX, N.PageNombreFooterDistanceY, N.PageNombreFooterFontHeight);
    InMarginRect = GetInMarginRect(FPageRect);
    PartitionsRects.clear();
    IntervalRects.clear();
    PageGenkoLineRect = TRect();
    PageGenkoLineCharLinePositions.clear();
    const int32_t PC = S.PartitionCount;
    if (PC <= 0) return;
    ARect Planned = GetPartitionRects(InMarginRect);
    PartitionsRects.assign(static_cast<size_t>(PC), RPartitionRects());
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    for (int32_t K = 0; K < PC; ++K) {
        RPartitionRects& P = PartitionsRects[K];
        P.PartitionNoInPage = K;
        SE.GetStartEndLineNoOfPartition(PageNo, K, P.PartitionStartLineNo, P.PartitionBottomLineNo);
        // The continuous view lays out two lines more than fit, for the partly visible ones.
        const bool TwoMore = P.PartitionStartLineNo >= 0 && !N.PaperVisible && !S.PageRollEnable && PC == 1;
        P.PartitionEndLineNo = P.PartitionBottomLineNo + (TwoMore ? 2 : 0);
        P.FWin = FWin;
        P.FWork = FWork;
        P.PageRect = FPageRect;
        P.RefreshPartitionRects(Planned[K]);
        if (N.WysiWyg && !S.PartitionParallel && K + 1 < PC) {
            if (V)
                Planned[K + 1].Right = Planned[K].Left - T.PartitionIntervalSize;
            else
                Planned[K + 1].Top = Planned[K].Bottom + T.PartitionIntervalSize;
        }
    }
    // Manuscript grid and the frame of a two-partition sheet.
    if (N.GenkoLineVisible && !PartitionsRects[0].LinesRects.empty()) {
        PageGenkoLineCharLinePositions = GetGenkoCharLinePositions(PartitionsRects[0].LinesRects[0]);
        for (RPartitionRects& P : PartitionsRects)
            for (RLineRects& L : P.LinesRects) L.PageGenkoLineCharLinePositions = PageGenkoLineCharLinePositions;
        const int32_t LastSlot = N.LineCountInPartition - 1;
        if (N.PaperVisible && PC == 2 && LastSlot >= 0 &&
            LastSlot < static_cast<int32_t>(PartitionsRects[1].LinesRects.size()) &&
            !PageGenkoLineCharLinePositions.empty()) {
            const bool Masu = S.GaplineKind == gkGenkoMasu;
            const int32_t D1 = Masu ? T.HalfLineSpace : N.GenkoLineDistance;
            const int32_t D2 = Masu ? T.HalfLineSpace : T.LineSpace - N.GenkoLineDistance;
            const TRect& L0 = PartitionsRects[0].LinesRects[0].LineRect;
            const TRect& Ln = PartitionsRects[1].LinesRects[LastSlot].LineRect;
            const int32_t First = PageGenkoLineCharLinePositions.front(), Last = PageGenkoLineCharLinePositions.back();
            if (V)
                PageGenkoLineRect = TRect{Ln.Left - D1, First, L0.Right + D2, Last};
            else
                PageGenkoLineRect = TRect{First, L0.Top - D1, Last, Ln.Bottom + D2};
        }
    }
    if (N.PaperVisible) {
        if (V)
            InMarginRect.Left = PartitionsRects.back().FPartitionRect.Left;
        else
            InMarginRect.Bottom = PartitionsRects.back().FPartitionRect.Bottom;
    }
    if (PC >= 2) {
        IntervalRects.assign(static_cast<size_t>(PC - 1), TRect());
        if (S.PartitionIntervalSizeRatio != 0) {
            for (int32_t I = 0; I + 1 < PC; ++I) {
                const TRect& A = PartitionsRects[I].FPartitionRect;
                const TRect& B = PartitionsRects[I + 1].FPartitionRect;
                TRect& R = IntervalRects[I];
                R = A;
                if (S.PartitionParallel && V) {
                    R.Top = A.Bottom;
                    R.Bottom = B.Top;
                } else if (S.PartitionParallel) {
                    R.Left = A.Right;
                    R.Right = B.Left;
                } else if (V) {
                    R.Right = A.Left;
                    R.Left = std::min(B.Right, R.Right);
                } else {
                    R.Top = A.Bottom;
                    R.Bottom = B.Top;
                    R.Top = std::min(R.Top, R.Bottom);
                }
            }
        }
    }
}

TRect RPageRects::GetInMarginRect(const TRect& PageRect) const {
    const RWorkStyle& S = FWork->WorkStyle;
    const bool P = DrawPlatform == dpPrint;
    if (FWork->Now.PaperVisible) {
        // The margins as the sizes fitted them to the page.
        const RWorkNow& N = FWork->Now;
        if (P)
            return Inset(PageRect, N.PageMarginLeftOnPrinter, N.PageMarginTopOnPrinter, N.PageMarginRightOnPrinter,
                         N.PageMarginBottomOnPrinter);
        return Inset(PageRect, N.PageMarginLeft, N.PageMarginTop, N.PageMarginRight, N.PageMarginBottom);
    }
    if (!S.EditMarginVisible) return PageRect;
    const int32_t W = Width(PageRect), H = Height(PageRect);
    if (DrawPlatform != dpExport)
        return Inset(PageRect, TruncMul(W, S.EditMarginLeft), TruncMul(H, S.EditMarginTop),
                     TruncMul(W, S.EditMarginRight), TruncMul(H, S.EditMarginBottom));
    // The margins at the start and the end of the whole picture belong to its first and last
    // block.
    const RExportMargins M = ExportMargins(FWin, S, PageRect);
    if (S.Vertical)
        return Inset(PageRect, M.End, TruncMul(H, S.EditMarginTop), M.Start, TruncMul(H, S.EditMarginBottom));
    return Inset(PageRect, TruncMul(W, S.EditMarginLeft), M.Start, TruncMul(W, S.EditMarginRight), M.End);
}

TRect RPageRects::GetPartitionRect(const TRect& In, int32_t k, bool IsLast) const {
    const RTargetSizes T = TargetSizes(FWin, FWork);
    const int32_t PW = T.PartitionWidth, PH = T.PartitionHeight, I = T.PartitionIntervalSize;
    const int32_t s = k > 0 && k <= T.PartitionIntervalRest ? 1 : 0;
    const bool V = FWork->WorkStyle.Vertical, Parallel = FWork->WorkStyle.PartitionParallel;
    TRect R = In;
    if (V && Parallel) {
        R.Top = In.Top + k * (PW + I) + s;
        if (!IsLast) R.Bottom = R.Top + PW;
        R.Bottom = std::min(R.Bottom, In.Bottom);
    } else if (V) {
        R.Right = In.Right - k * (PH + I) - s;
        if (!IsLast) R.Left = R.Right - PH;
        R.Left = std::max(R.Left, In.Left);
    } else if (Parallel) {
        R.Left = In.Left + k * (PW + I) + s;
        if (!IsLast) R.Right = R.Left + PW;
        R.Right = std::min(R.Right, In.Right);
    } else {
        R.Top = In.Top + k * (PH + I) + s;
        if (!IsLast) R.Bottom = R.Top + PH;
        R.Bottom = std::min(R.Bottom, In.Bottom);
    }
    return R;
}

ARect RPageRects::GetPartitionRects(const TRect& In) const {
    const int32_t PC = std::max(FWork->WorkStyle.PartitionCount, 0);
    ARect Rects(static_cast<size_t>(PC));
    for (int32_t K = 0; K < PC; ++K) Rects[K] = GetPartitionRect(In, K, K == PC - 1);
    if (TargetSizes(FWin, FWork).PartitionIntervalSize != 0) return Rects;
    const bool V = FWork->WorkStyle.Vertical, Parallel = FWork->WorkStyle.PartitionParallel;
    for (int32_t K = 1; K < PC; ++K) {
        TRect& Earlier = Rects[K - 1];
        const TRect& Later = Rects[K];
        if (V && !Parallel) Earlier.Left = Later.Right;
        else if (V) Earlier.Bottom = Later.Top;
        else if (!Parallel) Earlier.Bottom = Later.Top;
        else Earlier.Right = Later.Left;
    }
    return Rects;
}

AInteger RPageRects::GetGenkoCharLinePositions(const RLineRects& FirstLine) const {
    const RTargetSizes T = TargetSizes(FWin, FWork);
    const bool V = FWork->WorkStyle.Vertical;
    int32_t S = (V ? FirstLine.LineMainRect.Top : FirstLine.LineMainRect.Left) + T.LineTextHeadMargin;
    const int32_t Limit = S + T.WrapDrawWidth;
    AInteger Positions{S};
    if (T.CharPitch <= 0) return Positions;
    // The screen line is stretched by the WYSIWYG rest so that it ends where the printed one
    // does (the printer's line needs none); the rest is spread over the first cells, one dot more
    // for the first |X| mod F.
    const int32_t X = T.OnPrinter ? 0 : GetWysiWygExtraWidth(*FWin, *FWork, std::max(FirstLine.PainLineNo, 0));
    const int32_t F = FWin->EditSize->GetFixedPitchWrapHankakuLength(FWork->WorkPain) / 2;
    const int32_t AX = std::abs(X), Sign = X > 0 ? 1 : -1;
    // A fixed-pitch line holds F whole cells at the full-width pitch, and the grid draws those.
    // The wrap width counts half-width columns, and on the printer a full-width pitch may be a dot
    // more than two half-width ones: cut at that width the grid would lose its last cell.
    const bool FixedPitch = FWork->Now.FixedPitch;
    for (int32_t I = 1;; ++I) {
        S += T.CharPitch;
        if (FixedPitch ? I > F : S > Limit) break;
        if (I <= AX && F > 0) S += Sign * (AX / F + (I <= AX % F ? 1 : 0));
        Positions.push_back(S);
    }
    return Positions;
}

// ---------------------------------------------------------------------------------------------
// Partition

void RPartitionRects::RefreshPartitionRects(const TRect& R) {
    const RTargetSizes T = TargetSizes(FWin, FWork);
    if (IsEmpty(R) || T.LineHeight == 0) return;
    const RWorkNow& N = FWork->Now;
    const RWorkStyle& S = FWork->WorkStyle;
    const bool V = S.Vertical;
    Enable = true;
    FPartitionRect = PartitionLineNoRect = PartitionTextRect = R;
    PartitionWrapOutRect = TRect();
    if (S.LineNoVisible) {
        if (V)
            PartitionLineNoRect.Bottom = PartitionTextRect.Top = R.Top + T.LineNoWidth;
        else
            PartitionLineNoRect.Right = PartitionTextRect.Left = R.Left + T.LineNoWidth;
    }
    if (N.WrapOutVisible || S.WraplineVisible) {
        const int32_t E = (V ? R.Top : R.Left) + T.LineNoWidth + T.LineTextHeadMargin + T.WrapDrawWidth -
                          FWork->Scroll->ScrollCharVolume();
        PartitionWrapOutRect = R;
        if (V)
            PartitionWrapOutRect.Top = PartitionTextRect.Bottom = E;
        else
            PartitionWrapOutRect.Left = PartitionTextRect.Right = E;
    }
    PartitionTextUpperRect = PartitionTextRect;
    PartitionLineNoUpperRect = PartitionLineNoUnderRect = PartitionLineNoRect;
    const int32_t B = T.PartitionTopBlank;
    if (V) {
        PartitionTextUpperRect.Left = PartitionLineNoUpperRect.Left = R.Right - B;
        PartitionLineNoUnderRect.Right = PartitionLineNoUnderRect.Left + (Width(R) - B) % T.LineHeight;
    } else {
        PartitionTextUpperRect.Bottom = PartitionLineNoUpperRect.Bottom = R.Top + B;
        PartitionLineNoUnderRect.Top = PartitionLineNoUnderRect.Bottom - (Height(R) - B) % T.LineHeight;
    }
    if (!S.CellEnable) {
        RefreshLinesRects();
        if (N.WysiWyg) {
            // The partition is exactly as deep as the printed one; the rest of R is the gap.
            for (TRect* X : {&FPartitionRect, &PartitionLineNoRect, &PartitionTextRect, &PartitionWrapOutRect}) {
                if (IsEmpty(*X)) continue;
                if (V)
                    X->Left = R.Right - T.PartitionHeight;
                else
                    X->Bottom = R.Top + T.PartitionHeight;
            }
        }
    }
    const TRect& P = FPartitionRect;
    if (V) {
        NombreHeaderRect = HeaderBand(TRect{P.Left, PageRect.Top, P.Right, PageRect.Bottom},
                                      N.PartitionNombreHeaderDistanceX, N.PartitionNombreHeaderDistanceY,
                                      N.PartitionNombreHeaderFontHeight);
        NombreFooterRect = FooterBand(TRect{P.Left, PageRect.Top, P.Right, PageRect.Bottom},
                                      N.PartitionNombreFooterDistanceX, N.PartitionNombreFooterDistanceY,
                                      N.PartitionNombreFooterFontHeight);
    } else {
        // The header is a strip at the page's left edge; the footer mirrors it at the right edge.
        NombreHeaderRect = TRect{PageRect.Left + N.PartitionNombreHeaderDistanceX, P.Top + N.PartitionNombreHeaderDistanceY,
                                 PageRect.Left + N.PartitionNombreHeaderDistanceX + N.PartitionNombreHeaderFontHeight,
                                 P.Bottom - N.PartitionNombreHeaderDistanceY};
        NombreFooterRect =
            TRect{PageRect.Right - N.PartitionNombreFooterDistanceX - N.PartitionNombreFooterFontHeight,
                  P.Top + N.PartitionNombreFooterDistanceY, PageRect.Right - N.PartitionNombreFooterDistanceX,
                  P.Bottom - N.PartitionNombreFooterDistanceY};
    }
}

void RPartitionRects::RefreshLinesRects() {
    const RTargetSizes T = TargetSizes(FWin, FWork);
    const RWorkNow& N = FWork->Now;
    const RWorkStyle& S = FWork->WorkStyle;
    const bool V = S.Vertical;
    int32_t X = FPartitionRect.Right - T.PartitionTopBlank;
    int32_t Y = FPartitionRect.Top + T.PartitionTopBlank;
    int32_t Back = N.LinePositionFix ? 0 : FWork->Scroll->ScrollLineVolumeInLine();
    if (FWin->ExportImageDrawOffset > 0) {
        // A later export block continues the lines of the first, which began after the
        // picture's start margin: that margin is not in this block's partition, so the lines
        // move back by it less.
        Back = FWin->ExportImageDrawOffset;
        if (DrawPlatform == dpExport && S.EditMarginVisible && !N.PaperVisible) {
            // The export's editor rectangle is the block: (0, 0) and the editor's dimension.
            const RDim& E = FWin->Now.EditorDim;
            Back -= TruncMul(V ? E.Height : E.Width, V ? S.EditMarginRight : S.EditMarginTop);
        }
    }
    if (V)
        X += Back;
    else
        Y -= Back;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const TLineInfoList& Lines = *A.LineInfoList();
    const TStringInfoList& Strings = *A.StringInfoList();
    const int32_t WrapLength = FWin->EditSize->GetFixedPitchWrapHankakuLength(FWork->WorkPain);
    const bool HasEditRange = FWork->StartEnd->FEditStartLineNo >= 0;
    LinesRects.assign(static_cast<size_t>(std::max(N.LineCountInPartition, 0) + 2), RLineRects());
    int32_t LineNo = std::max(PartitionStartLineNo, 0);
    TRect PrevA;
    for (size_t I = 0; I < LinesRects.size(); ++I, ++LineNo) {
        // The WYSIWYG rest fits the screen to the printer: the printer's own lines take none.
        const int32_t Adj = T.OnPrinter ? 0 : GetWysiWygLineAdjust(*FWin, *FWork, LineNo, PartitionStartLineNo);
        TRect Pitch = FPartitionRect, Glyph = FPartitionRect;
        if (V) {
            Pitch.Right = X;
            Pitch.Left = X - T.LineHeight + Adj;
            Glyph.Right = Pitch.Right - T.HalfLineSpace;
            Glyph.Left = Glyph.Right - T.FontHeight;
        } else {
            Pitch.Top = Y;
            Pitch.Bottom = Y + T.LineHeight + Adj;
            Glyph.Top = Pitch.Top + T.HalfLineSpace;
            Glyph.Bottom = Glyph.Top + T.FontHeight;
        }
        const int32_t StringNo = Lines.LineNoToStringNo(LineNo);
        const bool BottomOver = LineNo > PartitionBottomLineNo && N.LinePositionFix && HasEditRange;
        RLineRects& L = LinesRects[I];
        L.RefreshLineRects(FWin, FWork, FPartitionRect, PartitionLineNoRect, PartitionTextRect, PartitionWrapOutRect,
                           Pitch, Glyph, StringNo, LineNo, PartitionStartLineNo, PartitionEndLineNo, WrapLength,
                           Strings.JiyoseCount(StringNo), Strings.InLineJiyoseCharLength(StringNo),
                           Strings.Alignment(StringNo), S.LineNoVisible, BottomOver, N.WrapOutVisible);
        // The line space before a line reaches back to the previous line's pitch box.
        if (V) {
            const int32_t Right = I > 0 ? PrevA.Left : L.LineRect.Right + T.LineSpace;
            L.UpperLineSpaceRect.Right = L.LineMainUpperLineSpaceRect.Right = Right;
            X = Pitch.Left;
        } else {
            const int32_t Top = I > 0 ? PrevA.Bottom : L.LineRect.Top - T.LineSpace;
            L.UpperLineSpaceRect.Top = L.LineMainUpperLineSpaceRect.Top = Top;
            Y = Pitch.Bottom;
        }
        PrevA = Pitch;
    }
}

// ---------------------------------------------------------------------------------------------
// Partition: table cells

TRect RPartitionRects::CellTopLineHeightRect() const {
    const TCellInfoList* Cells = FWork ? FWork->Analyze->CellInfoList() : nullptr;
    const int32_t First = CellPartitionTopRowNo;
    if (Cells) {
        int32_t TopRow = -1, TopCol = -1;
        Cells->RowConnectTopRowNo(First, TopRow, TopCol);
        if (TopRow >= 0 && TopRow < First) {
            // The first row continues a cell joined from an earlier row: its line in that row.
            int32_t Line = 0;
            for (int32_t R = TopRow; R < First; ++R) Line += Cells->RowLineCount(R);
            const RRowRects* Row = FindRow(CellRowsRects, TopRow);
            return Row ? Row->TopLineHeightRect(Line) : TRect();
        }
    }
    const RRowRects* Row = FindRow(CellRowsRects, First);
    return Row ? Row->TopLineHeightRect(CellPartitionTopRowTopLineNoInRow) : TRect();
}

TRect RPartitionRects::CellBottomLineHeightRect() const {
    if (CellPartitionBottomRowBottomLineNoInRow >= 0) {
        const RRowRects* Row = FindRow(CellRowsRects, CellPartitionBottomRowNo);
        return Row ? Row->BottomLineHeightRect(CellPartitionBottomRowBottomLineNoInRow) : TRect();
    }
    const RRowRects* Row = FindRow(CellRowsRects, CellPartitionBottomRowNo - 1);
    const TCellInfoList* Cells = FWork ? FWork->Analyze->CellInfoList() : nullptr;
    if (!Row || !Cells) return TRect();
    return Row->BottomLineHeightRect(Cells->RowLineCount(Row->RowNo) - 1);
}

bool RPartitionRects::CellPartitionHaveLineNo(int32_t LineNo, int32_t LineNoInCell, bool IsSubCell) const {
    const TCellInfoList* Cells = FWork ? FWork->Analyze->CellInfoList() : nullptr;
    if (!Cells) return false;
    int32_t RowNo = -1, ColNo = -1;
    Cells->LineNoToRowNoColNo(LineNo, RowNo, ColNo);
    const int32_t Top = CellPartitionTopRowNo, TopLine = CellPartitionTopRowTopLineNoInRow;
    const int32_t Bottom = CellPartitionBottomRowNo, BottomLine = CellPartitionBottomRowBottomLineNoInRow;
    const int32_t n = Cells->RowConnectCount(RowNo, ColNo);
    if (FWork->Now.PaperVisible && n > 1) {
        // A cell joined over rows counts its lines from its first row.
        const int32_t S0 = LineNoInCell + (IsSubCell ? Cells->SubCellTargetStartLineNo(RowNo, ColNo) : 0);
        auto Rest = [&](int32_t UpTo) {
            int32_t S = S0;
            for (int32_t R = RowNo; R < UpTo; ++R) S -= Cells->RowLineCount(R) + 1;
            return S;
        };
        if (RowNo + n == Bottom + 1) {
            const int32_t S = Rest(Bottom);
            if (S >= 0 && S > BottomLine) return false;
        }
        if (RowNo + n == Top + 1 && Rest(Top) >= TopLine) return true;
    }
    if (Top < RowNo && RowNo < Bottom) return true;
    if (RowNo == Top) return LineNoInCell >= TopLine && (Top != Bottom || LineNoInCell <= BottomLine);
    if (RowNo == Bottom) return LineNoInCell <= BottomLine;
    return false;
}

TLoopResult RPartitionRects::ChackCellDrawRange(int32_t RowNo) const {
    const RRowRects* Row = FindRow(CellRowsRects, RowNo);
    if (!Row) return lrNone;
    const TRect& R = Row->FRowRect;
    TLoopResult Result = lrNone;
    // Rectangles end before their Right and Bottom: a row that only touches the partition's edge
    // lies outside it (else its frame would be drawn in the page's margin).
    if (FWork && FWork->WorkStyle.Vertical) {
        const int32_t Start = Row->RowConnectExists ? Row->RowConnectEndPosition : R.Left;
        if (Start >= FPartitionRect.Right) Result = lrContinue;
        if (R.Right <= FPartitionRect.Left) Result = lrBreak;
    } else {
        const int32_t End = Row->RowConnectExists ? Row->RowConnectEndPosition : R.Bottom;
        if (End <= FPartitionRect.Top) Result = lrContinue;
        if (R.Top >= FPartitionRect.Bottom) Result = lrBreak;
    }
    return Result;
}

TLoopResult RPartitionRects::ChackCellDrawLineRange(int32_t RowNo, int32_t LineNoInCell) const {
    if (!FWork || !FWork->Now.PaperVisible) return lrNone;
    if (RowNo < CellPartitionTopRowNo || RowNo > CellPartitionBottomRowNo) return lrContinue;
    if (RowNo == CellPartitionTopRowNo && LineNoInCell < CellPartitionTopRowTopLineNoInRow) return lrContinue;
    if (RowNo == CellPartitionBottomRowNo && LineNoInCell > CellPartitionBottomRowBottomLineNoInRow) return lrBreak;
    return lrNone;
}
