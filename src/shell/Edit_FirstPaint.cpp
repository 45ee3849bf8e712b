// - Start-up timing (`shell/Edit_FirstPaint`): with `VELLUMO_FIRST_PAINT_EXIT=1` the editor form's
//   first rendered paint prints "first paint: <ms> ms" (from the moment the system started the
//   process, `Vcl_MsSinceProcessStart`: /proc's start time, 10 ms ticks) and ends the process at
//   once, writing nothing. bench/bench_firstpaint runs the real program this way on the corpus
//   novel repeated to 10 MB, once per built-in style, the style chosen by the document's option
//   file as a returning document's is (no hook in the program).
// - Start phases (`platform/Vcl_StartPhase`): with `VELLUMO_START_PHASES=1` the first rendered
//   paint also prints "start phases: main_ns=… process=W/C qt=… … total=W/C" (wall and main-thread
//   CPU ms per phase, exclusive, adding up to the first paint). The scopes: main (qt around the
//   toolkit, window around the main form, show around the show and the message loop), the
//   application object (settings; secrets around the user information), the start-up's settings
//   read, the document's read and option file, the window style (style; window around the parts
//   made), analysis and layout in `TWin::AnalyzeAndRefresh`, the paint; fonts and fontconfig in the
//   platform's font code and the font measures. bench_firstpaint prints them as a table.

#include "shell/Edit_FirstPaint.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Vcl_ProcessTime.h"
#include "platform/Vcl_StartPhase.h"

void ReportFirstPaint() {
    Vcl_StartPhasesReport();
    static const char* const Switch = std::getenv("VELLUMO_FIRST_PAINT_EXIT");
    if (!Switch || std::strcmp(Switch, "1") != 0) return;
    std::printf("first paint: %.0f ms\n", Vcl_MsSinceProcessStart());
    std::fflush(stdout);
    // Nothing is saved: the run measured the start, it did not edit.
    std::_Exit(0);
}
