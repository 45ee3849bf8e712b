// - Deadline dates: eight digits (full-width digits count) of a day that exists; anything else is
//   refused with a message and the stored date kept. Storing a deadline leaves the document
//   information kind as it is.
// - Folders: a folder that cannot be made is reported and the option keeps its old folder; a made
//   one is stored with its trailing "/".
// - AI keys: the masked text dialog, empty at the start; an empty answer keeps the key; the key
//   goes through `WriteUserInfo` to the secret store (never the ini file), a failure is reported,
//   and so is a store that is the owner-only file.
// - Ini file: backup reports a failed copy (never success). Restore asks first, closes every
//   document of every window, then copies the chosen file over the ini file (a new file renamed
//   over it), marks the options as never written again in this run, releases the single-instance
//   lock and starts its own executable with an argument list (`SetIniRestoreStartProgram` is the
//   seam tests use), then ends through `TEditApp::Terminate`; a cancel or a refusal at any step
//   leaves the ini file byte for byte, and a failed start is reported (the restored file is used at
//   the next start). No fixed wait before the start: the lock is released instead. Clear stops
//   every later write only once the file is gone; a failed delete is reported and writing goes on.

#include "shell/Edit_OptionHandler.h"

#include <type_traits>
#include <utility>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Form_Parts.h"
#include "parts/Form_Sdi.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_File.h"
#include "settings/All_Registry.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_CommandMenu.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"
#include "shell/Form_Edit.h"

namespace {

EStartProgram& StartProgramHook() {
    static EStartProgram Hook;
    return Hook;
}

TAppOption& Option() { return AppOption(); }
TEditTextFile* FocusDocument() {
    TWin* Win = OptionWin();
    return Win ? Win->GetFocusWorkTextFile() : nullptr;
}

RDialogInfo DialogInfo(const String& Title, const String& Mes, const String& UnitStr = String(), int32_t Decimal = 0) {
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = Title;
    Info.Mes = Mes;
    Info.UnitStr = UnitStr;
    Info.Decimal = Decimal;
    return Info;
}

// The three ways a change is applied (see the header).
void ApplyDocument(TEditTextFile* Doc) {
    if (TWin* Win = OptionWin()) Win->ReflectWinStyle(true, false, false, false, true);
    Doc->Option()->WriteIniFileOption();
}
void ApplyStyle() {
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
}
void ApplyIniOnly() { Option().WriteIniAppOption(); }

// --- Deadlines ------------------------------------------------------------------------------------

// A deadline count in the number dialog: shown from its default when 0; OK stores the answer,
// which the dialog takes only inside the option's range.
template <typename T>
void AskDeadlineCount(TOptionIndex OptionIndex, T TEditFileOption::*Field, T Default, const String& Title,
                      const String& Mes, const String& UnitStr) {
    TEditTextFile* Doc = FocusDocument();
    if (!Doc) return;
    T& Value = Doc->Option()->*Field;
    const RDialogInfo Info =
        OptionNumberDialogInfo(OptionIndex, DialogInfo(Title, Mes, UnitStr, std::is_integral_v<T> ? 0 : 1));
    RValue Stored;
    if constexpr (std::is_integral_v<T>) {
        int32_t Number = Value == 0 ? Default : Value;
        if (!ExecuteDialogNumberInteger(OptionOwner(), Info, Number)) return;
        Stored.Kind = ovkInteger;
        Stored.N = Number;
        Value = ClampOptionValue(OptionIndex, Stored).N;
    } else {
        float Number = Value == 0 ? Default : Value;
        if (!ExecuteDialogNumber(OptionOwner(), Info, Number)) return;
        Stored.Kind = ovkSingle;
        Stored.F = Number;
        Value = ClampOptionValue(OptionIndex, Stored).F;
    }
    ApplyDocument(Doc);
}

// --- Folders ----------------------------------------------------------------------------------------

// The folder dialog on one folder option. The folder is made when missing; one that cannot be
// made is reported and the option keeps its old folder.
void AskFolder(String TAppOption::*Field) {
    String Path = Option().*Field;
    if (!ExecuteDialogPath(OptionOwner(), Path) || Path.empty()) return;
    Path = All_IncludePathDelimiter(Path);
    if (!All_DirectoryExists(Path) && !All_ForceDirectories(Path)) {
        ExecuteDialogMes(OptionOwner(), u"フォルダを作成できませんでした。\r\n" + Path + u"\r\n\r\n設定は変更していません。");
        return;
    }
    Option().*Field = Path;
    ApplyStyle();
}

// --- Text lists -----------------------------------------------------------------------------------

void AskValueList(TStringList& List, const String& Title, const String& Mes, int32_t Width96, int32_t Height96,
                  const String& HintId = String()) {
    RDialogInfo Info = DialogInfo(Title, Mes);
    Info.HintId = HintId;
    if (!ExecuteDialogValueEdit(OptionOwner(), Info, Width96, Height96, false, List)) return;
    ApplyIniOnly();
}

// --- AI keys ----------------------------------------------------------------------------------------

void AskApiKey(String RUserInfo::*Field, const String& Mes) {
    if (!EditApp) return;
    String Key;
    RDialogInfo Info = DialogInfo(u"APIキー", Mes);
    Info.BigTitleKind = dtkMiniLeft;
    // The dialog starts empty (the stored key is never shown); an empty answer keeps it.
    if (!ExecuteDialogStringMasked(OptionOwner(), Info, Key) || Key.empty()) return;
    EditApp->UserInfo.*Field = Key;
    RUserInfoReport Report;
    if (!WriteUserInfo(EditApp->UserInfo, &Report)) {
        String Mes2 = u"APIキーを保存できませんでした。";
        for (const String& Problem : Report.Problems) Mes2 += u"\r\n" + Problem;
        ExecuteDialogMes(OptionOwner(), Mes2);
    } else if (Report.SecretsInOwnerOnlyFile) {
        ExecuteDialogMes(OptionOwner(), u"APIキーを保存しました。\r\nデスクトップのキー保管庫が使えないため、"
                                  u"このユーザーだけが読めるファイルに保存しています。");
    }
}

// --- Places -------------------------------------------------------------------------------------------

void SetPlace(TPartsPlace TAppOption::*Field, TPartsPlace Place) {
    if (Place < ppOnFileTab || Place >= TPartsPlaceCount) return;
    Option().*Field = Place;
    ApplyStyle();
}

// --- Toolbar ------------------------------------------------------------------------------------------

// The toolbar list's text of a command: its icon, "|" and caption, or "cdi" + its number for an
// icon the menu draws itself.
String ToolbarCaptionText(TCommand Command) {
    const RCommandItem& Item = CommandItems()[Command];
    const String Icon = Item.CustomDrawIcon ? u"cdi" + IntToStr(Command) : Item.Icon;
    return Icon + u"|" + Item.Caption;
}

void ReflectToolbar() {
    if (TWin* Win = OptionWin(); Win && Win->EditParts) Win->EditParts->ReflectToolbarButton();
    ApplyStyle();
}

// --- The application ini file -------------------------------------------------------------------

const Char* const IniFilter = u"設定ファイル |*.ini|すべてのファイル |*.*";

bool StartProgramAgain(const String& Program) {
    if (StartProgramHook()) return StartProgramHook()(Program);
    return All_ExecuteFile(Program, {});
}

// Closes the documents of every window, asking about modified ones; false when one stayed open.
// The windows stay: closing a last document must not end the program before the restore is done.
bool CloseAllDocuments() {
    struct TKeepWindows {
        bool Saved = Option().LastFileCloseTerminate;
        TKeepWindows() { Option().LastFileCloseTerminate = false; }
        ~TKeepWindows() { Option().LastFileCloseTerminate = Saved; }
    } Keep;
    if (SdiManager) {
        for (int32_t i = SdiManager->FormCount() - 1; i >= 0; --i)
            if (auto* Form = dynamic_cast<TFormEdit*>(SdiManager->GerSdiForm(i)); Form && Form->Win())
                if (!Form->Win()->EditFile->CloseAllFile()) return false;
    }
    TWin* Win = OptionWin();
    return !Win || !Win->EditFile || Win->EditFile->CloseAllFile();
}

}  // namespace

void SetIniRestoreStartProgram(EStartProgram Start) { StartProgramHook() = std::move(Start); }

bool DeadlineTextToDate(const String& Text, RDate& Date) {
    // Full-width digits, as an input method gives them, count as digits.
    String Digits;
    for (Char c : Text) Digits += c >= u'０' && c <= u'９' ? Char(u'0' + (c - u'０')) : c;
    if (Digits.size() != 8) return false;
    for (Char c : Digits)
        if (c < u'0' || c > u'9') return false;
    RDate D;
    IniTextToDate(D, Digits);
    if (D.Year < 1 || D.Month < 1 || D.Month > 12 || D.Day < 1 || D.Day > GetMonthDays(D.Year, D.Month)) return false;
    Date = D;
    return true;
}

// --- Document options ---------------------------------------------------------------------------

void ChangeFileOptionFileAutoSaveEnable() {
    TWin* Win = OptionWin();
    TEditTextFile* Doc = FocusDocument();
    if (!Doc) return;
    Doc->Option()->AutoSave = !Doc->Option()->AutoSave;
    TimerAutoSaveStop(Doc);
    for (int32_t i = 0; i < Win->EditFile->FileCount(); ++i)
        if (Win->EditFile->TextFileList()->TextFile(i) == Doc) Win->EditFile->RefreshFileTabMark(i);
    ApplyDocument(Doc);
    if (Doc->Modified && Doc->AutoSaveEnable()) TimerAutoSaveStart(Win, Doc);
}

void ChangeFileOptionDocumentInfo() {
    TEditTextFile* Doc = FocusDocument();
    if (!Doc) return;
    TEditFileOption& F = *Doc->Option();
    String Writer = F.DocumentWriterName.empty() ? Option().WriterName : F.DocumentWriterName;
    String Title = F.DocumentTitle.empty() ? All_FileNameWithoutPathWithoutExt(Doc->FileNameWithPathWithExt())
                                           : F.DocumentTitle;
    String Genre = F.DocumentGenre;
    String Numbering = F.DocumentNumbering;
    String Comment = F.Comment;
    // A name in corner brackets followed by an episode: the bracketed name is the title and the
    // rest the numbering.
    size_t p = Title.find(u'」');
    if (p == String::npos) p = Title.find(u'』');
    if (p != String::npos) {
        if (Numbering.empty()) Numbering = Title.substr(p + 1);
        Title.resize(p + 1);
    }
    bool ForAll = F.DocumentWriterName.empty();
    if (!ExecuteDialogDocumentInfo(OptionOwner(), Writer, Title, Genre, Numbering, Comment, ForAll)) return;
    if (ForAll) Option().WriterName = Writer;
    else F.DocumentWriterName = Writer;
    F.DocumentGenre = Genre;
    F.DocumentTitle = Title;
    F.DocumentNumbering = Numbering;
    F.Comment = Comment;
    ApplyDocument(Doc);
}

void ChangeFileOptionDeadlineDate() {
    TEditTextFile* Doc = FocusDocument();
    if (!Doc) return;
    TEditFileOption& F = *Doc->Option();
    RefreshToday();
    String Text = DateToIniText(F.DocumentDeadlineDate.IsEmpty() ? TodayDate : F.DocumentDeadlineDate);
    const String Mes = u"〆切年月日を" + TodayToNumberText() + u"の形式で入力してください。";
    if (!ExecuteDialogString(OptionOwner(), DialogInfo(u"〆切日", Mes), nullptr, Text)) return;
    RDate Date;
    if (!DeadlineTextToDate(Text, Date)) {
        ExecuteDialogMes(OptionOwner(), u"「" + Text + u"」は日付ではありません。\r\n" + Mes);
        return;
    }
    F.DocumentDeadlineInputDate = TodayDate;
    F.DocumentDeadlineDate = Date;
    ApplyDocument(Doc);
}

void ChangeFileOptionDeadlineCharCount() {
    AskDeadlineCount(oiDocumentDeadlineCharCount, &TEditFileOption::DocumentDeadlineCharCount, int32_t(1000), u"規定文字数",
                     u"文書の規定文字数を入力してください。", u"字");
}
void ChangeFileOptionDeadlinePaperCount() {
    AskDeadlineCount(oiDocumentDeadlinePaperCount, &TEditFileOption::DocumentDeadlinePaperCount, 100.0f, u"規定用紙枚数",
                     u"文書の規定用紙枚数を入力してください。\r\n（※小数点も入力可能）", u"枚");
}
void ChangeFileOptionDeadlineGenkoPaperCount() {
    AskDeadlineCount(oiDocumentDeadlineGenkoPaperCount, &TEditFileOption::DocumentDeadlineGenkoPaperCount, 100.0f, u"規定原稿用紙枚数",
                     u"文書の規定原稿用紙枚数を入力してください。\r\n（※小数点も入力可能）", u"枚");
}
void ChangeFileOptionDeadlineDaihonPageCount() {
    AskDeadlineCount(oiDocumentDeadlineDaihonPageCount, &TEditFileOption::DocumentDeadlineDaihonPageCount, 100.0f, u"規定台本ページ数",
                     u"文書の規定台本ページ数を入力してください。\r\n（※小数点も入力可能）", u"ページ");
}
void ChangeFileOptionDeadlineScenarioTime() {
    AskDeadlineCount(oiDocumentDeadlineScenarioTime, &TEditFileOption::DocumentDeadlineScenarioTime, 90.0f, u"脚本尺",
                     u"文書の脚本尺分数を入力してください。\r\n（※小数点も入力可能）", u"分");
}

void ChangeFileOptionDeadlineClear() {
    TEditTextFile* Doc = FocusDocument();
    if (!Doc || !ExecuteDialogOkCancel(OptionOwner(), u"文書規定情報をすべて削除します。よろしいですか？")) return;
    Doc->Option()->ClearDeadline();
    if (TWin* Win = OptionWin(); Win && Win->EditParts && Win->EditParts->DocumentInfo)
        Win->EditParts->DocumentInfo->RefreshDocumentInfo();
    ApplyDocument(Doc);
}

void ChangeFileOptionKeyword() {
    TEditTextFile* Doc = FocusDocument();
    if (!Doc) return;
    TStringList Texts;
    if (Doc->Option()->Keyword()) Texts.AddStrings(*Doc->Option()->Keyword());
    if (!ExecuteDialogMemo(OptionOwner(), DialogInfo(u"キーワード", u"色分けするキーワードを入力してください。"), Texts)) return;
    Doc->Option()->Keyword()->Clear();
    Doc->Option()->Keyword()->AddStrings(Texts);
    ApplyDocument(Doc);
}

void ChangeFileOptionResetUseCount() {
    TEditTextFile* Doc = FocusDocument();
    if (!Doc || !ExecuteDialogOkCancel(OptionOwner(), u"文書使用回数をリセットします。よろしいですか？")) return;
    Doc->Option()->FileUseCount = 0;
    Doc->Option()->WriteIniFileOption();
}

// --- Application options ------------------------------------------------------------------------

void ChangeAppOptionDefaultDocumentPath() { AskFolder(&TAppOption::DefaultDocumentPath); }
void ChangeAppOptionFileOptionPath() { AskFolder(&TAppOption::FileOptionPath); }
void ChangeAppOptionBackupPath() { AskFolder(&TAppOption::BackupPath); }
void ChangeAppOptionTrashPath() { AskFolder(&TAppOption::TrashPath); }
void ChangeAppOptionImagePath() { AskFolder(&TAppOption::ImagePath); }
void ChangeAppOptionEmojiCashFilePath() { AskFolder(&TAppOption::EmojiCashFilePath); }
void ChangeAppOptionDiaryPath() { AskFolder(&TAppOption::DiaryPath); }

void ChangeAppOptionFileGroupAddPathCustomize() {
    TStringList Paths;
    Paths.AddStrings(Option().FilebarGroupAddPathTexts);
    if (!ExecuteDialogPathList(OptionOwner(), Paths)) return;
    Option().FilebarGroupAddPathTexts.Clear();
    Option().FilebarGroupAddPathTexts.AddStrings(Paths);
    if (TWin* Win = OptionWin(); Win && Win->EditParts) Win->EditParts->RefreshFileGroup();
    ApplyStyle();
}

void ChangeAppOptionFileGroupAddPathClear() {
    if (!ExecuteDialogOkCancel(OptionOwner(), u"文書バーの追加フォルダを消去します。\r\n（※フォルダ自体が削除されることはありません）"
                                        u"\r\n\r\nよろしいですか？"))
        return;
    Option().FilebarGroupAddPathTexts.Clear();
    if (TWin* Win = OptionWin(); Win && Win->EditParts) Win->EditParts->RefreshFileGroup();
    ApplyStyle();
}

void ChangeAppOptionShowFilebarWithoutFile() {
    TAppOption& O = Option();
    O.ShowFilebarWithoutFile = !O.ShowFilebarWithoutFile;
    ApplyStyle();
    // With no document the file bar follows the option at once; another bar shown (the diary)
    // is not the option's to hide.
    if (TWin* Win = OptionWin(); Win && Win->EditFile && Win->EditFile->FileCount() == 0) {
        if (O.ShowFilebarWithoutFile && !Win->Now.ShowFilebar)
            Win->ChangeSidebar(sbFile, true);
        else if (!O.ShowFilebarWithoutFile && Win->Now.ShowFilebar)
            Win->CloseSidebar();
    }
}

void ChangeAppOptionRegularDecoCustomize() {
    AskValueList(Option().RegularDecoTexts, u"常用文字装飾",
                 u"常用文字装飾の項目を選択し、下部の編集枠で修正入力してください。", 810, 520);
}

void ChangeAppOptionPhraseDialog() {
    if (ExecuteDialogPhrase(OptionOwner(), Option().PhraseTexts)) ApplyIniOnly();
}

void ChangeAppOptionKakkoCandidateCust() {
    String Text = Option().KakkoCandidate;
    if (!ExecuteDialogString(OptionOwner(),
                             DialogInfo(u"括弧", u"切り替えたい順番に括弧をならべてください。\r\n"
                                                 u"カーソルを括弧の内側に置き[CTRL]+[K]で括弧切り替えます。"),
                             nullptr, Text))
        return;
    Option().KakkoCandidate = Text;
    ApplyIniOnly();
}

void ChangeAppOptionSeparatorMenuCust() {
    AskValueList(Option().SeparatorTexts, u"区切り線メニューの設定",
                 u"区切り線メニューの設定項目を選択し、下部の編集枠で修正入力してください。", 810, 520);
}

void ChangeAppOptionInternetSearch() {
    AskValueList(Option().InternetSearchTexts, u"ネット検索",
                 u"ネット検索の項目を選択し、下部の編集枠で修正入力してください。\r\n"
                 u"＊＊＊がテキストカーソル位置の単語または選択語に置き換わります。",
                 810, 520, u"DialogInternetSearch");
}

void ChangeAppOptionAiPrompt() {
    AskValueList(Option().AiPromptTexts, u"ＡＩ問い合わせ",
                 u"AIへの質問内容項目を選択し、下部の編集枠で修正入力してください。\r\n"
                 u"＊＊＊がテキストカーソル位置の単語または選択語に置き換わります。",
                 810, 550, u"DialogAi");
}

void ChangeAppOptionChatGptApiKey() {
    AskApiKey(&RUserInfo::ChatGptApiKeyText, u"ChatGPT の APIキー を入力してください。　　　　　　");
}
void ChangeAppOptionGeminiApiKey() {
    AskApiKey(&RUserInfo::GeminiApiKeyText, u"Gemini の APIキー を入力してください。　　　　　　");
}

void ChangeAppOptionToolbarCustmize() {
    TAppOption& O = Option();
    TStringList Current, Choices, ChoiceNames;
    for (int32_t i = 0; i < O.ToolbarCommandNameTexts.Count(); ++i) {
        const TCommand Command = NameToCommand(O.ToolbarCommandNameTexts[i]);
        Current.Add(Command == cmNone ? O.ToolbarCommandNameTexts[i] + u"|" : ToolbarCaptionText(Command));
    }
    const ACommandItem& Items = CommandItems();
    for (int32_t id = 0; id < static_cast<int32_t>(Items.size()); ++id) {
        const RCommandItem& Item = Items[id];
        if (Item.zzz || (Item.Icon.empty() && !Item.CustomDrawIcon)) continue;
        Choices.Add(ToolbarCaptionText(TCommand(id)));
        ChoiceNames.Add(CommandToName(TCommand(id)));
    }
    TStringList Names;
    Names.AddStrings(O.ToolbarCommandNameTexts);
    TWin* Win = OptionWin();
    EMethodCustomDrawMenuIcon Painter;
    if (Win && Win->EditMenu) {
        TEditMenu* Menu = Win->EditMenu.get();
        Painter = [Menu](const TRect& R, bool Enable, int32_t CommandNo, int32_t MenuIndex, TAlphaColor Color,
                         const RCust& Cust) { Menu->CustomDrawMenuIcon(R, Enable, CommandNo, MenuIndex, Color, Cust); };
    }
    if (!ExecuteDialogToolbarCustomize(OptionOwner(), Current, Names, Choices, ChoiceNames, Painter)) return;
    O.ToolbarCommandNameTexts.Clear();
    O.ToolbarCommandNameTexts.AddStrings(Names);
    ReflectToolbar();
}

void ChangeAppOptionToolbarClear() {
    if (!ExecuteDialogOkCancel(OptionOwner(), u"ツールバーを初期状態に戻します。よろしいですか？")) return;
    Option().ToolbarCommandNameTexts.SetCommaText(ToolbarDefaultOnFileTab);
    ReflectToolbar();
}

void ChangeAppOptionToolbarOnFileTab() {
    TAppOption& O = Option();
    O.ToolbarOnFileTab = !O.ToolbarOnFileTab;
    // Only an untouched default list follows the toolbar's place; the user's own list stays.
    const String List = O.ToolbarCommandNameTexts.CommaText();
    if (O.ToolbarOnFileTab && List == ToolbarDefaultOnToolbar) O.ToolbarCommandNameTexts.SetCommaText(ToolbarDefaultOnFileTab);
    else if (!O.ToolbarOnFileTab && List == ToolbarDefaultOnFileTab)
        O.ToolbarCommandNameTexts.SetCommaText(ToolbarDefaultOnToolbar);
    ReflectToolbar();
}

void ChangeAppOptionFindInputPlace(TPartsPlace Place) { SetPlace(&TAppOption::FindInputPlace, Place); }
void ChangeAppOptionDocumentInfoPlace(TPartsPlace Place) { SetPlace(&TAppOption::DocumentInfoPlace, Place); }
void ChangeAppOptionStyleMenuPlace(TPartsPlace Place) { SetPlace(&TAppOption::StyleMenuPlace, Place); }
void ChangeAppOptionZoomSliderPlace(TPartsPlace Place) { SetPlace(&TAppOption::ZoomSliderPlace, Place); }
void ChangeAppOptionZoomMenuPlace(TPartsPlace Place) { SetPlace(&TAppOption::ZoomMenuPlace, Place); }

void ChangeAppOptionDiarybarStyleName(const String& StyleName) {
    if (StyleName.empty()) return;
    TWin* Win = OptionWin();
    if (Win) Win->BeginStopDraw();
    Option().DiaryStyleName = StyleName;
    ApplyStyle();
    if (Win) Win->EndStopDraw();
}

// --- The application ini file -------------------------------------------------------------------

void IniBackup() {
    if (!EditApp) return;
    const String IniFileName = EditApp->IniFileName();
    if (!FileExists(IniFileName)) {
        ExecuteDialogMes(OptionOwner(), u"設定ファイルが存在しません。");
        return;
    }
    const String Proposed = Option().DefaultDocumentPath + All_AppName() + u".ini";
    const String Target = ExecuteSaveDialog(u"アプリ設定ファイルの保存先", Proposed, IniFilter, u"ini");
    if (Target.empty()) return;
    TWin* Win = OptionWin();
    if (Win && !Win->CheckOverWrite(Target)) return;
    if (!All_CopyFile(IniFileName, Target)) {
        ExecuteDialogMes(OptionOwner(), u"アプリ設定ファイルをバックアップできませんでした。\r\n" + Target +
                                      u"\r\n\r\n保存先に書き込めるか確かめてください。");
        return;
    }
    ExecuteDialogMes(OptionOwner(), u"アプリ設定ファイルをバックアップしました。");
}

void IniRestore() {
    if (!EditApp) return;
    const String Source = ExecuteOpenDialog(u"アプリ設定ファイルのリストア", String(), IniFilter, u"ini");
    if (Source.empty() || !FileExists(Source)) return;
    // Nothing changes before the restart is confirmed and every document is closed.
    if (!ExecuteDialogOkCancel(OptionOwner(), u"Vellumo3を再起動します。\r\nよろしいですか？")) return;
    if (!CloseAllDocuments()) return;
    // All_CopyFile writes a new file beside the ini file and renames it over: a failure leaves
    // the old file whole.
    const String IniFileName = EditApp->IniFileName();
    if (!All_CopyFile(Source, IniFileName)) {
        ExecuteDialogMes(OptionOwner(), u"アプリ設定ファイルをリストアできませんでした。\r\n" + IniFileName);
        return;
    }
    // This run must not write its own options over the restored file, not even at its end.
    Option().ExecutedAppOpionIni = true;
    // The new process becomes the running instance only once this one lets go.
    All_ReleaseSingleInstance();
    if (!StartProgramAgain(Vcl_ExeFileName())) {
        ExecuteDialogMes(OptionOwner(), u"Vellumo3を起動できませんでした。\r\nリストアした設定は次回の起動から使われます。");
        return;
    }
    EditApp->Terminate();
}

void IniClear() {
    if (!EditApp) return;
    if (!ExecuteDialogOkCancel(OptionOwner(), u"カスタムスタイルを含むすべてのアプリ設定を初期化します。\r\nよろしいですか？")) return;
    const String IniFileName = EditApp->IniFileName();
    if (FileExists(IniFileName) && !All_DeleteFile(IniFileName)) {
        ExecuteDialogMes(OptionOwner(), u"アプリ設定ファイルを削除できませんでした。\r\n" + IniFileName);
        return;
    }
    // The file is gone: nothing writes it again in this run, so the next start begins anew.
    Option().ExecutedAppOpionIni = true;
    ExecuteDialogMes(OptionOwner(), u"アプリ設定を初期化しました。次回起動時から反映されます。");
}
