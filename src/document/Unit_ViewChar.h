#pragma once
// Unit_ViewChar: the laid-out form of one character of a view line, and the records that carry
// markup attributes onto characters.
//
// The view builder of a pane makes the characters of each view line with MakeViewChars, turns
// every markup item of the string into an RViewCharValue (ReflectVlMarkup, ReflectAozoraMarkup,
// ReflectNovelMarkup, ReflectColorAndLine) and applies it to the characters of the item's range
// with RViewChar::ReflectValues. Rendering and the caret read the result through RViewLine.
// Character indexes (CharIndex) are 1-based visible characters of the view line; element indexes
// 1-based UTF-16 elements of its text.

#include <cstdint>
#include <vector>

#include "base/Unit_Color.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_NovelMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "document/Unit_WrapMeasure.h"
#include "platform/Vcl_Types.h"

// A pixel size from a product with a ratio, truncated. Ratios are stored as hundredths, and a
// Single such as 0.7 lies just below its decimal (10 × 0.7 would truncate to 6), so a product
// within 1/10000 pixel below a whole number counts as that number.
inline int32_t TruncPixels(double Value) { return static_cast<int32_t>(Value + 1e-4); }

// ---------------------------------------------------------------------------------------------
// Kanbun room
// ---------------------------------------------------------------------------------------------

// The room, in character cells, that a character keeps after it for its kanbun return mark
// KaeriStr and okurigana OkuriStr: none for up to two okurigana without a return mark; the
// okurigana beyond two; at least one for the two-part marks "㆒㆑" and "一レ"; in vertical
// writing at least the return mark's length.
int32_t GetKanbunSpaceCharLength(const String& KaeriStr, const String& OkuriStr, bool Vertical);
// That room in pixels at FontHeight: the first cell at KanbunFontSizeRatio of the height (plus 2
// pixels for a single cell), each further cell at 0.8 of that. Line breaking reserves exactly
// what the view draws, so both use this one routine.
int32_t GetKanbunSideLength(const String& KaeriStr, const String& OkuriStr, bool Vertical, int32_t FontHeight,
                            float KanbunFontSizeRatio);

// ---------------------------------------------------------------------------------------------
// Markup values
// ---------------------------------------------------------------------------------------------

// The attributes that one markup item gives the characters of its range. A value counts as set
// when it differs from Init: a non-empty text, a non-zero colour, scale or number, an opacity
// above 0, a kind other than none, a true flag. The ruby texts and the line property become
// ruby and decoration spans of the view line, not character attributes.
struct RViewCharValue {
    SCharStatus Status;
    TAlphaColor TextColor = 0;
    TAlphaColor BackColor = 0;
    float TextOpacity = 0;
    float BackOpacity = 0;
    RLineProperty LineProperty;
    TBotenKind BotenKind = btNone;
    TBotenKind BotenKindReverse = btNone;
    String RubiStr;
    String RubiStrReverse;
    String KaeriStr;
    String OkuriStr;
    bool NoteTarget = false;
    bool NoteMark = false;
    int32_t NoteNumber = 0;
    String FontName;
    int32_t FontScale = 0;
    bool VerticalRow = false;
    bool Warichu = false;
    String ReplaceChar;
    int32_t SerifuNameRestoreCharLength = 0;

    void Init() { *this = RViewCharValue(); }
    // Sets the colours, the back opacity and the line property; Status stays.
    void ReflectColorAndLine(TAlphaColor ATextColor, TAlphaColor ABackColor, float ABackOpacity,
                             const RLineProperty& ALineProperty);
    // Init, then the attributes of one own-tag run.
    void ReflectVlMarkup(const RVlMarkupInfo& VlMarkupInfo);
    // Init, then the attributes of one Aozora note; decoration lines start from
    // StandardLineProperty. A vertical-in-horizontal note counts in vertical writing only; ruby
    // notes are made into ruby spans by the view builder and give nothing here.
    void ReflectAozoraMarkup(const RAozoraMarkupInfo& AozoraMarkupInfo, const RLineProperty& StandardLineProperty,
                             bool Vertical);
    // Init, then web-novel ruby or emphasis.
    void ReflectNovelMarkup(const RNovelMarkupInfo& NovelMarkupInfo);
};

// The status flag that a small-character kind gives a character (csNone for sckNone).
TCharStatus SmallCharKindToCharStatus(TSmallCharKind Kind);

// ---------------------------------------------------------------------------------------------
// View characters
// ---------------------------------------------------------------------------------------------

// The CharLength of a line's last character: it reaches to the end of the line.
inline constexpr int32_t CharLengthToLineEnd = 2147483647;

// A character holds no copy of its line's text (RViewLine::ViewText has it): what layout needs
// of the text around it is worked out once, when the line's characters are made, so that a
// line's characters cost the same per character however long the line is.
struct RViewChar {
    int32_t CharTopElement = 0;    // where the character begins in the view line's text
    int32_t CharLength = 0;        // its elements; 2147483647 for the line's last character
    String OneChar;                // its text, or the replacement that markup gives
    SCharStatus Status;
    TContinueKind ContinueKind = cnkNone;  // place in a markup run, set by the view builder
    int32_t ContinueCharIndex = 0;         // 1-based place in that run
    String FontName;               // a font set by markup; empty: the body font
    RLeading Leading;              // drawing offset
    float LeadingForSpecialVertical = 0;  // offset ratio with csSpecialVerticalLeading
    int32_t FontScale = 0;         // -5 .. 5 from markup
    TAlphaColor TextColor = 0;
    TAlphaColor BackColor = 0;
    float TextOpacity = 1;
    float BackOpacity = 1;
    TBotenKind BotenKind = btNone;
    TBotenKind BotenKindReverse = btNone;
    int32_t TabLength = 0;         // for a tab, its width in half-width columns
    RSmallCharInfo SmallChar;      // the small-character run it belongs to
    String KaeriStr;
    String OkuriStr;
    bool NoteTarget = false;       // lies in noted text
    bool NoteMark = false;         // carries the note's mark
    int32_t NoteNumber = 0;
    int32_t SerifuNameRestoreCharLength = 0;  // cells of a spaced-out speaker name; 0 normal
    // Part (1 or 2) of a full stop or comma set with a closing bracket in one cell that the
    // character is, whether or not the style sets them so; 0 none.
    int8_t KutenKakkoPart = 0;

    void Init() { *this = RViewChar(); }
    bool Enable() const { return !OneChar.empty(); }
    void AddStatus(TCharStatus CharStatus) {
        if (CharStatus != csNone) Status.Include(CharStatus);
    }
    void DelStatus(TCharStatus CharStatus) {
        if (CharStatus != csNone) Status.Exclude(CharStatus);
    }
    void ReflectValues(const RViewCharValue& Values);
    // In vertical writing, whether the character is set upright-horizontal. IsMeiryo does not
    // change the answer.
    bool HorizontalWritingOnVertical(bool Vertical, bool IsGDI, bool IsMeiryo) const;
    bool Hankaku() const { return Status.Contains(csHankaku); }
    bool KanbunSmallChar() const { return Status.Contains(csKaeri) || Status.Contains(csOkuri); }
    bool BackColorEnable() const { return BackColor != 0 && BackOpacity > 0; }
    int32_t GetKanbunSpaceCharLength(bool Vertical) const;
    int32_t GetKanbunSpaceCharWidth(bool Vertical, int32_t FontHeight, float KanbunFontSizeRatio) const;
    // Copies the drawing attributes of another character (not its place or its markup texts).
    void Assign(const RViewChar& ViewChar);
};
// Entry 0 stays empty; character k of a line is entry k.
using AViewChars = std::vector<RViewChar>;

// One decoration-line span of a view line.
struct RViewDecoLine {
    int32_t StartCharIndex = 0;
    int32_t EndCharIndex = 0;
    // wpkWrapTop: the span comes from the previous view line; wpkWrapBottom: it goes on.
    TWrapPositionKind WrapPositionKind = wpkNone;
    RLineProperty LineProperty;

    void Init() { *this = RViewDecoLine(); }
    void Assign(const RViewDecoLine& Other) {
        StartCharIndex = Other.StartCharIndex;
        EndCharIndex = Other.EndCharIndex;
        LineProperty = Other.LineProperty;
    }
};
using AViewDecoLine = std::vector<RViewDecoLine>;

// One ruby span of a view line: the base as characters and elements of the line.
struct RViewRubi {
    int32_t TargetStartCharIndex = 0;
    int32_t TargetEndCharIndex = 0;
    int32_t TargetStartElementIndex = 0;
    int32_t TargetEndElementIndex = 0;
    String RubiStr;
    float TargetFontSizeRatio = 1;  // size of the base text
    bool IsReverseSide = false;     // the ruby stands on the other side

    void Init() { *this = RViewRubi(); }
    bool IsEmpty() const { return RubiStr.empty(); }
    int32_t TargetCharLength() const { return TargetEndCharIndex - TargetStartCharIndex + 1; }
    void Assign(const RViewRubi& Other) { *this = Other; }
};
using AViewRubis = std::vector<RViewRubi>;

// ---------------------------------------------------------------------------------------------
// Module settings
// ---------------------------------------------------------------------------------------------

// The per-font corrections of vertical glyphs (leadings and quarter turns of brackets, marks and
// kana), worked out for a pane's font and drawing platform. The pane's current state keeps them and
// the view-character settings take them over, so they are declared once here.
struct RVerticalGlyphCorrections {
    bool DW_VerticalKakkoLeadingEnable = false;
    float DW_VerticalKakkoLeading = 0;
    bool DW_VerticalIchiLeadingEnable = false;
    float DW_VerticalIchiLeading = 0;
    bool DW_VerticalCyouonLeadingEnable = false;
    float DW_VerticalCyouonLeading = 0;
    bool DW_VerticalCologneLeadingEnable = false;
    float DW_VerticalCologneLeading = 0;
    bool DW_VerticalCologneRotate90Enable = false;
    bool GDI_VerticalCologneLeadingEnable = false;
    float GDI_VerticalCologneLeading = 0;
    bool GDI_VerticalCologneRotate90Enable = false;
    bool DW_VerticalSemiCologneRotate90Enable = false;
    bool DW_VerticalNonokagiOkosiLeadingEnable = false;
    float DW_VerticalNonokagiOkosiLeading = 0;
    bool GDI_VerticalNonokagiOkosiLeadingEnable = false;
    float GDI_VerticalNonokagiOkosiLeading = 0;
    bool GDI_VerticalNonokagiUkeLeadingEnable = false;
    float GDI_VerticalNonokagiUkeLeading = 0;
    bool GDI_VerticalArrowRotate90Enable = false;
    bool DW_VKakkoOkosiRotate90Enable = false;
    bool DW_VKakkoUkeRotate90Enable = false;
    // One value per kana of the lists in Unit_ViewChar.cpp.
    bool VerticaHiraganaLeadingEnable = false;
    ASingle VerticaHiraganaLeading;
    bool VerticaKatakanaLeadingEnable = false;
    ASingle VerticaKatakanaLeading;
    bool VerticaDakuonLeadingEnable = false;
    ASingle VerticaDakuonLeading;
    bool VerticaYouonLeadingEnable = false;
    ASingle VerticaYouonLeading;
};

// The switches and vertical-writing corrections that MakeViewChars applies. The window fills the
// module-wide record from the pane whose style it applies last (the pane works the values out
// per font and drawing platform); a worker takes a copy and passes it.
struct RViewCharOption : RVerticalGlyphCorrections {
    // Which font or output is in use.
    bool VerticalYuFont = false;
    RLeading Rotate90Leading;
    bool VerticalFallBackYuFont = false;
    bool VerticalVLPGothic = false;
    bool VerticalVLGothic = false;
    bool GDIVerticalGennoFont = false;
    bool MicrosoftPrinttoPDFVerticalNoto = false;
    // The drawing platform is the DirectWrite-style one (the window sets it with the platform).
    bool DrawPlatformDirectWrite = true;
    String FontName;  // the body font
    bool FixedPitch = false;
    bool SymbolTabVisible = false;
    bool SymbolHankakuSpaceVisible = false;
    bool SymbolZenkakuSpaceVisible = false;
    bool AdvancedUnicodeEnable = true;
    bool SurrogateResearchEnable = false;
    bool FallbackResearchEnable = false;
    bool CombiningResearchEnable = false;
    bool EmojiModifierResearchEnable = false;
    bool ZeroWidthJoinerResearchEnable = false;
    bool VariationSelectorResearchEnable = false;
    bool VerticalGreeceEnable = false;
};

extern RViewCharOption ViewCharOption;

// The characters of one view line from its text and the first element of each visible
// character (hidden markup elements belong to no character). Measure answers whether the body
// font lacks a character (csFallback); without it no character is taken as lacking.
AViewChars MakeViewChars(const String& ViewText, const AInteger& ViewCharTopElements, bool Vertical,
                         bool KutotenKagikakkoEnable, bool DashEnable, bool ThreePointLeaderEnable,
                         TWrapMeasure* Measure = nullptr, const RViewCharOption& Option = ViewCharOption);
