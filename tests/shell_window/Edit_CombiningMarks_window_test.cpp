// Combining marks on a real display (xcb under Xvfb): e + U+0301 and カ + U+3099 are each one
// character, one cell each, in horizontal (「標準」) and vertical (「読書」) writing: é takes a
// letter's cell (no empty cell beside it for the mark), ガ a kanji's; across, the accent's ink lies
// inside its letter's cell. The lines are saved as pictures in the temporary folder. Skipped
// without a display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"
#include "settings/Edit_FileOption.h"

namespace {

using xdotool_run::Pump;

bool OnDisplay() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb";
}

// The number of pixels of R (in window coordinates) that differ from the line's commonest colour.
int32_t InkIn(const TBitmap& Screen, const TRect& Line, const TRect& R) {
    std::map<TAlphaColor, int> Count;
    for (int32_t Y = Line.Top; Y < Line.Bottom; ++Y)
        for (int32_t X = Line.Left; X < Line.Right; ++X) ++Count[Screen.Pixel(X, Y)];
    TAlphaColor Ground = 0;
    for (const auto& [Color, N] : Count)
        if (N > Count[Ground]) Ground = Color;
    int32_t Ink = 0;
    for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
        for (int32_t X = R.Left; X < R.Right; ++X) Ink += Screen.Pixel(X, Y) != Ground;
    return Ink;
}

}  // namespace

TEST(CombiningMarksOnDisplay, MarkDrawnOnItsLetterInOneCell) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "夏ee\u0301カ\u3099国\n")});
    TFormEdit* Form = T.Main.get();
    TWin* Win = Form->Win();
    Form->Show();
    for (const char16_t* Style : {u"標準", u"読書"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        Win->CurrentTextFile->Option()->FileStyleName = Style;
        Win->ReflectWinStyle(true, false, false, false, true);
        Pump(500);
        const bool V = Win->MainWork()->WorkStyle.Vertical;
        ASSERT_EQ(V, String(Style) == u"読書");
        const RLineRects L = Win->EditRect->LineNoToLineRectsRecord(wpMain, 0);
        ASSERT_TRUE(L.Enable);
        ASSERT_EQ(L.CharLength, 5) << "夏, e, é, ガ and 国: each mark joins its letter";
        TEditWorkView& View = *Win->MainWork()->View;
        EXPECT_EQ(StringToUtf8(View.GetViewChar(pnBody, 0, 3).OneChar), StringToUtf8(u"e\u0301"));
        EXPECT_EQ(StringToUtf8(View.GetViewChar(pnBody, 0, 4).OneChar), StringToUtf8(u"カ\u3099"));
        const auto Along = [V](const TRect& R) { return V ? R.Bottom - R.Top : R.Right - R.Left; };
        const int32_t Letter = Along(L.CharRects[2]), Kanji = Along(L.CharRects[5]);
        EXPECT_LE(Along(L.CharRects[3]), Letter + Letter / 2) << "é takes a letter's cell, no room for a lone mark";
        EXPECT_EQ(Along(L.CharRects[4]), Kanji) << "ガ takes a kanji's cell";
        const TBitmap Screen = Form->GrabWindowFromScreen();
        const TRect& R = L.LineRect;
        TBitmap Image(R.Right - R.Left, R.Bottom - R.Top);
        for (int32_t Y = 0; Y < Image.Height(); ++Y)
            for (int32_t X = 0; X < Image.Width(); ++X) Image.SetPixel(X, Y, Screen.Pixel(R.Left + X, R.Top + Y));
        const std::filesystem::path File =
            std::filesystem::temp_directory_path() / (V ? "vellumo_combining_vertical.png" : "vellumo_combining_horizontal.png");
        Image.SaveToPngFile(Utf8ToString(File.string()));
        std::printf("grab: %s\n", File.string().c_str());
        // Each cell holds ink. é holds more than the e before it (the caret stands at 夏): its
        // accent is drawn in its cell, across and down the column, where é lies on its side as e
        // does; nothing is drawn between the two letters.
        for (int32_t I = 1; I <= 5; ++I) EXPECT_GT(InkIn(Screen, R, L.CharRects[I]), 0) << I;
        EXPECT_GT(InkIn(Screen, R, L.CharRects[3]), InkIn(Screen, R, L.CharRects[2]));
        const TRect Gap = V ? TRect{R.Left, L.CharRects[2].Bottom, R.Right, L.CharRects[3].Top}
                            : TRect{L.CharRects[2].Right, R.Top, L.CharRects[3].Left, R.Bottom};
        EXPECT_EQ(InkIn(Screen, R, Gap), 0) << "ink between e and é";
    }
}
