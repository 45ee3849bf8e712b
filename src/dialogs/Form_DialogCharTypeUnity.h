#pragma once
// The character-type unification dialog: how digits, letters, katakana, symbols and decimal
// points are to be unified, and which symbols when only the checked ones are converted. It
// edits the choices and hands them back; the editing engine converts.

#include <cstdint>

#include "base/Unit_IniText.h"
#include "dialogs/Form_Dialog.h"

class TPartsLabelDrop;
class TPartsListBox;

// The symbols the dialog offers, in the order that also indexes the engine's conversion tables.
inline constexpr int32_t CharTypeUnitySymbolCount = 43;
// Line Index of the symbol list: " " + the half-width symbol + "　" + its name.
String CharTypeUnitySymbolLine(int32_t Index);

class TDialogCharTypeUnity : public TFormDialog {
public:
    explicit TDialogCharTypeUnity(TForm* AOwner);
    // True on OK; the record is written only then.
    bool ExecuteDialogCharTypeUnity(RCharTypeUnityOption& CharTypeUnityOption);

    void FormResize(int32_t Width, int32_t Height) override;
    void ReflectCust() override;

    TPartsLabelDrop* PartsLabelDropNumber() const { return FPartsLabelDropNumber; }
    TPartsLabelDrop* PartsLabelDropAlphabet() const { return FPartsLabelDropAlphabet; }
    TPartsLabelDrop* PartsLabelDropKatakana() const { return FPartsLabelDropKatakana; }
    TPartsLabelDrop* PartsLabelDropSymbol() const { return FPartsLabelDropSymbol; }
    TPartsLabelDrop* PartsLabelDropDecimal() const { return FPartsLabelDropDecimal; }
    TPartsListBox* PartsListBoxSymbol() const { return FPartsListBoxSymbol; }

private:
    // Marks every category that will change something and enables the symbol list only for the
    // two choices that convert the checked symbols.
    void RefreshCaptions();

    TPartsLabelDrop* FPartsLabelDropNumber = nullptr;
    TPartsLabelDrop* FPartsLabelDropAlphabet = nullptr;
    TPartsLabelDrop* FPartsLabelDropKatakana = nullptr;
    TPartsLabelDrop* FPartsLabelDropSymbol = nullptr;
    TPartsLabelDrop* FPartsLabelDropDecimal = nullptr;
    TPartsListBox* FPartsListBoxSymbol = nullptr;
};
