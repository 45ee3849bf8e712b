#pragma once
// The folders of documents, document options, backups, the trash and images (tab "場所") and
// the automatic saving of documents (tab "自動保存"). An empty folder comes back empty (the
// caller puts its default in its place where the options are stored); a folder typed without a
// trailing "/" gets one.
//
// The two pages are chosen on a vertical tab strip along the left edge; a page shows its parts
// and makes its first one active.

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Dialog.h"

class TPartsCheck;
class TPartsEditNumber;
class TPartsEditPath;
class TPartsLabelDrop;
class TPartsListBox;
class TPartsTab;

inline constexpr const Char* AutoSaveKindCommaText =
    u"自動保存は一切行わない,指定文書のみ自動保存,新規文書と指定文書を自動保存,"
    u"新規文書と指定文書とこのアプリで作成した文書を自動保存,常に自動保存";

class TDialogSaveOption : public TFormDialog {
public:
    explicit TDialogSaveOption(TForm* AOwner);

    bool ExecuteDialogSaveOption(RSaveOptionDialogOption& Option);
    void LoadOption(const RSaveOptionDialogOption& Option);
    void StoreOption(RSaveOptionDialogOption& Option) const;

    // Shows the page of a tab.
    void ReflectTabIndex(int32_t TabIndex);
    int32_t TabIndex() const;
    // Selects a tab: its page shows and its first part becomes active.
    void SetTabIndex(int32_t Value);

    void ReflectMesPosition() override;
    void ReflectCust() override;
    void FormResize(int32_t W, int32_t H) override;

    // The backup check changed: its three folders show with it.
    void BackupChecked();
    // An auto-save kind picked: the document list shows for the kinds that name documents.
    void SelectAutoSaveKind(int32_t Index);

    TPartsEditPath* PathField(int32_t Index) const;  // document, options, backup, trash, image
    TPartsCheck* Backup() const { return FPartsCheckBackup; }
    TPartsLabelDrop* AutoSaveKind() const { return FPartsLabelDropAutoSaveKind; }
    TPartsEditNumber* AutoSaveSeconds() const { return FPartsEditAutoSaveTimerInterval; }
    TPartsListBox* OpenFile() const { return FPartsListBoxOpenFile; }

private:
    TPartsTab* FPartsTab = nullptr;
    TPartsEditPath* FPartsEditDocumentPath = nullptr;
    TPartsEditPath* FPartsEditFileOptionPath = nullptr;
    TPartsCheck* FPartsCheckBackup = nullptr;
    TPartsEditPath* FPartsEditBackupPath = nullptr;
    TPartsEditPath* FPartsEditTrashPath = nullptr;
    TPartsEditPath* FPartsEditImagePath = nullptr;
    TPartsLabelDrop* FPartsLabelDropAutoSaveKind = nullptr;
    TPartsEditNumber* FPartsEditAutoSaveTimerInterval = nullptr;
    TPartsListBox* FPartsListBoxOpenFile = nullptr;
};
