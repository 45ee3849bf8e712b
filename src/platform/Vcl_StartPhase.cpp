#include "platform/Vcl_StartPhase.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/Vcl_ProcessTime.h"

namespace {

struct RPhaseClock {
    double Wall = 0;  // ms
    double Cpu = 0;   // ms
};

double ClockMs(clockid_t Clock) {
    timespec T{};
    clock_gettime(Clock, &T);
    return T.tv_sec * 1000.0 + T.tv_nsec / 1e6;
}

RPhaseClock Now() { return {ClockMs(CLOCK_MONOTONIC), ClockMs(CLOCK_THREAD_CPUTIME_ID)}; }

struct RPhases {
    bool Timing = false;
    std::thread::id MainThread;
    RPhaseClock Spent[spCount];
    // The open phases, innermost last; time goes to the innermost (to "other" when none is open).
    TStartPhaseKind Open[64];
    int32_t Depth = 0;
    RPhaseClock Last;
    int64_t MainNs = 0;

    TStartPhaseKind Current() const { return Depth > 0 ? Open[Depth - 1] : spOther; }
    // What passed since the last switch goes to the phase open until now.
    void Charge() {
        const RPhaseClock T = Now();
        Spent[Current()].Wall += T.Wall - Last.Wall;
        Spent[Current()].Cpu += T.Cpu - Last.Cpu;
        Last = T;
    }
};

RPhases& Phases() {
    static RPhases P;
    return P;
}

}  // namespace

const char* StartPhaseName(TStartPhaseKind Kind) {
    static const char* const Names[spCount] = {"process", "qt",       "fontconfig", "fonts", "secrets",
                                               "settings", "window",  "show",       "read",  "style",
                                               "analysis", "layout",  "paint",      "other"};
    return Kind >= 0 && Kind < spCount ? Names[Kind] : "?";
}

TStartPhase::TStartPhase(TStartPhaseKind Kind) {
    RPhases& P = Phases();
    if (!P.Timing || P.Depth >= static_cast<int32_t>(std::size(P.Open)) || std::this_thread::get_id() != P.MainThread)
        return;
    P.Charge();
    P.Open[P.Depth++] = Kind;
    FActive = true;
}

TStartPhase::~TStartPhase() {
    RPhases& P = Phases();
    // The report may have come inside this phase: the timing is over then.
    if (!FActive || !P.Timing) return;
    P.Charge();
    --P.Depth;
}

void Vcl_StartPhasesBegin() {
    const char* Switch = std::getenv("VELLUMO_START_PHASES");
    if (!Switch || std::strcmp(Switch, "1") != 0) return;
    RPhases& P = Phases();
    P.Timing = true;
    P.MainThread = std::this_thread::get_id();
    P.Last = Now();
    timespec T{};
    clock_gettime(CLOCK_MONOTONIC, &T);
    P.MainNs = int64_t(T.tv_sec) * 1000000000 + T.tv_nsec;
    // Until main the process ran alone on this thread: its processor time so far is the start's.
    P.Spent[spProcess] = {Vcl_MsSinceProcessStart(), P.Last.Cpu};
}

void Vcl_StartPhasesReport() {
    RPhases& P = Phases();
    if (!P.Timing || std::this_thread::get_id() != P.MainThread) return;
    P.Charge();
    P.Timing = false;
    std::string Line = "start phases: main_ns=" + std::to_string(P.MainNs);
    RPhaseClock Total;
    char Figure[64];
    for (int32_t K = 0; K < spCount; ++K) {
        std::snprintf(Figure, sizeof Figure, " %s=%.1f/%.1f", StartPhaseName(TStartPhaseKind(K)), P.Spent[K].Wall,
                      P.Spent[K].Cpu);
        Line += Figure;
        Total.Wall += P.Spent[K].Wall;
        Total.Cpu += P.Spent[K].Cpu;
    }
    std::snprintf(Figure, sizeof Figure, " total=%.1f/%.1f\n", Total.Wall, Total.Cpu);
    Line += Figure;
    std::fputs(Line.c_str(), stdout);
    std::fflush(stdout);
}
