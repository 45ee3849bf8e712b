#include <gtest/gtest.h>

#include "CaretTestPane.h"
#include "base/Unit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Position.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "drawing/All_Notemark.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"

namespace {


const std::vector<String> Novel = {u"吾輩は猫である。名前はまだ無い。", u"", u"どこで生れたかとんと見当がつかぬ。abc",
                                   u"何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。"};

// Every enabled body line of the pane's first paper with characters.
std::vector<RLineRects> BodyLines(TWin& Win) {
    std::vector<RLineRects> Lines;
    const RWorkRects& WR = Win.EditRect->WorksRects[wpMain];
    for (const RPaperRects& Paper : WR.PapersRects)
        for (const RPageRects& Page : Paper.PagesRects)
            for (const RPartitionRects& Part : Page.PartitionsRects)
                for (const RLineRects& L : Part.LinesRects)
                    if (L.Enable && L.CharLength > 0 && !L.IsLineBottomOver) Lines.push_back(L);
    return Lines;
}

TPoint PointAlong(const TRect& R, bool Vertical, int32_t Along) {
    return Vertical ? TPoint{(R.Left + R.Right) / 2, Along} : TPoint{Along, (R.Top + R.Bottom) / 2};
}

// Over every character of the page, in both writing directions and on paper: a point early in
// its rectangle gives the caret before it, late in it the caret after; the string point is the
// caret's.
TEST(HitTest, EarlyInACharacterIsBeforeItLateIsAfter) {
    struct Case { const char16_t* Style; bool Vertical; };
    for (const Case& C : {Case{u"標準", false}, Case{u"標準", true}, Case{u"A4印刷", true}, Case{u"A4印刷", false},
                          Case{u"A4縦書き3段", true}}) {
        SCOPED_TRACE(std::string(C.Vertical ? "vertical " : "horizontal ") + (C.Style[0] == u'A' ? "paper" : ""));
        CaretTestPane P(C.Style, Novel, [&](RWorkStyle& S) { S.Vertical = C.Vertical; });
        const std::vector<RLineRects> Lines = BodyLines(P.Win);
        ASSERT_GE(Lines.size(), 3u);
        int32_t Checked = 0;
        for (const RLineRects& L : Lines)
            for (int32_t J = 1; J <= L.CharLength; ++J) {
                const TRect& R = L.CharRects[J];
                const int32_t Near = C.Vertical ? R.Top : R.Left;
                const int32_t Far = C.Vertical ? R.Bottom : R.Right;
                // The trailing 30 % (truncated) of a character is the place after it.
                const int32_t Trail = static_cast<int32_t>((Far - Near) * 0.3);
                if (Trail < 1) continue;
                SCOPED_TRACE("line " + std::to_string(L.PainLineNo) + " char " + std::to_string(J));
                const RPositionInfo Early = PointToPositionInfo(&P.Win, PointAlong(R, C.Vertical, Near + 1));
                const RPositionInfo Late = PointToPositionInfo(&P.Win, PointAlong(R, C.Vertical, Far - Trail + 1));
                ASSERT_EQ(Show(Early.Caret), Show(RCaret{J, L.PainLineNo}));
                ASSERT_EQ(Show(Late.Caret), Show(RCaret{J + 1, L.PainLineNo}));
                EXPECT_EQ(Show(Early.StringPoint), Show(P.Caret().CaretToStringPoint(Early.Caret)));
                EXPECT_TRUE(Early.IncludeArea(arWorkMain) && Early.IncludeArea(arBody) &&
                            Early.IncludeArea(arBodymargin) && Early.IncludeArea(arBodyInmargin) &&
                            Early.IncludeArea(arBodyText));
                EXPECT_EQ(Early.Pain, pnBody);
                ++Checked;
            }
        EXPECT_GT(Checked, 40);
    }
}

// The free caret on a centred line: a point in the blank before the text is a cell of that
// blank (counted back from the text), the cell next to the text -1, as the cells are drawn.
TEST(HitTest, FreeCaretInTheBlankBeforeACentredLine) {
    for (bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical);
        // An empty first line keeps the centred one off the scrollbar in vertical writing.
        CaretTestPane P(u"標準", {u"", u"[=cr]abcd"}, [&](RWorkStyle& S) {
            S.Vertical = Vertical;
            S.VlMarkupEnable = true;
            S.ForceFixedPitch = S.FreeCaretEnable = true;
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 40;
        });
        ASSERT_TRUE(P.Work().Now.FreeCaretEnable);
        const std::vector<RLineRects> Lines = BodyLines(P.Win);
        ASSERT_FALSE(Lines.empty());
        const RLineRects& L = Lines[0];
        ASSERT_EQ(L.JitukiJiyoseCenteringIndentHankakuLength, 18);
        const int32_t U = P.Work().Now.HankakuCharWidthHalfCharSpaceWidth;
        const TRect& First = L.CharRects[1];
        // The middle of the second half-width cell before the first character.
        const int32_t Along = (Vertical ? First.Top : First.Left) - U - U / 2;
        const RPositionInfo PI = PointToPositionInfo(&P.Win, PointAlong(L.LineHeightRect, Vertical, Along));
        EXPECT_EQ(Show(PI.Caret), Show(RCaret{-2, L.PainLineNo}));
    }
}

// The free caret in a paragraph's indentation: every blank cell before the text is a place of
// its own, the one drawn under the point, on screen and on paper.
TEST(HitTest, FreeCaretInTheIndentationIsTheCellUnderThePoint) {
    for (const char16_t* Style : {u"標準", u"A4印刷"}) {
        for (bool Vertical : {false, true}) {
            SCOPED_TRACE(std::string(Style[0] == u'A' ? "paper " : "") + (Vertical ? "vertical" : "horizontal"));
            CaretTestPane P(Style, {u"", u"[=ii8]字下げの段落"}, [&](RWorkStyle& S) {
                S.Vertical = Vertical;
                S.VlMarkupEnable = true;
                S.ForceFixedPitch = S.FreeCaretEnable = true;
            });
            ASSERT_TRUE(P.Work().Now.FreeCaretEnable);
            const std::vector<RLineRects> Lines = BodyLines(P.Win);
            ASSERT_FALSE(Lines.empty());
            const RLineRects& L = Lines[0];
            int32_t Checked = 0;
            for (int32_t I = -8; I <= -1; ++I) {
                SCOPED_TRACE("cell " + std::to_string(I));
                const TRect C = P.Win.EditRect->CaretToRectBody(wpMain, RCaret{I, L.PainLineNo});
                ASSERT_TRUE(IsRectNotEmpty(C));
                // A little into the cell, along the line; a cell drawn over the text is the text's.
                const int32_t Along = (Vertical ? C.Top : C.Left) + 1;
                if (Along >= (Vertical ? L.CharsRect.Top : L.CharsRect.Left)) continue;
                ++Checked;
                const RPositionInfo PI = PointToPositionInfo(&P.Win, PointAlong(L.LineHeightRect, Vertical, Along));
                EXPECT_EQ(Show(PI.Caret), Show(RCaret{I, L.PainLineNo}));
            }
            EXPECT_GE(Checked, 2);
        }
    }
}

// Past a line's end: the end of the paragraph, or the marker on a wrapped line (the next line's
// start while selecting); the marker's string point is the next line's start.
TEST(HitTest, PastTheLineEnd) {
    for (bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical);
        CaretTestPane P(u"標準", Novel, [&](RWorkStyle& S) {
            S.Vertical = Vertical;
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 20;
        });
        const TLineInfoList& LI = *P.Work().Analyze->LineInfoList();
        int32_t Wrapped = 0, Ends = 0;
        for (const RLineRects& L : BodyLines(P.Win)) {
            const int32_t Far = Vertical ? L.CharsRect.Bottom : L.CharsRect.Right;
            const int32_t LineFar = Vertical ? L.LineHeightRect.Bottom : L.LineHeightRect.Right;
            if (LineFar - Far < 6) continue;
            const TPoint Probe = PointAlong(L.LineRect, Vertical, Far + 4);
            // A point on the pane's scrollbar (along the body's edge) is the bar's, not the line's.
            if (P.Work().ScrollbarBody->IncludeScrollbarRect(Probe)) continue;
            const RPositionInfo PI = PointToPositionInfo(&P.Win, Probe);
            if (LI.IsReturn(L.PainLineNo)) {
                EXPECT_EQ(Show(PI.Caret), Show(RCaret{L.CharLength + 1, L.PainLineNo}));
                ++Ends;
            } else {
                EXPECT_EQ(PI.Caret.CharIndex, CharIndexPastWrappedLineEnd);
                EXPECT_EQ(Show(PI.StringPoint), Show(MakeStringPoint(LI.StartElement(L.PainLineNo + 1),
                                                                     LI.LineNoToStringNo(L.PainLineNo))));
                // While a selection is being extended the place is the next line's start.
                P.Win.Now.SelectingByNonDragAndNonKeyShift = true;
                const RPositionInfo Selecting = PointToPositionInfo(&P.Win, Probe);
                P.Win.Now.SelectingByNonDragAndNonKeyShift = false;
                EXPECT_EQ(Show(Selecting.Caret), Show(RCaret{1, L.PainLineNo + 1}));
                EXPECT_EQ(Show(Selecting.StringPoint), Show(PI.StringPoint));
                ++Wrapped;
            }
        }
        EXPECT_GT(Wrapped, 0);
        EXPECT_GT(Ends, 0);
    }
}

// The free caret past a paragraph's end lands on the blank cell under the point, as the cells are
// drawn: on paper the screen spreads the printer's left-over dots over a line's cells, so the
// cells are not all one width and the point cannot be divided by the cell width alone.
TEST(HitTest, FreeCaretPastTheEndIsTheCellUnderThePoint) {
    for (const char16_t* Style : {u"標準", u"A4印刷"}) {
        for (bool Vertical : {false, true}) {
            SCOPED_TRACE(std::string(Style[0] == u'A' ? "paper " : "") + (Vertical ? "vertical" : "horizontal"));
            CaretTestPane P(Style, Novel, [&](RWorkStyle& S) {
                S.Vertical = Vertical;
                S.ForceFixedPitch = S.FreeCaretEnable = true;
            });
            ASSERT_TRUE(P.Work().Now.FreeCaretEnable);
            const TLineInfoList& LI = *P.Work().Analyze->LineInfoList();
            const int32_t U = P.Work().Now.HankakuCharWidthHalfCharSpaceWidth;
            int32_t Checked = 0;
            for (const RLineRects& L : BodyLines(P.Win)) {
                if (!LI.IsReturn(L.PainLineNo)) continue;
                const int32_t Far = Vertical ? L.CharsRect.Bottom : L.CharsRect.Right;
                const int32_t LineFar = Vertical ? L.LineHeightRect.Bottom : L.LineHeightRect.Right;
                for (int32_t A = Far + U; A < LineFar - 2 * U; A += U + 1) {
                    const TPoint Probe = PointAlong(L.LineRect, Vertical, A);
                    if (P.Work().ScrollbarBody->IncludeScrollbarRect(Probe)) continue;
                    const RPositionInfo PI = PointToPositionInfo(&P.Win, Probe);
                    ASSERT_EQ(PI.Caret.LineNo, L.PainLineNo);
                    const TRect C = P.Win.EditRect->CaretToRectBody(wpMain, PI.Caret);
                    ASSERT_TRUE(IsRectNotEmpty(C));
                    const int32_t Drawn = Vertical ? C.Top : C.Left;
                    SCOPED_TRACE("point " + std::to_string(A) + " caret " + std::to_string(PI.Caret.CharIndex));
                    EXPECT_LE(std::abs(Drawn - A), U);
                    ++Checked;
                }
            }
            EXPECT_GT(Checked, 20);
        }
    }
}

// The areas around the text: the gaps between pages and their margins, the pane scrollbars,
// the window's bars, and a point outside everything.
TEST(HitTest, AreasOfTheWindow) {
    CaretTestPane P(u"A4印刷", Novel);
    const RWorkRects& WR = P.Win.EditRect->WorksRects[wpMain];
    ASSERT_FALSE(WR.PapersRects.empty());
    const RPageRects& Page = WR.PapersRects[0].PagesRects.at(0);
    // In the page's margin: the page, but not its text area, and no caret.
    const TPoint Margin{Page.FPageRect.Left + 2, Page.FPageRect.Top + 2};
    ASSERT_FALSE(IsPointInRect(Margin, Page.InMarginRect));
    RPositionInfo PI = PointToPositionInfo(&P.Win, Margin);
    EXPECT_TRUE(PI.IncludeArea(arBodymargin));
    EXPECT_FALSE(PI.IncludeArea(arBodyInmargin));
    EXPECT_FALSE(PI.IncludeArea(arBodyText));
    EXPECT_TRUE(PI.Caret.IsEmpty());
    // Around the paper: the body only.
    const TPoint Ground{WR.BodyRect.Left + 1, WR.BodyRect.Top + 1};
    if (!IsPointInRect(Ground, WR.PapersRects[0].FPaperRect)) {
        PI = PointToPositionInfo(&P.Win, Ground);
        EXPECT_TRUE(PI.IncludeArea(arBody));
        EXPECT_FALSE(PI.IncludeArea(arBodymargin));
    }
    // A pane scrollbar (the text is long enough to scroll).
    CaretTestPane Long(u"標準", std::vector<String>(300, u"行"));
    Long.Win.Now.ScrollbarBodyActiveSize = 16;
    Long.Win.Now.ScrollbarBodyDeactiveSize = 4;
    TScrollbarBody& Bars = *Long.Work().ScrollbarBody;
    Bars.ReflectScrollbar();
    int32_t BarsSeen = 0;
    for (const TScrollbar* Bar : {Bars.VScrollbar.get(), Bars.HScrollbar.get()}) {
        const TRect& R = Bar->ActiveBarRect();
        if (!Bar->Visible || !IsRectNotEmpty(R)) continue;
        ++BarsSeen;
        PI = PointToPositionInfo(&Long.Win, TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        EXPECT_TRUE(PI.IncludeArea(arBodyScrollBarMain));
        EXPECT_TRUE(PI.Caret.IsEmpty());
    }
    EXPECT_GT(BarsSeen, 0);
    // The window's bars, placed outside the pane.
    TEditRect& ER = *P.Win.EditRect;
    ER.ToolbarRect = TRect{0, 2000, 100, 2030};
    ER.FileTabRect = TRect{100, 2000, 200, 2030};
    PI = PointToPositionInfo(&P.Win, TPoint{50, 2010});
    EXPECT_TRUE(PI.IncludeArea(arToolbar));
    EXPECT_EQ(PI.Pain, pnToolbar);
    // The file tab counts only while the window shows it.
    PI = PointToPositionInfo(&P.Win, TPoint{150, 2010});
    EXPECT_EQ(PI.Pain, pnNone);
    P.Win.Now.ShowFileTab = true;
    EXPECT_TRUE(PointToPositionInfo(&P.Win, TPoint{150, 2010}).IncludeArea(arFileTab));
    PI = PointToPositionInfo(&P.Win, TPoint{5000, 5000});
    EXPECT_EQ(PI.Pain, pnNone);
    EXPECT_TRUE(PI.Areas.IsEmpty());
}

// The fixed heading line splits its characters at 60 % (its line record filled by hand: the
// fixed heading's character sizes are not laid out yet).
TEST(HitTest, FixedHeadingSplitsAtSixtyPercent) {
    CaretTestPane P(u"標準", {u"□第一章", u"本文です。", u"□第二章", u"続き"}, [](RWorkStyle& S) {
        S.OutlineEnable = true;
        S.HeadingFixVisible = true;
    });
    ASSERT_TRUE(P.Now().HeadingFixVisible);
    P.Caret().JumpStringPoint(MakeStringPoint(2, 1), cdNone, mcLeap);
    EXPECT_EQ(P.Now().HeadingStringNo, 0);
    RWorkRects& WR = P.Win.EditRect->WorksRects[wpMain];
    ASSERT_TRUE(IsRectNotEmpty(WR.HeadingFixRect));
    const int32_t Y = (WR.HeadingFixRect.Top + WR.HeadingFixRect.Bottom) / 2;
    RLineRects& H = WR.HeadingFixLineRects;
    H.CharLength = 3;
    H.CharRects = {TRect{}, TRect{100, Y - 10, 120, Y + 10}, TRect{120, Y - 10, 140, Y + 10},
                   TRect{140, Y - 10, 160, Y + 10}};
    struct Row { int32_t X; int32_t CharIndex; };
    for (const Row& R : {Row{101, 1}, Row{112, 1}, Row{113, 2}, Row{132, 2}, Row{133, 3}, Row{152, 3}, Row{153, 4},
                         Row{600, 4}}) {
        SCOPED_TRACE(R.X);
        const RPositionInfo PI = PointToPositionInfo(&P.Win, TPoint{R.X, Y});
        EXPECT_EQ(Show(PI.Caret), Show(RCaret{R.CharIndex, 0}));
        EXPECT_EQ(PI.Pain, pnHeadingFix);
        EXPECT_TRUE(PI.IncludeArea(arHeadingFix) && PI.IncludeArea(arWorkMain));
    }
    H.CharLength = 0;
    EXPECT_EQ(Show(PointToPositionInfo(&P.Win, TPoint{300, Y}).Caret), "(1,0)");
}

// A point in a sub pane is that pane's; its text converts in that pane.
TEST(HitTest, PanesOfADividedWindow) {
    CaretTestPane P(u"分割縦", Novel);
    TWork* Sub = P.Win.GetWork(wpSub1);
    ASSERT_NE(Sub, nullptr);
    const TRect SubRect = P.Win.EditRect->WorksRects[wpSub1].FWorkRect;
    ASSERT_TRUE(IsRectNotEmpty(SubRect));
    const TPoint Inside{(SubRect.Left + SubRect.Right) / 2, (SubRect.Top + SubRect.Bottom) / 2};
    EXPECT_EQ(PaneAtPoint(&P.Win, Inside), Sub);
    const RPositionInfo PI = PointToPositionInfo(&P.Win, Inside);
    EXPECT_EQ(PI.WorkPain, wpSub1);
    EXPECT_TRUE(PI.IncludeArea(arWorkSub1));
    EXPECT_FALSE(PI.IncludeArea(arWorkMain));
    EXPECT_EQ(PaneAtPoint(&P.Win, TPoint{-50, -50}), nullptr);
}

// Ruby wins over the characters it stands beside; the line-number column is no text.
TEST(HitTest, RubyAndLineNumbers) {
    CaretTestPane P(u"標準", {u"前の[<0]漢字[>0=rbかんじ]です"}, [](RWorkStyle& S) {
        S.VlMarkupEnable = true;
        S.LineNoVisible = true;
    });
    const std::vector<RLineRects> Lines = BodyLines(P.Win);
    ASSERT_FALSE(Lines.empty());
    const RLineRects& L = Lines[0];
    ASSERT_EQ(L.RubiRects.size(), 1u);
    const TRect& Ruby = L.RubiRects[0].Rect;
    const RPositionInfo PI = PointToPositionInfo(&P.Win, TPoint{(Ruby.Left + Ruby.Right) / 2, (Ruby.Top + Ruby.Bottom) / 2});
    EXPECT_TRUE(PI.IncludeArea(arRubi));
    EXPECT_EQ(Show(PI.StringPoint), Show(MakeStringPoint(7, 0)));  // the ruby's first base character
    const RPartitionRects& Part = P.Win.EditRect->WorksRects[wpMain].PapersRects[0].PagesRects[0].PartitionsRects[0];
    const TRect& No = Part.PartitionLineNoRect;
    if (IsRectNotEmpty(No)) {
        const RPositionInfo N = PointToPositionInfo(&P.Win, TPoint{(No.Left + No.Right) / 2, L.LineRect.Top + 1});
        EXPECT_TRUE(N.IncludeArea(arBodyLineNo));
        EXPECT_FALSE(N.IncludeArea(arBodyText));
    }
}

// A press moves the caret to the place under the point.
TEST(HitTest, JumpPositionMovesTheCaret) {
    CaretTestPane P(u"標準", Novel);
    const RLineRects L = BodyLines(P.Win).at(1);
    const TRect& R = L.CharRects[3];
    P.Caret().JumpPosition(TPoint{R.Left + 1, (R.Top + R.Bottom) / 2}, false);
    EXPECT_EQ(Show(P.Caret().Caret()), Show(RCaret{3, L.PainLineNo}));
    EXPECT_EQ(Show(P.Caret().StringPoint()), Show(P.Caret().CaretToStringPoint(RCaret{3, L.PainLineNo})));
    // Outside the text nothing moves.
    P.Caret().JumpPosition(TPoint{5000, 5000}, false);
    EXPECT_EQ(Show(P.Caret().Caret()), Show(RCaret{3, L.PainLineNo}));
}

// On manuscript paper the fold between the two halves holds no line. A press or a drag there,
// with the free caret on, leaves the caret and its string point where they were.
TEST(HitTest, FreeCaretPressOnTheManuscriptFoldMovesNothing) {
    for (bool Vertical : {true, false}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        CaretTestPane P(u"原稿用紙印刷", Novel, [&](RWorkStyle& S) {
            S.Vertical = Vertical;
            S.ForceFixedPitch = S.FreeCaretEnable = true;
        });
        ASSERT_TRUE(P.Work().Now.FreeCaretEnable);
        const RLineRects L = BodyLines(P.Win).at(0);
        const RCaret Start{2, L.PainLineNo};
        P.Caret().MoveCaret(Start, cdNone, mcNormal);
        const RStringPoint StartPoint = P.Caret().StringPoint();
        int32_t Folds = 0;
        for (int32_t Y = 0; Y < 900; Y += 3)
            for (int32_t X = 0; X < 1200; X += 3) {
                const RPositionInfo PI = PointToPositionInfo(&P.Win, TPoint{X, Y});
                if (PI.Caret.LineNo >= 0 || PI.Pain != pnBody ||
                    !(PI.IncludeArea(arBodyInmargin) || PI.IncludeArea(arHeadingFix)))
                    continue;
                ++Folds;
                for (bool Drag : {false, true}) {
                    P.Caret().JumpPosition(TPoint{X, Y}, Drag);
                    ASSERT_EQ(Show(P.Caret().Caret()), Show(Start)) << X << "," << Y;
                    ASSERT_EQ(Show(P.Caret().StringPoint()), Show(StartPoint));
                }
            }
        EXPECT_GT(Folds, 0);
    }
}

// The sidebar's outline lines give the heading under the point (the sidebar laid out by hand).
TEST(HitTest, SidebarLines) {
    CaretTestPane P(u"標準", {u"□一", u"本文", u"□二", u"本文"}, [](RWorkStyle& S) { S.OutlineEnable = true; });
    TEditRect& ER = *P.Win.EditRect;
    P.Win.Now.ShowSidebar = true;
    P.Win.Now.SidebarKind = sbOutline;
    P.Win.Now.SidebarLineCount = 2;
    ER.SideBarRect = TRect{0, 3000, 200, 3400};
    ER.SideBarRects.InmarginRect = TRect{0, 3000, 200, 3400};
    P.Win.SidebarCust.LineHeight = 20;
    RPositionInfo PI = PointToPositionInfo(&P.Win, TPoint{50, 3025});
    EXPECT_EQ(PI.Pain, pnSidebar);
    EXPECT_TRUE(PI.IncludeArea(arSidebarLine));
    EXPECT_EQ(PI.LineNoInSideBar, 1);
    EXPECT_EQ(Show(PI.StringPoint), Show(MakeStringPoint(1, 2)));
    PI = PointToPositionInfo(&P.Win, TPoint{50, 3100});
    EXPECT_TRUE(PI.IncludeArea(arSidebarLineBottomOver));
    EXPECT_EQ(Show(PI.StringPoint), Show(MakeStringPoint(3, 3)));  // beyond the list: the text's end
    // Scrolled by one line, the same point is the next line.
    P.Win.SidebarScrollY = 20;
    EXPECT_EQ(PointToPositionInfo(&P.Win, TPoint{50, 3005}).LineNoInSideBar, 1);
}

// A note's mark is hit around its drawn rectangle and gives the noted character; the noted
// characters themselves report the note target.
TEST(HitTest, NoteMarksAndTargets) {
    CaretTestPane P(u"原稿用紙印刷", {u"前[<0]注記対象[>0=nt説明]後"}, [](RWorkStyle& S) {
        S.VlMarkupEnable = true;
        S.NoteEnable = S.NotemarkVisible = true;
        S.NotemarkPosition = npnTopLineSpace;
        S.OutlineEnable = false;
    });
    TWork& W = P.Work();
    const std::vector<RLineRects> Lines = BodyLines(P.Win);
    ASSERT_FALSE(Lines.empty());
    const RLineRects& L = Lines[0];
    ASSERT_TRUE(W.View->GetViewChar(pnBody, L.PainLineNo, 2).NoteMark);
    const RWorkStyle& S = W.WorkStyle;
    const TRect Mark = NotemarkRect(S.NotemarkPosition, S.NotemarkNumberKind, S.NotemarkMarkKind, S.NotemarkKakkoKind,
                                    W.View->GetViewChar(pnBody, L.PainLineNo, 2).NoteNumber, S.NotemarkFontName,
                                    W.Now.NoteMarkFontHeight, S.Vertical, W.Now.FixedPitch, L.CharRects[2]);
    ASSERT_TRUE(IsRectNotEmpty(Mark));
    const TPoint Centre{(Mark.Left + Mark.Right) / 2, (Mark.Top + Mark.Bottom) / 2};
    const RPositionInfo PI = PointToPositionInfo(&P.Win, Centre);
    EXPECT_TRUE(PI.IncludeArea(arNote));
    EXPECT_EQ(Show(PI.Caret), Show(RCaret{2, L.PainLineNo}));
    EXPECT_TRUE(IsPointInRect(Centre, PI.NoteRect));
    const TRect& Target = L.CharRects[3];
    const RPositionInfo T = PointToPositionInfo(&P.Win, TPoint{(Target.Left + Target.Right) / 2, Target.Top + 1});
    EXPECT_TRUE(T.IncludeArea(arNoteTarget));
    EXPECT_FALSE(T.IncludeArea(arNote));
}

}  // namespace
