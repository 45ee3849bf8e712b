#pragma once
// The button bar part: a row or column of square icon buttons, each bound to a command number.
// It reports the clicked button's index (OnClick); the owner looks up the command and runs it,
// and pushes each button's enabled and checked state in (ReflectButtonStatus). The last
// BottomAlignmentButtonCount buttons sit at the far end. A click needs the release over the
// pressed button; buttons that run past the bar's end are cut off at it.

#include <vector>

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"
#include "parts/Parts_ListBox.h"

struct RButtonItem {
    int32_t Kind = 0;  // the owner's
    TRect ButtonRect;  // empty for an invisible button
    bool Visible = false, Enable = false, Check = false;
    String IconStr;
    bool CustomDrawIcon = false;
    int32_t CommandNo = 0;
};

class TPartsButtonbar : public TPartsBase {
public:
    explicit TPartsButtonbar(TFormBase* Form);

    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseLeave(TPoint P, TPoint Q) override;
    virtual void DrawButton(const TRect& ButtonRect, int32_t Index);

    int32_t ButtonCount() const { return static_cast<int32_t>(FButtonItem.size()); }
    void SetButtonCount(int32_t Value);
    void ReflectButtonIcon(int32_t Index, int32_t CommandNo, const String& IconStr, bool CustomDrawIcon);
    void ReflectRectAndOption(const TRect& AAllRect, int32_t AButtonFontHeight, int32_t AMargin);
    void ReflectButtonVisible(int32_t ButtonIndex, bool AVisible);
    void ReflectButtonStatus(int32_t ButtonIndex, bool AEnable, bool ACheck);
    int32_t GetButtonCommandNo(int32_t Index) const;
    bool GetButtonEnable(int32_t Index) const;
    bool GetButtonCheck(int32_t Index) const;
    void Clear();
    int32_t GetButtonIndexAtPoint(TPoint P) const;
    const RButtonItem& ButtonItem(int32_t Index) const { return FButtonItem[static_cast<size_t>(Index)]; }
    int32_t ButtonSize() const { return FButtonSize; }

    int32_t MouseDownButtonIndex() const { return FMouseDownButtonIndex; }
    // The modifier keys held at the last release (a popup may list more with Shift).
    TShiftState MouseUpShift() const { return FMouseUpShift; }
    int32_t SelectButtonIndex = -1;
    int32_t ChangeColorButtonIndex = -1;
    TAlphaColor ChangeColorButtonTextColor = 0xFFFFFFFF;
    TAlphaColor ChangeColorButtonBackColor = 0xFFCC5555;
    int32_t BottomAlignmentButtonCount = 0;
    float HeadSpaceRatio = 0;
    bool AlwaysTextColorIsEnableColor = false;
    TAlphaColor HoverFrontColor = 0, HoverBackColor = 0;
    ENumber OnClick;
    EMethodCustomDrawMenuIcon OnCustomDrawMenuIcon;

private:
    bool Valid(int32_t Index) const { return Index >= 0 && Index < ButtonCount(); }
    std::vector<RButtonItem> FButtonItem;
    int32_t FButtonSize = 0;
    int32_t FHeadSpace = 0;
    int32_t FMouseHoverButtonIndex = -1;
    int32_t FMouseDownButtonIndex = -1;
    bool FMouseLeftButtonDown = false;
    TShiftState FMouseUpShift;
};
