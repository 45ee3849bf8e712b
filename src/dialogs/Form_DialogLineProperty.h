#pragma once
// The line-property dialog: one decoration line (a side line beside, under or through the
// characters, or a line around a paragraph). Page "簡単設定" picks a preset side-line kind and a
// regular colour; page "詳細設定" sets line kind, colour, width, position, opacity, line ends and
// the side of the text. The page shown at OK decides what the result is: a preset (side-line
// kind, no line kind) or a detailed line (line kind, no side-line kind). A sample is drawn below.

#include <cstdint>

#include "base/Unit_LineProperty.h"
#include "base/Unit_TypeRecord.h"
#include "dialogs/Form_DialogTab.h"

class TPartsButtonColor;
class TPartsColorGrid;
class TPartsEditNumber;
class TPartsLabelDrop;
class TPartsSlider;

// The side-line kinds the dialog offers, in their order (item i is kind i + 1).
extern const char16_t* const LinePropertyBosenKindItems;

class TDialogLineProperty : public TDialogTab {
public:
    explicit TDialogLineProperty(TForm* AOwner);

    // True on OK: LineProperty is the result, and RegularColor and HistoryColor hold the colours
    // as the nested colour dialog left them (the caller stores them as after the colour dialog).
    // A cancel writes nothing.
    bool ExecuteDialogLineProperty(const RDialogInfo& DialogInfo, const String& ASampleStr, AGridColor& RegularColor,
                                   AGridColor& HistoryColor, RLineProperty& LineProperty);

    void ReflectTabIndex(int32_t TabIndex) override;
    void FormResize(int32_t Width, int32_t Height) override;
    void FormPaintParts() override;
    void FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;

    const RLineProperty& LineProperty() const { return FLineProperty; }
    TPartsLabelDrop* BosenKindDrop() const { return FPartsLabelDropBosenKind; }
    TPartsColorGrid* ColorGrid() const { return FPartsColorGrid; }
    TPartsLabelDrop* LineKindDrop() const { return FPartsLabelDropLineKind; }
    TPartsButtonColor* ColorButton() const { return FPartsButtonColor; }
    TPartsEditNumber* LineWidthEdit() const { return FPartsEditNumberLineWidthRatio; }
    TPartsSlider* LineWidthSlider() const { return FPartsLineWidthRatioSlider; }

private:
    void FillDetailParts();
    void ChangeBosenKind();
    void ChooseColor();
    void Changed();

    RLineProperty FLineProperty;
    TPartsLabelDrop* FPartsLabelDropBosenKind = nullptr;
    TPartsColorGrid* FPartsColorGrid = nullptr;
    TPartsLabelDrop* FPartsLabelDropLineKind = nullptr;
    TPartsButtonColor* FPartsButtonColor = nullptr;
    TPartsEditNumber* FPartsEditNumberLineWidthRatio = nullptr;
    TPartsSlider* FPartsLineWidthRatioSlider = nullptr;
    TPartsEditNumber* FPartsEditNumberPositionRatio = nullptr;
    TPartsSlider* FPartsPositionRatioSlider = nullptr;
    TPartsEditNumber* FPartsEditNumberOpacityRatio = nullptr;
    TPartsSlider* FPartsOpacityRatioSlider = nullptr;
    TPartsLabelDrop* FPartsLabelDropEdgeKind = nullptr;
    TPartsLabelDrop* FPartsLabelDropDrawingSideOfText = nullptr;
    AGridColor FRegularColor{};
    AGridColor FHistoryColor{};
    String FSampleStr;
    TRect FSampleRect;
    TRect FSampleInmarginRect;
    bool FStopFormPaint = false;
};
