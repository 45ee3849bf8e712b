#pragma once
// The program's own tooltip: a frameless stay-on-top popup that never takes the focus, showing a
// wrapped hint text (under a larger title in the dictionary look) near the part the mouse rests
// on, and hiding itself when the mouse leaves the area it belongs to. There is one for the whole
// program (HintForm); the parts form that first shows a hint makes it.

#include <cstdint>

#include "base/Unit_Hint.h"
#include "parts/Form_Base.h"

// Look and timing of every hint; the editor window sets them from its options and style.
extern String HintFontName;
// Points: the text size of an ordinary hint (a title is half again as large); a part that asks
// for a hint of its own size (the note under the mouse) sets its height itself.
extern float HintFontSize;
extern TAlphaColor HintTextColor;
extern TAlphaColor HintBackColor;
extern TAlphaColor HintFrameColor;
extern int32_t HintDelay;           // milliseconds
extern int32_t HintWindowMinWidth;  // pixels, for texts of more than 20 characters; 0 or less: off

class TFormHint : public TFormBase {
public:
    explicit TFormHint(TForm* AOwner);
    ~TFormHint() override;

    // Lays the window out for the request and shows it without activation.
    void HintExecute(const RHintInfo& HintInfo);
    // Hides it, forgets the text and the keep-visible rectangle, then OnHideHintForm.
    void HideHintWindow();

    const TRect& HintShowRect() const { return FHintShowRect; }
    THintAppearanceKind HintAppearanceKind() const { return FHintAppearanceKind; }
    const String& HintText() const { return FHintText; }
    int32_t HintFontHeight() const { return FHintFontHeight; }
    ESimple OnHideHintForm;

    void FormPaintFront() override;
    void FormMouseEnter(TPoint P, TPoint Q) override;
    void FormMouseLeave(TPoint P, TPoint Q) override;

private:
    String FHintText;
    int32_t FHintFontHeight = 0;
    String FHintTitleText;
    int32_t FHintTitleFontHeight = 0;
    int32_t FHintWindowMargin = 0;
    int32_t FHintLineSpace = 0;
    bool FMouseIsEnter = false;
    TRect FHintShowRect;
    THintAppearanceKind FHintAppearanceKind = hakNormal;
};

// The program's hint window; null until the first hint.
extern TFormHint* HintForm;
