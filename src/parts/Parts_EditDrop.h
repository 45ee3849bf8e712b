#pragma once
// The drop-down edit: a one-line edit whose inner right button opens a list of texts (find and
// replace histories, choices) or of colours in a popup menu window; a chosen text goes into the
// field. Without EditEnable the whole field is the drop-down button (the style chooser).
//
// While the list is open the owner keeps the focus: keys reach the list (Up, Down, Return; Esc
// closes it), and the editor window may drive it with MenuUp, MenuDown and ExecuteMenuItemByKey.
// A press on the field while the list is open only closes it; the press that closed the list never
// opens it again. Down without modifiers opens a closed list from the keyboard.

#include <memory>

#include "parts/Form_Menu.h"
#include "parts/Parts_Edit.h"

class TStringList;

class TPartsEditDrop : public TPartsEdit {
public:
    explicit TPartsEditDrop(TFormBase* Form);
    ~TPartsEditDrop() override;

    // --- New slots.
    virtual void SetDropMenuCommaText(const String& Value);
    virtual void SetDropMenuTexts(const TStringList* Value);
    virtual void DropMenuClick(const RMenuItem& MenuItem);

    // --- Overrides.
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    void PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    bool HideNoActiveForm() override;
    void HideDropMenu() override { HideNoActiveForm(); }
    bool DropMenuShowing() const override { return FDropMenuShowing; }
    void SetOnAfterDropMenuClick(ESimple Event) override { OnAfterDropMenuClick = std::move(Event); }

    // --- Operations.
    bool ShowDropMenu();
    void SetDropMenuColors(const AColor& Value);
    void ClearDropMenu();
    // Removes the first text (histories keep the newest first).
    void DeleteLastDropMenuItem();
    int32_t DropMenuIndex() const;
    void SetDropMenuIndex(int32_t Value);
    void MenuUp();
    void MenuDown();
    void ExecuteMenuItemByKey();

    // --- Properties.
    const TStringList& DropMenuTexts() const { return *FDropMenuTexts; }
    String DropMenuCommaText() const;
    int32_t DropMenuItemCount() const;
    const AColor& DropMenuColors() const { return FDropMenuColors; }
    TFormMenu* DropMenuForm() const { return FDropMenuForm.get(); }
    int32_t DropMenuViewItemCount = 12;
    float DropMenuFontSizeRatio = 1.0f;
    float DropMenuHalfLineSpaceRatio = 0.5f;
    bool DropMenuIsSimpleMenu = false;
    String DropMenuAllIcon;
    float DropMenuHeadSpaceRatio = 0.5f;
    float DropMenuCaptionHeadSpaceRatio = 0.4f;
    bool IsDropUpMenu = false;
    bool DropMenuWidthIsMaxDrawWidth = false;
    ESimple OnShowDropMenu;
    EMethodMenuClick OnDropMenuClick;
    ESimple OnAfterDropMenuClick;

private:
    bool DropButtonReady() const;

    std::unique_ptr<TFormMenu> FDropMenuForm;
    std::unique_ptr<TStringList> FDropMenuTexts;
    bool FDropMenuShowing = false;
    // The list was closed by the press at FHidingPoint on the drop button: that press opens nothing.
    bool FDropMenuHidingInButton = false;
    TPoint FHidingPoint{-1, -1};
    bool FExecuteByKey = false;
    AColor FDropMenuColors;
};
