// The tick is an icon of the program's icon set drawn in its Size x Size square at the given
// top-left, so it fills its square; a font glyph would stand on the caption's line.

#include "parts/Parts_Check.h"

#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "parts/Parts_Rect.h"

namespace {
const String CheckFontName = u"游ゴシック Medium";
const String CheckGlyph = u"\uE8FB";
}  // namespace

TPartsCheck::TPartsCheck(TFormBase* Form) : TPartsBase(Form) { SetActiveEnable(true); }

void TPartsCheck::ReflectCust() { FCust.FontName = CheckFontName; }

void TPartsCheck::ReflectAllRect(const TRect&) {
    const RCust& C = FCust;
    FCheckRect = TRect{FPosition.X, FPosition.Y, FPosition.X + C.FontHeight, FPosition.Y + C.FontHeight};
    // The caption belongs to the part, so that a click on it toggles too.
    FAllRect = FCheckRect;
    const int32_t CaptionWidth = GetTextDrawWidth(CheckCaption, C.FontName, C.CaptionFontHeight, false);
    FAllRect.Right += C.HeadSpace + CaptionWidth + C.HeadSpace;
}

void TPartsCheck::ReflectCheckPosition(int32_t X, int32_t Y) {
    FPosition = TPoint{X, Y};
    SetAllRect(FAllRect);
}

void TPartsCheck::DrawBody() {
    const RCust& C = FCust;
    const TRect& R = FCheckRect;
    AllDrawFillRect(R, !Checked ? C.BackColor : Enable ? C.FrontColor : C.HalfColor);
    const int32_t Line = Active() && Enable ? 2 : 1;
    const TAlphaColor Ink = Enable ? C.FrontColor : C.HalfColor;
    AllDrawFrameRectSolid(R, Line, Ink);
    const int32_t y = R.Top + (RectH(R) + 2 * Line - C.CaptionFontHeight) / 2;
    AllDrawTextOut(CheckCaption, R.Right + C.HeadSpace, y, false, C.FontName, C.CaptionFontHeight, Ink, 1);
    // The tick fills the square (the icon set draws in a square, not on a text line).
    if (Checked) AllDrawIcon(CheckGlyph, R.Left, R.Top, RectH(R), C.BackColor, 1);
}

void TPartsCheck::Toggle() {
    if (!Enable) return;
    Checked = !Checked;
    DoPaintCue();
    if (OnCheck) OnCheck();
}

void TPartsCheck::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
    if (Include(P)) Toggle();
}

void TPartsCheck::PartsKeyDown(uint16_t, const String& KeyChar, TShiftState Shift) {
    if (Active() && KeyChar == u" " && !Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt))
        Toggle();
}
