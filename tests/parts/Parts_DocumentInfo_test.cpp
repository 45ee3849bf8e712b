// The document-info label drawn as the status line shows it: the gauge of a deadline kind (frame
// colour by threshold, the back over the reached share), the count that comes back from the
// worker shown at the next paint, the click cycle and the width by kind.

#include <gtest/gtest.h>

#include <vector>

#include "../document/DocumentInfoTestDoc.h"
#include "FormEvents.h"
#include "PartsImageForm.h"
#include "parts/Parts_DocumentInfo.h"

using namespace documentinfotest;
using namespace formtest;

namespace {

constexpr TAlphaColor StatusGround = 0xFFF0F0EC;

// The colours of the label on the status line: front, back of the bar, ground, accent, its font.
RCust StatusCust() {
    RCust C;
    C.Init();
    C.FrontColor = 0xFF182040;
    C.BackColor = 0xFFDCE6F4;
    C.GroundColor = 0xFFFFFFF9;
    C.AccentColor = 0xFFFFAA55;
    C.FontName = u"BIZ UDPゴシック";
    C.FontSize = 9.5f;
    C.LineWidthRatio = 0.2f;
    return C;
}

// A label as the window makes it: back shown, rounded, a click moves to the next kind.
TPartsDocumentInfo* AddInfo(TFormParts& Form, TDocumentInfoWin& Win, TDocumentInfoWork& Work, TDocumentInfoKind Kind,
                            const TRect& Rect) {
    auto* L = Form.CreatePartsOf<TPartsDocumentInfo>();
    L->SetCust(StatusCust());
    L->BackVisible = true;
    L->IsRoundRect = true;
    L->OnMouseClick = [L] { L->ToggleDocumentInfoKind(); };
    L->Info().ReflectWin(&Win);
    L->Info().ReflectWork(&Work);
    L->Info().DocumentInfoKind = Kind;
    L->SetAllRect(Rect);
    L->RefreshDocumentInfo();
    return L;
}

class PartsDocumentInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
};

// Thirty strings of 40 full-width characters on a 40-column manuscript grid: 60 view lines, 3.0
// sheets of 20 lines. Each deadline puts the gauge on another threshold.
TEST_F(PartsDocumentInfoTest, GaugeFrameAndShareByThreshold) {
    const struct {
        float Deadline;
        int32_t Percent;
        TAlphaColor Frame;
        int32_t FrameWidth;
    } Rows[] = {
        {2.5f, 120, 0xFFEE3333, 3}, {3.1f, 96, 0xFF2266DD, 1}, {4, 75, 0xFF66CC77, 1},
        {5, 60, 0xFF88AA55, 1},     {10, 30, 0xFF999999, 1},
    };
    constexpr int32_t RowHeight = 36, Top = 8, Left = 16, Height = 24;
    TImageForm Form(300, Top + RowHeight * static_cast<int32_t>(std::size(Rows)), StatusGround);
    RDoc D(false, AString(30, String(40, u'あ')), 40);
    D.Gengko = true;
    std::vector<RWin> Wins(std::size(Rows));
    std::vector<TPartsDocumentInfo*> Labels;
    for (size_t I = 0; I < std::size(Rows); ++I) {
        Wins[I].Option.DocumentDeadlineGenkoPaperCount = Rows[I].Deadline;
        const int32_t Y = Top + RowHeight * static_cast<int32_t>(I);
        // The label takes the width its kind asks for.
        TPartsDocumentInfo* L = AddInfo(Form, Wins[I], D, dikGenkoPaperCount, TRect{Left, Y, Left, Y + Height});
        L->SetAllRect(TRect{Left, Y, Left + L->GetPartsWidth(), Y + Height});
        Labels.push_back(L);
    }
    const TDrawImage Image = Form.Drawn();
    Image.Save("documentinfo-gauges");
    for (size_t I = 0; I < std::size(Rows); ++I) {
        const auto& R = Rows[I];
        const TPartsDocumentInfo* L = Labels[I];
        const TRect& r = L->AllRect();
        const RCust& C = L->Cust();
        EXPECT_EQ(L->GraphPercent, R.Percent);
        EXPECT_EQ(L->Text(), u"原稿用紙 3.0 / " + SingleToText(R.Deadline, 1, false) + u" 枚");
        // The frame, crisp and square: a gauge is drawn square on a rounded label.
        const int32_t Mid = (r.Left + r.Right) / 2;
        EXPECT_EQ(CountColour(Image, TRect{Mid, r.Top - 4, Mid + 1, r.Top + 4}, R.Frame), R.FrameWidth) << R.Percent;
        EXPECT_GE(CountColour(Image, TRect{r.Left - 3, r.Top + 2, r.Left + 2, r.Top + 3}, R.Frame), 1) << R.Percent;
        // The back over the reached share from the left, the ground over the rest.
        const int32_t Width = r.Right - r.Left;
        const int32_t Rest = static_cast<int32_t>(Width * (100.0 - R.Percent) / 100);
        const TRect Row{r.Left + 1, r.Top + 3, r.Right - 1, r.Top + 4};
        int32_t FirstGround = -1;
        for (int32_t X = Row.Left; X < Row.Right && FirstGround < 0; ++X)
            if (Image.At(X, Row.Top) == (C.GroundColor & 0xFFFFFF)) FirstGround = X;
        EXPECT_EQ(FirstGround, Rest > 0 ? r.Right - Rest : -1) << R.Percent;
        EXPECT_EQ(CountColour(Image, Row, C.BackColor) + CountColour(Image, Row, C.GroundColor), Width - 2);
        // The text: ink in the middle of the label, not touching its ends.
        const TRect Ink = Image.InkBox(TRect{r.Left + 4, r.Top + 2, r.Right - 4, r.Bottom - 2});
        EXPECT_GT(Image.InkCount(Ink), 60) << R.Percent;
        EXPECT_NEAR((Ink.Top + Ink.Bottom) / 2, (r.Top + r.Bottom) / 2, 2) << R.Percent;
        EXPECT_NEAR((Ink.Left + Ink.Right) / 2, (r.Left + r.Right) / 2, 3) << R.Percent;
    }
}

// The count made on the worker reaches the label at the window's next paint; the caret kind has
// no frame; a selection frames the count in the accent colour.
TEST_F(PartsDocumentInfoTest, CountShowsAtTheNextPaint) {
    TImageForm Form(300, 40, StatusGround);
    RDoc D(true, {u"あいうえお", u"かきくけこ"});
    RWin W;
    W.Option.DocumentDeadlineCharCount = 40;
    TPartsDocumentInfo* L = AddInfo(Form, W, D, dikCharCount, TRect{16, 8, 216, 32});
    EXPECT_EQ(L->Text(), u"計算中...");
    ASSERT_TRUE(RunUntil([&] { return D.A.AllCharCountDone.load(); }));
    EXPECT_GE(W.Invalidated, 1);
    const TDrawImage Image = Form.Drawn();
    Image.Save("documentinfo-charcount");
    EXPECT_EQ(L->Text(), u"10 / 40 文字");
    EXPECT_TRUE(L->FrameVisible);
    EXPECT_EQ(L->FrameColor, 0xFF999999u);
    EXPECT_GT(Image.InkCount(L->AllRect()), 60);

    D.Select = true;
    L->RefreshDocumentInfo();
    EXPECT_EQ(L->Text(), u"5 / 40 文字");
    EXPECT_EQ(L->FrameColor, L->Cust().AccentColor);
    EXPECT_TRUE(L->FrameFat);

    L->ClearLabel();
    EXPECT_EQ(L->Text(), u"");
}

// A click moves on to the next kind; the all-in-one kind and a label without a pane take no press.
TEST_F(PartsDocumentInfoTest, ClickMovesToTheNextKind) {
    TImageForm Form(300, 40, StatusGround);
    RDoc D(false, {u"本文"});
    RWin W;
    TPartsDocumentInfo* L = AddInfo(Form, W, D, dikCaret, TRect{16, 8, 216, 32});
    Form.Show();
    EXPECT_EQ(L->Text(), u"1行 1字");
    Press(Form, 30, 20);
    Release(Form, 30, 20);
    EXPECT_EQ(L->Info().DocumentInfoKind, dikCharCount);

    L->Info().DocumentInfoKind = dikAll;
    Press(Form, 30, 20);
    Release(Form, 30, 20);
    EXPECT_EQ(L->Info().DocumentInfoKind, dikAll);
    EXPECT_FALSE(L->IsMouseDown());

    L->Info().DocumentInfoKind = dikCaret;
    L->Info().ReflectWork(nullptr);
    Press(Form, 30, 20);
    EXPECT_FALSE(L->IsMouseDown());
}

// The width by kind counts half font heights of the part's own colour set.
TEST_F(PartsDocumentInfoTest, WidthByKindInHalfFontHeights) {
    TImageForm Form(300, 40, StatusGround);
    RDoc D(false, {u"本文"});
    RWin W;
    TPartsDocumentInfo* L = AddInfo(Form, W, D, dikCaret, TRect{16, 8, 216, 32});
    const int32_t Half = L->Cust().HalfFontHeight;
    ASSERT_GT(Half, 0);
    EXPECT_EQ(L->GetPartsWidth(), 21 * Half);
    L->Info().DocumentInfoKind = dikCharCount;
    W.Option.DocumentDeadlineCharCount = 1000;
    EXPECT_EQ(L->GetPartsWidth(), 30 * Half);
    RCust Bigger = StatusCust();
    Bigger.FontSize = 19;
    L->SetCust(Bigger);
    EXPECT_EQ(L->GetPartsWidth(), 30 * L->Cust().HalfFontHeight);
    EXPECT_GT(L->Cust().HalfFontHeight, Half);
    L->Info().ReflectWin(nullptr);
    EXPECT_EQ(L->GetPartsWidth(), 0);
}

}  // namespace
