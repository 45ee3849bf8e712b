/*
 * Joins the vertical tab strip to the pages of a derived dialog. A click on the strip and a call
 * of SetTabIndex both end in ShowTab, which lets the derived ReflectTabIndex set up the page, then
 * activates its first part and asks for a repaint. The mark methods pass straight through to the
 * strip, which holds their state.
 */
#include "dialogs/Form_DialogTab.h"

#include "parts/Parts_Tab.h"
#include "platform/Vcl_Screen.h"

TDialogTab::TDialogTab(TForm* AOwner, const String& ClassName) : TFormDialog(AOwner, ClassName) {
    FPartsTab = CreatePartsOf<TPartsTab>();
    FPartsTab->SetActiveEnable(false);
    FPartsTab->TabKind = tkRoundTab;
    FPartsTab->Vertical = true;
    FPartsTab->TabButtonOnlyMark = true;
    FPartsTab->OnTabClick = [this](int32_t Index, const String&) {
        // A negative index names no tab, and the current page stays.
        if (Index >= 0) ShowTab(Index);
    };
    DialogWidth96Dpi = 650;
    DialogHeight96Dpi = 520;
    ReflectCust();
}

void TDialogTab::ShowTab(int32_t Index) {
    ReflectTabIndex(Index);
    ActivateFirstParts();
    FormPaintCue();
}

int32_t TDialogTab::TabIndex() const { return FPartsTab->TabIndex(); }

void TDialogTab::SetTabIndex(int32_t Value) {
    FPartsTab->SetTabIndex(Value);
    // The index is read back from the strip, so the page shown follows the tab it really holds.
    ShowTab(FPartsTab->TabIndex());
}

bool TDialogTab::MarkVisible() const { return FPartsTab->TabButtonEnable; }
void TDialogTab::SetMarkVisible(bool Value) { FPartsTab->TabButtonEnable = Value; }
bool TDialogTab::GetTabMarkVisible(int32_t Index) const { return FPartsTab->MarkVisible(Index); }
void TDialogTab::SetTabMarkVisible(int32_t Index, bool Value) { FPartsTab->SetMarkVisible(Index, Value); }
bool TDialogTab::GetTabMarkPaleColor(int32_t Index) const { return FPartsTab->MarkPaleColor(Index); }
void TDialogTab::SetTabMarkPaleColor(int32_t Index, bool Value) { FPartsTab->SetMarkPaleColor(Index, Value); }
TAlphaColor TDialogTab::GetTabMarkColor(int32_t Index) const { return FPartsTab->MarkColor(Index); }
void TDialogTab::SetTabMarkColor(int32_t Index, TAlphaColor Value) { FPartsTab->SetMarkColor(Index, Value); }

void TDialogTab::ReflectTabCommaText(const String& TabCommaText) {
    const TRect Client = GetFormClientRect();
    // The width set here lasts: FormResize later changes only the bottom edge.
    FPartsTab->SetAllRect(TRect{Client.Left, Client.Top, Client.Left + 3 * Cust().FontHeight, Client.Bottom});
    FPartsTab->ReflectTabCommaText(TabCommaText);
}

void TDialogTab::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (PartsCount() > 0) {
        const TRect& R = FPartsTab->AllRect();
        FPartsTab->SetAllRect(TRect{R.Left, R.Top, R.Right, Height});
    }
    // Twice the strip's width of three font heights, which leaves a gap before the page. Derived
    // classes must call this before they place parts by TopPartsX.
    TopPartsX = 6 * Cust().FontHeight;
}

void TDialogTab::ReflectCust() {
    TFormDialog::ReflectCust();
    if (!FPartsTab) return;
    RCust C = Cust();
    C.ReflectColor(0, 0, Cust().QuarterBackColor, 0);
    FPartsTab->SetCust(C);
}

void TDialogTab::ReflectMesPosition() {
    TFormDialog::ReflectMesPosition();
    if (BigTitleKind != dtkMiniLeft) MesX += ScreenDpiScale(20);
}
