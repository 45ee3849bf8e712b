// A written value is clamped into Min .. Max; the triangles read the text first and step the
// number shown. Paste keeps only "0123456789.+-" of the clipboard's first line.

#include "parts/Parts_EditNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/All_Mouse.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"

namespace {
// Edits a number as text, with two optional triangles to the right of the field that step it by
// one. The text is the master copy: NumberSingle parses it into FNumber, while SetNumberSingle
// clamps a value, keeps it in FNumber and writes it back as text. Hover tests compare the stored
// FNumber with the limits, but a press parses the text first. ReflectAllRect derives the
// triangles' rectangles from the field, and drawing, hit tests and cursor rely on them, so it has
// to run before these.
const String TriangleFontName = u"Segoe UI Symbol";

// The field shows digits: beyond seven digits the settings' form turns to an exponent
// ("1.000000E+008"), which a writer cannot read back as the number typed.
String NumberText(float Value, int32_t Decimal, bool Plus) {
    const String Text = SingleToText(Value, Decimal, Plus);
    if (Text.find(u'E') == String::npos) return Text;
    // The buffer fits the longest finite float: a sign, 39 digits, the point and the 18 decimals
    // the clamp allows make 59 characters. Raising the 18 means checking this sum again.
    char Buffer[80];
    const std::to_chars_result R = std::to_chars(Buffer, Buffer + sizeof Buffer, static_cast<double>(Value),
                                                 std::chars_format::fixed, std::clamp(Decimal, 0, 18));
    // to_chars writes a minus but never a plus, so the plus is put in front by hand; zero gets
    // none.
    String Fixed = Plus && Value > 0 ? String(u"+") : String();
    for (const char* C = Buffer; C != R.ptr; ++C) Fixed += static_cast<Char>(*C);
    return Fixed;
}
}  // namespace

TPartsEditNumber::TPartsEditNumber(TFormBase* Form) : TPartsEditDrop(Form) {
    IsNumber = true;
    // The inner right button would open the inherited list, which a number field does not use.
    SetButtonVisible(ebkInRight, false);
}

// Reading has a side effect: it refreshes FNumber, which StoredNumber and the hover tests use. Min
// and Max are not applied here, so typed text outside them is returned as it stands.
float TPartsEditNumber::NumberSingle() {
    FNumber = TextToSingle(Text(), 0);
    return FNumber;
}

// Cuts towards zero: 2.7 gives 2 and -2.7 gives -2.
int32_t TPartsEditNumber::NumberInteger() { return static_cast<int32_t>(std::trunc(NumberSingle())); }

void TPartsEditNumber::SetNumberSingle(float Value) {
    if (Value < static_cast<float>(Min)) Value = static_cast<float>(Min);
    if (Value > static_cast<float>(Max)) Value = static_cast<float>(Max);
    FNumber = Value;
    // FNumber keeps the clamped value in full, the text only what Decimal leaves of it; the next
    // NumberSingle takes over the text's value.
    SetText(NumberText(Value, Decimal, PlusSimbol));
}

void TPartsEditNumber::ReflectAllRect(const TRect& AAllRect) {
    TPartsEditDrop::ReflectAllRect(AAllRect);
    const int32_t h = FAllRect.Bottom - FAllRect.Top;
    const int32_t Left = FAllRect.Right + FCust.HeadSpace;
    // With a field at 100 .. 200 by 10 .. 34, HeadSpace 4 and FontHeight 14, the upper button is
    // 204, 9, 218, 22 and the lower 204, 22, 218, 34. An odd height leaves one pixel row between
    // them.
    FUpButtonRect = TRect{Left, FAllRect.Top - 1, Left + FCust.FontHeight, FAllRect.Top + h / 2};
    FDownButtonRect = TRect{Left, FAllRect.Bottom - h / 2, Left + FCust.FontHeight, FAllRect.Bottom};
    FAllWithButtonRect = FAllRect;
    FAllWithButtonRect.Right = FUpButtonRect.Right;
    FUpDownButtonFontHeight = h / 2;
}

bool TPartsEditNumber::Include(TPoint P) {
    // Widens the hit area over the gap and the triangles, which lie outside FAllRect.
    return TPartsEditDrop::Include(P) || IsPointInRect(P, FAllWithButtonRect);
}

void TPartsEditNumber::DrawBody() {
    TPartsEditDrop::DrawBody();
    // Hidden triangles suppress the unit text as well, since it is drawn further down.
    if (!Visible || !UpDownButtonVisible) return;
    const RCust& C = FCust;
    const int32_t FH = C.FontHeight;
    auto Colour = [&](bool Hover) { return !Enable ? C.QuarterBackColor : Hover ? C.FrontColor : C.HalfColor; };
    const int32_t Width = FUpButtonRect.Right - FUpButtonRect.Left;
    // The buttons are made FontHeight wide, so this centring offset is 0 as long as the font
    // height has not changed since ReflectAllRect.
    AllDrawTextOut(u"▲", FUpButtonRect.Left + (Width - FH) / 2, FUpButtonRect.Top + (FIsUpButtonDown ? MouseDownOffset : 0),
                   false, TriangleFontName, FUpDownButtonFontHeight, Colour(FUpButtonHover), 1);
    AllDrawTextOut(u"▼", FDownButtonRect.Left + (Width - FH) / 2,
                   FDownButtonRect.Bottom - FUpDownButtonFontHeight + (FIsDownButtonDown ? MouseDownOffset : 0), false,
                   TriangleFontName, FUpDownButtonFontHeight, Colour(FDownButtonHover), 1);
    if (!UnitStr.empty())
        AllDrawTextOut(UnitStr, FAllRect.Right + static_cast<int32_t>(std::trunc(FH * 1.7)),
                       FAllRect.Top + (FAllRect.Bottom - FAllRect.Top - FH) / 2, false, C.FontName, FH, C.FrontColor, 1);
}

void TPartsEditNumber::PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) {
    TPartsEditDrop::PartsMouseMove(Shift, P, Q);
    if (!UpDownButtonVisible) return;
    // A triangle lights up only while a step is possible: at Max the upper one stays in the half
    // colour.
    const bool Up = IsPointInRect(P, FUpButtonRect) && FNumber < static_cast<float>(Max);
    const bool Down = IsPointInRect(P, FDownButtonRect) && FNumber > static_cast<float>(Min);
    if (Up != FUpButtonHover || Down != FDownButtonHover) {
        FUpButtonHover = Up;
        FDownButtonHover = Down;
        DoPaintCue();
    }
}

void TPartsEditNumber::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsEditDrop::PartsMouseDown(Button, Shift, P, Q);
    if (!UpDownButtonVisible || Button != mbLeft) return;
    const bool OnUp = IsPointInRect(P, FUpButtonRect), OnDown = IsPointInRect(P, FDownButtonRect);
    if (!OnUp && !OnDown) return;
    // The number shown, not the one last read or written.
    NumberSingle();
    // A step may start outside the limits. With Max 100 and "150" typed, up does nothing, while
    // down asks for 149 and the clamp makes it 100.
    if (OnUp && FNumber < static_cast<float>(Max)) {
        SetNumberSingle(FNumber + 1);
        FIsUpButtonDown = true;
    } else if (OnDown && FNumber > static_cast<float>(Min)) {
        SetNumberSingle(FNumber - 1);
        FIsDownButtonDown = true;
    }
    DoPaintCue();
}

void TPartsEditNumber::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsEditDrop::PartsMouseUp(Button, Shift, P, Q);
    // The step was already made by the press, so a release of any button, wherever it happens,
    // only lifts the triangle.
    if (FIsUpButtonDown) FIsUpButtonDown = false;
    else if (FIsDownButtonDown) FIsDownButtonDown = false;
    else return;
    DoPaintCue();
}

void TPartsEditNumber::PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) {
    if (IsPointInRect(P, FUpButtonRect) || IsPointInRect(P, FDownButtonRect)) {
        MouseCursor = crArrow;
        return;
    }
    TPartsEditDrop::PartsChangeCursor(Shift, P, Q, MouseCursor);
}
