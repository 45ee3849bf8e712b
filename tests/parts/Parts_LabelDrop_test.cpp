// The drop-down label: its options, owner-drawn rows, choosing, and a press on the open chooser.

#include <gtest/gtest.h>

#include "PartsImageForm.h"
#include "parts/Parts_LabelDrop.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_StringList.h"

namespace {

class PartsLabelDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_EnsureApplication();
        MenuExecuteShowTime = 0;
        Form.Show();
        Drop = Form.CreatePartsOf<TPartsLabelDrop>();
        Drop->SetAllRect(TRect{10, 10, 200, 40});
        Drop->OnDropMenuClick = [this](const RMenuItem& Item) { Chosen.push_back(Item.Index); };
    }
    void TearDown() override { MenuExecuteShowTime = 100; }
    void PressIt() { Drop->PartsMouseDown(mbLeft, {}, TPoint{50, 20}, TPoint{150, 120}); }
    TImageForm Form{220, 60, 0xFFD0D4DC};
    TPartsLabelDrop* Drop = nullptr;
    std::vector<int32_t> Chosen;
};

TEST_F(PartsLabelDropTest, OptionsShowTheChosenItem) {
    const struct {
        String Comma;
        int32_t Index;
        String Text;
    } Rows[] = {{u"一,二,三", 1, u"二"}, {u"一,二,三", 5, u""}, {u"一,二,三", -1, u""}, {u"", 0, u""}};
    for (const auto& R : Rows) {
        Drop->ReflectOption(R.Comma, nullptr, R.Index);
        EXPECT_EQ(Drop->Text(), R.Text) << R.Index;
    }
    TStringList L(AString{u"甲", u"乙"});
    Drop->ReflectOption(String(), &L, 1);
    EXPECT_EQ(Drop->Text(), u"乙");
    EXPECT_EQ(Drop->DropMenuItemCount(), 2);
    EXPECT_EQ(Drop->Cust().FontName, u"Yu Gothic UI");
}

TEST_F(PartsLabelDropTest, OwnerDrawnRowsAndAPressOnTheOpenChooser) {
    int32_t Drawn = 0;
    Drop->OnCustomDrawMenuItem = [&](const TRect&, const RMenuItem&, bool, const RCust&) { ++Drawn; };
    Drop->SetDropMenuItemCount(4);
    PressIt();
    ASSERT_TRUE(Drop->DropMenuShowing());
    ASSERT_EQ(Drop->DropMenuForm()->MenuItemCount(), 4);
    EXPECT_GT(Drawn, 0);
    Drop->DropMenuForm()->MenuIndex = 2;
    Drop->ExecuteMenuItemByKey();
    EXPECT_EQ(Chosen, std::vector<int32_t>{2});
    EXPECT_EQ(Drop->DropMenuIndex(), 2);
    EXPECT_EQ(Drop->Text(), u"");
    EXPECT_FALSE(Drop->DropMenuShowing());
    // Open, then a press on it closes the menu and does not open it again.
    PressIt();
    ASSERT_TRUE(Drop->DropMenuShowing());
    PressIt();
    EXPECT_FALSE(Drop->DropMenuShowing());
    EXPECT_FALSE(Drop->DropMenuForm()->NoActiveFormShowing());
    PressIt();
    EXPECT_TRUE(Drop->DropMenuShowing());
}

// Set to the right end, the text ends before the drop button, which would cover it.
TEST_F(PartsLabelDropTest, RightAlignedTextStandsClearOfTheButton) {
    Drop->Alignment = amJituki;
    Drop->ReflectOption(u"すべて,人物", nullptr, 0);
    const TDrawImage Image = Form.Drawn();
    const int32_t ButtonLeft = 200 - 30;
    const TRect Ink = BoxNot(Image, TRect{12, 12, ButtonLeft, 38}, Image.At(14, 14) | 0xFF000000);
    // Three characters of the label's font, whole, left of the button.
    EXPECT_GE(Ink.Right - Ink.Left, Drop->Cust().FontHeight * 2);
    EXPECT_LT(Ink.Right, ButtonLeft);
}

}  // namespace
