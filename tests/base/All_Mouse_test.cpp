#include <gtest/gtest.h>

#include <cstdlib>

#include "base/All_Clipboard.h"
#include "base/All_Mouse.h"
#include "platform/Vcl_Screen.h"

TEST(AllMouse, DragStartAndNearPoints) {
    EXPECT_FALSE(All_IsMouseDragStart({10, 10}, {18, 2}));
    EXPECT_TRUE(All_IsMouseDragStart({10, 10}, {19, 10}));
    EXPECT_TRUE(All_IsMouseDragStart({10, 10}, {10, 1}));

    const int32_t saved = ScreenPixelsPerInch;
    ScreenPixelsPerInch = 192;  // the distance is a 96-DPI size: 8 becomes 16
    EXPECT_TRUE(All_IsPointNear(8, {0, 0}, {15, 15}));
    EXPECT_FALSE(All_IsPointNear(8, {0, 0}, {16, 0}));
    ScreenPixelsPerInch = saved;
    EXPECT_TRUE(All_IsPointNear(8, {0, 0}, {7, -7}));
}

// Without a size of the desktop's (or with a bad one) the pointer is the X cursor library's
// default, 16 points at the primary monitor's DPI: never 0, which put hints under the pointer.
TEST(AllMouse, CursorBaseSizeFallsBackOnMissingOrBadValues) {
    const int32_t Default = PrimaryMonitorPixelsPerInch * 16 / 72;
    ASSERT_GT(Default, 0);
    ::unsetenv("XCURSOR_SIZE");
    EXPECT_EQ(All_CursorBaseSize(), Default * ScreenPixelsPerInch / PrimaryMonitorPixelsPerInch);
    ::setenv("XCURSOR_SIZE", "big", 1);
    EXPECT_EQ(All_CursorBaseSize(), Default * ScreenPixelsPerInch / PrimaryMonitorPixelsPerInch);
    ::setenv("XCURSOR_SIZE", "48", 1);
    EXPECT_EQ(All_CursorBaseSize(), 48);
    const int32_t saved = ScreenPixelsPerInch;
    ScreenPixelsPerInch = 144;
    EXPECT_EQ(All_CursorBaseSize(), 72);
    ScreenPixelsPerInch = saved;
    ::unsetenv("XCURSOR_SIZE");
}

TEST(AllMouse, InitKeepsTheReleaseShiftState) {
    RMouse m;
    m.IsMouseDown = true;
    m.MouseDownButton = mbRight;
    m.MouseDownPointOnWindow = {5, 6};
    m.MouseUpShift.Include(ssCtrl);
    m.Init();
    EXPECT_FALSE(m.IsMouseDown);
    EXPECT_EQ(m.MouseDownButton, mbLeft);
    EXPECT_EQ(m.MouseDownPointOnWindow, (TPoint{0, 0}));
    EXPECT_TRUE(m.MouseUpShift.Contains(ssCtrl));
    EXPECT_EQ(MouseDownOffset, 2);
}

TEST(AllClipboard, UnicodeTextRoundTrip) {
    const String text = u"吾輩は𠮟られた\r\n猫である";
    All_TextToClipboard(text);
    EXPECT_TRUE(All_HasClipboardText());
    EXPECT_EQ(All_TextFromClipboard(), text);
}
