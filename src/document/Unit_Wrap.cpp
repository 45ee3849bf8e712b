#include "document/Unit_Wrap.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstring>

#include "base/Unit_StrElement.h"
#include "document/Unit_Scenario.h"
#include "document/Unit_TextDiff.h"
#include "document/Unit_ViewChar.h"
#include "platform/Vcl_String.h"

// ---------------------------------------------------------------------------------------------
// Small-character runs
// ---------------------------------------------------------------------------------------------

RSmallCharInfoForCharSize GetVerticalRowInfo(const String& S, int32_t ElementIndex, const AVlMarkupInfo& Runs,
                                             const AAozoraMarkupInfo& Notes, bool VerticalRowAuto, bool Vertical,
                                             bool NotemarkAtTargetStart, int32_t VerticalRowMaxCharLength) {
    RSmallCharInfoForCharSize Info;
    if (VerticalRowAuto && Vertical) {
        int32_t No = 0, RunLength = 0;
        GetVerticalRowRun(S, ElementIndex, VerticalRowMaxCharLength, No, RunLength);
        if (RunLength > 0) {
            Info.Kind = sckVerticalRow;
            Info.No = No;
            Info.Length = RunLength;
            Info.KaeriStr = Copy(S, ElementIndex - No + 1, RunLength);
            return Info;
        }
    }
    if (!Notes.empty()) GetAozoraVerticalRowKind(S, ElementIndex, Notes, Info);
    if (!Runs.empty()) GetVlMarkupVerticalRowKind(S, ElementIndex, NotemarkAtTargetStart, Runs, Info);
    return Info;
}

// ---------------------------------------------------------------------------------------------
// The markup of one paragraph
// ---------------------------------------------------------------------------------------------

struct TWrap::RParagraph {
    const String& S;
    const ABoolean& HiddenMask;
    RHiddenElements Hidden;
    int32_t Len = 0;
    AVlMarkupInfo Runs;
    AAozoraMarkupInfo Notes;
    // Some element may belong to a small-character run (else every element is sckNone).
    bool NeedInfo = false;
    // The window heading of the paragraph tag: its last element, its columns (jizume only), its
    // font scale.
    int32_t HeadingEnd = 0;
    int32_t HeadingColumns = 0;
    int32_t HeadingFontScale = 0;
    int32_t FontScaleInParagraph = 0;
    int32_t StartNoteNumber = 0;
    // The speaker name's length when names are spaced out in pixels; 0 when S is no dialogue.
    int32_t SerifuNameLength = 0;
    // Breaking in columns, when no element is sized by markup: PlainRun(I) is the number of
    // elements from I on that are each a shown full-width character of one element, two
    // columns wide, or at least PlainRunCap of them. Filled piece by piece as the lines reach
    // it (a paragraph broken from the middle fills only what it reads). Null when not used.
    AInteger* PlainRunBuffer = nullptr;
    int32_t PlainRunCap = 0;
    bool PlainRunKutotenKagikakko = false;
    std::u16string_view PlainRunRowChars;
    mutable int32_t PlainRunFrom = 1, PlainRunTo = 0;  // the piece filled

    RParagraph(const String& AS, const ABoolean& AHidden)
        : S(AS), HiddenMask(AHidden), Hidden(AHidden), Len(Length(AS)) {}
    int32_t PlainRun(int32_t I) const {
        if (I < PlainRunFrom || I > PlainRunTo) [[unlikely]]
            FillPlainRunFrom(I);
        return (*PlainRunBuffer)[static_cast<size_t>(I)];
    }
    [[gnu::noinline]] void FillPlainRunFrom(int32_t I) const;
};

namespace {


// A member of a group of small characters set together (a vertical-in-horizontal run, small
// upper or under characters, a two-line note).
bool IsRunKind(TSmallCharKind Kind) {
    return Kind == sckVerticalRow || Kind == sckSmallUpper || Kind == sckSmallUnder || Kind == sckWarichu;
}

// The first element at or after I that is not hidden; Len + 1 when none.
int32_t NextVisible(const String& S, int32_t I, RHiddenElements Hidden) {
    const int32_t Len = Length(S);
    if (I < 1) I = 1;
    while (I <= Len && Hidden.At(I)) ++I;
    return I;
}

// The first element of the visible character that holds the last element at or before I that
// is not hidden; 0 when none.
int32_t LastVisibleTop(const String& S, int32_t I, RHiddenElements Hidden) {
    if (I > Length(S)) I = Length(S);
    while (I >= 1 && Hidden.At(I)) --I;
    return I < 1 ? 0 : GetCharTopElement(S, I, Hidden);
}

// The last element of the first visible character at or after Start, with the hidden elements
// after it: the shortest line that begins at Start. Start - 1 when no character follows.
int32_t FirstCharTail(const String& S, int32_t Start, RHiddenElements Hidden) {
    const int32_t Top = NextVisible(S, Start, Hidden);
    if (Top > Length(S)) return Length(S);
    return GetNextCharElement(S, Top, Hidden) - 1;
}

// The window heading of the paragraph tag, which line breaking in pixels sizes as the view draws it.
void ReadWindowHeading(TWrap::RParagraph& P) {
    if (!P.S.starts_with(u"[=")) return;
    const RVlMarkupParagraphInfo Paragraph = GetVlMarkupParagraphInfo(P.S);
    if (Paragraph.Enable && Paragraph.Indent.Madomidashi.Enable) {
        P.HeadingEnd = Paragraph.Indent.Madomidashi.MadomidashiTargetEndElement;
        P.HeadingFontScale = Paragraph.Indent.Madomidashi.MadomidashiFontScale;
    }
}

// The window heading of the notation's notes (P.Notes), when the paragraph tag set none: sized as
// the view draws it, the gap after its last character included.
void ReadAozoraWindowHeading(TWrap::RParagraph& P) {
    if (P.HeadingEnd > 0 || P.Notes.empty()) return;
    const RMadomidashi Heading = GetAozoraWindowHeading(P.S, P.Notes, P.HiddenMask);
    if (!Heading.Enable) return;
    P.HeadingEnd = Heading.MadomidashiTargetEndElement;
    P.HeadingFontScale = Heading.MadomidashiFontScale;
}

// GetNextCharElement (S, Idx, Hidden) for 1 <= Idx <= Len, without the call when a simple element
// is followed by a simple element that is shown (or by the end).
inline int32_t NextCharQuick(const String& S, int32_t Len, int32_t Idx, RHiddenElements Hidden) {
    if (IsLoneElement(S[static_cast<size_t>(Idx - 1)])) {
        if (Idx == Len) return Len + 1;
        if (IsLoneElement(S[static_cast<size_t>(Idx)]) && !Hidden.At(Idx + 1)) return Idx + 1;
    }
    return GetNextCharElement(S, Idx, Hidden);
}

// IsHankakuCharAt (S, Idx) for 1 <= Idx <= Len, without the call for printable ASCII and the
// full-width block when nothing that could change the answer follows.
inline bool IsHankakuQuick(const String& S, int32_t Len, int32_t Idx) {
    if (Idx == Len || IsLoneElement(S[static_cast<size_t>(Idx)])) {
        const Char C = S[static_cast<size_t>(Idx - 1)];
        if (C >= 0x20 && C < 0x7F) return true;
        if (C >= 0x3000 && C < 0xD800) return false;
        if (C >= 0xE000 && C < 0xFF61) return false;
    }
    return IsHankakuCharAt(S, Idx);
}

// Fills Run[From..To] for breaking in columns without markup sizes: the length of the run from
// each element of shown elements that are each a whole character two columns wide: full-width,
// followed by a shown simple element or the end, and no tab. With KutotenKagikakko the
// punctuation that may pair up narrower is left out, and so are the characters of RowChars
// (full-width characters that may form automatic vertical-in-horizontal runs). The pass runs
// back from Cap elements past To, so a run longer than Cap may be given as any length of at
// least Cap: the breaker never takes more than a line's width of a run at once.
void FillPlainRun(const String& S, RHiddenElements Hidden, bool KutotenKagikakko, std::u16string_view RowChars,
                  int32_t From, int32_t To, int32_t Cap, AInteger& Run) {
    const int32_t Len = Length(S);
    const int32_t Last = static_cast<int32_t>(std::min<int64_t>(Len, static_cast<int64_t>(To) + Cap));
    // The element after Last is the end, or simple and shown.
    bool NextSimple = Last == Len || (!Hidden.At(Last + 1) && IsLoneElement(S[static_cast<size_t>(Last)]));
    int32_t Next = 0;
    for (int32_t I = Last; I >= From; --I) {
        const Char C = S[static_cast<size_t>(I - 1)];
        const bool Shown = !Hidden.At(I);
        const bool FullWidth = ((C >= 0x3000 && C < 0xD800) || (C >= 0xE000 && C < 0xFF61)) && !IsCombiningMarkElement(C) &&
                               !(KutotenKagikakko && (C == u'。' || C == u'、' || C == u'」' || C == u'）')) &&
                               (RowChars.empty() || RowChars.find(C) == std::u16string_view::npos);
        Next = Shown && FullWidth && NextSimple ? Next + 1 : 0;
        Run[static_cast<size_t>(I)] = Next;
        NextSimple = Shown && IsLoneElement(C);
    }
}

// The characters of the thread's automatic vertical-in-horizontal set that a plain run would
// take (full-width ones): none with the usual digits.
std::u16string_view FullWidthRowChars() {
    thread_local String Source, FullWidth;
    const String& Chars = ThreadStrOption().VerticalRowChar;
    if (Chars != Source) {
        Source = Chars;
        FullWidth.clear();
        for (const Char C : Chars)
            if ((C >= 0x3000 && C < 0xD800) || (C >= 0xE000 && C < 0xFF61)) FullWidth += C;
    }
    return FullWidth;
}

// The shown members of a two-line note met so far on a line, and the last one's number in the note.
struct RWarichuPart {
    int32_t Count = 0, LastNo = 0;
};

// Whether a member of a two-line note opens a cell along the line. A line's part of the note is
// set in two half-lines of its own (the note goes on in two more on the next line): its shown
// members pair up from the part's first (a hidden mark inside the note takes no place).
bool WarichuCellStarts(const RSmallCharInfoForCharSize& Info, RWarichuPart& Part) {
    if (Info.No <= Part.LastNo) Part.Count = 0;  // another note
    Part.LastNo = Info.No;
    return ++Part.Count % 2 == 1;
}

}  // namespace

void TWrap::RParagraph::FillPlainRunFrom(int32_t I) const {
    constexpr int32_t Piece = 4096;
    PlainRunFrom = I;
    PlainRunTo = static_cast<int32_t>(std::min<int64_t>(Len, static_cast<int64_t>(I) + Piece - 1));
    FillPlainRun(S, Hidden, PlainRunKutotenKagikakko, PlainRunRowChars, PlainRunFrom, PlainRunTo, PlainRunCap,
                 *PlainRunBuffer);
}

// ---------------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------------

AInteger TWrap::GetTailElements(const String& S, int32_t ProportionalDrawWidth, int32_t FixedPitchHankakuLength,
                                int32_t TopIndentHankakuLength, int32_t SecondIndentHankakuLength,
                                int32_t IndentHankakuLength, int32_t TopIndentSize, int32_t SecondIndentSize,
                                int32_t IndentSize, int32_t JizumeHankakuLength, int32_t FontScaleInParagraph,
                                int32_t StartNoteNumber, const ABoolean& HiddenElements) {
    const RWrapOption& O = WrapOption;
    const int32_t Len = Length(S);
    FLastResumedLine = 0;
    if (O.WrapKind == wrNone) {
        // The widest line decides the pane's scroll width; only a paragraph longer than every
        // one measured so far can be wider, so shorter ones are not measured.
        if (Len > FMaxLengthOfParagraph || FMaxLengthOfParagraph == 0) {
            FDrawWidthOfNoWrapline = std::max(FDrawWidthOfNoWrapline,
                                              GetNoWrapDrawWidth(S, FontScaleInParagraph, StartNoteNumber, HiddenElements));
            FMaxLengthOfParagraph = Len;
        }
        return AInteger{Len};
    }
    if (JizumeHankakuLength >= 1) {
        // A block's character count ignores the indents, but never reaches past the line: where
        // the pane counts its line in columns, a block set after a deep indent takes only the
        // columns the indent leaves (a 20-character block after 16 characters of indent on a
        // 20-character manuscript line holds 4 characters a line).
        const int32_t Block = JizumeColumns(
            JizumeHankakuLength, std::max({TopIndentHankakuLength, SecondIndentHankakuLength, IndentHankakuLength}),
            FixedPitchHankakuLength);
        return GetFixedPitchTailElements(S, true, Block, TopIndentHankakuLength, SecondIndentHankakuLength,
                                         IndentHankakuLength, HiddenElements);
    }
    if (O.WrapKind == wrLength && O.WrapHankakuLength >= FewestTextColumns) {
        // A paragraph drawn larger than the body (a heading scaled up in a proportional pane)
        // takes its columns at its own size: counted at the body's, its lines ran past the text
        // area, off the screen's edge and the printed page.
        int32_t Length = O.WrapHankakuLength;
        const float Ratio = FontScaleInParagraph > 0 ? O.FontSizeRatios.GetFontSizeRatio(FontScaleInParagraph) : 1.0f;
        if (Ratio > 1.0f) Length = std::max(8, static_cast<int32_t>(static_cast<float>(Length) / Ratio));
        return GetFixedPitchTailElements(S, false, Length, TopIndentHankakuLength, SecondIndentHankakuLength,
                                         IndentHankakuLength, HiddenElements);
    }
    if (O.FixedPitch) {
        int32_t Width = FixedPitchHankakuLength > 0 ? FixedPitchHankakuLength : FFixedPitchWrapHankakuLength;
        if (Width - IndentHankakuLength < FewestTextColumns) {
            Width = IndentHankakuLength + FewestTextColumns;
            FIsWrapLengthMin = true;
        }
        return GetFixedPitchTailElements(S, false, Width, TopIndentHankakuLength, SecondIndentHankakuLength,
                                         IndentHankakuLength, HiddenElements);
    }
    const int32_t Width = ProportionalDrawWidth > 0 ? ProportionalDrawWidth : FProportionalWrapDrawWidth;
    return GetProportionalTailElements(S, Width, TopIndentSize, SecondIndentSize, IndentSize, FontScaleInParagraph,
                                       StartNoteNumber, HiddenElements);
}

int32_t TWrap::LineColumns(int32_t FixedPitchHankakuLength) const {
    const RWrapOption& O = WrapOption;
    if (O.WrapKind == wrNone) return 0;
    if (O.WrapKind == wrLength && O.WrapHankakuLength >= FewestTextColumns) return O.WrapHankakuLength;
    if (!O.FixedPitch) return 0;
    return FixedPitchHankakuLength > 0 ? FixedPitchHankakuLength : FFixedPitchWrapHankakuLength;
}

bool TWrap::WindowHeadingBeside(int32_t HeadingColumns, int32_t IndentHankakuLength,
                                int32_t JizumeHankakuLength) const {
    const int32_t Gap = WrapOption.MadomidashiHankakuLength;
    // A block's count is its lines' own, after no indent.
    if (JizumeHankakuLength >= 1 && WrapOption.WrapKind != wrNone)
        return JizumeColumns(JizumeHankakuLength, IndentHankakuLength) - HeadingColumns - Gap >= FewestTextColumns;
    const int32_t Line = LineColumns();
    return Line <= 0 || Line - IndentHankakuLength - HeadingColumns - Gap >= FewestTextColumns;
}

int32_t TWrap::JizumeColumns(int32_t JizumeHankakuLength, int32_t IndentHankakuLength,
                             int32_t FixedPitchHankakuLength) const {
    const int32_t Line = LineColumns(FixedPitchHankakuLength);
    const int32_t Room = Line - IndentHankakuLength;
    return Line > 0 && JizumeHankakuLength > Room ? std::max(Room, 2) : JizumeHankakuLength;
}

// ---------------------------------------------------------------------------------------------
// Breaking again after an edit
// ---------------------------------------------------------------------------------------------

struct TWrap::RBreakKey {
    bool Proportional = false;
    bool Jizume = false;
    bool Measured = false;
    bool PlainRuns = false;
    int32_t Width = 0, TopIndent = 0, SecondIndent = 0, Indent = 0;
    int32_t FontScaleInParagraph = 0, StartNoteNumber = 0;
    int32_t HeadingEnd = 0, HeadingColumns = 0, HeadingFontScale = 0, NamePad = 0, SerifuNameLength = 0;
    const TWrapMeasure* Measure = nullptr;
    // The thread's string settings that stepping and the half-width tests read (its run
    // characters are kept with the paragraph: the key is made for every paragraph broken).
    bool AdvancedUnicodeEnable = true;
    int32_t StrTabLength = 0;

    bool operator==(const RBreakKey& Other) const {
        return Proportional == Other.Proportional && Jizume == Other.Jizume && Measured == Other.Measured &&
               PlainRuns == Other.PlainRuns && Width == Other.Width && TopIndent == Other.TopIndent &&
               SecondIndent == Other.SecondIndent && Indent == Other.Indent &&
               FontScaleInParagraph == Other.FontScaleInParagraph && StartNoteNumber == Other.StartNoteNumber &&
               HeadingEnd == Other.HeadingEnd && HeadingColumns == Other.HeadingColumns &&
               HeadingFontScale == Other.HeadingFontScale && NamePad == Other.NamePad &&
               SerifuNameLength == Other.SerifuNameLength && Measure == Other.Measure &&
               AdvancedUnicodeEnable == Other.AdvancedUnicodeEnable && StrTabLength == Other.StrTabLength;
    }
};

struct TWrap::RResume {
    RBreakKey Key;
    RWrapOption Option;
    String VerticalRowChar;
    String Text;
    ABoolean Hidden;
    std::vector<RVlMarkupInfo> Runs;
    std::vector<RAozoraMarkupInfo> Notes;
    AAozoraMarkupInfo NoteTexts;  // holds the texts the notes view
    AInteger Tails;
};

TWrap::RResumeSlot::RResumeSlot() = default;
TWrap::RResumeSlot::RResumeSlot(const RResumeSlot&) {}
TWrap::RResumeSlot& TWrap::RResumeSlot::operator=(const RResumeSlot& Other) {
    if (this != &Other) Value.reset();
    return *this;
}
TWrap::RResumeSlot::~RResumeSlot() = default;

namespace {

// Paragraphs shorter than this are broken whole and not kept.
constexpr int32_t ResumeMinLength = 4096;
// Elements left between an edit and the lines reused on either side: more than any rule looks
// past a line's end (hanging characters, the next character's run, a digit run of automatic
// vertical-in-horizontal setting) or back before its start.
constexpr int32_t ResumeMargin = 256;

// The elements a markup record reaches: its first and last (0 when it names none).
std::pair<int32_t, int32_t> Reach(const RAozoraMarkupInfo& I) {
    return {std::min(I.TargetStartElement, I.TargetEndElement), std::max(I.TargetStartElement, I.TargetEndElement)};
}
std::pair<int32_t, int32_t> Reach(const RVlMarkupInfo& I) {
    int32_t Low = INT32_MAX, High = 0;
    for (const int32_t E : {I.MarkupHeaderStartElement, I.MarkupHeaderEndElement, I.MarkupFooterStartElement,
                            I.MarkupFooterEndElement, I.TargetStartElement, I.TargetEndElement, I.OptionStartElement,
                            I.OptionEndElement})
        if (E > 0) {
            Low = std::min(Low, E);
            High = std::max(High, E);
        }
    return Low == INT32_MAX ? std::pair<int32_t, int32_t>{0, 0} : std::pair<int32_t, int32_t>{Low, High};
}
// The record moved by Delta elements.
RAozoraMarkupInfo Shifted(RAozoraMarkupInfo I, int32_t Delta) {
    I.TargetStartElement += Delta;
    I.TargetEndElement += Delta;
    return I;
}
RVlMarkupInfo Shifted(RVlMarkupInfo I, int32_t Delta) {
    for (int32_t* E : {&I.MarkupHeaderStartElement, &I.MarkupHeaderEndElement, &I.MarkupFooterStartElement,
                       &I.MarkupFooterEndElement, &I.TargetStartElement, &I.TargetEndElement, &I.OptionStartElement,
                       &I.OptionEndElement})
        if (*E > 0) *E += Delta;
    return I;
}

// Narrows the changed stretch [First, Last] of the new text (Delta: new length - old length) to
// take in every markup record that is not the same on both sides of it: the records reaching
// before First must be equal, in order, and those reaching past Last equal once moved by Delta.
template <typename T>
void WidenByMarkup(const std::vector<T>& Old, const std::vector<T>& New, int32_t Delta, int32_t& First,
                   int32_t& Last) {
    for (bool Again = true; Again;) {
        Again = false;
        std::vector<const T*> A, B;
        for (const T& I : Old)
            if (Reach(I).first < First) A.push_back(&I);
        for (const T& I : New)
            if (Reach(I).first < First) B.push_back(&I);
        size_t M = 0;
        while (M < A.size() && M < B.size() && *A[M] == *B[M]) ++M;
        for (size_t K = M; K < A.size(); ++K) First = std::min(First, Reach(*A[K]).first);
        for (size_t K = M; K < B.size(); ++K) First = std::min(First, Reach(*B[K]).first);
        if (M < A.size() || M < B.size()) Again = true;
        if (First <= 1) return;
    }
    for (bool Again = true; Again;) {
        Again = false;
        std::vector<const T*> A, B;
        for (const T& I : Old)
            if (Reach(I).second + Delta > Last) A.push_back(&I);
        for (const T& I : New)
            if (Reach(I).second > Last) B.push_back(&I);
        size_t M = 0;
        while (M < A.size() && M < B.size() && Shifted(*A[A.size() - 1 - M], Delta) == *B[B.size() - 1 - M]) ++M;
        for (size_t K = M; K < A.size(); ++K) Last = std::max(Last, Reach(*A[A.size() - 1 - K]).second + Delta);
        for (size_t K = M; K < B.size(); ++K) Last = std::max(Last, Reach(*B[B.size() - 1 - K]).second);
        if (M < A.size() || M < B.size()) Again = true;
    }
}

// Element I and the one before it are simple: a character ends before I whatever came earlier.
bool SimpleBoundary(const String& S, int32_t I) {
    return I >= 2 && I <= Length(S) && IsLoneElement(S[static_cast<size_t>(I - 2)]) &&
           IsLoneElement(S[static_cast<size_t>(I - 1)]);
}

}  // namespace

template <typename FLineLength>
AInteger TWrap::BreakLines(RParagraph& P, const RBreakKey& AKey, FLineLength&& LineLength) {
    const RWrapOption& O = WrapOption;
    const String& S = P.S;
    const int32_t Len = P.Len;
    // Only what the paragraph's own text holds decides a break: not so when note marks are
    // numbered in the line (the numbers count every note before) or the rules look far.
    const bool Resumable = Len >= ResumeMinLength && !(O.NoteEnable && O.NotemarkPosition == npnBottomInLine) &&
                           O.WrapTailHangCharLength <= 16 && O.VerticalRowMaxCharLength <= 64;

    AInteger Result;
    int32_t Line = 0, Start = 1;
    // The kept paragraph's line starts, where its lines may be taken over again.
    AInteger OldStarts;
    int32_t Delta = 0, MeetAfter = INT32_MAX;
    size_t OldLine = 0;
    RResume* R = FResume.Value.get();
    FLastResumedLine = 0;
    const RStrOption& Str = ThreadStrOption();
    RBreakKey Key = AKey;
    Key.Measure = Measure;
    Key.AdvancedUnicodeEnable = Str.AdvancedUnicodeEnable;
    Key.StrTabLength = Str.TabLength;
    if (Resumable && R != nullptr && R->Key == Key && R->Tails.size() >= 3 && R->VerticalRowChar == Str.VerticalRowChar &&
        R->Option == O) {
        const int32_t OldLen = Length(R->Text);
        const size_t Common = std::min<size_t>(static_cast<size_t>(OldLen), static_cast<size_t>(Len));
        const size_t Pre = CommonPrefix(R->Text.data(), S.data(), Common);
        const size_t Suf = CommonSuffix(R->Text.data(), R->Text.size(), S.data(), S.size(), Common - Pre);
        Delta = Len - OldLen;
        // The changed stretch of the new text: [First, Last] (Last < First for a deletion).
        int32_t First = static_cast<int32_t>(Pre) + 1;
        int32_t Last = Len - static_cast<int32_t>(Suf);
        First = std::max(1, FirstMaskDifference(R->Hidden, P.HiddenMask, 1, First));
        Last = LastMaskDifference(R->Hidden, P.HiddenMask, Delta, Last, Len);
        std::vector<RVlMarkupInfo> Runs(P.Runs.begin(), P.Runs.end());
        std::vector<RAozoraMarkupInfo> Notes(P.Notes.begin(), P.Notes.end());
        WidenByMarkup(R->Runs, Runs, Delta, First, Last);
        WidenByMarkup(R->Notes, Notes, Delta, First, Last);
        // The paragraph's start (its tag, speaker name, the first elements' rule) stays clear.
        const int32_t Head = std::max({P.HeadingEnd, P.SerifuNameLength, O.SerifuNameRestoreCharLength, 9}) + 64;
        OldStarts.reserve(R->Tails.size());
        for (int32_t Top = 1; const int32_t Count : R->Tails) {
            OldStarts.push_back(Top);
            Top += Count;
        }
        // The last old line that begins far enough before the change, with enough characters
        // shown before it for the line before to look ahead in, on a character boundary.
        int32_t Resume = static_cast<int32_t>(std::upper_bound(OldStarts.begin(), OldStarts.end(), First) -
                                              OldStarts.begin()) - 1;
        auto Clear = [&](int32_t L) {
            const int32_t Top = OldStarts[static_cast<size_t>(L)];
            if (Top + ResumeMargin > First || Top <= Head || !SimpleBoundary(S, Top)) return false;
            int32_t Shown = 0;
            for (int32_t I = Top; I < First && Shown < O.WrapTailHangCharLength + 8; ++I) Shown += !P.Hidden.At(I);
            return Shown >= O.WrapTailHangCharLength + 8;
        };
        for (int32_t Tries = 0; Resume >= 2 && Tries < 64 && !Clear(Resume); ++Tries) --Resume;
        if (Resume >= 2 && Clear(Resume)) {
            Result.assign(R->Tails.begin(), R->Tails.begin() + Resume);
            for (int32_t L = 0; L < std::min(Resume, 3); ++L) LineLength(L, 0);
            Line = FLastResumedLine = Resume;
            Start = OldStarts[static_cast<size_t>(Resume)];
            OldLine = static_cast<size_t>(Resume);
        }
        // Broken from the start (an edit near the paragraph's head) or from the resumed line, the
        // lines past the change meet the old ones: the key holds everything the head decides.
        MeetAfter = std::max(Last, First) + ResumeMargin;
    }
    for (; Start <= Len; ++Line) {
        if (Start > MeetAfter && Line >= 2) {
            // The lines meet the old ones again: the rest is the old rest, moved.
            while (OldLine < OldStarts.size() && OldStarts[OldLine] + Delta < Start) ++OldLine;
            if (OldLine >= 2 && OldLine < OldStarts.size() && OldStarts[OldLine] + Delta == Start &&
                SimpleBoundary(S, Start)) {
                Result.insert(Result.end(), R->Tails.begin() + static_cast<std::ptrdiff_t>(OldLine), R->Tails.end());
                break;
            }
        }
        const int32_t Count = LineLength(Line, Start);
        if (Count < 0) return AInteger{Len};
        Result.push_back(Count);
        Start += Count;
    }
    if (Result.empty()) Result.push_back(0);
    if (Resumable) {
        if (!FResume.Value) FResume.Value = std::make_unique<RResume>();
        RResume& Kept = *FResume.Value;
        Kept.Key = Key;
        Kept.Option = O;
        Kept.VerticalRowChar = Str.VerticalRowChar;
        // With room to grow: after a keystroke the copy stays in its block (moving a long
        // paragraph's copy to a new one cost the first keystroke more than the copy itself).
        if (Kept.Text.capacity() < S.size()) Kept.Text.reserve(S.size() + S.size() / 4);
        Kept.Text.assign(S);
        Kept.Hidden = P.HiddenMask;
        Kept.Runs.assign(P.Runs.begin(), P.Runs.end());
        Kept.NoteTexts = P.Notes;
        Kept.Notes.assign(Kept.NoteTexts.begin(), Kept.NoteTexts.end());
        // A note's text may view the paragraph itself: it views the kept copy instead.
        const Char* Begin = S.data();
        for (RAozoraMarkupInfo& N : Kept.Notes)
            if (!N.Text.empty() && N.Text.data() >= Begin && N.Text.data() < Begin + S.size())
                N.Text = std::u16string_view(Kept.Text.data() + (N.Text.data() - Begin), N.Text.size());
        Kept.Tails = Result;
    }
    return Result;
}

// ---------------------------------------------------------------------------------------------
// Breaking in half-width columns
// ---------------------------------------------------------------------------------------------

AInteger TWrap::GetFixedPitchTailElements(const String& S, bool Jizume, int32_t Width, int32_t TopIndentHankakuLength,
                                          int32_t SecondIndentHankakuLength, int32_t IndentHankakuLength,
                                          const ABoolean& HiddenElements) {
    const RWrapOption& O = WrapOption;
    const int32_t Len = Length(S);
    if (Width <= 0) return AInteger();
    // The most columns one element takes: two, or in a proportional font a half-width glyph's
    // drawn width, which may pass a full-width cell (MaxElementColumns).
    const int32_t MostColumns = MaxElementColumns();
    if (MostColumns * Len <= Width - IndentHankakuLength) return AInteger{Len};
    RParagraph P(S, HiddenElements);
    const RMarkupStatus& M = O.MarkupStatus;
    int32_t HeadingColumns = 0;  // the window heading's
    // Markup is read once per paragraph; own tags only when the quick test finds a tag that can
    // change widths.
    if (Len >= 11 && M.VlMarkupEnable && VlMarkupMayAffectRows(S)) {
        const RVlMarkupParagraphInfo Paragraph = GetVlMarkupParagraphInfo(S);
        if (Paragraph.Enable && Paragraph.Indent.Madomidashi.Enable) {
            P.HeadingEnd = Paragraph.Indent.Madomidashi.MadomidashiTargetEndElement;
            HeadingColumns = Paragraph.Indent.Madomidashi.MadomidashiTargetHankakuLength;
        }
        P.Runs = GetVlMarkupInfos(S, HiddenElements);
    }
    if (M.AozoraMarkupEnable) {
        P.Notes = GetAozoraMarkupInfos(S, true, O.Vertical, HiddenElements);
        if (P.HeadingEnd == 0) {
            const RMadomidashi Heading = GetAozoraWindowHeading(S, P.Notes, HiddenElements);
            if (Heading.Enable) {
                P.HeadingEnd = Heading.MadomidashiTargetEndElement;
                HeadingColumns = Heading.MadomidashiTargetHankakuLength;
            }
        }
    }
    if (Jizume) P.HeadingColumns = HeadingColumns;
    // The second line stands beside the heading where its indent holds the heading: one that
    // leaves its line too few columns beside it (WindowHeadingBeside) stands on its own line, and
    // the second line takes neither its place nor the gap after it.
    const bool Beside = SecondIndentHankakuLength >= IndentHankakuLength + HeadingColumns;
    const bool AutoRows = O.VerticalRowAuto && O.Vertical;
    P.NeedInfo = !P.Runs.empty() || !P.Notes.empty() || AutoRows;
    const int32_t NamePad =
        O.SerifuNameRestoreEnable
            ? GetSerifuNameRestoreHankakuLength(S, O.SerifuNameRestoreCharLength, O.SerifuName3CharRestoreEnable,
                                                O.SerifuNameBottomAlignmentEnable, O.SerifuTriggerIsDivide,
                                                O.SerifuAcrossMultiStringEnable, O.VerticalRowAuto,
                                                O.VerticalRowMaxCharLength, M)
            : 0;
    // The first line of a dialogue string gives NamePad to its indent and the spread name; a string
    // that is not dialogue (a stage direction holding a quoted phrase) keeps its own first-line
    // indent, and its name-like head is spread after it all the same.
    int32_t FirstLinePad = NamePad;
    if (NamePad > 0 && !Jizume) {
        const int32_t N = SerifuNameCharLength(S, O.SerifuAcrossMultiStringEnable, M);
        const RSerifuNameCells Cells =
            SerifuNameRestoreCells(N, O.SerifuNameRestoreCharLength, O.SerifuName3CharRestoreEnable,
                                   O.SerifuNameBottomAlignmentEnable, O.SerifuTriggerIsDivide);
        FirstLinePad = std::max(NamePad, TopIndentHankakuLength + Cells.AddedHankakuLength(N));
    }
    auto LineWidth = [&](int32_t Line) {
        int32_t W;
        if (Line == 0 && NamePad > 0)
            W = Width - FirstLinePad;
        else if (Jizume)
            W = Width;
        else
            W = Width - (Line == 0 ? TopIndentHankakuLength : Line == 1 ? SecondIndentHankakuLength : IndentHankakuLength);
        if (P.HeadingEnd > 0 && (Line == 0 || (Line == 1 && Beside))) {
            W -= O.MadomidashiHankakuLength;
            if (Line == 1) W -= P.HeadingColumns;
        }
        return W;
    };
    // Automatic vertical-in-horizontal runs are made of their own characters only: the
    // characters that cannot begin or join one still go in plain runs.
    if (P.Runs.empty() && P.Notes.empty()) {
        // With room to grow, as a paragraph being typed into does.
        if (FPlainRun.capacity() < static_cast<size_t>(Len) + 2) FPlainRun.reserve(static_cast<size_t>(Len) * 9 / 8 + 64);
        FPlainRun.resize(static_cast<size_t>(Len) + 2);
        P.PlainRunBuffer = &FPlainRun;
        P.PlainRunKutotenKagikakko = O.KutotenKagikakkoEnable;
        P.PlainRunRowChars = AutoRows ? FullWidthRowChars() : std::u16string_view();
        // No line takes more than half its columns of a run at once.
        P.PlainRunCap = std::max({LineWidth(0), LineWidth(1), LineWidth(2), 0}) / 2 + 2;
    }
    RBreakKey Key;
    Key.Jizume = Jizume;
    Key.Width = Width;
    Key.TopIndent = TopIndentHankakuLength;
    Key.SecondIndent = SecondIndentHankakuLength;
    Key.Indent = IndentHankakuLength;
    Key.HeadingEnd = P.HeadingEnd;
    Key.HeadingColumns = P.HeadingColumns;
    Key.NamePad = NamePad;
    Key.PlainRuns = P.PlainRunBuffer != nullptr;
    return BreakLines(P, Key, [&](int32_t Line, int32_t Start) {
        const int32_t W = LineWidth(Line);
        if (Start < 1) return 0;
        if (W < 1) return -1;
        if (W >= MostColumns * (Len - Start + 1)) return Len - Start + 1;
        int32_t Tail = GetFixedPitchTailElement(P, Start, W);
        // A character wider than the line still forms a line of its own.
        if (Tail < Start) Tail = FirstCharTail(S, Start, P.Hidden);
        return FinishTail(S, Start, Tail, P.Hidden) - Start + 1;
    });
}

RSmallCharInfoForCharSize TWrap::SmallCharInfo(const RParagraph& P, int32_t Index) const {
    if (!P.NeedInfo) return RSmallCharInfoForCharSize();
    const RWrapOption& O = WrapOption;
    return GetVerticalRowInfo(P.S, Index, P.Runs, P.Notes, O.VerticalRowAuto, O.Vertical,
                              O.NotemarkPosition == npnTopLineSpace, O.VerticalRowMaxCharLength);
}

int32_t TWrap::GetFixedPitchTailElement(const RParagraph& P, int32_t Start, int32_t Width) {
    const RWrapOption& O = WrapOption;
    const String& S = P.S;
    if (Start < 1) return 0;
    const int32_t Tab = O.TabLength;
    int32_t Col = 1;  // the column where the next character begins
    // A proportional font draws a run of half-width characters at their glyphs' widths, each
    // followed by the character space: the run takes the columns its drawn length covers, counted
    // up to whole columns from where it began (one column each would let a run of "W" stand far
    // past the line's end).
    const bool DrawnWidths = !O.FixedPitch && Measure != nullptr && O.HankakuCharWidth + O.HalfCharSpace > 0;
    const int32_t ColumnPitch = O.HankakuCharWidth + O.HalfCharSpace;
    int32_t RunCol = 0;     // the column a run of half-width characters began at (0: no run)
    int64_t RunPixels = 0;  // the run's drawn length so far
    // A proportional font draws a tab to its stop in pixels (TabLength full-width cells and their
    // spaces, from the line's start): the line's drawn extent before the tab decides its width,
    // which columns cannot tell. The characters before it are measured as the view sizes them,
    // from where the last tab left off: DrawnX is the extent before element DrawnTo (the space
    // before each character but the line's first counted, as the view counts it for a tab).
    const int32_t TabStop = O.CharAndCharSpaceWidthWithTab(Tab);
    int64_t DrawnX = 0;
    int32_t DrawnTo = Start, DrawnChars = 0;
    auto DrawnExtentBefore = [&](int32_t To) {
        RWarichuPart Members;
        while (DrawnTo < To) {
            if (!P.Hidden.At(DrawnTo)) {
                RSmallCharInfoForCharSize Info;
                int32_t Size = GetCharDrawSize(P, DrawnTo, static_cast<int32_t>(DrawnX), Info);
                if (Info.Kind == sckWarichu) Size = WarichuCellStarts(Info, Members) ? WarichuCellSize(P, DrawnTo, Info) : 0;
                // A group's later members take no length of their own along the line.
                if (!IsRunKind(Info.Kind) || Info.No <= 1) DrawnX += Size + (DrawnChars >= 1 ? O.CharSpace : 0);
                ++DrawnChars;
            }
            DrawnTo = NextCharQuick(S, P.Len, DrawnTo, P.Hidden);
        }
        return DrawnX;
    };
    int32_t Idx = Start;
    int32_t Tail = 0;
    RWarichuPart Warichu;
    const bool NoteCells = !O.FixedPitch && ColumnPitch > 0;
    int32_t NoteCol = 0;     // the column the line's part of a two-line note began at
    int64_t NotePixels = 0;  // the part's drawn length so far
    while (Idx <= P.Len && Col <= Width) {
        // A run of plain full-width characters is taken in one step, as far as each of them still
        // ends within the line.
        const int32_t Steps =
            P.PlainRunBuffer != nullptr ? std::min(P.PlainRun(Idx), (Width + 1 - Col) / 2) : 0;
        if (Steps > 0) {
            Col += 2 * Steps;
            Idx += Steps;
            Tail = Idx - 1;
            RunCol = 0;
        } else {
            if (!P.Hidden.At(Idx)) {
                bool HalfWidth = false;
                RSmallCharInfoForCharSize Info;
                if (P.NeedInfo) Info = SmallCharInfo(P, Idx);
                if (O.Vertical && Info.Kind == sckVerticalRow && Info.No == 1) {
                    // A vertical-in-horizontal run stands upright in one full-width cell.
                    Col += 2;
                    Idx += Info.Length - 1;
                } else if (Info.Kind == sckSmallUpper || Info.Kind == sckSmallUnder) {
                    Col += 1;
                } else if (Info.Kind == sckWarichu) {
                    // Two lines of half size: each line's part of the note is set in two
                    // half-lines of its own, every second member beside the one before it.
                    if (WarichuCellStarts(Info, Warichu)) {
                        if (NoteCells) {
                            // A proportional font draws the cells at the note's own size, wider
                            // than a half-width column: the part takes the columns its cells cover
                            // from where it began (one column each would run the note past the
                            // line's end).
                            if (Warichu.Count == 1) NoteCol = Col, NotePixels = 0;
                            NotePixels += WarichuCellSize(P, Idx, Info);
                            Col = NoteCol + std::max<int32_t>(1, static_cast<int32_t>((NotePixels + ColumnPitch - 1) / ColumnPitch));
                        } else {
                            Col += 1;
                        }
                    }
                } else if (S[static_cast<size_t>(Idx - 1)] == u'\t' && Tab > 0 && DrawnWidths && TabStop > 0) {
                    // The tab's drawn end and the space after it, in the columns that cover them.
                    const int64_t X = DrawnExtentBefore(Idx);
                    const int64_t End = X + (DrawnChars >= 1 ? O.CharSpace : 0) + (TabStop - X % TabStop) + O.CharSpace;
                    Col = std::max<int32_t>(Col + 1, 1 + static_cast<int32_t>((End + ColumnPitch - 1) / ColumnPitch));
                } else if (S[static_cast<size_t>(Idx - 1)] == u'\t' && Tab > 0) {
                    Col += Col % Tab == 0 ? 1 : Tab - Col % Tab + 1;
                } else if (IsHankakuQuick(S, P.Len, Idx)) {
                    HalfWidth = true;
                    if (DrawnWidths) {
                        if (RunCol == 0) RunCol = Col, RunPixels = 0;
                        RunPixels += Measure->TextDrawWidth(GetCharAtElement(S, Idx), O.FontName, O.FontHeight,
                                                            O.Vertical) +
                                     O.CharSpace;
                        Col = RunCol + std::max<int32_t>(1, static_cast<int32_t>((RunPixels + ColumnPitch - 1) / ColumnPitch));
                    } else {
                        Col += 1;
                    }
                } else if (int32_t Part; O.KutotenKagikakkoEnable && (Part = GetKutenKakkoPart(S, Idx)) > 0) {
                    Col += (O.FixedPitch || Part == 1) ? 1 : 2;
                } else {
                    Col += 2;
                }
                // Any other character ends a run of half-width characters.
                if (!HalfWidth) RunCol = 0;
            }
            Idx = NextCharQuick(S, P.Len, Idx, P.Hidden);
            if (Col <= Width + 1) Tail = Idx - 1;
        }
        // A run needs two columns: it never begins in the line's last column.
        if (O.Vertical && Col >= Width && P.NeedInfo && Idx <= P.Len) {
            const RSmallCharInfoForCharSize Next = SmallCharInfo(P, Idx);
            if (Next.Kind == sckVerticalRow && Next.No == 1) break;
        }
    }
    return Tail;
}

// ---------------------------------------------------------------------------------------------
// Hanging, prohibitions and word wrap
// ---------------------------------------------------------------------------------------------

// The three character lists of the rules as bit sets, made again only when a list changed.
struct TWrap::RKinsokuSets {
    String HangStr, ProhibitTopStr, ProhibitBottomStr;
    std::bitset<65536> Hang, ProhibitTop, ProhibitBottom;

    static void Fill(std::bitset<65536>& Set, const String& Text) {
        for (const Char C : Text) Set.set(C);
    }
};

const TWrap::RKinsokuSets& TWrap::KinsokuSets() const {
    const RWrapOption& O = WrapOption;
    // Asked once per line: the lists are compared as bytes.
    auto Same = [](const String& A, const String& B) {
        return A.size() == B.size() && std::memcmp(A.data(), B.data(), A.size() * sizeof(Char)) == 0;
    };
    if (!FKinsokuSets || !Same(FKinsokuSets->HangStr, O.WrapHangStr) ||
        !Same(FKinsokuSets->ProhibitTopStr, O.WrapProhibitTopStr) ||
        !Same(FKinsokuSets->ProhibitBottomStr, O.WrapProhibitBottomStr)) {
        auto Sets = std::make_shared<RKinsokuSets>();
        Sets->HangStr = O.WrapHangStr;
        Sets->ProhibitTopStr = O.WrapProhibitTopStr;
        Sets->ProhibitBottomStr = O.WrapProhibitBottomStr;
        RKinsokuSets::Fill(Sets->Hang, O.WrapHangStr);
        RKinsokuSets::Fill(Sets->ProhibitTop, O.WrapProhibitTopStr);
        RKinsokuSets::Fill(Sets->ProhibitBottom, O.WrapProhibitBottomStr);
        FKinsokuSets = std::move(Sets);
    }
    return *FKinsokuSets;
}

int32_t TWrap::AdjustTailForKinsoku(const String& S, int32_t Start, int32_t Tail, RHiddenElements Hidden) const {
    const RWrapOption& O = WrapOption;
    const RKinsokuSets& Sets = KinsokuSets();
    const int32_t Len = Length(S);
    const int32_t FirstTop = NextVisible(S, Start, Hidden);
    if (Tail < 1 || FirstTop > Len) return Tail;

    int32_t Hung = 0;
    if (O.WrapTailHangCharLength > 0 && !O.WrapHangStr.empty()) {
        while (Hung < O.WrapTailHangCharLength) {
            const int32_t Next = NextVisible(S, Tail + 1, Hidden);
            if (Next > Len || !Sets.Hang[S[static_cast<size_t>(Next - 1)]]) break;
            Tail = GetNextCharElement(S, Next, Hidden) - 1;
            ++Hung;
        }
        if (Hung > 0) return Tail;
    }
    if (!O.WrapTailAdjustEnable) return Tail;

    // A line-ending character that opens something goes to the next line; the line keeps its
    // first character whatever it is.
    auto MoveLineEnd = [&](int32_t& T) {
        bool Moved = false;
        if (O.WrapProhibitBottomStr.empty()) return false;
        while (T <= Len) {
            const int32_t Top = LastVisibleTop(S, T, Hidden);
            if (Top <= FirstTop || !Sets.ProhibitBottom[S[static_cast<size_t>(Top - 1)]]) break;
            T = Top - 1;
            Moved = true;
        }
        return Moved;
    };
    if (MoveLineEnd(Tail)) return Tail;

    // A character that may not begin a line takes the character before it along. Within the
    // paragraph's first 8 elements nothing is pulled back, and a repeated character ("ゃゃ")
    // is not split from its twin.
    if (!O.WrapProhibitTopStr.empty()) {
        while (Tail >= 9 && Tail < Len) {
            const int32_t Next = NextVisible(S, Tail + 1, Hidden);
            if (Next > Len || !Sets.ProhibitTop[S[static_cast<size_t>(Next - 1)]]) break;
            const int32_t Top = LastVisibleTop(S, Tail, Hidden);
            if (Top <= FirstTop || S[static_cast<size_t>(Top - 1)] == S[static_cast<size_t>(Next - 1)]) break;
            Tail = Top - 1;
            MoveLineEnd(Tail);
        }
    }
    return Tail;
}

int32_t TWrap::AdjustTailForWordwrap(const String& S, int32_t Start, int32_t Tail, RHiddenElements Hidden) const {
    const int32_t Len = Length(S);
    if (Tail < 1 || Tail >= Len) return Tail;
    const int32_t Last = LastVisibleTop(S, Tail, Hidden);
    const int32_t Next = NextVisible(S, Tail + 1, Hidden);
    if (Last < 1 || Next > Len) return Tail;
    const int32_t Kind = GetCharKindAt(S, Last);
    if ((Kind != 6 && Kind != 3) || GetCharKindAt(S, Next) != Kind) return Tail;
    // Follow the run back; a run of 22 elements or more is no word to keep whole.
    constexpr int32_t LongestWord = 21;
    int32_t RunStart = Last;
    int32_t Count = 1;
    for (int32_t I = Last - 1; I >= 1; --I) {
        if (Hidden.At(I)) continue;
        if (GetCharKindAt(S, I) != Kind) break;
        RunStart = I;
        if (++Count > LongestWord) return Tail;
    }
    const int32_t NewTail = RunStart - 1;
    if (NewTail > Start && NewTail >= FirstCharTail(S, Start, Hidden)) return NewTail;
    return Tail;
}

int32_t TWrap::FinishTail(const String& S, int32_t Start, int32_t Tail, RHiddenElements Hidden) const {
    Tail = AdjustTailForKinsoku(S, Start, Tail, Hidden);
    if (WrapOption.WrapWordwrapEnable) Tail = AdjustTailForWordwrap(S, Start, Tail, Hidden);
    return std::max(Tail, FirstCharTail(S, Start, Hidden));
}

// ---------------------------------------------------------------------------------------------
// Breaking in pixels
// ---------------------------------------------------------------------------------------------

AInteger TWrap::GetProportionalTailElements(const String& S, int32_t DrawWidth, int32_t TopIndentSize,
                                            int32_t SecondIndentSize, int32_t IndentSize,
                                            int32_t FontScaleInParagraph, int32_t StartNoteNumber,
                                            const ABoolean& HiddenElements) {
    const RWrapOption& O = WrapOption;
    const int32_t Len = Length(S);
    const int32_t Cell = O.CharWidth + O.CharSpace;
    RParagraph P(S, HiddenElements);
    P.FontScaleInParagraph = FontScaleInParagraph;
    P.StartNoteNumber = StartNoteNumber;
    bool Measured = FontScaleInParagraph != 0;
    const RMarkupStatus& M = O.MarkupStatus;
    if (Len >= 11 && M.VlMarkupEnable && VlMarkupMayAffectCharSize(S)) {
        P.Runs = GetVlMarkupInfos(S, HiddenElements);
        AddVlMarkupMadomidashiRun(S, P.Runs);
        Measured = true;
    }
    if (M.VlMarkupEnable) ReadWindowHeading(P);
    if (M.AozoraMarkupEnable) {
        P.Notes = GetAozoraMarkupInfos(S, true, O.Vertical, HiddenElements);
        Measured = true;
    }
    ReadAozoraWindowHeading(P);
    P.NeedInfo = !P.Runs.empty() || !P.Notes.empty() || (O.VerticalRowAuto && O.Vertical);
    if (O.SerifuNameRestoreEnable)
        P.SerifuNameLength = SerifuNameCharLength(S, O.SerifuAcrossMultiStringEnable, M);
    if (!Measured && static_cast<int64_t>(IndentSize) + static_cast<int64_t>(Len) * Cell < DrawWidth)
        return AInteger{Len};

    auto LineWidth = [&](int32_t Line) {
        int32_t W = DrawWidth;
        if (Line == 0 && TopIndentSize > 0)
            W -= TopIndentSize;
        else if (Line == 1 && SecondIndentSize > 0)
            W -= SecondIndentSize;
        else if (IndentSize > 0)
            W -= IndentSize;
        if (W < 8 * O.CharWidth) {
            W = 8 * O.CharWidth;
            FIsWrapLengthMin = true;
        }
        return W;
    };
    RBreakKey Key;
    Key.Proportional = true;
    Key.Width = DrawWidth;
    Key.TopIndent = TopIndentSize;
    Key.SecondIndent = SecondIndentSize;
    Key.Indent = IndentSize;
    Key.FontScaleInParagraph = FontScaleInParagraph;
    Key.StartNoteNumber = StartNoteNumber;
    Key.HeadingEnd = P.HeadingEnd;
    Key.HeadingFontScale = P.HeadingFontScale;
    Key.SerifuNameLength = P.SerifuNameLength;
    Key.Measured = Measured;
    return BreakLines(P, Key, [&](int32_t Line, int32_t Start) {
        // A line kept from the last break (Start 0) still counts for the narrow-line flag.
        const int32_t W = LineWidth(Line);
        if (Start < 1) return 0;
        if (!Measured && !O.SerifuNameRestoreEnable && static_cast<int64_t>(Len - Start + 1) * Cell < W)
            return Len - Start + 1;
        return GetProportionalLineLength(P, Start, W);
    });
}

int32_t TWrap::GetProportionalLineLength(const RParagraph& P, int32_t Start, int32_t Width) {
    const RWrapOption& O = WrapOption;
    const String& S = P.S;
    int32_t Pos = O.HalfCharSpace;
    int32_t Run = 0;  // the extent so far, for tab stops
    int32_t Idx = NextVisible(S, Start, P.Hidden);
    bool Placed = false;
    RWarichuPart Warichu;
    while (Idx <= P.Len) {
        RSmallCharInfoForCharSize Info;
        int32_t Size = GetCharDrawSize(P, Idx, Run, Info);
        // A two-line note goes on in two half-lines of its own on the next line: the part a line
        // holds takes a cell for every second member from its own first.
        if (Info.Kind == sckWarichu) Size = WarichuCellStarts(Info, Warichu) ? WarichuCellSize(P, Idx, Info) : 0;
        // The line's first character is placed even when it is wider than the line.
        if (Placed && Pos + Size > Width) return FinishTail(S, Start, Idx - 1, P.Hidden) + 1 - Start;
        Placed = true;
        Pos += Size;
        if (!(IsRunKind(Info.Kind) && Info.No != Info.Length)) Pos += O.CharSpace;
        Idx = GetNextCharElement(S, Idx, P.Hidden);
        Run += Size + (Idx > 1 ? O.CharSpace : 0);
    }
    return P.Len + 1 - Start;
}

int32_t TWrap::GetNoWrapDrawWidth(const String& S, int32_t FontScaleInParagraph, int32_t StartNoteNumber,
                                  const ABoolean& HiddenElements) {
    const RWrapOption& O = WrapOption;
    RParagraph P(S, HiddenElements);
    P.FontScaleInParagraph = FontScaleInParagraph;
    P.StartNoteNumber = StartNoteNumber;
    const RMarkupStatus& M = O.MarkupStatus;
    if (M.VlMarkupEnable) {
        P.Runs = GetVlMarkupInfos(S, HiddenElements);
        AddVlMarkupMadomidashiRun(S, P.Runs);
        ReadWindowHeading(P);
    }
    if (M.AozoraMarkupEnable) P.Notes = GetAozoraMarkupInfos(S, true, O.Vertical, HiddenElements);
    ReadAozoraWindowHeading(P);
    P.NeedInfo = !P.Runs.empty() || !P.Notes.empty() || (O.VerticalRowAuto && O.Vertical);
    if (O.SerifuNameRestoreEnable)
        P.SerifuNameLength = SerifuNameCharLength(S, O.SerifuAcrossMultiStringEnable, M);
    int32_t Width = 0;
    int32_t Run = 0;
    for (int32_t Idx = NextVisible(S, 1, P.Hidden); Idx <= P.Len;) {
        RSmallCharInfoForCharSize Info;
        const int32_t Size = GetCharDrawSize(P, Idx, Run, Info);
        Width += Size;
        if (!(IsRunKind(Info.Kind) && Info.No != Info.Length)) Width += O.CharSpace;
        // Tab stops count the space after every character but the paragraph's first, as the
        // drawn line places them.
        Run += Size + (Idx > 1 ? O.CharSpace : 0);
        Idx = GetNextCharElement(S, Idx, P.Hidden);
    }
    return Width;
}

// ---------------------------------------------------------------------------------------------
// The pixel size of one character
// ---------------------------------------------------------------------------------------------

int32_t TWrap::MeasureText(const String& Text, int32_t FontHeight) {
    const RWrapOption& O = WrapOption;
    if (Measure != nullptr) return Measure->TextDrawWidth(Text, O.FontName, FontHeight, O.Vertical);
    const int32_t Base = IsHankakuCharAt(Text, 1) ? O.HankakuCharWidth : O.CharWidth;
    if (O.FontHeight <= 0 || FontHeight == O.FontHeight) return Base;
    return static_cast<int32_t>(static_cast<int64_t>(Base) * FontHeight / O.FontHeight);
}

int32_t TWrap::GetSmallCharDrawSize(const RParagraph& P, int32_t Index, const RSmallCharInfoForCharSize& Info) {
    const RWrapOption& O = WrapOption;
    if (Info.Kind == sckNone || Info.No <= 0) return -1;
    switch (Info.Kind) {
    case sckVerticalRow:
        if (!O.Vertical) return -1;
        // The run takes the length of one character, carried by its first element.
        if (Info.No >= 2) return 0;
        if (!O.VerticalRowFontHeightNormal && Info.Length >= O.VerticalRowSmallFontSizeCharCount &&
            O.VerticalRowSmallFontSizeRatio > 0)
            return TruncPixels(O.FontHeight * static_cast<double>(O.VerticalRowSmallFontSizeRatio) * 1.4);
        return O.CharWidth;
    case sckSmallUpper:
    case sckSmallUnder: {
        if (O.FixedPitch) return O.HankakuCharWidth;
        const int32_t Height = TruncPixels(O.FontHeight * static_cast<double>(O.SmallUpperUnderFontSizeRatio));
        if (O.Vertical && !IsHankakuCharAt(P.S, Index)) return Height;
        return MeasureText(GetCharAtElement(P.S, Index), Height);
    }
    case sckWarichu:
        if (Info.No % 2 == 0) return 0;
        if (O.FixedPitch) return O.HankakuCharWidth;
        return TruncPixels(O.CharWidth * static_cast<double>(O.WarichuFontSizeRatio));
    default:
        return -1;
    }
}

int32_t TWrap::FontScaleAt(const RParagraph& P, int32_t Index) const {
    // A paragraph's own scale (a block of larger or smaller text, a heading's) is the one its
    // characters are drawn at, a run's inside it aside: counted at the run's, smaller text in a
    // block of large text was drawn past the line's end and its last character cut off.
    if (P.FontScaleInParagraph != 0) return P.FontScaleInParagraph;
    for (const RVlMarkupInfo& R : P.Runs)
        if (R.FontScale != 0 && R.TargetStartElement <= Index && Index <= R.TargetEndElement) return R.FontScale;
    for (const RAozoraMarkupInfo& N : P.Notes)
        if (N.FontScale != 0 && N.Kind >= akHeading3 && N.Kind <= akSmallFontScale && N.TargetStartElement <= Index &&
            Index <= N.TargetEndElement)
            return N.FontScale;
    return 0;
}

int32_t TWrap::WarichuCellSize(const RParagraph& P, int32_t Index, const RSmallCharInfoForCharSize& Info) {
    const RWrapOption& O = WrapOption;
    RSmallCharInfoForCharSize First = Info;
    First.No = 1;
    const int32_t Size = GetSmallCharDrawSize(P, Index, First);
    // A note in larger or smaller text is drawn at that text's scale (a proportional font's cells
    // take it, a fixed-pitch font's keep their half-width column): counted unscaled, a note in
    // large text held more than its drawn cells fit and its end ran off the line, and off the page.
    const int32_t Scale = O.FixedPitch ? 0 : FontScaleAt(P, Index);
    const float Ratio = Scale != 0 ? O.FontSizeRatios.GetFontSizeRatio(Scale) : 0;
    return Ratio > 0 ? TruncPixels(Size * static_cast<double>(Ratio)) : Size;
}

int32_t TWrap::GetCharDrawSize(const RParagraph& P, int32_t Index, int32_t Run, RSmallCharInfoForCharSize& Info) {
    const RWrapOption& O = WrapOption;
    const RMarkupStatus& M = O.MarkupStatus;
    const String& S = P.S;
    Info = RSmallCharInfoForCharSize();
    int32_t Size = O.CharWidth;
    if (Index < 1 || Index > P.Len) return Size;
    const Char C = S[static_cast<size_t>(Index - 1)];
    Info = SmallCharInfo(P, Index);
    bool Final = false;
    bool Small = false;  // the size of a small-character run: not raised to the minimum

    // The long repeat mark "／＼" of the notation draws as one "〱".
    if (M.AozoraMarkupEnable && (C == u'／' || C == u'″' || C == u'＼')) {
        Size = C == u'／' ? MeasureText(u"〱", O.FontHeight) : 0;
        Final = true;
    }
    if (!Final && (O.VerticalRowAuto || M.VlMarkupEnable || M.AozoraMarkupEnable)) {
        const int32_t SmallSize = GetSmallCharDrawSize(P, Index, Info);
        if (SmallSize >= 0) {
            Size = SmallSize;
            Final = Small = true;
        }
    }
    const int32_t Scale = FontScaleAt(P, Index);
    const float Ratio = Scale != 0 ? O.FontSizeRatios.GetFontSizeRatio(Scale) : 0;

    if (!Final && Scale == 0 && Measure != nullptr) {
        const int32_t Cached = Measure->CachedCharSize(S, Index);
        if (Cached > 0) {
            Size = Cached;
            Final = true;
        }
    }
    const int32_t TabStop = O.CharAndCharSpaceWidthWithTab(O.TabLength);
    if (!Final && C == u'\t' && TabStop > 0) {
        Size = TabStop - Run % TabStop;
        Final = true;
    }
    const bool Emoji = IsEmojiAt(S, Index);
    if (!Final && Emoji && O.Vertical) {
        Size = O.CharWidth;
        Final = true;
    }
    if (!Final && !Emoji && Measure != nullptr && !Measure->FontHasChar(O.FontName, GetCharAtElement(S, Index))) {
        Size = O.FontFallbackCharWidth;
        Final = true;
    }
    // Punctuation pairs set narrower than full width.
    if (int32_t Part; O.KutotenKagikakkoEnable && (Part = GetKutenKakkoPart(S, Index)) > 0) {
        Size = KutotenKagikakkoSize(O.CharWidth, O.KutotenKagikakkoRatio, Part, O.FixedPitch, O.HalfCharSpace);
        Final = true;
        Small = false;
    } else if (O.DashEnable && GetDoubleDashPart(S, Index) == 1) {
        Size = O.CharWidth - O.CharSpace - TruncPixels(O.CharWidth * 0.15);
        Final = true;
        Small = false;
    } else if (O.ThreePointLeaderEnable && GetDoubleEllipsisPart(S, Index) == 1) {
        Size = O.CharWidth - O.CharSpace;
        Final = true;
        Small = false;
    }
    if (!Final) {
        if (Emoji) {
            const String Text = GetCharAtElement(S, Index);
            Size = Measure != nullptr ? Measure->CachedEmojiSize(Text) : 0;
            if (Size <= 0) {
                Size = Measure != nullptr ? Measure->EmojiDrawSize(Text, O.FontHeight, O.Vertical) : O.CharWidth;
                if (Measure != nullptr) Measure->StoreEmojiSize(Text, Size);
            }
        } else {
            // Kanji all take the full width: they are not measured.
            Size = GetCharKindAt(S, Index) == 14 ? O.CharWidth : MeasureText(GetCharAtElement(S, Index), O.FontHeight);
            if (Measure != nullptr) Measure->StoreCharSize(S, Index, Size);
        }
    }
    if (Ratio > 0) {
        if (O.Vertical && !IsHankakuCharAt(S, Index))
            Size = TruncPixels(O.FontHeight * static_cast<double>(Ratio));
        else
            Size = TruncPixels(Size * static_cast<double>(Ratio));
    }
    if (!O.FixedPitch && (Info.Kind == sckKaeri || Info.Kind == sckOkuri) &&
        O.KanbunFontSizeRatio > O.CharSpaceRatio && (!Info.KaeriStr.empty() || !Info.OkuriStr.empty()))
        Size += GetKanbunSideLength(Info.KaeriStr, Info.OkuriStr, O.Vertical, O.FontHeight, O.KanbunFontSizeRatio);
    if (O.NoteEnable && O.NotemarkPosition == npnBottomInLine && Info.Kind == scNotemarkTarget &&
        P.StartNoteNumber > 0 && Measure != nullptr) {
        const int32_t Number = P.StartNoteNumber + NoteIndexOfPosition(S, Index);
        const RDim Mark = Measure->NotemarkSize(O.NotemarkNumberKind, O.NotemarkMarkKind, O.NotemarkKakkoKind, Number,
                                                O.NotemarkFontName, O.NotemarkFontHeight, O.Vertical);
        Size += O.Vertical ? Mark.Height : Mark.Width;
    }
    if (P.SerifuNameLength > 0 && Index <= std::max(P.SerifuNameLength, O.SerifuNameRestoreCharLength))
        Size += GetSerifuNameRestoreCellCount(S, Index, O.SerifuNameRestoreCharLength,
                                              O.SerifuName3CharRestoreEnable, O.SerifuNameBottomAlignmentEnable,
                                              O.SerifuTriggerIsDivide, O.SerifuAcrossMultiStringEnable,
                                              O.VerticalRowAuto, O.VerticalRowMaxCharLength, M) *
                (O.CharWidth + O.CharSpace);
    if (P.HeadingEnd >= Index) {
        Size = TruncPixels(O.CharWidth * static_cast<double>(O.FontSizeRatios.GetFontSizeRatio(P.HeadingFontScale)));
        if (Index == P.HeadingEnd) Size += O.HankakuCharWidth * O.MadomidashiHankakuLength;
    }
    if (!Small && Size < 2) Size = 2;
    return Size;
}

int32_t KutotenKagikakkoSize(int32_t CharWidth, float Ratio, int32_t Part, bool FixedPitch, int32_t HalfCharSpace) {
    const int32_t First = TruncPixels(CharWidth * static_cast<double>(Ratio));
    if (!FixedPitch) return Part == 2 ? TruncPixels(CharWidth * static_cast<double>(Ratio + 1)) : First;
    // A fixed-pitch line is broken in columns, and the pair counts one column a member: the two
    // share one full-width cell. Each is followed by a whole character space, so together they
    // give up one (twice the half), and the bracket takes what the mark leaves of the cell.
    return std::max((Part == 2 ? CharWidth - First : First) - HalfCharSpace, 1);
}
