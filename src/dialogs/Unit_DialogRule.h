#pragma once
// The rules of the file, folder, item, comparison, save-option, print and export dialogs that do
// not need a window: filters, folder and name texts, list edits, page and size limits, category
// words. The dialogs call these; tests check them without a form.

#include <cstdint>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"

class TStringList;

// --- The number dialog.
// The refusal of a typed number: empty when Text is a number (then in Value) and, when Limited,
// inside Min .. Max (both included); else the message the dialog shows: nothing typed, a text
// that is no number, or a number outside the bounds, each naming the bounds when there are.
String NumberDialogRefusal(const String& Text, bool Limited, double Min, double Max, double& Value);

// --- File kinds of the file-name part.
// The open dialog's filter for a kind: "PDFファイル|*.pdf|すべてのファイル|*.*".
String FileKindFilter(TFileKind Kind);
// The default extension a kind sets ("txt", "pdf", "xps"); other kinds keep Current.
String FileKindDefaultExt(TFileKind Kind, const String& Current);
// The extension a file written as Kind gets when its name is typed without one; none for fkAll.
String OutputFileKindExt(TFileKind Kind);
// The name (without folder) the save dialog proposes: FileName's with DefaultExt; none for a
// folder alone (it used to propose ".pdf").
String SaveDialogProposedName(const String& FileName, const String& DefaultExt);
// The folder a file dialog opens in: FileName's own, else DocumentDir (the writer's documents
// folder). A bare proposed name ("Vellumo3Style_標準.ini") opened the dialog in whatever folder the
// program was started from.
String FileDialogInitialDir(const String& FileName, const String& DocumentDir);

// --- The file-name message dialog.
// Decimal digits grouped by three with "," and " バイト": 1234567 gives "1,234,567 バイト".
String FileSizeText(int64_t Size);
// The folder shown for a name: its folder, or the note that it is asked for later.
String FileNameDialogPathText(const String& FileNameWithPath);
// The text the dialog's width is measured from: the message, an empty line, the name row and
// the folder row.
String FileNameDialogCalcMes(const String& Mes, const String& Name, const String& Path);

// --- The folder list: edits of the list and its selected entry (-1 none).
struct RPathListEnables {
    bool Del = false, Up = false, Down = false;
};
RPathListEnables PathListEnables(int32_t Count, int32_t Selected);
// Inserts Folder (a "/" added) before the selected entry, or as the only entry of an empty list,
// and selects it.
void PathListAdd(AString& List, int32_t& Selected, const String& Folder);
// Removes the selected entry; the one taking its place stays selected, or the new last one.
void PathListDel(AString& List, int32_t& Selected);
// Exchanges the selected entry with its neighbour; the selection moves with it.
void PathListMove(AString& List, int32_t& Selected, bool IsUp);

// --- Library items.
// The category word a file or address suggests ("URL", "テキスト", "画像", "PDF", "音", "動画"),
// empty when none.
String LibraryCategoryWord(const String& FileNameOrUrl);
// Category with Word added: Word alone for an empty category, unchanged when it already holds
// Word, else joined with "・" (a category is one line of an item).
String LibraryCategoryAdd(const String& Category, const String& Word);

// --- Save options.
// The waiting seconds shown for a stored value: values below 1 show the default.
inline constexpr int32_t AutoSaveDefaultSeconds = 5;
int32_t AutoSaveSecondsShown(int32_t Stored);
// The list of open documents matters only for the kinds that name documents.
bool AutoSaveFileListVisible(int32_t KindIndex);
// With "指定文書のみ自動保存" the new-document entry keeps its check state.
bool AutoSaveCheckLocked(int32_t KindIndex, const String& EntryText);

// --- Print.
// The printers that write a file: matched by their exact names.
bool IsPrintToFilePrinter(const String& PrinterName);
// The output file of a print to file: the folder held by the field (else the folder of the
// document) and the shown name; an empty name gives the document's name with "pdf". A typed
// absolute name stands alone.
String PrintOutputFileName(const String& FieldFolder, const String& FieldName, const String& TextFileName);
// Pages From..To within 1..MaxPageNo, From <= To, at least one copy.
bool PrintPagesValid(int32_t FromPageNo, int32_t ToPageNo, int32_t MaxPageNo, int32_t Copies);

// --- Image export.
inline constexpr int32_t ImageSizePresetCount = 7;
inline constexpr int32_t ImageSizePresets[ImageSizePresetCount] = {720, 1280, 1920, 2560, 3840, 4090, 7680};
inline constexpr int32_t ImageSizeCustomIndex = 7;
// The size choice's items: the presets, then "カスタム" (the first item begins with a blank).
inline constexpr const Char* ImageSizeItemsCommaText =
    u" 720ドット,1280ドット,1920ドット,2560ドット,3840ドット,4090ドット,7680ドット,カスタム";
// The choice index for a size: its preset, else the custom item.
int32_t ImageSizeIndex(int32_t Size);
// The size of a preset item: its leading digits (at most four), 1920 when there are none.
int32_t ImageSizeOfItem(const String& Item);

// --- DOCX export.
// The format shown for a stored name: the first of the list for an empty name, else the entry
// equal to it; -1 (nothing shown) for a name no longer in the list.
int32_t OoxmlFormatIndex(const TStringList& Formats, const String& StoredName);
// A script template's name holds "脚本".
bool IsScenarioFormatName(const String& FormatName);
// The template the dialog proposes for a document: the stored one when the list holds it and it
// is of the document's kind (script or not), else the first of the list of that kind, else the
// stored name as it is. A script template leaves out everything before the first scene heading,
// so a novel offered one by default would export as nothing.
String OoxmlFormatForDocument(const TStringList& Formats, const String& StoredName, bool DocumentIsScenario);
