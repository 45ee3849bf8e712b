#pragma once
// Value records that carry information between the shell, the dialogs and the parts: a
// document's and a script's statistics, the request that opens a value dialog, the entries of the
// command and menu tables, the font status of a text run, which markup notations a document
// reads, the user settings kept in the registry store and the option records of four dialogs.
//
// They belong to the shared vocabulary of base/Unit_Type.h but live in their own header, which
// users include directly (it needs the records of Unit_TypeRecord.h complete).

#include <cstdint>
#include <vector>

#include "base/Unit_Str.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "platform/Vcl_Menu.h"
#include "platform/Vcl_Types.h"

class TStringList;

// The font in which every icon character of the program's own controls is drawn; set when the
// program starts, emptied when it ends.
extern String IconFontName;

// Statistics and metadata of one document, shown by the document-information dialog.
struct RDocumentInfo {
    String Title;
    String Writer;
    String Genre;
    String Numbering;
    String FileNameWithoutPathWithExt;
    String Path;
    int32_t UseCount = 0;
    String FileName;
    TEncodeKind EncodeKind = etResearch;
    bool AllAutoSave = false;
    bool AutoSave = false;
    int32_t Size = 0;  // file size in bytes
    RDate CreateDate;
    RDate FirstLoadDate;
    RDate UpdateDate;
    RTime UpdateTime;
    RDate DeadlineDate;
    int32_t DeadlineCharCount = 0;
    float DeadlineDaihonPageCount = 0;
    float DeadlineScenarioTime = 0;
    float DeadlineGenkoPaperCount = 0;
    int32_t CharCount = 0;
    int32_t CharCountWithoutSpace = 0;
    // Characters by kind (see CountCharKinds).
    int32_t HankakuSpace = 0;
    int32_t HankakuNumber = 0;
    int32_t HanDivideSymbol = 0;
    int32_t HankakuSymbol = 0;
    int32_t HankakuAlphabet = 0;
    int32_t HanKakuKatakana = 0;
    int32_t ZenkakuSpace = 0;
    int32_t ZenkakuNumber = 0;
    int32_t ZenDivideSymbol = 0;
    int32_t ZenkakuSymbol = 0;
    int32_t ZenkakuAlphabet = 0;
    int32_t ZenKakuKatakana = 0;
    int32_t Hiragana = 0;
    int32_t Kanji = 0;
    int32_t Emoji = 0;
    int32_t Fallback = 0;
    int32_t Etc = 0;
    int32_t PageCount = 0;
    int32_t ParagraphCount = 0;
    int32_t LineCount = 0;
    String OptionFileNameWithPathWithExt;

    // Every text empty, etResearch, no auto-save, sizes, dates, deadlines and counters cleared.
    void Init();
};

// Adds the visible characters of Text (hidden elements skipped) to the kind counters of
// DocumentInfo: an emoji to Emoji, every other character to the counter of its kind, kinds 15
// and 19 to Etc. Counters are only added to; the caller clears the record first. Fallback is
// not touched.
void CountCharKinds(const String& Text, RHiddenElements HiddenElements, RDocumentInfo& DocumentInfo);

// Statistics of a script.
struct RScenarioInfo {
    String Title;
    RDate DeadlineInputDate;
    RDate DeadlineDate;
    float DeadlineScenarioTime = 0;
    float DeadlineDaihonPageCount = 0;
    int32_t SceneCount = 0;
    float DaihonPage = 0;
    float SerifuRatio = 0;
    float SerifuAverage = 0;
    float ScenarioTime = 0;
    AString SerifuNames;  // the speakers

    void Init();
};

// The request that opens a value, list or text dialog.
struct RDialogInfo {
    String BigTitle;
    TDialogBigTitleKind BigTitleKind = dtkBig;
    String TitleComment;
    String Title;
    bool AdjustFormHeightMiniLeftTitle = false;
    String Mes;           // message
    String Hint;
    String UnitStr;       // unit label after a number
    String Caption;
    String ItemCommaText; // choices as one comma text
    TStringList* ItemTexts = nullptr;  // choices; not owned
    int32_t Decimal = 0;  // decimals of a number input
    // The bounds a number dialog accepts (both included) when NumberLimited; a value outside is
    // refused in the dialog, which says which numbers it takes.
    bool NumberLimited = false;
    double NumberMin = 0;
    double NumberMax = 0;
    String HintId;        // key of the dialog's hint in the hint file

    void Init();
};

// One entry of the command table.
struct RCommandItem {
    String Caption;
    bool zzz = false;
    String Icon;
    bool CustomDrawIcon = false;
    bool UseDialog = false;  // the command opens a dialog
    TShortCut DefaultShortcut = 0;
    TShortCut CustomizeShortcut = 0;
};
using ACommandItem = std::vector<RCommandItem>;

// One entry of a constant menu table.
struct RMenuItemConst {
    int32_t CommandNo = 0;
    int32_t SubMenuCommandNo = 0;
    bool SubMenuExists = false;
    bool DynamicSubMenu = false;
    bool Separator = false;
    const std::vector<RMenuItemConst>* SubMenuItems = nullptr;  // the sub menu's table; none when absent
};

// One item of a built menu.
struct RMenuItem {
    int32_t Index = 0;
    bool Enable = true;
    bool Check = false;
    String Icon;
    bool CustomDrawIcon = false;
    int32_t CommandNo = 0;
    int32_t SubMenuCommandNo = 0;
    String Caption;
    String MenuCaption;
    String ShortCutText;
    bool UseDialog = false;
    bool Separator = false;
    bool SubMenuExists = false;
    bool DynamicSubMenu = false;

    // Resets every field but MenuCaption, UseDialog and SubMenuExists, which are left as they are.
    void Init();
    // The item of a constant entry, with caption, icon, dialog flag and shortcut texts from the
    // command table entry of its command number (an empty entry for a number outside the table).
    void ReflectMenuItemConst(const RMenuItemConst& Value, const ACommandItem& CommandItems);
};
using AMenuItem = std::vector<RMenuItem>;

// The font of a text run.
struct RFontStatus {
    String FontName;
    bool Bold = false;
    bool Italic = false;
    TAlphaColor TextColor = 0;
    TAlphaColor BackColor = 0;
    float TextOpacity = 0;
    float BackOpacity = 0;

    void Init();
    void Reflect(const String& AFontName, bool ABold, bool AItalic, TAlphaColor ATextColor, TAlphaColor ABackColor,
                 float ATextOpacity, float ABackOpacity);
};

// Which markup notations a document reads.
struct RMarkupStatus {
    bool Enable = false;  // any of the three notations is on
    bool VlMarkupEnable = false;
    bool AozoraMarkupEnable = false;
    bool NovelMarkupEnable = false;
    TNovelKind NovelKind = nlkNarou;  // the web-novel site whose notation is read

    bool operator==(const RMarkupStatus&) const = default;
    void Init();
    void Reflect(bool AVlMarkupEnable, bool AAozoraMarkupEnable, bool ANovelMarkupEnable, TNovelKind ANovelKind);
    bool RubiEnable() const;
    // Ruby read like the Aozora Bunko ruby: the Aozora notation, or a site that writes it so.
    bool AozoraRubiEnable() const;
    // Emphasis dots: own tags, the Aozora notation, or a site with an emphasis-dot notation.
    bool BotenEnable() const;
    // Own tags × 10000 + Aozora × 1000 + web novel × 100 + the site's ordinal.
    int32_t StatusValue() const;
};

// User settings kept in the registry store.
struct RUserInfo {
    String UserMailaddressText;
    String ChatGptApiKeyText;
    String GeminiApiKeyText;
    String SupportIdText;
    bool InformationStop = false;
    String VersionText;
    bool DeleteRegistry = false;

    void Init();
};

struct RDialogPrintOption {
    String PrinterName;
    String TextFileName;
    String PdfFileName;
    int32_t FromPageNo = 1;
    int32_t ToPageNo = 1;
    int32_t MaxPageNo = 1;
    int32_t Copies = 1;
    bool OpenPDF = true;

    void Init();
};

// The comparison of two versions of a document.
struct RDialogDiffOption {
    String OldFileName;
    String NewFileName;
    String ExportFileName;
    bool IsSameAddModify = false;
    bool IsDeleteVisible = false;
    String OldFileNameHistoryCommaText;

    void Init();
};

struct RReplaceDialogOption {
    String FindText;
    String ReplaceText;
    SFindOption FindOptions;
    TStringList* FindHistoryTexts = nullptr;     // not owned
    TStringList* ReplaceHistoryTexts = nullptr;  // not owned

    void Init();
};

struct RSaveOptionDialogOption {
    TAutoSaveKind AutoSaveKind = asCustNewAppli;
    int32_t AutoSaveTimerInterval = 5;  // seconds
    TStringList* OpenFileNamgeWithoutPathExtList = nullptr;  // not owned
    AInteger AutoSaveChecks;
    String DefaultDocumentPath;
    String FileOptionPath;
    bool BackupEnable = false;
    String BackupPath;
    String TrashPath;
    String ImagePath;

    void Init();
};

// The shortcut of a key event: 0 for a key code above 255; else the code (13 when KeyText is
// a lone carriage return) with $2000 for Shift, $4000 for Ctrl and $8000 for Alt.
TShortCut KeyToShortCut(uint16_t Key, const String& KeyText, TShiftState Shift);
