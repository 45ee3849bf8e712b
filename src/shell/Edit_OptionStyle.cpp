// Free functions on the active window (`EditApp->Win`), one per style command and per document or
// application option that has a handler of its own; the command executor calls them with the menu
// index or caption where a command takes one. Dialogs go through the facade (tests script them).
// - One name everywhere: a style added, loaded or copied gets its name from the style list
//   (`GetAddStyleName`: a taken name, built-in or custom, becomes "name_000", "name_001" ...); that
//   name is the one written to the tab list, `StyleTabCommaText`, the document's `FileStyleName`
//   and the window's style. A rename goes through `TAppOption::ChangeStyleName` and is refused with
//   the style dialog's message ("\"name\"はすでに存在します。") when another style has the name; only custom
//   styles are renamed ("標準" and the other built-in styles keep theirs: the style files and
//   documents name them).
// - The style edit dialog's renames and copies (`AStyleEditChange`) are applied to the style list
//   before its tab list is taken; a rename the list refuses leaves the old name on the tab, so the
//   tab never names a style that does not exist. The script seam gives them as "old>new" (rename)
//   and "old+new" (copy) lines.
// - A new document is shown in `NewFileStyle` whenever it is set, so choosing, adding or loading a
//   style for any new document sets `NewFileStyle` too (else a typed new document would keep
//   showing the old style); a saved document has its option file written.
// - The style menu's texts and selection, and the style tab's texts and selection, are refilled
//   from the style list and the tab list whenever the window style is applied (`TEditParts`), so a
//   routine that applies the style needs no step of its own on them.
// - Removing a tab that is not the shown style's (from its popup menu) keeps the document in its
//   style; only the shown style's tab hands the document on to its left neighbour ("標準" for the
//   first).
// - The style tab part, when shown, is refreshed from the tab list after every change
//   (`ReflectStyleTab`: texts, the window's style selected, in view); the picked tab is the part's.
// - The style tab part's add button runs `StyleTabAddStyleDialog`; a tab dragged onto its neighbour
//   runs `ExchangeStyleTab` (the part moved it already). The dialog lists every style, so its
//   choice goes by name to the add (which counts only styles without a tab); a style that has its
//   tab already is selected there.
// - The previous version's styles come through a hook (`SetImportVellumo2Styles`, the importer of
//   `settings/Edit_Vcl_StyleConvert` by default, tests set their own); without one the command says
//   there are none. What it added is written to the application ini file at once.

#include "shell/Edit_OptionStyle.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Form_Sdi.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_File.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_Vcl_StyleConvert.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Win.h"
#include "shell/Form_Edit.h"

namespace {

// The importer of the previous version's export file; tests may put their own in its place.
EImportVellumo2Styles& ImportHook() {
    static EImportVellumo2Styles Hook = [](const String& FileName, String& Message) {
        return ImportVellumo2Styles(&AppOption().StyleList(), FileName, &Message) >= 0;
    };
    return Hook;
}

TEditTextFile* CurrentFile(TWin* Win) { return Win && Win->EditFile ? Win->EditFile->GetTextFile() : nullptr; }
TAppOption& Option() { return AppOption(); }

// The stop-draw bracket of a routine; closed with or without painting.
class TStopDrawScope {
public:
    TStopDrawScope(TWin* Win, bool Paint) : FWin(Win), FPaint(Paint) {
        if (FWin) FWin->BeginStopDraw();
    }
    ~TStopDrawScope() {
        if (!FWin) return;
        if (FPaint) FWin->EndStopDraw();
        else FWin->EndStopNoDraw();
    }
    TStopDrawScope(const TStopDrawScope&) = delete;
    TStopDrawScope& operator=(const TStopDrawScope&) = delete;

private:
    TWin* FWin;
    bool FPaint;
};

// While the tab shows every built-in style, StyleTabCommaText keeps the writer's own selection
// for the moment that is switched off: what is done to the strip meanwhile does not reach it.
void StoreStyleTabCommaText() {
    TAppOption& O = Option();
    if (!O.StyleTabAllVisible) O.StyleTabCommaText = O.StyleTabList().CommaText();
}

// A custom style deleted while every built-in style is shown leaves the writer's own selection.
void ForgetInOwnSelection(const String& Name) {
    TAppOption& O = Option();
    if (!O.StyleTabAllVisible || O.StyleTabCommaText.empty()) return;
    TTabStyleList Own;
    Own.SetCommaText(O.StyleTabCommaText);
    if (Own.Find(Name) < 0) return;
    Own.DelStyleName(Name);
    O.StyleTabCommaText = Own.CommaText();
}

// The tab a tab command acts on: the one whose popup menu is open, else the window's style's.
int32_t TargetTabIndex() {
    if (!EditApp) return -1;
    return EditApp->StyleTabIndexForPopupMenu >= 0 ? EditApp->StyleTabIndexForPopupMenu : EditApp->GetStyleTabIndex();
}

// The selected tab: the tab of the window's style (the tab part selects it).
TPartsTab* StyleTabPart() {
    TWin* Win = OptionWin();
    return Win && Win->EditParts && Win->Now.ShowStyleTab ? Win->EditParts->StyleTab : nullptr;
}

// The tab the writer picked: the style tab's, else the application's record of it.
int32_t SelectedTabIndex() {
    if (TPartsTab* Tab = StyleTabPart()) return Tab->TabIndex();
    return EditApp ? EditApp->GetStyleTabIndex() : -1;
}

// The style tab shows the tab list again, the window's style selected and in view.
void ReflectStyleTab() {
    TPartsTab* Tab = StyleTabPart();
    if (!Tab) return;
    Tab->ReflectTabTexts(&Option().StyleTabList().Texts());
    Tab->SetTabIndex(Tab->FindTabIndex(OptionWin()->WinStyle.StyleName));
    Tab->AdjustTabPosition(false);
}

// The document takes the style. A new document is shown in the new-file style whenever one is
// set, so that one follows too; otherwise the window would go on showing the old style.
void SetDocumentStyleName(TEditTextFile* Doc, const String& StyleName, bool WriteOption) {
    if (!Doc) return;
    Doc->Option()->FileStyleName = StyleName;
    if (Doc->IsNew) Option().NewFileStyle = StyleName;
    else if (WriteOption) Doc->Option()->WriteIniFileOption();
}

void EndPopupTab() {
    if (EditApp) EditApp->StyleTabIndexForPopupMenu = -1;
}

void WriteAppIni() { Option().WriteIniAppOption(); }

bool AskText(const String& Title, const String& Mes, String& Text) {
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = Title;
    Info.Mes = Mes;
    return ExecuteDialogString(OptionOwner(), Info, nullptr, Text);
}

void ShowNameTaken(const String& Name) { ExecuteDialogMes(OptionOwner(), u"\"" + Name + u"\"はすでに存在します。"); }

// Removes a tab and continues with the style left of it ("標準" for the first): the common tail
// of removing a tab and deleting a custom style.
void RemoveTabAndSelectNext(int32_t TabIndex) {
    TTabStyleList& Tabs = Option().StyleTabList();
    const int32_t a = SelectedTabIndex();
    if (TabIndex >= 0) {
        Tabs.Del(TabIndex);
        StoreStyleTabCommaText();
        ReflectStyleTab();
    }
    const String Next = a <= 0 ? String(StandardStyleName) : Tabs.Texts()[a - 1 < Tabs.Count() ? a - 1 : Tabs.Count() - 1];
    ChangeAppOptionStyleSelect(Next);
    SetDocumentStyleName(CurrentFile(OptionWin()), Next, false);
}

// Adds Style as a custom style under the name the style list gives it (a taken name gets
// "_000", "_001" ...), which Style then carries: that name is the one used everywhere. False,
// with a message, when the list is full.
bool AddUniqueCustomStyle(RWinStyle& Style) {
    TEditStyleList& List = Option().StyleList();
    Style.StyleName = List.GetAddStyleName(Style);
    if (List.AddCustomWinStyle(Style)) return true;
    ExecuteDialogMes(OptionOwner(), u"カスタムスタイルはこれ以上登録できません。");
    return false;
}

// Every window follows a renamed style: its open documents (their option files written for saved
// ones) and the style it shows.
void RenameInOpenWindows(const String& OldName, const String& NewName) {
    std::vector<TWin*> Wins;
    for (int32_t i = 0; SdiManager && i < SdiManager->FormCount(); ++i)
        if (auto* Form = dynamic_cast<TFormEdit*>(SdiManager->GerSdiForm(i)); Form && Form->Win())
            Wins.push_back(Form->Win());
    if (TWin* Win = OptionWin(); Win && std::find(Wins.begin(), Wins.end(), Win) == Wins.end()) Wins.push_back(Win);
    for (TWin* Win : Wins) {
        if (Win->WinStyle.StyleName == OldName) Win->WinStyle.StyleName = NewName;
        for (int32_t i = 0; Win->EditFile && i < Win->EditFile->FileCount(); ++i) {
            TEditTextFile* Doc = Win->EditFile->TextFileList()->TextFile(i);
            if (Doc->Option()->FileStyleName != OldName) continue;
            Doc->Option()->ChangeStyleNameOfFileOption(OldName, NewName);
            if (!Doc->IsNew) Doc->Option()->WriteIniFileOption();
        }
    }
}

}  // namespace

void SetImportVellumo2Styles(EImportVellumo2Styles Import) { ImportHook() = std::move(Import); }

String ProposeNewStyleName(const String& BaseName) {
    const TEditStyleList& List = Option().StyleList();
    const String Name = BaseName + u"_新規";
    if (!List.ExistsStyleNameAll(Name)) return Name;
    for (int32_t Number = 0;; ++Number) {
        const String Candidate = Name + u"_" + IntToTextFormat(Number, 3, false, true);
        if (!List.ExistsStyleNameAll(Candidate)) return Candidate;
    }
}

void ChangeFileStyle(const String& StyleName, bool Force) {
    TWin* Win = OptionWin();
    if (!Win) return;
    if (!Force && (Win->WinStyle.StyleName == StyleName || !Option().StyleList().ExistsStyleNameAll(StyleName))) return;
    TWork* Main = Win->MainWork();
    TEditTextFile* Doc = CurrentFile(Win);
    if (!Main || !Doc) return;
    const TStopDrawScope Bracket(Win, true);
    Doc->Option()->FileStyleName = StyleName;
    if (Main->Caret) SetDocumentLocationStringPoint(Doc->Option()->DocumentLocation, Main->Caret->StringPoint());
    Win->ReflectWinStyle(true, false, true, false, true);
}

void ChangeAppOptionStyleSelect(const String& StyleName) {
    TWin* Win = OptionWin();
    if (StyleName.empty() || !Win) return;
    if (Win->Now.ShowStyleTab) {
        TTabStyleList& Tabs = Option().StyleTabList();
        if (Tabs.Find(StyleName) < 0) {
            const TStopDrawScope Bracket(Win, false);
            Tabs.InsertStyleName(StyleName, SelectedTabIndex() + 1);
            StoreStyleTabCommaText();
            ReflectStyleTab();
        }
    }
    if (TEditTextFile* Doc = CurrentFile(Win)) SetDocumentStyleName(Doc, StyleName, true);
    ChangeFileStyle(StyleName, false);
    Win->ActiveEditor();
}

void ChangeAppOptionStyleTabAllVisible(bool Value) {
    TAppOption& O = Option();
    if (O.StyleTabAllVisible == Value) return;
    O.StyleTabAllVisible = Value;
    O.StyleTabList().SetCommaText(Value || O.StyleTabCommaText.empty() ? GetDefaultStyleNameCommaText()
                                                                       : O.StyleTabCommaText);
    ReflectStyleTab();
    ChangeFileStyle(StandardStyleName, true);
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
}

void ChangeAppOptionStyleTabCommaText(const String& CommaText) {
    TAppOption& O = Option();
    O.StyleTabCommaText = CommaText;
    if (O.StyleTabAllVisible) return;
    O.StyleTabList().SetCommaText(CommaText.empty() ? GetDefaultStyleNameCommaText() : CommaText);
    ReflectStyleTab();
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
}

AString StyleNamesNotOnATab() {
    TAppOption& O = Option();
    const TStringList& All = O.StyleList().AllStyleNameList();
    AString Names;
    for (int32_t i = 0; i < All.Count(); ++i)
        if (O.StyleTabList().Find(All[i]) < 0) Names.push_back(All[i]);
    return Names;
}

void ChangeAppOptionStyleTabAddStyle(int32_t N) {
    TWin* Win = OptionWin();
    TAppOption& O = Option();
    if (!Win) return;
    TEditTextFile* Doc = CurrentFile(Win);
    if (!Doc) return;
    TTabStyleList& Tabs = O.StyleTabList();
    const AString Candidates = StyleNamesNotOnATab();
    if (N < 0 || N >= static_cast<int32_t>(Candidates.size())) return;
    const String Name = Candidates[static_cast<size_t>(N)];
    const TStopDrawScope Bracket(Win, true);
    const int32_t a = SelectedTabIndex();
    SetDocumentStyleName(Doc, Name, true);
    Tabs.InsertStyleName(Name, a + 1);
    StoreStyleTabCommaText();
    ReflectStyleTab();
    Win->ReflectWinStyle(true, true, true, false, false);
    WriteAppIni();
}

void StyleTabAddStyleDialog() {
    TEditStyleList& List = Option().StyleList();
    int32_t Index = 0;
    if (!ExecuteDialogStyleSelect(OptionOwner(), List.AllStyleNameList(), List.GetAllStyleCategoryTexts(),
                                  List.GetAllCategoryCommaText(), Index))
        return;
    // The dialog lists every style, the add counts only those without a tab: the choice goes by
    // its name. A style that has its tab already is selected there.
    const TStringList& All = List.AllStyleNameList();
    if (Index < 0 || Index >= All.Count()) return;
    const String Name = All[Index];
    const AString Candidates = StyleNamesNotOnATab();
    const auto At = std::find(Candidates.begin(), Candidates.end(), Name);
    if (At == Candidates.end()) ChangeAppOptionStyleSelect(Name);
    else ChangeAppOptionStyleTabAddStyle(static_cast<int32_t>(At - Candidates.begin()));
}

void ChangeAppOptionStyleTabRemoveStyle() {
    TWin* Win = OptionWin();
    const int32_t Index = TargetTabIndex();
    TTabStyleList& Tabs = Option().StyleTabList();
    if (!Win || Index < 0 || Index >= Tabs.Count()) {
        EndPopupTab();
        return;
    }
    const String Name = Tabs.Texts()[Index];
    if (!ExecuteDialogOkCancel(OptionOwner(), u"スタイル「" + Name + u"」をスタイルタブから外します。\r\nよろしいですか？")) {
        EndPopupTab();
        return;
    }
    const TStopDrawScope Bracket(Win, true);
    // Only the tab of the style on show hands the document on to its left neighbour; removing
    // another tab from its popup menu leaves the document in its style.
    if (Name == Win->WinStyle.StyleName) {
        RemoveTabAndSelectNext(Index);
    } else {
        Tabs.Del(Index);
        StoreStyleTabCommaText();
        ReflectStyleTab();
    }
    EndPopupTab();
    WriteAppIni();
}

void MoveStyleTab(int32_t ToIndex) {
    TWin* Win = OptionWin();
    TTabStyleList& Tabs = Option().StyleTabList();
    const int32_t From = TargetTabIndex();
    if (!Win || ToIndex < 0 || ToIndex >= Tabs.Count() || From < 0 || From >= Tabs.Count()) {
        EndPopupTab();
        return;
    }
    const TStopDrawScope Bracket(Win, true);
    Tabs.Move(From, ToIndex);
    StoreStyleTabCommaText();
    ReflectStyleTab();
    EndPopupTab();
    WriteAppIni();
}

void ChangeAppOptionStyleTabMoveTop() { MoveStyleTab(0); }
void ChangeAppOptionStyleTabMoveBottom() { MoveStyleTab(Option().StyleTabList().Count() - 1); }

void ExchangeStyleTab(bool ToLeft, bool ExchangeTabPart) {
    TWin* Win = OptionWin();
    TTabStyleList& Tabs = Option().StyleTabList();
    const int32_t From = TargetTabIndex();
    const int32_t To = ToLeft ? From - 1 : From + 1;
    if (!Win || From < 0 || From >= Tabs.Count() || To < 0 || To >= Tabs.Count()) {
        EndPopupTab();
        return;
    }
    const TStopDrawScope Bracket(Win, true);
    (void)ExchangeTabPart;
    Tabs.Exchange(From, To);
    StoreStyleTabCommaText();
    ReflectStyleTab();
    EndPopupTab();
    WriteAppIni();
}

void ChangeAppOptionStyleTabMovePrev() { ExchangeStyleTab(true, true); }
void ChangeAppOptionStyleTabMoveNext() { ExchangeStyleTab(false, true); }

void ChangeAppOptionCustomStyleAdd() {
    TWin* Win = OptionWin();
    TEditTextFile* Doc = CurrentFile(Win);
    if (!Doc) return;
    TAppOption& O = Option();
    String Name = ProposeNewStyleName(Win->WinStyle.StyleName);
    if (!AskText(u"スタイル追加", u"現在の文書スタイルを追加登録します。\r\nスタイル名を入力してください。", Name)) return;
    RWinStyle Style = Win->WinStyle;
    Style.StyleName = Name;
    if (!AddUniqueCustomStyle(Style)) return;
    const TStopDrawScope Bracket(Win, true);
    SetDocumentStyleName(Doc, Style.StyleName, true);
    O.StyleTabList().InsertStyleName(Style.StyleName, SelectedTabIndex() + 1);
    Win->WinStyle.StyleName = Style.StyleName;
    StoreStyleTabCommaText();
    ReflectStyleTab();
    Win->ReflectWinStyle(true, false, true, false, false);
    WriteAppIni();
}

void ChangeAppOptionCustomStyleDelete() {
    TWin* Win = OptionWin();
    if (!Win) return;
    const String Name = Win->WinStyle.StyleName;
    TAppOption& O = Option();
    if (!O.StyleList().ExistsStyleNameCustom(Name)) return;
    if (!ExecuteDialogOkCancel(OptionOwner(), u"スタイル「" + Name + u"」を削除します。\r\nよろしいですか？")) return;
    const TStopDrawScope Bracket(Win, true);
    const int32_t TabIndex = O.StyleTabList().Find(Name);
    O.StyleList().DeleteCustomWinStyle(Name);
    ForgetInOwnSelection(Name);
    RemoveTabAndSelectNext(TabIndex);
    EndPopupTab();
    WriteAppIni();
}

namespace {

// The built-in styles keep their names: the style files and the documents name them.
bool RefuseBuiltinRename(const String& Name) {
    if (Option().StyleList().ExistsStyleNameCustom(Name)) return false;
    ExecuteDialogMes(OptionOwner(), u"デフォルトスタイルの名前は変更できません。");
    return true;
}

}  // namespace

void ChangeAppOptionCustomStyleNameChange() {
    TWin* Win = OptionWin();
    if (!Win) return;
    const String OldName = Win->WinStyle.StyleName;
    if (RefuseBuiltinRename(OldName)) return;
    String NewName = OldName;
    if (!AskText(u"スタイル名変更", u"スタイル名を入力してください。", NewName)) return;
    RenameWindowStyle(NewName);
}

void RenameWindowStyle(const String& NewName) {
    TWin* Win = OptionWin();
    if (!Win) return;
    TAppOption& O = Option();
    const String OldName = Win->WinStyle.StyleName;
    if (NewName.empty() || NewName == OldName || RefuseBuiltinRename(OldName)) return;
    if (O.StyleList().ExistsStyleNameAll(NewName)) {
        ShowNameTaken(NewName);
        return;
    }
    const TStopDrawScope Bracket(Win, true);
    if (!O.ChangeStyleName(OldName, NewName)) return;
    StoreStyleTabCommaText();
    ReflectStyleTab();
    RenameInOpenWindows(OldName, NewName);
    WriteAppIni();
}

void ChangeAppOptionStyleEditDialog() {
    TAppOption& O = Option();
    TEditStyleList& List = O.StyleList();
    TStringList TabTexts;
    TabTexts.AddStrings(O.StyleTabList().Texts());
    AStyleEditChange Changes;
    if (!ExecuteDialogStyleEdit(OptionOwner(), List.DefaultStyleNameList(), List.CustomStyleNameList(), TabTexts, &Changes))
        return;
    // The dialog's renames and copies reach the style list first; a name the list does not take
    // as it is (a custom style renamed onto a taken name, a copy renamed by the list) is mended
    // in the tab names too, so the tab never names a style that does not exist.
    for (const RStyleEditChange& Change : Changes) {
        String Given = Change.NewName;
        if (Change.IsDuplicate) {
            if (!List.ExistsStyleNameAll(Change.OldName)) continue;
            RWinStyle Copy = List.GetWinStyle(Change.OldName);
            Copy.StyleName = Change.NewName;
            Given = AddUniqueCustomStyle(Copy) ? Copy.StyleName : String();
        } else if (!List.ExistsStyleNameCustom(Change.OldName) || !O.ChangeStyleName(Change.OldName, Change.NewName)) {
            Given = Change.OldName;
            if (List.ExistsStyleNameAll(Change.NewName) && Change.NewName != Change.OldName) ShowNameTaken(Change.NewName);
        } else {
            RenameInOpenWindows(Change.OldName, Change.NewName);
        }
        if (Given == Change.NewName) continue;
        for (int32_t i = TabTexts.Count() - 1; i >= 0; --i) {
            if (TabTexts[i] != Change.NewName) continue;
            if (Given.empty()) TabTexts.Delete(i);
            else TabTexts.Put(i, Given);
        }
    }
    ReflectStyleTab();
    // Name by name: a style name may hold blanks, which a comma text of the string list would
    // split.
    O.StyleTabList().Clear();
    for (int32_t i = 0; i < TabTexts.Count() && i < StyleTabMaxCount; ++i) O.StyleTabList().AddStyleName(TabTexts[i]);
    const String Comma = O.StyleTabList().CommaText();
    O.StyleTabCommaText = Comma == GetDefaultStyleNameCommaText() ? String() : Comma;
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
}

void ChangeAppOptionStyleLoadFromFile() {
    TWin* Win = OptionWin();
    TEditTextFile* Doc = CurrentFile(Win);
    if (!Doc) return;
    const String FileName = ExecuteOpenDialog(u"スタイル設定ファイルの読み込み", String(),
                                              u"設定ファイル |*.ini|すべてのファイル |*.*", u"ini");
    if (FileName.empty() || !FileExists(FileName)) return;
    RWinStyle Style;
    Style.InitWinStyle();
    String Error;
    if (!Style.LoadFromFile(FileName, &Error)) {
        ExecuteDialogMes(OptionOwner(), Error);
        return;
    }
    TAppOption& O = Option();
    if (O.StyleTabList().Find(Style.StyleName) >= 0) {
        String Name;
        if (!AskText(u"スタイル名", u"同じスタイルがすでに存在します。\r\n新しいスタイル名を入力してください。", Name)) return;
        Style.StyleName = Name;
    }
    if (!AddUniqueCustomStyle(Style)) return;
    const TStopDrawScope Bracket(Win, false);
    O.StyleTabList().AddStyleName(Style.StyleName);
    StoreStyleTabCommaText();
    ReflectStyleTab();
    SetDocumentStyleName(Doc, Style.StyleName, true);
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
    WriteAppIni();
    ChangeAppOptionStyleSelect(Style.StyleName);
}

void ChangeAppOptionStyleSaveToFile() {
    TWin* Win = OptionWin();
    if (!Win) return;
    RWinStyle Copy = Win->WinStyle;
    Copy.StyleName = ProposeNewStyleName(Win->WinStyle.StyleName);
    const String FileName =
        ExecuteSaveDialog(u"スタイル設定ファイルの保存先", u"Vellumo3Style_" + Copy.StyleName + u".ini",
                          u"設定ファイル |*.ini|すべてのファイル |*.*", u"ini");
    if (FileName.empty() || !Win->CheckOverWrite(FileName)) return;
    Copy.Version = StyleFileVersionText;
    errno = 0;
    if (!Copy.SaveToFile(FileName)) {
        ShowOutputFileErrorMessage(All_FileSaveErrorMessage(FileName, errno ? errno : EIO));
        return;
    }
    ExecuteDialogConfirmFileName(OptionOwner(), u"「" + Copy.StyleName + u"」スタイルを保存しました。", FileName, dkClose,
                                 false);
}

void ChangeAppOptionVellumo2StyleImport() {
    if (!ExecuteDialogOkCancel(OptionOwner(), u"Vellumo2のカスタムスタイルをすべてインポートします。\r\nよろしいですか？\r\n\r\n"
                                        u"※デフォルトスタイルはVellumo3にあらかじめ\r\n　備わっているためインポートは行いません。"))
        return;
    if (!ImportHook()) {
        ExecuteDialogMes(OptionOwner(), u"Vellumo2のカスタムスタイルはありませんでした。");
        return;
    }
    const String FileName = ExecuteOpenDialog(u"Vellumo2のスタイル（レジストリ書き出しファイル）",
                                              String(), u"登録ファイル |*.reg|すべてのファイル |*.*", u"reg");
    if (FileName.empty()) return;
    TEditStyleList& List = Option().StyleList();
    const int32_t Before = List.AllStyleCount();
    String Message;
    if (!ImportHook()(FileName, Message)) {
        ExecuteDialogMes(OptionOwner(), Message);
        return;
    }
    const int32_t d = List.AllStyleCount() - Before;
    if (d <= 0) {
        ExecuteDialogMes(OptionOwner(), u"Vellumo2のカスタムスタイルはありませんでした。");
        return;
    }
    String Mes = u"下記、Vellumo2カスタムスタイルを " + IntToStr(d) + u" 個インポートしました。\r\n"
                 u"［スタイルタブにスタイルを追加する］でスタイルタブに表示することができます。\r\n";
    for (int32_t i = List.AllStyleCount() - d; i < List.AllStyleCount(); ++i)
        Mes += u"\r\n　" + List.AllStyleNameList()[i];
    ExecuteDialogMes(OptionOwner(), Mes);
    // Stored at once, as a style loaded from a file is: left for a later write, the styles were
    // lost without a word when the settings folder could not be written (that write comes at the
    // exit, where no message can be shown any more).
    WriteAppIni();
}

void ChangeAppOptionStyleDefault() {
    TWin* Win = OptionWin();
    if (!Win) return;
    const String Name = Win->WinStyle.StyleName;
    if (!ExecuteDialogOkCancel(OptionOwner(), u"\"" + Name + u"\" をデフォルトスタイルに戻します。\r\nよろしいですか？")) return;
    const TStopDrawScope Bracket(Win, true);
    Option().StyleList().InitStyle(Name);
    ChangeFileStyle(Name, true);
    WriteAppIni();
}

void ChangeAppOptionStyleAllDefault() {
    TWin* Win = OptionWin();
    if (!ExecuteDialogOkCancel(OptionOwner(), u"すべてのスタイルを初期状態に戻します。\r\nよろしいですか？")) return;
    const TStopDrawScope Bracket(Win, true);
    TAppOption& O = Option();
    if (TEditTextFile* Doc = CurrentFile(Win)) Doc->Option()->FileStyleName.clear();
    O.StyleList().AllDefaultStyleList();
    O.StyleTabCommaText = GetOptionDefault(oiStyleTabCommaText).S;
    O.StyleTabAllVisible = false;
    O.StyleTabList().Clear();
    O.StyleTabList().SetCommaText(O.StyleTabCommaText);
    ReflectStyleTab();
    if (!O.NewFileStyle.empty() && !O.StyleList().ExistsStyleNameAll(O.NewFileStyle)) O.NewFileStyle.clear();
    ChangeFileStyle(StandardStyleName, true);
    WriteAppIni();
}
