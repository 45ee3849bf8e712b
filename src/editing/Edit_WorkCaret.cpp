// The caret of a pane: conversions between string points and carets, MoveCaret and its repaint,
// synchronised panes, the system caret record.
// - Conversions follow the window's focused area: the body rules serve pnBody, pnSidebar and
//   pnFindInput, the heading rules pnHeadingFix, any other area answers (1, 0) / RCaret::Init.
//   BodyCaretToStringPoint converts with the body rules whatever has the focus (the hit test uses
//   it for body lines). A pane without a window takes the body.
// - StringPointToCaret never answers outside the edit range or before the point's own string: the
//   point is clamped (ClampStringPoint) into the range (a string before it gives the range's first
//   element, one after it the end of its last string) and into its string (1 .. length + 1).
//   JumpStringPoint keeps the exact point (also inside hidden markup), clamped the same way. An
//   empty range (-1) answers RCaret::Init.
// - CaretToStringPoint: a caret before the range gives (1, first string), after it the end of the
//   last string. CharIndex 0 is the paragraph's element 1 (or the element after the paragraph tag's
//   "]" with AfterIsMarkup) only on the paragraph's first line; on a later line it is that line's
//   first element. Free-caret places in the indentation convert to the line's first character, past
//   the end to the line's end (an edit there pads first); CharIndexPastWrappedLineEnd converts to
//   the line's end (the next line's start). A new layout of the pane (ReCalcCaretAfterLayout) keeps
//   such a blank place on the caret's line as far as the line still has it, and a caret at a
//   wrapped line's end on that line while the line still ends at the caret's string point.
// - GetEditEndCaret is the end of the edit range's own last view line in visible characters.
// - MoveCaret's repaint (ChooseRepaint): the fast line scroll, the lines between old and new caret
//   while a selection is extended (DrawStartEndLineNo, flash stopped), the line range, the two
//   caret places (DrawOldCaretNewCaret), or one full repaint
//   through the stop-draw bracket (also when a selection starts or ends, in box mode, and when the
//   move changes the governing heading while the fixed heading band, the outline bar or the diary
//   bar shows it, scrolls the outline list by centring its row (also within one chapter), or moves
//   the continuous view's page header and footer onto another page: those lie outside the caret's
//   lines). A move to the caret's own place that only scrolls the outline list paints it too. The
//   multi-edit condition of the fast line scroll is not applied (both outcomes paint the same
//   picture). The two caret places are chosen only in an undivided window: the other panes' carets
//   follow without drawing, so redrawing the focused pane's two places would leave their old
//   carets. While the move scrolls the caret into its margins the renderer's StopHighSpeedScroll is
//   set, so the scroll writers do not draw; the move draws once. The toolbar is refreshed by the
//   command executor after each command, not here.
// - A changed caret refreshes the find input's buttons (with a find text) and, with the outline
//   bar, centres the selected outline row; the note bar is not refreshed. Followers of a
//   synchronised move and a booting window do not paint; the caret flash restarts
//   (TimerFlashCaretReset) unless the system caret option is on. Every user move refreshes the
//   document-information label when it shows the caret's place (the kind the label shows, also
//   with every count), and a move that draws less than the window draws the label's bar anew
//   wherever the bar stands (DrawDocumentInfoByBitmap).
// - The caret's rectangle is read after the move, and keeping it in view also runs for a move that
//   does not change the caret, so a caret out of view is scrolled back.
// - A line step forward from the edit range's last line (free caret, cells: the motion rule does
//   not clamp) leaves the caret where it is, also when the empty lines after the text are in view.
// - A move clears a selection it does not extend also when the target equals the caret (Ctrl+End or
//   Down at the text's end right after select-all); a click on the caret's own place clears it too.
// - Line start, text start, the paragraph-start move and the paragraph and heading moves keep typed
//   text out of a run that opens at a paragraph's first character, in every notation: with own
//   markup the caret stands on the markup side in front of the "[<" tag (line start and text start
//   in front of a paragraph tag, the jumps behind it); with every notation the string point, when
//   it is the paragraph's first shown place, goes in front of the marks that open runs there
//   (OpeningMarksStart: Aozora block-form start notes and ruby bars, web-novel marks) and behind
//   the paragraph's own marks. The caret shows at the same place; the move counts as a change when
//   only the string point differs. A selection being extended keeps the shown place. Text-end and
//   line-end moves already stand after a closing run.
// - Synchronisation: every other pane up to the window's highest gets Synchronizing,
//   JumpStringPoint(.., cdReJump, mcLeap), Synchronizing cleared; a follower does not synchronise
//   again and does not paint (one repaint per move).
// - There is no platform system caret: JumpSystemCaret (with SystemCaretEnable) sets the caret
//   record of drawing/All_SystemCaret (the window pointer as its opaque handle) and ImeCaretRect to
//   the clipped caret rectangle; between compositions the input method's cursor rectangle answers
//   that record. Out of view the record is hidden.
// - ReflectHeadingFixAndSidebar stores the governing heading in Now.HeadingStringNo and the
//   analysis pane's HeadingStringNo, rebuilds the fixed heading's view table, scroll and line
//   rectangles, sets SidebarSelectViewLineNo for the outline and diary bars and scrolls the row
//   into view (AdjustSidebarForCaret; before the first heading the list's top; a leap centres the
//   diary's row).

#include "editing/Edit_WorkCaret.h"

#include <algorithm>

#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_Markup.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "drawing/All_SystemCaret.h"
#include "editing/Edit_CaretMove.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Indent.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "parts/Parts_DocumentInfo.h"
#include "settings/Edit_AppOption.h"

namespace {

// A paragraph tag ("[=...]") opens the string.
bool StartsWithParagraphTag(const String& S) { return S.size() >= 2 && S[0] == u'[' && S[1] == u'='; }

// The areas whose caret is a caret of the body text.
bool IsBodyPain(TPain Pain) { return Pain == pnBody || Pain == pnSidebar || Pain == pnFindInput; }

}  // namespace

TEditWorkCaret::TEditWorkCaret(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work) {
    FCaret.Init();
    FStringPoint.Init();
    FLastEditStringPoint.Init();
    FOldCaret = RCaret{0, 0, false};
    FOldStringPoint = RStringPoint{0, 0};
}

TPain TEditWorkCaret::FocusPain() const { return FWin != nullptr ? FWin->Now.Pain : pnBody; }

void TEditWorkCaret::ArrowKey(TFourDirection Key, bool Ctrl) {
    if (!FWork) return;
    const bool Vertical = FocusPain() == pnHeadingFix ? FWork->Now.HeadingFixVertical : FWork->WorkStyle.Vertical;
    // Along the lines: Up/Down in vertical writing, Left/Right in horizontal writing.
    const bool AlongLine = Vertical == (Key == drTop || Key == drBottom);
    const bool Back = Vertical ? (Key == drTop || Key == drRight) : (Key == drTop || Key == drLeft);
    if (FWork->WorkStyle.ReadOnly && !Ctrl) {
        // Across the lines the view scrolls a line (towards the text's end for Left in vertical
        // and Down in horizontal writing); along them nothing happens.
        if (AlongLine || !FWork->Scroll) return;
        if (Back) FWork->Scroll->ScrollLineDownOneLine();
        else FWork->Scroll->ScrollLineUpOneLine();
        return;
    }
    const TMoveCaretType Type = AlongLine ? (Ctrl ? mcWord : mcChar) : (Ctrl ? mcParagraph : mcLine);
    MoveCaret(FCaret, Back ? cdBack : cdForward, Type);
}

RStringPoint TEditWorkCaret::ClampStringPoint(const RStringPoint& SP) const {
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    TEditWorkAnalyze& A = *FWork->Analyze;
    RStringPoint R = SP;
    if (SE.FEditStartStringNo < 0 || SE.FEditEndStringNo < SE.FEditStartStringNo) return R;
    if (R.StringNo < SE.FEditStartStringNo) {
        R.Input(1, SE.FEditStartStringNo);
    } else if (R.StringNo > SE.FEditEndStringNo) {
        R.Input(A.StringTextLength(SE.FEditEndStringNo) + 1, SE.FEditEndStringNo);
    } else {
        R.ElementIndex = std::clamp(R.ElementIndex, 1, A.StringTextLength(R.StringNo) + 1);
    }
    return R;
}

RStringPoint TEditWorkCaret::LineStartStringPoint(const RCaret& Target) const {
    RStringPoint SP = CaretToStringPoint(Target);
    if (!FWork->Now.MarkupStatus.Enable) return SP;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const TLineInfoList& LI = *A.LineInfoList();
    if (Target.LineNo < 0 || Target.LineNo >= LI.Count() || !LI.LineIsTopOfString(Target.LineNo) ||
        SP.StringNo < 0 || SP.StringNo >= A.StringCount())
        return SP;
    const ABoolean Hidden = A.GetHiddenElements(SP.StringNo, pnBody);
    // Only the place before the paragraph's first character: everything before it is markup.
    for (int32_t I = 1; I < SP.ElementIndex; ++I)
        if (static_cast<size_t>(I) >= Hidden.size() || !Hidden[static_cast<size_t>(I)]) return SP;
    SP.ElementIndex =
        OpeningMarksStart(A.TextList->Strings(SP.StringNo), SP.ElementIndex, FWork->Now.MarkupStatus, Hidden);
    return SP;
}

RStringPoint TEditWorkCaret::CaretToStringPoint(const RCaret& ACaret) const {
    RStringPoint SP;
    SP.Init();
    if (FWork == nullptr) return SP;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const TPain Pain = FocusPain();
    if (Pain == pnHeadingFix) {
        const int32_t H = FWork->Now.HeadingStringNo;
        if (H < 0 || H >= A.StringCount()) return SP;
        const String S = A.StringNoText(H);
        const ABoolean Hidden = A.GetHiddenElements(H, pnHeadingFix);
        SP.Input(CharIndexToElement(S, 1, std::max(ACaret.CharIndex, 1), Hidden), H);
        return SP;
    }
    if (!IsBodyPain(Pain)) return SP;
    return BodyCaretToStringPoint(ACaret);
}

RStringPoint TEditWorkCaret::BodyCaretToStringPoint(const RCaret& ACaret) const {
    RStringPoint SP;
    SP.Init();
    if (FWork == nullptr) return SP;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    const TLineInfoList& LI = *A.LineInfoList();
    if (ACaret.LineNo < SE.FEditStartLineNo) {
        SP.Input(1, std::max(SE.FEditStartStringNo, 0));
        return SP;
    }
    if (ACaret.LineNo > SE.FEditEndLineNo || ACaret.LineNo >= LI.Count()) {
        const int32_t E = std::max(SE.FEditEndStringNo, 0);
        SP.Input(A.StringTextLength(E) + 1, E);
        return SP;
    }
    const int32_t L = ACaret.LineNo;
    const int32_t StringNo = LI.LineNoToStringNo(L);
    static const String NoText;
    // Read in place: a long paragraph is not copied for every caret place.
    const String& S = StringNo >= 0 && StringNo < A.StringCount() ? A.TextList->Strings(StringNo) : NoText;
    const int32_t Start = LI.StartElement(L);
    if (FWork->WorkStyle.VlMarkupEnable && ACaret.CharIndex == 0) {
        if (!LI.LineIsTopOfString(L)) {
            // Only the free caret's rules give 0 on a later line: its place is the line's start.
            SP.Input(Start, StringNo);
        } else if (ACaret.AfterIsMarkup && StartsWithParagraphTag(S)) {
            const size_t Close = S.find(u']');
            SP.Input(Close == String::npos ? 1 : static_cast<int32_t>(Close) + 2, StringNo);
        } else {
            SP.Input(1, StringNo);
        }
        return SP;
    }
    const ABoolean Hidden = A.GetHiddenElements(StringNo, pnBody);
    // Free-caret places in the indentation stand at the line's first character, those past the
    // end at its end: an edit there first pads with spaces up to the place.
    const int32_t Chars = A.ViewLineCharLength(L);
    // The hit test's mark past a wrapped line's end stands for the line's end.
    const int32_t N = ACaret.CharIndex == CharIndexPastWrappedLineEnd ? Chars + 1
                                                                      : std::clamp(ACaret.CharIndex, 1, Chars + 1);
    int32_t E;
    if (N > Chars) {
        E = LI.IsReturn(L) ? static_cast<int32_t>(S.size()) + 1 : Start + LI.LineTextLength(L);
    } else {
        E = CharIndexToElement(S, Start, N, Hidden);
    }
    if (ACaret.AfterIsMarkup && ACaret.CharIndex >= 1 && N <= Chars) E += GetCharElementLength(S, E);
    SP.Input(E, StringNo);
    return SP;
}

RCaret TEditWorkCaret::StringPointToCaret(const RStringPoint& AStringPoint, const ABoolean* HiddenElements) const {
    RCaret C;
    C.Init();
    if (FWork == nullptr) return C;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const TPain Pain = FocusPain();
    if (Pain == pnHeadingFix) {
        const int32_t H = FWork->Now.HeadingStringNo;
        if (H < 0 || H >= A.StringCount()) return C;
        const String S = A.StringNoText(H);
        const ABoolean Hidden = HiddenElements != nullptr ? *HiddenElements : A.GetHiddenElements(H, pnHeadingFix);
        C.CharIndex = ElementToCharIndexFrom(S, 1, std::max(AStringPoint.ElementIndex, 1), Hidden);
        return C;
    }
    if (!IsBodyPain(Pain)) return C;

    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    const TLineInfoList& LI = *A.LineInfoList();
    if (SE.FEditStartStringNo < 0) return C;
    // Never outside the range nor before the point's own string: a point past its string's end
    // gives that end, a point outside the range the range's nearer end.
    const RStringPoint SP = ClampStringPoint(AStringPoint);
    const int32_t First = LI.StringNoToLineNo(SP.StringNo);
    if (First < 0) return C;
    static const String NoText;
    const String& S = SP.StringNo < A.StringCount() ? A.TextList->Strings(SP.StringNo) : NoText;
    if (S.empty()) {
        C.ReflectCaret(1, First);
        return C;
    }
    ABoolean Own;
    if (HiddenElements == nullptr) Own = A.GetHiddenElements(SP.StringNo, pnBody);
    const ABoolean& Hidden = HiddenElements != nullptr ? *HiddenElements : Own;
    const int32_t Last = std::min(LI.GetEndLineNoOfStringNo(SP.StringNo), std::max(SE.FEditEndLineNo, First));
    int32_t L = First;
    for (int32_t Sum = 0; L <= Last; ++L) {
        Sum += LI.LineTextLength(L) + (LI.IsReturn(L) ? 1 : 0);
        if (Sum >= SP.ElementIndex) break;
    }
    if (L > Last) L = Last;
    C.ReflectCaret(ElementToCharIndexFrom(S, LI.StartElement(L), SP.ElementIndex, Hidden), L);
    return C;
}

RCaret TEditWorkCaret::GetBottomCaretOfParagraph(int32_t StringNo) const {
    RCaret C;
    C.Init();
    if (FWork == nullptr) return C;
    TEditWorkAnalyze& A = *FWork->Analyze;
    if (FWork->WorkStyle.CellEnable)
        while (StringNo > 0 && A.StringInfoList()->IsCellMarkup(StringNo)) --StringNo;
    return StringPointToCaret(MakeStringPoint(A.StringTextLength(StringNo) + 1, StringNo));
}

RCaret TEditWorkCaret::GetEditEndCaret() const {
    RCaret C;
    C.Init();
    if (FWork == nullptr) return C;
    // The end of the edit range's own last line, counted in visible characters (also in node-only
    // mode and on a line with hidden markup or surrogate pairs).
    const int32_t L = FWork->StartEnd->FEditEndLineNo;
    if (L < 0) return C;
    C.ReflectCaret(FWork->Analyze->ViewLineCharLength(L) + 1, L);
    return C;
}

void TEditWorkCaret::JumpCaret(const RCaret& ACaret, TMoveCaretDirection MoveCaretDirection,
                               TMoveCaretType MoveCaretType) {
    MoveCaret(ACaret, MoveCaretDirection, MoveCaretType);
}

void TEditWorkCaret::JumpStringPoint(const RStringPoint& AStringPoint, TMoveCaretDirection MoveCaretDirection,
                                     TMoveCaretType MoveCaretType) {
    if (FWork == nullptr) return;
    // A pane analysed only up to its first page is analysed whole before its caret leaves for
    // the rest.
    if (FWin && FWork->Analyze->AnalyzedPartly() && AStringPoint.StringNo >= FWork->Analyze->AnalyzedStringCount() / 2)
        FWin->CompleteFirstPageAnalysis();
    MoveCaret(StringPointToCaret(AStringPoint), MoveCaretDirection, MoveCaretType);
    // The exact point survives, also inside hidden markup; kept inside its string and the range.
    if (IsBodyPain(FocusPain())) FStringPoint = ClampStringPoint(AStringPoint);
}

void TEditWorkCaret::ReCalcCaret() {
    if (FWork == nullptr) return;
    FCaret = StringPointToCaret(FStringPoint);
}

void TEditWorkCaret::ReCalcCaretAfterLayout() {
    if (FWork == nullptr) return;
    const RCaret Old = FCaret;
    ReCalcCaret();
    TEditWorkAnalyze& A = *FWork->Analyze;
    const TLineInfoList& LI = *A.LineInfoList();
    // The end of a wrapped line and the next line's start are one string point: a caret that
    // stood at the end (a click below a full column's last character) stays there as long
    // as its line still ends at that point, or a bar shown would move it to the next column.
    if (IsBodyPain(FocusPain()) && !Old.AfterIsMarkup && Old.LineNo >= 0 && FCaret.LineNo == Old.LineNo + 1 &&
        Old.LineNo < A.LineCount() && !LI.IsReturn(Old.LineNo) &&
        Old.CharIndex == A.ViewLineCharLength(Old.LineNo) + 1 &&
        BodyCaretToStringPoint(Old).Equals(FStringPoint)) {
        FCaret = RCaret{Old.CharIndex, Old.LineNo};
        return;
    }
    if (!FWork->Now.FreeCaretEnable || Old.AfterIsMarkup || Old.LineNo != FCaret.LineNo || FCaret.LineNo < 0 ||
        FCaret.LineNo >= FWork->Analyze->LineCount())
        return;
    const int32_t L = FCaret.LineNo;
    const int32_t Chars = FWork->Analyze->ViewLineCharLength(L);
    if (Old.CharIndex > Chars + 1 && FCaret.CharIndex == Chars + 1) {
        FCaret.CharIndex = std::min(Old.CharIndex, std::max(LineCaretPositionCount(FWin, FWork, L), Chars + 1));
    } else if (Old.CharIndex < 0 && FCaret.CharIndex == 1) {
        const int32_t Indent = GetLineIndentHankakuLength(FWin, FWork, L);
        if (Indent > 0) FCaret.CharIndex = std::max(Old.CharIndex, -Indent);
    }
}

void TEditWorkCaret::Reset() {
    if (FWork == nullptr) return;
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    FStringPoint.Init();
    if (FStringPoint.StringNo < SE.FEditStartStringNo)
        FStringPoint.Input(1, SE.FEditStartStringNo);
    else if (FStringPoint.StringNo > SE.FEditEndStringNo && SE.FEditEndStringNo >= 0)
        FStringPoint.Input(1, SE.FEditEndStringNo);
    else if (SE.FEditEndStringNo < 0 && SE.FEditHeadingStringNo >= 0 && FWork->Now.NodeOnlyMode)
        // An empty node has no line to stand on: the caret stays with its heading, so that what
        // follows the caret (an analysis, the input line) keeps this node, not the text's first.
        FStringPoint.Input(1, SE.FEditHeadingStringNo);
    FCaret = StringPointToCaret(FStringPoint);
    FDefaultColPosition = 0;
}

void TEditWorkCaret::RefreshDefaultColPosition() {
    if (FWork == nullptr) return;
    FDefaultColPosition = CaretToColPosition(FWin, FWork, FCaret, false);
    if (FWork->WorkStyle.WrapKind != wrAuto && !FWork->WorkStyle.NormalFontSizeAutoEnable && FWork->Scroll)
        FDefaultColPosition += FWork->Scroll->ScrollCharVolume();
}

void TEditWorkCaret::AdjustStringPointForCellEnable() {
    if (FWork == nullptr) return;
    if (FWork->Analyze->StringInfoList()->IsCellMarkup(FStringPoint.StringNo)) FStringPoint = CaretToStringPoint(FCaret);
}

void TEditWorkCaret::ReflectHeadingFixAndSidebar(TMoveCaretType MoveCaretType) {
    if (FWork == nullptr) return;
    ReflectHeadingOfCaret(MoveCaretType);
    // The note bar shows the note under the caret (none: nothing selected); the edit step
    // refreshes it itself.
    if (FWin != nullptr && FWin->Now.ShowNotebar && !FWin->FEditing) {
        int32_t Number = 0;
        String Mark, Reference;
        GetNoteStrOnCaret(Number, Mark, Reference);
        FWin->RefreshNotebar(FWork, Number - 1);
    }
}

void TEditWorkCaret::ReflectHeadingOfCaret(TMoveCaretType MoveCaretType) {
    THeadingInfoList* Headings = FWork->Analyze->HeadingInfoList();
    if (Headings == nullptr) return;
    const int32_t H = Headings->StringNoToHeadingStringNo(FStringPoint.StringNo);
    // The node the outline commands act on is the caret's, also when the view's heading already
    // names it (a document just opened holds its first heading there before any caret move).
    FWork->HeadingStringNo = H;
    if (H == FWork->Now.HeadingStringNo) return;
    FWork->Now.HeadingStringNo = H;
    if (FWork->Now.HeadingFixVisible) {
        if (FWork->View) FWork->View->RefreshViewTableHeadingFix();
        if (FWork->Scroll) FWork->Scroll->SetHeadingScrollCharVolume(0);
        if (FWin != nullptr && FWin->EditRect) FWin->EditRect->WorksRects[FWork->WorkPain].RefreshHeadingFix(FWork);
    }
    if (FWin == nullptr) return;
    // The outline and diary bars select the governing heading and scroll it into view (before
    // the first heading, to the list's top); a leap centres the diary's day.
    if (FWin->Now.ShowOutlinebar || FWin->Now.ShowDiarybar) {
        FWin->Now.SidebarSelectViewLineNo = H < 0 ? -1 : Headings->StringNoToHeadingNo(H, FWork->HeadingIsSceneNumber);
        if (TScrollbarSideBar* Bar = FWin->ScrollbarSidebar.get()) {
            if (H < 0) Bar->SetSidebarScrollY(0);
            else if (!FWin->Now.ShowOutlinebar && MoveCaretType == mcLeap) Bar->AdjustSidebarForSelectLine();
            else Bar->AdjustSidebarForCaret();
        }
    }
}

bool TEditWorkCaret::JumpSystemCaret() {
    if (FWork == nullptr || FWin == nullptr || !FWin->EditRect) return false;
    const TEditRect& ER = *FWin->EditRect;
    const TWorkPain WP = FWork->WorkPain;
    TRect R = ER.GetCaretRect(WP, FCaret);
    // Shown where the caret's place lies in the text of any paper in view (a paper view shows
    // several side by side or one under another), any of its pages and partitions.
    bool Visible = false;
    if (IsRectNotEmpty(R) && FWin->Now.Pain == pnHeadingFix) {
        // In the fixed heading the caret stands in the band above the papers.
        Visible = IsRectOverlap(R, ER.WorksRects[WP].HeadingFixRect);
    } else if (IsRectNotEmpty(R)) {
        for (const RPaperRects& Paper : ER.WorksRects[WP].PapersRects)
            for (const RPageRects& Page : Paper.PagesRects)
                for (const RPartitionRects& P : Page.PartitionsRects)
                    Visible = Visible || (P.Enable && IsRectNotEmpty(P.PartitionTextRect) &&
                                          IsRectOverlap(R, P.PartitionTextRect));
    }
    if (!Visible) {
        HideSystemCaret();
        return false;
    }
    R = ClipRectToRect(R, FWork->WorkRect());
    // There is no system caret: its record (and the input method's cursor, which follows it
    // between compositions) takes the caret's place and size.
    CreateSystemCaret(FWin, R.Right - R.Left, R.Bottom - R.Top);
    SetSystemCaretPos(R.Left, R.Top);
    ShowSystemCaret();
    ImeCaretRect = R;
    return true;
}

void TEditWorkCaret::JumpPosition(const TPoint& PointOnWindow, bool IsDragging) {
    if (FWork == nullptr || FWin == nullptr) return;
    const RPositionInfo PI = PointToPositionInfo(FWin, PointOnWindow);
    if (!PI.IncludeArea(arBodyInmargin) && !PI.IncludeArea(arHeadingFix)) return;
    if (PI.Caret.IsEmpty() && !FWork->Now.FreeCaretEnable) return;
    // A point no line holds (the fold between a manuscript paper's two halves) has no place for
    // even the free caret: taking it would hide the caret and send the next typing to the text's
    // start.
    if (PI.Caret.LineNo < 0) return;
    if (PI.Pain == pnHeadingFix && !FWork->Now.NodeOnlyMode) return;
    if (PI.Pain == FWin->Now.Pain && PI.Caret.Equal(FCaret)) {
        // A click on the caret's own place ends a selection (a drag that comes back to it, or a
        // Shift click, goes on selecting).
        if (FWork->Select && FWork->Select->Selected() && !FWork->Select->GetIsSelecting())
            FWork->Select->ClearSelect(true);
        return;
    }
    FWin->Now.Pain = PI.Pain;
    TMoveCaretDirection D = cdNone;
    TMoveCaretType T = mcNormal;
    if (IsDragging) {
        if (PI.Caret.LineNo == FCaret.LineNo) {
            T = mcChar;
            if (PI.Caret.CharIndex == FCaret.CharIndex - 1) D = cdBack;
            else if (PI.Caret.CharIndex == FCaret.CharIndex + 1) D = cdForward;
        } else {
            T = mcLine;
            if (PI.Caret.LineNo == FCaret.LineNo - 1) D = cdBack;
            else if (PI.Caret.LineNo == FCaret.LineNo + 1) D = cdForward;
        }
    }
    MoveCaret(PI.Caret, D, T);
}

void TEditWorkCaret::MoveCaret(const RCaret& ACaret, TMoveCaretDirection MoveCaretDirection,
                               TMoveCaretType MoveCaretType) {
    if (FWork == nullptr) return;
    const TMoveCaretDirection D = MoveCaretDirection;
    const TMoveCaretType T = MoveCaretType;
    TWork& W = *FWork;
    const TEditWorkStartEnd& SE = *W.StartEnd;
    const bool HasWin = FWin != nullptr;

    // 1. Nothing is painted until the move is complete.
    if (HasWin) FWin->BeginStopDraw();
    const RScrollVolume OldScroll = W.Scroll ? W.Scroll->ScrollVolume() : RScrollVolume{};
    const bool SelectedBefore = W.Select && W.Select->Selected();
    const int32_t OldHeading = W.Now.HeadingStringNo;
    const int32_t OldSidebarY = HasWin ? FWin->SidebarScrollY : 0;
    const int32_t OldNombrePage = W.Nombre ? W.Nombre->ContinuousViewPageIndex() : -1;

    // 2. The target. A move of the user's own that does not extend a stream selection ends it,
    // and with it the selection's hold on the free caret: the target is the free caret's, as the
    // next move's is (End after a selection would otherwise stop before a wrapped line's last
    // character, and the next End behind it).
    const bool FreeWas = W.Now.FreeCaretEnable;
    if (!Synchronizing && !(HasWin && FWin->FEditing) && W.Select && W.Select->Selected() &&
        !W.Select->BoxSelectMode() && !W.Select->GetIsSelecting())
        W.Now.FreeCaretEnable = W.WorkStyle.FreeCaretEnable && W.Now.FixedPitch;
    RCaret Target;
    bool RefreshColumn = true;
    if (D == cdBack || D == cdForward) {
        Target = GetMoveCaret(FWin, FWork, FCaret, D, T);
        RefreshColumn = T != mcLine;
        // The free caret's and the cells' line step leaves its target unclamped; from the range's
        // last line there is no line to step to (a manuscript's empty columns after the text end
        // are in view, so no scroll would set it back): the caret stays.
        if (Target.LineNo > SE.FEditEndLineNo && FCaret.LineNo >= SE.FEditEndLineNo) Target = FCaret;
    } else {
        Target = ACaret;
        if (W.Now.FreeCaretEnable && Target.LineNo > SE.FEditEndLineNo) Target = MakeCaret(1, SE.FEditEndLineNo);
    }

    // 3. In paper view with a fixed wrap a place beyond the partition's width is pulled back to
    // the last character that fits.
    if (W.Now.PaperVisible && W.WorkStyle.WrapKind != wrAuto && Target.LineNo >= 0 && HasWin) {
        RCaret Next = Target;
        ++Next.CharIndex;
        Next.AfterIsMarkup = false;
        if (CaretToColPosition(FWin, FWork, Next, false) >= W.Now.PartitionWidth) {
            Target.CharIndex = ColPositionToCharIndex(FWin, FWork, Target.LineNo, W.Now.PartitionWidth - W.Now.LineNoWidth);
            if (W.Now.FreeCaretEnable) {
                // The wrap length the line's cells are laid out against: the style's (fitted to
                // the partition) or, without one, the fixed pitch's own.
                const int32_t Wrap = W.Now.WrapHankakuLengthEnable ? W.Now.PartitionWrapHankakuLength
                                     : FWin->EditSize ? FWin->EditSize->GetFixedPitchWrapHankakuLength(W.WorkPain)
                                                      : 0;
                if (GetLineIndentHankakuLength(FWin, FWork, Target.LineNo) +
                            W.Analyze->ViewLineHankakuLength(Target.LineNo) >= Wrap &&
                    !W.Analyze->LineInfoList()->IsReturn(Target.LineNo))
                    --Target.CharIndex;
            }
        }
    }

    // The selection sets the free caret again when it takes the move.
    W.Now.FreeCaretEnable = FreeWas;

    // 4, 5. The change. The moves to a paragraph's start (line start, paragraph start, text
    // start, the paragraph and heading moves) stand in front of the marks that open a run at
    // the paragraph's first character, also when the caret shows at the same place already; a
    // selection being extended keeps the visible place.
    const bool ToParagraphStart = (D == cdBack && (T == mcLineEdge || T == mcMax || T == mcStringEdge)) ||
                                  ((D == cdBack || D == cdForward) && (T == mcParagraph || T == mcHeading));
    const bool BeforeOpeningMarks =
        ToParagraphStart && IsBodyPain(FocusPain()) && !(W.Select && W.Select->GetIsSelecting());
    const RStringPoint StartPoint = BeforeOpeningMarks ? LineStartStringPoint(Target) : RStringPoint{};
    const bool Changed =
        !Target.Equal(FCaret) || D == cdReJump || (BeforeOpeningMarks && !StartPoint.Equals(FStringPoint));
    TEditUndo* Undo = W.TextFile ? dynamic_cast<TEditUndo*>(W.TextFile->Undo()) : nullptr;
    const bool UserMove = !Synchronizing && !(HasWin && FWin->FEditing);
    bool CaretLabelRefreshed = false;
    if (Changed) {
        if (FOnJumping) FOnJumping();
        FOldCaret = FCaret;
        FOldStringPoint = FStringPoint;
        FCaret = Target;
        FStringPoint = BeforeOpeningMarks ? StartPoint : CaretToStringPoint(FCaret);
        if (W.WorkStyle.CellEnable && W.Analyze->CellInfoList() != nullptr)
            FRowCol = W.Analyze->CellInfoList()->GetRowCol(FCaret.LineNo);
        ReflectHeadingFixAndSidebar(T);
        if (W.ScrollbarBody) W.ScrollbarBody->ReflectMark(false);
        if (HasWin && FWin->EditRect) W.Now.CaretRect = FWin->EditRect->GetCaretRect(W.WorkPain, FCaret);
        // The find input's next and previous buttons are enabled by hits after and before the caret.
        if (TEditFind* Find = HasWin ? FWin->SidebarFind() : nullptr; Find && !Find->FindText().empty())
            Find->RefreshFindInputButton();
        // The selection follows the user's moves (the edit step places carets itself), and a
        // move of the user's own ends the typing, Delete or Backspace run of the undo.
        if (UserMove) {
            if (W.Select) W.Select->SelectByJumpCaret();
            // A selection turns the free caret off (except in box mode): a caret the move put in
            // a line's blank stands at its string point's place, where the selection ends.
            if (!W.Now.FreeCaretEnable && FCaret.LineNo >= 0 && FCaret.LineNo < W.Analyze->LineCount() &&
                (FCaret.CharIndex < 0 || FCaret.CharIndex > W.Analyze->ViewLineCharLength(FCaret.LineNo) + 1)) {
                FCaret = StringPointToCaret(FStringPoint);
                if (HasWin && FWin->EditRect) W.Now.CaretRect = FWin->EditRect->GetCaretRect(W.WorkPain, FCaret);
            }
            if (Undo && !Undo->UndoRedoExecuting()) Undo->SetCaretJumped(true);
            // The label that shows the caret's line and column follows every move (a jump from
            // the outline, a page move); the edit step refreshes it itself when it is done.
            if (auto* L = HasWin ? dynamic_cast<TPartsDocumentInfo*>(FWin->DocumentInfo) : nullptr) {
                const TDocumentInfoKind Shown = L->Info().DocumentInfoKind;
                if (Shown == dikCaret || Shown == dikAll) {
                    L->RefreshDocumentInfo();
                    CaretLabelRefreshed = true;
                }
            }
        }
    }

    // 6. Whether the caret lies wholly inside the pane (the old caret's place matters only to the
    // repaints of a few lines, which wait for the renderer). Also an unchanged caret is brought
    // back into view.
    const TRect WorkR = W.WorkRect();
    const TRect C = HasWin && FWin->EditRect ? FWin->EditRect->GetCaretRect(W.WorkPain, FCaret) : TRect{};
    const bool NewInside = IsRectNotEmpty(C) && IsRectInsideRect(C, WorkR);
    const TRect OldC = HasWin && FWin->EditRect ? FWin->EditRect->GetCaretRect(W.WorkPain, FOldCaret) : TRect{};
    const bool OldInside = IsRectNotEmpty(OldC) && IsRectInsideRect(OldC, WorkR);

    // 7. Scroll the caret into its margins.
    if (W.Scroll && !(HasWin && FWin->Now.MouseDraggingOnBody)) {
        const int32_t M = W.WorkStyle.CaretScrollMarginLineCount;
        const int32_t K = W.WorkStyle.CaretScrollMarginCharCount;
        const int32_t B = W.WorkStyle.CaretBottomScrollMarginLineCount;
        const int32_t CW = W.Now.CharWidth;
        const bool Vertical = W.WorkStyle.Vertical;
        bool Must = !NewInside;
        if (!Must && D == cdBack) {
            Must = (FCaret.LineNo >= 1 && FCaret.LineNo < SE.FViewStartLineNo + M) ||
                   (Vertical ? C.Top < WorkR.Top + W.Now.LineNoWidth + K * CW
                             : C.Left < WorkR.Left + W.Now.LineNoWidth + K * CW);
        } else if (!Must && D == cdForward) {
            Must = (FCaret.LineNo < SE.FEditEndLineNo && FCaret.LineNo > SE.FViewEndLineNo - M) ||
                   (Vertical ? C.Left < WorkR.Left + B * CW || C.Bottom > WorkR.Bottom - K * CW
                             : C.Right > WorkR.Right - K * CW || C.Bottom > WorkR.Bottom - B * CW);
        }
        if (Must) {
            // The scroll setters do not draw while the move adjusts the scroll: the move draws
            // once, below.
            if (HasWin) FWin->SetStopHighSpeedScroll(true);
            TEditWorkScroll& S = *W.Scroll;
            if (W.Now.KaiPageEnable) {
                S.AdjustForCaret(false);
            } else {
                switch (T) {
                    case mcLine:
                        if (FCaret.LineNo < SE.FEditEndLineNo) {
                            S.AdjustForCaret(false);
                        } else {
                            FCaret.LineNo = SE.FEditEndLineNo;
                            if (!W.Now.PaperVisible && !W.WorkStyle.PageRollEnable &&
                                FCaret.LineNo >= SE.FViewStartLineNo + SE.FViewLineCount - B - 3)
                                S.ScrollLineUpOneLine();
                        }
                        break;
                    case mcGamenOrPage:
                        if (D == cdBack) S.ScrollLineUpGamenOrPage();
                        else S.ScrollLineDownGamenOrPage();
                        S.AdjustForCaret(false);
                        break;
                    case mcHeading:
                    case mcMax:
                    case mcLeap: S.AdjustForCaret(true); break;
                    default: S.AdjustForCaret(false); break;
                }
            }
            if (HasWin) FWin->SetStopHighSpeedScroll(false);
        }
    }

    // 8. The column that line moves keep.
    const bool ScrollSame = !W.Scroll || W.Scroll->ScrollVolume().Equal(OldScroll);
    if (RefreshColumn) RefreshDefaultColPosition();
    if (HasWin && FWin->Now.ShowOutlinebar && FWin->ScrollbarSidebar) FWin->ScrollbarSidebar->AdjustSidebarForSelectLine();
    if (HasWin) FWin->EndStopNoDraw();
    // Centring the outline's row may scroll the list also when the chapter stays the same (the
    // first move after the bar opened with the row in view, or after the list was scrolled away).
    const bool SidebarMoved = HasWin && FWin->SidebarScrollY != OldSidebarY;

    // 9. A move of the user's to the same place (Ctrl+End at the text's end, Down on the last
    // line) still ends a selection that it does not extend: after select-all the caret stands at
    // the end, and the next key must not replace the whole text unseen. Nothing more happens
    // unless the move scrolled.
    if (!Changed && UserMove && !(Undo && Undo->UndoRedoExecuting()) && W.Select && W.Select->Selected() &&
        !W.Select->GetIsSelecting())
        W.Select->ClearSelect(true);
    if (!Changed && ScrollSame && !SidebarMoved) return;

    // 10. The other panes show the same document: their carets follow, once.
    if (!Synchronizing && HasWin && FWin->WinStyle.WorkDivideKind != wdNoDivide) {
        for (int32_t P = wpMain; P <= FWin->FHighWorkPain; ++P) {
            TWork* Other = FWin->GetWork(static_cast<TWorkPain>(P));
            // A pane that shows a file of its own (or the window's document beside one) has a
            // text of its own: its caret stays where it is.
            if (Other == nullptr || Other == FWork || !Other->Caret || Other->TextFile != FWork->TextFile) continue;
            // A pane analysed only up to its first page is analysed whole before its caret
            // follows into the rest.
            if (Other->Analyze->AnalyzedPartly() && FStringPoint.StringNo >= Other->Analyze->AnalyzedStringCount() / 2)
                FWin->CompleteFirstPageAnalysis();
            Other->Caret->Synchronizing = true;
            Other->Caret->JumpStringPoint(FStringPoint, cdReJump, mcLeap);
            Other->Caret->Synchronizing = false;
        }
    }

    // 11. Followers and a booting application do not paint.
    if (Synchronizing || (HasWin && FWin->Booting)) {
        FLastMoveCaretType = T;
        return;
    }

    // 12. One drawing: the cheapest that shows the same picture as a full repaint. A move into
    // another chapter changes the fixed heading band and the outline's or diary's marked row,
    // and a scrolled outline list all its rows, which lie outside the caret's lines: the whole
    // window.
    if (HasWin) {
        const bool HeadingShown = W.Now.HeadingFixVisible || FWin->Now.ShowOutlinebar || FWin->Now.ShowDiarybar;
        // The continuous view's page header and footer show the caret's page: a move onto another
        // page changes them, and they lie outside the caret's lines (a scroll redraws them itself).
        const bool NombreMoved = ScrollSame && W.Nombre && W.Nombre->ContinuousViewPageIndex() != OldNombrePage;
        const TRepaintKind Kind = (HeadingShown && W.Now.HeadingStringNo != OldHeading) || NombreMoved || SidebarMoved
                                      ? rkFull
                                      : ChooseRepaint(D, T, OldScroll, ScrollSame, NewInside, OldInside, SelectedBefore);
        const bool SystemCaret = AppOption().SystemCaretEnable && JumpSystemCaret();
        const bool HideDuring = SystemCaret && Kind == rkLineRange;
        if (HideDuring) HideSystemCaret();
        switch (Kind) {
            case rkFastLineScroll: {
                const int32_t S = OldScroll.ScrollLineVolume - W.Scroll->ScrollVolume().ScrollLineVolume;
                FWin->DrawHighSpeedScrollLine(W.WorkPain, S, W.Now.LineHeight > 0 ? S / W.Now.LineHeight : 0);
                break;
            }
            case rkSelectLines:
                FWin->TimerFlashCaretStop();
                FWin->DrawStartEndLineNo(FOldCaret.LineNo, FCaret.LineNo);
                break;
            case rkLineRange: FWin->DrawStartEndLineNo(FOldCaret.LineNo, FCaret.LineNo); break;
            case rkOldNewCaret: FWin->DrawOldCaretNewCaret(W.WorkPain, FOldCaret, FCaret); break;
            case rkFull:
                FWin->BeginStopDraw();
                FWin->EndStopDraw();
                break;
        }
        // The label that shows the caret's line and column got its new text above: a drawing
        // of the caret's lines does not reach its bar.
        if (Kind != rkFull && CaretLabelRefreshed) FWin->DrawDocumentInfoByBitmap();
        if (HideDuring) ShowSystemCaret();
        // 13. The caret shows at once; its flashing starts again later.
        if (!AppOption().SystemCaretEnable && AppOption().CaretFlashEnable) FWin->TimerFlashCaretReset();
    }

    // 14.
    FLastMoveCaretType = T;
}

TEditWorkCaret::TRepaintKind TEditWorkCaret::ChooseRepaint(TMoveCaretDirection D, TMoveCaretType T,
                                                           const RScrollVolume& OldScroll, bool ScrollSame,
                                                           bool NewInside, bool OldInside, bool SelectedBefore) const {
    const TWork& W = *FWork;
    const RWorkStyle& S = W.WorkStyle;
    const TAppOption& App = AppOption();
    // The selection's colour lies over the lines between the old and the new caret: a step that
    // extends a selection redraws those lines, one that starts, ends or boxes it the window.
    const bool Sel = W.Select && W.Select->Selected();
    const bool Box = W.Select && W.Select->BoxSelectMode();
    const bool P = DrawPlatform == dpDirectWrite;
    const bool Undivided = FWin->WinStyle.WorkDivideKind == wdNoDivide;
    const bool Idle = !ImeComposing && !FWin->FEditing && !FWin->Replacing;
    const int32_t Delta = FCaret.LineNo - FOldCaret.LineNo;
    const RScrollVolume NewScroll = W.Scroll ? W.Scroll->ScrollVolume() : RScrollVolume{};
    const TRect WorkR = W.WorkRect();
    const bool Large = WorkR.Right - WorkR.Left > 1200 || WorkR.Bottom - WorkR.Top > 1200;
    const bool LineStepType = T == mcChar || T == mcWord || T == mcLineEdge || T == mcStringEdge || T == mcLine;
    if (P && Undivided && !FWin->StopHighSpeedScroll() && (D == cdBack || D == cdForward) && LineStepType &&
        Idle && NewInside && !S.PageRollEnable && !S.CaretIndicatorVisible && Large && !Box &&
        NewScroll.ScrollLineVolume != OldScroll.ScrollLineVolume &&
        NewScroll.ScrollCharVolume == OldScroll.ScrollCharVolume)
        return rkFastLineScroll;
    const bool SelectLines = P && Undivided && !W.Now.PaperVisible && D != cdNone && !App.SystemCaretEnable && Idle &&
                             Sel && SelectedBefore && !Box && ScrollSame;
    if (SelectLines) return rkSelectLines;
    if (P && Undivided && App.SystemCaretEnable && (T == mcChar || T == mcLine) &&
        (std::abs(Delta) == 1 || FLastMoveCaretType != T || Sel) && Sel == SelectedBefore && !Box && ScrollSame)
        return rkLineRange;
    // The other panes' carets follow the move without drawing, so the two caret places are
    // enough only in an undivided window.
    if (P && Undivided && !W.Now.PaperVisible && !App.SystemCaretEnable && Idle && !Sel && !SelectedBefore && !Box &&
        OldInside && NewInside && std::abs(Delta) <= 1 && (Delta == 0 || !(S.LineNoCaretVisible && S.CaretLineVisible)) &&
        ScrollSame)
        return rkOldNewCaret;
    const bool Full = !ScrollSame || !Undivided || W.Now.PaperVisible || S.PageRollEnable || S.CaretIndicatorVisible ||
                      Sel != SelectedBefore || Box;
    if (!Full && P && Undivided && S.LineNoCaretVisible && S.CaretLineVisible && NewInside) return rkLineRange;
    return rkFull;
}

RCaret TEditWorkCaret::GetCaretLeft(const RCaret& ACaret) const { return GetMoveCaret(FWin, FWork, ACaret, cdBack, mcChar); }
RCaret TEditWorkCaret::GetCaretRight(const RCaret& ACaret) const {
    return GetMoveCaret(FWin, FWork, ACaret, cdForward, mcChar);
}
RCaret TEditWorkCaret::GetCaretWordLeft(const RCaret& ACaret) const {
    return GetMoveCaret(FWin, FWork, ACaret, cdBack, mcWord);
}
RCaret TEditWorkCaret::GetCaretWordRight(const RCaret& ACaret) const {
    return GetMoveCaret(FWin, FWork, ACaret, cdForward, mcWord);
}
RCaret TEditWorkCaret::GetCaretUp(const RCaret& ACaret) const { return GetMoveCaret(FWin, FWork, ACaret, cdBack, mcLine); }
RCaret TEditWorkCaret::GetCaretDown(const RCaret& ACaret) const {
    return GetMoveCaret(FWin, FWork, ACaret, cdForward, mcLine);
}

// Switches node-only editing to the node of StringNo: the caret to the node's first line, the
// edit range to the node, the view and the outline's mark with them.
void ChangeNode(TWork* Work, int32_t StringNo) {
    TWinBase* Win = Work->Win();
    TEditWorkStartEnd& StartEnd = *Work->StartEnd;
    if (!Work->Now.NodeOnlyMode) return;
    const THeadingInfoList* H = Work->Analyze->HeadingInfoList();
    if (H && StringNo < H->TopHeadingStringNo) StringNo = -1;
    Win->BeginStopDraw();
    if (StringNo >= 0) {
        RStringPoint SP;
        SP.Input(1, StringNo + 1);
        Work->Caret->JumpStringPoint(SP, cdNone, mcLeap);
    }
    StartEnd.RefreshEditStartEnd(StringNo);
    StartEnd.RefreshViewStartEndLineNo();
    Work->Scroll->Reset();
    Work->Caret->Reset();
    Win->RefreshViewAll(Work);
    Work->Caret->RefreshDefaultColPosition();
    Work->ScrollbarBody->ReflectScrollbar();
    Work->ScrollbarBody->ReflectMark(false);
    if (Win->Now.ShowSidebar && H) {
        if (Win->ScrollbarSidebar) Win->ScrollbarSidebar->ReflectScrollbar();
        Win->Now.SidebarSelectViewLineNo = H->StringNoToHeadingNo(StartEnd.EditHeadingStringNo(), false);
        if (Win->ScrollbarSidebar) Win->ScrollbarSidebar->AdjustSidebarForCaret();
    }
    Win->EndStopDraw();
}
