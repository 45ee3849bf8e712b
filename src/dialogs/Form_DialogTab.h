#pragma once
// The base of the tabbed dialogs (line property, save options, support): a vertical strip of
// round tabs along the left edge, one page of parts per tab.

#include <cstdint>

#include "dialogs/Form_Dialog.h"

class TPartsTab;

class TDialogTab : public TFormDialog {
public:
    explicit TDialogTab(TForm* AOwner, const String& ClassName = u"TDialogTab");

    // Shows the page of the tab: which parts are visible, their places and values.
    virtual void ReflectTabIndex(int32_t /*TabIndex*/) {}

    // The strip takes the tab the index names (where it has one) and its page is shown.
    int32_t TabIndex() const;
    void SetTabIndex(int32_t Value);
    bool MarkVisible() const;
    void SetMarkVisible(bool Value);
    bool GetTabMarkVisible(int32_t Index) const;
    void SetTabMarkVisible(int32_t Index, bool Value);
    bool GetTabMarkPaleColor(int32_t Index) const;
    void SetTabMarkPaleColor(int32_t Index, bool Value);
    TAlphaColor GetTabMarkColor(int32_t Index) const;
    void SetTabMarkColor(int32_t Index, TAlphaColor Value);

    void FormResize(int32_t Width, int32_t Height) override;
    void ReflectCust() override;
    void ReflectMesPosition() override;

    TPartsTab* PartsTab() const { return FPartsTab; }

protected:
    // The tab captions; the strip runs down the left edge, three font heights wide.
    void ReflectTabCommaText(const String& TabCommaText);

    TPartsTab* FPartsTab = nullptr;

private:
    void ShowTab(int32_t Index);
};
