// Greek letters in vertical writing on a real display (xcb under Xvfb): in 「読書」 with
// ギリシャ文字も縦書きにする on, α β Ω stand upright, each in a cell as tall as a kanji's, and on the
// screen blank rows part them from their neighbours; with the switch off they lie on their side
// in shorter cells. The column is saved as a picture in the temporary folder. Skipped without a
// display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "document/Edit_TextFile.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_Parts.h"

namespace {

using xdotool_run::Pump;

bool OnDisplay() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb";
}

struct GreekColumn {
    GreekColumn() {
        T.Start({T.User.Document("a.txt", "αβΩ国\n")});
        Form = T.Main.get();
        Win = Form->Win();
        Win->CurrentTextFile->Option()->FileStyleName = u"読書";
        Win->ReflectWinStyle(true, false, false, false, true);
        Form->Show();
        Pump(500);
    }
    TWork& Work() { return *Win->MainWork(); }
    void SetUprightGreek(bool B) {
        RValue V = Win->WinStyle.WorkStyles[wpMain].GetValue(oiVerticalGreece);
        V.B = B;
        TAppOption& O = T.App->Option();
        Win->EditParts->OptionEditChanged(oiVerticalGreece, V, O.ColorRegular, O.ColorHistory);
        Pump(300);
    }
    RLineRects Line() const { return Win->EditRect->LineNoToLineRectsRecord(wpMain, 0); }
    // The first line's column as the display shows it, saved under Name in the temporary folder.
    TBitmap Column(const RLineRects& L, const char* Name) {
        const TBitmap Screen = Form->GrabWindowFromScreen();
        const TRect& R = L.LineRect;
        TBitmap Image(R.Right - R.Left, R.Bottom - R.Top);
        for (int32_t Y = 0; Y < Image.Height(); ++Y)
            for (int32_t X = 0; X < Image.Width(); ++X) Image.SetPixel(X, Y, Screen.Pixel(R.Left + X, R.Top + Y));
        const std::filesystem::path File = std::filesystem::temp_directory_path() / Name;
        Image.SaveToPngFile(Utf8ToString(File.string()));
        std::printf("grab: %s\n", File.string().c_str());
        return Image;
    }
    ShellTestApp T;
    TFormEdit* Form = nullptr;
    TWin* Win = nullptr;
};

// Whether row Y of Image holds any pixel that differs from the picture's commonest colour.
struct Ink {
    explicit Ink(const TBitmap& AImage) : Image(AImage) {
        std::map<TAlphaColor, int> Count;
        for (int32_t Y = 0; Y < Image.Height(); ++Y)
            for (int32_t X = 0; X < Image.Width(); ++X) ++Count[Image.Pixel(X, Y)];
        for (const auto& [Color, N] : Count)
            if (N > Count[Ground]) Ground = Color;
    }
    bool Row(int32_t Y) const {
        for (int32_t X = 0; X < Image.Width(); ++X)
            if (Image.Pixel(X, Y) != Ground) return true;
        return false;
    }
    const TBitmap& Image;
    TAlphaColor Ground = 0;
};

}  // namespace

TEST(UprightGreekOnDisplay, LettersTakeFullCellsAndDoNotOverlap) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    GreekColumn G;
    ASSERT_TRUE(G.Work().WorkStyle.Vertical);
    ASSERT_TRUE(G.Work().WorkStyle.VerticalGreece) << "on in the built-in style";

    RLineRects L = G.Line();
    ASSERT_TRUE(L.Enable);
    ASSERT_EQ(L.CharLength, 4);
    const int32_t Kanji = L.CharRects[4].Bottom - L.CharRects[4].Top;
    for (int32_t I = 1; I <= 3; ++I) {
        SCOPED_TRACE(I);
        EXPECT_TRUE(G.Work().View->GetViewChar(pnBody, 0, I).Status.Contains(csGreece));
        EXPECT_EQ(L.CharRects[I].Bottom - L.CharRects[I].Top, Kanji) << "an upright letter is as tall as a kanji";
        EXPECT_LE(L.CharRects[I].Bottom, L.CharRects[I + 1].Top);
    }
    // On the screen a blank row parts α from β and Ω from the kanji (β's tail may touch Ω in a
    // full cell), so no letter covers another.
    const TBitmap On = G.Column(L, "vellumo_upright_greek_on.png");
    const Ink InkOn(On);
    for (int32_t I : {1, 3}) {
        SCOPED_TRACE(I);
        const int32_t From = (L.CharRects[I].Top + L.CharRects[I].Bottom) / 2 - L.LineRect.Top;
        const int32_t To = (L.CharRects[I + 1].Top + L.CharRects[I + 1].Bottom) / 2 - L.LineRect.Top;
        bool Blank = false;
        for (int32_t Y = From; Y < To && !Blank; ++Y) Blank = !InkOn.Row(Y);
        EXPECT_TRUE(Blank) << "letters " << I << " and " << I + 1 << " touch";
    }

    // Off, the letters lie on their side, in cells shorter than a kanji's.
    G.SetUprightGreek(false);
    L = G.Line();
    ASSERT_EQ(L.CharLength, 4);
    for (int32_t I = 1; I <= 3; ++I) {
        SCOPED_TRACE(I);
        EXPECT_FALSE(G.Work().View->GetViewChar(pnBody, 0, I).Status.Contains(csGreece));
        EXPECT_LT(L.CharRects[I].Bottom - L.CharRects[I].Top, Kanji);
    }
    G.Column(L, "vellumo_upright_greek_off.png");

    // On again, they stand upright in full cells once more.
    G.SetUprightGreek(true);
    L = G.Line();
    for (int32_t I = 1; I <= 3; ++I) EXPECT_EQ(L.CharRects[I].Bottom - L.CharRects[I].Top, Kanji) << I;
}
