/*
 * The program has a single caret record, which these tests create, move, hide and destroy while
 * comparing the SystemCaret globals with what the Vcl_Caret functions report. The input method's
 * cursor rectangle follows that record when no composition has set one. The record outlives a
 * test, so each test destroys the caret before it starts and again when it is done.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>

#include "drawing/All_SystemCaret.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Caret.h"
#include "platform/Vcl_Ime.h"

namespace {

void* const kWindow = reinterpret_cast<void*>(0x1);
void* const kOther = reinterpret_cast<void*>(0x2);

TEST(SystemCaret, RecordMovesWithoutTouchingTheUsersBlinkTime) {
    Vcl_EnsureApplication();
    QGuiApplication::styleHints()->setCursorFlashTime(1234);  // the user's setting
    DestroySystemCaret();
    // A rectangle left by a composition would take precedence over the caret's, and the check on
    // Vcl_ImeCursorRect below would fail.
    Vcl_ImeSetCursorRect(TRect{});  // no composition places the input method

    CreateSystemCaret(kWindow, 2, 24);
    ASSERT_TRUE(SystemCaretExists());
    EXPECT_TRUE(SystemCaretShown);
    EXPECT_EQ(SystemCaretBlinkTime, 1234) << "the program's caret blinks by the user's time";
    SetSystemCaretPos(40, 60);
    // Right and bottom come from the size given at creation: 40 + 2 and 60 + 24.
    EXPECT_EQ(Vcl_CaretRect(), (TRect{40, 60, 42, 84}));
    EXPECT_EQ(Vcl_ImeCursorRect(), (TRect{40, 60, 42, 84})) << "the input method follows the caret";
    // This overrides the program's caret alone; destroying the caret brings the user's 1234 back.
    SetSystemCaretBlinkTime(300);
    EXPECT_EQ(SystemCaretBlinkTime, 300);
    DestroySystemCaret();
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), 1234);
    EXPECT_EQ(Vcl_CaretFlashTime(), 1234);
    EXPECT_EQ(SystemCaretBlinkTime, 1234);
}

TEST(SystemCaret, SizeShowAndHide) {
    DestroySystemCaret();
    EXPECT_FALSE(SystemCaretExists());
    SetSystemCaretPos(5, 5);  // nothing without a caret
    CreateSystemCaret(nullptr, 2, 20);
    EXPECT_FALSE(SystemCaretExists());
    EXPECT_EQ(SystemCaretWidth, 0) << "no size remembered for a caret that was not made";

    CreateSystemCaret(kWindow, 2, 20);
    // The same size for another window keeps the caret and its owner.
    CreateSystemCaret(kOther, 2, 20);
    EXPECT_EQ(Vcl_CaretOwner(), kWindow);
    // Two hides and one show leave it visible.
    HideSystemCaret();
    // Hides are not counted, so a single show undoes both.
    HideSystemCaret();
    EXPECT_FALSE(Vcl_CaretShown());
    ShowSystemCaret();
    EXPECT_TRUE(Vcl_CaretShown());
    // Another size makes it anew for the new window.
    CreateSystemCaret(kOther, 3, 20);
    EXPECT_EQ(Vcl_CaretOwner(), kOther);
    EXPECT_EQ(SystemCaretWidth, 3);
    DestroySystemCaret();
    EXPECT_EQ(SystemCaretWidth, 0);
    EXPECT_EQ(SystemCaretHeight, 0);
    EXPECT_FALSE(SystemCaretShown);
    // The size matches the caret just destroyed; had it still been remembered, this call would be
    // taken for a repeat and make nothing.
    CreateSystemCaret(kWindow, 3, 20);
    EXPECT_TRUE(SystemCaretExists()) << "after a destruction any size is made anew";
    DestroySystemCaret();
}

}  // namespace
