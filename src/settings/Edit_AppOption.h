#pragma once
// TAppOption: everything the editor keeps per user rather than per style or per document: the
// 202 application options (597 .. 798), the lists that belong to no option (regular documents,
// file history, last window files, phrases, web searches, AI prompts, added folders), the caches
// of printer and font measurements and the custom key assignments. It owns the style list and
// the style tab list. The application object creates the one instance on the application ini
// file at start and installs it (SetAppOption); every subsystem reaches the options through it.
//
// The application ini file (UTF-16 LE with a byte-order mark, held whole in memory, written whole
// through an atomic replace, so a crash or a full disk during a write leaves the previous file).
// Sections in the order they are written; a list section holds the keys "1", "2" ... in list
// order:
//   Option          one key per option whose value differs from its default
//   FileRegular     FileHistory   LastWindowFiles (only with AppStartKind askLast)
//   FileUseCount    Phrase        InternetSearch, Ai (only when not the default list)
//   AddPath         Printer       FontData        Key
//   Style_...       the changed built-in styles and the custom styles (TEditStyleList)
//
// Writing never throws: a write that fails is reported once through the program-wide error
// event (RaiseErrorMessage) and the program goes on; the file on the disk stays as it was.
//
// Lists keep bounds (most recent first unless said): file history 30, use counts 30 (highest
// count first), emoji and okurigana histories 20, find and replace histories 30, regular
// documents 100, printers 30, font data 500 (the oldest measured go first), phrases 9; and, as
// read from the file, web searches and AI prompts 100 each, added folders 100, last windows 100,
// key assignments 2000, every other list option 1000. A list read from the file is cut to its
// bound (the file is outside input).
//
// A file that exists but cannot be read (no permission, no regular file, too big) is reported
// once the program can show messages (ReadIniAppOption) and is never written over in this
// process: the program runs with the defaults and leaves the file as it is.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Color.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Type.h"
#include "base/Unit_Value.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_OptionIndex.h"
#include "settings/Edit_StyleList.h"
#include "settings/Unit_TabStyleList.h"

inline constexpr int32_t FileHistoryMaxCount = 30;
inline constexpr int32_t FileUseCountMaxCount = 30;
inline constexpr int32_t RegularFileMaxCount = 100;
inline constexpr int32_t PrinterDataMaxCount = 30;
inline constexpr int32_t FontDataMaxCount = 500;
inline constexpr int32_t PhraseMaxCount = 9;
inline constexpr int32_t EmojiHistoryMaxCount = 20;
inline constexpr int32_t FindHistoryMaxCount = 30;
inline constexpr int32_t WebListMaxCount = 100;       // web searches, AI prompts
inline constexpr int32_t AddPathMaxCount = 100;
inline constexpr int32_t LastWindowMaxCount = 100;
inline constexpr int32_t KeyDataMaxCount = 2000;

// The toolbar's command names when the user has chosen none, on the file tab or on its own bar.
inline constexpr const Char* ToolbarDefaultOnFileTab =
    u"FileSave,Cut,Copy,Paste,Undo,Redo,RegularDeco1,RegularDeco3,RegularDeco7";
inline constexpr const Char* ToolbarDefaultOnToolbar =
    u"FileNew,FileOpen,FileSave,FileAllSaveFile,FileSaveAs,Cut,Copy,Paste,CopyAll,Undo,Redo,InputKakko,"
    u"Replace,ChangeWorkStyle_VerticalToggle,ChangeWorkStyle_VlMarkupEnable,"
    u"ChangeWorkStyle_AozoraMarkupEnable,RestoreScenario,CaretTop,CaretBottom";
// The default lists of web searches and AI prompts: one "caption|text" entry per line.
String DefaultInternetSearchText();
String DefaultAiPromptText();

// The command ids (settings/Edit_CommandMenu.h; not included here: its cmNone would meet others).
enum TCommand : uint16_t;

// A stock phrase ("caption|text") as stored in the settings: a backslash as two backslashes and
// each line break as a backslash and "n", so every text comes back as it was typed. Reading takes
// two backslashes as one, a backslash and "n" as a line break, and keeps any other backslash.
String PhraseToStoredText(const String& Phrase);
String StoredTextToPhrase(const String& Stored);

class TAppOption {
public:
    // Options at their defaults, lists empty, the style list still empty. Without an ini object
    // nothing is read or written.
    TAppOption();
    explicit TAppOption(TMemIniFile* AIniFile);
    TAppOption(const TAppOption&) = delete;
    TAppOption& operator=(const TAppOption&) = delete;
    // Writes the file a last time (unless reset, or the file was never read into the options: a
    // later start that hands its files to the running one and ends must not write its defaults
    // over the running one's settings); never throws.
    virtual ~TAppOption();

    // One field per application option, named like its identifier without "oi".
#include "settings/AppOptionFields.inc"

    // The folder of the application ini file, with "/".
    String AppIniPath;
    TStringList FileRegularTexts;   // full paths, most recent first
    TStringList FileHistoryTexts;   // full paths, most recently opened first
    ALastWindowFile LastWindowFiles;  // filled by the shell at the end
    TStringList LastWindowFilesTexts;
    TStringList PhraseTexts;          // "caption|text", "\n" standing for a line break
    TStringList InternetSearchTexts;  // "caption|URL template"
    TStringList AiPromptTexts;        // "caption|prompt"
    TStringList FilebarGroupAddPathTexts;

    TMemIniFile* IniFile() const { return FIniFile; }
    TEditStyleList& StyleList() const { return *FStyleList; }
    TTabStyleList& StyleTabList() const { return *FStyleTabList; }
    const AKeyData& KeyData() const { return FKeyData; }
    void SetKeyData(const AKeyData& Value) { FKeyData = Value; }
    // Once set (the settings reset), the file is never written again in this process.
    bool ExecutedAppOpionIni = false;
    // The file exists but could not be read: it is left alone (never written) in this process.
    bool IniFileUnreadable() const { return FIniFileUnreadable; }

    // Every option to its default.
    void InitAppOption();
    // Reads the whole file into the object; folders that are missing are created.
    void ReadIniAppOption();
    // Rewrites the whole file. True when it was written (or nothing was to be written: no ini
    // object, or reset); false when writing failed, reported once until a write succeeds again,
    // and false when the file could not be read (it is then left as it is).
    bool WriteIniAppOption();
    // The five folder options: an empty or malformed one takes its default (under the default
    // document folder), and a missing folder is made.
    void ResolveFolders();

    // Generic access to the options 597 .. 798 (others: only Kind; nothing). Records, grids,
    // lists, dates and times travel as their texts.
    RValue GetValue(TOptionIndex OptionIndex) const;
    void SetValue(TOptionIndex OptionIndex, const RValue& Value);
    bool EqualOptionBaseAppOption(TOptionIndex OptionIndex) const;

    // Renames a style everywhere the application keeps its name: the style list, the style tab
    // (and StyleTabCommaText), NewFileStyle, DiaryStyleName and the option files of the documents
    // in FileOptionPath that use it. Documents that are open rename their own options
    // (TEditFileOption::ChangeStyleNameOfFileOption). False when the style list refused.
    bool ChangeStyleName(const String& OldStyleName, const String& NewStyleName);

    // --- Regular documents and file history.
    String GetRegularFileName(int32_t Index) const;
    int32_t FindFileRegular(const String& FileName) const;
    // Moves or inserts the document at the top and writes the file.
    // Both write the file at once.
    void AddRegularFile(const String& FileName);
    void DeleteRegularFile(const String& FileName);
    // Asks first (OnConfirm); true when the list was cleared.
    bool ClearFileRegular();
    // Only a full path is taken; it goes to the top of the history.
    void ReflectHistoryLastOpenFile(const String& FileName);
    bool CleanupFileHistory();
    void FileHistoryDeleteFileName(const String& FileName);
    // The names without folder and extension of the history entries that IsOpen does not claim.
    const TStringList& FileHistoryDelExtNameTexts(const std::function<bool(const String&)>& IsOpen);
    String GetFileGroupAddPathName(int32_t Index) const;

    // --- Use counts, highest count first.
    int32_t GetFileUseCountLength() const { return static_cast<int32_t>(FFileUseCount.size()); }
    String GetFileUseCountFileName(int32_t Index) const;
    int32_t GetFileUseCount(int32_t Index) const;
    void ReflectUseCountLastOpenFile(const String& FileNameWithPathWithExt, int32_t ACount);
    bool ClearUseCount();

    // --- Printers (measured by the drawing layer), newest first.
    int32_t FindPrinter(const String& PrinterName) const;
    RPrinterData GetPrinterData(int32_t Index) const;
    // Stores a measured printer (replacing its entry, else in front), selects it when Select and
    // writes the file. A printer measured only because it is the desktop's default is no choice of
    // the writer's and leaves SelectPrinterName alone.
    void ReflectAndSavePrinterInfo(const RPrinterData& Data, bool Select = true);

    // --- Font data: the measured corrections of fonts as their ini texts, by key (the name in
    // upper case without "@"); the drawing layer measures and reads them.
    String FindFontDataText(const String& FontKey) const;
    void AddFontDataText(const String& FontKey, const String& Text);
    const AString& FontDataTexts() const { return FFontDataTexts; }

    // --- Phrases.
    String GetPhrase(int32_t Index) const;
    // Appends "caption|text" (line breaks stored as "\n"); false when the text is empty or
    // every place is taken.
    bool AddPhrase(const String& Caption, const String& Text);
    bool ClearPhrase();

    // --- Histories.
    void EmojiHistoryAdd(const String& AddEmoji);
    void OkuriganaHistoryAdd(const String& AddOkurigana);
    // Typing: the text was typed into the find input letter by letter, so the entries of the
    // same search a letter shorter or longer give way.
    void FindHistoryAdd(const String& AddFindText, bool Typing = false);
    void ReplaceHistoryAdd(const String& AddReplaceText, bool Typing = false);
    void ChangeFindOptions(TFindOption FindOption);
    SFindOption FindOptions() const;
    bool ClearFindReplaceHistory();

    // --- Key customisation (first entry wins; commands by their names without "cm").
    String GetCustomCommandNameOfShortcut(TShortCut Shortcut) const;
    bool KeyCustomizeIsUseDefaultShortcut(const String& CommandName) const;
    TShortCut GetCustomShortcutOfCommand(const String& CommandName) const;
    // The same questions by command: the command of the first assignment of Shortcut (cmNone
    // for 0 or none; an assignment naming no command gives cmNone); UseDefaultKey of the first
    // assignment of Command (true for cmNone or none); its shortcut (0 for cmNone or none).
    TCommand GetCustomCommandOfShortcut(TShortCut Shortcut) const;
    bool KeyCustomizeIsUseDefaultShortcut(TCommand Command) const;
    TShortCut GetCustomShortcutOfCommand(TCommand Command) const;
    // The toolbar's commands in order: the window style's list (WinStyleToolbarCommand, a comma
    // list of command names) when it is not empty, else ToolbarCommandNameTexts, else the default
    // list for where the toolbar sits. Names that match no command are skipped.
    std::vector<TCommand> GetToolbarCommands(const String& WinStyleToolbarCommand) const;

    // --- Colours.
    // Takes the regular colours, moves the new colour to the front of the history, writes.
    void ReflectRegularHistoryColor(const AGridColor& NewColorRegular, TAlphaColor NewHistoryColor);
    AColor GetColorsRegular() const { return AColor(ColorRegular.begin(), ColorRegular.end()); }
    AColor GetColorsHistory() const { return AColor(ColorHistory.begin(), ColorHistory.end()); }

    // --- Captions of web searches, AI prompts and regular decorations. SelectedText is the
    // pane's selected text or the word at its caret.
    String GetNetSearchCaption(const String& SelectedText, int32_t NetSearchIndex) const;
    String GetAiCaption(const String& SelectedText, bool IsPopupMenu, int32_t AiPromptIndex) const;
    String GetAiPrompt(int32_t AiPromptIndex) const;
    String GetRegularDecoCaptionText(int32_t Index) const;
    String GetRegularDecoCommandText(int32_t Index) const;

    // --- The last choices of the export dialogs; each writes the file.
    void ReflectDialogExportPdfOption(const RDialogExportPdfOption& Value);
    void ReflectDialogExportOoxmlOption(const RDialogExportOoxmlOption& Value);
    void ReflectDialogExportImageOption(const RDialogExportImageOption& Value);

    // Asked before a list is discarded; true for OK. Without a handler nothing is discarded.
    std::function<bool(const String& Mes)> OnConfirm;
    // Called when the options were read (ReadIniAppOption), set to their defaults
    // (InitAppOption) or changed and applied (Reflect): the layers above keep copies of a few
    // values for themselves (the drawing layer's emoji cache folder and switch, the inline IME)
    // and take them here. The application object sets it.
    std::function<void(const TAppOption&)> OnReflect;
    void Reflect() const {
        if (OnReflect) OnReflect(*this);
    }

private:
    void RemoveRegularFile(const String& FileName);
    String GetCompoundValue(TOptionIndex OptionIndex) const;
    void SetCompoundValue(TOptionIndex OptionIndex, const String& Text);
    bool Confirm(const String& Mes) const { return OnConfirm && OnConfirm(Mes); }


    TMemIniFile* FIniFile = nullptr;
    std::unique_ptr<TEditStyleList> FStyleList;
    std::unique_ptr<TTabStyleList> FStyleTabList;
    AUseCount FFileUseCount;
    APrinterData FPrinterData;
    AString FFontDataKeys;  // parallel to FFontDataTexts
    AString FFontDataTexts;
    AKeyData FKeyData;
    std::unique_ptr<TStringList> FFileHistoryDelPathExtNameTexts;
    bool FWriteFailureReported = false;
    bool FIniFileUnreadable = false;
    bool FIniRead = false;
};

// The application's options: the instance the application object installed with SetAppOption,
// or, before that (tools, tests), one with the defaults.
TAppOption& AppOption();
// The application object installs its instance (it keeps the ownership); null goes back to the
// instance with the defaults.
void SetAppOption(TAppOption* Option);
