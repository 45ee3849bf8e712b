// The settings dialogs on a real display (the xcb platform under Xvfb), opened through the facade
// in this process's running application and driven by xdotool as a user would: a value list edited
// by keys, a colour typed as its code, a style checked, moved to the top and renamed, a style
// picked, feedback typed and sent. Each dialog is grabbed with xwd into the test artefacts before it closes.
// Without a display the tests are skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "TestFiles.h"
#include "DialogWindowRun.h"
#include "XdotoolRun.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogColor.h"
#include "dialogs/Form_DialogStyle.h"
#include "dialogs/Form_DialogSupport.h"
#include "dialogs/Form_DialogValue.h"
#include "dialogs/Form_DialogValueEdit.h"
#include "dialogs/Form_Execute.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

using namespace xdotool_run;
using namespace dialog_window;

bool ClickIn(TFormDialog& D, const TRect& R) { return ClickAt(D.ClientToScreenAll(Centre(R))); }
bool Keys(std::initializer_list<std::string> Names) {
    std::vector<std::string> Args{"key", "--delay", "40"};
    Args.insert(Args.end(), Names.begin(), Names.end());
    return Xdo(Args, 150);
}
bool Type(const std::string& Text) { return Xdo({"type", "--delay", "40", Text}, 150); }

TStringList Lines(std::initializer_list<const char16_t*> Items) {
    TStringList L;
    for (const char16_t* I : Items) L.Add(I);
    return L;
}

using SettingsDialogWindow = TDialogWindowTest;

// The edit shows the selected line: the first line retyped, Shift+Tab to the list, Down to the
// second line, Tab back to the edit, which now shows it, and that line retyped; Enter confirms.
TEST_F(SettingsDialogWindow, ValueListEditedByKeys) {
    TStringList Values = Lines({u"一", u"二", u"三"});
    bool Acted = false, Grabbed = false;
    String ShownAfterDown;
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogValueEdit*>(RunningDialog());
        if (!D) return;
        Pump(300);
        if (!Keys({"ctrl+a"}) || !Type("one")) return;
        if (!Keys({"shift+Tab"}) || !Keys({"Down"})) return;
        ShownAfterDown = D->PartsEdit()->Text();
        if (!Keys({"Tab", "ctrl+a"}) || !Type("two")) return;
        Grabbed = Grab("value_list_dialog.xwd");
        Acted = Keys({"Return"});
        Pump(300);
    });
    RDialogInfo Info;
    Info.BigTitle = u"一覧";
    Info.Mes = u"項目を編集してください。";
    const bool Result = ExecuteDialogValueEdit(nullptr, Info, 800, 450, true, Values);
    ASSERT_TRUE(Acted);
    EXPECT_TRUE(Result);
    EXPECT_EQ(ShownAfterDown, u"二");
    EXPECT_EQ(Values.Items(), (AString{u"one", u"two", u"三"}));
    EXPECT_TRUE(Grabbed);
}

// "FF0000" typed into the code edit picks red; Enter confirms it.
TEST_F(SettingsDialogWindow, ColourTypedAsItsCode) {
    AGridColor Regular{};
    Regular.fill(0xFF808080u);
    AGridColor History{};
    TAlphaColor Color = 0xFF3366CCu;
    bool Acted = false, Grabbed = false;
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogColor*>(RunningDialog());
        if (!D) return;
        Pump(300);
        if (!ClickIn(*D, D->CodeEdit()->EditRect()) || !Keys({"ctrl+a", "BackSpace"}) || !Type("FF0000")) return;
        Grabbed = Grab("colour_dialog.xwd");
        Acted = Keys({"Return"});
        Pump(300);
    });
    const bool Result = ExecuteDialogColor(nullptr, u"文字色", u"文字の色を選んでください。", u"あア亜", 0xFF000000u,
                                           0xFFFFFFFFu, Regular, History, Color);
    ASSERT_TRUE(Acted);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Color, 0xFFFF0000u);
    EXPECT_TRUE(Grabbed);
}

// A custom style checked (it joins the tab list), moved to the top and renamed through the name
// dialog: the tab list and the rename come back on OK.
TEST_F(SettingsDialogWindow, StyleCheckedMovedToTheTopAndRenamed) {
    const TStringList Defaults = Lines({u"和紙", u"夜空"});
    const TStringList Customs = Lines({u"私の色"});
    TStringList Tab = Lines({u"和紙"});
    AStyleEditChange Changes;
    bool Acted = false, Grabbed = false, Named = false;
    String TabAfterCheck, TabAfterTop;
    // The name dialog the rename opens over the style dialog (a hook serves one run).
    // The name dialog's own picture, taken from the display: a dialog run inside another is drawn.
    TAlphaColor NameButtonInk = 0, NameBack = 0, NameCustBack = 1;
    const auto NameDialog = [&] {
        auto* N = dynamic_cast<TDialogString*>(RunningDialog());
        if (!N) return;
        Pump(300);
        const TBitmap Shot = N->GrabWindowFromScreen();
        const TPoint Ok = Centre(N->Button1Rect);
        if (Shot.Width() > Ok.X && Shot.Height() > Ok.Y) {
            NameButtonInk = Shot.Pixel(Ok.X, Ok.Y);
            NameBack = Shot.Pixel(N->Button1Rect.Left - 4, Ok.Y);
        }
        NameCustBack = N->Cust().BackColor;
        Named = Keys({"ctrl+a", "BackSpace"}) && Type("Blue") && Keys({"Return"});
    };
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogStyleEdit*>(RunningDialog());
        if (!D) return;
        Pump(300);
        TPartsListBox* Custom = D->PartsListBoxCustomStyle();
        if (Custom->CheckRects().empty() || !ClickIn(*D, Custom->CheckRects()[0])) return;
        TabAfterCheck = D->PartsListBoxTabStyle()->ItemTexts().CommaText();
        TPartsListBox* TabList = D->PartsListBoxTabStyle();
        if (TabList->ItemRects().size() < 2 || !ClickIn(*D, TabList->ItemRects()[1])) return;
        if (!ClickIn(*D, D->PartsLabelTop()->AllRect())) return;
        TabAfterTop = TabList->ItemTexts().CommaText();
        if (!ClickIn(*D, Custom->ItemRects()[0])) return;
        Vcl_SetModalDialogHook(NameDialog);
        if (!ClickIn(*D, D->PartsLabelStyleNameChange()->AllRect())) return;
        Pump(300);
        Grabbed = Grab("style_edit_dialog.xwd");
        Acted = ClickIn(*D, D->Button1Rect);
        Pump(300);
    });
    const bool Result = ExecuteDialogStyleEdit(nullptr, Defaults, Customs, Tab, &Changes);
    ASSERT_TRUE(Acted);
    EXPECT_TRUE(Result);
    EXPECT_EQ(TabAfterCheck, u"和紙,私の色");
    EXPECT_EQ(TabAfterTop, u"私の色,和紙");
    EXPECT_TRUE(Named);
    EXPECT_EQ(NameBack, NameCustBack);
    EXPECT_NE(NameButtonInk, NameBack);
    EXPECT_EQ(Tab.CommaText(), u"Blue,和紙");
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0].OldName, u"私の色");
    EXPECT_EQ(Changes[0].NewName, u"Blue");
    EXPECT_TRUE(Grabbed);
}

// A style picked by a click on its line and confirmed with Enter: its place in the full list.
TEST_F(SettingsDialogWindow, StyleSelectedByClickAndEnter) {
    const TStringList Names = Lines({u"和紙", u"夜空", u"原稿", u"砂浜"});
    const TStringList Categories = Lines({u"和風", u"暗い,夜", u"和風,原稿", u"明るい"});
    int32_t Index = 0;
    bool Acted = false, Grabbed = false;
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogStyleSelect*>(RunningDialog());
        if (!D) return;
        Pump(300);
        TPartsListBox* List = D->PartsListBoxStyleName();
        if (List->ItemRects().size() < 4 || !ClickIn(*D, List->ItemRects()[2])) return;
        Grabbed = Grab("style_select_dialog.xwd");
        Acted = Keys({"Return"});
        Pump(300);
    });
    const bool Result = ExecuteDialogStyleSelect(nullptr, Names, Categories, u"すべて,和風,暗い,明るい", Index);
    ASSERT_TRUE(Acted);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Index, 2);
    EXPECT_TRUE(Grabbed);
}

// Feedback typed on the second tab and sent: the file handed to the support tool holds it (UTF-8
// with its mark), and the dialog keeps the file for the tool.
TEST_F(SettingsDialogWindow, FeedbackTypedSentAndItsFileRead) {
    const TempFolder Home{"vellumo-support-window-"};
    ASSERT_FALSE(Home.path.empty());
    ::setenv("XDG_DATA_HOME", Home.path.c_str(), 1);
    TDialogSupport D(nullptr);
    D.InformationText = [] { return String(u"お知らせはありません。"); };
    String SentFile;
    D.StartSupportTool = [&](const String& Body, const String&) { SentFile = Body; };
    bool Acted = false, Grabbed = false;
    Vcl_SetModalDialogHook([&] {
        if (RunningDialog() != &D) return;
        Pump(300);
        D.SetTabIndex(1);
        D.FormPaintCue();
        Pump(200);
        if (!ClickIn(D, D.MemoFeedback()->AllRect()) || !Type("It crashes on save.")) return;
        if (!ClickIn(D, D.LabelSend()->AllRect())) return;
        Pump(200);
        Grabbed = Grab("support_dialog.xwd");
        Acted = Keys({"Escape"});
        Pump(300);
    });
    RUserInfo Info;
    Info.VersionText = u"3.0043";
    D.ExecuteDialogSupport(Info);
    ASSERT_TRUE(Acted);
    ASSERT_FALSE(SentFile.empty());
    std::ifstream In(StringToUtf8(SentFile), std::ios::binary);
    const std::string Body{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    EXPECT_EQ(Body.rfind("\xEF\xBB\xBF" "It crashes on save.\r\n", 0), 0u) << Body;
    EXPECT_NE(Body.find("3.0043"), std::string::npos);
    EXPECT_TRUE(Grabbed);
}

}  // namespace
