#pragma once
// Editing an ordered list of folders: add (folder picker), delete, move up and down. The list
// is edited on a copy and handed back only on OK.

#include "dialogs/Form_Dialog.h"

class TPartsLabel;
class TPartsListBox;
class TStringList;

class TDialogPathList : public TFormDialog {
public:
    explicit TDialogPathList(TForm* AOwner);
    ~TDialogPathList() override;

    bool ExecuteDialogPathList(TStringList& PathList);
    void LoadPathList(const TStringList& PathList);
    void StorePathList(TStringList& PathList) const;

    // The four buttons.
    void AddClick();
    void DelClick();
    void MoveClick(bool IsUp);
    void RefreshButtons();

    void FormResize(int32_t W, int32_t H) override;

    const AString& Paths() const { return FPathList; }
    TPartsListBox* ListPath() const { return FPartsListBoxPathList; }
    TPartsLabel* AddButton() const { return FPartsLabelAdd; }
    TPartsLabel* DelButton() const { return FPartsLabelDel; }
    TPartsLabel* UpButton() const { return FPartsLabelUp; }
    TPartsLabel* DownButton() const { return FPartsLabelDown; }

private:
    int32_t SelectedIndex() const;
    void ShowList(int32_t Selected);

    AString FPathList;
    TPartsListBox* FPartsListBoxPathList = nullptr;
    TPartsLabel* FPartsLabelAdd = nullptr;
    TPartsLabel* FPartsLabelDel = nullptr;
    TPartsLabel* FPartsLabelUp = nullptr;
    TPartsLabel* FPartsLabelDown = nullptr;
};
