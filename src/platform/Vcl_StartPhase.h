#pragma once
// Where a start goes: with VELLUMO_START_PHASES=1 in the environment the program times the phases
// of its start up to the first painted page and, when that page is painted, writes one line to
// standard output (before the first-paint line when that is asked for too):
//   start phases: main_ns=<N> process=<W>/<C> qt=<W>/<C> ... other=<W>/<C> total=<W>/<C>
// W is the wall time in milliseconds, C the processor time of the program's main thread in
// milliseconds. Phases nest: time spent in a phase opened inside another counts to the inner one
// alone, so the phases add up to the total. "process" runs from the moment the system started the
// process to main (libraries loaded, static data made; its wall time has the 10 ms grain of the
// process table, its processor time is exact); main_ns is the monotonic clock at main, so that a
// program that started this one can time "process" to the microsecond. "other" is what no phase
// took. Only the main thread is timed. Without the variable a phase costs the test of a flag.

#include <cstdint>

enum TStartPhaseKind : int32_t {
    spProcess,     // exec to main
    spQt,          // the toolkit's application object and its platform plugin
    spFontConfig,  // the font configuration and the system's font list
    spFonts,       // fonts opened, matched and measured
    spSecrets,     // the secret store asked
    spSettings,    // the application's and the document's settings read
    spWindow,      // the window and its parts, menus and bars made
    spShow,        // the window shown on the screen
    spRead,        // the document read
    spStyle,       // the style applied (what the other phases inside it leave)
    spAnalysis,    // the text analysed (strings and lines)
    spLayout,      // wrap widths, view tables and rectangles laid out
    spPaint,       // the first page painted and put on the screen
    spOther,       // the rest
    spCount
};

// The phase's name as the line writes it.
const char* StartPhaseName(TStartPhaseKind Kind);

// Times its lifetime as Kind (on the main thread, before the report).
class TStartPhase {
public:
    explicit TStartPhase(TStartPhaseKind Kind);
    ~TStartPhase();
    TStartPhase(const TStartPhase&) = delete;
    TStartPhase& operator=(const TStartPhase&) = delete;

private:
    bool FActive = false;
};

// First thing in main: the timing starts here (when asked for).
void Vcl_StartPhasesBegin();
// Writes the line once and ends the timing; nothing when not asked for.
void Vcl_StartPhasesReport();
