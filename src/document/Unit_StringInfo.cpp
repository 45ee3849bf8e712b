/*
 * Works out, string by string, the layout facts of a text: indents, ruled boxes, page breaks,
 * headings, table cells, notes and the place of dialogue. A whole pass sends the strings in order
 * through AnalyzeString, which fills one entry and passes a running state to the next string; that
 * state is stored after every string. After an edit the pass restarts from the state stored before
 * the edited strings and stops where the new state meets the old one, and the entries behind that
 * point are shifted and renumbered. Finish then closes an open cell and settles the totals. The
 * entries also carry bookmarks and cached character positions.
 */
#include "document/Unit_StringInfo.h"

#include <algorithm>

#include "base/Unit_Str.h"
#include "base/Unit_StrSearch.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_Markup.h"
#include "document/Unit_TextDiff.h"
#include "platform/Vcl_String.h"

RStringInfoOption StringInfoOption;

void RStringInfoOption::ReflectLevelHeaderTexts(const String& Texts, const String& FoldedTexts,
                                                const String& CheckedTexts, const String& FoldedCheckedTexts) {
    // Every call builds new lists instead of refilling the ones held, so a copy of the option that
    // shares the former lists keeps reading its old texts while the new ones are put in place
    // here.
    auto Make = [](const String& T) {
        auto L = std::make_shared<TStringList>();
        L->SetCommaText(T);
        return L;
    };
    OutlineKindLevelHeaderTexts = Make(Texts);
    OutlineKindLevelHeaderFoldedTexts = Make(FoldedTexts);
    OutlineKindLevelHeaderCheckedTexts = Make(CheckedTexts);
    OutlineKindLevelHeaderFoldedCheckedTexts = Make(FoldedCheckedTexts);
}

namespace {

bool EqualMadomidashi(const RMadomidashi& A, const RMadomidashi& B) {
    return A.MadomidashiFontScale == B.MadomidashiFontScale &&
           A.MadomidashiTargetCharLength == B.MadomidashiTargetCharLength && A.Enable == B.Enable &&
           A.MadomidashiTargetStartElement == B.MadomidashiTargetStartElement &&
           A.MadomidashiTargetEndElement == B.MadomidashiTargetEndElement &&
           A.MadomidashiTargetLength == B.MadomidashiTargetLength &&
           A.MadomidashiTargetHankakuLength == B.MadomidashiTargetHankakuLength;
}

bool EqualIndent(const RIndent& A, const RIndent& B) {
    return A.Enable == B.Enable && A.IndentHankakuLength == B.IndentHankakuLength &&
           A.TopIndentEnable == B.TopIndentEnable && A.TopIndentHankakuLength == B.TopIndentHankakuLength &&
           EqualMadomidashi(A.Madomidashi, B.Madomidashi);
}

// The running paragraph blocks are equal. The box fields of the block hold string numbers: they
// are compared relative to the string they belong to (At of each side).
bool EqualBlock(const RAozoraBlock& A, int32_t AtA, const RAozoraBlock& B, int32_t AtB) {
    // Turns a string number into a distance back from the string the carry belongs to; a negative
    // number, meaning no box, stays -1. A box begun at 10 and seen after string 12 gives 2, and
    // the same box moved by three inserted strings, begun at 13 and seen after 15, gives 2 again,
    // so the shift alone does not make two blocks differ.
    auto Rel = [](int32_t V, int32_t At) { return V < 0 ? -1 : At - V; };
    return A.StringNoInKeikakomi == B.StringNoInKeikakomi &&
           Rel(A.StartStringNoInKeikakomi, AtA) == Rel(B.StartStringNoInKeikakomi, AtB) && A.KaiPage == B.KaiPage &&
           EqualIndent(A.JisageIndent, B.JisageIndent) && A.JisageBlockDoing == B.JisageBlockDoing &&
           EqualIndent(A.JisageBlockIndent, B.JisageBlockIndent) && A.JitukiEnable == B.JitukiEnable &&
           A.JitukiBlockDoing == B.JitukiBlockDoing &&
           A.JiyoseReverseIndentHankakuLength == B.JiyoseReverseIndentHankakuLength &&
           A.JiyoseBlockDoing == B.JiyoseBlockDoing &&
           A.JiyoseBlockReverseIndentHankakuLength == B.JiyoseBlockReverseIndentHankakuLength &&
           A.InLineJitukiJiyoseCharLength == B.InLineJitukiJiyoseCharLength && A.CenteringEnable == B.CenteringEnable &&
           A.CenteringBlockDoing == B.CenteringBlockDoing && A.MidashiLevel == B.MidashiLevel &&
           A.MidashiBlockDoing == B.MidashiBlockDoing && A.MidashiBlockLevel == B.MidashiBlockLevel &&
           EqualMadomidashi(A.Madomidashi, B.Madomidashi) && A.BoldEnable == B.BoldEnable &&
           A.BoldBlockDoing == B.BoldBlockDoing && A.BoldBlockEnable == B.BoldBlockEnable &&
           A.ItalicEnable == B.ItalicEnable && A.ItalicBlockDoing == B.ItalicBlockDoing &&
           A.ItalicBlockEnable == B.ItalicBlockEnable && A.JizumeJizumeHanakuLength == B.JizumeJizumeHanakuLength &&
           A.JizumeBlockDoing == B.JizumeBlockDoing &&
           A.JizumeBlockJizumeHankakuLength == B.JizumeBlockJizumeHankakuLength && A.KeikakomiKind == B.KeikakomiKind &&
           A.KeikakomBlockDoing == B.KeikakomBlockDoing && A.FontSizeSizeNumber == B.FontSizeSizeNumber &&
           A.FontSizeBlockDoing == B.FontSizeBlockDoing && A.FontSizeBlockSizeNumber == B.FontSizeBlockSizeNumber;
}

// Two carries after strings AtA and AtB lead to the same analysis of the strings that follow:
// no box is open and everything else is equal.
bool CarryMeets(const RStringPassCarry& A, int32_t AtA, const RStringPassCarry& B, int32_t AtB) {
    // An open box prevents a meeting even when both sides have one, because the string that closes
    // a box writes back into the entries of the whole box, and kept entries are not analysed
    // again. Length is left out, being a fact of the one string. Heading, scene and note numbers
    // are not part of the carry; RefreshStringInfoEdited renumbers those for the kept strings
    // itself.
    return A.AozoraBoxStart < 0 && B.AozoraBoxStart < 0 && A.VlBoxStart < 0 && B.VlBoxStart < 0 &&
           A.InSerifu == B.InSerifu && A.ChapterCounter == B.ChapterCounter && EqualBlock(A.Block, AtA, B.Block, AtB);
}

void ReflectAozoraBlock(RStringInfo& E, const RAozoraBlock& B) {
    // Heading level 1 gives scale 3, level 2 gives 2 and level 3 gives 1; other levels leave the
    // scale alone. A font size number in the block is applied further down and therefore wins over
    // the heading's scale.
    if (B.MidashiLevel >= 1 && B.MidashiLevel <= 3) E.FontScale = 4 - B.MidashiLevel;
    if (B.StringNoInKeikakomi >= 0) E.StringNoInKeikakomi = B.StringNoInKeikakomi;
    if (B.StartStringNoInKeikakomi >= 0) E.StartStringNoInKeikakomi = B.StartStringNoInKeikakomi;
    E.Indent = B.JisageIndent;
    // Centering is tested first, so a block with both centering and jituki set comes out centred.
    E.Alignment = B.CenteringEnable ? amCentering : B.JitukiEnable ? amJituki : amTentuki;
    E.JizumeHankakuLength = B.JizumeJizumeHanakuLength;
    E.JiyoseHankakuLength = B.JiyoseReverseIndentHankakuLength;
    E.InLineJiyoseCharLength = B.InLineJitukiJiyoseCharLength;
    // This has to follow the assignment of JisageIndent above, which replaces the whole indent and
    // would wipe out the window heading. The indent is switched on even when the block has no
    // indentation of its own, since the window heading is stored inside it.
    if (B.Madomidashi.Enable) {
        E.Indent.Enable = true;
        E.Indent.Madomidashi = B.Madomidashi;
    }
    E.KeikakomiKind = B.KeikakomiKind;
    E.ParagraphBold = B.BoldEnable;
    E.ParagraphItalic = B.ItalicEnable;
    if (B.FontSizeSizeNumber != 0) E.FontScale = B.FontSizeSizeNumber;
    E.KaiPage = B.KaiPage;
}

// Lays the values of a paragraph tag over an entry that may already hold those of the Aozora
// block. A field is taken over just when the tag sets it, judged by its neutral value (0, kkNone,
// amTentuki, opacity 1), so the tag wins where it speaks and the block's value remains elsewhere.
// It must run after ReflectAozoraBlock, which assigns most fields unconditionally.
void ReflectVlMarkupParagraphInfo(RStringInfo& E, const RVlMarkupParagraphInfo& R) {
    if (R.StringNoInKeikakomi >= 0) E.StringNoInKeikakomi = R.StringNoInKeikakomi;
    if (R.StartStringNoInKeikakomi >= 0) E.StartStringNoInKeikakomi = R.StartStringNoInKeikakomi;
    if (R.Indent.Enable) E.Indent = R.Indent;
    if (R.Alignment != amTentuki) E.Alignment = R.Alignment;
    if (R.JizumeHankakuLength > 0) E.JizumeHankakuLength = R.JizumeHankakuLength;
    if (R.JiyoseHankakuLength > 0) E.JiyoseHankakuLength = R.JiyoseHankakuLength;
    if (R.InLineJiyoseCharLength > 0) E.InLineJiyoseCharLength = R.InLineJiyoseCharLength;
    if (R.KeikakomiKind != kkNone) E.KeikakomiKind = R.KeikakomiKind;
    if (R.KaiPage) E.KaiPage = true;
    if (R.ParagraphBold) E.ParagraphBold = true;
    if (R.ParagraphItalic) E.ParagraphItalic = true;
    if (R.ParagraphTextColor != 0) E.ParagraphTextColor = R.ParagraphTextColor;
    if (R.ParagraphBackColor != 0) E.ParagraphBackColor = R.ParagraphBackColor;
    if (R.ParagraphTextOpacity < 1.0f) E.ParagraphTextOpacity = R.ParagraphTextOpacity;
    if (R.ParagraphBackOpacity < 1.0f) E.ParagraphBackOpacity = R.ParagraphBackOpacity;
    if (LinePropertyHasLine(R.ParagraphLineProperty)) E.ParagraphLineProperty = R.ParagraphLineProperty;
    if (LinePropertyHasLine(R.SeparatorLineProperty)) E.SeparatorLineProperty = R.SeparatorLineProperty;
}

// The heading number path after a heading of level L (entry i counts the headings of level i).
void AdvanceHeadingPath(AInteger& Path, int32_t L) {
    // Entry 0 stays unused because levels begin at 1. From the starting path 0,0 a level 1 heading
    // gives 0,1; a level 2 heading then gives 0,1,1 and another one 0,1,2; the next level 1
    // heading cuts the path to 0,2. A skipped level stays 0: level 3 after 0,2 gives 0,2,0,1.
    const size_t Size = static_cast<size_t>(L) + 1;
    if (Path.size() < Size) {
        Path.resize(Size, 0);
        Path[Size - 1] = 1;
    } else {
        Path.resize(Size);
        Path[Size - 1] += 1;
    }
}

// The script counters after a scene mark of index K.
void AdvanceSceneCounters(int32_t K, int32_t& Episode, int32_t& Scene, int32_t& SceneA) {
    // Marks 7 to 11 count inside the current scene, and any other mark sets that count back to 0.
    // For the marks 2, 7, 7, 2 the pair of Scene and SceneA runs 1/0, 1/1, 1/2, 2/0. Mark 5
    // changes neither Episode nor Scene but still clears SceneA. The edit path replays this
    // function over the kept headings, so their numbers agree with a whole pass.
    if (K == 1) {
        ++Episode;
        Scene = 0;
    } else if (K == 2 || K == 3 || K == 4 || K == 6) {
        ++Scene;
    }
    if (K >= 7 && K <= 11)
        ++SceneA;
    else
        SceneA = 0;
}

bool StartsWith(const String& S, const char16_t* Prefix) { return S.rfind(Prefix, 0) == 0; }

}  // namespace

// Compares what the analysis yields. Bookmark, BookmarkNo, the caches and ViewCashEnable are left
// out, as they are set by other calls and say nothing about the text. A new field filled by
// AnalyzeString has to be added here, or a difference in it goes unnoticed by
// TStringInfoList::Equal.
bool RStringInfo::Equal(const RStringInfo& I) const {
    return HeadingIndex == I.HeadingIndex && StringNoInChapter == I.StringNoInChapter && RowNo == I.RowNo &&
           ColNo == I.ColNo && IsSubCell == I.IsSubCell && IsCellMarkup == I.IsCellMarkup && IsCellTop == I.IsCellTop &&
           IsCellBottom == I.IsCellBottom && IsSubCellTargetCellTop == I.IsSubCellTargetCellTop &&
           IsSubCellTargetCellBottom == I.IsSubCellTargetCellBottom && IsSubCellTop == I.IsSubCellTop &&
           IsSubCellBottom == I.IsSubCellBottom && EqualIndent(Indent, I.Indent) && FontScale == I.FontScale &&
           Alignment == I.Alignment && JizumeHankakuLength == I.JizumeHankakuLength &&
           JiyoseHankakuLength == I.JiyoseHankakuLength && InLineJiyoseCharLength == I.InLineJiyoseCharLength &&
           KeikakomiKind == I.KeikakomiKind && StringNoInKeikakomi == I.StringNoInKeikakomi &&
           StartStringNoInKeikakomi == I.StartStringNoInKeikakomi && EndStringNoInKeikakomi == I.EndStringNoInKeikakomi &&
           KaiPage == I.KaiPage && SerifuPosition == I.SerifuPosition && ParagraphBold == I.ParagraphBold &&
           ParagraphItalic == I.ParagraphItalic && ParagraphTextColor == I.ParagraphTextColor &&
           ParagraphTextOpacity == I.ParagraphTextOpacity && ParagraphBackColor == I.ParagraphBackColor &&
           ParagraphBackOpacity == I.ParagraphBackOpacity && ParagraphLineProperty.Equal(I.ParagraphLineProperty) &&
           SeparatorLineProperty.Equal(I.SeparatorLineProperty) && StartNoteNumber == I.StartNoteNumber;
}

// The state of one pass over the strings besides the carry.
struct TStringInfoList::RPass {
    const RStringInfoOption& Option;
    THeadingInfoList* Headings;
    TCellInfoList* Cells;
    // The caller's own list, written to directly during the pass. Finish copies it to FKaiPages,
    // from which the next edit takes the page breaks it can keep.
    AInteger& KaiPages;
    // The running state after the string analysed last. It is written to FCarries after each
    // string, so that a later edit can resume from any string outside a box.
    RStringPassCarry C;
    AInteger HeadingPath{0, 0};
    int32_t Episode = 0, Scene = 0, SceneA = 0;
    // The number the next note will get. Notes count from 1 in text order, so a note's number is
    // also its place in FNoteInfo plus one; the edit path relies on that to resume the count.
    int32_t NextNoteNumber = 1;
    // The longest string among those this pass has analysed, which after an edit may be just a
    // few. It is therefore compared with the old maximum instead of replacing it.
    int32_t MaxLength = 0;
    // Slash cells.
    int32_t Column = 0, CellStart = 0, CellEnd = -1, SubStart = -1, SubEnd = -1, TargetStart = -1, TargetEnd = -1;
    bool TextBeforeFirstCell = false;  // a string of text stands before the first slash line
    ACellMarkupOption CellOptions;

    RPass(const RStringInfoOption& AOption, THeadingInfoList* AHeadings, TCellInfoList* ACells, AInteger& AKaiPages)
        : Option(AOption), Headings(AHeadings), Cells(ACells), KaiPages(AKaiPages) {}
    // Ordinary headings are not looked for while cells are enabled. In that mode AnalyzeString
    // adds its own level 0 headings, one for the first line of a row, so both at once would mix
    // two kinds in one list.
    bool DoHeadings() const { return Option.OutlineEnable && Headings != nullptr && !Option.CellEnable; }
    bool DoCells() const { return Option.CellEnable && Cells != nullptr; }
};

// State 0 is kept in the pool when the rest goes. Resize and Replace point new strings at it, and
// StateIndex reads the first and last pool element without asking whether there is one.
void TStringPassCarries::Clear() {
    FLengths.clear();
    FChapterCounters.clear();
    FStates.clear();
    FPool.resize(1);
}

// Growing keeps the carries already stored, which the limited pass needs when it lengthens the
// table one string at a time. New rows point at state 0 until Set is called for them, and a
// negative count is treated as 0.
void TStringPassCarries::Resize(int32_t Count) {
    const size_t N = static_cast<size_t>(std::max(Count, 0));
    const RStringPassCarry Fresh;
    FLengths.resize(N, Fresh.Length);
    FChapterCounters.resize(N, Fresh.ChapterCounter);
    FStates.resize(N, 0);
}

// Puts a carry together again from the three parallel tables. Index is not checked, so it must
// name a stored string; for the state before a string the caller passes the string's number less
// one and handles string 0 itself.
RStringPassCarry TStringPassCarries::Get(int32_t Index) const {
    const size_t I = static_cast<size_t>(Index);
    const RState& State = FPool[FStates[I]];
    RStringPassCarry C;
    C.Block = State.Block;
    C.AozoraBoxStart = State.AozoraBoxStart;
    C.AozoraBoxLast = State.AozoraBoxLast;
    C.VlBoxStart = State.VlBoxStart;
    C.InSerifu = State.InSerifu;
    C.ChapterCounter = FChapterCounters[I];
    C.Length = FLengths[I];
    return C;
}

// Length and chapter counter are stored per string because they change from line to line; the
// remaining, larger part of the carry seldom changes and is shared through the pool. With the two
// counters inside the pooled state hardly any two strings could share one.
void TStringPassCarries::Set(int32_t Index, const RStringPassCarry& C) {
    const size_t I = static_cast<size_t>(Index);
    FLengths[I] = C.Length;
    FChapterCounters[I] = C.ChapterCounter;
    FStates[I] = StateIndex(RState{C.Block, C.AozoraBoxStart, C.AozoraBoxLast, C.VlBoxStart, C.InSerifu}, Index);
}

bool TStringPassCarries::BoxOpen(int32_t Index) const {
    const RState& State = FPool[FStates[static_cast<size_t>(Index)]];
    return State.AozoraBoxStart >= 0 || State.VlBoxStart >= 0;
}

// Exchanges the rows From up to but not including To for Count fresh ones, in all three tables
// alike. Splitting string 5 into three calls Replace(5, 6, 3). The two helpers compute their
// iterators anew at each use, since an erase invalidates those taken before it.
void TStringPassCarries::Replace(int32_t From, int32_t To, int32_t Count) {
    const RStringPassCarry Fresh;
    const auto At = [From](auto& V) { return V.begin() + From; };
    const auto Past = [To](auto& V) { return V.begin() + To; };
    const size_t N = static_cast<size_t>(std::max(Count, 0));
    FLengths.erase(At(FLengths), Past(FLengths));
    FLengths.insert(At(FLengths), N, Fresh.Length);
    FChapterCounters.erase(At(FChapterCounters), Past(FChapterCounters));
    FChapterCounters.insert(At(FChapterCounters), N, Fresh.ChapterCounter);
    FStates.erase(At(FStates), Past(FStates));
    FStates.insert(At(FStates), N, 0);
}

uint32_t TStringPassCarries::StateIndex(const RState& State, int32_t Index) {
    const size_t I = static_cast<size_t>(Index);
    // The state of the string before, the one it had, or the one met last: nearly always one of them.
    if (I > 0 && FPool[FStates[I - 1]] == State) return FStates[I - 1];
    if (FPool[FStates[I]] == State) return FStates[I];
    if (FPool.back() == State) return static_cast<uint32_t>(FPool.size() - 1);
    if (FPool[0] == State) return 0;
    // Because just a few candidates are compared, equal states may enter the pool twice, and
    // replaced states stay behind unused. With 100 strings the pool is cleaned once it exceeds 264
    // entries. Cleaning leaves at most one entry per string plus state 0, so it comes round again
    // only after at least as many additions as there are strings, which keeps its cost per string
    // small.
    if (FPool.size() > 2 * FStates.size() + 64) Compact();
    FPool.push_back(State);
    return static_cast<uint32_t>(FPool.size() - 1);
}

void TStringPassCarries::Compact() {
    // UINT32_MAX marks a state not yet carried over. State 0 is entered first so that it keeps its
    // number even when no string uses it.
    std::vector<uint32_t> NewIndex(FPool.size(), UINT32_MAX);
    std::vector<RState> Kept{FPool[0]};
    NewIndex[0] = 0;
    for (uint32_t& S : FStates) {
        if (NewIndex[S] == UINT32_MAX) {
            NewIndex[S] = static_cast<uint32_t>(Kept.size());
            Kept.push_back(FPool[S]);
        }
        // S refers to the element in FStates, so each string is renumbered in place while the kept
        // states are gathered in order of first use. The pool may be replaced only after this
        // loop, which still reads the old one.
        S = NewIndex[S];
    }
    FPool = std::move(Kept);
}

// Answers nullptr outside the list. The pointer leads into FItems, so a refresh, splice or clear
// may leave it dangling; it is meant for reading at once, not for keeping.
const RStringInfo* TStringInfoList::GetStringInfo(int32_t Index) const {
    return InRange(Index) ? &FItems[static_cast<size_t>(Index)] : nullptr;
}

// With the carries marked invalid, the next edited refresh falls back to a whole pass. The spare
// character starts and the text they belong to are dropped as well, which is why RefreshStringInfo
// moves them out before calling this and puts them back afterwards.
void TStringInfoList::Clear() {
    FItems.clear();
    FCarries.Clear();
    FCarriesValid = false;
    FNoteInfo.clear();
    FKaiPages.clear();
    FMaxStringLength = FMaxStringCountOfChapter = 0;
    FChapterCounts.clear();
    FSpareCharTops = AInteger();
    FCharTopsSource = RCharTopsSource();
    FSpareFromSource = false;
}

// Gives Count blank entries without reading any text. The carries remain invalid, so an edit that
// follows does not try to resume from them.
void TStringInfoList::ResetEntries(int32_t Count) {
    Clear();
    FItems.resize(static_cast<size_t>(std::max(Count, 0)));
}

// Moves the entries along with an edit but analyses nothing. DelEnd and InputEnd are inclusive:
// EditStart 3, DelEnd 4, InputEnd 3 removes two entries and puts in one blank. The carries are
// declared invalid before the arguments are checked, so even a rejected call makes the next
// refresh a whole pass. Entries outside the range keep their bookmarks and caches.
void TStringInfoList::SpliceEntries(int32_t EditStart, int32_t DelEnd, int32_t InputEnd) {
    FCarriesValid = false;
    if (EditStart < 0 || DelEnd < EditStart || InputEnd < EditStart || DelEnd >= Count()) return;
    KeepSpareCharTops(EditStart, DelEnd);
    FItems.erase(FItems.begin() + EditStart, FItems.begin() + DelEnd + 1);
    FItems.insert(FItems.begin() + EditStart, static_cast<size_t>(InputEnd - EditStart + 1), RStringInfo());
}

// Needs a fresh entry at s and, in P.C, the state left by string s - 1; the strings must come in
// ascending order. The steps build on each other: the Aozora block is written first, the paragraph
// tag is laid over it, and page break and heading detection then read the merged result. P.C ends
// as the state after s, which the caller has to store.
void TStringInfoList::AnalyzeString(RPass& P, const String& S, int32_t s) {
    const RStringInfoOption& O = P.Option;
    RStringInfo& E = FItems[static_cast<size_t>(s)];
    // Empty strings, and all strings when headings are off, keep -1. The search for a chapter's
    // last string depends on this to step over empty lines.
    E.StringNoInChapter = -1;
    P.C.Length = static_cast<int32_t>(S.size());
    // An empty string neither opens nor closes a box and does not advance the chapter counter; the
    // state passes through it unchanged. Inside a speech that runs over several strings it still
    // counts as a middle line, so the speech is not interrupted in the layout.
    if (S.empty()) {
        if (P.C.InSerifu) E.SerifuPosition = spMiddle;
        return;
    }
    P.MaxLength = std::max(P.MaxLength, static_cast<int32_t>(S.size()));

    RAozoraBlock& B = P.C.Block;
    if (O.MarkupStatus.AozoraMarkupEnable) {
        AnalyzeAozoraBlock(S, B);
        if (B.KeikakomiKind != kkNone) {
            // The first string with a box kind becomes the start of the box. Later ones keep that
            // start and get their distance from it, so the first line has place 0.
            if (P.C.AozoraBoxStart == -1) {
                P.C.AozoraBoxStart = s;
                B.StartStringNoInKeikakomi = s;
            }
            B.StringNoInKeikakomi = s - P.C.AozoraBoxStart;
            P.C.AozoraBoxLast = s;
        } else if (P.C.AozoraBoxStart >= 0) {
            // A box is closed by the first non-empty string without a box kind. For a box on
            // strings 4 and 5, an empty string 6 and plain text at 7, the entries 6, 5 and 4
            // receive start 4 and end 5 when 7 is reached. The end is unknown until then, so it
            // has to be written backwards.
            for (int32_t I = s - 1; I >= P.C.AozoraBoxStart; --I) {
                FItems[static_cast<size_t>(I)].StartStringNoInKeikakomi = P.C.AozoraBoxStart;
                FItems[static_cast<size_t>(I)].EndStringNoInKeikakomi = P.C.AozoraBoxLast;
            }
            P.C.AozoraBoxStart = P.C.AozoraBoxLast = -1;
            // The block forgets the closed box, so the strings after it are outside any box.
            B.StringNoInKeikakomi = B.StartStringNoInKeikakomi = -1;
        }
        ReflectAozoraBlock(E, B);
    }

    RVlMarkupParagraphInfo R;
    if (O.MarkupStatus.VlMarkupEnable && StartsWith(S, u"[=")) {
        R = GetVlMarkupParagraphInfo(S);
        if (R.KeikakomiKind != kkNone) {
            // The first box tag opens the box and later tags are numbered from it. An end tag with
            // no box open passes through here too: it opens a box at s and closes it in the same
            // step, which makes a box of one string.
            if (P.C.VlBoxStart == -1) {
                P.C.VlBoxStart = s;
                R.StartStringNoInKeikakomi = s;
            }
            R.StringNoInKeikakomi = s - P.C.VlBoxStart;
            if (R.KeikakomiKind == kkEnd) {
                // Unlike the Aozora box, this one includes its closing string: opened at 10 and
                // closed at 14, it gives the entries 10 to 14 start 10 and end 14. Strings between
                // the tags carry no tag themselves and learn of the box solely through this loop.
                for (int32_t I = P.C.VlBoxStart; I <= s; ++I) {
                    FItems[static_cast<size_t>(I)].StartStringNoInKeikakomi = P.C.VlBoxStart;
                    FItems[static_cast<size_t>(I)].EndStringNoInKeikakomi = s;
                }
                P.C.VlBoxStart = -1;
            }
        }
        ReflectVlMarkupParagraphInfo(E, R);
    }

    // Tested after both markups were merged into the entry, so a string that breaks the page in
    // both ways is listed once. Strings arrive in ascending order, which keeps the list sorted for
    // the bisections of the edit path.
    if ((O.MarkupStatus.VlMarkupEnable || O.MarkupStatus.AozoraMarkupEnable) && E.KaiPage) P.KaiPages.push_back(s);

    if (O.MarkupStatus.VlMarkupEnable && O.NoteEnable && FindInText(S, u"[>") != String::npos) {
        int32_t N = 0;
        GetVlMarkupNoteInfos(S, s, P.NextNoteNumber, FNoteInfo, N);
        if (N > 0) {
            // The entry stores just the number of its first note; the others of the string follow
            // on. With 4 as the next number and two notes found, the entry holds 4 and the next
            // string with notes starts at 6.
            E.StartNoteNumber = P.NextNoteNumber;
            P.NextNoteNumber += N;
        }
    }

    if (P.DoHeadings()) {
        int32_t L = 0, HeaderLength = 0, K = 0;
        bool Folded = false, Checked = false;
        switch (O.OutlineKind) {
            case okLevelHeader:
                GetLevelHeaderInfo(S, O.OutlineKindLevelHeaderTexts.get(), O.OutlineKindLevelHeaderFoldedTexts.get(),
                                   O.OutlineKindLevelHeaderCheckedTexts.get(),
                                   O.OutlineKindLevelHeaderFoldedCheckedTexts.get(), O.MarkupStatus, L, HeaderLength,
                                   Folded, Checked);
                break;
            case okOneCharHeader:
                if (OneCharHeaderKind(S, O.OutlineKindOneCharHeaderText, O.MarkupStatus) > 0) {
                    L = 1;
                    HeaderLength = 1;
                    // The header characters stand in pairs, a plain one and then its checked form,
                    // so the second, fourth and every other even place means checked. A character
                    // that is not found becomes -1 in the cast and counts as unchecked.
                    // BodyTopElement counts from 1, hence the step back by one.
                    const int32_t Place = static_cast<int32_t>(
                        O.OutlineKindOneCharHeaderText.find(S[static_cast<size_t>(BodyTopElement(S, O.MarkupStatus) - 1)]));
                    Checked = Place >= 0 && (Place + 1) % 2 == 0;
                }
                break;
            case okNumberHeader: {
                int32_t Number = 0;
                String Next;
                // From the body's first element, as the other header kinds: a number behind a
                // leading tag is a heading too (read from element 1 the tag's "[" would be taken
                // for an opening bracket). The blanks-only switch changes only Next, unused here.
                AnalyzeNumberHeader(S, O.OutlineKindNumberHeaderPrevText, O.OutlineKindNumberHeaderNextText,
                                    BodyTopElement(S, O.MarkupStatus), false, O.OutlineKindNumberHeaderIrohaniEnable,
                                    O.OutlineKindNumberHeaderAiueoEnable, O.MarkupStatus, Number, HeaderLength, Next);
                if (Number > 0 && HeaderLength > 0) L = 1;
                break;
            }
            case okMarkup:
                // A level in the paragraph tag takes precedence; the level of the Aozora block is
                // asked when the tag gives none.
                if (O.MarkupStatus.VlMarkupEnable && R.OutlineLevel > 0)
                    L = R.OutlineLevel;
                else if (O.MarkupStatus.AozoraMarkupEnable)
                    L = B.MidashiLevel;
                break;
            case okDaihon:
                K = SceneHashiraMarkIndex(S, O.MarkupStatus);
                // The first scene mark is a top-level heading and all other marks lie one level
                // below it. K stays 0 for the other outline kinds, and it is handed on to the
                // heading list in either case.
                L = K == 0 ? 0 : K == 1 ? 1 : 2;
                break;
        }
        if (L > 0) {
            AdvanceHeadingPath(P.HeadingPath, L);
            if (O.OutlineKind == okDaihon) AdvanceSceneCounters(K, P.Episode, P.Scene, P.SceneA);
            P.Headings->AddHeadingInfo(s, L, HeaderLength, Folded, Checked, P.HeadingPath,
                                       static_cast<TSceneHashiraKind>(K), P.Episode, P.Scene, P.SceneA);
            E.HeadingIndex = P.Headings->Count() - 1;
            // The heading itself is place 0 of its chapter. For a heading at string 5, text at 6,
            // an empty string 7 and text at 8 the places are 0, 1, -1 and 2. Text on string 0 that
            // is no heading starts at 1, leaving 0 to headings.
            P.C.ChapterCounter = 0;
        } else if (s == 0) {
            P.C.ChapterCounter = 1;
        }
        E.StringNoInChapter = P.C.ChapterCounter++;
    }

    if (P.DoCells()) {
        if (O.CellKind == ckCsv) {
            RCellAdd A;
            A.CellStartStringNo = A.CellEndStringNo = s;
            // One row with one cell: a second cell with the same string would show it twice.
            P.Cells->AddRowAndCell(A);
            E.RowNo = P.Cells->Count() - 1;
            E.ColNo = 0;
            E.IsCellTop = E.IsCellBottom = true;
        } else {
            if (ReflectSubCellMarker(S, s, P.CellStart, P.TargetStart, P.TargetEnd, P.SubStart)) {
                E.IsCellMarkup = true;
            } else {
                const RCellMarkup M = GetCellMarkup(S, O.CellMaxColCount);
                if (M.Enable) {
                    // Close the open cell at the string before this markup line. Text before the
                    // first slash line is a cell of its own: with no row a cell layout would not
                    // show it.
                    if (P.CellStart > 0 || P.TextBeforeFirstCell) CloseOpenCell(P, s - 1, false);
                    // The cell's text begins behind the markup line, so CellStart is at least 1
                    // from now on and 0 means that no slash line has come yet. The open cell has
                    // to be closed before this point, because Column, CellOptions and the sub-cell
                    // places still describe that cell and are overwritten here.
                    P.CellStart = s + 1;
                    E.IsCellMarkup = true;
                    P.Column = M.ColNo;
                    P.CellOptions = M.CellMarkupOption;
                    P.TargetStart = P.TargetEnd = P.SubStart = P.SubEnd = -1;
                } else if (P.CellStart == 0) {
                    P.TextBeforeFirstCell = true;
                }
                // With cells on, the outline lists rows: the first line of a column 0 cell is
                // entered as a heading of level 0. If the line directly after the markup is empty,
                // the row gets no heading, since empty strings return early.
                if (!M.Enable && O.OutlineEnable && P.Headings != nullptr && P.Column == 0 && P.CellStart == s) {
                    P.Headings->AddHeadingInfo(s, 0, 0, false, false, AInteger(), hkNone, 0, 0, 0);
                    E.HeadingIndex = P.Headings->Count() - 1;
                }
            }
        }
    }

    // Brackets are looked for in the text without tags. Otherwise a tag behind the closing bracket
    // would keep that bracket from being the last character, and the speech would not be seen as
    // closed.
    if (O.SerifuIndentEnable && !E.IsCellMarkup) {
        const String* T = &S;
        String Plain;
        if (O.MarkupStatus.VlMarkupEnable) {
            Plain = S;
            DeleteMarkup(O.MarkupStatus, Plain);
            T = &Plain;
        }
        if (O.SerifuTriggerKind == sftDivide) {
            E.SerifuPosition = !O.SerifuDivider.empty() && T->find(O.SerifuDivider) != String::npos ? spStartEnd : spNone;
        } else {
            // Pairs are tried in order and a later match overwrites an earlier one. An odd
            // character at the end of SerifuKakko has no partner and is ignored. Pp and Qp are
            // places counted from 1, with 0 for not found.
            for (size_t K = 0; K + 1 < O.SerifuKakko.size(); K += 2) {
                const Char Open = O.SerifuKakko[K], Close = O.SerifuKakko[K + 1];
                const size_t PO = T->find(Open), QO = T->find(Close);
                const int32_t Pp = PO == String::npos ? 0 : static_cast<int32_t>(PO) + 1;
                const int32_t Qp = QO == String::npos ? 0 : static_cast<int32_t>(QO) + 1;
                // An opening bracket directly after a full stop is a quotation within running
                // text, not a speaker's line, and it ends the test for the remaining pairs too.
                if (Pp >= 2 && (*T)[static_cast<size_t>(Pp - 2)] == u'。') break;
                const bool LastIsClose = !T->empty() && T->back() == Close;
                // With the pair 「」 the three strings 太郎「おはよう, 元気か and うん」 become start, middle and
                // end; a string holding both brackets, the closing one last, is start and end at
                // once. InSerifu carries the open speech to the next string, and as part of the
                // carry it also makes the edit path run on until the speech state agrees again.
                if (O.SerifuAcrossMultiStringEnable) {
                    if (Pp > 0 && (Qp == 0 || LastIsClose)) {
                        E.SerifuPosition = Qp == 0 ? spStart : spStartEnd;
                        P.C.InSerifu = Qp == 0;
                    } else if (Qp > 0 && Qp == static_cast<int32_t>(T->size())) {
                        E.SerifuPosition = spEnd;
                        P.C.InSerifu = false;
                    } else if (P.C.InSerifu) {
                        E.SerifuPosition = spMiddle;
                    }
                } else if (Pp > 0 && (Qp == 0 || LastIsClose)) {
                    E.SerifuPosition = spStartEnd;
                }
            }
        }
    }
}

// Closes the cell still open at LastStringNo (its sub-cell too); the marks run to the cell's own
// end, or to LastStringNo when the text ends there.
void TStringInfoList::CloseOpenCell(RPass& P, int32_t LastStringNo, bool MarkToLast) {
    // P.Column and P.CellOptions must still be those of the cell being closed. Without a sub-cell
    // the cell reaches LastStringNo. With one it stops short of the marker lines: for SubStart 9
    // the end is 6 when the target ends at 6, two strings lying between them, and 7 otherwise. The
    // sub-cell itself then takes the strings from 9 to LastStringNo.
    if (P.SubStart >= 0) P.SubEnd = LastStringNo;
    P.CellEnd = P.SubStart < 0                    ? LastStringNo
                : P.SubStart == P.TargetEnd + 3 ? P.SubStart - 3
                                                : P.SubStart - 2;
    // A cell in column 0 opens a new row, whose index is the present row count; other columns join
    // the last row. The index is needed for the cell values before CloseCell adds the row, so the
    // count must be read here first.
    const int32_t Row = P.Column == 0 ? P.Cells->Count() : P.Cells->Count() - 1;
    RCellAdd A;
    A.CellStartStringNo = P.CellStart;
    A.CellEndStringNo = P.CellEnd;
    A.SubCellTargetStartStringNo = P.TargetStart;
    A.SubCellTargetEndStringNo = P.TargetEnd;
    A.SubCellStartStringNo = P.SubStart;
    A.SubCellEndStringNo = P.SubEnd;
    // The bottom of a span over rows counts from the cell's own row (row + count - 1); the
    // analysis hands it on for every span and nothing reads it back.
    A.Values = CellMarkupOptionsToValues(Row, P.Column, P.CellOptions);
    CloseCell(P, A, Row, MarkToLast ? LastStringNo : P.CellEnd);
}

void TStringInfoList::CloseCell(RPass& P, const RCellAdd& A, int32_t Row, int32_t MarkEnd) {
    // The table is changed before any entry is marked, so Row must already be the index the new
    // row will get. A cell may be empty: slash lines at 3 and 4 close a cell from 4 to 3, which is
    // added to the table although the loop below marks no string for it.
    if (P.Column == 0)
        P.Cells->AddRowAndCell(A);
    else if (P.Cells->AddCellToRow(P.Cells->Count() - 1, A) == nullptr)
        return;  // a cell of a later column before any row has no row to join
    // The entries name the cell by its place in the row, which is where the row keeps it (and
    // the table's column count follows the longest row): a column skipped or named twice in one
    // row would otherwise send the lines of a cell to another cell, which then hides them.
    const int32_t Col = P.Column == 0 ? 0 : static_cast<int32_t>(P.Cells->Row(Row)->CellInfos.size()) - 1;
    for (int32_t I = std::max(A.CellStartStringNo, 0); I <= MarkEnd && I < Count(); ++I) {
        RStringInfo& E = FItems[static_cast<size_t>(I)];
        E.RowNo = Row;
        E.ColNo = Col;
        E.IsSubCell = false;
        E.IsCellTop = I == A.CellStartStringNo;
        E.IsCellBottom = I == A.CellEndStringNo;
        E.IsSubCellTargetCellTop = I == A.SubCellTargetStartStringNo;
        E.IsSubCellTargetCellBottom = I == A.SubCellTargetEndStringNo;
    }
    // Has to come after the loop above. At the end of the text that loop runs to the last string
    // and so passes over the sub-cell's strings as well, marking them as no sub-cell; this one
    // then corrects them.
    if (A.SubCellStartStringNo >= 0)
        for (int32_t I = A.SubCellStartStringNo; I <= A.SubCellEndStringNo && I < Count(); ++I) {
            RStringInfo& E = FItems[static_cast<size_t>(I)];
            E.RowNo = Row;
            E.ColNo = Col;
            E.IsSubCell = true;
            E.IsSubCellTop = I == A.SubCellStartStringNo;
            E.IsSubCellBottom = I == A.SubCellEndStringNo;
        }
}

void TStringInfoList::Finish(RPass& P, int32_t TextCount, bool ChapterCountsDone) {
    if (P.Option.OutlineEnable && P.Headings != nullptr) P.Headings->ReflectBottomStringCountOfNode(TextCount);
    if (P.DoCells() && P.Option.CellKind == ckSlash && P.CellStart > P.CellEnd) {
        // The cell still open at the end of the text. A text without a slash line is one cell
        // from its first string: with no row a cell layout would show none of it.
        CloseOpenCell(P, TextCount - 1, true);
    }
    // Without ordinary headings the chapter totals are emptied, so none remain from earlier
    // settings. ChapterCountsDone is passed by the edit path, which has already updated the counts
    // and would otherwise pay for a full recount at every edit.
    if (!P.DoHeadings()) {
        FMaxStringCountOfChapter = 0;
        FChapterCounts.clear();
    } else if (!ChapterCountsDone) {
        RefreshMaxStringCountOfChapter(P.Headings);
    }
    // Kept as the list's own copy, because the next edit refills the caller's list from it and
    // needs the former page breaks for that.
    FKaiPages = P.KaiPages;
}

// FirstChanged is the first heading whose count may differ. KeptHeading and OldKeptHeading are the
// new and old index of the first heading taken over unchanged, and KeptString is the first string
// taken over; a negative index means there is none. Headings must be complete and in string order,
// and the entries' chapter places final, before this is called.
void TStringInfoList::RefreshMaxStringCountOfChapter(const THeadingInfoList* Headings, int32_t FirstChanged,
                                                     int32_t KeptHeading, int32_t OldKeptHeading,
                                                     int32_t KeptString) {
    // The count of strings of the chapter before each heading, plus one: the chapter counter
    // there is one more than the place in its chapter of the last non-empty string before it.
    const int32_t Count = Headings->Count();
    if (FirstChanged < 0 || FirstChanged > static_cast<int32_t>(FChapterCounts.size())) {
        FirstChanged = 0;
        KeptHeading = -1;
        FChapterCounts.assign(static_cast<size_t>(Count), 0);
    } else if (KeptHeading < 0 || OldKeptHeading < 0) {
        KeptHeading = -1;
        FChapterCounts.resize(static_cast<size_t>(Count), 0);
    } else {
        // The kept headings' counts move with them.
        const auto At = FChapterCounts.begin() + FirstChanged;
        // When the kept heading goes from index 5 to 7, two places are inserted at FirstChanged
        // and its old count lands at 7; when it goes from 7 to 5, two are removed. The counts
        // between FirstChanged and the kept heading are computed in the loop below.
        if (KeptHeading > OldKeptHeading)
            FChapterCounts.insert(At, static_cast<size_t>(KeptHeading - OldKeptHeading), 0);
        else
            FChapterCounts.erase(At, At + (OldKeptHeading - KeptHeading));
    }
    // If the moved counts do not come out at one per heading, the old ones are given up and
    // everything is counted anew.
    if (static_cast<int32_t>(FChapterCounts.size()) != Count) {
        FirstChanged = 0;
        KeptHeading = -1;
        FChapterCounts.assign(static_cast<size_t>(Count), 0);
    }
    for (int32_t H = FirstChanged; H < Count; ++H) {
        int32_t Counter = 0, Found = -1;
        for (int32_t I = Headings->Item(H)->StringNo - 1; I >= 0; --I)
            if (FItems[static_cast<size_t>(I)].StringNoInChapter >= 0) {
                Counter = FItems[static_cast<size_t>(I)].StringNoInChapter + 1;
                Found = I;
                break;
            }
        // With a heading at string 0, text at 1 and 2 and the next heading at 3, the string before
        // it has place 2, so Counter is 3 and 4 is stored. A heading with no numbered string
        // before it stores 1. The backward walk crosses empty strings only, so it is short in
        // ordinary text.
        FChapterCounts[static_cast<size_t>(H)] = Counter + 1;
        // A kept heading that looks back no further than the kept strings has its old count, and
        // so has every later one.
        if (KeptHeading >= 0 && H >= KeptHeading && Found >= KeptString) break;
    }
    FMaxStringCountOfChapter = 0;
    for (const int32_t C : FChapterCounts) FMaxStringCountOfChapter = std::max(FMaxStringCountOfChapter, C);
}

// StringLimit below 0 means the whole text; the start number is not read. All entries are made
// anew, so bookmarks and cached masks go with the old ones and bookmarks have to be set again
// through RefreshBookmark. A missing TextList leaves everything as it was.
void TStringInfoList::RefreshStringInfo(const TStringList* TextList, int32_t /*StartStringNo*/,
                                        THeadingInfoList* HeadingInfoList, TCellInfoList* CellInfoList,
                                        AInteger& KaiPages, const RStringInfoOption& Option, int32_t StringLimit) {
    if (TextList == nullptr) return;
    const int32_t Total = TextList->Count();
    int32_t N = StringLimit >= 0 ? std::min(StringLimit, Total) : Total;
    // A long paragraph's character starts are mended after a whole pass too, as after an edit
    // (an edit in a heading runs one): its list goes to the spare with the text it was made from.
    KeepSpareCharTops(0, Count() - 1);
    AInteger Spare = std::move(FSpareCharTops);
    RCharTopsSource Source = std::move(FCharTopsSource);
    const bool SpareFromSource = FSpareFromSource;
    // Clear would discard the spare and its source text, so both were moved to locals above and
    // return right after it.
    Clear();
    FSpareCharTops = std::move(Spare);
    FCharTopsSource = std::move(Source);
    FSpareFromSource = SpareFromSource;
    FItems.resize(static_cast<size_t>(N));
    FCarries.Resize(N);
    KaiPages.clear();
    RPass P{Option, HeadingInfoList, CellInfoList, KaiPages};
    P.C.Block.Init();
    // The pass appends headings and cells to the caller's lists, so old contents must go first.
    // Cells are emptied only when this pass will fill them.
    if (P.Option.OutlineEnable && HeadingInfoList != nullptr) HeadingInfoList->Clear();
    if (P.DoCells()) CellInfoList->Clear();
    for (int32_t s = 0; s < Total; ++s) {
        // Past the limit the entries and carries grow one string at a time while a box is open.
        // With limit 100 and a box from 98 to 103 the pass goes on until the string that closes
        // it, and N ends as the number of strings really analysed.
        if (s >= N) {
            // A limited pass ends where no ruled box is open: a box's entries are completed by
            // its closing string.
            if (P.C.AozoraBoxStart < 0 && P.C.VlBoxStart < 0) break;
            FItems.emplace_back();
            FCarries.Resize(s + 1);
            N = s + 1;
        }
        AnalyzeString(P, TextList->Strings(s), s);
        FCarries.Set(s, P.C);
    }
    RefreshMaxStringLength();
    Finish(P, N);
    FLastAnalyzedStart = 0;
    FLastAnalyzedEnd = N - 1;
    // This holds after a limited pass too. The entries are then fewer than the strings of the
    // text, so the comparison of counts in RefreshStringInfoEdited sends the next edit to a whole
    // pass.
    FCarriesValid = true;
}

// Expects TextList to hold the new text already, while entries, carries and headings are still
// those of the old one. EditStart to DelEnd are the replaced strings in old numbers, EditStart to
// InputEnd the new ones, both inclusive. Splitting string 5 in two is 5, 5, 6, and everything
// behind it moves by Delta 1. The result is meant to equal that of RefreshStringInfo.
void TStringInfoList::RefreshStringInfoEdited(const TStringList* TextList, int32_t EditStart, int32_t DelEnd,
                                              int32_t InputEnd, THeadingInfoList* HeadingInfoList,
                                              TCellInfoList* CellInfoList, AInteger& KaiPages,
                                              const RStringInfoOption& Option) {
    if (TextList == nullptr) return;
    const int32_t Delta = InputEnd - DelEnd;
    const int32_t N = TextList->Count();
    const bool Headings = Option.OutlineEnable && HeadingInfoList != nullptr && !Option.CellEnable;
    // Resuming works only from carries that match the old text line by line. Cells depend on state
    // that no carry stores, so they need a whole pass. So does an edit inside an open box, as the
    // closing string must reach back to entries before EditStart.
    if (!FCarriesValid || Option.CellEnable || EditStart < 0 || DelEnd < EditStart || InputEnd < EditStart ||
        DelEnd >= Count() || Count() + Delta != N ||
        (Option.OutlineEnable && HeadingInfoList != nullptr && Option.CellEnable) ||
        (EditStart > 0 && FCarries.BoxOpen(EditStart - 1))) {
        RefreshStringInfo(TextList, 0, HeadingInfoList, CellInfoList, KaiPages, Option);
        return;
    }

    // The running state before EditStart, from the table as it stands.
    RPass P{Option, HeadingInfoList, CellInfoList, KaiPages};
    if (EditStart > 0)
        P.C = FCarries.Get(EditStart - 1);
    else
        P.C.Block.Init();
    int32_t FirstHeading = 0;  // the first heading at or after EditStart
    std::vector<RHeadingInfo> HeadingTail;
    int32_t HeadingTailIndex = -1;  // the old index of HeadingTail's first heading
    bool ChapterCountsKept = false;  // the chapter counts belong to the headings as they stood
    if (Headings) {
        // Headings are in string order: the first at or after EditStart by bisection.
        for (int32_t Hi = HeadingInfoList->Count(); FirstHeading < Hi;) {
            const int32_t Mid = FirstHeading + (Hi - FirstHeading) / 2;
            if (HeadingInfoList->Item(Mid)->StringNo < EditStart)
                FirstHeading = Mid + 1;
            else
                Hi = Mid;
        }
        // Heading path and scene counters are not stored per string; they are read back from the
        // last heading before the edit. With no such heading the initial values of the pass are
        // right.
        if (FirstHeading > 0) {
            const RHeadingInfo* H = HeadingInfoList->Item(FirstHeading - 1);
            P.HeadingPath = H->HeadingNumbers;
            P.Episode = H->EpisodeNumber, P.Scene = H->SceneNumber, P.SceneA = H->SceneANumber;
        }
        // Must be asked before TakeFrom shortens the heading list, or the sizes would not match
        // and every chapter would be counted again.
        ChapterCountsKept = static_cast<int32_t>(FChapterCounts.size()) == HeadingInfoList->Count();
        // The headings from the edit on are moved out (a copy of every later heading made a
        // keystroke cost more in a longer text); those of the deleted strings are dropped.
        HeadingTail = HeadingInfoList->TakeFrom(FirstHeading);
        const auto Kept = std::find_if(HeadingTail.begin(), HeadingTail.end(),
                                       [DelEnd](const RHeadingInfo& H) { return H.StringNo > DelEnd; });
        // The old list index of the first heading behind the deleted strings: with FirstHeading 3
        // and two headings deleted it is 5. It stays -1 when no heading follows the edit.
        if (Kept != HeadingTail.end()) HeadingTailIndex = FirstHeading + static_cast<int32_t>(Kept - HeadingTail.begin());
        HeadingTail.erase(HeadingTail.begin(), Kept);
    }
    // Finds the first note at or after a string by bisection, which relies on FNoteInfo being in
    // string order. The tail is copied before the resize that cuts the list at the edit;
    // AnalyzeString then appends the new notes behind the kept ones.
    const auto NoteAt = [this](int32_t StringNo) {
        return static_cast<size_t>(std::lower_bound(FNoteInfo.begin(), FNoteInfo.end(), StringNo,
                                                    [](const RNoteInfo& Note, int32_t S) { return Note.StringNo < S; }) -
                                   FNoteInfo.begin());
    };
    const size_t FirstNote = NoteAt(EditStart);
    ANoteInfo NoteTail(FNoteInfo.begin() + static_cast<std::ptrdiff_t>(NoteAt(DelEnd + 1)), FNoteInfo.end());
    FNoteInfo.resize(FirstNote);
    P.NextNoteNumber = static_cast<int32_t>(FirstNote) + 1;
    const size_t FirstKaiPage = static_cast<size_t>(std::lower_bound(FKaiPages.begin(), FKaiPages.end(), EditStart) - FKaiPages.begin());
    // The page breaks behind the edit come from FKaiPages, which stays untouched until Finish; the
    // caller's list is reset to those before the edit and grows from there.
    AInteger KaiPageTail(std::upper_bound(FKaiPages.begin(), FKaiPages.end(), DelEnd), FKaiPages.end());
    P.KaiPages.assign(FKaiPages.begin(), FKaiPages.begin() + static_cast<std::ptrdiff_t>(FirstKaiPage));

    // The entries of the edited strings are made fresh; those after them move with their strings
    // and are analysed again in place until the running state meets the old one.
    const int32_t OldMaxLength = FMaxStringLength;
    int32_t RemovedMax = 0;
    // Counted while the carries still hold the lengths of the strings being replaced; the Replace
    // below, or the analysis itself, overwrites them.
    for (int32_t I = EditStart; I <= DelEnd; ++I)
        if (FCarries.Length(I) == OldMaxLength) ++RemovedMax;
    // The old state at the end of the replaced strings is what the new state after InputEnd is
    // compared with. Its row may vanish in Replace, so it is copied beforehand.
    const RStringPassCarry OldAtDelEnd = FCarries.Get(DelEnd);
    KeepSpareCharTops(EditStart, DelEnd);
    // When the number of strings is unchanged the entries are blanked in place and nothing behind
    // them has to move. Otherwise entries and carries are spliced alike, after which old string n
    // stands at n + Delta in both.
    if (Delta == 0) {
        std::fill(FItems.begin() + EditStart, FItems.begin() + DelEnd + 1, RStringInfo());
    } else {
        FItems.erase(FItems.begin() + EditStart, FItems.begin() + DelEnd + 1);
        FItems.insert(FItems.begin() + EditStart, static_cast<size_t>(InputEnd - EditStart + 1), RStringInfo());
        FCarries.Replace(EditStart, DelEnd + 1, InputEnd - EditStart + 1);
    }
    int32_t s = EditStart;
    int32_t TailStart = N;  // the first string whose old entry is kept
    // Typing within string 100 usually leaves the state after it as it was, so the loop ends with
    // TailStart 101. An added non-empty string shifts the chapter counter, and the loop then runs
    // on to the next heading, where the counter starts over. A changed block state runs on until
    // the blocks agree. If they never meet, TailStart stays N and nothing is taken over.
    while (s < N) {
        // The old state after this string (the same string before the edit), for the strings
        // after the edited ones.
        const RStringPassCarry Old = s == InputEnd ? OldAtDelEnd : FCarries.Get(s);
        if (s > InputEnd) FItems[static_cast<size_t>(s)] = RStringInfo();
        AnalyzeString(P, TextList->Strings(s), s);
        // Old was read from this same row above, so the order of reading, analysing and storing
        // must stay as it is.
        FCarries.Set(s, P.C);
        const int32_t Last = s++;
        if (Last >= InputEnd && Last + 1 < N && CarryMeets(P.C, Last, Old, Last - Delta)) {
            TailStart = s;
            break;
        }
    }
    FLastAnalyzedStart = EditStart;
    FLastAnalyzedEnd = s - 1;

    // The kept entries: string numbers moved by Delta, heading and note numbers after the new ones.
    const int32_t HeadingOffset = Headings ? HeadingInfoList->Count() : 0;
    const int32_t NoteNumberNext = P.NextNoteNumber;
    // The old index of the first heading among the kept strings: a string's heading index is its
    // heading's place in the list, so it is read off the old headings, not found by a walk over
    // every later string.
    int32_t FirstTailHeading = -1;
    // Compared by new string number, because headings the loop has already analysed again were
    // added afresh and are no longer part of the kept tail.
    for (size_t K = 0; K < HeadingTail.size() && FirstTailHeading < 0; ++K)
        if (HeadingTail[K].StringNo + Delta >= TailStart) FirstTailHeading = HeadingTailIndex + static_cast<int32_t>(K);
    if (Delta != 0)
        for (size_t I = static_cast<size_t>(TailStart); I < FItems.size(); ++I) {
            // Start and end of a box are absolute string numbers and have to move;
            // StringNoInKeikakomi counts from the box start and remains valid. Negative values
            // mean no box and must stay negative.
            RStringInfo& E = FItems[I];
            if (E.StartStringNoInKeikakomi >= 0) E.StartStringNoInKeikakomi += Delta;
            if (E.EndStringNoInKeikakomi >= 0) E.EndStringNoInKeikakomi += Delta;
        }
    if (Headings) {
        // The headings of the taken-over strings, renumbered after the new ones before them.
        AInteger Path = P.HeadingPath;
        int32_t Episode = P.Episode, Scene = P.Scene, SceneA = P.SceneA;
        const int32_t OldFirst = FirstTailHeading;
        for (RHeadingInfo& H : HeadingTail) {
            // Headings before TailStart were found again by AnalyzeString; appending them as well
            // would list them twice.
            if (H.StringNo + Delta < TailStart) continue;
            // The path goes on from the last heading of the new analysis, so a heading inserted
            // before the kept ones raises their numbers as in a whole pass. The number list is
            // assigned only when it differs, which spares a copy for headings the edit did not
            // affect.
            AdvanceHeadingPath(Path, H.OutlineLevel);
            if (H.HeadingNumbers != Path) H.HeadingNumbers = Path;
            if (Option.OutlineKind == okDaihon) {
                AdvanceSceneCounters(H.SceneHashiraKind, Episode, Scene, SceneA);
                H.EpisodeNumber = Episode, H.SceneNumber = Scene, H.SceneANumber = SceneA;
            }
            HeadingInfoList->AppendShifted(std::move(H), Delta);
        }
        // HeadingOffset was taken before the tail was appended and is the new index of the first
        // kept heading. If that heading moves from 5 to 7, all kept heading indexes rise by 2; if
        // its index is unchanged the walk over the tail is skipped.
        if (OldFirst >= 0 && OldFirst != HeadingOffset)
            for (size_t I = static_cast<size_t>(TailStart); I < FItems.size(); ++I)
                if (FItems[I].HeadingIndex >= 0) FItems[I].HeadingIndex += HeadingOffset - OldFirst;
    }
    // Notes of the taken-over strings, numbered on.
    int32_t OldFirstNoteNumber = 0;
    for (const RNoteInfo& Note : NoteTail) {
        if (Note.StringNo + Delta < TailStart) continue;
        if (OldFirstNoteNumber == 0) OldFirstNoteNumber = Note.NoteNumber;
        RNoteInfo New = Note;
        New.StringNo += Delta;
        // Keeps the distance to the first kept note. If that note was number 4 and the next free
        // number is 6, old note 5 becomes 7. The entries' StartNoteNumber gets the same shift
        // below, and 0, meaning no notes, is left alone.
        New.NoteNumber = Note.NoteNumber - OldFirstNoteNumber + NoteNumberNext;
        FNoteInfo.push_back(New);
    }
    if (OldFirstNoteNumber != 0 && OldFirstNoteNumber != NoteNumberNext)
        for (size_t I = static_cast<size_t>(TailStart); I < FItems.size(); ++I)
            if (FItems[I].StartNoteNumber > 0) FItems[I].StartNoteNumber += NoteNumberNext - OldFirstNoteNumber;
    for (int32_t K : KaiPageTail)
        if (K + Delta >= TailStart) P.KaiPages.push_back(K + Delta);

    // The longest string: counted down by the removed strings of that length, up by the new ones.
    // The strings analysed again past the edit keep their text and were counted already.
    if (P.MaxLength > OldMaxLength) {
        // A new longest string makes the old count meaningless, so it restarts at 0 and the loop
        // below counts the edited strings that reach the new length.
        FMaxStringLength = P.MaxLength;
        FMaxStringLengthCount = 0;
    } else {
        FMaxStringLengthCount -= RemovedMax;
    }
    for (int32_t I = EditStart; I <= InputEnd; ++I)
        if (FCarries.Length(I) == FMaxStringLength) ++FMaxStringLengthCount;
    // With two strings of the greatest length and one deleted, the count drops to 1 and the
    // maximum stands without a scan. Once the last of them is gone the next longest is unknown,
    // and all stored lengths are read again.
    if (FMaxStringLengthCount <= 0) RefreshMaxStringLength();
    if (Headings)
        RefreshMaxStringCountOfChapter(HeadingInfoList, ChapterCountsKept ? FirstHeading : -1, HeadingOffset,
                                       FirstTailHeading, TailStart);
    Finish(P, N, Headings);
}

// Reads the lengths from the carries instead of the text, so each string must have been stored
// with Set before. The count restarts whenever a longer string appears and so covers strings of
// the final maximum alone.
void TStringInfoList::RefreshMaxStringLength() {
    FMaxStringLength = FMaxStringLengthCount = 0;
    for (int32_t I = 0; I < FCarries.Count(); ++I) {
        const int32_t Length = FCarries.Length(I);
        if (Length > FMaxStringLength) {
            FMaxStringLength = Length;
            FMaxStringLengthCount = 0;
        }
        if (Length == FMaxStringLength) ++FMaxStringLengthCount;
    }
}

// Adds marks without taking old ones away; clearing is left to ClearBookmark. BookmarkNo is the
// place in the whole Bookmark list, also when StartStringNo skips the first ones, and numbers
// beyond the text are passed over.
void TStringInfoList::RefreshBookmark(int32_t StartStringNo, const TNumberList* Bookmark) {
    if (Bookmark == nullptr) return;
    for (int32_t I = 0; I < Bookmark->Count(); ++I) {
        const int32_t N = Bookmark->Number(I);
        if (N >= StartStringNo && InRange(N)) {
            FItems[static_cast<size_t>(N)].Bookmark = true;
            FItems[static_cast<size_t>(N)].BookmarkNo = I;
        }
    }
}

bool TStringInfoList::GetBookmark(int32_t StringNo) const { return InRange(StringNo) && FItems[static_cast<size_t>(StringNo)].Bookmark; }
void TStringInfoList::SetBookmark(int32_t StringNo, bool Value) {
    if (InRange(StringNo)) FItems[static_cast<size_t>(StringNo)].Bookmark = Value;
}
void TStringInfoList::ClearBookmark() {
    for (RStringInfo& E : FItems) E.Bookmark = false;
}
// Looks strictly before StringNo, so a bookmark on the string itself is not found, and it does not
// wrap round at the beginning. NextBookmark works likewise towards the end.
int32_t TStringInfoList::PrevBookmark(int32_t StringNo) const {
    if (!InRange(StringNo)) return -1;
    for (int32_t I = StringNo - 1; I >= 0; --I)
        if (FItems[static_cast<size_t>(I)].Bookmark) return I;
    return -1;
}
int32_t TStringInfoList::NextBookmark(int32_t StringNo) const {
    if (!InRange(StringNo)) return -1;
    for (int32_t I = StringNo + 1; I < Count(); ++I)
        if (FItems[static_cast<size_t>(I)].Bookmark) return I;
    return -1;
}

ABoolean TStringInfoList::GetHiddenElements(const String& StringText, int32_t StringNo,
                                            const TStringList* LevelHeaderTexts, const TStringList* LevelHeaderFoldedTexts,
                                            const TStringList* LevelHeaderCheckedTexts,
                                            const TStringList* LevelHeaderFoldedCheckedTexts,
                                            const String& OneCharHeaderText, bool IsDaihonHeader, bool UseCash,
                                            const RStringInfoOption& Option, const RNumberHeaderForm* NumberHeader) {
    if (LevelHeaderTexts == nullptr && LevelHeaderCheckedTexts == nullptr && OneCharHeaderText.empty() &&
        !Option.MarkupStatus.Enable && !IsDaihonHeader && !NumberHeader)
        return ABoolean();
    // Outside the list there is no entry to cache in, so the mask is computed for this call alone.
    // The cached mask is found by string number only, not by the header texts passed in; it lasts
    // until its entry is made fresh or the mask is set anew. An empty cached mask counts as
    // missing.
    UseCash = UseCash && InRange(StringNo);
    if (const RStringInfoCash* Cash = UseCash ? FItems[static_cast<size_t>(StringNo)].Cash.Get() : nullptr;
        Cash && !Cash->HiddenElements.empty())
        return Cash->HiddenElements;
    ABoolean Hidden = MakeHiddenElements(StringText, LevelHeaderTexts, LevelHeaderFoldedTexts, LevelHeaderCheckedTexts,
                                         LevelHeaderFoldedCheckedTexts, OneCharHeaderText, IsDaihonHeader,
                                         Option.MarkupStatus, NumberHeader);
    if (UseCash) FItems[static_cast<size_t>(StringNo)].Cash.Make().HiddenElements = Hidden;
    return Hidden;
}

AInteger TStringInfoList::GetCharTopElements(const String& StringText, int32_t StringNo, bool UseCash,
                                             const ABoolean& HiddenElements) {
    AInteger Storage;
    const AInteger& Tops = CharTopElements(StringText, StringNo, UseCash, HiddenElements, Storage);
    // A list computed into Storage can be moved out, whereas a cached one belongs to its entry and
    // is copied.
    return &Tops == &Storage ? std::move(Storage) : Tops;
}

// The result refers to the entry's cache, or to Storage when nothing may be cached, so it lives no
// longer than whichever of the two holds it. A cached list that is not empty is returned
// unchanged, without comparing the text.
const AInteger& TStringInfoList::CharTopElements(const String& StringText, int32_t StringNo, bool UseCash,
                                                 const ABoolean& HiddenElements, AInteger& Storage) {
    UseCash = UseCash && InRange(StringNo);
    AInteger& Target = UseCash ? FItems[static_cast<size_t>(StringNo)].Cash.Make().CharTopElements : Storage;
    if (!UseCash || Target.empty()) {
        // Only a long paragraph is worth keeping a copy of its text for.
        constexpr size_t LongParagraph = 4096;
        const bool Long = UseCash && StringText.size() >= LongParagraph;
        bool Mended = false;
        if (Long && FSpareFromSource) {
            // The spare holds the starts of the text kept in FCharTopsSource, so they are worth
            // mending even though they may belong to a string just replaced. The swap uses them
            // up, hence the flag is cleared whatever the outcome; if mending refuses, the list is
            // computed whole into the same memory.
            Target.swap(FSpareCharTops);
            FSpareFromSource = false;
            Mended = MendCharTops(StringText, HiddenElements, Target);
        } else if (UseCash && !FSpareFromSource && Target.capacity() < FSpareCharTops.capacity()) {
            // Here only the memory of the spare is of use, its contents being overwritten by the
            // computation. A spare that belongs to the kept text is not taken for this, so that a
            // short paragraph does not use it up before the long one is asked for.
            Target.swap(FSpareCharTops);
        }
        if (!Mended) CalcCharTopElements(StringText, RHiddenElements(HiddenElements), Target);
        if (Long) {
            // Room for the paragraph to grow: typing into it moves no megabytes to fresh memory.
            if (Target.capacity() < Target.size() + Target.size() / 16)
                Target.reserve(Target.size() + Target.size() / 8);
            RStringInfoCash& E = FItems[static_cast<size_t>(StringNo)].Cash.Make();
            E.CharTopsStamp = ++FLastCharTopsStamp;
            // Stamp 0 means that the starts do not belong to the kept text, so it is skipped when
            // the counter wraps round. Giving out a new stamp also detaches the paragraph that was
            // the source before, as there is one kept text for the whole list.
            if (E.CharTopsStamp == 0) E.CharTopsStamp = ++FLastCharTopsStamp;
            FCharTopsSource.Stamp = E.CharTopsStamp;
            if (FCharTopsSource.Text.capacity() < StringText.size())
                FCharTopsSource.Text.reserve(StringText.size() + StringText.size() / 8);
            FCharTopsSource.Text = StringText;
            FCharTopsSource.Hidden = HiddenElements;
            FCharTopsSource.Advanced = ThreadStrOption().AdvancedUnicodeEnable;
        }
    }
    return Target;
}

// Tops must hold the starts computed from FCharTopsSource, in ascending order and counted from 1.
// Each refusal comes before Tops is touched, and the caller then computes the list whole. A
// changed Unicode setting is refused because it can move character boundaries anywhere in the
// text.
bool TStringInfoList::MendCharTops(const String& Text, const ABoolean& Hidden, AInteger& Tops) const {
    const RCharTopsSource& Src = FCharTopsSource;
    const RStrOption& Option = ThreadStrOption();
    if (Tops.empty() || Src.Advanced != Option.AdvancedUnicodeEnable) return false;
    const int32_t Len = static_cast<int32_t>(Text.size()), OldLen = static_cast<int32_t>(Src.Text.size());
    // The changed stretch of the new text, [First, Last] (Last < First for a deletion): outside
    // it text and mask are the old ones, moved by Delta after it.
    const size_t Common = static_cast<size_t>(std::min(Len, OldLen));
    const size_t Pre = CommonPrefix(Src.Text.data(), Text.data(), Common);
    // The suffix may not reach into the prefix. When aa becomes aaa, the prefix takes both old
    // elements, so the suffix is limited to 0 and the change is element 3 with Delta 1. Unlimited,
    // the same elements would be matched from both ends and the insertion would disappear.
    const size_t Suf = CommonSuffix(Src.Text.data(), Src.Text.size(), Text.data(), Text.size(), Common - Pre);
    const int32_t Delta = Len - OldLen;
    const int32_t First = std::max(1, FirstMaskDifference(Src.Hidden, Hidden, 1, static_cast<int32_t>(Pre) + 1));
    const int32_t Last = LastMaskDifference(Src.Hidden, Hidden, Delta, Len - static_cast<int32_t>(Suf), Len);
    // Mostly changed (another paragraph, or markup hiding a new stretch): made whole.
    if (Last - First > Len / 2) return false;
    // Stepping finds each start from the one before it, looking no further than the next: the
    // starts before the one that holds First - 1 stay, and stepping goes on from that one (the
    // character may now take in what was inserted) until a start past the change is an old
    // one moved, from where the old starts follow.
    // A change before the second start steps from the paragraph's first shown element.
    const RHiddenElements H(Hidden);
    const auto Holder = std::lower_bound(Tops.begin(), Tops.end(), First);
    // With starts 1, 2, 4, 5 and First 4, the holder is the start 4 and Keep is 1, so stepping
    // resumes at 2, the character that reaches up to element 3. The starts before index Keep are
    // left as they are.
    const size_t Keep = Holder == Tops.begin() ? 0 : static_cast<size_t>(Holder - Tops.begin()) - 1;
    const int32_t From = Holder == Tops.begin() ? GetFirstTextElement(Text, H) : Tops[Keep];
    AInteger Mid;
    size_t Meet = Tops.size();
    for (int32_t T = From; T <= Len; T = GetNextCharElement(Text, T, H, Option)) {
        if (T > Last) {
            // A start behind the change that equals an old one moved by Delta ends the stepping,
            // since text and mask agree from there on. If none is met, Meet stays at the end of
            // Tops and all starts from Keep on are replaced.
            const auto Old = std::lower_bound(Tops.begin() + static_cast<std::ptrdiff_t>(Keep), Tops.end(), T - Delta);
            if (Old != Tops.end() && *Old == T - Delta) {
                Meet = static_cast<size_t>(Old - Tops.begin());
                break;
            }
        }
        Mid.push_back(T);
    }
    // Old[0, Keep) + Mid + (Old[Meet, end) + Delta).
    const size_t To = Keep + Mid.size();
    // Example with plain characters: the starts 1, 2, 3, 4 and one element inserted before 3. Keep
    // is 1, Mid is 2, 3 and Meet is 2, so To is 3. One place is opened at index 2, Mid is copied
    // to index 1, and the entries from index 3 on are raised by 1, giving 1, 2, 3, 4, 5.
    const auto At = [&Tops](size_t I) { return Tops.begin() + static_cast<std::ptrdiff_t>(I); };
    if (To > Meet) Tops.insert(At(Meet), To - Meet, 0);
    else if (To < Meet) Tops.erase(At(To), At(Meet));
    std::copy(Mid.begin(), Mid.end(), At(Keep));
    if (Delta != 0)
        for (size_t I = To; I < Tops.size(); ++I) Tops[I] += Delta;
    return true;
}

// To be called before entries are erased or blanked, as their caches go with them. From and To are
// inclusive and are clipped to the list, so an empty list is no special case.
void TStringInfoList::KeepSpareCharTops(int32_t From, int32_t To) {
    for (int32_t I = std::max(From, 0); I <= To && I < Count(); ++I) {
        RStringInfoCash* Cash = FItems[static_cast<size_t>(I)].Cash.Get();
        if (!Cash) continue;
        RStringInfoCash& E = *Cash;
        AInteger& Tops = E.CharTopElements;
        // The starts the kept text was made from go to the spare whatever their size.
        const bool OfSource = E.CharTopsStamp != 0 && E.CharTopsStamp == FCharTopsSource.Stamp && !Tops.empty();
        // Starts that belong to the kept text are taken in any case, and once the spare holds them
        // no other list may push them out. Among the others the one with the largest memory wins,
        // and swapping leaves the smaller list in the entry.
        if (OfSource || (!FSpareFromSource && Tops.capacity() > FSpareCharTops.capacity())) {
            Tops.swap(FSpareCharTops);
            FSpareFromSource = OfSource;
        }
    }
}

void TStringInfoList::SetHiddenElementsCash(int32_t StringNo, const ABoolean& HiddenElements) {
    if (InRange(StringNo)) FItems[static_cast<size_t>(StringNo)].Cash.Make().HiddenElements = HiddenElements;
}
void TStringInfoList::ReflectCharTopElementsCash(int32_t StringNo, const AInteger& CharTopElements) {
    if (!InRange(StringNo)) return;
    RStringInfoCash& Cash = FItems[static_cast<size_t>(StringNo)].Cash.Make();
    Cash.CharTopElements = CharTopElements;
    // These starts come from outside and need not match the kept text. Stamp 0 keeps
    // KeepSpareCharTops from handing them to MendCharTops as if they did.
    Cash.CharTopsStamp = 0;
}
ABoolean TStringInfoList::GetHiddenElementsCash(int32_t StringNo) const {
    const RStringInfoCash* Cash = InRange(StringNo) ? FItems[static_cast<size_t>(StringNo)].Cash.Get() : nullptr;
    return Cash ? Cash->HiddenElements : ABoolean();
}
AInteger TStringInfoList::GetCharTopElementsCash(int32_t StringNo) const {
    const RStringInfoCash* Cash = InRange(StringNo) ? FItems[static_cast<size_t>(StringNo)].Cash.Get() : nullptr;
    return Cash ? Cash->CharTopElements : AInteger();
}
bool TStringInfoList::GetViewCashEnable(int32_t StringNo) const {
    return InRange(StringNo) && FItems[static_cast<size_t>(StringNo)].ViewCashEnable;
}
void TStringInfoList::SetViewCashEnable(int32_t StringNo, bool Value) {
    if (InRange(StringNo)) FItems[static_cast<size_t>(StringNo)].ViewCashEnable = Value;
}

// Makes one reader per entry field, each with its own answer for a string outside the list.
// Indexes and places answer -1, because 0 is a valid one for them. Expr may use E, the entry, and
// Missing is evaluated only when there is none.
#define STRING_INFO_READER(Type, Name, Expr, Missing)                 \
    Type TStringInfoList::Name(int32_t StringNo) const {              \
        if (!InRange(StringNo)) return Missing;                       \
        const RStringInfo& E = FItems[static_cast<size_t>(StringNo)]; \
        return Expr;                                                  \
    }
STRING_INFO_READER(bool, KaiPage, E.KaiPage, false)
STRING_INFO_READER(bool, ParagraphBold, E.ParagraphBold, false)
STRING_INFO_READER(bool, ParagraphItalic, E.ParagraphItalic, false)
STRING_INFO_READER(TAlphaColor, ParagraphTextColor, E.ParagraphTextColor, 0)
STRING_INFO_READER(TAlphaColor, ParagraphBackColor, E.ParagraphBackColor, 0)
STRING_INFO_READER(float, ParagraphTextOpacity, E.ParagraphTextOpacity, 0.0f)
STRING_INFO_READER(float, ParagraphBackOpacity, E.ParagraphBackOpacity, -1.0f)
STRING_INFO_READER(RLineProperty, ParagraphLineProperty, E.ParagraphLineProperty, RLineProperty())
STRING_INFO_READER(RLineProperty, SeparatorLineProperty, E.SeparatorLineProperty, RLineProperty())
STRING_INFO_READER(int32_t, FontScale, E.FontScale, 0)
STRING_INFO_READER(int32_t, ColumnWrapCount, E.JizumeHankakuLength, 0)
STRING_INFO_READER(int32_t, GetIndentHakakuLength, E.Indent.IndentHankakuLength, 0)
STRING_INFO_READER(TKeikakomiKind, KeiKakomiKind, E.KeikakomiKind, kkNone)
STRING_INFO_READER(int32_t, StringNoInKeikakomi, E.StringNoInKeikakomi, -1)
STRING_INFO_READER(int32_t, StartStringNoInKeikakomi, E.StartStringNoInKeikakomi, -1)
STRING_INFO_READER(int32_t, EndStringNoInKeikakomi, E.EndStringNoInKeikakomi, -1)
STRING_INFO_READER(TAlignment, Alignment, E.Alignment, amTentuki)
STRING_INFO_READER(int32_t, JiyoseCount, E.JiyoseHankakuLength, 0)
STRING_INFO_READER(int32_t, InLineJiyoseCharLength, E.InLineJiyoseCharLength, 0)
STRING_INFO_READER(bool, IsMadomidashi, E.Indent.Madomidashi.Enable, false)
STRING_INFO_READER(RMadomidashi, GetMadomidashi, E.Indent.Madomidashi, RMadomidashi())
STRING_INFO_READER(int32_t, HeadingIndex, E.HeadingIndex, -1)
STRING_INFO_READER(int32_t, StringNoInChapter, E.StringNoInChapter, -1)
STRING_INFO_READER(bool, IsCellMarkup, E.IsCellMarkup, false)
STRING_INFO_READER(bool, IsCellTop, E.IsCellTop, false)
STRING_INFO_READER(bool, IsCellBottom, E.IsCellBottom, false)
STRING_INFO_READER(bool, IsSubCell, E.IsSubCell, false)
STRING_INFO_READER(bool, IsSubCellTop, E.IsSubCellTop, false)
STRING_INFO_READER(bool, IsSubCellBottom, E.IsSubCellBottom, false)
STRING_INFO_READER(bool, IsSubCellTargetCellTop, E.IsSubCellTargetCellTop, false)
STRING_INFO_READER(bool, IsSubCellTargetCellBottom, E.IsSubCellTargetCellBottom, false)
STRING_INFO_READER(RRowCol, CellRowCol, MakeRowCol(E.RowNo, E.ColNo, E.IsSubCell), RCellMarkupValues::EmptyRowCol())
STRING_INFO_READER(TSerifuPosition, SerifuPosition, E.SerifuPosition, spNone)
STRING_INFO_READER(int32_t, StartNoteNumber, E.StartNoteNumber, 0)
#undef STRING_INFO_READER

void TStringInfoList::GetBlockIndent(int32_t StringNo, RIndent& Indent, int32_t& JizumeHankakuLength,
                                     int32_t& FontScale) const {
    // Outside the list the caller's values stay as they are. Inside it, wrap width and font scale
    // are replaced only when the paragraph sets them, so the caller passes its defaults in; the
    // indent is always replaced, also by one that is not enabled.
    if (!InRange(StringNo)) return;
    const RStringInfo& E = FItems[static_cast<size_t>(StringNo)];
    if (E.JizumeHankakuLength > 0) JizumeHankakuLength = E.JizumeHankakuLength;
    if (E.FontScale != 0) FontScale = E.FontScale;
    Indent = E.Indent;
}

bool TStringInfoList::ParagraphMarkupEnable(int32_t StringNo) const {
    if (!InRange(StringNo)) return false;
    const RStringInfo& E = FItems[static_cast<size_t>(StringNo)];
    // The start of the box is tested besides the place within it, because an untagged string
    // inside a tag box has only start and end, written when the box was closed.
    return E.StringNoInKeikakomi >= 0 || E.StartStringNoInKeikakomi >= 0 || E.Indent.Enable ||
           E.Alignment != amTentuki || E.JizumeHankakuLength > 0 || E.JiyoseHankakuLength > 0 ||
           E.InLineJiyoseCharLength > 0 || E.KeikakomiKind != kkNone || E.KaiPage || E.ParagraphBold ||
           E.ParagraphItalic || ParagraphMarkupFontSatusEnable(StringNo) ||
           LinePropertyHasLine(E.ParagraphLineProperty) || LinePropertyHasLine(E.SeparatorLineProperty);
}

bool TStringInfoList::ParagraphMarkupFontSatusEnable(int32_t StringNo) const {
    if (!InRange(StringNo)) return false;
    const RStringInfo& E = FItems[static_cast<size_t>(StringNo)];
    // Bold and italic are font status too: a paragraph tag holding only "bl" or "it" must still
    // reach the drawing of its characters.
    return E.ParagraphBold || E.ParagraphItalic || E.ParagraphTextColor != 0 || E.ParagraphTextOpacity < 1.0f ||
           E.ParagraphBackColor != 0 || E.ParagraphBackOpacity < 1.0f;
}

// Covers what follows from the text, including the counters an edit updates step by step, such as
// the number of longest strings and the chapter counts. Thus a list brought up to date by edits
// can be held against one made by a whole pass. Carries, caches and bookmarks are not compared.
bool TStringInfoList::Equal(const TStringInfoList& List) const {
    if (Count() != List.Count() || FMaxStringLength != List.FMaxStringLength ||
        FMaxStringLengthCount != List.FMaxStringLengthCount || FMaxStringCountOfChapter != List.FMaxStringCountOfChapter || FChapterCounts != List.FChapterCounts || FKaiPages != List.FKaiPages ||
        FNoteInfo.size() != List.FNoteInfo.size())
        return false;
    for (size_t I = 0; I < FItems.size(); ++I)
        if (!FItems[I].Equal(List.FItems[I])) return false;
    for (size_t I = 0; I < FNoteInfo.size(); ++I) {
        const RNoteInfo &A = FNoteInfo[I], &B = List.FNoteInfo[I];
        if (A.NoteNumber != B.NoteNumber || A.StringNo != B.StringNo || A.TargetStartElement != B.TargetStartElement ||
            A.TargetLength != B.TargetLength || A.ReferenceStartElement != B.ReferenceStartElement ||
            A.ReferenceLength != B.ReferenceLength)
            return false;
    }
    return true;
}

// Writes the values that differ from a blank entry, and a string with none of them gets no line,
// so the numbers may have gaps. String 3 with heading index 1 and chapter place 0 reads 3: h1 ch0.
// Opacities are written as whole percents, and the notes follow after all the strings.
String TStringInfoList::DebugText() const {
    String T = u"max " + IntToStr(FMaxStringLength) + u" chapter " + IntToStr(FMaxStringCountOfChapter) + u" pages";
    for (int32_t K : FKaiPages) T += u" " + IntToStr(K);
    T += u"\n";
    const RStringInfo Fresh;
    for (size_t I = 0; I < FItems.size(); ++I) {
        const RStringInfo& E = FItems[I];
        String L;
        auto Add = [&L](const char16_t* Name, int32_t V) { L += String(u" ") + Name + IntToStr(V); };
        if (E.HeadingIndex >= 0) Add(u"h", E.HeadingIndex);
        if (E.StringNoInChapter >= 0) Add(u"ch", E.StringNoInChapter);
        if (E.RowNo >= 0) Add(u"r", E.RowNo), Add(u"c", E.ColNo);
        if (E.IsSubCell) L += u" sub";
        if (E.IsCellMarkup) L += u" markup";
        if (E.IsCellTop) L += u" top";
        if (E.IsCellBottom) L += u" bottom";
        if (E.IsSubCellTargetCellTop) L += u" ttop";
        if (E.IsSubCellTargetCellBottom) L += u" tbottom";
        if (E.IsSubCellTop) L += u" stop";
        if (E.IsSubCellBottom) L += u" sbottom";
        if (!EqualIndent(E.Indent, Fresh.Indent))
            Add(u"in", E.Indent.IndentHankakuLength), Add(u"/", E.Indent.TopIndentEnable ? E.Indent.TopIndentHankakuLength : -1),
                Add(u"md", E.Indent.Madomidashi.Enable);
        if (E.FontScale) Add(u"fs", E.FontScale);
        if (E.Alignment) Add(u"al", E.Alignment);
        if (E.JizumeHankakuLength) Add(u"jz", E.JizumeHankakuLength);
        if (E.JiyoseHankakuLength) Add(u"jy", E.JiyoseHankakuLength);
        if (E.InLineJiyoseCharLength) Add(u"ijy", E.InLineJiyoseCharLength);
        if (E.KeikakomiKind) Add(u"kk", E.KeikakomiKind);
        if (E.StringNoInKeikakomi >= 0 || E.StartStringNoInKeikakomi >= 0 || E.EndStringNoInKeikakomi >= 0)
            Add(u"box", E.StringNoInKeikakomi), Add(u"@", E.StartStringNoInKeikakomi), Add(u"..", E.EndStringNoInKeikakomi);
        if (E.KaiPage) L += u" kp";
        if (E.SerifuPosition) Add(u"sp", E.SerifuPosition);
        if (E.ParagraphBold) L += u" bold";
        if (E.ParagraphItalic) L += u" italic";
        if (E.ParagraphTextColor) Add(u"tc", static_cast<int32_t>(E.ParagraphTextColor));
        if (E.ParagraphBackColor) Add(u"bc", static_cast<int32_t>(E.ParagraphBackColor));
        if (E.ParagraphTextOpacity != 1.0f) Add(u"to%", static_cast<int32_t>(E.ParagraphTextOpacity * 100));
        if (E.ParagraphBackOpacity != 1.0f) Add(u"bo%", static_cast<int32_t>(E.ParagraphBackOpacity * 100));
        if (LinePropertyHasLine(E.ParagraphLineProperty)) L += u" lp";
        if (LinePropertyHasLine(E.SeparatorLineProperty)) L += u" sl";
        if (E.StartNoteNumber) Add(u"note", E.StartNoteNumber);
        if (!L.empty()) T += IntToStr(static_cast<int64_t>(I)) + u":" + L + u"\n";
    }
    for (const RNoteInfo& N : FNoteInfo)
        T += u"note " + IntToStr(N.NoteNumber) + u" s" + IntToStr(N.StringNo) + u" " + IntToStr(N.TargetStartElement) +
             u"+" + IntToStr(N.TargetLength) + u" ref " + IntToStr(N.ReferenceStartElement) + u"+" +
             IntToStr(N.ReferenceLength) + u"\n";
    return T;
}
