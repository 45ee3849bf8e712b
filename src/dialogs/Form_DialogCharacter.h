#pragma once
// One character of the writing-support list: name, reading, age, category (from the categories
// in use) and a comment. OK needs a name.

#include "dialogs/Form_DialogItem.h"

class TPartsEdit;
class TPartsEditDrop;

class TDialogCharacter : public TDialogItem {
public:
    explicit TDialogCharacter(TForm* AOwner);

    bool ExecuteDialogCharacter(const String& CategoryCommaText, int32_t FocusPartsIndex, String& Name, String& Yomi,
                                String& Age, String& Category, String& Comment);
    void Load(const String& CategoryCommaText, const String& Name, const String& Yomi, const String& Age,
              const String& Category, const String& Comment);
    bool Store(String& Name, String& Yomi, String& Age, String& Category, String& Comment) const;

    bool GetButton1Enable() override;
    void FormResize(int32_t W, int32_t H) override;

    TPartsEdit* NameField() const { return FPartsEditName; }
    TPartsEdit* Age() const { return FPartsEditAge; }

private:
    TPartsEdit* FPartsEditName = nullptr;
    TPartsEdit* FPartsEditYomi = nullptr;
    TPartsEdit* FPartsEditAge = nullptr;
    TPartsEditDrop* FPartsEditCategory = nullptr;
};
