// The button bar: layout along either axis, invisible buttons closing up, the far-end buttons,
// clicks that need the release over the pressed button, the check badge, and buttons cut off at
// the bar's end.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Application.h"

using namespace formtest;

namespace {

constexpr TAlphaColor FormGround = 0xFFC8D0D8;

class PartsButtonbarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
    TPartsButtonbar* AddBar(int32_t Count, const TRect& R) {
        auto* B = Form.CreatePartsOf<TPartsButtonbar>();
        B->SetButtonCount(Count);
        for (int32_t i = 0; i <= Count; ++i) B->ReflectButtonIcon(i, 100 + i, u"\uE8A4", false);
        B->ReflectRectAndOption(R, 20, 10);
        return B;
    }
    TImageForm Form{400, 300, FormGround};
};

TEST_F(PartsButtonbarTest, LayoutClosesUpAndAlignsTheEnd) {
    auto* Row = AddBar(5, TRect{10, 10, 310, 40});
    EXPECT_EQ(Row->ButtonCount(), 5);
    EXPECT_EQ(Row->GetButtonCommandNo(4), 104);
    EXPECT_EQ(Row->GetButtonCommandNo(5), -1);
    EXPECT_TRUE(Row->GetButtonEnable(-1));
    EXPECT_FALSE(Row->GetButtonCheck(-1));
    Row->ReflectButtonVisible(1, false);
    Row->SetAllRect(Row->AllRect());
    EXPECT_EQ(Row->ButtonItem(0).ButtonRect, (TRect{10, 10, 40, 40}));
    EXPECT_EQ(Row->ButtonItem(1).ButtonRect, TRect{});
    EXPECT_EQ(Row->ButtonItem(2).ButtonRect, (TRect{40, 10, 70, 40}));

    // A column of 6 with the last two at the bottom, the last touching the bottom edge.
    auto* Column = AddBar(6, TRect{350, 10, 380, 290});
    Column->BottomAlignmentButtonCount = 2;
    Column->HeadSpaceRatio = 0.5f;
    Column->SetAllRect(Column->AllRect());
    const int32_t Head = TruncOf(Column->Cust().FontHeight * 0.5);
    EXPECT_EQ(Column->ButtonItem(0).ButtonRect, (TRect{350, 10 + Head, 380, 40 + Head}));
    EXPECT_EQ(Column->ButtonItem(5).ButtonRect, (TRect{350, 260, 380, 290}));
    EXPECT_EQ(Column->ButtonItem(4).ButtonRect, (TRect{350, 230, 380, 260}));
}

// Press and release on one enabled button: OnClick with its index. Released over another
// button, or begun on a disabled one: nothing.
TEST_F(PartsButtonbarTest, ClickNeedsTheReleaseOverThePressedButton) {
    auto* Bar = AddBar(4, TRect{10, 10, 310, 40});
    Bar->ReflectButtonStatus(3, false, false);
    std::vector<int32_t> Clicks;
    Bar->OnClick = [&](int32_t i) { Clicks.push_back(i); };
    Form.Show();
    Press(Form, 25, 25);
    Release(Form, 25, 25);
    Press(Form, 55, 25);
    Release(Form, 85, 25);  // over the next button
    Press(Form, 55, 25);
    Release(Form, 55, 200);  // off the bar
    Press(Form, 115, 25);    // disabled
    Release(Form, 115, 25);
    EXPECT_EQ(Clicks, (std::vector<int32_t>{0}));
    EXPECT_EQ(Bar->SelectButtonIndex, 1);
}

// The badge shows on a checked, enabled button only; a button running past the bar's end never
// paints past it.
TEST_F(PartsButtonbarTest, BadgeAndButtonsCutAtTheEnd) {
    auto* Bar = AddBar(3, TRect{10, 10, 100, 40});
    const TRect Badge{10 + 30 - 10, 10 + 30 - 10, 40, 40};
    const int32_t Plain = Form.Drawn().InkCount(Badge);
    Bar->ReflectButtonStatus(0, true, true);
    const int32_t Checked = Form.Drawn().InkCount(Badge);
    Bar->ReflectButtonStatus(0, false, true);
    const int32_t Disabled = Form.Drawn().InkCount(Badge);
    EXPECT_GT(Checked, Plain);
    EXPECT_LE(Disabled, Plain);  // the disabled icon is paler; no badge

    // The third button covers 70..100 but the bar ends at 90: nothing past 90.
    Bar->SetAllRect(TRect{10, 10, 90, 40});
    Form.Show();
    Move(Form, 85, 25);
    EXPECT_EQ(BoxNot(Form.Drawn(), TRect{90, 0, 200, 100}, FormGround), TRect{});
}

}  // namespace
