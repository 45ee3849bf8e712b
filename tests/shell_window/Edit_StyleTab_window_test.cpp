// The style tab on a real display (xcb under Xvfb), driven with xdotool: its add button asks for
// the style to add and adds the one chosen; a tab dragged onto its neighbour moves in the stored
// tab list too; a click on a tab of the status bar applies that tab's style.

#include <gtest/gtest.h>

#include <string>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "dialogs/Form_ExecuteScript.h"
#include "parts/Parts_Tab.h"
#include "parts/Form_Parts.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_StyleList.h"
#include "settings/Unit_TabStyleList.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Parts.h"

namespace {

using xdotool_run::Pump;
using xdotool_run::Xdo;

bool OnXcb() { return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb"; }

std::string U8(const String& S) { return StringToUtf8(S); }

TEST(StyleTabOnDisplay, AddButtonAndDraggedTab) {
    if (!OnXcb() || !xdotool_run::HaveXdotool())
        GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "吾輩は猫である。\n")});
    TWin* Win = T.App->Win;
    TAppOption& O = T.App->Option();
    O.StyleTabVisible = true;
    O.StyleTabOnStatusbar = false;
    O.StyleTabAllVisible = false;
    TTabStyleList& Tabs = O.StyleTabList();
    Tabs.Clear();
    Tabs.AddStyleName(u"標準");
    Tabs.AddStyleName(u"脚本");
    O.StyleTabCommaText = Tabs.CommaText();
    Win->ReflectWinStyle(false, false, false, false, true);
    Pump(300);
    TPartsTab* Tab = Win->EditParts->StyleTab;
    ASSERT_NE(Tab, nullptr);
    ASSERT_TRUE(Tab->Visible);
    auto* Form = Win->Form();
    const auto Screen = [&](int32_t X, int32_t Y) {
        const TPoint P = Form->ClientToScreen(TPoint{X, Y});
        return std::vector<std::string>{std::to_string(P.X), std::to_string(P.Y)};
    };

    // The add button: the chosen style (by its place among all styles) joins the tabs.
    const TStringList& All = O.StyleList().AllStyleNameList();
    const String Chosen = u"ノート";
    ASSERT_GT(All.IndexOf(Chosen), 1);
    const TRect Add = Tab->AddTabButtonRectOnWindow();
    ASSERT_GT(Add.Right, Add.Left);
    {
        TDialogScript Script({DialogAnswerOk({IntToStr(All.IndexOf(Chosen))})});
        const auto At = Screen((Add.Left + Add.Right) / 2, (Add.Top + Add.Bottom) / 2);
        ASSERT_TRUE(Xdo({"mousemove", At[0], At[1], "click", "1"}, 200));
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogStyleSelect");
    }
    EXPECT_GE(Tabs.Find(Chosen), 0) << U8(Tabs.CommaText());
    EXPECT_EQ(U8(Win->WinStyle.StyleName), U8(Chosen));
    ASSERT_EQ(Tab->TabCount(), 3);

    // The first tab dragged onto the second: the stored list follows the strip.
    const String First = Tabs.Texts()[0], Second = Tabs.Texts()[1];
    const TRect R0 = Tab->TabRectOnWindow(0), R1 = Tab->TabRectOnWindow(1);
    const auto From = Screen((R0.Left + R0.Right) / 2, (R0.Top + R0.Bottom) / 2);
    const auto To = Screen(R1.Right - 4, (R1.Top + R1.Bottom) / 2);
    ASSERT_TRUE(Xdo({"mousemove", From[0], From[1], "mousedown", "1"}, 100));
    for (int Step = 1; Step <= 6; ++Step) {
        const int32_t X = (R0.Left + R0.Right) / 2 + ((R1.Right - 4) - (R0.Left + R0.Right) / 2) * Step / 6;
        const auto P = Screen(X, (R0.Top + R0.Bottom) / 2);
        ASSERT_TRUE(Xdo({"mousemove", P[0], P[1]}, 60));
    }
    ASSERT_TRUE(Xdo({"mousemove", To[0], To[1], "mouseup", "1"}, 200));
    EXPECT_EQ(U8(Tab->TabInfos()[0].Text), U8(Second));
    EXPECT_EQ(U8(Tabs.Texts()[0]), U8(Second));
    EXPECT_EQ(U8(Tabs.Texts()[1]), U8(First));
    EXPECT_EQ(U8(O.StyleTabCommaText), U8(Tabs.CommaText()));
}

}  // namespace

namespace {

// On the status bar, after the document information: a click in the middle of a tab applies that
// tab's style, also for tabs after others of other widths.
TEST(StyleTabOnDisplay, ClickOnTheStatusbarAppliesThatStyle) {
    if (!OnXcb() || !xdotool_run::HaveXdotool())
        GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "吾輩は猫である。\n")});
    TWin* Win = T.App->Win;
    TAppOption& O = T.App->Option();
    O.StyleTabVisible = true;
    O.StyleTabOnStatusbar = true;
    O.StyleTabAllVisible = false;
    O.DocumentInfoVisible = true;
    O.DocumentInfoPlace = ppOnStatusbar;
    TTabStyleList& Tabs = O.StyleTabList();
    Tabs.Clear();
    for (const Char* Name : {u"標準", u"A4印刷", u"ノート", u"方眼クリーム", u"文字数", u"章立て", u"シンプル", u"読書"})
        Tabs.AddStyleName(Name);
    O.StyleTabCommaText = Tabs.CommaText();
    Win->ReflectWinStyle(false, false, false, false, true);
    Pump(300);
    TPartsTab* Tab = Win->EditParts->StyleTab;
    ASSERT_NE(Tab, nullptr);
    ASSERT_TRUE(Tab->Visible);
    for (const Char* Name : {u"シンプル", u"文字数", u"読書", u"標準"}) {
        SCOPED_TRACE(U8(Name));
        const int32_t Index = Tab->FindTabIndex(Name);
        ASSERT_GE(Index, 0);
        const TRect R = Tab->TabRectOnWindow(Index);
        ASSERT_GT(R.Right, R.Left);
        const TPoint P = Win->Form()->ClientToScreen(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        ASSERT_TRUE(Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y), "click", "1"}, 300));
        EXPECT_EQ(U8(Win->WinStyle.StyleName), U8(Name));
        EXPECT_EQ(Tab->TabIndex(), Tab->FindTabIndex(Name));
    }
}

}  // namespace
