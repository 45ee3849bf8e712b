// Own markup: the paragraph tag "[=" CodeList "]" at the start of a string.

#include <algorithm>
#include <string_view>

#include "base/Unit_Str.h"
#include "document/Unit_VlMarkup.h"
#include "document/Unit_VlMarkupCode.h"
#include "platform/Vcl_String.h"

// A record placed in a ruled box is not empty, although VlMarkupParagraphInfoToCodeText writes
// neither of the two box numbers. An opacity counts as unset at exactly 1.0, unlike in a character
// run, where 0 means unset.
bool RVlMarkupParagraphInfo::IsEmpty() const {
    return OutlineLevel <= 0 && StringNoInKeikakomi < 0 && StartStringNoInKeikakomi < 0 &&
           Indent.IsEmpty() && Alignment == amTentuki && JizumeHankakuLength <= 0 &&
           KeikakomiKind == kkNone && !KaiPage && !ParagraphBold && !ParagraphItalic &&
           ParagraphTextColor == 0 && ParagraphBackColor == 0 && ParagraphTextOpacity == 1.0f &&
           ParagraphBackOpacity == 1.0f && !LinePropertyHasLine(ParagraphLineProperty) &&
           !LinePropertyHasLine(SeparatorLineProperty);
}

// Most overlay fields at their default leave this record alone, so a value can be taken away only
// through a Reset switch, or through -1 for a length. Alignment is the exception.
void RVlMarkupParagraphInfo::Marge(const RVlMarkupParagraphInfo& Other) {
    if (Other.OutlineLevel > 0) OutlineLevel = Other.OutlineLevel;

    if (Other.ResetIndent) Indent.InitIndentWithoutMadomidashi();
    if (Other.ResetTopIndent) Indent.InitTopIndent();
    if (Other.ResetMadomidashi) Indent.InitMadomidashi();
    // The indent is replaced as a whole, heading included, and only when no indent switch is set.
    // Otherwise the overlay's own indent would undo the partial clearing just done.
    if (!Other.ResetIndent && !Other.ResetTopIndent && !Other.ResetMadomidashi && Other.Indent.Enable)
        Indent = Other.Indent;

    // The overlay's alignment is applied even at its default: an overlay that sets only bold, with
    // Alignment left at amTentuki, takes a centred paragraph back to amTentuki and drops both
    // flush lengths. A caller that wants to keep the alignment must put it in the overlay.
    if (Other.Alignment == amTentuki || Other.Alignment == amReset) {
        Alignment = amTentuki;
        JiyoseHankakuLength = 0;
        InLineJiyoseCharLength = 0;
    } else {
        Alignment = Other.Alignment;
    }

    // -1 in the overlay clears a length, a positive value sets it, 0 leaves it.
    auto MergeLength = [](int32_t& Mine, int32_t Theirs) {
        // With a length of 4 here, an overlay value of 6 gives 6, 0 keeps 4 and -1 gives 0.
        if (Theirs == -1) Mine = 0;
        else if (Theirs > 0) Mine = Theirs;
    };
    // These follow the alignment step because that step may zero the flush lengths; run earlier,
    // the overlay's values would be lost.
    MergeLength(JiyoseHankakuLength, Other.JiyoseHankakuLength);
    MergeLength(InLineJiyoseCharLength, Other.InLineJiyoseCharLength);
    MergeLength(JizumeHankakuLength, Other.JizumeHankakuLength);

    if (Other.KeikakomiKind != kkNone) KeikakomiKind = Other.KeikakomiKind;
    if (Other.ParagraphBold) ParagraphBold = true;
    if (Other.ParagraphItalic) ParagraphItalic = true;

    // The first switch found set in this chain is the only one acted on, and the overlay's colours
    // and opacities are taken only when none of the four is set. The chain follows the bold and
    // italic assignments, so a reset wins over a set flag.
    if (Other.ResetParagraphBold) {
        ParagraphBold = false;
    } else if (Other.ResetParagraphItalic) {
        ParagraphItalic = false;
    } else if (Other.ResetParagraphTextColor) {
        ParagraphTextColor = 0;
        ParagraphTextOpacity = 1.0f;
    } else if (Other.ResetParagraphBackColor) {
        ParagraphBackColor = 0;
        ParagraphBackOpacity = 1.0f;
    } else {
        if (Other.ParagraphTextColor != 0) ParagraphTextColor = Other.ParagraphTextColor;
        if (Other.ParagraphBackColor != 0) ParagraphBackColor = Other.ParagraphBackColor;
        if (Other.ParagraphTextOpacity < 1.0f) ParagraphTextOpacity = Other.ParagraphTextOpacity;
        if (Other.ParagraphBackOpacity < 1.0f) ParagraphBackOpacity = Other.ParagraphBackOpacity;
    }

    if (Other.ResetLineProperty) ParagraphLineProperty.Init();
    else if (LinePropertyHasLine(Other.ParagraphLineProperty))
        ParagraphLineProperty = Other.ParagraphLineProperty;

    if (Other.ResetKaiPage) KaiPage = false;
    else if (Other.KaiPage) KaiPage = true;
}

String VlMarkupParagraphInfoToCodeText(const RVlMarkupParagraphInfo& Info) {
    TVlMarkupCodeWriter W;
    if (Info.OutlineLevel > 0) W.Add(u"lv", IntToText(Info.OutlineLevel));
    // "ii" must come before "ri" and "cr", because reading "ii" puts the alignment back to
    // amTentuki: a list with "cr" first and "ii" after it would lose the centring.
    if (Info.Indent.Enable) W.Add(u"ii", IndentToIniText(Info.Indent));
    // Lengths 4 and 2 give "ri4|2", 4 alone gives "ri4", 2 alone gives "ri|2", and neither gives a
    // bare "ri". The bar marks the second number even when the first is absent.
    if (Info.Alignment == amJituki) {
        String Value;
        if (Info.JiyoseHankakuLength > 0) Value += IntToText(Info.JiyoseHankakuLength);
        if (Info.InLineJiyoseCharLength > 0) Value += u"|" + IntToText(Info.InLineJiyoseCharLength);
        W.Add(u"ri", Value);
    }
    if (Info.Alignment == amCentering) W.Add(u"cr");
    if (Info.JizumeHankakuLength > 0) W.Add(u"jz", IntToText(Info.JizumeHankakuLength));
    if (Info.KeikakomiKind != kkNone) W.Add(u"kk", IntToText(Info.KeikakomiKind));
    if (LinePropertyHasLine(Info.SeparatorLineProperty))
        W.Add(u"sl", LinePropertyToMarkupText(Info.SeparatorLineProperty));
    if (Info.KaiPage) W.Add(u"kp");
    if (Info.ParagraphBold) W.Add(u"bl");
    if (Info.ParagraphItalic) W.Add(u"it");
    if (Info.ParagraphTextColor != 0) W.Add(u"tc", AlphaColorToText(Info.ParagraphTextColor));
    if (Info.ParagraphTextOpacity != 1.0f)
        W.Add(u"to", SingleToHundredthsText(Info.ParagraphTextOpacity));
    if (Info.ParagraphBackColor != 0) W.Add(u"bc", AlphaColorToText(Info.ParagraphBackColor));
    if (Info.ParagraphBackOpacity != 1.0f)
        W.Add(u"bo", SingleToHundredthsText(Info.ParagraphBackOpacity));
    if (LinePropertyHasLine(Info.ParagraphLineProperty))
        W.Add(u"lp", LinePropertyToMarkupText(Info.ParagraphLineProperty));
    return W.Text();
}

namespace {

// A flush or line length is bounded as the indents are.
int32_t ReadTagLength(std::u16string_view Value) {
    // Only the upper end is bounded. A negative number passes through, and the writer omits it
    // just as it omits 0.
    return std::min(TextToInt(String(Value), 0), MarkupLengthMax);
}

}  // namespace

void CodeTextToVlMarkupParagraphInfo(RVlMarkupParagraphInfo& Info, const String& CodeText) {
    Info.Init();
    if (CodeText.empty()) return;
    // Any non-empty list enables the record, even one whose codes are all unknown.
    Info.Enable = true;
    ForEachVlMarkupCode(CodeText, [&Info](uint32_t Code, std::u16string_view Value) {
        switch (Code) {
        case VlMarkupCode(u"lv"): Info.OutlineLevel = TextToInt(String(Value), 0); break;
        case VlMarkupCode(u"ii"):
            IniTextToIndent(Info.Indent, String(Value));
            Info.Alignment = amTentuki;
            break;
        case VlMarkupCode(u"ri"): {
            Info.Alignment = amJituki;
            const size_t Bar = Value.find(u'|');
            if (Bar == std::u16string_view::npos) {
                Info.JiyoseHankakuLength = ReadTagLength(Value);
            } else {
                Info.JiyoseHankakuLength = ReadTagLength(Value.substr(0, Bar));
                Info.InLineJiyoseCharLength = TextToInt(String(Value.substr(Bar + 1)), 0);
            }
            break;
        }
        case VlMarkupCode(u"cr"): Info.Alignment = amCentering; break;
        case VlMarkupCode(u"jz"): Info.JizumeHankakuLength = ReadTagLength(Value); break;
        case VlMarkupCode(u"kk"): {
            // A number outside the places in a box reads as none: read as it came, it opened a
            // box that no end closes and that took in every later boxed paragraph.
            const int32_t Kind = TextToInt(String(Value), 0);
            Info.KeikakomiKind =
                Kind > kkNone && Kind < TKeikakomiKindCount ? static_cast<TKeikakomiKind>(Kind) : kkNone;
            break;
        }
        case VlMarkupCode(u"sl"):
            Info.SeparatorLineProperty = VlMarkupLineProperty(Value);
            break;
        case VlMarkupCode(u"kp"): Info.KaiPage = true; break;
        case VlMarkupCode(u"bl"): Info.ParagraphBold = true; break;
        case VlMarkupCode(u"it"): Info.ParagraphItalic = true; break;
        case VlMarkupCode(u"tc"): Info.ParagraphTextColor = TextToAlphaColor(String(Value), 0); break;
        case VlMarkupCode(u"to"):
            // The default is in hundredths, so a value that is no number reads as 1.0, the opacity
            // the writer leaves out.
            Info.ParagraphTextOpacity = VlMarkupHundredths(Value, 100);
            break;
        case VlMarkupCode(u"bc"): Info.ParagraphBackColor = TextToAlphaColor(String(Value), 0); break;
        case VlMarkupCode(u"bo"):
            Info.ParagraphBackOpacity = VlMarkupHundredths(Value, 100);
            break;
        case VlMarkupCode(u"lp"):
            Info.ParagraphLineProperty = VlMarkupLineProperty(Value);
            break;
        default: break;
        }
    });
}

RVlMarkupParagraphInfo GetVlMarkupParagraphInfo(const String& S) {
    RVlMarkupParagraphInfo Info;
    if (!S.starts_with(u"[=")) return Info;
    const int32_t Close = Pos(u"]", S, 3);
    // Close is 0 when no "]" follows and 3 for the bare "[=]"; both count as no tag, leaving
    // Enable false and EndElement 0. For "[=cr]Text", Close is 5 and the list is the 2 elements
    // from element 3.
    if (Close <= 3) return Info;
    CodeTextToVlMarkupParagraphInfo(Info, Copy(S, 3, Close - 3));
    RMadomidashi& Heading = Info.Indent.Madomidashi;
    if (Heading.Enable) {
        // The heading is the first MadomidashiTargetCharLength visible characters of the
        // paragraph's text: it ends with the last element of the last of them (a surrogate pair
        // or a joined emoji whole), or with the text when the text is shorter.
        const int32_t Start = Close + 1;
        // Asking for the character after the heading and stepping back one element keeps the last
        // character whole. With Start 11 and a heading of 2 characters, the first a surrogate
        // pair, the third character begins at 14, so the heading ends at 13 with length 3. A
        // negative count is treated as 0, giving an empty heading that ends at Start - 1.
        const int32_t After = CharIndexToElement(S, Start, std::max(Heading.MadomidashiTargetCharLength, 0) + 1);
        Heading.MadomidashiTargetStartElement = Start;
        Heading.MadomidashiTargetEndElement = After - 1;
        Heading.MadomidashiTargetLength = Heading.MadomidashiTargetEndElement - Start + 1;
        Heading.MadomidashiTargetHankakuLength = GetHankakuLength(Copy(S, Start, Heading.MadomidashiTargetLength));
    }
    // Set after the code list is read, since reading it starts with Init and would wipe the value.
    Info.EndElement = Close;
    return Info;
}

// S should not already begin with a paragraph tag: only the one at element 1 is read, so in
// "[=ri][=cr]Text" the second would count as paragraph text. The new tag moves every position in S
// up by 5.
String RightVlMarkupText(const String& S) { return u"[=ri]" + S; }

String CenterVlMarkupText(const String& S) { return u"[=cr]" + S; }
