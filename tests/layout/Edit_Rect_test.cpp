#include <gtest/gtest.h>

#include <map>
#include <fstream>
#include <random>

#include "LayoutTestWindow.h"
#include "base/Unit_Rect.h"
#include "settings/Edit_AppOption.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Size.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkView.h"
#include "document/Unit_LineInfo.h"
#include "layout/Edit_WorkWrap.h"
#include "layout/Edit_WysiWyg.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Print.h"
#include "settings/Edit_StyleDefault.h"

namespace {

// The pane's sizes on the target the rectangles were laid out for.
struct Sizes {
    int32_t LineHeight, FontHeight, PartitionWidth, PartitionHeight, TopBlank;
};
Sizes SizesOf(const RWorkNow& N, bool Printer) {
    if (Printer)
        return {N.LineHeightOnPrinter, N.FontHeightOnPrinter, N.PartitionWidthOnPrinter, N.PartitionHeightOnPrinter,
                N.PartitionTopBlankOnPrinter};
    return {N.LineHeight, N.FontHeight, N.PartitionWidth, N.PartitionHeight, N.PartitionTopBlank};
}

int32_t Along(const TRect& R, bool V) { return V ? R.Bottom - R.Top : R.Right - R.Left; }
int32_t Across(const TRect& R, bool V) { return V ? R.Right - R.Left : R.Bottom - R.Top; }
// The start of a box across the lines (the line advance runs right to left in vertical writing).
int32_t AdvanceStart(const TRect& R, bool V) { return V ? R.Right : R.Top; }
int32_t AdvanceEnd(const TRect& R, bool V) { return V ? R.Left : R.Bottom; }
bool Inside(const TRect& In, const TRect& Out) {
    return In.Left >= Out.Left && In.Top >= Out.Top && In.Right <= Out.Right && In.Bottom <= Out.Bottom;
}
int64_t Area(const TRect& R) { return int64_t(R.Right - R.Left) * (R.Bottom - R.Top); }

// Lays the window out again for the printer (one paper, the printed sizes) and back.
struct PrinterPass {
    TAllDrawPlatform Saved = DrawPlatform;
    explicit PrinterPass(LayoutTestWindow& W) {
        DrawPlatform = dpPrint;
        W.Work().StartEnd->RefreshViewStartEndLineNo();
        W.Win.EditRect->RefreshRect(false);
    }
    ~PrinterPass() { DrawPlatform = Saved; }
};

struct StyleCase {
    const char16_t* Name;
    const char* What;
    std::function<void(RWorkStyle&)> Setup;
};

const StyleCase kStyles[] = {
    {u"原稿用紙印刷", "manuscript paper 20x20", nullptr},
    {u"A4縦書き3段", "vertical novel on 2-page papers",
     [](RWorkStyle& S) {
         S.PaperPortrait = false;
         S.PaperDivideKind = pdkDivide2;
     }},
    {u"A4印刷", "horizontal page", nullptr},
    {u"脚本印刷", "screenplay", nullptr},
    {u"アフレコ台本印刷", "table-cell script", nullptr},
};

std::vector<String> Lines(int32_t N, const String& S = u"吾輩は猫である。") { return std::vector<String>(N, S); }

// Every style, in both writing directions, on screen and on the printer: papers hold their pages,
// pages their partitions, partitions their line slots, with the sizes the style gives.
TEST(PaneRects, PapersPagesPartitionsAndLineSlotsOfStyles) {
    for (const StyleCase& C : kStyles) {
        for (bool Flip : {false, true}) {
            LayoutTestWindow W(C.Name, Lines(70), TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
                if (C.Setup) C.Setup(S);
                if (Flip) S.Vertical = !S.Vertical;
            });
            for (bool Printer : {false, true}) {
                SCOPED_TRACE(std::string(C.What) + (Flip ? " flipped" : "") + (Printer ? " printer" : " screen"));
                std::unique_ptr<PrinterPass> Pass;
                if (Printer) Pass = std::make_unique<PrinterPass>(W);
                const RWorkNow& N = W.Now();
                const RWorkStyle& S = W.Work().WorkStyle;
                const bool V = S.Vertical;
                const Sizes Z = SizesOf(N, Printer);
                const TEditRect& R = *W.Win.EditRect;
                const TEditWorkStartEnd& SE = *W.Work().StartEnd;
                EXPECT_EQ(R.AllDrawRect, Printer ? PaperRect : W.Win.WindowRect);
                ASSERT_EQ(R.PaperCount(wpMain), SE.FViewPaperCount);
                ASSERT_GT(SE.FViewPaperCount, 0);
                for (int32_t P = 0; P < R.PaperCount(wpMain); ++P) {
                    const RPaperRects Paper = R.PaperRectRecord(wpMain, P);
                    EXPECT_EQ(Paper.PaperNo, SE.FViewStartPaperNo + P);
                    if (Printer) {
                        EXPECT_EQ(Paper.FPaperRect, PaperRect);
                    } else {
                        EXPECT_EQ(Paper.FPaperRect.Right - Paper.FPaperRect.Left, N.PaperWidth);
                        EXPECT_EQ(Paper.FPaperRect.Bottom - Paper.FPaperRect.Top, N.PaperHeight);
                    }
                    // The pages tile the paper's in-margin area, in reading order.
                    ASSERT_EQ(static_cast<int32_t>(Paper.PagesRects.size()), N.PaperDivideCount);
                    int64_t Sum = 0;
                    for (const RPageRects& G : Paper.PagesRects) {
                        EXPECT_TRUE(Inside(G.FPageRect, Paper.PaperInMarginRect));
                        Sum += Area(G.FPageRect);
                    }
                    EXPECT_EQ(Sum, Area(Paper.PaperInMarginRect));
                    if (N.PaperDivideCount == 2 && V) { EXPECT_GT(Paper.PagesRects[0].FPageRect.Left, Paper.PagesRects[1].FPageRect.Left); }
                    for (const RPageRects& G : Paper.PagesRects) {
                        ASSERT_TRUE(G.Enable);
                        ASSERT_EQ(static_cast<int32_t>(G.PartitionsRects.size()), S.PartitionCount);
                        for (const RPartitionRects& Q : G.PartitionsRects) {
                            // Turned to the other direction too, the partitions fit the page.
                            const bool LastOne = Q.PartitionNoInPage == S.PartitionCount - 1;
                            EXPECT_TRUE(Inside(Q.FPartitionRect, G.FPageRect));
                            // The last partition keeps the far edge of the page's area.
                            if (!LastOne || !S.PartitionParallel) { EXPECT_EQ(Along(Q.FPartitionRect, V), Z.PartitionWidth); }
                            // Table rows run on to the page's area; text is cut to the printed depth.
                            if (S.CellEnable) continue;
                            EXPECT_EQ(Across(Q.FPartitionRect, V), Z.PartitionHeight);
                            // LQ + 2 slots, one pitch after the other from the top blank on; the
                            // whole lines end exactly at the partition's far edge.
                            const int32_t LQ = N.LineCountInPartition;
                            ASSERT_EQ(static_cast<int32_t>(Q.LinesRects.size()), LQ + 2);
                            int32_t At = AdvanceStart(Q.FPartitionRect, V) + (V ? -Z.TopBlank : Z.TopBlank);
                            for (int32_t I = 0; I < LQ + 2; ++I) {
                                const RLineRects& L = Q.LinesRects[I];
                                EXPECT_EQ(AdvanceStart(L.LineHeightRect, V), At) << I;
                                // On screen a line takes its share of the WYSIWYG rest.
                                const int32_t Adj = Printer ? 0 : GetWysiWygLineAdjust(W.Win, W.Work(), L.PainLineNo, Q.PartitionStartLineNo);
                                EXPECT_EQ(Across(L.LineHeightRect, V), Z.LineHeight + (V ? -Adj : Adj)) << I;
                                EXPECT_EQ(Across(L.LineRect, V), Z.FontHeight) << I;
                                if (Q.PartitionStartLineNo >= 0) { EXPECT_EQ(L.PainLineNo, Q.PartitionStartLineNo + I); }
                                At = AdvanceEnd(L.LineHeightRect, V);
                                // On screen the whole lines fill the partition exactly; on the
                                // printer they fit it in the style's own direction, and turned
                                // the last line's glyphs do (its trailing half line space may
                                // run past).
                                if (I == LQ - 1 && !Printer) { EXPECT_EQ(At, AdvanceEnd(Q.FPartitionRect, V)); }
                                const int32_t Glyphs = AdvanceEnd(L.LineRect, V);
                                if (I == LQ - 1 && Printer) { EXPECT_TRUE(V ? Glyphs >= Q.FPartitionRect.Left : Glyphs <= Q.FPartitionRect.Bottom); }
                                if (I == LQ - 1 && Printer && !Flip) { EXPECT_TRUE(V ? At >= Q.FPartitionRect.Left : At <= Q.FPartitionRect.Bottom); }
                            }
                        }
                    }
                }
            }
        }
    }
}

// A style chooses the printer's paper; the tests after one that keeps it start from the paper
// before.
struct PaperKept {
    RPrinterDevice Device = Vcl_GetPrinterDevice();
    RDim Mm = PaperMmSize, Dots = PaperDotSize, Screen = ScreenPaperSize, Printable = PrintableDotSize;
    TRect Rect = PaperRect;
    TRectF Margins = PaperMarginRatios;
    ~PaperKept() {
        PaperMmSize = Mm, PaperDotSize = Dots, ScreenPaperSize = Screen, PrintableDotSize = Printable;
        PaperRect = Rect, PaperMarginRatios = Margins;
        Vcl_SetPrinterDevice(Device);
    }
};

// Every built-in style in both writing directions, on screen and on the printer: the lines a
// page holds lie inside it with every character (in the style's own direction on screen, inside
// their partition, hanging paragraphs included), and the pages in view hold the view lines one
// after the other, none skipped. Where a style's lines, wrap length or margins do not fit its
// page (a landscape paper with a portrait paper's margins, a print style turned), the page holds
// what fits.
TEST(PaneRects, EveryBuiltInStyleKeepsEveryLineOnAPage) {
    const PaperKept Kept;
    std::vector<String> Text;
    for (int32_t I = 0; I < 40; ++I) Text.push_back(I % 3 == 0 ? String(90, u'あ') : String(12, u'い'));
    // Paragraphs whose later lines hang after a head.
    for (const char16_t* Head : {u"※", u"○", u"１．", u"[=ii4|0]"}) Text.insert(Text.begin() + 4, Head + String(60, u'う'));
    for (int32_t Index = 0; Index < DefaultStyleCount; ++Index) {
        for (bool Flip : {false, true}) {
            LayoutTestWindow W(DefaultStyleNames[Index], Text, TRect{0, 0, 1200, 900},
                               [&](RWorkStyle& S) { S.Vertical = S.Vertical != Flip; });
            const bool Paper = W.Now().PaperVisible;
            for (bool Printer : {false, true}) {
                if (Printer && !Paper) continue;
                SCOPED_TRACE(std::to_string(Index) + (Flip ? " turned" : "") + (Printer ? " printer" : " screen"));
                std::unique_ptr<PrinterPass> Pass;
                if (Printer) Pass = std::make_unique<PrinterPass>(W);
                const int32_t LQ = W.Now().LineCountInPartition;
                const bool Cells = W.Work().WorkStyle.CellEnable;
                int32_t Next = -1;
                for (const RPaperRects& P : W.Win.EditRect->WorksRects[wpMain].PapersRects)
                    for (const RPageRects& G : P.PagesRects)
                        for (const RPartitionRects& Q : G.PartitionsRects) {
                            if (Paper) { ASSERT_TRUE(Inside(Q.FPartitionRect, G.FPageRect)) << G.PageNo; }
                            if (Cells) continue;
                            // The first LQ slots are the partition's own lines (the continuous
                            // view shows the next ones in part).
                            for (int32_t I = 0; I < LQ && I < static_cast<int32_t>(Q.LinesRects.size()); ++I) {
                                const RLineRects& L = Q.LinesRects[I];
                                if (!L.Enable || L.PainLineNo < 0) continue;
                                if (Next >= 0) { ASSERT_EQ(L.PainLineNo, Next) << "a line no page holds"; }
                                Next = L.PainLineNo + 1;
                                ASSERT_FALSE(L.IsLineBottomOver) << L.PainLineNo;
                                ASSERT_TRUE(Inside(L.LineRect, Paper ? Q.FPartitionRect : G.FPageRect)) << L.PainLineNo;
                                if (!Paper) continue;  // the continuous view scrolls along the lines
                                for (int32_t C = 1; C <= L.CharLength && C < static_cast<int32_t>(L.CharRects.size()); ++C) {
                                    ASSERT_TRUE(Inside(L.CharRects[C], G.FPageRect)) << L.PainLineNo << ":" << C;
                                    // In the style's own direction, on screen, within its partition
                                    // (an indented line's last character too).
                                    if (!Flip && !Printer) {
                                        EXPECT_TRUE(Inside(L.CharRects[C], Q.FPartitionRect))
                                            << "past the partition: " << L.PainLineNo << ":" << C;
                                    }
                                }
                            }
                        }
                if (!Cells) { EXPECT_GT(Next, 0) << "no line on any page"; }
            }
        }
    }
}

// Margins fitted to what the lines need, on screen and on the printer: a line keeps all the
// characters the line breaker lays on it inside its partition, the line-number column and head
// margin counted, and a style keeps its line count where its lines lie on the page.
TEST(PaneRects, FittedMarginsHoldWhatTheLinesNeed) {
    const PaperKept Kept;
    struct Row {
        int32_t Style;
        const char* What;
        int32_t Lines;  // lines per partition the style keeps; 0: what its page holds
    };
    const Row Rows[] = {
        // B5 landscape with 80 mm margins above and below its vertical lines: a proportional
        // line keeps at least eight characters, with a line-number column before them.
        {126, "front matter, B5 landscape, vertical", 0},
        // Four script pages to an A4 sheet: the 17th line ends 1.3 mm past the text area, inside
        // the page's left margin.
        {74, "script, A4 in four", 17},
    };
    // Plain paragraphs, and paragraphs whose later lines hang: after a one-character head, after
    // a numbered item's number, by a paragraph tag's indent with and without a first-line indent.
    std::vector<String> Text(30, u"あいうえおかきくけこさしすせそ");
    for (const char16_t* Hanging : {u"○あいうえおかきくけこさしすせそたちつてと", u"１．あいうえおかきくけこさしすせそたちつてと",
                                    u"[=ii4]あいうえおかきくけこさしすせそたちつてと", u"[=ii4|0]あいうえおかきくけこさしすせそたちつてと"})
        Text.insert(Text.begin() + 2, Hanging);
    for (const Row& R : Rows) {
        LayoutTestWindow W(DefaultStyleNames[R.Style], Text, TRect{0, 0, 1200, 900});
        ASSERT_TRUE(W.Now().PaperVisible);
        if (R.Lines > 0) { EXPECT_EQ(W.Now().LineCountInPartition, R.Lines) << R.What; }
        for (bool Printer : {false, true}) {
            SCOPED_TRACE(std::string(R.What) + (Printer ? " printer" : " screen"));
            std::unique_ptr<PrinterPass> Pass;
            if (Printer) Pass = std::make_unique<PrinterPass>(W);
            const RPageRects G = W.Win.EditRect->PageRectRecord(wpMain, 0, 0);
            ASSERT_TRUE(G.Enable);
            for (const RPartitionRects& Q : G.PartitionsRects) {
                EXPECT_TRUE(Inside(Q.FPartitionRect, G.FPageRect));
                int32_t Lines = 0;
                for (int32_t I = 0; I < W.Now().LineCountInPartition; ++I) {
                    const RLineRects& L = Q.LinesRects[I];
                    if (!L.Enable || L.PainLineNo < 0) continue;
                    ++Lines;
                    EXPECT_TRUE(Inside(L.LineRect, Q.FPartitionRect)) << L.PainLineNo;
                    if (Printer) continue;  // the characters' places are the screen's
                    for (int32_t C = 1; C <= L.CharLength && C < static_cast<int32_t>(L.CharRects.size()); ++C)
                        EXPECT_TRUE(Inside(L.CharRects[C], Q.FPartitionRect)) << L.PainLineNo << ":" << C;
                }
                if (R.Lines > 0) { EXPECT_EQ(Lines, R.Lines); }
            }
        }
    }
}

// A 20 x 20 manuscript sheet, in both directions, on screen and printer: two partitions of ten
// lines, twenty cells of one character pitch along every line (on screen stretched by exactly
// the WYSIWYG rest), and the sheet's frame around all twenty lines.
TEST(PaneRects, ManuscriptSheetGrid) {
    for (bool Flip : {false, true}) {
        LayoutTestWindow W(u"原稿用紙印刷", Lines(30), TRect{0, 0, 1200, 900},
                           [&](RWorkStyle& S) {
                               S.Vertical = S.Vertical != Flip;
                               // Turned horizontal the sheet is held upright, as the horizontal
                               // manuscript style holds it: a landscape page is too low for 20 lines.
                               if (Flip) S.PaperPortrait = true;
                           });
        ASSERT_EQ(W.Now().LineCountInPartition, 10);
        for (bool Printer : {false, true}) {
            SCOPED_TRACE(std::string(Flip ? "horizontal" : "vertical") + (Printer ? " printer" : " screen"));
            std::unique_ptr<PrinterPass> Pass;
            if (Printer) Pass = std::make_unique<PrinterPass>(W);
            const RWorkNow& N = W.Now();
            const bool V = W.Work().WorkStyle.Vertical;
            const int32_t Pitch = Printer ? N.CharWidthOnPrinter + N.CharSpaceOnPrinter : N.CharWidthCharSpaceWidth;
            const int32_t HeadMargin = Printer ? N.LineTextHeadMarginOnPrinter : N.LineTextHeadMargin;
            const RPageRects G = W.Win.EditRect->PageRectRecord(wpMain, 0, 0);
            ASSERT_EQ(G.PartitionsRects.size(), 2u);
            const AInteger& P = G.PageGenkoLineCharLinePositions;
            ASSERT_EQ(P.size(), 21u);
            const RLineRects& L0 = G.PartitionsRects[0].LinesRects[0];
            EXPECT_EQ(P.front(), (V ? L0.LineMainRect.Top : L0.LineMainRect.Left) + HeadMargin);
            int32_t Extra = 0;
            for (size_t I = 1; I < P.size(); ++I) {
                EXPECT_GE(P[I] - P[I - 1], Pitch);
                Extra += P[I] - P[I - 1] - Pitch;
            }
            EXPECT_EQ(Extra, Printer ? 0 : GetWysiWygExtraWidth(W.Win, W.Work(), 0));
            for (const RPartitionRects& Q : G.PartitionsRects)
                for (const RLineRects& L : Q.LinesRects) EXPECT_EQ(L.PageGenkoLineCharLinePositions, P);
            // The frame runs along the grid and across from the first line to the twentieth.
            const TRect F = G.PageGenkoLineRect;
            const TRect& L19 = G.PartitionsRects[1].LinesRects[9].LineRect;
            EXPECT_EQ(V ? F.Top : F.Left, P.front());
            EXPECT_EQ(V ? F.Bottom : F.Right, P.back());
            EXPECT_TRUE(V ? F.Left < L19.Left && F.Right > L0.LineRect.Right
                          : F.Top < L0.LineRect.Top && F.Bottom > L19.Bottom);
        }
    }
    // The page's margin area ends with the last partition; the gap between the two is recorded.
    LayoutTestWindow W(u"原稿用紙印刷", Lines(30));
    const RPageRects G = W.Win.EditRect->PageRectRecord(wpMain, 0, 0);
    EXPECT_EQ(G.InMarginRect.Left, G.PartitionsRects[1].FPartitionRect.Left);
    ASSERT_EQ(G.IntervalRects.size(), 1u);
    EXPECT_EQ(G.IntervalRects[0].Right, G.PartitionsRects[0].FPartitionRect.Left);
    EXPECT_EQ(G.IntervalRects[0].Left, G.PartitionsRects[1].FPartitionRect.Right);
}

// A grid whose lines break at the page: a cell holds two half-width characters, so no line may
// hold more half-width characters than twice the cells the grid draws, on screen or printer. On
// screen every character of runs of half-width dashes after a full-width start of either parity
// stands inside the squares, and a full line of full-width text ends in the last square. The
// manuscript sheet of a fixed length keeps its twenty squares.
TEST(PaneRects, GridOfASheetHoldsEveryCharacter) {
    const String Dashes(201, u'-');
    const std::vector<String> Text{String(30, u'あ'), Dashes, u"あ" + Dashes};
    for (const char16_t* Style : {u"ペン習字", u"原稿用紙印刷"}) {
        LayoutTestWindow W(Style, Text);
        for (bool Printer : {false, true}) {
            SCOPED_TRACE(StringToUtf8(Style) + (Printer ? " printer" : " screen"));
            std::unique_ptr<PrinterPass> Pass;
            if (Printer) Pass = std::make_unique<PrinterPass>(W);
            const bool V = W.Work().WorkStyle.Vertical;
            const RPageRects G = W.Win.EditRect->PageRectRecord(wpMain, 0, 0);
            const AInteger& P = G.PageGenkoLineCharLinePositions;
            ASSERT_GE(P.size(), 2u);
            const int32_t Cells = static_cast<int32_t>(P.size()) - 1;
            if (Style == std::u16string_view(u"原稿用紙印刷")) EXPECT_EQ(Cells, 20);
            int32_t Chars = 0, FullLines = 0;
            for (const RPartitionRects& Q : G.PartitionsRects)
                for (const RLineRects& L : Q.LinesRects) {
                    if (L.PainLineNo < 0 || L.CharRects.size() < 2) continue;
                    EXPECT_LE(W.Work().Analyze->ViewLineHankakuLength(L.PainLineNo), 2 * Cells)
                        << "line " << L.PainLineNo;
                    if (Printer) continue;  // the printer's characters are placed as it draws
                    for (size_t I = 1; I < L.CharRects.size(); ++I, ++Chars) {
                        const TRect& C = L.CharRects[I];
                        EXPECT_GE(V ? C.Top : C.Left, P.front()) << "line " << L.PainLineNo << " char " << I;
                        EXPECT_LE(V ? C.Bottom : C.Right, P.back()) << "line " << L.PainLineNo << " char " << I;
                    }
                    if (L.PainLineNo == 0) {
                        ++FullLines;
                        EXPECT_EQ(static_cast<int32_t>(L.CharRects.size()) - 1, Cells);
                        EXPECT_GT(V ? L.CharRects.back().Bottom : L.CharRects.back().Right, P[P.size() - 2]);
                    }
                }
            if (!Printer) EXPECT_GT(Chars, 2 * Cells * 3);
            if (!Printer) EXPECT_EQ(FullLines, 1);
        }
    }
}

// Random documents: every visible line has exactly one line record, and looking it up by its
// number gives the record found by walking papers, pages and partitions.
TEST(PaneRects, EveryVisibleLineHasOneRecord) {
    std::mt19937 Rng(2024);
    const StyleCase Cases[] = {kStyles[0], kStyles[1], kStyles[2], {u"標準", "continuous view", nullptr},
                               {u"縦書き", "continuous vertical view", nullptr}};
    for (const StyleCase& C : Cases) {
        for (int32_t Round = 0; Round < 3; ++Round) {
            std::vector<String> Text;
            const int32_t Count = 20 + static_cast<int32_t>(Rng() % 80);
            for (int32_t I = 0; I < Count; ++I) Text.push_back(String(Rng() % 70, u'あ'));
            LayoutTestWindow W(C.Name, Text, TRect{0, 0, 1200, 900}, C.Setup);
            SCOPED_TRACE(std::string(C.What) + " round " + std::to_string(Round));
            const TEditRect& R = *W.Win.EditRect;
            const TEditWorkStartEnd& SE = *W.Work().StartEnd;
            std::map<int32_t, RLineRects> Walked;
            std::map<int32_t, int32_t> Seen;
            for (const RPaperRects& P : R.WorksRects[wpMain].PapersRects)
                for (const RPageRects& G : P.PagesRects)
                    for (const RPartitionRects& Q : G.PartitionsRects)
                        for (const RLineRects& L : Q.LinesRects)
                            if (L.Enable && L.Pain == pnBody) {
                                ++Seen[L.PainLineNo];
                                Walked[L.PainLineNo] = L;
                            }
            const int32_t Last = std::min(SE.FViewEndLineNo, SE.FEditEndLineNo);
            ASSERT_LE(SE.FViewStartLineNo, Last);
            for (const auto& [Line, N] : Seen) EXPECT_EQ(N, 1) << Line;
            for (int32_t L = SE.FViewStartLineNo; L <= Last; ++L) {
                ASSERT_EQ(Seen[L], 1) << L;
                const RLineRects Found = R.LineNoToLineRectsRecord(wpMain, L);
                EXPECT_EQ(Found.PainLineNo, L);
                EXPECT_EQ(Found.LineHeightRect, Walked[L].LineHeightRect) << L;
            }
            // A line out of view has no record.
            EXPECT_FALSE(R.LineNoToLineRectsRecord(wpMain, SE.FViewEndLineNo + 500).Enable);
        }
    }
}

// Papers side by side in vertical writing run right to left from the body's right edge; 2-, 4-
// and 9-page papers are cut into equal pages in reading order.
TEST(PaneRects, PaperPlacementAndDividedPapers) {
    LayoutTestWindow W(u"原稿用紙印刷", Lines(200), TRect{0, 0, 1200, 900},
                       [](RWorkStyle& S) { S.PaperArrange = paHorizontal; });
    const RWorkNow& N = W.Now();
    const TEditRect& R = *W.Win.EditRect;
    ASSERT_GE(R.PaperCount(wpMain), 2);
    const TRect P0 = R.PaperRectRecord(wpMain, 0).FPaperRect, P1 = R.PaperRectRecord(wpMain, 1).FPaperRect;
    EXPECT_EQ(P0.Right, R.WorksRects[wpMain].BodyRect.Right - N.PaperOutMargin);
    EXPECT_EQ(P1.Right, P0.Right - N.PaperWidth - N.PaperInterval);

    for (TPaperDivideKind K : {pdkDivide2, pdkDivide4, pdkDivide9}) {
        LayoutTestWindow D(u"A4印刷", Lines(400), TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) { S.PaperDivideKind = K; });
        const RPaperRects P = D.Win.EditRect->PaperRectRecord(wpMain, 0);
        const int32_t PDC = D.Now().PaperDivideCount;
        SCOPED_TRACE(PDC);
        ASSERT_EQ(static_cast<int32_t>(P.PagesRects.size()), PDC);
        for (int32_t I = 0; I < PDC; ++I) {
            const RPageRects& G = P.PagesRects[I];
            EXPECT_EQ(G.PageNo, I);
            EXPECT_EQ(G.FPageRect, GetDividedRect(P.PaperInMarginRect, false, PDC, I));
            // Each page starts where the one before it ended.
            int32_t Start = 0, End = 0;
            D.Work().StartEnd->GetStartEndLineNoOfPage(I, Start, End);
            EXPECT_EQ(G.PageStartLineNo, I * D.Now().LineCountInPage);
            EXPECT_EQ(G.PartitionsRects[0].PartitionStartLineNo, Start);
        }
    }
}

// The fixed heading band on each side of the pane: the level box at the pane's edge, the heading
// line next to it, the body taking the rest; the heading's glyph band centred across its line,
// its text after the head margin, and its drawn width measured along the band (downwards in a
// band that runs vertically, where half-width letters are narrower along than across).
TEST(PaneRects, FixedHeadingBandOnEachSide) {
    for (TFourDirection D : {drTop, drBottom, drLeft, drRight}) {
        SCOPED_TRACE(D);
        LayoutTestWindow W(u"標準", {u"■Chapter one 見出し", u"本文です。", u"■Chapter 見出し", u"本文です。"}, TRect{0, 0, 1200, 900},
                           [&](RWorkStyle& S) {
                               S.HeadingFixVisible = true;
                               S.HeadingFixDirection = D;
                           });
        TWork& Work = W.Work();
        RWorkNow& N = W.Now();
        ASSERT_TRUE(N.HeadingFixVisible);
        N.HeadingStringNo = 0;
        Work.View->RefreshViewTableHeadingFix();
        Work.Wrap->RefreshCharSizeHeadingFix();
        W.Win.EditRect->RefreshRect(false);
        const RWorkRects& R = W.Win.EditRect->WorksRects[wpMain];
        const TRect& P = R.FWorkRect;
        const int32_t LS = N.HeadingFixLevelSize, HS = N.HeadingFixLineSize;
        ASSERT_GT(HS, 0);
        const bool V = D == drLeft || D == drRight;
        ASSERT_EQ(N.HeadingFixVertical, V);
        TRect Level = P, Line = P, Body = P;
        switch (D) {
            case drTop:
                Level.Bottom = Line.Top = P.Top + LS;
                Line.Bottom = Body.Top = P.Top + LS + HS;
                break;
            case drBottom:
                Level.Top = Line.Bottom = P.Bottom - LS;
                Line.Top = Body.Bottom = P.Bottom - LS - HS;
                break;
            case drLeft:
                Level.Right = Line.Left = P.Left + LS;
                Line.Right = Body.Left = P.Left + LS + HS;
                break;
            default:
                Level.Left = Line.Right = P.Right - LS;
                Line.Left = Body.Right = P.Right - LS - HS;
                break;
        }
        EXPECT_EQ(R.HeadingFixLevelRect, Level);
        EXPECT_EQ(R.HeadingFixRect, Line);
        EXPECT_EQ(R.BodyRect, Body);

        const RLineRects& L = R.HeadingFixLineRects;
        EXPECT_EQ(L.Pain, pnHeadingFix);
        EXPECT_EQ(L.StringNo, 0);
        const int32_t F = N.HeadingFixFontHeight;
        // The glyph band: F thick, centred across the line.
        EXPECT_EQ(Across(L.LineMainRect, V), F);
        if (V)
            EXPECT_EQ(L.LineMainRect.Right, Line.Right - (Across(Line, true) - F) / 2);
        else
            EXPECT_EQ(L.LineMainRect.Top, Line.Top + (Across(Line, false) - F) / 2);
        EXPECT_EQ(V ? L.LineTextRect.Top : L.LineTextRect.Left, (V ? Line.Top : Line.Left) + N.HeadingFixHeadMargin);
        // The drawn width runs along the band.
        ASSERT_GT(L.CharLength, 10);
        int32_t Along_ = 0;
        for (int32_t I = 1; I <= L.CharLength; ++I) {
            Along_ += Along(L.CharRects[I], V);
            if (I < static_cast<int32_t>(L.CharSpaceRects.size())) Along_ += Along(L.CharSpaceRects[I], V);
        }
        EXPECT_EQ(N.HeadingFixDrawWidth, Along_);
        EXPECT_EQ(N.HeadingFixMaxScrollVolume,
                  std::max(0, N.HeadingFixDrawWidth + N.HeadingFixHeadMargin - N.HeadingFixCharWidth));
        // The band follows the caret into the next chapter.
        const int32_t Before = L.CharLength;
        Work.Caret->JumpLineNo(3);
        EXPECT_EQ(N.HeadingStringNo, 2);
        EXPECT_EQ(L.StringNo, 2);
        EXPECT_EQ(L.CharLength, Before - 4);
        // A new application of the style (a resize, an option) keeps the caret's chapter.
        W.Win.ReflectWinStyle(true);
        EXPECT_EQ(N.HeadingStringNo, 2);
        EXPECT_EQ(W.Win.EditRect->WorksRects[wpMain].HeadingFixLineRects.StringNo, 2);
        EXPECT_EQ(W.Win.EditRect->WorksRects[wpMain].HeadingFixLineRects.CharLength, Before - 4);
    }
}

// Dividing the editor area among the panes, the lines between them, the node-only frame, and a
// single-pane pass that drops what the sub-panes had.
TEST(WindowRects, PanesDividingLinesAndFrame) {
    struct Case {
        TWorkDivideKind Kind;
        int32_t Panes;
    };
    for (const Case C : {Case{wdVert2, 2}, Case{wdHorz3, 3}, Case{wdBlockVert, 3}, Case{wdBlockHorz, 3}}) {
        SCOPED_TRACE(C.Kind);
        LayoutTestWindow W(u"標準", Lines(10));
        W.Win.WinStyle.WorkDivideKind = C.Kind;
        W.Win.Now.WorkDivideLineWidth = 4;
        W.Win.ReflectWinStyle(true);
        const TEditRect& R = *W.Win.EditRect;
        ASSERT_EQ(W.Win.FHighWorkPain, C.Panes - 1);
        ASSERT_EQ(static_cast<int32_t>(R.WorkDivideLineRects.size()), C.Panes - 1);
        int64_t Sum = 0;
        for (int32_t P = 0; P < C.Panes; ++P) {
            const TRect A = R.GetWorkRect(TWorkPain(P));
            EXPECT_TRUE(Inside(A, R.EditorRect));
            EXPECT_EQ(R.WorksRects[P].FWork, W.Win.GetWork(TWorkPain(P)));
            Sum += Area(A);
        }
        for (const TRect& L : R.WorkDivideLineRects) {
            EXPECT_TRUE(Inside(L, R.EditorRect));
            Sum += Area(L);
            for (int32_t P = 0; P < C.Panes; ++P) {
                const TRect A = R.GetWorkRect(TWorkPain(P));
                const bool Overlap = L.Left < A.Right && A.Left < L.Right && L.Top < A.Bottom && A.Top < L.Bottom;
                EXPECT_FALSE(Overlap);
            }
        }
        // Panes and lines cover the editor area exactly.
        EXPECT_EQ(Sum, Area(R.EditorRect));
        if (C.Kind == wdBlockVert) {
            EXPECT_EQ(R.WorkDivideLineRects[1].Left, R.GetWorkRect(wpSub1).Left);
            EXPECT_EQ(R.WorkDivideLineRects[1].Right, R.EditorRect.Right);
        }
        if (C.Kind == wdBlockHorz) {
            EXPECT_EQ(R.WorkDivideLineRects[1].Top, R.GetWorkRect(wpSub1).Top);
            EXPECT_EQ(R.WorkDivideLineRects[1].Bottom, R.EditorRect.Bottom);
        }
        // Back to one pane: no record of a pane that is gone, no dividing line.
        W.Win.WinStyle.WorkDivideKind = wdNoDivide;
        W.Win.ReflectWinStyle(true);
        EXPECT_TRUE(R.WorkDivideLineRects.empty());
        EXPECT_EQ(R.GetWorkRect(wpSub1), TRect());
        EXPECT_EQ(R.WorksRects[wpSub1].FWork, nullptr);
        EXPECT_EQ(R.PaperCount(wpSub2), 0);
    }

    LayoutTestWindow W(u"標準", {u"■見出し", u"本文"}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.NodeOnlyMode = S.NodeOnlyModeFrameVisible = true;
    });
    W.Now().NodeOnlyModeFrameWidth = 6;
    W.Win.EditRect->RefreshRect(false);
    const TEditRect& R = *W.Win.EditRect;
    EXPECT_EQ(R.WorksRects[wpMain].NodeOnlyModeFrameRect, R.EditorRect);
    EXPECT_EQ(R.GetWorkRect(wpMain), (TRect{R.EditorRect.Left + 6, R.EditorRect.Top + 6, R.EditorRect.Right - 6,
                                            R.EditorRect.Bottom - 6}));
}

// The window parts around the editor area.
TEST(WindowRects, Parts) {
    LayoutTestWindow W(u"標準", Lines(3));
    RWinNow& N = W.Win.Now;
    N.ShowFileTab = N.ShowMainMenuButton = N.ShowStatusbar = N.ShowStyleTab = N.ShowActionbar = true;
    N.FileTabHeight = 40;
    N.StatusbarHeight = 24;
    N.ActionbarWidth = 30;
    AppOption().StyleTabOnStatusbar = false;
    TEditRect& R = *W.Win.EditRect;
    TPartsLabel Button(nullptr);
    W.Win.MainMenuButton = &Button;
    TPartsTab Tabs(nullptr);
    W.Win.StyleTab = &Tabs;
    N.PartsSpace = 5;
    R.RefreshRect(false);
    // The style tabs keep the parts' space free at both ends.
    EXPECT_EQ(Tabs.AllRect(), R.StyleTabRect);
    TPartsTab Spaced(nullptr);
    Spaced.ReflectRect(R.StyleTabRect, 5, 5);
    EXPECT_EQ(Tabs.InMarginRect(), Spaced.InMarginRect());
    W.Win.StyleTab = nullptr;
    // The main menu button in a 40-high tab row: Left + 8, 32 wide, Top + 1, bottom raised by 7;
    // its icon is Trunc(32 x 0.55) high.
    EXPECT_EQ(R.MainMenuButtonRect, (TRect{8, 1, 40, 33}));
    EXPECT_EQ(Button.AllRect(), R.MainMenuButtonRect);
    EXPECT_EQ(Button.FontHeight, 17);
    W.Win.MainMenuButton = nullptr;
    // The style-tab row sits directly on the status bar and is as high; the editor ends on it.
    EXPECT_EQ(R.StatusbarRect, (TRect{0, 876, 1200, 900}));
    EXPECT_EQ(R.StyleTabRect, (TRect{0, 852, 1200, 876}));
    EXPECT_EQ(R.ActionbarRect, (TRect{0, 40, 30, 852}));
    EXPECT_EQ(R.EditorRect, (TRect{30, 40, 1200, 852}));
    // Another pass with the parts hidden leaves none of their rectangles behind.
    N.ShowFileTab = N.ShowMainMenuButton = N.ShowStatusbar = N.ShowStyleTab = N.ShowActionbar = false;
    R.RefreshRect(false);
    EXPECT_EQ(R.StyleTabRect, TRect());
    EXPECT_EQ(R.EditorRect, W.Win.WindowRect);
}

// Record access checks every index from the outside in.
TEST(WindowRects, RecordAccessOutOfRange) {
    LayoutTestWindow W(u"原稿用紙印刷", Lines(5));
    const TEditRect& R = *W.Win.EditRect;
    EXPECT_TRUE(R.PageRectRecord(wpMain, 0, 0).Enable);
    for (const auto& [Paper, Page, Partition, Line] :
         {std::tuple{-1, 0, 0, 0}, {9, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 12}, {0, 0, 0, -1}})
        EXPECT_FALSE(R.LineRectsRecord(wpMain, Paper, Page, Partition, Line).Enable);
    EXPECT_FALSE(R.PartitionRectRecord(wpSub2, 0, 0, 0).Enable);
    EXPECT_EQ(R.GetPartitionNombreHeaderRect(wpMain, 0, 0, 5), TRect());
}

// A table row split over two partitions: which of its lines each partition shows and draws.
// A partition's bands: the blank band before its first line (text and line-number column alike)
// and the line-number column's remainder after its last whole line; its line slots, of which
// those past the last line that fits keep their bands but no characters.
TEST(PartitionRects, BandsAndLinesPastTheLastThatFits) {
    for (const bool Vertical : {true, false}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        LayoutTestWindow W(u"A4印刷", Lines(200), TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.Vertical = Vertical;
            S.LineNoVisible = true;
        });
        RWorkNow& N = W.Now();
        ASSERT_TRUE(N.LinePositionFix);
        RPartitionRects P = W.Win.EditRect->PaperRectRecord(wpMain, 0).PagesRects.at(0).PartitionsRects.at(0);
        ASSERT_TRUE(P.Enable);
        P.PartitionBottomLineNo = P.PartitionStartLineNo + 3;
        N.PartitionTopBlank = 10;
        N.LineHeight = 36;
        N.WysiWyg = false;
        // 400 dots along the line advance, 600 along the lines.
        const TRect R = Vertical ? TRect{100, 50, 500, 650} : TRect{100, 50, 700, 450};
        P.RefreshPartitionRects(R);
        if (Vertical) {
            EXPECT_EQ(P.PartitionTextUpperRect, (TRect{490, 50 + N.LineNoWidth, 500, 650}));
            EXPECT_EQ(P.PartitionLineNoUpperRect, (TRect{490, 50, 500, 50 + N.LineNoWidth}));
            EXPECT_EQ(P.PartitionLineNoUnderRect, (TRect{100, 50, 100 + 30, 50 + N.LineNoWidth}));
        } else {
            EXPECT_EQ(P.PartitionTextUpperRect, (TRect{100 + N.LineNoWidth, 50, 700, 60}));
            EXPECT_EQ(P.PartitionLineNoUpperRect, (TRect{100, 50, 100 + N.LineNoWidth, 60}));
            EXPECT_EQ(P.PartitionLineNoUnderRect, (TRect{100, 450 - 30, 100 + N.LineNoWidth, 450}));
        }
        ASSERT_EQ(static_cast<int32_t>(P.LinesRects.size()), N.LineCountInPartition + 2);
        for (size_t I = 0; I < P.LinesRects.size(); ++I) {
            const RLineRects& L = P.LinesRects[I];
            SCOPED_TRACE(L.PainLineNo);
            EXPECT_EQ(L.PainLineNo, P.PartitionStartLineNo + static_cast<int32_t>(I));
            const bool Over = L.PainLineNo > P.PartitionBottomLineNo;
            EXPECT_EQ(L.IsLineBottomOver, Over);
            EXPECT_TRUE(IsRectNotEmpty(L.LineHeightRect));
            if (Over) EXPECT_EQ(L.CharLength, 0);
            else EXPECT_GT(L.CharLength, 0);
        }
    }
}

TEST(PartitionRects, CellRowSplitAcrossPartitions) {
    LayoutTestWindow W(u"アフレコ台本印刷", Lines(3));
    RPartitionRects First, Second;
    First.FWork = Second.FWork = &W.Work();
    First.CellPartitionTopRowNo = First.CellPartitionBottomRowNo = 3;
    First.CellPartitionTopRowTopLineNoInRow = 0;
    First.CellPartitionBottomRowBottomLineNoInRow = 4;
    Second.CellPartitionTopRowNo = 3;
    Second.CellPartitionTopRowTopLineNoInRow = 5;
    Second.CellPartitionBottomRowNo = 6;
    Second.CellPartitionBottomRowBottomLineNoInRow = 2;
    struct Row {
        int32_t RowNo, LineNoInCell;
        TLoopResult InFirst, InSecond;
    };
    for (const Row& C : {Row{3, 4, lrNone, lrContinue}, Row{3, 5, lrBreak, lrNone}, Row{2, 0, lrContinue, lrContinue},
                         Row{6, 2, lrContinue, lrNone}, Row{6, 3, lrContinue, lrBreak}}) {
        EXPECT_EQ(First.ChackCellDrawLineRange(C.RowNo, C.LineNoInCell), C.InFirst) << C.RowNo << ":" << C.LineNoInCell;
        EXPECT_EQ(Second.ChackCellDrawLineRange(C.RowNo, C.LineNoInCell), C.InSecond) << C.RowNo << ":" << C.LineNoInCell;
    }
}

}  // namespace

namespace {

// A fixed-pitch font lets the caret stand past the line's end without the style forcing fixed
// pitch, and the caret then takes the free caret's colour.
TEST(PaneState, FreeCaretOfAFixedPitchFontTakesItsColour) {
    LayoutTestWindow W(u"標準", Lines(3), TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.NormalFontName = u"ＭＳ ゴシック";
        S.ForceFixedPitch = false;
        S.FreeCaretEnable = true;
        S.CaretColor = 0xFF112233;
        S.FreeCaretColor = 0xFF11AA33;
    });
    const RWorkNow& N = W.Now();
    ASSERT_TRUE(N.FixedPitch);
    EXPECT_TRUE(N.FreeCaretEnable);
    EXPECT_EQ(N.CaretColor, 0xFF11AA33u);
}

}  // namespace

namespace {

// The first Count paragraphs of a corpus novel (empty without the corpus).
std::vector<String> CorpusParagraphs(const char* File, size_t Count) {
    std::vector<String> Text;
    std::ifstream In(std::string(VELLUMO_CORPUS) + "/aozora/" + File, std::ios::binary);
    for (std::string Line; Text.size() < Count && std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Text.push_back(Utf8ToString(Line));
    }
    return Text;
}

}  // namespace

// Lines broken by a count of half-width columns in a proportional font (the PDF front matter):
// a half-width character takes the columns its drawn width covers, so runs of Latin letters and
// doubled closing marks stay in their partition on paper; only the hanging characters the style
// allows stand past it. (Counted one column each, 20 "W" of 21 px ran 160 px past a 264 px
// partition.)
TEST(PaneRects, CountedProportionalLinesKeepTheirCharactersInThePartition) {
    const PaperKept Kept;
    std::vector<String> Text = CorpusParagraphs("hashire_merosu.txt", 120);
    std::vector<String> Head = {String(40, u'W'),
                                u"The quick brown fox jumps over the lazy dog, and WWW MMM mmm www again.",
                                u"あいうえおWindows 11とmacOSとLinuxでABCDEFGHIJKLMNOPQRSTUVWXYZ。"};
    // Doubled closing marks at every place near a line's end.
    for (int32_t N = 14; N <= 24; ++N) Head.push_back(u"「" + String(N, u'あ') + u"。」」" + String(12, u'い') + u"。」」");
    Text.insert(Text.begin(), Head.begin(), Head.end());
    for (const char16_t* Style : {u"エクスポートPDF前付け_B5横向き縦書き", u"エクスポートPDF前付け_A4横向き縦書き",
                                  u"エクスポートPDF前付け_B5横向き横書き", u"エクスポートPDF前付け_A4横向き横書き"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        LayoutTestWindow W(Style, Text, TRect{0, 0, 1200, 900});
        const RWorkStyle& S = W.Work().WorkStyle;
        ASSERT_TRUE(W.Now().PaperVisible);
        ASSERT_EQ(S.WrapKind, wrLength);
        ASSERT_FALSE(W.Now().FixedPitch);
        TEditWorkView& View = *W.Work().View;
        int32_t Lines = 0, Latin = 0;
        for (const RPaperRects& P : W.Win.EditRect->WorksRects[wpMain].PapersRects)
            for (const RPageRects& G : P.PagesRects)
                for (const RPartitionRects& Q : G.PartitionsRects)
                    for (int32_t I = 0; I < W.Now().LineCountInPartition && I < static_cast<int32_t>(Q.LinesRects.size()); ++I) {
                        const RLineRects& L = Q.LinesRects[I];
                        if (!L.Enable || L.PainLineNo < 0) continue;
                        ++Lines;
                        // The hanging characters at the line's end may stand past it.
                        int32_t End = std::min(L.CharLength, static_cast<int32_t>(L.CharRects.size()) - 1);
                        for (int32_t Hung = 0; Hung < S.WrapTailHangCharLength && End >= 1; ++Hung, --End) {
                            const String C = View.GetViewChar(pnBody, L.PainLineNo, End).OneChar;
                            if (C.size() != 1 || S.WrapHangStr.find(C[0]) == String::npos) break;
                        }
                        for (int32_t C = 1; C <= End; ++C) {
                            const String Char = View.GetViewChar(pnBody, L.PainLineNo, C).OneChar;
                            if (Char == u"W") ++Latin;
                            EXPECT_TRUE(Inside(L.CharRects[C], Q.FPartitionRect))
                                << "past the partition: line " << L.PainLineNo << ", " << C << " of " << L.CharLength
                                << " (" << StringToUtf8(Char) << ")";
                        }
                    }
        EXPECT_GT(Lines, 2);
        EXPECT_GE(Latin, 40) << "the run of W on the pages checked";
    }
}

// The styles that break by a column count in a fixed-pitch font break as they always did: the
// line lengths of a corpus novel are those recorded (a change of the proportional count must
// leave them alone).
TEST(PaneRects, CountedFixedPitchLinesBreakAsRecorded) {
    std::vector<String> Text = CorpusParagraphs("hashire_merosu.txt", 400);
    if (Text.empty()) GTEST_SKIP() << "the corpus is absent";
    Text.insert(Text.begin(), {String(40, u'W'), u"The quick brown fox jumps over the lazy dog, and WWW MMM mmm www again."});
    const struct {
        const char16_t* Style;
        uint64_t Hash;
    } Rows[] = {{u"原稿用紙印刷", 7728019037069194362ull},
                   {u"台本印刷", 18288190342020694368ull},
                   {u"原稿用紙印刷横書き", 7728019037069194362ull},
                   {u"脚本", 15896516505093939606ull}};
    for (const auto& R : Rows) {
        LayoutTestWindow W(R.Style, Text, TRect{0, 0, 1200, 900});
        ASSERT_TRUE(W.Now().FixedPitch) << StringToUtf8(R.Style);
        ASSERT_EQ(W.Work().WorkStyle.WrapKind, wrLength);
        const TLineInfoList& L = *W.Work().Analyze->LineInfoList();
        uint64_t Hash = 14695981039346656037ull;
        for (int32_t I = 0; I < L.Count(); ++I) Hash = (Hash ^ static_cast<uint64_t>(L.LineTextLength(I))) * 1099511628211ull;
        EXPECT_EQ(Hash, R.Hash) << StringToUtf8(R.Style) << ": " << L.Count() << " lines";
    }
}

// A reading over a base that wraps over many lines, longer than the base, is drawn whole on the
// window's lines: every line of the base carries its share, in order, inside the line's block,
// also when the window is scrolled to a line inside the base (the reading begun above the view).
TEST(PaneRects, LongRubyOverAWrappedBaseIsLaidOutWhole) {
    // The long name of the old tale, its reading with spaces, its base with a half-width one.
    const String Base = u"寿限無寿限無五劫の擦り切れ海砂利水魚の水行末雲来末風来末食う寝る処に住む処やぶら小路の藪柑子"
                        u"パイポパイポ パイポのシューリンガンシューリンガンのグーリンダイグーリンダイのポンポコピーの"
                        u"ポンポコナーの長久命の長助";
    const String Reading = u"じゅげむ　じゅげむ　ごこうのすりきれ　かいじゃりすいぎょの　すいぎょうまつ　うんらいまつ　"
                           u"ふうらいまつ　くうねるところにすむところ　やぶらこうじのやぶこうじ　ぱいぽ　ぱいぽ　"
                           u"ぱいぽのしゅーりんがん　しゅーりんがんのぐーりんだい　ぐーりんだいのぽんぽこぴーの　"
                           u"ぽんぽこなーの　ちょうきゅうめいのちょうすけ";
    const StyleCase Cases[] = {{u"ペン習字", "pen practice sheet", nullptr},
                               {u"原稿用紙", "manuscript paper", nullptr},
                               {u"縦書き", "continuous vertical view", nullptr},
                               {u"標準", "continuous view", nullptr}};
    // A large window, and a small one whose view ends inside the base.
    for (const TRect Client : {TRect{0, 0, 1200, 900}, TRect{0, 0, 520, 380}})
    for (const StyleCase& C : Cases) {
        SCOPED_TRACE(std::string(C.What) + " in a window " + std::to_string(Client.Right) + " wide");
        LayoutTestWindow W(C.Name, {u"前の行", u"あ｜" + Base + u"《" + Reading + u"》です"}, Client,
                           [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
        TWork& Work = W.Work();
        const int32_t Count = Work.Analyze->LineInfoList()->Count();
        ASSERT_GE(Count, 3);
        for (int32_t From = 0; From < Count; ++From) {
            SCOPED_TRACE("scrolled to line " + std::to_string(From));
            LineTargetByColPosition(&W.Win, &Work, From, 0);
            W.Win.RefreshView(&Work, true, false, false, false, false);
            // Every row of the view over the base has its share, the view's last one too.
            const TEditWorkView& View = *Work.View;
            const TEditWorkStartEnd& SE = *Work.StartEnd;
            for (int32_t L = std::max(SE.FViewStartLineNo, 1); L <= std::min(SE.FViewEndLineNo, Count - 2); ++L) {
                EXPECT_EQ(View.GetViewLineRubiCount(pnBody, L), 1) << "line " << L;
                EXPECT_FALSE(View.GetViewRubi(pnBody, L, 0).RubiStr.empty()) << "line " << L;
            }
            std::map<int32_t, String> Drawn;
            for (const RPaperRects& P : W.Win.EditRect->WorksRects[wpMain].PapersRects)
                for (const RPageRects& G : P.PagesRects)
                    for (const RPartitionRects& Q : G.PartitionsRects)
                        for (const RLineRects& L : Q.LinesRects) {
                            if (!L.Enable || L.Pain != pnBody || L.StringNo != 1 || L.IsLineBottomOver ||
                                Drawn.count(L.PainLineNo))
                                continue;
                            String& Line = Drawn[L.PainLineNo];
                            for (const RRubiRect& R : L.RubiRects) {
                                EXPECT_TRUE(IsRectOverlap(R.Rect, L.BlockTextRect)) << L.PainLineNo;
                                Line += Work.View->GetViewRubi(pnBody, L.PainLineNo, R.RubiIndex).RubiStr;
                            }
                        }
            // The lines in view hold the reading's part over them, in order.
            String Joined;
            for (const auto& [No, Line] : Drawn) {
                // Every line of the base has its share (the last line may hold only "です").
                if (No < Count - 1) EXPECT_FALSE(Line.empty()) << "line " << No;
                Joined += Line;
            }
            if (Drawn.empty()) continue;
            const size_t At = Reading.find(Joined);
            ASSERT_NE(At, String::npos) << StringToUtf8(Joined);
            if (Drawn.begin()->first == 1) EXPECT_EQ(At, 0u);
            if (Drawn.rbegin()->first == Count - 1) EXPECT_EQ(At + Joined.size(), Reading.size());
        }
    }
}
