// Closing documents, and the records of the document and script statistics views.
//
// A document closes only when it is saved, the user chose not to save it, or it was never
// changed. A save that fails, a cancelled question or save dialog, and a window that is laying out
// lines all keep the document open, and the close answers false, so no window or program close
// goes on with a document whose text is not on the disk.
//
// - Closing: a failed save (after "yes", after save-as, or the silent save of a document that saves
//   automatically) keeps the document open and modified, and the close answers false; so does a
//   close while the window analyses (`FAnalyzing`) unless the toolkit ends (`All_IsTerminated`).
//   "Yes" on an untitled document saves once through save-as (no second save). With
//   `LastFileCloseTerminate` the last document leaves before `TEditApp::WindowClose`, so the
//   window's own close does not ask again. Stored on close: the form's layout, the main pane's view
//   position (`TWork::GetDocumentLocation`: the four scroll amounts, the caret, the node-only
//   heading), the sidebar kind (`sbDiary` and a visible sidebar for the diary file,
//   `DiaryFileName`, set by the diary's owner; a shown diary bar closes with it; from the settings
//   bar the kind the document holds, which the writer may have just set there). A shown sidebar
//   closes with the document unless it is the file bar and `ShowFilebarWithoutFile` is on; after
//   the last document the system caret is destroyed (with `SystemCaretEnable`), the
//   document-info label cleared and the caption given an empty text (it names no document).
// - Statistics: `GetDocumentInfo` fills `RDocumentInfo` (pages only when `LineCountInPage` > 0);
//   the script record takes the text as laid out (`GetRestoreTexts` with line breaks, indents,
//   heading numbers and full-width spaces, as the document-info label does), empty lines at its end
//   dropped.

#include <cmath>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_TypeInfo.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Scenario.h"
#include "drawing/All_Screen.h"
#include "drawing/All_SystemCaret.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Base.h"
#include "parts/Form_Parts.h"
#include "parts/Form_Sdi.h"
#include "parts/Parts_DocumentInfo.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

namespace {

bool Terminating() { return All_IsTerminated(); }

}  // namespace

void TEditFile::CheckSaveBeforeClose(int32_t Index, bool& CanClose) {
    CanClose = true;
    TEditTextFile* File = FTextFileList->TextFile(Index);
    if (!File) return;
    if (!File->Modified && (File->ExistsFileNameWithPath() || IsNewEmpty(Index))) return;
    auto SaveAndStop = [&] {
        FWin->BeginStopDraw();
        const bool Saved = SaveFileIndex(Index);
        if (Saved) TimerAutoSaveStop(File);
        RefreshFileTabMark(Index);
        FWin->EndStopDraw();
        // The document's text is not on the disk: it stays open.
        if (!Saved) CanClose = false;
    };
    const TFormBase* Form = FWin->Form();
    const bool Ctrl = Form && Form->KeyDownShift().Contains(ssCtrl);
    if (File->AutoSaveEnable() && !Ctrl) {
        SaveAndStop();
        return;
    }
    const int32_t Answer = Dialogs.ConfirmFileName(u"文書をファイルに保存します。よろしいですか？",
                                                   File->FileNameWithPathWithExt(), dkYesNoCancel, false);
    if (Answer == mrFileCancel) {
        CanClose = false;
    } else if (Answer == mrFileYes) {
        if (File->ExistsFileNameWithPath()) {
            SaveAndStop();
        } else if (SaveFileAsIndex(Index)) {
            TimerAutoSaveStop(File);
            RefreshFileTabMark(Index);
        } else {
            // Save dialog cancelled, or the save under the chosen name failed.
            File->Modified = true;
            File->IsNewEmpty = false;
            RefreshFileTabMark(Index);
            CanClose = false;
        }
    }
}

bool TEditFile::CheckSavePaneFiles() {
    const TFormBase* Form = FWin->Form();
    const bool Ctrl = Form && Form->KeyDownShift().Contains(ssCtrl);
    for (TEditTextFile* Own : PaneFiles()) {
        if (!Own->Modified) continue;
        if (Own->AutoSaveEnable() && !Ctrl) {
            if (!SavePaneFile(Own)) return false;
            continue;
        }
        const int32_t Answer = Dialogs.ConfirmFileName(u"文書をファイルに保存します。よろしいですか？",
                                                       Own->FileNameWithPathWithExt(), dkYesNoCancel, false);
        if (Answer == mrFileCancel) return false;
        // Its text is not on the disk: the window stays, with the pane file as it is.
        if (Answer == mrFileYes && !SavePaneFile(Own)) return false;
    }
    return true;
}

bool TEditFile::ExecuteCloseFile(int32_t Index) {
    if (Index < 0 || Index >= FileCount()) return true;
    // The window lays out lines of a document: nothing is pulled from under it, and the close
    // reports that the document stayed.
    if (FWin->FAnalyzing && !Terminating()) return false;
    // Closing the last document closes the window: the files of panes' own are answered for
    // first (closing every document asked already).
    if (!FAllClosing && FileCount() == 1 && AppOption().LastFileCloseTerminate && EditApp && SdiManager &&
        !CheckSavePaneFiles())
        return false;
    bool CanClose = true;
    CheckSaveBeforeClose(Index, CanClose);
    if (!CanClose || All_IsTerminated()) return false;
    Closing = true;
    struct TClosingScope {
        TEditFile* F;
        ~TClosingScope() { F->Closing = false; }
    } Scope{this};
    TEditTextFile* File = FTextFileList->TextFile(Index);
    if (!IsNewEmpty(Index)) {
        FWin->BeginStopDraw();
        ChangeFileIndex(Index);
        const RWindowLayout Layout = FWin->Form() ? GetFormWindowLayout(FWin->Form()->Handle()) : RWindowLayout();
        RDocumentLocation Location;
        if (const TWork* Main = FWin->MainWork()) Location = Main->GetDocumentLocation();
        TSidebarKind Kind = FWin->FSidebarShowingKind;
        // The settings bar is where the writer gives the document its own sidebar (among its
        // options): a close from it keeps the sidebar the document holds, else a kind just chosen
        // there was overwritten by the settings bar itself and never came back.
        if (Kind == sbCust) Kind = File->Option()->SidebarKindOfFile;
        if (DiaryFileName && !File->FileNameWithPathWithExt().empty() &&
            File->FileNameWithPathWithExt() == DiaryFileName()) {
            // The diary bar goes with the diary; the document brings it back when it opens again.
            if (FWin->Now.ShowSidebar && FWin->Now.SidebarKind == sbDiary) FWin->ChangeSidebar(sbDiary, false);
            File->Option()->SidebarVisibleOfFile = true;
            Kind = sbDiary;
        }
        FTextFileList->SaveFileOption(Index, Layout, Location, Kind);
        FWin->EndStopNoDraw();
    }
    if (FileCount() == 1 && AppOption().LastFileCloseTerminate && EditApp && SdiManager) {
        LastFileCloseTerminating = true;
        if (SdiManager->FormCount() == 1) EditApp->ReflectAppStartKind();
        // The document was answered for: it leaves before the window's own close asks again.
        FWin->BeginStopDraw();
        FWin->EditWork->DeleteWork(Index);
        FTextFileList->DeleteTextFile(Index);
        SetFileIndex(-1);
        FWin->EndStopNoDraw();
        // The manager frees a further window only after this event: the object still stands.
        EditApp->WindowClose(SdiManager->FormIndex());
        LastFileCloseTerminating = false;
        return true;
    }
    if (Terminating()) return true;
    FWin->BeginStopDraw();
    // The sidebar showed the closed document; only the file list may stay, and only while it is
    // meant to show without a document.
    if (FWin->Now.ShowSidebar && (FWin->Now.SidebarKind != sbFile || !AppOption().ShowFilebarWithoutFile))
        FWin->CloseSidebar();
    int32_t Current = FFileIndex;
    // The panes go before the document they show.
    FWin->EditWork->DeleteWork(Index);
    FTextFileList->DeleteTextFile(Index);
    if (Index < Current) --Current;
    if (Current >= FileCount()) Current = FileCount() - 1;
    SetFileIndex(Current);
    if (TEditTextFile* Now = GetTextFile()) {
        const RDim Editor = FWin->Now.EditorDim;
        const bool Analyze = Now->LastResizeDim.Width != Editor.Width || Now->LastResizeDim.Height != Editor.Height;
        FWin->ReflectWinStyle(Analyze, false, false, false, false);
    } else {
        FWin->ReflectWinStyle(false, false, false, false, false);
        if (AppOption().SystemCaretEnable) DestroySystemCaret();
    }
    RefreshFileTabToolbarStyleTab();
    if (!GetTextFile())
        if (auto* Label = dynamic_cast<TPartsDocumentInfo*>(FWin->DocumentInfo)) Label->ClearLabel();
    FWin->EndStopDraw();
    // After the last document the caption names none (an empty text), not the closed one.
    const TEditTextFile* Now = GetTextFile();
    Message(Now ? Now->FileNameWithoutPathWithExt() : String());
    return true;
}

bool TEditFile::CloseFileIndex(int32_t Index) { return ExecuteCloseFile(Index); }

bool TEditFile::CloseFile() { return CloseFileIndex(FFileIndex); }

bool TEditFile::CloseFileOther(int32_t DontCloseFileIndex) {
    bool Result = true;
    for (int32_t i = FileCount() - 1; i >= 0; --i)
        if (i != DontCloseFileIndex && !CloseFileIndex(i)) Result = false;
    return Result;
}

bool TEditFile::CloseAllFile() {
    // The files of panes' own first: a refusal keeps every document, so the pane that shows the
    // unsaved text stays where the writer can reach it.
    if (!CheckSavePaneFiles()) return false;
    FAllClosing = true;
    FWin->BeginStopDraw();
    bool Result = true;
    // A refusal does not stop the walk: every other document still gets its question.
    for (int32_t i = FileCount() - 1; i >= 0; --i)
        if (!CloseFileIndex(i)) Result = false;
    // Pane files answered for and shown no more go with the documents.
    if (Result && FWin->EditWork) FWin->EditWork->ReleasePaneFiles(true);
    if (Result) FWin->EndStopNoDraw();
    else FWin->EndStopDraw();
    FAllClosing = false;
    return Result;
}

// ---- Statistics ---------------------------------------------------------------------------------

bool TEditFile::GetDocumentInfo(RDocumentInfo& Info) {
    TWork* Work = FWin->FocusWork();
    TEditTextFile* File = GetTextFile();
    if (!Work || !File || !Work->Analyze) return false;
    Info.Init();
    const TEditFileOption& O = *File->Option();
    Info.Title = O.DocumentTitle;
    Info.Writer = O.DocumentWriterName.empty() ? AppOption().WriterName : O.DocumentWriterName;
    Info.Genre = O.DocumentGenre;
    Info.Numbering = O.DocumentNumbering;
    Info.UseCount = O.FileUseCount;
    Info.AutoSave = O.AutoSave;
    Info.CreateDate = O.DocumentCreateDate;
    Info.FirstLoadDate = O.DocumentFirstLoadDate;
    Info.DeadlineDate = O.DocumentDeadlineDate;
    Info.DeadlineCharCount = O.DocumentDeadlineCharCount;
    Info.DeadlineDaihonPageCount = O.DocumentDeadlineDaihonPageCount;
    Info.DeadlineScenarioTime = O.DocumentDeadlineScenarioTime;
    Info.DeadlineGenkoPaperCount = O.DocumentDeadlineGenkoPaperCount;
    Info.FileNameWithoutPathWithExt = File->FileNameWithoutPathWithExt();
    Info.FileName = Info.FileNameWithoutPathWithExt;
    Info.Path = File->PathName();
    Info.EncodeKind = File->EncodeKind;
    Info.Size = File->FileSize;
    Info.UpdateDate = File->StampDate;
    Info.UpdateTime = File->StampTime;
    Info.AllAutoSave = AppOption().AutoSaveKind == asAll;
    TEditWorkAnalyze& Analyze = *Work->Analyze;
    Info.CharCount = Analyze.GetAllCharCount(accView);
    Info.CharCountWithoutSpace = Analyze.GetAllCharCount(accViewWithoutSpace);
    const int32_t InPage = Work->Now.LineCountInPage;
    if (InPage > 0) Info.PageCount = (Analyze.LineCount() + InPage - 1) / InPage;
    Info.ParagraphCount = Analyze.StringCount();
    Info.LineCount = Analyze.LineCount();
    for (int32_t s = 0; s < Analyze.StringCount(); ++s)
        CountCharKinds(Analyze.StringNoText(s), Analyze.GetHiddenElements(s, pnBody), Info);
    Info.OptionFileNameWithPathWithExt = All_FileNameWithoutPathWithExt(O.OptionFileNameWithPathWithExt());
    return true;
}

bool TEditFile::ExecuteDocumentInfoView() {
    const TEditTextFile* File = GetTextFile();
    if (!FWin->FocusWork() || !File) return false;
    if (File->BigSizeFileKind >= bfkBigSize &&
        !Dialogs.OkCancel(u"ファイルが大きいため情報を取得するのに少し時間がかかります。\r\nよろしいですか？"))
        return false;
    RDocumentInfo Info;
    if (!GetDocumentInfo(Info)) return false;
    Dialogs.DocumentInfoView(Info);
    return true;
}

bool TEditFile::ExecuteScenarioInfoView() {
    TWork* Work = FWin->FocusWork();
    TEditTextFile* File = GetTextFile();
    if (!Work || !File || !Work->Analyze || !Work->Now.HeadingIsSceneNumber) return false;
    const TEditFileOption& O = *File->Option();
    RScenarioInfo Info;
    Info.Init();
    Info.Title = File->FileNameWithoutPathWithoutExt();
    Info.DeadlineInputDate = O.DocumentDeadlineInputDate;
    Info.DeadlineDate = O.DocumentDeadlineDate;
    Info.DeadlineScenarioTime = O.DocumentDeadlineScenarioTime;
    Info.DeadlineDaihonPageCount = O.DocumentDeadlineDaihonPageCount;
    TEditWorkAnalyze& Analyze = *Work->Analyze;
    Info.SceneCount = Analyze.HeadingInfoList() ? Analyze.HeadingInfoList()->Count() : 0;
    // The text as laid out: line breaks at the wrap points, indents, heading numbers and
    // full-width spaces, as the document-info label counts it.
    TStringList Lines;
    if (Work->Edit) Lines.AddStrings(*Work->Edit->GetRestoreTexts(true, true, true, true));
    while (Lines.Count() > 0 && Lines[Lines.Count() - 1].empty()) Lines.Delete(Lines.Count() - 1);
    GetScenarioInfo(&Lines, static_cast<float>(O.ScenarioPageTime), static_cast<float>(O.ScenarioTitleTime),
                    Work->WorkStyle.SerifuAcrossMultiStringEnable, Work->Now.MarkupStatus, Info.DaihonPage,
                    Info.SerifuRatio, Info.SerifuAverage, Info.ScenarioTime, Info.SerifuNames);
    Dialogs.ScenarioInfoView(Info);
    return true;
}
