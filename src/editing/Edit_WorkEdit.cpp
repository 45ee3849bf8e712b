// The edit engine of a pane: the edit step and the input path. Gateway of the document's text:
// strings change only in ExecuteDelete and ExecuteInput (and the box routines of the selection),
// called by ExecuteEdit, by the bulk rewrite and the node operations (Edit_WorkEditConvert.cpp,
// Edit_WorkEditNode.cpp), and by the undo and redo replays with the points the step recorded.
//
// Rules of the step:
// - Failures: the affected strings are saved first; an exception while the text changes restores
//   them (nothing recorded); one after the text changed (re-analysis, view) still records the step,
//   forces a whole analysis of every pane and of the next step. Either way FEditing and the
//   stop-draw bracket are closed by scope guards and the error reaches the error event ("編集エラー").
//   Typing or deleting inside one string saves nothing: it is one in-place change that throws
//   before it touches the text (a point outside the string, a reversed delete range:
//   std::out_of_range) or is done.
// - After a step every pane's caret stands exactly at the input end (JumpStringPoint, also beside
//   hidden markup). Every pane of the document is analysed before any pane's caret moves: a move
//   brings the other panes' carets along, and a pane scrolled there would lay out (and keep) rows
//   from tables that do not describe the changed text yet.
// - The sidebar's rows (outline, bookmarks, find hits) are built again after a step that analysed
//   the whole text or changed the body's line count: their body line numbers moved.
// - Bookmarks (step, undo and redo alike, MoveBookmarksAfterEdit): one on a deleted string goes to
//   the edit's first string, one on the first string stays unless line breaks were inserted at its
//   element 1 with nothing deleted, later ones move by the net change; none lands before the edit.
// - Typed, pasted and dropped text pass AdjustVlMarkupOfAnyInput: the own-markup runs the text
//   lands in close before it and open again after it, so no run is left open across a paragraph
//   break. Overwrite (GetOverWriteRange) replaces visible characters only: the range ends after the
//   last visible character it covers, never at the string's end (a run's closing tag behind the
//   caret stays; with no visible character left the text is inserted).
// - A paragraph tag is read only at a string's head, so text brought in by typing, a paste or a box
//   paste keeps the paragraph tag it starts with only where it heads a string that has none;
//   elsewhere the tag is dropped and the paragraph keeps its own. A pasted last line's tag heads
//   the new paragraph unless the paragraph the break goes into has a tag, which wins.
// - Daily typing count: InputByKeyboard adds the typed characters only when the text entered the
//   document (TEditApp::AddInputCharCount; a new day by the system clock or TEditApp::Today
//   restarts the count).
// - Ending node-only mode by an edit says whether a heading was added or removed, and goes through
//   TWinBase::EndNodeOnlyModeByEdit: on the active window's main pane the shell runs the node-only
//   command's own change (ChangeWorkStyleNodeOnlyMode), so the style list and the ini file lose the
//   mode as when the command ends it; another pane ends it in the window alone.
// - The step refreshes the toolbar (TWinBase::RefreshToolbar): typed text reaches it without a
//   command, and the undo and save buttons follow.
// - Typed characters arrive through the key entry (EditorKeyEntry: Enter as CRLF, other control
//   characters and Ctrl chords type nothing). The eight arrow commands of the key map run on the
//   focused pane's caret (TEditWorkCaret::CursorLeft .. CtrlCursorDown, mapped by writing
//   direction; a read-only pane scrolls instead) with Now.ExecutedCommand set while they run, so
//   Shift extends the selection and Shift+Alt makes it a box.

#include "editing/Edit_WorkEdit.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <stdexcept>

#include "base/All_Clipboard.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Markup.h"
#include "document/Unit_VlMarkup.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEditText.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_DocumentInfo.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "layout/Edit_WinBase.h"

namespace {

// Scope guards of the step: the window's editing flag and the stop-draw bracket are closed
// whatever happens inside.
class TEditingScope {
public:
    explicit TEditingScope(TWinBase* Win) : FWin(Win) {
        if (FWin) {
            FWin->BeginStopDraw();
            FWin->FEditing = true;
        }
    }
    ~TEditingScope() {
        if (!FWin) return;
        FWin->FEditing = false;
        if (std::uncaught_exceptions() > 0) FWin->EndStopNoDraw();
    }
    TEditingScope(const TEditingScope&) = delete;
    TEditingScope& operator=(const TEditingScope&) = delete;

private:
    TWinBase* FWin;
};

using EditText::Elements;
using EditText::FooterText;
using EditText::HeaderText;
using EditText::Len;
using EditText::ParagraphTagEnd;
using EditText::RunsOf;
using EditText::TStopDrawScope;
using EditText::WithoutParagraphTag;

String ErrorText(const std::exception& E) { return Utf8ToString(E.what()); }

}  // namespace

TEditWorkEdit::TEditWorkEdit(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work) {
    OnMessage = [this](const String& Mes) {
        if (FWin && FWin->Form()) ExecuteDialogMes(FWin->Form(), Mes);
    };
}

TEditWorkEdit::~TEditWorkEdit() = default;

namespace {
// One pane's editing objects; freed in reverse order, the edit engine first, as it reads the
// selection and the caret.
struct RWorkEditingObjects final : TWorkEditing {
    std::unique_ptr<TEditWorkCaret> Caret;
    std::unique_ptr<TEditWorkSelect> Select;
    std::unique_ptr<TEditWorkEdit> Edit;
};
}  // namespace

void MakeWorkEditing(TWinBase* Win, TWork& Work) {
    auto Objects = std::make_unique<RWorkEditingObjects>();
    Objects->Caret = std::make_unique<TEditWorkCaret>(Win, &Work);
    Objects->Select = std::make_unique<TEditWorkSelect>(Win, &Work);
    Objects->Edit = std::make_unique<TEditWorkEdit>(Win, &Work);
    Work.Caret = Objects->Caret.get();
    Work.Select = Objects->Select.get();
    Work.Edit = Objects->Edit.get();
    TWorkCaretPlace* CaretPlace = Objects->Caret.get();
    TWorkSelectPlace* SelectPlace = Objects->Select.get();
    Work.AdoptEditing(std::move(Objects), CaretPlace, SelectPlace);
}

TEditUndo* TEditWorkEdit::Undo() const {
    if (!FWork || !FWork->TextFile) return nullptr;
    return dynamic_cast<TEditUndo*>(FWork->TextFile->Undo());
}

bool TEditWorkEdit::CanEdit(bool RefuseStopEdit, bool NeedSelection, bool RefuseSelection, TWork*& Work) const {
    Work = FWork;
    if (!FWork) return false;
    if (RefuseStopEdit && FWork->Now.StopEdit) return false;
    const bool Selected = FWork->Select && FWork->Select->Selected();
    if (NeedSelection && !Selected) return false;
    if (RefuseSelection && Selected) return false;
    return true;
}

// --- Primitives ---------------------------------------------------------------------------------

void TEditWorkEdit::ExecuteDelete(const RStringPoint& S, const RStringPoint& E) {
    if (!FWork) return;
    TEditWorkAnalyze& A = *FWork->Analyze;
    assert(S.StringNo >= 0 && E.StringNo >= S.StringNo && E.StringNo < A.StringCount());
    if (S.StringNo == E.StringNo) {
        // Within one string: the rest of it moves up in place (a long paragraph is not copied).
        if (E.ElementIndex < S.ElementIndex || E.ElementIndex - 1 > A.StringTextLength(E.StringNo))
            throw std::out_of_range("the delete range lies outside the string");
        A.ReplaceStringNoText(S.StringNo, S.ElementIndex, E.ElementIndex - S.ElementIndex, String());
        return;
    }
    // Read in place (a long paragraph is not copied twice): the strings change only below.
    const String& First = A.TextList->Strings(S.StringNo);
    const String& Last = A.TextList->Strings(E.StringNo);
    // Both ends are checked before anything changes: a bad point throws with the text intact.
    const String Joined = First.substr(0, static_cast<size_t>(S.ElementIndex - 1)) +
                          Last.substr(static_cast<size_t>(E.ElementIndex - 1));
    A.ChangeStringNoText(S.StringNo, Joined);
    for (int32_t N = E.StringNo; N > S.StringNo; --N) A.DelStringNo(N);
}

RStringPoint TEditWorkEdit::ExecuteInput(const RStringPoint& P, const String& Text) {
    if (!FWork || Text.empty()) return RStringPoint{0, 0};
    TEditWorkAnalyze& A = *FWork->Analyze;
    assert(P.StringNo >= 0 && P.StringNo < A.StringCount());
    const String& Old = A.TextList->Strings(P.StringNo);  // read before any string changes
    if (Text.find(u"\r\n") == String::npos) {
        // Typing into one string: in place, so a keystroke moves only the text after it (a long
        // paragraph is neither copied nor moved to a new block).
        if (P.ElementIndex - 1 > static_cast<int32_t>(Old.size()))
            throw std::out_of_range("the input point lies past the string's end");
        A.ReplaceStringNoText(P.StringNo, P.ElementIndex, 0, Text);
        return RStringPoint{P.ElementIndex + Len(Text), P.StringNo};
    }
    const String Head = Old.substr(0, static_cast<size_t>(P.ElementIndex - 1));
    const String Tail = Old.substr(static_cast<size_t>(P.ElementIndex - 1));
    // Each piece but the last ends a string: it goes in as a new string before the old one,
    // which keeps the rest; the last piece heads the rest.
    size_t From = 0;
    int32_t No = P.StringNo;
    String Before = Head;
    bool Split = false;
    for (size_t Br; (Br = Text.find(u"\r\n", From)) != String::npos; From = Br + 2) {
        A.InsertStringNo(No, Before + Text.substr(From, Br - From));
        if (!Split) A.ChangeStringNoText(No + 1, Tail);
        Split = true;
        Before.clear();
        ++No;
    }
    const String Last = Text.substr(From);
    A.ChangeStringNoText(No, (Split ? String() : Head) + Last + Tail);
    return RStringPoint{(No == P.StringNo ? P.ElementIndex : 1) + Len(Last), No};
}

// --- The step -----------------------------------------------------------------------------------

AScrollVolume TEditWorkEdit::GetScrollVolumes() const {
    AScrollVolume R{};
    if (!FWin) {
        if (FWork && FWork->Scroll) R[FWork->WorkPain] = FWork->Scroll->ScrollVolume();
        return R;
    }
    for (int32_t P = wpMain; P <= FWin->FHighWorkPain; ++P) {
        TWork* W = FWin->GetWork(static_cast<TWorkPain>(P));
        if (W && W->TextFile == FWork->TextFile && W->Scroll) R[P] = W->Scroll->ScrollVolume();
    }
    return R;
}

void TEditWorkEdit::ExecuteEdit(const RStringPoint& DelStartSP, const RStringPoint& DelEndSP,
                                const RStringPoint& InputStartSP, const String& InputStr,
                                TEditConnectKind EditConnectKind) {
    if (!FWork || (FWin && FWin->FEditing)) return;
    TWork& W = *FWork;
    const TPain Pain = FWin ? FWin->Now.Pain : pnBody;
    if (Pain == pnHeadingFix) {
        if (DelStartSP.StringNo != W.Now.HeadingStringNo) return;
        if (DelStartSP.Equals(DelEndSP) && DelStartSP.Equals(InputStartSP) && InputStr.empty()) return;
    } else if (Pain == pnBody) {
        if (DelStartSP.StringNo < W.StartEnd->FEditStartStringNo || DelStartSP.StringNo > W.StartEnd->FEditEndStringNo)
            return;
    }

    try {
        TEditingScope Scope(FWin);
        TEditWorkSelect& Sel = *W.Select;
        const RStringPoint OldCaretSP = W.Caret->StringPoint();
        const bool OldSelected = Sel.Selected();
        RStringPoint OldSelS, OldSelE;
        if (OldSelected) Sel.GetSelectStartEndStringPoint(OldSelS, OldSelE);
        // A box edit is the edit of the box selection's own range; a command that rewrites another
        // range while a box stands (a string replaced whole) edits that range as a stream.
        const bool BoxMode = Sel.BoxSelectMode() && OldSelected && DelStartSP.Equals(OldSelS) && DelEndSP.Equals(OldSelE);

        // 5. What goes.
        // A box is inserted at the caret's own column, also past a short line's end.
        const RCaret StartCaret = DelStartSP.Equals(W.Caret->StringPoint()) ? W.Caret->Caret()
                                                                              : W.Caret->StringPointToCaret(DelStartSP);
        ABoxPositions BoxShown, BoxDel, BoxInput;
        String DelStr;
        if (!DelStartSP.Equals(DelEndSP)) {
            if (BoxMode) {
                // The columns the box shows, its end past a short line included (free caret); the
                // tags that keep runs and paragraphs whole stay (DelStr is the box as shown).
                BoxShown = Sel.GetBoxSelectStringPoints();
                BoxDel = BoxPiecesKeepingTags(BoxShown);
                // Nothing goes when the box holds only kept tags.
                const bool Takes = std::any_of(BoxDel.begin(), BoxDel.end(), [](const RBoxPositions& P) { return !P.Text.empty(); });
                if (Takes) DelStr = TEditWorkSelect::GetBoxText(BoxShown);
            } else {
                DelStr = Sel.GetRangeStr(DelStartSP, DelEndSP);
            }
        }

        // Text that replaces a box goes in at the box's top-left corner (the ordered start may be
        // the corner a drag began at, past the deleted text); a box pasted over a selection goes
        // in at the line and column where the selection began, which the delete leaves in place.
        RStringPoint InputAt = DelStartSP;
        if (BoxMode && !BoxShown.empty()) InputAt = RStringPoint{BoxShown.front().StartElement, BoxShown.front().StringNo};
        int32_t BoxLine = StartCaret.LineNo, BoxColumn = Sel.CaretHankakuColumn(StartCaret);
        if (BoxMode) {
            RCaret SC, EC;
            Sel.GetSelectStartEndCaret(SC, EC);
            BoxLine = SC.LineNo;
            BoxColumn = std::min(Sel.CaretHankakuColumn(SC), Sel.CaretHankakuColumn(EC));
        }

        RStringPoint InputEnd = InputAt;
        String Inserted = InputStr;
        const bool Changes = !DelStr.empty() || !InputStr.empty();
        if (Changes) {
            // 7, 8. The text: a failure here leaves it as it was.
            TEditWorkAnalyze& A = *W.Analyze;
            // A pasted box reaches one string further down per line it brings.
            const int32_t LastNo = std::max(DelEndSP.StringNo, DelStartSP.StringNo) +
                                   (FBoxPasting ? static_cast<int32_t>(CountText(u"\r\n", InputStr)) + 1 : 0);
            // The strings as they were, for a failure part way. Typing or deleting inside one
            // string is one change that fails before it touches the text or is done: nothing to
            // keep (a long paragraph is not copied for every keystroke).
            const bool OneChange = DelStartSP.Equals(DelEndSP) ? InputStr.find(u"\r\n") == String::npos
                                                                : InputStr.empty();
            const bool InOneString = OneChange && !BoxMode && !FBoxPasting && LastNo == DelStartSP.StringNo;
            AString Saved;
            for (int32_t N = DelStartSP.StringNo; !InOneString && N <= LastNo && N < A.StringCount(); ++N)
                Saved.push_back(A.StringNoText(N));
            const int32_t CountBefore = A.StringCount();
            bool Reanalysed = false;
            try {
                if (BoxMode) Sel.DeleteBoxPositions(BoxDel);
                else if (!DelStr.empty()) ExecuteDelete(DelStartSP, DelEndSP);
                if (InputStr.empty()) {
                    InputEnd = InputAt;
                } else if (FBoxPasting) {
                    // The tags a selection under the box keeps go back first, as a piece of the
                    // same step.
                    RBoxPositions Kept;
                    if (!FBoxPasteKept.empty() && !DelStr.empty() && !BoxMode) {
                        Kept = RBoxPositions{DelStartSP.StringNo, DelStartSP.ElementIndex, DelStartSP.ElementIndex, FBoxPasteKept};
                        ExecuteInput(DelStartSP, Kept.Text);
                        Kept.EndElement = Kept.StartElement + Len(Kept.Text);
                    }
                    if (!DelStr.empty()) {
                        // The box's lines are the view lines of the text without what went.
                        FForceNeedAllAnalyze = Reanalysed = true;
                        if (FWin) FWin->AnalyzeAllWork();
                        else A.AnalyzeAll();
                    }
                    // A box reaching past the document's end first gets the missing lines, as
                    // the first piece of the same step (its text the line breaks).
                    RBoxPositions Pad;
                    const bool OpenLast = !InputStr.ends_with(u"\r\n");
                    const int32_t Lines = static_cast<int32_t>(CountText(u"\r\n", InputStr)) + (OpenLast ? 1 : 0);
                    if (const int32_t Missing = BoxLine + Lines - A.LineCount(); Missing > 0) {
                        Pad.StringNo = A.StringCount() - 1;
                        Pad.StartElement = Len(A.StringNoText(Pad.StringNo)) + 1;
                        for (int32_t I = 0; I < Missing; ++I) Pad.Text += u"\r\n";
                        ExecuteInput(RStringPoint{Pad.StartElement, Pad.StringNo}, Pad.Text);
                        Pad.EndElement = 1;
                        FForceNeedAllAnalyze = Reanalysed = true;
                        if (FWin) FWin->AnalyzeAllWork();
                        else A.AnalyzeAll();
                    }
                    BoxInput = Sel.InsertBoxTextAt(BoxLine, BoxColumn, InputStr);
                    InputEnd = BoxInput.empty() ? InputAt
                                                : RStringPoint{BoxInput.back().EndElement, BoxInput.back().StringNo};
                    Inserted = TEditWorkSelect::GetBoxText(BoxInput);
                    if (!Pad.Text.empty()) BoxInput.insert(BoxInput.begin(), Pad);
                    if (!Kept.Text.empty()) BoxInput.insert(BoxInput.begin(), Kept);
                } else {
                    // Text typed over a box goes in at its corner as at a caret: the runs it lands
                    // in close and open again around its line breaks, the paragraph tag stays
                    // first (read from the text without the box).
                    if (BoxMode && W.WorkStyle.VlMarkupEnable) {
                        RStringPoint At = InputAt;
                        AdjustVlMarkupOfAnyInput(InputAt, At, Inserted);
                    }
                    const RCaret& C = W.Caret->Caret();
                    if (W.Now.FreeCaretEnable && C.CharIndex >= 1 && DelStartSP.Equals(DelEndSP) && !ImeComposing) {
                        const int32_t N = C.CharIndex - (A.ViewLineCharLength(C.LineNo) + 1);
                        if (N > 0) Inserted = String(static_cast<size_t>(N), u' ') + InputStr;
                    }
                    InputEnd = ExecuteInput(InputAt, Inserted);
                }
            } catch (...) {
                while (A.StringCount() > CountBefore) A.DelStringNo(DelStartSP.StringNo + 1);
                while (A.StringCount() < CountBefore) A.InsertStringNo(DelStartSP.StringNo + 1, String());
                for (size_t I = 0; I < Saved.size(); ++I)
                    A.ChangeStringNoText(DelStartSP.StringNo + static_cast<int32_t>(I), Saved[I]);
                if (Reanalysed) {
                    if (FWin) FWin->AnalyzeAllWork();
                    else A.AnalyzeAll();
                }
                throw;
            }
            if (BoxInput.empty() && FBoxPasting) Inserted.clear();

            // 9, 10. The text has changed: from here on the step is recorded whatever happens.
            // A box that held only kept tags took nothing: the step is the input alone.
            const bool Took = !BoxMode || !DelStr.empty();
            MakeEditResult(Took ? DelStartSP : InputAt, Took ? DelEndSP : InputAt,
                           BoxMode || !InputAt.Equals(DelStartSP) ? InputAt : InputStartSP, InputEnd, DelStr,
                           Inserted, Took ? BoxDel : ABoxPositions(), BoxInput,
                           EditConnectKind, OldSelected, OldSelS, OldSelE, OldCaretSP, BoxMode);
            String Failure;
            try {
                std::vector<TWork*> Panes;
                if (FWin) {
                    for (int32_t P = wpMain; P <= FWin->FHighWorkPain; ++P) {
                        TWork* Other = FWin->GetWork(static_cast<TWorkPain>(P));
                        if (!Other || Other->TextFile != W.TextFile || !Other->Edit) continue;
                        Other->Edit->FForceNeedAllAnalyze = Other->Edit->FForceNeedAllAnalyze || FForceNeedAllAnalyze;
                        Panes.push_back(Other);
                    }
                }
                if (Panes.empty()) Panes.push_back(FWork);
                std::vector<RPaneAnalysed> Analysed;
                for (TWork* Pane : Panes)
                    Analysed.push_back(AnalyzeWorkAfterEdit(Pane, BoxMode || !BoxInput.empty(), Analysed.empty()));
                for (size_t I = 0; I < Analysed.size(); ++I) RefreshWorkAfterEdit(Analysed[I], I == 0);
            } catch (const std::exception& E) {
                Failure = ErrorText(E);
            }
            if (!FStopAddUndo) AddEditUndo(EditConnectKind, BoxMode);
            // Typed text reaches the step without a command: the undo and save buttons follow
            // here (the bracket's end repaints).
            if (FWin) FWin->RefreshToolbar();
            if (!Failure.empty()) {
                // The tables may lag behind the text: the next step analyses everything.
                FForceNeedAllAnalyze = true;
                if (FWin) FWin->AnalyzeAllWork();
                RaiseErrorMessage(u"編集エラー", u"TEditWorkEdit.ExecuteEdit", Failure);
            }
        }

        // 11. Page header and footer counts without spaces; the paper and page numbers appear or
        // go when the text crosses the style's minimum count.
        if (W.Nombre) {
            W.Nombre->RefreshCountedNeed();
            W.Nombre->RefreshNombreFirst();
        }
        // 12.
        if (FWin) FWin->EndStopDraw();
        W.Caret->SetLastEditStringPoint(W.Caret->StringPoint());
        RestartAutoSave();
    } catch (const std::exception& E) {
        RaiseErrorMessage(u"編集エラー", u"TEditWorkEdit.ExecuteEdit", ErrorText(E));
    }
}

void TEditWorkEdit::MakeEditResult(const RStringPoint& DelStartSP, const RStringPoint& DelEndSP,
                                   const RStringPoint& InputStartSP, const RStringPoint& InputEndSP,
                                   const String& DelStr, const String& InputStr, const ABoxPositions& BoxDel,
                                   const ABoxPositions& BoxInput, TEditConnectKind Kind, bool OldSelected,
                                   const RStringPoint& OldSelectStartSP, const RStringPoint& OldSelectEndSP,
                                   const RStringPoint& OldCaretSP, bool) {
    TEditUndo* U = Undo();
    const bool Continuing = Kind == eckMultiEdit && U && U->IsMultiEditing();
    REditResult& R = FEditResult;
    if (!Continuing) {
        R.OldScrollVolume = FEditResult.NewScrollVolume;  // replaced below; keeps the array's size
        R.OldScrollVolume = GetScrollVolumes();
        R.OldSelectStartSP = OldSelected ? OldSelectStartSP : RStringPoint{};
        R.OldSelectEndSP = OldSelected ? OldSelectEndSP : RStringPoint{};
        R.OldCaretSP = OldCaretSP;
        R.NewCaretSP = OldSelected && !ImeComposing ? InputStartSP : InputEndSP;
    }
    R.OldSelected = OldSelected;
    R.DelStartSP = DelStartSP;
    R.DelEndSP = DelEndSP;
    R.InputStartSP = InputStartSP;
    R.InputEndSP = InputEndSP;
    R.DelStr = DelStr;
    R.InputStr = InputStr;
    R.BoxDelPositions = BoxDel;
    R.BoxInputPositions = BoxInput;
    FOldEditConnectKind = Kind;
}

void MoveBookmarksAfterEdit(TNumberList* List, const RStringPoint& S, const RStringPoint& E, const RStringPoint& InputStart,
                   const RStringPoint& InputEnd) {
    if (!List || List->Count() == 0) return;
    const int32_t Added = InputEnd.StringNo - InputStart.StringNo;
    const int32_t Net = (S.StringNo - E.StringNo) + Added;
    if (Net == 0 && S.StringNo == E.StringNo) return;
    const bool FirstMoves = S.Equals(E) && InputStart.ElementIndex == 1 && Added > 0;
    AInteger Items = List->Integers();
    List->Clear();
    for (int32_t& N : Items) {
        if (N > E.StringNo) N += Net;
        else if (N > S.StringNo) N = S.StringNo;
        else if (N == S.StringNo && FirstMoves) N += Net;
    }
    std::sort(Items.begin(), Items.end());
    Items.erase(std::unique(Items.begin(), Items.end()), Items.end());
    for (int32_t N : Items) List->AddNumber(N);
}

TEditWorkEdit::RPaneAnalysed TEditWorkEdit::AnalyzeWorkAfterEdit(TWork* Work, bool BoxMode, bool FirstPane) {
    TWork& W = *Work;
    TEditWorkAnalyze& A = *W.Analyze;
    const REditResult& R = FEditResult;
    const RStringPoint& S = R.DelStartSP;
    const RStringPoint& E = R.DelEndSP;
    const RStringPoint& IE = R.InputEndSP;
    const bool Whole = W.Edit->FForceNeedAllAnalyze || BoxMode || W.WorkStyle.CellEnable || W.WorkStyle.NodeOnlyMode ||
                       A.StringInfoList()->IsHeading(S.StringNo);
    // 2. Bookmarks, once per step (the panes share the document's list). A box takes and brings
    // pieces of lines, never whole strings: its half moves no bookmark.
    if (FirstPane)
        MoveBookmarksAfterEdit(A.BookmarkList, S, R.BoxDelPositions.empty() ? E : S, R.InputStartSP,
                               R.BoxInputPositions.empty() ? IE : R.InputStartSP);
    const int32_t OldLineCount = A.LineCount();
    // 3.
    if (Whole) {
        A.AnalyzeStringInfo(0);
        W.StartEnd->RefreshEditStartEndStringNo(W.WorkStyle.NodeOnlyMode ? IE.StringNo : -1);
        A.AnalyzeLineInfo();
        W.StartEnd->RefreshEditStartEndLineNo();
        if (W.WorkStyle.CellEnable && A.CellInfoList())
            A.CellInfoList()->RfreshCellInfosAfterAdd(W.WorkStyle.LineNoStartOffset);
        W.StartEnd->RefreshViewStartEndLineNo();
    } else {
        A.AnalyzeLineInfoEdited(S.StringNo, E.StringNo, IE.StringNo);
        W.StartEnd->RefreshEditStartEndLineNo();
    }
    return RPaneAnalysed{Work, Whole, OldLineCount};
}

void TEditWorkEdit::RefreshWorkAfterEdit(const RPaneAnalysed& Pane, bool FirstPane) {
    TWork* Work = Pane.Work;
    TWork& W = *Work;
    TEditWorkAnalyze& A = *W.Analyze;
    const REditResult& R = FEditResult;
    const RStringPoint& IE = R.InputEndSP;
    const bool Whole = Pane.Whole;
    const int32_t OldLineCount = Pane.OldLineCount;
    // 4.
    RCaret NewCaret = W.Caret->StringPointToCaret(IE);
    NewCaret.AfterIsMarkup = false;
    W.Caret->SetCaret(NewCaret);
    if (!ImeComposing && W.Select) W.Select->ClearSelect(false);
    W.StartEnd->RefreshViewStartEndLineNo();
    // 5. Lines added or removed move the body line numbers the sidebar's rows show (outline,
    // bookmarks, find hits): their table is built again, as after a heading edit.
    if (FWin) {
        const TPain P = FWin->Now.Pain;
        const bool LinesMoved = A.LineCount() != OldLineCount;
        FWin->RefreshView(Work, true, Whole || P == pnHeadingFix, Whole || LinesMoved || P == pnSidebar, false, true);
    }
    // The lines added or removed change the scroll range: the body's bars take it (their thumbs
    // and marks are drawn with the caret's move below). A layout that kept the body's place
    // leaves the bars alone.
    if (W.ScrollbarBody) {
        W.ScrollbarBody->ReflectScrollbar();
        W.ScrollbarBody->ReflectMark(false);
    }
    // 6. Every pane ends with its caret at the input end.
    TEditUndo* U = Undo();
    if (!ImeComposing && !(U && U->IsMultiEditing())) {
        // The caret keeps the exact input end (also beside hidden markup), so typing goes on
        // where it left off.
        if (FWin) FWin->BeginStopDraw();
        W.Caret->JumpStringPoint(IE, cdReJump, mcNormal);
        if (FWin) FWin->EndStopNoDraw();
    } else {
        W.Caret->ReCalcCaret();
    }
    // 7.
    if (FirstPane) ExecuteModified();
    // 8.
    if (W.WorkStyle.DocumentInfoKind == dikCharCount && A.AllCharCountDone) {
        const auto Count = [&](String T) {
            DeleteMarkup(W.Now.MarkupStatus, T);
            return GetCharLengthWithoutLineBreak(T, true);
        };
        A.AllCharCount += Count(R.InputStr) - Count(R.DelStr);
    }
    // 9.
    if (FWin)
        if (auto* D = dynamic_cast<TPartsDocumentInfo*>(FWin->DocumentInfo)) D->RefreshDocumentInfo();
    W.Edit->FForceNeedAllAnalyze = false;
}

void TEditWorkEdit::AddEditUndo(TEditConnectKind EditConnectKind, bool BoxMode) {
    REditResult& R = FEditResult;
    R.Work = FWork;
    R.NewScrollVolume = GetScrollVolumes();
    if (EditConnectKind == eckMultiEdit) R.UndoConnectKind = uckMultiEdit;
    else if ((BoxMode && !R.DelStr.empty()) || (!R.BoxInputPositions.empty() && !R.InputStr.empty()))
        R.UndoConnectKind = uckBox;
    else if (!R.DelStr.empty() && !R.InputStr.empty()) R.UndoConnectKind = uckOverWrite;
    else if (!R.DelStr.empty()) R.UndoConnectKind = uckDelete;
    else R.UndoConnectKind = uckInput;
    if (TEditUndo* U = Undo()) U->UndoAddEdit(R, EditConnectKind);
}

void TEditWorkEdit::ReflectNewScrollVolumeToLastTask() {
    TEditUndo* U = Undo();
    TTaskEdit* T = U ? U->LastEditTask() : nullptr;
    if (!T) return;
    const AScrollVolume V = GetScrollVolumes();
    for (int32_t P = 0; P < TWorkPainCount; ++P) T->ReflectNewScrollVolume(static_cast<TWorkPain>(P), V[P]);
}

void TEditWorkEdit::ExecuteModified() {
    if (FWin) FWin->ExecuteModified();
    if (FWork && FWork->TextFile && !FWork->TextFile->Modified) {
        // A pane that is not the focused one (another window's layout) marks its own document.
        FWork->TextFile->Modified = true;
        FWork->TextFile->IsNewEmpty = false;
    }
}

void TEditWorkEdit::RestartAutoSave() {
    // The document's automatic save restarts with every change through the window's
    // ExecuteModified (step, undo and redo alike); a step that changed nothing leaves it running,
    // so keys that change nothing (a backspace at the text's start) never put off the save of
    // the changes already made.
}

// --- Input path ---------------------------------------------------------------------------------

bool TEditWorkEdit::ShiftHeld() const {
    return FWin && FWin->Form() && FWin->Form()->KeyDownShift().Contains(ssShift);
}

void TEditWorkEdit::GetOverWriteRange(const String& Str, RStringPoint& StartSP, RStringPoint& EndSP) const {
    StartSP = FWork->Caret->StringPoint();
    EndSP = StartSP;
    const String S = FWork->Analyze->StringNoText(StartSP.StringNo);
    const ABoolean H = FWork->Analyze->GetHiddenElements(StartSP.StringNo, pnBody);
    const int32_t N = GetCharLength(Str);
    if (N <= 0 || StartSP.ElementIndex > Len(S)) return;
    // The end is the element just after the n-th visible character, not the start of the next
    // one: hidden markup between them (a run's opening tag) stays.
    int32_t Last = CharIndexToElement(S, StartSP.ElementIndex, N, H);
    if (Last > Len(S)) {
        // Fewer visible characters follow than are typed: the range ends after the last of them,
        // never at the string's end, so hidden markup behind them (a run's closing tag) stays.
        // With none at all nothing is overwritten.
        Last = Len(S);
        while (Last >= StartSP.ElementIndex && H.size() > static_cast<size_t>(Last) && H[static_cast<size_t>(Last)]) --Last;
        if (Last < StartSP.ElementIndex) return;
        Last = GetCharTopElement(S, Last, H);
    }
    EndSP.ElementIndex = std::min(Last + GetCharElementLength(S, Last), Len(S) + 1);
    if (EndSP.ElementIndex < StartSP.ElementIndex) EndSP.ElementIndex = StartSP.ElementIndex;
}

void TEditWorkEdit::AdjustVlMarkupOfInput(RStringPoint& S, RStringPoint& E, String& Str) const {
    TEditWorkAnalyze& A = *FWork->Analyze;
    if (S.StringNo == E.StringNo) {
        // Read in place; the string's highest run number matters only when the input brings runs.
        static const String NoText;
        const String& T = S.StringNo >= 0 && S.StringNo < A.StringCount() ? A.TextList->Strings(S.StringNo) : NoText;
        if (Str.find(u"[<") != String::npos) RenumberVlMarkupRuns(std::max(MaxVlMarkupRunNumber(T), 0) + 1, Str);
        // A replaced range keeps the tags of the runs it cuts into: those opened before it close
        // before the new text, those closed after it open again after the new text.
        if (StringPointLess(S, E)) {
            const String Kept = GetDeleteRangeKeptTags(S, E);
            const size_t Open = std::min(Kept.find(u"[<"), Kept.size());
            Str = Kept.substr(0, Open) + Str + Kept.substr(Open);
        }
        // The paragraph tag stays whole: a range that starts at or inside it starts behind it.
        const int32_t TagEnd = ParagraphTagEnd(T);
        if (TagEnd > 0 && S.ElementIndex <= TagEnd) {
            S.ElementIndex = TagEnd + 1;
            E.ElementIndex = std::max(E.ElementIndex, S.ElementIndex);
        }
        if (TagEnd > 0 || S.ElementIndex > 1) Str = WithoutParagraphTag(Str);
        return;
    }
    const String First = A.StringNoText(S.StringNo), Last = A.StringNoText(E.StringNo);
    // Cut runs close innermost first and open again outermost first.
    String Closers;
    for (const RVlMarkupInfo& R : RunsOf(First))
        if (R.MarkupHeaderEndElement < S.ElementIndex && R.MarkupFooterStartElement >= S.ElementIndex)
            Closers = FooterText(First, R) + Closers;
    const String Prefix = Elements(First, 1, S.ElementIndex) + Closers;
    String Rest;
    for (const RVlMarkupInfo& R : RunsOf(Last))
        if (R.MarkupHeaderEndElement < E.ElementIndex && R.MarkupFooterStartElement >= E.ElementIndex)
            Rest += HeaderText(Last, R);
    Rest += Elements(Last, E.ElementIndex, Len(Last) + 1);
    if (!Prefix.empty()) Str = WithoutParagraphTag(Str);
    const int32_t Base = std::max(MaxVlMarkupRunNumber(Prefix), 0) + 1;
    RenumberVlMarkupRuns(Base, Str);
    RenumberVlMarkupRuns(std::max(Base, MaxVlMarkupRunNumber(Str)) + 1, Rest);
    Str = Prefix + Str + Rest;
    S.ElementIndex = 1;
    E.ElementIndex = Len(Last) + 1;
}

void TEditWorkEdit::AdjustVlMarkupOfMultiLineInput(RStringPoint& S, RStringPoint& E, String& Str) const {
    TEditWorkAnalyze& A = *FWork->Analyze;
    String Closers, Tag, Openers;
    int32_t Base = 0;
    const String First = A.StringNoText(S.StringNo);
    if (S.StringNo == E.StringNo) {
        const int32_t TagEnd = ParagraphTagEnd(First);
        if (TagEnd > 0) {
            Tag = Elements(First, 1, TagEnd + 1);
            // The break goes behind the tag, which then heads both paragraphs.
            if (S.ElementIndex <= TagEnd) S.ElementIndex = TagEnd + 1;
            E.ElementIndex = std::max(E.ElementIndex, S.ElementIndex);
        }
        // The runs the range cuts into keep their tags: one opened before it closes before the
        // break, one closed after it opens again behind the break (one around the whole range does
        // both).
        for (const RVlMarkupInfo& R : RunsOf(First)) {
            if (R.MarkupHeaderEndElement < S.ElementIndex && R.MarkupFooterStartElement >= S.ElementIndex)
                Closers = FooterText(First, R) + Closers;
            if (R.MarkupHeaderEndElement < E.ElementIndex && R.MarkupFooterStartElement >= E.ElementIndex)
                Openers += HeaderText(First, R);
        }
        Base = std::max(MaxVlMarkupRunNumber(First), 0);
    } else {
        const String Last = A.StringNoText(E.StringNo);
        for (const RVlMarkupInfo& R : RunsOf(First))
            if (R.MarkupHeaderEndElement < S.ElementIndex && R.MarkupFooterStartElement >= S.ElementIndex)
                Closers = FooterText(First, R) + Closers;
        if (const int32_t TagEnd = ParagraphTagEnd(Last); TagEnd > 0) {
            Tag = Elements(Last, 1, TagEnd + 1);
            if (E.ElementIndex <= TagEnd) E.ElementIndex = TagEnd + 1;
        }
        for (const RVlMarkupInfo& R : RunsOf(Last))
            if (R.MarkupHeaderEndElement < E.ElementIndex && R.MarkupFooterStartElement >= E.ElementIndex)
                Openers += HeaderText(Last, R);
        Base = std::max({MaxVlMarkupRunNumber(First), MaxVlMarkupRunNumber(Last), 0});
    }
    // The new runs never share an id with the string they go into.
    RenumberVlMarkupRuns(Base + 1, Str);
    // The first line heads a string only when nothing of the old string stands before it.
    if (S.ElementIndex > 1 || (S.StringNo == E.StringNo && !Tag.empty())) Str = WithoutParagraphTag(Str);
    if (Closers.empty() && Tag.empty() && Openers.empty()) return;
    // The tag and the reopened runs head the new last paragraph, before the old string's rest:
    // the old paragraph's tag wins over one the last line brings.
    const size_t LastBreak = Str.rfind(u"\r\n");
    const size_t At = LastBreak == String::npos ? Str.size() : LastBreak + 2;
    const String LastLine = Str.substr(At);
    const int32_t LastTagEnd = ParagraphTagEnd(LastLine);
    const String HeadTag = Tag.empty() ? Elements(LastLine, 1, LastTagEnd + 1) : Tag;
    Str = Closers + Str.substr(0, At) + HeadTag + Openers + Elements(LastLine, LastTagEnd + 1, Len(LastLine) + 1);
}

void TEditWorkEdit::AdjustVlMarkupOfAnyInput(RStringPoint& S, RStringPoint& E, String& Str) const {
    if (Str.find(u"\r\n") == String::npos) AdjustVlMarkupOfInput(S, E, Str);
    else AdjustVlMarkupOfMultiLineInput(S, E, Str);
}

String TEditWorkEdit::ContinueItemize(const String& Str, const RStringPoint& StartSP, const RStringPoint& EndSP) const {
    if (!FKeyboardInputing || Str != u"\r\n" || !StartSP.Equals(EndSP)) return Str;
    const String S = FWork->Analyze->StringNoText(StartSP.StringNo);
    if (StartSP.ElementIndex != Len(S) + 1) return Str;
    String R = Str;
    const RWorkStyle& St = FWork->WorkStyle;
    if (St.ItemizeListmarkEnable && !S.empty() && AppOption().ItemizeListmarkText.find(S[0]) != String::npos) {
        R += S[0];
        if (S.size() > 1 && S[1] == u' ') R += u' ';
        else if (S.size() > 1 && S[1] == u'\u3000') R += u'\u3000';
    }
    if (St.ItemizeNumberEnable) R += GetNextItemizeNumberText(StartSP.StringNo + 1);
    return R;
}

String TEditWorkEdit::GetNextItemizeNumberText(int32_t NextStringNo) const {
    const RWorkStyle& St = FWork->WorkStyle;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const auto NumberOf = [&](int32_t StringNo, String& NextHeader) {
        int32_t Number = 0;
        NextHeader.clear();
        if (StringNo < 0 || StringNo >= A.StringCount()) return 0;
        GetNumberHeaderInfo(A.StringNoText(StringNo), St.ItemizeNumberPrevStrs, St.ItemizeNumberDividers,
                            St.ItemizeNumberIrohaniEnable, St.ItemizeNumberAiueoEnable, FWork->Now.MarkupStatus, Number,
                            NextHeader);
        return Number;
    };
    String Next, Unused;
    const int32_t Number = NumberOf(NextStringNo - 1, Next);
    if (Number == 0) return String();
    return Number < 2 || Number == NumberOf(NextStringNo - 2, Unused) + 1 ? Next : String();
}

void TEditWorkEdit::InputExecute(const String& StrIn, bool Keyboard) {
    if (!FWork || (FWin && FWin->FEditing)) return;
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    const auto HeadingCount = [&] {
        return W.Analyze->HeadingInfoList() ? W.Analyze->HeadingInfoList()->HeadingCount() : 0;
    };
    const int32_t OldHeadingCount = HeadingCount();
    struct TKeyboardScope {
        bool& Flag;
        ~TKeyboardScope() { Flag = false; }
    } KeyboardScope{FKeyboardInputing};
    FKeyboardInputing = Keyboard;

    String Str = StrIn;
    RStringPoint S, E;
    const bool Selected = W.Select->Selected();
    if (Selected) W.Select->GetSelectStartEndStringPoint(S, E);
    else if (W.OverWrite()) GetOverWriteRange(Str, S, E);
    else S = E = W.Caret->StringPoint();
    const bool Box = (Selected && W.Select->BoxSelectMode()) || FBoxPasting;
    if (W.WorkStyle.VlMarkupEnable && !Box) {
        AdjustVlMarkupOfAnyInput(S, E, Str);
    } else if (W.WorkStyle.VlMarkupEnable && FBoxPasting) {
        // A stream selection under a pasted box goes as any selection's delete does, keeping the
        // tags of the runs it cuts into (the step puts them back first).
        if (Selected && !W.Select->BoxSelectMode() && StringPointLess(S, E)) {
            FBoxPasteKept = GetDeleteRangeKeptTags(S, E);
            RenumberJoinedRuns(S, E, FBoxPasteKept);
        }
        // A pasted box's runs take ids above those of every string its lines go into.
        int32_t Max = std::max(MaxVlMarkupRunNumber(FBoxPasteKept), 0);
        const int32_t Lines = static_cast<int32_t>(CountText(u"\r\n", Str)) + 1;
        for (int32_t N = S.StringNo; N < W.Analyze->StringCount() && N <= S.StringNo + Lines; ++N)
            Max = std::max(Max, MaxVlMarkupRunNumber(W.Analyze->StringNoText(N)));
        RenumberVlMarkupRuns(Max + 1, Str);
    }
    if (!ShiftHeld() && (W.WorkStyle.ItemizeListmarkEnable || W.WorkStyle.ItemizeNumberEnable))
        Str = ContinueItemize(Str, S, E);
    struct TKeptScope {
        String& Kept;
        ~TKeptScope() { Kept.clear(); }
    } KeptScope{FBoxPasteKept};
    TEditUndo* U = Undo();
    const TEditConnectKind Kind = U && U->IsMultiEditing() ? eckMultiEdit : Keyboard ? eckKeyboardInput : eckNormal;

    bool SwitchedOff = false;
    {
        TStopDrawScope Draw(FWin);
        ExecuteEdit(S, E, S, Str, Kind);
        if (W.WorkStyle.NodeOnlyMode && HeadingCount() != OldHeadingCount) {
            SwitchedOff = true;
            if (FWin) FWin->EndNodeOnlyModeByEdit(&W);
            else W.WorkStyle.NodeOnlyMode = false;
            W.Caret->JumpStringPoint(FEditResult.InputEndSP, cdNone, mcLeap);
        }
    }
    if (SwitchedOff) {
        const bool Added = HeadingCount() > OldHeadingCount;
        OnMessage(Added ? u"新しい見出しが挿入されたためノード限定編集モードを解除しました。"
                        : u"見出しが削除されたためノード限定編集モードを解除しました。");
    }
}

void TEditWorkEdit::InputByKeyboard(const String& S) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    FEditResult.InputEndSP = RStringPoint{0, -1};
    InputExecute(S, true);
    // Only text that entered the document counts towards the day's typing.
    if (FEditResult.InputEndSP.StringNo >= 0 && FWin && AppOption().InputCharCountOneDayEnable)
        FWin->AddInputCharCount(GetCharLength(S));
}
