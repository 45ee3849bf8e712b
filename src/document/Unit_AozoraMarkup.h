#pragma once
// Unit_AozoraMarkup: the Aozora Bunko notation of a document.
//
// A manuscript in this notation carries notes in "［＃" … "］" that decorate the text before them
// ("猫［＃「猫」に傍点］") or a block between a start note and an end note ("［＃傍点］猫［＃傍点終わり］"),
// paragraph-level notes (indents, flush, centring, headings, boxes, page breaks) that the string
// table carries from paragraph to paragraph, ruby written "｜base《ruby》" or "base《ruby》",
// accented Latin letters spelt inside "〔" … "〕" ("〔cafe'〕"), the long repeat marks "／＼" and
// "／″＼", kanbun return marks and okurigana, and gaiji notes that name a character by its JIS X
// 0213 position or Unicode value ("※［＃「木＋吶のつくり」、第3水準1-85-54］").
//
// Every routine works on one string (one paragraph). Positions are 1-based UTF-16 element
// indexes; HiddenElements is the string's hidden-element array (Length + 1 entries, entry 0
// unused, empty = nothing hidden). Malformed notation is simply not recognised: no routine
// reports an error. No routine's result depends on an earlier call; two keep a per-thread memo
// of their last answer to speed the next (the note row lookup and the hidden-element mask), so
// they are safe on the counting thread beside the drawing one.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Unit_Color.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_Type.h"
#include "document/Unit_Jis3_4.h"
#include "platform/Vcl_Memory.h"
#include "platform/Vcl_Types.h"

// The note text that selects each kind; empty for the kinds that are produced otherwise
// (akNone, akComment, akRubi). Indexed by TAozoraKind.
extern const char16_t* const AozoraKindTexts[TAozoraKindCount];

// One recognised piece of notation that decorates text: 32 bytes, positions and a kind, with its
// text as a view. The view points into the string the record was read from, or, for an
// annotation whose character codes were replaced, into the text table of the array that holds
// the record (AAozoraMarkupInfo): the string, and that array or a copy of it, must outlive the
// record. What a kind carries besides (a colour, a replacement character, the return mark and
// the okurigana) is read through the member functions.
struct RAozoraMarkupInfo {
    std::u16string_view Text;  // the note's whole text, or the ruby or annotation of the ruby kinds
    int32_t TargetStartElement = 0;  // the decorated text, inclusive
    int32_t TargetEndElement = 0;
    uint32_t Value = 0;  // akTextColor, akBackColor: the colour; akReplaceChar: its two elements
    TAozoraKind Kind : 8 = akNone;
    bool Enable = false;    // true for every entry produced
    int16_t FontScale = 0;  // heading and size notes; negative = smaller

    void Init() { *this = RAozoraMarkupInfo{}; }
    bool operator==(const RAozoraMarkupInfo&) const = default;
    // Meaningful for akGomaBoten … akBatuBoten; the view takes 9 more off for the left kinds.
    TBotenKind BotenKind() const { return static_cast<TBotenKind>(Kind - 1); }
    int32_t TargetElementLength() const { return TargetEndElement - TargetStartElement + 1; }
    // Colour notes; 0 = none.
    TAlphaColor TextColor() const { return Kind == akTextColor ? Value : 0; }
    TAlphaColor BackColor() const { return Kind == akBackColor ? Value : 0; }
    // akKunten: the return mark (the note's text).
    std::u16string_view KaeriStr() const { return Kind == akKunten ? Text : std::u16string_view(); }
    // akOkuri: the okurigana (the note's text inside its parentheses).
    std::u16string_view OkuriStr() const {
        return Kind == akOkuri && Text.size() >= 2 ? Text.substr(1, Text.size() - 2) : std::u16string_view();
    }
    // akReplaceChar: the character shown (at most two elements); empty when the code is unknown.
    String ReplaceChar() const;
};

// The records read from one string, in the order they were read, with the texts the reading made
// that the records view. A copy shares those texts, so its records stay valid when the original
// goes.
class AAozoraMarkupInfo {
public:
    using value_type = RAozoraMarkupInfo;
    using iterator = std::vector<RAozoraMarkupInfo>::iterator;
    using const_iterator = std::vector<RAozoraMarkupInfo>::const_iterator;

    size_t size() const { return Items_.size(); }
    bool empty() const { return Items_.empty(); }
    void reserve(size_t Count) { ReserveLarge(Items_, Count); }
    void push_back(const RAozoraMarkupInfo& Info) {
        Changed();
        Items_.push_back(Info);
    }
    RAozoraMarkupInfo& operator[](size_t I) {
        Changed();
        return Items_[I];
    }
    const RAozoraMarkupInfo& operator[](size_t I) const { return Items_[I]; }
    const RAozoraMarkupInfo& front() const { return Items_.front(); }
    const RAozoraMarkupInfo& back() const { return Items_.back(); }
    iterator begin() {
        Changed();
        return Items_.begin();
    }
    iterator end() {
        Changed();
        return Items_.end();
    }
    const_iterator begin() const { return Items_.begin(); }
    const_iterator end() const { return Items_.end(); }
    // Releases the room reserved beyond the records.
    void shrink_to_fit() { Items_.shrink_to_fit(); }
    // Keeps Text for the records of this array; the view stays valid while the array or a copy
    // of it lives.
    std::u16string_view KeepText(String Text);

    // Which notes hold each element, as the small-character kinds of line breaking need them.
    // Built on the first question (from any number of threads at once) and kept until a record
    // may change: push_back, or [] or an iterator that can write, drops it. Write records through
    // a reference taken before such a question only after taking it anew.
    struct RRowIndex;
    const RRowIndex& RowIndex() const;

private:
    // Copies share the index; a change to one array drops only its own.
    // Kept is the index the shared pointer holds, read without touching the pointer's count
    // (line breaking asks once per element: the atomic shared pointer's lock and count were most
    // of each question).
    class TRowIndexSlot {
    public:
        TRowIndexSlot() = default;
        TRowIndexSlot(const TRowIndexSlot& Other) { *this = Other; }
        TRowIndexSlot& operator=(const TRowIndexSlot& Other) {
            const std::shared_ptr<const RRowIndex> Held = Other.Index.load();
            Index.store(Held);
            Kept.store(Held.get(), std::memory_order_release);
            return *this;
        }
        mutable std::atomic<std::shared_ptr<const RRowIndex>> Index;
        mutable std::atomic<const RRowIndex*> Kept{nullptr};
    };

    void Changed() {
        if (RowIndex_.Kept.load(std::memory_order_relaxed) || RowIndex_.Index.load(std::memory_order_relaxed)) {
            RowIndex_.Kept.store(nullptr, std::memory_order_relaxed);
            RowIndex_.Index.store(nullptr);
        }
    }

    std::vector<RAozoraMarkupInfo> Items_;
    std::shared_ptr<std::deque<String>> Texts_;  // a deque never moves what it holds
    TRowIndexSlot RowIndex_;
};

// An accented Latin letter shown in place of its spelt-out key.
struct RAozoraAccent {
    int32_t ElementEndex = 0;  // the element of the base letter
    String ReplaceChar;        // the accented letter
};
using AAozoraAccents = std::vector<RAozoraAccent>;

// A long repeat mark.
struct RAozoraKunojiten {
    TKunojitenKind Kind = kjNone;  // kjNormal "／＼", kjDakuten "／″＼"
    int32_t ElementIndex = 0;      // the element of the "／"

    RRange Range() const { return MakeRange(ElementIndex, ElementIndex); }
};
using AAozoraKunojitens = std::vector<RAozoraKunojiten>;

// The paragraph-level state that runs from string to string: the string table Inits it before
// the first string and hands it to AnalyzeAozoraBlock for every string in document order.
// Lengths are in half-width units (n characters = 2n).
struct RAozoraBlock {
    int32_t StringNoInKeikakomi = -1;  // kept for the string table
    int32_t StartStringNoInKeikakomi = -1;
    bool KaiPage = false;  // a page break in this string
    RIndent JisageIndent;  // this string's indent
    bool JisageBlockDoing = false;
    RIndent JisageBlockIndent;
    bool JitukiEnable = false;  // this string is set flush to the line end
    bool JitukiBlockDoing = false;
    int32_t JiyoseReverseIndentHankakuLength = 0;  // distance from the line end
    bool JiyoseBlockDoing = false;
    int32_t JiyoseBlockReverseIndentHankakuLength = 0;
    int32_t InLineJitukiJiyoseCharLength = 0;  // characters after an in-line note set flush
    bool CenteringEnable = false;
    bool CenteringBlockDoing = false;
    int32_t MidashiLevel = 0;  // heading level 1 to 3 of this string, 0 none
    bool MidashiBlockDoing = false;
    int32_t MidashiBlockLevel = 0;
    RMadomidashi Madomidashi;  // a window heading in this string
    bool BoldEnable = false;
    bool BoldBlockDoing = false;
    bool BoldBlockEnable = false;
    bool ItalicEnable = false;
    bool ItalicBlockDoing = false;
    bool ItalicBlockEnable = false;
    int32_t JizumeJizumeHanakuLength = 0;  // line length limit
    bool JizumeBlockDoing = false;
    int32_t JizumeBlockJizumeHankakuLength = 0;
    TKeikakomiKind KeikakomiKind = kkNone;
    bool KeikakomBlockDoing = false;
    int32_t FontSizeSizeNumber = 0;  // size step
    bool FontSizeBlockDoing = false;
    int32_t FontSizeBlockSizeNumber = 0;
    // Inside the legend of symbols at the top of a manuscript: from the string
    // "【テキスト中に現れる記号について】" to the next rule of hyphens. Its notes are examples and are
    // not read; a string that begins with a note of its own (never a legend line) ends it too.
    bool LegendDoing = false;

    void Init();
    bool operator==(const RAozoraBlock&) const = default;
};

// The notes of S that decorate text; the records view S. LayoutOnly (the line breaker) keeps
// only what changes character sizes and skips character codes; Vertical admits "縦中横" in the
// 「」 form.
AAozoraMarkupInfo GetAozoraMarkupInfos(const String& S, bool LayoutOnly, bool Vertical,
                                       const ABoolean& HiddenElements);
// The "《》" ruby of S; the records view S. The base of a ruby without a bar is the word before
// "《", where accent signs and brackets hidden by the accent notation are passed over and a gaiji
// ("※" and a note that gives the code of a character described in 「」) is one kanji.
AAozoraMarkupInfo GetAozoraRubiInfos(const String& S, const ABoolean& HiddenElements);
// Those of GetAozoraRubiInfos whose target reaches into the elements from From to To (begun
// there or before and running on into them), in the same order: the bases of the rubies whose
// "《" comes before From are not looked for.
AAozoraMarkupInfo GetAozoraRubiInfos(const String& S, const ABoolean& HiddenElements, int32_t From, int32_t To);
// The first ruby whose target holds Position; an Init record when none. Its text views S.
RAozoraMarkupInfo GetAozoraRubiInfoOfPosition(const String& S, int32_t Position,
                                              const ABoolean& HiddenElements);
// The accented letters of S, grouped by accent-table row within each bracket pair.
AAozoraAccents GetAozoraAccents(const String& S, const ABoolean& HiddenElements);
// The long repeat marks of S; empty without a hidden-element array.
AAozoraKunojitens GetAozoraKunojitens(const String& S, const ABoolean& HiddenElements);
// The small-character kind of Element for line breaking, from the notes that hold it (a later
// note overrides an earlier one). Answered from the array's row index: a binary search, however
// many notes the string holds.
void GetAozoraVerticalRowKind(const String& S, int32_t Element, const AAozoraMarkupInfo& Notes,
                              RSmallCharInfoForCharSize& Info);
// The window heading of S among its notes (GetAozoraMarkupInfos of S with Hidden): the target of
// its first window-heading note when nothing shown comes before it, with the note's font scale; its
// lengths count the characters shown (the notes inside it take no place). Not enabled when S has
// none there: a window-heading note further on is set in its line as an ordinary heading.
RMadomidashi GetAozoraWindowHeading(const String& S, const AAozoraMarkupInfo& Notes, const ABoolean& Hidden);
// The paragraph-level notes of S, updating the state carried from the previous string.
void AnalyzeAozoraBlock(const String& S, RAozoraBlock& Block);
// The first element of the mark that ends right before element P and opens a run at P: a
// block-form start note ("［＃傍点］", "［＃２段階大きな文字］") or a ruby bar "｜" the view hides.
// P when none ends there; the notes of paragraphs (indents, flush, page breaks, the "ここから"
// blocks) and end notes open no run.
int32_t AozoraOpeningMarkStart(const String& S, int32_t P, const ABoolean& HiddenElements);
// Flags what the view hides; returns the number of elements flagged. The array is grown to
// Length(S) + 1 entries when it is shorter.
int32_t MakeAozoraHiddenElements(const String& S, ABoolean& HiddenElements);
// Removes the notation for plain text.
void DeleteAozoraMarkup(String& S);
// The character of a plane-row-cell code text such as "1-85-54" (5 to 7 elements); empty when
// the text is no code or the table has no character there.
String JisCodeTextToText(const String& CodeText);
// S with its first gaiji note "※［＃" … "］" that ends in a plane-row-cell code replaced by the
// character.
String ReplaceAozoraGaijiCodes(const String& S);
// 3 for the "大" heading kinds, 2 for "中", 1 for "小", 0 otherwise.
int32_t AozoraHeadingFontScale(TAozoraKind Kind);
