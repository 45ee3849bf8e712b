#pragma once
// The date/time format dialog: a format text in the program's own codes with a live sample of
// it and the help of every code group.

#include <cstdint>

#include "dialogs/Form_Dialog.h"

class TPartsEdit;
class TPartsLabel;

class TDialogDateTimeFormat : public TFormDialog {
public:
    explicit TDialogDateTimeFormat(TForm* AOwner);
    // True on OK with a non-empty text, which DateTimeFormatText then holds; otherwise the text
    // is left as it was. IsDateOnly hides the time codes and narrows the dialog.
    bool ExecuteDialogDateTimeFormat(const RDialogInfo& DialogInfo, bool IsDateOnly, String& DateTimeFormatText);

    void FormResize(int32_t Width, int32_t Height) override;
    void ReflectCust() override;
    bool GetButton1Enable() override;

    TPartsEdit* PartsEditDateTimeFormat() const { return FPartsEditDateTimeFormat; }
    TPartsLabel* PartsLabelSample() const { return FPartsLabelSample; }
    TPartsLabel* PartsLabelTime() const { return FPartsLabelTime; }

private:
    void RefreshSample();

    TPartsEdit* FPartsEditDateTimeFormat = nullptr;
    TPartsLabel* FPartsLabelSample = nullptr;
    TPartsLabel* FPartsLabelYear = nullptr;
    TPartsLabel* FPartsLabelMonth = nullptr;
    TPartsLabel* FPartsLabelDay = nullptr;
    TPartsLabel* FPartsLabelWeek = nullptr;
    TPartsLabel* FPartsLabelTime = nullptr;
    TPartsLabel* FPartsLabelHoliday = nullptr;
    bool FIsDateOnly = false;
};
