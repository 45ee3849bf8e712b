// The dialog base run for real (offscreen, timer test clock): results of buttons and keys, sizes
// from the message, titles, the slide-in, and the rule that one run sets one result.

#include <gtest/gtest.h>

#include "DialogTestRun.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Screen.h"
#include "parts/Form_Hint.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"

using namespace dialogtest;

namespace {

// Runs the base dialog modally and checks its answers, layout, slide-in, placement, hint and
// captions. A test sets fields or globals, queues a lambda with OnNextRun and calls a blocking
// Execute function; the lambda acts on the dialog while it runs, and the checks on results and
// noted values follow after the call. Time moves by the manual clock, so waits and frames are
// stepped exactly with Vcl_AdvanceTimerClock. One Dialog object often serves many runs in a test,
// which also shows that nothing of an earlier run stays behind. The last test goes through the
// facade functions and their shared running count.
class DialogBase : public ::testing::Test {
protected:
    // These are globals that outlast a test, and the slide-in tests change them, so each test
    // starts by putting them back.
    void SetUp() override {
        DialogAnimationEnable = true;
        DialogAnimationKind = dakSlideUp;
        ScreenPixelsPerInch = 96;
    }
    // Declared before Dialog, so the clock is there before the dialog is built and goes away after
    // it.
    TManualClock Clock;
    TFormDialog Dialog{nullptr};
};

enum TAction { aClick1, aClick2, aClick3, aEnter, aShiftEnter, aEsc, aCloseButton, aWindowClose };

// Carries out one action of the tables on the running dialog. The rectangles are read at that
// moment, since the layout depends on the button kind and the message.
void Act(TFormDialog& D, TAction A) {
    switch (A) {
        case aClick1: Click(D, Centre(D.Button1Rect)); break;
        case aClick2: Click(D, Centre(D.Button2Rect)); break;
        case aClick3: Click(D, Centre(D.Button3Rect)); break;
        case aEnter: Key(D, Qt::Key_Return); break;
        case aShiftEnter: Key(D, Qt::Key_Return, Qt::ShiftModifier); break;
        case aEsc: Key(D, Qt::Key_Escape); break;
        case aCloseButton: Click(D, Centre(D.ButtonBatuRect)); break;
        case aWindowClose: D.Close(); break;
    }
}

TEST_F(DialogBase, EachKindAnswersButtonsAndKeysByItsTable) {
    struct Case {
        TDialogButtonKind Kind;
        TAction Action;
        TModalResult Result;
    };
    // NoResult marks an action that answers nothing, such as Shift+Enter on a kind that has no No
    // button. For dkYesNo, Esc and the close button differ: Esc means No, the close button still
    // gives mrCancel.
    const Case Cases[] = {
        {dkClose, aClick1, mrOk},          {dkClose, aEnter, mrOk},          {dkClose, aEsc, mrCancel},
        {dkClose, aShiftEnter, NoResult},  {dkClose, aCloseButton, mrCancel},
        {dkAbort, aClick1, mrAbort},       {dkAbort, aEsc, mrCancel},
        // Enter answers as the click does.
        {dkAbort, aEnter, mrAbort},
        {dkOkCancel, aClick1, mrOk},       {dkOkCancel, aClick2, mrCancel},  {dkOkCancel, aEnter, mrOk},
        {dkOkCancel, aShiftEnter, NoResult}, {dkOkCancel, aEsc, mrCancel},
        {dkGoAbort, aClick1, mrOk},        {dkGoAbort, aClick2, mrAbort},    {dkGoAbort, aEsc, mrCancel},
        {dkYesNo, aClick1, mrYes},         {dkYesNo, aClick2, mrNo},         {dkYesNo, aEnter, mrYes},
        {dkYesNo, aShiftEnter, mrNo},      {dkYesNo, aEsc, mrNo},            {dkYesNo, aCloseButton, mrCancel},
        {dkYesNoCancel, aClick1, mrYes},   {dkYesNoCancel, aClick2, mrNo},   {dkYesNoCancel, aClick3, mrCancel},
        {dkYesNoCancel, aEnter, mrYes},    {dkYesNoCancel, aShiftEnter, mrNo}, {dkYesNoCancel, aEsc, mrCancel},
        {dkYesNoCancel, aWindowClose, mrCancel},
    };
    for (const Case& C : Cases) {
        // Puts the kind and the action into a failure message, as the rows share the same check
        // below.
        SCOPED_TRACE(testing::Message() << "kind " << C.Kind << " action " << C.Action);
        OnNextRun([&](TFormDialog& D) { Act(D, C.Action); });
        EXPECT_EQ(Dialog.ExecuteDialogConfirm(u"保存しますか？", C.Kind), C.Result);
        // The run must also hide the window, whatever the answer was.
        EXPECT_FALSE(Dialog.Visible());
    }
}

TEST_F(DialogBase, InputDuringAWaitSetsNoSecondResult) {
    OnNextRun([](TFormDialog& D) {
        Key(D, Qt::Key_Return);
        // Within the waits of the pressed button: none of these may change the answer.
        Key(D, Qt::Key_Escape);
        Click(D, Centre(D.Button2Rect));
        Key(D, Qt::Key_Return, Qt::ShiftModifier);
    });
    // With dkYesNo, Esc, the second button and Shift+Enter would each give mrNo, so any of them
    // getting through would show against the mrYes of the first Enter.
    EXPECT_EQ(Dialog.ExecuteDialogConfirm(u"上書きしますか？", dkYesNo), mrYes);
    // The next run starts afresh.
    OnNextRun([](TFormDialog& D) { Key(D, Qt::Key_Escape); });
    // Esc answers mrNo here, so an mrYes left from the run before would be noticed.
    EXPECT_EQ(Dialog.ExecuteDialogConfirm(u"上書きしますか？", dkYesNo), mrNo);
}

TEST_F(DialogBase, AReleaseAwayFromThePressedButtonCompletesTheClick) {
    OnNextRun([](TFormDialog& D) {
        const TPoint P = Centre(D.Button2Rect);
        formtest::Press(D, P.X, P.Y);
        // The move reports the left button as still held, so the dialog sees a drag off the button
        // and not a plain hover.
        formtest::Move(D, 5, 5, Qt::LeftButton);
        formtest::Release(D, 5, 5);
    });
    // mrAbort belongs to the second button, where the press began; the point of the release does
    // not count.
    EXPECT_EQ(Dialog.ExecuteDialogConfirm(u"続けますか？", dkGoAbort), mrAbort);
}

class DisabledDialog : public TFormDialog {
public:
    using TFormDialog::TFormDialog;
    // The base class asks this virtual method whether the first button may be used, so overriding
    // it is enough to disable the button.
    bool GetButton1Enable() override { return false; }
};

TEST_F(DialogBase, ADisabledFirstButtonIgnoresEnterHoverAndPress) {
    DisabledDialog D(nullptr);
    OnNextRun([](TFormDialog& R) {
        Key(R, Qt::Key_Return);
        const TPoint P = Centre(R.Button1Rect);
        formtest::Move(R, P.X, P.Y);
        EXPECT_FALSE(R.Button1Hover);
        Click(R, P);
    });
    // Enter or a click on the first button would give mrOk for this kind, so NoResult shows that
    // both were ignored.
    EXPECT_EQ(D.ExecuteDialogConfirm(u"名前を入力してください。", dkOkCancel), NoResult);
}

TEST_F(DialogBase, SizeFollowsTheMessageWithinTheMinima) {
    // At 96 pixels per inch a pixel equals a layout unit, which lets the client size be compared
    // directly with the 96 dpi fields.
    ScreenPixelsPerInch = 96;
    const String Long = u"この文章はとても長い一行のメッセージで、ダイアログの幅を最小の幅より広げます。";
    struct Case {
        const char* Name;
        String Mes;
        bool WiderThanMinimum;
        int32_t Lines;
    };
    // Three CR LF pairs in the last text make four lines, two of them empty.
    const Case Cases[] = {
        {"short line", u"保存しました。", false, 1},
        {"long line", Long, true, 1},
        {"CR LF: the longest line counts, the last one too", u"短い行\r\n" + Long, true, 2},
        {"empty lines add height, not width", u"短い行\r\n\r\n\r\n短い", false, 4},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        int32_t W = 0, H = 0;
        OnNextRun([&](TFormDialog& D) {
            W = D.ClientWidth();
            H = D.ClientHeight();
            Key(D, Qt::Key_Return);
        });
        Dialog.ExecuteDialogMes(C.Mes);
        EXPECT_EQ(Dialog.DialogWidth96Dpi > 450, C.WiderThanMinimum);
        EXPECT_GE(Dialog.DialogWidth96Dpi, 450);
        EXPECT_EQ(W, Dialog.DialogWidth96Dpi);
        // The height field may stay below the minimum; the window does not. With a font height of
        // 20, one line gives 40 + 30 + 50 = 120, and the client area is still 275 high.
        EXPECT_EQ(H, std::max(Dialog.DialogHeight96Dpi, 275));
        const int32_t FontHeight = Dialog.Cust().FontHeight;
        // The line height loses its fraction before it is multiplied: a font height of 15 gives 22
        // per line, so four lines make 40 + 88 + 50 = 178.
        EXPECT_EQ(Dialog.DialogHeight96Dpi, 40 + static_cast<int32_t>(1.5 * FontHeight) * C.Lines + 50);
    }
    // A message of lines is as wide as its longest line alone.
    OnNextRun([](TFormDialog& D) { Key(D, Qt::Key_Return); });
    Dialog.ExecuteDialogMes(Long);
    const int32_t LongWidth = Dialog.DialogWidth96Dpi;
    OnNextRun([](TFormDialog& D) { Key(D, Qt::Key_Return); });
    Dialog.ExecuteDialogMes(u"短い行\r\n" + Long);
    EXPECT_EQ(Dialog.DialogWidth96Dpi, LongWidth);
}

TEST_F(DialogBase, TitlesOfFourCharactersAreSmaller) {
    struct Case {
        String Title;
        TDialogBigTitleKind Kind;
        int32_t FontHeight;
    };
    // Three big characters get 120 and four get 96; the small titles have sizes of their own, 40
    // on the left and 60 on the right.
    const Case Cases[] = {{u"色選択", dtkBig, 120}, {u"行間設定", dtkBig, 96}, {u"保存", dtkMiniLeft, 40},
                          {u"バージョン", dtkMiniRight, 60}};
    for (const Case& C : Cases) {
        Dialog.BigTitleText = C.Title;
        Dialog.BigTitleKind = C.Kind;
        TRect Title;
        OnNextRun([&](TFormDialog& D) {
            Title = D.TitleRect();
            Key(D, Qt::Key_Escape);
        });
        Dialog.ExecuteDialogConfirm(u"よろしいですか？", dkOkCancel);
        EXPECT_EQ(Dialog.TitleFontHeight(), C.FontHeight);
        // The title is a single column, so its width is the height of one character.
        EXPECT_EQ(Title.Right - Title.Left, C.FontHeight);
        EXPECT_GT(Title.Bottom, C.FontHeight);  // the title runs down the edge
        // Of the kinds tried here, dtkMiniLeft alone touches the left edge.
        EXPECT_EQ(Title.Left == 0, C.Kind == dtkMiniLeft);
    }
}

TEST_F(DialogBase, TheTitleDragsTheDialogButNotBesideTheFirstButton) {
    Dialog.BigTitleText = u"確認";
    Dialog.BigTitleKind = dtkMiniLeft;
    // Each flag starts opposite to what is expected, so a lambda that does not run cannot pass.
    bool OnTitle = false, BesideButton = true, OnClose = true;
    OnNextRun([&](TFormDialog& D) {
        const TRect T = D.TitleRect();
        OnTitle = D.IsCaptionbarPoint(TPoint{T.Left + 5, T.Top + 60});
        OnClose = D.IsCaptionbarPoint(Centre(D.ButtonBatuRect));
        // The same column as the title point above, but at the height of the first button, where
        // this two-character title has already ended.
        BesideButton = D.IsCaptionbarPoint(TPoint{T.Left + 5, D.Button1Rect.Top + 5});
        Key(D, Qt::Key_Escape);
    });
    // Each line of the message adds height, so five lines move the buttons well below the title.
    Dialog.ExecuteDialogConfirm(u"保存しますか？\r\n二行目\r\n三行目\r\n四行目\r\n五行目", dkYesNo);
    EXPECT_TRUE(OnTitle);
    EXPECT_FALSE(OnClose);
    // A short title does not reach down to the buttons.
    EXPECT_EQ(BesideButton, false);
}

TEST_F(DialogBase, SlideInKinds) {
    struct Case {
        bool Enable;
        TDialogAnimationKind Kind;
        bool MovesAfterTheWait;
    };
    // Just the enabled upward slide changes Button1AnimationTop; the slide to the left leaves it
    // at 0, as does a disabled animation.
    const Case Cases[] = {{true, dakSlideUp, true}, {true, dakSlideLeft, false}, {false, dakSlideUp, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Enable << " " << C.Kind);
        DialogAnimationEnable = C.Enable;
        DialogAnimationKind = C.Kind;
        int32_t Mid = -1;
        bool MouseIgnored = false;
        OnNextRun(
            [&](TFormDialog& D) {
                // Stops three frames after the pause, when an upward slide is under way but not
                // finished.
                Vcl_AdvanceTimerClock(DialogAnimationWait + 3 * DialogAnimationFrame);
                Mid = D.Button1AnimationTop;
                // Guards the click: without a running slide it would be taken as OK and end the
                // run, so MouseIgnored stays false in those cases.
                if (D.Animationing()) {
                    Click(D, Centre(D.Button1Rect));
                    MouseIgnored = !D.ResultPending();
                }
                // Long enough for the slide to finish, after which the button must stand at offset
                // 0.
                Vcl_AdvanceTimerClock(5000);
                EXPECT_TRUE(!C.Enable || D.AnimationDone());
                EXPECT_EQ(D.Button1AnimationTop, 0);
                Key(D, Qt::Key_Escape);
            },
            0);
        // The answer comes from the Esc at the end; mrOk would mean that the click during the
        // slide had counted.
        EXPECT_EQ(Dialog.ExecuteDialogConfirm(u"保存しますか？", dkOkCancel), mrCancel);
        EXPECT_EQ(Mid > 0, C.MovesAfterTheWait);
        EXPECT_EQ(MouseIgnored, C.MovesAfterTheWait);
    }
}

// The slide-in goes as fast as its frames paint: after the pause, one frame follows the other with
// no wait between them, so the buttons stand in place (and take clicks) after about one
// millisecond of timer per frame, not a second and a half of crawling for a small dialog.
TEST_F(DialogBase, SlideInFramesFollowOneAnotherWithoutAWait) {
    DialogAnimationEnable = true;
    DialogAnimationKind = dakSlideUp;
    // ShownButtons sets the distance to travel, as the lowest button has the longest way.
    const struct {
        TDialogButtonKind Kind;
        int32_t ShownButtons;
    } Cases[] = {{dkClose, 1}, {dkOkCancel, 2}, {dkYesNoCancel, 3}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Kind);
        bool DoneInTime = false;
        OnNextRun(
            [&](TFormDialog& D) {
                // The lowest shown button starts this far below its place and moves at least 3 px
                // per frame.
                const int32_t Distance = C.ShownButtons * D.ButtonHeight + D.ButtonMarginY;
                // Allows one millisecond per frame of 3 px, and 2 more for the remainder the
                // division drops and the last step. A button height of 40 and a margin of 20 with
                // three buttons make 140, so 46 + 2 = 48 after the pause.
                Vcl_AdvanceTimerClock(DialogAnimationWait + Distance / 3 + 2);
                DoneInTime = D.AnimationDone() && !D.Animationing();
                Key(D, Qt::Key_Escape);
            },
            0);
        Dialog.ExecuteDialogConfirm(u"保存しますか？", C.Kind);
        EXPECT_TRUE(DoneInTime);
    }
}

TEST_F(DialogBase, CentresOnAVisibleOwnerElseOnThePrimaryMonitor) {
    TForm Owner;
    const TRect Area = GetMonitors().front().WorkArea;
    // Leaves 20 pixels free on each side of the work area.
    Owner.SetBounds(Area.Left + 20, Area.Top + 20, Area.Right - Area.Left - 40, Area.Bottom - Area.Top - 40);
    // Within a few pixels: the headless platform keeps a thin frame around a window made framed.
    TPoint Centre{};
    // Used for both runs; it must measure inside the run, while the dialog is placed and showing.
    auto Measure = [&](TFormDialog& D) {
        Centre = TPoint{D.Left() + D.Width() / 2, D.Top() + D.Height() / 2};
        Key(D, Qt::Key_Escape);
    };
    // The owner is set but not shown yet, so the dialog has to pass over it and take the monitor's
    // centre.
    Dialog.SetOwnerForm(&Owner);
    OnNextRun(Measure);
    Dialog.ExecuteDialogMes(u"隠れた持ち主");
    const RDim Monitor = GetPrimaryMonitorDim();
    EXPECT_NEAR(Centre.X, Monitor.Width / 2, 4);
    EXPECT_NEAR(Centre.Y, Monitor.Height / 2, 4);
    Owner.Show();
    OnNextRun(Measure);
    Dialog.ExecuteDialogMes(u"見える持ち主");
    EXPECT_NEAR(Centre.X, Owner.Left() + Owner.Width() / 2, 4);
    EXPECT_NEAR(Centre.Y, Owner.Top() + Owner.Height() / 2, 4);
    // An owner reaching past the screen's bottom right (a window taller than a small screen): the
    // dialog stays on the work area, its buttons in reach.
    Owner.SetBounds(Area.Right - 300, Area.Bottom - 200, 1000, 800);
    // On a work area 1920 wide the owner starts at 1620 and its centre lies at 2120, off the
    // screen, so plain centring would put the dialog out of reach.
    TRect Placed{};
    OnNextRun([&](TFormDialog& D) {
        Placed = TRect{D.Left(), D.Top(), D.Left() + D.Width(), D.Top() + D.Height()};
        Key(D, Qt::Key_Escape);
    });
    Dialog.ExecuteDialogMes(u"画面の外の持ち主");
    EXPECT_GE(Placed.Left, Area.Left);
    EXPECT_GE(Placed.Top, Area.Top);
    // The 4 pixels on the right and bottom allow for the thin window frame.
    EXPECT_LE(Placed.Right, Area.Right + 4) << Placed.Left << " width " << Placed.Right - Placed.Left;
    EXPECT_LE(Placed.Bottom, Area.Bottom + 4) << Placed.Top << " height " << Placed.Bottom - Placed.Top;
    // Owner is a local and is destroyed before the fixture's Dialog, so the dialog must let go of
    // it first.
    Dialog.SetOwnerForm(nullptr);
}

// The close button names itself after the hint delay, also on a dialog without parts; the hint
// hides when the pointer leaves the button.
TEST_F(DialogBase, TheCloseButtonShowsItsHintAfterTheDelay) {
    DialogHintVisible = true;
    String Shown, Early;
    bool HiddenAfterLeaving = false;
    OnNextRun([&](TFormDialog& D) {
        const TPoint P = Centre(D.ButtonBatuRect);
        formtest::Move(D, P.X - 1, P.Y);
        formtest::Move(D, P.X, P.Y);
        // One millisecond short of the delay: no hint may show yet. The single millisecond after
        // it completes the delay, which pins the moment exactly.
        Vcl_AdvanceTimerClock(HintDelay - 1);
        // HintForm may still be null here, so it is tested before use; Early then stays empty.
        if (HintForm && HintForm->NoActiveFormShowing()) Early = HintForm->HintText();
        Vcl_AdvanceTimerClock(1);
        if (HintForm && HintForm->NoActiveFormShowing()) Shown = HintForm->HintText();
        formtest::Move(D, D.Button1Rect.Left - 20, D.Button1Rect.Top);
        // No hint form at all counts as hidden too.
        HiddenAfterLeaving = !HintForm || !HintForm->NoActiveFormShowing();
        Key(D, Qt::Key_Escape);
    });
    EXPECT_EQ(Dialog.ExecuteDialogConfirm(u"保存しますか？", dkOkCancel), mrCancel);
    EXPECT_EQ(StringToUtf8(Early), "");
    EXPECT_EQ(StringToUtf8(Shown), StringToUtf8(u"閉じる"));
    EXPECT_TRUE(HiddenAfterLeaving);
}

TEST_F(DialogBase, DefaultCaptionsAndOwnTexts) {
    Dialog.DialogButtonKind = dkYesNoCancel;
    // Joins the three captions, so one comparison covers them all and their order. No run is
    // needed, as the captions follow the kind set just before.
    EXPECT_EQ(Dialog.ButtonCaption(1) + Dialog.ButtonCaption(2) + Dialog.ButtonCaption(3), u"はいいいえキャンセル");
    Dialog.DialogButtonKind = dkOkCancel;
    EXPECT_EQ(Dialog.ButtonCaption(1), u"ＯＫ");
    // A text of the dialog's own takes the place of the default caption for that button.
    Dialog.Button1Text = u"保存";
    EXPECT_EQ(Dialog.ButtonCaption(1), u"保存");
}

}  // namespace

namespace {

// The facade's instances outlive the forms that first opened them, and the running count holds
// through a dialog opened from inside another.
TEST_F(DialogBase, FacadeDialogsOutliveTheirFirstOwnerAndCountNestedRuns) {
    {
        // Lives just for this block, so the facade's next call comes after its first owner is
        // gone.
        TForm First;
        First.Show();
        OnNextRun([](TFormDialog& D) {
            EXPECT_EQ(D.OwnerForm() != nullptr, true);
            Key(D, Qt::Key_Return);
        });
        EXPECT_TRUE(ExecuteDialogYesNo(&First, u"一つ目の窓から"));
    }
    TForm Second;
    Second.Show();
    int32_t Inner = 0, Outer = 0;
    OnNextRun([&](TFormDialog& D) {
        Outer = DialogExecuting.Depth;
        // Queued from inside the outer run, so it goes to the number dialog opened below and not
        // to the outer one.
        OnNextRun([&](TFormDialog& N) {
            Inner = DialogExecuting.Depth;
            Key(N, Qt::Key_Return);
        });
        float Number = 1;
        // The outer dialog is the owner of the inner one, and this call blocks until the inner run
        // has ended.
        ExecuteDialogNumber(&D, RDialogInfo(), Number);
        // The inner run has taken its own count back, from 2 to 1, so the outer one still counts
        // as running.
        EXPECT_TRUE(static_cast<bool>(DialogExecuting));
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogOkCancel(&Second, u"二つ目の窓から"));
    EXPECT_EQ(Outer, 1);
    EXPECT_EQ(Inner, 2);
    // Back at zero once both runs have returned.
    EXPECT_FALSE(static_cast<bool>(DialogExecuting));
}

}  // namespace
