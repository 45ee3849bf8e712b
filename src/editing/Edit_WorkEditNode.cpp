// Outline operations of the edit engine (fold and check marks, adding, deleting and moving a
// node, its level), the text edits of an input-method composition, and the drag move of the
// selection. The node operations change whole strings through the step's primitives, analyse the
// document once and record one undo step each, with the bookmark list before and after
// (TTaskEdit::BookmarksKept: a moved node's bookmarks go with it, also through undo and redo).
//
// Rules:
// - Fold and check marks come from the heading's own record (all headings, also those under a
//   folded one). TreeOpenCloseToggle folds all while any heading is unfolded (ExistsCloseNode),
//   else unfolds all: keyed on "some heading is folded" it would never unfold. Meanwhile
//   TWork::TreeEditing holds the line scroll: the view stays where the writer had it.
// - No node operation addresses a string past the last: NodeAdd after a non-empty last string adds
//   a line break first, a deleted or moved last node takes the line break before it, a node moved
//   past the last ends at the document's end. Node ranges end at the last string. NodeAdd with
//   own-markup headings writes "[=lvN]（見出し）".
// - Composition edits: ImeStrDelete/ImeInput run with the undo's StopAddUndo (cleared by a scope
//   guard) and count nothing; ImeResultInput deletes a selection keeping own runs, enters the text
//   through the input path, and adds the result's visible length to the day's count once. Its
//   caret move ends the selection last, after the steps' own toolbar refresh: it refreshes the
//   toolbar again.
// - Drag move (DragCutOrCopyPasteTo; MouseDragCutOrCopyPaste takes the window point): nothing when
//   the drop lies in the selection or on its ends; the removal keeps the tags of runs it cuts; the
//   text is selected where the step actually put it (its input start and end), not by the dragged
//   text's length; one multi-edit step whose undo restores text, selection and caret. Box
//   selections are not dragged.

#include <algorithm>
#include <climits>

#include "base/Unit_FlagScope.h"
#include "base/Unit_NumberList.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_Markup.h"
#include "document/Unit_StringInfo.h"
#include "document/Unit_VlMarkup.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkEditText.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_AppOption.h"

using EditText::Len;
using EditText::TStopDrawScope;

namespace {

const RHeadingInfo* FindHeading(THeadingInfoList* H, int32_t StringNo) {
    if (!H) return nullptr;
    for (int32_t I = 0; I < H->Count(); ++I)
        if (const RHeadingInfo* R = H->Item(I); R && R->StringNo == StringNo) return R;
    return nullptr;
}

// The node the outline commands act on: the one the outline bar or a caret move last named, else
// the caret's (a document just opened, its caret not moved yet, has named none).
int32_t CurrentNodeHeading(TWork& W) {
    if (W.HeadingStringNo >= 0) return W.HeadingStringNo;
    const THeadingInfoList* H = W.Analyze->HeadingInfoList();
    return H ? H->StringNoToHeadingStringNo(W.Caret->StringPoint().StringNo) : -1;
}

String Entry(const TStringList* L, int32_t Index) {
    return L && Index >= 0 && Index < L->Count() ? (*L)[Index] : String();
}

AInteger Bookmarks(TEditWorkAnalyze& A) { return A.BookmarkList ? A.BookmarkList->Integers() : AInteger{}; }

void SetBookmarks(TEditWorkAnalyze& A, const AInteger& Items) {
    if (!A.BookmarkList) return;
    A.BookmarkList->Clear();
    for (int32_t N : Items) A.BookmarkList->AddNumber(N);
}

// Bookmarks after the strings First .. First + Count - 1 moved to stand at To (counted in the
// text without them): the moved strings' marks go with them.
void MoveBookmarksWithStrings(TEditWorkAnalyze& A, int32_t First, int32_t Count, int32_t To) {
    AInteger Items = Bookmarks(A);
    for (int32_t& N : Items) {
        if (N >= First && N < First + Count) {
            N = To + (N - First);
        } else {
            const int32_t Without = N < First ? N : N - Count;
            N = Without < To ? Without : Without + Count;
        }
    }
    std::sort(Items.begin(), Items.end());
    SetBookmarks(A, Items);
}

// The node of a heading, its end clamped to the last string (the chapter range of the last node
// runs to "no end").
void NodeRange(TEditWorkAnalyze& A, int32_t Heading, int32_t& First, int32_t& Last) {
    A.GetChapterStartEndStringNo(Heading, First, Last);
    Last = std::min(Last, A.StringCount() - 1);
}

String JoinStrings(TEditWorkAnalyze& A, int32_t First, int32_t Last) {
    String R;
    for (int32_t N = First; N <= Last; ++N) R += (N > First ? u"\r\n" : u"") + A.StringNoText(N);
    return R;
}

}  // namespace

// --- Fold and check marks -----------------------------------------------------------------------

void TEditWorkEdit::ChangeHeadingHeader(int32_t StringNo, int32_t Mode) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || FWork->WorkStyle.OutlineKind != okLevelHeader) return;
    TWork& W = *FWork;
    const RHeadingInfo* H = FindHeading(W.Analyze->HeadingInfoList(), StringNo);
    if (!H || H->OutlineLevel <= 0) return;
    const int32_t Level = H->OutlineLevel;
    const TStringList* Lists[4] = {W.Now.OutlineKindLevelHeaderTexts.get(), W.Now.OutlineKindLevelHeaderFoldedTexts.get(),
                                   W.Now.OutlineKindLevelHeaderCheckedTexts.get(),
                                   W.Now.OutlineKindLevelHeaderFoldedCheckedTexts.get()};
    // States 0 plain, 1 folded, 2 checked, 3 folded-checked; -1: no change.
    static constexpr int32_t Target[4][6] = {
        {1, -1, 1, 2, -1, 2}, {-1, 0, 0, 3, -1, 3}, {3, -1, 3, -1, 0, 0}, {-1, 2, 2, -1, 1, 1}};
    const int32_t State = (H->Folded ? 1 : 0) + (H->Checked ? 2 : 0);
    if (Mode < 0 || Mode > 5) return;
    const int32_t To = Target[State][Mode];
    if (To < 0 || !Lists[To] || Lists[To]->Count() < Level) return;
    const String Old = Entry(Lists[State], Level - 1);
    const String S = W.Analyze->StringNoText(StringNo);
    if (Old.empty() || S.rfind(Old, 0) != 0) return;
    const RStringPoint From{1, StringNo}, End{Len(Old) + 1, StringNo};
    const String New = Entry(Lists[To], Level - 1);
    if (FTreeEdiging) {
        FTreePieces.push_back({From, End, New});
        return;
    }
    ExecuteEdit(From, End, From, New, eckNormal);
}

void TEditWorkEdit::ToggleOneCharHeaderCheck(int32_t StringNo) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    const String Marks = W.WorkStyle.OutlineKindOneCharHeaderText;
    const String S = W.Analyze->StringNoText(StringNo);
    if (S.empty()) return;
    const size_t P = Marks.find(S[0]);
    if (P == String::npos) return;
    // Marks come in pairs of an unchecked and a checked one.
    const size_t Other = P % 2 == 0 ? P + 1 : P - 1;
    if (Other >= Marks.size()) return;
    ExecuteEdit(RStringPoint{1, StringNo}, RStringPoint{2, StringNo}, RStringPoint{1, StringNo},
                String(1, Marks[Other]), eckNormal);
}

void TEditWorkEdit::NodeFoldExecute(int32_t StringNo) {
    if (!FWork || StringNo < 0) return;
    FWork->HeadingStringNo = StringNo;
    ChangeHeadingHeader(StringNo, 2);
}

void TEditWorkEdit::HeadingCheckExecute(int32_t StringNo) {
    if (!FWork || StringNo < 0) return;
    FWork->HeadingStringNo = StringNo;
    if (FWork->WorkStyle.OutlineKind == okLevelHeader) ChangeHeadingHeader(StringNo, 5);
    else if (FWork->WorkStyle.OutlineKind == okOneCharHeader) ToggleOneCharHeaderCheck(StringNo);
}

void TEditWorkEdit::TreeOpenClose(bool Open) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || FWork->WorkStyle.OutlineKind != okLevelHeader) return;
    TWork& W = *FWork;
    THeadingInfoList* H = W.Analyze->HeadingInfoList();
    if (!H) return;
    TStopDrawScope Draw(FWin);
    const RStringPoint Caret = W.Caret->StringPoint();
    // Every heading, folded ones' children included, gets its marks from the list as it stood
    // before: one analysis for the whole tree, not one per heading.
    FTreePieces.clear();
    TFlagScope Tree(FTreeEdiging);
    // The pane keeps its line scroll while every mark changes: the writer's view stays put.
    TFlagScope Scroll(W.TreeEditing);
    AInteger Strings;
    for (int32_t I = 0; I < H->Count(); ++I)
        if (const RHeadingInfo* R = H->Item(I); R && R->OutlineLevel > 0) Strings.push_back(R->StringNo);
    for (int32_t S : Strings) ChangeHeadingHeader(S, Open ? 1 : 0);
    const AEditPiece Pieces = std::move(FTreePieces);
    FTreePieces.clear();
    if (ExecuteEditPieces(Pieces)) {
        // The marks before the caret may have changed length on its string.
        RStringPoint Back = Caret;
        for (const REditPiece& P : Pieces)
            if (P.DelStartSP.StringNo == Caret.StringNo && Caret.ElementIndex >= P.DelEndSP.ElementIndex)
                Back.ElementIndex += Len(P.InputStr) - (P.DelEndSP.ElementIndex - P.DelStartSP.ElementIndex);
        W.Caret->JumpStringPoint(Back, cdNone, mcLeap);
        if (TEditUndo* U = Undo()) {
            if (TTaskEdit* T = U->LastEditTask()) T->NewCaretSP = Back;
            U->MultiEditDone();
        }
    }
}

void TEditWorkEdit::TreeOpen() { TreeOpenClose(true); }
void TEditWorkEdit::TreeClose() { TreeOpenClose(false); }

void TEditWorkEdit::TreeOpenCloseToggle() {
    if (!FWork || !FWork->Analyze->HeadingInfoList()) return;
    // Fold all while any heading is still unfolded, else unfold all (a toggle keyed on "some
    // heading is folded" would fold again and never unfold).
    if (FWork->Analyze->HeadingInfoList()->ExistsCloseNode()) TreeClose();
    else TreeOpen();
}

void TEditWorkEdit::ChangeNodeLevel(bool Up) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work) || FWork->WorkStyle.OutlineKind != okLevelHeader) return;
    TWork& W = *FWork;
    const int32_t StringNo = CurrentNodeHeading(W);
    const RHeadingInfo* H = FindHeading(W.Analyze->HeadingInfoList(), StringNo);
    if (!H) return;
    const int32_t Level = H->OutlineLevel;
    if (Level < 1 || (Up && Level == 1)) return;
    const TStringList* Carried[4] = {W.Now.OutlineKindLevelHeaderTexts.get(), W.Now.OutlineKindLevelHeaderFoldedTexts.get(),
                                     W.Now.OutlineKindLevelHeaderCheckedTexts.get(),
                                     W.Now.OutlineKindLevelHeaderFoldedCheckedTexts.get()};
    const TStringList* List = H->Checked ? W.Now.OutlineKindLevelHeaderCheckedTexts.get() : W.Now.OutlineKindLevelHeaderTexts.get();
    if (!List || (!Up && List->Count() <= Level)) return;
    const String Old = Entry(Carried[(H->Folded ? 1 : 0) + (H->Checked ? 2 : 0)], Level - 1);
    const String S = W.Analyze->StringNoText(StringNo);
    if (Old.empty() || S.rfind(Old, 0) != 0) return;
    const String New = Entry(List, Up ? Level - 2 : Level);
    if (New.empty()) return;
    ExecuteEdit(RStringPoint{1, StringNo}, RStringPoint{Len(Old) + 1, StringNo}, RStringPoint{1, StringNo}, New,
                eckNormal);
}

// --- Adding, deleting and moving nodes ----------------------------------------------------------

String TEditWorkEdit::NewHeadingText(int32_t HeadingStringNo, int32_t Level) const {
    const TWork& W = *FWork;
    const RWorkStyle& St = W.WorkStyle;
    switch (St.OutlineKind) {
        case okLevelHeader: {
            const String Mark = Entry(W.Now.OutlineKindLevelHeaderTexts.get(), Level - 1);
            return Mark.empty() ? String() : Mark + u" （見出し）";
        }
        case okOneCharHeader: return u"■ （見出し）";
        case okNumberHeader: {
            int32_t Number = 0;
            String Next;
            GetNumberHeaderInfo(W.Analyze->StringNoText(HeadingStringNo), St.OutlineKindNumberHeaderPrevText,
                                St.OutlineKindNumberHeaderNextText, St.OutlineKindNumberHeaderIrohaniEnable,
                                St.OutlineKindNumberHeaderAiueoEnable, W.Now.MarkupStatus, Number, Next);
            return Next.empty() ? String() : Next + u"（見出し）";
        }
        case okMarkup:
            // Own headings carry their level in the paragraph tag; the Aozora notation knows three.
            if (St.VlMarkupEnable) return u"[=lv" + IntToStr(Level) + u"]（見出し）";
            if (St.AozoraMarkupEnable && Level >= 1 && Level <= 3) {
                static const char16_t* Sizes[] = {u"大", u"中", u"小"};
                return String(u"（見出し）［＃「（見出し）」は") + Sizes[Level - 1] + u"見出し］";
            }
            return String();
        case okDaihon: return u"○ （柱）";
    }
    return String();
}

void TEditWorkEdit::RecordNodeStep(TUndoConnectKind Kind, const RStringPoint& OldCaretSP,
                                   const AScrollVolume& OldScroll, const AInteger& OldMarks) {
    REditResult& R = FEditResult;
    R.Work = FWork;
    R.UndoConnectKind = Kind;
    R.OldCaretSP = OldCaretSP;
    R.OldScrollVolume = OldScroll;
    R.NewScrollVolume = GetScrollVolumes();
    R.OldSelected = false;
    FOldEditConnectKind = eckNormal;
    TEditUndo* U = Undo();
    if (!U || FStopAddUndo) return;
    // A node step never joins another.
    U->SetCaretJumped(true);
    U->UndoAddEdit(R, eckNormal);
    if (TTaskEdit* T = U->LastEditTask()) {
        T->BookmarksKept = true;
        T->OldBookmarks = OldMarks;
        T->NewBookmarks = Bookmarks(*FWork->Analyze);
    }
}

void TEditWorkEdit::NodeAdd() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    THeadingInfoList* H = A.HeadingInfoList();
    const int32_t Heading = CurrentNodeHeading(W);
    const RHeadingInfo* Info = FindHeading(H, Heading);
    if (!Info || Info->OutlineLevel <= 0) return;
    String Text = NewHeadingText(Heading, Info->OutlineLevel);
    if (Text.empty()) return;
    const int32_t Next = H->NextSameLevelHeadingStringNo(Heading);
    const int32_t Last = A.StringCount() - 1;
    RStringPoint I{1, Next};
    RStringPoint Target{Len(Text) + 1, Next};
    String Input = Text + u"\r\n\r\n";
    if (W.HeadingIsSceneNumber) Input += u"\r\n";
    if (Next == INT_MAX || Next < 0 || Next > Last) {
        // Past the last node: the new heading is a paragraph of its own at the end (behind a
        // line break when the last string holds text), never a string past the last.
        const int32_t L = A.StringTextLength(Last);
        if (L == 0) {
            I = RStringPoint{1, Last};
            Target = RStringPoint{Len(Text) + 1, Last};
        } else {
            I = RStringPoint{L + 1, Last};
            Input = u"\r\n" + Input;
            Target = RStringPoint{Len(Text) + 1, Last + 1};
        }
    }
    InsertNodeText(I, Input, &Target);
}

void TEditWorkEdit::InsertNodeText(const RStringPoint& I, const String& Input, const RStringPoint* Target) {
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    const RStringPoint OldCaret = W.Caret->StringPoint();
    const AScrollVolume OldScroll = GetScrollVolumes();
    const AInteger OldMarks = Bookmarks(A);
    TStopDrawScope Draw(FWin);
    const RStringPoint End = ExecuteInput(I, Input);
    MoveBookmarksAfterEdit(A.BookmarkList, I, I, I, End);
    FEditResult.Init();
    FEditResult.DelStartSP = FEditResult.DelEndSP = FEditResult.InputStartSP = I;
    FEditResult.InputEndSP = End;
    FEditResult.InputStr = Input;
    FEditResult.NewCaretSP = Target ? *Target : End;
    W.Caret->SetCaret(RCaret{});
    RefreshAllPanesAfterBulkEdit();
    if (Target) W.Caret->JumpStringPoint(*Target, cdReJump, mcLeap);
    else W.Caret->CaretTop();
    RecordNodeStep(uckInput, OldCaret, OldScroll, OldMarks);
}

void TEditWorkEdit::NodeDel() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    const int32_t Heading = CurrentNodeHeading(W);
    if (!FindHeading(A.HeadingInfoList(), Heading)) return;
    int32_t First = -1, LastOfNode = -1;
    NodeRange(A, Heading, First, LastOfNode);
    if (First < 0 || LastOfNode < First) return;
    const int32_t Last = A.StringCount() - 1;
    RStringPoint S{1, First}, E{1, LastOfNode + 1};
    if (LastOfNode >= Last) {
        // The last node goes to the end of the text, with the line break before it.
        E = RStringPoint{A.StringTextLength(Last) + 1, Last};
        if (First > 0) S = RStringPoint{A.StringTextLength(First - 1) + 1, First - 1};
    }
    const RStringPoint OldCaret = W.Caret->StringPoint();
    const AScrollVolume OldScroll = GetScrollVolumes();
    const AInteger OldMarks = Bookmarks(A);
    TStopDrawScope Draw(FWin);
    FEditResult.Init();
    FEditResult.DelStr = EditText::Elements(A.StringNoText(S.StringNo), S.ElementIndex, INT32_MAX);
    for (int32_t N = S.StringNo + 1; N <= E.StringNo; ++N)
        FEditResult.DelStr += u"\r\n" + (N == E.StringNo ? EditText::Elements(A.StringNoText(N), 1, E.ElementIndex)
                                                          : A.StringNoText(N));
    ExecuteDelete(S, E);
    MoveBookmarksAfterEdit(A.BookmarkList, S, E, S, S);
    FEditResult.DelStartSP = S;
    FEditResult.DelEndSP = E;
    FEditResult.InputStartSP = FEditResult.InputEndSP = S;
    const RStringPoint Target{1, std::min(First, A.StringCount() - 1)};
    FEditResult.NewCaretSP = Target;
    W.Caret->SetCaret(RCaret{});
    RefreshAllPanesAfterBulkEdit();
    W.Caret->JumpStringPoint(Target, cdReJump, mcLeap);
    RecordNodeStep(uckDelete, OldCaret, OldScroll, OldMarks);
}

void TEditWorkEdit::MoveNodeStrings(int32_t First, int32_t LastOfNode, int32_t To) {
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    const int32_t Last = A.StringCount() - 1;
    const int32_t Count = LastOfNode - First + 1;
    const String Node = JoinStrings(A, First, LastOfNode);
    // The node's strings go whole; a node at the end takes the line break before it instead of
    // the one after it.
    RStringPoint S{1, First}, E{1, LastOfNode + 1};
    if (LastOfNode >= Last) {
        S = RStringPoint{A.StringTextLength(First - 1) + 1, First - 1};
        E = RStringPoint{A.StringTextLength(Last) + 1, Last};
    }
    const String Del = LastOfNode >= Last ? u"\r\n" + Node : Node + u"\r\n";
    const RStringPoint OldCaret = W.Caret->StringPoint();
    const AScrollVolume OldScroll = GetScrollVolumes();
    const AInteger OldMarks = Bookmarks(A);
    TStopDrawScope Draw(FWin);
    ExecuteDelete(S, E);
    const int32_t LastAfter = A.StringCount() - 1;
    RStringPoint I{1, To}, Caret{1, To};
    String Input = Node + u"\r\n";
    if (To > LastAfter) {
        // To the document's end: behind the last string's text, after a line break.
        I = RStringPoint{A.StringTextLength(LastAfter) + 1, LastAfter};
        Input = u"\r\n" + Node;
        Caret = RStringPoint{1, LastAfter + 1};
    }
    const RStringPoint End = ExecuteInput(I, Input);
    MoveBookmarksWithStrings(A, First, Count, Caret.StringNo);
    FEditResult.Init();
    FEditResult.DelStartSP = S;
    FEditResult.DelEndSP = E;
    FEditResult.DelStr = Del;
    FEditResult.InputStartSP = I;
    FEditResult.InputEndSP = End;
    FEditResult.InputStr = Input;
    FEditResult.NewCaretSP = Caret;
    W.Caret->SetCaret(RCaret{});
    RefreshAllPanesAfterBulkEdit();
    W.Caret->JumpStringPoint(Caret, cdNone, mcNormal);
    RecordNodeStep(uckMove, OldCaret, OldScroll, OldMarks);
}

void TEditWorkEdit::NodeMovePrev() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TEditWorkAnalyze& A = *FWork->Analyze;
    THeadingInfoList* H = A.HeadingInfoList();
    const int32_t Heading = CurrentNodeHeading(*FWork);
    if (Heading <= 0 || !FindHeading(H, Heading)) return;
    int32_t First = -1, LastOfNode = -1;
    NodeRange(A, Heading, First, LastOfNode);
    if (First <= 0 || LastOfNode < First) return;
    const int32_t T = H->PrevSameLevelHeadingStringNo(First);
    if (T < 0 || T >= First) return;
    MoveNodeStrings(First, LastOfNode, T);
}

void TEditWorkEdit::NodeMoveNext() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TEditWorkAnalyze& A = *FWork->Analyze;
    THeadingInfoList* H = A.HeadingInfoList();
    const int32_t Heading = CurrentNodeHeading(*FWork);
    const int32_t Last = A.StringCount() - 1;
    if (Heading < 0 || Heading >= Last || !FindHeading(H, Heading)) return;
    int32_t First = -1, LastOfNode = -1;
    NodeRange(A, Heading, First, LastOfNode);
    if (First < 0 || LastOfNode >= Last) return;
    const int32_t N = H->NextHeadingStringNo(LastOfNode);
    if (N < 0 || N <= LastOfNode) return;
    int32_t E = H->NextSameLevelHeadingStringNo(N);
    if (E == INT_MAX || E < 0 || E > A.StringCount()) E = A.StringCount();
    const int32_t Count = LastOfNode - First + 1;
    MoveNodeStrings(First, LastOfNode, E - Count);
}

void TEditWorkEdit::NodeEmptyInputLine() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TEditWorkAnalyze& A = *FWork->Analyze;
    const int32_t After = FWork->StartEnd->FEditHeadingStringNo + 1;
    const int32_t Last = A.StringCount() - 1;
    if (After < 1) return;
    // The edit range's top takes the caret.
    InsertNodeText(After > Last ? RStringPoint{A.StringTextLength(Last) + 1, Last} : RStringPoint{1, After}, u"\r\n",
                   nullptr);
}

// --- Input-method composition -------------------------------------------------------------------

void TEditWorkEdit::ImeStrDelete(const RStringPoint& DelStartSP, const RStringPoint& DelEndSP) {
    TEditUndo* U = Undo();
    TWork* Work = nullptr;
    if (!U || !CanEdit(true, false, false, Work)) return;
    U->SetStopAddUndo(true);
    struct TStop {
        TEditUndo* U;
        ~TStop() { U->SetStopAddUndo(false); }
    } Stop{U};
    ExecuteEdit(DelStartSP, DelEndSP, DelStartSP, String(), eckNormal);
}

void TEditWorkEdit::ImeInput(const String& InputStr, RStringPoint& InputedStartSP, RStringPoint& InputedEndSP) {
    TEditUndo* U = Undo();
    TWork* Work = nullptr;
    // A read-only pane takes no composition.
    if (!U || !CanEdit(true, false, false, Work)) return;
    const RStringPoint P = FWork->Caret->StringPoint();
    {
        U->SetStopAddUndo(true);
        struct TStop {
            TEditUndo* U;
            ~TStop() { U->SetStopAddUndo(false); }
        } Stop{U};
        ExecuteEdit(P, P, P, InputStr, eckNormal);
    }
    // A composition update does not count as typed: its result does, once.
    InputedStartSP = FEditResult.InputStartSP;
    InputedEndSP = FEditResult.InputEndSP;
}

void TEditWorkEdit::ImeResultInput(const String& InputStr) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    if (W.Select && W.Select->Selected()) {
        // A box of kept tags alone takes nothing and records no step: the caret stays.
        FEditResult.InputEndSP = RStringPoint{0, -1};
        DelSelection();
        if (FEditResult.InputEndSP.StringNo >= 0) W.Caret->ReJumpStringPoint(FEditResult.InputEndSP);
    }
    // Overwrite, own-markup runs and list continuation as for any entered text.
    FEditResult.InputEndSP = RStringPoint{0, -1};
    InputExecute(InputStr, false);
    if (FEditResult.InputEndSP.StringNo >= 0) {
        W.Caret->ReJumpStringPoint(FEditResult.InputEndSP);
        if (FWin && AppOption().InputCharCountOneDayEnable) {
            String Visible = InputStr;
            DeleteMarkup(W.Now.MarkupStatus, Visible);
            FWin->AddInputCharCount(GetCharLength(Visible));
        }
    }
    // The edit steps refreshed the toolbar while the composition kept the selection; the caret's
    // move above ends it (also one the delete did not take: the caret back at its anchor). The
    // selection's buttons follow, as they do after a typed key.
    if (FWin) FWin->RefreshToolbar();
}

// --- Drag move ----------------------------------------------------------------------------------

namespace {

// Where Offset (from 0) of Old stands in New, New being Old with its runs renumbered: the two
// differ only in the ids inside the run tags, which stand in the same order in both.
int32_t OffsetThroughRenumber(const String& Old, const String& New, int32_t Offset) {
    size_t I = 0, J = 0;
    const size_t To = static_cast<size_t>(std::max(Offset, 0));
    while (I < To && I < Old.size() && J < New.size()) {
        if (Old[I] == u'[' && I + 1 < Old.size() && (Old[I + 1] == u'<' || Old[I + 1] == u'>')) {
            const size_t OldEnd = Old.find(u']', I), NewEnd = New.find(u']', J);
            if (OldEnd == String::npos || NewEnd == String::npos || OldEnd >= To) break;
            I = OldEnd + 1;
            J = NewEnd + 1;
        } else {
            ++I;
            ++J;
        }
    }
    return static_cast<int32_t>(J) + (Offset - static_cast<int32_t>(I));
}

} // namespace

void TEditWorkEdit::MouseDragCutOrCopyPaste(bool IsCopy, const TPoint& MousePointOnWindow) {
    if (!FWork || !FWin) return;
    const RPositionInfo PI = PointToPositionInfo(FWin, MousePointOnWindow);
    if (PI.Caret.IsEmpty()) return;
    DragCutOrCopyPasteTo(IsCopy, PI.Caret);
}

void TEditWorkEdit::DragCutOrCopyPasteTo(bool IsCopy, const RCaret& DropCaret) {
    TWork* Work = nullptr;
    if (!CanEdit(true, true, false, Work)) return;
    TWork& W = *FWork;
    TEditWorkSelect& Sel = *W.Select;
    if (Sel.BoxSelectMode() || Sel.IsCaretInSelectRange(DropCaret)) return;
    RStringPoint S, E;
    Sel.GetSelectStartEndStringPoint(S, E);
    const RStringPoint D = W.Caret->CaretToStringPoint(DropCaret);
    // The ends of the selection count as inside it.
    if (!StringPointLess(D, S) && !StringPointLess(E, D)) return;
    const RStringPoint OldCaret = W.Caret->StringPoint();
    String Text = Sel.GetRangeStr(S, E);
    if (W.WorkStyle.VlMarkupEnable) Text = CompleteStreamCopyRuns(Text, S, E);
    if (Text.empty()) return;
    TStopDrawScope Draw(FWin);
    W.Caret->JumpStringPoint(D, cdNone, mcNormal);
    Sel.ClearSelect(false);
    // The dropped text goes in as typed or pasted text does: the runs it is dropped into close
    // before it and open again after it (a dropped line break never leaves a run open across two
    // paragraphs), and its own runs take ids of their own.
    RStringPoint At, End;
    const auto Insert = [&](const RStringPoint& Point) {
        RStringPoint From = Point, To = Point;
        String Input = Text;
        if (W.WorkStyle.VlMarkupEnable) AdjustVlMarkupOfAnyInput(From, To, Input);
        ExecuteEdit(From, To, From, Input, eckMultiEdit);
        At = FEditResult.InputStartSP;
        End = FEditResult.InputEndSP;
    };
    // A removal keeps the tags of the runs it cuts into (they stand where the text was).
    RStringPoint RS = S, RE = E;
    String Kept = W.WorkStyle.VlMarkupEnable ? GetDeleteRangeKeptTags(RS, RE) : String();
    // A removal over strings joins them: the later string's runs are numbered after the first's,
    // so the joined string never holds two runs of one id. What stands from RS on before and
    // after the renumbering places the text dropped behind the removal.
    const RStringPoint RE0 = RE;
    const int32_t KeptLength = Len(Kept);
    String OldTail, NewTail;
    const auto Remove = [&] {
        const String Last = W.Analyze->StringNoText(RE.StringNo);
        OldTail = Kept + EditText::Elements(Last, RE.ElementIndex, Len(Last) + 1);
        NewTail = RenumberJoinedRuns(RS, RE, Kept) ? Kept : OldTail;
        ExecuteEdit(RS, RE, RS, Kept, eckMultiEdit);
    };
    if (StringPointLess(E, D)) {
        Insert(D);
        if (!IsCopy) {
            Remove();
            // The text now stands earlier by what was removed before it.
            const auto Moved = [&](const RStringPoint& P) {
                return P.StringNo == RE0.StringNo
                           ? RStringPoint{RS.ElementIndex +
                                              OffsetThroughRenumber(OldTail, NewTail,
                                                                    KeptLength + (P.ElementIndex - RE0.ElementIndex)),
                                          RS.StringNo}
                           : RStringPoint{P.ElementIndex, P.StringNo - (RE0.StringNo - RS.StringNo)};
            };
            At = Moved(At);
            End = Moved(End);
        }
    } else {
        if (!IsCopy) Remove();
        Insert(D);
    }
    if (TEditUndo* U = Undo()) {
        U->ReflectLastTaskSelectJump(S, E, OldCaret);
        if (TTaskEdit* T = U->LastEditTask()) T->NewCaretSP = End;
        U->MultiEditDone();
    }
    W.Caret->JumpStringPoint(End, cdNone, mcNormal);
    Sel.SelectStartEndStringPoint(At, End);
}
