#pragma once
// The composition window of the system-drawn input-method mode: a frameless popup that never
// takes the focus, showing the composition being typed where the input method's own window would
// stand (the input methods here leave drawing the composition to the program). Horizontal text
// hangs from its top-left corner, vertical text from its top-right corner.

#include <cstdint>

#include "parts/Form_Base.h"

class TFormImeComposition : public TFormBase {
public:
    explicit TFormImeComposition(TForm* AOwner);
    ~TFormImeComposition() override;

    // Shows Text at the corner PointOnScreen without taking the focus; an empty text hides it.
    void ShowComposition(const String& Text, TPoint PointOnScreen, bool Vertical, const String& FontName,
                         int32_t FontHeight);
    void HideComposition();
    const String& Text() const { return FText; }

    void FormPaintFront() override;

private:
    String FText;
    bool FVertical = false;
    String FFontName;
    int32_t FFontHeight = 16;
};
