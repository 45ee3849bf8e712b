#include <gtest/gtest.h>

#include "LayoutTestWindow.h"
#include "base/Unit_Str.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WorkCharSizeSpace.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"

namespace {

// A table over lines given here, in a fixed-pitch body of CharWidth 14 and CharSpace 2.
struct Lines {
    std::vector<RViewLine> Rows;
    TViewCharSizeSpaceTable Table{pnBody, nullptr};

    explicit Lines(const std::vector<String>& Texts, bool Fixed = true) {
        for (const String& T : Texts) {
            RViewLine L;
            L.ReflectViewLine(T);
            L.ViewChars = MakeViewChars(T, L.ViewCharTopElements, false, false, false, false);
            Rows.push_back(L);
        }
        RCharSizeSpaceOption& O = Table.CharSizeSpaceOption;
        O.CharWidth = O.FontHeight = O.FontFallbackCharWidth = 14;
        O.HankakuCharWidth = 7;
        O.CharSpace = O.BaseCharSpace = 2;
        O.HalfCharSpace = O.BaseHalfCharSpace = 1;
        O.FixedPitch = Fixed;
        O.TabLength = 4;
        O.OnGetViewTextAndCharsLengthAndDimsFromCash = [this](TPain, int32_t I, String& T, int32_t& N, ADim& D) {
            T = Rows[I].ViewText;
            N = Rows[I].ViewCharLength;
            D.clear();
        };
        O.OnGetViewCharFromCash = O.OnGetViewChar = [this](TPain, int32_t I, int32_t J) { return Rows[I].ViewChars[J]; };
        O.OnGetViewCharLength = [this](TPain, int32_t I) { return Rows[I].ViewCharLength; };
    }
    void Refresh() {
        Table.RefreshViewCharSizeTable(static_cast<int32_t>(Rows.size()), false);
        Table.RefreshViewCharSpaceTable(static_cast<int32_t>(Rows.size()));
    }
};

TEST(CharSizeTables, SizesAndGapsOfALine) {
    Lines L({u"あいうえお", u"ab字"});
    L.Refresh();
    const TViewCharSizeSpaceTable& T = L.Table;
    EXPECT_EQ(T.GetTotalCharSizeFromViewCharSizeTable(0).Width, 70);
    EXPECT_EQ(T.GetTotalCharSizeFromViewCharSizeTable(0).Height, 0);
    std::vector<int32_t> Gaps;
    for (int32_t J = 1; J <= 5; ++J) Gaps.push_back(T.GetCharSpaceFromViewCharSizeTable(0, J));
    EXPECT_EQ(Gaps, (std::vector<int32_t>{2, 2, 2, 2, 0}));
    EXPECT_EQ(T.GetTotalCharSpaceFromViewCharSizeTable(0), 8);
    // Half-width characters of a fixed-pitch font: half the width, half the gap.
    EXPECT_EQ(T.GetCharSizeFromViewCharSizeTable(1, 1).Width, 7);
    EXPECT_EQ(T.GetCharSpaceFromViewCharSizeTable(1, 1), 1);
    EXPECT_EQ(T.GetTotalCharSizeFromViewCharSizeTable(1).Width, 7 + 7 + 14);
    // Outside the table: nothing.
    EXPECT_EQ(T.GetCharSizeFromViewCharSizeTable(0, 0).Width, 0);
    EXPECT_EQ(T.GetCharSizeFromViewCharSizeTable(0, 6).Width, 0);
    EXPECT_EQ(T.GetCharSpaceFromViewCharSizeTable(0, 9), 0);
    EXPECT_EQ(T.GetTotalCharSizeFromViewCharSizeTable(5).Width, 0);

    L.Table.CharSizeSpaceOption.BaseCharSpace = 0;
    L.Refresh();
    EXPECT_EQ(L.Table.GetTotalCharSpaceFromViewCharSizeTable(0), 0);
}

// Only a character that opens a small-character group has no gap after it; a kaeri, okuri or
// note-marked character is no group and keeps the character space.
TEST(CharSizeTables, GapsAfterGroupAndKanbunCharacters) {
    Lines L({u"一二三四五六七"});
    AViewChars& C = L.Rows[0].ViewChars;
    C[1].SmallChar.Kind = sckKaeri;
    C[2].SmallChar.Kind = sckOkuri;
    C[3].SmallChar.Kind = scNotemarkTarget;
    C[3].NoteMark = true;
    for (int32_t J : {4, 5}) {
        C[J].SmallChar.Kind = sckVerticalRow;
        C[J].SmallChar.No = J - 3;
        C[J].SmallChar.Length = 2;
    }
    L.Refresh();
    std::vector<int32_t> Gaps;
    for (int32_t J = 1; J <= 7; ++J) Gaps.push_back(L.Table.GetCharSpaceFromViewCharSizeTable(0, J));
    EXPECT_EQ(Gaps, (std::vector<int32_t>{2, 2, 2, 0, 2, 2, 0}));
    EXPECT_EQ(L.Table.GetTotalCharSpaceFromViewCharSizeTable(0), 10);
}

// A tab reaches the next tab stop of TabLength × (CharWidth + CharSpace) from where it stands.
TEST(CharSizeTables, TabToTheNextStop) {
    Lines L({u"\t"}, false);
    RViewChar Tab = L.Rows[0].ViewChars[1];
    Tab.Status.Include(csTab);
    EXPECT_EQ(L.Table.GetViewCharSize(30, Tab).Width, 34);
    EXPECT_EQ(L.Table.GetViewCharSize(0, Tab).Width, 64);
}

// Punctuation pairs take on screen the room the line breaker gives them.
TEST(CharSizeTables, PunctuationPairsSizedLikeTheBreaker) {
    for (bool Fixed : {true, false}) {
        SCOPED_TRACE(Fixed);
        Lines L({u"す。」"}, Fixed);
        L.Table.CharSizeSpaceOption.KutotenKagikakkoRatio = 0.3f;
        for (int32_t Part : {1, 2}) {
            RViewChar C = L.Rows[0].ViewChars[1 + Part];
            C.Status.Include(Part == 1 ? csKutotenKagikakko1 : csKutotenKagikakko2);
            EXPECT_EQ(L.Table.GetViewCharSize(0, C).Width, KutotenKagikakkoSize(14, 0.3f, Part, Fixed, 1));
        }
    }
}

// A fixed-pitch line is broken in columns and a pair counts one column a member, so on screen the
// pair with its character spaces fills exactly one full-width cell: a line holding it is as long
// as a line of full-width characters in the same columns (drawn wider, its last characters stood
// past the line's end).
TEST(CharSizeTables, FixedPitchPairFillsOneCell) {
    for (float Ratio : {0.3f, 0.4f, 0.5f}) {
        SCOPED_TRACE(Ratio);
        Lines L({u"す。」と", u"すあと"});
        L.Table.CharSizeSpaceOption.KutotenKagikakkoRatio = Ratio;
        L.Rows[0].ViewChars[2].Status.Include(csKutotenKagikakko1);
        L.Rows[0].ViewChars[3].Status.Include(csKutotenKagikakko2);
        L.Refresh();
        const auto Along = [&](int32_t Line) {
            return L.Table.GetTotalCharSizeFromViewCharSizeTable(Line).Width +
                   L.Table.GetTotalCharSpaceFromViewCharSizeTable(Line);
        };
        EXPECT_EQ(Along(0), Along(1));
        EXPECT_LE(L.Table.GetCharSizeFromViewCharSizeTable(0, 2).Width, L.Table.GetCharSizeFromViewCharSizeTable(0, 3).Width);
    }
}

// A kaeri or okuri character takes on screen the room beside it that the line breaker gives it
// (the same routine), at the character's height; without a kanbun text, or with a kanbun size
// not above the character space, it takes none.
TEST(CharSizeTables, KanbunRoomLikeTheBreaker) {
    Lines L({u"不知"}, false);
    RCharSizeSpaceOption& O = L.Table.CharSizeSpaceOption;
    O.KanbunFontSizeRatio = 0.5f;
    RViewChar C = L.Rows[0].ViewChars[1];
    const int32_t Plain = L.Table.GetViewCharSize(0, C).Width;
    C.SmallChar.Kind = sckKaeri;
    C.KaeriStr = u"レ";
    EXPECT_EQ(L.Table.GetViewCharSize(0, C).Width, Plain + GetKanbunSideLength(u"レ", u"", false, 14, 0.5f));
    C.KaeriStr = u"二";
    C.OkuriStr = u"ヲ";
    EXPECT_EQ(L.Table.GetViewCharSize(0, C).Width, Plain + GetKanbunSideLength(u"二", u"ヲ", false, 14, 0.5f));
    O.CharSpaceRatio = 0.5f;
    EXPECT_EQ(L.Table.GetViewCharSize(0, C).Width, Plain);
}

// In a pane showing paper the printer's table measures the same lines in printer dots: a full
// manuscript line is as long on paper as the printer's wrap width.
TEST(CharSizeTables, PrinterTableOfAManuscriptPage) {
    String Line;
    for (int32_t I = 0; I < 20; ++I) Line += u"あ";
    LayoutTestWindow W(u"原稿用紙印刷", {Line + u"い"});
    TEditWorkWrap& Wrap = *W.Work().Wrap;
    const RWorkNow& N = W.Now();
    ASSERT_TRUE(Wrap.ViewCharSizeSpaceTablePrinter);
    EXPECT_EQ(Wrap.GetCharSize(pnOnPrinter, 0, 1).Height, N.CharWidthOnPrinter);
    EXPECT_EQ(Wrap.GetCharSize(pnBody, 0, 1).Height, N.CharWidth);
    EXPECT_EQ(Wrap.TotalTextWidthWithCharSpace(pnOnPrinter, 0), 20 * N.CharWidthOnPrinter + 19 * N.CharSpaceOnPrinter);
    EXPECT_LE(Wrap.TotalTextWidthWithCharSpace(pnOnPrinter, 0),
              W.Win.EditSize->WorkSizes[wpMain].FProportionalAndFixedPitchWrapDrawWidthOnPrinter);
    EXPECT_EQ(Wrap.GetCharSize(pnFileTab, 0, 1).Width, 0);
    // The body's sizes went into the line cache.
    EXPECT_FALSE(W.Work().Analyze->LineInfoList()->GetViewCharDimsFromCash(0).empty());
}

}  // namespace
