#include "editing/Parts_Sidebar.h"

#include "layout/Edit_WinBase.h"

TPartsSidebar::TPartsSidebar(TFormBase* Form) : TPartsBase(Form) {
    Name = u"Sidebar";
    MouseDragEnable = true;
    MouseWheelEnable = true;
    MouseHolddownEnable = true;
}

TPartsSidebar::~TPartsSidebar() = default;

void TPartsSidebar::ReflectRect(const TRect& R) { SetAllRect(R); }

void TPartsSidebar::PartsChangeCursor(TShiftState, TPoint, TPoint, TCursor&) {}
void TPartsSidebar::PartsMouseDrag(TShiftState, TPoint, TPoint) {}
void TPartsSidebar::PartsMouseMove(TShiftState, TPoint, TPoint) {}
void TPartsSidebar::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}
void TPartsSidebar::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
}
void TPartsSidebar::PartsMouseDoubleClick(TPoint, TPoint) {}
void TPartsSidebar::PartsMouseWheel(TShiftState, int32_t, TPoint, TPoint) {}
void TPartsSidebar::PartsMouseWheelLevel(bool) {}
void TPartsSidebar::PartsMouseLeave(TPoint, TPoint) {}
void TPartsSidebar::PartsMouseHolddown(TPoint, TPoint) {}
void TPartsSidebar::PartsKeyDown(uint16_t, const String&, TShiftState) {}

String TPartsSidebar::FilebarSelectFileName() { return String(); }
bool TPartsSidebar::FilebarSelectFileIsOpened() { return false; }
void TPartsSidebar::FilebarOpenFile(bool) {}
void TPartsSidebar::RefreshPanelOptionItem() {}
