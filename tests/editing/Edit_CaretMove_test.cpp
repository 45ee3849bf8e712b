#include <gtest/gtest.h>

#include "CaretTestPane.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_CaretMove.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"

namespace {

// The pane options a row of the motion table sets.
struct RMode {
    bool Own = false;      // own markup
    bool Free = false;     // free caret
    int32_t Wrap = 0;      // wrap length in half-width columns; 0: no wrapping
    bool Plain = false;    // PlainCharStep
};

void Apply(RWorkStyle& S, const RMode& M, bool Vertical) {
    S.Vertical = Vertical;
    S.VlMarkupEnable = M.Own;
    S.FreeCaretEnable = M.Free;
    S.WrapKind = M.Wrap > 0 ? wrLength : wrNone;
    if (M.Wrap > 0) S.WrapHankakuLength = M.Wrap;
}

struct RMoveRow {
    const char* Label;
    RMode Mode;
    std::vector<String> Text;
    RCaret From;
    TMoveCaretDirection Direction;
    TMoveCaretType Type;
    RCaret To;
};

const std::vector<String> Plain3 = {u"あいう", u"漢字かなabc", u"えお"};
const std::vector<String> Tags = {u"ab[<1]cd[>1=bl]", u"[=ii2]本文", u"[=ii2][<1]太[>1=bl]"};
const RMode Own{true};
const RMode OwnPlainStep{true, false, 0, true};

// Each rule in both directions, in text with and without own markup. The targets do not depend
// on the writing direction: every row runs in horizontal and in vertical writing.
const RMoveRow MoveRows[] = {
    // plain characters, across paragraph ends, and the edges of the text
    {"char back at the text start stays", {}, Plain3, {1, 0}, cdBack, mcChar, {1, 0}},
    {"char forward at the text end stays", {}, Plain3, {3, 2}, cdForward, mcChar, {3, 2}},
    {"char forward over a paragraph end", {}, Plain3, {4, 0}, cdForward, mcChar, {1, 1}},
    {"char back over a paragraph end", {}, Plain3, {1, 1}, cdBack, mcChar, {4, 0}},
    {"char forward", {}, Plain3, {2, 1}, cdForward, mcChar, {3, 1}},
    // words: kanji, kana and latin runs
    {"word forward", {}, Plain3, {1, 1}, cdForward, mcWord, {3, 1}},
    {"word back", {}, Plain3, {8, 1}, cdBack, mcWord, {5, 1}},
    {"word back over a paragraph end", {}, Plain3, {1, 2}, cdBack, mcWord, {8, 1}},
    {"word forward over a paragraph end", {}, Plain3, {8, 1}, cdForward, mcWord, {1, 2}},
    // line and paragraph edges
    {"line start", {}, Plain3, {3, 1}, cdBack, mcLineEdge, {1, 1}},
    {"line end of a paragraph's last line", {}, Plain3, {3, 1}, cdForward, mcLineEdge, {8, 1}},
    {"paragraph start", {}, Plain3, {3, 1}, cdBack, mcStringEdge, {1, 1}},
    {"paragraph end", {}, Plain3, {3, 1}, cdForward, mcStringEdge, {8, 1}},
    {"paragraph back goes to the previous paragraph's start", {}, Plain3, {3, 1}, cdBack, mcParagraph, {1, 0}},
    {"paragraph forward", {}, Plain3, {3, 1}, cdForward, mcParagraph, {1, 2}},
    {"paragraph back at the first paragraph stays", {}, Plain3, {2, 0}, cdBack, mcParagraph, {2, 0}},
    {"text start", {}, Plain3, {3, 1}, cdBack, mcMax, {1, 0}},
    {"text end", {}, Plain3, {1, 0}, cdForward, mcMax, {3, 2}},
    // own markup: two stops at a run tag, CharIndex 0 at a paragraph tag
    {"back onto the markup side of an opening tag", Own, Tags, {3, 0}, cdBack, mcChar, {2, 0, true}},
    {"back off the markup side", Own, Tags, {2, 0, true}, cdBack, mcChar, {2, 0}},
    {"forward onto the markup side", Own, Tags, {2, 0}, cdForward, mcChar, {2, 0, true}},
    {"forward off the markup side", Own, Tags, {2, 0, true}, cdForward, mcChar, {3, 0}},
    {"forward before a closing tag", Own, Tags, {4, 0}, cdForward, mcChar, {4, 0, true}},
    {"forward over a closing tag to the end", Own, Tags, {4, 0, true}, cdForward, mcChar, {5, 0}},
    {"forward into a paragraph tag", Own, Tags, {5, 0}, cdForward, mcChar, {0, 1}},
    {"forward out of a paragraph tag", Own, Tags, {0, 1}, cdForward, mcChar, {1, 1}},
    {"back into a paragraph tag", Own, Tags, {1, 1}, cdBack, mcChar, {0, 1}},
    {"back out of a paragraph tag", Own, Tags, {0, 1}, cdBack, mcChar, {5, 0}},
    {"paragraph tag followed by a run tag", Own, Tags, {0, 2}, cdForward, mcChar, {0, 2, true}},
    {"behind both tags", Own, Tags, {0, 2, true}, cdForward, mcChar, {1, 2}},
    {"back behind both tags", Own, Tags, {1, 2}, cdBack, mcChar, {0, 2, true}},
    {"back between the tags", Own, Tags, {0, 2, true}, cdBack, mcChar, {0, 2}},
    {"line start of a paragraph with a tag", Own, Tags, {2, 1}, cdBack, mcLineEdge, {0, 1}},
    {"text start in front of a paragraph tag", Own, {u"[=ii2]本文", u"ab"}, {2, 1}, cdBack, mcMax, {0, 0}},
    {"text start in front of an opening run tag", Own, {u"[<1]太[>1=bl]の", u"ab"}, {2, 1}, cdBack, mcMax, {0, 0, true}},
    {"plain step passes an opening tag", OwnPlainStep, Tags, {2, 0}, cdForward, mcChar, {3, 0}},
    {"plain step stops before a closing tag", OwnPlainStep, Tags, {4, 0}, cdForward, mcChar, {4, 0, true}},
    {"plain step back never stops on the markup side", OwnPlainStep, Tags, {3, 0}, cdBack, mcChar, {2, 0}},
};

TEST(CaretMotion, TableOfMoves) {
    for (bool Vertical : {false, true})
        for (const RMoveRow& R : MoveRows) {
            SCOPED_TRACE(std::string(R.Label) + (Vertical ? " (vertical)" : " (horizontal)"));
            CaretTestPane P(u"標準", R.Text, [&](RWorkStyle& S) { Apply(S, R.Mode, Vertical); });
            PlainCharStep = R.Mode.Plain;
            const RCaret To = GetMoveCaret(&P.Win, &P.Work(), R.From, R.Direction, R.Type);
            PlainCharStep = false;
            EXPECT_EQ(Show(To), Show(R.To));
        }
}

// Walking the text character by character forward and then backward visits the same places in
// reverse order, each tag boundary twice, and converts to string points that never go back.
TEST(CaretMotion, ForwardAndBackwardWalksMirrorEachOther) {
    const std::vector<std::vector<String>> Docs = {
        Tags, Plain3, {u"[=ii2][<1]a[<2]b[>2=it]c[>1=bl]", u"", u"𠮷野家[<1]で[>1=bl]"}};
    for (const std::vector<String>& Doc : Docs)
        for (int32_t Wrap : {0, 6}) {
            SCOPED_TRACE(Wrap);
            CaretTestPane P(u"標準", Doc, [&](RWorkStyle& S) { Apply(S, RMode{true, false, Wrap}, false); });
            std::vector<RCaret> Forward{RCaret{0, 0, false}};
            if (!Doc[0].starts_with(u"[=")) Forward[0] = RCaret{1, 0, false};
            for (int32_t Guard = 0; Guard < 200; ++Guard) {
                const RCaret N = GetMoveCaret(&P.Win, &P.Work(), Forward.back(), cdForward, mcChar);
                if (N.Equal(Forward.back())) break;
                EXPECT_FALSE(P.Caret().CaretToStringPoint(N).ElementIndex <
                                 P.Caret().CaretToStringPoint(Forward.back()).ElementIndex &&
                             P.Caret().CaretToStringPoint(N).StringNo == P.Caret().CaretToStringPoint(Forward.back()).StringNo)
                    << Show(Forward.back()) << " -> " << Show(N);
                Forward.push_back(N);
            }
            std::vector<RCaret> Backward{Forward.back()};
            for (int32_t Guard = 0; Guard < 200; ++Guard) {
                const RCaret N = GetMoveCaret(&P.Win, &P.Work(), Backward.back(), cdBack, mcChar);
                if (N.Equal(Backward.back())) break;
                Backward.push_back(N);
            }
            std::reverse(Backward.begin(), Backward.end());
            std::string F, B;
            for (const RCaret& C : Forward) F += Show(C);
            for (const RCaret& C : Backward) B += Show(C);
            EXPECT_EQ(F, B);
        }
}

// The free caret walks through the indentation (-indent .. -1) and the blank past a paragraph's
// end, with and without wrapping (own markup on: the indent comes from the paragraph tag).
TEST(CaretMotion, FreeCaretPlaces) {
    const std::vector<String> Doc = {u"[=ii2]あいうえおかきくけこさしすせそ", u"たち"};
    for (int32_t Wrap : {0, 20}) {
        SCOPED_TRACE(Wrap);
        CaretTestPane P(u"標準", Doc, [&](RWorkStyle& S) { Apply(S, RMode{true, true, Wrap}, false); });
        TEditWorkAnalyze& A = *P.Work().Analyze;
        const int32_t Indent = A.LineInfoList()->IndentHankakuLength(0);
        ASSERT_GT(Indent, 0);
        auto Move = [&](RCaret C, TMoveCaretDirection D, TMoveCaretType T) {
            return GetMoveCaret(&P.Win, &P.Work(), C, D, T);
        };
        // Line start is the indentation's first cell; forward walks to the text, skipping 0.
        EXPECT_EQ(Show(Move({5, 0}, cdBack, mcLineEdge)), Show(RCaret{-Indent, 0}));
        EXPECT_EQ(Show(Move({-1, 0}, cdForward, mcChar)), "(1,0)");
        // Backward the paragraph tag's two places come first, then the indentation.
        EXPECT_EQ(Show(Move({1, 0}, cdBack, mcChar)), "(0,0,m)");
        EXPECT_EQ(Show(Move({0, 0}, cdBack, mcChar)), "(-1,0)");
        EXPECT_EQ(Show(Move({-Indent + 1, 0}, cdBack, mcChar)), Show(RCaret{-Indent, 0}));
        // Past the end of the last line of a paragraph: one place per half-width cell.
        const int32_t EndLine = A.LineInfoList()->GetEndLineNoOfStringNo(0);
        const int32_t Chars = A.ViewLineCharLength(EndLine);
        EXPECT_EQ(Show(Move({Chars + 1, EndLine}, cdForward, mcChar)), Show(RCaret{Chars + 2, EndLine}));
        EXPECT_EQ(Show(Move({Chars + 3, EndLine}, cdBack, mcChar)), Show(RCaret{Chars + 2, EndLine}));
        // A line move keeps the half-width column, into blank space too.
        const RCaret Down = Move({3, 0}, cdForward, mcLine);
        EXPECT_EQ(Down.LineNo, 1);
        // Without wrapping the blank past "たち" is open: the column of "う" behind the indentation.
        if (Wrap == 0) {
            EXPECT_EQ(Show(Down), Show(RCaret{2 + (Indent + 5) - 4, 1}));
        }
    }
}

// Page moves go by the lines of a page, within the edit range.
TEST(CaretMotion, PageMovesStayInTheRange) {
    std::vector<String> Doc(200, u"行");
    CaretTestPane P(u"標準", Doc);
    const int32_t PerPage = P.Now().LineCountInPage;
    ASSERT_GT(PerPage, 0);
    EXPECT_EQ(Show(GetMoveCaret(&P.Win, &P.Work(), {2, 10}, cdForward, mcGamenOrPage)), Show(RCaret{2, 10 + PerPage}));
    EXPECT_EQ(Show(GetMoveCaret(&P.Win, &P.Work(), {1, 10}, cdBack, mcGamenOrPage)), "(1,0)");
    EXPECT_EQ(Show(GetMoveCaret(&P.Win, &P.Work(), {1, 195}, cdForward, mcGamenOrPage)), "(1,199)");
}

// Up and down keep the column of the last sideways move, also across a short line, in both
// writing directions.
TEST(CaretMotion, LineMovesKeepTheColumn) {
    for (bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical);
        CaretTestPane P(u"標準", {u"あいうえおかきくけこ", u"あい", u"あいうえおかきくけこ"},
                        [&](RWorkStyle& S) { S.Vertical = Vertical; });
        TEditWorkCaret& C = P.Caret();
        C.JumpCaret(RCaret{6, 0, false}, cdNone, mcNormal);
        const int32_t Column = C.DefaultColPosition();
        EXPECT_GT(Column, 0);
        const char* Expected[] = {"(3,1)", "(6,2)", "(3,1)", "(6,0)"};
        const TMoveCaretDirection Directions[] = {cdForward, cdForward, cdBack, cdBack};
        for (int32_t K = 0; K < 4; ++K) {
            C.MoveCaret(C.Caret(), Directions[K], mcLine);
            EXPECT_EQ(Show(C.Caret()), Expected[K]) << K;
            EXPECT_EQ(C.DefaultColPosition(), Column);
        }
        // A sideways move takes the new column.
        C.MoveCaret(C.Caret(), cdBack, mcChar);
        EXPECT_LT(C.DefaultColPosition(), Column);
    }
}

// In node-only mode the node is the edit range: the moves stop at its edges.
TEST(CaretMotion, NodeOnlyRangeBoundsTheMoves) {
    CaretTestPane P(u"標準", {u"□一", u"本文一", u"□二", u"本文二", u"続き", u"□三", u"本文三"},
                    [](RWorkStyle& S) { S.OutlineEnable = true; });
    TWork& W = P.Work();
    W.Now.NodeOnlyMode = true;
    W.StartEnd->RefreshEditStartEnd(3);
    W.StartEnd->RefreshViewStartEndLineNo();
    ASSERT_EQ(W.StartEnd->EditStartLineNo(), 2);
    ASSERT_EQ(W.StartEnd->EditEndLineNo(), 4);
    struct Row { RCaret From; TMoveCaretDirection D; TMoveCaretType T; const char* To; };
    const Row Rows[] = {
        {{1, 2}, cdBack, mcChar, "(1,2)"},          {{3, 4}, cdForward, mcChar, "(3,4)"},
        {{4, 3}, cdForward, mcChar, "(1,4)"},       {{1, 2}, cdBack, mcWord, "(1,2)"},
        {{1, 2}, cdForward, mcMax, "(3,4)"},        {{2, 4}, cdBack, mcMax, "(1,2)"},
        {{2, 4}, cdForward, mcParagraph, "(2,4)"},  {{2, 2}, cdBack, mcParagraph, "(2,2)"},
        {{2, 2}, cdBack, mcLine, "(2,2)"},          {{1, 3}, cdForward, mcGamenOrPage, "(1,4)"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(Show(R.From));
        EXPECT_EQ(Show(GetMoveCaret(&P.Win, &W, R.From, R.D, R.T)), R.To);
    }
}

// With table cells the slash lines are passed over and line moves go to a line's start.
TEST(CaretMotion, CellsPassTheirMarkupLines) {
    CaretTestPane P(u"標準", {u"/", u"あい", u"/", u"うえ", u"//", u"おか"}, [](RWorkStyle& S) { S.CellEnable = true; });
    TWork& W = P.Work();
    const TLineInfoList& LI = *W.Analyze->LineInfoList();
    const int32_t A = LI.StringNoToLineNo(1), B = LI.StringNoToLineNo(3);
    ASSERT_GE(A, 0);
    ASSERT_GE(B, 0);
    EXPECT_EQ(Show(GetMoveCaret(&P.Win, &W, {3, A}, cdForward, mcChar)), Show(RCaret{1, B}));
    EXPECT_EQ(Show(GetMoveCaret(&P.Win, &W, {1, B}, cdBack, mcChar)), Show(RCaret{3, A}));
    EXPECT_EQ(Show(GetMoveCaret(&P.Win, &W, {2, A}, cdForward, mcLine)), Show(RCaret{1, A + 1}));
    EXPECT_EQ(Show(GetMoveCaret(&P.Win, &W, {2, B}, cdBack, mcLine)), Show(RCaret{1, B - 1}));
}

}  // namespace

namespace {

bool CaretInBody(CaretTestPane& P) {
    const TRect C = P.Win.EditRect->GetCaretRect(wpMain, P.Caret().Caret());
    const TRect B = P.Work().BodyRect();
    return C.Right > C.Left && C.Left >= B.Left && C.Right <= B.Right && C.Top >= B.Top && C.Bottom <= B.Bottom;
}

std::string CaretPlace(CaretTestPane& P) {
    const TRect C = P.Win.EditRect->GetCaretRect(wpMain, P.Caret().Caret());
    const TRect B = P.Work().BodyRect();
    return Show(P.Caret().Caret()) + " at (" + std::to_string(C.Left) + "," + std::to_string(C.Top) + "," +
           std::to_string(C.Right) + "," + std::to_string(C.Bottom) + ") in body (" + std::to_string(B.Left) + "," +
           std::to_string(B.Top) + "," + std::to_string(B.Right) + "," + std::to_string(B.Bottom) + ")";
}

}  // namespace

// The text's end and start keys leave the caret in view, papers side by side or stacked, in
// both writing directions.
TEST(CaretMotion, TextEndAndStartKeepTheCaretInView) {
    struct Row {
        const char16_t* Style;
        int32_t Arrange;  // -1: the style's
        bool Vertical;
    };
    const Row Rows[] = {{u"A4印刷", -1, false}, {u"A4印刷", paHorizontal, false}, {u"A4印刷", paHorizontal, true},
                        {u"エクスポートPDF前付け_A4縦向き横書き", -1, false},
                        {u"エクスポートPDF前付け_A4縦向き横書き", paHorizontal, false},
                        {u"原稿用紙印刷", -1, true}, {u"標準", -1, false}, {u"縦書き", -1, true}};
    std::vector<String> Doc(300, u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。");
    for (const Row& R : Rows) {
        CaretTestPane P(R.Style, Doc, [&](RWorkStyle& S) {
            S.Vertical = R.Vertical;
            if (R.Arrange >= 0) S.PaperArrange = TPaperArrange(R.Arrange);
        });
        SCOPED_TRACE(StringToUtf8(R.Style) + (R.Vertical ? " vertical" : " horizontal") + " arrange " + std::to_string(R.Arrange));
        P.Caret().MoveCaret(P.Caret().Caret(), cdForward, mcMax);
        EXPECT_TRUE(CaretInBody(P)) << CaretPlace(P);
        P.Caret().MoveCaret(P.Caret().Caret(), cdBack, mcMax);
        EXPECT_TRUE(CaretInBody(P)) << CaretPlace(P);
    }
}

// Page moves with the free caret on manuscript paper: the caret stays on its line's caret places
// and in view.
TEST(CaretMotion, FreeCaretPageMovesStayOnTheLine) {
    std::vector<String> Doc;
    for (int32_t I = 0; I < 300; ++I) Doc.push_back(I % 4 == 0 ? u"" : u"吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。");
    for (const char16_t* Style : {u"原稿用紙", u"原稿用紙升目", u"原稿用紙印刷"}) {
        CaretTestPane P(Style, Doc, [](RWorkStyle& S) { S.FreeCaretEnable = true; });
        SCOPED_TRACE(StringToUtf8(Style));
        ASSERT_TRUE(P.Now().FreeCaretEnable);
        for (int32_t Start : {3, 18, 21, 22, 30})
        for (int32_t K = 0; K < 60; ++K) {
            if (K == 0) P.Caret().JumpCaret(RCaret{Start, 1, false}, cdNone, mcNormal);
            const bool Forward = K < 40;
            P.Caret().MoveCaret(P.Caret().Caret(), Forward ? cdForward : cdBack, mcGamenOrPage);
            const RCaret& C = P.Caret().Caret();
            EXPECT_LE(C.CharIndex, LineCaretPositionCount(&P.Win, &P.Work(), C.LineNo)) << K << " " << CaretPlace(P);
            EXPECT_TRUE(CaretInBody(P)) << K << " " << CaretPlace(P);
        }
    }
}

// A page move of the free caret keeps the character index, lowered only past the target line's
// last caret place: half-width characters on one of the lines do not move it, and a page
// forward and back returns to the same place.
TEST(CaretMotion, FreeCaretPageMovesKeepTheCharacterIndex) {
    std::vector<String> Doc{u"Aあいうえおか"};
    for (int32_t I = 0; I < 60; ++I) Doc.push_back(String(10, u'ウ'));
    CaretTestPane P(u"原稿用紙", Doc, [](RWorkStyle& S) { S.FreeCaretEnable = true; });
    ASSERT_TRUE(P.Now().FreeCaretEnable);
    const int32_t Page = P.Now().LineCountInPage;
    ASSERT_GT(Page, 0);
    ASSERT_LT(2 * Page, 61);
    const int32_t FirstPlaces = LineCaretPositionCount(&P.Win, &P.Work(), 0);
    const int32_t Places = LineCaretPositionCount(&P.Win, &P.Work(), Page);
    ASSERT_EQ(Places, 30);  // ten full-width characters and the blank cells of a 20-character line
    ASSERT_GT(FirstPlaces, Places);
    struct Row {
        RCaret From;
        TMoveCaretDirection Direction;
        RCaret To;
    };
    const Row Rows[] = {
        {{2, 0}, cdForward, {2, Page}},                    // past the half-width "A"
        {{2, Page}, cdBack, {2, 0}},                       // and back to the same place
        {{9, 0}, cdForward, {9, Page}},                    // in the blank past the line's end
        {{9, Page}, cdBack, {9, 0}},
        {{FirstPlaces, 0}, cdForward, {Places, Page}},     // lowered to the target's last place
        {{Places, 2 * Page}, cdBack, {Places, Page}},
        {{5, Page}, cdForward, {5, 2 * Page}},
    };
    for (const Row& R : Rows) {
        const RCaret To = GetMoveCaret(&P.Win, &P.Work(), R.From, R.Direction, mcGamenOrPage);
        EXPECT_EQ(Show(To), Show(R.To)) << Show(R.From) << (R.Direction == cdForward ? " forward" : " back");
    }
}

// The arrow keys by writing direction: each lands where the named move lands; a read-only pane
// scrolls across its lines instead (Ctrl still moves).
TEST(CaretMotion, ArrowKeysFollowTheWritingDirection) {
    using Arrow = void (TEditWorkCaret::*)();
    struct Row {
        const char* Name;
        Arrow Key;
        TMoveCaretDirection Horizontal, Vertical;
        TMoveCaretType HorizontalType, VerticalType;
    };
    const std::vector<Row> Rows = {
        {"Left", &TEditWorkCaret::CursorLeft, cdBack, cdForward, mcChar, mcLine},
        {"Right", &TEditWorkCaret::CursorRight, cdForward, cdBack, mcChar, mcLine},
        {"Up", &TEditWorkCaret::CursorUp, cdBack, cdBack, mcLine, mcChar},
        {"Down", &TEditWorkCaret::CursorDown, cdForward, cdForward, mcLine, mcChar},
        {"Ctrl+Left", &TEditWorkCaret::CtrlCursorLeft, cdBack, cdForward, mcWord, mcParagraph},
        {"Ctrl+Right", &TEditWorkCaret::CtrlCursorRight, cdForward, cdBack, mcWord, mcParagraph},
        {"Ctrl+Up", &TEditWorkCaret::CtrlCursorUp, cdBack, cdBack, mcParagraph, mcWord},
        {"Ctrl+Down", &TEditWorkCaret::CtrlCursorDown, cdForward, cdForward, mcParagraph, mcWord},
    };
    const std::vector<String> Text = {u"あいう漢字", u"かなabc えお", u"さしす"};
    for (bool Vertical : {false, true}) {
        CaretTestPane P(u"標準", Text, [&](RWorkStyle& S) { S.Vertical = Vertical; });
        for (const Row& R : Rows) {
            SCOPED_TRACE(std::string(R.Name) + (Vertical ? " vertical" : " horizontal"));
            const RCaret From = MakeCaret(4, 1);
            P.Caret().JumpCaret(From, cdNone, mcNormal);
            P.Caret().MoveCaret(From, Vertical ? R.Vertical : R.Horizontal, Vertical ? R.VerticalType : R.HorizontalType);
            const RCaret Expected = P.Caret().Caret();
            ASSERT_NE(Show(Expected), Show(From));
            P.Caret().JumpCaret(From, cdNone, mcNormal);
            (P.Caret().*R.Key)();
            EXPECT_EQ(Show(P.Caret().Caret()), Show(Expected));
        }
    }

    std::vector<String> Long;
    for (int32_t I = 0; I < 200; ++I) Long.push_back(u"行");
    CaretTestPane P(u"標準", Long, [](RWorkStyle& S) { S.ReadOnly = true; });
    TWork& W = P.Work();
    P.Caret().JumpCaret(MakeCaret(1, 0), cdNone, mcNormal);
    P.Caret().CursorDown();
    EXPECT_EQ(Show(P.Caret().Caret()), Show(MakeCaret(1, 0))) << "the caret stays";
    EXPECT_GT(W.Scroll->ScrollLineVolume(), 0) << "the view went down a line";
    P.Caret().CursorUp();
    EXPECT_EQ(W.Scroll->ScrollLineVolume(), 0);
    P.Caret().CtrlCursorDown();
    EXPECT_EQ(Show(P.Caret().Caret()), Show(MakeCaret(1, 1)));
}
