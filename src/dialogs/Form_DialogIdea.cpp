/*
 * Edits one idea's text and category, reporting whether anything changed. Load fills the two
 * parts, and Store compares them with the caller's strings before overwriting these.
 */
#include "dialogs/Form_DialogIdea.h"

#include "dialogs/Form_DialogParts.h"

TDialogIdea::TDialogIdea(TForm* AOwner) : TDialogItem(AOwner, u"TDialogIdea") {
    DialogWidth96Dpi = 700;
    DialogHeight96Dpi = 600;
    FMemo = CreateDialogParts<TPartsMemo>(this, u"Memo", u"アイデアメモ（※必須）");
    FPartsEditCategory = CreateDialogParts<TPartsEditDrop>(this, u"Category", u"分類");
}

void TDialogIdea::Load(const String& CategoryCommaText, const String& IdeaMemo, const String& Category) {
    ReflectItemInfo(u"アイデア", u"創作の材料となるアイデアを入力してください。\r\n"
                                 u"１行目がタイトルとなります。分類は未入力でもかまいません。");
    FMemo->SetText(IdeaMemo);
    FPartsEditCategory->SetText(Category);
    FPartsEditCategory->SetDropMenuCommaText(CategoryCommaText);
    // Read after the list is filled, so the drop button is enabled only when there is a category
    // to choose.
    FPartsEditCategory->SetButtonEnable(ebkInRight, FPartsEditCategory->DropMenuItemCount() > 0);
}

bool TDialogIdea::Store(String& IdeaMemo, String& Category) const {
    const String MemoText = DialogMemoText(*FMemo);
    // The comparison must come before the assignments, which overwrite the old values it needs.
    const bool Changed = MemoText != IdeaMemo || FPartsEditCategory->Text() != Category;
    IdeaMemo = MemoText;
    Category = FPartsEditCategory->Text();
    return Changed;
}

bool TDialogIdea::ExecuteDialogIdea(const String& CategoryCommaText, int32_t FocusPartsIndex, String& IdeaMemo,
                                    String& Category) {
    Load(CategoryCommaText, IdeaMemo, Category);
    if (ExecuteDialog(FocusPartsIndex) != mrOk) return false;
    // False means either that the dialog was not confirmed or that OK changed nothing, so true
    // alone signals something to save.
    return Store(IdeaMemo, Category);
}

bool TDialogIdea::GetButton1Enable() {
    // The memo's text without its final line break: one empty line is no idea, two are.
    const String Text = DialogMemoText(*FMemo);
    return Text.size() > 2;
}

void TDialogIdea::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // The category is created after the memo, so this test covers both parts.
    if (!FPartsEditCategory) return;
    const int32_t Right = ButtonLeftPosition - ButtonMarginX;
    // The category is placed from the bottom and the memo fills the rest. With H 600 and
    // ButtonMarginY 40 the category starts at 600 - 60 - 40 = 500, and the memo ends at 460.
    const int32_t CategoryTop = H - TruncPx(1.5 * ButtonMarginY) - 40;
    SetPartsLineRect(FPartsEditCategory, TopPartsX, CategoryTop, Right);
    FMemo->SetAllRect(TRect{TopPartsX, TopPartsY, Right, CategoryTop - 40});
}
