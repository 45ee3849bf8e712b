#pragma once
// The label part: a text in a rectangle, one line or several (CR LF between them), aligned to the
// start, the centre or the end, with an optional back fill, a square or rounded frame, a
// horizontal percentage bar, hover colours and a pressed look. It reports presses and clicks, so
// the status items of the editor window, captions and text buttons of the dialogs are labels.
//
// Sizes and colours come from the part's RCust: the font height (FontHeight) unless the label
// has its own, the caption height for the second half of a two-size text, HeadSpace before an
// aligned text, LineHeight between lines, and the front, back, ground, half and quarter colours.
//
// A text holding a full-width space "　" is drawn in two sizes: up to and including the first
// such space at the label's height, the rest at the caption height, centred on the first part
// (a word, then its number: "用紙　12").

#include <cstdint>

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"

class TPartsLabel : public TPartsBase {
public:
    explicit TPartsLabel(TFormBase* Form);

    // --- Overridden operations.
    void DrawBody() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseLeave(TPoint P, TPoint Q) override;

    // --- Properties.
    const String& Text() const { return FText; }
    // Stores the text and counts its lines.
    void SetText(const String& Value);
    // The number of CR LF in the text + 1.
    int32_t LineCount() const { return FLineCount; }
    String FontName;         // empty: the font of the part's RCust
    int32_t FontHeight = 0;  // 0 or less: the RCust's FontHeight
    TAlignment Alignment = amCentering;
    bool IsRoundRect = false;  // back and frame with rounded corners
    bool BackVisible = false;
    // The share of the bar in percent: the back colour shows from the left over this share, the
    // ground colour over the rest. −1 (and 0): no bar.
    int32_t GraphPercent = -1;
    // The bar is shown on a rounded label too: the label is then drawn square.
    bool GraphVisible = false;
    bool FrameVisible = false;
    TAlphaColor FrameColor = 0;  // 0: the front colour (half colour while disabled)
    bool FrameFat = false;       // a frame 3 pixels wide
    bool MouseDownTextDown = true;
    bool HoverBackVisible = false;  // a plate behind the hovered label
    bool HoverColorEnable = false;  // the text in the back colour, in the front colour while hovered
    bool IsMouseDown() const { return FIsMouseDown; }
    bool IsMouseHover() const { return FIsMouseHover; }
    EMouseDownUpEvent OnMouseDown;
    ESimple OnMouseClick;

protected:
    // Centred text moves left to make room for a drop button at the right end.
    bool DrawTextPositionXWithDropButton = false;

private:
    String FText;
    int32_t FLineCount = 1;
    bool FIsMouseDown = false;
    bool FIsMouseHover = false;
};
