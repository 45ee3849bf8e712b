#pragma once
// The styles of the previous major version (Vellumo2) as it stored them: one registry key per
// style, one value per field. RVellumo2Style is one such style, RViewInfo how one element of the
// text or page was shown (39 of them per style). Only the import of those styles
// (Edit_Vcl_StyleConvert) uses these records.
//
// Colours are toolkit colour references (TColor: blue, green, red bytes); Vellumo2DefaultColor
// is the "default colour" of an element, Vellumo2NoColor what a colour text that cannot be read
// gives.
//
// The view text of an element is a comma text of up to nine items: Status, FontName, FontSize,
// style name (Normal, Bold, Italic, BoldItalic), Decorate, LineWidth, TextColor, BackColor,
// DecorateColor. Reading resets the element by RViewInfo::Init first, so a missing or empty item
// takes that value, not the element's own default; an empty text leaves the element as it is.

#include <cstdint>

#include "base/Unit_Color.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"

inline constexpr TColor Vellumo2DefaultColor = 0x20000000;
inline constexpr TColor Vellumo2NoColor = 0x1FFFFFFF;

enum TFontStyleEx : int32_t { feDefault, feNormal, feBold, feItalic, feBoldItalic };

struct RViewInfo {
    int32_t Status = 0;  // 0 off; 1 and 2 shown
    String FontName;     // "@" in front: the vertical variant of the font
    double FontSize = 0;  // points
    TFontStyleEx FontStyleEx = feDefault;
    // Line style of the decoration: 1 solid, 2 dotted, 3 and 4 double, 5 hand-drawn, other
    // values none or solid; for the space marks 1 and 2 pick the mark's shape.
    int32_t Decorate = 0;
    double LineWidth = 0;  // 0 or less: no width set
    TColor TextColor = 0;
    TColor BackColor = 0;
    TColor DecorateColor = 0;

    void Init();
    void InitPaperVisible(int32_t AStatus);
};

void TextToViewInfo(RViewInfo& Info, const String& S);
String ViewInfoToText(const RViewInfo& Info);
TFontStyleEx TextToFontStyleEx(const String& S);
String FontStyleExToText(TFontStyleEx Style);

struct RVellumo2Style {
    int32_t DefaultIndex = 0;  // 0 .. 29 a built-in style of Vellumo2, negative one of the user
    bool PaperTileVReverse = false;
    bool PaperTileHReverse = false;
    int32_t AccelerateStartCount = 0;
    int32_t HintPause = 0;
    bool TabVisible = false;
    String Category;
    bool PaperVisible = false;
    bool Orientation = false;  // landscape
    bool PaperTileVertical = false;
    bool VScrollBarVisible = false;
    bool HScrollBarVisible = false;
    bool PageLevelReverse = false;
    int32_t RatioValue = 0;
    int32_t PaperSize = 0;
    int32_t PaperWidth = 0;
    int32_t PaperHeight = 0;
    int32_t PaperLevelDivide = 0;
    int32_t PaperVerticalDivide = 0;
    int32_t StartPageNo = 0;
    int32_t HeaderFooterViewPageCount = 0;
    double PaperMarginLeft = 0;
    double PaperMarginTop = 0;
    double PaperMarginRight = 0;
    double PaperMarginBottom = 0;
    double MarginLeft = 0;
    double MarginTop = 0;
    double MarginRight = 0;
    double MarginBottom = 0;
    double HeaderDistanceX = 0;
    double HeaderDistanceY = 0;
    double FooterDistanceX = 0;
    double FooterDistanceY = 0;
    double Version = 0;
    String Name;
    String HeaderStr;
    String FooterStr;
    RViewInfo PaperMargin, Margin, Header, Footer, PaperDivideLine, PrintRange;
    bool Vertical = false;
    bool ProportionalFont = false;
    bool FreeCaret = false;
    bool ColumnCountAuto = false;
    bool FontSizeAuto = false;
    bool PageRoll = false;
    bool TailHang = false;
    bool TailAdjust = false;
    bool WordWrap = false;
    bool EditIndent = false;
    bool ItemizedStatement = false;
    bool ReadOnly = false;
    bool EofOverUnfilled = false;
    bool BigCaret = false;
    bool LineInfoVerticalRow = false;
    bool LineInfoFillZero = false;
    bool SerifuNameRestore = false;
    bool UseZenkaku = false;
    int32_t ImeControl = 0;
    int32_t PartationCount = 0;
    int32_t ColumnCount = 0;
    int32_t LineInfoStyle = 0;
    int32_t AntiArius = 0;
    int32_t LineCountInPage = 0;
    int32_t TabLength = 0;
    int32_t ViewIndent = 0;
    int32_t GaplineStyle = 0;
    int32_t HashiraIndentCount = 0;
    int32_t TogakiIndentCount = 0;
    int32_t SerifuIndentCount = 0;
    int32_t LineInfoStartMargin = 0;
    int32_t LineInfoInterval = 0;
    int32_t StartLineInfoNo = 0;
    int32_t MaxPageCount = 0;
    int32_t MaxStrCount = 0;
    int32_t BackBmpPosition = 0;
    double LineSpace = 0;
    double ColumnSpace = 0;
    double TextLeftMargin = 0;
    double TextRightMargin = 0;
    double PartationMargin = 0;
    String ViewIndentStr;
    String HangStr;
    String ProhibitTopStr;
    String ProhibitBottomStr;
    String Quote;
    String HashiraHeader;
    String SerifuHeader;
    String SerifuFooter;
    String BackBmp;
    String Exts;
    String HeadingStrs;
    String KeyWordStrs;
    RViewInfo Normal, CaretLine, Select, Find, Heading, Serifu, Url, Mail, KeyWord, VerticalRow,
        ConnectKeisen, LineInfo, CaretLineInfo, MarkLineInfo, ShootedLineInfo, DontShootLineInfo, Rubi,
        Boten, FootNote, FootNoteMark, Unfilled, Caret, GapLine, PageDivideLine, MaxPageDivideLine,
        PartationDivideLine, LineInfoTailLine, ColumnTailLine, ZenkakuSpace, HankakuSpace, Return, Tab,
        Eof;

    // The defaults of a stored style (AccelerateStartCount, HintPause, TabVisible and Category
    // are not stored and keep 0, False and the empty text).
    void Init();
    // "field=value" lines (values in the form the registry holds them), for inspection.
    void GetTexts(TStringList& Texts) const;
};

// How a field is stored in a style's key.
enum TVellumo2ValueKind : int32_t {
    v2kDWord,    // DWORD, an Integer
    v2kFlag,     // text, True exactly when "1"
    v2kDouble,   // 8 raw bytes of an IEEE double
    v2kText,     // text
    v2kView      // text in the view text form
};

// One stored field: its registry value name and where it lives in the record.
struct RVellumo2Field {
    const Char* FieldName;
    const Char* ValueName;
    TVellumo2ValueKind Kind;
    int32_t RVellumo2Style::*Integer;
    bool RVellumo2Style::*Flag;
    double RVellumo2Style::*Double;
    String RVellumo2Style::*Text;
    RViewInfo RVellumo2Style::*View;
};

// Every stored field, in the record's order.
extern const RVellumo2Field Vellumo2Fields[];
extern const int32_t Vellumo2FieldCount;
