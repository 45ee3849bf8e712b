// The facade's scripted answers: what a routine hands back and writes into its var arguments for
// an answer, what it records, and the running-dialog count around it.

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/Unit_Color.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Form_ExecuteScript.h"
#include "platform/Vcl_StringList.h"

namespace {

// Drives the dialog routines without a user: a TDialogScript holds prepared answers, and each
// ExecuteDialog call made while it is in scope takes the next one in order. The tests then compare
// the return value, the caller's var arguments, the calls the script recorded and the
// DialogExecuting count. The number and order of answers must therefore match the calls that
// follow, since a call with no answer left throws. Info builds the title and message record that
// several routines take.
RDialogInfo Info(const String& Title, const String& Mes) {
    RDialogInfo I;
    I.BigTitle = Title;
    I.Mes = Mes;
    return I;
}

TEST(DialogScript, OkWritesTheValuesInOrderAndCancelWritesNothing) {
    struct Case {
        const char* Name;
        RDialogScriptAnswer Answer;
        bool Result;
        int32_t Number;
        String Text;
    };
    // Only an OK that carries a value may change the number: "7.9" is cut to 7, not rounded to 8,
    // while a cancel with the same "7.9" leaves the starting 12.
    const Case Cases[] = {
        {"ok truncates the number", DialogAnswerOk({u"7.9"}), true, 7, u"x"},
        {"cancel keeps the number", DialogAnswer(mrCancel, {u"7.9"}), false, 12, u"x"},
        {"close keeps the number", DialogAnswer(mrNone, {u"3"}), false, 12, u"x"},
        {"ok without values keeps it", DialogAnswerOk(), true, 12, u"x"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Each row gets its own script, gone at the end of the pass, so no answer or recorded call
        // carries over to the next row.
        TDialogScript Script({C.Answer});
        int32_t Number = 12;
        EXPECT_EQ(ExecuteDialogNumberInteger(nullptr, Info(u"行数", u"行数を入力"), Number), C.Result);
        EXPECT_EQ(Number, C.Number);
    }
    // Several var arguments take the values in their order; a cancelled run leaves them all.
    TDialogScript Script({DialogAnswerOk({u"あ", u"い", u"う"}), DialogAnswerCancel()});
    String Name = u"名", Yomi = u"よみ", Age = u"1", Category = u"c", Comment = u"m";
    EXPECT_TRUE(ExecuteDialogCharacter(nullptr, String(), 0, Name, Yomi, Age, Category, Comment));
    // Three values for five arguments: Name, Yomi and Age are replaced, and Category and Comment
    // keep "c" and "m" because the values ran out.
    EXPECT_EQ(Name + Yomi + Age + Category + Comment, u"あいうcm");
    EXPECT_FALSE(ExecuteDialogCharacter(nullptr, String(), 0, Name, Yomi, Age, Category, Comment));
    EXPECT_EQ(Name + Yomi + Age + Category + Comment, u"あいうcm");
}

TEST(DialogScript, ResultsFollowTheRoutinesRules) {
    TDialogScript Script({DialogAnswer(mrYes), DialogAnswer(mrNo), DialogAnswer(mrAbort), DialogAnswerOk({String()}),
                          DialogAnswerOk({u"題"}), DialogAnswer(mrNo)});
    EXPECT_TRUE(ExecuteDialogYesNo(nullptr, u"上書きしますか？"));
    EXPECT_FALSE(ExecuteDialogYesNo(nullptr, u"上書きしますか？"));
    EXPECT_FALSE(ExecuteDialogGoAbort(nullptr, u"続けますか？"));
    String Text = u"前";
    // OK with an empty text is no answer.
    EXPECT_FALSE(ExecuteDialogString(nullptr, Info(u"題名", String()), nullptr, Text));
    EXPECT_TRUE(ExecuteDialogStringShort(nullptr, Info(u"題名", String()), nullptr, Text));
    EXPECT_EQ(Text, u"題");
    // This routine hands back the button itself instead of a bool, so a caller can tell No from
    // Cancel.
    EXPECT_EQ(ExecuteDialogConfirm(nullptr, dkYesNoCancel, u"保存", u"保存しますか？", 650, 220), mrNo);
    // Nothing pending shows that the six calls used exactly one answer each, the refused empty
    // text included.
    EXPECT_EQ(Script.Pending(), 0u);
}

TEST(DialogScript, RecordsEachCallWithItsTitleAndMessage) {
    TDialogScript Script({DialogAnswerOk(), DialogAnswerOk(), DialogAnswerOk({u"/home/u/a.txt"})});
    ExecuteDialogMes(nullptr, u"完了しました。");
    float Size = 1;
    ExecuteDialogNumber(nullptr, Info(u"サイズ", u"文字サイズ"), Size);
    EXPECT_EQ(ExecuteOpenDialog(u"開く", u"/home/u/b.txt", u"テキスト|*.txt", u"txt"), u"/home/u/a.txt");
    ASSERT_EQ(Script.Calls().size(), 3u);
    EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogMes");
    EXPECT_EQ(Script.Calls()[0].Mes, u"完了しました。");
    EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogNumber");
    EXPECT_EQ(Script.Calls()[1].Title, u"サイズ");
    EXPECT_EQ(Script.Calls()[2].Title, u"開く");
    // The open dialog has no message, so the record holds the file name it was started with.
    EXPECT_EQ(Script.Calls()[2].Mes, u"/home/u/b.txt");
}

TEST(DialogScript, RecordFieldsChangeOnlyWhatIsNamed) {
    // One value carries several fields as name=value lines; "OpenPDF=0" reads as false.
    TDialogScript Script({DialogAnswerOk({u"FromPageNo=2\nToPageNo=3\nOpenPDF=0"}),
                          DialogAnswerOk({u"NoSuchField=1"})});
    RDialogPrintOption Print;
    Print.PrinterName = u"PDF";
    Print.MaxPageNo = 9;
    EXPECT_TRUE(ExecuteDialogPrint(nullptr, Print));
    EXPECT_EQ(Print.FromPageNo, 2);
    EXPECT_EQ(Print.ToPageNo, 3);
    EXPECT_FALSE(Print.OpenPDF);
    EXPECT_EQ(Print.PrinterName, u"PDF");
    EXPECT_EQ(Print.MaxPageNo, 9);
    // The second answer names a field the record lacks, which is reported as an error instead of
    // being passed over.
    EXPECT_THROW(ExecuteDialogPrint(nullptr, Print), std::invalid_argument);
}

TEST(DialogScript, ValueFormsOfColoursListsAndLineProperties) {
    AGridColor Regular{};
    Regular[0] = 0xFF112233u;
    AGridColor History{};
    TAlphaColor Select = 0;
    // The values stand for Regular, History and Select in that order, so the empty one holds
    // History's place. The six digits "FF0000" come out opaque, as 0xFFFF0000.
    TDialogScript Script({DialogAnswerOk({GridColorToCommaText(Regular), String(), u"FF0000"}),
                          DialogAnswerOk({u"一\n二\r\n三"}), DialogAnswerCancel(), DialogAnswerOk()});
    EXPECT_TRUE(ExecuteDialogColor(nullptr, u"色", String(), u"あ", 0, 0, Regular, History, Select));
    EXPECT_EQ(Select, 0xFFFF0000u);
    TStringList Lines;
    EXPECT_TRUE(ExecuteDialogValueEdit(nullptr, Info(u"一覧", String()), 0, 0, false, Lines));
    // Both "\n" and "\r\n" end a line, and the last text counts without a break after it: three
    // items.
    EXPECT_EQ(Lines.Count(), 3);
    EXPECT_EQ(Lines[2], u"三");
    // An empty line property opens as an underline in the first regular colour; a cancelled run
    // leaves the caller's property empty, an OK hands the shown one back.
    RLineProperty Line;
    EXPECT_FALSE(ExecuteDialogLineProperty(nullptr, Info(u"傍線", String()), u"あ", Regular, History, Line));
    EXPECT_EQ(Line.BosenKind, bskNone);
    EXPECT_TRUE(ExecuteDialogLineProperty(nullptr, Info(u"傍線", String()), u"あ", Regular, History, Line));
    EXPECT_EQ(Line.BosenKind, bskUnder);
    // The colour is Regular[0], set at the top of the test to a value that a default could not
    // match by chance.
    EXPECT_EQ(Line.Color, 0xFF112233u);
}

TEST(DialogScript, DialogExecutingIsRaisedDuringTheRunAndDroppedAfterAFault) {
    int32_t DepthSeen = 0;
    int32_t NestedDepth = 0;
    RDialogScriptAnswer Outer = DialogAnswerOk();
    // During runs while its dialog counts as open, which is the only time the depth can be seen
    // from inside. It must be set before Outer is put into the script below.
    Outer.During = [&] {
        DepthSeen = DialogExecuting.Depth;
        RDialogScriptAnswer Inner = DialogAnswerOk();
        Inner.During = [&] { NestedDepth = DialogExecuting.Depth; };
        // The script is declared after this lambda, so it is reached through Active(). The inner
        // answer has to be pushed before the nested call, which would otherwise find none.
        TDialogScript::Active()->Push(Inner);
        AGridColor Regular{}, History{};
        TAlphaColor Color = 0;
        ExecuteDialogColor(nullptr, String(), String(), String(), 0, 0, Regular, History, Color);
        EXPECT_TRUE(static_cast<bool>(DialogExecuting));  // the outer dialog still runs
    };
    TDialogScript Script({Outer});
    RLineProperty Line;
    AGridColor Regular{}, History{};
    ExecuteDialogLineProperty(nullptr, RDialogInfo(), String(), Regular, History, Line);
    EXPECT_EQ(DepthSeen, 1);
    // The nested run adds to the outer one's count, 1 + 1 = 2, and takes off only its own share
    // when it ends.
    EXPECT_EQ(NestedDepth, 2);
    EXPECT_FALSE(static_cast<bool>(DialogExecuting));
    // No answer left: a fault of the test, and the count is still dropped.
    EXPECT_THROW(ExecuteDialogOkCancel(nullptr, u"?"), std::logic_error);
    EXPECT_FALSE(static_cast<bool>(DialogExecuting));
}

}  // namespace
