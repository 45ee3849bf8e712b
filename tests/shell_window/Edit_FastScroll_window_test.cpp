// The fast scrolls as the display shows them: an editor window of this process on a real display
// (xcb under Xvfb), turned with the wheel, stepped with the arrow and page keys through xdotool.
// After each step the window's picture is taken from the X server and compared with the picture
// a full repaint of the same state puts there. A fast scroll shifts the picture in the form's
// back buffer: unless the whole shifted area reaches the display, the screen keeps the old lines
// between the redrawn bands. Skipped without a display or without xdotool.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../shell/ShellTestApp.h"
#include "ScreenDiff.h"
#include "XdotoolRun.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "layout/Edit_WorkStartEnd.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_String.h"
#include "render/Edit_Draw.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_OptionStyle.h"

namespace {

using xdotool_run::Pump;
using xdotool_run::Xdo;

bool Skip() { return xdotool_run::CannotDriveWindow(); }

// Lines that differ from their neighbours (numbered, of changing lengths), enough to scroll far.
std::string NovelText() {
    const char* Tails[] = {"吾輩は猫である。名前はまだ無い。", "どこで生れたかとんと見当がつかぬ。何でも薄暗い所で泣いていた。",
                           "書生という人間中で一番獰悪な種族であったそうだ。", "「そうか」と彼は言った。"};
    std::string Text;
    for (int i = 0; i < 400; ++i) Text += "第" + std::to_string(i) + "行　" + Tails[i % 4] + "\n";
    return Text;
}

struct Step {
    const char* Name;
    std::vector<std::string> Xdotool;  // what xdotool is asked to do
    bool Scrolls;                      // the step must scroll the pane
};

// One editor window on the display with the outline bar shown (line scrolls shift the picture
// only beside a sidebar), in the given style, with the deadline page separator as asked.
struct ScrollWindow {
    ScrollWindow(const String& Style, bool DeadlineSeparator, float DeadlineGenkoPapers) {
        T.Start({T.User.Document("a.txt", NovelText())});
        Form = T.Main.get();
        Win = Form->Win();
        MenuExecuteShowTime = 0;
        Form->SetBounds(20, 20, 1650, 1000);
        Form->Show();
        Pump(400);
        Form->SetFocus();
        Pump(200);
        Win->CurrentTextFile->Option()->DocumentDeadlineGenkoPaperCount = DeadlineGenkoPapers;
        ChangeFileStyle(Style, true);
        Win->ChangeSidebar(sbOutline, true);
        Main = Win->MainWork();
        if (Main && Main->WorkStyle.EditDeadlinePageSeparatorVisible != DeadlineSeparator)
            ExecuteCommand(Win, cmChangeWorkStyle_EditDeadlinePageSeparatorVisible);
        // Page numbers in the margins make every scroll a full repaint: they are switched off so
        // that the deadline's rule is drawn into a shifted picture.
        if (Main && Main->WorkStyle.PageNombreHeaderVisible) ExecuteCommand(Win, cmChangeWorkStyle_PageNombreHeaderVisible);
        if (Main && Main->WorkStyle.PageNombreFooterVisible) ExecuteCommand(Win, cmChangeWorkStyle_PageNombreFooterVisible);
        Main = Win->MainWork();
        Win->ActiveEditor();
        Form->FormDraw();
        Pump(300);
    }
    ~ScrollWindow() { MenuExecuteShowTime = 100; }

    // The mouse over the middle of the pane (the wheel turns what lies under it).
    bool PointAtPane() {
        const TRect R = Main->WorkRect();
        const TPoint P = Form->ClientToScreen(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        return Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 150);
    }

    // The box of the pixels the display shows otherwise than after a full repaint (empty:
    // Right < Left). With RENDER_TEST_PNG_DIR set, both pictures of a step that differ are
    // written there as Name_display.png and Name_full.png.
    TRect StaleOnDisplay(const std::string& Name) {
        Pump(150);
        const TBitmap Shown = Form->GrabWindowFromScreen();
        Form->FormDraw();
        Pump(150);
        const TBitmap Full = Form->GrabWindowFromScreen();
        const TRect Stale = screen_diff::Changed(Shown, Full);
        const char* Dir = std::getenv("RENDER_TEST_PNG_DIR");
        if (Dir && Stale.Left <= Stale.Right) {
            Shown.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + "_display.png"));
            Full.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + "_full.png"));
            TBitmap Diff = Full;
            for (int32_t Y = 0; Y < std::min(Diff.Height(), Shown.Height()); ++Y)
                for (int32_t X = 0; X < std::min(Diff.Width(), Shown.Width()); ++X)
                    if ((Full.Pixel(X, Y) & 0xFFFFFF) != (Shown.Pixel(X, Y) & 0xFFFFFF)) Diff.SetPixel(X, Y, 0xFFFF00FF);
            Diff.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + "_diff.png"));
        }
        return Stale;
    }

    ShellTestApp T;
    TFormEdit* Form = nullptr;
    TWin* Win = nullptr;
    TWork* Main = nullptr;
};

std::string Box(const TRect& R) {
    return "(" + std::to_string(R.Left) + ", " + std::to_string(R.Top) + ", " + std::to_string(R.Right) + ", " +
           std::to_string(R.Bottom) + ")";
}

struct ScrollCase {
    const char* Name;
    const char16_t* Style;
    bool Deadline;
    float GenkoPapers;
    const char* Across;  // the key that takes the caret to the next line
};

class FastScrollWindow : public testing::TestWithParam<ScrollCase> {};

}  // namespace

// Wheel notches both ways, page steps and arrow steps across the lines past the view's edge (the
// caret mover's fast scroll in a pane over 1200 pixels): after each, the display shows what a
// full repaint shows.
TEST_P(FastScrollWindow, TheDisplayShowsWhatAFullRepaintShows) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    const ScrollCase& C = GetParam();
    ScrollWindow X(C.Style, C.Deadline, C.GenkoPapers);
    ASSERT_NE(X.Main, nullptr);
    ASSERT_EQ(X.Main->WorkStyle.EditDeadlinePageSeparatorVisible, C.Deadline);
    ASSERT_TRUE(X.Win->Now.ShowSidebar);
    ASSERT_TRUE(X.PointAtPane());
    // The caret's steps across the lines from the view's far end (where the page step put it):
    // each step past the edge scrolls.
    std::vector<std::string> Arrows{"key", "--delay", "50"};
    for (int i = 0; i < 20; ++i) Arrows.push_back(C.Across);
    const Step Steps[] = {
        {"wheel_forward", {"click", "5"}, true},
        {"wheel_forward_3", {"click", "--repeat", "3", "--delay", "60", "5"}, true},
        {"wheel_back", {"click", "4"}, true},
        {"page_forward", {"key", "Next"}, false},
        {"arrows_across", Arrows, true},
        {"page_back", {"key", "Prior"}, false},
        {"wheel_after_steps", {"click", "5"}, true},
    };
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.Name);
        const int32_t Start = X.Main->StartEnd->ViewStartLineNo();
        ASSERT_TRUE(Xdo(S.Xdotool, 200));
        if (S.Scrolls) EXPECT_NE(X.Main->StartEnd->ViewStartLineNo(), Start) << "the step scrolled the pane";
        const TRect Stale = X.StaleOnDisplay(std::string("fastscroll_") + C.Name + "_" + S.Name);
        EXPECT_LT(Stale.Right, Stale.Left) << "the display differs from a full repaint within " << Box(Stale);
    }
}

// A horizontal and a vertical style with the deadline separator on and off (on, it draws nothing
// in a style without manuscript lines), and a manuscript style (its page numbers off) whose
// deadline separator, after one and a half sheets, scrolls through the view.
INSTANTIATE_TEST_SUITE_P(
    Styles, FastScrollWindow,
    testing::Values(ScrollCase{"horizontal_separator_off", u"標準", false, 0, "Down"},
                    ScrollCase{"horizontal_separator_on", u"標準", true, 0, "Down"},
                    ScrollCase{"vertical_separator_off", u"縦書き", false, 0, "Left"},
                    ScrollCase{"vertical_separator_on", u"縦書き", true, 0, "Left"},
                    ScrollCase{"manuscript_deadline_on", u"原稿用紙升目", true, 1.5f, "Left"},
                    ScrollCase{"manuscript_deadline_off", u"原稿用紙升目", false, 1.5f, "Left"}),
    [](const testing::TestParamInfo<ScrollCase>& I) { return std::string(I.param.Name); });

// The other partial redraws draw into the back buffer too: the caret's flash (its rectangle
// through the scratch bitmap), a step along the line (the two caret places, the status line's
// caret position) and a step to the next line (the two lines' numbers). Each reaches the display.
TEST(FastScrollWindowOthers, FlashAndCaretStepsReachTheDisplay) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    ScrollWindow X(u"標準", true, 0);
    ASSERT_NE(X.Main, nullptr);
    ASSERT_TRUE(X.PointAtPane());
    ASSERT_TRUE(Xdo({"key", "Down", "Down"}, 200));
    X.Form->FormDraw();
    Pump(150);
    struct Other {
        const char* Name;
        std::function<void()> Do;
    };
    const Other Others[] = {
        {"flash_off", [&] { X.Win->EditDraw->TimerFlashCaretEvent(); }},
        {"flash_on", [&] { X.Win->EditDraw->TimerFlashCaretEvent(); }},
        {"step_along", [&] { Xdo({"key", "Right"}, 200); }},
        {"step_across", [&] { Xdo({"key", "Down"}, 200); }},
    };
    bool Flashed = true;
    for (const Other& O : Others) {
        SCOPED_TRACE(O.Name);
        const bool Before = X.Win->EditDraw->DrawCaretFlashOn();
        O.Do();
        if (std::string(O.Name).rfind("flash", 0) == 0) Flashed = Flashed && X.Win->EditDraw->DrawCaretFlashOn() != Before;
        const TRect Stale = X.StaleOnDisplay(std::string("others_") + O.Name);
        EXPECT_LT(Stale.Right, Stale.Left) << "the display differs from a full repaint within " << Box(Stale);
    }
    EXPECT_TRUE(Flashed) << "the flash ticks toggled the caret";
}

// The continuous view's page footer shows the caret's page while the caret is inside the view: a
// caret step onto the next page without a scroll changes the number, which lies outside the
// caret's lines.
TEST(FastScrollWindowOthers, ACaretStepOntoTheNextPageRenumbersTheFooter) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    ScrollWindow X(u"原稿用紙", false, 0);
    ASSERT_NE(X.Main, nullptr);
    ExecuteCommand(X.Win, cmChangeWorkStyle_PageNombreFooterVisible);
    X.Main = X.Win->MainWork();
    ASSERT_TRUE(X.Main->WorkStyle.PageNombreFooterVisible);
    ASSERT_FALSE(X.Main->Now.PaperVisible);
    const int32_t PageLines = X.Main->WorkStyle.LineCountInPartition;
    ASSERT_GT(X.Main->StartEnd->ViewEndLineNo(), PageLines + 2) << "the window shows more than a page";
    X.Form->FormDraw();
    ASSERT_TRUE(X.PointAtPane());
    // Onto the first page's last line, then one step across onto the second page.
    std::vector<std::string> Keys{"key", "--delay", "40", "ctrl+Home"};
    for (int32_t i = 0; i < PageLines - 1; ++i) Keys.push_back("Left");
    ASSERT_TRUE(Xdo(Keys, 200));
    X.Form->FormDraw();
    Pump(150);
    const int32_t Top = X.Main->StartEnd->ViewStartLineNo();
    ASSERT_TRUE(Xdo({"key", "Left"}, 200));
    ASSERT_EQ(X.Main->Caret->Caret().LineNo, PageLines);
    ASSERT_EQ(X.Main->StartEnd->ViewStartLineNo(), Top) << "the step did not scroll";
    const TRect Stale = X.StaleOnDisplay("nombre_next_page");
    EXPECT_LT(Stale.Right, Stale.Left) << "the display differs from a full repaint within " << Box(Stale);
}
