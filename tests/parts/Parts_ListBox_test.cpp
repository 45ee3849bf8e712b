// The list box: kinds and their row layout, name-value rows, FindText and scrolling, checks that
// follow their rows through Del, Move and Exchange, clicks on rows, checks and the buttons, the
// wheel and the keys.

#include <gtest/gtest.h>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Application.h"

using namespace formtest;

namespace {

constexpr TAlphaColor FormGround = 0xFFC8D0D8;

class PartsListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
    }
    TPartsListBox* AddList(TListBoxKind Kind, const String& Comma, const TRect& R = {20, 40, 220, 240},
                           const AInteger& Checks = {}) {
        auto* L = Form.CreatePartsOf<TPartsListBox>();
        L->SetAllRect(R);
        L->ReflectOption(Kind, nullptr, Comma, u"", 0, Checks);
        return L;
    }
    static String Rows(int32_t n) {
        String S;
        for (int32_t i = 0; i < n; ++i) S += (i ? u"," : u"") + IntToStr(i);
        return S;
    }
    TImageForm Form{320, 300, FormGround};
};

// Each kind's line space, check rectangles only in the check kinds, the name column only in the
// name-value kinds; rows follow HalfLineSpace and LineHeight.
TEST_F(PartsListBoxTest, KindsLayOut) {
    const struct {
        TListBoxKind Kind;
        bool Checks, NameColumn;
    } Kinds[] = {{lkListView, false, false},          {lkListSelect, false, false},
                 {lkListCheckSelect, true, false},    {lkListMultiCheckView, true, false},
                 {lkListMultiCheck, true, false},     {lkListNameValue, false, true},
                 {lkListNameValueSelect, false, true}};
    for (const auto& K : Kinds) {
        auto* L = AddList(K.Kind, u"●|強調,説明だけ,a b");
        const RCust& C = L->Cust();
        ASSERT_EQ(L->ItemCount(), 3);
        EXPECT_EQ(L->GetItemText(2), u"a b");  // commas only split
        EXPECT_EQ(L->ItemRects()[1], (TRect{20, 40 + C.HalfLineSpace + C.LineHeight, 220,
                                            40 + C.HalfLineSpace + 2 * C.LineHeight}));
        EXPECT_EQ(RectW(L->CheckRects()[0]) > 0, K.Checks) << K.Kind;
        EXPECT_EQ(L->DivideX() > 0, K.NameColumn) << K.Kind;
        EXPECT_EQ(L->ItemsHeight(), 3 * C.LineHeight + 2 * C.HalfLineSpace);
        EXPECT_FALSE(L->VScrollbarVisible());
    }
}

// Del, Move and Exchange carry the checks with their rows.
TEST_F(PartsListBoxTest, ChecksFollowTheirRows) {
    const struct {
        const char* Name;
        std::function<void(TPartsListBox*)> Act;
        AString Texts;
        int32_t Select;
    } Cases[] = {
        {"Del 1", [](TPartsListBox* L) { L->Del(1); }, {u"c", u"e"}, 0},
        {"Del 2", [](TPartsListBox* L) { L->Del(2); }, {u"e"}, 0},
        {"Del out of range", [](TPartsListBox* L) { L->Del(9); }, {u"c", u"e"}, 0},
        {"Move 4 to 0", [](TPartsListBox* L) { L->Move(4, 0); }, {u"e", u"c"}, 0},
        {"Move 0 to 3", [](TPartsListBox* L) { L->Move(0, 3); }, {u"c", u"e"}, 3},
        {"Move 2 to 4", [](TPartsListBox* L) { L->Move(2, 4); }, {u"e", u"c"}, 4},
        {"Exchange 2 and 0", [](TPartsListBox* L) { L->Exchange(2, 0); }, {u"c", u"e"}, 0},
        {"Exchange 1 and 4", [](TPartsListBox* L) { L->Exchange(1, 4); }, {u"e", u"c"}, 4},
    };
    for (const auto& K : Cases) {
        auto* L = AddList(lkListMultiCheck, u"a,b,c,d,e", {20, 40, 220, 240}, {2, 4});
        K.Act(L);
        EXPECT_EQ(L->CheckItemTexts(), K.Texts) << K.Name;
        EXPECT_EQ(L->SelectIndex, K.Select) << K.Name;
        EXPECT_EQ(L->CursorIndex(), K.Select) << K.Name;
    }
    auto* One = AddList(lkListSelect, u"a");
    One->Del(0);
    EXPECT_EQ(One->SelectIndex, -1);
    EXPECT_EQ(One->CursorIndex(), -1);
}

// Rows that do not fit bring the scrollbar; FindText moves the cursor (not case-sensitive) and
// centres it; a text not in the list scrolls to the top; AdjustScroll brings the cursor in view.
TEST_F(PartsListBoxTest, ScrollAndFind) {
    auto* L = AddList(lkListSelect, Rows(40) + u",Zeta");
    const RCust& C = L->Cust();
    ASSERT_TRUE(L->VScrollbarVisible());
    EXPECT_EQ(L->VScrollBar()->Max(), L->ItemsHeight() - (200 - 2));
    L->FindText(u"zeta");
    EXPECT_EQ(L->CursorIndex(), 40);
    EXPECT_EQ(L->ScrollVolume(), L->VScrollBar()->Max());  // centring asks past the end: clamped
    L->FindText(u"20");
    EXPECT_EQ(L->ScrollVolume(), C.LineHeight * 20 - (198 - C.LineHeight) / 2 + C.HalfLineSpace);
    L->FindText(u"ない");
    EXPECT_EQ(L->CursorIndex(), -1);
    EXPECT_EQ(L->ScrollVolume(), 0);

    L->SelectIndexWithAdjust(30);
    const TRect Row = L->ItemRects()[30];
    EXPECT_EQ(L->ScrollVolume(), Row.Bottom - L->AllRect().Bottom + C.LineHeight / 2);
    L->SelectIndexWithAdjust(5);
    EXPECT_EQ(L->ScrollVolume(), L->ItemRects()[5].Top - L->AllRect().Top - C.LineHeight / 2);
}

// A click on a row selects it; on its check it then toggles the check unless the owner refuses.
TEST_F(PartsListBoxTest, ClicksOnRowsAndChecks) {
    auto* L = AddList(lkListMultiCheck, u"a,b,c");
    int32_t Cursor = 0, Checks = 0;
    bool Allow = true;
    L->OnChangeCursorIndex = [&] { ++Cursor; };
    L->OnCheck = [&] { ++Checks; };
    L->OnCheckChangeEnable = [&](int32_t, bool& Enable) { Enable = Allow; };
    Form.Show();
    const TRect Box = L->CheckRects()[1];
    Press(Form, Box.Left + 2, Box.Top + 2);
    Release(Form, Box.Left + 2, Box.Top + 2);
    EXPECT_EQ(L->SelectIndex, 1);
    EXPECT_EQ(L->Checks(), (AInteger{1}));
    EXPECT_EQ(Cursor, 1);
    EXPECT_EQ(Checks, 1);
    Allow = false;
    Press(Form, Box.Left + 2, Box.Top + 2);
    EXPECT_EQ(L->Checks(), (AInteger{1}));
    EXPECT_EQ(Checks, 1);
    const TRect Row2 = L->ItemRects()[2];
    Press(Form, Row2.Right - 5, Row2.Top + 2);  // the row, not its check
    EXPECT_EQ(L->SelectIndex, 2);
    EXPECT_EQ(Cursor, 3);
}

// A button fires only when released over the button that was pressed.
TEST_F(PartsListBoxTest, ButtonsClickWhereTheyWerePressed) {
    auto* L = Form.CreatePartsOf<TPartsListBox>();
    L->ButtonVisible = true;
    L->SetAllRect(TRect{20, 60, 220, 240});
    L->ReflectOption(lkListSelect, nullptr, u"a,b", u"", 0, {});
    std::vector<int32_t> Clicks;
    L->OnButtonClick = [&](int32_t i) { Clicks.push_back(i); };
    Form.Show();
    ASSERT_EQ(L->ButtonRects().size(), 3u);
    const TRect B0 = L->ButtonRects()[0], B2 = L->ButtonRects()[2];
    EXPECT_EQ(B2.Right - 220, L->Cust().FontHeight - (L->Cust().FontHeight * 3 / 2));
    Press(Form, B0.Left + 1, B0.Top + 2);
    Release(Form, B0.Left + 1, B0.Top + 2);
    Press(Form, B2.Left + 1, B2.Top + 2);
    Release(Form, B0.Left + 1, B0.Top + 2);  // over another button
    Press(Form, B2.Left + 1, B2.Top + 2);
    Release(Form, 300, 290);  // off every button
    EXPECT_EQ(Clicks, (std::vector<int32_t>{0}));
    EXPECT_EQ(L->ButtonDownIndex(), -1);

    // The buttons hidden between press and release: the release clicks nothing.
    Press(Form, B2.Left + 1, B2.Top + 2);
    L->ButtonVisible = false;
    L->SetAllRect(L->AllRect());
    Release(Form, B2.Left + 1, B2.Top + 2);
    EXPECT_EQ(Clicks.size(), 1u);
    EXPECT_EQ(L->ButtonDownIndex(), -1);
}

TEST_F(PartsListBoxTest, WheelAndKeys) {
    auto* Short = AddList(lkListSelect, u"a,b", {20, 10, 120, 200});
    Form.Show();
    Wheel(Form, 50, 50, 0, -120);
    EXPECT_EQ(Short->ScrollVolume(), 0);

    auto* L = AddList(lkListMultiCheck, Rows(30), {150, 10, 300, 200});
    Wheel(Form, 200, 50, 0, -120);
    EXPECT_EQ(L->ScrollVolume(), L->Cust().FontHeight);
    Wheel(Form, 200, 50, 0, 120);
    Wheel(Form, 200, 50, 0, 120);
    EXPECT_EQ(L->ScrollVolume(), 0);

    L->DoChangeActive(true);
    int32_t Cursor = 0;
    L->OnChangeCursorIndex = [&] { ++Cursor; };
    const struct {
        uint16_t Key;
        int32_t To;
    } Keys[] = {{VkPartsEnd, 29}, {VkPartsDown, 29}, {VkPartsUp, 28}, {VkPartsHome, 0}, {VkPartsUp, 0}};
    for (const auto& K : Keys) {
        L->PartsKeyDown(K.Key, u"", TShiftState{});
        EXPECT_EQ(L->CursorIndex(), K.To) << K.Key;
    }
    EXPECT_EQ(Cursor, 3);
    L->PartsKeyDown(0, u" ", TShiftState{});
    EXPECT_EQ(L->Checks(), (AInteger{0}));
}

}  // namespace
