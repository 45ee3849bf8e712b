// TWin: switching the sidebar and keeping the window's bars up to date (the action bar's buttons,
// the note bar's texts, the menu-bar clock and the AI seconds).
//
// - `ChangeSidebar` toggles the shown kind off, switches to another, and is refused for kinds that
//   need a document when none is open; it writes the application options every time it runs, and
//   analyses the text again only where the sidebar changes the line length (divided window, or a
//   horizontal pane wrapping at the window edge without paper; `LastChangeSidebarAnalyzed` records
//   it). The focus goes to the bar's part as each kind wants; parts that do not exist yet are
//   skipped.
// - The file groups' lists come from the window's documents (`TEditFile`), sized to the added
//   folders plus the five fixed groups whenever that count changes. The file bar's title reads its
//   count through the window too (it is set before the list is laid out, or the bar's first show
//   reads "0個").
// - The find-bar commands (`TEditFind::ShowFindbar`) and the AI stop command (`AiStop` with
//   ExecuteCloseSidbar) switch the sidebar (`ChangeSidebar` with `sbFind`, `sbAi`, no forcing), so
//   the find-bar key and button act while the sidebar exists.
// - The AI seconds count on every tick while a query runs, whichever bar is shown (the time limit
//   stops the query); only the AI bar is repainted for them. `RefreshClock` repaints only when the
//   minute changed.
// - `RefreshActionbarVisibleAndEnable` works on the action bar part when it exists (a
//   `TPartsButtonbar` of the thirteen bar commands); it is the only one (the window parts and the
//   file tabs call the window's), the AI key read through the find engine's `OnAiApiKey`.
// - `CloseSidebar` acts only while the sidebar is shown: switching to the shown kind hides it, but
//   with the sidebar hidden the same switch would show it (opening the diary without its bar would
//   show the sidebar).

#include <memory>

#include "base/All_File.h"
#include "base/Unit_DateTime.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_OptionEdit.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_OptionWorkStyle.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

namespace {

// Makes Part the form's active part (nothing without a form or the part).
void ActivatePart(TFormParts* Form, TPartsBase* Part) {
    if (Form && Part) Form->SetActivePartsIndex(Part->PartsIndex);
}

}  // namespace

TEditFind* TWin::SidebarFind() const { return EditFind.get(); }
TSidebarFindHits* TWin::SidebarFindHits() const { return EditFind.get(); }
void TWin::MakeWorkEditing(TWork& Work) { ::MakeWorkEditing(this, Work); }

TStringList* TWin::GetFileNameListOfFileGroup(int32_t GroupIndex) {
    if (!EditFile) return nullptr;
    // The added folders and the five fixed groups.
    const int32_t Count = AppOption().FilebarGroupAddPathTexts.Count() + 5;
    if (Count != FFileGroupCount) {
        EditFile->ReflectFileGroupCount(Count);
        FFileGroupCount = Count;
    }
    return EditFile->GetFileNameListOfFileGroup(GroupIndex);
}

void TWin::ChangeSidebar(TSidebarKind SidebarKind, bool ForceVisible) {
    TEditTextFile* Doc = CurrentTextFile;
    // Without a document only the file list and the diary can be shown.
    if (!Doc && SidebarKind != sbFile && SidebarKind != sbDiary) return;
    BeginStopDraw();
    const bool WasShown = Now.ShowSidebar;
    const TSidebarKind WasKind = Now.SidebarKind;
    bool Visible = true;
    if (!ForceVisible) {
        if (SidebarKind == sbCust && WasShown && (WasKind == sbFont || WasKind == sbColor))
            Visible = false;  // the settings command closes the font and colour bars
        else
            Visible = !(WasShown && WasKind == SidebarKind);
    }
    FSidebarShowingModeIsVisible = Visible;
    FSidebarShowingKind = SidebarKind;
    FSidebarKindChanging = SidebarKind != WasKind;
    TAppOption& Option = AppOption();
    if (!Visible) {
        if (Doc)
            Doc->Option()->SidebarVisibleOfFile = false;
        else
            Option.ShowFilebarWithoutFile = false;
    } else if (!Doc && SidebarKind == sbFile) {
        Option.ShowFilebarWithoutFile = true;
    }
    // Only where the sidebar changes the length of the lines is the text analysed again.
    const RWorkStyle& Main = WinStyle.WorkStyles[wpMain];
    const bool ExecuteAnalyze =
        WinStyle.GetHighWorkPain() > wpMain || (!Main.PaperVisible && !Main.Vertical && Main.WrapKind == wrAuto);
    LastChangeSidebarAnalyzed = ExecuteAnalyze;
    ReflectWinStyle(ExecuteAnalyze, false, ExecuteAnalyze, false, false);
    FSidebarKindChanging = false;
    if (!Now.ShowSidebar) {
        Now.SidebarSelectViewLineNo = 0;
        FNoteMarkText.clear();
        FNoteReferenceText.clear();
    }
    if (Now.ShowSidebar) {
        switch (Now.SidebarKind) {
            case sbOutline:
            case sbLibrary:
            case sbCharacter:
            case sbIdea:
            case sbDiary: ActiveEditor(); break;
            case sbFind:
                ActivatePart(FForm, FindInput);
                Now.Pain = pnFindInput;
                if (Option.FindbarOpenExecute && EditFind) EditFind->FindCaretOrSelectWord();
                break;
            case sbAi:
                ActivatePart(FForm, AiAnswer);
                if (Sidebar) Sidebar->SetActiveEnable(false);
                break;
            case sbCust:
                if (auto* Edit = dynamic_cast<TPartsOptionEdit*>(OptionEdit)) Edit->Activate();
                break;
            default: ActivatePart(FForm, Sidebar); break;
        }
    } else {
        if (WasShown && WasKind == sbFind && Option.FindbarCloseClear && EditFind) EditFind->FindClear();
        ActiveEditor();
    }
    Option.WriteIniAppOption();
    EndStopDraw();
}

// Switching to the shown kind hides it; a hidden sidebar stays hidden (the switch would show it).
void TWin::CloseSidebar() {
    if (Now.ShowSidebar) ChangeSidebar(Now.SidebarKind, false);
}

void TWin::RefreshSidebar() {
    if (TWork* Work = FocusWork()) RefreshView(Work, false, false, true, false, true);
}

void TWin::ChangeFilebarGroup(int32_t FileGroupIndex) {
    TAppOption& Option = AppOption();
    const bool ForceVisible =
        Now.ShowSidebar && Now.SidebarKind == sbFile && FileGroupIndex >= 0 && FileGroupIndex != Option.FilebarGroupIndex;
    if (FileGroupIndex >= 0) {
        Option.FilebarGroupIndex = FileGroupIndex;
        Option.WriteIniAppOption();
    }
    ChangeSidebar(sbFile, ForceVisible);
}

void TWin::RefreshOutlinebar() {
    if (Now.ShowSidebar && Now.SidebarKind == sbOutline) ReflectWinStyle(true, false, true, false, true);
}

void TWin::RefreshActionbarVisibleAndEnable() {
    auto* Bar = dynamic_cast<TPartsButtonbar*>(Actionbar);
    if (!Bar || !Now.ShowActionbar) return;
    TWork* Work = FocusWork();
    TEditTextFile* Doc = Work ? Work->TextFile : nullptr;
    const TEditFileOption* FileOption = Doc ? Doc->Option() : nullptr;
    const auto Show = [&](int32_t Index, bool Visible) {
        if (Index < Bar->ButtonCount()) Bar->ReflectButtonVisible(Index, Visible);
    };
    Show(1, Work && Work->WorkStyle.OutlineEnable);
    Show(3, FileOption && FileOption->BookmarkCount() > 0);
    Show(4, Work && Work->Analyze && !Work->Analyze->StringInfoList()->NoteInfo().empty());
    Show(5, Doc && ExistsWritingSupportFile(Doc->FileNameWithPathWithExt(), CharactorKindText));
    Show(6, Doc && ExistsWritingSupportFile(Doc->FileNameWithPathWithExt(), LibraryKindText));
    Show(7, Doc && ExistsWritingSupportFile(Doc->FileNameWithPathWithExt(), IdeaKindText));
    Show(8, Work && EditFind && !EditFind->AiPromptText().empty());
    Show(11, true);
    Show(12, true);
    Bar->SetAllRect(Bar->AllRect());
    const bool HasDoc = CurrentTextFile != nullptr;
    const bool AiKey = HasDoc && EditFind && EditFind->OnAiApiKey &&
                       (!EditFind->OnAiApiKey(akChatGpt).empty() || !EditFind->OnAiApiKey(akGemini).empty());
    for (int32_t I = 0; I < Bar->ButtonCount(); ++I) {
        const int32_t Command = Bar->GetButtonCommandNo(I);
        bool Enabled = false;
        switch (Command) {
            case cmFilebar:
            case cmDiarybar: Enabled = true; break;
            case cmCharactorbar:
            case cmLibrarybar:
            case cmIdeabar:
            case cmPrint:
            case cmExportPdfFile:
            case cmNotebar:
            case cmFindbar:
            case cmBookmarkbar:
            case cmOutlinebar:
            case cmCustbar: Enabled = HasDoc; break;
            case cmAibar: Enabled = AiKey; break;
            default: break;
        }
        Bar->ReflectButtonStatus(I, Enabled, Bar->ButtonItem(I).Check);
    }
}

void TWin::RefreshNotebar(TWork* Work, int32_t NoteIndex) {
    if (!Work || !Work->Analyze) return;
    const int32_t Count = static_cast<int32_t>(Work->Analyze->StringInfoList()->NoteInfo().size());
    if (NoteIndex < 0 || NoteIndex >= Count) {
        Now.SidebarSelectViewLineNo = -1;
        FNoteMarkText.clear();
        FNoteReferenceText.clear();
    } else {
        Now.SidebarSelectViewLineNo = NoteIndex;
        Work->Analyze->GetNoteText(NoteIndex, FNoteMarkText, FNoteReferenceText);
    }
    // The memo the writer is typing in is not written back under them: its own edit wrote this
    // note, and it shows it as typed (its caret and its undo with it).
    if (NoteReference && NoteReference->Active()) return;
    if (auto* Memo = dynamic_cast<TPartsMemo*>(NoteReference)) Memo->SetText(FNoteReferenceText);
}

void TWin::RefreshClock() {
    if (!FForm || (EditApp && EditApp->Terminating())) return;
    const RTime Time = DateTimeToTime(ClockNow());
    if (Time.Hour == FClockTime.Hour && Time.Min == FClockTime.Min) return;
    FClockTime = Time;
    if (auto* Menubar = dynamic_cast<TPartsMenubar*>(MainMenuBar)) Menubar->ReflectTime(Time);
    FormPaint();
}

void TWin::RefreshAiTimeCount() {
    // The query is timed whichever bar is shown; only the AI bar shows the seconds.
    if (!EditFind || (EditApp && EditApp->Terminating())) return;
    EditFind->RefreshAiTimeCount();
}

bool TWin::FileIsOpened(const String& FileNameWithPathWithExt) {
    return !FileNameWithPathWithExt.empty() && EditFile &&
           EditFile->TextFileList()->FindFileIndex(FileNameWithPathWithExt) >= 0;
}

void TWin::OpenFile(const String& FileNameWithPathWithExt, bool AddWindow) {
    if (FileNameWithPathWithExt.empty() || !EditFile) return;
    if (AddWindow && EditApp)
        EditApp->WindowAddFile(FileNameWithPathWithExt);
    else
        EditFile->LoadFile(FileNameWithPathWithExt, etResearch);
}

void TWin::EndNodeOnlyModeByEdit(TWork* Work) {
    if (!Work) return;
    // The command toggles the active window's main pane, storing the style and writing the ini.
    if (EditApp && EditApp->Win == this && Work == MainWork() && WinStyle.WorkStyles[wpMain].NodeOnlyMode &&
        Work->WorkStyle.NodeOnlyMode) {
        ChangeWorkStyleNodeOnlyMode();
        if (!Work->WorkStyle.NodeOnlyMode) return;
    }
    // Any other pane ends it in the window alone.
    Work->WorkStyle.NodeOnlyMode = false;
    WinStyle.WorkStyles[Work->WorkPain].NodeOnlyMode = false;
    ReflectWorkStyle(Work, true, false, true, true, false, -1);
}
