// A DOCX template from anywhere: unpacking any bytes as a ZIP archive writes only below the
// target folder, never past the bounds it was given, and a refusal says why.

#include <filesystem>
#include <system_error>

#include "FuzzFiles.h"
#include "FuzzText.h"
#include "platform/Vcl_Zip.h"

namespace fs = std::filesystem;

namespace {

// Bytes of the regular files below Folder, links not followed; false when anything else is there.
bool Measure(const fs::path& Folder, int64_t& Bytes, int64_t& Files) {
    std::error_code Ec;
    for (fs::recursive_directory_iterator It(Folder, fs::directory_options::none, Ec), End; !Ec && It != End; It.increment(Ec)) {
        const fs::file_status S = It->symlink_status(Ec);
        if (fs::is_directory(S)) continue;
        if (!fs::is_regular_file(S)) return false;
        Bytes += static_cast<int64_t>(It->file_size(Ec));
        ++Files;
    }
    return !Ec;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const FuzzScratch& S = FuzzScratch::Get();
    const fs::path Root = S.Folder() + "/zip";
    std::error_code Ec;
    fs::remove_all(Root, Ec);
    fs::create_directories(Root / "out", Ec);
    const String Archive = S.Write("zip/template.zip", Data, Size);
    RZipLimits Limits;
    Limits.MaxEntrySize = 1 << 20;
    Limits.MaxTotalSize = 4 << 20;
    Limits.MaxEntryCount = 200;
    String Error;
    const bool Ok = ZipExtract(Archive, Utf8ToString((Root / "out/pkg").string()), Error, Limits);
    FuzzCheck(Ok == Error.empty());
    // Beside the target folder there is still only the archive and the folder itself.
    int32_t Beside = 0;
    for (const auto& Entry : fs::directory_iterator(Root, Ec)) Beside += Entry.path().filename() != "template.zip" && Entry.path().filename() != "out";
    FuzzCheck(Beside == 0);
    for (const auto& Entry : fs::directory_iterator(Root / "out", Ec)) FuzzCheck(Entry.path().filename() == "pkg");
    int64_t Bytes = 0, Files = 0;
    FuzzCheck(Measure(Root / "out", Bytes, Files));
    FuzzCheck(Bytes <= Limits.MaxTotalSize && Files <= Limits.MaxEntryCount);
    return 0;
}
