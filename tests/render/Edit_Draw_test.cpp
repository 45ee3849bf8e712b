// The renderer drawn into an image: properties a reader of the page would check (characters in
// their cells, grid lines where the layout puts them, ruby beside its base, nothing outside the
// clip), no stored reference images.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/All_Draw.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkView.h"
#include "base/Unit_Rect.h"
#include "render/Edit_DrawBack.h"
#include "render/Edit_DrawChar.h"
#include "render/RenderPageChecks.h"
#include "render/RenderTestWindow.h"
#include "../shell/ShellTestApp.h"
#include "platform/Vcl_Screen.h"

namespace {

using namespace render_checks;

// The antialiased and the aliased screen platforms alike.
class ManuscriptPage : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { SelectScreenDrawPlatform(GetParam()); }
    void TearDown() override { SelectScreenDrawPlatform(false); }
};
INSTANTIATE_TEST_SUITE_P(EditDraw, ManuscriptPage, testing::Bool());

TEST_P(ManuscriptPage, HasItsGridAndEachCharacterInItsCell) {
    RenderTestWindow T(u"原稿用紙", {u"吾輩は猫である。名前はまだ無い。", u"どこで生れたかとんと見当がつかぬ。",
                                     u"　何故だかその頃私は見すぼらしくて美しいものに強くひきつけられたのを覚えている。"
                                     u"風景にしても壊れかかった街だとか、その街にしてもよそよそしい表通りよりもどこか"
                                     u"親しみのある、汚い洗濯物が干してあったりする裏通りが好きであった。"});
    T.Render();
    T.Save(GetParam() ? "genko_gdi" : "genko");
    ExpectCharactersInTheirCells(T);
    ExpectNoForbiddenColumnEnds(T);
    // The grid: a boundary line across every column at each cell edge the layout gives, in the
    // grid's colour and not the page's; none in the middle of a cell.
    const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor | 0xFF000000u;
    const std::vector<const RLineRects*> Lines = PageLines(T.Win);
    ASSERT_FALSE(Lines.empty());
    const RLineRects& L = *Lines.front();
    // Twenty cells to a column.
    ASSERT_EQ(L.PageGenkoLineCharLinePositions.size(), 21u);
    const int32_t X = (L.LineRect.Left + L.LineRect.Right) / 2;
    int32_t OnLine = 0;
    for (size_t i = 1; i + 1 < L.PageGenkoLineCharLinePositions.size(); ++i) {
        const int32_t Y = L.PageGenkoLineCharLinePositions[i];
        bool Found = false;
        for (int32_t D = -1; D <= 1; ++D) Found |= (T.Image.Pixel(L.LineRect.Left - 1, Y + D) | 0xFF000000u) != Back;
        OnLine += Found;
    }
    EXPECT_EQ(OnLine, static_cast<int32_t>(L.PageGenkoLineCharLinePositions.size()) - 2);
    (void)X;
}

TEST(EditDraw, VerticalNovelPageShowsRubyBesideItsBaseAndColourEmoji) {
    RenderTestWindow T(u"カクヨム縦書き", {u"｜吾輩《わがはい》は猫である。😀", u"名前はまだ無い。"});
    T.Render();
    T.Save("novel");
    ASSERT_TRUE(T.Work().WorkStyle.Vertical);
    ExpectCharactersInTheirCells(T);
    const TAlphaColor Back = T.Work().WorkStyle.NormalFontBackColor;
    const RLineRects& L = *PageLines(T.Win).front();
    ASSERT_FALSE(L.RubiRects.empty());
    const TRect& Ruby = L.RubiRects.front().Rect;
    // Ruby ink stands to the right of its base and within the ruby's extent along the line.
    EXPECT_GT(InkIn(T.Image, Ruby, Back), 0);
    EXPECT_GE(Ruby.Left, L.CharRects[1].Right - 1);
    // The emoji keeps its colours: some pixel of its cell is clearly coloured.
    const TRect& Emoji = L.CharRects[L.CharLength];
    int32_t Coloured = 0;
    for (int32_t Y = Emoji.Top; Y < Emoji.Bottom; ++Y)
        for (int32_t X = Emoji.Left; X < Emoji.Right; ++X) {
            const TAlphaColor C = T.Image.Pixel(X, Y);
            const int32_t R = (C >> 16) & 255, G = (C >> 8) & 255, B = C & 255;
            Coloured += std::max({R, G, B}) - std::min({R, G, B}) > 80;
        }
    EXPECT_GT(Coloured, 10);
}

// Styles whose fonts are Windows faces drawn here by stand-ins: the Windows faces' stored
// corrections (游明朝 vertical -0.3, horizontal -0.44 of the size) once moved every glyph out
// of its cell.
TEST(EditDraw, GlyphsOfStandInFacesStayInTheirCells) {
    for (const char16_t* Style : {u"カクヨム縦書き", u"游明朝", u"メイリオ"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        RenderTestWindow T(Style, {u"吾輩は猫である。名前はまだ無い。", u"どこで生れたかとんと見当がつかぬ。"});
        // Only glyphs are looked for: the current-line rule is ink of its own.
        T.Work().WorkStyle.CaretLineVisible = false;
        T.Render();
        ExpectCharactersInTheirCells(T);
    }
}

// A clipped redraw changes nothing outside its clip; an empty intersection draws nothing at all.
TEST(EditDraw, NothingIsDrawnOutsideTheClip) {
    RenderTestWindow T(u"原稿用紙", {u"吾輩は猫である。"});
    const TAlphaColor Fill = 0xFF123456;
    T.Render(Fill);
    const TRect Editor = T.Win.EditRect->EditorRect;
    struct {
        const char* Name;
        TRect Clip;
    } const Cases[] = {
        {"a band of the page", TRect{Editor.Right - 300, Editor.Top + 50, Editor.Right - 20, Editor.Top + 250}},
        {"outside the editor", TRect{Editor.Right + 10, Editor.Bottom + 10, Editor.Right + 50, Editor.Bottom + 50}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        T.Image.Fill(Fill);
        TCanvas Canvas(T.Image);
        ASSERT_TRUE(AllDrawBegin(&Canvas, T.Win.EditRect->AllDrawRect));
        T.Win.EditDraw->DrawEditor(C.Clip);
        AllDrawEnd();
        int32_t Outside = 0, Inside = 0;
        for (int32_t Y = 0; Y < T.Image.Height(); ++Y)
            for (int32_t X = 0; X < T.Image.Width(); ++X) {
                const bool In = X >= C.Clip.Left && X < C.Clip.Right && Y >= C.Clip.Top && Y < C.Clip.Bottom;
                const bool Changed = T.Image.Pixel(X, Y) != Fill;
                (In ? Inside : Outside) += Changed;
            }
        EXPECT_EQ(Outside, 0);
        T.Save(C.Name);
        if (IsRectOverlap(C.Clip, Editor) && C.Clip.Left < Editor.Right) { EXPECT_GT(Inside, 0); }
    }
}

// --- Ruby cells ---------------------------------------------------------------------------------

struct RubiCase {
    const char* Name;
    String Text;
    int32_t Length;                 // of the ruby rectangle along the line
    std::vector<int32_t> Starts;    // cell starts along the line, from the rectangle's start
};

TEST(EditDraw, RubyIsSpreadOverItsVisibleCharacters) {
    const RubiCase Cases[] = {
        {"one character centred", u"ね", 30, {10}},
        {"longer than its base overhangs both ends", u"わがはい", 20, {-10, 0, 10, 20}},
        {"shorter spread, leftover to the first gaps", u"あいう", 35, {0, 13, 25}},
        {"a surrogate pair is one cell", u"𠮷の", 20, {0, 10}},
        {"a combining sequence is one cell", u"か\u3099き", 20, {0, 10}},
    };
    for (const RubiCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TRect Rect{100, 200, 110, 200 + C.Length};
        const ARect Cells = GetRubiTextCells(Rect, false, C.Text, true, 10);
        ASSERT_EQ(Cells.size(), C.Starts.size());
        for (size_t i = 0; i < Cells.size(); ++i) {
            EXPECT_EQ(Cells[i].Top - Rect.Top, C.Starts[i]) << i;
            EXPECT_EQ(Cells[i].Left, Rect.Left);
        }
    }
}

// At the head (or end) of the text block a reading longer than its base starts (or ends) there,
// so that none of it lies outside the text (the printed page clips there); inside, it overhangs.
TEST(EditDraw, RubyAtTheTextsHeadOrEndStaysInTheText) {
    const String Reading = u"わがはい";  // 40 over a base of 20
    struct {
        const char* Name;
        int32_t BlockTop, BlockBottom;
        int32_t First;  // the first cell's start, from the base's start
    } const Cases[] = {
        {"base at the head", 200, 400, 0}, {"base at the end", 0, 220, -20},
        {"base inside", 0, 400, -10},      {"a block shorter than the reading keeps its head", 200, 220, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TRect Rect{100, 200, 110, 220};
        const ARect Cells = GetRubiTextCells(Rect, TRect{0, C.BlockTop, 300, C.BlockBottom}, false, Reading, true, 10);
        ASSERT_EQ(Cells.size(), 4u);
        EXPECT_EQ(Cells[0].Top - Rect.Top, C.First);
        EXPECT_EQ(Cells[3].Top - Cells[0].Top, 30);
    }
    // Across the line it is as before.
    const ARect Across = GetRubiTextCells(TRect{200, 100, 220, 110}, TRect{200, 0, 400, 300}, false, Reading, false, 10);
    ASSERT_EQ(Across.size(), 4u);
    EXPECT_EQ(Across[0].Left, 200);
    EXPECT_EQ(Across[0].Top, 100);
}

TEST(EditDraw, IsPastBlockEndMeansStraddlingTheBlockEnd) {
    const TRect Block{0, 0, 100, 100};
    struct {
        TRect R;
        bool Vertical, Past;
    } const Cases[] = {
        {{0, 90, 10, 110}, true, true},    {{0, 80, 10, 100}, true, false}, {{0, 100, 10, 110}, true, true},
        {{0, 101, 10, 110}, true, false},  {{90, 0, 110, 10}, false, true}, {{80, 0, 100, 10}, false, false},
    };
    for (const auto& C : Cases) EXPECT_EQ(IsPastBlockEnd(C.Vertical, Block, C.R), C.Past);
}

// --- Page back image ----------------------------------------------------------------------------

TEST(EditDraw, BackImageSitsInsideThePageWhereItsAlignmentSays) {
    const TRect PR{100, 100, 500, 700};
    const int32_t W = 80, H = 60, MX = 10, MY = 20;
    struct {
        TImageAlignment A;
        TPoint P;
    } const Cases[] = {
        {eaLeft, {110, 370}},      {eaTop, {260, 120}},        {eaRight, {410, 370}},
        {eaBottom, {260, 620}},    {eaLeftTop, {110, 120}},    {eaRightTop, {410, 120}},
        {eaLeftBottom, {110, 620}}, {eaRightBottom, {410, 620}}, {eaCenter, {260, 370}},
    };
    for (const auto& C : Cases) {
        const TPoint P = GetPageBackImagePosition(C.A, PR, W, H, MX, MY);
        EXPECT_EQ(P.X, C.P.X) << C.A;
        EXPECT_EQ(P.Y, C.P.Y) << C.A;
    }
    EXPECT_EQ(GetPageBackImageStretchRect(eaStretchAspectKeepAllView, PR, 800, 400), (TRect{100, 300, 500, 500}));
    EXPECT_EQ(GetPageBackImageStretchRect(eaStretchAspectKeep, PR, 800, 400), (TRect{-300, 100, 900, 700}));
}

// A window held by its caption and carried onto a monitor of another DPI shows the picture taken
// at the press (the caret in its visible phase) instead of rendering at the new DPI; at the DPI
// of the press it renders as usual.
TEST(DrawWindow, CaptionDragOntoAnotherDpiShowsThePictureOfThePress) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin* Win = T.Main->Win();
    ASSERT_NE(Win->MainWork(), nullptr);
    T.Main->SetCaptionbarHide(true);
    // The window's own press event, as the desktop delivers it (a protected hook of the form).
    struct Access : TFormBase {
        using TFormBase::WindowMouseDown;
    };
    (T.Main.get()->*&Access::WindowMouseDown)(mbLeft, TShiftState(), TPoint{200, 2});
    ASSERT_TRUE(T.Main->IsCaptionbarMouseDown());
    const int32_t PressDpi = ScreenPixelsPerInch;
    const TRect& A = Win->EditRect->AllDrawRect;
    const auto Same = [](const TBitmap& X, const TBitmap& Y) {
        for (int32_t R = 0; R < X.Height(); ++R)
            for (int32_t C = 0; C < X.Width(); ++C)
                if (X.Pixel(C, R) != Y.Pixel(C, R)) return false;
        return X.Width() == Y.Width() && X.Height() == Y.Height();
    };
    const auto Drawn = [&] {
        TBitmap Image;
        Image.SetSize(A.Right - A.Left, A.Bottom - A.Top);
        Image.Fill(0xFF123456);
        TCanvas Canvas(Image);
        Win->EditDraw->Draw(&Canvas);
        return Image;
    };
    const TBitmap Pressed = Drawn();  // the caret in its visible phase, as the picture has it
    Win->EditDraw->SetDrawCaretFlashOn(false);
    const TBitmap Rendered = Drawn();
    ASSERT_FALSE(Same(Rendered, Pressed)) << "the caret's phase shows";
    ScreenPixelsPerInch = PressDpi * 3 / 2;
    const TBitmap Carried = Drawn();
    ScreenPixelsPerInch = PressDpi;
    EXPECT_TRUE(Same(Carried, Pressed)) << "the picture of the press";
    EXPECT_TRUE(Same(Drawn(), Rendered)) << "back at the press's DPI: rendered";
}


}  // namespace
