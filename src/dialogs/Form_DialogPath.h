#pragma once
// Entry of one folder (typed, or chosen with the folder field's browse button). OK needs a text;
// the folder comes back with a trailing "/".

#include "dialogs/Form_Dialog.h"

class TPartsEditPath;

class TDialogPath : public TFormDialog {
public:
    explicit TDialogPath(TForm* AOwner);

    bool ExecuteDialogPath(String& Path);
    void LoadPath(const String& Path);
    void StorePath(String& Path) const;

    bool GetButton1Enable() override;
    void ReflectCust() override;
    void FormResize(int32_t W, int32_t H) override;

    TPartsEditPath* EditPath() const { return FPartsEditPath; }

private:
    TPartsEditPath* FPartsEditPath = nullptr;
};
