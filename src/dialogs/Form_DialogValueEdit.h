#pragma once
// The value-list editor: a list of text lines (decorations, separators, web searches, prompts,
// keywords), one line edited at a time in the edit below the list, lines added, deleted and
// moved with six icon buttons.
//
// The edit always shows the selected line: after every button and every selection by mouse or
// key, so what is typed only ever changes the line that is shown.

#include <cstdint>
#include <memory>

#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogListButtons.h"

class TPartsEdit;
class TPartsListBox;

class TDialogValueEdit : public TFormDialog {
public:
    explicit TDialogValueEdit(TForm* AOwner);
    ~TDialogValueEdit() override;

    // True on OK; ValueTexts then holds the edited lines in list order. Null edits the lines of
    // the previous run again and gives nothing back.
    bool ExecuteDialogValueEdit(const RDialogInfo& DialogInfo, TStringList* ValueTexts);

    void FormResize(int32_t Width, int32_t Height) override;
    void FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void ReflectCust() override;

    TPartsListBox* PartsListBox() const { return FPartsListBox; }
    TPartsEdit* PartsEdit() const { return FPartsEdit; }
    const TDialogListButtons& Buttons() const { return FButtons; }
    const TStringList& Lines() const { return *FValueTexts; }

private:
    void ButtonClick(TListButton Kind);
    void Select(int32_t Index);
    void ShowSelected();

    TPartsListBox* FPartsListBox = nullptr;
    TDialogListButtons FButtons;
    TPartsEdit* FPartsEdit = nullptr;
    std::unique_ptr<TStringList> FValueTexts;
    bool FShowing = false;
};
