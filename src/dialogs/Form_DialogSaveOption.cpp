// Empty folder fields come back empty, not as a bare delimiter: the default is the caller's, where
// the options are stored.

#include "dialogs/Form_DialogSaveOption.h"

#include "base/All_File.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Parts_EditPath.h"
#include "dialogs/Unit_DialogRule.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_StringList.h"

// Fields of both tabs are created together here and live for the whole life of the form; switching
// tabs only changes their Visible flags. Text typed on one tab is therefore still there when
// StoreOption reads it from the other.
TDialogSaveOption::TDialogSaveOption(TForm* AOwner) : TDialogTab(AOwner, u"TDialogSaveOption") {
    DialogWidth96Dpi = 760;
    DialogHeight96Dpi = 580;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"保存";
    Mes = u"場所の設定を行います";
    ReflectTabCommaText(u"場所,自動保存");
    FPartsEditDocumentPath = CreateDialogParts<TPartsEditPath>(this, u"DocumentPath", u"既定の文書の場所");
    FPartsEditFileOptionPath = CreateDialogParts<TPartsEditPath>(this, u"FileOptionPath", u"文書オプションファイルの場所");
    FPartsCheckBackup = CreateDialogCheck(this, u"CheckBackup", u"バックアップを有効にする");
    FPartsCheckBackup->OnCheck = [this] { BackupChecked(); };
    FPartsEditBackupPath = CreateDialogParts<TPartsEditPath>(this, u"BackupPath", u"バックアップの場所");
    FPartsEditTrashPath = CreateDialogParts<TPartsEditPath>(this, u"TrashPath", u"くずかごの場所");
    FPartsEditImagePath = CreateDialogParts<TPartsEditPath>(this, u"ImagePath", u"画像の場所");
    FPartsLabelDropAutoSaveKind = CreateDialogLabelDrop(this, u"AutoSaveKind", u"自動保存の方法", u"");
    FPartsLabelDropAutoSaveKind->DropMenuCheckVisible = true;
    FPartsLabelDropAutoSaveKind->SetActiveEnable(true);
    FPartsLabelDropAutoSaveKind->HintText = u"自動保存種別一覧";
    // A pick goes through SelectAutoSaveKind so that the drop's index and the document list's
    // visibility change together.
    FPartsLabelDropAutoSaveKind->OnDropMenuClick = [this](const RMenuItem& Item) { SelectAutoSaveKind(Item.Index); };
    FPartsEditAutoSaveTimerInterval = CreateDialogNumber(this, u"AutoSaveTimerInterval", u"自動保存するまでの待機秒数",
                                                         u"秒", 1, 2147483647, AutoSaveDefaultSeconds);
    FPartsListBoxOpenFile = CreateDialogParts<TPartsListBox>(this, u"OpenFile", u"各文書の自動保存設定");
    // Asked for a row before its check changes. The kind is read from the drop at that moment, so
    // a newly picked kind governs the rows without reloading the list.
    FPartsListBoxOpenFile->OnCheckChangeEnable = [this](int32_t Index, bool& ChangeEnable) {
        ChangeEnable = !AutoSaveCheckLocked(FPartsLabelDropAutoSaveKind->DropMenuIndex(),
                                            FPartsListBoxOpenFile->GetItemText(Index));
    };
    // Has to follow the last creation: it hides each part made so far except the tab strip,
    // leaving it to ReflectTabIndex to show the ones of the active tab.
    for (int32_t i = 0; i < PartsCount(); ++i)
        if (Parts(i) != static_cast<TPartsBase*>(FPartsTab)) Parts(i)->Visible = false;
}

// The order of the array is the meaning of Index. 0 to 4 give a field, anything else gives
// nullptr, so a caller with an unchecked index has to test the result.
TPartsEditPath* TDialogSaveOption::PathField(int32_t Index) const {
    TPartsEditPath* const Fields[] = {FPartsEditDocumentPath, FPartsEditFileOptionPath, FPartsEditBackupPath,
                                      FPartsEditTrashPath, FPartsEditImagePath};
    return Index >= 0 && Index < 5 ? Fields[Index] : nullptr;
}

// Only the visibility follows the check. The hidden folders keep their text and StoreOption still
// writes them, so switching the backup off does not lose the paths.
void TDialogSaveOption::BackupChecked() {
    const bool On = FPartsCheckBackup->Checked;
    for (TPartsEditPath* P : {FPartsEditBackupPath, FPartsEditTrashPath, FPartsEditImagePath}) P->Visible = On;
    FormPaintCue();
}

// An index outside the known kinds is ignored and leaves the current kind in place. Hiding the
// list does not clear its checks; they are stored with whatever kind is chosen.
void TDialogSaveOption::SelectAutoSaveKind(int32_t Index) {
    if (Index < 0 || Index >= TAutoSaveKindCount) return;
    FPartsLabelDropAutoSaveKind->SetDropMenuIndex(Index);
    FPartsListBoxOpenFile->Visible = AutoSaveFileListVisible(Index);
    FormPaintCue();
}

// Tab 0 holds the folders and any higher index shows the automatic saving; a negative index
// changes nothing.
void TDialogSaveOption::ReflectTabIndex(int32_t TabIndex) {
    if (TabIndex < 0) return;
    const bool Places = TabIndex == 0;
    Mes = Places ? u"場所の設定を行います" : u"自動保存の設定を行います";
    for (TPartsBase* P : std::initializer_list<TPartsBase*>{FPartsEditDocumentPath, FPartsEditFileOptionPath,
                                                           FPartsCheckBackup, FPartsEditBackupPath,
                                                           FPartsEditTrashPath, FPartsEditImagePath})
        P->Visible = Places;
    FPartsLabelDropAutoSaveKind->Visible = !Places;
    FPartsEditAutoSaveTimerInterval->Visible = !Places;
    // The list needs two conditions, its tab and a kind that uses it, so the tab alone must not
    // make it visible.
    FPartsListBoxOpenFile->Visible = !Places && AutoSaveFileListVisible(FPartsLabelDropAutoSaveKind->DropMenuIndex());
}

// Copies the option into the parts and leaves the option itself untouched. ReflectTabIndex reads
// the kind from the drop, so the kind has to be loaded before the tab is set at the end.
void TDialogSaveOption::LoadOption(const RSaveOptionDialogOption& Option) {
    FPartsEditDocumentPath->SetText(Option.DefaultDocumentPath);
    FPartsEditFileOptionPath->SetText(Option.FileOptionPath);
    FPartsEditBackupPath->SetText(Option.BackupPath);
    FPartsEditTrashPath->SetText(Option.TrashPath);
    FPartsEditImagePath->SetText(Option.ImagePath);
    FPartsCheckBackup->Checked = Option.BackupEnable;
    FPartsLabelDropAutoSaveKind->ReflectOption(AutoSaveKindCommaText, nullptr, Option.AutoSaveKind);
    // A stored wait below 1 is no wait the saving could use: the default shows.
    FPartsEditAutoSaveTimerInterval->SetNumberInteger(AutoSaveSecondsShown(Option.AutoSaveTimerInterval));
    // The checks are row numbers, so they fit only the document list they are passed with, in the
    // same order.
    FPartsListBoxOpenFile->ReflectOption(lkListMultiCheck, Option.OpenFileNamgeWithoutPathExtList, u"", u"", 0,
                                         Option.AutoSaveChecks);
    SetTabIndex(0);
}

// Reads each part whether it is visible or not, so the tab that is open on OK makes no difference.
void TDialogSaveOption::StoreOption(RSaveOptionDialogOption& Option) const {
    Option.DefaultDocumentPath = All_IncludePathDelimiter(FPartsEditDocumentPath->Text());
    Option.FileOptionPath = All_IncludePathDelimiter(FPartsEditFileOptionPath->Text());
    Option.BackupPath = All_IncludePathDelimiter(FPartsEditBackupPath->Text());
    Option.TrashPath = All_IncludePathDelimiter(FPartsEditTrashPath->Text());
    Option.ImagePath = All_IncludePathDelimiter(FPartsEditImagePath->Text());
    Option.BackupEnable = FPartsCheckBackup->Checked;
    // A drop with no pick has index -1; max(0, -1) stores kind 0, the first entry of
    // AutoSaveKindCommaText, which saves nothing automatically.
    Option.AutoSaveKind = static_cast<TAutoSaveKind>(std::max(0, FPartsLabelDropAutoSaveKind->DropMenuIndex()));
    Option.AutoSaveTimerInterval = FPartsEditAutoSaveTimerInterval->NumberInteger();
    Option.AutoSaveChecks = FPartsListBoxOpenFile->Checks();
}

// The caller's option is written only after OK; on any other result it is exactly as it was passed
// in. The run starts on the document folder, a field of the tab that LoadOption selects.
bool TDialogSaveOption::ExecuteDialogSaveOption(RSaveOptionDialogOption& Option) {
    LoadOption(Option);
    if (ExecuteDialog(FPartsEditDocumentPath->PartsIndex) != mrOk) return false;
    StoreOption(Option);
    return true;
}

// Rows are laid out from top to bottom, each from the rectangle read back from an earlier one, so
// the order of these calls matters.
void TDialogSaveOption::FormResize(int32_t W, int32_t H) {
    TDialogTab::FormResize(W, H);
    // The list box is the last part the constructor creates; once it exists, the others used below
    // do too.
    if (!FPartsListBoxOpenFile) return;
    const RCust& C = Cust();
    const int32_t Step = ScreenDpiScale(80);
    for (TPartsEditPath* P : {FPartsEditDocumentPath, FPartsEditFileOptionPath, FPartsEditBackupPath,
                              FPartsEditTrashPath, FPartsEditImagePath})
        ReflectPartsLineSpace(P, 1.0f);
    const int32_t Left = TopPartsX;
    // Keeps the fields clear of the two dialog buttons: both widths, the gap between them, a
    // margin on either side and one font height more.
    const int32_t Right = W - 2 * ButtonWidth - ButtonInterval - 2 * ButtonMarginX - C.FontHeight;
    SetPartsLineRect(FPartsEditDocumentPath, Left, ScreenDpiScale(40 + 70), Right);
    const TRect Doc = FPartsEditDocumentPath->AllRect();
    SetPartsLineRect(FPartsEditFileOptionPath, Left, Doc.Top + Step, Right);
    const TRect Opt = FPartsEditFileOptionPath->AllRect();
    FPartsCheckBackup->ReflectCheckPosition(Opt.Left, Opt.Bottom + ScreenDpiScale(35));
    const TRect Chk = FPartsCheckBackup->AllRect();
    // The check sits between these two rows, so the distance grows by its height. With a check 30
    // high at 96 dpi, the backup field starts 40 + 30 + 80 = 150 below the top of the options
    // field.
    SetPartsLineRect(FPartsEditBackupPath, Left, Opt.Top + ScreenDpiScale(40) + (Chk.Bottom - Chk.Top) + Step, Right);
    SetPartsLineRect(FPartsEditTrashPath, Left, FPartsEditBackupPath->AllRect().Top + Step, Right);
    SetPartsLineRect(FPartsEditImagePath, Left, FPartsEditTrashPath->AllRect().Top + Step, Right);
    // The second tab reuses the place of the first one. The parts may overlap because
    // ReflectTabIndex shows one group at a time.
    FPartsLabelDropAutoSaveKind->SetAllRect(Doc);
    const int32_t SecondsTop = Doc.Top + Step;
    SetPartsLineRect(FPartsEditAutoSaveTimerInterval, Left, SecondsTop, Left + ScreenDpiScale(50));
    const TRect Sec = FPartsEditAutoSaveTimerInterval->AllRect();
    // Takes the height left under the seconds field, so it is the part that grows and shrinks with
    // the form.
    FPartsListBoxOpenFile->SetAllRect(TRect{Sec.Left, Sec.Bottom + ScreenDpiScale(50), ButtonLeftPosition - ButtonMarginX,
                                            H - ScreenDpiScale(52)});
}
