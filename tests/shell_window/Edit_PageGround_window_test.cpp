// The ground of a page and around the papers when the writer sets its colour to "設定なし"
// (colour 0), as the display shows it: an editor window of this process on a real display (xcb
// under Xvfb). The window's picture is drawn over the previous one in the form's back buffer, so
// a ground left unfilled keeps showing whatever was there (old lines under new ones after a
// scroll). Here the back buffer is first filled with a marker colour: after a paint none of it may
// be left in the pane. Skipped without a display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "platform/Vcl_Bitmap.h"
#include "shell/Edit_OptionStyle.h"

namespace {

using xdotool_run::Pump;

constexpr TAlphaColor Marker = 0xFFFF00FF;

std::string Text() {
    std::string S;
    for (int i = 0; i < 60; ++i) S += "　吾輩は｜猫《ねこ》である。名前はまだ無い。" + std::to_string(i) + "\n";
    return S;
}

struct GroundCase {
    const char* Name;
    const char16_t* Style;
    bool PaperGround;  // the ground around the papers, else the page's own ground
};

class PageGroundWindow : public testing::TestWithParam<GroundCase> {};

}  // namespace

TEST_P(PageGroundWindow, AGroundWithoutColourCoversThePreviousPicture) {
    const char* Platform = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") || !Platform || std::string(Platform) != "xcb") GTEST_SKIP() << "needs an X display";
    const GroundCase& C = GetParam();
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", Text())});
    TFormEdit* Form = T.Main.get();
    TWin* Win = Form->Win();
    MenuExecuteShowTime = 0;
    Form->SetBounds(20, 20, 1200, 800);
    Form->Show();
    Pump(400);
    ChangeFileStyle(String(C.Style), true);
    TWork* Main = Win->MainWork();
    ASSERT_NE(Main, nullptr);
    if (C.PaperGround) {
        ASSERT_TRUE(Main->Now.PaperVisible);
        Main->WorkStyle.PaperGroundColor = 0;
    } else {
        Main->WorkStyle.NormalFontBackColor = 0;
    }
    Win->ReflectWorkStyle(Main, false, false, false, false, false, -1);
    Pump(200);
    Form->FormFillColor(Marker);
    Form->FormDraw();
    Pump(200);
    const TBitmap Shown = Form->GrabWindowFromScreen();
    const TRect Body = Main->BodyRect();
    int Left = 0;
    for (int32_t Y = Body.Top; Y < std::min(Body.Bottom, Shown.Height()); ++Y)
        for (int32_t X = Body.Left; X < std::min(Body.Right, Shown.Width()); ++X)
            if ((Shown.Pixel(X, Y) & 0xFFFFFF) == (Marker & 0xFFFFFF)) ++Left;
    EXPECT_EQ(Left, 0) << "pixels of the previous picture left in the pane";
    MenuExecuteShowTime = 100;
}

INSTANTIATE_TEST_SUITE_P(Styles, PageGroundWindow,
                         testing::Values(GroundCase{"Vertical", u"縦書き", false},
                                         GroundCase{"Horizontal", u"標準", false},
                                         GroundCase{"Manuscript", u"原稿用紙升目", false},
                                         GroundCase{"PaperGround", u"A4印刷", true}),
                         [](const testing::TestParamInfo<GroundCase>& I) { return std::string(I.param.Name); });
