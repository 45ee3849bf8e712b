#pragma once
// The key customising dialog: for each command, whether its built-in key stays on and which key
// of its own the user gives it. It edits a working copy of the key data and hands it back on OK;
// an entry exists only for a command whose keys differ from the built-in state.

#include <cstdint>
#include <memory>

#include "base/Unit_IniText.h"
#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Dialog.h"

class TPartsCheck;
class TPartsLabel;
class TPartsListBox;
class TStringList;

// The keys offered, line 0 meaning no key; keypad keys are named "Num ...".
String KeyCustomizeKeyCommaText();

class TDialogKeyCustomize : public TFormDialog {
public:
    explicit TDialogKeyCustomize(TForm* AOwner);
    ~TDialogKeyCustomize() override;
    // CommandItems is indexed by command number. True on OK (possible only after a change);
    // KeyDatas is written only then.
    bool ExecuteDialogKeyCustomize(const ACommandItem& CommandItems, AKeyData& KeyDatas);

    void FormResize(int32_t Width, int32_t Height) override;
    void ReflectCust() override;
    bool GetButton1Enable() override { return FCustomized; }

    // The working copy and the listed commands (tests read them).
    const AKeyData& KeyDatas() const { return FKeyDatas; }
    const TStringList& CommandNameTexts() const { return *FCommandNameTexts; }
    // Puts the command list's cursor on the line of the command name and runs the command step.
    void SelectCommand(const String& CommandName);

    TPartsListBox* PartsListBoxCommand() const { return FPartsListBoxCommand; }
    TPartsCheck* PartsCheckUseDefaultKey() const { return FPartsCheckUseDefaultKey; }
    TPartsLabel* PartsLabelDefaultKey() const { return FPartsLabelDefaultKey; }
    TPartsCheck* PartsCheckUseCustomizeKey() const { return FPartsCheckUseCustomizeKey; }
    TPartsCheck* PartsCheckShift() const { return FPartsCheckShift; }
    TPartsCheck* PartsCheckCtrl() const { return FPartsCheckCtrl; }
    TPartsCheck* PartsCheckAlt() const { return FPartsCheckAlt; }
    TPartsListBox* PartsListBoxKey() const { return FPartsListBoxKey; }

private:
    // The command line under the cursor, -1 for none.
    int32_t CurrentLine() const;
    // The index of the entry of the command, -1 for none.
    int32_t EntryOf(const String& CommandName) const;
    void DeleteEntry(int32_t Index);
    void RefreshList();
    void CommandStep();
    void LoadEntryToCustomize(int32_t Entry);
    void ResetCustomize();
    void DefaultKeyStep();
    void CustomizeStep();
    void ModifierStep();
    void KeyStep();
    void Apply();
    void SetDefaultLabel(bool Enabled, const String& Text);

    AKeyData FKeyDatas;
    ACommandItem FCommandItems;
    std::unique_ptr<TStringList> FCommandCaptionTexts;
    std::unique_ptr<TStringList> FCommandNameTexts;
    std::unique_ptr<TStringList> FDefaultShortcutTexts;
    bool FCustomized = false;
    TPartsListBox* FPartsListBoxCommand = nullptr;
    TPartsCheck* FPartsCheckUseDefaultKey = nullptr;
    TPartsLabel* FPartsLabelDefaultKey = nullptr;
    TPartsCheck* FPartsCheckUseCustomizeKey = nullptr;
    TPartsCheck* FPartsCheckShift = nullptr;
    TPartsCheck* FPartsCheckCtrl = nullptr;
    TPartsCheck* FPartsCheckAlt = nullptr;
    TPartsListBox* FPartsListBoxKey = nullptr;
};
