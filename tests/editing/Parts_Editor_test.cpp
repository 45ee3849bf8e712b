// The editor area part with a synthetic mouse: clicks (past a wrapped line too), double and
// triple clicks, presses in the selection with and without a move, right drags, auto-scroll
// directions, the wheel, cursors, the line-number column and the note hint's size and place.

#include <gtest/gtest.h>

#include "EditTestPane.h"
#include "base/All_Mouse.h"
#include "base/Unit_Hint.h"
#include "base/Unit_Rect.h"
#include "document/Unit_LineInfo.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Position.h"
#include "editing/Parts_Editor.h"
#include "layout/Edit_Rect.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkStartEnd.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

struct EditorPane : EditTestPane {
    TFormParts Form{nullptr, u"TEditorForm"};
    TPartsEditor* Part;
    std::vector<TPoint> Popups;
    std::vector<std::pair<bool, TPoint>> Drops;
    int TimerStarts = 0, TimerStops = 0;

    explicit EditorPane(const std::vector<String>& Text, const std::function<void(RWorkStyle&)>& Setup = nullptr)
        : EditTestPane(Text, Setup) {
        Part = Form.CreatePartsOf<TPartsEditor>();
        Part->Win = &Win;
        Part->Find = Win.EditFind.get();
        Part->ReflectRect(Win.EditRect->AllDrawRect);
        Part->OnPopupMenuBody = [this](const TPoint& Q) { Popups.push_back(Q); };
        Part->OnDragCutOrCopyPaste = [this](TWork*, bool IsCopy, const TPoint& P) { Drops.push_back({IsCopy, P}); };
        Part->OnTimerJumpCaretStart = [this] { ++TimerStarts; };
        Part->OnTimerJumpCaretStop = [this] { ++TimerStops; };
    }
    // The middle of the character cell at a caret place.
    TPoint At(const RCaret& C) {
        const TRect R = Win.EditRect->CaretToRectBody(wpMain, C);
        return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    }
    void Down(TPoint P, TMouseButton B = mbLeft, TShiftState S = {}) {
        Form.Mouse.IsMouseDragStart = true;
        Part->PartsMouseDown(B, S, P, P);
    }
    void Drag(TPoint P, TShiftState S = {}) { Part->PartsMouseDrag(S, P, P); }
    void Up(TPoint P, TMouseButton B = mbLeft, TShiftState S = {}) { Part->PartsMouseUp(B, S, P, P); }
    // A point of the line-number column beside line Line (the column runs across the lines).
    TPoint LineNoAt(int32_t Line) {
        const TRect R = Win.EditRect->WorksRects[wpMain].PapersRects[0].PagesRects[0].PartitionsRects[0].PartitionLineNoRect;
        const TRect C = Win.EditRect->CaretToRectBody(wpMain, RCaret{1, Line});
        return Work().WorkStyle.Vertical ? TPoint{(C.Left + C.Right) / 2, (R.Top + R.Bottom) / 2}
                                         : TPoint{(R.Left + R.Right) / 2, (C.Top + C.Bottom) / 2};
    }
    std::string CaretSP() { return Show(Work().Caret->StringPoint()); }
};

TEST(PartsEditor, ClicksPlaceTheCaret) {
    // Wrapped at 20 half-width cells: the line's band goes on past its last character.
    EditorPane P({u"abc", String(40, u'あ'), u"end"}, [](RWorkStyle& S) {
        S.WrapKind = wrLength;
        S.WrapHankakuLength = 20;
    });
    const TPoint B = P.At(RCaret{2, 0});
    P.Down(B);
    P.Up(B);
    EXPECT_EQ(P.CaretSP(), "[2,0]");
    // Past the end of a wrapped line: the next line's start.
    const TLineInfoList& Lines = *P.Work().Analyze->LineInfoList();
    const int32_t First = Lines.StringNoToLineNo(1);
    ASSERT_GT(Lines.LineCountOfString(1), 2);
    bool Tried = false;
    for (int32_t L = First; L < First + Lines.LineCountOfString(1) - 1 && !Tried; ++L) {
        const int32_t N = P.Work().Analyze->ViewLineCharLength(L);
        const TRect Last = P.Win.EditRect->CaretToRectBody(wpMain, RCaret{N, L});
        const TPoint Past{Last.Right + 4, (Last.Top + Last.Bottom) / 2};
        if (PointToPositionInfo(&P.Win, Past).Caret.CharIndex != CharIndexPastWrappedLineEnd) continue;
        Tried = true;
        P.Down(Past);
        P.Up(Past);
        EXPECT_EQ(Show(P.Work().Caret->Caret()), Show(RCaret{1, L + 1}));
    }
    EXPECT_TRUE(Tried) << "no wrapped line with room after its end";
}

TEST(PartsEditor, DoubleAndTripleClicks) {
    EditorPane P({u"hello world", u"二"});
    const TPoint W = P.At(RCaret{8, 0});
    P.Down(W);
    P.Up(W);
    P.Part->PartsMouseDoubleClick(W, W);
    EXPECT_EQ(U8(P.Select().SelectedText()), "world");
    P.Part->PartsMouseTripleClick(W, W);
    EXPECT_EQ(U8(P.Select().SelectedText()), "hello world");
}

TEST(PartsEditor, PressInTheSelection) {
    EditorPane P({u"abcdefgh"});
    P.Sel({2, 0}, {6, 0});  // "bcde"
    // Without a move: the caret goes to the press point, the selection ends.
    const TPoint C = P.At(RCaret{3, 0});
    P.Down(C);
    EXPECT_TRUE(P.Part->SelectDragging());
    P.Up(C);
    EXPECT_FALSE(P.Part->SelectDragging());
    EXPECT_EQ(P.CaretSP(), "[3,0]");
    EXPECT_TRUE(P.Drops.empty());
    // With a move out of it: the selection is moved, copied with Ctrl.
    for (bool Ctrl : {false, true}) {
        P.Sel({2, 0}, {6, 0});
        P.Down(C);
        P.Form.Mouse.IsMouseDragStart = true;
        const TPoint G = P.At(RCaret{8, 0});
        P.Drag(G);
        TShiftState S;
        if (Ctrl) S.Include(ssCtrl);
        P.Up(G, mbLeft, S);
        ASSERT_FALSE(P.Drops.empty());
        EXPECT_EQ(P.Drops.back().first, Ctrl);
    }
}

TEST(PartsEditor, RightDragCancelsTheSelectionAndOpensTheMenu) {
    EditorPane P({u"abcdefgh"});
    P.Sel({2, 0}, {6, 0});
    const TPoint A = P.At(RCaret{3, 0}), B = P.At(RCaret{7, 0});
    P.Down(A, mbRight);
    P.Drag(B);
    EXPECT_FALSE(P.Select().Selected());
    EXPECT_EQ(P.CaretSP(), "[7,0]");
    P.Up(B, mbRight);
    EXPECT_EQ(P.Popups.size(), 1u);
    // A right click without a drag opens it too.
    P.Down(A, mbRight);
    P.Form.Mouse.IsMouseDragStart = false;
    P.Up(A, mbRight);
    EXPECT_EQ(P.Popups.size(), 2u);
}

// A drag from the text out of the body starts the drag timer where the view can scroll that way.
TEST(PartsEditor, AutoScrollDirections) {
    const TRect B{100, 100, 500, 400};
    struct Row {
        const char* Name;
        TPoint P;
        RAutoScrollView V;
        TFourDirection D;
    };
    RAutoScrollView Horizontal, Vertical, NoWrap, Paper;
    Vertical.Vertical = true;
    NoWrap.NoWrap = true;
    Paper.PaperVisible = true;
    Paper.PaperArrangeVertical = true;
    Paper.PaperWidth = 300;  // narrower than the body: no sideways scroll
    Paper.PaperHeight = 1000;
    RAutoScrollView PaperVertical = Paper;
    PaperVertical.Vertical = true;
    PaperVertical.PaperArrangeVertical = false;
    PaperVertical.PapersSideBySide = true;
    const Row Rows[] = {
        {"horizontal, left of the body", {50, 200}, Horizontal, drNone},
        {"horizontal, above", {200, 50}, Horizontal, drTop},
        {"horizontal, below", {200, 450}, Horizontal, drBottom},
        {"vertical, left", {50, 200}, Vertical, drLeft},
        {"vertical, right", {550, 200}, Vertical, drRight},
        {"vertical, above", {200, 50}, Vertical, drNone},
        {"no wrap, left", {50, 200}, NoWrap, drLeft},
        {"no wrap, below", {200, 450}, NoWrap, drBottom},
        {"papers stacked, left", {50, 200}, Paper, drNone},
        {"papers stacked, below", {200, 450}, Paper, drBottom},
        {"vertical papers side by side, left", {50, 200}, PaperVertical, drRight},
        {"vertical papers side by side, right", {550, 200}, PaperVertical, drLeft},
        {"inside", {200, 200}, Vertical, drNone},
    };
    for (const Row& R : Rows) EXPECT_EQ(AutoScrollDirection(R.P, B, R.V), R.D) << R.Name;

    // Through the part: a drag from the text to above the body of a horizontal pane starts the
    // timer, a drag back onto the text stops it, the release stops it too.
    std::vector<String> Text(200, u"行の文字");
    EditorPane P(Text);
    const TPoint A = P.At(RCaret{2, 0});
    P.Down(A);
    P.Drag(P.At(RCaret{3, 0}));
    const TRect Body = P.Work().BodyRect();
    P.Drag(TPoint{(Body.Left + Body.Right) / 2, Body.Top - 5});
    EXPECT_EQ(P.TimerStarts, 1);
    EXPECT_EQ(P.Work().Caret->TimerScrollDirection(), drTop);
    P.Drag(P.At(RCaret{3, 0}));
    EXPECT_EQ(P.TimerStops, 1);
    P.Drag(TPoint{(Body.Left + Body.Right) / 2, Body.Bottom + 5});
    EXPECT_EQ(P.TimerStarts, 2);
    P.Up(TPoint{(Body.Left + Body.Right) / 2, Body.Bottom + 5});
    EXPECT_EQ(P.TimerStops, 2);
}

// Each tick of the drag timer with the pointer beyond the body scrolls a line and takes the
// caret, and the selection with it, one line on: the selection stopped at the line where the
// pointer left the body while the view scrolled away from it.
TEST(PartsEditor, DragBeyondTheBodyCarriesTheSelectionAlong) {
    for (const bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical ? "vertical, left of the body" : "horizontal, below the body");
        EditorPane P(std::vector<String>(200, u"行の文字"), [&](RWorkStyle& S) { S.Vertical = Vertical; });
        P.Down(P.At(RCaret{2, 1}));
        P.Drag(P.At(RCaret{2, 3}));
        const TRect Body = P.Work().BodyRect();
        const TPoint Out = Vertical ? TPoint{Body.Left - 5, (Body.Top + Body.Bottom) / 2}
                                    : TPoint{(Body.Left + Body.Right) / 2, Body.Bottom + 5};
        P.Drag(Out);
        ASSERT_EQ(P.TimerStarts, 1);
        const int32_t Line = P.Work().Caret->Caret().LineNo;
        const int32_t Top = P.Work().StartEnd->ViewStartLineNo();
        for (int I = 0; I < 5; ++I) P.Part->TimerJumpCaretEvent();
        EXPECT_EQ(P.Work().StartEnd->ViewStartLineNo(), Top + 5) << "the view scrolled a line a tick";
        EXPECT_EQ(P.Work().Caret->Caret().LineNo, Line + 5) << "the caret went with it";
        ASSERT_TRUE(P.Work().Select->Selected());
        EXPECT_EQ(Show(P.Work().Select->SelectEndStringPoint()), P.CaretSP()) << "the selection too";
        P.Up(Out);
    }
    // In paper view a tick scrolls the papers by the option's step and leaves the caret.
    EditorPane P(std::vector<String>(400, u"行の文字"), [](RWorkStyle& S) { S.PaperVisible = true; });
    P.Down(P.At(RCaret{2, 1}));
    P.Drag(P.At(RCaret{2, 3}));
    const TRect Body = P.Work().BodyRect();
    // Out of the body on the side the papers run to.
    TPoint Out;
    for (const TPoint Q : {TPoint{(Body.Left + Body.Right) / 2, Body.Bottom + 5}, TPoint{Body.Right + 5, (Body.Top + Body.Bottom) / 2}}) {
        Out = Q;
        P.Drag(Q);
        if (P.Work().Caret->TimerScrollDirection() != drNone) break;
    }
    ASSERT_NE(P.Work().Caret->TimerScrollDirection(), drNone);
    const RScrollVolume Before = P.Work().Scroll->ScrollVolume();
    const RCaret Caret = P.Work().Caret->Caret();
    for (int I = 0; I < 3; ++I) P.Part->TimerJumpCaretEvent();
    const RScrollVolume After = P.Work().Scroll->ScrollVolume();
    const int32_t Step = static_cast<int32_t>(ScreenDpiScale(AppOption().MouseDragTimerScrollVolumePaperVisible) *
                                              P.Work().Now.ZoomRatio);
    EXPECT_EQ(After.ScrollPaperXVolume - Before.ScrollPaperXVolume + After.ScrollPaperYVolume - Before.ScrollPaperYVolume,
              3 * Step);
    EXPECT_EQ(After.ScrollLineVolume, Before.ScrollLineVolume);
    EXPECT_TRUE(P.Work().Caret->Caret().Equal(Caret));
    P.Up(Out);
}

// A press on the fixed heading: outside node-only mode the caret goes to the chapter's heading in
// the text; in node-only mode, where the heading line is edited in the band, into the band (keys
// and the input method then go there). The press in node-only mode did nothing.
TEST(PartsEditor, PressOnTheFixedHeading) {
    for (const bool NodeOnly : {false, true}) {
        SCOPED_TRACE(NodeOnly ? "node-only mode" : "whole text");
        EditorPane P({u"□第一章", u"本文です。", u"□第二章", u"続き"}, [&](RWorkStyle& S) {
            S.OutlineEnable = true;
            S.HeadingFixVisible = true;
            S.NodeOnlyMode = NodeOnly;
        });
        P.Work().StartEnd->RefreshEditStartEnd(2);
        P.Work().StartEnd->RefreshViewStartEndLineNo();
        P.Work().Caret->JumpStringPoint(RStringPoint{2, 3}, cdNone, mcLeap);
        ASSERT_EQ(P.Work().Now.HeadingStringNo, 2);
        const TRect H = P.Win.EditRect->WorksRects[wpMain].HeadingFixRect;
        ASSERT_TRUE(IsRectNotEmpty(H));
        const TPoint At{(H.Left + H.Right) / 2, (H.Top + H.Bottom) / 2};
        ASSERT_EQ(PointToPositionInfo(&P.Win, At).Pain, pnHeadingFix);
        P.Down(At);
        P.Up(At);
        if (NodeOnly) {
            EXPECT_EQ(P.Win.Now.Pain, pnHeadingFix);
        } else {
            EXPECT_EQ(P.Win.Now.Pain, pnBody);
            EXPECT_EQ(P.CaretSP(), "[1,2]");
        }
    }
}

TEST(PartsEditor, WheelScrollsLinesOrCharacters) {
    std::vector<String> Text(300, String(200, u'字'));
    EditorPane P(Text, [](RWorkStyle& S) { S.WrapKind = wrNone; });
    TEditWorkScroll& S = *P.Work().Scroll;
    const TPoint M = P.At(RCaret{2, 1});
    const int32_t Line0 = S.ScrollVolume().ScrollLineVolume;
    P.Part->PartsMouseWheel({}, -120, M, M);
    EXPECT_GT(S.ScrollVolume().ScrollLineVolume, Line0);
    const int32_t Char0 = S.ScrollVolume().ScrollCharVolume;
    TShiftState Ctrl;
    Ctrl.Include(ssCtrl);
    P.Part->PartsMouseWheel(Ctrl, -120, M, M);
    EXPECT_GT(S.ScrollVolume().ScrollCharVolume, Char0);
    const int32_t Line1 = S.ScrollVolume().ScrollLineVolume;
    P.Part->PartsMouseWheel({}, 120, M, M);
    EXPECT_LT(S.ScrollVolume().ScrollLineVolume, Line1);
}

// The line-number column in both directions: a press selects the line, Shift extends by whole
// lines, a double click selects the paragraph, the cursor is the arrow, and a right click opens
// the menu at the caret's top-left corner (past the column in vertical writing).
TEST(PartsEditor, LineNumberColumn) {
    for (bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        EditorPane P({u"abc", u"defg", u"hi"}, [Vertical](RWorkStyle& S) {
            S.Vertical = Vertical;
            S.LineNoVisible = true;
        });
        const TPoint L1 = P.LineNoAt(1);
        ASSERT_TRUE(PointToPositionInfo(&P.Win, L1).IncludeArea(arBodyLineNo));
        P.Down(L1);
        P.Up(L1);
        EXPECT_EQ(U8(P.Select().SelectedText()), "defg");
        TShiftState Shift;
        Shift.Include(ssShift);
        const TPoint L2 = P.LineNoAt(2);
        P.Down(L2, mbLeft, Shift);
        P.Up(L2, mbLeft, Shift);
        EXPECT_EQ(U8(P.Select().SelectedText()), "defg\r\nhi");
        P.Down(L2);
        P.Up(L2);
        P.Part->PartsMouseDoubleClick(L2, L2);
        EXPECT_EQ(U8(P.Select().SelectedText()), "hi");
        TCursor C = crDefault;
        P.Part->PartsChangeCursor({}, L1, L1, C);
        EXPECT_EQ(C, crArrow);

        P.Down(L1, mbRight);
        P.Form.Mouse.IsMouseDragStart = false;
        P.Up(L1, mbRight);
        ASSERT_EQ(P.Popups.size(), 1u);
        const RCaret Caret = P.Work().Caret->Caret();
        const TRect R = P.Win.EditRect->CaretToRectBody(wpMain, Caret);
        TPoint Menu{R.Left, R.Top};
        if (Vertical && Caret.CharIndex == 1) Menu.X += P.Now().LineHeight + P.Now().HalfLineSpace;
        EXPECT_EQ(P.Popups[0], P.Form.ClientToScreen(Menu));
    }
}

// The hint of a note under the mouse: below the mouse by the cursor's size, kept while the mouse
// stays in the note's rectangle (on the screen), ten characters wide inside its margins.
TEST(PartsEditor, NoteHintPlace) {
    EditorPane P({u"xy[<0]ab[>0=nt注]"}, [](RWorkStyle& S) { S.VlMarkupEnable = true; });
    RPositionInfo& I = P.Win.Now.MouseMovePointInfo;
    I.StringPoint = RStringPoint{7, 0};
    I.NoteRect = TRect{10, 20, 30, 40};
    const TPoint OnWindow{12, 25}, OnScreen{112, 225};
    RHintInfo H;
    P.Part->GetHintWindowPosition(OnWindow, OnScreen, H);
    EXPECT_EQ(H.HintAppearanceKind, hakDictionary);
    EXPECT_EQ(U8(H.HintText), U8(u"注"));
    EXPECT_EQ(U8(H.HintTitleText), "ab");
    EXPECT_EQ(H.HintWindowPointOnScreen, (TPoint{112, 225 + All_CursorBaseSize()}));
    const TPoint A = P.Form.ClientToScreen(TPoint{10, 20}), B = P.Form.ClientToScreen(TPoint{30, 40});
    EXPECT_EQ(H.HintShowMouseRect, (TRect{A.X, A.Y, B.X, B.Y}));
    EXPECT_EQ(H.HintFontHeight, NoteHintFontHeight(P.Now().FontHeight));
    EXPECT_EQ(H.HintWindowWidth, 2 * H.HintWindowMargin + 10 * H.HintFontHeight);
    // Off the note: the base placement stands.
    I.StringPoint = RStringPoint{1, 0};
    RHintInfo Plain;
    P.Part->GetHintWindowPosition(OnWindow, OnScreen, Plain);
    EXPECT_NE(Plain.HintAppearanceKind, hakDictionary);
    EXPECT_TRUE(Plain.HintText.empty());
}

TEST(PartsEditor, CursorsAndNoteHintSize) {
    for (bool Vertical : {false, true}) {
        EditorPane P({u"文字"}, [Vertical](RWorkStyle& S) { S.Vertical = Vertical; });
        TCursor C = crDefault;
        const TPoint A = P.At(RCaret{1, 0});
        P.Part->PartsChangeCursor({}, A, A, C);
        EXPECT_EQ(C, Vertical ? crVerticalIBeam : crIBeam);
    }
    struct Row {
        int32_t FontHeight, Hint;
    };
    for (const Row& R : {Row{10, 20}, Row{50, 40}, Row{75, 60}, Row{200, 60}})
        EXPECT_EQ(NoteHintFontHeight(R.FontHeight), R.Hint) << R.FontHeight;
}

}  // namespace
