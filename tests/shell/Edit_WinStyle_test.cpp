// Applying window and pane styles through the window object: each style of a small table on a
// window with one document, against the window's panes and each pane's derived state.
//
// - What these tests hold: the five styles' Show flags; a known printer's stored A4/B5 areas;
//   re-applying with analysis keeps the text at the view's top; the five styles' main rectangles
//   (editor area in the window, the main pane alone filling it, body, first paper, page and
//   partition nested, line slots laid out).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ShellTestApp.h"
#include "base/All_File.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Print.h"
#include "settings/Edit_AppOption.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkScroll.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_File.h"
#include "settings/Edit_StyleDefault.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_OptionStyle.h"

namespace {

// One row: the built-in style and what the main pane derives from it. Flags in the order
// Vertical, PaperVisible, WysiWyg, GenkoLineVisible, IsGengko, IsScenario, HeadingIsSceneNumber,
// WrapHankakuLengthEnable, LinePositionFix.
struct StyleRow {
    const char* Name;
    const char16_t* Style;
    TWorkPain HighWorkPain;
    std::vector<bool> Flags;
    int32_t PaperDivideCount;
    bool Cells = false;
};

std::vector<bool> FlagsOf(const RWorkNow& Now, const RWorkStyle& Style) {
    return {Style.Vertical,         Now.PaperVisible, Now.WysiWyg,
            Now.GenkoLineVisible,   Now.IsGengko,     Now.IsScenario,
            Now.HeadingIsSceneNumber, Now.WrapHankakuLengthEnable, Now.LinePositionFix};
}

class StyleTable : public ::testing::TestWithParam<StyleRow> {};

TEST_P(StyleTable, PanesDeriveTheirState) {
    const StyleRow& Row = GetParam();
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "「台詞」\n地の文。\n")});
    TWin& Win = *T.App->Win;
    Win.EditFile->GetTextFile()->Option()->FileStyleName = Row.Style;
    Win.ReflectWinStyle(true, true, false, false, true);
    EXPECT_EQ(Win.WinStyle.StyleName, Row.Style);
    EXPECT_EQ(Win.FHighWorkPain, Row.HighWorkPain);
    EXPECT_EQ(Win.FFocusWorkPain, wpMain);
    TWork* Main = Win.MainWork();
    ASSERT_NE(Main, nullptr);
    EXPECT_EQ(FlagsOf(Main->Now, Main->WorkStyle), Row.Flags);
    EXPECT_EQ(Main->Now.PaperDivideCount, Row.PaperDivideCount);
    EXPECT_EQ(Main->WorkStyle.CellEnable, Row.Cells);
    EXPECT_GT(Main->Analyze->LineCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StyleTable,
    ::testing::Values(
        //                                                 Vert   Paper  Wysi   Genko  IsGen  IsScn  Scene  WrapL  Fix
        StyleRow{"ManuscriptPaper", u"原稿用紙印刷", wpMain, {true, true, true, true, true, false, false, true, true}, 1},
        StyleRow{"VerticalNovel", u"縦書き", wpMain, {true, false, false, false, false, false, false, false, false}, 1},
        StyleRow{"HorizontalPage", u"A4印刷", wpMain, {false, true, true, false, false, false, false, false, true}, 1},
        StyleRow{"Screenplay", u"脚本", wpMain, {true, false, false, false, false, true, true, true, false}, 1},
        StyleRow{"DubbingScript", u"アフレコ台本", wpMain, {true, false, false, false, false, false, false, false, false}, 1, true}),
    [](const ::testing::TestParamInfo<StyleRow>& Info) { return std::string(Info.param.Name); });

// The window's Show flags under the five styles with the options as they ship: the bars follow
// the application options; the zoom parts follow the pane (hidden without paper when only paper
// zooms, and under an automatic font size).
TEST_P(StyleTable, ShowFlags) {
    const StyleRow& Row = GetParam();
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "「台詞」\n地の文。\n")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    Win.EditFile->GetTextFile()->Option()->FileStyleName = Row.Style;
    Win.ReflectWinStyle(true, true, false, false, true);
    const RWinNow& N = Win.Now;
    const bool Paper = Win.MainWork()->Now.PaperVisible;
    const bool AutoFont = Win.MainWork()->WorkStyle.NormalFontSizeAutoEnable;
    const bool ZoomHidden = (O.ZoomOnlyPaperVisible && !Paper) || (AutoFont && !Paper);
    EXPECT_EQ(N.ShowFileTab, !Win.WinStyle.OnlySidebarEditor);
    EXPECT_EQ(N.ShowMainMenuBar, O.MainMenubarVisible && N.ShowFileTab);
    EXPECT_EQ(N.ShowStatusbar, O.StatusbarVisible && N.ShowFileTab);
    EXPECT_EQ(N.ShowToolbar, O.ToolbarVisible);
    EXPECT_EQ(N.ShowActionbar, O.ActionbarVisible);
    EXPECT_EQ(N.ShowSidebar, Win.FSidebarShowingModeIsVisible);
    if (ZoomHidden) {
        EXPECT_FALSE(N.ShowZoomSlider);
        EXPECT_FALSE(N.ShowZoomMenu);
    }
    EXPECT_EQ(Win.MainWork()->Now.SpaceCharSquareLineWidth, 1);
}

// The main rectangles of each style: the editor area inside the window, the main pane filling
// it alone, its body inside the pane, and the first paper, page and partition nested inside the
// body with their line slots laid out.
TEST_P(StyleTable, MainRectangles) {
    const StyleRow& Row = GetParam();
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "「台詞」\n地の文。\n")});
    TWin& Win = *T.App->Win;
    Win.EditFile->GetTextFile()->Option()->FileStyleName = Row.Style;
    Win.ReflectWinStyle(true, true, false, false, true);
    const TEditRect& R = *Win.EditRect;
    ASSERT_TRUE(IsRectNotEmpty(R.EditorRect));
    EXPECT_TRUE(IsRectInsideRect(R.EditorRect, Win.WindowRect));
    const TRect Work = R.GetWorkRect(wpMain);
    if (Row.HighWorkPain == wpMain) { EXPECT_EQ(Work, R.EditorRect); }
    EXPECT_TRUE(IsRectInsideRect(Work, R.EditorRect));
    TWork* Main = Win.MainWork();
    ASSERT_NE(Main, nullptr);
    EXPECT_TRUE(IsRectNotEmpty(Main->BodyRect()));
    EXPECT_TRUE(IsRectInsideRect(Main->BodyRect(), Work));
    ASSERT_GE(R.PaperCount(wpMain), 1);
    const RPaperRects Paper = R.PaperRectRecord(wpMain, 0);
    ASSERT_TRUE(Paper.Enable);
    ASSERT_FALSE(Paper.PagesRects.empty());
    const RPageRects& Page = Paper.PagesRects[0];
    EXPECT_TRUE(IsRectInsideRect(Page.FPageRect, Paper.FPaperRect));
    ASSERT_FALSE(Page.PartitionsRects.empty());
    const RPartitionRects& Partition = Page.PartitionsRects[0];
    EXPECT_TRUE(IsRectInsideRect(Partition.FPartitionRect, Page.FPageRect));
    // With table cells the lines are laid out in the rows of the cell engine (its own tests in
    // tests/layout); the others have their line slots.
    if (!Row.Cells) { EXPECT_FALSE(Partition.LinesRects.empty()); }
}

// The caret stays at the text's start, out of view; a larger body font wraps every paragraph
// anew, and the paragraph that was at the view's top is there again.
TEST(StyleTable, ReapplyingWithAnalysisKeepsTheTextAtTheViewsTop) {
    std::string Text;
    // Paragraphs longer than a line, so each takes more lines in a larger font.
    for (int i = 0; i < 300; ++i) Text += std::to_string(i) + std::string(200, 'x') + "\n";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", Text)});
    TWin& Win = *T.App->Win;
    TWork* Main = Win.MainWork();
    ASSERT_NE(Main, nullptr);
    Main->Scroll->SetScrollLineVolume(Main->Now.LineHeight * 120);
    ASSERT_GT(Main->Scroll->ScrollLineVolume(), 0);
    const int32_t TopStringNo = Main->StartEnd->ViewStartStringPoint().StringNo;
    ASSERT_GT(TopStringNo, 0);
    const int32_t Lines = Main->Analyze->LineCount();
    for (int i = 0; i < 8; ++i) Main->WorkStyle.NormalFontSizeUp();
    Win.ReflectWorkStyle(Main, true, false, true, true, false, -1);
    ASSERT_NE(Main->Analyze->LineCount(), Lines) << "the larger font must wrap anew";
    EXPECT_EQ(Main->StartEnd->ViewStartStringPoint().StringNo, TopStringNo);
}

// Node-only editing shows one heading's node. Laying the window out again (a resize, an option,
// the outline bar opened) keeps the node being edited: it went back to the node stored when the
// document was opened (the first one here), and the caret was pulled into it.
TEST(StyleTable, NodeOnlyEditingKeepsItsNodeWhenTheWindowIsLaidOutAgain) {
    const struct {
        const char* Why;
        bool HeadingFix;
        int32_t CaretStringNo, Heading, Start, End;
    } Nodes[] = {{"a node with text", false, 4, 3, 3, 4},
                 {"an empty node under the fixed heading", true, 2, 2, -1, -1}};
    for (const auto& N : Nodes) {
        SCOPED_TRACE(N.Why);
        ShellTestApp T;
        T.Start({T.User.Document("a.txt", "■一\n本文一\n■二\n■三\n本文三\n")});
        TWin& Win = *T.App->Win;
        TWork& Main = *Win.MainWork();
        if (N.HeadingFix) ExecuteCommand(&Win, cmChangeWorkStyle_HeadingFixVisible);
        Main.Caret->JumpStringPoint(RStringPoint{2, N.CaretStringNo}, cdNone, mcNormal);
        ExecuteCommand(&Win, cmChangeWorkStyle_NodeOnlyMode);
        ASSERT_TRUE(Main.Now.NodeOnlyMode);
        const auto Shown = [&] {
            return std::vector<int32_t>{Main.StartEnd->EditHeadingStringNo(), Main.StartEnd->EditStartStringNo(),
                                        Main.StartEnd->EditEndStringNo()};
        };
        ASSERT_EQ(Shown(), (std::vector<int32_t>{N.Heading, N.Start, N.End}));
        Win.ReflectWinStyle(true, false, true, false, true);
        EXPECT_EQ(Shown(), (std::vector<int32_t>{N.Heading, N.Start, N.End})) << "the window laid out again";
        Win.ChangeSidebar(sbOutline, false);
        EXPECT_EQ(Shown(), (std::vector<int32_t>{N.Heading, N.Start, N.End})) << "the outline bar opened";
        if (N.Start >= 0) EXPECT_EQ(Main.Caret->StringPoint().StringNo, N.CaretStringNo - 1) << "the caret stays";
    }
}

// An empty node (its heading shown in the fixed heading, no line of its own): the double click's
// input line goes in under its heading and the pane goes on showing that node. The caret was
// parked at the text's start, whose node then took over.
TEST(StyleTable, AnEmptyNodesInputLineStaysInThatNode) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "■一\n本文一\n■二\n■三\n本文三\n")});
    TWin& Win = *T.App->Win;
    TWork& Main = *Win.MainWork();
    ExecuteCommand(&Win, cmChangeWorkStyle_HeadingFixVisible);
    Main.Caret->JumpStringPoint(RStringPoint{2, 4}, cdNone, mcNormal);
    ExecuteCommand(&Win, cmChangeWorkStyle_NodeOnlyMode);
    ChangeNode(&Main, 2);
    ASSERT_EQ(Main.StartEnd->EditStartStringNo(), -1);
    ASSERT_EQ(Main.StartEnd->EditHeadingStringNo(), 2);
    Main.Edit->NodeEmptyInputLine();
    EXPECT_EQ(StringToUtf8((*Win.CurrentTextFile->TextList())[3]), "");
    EXPECT_EQ(StringToUtf8((*Win.CurrentTextFile->TextList())[4]), "■三");
    EXPECT_EQ(Main.StartEnd->EditHeadingStringNo(), 2);
    EXPECT_EQ(Main.StartEnd->EditStartStringNo(), 3);
    EXPECT_EQ(Main.StartEnd->EditEndStringNo(), 3);
    EXPECT_EQ(Main.Caret->StringPoint().StringNo, 3) << "the caret on the new line";
}

// --- Page background pictures ------------------------------------------------------------------

// While it lives the process works in another folder (as a program started from anywhere).
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& Folder) {
        if (::getcwd(FOld, sizeof FOld) && ::chdir(Folder.c_str()) == 0) FMoved = true;
    }
    ~WorkingFolder() {
        if (FMoved && ::chdir(FOld) != 0) std::perror("chdir");
    }
    bool Moved() const { return FMoved; }

private:
    char FOld[4096] = {};
    bool FMoved = false;
};

TEST(PaneStyle, ShippedPageBackPictureIsCopiedOnlyIntoTheDataFolder) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    // A picture shipped beside the program.
    const String Name = u"vellumo-test-back-" + IntToStr(::getpid()) + u".png";
    const String Shipped = All_ExePath() + Name;
    std::ofstream(StringToUtf8(Shipped)) << "picture";
    TWin& Win = *T.App->Win;
    const String InData = All_DataPath(true) + Name;
    const String Elsewhere = Utf8ToString(T.User.Folder + "/docs/") + Name;
    {
        // The folder the program runs in: a bare name must not land there.
        const WorkingFolder InDocs(T.User.Folder + "/docs");
        ASSERT_TRUE(InDocs.Moved());
        for (const String& Target : {Name, Elsewhere, InData}) {
            Win.MainWork()->WorkStyle.PageBackImageFileName = Target;
            Win.ReflectWorkStyle(Win.MainWork(), false);
        }
    }
    EXPECT_FALSE(FileExists(Elsewhere)) << "a style naming another place gets no copy";
    EXPECT_TRUE(FileExists(InData));
    DeleteFileAt(Shipped);
}

// A bare name in a style is the program's data folder's, wherever the program was started from:
// the picture shipped beside the program shows; a picture of the writer's own there is kept, and
// a name with a folder is taken as it stands.
TEST(PaneStyle, ABarePictureNameIsLookedUpInTheDataFolder) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    const String Name = u"vellumo-test-bare-" + IntToStr(::getpid()) + u".png";
    const String Shipped = All_ExePath() + Name;
    ASSERT_TRUE(TBitmap(8, 4).SaveToPngFile(Shipped));
    const String Own = Utf8ToString(T.User.Folder + "/own.png");
    ASSERT_TRUE(TBitmap(3, 5).SaveToPngFile(Own));
    TWin& Win = *T.App->Win;
    TWork* Main = Win.MainWork();
    const WorkingFolder Elsewhere(T.User.Folder + "/docs");
    ASSERT_TRUE(Elsewhere.Moved());
    auto Shown = [&](const String& FileName) {
        Main->WorkStyle.PageBackImageFileName = FileName;
        Win.ReflectWorkStyle(Main, false);
        return Main->BackImageBitmap() ? Main->BackImageBitmap()->Width() : 0;
    };
    EXPECT_EQ(Shown(Name), 8) << "the shipped picture";
    EXPECT_EQ(Main->Now.PageBackImageFileName, All_DataPath(false) + Name);
    ASSERT_TRUE(TBitmap(6, 6).SaveToPngFile(All_DataPath(false) + Name));
    EXPECT_EQ(Shown(Name), 6) << "the writer's picture in the data folder stays";
    EXPECT_EQ(Shown(Own), 3) << "a full name";
    EXPECT_EQ(Shown(u"missing.png"), 0);
    EXPECT_FALSE(Main->Now.PageBackImageEnable);
    DeleteFileAt(Shipped);
}

// Every picture a built-in style names ships beside the program and shows in a fresh user's pane.
TEST(PaneStyle, TheBuiltInStylesPicturesShip) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWork* Main = T.App->Win->MainWork();
    const WorkingFolder Elsewhere(T.User.Folder + "/docs");
    ASSERT_TRUE(Elsewhere.Moved());
    for (int32_t Index = 0; Index < DefaultStyleCount; ++Index) {
        const String Style(DefaultStyleNames[Index]);
        SCOPED_TRACE(StringToUtf8(Style));
        RWorkStyle S;
        SetDefaultWorkStyle(Style, S);
        if (S.PageBackImageFileName.empty()) continue;
        Main->WorkStyle = S;
        T.App->Win->ReflectWorkStyle(Main, false);
        ASSERT_TRUE(Main->Now.PageBackImageEnable) << StringToUtf8(S.PageBackImageFileName);
        EXPECT_GT(Main->BackImageBitmap()->Width(), 100);
        EXPECT_GT(Main->BackImageBitmap()->Height(), 100);
    }
}

// A stream selection keeps the free caret off, also when the pane's style is applied again (a
// resize, a zoom, an option): the caret stays where the selection put it.
TEST(PaneStyle, AStyleAppliedAgainKeepsTheFreeCaretOffWhileSelecting) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "一行目の文\n\n三行目\n")});
    TWin& Win = *T.App->Win;
    ChangeFileStyle(u"原稿用紙", true);
    TWork* Main = Win.MainWork();
    ASSERT_TRUE(Main->WorkStyle.Vertical);
    ASSERT_TRUE(Main->Now.FreeCaretEnable);
    Win.Now.SelectingByNonDragAndNonKeyShift = true;
    Main->Caret->CaretLineForward();
    Win.Now.SelectingByNonDragAndNonKeyShift = false;
    ASSERT_TRUE(Main->Select->Selected());
    ASSERT_FALSE(Main->Now.FreeCaretEnable);
    const RCaret Caret = Main->Caret->Caret();
    const TRect Before = Win.EditRect->GetCaretRect(wpMain, Caret);
    Win.ReflectWorkStyle(Main, false);
    EXPECT_FALSE(Main->Now.FreeCaretEnable);
    EXPECT_EQ(Win.EditRect->GetCaretRect(wpMain, Main->Caret->Caret()), Before);
    Main->Select->ClearSelect(false);
    Win.ReflectWorkStyle(Main, false);
    EXPECT_TRUE(Main->Now.FreeCaretEnable);
}

// A style that names no picture shows none, also right after one that showed a picture: the
// pane's loaded picture is not carried into it (it would be stretched over every page).
TEST(PaneStyle, AStyleWithoutAPictureShowsNoneAfterOneWithAPicture) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWork* Main = T.App->Win->MainWork();
    const WorkingFolder Elsewhere(T.User.Folder + "/docs");
    ASSERT_TRUE(Elsewhere.Moved());
    for (const char16_t* Style : {u"イラスト付き", u"標準", u"キッズ", u"縦書き"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        RWorkStyle S;
        SetDefaultWorkStyle(Style, S);
        Main->WorkStyle = S;
        T.App->Win->ReflectWorkStyle(Main, false);
        EXPECT_EQ(Main->Now.PageBackImageEnable, !S.PageBackImageFileName.empty());
        EXPECT_EQ(Main->Now.PageBackImageFileName.empty(), S.PageBackImageFileName.empty());
    }
}

// Relative luminance contrast of two colours (1 to 21).
double Contrast(TAlphaColor A, TAlphaColor B) {
    auto Luminance = [](TAlphaColor C) {
        double L = 0;
        const double Weights[3] = {0.2126, 0.7152, 0.0722};
        for (int I = 0; I < 3; ++I) {
            const double V = ((C >> (16 - 8 * I)) & 0xFF) / 255.0;
            L += Weights[I] * (V <= 0.03928 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4));
        }
        return L;
    };
    const double La = Luminance(A), Lb = Luminance(B);
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

// Without a picture behind it a clear line-number band is filled; it takes the page's ground, on
// which the style's numbers were meant to be read (the canvas style's clear band is near-white,
// its numbers pale yellow).
TEST(PaneStyle, WithoutAPictureTheLineNumbersGetAGroundTheyCanBeReadOn) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWork* Main = T.App->Win->MainWork();
    RWorkStyle S;
    SetDefaultWorkStyle(u"帆布", S);
    S.PageBackImageFileName = u"vellumo-no-such-picture.png";
    S.LineNoVisible = true;
    Main->WorkStyle = S;
    T.App->Win->ReflectWorkStyle(Main, false);
    const RWorkStyle& Now = Main->WorkStyle;
    ASSERT_FALSE(Main->Now.PageBackImageEnable);
    EXPECT_EQ(Now.LineNoBackOpacity, 1.0f);
    const TAlphaColor Band = Now.LineNoBackColorIsSameNormalFontBackColor ? Now.NormalFontBackColor : Now.LineNoBackColor;
    EXPECT_GE(Contrast(Band, Now.LineNoTextColor), 4.5);
    EXPECT_GE(Contrast(Band, Now.LineNoCaretTextColor), 4.5);
}

// The move before a new style is forgotten: the next one-line move is not taken for a run of the
// same moves, whose cheap repaint assumes the old picture.
TEST(PaneStyle, ANewStyleForgetsTheLastCaretMove) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "一行目\n二行目\n三行目\n")});
    TWork* Main = T.App->Win->MainWork();
    Main->Caret->CaretLineForward();
    ASSERT_EQ(Main->Caret->LastMoveCaretType(), mcLine);
    T.App->Win->ReflectWorkStyle(Main, false);
    EXPECT_EQ(Main->Caret->LastMoveCaretType(), mcNormal);
}

}  // namespace

// A4 and B5 on a printer the options know come from its stored printable areas; a printer they
// do not know yet is measured and kept by the first pane that shows paper.
TEST(PaneStyle, PaperOnAKnownPrinterUsesItsStoredArea) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TAppOption& O = T.App->Option();
    const String Name = GetCurrentPrinterName();
    ASSERT_FALSE(Name.empty());
    ASSERT_LT(O.FindPrinter(Name), 0);
    TWin& Win = *T.App->Win;
    TWork* Main = Win.MainWork();
    Main->WorkStyle.PaperVisible = true;
    Main->WorkStyle.PaperPortrait = true;
    Main->WorkStyle.PaperSizeKind = 9;
    Win.ReflectWorkStyle(Main, false);
    const int32_t Index = O.FindPrinter(Name);
    ASSERT_GE(Index, 0);
    RPrinterData Data = O.GetPrinterData(Index);
    Data.A4PrintRangeDim = RDim{4000, 6000};
    Data.B5PrintRangeDim = RDim{3000, 5000};
    O.ReflectAndSavePrinterInfo(Data);
    for (const auto& [Kind, Width, Height] : {std::tuple{9, 4000, 6000}, std::tuple{13, 3000, 5000}}) {
        Main->WorkStyle.PaperSizeKind = Kind;
        Win.ReflectWorkStyle(Main, false);
        EXPECT_EQ(PrintableDotSize.Width, Width);
        EXPECT_EQ(PrintableDotSize.Height, Height);
    }
}


// A toolbar or style tabs on rows of their own take their height from the editor: the panes are
// sized for the body they show, so every wrapped line ends inside it, in both writing directions.
TEST(PaneStyle, PartsOnRowsOfTheirOwnLeaveTheLinesInsideTheBody) {
    struct Row {
        bool ToolbarOnFileTab, StyleTabOnStatusbar;
    };
    String Text;
    for (int32_t I = 0; I < 6; ++I) Text += u"「そうか。」と彼は言った。――それから長い沈黙が続いて、夜が更けていった……。";
    for (const char16_t* Style : {u"縦書き", u"プロポーショナル縦書き", u"標準"}) {
        for (const Row R : {Row{true, true}, Row{false, true}, Row{true, false}, Row{false, false}}) {
            ShellTestApp T;
            T.Start({T.User.Document("a.txt", StringToUtf8(Text) + "\n")});
            TAppOption& O = T.App->Option();
            O.ToolbarVisible = O.StyleTabVisible = O.StatusbarVisible = true;
            O.ToolbarOnFileTab = R.ToolbarOnFileTab;
            O.StyleTabOnStatusbar = R.StyleTabOnStatusbar;
            TWin& Win = *T.App->Win;
            Win.EditFile->GetTextFile()->Option()->FileStyleName = Style;
            Win.ReflectWinStyle(true, true, false, false, true);
            SCOPED_TRACE(StringToUtf8(String(Style)) + (R.ToolbarOnFileTab ? " toolbar on the tabs" : " toolbar row") +
                         (R.StyleTabOnStatusbar ? ", style tabs on the status bar" : ", style-tab row"));
            ASSERT_TRUE(Win.Now.ShowToolbar && Win.Now.ShowStyleTab);
            const TRect& Editor = Win.EditRect->EditorRect;
            EXPECT_EQ(Win.Now.EditorDim.Height, Editor.Bottom - Editor.Top);
            TWork& Work = *Win.MainWork();
            const bool V = Work.WorkStyle.Vertical;
            const TRect Body = Work.BodyRect();
            ASSERT_GT(Work.Analyze->LineCount(), 2);
            for (int32_t L = 0; L < Work.Analyze->LineCount(); ++L) {
                const RLineRects LR = Win.EditRect->LineNoToLineRectsRecord(wpMain, L);
                if (!LR.Enable || LR.CharLength <= 0) continue;
                // The closing mark of a line may hang past its end, never past the body.
                const TRect& Last = LR.CharRects[LR.CharLength];
                EXPECT_LE(V ? Last.Bottom : Last.Right, V ? Body.Bottom : Body.Right) << L;
                EXPECT_LE(V ? LR.LineMainRect.Bottom : LR.LineMainRect.Right, V ? Body.Bottom : Body.Right) << L;
            }
        }
    }
}
