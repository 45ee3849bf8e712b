#pragma once
// The drop-down label: a chooser that shows the chosen item of a list with a drop-down glyph at
// its right end. A left press opens a popup menu window with the items (or with a number of rows
// the owner draws, such as colour and line-style samples); choosing a row makes it the text. A
// press while the menu is open only closes it. The part always draws in "Yu Gothic UI".

#include <memory>

#include "parts/Form_Menu.h"
#include "parts/Parts_Label.h"

class TStringList;

class TPartsLabelDrop : public TPartsLabel {
public:
    explicit TPartsLabelDrop(TFormBase* Form);
    ~TPartsLabelDrop() override;

    void ReflectCust() override;
    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void HideDropMenu() override { HideNoActiveForm(); }
    bool DropMenuShowing() const override { return FDropMenuShowing; }

    // Items from the comma text when not empty, else from a copy of ListTexts, else none; the
    // text becomes the item at ListIndex (empty outside the list).
    void ReflectOption(const String& ListCommaText, const TStringList* ListTexts, int32_t ListIndex);
    int32_t DropMenuIndex() const { return FDropMenuIndex; }
    void SetDropMenuIndex(int32_t Value);
    String DropMenuCommaText() const;
    void SetDropMenuCommaText(const String& Value);
    // The number of items, or the count of owner-drawn rows when there are none.
    int32_t DropMenuItemCount() const;
    void SetDropMenuItemCount(int32_t Value);
    bool HideNoActiveForm();
    void CreateDropMenu();
    void MenuUp();
    void MenuDown();
    void ExecuteMenuItemByKey();

    TFormMenu* DropMenuForm() const { return FDropMenuForm.get(); }
    const TStringList& ListTexts() const { return *FListTexts; }
    const TRect& ButtonRect() const { return FButtonRect; }
    int32_t DropMenuViewItemCount = 12;
    float DropMenuHeadSpaceRatio = 0.5f;
    float DropMenuCaptionHeadSpaceRatio = 0.4f;
    bool DropButtonVisible = true;
    float DropMenuHalfLineSpaceRatio = 0.4f;
    bool DropMenuCheckVisible = false;
    bool IsDropUpMenu = false;
    ESimple OnDropMenuExecute;
    EMethodMenuClick OnDropMenuClick;
    EMethodCustomDrawMenuItem OnCustomDrawMenuItem;
    EGetParsHintText OnGetDropHintText;

private:
    void ShowText();
    void MenuClick(const RMenuItem& Item);

    std::unique_ptr<TFormMenu> FDropMenuForm;
    std::unique_ptr<TStringList> FListTexts;
    int32_t FDropMenuIndex = -1;
    TRect FButtonLineHeightRect, FButtonRect, FButtonBackRect;
    int32_t FButtonBackMarginSize = 0;
    bool FButtonIsHover = false;
    bool FDropMenuShowing = false;
    int32_t FDropMenuItemCount = 0;
};
