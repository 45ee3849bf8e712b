// Node-only editing on a real display (xcb under Xvfb), driven with xdotool: the outline bar
// shown, the node of a heading without body text picked there. The pane then shows that node,
// empty, with its heading in the fixed band: nothing of the node it came from stays on the screen,
// and a double click on the empty body gives the node its input line. Skipped without a display or
// without xdotool.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../shell/ShellTestApp.h"
#include "ScreenDiff.h"
#include "XdotoolRun.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WorkView.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_OptionStyle.h"

namespace {

using xdotool_run::Pump;
using xdotool_run::Xdo;

bool Skip() { return xdotool_run::CannotDriveWindow(); }

// The pixels of rectangle R that differ between two pictures.
int32_t Differ(const TBitmap& A, const TBitmap& B, const TRect& R) {
    int32_t Count = 0;
    for (int32_t Y = R.Top; Y < R.Bottom && Y < A.Height() && Y < B.Height(); ++Y)
        for (int32_t X = R.Left; X < R.Right && X < A.Width() && X < B.Width(); ++X)
            Count += (A.Pixel(X, Y) & 0xFFFFFF) != (B.Pixel(X, Y) & 0xFFFFFF);
    return Count;
}

void Save(const TBitmap& B, const char* Name) {
    if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
        B.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + ".png"));
}

TPoint Middle(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

bool ClickAt(TFormEdit& Form, const TPoint& P, int Clicks = 1) {
    const TPoint S = Form.ClientToScreen(P);
    return Xdo({"mousemove", std::to_string(S.X), std::to_string(S.Y)}, 150) &&
           Xdo({"click", "--repeat", std::to_string(Clicks), "--delay", "80", "1"}, 400);
}

}  // namespace

// The last heading of the text has no body: picking it in the outline empties the body and the
// band shows its heading, on the screen as in the pane's state; a double click opens its line.
TEST(NodeOnlyOnDisplay, AnEmptyNodePickedInTheOutlineShowsEmpty) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "□第一章\n吾輩は猫である。名前はまだ無い。\nどこで生れたかとんと見当がつかぬ。\n"
                                      "□第二章\n何でも薄暗いじめじめした所で泣いていた。\n□終章")});
    TFormEdit& Form = *T.Main;
    TWin* Win = Form.Win();
    ASSERT_NE(Win, nullptr);
    Form.SetBounds(20, 20, 1500, 950);
    Form.Show();
    Pump(400);
    Form.SetFocus();
    Pump(200);
    ChangeFileStyle(u"章立て", true);
    Win->ChangeSidebar(sbOutline, true);
    TWork* Work = Win->MainWork();
    ASSERT_NE(Work, nullptr);
    if (!Work->WorkStyle.NodeOnlyMode) ExecuteCommand(Win, cmChangeWorkStyle_NodeOnlyMode);
    Work = Win->MainWork();
    ASSERT_TRUE(Work->Now.NodeOnlyMode);
    ASSERT_TRUE(Work->Now.HeadingFixVisible);
    Win->ActiveEditor();
    Form.FormDraw();
    Pump(400);
    const int32_t Strings = Work->Analyze->StringCount();
    ASSERT_EQ(Strings, 6);

    // The outline's rows are the headings: the first chapter, then the last heading.
    const RSideBarRects& S = Win->EditRect->SideBarRects;
    const int32_t LH = Win->SidebarCust.LineHeight > 0 ? Win->SidebarCust.LineHeight : Win->CustUi.LineHeight;
    ASSERT_GT(LH, 0);
    const auto PickRow = [&](int32_t Row) {
        const int32_t Top = S.BodyRect.Top + Row * LH - Win->SidebarScrollY;
        return ClickAt(Form, TPoint{(S.BodyRect.Left + S.BodyRect.Right) / 2, Top + LH / 2});
    };
    ASSERT_TRUE(PickRow(0));
    Pump(300);
    ASSERT_EQ(Work->StartEnd->EditHeadingStringNo(), 0);

    const RWorkRects& WR = Win->EditRect->WorksRects[Work->WorkPain];
    const TRect Body = Work->BodyRect();
    const TRect Band = WR.HeadingFixRect;
    const TBitmap Before = Form.GrabWindowFromScreen();

    ASSERT_TRUE(PickRow(2));
    Pump(300);
    ASSERT_EQ(Work->StartEnd->EditHeadingStringNo(), Strings - 1);
    EXPECT_TRUE(Work->StartEnd->IsEmptyNode());
    EXPECT_EQ(Work->StartEnd->EditStartLineNo(), -1);
    EXPECT_EQ(StringToUtf8(Work->View->GetHeadingFixViewText()), "終章");

    // On the screen: no text in the body, and the band is not the first chapter's.
    const TBitmap Shown = Form.GrabWindowFromScreen();
    Save(Shown, "nodeonly-empty");
    EXPECT_GT(Differ(Before, Shown, Body), 0) << "the body still shows the first chapter";
    EXPECT_GT(Differ(Before, Shown, Band), 0) << "the band still shows the first chapter";
    // A full repaint shows the same.
    Form.FormDraw();
    Pump(300);
    const TBitmap Full = Form.GrabWindowFromScreen();
    const TRect Stale = screen_diff::Changed(Shown, Full);
    EXPECT_GT(Stale.Left, Stale.Right) << "the display differs from a full repaint";

    // A new size lays the pane out again: still the empty node.
    Form.SetBounds(20, 20, 1400, 900);
    Pump(500);
    EXPECT_TRUE(Work->StartEnd->IsEmptyNode());
    EXPECT_EQ(Work->StartEnd->EditHeadingStringNo(), Strings - 1);

    // A double click on the empty body opens the node's input line.
    ASSERT_TRUE(ClickAt(Form, Middle(Work->BodyRect()), 2));
    Pump(300);
    EXPECT_EQ(Work->Analyze->StringCount(), Strings + 1);
    EXPECT_GE(Work->StartEnd->EditStartLineNo(), 0);
}
