// The text layer drawn into an image: a vertical novel page as a reader checks it, and the marks
// beside and between characters (kanbun, notes, visible spaces, heading numbers), the line
// bands and the fixed heading.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "document/Unit_LineInfo.h"
#include "editing/Edit_WorkCaret.h"
#include "platform/Vcl_String.h"
#include "render/RenderPageChecks.h"

namespace {

using namespace render_checks;

std::vector<String> FixtureLines(const char* Name) {
    std::ifstream In(std::string(VELLUMO_TEST_DATA) + "/render/" + Name, std::ios::binary);
    std::vector<String> Lines;
    std::string Line;
    while (std::getline(In, Line)) Lines.push_back(Utf8ToString(Line));
    return Lines;
}

bool Coloured(TAlphaColor C) {
    const int32_t R = (C >> 16) & 255, G = (C >> 8) & 255, B = C & 255;
    return std::max({R, G, B}) - std::min({R, G, B}) > 80;
}

// Runs of ink rows (vertical writing) or columns (horizontal) in R: separate marks along the line.
int32_t InkRunsAlong(const TBitmap& Image, const TRect& R, TAlphaColor Back, bool Vertical) {
    int32_t Runs = 0;
    bool In = false;
    const int32_t From = Vertical ? R.Top : R.Left, To = Vertical ? R.Bottom : R.Right;
    for (int32_t P = From; P < To; ++P) {
        const TRect Slice = Vertical ? TRect{R.Left, P, R.Right, P + 1} : TRect{P, R.Top, P + 1, R.Bottom};
        const bool Ink = InkIn(Image, Slice, Back) > 0;
        Runs += Ink && !In;
        In = Ink;
    }
    return Runs;
}

// --- A vertical novel page ----------------------------------------------------------------------

// An excerpt of 檸檬 in the reading style (Aozora notation: ruby, emphasis notes), with a Latin
// word and an emoji; as the style comes (hanging punctuation only) and with the line-start and
// line-end rules on.
class NovelPage : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(EditDrawChar, NovelPage, testing::Bool());

TEST_P(NovelPage, ReadsAsTypeset) {
    RenderTestWindow T(u"読書", FixtureLines("lemon-page.txt"), TRect{0, 0, 1200, 900},
                       [](RWorkStyle& S) { S.WrapTailAdjustEnable = S.WrapTailAdjustEnable || GetParam(); });
    ASSERT_TRUE(T.Work().WorkStyle.Vertical);
    T.Render();
    T.Save(GetParam() ? "novel_page_kinsoku" : "novel_page");
    const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
    ExpectCharactersInTheirCells(T);
    ExpectNoForbiddenColumnEnds(T);

    int32_t Rubies = 0, Marked = 0, Latin = 0, Emoji = 0;
    for (const RLineRects* L : PageLines(T.Win)) {
        // Ruby: each character inked in its own cell, beside its base (right of the column).
        for (const RRubiRect& R : L->RubiRects) {
            const RViewRubi Rubi = T.Work().View->GetViewRubi(L->Pain, L->PainLineNo, R.RubiIndex);
            const TRect& Base = L->CharRects[Rubi.TargetStartCharIndex];
            for (const TRect& Cell : RubyCells(T, *L, R)) {
                EXPECT_GE(Cell.Left, Base.Right - 1);
                EXPECT_GT(InkIn(T.Image, Cell, Back), 0) << StringToUtf8(Rubi.RubiStr);
            }
            ++Rubies;
        }
        ARect RubyArea;
        for (const RRubiRect& R : L->RubiRects)
            for (const TRect& Cell : RubyCells(T, *L, R)) RubyArea.push_back(Inflated(Cell, 1));
        for (int32_t i = 1; i <= L->CharLength; ++i) {
            const RViewChar VC = CharOf(T, *L, i);
            const TRect& CR = L->CharRects[i];
            // One emphasis dot beside each marked character, none beside the others (where no
            // ruby stands).
            const TRect Side = EmphasisSide(T, CR);
            if (std::none_of(RubyArea.begin(), RubyArea.end(), [&](const TRect& R) { return IsRectOverlap(R, Side); })) {
                const int32_t Dots = InkRunsAlong(T.Image, Side, Back, true);
                EXPECT_EQ(Dots, VC.Status.Contains(csBoten) ? 1 : 0) << "line " << L->PainLineNo << " char " << i;
                Marked += VC.Status.Contains(csBoten);
            }
            // A half-width Latin letter lies on its side: an "l" is a bar across the column.
            if (VC.OneChar == u"l") {
                const TRect Ink = InkBox(T.Image, CR, Back);
                EXPECT_GT(Ink.Right - Ink.Left, 2 * (Ink.Bottom - Ink.Top)) << "an upright l would stand along it";
                ++Latin;
            }
            if (VC.Status.Contains(csEmoji)) {
                int32_t N = 0;
                for (int32_t Y = CR.Top; Y < CR.Bottom; ++Y)
                    for (int32_t X = CR.Left; X < CR.Right; ++X) N += Coloured(T.Image.Pixel(X, Y));
                EXPECT_GT(N, (CR.Right - CR.Left) * (CR.Bottom - CR.Top) / 10) << "the emoji keeps its colours";
                ++Emoji;
            }
        }
    }
    EXPECT_GT(Rubies, 3);
    EXPECT_GE(Marked, 4);  // がらくた
    EXPECT_EQ(Latin, 1);
    EXPECT_EQ(Emoji, 1);
}

}  // namespace
