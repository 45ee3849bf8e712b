#pragma once
// What the three markup notations share at the level of a paragraph: where its body begins after
// its leading tags; its hidden-element array; the removal of every switched-on notation (plain
// text export, search texts, heading texts); and the recognition of headings by their leading
// marks. RMarkupStatus says which notations are on; every routine takes it.
//
// This module calls the notations. The marker spans they are all read by live in
// Unit_MarkupSpan.h, which the notations include themselves, so that no notation includes its
// caller.
//
// The routines keep no state between calls and read only constant tables, so the counting
// thread may run them while the main thread does too. Positions are 1-based UTF-16 element
// indexes of the string. A hidden-element array (ABoolean) holds one entry per element of its
// string plus an entry 0 that holds nothing (size = length + 1); true marks an element the view
// does not show and that the text routines skip. An empty array hides nothing.

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_Types.h"

class TStringList;

// ---------------------------------------------------------------------------------------------
// Body, hidden elements and plain text
// ---------------------------------------------------------------------------------------------

// The first element of the paragraph's body: after the paragraph tag and the run open tags that
// follow it (own tags on), then after one leading Aozora note (Aozora on).
int32_t BodyTopElement(const String& S, const RMarkupStatus& MarkupStatus);

// Where text put at the start of the paragraph's body goes, when Top is the first element the
// view shows: in front of the marks right before Top that open a run at it (own run tags
// "[<…]", Aozora block-form start notes and ruby bars, the web-novel marks), so that the text
// stays out of those runs, and behind the marks of the paragraph itself (the paragraph tag, the
// Aozora notes of indents, flush and blocks of paragraphs). Top when no opening mark stands
// right before it. HiddenElements is the string's array of every switched-on notation.
int32_t OpeningMarksStart(const String& S, int32_t Top, const RMarkupStatus& MarkupStatus,
                          const ABoolean& HiddenElements);

// The numbering of a style whose headings begin with a number ("1.", "(二)"): the texts before
// and after the number and the two kana orders, as AnalyzeNumberHeader reads them.
struct RNumberHeaderForm {
    String PrevText;
    String NextText;
    bool IrohaEnable = false;
    bool AiueoEnable = false;
};

// The hidden-element array of S: the markup of every switched-on notation, and, when the caller
// passes them (headers hidden in the view), the heading's level header, its one-character header
// and a script scene mark with the blank after each, and its number header (NumberHeader, the
// part DeleteMarkupAndHeaders removes). A list that is nullptr is not given. Empty when nothing is
// given that could hide anything.
ABoolean MakeHiddenElements(const String& S, const TStringList* LevelHeaderTexts,
                            const TStringList* LevelHeaderFoldedTexts,
                            const TStringList* LevelHeaderCheckedTexts,
                            const TStringList* LevelHeaderFoldedCheckedTexts,
                            const String& OneCharHeaderText, bool IsDaihonHeader,
                            const RMarkupStatus& MarkupStatus, const RNumberHeaderForm* NumberHeader = nullptr);

// S without any switched-on notation.
void DeleteMarkup(const RMarkupStatus& MarkupStatus, String& S);
// The ruby notation written into the text itself (own tags off): Head + base + Open + ruby +
// Close. The Aozora form "｜base《ruby》" where the Aozora notation is on or the site reads that
// form too, else the site's own form (":base(ruby)", "[[rb:base > ruby]]"). Enable is false when
// no switched-on notation of the text reads a ruby.
struct RTextRubiNotation {
    bool Enable = false;
    bool AozoraForm = false;
    String Head, Open, Close;
};
RTextRubiNotation TextRubiNotation(const RMarkupStatus& MarkupStatus);

// S := its Count elements from Index, without markup and, for a text that begins at the string
// start, without the heading's header: a level header (and one blank), a one-character header
// (and its blanks), a numbered header, a scene mark. Headers not passed are kept.
void DeleteMarkupAndHeaders(int32_t Index, int32_t Count, const TStringList* LevelHeaderTexts,
                            const TStringList* LevelHeaderFoldedTexts,
                            const TStringList* LevelHeaderCheckedTexts,
                            const TStringList* LevelHeaderFoldedCheckedTexts,
                            const String& OneCharHeaderText, const String& NumberPrevText,
                            const String& NumberNextText, bool IrohaEnable, bool AiueoEnable,
                            bool IsDaihonHeader, const RMarkupStatus& MarkupStatus, String& S);

// ---------------------------------------------------------------------------------------------
// Headings by their leading marks
// ---------------------------------------------------------------------------------------------

// A level header at the body's start: Level is its 1-based place in its list (the longest item
// wins, as the items are tried from the last), with the folded and checked lists setting Folded
// and Checked. Level 0 when none.
void GetLevelHeaderInfo(const String& S, const TStringList* LevelHeaderTexts,
                        const TStringList* LevelHeaderFoldedTexts,
                        const TStringList* LevelHeaderCheckedTexts,
                        const TStringList* LevelHeaderFoldedCheckedTexts,
                        const RMarkupStatus& MarkupStatus, int32_t& Level, int32_t& HeaderLength,
                        bool& Folded, bool& Checked);
// 0 when the body does not begin with one of the characters of OneCharHeaderText; 2 when that
// character is followed by a blank, else 1.
int32_t OneCharHeaderKind(const String& S, const String& OneCharHeaderText,
                          const RMarkupStatus& MarkupStatus);
// A numbered header at StartIndex: an optional opening bracket from NumberPrevText, a number in
// one of the numbering styles, and a closing character from NumberNextText at the same place as
// the opening one. Number is its value, HeaderLength its length, NextHeaderText the header of
// the number after it. The caller treats the string as a heading when Number > 0 and
// HeaderLength > 0.
void AnalyzeNumberHeader(const String& S, const String& NumberPrevText,
                         const String& NumberNextText, int32_t StartIndex, bool SpacesOnly,
                         bool IrohaEnable, bool AiueoEnable, const RMarkupStatus& MarkupStatus,
                         int32_t& Number, int32_t& HeaderLength, String& NextHeaderText);
// AnalyzeNumberHeader at the body's start.
void GetNumberHeaderInfo(const String& S, const String& NumberPrevText,
                         const String& NumberNextText, bool IrohaEnable, bool AiueoEnable,
                         const RMarkupStatus& MarkupStatus, int32_t& Number,
                         String& NextHeaderText);

// The script scene marks; a mark's 1-based place is the line's mark index and, as an ordinal of
// TSceneHashiraKind, the kind of the scene.
inline constexpr const char16_t* SceneHashiraMarks = u"＃○●◎□■△▲▽◇◆▼";
// 0 .. 12: the mark that begins the body, 0 when none.
int32_t SceneHashiraMarkIndex(const String& S, const RMarkupStatus& MarkupStatus);
// Deletes the scene mark that begins the body.
void DeleteSceneHashiraMark(const RMarkupStatus& MarkupStatus, String& S);
