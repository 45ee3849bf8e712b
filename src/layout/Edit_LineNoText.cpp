#include "layout/Edit_LineNoText.h"

#include <algorithm>
#include <climits>

#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"

namespace {

bool IsFirstLineOfParagraph(TWork& W, int32_t LineNo) {
    return W.Analyze && W.Analyze->LineInfoList()->LineIsTopOfString(LineNo);
}

// The paragraph lies in the edit range (or the range does not count), and LineNo is its first
// view line (a negative LineNo skips that test: the outline numbers strings, not lines).
bool HeadingLineQualifies(TWork& W, bool IgnoreEditRange, int32_t StringNo, int32_t LineNo) {
    if (!IgnoreEditRange && (StringNo < W.EditStartStringNo() || StringNo > W.EditEndStringNo())) return false;
    return LineNo < 0 || IsFirstLineOfParagraph(W, LineNo);
}

// Heading numbers 2, 0, 1 read "2..1": a level without a number keeps its place.
String HeadingNoWithLevelText(const THeadingInfoList& Headings, int32_t StringNo) {
    const AInteger Numbers = Headings.HeadingNumbers(StringNo);
    if (Numbers.size() < 2) return String();
    String Text;
    for (size_t I = 1; I < Numbers.size(); ++I) {
        if (I > 1) Text += u".";
        if (Numbers[I] != 0) Text += IntToText(Numbers[I]);
    }
    return Text;
}

// 第１章, 序章, 終章, 12章: the chapter text of a heading at outline level Level. The outline bar
// numbers its chapters by its own three settings, the body and the fixed heading by the heading's.
String ChapterText(const RWorkStyle& S, const THeadingInfoList& Headings, int32_t StringNo, bool Outlinebar) {
    const int32_t Level = Headings.StringNoToOutlineLevel(StringNo);
    if (Level <= 0) return String();
    const bool Dai = Outlinebar ? S.OutlinebarLineNoChapterDai : S.HeadingChapterDai;
    const String& Unit = Outlinebar ? S.OutlinebarLineNoChapterUnit : S.HeadingChapterUnit;
    const AInteger Numbers = Headings.HeadingNumbers(StringNo);
    const int32_t Number = Level < static_cast<int32_t>(Numbers.size()) ? Numbers[Level] : 0;
    const bool JyoSyu = (Outlinebar ? S.OutlinebarLineNoChapterJyoSyu : S.HeadingChapterJyoSyu) && Level == 1;
    const bool Prologue = JyoSyu && Number == 1;
    const bool Ending = JyoSyu && !Prologue && Headings.NextSameLevelHeadingStringNo(StringNo) == INT_MAX;
    String Text;
    if (Dai && !Prologue && !Ending) Text += u"第";
    if (Prologue) {
        Text += u"序";
    } else if (Ending) {
        Text += u"終";
    } else {
        // After the prologue the count starts again: the chapter after it is chapter 1.
        const int32_t N = JyoSyu ? Number - 1 : Number;
        const String Digits = IntToText(N);
        Text += N >= 1 && N <= 9 ? ConvertCharType(Digits, 0) : Digits;
    }
    if (static_cast<int32_t>(Unit.size()) >= Level) Text += Unit[Level - 1];
    return Text;
}

// #3 for an episode, 12A for scene 12 with A number 1, □ for a heading without a scene number;
// a paragraph that is no heading gets nothing.
String SceneNumberText(const RWorkStyle& S, const THeadingInfoList& Headings, int32_t StringNo) {
    if (Headings.StringNoToHeadingStringNo(StringNo) != StringNo) return String();
    int32_t Episode = 0, Scene = 0, ANumber = 0;
    Headings.SceneNumberANumber(StringNo, Episode, Scene, ANumber);
    if (Episode > 0) return u"#" + IntToText(Episode);
    if (Scene > 0) {
        String Text = IntToText(Scene + S.LineNoStartNumber - 1);
        if (ANumber > 0 && ANumber <= 26) Text += static_cast<Char>(u'A' + ANumber - 1);
        return Text;
    }
    return S.GaplineKind == gkDaihon ? String() : String(u"□");
}

// The first N visible characters (a surrogate pair or a combining sequence counts once). LeftChars
// keeps room for an ellipsis and would give one character fewer.
String FirstVisibleChars(const String& Text, int32_t N) {
    int32_t I = 1;
    for (int32_t C = 0; C < N && I <= static_cast<int32_t>(Text.size()); ++C)
        I += std::max(1, GetCharElementLength(Text, I));
    return Text.substr(0, static_cast<size_t>(I - 1));
}

String PositiveNumber(int32_t N) { return N > 0 ? IntToText(N) : String(); }
}  // namespace

String GetLineNoText(TWork& W, bool IgnoreEditRange, int32_t StringNo, int32_t LineNo, int32_t Index,
                     TAllLineNoKind Kind, bool Outlinebar) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!W.StartEnd || !W.Analyze) return String();
    const int32_t Start = W.StartEnd->FEditStartLineNo;
    if (!IgnoreEditRange && (Start < 0 || LineNo > W.StartEnd->FEditEndLineNo)) return String();
    if (S.CellEnable) {
        TCellInfoList* Cells = W.Analyze->CellInfoList();
        if (!Cells) return String();
        int32_t RowNo = -1, ColNo = -1;
        Cells->LineNoToRowNoColNo(LineNo, RowNo, ColNo);
        return RowNo >= 0 ? Cells->RowNumberText(RowNo) : String();
    }
    const int32_t O = S.LineNoStartOffset;
    const int32_t N0 = S.LineNoStartNumber;
    THeadingInfoList* Headings = W.Analyze->HeadingInfoList();
    switch (Kind) {
        case nkOnlyBookamrkMark: return String();
        case nkSimpleIndex: return IntToText(Index + 1);
        case nkLineNo: return PositiveNumber(LineNo + N0 - (IgnoreEditRange ? 0 : Start + O));
        case nk5LineNo:
            if (LineNo == Start) return PositiveNumber(1 - O);
            return (LineNo - Start) % 5 == 4 ? PositiveNumber(LineNo - Start - O + 1) : String();
        case nk10LineNo: {
            if (LineNo == Start) return PositiveNumber(1 - O);
            const int32_t InPartition = N.LineCountInPartition;
            const bool PartitionTop = InPartition > 0 && LineNo % InPartition == 0;
            return PartitionTop || (LineNo - Start) % 10 == 9 ? PositiveNumber(LineNo - Start - O + 1) : String();
        }
        case nkStringNo:
            if (!IsFirstLineOfParagraph(W, LineNo) || StringNo - O + 1 <= 0) return String();
            return IntToText(StringNo + N0 - O);
        case nkPageNo: {
            int32_t L = N.LineCountInPage;
            if (!N.PaperVisible && S.EditPageSeparatorLineCount > 0) L = S.EditPageSeparatorLineCount;
            if (L <= 0 || LineNo < 0 || LineNo % L != 0) return String();
            return u"P." + IntToText(LineNo / L + 1);
        }
        case nkPageNoWithLineNoInPage: {
            const int32_t L = N.LineCountInPage;
            if (L <= 0 || LineNo < 0) return String();
            return LineNo % L == 0 ? u"P." + IntToText(LineNo / L + 1) : IntToText(LineNo % L + 1);
        }
        case nkHeadingNoWithLevel:
            if (!Headings || !HeadingLineQualifies(W, IgnoreEditRange, StringNo, LineNo)) return String();
            return HeadingNoWithLevelText(*Headings, StringNo);
        case nkChapter:
            if (!Headings || !HeadingLineQualifies(W, IgnoreEditRange, StringNo, LineNo)) return String();
            return ChapterText(S, *Headings, StringNo, Outlinebar);
        case nkSceneNumber:
            if (!Headings || !HeadingLineQualifies(W, IgnoreEditRange, StringNo, LineNo)) return String();
            return SceneNumberText(S, *Headings, StringNo);
        case nkBodyHeading:
            if (LineNo < 0 || LineNo >= W.Analyze->LineCount()) return String();
            return FirstVisibleChars(W.Analyze->ViewLineTextWithoutHeadingHeader(LineNo), 20);
    }
    return String();
}
