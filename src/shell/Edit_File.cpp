#include "shell/Edit_File.h"

#include "document/Edit_TextFile.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Form_Sdi.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Win.h"

TEditFile::TEditFile(TWin* Win) : FWin(Win), FTextFileList(std::make_unique<TEditTextFileList>(Win)) {}

TEditFile::~TEditFile() = default;

int32_t TEditFile::FileCount() const { return FTextFileList->Count(); }

TEditTextFile* TEditFile::GetTextFile() const { return FTextFileList->TextFile(FFileIndex); }

bool TEditFile::IsNewEmpty(int32_t Index) const {
    const TEditTextFile* File = FTextFileList->TextFile(Index);
    return File && File->IsNewEmpty && !File->Modified;
}

bool TEditFile::IsMiddleSizeFile() const {
    const TEditTextFile* File = GetTextFile();
    return File && File->BigSizeFileKind > bfkNormalSize;
}

bool TEditFile::IsBigSizeFile() const {
    const TEditTextFile* File = GetTextFile();
    return File && File->BigSizeFileKind > bfkMiddleSize;
}

void TEditFile::SetFileIndex(int32_t Index) {
    FFileIndex = FTextFileList->TextFile(Index) ? Index : -1;
    FWin->CurrentTextFile = GetTextFile();
}

void TEditFile::Message(const String& Text) const {
    if (OnMessage) OnMessage(Text);
}

void TEditFile::NewFile() {
    TEditTextFile* File = FTextFileList->AddTextFile();
    if (!File) return;
    File->Created = true;
    File->Option()->MadeByVellumo = true;
    FWin->BeginStopDraw();
    SetFileIndex(File->Index);
    // During start-up no window is counted yet: the first document places the window.
    if (SdiManager && SdiManager->FormCount() == 0 && File->Index == 0)
        FWin->RefreshWindowLayout(AppOption().NewFileWindowLayout);
    FWin->ReflectWinStyle(true, true, false, false, false);
    FWin->EndStopDraw();
    if (FWin->Form()) FWin->Form()->BringToFront();
}

int32_t TEditFile::LoadFile(const String& FileName, TEncodeKind EncodeKind) {
    if (FileName.empty()) return 0;
    if (FileName == u"*") {
        NewFile();
        return 0;
    }
    struct TLoading {
        TWin* Win;
        ~TLoading() { Win->FFileLoading = false; }
    } Loading{FWin};
    FWin->FFileLoading = true;
    FWin->FFileBootLoading = EditApp && EditApp->Booting();
    // The list moves the panes of an untouched new document it replaces onto the loaded one.
    const int32_t Result = FTextFileList->LoadFile(FileName, EncodeKind);
    if (Result != 0) {
        // The current document may have moved when the list took a document out again.
        SetFileIndex(FWin->CurrentTextFile ? FWin->CurrentTextFile->Index : -1);
        return Result;
    }
    SetFileIndex(FTextFileList->Count() - 1);
    TEditTextFile* File = GetTextFile();
    // The window's first document brings the window layout it was last shown in.
    if (File->Index == 0) FWin->RefreshWindowLayout(File->Option()->WindowLayout());
    FWin->FSidebarShowingModeIsVisible = File->Option()->SidebarVisibleOfFile;
    FWin->FSidebarShowingKind = File->Option()->SidebarKindOfFile;
    FWin->ReflectWinStyle(true, true, false, true, false);
    File->LastResizeDim = FWin->Now.EditorDim;
    if (!(EditApp && EditApp->Booting()) && FWin->Form()) FWin->Form()->BringToFront();
    Message(File->FileNameWithoutPathWithExt());
    return 0;
}

bool TEditFile::ChangeFileIndex(int32_t Index) {
    if (Index < 0 || Index >= FileCount()) return false;
    FWin->BeginStopDraw();
    if (TEditTextFile* Old = GetTextFile()) Old->LastResizeDim = FWin->Now.EditorDim;
    SetFileIndex(Index);
    TEditTextFile* File = GetTextFile();
    FWin->ReflectWinStyle(File->IsNeedAnalyze(FWin->Now.EditorDim), false, false, false, false);
    FWin->EndStopDraw();
    Message(File->FileNameWithoutPathWithExt());
    return true;
}

bool TEditFile::CloseAllFile() {
    // Lines under analysis belong to a document still being laid out: its close is refused
    // rather than pulling the document from under the analysis.
    if (FWin->FAnalyzing) return false;
    // The panes go before the documents they show.
    for (int32_t i = FileCount() - 1; i >= 0; --i) {
        FWin->EditWork->DeleteWork(i);
        FTextFileList->DeleteTextFile(i);
    }
    SetFileIndex(-1);
    return true;
}

void TEditFile::ExecuteModified() {
    TEditTextFile* File = FWin ? FWin->GetFocusWorkTextFile() : nullptr;
    if (!File || File->Modified) return;
    FWin->BeginStopDraw();
    File->Modified = true;
    File->IsNewEmpty = false;
    FWin->EndStopNoDraw();
}
