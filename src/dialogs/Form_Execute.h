#pragma once
// The dialog facade: the only way the rest of the program opens a dialog. Each routine makes
// the caller's form the dialog's owner (the application when Owner is null: the dialog then
// centres on the primary monitor), marks that a dialog is running, runs it and returns its
// answer. No caller creates, sizes or frees a dialog itself; each dialog is made on first use and
// kept until the program ends.
//
// Tests answer dialogs through the script of Form_ExecuteScript.h: while a script is set, every
// routine here but the progress window takes its next scripted answer instead of showing
// anything.
//
// A routine whose dialog is not drawn yet answers as if cancelled (false, mrCancel, nothing
// written back); the two file-name messages show their text in the message dialog meanwhile.

#include <cstdint>

#include "base/Unit_Cust.h"
#include "base/Unit_IniText.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_TypeInfo.h"
#include "base/Unit_TypeRecord.h"
#include "dialogs/Form_DialogTypes.h"
#include "parts/Form_Menu.h"
#include "platform/Vcl_FormProgress.h"
#include "platform/Vcl_Types.h"

class TForm;  // a window of the program (the window layer's form)
class TStringList;

// The dialogs the facade is running, counted: a dialog opened from inside another one adds a
// level, so the flag stays true until the outermost dialog returns and no key reaches an editor
// under a dialog that is still open. Read it as a Boolean.
struct RDialogExecuting {
    int32_t Depth = 0;
    explicit operator bool() const { return Depth > 0; }
};
extern RDialogExecuting DialogExecuting;

// DialogCust (base/Unit_Cust.h) is the colour and font set every dialog receives before it runs.

// Counts one running dialog for its lifetime (also when the dialog throws).
class TDialogExecutingScope {
public:
    TDialogExecutingScope() { ++DialogExecuting.Depth; }
    ~TDialogExecutingScope() { --DialogExecuting.Depth; }
    TDialogExecutingScope(const TDialogExecutingScope&) = delete;
    TDialogExecutingScope& operator=(const TDialogExecutingScope&) = delete;
};

// --- Messages, questions and simple values ------------------------------------------------------
// A Boolean result is true when the dialog ended with OK (Yes for the yes/no question). A var
// argument is written only when the dialog ended with OK: Cancel, Esc and the close button leave
// it as it was.

// A message with a close button.
void ExecuteDialogMes(TForm* Owner, const String& Mes);
// A message with the buttons of ButtonKind; a non-empty Title is drawn small along the left
// edge. The size follows the message; Width96 and Height96 do not change it. The modal result.
TModalResult ExecuteDialogConfirm(TForm* Owner, TDialogButtonKind ButtonKind, const String& Title, const String& Mes,
                                  int32_t Width96, int32_t Height96);
bool ExecuteDialogOkCancel(TForm* Owner, const String& Mes);
bool ExecuteDialogYesNo(TForm* Owner, const String& Mes);
// "続行" / "中止": true for "続行".
bool ExecuteDialogGoAbort(TForm* Owner, const String& Mes);
bool ExecuteDialogNumber(TForm* Owner, const RDialogInfo& DialogInfo, float& NumberSingle);
// The number dialog on an integer: on OK, Number := the entered value truncated.
bool ExecuteDialogNumberInteger(TForm* Owner, const RDialogInfo& DialogInfo, int32_t& Number);
// A one-line text with its history (HistoryTexts may be null); true on OK with a non-empty text.
bool ExecuteDialogString(TForm* Owner, const RDialogInfo& DialogInfo, TStringList* HistoryTexts, String& AText);
// The same at three quarters of the width.
bool ExecuteDialogStringShort(TForm* Owner, const RDialogInfo& DialogInfo, TStringList* HistoryTexts, String& AText);
// A secret (an API key): every character shows as "●", no history, nothing can be copied out.
// The text starts as AText (callers pass it empty); true on OK with a non-empty text.
bool ExecuteDialogStringMasked(TForm* Owner, const RDialogInfo& DialogInfo, String& AText);
// Several lines; true on OK when the text changed.
bool ExecuteDialogMemo(TForm* Owner, const RDialogInfo& DialogInfo, TStringList& Texts);
// A choice among the items of DialogInfo.ItemCommaText; ASelectIndex is the chosen item.
bool ExecuteDialogListBox(TForm* Owner, const RDialogInfo& DialogInfo, int32_t& ASelectIndex);
bool ExecuteDialogColor(TForm* Owner, const String& ATitle, const String& AMes, const String& ASampleStr,
                        TAlphaColor ASampleTextColor, TAlphaColor ASampleBackColor, AGridColor& AColorRegular,
                        AGridColor& AColorHistory, TAlphaColor& ASelectColor);
// A property with neither a side line nor a line opens as an underline in the first regular
// colour.
bool ExecuteDialogLineProperty(TForm* Owner, const RDialogInfo& DialogInfo, const String& ASampleStr,
                               AGridColor& RegularColor, AGridColor& HistoryColor, RLineProperty& LineProperty);
// Edits the lines of ValueTexts; on OK ValueTexts holds the edited lines in list order.
bool ExecuteDialogValueEdit(TForm* Owner, const RDialogInfo& DialogInfo, int32_t Width96, int32_t Height96,
                            bool MiniRightTitle, TStringList& ValueTexts);
// The error report; its owner is always the application. True on OK with a non-empty report.
bool ExecuteDialogError(const String& ErrorStatusMes, String& BugReport);
// The message of an export or save whose output file cannot be written: Message as it is when
// given (the file and the system's reason, All_FileSaveErrorMessage), else the common words of a
// failed output for a cause nobody can tell.
void ShowOutputFileErrorMessage(const String& Message = String());

// --- Dialogs of paths, items, options, printing, exports and settings ---------------------------

bool ExecuteDialogDateTimeFormat(TForm* Owner, const RDialogInfo& DialogInfo, bool IsDateOnly,
                                 String& DateTimeFormatText);
// A message with the file's name, folder and (when ASizeVisible) size below it.
void ExecuteDialogMessageFileName(TForm* Owner, const String& AMes, const String& AFileNameWithPathWithExt,
                                  bool ASizeVisible);
TModalResult ExecuteDialogConfirmFileName(TForm* Owner, const String& AMes, const String& AFileNameWithPathWithExt,
                                          TDialogButtonKind ADialogButtonKind, bool ASizeVisible);
bool ExecuteDialogPath(TForm* Owner, String& Path);
bool ExecuteDialogPathList(TForm* Owner, TStringList& PathList);
bool ExecuteDialogDocumentInfo(TForm* Owner, String& WriterName, String& Title, String& Genre, String& Numbering,
                               String& Comment, bool& WriterNameIsAllDocument);
bool ExecuteDialogLibrary(TForm* Owner, const String& CategoryCommaText, int32_t FocusPartsIndex,
                          String& FileNameOrUrl, String& Title, String& Category, String& Comment);
bool ExecuteDialogCharacter(TForm* Owner, const String& CategoryCommaText, int32_t FocusPartsIndex, String& Name,
                            String& Yomi, String& Age, String& Category, String& Comment);
bool ExecuteDialogIdea(TForm* Owner, const String& CategoryCommaText, int32_t FocusPartsIndex, String& IdeaMemo,
                       String& Category);
bool ExecuteDialogDiff(TForm* Owner, RDialogDiffOption& Option);
bool ExecuteDialogSaveOption(TForm* Owner, RSaveOptionDialogOption& Option);
bool ExecuteDialogPrint(TForm* Owner, RDialogPrintOption& Option);
// FileNameWithPathWithExt comes in as the proposed output file and goes back as the chosen one.
bool ExecuteDialogExportPdf(TForm* Owner, String& FileNameWithPathWithExt, RDialogExportPdfOption& Option);
// As the PDF export; FontNameList may be null.
bool ExecuteDialogExportOoxml(TForm* Owner, String& FileNameWithPathWithExt, const TStringList& OoxmlFormatList,
                              const TStringList* FontNameList, RDialogExportOoxmlOption& Option);
bool ExecuteDialogExportImage(TForm* Owner, RDialogExportImageOption& Option);
// The stored list of stock phrases, changed in place on OK.
bool ExecuteDialogPhrase(TForm* Owner, TStringList& PhraseTexts);
bool ExecuteDialogCharTypeUnity(TForm* Owner, RCharTypeUnityOption& CharTypeUnityOption);
bool ExecuteDialogReplace(TForm* Owner, RReplaceDialogOption& Option);
bool ExecuteDialogRubi(TForm* Owner, const String& Fontname, const String& AKanjiText, String& ARubiText);
bool ExecuteDialogKeikakomi(TForm* Owner, int32_t& IndentHankakuLength, int32_t& JizumeHankakuLength);
void ExecuteDialogDocumentInfoView(TForm* Owner, const RDocumentInfo& ADocumentInfo);
void ExecuteDialogScenarioInfoView(TForm* Owner, const RScenarioInfo& AScenarioInfo);
bool ExecuteDialogStyleSelect(TForm* Owner, const TStringList& AllStyleNameTexts,
                              const TStringList& AllStyleCategoryTexts, const String& AllCategoryNameCommaText,
                              int32_t& StyleIndex);
// On OK StyleTabTexts holds the names the style tab is to show and, when given, Changes the
// styles renamed and duplicated in the dialog, to be applied before the tab list (Cancel writes
// neither).
bool ExecuteDialogStyleEdit(TForm* Owner, const TStringList& DefaultStyleTexts, const TStringList& CustomStyleTexts,
                            TStringList& StyleTabTexts, AStyleEditChange* Changes = nullptr);
// On OK the two toolbar lists hold the toolbar's new commands.
bool ExecuteDialogToolbarCustomize(TForm* Owner, TStringList& ToolbarCommandCaptionTexts,
                                   TStringList& ToolbarCommandNameTexts, const TStringList& AllCommandCaptionTexts,
                                   const TStringList& AllCommandNameTexts,
                                   const EMethodCustomDrawMenuIcon& OnCustomDrawMenuIcon);
bool ExecuteDialogKeyCustomize(TForm* Owner, const ACommandItem& CommandItems, AKeyData& KeyDatas);
bool ExecuteDialogSupport(TForm* Owner, RUserInfo& UserInfo);
// True when the offered update is to run.
bool ExecuteDialogCheckUpdate(TForm* Owner, const String& NewVersionText);
void ExecuteDialogVersion(TForm* Owner, const RVersion& AVersion);

// --- System dialogs and the progress window -----------------------------------------------------
// Filter: pairs of caption and pattern separated by "|" ("テキスト文書 |*.txt|すべてのファイル |*.*");
// DefaultExt without the dot; an empty Title gives the system's own title.

// One file to open; the chosen full file name, or empty.
String ExecuteOpenDialog(const String& Title, const String& FileName, const String& Filter, const String& DefaultExt);
// Several files to open: the chosen files (owned by the facade, valid until its next call), or
// null when cancelled.
TStringList* ExecuteOpenDialogMulti(const String& Title, const String& FileName, const String& Filter,
                                    const String& DefaultExt);
// The file to save to, or empty.
String ExecuteSaveDialog(const String& Title, const String& FileName, const String& Filter, const String& DefaultExt);
// The folder picker titled "フォルダーの選択" from Path; Path := the chosen folder.
bool ExecuteSelectFolder(String& Path);
// The printer's own settings dialog for the printer of that index.
void ExecutePrinterProperties(TForm* Window, int32_t PrinterIndex);
// Shows the progress window; OnProgress receives its refresh routine.
void ExecuteProgress(TForm* Owner, const String& FontName, TAlphaColor FrontColor, TAlphaColor BackColor,
                     EProgressRefresh& OnProgress);
void ExecuteProgressOpenFile(int32_t ElapsedTimeSecond, const String& MesText, const String& CommentText);
void ExecuteProgressHide();
