#pragma once
// What the document-information and writing-support item dialogs share: a column of one-line
// fields above a memo, every part in "BIZ UDゴシック" 12 points, Enter always a line break in the
// memo (never OK), word selection by double click in the memo only. Each item dialog is run
// on plain strings; on OK the values are written back and the answer says whether any changed.

#include "dialogs/Form_Dialog.h"

class TPartsMemo;

class TDialogItem : public TFormDialog {
public:
    TDialogItem(TForm* AOwner, const String& ClassName);

    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void ReflectCust() override;

    TPartsMemo* Memo() const { return FMemo; }

protected:
    // The title and two-line message of the dialog, then the width from the message.
    void ReflectItemInfo(const String& Title, const String& Message);
    // The parts' rectangles: one-line parts from TopPartsY down, each Gaps[i] below the one above
    // (Gaps[0] ignored), then the memo down to the bottom margin.
    void LayoutColumn(const std::vector<TPartsBase*>& Lines, const std::vector<int32_t>& Gaps, int32_t MemoGap);

    TPartsMemo* FMemo = nullptr;
};
