#pragma once
// The radio group part: a vertical stack of rows made from a comma text, each a selection
// square, an optional colour mark and a caption on a rounded plate. A press on a row, or the up
// and down arrows while focused (wrapping at both ends), selects it and fires OnSelectChange,
// also when the row was already selected. Writing SelectIndex fires nothing.
//
// A group without rows, or lower than its number of rows (a pitch of 0), has no layout: it
// draws nothing and ignores presses. Up with no row selected selects the last row.

#include <vector>

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"

struct RRadioButton {
    int32_t Index = 0;
    TRect ButtonRect;   // the whole row
    TRect CheckRect;    // the selection square
    TRect MarkRect;     // the colour mark
    TRect CaptionRect;  // the plate behind mark and caption
    String Caption;
    TAlphaColor MarkColor = 0;  // 0: no mark
};
using ARadioButton = std::vector<RRadioButton>;

class TPartsRadioButton : public TPartsBase {
public:
    explicit TPartsRadioButton(TFormBase* Form);

    void ReflectCust() override;
    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;

    // Splits the comma text into rows (existing rows keep their mark colour); no layout.
    void SetButtonCommaTexts(const String& Value);
    const String& ButtonCommaTexts() const { return FButtonCommaTexts; }
    int32_t ButtonCount() const { return static_cast<int32_t>(FRadioButtons.size()); }
    const ARadioButton& RadioButtons() const { return FRadioButtons; }
    // 0 out of range; setting out of range is ignored.
    TAlphaColor GetButtonColor(int32_t Index) const;
    void SetButtonColor(int32_t Index, TAlphaColor Value);
    int32_t ButtonHeightWithInterval() const { return FButtonHeightWithInterval; }
    int32_t SelectIndex = -1;
    ESimple OnSelectChange;

private:
    bool HasLayout() const { return !FRadioButtons.empty() && FButtonHeightWithInterval > 0; }
    void Select(int32_t Index);
    ARadioButton FRadioButtons;
    int32_t FButtonHeightWithInterval = 0;
    int32_t FCheckMarkHeight = 0;
    int32_t FCorner = 0;
    String FButtonCommaTexts;
};
