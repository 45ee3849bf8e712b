#pragma once
// The stock-phrase dialog: the user's short texts with a title, offered for quick insertion. A
// phrase is "title|content"; the stored list writes it in the settings' escaped form
// (PhraseToStoredText), the dialog works on real line breaks. A title never holds "|" (the
// first "|" ends it), so a typed "|" in the title is refused.

#include <cstdint>
#include <memory>

#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogListButtons.h"

class TPartsEdit;
class TPartsListBox;
class TPartsMemo;

class TDialogPhrase : public TFormDialog {
public:
    explicit TDialogPhrase(TForm* AOwner);
    ~TDialogPhrase() override;

    // The stored list, changed in place on OK (true); a cancel leaves it as it was.
    bool ExecuteDialogPhrase(TStringList& PhraseTexts);

    void FormResize(int32_t Width, int32_t Height) override;
    void ReflectCust() override;

    TPartsListBox* PartsListBox() const { return FPartsListBoxPhrase; }
    TPartsEdit* TitleEdit() const { return FPartsMemoPhraseTitle; }
    TPartsMemo* ContentMemo() const { return FPartsMemoPhraseContent; }
    const TDialogListButtons& Buttons() const { return FButtons; }
    const TStringList& Phrases() const { return *FPhraseTexts; }

private:
    void ButtonClick(TListButton Kind);
    void SelectionChanged();
    void RefreshButtons();
    void StoreEdited();
    void ShowList(int32_t Selected);

    TPartsListBox* FPartsListBoxPhrase = nullptr;
    TDialogListButtons FButtons;
    TPartsEdit* FPartsMemoPhraseTitle = nullptr;
    TPartsMemo* FPartsMemoPhraseContent = nullptr;
    std::unique_ptr<TStringList> FPhraseTexts;
    bool FEditMemoUpdating = false;
};
