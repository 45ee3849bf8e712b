#pragma once
// Character size and space tables: for each view line in view, the size of every visible
// character and the gap after it, measured once per layout change. A pane has up to four: the
// body on screen, the body on the printer (with paper), the fixed heading and the sidebar. A
// table does not know the text: it pulls lines and characters through events bound to the
// pane's view tables, which also keep the measured sizes of each body line in the line cache so
// that unchanged lines are not measured again. Single characters measured in a font are kept in
// the character-size cache of the line breaker of the same device, so a character measured for
// wrapping is not measured again for layout.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "document/Unit_ViewChar.h"
#include "document/Unit_WrapMeasure.h"

struct RCharSizeSpaceOption {
    int32_t ViewLineCount = 0;
    int32_t CharWidth = 0, HankakuCharWidth = 0, CharSpace = 0, HalfCharSpace = 0;
    float CharSpaceRatio = 0;
    String FontName;
    int32_t FontHeight = 0, FontFallbackCharWidth = 0;
    bool Vertical = false, FixedPitch = false, VerticalRowAuto = false;
    int32_t VerticalRowMaxCharLength = 0, VerticalRowSmallFontSizeCharCount = 0;
    float VerticalRowSmallFontSizeRatio = 0, VerticalRowCharWidthRatioFixedPitch = 0;
    bool VerticalRowFontHeightNormal = false;
    float SmallUpperUnderFontSizeRatio = 0, WarichuFontSizeRatio = 0, KanbunFontSizeRatio = 0;
    TNotemarkPosition NotemarkPosition = npnTopLineSpace;
    TNotemarkNumberKind NotemarkNumberKind = nnkNone;
    TNotemarkMarkKind NotemarkMarkKind = nmkNone;
    TNotemarkKakkoKind NotemarkKakkoKind = nkkNone;
    String NotemarkFontName;
    int32_t NotemarkFontHeight = 0;
    bool FontSizeEnable = false;
    RFontSizeRatios FontSizeRatios;
    bool VlMarkupEnable = false, AozoraMarkupEnable = false, SerifuNameBottomAlignmentEnable = false;
    int32_t SerifuNameRestoreCharLength = 0;
    bool Chapter = false, ForceVerticalDrawing = false;
    float KutotenKagikakkoRatio = 0;
    int32_t BaseCharSpace = 0, BaseHalfCharSpace = 0, MadomidashiHankakuLength = 0, TabLength = 0;

    std::function<void(TPain, int32_t, String&, int32_t&, ADim&)> OnGetViewTextAndCharsLengthAndDimsFromCash;
    std::function<RViewChar(TPain, int32_t, int32_t)> OnGetViewCharFromCash;
    std::function<void(int32_t, const ADim&)> OnSetViewCharDimsToCash;
    std::function<int32_t(TPain, int32_t)> OnGetViewCharLength;
    std::function<RViewChar(TPain, int32_t, int32_t)> OnGetViewChar;

    int32_t CharAndCharSpaceWidthWithTab(int32_t ATabLength) const { return ATabLength * (CharWidth + CharSpace); }
};

class TViewCharSizeSpaceTable {
public:
    // Measure: the character-size cache and the measures of the line breaker of the same device.
    TViewCharSizeSpaceTable(TPain Pain, TWrapMeasure* Measure) : FPain(Pain), FMeasure(Measure) {}

    TPain Pain() const { return FPain; }
    RCharSizeSpaceOption CharSizeSpaceOption;

    void RefreshViewCharSizeTable(int32_t ViewTableLineCount, bool UseViewCash);
    void RefreshViewCharSpaceTable(int32_t ViewTableLineCount);
    // A line inserted into the view table at ViewTableLineIndex (measured, the lines after it
    // moved down one), or removed from it: the other lines keep their measures.
    void InsertRow(int32_t ViewTableLineIndex);
    void RemoveRow(int32_t ViewTableLineIndex);
    RDim GetCharSizeFromViewCharSizeTable(int32_t ViewTableLineIndex, int32_t ViewTableCharIndex) const;
    RDim GetTotalCharSizeFromViewCharSizeTable(int32_t ViewTableLineIndex) const;
    int32_t GetCharSpaceFromViewCharSizeTable(int32_t ViewTableLineIndex, int32_t ViewTableCharIndex) const;
    int32_t GetTotalCharSpaceFromViewCharSizeTable(int32_t ViewTableLineIndex) const;
    // The size of one character at X dots along its line.
    RDim GetViewCharSize(int32_t X, const RViewChar& Char) const;

private:
    // The sizes (entry 0 the total along the line) and the spaces (entry 0 their sum) of the
    // characters of view-table line I; the string's cache read (ReadCash) or filled (WriteCash).
    ADim SizeRow(int32_t I, bool ReadCash, bool WriteCash) const;
    AInteger SpaceRow(int32_t I) const;
    int32_t Advance(const String& Text, int32_t Height, bool Vertical) const;
    // The across width of a member of an upright run in a fixed-pitch font.
    int32_t FixedPitchRowMemberWidth(const RViewChar& C) const;

    TPain FPain;
    TWrapMeasure* FMeasure;
    std::vector<ADim> FViewCharSizeTable;
    std::vector<AInteger> FViewCharSpaceTable;
};
