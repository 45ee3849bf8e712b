// The menu window is made on first opening. A press on the field while the list is open only
// closes it; when the form closes the list during a press on the drop button, that same press
// opens nothing (the closing press point is remembered; any later press opens it). Down without
// modifiers opens a closed list from the keyboard (ExecuteByKey).

#include "parts/Parts_EditDrop.h"

#include <algorithm>

#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "parts/Form_Base.h"
#include "platform/Vcl_StringList.h"

namespace {
constexpr Char DropGlyph = 0xE019;
constexpr uint16_t VkEscape = 27, VkDown = 40;
}  // namespace

TPartsEditDrop::TPartsEditDrop(TFormBase* Form) : TPartsEdit(Form), FDropMenuTexts(std::make_unique<TStringList>()) {
    SetButtonVisible(ebkInRight, true);
    SetButtonEnable(ebkInRight, false);
    SetButtonIconStr(ebkInRight, String(1, DropGlyph));
}

TPartsEditDrop::~TPartsEditDrop() = default;

bool TPartsEditDrop::DropButtonReady() const {
    return ButtonIconStr(ebkInRight) == String(1, DropGlyph);
}

void TPartsEditDrop::SetDropMenuCommaText(const String& Value) {
    FDropMenuTexts->Clear();
    FDropMenuTexts->SetCommaText(Value);
    if (!EditEnable && FDropMenuTexts->Count() > 0) SetText(FDropMenuTexts->Strings(0));
}

void TPartsEditDrop::SetDropMenuTexts(const TStringList* Value) {
    if (!Value) return;
    SetButtonEnable(ebkInRight, Value->Count() > 0);
    SetDropMenuCommaText(Value->CommaText());
}

void TPartsEditDrop::SetDropMenuColors(const AColor& Value) {
    FDropMenuColors = Value;
    if (!Value.empty()) SetButtonEnable(ebkInRight, true);
}

void TPartsEditDrop::ClearDropMenu() {
    SetButtonEnable(ebkInRight, false);
    FDropMenuTexts->Clear();
}

void TPartsEditDrop::DeleteLastDropMenuItem() {
    if (FDropMenuTexts->Count() == 0) return;
    FDropMenuTexts->Delete(0);
    const String Rest = FDropMenuTexts->CommaText();
    SetDropMenuCommaText(Rest);
    SetButtonEnable(ebkInRight, FDropMenuTexts->Count() > 0);
}

String TPartsEditDrop::DropMenuCommaText() const { return FDropMenuTexts->CommaText(); }
int32_t TPartsEditDrop::DropMenuItemCount() const { return FDropMenuTexts->Count(); }

int32_t TPartsEditDrop::DropMenuIndex() const { return FDropMenuTexts->IndexOf(Text()); }

void TPartsEditDrop::SetDropMenuIndex(int32_t Value) {
    if (Value < 0) {
        if (FDropMenuForm) FDropMenuForm->MenuIndex = -1;
        return;
    }
    if (Value >= FDropMenuTexts->Count()) return;
    // The row may be marked already while the text is another (a list filled again shows its
    // first text): the text follows the index all the same.
    if (FDropMenuForm && FDropMenuForm->MenuIndex == Value && Text() == FDropMenuTexts->Strings(Value)) return;
    if (FDropMenuForm) FDropMenuForm->MenuIndex = Value;
    SetText(FDropMenuTexts->Strings(Value));
}

void TPartsEditDrop::MenuUp() {
    if (FDropMenuForm) FDropMenuForm->MenuUp();
}
void TPartsEditDrop::MenuDown() {
    if (FDropMenuForm) FDropMenuForm->MenuDown();
}
void TPartsEditDrop::ExecuteMenuItemByKey() {
    if (FDropMenuForm) FDropMenuForm->ExecuteMenuItemByKey();
}

bool TPartsEditDrop::HideNoActiveForm() {
    const bool Own = TPartsEdit::HideNoActiveForm();
    if (!FDropMenuShowing) return Own;
    if (FDropMenuForm) FDropMenuForm->HideNoActiveForm();
    FDropMenuShowing = false;
    FDropMenuHidingInButton = false;
    if (Form() && Form()->Mouse.IsMouseDown) {
        FHidingPoint = Form()->Mouse.MouseDownPointOnWindow;
        FDropMenuHidingInButton = IncludeButtonRect(FHidingPoint, ebkInRight);
    }
    return true;
}

bool TPartsEditDrop::ShowDropMenu() {
    if (HideNoActiveForm()) {
        // The press that closed the list is handled here: it opens nothing, and the next one may.
        FDropMenuHidingInButton = false;
        return false;
    }
    if ((FDropMenuTexts->Count() == 0 && FDropMenuColors.empty()) || !DropButtonReady()) return false;
    if (!FDropMenuForm) {
        FDropMenuForm = std::make_unique<TFormMenu>(nullptr);
        // Above its form, so that the form's modal run (a dialog) leaves the list clickable.
        FDropMenuForm->SetOwner(Form());
        FDropMenuForm->IsTopMenu = true;
        FDropMenuForm->BorderLineCornerWidth = 0;
        FDropMenuForm->IsBorderLineMinimum = true;
        FDropMenuForm->BorderLineIsHalfBackColor = true;
        FDropMenuForm->AllIcon = DropMenuAllIcon;
        FDropMenuForm->Colors = FDropMenuColors;
        FDropMenuForm->OnMenuClick = [this](const RMenuItem& Item) { DropMenuClick(Item); };
        FDropMenuForm->OnRefreshMenuItem = [this](RMenuItem& Item) {
            if (FDropMenuColors.empty()) Item.Check = Item.Caption == Text();
        };
    }
    ChangeActive(true);
    FDropMenuShowing = true;
    FDropMenuForm->MenuItemHeadSpaceRatio = DropMenuHeadSpaceRatio;
    RCust C = FCust;
    C.HeadSpaceRatio = DropMenuCaptionHeadSpaceRatio;
    C.FontSize = !FDropMenuColors.empty() ? 10.0f : FCust.FontSize * DropMenuFontSizeRatio;
    C.HalfLineSpaceRatio = DropMenuHalfLineSpaceRatio;
    C.LineWidthRatio = 0.15f;
    FDropMenuForm->SetCust(C);
    TPoint P{FAllRect.Left, IsDropUpMenu ? FAllRect.Top - FCust.LineWidth : FAllRect.Bottom + FCust.LineWidth};
    if (Form()) P = Form()->ClientToScreenAll(P);
    int32_t Width = FAllRect.Right - FAllRect.Left;
    if (DropMenuWidthIsMaxDrawWidth) {
        Width = 0;
        for (const String& S : FDropMenuTexts->Items())
            Width = std::max(Width, GetTextDrawWidth(S, FCust.FontName, FCust.FontHeight, false));
        Width += 2 * FCust.FontHeight;
        FDropMenuForm->CaptionMaxCharCount = 80;
    }
    int32_t Rows = DropMenuViewItemCount;
    if (!FDropMenuColors.empty()) {
        FDropMenuForm->MakeMenuByColors(FDropMenuColors);
        FDropMenuForm->CaptionMaxCharCount = 40;
    } else {
        FDropMenuForm->MakeMenuBySimpleTexts(FDropMenuTexts.get(), false);
    }
    FDropMenuForm->ExecuteByKey = FExecuteByKey;
    FDropMenuForm->ExecuteMenu(P, Width, Rows, FDropMenuColors.empty() ? DropMenuIndex() : -1, IsDropUpMenu);
    FExecuteByKey = false;
    return true;
}

void TPartsEditDrop::DropMenuClick(const RMenuItem& MenuItem) {
    FDropMenuShowing = false;
    if (!FDropMenuForm || MenuItem.Index < 0 || MenuItem.Index >= FDropMenuForm->MenuItemCount()) return;
    if (MenuItem.Index < FDropMenuTexts->Count()) {
        SetText(FDropMenuTexts->Strings(MenuItem.Index));
        if (!EditEnable) PositionClear();
    }
    if (OnDropMenuClick) OnDropMenuClick(MenuItem);
    if (OnAfterDropMenuClick) OnAfterDropMenuClick();
    // The pick came through the menu's window: the form's own event flush does not run.
    if (Form()) Form()->FlushPaintCue();
}

void TPartsEditDrop::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    const bool ClosedByThisPress = FDropMenuHidingInButton && P == FHidingPoint;
    FDropMenuHidingInButton = false;
    if (ClosedByThisPress) return;
    if (Button == mbLeft && Visible && ButtonEnable(ebkInRight) && DropButtonReady() &&
        (IncludeButtonRect(P, ebkInRight) || (!EditEnable && IsPointInRect(P, EditRect())))) {
        if (!FDropMenuShowing && OnShowDropMenu) OnShowDropMenu();
        ShowDropMenu();
        DoPaintCue();
        return;
    }
    TPartsEdit::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsEditDrop::PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    if (FDropMenuShowing && FDropMenuForm) {
        if (Key == VkEscape && Shift.IsEmpty()) HideNoActiveForm();
        else FDropMenuForm->FormKeyDown(Key, KeyChar, Shift);
        DoPaintCue();
        return;
    }
    // The right-button menu takes its keys first: Down moves its cursor and opens no list.
    if (Key == VkDown && Shift.IsEmpty() && Active() && ButtonEnable(ebkInRight) && !PopupMenuShowing()) {
        FExecuteByKey = true;
        ShowDropMenu();
        FExecuteByKey = false;
        DoPaintCue();
        return;
    }
    TPartsEdit::PartsKeyDown(Key, KeyChar, Shift);
}

void TPartsEditDrop::PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) {
    if (FDropMenuShowing && !FDropMenuColors.empty()) {
        MouseCursor = crArrow;
        return;
    }
    TPartsEdit::PartsChangeCursor(Shift, P, Q, MouseCursor);
}

void TPartsEditDrop::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    if (FDropMenuShowing) return;
    TPartsEdit::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
}
