#pragma once
// The number field: a drop-down edit without list that takes only the characters of a number,
// reads and writes its value as Integer or Single, and may show up and down triangles beside
// it that step the value by 1 within Min and Max, and a unit text after them.
//
// A value is always written inside Min .. Max (below Min becomes Min, above Max becomes Max).
// The triangles step the number shown: the text is read first, so text typed since the last
// read is taken into account.

#include "parts/Parts_EditDrop.h"

class TPartsEditNumber : public TPartsEditDrop {
public:
    explicit TPartsEditNumber(TFormBase* Form);

    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    bool Include(TPoint P) override;
    void PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;

    float NumberSingle();
    void SetNumberSingle(float Value);
    int32_t NumberInteger();
    void SetNumberInteger(int32_t Value) { SetNumberSingle(static_cast<float>(Value)); }

    String UnitStr;
    bool UpDownButtonVisible = false;
    int32_t Min = -2147483647 - 1;
    int32_t Max = 2147483647;
    int32_t Decimal = 0;
    bool PlusSimbol = false;
    const TRect& AllWithButtonRect() const { return FAllWithButtonRect; }
    const TRect& UpButtonRect() const { return FUpButtonRect; }
    const TRect& DownButtonRect() const { return FDownButtonRect; }
    float StoredNumber() const { return FNumber; }

private:
    float FNumber = 0;
    int32_t FUpDownButtonFontHeight = 0;
    TRect FUpButtonRect, FDownButtonRect;
    bool FUpButtonHover = false, FDownButtonHover = false;
    bool FIsUpButtonDown = false, FIsDownButtonDown = false;
    TRect FAllWithButtonRect;
};
