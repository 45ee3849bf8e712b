#pragma once
// The records that settings files keep as one text per ini key or list entry, and the pairs of
// routines that write a record as such a text (...ToIniText) and read it back (IniTextTo...).
// Which key or section holds which text is the settings code's business.
//
// Rules of every text here:
// - Numbers are decimal; Booleans "1" or "0", read as true only for exactly "1".
// - Items are split at every separator; a reader sets only the fields whose item is present
//   (some readers reset the record first, as each says). Extra items are ignored, numbers that
//   do not read give the documented defaults, and an ordinal outside its enumeration reads as
//   its default.
// - Numbers are brought into the ranges their records allow (window placements, printable
//   areas, sizes, indents, counts), and a date or time no calendar or clock has is none: the
//   texts are outside input.
// - Items that can hold a "," (printer, file, folder, template and font names, shortcut texts)
//   are written with EncodeRecordTextItem, so a "," inside them never shifts later items.
//   Texts written before this rule hold no escapes and read back the same.

#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"
#include "platform/Vcl_Menu.h"

// "," is written "%2C"; a "%" that would otherwise start "%2C" or "%25" is written "%25". Any
// other "%" stays as it is, so names such as "100%.txt" are stored unchanged.
String EncodeRecordTextItem(const String& Text);
String DecodeRecordTextItem(const String& Text);

// A printer's usable area.
struct RPrinterData {
    String PrinterName;
    int32_t Dpi = 600;
    RDim A4PrintRangeDim{4820, 6874};  // the printable area of an A4 page in printer dots
    RDim B5PrintRangeDim{4158, 5930};

    void Init() { *this = RPrinterData(); }
    // The B5 area comes before the A4 area.
    void ReflectPrinterData(const String& AName, int32_t ADpi, const RDim& AB5PrintRange,
                            const RDim& AA4PrintRange);
};
using APrinterData = std::vector<RPrinterData>;

struct RUseCount {
    String Name;
    int32_t Count = 0;

    void Init() { *this = RUseCount(); }
    void ReflectUseCount(const String& AName, int32_t ACount) { Name = AName; Count = ACount; }
};
using AUseCount = std::vector<RUseCount>;

// One entry of the custom key map.
struct RKeyData {
    TShortCut Shortcut = 0;
    String CommandName;  // the command identifier
    bool UseDefaultKey = true;

    void Init() { *this = RKeyData(); }
    void ReflectKeyData(TShortCut AShortCut, const String& ACommandName) {
        Shortcut = AShortCut;
        CommandName = ACommandName;
    }
    String ShortcutText() const;
};
using AKeyData = std::vector<RKeyData>;

// The documents of one window kept in a last-window text; further names are dropped on reading
// (the text is outside input, and each name is a document opened at start).
inline constexpr int32_t LastWindowFileMaxDocuments = 100;

// One window as it was when the program last ended.
struct RLastWindowFile {
    RWindowLayout WindowLayout;
    int32_t FileIndex = -1;  // the active tab, -1 none
    AString FileNamesWithPathWithExt;  // the open documents in tab order

    void Init() { *this = RLastWindowFile(); }
    bool IsEmpty() const { return FileIndex < 0; }
};
using ALastWindowFile = std::vector<RLastWindowFile>;

// The choices of the character-type unification.
struct RCharTypeUnityOption {
    TCharTypeUnityOptionNumber Number = ctunNone;
    TCharTypeUnityOption Alphabet = ctuNone;
    TCharTypeUnityOption Katakana = ctuNone;
    TCharTypeUnityOptionSymbol Symbol = ctusNone;
    TCharTypeUnityOptionDecimal Decimal = ctudNone;
    AInteger SymbolChars;  // the symbols chosen in the unification dialog

    void Init() { *this = RCharTypeUnityOption(); }
};

struct RDialogExportPdfOption {
    bool OpenFile = true;  // open the file after export
    TExportPageStatus Status = epsBody;
    SExportPdfIntroKind IntroKinds;
    bool DateOnCover = false;

    void Init() { *this = RDialogExportPdfOption(); }
};

struct RDialogExportOoxmlOption {
    bool OpenFile = true;
    String OoxmlFormatName;  // the template's name
    String FontName;
    TExportPageStatus Status = epsBody;
    SExportOoxmlIntroKind IntroKinds;
    bool DateOnCover = false;
    TSceneNumberKind SceneNumberKind = dsnkMaru;
    int32_t IndentHashira = 1;  // half-width columns of scene headings
    int32_t IndentTogaki = 3;   // of stage directions
    int32_t IndentSerifu = 1;   // of speech
    bool HashiraNextNoEmptyParagraph = false;
    bool SerifuNameRestore = false;

    void Init() { *this = RDialogExportOoxmlOption(); }
};

// The largest side of an exported image read from the settings, in pixels.
inline constexpr int32_t ExportImageMaxSize = 16384;

struct RDialogExportImageOption {
    TImageFileKind ImageFileKind = ifkPng;
    String Path;
    String FileName;
    bool OpenFile = false;
    int32_t ImageSize = 1920;  // pixels
    bool TransparentBack = false;

    void Init() { *this = RDialogExportImageOption(); }
    // FileName is not looked at.
    bool IsEmpty() const;
};

// yyyymmdd; empty for an empty date.
String DateToIniText(const RDate& Date);
void IniTextToDate(RDate& Date, const String& Text);
// hhmm; empty for an empty time.
String TimeToIniText(const RTime& Time);
void IniTextToTime(RTime& Time, const String& Text);

// MonitorIndex, Left, Top, Width, Height, Maximized joined by "," (or by "|" for the bar text);
// an empty layout writes the empty text, and the empty text reads as a new window's layout.
String WindowLayoutToIniText(const RWindowLayout& Layout);
void IniTextToWindowLayout(RWindowLayout& Layout, const String& Text);
String WindowLayoutToBarText(const RWindowLayout& Layout);
void BarTextToWindowLayout(RWindowLayout& Layout, const String& Text);

String PrinterDataToIniText(const RPrinterData& PrinterData);
void IniTextToPrinterData(RPrinterData& PrinterData, const String& Text);
String UseCountToIniText(const RUseCount& UseCount);
void IniTextToUseCount(RUseCount& UseCount, const String& Text);
String DocumentLocationToIniText(const RDocumentLocation& Location);
void IniTextToDocumentLocation(RDocumentLocation& Location, const String& Text);
String KeyDataToIniText(const RKeyData& KeyData);
void IniTextToKeyData(RKeyData& KeyData, const String& Text);
String LastWindowFileToIniText(const RLastWindowFile& LastWindowFile);
// False when the text is not one the writer makes (no comma, a layout that is not six numbers
// joined by "|", an index that is no number): the record then holds what could be read, and
// callers drop it rather than keep a window made up of damage.
bool IniTextToLastWindowFile(RLastWindowFile& LastWindowFile, const String& Text);
// Number, Alphabet, Katakana, Symbol and the chosen symbols joined by "|"; Decimal is not kept.
String CharTypeUnityOptionToIniText(const RCharTypeUnityOption& Option);
void IniTextToCharTypeUnityOption(RCharTypeUnityOption& Option, const String& Text);
String ExportPdfOptionToIniText(const RDialogExportPdfOption& Option);
void IniTextToExportPdfOption(RDialogExportPdfOption& Option, const String& Text);
String ExportOoxmlOptionToIniText(const RDialogExportOoxmlOption& Option);
void IniTextToExportOoxmlOption(RDialogExportOoxmlOption& Option, const String& Text);
String ExportImageOptionToIniText(const RDialogExportImageOption& Option);
void IniTextToExportImageOption(RDialogExportImageOption& Option, const String& Text);
