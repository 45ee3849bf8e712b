// A real input method (IBus with Mozc) typing into the edit and the memo, and digits into a number
// field: "nihongo", Space, Return commit 日本語 at the caret, one undo removes it, and the cursor
// rectangle reported to the input method is the caret's cell. Runs only inside the session that
// tests/scripts/ime_real_test.sh starts (VELLUMO_REAL_IME=1); skipped everywhere else.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "XdotoolRun.h"
#include "drawing/All_Ime.h"
#include "dialogs/Unit_DialogRule.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_String.h"

namespace {

using namespace xdotool_run;

// The input method answers slowly: each xdotool run is given 300 ms to settle.
bool Xdo(const std::vector<std::string>& Args) { return xdotool_run::Xdo(Args, 300); }



// "nihongo", Space (convert), Return (commit), key by key with time for the input method.
bool TypeNihongo() {
    for (const char* K : {"n", "i", "h", "o", "n", "g", "o"})
        if (!Xdo({"key", "--delay", "60", K})) return false;
    Pump(300);
    return Xdo({"key", "space"}) && Xdo({"key", "Return"});
}

class TImeForm : public TFormParts {
public:
    TImeForm() : TFormParts(nullptr, u"TImeForm") {
        SetSizable(false);
        SetBounds(80, 80, 520, 320);
        Edit = CreatePartsOf<TPartsEdit>();
        Edit->SetAllRect(TRect{20, 20, 480, 50});
        Memo = CreatePartsOf<TPartsMemo>();
        Memo->SetAllRect(TRect{20, 80, 480, 280});
    }
    TPartsEdit* Edit;
    TPartsMemo* Memo;
};

TEST(PartsRealIme, NihongoCommitsJapaneseInEditAndMemo) {
    if (!std::getenv("VELLUMO_REAL_IME")) GTEST_SKIP() << "runs inside tests/scripts/ime_real_test.sh";
    Vcl_EnsureApplication();
    ImeTrueInline = true;
    TImeForm Form;
    Form.Edit->StopUndoAdd = true;
    Form.Edit->SetText(u"前");
    Form.Memo->SetText(u"一行目\r\n二");
    Form.Show();
    Pump(500);
    Form.SetFocus();
    Form.SetActivePartsIndex(Form.Edit->PartsIndex);
    Pump(500);

    // The edit: the caret after "前".
    const TRect Cell = Form.Edit->GetCharRect(2);
    ASSERT_TRUE(Xdo({"key", "--delay", "60", "n"}));
    ASSERT_TRUE(Xdo({"key", "--delay", "60", "i"}));
    const TRect Reported = Vcl_ImeCursorRect();
    EXPECT_EQ(Reported.Left, Cell.Left);
    EXPECT_EQ(Reported.Bottom, Cell.Bottom);
    EXPECT_GE(Reported.Top, Cell.Top);
    for (const char* K : {"h", "o", "n", "g", "o"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}));
    EXPECT_FALSE(Form.Edit->CanUndo()) << "an inline composition added an undo step";
    Pump(300);
    ASSERT_TRUE(Xdo({"key", "space"}));
    ASSERT_TRUE(Xdo({"key", "Return"}));
    EXPECT_EQ(Form.Edit->Text(), u"前日本語");
    EXPECT_EQ(Form.Edit->UndoHistory().UndoCount(), 1);
    Form.Edit->Undo();
    EXPECT_EQ(Form.Edit->Text(), u"前");

    // The memo: the caret at the start of its second paragraph.
    Form.SetActivePartsIndex(Form.Memo->PartsIndex);
    Form.Memo->MoveCaretTo(RCaret{1, 1});
    Pump(200);
    ASSERT_TRUE(TypeNihongo());
    EXPECT_EQ(Form.Memo->GetText(), u"一行目\r\n日本語二");
    EXPECT_EQ(Form.Memo->UndoHistory().UndoCount(), 1);
    Form.Memo->Undo();
    EXPECT_EQ(Form.Memo->GetText(), u"一行目\r\n二");
    ImeTrueInline = false;
}


// Digits typed while the input method is on arrive full-width in a number field ("12" commits
// １２), and the number dialog reads them as the number typed.
TEST(PartsRealIme, DigitsTypedWithTheInputMethodOnReadAsANumber) {
    if (!std::getenv("VELLUMO_REAL_IME")) GTEST_SKIP() << "runs inside tests/scripts/ime_real_test.sh";
    Vcl_EnsureApplication();
    ImeTrueInline = true;
    TFormParts Form(nullptr, u"TImeNumberForm");
    Form.SetSizable(false);
    Form.SetBounds(80, 80, 520, 200);
    TPartsEditNumber* Number = Form.CreatePartsOf<TPartsEditNumber>();
    Number->SetAllRect(TRect{20, 20, 200, 50});
    Form.Show();
    Pump(500);
    Form.SetFocus();
    Form.SetActivePartsIndex(Number->PartsIndex);
    Pump(500);
    for (const char* K : {"1", "2"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}));
    Pump(300);
    ASSERT_TRUE(Xdo({"key", "Return"}));
    ASSERT_FALSE(Number->Text().empty());
    double Value = 0;
    EXPECT_EQ(NumberDialogRefusal(Number->Text(), true, 1, 200, Value), u"") << StringToUtf8(Number->Text());
    EXPECT_DOUBLE_EQ(Value, 12);
    ImeTrueInline = false;
}

}  // namespace
