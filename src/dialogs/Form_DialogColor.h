#pragma once
// The colour dialog: one colour chosen in a hue/saturation/luminance palette with a sample text,
// from the 20 regular colours, from the 20 last chosen colours, or typed as six hexadecimal
// digits. Dragging the palette's swatch onto a regular cell replaces that cell.

#include <cstdint>

#include "base/Unit_TypeRecord.h"
#include "dialogs/Form_Dialog.h"

class TPartsColorGrid;
class TPartsColorPalette;
class TPartsEdit;

// The history after choosing Color: Color first, then the old entries without it, 20 at most.
AGridColor AddColorToHistory(const AGridColor& History, TAlphaColor Color);

class TDialogColor : public TFormDialog {
public:
    explicit TDialogColor(TForm* AOwner);

    // True on OK; then ASelectColor, AColorRegular and AColorHistory hold the results. A cancel
    // writes nothing.
    bool ExecuteDialogColor(const String& ATitle, const String& AMes, const String& ASampleStr,
                            TAlphaColor ASampleTextColor, TAlphaColor ASampleBackColor, AGridColor& AColorRegular,
                            AGridColor& AColorHistory, TAlphaColor& ASelectColor);

    void FormResize(int32_t Width, int32_t Height) override;
    void FormPaintFront() override;
    void FormMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;

    TPartsColorPalette* Palette() const { return FPartsColorPalette; }
    TPartsColorGrid* RegularGrid() const { return FPartsColorGridRegular; }
    TPartsColorGrid* HistoryGrid() const { return FPartsColorGridHistory; }
    TPartsEdit* CodeEdit() const { return FPartsEditCode; }
    bool MouseDragging() const { return FMouseDragging; }
    const TRect& MouseDragRect() const { return FMouseDragRect; }

private:
    void ShowCode();

    TPartsColorPalette* FPartsColorPalette = nullptr;
    TPartsColorGrid* FPartsColorGridRegular = nullptr;
    TPartsColorGrid* FPartsColorGridHistory = nullptr;
    TPartsEdit* FPartsEditCode = nullptr;
    bool FMouseDragging = false;
    TRect FMouseDragRect;
    TAlphaColor FMouseDragColor = 0;
    int32_t FMouseDragSize = 16;
};
