// Switching the sidebar (visibility, the part that takes the keyboard, whether the text is
// analysed again, the options written), the note bar, the AI seconds, and the sidebar part's
// input: the file list, the split drag, the close button, the wheel, the option panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellTestApp.h"
#include "base/All_Clipboard.h"
#include "base/Unit_DateTime.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "drawing/All_Ime.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Parts_Sidebar.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "parts/FormEvents.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_OptionEdit.h"
#include "drawing/All_Print.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandStatus.h"

namespace {

std::string IniPath(ShellTestApp& T) { return StringToUtf8(T.App->Option().IniFile()->FileName()); }

// The window's sidebar part, as the window's parts make it.
TPartsSidebar& MakeSidebarPart(TWin& Win) {
    auto* Part = Win.Form()->CreatePartsOf<TPartsSidebar>();
    Part->Win = &Win;
    Win.Sidebar = Part;
    return *Part;
}

// The sidebar's sizes the window's parts write at each refresh (split width, head space, button
// width), then the sidebar laid out again.
void SidebarSizes(TWin& Win) {
    Win.Now.SideBarDivideLineSize = Win.CustUi.HalfFontHeight;
    Win.Now.SidebarHeadSpace = Win.CustUi.HeadSpace;
    Win.Now.SidebarButtonWidth = static_cast<int32_t>(1.3 * Win.CustUi.FontHeight);
    Win.RefreshSidebar();
}

}  // namespace

// Each kind from a hidden sidebar, with and without a document: shown or refused, the focus, and
// the options written each time a switch happens.
TEST(ChangeSidebar, EachKindWithAndWithoutADocument) {
    struct Case {
        TSidebarKind Kind;
        bool WithDocument, Shown;
        TPain Pain;  // the focus after the switch
    } Cases[] = {
        {sbFile, true, true, pnBody},       {sbOutline, true, true, pnBody},   {sbFind, true, true, pnFindInput},
        {sbBookmark, true, true, pnBody},   {sbNote, true, true, pnBody},      {sbLibrary, true, true, pnBody},
        {sbCharacter, true, true, pnBody},  {sbIdea, true, true, pnBody},      {sbAi, true, true, pnBody},
        {sbDiary, true, true, pnBody},      {sbFont, true, true, pnBody},      {sbColor, true, true, pnBody},
        {sbCust, true, true, pnBody},       {sbFile, false, true, pnBody},     {sbDiary, false, true, pnBody},
        {sbOutline, false, false, pnBody},  {sbFind, false, false, pnBody},    {sbCust, false, false, pnBody},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Kind << (C.WithDocument ? " with" : " without") << " a document");
        ShellTestApp T;
        T.Start({T.User.Document("a.txt", "□見出し\n本文\n")});
        TWin& Win = *T.App->Win;
        if (!C.WithDocument) { ASSERT_TRUE(Win.EditFile->CloseAllFile()); }
        T.App->Option().ShowFilebarWithoutFile = false;
        T.App->Option().FindbarOpenExecute = false;
        Win.ReflectWinStyle(false, false, false, false, true);
        ASSERT_FALSE(Win.Now.ShowSidebar);
        std::filesystem::remove(IniPath(T));
        Win.ChangeSidebar(C.Kind, false);
        EXPECT_EQ(Win.Now.ShowSidebar, C.Shown);
        if (!C.Shown) {
            EXPECT_FALSE(std::filesystem::exists(IniPath(T)));
            continue;
        }
        EXPECT_EQ(Win.Now.SidebarKind, C.Kind);
        EXPECT_EQ(Win.Now.Pain, C.Pain);
        EXPECT_TRUE(std::filesystem::exists(IniPath(T)));
        EXPECT_EQ(Win.StopDrawCount(), 0);
        EXPECT_FALSE(Win.FSidebarKindChanging);
        if (!C.WithDocument) { EXPECT_EQ(T.App->Option().ShowFilebarWithoutFile, C.Kind == sbFile); }
        // The same command again hides it; without a document the choice is remembered.
        Win.ChangeSidebar(C.Kind, false);
        EXPECT_FALSE(Win.Now.ShowSidebar);
        EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, 0);
        if (!C.WithDocument) { EXPECT_FALSE(T.App->Option().ShowFilebarWithoutFile); }
    }
}

// Another bar's command switches; the settings command closes the font and colour bars; a forced
// switch never hides; the document remembers a hidden sidebar.
TEST(ChangeSidebar, TogglesSwitchesAndForces) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "□見出し\n本文\n")});
    TWin& Win = *T.App->Win;
    Win.ChangeSidebar(sbOutline, false);
    ASSERT_TRUE(Win.Now.ShowOutlinebar);
    Win.ChangeSidebar(sbBookmark, false);
    EXPECT_TRUE(Win.Now.ShowSidebar);
    EXPECT_EQ(Win.Now.SidebarKind, sbBookmark);
    Win.ChangeSidebar(sbBookmark, true);
    EXPECT_TRUE(Win.Now.ShowSidebar);
    for (TSidebarKind From : {sbFont, sbColor}) {
        Win.ChangeSidebar(From, true);
        Win.ChangeSidebar(sbCust, false);
        EXPECT_FALSE(Win.Now.ShowSidebar) << From;
    }
    Win.CurrentTextFile->Option()->SidebarVisibleOfFile = true;
    Win.ChangeSidebar(sbFile, true);
    Win.CloseSidebar();
    EXPECT_FALSE(Win.Now.ShowSidebar);
    EXPECT_FALSE(Win.CurrentTextFile->Option()->SidebarVisibleOfFile);
}

// The text is analysed again only where the sidebar changes the length of the lines: a
// horizontal pane wrapping at the window's edge without paper.
TEST(ChangeSidebar, AnalysesOnlyWhereLinesFollowTheWidth) {
    struct Case {
        bool Paper, Vertical;
        TWrapKind Wrap;
        bool Analysed;
    } Cases[] = {
        {false, false, wrAuto, true},
        {true, false, wrAuto, false},
        {false, true, wrAuto, false},
        {false, false, wrNone, false},
    };
    for (const Case& C : Cases) {
        ShellTestApp T;
        T.Start({T.User.Document("a.txt")});
        TWin& Win = *T.App->Win;
        RWorkStyle& S = Win.WinStyle.WorkStyles[wpMain];
        // The switch applies the document's style again: the decision reads the style first.
        Win.ChangeSidebar(sbFile, true);
        S.PaperVisible = C.Paper;
        S.Vertical = C.Vertical;
        S.WrapKind = C.Wrap;
        Win.ChangeSidebar(sbFile, false);
        EXPECT_EQ(Win.LastChangeSidebarAnalyzed, C.Analysed || Win.WinStyle.GetHighWorkPain() > wpMain)
            << C.Paper << C.Vertical << C.Wrap;
    }
}

// Hiding the find bar clears the find only with FindbarCloseClear.
TEST(ChangeSidebar, ClosingTheFindBarClearsOnlyWhenAsked) {
    for (bool Clear : {false, true}) {
        ShellTestApp T;
        T.Start({T.User.Document("a.txt", "猫と猫\n")});
        TWin& Win = *T.App->Win;
        T.App->Option().FindbarCloseClear = Clear;
        T.App->Option().FindbarOpenExecute = false;
        Win.ChangeSidebar(sbFind, false);
        Win.EditFind->ExecuteFindByText(u"猫");
        ASSERT_GT(Win.EditFind->FindCount(), 0);
        Win.ChangeSidebar(sbFind, false);
        EXPECT_EQ(Win.EditFind->FindCount() == 0, Clear);
    }
}

// The find bar lists one line per hit: the hit's line of the pane, the hit itself marked on it
// (a line with two hits is listed twice, each with its own hit marked).
TEST(ChangeSidebar, FindBarListsOneLinePerHit) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "日本語の本。\n英語\n日本語と日本語\n")});
    TWin& Win = *T.App->Win;
    T.App->Option().FindbarOpenExecute = false;
    Win.ChangeSidebar(sbFind, false);
    Win.EditFind->ExecuteFindByText(u"日本語");
    ASSERT_EQ(Win.EditFind->FindCount(), 3);
    EXPECT_EQ(Win.Now.SidebarLineCount, 3);
    const RSideBarRects& R = Win.EditRect->SideBarRects;
    ASSERT_EQ(R.LineRects.size(), 3u);
    const TEditWorkView& View = *Win.MainWork()->View;
    const struct {
        int32_t Line;
        const char* Text;
        int32_t HitChar;  // where the line's own hit starts
        int32_t OtherChar;  // a character not of its hit
    } Expected[] = {{0, "日本語の本。", 1, 4}, {2, "日本語と日本語", 1, 5}, {2, "日本語と日本語", 5, 1}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(R.LineRects[i].LineNoOfBody, Expected[i].Line);
        const int32_t Row = static_cast<int32_t>(i);
        EXPECT_EQ(StringToUtf8(View.GetSidebarViewText(Row)), Expected[i].Text);
        EXPECT_TRUE(View.GetViewChar(pnSidebar, Row, Expected[i].HitChar).Status.Contains(csFind));
        EXPECT_FALSE(View.GetViewChar(pnSidebar, Row, Expected[i].OtherChar).Status.Contains(csFind));
    }
}

// A find line wider than the list moves left so far that its hit ends inside the list; a hit
// that already shows leaves its line where it is.
TEST(ChangeSidebar, FindBarShowsAHitFarAlongALongLine) {
    ShellTestApp T;
    std::string Long;
    for (int I = 0; I < 200; ++I) Long += "あ";
    T.Start({T.User.Document("a.txt", "猫の話\n" + Long + "猫い\n")});
    TWin& Win = *T.App->Win;
    T.App->Option().FindbarOpenExecute = false;
    Win.WinStyle.WorkStyles[wpMain].WrapKind = wrNone;
    Win.ReflectWinStyle(true);
    Win.ChangeSidebar(sbFind, false);
    Win.EditFind->ExecuteFindByText(u"猫");
    ASSERT_EQ(Win.EditFind->FindCount(), 2);
    const RSideBarRects& R = Win.EditRect->SideBarRects;
    ASSERT_EQ(R.LineRects.size(), 2u);
    int32_t Start = -1, End = -1;
    Win.EditFind->FindStrDrawPositionsOnSidebar(0, Start, End);
    EXPECT_EQ(Start, 0);
    EXPECT_GT(End, 0);
    EXPECT_EQ(R.LineRects[0].LineHeightRect.Left, R.BodyRect.Left);
    Win.EditFind->FindStrDrawPositionsOnSidebar(1, Start, End);
    EXPECT_GT(Start, 100 * (End - Start));
    // The hit is the line's 201st character.
    const RLineRects& L = R.LineRects[1];
    ASSERT_GT(L.CharRects.size(), 201u);
    const TRect Hit = L.CharRects[201];
    EXPECT_LT(L.LineHeightRect.Left, R.BodyRect.Left);
    EXPECT_GE(Hit.Left, R.BodyRect.Left);
    EXPECT_LE(Hit.Right, R.BodyRect.Right);
    int32_t Dummy = 0;
    Win.EditFind->FindStrDrawPositionsOnSidebar(2, Start, Dummy);
    EXPECT_EQ(Start, -1);
}

// A find line moved left to show its hit stays where it is when the window applies its style
// again (any change in the settings bar does): the move leaves room for the scrollbar at rest
// on every layout, not only on the one after the find.
TEST(ChangeSidebar, FindLineMovedForItsHitKeepsItsPlaceWhenTheStyleIsApplied) {
    ShellTestApp T;
    std::string Long;
    for (int I = 0; I < 200; ++I) Long += "あ";
    T.Start({T.User.Document("a.txt", "猫の話\n" + Long + "猫い\n")});
    TWin& Win = *T.App->Win;
    T.App->Option().FindbarOpenExecute = false;
    T.App->Option().SidebarScrollbarDeactiveSize = 6;
    Win.WinStyle.WorkStyles[wpMain].WrapKind = wrNone;
    Win.ReflectWinStyle(true);
    Win.ChangeSidebar(sbFind, false);
    Win.EditFind->ExecuteFindByText(u"猫");
    const RSideBarRects& R = Win.EditRect->SideBarRects;
    ASSERT_EQ(R.LineRects.size(), 2u);
    const int32_t Left = R.LineRects[1].LineHeightRect.Left;
    ASSERT_LT(Left, R.BodyRect.Left);
    Win.ReflectWinStyle(false, false, false, false, false);
    ASSERT_EQ(R.LineRects.size(), 2u);
    EXPECT_EQ(R.LineRects[1].LineHeightRect.Left, Left);
}

// The find-bar commands show the find bar (and hide it again); the one with the search
// searches the word at the caret even when the option does not.
TEST(ChangeSidebar, FindBarCommandsShowTheFindBar) {
    const struct {
        TCommand Command;
        bool Searches;
    } Rows[] = {{cmFindbar, false}, {cmFindbarWithFindExecute, true}};
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Command);
        ShellTestApp T;
        T.Start({T.User.Document("a.txt", "日本語と日本語\n")});
        TWin& Win = *T.App->Win;
        T.App->Option().FindbarOpenExecute = false;
        ExecuteCommand(&Win, R.Command);
        EXPECT_TRUE(Win.Now.ShowFindbar);
        EXPECT_EQ(Win.EditFind->FindCount() > 0, R.Searches);
        ExecuteCommand(&Win, cmFindbar);
        EXPECT_FALSE(Win.Now.ShowSidebar);
    }
}

// Text the input method commits into the find input searches at once; a composition still
// being converted does not.
TEST(ChangeSidebar, FindInputSearchesCommittedTextOnly) {
    const struct {
        bool CompositionLeft;
        int32_t Hits;
    } Rows[] = {{false, 2}, {true, 0}};
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.CompositionLeft);
        ShellTestApp T;
        T.Start({T.User.Document("a.txt", "日本語と日本語\n")});
        TWin& Win = *T.App->Win;
        T.App->Option().FindbarOpenExecute = false;
        Win.ChangeSidebar(sbFind, false);
        auto* In = dynamic_cast<TPartsEdit*>(Win.FindInput);
        ASSERT_NE(In, nullptr);
        // The input method's session is open while it hands the text over.
        ImeComposing = true;
        ImeNoCompositionString = !R.CompositionLeft;
        In->Input(u"日本語");
        ImeComposing = false;
        ImeNoCompositionString = true;
        EXPECT_EQ(Win.EditFind->FindCount(), R.Hits);
    }
}

// Another file group keeps the file bar open, the same group toggles it.
TEST(ChangeSidebar, FileGroups) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    T.App->Option().FilebarGroupIndex = 0;
    Win.ChangeSidebar(sbFile, true);
    Win.ChangeFilebarGroup(1);
    EXPECT_TRUE(Win.Now.ShowFilebar);
    EXPECT_EQ(T.App->Option().FilebarGroupIndex, 1);
    Win.ChangeFilebarGroup(1);
    EXPECT_FALSE(Win.Now.ShowSidebar);
}

// The find-bar commands switch the sidebar to the find bar (and back); stopping the AI from its
// command switches the AI bar, stopping for another reason leaves the sidebar alone.
TEST(ChangeSidebar, FindbarAndAiStopCommandsSwitch) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "猫と猫\n")});
    TWin& Win = *T.App->Win;
    T.App->Option().FindbarOpenExecute = false;
    for (TCommand Command : {cmFindbar, cmFindbarWithFindExecute}) {
        ExecuteCommand(&Win, Command);
        EXPECT_TRUE(Win.Now.ShowFindbar) << Command;
        ExecuteCommand(&Win, Command);
        EXPECT_FALSE(Win.Now.ShowSidebar) << Command;
    }
    Win.ChangeSidebar(sbAi, true);
    Win.EditFind->AiStop(false);
    EXPECT_TRUE(Win.Now.ShowAibar);
    ExecuteCommand(&Win, cmExecuteAiStop);
    EXPECT_FALSE(Win.Now.ShowSidebar);
}

// The find bar lists one line per hit, each on the hit's string and body line.
TEST(ChangeSidebar, FindbarListsItsHits) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "猫と猫\n犬\n猫\n")});
    TWin& Win = *T.App->Win;
    T.App->Option().FindbarOpenExecute = false;
    Win.ChangeSidebar(sbFind, true);
    Win.EditFind->ExecuteFindByText(u"猫");
    ASSERT_EQ(Win.EditFind->FindCount(), 3);
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    ASSERT_EQ(Win.Now.SidebarLineCount, 3);
    ASSERT_EQ(SR.LineRects.size(), 3u);
    const int32_t Strings[] = {0, 0, 2};
    for (int32_t I = 0; I < 3; ++I) {
        EXPECT_EQ(SR.LineRects[static_cast<size_t>(I)].StringNo, Strings[I]) << I;
        EXPECT_EQ(SR.LineRects[static_cast<size_t>(I)].LineNoOfBody, Win.EditFind->FindLineNo(I)) << I;
        EXPECT_GT(SR.LineRects[static_cast<size_t>(I)].CharLength, 0) << "the hit's line has its characters";
    }
}

// The AI bar's memo shows the answer: one that came before the bar's first show, one restored
// while it is shown; clearing the bar empties it.
TEST(ChangeSidebar, AibarMemoShowsTheAnswer) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    Win.EditFind->AiRestore(u"先の答え");
    Win.ChangeSidebar(sbAi, true);
    auto* Memo = dynamic_cast<TPartsMemo*>(Win.AiAnswer);
    ASSERT_NE(Memo, nullptr);
    EXPECT_EQ(Memo->GetText(), u"先の答え");
    Win.EditFind->AiRestore(u"次の答え");
    EXPECT_EQ(Memo->GetText(), u"次の答え");
    Win.EditFind->AibarClear();
    EXPECT_TRUE(Memo->IsEmpty());
}

// The AI bar's text goes to the clipboard and into the text at the caret: its selection, else
// all of it (the answer itself before the bar was first shown); the input is one undo step. With
// no answer nothing is copied and nothing typed.
TEST(ChangeSidebar, AibarTextCopiedAndPasted) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "吾輩")});
    TWin& Win = *T.App->Win;
    TEditFind& Find = *Win.EditFind;
    TWork& W = *Win.FocusWork();
    const auto Text = [&W] { return (*W.TextFile->TextList())[0]; };
    W.Caret->JumpStringPoint(RStringPoint{3, 0}, cdNone, mcNormal);
    All_TextToClipboard(u"前から");
    Find.AiCopy();
    Find.AiCopyPaste();
    EXPECT_EQ(All_TextFromClipboard(), u"前から");
    EXPECT_EQ(Text(), u"吾輩");

    Find.AiRestore(u"cat food");
    Find.AiCopy();
    EXPECT_EQ(All_TextFromClipboard(), u"cat food");
    Find.AiCopyPaste();
    EXPECT_EQ(Text(), u"吾輩cat food");
    ExecuteCommand(&Win, cmUndo);
    EXPECT_EQ(Text(), u"吾輩");

    Win.ChangeSidebar(sbAi, true);
    auto* Memo = dynamic_cast<TPartsMemo*>(Win.AiAnswer);
    ASSERT_NE(Memo, nullptr);
    Memo->SelectWord();
    ASSERT_EQ(Memo->GetSelectText(), u"cat");
    Find.AiCopy();
    EXPECT_EQ(All_TextFromClipboard(), u"cat");
    Find.AiCopyPaste();
    EXPECT_EQ(Text(), u"吾輩cat");
}

// The file bar's title counts the files of its group from its first show on.
TEST(ChangeSidebar, FilebarTitleCountsTheGroupAtFirstShow) {
    ShellTestApp T;
    const String A = T.User.Document("a.txt"), B = T.User.Document("b.txt");
    T.Start({A});
    TWin& Win = *T.App->Win;
    T.App->Option().FileRegularTexts.Clear();
    T.App->Option().FileRegularTexts.Add(A);
    T.App->Option().FileRegularTexts.Add(B);
    T.App->Option().FilebarGroupIndex = T.App->Option().FilebarGroupAddPathTexts.Count() + 1;
    Win.ChangeSidebar(sbFile, true);
    auto* Title = dynamic_cast<TPartsLabel*>(Win.SidebarTitle);
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Win.Now.SidebarLineCount, 2);
    EXPECT_EQ(Title->Text(), u"文書一覧　2個");
}

// The note bar selects a note and shows its texts; an index beyond the notes clears them.
TEST(Notebar, SelectsAndClears) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "本文[<1]注[>1=nt注釈]\n")});
    TWin& Win = *T.App->Win;
    Win.WinStyle.WorkStyles[wpMain].NoteEnable = Win.WinStyle.WorkStyles[wpMain].VlMarkupEnable = true;
    TWork* Work = Win.MainWork();
    ASSERT_NE(Work, nullptr);
    Win.RefreshNotebar(Work, 5);
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, -1);
    EXPECT_TRUE(Win.FNoteMarkText.empty());
    EXPECT_TRUE(Win.FNoteReferenceText.empty());
    Win.RefreshNotebar(nullptr, 0);  // without a pane nothing happens
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, -1);
}

// The seconds of a query count whichever bar is shown; only the AI bar is repainted for them.
TEST(AiSeconds, CountWhicheverBarIsShown) {
    for (bool AiShown : {false, true}) {
        ShellTestApp T;
        T.Start({T.User.Document("a.txt")});
        TWin& Win = *T.App->Win;
        Win.ChangeSidebar(AiShown ? sbAi : sbOutline, true);
        Win.PaintCued = false;
        const int32_t Before = Win.EditFind->AiTimeCountSecond();
        Win.RefreshAiTimeCount();
        Win.RefreshAiTimeCount();
        EXPECT_EQ(Win.EditFind->AiTimeCountSecond(), Before + 2) << AiShown;
        EXPECT_EQ(Win.PaintCued, AiShown);
    }
}

// --- The sidebar part ------------------------------------------------------------------------------

// The file list opens an entry by its own full name: a backup of another extension, a history
// entry (a name with its folder), a name with a folder inside.
TEST(SidebarPart, FileListOpensEntriesByTheirOwnNames) {
    ShellTestApp T;
    const String Doc = T.User.Document("a.txt");
    T.Start({Doc});
    TWin& Win = *T.App->Win;
    TPartsSidebar& Part = MakeSidebarPart(Win);
    TAppOption& O = T.App->Option();
    const std::string Backup = T.User.Folder + "/backup";
    std::filesystem::create_directories(Backup);
    O.BackupPath = Utf8ToString(Backup + "/");
    std::filesystem::create_directories(T.User.Folder + "/docs/sub.dir");
    const String Nested = T.User.Document("sub.dir/c.txt");
    O.FileHistoryTexts.Clear();
    O.FileHistoryTexts.Add(Nested);
    // A backup of the document, of another extension than ".txt".
    const String BackupFile = Utf8ToString(Backup + "/") + Win.CurrentTextFile->GetIdStr() + u"_1.bak";
    std::ofstream(StringToUtf8(BackupFile)) << "old\n";
    const int32_t Added = O.FilebarGroupAddPathTexts.Count();
    struct Case {
        int32_t Group;
        String Expected;
    } Cases[] = {{Added + 2, Nested}, {Added + 3, BackupFile}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Group);
        O.FilebarGroupIndex = C.Group;
        TStringList* Names = Win.GetFileNameListOfFileGroup(C.Group);
        ASSERT_NE(Names, nullptr);
        ASSERT_EQ(Names->Count(), 1);
        Win.Now.MouseDownPointInfo.LineNoInSideBar = 0;
        EXPECT_EQ(Part.FilebarSelectFileName(), C.Expected);
        EXPECT_FALSE(Part.FilebarSelectFileIsOpened());
        Win.Now.MouseDownPointInfo.LineNoInSideBar = 1;
        EXPECT_EQ(Part.FilebarSelectFileName(), String());
    }
    // Opening it in this window closes the file bar and makes it a document of the window.
    O.FilebarGroupIndex = Added + 2;
    Win.ChangeSidebar(sbFile, true);
    Win.Now.MouseDownPointInfo.LineNoInSideBar = 0;
    EXPECT_TRUE(GetCommandStatus(&Win, cmFilebarOpenFile, 0).Enabled);
    Part.FilebarOpenFile(false);
    EXPECT_FALSE(Win.Now.ShowSidebar);
    EXPECT_TRUE(Win.FileIsOpened(Nested));
    EXPECT_TRUE(Win.FileIsOpened(Doc));
    // An open file is not opened again, in this window or a new one.
    Win.Now.MouseDownPointInfo.LineNoInSideBar = 0;
    ASSERT_EQ(Part.FilebarSelectFileName(), Nested);
    EXPECT_FALSE(GetCommandStatus(&Win, cmFilebarOpenFile, 0).Enabled);
    EXPECT_FALSE(GetCommandStatus(&Win, cmFilebarOpenFileAddWindow, 0).Enabled);
}

// The split drag: never below the minimum, never over 80 %; the release stores the width at 96
// DPI in the kind's option, the diary's included.
TEST(SidebarPart, SplitDragIsBoundedAndStoredAt96Dpi) {
    for (TSidebarKind Kind : {sbOutline, sbDiary}) {
        ShellTestApp T;
        T.Start({T.User.Document("a.txt", "□見出し\n本文\n")});
        TWin& Win = *T.App->Win;
        TPartsSidebar& Part = MakeSidebarPart(Win);
        TAppOption& O = T.App->Option();
        O.SidebarIsRight = false;
        Win.ChangeSidebar(Kind, true);
        SidebarSizes(Win);
        const RSideBarRects& SR = Win.EditRect->SideBarRects;
        const TRect Area = Win.EditRect->SidebarEditorRect;
        const TPoint Split{(SR.SplitRect.Left + SR.SplitRect.Right) / 2, (SR.SplitRect.Top + SR.SplitRect.Bottom) / 2};
        Part.PartsMouseDown(mbLeft, {}, Split, Split);
        ASSERT_TRUE(Win.Now.MouseDownOnSidebarSplit) << Kind;
        const int32_t Left = Win.EditRect->SideBarRect.Left;
        Part.PartsMouseDrag({}, TPoint{Left + 2, Split.Y}, {});
        EXPECT_EQ(Win.Now.MouseDraggingSidebarWidth, Win.Now.SidebarMinWidth);
        Part.PartsMouseDrag({}, TPoint{Area.Right, Split.Y}, {});
        EXPECT_EQ(Win.Now.MouseDraggingSidebarWidth, static_cast<int32_t>(0.8 * (Area.Right - Area.Left)));
        const int32_t Wanted = Win.Now.SidebarMinWidth + 30;
        Part.PartsMouseDrag({}, TPoint{Left + Wanted, Split.Y}, {});
        Part.PartsMouseUp(mbLeft, {}, TPoint{Left + Wanted, Split.Y}, {});
        EXPECT_FALSE(Win.Now.MouseDraggingOnSidebarSplit);
        const int32_t Stored = Kind == sbDiary ? O.DiarybarWidth : O.OutlinebarWidth;
        EXPECT_EQ(Stored, ScreenDpiUnscale(Wanted)) << Kind;
        EXPECT_EQ(Win.Now.SidebarWidth, ScreenDpiScale(Stored));
    }
}

// The close button closes the shown bar; a wheel notch over the list moves two UI lines, over the
// title it does nothing.
TEST(SidebarPart, CloseButtonAndWheel) {
    std::string Text;
    for (int I = 0; I < 200; ++I) Text += "□見出し\n本文\n";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", Text)});
    TWin& Win = *T.App->Win;
    TPartsSidebar& Part = MakeSidebarPart(Win);
    Win.ChangeSidebar(sbOutline, true);
    ASSERT_NE(Win.ScrollbarSidebar, nullptr);
    ASSERT_GT(Win.Now.SidebarMaxOffsetY, 0);
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    const TPoint InList{(SR.BodyRect.Left + SR.BodyRect.Right) / 2, (SR.BodyRect.Top + SR.BodyRect.Bottom) / 2};
    Part.PartsMouseWheel({}, -120, InList, InList);
    EXPECT_EQ(Win.ScrollbarSidebar->SidebarScrollY(), 2 * Win.CustUi.LineHeight);
    Part.PartsMouseWheel({}, 120, InList, InList);
    EXPECT_EQ(Win.ScrollbarSidebar->SidebarScrollY(), 0);
    Part.PartsMouseWheel({}, -120, TPoint{InList.X, SR.InmarginRect.Top - 5}, {});
    EXPECT_EQ(Win.ScrollbarSidebar->SidebarScrollY(), 0);

    const TPoint Batu{(SR.BatuRect.Left + SR.BatuRect.Right) / 2, (SR.BatuRect.Top + SR.BatuRect.Bottom) / 2};
    Part.PartsMouseMove({}, Batu, Batu);
    ASSERT_TRUE(Win.Now.SidebarCloseButtonHover);
    Part.PartsMouseDown(mbLeft, {}, Batu, Batu);
    EXPECT_TRUE(Win.Now.SidebarCloseButtonDown);
    Part.PartsMouseUp(mbLeft, {}, Batu, Batu);
    EXPECT_FALSE(Win.Now.ShowSidebar);
    EXPECT_FALSE(Win.Now.SidebarCloseButtonHover);
}

// A wheel notch reaches every part of the form: over the sidebar only the sidebar scrolls, the
// document stays; over the text the document scrolls.
TEST(SidebarPart, WheelOverTheSidebarLeavesTheDocument) {
    std::string Text;
    for (int I = 0; I < 200; ++I) Text += "□見出し\n本文\n";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", Text)});
    TWin& Win = *T.App->Win;
    MakeSidebarPart(Win);
    Win.ChangeSidebar(sbOutline, true);
    SidebarSizes(Win);
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    const TPoint InList{(SR.BodyRect.Left + SR.BodyRect.Right) / 2, (SR.BodyRect.Top + SR.BodyRect.Bottom) / 2};
    TWork& Work = *Win.MainWork();
    const RScrollVolume Before = Work.Scroll->ScrollVolume();
    formtest::Wheel(*T.Main, InList.X, InList.Y, 0, -120);
    EXPECT_GT(Win.ScrollbarSidebar->SidebarScrollY(), 0) << "the sidebar scrolled";
    EXPECT_TRUE(Work.Scroll->ScrollVolume().Equal(Before)) << "the document did not";
    const TRect Body = Work.WorkRect();
    formtest::Wheel(*T.Main, (Body.Left + Body.Right) / 2, (Body.Top + Body.Bottom) / 2, 0, -120);
    EXPECT_FALSE(Work.Scroll->ScrollVolume().Equal(Before)) << "over the text the document scrolls";
}

// A tilt reaches every part of the form: the sidebar's list moves sideways only while the
// pointer is over the sidebar.
TEST(SidebarPart, TiltMovesTheSidebarOnlyUnderThePointer) {
    std::string Text;
    for (int I = 0; I < 6; ++I) Text += "□とても長い見出しがサイドバーの幅をはるかに越えて続いていく第" + std::to_string(I) + "章の名前\n本文\n";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", Text)});
    TWin& Win = *T.App->Win;
    MakeSidebarPart(Win);
    Win.ChangeSidebar(sbOutline, true);
    SidebarSizes(Win);
    ASSERT_GT(Win.Now.SidebarMaxOffsetX, 0) << "the headings run past the sidebar";
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    const TRect Body = Win.MainWork()->WorkRect();
    const struct {
        const char* Where;
        TPoint P;
        bool Moves;
    } Rows[] = {
        {"over the text", {(Body.Left + Body.Right) / 2, (Body.Top + Body.Bottom) / 2}, false},
        {"over the sidebar", {(SR.BodyRect.Left + SR.BodyRect.Right) / 2, (SR.BodyRect.Top + SR.BodyRect.Bottom) / 2}, true},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Where);
        Win.ScrollbarSidebar->SetSidebarScrollX(0);
        formtest::Move(*T.Main, Row.P.X, Row.P.Y);
        formtest::Wheel(*T.Main, Row.P.X, Row.P.Y, -120, 0);
        EXPECT_EQ(Win.ScrollbarSidebar->SidebarScrollX() > 0, Row.Moves) << Win.ScrollbarSidebar->SidebarScrollX();
    }
}

// The paper size of the option panel is chosen from the printer's papers, not typed as a number.
TEST(SidebarPart, PaperSizeOptionOffersThePrintersPapers) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TPartsSidebar& Part = MakeSidebarPart(Win);
    const String SavedFilter = OptionNameFilter;
    OptionNameFilter = u"用紙";
    RefreshOptionNameList();
    Win.ChangeSidebar(sbCust, true);
    auto* Edit = dynamic_cast<TPartsOptionEdit*>(Win.OptionEdit);
    ASSERT_NE(Edit, nullptr);
    int32_t Line = -1;
    for (int32_t I = 0; I < OptionNameList().Count(); ++I)
        if (OptionNameListIndex(I) == oiPaperSizeKind) Line = I;
    ASSERT_GE(Line, 0);
    Win.Now.SidebarSelectViewLineNo = Line;
    Part.RefreshPanelOptionItem();
    RefreshPaperList();
    ASSERT_TRUE(PaperNames);
    ASSERT_GT(PaperNames->Count(), 0);
    const TStringList& Offered = Edit->PartsEditNumber()->DropMenuTexts();
    ASSERT_EQ(Offered.Count(), PaperNames->Count());
    for (int32_t I = 0; I < Offered.Count(); ++I) EXPECT_EQ(Offered.Strings(I), PaperNames->Strings(I)) << I;
    OptionNameFilter = SavedFilter;
    RefreshOptionNameList();
}

// The settings bar takes a pressed line as a line of the option panel's list: with a filtered
// list, a line beyond its count selects nothing.
TEST(SidebarPart, SettingsLinesAreLinesOfThePanelList) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TPartsSidebar& Part = MakeSidebarPart(Win);
    const String SavedFilter = OptionNameFilter;
    OptionNameFilter = u"スクロール";
    RefreshOptionNameList();
    const int32_t Count = OptionNameList().Count();
    ASSERT_GT(Count, 0);
    ASSERT_LT(Count, 100);
    Win.ChangeSidebar(sbCust, true);
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    const int32_t LH = Win.SidebarCust.LineHeight;
    struct Case {
        int32_t Line;
        int32_t Selected;
    } Cases[] = {{1, 1}, {Count + 3, 1}};
    Win.Now.SidebarSelectViewLineNo = -1;
    for (const Case& C : Cases) {
        const int32_t Y = SR.InmarginRect.Top + C.Line * LH + LH / 2;
        if (Y >= SR.BodyRect.Bottom) continue;
        const TPoint P{(SR.BodyRect.Left + SR.BodyRect.Right) / 2, Y};
        Part.PartsMouseDown(mbLeft, {}, P, P);
        Part.PartsMouseUp(mbLeft, {}, P, P);
        EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, C.Selected) << C.Line;
    }
    OptionNameFilter = SavedFilter;
    RefreshOptionNameList();
}

// An outline heading's fold knot folds its node and leaves the caret; its text moves the caret
// and cues the editor to take the keyboard after the press.
TEST(SidebarPart, OutlineKnotFoldsAndTextJumps) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "□第一章\n本文\n□□一節\n本文\n□第二章\n本文\n")});
    TWin& Win = *T.App->Win;
    TPartsSidebar& Part = MakeSidebarPart(Win);
    Win.ChangeSidebar(sbOutline, true);
    SidebarSizes(Win);
    TWork& Work = *Win.MainWork();
    ASSERT_TRUE(Win.Now.OutlinebarTreeEnable);
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    ASSERT_GE(SR.NodeButtonSensors.size(), 3u);
    const auto CaretString = [&] { return Work.Analyze->LineInfoList()->LineNoToStringNo(Work.Caret->Caret().LineNo); };
    Work.Caret->JumpStringPoint(MakeStringPoint(1, 5), cdNone, mcNormal);
    ASSERT_EQ(CaretString(), 5);
    const TRect Knot = SR.NodeButtonSensors[0];
    const TPoint K{(Knot.Left + Knot.Right) / 2, (Knot.Top + Knot.Bottom) / 2};
    Part.PartsMouseDown(mbLeft, {}, K, K);
    Part.PartsMouseUp(mbLeft, {}, K, K);
    EXPECT_TRUE(Work.Analyze->HeadingInfoList()->IsFolded(0));
    EXPECT_EQ(CaretString(), 5);
    EXPECT_FALSE(Part.EditorActiveCue());

    SidebarSizes(Win);
    // The folded chapter's section is no row of the outline.
    EXPECT_EQ(Win.Now.SidebarLineCount, 2);
    const RLineRects& Last = SR.LineRects[static_cast<size_t>(Win.Now.SidebarLineCount - 1)];
    const TPoint H{(Last.LineTextRect.Left + Last.LineTextRect.Right) / 2, (Last.LineTextRect.Top + Last.LineTextRect.Bottom) / 2};
    ASSERT_EQ(Last.StringNo, 4);
    Work.Caret->JumpStringPoint(MakeStringPoint(1, 1), cdNone, mcNormal);
    Part.PartsMouseDown(mbLeft, {}, H, H);
    EXPECT_TRUE(Part.EditorActiveCue());
    EXPECT_EQ(Win.Now.Pain, pnBody);
    EXPECT_EQ(CaretString(), 4);
    Part.PartsMouseUp(mbLeft, {}, H, H);
    Part.ClearEditorActiveCue();

    // The empty ground below the last heading moves nothing.
    const int32_t LH = Win.Sidebar->Cust().LineHeight;
    const TPoint Below{H.X, SR.InmarginRect.Top + 3 * LH + LH / 2};
    ASSERT_LT(Below.Y, SR.InmarginRect.Bottom);
    Work.Caret->JumpStringPoint(MakeStringPoint(1, 1), cdNone, mcNormal);
    Win.Now.Pain = pnSidebar;
    Part.PartsMouseDown(mbLeft, {}, Below, Below);
    Part.PartsMouseUp(mbLeft, {}, Below, Below);
    EXPECT_EQ(CaretString(), 1);
    EXPECT_EQ(Win.Now.Pain, pnSidebar);
    EXPECT_FALSE(Part.EditorActiveCue());
}

// The outline follows the caret: a jump to a heading far down the list scrolls its row into
// view, a jump before the first heading scrolls the list back to its top.
TEST(SidebarPart, OutlineFollowsTheCaret) {
    std::string Text = "前書き\n";
    for (int I = 0; I < 200; ++I) Text += "□見出し\n本文\n";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", Text)});
    TWin& Win = *T.App->Win;
    MakeSidebarPart(Win);
    Win.ChangeSidebar(sbOutline, true);
    SidebarSizes(Win);
    ASSERT_NE(Win.ScrollbarSidebar, nullptr);
    TWork& Work = *Win.MainWork();
    Work.Caret->CaretBottom();
    ASSERT_EQ(Win.Now.SidebarSelectViewLineNo, 199);
    // The rows at the sidebar's pitch; the text before the first heading has a row of its own.
    const int32_t LH = Win.Sidebar ? Win.Sidebar->Cust().LineHeight : Win.SidebarCust.LineHeight;
    const int32_t RowTop = 200 * LH;
    const TRect& In = Win.EditRect->SideBarRects.InmarginRect;
    const int32_t Shown = In.Bottom - In.Top;
    const int32_t Y = Win.ScrollbarSidebar->SidebarScrollY();
    EXPECT_GT(Y, 0);
    EXPECT_LE(Y, RowTop) << "the selected row is not above the shown rows";
    EXPECT_GE(Y + Shown, RowTop + LH) << "nor below them";
    Work.Caret->CaretTop();
    EXPECT_EQ(Win.Now.SidebarSelectViewLineNo, -1);
    EXPECT_EQ(Win.ScrollbarSidebar->SidebarScrollY(), 0);
}

// The action bar: the outline button shows with an outline, the bookmark button with a bookmark;
// the file and diary buttons are always enabled, the others need a document, the AI button a key.
TEST(Actionbar, VisibilityAndEnablingFollowTheDocument) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "□見出し\n本文\n")});
    TWin& Win = *T.App->Win;
    auto* Bar = Win.Form()->CreatePartsOf<TPartsButtonbar>();
    const TCommand Commands[] = {cmFilebar, cmOutlinebar, cmFindbar,    cmBookmarkbar, cmNotebar, cmCharactorbar, cmLibrarybar,
                                 cmIdeabar, cmAibar,      cmExportPdfFile, cmPrint,    cmDiarybar, cmCustbar};
    Bar->SetButtonCount(13);
    for (int32_t I = 0; I < 13; ++I) Bar->ReflectButtonIcon(I, Commands[I], u"\uE700", false);
    Win.Actionbar = Bar;
    Win.EditFind->OnAiApiKey = [](TAiKind) { return String(); };
    Win.Now.ShowActionbar = true;
    Win.RefreshActionbarVisibleAndEnable();
    EXPECT_TRUE(Bar->ButtonItem(1).Visible);
    EXPECT_FALSE(Bar->ButtonItem(3).Visible);
    EXPECT_TRUE(Bar->ButtonItem(11).Visible);
    for (int32_t I : {0, 1, 2, 3, 10, 11, 12}) EXPECT_TRUE(Bar->GetButtonEnable(I)) << I;
    EXPECT_FALSE(Bar->GetButtonEnable(8));
    Win.CurrentTextFile->Option()->AddBookmark(1);
    Win.EditFind->OnAiApiKey = [](TAiKind Kind) { return Kind == akGemini ? String(u"k") : String(); };
    Win.RefreshActionbarVisibleAndEnable();
    EXPECT_TRUE(Bar->ButtonItem(3).Visible);
    EXPECT_TRUE(Bar->GetButtonEnable(8));

    ASSERT_TRUE(Win.EditFile->CloseAllFile());
    Win.ReflectWinStyle(false, false, false, false, true);
    Win.Now.ShowActionbar = true;
    Win.RefreshActionbarVisibleAndEnable();
    for (int32_t I = 0; I < 13; ++I) EXPECT_EQ(Bar->GetButtonEnable(I), I == 0 || I == 11) << I;
    EXPECT_FALSE(Bar->ButtonItem(1).Visible);
}

// The bookmark commands show the action bar's bookmark button with the first bookmark and hide
// it with the last.
TEST(Actionbar, BookmarkButtonFollowsTheBookmarkCommands) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "一\n二\n三\n")});
    TWin& Win = *T.App->Win;
    auto* Bar = Win.Form()->CreatePartsOf<TPartsButtonbar>();
    Bar->SetButtonCount(13);
    for (int32_t I = 0; I < 13; ++I) Bar->ReflectButtonIcon(I, cmFilebar, u"\uE700", false);
    Win.Actionbar = Bar;
    Win.Now.ShowActionbar = true;
    Win.RefreshActionbarVisibleAndEnable();
    ASSERT_FALSE(Bar->ButtonItem(3).Visible);
    TWork& Work = *Win.FocusWork();
    Work.Caret->JumpStringPoint(MakeStringPoint(1, 1), cdNone, mcNormal);
    Win.EditFind->BookmarkOnOff();
    EXPECT_TRUE(Bar->ButtonItem(3).Visible);
    Win.EditFind->BookmarkOnOff();
    EXPECT_FALSE(Bar->ButtonItem(3).Visible);
    Win.EditFind->BookmarkOnOff();
    Win.EditFind->BookmarkClear();
    EXPECT_FALSE(Bar->ButtonItem(3).Visible);
}

// The line-number column makes room for the bookmark mark while the document has a bookmark: the
// first bookmark widens it and the last one removed (or a clear) narrows it at once, as wide as
// a fresh application of the style makes it (the text beside it wraps to that width).
TEST(Bookmarks, TheLineNumberColumnFollowsTheFirstAndTheLastBookmark) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "一\n二\n三\n")});
    TWin& Win = *T.App->Win;
    Win.CurrentTextFile->Option()->FileStyleName = u"標準";
    Win.ReflectWinStyle(false, false, false, false, true);
    ASSERT_TRUE(Win.FocusWork()->WorkStyle.LineNoVisible);
    ASSERT_NE(Win.FocusWork()->WorkStyle.LineNoKind, blnkOnlyBookamrkMark);
    const int32_t Mark = Win.FocusWork()->Now.LineNoBookmarkWidth;
    ASSERT_GT(Mark, 0);
    // The column's width in the state and on the laid-out partition, and the first line's left
    // edge beside it.
    struct RColumn {
        int32_t Width, Laid, TextLeft;
        bool operator==(const RColumn&) const = default;
    };
    const auto Column = [&] {
        const RPartitionRects& P =
            Win.EditRect->WorksRects[wpMain].PapersRects.at(0).PagesRects.at(0).PartitionsRects.at(0);
        return RColumn{Win.FocusWork()->Now.LineNoWidth, P.PartitionLineNoRect.Right - P.PartitionLineNoRect.Left,
                       P.LinesRects.at(0).LineHeightRect.Left};
    };
    const auto Fresh = [&] {
        Win.ReflectWinStyle(false, false, false, false, true);
        return Column();
    };
    const auto At = [&](int32_t StringNo) {
        Win.FocusWork()->Caret->JumpStringPoint(MakeStringPoint(1, StringNo), cdNone, mcNormal);
    };
    const RColumn Without = Column();

    At(1);
    Win.EditFind->BookmarkOnOff();
    const RColumn With = Column();
    EXPECT_EQ(With.Width, Without.Width + Mark) << "the first bookmark";
    EXPECT_TRUE(With == Fresh()) << "as a fresh application";
    At(2);
    Win.EditFind->BookmarkOnOff();
    EXPECT_TRUE(Column() == With) << "a second bookmark";
    Win.EditFind->BookmarkOnOff();
    At(1);
    Win.EditFind->BookmarkOnOff();
    EXPECT_TRUE(Column() == Without) << "the last bookmark removed";
    EXPECT_TRUE(Without == Fresh());
    Win.EditFind->BookmarkOnOff();
    ASSERT_TRUE(Column() == With);
    Win.EditFind->BookmarkClear();
    EXPECT_TRUE(Column() == Without) << "cleared";
}

// The menu-bar clock repaints the window only when the minute changed.
TEST(Clock, RepaintsOnlyWhenTheMinuteChanged) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    Win.FClockTime = RTime{-1, -1};
    int32_t Before = Win.PaintCount;
    Win.RefreshClock();
    EXPECT_EQ(Win.PaintCount, Before + 1);
    const RTime Shown = Win.FClockTime;
    Before = Win.PaintCount;
    Win.RefreshClock();
    const RTime Now = GetNowTime();
    if (Now.Hour == Shown.Hour && Now.Min == Shown.Min) { EXPECT_EQ(Win.PaintCount, Before); }
}
