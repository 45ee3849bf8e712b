/*
 * Holds the default values of an old style record, the table that ties each stored field to its
 * record member, and the conversion of one element's look to and from its comma text. Init resets
 * a record to plain values and then fills its 39 elements from a table of rows. The field table
 * drives GetTexts, which picks the member pointer by the field's kind and passes elements on to
 * ViewInfoToText. Both tables reach the record through member pointers, so a new field or element
 * needs a table entry as well as a member.
 */
#include "settings/Vcl_Vellumo2Style.h"

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"

namespace {

// Short name for the default colour in the rows below; it marks a colour the element does not set
// itself.
constexpr TColor D = Vellumo2DefaultColor;

// One row of element defaults: the member it belongs to and the nine values Init copies into it.
// The rows are filled by position, so the order of these members must match the order of the
// values in the table.
struct RViewRow {
    RViewInfo RVellumo2Style::*View;
    int32_t Status;
    const Char* FontName;
    double FontSize;
    TFontStyleEx FontStyleEx;
    int32_t Decorate;
    double LineWidth;
    TColor TextColor, BackColor, DecorateColor;
};

// RViewInfo::Init takes this font too, so a change here also alters what an element text without a
// font name gives.
const Char* const PGothic = u"ＭＳ Ｐゴシック";
const Char* const Gothic = u"ＭＳ ゴシック";

// The defaults of the 39 elements (colours BBGGRR).
const RViewRow ViewRows[] = {
    {&RVellumo2Style::PaperMargin, 2, u"", 0, feDefault, -1, -1, D, 0xFFFFFF, D},
    {&RVellumo2Style::Margin, 2, u"", 0, feDefault, -1, -1, D, 0xFFFFFF, D},
    {&RVellumo2Style::Header, 1, PGothic, 9, feNormal, 0, 0, 0x000000, 0xFFFFFF, 0x000000},
    {&RVellumo2Style::Footer, 1, PGothic, 9, feNormal, 0, 0, 0x000000, 0xFFFFFF, 0x000000},
    {&RVellumo2Style::PaperDivideLine, 2, u"", 0, feDefault, 1, 0, D, 0xFFFFFF, 0xAAAAAA},
    {&RVellumo2Style::PrintRange, 2, u"", 0, feDefault, 5, -1, D, D, 0xF0CAA6},
    {&RVellumo2Style::Normal, 1, Gothic, 12, feNormal, 0, 0, 0x432518, 0xEFFCFC, 0x432518},
    {&RVellumo2Style::CaretLine, 2, u"", 0, feDefault, 2, 0, D, D, 0x0D85F2},
    {&RVellumo2Style::Select, 2, u"", 0, feDefault, -1, 0, 0x432518, 0x8DC5F1, 0x432518},
    {&RVellumo2Style::Find, 2, u"", 0, feDefault, 1, 2, D, D, 0x8866AA},
    {&RVellumo2Style::Heading, 1, u"", 0, feBold, 0, 0, 0x432518, 0xE0DCDA, 0x432518},
    {&RVellumo2Style::Serifu, 0, u"", 0, feBold, 0, 0, 0x432518, 0xEFFCFC, 0x432518},
    {&RVellumo2Style::Url, 1, u"", 0, feDefault, 1, 0, 0xFF0000, D, 0xFF0000},
    {&RVellumo2Style::Mail, 1, u"", 0, feDefault, 1, 0, 0x008000, D, 0x008000},
    {&RVellumo2Style::KeyWord, 1, u"", 0, feBold, 0, 0, 0x0000FF, D, 0x0000FF},
    {&RVellumo2Style::VerticalRow, 0, Gothic, 0, feNormal, -1, -1, 0x432518, D, D},
    {&RVellumo2Style::ConnectKeisen, 1, u"", 0, feDefault, 1, 0, D, D, 0x432518},
    {&RVellumo2Style::LineInfo, 1, PGothic, 12, feNormal, 0, 0, 0xEFE4DE, 0x512D1E, 0xEFE4DE},
    {&RVellumo2Style::CaretLineInfo, 2, PGothic, 0, feNormal, 0, 0, 0xE1EFFD, 0x0D85F2, 0xE1EFFD},
    {&RVellumo2Style::MarkLineInfo, 2, PGothic, 0, feNormal, 0, 0, 0xEFE4DE, 0xAF6241, 0xEFE4DE},
    {&RVellumo2Style::ShootedLineInfo, 0, PGothic, 0, feNormal, 0, 0, 0xFFFFFF, 0x6666FF, D},
    {&RVellumo2Style::DontShootLineInfo, 0, PGothic, 0, feNormal, 0, 0, 0xFFFFFF, 0x666666, D},
    {&RVellumo2Style::Rubi, 0, Gothic, 8, feNormal, -1, -1, 0x432518, D, D},
    {&RVellumo2Style::Boten, 0, u"", 0, feNormal, -1, -1, 0x432518, D, D},
    {&RVellumo2Style::FootNote, 0, PGothic, 9, feNormal, -1, -1, 0x432518, 0xEAE5D8, D},
    {&RVellumo2Style::FootNoteMark, 2, u"ＭＳ 明朝", 9, feNormal, -1, -1, 0xB37855, D, D},
    {&RVellumo2Style::Unfilled, 2, u"", 0, feNormal, -1, -1, D, 0xB9E1E3, D},
    {&RVellumo2Style::Caret, 0, u"", 0, feNormal, -1, -1, D, D, 0x0000FF},
    {&RVellumo2Style::GapLine, 0, u"", 0, feNormal, 1, 0, D, D, 0xB9E1E3},
    {&RVellumo2Style::PageDivideLine, 0, u"", 0, feNormal, 1, 0, D, D, 0xB9E1E3},
    {&RVellumo2Style::MaxPageDivideLine, 0, u"", 0, feNormal, 2, 4, D, D, 0x0000FF},
    {&RVellumo2Style::PartationDivideLine, 0, u"", 0, feNormal, 1, 0, D, D, 0x63AAB4},
    {&RVellumo2Style::LineInfoTailLine, 0, u"", 0, feNormal, 1, 0, D, D, 0x63AAB4},
    {&RVellumo2Style::ColumnTailLine, 0, u"", 0, feNormal, 1, 0, D, D, 0x63AAB4},
    {&RVellumo2Style::ZenkakuSpace, 0, u"", 0, feNormal, 1, 0, D, D, 0x63AAB4},
    {&RVellumo2Style::HankakuSpace, 0, u"", 0, feNormal, 1, 0, D, D, 0x63AAB4},
    {&RVellumo2Style::Return, 2, u"", 0, feNormal, -1, -1, D, D, 0x63AAB4},
    {&RVellumo2Style::Tab, 2, u"", 0, feNormal, -1, -1, D, D, 0x63AAB4},
    {&RVellumo2Style::Eof, 2, u"", 0, feNormal, -1, -1, D, D, 0x63AAB4},
};
// Stops the build when a row is added or dropped without adjusting the number. It counts rows
// only: an element listed twice in place of another would pass, and the omitted one would keep the
// zero values of its member initialisers.
static_assert(sizeof(ViewRows) / sizeof(ViewRows[0]) == 39);

}  // namespace

// Each macro fills one member pointer, the one that fits the kind, and leaves the other four null.
// The u"" in front of #F joins with the stringised name to make a char16_t literal. This macro
// takes the registry name separately, for integers whose value name differs from the member's.
#define V2_DWORD(F, NAME) {u"" #F, NAME, v2kDWord, &RVellumo2Style::F, nullptr, nullptr, nullptr, nullptr}
#define V2_FLAG(F) {u"" #F, u"" #F, v2kFlag, nullptr, &RVellumo2Style::F, nullptr, nullptr, nullptr}
#define V2_DOUBLE(F) {u"" #F, u"" #F, v2kDouble, nullptr, nullptr, &RVellumo2Style::F, nullptr, nullptr}
#define V2_TEXT(F) {u"" #F, u"" #F, v2kText, nullptr, nullptr, nullptr, &RVellumo2Style::F, nullptr}
#define V2_VIEW(F) {u"" #F, u"" #F, v2kView, nullptr, nullptr, nullptr, nullptr, &RVellumo2Style::F}
#define V2_INT(F) V2_DWORD(F, u"" #F)

// Two entries have a registry name unlike their member: GaplineStyle is stored as "GapLineStyle"
// and LineInfoStartMargin as "LineInfoStartLineNo". AccelerateStartCount, HintPause and TabVisible
// have no entry, so GetTexts does not list them.
const RVellumo2Field Vellumo2Fields[] = {
    V2_INT(DefaultIndex), V2_FLAG(PaperTileVReverse), V2_FLAG(PaperTileHReverse), V2_TEXT(Category),
    V2_FLAG(PaperVisible), V2_FLAG(Orientation), V2_FLAG(PaperTileVertical), V2_FLAG(VScrollBarVisible),
    V2_FLAG(HScrollBarVisible), V2_FLAG(PageLevelReverse), V2_INT(RatioValue), V2_INT(PaperSize),
    V2_INT(PaperWidth), V2_INT(PaperHeight), V2_INT(PaperLevelDivide), V2_INT(PaperVerticalDivide),
    V2_INT(StartPageNo), V2_INT(HeaderFooterViewPageCount), V2_DOUBLE(PaperMarginLeft),
    V2_DOUBLE(PaperMarginTop), V2_DOUBLE(PaperMarginRight), V2_DOUBLE(PaperMarginBottom),
    V2_DOUBLE(MarginLeft), V2_DOUBLE(MarginTop), V2_DOUBLE(MarginRight), V2_DOUBLE(MarginBottom),
    V2_DOUBLE(HeaderDistanceX), V2_DOUBLE(HeaderDistanceY), V2_DOUBLE(FooterDistanceX),
    V2_DOUBLE(FooterDistanceY), V2_DOUBLE(Version), V2_TEXT(Name), V2_TEXT(HeaderStr), V2_TEXT(FooterStr),
    V2_VIEW(PaperMargin), V2_VIEW(Margin), V2_VIEW(Header), V2_VIEW(Footer), V2_VIEW(PaperDivideLine),
    V2_VIEW(PrintRange), V2_FLAG(Vertical), V2_FLAG(ProportionalFont), V2_FLAG(FreeCaret),
    V2_FLAG(ColumnCountAuto), V2_FLAG(FontSizeAuto), V2_FLAG(PageRoll), V2_FLAG(TailHang),
    V2_FLAG(TailAdjust), V2_FLAG(WordWrap), V2_FLAG(EditIndent), V2_FLAG(ItemizedStatement),
    V2_FLAG(ReadOnly), V2_FLAG(EofOverUnfilled), V2_FLAG(BigCaret), V2_FLAG(LineInfoVerticalRow),
    V2_FLAG(LineInfoFillZero), V2_FLAG(SerifuNameRestore), V2_FLAG(UseZenkaku), V2_INT(ImeControl),
    V2_INT(PartationCount), V2_INT(ColumnCount), V2_INT(LineInfoStyle), V2_INT(AntiArius),
    V2_INT(LineCountInPage), V2_INT(TabLength), V2_INT(ViewIndent), V2_DWORD(GaplineStyle, u"GapLineStyle"),
    V2_INT(HashiraIndentCount), V2_INT(TogakiIndentCount), V2_INT(SerifuIndentCount),
    V2_DWORD(LineInfoStartMargin, u"LineInfoStartLineNo"), V2_INT(LineInfoInterval), V2_INT(StartLineInfoNo),
    V2_INT(MaxPageCount), V2_INT(MaxStrCount), V2_INT(BackBmpPosition), V2_DOUBLE(LineSpace),
    V2_DOUBLE(ColumnSpace), V2_DOUBLE(TextLeftMargin), V2_DOUBLE(TextRightMargin), V2_DOUBLE(PartationMargin),
    V2_TEXT(ViewIndentStr), V2_TEXT(HangStr), V2_TEXT(ProhibitTopStr), V2_TEXT(ProhibitBottomStr),
    V2_TEXT(Quote), V2_TEXT(HashiraHeader), V2_TEXT(SerifuHeader), V2_TEXT(SerifuFooter), V2_TEXT(BackBmp),
    V2_TEXT(Exts), V2_TEXT(HeadingStrs), V2_TEXT(KeyWordStrs), V2_VIEW(Normal), V2_VIEW(CaretLine),
    V2_VIEW(Select), V2_VIEW(Find), V2_VIEW(Heading), V2_VIEW(Serifu), V2_VIEW(Url), V2_VIEW(Mail),
    V2_VIEW(KeyWord), V2_VIEW(VerticalRow), V2_VIEW(ConnectKeisen), V2_VIEW(LineInfo), V2_VIEW(CaretLineInfo),
    V2_VIEW(MarkLineInfo), V2_VIEW(ShootedLineInfo), V2_VIEW(DontShootLineInfo), V2_VIEW(Rubi), V2_VIEW(Boten),
    V2_VIEW(FootNote), V2_VIEW(FootNoteMark), V2_VIEW(Unfilled), V2_VIEW(Caret), V2_VIEW(GapLine),
    V2_VIEW(PageDivideLine), V2_VIEW(MaxPageDivideLine), V2_VIEW(PartationDivideLine),
    V2_VIEW(LineInfoTailLine), V2_VIEW(ColumnTailLine), V2_VIEW(ZenkakuSpace), V2_VIEW(HankakuSpace),
    V2_VIEW(Return), V2_VIEW(Tab), V2_VIEW(Eof),
};
// Computed here because the header declares the array without a size, so other units cannot apply
// sizeof to it.
const int32_t Vellumo2FieldCount = static_cast<int32_t>(sizeof(Vellumo2Fields) / sizeof(Vellumo2Fields[0]));

#undef V2_INT
#undef V2_VIEW
#undef V2_TEXT
#undef V2_DOUBLE
#undef V2_FLAG
#undef V2_DWORD

// Sets all nine members, so nothing of an earlier look survives. These are the fallbacks for items
// missing from an element text and differ from the rows above: Heading, for example, is bold in
// its row but normal after this.
void RViewInfo::Init() {
    Status = 1;
    FontName = PGothic;
    FontSize = 12;
    FontStyleEx = feNormal;
    Decorate = 0;
    LineWidth = 0;
    TextColor = 0x000000;
    BackColor = 0xFFFFFF;
    DecorateColor = 0x000000;
}

// Init has to run first, since it would overwrite the status, font and width set here. The size of
// 12 points, the normal style and black on white remain from it.
void RViewInfo::InitPaperVisible(int32_t AStatus) {
    Init();
    Status = AStatus;
    FontName = Gothic;
    LineWidth = 1;
}

// Case does not matter, so "bold" and "BOLD" both give feBold. An unknown or empty text gives
// feDefault.
TFontStyleEx TextToFontStyleEx(const String& S) {
    const String U = UpperCase(S);
    if (U == u"NORMAL") return feNormal;
    if (U == u"BOLD") return feBold;
    if (U == u"ITALIC") return feItalic;
    if (U == u"BOLDITALIC") return feBoldItalic;
    return feDefault;
}

// feDefault, like a value outside the enumeration, becomes the empty text. TextToViewInfo does not
// pass an empty item to TextToFontStyleEx, so reading it gives the normal style of
// RViewInfo::Init.
String FontStyleExToText(TFontStyleEx Style) {
    switch (Style) {
        case feNormal: return u"Normal";
        case feBold: return u"Bold";
        case feItalic: return u"Italic";
        case feBoldItalic: return u"BoldItalic";
        default: return u"";
    }
}

// Items are taken by position. The text "2,,9,Bold" gives Status 2, the font of RViewInfo::Init, 9
// points and bold; Decorate and LineWidth stay 0, and the colours stay black on white with a black
// decoration.
void TextToViewInfo(RViewInfo& Info, const String& S) {
    if (S.empty()) return;
    // Comes after the test for an empty text, which must leave the element untouched, and before
    // the items, which overwrite single members.
    Info.Init();
    TStringList Items;
    Items.SetCommaText(S);
    // Gives the empty text past the end, so a short text and one with empty items take the same
    // path below.
    auto Item = [&](int32_t Index) { return Index < Items.Count() ? Items[Index] : String(); };
    if (const String T = Item(0); !T.empty()) Info.Status = TextToInt(T, 0);
    if (const String T = Item(1); !T.empty()) Info.FontName = T;
    if (const String T = Item(2); !T.empty()) Info.FontSize = TextToSingle(T, 0);
    if (const String T = Item(3); !T.empty()) Info.FontStyleEx = TextToFontStyleEx(T);
    if (const String T = Item(4); !T.empty()) Info.Decorate = TextToInt(T, 0);
    if (const String T = Item(5); !T.empty()) Info.LineWidth = TextToSingle(T, 0);
    if (const String T = Item(6); !T.empty()) Info.TextColor = TextToColor(T, Vellumo2NoColor);
    if (const String T = Item(7); !T.empty()) Info.BackColor = TextToColor(T, Vellumo2NoColor);
    if (const String T = Item(8); !T.empty()) Info.DecorateColor = TextToColor(T, Vellumo2NoColor);
}

// Writes the nine items in the order TextToViewInfo indexes them. An unset value still adds an
// empty item, because leaving it out would shift the later ones into the wrong members.
String ViewInfoToText(const RViewInfo& Info) {
    TStringList Items;
    Items.Add(IntToText(Info.Status));
    Items.Add(Info.FontName);
    Items.Add(SingleToText(static_cast<float>(Info.FontSize), 2, false));
    Items.Add(FontStyleExToText(Info.FontStyleEx));
    // A negative Decorate, as in the rows with -1, is written empty and reads back as 0. Zero
    // itself is written as a number.
    Items.Add(Info.Decorate < 0 ? String() : IntToText(Info.Decorate));
    // Widths of 0 and below all become the empty item, which reads back as 0, so the difference
    // between -1 and 0 is not kept.
    Items.Add(Info.LineWidth <= 0 ? String() : SingleToText(static_cast<float>(Info.LineWidth), 2, false));
    Items.Add(ColorToText(Info.TextColor));
    Items.Add(ColorToText(Info.BackColor));
    Items.Add(ColorToText(Info.DecorateColor));
    return Items.CommaText();
}

// Assigning a fresh record first clears everything to the member initialisers, so the lines after
// it list just the fields whose default is something else. It must stay first, or it would wipe
// them.
void RVellumo2Style::Init() {
    *this = RVellumo2Style();
    // Negative marks a style of the user; the 0 of the member initialiser would make the record
    // count as a built-in one.
    DefaultIndex = -1;
    VScrollBarVisible = true;
    HScrollBarVisible = true;
    PaperSize = 9;
    PaperLevelDivide = 1;
    PaperVerticalDivide = 1;
    StartPageNo = 1;
    HeaderFooterViewPageCount = 2;
    MarginLeft = MarginTop = MarginRight = MarginBottom = 20;
    HeaderDistanceX = 5;
    HeaderDistanceY = 5;
    FooterDistanceX = 5;
    FooterDistanceY = 15;
    Name = u"旧標準";
    FooterStr = u"&b－ &p －&b";
    ColumnCountAuto = true;
    TailHang = true;
    PartationCount = 1;
    AntiArius = 1;
    TabLength = 4;
    ViewIndent = 1;
    HashiraIndentCount = 4;
    TogakiIndentCount = 4;
    SerifuIndentCount = 2;
    LineInfoInterval = 1;
    StartLineInfoNo = 1;
    LineSpace = 10;
    TextLeftMargin = 8;
    PartationMargin = 12;
    ViewIndentStr = u"※・□■◇◆○●◎§①②③④⑤⑥⑦⑧⑨⑩";
    HangStr = u";.､｡、。，．｣」』）〕］｝〉】";
    ProhibitTopStr = u"]}):;?!ﾞﾟ･~・：；？！゛゜‐’”）〕］｝〉」』】";
    ProhibitBottomStr = u"[{(‘“（〔［｛〈「『【";
    Quote = u">";
    HashiraHeader = u"○●◎□■△▲◇◆";
    SerifuHeader = u"「";
    SerifuFooter = u"」";
    // A comma-separated list, unlike HashiraHeader above, which strings its characters together
    // without separators.
    HeadingStrs = u"□,■,○,●,◎,△,▲,◇,◆,§";
    for (const RViewRow& Row : ViewRows) {
        // The member access binds tighter than ->*, so this picks the element named by Row.View in
        // this record. The row for Normal thus gives 12 points and text colour 0x432518, that is
        // blue 43, green 25, red 18 in hex.
        RViewInfo& V = this->*Row.View;
        V.Status = Row.Status;
        V.FontName = Row.FontName;
        V.FontSize = Row.FontSize;
        V.FontStyleEx = Row.FontStyleEx;
        V.Decorate = Row.Decorate;
        V.LineWidth = Row.LineWidth;
        V.TextColor = Row.TextColor;
        V.BackColor = Row.BackColor;
        V.DecorateColor = Row.DecorateColor;
    }
}

// Appends one line per table entry, in table order, and does not clear Texts first; a caller that
// reuses a list gets the lines added to the old ones.
void RVellumo2Style::GetTexts(TStringList& Texts) const {
    for (int32_t i = 0; i < Vellumo2FieldCount; ++i) {
        const RVellumo2Field& F = Vellumo2Fields[i];
        String Value;
        // The kind decides which member pointer may be used. The others are null, and applying one
        // to the record would be undefined, so a new kind needs its own case here and a macro that
        // fills the matching pointer.
        switch (F.Kind) {
            case v2kDWord: Value = IntToText(this->*F.Integer); break;
            case v2kFlag: Value = this->*F.Flag ? u"1" : u"0"; break;
            // Written as readable number text, although the registry holds these fields as 8 raw
            // bytes. The cast to float limits the precision to about seven digits.
            case v2kDouble: Value = SingleToText(static_cast<float>(this->*F.Double), 2, false); break;
            case v2kText: Value = this->*F.Text; break;
            case v2kView: Value = ViewInfoToText(this->*F.View); break;
        }
        // Uses the member's name, not the registry's: the line reads "GaplineStyle=0" for the
        // value stored as "GapLineStyle".
        Texts.Add(String(F.FieldName) + u"=" + Value);
    }
}
