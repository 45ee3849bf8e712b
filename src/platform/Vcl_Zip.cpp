/*
 * Unpacks a ZIP archive into a folder, packs a folder into an archive and tests whether text is
 * well-formed XML. Both archive routines reach libzip through one table of function pointers,
 * filled at first use, and give up with a message when it is incomplete. Extraction checks an
 * entry's name and type before creating anything for it and counts its bytes before writing them;
 * it stops at the first failure, and what was extracted until then stays in the folder. Packing
 * builds the archive in memory and touches the target file only as its last step.
 */
#include "platform/Vcl_Zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QXmlStreamReader>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Vcl_File.h"
#include "platform/Vcl_SharedLibrary.h"
#include "platform/Vcl_String.h"

namespace fs = std::filesystem;

namespace {

// The archive library is opened when an archive is first read or made (see Vcl_SharedLibrary.h).
#define VELLUMO_ZIP_FUNCTIONS(F) \
    F(zip_close) F(zip_dir_add) F(zip_discard) F(zip_error_fini) F(zip_error_init) F(zip_fclose) \
    F(zip_file_add) F(zip_file_get_external_attributes) F(zip_fopen_index) F(zip_fread) \
    F(zip_get_num_entries) F(zip_open) F(zip_open_from_source) F(zip_set_file_compression) \
    F(zip_source_buffer_create) F(zip_source_close) F(zip_source_file) F(zip_source_free) \
    F(zip_source_keep) F(zip_source_open) F(zip_source_read) F(zip_stat_index) F(zip_stat_init)

// Each pointer takes its type from the declaration in zip.h, so a call through the table is
// checked by the compiler like a direct one. A function used below has to be in the list above.
struct TZip {
#define VELLUMO_ZIP_POINTER(Name) decltype(::Name)* Name = nullptr;
    VELLUMO_ZIP_FUNCTIONS(VELLUMO_ZIP_POINTER)
#undef VELLUMO_ZIP_POINTER
    // The library and every function found.
    bool Ready = false;
};

const TZip& Zip() {
    static const TZip Api = [] {
        // Static, so that the library object lives on beside the pointers taken from it.
        static const TSharedLibrary Library("libzip.so.4");
        TZip Z;
        Z.Ready = Library.Loaded();
// Bind stands before the && so that it is called for every name, even after one has failed.
#define VELLUMO_ZIP_BIND(Name) Z.Ready = Library.Bind(#Name, Z.Name) && Z.Ready;
        VELLUMO_ZIP_FUNCTIONS(VELLUMO_ZIP_BIND)
#undef VELLUMO_ZIP_BIND
        return Z;
    }();
    return Api;
}

const char* const NoZipReason = "ZIP を扱うライブラリ（libzip.so.4）を読み込めません。";


struct ZipCloser {
    // Discarding closes the archive without writing changes, which suits an archive that is only
    // read.
    void operator()(zip_t* Z) const { Zip().zip_discard(Z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* F) const { Zip().zip_fclose(F); }
};

String Japanese(const char* Utf8) { return Utf8ToString(Utf8); }

// A failure to write below the folder (a full disk, a read-only place): the file and the system's
// reason, so the writer is not sent looking for a fault in the archive.
String WriteFailure(const char* What, const fs::path& Path, int Number) {
    // Number 0 means that no reason was recorded; EIO then stands in, so the message does not
    // report success as the cause.
    return Japanese(What) + Utf8ToString(Path.string()) + u"\r\n" + FileErrorReason(Number ? Number : EIO);
}

// An entry name that stays below the folder: relative, "/"-separated, no "..", no drive.
bool SafeEntryName(const std::string& Name) {
    if (Name.empty() || Name[0] == '/' || Name.find('\\') != std::string::npos || Name.find('\0') != std::string::npos)
        return false;
    if (Name.size() >= 2 && Name[1] == ':') return false;
    // The name is checked part by part: "a/../b" fails at its second part and "a//b" at its empty
    // one. "dir/" passes, because its empty part lies at the very end. The name "a..b" passes too,
    // since only a whole part equal to ".." is refused.
    size_t From = 0;
    while (From <= Name.size()) {
        size_t To = Name.find('/', From);
        if (To == std::string::npos) To = Name.size();
        const std::string Part = Name.substr(From, To - From);
        if (Part == "..") return false;
        // Only a folder entry's name may end in "/"; empty parts elsewhere are refused.
        if (Part.empty() && To != Name.size()) return false;
        From = To + 1;
    }
    return true;
}

// The entry's file type from its Unix attributes: 0 when the archive does not say.
mode_t EntryType(zip_t* Z, zip_uint64_t I) {
    const TZip& Api = Zip();
    zip_uint8_t System = 0;
    zip_uint32_t Attributes = 0;
    if (Api.zip_file_get_external_attributes(Z, I, 0, &System, &Attributes) != 0) return 0;
    if (System != ZIP_OPSYS_UNIX) return 0;
    // Unix keeps the file mode in the upper 16 bits: 0x81A40000 gives 0100644 in octal, and the
    // mask leaves 0100000, a regular file.
    return static_cast<mode_t>((Attributes >> 16) & S_IFMT);
}

// False with errno saying why when P is not a folder afterwards.
bool MakeFolders(const fs::path& P) {
    std::error_code Ec;
    fs::create_directories(P, Ec);
    // Saved before the next call overwrites Ec. When nothing was reported and P is still no
    // folder, something else stands in its place, hence ENOTDIR.
    const int Why = Ec ? Ec.value() : ENOTDIR;
    // The status of P itself is asked, not of what it points to, so a link to a folder is refused.
    if (fs::is_directory(fs::symlink_status(P, Ec))) return true;
    errno = Why;
    return false;
}

}  // namespace

bool ZipExtract(const String& ZipFile, const String& Folder, String& Error, const RZipLimits& Limits) {
    Error.clear();
    const TZip& Api = Zip();
    if (!Api.Ready) {
        Error = Japanese(NoZipReason);
        return false;
    }
    int Code = 0;
    // ZIP_CHECKCONS makes the opening fail when the archive's own records contradict each other.
    std::unique_ptr<zip_t, ZipCloser> Z(Api.zip_open(StringToUtf8(ZipFile).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &Code));
    if (!Z) {
        Error = Japanese("ZIPファイルを読み込めません。");
        return false;
    }
    const zip_int64_t Count = Api.zip_get_num_entries(Z.get(), 0);
    if (Count < 0 || Count > Limits.MaxEntryCount) {
        Error = Japanese("ZIPファイルの項目が多すぎます。");
        return false;
    }
    const fs::path Root = fs::path(StringToUtf8(Folder));
    errno = 0;
    if (!MakeFolders(Root)) {
        Error = WriteFailure("展開先のフォルダーを作成できません: ", Root, errno);
        return false;
    }
    // Counts over all entries, while Written below starts anew for each one; many small entries
    // can therefore reach the total limit without one reaching its own.
    int64_t Total = 0;
    std::vector<char> Buffer(64 * 1024);
    for (zip_int64_t I = 0; I < Count; ++I) {
        zip_stat_t St;
        Api.zip_stat_init(&St);
        if (Api.zip_stat_index(Z.get(), static_cast<zip_uint64_t>(I), 0, &St) != 0 || !St.name) {
            Error = Japanese("ZIPファイルの項目を読み込めません。");
            return false;
        }
        const std::string Name = St.name;
        const mode_t Type = EntryType(Z.get(), static_cast<zip_uint64_t>(I));
        // Links, devices and other special types are refused. Type 0 passes, because archives made
        // on other systems carry no Unix mode; the name then tells files from folders.
        if (!SafeEntryName(Name) || (Type != 0 && Type != S_IFREG && Type != S_IFDIR)) {
            Error = Japanese("ZIPファイルに展開できない項目があります: ") + Utf8ToString(Name);
            return false;
        }
        const fs::path Target = Root / Name;
        errno = 0;
        // Either sign is enough. SafeEntryName has refused the empty name, so back() has a
        // character to read.
        if (Name.back() == '/' || Type == S_IFDIR) {
            if (!MakeFolders(Target)) {
                Error = WriteFailure("フォルダーを作成できません: ", Target, errno);
                return false;
            }
            continue;
        }
        // An archive may list "a/b.txt" without an entry for "a/", so the parents are made here as
        // well.
        if (!MakeFolders(Target.parent_path())) {
            Error = WriteFailure("フォルダーを作成できません: ", Target.parent_path(), errno);
            return false;
        }
        // Declared after Z, so the entry is closed before its archive on every return.
        std::unique_ptr<zip_file_t, ZipFileCloser> In(Api.zip_fopen_index(Z.get(), static_cast<zip_uint64_t>(I), 0));
        if (!In) {
            Error = Japanese("ZIPファイルの項目を展開できません: ") + Utf8ToString(Name);
            return false;
        }
        // A new file of our own: never through a link, never over an entry extracted before.
        const int Out = ::open(Target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // An entry repeating an earlier name fails here with EEXIST, and so does a file that was
        // in the folder beforehand.
        if (Out < 0) {
            Error = WriteFailure("展開したファイルを作成できません: ", Target, errno);
            return false;
        }
        const bool SizeKnown = (St.valid & ZIP_STAT_SIZE) != 0;
        int64_t Written = 0;
        bool Ok = true;
        for (;;) {
            const zip_int64_t N = Api.zip_fread(In.get(), Buffer.data(), Buffer.size());
            if (N < 0) {
                Error = Japanese("ZIPファイルの項目が壊れています: ") + Utf8ToString(Name);
                Ok = false;
                break;
            }
            if (N == 0) break;
            Written += N;
            Total += N;
            // Checked before the write, so the piece that passes a limit never reaches the disk.
            // With an entry limit of 100000, a first piece of 65536 bytes is written and a second
            // full one, making 131072, is refused.
            if (Written > Limits.MaxEntrySize || Total > Limits.MaxTotalSize ||
                (SizeKnown && Written > static_cast<int64_t>(St.size))) {
                Error = Japanese("ZIPファイルの項目が大きすぎます: ") + Utf8ToString(Name);
                Ok = false;
                break;
            }
            // A write may take only part of the piece; Done keeps the place, and an interrupted
            // call is repeated from there.
            for (zip_int64_t Done = 0; Done < N;) {
                const ssize_t W = ::write(Out, Buffer.data() + Done, static_cast<size_t>(N - Done));
                if (W < 0 && errno == EINTR) continue;
                // A write of 0 bytes sets no errno, so it is reported as a full disk.
                if (W <= 0) {
                    Error = WriteFailure("展開したファイルを書き込めません: ", Target, W < 0 ? errno : ENOSPC);
                    Ok = false;
                    break;
                }
                Done += W;
            }
            if (!Ok) break;
        }
        // Closing can still report a delayed write error. The file is closed in any case, but an
        // earlier message is kept.
        if (::close(Out) != 0 && Ok) {
            Error = WriteFailure("展開したファイルを書き込めません: ", Target, errno);
            Ok = false;
        }
        if (!Ok) return false;
    }
    return true;
}

bool ZipPackFolder(const String& Folder, const String& ZipFile, String& Error, int* ErrorNumber) {
    Error.clear();
    // Stays 0 for every failure except that of writing the target, so the caller can tell the two
    // apart.
    if (ErrorNumber) *ErrorNumber = 0;
    const fs::path Root = fs::path(StringToUtf8(Folder));
    std::error_code Ec;
    if (!fs::is_directory(fs::symlink_status(Root, Ec))) {
        Error = Japanese("まとめるフォルダーがありません。");
        return false;
    }
    const TZip& Api = Zip();
    if (!Api.Ready) {
        Error = Japanese(NoZipReason);
        return false;
    }
    // The archive is made in memory and then written like any of the writer's files, so the target
    // keeps its owner, group, mode and links and a cut-off export leaves nothing behind.
    zip_error_t ZipError;
    Api.zip_error_init(&ZipError);
    zip_source_t* Buffer = Api.zip_source_buffer_create(nullptr, 0, 0, &ZipError);
    Api.zip_error_fini(&ZipError);
    if (!Buffer) {
        Error = Japanese("ZIPファイルを作成できません。");
        return false;
    }
    // The buffer outlives the archive's close: its bytes are read afterwards.
    Api.zip_source_keep(Buffer);
    struct TSourceFree {
        zip_source_t* S;
        ~TSourceFree() { Zip().zip_source_free(S); }
    } FreeBuffer{Buffer};
    zip_t* Z = Api.zip_open_from_source(Buffer, ZIP_TRUNCATE, nullptr);
    // Z is captured by reference: the archive is discarded while it is open, and left alone once Z
    // is null.
    const auto Fail = [&](const char* Why) {
        if (Z) Api.zip_discard(Z);
        Error = Japanese(Why);
        return false;
    };
    if (!Z) return Fail("ZIPファイルを作成できません。");
    std::vector<fs::path> Entries;
    // The iterator does not enter linked folders. An error ends the loop and is reported after it,
    // so a folder read halfway is not packed.
    for (fs::recursive_directory_iterator It(Root, fs::directory_options::none, Ec), End; !Ec && It != End; It.increment(Ec))
        Entries.push_back(It->path());
    if (Ec) return Fail("フォルダーを読み込めません。");
    // Sorting makes the order independent of the file system and puts a folder before its
    // contents.
    std::sort(Entries.begin(), Entries.end());
    for (const fs::path& P : Entries) {
        // A link is neither a folder nor a regular file in this status, so it is left out of the
        // archive without an error.
        const fs::file_status S = fs::symlink_status(P, Ec);
        const std::string Name = fs::relative(P, Root, Ec).generic_string();
        if (Ec) return Fail("フォルダーを読み込めません。");
        if (fs::is_directory(S)) {
            if (Api.zip_dir_add(Z, Name.c_str(), ZIP_FL_ENC_UTF_8) < 0) return Fail("ZIPファイルを作成できません。");
        } else if (fs::is_regular_file(S)) {
            // Start 0 and length -1 take the whole file. Its contents are read only when the
            // archive is closed, so the files have to stay in place until then.
            zip_source_t* Src = Api.zip_source_file(Z, P.c_str(), 0, -1);
            if (!Src) return Fail("ZIPファイルを作成できません。");
            const zip_int64_t Index = Api.zip_file_add(Z, Name.c_str(), Src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (Index < 0) {
                // The archive takes over the source only when the add succeeds; after a failure it
                // is still ours to free.
                Api.zip_source_free(Src);
                return Fail("ZIPファイルを作成できません。");
            }
            Api.zip_set_file_compression(Z, static_cast<zip_uint64_t>(Index), ZIP_CM_DEFLATE, 0);
        }
    }
    // The compressing happens here, with the result going into Buffer. After a failed close the
    // archive is still open, so Fail discards it.
    if (Api.zip_close(Z) != 0) return Fail("ZIPファイルを作成できません。");
    // The close has freed the archive; without this a later Fail would discard it a second time.
    Z = nullptr;
    TBytes Bytes;
    if (Api.zip_source_open(Buffer) < 0) return Fail("ZIPファイルを作成できません。");
    for (uint8_t Piece[65536];;) {
        const zip_int64_t Got = Api.zip_source_read(Buffer, Piece, sizeof Piece);
        if (Got < 0) {
            Api.zip_source_close(Buffer);
            return Fail("ZIPファイルを作成できません。");
        }
        if (Got == 0) break;
        Bytes.insert(Bytes.end(), Piece, Piece + Got);
    }
    Api.zip_source_close(Buffer);
    int Number = 0;
    if (!WriteFileAtomic(ZipFile, Bytes, &Number)) {
        if (ErrorNumber) *ErrorNumber = Number;
        return Fail("出力先のファイルに書き込めません。");
    }
    return true;
}

bool IsWellFormedXml(const std::string& Utf8) {
    // The reader works on the caller's bytes without a copy, which holds because Utf8 outlives it.
    QXmlStreamReader R(QByteArray::fromRawData(Utf8.data(), static_cast<qsizetype>(Utf8.size())));
    bool Root = false;
    // atEnd is also true after an error, so broken text ends the loop. "<a/>" passes; "<a>" ends
    // with an error, and text without any element leaves Root false.
    while (!R.atEnd()) {
        if (R.readNext() == QXmlStreamReader::StartElement) Root = true;
    }
    return Root && !R.hasError();
}
