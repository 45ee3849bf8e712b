// A save with backup through the program's own path (TEditFile::SaveFileIndex): documents of 1 MB
// and 10 MB of real manuscripts (the corpus repeated, as UTF-8 on the disk) beside 2,000 backups of
// other documents and 20 of this one, with a full trash (100 files), so every save thins, moves
// one backup to the trash and deletes the oldest trash file. The phases are timed at the save's
// own steps: thinning (listing, age classes, the move into the trash and the trash limit), the
// backup copy (a whole copy flushed to the disk), writing the document (encoding, write and
// flush of its new file, the backup's rename) and the rename over the old file. Their sum is the
// pause an automatic save makes in typing.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "BenchCorpus.h"
#include "base/All_File.h"
#include "document/Edit_TextFile.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Win.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point Marks[4];

double Ms(Clock::time_point A, Clock::time_point B) { return std::chrono::duration<double, std::milli>(B - A).count(); }

void SaveWithBackup(benchmark::State& State) {
    const size_t Bytes = static_cast<size_t>(State.range(0)) * 1'000'000;
    const std::vector<String> Paragraphs = CorpusParagraphs(Bytes / 2 * 3 / 2);  // UTF-8: ~1.5 bytes a char
    if (Paragraphs.empty()) {
        State.SkipWithError("the corpus is absent");
        return;
    }
    Vcl_EnsureApplication();
    const fs::path Root = fs::temp_directory_path() / ("vellumo-bench-save-" + std::to_string(::getpid()));
    fs::create_directories(Root / "docs");
    fs::create_directories(Root / "backup");
    fs::create_directories(Root / "trash");
    TAppOption& O = AppOption();
    O.DefaultDocumentPath = Utf8ToString((Root / "docs").string() + "/");
    O.BackupPath = Utf8ToString((Root / "backup").string() + "/");
    O.TrashPath = Utf8ToString((Root / "trash").string() + "/");
    O.BackupEnable = true;
    O.TrashMaxCount = 20;
    const std::string Doc = (Root / "docs" / "novel.txt").string();
    {
        std::ofstream Out(Doc, std::ios::binary);
        size_t Have = 0;
        for (const String& P : Paragraphs) {
            const std::string L = StringToUtf8(P) + "\r\n";
            Out << L;
            if ((Have += L.size()) >= Bytes) break;
        }
    }
    const String Id = All_DocumentIdText(Utf8ToString(Doc));
    for (int i = 0; i < 2000; ++i) {
        char Name[96];
        std::snprintf(Name, sizeof Name, "%010d_2024%02d%02d%02d%02d00_other%d.txt", 1000000 + i, 1 + i % 12,
                      1 + i % 28, i % 24, i % 60, i);
        std::ofstream(Root / "backup" / Name) << "backup\r\n";
    }
    for (int i = 0; i < 20; ++i) {
        const std::string Name = StringToUtf8(Id) + "_20" + std::to_string(10 + i) + "0101120000_novel.txt";
        std::ofstream(Root / "backup" / Name) << "own backup\r\n";
    }
    for (int i = 0; i < 100; ++i) {
        char Name[96];
        std::snprintf(Name, sizeof Name, "%010d_2019%02d%02d120000_trash%d.txt", 2000000 + i, 1 + i / 28, 1 + i % 28, i);
        std::ofstream(Root / "trash" / Name) << "trash\r\n";
    }

    TWin Win;
    TEditFile& Files = *Win.EditFile;
    if (Files.LoadFile(Utf8ToString(Doc), etUTF8N) != 0) {
        State.SkipWithError("cannot open the document");
        return;
    }
    TEditTextFile* File = Files.GetTextFile();
    EditFileSaveStepHook = [](TSaveStep Step) {
        if (Step == ssAfterThinning) Marks[1] = Clock::now();
        if (Step == ssAfterCopy) Marks[2] = Clock::now();
    };
    Vcl_BeforeCommitRenameHook = [] { Marks[3] = Clock::now(); };
    double Thin = 0, Copy = 0, Write = 0, Rename = 0;
    for (auto _ : State) {
        File->TextList()->Add(u"一行");
        File->Modified = true;
        // Each save in a new second: otherwise its backup replaces the one of the same second.
        State.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        State.ResumeTiming();
        Marks[0] = Clock::now();
        if (!Files.SaveFileIndex(0)) State.SkipWithError("the save failed");
        const Clock::time_point End = Clock::now();
        Thin += Ms(Marks[0], Marks[1]);
        Copy += Ms(Marks[1], Marks[2]);
        Write += Ms(Marks[2], Marks[3]);
        Rename += Ms(Marks[3], End);
    }
    EditFileSaveStepHook = nullptr;
    Vcl_BeforeCommitRenameHook = nullptr;
    const double N = static_cast<double>(State.iterations());
    State.counters["thin_ms"] = Thin / N;
    State.counters["copy_ms"] = Copy / N;
    State.counters["write_flush_ms"] = Write / N;
    State.counters["rename_ms"] = Rename / N;
    State.counters["backups"] = static_cast<double>(std::distance(fs::directory_iterator(Root / "backup"), {}));
    State.counters["trash"] = static_cast<double>(std::distance(fs::directory_iterator(Root / "trash"), {}));
    fs::remove_all(Root);
}

}  // namespace

BENCHMARK(SaveWithBackup)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
