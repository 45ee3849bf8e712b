// The selection, stream and box.
// - Box mode starts with Shift+Alt+arrows and Alt+drag (the form's key-down shift) or the command's
//   own switch. Columns are half-width cells: line indent plus the column of the character in the
//   shown line text. A box delete and cut take the columns the box shows, its end past a short line
//   included (free caret): the same pieces as its copy. Pieces are given in the text as it stands
//   after each operation (several pieces of one wrapped paragraph included), EndElement exclusive.
// - Text typed or pasted over a box goes in at the box's top-left corner (the ordered start may be
//   the corner a drag began at, past the deleted text); a box pasted over a selection goes in at
//   the line and column where the selection began, into the view lines of the text without it.
// - A box insertion is only the paste of this pane's own box copy while the clipboard still holds
//   that text (FBoxCopiedText); typing and insert commands after a box copy, and text copied
//   elsewhere, insert as a stream. InsertBoxText inserts a part after the last CRLF as one more
//   line and pads a line shorter than the box column with spaces; the paste adds exactly the
//   missing lines at the document's end first, in the same undo step.
// - A box delete (and a cut, or text typed over a box) takes each piece without the tags the runs
//   and the paragraph around it need, in one step (TEditWorkEdit::BoxPiecesKeepingTags), and
//   leaves the caret at the box's first piece (not the drag's start corner); a pasted box's runs
//   take ids above those of the strings it goes into. A box converts only its own columns.
// - The caret-move command range is read by number (620..645): the command table cannot share a
//   unit with the document headers, both name a cmNone; a test pins the numbers.
// - The renderer draws selected body characters (a box: only its cells) with the selection colours,
//   and the line break of every line from the start line to the line before the end line of a
//   stream selection (IsLineTailSeleced). IsSimpleDrawSelect (antialiased screen,
//   SimpleSelectEnable, markup off, a stream) lets it lay one band per line.

#include "editing/Edit_WorkSelect.h"

#include <algorithm>

#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_Markup.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkEditText.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Indent.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_DocumentInfo.h"
#include "layout/Edit_WinBase.h"

bool StringPointLess(const RStringPoint& A, const RStringPoint& B) {
    return A.StringNo < B.StringNo || (A.StringNo == B.StringNo && A.ElementIndex < B.ElementIndex);
}

namespace {

// The caret-move commands, cmCursorLeft .. cmCaretBottom of the command table (whose header
// cannot share a unit with the markup kinds: both name a cmNone).
constexpr int32_t CaretMoveCommandFirst = 620;
constexpr int32_t CaretMoveCommandLast = 645;

bool CaretLess(const RCaret& A, const RCaret& B) {
    return A.LineNo < B.LineNo || (A.LineNo == B.LineNo && A.CharIndex < B.CharIndex);
}

// The panes of the window that show the document of Work (Work itself included).
template <typename F>
void ForEachPaneOfDocument(TWinBase* Win, TWork* Work, F&& Fn) {
    if (!Win) {
        Fn(Work);
        return;
    }
    bool Seen = false;
    for (int32_t P = wpMain; P <= Win->FHighWorkPain; ++P) {
        TWork* W = Win->GetWork(static_cast<TWorkPain>(P));
        if (!W || W->TextFile != Work->TextFile) continue;
        Seen = Seen || W == Work;
        Fn(W);
    }
    if (!Seen) Fn(Work);
}

}  // namespace

RCaret TEditWorkSelect::SelectStartCaret() const {
    if (!FWork) return RCaret{};
    return FWork->Caret->StringPointToCaret(FSelectStartStringPoint);
}

RCaret TEditWorkSelect::SelectEndCaret() const {
    if (!FWork) return RCaret{};
    if (FBoxSelectMode) return FWork->Caret->Caret();
    return FWork->Caret->StringPointToCaret(FSelectEndStringPoint);
}

// --- Selecting ----------------------------------------------------------------------------------

bool TEditWorkSelect::GetIsSelecting() const {
    if (!FWork) return false;
    if (FWork->TextFile && FWork->TextFile->Undo() && FWork->TextFile->Undo()->UndoRedoExecuting()) return false;
    if (!FWin) return false;
    if (FWin->Now.SelectingByNonDragAndNonKeyShift || FWin->Now.MouseDraggingOnBody ||
        FWin->Now.MouseDraggingOnHeadingFix)
        return true;
    TFormParts* Form = FWin->Form();
    if (!Form) return false;
    const bool Keyboard = FWork->Edit && FWork->Edit->KeyboardInputing();
    const int32_t Cmd = static_cast<int32_t>(FWin->Now.ExecutedCommand);
    if (!Keyboard && !ImeComposing && Cmd >= CaretMoveCommandFirst && Cmd <= CaretMoveCommandLast &&
        Form->KeyDownShift().Contains(ssShift))
        return true;
    return !ImeComposing && Form->Mouse.MouseDownShift.Contains(ssShift);
}

void TEditWorkSelect::ChangeSelectingByNonDragAndNonKeyShift() {
    if (FWin) FWin->Now.SelectingByNonDragAndNonKeyShift = !FWin->Now.SelectingByNonDragAndNonKeyShift;
}

void TEditWorkSelect::SelectByJumpCaret() {
    if (!FWork) return;
    TWork& W = *FWork;
    if (FWin && FWin->Form()) {
        const TShiftState S = FWin->Form()->KeyDownShift();
        if ((S == TShiftState{ssAlt} && FWin->Form()->Mouse.IsMouseDown) || S == TShiftState{ssShift, ssAlt})
            FBoxSelectMode = true;
    }
    const bool Selecting = GetIsSelecting();
    const bool StyleFree = W.WorkStyle.FreeCaretEnable && W.Now.FixedPitch;
    if (Selecting) {
        if (!FSelected) FSelectStartStringPoint = W.Caret->OldStringPoint();
        FSelected = true;
        W.Now.FreeCaretEnable = FBoxSelectMode && StyleFree;
    } else {
        if (FSelected) ClearSelect(false);
        W.Now.FreeCaretEnable = StyleFree;
    }
    if (FSelected) FSelectEndStringPoint = W.Caret->StringPoint();
    if (Selecting) {
        ForEachPaneOfDocument(FWin, FWork, [&](TWork* Other) {
            if (Other == FWork || !Other->Select) return;
            Other->Select->FSelectStartStringPoint = FSelectStartStringPoint;
            Other->Select->FSelectEndStringPoint = FSelectEndStringPoint;
            Other->Select->FSelected = true;
            if (!FBoxSelectMode) Other->Now.FreeCaretEnable = false;
            if (Other->ScrollbarBody) Other->ScrollbarBody->ReflectMark(false);
        });
        // The caret mover marked the bars before the selection took the move.
        if (W.ScrollbarBody) W.ScrollbarBody->ReflectMark(false);
        RefreshDocumentInfo();
    }
}

void TEditWorkSelect::ClearSelect(bool) {
    if (!FWork) return;
    if (FWin) FWin->BeginStopDraw();
    ForEachPaneOfDocument(FWin, FWork, [&](TWork* W) {
        if (!W->Select) return;
        W->Select->FSelected = false;
        W->Select->FBoxSelectMode = false;
        // Without a selection the style's free caret is back (an edit that replaces the
        // selection clears it without a caret move of the user's).
        W->Now.FreeCaretEnable = W->WorkStyle.FreeCaretEnable && W->Now.FixedPitch;
        W->Select->FSelectStartStringPoint.Init();
        W->Select->FSelectEndStringPoint.Init();
        if (W->ScrollbarBody) W->ScrollbarBody->ReflectMark(false);
    });
    RefreshDocumentInfo();
    if (FWin) FWin->EndStopDraw();
}

void TEditWorkSelect::SelectStartEndStringPoint(const RStringPoint& StartStringPoint, const RStringPoint& EndStringPoint) {
    if (!FWork || StartStringPoint.IsEmpty()) return;
    if (FWin) FWin->BeginStopDraw();
    ForEachPaneOfDocument(FWin, FWork, [&](TWork* W) {
        if (!W->Select) return;
        W->Caret->JumpStringPoint(EndStringPoint, cdNone, mcNormal);
        W->Select->FSelectStartStringPoint = StartStringPoint;
        W->Select->FSelectEndStringPoint = EndStringPoint;
        W->Select->FSelected = true;
        if (W->ScrollbarBody) W->ScrollbarBody->ReflectMark(false);
    });
    RefreshDocumentInfo();
    if (FWin) FWin->EndStopDraw();
}

void TEditWorkSelect::SelectStartEndStringNo(int32_t StartStringNo, int32_t EndStringNo) {
    if (!FWork) return;
    SelectStartEndStringPoint(RStringPoint{1, StartStringNo},
                              RStringPoint{FWork->Analyze->StringTextLength(EndStringNo) + 1, EndStringNo});
}

void TEditWorkSelect::SelectStartEndCaret(const RCaret& StartCaret, const RCaret& EndCaret) {
    if (!FWork) return;
    SelectStartEndStringPoint(FWork->Caret->CaretToStringPoint(StartCaret), FWork->Caret->CaretToStringPoint(EndCaret));
}

void TEditWorkSelect::SelectCaretRange(TRangeKind RangeKind) {
    if (!FWork) return;
    if (RangeKind == rkNode && !FWork->WorkStyle.OutlineEnable) return;
    if (RangeKind == rkPaper && !FWork->Now.PaperVisible) return;
    if (FWin) FWin->BeginStopDraw();
    RStringPoint S, E;
    GetCaretRange(RangeKind, S, E);
    SelectStartEndStringPoint(S, E);
    if (FWin) FWin->EndStopDraw();
}

// --- Queries ------------------------------------------------------------------------------------

void TEditWorkSelect::GetSelectStartEndCaret(RCaret& StartCaret, RCaret& EndCaret) const {
    StartCaret = SelectStartCaret();
    EndCaret = SelectEndCaret();
    if (CaretLess(EndCaret, StartCaret)) std::swap(StartCaret, EndCaret);
}

void TEditWorkSelect::GetSelectStartEndStringPoint(RStringPoint& StartStringPoint, RStringPoint& EndStringPoint) const {
    StartStringPoint = FSelectStartStringPoint;
    EndStringPoint = FSelectEndStringPoint;
    if (StringPointLess(EndStringPoint, StartStringPoint)) std::swap(StartStringPoint, EndStringPoint);
}

void TEditWorkSelect::GetSelectStartEndStringNo(int32_t& StartStringNo, int32_t& EndStringNo) const {
    RStringPoint S, E;
    GetSelectStartEndStringPoint(S, E);
    StartStringNo = S.StringNo;
    EndStringNo = E.StringNo;
}

void TEditWorkSelect::GetCaretRange(TRangeKind RangeKind, RStringPoint& StartStringPoint,
                                    RStringPoint& EndStringPoint) const {
    StartStringPoint = RStringPoint{0, 0};
    EndStringPoint = RStringPoint{0, 0};
    if (!FWork) return;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    const RCaret C = W.Caret->Caret();
    const RStringPoint P = W.Caret->StringPoint();
    const int32_t L = C.LineNo;
    const TEditWorkStartEnd& SE = *W.StartEnd;
    const auto LineEnd = [&](int32_t LineNo) {
        return W.Caret->BodyCaretToStringPoint(MakeCaret(A.ViewLineCharLength(LineNo) + 1, LineNo));
    };
    const auto Block = [&](int32_t N) {
        if (N <= 0) return;
        const int32_t F = L - (L - SE.FEditStartLineNo) % N;
        StartStringPoint = W.Caret->BodyCaretToStringPoint(MakeCaret(1, F));
        EndStringPoint = LineEnd(std::min(F + N - 1, std::max(SE.FEditEndLineNo, F)));
    };
    switch (RangeKind) {
        case rkOneChar:
            if (P.ElementIndex > A.StringTextLength(P.StringNo)) return;
            StartStringPoint = P;
            EndStringPoint = W.Caret->BodyCaretToStringPoint(MakeCaret(C.CharIndex + 1, L));
            break;
        case rkWord: {
            const String S = A.StringNoText(P.StringNo);
            const ABoolean H = A.GetHiddenElements(P.StringNo, pnBody);
            const RRange R = GetWordSelectRange(S, P.ElementIndex, H, false, false);
            if (R.StartPosition <= 0 || R.EndPosition <= R.StartPosition) return;
            StartStringPoint = RStringPoint{R.StartPosition, P.StringNo};
            EndStringPoint = RStringPoint{R.EndPosition, P.StringNo};
            break;
        }
        case rkLine:
            StartStringPoint = W.Caret->BodyCaretToStringPoint(MakeCaret(1, L));
            EndStringPoint = LineEnd(L);
            break;
        case rkParagraph: GetRangeParagraph(P.StringNo, StartStringPoint, EndStringPoint); break;
        case rkPartition: Block(W.Now.LineCountInPartition); break;
        case rkPage: Block(W.Now.LineCountInPage); break;
        case rkPaper:
            if (W.Now.PaperVisible) Block(W.Now.LineCountInPaper);
            break;
        case rkAll:
            if (FWin && FWin->Now.Pain == pnHeadingFix) {
                // The fixed heading's own text: from its first shown element (after the heading
                // header it hides) to its end.
                const int32_t H = W.Now.HeadingStringNo;
                if (H < 0 || H >= A.StringCount()) return;
                const ABoolean Hidden = A.GetHiddenElements(H, pnHeadingFix);
                StartStringPoint = RStringPoint{GetFirstTextElement(A.StringNoText(H), Hidden), H};
                EndStringPoint = RStringPoint{A.StringTextLength(H) + 1, H};
                break;
            }
            StartStringPoint = RStringPoint{1, SE.FEditStartStringNo};
            EndStringPoint = RStringPoint{A.StringTextLength(SE.FEditEndStringNo) + 1, SE.FEditEndStringNo};
            break;
        case rkLink: {
            // A mail address first, else a URL, containing the caret's element (both ends count).
            const String S = A.StringNoText(P.StringNo);
            const ABoolean H = A.GetHiddenElements(P.StringNo, pnBody);
            for (const ARange& Ranges : {FindMailAddressRanges(S, H), FindUrlRanges(S, H)})
                for (const RRange& R : Ranges)
                    if (R.StartPosition <= P.ElementIndex && P.ElementIndex <= R.EndPosition) {
                        StartStringPoint = RStringPoint{R.StartPosition, P.StringNo};
                        EndStringPoint = RStringPoint{R.EndPosition + 1, P.StringNo};
                        return;
                    }
            break;
        }
        case rkNode: {
            if (!W.WorkStyle.OutlineEnable || !A.HeadingInfoList()) return;
            const THeadingInfoList& HL = *A.HeadingInfoList();
            // Text before the first heading is a node of its own.
            const int32_t Heading = HL.StringNoToHeadingStringNo(P.StringNo);
            int32_t First = Heading < 0 ? SE.FEditStartStringNo : Heading;
            if (Heading >= 0 && W.WorkStyle.NodeOnlyMode) ++First;
            // The list also holds entries that are no heading (table cells): such an entry
            // belongs to the node.
            const int32_t Next = HL.NextHeadingStringNo(P.StringNo);
            const int32_t Last = Next < 0 ? A.StringCount() - 1
                                          : (A.StringInfoList()->IsHeading(Next) ? Next - 1 : Next);
            if (First < 0 || Last < First) return;
            StartStringPoint = RStringPoint{1, First};
            EndStringPoint = RStringPoint{A.StringTextLength(Last) + 1, Last};
            break;
        }
        case rkNone: break;
    }
}

void TEditWorkSelect::GetRangeParagraph(int32_t ParagraphStringNo, RStringPoint& StartStringPoint,
                                        RStringPoint& EndStringPoint) const {
    StartStringPoint = RStringPoint{0, 0};
    EndStringPoint = RStringPoint{0, 0};
    if (!FWork) return;
    const int32_t N = ParagraphStringNo < 0 ? FWork->Caret->StringPoint().StringNo : ParagraphStringNo;
    if (N >= FWork->Analyze->StringCount()) return;
    StartStringPoint = RStringPoint{1, N};
    EndStringPoint = RStringPoint{FWork->Analyze->StringTextLength(N) + 1, N};
}

String TEditWorkSelect::CaretRangeText(TRangeKind RangeKind) const {
    RStringPoint S, E;
    GetCaretRange(RangeKind, S, E);
    return S.ElementIndex > 0 ? GetRangeStr(S, E) : String();
}

bool TEditWorkSelect::CaretRangeTextEnable(TRangeKind RangeKind) const {
    RStringPoint S, E;
    GetCaretRange(RangeKind, S, E);
    return S.ElementIndex > 0;
}

String TEditWorkSelect::GetRangeStr(const RStringPoint& S, const RStringPoint& E) const {
    if (!FWork || S.StringNo < 0 || E.StringNo < S.StringNo) return String();
    const TEditWorkAnalyze& A = *FWork->Analyze;
    const auto Part = [](const String& T, int32_t From, int32_t To) {  // elements From .. To - 1
        From = std::clamp(From, 1, static_cast<int32_t>(T.size()) + 1);
        To = std::clamp(To, From, static_cast<int32_t>(T.size()) + 1);
        return T.substr(static_cast<size_t>(From - 1), static_cast<size_t>(To - From));
    };
    if (S.StringNo == E.StringNo) return Part(A.StringNoText(S.StringNo), S.ElementIndex, E.ElementIndex);
    String R = Part(A.StringNoText(S.StringNo), S.ElementIndex, INT32_MAX);
    for (int32_t N = S.StringNo + 1; N < E.StringNo; ++N) R += u"\r\n" + A.StringNoText(N);
    R += u"\r\n" + Part(A.StringNoText(E.StringNo), 1, E.ElementIndex);
    return R;
}

String TEditWorkSelect::SelectedText() const {
    if (!FSelected) return String();
    if (FBoxSelectMode) {
        RCaret S, E;
        GetSelectStartEndCaret(S, E);
        return GetBoxSelectText(S, E);
    }
    RStringPoint S, E;
    GetSelectStartEndStringPoint(S, E);
    return GetRangeStr(S, E);
}

int32_t TEditWorkSelect::SelectCharCount() const {
    if (!FWork || !FSelected) return 0;
    RStringPoint S, E;
    GetSelectStartEndStringPoint(S, E);
    TEditWorkAnalyze& A = *FWork->Analyze;
    int32_t Count = 0;
    for (int32_t N = S.StringNo; N <= E.StringNo; ++N) {
        const String T = A.StringNoText(N);
        const int32_t From = N == S.StringNo ? S.ElementIndex : 1;
        const int32_t To = N == E.StringNo ? E.ElementIndex : static_cast<int32_t>(T.size()) + 1;
        if (To > From) Count += GetCharLengthInRange(T, From, To - 1, A.GetHiddenElements(N, pnBody));
    }
    return Count;
}

String TEditWorkSelect::GetSelectTextOrCaretWordTextLimitCharCount(int32_t TopCharCount) const {
    if (!FWork) return String();
    String T = SelectedText();
    if (T.empty()) T = CaretRangeText(rkWord);
    DeleteMarkup(FWork->Now.MarkupStatus, T);
    if (TopCharCount > 0) T = LeftChars(T, TopCharCount, true, 0);
    // The shortening may cut a line break in two: its lone CR is a blank too.
    return ReplaceAllText(ReplaceAllText(T, u"\r\n", u" "), u"\r", u" ");
}

// --- For the renderer ---------------------------------------------------------------------------

bool TEditWorkSelect::IsSelected(int32_t LineNo, int32_t CharIndex) const {
    if (!FWork || !FSelected) return false;
    if (CharIndex > FWork->Analyze->ViewLineCharLength(LineNo)) return false;
    RCaret S, E;
    GetSelectStartEndCaret(S, E);
    if (LineNo < S.LineNo || LineNo > E.LineNo) return false;
    if (!FBoxSelectMode) {
        if (S.LineNo == E.LineNo) return S.CharIndex <= CharIndex && CharIndex < E.CharIndex;
        if (LineNo == S.LineNo) return CharIndex >= S.CharIndex;
        if (LineNo == E.LineNo) return CharIndex < E.CharIndex;
        return true;
    }
    const int32_t X = CaretHankakuColumn(MakeCaret(CharIndex, LineNo));
    const int32_t A = CaretHankakuColumn(S), B = CaretHankakuColumn(E);
    return (A <= X && X < B) || (B <= X && X < A);
}

bool TEditWorkSelect::IsLineTailSeleced(int32_t LineNo) const {
    if (!FWork || !FSelected || FBoxSelectMode || LineNo < 0 || LineNo > FWork->StartEnd->FEditEndLineNo) return false;
    RCaret S, E;
    GetSelectStartEndCaret(S, E);
    return LineNo >= S.LineNo && LineNo < E.LineNo;
}

bool TEditWorkSelect::IsSimpleDrawSelect() const {
    if (!FWork || FBoxSelectMode) return false;
    return (DrawPlatform == dpDirectWrite || DrawPlatform == dpFireMonkey) && FWork->WorkStyle.SimpleSelectEnable &&
           !FWork->Now.MarkupStatus.Enable;
}

bool TEditWorkSelect::IsCaretInSelectRange(const RCaret& Caret) const {
    if (!FSelected || FBoxSelectMode) return false;
    RCaret S, E;
    GetSelectStartEndCaret(S, E);
    if (Caret.LineNo < S.LineNo || Caret.LineNo > E.LineNo) return false;
    if (S.LineNo == E.LineNo) return S.CharIndex <= Caret.CharIndex && Caret.CharIndex <= E.CharIndex;
    if (Caret.LineNo == S.LineNo) return Caret.CharIndex >= S.CharIndex;
    if (Caret.LineNo == E.LineNo) return Caret.CharIndex <= E.CharIndex;
    return true;
}

// --- Box ----------------------------------------------------------------------------------------

int32_t TEditWorkSelect::CaretHankakuColumn(const RCaret& Caret) const {
    if (!FWork) return 0;
    const TEditWorkAnalyze& A = *FWork->Analyze;
    const int32_t Indent = GetLineIndentHankakuLength(FWin, FWork, Caret.LineNo);
    if (Caret.CharIndex < 0) return std::max(0, Indent + Caret.CharIndex);
    const String V = A.ViewLineText(Caret.LineNo);
    const int32_t N = GetCharLength(V);
    const int32_t C = std::max(1, Caret.CharIndex);
    const int32_t Inside = std::min(C, N + 1);
    return Indent + CharIndexToHankakuColumn(V, Inside) - 1 + (C - Inside);
}

int32_t TEditWorkSelect::LineColumnToElement(int32_t LineNo, int32_t Col) const {
    const String V = FWork->Analyze->ViewLineText(LineNo);
    const int32_t N = GetCharLength(V);
    const int32_t Indent = GetLineIndentHankakuLength(FWin, FWork, LineNo);
    int32_t C = 1;
    while (C <= N && Indent + CharIndexToHankakuColumn(V, C) - 1 < Col) ++C;
    return FWork->Caret->BodyCaretToStringPoint(MakeCaret(C, LineNo)).ElementIndex;
}

ABoxPositions TEditWorkSelect::GetBoxPositions(const RCaret& StartCaret, const RCaret& EndCaret) const {
    ABoxPositions R;
    if (!FWork) return R;
    int32_t A = CaretHankakuColumn(StartCaret), B = CaretHankakuColumn(EndCaret);
    if (B < A) std::swap(A, B);
    TEditWorkAnalyze& An = *FWork->Analyze;
    for (int32_t L = StartCaret.LineNo; L <= EndCaret.LineNo && L < An.LineCount(); ++L) {
        RBoxPositions P;
        P.StringNo = An.LineInfoList()->LineNoToStringNo(L);
        P.StartElement = LineColumnToElement(L, A);
        P.EndElement = std::max(P.StartElement, LineColumnToElement(L, B));
        P.Text = An.StringNoText(P.StringNo).substr(static_cast<size_t>(P.StartElement - 1),
                                                    static_cast<size_t>(P.EndElement - P.StartElement));
        R.push_back(std::move(P));
    }
    return R;
}

ABoxPositions TEditWorkSelect::GetBoxSelectStringPoints() const {
    RCaret S, E;
    GetSelectStartEndCaret(S, E);
    return GetBoxPositions(S, E);
}

String TEditWorkSelect::GetBoxText(const ABoxPositions& Pieces) {
    String R;
    for (const RBoxPositions& P : Pieces) R += P.Text + u"\r\n";
    return R;
}

String TEditWorkSelect::GetBoxSelectText(const RCaret& StartCaret, const RCaret& EndCaret) const {
    return GetBoxText(GetBoxPositions(StartCaret, EndCaret));
}

void TEditWorkSelect::DeleteBoxPositions(const ABoxPositions& Pieces) {
    if (!FWork) return;
    TEditWorkAnalyze& A = *FWork->Analyze;
    for (auto It = Pieces.rbegin(); It != Pieces.rend(); ++It) {
        if (It->Text.empty()) continue;
        String S = A.StringNoText(It->StringNo);
        S.erase(static_cast<size_t>(It->StartElement - 1), It->Text.size());
        A.ChangeStringNoText(It->StringNo, S);
    }
}

ABoxPositions TEditWorkSelect::GetBoxInsertPoints(const RCaret& Caret, int32_t LineCount) const {
    if (!FWork) return ABoxPositions();
    return GetBoxInsertPointsAt(Caret.LineNo, CaretHankakuColumn(Caret), LineCount);
}

ABoxPositions TEditWorkSelect::GetBoxInsertPointsAt(int32_t LineNo, int32_t X, int32_t LineCount) const {
    ABoxPositions R;
    if (!FWork) return R;
    TEditWorkAnalyze& A = *FWork->Analyze;
    for (int32_t L = LineNo; L < LineNo + LineCount && L < A.LineCount(); ++L) {
        RBoxPositions P;
        P.StringNo = A.LineInfoList()->LineNoToStringNo(L);
        P.StartElement = LineColumnToElement(L, X);
        // The blank between a short line's end and the column, in half-width cells.
        const int32_t Width = GetLineIndentHankakuLength(FWin, FWork, L) + GetHankakuLength(A.ViewLineText(L));
        P.EndElement = P.StartElement;
        P.Text = String(static_cast<size_t>(std::max(0, X - Width)), u' ');
        R.push_back(std::move(P));
    }
    return R;
}

ABoxPositions TEditWorkSelect::InsertBoxText(const RCaret& Caret, const String& Text) {
    if (!FWork) return ABoxPositions();
    return InsertBoxTextAt(Caret.LineNo, CaretHankakuColumn(Caret), Text);
}

ABoxPositions TEditWorkSelect::InsertBoxTextAt(int32_t LineNo, int32_t Column, const String& Text) {
    ABoxPositions R;
    if (!FWork || Text.empty()) return R;
    AString Lines;
    size_t From = 0;
    for (size_t P; (P = Text.find(u"\r\n", From)) != String::npos; From = P + 2) Lines.push_back(Text.substr(From, P - From));
    if (From < Text.size()) Lines.push_back(Text.substr(From));
    R = GetBoxInsertPointsAt(LineNo, Column, static_cast<int32_t>(Lines.size()));
    TEditWorkAnalyze& A = *FWork->Analyze;
    for (size_t I = R.size(); I-- > 0;) {
        RBoxPositions& P = R[I];
        String S = A.StringNoText(P.StringNo);
        // A copied line's paragraph tag stays only where the line heads a string without one.
        const bool Heads = P.Text.empty() && P.StartElement == 1 && EditText::ParagraphTagEnd(S) == 0;
        P.Text += Heads ? Lines[I] : EditText::WithoutParagraphTag(Lines[I]);
        S.insert(static_cast<size_t>(P.StartElement - 1), P.Text);
        A.ChangeStringNoText(P.StringNo, S);
    }
    // The points were taken before anything was inserted; a wrapped paragraph holds several
    // pieces, each after the ones above it: the pieces are given in the text as it is now.
    for (size_t I = 0; I < R.size(); ++I) {
        for (size_t J = 0; J < I; ++J)
            if (R[J].StringNo == R[I].StringNo) R[I].StartElement += static_cast<int32_t>(R[J].Text.size());
        R[I].EndElement = R[I].StartElement + static_cast<int32_t>(R[I].Text.size());
    }
    return R;
}

void TEditWorkSelect::RefreshDocumentInfo() {
    if (!FWin) return;
    if (auto* D = dynamic_cast<TPartsDocumentInfo*>(FWin->DocumentInfo)) D->RefreshDocumentInfo();
}
