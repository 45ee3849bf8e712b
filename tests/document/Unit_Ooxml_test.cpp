/*
 * Drives the export of a text file into a zipped word-processor package and checks the result as
 * raw XML text. Most tests write a small template folder and a text file into a temporary folder,
 * export, unzip the output and pick paragraph texts or attribute strings out of the document part.
 * Others take single stages on their own: turning ruby notation into marks, filling an unpacked
 * part, escaping for XML. The rest watch the file system, checking what happens to the output file
 * and its neighbours, and what the error text says when a write is refused or a disk is full.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "document/Unit_Markup.h"
#include "document/Unit_Ooxml.h"
#include "document/Unit_WritingSupport.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Zip.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a missing part shows up as a failed
// comparison and not as an exception.
std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// A template package as a word processor leaves it, the four markers on lines of their own.
void WriteTemplate(const std::string& Folder, const std::string& PartName = "word/document.xml",
                   const std::string& Body = "    <!-- 本文挿入位置 -->\r\n") {
    // The part's own folder is created from PartName, since opening an ofstream creates no
    // folders.
    fs::create_directories(Folder + "/" + fs::path(PartName).parent_path().string());
    fs::create_directories(Folder + "/_rels");
    std::ofstream(Folder + "/[Content_Types].xml") << "<Types/>";
    std::ofstream(Folder + "/_rels/.rels") << "<Relationships/>";
    std::ofstream(Folder + "/" + PartName, std::ios::binary)
        << "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\r\n"
           "  <w:body>\r\n"
           "    <!-- 表紙挿入位置 -->\r\n"
           "    <w:p><w:r><w:t>表紙の後</w:t></w:r></w:p>\r\n"
           "    <!-- あらすじ挿入位置 -->\r\n"
           "    <!-- 登場人物挿入位置 -->\r\n"
        << Body
        << "  </w:body>\r\n"
           "</w:document>\r\n";
}

// The texts of the paragraphs of a filled part, in order ("" for an empty paragraph).
std::vector<std::string> Paragraphs(const std::string& Xml) {
    // Plain text search, not XML parsing: entities stay as written, so expected texts must say
    // &amp; and &lt; where the source had & and <.
    std::vector<std::string> Out;
    for (size_t At = Xml.find("<w:p"); At != std::string::npos; At = Xml.find("<w:p", At + 1)) {
        // Other element names begin with the same letters, w:pPr for one; only a space or a
        // closing bracket after "<w:p" marks a paragraph.
        if (Xml.compare(At, 5, "<w:p ") != 0 && Xml.compare(At, 5, "<w:p>") != 0) continue;
        // A self-closed paragraph has no end tag. Searching for one would run on into the next
        // paragraph and count that one's text twice, so this case is settled first.
        if (Xml.compare(At, 7, "<w:p />") == 0) {
            Out.push_back("");
            continue;
        }
        const size_t End = Xml.find("</w:p>", At);
        std::string Text;
        // Texts are joined in the order they stand in the XML up to the paragraph's end, so a
        // paragraph split into several runs gives one string.
        for (size_t T = Xml.find("<w:t", At); T < End; T = Xml.find("<w:t", T + 1)) {
            const size_t Open = Xml.find('>', T) + 1;
            Text += Xml.substr(Open, Xml.find("</w:t>", Open) - Open);
        }
        Out.push_back(Text);
    }
    return Out;
}

// Each fixture owns one temporary folder, in which the text, template, work folder, output and
// unpacked copy have fixed names. A second call of Text or Export therefore overwrites what the
// first one wrote.
struct Fixture {
    TempFolder T{"vellumo-ooxml-"};
    std::string Text(const std::string& Lines) {
        std::ofstream(T + "/text.txt", std::ios::binary) << "\xEF\xBB\xBF" << Lines;
        return T + "/text.txt";
    }
    // Exports Lines through a fresh template and gives the filled part back.
    std::string Export(const std::string& Lines, const ROoxmlValues& V) {
        WriteTemplate(T + "/tpl");
        String Error;
        // A fatal ASSERT can only stand in a function returning void; here a failed export is
        // recorded and the function carries on to return whatever part it can read.
        EXPECT_TRUE(ExportOoxml(Utf8ToString(Text(Lines)), Utf8ToString(T + "/out.docx"), Utf8ToString(T + "/tpl"),
                                Utf8ToString(T + "/work"), V, Error))
            << StringToUtf8(Error);
        // Clears the unpacked copy of an earlier Export on the same fixture, so that a part left
        // from that run cannot pass for the new one.
        fs::remove_all(T + "/back");
        EXPECT_TRUE(ZipExtract(Utf8ToString(T + "/out.docx"), Utf8ToString(T + "/back"), Error));
        const std::string Part = ReadFile(T + "/back/word/document.xml");
        EXPECT_TRUE(IsWellFormedXml(Part));
        return Part;
    }
};

// Gives the paragraphs after the template's own 表紙の後. When that paragraph is absent, all
// paragraphs are returned.
std::vector<std::string> BodyOf(const std::string& Part) {
    std::vector<std::string> P = Paragraphs(Part);
    // The template's own paragraph ends the intro section.
    auto It = std::find(P.begin(), P.end(), "表紙の後");
    return It == P.end() ? P : std::vector<std::string>(It + 1, P.end());
}

TEST(Ooxml, NovelTemplateMakesAParagraphOfEveryLine) {
    Fixture F;
    ROoxmlValues V;
    V.FontName = u"游明朝";
    const std::string Part = F.Export("一行目\r\n\r\nA&B <c> \"d\"\x01\r\n", V);
    // Three lines give three paragraphs: the empty line becomes an empty one, the final line break
    // adds none, and the control character \x01 disappears while the markup characters are
    // escaped.
    EXPECT_EQ(BodyOf(Part), (std::vector<std::string>{"一行目", "", "A&amp;B &lt;c&gt; &quot;d&quot;"}));
    EXPECT_NE(Part.find("w:eastAsia=\"游明朝\""), std::string::npos);
    EXPECT_EQ(Part.find("フォント"), std::string::npos);
    // The markers stay as comments.
    EXPECT_NE(Part.find("<!-- 本文挿入位置 -->"), std::string::npos);
}

TEST(Ooxml, ScriptLines) {
    // One export per row: Text goes in with the two switches and the numbering kind set, and Body
    // is the exact list of paragraphs that must follow.
    struct Row {
        const char* Name;
        std::string Text;
        TSceneNumberKind Kind;
        bool NameRestore, NoEmptyAfterHashira;
        std::vector<std::string> Body;
    };
    // In the first row 公園 takes number 1, 回想 leaves the counter alone, and 駅 takes 2. Restored
    // names fill three full-width cells: 母 gets a space on each side, 太郎 one in the middle;
    // 母「はい」と言う is left alone because text follows the closing bracket. In the last row the empty
    // line under 町 goes, but the one under 村 stays because 海 is a heading.
    const std::vector<Row> Rows = {
        {"lines before the first scene heading are left out; □ counts no scene",
         "表紙\r\n○公園\r\nト書き\r\n□回想\r\n○駅\r\n", dsnkNumberMaru, false, false,
         {"１○　公園", "ト書き", "□　回想", "２○　駅"}},
        {"the third counted scene", "○一\r\n○二\r\n○町\r\n", dsnkNumberMaru, false, false, {"１○　一", "２○　二", "３○　町"}},
        {"plain circle and number kinds", "○町\r\n", dsnkMaru, false, false, {"○町"}},
        {"number only", "○町\r\n", dsnkNumber, false, false, {"１　町"}},
        {"speaker names restored", "○町\r\n母「はい」\r\n太郎「うん」\r\n母「はい」と言う\r\n", dsnkMaru, true, false,
         {"○町", "　母　「はい」", "太　郎「うん」", "母「はい」と言う"}},
        {"a name's kanji beyond the basic plane is one character", "○町\r\n𠮷「はい」\r\n𠮷田「うん」\r\n", dsnkMaru, true,
         false, {"○町", "　𠮷　「はい」", "𠮷　田「うん」"}},
        {"one empty line after a heading dropped unless a heading follows",
         "○町\r\n\r\n本文\r\n○村\r\n\r\n○海\r\n", dsnkMaru, false, true, {"○町", "本文", "○村", "", "○海"}},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        Fixture F;
        ROoxmlValues V;
        V.IsScript = true;
        V.SceneNumberKind = R.Kind;
        V.SerifuNameRestore = R.NameRestore;
        V.HashiraNextNoEmptyParagraph = R.NoEmptyAfterHashira;
        // Three different indents let the checks below tell the kinds of line apart: 1, 2 and 3
        // characters appear as 100, 200 and 300 in the XML.
        V.IndentHashira = 1;
        V.IndentSerifu = 2;
        V.IndentTogaki = 3;
        const std::string Part = F.Export(R.Text, V);
        EXPECT_EQ(BodyOf(Part), R.Body);
        // Indents in hundredths of a character: headings and speech hang, directions stand in.
        EXPECT_NE(Part.find("w:hangingChars=\"100\""), std::string::npos);
        // Only the rows that restore names contain speech lines, so the speech indent can be
        // looked for only there.
        if (R.NameRestore) { EXPECT_NE(Part.find("w:hangingChars=\"200\""), std::string::npos); }
        if (std::find(R.Body.begin(), R.Body.end(), "ト書き") != R.Body.end()) {
            EXPECT_NE(Part.find("w:leftChars=\"300\""), std::string::npos);
        }
    }
}

TEST(Ooxml, IntroSectionAndBodyOnly) {
    Fixture F;
    F.Text("");
    // The character file lies beside the work and carries its name plus _登場人物. The list below is
    // opened with the path of the work itself and must find this one entry.
    std::ofstream(F.T + "/作品_登場人物.txt", std::ios::binary)
        << "■ 母\r\n\r\n20240101120000,0\r\nはは\r\n45\r\n\r\n優しい<人>\r\n";
    std::ofstream(F.T + "/作品.txt") << "";
    TCharactorList Characters(Utf8ToString(F.T + "/作品.txt"));
    ASSERT_EQ(Characters.GetItemCount(), 1);
    TStringList Synopsis;
    Synopsis.Add(u"あらすじ一");
    // This line mentions a work title while Title is set to 夜と霧; it has to come through word for
    // word, with nothing replaced in it.
    Synopsis.Add(u"作品タイトルという語");
    ROoxmlValues V;
    V.Status = epsIntroBody;
    V.IntroKinds = {dikCover, dikSynopsis, dikCharacter};
    V.Genre = u"長編";
    V.Title = u"夜と霧";
    V.Numbering = u"第一稿";
    V.Writer = u"著者";
    V.Date = u"2026年12月15日";
    // V keeps only the addresses of the two lists, so both must live until the last Export call.
    V.SynopsisLines = &Synopsis;
    V.Characters = &Characters;
    const std::vector<std::string> P = Paragraphs(F.Export("本文\r\n", V));
    // The order is the cover with its blank paragraphs, the template's own paragraph, the
    // synopsis, the characters and the body. The entry for 母 shows the age 45 in full-width digits
    // and the description escaped; the reading はは does not appear.
    const std::vector<std::string> Expected = {"", "", "", "長編", "夜と霧", "第一稿", "", "", "", "", "", "", "", "", "",
                                               "", "", "著者", "2026年12月15日", "表紙の後", "あらすじ一",
                                               "作品タイトルという語", "登場人物", "", "母（４５）優しい&lt;人&gt;", "本文"};
    EXPECT_EQ(P, Expected);

    // Only Status changes; IntroKinds and the intro values remain set. The whole intro section
    // must still vanish, including the template's paragraph 表紙の後 and the three intro markers.
    V.Status = epsBody;
    const std::string Body = F.Export("本文\r\n", V);
    EXPECT_EQ(Paragraphs(Body), (std::vector<std::string>{"本文"}));
    for (const char* Marker : {"表紙挿入位置", "あらすじ挿入位置", "登場人物挿入位置"})
        EXPECT_EQ(Body.find(Marker), std::string::npos) << Marker;
}

// Templates that cannot be filled give a reason and no output; an old output stays.
TEST(Ooxml, TemplatesThatCannotBeFilled) {
    Fixture F;
    const String Text = Utf8ToString(F.Text("本文\r\n"));
    // All the refused exports below aim at this file, so one comparison after them shows that none
    // of them touched it.
    std::ofstream(F.T + "/out.docx") << "old";
    String Error;
    ROoxmlValues V;
    // No document part.
    fs::create_directories(F.T + "/empty/word");
    EXPECT_FALSE(ExportOoxml(Text, Utf8ToString(F.T + "/out.docx"), Utf8ToString(F.T + "/empty"), Utf8ToString(F.T + "/work"), V, Error));
    EXPECT_FALSE(Error.empty());
    // No template folder.
    EXPECT_FALSE(ExportOoxml(Text, Utf8ToString(F.T + "/out.docx"), Utf8ToString(F.T + "/none"), Utf8ToString(F.T + "/work"), V, Error));
    // The whole part on one line, as word processors save it: the markers share that line.
    fs::create_directories(F.T + "/shared/word");
    std::ofstream(F.T + "/shared/word/document.xml")
        << "<?xml version=\"1.0\"?><w:document xmlns:w=\"w\"><w:body><!-- 本文挿入位置 --></w:body></w:document>";
    EXPECT_FALSE(ExportOoxml(Text, Utf8ToString(F.T + "/out.docx"), Utf8ToString(F.T + "/shared"), Utf8ToString(F.T + "/work"), V, Error));
    EXPECT_FALSE(Error.empty());
    EXPECT_EQ(ReadFile(F.T + "/out.docx"), "old");
    // The part is found whatever its letter case, and keeps it.
    WriteTemplate(F.T + "/upper", "Word/Document.xml");
    ASSERT_TRUE(ExportOoxml(Text, Utf8ToString(F.T + "/out.docx"), Utf8ToString(F.T + "/upper"), Utf8ToString(F.T + "/work"), V, Error))
        << StringToUtf8(Error);
    ASSERT_TRUE(ZipExtract(Utf8ToString(F.T + "/out.docx"), Utf8ToString(F.T + "/back"), Error));
    // The body marker is the last one in the template, so the exported line is the last paragraph.
    // The path repeats the template's capitals, which the package must have kept.
    EXPECT_EQ(Paragraphs(ReadFile(F.T + "/back/Word/Document.xml")).back(), "本文");
}

// The export replaces its file as every save of the writer's does: mode, owner, group and hard
// links kept, a link's target written, a read-only file refused with the reason, nothing hidden
// left beside it, not even by an export killed before its rename.
TEST(Ooxml, ExportWritesItsFileAsEverySaveDoes) {
    Fixture F;
    WriteTemplate(F.T + "/tpl");
    const String Text = Utf8ToString(F.Text("本文\r\n"));
    const std::string Out = F.T + "/out";
    fs::create_directories(Out);
    // Text, template and work folder are the same for every case; only the output name differs, so
    // differences in outcome come from the file already there.
    const auto Export = [&](const std::string& Name, String& Error) {
        return ExportOoxml(Text, Utf8ToString(Out + "/" + Name), Utf8ToString(F.T + "/tpl"), Utf8ToString(F.T + "/work"),
                           ROoxmlValues(), Error);
    };
    // A zip file begins with the letters PK and the placeholder content "old" does not, which is
    // enough to tell a new file from the old one.
    const auto IsPackage = [&](const std::string& Name) { return ReadFile(Out + "/" + Name).rfind("PK", 0) == 0; };
    struct stat St {};
    String Error;

    // Mode, owner and group of the file that was there.
    std::ofstream(Out + "/mode.docx") << "old";
    // With umask 022 a newly created file would normally be 0644, so 0640 afterwards shows the
    // mode was carried over.
    ASSERT_EQ(::chmod((Out + "/mode.docx").c_str(), 0640), 0);
    // Giving a file to another owner takes root's rights, so ownership is prepared and checked
    // only when the test runs with them.
    const bool Root = ::geteuid() == 0;
    if (Root) {
        ASSERT_EQ(::chown((Out + "/mode.docx").c_str(), 65534, 65534), 0);
    }
    ASSERT_TRUE(Export("mode.docx", Error)) << StringToUtf8(Error);
    ASSERT_EQ(::stat((Out + "/mode.docx").c_str(), &St), 0);
    // st_mode also holds the file type; the mask leaves the permission bits to compare.
    EXPECT_EQ(St.st_mode & 07777, 0640u);
    if (Root) {
        EXPECT_EQ(St.st_uid, 65534u);
        EXPECT_EQ(St.st_gid, 65534u);
    }
    EXPECT_TRUE(IsPackage("mode.docx"));

    // A hard link stays one file with two names.
    std::ofstream(Out + "/linked.docx") << "old";
    ASSERT_EQ(::link((Out + "/linked.docx").c_str(), (Out + "/other-name.docx").c_str()), 0);
    ASSERT_TRUE(Export("linked.docx", Error)) << StringToUtf8(Error);
    // Read through the other name: renaming a new file over linked.docx would cut the link and
    // leave "old" here.
    EXPECT_TRUE(IsPackage("other-name.docx"));
    ASSERT_EQ(::stat((Out + "/linked.docx").c_str(), &St), 0);
    EXPECT_EQ(St.st_nlink, 2u);

    // A symbolic link stays a link; the file it points to is written.
    std::ofstream(Out + "/real.docx") << "old";
    // The relative target is resolved from the link's own folder, not from the current directory.
    fs::create_symlink("real.docx", Out + "/symlink.docx");
    ASSERT_TRUE(Export("symlink.docx", Error)) << StringToUtf8(Error);
    // A rename straight onto the link would replace the link itself with an ordinary file and
    // leave real.docx unchanged.
    EXPECT_TRUE(fs::is_symlink(Out + "/symlink.docx"));
    EXPECT_TRUE(IsPackage("real.docx"));

    // A read-only file is refused, with the file and the reason.
    std::ofstream(Out + "/readonly.docx") << "old";
    // Renaming over a file needs write permission on its folder only, so the file's own mode has
    // to be respected by the export for this case to be refused.
    ASSERT_EQ(::chmod((Out + "/readonly.docx").c_str(), 0444), 0);
    EXPECT_FALSE(Export("readonly.docx", Error));
    EXPECT_NE(StringToUtf8(Error).find("readonly.docx"), std::string::npos) << StringToUtf8(Error);
    EXPECT_NE(StringToUtf8(Error).find("権限"), std::string::npos) << StringToUtf8(Error);
    EXPECT_EQ(ReadFile(Out + "/readonly.docx"), "old");

    // An export killed right before its rename leaves the old file; the next export clears what
    // the killed one left.
    std::ofstream(Out + "/killed.docx") << "old";
    // The interrupted export runs in a child process, so the hook set there and the sudden exit
    // leave this process alone.
    const pid_t Child = ::fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        // _exit runs no destructors or exit handlers, so whatever the export has put on disk by
        // then stays there, as after a kill. Status 0 can come only from this hook: an export that
        // returns without reaching it ends the child with 1.
        Vcl_BeforeCommitRenameHook = [] { ::_exit(0); };
        String ChildError;
        Export("killed.docx", ChildError);
        ::_exit(1);
    }
    int Status = 0;
    // The file is looked at only after the child has ended.
    ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    EXPECT_EQ(ReadFile(Out + "/killed.docx"), "old");
    ASSERT_TRUE(Export("killed.docx", Error)) << StringToUtf8(Error);
    EXPECT_TRUE(IsPackage("killed.docx"));

    // Runs after every case above, the killed export included, since it looks through the folder
    // they all share. Comparing a list, not a count, makes a failure print the names left behind.
    std::vector<std::string> Hidden;
    for (const auto& Entry : fs::directory_iterator(Out))
        if (Entry.path().filename().string()[0] == '.') Hidden.push_back(Entry.path().filename().string());
    EXPECT_EQ(Hidden, std::vector<std::string>{});
}

// A failure in the work folders (a read-only place, a full disk) names the folder or file and the
// system's reason, and writes no output: the writer is not left guessing at the template.
TEST(Ooxml, WorkFolderFailuresNameThePlaceAndTheReason) {
    Fixture F;
    WriteTemplate(F.T + "/tpl");
    const String Text = Utf8ToString(F.Text("本文\r\n"));
    const String Out = Utf8ToString(F.T + "/out.docx");
    String Error;
    {  // The work folder lies in a folder the export may not write to.
        fs::create_directories(F.T + "/locked");
        ::chmod((F.T + "/locked").c_str(), 0555);
        // Root can write into a 0555 folder regardless of its mode, so the refusal expected here
        // needs that right to be off. The folder gets its write permission back after the call.
        WithoutPermissionOverride AsUser;
        EXPECT_FALSE(ExportOoxml(Text, Out, Utf8ToString(F.T + "/tpl"), Utf8ToString(F.T + "/locked/work"), ROoxmlValues(),
                                 Error));
        ::chmod((F.T + "/locked").c_str(), 0755);
        EXPECT_NE(StringToUtf8(Error).find(F.T + "/locked/work"), std::string::npos) << StringToUtf8(Error);
        EXPECT_NE(StringToUtf8(Error).find("権限"), std::string::npos) << StringToUtf8(Error);
    }
    {  // The filled document part cannot be written back: the disk is full.
        fs::remove_all(F.T + "/work");
        // FillOoxmlDocument fills a part in place, so the template is copied by hand into the
        // state in which it expects to find it.
        All_CopyDirectory(Utf8ToString(F.T + "/tpl"), Utf8ToString(F.T + "/work"));
        // The hook is global. It is set after the template has been copied and cleared right after
        // the call, so that only the filling meets the full disk and later writes go through.
        Vcl_WriteFailureHook = [] { return ENOSPC; };
        EXPECT_FALSE(FillOoxmlDocument(Text, Utf8ToString(F.T + "/work/word/document.xml"), ROoxmlValues(), Error));
        Vcl_WriteFailureHook = nullptr;
        EXPECT_NE(StringToUtf8(Error).find(F.T + "/work/word/document.xml"), std::string::npos) << StringToUtf8(Error);
        EXPECT_NE(StringToUtf8(Error).find("ディスクの空き容量が足りません。"), std::string::npos) << StringToUtf8(Error);
    }
    EXPECT_FALSE(fs::exists(F.T + "/out.docx"));
    // The template unpacked onto a full disk.
    SmallDisk Disk(64);
    // Only the disk test depends on this; the checks above have already run when the test is
    // skipped here.
    if (Disk.path.empty()) GTEST_SKIP() << "this machine does not allow a small disk of the test's own";
    fs::create_directories(F.T + "/big/word");
    // 262144 equal bytes pack into a very small zip but need their full size when unpacked, so the
    // disk runs out during extraction and not while the archive, which lies elsewhere, is being
    // made.
    std::ofstream(F.T + "/big/word/document.xml") << std::string(256 * 1024, 'x');
    ASSERT_TRUE(ZipPackFolder(Utf8ToString(F.T + "/big"), Utf8ToString(F.T + "/big.zip"), Error)) << StringToUtf8(Error);
    // The error must name the file inside the target folder that was being written, not just the
    // archive or the folder.
    EXPECT_FALSE(ZipExtract(Utf8ToString(F.T + "/big.zip"), Utf8ToString(Disk.path + "/tpl"), Error));
    EXPECT_NE(StringToUtf8(Error).find(Disk.path + "/tpl/word/document.xml"), std::string::npos) << StringToUtf8(Error);
    EXPECT_NE(StringToUtf8(Error).find("ディスクの空き容量が足りません。"), std::string::npos) << StringToUtf8(Error);
}

// Ruby of every notation reaches the word processor as its own ruby: the export's lines keep it
// in marks, which the writer turns into ruby runs (the reading at half the template's text size).
TEST(Ooxml, RubyIsKeptAsTheWordProcessorsRuby) {
    const String B = String(1, OoxmlRubiStart), M = String(1, OoxmlRubiMiddle), E = String(1, OoxmlRubiEnd);
    // Builds the marked form by hand: start mark, base, middle mark, reading, end mark. The same
    // form serves as expected output of the notation step and as input of the export further down.
    const auto Ruby = [&](const String& Base, const String& Reading) { return B + Base + M + Reading + E; };
    RMarkupStatus Aozora, Novel, Vl, None;
    // Each status switches on one notation through its position: own markup first, Aozora second,
    // web-novel third. None has all three off, so its brackets must survive as text.
    Aozora.Reflect(false, true, false, nlkNarou);
    Novel.Reflect(false, false, true, nlkNarou);
    Vl.Reflect(true, false, false, nlkNarou);
    None.Reflect(false, false, false, nlkNarou);
    // In the last row a start mark typed in the text itself is dropped, and the ruby's base is b
    // alone, not ab.
    const struct {
        const char* Name;
        String Line;
        RMarkupStatus Status;
        String Expected;
    } Rows[] = {
        {"Aozora ruby on a kanji run", u"かの邪智暴虐《じゃちぼうぎゃく》の王", Aozora,
         u"かの" + Ruby(u"邪智暴虐", u"じゃちぼうぎゃく") + u"の王"},
        {"Aozora ruby after a bar", u"疲労｜困憊《こんぱい》だ", Aozora, u"疲労" + Ruby(u"困憊", u"こんぱい") + u"だ"},
        {"other notes only removed", u"［＃５字下げ］第一夜［＃「第一夜」は中見出し］", Aozora, u"第一夜"},
        {"web-novel ruby, two in a line", u"漢字《かんじ》本《ほん》", Novel,
         Ruby(u"漢字", u"かんじ") + Ruby(u"本", u"ほん")},
        {"own markup ruby", u"[<1]漢字[>1=rbかんじ]です", Vl, Ruby(u"漢字", u"かんじ") + u"です"},
        {"a notation that is off is text", u"漢字《かんじ》", None, u"漢字《かんじ》"},
        {"ruby in a line with accent brackets the view shows",
         u"「〔Quid mulier amicitiae&［＃「〔amicitiae&〕」は底本では「amiticiae」］ inimica〕……君｜羅甸語《ラテンご》じゃないか」",
         Aozora, u"「Quid mulier amicitiae inimica……君" + Ruby(u"羅甸語", u"ラテンご") + u"じゃないか」"},
        {"marks in the text itself are left out", u"a" + B + u"b《c》", Aozora, u"a" + Ruby(u"b", u"c")},
    };
    for (const auto& R : Rows) {
        // Two steps, as in use: the mask of hidden elements is worked out for the line first, then
        // the line is rewritten with that mask under the same status.
        const ABoolean Hidden = MakeHiddenElements(R.Line, nullptr, nullptr, nullptr, nullptr, String(), false, R.Status);
        EXPECT_EQ(StringToUtf8(OoxmlMarkupFreeLine(R.Line, Hidden, R.Status)), StringToUtf8(R.Expected)) << R.Name;
    }

    for (const bool Script : {false, true}) {
        SCOPED_TRACE(Script ? "script" : "novel");
        Fixture F;
        WriteTemplate(F.T + "/tpl");
        ROoxmlValues V;
        V.IsScript = Script;
        // The first line opens with ○ because a script export leaves out everything before the
        // first scene heading. The last line holds a start mark with no middle or end mark after
        // it.
        const std::string Line = StringToUtf8(u"○" + Ruby(u"邪智", u"じゃち") + u"の" + Ruby(u"王", u"おう") + u"\r\n" + u"母「" +
                                              Ruby(u"花婿", u"はなむこ") + u"&」" + u"\r\n" + B + u"x\r\n");
        const std::string Part = F.Export(Line, V);
        const std::vector<std::string> Body = BodyOf(Part);
        // Fatal, because the checks below index into the list.
        ASSERT_EQ(Body.size(), 3u);
        // Paragraphs() joins every text of a paragraph: the reading, then its base.
        EXPECT_EQ(Body[0], "○じゃち邪智のおう王");
        EXPECT_EQ(Body[1], "母「はなむこ花婿&amp;」");
        EXPECT_EQ(Body[2], "x") << "a lone mark is left out";
        EXPECT_NE(Part.find("<w:rt><w:r><w:rPr><w:rFonts w:ascii=\"ＭＳ 明朝\""), std::string::npos);
        // Sizes are in half-points: 10.5 points are 21, and half of that is rounded down to 10.
        // This template has no styles part to give another size.
        EXPECT_NE(Part.find("<w:hps w:val=\"10\" />"), std::string::npos) << "half of 10.5 points";
        EXPECT_NE(Part.find("<w:rubyBase><w:r><w:rPr><w:rFonts w:ascii=\"ＭＳ 明朝\" w:hAnsi=\"ＭＳ 明朝\" w:eastAsia=\"ＭＳ 明朝\" "
                            "w:cs=\"ＭＳ 明朝\" /></w:rPr><w:t xml:space=\"preserve\">花婿</w:t>"),
                  std::string::npos);
    }
    // The reading is half the size of the template's own text.
    Fixture F;
    WriteTemplate(F.T + "/tpl");
    // Written after WriteTemplate, which creates the word folder. The size 40 means 20 points.
    std::ofstream(F.T + "/tpl/word/styles.xml")
        << "<w:styles><w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"40\" /></w:rPr></w:rPrDefault></w:docDefaults>"
           "</w:styles>";
    String Error;
    // The text has no line break at its end; the last line must be exported all the same.
    ASSERT_TRUE(ExportOoxml(Utf8ToString(F.Text(StringToUtf8(Ruby(u"王", u"おう")))), Utf8ToString(F.T + "/out.docx"),
                            Utf8ToString(F.T + "/tpl"), Utf8ToString(F.T + "/work"), ROoxmlValues(), Error));
    ASSERT_TRUE(ZipExtract(Utf8ToString(F.T + "/out.docx"), Utf8ToString(F.T + "/back"), Error));
    const std::string Part = ReadFile(F.T + "/back/word/document.xml");
    // From the template's 40 follow a reading of 20, a raise of 38 and a base size of 40, all in
    // half-points.
    EXPECT_NE(Part.find("<w:hps w:val=\"20\" /><w:hpsRaise w:val=\"38\" /><w:hpsBaseText w:val=\"40\" />"),
              std::string::npos);
}

TEST(Ooxml, EscapeDropsWhatXmlForbids) {
    const String In = String(u"a\u0001b\tc\r\nd") + char16_t(0xFFFE) + char16_t(0xD800) + u"e" + char16_t(0xDC00) + u"𠮷&";
    EXPECT_EQ(StringToUtf8(OoxmlEscape(In)), "ab\tc\r\nde𠮷&amp;");
}

}  // namespace
