/*
 * Lets the user edit the texts that describe a document and reports whether OK changed one of
 * them. ExecuteDialogDocumentInfo passes the caller's references to Load, runs the dialog with the
 * part Load chose, and hands the same references to Store. Since they still hold the old values at
 * that point, Store can compare before it overwrites them.
 */
#include "dialogs/Form_DialogDocumentInfo.h"

#include "dialogs/Form_DialogParts.h"

TDialogDocumentInfo::TDialogDocumentInfo(TForm* AOwner) : TDialogItem(AOwner, u"TDialogDocumentInfo") {
    DialogWidth96Dpi = 550;
    DialogHeight96Dpi = 650;
    FPartsEditWriterName = CreateDialogParts<TPartsEdit>(this, u"WriterName", u"執筆者名");
    FPartsCheckWriterNameIsAllDocument =
        CreateDialogCheck(this, u"WriterNameIsAllDocument", u"全文書共通の執筆者名とする");
    // Creation order is also the Tab order, so moving these calls changes how the keyboard walks
    // through the fields.
    FPartsEditGenre = CreateDialogParts<TPartsEdit>(this, u"Genre", u"作品タイトル肩書き（※○○シリーズなど）");
    FPartsEditTitle = CreateDialogParts<TPartsEdit>(this, u"Title", u"作品タイトル（※カギ括弧はあってもなくてもOK）");
    FPartsEditNumbering = CreateDialogParts<TPartsEdit>(this, u"Numbering", u"ナンバリング（※第１話や初稿など）");
    FMemo = CreateDialogParts<TPartsMemo>(this, u"Comment", u"メモ");
}

int32_t TDialogDocumentInfo::Load(const String& WriterName, const String& Title, const String& Genre,
                                  const String& Numbering, const String& Comment, bool WriterNameIsAllDocument) {
    ReflectItemInfo(u"文書情報", u"表紙などで使用される執筆者名やタイトルを入力してください。\r\n"
                                 u"タイトルが空欄の場合はファイル名がタイトルとして使用されます。");
    FPartsEditWriterName->SetText(WriterName);
    FPartsEditTitle->SetText(Title);
    FPartsEditGenre->SetText(Genre);
    FPartsEditNumbering->SetText(Numbering);
    FMemo->SetText(Comment);
    FPartsCheckWriterNameIsAllDocument->Checked = WriterNameIsAllDocument;
    // Starts at the writer name while it is empty, because OK stays disabled without it; otherwise
    // at the title.
    return WriterName.empty() ? FPartsEditWriterName->PartsIndex : FPartsEditTitle->PartsIndex;
}

bool TDialogDocumentInfo::Store(String& WriterName, String& Title, String& Genre, String& Numbering, String& Comment,
                                bool& WriterNameIsAllDocument) const {
    // Read once, so the comparison and the stored comment use the same string.
    const String MemoText = DialogMemoText(*FMemo);
    // Must come before the assignments below, which destroy the old values. A title going from "A"
    // to "B" gives true; five equal texts give false.
    const bool Changed = FPartsEditWriterName->Text() != WriterName || FPartsEditTitle->Text() != Title ||
                         FPartsEditGenre->Text() != Genre || FPartsEditNumbering->Text() != Numbering ||
                         MemoText != Comment;
    WriterName = FPartsEditWriterName->Text();
    Title = FPartsEditTitle->Text();
    Genre = FPartsEditGenre->Text();
    Numbering = FPartsEditNumbering->Text();
    Comment = MemoText;
    WriterNameIsAllDocument = FPartsCheckWriterNameIsAllDocument->Checked;
    return Changed;
}

bool TDialogDocumentInfo::ExecuteDialogDocumentInfo(String& WriterName, String& Title, String& Genre,
                                                    String& Numbering, String& Comment,
                                                    bool& WriterNameIsAllDocument) {
    const int32_t Active = Load(WriterName, Title, Genre, Numbering, Comment, WriterNameIsAllDocument);
    // False has two meanings for the caller: cancelled, with the arguments untouched, or confirmed
    // with the same texts, after Store has written them.
    if (ExecuteDialog(Active) != mrOk) return false;
    return Store(WriterName, Title, Genre, Numbering, Comment, WriterNameIsAllDocument);
}

bool TDialogDocumentInfo::GetButton1Enable() { return !FPartsEditWriterName->Text().empty(); }

void TDialogDocumentInfo::FormResize(int32_t W, int32_t H) {
    // Calls the TFormDialog version directly, so a layout step added to a TDialogItem override
    // would not run here.
    TFormDialog::FormResize(W, H);
    // The memo is the last part created, so its presence means that the others exist too.
    if (!FMemo) return;
    // The column shows Title above Genre, although Tab reaches Genre first.
    LayoutColumn({FPartsEditWriterName, FPartsEditTitle, FPartsEditGenre, FPartsEditNumbering}, {0, 70, 40, 40}, 40);
    // Read after LayoutColumn has placed the field. The check starts 55% along it: a left edge of
    // 100 and a width of 400 give 320.
    const TRect Wr = FPartsEditWriterName->AllRect();
    FPartsCheckWriterNameIsAllDocument->ReflectCheckPosition(Wr.Left + TruncPx(0.55 * (Wr.Right - Wr.Left)),
                                                             Wr.Bottom + 2 * Cust().LineSpace);
}
