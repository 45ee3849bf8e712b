// Text of several lines is one block: its width is the widest line's, each line is drawn at the
// block's x, LineHeight below the one before (the facade's text routines draw one line). A text
// holding "　" is drawn in two sizes: up to and including the first "　" at the label's height, the
// rest at CaptionFontHeight, 1 pixel below the centre of the first part.
//
// A label whose font is IconFontName and whose text is one code point of the program's icon set
// draws that picture (AllDrawIcon): the icon font is not installed, and the text path would draw
// empty boxes.
//
// Square frames are AllDrawFrameRectSolid: 1 pixel inside the rectangle, 2 (active) and 3
// (FrameFat) grow outwards; rounded frames are the facade's antialiased outline. A disabled
// rounded frame without a colour of its own blends the front colour halfway towards the back or
// ground. The hover plate's corner (Trunc(height x 0.3), device pixels) goes through
// AllDrawFillRoundRect, which scales by the DPI again: equal at 96 DPI, rounder above.
//
// A left press inside always asks for a repaint (the pressed look must show at once), whether or
// not OnMouseDown is set. A left release inside is a click: the pressed mark is cleared, the part
// base's right-button handling runs, and OnMouseClick fires last because a click may close the
// label's dialog and free the part. A release outside only clears the pressed look, and no later
// release turns it into a click.
//
// Defaults from creation: alignment amCentering, GraphPercent -1 (no bar), rounded corner 8 at 96
// DPI; the pressed look sits MouseDownOffset lower; SetText counts CR LF + 1 lines; OnGetHintText
// with element 0 places the hint under the pointer.

#include "parts/Parts_Label.h"

#include <algorithm>
#include <cmath>

#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "platform/Vcl_Screen.h"

namespace {

const String LineBreak = u"\r\n";
const String TwoSizeSeparator = u"　";

// The corner of rounded labels in 96-DPI pixels.
constexpr int32_t RoundCorner = 8;

AString SplitLines(const String& Text) {
    AString Lines;
    size_t Start = 0;
    for (;;) {
        const size_t End = Text.find(LineBreak, Start);
        Lines.push_back(Text.substr(Start, End == String::npos ? String::npos : End - Start));
        if (End == String::npos) return Lines;
        Start = End + LineBreak.size();
    }
}

// A text of one or more lines as one block: its width is the widest line's, and its lines stand
// LineHeight apart from the block's left edge.
int32_t BlockWidth(const String& Text, const String& FontName, int32_t Height) {
    int32_t Width = 0;
    for (const String& Line : SplitLines(Text)) Width = std::max(Width, GetTextDrawWidth(Line, FontName, Height, false));
    return Width;
}

void DrawBlock(const String& Text, int32_t X, int32_t Y, int32_t LineHeight, const String& FontName, int32_t Height,
               TAlphaColor Color) {
    for (const String& Line : SplitLines(Text)) {
        AllDrawTextOut(Line, X, Y, false, FontName, Height, Color, 1);
        Y += LineHeight;
    }
}

int32_t RectWidth(const TRect& R) { return R.Right - R.Left; }
int32_t RectHeight(const TRect& R) { return R.Bottom - R.Top; }

}  // namespace

TPartsLabel::TPartsLabel(TFormBase* Form) : TPartsBase(Form) {}

void TPartsLabel::SetText(const String& Value) {
    FText = Value;
    FLineCount = 1;
    for (size_t At = FText.find(LineBreak); At != String::npos; At = FText.find(LineBreak, At + LineBreak.size()))
        ++FLineCount;
}

void TPartsLabel::DrawBody() {
    const RCust& C = FCust;
    TRect r = FAllRect;
    if (FIsMouseDown && Enable && MouseDownTextDown) {
        r.Top += MouseDownOffset;
        r.Bottom += MouseDownOffset;
    }
    const int32_t FrameWidth = FrameFat ? 3 : Active() ? 2 : 1;
    const bool Square = !IsRoundRect || (GraphVisible && GraphPercent >= 0);
    if (Square) {
        if (BackVisible) AllDrawFillRect(r, C.BackColor);
        if (GraphPercent > 0) {
            // The back shows the share from the left; the ground covers the rest.
            const int32_t Rest = static_cast<int32_t>(std::trunc(RectWidth(r) * (100.0 - GraphPercent) / 100));
            if (Rest > 0) AllDrawFillRect(TRect{r.Right - Rest, r.Top, r.Right, r.Bottom}, C.GroundColor);
        }
        if (FrameVisible)
            AllDrawFrameRectSolid(r, FrameWidth, FrameColor != 0 ? FrameColor : Enable ? C.FrontColor : C.HalfColor);
    } else {
        if (BackVisible) AllDrawFillRoundRect(r, RoundCorner, C.BackColor);
        if (FrameVisible) {
            // Without a colour of its own the frame is the front colour, enabled or not.
            TAlphaColor Color = FrameColor != 0 ? FrameColor : C.FrontColor;
            if (!Enable) Color = BlendAlphaColor(Color, BackVisible ? C.BackColor : C.GroundColor, 0.5f);
            AllDrawRoundRect(r, FrameWidth, ScreenDpiScale(RoundCorner), Color);
        }
    }

    const String Font = FontName.empty() ? C.FontName : FontName;
    const int32_t h = FontHeight > 0 ? FontHeight : C.FontHeight;
    const size_t Separator = FText.find(TwoSizeSeparator);
    const String First = Separator == String::npos ? FText : FText.substr(0, Separator + 1);
    const String Second = Separator == String::npos ? String() : FText.substr(Separator + 1);
    const int32_t FirstWidth = BlockWidth(First, Font, h);
    const int32_t Width = FirstWidth + (Second.empty() ? 0 : BlockWidth(Second, Font, C.CaptionFontHeight));

    int32_t x = 0;
    switch (Alignment) {
        case amTentuki: x = r.Left + C.HeadSpace; break;
        case amJituki:
            x = r.Right - C.HeadSpace - Width;
            // A drop label's button is the square at the right end: the text ends before it, or the
            // button's ground would cover all but its first character.
            if (DrawTextPositionXWithDropButton) x -= RectHeight(FAllRect);
            break;
        default:
            x = r.Left + (RectWidth(r) - Width) / 2;
            if (x < r.Left)
                x = r.Left;
            else if (DrawTextPositionXWithDropButton)
                x -= static_cast<int32_t>(std::trunc(RectHeight(FAllRect) * 0.35));
            break;
    }
    const int32_t y = FrameVisible && FLineCount > 1 ? r.Top + (RectHeight(r) - C.LineHeight * FLineCount) / 2
                                                     : r.Top + (RectHeight(r) - h) / 2;

    TAlphaColor TextColor = C.FrontColor;
    if (HoverColorEnable)
        TextColor = FIsMouseHover ? C.FrontColor : C.BackColor;
    else if (!Enable)
        TextColor = BlendAlphaColor(C.FrontColor, BackVisible ? C.BackColor : C.QuarterBackColor, 0.5f);

    if (HoverBackVisible && FIsMouseHover && Enable) {
        const int32_t Height = RectHeight(r);
        if (IsRoundRect) {
            const int32_t dy = static_cast<int32_t>(std::trunc(Height * 0.05));
            AllDrawFillRoundRect(TRect{r.Left + dy / 2, r.Top + dy, r.Right - dy / 2, r.Bottom - dy},
                                 static_cast<int32_t>(std::trunc(Height * 0.3)), C.QuarterBackColor);
        } else {
            AllDrawFillRect(TRect{r.Left - C.HalfLineSpace, r.Top - (C.HalfLineSpace - 1), r.Right + C.HalfLineSpace,
                                  r.Bottom + (C.HalfLineSpace - 1)},
                            C.QuarterBackColor);
        }
    }

    // The icon font is not installed: its code points are pictures of the program's icon set,
    // one square of the font's height in the middle of the label.
    if (Font == IconFontName && AllDrawIconKnown(FText)) {
        const int32_t Side = std::min({h, RectWidth(r), RectHeight(r)});
        AllDrawIcon(FText, r.Left + (RectWidth(r) - Side) / 2, r.Top + (RectHeight(r) - Side) / 2, Side, TextColor, 1);
        return;
    }
    DrawBlock(First, x, y, C.LineHeight, Font, h, TextColor);
    if (!Second.empty())
        DrawBlock(Second, x + FirstWidth, y + (h - C.CaptionFontHeight) / 2 + 1, C.LineHeight, Font,
                  C.CaptionFontHeight, TextColor);
}

void TPartsLabel::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    TPartsBase::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
    if (!OnGetHintText) return;
    OnGetHintText(0, HintInfo.HintText);
    if (!HintInfo.HintText.empty()) GetHintWindowPositionByRect(FAllRect, HintPointOnScreen, HintInfo);
}

void TPartsLabel::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    const bool Hover = Include(P);
    if (Hover == FIsMouseHover) return;
    FIsMouseHover = Hover;
    DoPaintCue();
}

void TPartsLabel::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (Button == mbLeft && Include(P)) {
        FIsMouseDown = true;
        if (OnMouseDown) OnMouseDown(Button, Shift, P, Q);
        // The pressed look shows at once, whether or not anyone listens to the press.
        DoPaintCue();
    }
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsLabel::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // Any release ends the press; only a release inside is a click.
    const bool Click = FIsMouseDown && Button == mbLeft && Include(P);
    if (FIsMouseDown && Button == mbLeft) {
        FIsMouseDown = false;
        DoPaintCue();
    }
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
    // Last: a click may close the label's dialog.
    if (Click && OnMouseClick) OnMouseClick();
}

void TPartsLabel::PartsMouseLeave(TPoint, TPoint) {
    FIsMouseHover = false;
    DoPaintCue();
}
