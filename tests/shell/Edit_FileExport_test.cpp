#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <string>

#include "PrintTestWindow.h"
#include "TestFiles.h"
#include "base/All_File.h"
#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Zip.h"
#include "dialogs/Unit_DialogRule.h"
#include "layout/Edit_Work.h"

namespace fs = std::filesystem;

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

std::string Sjis(const std::string& Utf8) {
    const TBytes Bytes = EncodeText(teANSI, Utf8ToString(Utf8)).Bytes;
    return std::string(Bytes.begin(), Bytes.end());
}

// The program folder holds the shipped templates; a test template put there is removed again.
struct ProgramFolderTemplate {
    std::string Path;
    explicit ProgramFolderTemplate(const std::string& Name) : Path(StringToUtf8(All_ExePath()) + Name + ".zip") {}
    ~ProgramFolderTemplate() { fs::remove(Path); }
};

// A ZIP with the given entries (name, bytes); a name ending in "@link" is stored as a link.
void WriteZip(const std::string& Path, const std::vector<std::pair<std::string, std::string>>& Entries) {
    int Error = 0;
    zip_t* Z = zip_open(Path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &Error);
    ASSERT_NE(Z, nullptr);
    for (const auto& [Name, Bytes] : Entries) {
        const bool Link = Name.size() > 5 && Name.compare(Name.size() - 5, 5, "@link") == 0;
        const std::string Entry = Link ? Name.substr(0, Name.size() - 5) : Name;
        char* Copy = static_cast<char*>(std::malloc(Bytes.size() + 1));
        std::memcpy(Copy, Bytes.data(), Bytes.size());
        zip_source_t* S = zip_source_buffer(Z, Copy, Bytes.size(), 1);
        const zip_int64_t Index = zip_file_add(Z, Entry.c_str(), S, ZIP_FL_ENC_UTF_8);
        if (Link) zip_file_set_external_attributes(Z, Index, 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    ASSERT_EQ(zip_close(Z), 0);
}

// The export's answers: the dialog's output and option record, and "yes" to opening.
const Char* ScriptTemplate = u"脚本20字20行";

}  // namespace

// The heading export proposes a（見出し）.txt and writes the headings in the document's own
// encoding; a find export without results writes nothing and asks nothing.
TEST(TextExport, HeadingsInTheDocumentsEncodingAndEmptyListWritesNothing) {
    PrintTestWindow W("", u"標準", "start.txt");
    ASSERT_NE(W.Win, nullptr);
    const std::string Doc = W.Path("a.txt");
    std::ofstream(Doc, std::ios::binary) << Sjis("□序\n本文\n□□節\n本文二\n");
    ASSERT_EQ(W.Win->EditFile->LoadFile(Utf8ToString(Doc), etResearch), 0);
    ASSERT_EQ(W.Win->EditFile->GetTextFile()->EncodeKind, etSJIS);
    String Proposed;
    W.T.FileDialogs.SaveDialog = [&](const String&, const String& Name, const String&, const String&) {
        Proposed = Name;
        return Name;
    };
    EXPECT_TRUE(W.Win->EditFile->ExportEtc(eekHeading));
    EXPECT_EQ(U8(Proposed), W.Path("a（見出し）.txt"));
    EXPECT_EQ(FileBytes(W.Path("a（見出し）.txt")), Sjis("序\r\n節\r\n"));
    EXPECT_EQ(U8(W.T.Messages.back()), "見出しテキストファイルを出力しました。\r\n出力したファイルを開きますか？");

    const size_t Asked = W.T.Messages.size();
    EXPECT_FALSE(W.Win->EditFile->ExportEtc(eekFind));
    EXPECT_FALSE(fs::exists(W.Path("a（検索結果）.txt")));
    EXPECT_EQ(W.T.Messages.size(), Asked);
}

// A folder the export cannot write to, or a full disk, keeps the old file and says which file and
// why (never "the file may be open elsewhere"); "no" to overwriting writes nothing.
TEST(TextExport, UnwritableFolderAndNoKeepTheOldFile) {
    PrintTestWindow W("□序\n本文\n", u"標準", "a.txt");
    ASSERT_NE(W.Win, nullptr);
    const std::string Out = W.T.User.Folder + "/locked";
    fs::create_directories(Out);
    const std::string Target = Out + "/a（見出し）.txt";
    std::ofstream(Target) << "old";
    W.T.FileDialogs.SaveDialog = [&](const String&, const String&, const String&, const String&) {
        return Utf8ToString(Target);
    };
    {
        TDialogScript Script({DialogAnswer(mrNo)});
        EXPECT_FALSE(W.Win->EditFile->ExportEtc(eekHeading));
    }
    EXPECT_EQ(FileBytes(Target), "old");
    struct Row {
        const char* What;
        bool ReadOnly;
        int Injected;
        const char* Reason;
    };
    for (const Row& R : {Row{"read-only folder", true, 0, "書き込む権限がありません（読み取り専用のファイルか、権限のない場所です）。"},
                         Row{"full disk", false, ENOSPC, "ディスクの空き容量が足りません。"}}) {
        SCOPED_TRACE(R.What);
        if (R.ReadOnly) ::chmod(Out.c_str(), 0555);
        static int Injected = 0;
        Injected = R.Injected;
        if (Injected) Vcl_WriteFailureHook = [] { return Injected; };
        {
            WithoutPermissionOverride AsUser;
            TDialogScript Script({DialogAnswerOk(), DialogAnswerOk()});
            EXPECT_FALSE(W.Win->EditFile->ExportEtc(eekHeading));
            ASSERT_EQ(Script.Calls().size(), 2u);
            EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogMes");
            EXPECT_EQ(U8(Script.Calls()[1].Mes), "「" + Target + "」を保存できませんでした。" + R.Reason);
        }
        Vcl_WriteFailureHook = nullptr;
        ::chmod(Out.c_str(), 0755);
        EXPECT_EQ(FileBytes(Target), "old");
        EXPECT_TRUE(HiddenFiles(Out).empty());
    }
}

// The comparison writes a（比較）.txt in the current document's encoding, marks the added line,
// and leaves the old version open as a tab; its name heads the document's comparison history.
TEST(DiffExport, WritesTheComparisonAndKeepsTheOldVersionOpen) {
    PrintTestWindow W("", u"標準", "start.txt");
    ASSERT_NE(W.Win, nullptr);
    const std::string Doc = W.Path("a.txt");
    const std::string OldDoc = W.Path("a-old.txt");
    std::ofstream(Doc, std::ios::binary) << Sjis("一行目\n足した行\n三行目\n");
    std::ofstream(OldDoc, std::ios::binary) << "一行目\n三行目\n";
    ASSERT_EQ(W.Win->EditFile->LoadFile(Utf8ToString(Doc), etResearch), 0);
    TEditTextFile* Current = W.Win->EditFile->GetTextFile();
    {
        TDialogScript Script({DialogAnswerOk({u"OldFileName=" + Utf8ToString(OldDoc)})});
        EXPECT_TRUE(W.Win->EditFile->ExportDiff());
        EXPECT_EQ(U8(Script.Calls()[0].Mes), Doc);
    }
    const std::string Diff = FileBytes(W.Path("a（比較）.txt"));
    EXPECT_NE(Diff.find(Sjis("足した行")), std::string::npos);
    EXPECT_NE(Diff.find("tcFF0000"), std::string::npos);
    EXPECT_EQ(ShellTestApp::Documents(W.Win),
              (std::vector<String>{W.Doc, Utf8ToString(Doc), Utf8ToString(OldDoc)}));
    EXPECT_EQ(U8((*Current->Option()->DiffOldFileNameHistory())[0]), OldDoc);
    // Cancelled: nothing more.
    {
        TDialogScript Script({DialogAnswerCancel()});
        W.Win->EditFile->ChangeFileIndex(1);
        EXPECT_FALSE(W.Win->EditFile->ExportDiff());
    }
    EXPECT_EQ(W.Win->EditFile->FileCount(), 3);
}

// The DOCX export with the shipped script template: the document part reads back well-formed
// with the cover and the script lines; the writer's own name.zip beside the output survives; a
// word processor opens the file when one is installed.
TEST(DocxExport, ShippedScriptTemplateAndNeighbourZipSurvives) {
    PrintTestWindow W("表紙の行\n○公園\n母「ただいま」\n太郎が走る。\n", u"脚本", "drama.txt");
    ASSERT_NE(W.Win, nullptr);
    TEditTextFile* File = W.Win->EditFile->GetTextFile();
    File->Option()->DocumentTitle = u"海へ <完> & 空";
    const std::string Docx = W.Path("drama.docx");
    std::ofstream(W.Path("drama.zip")) << "the writer's own archive";
    ASSERT_GE(W.Win->EditFile->GetOoxmlFormatTexts()->IndexOf(ScriptTemplate), 0);
    {
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Docx), u"OoxmlFormatName=" + String(ScriptTemplate) +
                                                                      u"\nStatus=2\nIntroKinds=1\nOpenFile=1"}),
                              DialogAnswerOk()});
        EXPECT_FALSE(W.Win->EditFile->ExportOoxmlFile());
        ASSERT_EQ(Script.Calls().size(), 1u) << Script.Calls().back().Routine << U8(Script.Calls().back().Mes);
    }
    EXPECT_EQ(FileBytes(W.Path("drama.zip")), "the writer's own archive");
    ASSERT_EQ(W.Opened.size(), 1u);
    TempFolder Unpacked("vellumo-docx-");
    String Error;
    ASSERT_TRUE(ZipExtract(Utf8ToString(Docx), Unpacked.Name(), Error)) << U8(Error);
    const std::string Part = FileBytes(Unpacked + "/word/document.xml");
    EXPECT_TRUE(IsWellFormedXml(Part));
    EXPECT_NE(Part.find("海へ &lt;完&gt; &amp; 空"), std::string::npos);
    EXPECT_NE(Part.find("母「ただいま」"), std::string::npos);
    EXPECT_EQ(Part.find("表紙の行"), std::string::npos);  // before the first scene heading
    // The work folders are gone.
    EXPECT_FALSE(fs::exists(StringToUtf8(All_DataPath(false)) + "Ooxml"));
    EXPECT_FALSE(fs::exists(StringToUtf8(All_DataPath(false)) + "PlainText"));

    if (!HaveProgram("soffice")) GTEST_SKIP() << "no word processor installed (libreoffice-writer-nogui)";
    TempFolder Profile("vellumo-lo-");
    CommandOutput("timeout 120 soffice -env:UserInstallation=file://" + Profile.path +
                  " --headless --convert-to pdf --outdir " + Quoted(Profile.path) + " " + Quoted(Docx));
    const std::string Text = PdfText(Profile + "/drama.pdf");
    EXPECT_NE(Text.find("海へ"), std::string::npos) << Text;
    EXPECT_NE(Text.find("ただいま"), std::string::npos) << Text;
}

// Templates are outside input: a name the list does not hold, an archive with an entry outside
// its folder, a link, or too many entries is refused with the reason; no output is written and
// nothing lands outside the work folder.
TEST(DocxExport, HostileTemplatesAreRefused) {
    ProgramFolderTemplateLock Lock;
    PrintTestWindow W("本文\n", u"標準", "novel.txt");
    ASSERT_NE(W.Win, nullptr);
    const std::string Docx = W.Path("novel.docx");
    const std::string Outside = StringToUtf8(All_DataPath(true)) + "x";
    const std::string Part =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>\n"
        "<!-- 本文挿入位置 -->\n</w:body></w:document>\n";
    std::vector<std::pair<std::string, std::string>> Many;
    for (int i = 0; i < 10001; ++i) Many.emplace_back("f" + std::to_string(i), "");
    struct Row {
        const char* Label;
        std::string Name;  // the name the settings hold
        std::vector<std::pair<std::string, std::string>> Entries;  // none: no such archive
        const char* Reason;
    } Rows[] = {
        {"unlisted", "../x", {}, "見つかりません"},
        {"name with a folder", "sub/x", {}, "見つかりません"},
        {"parent", "hostile-parent", {{"word/document.xml", Part}, {"../../x", "escaped"}}, "使えません"},
        {"absolute", "hostile-absolute", {{"word/document.xml", Part}, {"/tmp/vellumo-x", "escaped"}}, "使えません"},
        {"link", "hostile-link", {{"word/document.xml@link", "/etc/passwd"}}, "使えません"},
        {"slash name", "hostile-slash", {{"word\\document.xml", Part}}, "使えません"},
        {"too many", "hostile-many", Many, "使えません"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Label);
        ProgramFolderTemplate Template(R.Name);
        if (!R.Entries.empty()) WriteZip(Template.Path, R.Entries);
        W.Win->EditFile->GetOoxmlFormatTexts();
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Docx), u"OoxmlFormatName=" + Utf8ToString(R.Name)}),
                              DialogAnswerOk()});
        EXPECT_FALSE(W.Win->EditFile->ExportOoxmlFile());
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_NE(U8(Script.Calls()[1].Mes).find(R.Reason), std::string::npos) << U8(Script.Calls()[1].Mes);
        EXPECT_FALSE(fs::exists(Docx));
        EXPECT_FALSE(fs::exists(Outside));
        EXPECT_FALSE(fs::exists("/tmp/vellumo-x"));
        EXPECT_FALSE(fs::exists(StringToUtf8(All_DataPath(false)) + "Ooxml"));
    }
}

// The export dialog proposes a template of the document's kind: with its defaults (the settings'
// default names the script template) a novel gets a novel template and its text (it once got the
// script template and an empty document), a script
// the script template. A script template on a text without scene headings would drop every line:
// the export says so and writes nothing.
TEST(DocxExport, TemplateByTheDocumentsKindAndNoEmptyDocument) {
    ProgramFolderTemplateLock Lock;
    struct Row {
        const char* Label;
        const char* Text;
        const Char* Style;
        const Char* Chosen;  // the template the writer picks in the dialog; null: the proposal
        bool Written;
        const char* Expected;  // in the document part when written, in the message when not
    } Rows[] = {
        {"novel, defaults", "吾輩は猫である。\n名前はまだ無い。\n", u"標準", nullptr, true, "吾輩は猫である。"},
        {"script, defaults", "○公園\n母「ただいま」\n", u"脚本", nullptr, true, "母「ただいま」"},
        {"novel, script template", "吾輩は猫である。\n", u"標準", ScriptTemplate, false, "柱"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Label);
        PrintTestWindow W(R.Text, R.Style, "work.txt");
        ASSERT_NE(W.Win, nullptr);
        const std::string Docx = W.Path("work.docx");
        AString Values{Utf8ToString(Docx)};
        if (R.Chosen) Values.push_back(u"OoxmlFormatName=" + String(R.Chosen));
        RDialogScriptAnswer Answer = DialogAnswerOk(Values);
        TDialogScript Script({Answer, DialogAnswerOk()});
        EXPECT_FALSE(W.Win->EditFile->ExportOoxmlFile());
        if (!R.Written) {
            ASSERT_EQ(Script.Calls().size(), 2u);
            EXPECT_NE(U8(Script.Calls()[1].Mes).find(R.Expected), std::string::npos) << U8(Script.Calls()[1].Mes);
            EXPECT_FALSE(fs::exists(Docx));
            continue;
        }
        ASSERT_EQ(Script.Calls().size(), 1u) << U8(Script.Calls().back().Mes);
        EXPECT_EQ(IsScenarioFormatName(AppOption().DialogExportOoxmlOption.OoxmlFormatName),
                  String(R.Style) == u"脚本");
        TempFolder Unpacked("vellumo-docx-");
        String Error;
        ASSERT_TRUE(ZipExtract(Utf8ToString(Docx), Unpacked.Name(), Error)) << U8(Error);
        EXPECT_NE(FileBytes(Unpacked + "/word/document.xml").find(R.Expected), std::string::npos);
    }
}

// A style that reads the Aozora notation exports its ruby as the word processor's ruby: no reading
// is lost with the markup, and no notation is left in the text.
TEST(DocxExport, RubyReadingsReachTheDocument) {
    ProgramFolderTemplateLock Lock;
    PrintTestWindow W("かの邪智暴虐《じゃちぼうぎゃく》の王［＃「王」に傍点］\n疲労｜困憊《こんぱい》\n", u"原稿用紙", "ruby.txt");
    ASSERT_NE(W.Win, nullptr);
    ASSERT_TRUE(W.Win->FocusWork()->Now.MarkupStatus.AozoraMarkupEnable);
    const std::string Docx = W.Path("ruby.docx");
    TDialogScript Script({DialogAnswerOk({Utf8ToString(Docx)}), DialogAnswerOk()});
    EXPECT_FALSE(W.Win->EditFile->ExportOoxmlFile());
    ASSERT_EQ(Script.Calls().size(), 1u) << U8(Script.Calls().back().Mes);
    TempFolder Unpacked("vellumo-docx-");
    String Error;
    ASSERT_TRUE(ZipExtract(Utf8ToString(Docx), Unpacked.Name(), Error)) << U8(Error);
    const std::string Part = FileBytes(Unpacked + "/word/document.xml");
    EXPECT_TRUE(IsWellFormedXml(Part));
    for (const char* Text : {">じゃちぼうぎゃく</w:t>", ">邪智暴虐</w:t>", ">こんぱい</w:t>", ">困憊</w:t>", ">の王</w:t>"})
        EXPECT_NE(Part.find(Text), std::string::npos) << Text;
    for (const char* Notation : {"《", "［＃", "｜"}) EXPECT_EQ(Part.find(Notation), std::string::npos) << Notation;
}

// The work folders of the DOCX export and the intro texts of a PDF job lie in the data folder: a
// read-only data folder or a full disk there is said with the folder or file and the reason (not
// "the output may be open elsewhere"), no DOCX is written, and a PDF job goes on without the intro
// document it could not write.
TEST(DocxExport, WorkFolderFailuresNameThePlaceAndTheReason) {
    PrintTestWindow W("□序\n本文\n", u"標準", "a.txt");
    ASSERT_NE(W.Win, nullptr);
    TEditFile& Files = *W.Win->EditFile;
    const std::string Data = StringToUtf8(All_DataPath(true));
    const std::string Docx = W.Path("a.docx");
    const ProgramFolderTemplateLock Lock;
    const String Format = u"小説A4縦書き";
    ASSERT_GE(Files.GetOoxmlFormatTexts()->IndexOf(Format), 0);
    ::chmod(Data.c_str(), 0555);
    {
        WithoutPermissionOverride AsUser;
        TDialogScript Script({DialogAnswerOk({Utf8ToString(Docx), u"OoxmlFormatName=" + Format}), DialogAnswerOk()});
        EXPECT_FALSE(Files.ExportOoxmlFile());
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(Script.Calls()[1].Routine, "ExecuteDialogMes");
        const std::string Mes = U8(Script.Calls()[1].Mes);
        EXPECT_NE(Mes.find(Data + "Ooxml"), std::string::npos) << Mes;
        EXPECT_NE(Mes.find("権限"), std::string::npos) << Mes;
    }
    ::chmod(Data.c_str(), 0755);
    EXPECT_FALSE(fs::exists(Docx));

    RDialogExportPdfOption Option;
    Option.Status = epsIntroBody;
    Option.IntroKinds.Include(eikCover);
    int32_t Added = -1;
    String Style;
    Vcl_WriteFailureHook = [] { return ENOSPC; };
    {
        TDialogScript Script({DialogAnswerOk()});
        Files.ExportPdfInsertIntroFile(0, Option, Added, Style);
        ASSERT_EQ(Script.Calls().size(), 1u);
        const std::string Mes = U8(Script.Calls()[0].Mes);
        EXPECT_NE(Mes.find(Data + "ExportIntro/表紙.txt"), std::string::npos) << Mes;
        EXPECT_NE(Mes.find("ディスクの空き容量が足りません。"), std::string::npos) << Mes;
    }
    Vcl_WriteFailureHook = nullptr;
    EXPECT_EQ(Added, 0);
    EXPECT_EQ(Files.FileCount(), 1);
}
