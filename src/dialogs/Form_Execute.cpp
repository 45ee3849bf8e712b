#include "dialogs/Form_Execute.h"

#include <memory>
#include <optional>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/All_SystemDialog.h"
#include "dialogs/Form_ExecuteScript.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

RDialogExecuting DialogExecuting;

namespace {

void* WindowOf(TForm* Form) { return Form ? Form->Handle() : nullptr; }

// The scripted answer when a test has set a script.
std::optional<RDialogScriptAnswer> Scripted(const char* Routine, const String& Title, const String& Mes) {
    if (TDialogScript* Script = TDialogScript::Active()) return Script->Take(Routine, Title, Mes);
    return std::nullopt;
}

// A scripted run of a routine with a Boolean result: the values are written back on OK.
template <typename... T>
std::optional<bool> ScriptedBool(const char* Routine, const String& Title, const String& Mes, T&... Values) {
    const std::optional<RDialogScriptAnswer> Answer = Scripted(Routine, Title, Mes);
    if (!Answer) return std::nullopt;
    ScriptWriteBack(*Answer, Values...);
    return Answer->IsOk();
}

// The message box of the desktop in place of the drawn message dialog.
TModalResult DesktopConfirm(TForm* Owner, TDialogButtonKind ButtonKind, const String& Mes) {
    const String Caption = Vcl_ApplicationTitle();
    switch (ButtonKind) {
        case dkClose:
        case dkAbort:
            Vcl_ShowMessageDialog(Caption, Mes, WindowOf(Owner));
            return mrOk;
        case dkOkCancel:
        case dkGoAbort:
            return Vcl_ShowConfirmDialog(Caption, Mes, WindowOf(Owner)) ? mrOk : mrCancel;
        case dkYesNo:
        case dkYesNoCancel:
            return Vcl_ShowYesNoDialog(Caption, Mes, WindowOf(Owner)) ? mrYes : mrNo;
    }
    return mrCancel;
}

}  // namespace

// --- Messages, questions and simple values ------------------------------------------------------

void ExecuteDialogMes(TForm* Owner, const String& Mes) {
    const TDialogExecutingScope Running;
    if (Scripted("ExecuteDialogMes", String(), Mes)) return;
    DesktopConfirm(Owner, dkClose, Mes);
}

TModalResult ExecuteDialogConfirm(TForm* Owner, TDialogButtonKind ButtonKind, const String& Title, const String& Mes,
                                  int32_t /*Width96*/, int32_t /*Height96*/) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteDialogConfirm", Title, Mes)) return Answer->ModalResult;
    return DesktopConfirm(Owner, ButtonKind, Mes);
}

bool ExecuteDialogOkCancel(TForm* Owner, const String& Mes) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteDialogOkCancel", String(), Mes)) return Answer->IsOk();
    return DesktopConfirm(Owner, dkOkCancel, Mes) == mrOk;
}

bool ExecuteDialogYesNo(TForm* Owner, const String& Mes) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteDialogYesNo", String(), Mes)) return Answer->IsOk();
    return DesktopConfirm(Owner, dkYesNo, Mes) == mrYes;
}

bool ExecuteDialogGoAbort(TForm* Owner, const String& Mes) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteDialogGoAbort", String(), Mes)) return Answer->IsOk();
    return DesktopConfirm(Owner, dkGoAbort, Mes) == mrOk;
}

bool ExecuteDialogNumber(TForm* /*Owner*/, const RDialogInfo& DialogInfo, float& NumberSingle) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogNumber", DialogInfo.BigTitle, DialogInfo.Mes, NumberSingle))
        return *Result;
    return false;
}

bool ExecuteDialogNumberInteger(TForm* /*Owner*/, const RDialogInfo& DialogInfo, int32_t& Number) {
    const TDialogExecutingScope Running;
    float Value = static_cast<float>(Number);
    if (const auto Result = ScriptedBool("ExecuteDialogNumberInteger", DialogInfo.BigTitle, DialogInfo.Mes, Value)) {
        if (*Result) Number = static_cast<int32_t>(Value);
        return *Result;
    }
    return false;
}

static bool RunDialogString(const char* Routine, const RDialogInfo& DialogInfo, String& AText) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool(Routine, DialogInfo.BigTitle, DialogInfo.Mes, AText))
        return *Result && !AText.empty();
    return false;
}

bool ExecuteDialogString(TForm* /*Owner*/, const RDialogInfo& DialogInfo, TStringList* /*HistoryTexts*/,
                         String& AText) {
    return RunDialogString("ExecuteDialogString", DialogInfo, AText);
}

bool ExecuteDialogStringShort(TForm* /*Owner*/, const RDialogInfo& DialogInfo, TStringList* /*HistoryTexts*/,
                              String& AText) {
    return RunDialogString("ExecuteDialogStringShort", DialogInfo, AText);
}

bool ExecuteDialogMemo(TForm* /*Owner*/, const RDialogInfo& DialogInfo, TStringList& Texts) {
    const TDialogExecutingScope Running;
    const String Before = Texts.Text();
    if (const auto Result = ScriptedBool("ExecuteDialogMemo", DialogInfo.BigTitle, DialogInfo.Mes, Texts))
        return *Result && Texts.Text() != Before;
    return false;
}

bool ExecuteDialogListBox(TForm* /*Owner*/, const RDialogInfo& DialogInfo, int32_t& ASelectIndex) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogListBox", DialogInfo.BigTitle, DialogInfo.Mes, ASelectIndex))
        return *Result;
    return false;
}

bool ExecuteDialogColor(TForm* /*Owner*/, const String& ATitle, const String& AMes, const String& /*ASampleStr*/,
                        TAlphaColor /*ASampleTextColor*/, TAlphaColor /*ASampleBackColor*/, AGridColor& AColorRegular,
                        AGridColor& AColorHistory, TAlphaColor& ASelectColor) {
    const TDialogExecutingScope Running;
    if (const auto Result =
            ScriptedBool("ExecuteDialogColor", ATitle, AMes, AColorRegular, AColorHistory, ASelectColor))
        return *Result;
    return false;
}

bool ExecuteDialogLineProperty(TForm* /*Owner*/, const RDialogInfo& DialogInfo, const String& /*ASampleStr*/,
                               AGridColor& RegularColor, AGridColor& HistoryColor, RLineProperty& LineProperty) {
    const TDialogExecutingScope Running;
    // The dialog works on a copy: a cancelled run leaves the caller's property as it was, the
    // underline preselected for an empty property included.
    RLineProperty Shown = LineProperty;
    if (Shown.BosenKind == bskNone && Shown.LineKind == lkNone) {
        Shown.BosenKind = bskUnder;
        Shown.Color = RegularColor[0];
    }
    AGridColor Regular = RegularColor;
    AGridColor History = HistoryColor;
    if (const auto Result = ScriptedBool("ExecuteDialogLineProperty", DialogInfo.BigTitle, DialogInfo.Mes, Regular,
                                         History, Shown)) {
        if (*Result) {
            RegularColor = Regular;
            HistoryColor = History;
            LineProperty = Shown;
        }
        return *Result;
    }
    return false;
}

bool ExecuteDialogValueEdit(TForm* /*Owner*/, const RDialogInfo& DialogInfo, int32_t /*Width96*/,
                            int32_t /*Height96*/, bool /*MiniRightTitle*/, TStringList& ValueTexts) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogValueEdit", DialogInfo.BigTitle, DialogInfo.Mes, ValueTexts))
        return *Result;
    return false;
}

bool ExecuteDialogError(const String& ErrorStatusMes, String& BugReport) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogError", String(), ErrorStatusMes, BugReport))
        return *Result && !BugReport.empty();
    return false;
}

void ShowOutputFileErrorMessage() {
    ExecuteDialogMes(nullptr, u"エラーが発生したため作業を中止します。\r\n\r\n出力先のファイルがすでに開かれている可能性があります。");
}

// --- Dialogs of paths, items, options, printing, exports and settings ---------------------------

bool ExecuteDialogDateTimeFormat(TForm* /*Owner*/, const RDialogInfo& DialogInfo, bool /*IsDateOnly*/,
                                 String& DateTimeFormatText) {
    const TDialogExecutingScope Running;
    if (const auto Result =
            ScriptedBool("ExecuteDialogDateTimeFormat", DialogInfo.BigTitle, DialogInfo.Mes, DateTimeFormatText))
        return *Result;
    return false;
}

void ExecuteDialogMessageFileName(TForm* Owner, const String& AMes, const String& AFileNameWithPathWithExt,
                                  bool /*ASizeVisible*/) {
    const TDialogExecutingScope Running;
    if (Scripted("ExecuteDialogMessageFileName", AFileNameWithPathWithExt, AMes)) return;
    DesktopConfirm(Owner, dkClose, AMes + u"\r\n\r\n" + AFileNameWithPathWithExt);
}

TModalResult ExecuteDialogConfirmFileName(TForm* Owner, const String& AMes, const String& AFileNameWithPathWithExt,
                                          TDialogButtonKind ADialogButtonKind, bool /*ASizeVisible*/) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteDialogConfirmFileName", AFileNameWithPathWithExt, AMes))
        return Answer->ModalResult;
    return DesktopConfirm(Owner, ADialogButtonKind, AMes + u"\r\n\r\n" + AFileNameWithPathWithExt);
}

bool ExecuteDialogPath(TForm* /*Owner*/, String& Path) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogPath", String(), Path, Path)) return *Result;
    return false;
}

bool ExecuteDialogPathList(TForm* /*Owner*/, TStringList& PathList) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogPathList", String(), String(), PathList)) return *Result;
    return false;
}

bool ExecuteDialogDocumentInfo(TForm* /*Owner*/, String& WriterName, String& Title, String& Genre, String& Numbering,
                               String& Comment, bool& WriterNameIsAllDocument) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogDocumentInfo", Title, String(), WriterName, Title, Genre,
                                         Numbering, Comment, WriterNameIsAllDocument))
        return *Result;
    return false;
}

bool ExecuteDialogLibrary(TForm* /*Owner*/, const String& /*CategoryCommaText*/, int32_t /*FocusPartsIndex*/,
                          String& FileNameOrUrl, String& Title, String& Category, String& Comment) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogLibrary", Title, FileNameOrUrl, FileNameOrUrl, Title, Category,
                                         Comment))
        return *Result;
    return false;
}

bool ExecuteDialogCharacter(TForm* /*Owner*/, const String& /*CategoryCommaText*/, int32_t /*FocusPartsIndex*/,
                            String& Name, String& Yomi, String& Age, String& Category, String& Comment) {
    const TDialogExecutingScope Running;
    if (const auto Result =
            ScriptedBool("ExecuteDialogCharacter", Name, String(), Name, Yomi, Age, Category, Comment))
        return *Result;
    return false;
}

bool ExecuteDialogIdea(TForm* /*Owner*/, const String& /*CategoryCommaText*/, int32_t /*FocusPartsIndex*/,
                       String& IdeaMemo, String& Category) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogIdea", String(), IdeaMemo, IdeaMemo, Category)) return *Result;
    return false;
}

bool ExecuteDialogDiff(TForm* /*Owner*/, RDialogDiffOption& Option) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogDiff", String(), Option.NewFileName, Option)) return *Result;
    return false;
}

bool ExecuteDialogSaveOption(TForm* /*Owner*/, RSaveOptionDialogOption& Option) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogSaveOption", String(), String(), Option)) return *Result;
    return false;
}

bool ExecuteDialogPrint(TForm* /*Owner*/, RDialogPrintOption& Option) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogPrint", String(), Option.PrinterName, Option)) return *Result;
    return false;
}

bool ExecuteDialogExportPdf(TForm* /*Owner*/, String& FileNameWithPathWithExt, RDialogExportPdfOption& Option) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogExportPdf", String(), FileNameWithPathWithExt,
                                         FileNameWithPathWithExt, Option))
        return *Result;
    return false;
}

bool ExecuteDialogExportOoxml(TForm* /*Owner*/, String& FileNameWithPathWithExt,
                              const TStringList& /*OoxmlFormatList*/, const TStringList* /*FontNameList*/,
                              RDialogExportOoxmlOption& Option) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogExportOoxml", String(), FileNameWithPathWithExt,
                                         FileNameWithPathWithExt, Option))
        return *Result;
    return false;
}

bool ExecuteDialogExportImage(TForm* /*Owner*/, RDialogExportImageOption& Option) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogExportImage", String(), Option.FileName, Option))
        return *Result;
    return false;
}

bool ExecuteDialogPhrase(TForm* /*Owner*/, TStringList& PhraseTexts) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogPhrase", String(), String(), PhraseTexts)) return *Result;
    return false;
}

bool ExecuteDialogCharTypeUnity(TForm* /*Owner*/, RCharTypeUnityOption& CharTypeUnityOption) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogCharTypeUnity", String(), String(), CharTypeUnityOption))
        return *Result;
    return false;
}

bool ExecuteDialogReplace(TForm* /*Owner*/, RReplaceDialogOption& Option) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogReplace", String(), Option.FindText, Option)) return *Result;
    return false;
}

bool ExecuteDialogRubi(TForm* /*Owner*/, const String& /*Fontname*/, const String& AKanjiText, String& ARubiText) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogRubi", String(), AKanjiText, ARubiText)) return *Result;
    return false;
}

bool ExecuteDialogKeikakomi(TForm* /*Owner*/, int32_t& IndentHankakuLength, int32_t& JizumeHankakuLength) {
    const TDialogExecutingScope Running;
    if (const auto Result =
            ScriptedBool("ExecuteDialogKeikakomi", String(), String(), IndentHankakuLength, JizumeHankakuLength))
        return *Result;
    return false;
}

void ExecuteDialogDocumentInfoView(TForm* /*Owner*/, const RDocumentInfo& ADocumentInfo) {
    const TDialogExecutingScope Running;
    Scripted("ExecuteDialogDocumentInfoView", ADocumentInfo.Title, String());
}

void ExecuteDialogScenarioInfoView(TForm* /*Owner*/, const RScenarioInfo& /*AScenarioInfo*/) {
    const TDialogExecutingScope Running;
    Scripted("ExecuteDialogScenarioInfoView", String(), String());
}

bool ExecuteDialogStyleSelect(TForm* /*Owner*/, const TStringList& /*AllStyleNameTexts*/,
                              const TStringList& /*AllStyleCategoryTexts*/,
                              const String& /*AllCategoryNameCommaText*/, int32_t& StyleIndex) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogStyleSelect", u"スタイルの追加",
                                         u"スタイルタブに追加するスタイルを選択してください。", StyleIndex))
        return *Result;
    return false;
}

bool ExecuteDialogStyleEdit(TForm* /*Owner*/, const TStringList& /*DefaultStyleTexts*/,
                            const TStringList& /*CustomStyleTexts*/, TStringList& StyleTabTexts) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogStyleEdit", u"スタイルの編集",
                                         u"デフォルトスタイル一覧でチェックしたスタイルがスタイルタブに表示されます。",
                                         StyleTabTexts))
        return *Result;
    return false;
}

bool ExecuteDialogToolbarCustomize(TForm* /*Owner*/, TStringList& ToolbarCommandCaptionTexts,
                                   TStringList& ToolbarCommandNameTexts,
                                   const TStringList& /*AllCommandCaptionTexts*/,
                                   const TStringList& /*AllCommandNameTexts*/,
                                   const EMethodCustomDrawMenuIcon& /*OnCustomDrawMenuIcon*/) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogToolbarCustomize", u"ツールバー",
                                         u"ツールバーのボタン機能を編集してください。", ToolbarCommandCaptionTexts,
                                         ToolbarCommandNameTexts))
        return *Result;
    return false;
}

bool ExecuteDialogKeyCustomize(TForm* /*Owner*/, const ACommandItem& /*CommandItems*/, AKeyData& KeyDatas) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogKeyCustomize", String(), String(), KeyDatas)) return *Result;
    return false;
}

bool ExecuteDialogSupport(TForm* /*Owner*/, RUserInfo& UserInfo) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogSupport", String(), String(), UserInfo)) return *Result;
    return false;
}

bool ExecuteDialogCheckUpdate(TForm* /*Owner*/, const String& NewVersionText) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogCheckUpdate", String(), NewVersionText)) return *Result;
    return false;
}

void ExecuteDialogVersion(TForm* /*Owner*/, const RVersion& AVersion) {
    const TDialogExecutingScope Running;
    Scripted("ExecuteDialogVersion", AVersion.AppTitle, AVersion.VersionNumber);
}

// --- System dialogs and the progress window -----------------------------------------------------

namespace {

// The three system file dialogs, made on first use and kept: each keeps its last folder.
TFileDialogVCL& SystemFileDialog(bool Save, bool MultiSelect) {
    static std::unique_ptr<TFileDialogVCL> Open, OpenMulti, SaveDialog;
    std::unique_ptr<TFileDialogVCL>& Dialog = Save ? SaveDialog : (MultiSelect ? OpenMulti : Open);
    if (!Dialog) Dialog = Save ? CreateSaveDialog() : CreateOpenDialog(MultiSelect);
    return *Dialog;
}

void PrepareFileDialog(TFileDialogVCL& Dialog, const String& Title, const String& Filter, const String& DefaultExt) {
    Dialog.Title = Title;
    Dialog.Filter = Filter;
    Dialog.DefaultExt = DefaultExt;
}

void PrepareOpenDialog(TFileDialogVCL& Dialog, const String& Title, const String& FileName, const String& Filter,
                       const String& DefaultExt) {
    PrepareFileDialog(Dialog, Title, Filter, DefaultExt);
    Dialog.InitialDir = FileName.empty() ? All_DocumentDir(true) : All_FilePath(FileName);
    Dialog.FileName = All_FileNameWithoutPathWithExt(FileName);
}

TStringList OpenMultiFiles;

}  // namespace

String ExecuteOpenDialog(const String& Title, const String& FileName, const String& Filter, const String& DefaultExt) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteOpenDialog", Title, FileName))
        return Answer->IsOk() && !Answer->Values.empty() ? Answer->Values[0] : String();
    TFileDialogVCL& Dialog = SystemFileDialog(false, false);
    PrepareOpenDialog(Dialog, Title, FileName, Filter, DefaultExt);
    return Dialog.Execute() ? Dialog.FileName : String();
}

TStringList* ExecuteOpenDialogMulti(const String& Title, const String& FileName, const String& Filter,
                                    const String& DefaultExt) {
    const TDialogExecutingScope Running;
    OpenMultiFiles.Clear();
    if (const auto Answer = Scripted("ExecuteOpenDialogMulti", Title, FileName)) {
        if (!Answer->IsOk()) return nullptr;
        for (const String& Name : Answer->Values) OpenMultiFiles.Add(Name);
        return &OpenMultiFiles;
    }
    TFileDialogVCL& Dialog = SystemFileDialog(false, true);
    PrepareOpenDialog(Dialog, Title, FileName, Filter, DefaultExt);
    if (!Dialog.Execute()) return nullptr;
    for (const String& Name : Dialog.Files) OpenMultiFiles.Add(Name);
    return &OpenMultiFiles;
}

String ExecuteSaveDialog(const String& Title, const String& FileName, const String& Filter, const String& DefaultExt) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteSaveDialog", Title, FileName))
        return Answer->IsOk() && !Answer->Values.empty() ? Answer->Values[0] : String();
    TFileDialogVCL& Dialog = SystemFileDialog(true, false);
    PrepareFileDialog(Dialog, Title, Filter, DefaultExt);
    Dialog.InitialDir = All_FilePath(FileName);
    const String Proposed = DefaultExt.empty() ? FileName : All_ChangeFileExt(FileName, DefaultExt);
    Dialog.FileName = All_FileNameWithoutPathWithExt(Proposed);
    return Dialog.Execute() ? Dialog.FileName : String();
}

bool ExecuteSelectFolder(String& Path) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteSelectFolder", u"フォルダーの選択", Path, Path)) return *Result;
    return All_SelectFolder(Path);
}

void ExecutePrinterProperties(TForm* Window, int32_t PrinterIndex) {
    const TDialogExecutingScope Running;
    if (Scripted("ExecutePrinterProperties", String(), IntToStr(PrinterIndex))) return;
    All_PrinterProperties(WindowOf(Window), PrinterIndex);
}

void ExecuteProgress(TForm* Owner, const String& FontName, TAlphaColor FrontColor, TAlphaColor BackColor,
                     EProgressRefresh& OnProgress) {
    OnProgress = ShowProgress(WindowOf(Owner), FontName, ScreenDpiScale(IsWindows11 ? 3 : 2), FrontColor, BackColor);
}

void ExecuteProgressOpenFile(int32_t ElapsedTimeSecond, const String& MesText, const String& CommentText) {
    RefreshProgressOpenFile(ElapsedTimeSecond, MesText, CommentText);
}

void ExecuteProgressHide() { HideProgress(); }
