#include "layout/Edit_ScrollbarBody.h"

TScrollbarBody::TScrollbarBody(TWin* Win, TWork* Work)
    : VScrollbar(std::make_unique<TScrollbar>()), HScrollbar(std::make_unique<TScrollbar>()), FWin(Win), FWork(Work) {}

TScrollbarBody::~TScrollbarBody() {
    VScrollbar.reset();
    HScrollbar.reset();
}

void TScrollbarBody::ReflectScrollbar() {}

void TScrollbarBody::ReflectMark(bool) {}

void TScrollbarBody::ClearMarkRange() {}

void TScrollbarBody::DrawScrollbar(const TRect&) {}

void TScrollbarBody::ReflectVPosition(int32_t, bool& Changed) { Changed = false; }

void TScrollbarBody::ReflectHPosition(int32_t, bool& Changed) { Changed = false; }

int32_t TScrollbarBody::VPosition() const { return 0; }

int32_t TScrollbarBody::HPosition() const { return 0; }

bool TScrollbarBody::VScrollbarIsMouseDragging() const { return false; }

bool TScrollbarBody::HScrollbarIsMouseDragging() const { return false; }

bool TScrollbarBody::IncludeScrollbarRect(const TPoint&) const { return false; }

void TScrollbarBody::ScrollBarMouseMove(const TPoint&) {}

void TScrollbarBody::ScrollbarMouseDown(const TPoint&) {}

void TScrollbarBody::ScrollbarMouseHoldDown(const TPoint&) {}

void TScrollbarBody::ScrollbarMouseUp(const TPoint&) {}

void TScrollbarBody::ScrollbarMouseLeave(bool& Changed) { Changed = false; }

void TScrollbarBody::ReflectVScrollbarToEditor() {}

void TScrollbarBody::ReflectHScrollbarToEditor() {}

void GetWorkScrollbarColors(TWin*, TWork*, TAlphaColor& GrabColor, TAlphaColor& BarColor, TAlphaColor& MarkColor,
                            TAlphaColor& TriangleButtonColor, float& GrabOpacity, float& BarOpacity,
                            float& MarkOpacity, float& TriangleButtonOpacity) {
    GrabColor = BarColor = MarkColor = TriangleButtonColor = 0;
    GrabOpacity = BarOpacity = MarkOpacity = TriangleButtonOpacity = 0;
}
