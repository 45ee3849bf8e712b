#pragma once
// An editor window with one document for the print and export tests, the programs of
// poppler-utils run on what they write, and a recorder in place of the desktop's opener.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "ShellTestApp.h"
#include "base/All_File.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_TextFile.h"
#include "drawing/All_Draw.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Print.h"
#include "shell/Edit_Win.h"

// The output of a command (its arguments quoted for the shell by the caller); empty when it
// could not run.
inline std::string CommandOutput(const std::string& Command) {
    std::string Out;
    if (FILE* P = ::popen((Command + " 2>/dev/null").c_str(), "r")) {
        char Buffer[4096];
        for (size_t N; (N = std::fread(Buffer, 1, sizeof Buffer, P)) > 0;) Out.append(Buffer, N);
        ::pclose(P);
    }
    return Out;
}

inline bool HaveProgram(const std::string& Name) {
    return !CommandOutput("command -v " + Name).empty();
}

// The test processes run side by side and share the program folder: a test that puts templates
// there, and one that reads which templates the export proposes, take turns under this lock.
struct ProgramFolderTemplateLock {
    int Fd;
    ProgramFolderTemplateLock()
        : Fd(::open((StringToUtf8(All_ExePath()) + ".template-test-lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (Fd >= 0)
            while (::flock(Fd, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~ProgramFolderTemplateLock() {
        if (Fd >= 0) ::close(Fd);
    }
};

inline std::string Quoted(const std::string& Path) { return "'" + Path + "'"; }

// "Pages:" of pdfinfo; -1 when it cannot be read.
inline int PdfPages(const std::string& Pdf) {
    const std::string Info = CommandOutput("pdfinfo " + Quoted(Pdf));
    const size_t At = Info.find("Pages:");
    return At == std::string::npos ? -1 : std::atoi(Info.c_str() + At + 6);
}

// The "Page size:" line of pdfinfo, e.g. "595.276 x 841.89 pts (A4)".
inline std::string PdfPageSize(const std::string& Pdf) {
    const std::string Info = CommandOutput("pdfinfo " + Quoted(Pdf));
    const size_t At = Info.find("Page size:");
    if (At == std::string::npos) return std::string();
    const size_t End = Info.find('\n', At);
    std::string Line = Info.substr(At + 10, End - At - 10);
    Line.erase(0, Line.find_first_not_of(' '));
    return Line;
}

// The size of every page in whole points, e.g. "595 x 842" (pdfinfo's 595.276 x 841.89).
inline std::vector<std::string> PdfPageSizes(const std::string& Pdf) {
    std::vector<std::string> Sizes;
    const std::string Info = CommandOutput("pdfinfo -f 1 -l 100000 " + Quoted(Pdf));
    for (size_t At = Info.find(" size:"); At != std::string::npos; At = Info.find(" size:", At + 1)) {
        double Width = 0, Height = 0;
        if (std::sscanf(Info.c_str() + At + 6, "%lf x %lf", &Width, &Height) == 2)
            Sizes.push_back(std::to_string(std::lround(Width)) + " x " + std::to_string(std::lround(Height)));
    }
    return Sizes;
}

// The fonts pdffonts lists and whether every one is embedded.
inline bool PdfFontsAllEmbedded(const std::string& Pdf, int& FontCount) {
    const std::string Out = CommandOutput("pdffonts " + Quoted(Pdf));
    FontCount = 0;
    bool All = true;
    size_t Line = Out.find("---");
    if (Line == std::string::npos) return false;
    Line = Out.find('\n', Line);
    while (Line != std::string::npos && Line + 1 < Out.size()) {
        const size_t End = Out.find('\n', Line + 1);
        const std::string Row = Out.substr(Line + 1, End - Line - 1);
        if (!Row.empty()) {
            ++FontCount;
            // Columns: name type encoding emb sub uni object ID; "emb" is the fourth from the end.
            std::vector<std::string> Words;
            for (size_t A = 0; A < Row.size();) {
                const size_t S = Row.find_first_not_of(' ', A);
                if (S == std::string::npos) break;
                const size_t E = Row.find(' ', S);
                Words.push_back(Row.substr(S, E == std::string::npos ? std::string::npos : E - S));
                A = E == std::string::npos ? Row.size() : E;
            }
            if (Words.size() < 7 || Words[Words.size() - 5] != "yes") All = false;
        }
        Line = End;
    }
    return All && FontCount > 0;
}

// The text of a PDF in the order it was drawn, without blanks and line breaks (vertical lines
// come out a character a line otherwise).
inline std::string PdfText(const std::string& Pdf) {
    std::string Text = CommandOutput("pdftotext -raw -enc UTF-8 " + Quoted(Pdf) + " -");
    std::erase_if(Text, [](char C) { return C == ' ' || C == '\n' || C == '\r' || C == '\f'; });
    return Text;
}

inline std::string FileBytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

// Files of a folder whose names start with a dot (the jobs' hidden outputs).
inline std::vector<std::string> HiddenFiles(const std::string& Folder) {
    std::vector<std::string> Names;
    for (const auto& E : std::filesystem::directory_iterator(Folder))
        if (E.path().filename().string()[0] == '.') Names.push_back(E.path().filename().string());
    return Names;
}

struct PrintTestWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    String Doc;
    std::string Folder;
    std::vector<String> Opened;

    explicit PrintTestWindow(const std::string& Text, const String& Style = u"A4印刷",
                             const std::string& Name = "novel.txt") {
        Doc = T.User.Document(Name, Text);
        Folder = T.User.Folder + "/docs";
        T.Start({Doc});
        Win = T.App->Win;
        if (!Win) return;
        TEditTextFile* File = Win->EditFile->GetTextFile();
        File->Option()->FileStyleName = Style;
        Win->ReflectWinStyle(true, true, false, false, true);
        OpenOutputFileHook = [this](const String& FileName) { Opened.push_back(FileName); };
        PrintProgressHook = nullptr;
    }
    ~PrintTestWindow() {
        OpenOutputFileHook = nullptr;
        PrintProgressHook = nullptr;
    }
    TWork* Work() const { return Win->FocusWork(); }
    std::string Path(const std::string& Name) const { return Folder + "/" + Name; }
    // The state every job must leave behind.
    void ExpectJobStateCleared() const {
        EXPECT_FALSE(Win->Printing);
        EXPECT_FALSE(Win->PdfPrinting);
        EXPECT_FALSE(T.App->Printing());
        EXPECT_FALSE(T.App->PdfPrinting());
        EXPECT_NE(DrawPlatform, dpPrint);
        EXPECT_FALSE(Win->PrintOpenOutputFile);
        for (int32_t i = 0; i < Win->EditFile->FileCount(); ++i) EXPECT_FALSE(Win->EditFile->IsTempFileForExportPdf(i));
    }
};
