#pragma once
// The manuscripts the benchmarks read: the ".txt" files of the corpus's "aozora" folder, in name
// order so that every run reads the same text. None when the corpus is absent.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Vcl_String.h"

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

// Every paragraph of the manuscripts (every line, with or without markup) as UTF-16 strings,
// from the first on, repeated as needed, until they hold Bytes bytes of UTF-16 text (2 bytes per
// element; the last paragraph may pass it); empty when the corpus is absent. A "whole novel" in
// the benchmarks is this: every paragraph. A size under the corpus's own is its first part.
inline std::vector<String> CorpusParagraphs(size_t Bytes) {
    std::vector<String> Source;
    const String Text = Utf8ToString(ReadCorpus());
    for (size_t From = 0; From < Text.size();) {
        size_t End = Text.find(u'\n', From);
        if (End == String::npos) End = Text.size();
        String Line = Text.substr(From, End - From);
        if (!Line.empty() && Line.back() == u'\r') Line.pop_back();
        Source.push_back(std::move(Line));
        From = End + 1;
    }
    std::vector<String> Result;
    if (Source.empty()) return Result;
    size_t Have = 0;
    size_t SourceBytes = 0;
    for (const String& Line : Source) SourceBytes += Line.size() * 2;
    if (SourceBytes == 0) return Result;
    for (size_t I = 0; Have < Bytes; I = (I + 1) % Source.size()) {
        Result.push_back(Source[I]);
        Have += Source[I].size() * 2;
    }
    return Result;
}

// The figures every text benchmark reports: MB/s of UTF-16 text and characters (UTF-16
// elements) per second.
template <typename State>
void ReportText(State& S, const std::vector<String>& Paragraphs) {
    int64_t Elements = 0;
    for (const String& P : Paragraphs) Elements += static_cast<int64_t>(P.size());
    S.SetBytesProcessed(static_cast<int64_t>(S.iterations()) * Elements * 2);
    S.counters["chars/s"] = benchmark::Counter(static_cast<double>(Elements), benchmark::Counter::kIsIterationInvariantRate);
}

// The novel the print benchmarks print: VELLUMO_PRINT_MB megabytes of UTF-16 text (10 by
// default). Empty, with the benchmark marked skipped, when the corpus is absent.
inline std::vector<String> PrintBenchParagraphs(benchmark::State& State) {
    const char* Env = std::getenv("VELLUMO_PRINT_MB");
    const size_t Megabytes = Env ? std::max(1, std::atoi(Env)) : 10;
    std::vector<String> Text = CorpusParagraphs(Megabytes * 1024 * 1024);
    if (Text.empty()) State.SkipWithError("the corpus is absent");
    return Text;
}
