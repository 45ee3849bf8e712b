// Services of the application object that commands and other parts of the program reach: the
// version dialog, the support dialog, the program-wide error report, the daily count's message at
// the end, the emoji lists' edits, key customisation and the menu bar's date and clock.
//
// - `Version` fills `RVersion` (`GetVersion`): the option counts come from the option index's store
//   ranges; `Creator` and `SupportOs` are build settings (`VELLUMO_CREATOR`, `VELLUMO_SUPPORT_OS`);
//   the font count is that of the window's font list, made when nothing asked for it yet.
// - Error report: the error dialog first; on yes a body file of its own ("Feedback-" + minute stamp
//   + serial + ".txt" in the "Temp" folder, UTF-8 with its mark, CR LF) goes to the support tool
//   (`OnStartSupportTool`, the base's starter unless a test replaces it). The editor never deletes
//   it: the tool deletes it after a successful send, so a report being sent is never overwritten or
//   lost. The user's home folder reads "~" in routine name and message. Nothing raises.
// - `SupportDialog` stores the address and the do-not-show choice after every run, also when the
//   dialog answered no; deleting the user information asks once more.
// - `ShowMessageInputCharCountOneDay` starts "VlInputCharCount" beside the program with the count
//   as its one argument only when that program is there (`NowTime` is the test clock). The
//   application object's destructor runs it before the options write the ini file a last time.
// - `EditEmojiRegular`: an emptied text leaves the list. `EmojiCashFileClear` deletes only cache
//   files (`ClearEmojiCashFiles`) and says when one could not be deleted. `KeyCustomize` fills each
//   command's default and custom shortcut from the key map before the dialog.
// - Left for the documents' save: `CheckUpdate` (it saves every modified document first).
// `TEditApp::KeyCustomize` hands the dialog each command's built-in key even where the writer has
// switched it off (`GetDefaultShortcutOfCommand`, not the keys in force), so a switched-off key can
// be switched on again.
// - The version dialog counts the installed fonts; the API-key dialog has its own title.

#include <cstdlib>
#include <exception>

#include "base/All_Clipboard.h"
#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_Execute.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Font.h"
#include "drawing/Unit_EmojiCash.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Process.h"
#include "platform/Vcl_String.h"
#include "render/Edit_Draw.h"
#include "settings/All_Registry.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_CommandMenu.h"
#include "settings/Edit_OptionIndex.h"
#include "settings/Edit_StyleDefault.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Key.h"
#include "shell/Edit_Win.h"
#include "shell/Form_Edit.h"
#include "parts/Form_Sdi.h"
#include "document/Edit_TextFile.h"
#include "document/Unit_Markup.h"
#include "layout/Edit_Work.h"

namespace {

TForm* OwnerOf(const TWin* Win) { return Win ? Win->Form() : nullptr; }

// The report promises no personal data: the user's home folder reads "~".
String WithoutHome(const String& Text) {
    const char* Home = std::getenv("HOME");
    if (!Home || !*Home || std::string(Home) == "/") return Text;
    return ReplaceAllText(Text, Utf8ToString(Home), u"~");
}

int32_t MinutesOfDay(const RTime& T) { return T.Hour * 60 + T.Min; }

}  // namespace

String TEditApp::ErrorReportText(const String& Caption, const String& RoutineName, const String& Message,
                                 const String& BugReport) {
    String T = u"【エラーコード】\r\n";
    if (!Caption.empty()) T += Caption + u"\r\n";
    if (!RoutineName.empty()) T += u"実行時エラー： \u3000" + RoutineName + u"\r\n";
    T += Message + u"\r\n\r\n";
    T += u"【ユーザーが書き込んだバグ内容】\r\n";
    T += BugReport + u"\r\n\r\n";
    T += u"○ バージョン番号\u3000" + String(EditorVersionText) + u"\r\n";
    return T;
}

void TEditApp::ErrorMessageAndSendMailFeedback(const String& Caption, const String& RoutineName, const String& Message) {
    try {
        String BugReport;
        if (!ExecuteDialogError(WithoutHome(RoutineName), BugReport)) return;
        const String Text = ErrorReportText(Caption, WithoutHome(RoutineName), WithoutHome(Message), BugReport);
        const std::string Bytes = "\xEF\xBB\xBF" + StringToUtf8(Text);
        const String Name = All_NewSupportBodyFileName();
        if (!WriteFileAtomic(Name, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size())) return;
        if (OnStartSupportTool) OnStartSupportTool(Name, u"Vellumo3エラー報告");
        else All_StartSupportTool(Name, u"Vellumo3エラー報告");
        ExecuteDialogMes(nullptr, u"エラー情報を作者に送信しました。\r\nご協力ありがとうございました。");
    } catch (...) {
        // The error handler must never raise: a report that cannot be written is dropped.
    }
}

void TEditApp::CheckUpdate() {
    const String Current = ReplaceAllText(EditorVersionText, u".", u"");
    String Latest, Failure;
    const bool Newer = All_CheckUpdate(LowerCase(All_AppName()), Current, Latest, &Failure);
    if (!Failure.empty()) {
        // A check that got no answer tells nothing about the version in use.
        ExecuteDialogMes(OwnerOf(Win), u"アップデートを確認できませんでした。\r\n" + Failure);
        return;
    }
    if (!Newer || Latest.empty()) {
        ExecuteDialogMes(OwnerOf(Win), u"最新版を使用しています。アップデートの必要はありません。");
        return;
    }
    if (!ExecuteDialogCheckUpdate(OwnerOf(Win), Latest.substr(0, 1) + u"." + Latest.substr(1))) return;
    // Every modified document of every window, asked once.
    std::vector<std::pair<TEditFile*, int32_t>> Unsaved;
    for (int32_t F = 0; SdiManager && F < SdiManager->FormCount(); ++F)
        if (auto* Form = dynamic_cast<TFormEdit*>(SdiManager->GerSdiForm(F)); Form && Form->Win())
            for (int32_t D = 0; D < Form->Win()->EditFile->FileCount(); ++D)
                if (TEditTextFile* T = Form->Win()->EditFile->TextFileList()->TextFile(D); T && T->Modified)
                    Unsaved.emplace_back(Form->Win()->EditFile.get(), D);
    if (!Unsaved.empty()) {
        if (!ExecuteDialogOkCancel(OwnerOf(Win), u"まだ保存されていない文書があります。\r\n保存してからアップデートを行いますか？"))
            return;
        for (const auto& [Files, Index] : Unsaved)
            if (!Files->SaveFileIndex(Index)) return;  // the save said why; nothing is installed
    }
    try {
        TStringList Lines;
        for (const RLastWindowFile& L : GetLastWindowFiles()) Lines.Add(LastWindowFileToIniText(L));
        const String Installer = All_TempPath(true) + u"velm3" + Latest + Utf8ToString(VELLUMO_PACKAGE_SUFFIX);
        Lines.Add(Installer);
        String Text;
        for (int32_t I = 0; I < Lines.Count(); ++I) Text += Lines[I] + u"\r\n";
        const std::string Bytes = "\xEF\xBB\xBF" + StringToUtf8(Text);
        const String RebootList = All_TempPath(true) + RebootFileName;
        int Error = 0;
        if (!WriteFileAtomic(RebootList, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(), &Error)) {
            ExecuteDialogMes(OwnerOf(Win), All_FileSaveErrorMessage(RebootList, Error));
            return;
        }
        const int32_t Result = OnDownloadAndOpen ? OnDownloadAndOpen(Installer) : All_DownloadAndOpen(Installer);
        if (Result == 0) Terminate();  // the normal end: documents closed, settings written
        else if (Result == 1) ExecuteDialogMes(OwnerOf(Win), u"ダウンロードに失敗しました。");
        else ExecuteDialogMes(OwnerOf(Win), u"インストールを中断しました。");
    } catch (const std::exception& E) {
        ErrorMessageAndSendMailFeedback(u"ダウンロードエラー", u"TEditApp.CheckUpdate", Utf8ToString(E.what()));
    }
}

String TEditApp::WebPageAddress(TCommand Command) {
    switch (Command) {
        case cmHelp: return Utf8ToString(VELLUMO_HELP_ADDRESS);
        case cmTrouble: return Utf8ToString(VELLUMO_TROUBLE_ADDRESS);
        case cmHomepage: return Utf8ToString(VELLUMO_HOMEPAGE_ADDRESS);
        case cmX: return Utf8ToString(VELLUMO_X_ADDRESS);
        default: return String();
    }
}

void TEditApp::OpenWebPage(TCommand Command) {
    // All_ShellOpen opens web addresses only in the browser; a build setting that is not one
    // opens nothing rather than a local program.
    const String Address = WebPageAddress(Command);
    if (Vcl_IsOpenableAddress(Address)) All_ShellOpen(Address);
}

RVersion TEditApp::GetVersion() const {
    RVersion V;
    V.AppComment = u"文章を書くためのテキストエディタ";
    V.AppTitle = u"Vellumo3";
    V.Creator = Utf8ToString(VELLUMO_CREATOR);
    V.VersionNumber = EditorVersionText;
    V.SupportOs = Utf8ToString(VELLUMO_SUPPORT_OS);
    const auto Item = [](const String& Name, int32_t Value) { return Name + u"|" + IntToStr(Value); };
    const int32_t Window = LastWindowOption - FirstWindowOption + 1;
    const int32_t Pane = LastPaneOption - FirstPaneOption + 1;
    const int32_t Document = LastDocumentOption - FirstDocumentOption + 1;
    const int32_t Application = LastApplicationOption - FirstApplicationOption + 1;
    // The fonts the font lists offer (the window's list, made now when nothing asked for it yet).
    const int32_t Fonts = Win ? Win->GetFontNameList()->Count()
                              : static_cast<int32_t>(GetJapaneseFontNameList(2, 0, 1, !AppOption().GdiEnable).Count());
    const AString Items = {Item(u"デフォルトスタイル数", DefaultStyleCount),
                           Item(u"スタイルタブ数", FOption ? FOption->StyleTabList().Count() : 0),
                           Item(u"フォント数", Fonts),
                           Item(u"全設定項目数", TOptionIndexCount),
                           Item(u"スタイル項目数", Window + Pane),
                           Item(u"ウィンドウスタイル項目数", Window),
                           Item(u"ワークスタイル項目数", Pane),
                           Item(u"文書オプション項目数", Document),
                           Item(u"アプリオプション項目数", Application)};
    for (const String& I : Items) V.Etc += (V.Etc.empty() ? u"" : u",") + I;
    return V;
}

void TEditApp::Version() { ExecuteDialogVersion(OwnerOf(Win), GetVersion()); }

void TEditApp::SupportDialog() {
    UserInfo.InformationStop = FOption->SupportInformationStop;
    UserInfo.VersionText = EditorVersionText;
    const bool Ok = ExecuteDialogSupport(OwnerOf(Win), UserInfo);
    if (Ok && UserInfo.DeleteRegistry) {
        if (!ExecuteDialogOkCancel(OwnerOf(Win), u"念のためもう一度確認します。\r\nユーザー情報をすべて削除してよろしいですか？"))
            return;
        DeleteUserInfo();
        UserInfo.Init();
        ExecuteDialogMes(OwnerOf(Win), u"ユーザー情報がすべて削除されました。");
        return;
    }
    // The address and the do-not-show choice are kept however the dialog closed (Esc and the
    // corner button dropped them before).
    UserInfo.DeleteRegistry = false;
    WriteUserInfoResistry();
    FOption->SupportInformationStop = UserInfo.InformationStop;
    FOption->WriteIniAppOption();
}

void TEditApp::ShowMessageInputCharCountOneDay() {
    TAppOption& O = *FOption;
    if (!O.InputCharCountOneDayEnable || !O.InputCharCountOneDayMessageDialogVisible) return;
    if (O.InputCharCountOneDay < O.InputCharCountOneDayMessageDialogMinCharCount) return;
    const RTime T = NowTime ? NowTime() : GetNowTime();
    if (T.Hour < 17 || MinutesOfDay(T) - MinutesOfDay(O.InputCharCountLastTime) < 120) return;
    O.InputCharCountLastTime = T;
    // The count program is not part of this system: started only when it is there.
    const String Program = All_ExePath() + u"VlInputCharCount";
    if (FileExists(Program)) All_ExecuteFile(Program, {IntToStr(O.InputCharCountOneDay)});
}

void TEditApp::EditEmojiRegular() {
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = u"よく使う絵文字";
    Info.Mes = u"よく使う絵文字をカンマで区切って入力してください。\r\n最大２０個まで登録できます。";
    String Text = FOption->EmojiRegularTexts.CommaText();
    // An emptied text leaves the list as it was.
    if (ExecuteDialogString(OwnerOf(Win), Info, nullptr, Text) && !Text.empty())
        FOption->EmojiRegularTexts.SetCommaText(Text);
}

void TEditApp::AddPhrase(const String& Phrase) {
    if (Phrase.empty()) return;
    if (FOption->PhraseTexts.Count() >= PhraseMaxCount) {
        ExecuteDialogMes(OwnerOf(Win), u"定型文がすでに９枠埋まっています。１つ減らしてから追加してください。");
        return;
    }
    RDialogInfo Info;
    Info.Init();
    Info.Mes = u"定型文名を入力してください。\r\nメニュー項目名になります。";
    String Caption;
    if (!ExecuteDialogStringShort(OwnerOf(Win), Info, nullptr, Caption) || Caption.empty()) return;
    // The first vertical bar of an entry ends its caption: one typed into the caption would cut
    // the phrase there.
    Caption = ReplaceAllText(Caption, u"|", u"｜");
    String Text = Phrase;
    if (Win && Win->MainWork()) DeleteMarkup(Win->MainWork()->Now.MarkupStatus, Text);
    if (!FOption->AddPhrase(Caption, Text)) return;
    ExecuteDialogMes(OwnerOf(Win), u"\"" + LeftChars(Caption, 10, true, 0) + u"\" を定型文として登録しました。");
}

void TEditApp::EmojiCashFileClear() {
    if (!ExecuteDialogOkCancel(OwnerOf(Win), u"絵文字キャッシュをクリアします。よろしいですか？")) return;
    const bool Cleared = ClearEmojiCashFiles(EmojiCashFilePath);
    if (Win && Win->EditDraw) Win->EditDraw->ClearEmojiCash();
    ExecuteDialogMes(OwnerOf(Win), Cleared ? String(u"絵文字キャッシュをクリアしました。")
                                           : String(u"絵文字キャッシュの一部を削除できませんでした。"));
}

void TEditApp::KeyCustomize() {
    // The dialog is handed each command's built-in key even where the writer switched it off
    // (not the keys in force), so that switching it back on has a key to offer.
    ACommandItem Items = CommandItems();
    for (int32_t C = 0; C < static_cast<int32_t>(Items.size()); ++C) {
        RCommandItem& Item = Items[static_cast<size_t>(C)];
        Item.DefaultShortcut = GetDefaultShortcutOfCommand(Win, static_cast<TCommand>(C));
        Item.CustomizeShortcut = FOption->GetCustomShortcutOfCommand(static_cast<TCommand>(C));
    }
    AKeyData Keys = FOption->KeyData();
    if (!ExecuteDialogKeyCustomize(OwnerOf(Win), Items, Keys)) return;
    FOption->SetKeyData(Keys);
    FOption->WriteIniAppOption();
}

void TEditApp::KeyCustomizeClear() {
    if (!ExecuteDialogOkCancel(OwnerOf(Win), u"キーカスタマイズをすべてクリアします。よろしいですか？")) return;
    FOption->SetKeyData({});
    FOption->WriteIniAppOption();
    ExecuteDialogMes(OwnerOf(Win), u"キーカスタマイズをクリアしました。");
}

void TEditApp::DateClockToggle() {
    if (Win) Win->BeginStopDraw();
    std::swap(FOption->MainMenubarDateKind1, FOption->MainMenubarDateKind2);
    std::swap(FOption->MainMenubarClockKind1, FOption->MainMenubarClockKind2);
    if (Win) Win->EndStopNoDraw();
    RefreshChangeAppOptionWinStyle(true);
}
