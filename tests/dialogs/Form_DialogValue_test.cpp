// The one-value dialogs run through the facade: what each hands back for OK, Cancel and the
// edge of its input, the keys that stay inside the memo, and the value list's focus rule.

#include <gtest/gtest.h>

#include "DialogTestRun.h"
#include "dialogs/Form_DialogTab.h"
#include "dialogs/Form_DialogValue.h"
#include "dialogs/Form_Execute.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "platform/Vcl_String.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_StringList.h"

using namespace dialogtest;

namespace {

// Drives modal dialogs from inside their own run. A test queues a lambda with OnNextRun and then
// makes the blocking Execute call; the lambda gets the running dialog, sends it keys, text and
// clicks, and notes what it sees in locals captured by reference. Once the call returns, the test
// compares its result and the variable it passed in with the expected values. The lambda must be
// queued before the call it is meant for. The value list and the tab dialog are built directly
// instead, since their tests look at the dialog object itself.
class ValueDialogs : public ::testing::Test {
protected:
    TManualClock Clock;
};

// Leaves the fields it does not set at their defaults, so a test adds just what it is about, such
// as limits or list items.
RDialogInfo Info(const String& Mes = String()) {
    RDialogInfo I;
    I.BigTitle = u"入力";
    I.BigTitleKind = dtkMiniLeft;
    I.Mes = Mes;
    return I;
}

TEST_F(ValueDialogs, NumberIsWrittenOnlyOnOk) {
    struct Case {
        const char* Name;
        std::function<void(TFormDialog&)> Act;
        bool Result;
        // A 12 here means "not written", as each run starts from that value.
        int32_t Number;
    };
    const Case Cases[] = {
        {"typed and Enter: truncated", [](TFormDialog& D) { Type(D, "7.9"); Key(D, Qt::Key_Return); }, true, 7},
        {"typed and Esc: kept", [](TFormDialog& D) { Type(D, "7.9"); Key(D, Qt::Key_Escape); }, false, 12},
        {"typed and Cancel: kept", [](TFormDialog& D) { Type(D, "3"); Click(D, Centre(D.Button2Rect)); }, false, 12},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Set anew for each case, so a value written by one case cannot pass for the result of the
        // next.
        int32_t Number = 12;
        OnNextRun(C.Act);
        EXPECT_EQ(ExecuteDialogNumberInteger(nullptr, Info(u"行数を入力してください。"), Number), C.Result);
        EXPECT_EQ(Number, C.Number);
    }
    // The float form keeps its value on Esc too; 10.5 has a fraction, so a detour through an
    // integer would show.
    float Size = 10.5f;
    OnNextRun([](TFormDialog& D) { Key(D, Qt::Key_Escape); });
    EXPECT_FALSE(ExecuteDialogNumber(nullptr, Info(), Size));
    EXPECT_FLOAT_EQ(Size, 10.5f);
}

// OK takes a number, and with limits one inside them: anything else keeps the dialog open with
// the reason under the field (an emptied field once answered 0, and any number was taken). The
// text is put in as the input method puts its commit (past the field's filter of typed keys).
TEST_F(ValueDialogs, NumberOutsideItsLimitsIsRefusedWithAMessage) {
    struct Case {
        const char* Typed;
        bool Accepted;
        int32_t Number;
    };
    // Both limits belong to the range: 1 and 200 pass, while their neighbours 0 and 201 do not.
    const Case Cases[] = {
        {"1", true, 1}, {"200", true, 200}, {"0", false, 12}, {"201", false, 12},
        {"", false, 12}, {"1-2", false, 12}, {"-5", false, 12},
        // Digits committed by the input method come full-width.
        {"１２０", true, 120}, {"２０１", false, 12},
    };
    RDialogInfo Limited = Info(u"文字サイズを入力してください。");
    Limited.NumberLimited = true;
    Limited.NumberMin = 1;
    Limited.NumberMax = 200;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        int32_t Number = 12;
        String Refusal;
        bool StayedOpen = false;
        OnNextRun([&](TFormDialog& D) {
            auto& N = dynamic_cast<TDialogNumber&>(D);
            // Selects the 12 the field opens with, so that the case's text replaces it instead of
            // joining it.
            N.PartsEditNumber()->SelectAll();
            N.PartsEditNumber()->Input(Utf8ToString(C.Typed));
            Key(D, Qt::Key_Return);
            Vcl_AdvanceTimerClock(1000);
            // Both parts are needed: after an accepted number the run has either ended by now or
            // has its result waiting.
            StayedOpen = D.ModalRunning() && !D.ResultPending();
            // Read before the click below, so the text is the one Enter brought up.
            Refusal = N.Refusal();
            if (StayedOpen) Click(D, Centre(D.Button1Rect));  // a click is refused alike
            Vcl_AdvanceTimerClock(1000);
            // A refused number leaves the run going, and the Execute call returns only when the
            // run ends; Esc ends it without an answer.
            if (D.ModalRunning() && !D.ResultPending()) Key(D, Qt::Key_Escape);
        });
        EXPECT_EQ(ExecuteDialogNumberInteger(nullptr, Limited, Number), C.Accepted);
        EXPECT_EQ(Number, C.Number);
        EXPECT_EQ(StayedOpen, !C.Accepted);
        if (C.Accepted) EXPECT_EQ(Refusal, u"");
        else EXPECT_NE(StringToUtf8(Refusal).find("1から200までの数値を入力してください。"), std::string::npos)
            << StringToUtf8(Refusal);
    }
}

// The refusal stands under the field, clear of the buttons, however long the range it names.
TEST_F(ValueDialogs, NumberRefusalStaysClearOfTheButtons) {
    RDialogInfo Limited = Info(u"行間を入力してください。");
    Limited.NumberLimited = true;
    Limited.NumberMin = 0;
    Limited.NumberMax = 10000;
    int32_t Number = 80;
    int32_t RedAll = 0, RedOnButtons = 0;
    OnNextRun([&](TFormDialog& D) {
        auto& N = dynamic_cast<TDialogNumber&>(D);
        N.PartsEditNumber()->SelectAll();
        // Lies below the minimum of 0, so Enter brings up the refusal, here with a five-digit
        // maximum in its range.
        N.PartsEditNumber()->Input(u"-10");
        Key(D, Qt::Key_Return);
        Vcl_AdvanceTimerClock(1000);
        ASSERT_FALSE(N.Refusal().empty());
        D.FormPaint();
        D.FormPaint();
        const TBitmap& Image = D.BackBuffer();
        // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7. Red must be
        // strong and stand out from both others: 200, 30, 30 counts, while the grey 200, 200, 200
        // fails because its differences are 0.
        const auto IsRed = [](TAlphaColor P) {
            const int R = (P >> 16) & 255, G = (P >> 8) & 255, B = P & 255;
            return R > 150 && R - G > 60 && R - B > 60;
        };
        // The right and bottom edges lie outside the rectangle, so buttons that touch share no
        // pixel.
        const auto Inside = [](const TRect& R, int32_t X, int32_t Y) {
            return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
        };
        for (int32_t Y = 0; Y < Image.Height(); ++Y)
            for (int32_t X = 0; X < Image.Width(); ++X) {
                if (!IsRed(Image.Pixel(X, Y))) continue;
                ++RedAll;
                RedOnButtons += Inside(D.Button1Rect, X, Y) || Inside(D.Button2Rect, X, Y);
            }
        Key(D, Qt::Key_Escape);
    });
    ExecuteDialogNumberInteger(nullptr, Limited, Number);
    // Proves that red text was painted at all; without it the next check would pass on a picture
    // that has no refusal.
    EXPECT_GT(RedAll, 50);
    EXPECT_EQ(RedOnButtons, 0);
}

TEST_F(ValueDialogs, TextNeedsATextAndShowsTheDropButtonOnlyWithAHistory) {
    String Text;
    // Starts opposite to the expected value, so the check also fails if the lambda does not run.
    bool DropShown = true;
    OnNextRun([&](TFormDialog& D) {
        auto& S = static_cast<TDialogString&>(D);
        DropShown = S.PartsEditDrop()->ButtonVisible(ebkInRight);
        Key(D, Qt::Key_Return);  // nothing typed: OK is not available
        EXPECT_FALSE(D.ResultPending());
        Type(D, "abc");
        EXPECT_TRUE(D.GetButton1Enable());
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogString(nullptr, Info(), nullptr, Text));
    EXPECT_EQ(Text, u"abc");
    EXPECT_FALSE(DropShown);

    TStringList History;
    History.Add(u"前の語");
    int32_t Normal = 0, Short = 0;
    OnNextRun([&](TFormDialog& D) {
        // Measured with the same message as the short dialog below, so the two widths can be
        // compared directly.
        Normal = D.DialogWidth96Dpi;
        DropShown = static_cast<TDialogString&>(D).PartsEditDrop()->ButtonVisible(ebkInRight);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogString(nullptr, Info(u"検索する語を入力してください。"), &History, Text));
    EXPECT_EQ(Text, u"abc");
    EXPECT_TRUE(DropShown);
    OnNextRun([&](TFormDialog& D) {
        Short = D.DialogWidth96Dpi;
        Key(D, Qt::Key_Escape);
    });
    ExecuteDialogStringShort(nullptr, Info(u"検索する語を入力してください。"), &History, Text);
    // The cast drops the fraction: a normal width of 450 gives 337.5 and so 337.
    EXPECT_EQ(Short, static_cast<int32_t>(0.75 * Normal));
}

TEST_F(ValueDialogs, MemoKeepsEnterAndAnswersOnlyForAChange) {
    TStringList Lines;
    Lines.Add(u"一行目");
    OnNextRun([](TFormDialog& D) {
        Key(D, Qt::Key_Return);  // a new line, not OK
        EXPECT_FALSE(D.ResultPending());
        Type(D, "x");
        Click(D, Centre(D.Button1Rect));
    });
    EXPECT_TRUE(ExecuteDialogMemo(nullptr, Info(), Lines));
    // The line it started with plus the one made by Enter.
    EXPECT_EQ(Lines.Count(), 2);
    OnNextRun([](TFormDialog& D) { Click(D, Centre(D.Button1Rect)); });
    EXPECT_FALSE(ExecuteDialogMemo(nullptr, Info(), Lines));  // OK without a change
    EXPECT_EQ(Lines.Count(), 2);
}

TEST_F(ValueDialogs, ErrorReportIsAnAnswerOnlyWhenWritten) {
    String Report = u"old";
    String Mes;
    OnNextRun([&](TFormDialog& D) {
        Mes = D.Mes;
        Click(D, Centre(D.Button1Rect));
    });
    EXPECT_FALSE(ExecuteDialogError(u"範囲外のアクセス", Report));
    // The old text is gone although the answer is false, unlike the number dialogs, which keep the
    // caller's value. The result, not a kept text, tells whether something was written.
    EXPECT_TRUE(Report.empty());
    // The error text stands on a line of its own, indented by one full-width space.
    EXPECT_NE(Mes.find(u"\r\n　範囲外のアクセス\r\n"), String::npos);
    OnNextRun([](TFormDialog& D) {
        Type(D, "it broke");
        Click(D, Centre(D.Button1Rect));
    });
    EXPECT_TRUE(ExecuteDialogError(u"範囲外のアクセス", Report));
    EXPECT_EQ(Report, u"it broke");
}

TEST_F(ValueDialogs, ListChoiceIsWrittenOnlyOnOk) {
    RDialogInfo I = Info(u"並び順を選んでください。");
    I.ItemCommaText = u"名前順,日付順,大きさ順";
    int32_t Index = 0;
    OnNextRun([](TFormDialog& D) {
        Key(D, Qt::Key_Down);
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogListBox(nullptr, I, Index));
    EXPECT_EQ(Index, 0);
    OnNextRun([](TFormDialog& D) {
        Key(D, Qt::Key_Down);
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogListBox(nullptr, I, Index));
    // The selection starts at the index passed in, so one Down leads from 0 to 1.
    EXPECT_EQ(Index, 1);
}

TEST_F(ValueDialogs, ValueListTakesTheFocusOnlyWhenItScrolls) {
    // One object serves both rounds, so the second also shows that focus and scrollbar follow the
    // new items and not the earlier ones.
    TDialogValue Dialog(nullptr);
    Dialog.SetCust(DialogCust);
    RDialogInfo I;
    I.Title = u"文書情報";
    for (int32_t Lines : {3, 40}) {
        SCOPED_TRACE(Lines);
        TStringList Items;
        for (int32_t i = 0; i < Lines; ++i) Items.Add(u"項目|" + IntToStr(i));
        bool Focusable = true;
        TRect List;
        OnNextRun([&](TFormDialog&) {
            Focusable = Dialog.PartsListBox()->ActiveEnable();
            List = Dialog.PartsListBox()->AllRect();
            EXPECT_EQ(Dialog.PartsListBox()->VScrollbarVisible(), Lines > 3);
            Key(Dialog, Qt::Key_Return);
        });
        EXPECT_TRUE(Dialog.ExecuteDialogValueCommaText(I, Items, dkClose));
        EXPECT_EQ(Focusable, Lines > 3);
        if (Lines == 3) {
            // The list that fits is exactly as high as its content: three lines, plus the half
            // line space and the line width twice each. With 20, 2 and 1 that makes 60 + 4 + 2 =
            // 66.
            const RCust& C = Dialog.PartsListBox()->Cust();
            EXPECT_EQ(List.Bottom - List.Top, 3 * C.LineHeight + 2 * C.HalfLineSpace + 2 * C.LineWidth);
        }
    }
}

// Records the page indexes the base class reports, in order, in place of showing pages.
class PagesDialog : public TDialogTab {
public:
    explicit PagesDialog(TForm* Owner) : TDialogTab(Owner) { ReflectTabCommaText(u"線,色,位置"); }
    void ReflectTabIndex(int32_t Index) override { Shown.push_back(Index); }
    AInteger Shown;
};

TEST_F(ValueDialogs, TabIndexShowsThePageTheStripAccepted) {
    PagesDialog D(nullptr);
    D.SetTabIndex(2);
    // Beyond the three tabs, whose last index is 2.
    D.SetTabIndex(7);
    // Exactly two reports: one per SetTabIndex call and none from the constructor. It is an ASSERT
    // because the lines below index into the vector.
    ASSERT_EQ(D.Shown.size(), 2u);
    EXPECT_EQ(D.Shown[0], 2);
    // Compared with the strip's own index, not a fixed number: whatever the strip makes of 7, the
    // page shown must agree with it.
    EXPECT_EQ(D.Shown[1], D.PartsTab()->TabIndex());
}

}  // namespace
