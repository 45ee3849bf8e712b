// Application options that show at once when the settings bar or a menu command changes them,
// and still hold after a restart: triple clicks, the scrollbars of menus and parts, the hint's
// size, the fonts of the sidebar's memos, the caret's flash intervals.

#include <gtest/gtest.h>

#include <memory>

#include "ShellTestApp.h"
#include "parts/Form_Hint.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_IniFile.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Timer.h"

namespace {

RValue Bool(bool B) {
    RValue V;
    V.Kind = ovkBoolean;
    V.B = B;
    return V;
}
RValue Int(int32_t N) {
    RValue V;
    V.Kind = ovkInteger;
    V.N = N;
    return V;
}
RValue Single(float F) {
    RValue V;
    V.Kind = ovkSingle;
    V.F = F;
    return V;
}
RValue Text(const String& S) {
    RValue V;
    V.Kind = ovkString;
    V.S = S;
    return V;
}

struct AppWindow {
    AppWindow() {
        T.Start({T.User.Document("a.txt", "吾輩は猫である。\n名前はまだ無い。\n")});
        Win = T.App->Win;
    }
    TAppOption& O() const { return T.App->Option(); }
    // As the settings bar stores a value.
    void Set(TOptionIndex I, const RValue& V) const {
        Win->EditParts->OptionEditChanged(I, V, O().ColorRegular, O().ColorHistory);
    }
    // The options as the next start reads them from the written settings.
    RValue AfterRestart(TOptionIndex I) const {
        TMemIniFile Ini(O().IniFile()->FileName());
        TAppOption Started(&Ini);
        Started.ReadIniAppOption();
        return Started.GetValue(I);
    }
    void ShowSidebar(TSidebarKind Kind) const {
        Win->FSidebarShowingModeIsVisible = true;
        Win->FSidebarShowingKind = Kind;
        Win->ReflectWinStyle(false, false, false, false, true);
    }
    ShellTestApp T;
    TWin* Win = nullptr;
};

}  // namespace

// Off, the form reports no triple click (a third press is an ordinary press); on again, it does.
TEST(AppOptionReflect, TripleClicksFollowTheirOption) {
    AppWindow W;
    EXPECT_TRUE(W.Win->Form()->TripleClickEnable());
    W.Set(oiTripleClickEnable, Bool(false));
    EXPECT_FALSE(W.Win->Form()->TripleClickEnable());
    EXPECT_FALSE(W.AfterRestart(oiTripleClickEnable).B);
    ChangeOptionBoolean(oiTripleClickEnable, 0);  // the menu's toggle
    EXPECT_TRUE(W.Win->Form()->TripleClickEnable());
}

// The mark and arrow opacities of the menus' and parts' scrollbars, and the hint's size in points.
TEST(AppOptionReflect, MenuScrollbarsAndHintsTakeTheirOptions) {
    AppWindow W;
    EXPECT_FLOAT_EQ(PartsScrollbarMarkOpacity, 0.8f);
    EXPECT_FLOAT_EQ(PartsScrollbarTriangleButtonOpacity, 1.0f);
    W.Set(oiPartsMenuScrollbarMarkOpacity, Single(0.3f));
    W.Set(oiPartsMenuScrollbarTriangleButtonOpacity, Single(0.4f));
    W.Set(oiHintFontSize, Single(14));
    EXPECT_FLOAT_EQ(PartsScrollbarMarkOpacity, 0.3f);
    EXPECT_FLOAT_EQ(PartsScrollbarTriangleButtonOpacity, 0.4f);
    EXPECT_FLOAT_EQ(HintFontSize, 14);
    EXPECT_FLOAT_EQ(W.AfterRestart(oiPartsMenuScrollbarMarkOpacity).F, 0.3f);
    EXPECT_FLOAT_EQ(W.AfterRestart(oiHintFontSize).F, 14);
}

// The AI bar's answer is drawn in the writer's answer font and the note bar's memo in its own
// face; a memo given no font of the writer keeps the memo's face.
TEST(AppOptionReflect, SidebarMemosDrawInTheirFonts) {
    AppWindow W;
    W.ShowSidebar(sbAi);
    ASSERT_NE(W.Win->AiAnswer, nullptr);
    EXPECT_EQ(W.Win->AiAnswer->Cust().FontName, W.O().AibarAnswerFontName);
    W.Set(oiAibarAnswerFontName, Text(u"IPAexゴシック"));
    EXPECT_EQ(W.Win->AiAnswer->Cust().FontName, u"IPAexゴシック");
    EXPECT_EQ(W.AfterRestart(oiAibarAnswerFontName).S, u"IPAexゴシック");
    W.ShowSidebar(sbNote);
    ASSERT_NE(W.Win->NoteReference, nullptr);
    EXPECT_EQ(W.Win->NoteReference->Cust().FontName, u"BIZ UDPゴシック");
    TPartsMemo Plain(W.Win->Form());
    RCust C = W.Win->AiAnswer->Cust();
    Plain.SetCust(C);
    EXPECT_EQ(Plain.Cust().FontName, u"BIZ UDゴシック");
}

// The caret's intervals: a bad number is refused or brought into range (a negative one is the
// default), and a change shows with the next flash, not after a restart.
TEST(AppOptionReflect, CaretIntervalsKeepSaneValuesAndShowAtOnce) {
    AppWindow W;
    W.O().SystemCaretEnable = false;
    W.O().CaretFlashEnable = true;
    W.Set(oiCaretFlashTimerInterval, Int(200));
    EXPECT_TRUE(TimerFlashCaretEnabled());
    EXPECT_EQ(TimerFlashCaretInterval(), 200);
    ChangeOptionInteger(oiCaretFlashTimerInterval, 300);  // as the menu's number dialog stores it
    EXPECT_EQ(TimerFlashCaretInterval(), 300);
    W.Set(oiCaretFlashTimerInterval, Int(-5));
    EXPECT_EQ(W.O().CaretFlashTimerInterval, 500);
    EXPECT_EQ(TimerFlashCaretInterval(), 500);
    W.Set(oiCaretFlashTimerInterval, Int(0));
    EXPECT_EQ(W.O().CaretFlashTimerInterval, 50);
    W.Set(oiCaretFlashTimerRestartInterval, Int(-1));
    EXPECT_EQ(W.O().CaretFlashTimerRestartInterval, 3000);
    W.Set(oiCaretFlashTimerRestartInterval, Int(1));
    EXPECT_EQ(W.O().CaretFlashTimerRestartInterval, 50);
    EXPECT_EQ(W.AfterRestart(oiCaretFlashTimerInterval).N, 50);
    // A value set past the settings' routines still runs no timer faster than the range allows.
    W.O().CaretFlashTimerInterval = -5;
    TimerFlashCaretStart(W.Win);
    EXPECT_EQ(TimerFlashCaretInterval(), 500);
}
