#pragma once
// The folders of documents, document options, backups, the trash and images (tab "場所") and
// the automatic saving of documents (tab "自動保存"). An empty folder comes back empty (the
// caller puts its default in its place where the options are stored); a folder typed without a
// trailing "/" gets one.

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_DialogTab.h"

class TPartsCheck;
class TPartsEditNumber;
class TPartsEditPath;
class TPartsLabelDrop;
class TPartsListBox;

inline constexpr const Char* AutoSaveKindCommaText =
    u"自動保存は一切行わない,指定文書のみ自動保存,新規文書と指定文書を自動保存,"
    u"新規文書と指定文書とこのアプリで作成した文書を自動保存,常に自動保存";

class TDialogSaveOption : public TDialogTab {
public:
    explicit TDialogSaveOption(TForm* AOwner);

    bool ExecuteDialogSaveOption(RSaveOptionDialogOption& Option);
    void LoadOption(const RSaveOptionDialogOption& Option);
    void StoreOption(RSaveOptionDialogOption& Option) const;

    void ReflectTabIndex(int32_t TabIndex) override;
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
