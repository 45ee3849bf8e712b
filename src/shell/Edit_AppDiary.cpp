// The diary: one plain-text document per year in the diary folder, "Diary" + year + ".txt",
// UTF-8 with its mark and CR LF lines, made once with a header line and ten empty lines for every
// day and never rewritten by the program. The application keeps the lists the diary bar and the
// year selector show; the window opens and closes the year's document.
//
// Diary (`shell/Edit_AppDiary.cpp`, the application's; `TWin::DiaryYearChange` with the
// writing-support actions): one year file "Diary" + year + ".txt" (case-sensitive) in `DiaryPath`,
// which, when empty, becomes "Diary/" in `DefaultDocumentPath` and is stored back; the folder is
// made
// when missing. A new year file is written once through the atomic text save (UTF-8 with its mark,
// CR LF, a "□ " header with the date, weekday and holiday name and ten empty lines a day) and never
// rewritten. The day list reads the file as UTF-8 (the mark is never text: 1 January's header
// starts
// with "□"), marks a day with the first text of its two following lines and keeps only headers; it
// sets the active window's `FDiarybarTodayIndex`. `DiaryYear` 0 is stored as today's real year;
// today
// is `TEditApp::Today` when a test sets it. Failures go to the error report ("文字リストエラー", the
// routine's name) and the list is then null. `LoadDiaryFile` opens the year file with the encoding
// fixed (`etUTF8N`), sets the document's style to `DiaryStyleName`, puts the caret after today's
// header and shows the diary bar (`ChangeSidebar`) or closes the sidebar; open already, it closes
// it
// (or shows the bar), a new document following when none is left, and touches the window only while
// it lives. Documents close with the diary bar stored through `TEditFile::DiaryFileName`, which the
// application points at the
// year file's name without making anything.

#include <exception>

#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_DateTimeStr.h"
#include "document/Edit_TextFile.h"
#include "document/Unit_DiaryList.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Sdi.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_Win.h"
#include "shell/Form_Edit.h"

namespace {

constexpr const Char* DiaryErrorCaption = u"文字リストエラー";
// Empty lines left for the entry under each day's header.
constexpr int32_t DiaryEntryLineCount = 10;

// The index of the active window's document named FileName (exact full names); -1 when none.
int32_t OpenIndexOf(TWin* W, const String& FileName) {
    if (!W || !W->EditFile || FileName.empty()) return -1;
    TEditTextFileList* L = W->EditFile->TextFileList();
    for (int32_t I = 0; I < W->EditFile->FileCount(); ++I)
        if (L->TextFile(I)->FileNameWithPathWithExt() == FileName) return I;
    return -1;
}

}  // namespace

RDate TEditApp::DiaryToday() const { return Today ? Today() : GetTodayDate(); }

String TEditApp::DiaryTodayText() const { return DateToTextWithWeek(DiaryToday(), 0); }

int32_t TEditApp::DiaryYear() {
    if (FOption->DiaryYear == 0) FOption->DiaryYear = DiaryToday().Year;
    return FOption->DiaryYear;
}

String TEditApp::DiaryFolderName() const {
    if (!FOption->DiaryPath.empty()) return All_IncludePathDelimiter(FOption->DiaryPath);
    return All_IncludePathDelimiter(FOption->DefaultDocumentPath) + u"Diary/";
}

String TEditApp::DiaryYearFileName() const {
    const int32_t Year = FOption->DiaryYear == 0 ? DiaryToday().Year : FOption->DiaryYear;
    return DiaryFolderName() + u"Diary" + IntToStr(Year) + u".txt";
}

void TEditApp::RefreshDiarybars() {
    if (!SdiManager) return;
    for (int32_t i = 0; i < SdiManager->FormCount(); ++i) {
        auto* Form = dynamic_cast<TFormEdit*>(SdiManager->GerSdiForm(i));
        TWin* W = Form ? Form->Win() : nullptr;
        if (!W || !W->EditRect || !W->Now.ShowSidebar || W->Now.SidebarKind != sbDiary) continue;
        // Only the lines are laid out again: a style application would centre today's line.
        W->EditRect->SideBarRects.RefreshSideBarLinesRectAndLineText();
        if (W->ScrollbarSidebar) W->ScrollbarSidebar->ReflectScrollbar();
        W->PaintCue();
    }
}

String TEditApp::GetDiaryPath() {
    const String Folder = DiaryFolderName();
    if (FOption->DiaryPath.empty()) FOption->DiaryPath = Folder;
    // A folder that cannot be made shows in the file operations that follow.
    if (!All_DirectoryExists(Folder)) All_ForceDirectories(Folder);
    return Folder;
}

String TEditApp::GetDiaryFileName() {
    const String Folder = GetDiaryPath();
    return Folder + u"Diary" + IntToStr(DiaryYear()) + u".txt";
}

void TEditApp::MakeDiary(const String& FileName) {
    if (FileExists(FileName)) return;
    try {
        TStringList Lines;
        const int32_t Year = DiaryYear();
        for (RDate Day = MakeDate(Year, 1, 1); Day.Year == Year; Day = IncDate(Day, 0, 0, 1)) {
            String Header = u"□ " + DateToTextWithWeek(Day, 0);
            if (const String Holiday = GetHolidayNameOfDate(Day); !Holiday.empty()) Header += u" " + Holiday;
            Lines.Add(Header);
            for (int32_t I = 0; I < DiaryEntryLineCount; ++I) Lines.Add(String());
        }
        All_SaveStringsToFile(FileName, &Lines, etUTF8);
    } catch (const std::exception& E) {
        ErrorMessageAndSendMailFeedback(DiaryErrorCaption, u"TEditApp.MakeDiary", Utf8ToString(E.what()));
    }
}

TStringList* TEditApp::GetDiaryDateTextList() {
    if (!FDiaryDateTexts) FDiaryDateTexts = std::make_unique<TStringList>();
    DiaryYear();
    try {
        const String FileName = GetDiaryFileName();
        MakeDiary(FileName);
        TEncodeKind Kind = etUTF8;
        RTextFileReport Report;
        if (All_LoadStringsFromFile(FileName, FDiaryDateTexts.get(), Kind, &Report) != 0)
            throw EFileError(StringToUtf8(Report.ErrorMessage.empty() ? u"日記を読み込めません。\r\n" + FileName
                                                                       : Report.ErrorMessage));
        const int32_t TodayIndex = MakeDiaryDateList(*FDiaryDateTexts, DiaryTodayText());
        if (Win) Win->FDiarybarTodayIndex = TodayIndex;
        return FDiaryDateTexts.get();
    } catch (const std::exception& E) {
        ErrorMessageAndSendMailFeedback(DiaryErrorCaption, u"TEditApp.GetDiaryDateTextList", Utf8ToString(E.what()));
        return nullptr;
    }
}

TStringList* TEditApp::GetDiaryYearTextList() {
    if (!FDiaryYearTexts) FDiaryYearTexts = std::make_unique<TStringList>();
    try {
        TStringList Names;
        All_GetFileList(GetDiaryPath(), u"Diary*", u"txt", true, false, false, true, false, Names);
        FDiaryYearTexts->Clear();
        for (int32_t I = 0; I < Names.Count(); ++I) {
            // Names are case-sensitive here: "diary2026.txt" and "Diary2026.TXT" are no year files.
            const String& Name = Names[I];
            if (Name.size() < 9 || Name.rfind(u"Diary", 0) != 0 || Name.compare(Name.size() - 4, 4, u".txt") != 0)
                continue;
            FDiaryYearTexts->Add(Name.substr(5, Name.size() - 9) + u"年");
        }
        return FDiaryYearTexts.get();
    } catch (const std::exception& E) {
        ErrorMessageAndSendMailFeedback(DiaryErrorCaption, u"TEditApp.GetDiaryYearTextList", Utf8ToString(E.what()));
        return nullptr;
    }
}

void TEditApp::LoadDiaryFile(bool WithDiarybar) {
    TWin* W = Win;
    if (!W || !W->EditFile) return;
    const std::weak_ptr<const bool> Alive = W->LifeToken();
    const String FileName = GetDiaryFileName();
    W->BeginStopDraw();
    // Closes this year's diary; a window left without documents gets a new one (closing its last
    // document may have closed the window itself).
    const auto CloseDiary = [&] {
        CloseDiaryFile();
        if (Alive.expired()) return false;
        if (W->EditFile->FileCount() == 0) W->EditFile->NewFile();
        return true;
    };
    if (OpenIndexOf(W, FileName) < 0) {
        MakeDiary(FileName);
        if (FileExists(FileName) && W->EditFile->LoadFile(FileName, etUTF8N) == 0 && W->FocusWork() &&
            W->CurrentTextFile && W->CurrentTextFile->FileNameWithPathWithExt() == FileName) {
            TEditTextFile* Doc = W->CurrentTextFile;
            ChangeAppOptionStyleSelect(FOption->DiaryStyleName);
            const String Header = u"□ " + DiaryTodayText();
            const TStringList* Text = Doc->TextList();
            TWork* Work = W->FocusWork();
            for (int32_t I = 0; Work && Work->Caret && I < Text->Count(); ++I) {
                if (Text->Strings(I).rfind(Header, 0) != 0) continue;
                RStringPoint SP;
                SP.Input(1, I + 1 < Text->Count() ? I + 1 : I);
                Work->Caret->JumpStringPoint(SP, cdNone, mcLeap);
                break;
            }
            if (WithDiarybar) {
                Doc->Option()->SidebarKindOfFile = sbDiary;
                W->ChangeSidebar(sbDiary, true);
            } else {
                W->CloseSidebar();
            }
        }
    } else if (WithDiarybar && !W->Now.ShowDiarybar) {
        W->ChangeSidebar(sbDiary, true);
    } else {
        if (WithDiarybar) W->CloseSidebar();
        if (!CloseDiary()) return;
    }
    W->EndStopDraw();
}

void TEditApp::CloseDiaryFile() {
    if (!Win || !Win->EditFile) return;
    const int32_t Index = OpenIndexOf(Win, DiaryYearFileName());
    if (Index >= 0) Win->EditFile->CloseFileIndex(Index);
}
