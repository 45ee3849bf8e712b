#pragma once
// Unit_Wrap: Japanese line breaking of one paragraph.
//
// TWrap breaks one string of the text (a paragraph without its line break) into view lines. It
// measures characters either in half-width columns (fixed-pitch fonts, a fixed line length, a
// block's character count) or in device pixels (proportional fonts, through TWrapMeasure), and
// then applies the Japanese rules: hanging punctuation, characters that may not begin or end a
// line, and an optional word wrap that keeps Latin words and numbers whole. It knows the markup
// that changes the size of characters: vertical-in-horizontal runs, superscripts and subscripts,
// warichu, kanbun marks with okurigana, font scales, in-line note marks, window headings, the
// spaced-out speaker names of script dialogue, tabs and emoji.
//
// The result is the element count of each view line, in order: the first line begins at element
// 1 and each further line after the lines before it. The counts always add up to the length of
// the paragraph, every line holds at least one visible character (a character wider than the
// line forms a line of its own), and an empty paragraph is one empty line. Hidden elements
// (markup) belong to the line in whose range they lie; hidden elements directly after a
// character go with that character.
//
// Each pane owns a breaker for the screen and one for the printer; the window copies the pane's
// options into WrapOption whenever it applies the pane's style.

#include <cstdint>
#include <memory>

#include "base/Unit_Str.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "document/Unit_WrapMeasure.h"
#include "platform/Vcl_Types.h"

// Every setting of the line breaking, copied whole into each breaker.
struct RWrapOption {
    TWrapKind WrapKind = wrAuto;        // none, at the pane's text width, at WrapHankakuLength
    int32_t WrapHankakuLength = 80;     // line length in half-width columns for wrLength
    bool FixedPitch = false;            // the body font is fixed-pitch
    bool Vertical = false;
    float CharSpaceRatio = 0;           // space between characters as a ratio of the size
    String FontName;                    // body font
    int32_t FontHeight = 0;             // body font height, pixels
    int32_t FontFallbackCharWidth = 0;  // advance of a character the font lacks
    int32_t CharWidth = 0;              // advance of a full-width character
    int32_t HankakuCharWidth = 0;       // advance of a half-width character
    int32_t WrapTailHangCharLength = 1; // characters that may hang beyond the line end
    bool WrapTailAdjustEnable = false;  // apply the line-start and line-end prohibitions
    bool WrapWordwrapEnable = false;    // keep Latin words and numbers whole
    String WrapHangStr = u",｡!?ﾞﾟ、。，．）〕］｝〉》】＞≫」』";
    String WrapProhibitTopStr =
        u",｡!?ﾞﾟ･、。，．：；ーゝゞ々？！゛゜)]}’”〟）〕］｝〉》】＞≫」』ｧｨｩｪｫｯｬｭｮァィゥェォッャュョぁぃぅぇぉっゃゅょ";
    String WrapProhibitBottomStr = u"([{‘“〝（〔［｛〈《「『【｜";
    int32_t CharSpace = 0;              // space after each character, pixels
    int32_t HalfCharSpace = 0;
    bool VerticalRowAuto = false;       // automatic vertical-in-horizontal runs (vertical writing)
    int32_t VerticalRowMaxCharLength = 2;
    bool VerticalRowFontHeightNormal = false;
    int32_t VerticalRowSmallFontSizeCharCount = 3;
    float VerticalRowSmallFontSizeRatio = 0.8f;
    float SmallUpperUnderFontSizeRatio = 0.7f;
    float WarichuFontSizeRatio = 0.6f;
    float KanbunFontSizeRatio = 0.6f;
    bool NoteEnable = false;            // note marks are shown
    TNotemarkPosition NotemarkPosition = npnTopLineSpace;
    TNotemarkNumberKind NotemarkNumberKind = nnkNone;
    TNotemarkMarkKind NotemarkMarkKind = nmkNone;
    TNotemarkKakkoKind NotemarkKakkoKind = nkkNone;
    String NotemarkFontName;
    int32_t NotemarkFontHeight = 0;
    RFontSizeRatios FontSizeRatios;
    RMarkupStatus MarkupStatus;
    bool SerifuNameRestoreEnable = false;
    bool SerifuName3CharRestoreEnable = false;
    int32_t SerifuNameRestoreCharLength = 3;
    bool SerifuNameBottomAlignmentEnable = false;
    bool SerifuTriggerIsDivide = false;
    bool SerifuAcrossMultiStringEnable = false;
    bool NodeOnly = false;              // the pane shows one outline node; not read here
    bool KutotenKagikakkoEnable = false;
    bool DashEnable = false;
    bool ThreePointLeaderEnable = false;
    float KutotenKagikakkoRatio = 0.3f;
    int32_t MadomidashiHankakuLength = 2;  // gap after a window heading, half-width columns
    // Tab stop distance in half-width columns. The window sets it from the same pane option as
    // the text routines' tab width, so both count tabs alike.
    int32_t TabLength = 4;

    // TabLength × (CharWidth + CharSpace): the pixel distance of tab stops.
    int32_t CharAndCharSpaceWidthWithTab(int32_t ATabLength) const { return ATabLength * (CharWidth + CharSpace); }

    bool operator==(const RWrapOption&) const = default;
};

// The small-character run that covers element ElementIndex of S, as line breaking sizes it: an
// automatic vertical-in-horizontal run (KaeriStr holds the run's text) when VerticalRowAuto and
// Vertical hold, else the kind that an Aozora note or an own-tag run gives it (the runs override
// the notes). The element that carries a note's mark is scNotemarkTarget: the first element of the
// noted text with NotemarkAtTargetStart, else its last.
RSmallCharInfoForCharSize GetVerticalRowInfo(const String& S, int32_t ElementIndex, const AVlMarkupInfo& Runs,
                                             const AAozoraMarkupInfo& Notes, bool VerticalRowAuto, bool Vertical,
                                             bool NotemarkAtTargetStart, int32_t VerticalRowMaxCharLength);

// The size of one character of a punctuation pair set as a narrower pair ("。」"): Part 1 the
// first, 2 the second. Line breaking and the character size tables both size pairs with it, so a
// pair takes on screen the room the breaker gave it: in a fixed-pitch font one full-width cell
// for the two, character spaces included.
int32_t KutotenKagikakkoSize(int32_t CharWidth, float Ratio, int32_t Part, bool FixedPitch, int32_t HalfCharSpace);

class TWrap {
public:
    RWrapOption WrapOption;
    // Measures in pixels; not owned, may be nullptr: then a character measures CharWidth, or
    // HankakuCharWidth when it is half-width.
    TWrapMeasure* Measure = nullptr;

    // The element count of each view line of paragraph S. ProportionalDrawWidth (pixels) and
    // FixedPitchHankakuLength (columns) replace the pane widths when positive (a table cell's
    // width). The indents are those of the first, the second and every further line, in columns
    // and in pixels. JizumeHankakuLength is a block's fixed line length in columns (0 none);
    // FontScaleInParagraph a font scale -5..5 for the whole paragraph (0 none); StartNoteNumber
    // the number of the paragraph's first note when note marks are shown (0 otherwise).
    AInteger GetTailElements(const String& S, int32_t ProportionalDrawWidth, int32_t FixedPitchHankakuLength,
                             int32_t TopIndentHankakuLength, int32_t SecondIndentHankakuLength,
                             int32_t IndentHankakuLength, int32_t TopIndentSize, int32_t SecondIndentSize,
                             int32_t IndentSize, int32_t JizumeHankakuLength, int32_t FontScaleInParagraph,
                             int32_t StartNoteNumber, const ABoolean& HiddenElements);

    // The fewest columns a line counted in columns keeps for its text after the indent.
    static constexpr int32_t FewestTextColumns = 8;
    // How many half-width columns a line holds where its breaking counts columns (a set line
    // length, or a fixed-pitch font at the pane's width or at FixedPitchHankakuLength when
    // positive), indents included; 0 where it is measured in pixels or not broken.
    int32_t LineColumns(int32_t FixedPitchHankakuLength = 0) const;
    // Whether a window heading of HeadingColumns stands beside the paragraph's second line after an
    // indent of IndentHankakuLength: on a line counted in columns only where that line keeps
    // FewestTextColumns after the heading and the gap after it. A heading that leaves fewer stands
    // on its own line and the second line takes the paragraph's indent (hung after it, the second
    // line had no columns left and the breaker no place to break). In a block set to a character
    // count (JizumeHankakuLength, in half-width columns) the block's columns are the line's.
    bool WindowHeadingBeside(int32_t HeadingColumns, int32_t IndentHankakuLength,
                             int32_t JizumeHankakuLength = 0) const;
    // The half-width columns a block set to JizumeHankakuLength characters (in half-width columns)
    // takes after an indent of IndentHankakuLength: the count, but never more than the columns the
    // indent leaves on a line counted in columns (at least 2).
    int32_t JizumeColumns(int32_t JizumeHankakuLength, int32_t IndentHankakuLength,
                          int32_t FixedPitchHankakuLength = 0) const;

    // The rules applied to a break after element Tail of a line that begins at Start (the next
    // visible character after Tail begins the next line): a character of WrapHangStr hangs onto
    // the line (up to WrapTailHangCharLength of them); when nothing hangs and the prohibitions
    // are on, a line-ending character of WrapProhibitBottomStr goes to the next line, and a
    // character of WrapProhibitTopStr that would begin the next line takes the character before
    // it along (not within the first 8 elements of the paragraph). Hidden elements are passed
    // over. A line always keeps its first visible character. Returns the new Tail.
    int32_t AdjustTailForKinsoku(const String& S, int32_t Start, int32_t Tail, RHiddenElements Hidden = {}) const;
    // A break inside a run of ASCII letters or of ASCII digits shorter than 22 elements moves to
    // before the run, when the line keeps a character.
    int32_t AdjustTailForWordwrap(const String& S, int32_t Start, int32_t Tail, RHiddenElements Hidden = {}) const;

    // Breaking in half-width columns with line width Width; with Jizume the indents are ignored.
    AInteger GetFixedPitchTailElements(const String& S, bool Jizume, int32_t Width, int32_t TopIndentHankakuLength,
                                       int32_t SecondIndentHankakuLength, int32_t IndentHankakuLength,
                                       const ABoolean& HiddenElements);
    // Breaking in pixels with line width DrawWidth.
    AInteger GetProportionalTailElements(const String& S, int32_t DrawWidth, int32_t TopIndentSize,
                                         int32_t SecondIndentSize, int32_t IndentSize, int32_t FontScaleInParagraph,
                                         int32_t StartNoteNumber, const ABoolean& HiddenElements);
    // The pixel width of S laid out on one line.
    int32_t GetNoWrapDrawWidth(const String& S, int32_t FontScaleInParagraph, int32_t StartNoteNumber,
                               const ABoolean& HiddenElements);

    int32_t ProportionalWrapDrawWidth() const { return FProportionalWrapDrawWidth; }
    void SetProportionalWrapDrawWidth(int32_t Value) { FProportionalWrapDrawWidth = Value; }
    int32_t FixedPitchWrapHankakuLength() const { return FFixedPitchWrapHankakuLength; }
    void SetFixedPitchWrapHankakuLength(int32_t Value) { FFixedPitchWrapHankakuLength = Value; }
    // Set when a line width had to be raised to the minimum of eight full-width characters.
    bool IsWrapLengthMin() const { return FIsWrapLengthMin; }
    void SetIsWrapLengthMin(bool Value) { FIsWrapLengthMin = Value; }
    // The widest paragraph measured while WrapKind is wrNone, and the element count of the
    // longest one (0 makes every paragraph measured again).
    int32_t DrawWidthOfNoWrapline() const { return FDrawWidthOfNoWrapline; }
    void SetDrawWidthOfNoWrapline(int32_t Value) { FDrawWidthOfNoWrapline = Value; }
    int32_t MaxLengthOfParagraph() const { return FMaxLengthOfParagraph; }
    void SetMaxLengthOfParagraph(int32_t Value) { FMaxLengthOfParagraph = Value; }
    // The line the last break began at: 0 when the paragraph was broken from its start, else
    // the lines before it were those of the paragraph broken before it (the same text up to a
    // little before an edit).
    int32_t LastResumedLine() const { return FLastResumedLine; }

    struct RParagraph;  // the markup of one paragraph, read once per call
    // What a break depends on besides the text, its hidden elements, its markup and WrapOption.
    struct RBreakKey;
    // The last long paragraph broken, kept so that the same paragraph broken again after an edit
    // is broken only from a little before the edit to where the lines meet the old ones again.
    struct RResume;

private:
    // Holds the breaker's last long paragraph; a copy of the breaker starts without one (a
    // worker's copy shares nothing with the window's breaker).
    class RResumeSlot {
    public:
        RResumeSlot();
        RResumeSlot(const RResumeSlot&);
        RResumeSlot& operator=(const RResumeSlot&);
        ~RResumeSlot();
        std::unique_ptr<RResume> Value;
    };
    RResumeSlot FResume;

    // Breaks P line by line: LineLength (Line, Start) gives the element count of the line that
    // begins at Start (-1: the whole paragraph is one line). Starts from the kept paragraph's
    // lines where they can be reused, and keeps P as the new one when it is long.
    template <typename FLineLength>
    AInteger BreakLines(RParagraph& P, const RBreakKey& Key, FLineLength&& LineLength);

    int32_t GetFixedPitchTailElement(const RParagraph& P, int32_t Start, int32_t Width);
    // The most half-width columns one element takes when lines break by a column count: two, or
    // four in a proportional font, whose half-width glyphs take their drawn widths.
    int32_t MaxElementColumns() const { return WrapOption.FixedPitch || Measure == nullptr ? 2 : 4; }
    int32_t GetProportionalLineLength(const RParagraph& P, int32_t Start, int32_t Width);
    int32_t GetCharDrawSize(const RParagraph& P, int32_t Index, int32_t Run, RSmallCharInfoForCharSize& Info);
    int32_t GetSmallCharDrawSize(const RParagraph& P, int32_t Index, const RSmallCharInfoForCharSize& Info);
    // The length along the line of a cell of a two-line note whose member Index opens it.
    int32_t WarichuCellSize(const RParagraph& P, int32_t Index, const RSmallCharInfoForCharSize& Info);
    // The font scale of element Index as it is drawn: the paragraph's (a block's or a heading's),
    // else an own-tag run's, else a heading's or size note's (0: none).
    int32_t FontScaleAt(const RParagraph& P, int32_t Index) const;
    int32_t MeasureText(const String& Text, int32_t FontHeight);
    RSmallCharInfoForCharSize SmallCharInfo(const RParagraph& P, int32_t Index) const;
    // The break of a line that begins at Start after element Tail, with the rules applied and at
    // least the line's first character kept.
    int32_t FinishTail(const String& S, int32_t Start, int32_t Tail, RHiddenElements Hidden) const;

    struct RKinsokuSets;
    const RKinsokuSets& KinsokuSets() const;
    // The rules' character lists as sets; shared by copies of the breaker, never changed.
    mutable std::shared_ptr<const RKinsokuSets> FKinsokuSets;
    AInteger FPlainRun;  // reused by breaking in columns, so a paragraph allocates nothing

    int32_t FProportionalWrapDrawWidth = 0;
    int32_t FFixedPitchWrapHankakuLength = 0;
    bool FIsWrapLengthMin = false;
    int32_t FDrawWidthOfNoWrapline = 0;
    int32_t FMaxLengthOfParagraph = 0;
    int32_t FLastResumedLine = 0;
};
