#pragma once
// The replace dialog: the text to find, its replacement, the four find options, and the two
// histories as drop menus of the edits. It hands the choice back; the editing engine replaces.

#include <cstdint>

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Dialog.h"

class TPartsCheck;
class TPartsEditDrop;

class TDialogReplace : public TFormDialog {
public:
    explicit TDialogReplace(TForm* AOwner);
    // True on OK (only possible with a find text); the option is written only then. The history
    // lists are shown, never changed.
    bool ExecuteDialogReplace(RReplaceDialogOption& Option);

    void FormResize(int32_t Width, int32_t Height) override;
    void FormPaintBack() override;
    void FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void ReflectCust() override;
    bool GetButton1Enable() override;

    TPartsEditDrop* PartsEditFind() const { return FPartsEditFind; }
    TPartsEditDrop* PartsEditReplace() const { return FPartsEditReplace; }
    TPartsCheck* PartsCheck(TFindOption Option) const;

private:
    TPartsEditDrop* FPartsEditFind = nullptr;
    TPartsEditDrop* FPartsEditReplace = nullptr;
    TPartsCheck* FPartsCheckZenHan = nullptr;
    TPartsCheck* FPartsCheckHiraKana = nullptr;
    TPartsCheck* FPartsCheckCase = nullptr;
    TPartsCheck* FPartsCheckWord = nullptr;
};
