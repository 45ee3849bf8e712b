// Without rows, or lower than its rows (pitch 0), the group draws nothing and ignores presses and
// keys. Up with no row selected selects the last row.

#include "parts/Parts_RadioButton.h"

#include <algorithm>

#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "parts/Parts_Keys.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_StringList.h"

namespace {
// Lays out, draws and operates a vertical stack of selectable rows. SetButtonCommaTexts builds the
// rows, and ReflectAllRect then gives them their rectangles and the pitch that drawing, presses
// and keys all depend on. A press or an arrow key is turned into a row index and goes through
// Select, which stores it, asks for a repaint and tells the owner.
const String RadioFontName = u"Yu Gothic UI";
const String SelectGlyph = u"\uE8FB";
}  // namespace

TPartsRadioButton::TPartsRadioButton(TFormBase* Form) : TPartsBase(Form) { SetActiveEnable(true); }

void TPartsRadioButton::ReflectCust() { FCust.ReflectFontName(RadioFontName); }

// The rectangles and the pitch stay as they were, so ReflectAllRect has to run before added rows
// have a place. SelectIndex is not adjusted to the new count either.
void TPartsRadioButton::SetButtonCommaTexts(const String& Value) {
    FButtonCommaTexts = Value;
    TStringList Texts;
    Texts.SetCommaText(Value);
    FRadioButtons.resize(static_cast<size_t>(Texts.Count()));
    for (int32_t i = 0; i < Texts.Count(); ++i) {
        FRadioButtons[static_cast<size_t>(i)].Index = i;
        FRadioButtons[static_cast<size_t>(i)].Caption = Texts[i];
    }
}

TAlphaColor TPartsRadioButton::GetButtonColor(int32_t Index) const {
    if (Index < 0 || Index >= ButtonCount()) return 0;
    return FRadioButtons[static_cast<size_t>(Index)].MarkColor;
}

void TPartsRadioButton::SetButtonColor(int32_t Index, TAlphaColor Value) {
    if (Index < 0 || Index >= ButtonCount()) return;
    FRadioButtons[static_cast<size_t>(Index)].MarkColor = Value;
}

// The pitch is cleared first so that an empty group ends without layout and without a division by
// zero. Height 100 with 3 rows gives pitch 33, plates 26 high, an inset of 6 and squares of 14;
// the pixel left over stays below the last row.
void TPartsRadioButton::ReflectAllRect(const TRect& R) {
    FButtonHeightWithInterval = 0;
    if (FRadioButtons.empty()) return;
    const int32_t p = RectH(R) / ButtonCount();
    FButtonHeightWithInterval = p;
    const int32_t b = TruncOf(p * 0.8);
    const int32_t g = TruncOf(p * 0.2);
    FCorner = TruncOf(b * 0.7);
    FCheckMarkHeight = TruncOf(b * 0.8);
    for (RRadioButton& Row : FRadioButtons) {
        const int32_t Top = R.Top + p * Row.Index;
        Row.ButtonRect = TRect{R.Left, Top, R.Right, Top + b};
        Row.CheckRect = TRect{R.Left + g, Top + g, R.Left + b - g, Top + b - g};
        Row.CaptionRect = TRect{Row.CheckRect.Right + FCust.HalfFontHeight, Top, R.Right, Top + b};
        const int32_t MarkLeft = Row.CaptionRect.Left;
        Row.MarkRect = TRect{MarkLeft + g, Top + g, MarkLeft + b - g, Top + b - g};
    }
}

void TPartsRadioButton::DrawBody() {
    if (!HasLayout()) return;
    const RCust& C = FCust;
    // A caption wider than its plate (a narrow bar) would be cut at the plate's end: the captions
    // are drawn smaller, all alike, until the widest ends half a font height before it.
    int32_t CaptionHeight = C.FontHeight;
    // Each caption is measured at the height already reduced by the rows before it, so one pass is
    // enough. Height 20 with a width of 100 and room for 80 becomes 16.
    for (const RRadioButton& Row : FRadioButtons) {
        const int32_t Room = Row.CaptionRect.Right - C.HalfFontHeight - (Row.MarkRect.Right + C.FontHeight);
        const int32_t Width = GetTextDrawWidth(Row.Caption, C.FontName, CaptionHeight, false);
        if (Width > Room && Width > 0)
            CaptionHeight = std::max(1, static_cast<int32_t>(int64_t(CaptionHeight) * std::max(Room, 1) / Width));
    }
    for (const RRadioButton& Row : FRadioButtons) {
        AllDrawFillRoundRect(Row.CaptionRect, FCorner, C.BackColor);
        if (Row.MarkColor != 0) {
            AllDrawFillEllipse(Row.MarkRect, Row.MarkColor);
            // A mark the colour of its plate would vanish: a thin ring shows it.
            if (Row.MarkColor == C.BackColor) AllDrawEllipse(Row.MarkRect, 1, C.FrontColor);
        }
        // The text starts after the mark's place even without a mark, which keeps all captions
        // aligned.
        AllDrawTextOut(Row.Caption, Row.MarkRect.Right + C.FontHeight,
                       Row.CaptionRect.Top + (RectH(Row.CaptionRect) - CaptionHeight) / 2, false, C.FontName,
                       CaptionHeight, C.FrontColor, 1);
        if (Row.Index == SelectIndex)
            AllDrawIcon(SelectGlyph, Row.CheckRect.Left, Row.CheckRect.Top, RectH(Row.CheckRect), C.BackColor, 1);
    }
}

// The index is stored before the event because OnSelectChange carries no argument.
void TPartsRadioButton::Select(int32_t Index) {
    if (!Enable) return;
    SelectIndex = Index;
    DoPaintCue();
    if (OnSelectChange) OnSelectChange();
}

void TPartsRadioButton::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
    if (!HasLayout() || !Include(P)) return;
    // The gap under a plate counts to the row above it. The limit catches the leftover pixels:
    // with height 100 and pitch 33, offset 99 gives 3 and is held to row 2.
    Select(std::min((P.Y - FAllRect.Top) / FButtonHeightWithInterval, ButtonCount() - 1));
}

void TPartsRadioButton::PartsKeyDown(uint16_t Key, const String&, TShiftState) {
    if (!Active() || !HasLayout()) return;
    const int32_t Last = ButtonCount() - 1;
    // An index beyond the last row, possible after the rows became fewer, is treated like no
    // selection.
    if (Key == VkPartsUp)
        Select(SelectIndex <= 0 || SelectIndex > Last ? Last : SelectIndex - 1);
    else if (Key == VkPartsDown)
        Select(SelectIndex < 0 || SelectIndex >= Last ? 0 : SelectIndex + 1);
}
