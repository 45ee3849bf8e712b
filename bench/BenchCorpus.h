#pragma once
// The manuscripts the benchmarks read: the ".txt" files of the corpus's "aozora" folder, in name
// order so that every run reads the same text. None when the corpus is absent.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

inline std::vector<std::filesystem::path> CorpusFiles() {
    namespace fs = std::filesystem;
    const fs::path Folder = fs::path(VELLUMO_CORPUS) / "aozora";
    std::vector<fs::path> Files;
    std::error_code Ec;
    for (fs::directory_iterator It(Folder, Ec), End; !Ec && It != End; It.increment(Ec))
        if (It->path().extension() == ".txt") Files.push_back(It->path());
    std::sort(Files.begin(), Files.end());
    return Files;
}

// Every manuscript's bytes (UTF-8), one after another; empty when the corpus is absent.
inline std::string ReadCorpus() {
    std::string All;
    for (const std::filesystem::path& F : CorpusFiles()) {
        std::ifstream In(F, std::ios::binary);
        All.append(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }
    return All;
}
