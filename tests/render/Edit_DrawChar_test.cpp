// The text layer drawn into an image: a vertical novel page as a reader checks it, and the marks
// beside and between characters (kanbun, notes, visible spaces, heading numbers), the line
// bands and the fixed heading.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <tuple>

#include "document/Unit_LineInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Notemark.h"
#include "editing/Edit_WorkCaret.h"
#include "platform/Vcl_String.h"
#include "render/Edit_DrawChar.h"
#include "render/RenderPageChecks.h"
#include "layout/Edit_WorkScroll.h"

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

// --- A vertical novel page ----------------------------------------------------------------------

// An excerpt of 檸檬 in the reading style (Aozora notation: ruby, emphasis notes), with a Latin
// word and an emoji; as the style comes (hanging punctuation only) and with the line-start and
// line-end rules on; on the antialiased and the aliased screen platforms.
class NovelPage : public testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    void SetUp() override { SelectScreenDrawPlatform(std::get<1>(GetParam())); }
    void TearDown() override { SelectScreenDrawPlatform(false); }
};
INSTANTIATE_TEST_SUITE_P(EditDrawChar, NovelPage, testing::Combine(testing::Bool(), testing::Bool()));

TEST_P(NovelPage, ReadsAsTypeset) {
    const bool Kinsoku = std::get<0>(GetParam());
    RenderTestWindow T(u"読書", FixtureLines("lemon-page.txt"), TRect{0, 0, 1200, 900},
                       [Kinsoku](RWorkStyle& S) { S.WrapTailAdjustEnable = S.WrapTailAdjustEnable || Kinsoku; });
    ASSERT_TRUE(T.Work().WorkStyle.Vertical);
    T.Render();
    T.Save((std::string("novel_page") + (Kinsoku ? "_kinsoku" : "") + (std::get<1>(GetParam()) ? "_gdi" : "")).c_str());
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


// Visible spaces: a box inside the space's cell, of every kind, for full- and half-width spaces.
TEST(EditDrawChar, VisibleSpacesShowABoxInTheirCell) {
    for (const TSpaceSymbolKind Kind : {skSquareDotLine, skSquareLine, skSquare})
        for (const bool Vertical : {true, false}) {
            SCOPED_TRACE(std::to_string(Kind) + (Vertical ? " vertical" : " horizontal"));
            RenderTestWindow T(Vertical ? u"縦書き" : u"標準", {u"あ\u3000い a"}, TRect{0, 0, 1200, 900},
                               [Kind](RWorkStyle& S) {
                                   S.SymbolZenkakuSpaceVisible = S.SymbolHankakuSpaceVisible = true;
                                   S.SymbolZenkakuSpaceKind = S.SymbolHankakuSpaceKind = Kind;
                                   S.SymbolZenkakuSpaceColor = S.SymbolHankakuSpaceColor = 0xFF000000;
                                   S.SymbolZenkakuSpaceOpacity = S.SymbolHankakuSpaceOpacity = 1;
                               });
            T.Render();
            const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
            const RLineRects& L = *PageLines(T.Win).front();
            for (const int32_t i : {2, 4}) {
                ASSERT_TRUE(IsBlank(CharOf(T, L, i)));
                ASSERT_TRUE(CharOf(T, L, i).Status.Contains(i == 2 ? csZenkakuSpace : csHankakuSpace));
                const TRect& CR = L.CharRects[i];
                const TRect Ink = InkBox(T.Image, CR, Back);
                ASSERT_TRUE(IsRectNotEmpty(Ink)) << "space " << i;
                // Inside the cell, clear of its edges.
                EXPECT_TRUE(IsRectInsideRect(Ink, Inflated(CR, -1))) << "space " << i;
                // A box, not a point: it spans a good part of the cell both ways.
                EXPECT_GT(Ink.Right - Ink.Left, (CR.Right - CR.Left) / 3);
                EXPECT_GT(Ink.Bottom - Ink.Top, (CR.Bottom - CR.Top) / 3);
                const int32_t Full = (Ink.Right - Ink.Left) * (Ink.Bottom - Ink.Top);
                if (Kind == skSquare)
                    EXPECT_GT(InkIn(T.Image, Ink, Back), Full * 2 / 3);
                else if (i == 2) {
                    EXPECT_LT(InkIn(T.Image, Ink, Back), Full / 2) << "an outline";
                }
            }
        }
}

// --- Marks beside characters --------------------------------------------------------------------

// The pixels that differ between two renders of the same layout, as their bounding box.
TRect DiffBox(const TBitmap& A, const TBitmap& B) {
    TRect D{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int32_t Y = 0; Y < A.Height(); ++Y)
        for (int32_t X = 0; X < A.Width(); ++X)
            if (A.Pixel(X, Y) != B.Pixel(X, Y))
                D = TRect{std::min(D.Left, X), std::min(D.Top, Y), std::max(D.Right, X + 1), std::max(D.Bottom, Y + 1)};
    return D.Right > D.Left ? D : TRect();
}

struct MarkCase {
    const char* Name;
    String Style;
    std::vector<String> Text;
    std::function<void(RWorkStyle&)> Setup;
    // The mark's colour in the style; the mark is drawn once in a visible colour, once in the
    // page's back colour.
    std::function<void(RWorkStyle&, TAlphaColor)> Colour;
    // Where the mark must lie, from the first line's rectangles.
    std::function<TRect(RenderTestWindow&, const RLineRects&)> Area;
};

TEST(EditDrawChar, MarksStandWhereTheyBelong) {
    // The kanbun cases: Aozora notes, the marks in their own colour, and where a vertical line
    // sets a return mark (below-left of its character) and okurigana (right of it).
    const auto Aozora = [](RWorkStyle& S) { S.AozoraMarkupEnable = true; };
    const auto KanbunColour = [](RWorkStyle& S, TAlphaColor C) {
        S.KanbunTextSameColorEnable = false, S.KanbunTextColor = C;
    };
    const auto ReturnMarkArea = [](RenderTestWindow& T, const RLineRects& L) {
        const TRect& CR = L.CharRects[1];
        const int32_t H = T.Now().FontHeight;
        return TRect{CR.Left - H, (CR.Top + CR.Bottom) / 2, CR.Left + H / 2, CR.Bottom + H / 2};
    };
    const auto OkuriArea = [](RenderTestWindow& T, const RLineRects& L) {
        const TRect& CR = L.CharRects[1];
        const int32_t H = T.Now().FontHeight;
        return TRect{CR.Right - 1, CR.Top, CR.Right + H, CR.Bottom + H / 2};
    };
    const MarkCase Cases[] = {
        {"kanbun return mark below-left of its character", u"縦書き", {u"学［＃二］而時習之"}, Aozora,
         KanbunColour, ReturnMarkArea},
        {"okurigana right of its character", u"縦書き", {u"読［＃（ム）］書"}, Aozora,
         KanbunColour, OkuriArea},
        // On manuscript paper the marks stand in the room between the columns and the cells.
        {"manuscript paper: return mark below-left of its character", u"原稿用紙", {u"学［＃二］而時習之"}, Aozora,
         KanbunColour, ReturnMarkArea},
        {"manuscript paper: okurigana right of its character", u"原稿用紙", {u"読［＃（ム）］書"}, Aozora,
         KanbunColour, OkuriArea},
        // A proportional style reserves the room in the cell: the mark sits at its lower left.
        {"reading style: return mark in the lower left of its cell", u"読書", {u"学［＃レ］而時習之"},
         Aozora, KanbunColour,
         [](RenderTestWindow& T, const RLineRects& L) {
             const TRect& CR = L.CharRects[1];
             const int32_t H = T.Now().FontHeight;
             return TRect{CR.Left - 1, (CR.Top + CR.Bottom) / 2, CR.Left + H * 2 / 3 + 1, CR.Bottom + 1};
         }},
        {"note mark in its rectangle", u"縦書き", {u"前[<0]注記対象[>0=nt説明]後"},
         [](RWorkStyle& S) {
             S.VlMarkupEnable = true;
             S.NoteEnable = S.NotemarkVisible = true;
             S.NotemarkPosition = npnTopLineSpace;
             S.NotemarkNumberKind = nnkHankaku;
         },
         [](RWorkStyle& S, TAlphaColor C) { S.NotemarkTextColor = C; },
         [](RenderTestWindow& T, const RLineRects& L) {
             const RWorkStyle& S = T.Work().WorkStyle;
             const RViewChar VC = CharOf(T, L, 2);
             EXPECT_TRUE(VC.NoteMark);
             return Inflated(NotemarkRect(S.NotemarkPosition, S.NotemarkNumberKind, S.NotemarkMarkKind,
                                          S.NotemarkKakkoKind, VC.NoteNumber, S.NotemarkFontName,
                                          T.Now().NoteMarkFontHeight, S.Vertical, T.Now().FixedPitch, L.CharRects[2]),
                             2);
         }},
        {"page-break mark after the line end", u"原稿用紙", {u"あいう", u"［＃改ページ］えお"},
         [](RWorkStyle& S) {
             S.AozoraMarkupEnable = S.KaiPageEnable = S.SymbolKaiPageVisible = true;
             S.SymbolReturnVisible = S.SymbolEofVisible = false;
         },
         [](RWorkStyle& S, TAlphaColor C) { S.SymbolColor = C; },
         [](RenderTestWindow& T, const RLineRects& L) {
             EXPECT_TRUE(L.ReturnEnable);
             const TRect& R = L.ReturnRect;
             return TRect{R.Left, R.Bottom, R.Right, R.Bottom + T.Now().FontHeight};
         }},
    };
    for (const MarkCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto Setup = [&](TAlphaColor Colour) {
            return [&, Colour](RWorkStyle& S) {
                C.Setup(S);
                C.Colour(S, Colour ? Colour : S.NormalFontBackColor);
            };
        };
        RenderTestWindow Hidden(C.Style, C.Text, TRect{0, 0, 1200, 900}, Setup(0));
        RenderTestWindow Shown(C.Style, C.Text, TRect{0, 0, 1200, 900}, Setup(0xFFCC0000));
        Hidden.Render();
        Shown.Render();
        Shown.Save((std::string("mark ") + C.Name).c_str());
        const TRect D = DiffBox(Hidden.Image, Shown.Image);
        ASSERT_TRUE(IsRectNotEmpty(D)) << "the mark is drawn";
        const TRect Area = C.Area(Shown, *PageLines(Shown.Win).front());
        EXPECT_TRUE(IsRectInsideRect(D, Area)) << D.Left << "," << D.Top << "," << D.Right << "," << D.Bottom << " in "
                                               << Area.Left << "," << Area.Top << "," << Area.Right << "," << Area.Bottom;
    }
}


// --- Line bands, heading numbers, the fixed heading ---------------------------------------------

bool Reddish(TAlphaColor C) { return ((C >> 16) & 255) > 180 && ((C >> 8) & 255) < 90 && (C & 255) < 90; }

int32_t ReddishIn(const TBitmap& Image, const TRect& R) {
    int32_t N = 0;
    for (int32_t Y = std::max(0, R.Top); Y < std::min(Image.Height(), R.Bottom); ++Y)
        for (int32_t X = std::max(0, R.Left); X < std::min(Image.Width(), R.Right); ++X) N += Reddish(Image.Pixel(X, Y));
    return N;
}

void HeadingsByMark(RWorkStyle& S) {
    S.OutlineEnable = true;
    S.OutlineKind = okLevelHeader;
    S.OutlineKindLevelHeaderText = u"□,□□";
}

// The bands under a paragraph's lines lie under that paragraph only.
TEST(EditDrawChar, LineBandsLieUnderTheirParagraph) {
    struct {
        const char* Name;
        String First;
        std::function<void(RWorkStyle&)> Setup;
        bool Bookmark;
    } const Cases[] = {
        {"paragraph back colour", u"[=bcCC0000]赤い段落", [](RWorkStyle& S) { S.VlMarkupEnable = true; }, false},
        {"heading band", u"□見出し",
         [](RWorkStyle& S) {
             HeadingsByMark(S);
             S.HeadingBodyEnable = true;
             S.HeadingBodyBackColor = 0xFFCC0000;
             S.HeadingBodyBackOpacity = 1;
         },
         false},
        {"bookmark band", u"しおりの段落",
         [](RWorkStyle& S) {
             S.BookmarkBodyEnable = true;
             S.BookmarkBodyBackColor = 0xFFCC0000;
             S.BookmarkBodyBackOpacity = 1;
         },
         true},
        {"current line", u"カーソルの行",
         [](RWorkStyle& S) {
             S.CaretLineBackVisible = true;
             S.CaretLineBackColor = 0xFFCC0000;
             S.CaretLineBackOpacity = 1;
         },
         false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        RenderTestWindow T(u"縦書き", {C.First, u"次の段落"}, TRect{0, 0, 1200, 900}, C.Setup);
        if (C.Bookmark) T.Work().Analyze->SetBookmark(0, true);
        T.Render();
        T.Save((std::string("band ") + C.Name).c_str());
        const std::vector<const RLineRects*> Lines = PageLines(T.Win);
        ASSERT_GE(Lines.size(), 2u);
        const TRect& Band = Lines[0]->LineMainLineHeightRect;
        const int32_t Area = (Band.Right - Band.Left) * (Band.Bottom - Band.Top);
        EXPECT_GT(ReddishIn(T.Image, Band), Area / 3);
        EXPECT_EQ(ReddishIn(T.Image, Lines[1]->LineMainLineHeightRect), 0);
    }
}

// A paragraph made bold or italic by its paragraph tag looks like the same text in a run of that
// decoration, and unlike the plain text; a tag with only an indent keeps the plain font.
TEST(EditDrawChar, ParagraphFontLooksLikeItsRun) {
    struct {
        const char* Name;
        String Paragraph, Run;
        bool Styled;
    } const Cases[] = {
        {"bold", u"[=bl]吾輩は猫である。", u"[<0]吾輩は猫である。[>0=bl]", true},
        {"italic", u"[=it]吾輩は猫である。", u"[<0]吾輩は猫である。[>0=it]", true},
        {"bold and italic", u"[=bl,it]吾輩は猫である。", u"[<0]吾輩は猫である。[>0=bl,it]", true},
        {"indent only", u"[=ii0]吾輩は猫である。", u"吾輩は猫である。", false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        RenderTestWindow T(u"標準", {C.Paragraph, C.Run, u"吾輩は猫である。"}, TRect{0, 0, 1200, 900},
                           [](RWorkStyle& S) {
                               S.VlMarkupEnable = true;
                               S.CaretLineVisible = false;
                               S.CaretLineBackVisible = false;
                           });
        T.RenderWithoutCaret();
        const std::vector<const RLineRects*> Lines = PageLines(T.Win);
        ASSERT_GE(Lines.size(), 3u);
        // The same text in lines one below the other: compare the lines' glyph bands pixel by pixel.
        auto Differing = [&T](const RLineRects& A, const RLineRects& B) {
            int32_t N = 0;
            const TRect& R = A.LineMainRect;
            const int32_t Dy = B.LineMainRect.Top - R.Top;
            for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
                for (int32_t X = R.Left; X < R.Right; ++X) N += T.Image.Pixel(X, Y) != T.Image.Pixel(X, Y + Dy);
            return N;
        };
        EXPECT_EQ(Differing(*Lines[0], *Lines[1]), 0) << "the tagged paragraph draws like its run";
        if (C.Styled) EXPECT_GT(Differing(*Lines[0], *Lines[2]), 20) << "and unlike the plain text";
    }
}

// The Aozora notation's long repeat marks draw as the marks, across and down: the cell of "／＼"
// and of "／″＼" holds the ink of the same line written with 〱 and 〲.
TEST(EditDrawChar, LongRepeatMarksDrawAsTheMarks) {
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        RenderTestWindow T(Style, {u"見る／＼また／″＼と", u"見る〱また〲と"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
            S.AozoraMarkupEnable = true;
            S.CaretLineVisible = false;
            S.CaretLineBackVisible = false;
        });
        T.RenderWithoutCaret();
        const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
        T.Save(T.Work().WorkStyle.Vertical ? "repeat-marks-down" : "repeat-marks-across");
        const std::vector<const RLineRects*> Lines = PageLines(T.Win);
        ASSERT_GE(Lines.size(), 2u);
        for (const int32_t i : {3, 6}) {
            SCOPED_TRACE(i);
            ASSERT_EQ(CharOf(T, *Lines[1], i).OneChar, i == 3 ? u"〱" : u"〲");
            const TRect& Mark = Lines[0]->CharRects[i];
            const TRect& Typed = Lines[1]->CharRects[i];
            const TRect A = InkBox(T.Image, Inflated(Mark, 2), Back), B = InkBox(T.Image, Inflated(Typed, 2), Back);
            ASSERT_TRUE(IsRectNotEmpty(A));
            // The same glyph: its ink box the same size and at the same place in its cell.
            EXPECT_NEAR(A.Right - A.Left, B.Right - B.Left, 1);
            EXPECT_NEAR(A.Bottom - A.Top, B.Bottom - B.Top, 1);
            EXPECT_NEAR(A.Left - Mark.Left, B.Left - Typed.Left, 1);
            EXPECT_NEAR(A.Top - Mark.Top, B.Top - Typed.Top, 1);
        }
    }
}

// A scaled run in a fixed-pitch font keeps the pitch the layout gives it: each glyph centred on
// its cell along the line as across it, and an enlarged one no wider than its cell and the gap
// after it. Drawn from the cell's start, an enlarged glyph ran into the next character's cell and
// a reduced one left its gap all after it.
TEST(EditDrawChar, ScaledFixedPitchGlyphsKeepTheirCells) {
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        // Every second character is an invisible full-width space, so each glyph's ink is its own.
        const String Run = u"見　目　田　国";
        RenderTestWindow T(Style, {u"[<0]" + Run + u"[>0=fs2]", u"[<0]" + Run + u"[>0=fs-2]", Run},
                           TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
                               S.VlMarkupEnable = true;
                               S.FixedPitchFontScaleEnable = true;
                               S.SmallScale2FontSizeRatio = 0.6f;  // a reduction large enough to see
                               S.SymbolZenkakuSpaceVisible = false;
                               S.SymbolReturnVisible = false;
                               S.CaretLineVisible = false;
                               S.CaretLineBackVisible = false;
                           });
        ASSERT_TRUE(T.Now().FixedPitch);
        T.RenderWithoutCaret();
        T.Save(T.Work().WorkStyle.Vertical ? "fixed-pitch-scaled-down" : "fixed-pitch-scaled-across");
        const bool V = T.Work().WorkStyle.Vertical;
        const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
        const std::vector<const RLineRects*> Lines = PageLines(T.Win);
        ASSERT_GE(Lines.size(), 3u);
        auto Start = [V](const TRect& R) { return V ? R.Top : R.Left; };
        auto End = [V](const TRect& R) { return V ? R.Bottom : R.Right; };
        for (int32_t l = 0; l < 2; ++l) {
            SCOPED_TRACE(l == 0 ? "enlarged" : "reduced");
            const RLineRects& L = *Lines[static_cast<size_t>(l)];
            const RLineRects& Plain = *Lines[2];
            ASSERT_EQ(L.CharLength, Plain.CharLength);
            for (int32_t i = 1; i <= L.CharLength; i += 2) {
                SCOPED_TRACE(i);
                ASSERT_NE(CharOf(T, L, i).FontScale, 0);
                const TRect& Cell = L.CharRects[i];
                const TRect& PlainCell = Plain.CharRects[i];
                EXPECT_EQ(End(Cell) - Start(Cell), End(PlainCell) - Start(PlainCell)) << "the pitch is kept";
                // The ink around the cell, up to the middle of the blank cells beside it.
                const int32_t Reach = End(Cell) - Start(Cell);
                TRect Around = L.LineHeightRect;
                (V ? Around.Top : Around.Left) = Start(Cell) - Reach / 2;
                (V ? Around.Bottom : Around.Right) = End(Cell) + Reach / 2;
                TRect PlainAround = Plain.LineHeightRect;
                (V ? PlainAround.Top : PlainAround.Left) = Start(PlainCell) - Reach / 2;
                (V ? PlainAround.Bottom : PlainAround.Right) = End(PlainCell) + Reach / 2;
                const TRect Ink = InkBox(T.Image, Around, Back), PlainInk = InkBox(T.Image, PlainAround, Back);
                ASSERT_TRUE(IsRectNotEmpty(Ink));
                ASSERT_TRUE(IsRectNotEmpty(PlainInk));
                // Centred where the plain glyph is centred in its cell.
                const int32_t Mid = (Start(Ink) + End(Ink)) - (Start(Cell) + End(Cell));
                const int32_t PlainMid = (Start(PlainInk) + End(PlainInk)) - (Start(PlainCell) + End(PlainCell));
                EXPECT_NEAR(Mid, PlainMid, 4) << "twice the offset of the glyph's middle from its cell's";
                // Within its cell and the gap after it (half of it on each side).
                const int32_t Gap = T.Now().CharSpace;
                EXPECT_GE(Start(Ink), Start(Cell) - Gap / 2 - 1);
                EXPECT_LE(End(Ink), End(Cell) + Gap / 2 + 1);
            }
        }
    }
}

// An upright run in a fixed-pitch font stands in its column: its members side by side, each at
// its half or full pitch, were wider than the column when there were three of them, and stood
// over the line beside it. The run is narrowed as a whole, cells and glyphs alike; a run that
// fits keeps its members' own widths.
TEST(EditDrawChar, UprightRunInFixedPitchFitsItsColumn) {
    struct Case {
        const char16_t* Style;
        String Run;
        bool Narrowed;
    };
    const Case Cases[] = {{u"ペン習字", u"（Ⅰ）", true},
                          {u"アフレコ台本印刷（インデントなし）", u"100", true},
                          {u"原稿用紙", u"12", false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Style));
        RenderTestWindow T(C.Style, {u"　あ［＃縦中横］" + C.Run + u"［＃縦中横終わり］い"}, TRect{0, 0, 1200, 900},
                           [](RWorkStyle& S) {
                               S.AozoraMarkupEnable = true;
                               S.CellEnable = false;  // the script's lines in the page's own column
                               S.GaplineVisible = false;
                               S.GenkoCrossLineVisible = false;
                               S.SymbolReturnVisible = false;
                               S.SymbolEofVisible = false;
                               S.SymbolZenkakuSpaceVisible = false;
                               S.CaretLineVisible = false;
                               S.CaretLineBackVisible = false;
                           });
        ASSERT_TRUE(T.Now().FixedPitch);
        ASSERT_TRUE(T.Work().WorkStyle.Vertical);
        T.RenderWithoutCaret();
        T.Save(("upright-run-" + std::to_string(&C - Cases)).c_str());
        // The line on whichever page shows it (a script's first page may be a title page).
        const RLineRects* Line = nullptr;
        for (const RPaperRects& Paper : T.Win.EditRect->WorksRects[wpMain].PapersRects)
            for (const RPageRects& Page : Paper.PagesRects)
                for (const RPartitionRects& P : Page.PartitionsRects)
                    for (const RLineRects& LR : P.LinesRects)
                        if (!Line && LR.Enable && LR.StringNo >= 0 && !LR.IsLineBottomOver) Line = &LR;
        ASSERT_NE(Line, nullptr);
        const RLineRects& L = *Line;
        int32_t First = 0;
        for (int32_t i = 1; i <= L.CharLength && !First; ++i)
            if (CharOf(T, L, i).SmallChar.Kind == sckVerticalRow) First = i;
        ASSERT_GT(First, 0);
        const int32_t Members = CharOf(T, L, First).SmallChar.Length;
        ASSERT_EQ(Members, static_cast<int32_t>(C.Run.size()));
        const TRect& Band = L.LineTextRect;
        TRect Run = L.CharRects[static_cast<size_t>(First)];
        for (int32_t k = 0; k < Members; ++k) {
            const RViewChar VC = CharOf(T, L, First + k);
            const TRect& R = L.CharRects[static_cast<size_t>(First + k)];
            Run = TRect{std::min(Run.Left, R.Left), std::min(Run.Top, R.Top), std::max(Run.Right, R.Right),
                        std::max(Run.Bottom, R.Bottom)};
            const int32_t Own = VC.Hankaku() ? T.Now().HankakuCharWidth : T.Now().CharWidth;
            if (C.Narrowed)
                EXPECT_LT(R.Right - R.Left, Own) << k;
            else
                EXPECT_EQ(R.Right - R.Left, Own) << k;
        }
        EXPECT_GE(Run.Left, Band.Left) << "the cells within the column";
        EXPECT_LE(Run.Right, Band.Right) << "the cells within the column";
        // The ink of the run, looked for a column's width to either side.
        const int32_t Wide = Band.Right - Band.Left;
        const TRect Around{Band.Left - Wide, Run.Top, Band.Right + Wide, Run.Bottom};
        const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
        const TRect Ink = InkBox(T.Image, Around, Back);
        EXPECT_GE(InkRunsAlong(T.Image, Around, Back, false), Members) << "each glyph apart, not drawn over the next";
        ASSERT_TRUE(IsRectNotEmpty(Ink));
        EXPECT_GE(Ink.Left, Run.Left - 2) << "the glyphs within their cells";
        EXPECT_LE(Ink.Right, Run.Right + 2) << "the glyphs within their cells";
    }
}

// A pane whose numbering texts all read "第1章" (they are the line-number column's).
class ChapterNumberWork : public TWork {
public:
    using TWork::TWork;
    String GetLineNoText(bool, int32_t, int32_t, int32_t, TAllLineNoKind Kind) override {
        return Kind == nkOnlyBookamrkMark ? String() : String(u"第1章");
    }
};

// A numbered heading shows its number before its text on its first line only.
TEST(EditDrawChar, HeadingNumberStandsBeforeTheHeadingsFirstLine) {
    RenderTestWindow T(u"縦書き", {u"□" + String(60, u'見'), u"本文"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        HeadingsByMark(S);
        S.HeadingBodyNumberVisible = true;
    });
    T.Win.EditWork->SetWork(0, wpMain, std::make_unique<ChapterNumberWork>(&T.Win));
    T.Win.ReflectWinStyle(true);
    T.Render();
    T.Save("heading_number");
    const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
    const std::vector<const RLineRects*> Lines = PageLines(T.Win);
    ASSERT_GE(Lines.size(), 3u);
    ASSERT_TRUE(T.Work().Analyze->StringInfoList()->IsHeading(Lines[1]->StringNo));
    auto Head = [](const RLineRects& L) {
        return TRect{L.LineRect.Left, L.LineMainRect.Top + L.LineHeadSpaceWithoutIndentWidth, L.LineRect.Right,
                     L.CharRects[1].Top};
    };
    EXPECT_GT(InkIn(T.Image, Head(*Lines[0]), Back), 0) << "the number";
    EXPECT_EQ(InkIn(T.Image, Head(*Lines[1]), Back), 0) << "the heading's second line";
}

// The fixed heading shows the current heading's text in its band and its level tag beside it.
TEST(EditDrawChar, FixedHeadingShowsTheHeadingsText) {
    std::vector<String> Text{u"□第一章　檸檬"};
    for (int32_t i = 0; i < 3; ++i) Text.push_back(u"本文の段落");
    RenderTestWindow T(u"読書", Text, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        HeadingsByMark(S);
        S.HeadingFixVisible = S.HeadingFixLevelVisible = true;
    });
    T.Win.EditWork->SetWork(0, wpMain, std::make_unique<ChapterNumberWork>(&T.Win));
    T.Win.ReflectWinStyle(true);
    T.Render();
    T.Save("heading_fix");
    ASSERT_TRUE(T.Now().HeadingFixVisible);
    ASSERT_EQ(T.Now().HeadingStringNo, 0);
    const RWorkRects& WR = T.Win.EditRect->WorksRects[wpMain];
    const RLineRects& L = WR.HeadingFixLineRects;
    const TAlphaColor Back = T.Work().WorkStyle.HeadingFixBackColor;
    int32_t Inked = 0;
    for (int32_t i = 1; i <= L.CharLength; ++i) {
        if (IsBlank(CharOf(T, L, i))) continue;
        EXPECT_GT(InkIn(T.Image, L.CharRects[i], Back), 0) << i;
        EXPECT_TRUE(IsRectInsideRect(L.CharRects[i], WR.HeadingFixRect)) << i;
        ++Inked;
    }
    EXPECT_GE(Inked, 4);
    ASSERT_TRUE(IsRectNotEmpty(WR.HeadingFixLevelRect));
    EXPECT_GT(InkIn(T.Image, WR.HeadingFixLevelRect, Back), 0) << "the level tag";
}

// --- Emphasis dots beside their characters ------------------------------------------------------

// A paragraph whose Aozora emphasis note marks a word on its first, second or a later line, with
// or without a ruby (whose reading is hidden) before it, in vertical and horizontal writing, on
// the antialiased and the aliased platforms: the marked characters are the word's, and a dot is
// inked beside each of them and nowhere else. A first line's dots stand beyond the partition's
// text area (in the space before its first line).
TEST(EditDrawChar, EmphasisDotsStandBesideTheirWord) {
    const String Word = u"へっつい";
    for (const bool Aliased : {false, true})
    for (const bool Vertical : {true, false}) {
        SelectScreenDrawPlatform(Aliased);
        const char16_t* Style = Vertical ? u"A4縦書き3段" : u"標準";
        // The characters of a line, measured on a plain paragraph.
        int32_t PerLine = 0;
        {
            RenderTestWindow M(Style, {String(300, u'あ')}, TRect{0, 0, 1200, 900},
                               [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
            PerLine = PageLines(M.Win).at(0)->CharLength;
        }
        ASSERT_GT(PerLine, 6);
        for (const bool Ruby : {false, true})
            for (const int32_t Line : {0, 1, 2}) {
                const String Before = Ruby ? String(u"抛《ほう》り") : String(u"抛り");
                const String Filler(static_cast<size_t>(Line * PerLine + 3), u'あ');
                const String Text = Before + Filler + Word + u"［＃「へっつい」に傍点］の中へ押し込んだりする。" + String(40, u'い');
                // Without the caret's line rule, which stands in the space above the next line.
                RenderTestWindow T(Style, {Text}, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
                    S.AozoraMarkupEnable = true;
                    S.Vertical = Vertical;
                    S.CaretLineVisible = false;
                });
                T.RenderWithoutCaret();
                T.Save((std::string("emphasis_") + (Vertical ? "v" : "h") + (Ruby ? "_ruby_" : "_") +
                        std::to_string(Line) + (Aliased ? "_gdi" : "")).c_str());
                const std::string Case = std::string(Vertical ? "vertical" : "horizontal") +
                                         (Ruby ? ", ruby before" : "") + ", line " + std::to_string(Line + 1) +
                                         (Aliased ? ", aliased" : "");
                ASSERT_EQ(T.Work().WorkStyle.Vertical, Vertical);
                const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
                String Marked;
                int32_t MarkedLine = -1, Index = 0;
                for (const RLineRects* L : PageLines(T.Win)) {
                    ARect RubyArea;
                    for (const RRubiRect& R : L->RubiRects)
                        for (const TRect& Cell : RubyCells(T, *L, R)) RubyArea.push_back(Inflated(Cell, 1));
                    for (int32_t i = 1; i <= L->CharLength; ++i) {
                        const RViewChar VC = CharOf(T, *L, i);
                        const bool Mark = VC.Status.Contains(csBoten);
                        if (Mark) {
                            Marked += VC.OneChar;
                            MarkedLine = Index;
                        }
                        const TRect Side = EmphasisSide(T, L->CharRects[i]);
                        if (std::any_of(RubyArea.begin(), RubyArea.end(), [&](const TRect& R) { return IsRectOverlap(R, Side); }))
                            continue;
                        EXPECT_EQ(InkRunsAlong(T.Image, Side, Back, Vertical), Mark ? 1 : 0)
                            << Case << ": line " << Index << " char " << i << " " << StringToUtf8(VC.OneChar);
                    }
                    ++Index;
                }
                EXPECT_EQ(StringToUtf8(Marked), StringToUtf8(Word)) << Case;
                EXPECT_EQ(MarkedLine, Line) << Case;
            }
    }
    SelectScreenDrawPlatform(false);
}


// In each family of built-in styles (vertical and horizontal, the reading style's line space, the
// manuscript grid, a script, the print styles shown on the screen, a novel site's vertical view),
// on both screen platforms: every dot sits beside its own character, in its own line's half of the
// line space, and the first line's dots are whole inside the window.
TEST(EditDrawChar, EmphasisDotsSitInTheirOwnLinesSpace) {
    const char16_t* Styles[] = {u"読書", u"縦書き", u"標準", u"原稿用紙", u"脚本", u"A4印刷", u"A4縦書き3段",
                                u"原稿用紙印刷横書き", u"カクヨム縦書き"};
    for (const bool Aliased : {false, true})
        for (const char16_t* Style : Styles) {
            SCOPED_TRACE(StringToUtf8(Style) + (Aliased ? ", aliased" : ""));
            SelectScreenDrawPlatform(Aliased);
            RenderTestWindow T(Style, HototogisuPassage(), TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
                S.AozoraMarkupEnable = true;
                S.CaretLineVisible = false;
            });
            T.RenderWithoutCaret();
            T.Save(("dots_" + StringToUtf8(Style) + (Aliased ? "_gdi" : "")).c_str());
            const std::vector<RDotPlace> Places = DotPlaces(T);
            EXPECT_EQ(Places.size(), 14u);
            ExpectDotsBesideTheirCharacters(T.Image, Places, T.Work().WorkStyle.Vertical,
                                            T.Work().WorkStyle.NormalFontBackColor);
        }
    SelectScreenDrawPlatform(false);
}

// A run that begins on a line above the view and goes on into it, the page scrolled to its second
// line (none of its lines laid out before): an emphasis note's dots, a side line and a ruby stand
// on the view's first line, the ruby with the part of its reading over that line.
TEST(EditDrawChar, RunBegunAboveTheViewGoesOnInIt) {
    int32_t PerLine = 0;
    {
        RenderTestWindow M(u"標準", {String(3000, u'あ')}, TRect{0, 0, 1200, 900});
        PerLine = PageLines(M.Win).at(0)->CharLength;
    }
    ASSERT_GT(PerLine, 6);
    constexpr int32_t Line = 300;  // the run's second line, far below the first page
    struct Case {
        const char* What;
        const char16_t* Run;
    };
    for (const Case& C : {Case{"emphasis", u"へっつい［＃「へっつい」に傍点］"},
                          Case{"side line", u"へっつい［＃「へっつい」に傍線］"},
                          Case{"ruby", u"｜へっつい《かまどだよ》"}}) {
        SCOPED_TRACE(C.What);
        const String Text = String(static_cast<size_t>(Line * PerLine - 2), u'あ') + C.Run + String(3000, u'い');
        RenderTestWindow T(u"標準", {Text}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
            S.AozoraMarkupEnable = true;
            S.CaretLineVisible = false;
        });
        T.Work().Scroll->SetScrollLineVolume(Line * T.Now().LineHeight);
        T.RenderWithoutCaret();
        const RLineRects& First = *PageLines(T.Win).at(0);
        ASSERT_EQ(First.PainLineNo, Line);
        ASSERT_EQ(StringToUtf8(CharOf(T, First, 1).OneChar + CharOf(T, First, 2).OneChar), "つい");
        const TEditWorkView& View = *T.Work().View;
        if (C.Run[0] == u'へ' && String(C.Run).find(u"傍点") != String::npos) {
            for (int32_t i = 1; i <= 3; ++i) {
                EXPECT_EQ(CharOf(T, First, i).Status.Contains(csBoten), i <= 2) << i;
                EXPECT_EQ(InkRunsAlong(T.Image, EmphasisSide(T, First.CharRects[i]), T.Work().WorkStyle.NormalFontBackColor,
                                       false),
                          i <= 2 ? 1 : 0)
                    << i;
            }
        } else if (C.Run[0] == u'へ') {
            ASSERT_EQ(View.GetViewLineDecoLineCount(pnBody, Line), 1);
            const RViewDecoLine D = View.GetViewDecoLine(pnBody, Line, 0);
            EXPECT_EQ(D.StartCharIndex, 1);
            EXPECT_EQ(D.EndCharIndex, 2);
            EXPECT_EQ(D.WrapPositionKind, wpkWrapTop);
        } else {
            ASSERT_EQ(View.GetViewLineRubiCount(pnBody, Line), 1);
            const RViewRubi R = View.GetViewRubi(pnBody, Line, 0);
            EXPECT_EQ(R.TargetStartCharIndex, 1);
            EXPECT_EQ(R.TargetEndCharIndex, 2);
            const String Reading = u"かまどだよ";
            EXPECT_TRUE(!R.RubiStr.empty() && R.RubiStr.size() < Reading.size() && Reading.ends_with(R.RubiStr))
                << StringToUtf8(R.RubiStr);
        }
    }
}

}  // namespace

// An italic glyph is drawn back by its slant's share of the font height; on the GDI and printer
// targets a line in メイリオ and a turned character in vertical writing keep their place.
TEST(DrawChar, ItalicShift) {
    struct RCase {
        bool Vertical, Hankaku, Gdi;
        const char16_t* Font;
        bool Rotate90;
        TPoint Want;
    };
    const RCase Cases[] = {
        {false, false, false, u"游明朝", false, {1, 0}},  {true, false, false, u"游明朝", false, {3, 0}},
        {true, true, false, u"游明朝", false, {0, 3}},    {false, false, true, u"游明朝", false, {1, 0}},
        {false, false, true, u"メイリオ", false, {0, 0}}, {true, true, true, u"メイリオ", false, {0, 0}},
        {false, false, false, u"メイリオ", false, {1, 0}}, {true, false, true, u"游明朝", true, {0, 0}},
        {true, false, false, u"游明朝", true, {3, 0}},    {false, false, true, u"游明朝", true, {1, 0}},
    };
    for (const RCase& C : Cases) {
        const TPoint Got = ItalicShift(C.Vertical, C.Hankaku, 20, C.Gdi, C.Font, C.Rotate90);
        EXPECT_EQ(Got.X, C.Want.X) << C.Vertical << C.Hankaku << C.Gdi << StringToUtf8(C.Font) << C.Rotate90;
        EXPECT_EQ(Got.Y, C.Want.Y) << C.Vertical << C.Hankaku << C.Gdi << StringToUtf8(C.Font) << C.Rotate90;
    }
}
