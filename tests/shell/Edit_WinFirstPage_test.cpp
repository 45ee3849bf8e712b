// A document opened at boot: its panes are analysed up to their first page before the first
// paint and wholly on the next turn of the message loop; the window then shows what a whole
// analysis gives, in its bars and sidebar too.

#include <gtest/gtest.h>

#include <string>

#include "ShellTestApp.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Parts_DocumentInfo.h"
#include "settings/Edit_FileOption.h"

namespace {

// A novel of Count paragraphs: chapters and paragraphs of several lines.
std::string Novel(int32_t Count) {
    const char* Lines[] = {"［＃大見出し］第一章［＃大見出し終わり］",
                           "｜吾輩《わがはい》は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。",
                           "「何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している」",
                           "吾輩はここで始めて人間というものを見た。しかもあとで聞くとそれは書生という人間中で一番獰悪な種族であったそうだ。",
                           ""};
    std::string Text;
    for (int32_t i = 0; i < Count; ++i) Text += std::string(Lines[i % 5]) + "\n";
    return Text;
}

// What the window shows of its main pane's tables: counts, the outline, the line-number column,
// the scrollbar's range and the document-information label.
std::string ShownTables(TWin& Win) {
    TWork& W = *Win.MainWork();
    TEditWorkAnalyze& A = *W.Analyze;
    const RWorkNow& N = W.Now;
    std::string R = "strings " + std::to_string(A.StringInfoList()->Count()) + " lines " + std::to_string(A.LineCount()) +
                    " pages " + std::to_string(W.StartEnd->PageCount()) + " column " + std::to_string(N.LineNoWidth) +
                    "/" + std::to_string(N.LineNoHeadSpaceWidth) + "/" + std::to_string(N.LineNoMaxHankakuLength) +
                    " scroll " + std::to_string(W.Scroll->MaxScrollVolumeLine());
    if (const THeadingInfoList* H = A.HeadingInfoList())
        R += " outline " + std::to_string(H->Count()) + "/" + std::to_string(N.ViewHeadingCount);
    if (auto* Label = dynamic_cast<TPartsDocumentInfo*>(Win.DocumentInfo)) R += " label " + StringToUtf8(Label->Text());
    return R;
}

// A novel (of 6000 paragraphs unless Text is given) in Style, its options stored as a returning
// document's, started with the program; Location (when not empty) is the stored place it reopens at.
void StartNovel(ShellTestApp& T, const String& Style, const RDocumentLocation& Location = {},
                const std::string& Text = Novel(6000)) {
    const String Doc = T.User.Document("novel.txt", Text);
    TAppOption& O = T.App->Option();
    O.DocumentInfoVisible = true;
    O.DocumentInfoPlace = ppOnFileTab;
    O.DefaultDocumentPath = Utf8ToString(T.User.Folder + "/docs/");
    O.FileOptionPath = O.DefaultDocumentPath + u"FileOption/";
    ::mkdir((T.User.Folder + "/docs/FileOption").c_str(), 0700);
    ASSERT_TRUE(O.WriteIniAppOption());  // the start reads the application's options again
    {
        TEditTextFile File(nullptr);
        ASSERT_EQ(File.LoadFile(Doc, etResearch), 0);
        File.Option()->FileStyleName = Style;
        File.Option()->DocumentLocation = Location;
        ASSERT_TRUE(File.Option()->WriteIniFileOption());
    }
    T.Start({Doc});
    ASSERT_EQ(T.Main->Win()->WinStyle.StyleName, Style);
}

// Through the program's own start: once the first page is painted and the waiting messages have
// run, the main pane's tables and what the bars read of them are those of a whole analysis.
TEST(FirstPageAtBoot, TheWindowAfterTheFirstPaintShowsTheWholeAnalysis) {
    for (const String Style : {u"縦書き", u"A4縦書き3段"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        ShellTestApp T;
        ASSERT_NO_FATAL_FAILURE(StartNovel(T, Style));
        TWin* Win = T.Main->Win();
        EXPECT_FALSE(Win->FirstPageAnalysisPending());
        const std::string Shown = ShownTables(*Win);
        Win->ReflectWinStyle(true, false, false, false, true);
        EXPECT_EQ(Shown, ShownTables(*Win));
    }
}

// A returning document reopens at its stored place as a whole analysis places it, also where
// the stored view lies far past the first strings though the caret does not: the view, the
// caret and the scroll equal those of the place applied again over the whole text.
TEST(FirstPageAtBoot, AStoredPlaceIsTakenAsAWholeAnalysisTakesIt) {
    for (const int32_t Scroll : {0, 90000}) {
        SCOPED_TRACE(Scroll);
        RDocumentLocation Location;
        Location.StringNo = 10;
        Location.ElementIndex = 3;
        Location.ScrollLineVolume = Scroll;
        ShellTestApp T;
        ASSERT_NO_FATAL_FAILURE(StartNovel(T, u"縦書き", Location));
        TWin* Win = T.Main->Win();
        EXPECT_FALSE(Win->FirstPageAnalysisPending());
        const auto Place = [&] {
            const TWork& W = *Win->MainWork();
            return std::to_string(W.StartEnd->ViewStartLineNo()) + " " + std::to_string(W.Scroll->ScrollLineVolume()) +
                   " " + std::to_string(W.Caret->StringPoint().StringNo) + "/" +
                   std::to_string(W.Caret->StringPoint().ElementIndex);
        };
        const std::string Reopened = Place();
        Win->ReflectWinStyle(true, true, false, true, true);
        EXPECT_EQ(Reopened, Place());
    }
}

// A returning document whose stored place lies under a heading, in a style that shows the fixed
// heading band: the start places the caret before the window is first laid out, and the band
// shows the caret's heading once it is.
TEST(FirstPageAtBoot, AStoredPlaceUnderAHeadingOpensWithTheFixedHeading) {
    std::string Text;
    for (const char* Chapter : {"□第一章　出発", "□第二章　帰還"}) {
        Text += std::string(Chapter) + "\n";
        for (int32_t i = 0; i < 40; ++i) Text += "　メロスは激怒した。必ず、かの邪智暴虐の王を除かなければならぬと決意した。\n";
    }
    RDocumentLocation Location;
    Location.StringNo = 50;
    Location.ElementIndex = 3;
    ShellTestApp T;
    ASSERT_NO_FATAL_FAILURE(StartNovel(T, u"章立て", Location, Text));
    TWin* Win = T.Main->Win();
    TWork& W = *Win->MainWork();
    ASSERT_TRUE(W.Now.HeadingFixVisible);
    EXPECT_EQ(W.Caret->StringPoint().StringNo, 50);
    EXPECT_EQ(W.Now.HeadingStringNo, 41);
    EXPECT_GT(W.Now.HeadingFixDrawWidth, 0);
}

// Documents opened together at a start: each shown one holds whole tables (a document is made
// whole before the next one takes the window).
TEST(FirstPageAtBoot, DocumentsOpenedTogetherAreWholeWhenShown) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", Novel(6000)), T.User.Document("b.txt", Novel(6001))});
    TWin* Win = T.Main->Win();
    ASSERT_EQ(Win->EditFile->FileCount(), 2);
    for (const int32_t Index : {0, 1}) {
        Win->EditFile->ChangeFileIndex(Index);
        EXPECT_FALSE(Win->MainWork()->Analyze->AnalyzedPartly()) << Index;
        EXPECT_EQ(Win->MainWork()->Analyze->StringInfoList()->Count(), 6000 + Index);
    }
}

}  // namespace
