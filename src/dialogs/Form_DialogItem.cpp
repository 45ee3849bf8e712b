/*
 * Shared behaviour for dialogs that stack one-line fields above a memo: key routing, part fonts,
 * title text and layout. FMemo starts null and a derived dialog such as TDialogLibrary creates it,
 * so the input handlers test it first, while LayoutColumn uses it directly and needs it to exist.
 */
#include "dialogs/Form_DialogItem.h"

#include "dialogs/Form_DialogParts.h"
#include "parts/Parts_Memo.h"

namespace {
constexpr uint16_t VkReturn = 13, VkEscape = 27;
}

TDialogItem::TDialogItem(TForm* AOwner, const String& ClassName) : TFormDialog(AOwner, ClassName) {
    DialogButtonKind = dkOkCancel;
    BigTitleKind = dtkBig;
}

bool TDialogItem::GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint P, TPoint) {
    return FMemo && FMemo->Visible && FMemo->Include(P);
}

void TDialogItem::FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    if (FMemo && (Key == VkReturn || KeyChar == u"\r")) {
        // A line break in the memo whichever part is active: Enter never presses OK here.
        if (Key == VkReturn) FMemo->PartsKeyDown(Key, KeyChar, Shift);
        FormPaintCue();
        return;
    }
    // Escape goes to the memo only while its popup menu is showing; otherwise it reaches
    // TFormDialog like the remaining keys.
    if (FMemo && Key == VkEscape && FMemo->IsPopupMenuShowing()) {
        FMemo->PartsKeyDown(Key, KeyChar, Shift);
        FormPaintCue();
        return;
    }
    TFormDialog::FormKeyDown(Key, KeyChar, Shift);
}

void TDialogItem::ReflectCust() {
    // Replaces the dialog font step: the dialog's own texts keep the facade's font.
    for (int32_t i = 0; i < PartsCount(); ++i) ReflectPartsFont(Parts(i), Cust(), u"BIZ UDゴシック", 12, 0.3f);
}

void TDialogItem::ReflectItemInfo(const String& Title, const String& Message) {
    RDialogInfo Info;
    Info.BigTitle = Title;
    Info.BigTitleKind = dtkBig;
    Info.Mes = Message;
    ReflectDialogInfo(Info);
    AdjustFormWidth(Mes);
}

void TDialogItem::LayoutColumn(const std::vector<TPartsBase*>& Lines, const std::vector<int32_t>& Gaps,
                               int32_t MemoGap) {
    const int32_t Right = ButtonLeftPosition - ButtonMarginX;
    int32_t Y = TopPartsY;
    for (size_t i = 0; i < Lines.size(); ++i) {
        // Gaps is indexed like Lines and needs at least as many entries: {0, 60, 60} puts a scaled
        // 60 between three lines.
        if (i > 0) Y = Lines[i - 1]->AllRect().Bottom + ScreenDpiScale(Gaps[i]);
        SetPartsLineRect(Lines[i], TopPartsX, Y, Right);
    }
    // Without lines the memo starts at TopPartsY and MemoGap is not used.
    const int32_t MemoTop = Lines.empty() ? TopPartsY : Lines.back()->AllRect().Bottom + ScreenDpiScale(MemoGap);
    FMemo->SetAllRect(TRect{TopPartsX, MemoTop, Right, ClientHeight() - TruncPx(1.5 * ButtonMarginY)});
}
