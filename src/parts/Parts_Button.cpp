// A click needs the release over what was pressed (here and in the tab close button, the button
// bar and the list box's buttons); a release elsewhere only ends the pressed look, so a press
// taken by mistake is taken back by moving off before letting go.

#include "parts/Parts_Button.h"

#include "base/All_Mouse.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "parts/Parts_Rect.h"

TPartsButton::TPartsButton(TFormBase* Form) : TPartsBase(Form) {}

TRect TPartsButton::PressedRect() const {
    return FIsMouseDown ? MovedRect(FAllRect, 0, MouseDownOffset) : FAllRect;
}

void TPartsButton::DrawBody() {
    const RCust& C = FCust;
    const TRect R = PressedRect();
    AllDrawFillRect(R, C.BackColor);
    if (FIsMouseHover) AllDrawFillRect(R, C.QuarterBackColor);
    if (IconStr.empty()) return;
    const int32_t h = C.FontHeight;
    const TAlphaColor Color = !Enable ? C.QuarterBackColor : FIsMouseHover ? C.FrontColor : C.HalfColor;
    AllDrawIcon(IconStr, R.Left + (RectW(R) - h) / 2, R.Top + (RectH(R) - h) / 2 + 1, h, Color, 1);
}

void TPartsButton::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    const bool Hover = Include(P);
    if (Hover == FIsMouseHover) return;
    FIsMouseHover = Hover;
    DoPaintCue();
}

void TPartsButton::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (Button == mbLeft && Include(P)) {
        FIsMouseDown = true;
        DoPaintCue();
    }
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsButton::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // Any left release ends the pressed look; only one over the pressed button is a click.
    const bool Click = Button == mbLeft && FIsMouseDown && Include(P);
    if (Button == mbLeft && FIsMouseDown) {
        FIsMouseDown = false;
        DoPaintCue();
    }
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
    // Last: a click may close the button's dialog.
    if (Click && OnClick) OnClick();
}

void TPartsButton::PartsMouseLeave(TPoint, TPoint) {
    if (!FIsMouseHover) return;
    FIsMouseHover = false;
    DoPaintCue();
}

void TPartsButtonColor::DrawBody() {
    const RCust& C = FCust;
    AllDrawFillRect(FAllRect, C.BackColor);
    const TRect R = PressedRect();
    AllDrawFillRect(R, Color);
    if (Active() || IsMouseHover()) {
        const int32_t s = TruncOf(RectH(R) * 0.3);
        AllDrawFillRect(TRect{R.Left + 2, R.Top + 2, R.Left + 2 + s, R.Top + 2 + s + 1}, C.BackColor);
    }
}
