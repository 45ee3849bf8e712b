#pragma once
// The toolbar dialog: the ordered list of toolbar buttons, edited by adding commands from the
// list of all commands, deleting and moving. A command may stand on the toolbar more than once.

#include <cstdint>
#include <memory>

#include "dialogs/Form_Dialog.h"
#include "parts/Form_Menu.h"

class TPartsLabel;
class TPartsListBox;
class TStringList;

class TDialogToolbarCustomize : public TFormDialog {
public:
    explicit TDialogToolbarCustomize(TForm* AOwner);
    ~TDialogToolbarCustomize() override;
    // Caption lines are the icon, "|" and the caption; the name lists run parallel to them.
    // True on OK: the two toolbar lists then hold the toolbar's lines and names in the shown
    // order. Cancel writes nothing. False at once when a caption list and its name list differ
    // in length.
    bool ExecuteDialogToolbarCustomize(const RDialogInfo& DialogInfo, TStringList& ToolbarCommandCaptionTexts,
                                       TStringList& ToolbarCommandNameTexts, const TStringList& AllCommandCaptionTexts,
                                       const TStringList& AllCommandNameTexts,
                                       const EMethodCustomDrawMenuIcon& OnCustomDrawMenuIcon);

    void FormResize(int32_t Width, int32_t Height) override;

    // The steps of the icon labels (tests call them as a click does).
    void Add();
    void Del();
    void MoveTop();
    void MoveUp();
    void MoveDown();
    void MoveBottom();

    const TStringList& ToolbarCommandNameTexts() const { return *FToolbarCommandNameTexts; }
    TPartsListBox* PartsListBoxToolbarCommand() const { return FPartsListBoxToolbarCommand; }
    TPartsListBox* PartsListBoxAllCommand() const { return FPartsListBoxAllCommand; }
    TPartsLabel* PartsLabelTop() const { return FPartsLabelTop; }
    TPartsLabel* PartsLabelUp() const { return FPartsLabelUp; }
    TPartsLabel* PartsLabelDown() const { return FPartsLabelDown; }
    TPartsLabel* PartsLabelBottom() const { return FPartsLabelBottom; }
    TPartsLabel* PartsLabelAdd() const { return FPartsLabelAdd; }
    TPartsLabel* PartsLabelDel() const { return FPartsLabelDel; }

private:
    void Move(int32_t From, int32_t To);
    void AfterStep();
    void RefreshButtons();

    TPartsListBox* FPartsListBoxToolbarCommand = nullptr;
    TPartsListBox* FPartsListBoxAllCommand = nullptr;
    TPartsLabel* FPartsLabelTop = nullptr;
    TPartsLabel* FPartsLabelUp = nullptr;
    TPartsLabel* FPartsLabelDown = nullptr;
    TPartsLabel* FPartsLabelBottom = nullptr;
    TPartsLabel* FPartsLabelAdd = nullptr;
    TPartsLabel* FPartsLabelDel = nullptr;
    std::unique_ptr<TStringList> FToolbarCommandNameTexts;
    std::unique_ptr<TStringList> FAllCommandNameTexts;
};
