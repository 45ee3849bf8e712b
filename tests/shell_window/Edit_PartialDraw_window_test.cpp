// Partial redraws as the display shows them: an editor window of this process on a real display
// (xcb under Xvfb), driven through xdotool with clicks, typing and wheel turns in manuscript,
// paper, vertical and horizontal styles. After each step the window's picture is taken from the X
// server and compared with the picture the same window draws once it is laid out anew (the style
// applied again, then a full paint). Skipped without a display or without xdotool.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../parts/FormEvents.h"
#include "../shell/ShellTestApp.h"
#include "ScreenDiff.h"
#include "XdotoolRun.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkStartEnd.h"
#include "parts/Form_Menu.h"
#include "settings/Edit_AppOption.h"
#include "parts/Parts_Label.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_String.h"
#include "render/Edit_Draw.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_OptionStyle.h"

namespace {

using xdotool_run::Pump;
using xdotool_run::Xdo;

bool Skip() { return xdotool_run::CannotDriveWindow(); }

// Ruby, emphasis dots, kanbun marks and half-width runs, repeated far enough to scroll.
std::string MarkedText() {
    const char* Lines[] = {"　吾輩《わがはい》は猫である。名前はまだ無い。",
                           "　これは傍点［＃「傍点」に傍点］の例と、白丸［＃「白丸」に白丸傍点］の例。",
                           "　半角abc 123 XYZと全角ＡＢＣ、縦中横12の混在。",
                           "　学而時習［＃レ］之［＃（ヲ）］、不亦説［＃一］乎。",
                           "　｜長い本文《みじかい》と｜短《ながいながいるび》の例。どこで生れたかとんと見当がつかぬ。"};
    std::string Text;
    for (int i = 0; i < 120; ++i) Text += std::string(Lines[i % 5]) + "\n";
    return Text;
}

std::string Box(const TRect& R) {
    return "(" + std::to_string(R.Left) + ", " + std::to_string(R.Top) + ", " + std::to_string(R.Right) + ", " +
           std::to_string(R.Bottom) + ")";
}

struct DrawWindow {
    explicit DrawWindow(const String& Style, const std::string& Text = MarkedText()) {
        T.Start({T.User.Document("a.txt", Text)});
        Form = T.Main.get();
        Win = Form->Win();
        MenuExecuteShowTime = 0;
        Form->SetBounds(20, 20, 1400, 900);
        Form->Show();
        Pump(400);
        Form->SetFocus();
        Pump(200);
        ChangeFileStyle(Style, true);
        Win->ActiveEditor();
        Form->FormDraw();
        Pump(300);
    }
    ~DrawWindow() { MenuExecuteShowTime = 100; }

    TWork* Work() const { return Win->FocusWork(); }
    TPoint OnScreen(int X, int Y) const { return Form->ClientToScreen(TPoint{X, Y}); }
    // A point of the pane's body, as fractions of its width and height.
    TPoint BodyPoint(double FX, double FY) const {
        const TRect R = Work()->BodyRect();
        return OnScreen(R.Left + static_cast<int>((R.Right - R.Left) * FX), R.Top + static_cast<int>((R.Bottom - R.Top) * FY));
    }
    bool MoveTo(const TPoint& P) { return Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 80); }

    TBitmap Shot() {
        if (!Win->EditDraw->DrawCaretFlashOn()) Win->EditDraw->TimerFlashCaretEvent();
        Win->RefreshClock();
        Pump(150);
        return Form->GrabWindowFromScreen();
    }
    // The box of the pixels the display shows otherwise than a window laid out anew (empty:
    // Right < Left); with RENDER_TEST_PNG_DIR set, both pictures are written there.
    TRect StaleOnDisplay(const std::string& Name) {
        const TBitmap Shown = Shot();
        std::vector<RScrollVolume> Volumes;
        for (int32_t P = 0; P <= Win->FHighWorkPain; ++P)
            Volumes.push_back(Win->GetWork(TWorkPain(P)) ? Win->GetWork(TWorkPain(P))->Scroll->ScrollVolume() : RScrollVolume());
        Win->ReflectWinStyle(true, false, false, false, true);
        for (int32_t P = 0; P <= Win->FHighWorkPain && P < static_cast<int32_t>(Volumes.size()); ++P)
            if (TWork* W = Win->GetWork(TWorkPain(P))) W->Scroll->SetScrollVolume(Volumes[P]);
        Form->FormDraw();
        Pump(150);
        const TBitmap Fresh = Shot();
        const TRect Stale = screen_diff::Changed(Shown, Fresh);
        const char* Dir = std::getenv("RENDER_TEST_PNG_DIR");
        if (Dir && Stale.Left <= Stale.Right) {
            Shown.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + "_display.png"));
            Fresh.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + "_fresh.png"));
        }
        return Stale;
    }

    ShellTestApp T;
    TFormEdit* Form = nullptr;
    TWin* Win = nullptr;
};

struct DrawCase {
    const char* Name;
    const char16_t* Style;
};

class PartialDrawWindow : public testing::TestWithParam<DrawCase> {};

}  // namespace

// Clicks, typing, an input method's commit, deletion, wheel turns (in the paper styles the wheel
// shifts the sheets, with ruby and emphasis crossing the body's edge), line and character scrolls,
// a selection and the flash: after each, the display shows a fresh window.
TEST_P(PartialDrawWindow, ClicksTypingAndWheelShowAFreshRepaint) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    DrawWindow X(GetParam().Style);
    ASSERT_NE(X.Work(), nullptr);
    struct Action {
        const char* Name;
        std::function<void()> Do;
    };
    const std::vector<Action> Actions = {
        {"click_a", [&] { X.MoveTo(X.BodyPoint(0.3, 0.3)); Xdo({"click", "1"}, 200); }},
        {"click_b", [&] { X.MoveTo(X.BodyPoint(0.32, 0.5)); Xdo({"click", "1"}, 200); }},
        {"click_c", [&] { X.MoveTo(X.BodyPoint(0.7, 0.3)); Xdo({"click", "1"}, 200); }},
        {"type", [&] { Xdo({"type", "--delay", "40", "abc"}, 200); }},
        {"ime",
         [&] {
             formtest::Ime(*X.Form, QString::fromUtf8("ねこ"));
             Pump(100);
             formtest::Ime(*X.Form, QString(), QString::fromUtf8("猫"));
             Pump(150);
         }},
        {"backspace", [&] { Xdo({"key", "--delay", "40", "BackSpace", "BackSpace"}, 200); }},
        {"return", [&] { Xdo({"key", "Return"}, 200); }},
        {"wheel_down", [&] { X.MoveTo(X.BodyPoint(0.5, 0.5)); Xdo({"click", "5"}, 250); }},
        {"wheel_down3", [&] { Xdo({"click", "--repeat", "3", "--delay", "60", "5"}, 250); }},
        {"wheel_up", [&] { Xdo({"click", "4"}, 250); }},
        {"click_d", [&] { X.MoveTo(X.BodyPoint(0.5, 0.4)); Xdo({"click", "1"}, 200); }},
        {"line_scroll", [&] { ExecuteCommand(X.Win, cmScrollLineDownOneLine); Pump(150); }},
        {"char_scroll", [&] { ExecuteCommand(X.Win, cmScrollCharDownOneChar); Pump(150); }},
        {"select_across", [&] { Xdo({"key", "--delay", "40", "shift+Down", "shift+Left"}, 200); }},
        {"flash", [&] { X.Win->EditDraw->TimerFlashCaretEvent(); Pump(100); X.Win->EditDraw->TimerFlashCaretEvent(); }},
    };
    for (const Action& A : Actions) {
        SCOPED_TRACE(A.Name);
        A.Do();
        const TRect Stale = X.StaleOnDisplay(std::string("partial_") + GetParam().Name + "_" + A.Name);
        EXPECT_LT(Stale.Right, Stale.Left) << "the display differs from a fresh window within " << Box(Stale);
    }
}

// The document information showing the caret's line and column: after caret moves by keys (a
// step within the line, a line down, a selection ended) the display shows the label's new place
// at once, in the status bar, on the toolbar and on the file tab.
TEST(PartialDrawWindowLabel, CaretPlaceLabelFollowsKeyMoves) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    for (const TPartsPlace Place : {ppOnStatusbar, ppOnToolbar, ppOnFileTab}) {
        SCOPED_TRACE(static_cast<int>(Place));
        DrawWindow X(u"標準");
        ASSERT_NE(X.Work(), nullptr);
        TAppOption& O = X.T.App->Option();
        O.DocumentInfoPlace = Place;
        O.ToolbarVisible = true;
        // A toolbar set on the file tab shows no parts of its own: the label stands on a toolbar
        // of its own row.
        O.ToolbarOnFileTab = Place != ppOnToolbar;
        O.StatusbarVisible = O.DocumentInfoVisible = true;
        ExecuteCommand(X.Win, cmChangeWorkStyle_DocumentInfoKindCaret);
        X.Win->ReflectWinStyle(true, false, false, false, true);
        X.Form->FormDraw();
        Pump(200);
        ASSERT_TRUE(X.Win->Now.ShowDocumentInfo);
        X.MoveTo(X.BodyPoint(0.3, 0.2));
        Xdo({"click", "1"}, 200);
        // The pointer away from the label: passing over it would repaint it.
        X.MoveTo(X.BodyPoint(0.5, 0.5));
        auto* Label = dynamic_cast<TPartsLabel*>(X.Win->DocumentInfo);
        ASSERT_NE(Label, nullptr);
        const String Before = Label->Text();
        for (const char* Keys : {"Right", "Down", "End", "shift+Left", "Left"}) {
            SCOPED_TRACE(Keys);
            Xdo({"key", Keys}, 200);
            const TRect Stale = X.StaleOnDisplay(std::string("caret_label_") + std::to_string(Place) + "_" + Keys);
            EXPECT_LT(Stale.Right, Stale.Left) << "the display differs from a fresh window within " << Box(Stale);
        }
        EXPECT_NE(StringToUtf8(Label->Text()), StringToUtf8(Before));
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, PartialDrawWindow,
                         testing::Values(DrawCase{"horizontal", u"標準"}, DrawCase{"vertical", u"縦書き"},
                                         DrawCase{"manuscript", u"原稿用紙升目"}, DrawCase{"genko", u"原稿用紙"},
                                         DrawCase{"a4paper", u"A4印刷"}, DrawCase{"genkopaper", u"原稿用紙印刷"}),
                         [](const testing::TestParamInfo<DrawCase>& I) { return std::string(I.param.Name); });
