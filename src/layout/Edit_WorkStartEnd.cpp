// The edit range and the visible range of a pane.
// - While printing (dpPrint) the visible range is one paper, the paper holding page
//   TWin::PrintFromPageNo (the first when 0): the print job moves it paper by paper
//   (render/Edit_DrawPrint), so its view tables and rectangles never hold more than a sheet (the
//   memory of a whole print: docs/performance.md). The page range comes from TWin::PrintFromPageNo
//   / PrintToPageNo (0: no bound).
// - One origin for pages: page starts (FStartLineNoOfPages) and break lines (FKaiPageLineNos) count
//   from the edit range's first line. Only breaks inside the edit range start a page (in node-only
//   mode another node's breaks are not this range's; a break on the range's first line adds no
//   empty page). LineNoToPageNoInTotal is a binary search in the page starts;
//   LineNoToPaperPagePartitionNoInTotal counts from the edit start also without breaks (outside
//   node-only mode the start is 0); LineNoIsTopOfPage is true for every page start (break lines and
//   the pages inside a long block).
// - A page past the recorded page starts (the empty pages of a paper's end) continues the last
//   recorded page by whole pages, for pages as for partitions.
// - Counts that may be 0 in a pane not laid out yet (lines per page or partition, pages per paper,
//   partitions, line height, paper pitch) never divide: a division by 0 answers as if there were
//   one item; without lines per page the edit range is one page.
// - The papers and pages of the visible range are clamped before the page tables are read, so no
//   page index past the table is read.
// - Paper view with table cells: the visible partitions end with the last partition of the end page
//   ((end page + 1) x PC - 1, at most the table's last); the last visible line is the last line of
//   that partition's last row (first line: the first row's first line over all columns).
// - Continuous view with forced breaks (page roll): the shown page is the page of edit start + line
//   volume div line height.
// - An empty node (node-only mode, a heading without body text, the heading in the fixed band) has
//   no edit line (range -1) but one blank paper and page, and a view of one row that shows nothing.
// - TWin::AnalyzeAndRefresh refreshes the edit range after the string pass and after the line pass,
//   then the visible range, then the view tables.

#include "layout/Edit_WorkStartEnd.h"

#include <algorithm>
#include <climits>

#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkCellPartition.h"
#include "layout/Edit_WorkCellRect.h"
#include "layout/Edit_WorkScroll.h"

// Every count below may be 0 in a pane that is not laid out yet (no lines per page, no paper):
// a division by such a count answers as if there were one item, never divides by zero.

namespace {

// a div b, plus 1 when a mod b > 0; 0 when b is not positive.
int32_t CeilDiv(int32_t A, int32_t B) { return B > 0 ? A / B + (A % B > 0 ? 1 : 0) : 0; }
int32_t Div(int32_t A, int32_t B) { return B > 0 ? A / B : 0; }
int32_t AtLeastOne(int32_t N) { return std::max(N, 1); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Edit range

void TEditWorkStartEnd::RefreshEditStartEndStringNo(int32_t StringNoForNodeOnlyMode) {
    TEditWorkAnalyze& A = *FWork->Analyze;
    RWorkNow& N = FWork->Now;
    const int32_t Last = A.StringCount() - 1;
    const THeadingInfoList* H = A.HeadingInfoList();
    int32_t Heading = -1;
    if (N.NodeOnlyMode && H && StringNoForNodeOnlyMode >= 0) Heading = H->StringNoToHeadingStringNo(StringNoForNodeOnlyMode);
    if (N.NodeOnlyMode && H && Heading >= 0) {
        N.HeadingStringNo = Heading;
        FEditHeadingStringNo = Heading;
        // With the fixed heading shown the heading line is edited there, not in the body.
        FEditStartStringNo = N.HeadingFixVisible ? Heading + 1 : Heading;
        const int32_t Next = H->NextHeadingStringNo(Heading);
        FEditEndStringNo = Next >= 0 ? Next - 1 : Last;
        if (FEditEndStringNo < FEditStartStringNo) FEditStartStringNo = FEditEndStringNo = -1;
    } else if (N.NodeOnlyMode && H) {
        // The text before the first heading (also a string before it that was asked for).
        const int32_t Top = H->TopHeadingStringNo;
        if (Top == 0) {
            N.HeadingStringNo = 0;
            return;
        }
        FEditHeadingStringNo = -1;
        FEditStartStringNo = 0;
        FEditEndStringNo = Top > 0 ? Top - 1 : Last;
    } else {
        FEditStartStringNo = 0;
        if (A.TextList) FEditEndStringNo = Last;
    }
}

void TEditWorkStartEnd::RefreshEditStartEndLineNo() {
    const TLineInfoList& L = *FWork->Analyze->LineInfoList();
    if (!FWork->Now.NodeOnlyMode) {
        FEditStartLineNo = 0;
        FEditEndLineNo = L.Count() - 1;
        return;
    }
    const int32_t Start = FEditStartStringNo >= 0 ? L.StringNoToLineNo(FEditStartStringNo) : -1;
    const int32_t End = FEditEndStringNo >= 0 ? L.StringNoToLineNo(FEditEndStringNo) : -1;
    if (Start < 0 || End < 0) {
        FEditStartLineNo = FEditEndLineNo = -1;
        return;
    }
    FEditStartLineNo = Start;
    FEditEndLineNo = End + L.LineCountOfString(FEditEndStringNo) - 1;
    if (FEditEndLineNo < FEditStartLineNo) FEditStartLineNo = FEditEndLineNo = -1;
}

void TEditWorkStartEnd::RefreshEditStartEnd(int32_t StringNoForNodeOnlyMode) {
    RefreshEditStartEndStringNo(StringNoForNodeOnlyMode);
    RefreshEditStartEndLineNo();
}

int32_t TEditWorkStartEnd::EditTextCount() const { return FEditEndStringNo - FEditStartStringNo + 1; }

int32_t TEditWorkStartEnd::EditLineCount() const {
    return FEditStartLineNo < 0 ? 0 : FEditEndLineNo - FEditStartLineNo + 1;
}

void TEditWorkStartEnd::ViewAllLines() {
    const int32_t Count = FWork->Analyze->LineCount();
    FEditStartLineNo = 0;
    FEditEndLineNo = Count - 1;
    FViewStartLineNo = 0;
    FViewEndLineNo = Count - 1;
    FViewLineCount = Count;
    FCellBuildStartLineNo = 0;
    FCellBuildEndLineNo = INT32_MAX;
}

// ---------------------------------------------------------------------------------------------
// Forced page breaks, papers and pages

void TEditWorkStartEnd::RefreshKaiPages(const AInteger& Ai) {
    if (FWork->Now.KaiPageEnable)
        FKaiPageStringNos = Ai;
    else
        FKaiPageStringNos.clear();
}

bool TEditWorkStartEnd::ExistsKaiPage() const { return FWork->Now.KaiPageEnable && !FKaiPageStringNos.empty(); }

bool TEditWorkStartEnd::PagesFollowBreaks() const { return ExistsKaiPage() && !FStartLineNoOfPages.empty(); }

// Break lines and page starts share one origin, the edit range's first line: only breaks inside
// the edit range start a page (in node-only mode the breaks of other nodes are not this range's),
// and a break on the range's first line adds no empty page before it.
void TEditWorkStartEnd::RefreshKaiPageLines(int32_t LineCount) {
    FKaiPageLineNos.clear();
    FStartLineNoOfPages.clear();
    const TLineInfoList& L = *FWork->Analyze->LineInfoList();
    const int32_t LP = FWork->Now.LineCountInPage;
    auto AddBlock = [&](int32_t From, int32_t To) {
        const int32_t Pages = LP > 0 ? CeilDiv(To - From, LP) : (To > From ? 1 : 0);
        for (int32_t K = 0; K < Pages; ++K) FStartLineNoOfPages.push_back(From + K * std::max(LP, 0));
    };
    int32_t Prev = 0;
    for (int32_t StringNo : FKaiPageStringNos) {
        const int32_t Line = L.StringNoToLineNo(StringNo);
        const int32_t Offset = Line - FEditStartLineNo;
        if (Line < 0 || Offset <= Prev || Offset >= LineCount) continue;
        FKaiPageLineNos.push_back(Line);
        AddBlock(Prev, Offset);
        Prev = Offset;
    }
    AddBlock(Prev, LineCount);
}

void TEditWorkStartEnd::RefreshPaperPageCount() {
    FPaperCount = 0;
    FPageCount = 0;
    FKaiPageLineNos.clear();
    FStartLineNoOfPages.clear();
    const int32_t n = EditLineCount();
    if (n <= 0) {
        // An empty node still shows its paper, blank: without one the pane would draw nothing at
        // all, and the screen would keep the node shown before (its text and its heading).
        if (IsEmptyNode()) FPaperCount = FPageCount = 1;
        return;
    }
    const RWorkNow& N = FWork->Now;
    const int32_t LP = N.LineCountInPage;
    const int32_t PDC = N.PaperDivideCount;
    if (FWork->WorkStyle.CellEnable) {
        if (FWork->CellRect) FWork->CellRect->Reset();
        if (N.PaperVisible && FWork->CellPartition)
            FWork->CellPartition->RefreshCellInPartitionOnPrinter(FPaperCount, FPageCount);
        else
            FPaperCount = FPageCount = 1;
        return;
    }
    if (ExistsKaiPage()) {
        RefreshKaiPageLines(n);
        FPageCount = static_cast<int32_t>(FStartLineNoOfPages.size());
        FPaperCount = PDC < 2 ? FPageCount : CeilDiv(FPageCount, PDC);
    } else if (N.PaperVisible) {
        FPageCount = LP > 0 ? CeilDiv(n, LP) : 1;
        FPaperCount = PDC >= 2 ? CeilDiv(FPageCount, PDC) : FPageCount;
    } else {
        FPaperCount = 1;
        FPageCount = LP > 0 ? CeilDiv(n, LP) : 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Visible range

// The first and last view line of the rows a cell partition shows (over all columns of its first
// and last row).
void TEditWorkStartEnd::CellPartitionLines(int32_t StartPartitionNo, int32_t EndPartitionNo, int32_t& FirstLineNo,
                                           int32_t& LastLineNo) const {
    FirstLineNo = 0;
    LastLineNo = FWork->Analyze->LineCount() - 1;
    const TEditWorkCellPartition* P = FWork->CellPartition.get();
    const TCellInfoList* Cells = FWork->Analyze->CellInfoList();
    if (!P || !Cells) return;
    const RCellPartitionInfo Top = P->GetCellPartitionInfo(StartPartitionNo);
    const RCellPartitionInfo Bottom = P->GetCellPartitionInfo(EndPartitionNo);
    int32_t First = INT32_MAX, Last = -1;
    for (int32_t Col = 0; Col < Cells->CellColCount; ++Col) {
        int32_t S = -1, E = -1;
        Cells->GetCellStartEndLineNo(Top.CellPartitionTopRowNo, Col, S, E);
        if (S >= 0) First = std::min(First, S);
        Cells->GetCellStartEndLineNo(Bottom.CellPartitionBottomRowNo, Col, S, E);
        if (E >= 0) Last = std::max(Last, E);
    }
    if (First != INT32_MAX) FirstLineNo = First;
    if (Last >= 0) LastLineNo = Last;
}

bool TEditWorkStartEnd::RefreshViewStartEndLineNo() {
    const RWorkNow& N = FWork->Now;
    const RWorkStyle& S = FWork->WorkStyle;
    if (N.PaperWidth <= 0 || N.PaperHeight <= 0) return false;
    const int32_t OldFirst = FViewStartLineNo, OldLast = FViewEndLineNo;
    RefreshPaperPageCount();
    if (FPaperCount <= 0) {
        FViewPaperCount = 0;
        FViewPageCount = 0;
        return false;
    }
    const int32_t LP = N.LineCountInPage;
    const int32_t PC = AtLeastOne(S.PartitionCount);
    const int32_t PDC = AtLeastOne(N.PaperDivideCount);
    const bool Breaks = PagesFollowBreaks();
    int32_t StartPaper = 0, EndPaper = 0, StartPage = 0, EndPage = 0;
    int32_t First = 0, Last = 0;
    FViewStartPartitionNo = FViewEndPartitionNo = 0;
    auto ClampPapersAndPages = [&] {
        StartPaper = std::clamp(StartPaper, 0, FPaperCount - 1);
        EndPaper = std::clamp(EndPaper, StartPaper, FPaperCount - 1);
        const int32_t LastPage = std::max(FPageCount - 1, 0);
        StartPage = std::clamp(StartPage, 0, LastPage);
        EndPage = std::clamp(EndPage, StartPage, LastPage);
    };
    if (N.PaperVisible) {
        if (DrawPlatform == dpPrint) {
            // The printer's view is one paper, the one holding the first page to print: a print
            // job moves it paper by paper, so its layout never holds more than a sheet.
            const int32_t From = FWin->PrintFromPageNo;
            StartPaper = EndPaper = From > 0 ? (From - 1) / PDC : 0;
        } else {
            const TRect& E = FWin->EditRect->EditorRect;
            const bool ByY = N.PaperArrangeVertical;
            const int32_t Pitch = ByY ? N.PaperHeight + N.PaperInterval : N.PaperWidth + N.PaperInterval;
            const int32_t Volume = ByY ? FWork->Scroll->ScrollPaperYVolume() : FWork->Scroll->ScrollPaperXVolume();
            const int32_t Extent = ByY ? E.Bottom - E.Top : E.Right - E.Left;
            StartPaper = Div(Volume, Pitch);
            EndPaper = StartPaper + Div(Extent, Pitch) + 1;
            FViewStartPaperRatio = Pitch > 0 ? static_cast<float>(Volume) / static_cast<float>(Pitch) : 0;
        }
        StartPage = StartPaper * PDC;
        EndPage = PDC * (EndPaper + 1) - 1;
        // The lines come from pages that exist: clamp before reading the page tables.
        ClampPapersAndPages();
        if (S.CellEnable) {
            // The last visible line comes from the last visible partition, not the first.
            const int32_t Total = FWork->CellPartition ? FWork->CellPartition->ParationTotalCount() : 0;
            FViewStartPartitionNo = StartPage * PC;
            FViewEndPartitionNo = std::max(std::min((EndPage + 1) * PC - 1, Total - 1), FViewStartPartitionNo);
            CellPartitionLines(FViewStartPartitionNo, FViewEndPartitionNo, First, Last);
        } else if (Breaks) {
            First = FEditStartLineNo + FStartLineNoOfPages[StartPage];
            Last = EndPage + 1 < static_cast<int32_t>(FStartLineNoOfPages.size())
                       ? FEditStartLineNo + FStartLineNoOfPages[EndPage + 1] - 1
                       : FEditEndLineNo;
        } else {
            First = StartPage * LP + FEditStartLineNo;
            Last = LP * EndPage + FEditStartLineNo + LP - 1;
        }
    } else if (Breaks && !S.CellEnable) {
        // The page of the first scrolled line (page roll) or of the caret is the one shown.
        const int32_t Line = S.PageRollEnable
                                 ? FEditStartLineNo + Div(FWork->Scroll->ScrollLineVolume(), N.LineHeight)
                                 : FWork->CaretPlace()->Caret().LineNo;
        int32_t Page = 0, LineInPage = 0;
        LineNoToPageNoInTotal(Line, Page, LineInPage);
        StartPage = EndPage = Page;
        StartPaper = EndPaper = Page / PDC;
        ClampPapersAndPages();
        First = FEditStartLineNo + FStartLineNoOfPages[StartPage];
        Last = First + LP - 1;
    } else if (S.CellEnable) {
        First = 0;
        Last = FWork->Analyze->LineCount() - 1;
    } else {
        First = Div(FWork->Scroll->ScrollLineVolume(), N.LineHeight) + FEditStartLineNo;
        Last = First + LP - 1;
    }
    ClampPapersAndPages();
    // An empty node has no line of its own: the view holds one row that shows nothing (the
    // edit range's -1 would make line numbers of other nodes' lines).
    if (FEditStartLineNo < 0) First = Last = 0;
    FViewStartPaperNo = StartPaper;
    FViewEndPaperNo = EndPaper;
    FViewPaperCount = EndPaper - StartPaper + 1;
    FViewStartPageNo = StartPage;
    FViewEndPageNo = EndPage;
    FViewPageCount = EndPage - StartPage + 1;
    First = std::max(First, FEditStartLineNo);
    Last = std::max(Last, FEditStartLineNo);
    Last = std::min(Last, FEditEndLineNo + std::max(LP, 0));
    Last = std::max(Last, First);
    FViewStartLineNo = First;
    FViewEndLineNo = Last;
    if (S.CellEnable)
        FViewLineCount = FWork->Analyze->LineCount();
    else
        FViewLineCount = Last - First + 1 + (!N.PaperVisible && !N.LinePositionFix ? 2 : 0);
    const int32_t OldBuildStart = FCellBuildStartLineNo, OldBuildEnd = FCellBuildEndLineNo;
    FCellBuildStartLineNo = 0;
    FCellBuildEndLineNo = INT32_MAX;
    const TCellInfoList* Cells = FWork->Analyze->CellInfoList();
    if (S.CellEnable && Cells && Cells->Count() == 0) {
        FCellBuildEndLineNo = -1;  // lines outside every cell show nowhere
    } else if (S.CellEnable && N.PaperVisible) {
        FCellBuildStartLineNo = First;
        FCellBuildEndLineNo = Last;
    } else if (S.CellEnable && FWork->CellRect && N.PartitionHeight > 0) {
        // The continuous view shows each partition of the page a partition height further down
        // the table from where it starts (the scroll, and in an image export the blocks drawn
        // before); one partition more covers a part-line at the end.
        const int64_t From = FWork->CellRect->ContinuousStartDistance();
        const int64_t To = From + int64_t(PC + 1) * N.PartitionHeight;
        int32_t A = 0, B = -1;
        if (FWork->CellRect->LineRangeOfRowsBetween(static_cast<int32_t>(From),
                                                    static_cast<int32_t>(std::min<int64_t>(To, INT32_MAX)), A, B)) {
            FCellBuildStartLineNo = A;
            FCellBuildEndLineNo = B;
        }
    }
    RCaret Top;
    Top.ReflectCaret(1, First);
    FViewStartStringPoint = FWork->CaretPlace()->CaretToStringPoint(Top);
    return First != OldFirst || Last != OldLast || FCellBuildStartLineNo != OldBuildStart ||
           FCellBuildEndLineNo != OldBuildEnd;
}

// ---------------------------------------------------------------------------------------------
// Lines of papers, pages and partitions

// The first line of page g counted from the edit start; a page past the recorded ones continues
// the last recorded page by whole pages (a paper whose last pages hold no text).
int32_t TEditWorkStartEnd::PageStartOffset(int32_t PageNo) const {
    const int32_t Count = static_cast<int32_t>(FStartLineNoOfPages.size());
    if (PageNo < 0) return 0;
    if (PageNo < Count) return FStartLineNoOfPages[PageNo];
    return FStartLineNoOfPages.back() + (PageNo - Count + 1) * std::max(FWork->Now.LineCountInPage, 0);
}

// The line before the next page's first line, or End when PageNo is the last recorded page.
int32_t TEditWorkStartEnd::CutAtNextPage(int32_t PageNo, int32_t End) const {
    if (PageNo >= 0 && PageNo + 1 < static_cast<int32_t>(FStartLineNoOfPages.size()))
        return std::min(End, FEditStartLineNo + FStartLineNoOfPages[PageNo + 1] - 1);
    return End;
}

void TEditWorkStartEnd::GetStartEndLineNoOfPaper(int32_t PaperNoInTotal, int32_t& PaperStartLineNo,
                                                 int32_t& PaperEndLineNo) const {
    PaperStartLineNo = PaperEndLineNo = -1;
    if (FEditStartLineNo < 0) return;
    const RWorkNow& N = FWork->Now;
    if (!N.PaperVisible) {
        PaperStartLineNo = FEditStartLineNo;
        PaperEndLineNo = FEditEndLineNo;
        return;
    }
    const int32_t PDC = AtLeastOne(N.PaperDivideCount);
    if (PagesFollowBreaks()) {
        const int32_t Start = FEditStartLineNo + PageStartOffset(PaperNoInTotal * PDC);
        int32_t End = Start + N.LineCountInPaper - 1;
        const int32_t NextPaperPage = (PaperNoInTotal + 1) * PDC;
        if (NextPaperPage < static_cast<int32_t>(FStartLineNoOfPages.size()))
            End = std::min(End, FEditStartLineNo + FStartLineNoOfPages[NextPaperPage] - 1);
        if (End < Start) return;
        PaperStartLineNo = Start;
        PaperEndLineNo = End;
        return;
    }
    PaperStartLineNo = PaperNoInTotal * N.LineCountInPaper + FEditStartLineNo;
    PaperEndLineNo = PaperStartLineNo + N.LineCountInPaper - 1;
}

void TEditWorkStartEnd::GetStartEndLineNoOfPage(int32_t PageNoInTotal, int32_t& PageStartLineNo,
                                                int32_t& PageEndLineNo) const {
    PageStartLineNo = PageEndLineNo = -1;
    if (FEditStartLineNo < 0) return;
    const RWorkNow& N = FWork->Now;
    const int32_t LP = N.LineCountInPage;
    if (PagesFollowBreaks()) {
        const int32_t Start = FEditStartLineNo + PageStartOffset(PageNoInTotal);
        // On paper a page holds at most LP lines; in the continuous view it runs to the next break.
        const int32_t End = N.PaperVisible ? CutAtNextPage(PageNoInTotal, Start + LP - 1)
                                           : CutAtNextPage(PageNoInTotal, FEditEndLineNo);
        if (End < Start) return;
        PageStartLineNo = Start;
        PageEndLineNo = End;
        return;
    }
    if (N.PaperVisible) {
        PageStartLineNo = LP * (PageNoInTotal - FViewStartPageNo) + FViewStartLineNo;
        PageEndLineNo = PageStartLineNo + LP - 1;
        return;
    }
    PageStartLineNo = FEditStartLineNo;
    PageEndLineNo = FEditEndLineNo;
}

void TEditWorkStartEnd::GetStartEndLineNoOfPartition(int32_t PageNoInTotal, int32_t PartitionNoInPage,
                                                     int32_t& PartitionStartLineNo,
                                                     int32_t& PartitionEndLineNo) const {
    PartitionStartLineNo = PartitionEndLineNo = -1;
    if (FEditStartLineNo < 0) return;
    const RWorkNow& N = FWork->Now;
    const int32_t LP = N.LineCountInPage;
    const int32_t LQ = N.LineCountInPartition;
    const int32_t q = PartitionNoInPage;
    if (PagesFollowBreaks()) {
        const int32_t Base = FEditStartLineNo + PageStartOffset(PageNoInTotal);
        const int32_t Start = Base + q * LQ;
        const int32_t End = CutAtNextPage(PageNoInTotal, Start + LQ - 1);
        if (End < Start) return;
        PartitionStartLineNo = Start;
        PartitionEndLineNo = End;
        return;
    }
    if (N.PaperVisible) {
        PartitionStartLineNo = (PageNoInTotal - FViewStartPageNo) * LP + FViewStartLineNo + q * LQ;
        PartitionEndLineNo = PartitionStartLineNo + LQ - 1;
        return;
    }
    if (FWork->WorkStyle.PartitionCount <= 1) {
        PartitionStartLineNo = FViewStartLineNo;
        PartitionEndLineNo = FWork->WorkStyle.PageRollEnable ? PartitionStartLineNo + LQ - 1 : FViewEndLineNo;
        return;
    }
    PartitionStartLineNo = q * LQ + FViewStartLineNo;
    PartitionEndLineNo = PartitionStartLineNo + LQ - 1;
}

// ---------------------------------------------------------------------------------------------
// Where a view line lies

void TEditWorkStartEnd::LineNoToPageNoInTotal(int32_t LineNo, int32_t& PageNoInTotal, int32_t& LineNoInPage) const {
    PageNoInTotal = 0;
    LineNoInPage = 0;
    if (FEditStartLineNo < 0) return;
    const int32_t a = std::clamp(LineNo - FEditStartLineNo, 0, std::max(FEditEndLineNo - FEditStartLineNo, 0));
    if (PagesFollowBreaks()) {
        // The page is the last whose first line is at or before the line.
        const auto It = std::upper_bound(FStartLineNoOfPages.begin(), FStartLineNoOfPages.end(), a);
        const int32_t Page = std::max(static_cast<int32_t>(It - FStartLineNoOfPages.begin()) - 1, 0);
        PageNoInTotal = Page;
        LineNoInPage = a - FStartLineNoOfPages[Page];
    } else {
        const int32_t LP = FWork->Now.LineCountInPage;
        PageNoInTotal = Div(a, LP);
        LineNoInPage = LP > 0 ? a % LP : a;
    }
    PageNoInTotal = std::clamp(PageNoInTotal, 0, std::max(FPageCount - 1, 0));
}

void TEditWorkStartEnd::LineNoToPaperPagePartitionNoInTotal(int32_t LineNo, int32_t& PaperNoInTotal,
                                                            int32_t& PageNoInTotal,
                                                            int32_t& PartitionNoInTotal) const {
    const RWorkNow& N = FWork->Now;
    const int32_t LQ = N.LineCountInPartition;
    const int32_t PC = FWork->WorkStyle.PartitionCount;
    const int32_t PDC = N.PaperDivideCount;
    if (PagesFollowBreaks()) {
        int32_t LineInPage = 0;
        LineNoToPageNoInTotal(LineNo, PageNoInTotal, LineInPage);
        PaperNoInTotal = PDC < 2 ? PageNoInTotal : PageNoInTotal / PDC;
        PartitionNoInTotal = PC < 2 ? PageNoInTotal : PageNoInTotal * PC + std::min(Div(LineInPage, LQ), PC - 1);
        return;
    }
    // Counted from the edit start, as the page ranges are (0 outside node-only mode).
    const int32_t a = std::max(LineNo - std::max(FEditStartLineNo, 0), 0);
    PartitionNoInTotal = Div(a, LQ);
    PageNoInTotal = PartitionNoInTotal / AtLeastOne(PC);
    PaperNoInTotal = PageNoInTotal / AtLeastOne(PDC);
}

void TEditWorkStartEnd::LineNoToPaperPagePartitionNoInZone(int32_t LineNo, int32_t& ViewPaperNo,
                                                           int32_t& PageNoInPaper, int32_t& PartitionNoInPage,
                                                           int32_t& LineNoInPartition) const {
    int32_t Paper = 0, Page = 0, Partition = 0;
    LineNoToPaperPagePartitionNoInTotal(LineNo, Paper, Page, Partition);
    const int32_t PDC = AtLeastOne(FWork->Now.PaperDivideCount);
    const int32_t PC = AtLeastOne(FWork->WorkStyle.PartitionCount);
    ViewPaperNo = FWork->Now.PaperVisible ? Paper - FViewStartPaperNo : 0;
    PageNoInPaper = ((Page - FViewStartPageNo) % PDC + PDC) % PDC;
    PartitionNoInPage = Partition % PC;
    int32_t Start = 0, End = 0;
    GetStartEndLineNoOfPartition(Page, PartitionNoInPage, Start, End);
    LineNoInPartition = LineNo - Start;
}

void TEditWorkStartEnd::RowNoColNoToPaperPagePartitionNoInTotal(int32_t RowNo, int32_t, int32_t LineNoInCell,
                                                                int32_t& PaperNoInTotal, int32_t& PageNoInTotal,
                                                                int32_t& PartitionNoInTotal) const {
    PaperNoInTotal = PageNoInTotal = PartitionNoInTotal = 0;
    const TEditWorkCellPartition* P = FWork->CellPartition.get();
    if (!P) return;
    const std::pair<int32_t, int32_t> At{RowNo, LineNoInCell};
    int32_t Found = -1;
    for (int32_t I = 0; I < P->ParationTotalCount(); ++I) {
        const RCellPartitionInfo C = P->GetCellPartitionInfo(I);
        const std::pair<int32_t, int32_t> Top{C.CellPartitionTopRowNo, C.CellPartitionTopRowTopLineNoInRow};
        const std::pair<int32_t, int32_t> Bottom{C.CellPartitionBottomRowNo, C.CellPartitionBottomRowBottomLineNoInRow};
        if (Top <= At && At <= Bottom) Found = I;
    }
    if (Found < 0) return;
    PartitionNoInTotal = Found;
    PageNoInTotal = Found / AtLeastOne(FWork->WorkStyle.PartitionCount);
    PaperNoInTotal = PageNoInTotal / AtLeastOne(FWork->Now.PaperDivideCount);
}

bool TEditWorkStartEnd::LineNoIsTopOfPage(int32_t LineNo) const {
    const int32_t a = LineNo - std::max(FEditStartLineNo, 0);
    if (PagesFollowBreaks()) return std::binary_search(FStartLineNoOfPages.begin(), FStartLineNoOfPages.end(), a);
    const int32_t LP = FWork->Now.LineCountInPage;
    return LP > 0 ? a >= 0 && a % LP == 0 : a == 0;
}

void TEditWorkStartEnd::GetStartEndStringPoint(RStringPoint& StartSP, RStringPoint& EndSP) const {
    const TEditWorkAnalyze& A = *FWork->Analyze;
    StartSP.Input(1, 0);
    const int32_t Last = std::max(A.StringCount() - 1, 0);
    EndSP.Input(A.StringTextLength(Last) + 1, Last);
}

// ---------------------------------------------------------------------------------------------
// Nodes

bool TEditWorkStartEnd::IsEmptyNode() const {
    return FWork->Now.NodeOnlyMode && FEditStartLineNo < 0 && FEditHeadingStringNo >= 0;
}
