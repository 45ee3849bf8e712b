#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "LayoutTestWindow.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Draw.h"
#include "editing/Edit_CaretMove.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Indent.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_RectAxis.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WysiWyg.h"

namespace {

using StyleSetup = std::function<void(RWorkStyle&)>;

// A pane in continuous view reading both markup notations.
LayoutTestWindow Pane(const char16_t* StyleName, bool Vertical, const std::vector<String>& Text,
                      const StyleSetup& More = nullptr) {
    return LayoutTestWindow(StyleName, Text, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
        S.Vertical = Vertical;
        S.VlMarkupEnable = S.AozoraMarkupEnable = true;
        S.OutlineEnable = false;
        if (More) More(S);
    });
}

const TRect kPartition{0, 0, 1000, 800};

// Lays view line LineNo out in line slot Slot of a partition, the way the partition does: a pitch
// box one LineHeight thick, Slot boxes from the partition's start across, the glyph band
// HalfLineSpace inside it, the paragraph's alignment values.
RLineRects LayLine(LayoutTestWindow& W, int32_t LineNo, const TRect& Partition = kPartition, int32_t Slot = 0) {
    TWork& Work = W.Work();
    const RWorkNow& N = Work.Now;
    const bool V = Work.WorkStyle.Vertical;
    const int32_t LastLineNo = Work.Analyze->LineCount() - 1;
    Work.StartEnd->FEditEndLineNo = LastLineNo;
    Work.StartEnd->FViewEndLineNo = LastLineNo;
    TRect A = Partition, G;
    if (V) {
        A.Right -= Slot * N.LineHeight;
        A.Left = A.Right - N.LineHeight;
        G = A;
        G.Right = A.Right - N.HalfLineSpace;
        G.Left = G.Right - N.FontHeight;
    } else {
        A.Top += Slot * N.LineHeight;
        A.Bottom = A.Top + N.LineHeight;
        G = A;
        G.Top = A.Top + N.HalfLineSpace;
        G.Bottom = G.Top + N.FontHeight;
    }
    const int32_t StringNo = Work.Analyze->LineInfoList()->LineNoToStringNo(LineNo);
    const TStringInfoList& SI = *Work.Analyze->StringInfoList();
    RLineRects LR;
    LR.RefreshLineRects(&W.Win, &Work, Partition, TRect(), Partition, TRect(), A, G, StringNo, LineNo, 0, LastLineNo,
                        W.Win.EditSize->GetFixedPitchWrapHankakuLength(wpMain), SI.JiyoseCount(StringNo),
                        SI.InLineJiyoseCharLength(StringNo), SI.Alignment(StringNo), false, false, false);
    return LR;
}

// The box of the character cell that character I opens: the character, or its whole group.
TRect CellBox(TWork& Work, const RLineRects& LR, int32_t I) {
    const RViewChar VC = Work.View->GetViewChar(pnBody, LR.PainLineNo, I);
    TRect Box = LR.CharRects[static_cast<size_t>(I)];
    const int32_t Members = VC.SmallChar.No == 1 ? VC.SmallChar.Length : 1;
    for (int32_t K = I + 1; K < I + Members && K <= LR.CharLength; ++K) {
        const TRect& R = LR.CharRects[static_cast<size_t>(K)];
        Box = TRect{std::min(Box.Left, R.Left), std::min(Box.Top, R.Top), std::max(Box.Right, R.Right),
                    std::max(Box.Bottom, R.Bottom)};
    }
    return Box;
}

struct LineCase {
    const char* Name;
    const char16_t* Style;
    bool Vertical;
    String Text;
    bool Proportional = false;
};

// A proportional body font in place of the style's.
void ProportionalFont(RWorkStyle& S) {
    S.NormalFontName = u"ＭＳ Ｐ明朝";
    S.ForceFixedPitch = false;
}

const LineCase kLines[] = {
    {"plain", u"標準", true, u"吾輩は猫である。名前はまだ無い。"},
    {"plain", u"標準", false, u"吾輩は猫である。Name is not yet."},
    {"ruby", u"標準", true, u"吾輩は[<0]猫[>0=rbねこ]である"},
    {"ruby", u"標準", false, u"吾輩は｜猫《ねこ》である"},
    {"vertical row", u"標準", true, u"平成[<0]12[>0=vr,sc0]年の冬"},
    {"vertical row, proportional", u"標準", true, u"平成[<0]12[>0=vr,sc0]年の冬", true},
    {"ruby, proportional", u"標準", false, u"Cat は｜猫《ねこ》である", true},
    {"small upper and under", u"標準", true, u"Ｘ[<0]23[>0=sc1]とＨ[<1]2[>1=sc2]Ｏ"},
    {"small upper and under", u"標準", false, u"X[<0]23[>0=sc1]とH[<1]2[>1=sc2]O"},
    {"two-line note", u"標準", true, u"本文[<0]わりちゅう[>0=sc3,wc]続き"},
    {"two-line note", u"標準", false, u"本文[<0]わりちゅう[>0=sc3,wc]続き"},
    {"indent", u"標準", true, u"［＃２字下げ］字下げの段落です"},
    {"indent", u"標準", false, u"［＃２字下げ］字下げの段落です"},
    {"manuscript grid", u"原稿用紙印刷", true, u"「原稿用紙」に、abc と書く。"},
    {"WYSIWYG spread", u"A4縦書き3段", true, u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。"},
    {"WYSIWYG spread", u"A4印刷", false, u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。"},
};

// Every character cell of a line lies inside the line's text band along and its pitch box across
// (small characters may reach into the neighbouring line spaces), in order along the line and
// without overlapping the next cell; the span and size cover exactly the characters.
TEST(LineRects, CharacterCellsInOrderInsideTheirBand) {
    for (const LineCase& C : kLines) {
        SCOPED_TRACE(std::string(C.Name) + (C.Vertical ? " vertical" : " horizontal"));
        LayoutTestWindow W = Pane(C.Style, C.Vertical, {C.Text}, C.Proportional ? ProportionalFont : StyleSetup());
        TWork& Work = W.Work();
        if (C.Proportional) {
            ASSERT_FALSE(Work.Now.FixedPitch);
        }
        if (std::string(C.Name) == "WYSIWYG spread") {
            ASSERT_TRUE(Work.Now.WysiWyg);
            EXPECT_NE(GetWysiWygExtraWidth(W.Win, Work, 0), 0);
        }
        const RLineRects LR = LayLine(W, 0);
        const bool V = C.Vertical;
        ASSERT_GT(LR.CharLength, 0);
        ASSERT_EQ(LR.CharLength, Work.View->GetViewCharLength(pnBody, 0));
        ASSERT_EQ(static_cast<int32_t>(LR.CharRects.size()), LR.CharLength + 1);
        EXPECT_EQ(LR.CharsSize, AlongLength(LR.CharsRect, V));
        EXPECT_EQ(AlongStart(LR.CharsRect, V), AlongStart(LR.CharRects[1], V));
        int32_t PrevEnd = AlongStart(LR.LineTextRect, V);
        for (int32_t I = 1; I <= LR.CharLength; ++I) {
            SCOPED_TRACE(I);
            const RViewChar VC = Work.View->GetViewChar(pnBody, 0, I);
            const TRect& R = LR.CharRects[static_cast<size_t>(I)];
            EXPECT_TRUE(IsRectInsideRect(R, LR.LineHeightRectWithPrevNext));
            if (VC.SmallChar.Kind == sckNone) {
                const TRect Across = WithAlongOf(LR.LineHeightRect, R, V);
                EXPECT_TRUE(IsRectInsideRect(R, Across));
            }
            if (VC.SmallChar.No > 1) continue;
            const TRect Box = CellBox(Work, LR, I);
            EXPECT_GE(AlongStart(Box, V), PrevEnd);
            EXPECT_LE(AlongEnd(Box, V), AlongStart(LR.CharsRect, V) + LR.CharsSize);
            PrevEnd = AlongEnd(Box, V);
        }
        EXPECT_EQ(PrevEnd, AlongEnd(LR.CharsRect, V));
    }
}

// A ruby stands beside its base, on the line-start side across (right of a vertical line, above a
// horizontal one), overlapping its base along the line; neighbouring group rubies on one side
// never overlap each other.
TEST(LineRects, RubyBesideItsBase) {
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"[<2]猫[>2=rbね]ときに[<0]漢字[>0=rbかんじかんじ][<1]漢字[>1=rbかんじかんじ]"});
        TWork& Work = W.Work();
        const RLineRects LR = LayLine(W, 0);
        ASSERT_EQ(LR.RubiRects.size(), 3u);
        int32_t PrevEnd = AlongStart(LR.LineTextRect, V);
        for (const RRubiRect& Rubi : LR.RubiRects) {
            const RViewRubi VR = Work.View->GetViewRubi(pnBody, 0, Rubi.RubiIndex);
            const TRect& Base0 = LR.CharRects[static_cast<size_t>(VR.TargetStartCharIndex)];
            const TRect& Base1 = LR.CharRects[static_cast<size_t>(VR.TargetEndCharIndex)];
            EXPECT_TRUE(IsRectNotEmpty(Rubi.Rect));
            EXPECT_TRUE(V ? Rubi.Rect.Left >= LR.LineTextRect.Right : Rubi.Rect.Bottom <= LR.LineTextRect.Top);
            EXPECT_LT(AlongStart(Rubi.Rect, V), AlongEnd(Base1, V));
            EXPECT_GT(AlongEnd(Rubi.Rect, V), AlongStart(Base0, V));
            EXPECT_GE(AlongStart(Rubi.Rect, V), PrevEnd);
            PrevEnd = AlongEnd(Rubi.Rect, V);
        }
        // One ruby character per base character: inset by half the size difference at each end.
        const RRubiRect& Mono = LR.RubiRects[0];
        const TRect& Base = LR.CharRects[1];
        EXPECT_EQ(AlongStart(Mono.Rect, V) - AlongStart(Base, V), AlongEnd(Base, V) - AlongEnd(Mono.Rect, V));
    }
}

// A two-line note of 5 characters puts 3 in the first half-line (right of the column's centre in
// vertical writing, above the row's centre in horizontal) and 2 in the second, and is as long as
// its first half-line.
TEST(LineRects, TwoLineNoteHalfLines) {
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"本[<0]わりちゅう[>0=sc3,wc]文"});
        const RLineRects LR = LayLine(W, 0);
        ASSERT_EQ(LR.CharLength, 7);
        const int32_t Centre = V ? (LR.LineRect.Left + LR.LineRect.Right) / 2 : (LR.LineRect.Top + LR.LineRect.Bottom) / 2;
        for (int32_t I = 2; I <= 6; ++I) {
            SCOPED_TRACE(I);
            const TRect& R = LR.CharRects[static_cast<size_t>(I)];
            const bool First = I <= 4;
            EXPECT_TRUE(V ? (First ? R.Left >= Centre : R.Right <= Centre)
                          : (First ? R.Bottom <= Centre : R.Top >= Centre));
        }
        EXPECT_EQ(AlongStart(LR.CharRects[5], V), AlongStart(LR.CharRects[2], V));
        EXPECT_EQ(AlongEnd(LR.CharRects[4], V), AlongStart(LR.CharSpaceRects[2], V));
    }
}

// A two-line note longer than a line goes on over the next lines: each line sets its part of the
// note in two half-lines of its own, every character inside the partition along the line, and
// the lines together show the whole note in order, with the text before and after it. The note
// of mixed widths (full-width text, a full-width space, half-width words) wraps in the reading
// styles' proportional and fixed-pitch fonts alike.
TEST(LineRects, TwoLineNoteLongerThanALine) {
    String Repeated;
    for (int32_t I = 0; I < 30; ++I) Repeated += u"法王の宮殿の名をツェ・ポタラという。"[I % 18];
    for (int32_t I = 0; I < 6; ++I) Repeated += Repeated.substr(0, 30);
    const String Mixed =
        u"文字盤の周囲は英蘭土（イングランド）近衛竜騎兵聯隊の四王標である。ヘンリー五世、ヘンリー六世、"
        u"ヘンリー八世　女王エリザベスの袖章で細彫りがされ把手には the Right Hon'ble. JOHN Lord CHURCHIL "
        u"の胸像が彫られてある";
    struct NoteCase {
        const char16_t* Style;
        bool Proportional;  // the test's proportional font in place of the style's
        const String& Note;
        int32_t WrapHankakuLength;
    };
    const NoteCase Cases[] = {
        {u"標準", false, Repeated, 40},
        {u"標準", true, Repeated, 40},
        {u"読書", false, Mixed, 40},
        {u"読書等幅", false, Mixed, 40},
        {u"読書", false, Mixed, 56},
        {u"読書等幅", false, Mixed, 56},
    };
    for (const NoteCase& C : Cases)
        for (bool V : {true, false}) {
            SCOPED_TRACE(StringToUtf8(C.Style) + (V ? " vertical" : " horizontal") +
                         (C.Proportional ? ", proportional" : "") + ", wrap " + std::to_string(C.WrapHankakuLength));
            const String Text = u"本文（［＃割り注］" + C.Note + u"［＃割り注終わり］）続き";
            LayoutTestWindow W = Pane(C.Style, V, {Text}, [&](RWorkStyle& S) {
                S.WrapKind = wrLength;
                S.WrapHankakuLength = C.WrapHankakuLength;
                if (C.Proportional) ProportionalFont(S);
            });
            TWork& Work = W.Work();
            const int32_t Lines = Work.Analyze->LineCount();
            // The wrap width, and a hanging mark past it.
            const int32_t Cell = Work.Now.CharWidth + Work.Now.CharSpace;
            const int32_t Longest = C.WrapHankakuLength / 2 * Cell + Cell;
            ASSERT_GE(Lines, 2);
            String Shown;
            for (int32_t L = 0; L < Lines; ++L) {
                SCOPED_TRACE("line " + std::to_string(L));
                const RLineRects LR = LayLine(W, L, kPartition, L);
                int32_t Members = 0, FirstHalf = 0;
                for (int32_t I = 1; I <= LR.CharLength; ++I) {
                    const RViewChar VC = Work.View->GetViewChar(pnBody, L, I);
                    Shown += VC.OneChar;
                    const TRect& R = LR.CharRects[static_cast<size_t>(I)];
                    ASSERT_TRUE(IsRectNotEmpty(R)) << I;
                    EXPECT_LE(AlongEnd(R, V) - AlongStart(LR.CharRects[1], V), Longest) << I;
                    if (VC.SmallChar.Kind != sckWarichu) continue;
                    ++Members;
                    const int32_t Centre = V ? (LR.LineRect.Left + LR.LineRect.Right) / 2 : (LR.LineRect.Top + LR.LineRect.Bottom) / 2;
                    FirstHalf += V ? R.Left >= Centre : R.Bottom <= Centre;
                }
                // The line's part is split in two halves, the first the longer by one at most.
                EXPECT_EQ(FirstHalf, (Members + 1) / 2);
            }
            EXPECT_EQ(StringToUtf8(Shown), StringToUtf8(u"本文（" + C.Note + u"）続き"));
        }
}

// A two-line note that goes on past the view's last line is split in two half-lines there too:
// the view's last row of a long note (in a manuscript grid and on a horizontal page) keeps its
// members inside the line, the longer half first.
TEST(LineRects, TwoLineNoteCutByTheViewsEnd) {
    String Note;
    for (int32_t I = 0; I < 3000; ++I) Note += u"１２３４５６７８９０"[I % 10];
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"原稿用紙", V, {u"　長い割り注は［＃割り注］" + Note + u"［＃割り注終わり］"});
        TWork& Work = W.Work();
        const int32_t Last = Work.StartEnd->FViewStartLineNo + Work.StartEnd->FViewLineCount - 1;
        ASSERT_LT(Last, Work.Analyze->LineCount() - 1) << "the note goes on past the view";
        for (int32_t L : {Last - 1, Last}) {
            SCOPED_TRACE("line " + std::to_string(L));
            const RLineRects LR = LayLine(W, L);
            ASSERT_GE(LR.CharLength, 2);
            const int32_t Centre = V ? (LR.LineRect.Left + LR.LineRect.Right) / 2 : (LR.LineRect.Top + LR.LineRect.Bottom) / 2;
            int32_t FirstHalf = 0;
            for (int32_t I = 1; I <= LR.CharLength; ++I) {
                const RViewChar VC = Work.View->GetViewChar(pnBody, L, I);
                ASSERT_EQ(VC.SmallChar.Kind, sckWarichu) << I;
                EXPECT_EQ(VC.SmallChar.Length, LR.CharLength) << I;
                const TRect& R = LR.CharRects[static_cast<size_t>(I)];
                FirstHalf += V ? R.Left >= Centre : R.Bottom <= Centre;
                EXPECT_LE(AlongEnd(R, V), AlongEnd(LR.LineTextRect, V)) << I;
            }
            EXPECT_EQ(FirstHalf, (LR.CharLength + 1) / 2);
        }
    }
}

// A window heading stands between its paragraph's first two lines; the heading of a paragraph
// of one line stays on that line and is never drawn over the next paragraph's characters.
TEST(LineRects, WindowHeadingKeepsToItsParagraph) {
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        String Long;
        for (int32_t I = 0; I < 60; ++I) Long += u'あ';
        LayoutTestWindow W = Pane(u"標準", V,
                                  {u"［＃窓中見出し］見出し［＃窓中見出し終わり］短い段落", u"次の段落の文字",
                                   u"［＃窓中見出し］見出し［＃窓中見出し終わり］" + Long},
                                  [](RWorkStyle& S) {
                                      S.WrapKind = wrLength;
                                      S.WrapHankakuLength = 40;
                                  });
        TWork& Work = W.Work();
        const TLineInfoList& Lines = *Work.Analyze->LineInfoList();
        ASSERT_EQ(Lines.LineCountOfString(0), 1);
        ASSERT_GE(Lines.LineCountOfString(2), 2);
        const RLineRects Heading = LayLine(W, 0, kPartition, 0), Next = LayLine(W, 1, kPartition, 1);
        for (int32_t I = 1; I <= Heading.CharLength; ++I)
            for (int32_t K = 1; K <= Next.CharLength; ++K)
                EXPECT_FALSE(IsRectOverlap(Heading.CharRects[static_cast<size_t>(I)], Next.CharRects[static_cast<size_t>(K)]))
                    << I << " over " << K;
        // A longer paragraph's heading stands half a line further than its body characters.
        const int32_t First = Lines.GetEndLineNoOfStringNo(1) + 1;
        const RLineRects Shared = LayLine(W, First, kPartition, 0);
        const TRect& H = Shared.CharRects[1];
        const TRect& B = Shared.CharRects[static_cast<size_t>(Shared.CharLength)];
        EXPECT_EQ(V ? (B.Left + B.Right) / 2 - (H.Left + H.Right) / 2 : (H.Top + H.Bottom) / 2 - (B.Top + B.Bottom) / 2,
                  Work.Now.LineHeight / 2);
    }
}

// The return mark: in vertical writing the with-half-space form begins one pixel before the
// characters' end and the mark HalfCharSpace after it; the document's last line has an
// end-of-file mark of EofWidth; a wrapped line whose paragraph goes on has none.
TEST(LineRects, ReturnAndEndOfFileMarks) {
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"一行目", String(300, u'あ')});
        const RWorkNow& N = W.Now();
        const RLineRects First = LayLine(W, 0);
        const int32_t E = AlongEnd(First.CharsLineHeightRect, V);
        EXPECT_EQ(AlongStart(First.ReturnRectWithHalfCharSpace, V), V ? E - 1 : E);
        EXPECT_EQ(AlongStart(First.ReturnRect, V), E + N.HalfCharSpace);
        EXPECT_EQ(First.ReturnWidth, N.ReturnWidth);
        EXPECT_TRUE(First.ReturnEnable);
        EXPECT_FALSE(First.EofEnable);
        ASSERT_GE(W.Work().Analyze->LineCount(), 3);
        const RLineRects Wrapped = LayLine(W, 1);
        EXPECT_FALSE(IsRectNotEmpty(Wrapped.ReturnRect));
        EXPECT_FALSE(Wrapped.ReturnEnable);
        const RLineRects Last = LayLine(W, W.Work().Analyze->LineCount() - 1);
        EXPECT_EQ(Last.ReturnWidth, N.EofWidth);
        EXPECT_EQ(AlongLength(Last.ReturnRect, V), N.EofWidth);
        EXPECT_TRUE(Last.EofEnable);
        EXPECT_FALSE(Last.ReturnEnable);
    }
}

// Alignment to the line end: a bottom-aligned line raised by 2 cells in a proportional font keeps
// one CharWidthCharSpaceWidth free at the end; with 3 it keeps 3 half-width cells; an in-line
// alignment of the last 3 characters moves only those and records the gap before them.
TEST(LineRects, AlignmentMovesCharacters) {
    struct Case {
        int32_t JiyoseCount, InLine;
    };
    for (const Case& C : {Case{2, 0}, Case{3, 0}, Case{0, 3}}) {
        SCOPED_TRACE(C.JiyoseCount * 10 + C.InLine);
        LayoutTestWindow W = Pane(u"標準", false, {u"あいうえおかきくけこ"}, ProportionalFont);
        TWork& Work = W.Work();
        const RWorkNow& N = Work.Now;
        const RLineRects Plain = LayLine(W, 0);
        RLineRects LR = Plain;
        int32_t Dx = 0, Dy = 0;
        LR.AdjustAlignment(&W.Win, &Work, amJituki, 0, C.JiyoseCount, C.InLine, Dx, Dy);
        EXPECT_EQ(Dy, 0);
        ASSERT_GT(Dx, 0);
        ASSERT_FALSE(N.FixedPitch);
        const int32_t D = W.Win.EditSize->GetProportionalAndFixedPitchWrapDrawWidth(wpMain);
        const int32_t Room = C.JiyoseCount == 2 ? N.CharWidthCharSpaceWidth
                             : C.JiyoseCount == 3 ? 3 * (N.HankakuCharWidth + N.HalfCharSpace)
                                                  : 0;
        EXPECT_EQ(Dx, D - Room - Plain.CharsSize);
        const int32_t FirstMoved = C.InLine > 0 ? 8 : 1;
        for (int32_t I = 1; I <= 10; ++I) {
            EXPECT_EQ(LR.CharRects[static_cast<size_t>(I)].Left - Plain.CharRects[static_cast<size_t>(I)].Left,
                      I >= FirstMoved ? Dx : 0)
                << I;
        }
        EXPECT_EQ(LR.CharsSize, Plain.CharsSize + Dx);
        if (C.InLine > 0) {
            EXPECT_EQ(LR.InLineJitsukiJiyoseIntervalRect.Left, LR.CharRects[7].Right);
            EXPECT_EQ(LR.InLineJitsukiJiyoseIntervalRect.Right, LR.CharRects[8].Left);
        } else {
            EXPECT_EQ(LR.InLineJitsukiJiyoseIntervalRect, TRect());
        }
    }
}

// Lines without characters: an empty paragraph's span collapses to the text start; a line past
// the last line that fits keeps its bands but lays out no characters.
TEST(LineRects, LinesWithoutCharacters) {
    LayoutTestWindow W = Pane(u"標準", true, {u"本文", u""});
    TWork& Work = W.Work();
    const RLineRects Empty = LayLine(W, 1);
    EXPECT_TRUE(Empty.CharRects.empty());
    EXPECT_EQ(Empty.CharsSize, 0);
    EXPECT_EQ(Empty.CharsRect.Top, Empty.LineTextRect.Top);
    EXPECT_EQ(Empty.CharsRect.Bottom, Empty.LineTextRect.Top);
    const RLineRects Full = LayLine(W, 0);
    RLineRects LR;
    LR.RefreshLineRects(&W.Win, &Work, kPartition, TRect(), kPartition, TRect(), Full.LineHeightRect, Full.LineRect,
                        0, 0, 0, 0, 40, 0, 0, amTentuki, false, true, false);
    EXPECT_TRUE(LR.IsLineBottomOver);
    EXPECT_EQ(LR.LineTextRect, Full.LineTextRect);
    EXPECT_TRUE(LR.CharRects.empty());
    EXPECT_EQ(LR.CharsSize, 0);
}

// A fixed-pitch line: a half-width character is followed by HalfCharSpace, a full-width one by
// CharSpace; without a character space nothing is.
TEST(LineRects, FixedPitchSpacing) {
    for (float Ratio : {0.2f, 0.0f}) {
        LayoutTestWindow W = Pane(u"標準", false, {u"aあbい"}, [&](RWorkStyle& S) { S.CharSpaceRatio = Ratio; });
        const RWorkNow& N = W.Now();
        ASSERT_TRUE(N.FixedPitch);
        EXPECT_EQ(N.CharSpace > 0, Ratio > 0);
        const RLineRects LR = LayLine(W, 0);
        EXPECT_EQ(AlongLength(LR.CharSpaceRects[1], false), N.CharSpace > 0 ? N.HalfCharSpace : 0);
        EXPECT_EQ(AlongLength(LR.CharSpaceRects[2], false), N.CharSpace);
        EXPECT_EQ(AlongLength(LR.CharSpaceRects[3], false), N.CharSpace > 0 ? N.HalfCharSpace : 0);
        EXPECT_EQ(AlongLength(LR.CharSpaceRects[0], false), N.HalfCharSpace);
    }
}

// Half-width columns of a line: the count of each rule, and the round trips between character
// and column that box selection and column moves rely on.
TEST(LineRects, HalfWidthColumns) {
    struct Case {
        const char* Name;
        bool Vertical;
        String Text;
        int32_t Columns;
    };
    const Case Cases[] = {
        {"half and full width", false, u"abあい", 6},
        // Tab length 4: a tab after one column ends at column 5; a tab at column 0 counts 1.
        {"tab after a column", false, u"a\tb", 6},
        {"tab at the start", false, u"\tb", 2},
        // A two-line note of 5 takes its first half-line, 3 columns.
        {"two-line note", true, u"あ[<0]わりちゅう[>0=sc3,wc]い", 7},
        {"small characters", false, u"X[<0]23[>0=sc1]Y", 4},
        // A vertical-row run takes one full-width cell.
        {"vertical row", true, u"あ[<0]12[>0=vr,sc0]い", 6},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        LayoutTestWindow W = Pane(u"標準", C.Vertical, {C.Text}, [](RWorkStyle& S) { S.TabLength = 4; });
        TWork& Work = W.Work();
        ASSERT_EQ(StrOption.TabLength, 4);
        const RLineRects LR = LayLine(W, 0);
        EXPECT_EQ(LR.GetHankakuLengthOfLine(&Work), C.Columns);
        EXPECT_EQ(LR.CharIndexToHankakuIndex(&Work, LR.CharLength), C.Columns);
        int32_t Prev = 0;
        for (int32_t I = 1; I <= LR.CharLength; ++I) {
            const int32_t Column = LR.CharIndexToHankakuIndex(&Work, I);
            EXPECT_GE(Column, Prev);
            // A character that takes columns is found again from its last column.
            if (Column > Prev) {
                EXPECT_EQ(LR.HankakuIndexToCharIndex(&Work, Column), I) << I;
            }
            Prev = Column;
        }
        EXPECT_EQ(LR.HankakuIndexToCharIndex(&Work, C.Columns + 5), LR.CharLength);
    }
}

// A character beyond the glyph band's end stops the column count: 0.
TEST(LineRects, HalfWidthColumnsStopBeyondTheBand) {
    LayoutTestWindow W = Pane(u"標準", false, {u"abcdefghij"});
    TWork& Work = W.Work();
    const RLineRects Wide = LayLine(W, 0);
    const TRect Narrow{0, 0, Wide.CharRects[9].Left, 800};
    const RLineRects LR = LayLine(W, 0, Narrow);
    EXPECT_EQ(LR.CharIndexToHankakuIndex(&Work, 8), 8);
    EXPECT_EQ(LR.CharIndexToHankakuIndex(&Work, 10), 0);
    EXPECT_EQ(LR.HankakuIndexToCharIndex(&Work, 10), 0);
}

// ---------------------------------------------------------------------------------------------
// Caret rectangles

// The pane's stored layout: one page whose partitions hold the given lines (each followed by the
// extra slot that never holds a caret); the body has the focus.
void StorePartitions(LayoutTestWindow& W, const std::vector<std::vector<RLineRects>>& Partitions) {
    RPageRects Page;
    Page.Enable = true;
    for (const std::vector<RLineRects>& Lines : Partitions) {
        RPartitionRects Partition;
        Partition.Enable = true;
        Partition.FPartitionRect = kPartition;
        Partition.PartitionTextRect = kPartition;
        Partition.PartitionStartLineNo = Lines.front().PainLineNo;
        Partition.PartitionEndLineNo = Lines.back().PainLineNo;
        Partition.LinesRects = Lines;
        Partition.LinesRects.emplace_back();
        Page.PartitionsRects.push_back(Partition);
    }
    RPaperRects Paper;
    Paper.Enable = true;
    Paper.PagesRects = {Page};
    W.Win.EditRect->WorksRects[wpMain].PapersRects = {Paper};
    W.Win.EditRect->WorksRects[wpMain].FWorkRect = TRect{0, 0, 1200, 900};
    W.Win.Now.Pain = pnBody;
}

void StoreLines(LayoutTestWindow& W, const std::vector<RLineRects>& Lines) { StorePartitions(W, {Lines}); }

// Lays out lines First .. Last in consecutive slots of one partition and stores them.
std::vector<RLineRects> LayAndStore(LayoutTestWindow& W, int32_t First, int32_t Last) {
    std::vector<RLineRects> Lines;
    for (int32_t L = First; L <= Last; ++L) Lines.push_back(LayLine(W, L, kPartition, L - First));
    StoreLines(W, Lines);
    return Lines;
}

struct DrawPlatformScope {
    TAllDrawPlatform Saved = DrawPlatform;
    explicit DrawPlatformScope(TAllDrawPlatform P) { DrawPlatform = P; }
    ~DrawPlatformScope() { DrawPlatform = Saved; }
};

// Without the free caret: the cell of each caret place, and the insert bar drawn from it (across
// the line in vertical writing, upright in horizontal), for both writing directions.
TEST(CaretRects, InsertCaretWithoutFreeCaret) {
    DrawPlatformScope Gdi(dpGdi);
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"あいう", u"", String(300, u'か')});
        TWork& Work = W.Work();
        Work.Now.FreeCaretEnable = false;
        const std::vector<RLineRects> L = LayAndStore(W, 0, 2);
        const RWorkNow& N = Work.Now;
        const int32_t C = N.InsertCaretSize;
        TEditRect& ER = *W.Win.EditRect;
        struct Case {
            RCaret Caret;
            TRect Cell;
        };
        TRect Head = L[0].LineMainRect;
        SetAlong(Head, V, AlongStart(L[0].CharsRect, V), AlongStart(L[0].CharsRect, V) + N.CharWidth);
        // An empty line: its return mark's cell, one character long when the mark has no length.
        TRect EmptyLine = L[1].ReturnRect;
        if (AlongLength(EmptyLine, V) <= 0) SetAlongEnd(EmptyLine, V, AlongStart(EmptyLine, V) + N.CharWidth);
        const Case Cases[] = {
            {{1, 0, false}, L[0].CharRects[1]},
            {{3, 0, false}, L[0].CharRects[3]},
            {{4, 0, false}, L[0].ReturnRectWithHalfCharSpace},  // after the paragraph's end
            {{0, 0, false}, Head},                               // the own-markup place at the text start
            {{1, 1, false}, EmptyLine},
            // After the last character of a wrapped line: that character's cell.
            {{L[2].CharLength + 1, 2, false}, L[2].CharRects[static_cast<size_t>(L[2].CharLength)]},
            {{-1, 0, false}, TRect()},
            {{1, 5, false}, TRect()},
        };
        for (const Case& K : Cases) {
            SCOPED_TRACE(K.Caret.CharIndex * 100 + K.Caret.LineNo);
            EXPECT_EQ(ER.CaretToRectBody(wpMain, K.Caret), K.Cell);
            const TRect Bar = ER.GetCaretRect(wpMain, K.Caret);
            if (!IsRectNotEmpty(K.Cell)) {
                EXPECT_EQ(Bar, TRect());
                continue;
            }
            const int32_t Start = AlongStart(K.Cell, V) - (K.Caret.CharIndex == 0 ? 2 * C : 0);
            TRect Expected = K.Cell;
            SetAlong(Expected, V, Start, Start + C);
            EXPECT_EQ(Bar, Expected);
        }
        // Behind hidden markup the bar stands at the character's end; before it at 0, one C back.
        const TRect After = ER.GetCaretRect(wpMain, RCaret{2, 0, true});
        EXPECT_EQ(AlongStart(After, V), AlongEnd(L[0].CharRects[2], V) - C);
        EXPECT_EQ(AlongStart(ER.GetCaretRect(wpMain, RCaret{0, 0, true}), V), AlongStart(Head, V) - C);
        // Only the focused area has a caret.
        W.Win.Now.Pain = pnNone;
        EXPECT_EQ(ER.GetCaretRect(wpMain, RCaret{1, 0, false}), TRect());
    }
}

// The overhang: on the DirectWrite target the bar reaches h beyond the glyph band at both ends of
// its length; on GDI it has none.
TEST(CaretRects, OverhangByDrawTarget) {
    for (bool V : {true, false}) {
        LayoutTestWindow W = Pane(u"標準", V, {u"あいう"}, [](RWorkStyle& S) { S.CaretOverHangRatio = 0.2f; });
        const std::vector<RLineRects> L = LayAndStore(W, 0, 0);
        const int32_t H = TruncPixels(W.Now().FontHeight * 0.2);
        ASSERT_GT(H, 0);
        const TRect& Cell = L[0].CharRects[2];
        TRect Gdi, Dw;
        {
            DrawPlatformScope P(dpGdi);
            Gdi = W.Win.EditRect->GetCaretRect(wpMain, RCaret{2, 0, false});
        }
        {
            DrawPlatformScope P(dpDirectWrite);
            Dw = W.Win.EditRect->GetCaretRect(wpMain, RCaret{2, 0, false});
        }
        if (V) {
            EXPECT_EQ(Gdi.Left, Cell.Left);
            EXPECT_EQ(Dw.Left, Cell.Left - H);
            EXPECT_EQ(Dw.Right, Cell.Right + H);
        } else {
            EXPECT_EQ(Gdi.Top, Cell.Top);
            EXPECT_EQ(Dw.Top, Cell.Top - H);
            EXPECT_EQ(Dw.Bottom, Cell.Bottom + H);
        }
    }
}

// The free caret in blank space: the indentation's cells -1 (next to the text) .. -N, the cells
// past the paragraph's end one half-width cell each, in both writing directions.
TEST(CaretRects, FreeCaretInTheIndentAndPastTheEnd) {
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"［＃２字下げ］abcdefghij", u"abcdefghij"});
        TWork& Work = W.Work();
        Work.Now.FreeCaretEnable = true;
        const std::vector<RLineRects> L = LayAndStore(W, 0, 1);
        const RWorkNow& N = Work.Now;
        const int32_t Indent = Work.Analyze->LineInfoList()->IndentHankakuLength(0);
        ASSERT_EQ(Indent, 4);
        const int32_t HW = N.HankakuCharWidthHalfCharSpaceWidth;
        const int32_t Head = AlongStart(L[0].LineMainRect, V) + L[0].LineHeadSpaceWithoutIndentWidth;
        TEditRect& ER = *W.Win.EditRect;
        struct Case {
            RCaret Caret;
            int32_t Column;  // half-width cells from the line's first cell
        };
        const Case Cases[] = {
            {{-1, 0, false}, 3}, {{-4, 0, false}, 0}, {{11, 0, false}, 14}, {{13, 0, false}, 16},
            {{11, 1, false}, 10}, {{13, 1, false}, 12},
        };
        for (const Case& K : Cases) {
            SCOPED_TRACE(K.Caret.CharIndex * 100 + K.Caret.LineNo);
            const TRect R = ER.CaretToRectBody(wpMain, K.Caret);
            EXPECT_EQ(AlongStart(R, V), Head + K.Column * HW);
            EXPECT_EQ(AlongLength(R, V), N.CharWidth);
        }
        // The cell next to the text ends where the text's first character starts (fixed pitch).
        if (N.FixedPitch) {
            EXPECT_EQ(AlongStart(ER.CaretToRectBody(wpMain, RCaret{-1, 0, false}), V) + HW,
                      AlongStart(L[0].CharRects[1], V));
        }
        // Beyond the indentation there is no cell.
        EXPECT_EQ(AlongStart(ER.CaretToRectBody(wpMain, RCaret{-9, 0, false}), V), Head);
    }
}

// Unwrapped lines scroll along: with the char scroll at 50 the head space starts 50 before the
// main part, and every free-caret cell (past the end and in the indentation) moves with the text.
TEST(CaretRects, FreeCaretOnScrolledUnwrappedLines) {
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"abcdefghij", u"［＃２字下げ］abc", String(400, u'あ')},
                                  [](RWorkStyle& S) { S.WrapKind = wrNone; });
        TWork& Work = W.Work();
        Work.Now.FreeCaretEnable = true;
        Work.Scroll->SetScrollCharVolume(50);
        ASSERT_EQ(Work.Scroll->ScrollCharVolume(), 50);
        const std::vector<RLineRects> L = LayAndStore(W, 0, 1);
        const RWorkNow& N = Work.Now;
        const int32_t HW = N.HankakuCharWidthHalfCharSpaceWidth;
        const int32_t Head = AlongStart(L[0].LineMainRect, V) + L[0].LineHeadSpaceWithoutIndentWidth;
        EXPECT_EQ(AlongStart(L[0].LineHeadSpaceRect, V), AlongStart(L[0].LineMainRect, V) - 50);
        TEditRect& ER = *W.Win.EditRect;
        EXPECT_EQ(AlongStart(ER.CaretToRectBody(wpMain, RCaret{13, 0, false}), V), Head + 12 * HW - 50);
        EXPECT_EQ(AlongStart(ER.CaretToRectBody(wpMain, RCaret{-4, 1, false}), V), Head - 50);
    }
}

// A bottom-aligned or centred line with the free caret counts its cells from its alignment
// indent, as it is drawn: the cell next to the text stands just before its first character, the
// cells past its end follow its last, the last caret place stays on the line, and a box
// selection's column of the first character is the indent.
TEST(CaretRects, FreeCaretOnAnAlignedLine) {
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"［＃地付き］abc", u"[=cr]abc"}, [](RWorkStyle& S) {
            S.ForceFixedPitch = true;
            S.FreeCaretEnable = true;
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 40;
        });
        TWork& Work = W.Work();
        ASSERT_TRUE(Work.Now.FreeCaretEnable);
        const std::vector<RLineRects> L = LayAndStore(W, 0, 1);
        const int32_t HW = Work.Now.HankakuCharWidthHalfCharSpaceWidth;
        TEditRect& ER = *W.Win.EditRect;
        for (int32_t Line : {0, 1}) {
            SCOPED_TRACE(Line);
            const RLineRects& R = L[static_cast<size_t>(Line)];
            const int32_t Indent = GetLineIndentHankakuLength(&W.Win, &Work, Line);
            ASSERT_GT(Indent, 0);
            EXPECT_EQ(Indent, R.JitukiJiyoseCenteringIndentHankakuLength);
            EXPECT_EQ(Work.Analyze->LineInfoList()->IndentHankakuLength(Line), 0);
            EXPECT_EQ(AlongStart(ER.CaretToRectBody(wpMain, RCaret{-1, Line, false}), V) + HW,
                      AlongStart(R.CharRects[1], V));
            // The bottom-aligned line ends at the wrap length: its last place is its end.
            const int32_t Last = LineCaretPositionCount(&W.Win, &Work, Line);
            if (Line == 0) EXPECT_EQ(Last, 4);
            else {
                ASSERT_GT(Last, 4);
                EXPECT_GE(AlongStart(ER.CaretToRectBody(wpMain, RCaret{5, Line, false}), V),
                          AlongEnd(R.CharRects[3], V));
            }
            EXPECT_LE(AlongEnd(ER.CaretToRectBody(wpMain, RCaret{Last, Line, false}), V), AlongEnd(R.LineMainRect, V));
            EXPECT_EQ(Work.Select->CaretHankakuColumn(RCaret{1, Line, false}), Indent);
        }
    }
}

// On a manuscript grid the free caret advances half a grid cell per half-width column: an odd
// column starts a grid cell, an even one stands half a cell further.
TEST(CaretRects, ManuscriptHalfCells) {
    LayoutTestWindow W = Pane(u"原稿用紙印刷", true, {u"あいう"});
    TWork& Work = W.Work();
    Work.Now.FreeCaretEnable = true;
    ASSERT_TRUE(Work.Now.GenkoLineVisible);
    RLineRects Line = LayLine(W, 0);
    // The page's grid: one cell per full-width character from the line's head.
    const RWorkNow& N = Work.Now;
    const int32_t Head = AlongStart(Line.LineMainRect, true) + Line.LineHeadSpaceWithoutIndentWidth;
    for (int32_t G = 0; G < 20; ++G) Line.PageGenkoLineCharLinePositions.push_back(Head + G * N.CharWidthCharSpaceWidth);
    StoreLines(W, {Line});
    TEditRect& ER = *W.Win.EditRect;
    // 3 characters of 6 columns: CharIndex 4 + k stands on column 7 + k; column 8 lies in the
    // second half of grid cell 3, column 9 at the start of cell 4.
    const TRect Column8 = ER.CaretToRectBody(wpMain, RCaret{5, 0, false});
    const TRect Column9 = ER.CaretToRectBody(wpMain, RCaret{6, 0, false});
    const int32_t Cell4 = Line.PageGenkoLineCharLinePositions[4] + N.HalfCharSpace;
    EXPECT_EQ(Column8.Top, Cell4 - (N.HankakuCharWidth + N.CharSpace));
    EXPECT_EQ(Column9.Top, Cell4);
    EXPECT_EQ(Column9.Bottom - Column9.Top, N.CharWidth);
}

// The area of a range of lines inside one partition, reaching the partition's edge when the range
// opens it; a range over two partitions has none (the caller repaints more).
TEST(CaretRects, RangeOfLines) {
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"一", u"二", u"三", u"四"});
        const RLineRects L0 = LayLine(W, 0, kPartition, 0), L1 = LayLine(W, 1, kPartition, 1);
        const RLineRects L2 = LayLine(W, 2, kPartition, 0), L3 = LayLine(W, 3, kPartition, 1);
        StorePartitions(W, {{L0, L1}, {L2, L3}});
        TEditRect& ER = *W.Win.EditRect;
        TRect Expected = kPartition;
        (V ? Expected.Left : Expected.Bottom) = V ? L1.LineHeightRect.Left : L1.LineHeightRect.Bottom;
        EXPECT_EQ(ER.GetRectOfStartEndLine(wpMain, 0, 1), Expected);
        (V ? Expected.Right : Expected.Top) = V ? L1.LineHeightRect.Right : L1.LineHeightRect.Top;
        EXPECT_EQ(ER.GetRectOfStartEndLine(wpMain, 1, 1), Expected);
        EXPECT_EQ(ER.GetRectOfStartEndLine(wpMain, 1, 2), TRect());
        EXPECT_EQ(ER.LineNoToPartitionTextRect(wpMain, 3), kPartition);
        EXPECT_EQ(ER.LineNoToPartitionTextRect(wpMain, 4), TRect());
    }
}

// The fixed heading: the caret cell of each character, the place after its text one heading
// character long (it has no return mark), and an overwrite caret as thick as the heading's own
// character under it.
TEST(CaretRects, FixedHeading) {
    DrawPlatformScope Gdi(dpGdi);
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"第一章 abc"});
        TWork& Work = W.Work();
        RLineRects Heading = LayLine(W, 0);
        Heading.Pain = pnHeadingFix;
        Heading.ReturnRect = Heading.CharsRect;
        SetAlongStart(Heading.ReturnRect, V, AlongEnd(Heading.CharsRect, V));
        W.Win.EditRect->WorksRects[wpMain].HeadingFixLineRects = Heading;
        Work.Now.HeadingFixVisible = true;
        Work.Now.HeadingFixVertical = V;
        Work.Now.HeadingFixCharWidth = Work.Now.CharWidth + 3;
        W.Win.Now.Pain = pnHeadingFix;
        TEditRect& ER = *W.Win.EditRect;
        EXPECT_EQ(ER.CaretToRectHeadingFix(wpMain, RCaret{2, 0, false}), Heading.CharRects[2]);
        const TRect End = ER.CaretToRectHeadingFix(wpMain, RCaret{Heading.CharLength + 1, 0, false});
        EXPECT_EQ(AlongStart(End, V), AlongEnd(Heading.CharsRect, V));
        EXPECT_EQ(AlongLength(End, V), Work.Now.HeadingFixCharWidth);
        EXPECT_EQ(ER.CaretToRectHeadingFix(wpMain, RCaret{0, 0, false}), TRect());
        EXPECT_EQ(ER.CaretToRectHeadingFix(wpMain, RCaret{1, 1, false}), TRect());

        Work.SetOverWrite(true);
        for (int32_t I : {1, 6}) {  // a full-width and a half-width character
            const TRect& Cell = Heading.CharRects[static_cast<size_t>(I)];
            const TRect Bar = ER.GetCaretRect(wpMain, RCaret{I, 0, false});
            EXPECT_EQ(Bar, Cell) << I;
        }
        const TRect AfterEnd = ER.GetCaretRect(wpMain, RCaret{Heading.CharLength + 2, 0, false});
        EXPECT_EQ(AlongLength(AfterEnd, V), Work.Now.HeadingFixCharWidth);
        W.Win.Now.Pain = pnBody;
        EXPECT_EQ(ER.CaretToRectHeadingFix(wpMain, RCaret{2, 0, false}), TRect());
    }
}

// The queries over the pane's own caret and two carets of one line.
TEST(CaretRects, PaneCaretQueries) {
    DrawPlatformScope Gdi(dpGdi);
    for (bool V : {true, false}) {
        SCOPED_TRACE(V ? "vertical" : "horizontal");
        LayoutTestWindow W = Pane(u"標準", V, {u"あいうえお"});
        TWork& Work = W.Work();
        const std::vector<RLineRects> L = LayAndStore(W, 0, 0);
        TEditRect& ER = *W.Win.EditRect;
        Work.Caret->SetCaret(RCaret{3, 0, false});
        const TRect Bar = ER.GetCaretRect(wpMain, RCaret{3, 0, false});
        EXPECT_EQ(ER.GetCaretLeftBottom(wpMain).X, Bar.Left);
        EXPECT_EQ(ER.GetCaretLeftBottom(wpMain).Y, Bar.Bottom);
        EXPECT_TRUE(ER.IsCaretRectInWorkWrea());
        EXPECT_EQ(ER.GetStartEndCaretWidth(wpMain, RCaret{2, 0, false}, RCaret{4, 0, false}),
                  AlongEnd(L[0].CharRects[4], V) - AlongStart(L[0].CharRects[2], V));
        EXPECT_EQ(ER.GetStartEndCaretWidth(wpMain, RCaret{2, 0, false}, RCaret{1, 3, false}), 0);
        Work.Caret->SetCaret(RCaret{1, 3, false});
        EXPECT_FALSE(ER.IsCaretRectInWorkWrea());
    }
}

// ---------------------------------------------------------------------------------------------
// A laid-out window: the lines the partitions placed

const std::vector<String> kNovel = {
    u"［＃２字下げ］第一章　[<0]吾輩[>0=rbわがはい]は猫である",
    u"　名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。",
    u"平成[<1]12[>1=vr,sc0]年、本文[<2]わりちゅう[>2=sc3,wc]続き、Ｘ[<3]2[>3=sc1]と書く。",
    u"",
    u"吾輩はここで始めて人間というものを見た。しかもあとで聞くとそれは書生という人間中で一番獰悪な種族であったそうだ。",
};

// Over every visible line of a laid-out pane, in both writing directions, on screen paper and in
// continuous view: the line's record found by its number is the one the partition holds, its
// character cells run in order inside the line's band, and the caret at each character is drawn
// at the character's start; in overwrite mode it covers the character exactly.
TEST(LaidOutPane, CharacterAndCaretRectsOfEveryVisibleLine) {
    DrawPlatformScope Gdi(dpGdi);
    struct Case {
        const char16_t* Style;
        bool Vertical;
    };
    for (const Case& C : {Case{u"標準", true}, Case{u"標準", false}, Case{u"原稿用紙印刷", true},
                          Case{u"A4縦書き3段", true}, Case{u"A4印刷", false}}) {
        SCOPED_TRACE(std::string(C.Vertical ? "vertical " : "horizontal ") + std::to_string(C.Style[0]));
        LayoutTestWindow W = Pane(C.Style, C.Vertical, kNovel);
        TWork& Work = W.Work();
        TEditRect& ER = *W.Win.EditRect;
        const bool V = C.Vertical;
        int32_t Lines = 0, Carets = 0;
        for (const RPaperRects& Paper : ER.WorksRects[wpMain].PapersRects)
            for (const RPageRects& Page : Paper.PagesRects)
                for (const RPartitionRects& Partition : Page.PartitionsRects)
                    for (const RLineRects& LR : Partition.LinesRects) {
                        if (!LR.Enable || LR.IsLineBottomOver) continue;
                        SCOPED_TRACE(LR.PainLineNo);
                        ++Lines;
                        EXPECT_EQ(ER.LineNoToLineRectsRecord(wpMain, LR.PainLineNo).CharRects, LR.CharRects);
                        int32_t PrevEnd = AlongStart(LR.LineTextRect, V);
                        for (int32_t I = 1; I <= LR.CharLength; ++I) {
                            SCOPED_TRACE(I);
                            const RViewChar VC = Work.View->GetViewChar(pnBody, LR.PainLineNo, I);
                            const TRect& R = LR.CharRects[static_cast<size_t>(I)];
                            EXPECT_TRUE(IsRectInsideRect(R, LR.LineHeightRectWithPrevNext));
                            if (VC.SmallChar.No <= 1) {
                                const TRect Box = CellBox(Work, LR, I);
                                EXPECT_GE(AlongStart(Box, V), PrevEnd);
                                PrevEnd = AlongEnd(Box, V);
                            }
                            if (AlongLength(R, V) < 2 || (R.Right - R.Left) < 2) continue;
                            const RCaret Caret{I, LR.PainLineNo, false};
                            ++Carets;
                            Work.SetOverWrite(false);
                            const TRect Insert = ER.GetCaretRect(wpMain, Caret);
                            const bool Across = V && VC.SmallChar.Kind != sckVerticalRow;
                            EXPECT_EQ(Across ? Insert.Top : Insert.Left, Across ? R.Top : R.Left);
                            Work.SetOverWrite(true);
                            EXPECT_EQ(ER.GetCaretRect(wpMain, Caret), R);
                        }
                    }
        EXPECT_GT(Lines, 3);
        EXPECT_GT(Carets, 60);
    }
}

// In table cells the caret finds each character of the cell lines a partition shows, on screen
// and on paper: the character cell of the line's own record.
TEST(LaidOutPane, CaretsInTableCells) {
    DrawPlatformScope Gdi(dpGdi);
    std::vector<String> Table;
    for (int32_t Row = 0; Row < 6; ++Row) {
        Table.push_back(u"/");
        Table.push_back(u"名前");
        Table.push_back(u"//");
        Table.push_back(u"台詞の行です。二行目に続く長い台詞は折り返されて次の行に入ります。");
    }
    for (const char16_t* Style : {u"アフレコ台本", u"アフレコ台本印刷"}) {
        SCOPED_TRACE(Style[6] == 0 ? "screen" : "paper");
        LayoutTestWindow W(Style, Table);
        TEditRect& ER = *W.Win.EditRect;
        ASSERT_TRUE(W.Work().WorkStyle.CellEnable);
        std::vector<bool> Seen(static_cast<size_t>(W.Work().Analyze->LineCount()), false);
        int32_t Carets = 0;
        for (const RPaperRects& Paper : ER.WorksRects[wpMain].PapersRects)
            for (const RPageRects& Page : Paper.PagesRects)
                for (const RPartitionRects& Partition : Page.PartitionsRects)
                    for (const RRowRects& Row : Partition.CellRowsRects)
                        for (const RCellRects& Cell : Row.CellsRects)
                            for (size_t L = 0; L < Cell.LinesRects.size(); ++L) {
                                const RLineRects& LR = Cell.LinesRects[L];
                                if (!LR.Enable || LR.PainLineNo < 0 ||
                                    !Partition.CellPartitionHaveLineNo(LR.PainLineNo, static_cast<int32_t>(L), false) ||
                                    Seen[static_cast<size_t>(LR.PainLineNo)])
                                    continue;
                                Seen[static_cast<size_t>(LR.PainLineNo)] = true;
                                for (int32_t I = 1; I <= LR.CharLength; ++I) {
                                    ++Carets;
                                    EXPECT_EQ(ER.CaretToRectBody(wpMain, RCaret{I, LR.PainLineNo, false}),
                                              LR.CharRects[static_cast<size_t>(I)])
                                        << LR.PainLineNo << ":" << I;
                                }
                            }
        EXPECT_GT(Carets, 100);
    }
}

}  // namespace
