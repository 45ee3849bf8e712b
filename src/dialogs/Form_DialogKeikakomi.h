#pragma once
// The ruled-box dialog: the indent and the characters per line (both in half-width characters)
// of the box drawn around paragraphs. It hands both back; the editing engine draws the box.

#include <cstdint>

#include "dialogs/Form_Dialog.h"

class TPartsEditNumber;

class TDialogKeikakomi : public TFormDialog {
public:
    explicit TDialogKeikakomi(TForm* AOwner);
    // True on OK. Both numbers receive the edits' values whatever the result.
    bool ExecuteDialogKeikakomi(int32_t& IndentHankakuLength, int32_t& JizumeHankakuLength);

    void FormResize(int32_t Width, int32_t Height) override;
    void ReflectCust() override;

    TPartsEditNumber* PartsEditNumberIndent() const { return FPartsEditNumberIndent; }
    TPartsEditNumber* PartsEditNumberJizume() const { return FPartsEditNumberJizume; }

private:
    TPartsEditNumber* FPartsEditNumberIndent = nullptr;
    TPartsEditNumber* FPartsEditNumberJizume = nullptr;
};
