// How the Aozora Bunko readers scale with the length of one paragraph, on the inputs that once
// made them slow: the same piece of notation repeated (and a few shapes around it) at 10K, 100K,
// 1M and 10M UTF-16 elements. For each size it prints the time of one call (wall, and the CPU
// time of this thread in user and system mode: the best of three batches, as the machine may be
// shared), MB/s of UTF-16 text (2 bytes per element) per CPU second, the CPU time ratio to the
// size ten times smaller (a linear reader stays near 10) and the bytes per element the result
// keeps on the heap. A last table reads the whole
// corpus (every paragraph, repeated to 10 MB) as the string table, the line breaker and the view
// do.
//
// Memory is read from the C library's allocator statistics (mallinfo2): the program's allocator
// stays the system's own. A size whose call is projected to take longer than a minute (the one
// ten times smaller took over two seconds) or to hold more than 5 GB is not run, and the table
// says so.
//
// Arguments: --min=N and --max=N run the sizes from N elements (default 10000) up to N (default
// 10000000); --only=TEXT runs the inputs whose name holds TEXT; --no-corpus skips the corpus.

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BenchCorpus.h"
#include "document/Unit_AozoraMarkup.h"
#include "platform/Vcl_String.h"

namespace {

using Clock = std::chrono::steady_clock;

// A paragraph of about N elements, and what is read of it.
struct RCase {
    const char* Name;
    std::function<String(size_t N)> Make;
    std::function<AAozoraMarkupInfo(const String& S, const ABoolean& Hidden)> Read;
};

String Repeat(const String& Unit, size_t N) {
    String S;
    S.reserve(N + Unit.size());
    while (S.size() + Unit.size() <= N) S += Unit;
    return S;
}

AAozoraMarkupInfo Notes(const String& S, const ABoolean& Hidden) {
    return GetAozoraMarkupInfos(S, false, true, Hidden);
}
AAozoraMarkupInfo LayoutNotes(const String& S, const ABoolean& Hidden) {
    return GetAozoraMarkupInfos(S, true, true, Hidden);
}
AAozoraMarkupInfo Rubies(const String& S, const ABoolean& Hidden) { return GetAozoraRubiInfos(S, Hidden); }

const String Gaiji = u"［＃「木＋吶のつくり」、第3水準1-85-54］";

// Left-ruby block starts, each closed by the one end note whose quote fills the rest of N.
String BlockStartsWithOneEndNote(size_t N) {
    String S = Repeat(u"［＃左にルビ付き］猫", N / 2);
    S += u"［＃左に「" + Repeat(u"あ", N - S.size() - 16) + u"」のルビ付き終わり］";
    return S;
}

// The notes, then the small-character kind of every element, as line breaking asks for them.
AAozoraMarkupInfo RowKinds(AAozoraMarkupInfo Infos, const String& S) {
    int32_t Small = 0;
    for (int32_t E = 1; E <= static_cast<int32_t>(S.size()); ++E) {
        RSmallCharInfoForCharSize Info;
        GetAozoraVerticalRowKind(S, E, Infos, Info);
        Small += Info.Kind != sckNone;
    }
    volatile int32_t Kept = Small;
    (void)Kept;
    return Infos;
}

std::vector<RCase> Cases() {
    return {
        {"quote notes 猫［＃「猫」に傍点］", [](size_t N) { return Repeat(u"猫［＃「猫」に傍点］", N); }, Notes},
        {"return marks 一［＃二］", [](size_t N) { return Repeat(u"一［＃二］", N); }, Notes},
        {"gaiji notes without ※ in a row", [](size_t N) { return Repeat(Gaiji, N); }, Notes},
        {"block starts, one end note with a long quote", BlockStartsWithOneEndNote, Notes},
        {"block starts, line breaker", [](size_t N) { return Repeat(u"［＃縦中横］12［＃縦中横終わり］", N); },
         LayoutNotes},
        {"small kinds of every element, 一［＃二］", [](size_t N) { return Repeat(u"一［＃二］", N); },
         [](const String& S, const ABoolean& Hidden) { return RowKinds(LayoutNotes(S, Hidden), S); }},
        {"small kinds of every element, one end note", BlockStartsWithOneEndNote,
         [](const String& S, const ABoolean& Hidden) { return RowKinds(Notes(S, Hidden), S); }},
        {"ruby 漢《かん》", [](size_t N) { return Repeat(u"漢《かん》", N); }, Rubies},
        {"rubies after one long word",
         [](size_t N) {
             String S = Repeat(u"漢", N / 2);
             S += Repeat(u"《か》", N - S.size());
             return S;
         },
         Rubies},
    };
}

// The heap in use: small blocks and the large ones the allocator maps on their own.
size_t HeapInUse() {
    const struct mallinfo2 M = mallinfo2();
    return M.uordblks + M.hblkhd;
}

// The CPU time this thread has used, user and system apart, in seconds: the machine may be
// shared, so the wall time alone says little.
struct RCpu {
    double User = 0;
    double System = 0;
};
RCpu ThreadCpu() {
    struct rusage U {};
    getrusage(RUSAGE_THREAD, &U);
    return {static_cast<double>(U.ru_utime.tv_sec) + static_cast<double>(U.ru_utime.tv_usec) / 1e6,
            static_cast<double>(U.ru_stime.tv_sec) + static_cast<double>(U.ru_stime.tv_usec) / 1e6};
}

// The time of one call in seconds, wall and CPU (user and system), and the heap the result holds
// while it lives.
struct RMeasure {
    double Seconds = 0;
    double User = 0;
    double System = 0;
    double BytesPerElement = 0;
};

RMeasure Measure(const RCase& C, const String& S, const ABoolean& Hidden) {
    RMeasure M;
    // The heap the result keeps, read while it is alive.
    const size_t Before = HeapInUse();
    size_t Held = 0;
    {
        const AAozoraMarkupInfo Infos = C.Read(S, Hidden);
        const size_t After = HeapInUse();
        Held = After > Before ? After - Before : 0;
    }
    M.BytesPerElement = static_cast<double>(Held) / static_cast<double>(S.size());
    // Three batches of calls, each at least 0.1 s of CPU time; the batch with the least CPU time
    // a call is reported (the other programs on a shared machine only ever add to it).
    M.User = M.System = 1e9;
    for (int Batch = 0; Batch < 3; ++Batch) {
        int Runs = 0;
        const Clock::time_point Start = Clock::now();
        const RCpu CpuStart = ThreadCpu();
        RCpu Cpu;
        do {
            volatile size_t Made = C.Read(S, Hidden).size();
            (void)Made;
            ++Runs;
            Cpu = ThreadCpu();
            Cpu.User -= CpuStart.User;
            Cpu.System -= CpuStart.System;
        } while (Cpu.User + Cpu.System < 0.1);
        if ((Cpu.User + Cpu.System) / Runs < M.User + M.System) {
            M.Seconds = std::chrono::duration<double>(Clock::now() - Start).count() / Runs;
            M.User = Cpu.User / Runs;
            M.System = Cpu.System / Runs;
        }
    }
    return M;
}

void Scaling(size_t MinSize, size_t MaxSize, const char* Only) {
    std::printf("Aozora readers on one paragraph (time of one call, wall and CPU user + system; ratio = CPU time / CPU\n"
                "time at a tenth of the size; MB/s of CPU time)\n");
    std::printf("%-46s %10s %12s %12s %12s %10s %8s %10s\n", "input", "elements", "wall", "user", "system", "MB/s",
                "ratio", "B/element");
    for (const RCase& C : Cases()) {
        if (Only && !std::strstr(C.Name, Only)) continue;
        double Previous = 0;
        double PreviousBytes = 0;
        for (size_t N = 10000; N <= MaxSize; N *= 10) {
            if (N < MinSize) continue;
            if (Previous > 2.0 || PreviousBytes > 500) {
                std::printf("%-46s %10zu %12s\n", C.Name, N, "not run");
                continue;
            }
            const String S = C.Make(N);
            ABoolean Hidden;
            MakeAozoraHiddenElements(S, Hidden);
            const RMeasure M = Measure(C, S, Hidden);
            const double Cpu = M.User + M.System;
            const double MBps = static_cast<double>(S.size()) * 2 / 1e6 / Cpu;
            char Ratio[16] = "";
            if (Previous > 0) std::snprintf(Ratio, sizeof Ratio, "%.1f", Cpu / Previous);
            std::printf("%-46s %10zu %9.3f ms %9.3f ms %9.3f ms %10.1f %8s %10.1f\n", C.Name, S.size(),
                        M.Seconds * 1e3, M.User * 1e3, M.System * 1e3, MBps, Ratio, M.BytesPerElement);
            std::fflush(stdout);
            Previous = Cpu;
            PreviousBytes = M.BytesPerElement;
        }
    }
}

// The corpus repeated to about 10 MB of UTF-16, one string per paragraph (every paragraph).
AString CorpusParagraphs() {
    AString Lines;
    const std::string All = ReadCorpus();
    if (All.empty()) return Lines;
    std::vector<String> Once;
    size_t From = 0;
    while (From < All.size()) {
        size_t Cut = All.find('\n', From);
        if (Cut == std::string::npos) Cut = All.size();
        std::string Line = All.substr(From, Cut - From);
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Once.push_back(Utf8ToString(Line));
        From = Cut + 1;
    }
    size_t Elements = 0;
    while (Elements < 5u * 1024 * 1024)
        for (const String& L : Once) {
            Lines.push_back(L);
            Elements += L.size();
        }
    return Lines;
}

void Corpus() {
    const AString Lines = CorpusParagraphs();
    if (Lines.empty()) {
        std::printf("\ncorpus folder absent: no corpus figures\n");
        return;
    }
    size_t Elements = 0;
    for (const String& L : Lines) Elements += L.size();
    std::vector<ABoolean> Masks(Lines.size());
    // What the string table, the line breaker and the view read of every paragraph.
    const auto Pass = [&](bool WithMask) {
        RAozoraBlock Block;
        Block.Init();
        size_t Made = 0;
        for (size_t I = 0; I < Lines.size(); ++I) {
            const String& S = Lines[I];
            ABoolean& Hidden = Masks[I];
            if (WithMask) {
                Hidden.clear();
                MakeAozoraHiddenElements(S, Hidden);
            }
            AnalyzeAozoraBlock(S, Block);
            Made += GetAozoraMarkupInfos(S, true, true, Hidden).size();
            Made += GetAozoraMarkupInfos(S, false, true, Hidden).size();
            Made += GetAozoraRubiInfos(S, Hidden).size();
            Made += GetAozoraAccents(S, Hidden).size();
            Made += GetAozoraKunojitens(S, Hidden).size();
        }
        return Made;
    };
    Pass(true);
    double Best = 1e9;
    for (int Run = 0; Run < 3; ++Run) {
        const Clock::time_point Start = Clock::now();
        volatile size_t Made = Pass(true);
        (void)Made;
        Best = std::min(Best, std::chrono::duration<double>(Clock::now() - Start).count());
    }
    std::printf("\nThe corpus, every paragraph, %zu paragraphs, %.1f MB of UTF-16\n", Lines.size(),
                static_cast<double>(Elements) * 2 / 1e6);
    std::printf("  hidden elements, paragraph state, notes (line breaker and view), ruby, accents, repeat marks: "
                "%.1f ms, %.1f MB/s\n",
                Best * 1e3, static_cast<double>(Elements) * 2 / 1e6 / Best);

    // Each reader on its own, for where the time goes.
    struct RReader {
        const char* Name;
        std::function<size_t(size_t I)> Read;
    };
    RAozoraBlock Block;
    const RReader Readers[] = {
        {"hidden elements", [&](size_t I) {
             ABoolean Hidden;
             return static_cast<size_t>(MakeAozoraHiddenElements(Lines[I], Hidden));
         }},
        {"paragraph state", [&](size_t I) {
             AnalyzeAozoraBlock(Lines[I], Block);
             return static_cast<size_t>(Block.JisageIndent.IndentHankakuLength);
         }},
        {"notes, line breaker", [&](size_t I) { return GetAozoraMarkupInfos(Lines[I], true, true, Masks[I]).size(); }},
        {"notes, view", [&](size_t I) { return GetAozoraMarkupInfos(Lines[I], false, true, Masks[I]).size(); }},
        {"ruby", [&](size_t I) { return GetAozoraRubiInfos(Lines[I], Masks[I]).size(); }},
        {"accents", [&](size_t I) { return GetAozoraAccents(Lines[I], Masks[I]).size(); }},
        {"repeat marks", [&](size_t I) { return GetAozoraKunojitens(Lines[I], Masks[I]).size(); }},
    };
    for (const RReader& R : Readers) {
        Block.Init();
        const Clock::time_point Start = Clock::now();
        size_t Made = 0;
        for (size_t I = 0; I < Lines.size(); ++I) Made += R.Read(I);
        const double Seconds = std::chrono::duration<double>(Clock::now() - Start).count();
        std::printf("    %-22s %8.1f MB/s (%zu)\n", R.Name, static_cast<double>(Elements) * 2 / 1e6 / Seconds, Made);
    }

    // The records one pass keeps when every paragraph's notes and ruby are held at once, as the
    // view holds those of the paragraphs it shows.
    const size_t Before = HeapInUse();
    {
        std::vector<AAozoraMarkupInfo> Held;
        Held.reserve(Lines.size() * 2);
        for (size_t I = 0; I < Lines.size(); ++I) {
            Held.push_back(GetAozoraMarkupInfos(Lines[I], false, true, Masks[I]));
            Held.push_back(GetAozoraRubiInfos(Lines[I], Masks[I]));
        }
        const size_t After = HeapInUse();
        std::printf("  notes and ruby of every paragraph held at once: %.2f B/element\n",
                    static_cast<double>(After - Before) / static_cast<double>(Elements));
    }
}

// The corpus with a ruby every 5 characters: a visible character in five gets a two-kana ruby.
void DenseRuby() {
    const AString Lines = CorpusParagraphs();
    if (Lines.empty()) return;
    AString Dense;
    size_t Elements = 0;
    for (const String& L : Lines) {
        String S;
        S.reserve(L.size() * 2);
        for (size_t I = 0; I < L.size(); ++I) {
            S += L[I];
            if (I % 5 == 4) S += u"《るび》";
        }
        Elements += S.size();
        Dense.push_back(std::move(S));
    }
    std::vector<ABoolean> Masks(Dense.size());
    for (size_t I = 0; I < Dense.size(); ++I) MakeAozoraHiddenElements(Dense[I], Masks[I]);
    const size_t Before = HeapInUse();
    const Clock::time_point Start = Clock::now();
    std::vector<AAozoraMarkupInfo> Held;
    Held.reserve(Dense.size());
    for (size_t I = 0; I < Dense.size(); ++I) Held.push_back(GetAozoraRubiInfos(Dense[I], Masks[I]));
    const double Seconds = std::chrono::duration<double>(Clock::now() - Start).count();
    const size_t After = HeapInUse();
    std::printf("\nThe corpus with a ruby every 5 characters, %.1f MB of UTF-16\n",
                static_cast<double>(Elements) * 2 / 1e6);
    std::printf("  ruby of every paragraph, first calls with every result kept: %.1f MB/s, records held: %.2f B/element\n",
                static_cast<double>(Elements) * 2 / 1e6 / Seconds,
                static_cast<double>(After - Before) / static_cast<double>(Elements));
}

}  // namespace

int main(int argc, char** argv) {
    size_t MinSize = 0;
    size_t MaxSize = 10000000;
    bool WithCorpus = true;
    const char* Only = nullptr;
    for (int I = 1; I < argc; ++I) {
        if (std::strncmp(argv[I], "--max=", 6) == 0) MaxSize = std::strtoull(argv[I] + 6, nullptr, 10);
        if (std::strncmp(argv[I], "--min=", 6) == 0) MinSize = std::strtoull(argv[I] + 6, nullptr, 10);
        if (std::strcmp(argv[I], "--no-corpus") == 0) WithCorpus = false;
        if (std::strncmp(argv[I], "--only=", 7) == 0) Only = argv[I] + 7;
    }
    Scaling(MinSize, MaxSize, Only);
    if (WithCorpus) {
        Corpus();
        DenseRuby();
    }
    return 0;
}
