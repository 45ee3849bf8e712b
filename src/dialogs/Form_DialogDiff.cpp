/*
 * Moves a set of comparison options into the parts of a modal dialog and copies the editable ones
 * back when it closes with OK. ExecuteDialogDiff drives the round trip: LoadOption, the modal run,
 * then StoreOption. The constructor creates the parts one after another, and the layout and paint
 * overrides test a late one before they touch any. FormResize places the fields, and
 * FormPaintFront derives its bracket and arrow from their current rectangles, so the drawing
 * follows the layout.
 */
#include "dialogs/Form_DialogDiff.h"

#include "dialogs/Form_DialogParts.h"
#include "dialogs/Parts_EditFileName.h"
#include "drawing/All_Draw.h"

TDialogDiff::TDialogDiff(TForm* AOwner) : TFormDialog(AOwner, u"TDialogDiff") {
    DialogWidth96Dpi = 600;
    DialogHeight96Dpi = 520;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"比較";
    Mes = u"比較対象ファイル名と出力ファイル名を入力してください。";
    // One handler serves all three file fields. It blanks the hint while the old file's drop menu
    // is open, whichever field asks, and leaves the text alone for elements other than the two
    // right-hand buttons.
    const auto Hint = [this](int32_t Element, String& Text) {
        if (FPartsEditOldFileName->DropMenuShowing()) Text.clear();
        else if (Element == ebkInRight) Text = u"履歴";
        else if (Element == ebkOutRight) Text = u"参照";
    };
    FPartsEditOldFileName = CreateDialogParts<TPartsEditFileName>(this, u"OldFileName", u"旧ファイル名");
    FPartsEditOldFileName->SetButtonVisible(ebkInRight, true);
    FPartsEditOldFileName->DropMenuWidthIsMaxDrawWidth = true;
    FPartsEditNewFileName = CreateDialogParts<TPartsEditFileName>(this, u"NewFileName", u"新ファイル名");
    // The new file is fixed by the caller: editing is off, the field cannot be made active, and
    // its browse button is hidden.
    FPartsEditNewFileName->EditEnable = false;
    FPartsEditNewFileName->SetActiveEnable(false);
    FPartsEditNewFileName->SetButtonVisible(ebkOutRight, false);
    FPartsEditExportFileName = CreateDialogParts<TPartsEditFileName>(this, u"ExportFileName", u"比較結果出力ファイル名");
    FPartsEditExportFileName->OutputFile = true;
    for (TPartsEditFileName* P : {FPartsEditOldFileName, FPartsEditNewFileName, FPartsEditExportFileName})
        P->OnGetHintText = Hint;
    FPartsCheckIsSameAddModify = CreateDialogCheck(this, u"IsSameAddModify", u"追加と修正を区別しない");
    FPartsCheckIsDeleteVisible = CreateDialogCheck(this, u"IsDeleteVisible", u"比較結果に削除文字を表示する");
}

void TDialogDiff::LoadOption(const RDialogDiffOption& Option) {
    FPartsEditOldFileName->SetFilePath(u"");
    FPartsEditOldFileName->SetText(Option.OldFileName);
    FPartsEditOldFileName->ClearDropMenu();
    if (!Option.OldFileNameHistoryCommaText.empty()) {
        FPartsEditOldFileName->SetDropMenuCommaText(Option.OldFileNameHistoryCommaText);
        // Counted after the comma text has been parsed, so the history button follows the items
        // that the menu really holds.
        FPartsEditOldFileName->SetButtonEnable(ebkInRight, FPartsEditOldFileName->DropMenuItemCount() > 0);
    }
    FPartsEditNewFileName->SetFilePath(u"");
    FPartsEditNewFileName->SetText(Option.NewFileName);
    FPartsEditExportFileName->SetFilePath(u"");
    FPartsEditExportFileName->SetText(Option.ExportFileName);
    FPartsCheckIsSameAddModify->Checked = Option.IsSameAddModify;
    FPartsCheckIsDeleteVisible->Checked = Option.IsDeleteVisible;
}

// NewFileName and the history text are not written, so Option keeps what the caller put there;
// adding the chosen file to the history is not done here.
void TDialogDiff::StoreOption(RDialogDiffOption& Option) const {
    Option.OldFileName = FPartsEditOldFileName->FileNameWithPath();
    Option.ExportFileName = FPartsEditExportFileName->FileNameWithPath();
    Option.IsSameAddModify = FPartsCheckIsSameAddModify->Checked;
    Option.IsDeleteVisible = FPartsCheckIsDeleteVisible->Checked;
}

bool TDialogDiff::ExecuteDialogDiff(RDialogDiffOption& Option) {
    LoadOption(Option);
    // Any result other than OK leaves before StoreOption, which keeps the caller's Option as it
    // was.
    if (ExecuteDialog(FPartsEditOldFileName->PartsIndex) != mrOk) return false;
    StoreOption(Option);
    return true;
}

bool TDialogDiff::GetButton1Enable() {
    return !FPartsEditOldFileName->FileName().empty() && !FPartsEditExportFileName->FileName().empty();
}

void TDialogDiff::ReflectCust() {
    // The export field is the last of the three to be created, so once it exists the loop meets no
    // null pointer.
    if (!FPartsEditExportFileName) return;
    for (TPartsEditFileName* P : {FPartsEditOldFileName, FPartsEditNewFileName, FPartsEditExportFileName})
        ReflectPartsLineSpace(P, 1.0f);
}

void TDialogDiff::GetFormHintInfo(TPoint P, TPoint Q, RHintInfo& HintInfo) {
    TFormDialog::GetFormHintInfo(P, Q, HintInfo);
    // Set after the base class has filled HintInfo, so that the base cannot overwrite the stop
    // while the history menu is open.
    if (FPartsEditOldFileName && FPartsEditOldFileName->DropMenuShowing()) HintInfo.HintStop = true;
}

void TDialogDiff::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // This check is the last part the constructor creates; a resize that arrives earlier gets only
    // the base layout.
    if (!FPartsCheckIsDeleteVisible) return;
    const int32_t Right = Button1Rect.Left - ButtonMarginX;
    SetPartsLineRect(FPartsEditOldFileName, TopPartsX, ScreenDpiScale(100), Right);
    const TRect Old = FPartsEditOldFileName->AllRect();
    // Each part is placed from the rectangle of the one before it, so the order of these calls
    // matters. At a scale of 1, an old field with its top at 100 puts the new field at 175, and
    // that puts the output field at 305.
    SetPartsLineRect(FPartsEditNewFileName, Old.Left, Old.Top + ScreenDpiScale(75), Right);
    const TRect New = FPartsEditNewFileName->AllRect();
    SetPartsLineRect(FPartsEditExportFileName, New.Left, New.Top + ScreenDpiScale(130), Right);
    const TRect Out = FPartsEditExportFileName->AllRect();
    FPartsCheckIsSameAddModify->ReflectCheckPosition(Out.Left + Cust().LineWidth, Out.Bottom + ScreenDpiScale(60));
    const TRect Same = FPartsCheckIsSameAddModify->AllRect();
    FPartsCheckIsDeleteVisible->ReflectCheckPosition(Same.Left, Same.Bottom + ScreenDpiScale(16));
}

void TDialogDiff::FormPaintFront() {
    TFormDialog::FormPaintFront();
    if (!FPartsCheckIsDeleteVisible) return;
    const RCust& C = Cust();
    const TRect Old = FPartsEditOldFileName->AllRect();
    const TRect New = FPartsEditNewFileName->AllRect();
    const TRect Out = FPartsEditExportFileName->AllRect();
    const int32_t NewHeight = New.Bottom - New.Top;
    // The bar thickness is a third of the field height, and the bracket stands two bars left of
    // the old field. A height of 30 gives a bar of 10 and an X 20 pixels left of the field.
    const int32_t Wd = NewHeight / 3;
    const int32_t X = Old.Left - 2 * Wd;
    // A bracket on the left of the old and new fields.
    const TRect Bracket{X, Old.Top + (Old.Bottom - Old.Top) / 2 + Wd / 2, X, New.Bottom - NewHeight / 2 - Wd / 2};
    AllDrawFrameRectStyled(Bracket, GetFormClientRect(), Wd, lkSolid, C.HalfBackColor, 1.0f, ekFlat,
                           FrameSideLeft | FrameSideTop | FrameSideBottom);
    // The arrow is centred as a square of this size in the gap between the new and the output
    // field: a gap from 200 to 300 and a size of 50 put its top at 225.
    const int32_t Size = TruncPx(1.7 * NewHeight);
    AllDrawTextOut(u"⇩", New.Left + ((New.Right - New.Left) - Size) / 2, New.Bottom + ((Out.Top - New.Bottom) - Size) / 2,
                   false, u"メイリオ", Size, C.HalfBackColor, 1.0f);
}
