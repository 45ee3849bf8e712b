#pragma once
// The program's own markup, written inside the document text with square-bracket tags.
//
// A character run gives a stretch of one string a set of attributes:
//     "[<" Id "]"  run text  "[>" Id "=" CodeList "]"
// The run text may hold other runs and other markup. Runs pair by Id: a close tag belongs to
// the first open tag of the string with its Id. The program writes decimal Ids numbered from 0
// in the order of the open tags (RenumberVlMarkupRuns).
// A paragraph tag gives a whole string its layout and status:
//     "[=" CodeList "]"  at element 1 of the string.
// A CodeList is items separated by ","; each item is a two-letter code followed directly by its
// value. Items are read in any order, a later one overriding an earlier one; unknown codes are
// ignored. Writers put the codes in a fixed order, so one set of attributes has one text.
//
// There is no escaping inside a code list. So that no value can break its tag, the writers put
// a "[", "]" or "," inside a free-text value (font name, ruby, return mark, okurigana, note
// comment) as the full-width "［", "］" or "，". Readers take every value as it stands, so
// documents written before keep reading as they did.
//
// Every routine works on one string (one paragraph without its line break); positions are
// 1-based UTF-16 element indexes of that string. Missing or incomplete tags are simply no
// markup: nothing is reported.

#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

#include "base/Unit_Color.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "platform/Vcl_Memory.h"
#include "platform/Vcl_Types.h"

// ---------------------------------------------------------------------------------------------
// Character runs
// ---------------------------------------------------------------------------------------------

// One parsed character run. An attribute counts as set when it differs from its value after
// Init: a non-empty text, a non-zero number or colour, a true flag, an opacity above 0, a kind
// other than none, a line property that draws a line.
struct RVlMarkupInfo {
    bool Enable = false;  // a run was read (a non-empty code list was parsed)
    String IdStr;
    // The open tag "[<Id]": its first and last element and its length (length of Id + 3).
    int32_t MarkupHeaderStartElement = 0;
    int32_t MarkupHeaderEndElement = 0;
    int32_t MarkupHeaderLength = 0;
    // The close tag "[>Id=CodeList]".
    int32_t MarkupFooterStartElement = 0;
    int32_t MarkupFooterEndElement = 0;
    int32_t MarkupFooterLength = 0;
    // The run text between the two tags.
    int32_t TargetStartElement = 0;
    int32_t TargetEndElement = 0;
    int32_t TargetElementLength = 0;
    // The code list inside the close tag.
    int32_t OptionStartElement = 0;
    int32_t OptionEndElement = 0;

    String FontName;              // "fn"
    int32_t FontScale = 0;        // "fs": size step, -5 .. +5 as the editor offers it
    bool Bold = false;            // "bl"
    bool Italic = false;          // "it"
    bool Emphasis = false;        // "ep"
    TAlphaColor TextColor = 0;    // "tc"
    TAlphaColor BackColor = 0;    // "bc"
    float TextOpacity = 0;        // "to"; 0 = not set
    float BackOpacity = 0;        // "bo"
    RLineProperty LineProperty;   // "lp"
    TSmallCharKind SmallCharKind = sckNone;  // "vr", "wc", "sc", "kt", "ok"
    bool VerticalRow = false;     // "vr"
    bool Warichu = false;         // "wc"
    String KaeriStr;              // "kt": kanbun return mark
    String OkuriStr;              // "ok": kanbun okurigana
    TBotenKind BotenKind = btNone;         // "bt"
    TBotenKind BotenKindReverse = btNone;  // "br": emphasis dots on the other side
    String RubiStr;               // "rb"
    String RubiStrReverse;        // "rr": ruby on the other side
    bool NoteTarget = false;      // "nt"
    String NoteComment;           // "nt"

    void Init() { *this = RVlMarkupInfo(); }
    bool operator==(const RVlMarkupInfo&) const = default;
    // Both runs give the same code list.
    bool Equal(const RVlMarkupInfo& VlMarkup) const;
    // Whether this run carries what VlMarkup sets. With WithOption the values must be equal too;
    // without it only a note (or a return mark or okurigana kind) of VlMarkup can be carried.
    bool Include(const RVlMarkupInfo& VlMarkup, bool WithOption) const;
    // Clears every attribute that VlMarkup sets; NoteComment stays.
    void Purge(const RVlMarkupInfo& VlMarkup);
    // Copies every attribute that VlMarkup sets; NoteComment is not copied.
    void Merge(const RVlMarkupInfo& VlMarkup);
    String TargetStr(const String& S) const;
    // The code list inside the close tag, from the element after "=" to the one before "]".
    int32_t InnerTextStartElement() const {
        return MarkupFooterStartElement + static_cast<int32_t>(IdStr.size()) + 3;
    }
    int32_t InnerTextEndElement() const { return MarkupFooterEndElement - 1; }
    int32_t InnerTextLength() const { return InnerTextEndElement() - InnerTextStartElement() + 1; }
    void InitTargetElement() {
        TargetStartElement = 0;
        TargetEndElement = 0;
    }
};

// The runs of one string, as GetVlMarkupInfos reads them. A run read from the text is kept as the
// places of its tags and its small-character kind (32 bytes), with one shared copy of the string;
// its full record, texts included, is read back from that copy when it is asked for, so a
// paragraph dense with runs costs a few bytes per element. Elements are handed out by value;
// runs that are not read from the text (a window heading) are kept whole.
class AVlMarkupInfo {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = RVlMarkupInfo;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = RVlMarkupInfo;
        const_iterator(const AVlMarkupInfo* List, size_t Index) : List_(List), Index_(Index) {}
        RVlMarkupInfo operator*() const { return (*List_)[Index_]; }
        const_iterator& operator++() {
            ++Index_;
            return *this;
        }
        bool operator==(const const_iterator& Other) const { return Index_ == Other.Index_; }

    private:
        const AVlMarkupInfo* List_;
        size_t Index_;
    };

    size_t size() const { return Entries_.size(); }
    bool empty() const { return Entries_.empty(); }
    RVlMarkupInfo operator[](size_t Index) const;
    RVlMarkupInfo front() const { return (*this)[0]; }
    RVlMarkupInfo back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    // Appends a whole record (not read from the text) and returns it for filling in.
    RVlMarkupInfo& emplace_back();
    void push_back(const RVlMarkupInfo& Info) { emplace_back() = Info; }
    void clear();

    // What GetVlMarkupVerticalRowKind needs of a run, without reading its record.
    int32_t TargetStartElement(size_t Index) const;
    int32_t TargetEndElement(size_t Index) const;
    TSmallCharKind SmallCharKind(size_t Index) const;
    bool NoteTarget(size_t Index) const;

    // One run: the places of its tags and run text (1-based) and what line breaking asks of it.
    struct REntry {
        int32_t Open, OpenEnd, Close, CloseEnd, TargetStart, TargetEnd;
        int32_t Whole;  // -1: read from the text; else the index of the record in Whole_
        uint8_t Kind;   // the small-character kind; OtherKind for a value outside the kinds
        bool Note;
    };
    static constexpr uint8_t OtherKind = 0xFF;
    // For the reader: the string the entries point into (its elements), then the entries.
    using AText = ALargeArray<Char>;
    void SetText(std::shared_ptr<const AText> Text) { Text_ = std::move(Text); }
    void AddRead(const REntry& Entry) { PushBackLarge(Entries_, Entry); }
    // Room for Count entries read from the text, made once (at most one run per open tag).
    void ReserveRead(size_t Count) { ReserveLarge(Entries_, Count); }
    // Releases the room reserved beyond the entries (a copy of exactly their size).
    void Trim() {
        if (Entries_.capacity() == Entries_.size()) return;
        ALargeArray<REntry> Kept;
        ReserveLarge(Kept, Entries_.size());
        Kept.assign(Entries_.begin(), Entries_.end());
        Entries_.swap(Kept);
    }

private:
    std::shared_ptr<const AText> Text_;
    ALargeArray<REntry> Entries_;
    std::deque<RVlMarkupInfo> Whole_;
};

// A note: a run whose close tag reads "[>" Id "=nt" comment "]". Notes are numbered through the
// whole document in the order of their close tags.
struct RNoteInfo {
    int32_t NoteNumber = 0;
    int32_t StringNo = 0;  // 0-based string of the document
    int32_t TargetStartElement = 0;  // the annotated text
    int32_t TargetLength = 0;
    int32_t ReferenceStartElement = 0;  // the comment inside the close tag
    int32_t ReferenceLength = 0;

    RStringPoint TargetStartStringPoint() const;
};
using ANoteInfo = ALargeArray<RNoteInfo>;

// The code list of Info in the writing order; empty when nothing is set.
String VlMarkupInfoToCodeText(const RVlMarkupInfo& Info);
// Reads a code list into Info without resetting it first; an empty list changes nothing.
void CodeTextToVlMarkupInfo(RVlMarkupInfo& Info, const String& CodeText);
// The canonical form of a code list: the writing order, unknown codes dropped.
String NormalizeVlMarkupCodeText(const String& CodeText);

// Every run of S in the order of its open tag (so a run comes before the runs nested in it).
// The scan stops at the first malformed run. The run text is narrowed past hidden elements at
// either end.
AVlMarkupInfo GetVlMarkupInfos(const String& S, const ABoolean& HiddenElements);
// The run of the first close tag at or after Position whose open tag begins at or before
// Position (for properly nested runs the innermost run around Position; a place on either tag
// counts as inside). Skip passes over that many close tags first, so a caller can step outward.
// Enable is false when there is none.
RVlMarkupInfo GetVlMarkupInfoOfPosition(const String& S, int32_t Position, int32_t Skip);
bool ExistsVlMarkupRunOfPosition(const String& S, int32_t Position);
// The small-character kind the runs give Element, for line breaking: a later run overrides an
// earlier one; the first (AtStart) or last element of a note carries its note mark.
void GetVlMarkupVerticalRowKind(const String& S, int32_t Element, bool AtStart,
                                const AVlMarkupInfo& Runs, RSmallCharInfoForCharSize& Info);

// Quick tests that let the line breaker skip the run scan. They may answer true for a string
// without such runs, never false for one with them: a paragraph tag with an indent ("ii"), or a
// run with a small-character kind ("sc", "vr", "wc"; for the size test also "fs").
bool VlMarkupMayAffectRows(const String& S);
bool VlMarkupMayAffectCharSize(const String& S);
// A window heading of the paragraph tag, appended as a pseudo run carrying the heading's size
// step, so that line breaking measures the heading as the view draws it.
void AddVlMarkupMadomidashiRun(const String& S, AVlMarkupInfo& Runs);

// Flags every element of every "[=" … "]", "[<" … "]" and "[>" … "]"; returns the number flagged.
int32_t MakeVlMarkupHiddenElements(const String& S, ABoolean& HiddenElements);
// Deletes every tag; the run texts stay.
void DeleteVlMarkupTags(String& S);
// Deletes the tag that holds element Position (from its "[" to its first "]"); nothing when
// Position lies in no tag.
void DeleteVlMarkupTagAt(int32_t Position, String& S);
// Deletes both tags of every run whose close tag lies at or after Offset (the run texts stay).
void DeleteVlMarkupRunsFrom(int32_t Offset, String& S);
// Deletes both tags of every run whose open tag lies before Position; an open tag that belongs
// to no run ends the work.
void DeleteVlMarkupRunsBefore(int32_t Position, String& S);
// Gives the runs of S the Ids StartNo, StartNo + 1, ... in the order of their open tags.
void RenumberVlMarkupRuns(int32_t StartNo, String& S);
// The largest decimal Id of S; 0 when none.
int32_t MaxVlMarkupRunNumber(const String& S);
// S as one run with the size step Size.
String FontSizeVlMarkupText(const String& S, int32_t Size);

// Appends the notes of S, numbered from FirstNoteNumber; Count is the number appended.
void GetVlMarkupNoteInfos(const String& S, int32_t StringNo, int32_t FirstNoteNumber,
                          ANoteInfo& Notes, int32_t& Count);
// The index (among the close tags of S) of the note whose run text holds Position; -1 when none.
int32_t NoteIndexOfPosition(const String& S, int32_t Position);
// The comment of the note run at Position, as elements of S; Start and End unchanged when none.
void GetNoteTextRange(const String& S, int32_t Position, int32_t& Start, int32_t& End);
String GetNoteTextOfPosition(const String& S, int32_t Position);
String GetNoteTargetTextOfPosition(const String& S, int32_t Position);

// ---------------------------------------------------------------------------------------------
// Paragraph tag
// ---------------------------------------------------------------------------------------------

struct RVlMarkupParagraphInfo {
    bool Enable = false;
    int32_t EndElement = 0;  // the tag's "]" (0 without a tag); the paragraph's text follows it
    // Place of the string in a ruled box and the box's first string; kept by the string table.
    int32_t StringNoInKeikakomi = -1;
    int32_t StartStringNoInKeikakomi = -1;
    int32_t OutlineLevel = 0;                 // "lv"
    RIndent Indent;                           // "ii"
    TAlignment Alignment = amTentuki;         // "ri", "cr"
    int32_t JiyoseHankakuLength = 0;          // with amJituki: distance from the line end
    int32_t InLineJiyoseCharLength = 0;       // with amJituki: characters set flush at the end
    int32_t JizumeHankakuLength = 0;          // "jz": line length limit
    TKeikakomiKind KeikakomiKind = kkNone;    // "kk"
    bool KaiPage = false;                     // "kp": page break before the paragraph
    bool ParagraphBold = false;               // "bl"
    bool ParagraphItalic = false;             // "it"
    TAlphaColor ParagraphTextColor = 0;       // "tc"
    float ParagraphTextOpacity = 1.0f;        // "to"
    TAlphaColor ParagraphBackColor = 0;       // "bc"
    float ParagraphBackOpacity = 1.0f;        // "bo"
    RLineProperty ParagraphLineProperty;      // "lp"
    RLineProperty SeparatorLineProperty;      // "sl"
    // Set only by the editing engine in an overlay record for Marge; never written to the text.
    bool ResetIndent = false;
    bool ResetTopIndent = false;
    bool ResetMadomidashi = false;
    bool ResetParagraphBold = false;
    bool ResetParagraphItalic = false;
    bool ResetParagraphTextColor = false;
    bool ResetParagraphBackColor = false;
    bool ResetLineProperty = false;
    bool ResetKaiPage = false;

    void Init() { *this = RVlMarkupParagraphInfo(); }
    // Nothing that the tag would write (the jiyose lengths count only through Alignment).
    bool IsEmpty() const;
    // Overlays another record on this one: its set values and its Reset switches.
    void Marge(const RVlMarkupParagraphInfo& VlMarkupParagraphInfo);
};

String VlMarkupParagraphInfoToCodeText(const RVlMarkupParagraphInfo& Info);
// Init, then reads the code list.
void CodeTextToVlMarkupParagraphInfo(RVlMarkupParagraphInfo& Info, const String& CodeText);
// The paragraph tag of S, with the elements of its window heading.
RVlMarkupParagraphInfo GetVlMarkupParagraphInfo(const String& S);
String RightVlMarkupText(const String& S);
String CenterVlMarkupText(const String& S);
