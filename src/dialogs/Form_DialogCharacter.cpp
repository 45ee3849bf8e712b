/*
 * Edits one character entry of five texts in a dialog. Load copies the caller's strings into the
 * fields, ExecuteDialog runs the form, and after OK Store writes the fields back into the same
 * strings. The result tells whether a text changed, so an OK without an edit returns false just as
 * a cancel does.
 */
#include "dialogs/Form_DialogCharacter.h"

#include "dialogs/Form_DialogParts.h"

TDialogCharacter::TDialogCharacter(TForm* AOwner) : TDialogItem(AOwner, u"TDialogCharacter") {
    DialogWidth96Dpi = 650;
    DialogHeight96Dpi = 600;
    FPartsEditName = CreateDialogParts<TPartsEdit>(this, u"FileNameOrUrl", u"名前（※必須）");
    FPartsEditYomi = CreateDialogParts<TPartsEdit>(this, u"Yomi", u"よみ");
    FPartsEditAge = CreateDialogParts<TPartsEdit>(this, u"Age", u"年齢");
    FPartsEditCategory = CreateDialogParts<TPartsEditDrop>(this, u"Category", u"分類");
    FMemo = CreateDialogParts<TPartsMemo>(this, u"Comment", u"設定（主人公との関係、職業、性格、呼称など）");
}

void TDialogCharacter::Load(const String& CategoryCommaText, const String& Name, const String& Yomi,
                            const String& Age, const String& Category, const String& Comment) {
    ReflectItemInfo(u"登場人物",
                    u"登場人物の情報を入力してください。\r\nとりあえず名前のみの入力でもかまいません。");
    FPartsEditName->SetText(Name);
    FPartsEditYomi->SetText(Yomi);
    FPartsEditAge->SetText(Age);
    FPartsEditCategory->SetText(Category);
    FPartsEditCategory->SetDropMenuCommaText(CategoryCommaText);
    // The button depends on the item count, so this must follow SetDropMenuCommaText. Without
    // categories there is nothing to drop down, but the field can still be typed in.
    FPartsEditCategory->SetButtonEnable(ebkInRight, FPartsEditCategory->DropMenuItemCount() > 0);
    FMemo->SetText(Comment);
}

bool TDialogCharacter::Store(String& Name, String& Yomi, String& Age, String& Category, String& Comment) const {
    const String MemoText = DialogMemoText(*FMemo);
    // The comparison has to come before the assignments, which overwrite the old values it needs.
    // The memo is read once, so the text compared is also the text stored.
    const bool Changed = FPartsEditName->Text() != Name || FPartsEditYomi->Text() != Yomi ||
                         FPartsEditAge->Text() != Age || FPartsEditCategory->Text() != Category ||
                         MemoText != Comment;
    Name = FPartsEditName->Text();
    Yomi = FPartsEditYomi->Text();
    Age = FPartsEditAge->Text();
    Category = FPartsEditCategory->Text();
    Comment = MemoText;
    return Changed;
}

bool TDialogCharacter::ExecuteDialogCharacter(const String& CategoryCommaText, int32_t FocusPartsIndex, String& Name,
                                              String& Yomi, String& Age, String& Category, String& Comment) {
    Load(CategoryCommaText, Name, Yomi, Age, Category, Comment);
    if (ExecuteDialog(FocusPartsIndex) != mrOk) return false;
    return Store(Name, Yomi, Age, Category, Comment);
}

bool TDialogCharacter::GetButton1Enable() { return !FPartsEditName->Text().empty(); }

void TDialogCharacter::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // The memo is the last field the constructor creates, so once it exists the four edits passed
    // to LayoutColumn do too.
    if (!FMemo) return;
    LayoutColumn({FPartsEditName, FPartsEditYomi, FPartsEditAge, FPartsEditCategory}, {0, 40, 40, 40}, 40);
}
