// Buttons laid out past the bar's end keep their layout rectangles but are drawn cut at the bar
// (fills clipped, no icon or badge for a button not wholly inside). OnClick fires for the pressed
// button only when released over it.

#include "parts/Parts_Buttonbar.h"

#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "parts/Parts_Rect.h"

namespace {
const String BadgeBackGlyph = u"\uF137";
const String BadgeGlyph = u"\uEC61";
constexpr TAlphaColor BadgeColor = 0xFF55BB99;
}  // namespace

TPartsButtonbar::TPartsButtonbar(TFormBase* Form) : TPartsBase(Form) {}

// A negative count becomes 0. No layout runs here, so added buttons get their rectangles only at
// the next SetAllRect or RefreshRect.
void TPartsButtonbar::SetButtonCount(int32_t Value) { FButtonItem.resize(static_cast<size_t>(std::max(0, Value))); }

// Shows and enables the button again, so ReflectButtonVisible and ReflectButtonStatus must come
// after this call to last. Check is left as it was.
void TPartsButtonbar::ReflectButtonIcon(int32_t Index, int32_t CommandNo, const String& IconStr, bool CustomDrawIcon) {
    if (!Valid(Index)) return;
    RButtonItem& B = FButtonItem[static_cast<size_t>(Index)];
    B.CommandNo = CommandNo;
    B.IconStr = IconStr;
    B.CustomDrawIcon = CustomDrawIcon;
    B.Visible = true;
    B.Enable = true;
}

void TPartsButtonbar::ReflectRectAndOption(const TRect& AAllRect, int32_t AButtonFontHeight, int32_t AMargin) {
    // Set before SetAllRect, which lays the buttons out at once through ReflectAllRect using this
    // size.
    FButtonSize = AButtonFontHeight + AMargin;
    SetAllRect(AAllRect);
}

// Only the flag changes; the other buttons close or open the gap at the next layout.
void TPartsButtonbar::ReflectButtonVisible(int32_t ButtonIndex, bool AVisible) {
    if (Valid(ButtonIndex)) FButtonItem[static_cast<size_t>(ButtonIndex)].Visible = AVisible;
}

void TPartsButtonbar::ReflectButtonStatus(int32_t ButtonIndex, bool AEnable, bool ACheck) {
    if (!Valid(ButtonIndex)) return;
    FButtonItem[static_cast<size_t>(ButtonIndex)].Enable = AEnable;
    FButtonItem[static_cast<size_t>(ButtonIndex)].Check = ACheck;
}

int32_t TPartsButtonbar::GetButtonCommandNo(int32_t Index) const {
    return Valid(Index) ? FButtonItem[static_cast<size_t>(Index)].CommandNo : -1;
}
// An index that is not valid counts as enabled, whereas GetButtonCheck reports it as unchecked.
bool TPartsButtonbar::GetButtonEnable(int32_t Index) const {
    return !Valid(Index) || FButtonItem[static_cast<size_t>(Index)].Enable;
}
bool TPartsButtonbar::GetButtonCheck(int32_t Index) const {
    return Valid(Index) && FButtonItem[static_cast<size_t>(Index)].Check;
}

void TPartsButtonbar::Clear() {
    FButtonItem.clear();
    // With size 0 a layout gives buttons no length, so a refilled bar needs ReflectRectAndOption
    // again.
    FButtonSize = 0;
    BottomAlignmentButtonCount = 0;
    SelectButtonIndex = ChangeColorButtonIndex = FMouseDownButtonIndex = FMouseHoverButtonIndex = -1;
}

void TPartsButtonbar::ReflectAllRect(const TRect& R) {
    // The longer side sets the direction; a square bar is horizontal.
    const bool Horizontal = RectH(R) <= RectW(R);
    FHeadSpace = TruncOf(FCust.FontHeight * HeadSpaceRatio);
    const int32_t Start = Horizontal ? R.Left + FHeadSpace : R.Top + FHeadSpace;
    const auto Place = [&](RButtonItem& B, int32_t From) {
        B.ButtonRect = Horizontal ? TRect{From, R.Top, From + FButtonSize, R.Bottom}
                                  : TRect{R.Left, From, R.Right, From + FButtonSize};
    };
    // n counts visible buttons only, so a hidden one leaves no gap. With Start 5 and size 28, the
    // visible buttons begin at 5, 33, 61.
    int32_t n = 0;
    for (RButtonItem& B : FButtonItem) {
        if (!B.Visible) {
            B.ButtonRect = EmptyRect;
            continue;
        }
        Place(B, Start + FButtonSize * n);
        ++n;
    }
    const int32_t End = Horizontal ? R.Right : R.Bottom;
    // The last buttons of the list are placed again, backwards from the bar's end, replacing their
    // rectangles from the first pass. With End 400 and size 28, the last button takes 372 to 400
    // and the one before it 344 to 372.
    for (int32_t k = 0; k < BottomAlignmentButtonCount && k < ButtonCount(); ++k) {
        RButtonItem& B = FButtonItem[static_cast<size_t>(ButtonCount() - 1 - k)];
        Place(B, End - FButtonSize * (k + 1));
    }
}

int32_t TPartsButtonbar::GetButtonIndexAtPoint(TPoint P) const {
    // Tested first so that the part of a button lying beyond the bar cannot be hit.
    if (!IsPointInRect(P, FAllRect)) return -1;
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        const RButtonItem& B = FButtonItem[static_cast<size_t>(i)];
        // Edges are included, so neighbours share a border: at 33, buttons spanning 5 to 33 and 33
        // to 61 both match and the lower index wins.
        if (B.Visible && IsPointInRect(P, B.ButtonRect)) return i;
    }
    return -1;
}

void TPartsButtonbar::DrawBody() {
    AllDrawFillRect(FAllRect, FCust.BackColor);
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        const RButtonItem& B = FButtonItem[static_cast<size_t>(i)];
        if (!B.Visible) continue;
        const bool Pressed = FMouseLeftButtonDown && i == FMouseDownButtonIndex;
        DrawButton(Pressed ? MovedRect(B.ButtonRect, 0, MouseDownOffset) : B.ButtonRect, i);
    }
}

void TPartsButtonbar::DrawButton(const TRect& ButtonRect, int32_t i) {
    const RCust& C = FCust;
    const RButtonItem& Item = FButtonItem[static_cast<size_t>(i)];
    // A button past the bar's end is cut at it: only its fills show, never its icon.
    const bool Whole = IsRectInsideRect(Item.ButtonRect, FAllRect);
    // Whole is judged on the layout rectangle, not the shifted one, so the pressed offset never
    // costs a button its icon.
    const TRect B = Whole ? ButtonRect : ClipRectToRect(ButtonRect, FAllRect);
    if (!IsRectNotEmpty(B)) return;
    if (i == FMouseHoverButtonIndex && Item.Enable) {
        // A colour of 0 means not set and falls back to the bar's own colours.
        TAlphaColor Back = HoverBackColor != 0 ? HoverBackColor : C.QuarterBackColor;
        if (HoverBackColor != 0 && i == SelectButtonIndex) Back = BlendAlphaColor(HoverBackColor, C.BackColor, 0.25f);
        AllDrawFillRect(B, Back);
    }
    if (i == ChangeColorButtonIndex && ChangeColorButtonBackColor != 0 && Item.Enable) {
        TRect Plate = B;
        Plate.Top += TruncOf(RectH(Plate) * 0.16);
        // Top has already moved, so this takes 14% of what remains: at height 50, 8 goes off the
        // top and the 14% applies to 42. The width works the same way.
        Plate.Bottom -= TruncOf(RectH(Plate) * 0.14);
        Plate.Left += TruncOf(RectW(Plate) * 0.1);
        Plate.Right -= TruncOf(RectW(Plate) * 0.12);
        AllDrawFillRoundRect(Plate, 12, ChangeColorButtonBackColor);
    }
    if (!Whole) return;
    const int32_t FH = C.FontHeight;
    // Only Left and Top are used. A 20 high glyph in a 28 by 28 button starts 4 from the left and
    // 5 from the top.
    const TRect Icon{B.Left + (RectW(B) - FH) / 2, B.Top + (RectH(B) - FH) / 2 + 1, 0, 0};
    // The first match below wins: disabled, then the colour-change button, then selected, then
    // hovered. A selected button therefore keeps FrontColor under the pointer.
    TAlphaColor Ink = C.HalfColor;
    if (!Item.Enable)
        Ink = AlwaysTextColorIsEnableColor ? C.HalfColor : C.QuarterBackColor;
    else if (i == ChangeColorButtonIndex && ChangeColorButtonTextColor != 0)
        Ink = ChangeColorButtonTextColor;
    else if (i == SelectButtonIndex || AlwaysTextColorIsEnableColor)
        Ink = C.FrontColor;
    else if (i == FMouseHoverButtonIndex)
        Ink = HoverFrontColor != 0 ? HoverFrontColor : C.FrontColor;
    // Without a handler, a custom-drawn button falls back to its IconStr.
    if (Item.CustomDrawIcon && OnCustomDrawMenuIcon)
        OnCustomDrawMenuIcon(TRect{Icon.Left, Icon.Top, Icon.Left + FH, Icon.Top + FH}, Item.Enable, Item.CommandNo, 0,
                             Ink, C);
    else
        AllDrawIcon(Item.IconStr, Icon.Left, Icon.Top, FH, Ink, 1);
    if (Item.Enable && Item.Check) {
        // The badge is anchored to the layout rectangle, so it stays put while the icon moves down
        // on a press. At height 100 it is 35 high and 7 away from the right and bottom edges.
        const TRect& S = Item.ButtonRect;
        const int32_t h = TruncOf(RectH(S) * 0.35);
        const int32_t d = TruncOf(h * 0.2);
        const int32_t x = S.Right - d - h, y = S.Bottom - d - h;
        AllDrawIcon(BadgeBackGlyph, x, y, h, 0xFF000000u, 1);
        AllDrawIcon(BadgeGlyph, x, y, h, BadgeColor, 1);
    }
}

void TPartsButtonbar::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    TPartsBase::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
    if (!OnGetHintText) return;
    const int32_t i = GetButtonIndexAtPoint(HintPointOnWindow);
    // The handler is also asked with -1, when the pointer is over no button. The base's placement
    // along the whole bar stays unless a button is hit and has text.
    OnGetHintText(i, HintInfo.HintText);
    if (i >= 0 && !HintInfo.HintText.empty())
        GetHintWindowPositionByRect(FButtonItem[static_cast<size_t>(i)].ButtonRect, HintPointOnScreen, HintInfo);
}

void TPartsButtonbar::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    const int32_t i = GetButtonIndexAtPoint(P);
    // Repaints only when the pointer crosses to another button or gap, not on each move.
    if (i == FMouseHoverButtonIndex) return;
    FMouseHoverButtonIndex = i;
    DoPaintCue();
}

void TPartsButtonbar::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // The form offers a press to parts not under the pointer too, so one outside the bar must
    // leave the state alone.
    if (!Include(P)) return;
    FMouseLeftButtonDown = Button == mbLeft;
    const int32_t i = GetButtonIndexAtPoint(P);
    // Returns before the base call, so a right press on a gap or disabled button does not record a
    // point for the popup menu.
    if (i < 0 || !FButtonItem[static_cast<size_t>(i)].Enable) {
        FMouseDownButtonIndex = -1;
        return;
    }
    FMouseDownButtonIndex = i;
    if (Button == mbLeft && SelectButtonIndex != i) {
        // Selection moves on the press, not the release, and only for the left button.
        SelectButtonIndex = i;
        DoPaintCue();
    } else if (Button == mbLeft) {
        DoPaintCue();
    }
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsButtonbar::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // Kept in a local because the flag is cleared first, which ends the pressed look even when the
    // method returns early.
    const bool WasLeft = FMouseLeftButtonDown;
    FMouseLeftButtonDown = false;
    FMouseUpShift = Shift;
    const int32_t i = FMouseDownButtonIndex;
    if (!Valid(i) || !FButtonItem[static_cast<size_t>(i)].Enable) return;
    // A click needs the release over the button that was pressed.
    const bool Click = Button == mbLeft && WasLeft && SelectButtonIndex == i && GetButtonIndexAtPoint(P) == i;
    if (WasLeft) DoPaintCue();
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
    // Runs last, so a handler that changes the buttons finds the press already finished.
    if (Click && OnClick) OnClick(SelectButtonIndex);
}

void TPartsButtonbar::PartsMouseLeave(TPoint, TPoint) {
    if (FMouseHoverButtonIndex < 0) return;
    FMouseHoverButtonIndex = -1;
    DoPaintCue();
}
