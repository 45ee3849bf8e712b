// The documents of a window: opening with its pre-checks, saving with backups and trash,
// automatic saving, tabs and marks, closing, and the statistics records.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <functional>
#include <set>

#include "FailureText.h"
#include "ShellTestApp.h"
#include "parts/FormEvents.h"
#include "TestFiles.h"
#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Scenario.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "drawing/All_SystemCaret.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_File.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

namespace fs = std::filesystem;

namespace {

// A started program with one window, backups on, and its folders in the scratch user's home.
struct FileWindow {
    FileWindow() {
        T.Start();
        Win = T.App->Win;
        TAppOption& O = AppOption();
        Root = T.User.Folder.path;
        O.DefaultDocumentPath = Utf8ToString(Root + "/docs/");
        O.BackupPath = Utf8ToString(Root + "/backup/");
        O.TrashPath = Utf8ToString(Root + "/trash/");
        O.FileOptionPath = Utf8ToString(Root + "/options/");
        O.BackupEnable = true;
        O.AutoSaveKind = asCust;
        O.TrashMaxCount = 20;
        O.LastFileCloseTerminate = false;
        fs::create_directories(Root + "/backup");
        fs::create_directories(Root + "/trash");
        fs::create_directories(Root + "/options");
        // The program-wide error event (a fault of the program) is recorded, never shown.
        OnErrorMessage = [this](const String&, const String&, const String& Mes) { Reports.push_back(Mes); };
    }
    TEditFile& Files() const { return *Win->EditFile; }
    TEditTextFile* Doc(int32_t i) const { return Files().TextFileList()->TextFile(i); }
    std::string Path(const std::string& Name) const { return Root + "/docs/" + Name; }
    // Opens a file of the docs folder written with Text.
    TEditTextFile* Open(const std::string& Name, const std::string& Text = "一行目\n") {
        WriteAll(Path(Name), Text);
        EXPECT_EQ(Files().LoadFile(Utf8ToString(Path(Name)), etResearch), 0);
        return Files().GetTextFile();
    }
    static void Type(TEditTextFile* File, const String& Line) {
        File->TextList()->Add(Line);
        File->Modified = true;
        File->IsNewEmpty = false;
    }
    TPartsTab* Tab() const { return Win->EditParts ? Win->EditParts->FileTab : nullptr; }
    // The file tab part as the writer sees it: each tab's text ("*" after a tab with its mark
    // shown) and the selected tab.
    std::string Strip() const {
        std::string S;
        for (const RTabInfo& T : Tab()->TabInfos()) S += StringToUtf8(T.Text) + (T.MarkVisible ? "*" : "") + " ";
        return S + ":" + std::to_string(Tab()->TabIndex());
    }
    // What the strip must show for the documents in their order.
    std::string Expected() const {
        std::string S;
        for (int32_t i = 0; i < Files().FileCount(); ++i)
            S += StringToUtf8(Doc(i)->FileNameWithoutPathWithoutExt()) + (Files().FileTabMarkColor(i) ? "*" : "") + " ";
        return S + ":" + std::to_string(Files().FileIndex());
    }
    // Whether the toolbar's save button can be pressed.
    bool SaveButtonEnabled() const {
        TPartsButtonbar* Bar = Win->EditParts ? Win->EditParts->Toolbar : nullptr;
        for (int32_t i = 0; Bar && i < Bar->ButtonCount(); ++i)
            if (Bar->GetButtonCommandNo(i) == cmFileSave) return Bar->GetButtonEnable(i);
        ADD_FAILURE() << "no save button on the toolbar";
        return false;
    }
    std::vector<std::string> Folder(const std::string& Sub) const {
        std::vector<std::string> Names;
        for (const auto& E : fs::directory_iterator(Root + "/" + Sub)) Names.push_back(E.path().filename().string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }
    ShellTestApp T;
    TWin* Win = nullptr;
    std::string Root;
    std::vector<String> Reports;
};

// A backup-form name of the document Name with a stamp.
std::string BackupName(const std::string& DocFullName, const std::string& Stamp14) {
    return StringToUtf8(All_DocumentIdText(Utf8ToString(DocFullName))) + "_" + Stamp14 + "_" +
           fs::path(DocFullName).filename().string();
}

}  // namespace

// ---- Pre-checks -----------------------------------------------------------------------------------

struct PreCheckRow {
    const char* Name;
    std::function<std::string(FileWindow&)> Make;  // gives the name to check
    uint8_t Code;
    bool IsImage;
    const char16_t* Message;  // part of the message shown; nullptr for none
};

class PreCheckTable : public ::testing::TestWithParam<PreCheckRow> {};

TEST_P(PreCheckTable, NamesAgainstRefusals) {
    const PreCheckRow& Row = GetParam();
    FileWindow W;
    String Name = Utf8ToString(Row.Make(W));
    const int32_t Before = W.Files().FileCount();
    int64_t Size = 0;
    TBigSizeFileKind Kind = bfkNormalSize;
    bool IsImage = false;
    W.T.Messages.clear();
    const uint8_t Code = W.Files().CheckLoadFileName(Name, Size, Kind, IsImage);
    EXPECT_EQ(Code, Row.Code);
    EXPECT_EQ(IsImage, Row.IsImage);
    if (Row.Message) {
        ASSERT_EQ(W.T.Messages.size(), 1u) << StringToUtf8(W.T.Messages.back());
        EXPECT_NE(W.T.Messages[0].find(Row.Message), String::npos);
    } else {
        EXPECT_TRUE(W.T.Messages.empty());
    }
    // Only the 2 GB refusal adds a document (a new empty one).
    EXPECT_EQ(W.Files().FileCount(), Before + (Row.Code == TEditFile::lcTooBig ? 1 : 0));
}

static std::string Sparse(FileWindow& W, const std::string& Name, int64_t Size) {
    const std::string P = W.Path(Name);
    const int Fd = ::open(P.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    EXPECT_EQ(::ftruncate(Fd, Size), 0);
    ::close(Fd);
    return P;
}

INSTANTIATE_TEST_SUITE_P(
    EditFile, PreCheckTable,
    ::testing::Values(
        PreCheckRow{"BareNameFromDefaultFolder", [](FileWindow& W) { WriteAll(W.Path("a.txt"), "x\n"); return std::string("a.txt"); }, 0, false, nullptr},
        PreCheckRow{"NameWithoutDotIsAFile", [](FileWindow& W) { WriteAll(W.Path("README"), "plain words\n"); return W.Path("README"); }, 0, false, nullptr},
        PreCheckRow{"FolderWithDotIsAFolder", [](FileWindow& W) { fs::create_directories(W.Path("章.d")); return W.Path("章.d"); }, TEditFile::lcFolder, false, u"フォルダ"},
        PreCheckRow{"Missing", [](FileWindow& W) { return W.Path("none.txt"); }, TEditFile::lcMissing, false, u"存在しません"},
        PreCheckRow{"PngIsAnImage", [](FileWindow& W) { WriteAll(W.Path("p.PNG"), "not read\n"); return W.Path("p.PNG"); }, 0, true, nullptr},
        PreCheckRow{"PdfIsRefused", [](FileWindow& W) { WriteAll(W.Path("x.pdf"), "text inside\n"); return W.Path("x.pdf"); }, TEditFile::lcNotText, false, u"バイナリ"},
        PreCheckRow{"BinaryDat", [](FileWindow& W) { WriteAll(W.Path("b.dat"), std::string("\0\1\2\3\0\0\xff", 7)); return W.Path("b.dat"); }, TEditFile::lcNotText, false, u"バイナリ"},
        PreCheckRow{"BinaryTxtOpensAsText", [](FileWindow& W) { WriteAll(W.Path("b.TXT"), std::string("\0\1\2\3\0\0\xff", 7)); return W.Path("b.TXT"); }, 0, false, nullptr},
        // A machine with less than 30 GB of memory refuses 1.5 GB for its memory.
        1'500'000'000 < All_TextFileSizeLimit()
            ? PreCheckRow{"Sparse1_5GbAsksAndIsDeclined", [](FileWindow& W) { return Sparse(W, "big.txt", 1'500'000'000); }, TEditFile::lcDeclined, false, u"1GB"}
            : PreCheckRow{"Sparse1_5GbIsRefusedForTheMemory", [](FileWindow& W) { return Sparse(W, "big.txt", 1'500'000'000); }, TEditFile::lcTooBig, false, u"このコンピューターのメモリで開ける大きさ"},
        PreCheckRow{"Sparse2GbIsRefused", [](FileWindow& W) { return Sparse(W, "huge.txt", 2'000'000'000); }, TEditFile::lcTooBig, false, u"を超えているため開くことができません。"},
        PreCheckRow{"Sparse2_5GbIsRefusedWithItsSize", [](FileWindow& W) { return Sparse(W, "huge.txt", 2500LL << 20); }, TEditFile::lcTooBig, false, u"（このファイルは 2.6GB です。"},
        PreCheckRow{"AlreadyOpen", [](FileWindow& W) { W.Open("o.txt"); W.Files().NewFile(); return W.Path("o.txt"); }, TEditFile::lcAlreadyOpen, false, u"すでに開いています"},
        PreCheckRow{"SymbolicLinkIsItsTarget", [](FileWindow& W) { W.Open("t.txt"); W.Files().NewFile(); fs::create_symlink(W.Path("t.txt"), W.Path("l.txt")); return W.Path("l.txt"); }, TEditFile::lcAlreadyOpen, false, u"すでに開いています"}),
    [](const ::testing::TestParamInfo<PreCheckRow>& Info) { return std::string(Info.param.Name); });

TEST(EditFileOpen, RefusalsLeaveTheDocumentsAndSwitchToAnOpenOne) {
    FileWindow W;
    W.Open("a.txt");
    W.Open("b.txt");
    ASSERT_EQ(W.Files().FileIndex(), 1);
    EXPECT_EQ(W.Files().LoadFile(Utf8ToString(W.Path("a.txt")), etResearch), 1);
    EXPECT_EQ(W.Files().FileCount(), 2) << "an open document is not read again";
    EXPECT_EQ(W.Files().FileIndex(), 0) << "it became current";
    EXPECT_EQ(W.Files().LoadFile(u"", etResearch), 0);
    EXPECT_EQ(W.Files().FileCount(), 2);
    EXPECT_EQ(W.Files().LoadFile(u"*", etResearch), 0);
    EXPECT_EQ(W.Files().FileCount(), 3);
    // A missing file leaves the history.
    AppOption().FileHistoryTexts.Insert(0, Utf8ToString(W.Path("gone.txt")));
    EXPECT_EQ(W.Files().LoadFile(Utf8ToString(W.Path("gone.txt")), etResearch), 1);
    EXPECT_EQ(AppOption().FileHistoryTexts.IndexOf(Utf8ToString(W.Path("gone.txt"))), -1);
}

// A file past the size limit is refused unread on every way in: the opening commands through the
// pre-checks, a load in a named encoding (a reopen, which skips them) by the reading itself.
TEST(EditFileOpen, FilePastTheSizeLimitIsRefusedUnreadAndANovelOpens) {
    FileWindow W;
    const std::string Huge = Sparse(W, "huge.txt", 2500LL << 20);
    const String Name = Utf8ToString(Huge);
    W.Open("a.txt");
    W.T.Messages.clear();
    EXPECT_EQ(W.Files().LoadFile(Name, etResearch), 1);
    ASSERT_EQ(W.T.Messages.size(), 1u);
    EXPECT_EQ(W.T.Messages[0], All_TextFileTooBigMessage(2500LL << 20));
    W.Files().LoadFileInWindow(false, Name);
    EXPECT_EQ(W.T.Messages.size(), 2u);
    const int32_t Count = W.Files().FileCount();
    {
        // A read of it would end on this bound rather than fill the machine.
        const TDataBound Bound(512 << 20);
        EXPECT_EQ(W.Files().LoadFile(Name, etSJIS), 2);
    }
    EXPECT_EQ(W.Files().FileCount(), Count) << "the refused read leaves no document behind";
    EXPECT_EQ(W.Files().TextFileList()->TextFile(0)->FileNameWithoutPathWithExt(), u"a.txt");
    // A whole novel opens.
    const std::string Novel = VELLUMO_CORPUS "/aozora/wagahaiwa_nekodearu.txt";
    if (!fs::exists(Novel)) GTEST_SKIP() << "no corpus";
    EXPECT_EQ(W.Files().LoadFile(Utf8ToString(Novel), etResearch), 0);
    EXPECT_GT(W.Files().GetTextFile()->TextList()->Count(), 2000);
}

// A file of many short lines costs far more memory than its bytes tell (5 MB of empty lines took
// 3 GB): the opening commands refuse it before its text is read when its lines would pass the
// bound one document may take, with its name, lines, size and the bound in the words, and leave a
// new empty document as for a file past the size limit; a reopen in a named encoding is refused
// by the reading itself. A whole novel three times its size opens under the same bound.
TEST(EditFileOpen, FileOfTooManyLinesIsRefusedUnreadAndANovelOpens) {
    struct TMemoryBound {
        TMemoryBound() { All_SetTextFileMemoryBound(50'000'000); }
        ~TMemoryBound() { All_SetTextFileMemoryBound(0); }
    } Bound;
    FileWindow W;
    std::string Empty;
    for (int i = 0; i < 200'000; ++i) Empty += "\r\n";
    WriteAll(W.Path("空行.txt"), Empty);
    const String Name = Utf8ToString(W.Path("空行.txt"));
    W.Open("a.txt");
    const int32_t Count = W.Files().FileCount();
    W.T.Messages.clear();
    EXPECT_EQ(W.Files().LoadFile(Name, etResearch), 1);
    ASSERT_EQ(W.T.Messages.size(), 1u);
    EXPECT_EQ(W.T.Messages[0], All_TextFileTooManyLinesMessage(Name, 400'000, 200'000, 50'000'000));
    EXPECT_NE(W.T.Messages[0].find(u"「空行.txt」は行数が多すぎるため開くことができません。"), String::npos);
    EXPECT_NE(W.T.Messages[0].find(u"200,000 行"), String::npos);
    EXPECT_EQ(W.Files().FileCount(), Count + 1) << "a new empty document, as for a file past the size limit";
    W.Files().LoadFileInWindow(false, Name);
    EXPECT_EQ(W.T.Messages.size(), 2u);
    const int32_t After = W.Files().FileCount();
    EXPECT_EQ(W.Files().LoadFile(Name, etSJIS), 2);
    EXPECT_EQ(W.Files().FileCount(), After) << "the refused read leaves no document behind";
    for (int32_t i = 0; i < W.Files().FileCount(); ++i)
        EXPECT_NE(W.Doc(i)->FileNameWithoutPathWithExt(), u"空行.txt");
    const std::string Novel = VELLUMO_CORPUS "/aozora/wagahaiwa_nekodearu.txt";
    if (!fs::exists(Novel)) GTEST_SKIP() << "no corpus";
    W.T.Messages.clear();
    EXPECT_EQ(W.Files().LoadFile(Utf8ToString(Novel), etResearch), 0);
    EXPECT_TRUE(W.T.Messages.empty());
    EXPECT_GT(W.Files().GetTextFile()->TextList()->Count(), 2000);
}

// What cannot be read as a document is refused with the reason in Japanese, whichever way it is
// opened (with the pre-checks, or in a named encoding without them), and nothing of it becomes a
// document: the window keeps its documents and the current one. A FIFO without a writer is never
// waited for, and is not taken for a binary file.
TEST(EditFileOpen, WhatCannotBeReadIsRefusedWithTheReason) {
    FileWindow W;
    W.Open("a.txt", "下書き\n");
    struct Row {
        const char* Name;
        std::function<std::string()> Make;  // gives the path to open
        const char* PreCheckReason;           // said with the pre-checks
        const char* Reason;                   // said by a load in a named encoding
    };
    const char* const Fifo = "名前付きパイプなど通常のファイルではないため開けません。";
    const char* const Folder = "フォルダーは文書として開けません。";
    const char* const Locked = "ファイルを読み込む権限がありません。";
    auto MakeFifo = [&W](const std::string& Name) {
        const std::string P = W.Path(Name);
        EXPECT_EQ(::mkfifo(P.c_str(), 0644), 0);
        return P;
    };
    auto MakeLocked = [&W](const std::string& Name) {
        const std::string P = W.Path(Name);
        WriteAll(P, "秘密\n");
        ::chmod(P.c_str(), 0);
        return P;
    };
    const Row Rows[] = {
        {"FIFO named as a text", [&] { return MakeFifo("pipe.txt"); }, Fifo, Fifo},
        {"FIFO without a dot", [&] { return MakeFifo("pipe"); }, Fifo, Fifo},
        {"a device", [] { return std::string("/dev/null"); }, Fifo, Fifo},
        {"folder named as a text", [&] { fs::create_directories(W.Path("章.txt")); return W.Path("章.txt"); },
         "フォルダを開くことはできません。", Folder},
        {"unreadable text", [&] { return MakeLocked("locked.txt"); }, Locked, Locked},
        {"unreadable without a dot", [&] { return MakeLocked("locked"); }, Locked, Locked},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        const std::string Path = R.Make();
        // Root reads whatever the permissions say: the override is dropped while the file is opened.
        WithoutPermissionOverride AsUser;
        for (const TEncodeKind Kind : {etResearch, etSJIS}) {
            SCOPED_TRACE(Kind == etResearch ? "with the pre-checks" : "in a named encoding");
            W.T.Messages.clear();
            EXPECT_NE(W.Files().LoadFile(Utf8ToString(Path), Kind), 0);
            ASSERT_EQ(W.T.Messages.size(), 1u);
            EXPECT_TRUE(SaysWhyInJapanese(StringToUtf8(W.T.Messages[0]), Kind == etResearch ? R.PreCheckReason : R.Reason));
            EXPECT_EQ(W.Files().FileCount(), 1);
            EXPECT_EQ(W.Files().FileIndex(), 0);
            EXPECT_EQ(W.Doc(0)->FileNameWithoutPathWithExt(), u"a.txt");
            EXPECT_EQ((*W.Doc(0)->TextList())[0], u"下書き");
        }
    }
}

TEST(EditFileOpen, OpenDialogLoadsEveryChosenFileAndEncodingOnSaveRewritesIt) {
    FileWindow W;
    WriteAll(W.Path("a.txt"), "あ\n");
    WriteAll(W.Path("b.txt"), "い\n");
    W.T.FileDialogs.OpenDialogMulti = [&](const String&, const String&, const String&, const String&) {
        return AString{Utf8ToString(W.Path("a.txt")), Utf8ToString(W.Path("missing.txt")), Utf8ToString(W.Path("b.txt"))};
    };
    W.Files().LoadFileDialog(false);
    ASSERT_EQ(W.Files().FileCount(), 2) << "the missing one is refused, the others open";
    EXPECT_EQ(W.Files().GetTextFile()->FileNameWithoutPathWithExt(), u"b.txt");
    W.T.FileDialogs.OkCancel = [](const String&) { return true; };
    W.Files().ChangeEncodeSave(etSJIS);
    EXPECT_EQ(ReadAll(W.Path("b.txt")), "\x82\xa2\r\n");
    EXPECT_FALSE(W.Files().GetTextFile()->Modified);
}

TEST(EditFileOpen, ImageOpensWithoutReadingAndHistoryCountsWithoutOpenDocuments) {
    FileWindow W;
    WriteAll(W.Path("p.png"), "not an image at all");
    EXPECT_EQ(W.Files().LoadFile(Utf8ToString(W.Path("p.png")), etResearch), 0);
    ASSERT_NE(W.Files().GetTextFile(), nullptr);
    EXPECT_TRUE(W.Files().GetTextFile()->IsImage);
    EXPECT_EQ(W.Files().GetTextFile()->Option()->FileStyleName, u"画像閲覧");

    W.Open("h1.txt");
    W.Open("h2.txt");
    AppOption().FileHistoryTexts.Clear();
    for (const char* N : {"h2.txt", "x.txt", "h1.txt", "y.txt"}) AppOption().FileHistoryTexts.Add(Utf8ToString(W.Path(N)));
    EXPECT_EQ(W.Files().GetFileHistoryCountWithoutOpenFile(), 2);
    EXPECT_EQ(W.Files().FileNameWithPathOfHistoryWithoutOpenIndex(0), Utf8ToString(W.Path("x.txt")));
    EXPECT_EQ(W.Files().FileNameWithPathOfHistoryWithoutOpenIndex(1), Utf8ToString(W.Path("y.txt")));
    EXPECT_EQ(W.Files().FileNameWithPathOfHistoryWithoutOpenIndex(2), u"");
    EXPECT_FALSE(W.Files().ChangeFileIndex(-1));
    EXPECT_FALSE(W.Files().ChangeFileIndex(W.Files().FileCount()));
}

// The regular, history and use-count lists open their entry through the pre-check, here or in a
// new window; an index outside the list, an entry gone from disk and the history's open
// documents open nothing.
TEST(EditFileOpen, RegularHistoryAndUseCountEntriesOpenTheirFile) {
    enum TList { lsRegular, lsHistory, lsUseCount };
    const struct {
        const char* Name;
        TList List;
        int32_t Index;
        bool AddWindow;
        const char* Opened;  // nullptr: nothing opens
        int32_t MissingMessages;
    } Rows[] = {
        {"regular second", lsRegular, 1, false, "c.txt", 0},
        {"regular outside", lsRegular, 2, false, nullptr, 0},
        {"regular in a new window", lsRegular, 0, true, "a.txt", 0},
        {"history skips the open b", lsHistory, 0, false, "a.txt", 0},
        {"history entry gone from disk", lsHistory, 1, false, nullptr, 1},
        {"history outside", lsHistory, 2, false, nullptr, 0},
        {"use count highest first", lsUseCount, 0, false, "c.txt", 0},
        {"use count second", lsUseCount, 1, false, "a.txt", 0},
        {"use count negative", lsUseCount, -1, false, nullptr, 0},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        FileWindow W;
        W.Open("b.txt");
        for (const char* N : {"a.txt", "c.txt"}) WriteAll(W.Path(N), "本文\n");
        const auto Full = [&](const char* N) { return Utf8ToString(W.Path(N)); };
        TAppOption& O = AppOption();
        O.FileRegularTexts.Clear();
        O.FileRegularTexts.Add(Full("a.txt"));
        O.FileRegularTexts.Add(Full("c.txt"));
        O.FileHistoryTexts.Clear();
        for (const char* N : {"b.txt", "a.txt", "gone.txt"}) O.FileHistoryTexts.Add(Full(N));
        O.ReflectUseCountLastOpenFile(Full("a.txt"), 2);
        O.ReflectUseCountLastOpenFile(Full("c.txt"), 5);
        const int32_t Before = W.Files().FileCount();
        const int32_t Windows = SdiManager->FormCount();
        W.T.Messages.clear();
        switch (R.List) {
            case lsRegular: W.Files().LoadFileRegular(R.AddWindow, R.Index); break;
            case lsHistory: W.Files().LoadFileHistory(R.AddWindow, R.Index); break;
            case lsUseCount: W.Files().LoadFileUseCount(R.AddWindow, R.Index); break;
        }
        EXPECT_EQ(static_cast<int32_t>(W.T.Messages.size()), R.MissingMessages);
        if (!R.Opened) {
            EXPECT_EQ(W.Files().FileCount(), Before);
            EXPECT_EQ(SdiManager->FormCount(), Windows);
            continue;
        }
        TWin* Target = R.AddWindow ? W.T.App->Win : W.Win;
        ASSERT_NE(Target, nullptr);
        EXPECT_EQ(Target != W.Win, R.AddWindow);
        EXPECT_EQ(SdiManager->FormCount(), Windows + (R.AddWindow ? 1 : 0));
        ASSERT_NE(Target->EditFile->GetTextFile(), nullptr);
        EXPECT_EQ(Target->EditFile->GetTextFile()->FileNameWithPathWithExt(), Full(R.Opened));
        EXPECT_EQ(W.Files().FileCount(), Before + (R.AddWindow ? 0 : 1));
        // Opening puts it at the top of the history.
        EXPECT_EQ(O.FileHistoryTexts[0], Full(R.Opened));
    }
}

TEST(EditFileOpen, ReopenInAnotherEncodingKeepsTheTabAndAFailedOneKeepsTheDocument) {
    FileWindow W;
    W.Open("a.txt");
    W.Open("b.txt", "\x82\xa0\x82\xa2\n");  // あい in Shift-JIS
    W.Open("c.txt");
    W.Files().ChangeFileIndex(1);
    W.T.FileDialogs.OkCancel = [](const String&) { return true; };
    W.Files().ChangeEncodeReopen(etSJIS);
    ASSERT_EQ(W.Files().FileCount(), 3);
    EXPECT_EQ(W.Files().FileIndex(), 1);
    EXPECT_EQ(W.Doc(1)->FileNameWithoutPathWithExt(), u"b.txt");
    EXPECT_EQ(W.Doc(1)->EncodeKind, etSJIS);
    EXPECT_EQ((*W.Doc(1)->TextList())[0], u"あい");
    EXPECT_EQ(W.Strip(), "a b* c :1") << "one tab each, the grey mark of Shift-JIS on b's";

    // The file went away: the reading fails and the document with its edits stays in its tab.
    FileWindow::Type(W.Doc(1), u"書きかけ");
    fs::remove(W.Path("b.txt"));
    W.Files().ChangeEncodeReopen(etUTF8N);
    ASSERT_EQ(W.Files().FileCount(), 3);
    EXPECT_EQ(W.Files().FileIndex(), 1);
    EXPECT_EQ(W.Doc(1)->TextList()->Count(), 2);
    EXPECT_TRUE(W.Doc(1)->Modified);

    // A document without a file is not reopened (not even asked about).
    W.Files().NewFile();
    int Asked = 0;
    W.T.FileDialogs.OkCancel = [&](const String&) { ++Asked; return true; };
    W.Files().ChangeEncodeReopen(etSJIS);
    EXPECT_EQ(Asked, 0);
    EXPECT_EQ(W.Files().FileCount(), 4);
}

// ---- Saves, backups and trash -----------------------------------------------------------------

TEST(EditFileSave, UntitledGoesToTheDefaultFolderWithTheNextFreeNumber) {
    FileWindow W;
    W.Files().NewFile();
    FileWindow::Type(W.Files().GetTextFile(), u"はじめ");
    EXPECT_TRUE(W.Files().SaveFileIndex(W.Files().FileIndex()));
    EXPECT_EQ(W.Files().GetTextFile()->FileNameWithPathWithExt(), Utf8ToString(W.Path("新規文書_000.txt")));
    EXPECT_NE(W.Win->Form()->Caption().find(u"新規文書_000.txt"), String::npos) << "the caption names the saved file";
    W.Files().NewFile();
    FileWindow::Type(W.Files().GetTextFile(), u"つぎ");
    EXPECT_TRUE(W.Files().SaveFileIndex(W.Files().FileIndex()));
    EXPECT_EQ(W.Files().GetTextFile()->FileNameWithoutPathWithExt(), u"新規文書_001.txt");
    EXPECT_EQ(AppOption().FileHistoryTexts[0], Utf8ToString(W.Path("新規文書_001.txt")));
    EXPECT_TRUE(W.Folder("backup").empty()) << "a first save has no previous version";
}

// A document's options follow the name it is saved under: the bookmark on line 3 and the caret
// on line 6, set before a save as (or a new document's first save), are there when the new file
// is opened again after closing; the old file keeps its own record; an option record the
// replaced file left under the new name is not mixed in; a save as that fails keeps them under
// the old name.
struct SaveAsRow {
    const char* Name;
    bool NewDocument;
    bool SaveAs;        // else the plain save that names a new document
    bool TargetRecord;  // the target exists with a record of its own (bookmark on line 7, comment)
    bool Fails;         // the target folder is read-only
};

class SaveAsOptions : public ::testing::TestWithParam<SaveAsRow> {};

TEST_P(SaveAsOptions, BookmarkAndPlaceAreKeptUnderTheSavedName) {
    const SaveAsRow& R = GetParam();
    FileWindow W;
    W.Open("keep.txt");
    const std::string Text = "一\n二\n三\n四\n五\n六\n七\n";
    std::string Target = R.SaveAs ? W.Path("新しい名前.txt") : W.Path("新規文書_000.txt");
    if (R.Fails) {
        fs::create_directories(W.Root + "/locked");
        Target = W.Root + "/locked/新しい名前.txt";
    }
    if (R.TargetRecord) {
        WriteAll(Target, Text);
        ASSERT_EQ(W.Files().LoadFile(Utf8ToString(Target), etResearch), 0);
        TWork& Work = *W.Win->FocusWork();
        Work.Caret->JumpStringPoint(RStringPoint{0, 6}, cdNone, mcNormal);
        ExecuteCommand(W.Win, cmBookmarkOnOff);
        W.Files().GetTextFile()->Option()->Comment = u"置き換えられる文書";
        ASSERT_TRUE(W.Files().CloseFile());
    }
    TEditTextFile* F;
    if (R.NewDocument) {
        W.Files().NewFile();
        F = W.Files().GetTextFile();
        W.Win->FocusWork()->Edit->Input(u"一\r\n二\r\n三\r\n四\r\n五\r\n六\r\n七");
    } else {
        F = W.Open("old.txt", Text);
    }
    const String OldName = F->FileNameWithPathWithExt();
    TWork& Work = *W.Win->FocusWork();
    Work.Caret->JumpStringPoint(RStringPoint{0, 2}, cdNone, mcNormal);
    ExecuteCommand(W.Win, cmBookmarkOnOff);
    Work.Caret->JumpStringPoint(RStringPoint{1, 5}, cdNone, mcNormal);
    const std::string OldOptionFile = StringToUtf8(F->Option()->OptionFileNameWithPathWithExt());
    const std::string OldRecord = OldOptionFile.empty() ? "" : ReadAll(OldOptionFile);

    W.T.FileDialogs.SaveDialog = [&](const String&, const String&, const String&, const String&) {
        return Utf8ToString(Target);
    };
    bool Saved;
    {
        // "Yes" to overwriting the target.
        std::optional<TDialogScript> Script;
        if (R.TargetRecord) Script.emplace(std::vector<RDialogScriptAnswer>{DialogAnswer(mrYes)});
        if (R.Fails) fs::permissions(W.Root + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
        WithoutPermissionOverride AsUser;
        Saved = R.SaveAs ? W.Files().SaveFileAs() : W.Files().SaveFileIndex(W.Files().FileIndex());
    }
    if (R.Fails) fs::permissions(W.Root + "/locked", fs::perms::owner_all);
    ASSERT_EQ(Saved, !R.Fails);
    W.T.FileDialogs.ConfirmFileName = [](const String&, const String&, TDialogButtonKind, bool) { return mrFileNo; };
    ASSERT_TRUE(W.Files().CloseFile());

    // The file the document was last written to comes back as it was left.
    const std::string Reopen = R.Fails ? StringToUtf8(OldName) : Target;
    ASSERT_EQ(W.Files().LoadFile(Utf8ToString(Reopen), etResearch), 0);
    TEditTextFile* G = W.Files().GetTextFile();
    EXPECT_EQ(G->Option()->GetValue(oiBookmark).S, u"2");
    EXPECT_TRUE(W.Win->FocusWork()->Analyze->GetBookmark(2));
    EXPECT_EQ(W.Win->FocusWork()->Caret->StringPoint().StringNo, 5);
    EXPECT_EQ(W.Win->FocusWork()->Caret->StringPoint().ElementIndex, 1);
    EXPECT_EQ(G->Option()->Comment, u"");
    ASSERT_TRUE(W.Files().CloseFile());

    // The old file's record is the one it had before the save as: its bookmark, and no place.
    if (!R.NewDocument && !R.Fails) {
        EXPECT_EQ(ReadAll(OldOptionFile), OldRecord);
        ASSERT_EQ(W.Files().LoadFile(OldName, etResearch), 0);
        EXPECT_EQ(W.Files().GetTextFile()->Option()->GetValue(oiBookmark).S, u"2");
        EXPECT_EQ(W.Win->FocusWork()->Caret->StringPoint().StringNo, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EditFile, SaveAsOptions,
    ::testing::Values(SaveAsRow{"OpenedFile", false, true, false, false},
                      SaveAsRow{"OverAFileWithItsOwnRecord", false, true, true, false},
                      SaveAsRow{"NewDocument", true, true, false, false},
                      SaveAsRow{"NewDocumentsFirstSave", true, false, false, false},
                      SaveAsRow{"FailedSaveAsKeepsTheOldName", false, true, false, true}),
    [](const ::testing::TestParamInfo<SaveAsRow>& Info) { return std::string(Info.param.Name); });

TEST(EditFileSave, TheTabOfTheSavedDocumentShowsItsNewName) {
    FileWindow W;
    ASSERT_NE(W.Tab(), nullptr);
    W.Open("a.txt");
    W.Files().NewFile();
    FileWindow::Type(W.Files().GetTextFile(), u"はじめ");
    // The caption bar takes the name an untitled document's first save gives it, as the tab does.
    std::vector<String> Said;
    W.Files().OnMessage = [&](const String& Text) { Said.push_back(Text); };
    EXPECT_TRUE(W.Files().SaveFileIndex(1));
    EXPECT_EQ(W.Strip(), "a 新規文書_000 :1") << "an untitled document's first save";
    ASSERT_FALSE(Said.empty());
    EXPECT_EQ(Said.back(), u"新規文書_000.txt");
    // Save as: the name the dialog gave, without folder and extension, and the caption bar's
    // message without folder.
    W.T.FileDialogs.SaveDialog = [&](const String&, const String&, const String&, const String&) {
        return Utf8ToString(W.Path("第一章.txt"));
    };
    EXPECT_TRUE(W.Files().SaveFileAs());
    EXPECT_EQ(W.Strip(), "a 第一章 :1");
    EXPECT_EQ(Said.back(), u"第一章.txt");
    // A save as that cannot write keeps the old name on the tab.
    W.T.FileDialogs.SaveDialog = [&](const String&, const String&, const String&, const String&) {
        return Utf8ToString(W.Root + "/none/b.txt");
    };
    EXPECT_FALSE(W.Files().SaveFileAs());
    EXPECT_EQ(W.Strip(), "a 第一章 :1");
    // An untitled document saved automatically while another tab is selected: its own tab takes
    // the name, the selected one keeps its text.
    W.Files().NewFile();
    TEditTextFile* Untitled = W.Files().GetTextFile();
    Untitled->Option()->AutoSave = true;
    FileWindow::Type(Untitled, u"つぎ");
    ASSERT_TRUE(W.Files().ChangeFileIndex(0));
    W.Files().AllAutoSaveFile();
    EXPECT_FALSE(Untitled->Modified);
    EXPECT_EQ(W.Strip(), "a 第一章 新規文書_001 :0");
    EXPECT_EQ(W.Strip(), W.Expected());
}

// Saving as a file that another tab holds is refused with its name: the two tabs would each
// write over the other's text.
TEST(EditFileSave, SaveAsOntoAFileOpenInAnotherTabIsRefused) {
    FileWindow W;
    W.Open("a.txt", "a0\n");
    TEditTextFile* B = W.Open("b.txt", "b0\n");
    FileWindow::Type(B, u"b1");
    const std::string Tabs = W.Strip();
    W.T.FileDialogs.SaveDialog = [&](const String&, const String&, const String&, const String&) {
        return Utf8ToString(W.Path("a.txt"));
    };
    W.T.Messages.clear();
    EXPECT_FALSE(W.Files().SaveFileAs());
    ASSERT_EQ(W.T.Messages.size(), 1u);
    EXPECT_EQ(W.T.Messages[0], u"「" + Utf8ToString(W.Path("a.txt")) +
                                   u"」は別のタブで開いています。そのタブを閉じてから保存してください。");
    EXPECT_EQ(ReadAll(W.Path("a.txt")), "a0\n");
    EXPECT_EQ(B->FileNameWithPathWithExt(), Utf8ToString(W.Path("b.txt")));
    EXPECT_TRUE(B->Modified);
    EXPECT_EQ(W.Strip(), Tabs);
}

TEST(EditFileSave, TheSaveButtonFollowsEditsAndSavesThatNoCommandRan) {
    FileWindow W;
    TEditTextFile* A = W.Open("a.txt", "v0\n");
    TEditTextFile* B = W.Open("b.txt", "v0\n");
    ASSERT_FALSE(W.SaveButtonEnabled());
    const auto TypeInB = [&](const String& Text) { W.Win->FocusWork()->Edit->InputByKeyboard(Text); };
    TypeInB(u"x");
    EXPECT_TRUE(B->Modified);
    EXPECT_TRUE(W.SaveButtonEnabled()) << "after the first typed character";
    B->Option()->AutoSave = true;
    W.Files().TimerAutoSaveEvent(B);
    EXPECT_FALSE(B->Modified);
    EXPECT_FALSE(W.SaveButtonEnabled()) << "after the timer's save";
    FileWindow::Type(A, u"v1");
    TypeInB(u"y");
    ASSERT_TRUE(W.SaveButtonEnabled());
    W.Files().AllSaveFile();
    EXPECT_FALSE(A->Modified);
    EXPECT_FALSE(B->Modified);
    EXPECT_FALSE(W.SaveButtonEnabled()) << "after saving every document";
    // The File menu's entry for it saves them too (and says nothing).
    FileWindow::Type(A, u"v2");
    TypeInB(u"z");
    W.T.Messages.clear();
    EXPECT_EQ(DoExecuteCommand(W.Win, cmFileAllSaveFile), crRun);
    EXPECT_FALSE(A->Modified);
    EXPECT_FALSE(B->Modified);
    EXPECT_TRUE(W.T.Messages.empty());
    EXPECT_NE(ReadAll(W.Path("a.txt")).find("v2"), std::string::npos);
}

TEST(EditFileSave, BackupIsAWholeCopyAndTwoSavesInAMinuteKeepOne) {
    FileWindow W;
    TEditTextFile* F = W.Open("a.txt", "v0\n");
    FileWindow::Type(F, u"v1");
    // At every step before the new text is in place the previous version stands under its name.
    int Steps = 0;
    EditFileSaveStepHook = [&](TSaveStep) {
        ++Steps;
        EXPECT_EQ(ReadAll(W.Path("a.txt")), "v0\n");
    };
    ASSERT_TRUE(W.Files().SaveFileIndex(0));
    EditFileSaveStepHook = nullptr;
    EXPECT_EQ(Steps, 2);
    auto Backups = W.Folder("backup");
    ASSERT_EQ(Backups.size(), 1u);
    EXPECT_EQ(ReadAll(W.Root + "/backup/" + Backups[0]), "v0\n") << "the previous version";
    struct stat St;
    ASSERT_EQ(::stat((W.Root + "/backup/" + Backups[0]).c_str(), &St), 0);
    EXPECT_EQ(St.st_nlink, 1u) << "a copy, not a link to the document";
    EXPECT_EQ(ReadAll(W.Path("a.txt")), "v0\r\nv1\r\n");

    FileWindow::Type(F, u"v2");
    ASSERT_TRUE(W.Files().SaveFileIndex(0));
    Backups = W.Folder("backup");
    ASSERT_EQ(Backups.size(), 1u) << "the earlier backup of the minute went to the trash";
    EXPECT_EQ(ReadAll(W.Root + "/backup/" + Backups[0]), "v0\r\nv1\r\n");
    ASSERT_EQ(W.Folder("trash").size(), 1u);
    EXPECT_EQ(ReadAll(W.Root + "/trash/" + W.Folder("trash")[0]), "v0\n");
    for (const char* Sub : {"backup", "trash", "docs"})
        for (const std::string& N : W.Folder(Sub)) EXPECT_EQ(N.find(".part"), std::string::npos) << N;
}

TEST(EditFileSave, TrashKeepsAHundredOfItsOwnFilesAndSparesOthers) {
    FileWindow W;
    TEditTextFile* F = W.Open("a.txt", "v0\n");
    // 100 earlier trash files of another document, oldest first by stamp, and a file of the user.
    for (int i = 0; i < 100; ++i) {
        char Stamp[16];
        std::snprintf(Stamp, sizeof Stamp, "2020%02d%02d120000", 1 + i / 28, 1 + i % 28);
        WriteAll(W.Root + "/trash/" + BackupName(W.Path("old.txt"), Stamp), "old\n");
    }
    WriteAll(W.Root + "/trash/notes.txt", "mine\n");
    const std::string Oldest = BackupName(W.Path("old.txt"), "20200101120000");
    FileWindow::Type(F, u"v1");
    ASSERT_TRUE(W.Files().SaveFileIndex(0));
    FileWindow::Type(F, u"v2");
    ASSERT_TRUE(W.Files().SaveFileIndex(0));  // thins: the 101st trash file
    const auto Trash = W.Folder("trash");
    EXPECT_EQ(Trash.size(), 101u) << "100 backup-form files and the user's own";
    EXPECT_TRUE(std::count(Trash.begin(), Trash.end(), "notes.txt"));
    EXPECT_FALSE(std::count(Trash.begin(), Trash.end(), Oldest)) << "the oldest went";
}

TEST(EditFileSave, ReadOnlyFolderKeepsTheOldFileNoCopyAndTheDocumentModified) {
    FileWindow W;
    TEditTextFile* F = W.Open("a.txt", "v0\n");
    FileWindow::Type(F, u"v1");
    fs::permissions(W.Root + "/docs", fs::perms::owner_read | fs::perms::owner_exec);
    bool Saved;
    W.T.Messages.clear();
    {
        WithoutPermissionOverride AsUser;
        Saved = W.Files().SaveFileIndex(0);
    }
    fs::permissions(W.Root + "/docs", fs::perms::owner_all);
    EXPECT_FALSE(Saved);
    // Told as a message with the file and the reason, not as an error report.
    ASSERT_EQ(W.T.Messages.size(), 1u);
    EXPECT_EQ(W.T.Messages[0], u"「" + Utf8ToString(W.Path("a.txt")) +
                                   u"」を保存できませんでした。書き込む権限がありません（読み取り専用のファイルか、権限のない場所です）。");
    EXPECT_TRUE(W.Reports.empty());
    EXPECT_EQ(ReadAll(W.Path("a.txt")), "v0\n");
    EXPECT_TRUE(W.Folder("backup").empty()) << "a failed save keeps no copy";
    EXPECT_TRUE(F->Modified);
}

TEST(EditFileSave, CollidingIdsKeepTheirBackups) {
    FileWindow W;
    TEditTextFile* F = W.Open("a.txt", "v0\n");
    // Another document whose id happens to be this one's, backed up a moment ago.
    const std::string Id = StringToUtf8(All_DocumentIdText(Utf8ToString(W.Path("a.txt"))));
    const std::string Other = Id + "_" + StringToUtf8(All_FileNameWithoutPathWithExt(
                                             All_BackupFileName(Utf8ToString(W.Path("b.txt"))))).substr(11, 14) + "_b.txt";
    WriteAll(W.Root + "/backup/" + Other, "other\n");
    FileWindow::Type(F, u"v1");
    ASSERT_TRUE(W.Files().SaveFileIndex(0));
    FileWindow::Type(F, u"v2");
    ASSERT_TRUE(W.Files().SaveFileIndex(0));
    const auto Backups = W.Folder("backup");
    EXPECT_TRUE(std::count(Backups.begin(), Backups.end(), Other));
    EXPECT_EQ(Backups.size(), 2u);
}

TEST(EditFileSave, CleanupsDeleteOnlyBackupFormFilesAndOptionFilesOfGoneDocuments) {
    FileWindow W;
    W.T.FileDialogs.OkCancel = [](const String&) { return true; };
    const std::string B = BackupName(W.Path("a.txt"), "20240101120000");
    for (const char* Sub : {"backup", "trash"}) {
        WriteAll(W.Root + "/" + Sub + "/" + B, "copy\n");
        WriteAll(W.Root + "/" + Sub + "/chapter1.txt", "mine\n");
    }
    W.Files().CleanupBackup();
    W.Files().CleanupTrash();
    EXPECT_EQ(W.Folder("backup"), std::vector<std::string>{"chapter1.txt"});
    EXPECT_EQ(W.Folder("trash"), std::vector<std::string>{"chapter1.txt"});

    // Option files: gone document (deleted), one on an absent folder (unmounted: kept), a present
    // document (kept), an empty file (kept).
    auto Ini = [&](const std::string& Name, const std::string& Doc) {
        WriteAll(W.Root + "/options/" + Name, Doc.empty() ? "" : "[" + Doc + "]\nAutoSave=0\n");
    };
    WriteAll(W.Path("here.txt"), "x\n");
    Ini("gone.ini", W.Path("gone.txt"));
    Ini("media.ini", "/media/none-such-disk/novel.txt");
    Ini("here.ini", W.Path("here.txt"));
    Ini("empty.ini", "");
    W.T.Messages.clear();
    W.Files().CleanupFileOption(false);
    EXPECT_EQ(W.Folder("options"), (std::vector<std::string>{"empty.ini", "here.ini", "media.ini"}));
    ASSERT_FALSE(W.T.Messages.empty());
    EXPECT_NE(W.T.Messages.back().find(u"1個"), String::npos);
}

// A clean-up that cannot delete (a trash or backup folder where the writer may not write) names
// the first file that stayed and the reason, and counts the others.
TEST(EditFileSave, CleanupThatCannotDeleteNamesTheFileAndTheReason) {
    FileWindow W;
    W.T.FileDialogs.OkCancel = [](const String&) { return true; };
    const std::string B1 = BackupName(W.Path("a.txt"), "20240101120000");
    const std::string B2 = BackupName(W.Path("a.txt"), "20240101130000");
    for (const char* Sub : {"backup", "trash"}) {
        WriteAll(W.Root + "/" + Sub + "/" + B1, "copy\n");
        WriteAll(W.Root + "/" + Sub + "/" + B2, "copy\n");
        fs::permissions(W.Root + "/" + Sub, fs::perms::owner_read | fs::perms::owner_exec);
    }
    W.T.Messages.clear();
    {
        WithoutPermissionOverride AsUser;
        W.Files().CleanupTrash();
        W.Files().CleanupBackup();
    }
    for (const char* Sub : {"backup", "trash"}) fs::permissions(W.Root + "/" + Sub, fs::perms::owner_all);
    // One message for each folder.
    ASSERT_EQ(W.T.Messages.size(), 2u);
    EXPECT_EQ(W.T.Messages[0], u"「" + Utf8ToString(W.Root + "/trash/" + B1) +
                                   u"」を削除できませんでした。削除する権限がありません。ほかに 1個のファイルも削除できませんでした。");
    EXPECT_EQ(W.T.Messages[1], u"「" + Utf8ToString(W.Root + "/backup/" + B1) +
                                   u"」を削除できませんでした。削除する権限がありません。ほかに 1個のファイルも削除できませんでした。");
    EXPECT_EQ(W.Folder("trash").size(), 2u);
    // Where it can, it says nothing.
    W.T.Messages.clear();
    W.Files().CleanupTrash();
    EXPECT_TRUE(W.T.Messages.empty());
    EXPECT_TRUE(W.Folder("trash").empty());
}

TEST(EditFileSave, ImageAndIntroDocumentsAreNotSaved) {
    FileWindow W;
    WriteAll(W.Path("p.png"), "bytes");
    W.Files().LoadFile(Utf8ToString(W.Path("p.png")), etResearch);
    W.Files().GetTextFile()->Modified = true;
    EXPECT_FALSE(W.Files().SaveFileIndex(W.Files().FileIndex()));
    EXPECT_EQ(ReadAll(W.Path("p.png")), "bytes");
    TEditTextFile* F = W.Open("intro.txt", "v0\n");
    F->IsTempFileForExportPdf = true;
    FileWindow::Type(F, u"v1");
    EXPECT_FALSE(W.Files().SaveFileIndex(W.Files().FileIndex()));
    EXPECT_EQ(ReadAll(W.Path("intro.txt")), "v0\n");
}

// ---- Automatic saving ---------------------------------------------------------------------------

TEST(EditFileAutoSave, FailureRetriesQuietlyUntilASaveSucceeds) {
    FileWindow W;
    TEditTextFile* F = W.Open("a.txt", "v0\n");
    F->Option()->AutoSave = true;
    W.T.Messages.clear();
    const auto Errors = [&W] { return static_cast<int>(W.T.Messages.size()); };
    FileWindow::Type(F, u"v1");
    fs::permissions(W.Root + "/docs", fs::perms::owner_read | fs::perms::owner_exec);
    {
        WithoutPermissionOverride AsUser;
        W.Files().TimerAutoSaveEvent(F);
        W.Files().TimerAutoSaveEvent(F);
        W.Files().TimerAutoSaveEvent(F);
    }
    EXPECT_EQ(Errors(), 1) << "said once";
    EXPECT_TRUE(TimerAutoSaveEnabled(F)) << "the timer runs again, so the save is tried after one interval";
    EXPECT_TRUE(W.Files().AutoSaveFailed());
    fs::permissions(W.Root + "/docs", fs::perms::owner_all);
    W.Files().TimerAutoSaveEvent(F);
    EXPECT_FALSE(F->Modified);
    EXPECT_FALSE(TimerAutoSaveEnabled(F));
    EXPECT_FALSE(W.Files().AutoSaveFailed());
    EXPECT_EQ(ReadAll(W.Path("a.txt")), "v0\r\nv1\r\n");
    // A later failure is said again.
    FileWindow::Type(F, u"v2");
    fs::permissions(W.Root + "/docs", fs::perms::owner_read | fs::perms::owner_exec);
    {
        WithoutPermissionOverride AsUser;
        W.Files().TimerAutoSaveEvent(F);
    }
    fs::permissions(W.Root + "/docs", fs::perms::owner_all);
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(W.Reports.empty()) << "a refused write is no fault of the program";
}

// An automatic save into a full disk: the writer reads which file and that the disk is full, the
// document stays modified with its text, the old file whole; once there is room it is saved.
TEST(EditFileAutoSave, FullDiskIsToldWithTheFileAndNothingIsLost) {
    FileWindow W;
    TEditTextFile* F = W.Open("a.txt", "v0\n");
    F->Option()->AutoSave = true;
    FileWindow::Type(F, u"v1");
    W.T.Messages.clear();
    Vcl_WriteFailureHook = [] { return ENOSPC; };
    W.Files().TimerAutoSaveEvent(F);
    Vcl_WriteFailureHook = nullptr;
    ASSERT_EQ(W.T.Messages.size(), 1u);
    EXPECT_EQ(W.T.Messages[0],
              u"「" + Utf8ToString(W.Path("a.txt")) + u"」を保存できませんでした。ディスクの空き容量が足りません。");
    EXPECT_TRUE(W.Reports.empty());
    EXPECT_TRUE(F->Modified);
    EXPECT_EQ(F->TextList()->Items(), (AString{u"v0", u"v1"}));
    EXPECT_EQ(ReadAll(W.Path("a.txt")), "v0\n");
    W.Files().TimerAutoSaveEvent(F);
    EXPECT_FALSE(F->Modified);
    EXPECT_EQ(ReadAll(W.Path("a.txt")), "v0\r\nv1\r\n");
}

TEST(EditFileAutoSave, SaveOptionsDialogRestartsTimersAndGivesEmptyFoldersTheirDefault) {
    FileWindow W;
    TEditTextFile* A = W.Open("a.txt");
    TEditTextFile* B = W.Open("b.txt");
    A->Option()->AutoSave = true;
    FileWindow::Type(A, u"edit");
    FileWindow::Type(B, u"edit");
    TimerAutoSaveStart(W.Win, A);
    const String Backup = AppOption().BackupPath;
    W.T.FileDialogs.SaveOption = [&](RSaveOptionDialogOption&) {
        EXPECT_FALSE(TimerAutoSaveEnabled(A)) << "no save while the dialog is open";
        return false;
    };
    W.Files().SaveOptionDialog();  // cancelled
    EXPECT_TRUE(TimerAutoSaveEnabled(A)) << "a cancel restarts the stopped timers";
    EXPECT_FALSE(TimerAutoSaveEnabled(B));
    EXPECT_EQ(AppOption().BackupPath, Backup);

    RSaveOptionDialogOption Seen;
    W.T.FileDialogs.SaveOption = [&](RSaveOptionDialogOption& O) {
        Seen = O;
        O.BackupPath.clear();
        O.TrashPath.clear();
        O.AutoSaveChecks = {1};
        return true;
    };
    W.Files().SaveOptionDialog();
    EXPECT_EQ(Seen.AutoSaveChecks, AInteger{0});
    EXPECT_EQ(Seen.BackupPath.back(), u'p') << "folders are handed without their final /";
    EXPECT_EQ(AppOption().BackupPath, AppOption().DefaultDocumentPath + u"Backup/");
    EXPECT_EQ(AppOption().TrashPath, AppOption().DefaultDocumentPath + u"Trash/");
    EXPECT_FALSE(A->Option()->AutoSave);
    EXPECT_TRUE(B->Option()->AutoSave);
    EXPECT_FALSE(TimerAutoSaveEnabled(A));
    EXPECT_TRUE(TimerAutoSaveEnabled(B));
}

TEST(EditFileAutoSave, NothingWhileASaveRunsOrForAnUnmodifiedDocument) {
    FileWindow W;
    TEditTextFile* F = W.Open("a.txt", "v0\n");
    F->Option()->AutoSave = true;
    W.Files().TimerAutoSaveEvent(F);
    EXPECT_TRUE(W.Folder("backup").empty());
    FileWindow::Type(F, u"v1");
    // The save dialog of a save-as is open: the timer's save waits.
    W.T.FileDialogs.SaveDialog = [&](const String&, const String&, const String&, const String&) {
        W.Files().TimerAutoSaveEvent(F);
        EXPECT_TRUE(F->Modified);
        return String();
    };
    EXPECT_FALSE(W.Files().SaveFileAs());
    W.Files().TimerAutoSaveEvent(F);
    EXPECT_FALSE(F->Modified);
}

// ---- Tabs, marks, groups --------------------------------------------------------------------------

TEST(EditFileTabs, MovesAndExchangesFollowTheCurrentDocument) {
    FileWindow W;
    for (const char* N : {"a.txt", "b.txt", "c.txt"}) W.Open(N);
    ASSERT_NE(W.Tab(), nullptr);
    // a's mark goes with its tab.
    AppOption().FileTabMarkColorModified = 0xFF0000FF;
    FileWindow::Type(W.Doc(0), u"a の印");
    W.Files().RefreshFileTabMark(0);
    // The documents' order and, on the tab part, the same tabs with their marks and selection.
    auto Order = [&] {
        std::string S;
        for (int32_t i = 0; i < W.Files().FileCount(); ++i) S += StringToUtf8(W.Doc(i)->FileNameWithoutPathWithoutExt());
        EXPECT_EQ(W.Strip(), W.Expected()) << "documents " << S;
        return S + ":" + std::to_string(W.Files().FileIndex());
    };
    W.Files().FileTabMoveTop();
    EXPECT_EQ(Order(), "cab:0");
    W.Files().FileTabMovePrev();
    EXPECT_EQ(Order(), "cab:0") << "the first tab has no left neighbour";
    W.Files().FileTabMoveNext();
    EXPECT_EQ(Order(), "acb:1");
    W.Files().FileTabMoveBottom();
    EXPECT_EQ(Order(), "abc:2");
    W.Files().FileTabMoveNext();
    EXPECT_EQ(Order(), "abc:2");
    // A pending source is used once; one outside the list counts as none.
    W.Files().FromFileIndexForTabMoveExchange = 0;
    W.Files().FileTabMoveNext();
    EXPECT_EQ(Order(), "bac:2");
    EXPECT_EQ(W.Files().FromFileIndexForTabMoveExchange, -1);
    W.Files().FromFileIndexForTabMoveExchange = 7;
    W.Files().FileTabMove(0);
    EXPECT_EQ(Order(), "cba:0");
    EXPECT_EQ(W.Win->CurrentTextFile, W.Doc(0));
    // A drag: the tab part exchanges the tabs itself, then tells the documents.
    W.Tab()->ExchangeTab(0, 2);
    W.Tab()->SetTabIndex(2);
    W.Files().FileTabExchanged(0, 2);
    EXPECT_EQ(Order(), "abc:2");
    W.Tab()->ExchangeTab(2, 1);
    W.Tab()->SetTabIndex(1);
    W.Tab()->OnTabExchanged(2, 1);
    EXPECT_EQ(Order(), "acb:1");
}

TEST(EditFileTabs, MarkColours) {
    FileWindow W;
    TAppOption& O = AppOption();
    O.FileTabMarkColorNew = 0xFF000001;
    O.FileTabMarkColorRegular = 0xFF000002;
    O.FileTabMarkColorModified = 0xFF000003;
    O.FileTabMarkColorModifiedAutoSave = 0xFF000004;
    TEditTextFile* F = W.Open("a.txt");
    struct Row {
        const char* Name;
        std::function<void()> Set;
        TAlphaColor Colour;
    } Rows[] = {
        {"Plain", [] {}, 0},
        {"Regular", [&] { O.FileRegularTexts.Add(F->FileNameWithPathWithExt()); }, 0xFF000002},
        {"ShiftJisGrey", [&] { F->EncodeKind = etSJIS; }, 0xFF999999},
        {"ModifiedWhateverEncoding", [&] { F->Modified = true; }, 0xFF000003},
        {"ModifiedAutoSave", [&] { F->Option()->AutoSave = true; }, 0xFF000004},
    };
    for (const Row& R : Rows) {
        R.Set();
        EXPECT_EQ(W.Files().FileTabMarkColor(0 + W.Files().FileIndex()), R.Colour) << R.Name;
    }
    W.Files().NewFile();
    EXPECT_EQ(W.Files().FileTabMarkColor(W.Files().FileIndex()), 0xFF000001u) << "new";
}

TEST(EditFileTabs, RegularListCommandsRefreshTheMarksAndTheRegularGroup) {
    FileWindow W;
    AppOption().FileTabMarkColorRegular = 0xFF000002;
    AppOption().FileRegularTexts.Clear();
    W.Open("a.txt");
    W.Open("b.txt");
    W.Files().ReflectFileGroupCount(5);  // default, regular, history, backup, trash
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(1)->Count(), 0);
    ExecuteCommand(W.Win, cmFileRegularAdd);
    EXPECT_EQ(W.Strip(), "a b* :1");
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(1)->Count(), 1);
    W.Files().ChangeFileIndex(0);
    ExecuteCommand(W.Win, cmFileRegularAdd);
    EXPECT_EQ(W.Strip(), "a* b* :0");
    ExecuteCommand(W.Win, cmFileRegularDel);
    EXPECT_EQ(W.Strip(), "a b* :0");
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(1)->Count(), 1);
    {
        // The removal is stored at once: a program ended now keeps only b as regular.
        TMemIniFile Ini(W.T.App->IniFileName());
        TAppOption Stored(&Ini);
        Stored.ReadIniAppOption();
        ASSERT_EQ(Stored.FileRegularTexts.Count(), 1);
        EXPECT_EQ(Stored.FileRegularTexts[0], Utf8ToString(W.Path("b.txt")));
    }
    AppOption().OnConfirm = [](const String&) { return true; };
    ExecuteCommand(W.Win, cmFileRegularClear);
    EXPECT_EQ(W.Strip(), "a b :0");
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(1)->Count(), 0);
}

TEST(EditFileTabs, GroupCachesRebuildOnlyWhenStale) {
    FileWindow W;
    W.Open("a.txt");
    W.Open("b.txt");
    AppOption().FileHistoryTexts.Clear();
    AppOption().FileHistoryTexts.Add(Utf8ToString(W.Path("b.txt")));
    AppOption().FileHistoryTexts.Add(Utf8ToString(W.Path("x.txt")));
    W.Files().ReflectFileGroupCount(5);  // no added folders: default, regular, history, backup, trash
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(5), nullptr);
    TStringList* Docs = W.Files().GetFileNameListOfFileGroup(0);
    ASSERT_NE(Docs, nullptr);
    EXPECT_EQ(Docs->Count(), 2);
    EXPECT_EQ(W.Files().FileGroupIndexToFileIndex(2, 0), 1) << "the open history entry's tab";
    EXPECT_EQ(W.Files().FileGroupIndexToFileIndex(2, 1), -1);
    WriteAll(W.Path("c.txt"), "x\n");
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(0)->Count(), 2) << "cached";
    W.Files().SetFileNameListOfFileGroupChanged(0, true);
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(0)->Count(), 3);
    // A save that made a backup makes the backup group stale.
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(3)->Count(), 0);
    FileWindow::Type(W.Files().GetTextFile(), u"more");
    W.Files().SaveFile();
    EXPECT_TRUE(W.Files().GetFileNameListOfFileGroupChanged(3));
    EXPECT_EQ(W.Files().GetFileNameListOfFileGroup(3)->Count(), 1);
    AppOption().FilebarGroupIndex = 0;
    EXPECT_EQ(W.Files().GetFilebarLabelText(), u"文書一覧\u30003個");
}

// ---- Closing ------------------------------------------------------------------------------------

struct CloseRow {
    const char* Name;
    bool Untitled;
    bool AutoSave;
    bool Ctrl;
    int32_t Answer;        // of the save question; 0: must not be asked
    const char* SaveAs;    // the save dialog's answer ("" cancels)
    bool ReadOnly;         // the save fails
    bool Closes;
    const char* OnDisk;    // the document's file afterwards
};

class CloseTable : public ::testing::TestWithParam<CloseRow> {};

TEST_P(CloseTable, AnswersAgainstWhatStaysAndWhatIsWritten) {
    const CloseRow& R = GetParam();
    FileWindow W;
    W.Open("keep.txt");
    TEditTextFile* F;
    if (R.Untitled) {
        W.Files().NewFile();
        F = W.Files().GetTextFile();
    } else {
        F = W.Open("a.txt", "v0\n");
    }
    F->Option()->AutoSave = R.AutoSave;
    FileWindow::Type(F, u"v1");
    int Asked = 0;
    W.T.FileDialogs.ConfirmFileName = [&](const String&, const String&, TDialogButtonKind, bool) {
        ++Asked;
        return R.Answer;
    };
    W.T.FileDialogs.SaveDialog = [&](const String&, const String&, const String&, const String&) {
        return std::string(R.SaveAs).empty() ? String() : Utf8ToString(W.Path(R.SaveAs));
    };
    if (R.Ctrl) {
        formtest::KeyDown(*W.T.Main, Qt::Key_F24, Qt::ControlModifier);
        ASSERT_TRUE(W.Win->Form()->KeyDownShift().Contains(ssCtrl));
    }
    if (R.ReadOnly) fs::permissions(W.Root + "/docs", fs::perms::owner_read | fs::perms::owner_exec);
    bool Closed;
    {
        WithoutPermissionOverride AsUser;
        Closed = W.Files().CloseFile();
    }
    fs::permissions(W.Root + "/docs", fs::perms::owner_all);
    EXPECT_EQ(Asked, R.Answer ? 1 : 0);
    EXPECT_EQ(Closed, R.Closes);
    EXPECT_EQ(W.Files().FileCount(), R.Closes ? 1 : 2);
    if (!R.Closes) { EXPECT_TRUE(W.Files().GetTextFile()->Modified); }
    const std::string Name = R.Untitled ? (std::string(R.SaveAs).empty() ? "" : R.SaveAs) : "a.txt";
    if (!Name.empty()) { EXPECT_EQ(fs::exists(W.Path(Name)) ? ReadAll(W.Path(Name)) : "", R.OnDisk); }
}

INSTANTIATE_TEST_SUITE_P(
    EditFile, CloseTable,
    ::testing::Values(CloseRow{"Yes", false, false, false, mrFileYes, "", false, true, "v0\r\nv1\r\n"},
                      CloseRow{"No", false, false, false, mrFileNo, "", false, true, "v0\n"},
                      CloseRow{"Cancel", false, false, false, mrFileCancel, "", false, false, "v0\n"},
                      CloseRow{"AutoSaveSilently", false, true, false, 0, "", false, true, "v0\r\nv1\r\n"},
                      CloseRow{"CtrlAsksInstead", false, true, true, mrFileNo, "", false, true, "v0\n"},
                      CloseRow{"UntitledSaveAs", true, false, false, mrFileYes, "named.txt", false, true, "\r\nv1\r\n"},
                      CloseRow{"UntitledSaveAsCancelled", true, false, false, mrFileYes, "", false, false, ""},
                      CloseRow{"YesButTheSaveFails", false, false, false, mrFileYes, "", true, false, "v0\n"},
                      CloseRow{"SilentSaveFails", false, true, false, 0, "", true, false, "v0\n"}),
    [](const ::testing::TestParamInfo<CloseRow>& Info) { return std::string(Info.param.Name); });

TEST(EditFileClose, NothingClosesWhileTheWindowAnalyses) {
    FileWindow W;
    W.Open("a.txt");
    W.Open("b.txt");
    W.Win->FAnalyzing = true;
    EXPECT_FALSE(W.Files().CloseAllFile());
    EXPECT_FALSE(W.Files().CloseFile());
    W.Win->FAnalyzing = false;
    EXPECT_EQ(W.Files().FileCount(), 2);
    // Closing the one before the current keeps the current, one lower; the last leaves none.
    EXPECT_TRUE(W.Files().CloseFileIndex(0));
    EXPECT_EQ(W.Files().FileIndex(), 0);
    EXPECT_EQ(W.Files().GetTextFile()->FileNameWithoutPathWithExt(), u"b.txt");
    EXPECT_TRUE(W.Files().CloseAllFile());
    EXPECT_EQ(W.Files().FileIndex(), -1);
    EXPECT_EQ(W.Win->CurrentTextFile, nullptr);
}

TEST(EditFileClose, OtherDocumentsGoAndTheDiaryIsStoredWithItsBar) {
    FileWindow W;
    for (const char* N : {"a.txt", "diary.txt", "c.txt"}) W.Open(N);
    W.Files().DiaryFileName = [&] { return Utf8ToString(W.Path("diary.txt")); };
    W.Files().ChangeFileIndex(1);
    W.Files().FileTabMoveTop();
    EXPECT_TRUE(W.Files().CloseFileOther(0));
    ASSERT_EQ(W.Files().FileCount(), 1);
    EXPECT_TRUE(W.Files().CloseFile());
    // Opened again, the diary brings its bar back.
    TEditTextFile* Diary = W.Open("diary.txt");
    EXPECT_TRUE(Diary->Option()->SidebarVisibleOfFile);
    EXPECT_EQ(Diary->Option()->SidebarKindOfFile, sbDiary);
}

TEST(EditFileClose, LastDocumentClosesItsWindowWhenAsked) {
    FileWindow W;
    W.Open("a.txt");
    AppOption().LastFileCloseTerminate = true;
    ASSERT_EQ(W.Files().FileCount(), 1);
    EXPECT_TRUE(W.Files().CloseFile());
    EXPECT_EQ(W.Files().FileCount(), 0);
    EXPECT_FALSE(W.Files().LastFileCloseTerminating);
    EXPECT_FALSE(W.T.Main->Visible()) << "the window went with its last document";
    // A further window closed by itself (its close closes the documents) with the option on:
    // the close of its last document does not close it a second time.
    W.T.Main->Show();
    W.Open("b.txt");
    WriteAll(W.Path("c.txt"), "c\n");
    W.T.App->WindowAddFile(Utf8ToString(W.Path("c.txt")));
    ASSERT_EQ(W.T.Sdi->FormCount(), 2);
    ASSERT_EQ(W.T.App->Win->EditFile->FileCount(), 1);
    EXPECT_TRUE(W.T.App->WindowClose(1));
    Vcl_ProcessMessages();
    EXPECT_EQ(W.T.Sdi->FormCount(), 1);
    EXPECT_EQ(W.Files().FileCount(), 1);
}

// The view position goes with the document: reopened, it shows the place it was closed at, not
// the top with the caret somewhere below.
TEST(EditFileClose, TheViewPositionComesBackWhenTheDocumentOpensAgain) {
    FileWindow W;
    W.Open("other.txt");
    std::string Long;
    for (int i = 0; i < 400; ++i) Long += "行" + std::to_string(i) + "\n";
    W.Open("long.txt", Long);
    TWork* Work = W.Win->MainWork();
    Work->Caret->JumpStringPoint(RStringPoint{1, 300}, cdNone, mcNormal);
    const RScrollVolume Before = Work->Scroll->ScrollVolume();
    ASSERT_FALSE(Before.Equal(RScrollVolume{})) << "the view left the top";
    ASSERT_TRUE(W.Files().CloseFile());
    TEditTextFile* Again = W.Open("long.txt", Long);
    const RDocumentLocation& L = Again->Option()->DocumentLocation;
    EXPECT_TRUE(L.ScrollVolume().Equal(Before));
    EXPECT_EQ(L.StringNo, 300);
    EXPECT_TRUE(W.Win->MainWork()->Scroll->ScrollVolume().Equal(Before));
    EXPECT_EQ(W.Win->MainWork()->Caret->StringPoint().StringNo, 300);
}

// Closing a document closes the sidebar that showed it; only the file list stays, and only while
// it is meant to show without a document.
struct CloseSidebarRow {
    const char* Name;
    TSidebarKind Kind;
    bool ShowFilebarWithoutFile;
    bool Stays;
};

class CloseSidebarTable : public ::testing::TestWithParam<CloseSidebarRow> {};

TEST_P(CloseSidebarTable, TheSidebarOfTheClosedDocument) {
    const CloseSidebarRow& R = GetParam();
    FileWindow W;
    W.Open("a.txt");
    W.Open("b.txt");
    W.Win->ChangeSidebar(R.Kind, true);
    ASSERT_TRUE(W.Win->Now.ShowSidebar);
    ASSERT_EQ(W.Win->Now.SidebarKind, R.Kind);
    AppOption().ShowFilebarWithoutFile = R.ShowFilebarWithoutFile;
    ASSERT_TRUE(W.Files().CloseFile());
    ASSERT_EQ(W.Files().FileCount(), 1);
    EXPECT_EQ(W.Win->Now.ShowSidebar, R.Stays);
}

INSTANTIATE_TEST_SUITE_P(EditFile, CloseSidebarTable,
                         ::testing::Values(CloseSidebarRow{"Outline", sbOutline, true, false},
                                           CloseSidebarRow{"Bookmarks", sbBookmark, false, false},
                                           CloseSidebarRow{"FileListMeantWithoutFile", sbFile, true, true},
                                           CloseSidebarRow{"FileList", sbFile, false, false}),
                         [](const ::testing::TestParamInfo<CloseSidebarRow>& Info) { return std::string(Info.param.Name); });

// After the last document of a window the system caret, the document-information label and the
// caption hold nothing of it.
TEST(EditFileClose, TheLastDocumentTakesItsSystemCaretAndInformationWithIt) {
    FileWindow W;
    AppOption().SystemCaretEnable = true;
    AppOption().DocumentInfoVisible = true;
    AppOption().DocumentInfoPlace = ppOnFileTab;
    W.Open("a.txt", "吾輩は猫である。\n");
    W.Win->ReflectWinStyle(false, false, false, false, true);
    auto* Label = dynamic_cast<TPartsDocumentInfo*>(W.Win->DocumentInfo);
    ASSERT_NE(Label, nullptr);
    ASSERT_FALSE(Label->Text().empty());
    ASSERT_TRUE(SystemCaretExists());
    ASSERT_NE(W.Win->Form()->Caption().find(u"a.txt"), String::npos);
    ASSERT_TRUE(W.Files().CloseFile());
    ASSERT_EQ(W.Files().FileCount(), 0);
    EXPECT_FALSE(SystemCaretExists());
    EXPECT_TRUE(Label->Text().empty());
    EXPECT_EQ(W.Win->Form()->Caption().find(u"a.txt"), String::npos) << "the caption names the closed document";
}

// Whichever way a document becomes current, the caption names it and no longer the one before.
TEST(EditFileCaption, NamesTheDocumentThatBecomesCurrent) {
    FileWindow W;
    W.Open("a.txt", "吾輩は猫である。\n");
    const auto Caption = [&] { return W.Win->Form()->Caption(); };
    ASSERT_NE(Caption().find(u"a.txt"), String::npos);
    W.Files().NewFile();
    ASSERT_EQ(W.Files().FileCount(), 2);
    const String NewName = W.Files().GetTextFile()->FileNameWithoutPathWithExt();
    EXPECT_EQ(Caption().find(u"a.txt"), String::npos) << "a new document: " << StringToUtf8(Caption());
    EXPECT_NE(Caption().find(NewName), String::npos) << StringToUtf8(Caption());
    ASSERT_TRUE(W.Files().ChangeFileIndex(0));
    EXPECT_NE(Caption().find(u"a.txt"), String::npos) << "switching back: " << StringToUtf8(Caption());
    W.Open("b.txt", "二\n");
    EXPECT_NE(Caption().find(u"b.txt"), String::npos) << "a load: " << StringToUtf8(Caption());
    WriteAll(W.Path("p.png"), "not an image at all");
    ASSERT_EQ(W.Files().LoadFile(Utf8ToString(W.Path("p.png")), etResearch), 0);
    EXPECT_NE(Caption().find(u"p.png"), String::npos) << "a picture: " << StringToUtf8(Caption());
    ASSERT_TRUE(W.Files().CloseFile());
    ASSERT_TRUE(W.Files().ChangeFileIndex(2));
    ASSERT_TRUE(W.Files().CloseFile());
    EXPECT_EQ(Caption().find(u"b.txt"), String::npos) << "a close: " << StringToUtf8(Caption());
    EXPECT_NE(Caption().find(W.Files().GetTextFile()->FileNameWithoutPathWithExt()), String::npos)
        << StringToUtf8(Caption());
}

// ---- Statistics ---------------------------------------------------------------------------------

TEST(EditFileInfo, CharacterKindsOfAFixtureAndNoPagesWithoutLinesInAPage) {
    FileWindow W;
    W.Open("k.txt", "a 1,ｱ\xe3\x80\x80" "１Ａア" "あ漢\n");
    RDocumentInfo Info;
    W.Win->FocusWork()->Now.LineCountInPage = 0;
    ASSERT_TRUE(W.Files().GetDocumentInfo(Info));
    EXPECT_EQ(Info.HankakuAlphabet, 1);
    EXPECT_EQ(Info.HankakuSpace, 1);
    EXPECT_EQ(Info.HankakuNumber, 1);
    EXPECT_EQ(Info.HanKakuKatakana, 1);
    EXPECT_EQ(Info.ZenkakuSpace, 1);
    EXPECT_EQ(Info.ZenkakuNumber, 1);
    EXPECT_EQ(Info.ZenkakuAlphabet, 1);
    EXPECT_EQ(Info.ZenKakuKatakana, 1);
    EXPECT_EQ(Info.Hiragana, 1);
    EXPECT_EQ(Info.Kanji, 1);
    EXPECT_EQ(Info.ParagraphCount, 1);
    EXPECT_EQ(Info.PageCount, 0);
    EXPECT_EQ(Info.FileName, u"k.txt");
    AppOption().WriterName = u"筆者";
    ASSERT_TRUE(W.Files().GetDocumentInfo(Info));
    EXPECT_EQ(Info.Writer, u"筆者") << "the application's writer when the document names none";
    int Shown = 0;
    W.T.FileDialogs.DocumentInfoView = [&](const RDocumentInfo&) { ++Shown; };
    EXPECT_TRUE(W.Files().ExecuteDocumentInfoView());
    EXPECT_EQ(Shown, 1);
    EXPECT_FALSE(W.Files().ExecuteScenarioInfoView()) << "the pane does not number scenes";
}

// A big document asks before it is counted; cancelling ends the command without the view.
TEST(EditFileInfo, BigDocumentsAskBeforeCounting) {
    FileWindow W;
    TEditTextFile* F = W.Open("k.txt");
    for (const int32_t Size : {20000000, 9000000}) {
        SCOPED_TRACE(Size);
        F->ReflectFileSize(Size, All_BigSizeFileKind(Size));
        int Asked = 0, Shown = 0;
        W.T.FileDialogs.OkCancel = [&](const String& Mes) {
            ++Asked;
            EXPECT_EQ(Mes, u"ファイルが大きいため情報を取得するのに少し時間がかかります。\r\nよろしいですか？");
            return false;
        };
        W.T.FileDialogs.DocumentInfoView = [&](const RDocumentInfo&) { ++Shown; };
        W.Files().ExecuteDocumentInfoView();
        EXPECT_EQ(Asked, Size > 10000000 ? 1 : 0);
        EXPECT_EQ(Shown, Size > 10000000 ? 0 : 1);
    }
}

// The script figures come from the text as laid out with its scene numbers and indents: the
// scene mark the view hides still starts the counting.
TEST(EditFileInfo, ScriptFiguresCountTheTextAsLaidOut) {
    FileWindow W;
    W.Open("drama.txt", "○公園\n鈴木一「ただいま」\n花子が走る。\n\n\n");
    ChangeFileStyle(u"脚本", true);
    ASSERT_TRUE(W.Win->FocusWork()->Now.HeadingIsSceneNumber);
    RScenarioInfo Info;
    int Shown = 0;
    W.T.FileDialogs.ScenarioInfoView = [&](const RScenarioInfo& I) {
        Info = I;
        ++Shown;
    };
    ASSERT_TRUE(W.Files().ExecuteScenarioInfoView());
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Info.Title, u"drama");
    EXPECT_EQ(Info.SceneCount, 1);
    EXPECT_FLOAT_EQ(Info.SerifuRatio, 1.0f / 3) << "dialogue, and the scene line with the direction";
    EXPECT_EQ(Info.SerifuNames, AString{u"鈴木一"});
    EXPECT_GT(Info.ScenarioTime, 0.0f);
    // Three lines: the empty lines at the end are not counted.
    EXPECT_FLOAT_EQ(Info.DaihonPage, 3.0f / ScenarioPageLineCount);
}

// A two-character name is spaced out to the name width in the laid-out text; its speaker is
// still one speaker with the monologue of the same name.
TEST(EditFileInfo, ScriptSpeakersAreCountedOnceWhateverTheLayout) {
    FileWindow W;
    W.Open("drama.txt", "○公園\n太郎「ただいま」\n太郎Ｍ「よし」\n犬「ワン」\n");
    ChangeFileStyle(u"脚本", true);
    RScenarioInfo Info;
    W.T.FileDialogs.ScenarioInfoView = [&](const RScenarioInfo& I) { Info = I; };
    ASSERT_TRUE(W.Files().ExecuteScenarioInfoView());
    EXPECT_EQ(Info.SerifuNames, (AString{u"太郎", u"犬"}));
}

TEST(EditFileAutoSave, TheTimerSavesOneIntervalAfterTheEditOnTheTestClock) {
    FileWindow W;
    AppOption().AutoSaveTimerInterval = 2;
    TEditTextFile* F = W.Open("a.txt", "v0\n");
    F->Option()->AutoSave = true;
    FileWindow::Type(F, u"v1");
    TimerAutoSaveStart(W.Win, F);
    Vcl_AdvanceTimerClock(1999);
    EXPECT_TRUE(F->Modified);
    Vcl_AdvanceTimerClock(1);
    EXPECT_FALSE(F->Modified);
    EXPECT_EQ(ReadAll(W.Path("a.txt")), "v0\r\nv1\r\n");
    EXPECT_EQ(W.Folder("backup").size(), 1u);
}

TEST(EditFileClose, ClosingAllGoesOnAfterARefusal) {
    FileWindow W;
    for (const char* N : {"a.txt", "b.txt", "c.txt"}) W.Open(N);
    FileWindow::Type(W.Doc(1), u"unsaved");
    int Asked = 0;
    W.T.FileDialogs.ConfirmFileName = [&](const String&, const String&, TDialogButtonKind, bool) {
        ++Asked;
        return mrFileCancel;
    };
    EXPECT_FALSE(W.Files().CloseAllFile());
    EXPECT_EQ(Asked, 1);
    ASSERT_EQ(W.Files().FileCount(), 1) << "the others closed";
    EXPECT_EQ(W.Files().GetTextFile()->FileNameWithoutPathWithExt(), u"b.txt");
    EXPECT_TRUE(W.Files().GetTextFile()->Modified);
}
