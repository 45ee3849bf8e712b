#pragma once
// The check box part: a square and a caption to its right; a press anywhere on either, or the
// space key while focused, toggles it and fires OnCheck. Writing Checked fires nothing.

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"

class TPartsCheck : public TPartsBase {
public:
    explicit TPartsCheck(TFormBase* Form);

    void ReflectCust() override;
    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;

    // The top-left of the square; lays the part out again (its width follows the caption).
    void ReflectCheckPosition(int32_t X, int32_t Y);
    TPoint Position() const { return FPosition; }
    const TRect& CheckRect() const { return FCheckRect; }
    String CheckCaption;
    bool Checked = false;
    ESimple OnCheck;

private:
    void Toggle();
    TPoint FPosition;
    TRect FCheckRect;
};
