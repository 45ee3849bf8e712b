// Every routine the program opens a dialog through is declared here, also those of dialogs not
// drawn (they answer as cancelled; the two file-name messages show their text in the message
// dialog). A var argument is written only when the dialog ended with OK; a cancel writes nothing.
// DialogExecuting is kept by a scope in every routine, system dialogs included, also when a dialog
// throws. A test script, when set, answers before anything is shown.

#include "dialogs/Form_Execute.h"

#include <memory>
#include <optional>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/All_SystemDialog.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogCharTypeUnity.h"
#include "dialogs/Form_DialogColor.h"
#include "dialogs/Form_DialogDateTimeFormat.h"
#include "dialogs/Form_DialogInfoView.h"
#include "dialogs/Form_DialogKeikakomi.h"
#include "dialogs/Form_DialogKeyCustomize.h"
#include "dialogs/Form_DialogLineProperty.h"
#include "dialogs/Form_DialogPhrase.h"
#include "dialogs/Form_DialogReplace.h"
#include "dialogs/Form_DialogRubi.h"
#include "dialogs/Form_DialogStyle.h"
#include "dialogs/Form_DialogToolbarCustomize.h"
#include "dialogs/Form_DialogValueEdit.h"
#include "dialogs/Form_DialogValue.h"
#include "dialogs/Form_DialogSupport.h"
#include "dialogs/Form_DialogVersion.h"
#include "dialogs/Form_ExecuteScript.h"
#include "dialogs/Unit_DialogRule.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

// The path, file-name, item, comparison, save-option, print and export dialogs.
#include "dialogs/Form_DialogCharacter.h"
#include "dialogs/Form_DialogDiff.h"
#include "dialogs/Form_DialogDocumentInfo.h"
#include "dialogs/Form_DialogExportImage.h"
#include "dialogs/Form_DialogExportOoxml.h"
#include "dialogs/Form_DialogExportPdf.h"
#include "dialogs/Form_DialogFileName.h"
#include "dialogs/Form_DialogIdea.h"
#include "dialogs/Form_DialogLibrary.h"
#include "dialogs/Form_DialogPath.h"
#include "dialogs/Form_DialogPathList.h"
#include "dialogs/Form_DialogPrint.h"
#include "dialogs/Form_DialogSaveOption.h"

// Has external linkage, unlike the helpers below, so other units can refer to the same object.
RDialogExecuting DialogExecuting;

namespace {

// A call without a form is allowed and passes a null window handle on to the system dialogs.
void* WindowOf(TForm* Form) { return Form ? Form->Handle() : nullptr; }

// The scripted answer when a test has set a script.
std::optional<RDialogScriptAnswer> Scripted(const char* Routine, const String& Title, const String& Mes) {
    // An empty optional means that no script is active and the caller must go on to the real
    // dialog. Title and Mes are what the script gets to see of the call, next to the routine name.
    if (TDialogScript* Script = TDialogScript::Active()) return Script->Take(Routine, Title, Mes);
    return std::nullopt;
}

// A scripted run of a routine with a Boolean result: the values are written back on OK.
template <typename... T>
std::optional<bool> ScriptedBool(const char* Routine, const String& Title, const String& Mes, T&... Values) {
    // The result has three states: empty for no script, false for a scripted answer other than OK,
    // true for OK. Callers test the optional itself and then return its value, so a scripted
    // cancel also ends the routine instead of opening the dialog.
    const std::optional<RDialogScriptAnswer> Answer = Scripted(Routine, Title, Mes);
    if (!Answer) return std::nullopt;
    // The values go over in the order of the caller's arguments, so reordering them in a call
    // changes which scripted value lands where. The pack may be empty for a plain question. Title
    // and Mes were handed to the script before this point, so a caller may pass the same variable
    // as message and as value.
    ScriptWriteBack(*Answer, Values...);
    return Answer->IsOk();
}

// The one instance of a dialog class, made on first use and kept until the program ends (never
// freed: it may outlive the toolkit's application object). It belongs to no form: the owner is
// set for each run and cleared after it, so a closed owner leaves nothing behind.
template <typename T>
T& DialogInstance() {
    // Each T gets its own static pointer, so all routines that name the same class share one
    // object. Whatever a run sets on it is still there at the next run unless it is set again.
    static T* Instance = new T(nullptr);
    return *Instance;
}

// The common frame of a run: owner, colour set, the running-dialog count.
class TDialogRun {
public:
    // Sets up only the owner and the colours. The count is held by the TDialogExecutingScope that
    // the calling routine creates before it gets here.
    TDialogRun(TFormDialog& Dialog, TForm* Owner) : FDialog(Dialog) {
        FDialog.SetOwnerForm(Owner);
        // Applied on each run, because the dialog object lives on and DialogCust may have changed
        // since it was last shown.
        FDialog.SetCust(DialogCust);
    }
    // Runs on a throw as well, so the kept dialog never holds on to the owner of a failed run.
    ~TDialogRun() { FDialog.SetOwnerForm(nullptr); }
    // A copy would clear the owner when it ended, while the first frame was still in use.
    TDialogRun(const TDialogRun&) = delete;
    TDialogRun& operator=(const TDialogRun&) = delete;

private:
    // Not owned. The dialog must outlive the frame, which holds for the instances from
    // DialogInstance.
    TFormDialog& FDialog;
};

// Common path of the four confirm routines below. It shares its TFormDialog object with
// ExecuteDialogMes, and leaves both the executing scope and the script to its callers.
TModalResult RunConfirm(TForm* Owner, TDialogButtonKind ButtonKind, const String& Title, const String& Mes) {
    TFormDialog& Dialog = DialogInstance<TFormDialog>();
    // The frame needs a name: an unnamed temporary would end at the semicolon and clear the owner
    // before the dialog ran.
    const TDialogRun Run(Dialog, Owner);
    // A title left by an earlier run stays until a run sets another.
    if (!Title.empty()) {
        Dialog.BigTitleText = Title;
        Dialog.BigTitleKind = dtkMiniLeft;
    }
    // The dialog runs to its end inside this expression; only then is Run destroyed and the owner
    // cleared.
    return Dialog.ExecuteDialogConfirm(Mes, ButtonKind);
}

}  // namespace

// --- Messages, questions and simple values ------------------------------------------------------

void ExecuteDialogMes(TForm* Owner, const String& Mes) {
    // Comes first in the routine, so a scripted answer is also taken while the scope is active,
    // just as a real dialog runs inside it.
    const TDialogExecutingScope Running;
    // Whatever the script answers ends the call, since a message has no result to return.
    if (Scripted("ExecuteDialogMes", String(), Mes)) return;
    TFormDialog& Dialog = DialogInstance<TFormDialog>();
    const TDialogRun Run(Dialog, Owner);
    Dialog.ExecuteDialogMes(Mes);
}

// Hands back the modal result itself, scripted or real, so a caller can tell more than two buttons
// apart. The three routines after it reduce the result to a bool.
TModalResult ExecuteDialogConfirm(TForm* Owner, TDialogButtonKind ButtonKind, const String& Title, const String& Mes,
                                  int32_t /*Width96*/, int32_t /*Height96*/) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteDialogConfirm", Title, Mes)) return Answer->ModalResult;
    return RunConfirm(Owner, ButtonKind, Title, Mes);
}

bool ExecuteDialogOkCancel(TForm* Owner, const String& Mes) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteDialogOkCancel", String(), Mes)) return Answer->IsOk();
    // No title is passed, so RunConfirm leaves the title of the dialog object untouched. A result
    // other than mrOk counts as refusal.
    return RunConfirm(Owner, dkOkCancel, String(), Mes) == mrOk;
}

bool ExecuteDialogYesNo(TForm* Owner, const String& Mes) {
    const TDialogExecutingScope Running;
    // A script answers through IsOk() here too, while the real dialog is compared with mrYes.
    if (const auto Answer = Scripted("ExecuteDialogYesNo", String(), Mes)) return Answer->IsOk();
    // This button set confirms with mrYes, not mrOk; comparing with mrOk as in the neighbouring
    // routines would turn a Yes into false.
    return RunConfirm(Owner, dkYesNo, String(), Mes) == mrYes;
}

bool ExecuteDialogGoAbort(TForm* Owner, const String& Mes) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteDialogGoAbort", String(), Mes)) return Answer->IsOk();
    // The go button is expected to report mrOk, so this comparison matches the OK/Cancel routine
    // and not the Yes/No one.
    return RunConfirm(Owner, dkGoAbort, String(), Mes) == mrOk;
}

bool ExecuteDialogNumber(TForm* Owner, const RDialogInfo& DialogInfo, float& NumberSingle) {
    const TDialogExecutingScope Running;
    // The result is both tested and unpacked: the if asks whether a script answered, and *Result
    // is what it answered.
    if (const auto Result = ScriptedBool("ExecuteDialogNumber", DialogInfo.BigTitle, DialogInfo.Mes, NumberSingle))
        return *Result;
    TDialogNumber& Dialog = DialogInstance<TDialogNumber>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogNumber(DialogInfo, NumberSingle);
}

bool ExecuteDialogNumberInteger(TForm* Owner, const RDialogInfo& DialogInfo, int32_t& Number) {
    const TDialogExecutingScope Running;
    // The number dialog works on a float, so the integer travels through one. A float holds whole
    // numbers exactly up to 16,777,216; beyond that neighbours merge, and 16,777,217 comes back as
    // 16,777,216.
    float Value = static_cast<float>(Number);
    if (const auto Result = ScriptedBool("ExecuteDialogNumberInteger", DialogInfo.BigTitle, DialogInfo.Mes, Value)) {
        // The script wrote into the local float, so the caller's integer is set here, and only for
        // OK. The cast cuts toward zero: 12.9 gives 12 and -2.5 gives -2.
        if (*Result) Number = static_cast<int32_t>(Value);
        return *Result;
    }
    TDialogNumber& Dialog = DialogInstance<TDialogNumber>();
    const TDialogRun Run(Dialog, Owner);
    // On cancel the local float is dropped and Number keeps the caller's value.
    if (!Dialog.ExecuteDialogNumber(DialogInfo, Value)) return false;
    Number = static_cast<int32_t>(Value);
    return true;
}

// Shared body of the long and the short text dialog. Routine carries the public name, so a script
// can tell the two apart although they use the same dialog object.
static bool RunDialogString(const char* Routine, TForm* Owner, const RDialogInfo& DialogInfo, bool Short,
                            const TStringList* HistoryTexts, String& AText) {
    const TDialogExecutingScope Running;
    // An OK with empty text is reported as false, so a true result from a script guarantees that
    // there is text to use.
    if (const auto Result = ScriptedBool(Routine, DialogInfo.BigTitle, DialogInfo.Mes, AText))
        return *Result && !AText.empty();
    TDialogString& Dialog = DialogInstance<TDialogString>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogString(DialogInfo, Short, HistoryTexts, AText);
}

bool ExecuteDialogString(TForm* Owner, const RDialogInfo& DialogInfo, TStringList* HistoryTexts, String& AText) {
    // HistoryTexts is passed on as a pointer to const, so the run reads the history and adding the
    // new text to it is left to the caller.
    return RunDialogString("ExecuteDialogString", Owner, DialogInfo, false, HistoryTexts, AText);
}

bool ExecuteDialogStringShort(TForm* Owner, const RDialogInfo& DialogInfo, TStringList* HistoryTexts,
                              String& AText) {
    // Differs from ExecuteDialogString in the routine name given to a script and in the Short
    // flag.
    return RunDialogString("ExecuteDialogStringShort", Owner, DialogInfo, true, HistoryTexts, AText);
}

// Uses the same TDialogString object as the plain text routines, but takes no history and calls
// the masked run of that object. As there, a scripted OK with empty text gives false.
bool ExecuteDialogStringMasked(TForm* Owner, const RDialogInfo& DialogInfo, String& AText) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogStringMasked", DialogInfo.BigTitle, DialogInfo.Mes, AText))
        return *Result && !AText.empty();
    TDialogString& Dialog = DialogInstance<TDialogString>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogStringMasked(DialogInfo, AText);
}

bool ExecuteDialogMemo(TForm* Owner, const RDialogInfo& DialogInfo, TStringList& Texts) {
    const TDialogExecutingScope Running;
    // Copied before the script is asked, because ScriptedBool writes straight into Texts and the
    // old content would be gone for the comparison.
    const String Before = Texts.Text();
    // Here true means "OK and changed": if the text was "a" and the script confirms "a" again, the
    // answer is false and the caller has nothing to apply.
    if (const auto Result = ScriptedBool("ExecuteDialogMemo", DialogInfo.BigTitle, DialogInfo.Mes, Texts))
        return *Result && Texts.Text() != Before;
    TDialogMemo& Dialog = DialogInstance<TDialogMemo>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogMemo(DialogInfo, Texts);
}

bool ExecuteDialogListBox(TForm* Owner, const RDialogInfo& DialogInfo, int32_t& ASelectIndex) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogListBox", DialogInfo.BigTitle, DialogInfo.Mes, ASelectIndex))
        return *Result;
    TDialogListBox& Dialog = DialogInstance<TDialogListBox>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogListBoxCommaText(DialogInfo, ASelectIndex);
}

bool ExecuteDialogColor(TForm* Owner, const String& ATitle, const String& AMes, const String& ASampleStr,
                        TAlphaColor ASampleTextColor, TAlphaColor ASampleBackColor, AGridColor& AColorRegular,
                        AGridColor& AColorHistory, TAlphaColor& ASelectColor) {
    const TDialogExecutingScope Running;
    // A script answers with three values in this order: the regular colours, the history colours,
    // the selected colour. The sample text and its colours are used only by the real dialog.
    if (const auto Result =
            ScriptedBool("ExecuteDialogColor", ATitle, AMes, AColorRegular, AColorHistory, ASelectColor))
        return *Result;
    TDialogColor& Dialog = DialogInstance<TDialogColor>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogColor(ATitle, AMes, ASampleStr, ASampleTextColor, ASampleBackColor, AColorRegular,
                                     AColorHistory, ASelectColor);
}

bool ExecuteDialogLineProperty(TForm* Owner, const RDialogInfo& DialogInfo, const String& ASampleStr,
                               AGridColor& RegularColor, AGridColor& HistoryColor, RLineProperty& LineProperty) {
    const TDialogExecutingScope Running;
    // The dialog works on a copy: a cancelled run leaves the caller's property as it was, the
    // underline preselected for an empty property included.
    RLineProperty Shown = LineProperty;
    // Applies only when both kinds are none. A property that has just one of them set is shown as
    // it is.
    if (Shown.BosenKind == bskNone && Shown.LineKind == lkNone) {
        Shown.BosenKind = bskUnder;
        // The preselected underline needs a colour, and the first regular colour is taken.
        Shown.Color = RegularColor[0];
    }
    // The palettes are copied for the same reason as the property, so colours edited in a
    // cancelled run are dropped too.
    AGridColor Regular = RegularColor;
    AGridColor History = HistoryColor;
    if (const auto Result = ScriptedBool("ExecuteDialogLineProperty", DialogInfo.BigTitle, DialogInfo.Mes, Regular,
                                         History, Shown)) {
        // The script wrote into the copies, so they must be carried over to the caller here, and
        // only after an OK.
        if (*Result) {
            RegularColor = Regular;
            HistoryColor = History;
            LineProperty = Shown;
        }
        return *Result;
    }
    TDialogLineProperty& Dialog = DialogInstance<TDialogLineProperty>();
    const TDialogRun Run(Dialog, Owner);
    if (!Dialog.ExecuteDialogLineProperty(DialogInfo, ASampleStr, Regular, History, Shown)) return false;
    // All three results are handed over together, after the dialog has returned true, so the
    // caller never sees new colours next to an old property.
    RegularColor = Regular;
    HistoryColor = History;
    LineProperty = Shown;
    return true;
}

bool ExecuteDialogValueEdit(TForm* Owner, const RDialogInfo& DialogInfo, int32_t Width96, int32_t Height96,
                            bool MiniRightTitle, TStringList& ValueTexts) {
    const TDialogExecutingScope Running;
    if (const auto Result = ScriptedBool("ExecuteDialogValueEdit", DialogInfo.BigTitle, DialogInfo.Mes, ValueTexts))
        return *Result;
    TDialogValueEdit& Dialog = DialogInstance<TDialogValueEdit>();
    const TDialogRun Run(Dialog, Owner);
    // The run takes the width from the message and the title kind from the info; the height stays.
    Dialog.DialogHeight96Dpi = Height96;
    // Set on every call, because the dialog object is kept and would otherwise start from the size
    // of the previous caller.
    Dialog.DialogWidth96Dpi = Width96;
    Dialog.BigTitleKind = MiniRightTitle ? dtkMiniRight : dtkBig;
    return Dialog.ExecuteDialogValueEdit(DialogInfo, &ValueTexts);
}

bool ExecuteDialogError(const String& ErrorStatusMes, String& BugReport) {
    const TDialogExecutingScope Running;
    // An OK with an empty report counts as false, so a scripted true means there is a report to
    // use.
    if (const auto Result = ScriptedBool("ExecuteDialogError", String(), ErrorStatusMes, BugReport))
        return *Result && !BugReport.empty();
    // Its owner is always the application.
    TDialogError& Dialog = DialogInstance<TDialogError>();
    // No TDialogRun is used, as there is no owner to set: the object was made with a null owner
    // and this routine never gives it another. The colours must therefore be set here directly.
    Dialog.SetCust(DialogCust);
    return Dialog.ExecuteDialogError(ErrorStatusMes, BugReport);
}

// Takes no executing scope of its own, since ExecuteDialogMes takes one. A caller without a
// specific reason passes an empty text and gets the general message.
void ShowOutputFileErrorMessage(const String& Message) {
    if (!Message.empty()) {
        ExecuteDialogMes(nullptr, Message);
        return;
    }
    // Tells the user that the work is stopped and that the output file may already be open.
    ExecuteDialogMes(nullptr, u"エラーが発生したため作業を中止します。\r\n\r\n出力先のファイルがすでに開かれている可能性があります。");
}

// --- Dialogs of paths, items, options, printing, exports and settings ---------------------------

bool ExecuteDialogDateTimeFormat(TForm* Owner, const RDialogInfo& DialogInfo, bool IsDateOnly,
                                 String& DateTimeFormatText) {
    const TDialogExecutingScope Running;
    // IsDateOnly isn't shown to the script, which must answer with a format that fits what the
    // caller asked for.
    if (const auto Result =
            ScriptedBool("ExecuteDialogDateTimeFormat", DialogInfo.BigTitle, DialogInfo.Mes, DateTimeFormatText))
        return *Result;
    TDialogDateTimeFormat& Dialog = DialogInstance<TDialogDateTimeFormat>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogDateTimeFormat(DialogInfo, IsDateOnly, DateTimeFormatText);
}

bool ExecuteDialogPhrase(TForm* Owner, TStringList& PhraseTexts) {
    const TDialogExecutingScope Running;
    // There is no title or message to show, so a script can recognise this call by the routine
    // name alone.
    if (const auto Result = ScriptedBool("ExecuteDialogPhrase", String(), String(), PhraseTexts)) return *Result;
    TDialogPhrase& Dialog = DialogInstance<TDialogPhrase>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogPhrase(PhraseTexts);
}

bool ExecuteDialogCharTypeUnity(TForm* Owner, RCharTypeUnityOption& CharTypeUnityOption) {
    const TDialogExecutingScope Running;
    // The whole option record is one scripted value, not one value per member.
    if (const auto Result = ScriptedBool("ExecuteDialogCharTypeUnity", String(), String(), CharTypeUnityOption))
        return *Result;
    TDialogCharTypeUnity& Dialog = DialogInstance<TDialogCharTypeUnity>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogCharTypeUnity(CharTypeUnityOption);
}

bool ExecuteDialogReplace(TForm* Owner, RReplaceDialogOption& Option) {
    const TDialogExecutingScope Running;
    // The text to find serves as the message, so a script can tell runs apart. It is read before
    // Option is written, so it is the text the caller came in with.
    if (const auto Result = ScriptedBool("ExecuteDialogReplace", String(), Option.FindText, Option)) return *Result;
    TDialogReplace& Dialog = DialogInstance<TDialogReplace>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogReplace(Option);
}

bool ExecuteDialogRubi(TForm* Owner, const String& Fontname, const String& AKanjiText, String& ARubiText) {
    const TDialogExecutingScope Running;
    // The script sees the base text as its message and answers with the ruby text. The font name
    // matters only to the drawn dialog.
    if (const auto Result = ScriptedBool("ExecuteDialogRubi", String(), AKanjiText, ARubiText)) return *Result;
    TDialogRubi& Dialog = DialogInstance<TDialogRubi>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogRubi(Fontname, AKanjiText, ARubiText);
}

bool ExecuteDialogKeikakomi(TForm* Owner, int32_t& IndentHankakuLength, int32_t& JizumeHankakuLength) {
    const TDialogExecutingScope Running;
    // Both lengths are int32_t, so the compiler wouldn't notice a swap; the indent comes first,
    // here and in the dialog call below.
    if (const auto Result =
            ScriptedBool("ExecuteDialogKeikakomi", String(), String(), IndentHankakuLength, JizumeHankakuLength))
        return *Result;
    TDialogKeikakomi& Dialog = DialogInstance<TDialogKeikakomi>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogKeikakomi(IndentHankakuLength, JizumeHankakuLength);
}

// The statistics lines are drawn in a font whose digits line up.
static RCust StatisticsCust() {
    // Works on a copy, so the font change doesn't reach DialogCust and with it the other dialogs.
    RCust C = DialogCust;
    C.ReflectFontName(u"BIZ UDゴシック");
    return C;
}

void ExecuteDialogDocumentInfoView(TForm* Owner, const RDocumentInfo& ADocumentInfo) {
    const TDialogExecutingScope Running;
    // The document's title lets a script see which document the statistics belong to. Its answer
    // isn't used further, as a view returns nothing.
    if (Scripted("ExecuteDialogDocumentInfoView", ADocumentInfo.Title, String())) return;
    TDialogDocumentInfoView& Dialog = DialogInstance<TDialogDocumentInfoView>();
    const TDialogRun Run(Dialog, Owner);
    // Must follow the frame, whose constructor has just set the common DialogCust; set earlier,
    // the statistics font would be overwritten.
    Dialog.SetCust(StatisticsCust());
    Dialog.ExecuteDialogDocumentInfoView(ADocumentInfo);
}

void ExecuteDialogScenarioInfoView(TForm* Owner, const RScenarioInfo& AScenarioInfo) {
    const TDialogExecutingScope Running;
    if (Scripted("ExecuteDialogScenarioInfoView", String(), String())) return;
    TDialogScenarioInfoView& Dialog = DialogInstance<TDialogScenarioInfoView>();
    const TDialogRun Run(Dialog, Owner);
    // Replaces the settings from the frame, as in the document view above, so the order of these
    // two lines matters.
    Dialog.SetCust(StatisticsCust());
    Dialog.ExecuteDialogScenarioInfoView(AScenarioInfo);
}

bool ExecuteDialogStyleSelect(TForm* Owner, const TStringList& AllStyleNameTexts,
                              const TStringList& AllStyleCategoryTexts, const String& AllCategoryNameCommaText,
                              int32_t& StyleIndex) {
    const TDialogExecutingScope Running;
    // Filled before the script is asked, so that a script gets the same title and message as the
    // user.
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = u"スタイルの追加";
    Info.Mes = u"スタイルタブに追加するスタイルを選択してください。";
    // StyleIndex is the only value a script can set; the style names and categories are input for
    // the real dialog.
    if (const auto Result = ScriptedBool("ExecuteDialogStyleSelect", Info.BigTitle, Info.Mes, StyleIndex))
        return *Result;
    TDialogStyleSelect& Dialog = DialogInstance<TDialogStyleSelect>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogStyleSelect(Info, AllStyleNameTexts, AllStyleCategoryTexts, AllCategoryNameCommaText,
                                           StyleIndex);
}

bool ExecuteDialogStyleEdit(TForm* Owner, const TStringList& DefaultStyleTexts, const TStringList& CustomStyleTexts,
                            TStringList& StyleTabTexts, AStyleEditChange* Changes) {
    const TDialogExecutingScope Running;
    RDialogInfo Info;
    Info.Init();
    Info.BigTitle = u"スタイルの編集";
    Info.Mes = u"デフォルトスタイル一覧でチェックしたスタイルがスタイルタブに表示されます。";
    // Changes may be null, but ScriptedBool needs an object to write into, so the script fills
    // this local first.
    AStyleEditChange ScriptedChanges;
    if (const auto Result = ScriptedBool("ExecuteDialogStyleEdit", Info.BigTitle, Info.Mes, StyleTabTexts, ScriptedChanges)) {
        // Copied out only after an OK and only for a caller that asked for the changes.
        // StyleTabTexts needs no such step, because the script wrote to it directly.
        if (*Result && Changes) *Changes = ScriptedChanges;
        return *Result;
    }
    TDialogStyleEdit& Dialog = DialogInstance<TDialogStyleEdit>();
    const TDialogRun Run(Dialog, Owner);
    // Changes goes on as it came, null included.
    return Dialog.ExecuteDialogStyleEdit(Info, DefaultStyleTexts, CustomStyleTexts, StyleTabTexts, Changes);
}

bool ExecuteDialogToolbarCustomize(TForm* Owner, TStringList& ToolbarCommandCaptionTexts,
                                   TStringList& ToolbarCommandNameTexts, const TStringList& AllCommandCaptionTexts,
                                   const TStringList& AllCommandNameTexts,
                                   const EMethodCustomDrawMenuIcon& OnCustomDrawMenuIcon) {
    const TDialogExecutingScope Running;
    // The captions and the names are two lists given in this order. A script that changes the
    // buttons has to answer for both.
    if (const auto Result = ScriptedBool("ExecuteDialogToolbarCustomize", u"ツールバー",
                                         u"ツールバーのボタン機能を編集してください。", ToolbarCommandCaptionTexts,
                                         ToolbarCommandNameTexts))
        return *Result;
    RDialogInfo Info;
    Info.Init();
    // Title and message repeat the texts given to the script above; change them in both places, or
    // a script sees other words than the user.
    Info.BigTitle = u"ツールバー";
    Info.Mes = u"ツールバーのボタン機能を編集してください。";
    TDialogToolbarCustomize& Dialog = DialogInstance<TDialogToolbarCustomize>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogToolbarCustomize(Info, ToolbarCommandCaptionTexts, ToolbarCommandNameTexts,
                                                AllCommandCaptionTexts, AllCommandNameTexts, OnCustomDrawMenuIcon);
}

bool ExecuteDialogKeyCustomize(TForm* Owner, const ACommandItem& CommandItems, AKeyData& KeyDatas) {
    const TDialogExecutingScope Running;
    // Only the key table comes back. The command items are const input, and a script doesn't get
    // them.
    if (const auto Result = ScriptedBool("ExecuteDialogKeyCustomize", String(), String(), KeyDatas)) return *Result;
    TDialogKeyCustomize& Dialog = DialogInstance<TDialogKeyCustomize>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogKeyCustomize(CommandItems, KeyDatas);
}

bool ExecuteDialogSupport(TForm* Owner, RUserInfo& UserInfo) {
    const TDialogExecutingScope Running;
    // The user record is both the input and the single scripted value.
    if (const auto Result = ScriptedBool("ExecuteDialogSupport", String(), String(), UserInfo)) return *Result;
    TDialogSupport& Dialog = DialogInstance<TDialogSupport>();
    const TDialogRun Run(Dialog, Owner);
    return Dialog.ExecuteDialogSupport(UserInfo);
}

bool ExecuteDialogCheckUpdate(TForm* Owner, const String& NewVersionText) {
    const TDialogExecutingScope Running;
    // No values follow the message, so the script's answer is a bare yes or no, with the new
    // version's text as its message.
    if (const auto Result = ScriptedBool("ExecuteDialogCheckUpdate", String(), NewVersionText)) return *Result;
    TDialogCheckUpdate& Dialog = DialogInstance<TDialogCheckUpdate>();
    const TDialogRun Run(Dialog, Owner);
    // True only reports the user's consent; starting the update is up to the caller.
    return Dialog.ExecuteDialogCheckUpdate(NewVersionText);
}

void ExecuteDialogVersion(TForm* Owner, const RVersion& AVersion) {
    const TDialogExecutingScope Running;
    // A script gets the program title and the version number in place of the lines that the dialog
    // would list.
    if (Scripted("ExecuteDialogVersion", AVersion.AppTitle, AVersion.VersionNumber)) return;
    TDialogVersion& Dialog = DialogInstance<TDialogVersion>();
    const TDialogRun Run(Dialog, Owner);
    Dialog.ExecuteDialogVersion(AVersion);
}

// --- System dialogs and the progress window -----------------------------------------------------

namespace {

// The three system file dialogs, made on first use and kept: each keeps its last folder.
TFileDialogVCL& SystemFileDialog(bool Save, bool MultiSelect) {
    static std::unique_ptr<TFileDialogVCL> Open, OpenMulti, SaveDialog;
    // Save takes precedence, and MultiSelect matters only for opening. The reference is to the
    // chosen pointer itself, so the next line fills that slot and leaves the other two alone.
    std::unique_ptr<TFileDialogVCL>& Dialog = Save ? SaveDialog : (MultiSelect ? OpenMulti : Open);
    if (!Dialog) Dialog = Save ? CreateSaveDialog() : CreateOpenDialog(MultiSelect);
    return *Dialog;
}

// Sets all three fields on each run, as the dialog objects are kept and would otherwise show the
// filter or title of the previous call.
void PrepareFileDialog(TFileDialogVCL& Dialog, const String& Title, const String& Filter, const String& DefaultExt) {
    Dialog.Title = Title;
    Dialog.Filter = Filter;
    Dialog.DefaultExt = DefaultExt;
}

void PrepareOpenDialog(TFileDialogVCL& Dialog, const String& Title, const String& FileName, const String& Filter,
                       const String& DefaultExt) {
    PrepareFileDialog(Dialog, Title, Filter, DefaultExt);
    // The folder and the bare file name go into separate fields, so the path is stripped from the
    // name on the next line.
    Dialog.InitialDir = FileDialogInitialDir(FileName, All_DocumentDir(true));
    Dialog.FileName = All_FileNameWithoutPathWithExt(FileName);
}

// Holds the result of ExecuteOpenDialogMulti after it returns. The caller gets a pointer to this
// list, must not free it, and has to copy the names if it needs them after the next call.
TStringList OpenMultiFiles;

}  // namespace

String ExecuteOpenDialog(const String& Title, const String& FileName, const String& Filter, const String& DefaultExt) {
    const TDialogExecutingScope Running;
    // An empty string is the cancel result here. A scripted OK that carries no value gives the
    // same, which also keeps Values[0] from being read on an empty list.
    if (const auto Answer = Scripted("ExecuteOpenDialog", Title, FileName))
        return Answer->IsOk() && !Answer->Values.empty() ? Answer->Values[0] : String();
    TFileDialogVCL& Dialog = SystemFileDialog(false, false);
    PrepareOpenDialog(Dialog, Title, FileName, Filter, DefaultExt);
    return Dialog.Execute() ? Dialog.FileName : String();
}

TStringList* ExecuteOpenDialogMulti(const String& Title, const String& FileName, const String& Filter,
                                    const String& DefaultExt) {
    const TDialogExecutingScope Running;
    // Emptied before anything else, so names from an earlier call can't mix with new ones. A
    // cancelled call empties the list too, also for someone still holding the earlier pointer.
    OpenMultiFiles.Clear();
    if (const auto Answer = Scripted("ExecuteOpenDialogMulti", Title, FileName)) {
        // Null means cancelled. After an OK the pointer is set even if the script gave no names,
        // so the caller should still allow for an empty list.
        if (!Answer->IsOk()) return nullptr;
        for (const String& Name : Answer->Values) OpenMultiFiles.Add(Name);
        return &OpenMultiFiles;
    }
    TFileDialogVCL& Dialog = SystemFileDialog(false, true);
    PrepareOpenDialog(Dialog, Title, FileName, Filter, DefaultExt);
    if (!Dialog.Execute()) return nullptr;
    // Copied out of the dialog, which is kept and used again by the next call.
    for (const String& Name : Dialog.Files) OpenMultiFiles.Add(Name);
    return &OpenMultiFiles;
}

String ExecuteSaveDialog(const String& Title, const String& FileName, const String& Filter, const String& DefaultExt) {
    const TDialogExecutingScope Running;
    if (const auto Answer = Scripted("ExecuteSaveDialog", Title, FileName))
        return Answer->IsOk() && !Answer->Values.empty() ? Answer->Values[0] : String();
    TFileDialogVCL& Dialog = SystemFileDialog(true, false);
    // Uses the shared part only and not PrepareOpenDialog, because the name field differs: saving
    // proposes a name built from FileName and DefaultExt, where opening shows the name as given.
    PrepareFileDialog(Dialog, Title, Filter, DefaultExt);
    Dialog.InitialDir = FileDialogInitialDir(FileName, All_DocumentDir(true));
    Dialog.FileName = SaveDialogProposedName(FileName, DefaultExt);
    return Dialog.Execute() ? Dialog.FileName : String();
}

bool ExecuteSelectFolder(String& Path) {
    const TDialogExecutingScope Running;
    // Path is both the message and the value. The script reads it as the starting folder before
    // its answer is written into it.
    if (const auto Result = ScriptedBool("ExecuteSelectFolder", u"フォルダーの選択", Path, Path)) return *Result;
    return All_SelectFolder(Path);
}

void ExecutePrinterProperties(TForm* Window, int32_t PrinterIndex) {
    const TDialogExecutingScope Running;
    // The printer is known here only by its index, so a script gets that number as text.
    if (Scripted("ExecutePrinterProperties", String(), IntToStr(PrinterIndex))) return;
    All_PrinterProperties(WindowOf(Window), PrinterIndex);
}

// Unlike the dialog routines it takes no executing scope and asks no script: it waits for no
// answer, but hands the refresh callback to the caller through OnProgress.
void ExecuteProgress(TForm* Owner, const String& FontName, TAlphaColor FrontColor, TAlphaColor BackColor,
                     EProgressRefresh& OnProgress) {
    // The scaled size is based on 3 on Windows 11 and on 2 elsewhere. A null owner becomes a null
    // window handle.
    OnProgress = ShowProgress(WindowOf(Owner), FontName, ScreenDpiScale(IsWindows11 ? 3 : 2), FrontColor, BackColor);
}

// Works without the callback from ExecuteProgress; the elapsed time is given in whole seconds.
void ExecuteProgressOpenFile(int32_t ElapsedTimeSecond, const String& MesText, const String& CommentText) {
    RefreshProgressOpenFile(ElapsedTimeSecond, MesText, CommentText);
}

void ExecuteProgressHide() { HideProgress(); }

// --- Path, file-name, item, comparison, save-option, print and export dialogs --------------------

namespace {

// Runs a dialog's own instance with the frame of every run (owner, colour set).
template <class T, class F>
auto RunOwnDialog(TForm* Owner, F&& Run) {
    // Contains neither the executing scope nor the script, so a caller has to deal with both
    // first, as the routines below do.
    T& Dialog = DialogInstance<T>();
    const TDialogRun Frame(Dialog, Owner);
    // The return type follows the callable, so one template serves runs that give a bool, a
    // TModalResult or nothing. The run is over before Frame is destroyed and the owner cleared.
    return Run(Dialog);
}

}  // namespace

void ExecuteDialogMessageFileName(TForm* Owner, const String& AMes, const String& AFileNameWithPathWithExt,
                                  bool ASizeVisible) {
    const TDialogExecutingScope Running;
    // The file name takes the title's place for the script, with the message in its usual place.
    // Whether the size is shown isn't passed on.
    if (Scripted("ExecuteDialogMessageFileName", AFileNameWithPathWithExt, AMes)) return;
    // Capturing by reference is fine here, as the lambda is called before RunOwnDialog returns and
    // isn't kept.
    RunOwnDialog<TDialogFileName>(Owner, [&](TDialogFileName& D) {
        return D.ExecuteDialogMessageFileName(AMes, AFileNameWithPathWithExt, ASizeVisible);
    });
}

TModalResult ExecuteDialogConfirmFileName(TForm* Owner, const String& AMes, const String& AFileNameWithPathWithExt,
                                          TDialogButtonKind ADialogButtonKind, bool ASizeVisible) {
    const TDialogExecutingScope Running;
    // Returns the scripted modal result as it is, so a script can choose among all the buttons of
    // ADialogButtonKind and not just OK or cancel.
    if (const auto Answer = Scripted("ExecuteDialogConfirmFileName", AFileNameWithPathWithExt, AMes))
        return Answer->ModalResult;
    return RunOwnDialog<TDialogFileName>(Owner, [&](TDialogFileName& D) {
        return D.ExecuteDialogConfirmFileName(AMes, AFileNameWithPathWithExt, ADialogButtonKind, ASizeVisible);
    });
}

bool ExecuteDialogPath(TForm* Owner, String& Path) {
    const TDialogExecutingScope Running;
    // The starting path is shown to the script as the message, and the answer then goes into the
    // same variable.
    if (const auto Result = ScriptedBool("ExecuteDialogPath", String(), Path, Path)) return *Result;
    return RunOwnDialog<TDialogPath>(Owner, [&](TDialogPath& D) { return D.ExecuteDialogPath(Path); });
}

bool ExecuteDialogPathList(TForm* Owner, TStringList& PathList) {
    const TDialogExecutingScope Running;
    // The whole list is one scripted value; the script gets no message to show what it held
    // before.
    if (const auto Result = ScriptedBool("ExecuteDialogPathList", String(), String(), PathList)) return *Result;
    return RunOwnDialog<TDialogPathList>(Owner, [&](TDialogPathList& D) { return D.ExecuteDialogPathList(PathList); });
}

bool ExecuteDialogDocumentInfo(TForm* Owner, String& WriterName, String& Title, String& Genre, String& Numbering,
                               String& Comment, bool& WriterNameIsAllDocument) {
    const TDialogExecutingScope Running;
    // Title appears twice: first as what the script sees, then as the second value it may set. The
    // values follow the order of the parameters, with the flag last.
    if (const auto Result = ScriptedBool("ExecuteDialogDocumentInfo", Title, String(), WriterName, Title, Genre,
                                         Numbering, Comment, WriterNameIsAllDocument))
        return *Result;
    return RunOwnDialog<TDialogDocumentInfo>(Owner, [&](TDialogDocumentInfo& D) {
        return D.ExecuteDialogDocumentInfo(WriterName, Title, Genre, Numbering, Comment, WriterNameIsAllDocument);
    });
}

bool ExecuteDialogLibrary(TForm* Owner, const String& CategoryCommaText, int32_t FocusPartsIndex, String& FileNameOrUrl,
                          String& Title, String& Category, String& Comment) {
    const TDialogExecutingScope Running;
    // Title and FileNameOrUrl are first shown to the script as title and message, then listed
    // again as values, this time with FileNameOrUrl ahead of Title.
    if (const auto Result =
            ScriptedBool("ExecuteDialogLibrary", Title, FileNameOrUrl, FileNameOrUrl, Title, Category, Comment))
        return *Result;
    return RunOwnDialog<TDialogLibrary>(Owner, [&](TDialogLibrary& D) {
        return D.ExecuteDialogLibrary(CategoryCommaText, FocusPartsIndex, FileNameOrUrl, Title, Category, Comment);
    });
}

bool ExecuteDialogCharacter(TForm* Owner, const String& CategoryCommaText, int32_t FocusPartsIndex, String& Name,
                            String& Yomi, String& Age, String& Category, String& Comment) {
    const TDialogExecutingScope Running;
    // The name identifies the entry for the script and is also the first of the five values. The
    // category list and the part to focus go only to the real dialog.
    if (const auto Result = ScriptedBool("ExecuteDialogCharacter", Name, String(), Name, Yomi, Age, Category, Comment))
        return *Result;
    return RunOwnDialog<TDialogCharacter>(Owner, [&](TDialogCharacter& D) {
        return D.ExecuteDialogCharacter(CategoryCommaText, FocusPartsIndex, Name, Yomi, Age, Category, Comment);
    });
}

bool ExecuteDialogIdea(TForm* Owner, const String& CategoryCommaText, int32_t FocusPartsIndex, String& IdeaMemo,
                       String& Category) {
    const TDialogExecutingScope Running;
    // The memo stands in for a title, which an idea doesn't have; it is shown as the message and
    // is also the first value.
    if (const auto Result = ScriptedBool("ExecuteDialogIdea", String(), IdeaMemo, IdeaMemo, Category)) return *Result;
    return RunOwnDialog<TDialogIdea>(Owner, [&](TDialogIdea& D) {
        return D.ExecuteDialogIdea(CategoryCommaText, FocusPartsIndex, IdeaMemo, Category);
    });
}

bool ExecuteDialogDiff(TForm* Owner, RDialogDiffOption& Option) {
    const TDialogExecutingScope Running;
    // The new file's name tells the script which comparison is being set up. The option record as
    // a whole is the value.
    if (const auto Result = ScriptedBool("ExecuteDialogDiff", String(), Option.NewFileName, Option)) return *Result;
    return RunOwnDialog<TDialogDiff>(Owner, [&](TDialogDiff& D) { return D.ExecuteDialogDiff(Option); });
}

bool ExecuteDialogSaveOption(TForm* Owner, RSaveOptionDialogOption& Option) {
    const TDialogExecutingScope Running;
    // Nothing in the record is shown to the script beforehand; it answers with a complete option
    // record.
    if (const auto Result = ScriptedBool("ExecuteDialogSaveOption", String(), String(), Option)) return *Result;
    return RunOwnDialog<TDialogSaveOption>(Owner,
                                           [&](TDialogSaveOption& D) { return D.ExecuteDialogSaveOption(Option); });
}

bool ExecuteDialogPrint(TForm* Owner, RDialogPrintOption& Option) {
    const TDialogExecutingScope Running;
    // The message is the printer chosen when the call came in, read before the script's answer
    // replaces Option.
    if (const auto Result = ScriptedBool("ExecuteDialogPrint", String(), Option.PrinterName, Option)) return *Result;
    return RunOwnDialog<TDialogPrint>(Owner, [&](TDialogPrint& D) { return D.ExecuteDialogPrint(Option); });
}

bool ExecuteDialogExportPdf(TForm* Owner, String& FileNameWithPathWithExt, RDialogExportPdfOption& Option) {
    const TDialogExecutingScope Running;
    // The target file is the message and the first value, the options are the second, so a script
    // can change the output name as the user can.
    if (const auto Result =
            ScriptedBool("ExecuteDialogExportPdf", String(), FileNameWithPathWithExt, FileNameWithPathWithExt, Option))
        return *Result;
    return RunOwnDialog<TDialogExportPdf>(
        Owner, [&](TDialogExportPdf& D) { return D.ExecuteDialogExportPdf(FileNameWithPathWithExt, Option); });
}

bool ExecuteDialogExportOoxml(TForm* Owner, String& FileNameWithPathWithExt, const TStringList& OoxmlFormatList,
                              const TStringList* FontNameList, RDialogExportOoxmlOption& Option) {
    const TDialogExecutingScope Running;
    // The format list and the font list aren't shown to the script; its values are the file name
    // and then the options.
    if (const auto Result = ScriptedBool("ExecuteDialogExportOoxml", String(), FileNameWithPathWithExt,
                                         FileNameWithPathWithExt, Option))
        return *Result;
    return RunOwnDialog<TDialogExportOoxml>(Owner, [&](TDialogExportOoxml& D) {
        return D.ExecuteDialogExportOoxml(FileNameWithPathWithExt, OoxmlFormatList, FontNameList, Option);
    });
}

bool ExecuteDialogExportImage(TForm* Owner, RDialogExportImageOption& Option) {
    const TDialogExecutingScope Running;
    // A script sees the file the dialog shows: the folder and the name.
    const String Shown = Option.Path.empty() ? Option.FileName : All_IncludePathDelimiter(Option.Path) + Option.FileName;
    if (const auto Result = ScriptedBool("ExecuteDialogExportImage", String(), Shown, Option)) return *Result;
    return RunOwnDialog<TDialogExportImage>(Owner,
                                            [&](TDialogExportImage& D) { return D.ExecuteDialogExportImage(Option); });
}
