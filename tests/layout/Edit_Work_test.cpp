#include <gtest/gtest.h>

#include <fstream>

#include "LayoutTestWindow.h"
#include "TestFiles.h"
#include "layout/Edit_Now.h"
#include "layout/Edit_NowWork.h"
#include "layout/Edit_Rect.h"
#include "drawing/Unit_FontData.h"

namespace {

// The division of the window decides which panes the current document has.
TEST(PaneSets, DivisionCreatesAndFreesSubPanes) {
    LayoutTestWindow W(u"標準");
    struct Case { TWorkDivideKind Kind; bool Sub1, Sub2; };
    const Case Cases[] = {{wdVert3, true, true}, {wdVert2, true, false}, {wdNoDivide, false, false},
                          {wdBlockHorz, true, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        W.Win.WinStyle.WorkDivideKind = C.Kind;
        W.Win.ReflectWinStyle(false);
        EXPECT_NE(W.Win.GetWork(wpMain), nullptr);
        EXPECT_EQ(W.Win.GetWork(wpSub1) != nullptr, C.Sub1);
        EXPECT_EQ(W.Win.GetWork(wpSub2) != nullptr, C.Sub2);
        for (TWorkPain P : {wpMain, wpSub1, wpSub2})
            if (TWork* Work = W.Win.GetWork(P)) {
                EXPECT_EQ(Work->TextFile, W.Doc.get());
                EXPECT_EQ(Work->WorkPain, P);
            }
    }
}

TEST(PaneSets, EntriesFollowTheFileTabs) {
    TWin Win;
    TEditWork& Works = *Win.EditWork;
    std::vector<std::unique_ptr<TEditTextFile>> Docs;
    // Documents opened after the last entry append one entry each; one beyond is ignored.
    for (int32_t I : {1, 2, 4}) {
        Docs.push_back(std::make_unique<TEditTextFile>(&Win));
        Docs.back()->Index = I;
        Win.CurrentTextFile = Docs.back().get();
        Works.ReflectWorks();
    }
    ASSERT_EQ(Works.Count(), 3);
    auto Order = [&] {
        std::vector<TWork*> R;
        for (int32_t I = 0; I < Works.Count(); ++I) R.push_back(Works.GetWork(I, wpMain));
        return R;
    };
    const std::vector<TWork*> ABC = Order();
    TWork *A = ABC[0], *B = ABC[1], *C = ABC[2];
    Works.WorkMove(2, 0);
    EXPECT_EQ(Order(), (std::vector<TWork*>{C, A, B}));
    Works.WorkMove(0, 2);
    EXPECT_EQ(Order(), (std::vector<TWork*>{A, B, C}));
    Works.WorkMove(1, 3);
    Works.WorkExchange(0, 5);
    EXPECT_EQ(Order(), (std::vector<TWork*>{A, B, C}));
    Works.WorkExchange(0, 2);
    EXPECT_EQ(Order(), (std::vector<TWork*>{C, B, A}));
    Works.DeleteWork(-1);
    Works.DeleteWork(3);
    EXPECT_EQ(Works.Count(), 3);
    Works.DeleteWork(2);
    EXPECT_EQ(Order(), (std::vector<TWork*>{C, B}));
    EXPECT_EQ(Works.GetWork(5, wpMain), nullptr);
    EXPECT_EQ(Works.GetWork(0, wpSub2), nullptr);
    Works.SetWork(9, wpMain, std::make_unique<TWork>(&Win));
    EXPECT_EQ(Works.Count(), 2);
    Win.EditWork.reset();
}

// A pane whose style names a file of its own shows the window's document of that file, read once;
// reused under a style without one, it shows the window's document again, and the pane file,
// unchanged and shown no more, goes. A style naming another file shows that one.
TEST(PaneSets, OwnFileDocumentOwnership) {
    TempFolder Dir("layout");
    WriteAll(Dir + "/own.txt", "own text\n");
    WriteAll(Dir + "/other.txt", "other text\n");
    const String Own = Utf8ToString(Dir + "/own.txt");
    LayoutTestWindow W(u"標準", {u"window text"});
    W.Win.WinStyle.WorkStyles[wpMain].WorkFileName = Own;
    W.Win.ReflectWinStyle(true);
    TWork& Work = W.Work();
    ASSERT_TRUE(Work.ShowsOwnFile());
    TEditTextFile* OwnDoc = Work.TextFile;
    EXPECT_NE(OwnDoc, W.Doc.get());
    EXPECT_EQ(Work.Analyze->StringNoText(0), u"own text");
    W.Win.ReflectWinStyle(true);
    EXPECT_EQ(Work.TextFile, OwnDoc);  // loaded once
    EXPECT_EQ(W.Win.EditWork->PaneFiles().size(), 1u);

    W.Win.WinStyle.WorkStyles[wpMain].WorkFileName = Utf8ToString(Dir + "/other.txt");
    W.Win.ReflectWinStyle(true);
    EXPECT_EQ(Work.Analyze->StringNoText(0), u"other text");

    W.Win.WinStyle.WorkStyles[wpMain].WorkFileName.clear();
    W.Win.ReflectWinStyle(true);
    EXPECT_FALSE(Work.ShowsOwnFile());
    EXPECT_EQ(Work.TextFile, W.Doc.get());
    EXPECT_EQ(Work.Analyze->StringNoText(0), u"window text");
    EXPECT_TRUE(W.Win.EditWork->PaneFiles().empty());
    W.Win.EditWork.reset();
    EXPECT_EQ(W.Doc->TextList()->Count(), 1);  // the window's document outlives the pane
}

TEST(Pane, PreviewAndPageBackground) {
    LayoutTestWindow W(u"標準");
    TWork& Work = W.Work();
    EXPECT_TRUE(Work.LoadPageBackBitmap(u""));
    EXPECT_EQ(Work.BackImageBitmap(), nullptr);
    EXPECT_FALSE(Work.LoadPageBackBitmap(u"/nonexistent/picture.png"));
    EXPECT_EQ(Work.BackImageBitmap(), nullptr);

    const int32_t Paints = W.Win.PaintCount;
    Work.SetPreview(true);
    EXPECT_EQ(W.Win.PaintCount, Paints + 1);
    EXPECT_EQ(Work.BeforePrintStyleName(), W.Win.WinStyle.StyleName);
    Work.SetPreview(true);  // unchanged: nothing
    EXPECT_EQ(W.Win.PaintCount, Paints + 1);
    Work.SetPreview(false);
    EXPECT_TRUE(Work.BeforePrintStyleName().empty());
    EXPECT_FALSE(W.Now().PaperVisible);
    EXPECT_EQ(W.Win.StopDrawCount(), 0);
}

// The print preview of a pane without paper lays the pane out on its paper at once: the paper
// and the lines lie where the preview's sizes put them, not where the view without paper had
// them; ending it puts the pane back on the body.
TEST(Pane, PreviewLaysThePaneOutOnItsPaper) {
    const std::vector<String> Text(3, String(120, u'あ'));
    LayoutTestWindow W(u"標準", Text, TRect{0, 0, 1400, 900});
    TWork& Work = W.Work();
    const auto FirstPaper = [&]() -> const RPaperRects& { return W.Win.EditRect->WorksRects[wpMain].PapersRects.at(0); };
    const auto FirstLine = [&]() -> const RLineRects& {
        return FirstPaper().PagesRects.at(0).PartitionsRects.at(0).LinesRects.at(0);
    };
    const TRect Body = W.Win.EditRect->WorksRects[wpMain].BodyRect;
    ASSERT_EQ(FirstPaper().FPaperRect.Right - FirstPaper().FPaperRect.Left, Body.Right - Body.Left);

    Work.SetPreview(true);
    ASSERT_TRUE(W.Now().PaperVisible);
    const TRect Paper = FirstPaper().FPaperRect;
    EXPECT_EQ(Paper.Right - Paper.Left, W.Now().PaperWidth);
    EXPECT_EQ(Paper.Bottom - Paper.Top, W.Now().PaperHeight);
    const RLineRects& Line = FirstLine();
    ASSERT_GT(Line.CharRects.size(), 1u);
    EXPECT_GE(Line.CharRects[1].Left, Paper.Left);
    EXPECT_LE(Line.CharRects.back().Right, Paper.Right) << "the line runs past its paper";

    Work.SetPreview(false);
    ASSERT_FALSE(W.Now().PaperVisible);
    EXPECT_EQ(FirstPaper().FPaperRect.Right - FirstPaper().FPaperRect.Left, Body.Right - Body.Left);
    EXPECT_GT(FirstLine().CharRects.back().Right, Paper.Right);
}

// Resetting the state empties the outline header lists but keeps them.
TEST(PaneState, InitKeepsTheOutlineLists) {
    RWorkNow N;
    N.OutlineKindLevelHeaderTexts = std::make_unique<TStringList>();
    N.OutlineKindLevelHeaderTexts->Add(u"■");
    TStringList* List = N.OutlineKindLevelHeaderTexts.get();
    N.FontHeight = 20;
    N.HeadingStringNo = 7;
    N.Init();
    EXPECT_EQ(N.OutlineKindLevelHeaderTexts.get(), List);
    EXPECT_EQ(List->Count(), 0);
    EXPECT_EQ(N.HeadingStringNo, -1);
    EXPECT_EQ(N.FontHeight, 0);
    EXPECT_EQ(N.PageBackImageAlignment, eaCenter);
    EXPECT_EQ(N.OutlineKindLevelHeaderFoldedTexts, nullptr);
}

// Re-applying a pane's switches after its outline kind changed leaves no level-header marks
// behind; going back to level headers fills them from the style again.
TEST(PaneState, LevelHeaderMarksFollowTheOutlineKind) {
    LayoutTestWindow W(u"標準");
    TWork& Work = W.Work();
    Work.WorkStyle.OutlineEnable = true;
    Work.WorkStyle.OutlineKind = okLevelHeader;
    Work.WorkStyle.OutlineKindLevelHeaderText = u"■,□";
    ReflectWorkNowSwitches(W.Win, Work);
    ASSERT_TRUE(W.Now().OutlineKindLevelHeaderTexts);
    EXPECT_EQ(W.Now().OutlineKindLevelHeaderTexts->Count(), 2);
    Work.WorkStyle.OutlineKind = okOneCharHeader;
    ReflectWorkNowSwitches(W.Win, Work);
    EXPECT_EQ(W.Now().OutlineKindLevelHeaderTexts->Count(), 0);
    EXPECT_EQ(W.Now().OutlineKindLevelHeaderFoldedTexts->Count(), 0);
}

// Switches of the state that follow several options.
TEST(PaneState, DerivedSwitches) {
    LayoutTestWindow W(u"原稿用紙印刷");
    const RWorkNow& N = W.Now();
    EXPECT_TRUE(N.GenkoLineVisible);
    EXPECT_TRUE(N.IsGengko);
    EXPECT_TRUE(N.LinePositionFix);
    EXPECT_TRUE(N.PaperArrangeVertical);  // landscape paper arranged automatically
    EXPECT_TRUE(N.FixedPitch);
    EXPECT_TRUE(N.WrapHankakuLengthEnable);
    LayoutTestWindow Script(u"脚本印刷");
    EXPECT_TRUE(Script.Now().HeadingIsSceneNumber);
    EXPECT_TRUE(Script.Now().IsScenario);
    EXPECT_TRUE(Script.Work().HeadingIsSceneNumber);  // what the analysis reads
}

// The free caret follows a body font that is fixed pitch by its own data, not only one forced to
// it, and the caret then takes the free caret's colour; a proportional font keeps the plain caret.
TEST(PaneState, FreeCaretAndItsColourFollowAFixedPitchFont) {
    const FakeFontDataScope Fonts([](const String& Name, RFontData& D) { D.FixedPitch = Name == u"VellumoTestMonoCaret"; });
    struct Case {
        const char16_t* Font;
        bool Force;
        bool FreeCaret;
        TAlphaColor Colour;
    } Cases[] = {
        {u"VellumoTestMonoCaret", false, true, 0xFF11AA33},
        {u"VellumoTestPropCaret", false, false, 0xFFEE6611},
        {u"VellumoTestPropCaret", true, true, 0xFF11AA33},
    };
    for (const Case& C : Cases) {
        LayoutTestWindow W(u"標準", {u"あいう"}, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.NormalFontName = C.Font;
            S.ForceFixedPitch = C.Force;
            S.FreeCaretEnable = true;
            S.FreeCaretColor = 0xFF11AA33;
            S.CaretAutoColorEnable = false;
            S.CaretColor = 0xFFEE6611;
        });
        SCOPED_TRACE(StringToUtf8(C.Font));
        EXPECT_EQ(W.Now().FreeCaretEnable, C.FreeCaret);
        EXPECT_EQ(W.Now().CaretColor, C.Colour);
    }
}

}  // namespace

namespace {

// The analysis moves the document's own bookmark list (the one its option file keeps) with the
// strings after an edit: an insert moves the marks at and after its string; a removal of strings
// brings the marks of the removed strings onto the string where it began, so the list stays
// ascending without duplicates.
TEST(PaneSets, BookmarksMoveWithTheirStrings) {
    LayoutTestWindow W(u"標準", {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八"});
    TEditFileOption& Option = *W.Doc->Option();
    ASSERT_EQ(W.Work().Analyze->BookmarkList, Option.Bookmark());
    struct Case { int32_t Start, Offset; AInteger Expected; };
    const Case Cases[] = {
        {3, 2, {1, 5, 6, 8}},   // two strings inserted at string 3
        {3, -2, {1, 3, 4}},     // strings 3 and 4 merged into string 3: the marks 3 and 4 meet
        {2, -3, {1, 2, 3}},     // the mark 3 of a removed string lands on string 2
        {0, -5, {0, 1}},        // nothing goes below the first string
        {7, -1, {1, 3, 4, 6}},  // only the marks at or after the start move
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        Option.ClearBookmark();
        for (int32_t S : {1, 3, 4, 6}) Option.AddBookmark(S);
        W.Work().Analyze->BookmarkOffsetStringNo(C.Start, C.Offset);
        EXPECT_EQ(Option.Bookmark()->Integers(), C.Expected);
    }
}

// A pane reused under a style that names a file of its own moves that document's bookmarks,
// no longer those of the window's document.
TEST(PaneSets, OwnFilePaneKeepsItsOwnBookmarks) {
    TempFolder Dir("layout");
    WriteAll(Dir + "/own.txt", "own\ntext\n");
    LayoutTestWindow W(u"標準", {u"window", u"text"});
    W.Doc->Option()->AddBookmark(1);
    W.Win.WinStyle.WorkStyles[wpMain].WorkFileName = Utf8ToString(Dir + "/own.txt");
    W.Win.ReflectWinStyle(true);
    TWork& Work = W.Work();
    ASSERT_TRUE(Work.ShowsOwnFile());
    EXPECT_EQ(Work.Analyze->BookmarkList, Work.TextFile->Option()->Bookmark());
    Work.Analyze->BookmarkOffsetStringNo(0, 3);
    EXPECT_EQ(W.Doc->Option()->Bookmark()->Integers(), AInteger{1});
}

}  // namespace
