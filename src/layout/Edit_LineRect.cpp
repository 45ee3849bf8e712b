#include "layout/Edit_LineRect.h"

void RLineRects::Init() { *this = RLineRects(); }

void RLineRects::RefreshLineRects(TWin*, TWork*, const TRect&, const TRect&, const TRect&, const TRect&, const TRect&,
                                  const TRect&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                  TAlignment, bool, bool, bool) {}

void RLineRects::AdjustAlignment(TWin*, TWork*, TAlignment, int32_t, int32_t, int32_t, int32_t& Dx, int32_t& Dy) {
    Dx = 0;
    Dy = 0;
}

void RLineRects::RefreshLineReturnRect(TWork*, bool) {}

int32_t RLineRects::GetTotalWidth() const { return 0; }

TResultEnable RLineRects::GetCharRectResultEnable(TWork*, int32_t, bool, RViewChar& VC, TRect& CharRect) const {
    VC.Init();
    CharRect = TRect();
    return rsNotEnable;
}

TRect RLineRects::GetLineBottomCharRect(TWork*, const String&) const { return TRect(); }

int32_t RLineRects::GetPageGenkoLineCharLinePositionTop() const { return 0; }

int32_t RLineRects::GetPageGenkoLineCharLinePositionBottom() const { return 0; }

int32_t RLineRects::GetHankakuLengthOfLine(TWork*) const { return 0; }

int32_t RLineRects::CharIndexToHankakuIndex(TWork*, int32_t) const { return 0; }

int32_t RLineRects::HankakuIndexToCharIndex(TWork*, int32_t) const { return 0; }

void RefreshLineCharRects(TWin*, TWork*, TPain, int32_t, bool, bool, const String&, int32_t, int32_t, int32_t, int32_t,
                          int32_t, RLineRects&) {}

ARect GetLineCharRects(TWin*, TWork*, const TRect&, TPain, int32_t, bool, bool, const String&, int32_t, int32_t,
                       int32_t, int32_t, int32_t) {
    return ARect();
}

void GetMultiCharRects(TWork*, const TRect&, TPain, int32_t, const RViewChar&, int32_t, bool, bool, const String&,
                       int32_t, ARect& Rects, int32_t& EndX, int32_t& EndY) {
    Rects.clear();
    EndX = 0;
    EndY = 0;
}

ARect GetLineCharSpaceRects(TWork*, const ARect&, TPain, int32_t, bool, int32_t) { return ARect(); }

void RefreshLineRubiRects(TWork*, int32_t, bool, RLineRects&) {}
