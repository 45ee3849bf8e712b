#pragma once
// Unit_NovelMarkup: the ruby and emphasis-dot notations of web-novel posting sites.
//
// Each site accepts its own syntaxes ("｜漢字《かんじ》", "《《強調》》", "#漢字__かんじ__#",
// "[[rb:漢字 > かんじ]]" ...). A document is read in the notation of the site chosen in the
// NovelKind of its RMarkupStatus, so that text prepared for one site shows its ruby and dots
// while it is written. What a site reads is exactly what the view hides and what plain text
// loses: a mark that the site does not read as ruby or emphasis stays text.
//
// Positions are 1-based UTF-16 element indexes of one string; HiddenElements is the string's
// hidden-element array (Length + 1 entries, entry 0 unused, empty = nothing hidden). Lengths are
// counted in UTF-16 elements. No routine keeps state between calls.

#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_Types.h"

// The sites that read each syntax, as masks of TNovelKind (bit n = ordinal n).
// "｜" or "|" + base + "《" + ruby + "》".
inline constexpr uint32_t NovelBarRubiSites = 0x19DFBFFF;
// base + "《" + ruby + "》" without a bar: ruby on the preceding word.
inline constexpr uint32_t NovelNoBarRubiSites = 0x1150945B;
// "｜" or "|" + base + "(" + ruby + ")".
inline constexpr uint32_t NovelParenRubiSites = 0x00109011;
// "｜" or "|" + base + "（" + ruby + "）".
inline constexpr uint32_t NovelZenkakuParenRubiSites = 0x00009011;
// "《《" + text + "》》": emphasis dots.
inline constexpr uint32_t NovelBotenSites = 0x10108C0E;
// "#" + base + "__" + ruby + "__#".
inline constexpr uint32_t NovelSharpRubiSites = 1u << nlkAlphapolis;
// ":" + base + "(" + ruby + ")" and ":" + text + "|".
inline constexpr uint32_t NovelColonSites = 0x02000000;
// "[[rb:" + base + " > " + ruby + "]]".
inline constexpr uint32_t NovelBracketRubiSites = 0x20002000;

inline bool NovelSiteReads(uint32_t Sites, TNovelKind Kind) {
    return Kind >= 0 && Kind < 32 && ((Sites >> Kind) & 1u) != 0;
}

// One ruby or emphasis run.
struct RNovelMarkupInfo {
    bool Enable = false;
    TNovelKind NovelKind = nlkNarou;  // the site read
    TNovelMarkupKind MarkupKind = nlmkNone;
    int32_t TargetStartElement = 0;  // the base text or the emphasised text, inclusive
    int32_t TargetEndElement = 0;
    String RubiText;                 // ruby only
    TBotenKind BotenKind = btNone;   // emphasis only

    void Init() { *this = RNovelMarkupInfo{}; }
    int32_t TargetElementLength() const { return TargetEndElement - TargetStartElement + 1; }
};
using ANovelMarkupInfo = std::vector<RNovelMarkupInfo>;

// Every ruby and emphasis run of S for the site of MarkupStatus. With the Aozora notation on as
// well, the "《》" ruby is the Aozora reader's: it is not given here a second time.
ANovelMarkupInfo GetNovelMarkupInfos(const String& S, const RMarkupStatus& MarkupStatus,
                                     const ABoolean& HiddenElements);
// A ruby the site of MarkupStatus reads, in any of its syntaxes, with its marks: Head is the bar or
// opening mark before the base (empty when the syntax has none), Tail the marks from the ruby's
// opening mark to its closing mark. For rewriting a ruby: what goes when the ruby goes.
struct RNovelRubiMarks {
    int32_t TargetStartElement = 0;
    int32_t TargetEndElement = 0;
    RRange Head;
    RRange Tail;
};
std::vector<RNovelRubiMarks> GetNovelRubiMarks(const String& S, const RMarkupStatus& MarkupStatus,
                                               const ABoolean& HiddenElements);
// The first "《《…》》" emphasis (whatever the site) whose target holds Position; an Init
// record when none.
RNovelMarkupInfo GetNovelBotenInfoOfPosition(const String& S, int32_t Position,
                                             const ABoolean& HiddenElements);
// Flags the marks of the runs the site reads; returns the number of elements flagged. The
// array is grown to Length(S) + 1 entries when it is shorter.
int32_t MakeNovelHiddenElements(const String& S, const RMarkupStatus& MarkupStatus,
                                ABoolean& HiddenElements);
// Removes the marks of the runs the site reads, for plain text.
void DeleteNovelMarkup(const RMarkupStatus& MarkupStatus, String& S);

// Ruby of one bracketed syntax: base after the nearer of Bar and Bar2 (Bar2 may be empty), ruby
// between Open and the first Close after it, when no other Open comes between (a ruby inside an
// outer pair of brackets is read; the outer pair stays text). Without a bar the ruby goes to the preceding word when AllowNoBar.
// A base or ruby longer than MaxBase or MaxRubi elements is no ruby. A bar directly before Open
// ("｜《") escapes the bracket and ends the reading of this syntax for the string.
ANovelMarkupInfo FindNovelRubis(const String& S, const String& Open, const String& Close,
                                const String& Bar, const String& Bar2, int32_t MaxBase,
                                int32_t MaxRubi, bool AllowNoBar, const ABoolean& HiddenElements);
// The "#base__ruby__#" ruby.
ANovelMarkupInfo FindNovelSharpRubis(const String& S, const ABoolean& HiddenElements);
// Emphasis between two markers, with btMaruBoten.
ANovelMarkupInfo FindNovelBotens(const String& S, const String& Open, const String& Close);
// Appends the entries of Found for the site of MarkupStatus.
void AddNovelMarkupInfos(const RMarkupStatus& MarkupStatus, TNovelMarkupKind MarkupKind,
                         const ANovelMarkupInfo& Found, ANovelMarkupInfo& Result);
