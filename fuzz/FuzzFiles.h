#pragma once
// A scratch user for fuzz programs that read files the way the program does: a folder of its own
// under the system's temp folder, with HOME and the XDG folders inside it, so nothing a run does
// reaches the real user's files. Made once per process, removed at its end.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Vcl_String.h"

class FuzzScratch {
public:
    static FuzzScratch& Get() {
        static FuzzScratch S;
        return S;
    }
    const std::string& Folder() const { return FFolder; }
    String Name(const std::string& Relative) const { return Utf8ToString(FFolder + "/" + Relative); }
    // Writes Data as the file Relative (its folders made), replacing it.
    String Write(const std::string& Relative, const uint8_t* Data, size_t Size) const {
        const std::string Path = FFolder + "/" + Relative;
        std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
        std::ofstream(Path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
        return Utf8ToString(Path);
    }
    ~FuzzScratch() {
        std::error_code Ec;
        std::filesystem::remove_all(FFolder, Ec);
    }

private:
    FuzzScratch() {
        std::string Template = (std::filesystem::temp_directory_path() / "vellumo-fuzz-XXXXXX").string();
        FFolder = ::mkdtemp(Template.data()) ? Template : std::string("/tmp/vellumo-fuzz");
        for (const char* Sub : {"home", "data", "config", "cache", "docs"}) std::filesystem::create_directories(FFolder + "/" + Sub);
        ::setenv("HOME", (FFolder + "/home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (FFolder + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (FFolder + "/config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (FFolder + "/cache").c_str(), 1);
        ::setenv("XDG_DOCUMENTS_DIR", (FFolder + "/docs").c_str(), 1);
    }
    std::string FFolder;
};
