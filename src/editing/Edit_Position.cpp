// Hit testing: free functions of the window. CharIndexPastWrappedLineEnd is a marker, only
// compared.
// - A point in the trailing 30 % of a line's last character gives CharLength + 1 (the place after
//   it), as for every other character; on a wrapped line that place converts to the next line's
//   start, also while a selection is extended.
// - ColPositionToCharIndex reads the line records of the pane it is given and answers the boundary
//   nearest the column (before the first character whose middle is at or beyond it), so Up/Down
//   keep their column.
// - The first line's ruby and note marks are hit also in the partition's band above the first line
//   (the ruby wins over the characters there too).
// - Free caret past a paragraph end under WrapHankakuLengthEnable: at most CharLength + (wrap
//   length - indent - half-width length), at least CharLength + 1: the same last place as the
//   line-end key, in half-width cells.
// - Sidebar lines: the line pitch of the sidebar's line layout, scrolled by TWin::SidebarScrollY; a
//   find-bar row gives its hit's string point.

#include "editing/Edit_Position.h"

#include <algorithm>

#include "base/Unit_NumberList.h"
#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Notemark.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "parts/Parts_Base.h"
#include "layout/Edit_WinBase.h"

namespace {

// A press in the first 70 % of a character (along the line) is before it, in the fixed heading
// in the first 60 %.
constexpr double BodyCharTrailShare = 0.3;
constexpr double HeadingFixCharLeadShare = 0.6;

// Positions along and across the line.
int32_t Along(const TPoint& P, bool Vertical) { return Vertical ? P.Y : P.X; }
int32_t Across(const TPoint& P, bool Vertical) { return Vertical ? P.X : P.Y; }
int32_t NearEdge(const TRect& R, bool Vertical) { return Vertical ? R.Top : R.Left; }
int32_t FarEdge(const TRect& R, bool Vertical) { return Vertical ? R.Bottom : R.Right; }
int32_t Extent(const TRect& R, bool Vertical) { return FarEdge(R, Vertical) - NearEdge(R, Vertical); }
bool WithinAcross(const TPoint& P, const TRect& R, bool Vertical) {
    const int32_t A = Across(P, Vertical);
    return Vertical ? A >= R.Left && A <= R.Right : A >= R.Top && A <= R.Bottom;
}

TRect Inflate(const TRect& R, int32_t D) { return TRect{R.Left - D, R.Top - D, R.Right + D, R.Bottom + D}; }

// One hit test of a point in the window.
struct RHit {
    TWinBase* Win;
    TPoint P;
    RPositionInfo& PI;
};

// A free-caret place past a paragraph's end, first counted in whole cells of width
// HankakuCharWidthHalfCharSpaceWidth, moved to the cell drawn under the point: with paper shown
// the screen spreads the printer's left-over dots over a line's cells, so the drawn cells are
// wider than the count assumes. A point in a cell's trailing 30 % is the place after it, as on
// a character.
void SettleOnDrawnCell(const RHit& H, TWork& W, const RLineRects& R, int32_t A, int32_t& CharIndex) {
    if (!H.Win || !H.Win->EditRect) return;
    const bool Vertical = W.WorkStyle.Vertical;
    const int32_t U = std::max(W.Now.HankakuCharWidthHalfCharSpaceWidth, 1);
    const int32_t Lead = U - static_cast<int32_t>(U * 0.7);
    // The drawn start of place I, or nothing where the place has no cell.
    const auto Start = [&](int32_t I, int32_t& At) {
        const TRect C = H.Win->EditRect->CaretToRectBody(W.WorkPain, MakeCaret(I, R.PainLineNo));
        if (!IsRectNotEmpty(C)) return false;
        At = NearEdge(C, Vertical);
        return true;
    };
    // The left-over dots of a line are fewer than its cells, so a few steps settle it.
    for (int32_t Step = 0; Step < 1000; ++Step) {
        int32_t At = 0;
        if (CharIndex > R.CharLength + 1 && Start(CharIndex, At) && A <= At - Lead) {
            --CharIndex;
            continue;
        }
        if (Start(CharIndex + 1, At) && A > At - Lead) {
            ++CharIndex;
            continue;
        }
        break;
    }
}

// The caret place of a point on a body line (the line record R is enabled and holds P).
void HitTestLine(const RHit& H, TWork& W, const RLineRects& R) {
    RPositionInfo& PI = H.PI;
    const TEditWorkStartEnd& SE = *W.StartEnd;
    const bool Vertical = W.WorkStyle.Vertical;
    const int32_t A = Along(H.P, Vertical);
    PI.Caret.LineNo = R.PainLineNo;
    PI.Caret.AfterIsMarkup = false;
    const int32_t CharsFar = R.CharLength > 0 ? FarEdge(R.CharsRect, Vertical) : NearEdge(R.LineTextRect, Vertical);
    const bool OnChars = R.CharLength > 0 && A >= NearEdge(R.CharsRect, Vertical) && A <= CharsFar;
    const bool PastEnd = A > CharsFar;
    const bool Ends = W.Analyze->LineInfoList()->IsReturn(R.PainLineNo);
    if (OnChars) {
        // A point in a character's trailing 30 % is the place after it, also after the last one.
        int32_t Found = R.CharLength + 1;
        for (int32_t J = 1; J <= R.CharLength && J < static_cast<int32_t>(R.CharRects.size()); ++J) {
            const TRect& C = R.CharRects[J];
            if (A > FarEdge(C, Vertical) - static_cast<int32_t>(Extent(C, Vertical) * BodyCharTrailShare)) continue;
            if (W.View && W.View->GetViewChar(pnBody, R.PainLineNo, J).Status.Contains(csWarichu) &&
                !WithinAcross(H.P, C, Vertical))
                continue;
            Found = J;
            break;
        }
        PI.Caret.CharIndex = Found;
        if (W.WorkStyle.VlMarkupEnable && W.View) {
            const RViewChar VC = W.View->GetViewChar(pnBody, R.PainLineNo, std::min(Found, R.CharLength));
            if (VC.Status.Contains(csNoteTarget)) PI.AddArea(arNoteTarget);
            if (VC.Status.Contains(csUrl)) PI.AddArea(arUrl);
            if (VC.Status.Contains(csMail)) PI.AddArea(arMail);
        }
    } else {
        const int32_t U = std::max(W.Now.HankakuCharWidthHalfCharSpaceWidth, 1);
        // A centred or bottom-aligned line's cells start at its alignment indent, as drawn.
        const int32_t Indent = R.JitukiJiyoseCenteringIndentHankakuLength > 0
                                   ? R.JitukiJiyoseCenteringIndentHankakuLength
                                   : W.Analyze->LineInfoList()->IndentHankakuLength(R.PainLineNo);
        if (R.PainLineNo > SE.FEditEndLineNo) {
            PI.Caret.ReflectCaret(W.Analyze->ViewLineCharLength(SE.FEditEndLineNo) + 1, SE.FEditEndLineNo);
        } else if (W.Now.FreeCaretEnable && R.CharLength > 0 && A < NearEdge(R.CharsRect, Vertical)) {
            const int32_t Offset = Vertical ? H.P.Y - R.LineMainRect.Top - W.Now.LineTextHeadMargin
                                            : H.P.X - R.LineTextRect.Left;
            // The cell from the line's first (-indent) to the one next to the text (-1).
            const int32_t Cell = std::max(Offset, 0) / U - Indent;
            PI.Caret.CharIndex = Cell < 0 ? Cell : 1;
            // The cells as drawn decide where they can be read: they start at the line's head
            // (not at its text) and on paper take the printer's left-over dots as well.
            if (Indent > 0 && H.Win && H.Win->EditRect) {
                int32_t Drawn = 0;
                for (int32_t I = -Indent; I <= -1; ++I) {
                    const TRect C = H.Win->EditRect->CaretToRectBody(W.WorkPain, MakeCaret(I, R.PainLineNo));
                    if (!IsRectNotEmpty(C)) {
                        Drawn = 0;
                        break;
                    }
                    if (I == -Indent || NearEdge(C, Vertical) <= A) Drawn = I;
                }
                if (Drawn < 0) PI.Caret.CharIndex = Drawn;
            }
        } else if (PastEnd && Ends) {
            PI.Caret.CharIndex = R.CharLength + 1;
            if (W.Now.FreeCaretEnable) {
                const int32_t D = A - CharsFar;
                PI.Caret.CharIndex += D / U + (D % U > static_cast<int32_t>(U * 0.7) ? 1 : 0);
                SettleOnDrawnCell(H, W, R, A, PI.Caret.CharIndex);
                if (W.Now.WrapHankakuLengthEnable) {
                    // Blank cells reach the wrap length, counted in half-width cells: the last
                    // place is the line end the keys reach.
                    const int32_t Room = W.Now.PartitionWrapHankakuLength - Indent -
                                         W.Analyze->ViewLineHankakuLength(R.PainLineNo);
                    PI.Caret.CharIndex = std::min(PI.Caret.CharIndex, std::max(R.CharLength + Room, R.CharLength + 1));
                }
            }
        } else if (PastEnd && W.Select && W.Select->GetIsSelecting() && R.PainLineNo < SE.FEditEndLineNo) {
            // A selection dragged past a wrapped line's end takes the line's last character in.
            PI.Caret.ReflectCaret(1, R.PainLineNo + 1);
        } else if (PastEnd) {
            PI.Caret.CharIndex = CharIndexPastWrappedLineEnd;
        } else {
            PI.Caret.CharIndex = 1;
        }
    }
    if (W.Caret) PI.StringPoint = W.Caret->BodyCaretToStringPoint(PI.Caret);
}

bool HitTestRubi(const RHit& H, TWork& W, const RLineRects& R) {
    bool Found = false;
    for (const RRubiRect& RR : R.RubiRects) {
        if (!IsPointInRect(H.P, RR.Rect)) continue;
        H.PI.AddArea(arRubi);
        H.PI.RubiRect = RR.Rect;
        Found = true;
        if (!W.View) break;
        const RViewRubi VR = W.View->GetViewRubi(R.Pain, R.PainLineNo, RR.RubiIndex);
        if (!VR.IsEmpty()) {
            H.PI.StringPoint = MakeStringPoint(VR.TargetStartElementIndex, R.StringNo);
            break;
        }
    }
    return Found;
}

bool HitTestNoteMark(const RHit& H, TWork& W, const RLineRects& R) {
    if (!W.View) return false;
    const RWorkStyle& S = W.WorkStyle;
    const int32_t Grow = static_cast<int32_t>(W.Now.NoteMarkFontHeight * 0.25);
    bool Found = false;
    for (int32_t J = 1; J <= R.CharLength && J < static_cast<int32_t>(R.CharRects.size()); ++J) {
        const RViewChar VC = W.View->GetViewChar(pnBody, R.PainLineNo, J);
        if (!VC.NoteMark) continue;
        const TRect M = Inflate(NotemarkRect(S.NotemarkPosition, S.NotemarkNumberKind, S.NotemarkMarkKind,
                                             S.NotemarkKakkoKind, VC.NoteNumber, S.NotemarkFontName,
                                             W.Now.NoteMarkFontHeight, S.Vertical, W.Now.FixedPitch, R.CharRects[J]),
                                Grow);
        if (!IsPointInRect(H.P, M)) continue;
        // Every mark is examined: where two overlap the later character's wins.
        H.PI.AddArea(arNote);
        H.PI.Caret.ReflectCaret(J, R.PainLineNo);
        H.PI.Caret.AfterIsMarkup = false;
        if (W.Caret) H.PI.StringPoint = W.Caret->BodyCaretToStringPoint(H.PI.Caret);
        H.PI.NoteRect = Inflate(M, 8);
        Found = true;
    }
    return Found;
}

// The ruby (with a markup on) or the note mark (of a string with notes) of a line under the point.
bool HitTestMarks(const RHit& H, TWork& W, const RLineRects& LR) {
    if ((W.WorkStyle.VlMarkupEnable || W.WorkStyle.AozoraMarkupEnable) && HitTestRubi(H, W, LR)) return true;
    return W.Now.NoteEnable && W.Analyze->StringInfoList()->StartNoteNumber(LR.StringNo) > 0 &&
           HitTestNoteMark(H, W, LR);
}

// The lines of one partition, or of its table cells; true when the result is complete.
bool HitTestPartitionLines(const RHit& H, TWork& W, const RPartitionRects& Part) {
    const TEditRect& ER = *H.Win->EditRect;
    TEditWorkAnalyze& A = *W.Analyze;
    if (W.WorkStyle.CellEnable && A.CellInfoList() != nullptr) {
        for (const RRowRects& Row : Part.CellRowsRects)
            for (const RCellRects& Cell : Row.CellsRects) {
                for (int32_t Sub = 1; Sub >= 0; --Sub) {
                    if (Sub == 1 && !A.CellInfoList()->SubCellExists(Cell.RowNo, Cell.ColNo)) continue;
                    const ALinesRects& Lines = Sub == 1 ? Cell.SubLinesRects : Cell.LinesRects;
                    for (int32_t K = 0; K < static_cast<int32_t>(Lines.size()); ++K) {
                        const RLineRects LR = ER.LineRectsRecordInCell(Part.CellRowsRects, Row.RowNo, Cell.ColNo, K, Sub == 1);
                        if (!LR.Enable || !IsPointInRect(H.P, LR.LineHeightRect)) continue;
                        H.PI.RowCol = MakeRowCol(Row.RowNo, Cell.ColNo, Sub == 1);
                        HitTestLine(H, W, LR);
                        return true;
                    }
                }
            }
        return false;
    }
    // From the last line to the first: where pitch boxes overlap, the later line wins.
    for (int32_t K = static_cast<int32_t>(Part.LinesRects.size()) - 1; K >= 0; --K) {
        const RLineRects& LR = Part.LinesRects[K];
        if (!LR.Enable) continue;
        if (HitTestMarks(H, W, LR)) return true;
        if (IsPointInRect(H.P, LR.LineHeightRect)) {
            HitTestLine(H, W, LR);
            return true;
        }
    }
    return false;
}

// The body of a pane: papers, pages, partitions and lines; true when the result is complete.
bool HitTestBody(const RHit& H, TWork& W, TWorkPain WP) {
    const TEditRect& ER = *H.Win->EditRect;
    const RWorkRects& WR = ER.WorksRects[WP];
    for (const RPaperRects& Paper : WR.PapersRects)
        for (const RPageRects& Page : Paper.PagesRects) {
            if (!Page.Enable || !IsPointInRect(H.P, Page.FPageRect)) continue;
            H.PI.AddArea(arBodymargin);
            if (!IsPointInRect(H.P, Page.InMarginRect)) continue;
            H.PI.AddArea(arBodyInmargin);
            for (const RPartitionRects& Part : Page.PartitionsRects) {
                if (!Part.Enable || !IsPointInRect(H.P, Part.FPartitionRect)) continue;
                if (W.WorkStyle.LineNoVisible && IsPointInRect(H.P, Part.PartitionLineNoRect))
                    H.PI.AddArea(arBodyLineNo);
                else
                    H.PI.AddArea(arBodyText);
                if (IsPointInRect(H.P, Part.PartitionTextUpperRect)) {
                    H.PI.Caret.LineNo = Part.PartitionStartLineNo;
                    // The first line's ruby and note marks lie here too, and win over its text.
                    if (!Part.LinesRects.empty() && Part.LinesRects[0].Enable &&
                        (HitTestMarks(H, W, Part.LinesRects[0]) ||
                         IsPointInRect(H.P, Part.LinesRects[0].LineHeightRect))) {
                        if (!H.PI.IncludeArea(arRubi) && !H.PI.IncludeArea(arNote)) HitTestLine(H, W, Part.LinesRects[0]);
                        return true;
                    }
                    continue;
                }
                if (HitTestPartitionLines(H, W, Part)) return true;
            }
        }
    return false;
}

void HitTestHeadingFix(const RHit& H, TWork& W, const RWorkRects& WR) {
    RPositionInfo& PI = H.PI;
    PI.AddArea(arHeadingFix);
    const RLineRects& R = WR.HeadingFixLineRects;
    const bool Vertical = W.Now.HeadingFixVertical;
    const int32_t A = Along(H.P, Vertical);
    PI.Caret.ReflectCaret(R.CharLength > 0 ? R.CharLength + 1 : 1, 0);
    PI.Caret.AfterIsMarkup = false;
    for (int32_t J = 1; J <= R.CharLength && J < static_cast<int32_t>(R.CharRects.size()); ++J) {
        const TRect& C = R.CharRects[J];
        if (A <= NearEdge(C, Vertical) + static_cast<int32_t>(Extent(C, Vertical) * HeadingFixCharLeadShare)) {
            PI.Caret.CharIndex = J;
            break;
        }
    }
}

void HitTestSidebar(const RHit& H) {
    TWinBase& Win = *H.Win;
    const TEditRect& ER = *Win.EditRect;
    const RSideBarRects& SR = ER.SideBarRects;
    RPositionInfo& PI = H.PI;
    PI.AddArea(arSidebar);
    if (IsPointInRect(H.P, SR.InmarginRect)) PI.AddArea(arSidebarInmargin);
    if (IsPointInRect(H.P, SR.VScrollBarRect) || IsPointInRect(H.P, SR.HScrollBarRect)) PI.AddArea(arSidebarScrollBar);
    if (IsPointInRect(H.P, SR.BatuSensorRect)) PI.AddArea(arSidebarBatuSensor);
    if (IsPointInRect(H.P, SR.BatuRect)) {
        PI.AddArea(arSidebarBatu);
        return;
    }
    if (IsPointInRect(H.P, SR.SplitRect)) {
        PI.AddArea(arSidebarSplit);
        return;
    }
    if (PI.IncludeArea(arSidebarBatuSensor)) return;

    TWork* Main = Win.MainWork();
    THeadingInfoList* Headings = Main != nullptr ? Main->Analyze->HeadingInfoList() : nullptr;
    const auto HeadingPoint = [&](int32_t Line) {
        const int32_t S = Headings != nullptr ? Headings->HeadingViewLineNoToStringNo(Line) : -1;
        return MakeStringPoint(1, std::max(S, 0));
    };
    if (Main != nullptr) {
        const int32_t Node = SR.IncludeNodeButtonRect(H.P);
        const int32_t Check = Node >= 0 ? -1 : SR.IncludeCheckButton(H.P);
        if (Node >= 0 || Check >= 0) {
            PI.AddArea(Node >= 0 ? arSidebarNodeButton : arSidebarCheckButton);
            PI.LineNoInSideBar = Node >= 0 ? Node : Check;
            PI.StringPoint = HeadingPoint(PI.LineNoInSideBar);
            return;
        }
    }
    // The sidebar's lines, at the pitch of its part's scheme (the window's while it has no sidebar
    // part), scrolled by the sidebar's scroll.
    const int32_t LineHeight = Win.Sidebar ? Win.Sidebar->Cust().LineHeight : Win.SidebarCust.LineHeight;
    const int32_t N = LineHeight > 0 ? (Win.SidebarScrollY + H.P.Y - SR.InmarginRect.Top) / LineHeight : 0;
    PI.LineNoInSideBar = N;
    PI.AddArea(N < Win.Now.SidebarLineCount ? arSidebarLine : arSidebarLineBottomOver);
    if (Main == nullptr) return;
    TEditWorkAnalyze& A = *Main->Analyze;
    switch (Win.Now.SidebarKind) {
        case sbOutline:
        case sbDiary: {
            const int32_t Last = std::max(A.StringCount() - 1, 0);
            if (N < 0) PI.StringPoint = MakeStringPoint(1, 0);
            else if (Headings != nullptr && N < Headings->HeadingCount()) {
                PI.StringPoint = HeadingPoint(N);
                if (Win.Now.SidebarKind == sbDiary) PI.StringPoint.StringNo = std::min(PI.StringPoint.StringNo + 1, Last);
            } else {
                PI.StringPoint = MakeStringPoint(A.StringTextLength(Last) + 1, Last);
            }
            if (Main->Caret) PI.Caret = Main->Caret->StringPointToCaret(PI.StringPoint);
            break;
        }
        case sbBookmark:
            if (A.BookmarkList != nullptr && N >= 0 && N < A.BookmarkList->Count())
                PI.StringPoint = MakeStringPoint(1, A.BookmarkList->Number(N));
            break;
        case sbFind:
            if (TEditFind* Find = Win.SidebarFind(); Find && N >= 0 && N < Find->FindCount())
                PI.StringPoint = Find->FindStringPoint(N);
            break;
        default: break;
    }
}

void HitTestWindowArea(const RHit& H) {
    TWinBase& Win = *H.Win;
    const TEditRect& ER = *Win.EditRect;
    const struct {
        const TRect& Rect;
        TArea Area;
        bool Present;
    } Parts[] = {
        {ER.MainMenuBarRect, arMainMenuBar, true},   {ER.MainMenuButtonRect, arMainMenuButton, true},
        {ER.ZoomSliderRect, arZoomSliderParts, true}, {ER.ZoomMenuRect, arZoomMenuParts, true},
        {ER.ToolbarRect, arToolbar, true},            {ER.DocumentInfoRect, arDocumentInfo, true},
        {ER.FindInputRect, arFindInput, true},        {ER.StyleMenuRect, arStyleList, true},
        {ER.FileTabRect, arFileTab, Win.Now.ShowFileTab}, {ER.StyleTabRect, arStyleTab, Win.Now.ShowStyleTab},
        {ER.ActionbarRect, arActionbar, true},
    };
    for (const auto& Part : Parts)
        if (Part.Present && IsRectNotEmpty(Part.Rect) && IsPointInRect(H.P, Part.Rect)) {
            H.PI.AddArea(Part.Area);
            return;
        }
    if (Win.Now.ShowSidebar && IsRectNotEmpty(ER.SideBarRect) && IsPointInRect(H.P, ER.SideBarRect) && !Win.Printing)
        HitTestSidebar(H);
}

}  // namespace

RPositionInfo PointToPositionInfo(TWinBase* Win, const TPoint& PointOnWindow) {
    RPositionInfo PI;
    PI.Empty();
    if (Win == nullptr || !Win->EditRect) return PI;
    const RHit H{Win, PointOnWindow, PI};
    const TEditRect& ER = *Win->EditRect;
    bool Complete = false;
    for (int32_t I = wpMain; I <= Win->FHighWorkPain && !Complete; ++I) {
        const TWorkPain WP = static_cast<TWorkPain>(I);
        const RWorkRects& WR = ER.WorksRects[WP];
        if (!IsRectNotEmpty(WR.FWorkRect) || !IsPointInRect(PointOnWindow, WR.FWorkRect)) continue;
        TWork* W = Win->GetWork(WP);
        if (W == nullptr) break;
        PI.WorkPain = WP;
        PI.AddArea(static_cast<TArea>(arWorkMain + I));
        if (W->Now.HeadingFixVisible && IsPointInRect(PointOnWindow, WR.HeadingFixRect)) {
            HitTestHeadingFix(H, *W, WR);
            Complete = true;
        } else if (W->ScrollbarBody && W->ScrollbarBody->IncludeScrollbarRect(PointOnWindow)) {
            PI.AddArea(static_cast<TArea>(arBodyScrollBarMain + I));
            Complete = true;
        } else {
            PI.AddArea(arBody);
            Complete = HitTestBody(H, *W, WP);
        }
    }
    if (!Complete) {
        if (PI.Pain == pnNone) HitTestWindowArea(H);
        PI.DelArea(arBodyText);
    }
    return PI;
}

int32_t ColPositionToCharIndex(TWinBase* Win, TWork* Work, int32_t LineNo, int32_t ColPosition) {
    if (Win == nullptr || Work == nullptr || !Win->EditRect) return 1;
    // The line records of the pane asked about, whichever pane has the focus.
    const RLineRects R = Win->EditRect->LineNoToLineRectsRecord(Work->WorkPain, LineNo);
    if (!R.Enable) return 1;
    const bool Vertical = Work->WorkStyle.Vertical;
    const TRect T = Win->EditRect->LineNoToPartitionTextRect(Work->WorkPain, LineNo);
    const int32_t Start = NearEdge(T, Vertical);
    // The character boundary nearest the column: before the first character whose middle lies at
    // or beyond it. (The first character whose far edge reaches the column would be the one
    // before the caret: every line move would drift one character back.)
    for (int32_t I = 1; I <= R.CharLength && I < static_cast<int32_t>(R.CharRects.size()); ++I) {
        const TRect& C = R.CharRects[I];
        if ((NearEdge(C, Vertical) + FarEdge(C, Vertical)) / 2 - Start >= ColPosition) return I;
    }
    return R.CharLength + 1;
}

RCaret LineTargetByColPosition(TWinBase* Win, TWork* Work, int32_t LineNo, int32_t ColPosition) {
    RCaret C{1, LineNo, false};
    if (Work == nullptr) return C;
    const TEditWorkStartEnd& SE = *Work->StartEnd;
    if (Work->Scroll) {
        TEditWorkScroll& S = *Work->Scroll;
        const int32_t PerPage = Work->Now.LineCountInPage;
        if (LineNo < SE.FViewStartLineNo) {
            if (Work->Now.PaperVisible && PerPage > 0) S.AdjustScrollForViewStartPage(LineNo / PerPage);
            else S.AdjustScrollForViewStartLine(LineNo);
        } else if (LineNo > SE.FViewEndLineNo) {
            if (Work->Now.PaperVisible && PerPage > 0) S.AdjustScrollForViewStartPage(LineNo / PerPage);
            else if (Work->WorkStyle.PageRollEnable) S.AdjustScrollForViewStartLine(LineNo);
            else S.AdjustScrollForViewStartLine(std::max(LineNo - PerPage + 1, 0));
        }
    }
    C.CharIndex = ColPositionToCharIndex(Win, Work, LineNo, ColPosition);
    return C;
}

int32_t CaretOffsetFromLineStart(TWinBase* Win, TWork* Work, const RCaret& Caret) {
    if (Win == nullptr || Work == nullptr || !Win->EditRect) return 0;
    const TEditRect& ER = *Win->EditRect;
    const TRect R = ER.GetCaretRect(Work->WorkPain, Caret);
    const TRect S = ER.GetCaretRect(Work->WorkPain, RCaret{1, Caret.LineNo, false});
    return Work->WorkStyle.Vertical ? R.Top - S.Top : R.Left - S.Left;
}

int32_t HeadingFixCharToColPosition(TWinBase* Win, TWork* Work, int32_t CharIndex, bool AddLineNoWidth) {
    if (Win == nullptr || Work == nullptr || !Win->EditRect) return 0;
    const TEditRect& ER = *Win->EditRect;
    const TRect R = ER.CaretToRectHeadingFix(Work->WorkPain, RCaret{CharIndex, 0, false});
    const TRect H = ER.WorksRects[Work->WorkPain].HeadingFixRect;
    int32_t Result = Work->Now.HeadingFixVertical ? R.Top - H.Top : R.Left - H.Left;
    if (AddLineNoWidth) Result += Work->Now.LineNoWidth;
    return Result;
}

TWork* PaneAtPoint(TWinBase* Win, const TPoint& PointOnWindow) {
    if (Win == nullptr || !Win->EditRect) return nullptr;
    for (int32_t I = wpMain; I <= Win->FHighWorkPain; ++I) {
        const TRect& R = Win->EditRect->WorksRects[I].FWorkRect;
        if (IsRectNotEmpty(R) && IsPointInRect(PointOnWindow, R)) return Win->GetWork(static_cast<TWorkPain>(I));
    }
    return nullptr;
}
