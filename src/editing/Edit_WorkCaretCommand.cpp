// The command surface of the pane caret: jumps to lines, headings, the last edit and the previous
// caret, the queries other engines ask at the caret, and the drag auto-scroll step. Every move
// goes through MoveCaret.
//
// Rules:
// - JumpLineNoDialog shows and takes the line-number column's number
//   (LineNoToColumnNumber/ColumnNumberToLineNo: start number and offset, counted from the edit
//   range's first line, clamped into it); JumpLineNo keeps the 0-based view line.
// - LastCaret and JumpLastEditStringPoint jump to a copy of the remembered point (the move
//   overwrites the old point). CaretHeadingNo takes the outline menu's all-levels switch as an
//   argument.
// - Caret ranges: a link is the mail address containing the caret's element (both ends count), else
//   the URL; a node runs from its heading (the string after it in node-only mode) to the string
//   before the next heading (an entry of the heading list that is no heading, a table cell, belongs
//   to the node), the text before the first heading a node of its own; no outline, no node.

#include <algorithm>

#include "base/Unit_Notemark.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_StringInfo.h"
#include "document/Unit_VlMarkup.h"
#include "dialogs/Form_Execute.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WinBase.h"
#include "parts/Form_Parts.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"

void TEditWorkCaret::JumpLineNo(int32_t LineNo) {
    if (FWork == nullptr) return;
    MoveCaret(MakeCaret(1, LineNo), cdNone, mcLeap);
}

// The line-number column counts from the edit range's first line, shifted by the style's start
// offset and start number; the dialog speaks in those numbers, not in the pane's 0-based lines.
int32_t TEditWorkCaret::LineNoToColumnNumber(int32_t LineNo) const {
    if (FWork == nullptr) return 0;
    const RWorkStyle& S = FWork->WorkStyle;
    return LineNo + S.LineNoStartNumber - (FWork->StartEnd->FEditStartLineNo + S.LineNoStartOffset);
}

int32_t TEditWorkCaret::ColumnNumberToLineNo(int32_t Number) const {
    if (FWork == nullptr) return 0;
    const RWorkStyle& S = FWork->WorkStyle;
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    const int32_t L = Number - S.LineNoStartNumber + SE.FEditStartLineNo + S.LineNoStartOffset;
    return std::clamp(L, std::max(SE.FEditStartLineNo, 0), std::max(SE.FEditEndLineNo, 0));
}

void TEditWorkCaret::JumpLineNoDialog() {
    if (FWork == nullptr) return;
    RDialogInfo Info;
    Info.Mes = u"移動先の行番号を入力してください。";
    Info.UnitStr = u"行";
    int32_t Number = LineNoToColumnNumber(FCaret.LineNo);
    if (!ExecuteDialogNumberInteger(FWin ? FWin->Form() : nullptr, Info, Number)) return;
    JumpLineNo(ColumnNumberToLineNo(Number));
}

void TEditWorkCaret::JumpLastEditStringPoint() {
    if (FWork == nullptr) return;
    const RStringPoint Last = FLastEditStringPoint;
    JumpStringPoint(Last, cdNone, mcLeap);
}

void TEditWorkCaret::LastCaret() {
    if (FWork == nullptr) return;
    // The old string point, not the old caret: an edit since may have moved the lines. A copy:
    // the move itself overwrites the old point.
    const RStringPoint Old = FOldStringPoint;
    JumpStringPoint(Old, cdNone, mcLeap);
}

void TEditWorkCaret::CaretHeadingNo(int32_t HeadingNo, bool AllLevel) {
    if (FWork == nullptr || FWork->Analyze->HeadingInfoList() == nullptr) return;
    const int32_t S = FWork->Analyze->HeadingInfoList()->HeadingNoToStringNo(HeadingNo, AllLevel);
    if (S < 0) return;
    JumpStringPoint(RStringPoint{1, S}, cdNone, mcLeap);
}

void TEditWorkCaret::CaretTopLevelHeadingNo(int32_t TopLevelHeadingNo) {
    if (FWork == nullptr || FWork->Analyze->HeadingInfoList() == nullptr) return;
    const int32_t S = FWork->Analyze->HeadingInfoList()->TopLevelHeadingNoToStringNo(TopLevelHeadingNo);
    if (S < 0) return;
    JumpStringPoint(RStringPoint{1, S}, cdNone, mcLeap);
}

void TEditWorkCaret::JumpStringPointForStyleChange(const RStringPoint& SP) {
    if (FWork == nullptr) return;
    FCaret = StringPointToCaret(SP);
    RefreshDefaultColPosition();
    FStringPoint = CaretToStringPoint(FCaret);
}

bool TEditWorkCaret::IsCaretView() const {
    if (FWork == nullptr) return false;
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    const int32_t L = FCaret.LineNo;
    return L >= SE.FViewStartLineNo && L <= SE.FViewEndLineNo && L >= SE.FEditStartLineNo && L <= SE.FEditEndLineNo;
}

String TEditWorkCaret::GetUrlStr() const {
    if (FWork == nullptr || FStringPoint.StringNo < 0) return String();
    return GetUrlAt(FWork->Analyze->StringNoText(FStringPoint.StringNo), FStringPoint.ElementIndex);
}

String TEditWorkCaret::GetMailStr() const {
    if (FWork == nullptr || FStringPoint.StringNo < 0) return String();
    return GetMailAddressAt(FWork->Analyze->StringNoText(FStringPoint.StringNo), FStringPoint.ElementIndex);
}

void TEditWorkCaret::GetNoteStrOnCaret(int32_t& NoteNumber, String& NoteMarkStr, String& NoteReferenceStr) const {
    NoteNumber = 0;
    NoteMarkStr.clear();
    NoteReferenceStr.clear();
    if (FWork == nullptr || FStringPoint.StringNo < 0 || FStringPoint.StringNo >= FWork->Analyze->StringCount())
        return;
    const String S = FWork->Analyze->StringNoText(FStringPoint.StringNo);
    const int32_t Index = NoteIndexOfPosition(S, FStringPoint.ElementIndex);
    if (Index < 0) return;
    // The string table keeps the number of the string's first note (from 1, as the marks are
    // drawn), so the document's first note is 1.
    NoteNumber = Index + std::max(FWork->Analyze->StringInfoList()->StartNoteNumber(FStringPoint.StringNo), 1);
    const RWorkStyle& St = FWork->WorkStyle;
    NoteMarkStr = NotemarkText(St.NotemarkNumberKind, St.NotemarkMarkKind, St.NotemarkKakkoKind, NoteNumber);
    NoteReferenceStr = GetNoteTextOfPosition(S, FStringPoint.ElementIndex);
}

bool TEditWorkCaret::ExistsNote() const {
    int32_t N = 0;
    String M, R;
    GetNoteStrOnCaret(N, M, R);
    return N > 0;
}

String TEditWorkCaret::PositionToNoteStr(const TPoint& PositionOnWindow) const {
    if (FWork == nullptr || FWin == nullptr) return String();
    const RPositionInfo PI = PointToPositionInfo(FWin, PositionOnWindow);
    const RStringPoint& SP = PI.StringPoint;
    if (SP.StringNo < 0 || SP.StringNo >= FWork->Analyze->StringCount()) return String();
    return GetNoteTextOfPosition(FWork->Analyze->StringNoText(SP.StringNo), SP.ElementIndex);
}

void TEditWorkCaret::TimerJumpCaretEvent() {
    if (FWork == nullptr) return;
    const TFourDirection D = FTimerScrollDirection;
    const TPain Focus = FocusPain();
    if (Focus == pnHeadingFix) {
        const bool Vertical = FWork->Now.HeadingFixVertical;
        if (D == drLeft) Vertical ? CaretLineBack() : CaretCharBack();
        else Vertical ? CaretLineForward() : CaretCharFoward();
        return;
    }
    if (Focus != pnBody) return;
    if (FWork->Now.PaperVisible) {
        if (!FWork->Scroll) return;
        const float Zoom = FWork->Now.ZoomRatio > 0 ? FWork->Now.ZoomRatio : 1.0f;
        const int32_t S = static_cast<int32_t>(ScreenDpiScale(AppOption().MouseDragTimerScrollVolumePaperVisible) * Zoom);
        TEditWorkScroll& Sc = *FWork->Scroll;
        switch (D) {
            case drLeft: Sc.SetScrollPaperXVolume(Sc.ScrollPaperXVolume() - S); break;
            case drRight: Sc.SetScrollPaperXVolume(Sc.ScrollPaperXVolume() + S); break;
            case drTop: Sc.SetScrollPaperYVolume(Sc.ScrollPaperYVolume() - S); break;
            case drBottom: Sc.SetScrollPaperYVolume(Sc.ScrollPaperYVolume() + S); break;
            default: break;
        }
        return;
    }
    const int32_t LineLength = FCaret.LineNo >= 0 ? FWork->Analyze->ViewLineCharLength(FCaret.LineNo) : 0;
    // Along the line the caret stops at the line's ends.
    const bool CanBack = FCaret.CharIndex > 1;
    const bool CanForward = FCaret.CharIndex <= LineLength;
    if (FWork->WorkStyle.Vertical) {
        switch (D) {
            case drLeft: CaretLineForward(); break;
            case drRight: CaretLineBack(); break;
            case drTop: if (CanBack) CaretCharBack(); break;
            case drBottom: if (CanForward) CaretCharFoward(); break;
            default: break;
        }
    } else {
        switch (D) {
            case drLeft: if (CanBack) CaretCharBack(); break;
            case drRight: if (CanForward) CaretCharFoward(); break;
            case drTop: CaretLineBack(); break;
            case drBottom: CaretLineForward(); break;
            default: break;
        }
    }
}
