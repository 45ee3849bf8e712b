#pragma once
// The colour palette part: three stacked areas of one width, a sample strip of the chosen colour
// (or a sample text in it), a square choosing saturation (across) and value (upwards), and a hue
// bar. Presses, drags and keys change the colour; OnChange reports each change by the user.
// Hue is a fraction of a turn; the hue keys wrap it into 0..1.

#include <memory>

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"
#include "platform/Vcl_Bitmap.h"

class TPartsColorPalette : public TPartsBase {
public:
    explicit TPartsColorPalette(TFormBase* Form);
    ~TPartsColorPalette() override;

    // The palette's height for a width: the chosen colour's strip, the square as wide as the
    // palette and the hue strip, with their gaps (it lays itself out by its width alone).
    static int32_t HeightForWidth(int32_t Width);

    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    void PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;

    void ReflectOption(TAlphaColor ASelectColor, TAlphaColor ASampleTextColor, TAlphaColor ASampleBackColor,
                       const String& ASampleStr);
    TAlphaColor SelectColor() const { return FSelectColor; }
    // No event, no repaint request.
    void SetSelectColor(TAlphaColor Value);
    // The colour under P (0 when P hits nothing); moves the selection there.
    TAlphaColor GetColorOfMousePointOnWindow(TPoint P);

    const TRect& SelectColorRect() const { return FSelectColorRect; }
    const TRect& SaturationLuminanceRect() const { return FSaturationLuminanceRect; }
    const TRect& HueRect() const { return FHueRect; }
    bool SelectColorMouseDown() const { return FSelectColorMouseDown; }
    // The text drawn in the sample strip (empty: no text).
    const String& SampleStr() const { return FSampleStr; }
    float Hue() const { return FSelectHue; }
    float Saturation() const { return FSelectSaturation; }
    float Luminance() const { return FSelectLuminance; }
    const TBitmap& SaturationLuminanceBitmap() const { return *FSaturationLuminanceBitmap; }
    const TBitmap& HueBitmap() const { return *FHueBitmap; }
    ESimple OnChange;

private:
    void RefreshHueBitmap();
    void RefreshSaturationLuminanceBitmap();
    void ColorFromHsv();

    float FSelectHue = 0.5f, FSelectSaturation = 0.5f, FSelectLuminance = 0.5f;
    TAlphaColor FSelectColor = 0;
    TRect FSaturationLuminanceRect, FHueRect, FSelectColorRect;
    std::unique_ptr<TBitmap> FHueBitmap, FSaturationLuminanceBitmap;
    bool FSaturationLuminanceMouseDown = false, FHueMouseDown = false, FSelectColorMouseDown = false;
    // The left press went to this part: only then are drags its own.
    bool FMouseDownInParts = false;
    String FSampleStr;
    TAlphaColor FSampleTextColor = 0, FSampleBackColor = 0;
    int32_t FColorPaletteWidth = 0, FSelectColorHeight = 0, FSaturationLuminanceHeight = 0, FHueHeight = 0;
    int32_t FTriangleSize = 0, FTriangleInterval = 0, FSelectColorLineWidth = 1;
};

// The colour grid part: two rows of ten cells. A press picks a cell's colour into SelectColor;
// a colour the owner drags in (DraggingColor) drops on the cell under the release.
class TPartsColorGrid : public TPartsBase {
public:
    explicit TPartsColorGrid(TFormBase* Form);

    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;

    void ReflectOption(const AGridColor& AGridColors, TAlphaColor ASelectColor);
    TAlphaColor GetColorOfMousePointOnWindow(TPoint P) const;
    const AGridColor& GridColor() const { return FGridColor; }
    const AGridRect& GridRect() const { return FGridRect; }
    int32_t GridSize() const { return FGridSize; }
    int32_t IntervalSpace() const { return FIntervalSpace; }
    TAlphaColor SelectColor = 0;
    TAlphaColor DraggingColor = 0;  // a colour the owner drags onto the grid, 0 for none
    int32_t DraggingIndex() const { return FDraggingIndex; }

private:
    int32_t CellAt(TPoint P) const;
    void DrawCell(int32_t Index, const TRect& R);
    AGridColor FGridColor{};
    AGridRect FGridRect{};
    int32_t FGridSize = 0, FIntervalSpace = 0;
    int32_t FSelectIndex = -1;
    int32_t FDraggingIndex = -1;
};
