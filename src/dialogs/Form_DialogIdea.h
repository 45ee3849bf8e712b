#pragma once
// One idea of the writing-support list: a free text whose first line is its title, and a
// category (from the categories in use). OK needs text.

#include "dialogs/Form_DialogItem.h"

class TPartsEditDrop;

class TDialogIdea : public TDialogItem {
public:
    explicit TDialogIdea(TForm* AOwner);

    bool ExecuteDialogIdea(const String& CategoryCommaText, int32_t FocusPartsIndex, String& IdeaMemo,
                           String& Category);
    void Load(const String& CategoryCommaText, const String& IdeaMemo, const String& Category);
    bool Store(String& IdeaMemo, String& Category) const;

    bool GetButton1Enable() override;
    void FormResize(int32_t W, int32_t H) override;

private:
    TPartsEditDrop* FPartsEditCategory = nullptr;
};
