// Table mode drawn into an image: the checked shading of the cells and sub-cells, the patch
// under a text written on a cell border, and the marks of a dialogue running across partitions.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "../TestFiles.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_RectAxis.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkScroll.h"
#include "platform/Vcl_String.h"
#include "render/RenderTestWindow.h"

namespace {

constexpr TAlphaColor White = 0xFFFFFFFFu, Red = 0xFFFF0000u, Magenta = 0xFFFF00FFu;

// The check colour at Opacity over white, as the reader sees it.
TAlphaColor Shade(float Opacity) { return BlendAlphaColor(White, Red, Opacity); }
constexpr float Light = 0.05f, Strong = 0.15f;

bool Near(TAlphaColor Pixel, TAlphaColor Color) {
    for (int Shift : {0, 8, 16})
        if (std::abs(static_cast<int>((Pixel >> Shift) & 255) - static_cast<int>((Color >> Shift) & 255)) > 6)
            return false;
    return true;
}

// Share of the pixels of R (inset by 2) that show Color.
double ShareOf(const TBitmap& Image, const TRect& R, TAlphaColor Color) {
    int32_t N = 0, All = 0;
    for (int32_t Y = std::max(0, R.Top + 2); Y < std::min(Image.Height(), R.Bottom - 2); ++Y)
        for (int32_t X = std::max(0, R.Left + 2); X < std::min(Image.Width(), R.Right - 2); ++X, ++All)
            N += Near(Image.Pixel(X, Y), Color);
    return All ? static_cast<double>(N) / All : 0;
}

const RPartitionRects& FirstPartition(TWin& Win) {
    return Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0).PartitionsRects.at(0);
}

const TCellInfoList& Cells(TWork& W) { return *W.Analyze->CellInfoList(); }

void Checked(RWorkStyle& S) {
    S.NormalFontBackColor = White;
    S.CellGinghamCheckVisible = true;
    S.CellGinghamCheckColor = Red;
    S.CellLineProperty.Color = Magenta;
    S.CellLineProperty.LineKind = lkSolid;
    S.CellLineProperty.LineWidth = 1;
    S.CellLineProperty.Opacity = 1;
    S.PartitionBorderLineVisible = false;
    S.CaretLineBackVisible = false;
}

// Three rows of a name and a dialogue cell, and a fourth whose dialogue carries a sub-cell beside
// its second line. Row 1 has a text on its starting border.
std::vector<String> Table() {
    std::vector<String> T;
    for (int32_t Row = 0; Row < 3; ++Row)
        for (const char16_t* S : {Row == 1 ? u"/^2|続く" : u"/", u"名前", u"//", u"台詞の行です。"}) T.push_back(S);
    for (const char16_t* S : {u"/", u"名", u"//", u"前の行", u"{", u"対象の行", u"}", u"_", u"小さな注"})
        T.push_back(S);
    return T;
}

// The shades alternate like a checkerboard: by the parity of row + column, the light shade on
// even and the stronger on odd; a sub-cell takes the other shade than its own cell.
TEST(CellGingham, ShadesAlternateByRowAndColumnAndSubCellsSwap) {
    RenderTestWindow T(u"アフレコ台本", Table(), TRect{0, 0, 1200, 900}, Checked);
    ASSERT_TRUE(T.Work().WorkStyle.CellEnable);
    T.RenderWithoutCaret();
    T.Save("table_gingham");
    const TCellInfoList& C = Cells(T.Work());
    const RPartitionRects& P = FirstPartition(T.Win);
    ASSERT_EQ(P.CellRowsRects.size(), 4u);
    ASSERT_TRUE(C.SubCellExists(3, 1));
    for (const RRowRects& Row : P.CellRowsRects)
        for (const RCellRects& Cell : Row.CellsRects) {
            SCOPED_TRACE(testing::Message() << "cell " << Row.RowNo << "," << Cell.ColNo);
            const bool Odd = (Row.RowNo + Cell.ColNo) % 2 == 1;
            const float Own = Odd ? Strong : Light, Other = Odd ? Light : Strong;
            TRect Area = Cell.CellRectWithoutInterval;
            if (C.SubCellExists(Row.RowNo, Cell.ColNo)) {
                ASSERT_TRUE(IsRectNotEmpty(Cell.SubCellRect));
                EXPECT_GT(ShareOf(T.Image, Cell.SubCellRect, Shade(Other)), 0.6);
                EXPECT_LT(ShareOf(T.Image, Cell.SubCellRect, Shade(Own)), 0.05);
                // The cell's own lines before the sub-cell keep the cell's shade.
                Area.Left = Cell.SubCellRect.Right;
            }
            EXPECT_GT(ShareOf(T.Image, Area, Shade(Own)), 0.6);
            EXPECT_LT(ShareOf(T.Image, Area, Shade(Other)), 0.05);
        }
}

// The text on the border between rows 0 and 1 lies on a patch that carries row 0's shade across
// the border into row 1, whose own shade is the other one.
TEST(CellGingham, BorderTextPatchTakesThePreviousRowsShade) {
    RenderTestWindow T(u"アフレコ台本", Table(), TRect{0, 0, 1200, 900}, Checked);
    T.RenderWithoutCaret();
    const RPartitionRects& P = FirstPartition(T.Win);
    const RCellRects& Cell = P.CellRowsRects.at(1).CellsRects.at(0);
    const int32_t X = Cell.FCellRect.Right, F = T.Now().FontHeight;
    // The patch begins where the border rule breaks off; the text starts a font height later.
    int32_t Y = Cell.FCellRect.Top + 1;
    while (Y < Cell.CellRectWithoutInterval.Bottom && Near(T.Image.Pixel(X, Y), Magenta)) ++Y;
    ASSERT_LT(Y, Cell.CellRectWithoutInterval.Bottom);
    const TRect InRow1{X - F / 2 + 1, Y, X, Y + F - 2};
    EXPECT_GT(ShareOf(T.Image, InRow1, Shade(Light)), 0.9);
    // Row 1 (odd with column 0) beyond the patch.
    EXPECT_GT(ShareOf(T.Image, TRect{X - F - 6, Y, X - F / 2 - 2, Y + F - 2}, Shade(Strong)), 0.6);
}


// Ruby and emphasis dots of a dialogue in a cell are drawn beside their characters: the band the
// layout gives the ruby, and the place of the dots, show ink.
TEST(CellText, RubyAndEmphasisDotsInACell) {
    const std::vector<String> Text = {u"/", u"名前", u"//", u"吾輩は｜猫《ねこ》である。［＃「である」に傍点］"};
    RenderTestWindow T(u"アフレコ台本", Text, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.NormalFontBackColor = White;
        S.CellGinghamCheckVisible = false;
        S.CaretLineBackVisible = false;
    });
    T.RenderWithoutCaret();
    T.Save("table_ruby");
    const bool V = T.Work().WorkStyle.Vertical;
    auto Dark = [&](const TRect& R) {
        int32_t N = 0;
        for (int32_t Y = std::max(R.Top, 0); Y < std::min(R.Bottom, T.Image.Height()); ++Y)
            for (int32_t X = std::max(R.Left, 0); X < std::min(R.Right, T.Image.Width()); ++X)
                N += (T.Image.Pixel(X, Y) & 0xFF) < 140;
        return N;
    };
    int32_t Rubies = 0;
    for (const RRowRects& Row : FirstPartition(T.Win).CellRowsRects)
        for (const RCellRects& Cell : Row.CellsRects)
            for (const RLineRects& L : Cell.LinesRects) {
                for (const RRubiRect& R : L.RubiRects) {
                    ++Rubies;
                    EXPECT_GT(Dark(R.Rect), 10);
                }
                if (L.RubiRects.empty()) continue;
                // The dots stand on the ruby's side of 「である」 (characters 5 to 7).
                TRect Side = L.CharRects.at(5);
                SetAlongEnd(Side, V, AlongEnd(L.CharRects.at(7), V));
                if (V) {
                    Side.Left = L.LineTextRect.Right;
                    Side.Right = Side.Left + T.Now().FontHeight / 2;
                } else {
                    Side.Bottom = L.LineTextRect.Top;
                    Side.Top = Side.Bottom - T.Now().FontHeight / 2;
                }
                EXPECT_GT(Dark(Side), 6);
            }
    EXPECT_EQ(Rubies, 1);
}

// --- Continuation marks

// Rows whose dialogue runs over ten strings, so that a partition ends inside one.
std::vector<String> LongDialogues(int32_t Rows) {
    std::vector<String> T;
    for (int32_t Row = 0; Row < Rows; ++Row) {
        for (const char16_t* S : {u"/", u"名前", u"//", u"「台詞の始まり"}) T.push_back(S);
        for (int32_t I = 0; I < 8; ++I) T.push_back(u"台詞の続き");
        T.push_back(u"台詞の終わり」");
    }
    return T;
}

int32_t InkIn(const TBitmap& Image, const TRect& R) {
    int32_t N = 0;
    for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
        for (int32_t X = R.Left; X < R.Right; ++X) {
            const TAlphaColor C = Image.Pixel(X, Y);
            N += ((C >> 16) & 255) + ((C >> 8) & 255) + (C & 255) < 300;
        }
    return N;
}

// On paper, a "～" stands a line space beyond the partition's end where the dialogue of its last
// row goes on in the next partition, and beyond its start where its first row's dialogue comes
// from the partition before; nowhere else.
TEST(CellAcrossMark, StandsBesideTheRowsADialogueRunsAcross) {
    RenderTestWindow T(u"アフレコ台本印刷", LongDialogues(8), TRect{0, 0, 2400, 1000}, Checked);
    ASSERT_TRUE(T.Now().PaperVisible);
    ASSERT_TRUE(T.Work().WorkStyle.Vertical);
    T.RenderWithoutCaret();
    T.Save("table_across");
    const int32_t F = T.Now().FontHeight, Space = T.Now().LineSpace;
    const TRect Image{0, 0, T.Image.Width(), T.Image.Height()};
    int32_t To = 0, From = 0, Seen = 0;
    for (const RPaperRects& Paper : T.Win.EditRect->WorksRects[wpMain].PapersRects)
        for (const RPageRects& Page : Paper.PagesRects)
            for (const RPartitionRects& P : Page.PartitionsRects) {
                const TRect& R = P.PartitionTextRect;
                const TRect After{R.Left - Space - F, R.Top, R.Left - Space, R.Top + F};
                const TRect Before{R.Right + Space, R.Top, R.Right + Space + F, R.Top + F};
                if (!P.Enable || After.Left < 0 || Before.Right > Image.Right) continue;
                SCOPED_TRACE(testing::Message() << "partition " << P.PartitionNoInTotal);
                ++Seen;
                EXPECT_EQ(InkIn(T.Image, After) > 0, P.CellSerifuAcrossToNext);
                EXPECT_EQ(InkIn(T.Image, Before) > 0, P.CellSerifuAcrossFromPrev);
                To += P.CellSerifuAcrossToNext;
                From += P.CellSerifuAcrossFromPrev;
            }
    // The fixture shows both marks and a partition end without one.
    EXPECT_GE(Seen, 2);
    EXPECT_GT(To, 0);
    EXPECT_GT(From, 0);
    EXPECT_LT(To, Seen);
}

// --- Rows laid out

// A table view lays out only the lines its visible partitions can show; scrolled into the middle
// of a long table (the continuous view along the lines, the paper view by papers), the window
// shows what it shows with every line laid out, and lines on both sides were left out.
TEST(CellView, ShownLinesAloneDrawWhatTheWholeTableDraws) {
    for (const char16_t* Style : {u"アフレコ台本", u"アフレコ台本印刷"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        RenderTestWindow T(Style, LongDialogues(80), TRect{0, 0, 1200, 900}, Checked);
        TEditWorkScroll& Scroll = *T.Work().Scroll;
        if (const RWorkNow& N = T.Now(); N.PaperVisible) {
            // The third paper of the pane at the window's start.
            if (N.PaperArrangeVertical)
                Scroll.SetScrollPaperYVolume(2 * (N.PaperHeight + N.PaperInterval));
            else
                Scroll.SetScrollPaperXVolume(2 * (N.PaperWidth + N.PaperInterval));
            ASSERT_GT(Scroll.ScrollPaperXVolume() + Scroll.ScrollPaperYVolume(), 0);
        } else {
            Scroll.SetScrollLineVolume(Scroll.MaxScrollVolumeLine() / 2 + 7);
        }
        TEditWorkStartEnd& Range = *T.Work().StartEnd;
        EXPECT_GT(Range.FCellBuildStartLineNo, 0);
        EXPECT_LT(Range.FCellBuildEndLineNo, T.Work().Analyze->LineCount() - 1);
        const TBitmap Shown = T.RenderWithoutCaret();
        T.Save("table_rows_shown");
        Range.FCellBuildStartLineNo = 0;
        Range.FCellBuildEndLineNo = INT32_MAX;
        T.Win.RefreshView(&T.Work(), true, false, false, false, true);
        T.RenderWithoutCaret();
        T.Save("table_rows_whole");
        ASSERT_EQ(Shown.Width(), T.Image.Width());
        int32_t Differ = 0;
        for (int32_t Y = 0; Y < Shown.Height(); ++Y)
            for (int32_t X = 0; X < Shown.Width(); ++X) Differ += Shown.Pixel(X, Y) != T.Image.Pixel(X, Y);
        EXPECT_EQ(Differ, 0);
        EXPECT_GT(InkIn(Shown, TRect{0, 0, Shown.Width(), Shown.Height()}), 0);
    }
}

// A transparent PNG export has no ground to mix the shades into: the cells stay translucent
// pink instead of turning near black and opaque.
TEST(CellGingham, TransparentExportKeepsTheShadesTranslucent) {
    TempFolder Folder("vellumo-table-");
    RenderTestWindow T(u"アフレコ台本", Table(), TRect{0, 0, 1200, 900}, Checked);
    RDialogExportImageOption O;
    O.Path = Utf8ToString(Folder.path);
    O.FileName = u"table.png";
    O.ImageSize = 900;
    O.ImageFileKind = ifkPng;
    O.TransparentBack = true;
    {
        TDialogScript Script({DialogAnswerOk()});  // the confirmation of the written picture
        T.Win.EditDraw->ExportImage(O);
    }
    TBitmap B;
    ASSERT_TRUE(B.LoadFromFile(Utf8ToString(Folder.path + "/table.png")));
    if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR")) B.SaveToPngFile(Utf8ToString(std::string(Dir) + "/table_clear.png"));
    // Somewhere in the table the pixels are faintly red and mostly clear; none is dark and opaque.
    int32_t Translucent = 0, DarkOpaque = 0;
    for (int32_t Y = 0; Y < B.Height(); ++Y)
        for (int32_t X = 0; X < B.Width(); ++X) {
            const TAlphaColor C = B.Pixel(X, Y);
            const uint32_t A = C >> 24;
            Translucent += A > 0 && A < 0x40 && ((C >> 16) & 255) > 0x80;
            DarkOpaque += A == 0xFF && ((C >> 16) & 255) < 0x30 && ((C >> 8) & 255) < 0x30 && (C & 255) < 0x30;
        }
    EXPECT_GT(Translucent, B.Width() * B.Height() / 10);
    // Text ink is dark and opaque but thin; whole cells of it would be far more.
    EXPECT_LT(DarkOpaque, B.Width() * B.Height() / 20);
}

}  // namespace

namespace {

// Rows of one to four dialogue lines, so that some partition of the printed pages ends in the
// half row space before a row.
std::vector<String> MixedRows(int32_t Rows, int32_t Seed) {
    std::vector<String> T;
    for (int32_t R = 0; R < Rows; ++R) {
        for (const char16_t* S : {u"/", u"話者", u"//"}) T.push_back(S);
        String D;
        for (int32_t K = 0; K < 1 + (R * 7 + Seed) % 4; ++K) D += u"これは台詞の行で、次の行へ続きます。";
        T.push_back(D);
    }
    return T;
}

}  // namespace

// On paper a row belongs to the partition where its lines start, as its text does. A row that
// reaches a partition only by the half row space before its first line draws no frame there
// (which ran into the page's margin as an empty band); its text and frame stand in the next
// partition, whose top row it is.
TEST(CellLines, ARowReachingAPartitionOnlyByItsHalfRowSpaceIsDrawnInTheNext) {
    int32_t Reaching = 0;
    for (int32_t Seed = 0; Seed < 6; ++Seed)
        for (const bool Vertical : {true, false}) {
            SCOPED_TRACE(testing::Message() << "seed " << Seed << (Vertical ? " vertical" : " horizontal"));
            RenderTestWindow T(u"アフレコ台本印刷", MixedRows(60, Seed), TRect{0, 0, 1400, 1000}, [&](RWorkStyle& S) {
                Checked(S);
                S.Vertical = Vertical;
            });
            ASSERT_TRUE(T.Now().PaperVisible);
            T.RenderWithoutCaret();
            for (const RPaperRects& Paper : T.Win.EditRect->WorksRects[wpMain].PapersRects)
                for (const RPageRects& Page : Paper.PagesRects)
                    for (size_t K = 0; K < Page.PartitionsRects.size(); ++K) {
                        const RPartitionRects& P = Page.PartitionsRects[K];
                        if (!P.Enable) continue;
                        const TRect& F = P.FPartitionRect;
                        for (const RRowRects& Row : P.CellRowsRects) {
                            if (Row.RowNo <= P.CellPartitionBottomRowNo || P.ChackCellDrawRange(Row.RowNo) != lrNone)
                                continue;
                            ++Reaching;
                            SCOPED_TRACE(testing::Message() << "row " << Row.RowNo);
                            const TRect& R = Row.FRowRect;
                            // A band of the margin just beyond the partition's end, across the row.
                            TRect Out = Vertical ? TRect{std::max(R.Left, F.Left - 8), R.Top, F.Left, R.Bottom}
                                                 : TRect{R.Left, F.Bottom, R.Right, std::min(R.Bottom, F.Bottom + 8)};
                            Out = TRect{std::max(Out.Left, 0), std::max(Out.Top, 0),
                                        std::min(Out.Right, T.Image.Width()), std::min(Out.Bottom, T.Image.Height())};
                            if (Out.Right - Out.Left > 4 && Out.Bottom - Out.Top > 4) {
                                EXPECT_EQ(ShareOf(T.Image, Out, Magenta), 0.0);
                            }
                            // The row's text is not lost: the next partition of the table starts with it.
                            if (K + 1 < Page.PartitionsRects.size()) {
                                const RPartitionRects& Next = Page.PartitionsRects[K + 1];
                                if (Next.Enable) {
                                    EXPECT_EQ(Next.CellPartitionTopRowNo, Row.RowNo);
                                    EXPECT_EQ(Next.CellPartitionTopRowTopLineNoInRow, 0);
                                }
                            }
                        }
                    }
        }
    EXPECT_GT(Reaching, 0) << "no row reaches a partition by its half row space alone";
}

// A row cut by a partition's start or end on paper (its dialogue runs on from the page before or
// into the next), and a row before the partition's top row that reaches in by the half row space
// after its last line: their frames stop at the partition's edges. The rules used to run on
// across the page's margin to the paper's edge.
TEST(CellLines, FramesOnPaperStopAtThePartitionsEdgesAlongTheRows) {
    int32_t Cut = 0;
    for (int32_t Seed = 0; Seed < 6; ++Seed)
        for (const bool Vertical : {true, false}) {
            SCOPED_TRACE(testing::Message() << "seed " << Seed << (Vertical ? " vertical" : " horizontal"));
            RenderTestWindow T(u"アフレコ台本印刷", MixedRows(60, Seed), TRect{0, 0, 1400, 1000}, [&](RWorkStyle& S) {
                Checked(S);
                S.Vertical = Vertical;
            });
            ASSERT_TRUE(T.Now().PaperVisible);
            T.RenderWithoutCaret();
            const auto Clean = [&](TRect Band) {
                Band = TRect{std::max(Band.Left, 0), std::max(Band.Top, 0), std::min(Band.Right, T.Image.Width()),
                             std::min(Band.Bottom, T.Image.Height())};
                if (Band.Right - Band.Left > 4 && Band.Bottom - Band.Top > 4) {
                    EXPECT_EQ(ShareOf(T.Image, Band, Magenta), 0.0);
                }
            };
            for (const RPaperRects& Paper : T.Win.EditRect->WorksRects[wpMain].PapersRects)
                for (const RPageRects& Page : Paper.PagesRects)
                    for (const RPartitionRects& P : Page.PartitionsRects) {
                        if (!P.Enable) continue;
                        const TRect& F = P.FPartitionRect;
                        for (const RRowRects& Row : P.CellRowsRects) {
                            if (P.ChackCellDrawRange(Row.RowNo) != lrNone) continue;
                            const TRect& R = Row.FRowRect;
                            // Bands of the margin a few pixels beyond the partition's start and
                            // end (clear of the partition's own closing rules), across the row.
                            const bool Before = Vertical ? R.Right > F.Right : R.Top < F.Top;
                            const bool After = Vertical ? R.Left < F.Left : R.Bottom > F.Bottom;
                            if (!Before && !After) continue;
                            ++Cut;
                            SCOPED_TRACE(testing::Message() << "row " << Row.RowNo);
                            if (Before)
                                Clean(Vertical ? TRect{F.Right + 3, R.Top, std::min(R.Right, F.Right + 11), R.Bottom}
                                               : TRect{R.Left, std::max(R.Top, F.Top - 11), R.Right, F.Top - 3});
                            if (After)
                                Clean(Vertical ? TRect{std::max(R.Left, F.Left - 11), R.Top, F.Left - 3, R.Bottom}
                                               : TRect{R.Left, F.Bottom + 3, R.Right, std::min(R.Bottom, F.Bottom + 11)});
                        }
                    }
        }
    EXPECT_GT(Cut, 0) << "no row runs over a partition's edge";
}

// A row cut by a partition's end keeps its rules inside the partition: the margin beyond either
// end of every partition stays free of the cell lines, on the page where the row starts as on the
// one where it goes on (on paper), and at the window's end (continuous view), while the
// partitions themselves are ruled.
TEST(CellLines, ARowCutByAPartitionKeepsItsRulesOutOfTheMargin) {
    for (const char16_t* Style : {u"アフレコ台本印刷", u"アフレコ台本"})
    for (const bool Vertical : {true, false}) {
        SCOPED_TRACE(testing::Message() << StringToUtf8(Style) << (Vertical ? " vertical" : " horizontal"));
        RenderTestWindow T(Style, LongDialogues(8), TRect{0, 0, 2400, 1400}, [&](RWorkStyle& S) {
            Checked(S);
            S.Vertical = Vertical;
        });
        T.RenderWithoutCaret();
        T.Save(Vertical ? "table_cut_v" : "table_cut_h");
        const TRect Image{0, 0, T.Image.Width(), T.Image.Height()};
        auto InImage = [&](TRect R) {
            return TRect{std::max(R.Left, 0), std::max(R.Top, 0), std::min(R.Right, Image.Right),
                         std::min(R.Bottom, Image.Bottom)};
        };
        auto Wide = [](const TRect& R) { return R.Right - R.Left > 6 && R.Bottom - R.Top > 6; };
        int32_t Cut = 0, Seen = 0;
        for (const RPaperRects& Paper : T.Win.EditRect->WorksRects[wpMain].PapersRects)
            for (const RPageRects& Page : Paper.PagesRects)
                for (const RPartitionRects& P : Page.PartitionsRects) {
                    if (!P.Enable) continue;
                    SCOPED_TRACE(testing::Message() << "partition " << P.PartitionNoInTotal);
                    const TRect& F = P.FPartitionRect;
                    const TRect& G = Page.FPageRect;
                    Cut += P.CellPartitionTopRowTopLineNoInRow > 0 || !T.Now().PaperVisible;
                    // The margin from a few pixels beyond each end of the partition to the page's edge.
                    const TRect Before = Vertical ? TRect{F.Right + 6, F.Top + 4, G.Right, F.Bottom - 4}
                                                  : TRect{F.Left + 4, G.Top, F.Right - 4, F.Top - 6};
                    const TRect After = Vertical ? TRect{G.Left, F.Top + 4, F.Left - 6, F.Bottom - 4}
                                                 : TRect{F.Left + 4, F.Bottom + 6, F.Right - 4, G.Bottom};
                    for (const TRect& M : {InImage(Before), InImage(After)})
                        if (Wide(M)) { EXPECT_EQ(ShareOf(T.Image, M, Magenta), 0.0); }
                    if (const TRect In = InImage(F); Wide(In)) {
                        ++Seen;
                        EXPECT_GT(ShareOf(T.Image, In, Magenta), 0.0);
                    }
                }
        EXPECT_GT(Cut, 0) << "no row goes on from one partition into the next";
        EXPECT_GE(Seen, 1);
    }
}
