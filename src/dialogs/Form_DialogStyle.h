#pragma once
// The style dialogs: choosing one style (narrowed by category) for the style tab, and choosing by
// check marks which built-in and custom styles the tab shows, in which order, with renames of
// custom styles and copies of built-in ones.

#include <cstdint>
#include <memory>
#include <vector>

#include "dialogs/Form_Dialog.h"

class TPartsLabel;
class TPartsLabelDrop;
class TPartsListBox;
class TStringList;

class TDialogStyleSelect : public TFormDialog {
public:
    explicit TDialogStyleSelect(TForm* AOwner);
    ~TDialogStyleSelect() override;
    // False at once when the two lists differ in length. True on OK with a line selected;
    // StyleIndex is then the chosen style's place in AllStyleNameTexts.
    bool ExecuteDialogStyleSelect(const RDialogInfo& DialogInfo, const TStringList& AllStyleNameTexts,
                                  const TStringList& AllStyleCategoryTexts, const String& AllCategoryNameCommaText,
                                  int32_t& StyleIndex);

    void FormResize(int32_t Width, int32_t Height) override;
    bool GetButton1Enable() override;

    TPartsLabelDrop* PartsLabelDropCategory() const { return FPartsLabelDropCategory; }
    TPartsListBox* PartsListBoxStyleName() const { return FPartsListBoxStyleName; }

private:
    // Reloads the list with the styles of the shown category.
    void Filter();

    TPartsLabelDrop* FPartsLabelDropCategory = nullptr;
    TPartsListBox* FPartsListBoxStyleName = nullptr;
    std::unique_ptr<TStringList> FStyleNameTexts;
    std::unique_ptr<TStringList> FCategoryOfStyleTexts;
    // The place in the full list of each line shown.
    std::vector<int32_t> FShownIndexes;
};

class TDialogStyleEdit : public TFormDialog {
public:
    explicit TDialogStyleEdit(TForm* AOwner);
    ~TDialogStyleEdit() override;
    // True on OK: StyleTabTexts holds the tab's names and Changes (when given) the renames and
    // duplicates made, in order. Cancel writes neither.
    bool ExecuteDialogStyleEdit(const RDialogInfo& DialogInfo, const TStringList& DefaultStyleTexts,
                                const TStringList& CustomStyleTexts, TStringList& StyleTabTexts,
                                AStyleEditChange* Changes);

    void FormResize(int32_t Width, int32_t Height) override;
    void ReflectCust() override;

    // The steps of the icon labels (tests call them as a click does).
    void MoveTop();
    void MoveUp();
    void MoveDown();
    void MoveBottom();
    void StyleDuplicate();
    void StyleNameChange();

    TPartsListBox* PartsListBoxTabStyle() const { return FPartsListBoxTabStyle; }
    TPartsListBox* PartsListBoxDefaultStyle() const { return FPartsListBoxDefaultStyle; }
    TPartsListBox* PartsListBoxCustomStyle() const { return FPartsListBoxCustomStyle; }
    TPartsLabel* PartsLabelTop() const { return FPartsLabelTop; }
    TPartsLabel* PartsLabelUp() const { return FPartsLabelUp; }
    TPartsLabel* PartsLabelDown() const { return FPartsLabelDown; }
    TPartsLabel* PartsLabelBottom() const { return FPartsLabelBottom; }
    TPartsLabel* PartsLabelStyleDuplicate() const { return FPartsLabelStyleDuplicate; }
    TPartsLabel* PartsLabelStyleNameChange() const { return FPartsLabelStyleNameChange; }

private:
    // A line of List was checked or unchecked: its name joins or leaves the tab list.
    void CheckChanged(TPartsListBox* List, int32_t ItemIndex);
    void RefreshButtons();
    void SelectTab(int32_t Index);
    bool NameExists(const String& Name) const;
    // Asks for a new name starting from Old; empty when cancelled, refused or already there.
    String AskNewName(const String& Old);

    TPartsListBox* FPartsListBoxTabStyle = nullptr;
    TPartsListBox* FPartsListBoxDefaultStyle = nullptr;
    TPartsListBox* FPartsListBoxCustomStyle = nullptr;
    TPartsLabel* FPartsLabelTop = nullptr;
    TPartsLabel* FPartsLabelUp = nullptr;
    TPartsLabel* FPartsLabelDown = nullptr;
    TPartsLabel* FPartsLabelBottom = nullptr;
    TPartsLabel* FPartsLabelStyleDuplicate = nullptr;
    TPartsLabel* FPartsLabelStyleNameChange = nullptr;
    std::unique_ptr<TStringList> FDefaultStyleTexts;
    std::unique_ptr<TStringList> FCustomStyleTexts;
    AStyleEditChange FChanges;
};
