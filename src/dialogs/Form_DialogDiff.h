#pragma once
// The comparison of two versions of a document: the old file (typed, browsed or from the history
// of compared files), the new file (shown only), the output file and two options. OK needs the
// old and the output file.

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Dialog.h"

class TPartsCheck;
class TPartsEditFileName;

class TDialogDiff : public TFormDialog {
public:
    explicit TDialogDiff(TForm* AOwner);

    bool ExecuteDialogDiff(RDialogDiffOption& Option);
    void LoadOption(const RDialogDiffOption& Option);
    void StoreOption(RDialogDiffOption& Option) const;

    bool GetButton1Enable() override;
    void ReflectCust() override;
    void GetFormHintInfo(TPoint P, TPoint Q, RHintInfo& HintInfo) override;
    void FormResize(int32_t W, int32_t H) override;
    void FormPaintFront() override;

    TPartsEditFileName* OldFileName() const { return FPartsEditOldFileName; }
    TPartsEditFileName* NewFileName() const { return FPartsEditNewFileName; }
    TPartsEditFileName* ExportFileName() const { return FPartsEditExportFileName; }

private:
    TPartsEditFileName* FPartsEditOldFileName = nullptr;
    TPartsEditFileName* FPartsEditNewFileName = nullptr;
    TPartsEditFileName* FPartsEditExportFileName = nullptr;
    TPartsCheck* FPartsCheckIsSameAddModify = nullptr;
    TPartsCheck* FPartsCheckIsDeleteVisible = nullptr;
};
