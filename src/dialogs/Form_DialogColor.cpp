// AddColorToHistory puts the chosen colour first, once, 20 at most. Only six hex digits select a
// colour.

#include "dialogs/Form_DialogColor.h"

#include "base/All_Mouse.h"
#include "base/Unit_Color.h"
#include "drawing/All_Draw.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Screen.h"

AGridColor AddColorToHistory(const AGridColor& History, TAlphaColor Color) {
    AGridColor Result{};
    size_t N = 0;
    Result[N++] = Color;
    for (TAlphaColor Old : History) {
        if (N == Result.size()) break;
        if (Old != Color) Result[N++] = Old;
    }
    return Result;
}

TDialogColor::TDialogColor(TForm* AOwner) : TFormDialog(AOwner, u"TDialogColor") {
    FPartsColorPalette = CreatePartsOf<TPartsColorPalette>();
    FPartsColorPalette->Name = u"Color";
    FPartsColorPalette->Caption = u"選択した色";
    FPartsColorGridRegular = CreatePartsOf<TPartsColorGrid>();
    FPartsColorGridRegular->Name = u"Regular";
    FPartsColorGridRegular->Caption = u"常用色";
    FPartsColorGridHistory = CreatePartsOf<TPartsColorGrid>();
    FPartsColorGridHistory->Name = u"History";
    FPartsColorGridHistory->Caption = u"履歴色";
    FPartsEditCode = CreatePartsOf<TPartsEdit>();
    FPartsEditCode->Name = u"Edit";
    FPartsEditCode->Caption = u"RGB（16進数）";
    FPartsColorPalette->OnChange = [this] { ShowCode(); };
    FPartsEditCode->OnEdit = [this] {
        const TAlphaColor Color = TextToAlphaColor(FPartsEditCode->Text(), 0);
        if (Color == 0) return;
        FPartsColorPalette->SetSelectColor(Color);
        FormPaintCue();
    };
    DialogWidth96Dpi = 540;
    DialogHeight96Dpi = 480;
    DialogButtonKind = dkOkCancel;
    FMouseDragSize = ScreenDpiScale(16);
}

void TDialogColor::ShowCode() {
    const String Code = AlphaColorToText(FPartsColorPalette->SelectColor());
    if (FPartsEditCode->Text() == Code) return;
    // The edit shows the palette; it must not answer by setting the palette again.
    FPartsEditCode->DontEditEvent = true;
    FPartsEditCode->SetText(Code);
    FPartsEditCode->DontEditEvent = false;
}

bool TDialogColor::ExecuteDialogColor(const String& ATitle, const String& AMes, const String& ASampleStr,
                                      TAlphaColor ASampleTextColor, TAlphaColor ASampleBackColor,
                                      AGridColor& AColorRegular, AGridColor& AColorHistory,
                                      TAlphaColor& ASelectColor) {
    BigTitleText = ATitle;
    BigTitleKind = dtkMiniLeft;
    Mes = AMes;
    FMouseDragSize = ScreenDpiScale(16);
    FPartsColorPalette->ReflectOption(ASelectColor, ASampleTextColor, ASampleBackColor, ASampleStr);
    FPartsColorGridRegular->ReflectOption(AColorRegular, ASelectColor);
    FPartsColorGridHistory->ReflectOption(AColorHistory, ASelectColor);
    ShowCode();
    if (ExecuteDialog(FPartsColorPalette->PartsIndex) != mrOk) return false;
    ASelectColor = FPartsColorPalette->SelectColor();
    AColorRegular = FPartsColorGridRegular->GridColor();
    AColorHistory = AddColorToHistory(FPartsColorGridHistory->GridColor(), ASelectColor);
    return true;
}

void TDialogColor::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (PartsCount() == 0) return;
    FPartsColorPalette->SetAllRect(
        TRect{TopPartsX, TopPartsY, ButtonLeftPosition - 2 * ButtonMarginX, TopPartsY});
    const TRect& P = FPartsColorPalette->AllRect();
    const int32_t GridLeft = P.Right + ButtonMarginX;
    FPartsColorGridRegular->SetAllRect(TRect{GridLeft, P.Top, Width - ButtonMarginX, P.Top});
    const int32_t HistoryTop = FPartsColorGridRegular->AllRect().Bottom + ScreenDpiScale(40);
    FPartsColorGridHistory->SetAllRect(TRect{GridLeft, HistoryTop, Width - ButtonMarginX, HistoryTop});
    const int32_t EditTop = FPartsColorGridHistory->AllRect().Bottom + ScreenDpiScale(40);
    FPartsEditCode->SetAllRect(
        TRect{GridLeft, EditTop, GridLeft + 6 * FPartsEditCode->Cust().FontHeight, EditTop});
}

void TDialogColor::FormPaintFront() {
    if (FMouseDragging) {
        AllDrawFillRectClip(MovedRect(FMouseDragRect, 3, 3), GetFormClientRect(), 0xFF000000u, 0.3f);
        AllDrawFillRect(FMouseDragRect, FMouseDragColor);
    }
    TFormDialog::FormPaintFront();
}

void TDialogColor::FormMouseDrag(TShiftState Shift, TPoint P, TPoint Q) {
    if (FPartsColorPalette->SelectColorMouseDown()) {
        FMouseDragging = true;
        const int32_t Cursor = All_CursorBaseSize();
        const int32_t Left = P.X + (Cursor - FMouseDragSize) / 2;
        const int32_t Top = P.Y + Cursor;
        FMouseDragRect = TRect{Left, Top, Left + FMouseDragSize, Top + FMouseDragSize};
        FMouseDragColor = FPartsColorPalette->SelectColor();
        FPartsColorGridRegular->DraggingColor = FMouseDragColor;
        ButtonHoverEnable = false;
        FormPaintCue();
        // The palette would take this drag as its own: over the strip it ends the form's drag
        // (the square would stop following), over the square it picks a new colour. It sits the
        // swatch's drag out; the other parts (the grid's drop target) still see it.
        FPartsColorPalette->MouseDragEnable = false;
        TFormDialog::FormMouseDrag(Shift, P, Q);
        FPartsColorPalette->MouseDragEnable = true;
        return;
    }
    TFormDialog::FormMouseDrag(Shift, P, Q);
}

void TDialogColor::FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // The code field shows a colour the press picked; a press that picks none (one into the field
    // itself, to place its caret) leaves the typed code and its caret alone.
    const TAlphaColor Before = FPartsColorPalette->SelectColor();
    TAlphaColor Picked = FPartsColorGridRegular->GetColorOfMousePointOnWindow(P);
    if (Picked == 0) Picked = FPartsColorGridHistory->GetColorOfMousePointOnWindow(P);
    if (Picked != 0) FPartsColorPalette->SetSelectColor(Picked);
    TFormDialog::FormMouseDown(Button, Shift, P, Q);
    FormPaintCue();
    if (FPartsColorPalette->SelectColor() != Before) ShowCode();
}

void TDialogColor::FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // The grid writes the colour into the cell under the release, if any: a drag from the swatch
    // replaces that cell; a click on a cell writes back the colour it had.
    FPartsColorGridRegular->DraggingColor = FPartsColorPalette->SelectColor();
    FMouseDragging = false;
    ButtonHoverEnable = true;
    TFormDialog::FormMouseUp(Button, Shift, P, Q);
    FormPaintCue();
}
