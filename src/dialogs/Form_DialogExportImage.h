#pragma once
// The image export dialog: picture format, output folder and name, size (a preset or a free
// number) and, for PNG, a transparent background. OK needs a folder for the output file.

#include "base/Unit_IniText.h"
#include "dialogs/Form_Dialog.h"

class TPartsCheck;
class TPartsEditFileName;
class TPartsEditNumber;
class TPartsLabelDrop;

class TDialogExportImage : public TFormDialog {
public:
    explicit TDialogExportImage(TForm* AOwner);

    bool ExecuteDialogExportImage(RDialogExportImageOption& Option);

    void LoadOption(const RDialogExportImageOption& Option);
    void StoreOption(RDialogExportImageOption& Option) const;
    // A picture format picked: the name's extension and the browse filter follow, and the
    // transparency check shows only for PNG.
    void SelectImageFileKind(int32_t Index);
    // A size picked: a preset sets the number; the custom item shows the number field.
    void SelectImageSize(int32_t Index);

    bool GetButton1Enable() override;
    void ReflectCust() override;
    void FormResize(int32_t W, int32_t H) override;

    TPartsLabelDrop* ImageFileKind() const { return FPartsLabelDropImageFileKind; }
    TPartsEditFileName* ExportFileName() const { return FPartsEditExportFileName; }
    TPartsLabelDrop* ImageSizeChoice() const { return FPartsLabelDropImageSize; }
    TPartsEditNumber* ImageSize() const { return FPartsEditNumberImageSize; }
    TPartsCheck* TransparentBack() const { return FPartsCheckTransparentBack; }

private:
    TPartsLabelDrop* FPartsLabelDropImageFileKind = nullptr;
    TPartsEditFileName* FPartsEditExportFileName = nullptr;
    TPartsCheck* FPartsCheckOpenFile = nullptr;
    TPartsLabelDrop* FPartsLabelDropImageSize = nullptr;
    TPartsEditNumber* FPartsEditNumberImageSize = nullptr;
    TPartsCheck* FPartsCheckTransparentBack = nullptr;
};
