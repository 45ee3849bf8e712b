/*
 * Turns line text and markup records into the per-character data of a view line. MakeViewChars
 * builds the characters with their classification flags and, in vertical writing, their glyph
 * corrections. The Reflect methods of RViewCharValue convert one markup item to a common form,
 * which RViewChar::ReflectValues then merges into a character. That merge comes after the
 * building, so corrections and classifications follow the original text even when markup replaces
 * the character. The kanbun routines work apart from this, from the two mark strings alone.
 */
#include "document/Unit_ViewChar.h"

#include <algorithm>
#include <iterator>

#include "base/Unit_Str.h"
#include "document/Unit_GreekLetters.h"
#include "platform/Vcl_String.h"

// Example with a one-element return mark: without okurigana the result is 1 in vertical writing
// and 0 in horizontal; with five okurigana both give 3, because the okurigana's excess of 3 is
// already longer than the mark.
int32_t GetKanbunSpaceCharLength(const String& KaeriStr, const String& OkuriStr, bool Vertical) {
    const int32_t K = Length(KaeriStr);
    const int32_t O = Length(OkuriStr);
    if (K == 0 && O <= 2) return 0;
    const int32_t Extra = std::max(0, O - 2);
    // Must stand before the vertical test: these marks are two elements long, so that test would
    // return 2 where a single cell is wanted. With four okurigana the excess of 2 wins over the
    // minimum of 1.
    if (KaeriStr == u"㆒㆑" || KaeriStr == u"一レ") return std::max(1, Extra);
    if (Vertical && K > 0 && Extra < K) return K;
    return Extra;
}

int32_t GetKanbunSideLength(const String& KaeriStr, const String& OkuriStr, bool Vertical, int32_t FontHeight,
                            float KanbunFontSizeRatio) {
    const int32_t N = GetKanbunSpaceCharLength(KaeriStr, OkuriStr, Vertical);
    // Without room there is no side length at all, so the extra 2 pixels below are not added to a
    // character that needs no cell.
    if (N <= 0) return 0;
    const int32_t First = TruncPixels(static_cast<double>(FontHeight * N) * KanbunFontSizeRatio);
    // At a font height of 20 and a ratio of 0.5, one cell gives 10 + 2 = 12 pixels.
    if (N == 1) return First + 2;
    return First + (N - 1) * TruncPixels(static_cast<double>(FontHeight) * KanbunFontSizeRatio * 0.8);
}

// ---------------------------------------------------------------------------------------------
// Markup values
// ---------------------------------------------------------------------------------------------

TCharStatus SmallCharKindToCharStatus(TSmallCharKind Kind) {
    // Kinds not listed fall to csNone, which callers have to test before including the result in a
    // status set, as ReflectVlMarkup does.
    switch (Kind) {
    case sckVerticalRow: return csVerticalRow;
    case sckSmallUpper: return csSmallUpper;
    case sckSmallUnder: return csSmallUnder;
    case sckWarichu: return csWarichu;
    case sckKaeri: return csKaeri;
    case sckOkuri: return csOkuri;
    case scNotemarkTarget: return csNoteTarget;
    default: return csNone;
    }
}

void RViewCharValue::ReflectColorAndLine(TAlphaColor ATextColor, TAlphaColor ABackColor, float ABackOpacity,
                                         const RLineProperty& ALineProperty) {
    // No status flag is set for these values. The colours and the opacity still reach the
    // characters, since ReflectValues tests the values themselves and not the flags; a colour or
    // opacity of 0 therefore changes nothing there.
    TextColor = ATextColor;
    BackColor = ABackColor;
    BackOpacity = ABackOpacity;
    LineProperty = ALineProperty;
}

void RViewCharValue::ReflectVlMarkup(const RVlMarkupInfo& I) {
    // Clearing first lets one record be reused for item after item; otherwise attributes of the
    // previous item would stay set and spread to this item's range.
    Init();
    // From here on a flag and its value are set together, and just when the item really carries
    // the attribute. Zero means "not given" for colours, scale and opacities, so an item cannot
    // ask for colour value 0 or for full transparency.
    if (I.Bold) Status.Include(csBold);
    if (I.Italic) Status.Include(csItalic);
    if (I.Emphasis) Status.Include(csEmphasis);
    if (!I.FontName.empty()) {
        Status.Include(csFontName);
        FontName = I.FontName;
    }
    if (I.FontScale != 0) {
        Status.Include(csFontScale);
        FontScale = I.FontScale;
    }
    if (I.TextColor != 0) {
        Status.Include(csTextColor);
        TextColor = I.TextColor;
    }
    if (I.BackColor != 0) {
        Status.Include(csBackColor);
        BackColor = I.BackColor;
    }
    if (I.TextOpacity > 0) {
        Status.Include(csTextOpacity);
        TextOpacity = I.TextOpacity;
    }
    if (I.BackOpacity > 0) {
        Status.Include(csBackOpacity);
        BackOpacity = I.BackOpacity;
    }
    if (LinePropertyHasLine(I.LineProperty)) {
        Status.Include(csBosen);
        LineProperty = I.LineProperty;
    }
    if (I.VerticalRow) {
        Status.Include(csVerticalRow);
        VerticalRow = true;
    }
    if (I.Warichu) {
        Status.Include(csWarichu);
        Warichu = true;
    }
    // SmallCharKind and the separate fields may name the same attribute, for example csKaeri here
    // and again with KaeriStr below. Status is a set, so the second Include has no further effect.
    if (const TCharStatus Small = SmallCharKindToCharStatus(I.SmallCharKind); Small != csNone) Status.Include(Small);
    if (!I.KaeriStr.empty()) {
        Status.Include(csKaeri);
        KaeriStr = I.KaeriStr;
    }
    if (!I.OkuriStr.empty()) {
        Status.Include(csOkuri);
        OkuriStr = I.OkuriStr;
    }
    if (I.BotenKind != btNone) {
        Status.Include(csBoten);
        BotenKind = I.BotenKind;
    }
    if (I.BotenKindReverse != btNone) {
        Status.Include(csBotenReverse);
        BotenKindReverse = I.BotenKindReverse;
    }
    if (!I.RubiStr.empty()) {
        Status.Include(csRubi);
        RubiStr = I.RubiStr;
    }
    if (!I.RubiStrReverse.empty()) {
        Status.Include(csRubiReverse);
        RubiStrReverse = I.RubiStrReverse;
    }
    if (I.NoteTarget) {
        Status.Include(csNoteTarget);
        NoteTarget = true;
    }
}

void RViewCharValue::ReflectAozoraMarkup(const RAozoraMarkupInfo& I, const RLineProperty& StandardLineProperty,
                                         bool Vertical) {
    Init();
    const TAozoraKind K = I.Kind;
    // The kinds are matched by ranges of enumerator values, so the order of TAozoraKind matters: a
    // kind inserted inside one of these ranges is taken by that branch and never reaches the
    // switch.
    if (K >= akGomaBoten && K <= akBatuBoten) {
        Status.Include(csBoten);
        // Maps by distance from the start of the range: akGomaBoten + 2 becomes btGomaBoten + 2.
        // This needs both enumerations to list the emphasis marks in the same order without gaps;
        // the left-side range below relies on the same order.
        BotenKind = static_cast<TBotenKind>(K - akGomaBoten + btGomaBoten);
    } else if (K >= akLeftGomaBoten && K <= akLeftBatuBoten) {
        Status.Include(csBotenReverse);
        BotenKindReverse = static_cast<TBotenKind>(K - akLeftGomaBoten + btGomaBoten);
    } else if (K >= akUnderLine && K <= akGyocyuKaikakomi) {
        Status.Include(csBosen);
        // The standard line is copied first and then adjusted for the kind, so whatever
        // ReflectAozoraKind leaves alone keeps the standard setting, and the caller's record is
        // not changed.
        LineProperty = StandardLineProperty;
        LineProperty.ReflectAozoraKind(K);
    } else if (K >= akHeading3 && K <= akSmallFontScale) {
        Status.Include(csFontScale);
        FontScale = I.FontScale;
    } else {
        switch (K) {
        case akTextColor:
            Status.Include(csTextColor);
            TextColor = I.TextColor();
            break;
        case akBackColor:
            Status.Include(csBackColor);
            BackColor = I.BackColor();
            break;
        case akBold: Status.Include(csBold); break;
        case akItalic: Status.Include(csItalic); break;
        case akEmphasis: Status.Include(csEmphasis); break;
        case akVerticalRow:
            // In horizontal writing the value stays as Init left it, so applying it to a character
            // has no effect. The VerticalRow field is not set here; ReflectValues goes by the
            // status flag.
            if (Vertical) Status.Include(csVerticalRow);
            break;
        case akSmallUpper: Status.Include(csSmallUpper); break;
        case akSmallUnder: Status.Include(csSmallUnder); break;
        case akWarichu: Status.Include(csWarichu); break;
        case akKunten:
            Status.Include(csKaeri);
            KaeriStr = String(I.KaeriStr());
            break;
        case akOkuri:
            Status.Include(csOkuri);
            OkuriStr = String(I.OkuriStr());
            break;
        case akReplaceChar:
            Status.Include(csReplaceChar);
            // The replacement ends up in the character's OneChar through ReflectValues.
            // CharTopElement and CharLength keep describing the original text, so positions in the
            // line do not shift.
            ReplaceChar = I.ReplaceChar();
            break;
        default: break;
        }
    }
}

void RViewCharValue::ReflectNovelMarkup(const RNovelMarkupInfo& I) {
    // A markup kind other than the two below leaves the value empty, and merging it changes
    // nothing.
    Init();
    if (I.MarkupKind == nlmkRubi) {
        Status.Include(csRubi);
        RubiStr = I.RubiText;
    } else if (I.MarkupKind == nlmkBoten) {
        Status.Include(csBoten);
        BotenKind = I.BotenKind;
    }
}

// ---------------------------------------------------------------------------------------------
// View characters
// ---------------------------------------------------------------------------------------------

void RViewChar::ReflectValues(const RViewCharValue& V) {
    // Values are layered: flags accumulate and are not removed, while for the other attributes the
    // value applied last wins. Unset attributes keep what an earlier item gave, so nested markup
    // must be applied in the order in which it should override. Of ruby texts and the line
    // property only the status flags arrive here.
    Status = Status + V.Status;
    if (V.TextColor != 0) TextColor = V.TextColor;
    if (V.BackColor != 0) BackColor = V.BackColor;
    // An opacity of 0 counts as unset, so the character keeps its initial opacity of 1 or the one
    // from an earlier value.
    if (V.TextOpacity > 0) TextOpacity = V.TextOpacity;
    if (V.BackOpacity > 0) BackOpacity = V.BackOpacity;
    if (V.BotenKind != btNone) BotenKind = V.BotenKind;
    if (V.BotenKindReverse != btNone) BotenKindReverse = V.BotenKindReverse;
    if (!V.KaeriStr.empty()) KaeriStr = V.KaeriStr;
    if (!V.OkuriStr.empty()) OkuriStr = V.OkuriStr;
    if (!V.ReplaceChar.empty()) OneChar = V.ReplaceChar;
    if (!V.FontName.empty()) FontName = V.FontName;
    if (V.FontScale != 0) FontScale = V.FontScale;
    if (V.NoteTarget) NoteTarget = true;
    // Noted text and the note's mark are separate: NoteTarget alone leaves SmallChar.Kind
    // untouched, and scNotemarkTarget is missing from the list of kinds below, so the kind comes
    // from this branch.
    if (V.NoteMark) {
        NoteMark = true;
        NoteNumber = V.NoteNumber;
        SmallChar.Kind = scNotemarkTarget;
    }
    // A value that makes only a small-character run sets the run's kind.
    static constexpr TSmallCharKind Kinds[] = {sckVerticalRow, sckSmallUpper, sckSmallUnder,
                                               sckWarichu, sckKaeri, sckOkuri};
    // The comparison is for equality, not membership: a value with csWarichu alone sets the kind,
    // one with csWarichu and csBold does not, although both flags still reach Status. The kinds
    // exclude one another, so the search ends at the first match.
    for (TSmallCharKind Kind : Kinds)
        if (V.Status == SCharStatus{SmallCharKindToCharStatus(Kind)}) {
            SmallChar.Kind = Kind;
            return;
        }
    if (V.SerifuNameRestoreCharLength > 0) SerifuNameRestoreCharLength = V.SerifuNameRestoreCharLength;
}

bool RViewChar::HorizontalWritingOnVertical(bool Vertical, bool IsGDI, bool /*IsMeiryo*/) const {
    // Horizontal writing has no characters set across the line, whatever flags the character
    // carries. Below, surrogates and emoji count under GDI alone, whereas csVerticalRow and
    // csGreece count on both drawing platforms.
    if (!Vertical) return false;
    // A letter with combining marks is drawn as its letter is: a full-width one upright in one
    // piece, a half-width one lying in the column like the letters around it, its marks turned
    // with it (set across, an accented Latin letter stood upright among letters on their sides,
    // its accent over the cell before it).
    return Status.Contains(csVerticalRow) || (IsGDI && (Status.Contains(csSurrogate) || Status.Contains(csEmoji))) ||
           (Status.Contains(csCombining) && !Status.Contains(csHankaku)) || Status.Contains(csGreece);
}

int32_t RViewChar::GetKanbunSpaceCharLength(bool Vertical) const {
    // The leading :: is needed: inside the class the plain name finds this member, which hides the
    // free function of the same name.
    return ::GetKanbunSpaceCharLength(KaeriStr, OkuriStr, Vertical);
}

int32_t RViewChar::GetKanbunSpaceCharWidth(bool Vertical, int32_t FontHeight, float KanbunFontSizeRatio) const {
    return GetKanbunSideLength(KaeriStr, OkuriStr, Vertical, FontHeight, KanbunFontSizeRatio);
}

void RViewChar::Assign(const RViewChar& V) {
    // Status is replaced as a whole, not merged as in ReflectValues. Fields not listed, such as
    // CharTopElement, CharLength, FontName and FontScale, keep the target's own values, and a
    // field added to the record is not copied until it is listed here.
    OneChar = V.OneChar;
    Status = V.Status;
    TextColor = V.TextColor;
    BackColor = V.BackColor;
    TextOpacity = V.TextOpacity;
    BackOpacity = V.BackOpacity;
    BotenKind = V.BotenKind;
    TabLength = V.TabLength;
    SmallChar = V.SmallChar;
    KaeriStr = V.KaeriStr;
    OkuriStr = V.OkuriStr;
    Leading = V.Leading;
    LeadingForSpecialVertical = V.LeadingForSpecialVertical;
    ContinueKind = V.ContinueKind;
}

// ---------------------------------------------------------------------------------------------
// Making the characters of a line
// ---------------------------------------------------------------------------------------------

RViewCharOption ViewCharOption;

namespace {

constexpr const char16_t* OpeningBrackets = u"「『（〔｛［〈《【〖〘〚｟";
constexpr const char16_t* ClosingBrackets = u"」』）〕｝］〉》】〗〙〛｠";
constexpr const char16_t* GreekLetters = u"αβγδεζηθλμνξπρσφχψωΔΓΘΣΩ";
// In this and the three following lists the position of a kana selects its entry in the matching
// table of offsets. Inserting, removing or moving a kana shifts the offsets of those after it, so
// list and values must change together.
constexpr const char16_t* HiraganaList =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんゐゑ";
constexpr const char16_t* KatakanaList =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンヰヱ";
constexpr const char16_t* DakuonList =
    u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ";
constexpr const char16_t* YouonList = u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォヵㇰヶㇱㇲッㇳㇴㇵㇶㇷㇷ゚ㇸㇹㇺャュョㇻㇼㇽㇾㇿヮ";

// A substring search, so a character of several elements matches only where the list holds that
// exact sequence; a kana followed by a combining mark is not found under its plain kana.
bool InList(const String& OneChar, const char16_t* List) { return !OneChar.empty() && Pos(OneChar, List) > 0; }

// The vertical corrections, in the order they apply: a later rule overwrites the offset of an
// earlier one. A rule with a Value sets the special vertical offset; Rotate turns the character.
struct RVerticalRule {
    // Members are named by pointer and not by value, so the constant tables work with whichever
    // option record is passed, including a worker's own copy.
    bool RViewCharOption::*Enable;
    const char16_t* Chars;
    float RViewCharOption::*Value;  // nullptr: no offset
    bool Rotate;
};

// Several rules may fit one character. For "：" with both leading rules enabled, the GDI offset
// stands because it comes later, and the rotation between them is kept along with it.
const RVerticalRule FirstVerticalRules[] = {
    {&RViewCharOption::DW_VerticalKakkoLeadingEnable, OpeningBrackets, &RViewCharOption::DW_VerticalKakkoLeading, false},
    {&RViewCharOption::DW_VerticalIchiLeadingEnable, u"一", &RViewCharOption::DW_VerticalIchiLeading, false},
    {&RViewCharOption::DW_VerticalCyouonLeadingEnable, u"ー", &RViewCharOption::DW_VerticalCyouonLeading, false},
    {&RViewCharOption::DW_VerticalCologneLeadingEnable, u"：", &RViewCharOption::DW_VerticalCologneLeading, false},
    {&RViewCharOption::DW_VerticalCologneRotate90Enable, u"：", nullptr, true},
    {&RViewCharOption::GDI_VerticalCologneLeadingEnable, u"：", &RViewCharOption::GDI_VerticalCologneLeading, false},
    {&RViewCharOption::DW_VerticalNonokagiOkosiLeadingEnable, u"〝", &RViewCharOption::DW_VerticalNonokagiOkosiLeading,
     false},
    {&RViewCharOption::GDI_VerticalNonokagiOkosiLeadingEnable, u"〝",
     &RViewCharOption::GDI_VerticalNonokagiOkosiLeading, false},
    {&RViewCharOption::GDI_VerticalNonokagiUkeLeadingEnable, u"〟", &RViewCharOption::GDI_VerticalNonokagiUkeLeading,
     false},
};

struct RKanaRule {
    bool RViewCharOption::*Enable;
    const char16_t* List;
    ASingle RViewCharOption::*Values;
};

const RKanaRule KanaRules[] = {
    {&RViewCharOption::VerticaHiraganaLeadingEnable, HiraganaList, &RViewCharOption::VerticaHiraganaLeading},
    {&RViewCharOption::VerticaKatakanaLeadingEnable, KatakanaList, &RViewCharOption::VerticaKatakanaLeading},
    {&RViewCharOption::VerticaDakuonLeadingEnable, DakuonList, &RViewCharOption::VerticaDakuonLeading},
    {&RViewCharOption::VerticaYouonLeadingEnable, YouonList, &RViewCharOption::VerticaYouonLeading},
};

const RVerticalRule LastRotateRules[] = {
    {&RViewCharOption::GDI_VerticalCologneRotate90Enable, u"：", nullptr, true},
    {&RViewCharOption::DW_VerticalSemiCologneRotate90Enable, u"；", nullptr, true},
    // The angle brackets here are the technical ones (U+2329, U+232A), which a vertical font sets
    // lying down; the CJK brackets 〈〉 have upright vertical forms and are not turned.
    {&RViewCharOption::GDI_VerticalArrowRotate90Enable, u"←→↑↓―─│\u2329\u232A", nullptr, true},
    {&RViewCharOption::DW_VKakkoOkosiRotate90Enable, OpeningBrackets, nullptr, true},
    {&RViewCharOption::DW_VKakkoUkeRotate90Enable, ClosingBrackets, nullptr, true},
};

void SetLeading(RViewChar& C, float Value) {
    // The flag marks the offset as present, so a value of 0 is still a set offset and can cancel
    // one set by an earlier rule.
    C.AddStatus(csSpecialVerticalLeading);
    C.LeadingForSpecialVertical = Value;
}

void ApplyRules(RViewChar& C, const RViewCharOption& O, const RVerticalRule* Rules, size_t Count) {
    for (size_t I = 0; I < Count; ++I) {
        const RVerticalRule& R = Rules[I];
        // A rule that does not fit is skipped and the loop runs on to the end, which is what lets
        // later rules override earlier ones.
        if (!(O.*R.Enable) || !InList(C.OneChar, R.Chars)) continue;
        if (R.Rotate) C.AddStatus(csCharRotate90);
        if (R.Value != nullptr) SetLeading(C, O.*R.Value);
    }
}

void ApplyVerticalCorrections(RViewChar& C, const RViewCharOption& O) {
    ApplyRules(C, O, FirstVerticalRules, std::size(FirstVerticalRules));
    for (const RKanaRule& R : KanaRules) {
        if (!(O.*R.Enable)) continue;
        const int32_t P = C.OneChar.empty() ? 0 : Pos(C.OneChar, R.List);
        if (P == 0) continue;
        // The kana's place in its list, counted in characters ("ㇷ゚" is one).
        const size_t N = static_cast<size_t>(GetCharLength(Copy(R.List, 1, P - 1)) + 1);
        const ASingle& Values = O.*R.Values;
        // For "ㇸ" P is 31: 30 elements stand before it, but they are 29 characters, so N is 30 and
        // the offset is Values[29]. A table shorter than the list leaves the remaining kana
        // without a correction.
        if (Values.size() >= N) SetLeading(C, Values[N - 1]);
    }
    const float Y = O.Rotate90Leading.Y;
    // Used by the font-specific rules below, which turn a bracket and replace any offset that the
    // tables gave it by the one common to rotated glyphs.
    auto RotateWithLeading = [&] {
        C.AddStatus(csCharRotate90);
        SetLeading(C, Y);
    };
    if (O.VerticalYuFont && InList(C.OneChar, u"〚〛")) RotateWithLeading();
    if (O.VerticalFallBackYuFont && C.Status.Contains(csFallback)) {
        // The opening bracket "〚" fits this line and the next; the order gives it the rotation
        // offset in the end instead of 0.5.
        if (InList(C.OneChar, OpeningBrackets) && O.DrawPlatformDirectWrite) SetLeading(C, 0.5f);
        if (InList(C.OneChar, u"〚〛")) RotateWithLeading();
    }
    if (O.VerticalVLPGothic && InList(C.OneChar, u"｝［］《》〖〗〘〙〚〛｟｠")) RotateWithLeading();
    if (O.VerticalVLGothic && InList(C.OneChar, u"（）｛｝［］《》〖〗〘〙〚〛")) RotateWithLeading();
    // These rules only turn characters, so the offsets chosen above survive them.
    ApplyRules(C, O, LastRotateRules, std::size(LastRotateRules));
    if (O.GDIVerticalGennoFont && C.Status.Contains(csHankaku)) C.AddStatus(csCharRotate90);
    if (O.MicrosoftPrinttoPDFVerticalNoto && InList(C.OneChar, u"（）")) C.AddStatus(csCharRotate90);
}

}  // namespace

// The size test admits single-element text alone. Without it a run of neighbouring letters in the
// list, such as "αβ", would pass as one letter.
bool IsUprightGreekLetter(const String& OneChar) { return OneChar.size() == 1 && InList(OneChar, GreekLetters); }

AViewChars MakeViewChars(const String& ViewText, const AInteger& ViewCharTopElements, bool Vertical,
                         bool KutotenKagikakkoEnable, bool DashEnable, bool ThreePointLeaderEnable,
                         TWrapMeasure* Measure, const RViewCharOption& O) {
    // Empty text gives an empty vector without the unused entry 0, so callers must check for that
    // before indexing. Text without visible characters gives entry 0 alone.
    if (ViewText.empty()) return AViewChars();
    const size_t Count = ViewCharTopElements.size();
    AViewChars Result(Count + 1);
    for (size_t I = 0; I < Count; ++I) {
        RViewChar& C = Result[I + 1];
        const int32_t Top = ViewCharTopElements[I];
        C.CharTopElement = Top;
        // With first elements 1, 2 and 4 the lengths are 1, 2 and CharLengthToLineEnd. The first
        // elements must ascend, or the differences become zero or negative.
        C.CharLength = I + 1 < Count ? ViewCharTopElements[I + 1] - Top : CharLengthToLineEnd;
        // For the last character the count is the length of the whole text, which reaches the end
        // from any starting element.
        C.OneChar = I + 1 < Count ? Copy(ViewText, Top, C.CharLength) : Copy(ViewText, Top, Length(ViewText));
        if (O.SymbolTabVisible && C.OneChar == u"\t") {
            C.AddStatus(csTab);
            // The width is worked out just for tabs that are shown; otherwise TabLength stays 0.
            // The index passed is the 1-based character number, not the element position in Top.
            C.TabLength = GetCharHankakuLength(ViewText, static_cast<int32_t>(I) + 1);
        }
        if (IsHankakuCharAt(ViewText, Top)) C.AddStatus(csHankaku);
        const bool Emoji = IsEmojiAt(ViewText, Top);
        if (Emoji) C.AddStatus(csEmoji);
        if (O.SymbolHankakuSpaceVisible && C.OneChar == u" ") C.AddStatus(csHankakuSpace);
        if (O.SymbolZenkakuSpaceVisible && C.OneChar == u"　") C.AddStatus(csZenkakuSpace);
        if (O.SurrogateResearchEnable && IsHighSurrogateAt(ViewText, Top)) C.AddStatus(csSurrogate);
        // Emoji are left out before the font is asked, so an emoji is never marked csFallback. The
        // measure is asked last, when the cheaper conditions already hold.
        if (O.FallbackResearchEnable && !Emoji && Measure != nullptr && !Measure->FontHasChar(O.FontName, C.OneChar))
            C.AddStatus(csFallback);
        if (Vertical && O.VerticalGreeceEnable && IsUprightGreekLetter(C.OneChar)) C.AddStatus(csGreece);
        // Marks, modifiers, joiners and selectors can follow the base, so all elements of the
        // character are examined, while the tests above look at its first element or its whole
        // text. One character can collect several of these flags.
        if (O.AdvancedUnicodeEnable)
            for (int32_t E = 1; E <= Length(C.OneChar); ++E) {
                if (O.CombiningResearchEnable && IsCombiningMarkAt(C.OneChar, E)) C.AddStatus(csCombining);
                if (O.EmojiModifierResearchEnable && IsSkinToneModifierAt(C.OneChar, E)) C.AddStatus(csEmojiModifier);
                if (O.ZeroWidthJoinerResearchEnable && IsZeroWidthJoinerAt(C.OneChar, E))
                    C.AddStatus(csZeroWidthJoiner);
                if (O.VariationSelectorResearchEnable && IsVariationSelectorAt(C.OneChar, E))
                    C.AddStatus(csVariationSelector);
            }
        const int32_t Part = GetKutenKakkoPart(ViewText, Top);
        // Stored before the style is looked at, so the pairing is known even when the style does
        // not set the two in one cell; the status flags below depend on the style.
        C.KutenKakkoPart = static_cast<int8_t>(Part);
        if (KutotenKagikakkoEnable) {
            if (Part == 1) C.AddStatus(csKutotenKagikakko1);
            if (Part == 2) C.AddStatus(csKutotenKagikakko2);
        }
        if (DashEnable) {
            // This Part hides the outer one, whose value has already been stored; the ellipsis
            // block below does the same.
            const int32_t Part = GetDoubleDashPart(ViewText, Top);
            if (Part == 1) C.AddStatus(csDash1);
            if (Part == 2) C.AddStatus(csDash2);
        }
        if (ThreePointLeaderEnable) {
            const int32_t Part = GetDoubleEllipsisPart(ViewText, Top);
            if (Part == 1) C.AddStatus(csThreePointLeader1);
            if (Part == 2) C.AddStatus(csThreePointLeader2);
        }
        // Must come last: the corrections read csFallback and csHankaku, which the steps above
        // set. In horizontal writing no offset or rotation is set.
        if (Vertical) ApplyVerticalCorrections(C, O);
    }
    return Result;
}
