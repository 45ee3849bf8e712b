/*
 * Pumps messages once before blocking; a zero or negative time skips the sleep.
 */
#include "base/All_Timer.h"

#include <chrono>
#include <thread>

#include "platform/Vcl_Application.h"

void All_Sleep(int32_t Milliseconds) {
    Vcl_ProcessMessages();
    if (Milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}
