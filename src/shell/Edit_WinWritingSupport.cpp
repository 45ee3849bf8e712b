// The writing-support actions of a window: characters, library entries and ideas of the current
// document, added, edited, deleted, moved and filtered through their dialogs, and library entries
// opened; the synopsis side file; the diary's year.
//
// Writing-support actions of a window (`shell/Edit_WinWritingSupport.cpp`): add, edit (date, time
// and use count kept), delete (asked with the caption in quotes), move the sidebar's selected item,
// filter by category ("すべて" first), all on the current document's lists through the facade's item
// dialogs (editing a library entry opens on its title). An added or edited item shows selected in
// its
// kind's bar, a hidden or other bar switching to it (also for an edit while another bar shows, so
// the
// edited item is always what the sidebar selects); a deleted or moved item is selected only while
// its
// kind's bar shows, never in another kind's list. `LibraryOpen` treats the side file as outside
// input: an http or https address goes to the desktop's opener; otherwise only an existing regular
// file given by its full name, not executable and not a ".desktop" entry, is opened with its
// program; anything else
// ("file:", "javascript:", relative names, folders, programs) is refused with a message.
// With a category chosen the bar's lines are no item numbers: the selected line is turned into its
// item before an edit or delete, a move goes past the next shown item, and a changed item is
// selected on the line it shows on (none when the category leaves it out).

#include <filesystem>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "document/Unit_WritingSupport.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_Base.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Win.h"

namespace {

TSidebarKind SidebarOf(TWritingSupportKind Kind) {
    switch (Kind) {
        case wskCharacter: return sbCharacter;
        case wskLibrary: return sbLibrary;
        case wskIdea: return sbIdea;
    }
    return sbCharacter;
}

// One item as the side file keeps it: title, category, date and time with the use count, the
// three values and the comment.
String ItemText(const String& Title, const String& Category, const String& DateTime, const String& UseCount,
                const String& Value1, const String& Value2, const String& Value3, const String& Comment) {
    return u"■ " + Title + u"\r\n" + Category + u"\r\n" + DateTime + u"," + UseCount + u"\r\n" + Value1 + u"\r\n" +
           Value2 + u"\r\n" + Value3 + u"\r\n" + Comment;
}

// The item's fields, read for an edit or filled in by the dialog.
struct RItem {
    String Title, Category, Value1, Value2, Value3, Comment;
};

// Asks in the kind's dialog; false when cancelled. Editing a library entry opens on its title (the
// address or file is seldom what changes); every other run opens on the first field.
bool AskItem(TForm* Owner, TWritingSupportKind Kind, const String& Categories, RItem& I, bool Edit) {
    switch (Kind) {
        case wskCharacter: return ExecuteDialogCharacter(Owner, Categories, 0, I.Title, I.Value1, I.Value2, I.Category, I.Comment);
        case wskLibrary:
            return ExecuteDialogLibrary(Owner, Categories, Edit ? 1 : 0, I.Value1, I.Title, I.Category, I.Comment);
        case wskIdea: return ExecuteDialogIdea(Owner, Categories, 0, I.Comment, I.Category);
    }
    return false;
}

bool IsWebAddress(const String& S) {
    const String L = LowerCase(S);
    return (L.rfind(u"https://", 0) == 0 && L.size() > 8) || (L.rfind(u"http://", 0) == 0 && L.size() > 7);
}

// A file the desktop may open for reading: there, a regular file, not runnable, no desktop entry.
bool IsOpenableFile(const String& Name) {
    if (Name.empty() || Name[0] != u'/') return false;
    namespace fs = std::filesystem;
    std::error_code Ec;
    const fs::path P(StringToUtf8(Name));
    const fs::file_status S = fs::status(P, Ec);
    if (Ec || !fs::is_regular_file(S)) return false;
    const fs::perms X = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if ((S.permissions() & X) != fs::perms::none) return false;
    return LowerCase(Utf8ToString(P.extension().string())) != u".desktop";
}

// Runs a change that writes the side file. A write that fails is said with the file's name and
// why; the list keeps the change, so the next write that can be made saves it.
template <typename TChange>
void WriteSideFile(TForm* Owner, TChange Change) {
    try {
        Change();
    } catch (const EFileError& E) {
        ExecuteDialogMes(Owner, Utf8ToString(E.what()));
    }
}

}  // namespace

void TWin::ReflectWritingSupportChange(TWritingSupportKind Kind, int32_t NewLine, bool ShowBar) {
    const bool KindShown = Now.ShowSidebar && Now.SidebarKind == SidebarOf(Kind);
    if (!KindShown && !ShowBar) return;
    FNewWritingSupportIndex = NewLine;
    // The switch applies the style too, so the new bar opens on the item.
    if (KindShown)
        ReflectWinStyle(false, false, false, false, false);
    else
        ChangeSidebar(SidebarOf(Kind), true);
}

void TWin::WritingSupportAdd(TWritingSupportKind Kind) {
    TWritingSupportList* L = GetWritingSupportList(SidebarOf(Kind));
    if (!L) return;
    RItem I;
    if (!AskItem(Form(), Kind, L->GetCategoryTexts().CommaText(), I, false)) return;
    const String Text = ItemText(I.Title, I.Category, TodayToNumberText() + NowTimeToNumberText(), u"0", I.Value1,
                                 I.Value2, I.Value3, I.Comment);
    WriteSideFile(Form(), [&] { L->AddItem(Text); });
    // The first item makes the side file: the kind's action-bar button shows from now on.
    RefreshActionbarVisibleAndEnable();
    ReflectWritingSupportChange(Kind, L->LongCaptionLineOfItem(L->GetItemCount() - 1), true);
}

void TWin::WritingSupportEdit(TWritingSupportKind Kind, int32_t ItemIndex) {
    TWritingSupportList* L = GetWritingSupportList(SidebarOf(Kind));
    if (!L || ItemIndex < 0 || ItemIndex >= L->GetItemCount()) return;
    RItem I;
    I.Category = L->GetValueText(ItemIndex, wsiCategory);
    const String DateTime = L->GetValueText(ItemIndex, wsiDateTime);
    const String UseCount = L->GetValueText(ItemIndex, wsiUseCount);
    I.Value1 = L->GetValueText(ItemIndex, wsiValue1);
    I.Value2 = L->GetValueText(ItemIndex, wsiValue2);
    I.Value3 = L->GetValueText(ItemIndex, wsiValue3);
    I.Comment = L->GetValueText(ItemIndex, wsiComment);
    if (Kind != wskIdea) I.Title = L->GetLongTitleText(ItemIndex);
    if (!AskItem(Form(), Kind, L->GetCategoryTexts().CommaText(), I, true)) return;
    const String Text = ItemText(I.Title, I.Category, DateTime, UseCount, I.Value1, I.Value2, I.Value3, I.Comment);
    WriteSideFile(Form(), [&] { L->EditItem(ItemIndex, Text); });
    RefreshActionbarVisibleAndEnable();
    ReflectWritingSupportChange(Kind, L->LongCaptionLineOfItem(ItemIndex), true);
}

void TWin::WritingSupportDel(TWritingSupportKind Kind, int32_t ItemIndex) {
    TWritingSupportList* L = GetWritingSupportList(SidebarOf(Kind));
    if (!L || ItemIndex < 0 || ItemIndex >= L->GetItemCount()) return;
    const String Caption = L->GetCaptionText(ItemIndex);
    const String Name = Caption.empty() ? Caption : Caption.substr(1);
    if (!ExecuteDialogOkCancel(Form(), u"\"" + Name + u"\" を削除します。よろしいですか？")) return;
    // The line the item showed on shows the next item after the delete.
    const int32_t Line = L->LongCaptionLineOfItem(ItemIndex);
    WriteSideFile(Form(), [&] { L->DelItem(ItemIndex, true); });
    RefreshActionbarVisibleAndEnable();
    ReflectWritingSupportChange(Kind, Line, false);
}

void TWin::WritingSupportMove(TWritingSupportKind Kind, TMoveKind MoveKind) {
    TWritingSupportList* L = GetWritingSupportList(SidebarOf(Kind));
    if (!L) return;
    // The bar shows the items of the chosen category: the selected line and its neighbours are
    // taken in that view, so the item moves past the next shown item (without a category, one
    // place, as in the file).
    const int32_t Line = Now.SidebarSelectViewLineNo;
    const int32_t Lines = L->GetLongCaptionTexts().Count();
    const int32_t From = L->ItemIndexOfLongCaptionLine(Line);
    if (From < 0) return;
    int32_t ToLine = Line;
    switch (MoveKind) {
        case mkTop: ToLine = 0; break;
        case mkUp: ToLine = Line - 1; break;
        case mkDown: ToLine = Line + 1; break;
        case mkBottom: ToLine = Lines - 1; break;
    }
    const int32_t To = L->ItemIndexOfLongCaptionLine(ToLine);
    if (To < 0 || To == From) return;
    WriteSideFile(Form(), [&] { L->MoveItem(From, To); });
    ReflectWritingSupportChange(Kind, L->LongCaptionLineOfItem(To), false);
}

void TWin::WritingSupportChangeCategory(TWritingSupportKind Kind, int32_t CategoryIndex) {
    TWritingSupportList* L = GetWritingSupportList(SidebarOf(Kind));
    if (!L || (L->CategoryIndex() == CategoryIndex && AppOption().WritingSupportCategoryIndex == CategoryIndex)) return;
    L->SetCategoryIndex(CategoryIndex);
    AppOption().WritingSupportCategoryIndex = CategoryIndex;
    ReflectWinStyle(false, false, false, false, false);
    AppOption().WriteIniAppOption();
}

int32_t TWin::WritingSupportSelectedItem(TWritingSupportKind Kind) {
    TWritingSupportList* L = GetWritingSupportList(SidebarOf(Kind));
    return L ? L->ItemIndexOfLongCaptionLine(Now.SidebarSelectViewLineNo) : -1;
}

TStringList* TWin::GetWritingSupportCategoryTexts(TWritingSupportKind Kind) {
    TWritingSupportList* L = GetWritingSupportList(SidebarOf(Kind));
    if (!L) return nullptr;
    if (!FLibraryCategoryTexts) FLibraryCategoryTexts = std::make_unique<TStringList>();
    FLibraryCategoryTexts->Clear();
    FLibraryCategoryTexts->Add(u"すべて");
    const TStringList& C = L->GetCategoryTexts();
    for (int32_t I = 0; I < C.Count(); ++I) FLibraryCategoryTexts->Add(C[I]);
    return FLibraryCategoryTexts.get();
}

String TWin::GetWritingSupportCaptionCommaText(TWritingSupportKind Kind) {
    TWritingSupportList* L = GetWritingSupportList(SidebarOf(Kind));
    return L ? L->GetCaptionTexts().CommaText() : String();
}

void TWin::LibraryOpen(int32_t ItemIndex) {
    auto* L = dynamic_cast<TLibraryList*>(GetWritingSupportList(sbLibrary));
    if (!L || ItemIndex < 0 || ItemIndex >= L->GetItemCount()) return;
    const String Target = Trim(L->FileNameOrUrl(ItemIndex));
    if (!IsWebAddress(Target) && !IsOpenableFile(Target)) {
        ExecuteDialogMes(Form(), u"開くことができません。\r\nWebアドレス（http、https）か、既にあるファイル（プログラムを除く）を指定してください。\r\n" + Target);
        return;
    }
    if (OnOpenLibraryTarget) OnOpenLibraryTarget(Target);
    else if (IsWebAddress(Target)) All_ShellOpen(Target);
    else All_OpenFile(Target);
}

void TWin::SynopsisOpenFile() {
    if (!CurrentTextFile || !EditFile) return;
    const String Name = WritingSupportFileName(CurrentTextFile->FileNameWithPathWithExt(), u"あらすじ");
    if (Name.empty()) return;
    if (FileExists(Name)) {
        EditFile->LoadFile(Name, etResearch);
        return;
    }
    BeginStopDraw();
    EditFile->NewFile();
    if (CurrentTextFile) CurrentTextFile->SetFileNameWithPathWithExt(Name);
    EditFile->RefreshFileTabToolbarStyleTab();
    if (TWork* W = FocusWork()) W->Edit->Input(u"あらすじ\r\n\r\n");
    EndStopDraw();
    // The caption names the document shown, as after any change of document.
    if (CurrentTextFile && EditFile->OnMessage) EditFile->OnMessage(CurrentTextFile->FileNameWithoutPathWithExt());
}

void TWin::SynopsisByAi(int32_t CharCount) {
    if (EditFind) EditFind->AiExecute(CharCount);
}

void TWin::SynopsisDeleteFile() {
    if (!CurrentTextFile || !EditFile) return;
    const String Name = WritingSupportFileName(CurrentTextFile->FileNameWithPathWithExt(), u"あらすじ");
    if (Name.empty() || !ExecuteDialogOkCancel(Form(), u"あらすじを削除します。よろしいですか？")) return;
    for (int32_t I = 0; I < EditFile->FileCount(); ++I) {
        TEditTextFile* T = EditFile->TextFileList()->TextFile(I);
        if (T && T->FileNameWithPathWithExt() == Name && !EditFile->CloseFileIndex(I)) return;
    }
    if (FileExists(Name) && !All_DeleteFile(Name))
        ExecuteDialogMes(Form(), u"あらすじを削除できませんでした。\r\n" + Name);
}

TStringList* TWin::GetDiaryDateTextList() { return EditApp ? EditApp->GetDiaryDateTextList() : nullptr; }

void TWin::DiaryYearChange(int32_t Year) {
    if (!CurrentTextFile || !EditApp) return;
    TAppOption& Option = AppOption();
    if (Year != 0 && Year == Option.DiaryYear) return;
    BeginStopDraw();
    const bool ToToday = Year == 0;
    Option.DiaryYear = ToToday ? EditApp->DiaryToday().Year : Year;
    ReflectWinStyle(false, false, false, false, false);
    Option.WriteIniAppOption();
    if (ToToday) {
        const String Today = EditApp->DiaryTodayText();
        if (const TStringList* Days = EditApp->GetDiaryDateTextList()) {
            for (int32_t I = 0; I < Days->Count(); ++I) {
                if (Days->Strings(I).find(Today) == String::npos) continue;
                Now.SidebarSelectViewLineNo = I;
                const int32_t LH = Sidebar ? Sidebar->Cust().LineHeight : SidebarCust.LineHeight;
                const int32_t Height = EditRect ? EditRect->SideBarRects.BodyRect.Bottom - EditRect->SideBarRects.BodyRect.Top : 0;
                SidebarScrollY = std::max(0, LH * I - (Height - LH) / 2);
                break;
            }
        }
        TWork* Work = FocusWork();
        const TEditTextFile* Doc = Work ? Work->TextFile : nullptr;
        const TStringList* Text = Doc ? Doc->TextList() : nullptr;
        for (int32_t I = 0; Text && Work->Caret && I < Text->Count(); ++I) {
            if (Text->Strings(I).find(Today) == String::npos) continue;
            RStringPoint SP;
            SP.Input(1, I + 1 < Text->Count() ? I + 1 : I);
            Work->Caret->JumpStringPoint(SP, cdNone, mcLeap);
            break;
        }
    }
    EndStopDraw();
}
