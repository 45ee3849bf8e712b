// The dialogs that collect the parameters of one editing command (character-type unification,
// replace, ruby, ruled box), run for real offscreen through the facade: what each hands back on
// OK and Cancel, and the rules of their parts.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "DialogTestRun.h"
#include "dialogs/Form_DialogCharTypeUnity.h"
#include "dialogs/Form_DialogKeikakomi.h"
#include "dialogs/Form_DialogReplace.h"
#include "dialogs/Form_DialogRubi.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Ime.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_StringList.h"

using namespace dialogtest;

namespace {

// With VELLUMO_DIALOG_PNG set, the running dialog is written there for a look.
void Look(TFormDialog& D, const char* Name) {
    if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
        formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/" + Name + ".png");
}

class EditParamDialogs : public ::testing::Test {
protected:
    EditParamDialogs() { ScreenPixelsPerInch = 96; }
    TManualClock Clock;
};

// --- Character types -------------------------------------------------------------------------

TEST_F(EditParamDialogs, SymbolTableInEngineOrder) {
    EXPECT_EQ(CharTypeUnitySymbolLine(0), u" \uFF64　読点");
    EXPECT_EQ(CharTypeUnitySymbolLine(11), u" \u00B4　アキュートアクセント");
    EXPECT_EQ(CharTypeUnitySymbolLine(17), u" \u2010　ハイフン");
    EXPECT_EQ(CharTypeUnitySymbolLine(35), u" \\　バックスラッシュ");
    EXPECT_EQ(CharTypeUnitySymbolLine(42), u" '　シングルクォート");
    EXPECT_EQ(CharTypeUnitySymbolLine(43), u"");
    // The half-width katakana-block forms stand at these places.
    const std::pair<int32_t, char16_t> HalfWidth[] = {{0, 0xFF64},  {1, 0xFF61},  {4, 0xFF65},  {9, 0xFF9E},
                                                      {10, 0xFF9F}, {16, 0xFF70}, {28, 0xFF62}, {29, 0xFF63}};
    int32_t Found = 0;
    for (int32_t i = 0; i < CharTypeUnitySymbolCount; ++i) {
        const char16_t C = CharTypeUnitySymbolLine(i)[1];
        if (C >= 0xFF61 && C <= 0xFF9F) ++Found;
    }
    EXPECT_EQ(Found, 8);
    for (const auto& [Index, Char] : HalfWidth) EXPECT_EQ(CharTypeUnitySymbolLine(Index)[1], Char) << Index;
}

// Opens the drop-down of the dialog and picks its item by the keys of the menu.
void Choose(TFormDialog& D, TPartsLabelDrop* Drop, int32_t Index) {
    Click(D, Centre(Drop->AllRect()));
    ASSERT_TRUE(Drop->DropMenuShowing());
    TFormMenu* Menu = Drop->DropMenuForm();
    for (int32_t Guard = 0; Menu->MenuIndex < Index && Guard < 20; ++Guard) Drop->MenuDown();
    for (int32_t Guard = 0; Menu->MenuIndex > Index && Guard < 20; ++Guard) Drop->MenuUp();
    Drop->ExecuteMenuItemByKey();
}

// The dialog as it shows now, cut to a part's rectangle.
QImage Shown(TFormDialog& D, const TRect& R) {
    return formtest::WidgetOf(D)->grab().toImage().copy(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top);
}

// Whether the lower half of a drop-down (its text row) has ink in its first quarter, past its
// frame: true for left-aligned text, false for centred text.
bool InkAtLeft(const QImage& Drop, TAlphaColor Back) {
    const QRgb Ground = qRgb((Back >> 16) & 0xFF, (Back >> 8) & 0xFF, Back & 0xFF);
    for (int y = Drop.height() / 2; y < Drop.height() - 3; ++y)
        for (int x = 4; x < Drop.width() / 4; ++x)
            if (Drop.pixel(x, y) != Ground) return true;
    return false;
}

TEST_F(EditParamDialogs, CharTypeMarksAndSymbolList) {
    RCharTypeUnityOption Option;
    Option.SymbolChars = {2, 7};
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogCharTypeUnity&>(Dialog);
        Look(D, "chartype-none");
        // The choices read from the left, and a pick shows at once.
        TPartsLabelDrop* Number = D.PartsLabelDropNumber();
        EXPECT_TRUE(InkAtLeft(Shown(D, Number->AllRect()), Number->Cust().BackColor));
        TPartsListBox* List = D.PartsListBoxSymbol();
        EXPECT_EQ(List->ItemCount(), 43);
        EXPECT_FALSE(List->Enable);
        for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(D.Parts(i)->Caption.find(u"■"), String::npos) << i;
        EXPECT_EQ(List->Checks(), (AInteger{2, 7}));
        Choose(D, D.PartsLabelDropSymbol(), 4);
        EXPECT_EQ(D.PartsLabelDropSymbol()->Caption, u"■ 記号");
        EXPECT_TRUE(List->Enable);
        Choose(D, D.PartsLabelDropSymbol(), 2);  // all full width: no list
        EXPECT_FALSE(List->Enable);
        Choose(D, D.PartsLabelDropSymbol(), 3);
        EXPECT_TRUE(List->Enable);
        Choose(D, D.PartsLabelDropNumber(), 5);
        EXPECT_EQ(D.PartsLabelDropNumber()->Caption, u"■ 数字");
        const TRect Whole{0, 0, D.ClientWidth(), D.ClientHeight()};
        const QImage AfterPick = Shown(D, Whole);
        D.FormPaint();
        EXPECT_TRUE(AfterPick == Shown(D, Whole));  // nothing was left to repaint
        Look(D, "chartype-choices");
        Key(D, Qt::Key_Escape);
    });
    RCharTypeUnityOption Before = Option;
    EXPECT_FALSE(ExecuteDialogCharTypeUnity(nullptr, Option));
    EXPECT_EQ(Option.Symbol, Before.Symbol);
    EXPECT_EQ(Option.Number, Before.Number);
    EXPECT_EQ(Option.SymbolChars, Before.SymbolChars);

    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogCharTypeUnity&>(Dialog);
        // The run shows the record again, whatever the last run chose.
        EXPECT_EQ(D.PartsLabelDropSymbol()->DropMenuIndex(), 0);
        Choose(D, D.PartsLabelDropSymbol(), 4);
        Choose(D, D.PartsLabelDropDecimal(), 1);
        Click(D, Centre(D.Button1Rect));
    });
    EXPECT_TRUE(ExecuteDialogCharTypeUnity(nullptr, Option));
    EXPECT_EQ(Option.Symbol, ctusSelectZenkaku);
    EXPECT_EQ(Option.Decimal, ctudHankakuDot);
    EXPECT_EQ(Option.Number, ctunNone);
    EXPECT_EQ(Option.SymbolChars, (AInteger{2, 7}));
}

// Enter ends the dialog even while a list is open; the list must go with it, not stay on the
// screen over the editor.
TEST_F(EditParamDialogs, CharTypeListOpenAtEnterGoesWithTheDialog) {
    RCharTypeUnityOption Option;
    TPartsLabelDrop* Drop = nullptr;
    OnNextRun([&](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogCharTypeUnity&>(Dialog);
        Drop = D.PartsLabelDropAlphabet();
        Click(D, Centre(Drop->AllRect()));
        ASSERT_TRUE(Drop->DropMenuShowing());
        ASSERT_TRUE(Drop->DropMenuForm()->Visible());
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogCharTypeUnity(nullptr, Option));
    ASSERT_NE(Drop, nullptr);
    EXPECT_FALSE(Drop->DropMenuShowing());
    EXPECT_FALSE(Drop->DropMenuForm()->Visible());
}

// --- Replace ---------------------------------------------------------------------------------

TEST_F(EditParamDialogs, ReplaceNeedsAFindTextAndWritesOnlyOnOk) {
    TStringList FindHistory, ReplaceHistory;
    FindHistory.Add(u"前の語");
    ReplaceHistory.Add(u"後の語");
    RReplaceDialogOption Option;
    Option.FindOptions = {foZenHan, foHiraKana, foUpLowCase};
    Option.FindHistoryTexts = &FindHistory;
    Option.ReplaceHistoryTexts = &ReplaceHistory;
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogReplace&>(Dialog);
        Look(D, "replace");
        EXPECT_TRUE(D.PartsCheck(foUpLowCase)->Checked);
        EXPECT_FALSE(D.PartsCheck(foWord)->Checked);
        EXPECT_FALSE(D.GetButton1Enable());
        Key(D, Qt::Key_Return);
        Click(D, Centre(D.Button1Rect));
        EXPECT_FALSE(D.ResultPending());
        Type(D, "abc");
        Click(D, Centre(D.PartsCheck(foWord)->CheckRect()));
        Click(D, Centre(D.PartsCheck(foZenHan)->CheckRect()));
        Key(D, Qt::Key_Return);  // the replacement may stay empty
    });
    EXPECT_TRUE(ExecuteDialogReplace(nullptr, Option));
    EXPECT_EQ(Option.FindText, u"abc");
    EXPECT_EQ(Option.ReplaceText, u"");
    EXPECT_EQ(Option.FindOptions, (SFindOption{foHiraKana, foUpLowCase, foWord}));
    EXPECT_EQ(FindHistory.Count(), 1);

    OnNextRun([](TFormDialog& D) {
        Type(D, "x");
        Key(D, Qt::Key_Tab);
        Type(D, "y");
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogReplace(nullptr, Option));
    EXPECT_EQ(Option.FindText, u"abc");
    EXPECT_EQ(Option.ReplaceText, u"");
}

TEST_F(EditParamDialogs, ReplaceEnterInAnOpenHistoryPicksTheItem) {
    TStringList FindHistory;
    FindHistory.Add(u"前の語");
    RReplaceDialogOption Option;
    Option.FindHistoryTexts = &FindHistory;
    bool KeptOpen = false;
    OnNextRun([&](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogReplace&>(Dialog);
        Key(D, Qt::Key_Down);  // opens the history
        ASSERT_TRUE(D.PartsEditFind()->DropMenuShowing());
        Look(D, "replace-history");
        Key(D, Qt::Key_Down);
        Key(D, Qt::Key_Return);
        KeptOpen = !D.ResultPending();
        EXPECT_EQ(D.PartsEditFind()->Text(), u"前の語");
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogReplace(nullptr, Option));
    EXPECT_TRUE(KeptOpen);
    EXPECT_EQ(Option.FindText, u"前の語");
}

// --- Ruby and ruled box ----------------------------------------------------------------------

TEST_F(EditParamDialogs, RubyHandsBackTheTypedTextWithTheInputMethodOnForTheRun) {
    const bool ImeBefore = Vcl_ImeEnabled();
    Vcl_ImeSetEnabled(false);
    String Ruby = u"かんじ";
    bool ImeDuring = false;
    OnNextRun([&](TFormDialog& D) {
        ImeDuring = GetImeOpen(D.Handle());
        Look(D, "ruby");
        Type(D, "kana");
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogRubi(nullptr, u"游明朝", u"漢字", Ruby));
    EXPECT_EQ(Ruby, u"kana");  // typed and cancelled: false, but the text is handed back
    EXPECT_TRUE(ImeDuring);
    EXPECT_FALSE(Vcl_ImeEnabled());

    OnNextRun([](TFormDialog& D) {
        Type(D, "ab");  // replaces the selected text the run started with
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogRubi(nullptr, u"游明朝", u"漢字", Ruby));
    EXPECT_EQ(Ruby, u"ab");
    EXPECT_FALSE(Vcl_ImeEnabled());
    Vcl_ImeSetEnabled(ImeBefore);
}

TEST_F(EditParamDialogs, BoxShowsTheValuesAndHandsThemBack) {
    int32_t Indent = 8, Jizume = 30;
    OnNextRun([](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogKeikakomi&>(Dialog);
        D.PartsEditNumberIndent()->SetNumberInteger(3);
        Click(D, Centre(D.Button1Rect));
    });
    EXPECT_TRUE(ExecuteDialogKeikakomi(nullptr, Indent, Jizume));
    EXPECT_EQ(Indent, 3);
    EXPECT_EQ(Jizume, 30);

    Indent = 2;
    Jizume = 40;
    int32_t ShownIndent = -1, ShownJizume = -1;
    OnNextRun([&](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogKeikakomi&>(Dialog);
        Look(D, "box");
        ShownIndent = D.PartsEditNumberIndent()->NumberInteger();
        ShownJizume = D.PartsEditNumberJizume()->NumberInteger();
        D.PartsEditNumberJizume()->SetNumberInteger(10);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogKeikakomi(nullptr, Indent, Jizume));
    EXPECT_EQ(ShownIndent, 2);
    EXPECT_EQ(ShownJizume, 40);
    // Cancelled: false, with the edits' values handed back all the same.
    EXPECT_EQ(Indent, 2);
    EXPECT_EQ(Jizume, 10);
}

}  // namespace
