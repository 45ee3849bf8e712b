#pragma once
// How long this process has run: from the moment the system started it (before the program's
// libraries were loaded) to now, in milliseconds, as the system's process table counts it (its
// clock ticks are 10 ms on most systems). -1 when the system does not tell.

double Vcl_MsSinceProcessStart();
