#pragma once
// The push button part: one icon glyph on a plate, a hover plate, a pressed look, and OnClick
// when a left release lands on the button that the left press went to. The colour button shows
// a swatch of its colour instead of a glyph (the colour choosers of the dialogs).

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"

class TPartsButton : public TPartsBase {
public:
    explicit TPartsButton(TFormBase* Form);

    void DrawBody() override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseLeave(TPoint P, TPoint Q) override;

    void ReflectRectAndOption(const TRect& AAllRect) { SetAllRect(AAllRect); }

    String IconStr;  // a character of the icon font
    ESimple OnClick;
    bool IsMouseDown() const { return FIsMouseDown; }
    bool IsMouseHover() const { return FIsMouseHover; }

protected:
    // The rectangle, moved down while pressed.
    TRect PressedRect() const;

private:
    bool FIsMouseDown = false;
    bool FIsMouseHover = false;
};

class TPartsButtonColor : public TPartsButton {
public:
    using TPartsButton::TPartsButton;
    void DrawBody() override;
    TAlphaColor Color = 0;
};
