// The replace and key dialogs on a real display (the xcb platform under Xvfb), driven by xdotool:
// a replacement typed and confirmed with Enter, and Ctrl+F5 given to a command by clicks. The
// screen is grabbed with xwd into the test artefacts before each dialog closes. Without a display
// the tests are skipped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "DialogWindowRun.h"
#include "XdotoolRun.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogKeyCustomize.h"
#include "dialogs/Form_DialogReplace.h"
#include "dialogs/Form_DialogRubi.h"
#include "dialogs/Form_Execute.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_Menu.h"
#include "settings/Edit_CommandMenu.h"

namespace {

using namespace xdotool_run;
using namespace dialog_window;

using DialogWindow = TDialogWindowTest;

TEST_F(DialogWindow, ReplaceTypedAndConfirmedWithEnter) {
    RReplaceDialogOption Option;
    Option.FindOptions = {foZenHan, foHiraKana, foUpLowCase};
    bool Acted = false, Grabbed = false;
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogReplace*>(RunningDialog());
        if (!D) return;
        Pump(300);
        if (!ClickAt(D->ClientToScreenAll(Centre(D->PartsEditFind()->EditRect()))) || !Xdo({"type", "cat"}, 100))
            return;
        if (!ClickAt(D->ClientToScreenAll(Centre(D->PartsEditReplace()->EditRect()))) || !Xdo({"type", "dog"}, 100))
            return;
        Pump(100);
        Grabbed = Grab("replace_dialog.xwd");
        Acted = Xdo({"key", "Return"}, 400);
    });
    const bool Result = ExecuteDialogReplace(nullptr, Option);
    ASSERT_TRUE(Acted);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Option.FindText, u"cat");
    EXPECT_EQ(Option.ReplaceText, u"dog");
    EXPECT_TRUE(Grabbed);
}

TEST_F(DialogWindow, RubyTyped) {
    String Ruby = u"old";
    bool Acted = false;
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogRubi*>(RunningDialog());
        if (!D) return;
        Pump(300);
        // The run starts with the old reading selected: typing replaces it.
        if (!Xdo({"type", "kanji"}, 100)) return;
        Grab("ruby_dialog.xwd");
        Acted = Xdo({"key", "Return"}, 400);
    });
    const bool Result = ExecuteDialogRubi(nullptr, u"Noto Serif CJK JP", u"漢字", Ruby);
    ASSERT_TRUE(Acted);
    EXPECT_TRUE(Result);
    EXPECT_EQ(Ruby, u"kanji");
}

TEST_F(DialogWindow, CtrlF5GivenToACommandByClicks) {
    ACommandItem Items = CommandItems();
    AKeyData Keys;
    bool Acted = false, Grabbed = false;
    Vcl_SetModalDialogHook([&] {
        auto* D = dynamic_cast<TDialogKeyCustomize*>(RunningDialog());
        if (!D) return;
        Pump(300);
        D->SelectCommand(u"FileCloseAll");
        D->FormPaintCue();
        Pump(100);
        if (!ClickAt(D->ClientToScreenAll(Centre(D->PartsCheckCtrl()->CheckRect())))) return;
        // The key line, scrolled into view, then clicked.
        TPartsListBox* KeyList = D->PartsListBoxKey();
        const int32_t Line = KeyList->ItemTexts().IndexOf(u"F5");
        KeyList->SetCursorIndex(Line);
        KeyList->AdjustScroll(true);
        D->FormPaintCue();
        Pump(100);
        if (Line < 0 || Line >= static_cast<int32_t>(KeyList->ItemRects().size())) return;
        TRect Row = KeyList->ItemRects()[static_cast<size_t>(Line)];  // before the scroll
        Row.Top -= KeyList->ScrollVolume();
        Row.Bottom -= KeyList->ScrollVolume();
        if (!ClickAt(D->ClientToScreenAll(Centre(Row)))) return;
        Pump(100);
        Grabbed = Grab("key_dialog.xwd");
        Acted = ClickAt(D->ClientToScreenAll(Centre(D->Button1Rect)));
        Pump(400);
    });
    const bool Result = ExecuteDialogKeyCustomize(nullptr, Items, Keys);
    ASSERT_TRUE(Acted);
    EXPECT_TRUE(Result);
    ASSERT_EQ(Keys.size(), 1u);
    EXPECT_EQ(Keys[0].CommandName, u"FileCloseAll");
    EXPECT_EQ(Keys[0].Shortcut, scCtrl | 116);  // VK_F5
    EXPECT_TRUE(Grabbed);
}

}  // namespace
