// How the own-tag readers, the web-novel ruby reader and the bookmark list scale on the inputs
// that once made them quadratic: one paragraph of N UTF-16 elements for N = 10K, 100K, 1M, 10M.
// For every routine it prints the CPU time of this thread per size, user and system (the best of
// three runs, as the machine may be shared; the system part and the page faults of the routine
// beside it: a fault is the first touch of a fresh page, and the count does not depend on the
// load of the machine), the ratio of that time to the size ten times smaller
// (linear cost gives about 10) and, for readers that return records, the bytes the records hold
// per element of the paragraph. A size is skipped once the size before it took longer than
// VELLUMO_SCALING_LIMIT seconds (default 5), so an old quadratic reader still finishes.
//
// Run: build/bench_vlnovel_scaling [largest size, default 10000000] [text a row's name holds]
//      [smallest size, default 10000]

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BenchCorpus.h"
#include "document/Unit_NovelMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_Memory.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_FileOption.h"

namespace {

// Bytes the allocator has handed out and not yet taken back (read only; the allocator is left as
// it is), with the large blocks mapped on their own beside it.
int64_t HeapInUse() {
    const struct mallinfo2 Info = mallinfo2();
    return static_cast<int64_t>(Info.uordblks + Info.hblkhd) + Vcl_LargeBytesMapped();
}

// Unit repeated until the string holds N elements (the last copy cut), then Tail.
String Repeated(const String& Unit, size_t N, const String& Tail = String()) {
    String S;
    S.reserve(N);
    const size_t Body = N > Tail.size() ? N - Tail.size() : 0;
    while (S.size() < Body) S += Unit;
    S.resize(Body);
    return S + Tail;
}

// "[<i]猫[>i=bl]である。" with i counting the runs.
String NumberedRuns(size_t N, const String& Codes) {
    String S;
    S.reserve(N + 32);
    for (int32_t I = 0; S.size() < N; ++I) {
        const String Id = IntToStr(I);
        S += u"[<" + Id + u"]猫[>" + Id + u"=" + Codes + u"]である。";
    }
    return S;
}

// A word of up to 50,000 kanji and bar-less rubies after it; the rubies' brackets are hidden as
// the view hides them when the Aozora notation is on too.
struct RRubyInput {
    String S;
    ABoolean Hidden;
};
RRubyInput LongWordThenRubies(size_t N) {
    RRubyInput R;
    const size_t Word = std::min<size_t>(50000, N / 2);
    R.S.assign(Word, u'漢');
    while (R.S.size() + 4 <= N) R.S += u"《かん》";
    R.S.resize(N, u'字');
    R.Hidden.assign(R.S.size() + 1, false);
    for (size_t I = Word; I < R.S.size(); ++I)
        if (R.S[I] != u'字') R.Hidden[I + 1] = true;
    return R;
}

// The corpus as one paragraph of own tags: every ruby a ruby run, every note a note run.
String OwnTagNovel(size_t N) {
    static const String Source = [] {
        const String Text = Utf8ToString(ReadCorpus());
        String R;
        int32_t Id = 0;
        for (size_t I = 0; I < Text.size(); ++I) {
            const Char C = Text[I];
            if (C == u'\r' || C == u'\n' || C == u'｜') continue;
            const bool Ruby = C == u'《';
            const bool Note = Text.compare(I, 2, u"［＃") == 0;
            const size_t End = Ruby ? Text.find(u'》', I) : Note ? Text.find(u'］', I) : String::npos;
            if (End == String::npos || R.empty()) {
                R += C;
                continue;
            }
            const Char Base = R.back();
            R.pop_back();
            const String IdText = IntToStr(Id++);
            const size_t From = I + (Ruby ? 1 : 2);
            R += u"[<" + IdText + u"]" + String(1, Base) + u"[>" + IdText + u"=" +
                 (Ruby ? u"rb" : u"nt") + Text.substr(From, End - From) + u"]";
            I = End;
        }
        return R;
    }();
    if (Source.empty()) return String();
    return Repeated(Source, N);
}

struct RResult {
    double Seconds = 0;  // CPU time of this thread, user and system
    double System = 0;   // the part in system mode (the system counts it in clock ticks)
    int64_t Faults = 0;  // page faults the routine took (first touches of fresh pages)
    int64_t Bytes = -1;  // what the returned records hold; -1 when none are returned
};

double ThreadCpuSeconds() {
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return static_cast<double>(T.tv_sec) + static_cast<double>(T.tv_nsec) / 1e9;
}
double ThreadSystemSeconds() {
    struct rusage U {};
    getrusage(RUSAGE_THREAD, &U);
    return static_cast<double>(U.ru_stime.tv_sec) + static_cast<double>(U.ru_stime.tv_usec) / 1e6;
}
int64_t ThreadFaults() {
    struct rusage U {};
    getrusage(RUSAGE_THREAD, &U);
    return static_cast<int64_t>(U.ru_minflt + U.ru_majflt);
}

// Times Routine alone; it returns the bytes its records hold, or -1.
template <typename F>
RResult Measure(F&& Routine) {
    RResult R;
    const double Cpu0 = ThreadCpuSeconds();
    const double System0 = ThreadSystemSeconds();
    const int64_t Faults0 = ThreadFaults();
    R.Bytes = Routine();
    R.Seconds = ThreadCpuSeconds() - Cpu0;
    R.System = ThreadSystemSeconds() - System0;
    R.Faults = ThreadFaults() - Faults0;
    return R;
}

struct RRow {
    const char* Name;
    // Makes the input of one size and measures the routine on it once.
    std::function<RResult(size_t)> Run;
    size_t Smallest = 10000;
    size_t Largest = 0;  // 0: the program's largest size
};

double LimitSeconds() {
    const char* Text = std::getenv("VELLUMO_SCALING_LIMIT");
    return Text ? std::atof(Text) : 5.0;
}

void RunRow(const RRow& Row, size_t Largest, size_t Smallest) {
    std::printf("%-58s", Row.Name);
    double Previous = 0;
    bool Skip = false;
    const size_t Last = Row.Largest ? std::min(Row.Largest, Largest) : Largest;
    std::string Bytes;
    const size_t First = std::max(Row.Smallest, Smallest);
    for (size_t N = First; N <= Last; N *= 10) {
        if (Skip) {
            std::printf(" | %34s %6s", "skipped", "");
            continue;
        }
        if (N == First) Row.Run(N);  // warms the corpus and the allocator once
        RResult R = Row.Run(N);
        for (int Again = 0; Again < 2; ++Again) {
            const RResult Next = Row.Run(N);
            if (Next.Seconds < R.Seconds) R = Next;
        }
        const double Seconds = R.Seconds;
        const int64_t Held = R.Bytes;
        char Ratio[16] = "";
        if (Previous > 0) std::snprintf(Ratio, sizeof Ratio, "x%.1f", Seconds / Previous);
        std::printf(" | %9.2fms (sys %5.0f flt %6lld) %6s", Seconds * 1000, R.System * 1000,
                    static_cast<long long>(R.Faults), Ratio);
        if (Held >= 0 && N == Last) {
            char B[32];
            std::snprintf(B, sizeof B, "%.1f B/element", static_cast<double>(Held) / static_cast<double>(N));
            Bytes = B;
        }
        Previous = Seconds;
        Skip = Seconds > LimitSeconds();
    }
    std::printf(" | %s\n", Bytes.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const size_t Largest = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
    const std::string Only = argc > 2 ? argv[2] : "";
    const size_t Smallest = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 10000;
    const String Cat = u"[<1]猫";
    // The bytes that the records returned by Read hold.
    auto Held = [](auto&& Read) {
        return Measure([&] {
            const int64_t Before = HeapInUse();
            const auto Records = Read();
            return HeapInUse() - Before;
        });
    };
    auto Edit = [](String S, auto&& Change) {
        return Measure([&] {
            Change(S);
            return int64_t(-1);
        });
    };
    const std::vector<RRow> Rows = {
        {"GetVlMarkupInfos: [<1]猫 repeated, closed once",
         [&](size_t N) {
             const String S = Repeated(Cat, N, u"[>1=bl]");
             return Held([&] { return GetVlMarkupInfos(S, ABoolean()); });
         }},
        {"GetVlMarkupInfos: [<i]猫[>i=bl]である。",
         [&](size_t N) {
             const String S = NumberedRuns(N, u"bl");
             return Held([&] { return GetVlMarkupInfos(S, ABoolean()); });
         }},
        {"GetVlMarkupInfos: own-tag novel, tags hidden",
         [&](size_t N) {
             const String S = OwnTagNovel(N);
             ABoolean Hidden(S.size() + 1, false);
             MakeVlMarkupHiddenElements(S, Hidden);
             return Held([&] { return GetVlMarkupInfos(S, Hidden); });
         }},
        {"RenumberVlMarkupRuns: [<1]猫 repeated, closed once",
         [&](size_t N) { return Edit(Repeated(Cat, N, u"[>1=bl]"), [](String& S) { RenumberVlMarkupRuns(0, S); }); }},
        {"RenumberVlMarkupRuns: [<i]猫[>i=bl]である。",
         [&](size_t N) { return Edit(NumberedRuns(N, u"bl"), [](String& S) { RenumberVlMarkupRuns(0, S); }); }},
        {"DeleteVlMarkupRunsBefore: [<1]猫 repeated, closed once",
         [&](size_t N) {
             return Edit(Repeated(Cat, N, u"[>1=bl]"),
                         [](String& S) { DeleteVlMarkupRunsBefore(static_cast<int32_t>(S.size()), S); });
         }},
        {"DeleteVlMarkupRunsBefore: [<i]猫[>i=bl]である。",
         [&](size_t N) {
             return Edit(NumberedRuns(N, u"bl"),
                         [](String& S) { DeleteVlMarkupRunsBefore(static_cast<int32_t>(S.size()), S); });
         }},
        {"DeleteVlMarkupRunsFrom: [<1]猫 repeated, closed once",
         [&](size_t N) { return Edit(Repeated(Cat, N, u"[>1=bl]"), [](String& S) { DeleteVlMarkupRunsFrom(1, S); }); }},
        {"DeleteVlMarkupRunsFrom: [<i]猫[>i=bl]である。",
         [&](size_t N) { return Edit(NumberedRuns(N, u"bl"), [](String& S) { DeleteVlMarkupRunsFrom(1, S); }); }},
        {"NoteIndexOfPosition: [<i]猫[>i=bl]である。, no note",
         [&](size_t N) {
             return Edit(NumberedRuns(N, u"bl"),
                         [](String& S) { NoteIndexOfPosition(S, static_cast<int32_t>(S.size())); });
         }},
        {"GetVlMarkupNoteInfos: own-tag novel as one paragraph",
         [&](size_t N) {
             const String S = OwnTagNovel(N);
             return Held([&] {
                 ANoteInfo Notes;
                 int32_t Count = 0;
                 GetVlMarkupNoteInfos(S, 0, 1, Notes, Count);
                 return Notes;
             });
         }},
        {"GetVlMarkupNoteInfos: [<i]猫[>i=nt注]である。",
         [&](size_t N) {
             const String S = NumberedRuns(N, u"nt注");
             return Held([&] {
                 ANoteInfo Notes;
                 int32_t Count = 0;
                 GetVlMarkupNoteInfos(S, 0, 1, Notes, Count);
                 return Notes;
             });
         }},
        {"GetNovelMarkupInfos (bar-less): long word, then rubies",
         [&](size_t N) {
             const RRubyInput In = LongWordThenRubies(N);
             RMarkupStatus Status;
             Status.Reflect(false, true, true, nlkKakuyomu);
             return Held([&] { return GetNovelMarkupInfos(In.S, Status, In.Hidden); });
         }},
        {"AddBookmark: string numbers in random order",
         [&](size_t N) {
             return Measure([&] {
                 TEditFileOption Option;
                 std::mt19937 Random(7);
                 for (size_t I = 0; I < N / 10; ++I)
                     Option.AddBookmark(static_cast<int32_t>(Random() % (N * 10)));
                 return int64_t(-1);
             });
         },
         10000, 1000000},
        {"AddBookmark: string numbers in order",
         [&](size_t N) {
             return Measure([&] {
                 TEditFileOption Option;
                 for (size_t I = 0; I < N / 10; ++I) Option.AddBookmark(static_cast<int32_t>(I));
                 return int64_t(-1);
             });
         }},
    };
    std::printf("Sizes in UTF-16 elements (bookmarks: a tenth of the size); CPU time, user and system (of it in system\n"
                "mode, ms, counted in clock ticks; flt: page faults of the routine); xN = CPU time against the size ten\n"
                "times smaller.\n");
    std::printf("%-58s", "routine: input");
    for (size_t N = std::max<size_t>(Smallest, 10000); N <= Largest; N *= 10) std::printf(" | %41zu", N);
    std::printf(" | records at the largest size\n");
    for (const RRow& Row : Rows)
        if (std::string(Row.Name).find(Only) != std::string::npos) RunRow(Row, Largest, Smallest);
    return 0;
}
