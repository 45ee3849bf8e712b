// The fixed heading band on a real display (xcb under Xvfb), driven with xdotool: in 「章立て」 a
// short first heading and a long second one; Ctrl+End takes the caret into the second chapter and
// the band shows its heading spread out character by character, exactly as a new application of
// the style draws it. Skipped without a display or without xdotool.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"
#include "settings/Edit_FileOption.h"

namespace {

using xdotool_run::Pump;
using xdotool_run::Xdo;

bool Ready() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb" &&
           xdotool_run::HaveXdotool();
}

// What the display shows of rectangle R of the form's client area.
std::vector<TAlphaColor> Shot(TFormEdit& Form, const TRect& R) {
    const TBitmap Screen = Form.GrabWindowFromScreen();
    std::vector<TAlphaColor> Pixels;
    for (int32_t Y = R.Top; Y < R.Bottom && Y < Screen.Height(); ++Y)
        for (int32_t X = R.Left; X < R.Right && X < Screen.Width(); ++X) Pixels.push_back(Screen.Pixel(X, Y) & 0xFFFFFF);
    return Pixels;
}

TEST(HeadingFixOnDisplay, CtrlEndShowsTheLongHeadingSpreadOut) {
    if (!Ready()) GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "□一\n本文\n□とても長い長い見出しの第二夜です\n本文二\n")});
    TFormEdit& Form = *T.Main;
    TWin* Win = Form.Win();
    ASSERT_NE(Win, nullptr);
    Win->CurrentTextFile->Option()->FileStyleName = u"章立て";
    Win->ReflectWinStyle(true, false, false, false, true);
    TWork* Work = Win->FocusWork();
    ASSERT_NE(Work, nullptr);
    ASSERT_TRUE(Work->Now.HeadingFixVisible);
    Form.Show();
    Pump(500);
    Form.SetFocus();
    Work->Caret->JumpStringPoint(RStringPoint{1, 1}, cdNone, mcNormal);
    Pump(300);
    ASSERT_EQ(Work->Now.HeadingStringNo, 0);

    // The keys go to the window under the pointer: a point in the body first.
    const TRect Body = Work->BodyRect();
    const TPoint In = Form.ClientToScreen(TPoint{(Body.Left + Body.Right) / 2, (Body.Top + Body.Bottom) / 2});
    ASSERT_TRUE(Xdo({"mousemove", std::to_string(In.X), std::to_string(In.Y)}, 200));
    ASSERT_TRUE(Xdo({"key", "ctrl+End"}, 500));
    ASSERT_EQ(Work->Now.HeadingStringNo, 2) << "Ctrl+End reached the second chapter";
    EXPECT_EQ(StringToUtf8(Work->View->GetHeadingFixViewText()), "とても長い長い見出しの第二夜です");

    // Every character of the band has a place of its own along it.
    const RWorkRects& WR = Win->EditRect->WorksRects[Work->WorkPain];
    const RLineRects& L = WR.HeadingFixLineRects;
    ASSERT_EQ(L.CharLength, 16);
    std::set<std::pair<int32_t, int32_t>> Places;
    for (int32_t I = 1; I <= L.CharLength; ++I) Places.insert({L.CharRects[I].Left, L.CharRects[I].Top});
    EXPECT_EQ(Places.size(), 16u) << "characters piled on one spot";

    // On the screen: the band as the key left it is the band a new application of the style draws.
    const TRect Band = WR.HeadingFixRect;
    ASSERT_GT(Band.Right - Band.Left, 0);
    ASSERT_GT(Band.Bottom - Band.Top, 0);
    const std::vector<TAlphaColor> AfterKey = Shot(Form, Band);
    Win->ReflectWinStyle(true, false, false, false, true);
    Pump(500);
    ASSERT_EQ(Work->Now.HeadingStringNo, 2);
    const std::vector<TAlphaColor> AfterStyle = Shot(Form, Band);
    ASSERT_FALSE(AfterKey.empty());
    ASSERT_EQ(AfterKey.size(), AfterStyle.size());
    size_t Differ = 0;
    for (size_t I = 0; I < AfterKey.size(); ++I) Differ += AfterKey[I] != AfterStyle[I];
    EXPECT_EQ(Differ, 0u) << "of " << AfterKey.size() << " pixels of the band";
}

}  // namespace
