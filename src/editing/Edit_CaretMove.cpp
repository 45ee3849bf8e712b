// Caret motion targets: free functions of (window, pane).
// - One free-caret numbering, RCaret's: -1 .. -indent in the indentation (0 skipped), n + 1 + k
//   past the end. The line-start rule answers -indent (1 without indentation). FreeCaretLineTarget
//   works in 1-based half-width columns including the indentation: column c of place a is indent +
//   1 + a (a < 0), indent + 1 (a = 0), indent + width + a - n (a > n), else indent + the
//   character's column; a target column within the indentation gives c - indent2 - 1.
// - The text-start rule (mcMax back) answers what the line-start rule answers for own tags on the
//   edit range's first line: (0) in front of a paragraph tag, (0, markup side) in front of an
//   opening run tag; otherwise (1, first line).
// - A tag makes a second caret stop only with own markup on (the tags are hidden only then); off,
//   "[<" and "[>" are text and the character rules step over them as characters.
// - The plain backward step treats a point preceded only by hidden markup as the start of the
//   string. The backward character move stops at the edit range's first line (also in node-only
//   mode).
// - Free caret past a wrapped (not paragraph-ending) line's characters steps through the blank like
//   the end of a paragraph, up to LineCaretPositionCount. FreeCaretLineTarget clamps a target past
//   the line's end to LineCaretPositionCount when wrapping (also the place after a full wrapped
//   line's last character, which is the next line's start); without wrapping the blank stays open.
// - A page move (mcGamenOrPage) with the free caret keeps the caret's character index and only
//   holds it to the target line's places (lowered past LineCaretPositionCount, kept to the
//   indentation cells the line has). It does not map through the half-width column as a line move
//   does: half-width characters on either line would shift it, and a page forward and back would
//   not return to the same place.
// - The line-end rule without the free caret stops before a wrapped line's last character (the
//   caret cannot show behind it on that line); while a stream selection is being extended it
//   answers the next line's start instead, so Shift+End selects the whole shown line (the free
//   caret too: a stream selection turns it off).
// - The line rules scroll through the pane's scroll steps; they do not read the renderer's
//   StopHighSpeedScroll.

#include "editing/Edit_CaretMove.h"

#include <algorithm>

#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Indent.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkCellPartition.h"
#include "layout/Edit_WorkCellRect.h"
#include "layout/Edit_WorkScroll.h"

bool PlainCharStep = false;

namespace {

// The largest place the forward rule walks to in blank space without wrapping.
constexpr int32_t NoWrapFreeCaretLimit = 100000;

bool StartsWith(const String& S, const Char* Tag) { return S.size() >= 2 && S[0] == Tag[0] && S[1] == Tag[1]; }

// The two elements at I (1-based) are Tag.
bool TagAt(const String& S, int32_t I, const Char* Tag) {
    return I >= 1 && static_cast<size_t>(I) + 1 <= S.size() && S[I - 1] == Tag[0] && S[I] == Tag[1];
}

// The last occurrence of Tag (one or two elements) that begins before element I; 0 when none.
int32_t LastBefore(const String& S, int32_t I, const String& Tag) {
    if (I <= 1) return 0;
    const size_t P = S.rfind(Tag, static_cast<size_t>(I - 2));
    return P == String::npos ? 0 : static_cast<int32_t>(P) + 1;
}

// Everything one rule reads of the source caret and its line.
struct RMove {
    TWinBase* Win;
    TWork* Work;
    TEditWorkAnalyze& A;
    const TLineInfoList& LI;
    const TEditWorkStartEnd& SE;
    const TEditWorkCaret& Caret;
    RCaret Src;
    RStringPoint SP;
    String Text;
    ABoolean Hidden;
    int32_t L;
    bool Own;   // own markup on
    bool Free;  // free caret on (and not stepping plainly)

    int32_t Chars(int32_t LineNo) const { return A.ViewLineCharLength(LineNo); }
    int32_t Indent(int32_t LineNo) const { return GetLineIndentHankakuLength(Win, Work, LineNo); }
    bool Ends(int32_t LineNo) const { return LI.IsReturn(LineNo); }
    bool Top(int32_t LineNo) const { return LI.LineIsTopOfString(LineNo); }
    int32_t Len() const { return static_cast<int32_t>(Text.size()); }
    RCaret ToCaret(int32_t ElementIndex, int32_t StringNo) const {
        return Caret.StringPointToCaret(MakeStringPoint(ElementIndex, StringNo));
    }
    RCaret At(int32_t CharIndex, int32_t LineNo, bool After = false) const { return RCaret{CharIndex, LineNo, After}; }
    // A tag ("[<" or "[>") follows the visible character that begins at G.
    bool TagFollows(int32_t G, bool OpenToo) const {
        const int32_t After = G + GetCharElementLength(Text, G);
        return TagAt(Text, After, u"[>") || (OpenToo && TagAt(Text, After, u"[<"));
    }
    // The element of the caret's visible character (its first element).
    int32_t CaretElement() const {
        return CharIndexToElement(Text, LI.StartElement(L), std::max(Src.CharIndex, 1), Hidden);
    }
    // The next string that can hold the caret, skipping table-cell strings with cells on.
    int32_t NextStringNo() const {
        int32_t S = SP.StringNo + 1;
        if (Work->WorkStyle.CellEnable)
            while (S < SE.FEditEndStringNo && A.StringInfoList()->IsCellMarkup(S)) ++S;
        return S;
    }
    int32_t PrevStringNo() const {
        int32_t S = SP.StringNo - 1;
        if (Work->WorkStyle.CellEnable)
            while (S > SE.FEditStartStringNo && A.StringInfoList()->IsCellMarkup(S)) --S;
        return S;
    }
};

// The step of the forward character rule from a character: one visual step onto the markup side
// of a following tag, else the next visible character. Tags are hidden only with own markup on,
// so only then does a tag make a second stop.
RCaret StepForwardOverChar(const RMove& M, bool OpenTagStops) {
    if (M.Src.AfterIsMarkup && M.Src.CharIndex >= 1)
        return M.ToCaret(GetNextCharElement(M.Text, M.CaretElement(), M.Hidden), M.SP.StringNo);
    const int32_t G = M.SP.ElementIndex;
    if (M.Own && G <= M.Len() && M.TagFollows(G, OpenTagStops)) {
        RCaret R = M.ToCaret(G, M.SP.StringNo);
        R.AfterIsMarkup = true;
        return R;
    }
    return M.ToCaret(GetNextCharElement(M.Text, G, M.Hidden), M.SP.StringNo);
}

RCaret CharBackPlain(const RMove& M) {
    const RCaret& C = M.Src;
    if (M.Own && C.CharIndex <= 1 && M.Top(M.L)) {
        const bool Para = StartsWith(M.Text, u"[=");
        if (C.CharIndex == 0) {
            if (C.AfterIsMarkup && Para) return M.At(0, M.L);
            if (M.SP.StringNo > M.SE.FEditStartStringNo)
                return M.Caret.GetBottomCaretOfParagraph(M.PrevStringNo());
            return C;
        }
        if (C.AfterIsMarkup) return M.At(1, M.L);
        const int32_t B = LastBefore(M.Text, M.SP.ElementIndex, u"[<");
        const int32_t R = LastBefore(M.Text, M.SP.ElementIndex, u"]");
        if (Para && B == 0) return M.At(0, M.L);
        if (B > 0 && !Para) return M.At(0, M.L, true);
        if (B > 0 && Para && B <= R - 3 && R == M.SP.ElementIndex - 1) return M.At(0, M.L, true);
        if (Para) return M.At(0, M.L);
    }
    int32_t I = M.SP.ElementIndex - 1;
    while (I > 1 && M.Hidden.size() > static_cast<size_t>(I) && M.Hidden[I]) --I;
    // Only hidden markup before the point: the start of the string, as for an empty one.
    if (I == 1 && M.Hidden.size() > 1 && M.Hidden[1]) I = 0;
    if (I < 1) {
        if (M.SP.StringNo > M.SE.FEditStartStringNo) return M.Caret.GetBottomCaretOfParagraph(M.PrevStringNo());
        return M.At(1, M.L);
    }
    if (M.Own && C.AfterIsMarkup) return M.At(C.CharIndex, C.LineNo);
    const int32_t G = GetCharTopElement(M.Text, I, M.Hidden);
    RCaret R = M.ToCaret(G, M.SP.StringNo);
    R.AfterIsMarkup = M.Own && !PlainCharStep && M.TagFollows(G, true);
    return R;
}

RCaret PreviousLineEnd(TWinBase* Win, const RMove& M) {
    if (M.L <= M.SE.FEditStartLineNo) return M.Src;
    return M.At(LineCaretPositionCount(Win, M.Work, M.L - 1), M.L - 1);
}

RCaret CharBackFree(TWinBase* Win, const RMove& M) {
    const RCaret& C = M.Src;
    const int32_t Indent = M.Indent(M.L);
    if (M.Own && C.CharIndex >= 1 && C.AfterIsMarkup) return M.At(C.CharIndex, M.L);
    const int32_t B = LastBefore(M.Text, M.SP.ElementIndex, u"[<");
    const int32_t R = LastBefore(M.Text, M.SP.ElementIndex, u"]");
    const bool RunTagBefore = B > 0 && B <= R - 3 && R == M.SP.ElementIndex - 1;
    if (M.Own && M.Top(M.L)) {
        const bool Para = StartsWith(M.Text, u"[=");
        if (C.CharIndex == 0 && C.AfterIsMarkup && Para) return M.At(0, M.L);
        if (C.CharIndex == 1 && !C.AfterIsMarkup) {
            const size_t Close = M.Text.find(u']');
            if ((Para && Close != String::npos && static_cast<int32_t>(Close) + 1 == M.SP.ElementIndex - 1) ||
                RunTagBefore)
                return M.At(0, M.L, true);
        }
    }
    const int32_t N = Indent > 0 ? -Indent + 1 : 1;
    if (C.CharIndex < N || (C.CharIndex == 1 && Indent == 0)) return PreviousLineEnd(Win, M);
    if (M.Own && !C.AfterIsMarkup && C.CharIndex >= 1 && C.CharIndex <= M.Chars(M.L) + 1 && RunTagBefore)
        return M.At(C.CharIndex - 1, M.L, true);
    if (C.CharIndex == 1) return M.At(-1, M.L);  // into the indentation, skipping 0
    return M.At(C.CharIndex - 1, M.L);
}

RCaret CharForwardPlain(const RMove& M) {
    const RCaret& C = M.Src;
    if (M.Own && C.CharIndex == 0 && M.Top(M.L)) {
        if (C.AfterIsMarkup) return M.At(1, M.L);
        const size_t Close = M.Text.find(u']');
        if (Close != String::npos && TagAt(M.Text, static_cast<int32_t>(Close) + 2, u"[<")) return M.At(0, M.L, true);
        return M.At(1, M.L);
    }
    if (M.SP.ElementIndex > M.Len()) {
        if (M.SP.StringNo >= M.SE.FEditEndStringNo) return C;
        const int32_t Next = M.NextStringNo();
        if (M.Own) {
            const String NextText = M.A.StringNoText(Next);
            const int32_t First = M.LI.StringNoToLineNo(Next);
            if (StartsWith(NextText, u"[=")) return M.At(0, First);
            if (StartsWith(NextText, u"[<")) return M.At(0, First, true);
        }
        return M.ToCaret(1, Next);
    }
    if (M.SP.ElementIndex == M.Len()) return M.ToCaret(M.Len() + 1, M.SP.StringNo);
    return StepForwardOverChar(M, !PlainCharStep);
}

RCaret CharForwardFree(TWinBase* Win, const RMove& M) {
    const RCaret& C = M.Src;
    const int32_t N = LineCaretPositionCount(Win, M.Work, M.L);
    const int32_t Chars = M.Chars(M.L);
    if (M.Work->WorkStyle.WrapKind == wrNone) {
        if (M.Own && C.CharIndex == 0) return C.AfterIsMarkup ? M.At(1, M.L) : M.At(0, M.L, true);
        if (C.CharIndex < 0) return M.At(C.CharIndex == -1 ? 1 : C.CharIndex + 1, M.L);
        if (C.CharIndex < N && C.CharIndex <= Chars) return StepForwardOverChar(M, true);
        if (C.CharIndex < NoWrapFreeCaretLimit) return M.At(C.CharIndex + 1, M.L);
        return C;
    }
    if (C.CharIndex >= N) {
        if (M.L >= M.SE.FEditEndLineNo) return C;
        const int32_t Next = M.L + 1;
        const int32_t NextIndent = M.Indent(Next);
        if (M.Own && M.Ends(M.L) && NextIndent == 0 && StartsWith(M.A.StringNoText(M.LI.LineNoToStringNo(Next)), u"[="))
            return M.At(0, Next);
        return M.At(NextIndent > 0 ? -NextIndent : 1, Next);
    }
    // Blank space past the line's last character.
    if (C.CharIndex > Chars) return M.At(C.CharIndex + 1, M.L);
    if (M.Own && C.CharIndex >= 0) {
        if (C.AfterIsMarkup) return M.At(C.CharIndex + 1, M.L);
        if (C.CharIndex == 0) return M.At(0, M.L, true);
        return StepForwardOverChar(M, true);
    }
    const int32_t Indent = M.Indent(M.L);
    if (C.CharIndex == -1 && Indent > 0) return M.At(1, M.L);
    return M.At(C.CharIndex + 1, M.L);
}

RCaret WordBack(const RMove& M) {
    const RCaret& C = M.Src;
    if (M.Free) {
        if (C.CharIndex > 1) return M.ToCaret(GetWordStartElement(M.Text, M.SP.ElementIndex - 1, M.Hidden), M.SP.StringNo);
        if (M.L > M.SE.FEditStartLineNo) return M.At(M.Chars(M.L - 1) + (M.Ends(M.L - 1) ? 1 : 0), M.L - 1);
        return C;
    }
    int32_t I = M.SP.ElementIndex - 1;
    while (I >= 2 && M.Hidden.size() > static_cast<size_t>(I) && M.Hidden[I]) --I;
    if (I > 0) return M.ToCaret(GetWordStartElement(M.Text, I, M.Hidden), M.SP.StringNo);
    if (M.SP.StringNo > M.SE.FEditStartStringNo) {
        const int32_t Prev = M.PrevStringNo();
        return M.ToCaret(M.A.StringTextLength(Prev) + 1, Prev);
    }
    return M.ToCaret(1, M.SP.StringNo);
}

RCaret WordStepForward(const RMove& M) {
    if (M.SP.ElementIndex > M.Len()) {
        if (M.SP.StringNo >= M.SE.FEditEndStringNo) return M.Src;
        return M.ToCaret(1, M.NextStringNo());
    }
    if (M.SP.ElementIndex == M.Len()) return M.ToCaret(M.Len() + 1, M.SP.StringNo);
    return M.ToCaret(GetWordEndElement(M.Text, M.SP.ElementIndex, M.Hidden) + 1, M.SP.StringNo);
}

RCaret WordForward(TWinBase* Win, const RMove& M) {
    const RCaret& C = M.Src;
    if (!M.Free) return WordStepForward(M);
    if (M.Work->WorkStyle.WrapKind == wrNone)
        return C.CharIndex < LineCaretPositionCount(Win, M.Work, M.L) ? WordStepForward(M) : C;
    if (!M.Ends(M.L) || C.CharIndex <= M.Chars(M.L)) return WordStepForward(M);
    return M.L < M.SE.FEditEndLineNo ? M.At(1, M.L + 1) : C;
}

// With own markup, the start of a paragraph that opens with a tag is in front of it: in front of
// the paragraph tag, or on the markup side before an opening run tag, so that what is typed
// there stays out of the run. Else Plain.
RCaret TagStop(const RMove& M, int32_t LineNo, RCaret Plain) {
    if (!M.Own || (M.Work->Now.FreeCaretEnable && M.Indent(LineNo) > 0) || !M.Top(LineNo)) return Plain;
    const auto Stop = [&](const String& S) {
        if (StartsWith(S, u"[=")) return M.At(0, LineNo);
        if (StartsWith(S, u"[<")) return M.At(0, LineNo, true);
        return Plain;
    };
    return LineNo == M.L ? Stop(M.Text) : Stop(M.A.StringNoText(M.LI.LineNoToStringNo(LineNo)));
}

// The start of a paragraph reached by a jump (paragraph start, the paragraph and heading moves):
// behind the paragraph's own tag but, with own markup, on the markup side in front of a run tag
// that opens at its first character, so that what is typed there stays out of the run. Plain
// otherwise (its string point is put in front of the other notations' opening marks by the move).
RCaret RunStop(const RMove& M, int32_t StringNo, RCaret Plain) {
    const int32_t LineNo = M.LI.StringNoToLineNo(StringNo);
    if (!M.Own || LineNo < 0 || LineNo >= M.LI.Count() || !M.Top(LineNo) ||
        (M.Work->Now.FreeCaretEnable && M.Indent(LineNo) > 0))
        return Plain;
    const String S = StringNo == M.SP.StringNo ? M.Text : M.A.StringNoText(StringNo);
    if (StartsWith(S, u"[<")) return M.At(0, LineNo, true);
    if (StartsWith(S, u"[=")) {
        const size_t Close = S.find(u']');
        if (Close != String::npos && TagAt(S, static_cast<int32_t>(Close) + 2, u"[<")) return M.At(0, LineNo, true);
    }
    return Plain;
}

RCaret ParagraphStart(const RMove& M, int32_t StringNo) { return RunStop(M, StringNo, M.ToCaret(1, StringNo)); }

RCaret LineStart(const RMove& M) {
    const int32_t Indent = M.Indent(M.L);
    return TagStop(M, M.L, M.At(M.Work->Now.FreeCaretEnable && Indent > 0 ? -Indent : 1, M.L));
}

// The text's start: in front of the tags that open the first paragraph, where the line-start
// move puts the caret too (character 1 when none does).
RCaret TextStart(const RMove& M) {
    const int32_t L = M.SE.FEditStartLineNo;
    if (L < 0 || L >= M.LI.Count()) return M.At(1, L);
    return TagStop(M, L, M.At(1, L));
}

RCaret LineEnd(const RMove& M) {
    const RWorkNow& Now = M.Work->Now;
    const int32_t Chars = M.Chars(M.L);
    // The caret cannot stand behind a wrapped line's last character on that line; a selection
    // extended to the line's end takes that character in by ending at the next line's start.
    // This goes before the free caret's places: a stream selection turns the free caret off, so
    // a place past the line's end would fall back before its last character.
    // (A box keeps its corner on the line: its columns are the caret's.)
    const TEditWorkSelect* Select = M.Work->Select;
    if (!M.Ends(M.L) && Select && Select->GetIsSelecting() && !Select->BoxSelectMode() && M.L + 1 < M.LI.Count())
        return M.At(1, M.L + 1);
    if (Now.FreeCaretEnable && Now.WrapHankakuLengthEnable) {
        const int32_t Room =
            Now.PartitionWrapHankakuLength - M.Indent(M.L) - M.A.ViewLineHankakuLength(M.L) + Chars;
        return M.At(std::max(Room, M.Ends(M.L) ? Chars + 1 : Chars), M.L);
    }
    if (Now.FreeCaretEnable || M.Ends(M.L)) return M.At(Chars + 1, M.L);
    return M.At(Chars, M.L);
}

RCaret LineMove(TWinBase* Win, const RMove& M, bool Forward) {
    const RCaret& C = M.Src;
    TWork* W = M.Work;
    if (!Forward && M.L <= M.SE.FEditStartLineNo) return C;
    const int32_t Target = Forward ? M.L + 1 : M.L - 1;
    if (W->Scroll) {
        if (!Forward && Target < M.SE.FViewStartLineNo) W->Scroll->ScrollLineDownOneLine();
        if (Forward && Target > M.SE.FViewEndLineNo) W->Scroll->ScrollLineUpOneLine();
    }
    // With cells or the free caret a forward target past the range is set back by the move.
    if (W->WorkStyle.CellEnable) return M.At(1, Target);
    if (W->Now.FreeCaretEnable) return FreeCaretLineTarget(Win, W, C.CharIndex, M.L, Target);
    const int32_t Line = Forward ? std::min(Target, M.SE.FEditEndLineNo) : std::max(Target, 0);
    return LineTargetByColPosition(Win, W, Line, M.Caret.DefaultColPosition());
}

RCaret CellGamenOrPage(const RMove& M, bool Forward) {
    TWork* W = M.Work;
    const int32_t End = M.SE.FEditEndLineNo;
    auto EndCaret = [&](int32_t LineNo) {
        return LineNo == End ? M.At(M.A.LineInfoList()->LineTextLength(LineNo) + 1, LineNo) : M.At(1, LineNo);
    };
    if (W->Now.PaperVisible && W->CellPartition) {
        const TEditWorkCellPartition& CP = *W->CellPartition;
        const int32_t P = CP.LineNoToPartitionNoInTotal(M.L);
        if (!Forward) {
            if (M.L == 0) return M.At(M.Src.CharIndex, 0);
            if (P <= 0) return M.At(1, 0);
            return M.At(1, CP.PartitionTotalNoToLineNo(P - 1));
        }
        if (M.L >= End || P < 0 || P + 1 >= CP.ParationTotalCount()) return M.Caret.GetEditEndCaret();
        return EndCaret(std::min(CP.PartitionTotalNoToLineNo(P + 1), End));
    }
    if (!W->CellRect) return M.Src;
    const int32_t D = W->CellRect->GetDistanceOfLineNo(M.L) + (Forward ? 1 : -1) * W->Now.PartitionTextHeight;
    const int32_t LineNo = std::clamp(W->CellRect->DistanceToNearLineNo(std::max(D, 0)), 0, std::max(End, 0));
    return Forward ? EndCaret(LineNo) : M.At(1, LineNo);
}

RCaret GamenOrPage(TWinBase* Win, const RMove& M, bool Forward) {
    TWork* W = M.Work;
    if (W->WorkStyle.CellEnable) return CellGamenOrPage(M, Forward);
    const int32_t P = W->Now.LineCountInPage;
    const RCaret& C = M.Src;
    // The caret keeps its character index. The free caret is held to the target line's places:
    // lowered past its last one (a place past a short line's end would stand outside the line)
    // and, in the indentation, to the cells the line has. Mapping through the half-width column
    // instead would move it on lines with half-width characters, so that a page forward and back
    // would not return to the same place.
    auto To = [&](int32_t LineNo) {
        RCaret R = M.At(C.CharIndex, LineNo);
        if (!W->Now.FreeCaretEnable || LineNo == M.L || LineNo >= M.LI.Count()) return R;
        if (R.CharIndex < 0) {
            const int32_t Indent = M.Indent(LineNo);
            R.CharIndex = Indent > 0 ? std::max(R.CharIndex, -Indent) : 1;
        }
        if (W->WorkStyle.WrapKind != wrNone)
            R.CharIndex = std::min(R.CharIndex, std::max(LineCaretPositionCount(Win, W, LineNo), 1));
        return R;
    };
    if (M.SE.ExistsKaiPage()) {
        int32_t Page = 0, InPage = 0, Other = 0;
        M.SE.LineNoToPageNoInTotal(M.L, Page, InPage);
        M.SE.LineNoToPageNoInTotal(Forward ? M.L + P : M.L - P, Other, InPage);
        if (Page == Other) return C;
        int32_t Start = 0, EndLine = 0;
        if (!Forward) {
            if (Page == 0) return To(M.SE.FEditStartLineNo);
            M.SE.GetStartEndLineNoOfPage(Page - 1, Start, EndLine);
            return Start < 0 ? C : To(Start);
        }
        M.SE.GetStartEndLineNoOfPage(Page + 1, Start, EndLine);
        return Start < 0 ? C : To(std::min(Start, M.SE.FEditEndLineNo));
    }
    if (Forward) return To(std::min(M.L + P, M.SE.FEditEndLineNo));
    return To(std::max(M.L - P, M.SE.FEditStartLineNo));
}

RCaret HeadingMove(const RMove& M, bool Forward) {
    THeadingInfoList* H = M.A.HeadingInfoList();
    if (!M.Work->WorkStyle.OutlineEnable || H == nullptr) return M.Src;
    if (!Forward) {
        const int32_t Prev = H->PrevHeadingStringNo(M.SP.StringNo);
        if (Prev >= 0) return ParagraphStart(M, Prev);
        return M.At(1, M.SE.FEditStartLineNo);
    }
    const RCaret End = M.Caret.GetEditEndCaret();
    if (M.Src.EqualPosition(End)) return M.Src;
    const int32_t Next = H->NextHeadingStringNo(M.SP.StringNo);
    return Next >= 0 ? ParagraphStart(M, Next) : End;
}

// The fixed heading's own character and word rules and its line end.
RCaret HeadingFixMove(const RMove& M, bool Forward, TMoveCaretType T) {
    const int32_t E = M.SP.ElementIndex;
    const int32_t S = M.SP.StringNo;
    switch (T) {
        case mcChar:
            if (!Forward && E > 1) return M.ToCaret(GetCharTopElement(M.Text, E - 1, M.Hidden), S);
            if (Forward && E <= M.Len()) return M.ToCaret(GetNextCharElement(M.Text, E, M.Hidden), S);
            return M.Src;
        case mcWord:
            if (!Forward && E > 1) return M.ToCaret(GetWordStartElement(M.Text, E - 1, M.Hidden), S);
            if (Forward && E <= M.Len()) return M.ToCaret(GetWordEndElement(M.Text, E, M.Hidden) + 1, S);
            return M.Src;
        case mcLineEdge:
            if (Forward) return M.At(M.A.ViewHeadingFixCharLength() + 1, 0);
            return M.Src;
        default: return M.Src;
    }
}

}  // namespace

int32_t LineCaretPositionCount(TWinBase* Win, TWork* Work, int32_t LineNo) {
    if (Work == nullptr) return 0;
    TEditWorkAnalyze& A = *Work->Analyze;
    const TLineInfoList& LI = *A.LineInfoList();
    const int32_t Chars = A.ViewLineCharLength(LineNo);
    const int32_t Ends = LI.IsReturn(LineNo) ? 1 : 0;
    if (Work->WorkStyle.WrapKind == wrNone) return Chars + Ends;
    const int32_t Indent = GetLineIndentHankakuLength(Win, Work, LineNo);
    if (!Work->Now.FreeCaretEnable) return Chars + Indent;
    int32_t W = Work->Now.PartitionWrapHankakuLength;
    if (!Work->Now.WrapHankakuLengthEnable && Win != nullptr && Win->EditSize)
        W = Win->EditSize->GetFixedPitchWrapHankakuLength(Work->WorkPain);
    const int32_t Half = A.ViewLineHankakuLength(LineNo);
    int32_t N = Half < W ? Chars + W - Indent - Half : Chars + (W - Indent - Half) / 2;
    if (Indent + Half >= W) N += Ends;
    return N;
}

RCaret FreeCaretLineTarget(TWinBase* Win, TWork* Work, int32_t CharIndex, int32_t LineNo, int32_t TargetLineNo) {
    RCaret R{1, TargetLineNo, false};
    if (Work == nullptr) return R;
    TEditWorkAnalyze& A = *Work->Analyze;
    const TLineInfoList& LI = *A.LineInfoList();
    // Columns are 1-based half-width cells from the line's start, the indentation included.
    const String Text = A.ViewLineText(LineNo);
    const int32_t Chars = A.ViewLineCharLength(LineNo);
    const int32_t Indent = GetLineIndentHankakuLength(Win, Work, LineNo);
    const int32_t Width = GetHankakuLength(Text);
    int32_t Col;
    if (CharIndex < 0) Col = Indent + 1 + CharIndex;
    else if (CharIndex == 0) Col = Indent + 1;
    else if (CharIndex > Chars) Col = Indent + Width + CharIndex - Chars;
    else Col = Indent + CharIndexToHankakuColumn(Text, CharIndex);

    const String Text2 = A.ViewLineText(TargetLineNo);
    const int32_t Chars2 = A.ViewLineCharLength(TargetLineNo);
    const int32_t Indent2 = GetLineIndentHankakuLength(Win, Work, TargetLineNo);
    const int32_t Width2 = GetHankakuLength(Text2);
    if (Col <= Indent2) {
        R.CharIndex = Col - Indent2 - 1;
    } else if (Col > Indent2 + Width2) {
        R.CharIndex = Chars2 + Col - Indent2 - Width2;
    } else {
        R.CharIndex = std::min(HankakuColumnToCharIndex(Text2, Col - Indent2), Chars2 + 1);
    }
    // Never beyond the last place the character moves reach on that line (without wrapping the
    // blank is open): the place after a full wrapped line's last character is the next line's.
    if (R.CharIndex > Chars2 && TargetLineNo < LI.Count() && Work->WorkStyle.WrapKind != wrNone)
        R.CharIndex = std::min(R.CharIndex, std::max(LineCaretPositionCount(Win, Work, TargetLineNo), 1));
    return R;
}

RCaret GetMoveCaret(TWinBase* Win, TWork* Work, const RCaret& Caret, TMoveCaretDirection MoveCaretDirection,
                    TMoveCaretType MoveCaretType) {
    if (Work == nullptr || !Work->Caret || Caret.LineNo < 0) return Caret;
    if (!Work->Now.FreeCaretEnable && Caret.CharIndex < 0) return Caret;
    const bool Forward = MoveCaretDirection == cdForward;
    if (MoveCaretDirection != cdBack && !Forward) return Caret;
    if (MoveCaretType == mcNormal || MoveCaretType == mcLeap) return Caret;
    const TPain Pain = Win != nullptr ? Win->Now.Pain : pnBody;

    TEditWorkAnalyze& A = *Work->Analyze;
    const TEditWorkCaret& C = *Work->Caret;
    RMove M{Win, Work, A, *A.LineInfoList(), *Work->StartEnd, C, Caret, C.CaretToStringPoint(Caret), String(),
            ABoolean(), Caret.LineNo, Work->WorkStyle.VlMarkupEnable, Work->Now.FreeCaretEnable && !PlainCharStep};
    M.Text = A.StringNoText(M.SP.StringNo);
    M.Hidden = A.GetHiddenElements(M.SP.StringNo, Pain == pnHeadingFix ? pnHeadingFix : pnBody);

    if (Pain == pnHeadingFix) return HeadingFixMove(M, Forward, MoveCaretType);
    if (Pain != pnBody && MoveCaretType != mcChar && MoveCaretType != mcWord &&
        !(MoveCaretType == mcLineEdge && Forward))
        return Caret;
    if (M.L >= M.LI.Count()) return Caret;

    switch (MoveCaretType) {
        case mcChar:
            if (!Forward) return M.Free ? CharBackFree(Win, M) : CharBackPlain(M);
            return M.Free ? CharForwardFree(Win, M) : CharForwardPlain(M);
        case mcWord: return Forward ? WordForward(Win, M) : WordBack(M);
        case mcLineEdge: return Forward ? LineEnd(M) : LineStart(M);
        case mcStringEdge: return Forward ? M.ToCaret(M.Len() + 1, M.SP.StringNo) : ParagraphStart(M, M.SP.StringNo);
        case mcLine: return LineMove(Win, M, Forward);
        case mcParagraph:
            // Backward goes to the start of the previous paragraph, not of the current one.
            if (!Forward) return M.SP.StringNo <= M.SE.FEditStartStringNo ? Caret : ParagraphStart(M, M.SP.StringNo - 1);
            return M.SP.StringNo >= M.SE.FEditEndStringNo ? Caret : ParagraphStart(M, M.SP.StringNo + 1);
        case mcGamenOrPage: return GamenOrPage(Win, M, Forward);
        case mcHeading: return HeadingMove(M, Forward);
        case mcMax: return Forward ? C.GetEditEndCaret() : TextStart(M);
        default: return Caret;
    }
}
