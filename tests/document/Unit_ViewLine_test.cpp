// View lines: ruby spans in start order, decoration spans across wrapped lines, and ruby
// divided over a broken base.

#include <gtest/gtest.h>

#include "document/Unit_ViewLine.h"
#include "platform/Vcl_String.h"

namespace {

TEST(ViewLineTest, ReflectViewLine) {
    RViewLine L;
    // A stale width, to show that reflecting new text resets it to -1 instead of leaving the old
    // value.
    L.ViewHankakuLength = 9;
    L.ReflectViewLine(u"あ𠀋b");
    EXPECT_EQ(L.ViewCharLength, 3);
    // 𠀋 takes elements 2 and 3, so b, the third character, starts at element 4.
    EXPECT_EQ(L.ViewCharTopElements, (AInteger{1, 2, 4}));
    EXPECT_EQ(L.ViewHankakuLength, -1);
}

TEST(ViewLineTest, RubiSpansInStartOrder) {
    RViewLine L;
    EXPECT_EQ(L.AddViewRubi(5, 5, 1, false), 0);
    // The return value is the index where the span was put. This one starts earlier, goes in front
    // and pushes the first span to index 1, so an index returned before is no longer valid after
    // such an insertion.
    EXPECT_EQ(L.AddViewRubi(2, 2, 1, false), 0);
    EXPECT_EQ(L.AddViewRubi(5, 6, 1, true), 2);
    L.ReflectViewRubiEndCharIndexRubiStr(2, 6, 7, u"るび");
    L.ReflectViewRubiEndCharIndexRubiStr(3, 9, 9, u"x");  // no such span
    ASSERT_EQ(L.ViewRubis.size(), 3u);
    EXPECT_EQ(L.ViewRubis[0].TargetStartCharIndex, 2);
    EXPECT_FALSE(L.ViewRubis[1].IsReverseSide);
    EXPECT_TRUE(L.ViewRubis[2].IsReverseSide);
    EXPECT_EQ(L.ViewRubis[2].RubiStr, u"るび");
    EXPECT_EQ(L.ViewRubis[2].TargetCharLength(), 2);
}

TEST(ViewLineTest, DecorationSpans) {
    RViewLine L;
    L.ReflectViewDecoLineEndCharIndex(3, false);  // nothing to close
    EXPECT_TRUE(L.ViewDecoLines.empty());
    RLineProperty Thin, Wide;
    Thin.LineWidthRatio = 0.05f;
    Wide.LineWidthRatio = 0.2f;
    L.AddViewDecoLine(1, Thin, true);
    L.ReflectViewDecoLineEndCharIndex(4, true);
    L.AddViewDecoLine(2, Wide, false);
    // The first span was closed at 4 before this one was added, so this close must reach only the
    // open wide span and leave that 4 alone.
    L.ReflectViewDecoLineEndCharIndex(3, false);
    ASSERT_EQ(L.ViewDecoLines.size(), 2u);
    // The wide line stands first although it was added second and starts later.
    EXPECT_FLOAT_EQ(L.ViewDecoLines[0].LineProperty.LineWidthRatio, 0.2f);
    EXPECT_EQ(L.ViewDecoLines[0].WrapPositionKind, wpkNone);
    EXPECT_EQ(L.ViewDecoLines[1].WrapPositionKind, wpkWrapBottom);
    EXPECT_EQ(L.ViewDecoLines[1].EndCharIndex, 4);
}

TEST(ViewLineTest, DivideRubiStr) {
    struct Case {
        const char16_t* Base;
        const char16_t* Rubi;
        // FirstBase is the number of base characters that fit on the first line, SecondBase the
        // number left for the second.
        int32_t FirstBase;
        const char16_t* First;
        const char16_t* Second;
        int32_t SecondBase;
    };
    const Case Cases[] = {
        {u"四文字語", u"よんもじご", 1, u"よ", u"んもじご", 3},   // round(1.25) = 1
        {u"四文字語", u"よんもじご", 2, u"よん", u"もじご", 2},   // round(2.5) = 2
        {u"漢字", u"じ", 1, u"じ", u"", 1},                       // at least one on the first line
        // The ruby is cut between characters: a surrogate pair stays whole.
        {u"漢字", u"𠀋𠀋𠀋", 1, u"𠀋𠀋", u"𠀋", 1},
        {u"漢字", u"", 1, u"", u"", 1},
    };
    for (const Case& C : Cases) {
        // The characters around the base make its range start at element 2, so a division that
        // ignored the range would give wrong counts.
        const String S = u"前" + String(C.Base) + u"後";
        // Goes in as the base count of the first line and comes back as that of the second: for
        // 四文字語, 1 becomes 3.
        int32_t Length = C.FirstBase;
        String First, Second;
        // The ruby is shared out by characters: three 𠀋 over one of two base characters give
        // round(1.5) = 2, not a share of six elements. The "::" is needed because the local Length
        // hides the function.
        RViewLine::DivideRubiStr(S, C.Rubi, 2, 1 + ::Length(C.Base), Length, First, Second);
        EXPECT_EQ(First, C.First) << StringToUtf8(C.Rubi);
        EXPECT_EQ(Second, C.Second) << StringToUtf8(C.Rubi);
        EXPECT_EQ(Length, C.SecondBase) << StringToUtf8(C.Rubi);
    }
}

}  // namespace
