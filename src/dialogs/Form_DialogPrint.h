#pragma once
// The print dialog: printer, page range, copies and, for the printers that write a file, the
// output file. OK is offered only for a page range inside the document (From <= To, both within
// 1 .. MaxPageNo) and at least one copy; the record is written back only on OK.

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Dialog.h"

class TPartsCheck;
class TPartsEditDrop;
class TPartsEditFileName;
class TPartsEditNumber;

class TDialogPrint : public TFormDialog {
public:
    explicit TDialogPrint(TForm* AOwner);

    bool ExecuteDialogPrint(RDialogPrintOption& Option);

    // The run in its steps (the modal run between them), for the facade and tests.
    void LoadOption(const RDialogPrintOption& Option);
    void StoreOption(RDialogPrintOption& Option) const;
    // The printer shown changed: output name and open check only for the file printers, copies
    // only for real printers.
    void ReflectPrinter();

    bool GetButton1Enable() override;
    void FormResize(int32_t W, int32_t H) override;
    void FormPaintFront() override;

    TPartsEditDrop* PrinterName() const { return FPartsEditDropPrinterName; }
    TPartsEditFileName* OutputFileName() const { return FPartsEditOutputFileName; }
    TPartsCheck* OpenFile() const { return FPartsCheckOpenFile; }
    TPartsEditNumber* FromPageNo() const { return FPartsEditNumberFromPageNo; }
    TPartsEditNumber* ToPageNo() const { return FPartsEditNumberToPageNo; }
    TPartsEditNumber* Copies() const { return FPartsEditNumberCopies; }
    TPrintKind PrintKind() const { return FPrintKind; }

private:
    TPrintKind FPrintKind = pkPrint;
    TPartsEditDrop* FPartsEditDropPrinterName = nullptr;
    TPartsEditFileName* FPartsEditOutputFileName = nullptr;
    TPartsCheck* FPartsCheckOpenFile = nullptr;
    TPartsEditNumber* FPartsEditNumberFromPageNo = nullptr;
    TPartsEditNumber* FPartsEditNumberToPageNo = nullptr;
    TPartsEditNumber* FPartsEditNumberCopies = nullptr;
    String FTextFileName;
    int32_t FMaxPageNo = 1;
};
