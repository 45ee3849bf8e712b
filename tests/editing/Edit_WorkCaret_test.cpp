#include <gtest/gtest.h>

#include <random>

#include "CaretTestPane.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_CaretMove.h"
#include "editing/Edit_WorkSelect.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Ime.h"
#include "drawing/All_SystemCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"

namespace {



// Random paragraphs of one notation: text pieces of several widths (a surrogate pair among them)
// and the notation's markup.
std::vector<String> RandomDocument(TNotation N, uint32_t Seed) {
    std::mt19937 Rng(Seed);
    const std::vector<String> Plain = {u"あ", u"漢字", u"ab", u"、", u"。", u"𠮷", u"　", u"カタカナ", u"x", u"「", u"」"};
    std::vector<String> Marks;
    switch (N) {
        case ntOwn: Marks = {u"[<1]", u"[>1=bl]", u"[<2]ル[>2=it]"}; break;
        case ntAozora: Marks = {u"［＃「あ」に傍点］", u"｜漢《かん》", u"字《じ》", u"［＃改行］"}; break;
        case ntNovel: Marks = {u"｜漢字《かんじ》", u"《《強調》》", u"字(じ)"}; break;
    }
    std::vector<String> Doc;
    const int32_t Paragraphs = 3 + static_cast<int32_t>(Rng() % 4);
    for (int32_t I = 0; I < Paragraphs; ++I) {
        String S;
        if (N == ntOwn && Rng() % 3 == 0) S += u"[=ii2]";
        const int32_t Pieces = static_cast<int32_t>(Rng() % 30);
        for (int32_t K = 0; K < Pieces; ++K)
            S += Rng() % 4 == 0 ? Marks[Rng() % Marks.size()] : Plain[Rng() % Plain.size()];
        Doc.push_back(S);
    }
    return Doc;
}

// The place a string point shows at: itself at a visible character's start or at the end, else
// the start of the next visible character (inside hidden markup or inside a character).
int32_t VisibleNeighbour(const String& S, const ABoolean& Hidden, int32_t I) {
    const AInteger Tops = CalcCharTopElements(S, Hidden);
    for (int32_t T : Tops)
        if (T >= I) return T;
    return static_cast<int32_t>(S.size()) + 1;
}

// For every string point of random documents in the three notations, wrapped and not, the caret
// converts back to it or to its visible neighbour; a caret never converts outside the text.
TEST(CaretConversion, RoundTripsOverRandomDocuments) {
    for (TNotation N : {ntOwn, ntAozora, ntNovel}) {
        int32_t Neighbours = 0;  // points inside hidden markup: the documents exercise it
        for (bool Wrapped : {false, true})
            for (uint32_t Seed = 1; Seed <= 6; ++Seed) {
                SCOPED_TRACE("notation " + std::to_string(N) + " wrapped " + std::to_string(Wrapped) + " seed " +
                             std::to_string(Seed));
                CaretTestPane P(u"標準", RandomDocument(N, Seed), [&](RWorkStyle& S) {
                    UseNotation(S, N);
                    if (Wrapped) {
                        S.WrapKind = wrLength;
                        S.WrapHankakuLength = 12;
                    }
                });
                TEditWorkAnalyze& A = *P.Work().Analyze;
                if (Wrapped) {
                    EXPECT_GT(A.LineCount(), A.StringCount());
                }
                for (int32_t Str = 0; Str < A.StringCount(); ++Str) {
                    const String S = A.StringNoText(Str);
                    const ABoolean Hidden = A.GetHiddenElements(Str, pnBody);
                    for (int32_t E = 1; E <= static_cast<int32_t>(S.size()) + 1; ++E) {
                        const RCaret C = P.Caret().StringPointToCaret(MakeStringPoint(E, Str));
                        const RStringPoint Back = P.Caret().CaretToStringPoint(C);
                        ASSERT_EQ(Back.StringNo, Str) << "point " << E << " caret " << Show(C);
                        ASSERT_EQ(Back.ElementIndex, VisibleNeighbour(S, Hidden, E))
                            << "point " << E << " caret " << Show(C) << " text size " << S.size();
                        EXPECT_GE(C.CharIndex, 1);
                        EXPECT_FALSE(C.AfterIsMarkup);
                        if (Back.ElementIndex != E) ++Neighbours;
                    }
                }
            }
        EXPECT_GT(Neighbours, 0) << "notation " << N;
    }
}

// Own markup: CharIndex 0 and the markup side of a tag.
TEST(CaretConversion, OwnMarkupPlaces) {
    CaretTestPane P(u"標準", {u"前", u"[=ii2]本文", u"[=ii2][<1]太字[>1=bl]の", u"ab[<1]cd[>1=bl]"},
                    [](RWorkStyle& S) { S.FreeCaretEnable = false; });
    TEditWorkCaret& C = P.Caret();
    struct Row { RCaret Caret; RStringPoint Point; };
    const Row Rows[] = {
        {{0, 1, false}, {1, 1}},   // in front of the paragraph tag
        {{0, 1, true}, {7, 1}},    // right after it
        {{1, 1, false}, {7, 1}},   // the first character, after the hidden tag
        {{0, 2, true}, {7, 2}},    // after the paragraph tag, in front of the run tag
        {{1, 2, false}, {11, 2}},  // the first character after both tags
        {{2, 3, true}, {3, 3}},    // after "b", in front of the opening tag
        {{3, 3, false}, {7, 3}},   // in front of "c", after the tag
        {{4, 3, true}, {9, 3}},    // after "d", in front of the closing tag
        {{5, 3, false}, {16, 3}},  // the paragraph's end, after the closing tag
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(Show(R.Caret));
        EXPECT_EQ(Show(C.CaretToStringPoint(R.Caret)), Show(R.Point));
    }
    // A point inside hidden markup shows at the next character: CharIndex 1, never 0 nor the
    // markup side.
    EXPECT_EQ(Show(C.StringPointToCaret(MakeStringPoint(3, 1))), "(1,1)");
    EXPECT_EQ(Show(C.StringPointToCaret(MakeStringPoint(4, 3))), "(3,3)");
}

// Points and carets outside the range or their string are clamped to the nearer end.
TEST(CaretConversion, ClampsIntoTheRangeAndTheString) {
    CaretTestPane P(u"標準", {u"一行目", u"二行目です", u"三", u"四行目"});
    TEditWorkStartEnd& SE = *P.Work().StartEnd;
    SE.FEditStartStringNo = SE.FEditStartLineNo = 1;
    SE.FEditEndStringNo = SE.FEditEndLineNo = 2;
    TEditWorkCaret& C = P.Caret();
    EXPECT_EQ(Show(C.StringPointToCaret(MakeStringPoint(2, 0))), "(1,1)");
    EXPECT_EQ(Show(C.StringPointToCaret(MakeStringPoint(1, 3))), "(2,2)");
    EXPECT_EQ(Show(C.StringPointToCaret(MakeStringPoint(40, 1))), "(6,1)");
    EXPECT_EQ(Show(C.CaretToStringPoint(MakeCaret(3, 0))), Show(MakeStringPoint(1, 1)));
    EXPECT_EQ(Show(C.CaretToStringPoint(MakeCaret(1, 3))), Show(MakeStringPoint(2, 2)));
    // The end caret is the end of the range's own last line, in visible characters.
    EXPECT_EQ(Show(C.GetEditEndCaret()), "(2,2)");
    C.Reset();
    EXPECT_EQ(Show(C.StringPoint()), Show(MakeStringPoint(1, 1)));
    EXPECT_EQ(Show(C.Caret()), "(1,1)");
}

// A free-caret place converts to the line's own start (indentation, also CharIndex 0 on a later
// line) or end (blank past the text).
TEST(CaretConversion, FreeCaretPlacesConvertToTheLineEdges) {
    CaretTestPane P(u"標準", {u"[=ii2]あいうえおかきくけこさしすせそたちつてと"}, [](RWorkStyle& S) {
        S.FreeCaretEnable = true;
        S.WrapKind = wrLength;
        S.WrapHankakuLength = 20;
    });
    TEditWorkAnalyze& A = *P.Work().Analyze;
    ASSERT_GE(A.LineCount(), 2);
    const int32_t Second = A.LineInfoList()->StartElement(1);
    TEditWorkCaret& C = P.Caret();
    EXPECT_EQ(Show(C.CaretToStringPoint(RCaret{-1, 1, false})), Show(MakeStringPoint(Second, 0)));
    EXPECT_EQ(Show(C.CaretToStringPoint(RCaret{0, 1, false})), Show(MakeStringPoint(Second, 0)));
    const int32_t Last = A.LineCount() - 1;
    const int32_t Chars = A.ViewLineCharLength(Last);
    EXPECT_EQ(Show(C.CaretToStringPoint(RCaret{Chars + 4, Last, false})),
              Show(MakeStringPoint(A.StringTextLength(0) + 1, 0)));
}

// A free caret in a line's blank keeps its place when the pane is laid out anew (a bar shown, the
// window resized to the same wrap): End stands at the column's foot and Home in the indentation,
// and neither goes back to the line's edge, in horizontal and in manuscript writing.
TEST(CaretConversion, FreeCaretPlacesSurviveANewLayout) {
    struct Case {
        const char* Name;
        const char16_t* Style;
        void (TEditWorkCaret::*Move)();
    };
    const std::vector<Case> Cases = {{"End, horizontal", u"標準", &TEditWorkCaret::CaretLineBottom},
                                     {"Home, horizontal", u"標準", &TEditWorkCaret::CaretLineTop},
                                     {"End, manuscript", u"原稿用紙升目", &TEditWorkCaret::CaretLineBottom},
                                     {"Home, manuscript", u"原稿用紙升目", &TEditWorkCaret::CaretLineTop}};
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Name);
        CaretTestPane P(K.Style, {u"[=ii2]あいう", u"かきく"}, [](RWorkStyle& S) {
            S.FreeCaretEnable = true;
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 20;
        });
        P.Caret().JumpStringPoint(MakeStringPoint(8, 0), cdNone, mcNormal);
        (P.Caret().*K.Move)();
        const RCaret Placed = P.Caret().Caret();
        const int32_t Chars = P.Work().Analyze->ViewLineCharLength(Placed.LineNo);
        ASSERT_TRUE(Placed.CharIndex > Chars + 1 || Placed.CharIndex < 0) << Show(Placed);
        P.Win.ReflectWinStyle(true);
        EXPECT_EQ(Show(P.Caret().Caret()), Show(Placed));
        // Typing would still pad from the line's edge: the string point is the line's end or start.
        EXPECT_EQ(Show(P.Caret().StringPoint()), Show(P.Caret().CaretToStringPoint(Placed)));
    }
}

// A caret at a wrapped line's end (a click below a full column's last character) stands on
// the same string point as the next line's start; a new layout of the pane (a bar shown, the
// window laid out again) keeps it at the end of its own line, where it is drawn, in horizontal
// and manuscript writing, with and without the free caret.
TEST(CaretConversion, AWrappedLineEndSurvivesANewLayout) {
    struct Case {
        const char* Name;
        const char16_t* Style;
        bool FreeCaret;
    };
    const std::vector<Case> Cases = {{"horizontal", u"標準", false},
                                     {"horizontal, free caret", u"標準", true},
                                     {"manuscript", u"原稿用紙升目", false},
                                     {"manuscript, free caret", u"原稿用紙升目", true}};
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Name);
        CaretTestPane P(K.Style, {u"あいうえおかきくけこさしすせそたちつてと", u"なに"}, [&](RWorkStyle& S) {
            S.FreeCaretEnable = K.FreeCaret;
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 20;
        });
        TEditWorkAnalyze& A = *P.Work().Analyze;
        ASSERT_GE(A.LineCount(), 3);
        ASSERT_FALSE(A.LineInfoList()->IsReturn(0));
        const RCaret End{A.ViewLineCharLength(0) + 1, 0};
        P.Caret().JumpCaret(End, cdNone, mcNormal);
        ASSERT_EQ(Show(P.Caret().Caret()), Show(End));
        const RStringPoint Point = P.Caret().StringPoint();
        const TRect Drawn = P.Win.EditRect->CaretToRectBody(P.Work().WorkPain, P.Caret().Caret());
        P.Win.ReflectWinStyle(true);
        EXPECT_EQ(Show(P.Caret().Caret()), Show(End));
        EXPECT_EQ(Show(P.Caret().StringPoint()), Show(Point));
        const TRect After = P.Win.EditRect->CaretToRectBody(P.Work().WorkPain, P.Caret().Caret());
        EXPECT_EQ(After.Left, Drawn.Left);
        EXPECT_EQ(After.Top, Drawn.Top);
    }
}

// The free caret steps from line to line without clamping: on the text's last line a step to the
// next line finds none and the caret stays, also where the empty lines after the text end are in
// view (a manuscript's blank columns), in both writing directions.
TEST(CaretMove, ALineStepFromTheLastLineStaysOnIt) {
    for (const char16_t* Style : {u"原稿用紙升目", u"標準"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        CaretTestPane P(Style, {u"あいう", u"かき"}, [](RWorkStyle& S) {
            S.FreeCaretEnable = true;
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 20;
        });
        ASSERT_TRUE(P.Now().FreeCaretEnable);
        const int32_t Last = P.Work().StartEnd->FEditEndLineNo;
        for (const RCaret& From : {RCaret{3, Last, false}, RCaret{6, Last, false}}) {
            P.Caret().JumpCaret(From, cdNone, mcNormal);
            const RCaret Placed = P.Caret().Caret();
            const RStringPoint Point = P.Caret().StringPoint();
            P.Caret().CaretLineForward();
            EXPECT_EQ(Show(P.Caret().Caret()), Show(Placed));
            EXPECT_EQ(Show(P.Caret().StringPoint()), Show(Point));
        }
    }
}

// A selection keeps the caret in the text: a selecting move into a line's blank stands at the
// line's end, a new layout of the pane does not bring the free caret back while the selection
// lasts, and clearing the selection (as an edit that replaces it does) brings it back.
TEST(CaretConversion, ASelectionTurnsTheFreeCaretOff) {
    CaretTestPane P(u"原稿用紙升目", {u"あいう", u"かきくけこ"}, [](RWorkStyle& S) {
        S.FreeCaretEnable = true;
        S.WrapKind = wrLength;
        S.WrapHankakuLength = 20;
    });
    ASSERT_TRUE(P.Now().FreeCaretEnable);
    const auto SelectIntoTheBlank = [&P] {
        P.Caret().JumpStringPoint(MakeStringPoint(2, 1), cdNone, mcNormal);
        P.Win.Now.SelectingByNonDragAndNonKeyShift = true;
        P.Caret().JumpCaret(RCaret{6, 0, false}, cdNone, mcNormal);
        P.Win.Now.SelectingByNonDragAndNonKeyShift = false;
        ASSERT_TRUE(P.Work().Select->Selected());
        EXPECT_FALSE(P.Now().FreeCaretEnable);
        EXPECT_EQ(Show(P.Caret().Caret()), Show(RCaret{4, 0, false}));
    };
    SelectIntoTheBlank();
    P.Work().Select->ClearSelect(false);
    EXPECT_TRUE(P.Now().FreeCaretEnable);
    SelectIntoTheBlank();
    P.Win.ReflectWinStyle(true);
    EXPECT_FALSE(P.Now().FreeCaretEnable);
    EXPECT_EQ(Show(P.Caret().Caret()), Show(RCaret{4, 0, false}));
}

// Three panes show one document: a move in one brings the others to the same point, once each.
TEST(CaretSynchronisation, ThreePanesFollowOnce) {
    CaretTestPane P(u"標準", {u"一行目", u"二行目です", u"三行目"}, [](RWorkStyle&) {});
    P.Win.WinStyle.WorkDivideKind = wdVert3;
    P.Win.ReflectWinStyle(true);
    std::array<int32_t, 3> Jumps{};
    for (TWorkPain Pane : {wpMain, wpSub1, wpSub2}) {
        TWork* W = P.Win.GetWork(Pane);
        ASSERT_NE(W, nullptr);
        W->Caret->SetOnJumping([&Jumps, Pane] { ++Jumps[Pane]; });
    }
    const int32_t Paints = P.Win.PaintCount;
    P.Win.GetWork(wpSub1)->Caret->JumpStringPoint(MakeStringPoint(3, 1), cdNone, mcNormal);
    for (TWorkPain Pane : {wpMain, wpSub1, wpSub2}) {
        SCOPED_TRACE(Pane);
        const TEditWorkCaret& C = *P.Win.GetWork(Pane)->Caret;
        EXPECT_EQ(Show(C.StringPoint()), Show(MakeStringPoint(3, 1)));
        EXPECT_EQ(Jumps[Pane], 1);
        EXPECT_FALSE(C.Synchronizing);
        EXPECT_EQ(C.LastMoveCaretType(), Pane == wpSub1 ? mcNormal : mcLeap);
    }
    // One repaint for the move (the followers do not paint).
    EXPECT_EQ(P.Win.PaintCount, Paints + 1);
}

// A move into another chapter changes the fixed heading band, which lies outside the caret's
// lines: the whole window is repainted. A move inside a chapter keeps its cheaper repaint.
TEST(CaretSynchronisation, ChapterMoveRepaintsTheHeadingBand) {
    struct Move {
        const char* Name;
        void (TEditWorkCaret::*Run)();
        RStringPoint From;
        int32_t Heading;  // the band's heading afterwards
        bool Whole;
    };
    const std::vector<Move> Moves = {
        {"Ctrl+End", &TEditWorkCaret::CaretBottom, {2, 1}, 2, true},
        {"one line down onto the next heading", &TEditWorkCaret::CursorDown, {2, 1}, 2, true},
        {"one line up out of the chapter", &TEditWorkCaret::CursorUp, {2, 2}, 0, true},
        {"a character on inside the chapter", &TEditWorkCaret::CursorRight, {1, 3}, 2, false},
    };
    for (const Move& M : Moves) {
        SCOPED_TRACE(M.Name);
        CaretTestPane P(u"章立て", {u"□一", u"本文", u"□とても長い長い見出しの第二夜です", u"本文二"});
        ASSERT_TRUE(P.Now().HeadingFixVisible);
        P.Caret().JumpStringPoint(M.From, cdNone, mcNormal);
        const int32_t Paints = P.Win.PaintCount;
        (P.Caret().*M.Run)();
        EXPECT_EQ(P.Now().HeadingStringNo, M.Heading);
        EXPECT_EQ(P.Win.PaintCount > Paints, M.Whole);
    }
}

// There is no system caret: with the option on, a move puts the caret record, which the input
// method's cursor follows, on the drawn caret; a caret out of view hides it.
TEST(CaretSynchronisation, SystemCaretRecordFollowsTheCaret) {
    CaretTestPane P(u"標準", {u"一行目です", u"二行目"});
    const bool Old = AppOption().SystemCaretEnable;
    AppOption().SystemCaretEnable = true;
    P.Caret().JumpCaret(RCaret{3, 1, false}, cdNone, mcNormal);
    const TRect R = P.Now().CaretRect;
    ASSERT_TRUE(IsRectNotEmpty(R));
    EXPECT_TRUE(SystemCaretShown);
    EXPECT_EQ(SystemCaretWidth, R.Right - R.Left);
    EXPECT_EQ(SystemCaretHeight, R.Bottom - R.Top);
    EXPECT_TRUE(ImeCaretRect == R);
    P.Caret().SetCaret(RCaret{1, 500, false});
    EXPECT_FALSE(P.Caret().JumpSystemCaret());
    EXPECT_FALSE(SystemCaretShown);
    AppOption().SystemCaretEnable = Old;
    DestroySystemCaret();
}

}  // namespace
