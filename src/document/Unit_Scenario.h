#pragma once
// Unit_Scenario: the lines of a script (scenario) document.
//
// A script is written as plain lines of three sorts: scene headings, which begin with one of the
// scene marks (SceneHashiraMarks of Unit_Markup, whose place also tells the kind of scene);
// dialogue lines, in which a speaker name stands before an opening bracket (or, in the divider
// style, before a divider text); and stage directions, every other line. This module holds the
// tests on one line that the editor shares (how long the speaker name is), the two measures with
// which line breaking makes room for spaced-out speaker names, two small text builders for the
// editing commands and the script summary (pages, running time, share of dialogue, speakers).
//
// Lengths are visible characters (Unit_Str) unless a name says half-width columns.

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_Types.h"

class TStringList;

// ---------------------------------------------------------------------------------------------
// Module settings
// ---------------------------------------------------------------------------------------------

// How dialogue is recognised. The window copies these from the style of every pane it applies
// (the pane applied last wins); a worker takes a copy and installs it for its thread
// (RThreadScenarioOption) or passes it.
struct RScenarioOption {
    // sftkakko: dialogue opens with a bracket of SerifuKakko; sftDivide: it follows SerifuDivider.
    TSerifuTriggerKind SerifuTriggerKind = sftkakko;
    // Bracket pairs, two elements per pair: the opening one, then the closing one.
    String SerifuKakko = u"「」";
    String SerifuDivider = u"　　";

    // The number of opening texts (bracket pairs, or the one divider).
    int32_t PairCount() const;
    // Pair K (0-based): its opening text and its closing text (empty for the divider).
    String OpenText(int32_t K) const;
    String CloseText(int32_t K) const;
};

extern RScenarioOption ScenarioOption;
// The settings by their own names (they alias the fields of ScenarioOption).
extern TSerifuTriggerKind& SerifuTriggerKind;
extern String& SerifuKakko;
extern String& SerifuDivider;

// The copy the calling thread runs on; null: the module-wide ScenarioOption.
extern constinit thread_local const RScenarioOption* ThreadOwnScenarioOption;

// The settings the routines read when no RScenarioOption is passed: the calling thread's own
// copy, or the module-wide ScenarioOption on a thread without one (the window's, and tests).
inline const RScenarioOption& ThreadScenarioOption() {
    return ThreadOwnScenarioOption != nullptr ? *ThreadOwnScenarioOption : ScenarioOption;
}

// While it lives, the calling thread runs on Option (its own copy, which must outlive this); the
// thread's previous settings come back afterwards. A worker takes its copy on the main thread and
// installs it here before the line breaker or a script routine reads a line.
class RThreadScenarioOption {
public:
    explicit RThreadScenarioOption(const RScenarioOption& Option) : FPrevious(ThreadOwnScenarioOption) {
        ThreadOwnScenarioOption = &Option;
    }
    ~RThreadScenarioOption() { ThreadOwnScenarioOption = FPrevious; }
    RThreadScenarioOption(const RThreadScenarioOption&) = delete;
    RThreadScenarioOption& operator=(const RThreadScenarioOption&) = delete;

private:
    const RScenarioOption* FPrevious;
};

// ---------------------------------------------------------------------------------------------
// One script line
// ---------------------------------------------------------------------------------------------

// The speaker name's length in visible characters (markup of MarkupStatus removed first); 0 when
// S is no dialogue line or its name is empty. Without AcrossMultiString a bracket pair counts only
// when the first closing bracket ends S. Of several pairs that match, the last one decides.
int32_t SerifuNameCharLength(const String& S, bool AcrossMultiString, const RMarkupStatus& MarkupStatus,
                             const RScenarioOption& Option = ThreadScenarioOption());
// The element of S at which the speaker name ends and the dialogue opens (the opening text of the
// deciding pair, searched in S as it stands); 0 when S is no dialogue line.
int32_t SerifuOpenElement(const String& S, bool AcrossMultiString, const RMarkupStatus& MarkupStatus,
                          const RScenarioOption& Option = ThreadScenarioOption());

// The character cells the first and the last character of an N-character speaker name take when
// names are spaced out to R characters (1 where a character is not spread; both the same
// character's cells for a one-character name). The screen spreads names by this, and the
// breaking in columns keeps room for it.
struct RSerifuNameCells {
    int32_t First = 1, Last = 1;
    // The half-width columns the spreading adds to the name.
    int32_t AddedHankakuLength(int32_t N) const { return N == 1 ? 2 * (Last - 1) : 2 * (First - 1 + Last - 1); }
};
RSerifuNameCells SerifuNameRestoreCells(int32_t N, int32_t R, bool Name3Char, bool BottomAlignment, bool IsDivide);

// Breaking in half-width columns: the columns by which the first line of dialogue string S is
// shortened when speaker names are spaced out to NameLength characters. IsDivide is not read.
int32_t GetSerifuNameRestoreHankakuLength(const String& S, int32_t NameLength, bool Name3Char, bool BottomAlignment,
                                          bool IsDivide, bool AcrossMultiString, bool VerticalRowAuto,
                                          int32_t VerticalRowMaxCharLength, const RMarkupStatus& MarkupStatus,
                                          const RScenarioOption& Option = ThreadScenarioOption());
// Breaking in pixels: the extra full character cells that follow the character at element Index
// of dialogue string S when names are spaced out.
int32_t GetSerifuNameRestoreCellCount(const String& S, int32_t Index, int32_t NameLength, bool Name3Char,
                                      bool BottomAlignment, bool IsDivide, bool AcrossMultiString,
                                      bool VerticalRowAuto, int32_t VerticalRowMaxCharLength,
                                      const RMarkupStatus& MarkupStatus,
                                      const RScenarioOption& Option = ThreadScenarioOption());

// True when every element of S is a full-width digit, "・", "／", "（" or "）" (also for empty S).
bool IsScenarioNumberLine(const String& S);
// The time-lapse line: IndentCount full-width spaces, then "×" three times with SpaceCount
// full-width spaces between.
String ScenarioBatuBatuText(int32_t IndentCount, int32_t SpaceCount);

// ---------------------------------------------------------------------------------------------
// Script summary
// ---------------------------------------------------------------------------------------------

// A script page holds this many lines; stage directions are timed in units of 23 characters and
// dialogue in units of 25, each unit taking one page-line of time.
inline constexpr int32_t ScenarioPageLineCount = 17;
inline constexpr int32_t ScenarioDirectionUnitChars = 23;
inline constexpr int32_t ScenarioSerifuUnitChars = 25;

// The summary of a script: pages (every line counts), running time in minutes, the share of
// dialogue among the counted lines and the mean dialogue measure (both 0 when nothing was
// counted), and the speaker names in order of first appearance. Counting begins at the first
// scene heading. Nothing is written when Strings is nullptr or empty. Page time and title time
// are in seconds.
void GetScenarioInfo(const TStringList* Strings, float ScenarioPageTime, float ScenarioTitleTime,
                     bool SerifuAcrossMultiStringEnable, const RMarkupStatus& MarkupStatus, float& DaihonPage,
                     float& SerifuRatio, float& SerifuAverage, float& ScenarioTime, AString& SerifuNames,
                     const RScenarioOption& Option = ThreadScenarioOption());
// The counts of the document-info label: deletes the empty lines at the end of Strings, then
// answers the pages, the mean dialogue measure and the time. DaihonPage and ScenarioTime are 0
// (SerifuAverage untouched) when no line is left.
void GetScenarioPageCountAndTime(TStringList* Strings, float ScenarioPageTime, float ScenarioTitleTime,
                                 bool SerifuAcrossMultiStringEnable, const RMarkupStatus& MarkupStatus,
                                 float& DaihonPage, float& SerifuAverage, float& ScenarioTime,
                                 const RScenarioOption& Option = ThreadScenarioOption());
