// The date/time format dialog and the two statistics views: the format's OK rule and width, and
// the lines a writer reads, from empty documents to deadlines around today.

#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "DialogTestRun.h"
#include "base/Unit_DateTime.h"
#include "dialogs/Form_DialogDateTimeFormat.h"
#include "dialogs/Form_DialogInfoView.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Label.h"

using namespace dialogtest;

namespace {

// Does nothing unless VELLUMO_DIALOG_PNG is set, so a normal run writes no files. The result of
// save is dropped, so a folder that can't be written to doesn't fail a test.
void Look(TFormDialog& D, const char* Name) {
    if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
        formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/" + Name + ".png");
}

class StatisticsDialogs : public ::testing::Test {
protected:
    // Set before each test body, so the widths of 700 and 900 expected below don't depend on the
    // screen the tests run on.
    StatisticsDialogs() { ScreenPixelsPerInch = 96; }
    TManualClock Clock;
};

// A template because both statistics views answer GetValueText with the same arguments. The value
// is returned, and the name is handed out only when a pointer is passed.
template <typename View>
String Line(View& D, int32_t Index, String* Name = nullptr) {
    String N, V;
    D.GetValueText(Index, N, V);
    if (Name) *Name = N;
    return V;
}

TEST_F(StatisticsDialogs, DateFormatNeedsATextAndNarrowsForDatesOnly) {
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = u"日付時刻書式";
    Info.BigTitleKind = dtkMiniRight;
    Info.Mes = u"日付時刻の書式を入力してください。";
    String Format = u"y00";
    // Width and TimeHelp start at values the first run must change, so a hook that never ran would
    // fail the checks after it.
    int32_t Width = 0;
    bool TimeHelp = true;
    // The hook has to be set before the Execute call, which runs it while the dialog is up. The
    // locals it captures by reference are read once that call has returned.
    OnNextRun([&](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogDateTimeFormat&>(Dialog);
        Look(D, "date-format-date-only");
        Width = D.DialogWidth96Dpi;
        TimeHelp = D.PartsLabelTime()->Visible;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the sample begins with this prefix.
        EXPECT_EQ(D.PartsLabelSample()->Text().rfind(u"　〈例〉　", 0), 0u);
        EXPECT_EQ(D.PartsLabelSample()->Text().find(u"y00"), String::npos);  // the code is replaced
        // End puts the caret behind y00, and three Backspaces then empty the edit, which switches
        // OK off.
        Key(D, Qt::Key_End);
        for (int i = 0; i < 3; ++i) Key(D, Qt::Key_Backspace);
        EXPECT_FALSE(D.GetButton1Enable());
        Key(D, Qt::Key_Return);
        EXPECT_FALSE(D.ResultPending());
        Type(D, "d02");
        Key(D, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteDialogDateTimeFormat(nullptr, Info, true, Format));
    EXPECT_EQ(Format, u"d02");
    EXPECT_EQ(Width, 700);
    EXPECT_FALSE(TimeHelp);

    // Format now holds d02 from the first run. The typed t00 must not reach it, because Escape
    // ends this run.
    OnNextRun([&](TFormDialog& Dialog) {
        auto& D = static_cast<TDialogDateTimeFormat&>(Dialog);
        Look(D, "date-format");
        Width = D.DialogWidth96Dpi;
        TimeHelp = D.PartsLabelTime()->Visible;
        Type(D, "t00");
        Key(D, Qt::Key_Escape);
    });
    EXPECT_FALSE(ExecuteDialogDateTimeFormat(nullptr, Info, false, Format));
    EXPECT_EQ(Format, u"d02");
    EXPECT_EQ(Width, 900);
    EXPECT_TRUE(TimeHelp);
}

TEST_F(StatisticsDialogs, DocumentViewLines) {
    // The view is never run here: SetDocumentInfo fills it and its lines are read directly.
    TDialogDocumentInfoView D(nullptr);
    RDocumentInfo I;
    I.Init();
    I.Size = 1234567;
    I.EncodeKind = etUTF8N;
    D.SetDocumentInfo(I);
    String Name;
    struct Case {
        int32_t Index;
        const char16_t* Name;
        const char16_t* Value;
    };
    // An empty, unsaved document: no division by its zero characters.
    const Case Empty[] = {
        {5, u"場所", u"未保存"},       {7, u"エンコード", u"UTF-8（BOMなし）"},
        {8, u"サイズ", u"1,234,567bytes"}, {9, u"自動保存", u"行わない"},
        {10, u"作成日", u"不明"},      {12, u"更新日時", u"不明"},
        {13, u"〆切日", u"未設定"},    {14, u"規定文字数", u"未設定"},
        {15, u"規定ページ数", u"未設定"}, {23, u"漢字の割合", u"0%"},
        {24, u"ひらがなの割合", u"0%"}, {25, u"カタカナの割合", u"0%"},
    };
    for (const Case& C : Empty) {
        EXPECT_EQ(Line(D, C.Index, &Name), C.Value) << C.Index;
        EXPECT_EQ(Name, C.Name) << C.Index;
    }
    I.Path = u"/home/作家/";
    // The visible character count holds the blanks, as the window counts it: 200 others and 1,003
    // blanks are 1,203 characters, not 2,206.
    I.CharCount = 1203;
    I.CharCountWithoutSpace = 200;
    I.HankakuSpace = 3;
    I.ZenkakuSpace = 1000;
    // The share is taken of all 1,203 characters and cut, not rounded: 541 / 1203 is 44.97%, shown
    // as 44%. Both katakana widths count together, so 50 / 1203 gives 4%.
    I.Kanji = 541;
    I.ZenKakuKatakana = 40;
    I.HanKakuKatakana = 10;
    I.DeadlineCharCount = 12000;
    I.DeadlineGenkoPaperCount = 2.5f;
    I.AutoSave = true;
    I.UseCount = 1234;
    D.SetDocumentInfo(I);
    const Case Filled[] = {
        {5, u"場所", u"/home/作家/"},     {6, u"使用回数", u"1234回"},  {9, u"自動保存", u"行う"},
        {14, u"規定文字数", u"12,000文字"}, {17, u"規定用紙数", u"2.5枚"}, {18, u"文字数", u"1,203文字"},
        {19, u"空白以外の文字数", u"200文字"}, {23, u"漢字の割合", u"44%"}, {25, u"カタカナの割合", u"4%"},
        {28, u"全角空白＋半角空白", u"1,003"},
    };
    for (const Case& C : Filled) {
        EXPECT_EQ(Line(D, C.Index, &Name), C.Value) << C.Index;
        EXPECT_EQ(Name, C.Name) << C.Index;
    }
    // Only the name of this line is checked; its value is dropped.
    Line(D, 42, &Name);
    EXPECT_EQ(Name, u"文書オプションファイル名");
}

TEST_F(StatisticsDialogs, ScriptViewDeadlineAroundToday) {
    TDialogScenarioInfoView D(nullptr);
    RScenarioInfo I;
    I.Init();
    struct Case {
        int32_t DaysFromToday;
        const char16_t* Name;
        const char16_t* Value;
    };
    // A past deadline changes the name as well as the value, and the days lose their sign: -3
    // reads as 3 days gone by.
    const Case Cases[] = {
        {0, u"〆切まであと", u"本日〆切"},
        {-3, u"〆切から", u"3日経過"},
        {2, u"〆切まであと", u"2 日"},
    };
    for (const Case& C : Cases) {
        // Today is read afresh for each case, so the deadline is counted from the current day.
        RefreshToday();
        I.DeadlineDate = IncDate(TodayDate, 0, 0, C.DaysFromToday);
        D.SetScenarioInfo(I);
        String Name;
        EXPECT_EQ(Line(D, 1, &Name), C.Value) << C.DaysFromToday;
        EXPECT_EQ(Name, C.Name) << C.DaysFromToday;
    }
    I.DeadlineDate.Init();
    I.DeadlineScenarioTime = 30;
    // Rounded, unlike the shares in the document view: 45.6 becomes 46.
    I.SerifuRatio = 0.456f;
    I.SerifuNames = {u"太郎", u"花子"};
    D.SetScenarioInfo(I);
    EXPECT_EQ(Line(D, 1), u"未設定");
    EXPECT_EQ(Line(D, 2), u"30.0 分");
    EXPECT_EQ(Line(D, 3), u"未設定");
    EXPECT_EQ(Line(D, 6), u"46 %");
    EXPECT_EQ(Line(D, 8), u"2 人");

    // The point stays with the large part, and a time of zero still fills both parts.
    const std::tuple<float, const char16_t*, const char16_t*> Times[] = {{12.5f, u"12.", u"5"}, {0, u"0.", u"0"}};
    for (const auto& [Time, Large, Small] : Times) {
        String L, S;
        TDialogScenarioInfoView::SplitScenarioTime(Time, L, S);
        EXPECT_EQ(L, Large);
        EXPECT_EQ(S, Small);
    }
}

TEST_F(StatisticsDialogs, ViewsRunAndClose) {
    RDocumentInfo Doc;
    Doc.Init();
    Doc.Title = u"銀河の夜";
    Doc.CharCount = 1000;
    Doc.Kanji = 300;
    bool Ran = false;
    OnNextRun([&](TFormDialog& D) {
        Ran = true;
        Look(D, "document-view");
        EXPECT_EQ(D.DialogButtonKind, dkClose);
        Key(D, Qt::Key_Escape);
    });
    ExecuteDialogDocumentInfoView(nullptr, Doc);
    EXPECT_TRUE(Ran);
    RScenarioInfo Script;
    Script.Init();
    Script.Title = u"脚本";
    Script.ScenarioTime = 12.5f;
    // Reset, or the first run's true would hide a second hook that never ran.
    Ran = false;
    OnNextRun([&](TFormDialog& D) {
        Ran = true;
        Look(D, "script-view");
        Key(D, Qt::Key_Escape);
    });
    ExecuteDialogScenarioInfoView(nullptr, Script);
    EXPECT_TRUE(Ran);
}

}  // namespace
