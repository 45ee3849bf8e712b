#pragma once
// The PDF export dialog: the output file (shown, browsed, handed back to the caller) and the
// pages to write: body, front matter or both, and which front-matter pages. OK needs a folder
// for the output file.

#include "base/Unit_IniText.h"
#include "dialogs/Form_Dialog.h"

class TPartsCheck;
class TPartsEditFileName;
class TPartsLabelDrop;

// The page choice of the export dialogs.
inline constexpr const Char* ExportStatusCommaText = u"本文のみ,前付けのみ,前付けと本文";

class TDialogExportPdf : public TFormDialog {
public:
    explicit TDialogExportPdf(TForm* AOwner);

    // FileNameWithPathWithExt: the proposed output file in, the chosen one out (on OK).
    bool ExecuteDialogExportPdf(String& FileNameWithPathWithExt, RDialogExportPdfOption& Option);

    void LoadOption(const String& FileNameWithPathWithExt, const RDialogExportPdfOption& Option);
    void StoreOption(String& FileNameWithPathWithExt, RDialogExportPdfOption& Option) const;
    // The front-matter checks are offered only when front matter is written.
    void RefreshEnable();

    bool GetButton1Enable() override;
    void ReflectCust() override;
    void FormResize(int32_t W, int32_t H) override;
    void FormPaintFront() override;

    TPartsEditFileName* ExportFileName() const { return FPartsEditExportFileName; }
    TPartsCheck* OpenFile() const { return FPartsCheckOpenFile; }
    TPartsLabelDrop* ExportStatus() const { return FPartsExportStatus; }
    // The checks of eikCover .. eikNote, then the date check.
    TPartsCheck* IntroCheck(TExportPdfIntroKind Kind) const;
    TPartsCheck* DateCheck() const { return FPartsCheckDate; }

private:
    TPartsEditFileName* FPartsEditExportFileName = nullptr;
    TPartsCheck* FPartsCheckOpenFile = nullptr;
    TPartsLabelDrop* FPartsExportStatus = nullptr;
    TPartsCheck* FPartsCheckCover = nullptr;
    TPartsCheck* FPartsCheckDate = nullptr;
    TPartsCheck* FPartsCheckContents = nullptr;
    TPartsCheck* FPartsCheckSynopsis = nullptr;
    TPartsCheck* FPartsCheckCharacter = nullptr;
    TPartsCheck* FPartsCheckNote = nullptr;
    TRect FIntroFrameRect;
};
