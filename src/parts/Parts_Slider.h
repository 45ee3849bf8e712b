#pragma once
// The value slider part: a centre line with a bar at the value, a minus sign at the left end and
// a plus sign at the right end, optionally the value as text. The line is split at Center: its
// left half covers Min..Center and its right half Center..Max, so an uneven range (10..400
// around 100) keeps its usual value in the middle. Dragging the bar, presses beside it, the signs,
// the arrow keys and a double click (reset to DoubleClickValue) change the value and fire OnSlide.
//
// A step is a tenth of the half range the value is in, at least 1, and never passes Center.
// SetValue keeps a value outside Min..Max (the bar and number are then hidden). The mappings
// cope with a line too short for a half (0 pixels) and with Center equal to Min or Max.

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"

class TPartsSlider : public TPartsBase {
public:
    explicit TPartsSlider(TFormBase* Form);

    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDoubleClick(TPoint P, TPoint Q) override;
    void PartsMouseTripleClick(TPoint P, TPoint Q) override;
    void PartsMouseLeave(TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;

    int32_t Value() const { return FValue; }
    // Stores the value unclamped and lays out; no OnSlide.
    void SetValue(int32_t AValue);
    int32_t ValueToBarPosition(int32_t V) const;
    // X from the left of the bar range; the result lies in Min..Max.
    int32_t BarPositionToValue(int32_t X) const;
    void StepDown();
    void StepUp();

    int32_t Min = 0;
    int32_t Center = 50;
    int32_t Max = 100;
    int32_t DoubleClickValue = 0;
    String UnitStr;
    bool NumberVisible = false;
    TSliderKind SliderKind = slNormal;
    ESimple OnSlide;
    ESimple OnMouseDown;  // a press on the disabled slider

    const TRect& BarRect() const { return FBarRect; }
    const TRect& BarRangeRect() const { return FBarRangeRect; }
    const TRect& MinusRect() const { return FMinusRect; }
    const TRect& PlusRect() const { return FPlusRect; }
    const TRect& DoubleClickRect() const { return FDoubleClickRect; }
    int32_t CenterY() const { return FCenterY; }
    bool MinusEnable() const { return FMinusEnable; }
    bool PlusEnable() const { return FPlusEnable; }

private:
    int32_t Half() const;
    int32_t StepOf(int32_t Low, int32_t High) const;
    void ValueChanged();
    bool OnSign(TPoint P) const;

    bool FMouseOnParts = false;
    TRect FDoubleClickRect, FBarRect, FBarRangeRect;
    bool FBarSliding = false, FBarMouseDown = false, FBarMouseHover = false;
    int32_t FCenterY = 0;
    int32_t FLevelCenterLineLeft = 0, FLevelCenterLineRight = 0;
    TRect FMinusRect;
    bool FMinusMouseDown = false, FMinusMouseHover = false, FMinusEnable = true;
    TRect FPlusRect;
    int32_t FPlusTopY = 0, FPlusBottomY = 0, FPlusCenterX = 0;
    bool FPlusMouseDown = false, FPlusMouseHover = false, FPlusEnable = true;
    int32_t FValue = 0;
};
