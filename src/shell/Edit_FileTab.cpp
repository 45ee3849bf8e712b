// Tab order, tab marks and the cached name lists of the file groups. The pane sets, the document
// list (and the file tab part, once a window has one) always hold the documents in the same
// order; the current index follows the current document through every move and exchange.
//
// - A pending tab-move source outside the list counts as none; it is used up by the one move or
//   exchange it was set for, even one that cannot go further (the first tab to the left). Moves and
//   exchanges move the file tab part's tabs (marks with them) and select the current one; a strip
//   that does not hold one tab per document is not moved by place (the next refresh sets it from
//   the documents).
// - The regular-list commands (add, remove, clear) refresh every tab mark, mark the file bar's
//   regular group stale and apply the window again as an option change does
//   (`ReflectRegularListChange` → `RefreshChangeAppOptionWinStyle(true)`): the marks are painted at
//   once and the options written.

#include "base/All_File.h"
#include "document/Edit_TextFile.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Win.h"
#include "parts/Parts_Tab.h"

namespace {

// The pending source of a tab drag, when it names a document; else the current one.
int32_t MoveSource(int32_t Pending, int32_t Current, int32_t Count) {
    return Pending >= 0 && Pending < Count ? Pending : Current;
}

}  // namespace

TPartsTab* TEditFile::FileTabInStep() const {
    TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->FileTab : nullptr;
    // A strip that does not hold one tab per document (between a load and its refresh) is set
    // again from the documents by the next refresh, not moved by place.
    return Tab && Tab->TabCount() == FileCount() ? Tab : nullptr;
}

void TEditFile::DeleteFileTab(int32_t Index) {
    TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->FileTab : nullptr;
    if (Tab && Tab->TabCount() == FileCount() + 1) Tab->Delete(Index);
}

void TEditFile::FileTabMove(int32_t ToIndex) {
    const int32_t Count = FileCount();
    if (FFileIndex < 0 || FFileIndex >= Count || ToIndex < 0 || ToIndex >= Count || !GetTextFile()) return;
    const TEditTextFile* Current = GetTextFile();
    FWin->BeginStopDraw();
    const int32_t From = MoveSource(FromFileIndexForTabMoveExchange, FFileIndex, Count);
    TPartsTab* Tab = FileTabInStep();
    if (Tab) Tab->MoveTab(From, ToIndex);
    FWin->EditWork->WorkMove(From, ToIndex);
    FTextFileList->TextFileMove(From, ToIndex);
    // By the document itself, not its name: two tabs may show one name (a reopen in progress).
    SetFileIndex(Current->Index);
    if (Tab) Tab->SetTabIndex(FFileIndex);
    FromFileIndexForTabMoveExchange = -1;
    FWin->EndStopDraw();
}

void TEditFile::FileTabMoveTop() { FileTabMove(0); }

void TEditFile::FileTabMoveBottom() { FileTabMove(FileCount() - 1); }

void TEditFile::FileTabMovePrev() { FileTabExchange(true, true); }

void TEditFile::FileTabMoveNext() { FileTabExchange(false, true); }

void TEditFile::FileTabExchange(bool IsPrev, bool ExecuteFileTabExchange) {
    const int32_t Count = FileCount();
    if (FFileIndex < 0 || FFileIndex >= Count || !GetTextFile()) return;
    const TEditTextFile* Current = GetTextFile();
    const int32_t Index1 = MoveSource(FromFileIndexForTabMoveExchange, FFileIndex, Count);
    const int32_t Index2 = IsPrev ? Index1 - 1 : Index1 + 1;
    if (Index2 < 0 || Index2 >= Count) {
        FromFileIndexForTabMoveExchange = -1;
        return;
    }
    FWin->BeginStopDraw();
    // A drag has exchanged the tabs already; a command has not.
    TPartsTab* Tab = FileTabInStep();
    if (Tab && ExecuteFileTabExchange) Tab->ExchangeTab(Index1, Index2);
    FWin->EditWork->WorkExchange(Index1, Index2);
    FTextFileList->TextFileExchage(Index1, Index2);
    SetFileIndex(Current->Index);
    if (Tab) Tab->SetTabIndex(FFileIndex);
    FromFileIndexForTabMoveExchange = -1;
    FWin->EndStopDraw();
}

void TEditFile::FileTabExchanged(int32_t FromTabIndex, int32_t ToTabIndex) {
    const int32_t Count = FileCount();
    if (FromTabIndex < 0 || FromTabIndex >= Count || ToTabIndex < 0 || ToTabIndex >= Count) return;
    FWin->BeginStopDraw();
    FWin->EditWork->WorkExchange(FromTabIndex, ToTabIndex);
    FTextFileList->TextFileExchage(FromTabIndex, ToTabIndex);
    SetFileIndex(ToTabIndex);
    FWin->EndStopDraw();
}

TAlphaColor TEditFile::FileTabMarkColor(int32_t Index) const {
    const TEditTextFile* File = FTextFileList->TextFile(Index);
    if (!File) return 0;
    const TAppOption& Option = AppOption();
    // The panes' own files have no tab: the tab they are shown under bears their mark.
    if (Index == FFileIndex && !File->Modified)
        for (const TEditTextFile* Own : PaneFiles())
            if (Own->Modified && FWin->EditWork->Shown(Own))
                return Own->AutoSaveEnable() ? Option.FileTabMarkColorModifiedAutoSave : Option.FileTabMarkColorModified;
    if (File->Modified)
        return File->AutoSaveEnable() ? Option.FileTabMarkColorModifiedAutoSave : Option.FileTabMarkColorModified;
    if (File->EncodeKind != etUTF8N) return 0xFF999999;
    if (File->IsNew && !File->IsImage) return Option.FileTabMarkColorNew;
    return EditApp && EditApp->IsRegularFile(File->FileNameWithPathWithExt()) ? Option.FileTabMarkColorRegular : 0;
}

void TEditFile::RefreshFileTabMark(int32_t RefreshFileIndex) {
    TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->FileTab : nullptr;
    if (!Tab || RefreshFileIndex < 0 || RefreshFileIndex >= Tab->TabCount()) return;
    const TAlphaColor Color = FileTabMarkColor(RefreshFileIndex);
    Tab->SetMarkVisible(RefreshFileIndex, Color != 0);
    Tab->SetMarkColor(RefreshFileIndex, Color);
    FWin->EditParts->ReflectToolbarSaveButtonColor();
}

void TEditFile::RefreshFileTabToolbarStyleTab() {
    TEditParts* Parts = FWin->EditParts.get();
    if (!Parts || !Parts->FileTab) return;
    TStringList Names;
    for (int32_t i = 0; i < FileCount(); ++i)
        Names.Add(FTextFileList->TextFile(i)->FileNameWithoutPathWithoutExt());
    Parts->FileTab->ReflectTabTexts(&Names);
    Parts->FileTab->SetTabIndex(FFileIndex);
    for (int32_t i = 0; i < FileCount(); ++i) RefreshFileTabMark(i);
    FWin->RefreshActionbarVisibleAndEnable();
    FWin->RefreshToolbar();
    if (Parts->StyleTab && EditApp) Parts->StyleTab->SetTabIndex(EditApp->GetStyleTabIndex());
}

void TEditFile::RefreshFileTabText(int32_t Index) {
    TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->FileTab : nullptr;
    const TEditTextFile* File = FTextFileList->TextFile(Index);
    if (!Tab || !File) return;
    // By the document's own tab: an automatic save or a save of every document may name a
    // document whose tab is not the selected one.
    Tab->ChangeTabText(Index, File->FileNameWithoutPathWithoutExt());
}

void TEditFile::ExecuteModified() {
    TEditTextFile* File = FWin ? FWin->GetFocusWorkTextFile() : nullptr;
    if (!File || File->Modified) return;
    FWin->BeginStopDraw();
    File->Modified = true;
    File->IsNewEmpty = false;
    RefreshFileTabMark(FFileIndex);
    // The save button turns on with the first edit, which is no command.
    FWin->RefreshToolbar();
    FWin->EndStopNoDraw();
}

// ---- File groups --------------------------------------------------------------------------------

void TEditFile::ReflectFileGroupCount(int32_t FileGroupCount) {
    FFileNameListOfFileGroup.clear();
    FFileNameListOfFileGroup.resize(std::max(FileGroupCount, 0));
    FFileNameListOfFileGroupChanged.assign(FFileNameListOfFileGroup.size(), true);
}

bool TEditFile::GetFileNameListOfFileGroupChanged(int32_t FileGroupIndex) const {
    return FileGroupIndex >= 0 && FileGroupIndex < static_cast<int32_t>(FFileNameListOfFileGroupChanged.size()) &&
           FFileNameListOfFileGroupChanged[FileGroupIndex];
}

void TEditFile::SetFileNameListOfFileGroupChanged(int32_t FileGroupIndex, bool Value) {
    if (FileGroupIndex >= 0 && FileGroupIndex < static_cast<int32_t>(FFileNameListOfFileGroupChanged.size()))
        FFileNameListOfFileGroupChanged[FileGroupIndex] = Value;
}

void TEditFile::ReflectRegularListChange() {
    FWin->BeginStopDraw();
    // The regular group is the fourth from the end.
    SetFileNameListOfFileGroupChanged(static_cast<int32_t>(FFileNameListOfFileGroupChanged.size()) - 4, true);
    for (int32_t i = 0; i < FileCount(); ++i) RefreshFileTabMark(i);
    // The window is applied again as after an option change: the tab marks are painted, a file
    // bar on show lays out its rows again (the regular group may be the one shown) and the
    // options are written.
    if (EditApp)
        EditApp->RefreshChangeAppOptionWinStyle(true);
    else if (FWin->Now.ShowSidebar && FWin->Now.SidebarKind == sbFile)
        FWin->ReflectWinStyle(false, false, false, false, false);
    FWin->EndStopDraw();
}

void TEditFile::MarkBackupGroupsStale() {
    // The backup and trash groups are the last two.
    const int32_t Count = static_cast<int32_t>(FFileNameListOfFileGroupChanged.size());
    SetFileNameListOfFileGroupChanged(Count - 2, true);
    SetFileNameListOfFileGroupChanged(Count - 1, true);
}

TStringList* TEditFile::GetFileNameListOfFileGroup(int32_t FileGroupIndex) {
    const int32_t Count = static_cast<int32_t>(FFileNameListOfFileGroup.size());
    if (FileGroupIndex < 0 || FileGroupIndex >= Count) return nullptr;
    std::unique_ptr<TStringList>& List = FFileNameListOfFileGroup[FileGroupIndex];
    if (List && !FFileNameListOfFileGroupChanged[FileGroupIndex]) return List.get();
    FFileNameListOfFileGroupChanged[FileGroupIndex] = false;
    if (!List) List = std::make_unique<TStringList>();
    const TAppOption& Option = AppOption();
    const int32_t Added = Count - 5;
    auto Folder = [&](const String& Dir, const String& Mask, const String& Ext) {
        All_GetFileList(Dir, Mask, Ext, true, true, true, true, false, *List);
    };
    auto Names = [&](const TStringList& Source) {
        List->Clear();
        for (int32_t i = 0; i < Source.Count(); ++i) {
            std::shared_ptr<TFileInfo> Info = All_CreateFileInfo(Source[i]);
            List->AddObject(All_FileNameWithoutPathWithoutExt(Source[i]), Info);
        }
    };
    if (FileGroupIndex < Added) {
        const int32_t i = FileGroupIndex;
        Folder(i < Option.FilebarGroupAddPathTexts.Count() ? Option.FilebarGroupAddPathTexts[i] : String(), u"*",
               u"txt");
    } else if (FileGroupIndex == Added) {
        Folder(Option.DefaultDocumentPath, u"*", u"txt");
    } else if (FileGroupIndex == Added + 1) {
        Names(Option.FileRegularTexts);
    } else if (FileGroupIndex == Added + 2) {
        Names(Option.FileHistoryTexts);
    } else if (FileGroupIndex == Added + 3) {
        const TEditTextFile* File = GetTextFile();
        Folder(Option.BackupPath, File ? File->GetIdStr() + u"*" : String(u"*"), u"*");
    } else {
        Folder(Option.TrashPath, u"*", u"txt");
    }
    return List.get();
}

int32_t TEditFile::FileGroupIndexToFileIndex(int32_t FileGroupIndex, int32_t FileNameListIndex) {
    const TStringList* List = GetFileNameListOfFileGroup(FileGroupIndex);
    if (!List || FileNameListIndex < 0 || FileNameListIndex >= List->Count()) return -1;
    const TFileInfo* Info = List->ObjectAs<TFileInfo>(FileNameListIndex);
    if (!Info) return -1;
    return FTextFileList->FindFileIndex(Info->FileNameWithPathWithExt);
}

String TEditFile::GetFilebarLabelText() {
    const TStringList* List = GetFileNameListOfFileGroup(AppOption().FilebarGroupIndex);
    return u"文書一覧\u3000" + IntToStr(List ? List->Count() : 0) + u"個";
}
