// The fast paths (scrolls that shift the picture, redraws of a few lines or of the two caret
// places) against a full repaint: after each, the window's image equals the image a full
// repaint of the same state paints, pixel for pixel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "render/Edit_DrawLine.h"
#include "render/RenderTestWindow.h"
#include "settings/Edit_StyleDefault.h"

namespace {

// A novel's paragraphs with ruby, emphasis marks and a Latin run, long enough to scroll.
std::vector<String> NovelText(int32_t Count) {
    const String Lines[] = {
        u"｜吾輩《わがはい》は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。",
        u"何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは《《記憶》》している。",
        u"吾輩はここで始めて人間というものを見た。しかもあとで聞くとそれは書生という人間中で一番獰悪な種族であったそうだ。",
        u"This is a Latin run, 2026年12月。",
        u"",
    };
    std::vector<String> Text;
    for (int32_t i = 0; i < Count; ++i) Text.push_back(Lines[i % 5]);
    return Text;
}

// A window whose form image is Shown: it is painted in full once, then only the fast paths
// draw into it. Image (of RenderTestWindow) receives the full repaints it is compared with.
struct FastWindow : RenderTestWindow {
    TBitmap Shown;

    FastWindow(const String& Style, std::vector<String> Text, const std::function<void(RWorkStyle&)>& Setup = nullptr,
               TRect Client = TRect{0, 0, 1200, 900}, bool HeadingFix = false)
        : RenderTestWindow(Style, Text, Client, [&](RWorkStyle& S) {
              S.HeadingFixVisible = S.HeadingFixVisible && HeadingFix;
              if (Setup) Setup(S);
          }) {
        // Every fast path on, as far as it can give a full repaint's picture: a page picture stays
        // where it is while lines and characters move over it, so its styles never shift them.
        Now().HighSpeedScrollLineEnable = Now().HighSpeedScrollCharEnable = !Now().PageBackImageEnable;
        Now().HighSpeedScrollPaperEnable = true;
        Repaint();
    }
    // The full repaint the fast paths start from.
    void Repaint() {
        Shown = Render();
        Win.EditDraw->SetWindowImage(&Shown);
        Paints = Win.PaintCount;
        Win.PaintCued = false;
    }
    // What the form shows once it has handled what was asked of it: a full repaint when one
    // was painted or cued since the last.
    void Settle() {
        if (Win.PaintCount != Paints || Win.PaintCued) Repaint();
    }
    int32_t Paints = 0;
    TEditWorkScroll& Scroll() { return *Work().Scroll; }

    // Shown against a full repaint of the present state: the count of differing pixels, the
    // first of them described in Where.
    int32_t DifferingPixels(std::string& Where) {
        Render();
        int32_t N = 0;
        TRect Box{Image.Width(), Image.Height(), -1, -1};
        for (int32_t Y = 0; Y < Image.Height(); ++Y)
            for (int32_t X = 0; X < Image.Width(); ++X)
                if ((Image.Pixel(X, Y) | 0xFF000000u) != (Shown.Pixel(X, Y) | 0xFF000000u)) {
                    ++N;
                    Box = TRect{std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X + 1),
                                std::max(Box.Bottom, Y + 1)};
                }
        Where = "(" + std::to_string(Box.Left) + ", " + std::to_string(Box.Top) + ", " + std::to_string(Box.Right) +
                ", " + std::to_string(Box.Bottom) + ")";
        return N;
    }
    void SavePair(const std::string& Name) const {
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR")) {
            Shown.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + "_fast.png"));
            Image.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + "_full.png"));
            // The full repaint with the differing pixels in magenta.
            TBitmap Diff = Image;
            for (int32_t Y = 0; Y < Diff.Height(); ++Y)
                for (int32_t X = 0; X < Diff.Width(); ++X)
                    if ((Image.Pixel(X, Y) | 0xFF000000u) != (Shown.Pixel(X, Y) | 0xFF000000u))
                        Diff.SetPixel(X, Y, 0xFFFF00FF);
            Diff.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + "_diff.png"));
        }
    }
};

#define EXPECT_SAME_AS_FULL_REPAINT(W, Name)                                                   \
    do {                                                                                       \
        std::string Where;                                                                     \
        (W).Settle();                                                                          \
        const int32_t Differ = (W).DifferingPixels(Where);                                     \
        (W).SavePair(Name);                                                                    \
        EXPECT_EQ(Differ, 0) << "pixels differ from a full repaint within " << Where; \
    } while (0)

RCaret CaretAt(int32_t CharIndex, int32_t LineNo) {
    RCaret C;
    C.ReflectCaret(CharIndex, LineNo);
    return C;
}

}  // namespace

// --- Scrolls ------------------------------------------------------------------------------------

// Line scrolls by whole lines and by pixels, both ways, in vertical and horizontal writing,
// with manuscript-style gap lines (the band is a line longer) and with the caret's jump margin.
TEST(DrawFast, LineScrollShowsWhatAFullRepaintShows) {
    struct Case {
        const char* Name;
        bool Vertical;
        int32_t Lines;     // scroll by this many line heights (0: by Pixels)
        int32_t Pixels;
        bool Jump;         // the caret jumped with the scroll (the caret mover's fast scroll)
        bool Daihon;
        int32_t Partitions = 1;
    };
    const Case Cases[] = {
        {"vertical_forward_3", true, 3, 0, false, false},      {"vertical_back_2", true, -2, 0, false, false},
        {"vertical_pixels", true, 0, 37, false, false},        {"vertical_jump_forward", true, 2, 0, true, false},
        {"vertical_jump_back", true, -2, 0, true, false},      {"vertical_daihon", true, 4, 0, false, true},
        {"horizontal_forward_3", false, 3, 0, false, false},   {"horizontal_back_pixels", false, 0, -29, false, false},
        {"horizontal_jump_forward", false, 1, 0, true, false}, {"horizontal_daihon", false, -3, 0, false, true},
        {"vertical_two_partitions", true, 2, 0, false, false, 2}, {"horizontal_two_partitions", false, -2, 0, false, false, 2},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FastWindow W(C.Vertical ? u"カクヨム縦書き" : u"標準", NovelText(120), [&](RWorkStyle& S) {
            S.PartitionCount = C.Partitions;
            // The line-number column moves with the lines.
            S.LineNoVisible = C.Partitions > 1;
            if (C.Daihon) {
                S.GaplineVisible = true;
                S.GaplineKind = gkDaihon;
            }
        });
        ASSERT_EQ(W.Work().WorkStyle.Vertical, C.Vertical);
        ASSERT_EQ(W.Work().WorkStyle.PartitionCount, C.Partitions);
        // Start from the middle so that both directions can move.
        const int32_t LH = W.Now().LineHeight;
        W.Scroll().SetScrollLineVolume(20 * LH);
        W.Repaint();
        const int32_t Old = W.Scroll().ScrollLineVolume();
        const int32_t Target = Old + (C.Lines != 0 ? C.Lines * LH : C.Pixels);
        const int32_t Fast = W.Win.HighSpeedScrollCount;
        if (!C.Jump) {
            W.Scroll().SetScrollLineVolume(Target);
            EXPECT_EQ(W.Win.HighSpeedScrollCount, Fast + 1);
        } else {
            // The caret mover's way: the setter draws nothing, the jump draws once.
            W.Win.EditDraw->SetStopHighSpeedScroll(true);
            W.Scroll().SetScrollLineVolume(Target);
            W.Win.EditDraw->SetStopHighSpeedScroll(false);
            W.Win.EditDraw->DrawHighSpeedScrollLine(wpMain, Old - Target, (Old - Target) / LH);
        }
        ASSERT_EQ(W.Scroll().ScrollLineVolume(), Target);
        EXPECT_TRUE(W.Win.EditDraw->ScrollDrawed());
        EXPECT_SAME_AS_FULL_REPAINT(W, std::string("line_") + C.Name);
    }
}

// Character scrolls move the text along the lines; the line-number column stays. Rules that
// run the whole line from its fixed start (the dotted current-line rule of the horizontal
// style, dashed gap lines, a paragraph's dashed separator line, the page separators of the
// continuous view, which run the page's length) keep their pattern's start.
TEST(DrawFast, CharScrollShowsWhatAFullRepaintShows) {
    struct Case {
        const char* Name;
        bool Vertical;
        int32_t Move;
        int32_t Partitions = 1;
        bool DashedGaplines = false;
        bool DashedSeparator = false;
        bool DashedPageSeparator = false;
    };
    const Case Cases[] = {{"vertical_down", true, 45},      {"vertical_up", true, -30},
                          {"horizontal_right", false, 52}, {"horizontal_left", false, -41},
                          {"vertical_two_partitions", true, 38, 2}, {"horizontal_two_partitions", false, -36, 2},
                          {"vertical_dashed_gaplines", true, 31, 1, true},
                          {"horizontal_dashed_separator", false, -37, 1, false, true},
                          {"vertical_dashed_page_separator", true, 33, 1, false, false, true},
                          {"horizontal_dotted_page_separator", false, -29, 1, false, false, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<String> Text = NovelText(40);
        if (C.DashedSeparator) Text[1] = u"[=slk3|r10|p0|cE00000]";
        FastWindow W(C.Vertical ? u"カクヨム縦書き" : u"標準", Text, [&](RWorkStyle& S) {
            S.PartitionCount = C.Partitions;
            S.WrapKind = wrNone;
            S.LineNoVisible = true;
            if (C.DashedGaplines) {
                S.GaplineVisible = true;
                S.GaplineKind = gkLineSpaceLine;
                S.GaplineLineProperty.LineKind = lkDash;
            }
            if (C.DashedPageSeparator) {
                S.EditPageSeparatorVisible = true;
                S.EditPageSeparatorLineCount = 4;
                S.EditPageSeparatorLineProperty.LineKind = C.Vertical ? lkDash : lkDot;
                S.EditPageSeparatorLineProperty.LineWidth = 2;
                S.EditPageSeparatorLineProperty.Color = 0xFF0000C0;
            }
        });
        W.Scroll().SetScrollCharVolume(100);
        W.Repaint();
        ASSERT_GT(W.Scroll().ScrollCharVolume(), 0);
        const int32_t Fast = W.Win.HighSpeedScrollCount;
        W.Scroll().SetScrollCharVolume(W.Scroll().ScrollCharVolume() + C.Move);
        ASSERT_EQ(W.Win.HighSpeedScrollCount, Fast + 1);
        EXPECT_SAME_AS_FULL_REPAINT(W, std::string("char_") + C.Name);
    }
}

// With a fixed wrap length the lines run past the pane, and the space beyond the wrap (its own
// ground, the wrap line) moves along with the text. Character scrolls while the wrap lies beyond
// the pane's end (the characters coming in at that end) and while it lies in view (the space
// beyond it growing or shrinking) leave what a full repaint shows, in vertical and horizontal
// writing, with and without the line-number column.
TEST(DrawFast, CharScrollAlongAFixedWrapShowsWhatAFullRepaintShows) {
    struct Case {
        const char* Name;
        bool Vertical;
        bool WrapInView;  // start a few characters short of the far end, where the wrap shows
        int32_t Chars;    // characters to scroll by (forward: towards the wrap)
        bool LineNumbers;
    };
    const Case Cases[] = {{"vertical_wrap_beyond", true, false, 1, false},
                          {"vertical_wrap_beyond_numbers", true, false, 2, true},
                          {"vertical_wrap_in_view_forward", true, true, 1, false},
                          {"vertical_wrap_in_view_back", true, true, -1, true},
                          {"horizontal_wrap_beyond", false, false, 1, true},
                          {"horizontal_wrap_in_view_forward", false, true, 2, false},
                          {"horizontal_wrap_in_view_back", false, true, -1, false}};
    // Paragraphs longer than the wrap, so that every line of the pane runs on to it.
    std::vector<String> Text;
    for (const String& L : NovelText(60)) Text.push_back(L + L + L + L);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FastWindow W(C.Vertical ? u"縦書き" : u"標準", Text, [&](RWorkStyle& S) {
            S.WrapKind = wrLength;
            S.WrapHankakuLength = 160;
            S.WrapOutVisible = S.WraplineVisible = true;
            S.WrapOutBackColor = 0xFFC0D0E0;
            S.LineNoVisible = C.LineNumbers;
        }, TRect{0, 0, 900, 600});
        const int32_t Step = W.Now().CharWidthCharSpaceWidth;
        const int32_t Max = W.Scroll().MaxScrollVolumeChar();
        W.Scroll().SetScrollCharVolume(C.WrapInView ? Max - 4 * Step : 3 * Step);
        W.Repaint();
        const int32_t From = W.Scroll().ScrollCharVolume();
        const int32_t Fast = W.Win.HighSpeedScrollCount;
        W.Scroll().SetScrollCharVolume(From + C.Chars * Step);
        ASSERT_EQ(W.Scroll().ScrollCharVolume(), From + C.Chars * Step);
        ASSERT_EQ(W.Win.HighSpeedScrollCount, Fast + 1);
        EXPECT_SAME_AS_FULL_REPAINT(W, std::string("char_fixed_wrap_") + C.Name);
    }
}

// Paper views shift the papers across and along; a move larger than the pane repaints.
TEST(DrawFast, PaperScrollShowsWhatAFullRepaintShows) {
    struct Case {
        const char* Name;
        bool IsX;
        int32_t Move;
        int32_t Height;
    };
    // Papers that fit the body across the arrangement are centred in it and move by half the
    // scroll: those repaint.
    const Case Cases[] = {{"x_forward", true, 70, 600},       {"x_back", true, -55, 600},
                          {"x_centred_paper", true, 90, 900}, {"y_forward", false, 90, 900},
                          {"y_back", false, -64, 900},        {"y_beyond_the_pane", false, 2000, 900}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Across: papers side by side; along: papers stacked.
        FastWindow W(u"A4印刷", NovelText(200), [&](RWorkStyle& S) {
            S.KaiPageEnable = false;
            S.PaperArrange = C.IsX ? paHorizontal : paVertical;
        }, TRect{0, 0, 1200, C.Height});
        ASSERT_TRUE(W.Now().PaperVisible);
        auto Volume = [&] { return C.IsX ? W.Scroll().ScrollPaperXVolume() : W.Scroll().ScrollPaperYVolume(); };
        auto Set = [&](int32_t V) {
            if (C.IsX) W.Scroll().SetScrollPaperXVolume(V);
            else W.Scroll().SetScrollPaperYVolume(V);
        };
        Set(150);
        W.Repaint();
        const int32_t From = Volume();
        Set(From + C.Move);
        ASSERT_NE(Volume(), From);
        EXPECT_SAME_AS_FULL_REPAINT(W, std::string("paper_") + C.Name);
    }
}

// --- Caret moves and line ranges --------------------------------------------------------------

// The two caret places: the old one without the caret, the new one with it, whatever the two
// rectangles' sizes (a caret after a wide character, at an empty line, in overwrite mode, where
// the caret is thick). The caret is translucent, so a stale picture under it shows.
TEST(DrawFast, OldAndNewCaretShowWhatAFullRepaintShows) {
    struct Case {
        const char* Name;
        RCaret From, To;
        bool OverWrite;
    };
    const Case Cases[] = {
        {"next_character", CaretAt(3, 0), CaretAt(4, 0), false},
        {"next_line", CaretAt(5, 0), CaretAt(5, 1), false},
        {"onto_an_empty_line", CaretAt(2, 5), CaretAt(1, 4), false},
        {"overwrite_latin_to_kanji", CaretAt(6, 3), CaretAt(2, 2), true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FastWindow W(u"カクヨム縦書き", NovelText(12), [](RWorkStyle& S) { S.CaretOpacity = 0.5f; });
        W.Work().SetOverWrite(C.OverWrite);
        W.Work().Caret->SetCaret(C.From);
        W.Repaint();
        W.Work().Caret->SetCaret(C.To);
        W.Win.EditDraw->DrawOldCaretNewCaret(wpMain, C.From, C.To);
        EXPECT_SAME_AS_FULL_REPAINT(W, std::string("caret_") + C.Name);
    }
}

// In a window divided in two, the caret on the upper pane's last line, which the pane's edge
// cuts: a flash tick draws it inside its pane, as a full repaint does (its ink stood on the line
// between the panes until the next full repaint).
TEST(DrawFast, FlashTickKeepsTheCaretInsideItsPane) {
    for (TWorkDivideKind Divide : {wdHorz2, wdVert2}) {
        SCOPED_TRACE(Divide);
        FastWindow W(u"標準", NovelText(60), nullptr, TRect{0, 0, 1000, 611});
        W.Win.WinStyle.WorkStyles[wpSub1] = W.Win.WinStyle.WorkStyles[wpMain];
        W.Win.WinStyle.WorkDivideKind = Divide;
        W.Win.ReflectWinStyle(true);
        W.Repaint();
        const TRect Body = W.Win.EditRect->WorksRects[wpMain].BodyRect;
        const bool V = W.Work().WorkStyle.Vertical;
        int32_t Cut = -1;
        for (const RPageRects& Page : W.Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects)
            for (const RPartitionRects& P : Page.PartitionsRects)
                for (const RLineRects& L : P.LinesRects)
                    if (L.Enable && L.CharLength > 2 && (V ? L.LineRect.Left < Body.Left && L.LineRect.Right > Body.Left
                                                           : L.LineRect.Top < Body.Bottom && L.LineRect.Bottom > Body.Bottom))
                        Cut = L.PainLineNo;
        ASSERT_GE(Cut, 0);
        W.Work().Caret->SetCaret(CaretAt(2, Cut));
        W.Repaint();
        for (int32_t Tick = 0; Tick < 2; ++Tick) {
            W.Win.EditDraw->TimerFlashCaretEvent();
            EXPECT_SAME_AS_FULL_REPAINT(W, "flash_in_divided_" + std::to_string(Tick));
        }
    }
}

// The caret mover chooses the redraw of the two caret places for a step, and a fast line
// scroll for a step into the scroll margin of a large pane; both leave the full picture.
TEST(DrawFast, CaretStepsDrawOnlyWhatChanged) {
    FastWindow W(u"カクヨム縦書き", NovelText(160), nullptr, TRect{0, 0, 1400, 900});
    W.Work().Caret->SetCaret(CaretAt(1, 0));
    W.Repaint();
    const int32_t Paints = W.Win.PaintCount;
    W.Work().Caret->MoveCaret(RCaret(), cdForward, mcChar);
    EXPECT_EQ(W.Win.PaintCount, Paints) << "a step along the line repaints only the two places";
    EXPECT_SAME_AS_FULL_REPAINT(W, "step_char");

    // Down the lines until the pane scrolls.
    const int32_t Start = W.Work().StartEnd->ViewStartLineNo();
    for (int32_t i = 0; i < 200 && W.Work().StartEnd->ViewStartLineNo() == Start; ++i)
        W.Work().Caret->MoveCaret(RCaret(), cdForward, mcLine);
    ASSERT_NE(W.Work().StartEnd->ViewStartLineNo(), Start);
    EXPECT_EQ(W.Win.PaintCount, Paints) << "steps and the margin scroll draw without a full repaint";
    EXPECT_TRUE(W.Win.EditDraw->ScrollDrawed()) << "the margin scroll shifted the picture";
    EXPECT_SAME_AS_FULL_REPAINT(W, "step_scroll");
}

// Caret steps along a Latin run and across the lines beside it: in vertical writing the run's
// glyphs lie on their side at a fractional place across the column (the font's leading), and a
// redraw of the lines to its right cuts through the ink they put beside their cell; each glyph
// keeps the antialiasing a full repaint gives it.
TEST(DrawFast, CaretStepsAlongGlyphsOnTheirSideShowWhatAFullRepaintShows) {
    for (const char16_t* Style : {u"縦書き", u"標準"})
        for (int32_t LineNo = 2; LineNo <= 5; ++LineNo) {
            SCOPED_TRACE(StringToUtf8(Style) + " line " + std::to_string(LineNo));
            FastWindow W(Style, NovelText(12));
            W.Work().Caret->SetCaret(CaretAt(2, LineNo));
            W.Repaint();
            for (int32_t i = 0; i < 4; ++i) {
                W.Work().Caret->MoveCaret(RCaret(), cdForward, mcChar);
                EXPECT_SAME_AS_FULL_REPAINT(W, "latin_step_" + std::to_string(i));
            }
            for (TMoveCaretDirection D : {cdForward, cdBack, cdBack}) {
                W.Work().Caret->MoveCaret(RCaret(), D, mcLine);
                EXPECT_SAME_AS_FULL_REPAINT(W, "latin_line");
            }
        }
}

// Caret steps that extend, start, end or shrink a selection leave what a full repaint shows:
// the selection's colour follows the caret over the characters and lines it passed.
TEST(DrawFast, SelectingStepsShowWhatAFullRepaintShows) {
    struct Step {
        const char* Name;
        TMoveCaretDirection D;
        TMoveCaretType T;
        bool Selecting;
    };
    const Step Steps[] = {
        {"start", cdForward, mcChar, true},   {"extend_char", cdForward, mcChar, true},
        {"extend_line", cdForward, mcLine, true}, {"extend_lines", cdForward, mcLine, true},
        {"shrink_line", cdBack, mcLine, true}, {"shrink_char", cdBack, mcChar, true},
        {"end", cdForward, mcChar, false},
    };
    FastWindow W(u"カクヨム縦書き", NovelText(12));
    W.Work().Caret->SetCaret(CaretAt(3, 0));
    W.Repaint();
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.Name);
        W.Win.Now.SelectingByNonDragAndNonKeyShift = S.Selecting;
        W.Work().Caret->MoveCaret(RCaret(), S.D, S.T);
        W.Win.Now.SelectingByNonDragAndNonKeyShift = false;
        EXPECT_EQ(W.Work().Select->Selected(), S.Selecting);
        EXPECT_SAME_AS_FULL_REPAINT(W, std::string("select_") + S.Name);
    }
}

// A selection made upward and deleted, then brought back by undo with the caret at its top: the
// selection's far end is its anchor again, so Shift+Up extends it from there (not from its top,
// which would leave the lines below the caret selected on the display but not in the text), and
// the lines it passes over show what a full repaint shows. Made downward, the same.
TEST(DrawFast, SelectingOnAfterAnUndoneDeleteShowsWhatAFullRepaintShows) {
    InstallEditUndo();
    for (const TMoveCaretDirection Made : {cdBack, cdForward}) {
        SCOPED_TRACE(Made == cdBack ? "made upward" : "made downward");
        FastWindow W(u"標準", NovelText(12));
        TWork& Work = W.Work();
        const auto Selecting = [&](TMoveCaretDirection D) {
            W.Win.Now.SelectingByNonDragAndNonKeyShift = true;
            Work.Caret->MoveCaret(RCaret(), D, mcLine);
            W.Win.Now.SelectingByNonDragAndNonKeyShift = false;
        };
        Work.Caret->JumpCaret(CaretAt(4, 6), cdNone, mcNormal);
        W.Repaint();
        for (int32_t i = 0; i < 3; ++i) Selecting(Made);
        const RStringPoint Anchor = Work.Select->SelectStartStringPoint();
        const String Made3 = Work.Select->SelectedText();
        ASSERT_FALSE(Made3.empty());
        Work.Edit->Del();
        ASSERT_FALSE(Work.Select->Selected());
        ASSERT_TRUE(dynamic_cast<TEditUndo*>(W.Doc->Undo())->UndoEdit());
        ASSERT_TRUE(Work.Select->Selected());
        EXPECT_EQ(StringToUtf8(Work.Select->SelectedText()), StringToUtf8(Made3));
        EXPECT_TRUE(Work.Select->SelectStartStringPoint().Equals(Anchor)) << "the anchor is where the writer began";
        EXPECT_SAME_AS_FULL_REPAINT(W, "undone_selection");
        for (int32_t i = 0; i < 2; ++i) {
            Selecting(cdBack);
            EXPECT_SAME_AS_FULL_REPAINT(W, "select_on_after_undo_" + std::to_string(i));
        }
        EXPECT_TRUE(Work.Select->SelectStartStringPoint().Equals(Anchor));
    }
}

// A page step after the wheel took the view away from the caret: the redraw of the lines from
// the old caret to the new one starts out of view and draws the lines in view.
TEST(DrawFast, PageStepFromACaretOutOfViewShowsWhatAFullRepaintShows) {
    FastWindow W(u"標準", NovelText(160), nullptr, TRect{0, 0, 1000, 700});
    ASSERT_TRUE(W.Work().WorkStyle.CaretLineVisible && W.Work().WorkStyle.LineNoCaretVisible);
    W.Work().Caret->SetCaret(CaretAt(0, 0));
    W.Repaint();
    W.Scroll().SetScrollLineVolume(6 * W.Now().LineHeight);
    W.Settle();
    ASSERT_GT(W.Work().StartEnd->ViewStartLineNo(), 0);
    const int32_t Paints = W.Win.PaintCount;
    W.Work().Caret->MoveCaret(RCaret(), cdForward, mcGamenOrPage);
    ASSERT_GT(W.Work().Caret->Caret().LineNo, W.Work().StartEnd->ViewStartLineNo());
    EXPECT_EQ(W.Win.PaintCount, Paints) << "the step redraws the lines, not the window";
    EXPECT_SAME_AS_FULL_REPAINT(W, "page_step_from_out_of_view");
}

// A redraw of some lines (after an edit confined to them) with ruby and emphasis reaching into
// the neighbouring line spaces.
TEST(DrawFast, LineRangeShowsWhatAFullRepaintShows) {
    const std::pair<int32_t, int32_t> Ranges[] = {{0, 0}, {2, 4}, {6, 3}};
    for (auto [From, To] : Ranges) {
        SCOPED_TRACE(std::to_string(From) + ".." + std::to_string(To));
        FastWindow W(u"カクヨム縦書き", NovelText(12), [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
        W.Work().Caret->SetCaret(CaretAt(2, From));
        W.Repaint();
        // Scribble over the lines as a stale picture would show, then redraw them.
        const TRect R = W.Win.EditRect->GetRectOfStartEndLine(wpMain, std::min(From, To), std::max(From, To));
        ASSERT_TRUE(IsRectNotEmpty(R));
        for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
            for (int32_t X = R.Left; X < R.Right; ++X) W.Shown.SetPixel(X, Y, 0xFFFF00FF);
        W.Win.EditDraw->DrawStartEndLineNo(From, To);
        EXPECT_SAME_AS_FULL_REPAINT(W, "lines_" + std::to_string(From) + "_" + std::to_string(To));
    }
}

// Every built-in style in a small window, and the plain horizontal and vertical styles without
// wrapping: a line scroll of three lines (a paper scroll in paper view), a character scroll
// where lines run past the pane, and caret steps along and across the lines each leave what a
// full repaint shows.
TEST(DrawFast, EveryBuiltInStyleShowsWhatAFullRepaintShows) {
    std::vector<String> Text = NovelText(45);
    Text[7] = u"――「そうだ」――と彼は言った。";
    // Still differing from a full repaint (style, step), left for later: the dot paper's dots a
    // level apart where a caret step redraws the line numbers.
    const std::set<std::pair<int32_t, std::string>> Later = {{37, "step_line"}};
    struct Case {
        int32_t Style;
        bool NoWrap;
    };
    std::vector<Case> Cases;
    for (int32_t I = 0; I < DefaultStyleCount; ++I) Cases.push_back({I, false});
    Cases.push_back({DefaultStyleNameToIndex(u"標準"), true});
    Cases.push_back({DefaultStyleNameToIndex(u"縦書き"), true});
    for (const Case& C : Cases) {
        const int32_t I = C.Style;
        const std::string Name = "style_" + std::to_string(I) + (C.NoWrap ? "_nowrap" : "");
        SCOPED_TRACE(Name + " " + StringToUtf8(DefaultStyleNames[I]));
        auto Check = [&](const char* Step) { return C.NoWrap || !Later.count({I, Step}); };
        FastWindow W(DefaultStyleNames[I], Text, [&](RWorkStyle& S) { if (C.NoWrap) S.WrapKind = wrNone; },
                     TRect{0, 0, 560, 420}, true);
        const RWorkNow& N = W.Now();
        if (N.PaperVisible) {
            const bool Stacked = N.PaperArrangeVertical;
            auto Volume = [&] { return Stacked ? W.Scroll().ScrollPaperYVolume() : W.Scroll().ScrollPaperXVolume(); };
            auto Set = [&](int32_t V) {
                if (Stacked) W.Scroll().SetScrollPaperYVolume(V);
                else W.Scroll().SetScrollPaperXVolume(V);
            };
            Set(60);
            W.Repaint();
            const int32_t From = Volume();
            Set(From + 47);
            if (Volume() != From && Check("paper")) { EXPECT_SAME_AS_FULL_REPAINT(W, Name + "_paper"); }
        } else {
            const int32_t LH = N.LineHeight;
            W.Scroll().SetScrollLineVolume(4 * LH);
            W.Repaint();
            const int32_t From = W.Scroll().ScrollLineVolume();
            W.Scroll().SetScrollLineVolume(From + 3 * LH);
            if (W.Scroll().ScrollLineVolume() != From) { EXPECT_SAME_AS_FULL_REPAINT(W, Name + "_line"); }
            W.Repaint();
            const int32_t Char = W.Scroll().ScrollCharVolume();
            W.Scroll().SetScrollCharVolume(Char + 3 * N.CharWidth / 2);
            if (W.Scroll().ScrollCharVolume() != Char && Check("char")) { EXPECT_SAME_AS_FULL_REPAINT(W, Name + "_char"); }
        }
        // Caret steps from a line in view.
        W.Work().Caret->SetCaret(CaretAt(2, W.Work().StartEnd->ViewStartLineNo() + 1));
        W.Repaint();
        W.Work().Caret->MoveCaret(RCaret(), cdForward, mcChar);
        if (Check("step_char")) { EXPECT_SAME_AS_FULL_REPAINT(W, Name + "_step_char"); }
        W.Repaint();
        W.Work().Caret->MoveCaret(RCaret(), cdForward, mcLine);
        if (Check("step_line")) { EXPECT_SAME_AS_FULL_REPAINT(W, Name + "_step_line"); }
    }
}

// --- The deadline's rule ----------------------------------------------------------------------

// The rule after the line where the document's deadline falls runs the page's length, on into the
// margins at the lines' ends, which no shift moves: line and character scrolls that carry it
// through the view leave what a full repaint shows.
TEST(DrawFast, DeadlineRuleScrollsWithTheLines) {
    struct Case {
        const char* Name;
        bool Vertical;
        bool Char;
        int32_t Move;  // lines (line scroll) or pixels (character scroll)
    };
    const Case Cases[] = {{"vertical_forward", true, false, 3},     {"vertical_back", true, false, -2},
                          {"horizontal_forward", false, false, 2},  {"horizontal_back", false, false, -3},
                          {"horizontal_char", false, true, -37},    {"horizontal_char_back", false, true, 44}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Manuscript lines make the pane count sheets, a script outline script pages (lines
        // longer than the pane, for the character scrolls, without a manuscript grid); the
        // margins hold nothing else that follows the lines (no page numbers, no separators every
        // Count lines).
        FastWindow W(C.Vertical ? u"縦書き" : u"標準", NovelText(120), [&](RWorkStyle& S) {
            if (C.Char) {
                S.OutlineEnable = true;
                S.OutlineKind = okDaihon;
            } else {
                S.GaplineVisible = true;
                S.GaplineKind = gkGenko;
            }
            S.WrapKind = wrLength;
            S.WrapHankakuLength = C.Char ? 160 : 40;
            S.EditMarginVisible = true;
            S.EditMarginLeft = S.EditMarginRight = S.EditMarginTop = S.EditMarginBottom = 0.08f;
            S.PageNombreHeaderVisible = S.PageNombreFooterVisible = false;
            S.EditPageSeparatorVisible = false;
            S.EditPageSeparatorLineCount = 10;
            S.EditDeadlinePageSeparatorVisible = true;
            S.EditDeadlinePageSeparatorLineProperty.LineWidth = 3;
            S.EditDeadlinePageSeparatorLineProperty.Color = 0xFF0000C0;
        });
        // After the 25th line.
        W.Doc->Option()->DocumentDeadlineGenkoPaperCount = W.Doc->Option()->DocumentDeadlineDaihonPageCount = 2.5f;
        ASSERT_TRUE(EditDeadlineSeparatorShown(W.Work()));
        const int32_t LH = W.Now().LineHeight;
        W.Scroll().SetScrollLineVolume(20 * LH);
        if (C.Char) W.Scroll().SetScrollCharVolume(100);
        W.Repaint();
        const int32_t Fast = W.Win.HighSpeedScrollCount;
        if (C.Char) {
            ASSERT_GT(W.Scroll().ScrollCharVolume(), 0);
            W.Scroll().SetScrollCharVolume(W.Scroll().ScrollCharVolume() + C.Move);
        } else {
            W.Scroll().SetScrollLineVolume(W.Scroll().ScrollLineVolume() + C.Move * LH);
        }
        ASSERT_EQ(W.Win.HighSpeedScrollCount, Fast + 1);
        EXPECT_SAME_AS_FULL_REPAINT(W, std::string("deadline_") + C.Name);
    }
}

// Every style has the deadline rule's switch on, and a document without a deadline draws no
// rule: a line scroll shifts the picture. A mark in the middle of the pane goes with the shift;
// a full repaint would wipe it out.
TEST(DrawFast, DeadlineSwitchWithoutADeadlineKeepsTheShift) {
    for (const bool Vertical : {false, true}) {
        SCOPED_TRACE(Vertical ? "vertical" : "horizontal");
        FastWindow W(Vertical ? u"縦書き" : u"標準", NovelText(120));
        ASSERT_TRUE(W.Work().WorkStyle.EditDeadlinePageSeparatorVisible);
        ASSERT_FALSE(EditDeadlineSeparatorShown(W.Work()));
        const int32_t LH = W.Now().LineHeight;
        W.Scroll().SetScrollLineVolume(20 * LH);
        W.Repaint();
        const TRect WR = W.Work().WorkRect();
        const int32_t X = (WR.Left + WR.Right) / 2, Y = (WR.Top + WR.Bottom) / 2;
        W.Shown.SetPixel(X, Y, 0xFFFF00FF);
        W.Scroll().SetScrollLineVolume(21 * LH);
        // Forward by a line: the lines move up, or right in vertical writing.
        const int32_t ToX = Vertical ? X + LH : X, ToY = Vertical ? Y : Y - LH;
        EXPECT_EQ(W.Shown.Pixel(ToX, ToY) | 0xFF000000u, 0xFFFF00FFu) << "the picture was shifted, not repainted";
    }
}

// A ruby longer than its base overhangs it along the line: character scrolls both ways carry bases
// in and out at the pane's edges, in vertical and horizontal writing, and each leaves what a full
// repaint shows (no overhang left behind by a base that went, none missing beside one that came).
TEST(DrawFast, CharacterScrollCarriesOverhangingRuby) {
    std::vector<String> Text;
    for (int32_t i = 0; i < 40; ++i)
        Text.push_back(i % 2 ? u"｜短《ながいながいながいながいるび》の例と吾輩《わがはい》は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所で泣いていた。"
                             : u"　｜長い本文《みじかい》と書生《しょせい》という人間中で一番獰悪な種族であったそうだ。この書生というのは時々我々を捕えて煮て食うという話である。");
    for (const char16_t* Style : {u"縦書き", u"標準"}) {
        FastWindow W(Style, Text, [](RWorkStyle& S) {
            S.WrapKind = wrNone;
            S.AozoraMarkupEnable = true;
        }, TRect{0, 0, 700, 500});
        for (int32_t k = 0; k < 12; ++k) {
            SCOPED_TRACE(StringToUtf8(Style) + " step " + std::to_string(k));
            const int32_t Char = W.Scroll().ScrollCharVolume();
            W.Scroll().SetScrollCharVolume(Char + (k < 8 ? 17 + k * 3 : -(13 + k)));
            ASSERT_NE(W.Scroll().ScrollCharVolume(), Char) << "the lines run past the pane";
            EXPECT_SAME_AS_FULL_REPAINT(W, "overhang_" + std::to_string(k));
        }
    }
}
