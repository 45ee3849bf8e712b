#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <algorithm>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_Screen.h"

namespace {

// Sets ScreenPixelsPerInch for one scope.
struct ScopedPixelsPerInch {
    int32_t saved = ScreenPixelsPerInch;
    explicit ScopedPixelsPerInch(int32_t Ppi) { ScreenPixelsPerInch = Ppi; }
    ~ScopedPixelsPerInch() { ScreenPixelsPerInch = saved; }
};

}  // namespace

TEST(VclScreen, ScalingTruncatesTowardZero) {
    struct Row { int32_t Ppi, Value, Scaled, Unscaled; };
    const Row rows[] = {
        {96, 7, 7, 7},     {96, -7, -7, -7}, {144, 3, 4, 2},   {144, -3, -4, -2},
        {144, 10, 15, 6},  {120, 1, 1, 0},   {120, 2, 2, 1},   {120, 3, 3, 2},
        {192, 5, 10, 2},
    };
    for (const Row& r : rows) {
        ScopedPixelsPerInch ppi(r.Ppi);
        EXPECT_EQ(ScreenDpiScale(r.Value), r.Scaled) << r.Ppi << " " << r.Value;
        EXPECT_EQ(ScreenDpiUnscale(r.Value), r.Unscaled) << r.Ppi << " " << r.Value;
    }
}

TEST(VclScreen, MonitorsOfTheApplicationAndIndexesOutsideThem) {
    int32_t ranEarly = 0;
    Vcl_EnsureApplication();
    EXPECT_TRUE(Vcl_ScreenKnown());
    Vcl_OnScreenKnown([&] { ++ranEarly; });  // the screen is known: runs at once
    EXPECT_EQ(ranEarly, 1);

    const AMonitor monitors = GetMonitors();
    ASSERT_FALSE(monitors.empty());
    EXPECT_EQ(GetMonitorCount(), static_cast<int32_t>(monitors.size()));
    EXPECT_GT(monitors[0].Bounds.Right, monitors[0].Bounds.Left);
    EXPECT_EQ(GetPrimaryMonitorBounds(), monitors[0].Bounds);
    EXPECT_EQ(PrimaryMonitorPixelsPerInch, monitors[0].PixelsPerInch);
    EXPECT_EQ(GetMonitorPixelsPerInch(-1), 96);
    EXPECT_EQ(GetMonitorPixelsPerInch(GetMonitorCount()), 96);

    ScopedPixelsPerInch ppi(200);
    SetCurrentDpiByMonitor(-1);
    EXPECT_EQ(ScreenPixelsPerInch, 200);
    SetCurrentDpiByMonitor(GetMonitorCount());  // a monitor that has gone counts as 96
    EXPECT_EQ(ScreenPixelsPerInch, 96);
    SetCurrentDpiByMonitor(0);
    EXPECT_EQ(ScreenPixelsPerInch, monitors[0].PixelsPerInch);
}

// The program's own cursor: only the vertical text cursor exists, under a positive number; the
// screen then shows it (an image cursor with its hot spot in the middle), and the toolkit's
// cursors come back after it.
TEST(VclScreen, VerticalTextCursorIsInstalledAndShown) {
    Vcl_EnsureApplication();
    EXPECT_NE(GetApplicationObject(), nullptr);
    EXPECT_FALSE(LoadScreenCursor(crVerticalIBeam, u"NOSUCHCURSOR"));
    EXPECT_FALSE(LoadScreenCursor(0, u"VERTICALCURSOR"));
    EXPECT_FALSE(LoadScreenCursor(crIBeam, u"VERTICALCURSOR"));
    ASSERT_TRUE(LoadScreenCursor(crVerticalIBeam, u"VERTICALCURSOR"));
    EXPECT_TRUE(Vcl_ScreenCursorLoaded(crVerticalIBeam));

    SetScreenCursor(crVerticalIBeam);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    const QCursor Shown = *QGuiApplication::overrideCursor();
    EXPECT_EQ(Shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(Shown.hotSpot(), QPoint(16, 16));
    // The bar lies across: its ink is wider than high.
    const QImage Image = Shown.pixmap().toImage();
    int Left = Image.width(), Right = -1, Top = Image.height(), Bottom = -1;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x)
            if (qAlpha(Image.pixel(x, y)) > 0) {
                Left = std::min(Left, x), Right = std::max(Right, x);
                Top = std::min(Top, y), Bottom = std::max(Bottom, y);
            }
    EXPECT_GT(Right - Left, Bottom - Top);
    SetScreenCursor(crIBeam);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    SetScreenCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
