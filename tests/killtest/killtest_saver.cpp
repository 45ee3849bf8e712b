// The writer the kill harness (scripts/killtest) kills: a window with three documents (a new one,
// one of 1 KB, one of 10 MB) saved automatically with backups on and a small trash limit, through
// the program's own save path. Each round types lines into every document and lets each
// document's auto-save event run once per interval. A journal (appended with write(2), so it
// survives a kill) records every line typed and every save that returned.
//
//   killtest_saver <folder> <run> <stop> [<count>]
//
// stop: "none" (the harness kills at a random moment), or a place inside a save where the program
// kills itself on its count-th visit: after-thinning, after-copy, before-rename, in-trash-delete.
// <folder>/docs holds the documents (made on the first run), backup/ and trash/ the copies.
// With run "check" the documents are opened again, changed and saved once, and the program ends.
//
// - Kill harness: scripts/killtest runs tests/killtest/killtest_saver (a window, three documents of
//   1 KB, 1 or 10 MB and untitled, saved through this path every 2 s with backups and a full
//   trash), kills it at random moments and, through `EditFileSaveStepHook` and the platform's
//   `Vcl_BeforeCommitRenameHook` (set only by test programs), after thinning, after the backup
//   copy, before the document's rename and inside a trash deletion; then checks every file whole,
//   the journal's last returned save present, and that the next start opens and saves with no
//   hidden file left; a document that existed before a kill must exist after it (this is what
//   catches a backup that moves the document away: checked by putting the move back, the after-copy
//   kill fails). CTest `killtest_short` runs seven kills (about 25-35 s). `killtest_program` (label
//   xvfb, about 20 s) runs the real program with its own HOME and ini (every document saves
//   automatically at 2 s, backups on): xdotool types ASCII and pastes Japanese through xclip and
//   Ctrl+V into a 1 KB and a 1 MB document and, after Ctrl+N, a new one; SIGKILL at a random
//   moment; every typed piece must be in the file in order, those older than 3.5 s (one interval
//   plus one save) present. Ctrl+S is pressed once in the first document: every piece typed before
//   it (sent over 1.5 s before the kill) must be in the file; a last run without automatic saving
//   checks that Ctrl+S alone kept exactly those pieces (with the key replaced by a dead one it
//   fails). Its torn round comes first (a few seconds): two files with a second name, each left as
//   an in-place save killed part-way leaves it (the new text's start over the old, the whole old
//   text in the save's hidden copy, named by a process that is gone); the program started on the
//   first, and a later start handing it the second, must have the old text back on the disk once
//   the file is open, and typing saved with Ctrl+S must give the old text with the typing under
//   both names, no hidden file left (with the read ahead at start not putting back, the first file
//   stays torn and the round fails).

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "base/All_File.h"
#include "document/Edit_TextFile.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Win.h"

namespace fs = std::filesystem;

namespace {

int Journal = -1;
int StopCount = 1;

void Note(const std::string& Line) {
    const std::string L = Line + "\n";
    if (::write(Journal, L.data(), L.size()) < 0) std::abort();
}

void Visit() {
    if (--StopCount == 0) ::kill(::getpid(), SIGKILL);
}

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: killtest_saver <folder> <run> <stop> [<count>]\n");
        return 2;
    }
    const std::string Root = argv[1];
    const std::string Run = argv[2];
    const std::string Stop = argv[3];
    StopCount = argc > 4 ? std::atoi(argv[4]) : 1;
    Vcl_EnsureApplication();
    fs::create_directories(Root + "/docs");
    TAppOption& O = AppOption();
    O.DefaultDocumentPath = Utf8ToString(Root + "/docs/");
    O.BackupPath = Utf8ToString(Root + "/backup/");
    O.TrashPath = Utf8ToString(Root + "/trash/");
    O.FileOptionPath = Utf8ToString(Root + "/options/");
    O.BackupEnable = true;
    O.AutoSaveKind = asAll;
    O.TrashMaxCount = 5;  // the limit is never below 100
    O.AutoSaveTimerInterval = 2;
    Journal = ::open((Root + "/journal").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);

    TWin Win;
    TEditFile& Files = *Win.EditFile;
    // Questions are answered No (never shown); messages go nowhere.
    Files.Dialogs.OkCancel = [](const String&) { return false; };
    Files.Dialogs.Mes = [](const String&) {};
    Files.Dialogs.MessageFileName = [](const String&, const String&, bool) {};
    Files.Dialogs.ConfirmFileName = [](const String&, const String&, TDialogButtonKind, bool) { return mrFileOk; };

    const std::string Small = Root + "/docs/small.txt";
    const std::string Big = Root + "/docs/big.txt";
    const std::string Untitled = Root + "/docs/新規文書_000.txt";
    if (!fs::exists(Small)) {
        std::ofstream(Small, std::ios::binary) << std::string(1000, 'a') << "\r\n";
        std::ofstream B(Big, std::ios::binary);
        const char* Bytes = std::getenv("KILLTEST_BIG_BYTES");
        const long long Size = Bytes ? std::atoll(Bytes) : 10'000'000;
        for (int i = 0; B.tellp() < Size; ++i) B << "base line " << i << " 本文の行です。\r\n";
    }
    for (const std::string& Name : {Small, Big, Untitled}) {
        if (!fs::exists(Name)) {
            Files.NewFile();
            continue;
        }
        // The encoding as a start detects it (the real program's files may be Shift-JIS).
        if (Files.LoadFile(Utf8ToString(Name), etResearch) != 0) {
            std::fprintf(stderr, "cannot open %s\n", Name.c_str());
            return 1;
        }
    }
    if (Run == "check") {
        // The next start opens every document (and the new ones the program made), and the next
        // save leaves no hidden file.
        for (const auto& E : fs::directory_iterator(Root + "/docs")) {
            const std::string Name = E.path().filename().string();
            if (Name.rfind("新規文書_", 0) == 0 && E.path().string() != Untitled &&
                Files.LoadFile(Utf8ToString(E.path().string()), etResearch) != 0)
                return 1;
        }
        for (int32_t i = 0; i < Files.FileCount(); ++i) {
            TEditTextFile* F = Files.TextFileList()->TextFile(i);
            F->TextList()->Add(u"check");
            F->Modified = true;
            if (!Files.SaveFileIndex(i)) return 1;
        }
        return 0;
    }

    if (Stop == "after-thinning" || Stop == "after-copy" || Stop == "in-trash-delete") {
        const TSaveStep Wanted = Stop == "after-thinning" ? ssAfterThinning
                                 : Stop == "after-copy"   ? ssAfterCopy
                                                          : ssInTrashDelete;
        EditFileSaveStepHook = [Wanted](TSaveStep Step) {
            if (Step == Wanted) Visit();
        };
    } else if (Stop == "before-rename") {
        Vcl_BeforeCommitRenameHook = [] { Visit(); };
    }

    // Type about 50 lines a second into each document; each saves one interval after its oldest
    // unsaved line, as the editor's timer does.
    const long long Interval = 1000LL * O.AutoSaveTimerInterval;
    std::vector<long long> Oldest(Files.FileCount(), -1);
    for (int n = 0; n < 100000; ++n) {
        for (int32_t d = 0; d < Files.FileCount(); ++d) {
            TEditTextFile* F = Files.TextFileList()->TextFile(d);
            const std::string Token = "R" + Run + "-D" + std::to_string(d) + "-" + std::to_string(n);
            F->TextList()->Add(Utf8ToString(Token + " typed ASCII 貼り付けた日本語"));
            F->Modified = true;
            F->IsNewEmpty = false;
            Note("typed " + std::to_string(d) + " " + Token + " " + std::to_string(NowMs()));
            if (Oldest[d] < 0) Oldest[d] = NowMs();
            if (NowMs() - Oldest[d] >= Interval) {
                Files.TimerAutoSaveEvent(F);
                if (!F->Modified) {
                    Note("saved " + std::to_string(d) + " " + Token + " " +
                         StringToUtf8(F->FileNameWithoutPathWithExt()) + " " + std::to_string(NowMs()));
                    Oldest[d] = -1;
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}
