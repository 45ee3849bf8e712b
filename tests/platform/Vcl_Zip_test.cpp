/*
 * Checks zip extraction, folder packing and the XML well-formedness test against real files.
 * WriteZip builds archives through libzip, with names and file types an ordinary packer would not
 * produce; the code under test then unpacks them into a temporary folder, and Tree and ReadFile
 * show what reached the disk. Refusals are checked twice: by the returned error and by what was
 * written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Zip.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string Name;
    std::string Data;
    mode_t Type = S_IFREG;  // S_IFLNK: a link whose target is Data
};

void WriteZip(const std::string& Path, const std::vector<Entry>& Entries) {
    int Err = 0;
    zip_t* Z = zip_open(Path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &Err);
    ASSERT_NE(Z, nullptr);
    for (const Entry& E : Entries) {
        // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
        // zip_close, so Entries must stay alive and unchanged until then.
        zip_source_t* S = zip_source_buffer(Z, E.Data.data(), E.Data.size(), 0);
        const zip_int64_t I = zip_file_add(Z, E.Name.c_str(), S, ZIP_FL_ENC_RAW);
        ASSERT_GE(I, 0) << E.Name;
        // Unix archives keep the file mode in the upper 16 bits of the external attributes, so the
        // type and the permissions 0644 are shifted there together.
        zip_file_set_external_attributes(Z, static_cast<zip_uint64_t>(I), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>((E.Type | 0644) << 16));
    }
    ASSERT_EQ(zip_close(Z), 0);
}

std::string ReadFile(const std::string& Path) {
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // mismatch in the caller's comparison.
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// Every file below Root, as relative names.
std::vector<std::string> Tree(const std::string& Root) {
    std::vector<std::string> Names;
    for (const auto& E : fs::recursive_directory_iterator(Root)) Names.push_back(fs::relative(E.path(), Root).string());
    // Directory iteration has no fixed order; sorting lets callers compare with a literal list.
    // Folders are listed too, as "word" is.
    std::sort(Names.begin(), Names.end());
    return Names;
}

TEST(Zip, ExtractsAPackageBelowTheFolder) {
    const TempFolder T{"vellumo-zip-"};
    // The trailing slash makes "word/" a folder entry without data.
    WriteZip(T + "/t.zip", {{"[Content_Types].xml", "<Types/>"}, {"word/", ""}, {"word/document.xml", "<w:document/>"}});
    String Error;
    ASSERT_TRUE(ZipExtract(Utf8ToString(T + "/t.zip"), Utf8ToString(T + "/out"), Error)) << StringToUtf8(Error);
    EXPECT_EQ(Tree(T + "/out"), (std::vector<std::string>{"[Content_Types].xml", "word", "word/document.xml"}));
    EXPECT_EQ(ReadFile(T + "/out/word/document.xml"), "<w:document/>");
}

// Archives from outside: a refused one says why and writes nothing outside its folder.
TEST(Zip, RefusesHostileArchives) {
    struct Row {
        const char* Name;
        std::vector<Entry> Entries;
        RZipLimits Limits;
    };
    // Small bounds keep the size rows cheap. One entry of 2 MiB passes the 1 MiB entry bound; two
    // of 614,400 bytes each fit it, but their 1,228,800 together pass the total of 1,048,576.
    RZipLimits Small;
    Small.MaxEntrySize = 1 << 20;
    Small.MaxTotalSize = 1 << 20;
    Small.MaxEntryCount = 10;
    std::vector<Entry> Many;
    // Eleven entries, one more than MaxEntryCount allows.
    for (int I = 0; I < 11; ++I) Many.push_back({"f" + std::to_string(I), "x"});
    const std::vector<Row> Rows = {
        {"parent folder", {{"../x", "evil"}}, {}},
        {"parent folder inside a name", {{"a/../../x", "evil"}}, {}},
        {"absolute name", {{"/tmp/vellumo-zip-evil", "evil"}}, {}},
        {"backslash", {{"..\\x", "evil"}}, {}},
        {"drive", {{"C:x", "evil"}}, {}},
        {"link", {{"l", "/etc", S_IFLNK}, {"l/passwd", "evil"}}, {}},
        {"device", {{"d", "", S_IFCHR}}, {}},
        {"a bomb: one entry past the bound", {{"big", std::string(2 << 20, '\0')}}, Small},
        {"entries together past the bound", {{"a", std::string(600 << 10, 'a')}, {"b", std::string(600 << 10, 'b')}}, Small},
        {"too many entries", Many, Small},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        // Each row gets its own folder, so files left by one archive cannot affect the checks of
        // the next.
        const TempFolder T{"vellumo-zip-"};
        ::mkdir((T + "/root").c_str(), 0755);
        WriteZip(T + "/t.zip", R.Entries);
        String Error;
        EXPECT_FALSE(ZipExtract(Utf8ToString(T + "/t.zip"), Utf8ToString(T + "/root/out"), Error, R.Limits));
        EXPECT_FALSE(Error.empty());
        // Nothing beside the target folder, nothing outside.
        for (const std::string& N : Tree(T + "/root")) EXPECT_EQ(N.rfind("out", 0), 0u) << N;
        // The target is root/out, so "../x" would land in root and be caught by the tree check;
        // this one catches a climb of two levels.
        EXPECT_FALSE(fs::exists(T + "/x"));
        EXPECT_FALSE(fs::exists("/tmp/vellumo-zip-evil"));
    }
}

// An entry whose header claims fewer bytes than it holds is refused (sizes are counted while
// inflating, never taken from the header).
TEST(Zip, RefusesAnEntryLongerThanItsHeader) {
    const TempFolder T{"vellumo-zip-"};
    int Err = 0;
    zip_t* Z = zip_open((T + "/t.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &Err);
    ASSERT_NE(Z, nullptr);
    const std::string Data(100, 'x');
    const zip_int64_t I = zip_file_add(Z, "a.txt", zip_source_buffer(Z, Data.data(), Data.size(), 0), 0);
    // Stored without compression, the entry really holds 100 bytes, and the patch below changes
    // only the claimed uncompressed size.
    zip_set_file_compression(Z, static_cast<zip_uint64_t>(I), ZIP_CM_STORE, 0);
    ASSERT_EQ(zip_close(Z), 0);
    std::string Bytes = ReadFile(T + "/t.zip");
    // The uncompressed size in the local header (offset 22) and the central directory (24).
    const auto Patch = [&](size_t At) { Bytes[At] = 10, Bytes[At + 1] = 0, Bytes[At + 2] = 0, Bytes[At + 3] = 0; };
    // The data is all 'x', so the first match of each signature is the header itself. Patch writes
    // 10 as four little-endian bytes.
    Patch(Bytes.find("PK\x03\x04") + 22);
    Patch(Bytes.find("PK\x01\x02") + 24);
    std::ofstream(T + "/t.zip", std::ios::binary) << Bytes;
    String Error;
    EXPECT_FALSE(ZipExtract(Utf8ToString(T + "/t.zip"), Utf8ToString(T + "/out"), Error));
    EXPECT_FALSE(Error.empty());
    // A partial file may remain after the refusal, but it must not hold more than the 10 claimed
    // bytes.
    EXPECT_FALSE(fs::exists(T + "/out/a.txt") && fs::file_size(T + "/out/a.txt") > 10);
}

// Packing writes under a temporary name: an old target stays when packing fails, a file named
// like the target's ".zip" beside it is never touched, and no temporary file is left.
TEST(Zip, PacksUnderATemporaryNameAndRoundTrips) {
    const TempFolder T{"vellumo-zip-"};
    fs::create_directories(T + "/pkg/word");
    std::ofstream(T + "/pkg/word/document.xml") << "<w:document/>";
    std::ofstream(T + "/pkg/[Content_Types].xml") << "<Types/>";
    // The link must not be followed or packed: it is absent from the tree compared after
    // unpacking.
    fs::create_directory_symlink("/etc", T + "/pkg/link");
    std::ofstream(T + "/out.zip") << "the writer's own zip";
    std::ofstream(T + "/out.docx") << "old";
    String Error;
    ASSERT_TRUE(ZipPackFolder(Utf8ToString(T + "/pkg"), Utf8ToString(T + "/out.docx"), Error)) << StringToUtf8(Error);
    EXPECT_EQ(ReadFile(T + "/out.zip"), "the writer's own zip");
    // Unpacking also proves that the old target was replaced, since the text "old" is no archive.
    ASSERT_TRUE(ZipExtract(Utf8ToString(T + "/out.docx"), Utf8ToString(T + "/back"), Error)) << StringToUtf8(Error);
    EXPECT_EQ(Tree(T + "/back"), (std::vector<std::string>{"[Content_Types].xml", "word", "word/document.xml"}));

    EXPECT_FALSE(ZipPackFolder(Utf8ToString(T + "/missing"), Utf8ToString(T + "/out.docx"), Error));
    EXPECT_FALSE(Error.empty());
    fs::permissions(T + "/pkg/word/document.xml", fs::perms::none);
    // Root reads files whatever their permissions, so this failure can be provoked only as another
    // user.
    if (::geteuid() != 0) {
        EXPECT_FALSE(ZipPackFolder(Utf8ToString(T + "/pkg"), Utf8ToString(T + "/out.docx"), Error));
        // The target from the first packing must still unpack after the failed ones.
        ASSERT_TRUE(ZipExtract(Utf8ToString(T + "/out.docx"), Utf8ToString(T + "/again"), Error));
    }
    fs::permissions(T + "/pkg/word/document.xml", fs::perms::owner_all);
    for (const std::string& N : Tree(T)) EXPECT_EQ(N.find(".out.docx."), std::string::npos) << N;
}

TEST(Zip, WellFormedXml) {
    EXPECT_TRUE(IsWellFormedXml("<a><b x=\"1\">&amp;</b></a>"));
    // A byte order mark before the declaration and a CRLF after it are both accepted.
    EXPECT_TRUE(IsWellFormedXml("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<a/>"));
    EXPECT_FALSE(IsWellFormedXml("<a><b></a>"));
    EXPECT_FALSE(IsWellFormedXml("<a>&</a>"));
    EXPECT_FALSE(IsWellFormedXml(""));
}

}  // namespace
