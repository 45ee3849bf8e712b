#pragma once
// Waiting on the main thread while the window messages that are already waiting still run.

#include <cstdint>

// Runs the waiting window messages once, then sleeps Milliseconds on the calling thread.
void All_Sleep(int32_t Milliseconds);
