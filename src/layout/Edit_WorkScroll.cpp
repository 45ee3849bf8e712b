#include "layout/Edit_WorkScroll.h"

int32_t TEditWorkScroll::MaxScrollVolumeLine() const { return 0; }

int32_t TEditWorkScroll::MaxScrollVolumeChar() const { return 0; }

void TEditWorkScroll::Reset() {
    FScrollVolume.Init();
    FScrollLineVolumeInLine = 0;
    FHeadingScrollCharVolume = 0;
}

void TEditWorkScroll::ClearScrollCharVolume() { FScrollVolume.ScrollCharVolume = 0; }

void TEditWorkScroll::SetScrollLineVolume(int32_t) {}

void TEditWorkScroll::SetScrollCharVolume(int32_t) {}

void TEditWorkScroll::SetScrollPaperXVolume(int32_t) {}

void TEditWorkScroll::SetScrollPaperYVolume(int32_t) {}

void TEditWorkScroll::SetHeadingScrollCharVolume(int32_t) {}

void TEditWorkScroll::SetScrollVolume(const RScrollVolume&) {}

void TEditWorkScroll::ScrollLineUpOneDot() {}

void TEditWorkScroll::ScrollLineDownOneDot() {}

void TEditWorkScroll::ScrollLine(int32_t, bool) {}

void TEditWorkScroll::ScrollLineUpOneLine() {}

void TEditWorkScroll::ScrollLineDownOneLine() {}

void TEditWorkScroll::ScrollLineUpGamenOrPage() {}

void TEditWorkScroll::ScrollLineDownGamenOrPage() {}

void TEditWorkScroll::ScrollCharUpOneDot() {}

void TEditWorkScroll::ScrollCharDownOneDot() {}

void TEditWorkScroll::ScrollChar(int32_t, bool) {}

void TEditWorkScroll::ScrollCharUpOneChar() {}

void TEditWorkScroll::ScrollCharDownOneChar() {}

void TEditWorkScroll::ScrollCharUpGamen() {}

void TEditWorkScroll::ScrollCharDownGamen() {}

void TEditWorkScroll::AdjustForCaret(bool) {}

void TEditWorkScroll::AdjustForViewStartStringPoint(const RStringPoint&, float) {}

void TEditWorkScroll::AdjustScrollForViewStartLine(int32_t) {}

void TEditWorkScroll::AdjustScrollForViewStartPage(int32_t) {}

TPoint GetPaperScrollForCaret(TWin*, TWork*, int32_t, int32_t, bool) { return TPoint{-1, -1}; }

TPoint GetCellPaperScrollForCaret(TWin*, TWork*, int32_t, int32_t, bool) { return TPoint{-1, -1}; }

TPoint GetPlainPaperScrollForCaret(TWin*, TWork*, int32_t, int32_t, bool) { return TPoint{-1, -1}; }

int32_t GetScrollLineVolumeForCaret(TWin*, TWork*, int32_t, bool) { return -1; }

int32_t GetScrollCharVolumeForCaret(TWin*, TWork*, int32_t, bool) { return -1; }

int32_t GetHeadingScrollForCaret(TWin*, TWork*, int32_t) { return -1; }

int32_t GetSidebarScrollYForCaret(TWin*, TWork*, int32_t) { return -1; }

void CaretToPaperPosition(TWin*, TWork*, const RCaret&, int32_t& X, int32_t& Y) {
    X = -1;
    Y = -1;
}

void GetCaretPaperPosition(TWin*, TWork*, const RCaret&, bool, bool, bool, int32_t, int32_t, int32_t, int32_t,
                           int32_t& X, int32_t& Y) {
    X = -1;
    Y = -1;
}

bool PaperScrollXIsFixed(TWork*, bool) { return false; }

bool PaperScrollYIsFixed(TWork*, bool, int32_t, int32_t) { return false; }
