#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "TestFiles.h"
#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/Unit_DateTime.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "editing/Edit_Undo.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"

namespace {

class EditTextFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        option.FileOptionPath = dir + u"FileOption/";
        option.DefaultDocumentPath = dir + u"Documents/";
        ForceFolders(option.DefaultDocumentPath);
        SetAppOption(&option);
        // As the program wires its documents: questions and messages through the dialog facade.
        SetEditTextFileDialogs([](const String& Mes) { return ExecuteDialogOkCancel(nullptr, Mes); },
                               [](const String& Mes) { ExecuteDialogMes(nullptr, Mes); });
    }
    void TearDown() override {
        SetAppOption(nullptr);
        OnErrorMessage = nullptr;
        SetEditTextFileDialogs(nullptr, nullptr);
    }
    // Writes Lines in Kind through the text-file writer.
    String Put(const String& name, const AString& lines, TEncodeKind kind) {
        TStringList list(lines);
        All_SaveStringsToFile(dir + name, &list, kind);
        return dir + name;
    }
    TBytes Bytes(const String& name) {
        TBytes b;
        ReadFileBytes(name, b);
        return b;
    }
    const TempFolder folder{"vellumo-textfile-"};
    const String dir = folder.Name() + u"/";
    TAppOption option;
};

const AString Manuscript = {u"吾輩は猫である。", u"名前は「まだ」無い。ｶﾀｶﾅも①も", u""};

}  // namespace

TEST_F(EditTextFile, NewDocument) {
    TEditTextFile file(nullptr);
    EXPECT_EQ(file.TextList()->Items(), (AString{u""}));
    EXPECT_EQ(file.FileNameWithPathWithExt(), u"新規文書.txt");
    EXPECT_EQ(file.FileNameWithoutPathWithoutExt(), u"新規文書");
    EXPECT_FALSE(file.ExistsFileNameWithPath());
    EXPECT_EQ(file.EncodeKind, etUTF8N);
    EXPECT_TRUE(file.IsNewEmpty);
    EXPECT_TRUE(file.IsNew);
    EXPECT_FALSE(file.Modified);
    file.FileSize = 77;
    file.Modified = true;
    file.NewEmptyFile();
    EXPECT_EQ(file.FileSize, 77);  // left as it was
    EXPECT_FALSE(file.Modified);
}

// Every encoding reads back as the text that was written, detected where the bytes tell it.
TEST_F(EditTextFile, LoadsEveryEncoding) {
    struct Row { TEncodeKind Kind; TEncodeKind Asked; };
    const Row rows[] = {
        {etUTF8N, etResearch}, {etUTF8, etResearch},   {etUTF16LE, etResearch}, {etUTF16BE, etResearch},
        {etSJIS, etResearch},  {etEUCJP, etResearch},  {etJIS, etResearch},     {etUTF7, etUTF7},
    };
    for (const Row& r : rows) {
        const String name = Put(u"enc" + IntToStr(r.Kind) + u".txt", Manuscript, r.Kind);
        TEditTextFile file(nullptr);
        ASSERT_EQ(file.LoadFile(name, r.Asked), 0) << r.Kind;
        // ISO-2022-JP has no half-width katakana: they are written full width.
        AString expected = Manuscript;
        if (r.Kind == etJIS) expected[1] = u"名前は「まだ」無い。カタカナも①も";
        EXPECT_EQ(file.TextList()->Items(), expected) << r.Kind;
        EXPECT_EQ(file.EncodeKind, r.Kind);
        EXPECT_EQ(file.Option()->EncodeKind, r.Kind);
        EXPECT_EQ(file.FileNameWithPathWithExt(), name);
        EXPECT_FALSE(file.IsNew);
        EXPECT_FALSE(file.IsNewEmpty);
    }
}

TEST_F(EditTextFile, LoadEdges) {
    WriteFileAtomic(dir + u"empty.txt", TBytes{});
    TEditTextFile file(nullptr);
    ASSERT_EQ(file.LoadFile(dir + u"empty.txt", etResearch), 0);
    EXPECT_EQ(file.TextList()->Items(), (AString{u""}));

    // An encoding stored in the document's options wins over detection.
    const String name = Put(u"sjis.txt", Manuscript, etSJIS);
    {
        TEditTextFile first(nullptr);
        ASSERT_EQ(first.LoadFile(name, etSJIS), 0);
        first.Option()->DocumentTitle = u"題";
        ASSERT_TRUE(first.Option()->WriteIniFileOption());
    }
    TEditTextFile again(nullptr);
    ASSERT_EQ(again.LoadFile(name, etResearch), 0);
    EXPECT_EQ(again.EncodeKind, etSJIS);

    TEditTextFile missing(nullptr);
    EXPECT_NE(missing.LoadFile(dir + u"none.txt", etResearch), 0);
    EXPECT_EQ(missing.FileNameWithPathWithExt(), u"");
}

TEST_F(EditTextFile, SaveAndSaveUnderANewName) {
    const String name = Put(u"原稿.txt", Manuscript, etSJIS);
    TEditTextFile file(nullptr);
    ASSERT_EQ(file.LoadFile(name, etResearch), 0);
    file.TextList()->Put(0, u"吾輩は犬である。");
    file.Modified = true;
    file.Created = true;
    ASSERT_TRUE(file.SaveFile());
    EXPECT_FALSE(file.Modified);
    TEditTextFile check(nullptr);
    ASSERT_EQ(check.LoadFile(name, etSJIS), 0);
    EXPECT_EQ((*check.TextList())[0], u"吾輩は犬である。");
    EXPECT_TRUE(file.Option()->DocumentCreateDate.Equal(GetTodayDate()));

    // Under a new name in another encoding: the old file stays as it was.
    const TBytes before = Bytes(name);
    file.SetFileNameWithPathWithExt(dir + u"写し.txt");
    file.EncodeKind = etUTF16LE;
    file.TextList()->Put(1, u"別の行");
    ASSERT_TRUE(file.SaveFile());
    EXPECT_EQ(Bytes(name), before);
    const TBytes copy = Bytes(dir + u"写し.txt");
    ASSERT_GE(copy.size(), 2u);
    EXPECT_EQ(copy[0], 0xFF);  // UTF-16 LE with its byte-order mark
    EXPECT_EQ(copy[1], 0xFE);

    // A new document saved for the first time loses its new flags.
    TEditTextFile fresh(nullptr);
    ASSERT_TRUE(fresh.RefreshNewFileName());
    ASSERT_TRUE(fresh.SaveFile());
    EXPECT_FALSE(fresh.IsNew);
    EXPECT_FALSE(fresh.IsNewEmpty);
    EXPECT_TRUE(FileExists(fresh.FileNameWithPathWithExt()));
}

// A write the system refuses (a full disk, a read-only folder or file, a size limit) keeps the file
// on disk whole and the document modified, and is told as a message that names the file and the
// system's reason; the error report, which is for faults of the program, stays out of it.
TEST_F(EditTextFile, FailedSaveKeepsTheOldFile) {
    enum TFault { fFullDisk, fQuota, fSizeLimit, fReadOnlyFolder, fReadOnlyFile };
    struct Case {
        const char* What;
        TFault Fault;
        const char16_t* Reason;
    };
    const Case Cases[] = {
        {"full disk", fFullDisk, u"ディスクの空き容量が足りません。"},
        {"quota reached", fQuota, u"ディスクの使用量が上限に達しています。"},
        {"file-size limit", fSizeLimit, u"ファイルが大きすぎます。"},
        {"read-only folder", fReadOnlyFolder, u"書き込む権限がありません（読み取り専用のファイルか、権限のない場所です）。"},
        {"read-only file", fReadOnlyFile, u"書き込む権限がありません（読み取り専用のファイルか、権限のない場所です）。"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        const String sub = dir + Utf8ToString(std::to_string(C.Fault)) + u"/";
        ASSERT_TRUE(ForceFolders(sub));
        const String name = sub + u"長編.txt";
        TStringList lines(Manuscript);
        All_SaveStringsToFile(name, &lines, etUTF8N);
        const TBytes before = Bytes(name);
        TEditTextFile file(nullptr);
        ASSERT_EQ(file.LoadFile(name, etResearch), 0);
        for (int i = 0; i < 3000; ++i) file.TextList()->Add(u"吾輩は猫である。名前はまだ無い。");
        file.Modified = true;

        int reports = 0;
        OnErrorMessage = [&](const String&, const String&, const String&) { ++reports; };
        std::vector<String> told;
        file.OnMessage = [&](const String& Mes) { told.push_back(Mes); };
        if (C.Fault == fReadOnlyFolder) {
            ASSERT_EQ(::chmod(StringToUtf8(sub).c_str(), 0555), 0);
        }
        if (C.Fault == fReadOnlyFile) {
            ASSERT_EQ(::chmod(StringToUtf8(name).c_str(), 0444), 0);
        }
        static int injected = 0;
        injected = C.Fault == fFullDisk ? ENOSPC : C.Fault == fQuota ? EDQUOT : 0;
        if (injected) Vcl_WriteFailureHook = [] { return injected; };
        bool saved = true;
        {
            const FileSizeLimit limit(C.Fault == fSizeLimit ? 4096 : RLIM_INFINITY);
            ASSERT_TRUE(limit.Active());
            // Root writes into any folder: the folder's permission is checked as a user's.
            const WithoutPermissionOverride asUser;
            saved = file.SaveFile();
        }
        Vcl_WriteFailureHook = nullptr;
        ::chmod(StringToUtf8(sub).c_str(), 0755);

        EXPECT_FALSE(saved);
        EXPECT_TRUE(file.Modified);
        EXPECT_EQ(Bytes(name), before);
        EXPECT_EQ(reports, 0) << "no error report";
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], u"「" + name + u"」を保存できませんでした。" + C.Reason) << StringToUtf8(told[0]);
        EXPECT_EQ(ListFolder(sub, u"*").size(), 1u) << "no temporary file is left";
    }

    const String name = Put(u"長編.txt", Manuscript, etUTF8N);
    TEditTextFile file(nullptr);
    ASSERT_EQ(file.LoadFile(name, etResearch), 0);
    file.Modified = true;
    // A folder that does not exist: a message, nothing written.
    file.SetFileNameWithPathWithExt(dir + u"gone/長編.txt");
    bool messageShown = false;
    Vcl_SetModalDialogHook([&] { messageShown = Vcl_AnswerActiveModalDialog(true); });
    EXPECT_FALSE(file.SaveFile());
    EXPECT_TRUE(messageShown);
    EXPECT_TRUE(file.Modified);
}

// A save that would lose text asks first: characters the encoding lacks, and bytes that were
// invalid when the file was read. Cancel keeps the file and the modified state.
TEST_F(EditTextFile, LossySaveAsksFirst) {
    struct Case {
        const char* what;
        std::string bytes;     // the file as it is on disk
        TEncodeKind kind;
        String added;          // a line typed into the document
    };
    const Case cases[] = {
        {"character Shift-JIS lacks", "\x88\xa2\r\n", etSJIS, u"𠮟る"},
        {"invalid byte in UTF-8", "ok\xff\r\n", etUTF8N, u"追記"},
    };
    for (const Case& c : cases) {
        const String name = dir + u"lossy.txt";
        const TBytes before(c.bytes.begin(), c.bytes.end());
        ASSERT_TRUE(WriteFileAtomic(name, before));
        TEditTextFile file(nullptr);
        ASSERT_EQ(file.LoadFile(name, c.kind), 0) << c.what;
        file.TextList()->Add(c.added);
        file.Modified = true;

        bool asked = false;
        Vcl_SetModalDialogHook([&] { asked = Vcl_AnswerActiveModalDialog(false); });
        EXPECT_FALSE(file.SaveFile()) << c.what;
        EXPECT_TRUE(asked) << c.what;
        EXPECT_TRUE(file.Modified) << c.what;
        EXPECT_EQ(Bytes(name), before) << c.what;

        Vcl_SetModalDialogHook([&] { Vcl_AnswerActiveModalDialog(true); });
        EXPECT_TRUE(file.SaveFile()) << c.what;
        EXPECT_FALSE(file.Modified) << c.what;
        EXPECT_NE(Bytes(name), before) << c.what;
        Vcl_SetModalDialogHook(nullptr);
    }

    // Text that the encoding holds whole saves without a question.
    const String name = Put(u"clean.txt", Manuscript, etSJIS);
    TEditTextFile file(nullptr);
    ASSERT_EQ(file.LoadFile(name, etSJIS), 0);
    bool asked = false;
    Vcl_SetModalDialogHook([&] { asked = Vcl_AnswerActiveModalDialog(false); });
    EXPECT_TRUE(file.SaveFile());
    EXPECT_FALSE(asked);
    Vcl_SetModalDialogHook(nullptr);
}

TEST_F(EditTextFile, NumberedNamesForNewDocuments) {
    WriteFileAtomic(option.DefaultDocumentPath + u"新規文書_000.txt", TBytes{});
    WriteFileAtomic(option.DefaultDocumentPath + u"新規文書_001.txt", TBytes{});
    TEditTextFile file(nullptr);
    ASSERT_TRUE(file.RefreshNewFileName());
    EXPECT_EQ(file.FileNameWithPathWithExt(), option.DefaultDocumentPath + u"新規文書_002.txt");
    EXPECT_FALSE(file.RefreshNewFileName());
    EXPECT_EQ(file.FileNameWithPathWithExt(), option.DefaultDocumentPath + u"新規文書_002.txt");
}

TEST_F(EditTextFile, AutoSaveByTheApplicationsKind) {
    struct Row { TAutoSaveKind Kind; bool AutoSave, IsNew, Made, Result; };
    const Row rows[] = {
        {asNone, true, true, true, false},         {asCust, true, false, false, true},
        {asCust, false, true, true, false},        {asCustNew, true, false, false, false},
        {asCustNew, true, true, false, true},      {asCustNewAppli, false, false, true, true},
        {asCustNewAppli, false, true, false, true}, {asCustNewAppli, false, false, false, false},
        {asAll, false, false, false, true},
    };
    for (const Row& r : rows) {
        option.AutoSaveKind = r.Kind;
        TEditTextFile file(nullptr);
        file.Option()->AutoSave = r.AutoSave;
        file.Option()->MadeByVellumo = r.Made;
        file.IsNew = r.IsNew;
        EXPECT_EQ(file.AutoSaveEnable(), r.Result) << r.Kind << r.AutoSave << r.IsNew << r.Made;
    }
}

TEST_F(EditTextFile, InformationLinesAndWrapNeed) {
    TEditTextFile file(nullptr);
    file.EncodeKind = etSJIS;
    file.FileSize = 1234567;
    TStringList* lines = file.GetDialogValueItemTexts(u"/home/a/原稿.txt");
    EXPECT_EQ(lines->Items(),
              (AString{u"場所|/home/a/", u"ファイル名|原稿.txt", u"エンコード|Shift-JIS", u"サイズ|1,235KB"}));
    file.FileSize = 2500;  // halves go to the even neighbour
    EXPECT_EQ((*file.GetDialogValueItemTexts(u"x.txt"))[3], u"サイズ|2KB");

    file.LastResizeDim.Width = 800;
    file.LastResizeDim.Height = 600;
    RDim taller = file.LastResizeDim;
    taller.Height = 900;
    RDim wider = file.LastResizeDim;
    wider.Width = 1000;
    EXPECT_FALSE(file.IsNeedAnalyze(taller));
    EXPECT_TRUE(file.IsNeedAnalyze(wider));
}

TEST_F(EditTextFile, PlainTextCopyLeavesTheDocumentAlone) {
    TEditTextFile file(nullptr);
    file.TextList()->Clear();
    file.TextList()->Add(u"｜吾輩《わがはい》は猫である。");
    file.Modified = true;
    RMarkupStatus status;
    status.Reflect(false, true, false, nlkNarou);
    ASSERT_TRUE(file.SavePlainTextFile(dir + u"plain.txt", status));
    TStringList read;
    TEncodeKind kind = etResearch;
    ASSERT_EQ(All_LoadStringsFromFile(dir + u"plain.txt", &read, kind), 0);
    EXPECT_EQ(read.Items(), (AString{u"吾輩は猫である。"}));
    EXPECT_EQ(kind, etUTF8N);
    EXPECT_EQ((*file.TextList())[0], u"｜吾輩《わがはい》は猫である。");
    EXPECT_EQ(file.FileNameWithPathWithExt(), u"新規文書.txt");
    EXPECT_TRUE(file.Modified);
}

// --- The documents of a window ------------------------------------------------------------------

TEST_F(EditTextFile, OpeningReplacesTheUntouchedNewDocument) {
    const String a = Put(u"a.txt", {u"a"}, etUTF8N);
    const String b = Put(u"b.txt", {u"b"}, etUTF8N);
    TEditTextFileList list(nullptr);
    list.AddTextFile();  // the window starts with a new document
    ASSERT_EQ(list.LoadFile(a, etResearch), 0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.TextFile(0)->FileNameWithPathWithExt(), a);
    EXPECT_EQ(list.TextFile(0)->Index, 0);
    ASSERT_EQ(list.LoadFile(b, etResearch), 0);
    EXPECT_EQ(list.Count(), 2);  // a second file adds a tab

    // A new document with text in it is not replaced; a failed load changes nothing.
    TEditTextFileList other(nullptr);
    other.AddTextFile()->Modified = true;
    ASSERT_EQ(other.LoadFile(a, etResearch), 0);
    EXPECT_EQ(other.Count(), 2);
    EXPECT_NE(other.LoadFile(dir + u"none.txt", etResearch), 0);
    EXPECT_EQ(other.Count(), 2);
    EXPECT_EQ(other.TextFile(1)->FileNameWithPathWithExt(), a);
}

TEST_F(EditTextFile, ListKeepsIndexesAndNameLists) {
    TEditTextFileList list(nullptr);
    for (const char16_t* name : {u"/d/A.txt", u"/d/b.txt", u"/d/c.txt", u"/d/a.txt"})
        list.AddTextFile()->SetFileNameWithPathWithExt(name);
    EXPECT_EQ(list.FindFileIndex(u"/d/a.txt"), 3);  // letter case counts
    EXPECT_EQ(list.FindFileIndex(u"/d/B.txt"), -1);
    EXPECT_EQ(list.TextFile(4), nullptr);
    EXPECT_EQ(list.TextFile(-1), nullptr);

    list.TextFileMove(3, 0);
    EXPECT_EQ(list.FileNameWithoutPathWithoutExtList()->Items(), (AString{u"a", u"A", u"b", u"c"}));
    list.TextFileExchage(1, 3);
    EXPECT_EQ(list.FileNameListWithPathWithExt()->Items(), (AString{u"/d/a.txt", u"/d/c.txt", u"/d/b.txt", u"/d/A.txt"}));
    list.DeleteTextFile(1);
    list.DeleteTextFile(9);
    EXPECT_EQ(list.Count(), 3);
    list.ChangeFileName(2, u"/e/z.txt");
    list.ChangeFileName(7, u"/e/y.txt");
    for (int32_t i = 0; i < list.Count(); ++i) EXPECT_EQ(list.TextFile(i)->Index, i);
    EXPECT_EQ(list.FileNameListWithPathWithExt()->Items(), (AString{u"/d/a.txt", u"/d/b.txt", u"/e/z.txt"}));
    EXPECT_EQ(list.FileNameWithoutPathWithoutExtList()->Items(), (AString{u"a", u"b", u"z"}));
}

// The panes that show a document keep its bookmarks in their string tables; a loaded document
// that replaces the untouched new one is counted anew in the panes that showed that one.
TEST_F(EditTextFile, PanesKeepBookmarksAndCountAnew) {
    struct RPane : TWorkAnalyzePane {
        TWrap Breaker;
        int32_t EditEnd = INT_MAX;
        RPane() {
            Style.Init();
            Breaker.WrapOption.WrapKind = wrLength;
            Breaker.WrapOption.FixedPitch = true;
            Breaker.SetFixedPitchWrapHankakuLength(20);
            Wrap = &Breaker;
        }
        int32_t EditEndStringNo() const override { return EditEnd; }
    };
    Vcl_EnsureApplication();  // counting stops while no application runs
    TEditTextFileList list(nullptr);
    list.AddTextFile();
    TWork work1, work2;
    RPane pane1, pane2;
    TEditWorkAnalyze a1(&pane1), a2(&pane2);
    const std::pair<TWork*, TEditWorkAnalyze*> panes[] = {{&work1, &a1}, {&work2, &a2}};
    auto bind = [&](TEditTextFile* file) {
        for (auto [work, analyze] : panes) {
            analyze->TextList = file->TextList();
            file->AttachWorkAnalyze(work, analyze);
            analyze->AnalyzeAll();
        }
    };
    bind(list.TextFile(0));
    EXPECT_EQ(a1.GetAllCharCount(accAll), 0);
    EXPECT_EQ(a2.GetAllCharCount(accAll), 0);
    ASSERT_EQ(list.LoadFile(Put(u"栞2.txt", AString{u"一行目", u"二行目", u"三行目"}, etUTF8N), etResearch), 0);
    ASSERT_EQ(list.Count(), 1);
    TEditTextFile* file = list.TextFile(0);
    EXPECT_EQ(file->WorkAnalyze(&work1), &a1);
    EXPECT_FALSE(a1.AllCharCountDone);
    EXPECT_FALSE(a2.AllCharCountDone);
    bind(file);
    EXPECT_EQ(a1.GetAllCharCount(accAll), 9);

    file->SetBookmark(&work1, 2, true);
    EXPECT_TRUE(a1.StringInfoList()->GetBookmark(2));
    EXPECT_TRUE(a2.StringInfoList()->GetBookmark(2));
    EXPECT_TRUE(file->GetBookmark(&work2, 2));
    pane2.EditEnd = 1;
    EXPECT_FALSE(file->GetBookmark(&work2, 2));  // outside that pane's edit range
    file->SetBookmark(&work2, 2, false);
    EXPECT_FALSE(file->GetBookmark(&work1, 2));
    EXPECT_EQ(file->Option()->BookmarkCount(), 0);
    file->SetBookmark(&work1, 0, true);
    file->ClearBookmark();
    EXPECT_FALSE(a1.StringInfoList()->GetBookmark(0));
    EXPECT_FALSE(a2.StringInfoList()->GetBookmark(0));
    EXPECT_EQ(file->Option()->BookmarkCount(), 0);
    // A pane that removed its analysis answers from the document's list again.
    file->DetachWorkAnalyze(&work2);
    file->SetBookmark(&work1, 1, true);
    EXPECT_FALSE(a2.StringInfoList()->GetBookmark(1));
    EXPECT_TRUE(file->GetBookmark(&work2, 1));
}

// Bookmarks travel with the document's options and come back when it is opened again.
TEST_F(EditTextFile, BookmarksAreKept) {
    // Twelve strings: bookmarks past the text are dropped on loading.
    AString Lines = Manuscript;
    Lines.resize(12, u"行");
    const String name = Put(u"栞.txt", Lines, etUTF8N);
    TWork pane;
    {
        TEditTextFileList list(nullptr);
        ASSERT_EQ(list.LoadFile(name, etResearch), 0);
        TEditTextFile* file = list.TextFile(0);
        file->SetBookmark(&pane, 10, true);
        file->SetBookmark(&pane, 10, true);
        file->SetBookmark(&pane, 3, true);
        file->SetBookmark(nullptr, 5, true);  // no pane: nothing
        file->SetBookmark(&pane, 7, true);
        file->SetBookmark(&pane, 7, false);
        RWindowLayout layout;
        layout.ReflectLayout(0, 1, 2, 640, 480);
        RDocumentLocation location;
        location.ElementIndex = 4;
        location.StringNo = 1;
        list.SaveFileOption(0, layout, location, sbBookmark);
    }
    TEditTextFileList list(nullptr);
    ASSERT_EQ(list.LoadFile(name, etResearch), 0);
    TEditTextFile* file = list.TextFile(0);
    EXPECT_EQ(file->Option()->Bookmark()->Integers(), (AInteger{3, 10}));
    EXPECT_TRUE(file->GetBookmark(&pane, 10));
    EXPECT_FALSE(file->GetBookmark(&pane, 5));
    EXPECT_FALSE(file->GetBookmark(nullptr, 10));
    EXPECT_EQ(file->Option()->SidebarKindOfFile, sbBookmark);
    EXPECT_EQ(file->Option()->DocumentLocation.ElementIndex, 4);
    EXPECT_EQ(file->Option()->WindowLayout().Width, 640);
    file->ClearBookmark();
    EXPECT_EQ(file->Option()->BookmarkCount(), 0);

    // The temporary PDF-export document never writes its options.
    file->IsTempFileForExportPdf = true;
    const String optionFile = file->Option()->OptionFileNameWithPathWithExt();
    const TBytes before = Bytes(optionFile);
    list.SaveFileOption(0, RWindowLayout{}, RDocumentLocation{}, sbFile);
    EXPECT_EQ(Bytes(optionFile), before);
}

// --- Questions, code tables and marks ------------------------------------------------------------

// A const document hands out const views of its text, options and undo history.
static_assert(std::is_same_v<decltype(std::declval<const TEditTextFile&>().TextList()), const TStringList*>);
static_assert(std::is_same_v<decltype(std::declval<const TEditTextFile&>().Option()), const TEditFileOption*>);
static_assert(std::is_same_v<decltype(std::declval<const TEditTextFile&>().Undo()), const TUndo*>);

// A document keeps the editor's undo history once the editor has installed its maker.
TEST(EditTextFileUndo, TheEditorsHistoryOnceInstalled) {
    EXPECT_EQ(dynamic_cast<TEditUndo*>(TEditTextFile(nullptr).Undo()), nullptr);
    InstallEditUndo();
    TEditTextFile File(nullptr);
    EXPECT_NE(dynamic_cast<TEditUndo*>(File.Undo()), nullptr);
    SetEditUndoFactory(nullptr);
}

// The document asks through its own events; the list hands its events to the documents it adds.
// Without an answer a save that would lose text does not happen.
TEST_F(EditTextFile, QuestionsGoThroughTheDocumentsEvents) {
    const String name = dir + u"lossy.txt";
    ASSERT_TRUE(WriteFileAtomic(name, TBytes{0x82, 0xA0, '\r', '\n'}));
    TEditTextFileList list(nullptr);
    std::vector<String> asked;
    list.OnQuestion = [&](const String& Mes) {
        asked.push_back(Mes);
        return false;
    };
    ASSERT_EQ(list.LoadFile(name, etSJIS), 0);
    TEditTextFile& file = *list.TextFile(0);
    file.TextList()->Add(u"𠮟る");
    file.Modified = true;
    EXPECT_FALSE(file.SaveFile());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], u"文字コード「Shift-JIS」で保存できない文字が1文字あります。\r\n"
                        u"保存するとそれらの文字は「?」に置き換わります。保存しますか？");
    file.OnQuestion = nullptr;
    EXPECT_FALSE(file.SaveFile()) << "no one to ask: nothing is lost";
    EXPECT_TRUE(file.Modified);

    String told;
    file.OnMessage = [&](const String& Mes) { told = Mes; };
    file.SetFileNameWithPathWithExt(dir + u"gone/lossy.txt");
    EXPECT_FALSE(file.SaveFile());
    EXPECT_EQ(told, u"パスが存在しないため保存することができません。\r\n" + dir + u"gone/lossy.txt");
}

// EUC-JP as a standard encoder writes it comes back byte for byte without a question; a file
// that no table can give back asks before its bytes change.
TEST_F(EditTextFile, EucJpFilesSaveBackTheirOwnBytes) {
    struct Row { std::string bytes; bool asks; };
    const Row rows[] = {
        {"\xA4\xA2\x8F\xA2\xB7\xA1\xC1\r\n", false},  // あ～〜: standard table
        {"\xA4\xA2\xAD\xA1\r\n", false},              // あ①: the table with the NEC rows
        {"\xA4\xA2\xAD\xA1\x8F\xA2\xB7\r\n", true},   // both: ～ would become A1 C1
    };
    for (const Row& r : rows) {
        const String name = dir + u"euc.txt";
        const TBytes before(r.bytes.begin(), r.bytes.end());
        ASSERT_TRUE(WriteFileAtomic(name, before));
        TEditTextFile file(nullptr);
        int questions = 0;
        bool answer = false;
        file.OnQuestion = [&](const String&) {
            ++questions;
            return answer;
        };
        ASSERT_EQ(file.LoadFile(name, etEUCJP), 0);
        file.Modified = true;
        EXPECT_EQ(file.SaveFile(), !r.asks) << Hex(before);
        EXPECT_EQ(questions, r.asks ? 1 : 0) << Hex(before);
        EXPECT_EQ(Bytes(name), before) << Hex(before);
        if (!r.asks) continue;
        answer = true;
        EXPECT_TRUE(file.SaveFile());
        EXPECT_EQ(Hex(Bytes(name)), Hex(::Bytes(std::string("\xA4\xA2\xAD\xA1\xA1\xC1\r\n"))));
    }
}

// A document once saved as UTF-8 without mark and then switched to UTF-16 is written with the
// UTF-16 mark and reopens as it was; an empty UTF-16 file opens as an empty UTF-16 document.
TEST_F(EditTextFile, Utf16AlwaysCarriesItsMark) {
    const String name = Put(u"mark.txt", Manuscript, etUTF8N);
    TEditTextFile file(nullptr);
    ASSERT_EQ(file.LoadFile(name, etResearch), 0);
    ASSERT_TRUE(file.SaveFile());
    for (const TEncodeKind utf16 : {etUTF16LE, etUTF16BE}) {
        file.EncodeKind = utf16;
        ASSERT_TRUE(file.SaveFile());
        TEditTextFile again(nullptr);
        ASSERT_EQ(again.LoadFile(name, etResearch), 0);
        EXPECT_EQ(again.EncodeKind, utf16);
        EXPECT_EQ(again.TextList()->Items(), Manuscript);
    }

    for (const TBytes& empty : {TBytes{0xFF, 0xFE}, TBytes{0xFE, 0xFF}}) {
        ASSERT_TRUE(WriteFileAtomic(dir + u"empty16.txt", empty));
        TEditTextFile blank(nullptr);
        ASSERT_EQ(blank.LoadFile(dir + u"empty16.txt", etResearch), 0);
        EXPECT_EQ(blank.EncodeKind, empty[0] == 0xFF ? etUTF16LE : etUTF16BE);
        EXPECT_EQ(blank.TextList()->Items(), (AString{u""}));
    }
}

// A file that cannot be read leaves the window's documents as they were and says why; a failed
// write is told with the write's own reason.
TEST_F(EditTextFile, FailuresSayWhy) {
    TEditTextFileList list(nullptr);
    list.AddTextFile()->TextList()->Put(0, u"下書き");
    RTextFileReport report;
    EXPECT_EQ(list.LoadFile(u"/dev/zero", etResearch, &report), -1);
    EXPECT_EQ(report.ErrorMessage, u"名前付きパイプなど通常のファイルではないため開けません。");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.TextFile(0)->TextList()->Items(), (AString{u"下書き"}));

    TEditTextFile file(nullptr);
    ASSERT_EQ(file.LoadFile(Put(u"原稿.txt", Manuscript, etUTF8N), etResearch), 0);
    EXPECT_NE(file.LoadFile(dir + u"none.txt", etResearch), 0);
    EXPECT_EQ(file.TextList()->Items(), Manuscript) << "a failed load keeps the text";

    for (int i = 0; i < 3000; ++i) file.TextList()->Add(u"吾輩は猫である。名前はまだ無い。");
    file.SetFileNameWithPathWithExt(dir + u"長編.txt");
    String shown;
    file.OnMessage = [&](const String& Message) { shown = Message; };
    String expected;
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(file.SaveFile());
        try {
            All_SaveStringsToFile(dir + u"長編.txt", file.TextList(), file.EncodeKind);
        } catch (const EFileError& e) {
            expected = Utf8ToString(e.what());
        }
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(shown, expected);
}

// An option file that stands in place but cannot be read: the document opens with its text and
// default options, says once which file and why, and leaves the file as it is, also when its
// options are written. A readable option file is read without a word.
TEST_F(EditTextFile, AnUnreadableOptionFileIsToldAndLeftAsItIs) {
    const String name = Put(u"原稿.txt", Manuscript, etUTF8N);
    String optionName;
    {
        TEditTextFile probe(nullptr);
        ASSERT_EQ(probe.LoadFile(name, etResearch), 0);
        optionName = probe.Option()->OptionFileNameWithPathWithExt();
    }
    ASSERT_FALSE(optionName.empty());
    const std::string path = StringToUtf8(optionName);
    auto Titled = [&] {
        TEditTextFile titled(nullptr);
        titled.LoadFile(name, etResearch);
        titled.Option()->DocumentTitle = u"題";
        EXPECT_TRUE(titled.Option()->WriteIniFileOption());
    };
    std::vector<SettingsFileRow> rows = UnreadableSettingsFiles(path, FileOptionMaxBytes + 1, Titled);
    rows.push_back({"readable", [&] { return Titled(), true; }, nullptr});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Case);
        ::unlink(path.c_str());
        ASSERT_TRUE(row.Make());
        for (const String& p : {folder.Name(), dir + u"FileOption", name, optionName})
            ASSERT_TRUE(AsOrdinaryUser::Own(StringToUtf8(p)));
        struct stat made {};
        ASSERT_EQ(::lstat(path.c_str(), &made), 0);
        const std::string bytes = S_ISREG(made.st_mode) && made.st_size < 4096 && row.Reason ? ReadAll(path) : std::string();
        std::vector<String> told;
        {
            AsOrdinaryUser user;
            TEditTextFile file(nullptr);
            file.OnMessage = [&](const String& Mes) { told.push_back(Mes); };
            ASSERT_EQ(file.LoadFile(name, etResearch), 0);
            EXPECT_EQ(file.TextList()->Items(), Manuscript);
            if (!row.Reason) {
                EXPECT_TRUE(told.empty());
                EXPECT_EQ(file.Option()->DocumentTitle, u"題");
                continue;
            }
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].find(u"文書の設定ファイルを読み込めませんでした。\r\n" + optionName + u"\r\n"), 0u)
                << StringToUtf8(told[0]);
            EXPECT_NE(told[0].find(row.Reason), String::npos) << StringToUtf8(told[0]);
            EXPECT_NE(told[0].find(u"既定の設定で開きます。"), String::npos);
            EXPECT_TRUE(file.Option()->DocumentTitle.empty());
            file.Option()->DocumentTitle = u"別の題";
            EXPECT_FALSE(file.Option()->WriteIniFileOption());
        }
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, made.st_mode);
        EXPECT_EQ(after.st_size, made.st_size);
        EXPECT_EQ(after.st_ino, made.st_ino);
        if (!bytes.empty()) { EXPECT_EQ(ReadAll(path), bytes); }
    }
}

// With the default options (no document folder set) a new document is named in the program's
// folder of the user's documents, and its first save finds the folder there.
TEST_F(EditTextFile, NewDocumentsGoToTheDocumentsFolderByDefault) {
    const std::string home = StringToUtf8(dir) + "home";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    option.DefaultDocumentPath.clear();
    TEditTextFile file(nullptr);
    ASSERT_TRUE(file.RefreshNewFileName());
    const String expected = All_DocumentPath(false) + u"新規文書_000.txt";
    EXPECT_EQ(file.FileNameWithPathWithExt(), expected);
    EXPECT_TRUE(file.SaveFile());
    EXPECT_TRUE(FileExists(expected));
    EXPECT_EQ(expected.rfind(Utf8ToString(home), 0), 0u);
    ::setenv("HOME", savedHome.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
}

// A side file that cannot be read is said once, with its name and why, and gives no list, so
// nothing writes over it; the other kinds are not touched.
TEST_F(EditTextFile, UnreadableSideFileIsSaidOnceAndKept) {
    const String name = Put(u"novel.txt", Manuscript, etUTF8N);
    const String side = dir + u"novel_登場人物.txt";
    const std::string bytes = "\x81\xA1 \x96\xBC\r\n";  // Shift-JIS, not UTF-8
    WriteAll(StringToUtf8(side), bytes);
    TEditTextFile file(nullptr);
    ASSERT_EQ(file.LoadFile(name, etResearch), 0);
    std::vector<String> told;
    file.OnMessage = [&](const String& Mes) { told.push_back(Mes); };
    EXPECT_EQ(file.CharactorList(), nullptr);
    EXPECT_EQ(file.CharactorList(), nullptr);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].find(u"「" + side + u"」を読み込めませんでした。\r\n"), 0u) << StringToUtf8(told[0]);
    EXPECT_NE(told[0].find(u"UTF-8"), String::npos) << StringToUtf8(told[0]);
    ASSERT_NE(file.IdeaList(), nullptr);
    EXPECT_EQ(file.IdeaList()->GetItemCount(), 0);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(ReadAll(StringToUtf8(side)), bytes);
}
