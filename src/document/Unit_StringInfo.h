#pragma once
// Unit_StringInfo: the string table of one pane, one RStringInfo per string (paragraph).
//
// An entry says what the paragraph-level markup gives the string (indent, alignment, fixed line
// length, ruled box, page break, paragraph colours and lines, font scale), whether it is a
// heading and its place in its chapter, which table cell holds it, its place in a script
// dialogue, the number of its first note and whether it carries a bookmark. It also caches the
// string's hidden-element mask and the start element of each visible character, which layout
// asks for very often.
//
// The table is rebuilt from the text by RefreshStringInfo, with the heading and cell tables
// beside it; RefreshStringInfoEdited brings it up to date after an edit by analysing the edited
// strings and those after them until the running state (paragraph blocks, boxes, dialogue,
// chapter count) is the one the old table had there, and gives the same table as a rebuild.
// Between rebuilds only bookmarks, caches and ViewCashEnable change. Every accessor answers a
// string outside the table with a fixed "missing" value and ignores writes to it.
//
// The settings come from the pane being analysed as one record, RStringInfoOption. The window
// copies the pane's settings into the module-wide StringInfoOption when it applies a pane (the
// pane applied last wins); every routine that reads them takes the record as an argument, so a
// worker passes its own copy.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Unit_LineProperty.h"
#include "base/Unit_NumberList.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "base/Unit_TypeRecord.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_VlMarkup.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"

struct RNumberHeaderForm;
class THeadingInfoList;
class TCellInfoList;

struct RStringInfoOption {
    RMarkupStatus MarkupStatus;
    bool OutlineEnable = false;
    bool CellEnable = false;
    bool SerifuIndentEnable = false;
    bool NoteEnable = false;  // the pane's NoteEnable and own tags both on
    TOutlineKind OutlineKind = okLevelHeader;
    TCellKind CellKind = ckSlash;
    TSerifuTriggerKind SerifuTriggerKind = sftkakko;
    String SerifuKakko = u"「」";  // pairs: opening, closing
    String SerifuDivider = u"　　";
    bool SerifuAcrossMultiStringEnable = false;
    int32_t CellMaxColCount = 2;
    // The four level-header lists, one header per level; shared with the pane, never nullptr.
    std::shared_ptr<TStringList> OutlineKindLevelHeaderTexts = std::make_shared<TStringList>();
    std::shared_ptr<TStringList> OutlineKindLevelHeaderFoldedTexts = std::make_shared<TStringList>();
    std::shared_ptr<TStringList> OutlineKindLevelHeaderCheckedTexts = std::make_shared<TStringList>();
    std::shared_ptr<TStringList> OutlineKindLevelHeaderFoldedCheckedTexts = std::make_shared<TStringList>();
    String OutlineKindOneCharHeaderText;
    String OutlineKindNumberHeaderPrevText;
    String OutlineKindNumberHeaderNextText;
    bool OutlineKindNumberHeaderIrohaniEnable = false;
    bool OutlineKindNumberHeaderAiueoEnable = false;

    // Sets the four level-header lists from their comma texts (the pane style's form).
    void ReflectLevelHeaderTexts(const String& Texts, const String& FoldedTexts, const String& CheckedTexts,
                                 const String& FoldedCheckedTexts);
};

extern RStringInfoOption StringInfoOption;

// The layout caches of a string: its character starts and its hidden-element mask.
struct RStringInfoCash {
    AInteger CharTopElements;
    ABoolean HiddenElements;
    // Names the character starts above when they are the ones the list keeps the text of (0: not).
    uint32_t CharTopsStamp = 0;
};

// Holds a string's caches apart from its entry, made when first filled: most strings of a long
// text never have them, and two empty lists in every entry were a fifth of its size. Copies copy
// the caches.
class TStringInfoCashBox {
public:
    TStringInfoCashBox() = default;
    TStringInfoCashBox(const TStringInfoCashBox& Box)
        : FCash(Box.FCash ? std::make_unique<RStringInfoCash>(*Box.FCash) : nullptr) {}
    TStringInfoCashBox(TStringInfoCashBox&&) noexcept = default;
    TStringInfoCashBox& operator=(const TStringInfoCashBox& Box) {
        if (this != &Box) FCash = Box.FCash ? std::make_unique<RStringInfoCash>(*Box.FCash) : nullptr;
        return *this;
    }
    TStringInfoCashBox& operator=(TStringInfoCashBox&&) noexcept = default;
    // nullptr until made.
    RStringInfoCash* Get() const { return FCash.get(); }
    RStringInfoCash& Make() {
        if (!FCash) FCash = std::make_unique<RStringInfoCash>();
        return *FCash;
    }

private:
    std::unique_ptr<RStringInfoCash> FCash;
};

struct RStringInfo {
    TStringInfoCashBox Cash;
    bool ViewCashEnable = false;
    bool Bookmark = false;
    int32_t BookmarkNo = 0;
    int32_t HeadingIndex = -1;
    int32_t StringNoInChapter = -1;
    int32_t RowNo = -1;
    int32_t ColNo = -1;
    bool IsSubCell = false;
    bool IsCellMarkup = false;
    bool IsCellTop = false;
    bool IsCellBottom = false;
    bool IsSubCellTargetCellTop = false;
    bool IsSubCellTargetCellBottom = false;
    bool IsSubCellTop = false;
    bool IsSubCellBottom = false;
    RIndent Indent;
    int32_t FontScale = 0;
    TAlignment Alignment = amTentuki;
    int32_t JizumeHankakuLength = 0;
    int32_t JiyoseHankakuLength = 0;
    int32_t InLineJiyoseCharLength = 0;
    TKeikakomiKind KeikakomiKind = kkNone;
    // Ruled box: place in the box and its first and last string; -1 outside a box, so that only
    // paragraphs with paragraph markup count as such.
    int32_t StringNoInKeikakomi = -1;
    int32_t StartStringNoInKeikakomi = -1;
    int32_t EndStringNoInKeikakomi = -1;
    bool KaiPage = false;
    TSerifuPosition SerifuPosition = spNone;
    bool ParagraphBold = false;
    bool ParagraphItalic = false;
    TAlphaColor ParagraphTextColor = 0;
    float ParagraphTextOpacity = 1.0f;  // opaque unless the markup sets it
    TAlphaColor ParagraphBackColor = 0;
    float ParagraphBackOpacity = 1.0f;
    RLineProperty ParagraphLineProperty;
    RLineProperty SeparatorLineProperty;
    int32_t StartNoteNumber = 0;

    // The analysis fields are equal (caches, ViewCashEnable and bookmarks are not compared).
    bool Equal(const RStringInfo& Info) const;
};

// What the string pass carries from one string to the next, besides the tables it fills.
struct RStringPassCarry {
    RAozoraBlock Block;
    int32_t AozoraBoxStart = -1;  // string numbers; -1 when no box is open
    int32_t AozoraBoxLast = -1;
    int32_t VlBoxStart = -1;
    bool InSerifu = false;
    int32_t ChapterCounter = 0;
    int32_t Length = 0;  // of the string itself (the longest string is kept through edits)
};

// The running state after each string of a table, kept small: the length and chapter counter of
// each string in arrays of their own, the rest (the same from one string to the next but where
// paragraph blocks, boxes or dialogue change) as an index into the distinct states met. The whole
// state for every string cost 236 bytes a string, the largest record of a document's line.
class TStringPassCarries {
public:
    int32_t Count() const { return static_cast<int32_t>(FLengths.size()); }
    void Clear();
    // Count entries; new ones hold the state of a fresh RStringPassCarry.
    void Resize(int32_t Count);
    RStringPassCarry Get(int32_t Index) const;
    void Set(int32_t Index, const RStringPassCarry& Carry);
    int32_t Length(int32_t Index) const { return FLengths[static_cast<size_t>(Index)]; }
    // Whether a ruled box is open after the string.
    bool BoxOpen(int32_t Index) const;
    // Removes the entries From .. To - 1 and puts Count fresh ones at From.
    void Replace(int32_t From, int32_t To, int32_t Count);

private:
    struct RState {
        RAozoraBlock Block;
        int32_t AozoraBoxStart = -1;
        int32_t AozoraBoxLast = -1;
        int32_t VlBoxStart = -1;
        bool InSerifu = false;
        bool operator==(const RState&) const = default;
    };
    uint32_t StateIndex(const RState& State, int32_t Index);
    // Drops the states no entry names any more (edits add states and never remove one).
    void Compact();
    AInteger FLengths;
    AInteger FChapterCounters;
    std::vector<uint32_t> FStates;      // an index into FPool for each string
    std::vector<RState> FPool{RState()};  // FPool[0] is a fresh carry's state
};

class TStringInfoList {
public:
    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    // The entry, nullptr outside 0 .. Count - 1.
    const RStringInfo* GetStringInfo(int32_t Index) const;
    void Clear();
    // Count fresh entries and nothing else (a pane whose style needs no string analysis).
    void ResetEntries(int32_t Count);
    // The same after an edit that replaced DelEnd - EditStart + 1 strings by InputEnd - EditStart + 1:
    // the edited strings get fresh entries, the others keep theirs.
    void SpliceEntries(int32_t EditStartStringNo, int32_t DelEndStringNo, int32_t InputEndStringNo);

    // Rebuilds the whole table (StartStringNo is 0 for every caller). Either table may be nullptr.
    // With StringLimit >= 0 only the first StringLimit strings are analysed, and those up to the
    // end of a ruled box still open there: their entries are those of the whole text.
    void RefreshStringInfo(const TStringList* TextList, int32_t StartStringNo, THeadingInfoList* HeadingInfoList,
                           TCellInfoList* CellInfoList, AInteger& KaiPages,
                           const RStringInfoOption& Option = StringInfoOption, int32_t StringLimit = -1);
    // After an edit that replaced the old strings EditStart .. DelEnd by the new strings
    // EditStart .. InputEnd of TextList: the same tables as RefreshStringInfo gives, made by
    // analysing only the edited strings and those after them up to the point where the running
    // state meets the old one. The table must have been built by RefreshStringInfo or this
    // routine over the old text with the same settings; otherwise (and for cell documents and
    // an edit inside an open ruled box) the whole table is rebuilt.
    void RefreshStringInfoEdited(const TStringList* TextList, int32_t EditStartStringNo, int32_t DelEndStringNo,
                                 int32_t InputEndStringNo, THeadingInfoList* HeadingInfoList,
                                 TCellInfoList* CellInfoList, AInteger& KaiPages,
                                 const RStringInfoOption& Option = StringInfoOption);
    // The strings that the last pass analysed (the entries it made again), first and last.
    int32_t LastAnalyzedStart() const { return FLastAnalyzedStart; }
    int32_t LastAnalyzedEnd() const { return FLastAnalyzedEnd; }

    void RefreshBookmark(int32_t StartStringNo, const TNumberList* Bookmark);
    bool GetBookmark(int32_t StringNo) const;
    void SetBookmark(int32_t StringNo, bool Value);
    void ClearBookmark();
    int32_t PrevBookmark(int32_t StringNo) const;
    int32_t NextBookmark(int32_t StringNo) const;

    // Caches.
    ABoolean GetHiddenElements(const String& StringText, int32_t StringNo, const TStringList* LevelHeaderTexts,
                               const TStringList* LevelHeaderFoldedTexts, const TStringList* LevelHeaderCheckedTexts,
                               const TStringList* LevelHeaderFoldedCheckedTexts, const String& OneCharHeaderText,
                               bool IsDaihonHeader, bool UseCash, const RStringInfoOption& Option = StringInfoOption,
                               const RNumberHeaderForm* NumberHeader = nullptr);
    AInteger GetCharTopElements(const String& StringText, int32_t StringNo, bool UseCash,
                                const ABoolean& HiddenElements);
    // The same without a copy: the cache entry itself, or Storage when the cache is not used. Valid
    // until the entry changes.
    const AInteger& CharTopElements(const String& StringText, int32_t StringNo, bool UseCash,
                                    const ABoolean& HiddenElements, AInteger& Storage);
    void SetHiddenElementsCash(int32_t StringNo, const ABoolean& HiddenElements);
    void ReflectCharTopElementsCash(int32_t StringNo, const AInteger& CharTopElements);
    ABoolean GetHiddenElementsCash(int32_t StringNo) const;
    AInteger GetCharTopElementsCash(int32_t StringNo) const;
    bool GetViewCashEnable(int32_t StringNo) const;
    void SetViewCashEnable(int32_t StringNo, bool Value);

    // Field readers; the value in the comment answers a missing entry.
    bool KaiPage(int32_t StringNo) const;                  // false
    bool ParagraphBold(int32_t StringNo) const;            // false
    bool ParagraphItalic(int32_t StringNo) const;          // false
    TAlphaColor ParagraphTextColor(int32_t StringNo) const;  // 0
    TAlphaColor ParagraphBackColor(int32_t StringNo) const;  // 0
    float ParagraphTextOpacity(int32_t StringNo) const;    // 0
    float ParagraphBackOpacity(int32_t StringNo) const;    // -1
    RLineProperty ParagraphLineProperty(int32_t StringNo) const;  // cleared
    RLineProperty SeparatorLineProperty(int32_t StringNo) const;  // cleared
    int32_t FontScale(int32_t StringNo) const;             // 0
    int32_t ColumnWrapCount(int32_t StringNo) const;       // 0
    int32_t GetJizumeHakakuLength(int32_t StringNo) const { return ColumnWrapCount(StringNo); }
    int32_t GetIndentHakakuLength(int32_t StringNo) const; // 0
    TKeikakomiKind KeiKakomiKind(int32_t StringNo) const;  // kkNone
    int32_t StringNoInKeikakomi(int32_t StringNo) const;   // -1
    int32_t StartStringNoInKeikakomi(int32_t StringNo) const;  // -1
    int32_t EndStringNoInKeikakomi(int32_t StringNo) const;    // -1
    TAlignment Alignment(int32_t StringNo) const;          // amTentuki
    int32_t JiyoseCount(int32_t StringNo) const;           // 0
    int32_t InLineJiyoseCharLength(int32_t StringNo) const;  // 0
    bool IsMadomidashi(int32_t StringNo) const;            // false
    RMadomidashi GetMadomidashi(int32_t StringNo) const;   // reset record
    int32_t HeadingIndex(int32_t StringNo) const;          // -1
    bool IsHeading(int32_t StringNo) const { return HeadingIndex(StringNo) >= 0; }
    int32_t StringNoInChapter(int32_t StringNo) const;     // -1
    bool IsCellMarkup(int32_t StringNo) const;
    bool IsCellTop(int32_t StringNo) const;
    bool IsCellBottom(int32_t StringNo) const;
    bool IsSubCell(int32_t StringNo) const;
    bool IsSubCellTop(int32_t StringNo) const;
    bool IsSubCellBottom(int32_t StringNo) const;
    bool IsSubCellTargetCellTop(int32_t StringNo) const;
    bool IsSubCellTargetCellBottom(int32_t StringNo) const;
    RRowCol CellRowCol(int32_t StringNo) const;            // empty
    TSerifuPosition SerifuPosition(int32_t StringNo) const;  // spNone
    bool IsSerifu(int32_t StringNo) const { return SerifuPosition(StringNo) != spNone; }
    int32_t StartNoteNumber(int32_t StringNo) const;       // 0
    void GetBlockIndent(int32_t StringNo, RIndent& Indent, int32_t& JizumeHankakuLength, int32_t& FontScale) const;
    bool ParagraphMarkupEnable(int32_t StringNo) const;
    bool ParagraphMarkupFontSatusEnable(int32_t StringNo) const;

    int32_t MaxStringLength() const { return FMaxStringLength; }
    int32_t MaxStringCountOfChapter() const { return FMaxStringCountOfChapter; }
    const ANoteInfo& NoteInfo() const { return FNoteInfo; }

    // Same entries, notes and maxima (the longest length with the number of strings of that length,
    // the chapter count of every heading).
    bool Equal(const TStringInfoList& List) const;
    // One line per string with the fields that differ from a fresh entry, then the notes.
    String DebugText() const;

private:
    struct RPass;
    bool InRange(int32_t StringNo) const { return StringNo >= 0 && StringNo < Count(); }
    // Analyses string S (s) with the running state; returns whether the cell grouping or the
    // note numbers touched anything.
    void AnalyzeString(RPass& P, const String& S, int32_t StringNo);
    // Adds the cell A in row Row and gives the entries from its first string to MarkEnd its row,
    // column and flags.
    void CloseCell(RPass& P, const struct RCellAdd& A, int32_t Row, int32_t MarkEnd);
    void CloseOpenCell(RPass& P, int32_t LastStringNo, bool MarkToLast);
    // The chapter count of every heading and their maximum (FirstChanged -1: all read afresh).
    // After an edit: the headings before FirstChanged kept their counts, and the kept headings
    // (from new index KeptHeading, strings from KeptString on) moved by KeptHeading -
    // OldKeptHeading; their counts are read again only while they look back into the strings
    // analysed again.
    void RefreshMaxStringCountOfChapter(const THeadingInfoList* HeadingInfoList, int32_t FirstChanged = -1,
                                        int32_t KeptHeading = -1, int32_t OldKeptHeading = -1,
                                        int32_t KeptString = 0);
    void Finish(RPass& P, int32_t TextCount, bool ChapterCountsDone = false);
    void RefreshMaxStringLength();

    std::vector<RStringInfo> FItems;
    TStringPassCarries FCarries;  // the running state after each string
    AInteger FKaiPages;
    int32_t FMaxStringLength = 0;
    int32_t FMaxStringLengthCount = 0;  // strings of that length
    int32_t FMaxStringCountOfChapter = 0;
    AInteger FChapterCounts;  // per heading: the strings of the chapter before it, plus one
    ANoteInfo FNoteInfo;
    int32_t FLastAnalyzedStart = 0;
    int32_t FLastAnalyzedEnd = -1;
    bool FCarriesValid = false;  // the carries belong to the present table
    // The room of the largest character-start list of entries made again, used for the next
    // list made: a keystroke in a long paragraph does not take megabytes of fresh memory.
    AInteger FSpareCharTops;
    void KeepSpareCharTops(int32_t From, int32_t To);
    // The text and mask the latest cached starts of a long paragraph were made from (one
    // paragraph at a time): when that paragraph is edited, its dropped starts go to the spare
    // and the new ones are mended around the change instead of made again over the paragraph.
    struct RCharTopsSource {
        uint32_t Stamp = 0;
        String Text;
        ABoolean Hidden;
        bool Advanced = false;
    };
    RCharTopsSource FCharTopsSource;
    uint32_t FLastCharTopsStamp = 0;
    bool FSpareFromSource = false;  // FSpareCharTops holds the starts of FCharTopsSource
    bool MendCharTops(const String& Text, const ABoolean& Hidden, AInteger& Tops) const;
};
