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
