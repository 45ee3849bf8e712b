#pragma once
// The ruby dialog: the reading of a base text, typed with the input method switched on for the
// run. It hands the reading back; the editing engine sets the ruby.

#include <cstdint>

#include "dialogs/Form_Dialog.h"

class TPartsEdit;

class TDialogRubi : public TFormDialog {
public:
    explicit TDialogRubi(TForm* AOwner);
    // True on OK. ARubiText receives the edit's text whatever the result, and the input method's
    // open state is as it was before the run.
    bool ExecuteDialogRubi(const String& Fontname, const String& AKanjiText, String& ARubiText);

    void FormResize(int32_t Width, int32_t Height) override;
    void FormPaintBack() override;

    TPartsEdit* PartsEdit() const { return FPartsEdit; }

private:
    TPartsEdit* FPartsEdit = nullptr;
    String FFontName;
    String FKanjiText;
};
