#pragma once
// Start-up timing: with VELLUMO_FIRST_PAINT_EXIT=1 in the environment the program prints
// "first paint: <ms> ms" (the time from process start to the first painted page of the editor
// window) to standard output and ends at once, without writing its settings. The start-up
// benchmark (bench/bench_firstpaint) runs the program this way; without the variable it does
// nothing.

// Called after the editor window has rendered its panes.
void ReportFirstPaint();
