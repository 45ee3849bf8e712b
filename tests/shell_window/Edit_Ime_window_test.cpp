// A real input method (IBus with Mozc) typing into the editor's vertical pane: "nihongo", Space,
// Return put 日本語 at the caret, one undo removes it, the day's typing count rises by 3, and the
// cursor rectangle reported to the input method lies by the caret; a commit over a selection
// greys the toolbar's selection buttons. Runs only inside the session that
// tests/scripts/ime_real_test.sh starts (VELLUMO_REAL_IME=1); skipped everywhere else.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../shell/ShellTestApp.h"
#include "XdotoolRun.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_EditDrop.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_FileOption.h"

namespace {

using xdotool_run::Pump;

bool Xdo(const std::vector<std::string>& Args) { return xdotool_run::Xdo(Args, 300); }

TEST(EditorRealIme, NihongoGoesInAtTheCaretOfAVerticalPane) {
    if (!std::getenv("VELLUMO_REAL_IME")) GTEST_SKIP() << "runs inside tests/scripts/ime_real_test.sh";
    // The toolkit and its input-method client start in the session's own environment (the
    // scratch user's HOME holds no address of the input-method daemon).
    Vcl_EnsureApplication();
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "前後\n")});
    TFormEdit* Form = T.Main.get();
    TWin* Win = Form->Win();
    ASSERT_NE(Win, nullptr);
    ASSERT_NE(Win->CurrentTextFile, nullptr);
    Win->CurrentTextFile->Option()->FileStyleName = u"縦書き";
    Win->ReflectWinStyle(true, false, false, false, true);
    TWork* Work = Win->FocusWork();
    ASSERT_NE(Work, nullptr);
    ASSERT_TRUE(Work->WorkStyle.Vertical);
    ImeTrueInline = true;
    TAppOption& O = AppOption();
    O.InputCharCountOneDayEnable = true;

    Form->Show();
    Pump(500);
    Form->SetFocus();
    Pump(300);
    Work->Caret->JumpStringPoint(RStringPoint{2, 0}, cdNone, mcNormal);
    Pump(100);
    const int32_t CountBefore = O.InputCharCountOneDay;
    const TRect Caret = Win->EditRect->CaretToRectBody(Work->WorkPain, Work->Caret->Caret());

    for (const char* K : {"n", "i"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}));
    // Vertical writing: the candidate list opens beside the column, at its right edge and top.
    const TRect Reported = Vcl_ImeCursorRect();
    EXPECT_NEAR(Reported.Left, Caret.Right - ScreenDpiScale(3), 2);
    EXPECT_NEAR(Reported.Top, Caret.Top, 2);
    for (const char* K : {"h", "o", "n", "g", "o"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}));
    Pump(300);
    ASSERT_TRUE(Xdo({"key", "space"}));
    ASSERT_TRUE(Xdo({"key", "Return"}));
    Pump(200);

    EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[0]), "前日本語後");
    EXPECT_EQ(Work->Caret->StringPoint().ElementIndex, 5);
    EXPECT_EQ(O.InputCharCountOneDay - CountBefore, 3);
    auto* Undo = dynamic_cast<TEditUndo*>(Win->CurrentTextFile->Undo());
    ASSERT_NE(Undo, nullptr);
    ASSERT_TRUE(Undo->UndoEdit());
    EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[0]), "前後");
}

// The input method edits the find input without a key of its own: Backspace that empties a
// composition (no preedit, no commit) searches what is left, and the find input keeps the keys.
// Before, that search gave the editor the keys: the next Backspace deleted from the text and Tab
// typed into it instead of moving on to the replace input.
TEST(EditorRealIme, AnEmptiedCompositionInTheFindInputKeepsItsKeys) {
    if (!std::getenv("VELLUMO_REAL_IME")) GTEST_SKIP() << "runs inside tests/scripts/ime_real_test.sh";
    Vcl_EnsureApplication();
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "猫と猫と犬\n")});
    TFormEdit* Form = T.Main.get();
    TWin* Win = Form->Win();
    ASSERT_NE(Win, nullptr);
    ImeTrueInline = true;
    AppOption().ReplaceInputVisible = true;
    Win->ChangeSidebar(sbFind, true);
    Form->Show();
    Pump(500);
    Form->SetFocus();
    Pump(300);
    ASSERT_NE(Win->FindInput, nullptr);
    ASSERT_NE(Win->ReplaceInput, nullptr);
    const auto Active = [&](const TPartsBase* Part) {
        const int32_t I = Form->ActivePartsIndex();
        return I >= 0 && I < Form->PartsCount() && Form->Parts(I) == Part;
    };
    Form->SetActivePartsIndex(Win->FindInput->PartsIndex);
    Pump(100);

    for (const char* K : {"n", "e", "k", "o"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}));
    Pump(300);
    ASSERT_TRUE(Xdo({"key", "space"}));
    ASSERT_TRUE(Xdo({"key", "Return"}));
    Pump(200);
    ASSERT_EQ(StringToUtf8(dynamic_cast<TPartsEditDrop&>(*Win->FindInput).Text()), "猫");
    ASSERT_EQ(Win->EditFind->FindCount(), 2) << "the committed word found its hits";
    ASSERT_TRUE(Active(Win->FindInput));

    for (const char* K : {"n", "e", "BackSpace"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}));
    Pump(200);
    EXPECT_TRUE(Active(Win->FindInput)) << "the emptied composition left the keys with the find input";
    ASSERT_TRUE(Xdo({"key", "--delay", "60", "BackSpace"}));
    ASSERT_TRUE(Xdo({"key", "--delay", "60", "Tab"}));
    Pump(200);
    EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[0]), "猫と猫と犬") << "no key reached the text";
    EXPECT_EQ(StringToUtf8(dynamic_cast<TPartsEditDrop&>(*Win->FindInput).Text()), "");
    EXPECT_TRUE(Active(Win->ReplaceInput)) << "Tab moved on to the replace input";
}

// Mozc's commit over a selection whose caret came back to its anchor: the selection ends with
// the commit, and the toolbar's cut and copy grey as a fresh window's do.
TEST(EditorRealIme, ACommitOverASelectionGreysTheSelectionButtons) {
    if (!std::getenv("VELLUMO_REAL_IME")) GTEST_SKIP() << "runs inside tests/scripts/ime_real_test.sh";
    Vcl_EnsureApplication();
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "前後の文章です\n")});
    TFormEdit* Form = T.Main.get();
    TWin* Win = Form->Win();
    ASSERT_NE(Win, nullptr);
    TWork* Work = Win->FocusWork();
    ASSERT_NE(Work, nullptr);
    ImeTrueInline = true;
    ASSERT_TRUE(Win->EditParts && Win->EditParts->Toolbar && Win->Now.ShowToolbar);
    const auto Enabled = [&](TCommand Command) { return ShellTestApp::ToolbarButtonEnabled(Win, Command); };
    Form->Show();
    Pump(500);
    Form->SetFocus();
    Pump(300);
    Work->Caret->JumpStringPoint(RStringPoint{5, 0}, cdNone, mcNormal);
    Pump(100);
    for (const char* K : {"shift+Right", "shift+Left"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}));
    Pump(200);
    ASSERT_TRUE(Work->Select->Selected());
    ASSERT_EQ(Enabled(cmCut), true);

    for (const char* K : {"n", "i", "h", "o", "n", "g", "o"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}));
    Pump(300);
    ASSERT_TRUE(Xdo({"key", "space"}));
    ASSERT_TRUE(Xdo({"key", "Return"}));
    Pump(200);
    EXPECT_EQ(StringToUtf8((*Win->CurrentTextFile->TextList())[0]), "前後の文日本語章です");
    EXPECT_FALSE(Work->Select->Selected());
    EXPECT_EQ(Enabled(cmCut), false);
    EXPECT_EQ(Enabled(cmCopy), false);
    EXPECT_FALSE(Win->RefreshToolbar()) << "a fresh refresh changed the toolbar";
}

}  // namespace
