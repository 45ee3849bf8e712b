// Putting a form's back buffer on the screen: a 2560 × 1440 window after a full draw, and after a
// 40-pixel band was drawn and shown alone (what caret flashes and partial redraws do). Reported
// in milliseconds per show; the band should cost about its share of the window, not the whole.
// Runs on the headless platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "drawing/All_Draw.h"
#include "parts/Form_Base.h"
#include "platform/Vcl_Application.h"

namespace {

constexpr int32_t kWidth = 2560;
constexpr int32_t kHeight = 1440;
constexpr int32_t kBand = 40;

const bool headless = (::setenv("QT_QPA_PLATFORM", "offscreen", 0), true);

class TBenchForm : public TFormBase {
public:
    TBenchForm() : TFormBase(nullptr) {
        SetClientSize(kWidth, kHeight);
        Show();
        // The window is on the screen (exposed) only after the desktop has answered.
        for (int i = 0; i < 10; ++i) Vcl_ProcessMessages();
    }
    void FormPaintBack() override {
        AllDrawFillRect(GetFormClientRect(), 0xFFF4F1EA);
        for (int32_t y = 0; y < kHeight; y += 32) AllDrawFillRect(TRect{0, y, kWidth, y + 2}, 0xFF9AA7B0);
    }
};

TBenchForm& Form() {
    static TBenchForm form;
    return form;
}

// Draws everything into the back buffer, then shows all of it.
void BM_ShowAfterFullDraw(benchmark::State& state) {
    TBenchForm& form = Form();
    for (auto _ : state) form.FormDraw();
    state.SetLabel(std::to_string(form.ClientWidth()) + "x" + std::to_string(form.ClientHeight()) +
                   " drawn and shown");
}

// Shows the whole buffer without drawing (the copy alone).
void BM_ShowWholeBuffer(benchmark::State& state) {
    TBenchForm& form = Form();
    form.FormDraw();
    for (auto _ : state) form.ShowBackBuffer();
}

// Draws a 40-pixel band into the buffer and shows only the band.
void BM_ShowBandAfterBandDraw(benchmark::State& state) {
    TBenchForm& form = Form();
    form.FormDraw();
    int32_t top = 0;
    for (auto _ : state) {
        const TRect band{0, top, kWidth, top + kBand};
        if (AllDrawBegin(form.Canvas(), band)) {
            AllDrawFillRect(band, (top / kBand) % 2 ? 0xFFFFFFFF : 0xFFE0E8F0);
            AllDrawEnd();
        }
        form.ShowBackBufferRect(band);
        top = (top + kBand) % kHeight;
    }
    state.SetLabel("2560x40 band drawn and shown");
}

}  // namespace

BENCHMARK(BM_ShowAfterFullDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowWholeBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowBandAfterBandDraw)->Unit(benchmark::kMillisecond);
