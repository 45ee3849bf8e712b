#include <gtest/gtest.h>

#include "LayoutTestWindow.h"
#include "layout/Edit_Indent.h"
#include "layout/Edit_WorkWrap.h"

namespace {

String Repeat(const String& S, int32_t N) {
    String R;
    for (int32_t I = 0; I < N; ++I) R += S;
    return R;
}

std::vector<int32_t> LineLengths(TWork& Work) {
    std::vector<int32_t> R;
    for (int32_t L = 0; L < Work.Analyze->LineCount(); ++L) R.push_back(Work.Analyze->LineTextLength(L));
    return R;
}

// Manuscript paper: every paragraph breaks into lines of 20 characters, and the screen's breaker,
// given the screen widths of the same page, breaks where the printer's does.
TEST(WrapDriver, ManuscriptPageWrapsAlikeOnScreenAndPrinter) {
    const String Long = Repeat(u"吾輩は猫である名前は", 5);  // 50 characters
    LayoutTestWindow W(u"原稿用紙印刷", {Long, u"短い", Repeat(u"あ", 20)});
    TWork& Work = W.Work();
    EXPECT_EQ(LineLengths(Work), (std::vector<int32_t>{20, 20, 10, 2, 20}));
    ASSERT_TRUE(Work.Wrap->WrapPrinter);
    EXPECT_EQ(Work.TWorkAnalyzePane::Wrap, Work.Wrap->WrapPrinter.get());
    for (const String& S : {Long, Repeat(u"ア、イ。", 12)}) {
        const AInteger Screen = Work.Wrap->WrapBody.GetTailElements(S, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {});
        const AInteger Printer = Work.Wrap->WrapPrinter->GetTailElements(S, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {});
        EXPECT_EQ(Screen, Printer);
    }
}

// A proportional page: the analysis breaks with the printer's breaker, so the screen shows the
// printed lines; the lines fill the printer's wrap width and no more.
TEST(WrapDriver, NovelPageBreaksWithThePrinter) {
    const String Text = Repeat(u"彼は静かに扉を開けた。「誰かいるのか」と問う声が、廊下の奥へ吸い込まれていく。", 6);
    LayoutTestWindow W(u"A4縦書き3段", {Text});
    TWork& Work = W.Work();
    const AInteger Printer = Work.Wrap->WrapPrinter->GetTailElements(Text, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {});
    ASSERT_EQ(Work.Analyze->LineCount(), static_cast<int32_t>(Printer.size()));
    for (int32_t L = 0; L < Work.Analyze->LineCount(); ++L)
        EXPECT_EQ(Work.Analyze->LineTextLength(L), Printer[L]);
    EXPECT_GT(Work.Analyze->LineCount(), 1);
    EXPECT_EQ(Work.Now.WysiWyg, true);
}

// Without paper the screen's breaker serves, even when a print preview made the printer's.
TEST(WrapDriver, PaneWithoutPaperUsesTheScreenBreaker) {
    LayoutTestWindow W(u"標準", {u"本文"});
    TWork& Work = W.Work();
    Work.SetPreview(true);
    EXPECT_EQ(Work.Wrap->ActiveWrap(), Work.Wrap->WrapPrinter.get());
    Work.SetPreview(false);
    ASSERT_TRUE(Work.Wrap->WrapPrinter);
    EXPECT_EQ(Work.Wrap->ActiveWrap(), &Work.Wrap->WrapBody);
    EXPECT_EQ(Work.TWorkAnalyzePane::Wrap, &Work.Wrap->WrapBody);
}

// Indent sizes in dots: an odd column count takes half-width cells, an even one full-width cells.
TEST(Indents, SizesFromColumns) {
    LayoutTestWindow W(u"標準");
    RWorkNow& N = W.Now();
    struct Case { bool Fixed; int32_t Columns, Half, HalfSpace, Full, Space, Expected; };
    const Case Cases[] = {{true, 3, 7, 1, 14, 2, 24}, {true, 4, 7, 1, 14, 2, 32}, {false, 4, 7, 1, 14, 2, 32},
                          {true, 0, 7, 1, 14, 2, 0}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        N.FixedPitch = C.Fixed;
        N.HankakuCharWidth = C.Half;
        N.HalfCharSpace = C.HalfSpace;
        N.CharWidth = C.Full;
        N.CharSpace = C.Space;
        N.WysiWyg = false;
        RAutoIndent A;
        A.Indent.Enable = true;
        A.Indent.IndentHankakuLength = C.Columns;
        const RIndentSizes S = GetIndentSizes(W.Work(), u"本文です", A, false);
        EXPECT_EQ(S.TopSize, C.Expected);
        EXPECT_EQ(S.SecondSize, C.Expected);
        EXPECT_EQ(S.Size, C.Expected);
    }
}

// The printer's indent comes from the printer's metrics in WYSIWYG mode.
TEST(Indents, PrinterSizesUsePrinterMetrics) {
    LayoutTestWindow W(u"原稿用紙印刷");
    const RWorkNow& N = W.Now();
    RIndent Indent;
    Indent.Enable = true;
    Indent.IndentHankakuLength = 4;
    const RParagraphIndentLengths L = GetParagraphIndentHankakuLengths(W.Work(), 0, u"本文", false, false, Indent);
    EXPECT_EQ(L.IndentHankakuLength, 4);
    EXPECT_EQ(L.Screen.TopSize, 2 * (N.CharWidth + N.CharSpace));
    EXPECT_EQ(L.Printer.TopSize, 2 * (N.CharWidthOnPrinter + N.CharSpaceOnPrinter));
}

// A numbered item hangs its following lines after the number and the blank after it.
TEST(Indents, NumberedItem) {
    LayoutTestWindow W(u"標準");
    RWorkStyle& S = W.Work().WorkStyle;
    S.ItemizeNumberEnable = S.ItemizeNumberIndentEnable = true;
    const RAutoIndent A = GetAutoIndent(W.Work(), 0, u"1. 項目の本文", false, false);
    EXPECT_TRUE(A.Indent.Enable);
    EXPECT_TRUE(A.Indent.TopIndentEnable);
    EXPECT_EQ(A.Indent.TopIndentHankakuLength, 0);
    EXPECT_GE(A.Indent.IndentHankakuLength, 2);
    const RAutoIndent None = GetAutoIndent(W.Work(), 0, u"ただの本文", false, false);
    EXPECT_FALSE(None.Indent.Enable);
}

}  // namespace
