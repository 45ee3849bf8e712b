// The editor's undo.
// - Merging: typing, Delete and Backspace runs join the last step only where it left off (typing at
//   its input end, Delete at its start, Backspace at the start of what it deleted); a typed
//   overwrite joins only on one line and adds the overwritten text to the step. Undo and redo are
//   refused while an IME composition stands in the text; redo of a plain step inserts at the
//   recorded input start. A user's caret move sets CaretJumped (in MoveCaret, outside edit steps
//   and replays).
// - AnalyzeAfterReplay: a step of one replacement in one place (no multi-place, box or node step:
//   delete start equal to input start) is analysed as the edit step analyses, only the strings it
//   changed (AnalyzeLineInfoEdited), in every pane of the document, under the step's own conditions
//   (no forced whole analysis, no cells, no node-only mode, no heading at the start string) and
//   when the tables still count the strings before the replay; otherwise the whole text (which made
//   Ctrl+Z cost grow with the document: docs/performance.md).
// - A step may pair a box half with a stream half: undo and redo replay each half in its own form.
//   A box half moves no bookmark (it takes and brings pieces of lines, never whole strings).

#include "editing/Edit_Undo.h"

#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Parts_DocumentInfo.h"
#include "layout/Edit_WinBase.h"

void InstallEditUndo() {
    SetEditUndoFactory([](TWinBase* Win) -> std::unique_ptr<TUndo> { return std::make_unique<TEditUndo>(Win); });
}

// --- TTaskEdit ----------------------------------------------------------------------------------

void TTaskEdit::AddMultiEdit(const REditResult& R) {
    MultiEditPositions.push_back({R.DelStartSP, R.DelEndSP, R.InputStartSP, R.InputEndSP, R.DelStr, R.InputStr});
    OldCaretSP = R.OldCaretSP;
    NewCaretSP = R.NewCaretSP;
}

void TTaskEdit::ReflectNewScrollVolume(TWorkPain WorkPain, const RScrollVolume& ANewScrollVolume) {
    if (WorkPain >= 0 && WorkPain < TWorkPainCount) NewScrollVolume[WorkPain] = ANewScrollVolume;
}

String TTaskEdit::Caption(const String& Arrow) const {
    const auto Shown = [](const String& T) { return EscapeLineBreaks(LeftChars(T, 20, true, 0)); };
    const auto Quoted = [&](const String& T) { return u"\"" + Shown(T) + u"\""; };
    switch (UndoConnectKind) {
        case uckDelete: return u"【文字削除】" + Quoted(DelStr);
        case uckInput: return u"【文字挿入】" + Quoted(InputStr);
        case uckOverWrite: return u"【文字上書き】" + Quoted(DelStr) + u" " + Arrow + u" " + Quoted(InputStr);
        case uckMove: return u"【文字移動】" + Quoted(DelStr);
        case uckBox: {
            String R = u"【箱型】\"";
            if (!BoxDelPositions.empty()) R += Shown(DelStr) + u"\"";
            else if (!BoxInputPositions.empty()) R += Shown(InputStr) + u"\"";
            return R;
        }
        case uckMultiEdit: return u"【複数編集】" + Quoted(DelStr) + Arrow + u" " + Quoted(InputStr);
    }
    return String();
}

String TTaskEdit::GetUndoCaption() const { return Caption(u"←"); }
String TTaskEdit::GetRedoCaption() const { return Caption(u"→"); }

namespace {

// Where a box step's inserted piece ends; the piece that added lines at the document's end holds
// line breaks.
RStringPoint InputPieceEnd(const RBoxPositions& P) {
    const size_t Break = P.Text.rfind(u"\r\n");
    if (Break == String::npos) return RStringPoint{P.StartElement + static_cast<int32_t>(P.Text.size()), P.StringNo};
    return RStringPoint{static_cast<int32_t>(P.Text.size() - Break - 2) + 1,
                        P.StringNo + static_cast<int32_t>(CountText(u"\r\n", P.Text))};
}

template <typename F>
void ForEachPane(TWinBase* Win, TWork* Work, F&& Fn) {
    if (!Win) {
        Fn(Work);
        return;
    }
    for (int32_t P = wpMain; P <= Win->FHighWorkPain; ++P) {
        TWork* W = Win->GetWork(static_cast<TWorkPain>(P));
        if (W && W->TextFile == Work->TextFile) Fn(W);
    }
}

void SetBookmarkList(TNumberList* Marks, const AInteger& Items) {
    if (!Marks) return;
    Marks->Clear();
    for (int32_t N : Items) Marks->AddNumber(N);
}

}  // namespace

TWork* TTaskEdit::LivePane() const {
    if (!FWin || !FWin->EditWork || !Work) return Work;
    // A pane closed since (a divided style gave way to an undivided one, a style switched away
    // from a file of the pane's own) or one that shows another text now is no place for the step:
    // the replay goes to a pane that shows the step's document, never into another text.
    const auto Shows = [&](const TWork* W) { return W && (!TextFile || W->TextFile == TextFile); };
    TWork* Any = nullptr;
    for (int32_t F = 0; F < FWin->EditWork->Count(); ++F)
        for (int32_t P = wpMain; P < TWorkPainCount; ++P)
            if (FWin->EditWork->GetWork(F, static_cast<TWorkPain>(P)) == Work && Shows(Work)) return Work;
    if (TWork* Focus = FWin->FocusWork(); Shows(Focus)) return Focus;
    for (int32_t P = wpMain; P <= FWin->FHighWorkPain && !Any; ++P)
        if (TWork* W = FWin->GetWork(static_cast<TWorkPain>(P)); Shows(W)) Any = W;
    return Any;
}

void TTaskEdit::ExecuteUndo() {
    Work = LivePane();
    if (!Work) return;
    TEditWorkEdit& E = *Work->Edit;
    TNumberList* Marks = Work->Analyze->BookmarkList;
    if (FWin) FWin->BeginStopDraw();
    if (!MultiEditPositions.empty()) {
        for (auto It = MultiEditPositions.rbegin(); It != MultiEditPositions.rend(); ++It) {
            E.ExecuteDelete(It->InputStartSP, It->InputEndSP);
            E.ExecuteInput(It->DelStartSP, It->DelStr);
            MoveBookmarksAfterEdit(Marks, It->InputStartSP, It->InputEndSP, It->DelStartSP, It->DelEndSP);
        }
    } else if (!BoxDelPositions.empty() || !BoxInputPositions.empty()) {
        // A box step may pair a box with a stream half (text typed over a box, a box pasted over
        // a stream selection): each half is undone in its own form, the inserted one first.
        for (auto It = BoxInputPositions.rbegin(); It != BoxInputPositions.rend(); ++It)
            E.ExecuteDelete(RStringPoint{It->StartElement, It->StringNo}, InputPieceEnd(*It));
        if (BoxInputPositions.empty() && !InputStr.empty()) {
            E.ExecuteDelete(InputStartSP, InputEndSP);
            MoveBookmarksAfterEdit(Marks, InputStartSP, InputEndSP, InputStartSP, InputStartSP);
        }
        for (const RBoxPositions& P : BoxDelPositions) E.ExecuteInput(RStringPoint{P.StartElement, P.StringNo}, P.Text);
        if (BoxDelPositions.empty() && !DelStr.empty()) {
            E.ExecuteInput(DelStartSP, DelStr);
            MoveBookmarksAfterEdit(Marks, DelStartSP, DelStartSP, DelStartSP, DelEndSP);
        }
    } else {
        E.ExecuteDelete(InputStartSP, InputEndSP);
        E.ExecuteInput(DelStartSP, DelStr);
        MoveBookmarksAfterEdit(Marks, InputStartSP, InputEndSP, DelStartSP, DelEndSP);
    }
    if (BookmarksKept) SetBookmarkList(Marks, OldBookmarks);
    RefreshAfterReplay(true);
}

void TTaskEdit::ExecuteRedo() {
    Work = LivePane();
    if (!Work) return;
    TEditWorkEdit& E = *Work->Edit;
    TNumberList* Marks = Work->Analyze->BookmarkList;
    if (FWin) FWin->BeginStopDraw();
    if (!MultiEditPositions.empty()) {
        for (const RMultiEditPositions& P : MultiEditPositions) {
            E.ExecuteDelete(P.DelStartSP, P.DelEndSP);
            E.ExecuteInput(P.InputStartSP, P.InputStr);
            MoveBookmarksAfterEdit(Marks, P.DelStartSP, P.DelEndSP, P.InputStartSP, P.InputEndSP);
        }
    } else if (!BoxDelPositions.empty() || !BoxInputPositions.empty()) {
        for (auto It = BoxDelPositions.rbegin(); It != BoxDelPositions.rend(); ++It)
            E.ExecuteDelete(RStringPoint{It->StartElement, It->StringNo},
                            RStringPoint{It->StartElement + static_cast<int32_t>(It->Text.size()), It->StringNo});
        if (BoxDelPositions.empty() && !DelStr.empty()) {
            E.ExecuteDelete(DelStartSP, DelEndSP);
            MoveBookmarksAfterEdit(Marks, DelStartSP, DelEndSP, DelStartSP, DelStartSP);
        }
        for (const RBoxPositions& P : BoxInputPositions) E.ExecuteInput(RStringPoint{P.StartElement, P.StringNo}, P.Text);
        if (BoxInputPositions.empty() && !InputStr.empty()) {
            E.ExecuteInput(InputStartSP, InputStr);
            MoveBookmarksAfterEdit(Marks, InputStartSP, InputStartSP, InputStartSP, InputEndSP);
        }
    } else {
        E.ExecuteDelete(DelStartSP, DelEndSP);
        // The text goes where the step put it (a node move records an input start of its own).
        E.ExecuteInput(InputStartSP, InputStr);
        MoveBookmarksAfterEdit(Marks, DelStartSP, DelEndSP, InputStartSP, InputEndSP);
    }
    if (BookmarksKept) SetBookmarkList(Marks, NewBookmarks);
    RefreshAfterReplay(false);
}

bool TTaskEdit::ReplayedStrings(bool IsUndo, int32_t& Start, int32_t& OldEnd, int32_t& NewEnd) const {
    // One replacement in one place; a multi-place, box or node step changes the text elsewhere
    // too.
    if (!MultiEditPositions.empty() || !BoxDelPositions.empty() || !BoxInputPositions.empty() || BookmarksKept ||
        !DelStartSP.Equals(InputStartSP))
        return false;
    Start = DelStartSP.StringNo;
    OldEnd = IsUndo ? InputEndSP.StringNo : DelEndSP.StringNo;
    NewEnd = IsUndo ? DelEndSP.StringNo : InputEndSP.StringNo;
    return Start >= 0 && OldEnd >= Start && NewEnd >= Start;
}

void TTaskEdit::AnalyzeAfterReplay(bool IsUndo) {
    int32_t Start = 0, OldEnd = 0, NewEnd = 0;
    const bool OnePlace = ReplayedStrings(IsUndo, Start, OldEnd, NewEnd);
    // A replay of one replacement is analysed as the edit was: only its strings, where every pane
    // of the document can (the same conditions as the edit step's); the whole text otherwise.
    const auto Incremental = [&](TWork* W) {
        TEditWorkAnalyze& A = *W->Analyze;
        if (!OnePlace || !A.TextList || W->Edit->ForceNeedAllAnalyze() || W->WorkStyle.CellEnable ||
            W->WorkStyle.NodeOnlyMode || A.StringInfoList()->IsHeading(Start))
            return false;
        // The tables still describe the text before the replay.
        return A.StringCount() == A.StringInfoList()->Count() + NewEnd - OldEnd && OldEnd < A.StringInfoList()->Count();
    };
    bool EveryPane = true;
    ForEachPane(FWin, Work, [&](TWork* W) { EveryPane = EveryPane && Incremental(W); });
    if (!EveryPane) {
        if (FWin) FWin->AnalyzeAllWork();
        else Work->Analyze->AnalyzeAll();
        return;
    }
    ForEachPane(FWin, Work, [&](TWork* W) {
        W->Analyze->AnalyzeLineInfoEdited(Start, OldEnd, NewEnd);
        W->StartEnd->RefreshEditStartEndLineNo();
    });
}

void TTaskEdit::RefreshAfterReplay(bool IsUndo) {
    AnalyzeAfterReplay(IsUndo);
    const TWorkPain OldFocus = FWin ? FWin->FFocusWorkPain : wpMain;
    ForEachPane(FWin, Work, [&](TWork* W) {
        const AScrollVolume& V = IsUndo ? OldScrollVolume : NewScrollVolume;
        if (W->Scroll) W->Scroll->SetScrollVolume(V[W->WorkPain]);
        W->StartEnd->RefreshViewStartEndLineNo();
        if (FWin) {
            FWin->FFocusWorkPain = W->WorkPain;
            FWin->RefreshView(W, true, true, true, false, true);
        }
        // As after the edit step, the caret is placed again even where it shows at the same
        // place: the replay may have made or unmade a heading before it, and the fixed heading
        // and the outline's row follow the caret's chapter only when it moves.
        W->Caret->JumpStringPoint(IsUndo ? OldCaretSP : NewCaretSP, cdReJump, mcNormal);
        // The page header and footer values, as after the edit step.
        if (W->Nombre) {
            W->Nombre->RefreshCountedNeed();
            W->Nombre->RefreshNombreFirst();
        }
        if (OldSelected && W->Select) {
            if (IsUndo) {
                W->Select->SetSelected(true);
                W->Select->SetBoxSelectMode(!BoxDelPositions.empty());
                // The step keeps the selection's ends in text order; the end the caret stood at
                // is the one the writer was moving, the other the anchor a Shift move extends
                // from. With the ends kept in order, Shift+Up after a selection made upward
                // turned the caret's end into the anchor: the selection dropped the lines down
                // to its far end, which the redraw of the lines the caret passed left coloured.
                const bool CaretAtStart =
                    OldCaretSP.Equals(OldSelectStartSP) && !OldCaretSP.Equals(OldSelectEndSP);
                W->Select->SetSelectStartStringPoint(CaretAtStart ? OldSelectEndSP : OldSelectStartSP);
                W->Select->SetSelectEndStringPoint(CaretAtStart ? OldSelectStartSP : OldSelectEndSP);
                // A selection keeps the caret in the text, as one made by the writer does.
                if (BoxDelPositions.empty()) W->Now.FreeCaretEnable = false;
            } else {
                W->Select->SetSelected(false);
                W->Now.FreeCaretEnable = W->WorkStyle.FreeCaretEnable && W->Now.FixedPitch;
            }
        }
        // The replay added or removed lines: the body's bars take the new range and marks.
        if (W->ScrollbarBody) {
            W->ScrollbarBody->ReflectScrollbar();
            W->ScrollbarBody->ReflectMark(false);
        }
    });
    if (FWin) FWin->FFocusWorkPain = Work->WorkPain;
    (void)OldFocus;
    Work->Analyze->AllCharCountDone = false;
    if (FWin) {
        if (auto* D = dynamic_cast<TPartsDocumentInfo*>(FWin->DocumentInfo)) D->RefreshDocumentInfo();
        FWin->ExecuteModified();
    }
    if (Work->TextFile && !Work->TextFile->Modified) {
        Work->TextFile->Modified = true;
        Work->TextFile->IsNewEmpty = false;
    }
    if (FWin) FWin->EndStopDraw();
    // The window's ExecuteModified above restarts the document's automatic save, after a redo too.
}

// --- TEditUndo ----------------------------------------------------------------------------------

TTaskEdit* TEditUndo::LastEditTask() const { return dynamic_cast<TTaskEdit*>(LastTask()); }

bool TEditUndo::UndoEdit() {
    if (ImeComposing || !CanUndo()) return false;
    ExecuteUndo();
    return true;
}

bool TEditUndo::RedoEdit() {
    if (ImeComposing || !CanRedo()) return false;
    ExecuteRedo();
    return true;
}

void TEditUndo::UndoAddEdit(const REditResult& R, TEditConnectKind K) {
    if (StopAddUndo()) return;
    if (CanConnect(K) && CanConnectText(R, K)) {
        ConnectEdit(R, K);
        return;
    }
    auto T = std::make_unique<TTaskEdit>(FWin);
    T->Work = R.Work;
    T->TextFile = R.Work ? R.Work->TextFile : nullptr;
    T->OldScrollVolume = R.OldScrollVolume;
    T->NewScrollVolume = R.NewScrollVolume;
    T->OldCaretSP = R.OldCaretSP;
    T->NewCaretSP = R.NewCaretSP;
    T->DelStartSP = R.DelStartSP;
    T->DelEndSP = R.DelEndSP;
    T->InputStartSP = R.InputStartSP;
    T->InputEndSP = R.InputEndSP;
    T->DelStr = R.DelStr;
    T->InputStr = R.InputStr;
    T->OldSelected = R.OldSelected;
    T->BoxDelPositions = R.BoxDelPositions;
    T->OldSelectStartSP = R.OldSelectStartSP;
    T->OldSelectEndSP = R.OldSelectEndSP;
    T->BoxInputPositions = R.BoxInputPositions;
    T->UndoConnectKind = R.UndoConnectKind;
    T->EditConnectKind = K;
    if (K == eckMultiEdit) T->AddMultiEdit(R);
    AddTask(std::move(T));
}

void TEditUndo::MultiEditDone() {
    FIsMultiEditing = false;
    if (FWin) FWin->MultiEditGroupOpen = false;
}

void TEditUndo::ReflectLastTaskSelectJump(const RStringPoint& OldSelectStartSP, const RStringPoint& OldSelectEndSP,
                                          const RStringPoint& OldCaretSP) {
    TTaskEdit* T = LastEditTask();
    if (!T) return;
    T->OldSelected = true;
    T->OldSelectStartSP = OldSelectStartSP;
    T->OldSelectEndSP = OldSelectEndSP;
    T->OldCaretSP = OldCaretSP;
}

bool TEditUndo::CanConnect(TEditConnectKind K) {
    if (K == eckMultiEdit && !FIsMultiEditing) {
        FIsMultiEditing = true;
        if (FWin) FWin->MultiEditGroupOpen = true;
        return false;
    }
    if (K != eckMultiEdit && FCaretJumped) {
        FCaretJumped = false;
        return false;
    }
    const TTaskEdit* T = LastEditTask();
    return T && K != eckNormal && K == T->EditConnectKind;
}

bool TEditUndo::CanConnectText(const REditResult& R, TEditConnectKind K) const {
    // A run of typing, Delete or Backspace joins the step only where the step left off (the
    // replay takes the joined range as one piece of text).
    const TTaskEdit* Last = LastEditTask();
    if (!Last) return false;
    if (K == eckKeyboardInput && !R.InputStartSP.Equals(Last->InputEndSP)) return false;
    if (K == eckBs && !R.DelEndSP.Equals(Last->DelStartSP)) return false;
    if (K == eckDel && !R.DelStartSP.Equals(Last->InputEndSP)) return false;
    if (K != eckKeyboardInput || R.DelStr.empty()) return true;
    // Typing over characters (overwrite) joins the step only when it goes on where the step
    // ended, all on one line: the overwritten text then follows the step's own in the text
    // before it.
    const TTaskEdit* T = LastEditTask();
    const auto OneLine = [](const String& S) { return S.find(u"\r\n") == String::npos; };
    return T && T->InputEndSP.Equals(R.DelStartSP) && T->DelEndSP.StringNo == T->DelStartSP.StringNo &&
           T->InputEndSP.StringNo == T->InputStartSP.StringNo && OneLine(R.DelStr);
}

void TEditUndo::ConnectEdit(const REditResult& R, TEditConnectKind K) {
    if (StopAddUndo()) return;
    TTaskEdit* T = LastEditTask();
    if (!T) return;
    switch (K) {
        case eckDel: {
            T->DelStr += R.DelStr;
            const int32_t Breaks = [&] {
                int32_t N = 0;
                for (size_t P = 0; (P = R.DelStr.find(u"\r\n", P)) != String::npos; P += 2) ++N;
                return N;
            }();
            if (Breaks == 0) {
                T->DelEndSP.ElementIndex += static_cast<int32_t>(R.DelStr.size());
            } else {
                T->DelEndSP.StringNo += Breaks;
                // The elements after the last break, plus the place after them.
                const size_t Last = R.DelStr.rfind(u"\r\n");
                T->DelEndSP.ElementIndex = static_cast<int32_t>(R.DelStr.size() - (Last + 2)) + 1;
            }
            break;
        }
        case eckBs:
            T->DelStr = R.DelStr + T->DelStr;
            T->DelStartSP = R.DelStartSP;
            T->InputStartSP = R.DelStartSP;
            T->InputEndSP = R.DelStartSP;
            break;
        case eckKeyboardInput:
            T->InputStr += R.InputStr;
            T->InputEndSP = R.InputEndSP;
            if (!R.DelStr.empty()) {
                T->DelStr += R.DelStr;
                T->DelEndSP.ElementIndex += static_cast<int32_t>(R.DelStr.size());
                if (T->UndoConnectKind == uckInput) T->UndoConnectKind = uckOverWrite;
            }
            break;
        case eckMultiEdit: T->AddMultiEdit(R); break;
        default: break;
    }
    if (K == eckDel || K == eckBs || K == eckKeyboardInput) {
        T->NewScrollVolume = R.NewScrollVolume;
        T->NewCaretSP = R.NewCaretSP;
    }
}
