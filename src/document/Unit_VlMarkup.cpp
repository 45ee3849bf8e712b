// Own markup: character runs, their code lists and notes.
//
// The readers keep their place: one tag index per string (`TVlTagScanner`, flat arrays only) lists
// the places of "]", "=", "[<" and "[>" in one pass, numbers the Ids in an open-addressed table of
// places with their hashes, and groups the close tags by Id, so "the first [<Id]" and "the next
// [>Id=" are lookups walked to from the last answer (the readers ask with rising places). An Id
// holding "]" or "=" (never written by the program) is searched in the text instead. The test
// `VlMarkupEquivalence` compares every reader with a plain version of the rules on adversarial
// and random inputs.
// Deleting runs: when every tag stands alone (ends at its first "]", no "[" before it or directly
// before the tag), deleting whole tags can never join text into a new tag, so runs are paired on
// the tags as given, the lengths deleted kept by tag rank (a Fenwick tree keeps the caller's
// place) and the text cut once; any other string is deleted one run at a time. Known limit: very
// many close tags whose open tag comes after them can still make the "From" walk super-linear.
// The index is built whole before the first pairing; reading tags lazily would cut its constant
// cost where few runs are deleted.
// Large working lists are `ALargeArray` (whole large pages from 1 MB on, blocks kept per thread
// for the next one of the same size): at ten million elements fresh small pages, not the work,
// were the cost. Code-list numbers are kept within +-1,000,000 hundredths when read, so a value
// read writes back to the same text; `sc` values are summed in 64 bits.
// `DeleteVlMarkupRunsFrom` / `Before` judge each run by where its tag stood in the text the caller
// gave (the place follows the text while earlier tags are deleted); `DeleteVlMarkupTagAt` deletes
// only a tag, never plain text. A note is a run whose code list begins with "nt", the form notes
// are numbered in.

#include "document/Unit_VlMarkup.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/Unit_Str.h"
#include "base/Unit_StrSearch.h"
#include "document/Unit_MarkupSpan.h"
#include "document/Unit_VlMarkupCode.h"
#include "platform/Vcl_Memory.h"
#include "platform/Vcl_String.h"

namespace {

bool Contains(const String& S, std::u16string_view Text) { return FindInText(S, Text) != std::u16string_view::npos; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Code lists
// ---------------------------------------------------------------------------------------------

String VlMarkupInfoToCodeText(const RVlMarkupInfo& Info) {
    TVlMarkupCodeWriter W;
    if (!Info.FontName.empty()) W.Add(u"fn", VlMarkupSafeValue(Info.FontName));
    if (Info.Bold) W.Add(u"bl");
    if (Info.Italic) W.Add(u"it");
    if (Info.Emphasis) W.Add(u"ep");
    if (Info.TextColor != 0) W.Add(u"tc", AlphaColorToText(Info.TextColor));
    if (Info.BackColor != 0) W.Add(u"bc", AlphaColorToText(Info.BackColor));
    if (Info.TextOpacity > 0) W.Add(u"to", SingleToHundredthsText(Info.TextOpacity));
    if (Info.BackOpacity > 0) W.Add(u"bo", SingleToHundredthsText(Info.BackOpacity));
    if (Info.VerticalRow) W.Add(u"vr");
    if (LinePropertyHasLine(Info.LineProperty))
        W.Add(u"lp", LinePropertyToMarkupText(Info.LineProperty));
    if (Info.FontScale != 0) W.Add(u"fs", IntToText(Info.FontScale));
    if (Info.SmallCharKind != sckNone) W.Add(u"sc", IntToText(static_cast<int32_t>(static_cast<int64_t>(Info.SmallCharKind) - 1)));
    if (Info.Warichu) W.Add(u"wc");
    if (Info.BotenKind != btNone) W.Add(u"bt", IntToText(Info.BotenKind));
    if (Info.BotenKindReverse != btNone) W.Add(u"br", IntToText(Info.BotenKindReverse));
    if (Info.SmallCharKind == sckKaeri && !Info.KaeriStr.empty())
        W.Add(u"kt", VlMarkupSafeValue(Info.KaeriStr));
    if (Info.SmallCharKind == sckOkuri && !Info.OkuriStr.empty())
        W.Add(u"ok", VlMarkupSafeValue(Info.OkuriStr));
    if (!Info.RubiStr.empty()) W.Add(u"rb", VlMarkupSafeValue(Info.RubiStr));
    if (!Info.RubiStrReverse.empty()) W.Add(u"rr", VlMarkupSafeValue(Info.RubiStrReverse));
    if (Info.NoteTarget) W.Add(u"nt", VlMarkupSafeValue(Info.NoteComment));
    return W.Text();
}

namespace {

// The small-character kind an item sets, whatever else it sets; false for an item of another code.
bool ReadSmallCharKindCode(uint32_t Code, std::u16string_view Value, TSmallCharKind& Kind) {
    switch (Code) {
    case VlMarkupCode(u"vr"): Kind = sckVerticalRow; return true;
    case VlMarkupCode(u"sc"):
        // Kinds outside the list are kept as read; the sum wraps instead of overflowing.
        Kind = static_cast<TSmallCharKind>(
            static_cast<int32_t>(static_cast<int64_t>(TextToInt(String(Value), 0)) + 1));
        return true;
    case VlMarkupCode(u"wc"): Kind = sckWarichu; return true;
    case VlMarkupCode(u"kt"): Kind = sckKaeri; return true;
    case VlMarkupCode(u"ok"): Kind = sckOkuri; return true;
    default: return false;
    }
}

// Emphasis dots without a value are sesame dots; any other value is a number like every other,
// so one that is no number ("btx") reads as no dots. A number outside the kinds reads as none too:
// it names no mark to draw, yet would reserve the room of one beside the line and be written back
// as it came.
TBotenKind ReadBotenKind(std::u16string_view Value) {
    const int32_t Kind = Value.empty() ? 1 : TextToInt(String(Value), 0);
    return Kind > btNone && Kind < TBotenKindCount ? static_cast<TBotenKind>(Kind) : btNone;
}

}  // namespace

void CodeTextToVlMarkupInfo(RVlMarkupInfo& Info, const String& CodeText) {
    if (CodeText.empty()) return;
    Info.Enable = true;
    ForEachVlMarkupCode(CodeText, [&Info](uint32_t Code, std::u16string_view Value) {
        ReadSmallCharKindCode(Code, Value, Info.SmallCharKind);
        switch (Code) {
        case VlMarkupCode(u"fn"): Info.FontName = String(Value); break;
        case VlMarkupCode(u"bl"): Info.Bold = true; break;
        case VlMarkupCode(u"it"): Info.Italic = true; break;
        case VlMarkupCode(u"ep"): Info.Emphasis = true; break;
        case VlMarkupCode(u"tc"): Info.TextColor = TextToAlphaColor(String(Value), 0); break;
        case VlMarkupCode(u"bc"): Info.BackColor = TextToAlphaColor(String(Value), 0); break;
        case VlMarkupCode(u"to"): Info.TextOpacity = VlMarkupHundredths(Value, 100); break;
        case VlMarkupCode(u"bo"): Info.BackOpacity = VlMarkupHundredths(Value, 100); break;
        case VlMarkupCode(u"vr"): Info.VerticalRow = true; break;
        case VlMarkupCode(u"lp"): Info.LineProperty = VlMarkupLineProperty(Value); break;
        case VlMarkupCode(u"fs"): Info.FontScale = TextToInt(String(Value), 0); break;
        case VlMarkupCode(u"wc"): Info.Warichu = true; break;
        case VlMarkupCode(u"bt"): Info.BotenKind = ReadBotenKind(Value); break;
        case VlMarkupCode(u"br"): Info.BotenKindReverse = ReadBotenKind(Value); break;
        case VlMarkupCode(u"kt"): Info.KaeriStr = String(Value); break;
        case VlMarkupCode(u"ok"): Info.OkuriStr = String(Value); break;
        case VlMarkupCode(u"rb"): Info.RubiStr = String(Value); break;
        case VlMarkupCode(u"rr"): Info.RubiStrReverse = String(Value); break;
        case VlMarkupCode(u"nt"):
            Info.NoteTarget = true;
            Info.NoteComment = String(Value);
            break;
        default: break;
        }
    });
}

String NormalizeVlMarkupCodeText(const String& CodeText) {
    RVlMarkupInfo Info;
    CodeTextToVlMarkupInfo(Info, CodeText);
    return VlMarkupInfoToCodeText(Info);
}

// ---------------------------------------------------------------------------------------------
// RVlMarkupInfo
// ---------------------------------------------------------------------------------------------

bool RVlMarkupInfo::Equal(const RVlMarkupInfo& VlMarkup) const {
    return VlMarkupInfoToCodeText(*this) == VlMarkupInfoToCodeText(VlMarkup);
}

bool RVlMarkupInfo::Include(const RVlMarkupInfo& VlMarkup, bool WithOption) const {
    const RVlMarkupInfo& V = VlMarkup;
    // An attribute that V sets is carried only with WithOption and an equal value here.
    auto Carries = [WithOption](bool Set, bool Same) { return !Set || (WithOption && Same); };
    if (!Carries(!V.FontName.empty(), FontName == V.FontName)) return false;
    if (!Carries(V.FontScale != 0, FontScale == V.FontScale)) return false;
    if (!Carries(V.Bold, Bold)) return false;
    if (!Carries(V.Italic, Italic)) return false;
    if (!Carries(V.Emphasis, Emphasis)) return false;
    if (!Carries(V.TextColor != 0, TextColor == V.TextColor)) return false;
    if (!Carries(V.BackColor != 0, BackColor == V.BackColor)) return false;
    if (!Carries(V.TextOpacity > 0, TextOpacity == V.TextOpacity)) return false;
    if (!Carries(V.BackOpacity > 0, BackOpacity == V.BackOpacity)) return false;
    if (!Carries(V.BotenKind != btNone, BotenKind == V.BotenKind)) return false;
    if (!Carries(V.BotenKindReverse != btNone, BotenKindReverse == V.BotenKindReverse)) return false;
    if (!Carries(LinePropertyHasLine(V.LineProperty), LineProperty.Equal(V.LineProperty))) return false;
    if (!Carries(V.SmallCharKind == sckSmallUpper || V.SmallCharKind == sckSmallUnder,
                 SmallCharKind == V.SmallCharKind))
        return false;
    if (!Carries(V.VerticalRow, VerticalRow)) return false;
    if (!Carries(V.Warichu, Warichu)) return false;
    if (!Carries(!V.RubiStr.empty(), RubiStr == V.RubiStr)) return false;
    if (!Carries(!V.RubiStrReverse.empty(), RubiStrReverse == V.RubiStrReverse)) return false;
    // A return mark or okurigana: the same kind is enough without WithOption.
    if (V.SmallCharKind == sckKaeri && SmallCharKind != sckKaeri &&
        !(WithOption && KaeriStr == V.KaeriStr))
        return false;
    if (V.SmallCharKind == sckOkuri && SmallCharKind != sckOkuri &&
        !(WithOption && OkuriStr == V.OkuriStr))
        return false;
    // A note: asked only without WithOption, as "is this run a note too".
    if (V.NoteTarget && (WithOption || !NoteTarget)) return false;
    return true;
}

void RVlMarkupInfo::Purge(const RVlMarkupInfo& V) {
    if (!V.FontName.empty()) FontName.clear();
    if (V.FontScale != 0) FontScale = 0;
    if (V.Bold) Bold = false;
    if (V.Italic) Italic = false;
    if (V.Emphasis) Emphasis = false;
    if (V.TextColor != 0) TextColor = 0;
    if (V.BackColor != 0) BackColor = 0;
    if (V.TextOpacity > 0) TextOpacity = 0;
    if (V.BackOpacity > 0) BackOpacity = 0;
    if (V.BotenKind != btNone) BotenKind = btNone;
    if (V.BotenKindReverse != btNone) BotenKindReverse = btNone;
    if (LinePropertyHasLine(V.LineProperty)) LineProperty.Init();
    if (V.SmallCharKind != sckNone) {
        if (SmallCharKind == sckKaeri) KaeriStr.clear();
        if (SmallCharKind == sckOkuri) OkuriStr.clear();
        SmallCharKind = sckNone;
    }
    if (V.VerticalRow) VerticalRow = false;
    if (V.Warichu) Warichu = false;
    if (!V.KaeriStr.empty()) KaeriStr.clear();
    if (!V.OkuriStr.empty()) OkuriStr.clear();
    if (!V.RubiStr.empty()) RubiStr.clear();
    if (!V.RubiStrReverse.empty()) RubiStrReverse.clear();
    if (V.NoteTarget) NoteTarget = false;
}

void RVlMarkupInfo::Merge(const RVlMarkupInfo& V) {
    if (!V.FontName.empty()) FontName = V.FontName;
    if (V.FontScale != 0) FontScale = V.FontScale;
    if (V.Bold) Bold = true;
    if (V.Italic) Italic = true;
    if (V.Emphasis) Emphasis = true;
    if (V.TextColor != 0) TextColor = V.TextColor;
    if (V.BackColor != 0) BackColor = V.BackColor;
    if (V.TextOpacity > 0) TextOpacity = V.TextOpacity;
    if (V.BackOpacity > 0) BackOpacity = V.BackOpacity;
    if (V.BotenKind != btNone) BotenKind = V.BotenKind;
    if (V.BotenKindReverse != btNone) BotenKindReverse = V.BotenKindReverse;
    if (LinePropertyHasLine(V.LineProperty)) LineProperty = V.LineProperty;
    if (V.SmallCharKind != sckNone) SmallCharKind = V.SmallCharKind;
    if (V.VerticalRow) VerticalRow = true;
    if (V.Warichu) Warichu = true;
    if (!V.KaeriStr.empty()) KaeriStr = V.KaeriStr;
    if (!V.OkuriStr.empty()) OkuriStr = V.OkuriStr;
    if (!V.RubiStr.empty()) RubiStr = V.RubiStr;
    if (!V.RubiStrReverse.empty()) RubiStrReverse = V.RubiStrReverse;
    if (V.NoteTarget) NoteTarget = true;
}

String RVlMarkupInfo::TargetStr(const String& S) const {
    return Copy(S, TargetStartElement, TargetElementLength);
}

RStringPoint RNoteInfo::TargetStartStringPoint() const {
    return MakeStringPoint(TargetStartElement, StringNo);
}

// ---------------------------------------------------------------------------------------------
// Finding runs
// ---------------------------------------------------------------------------------------------

namespace {

using View = std::u16string_view;

// The answer to "the first place of a sorted list at or after From". Readers ask with rising
// From almost always, so the answer is walked to from the last one; a From below the last one is
// searched from the start.
class TPlaceWalker {
public:
    explicit TPlaceWalker(const ALargeArray<int32_t>& Places) : Places_(Places) {}

    // The index of the first place at or after From; the list's size when none.
    size_t IndexFrom(int32_t From) {
        if (From < LastFrom_) Cursor_ = 0;
        LastFrom_ = From;
        size_t I = Cursor_;
        const size_t Count = Places_.size();
        for (int Step = 0; Step < 8 && I < Count && Places_[I] < From; ++Step) ++I;
        if (I < Count && Places_[I] < From)
            I = static_cast<size_t>(std::lower_bound(Places_.begin() + static_cast<std::ptrdiff_t>(I), Places_.end(), From) -
                                    Places_.begin());
        Cursor_ = I;
        return I;
    }
    // The first place at or after From; 0 when none.
    int32_t FirstFrom(int32_t From) {
        const size_t I = IndexFrom(From);
        return I < Places_.size() ? Places_[I] : 0;
    }

private:
    const ALargeArray<int32_t>& Places_;
    size_t Cursor_ = 0;  // every place before it lies below LastFrom_
    int32_t LastFrom_ = 0;
};

// The Ids of one string, numbered 0, 1, ... in the order first met, in one flat table with open
// addressing: a paragraph may hold millions of runs, and a node or a list of its own per Id
// would cost more than the text.
class TIdTable {
public:
    // Every Id added is a slice of Text; an Id is kept as its place in it (8 bytes, not a view's
    // 16: a paragraph of millions of runs writes this list into fresh memory).
    explicit TIdTable(View Text) : Text_(Text) {}

    int32_t Add(View Id) {
        if ((Ids_.size() + 1) * 2 > Slots_.size()) Grow();
        const uint32_t H = Hash(Id);
        for (size_t Slot = H & Mask();; Slot = (Slot + 1) & Mask()) {
            const uint64_t Entry = Slots_[Slot];
            if (Entry == Empty) {
                const int32_t Index = Count();
                Slots_[Slot] = MakeEntry(Index, H);
                PushBackLarge(Ids_, RId{static_cast<int32_t>(Id.data() - Text_.data()), static_cast<int32_t>(Id.size())});
                return Index;
            }
            if (Matches(Entry, H, Id)) return IndexOf(Entry);
        }
    }
    // The number of Id; -1 when it was never added.
    int32_t Find(View Id) const {
        if (Slots_.empty()) return -1;
        const uint32_t H = Hash(Id);
        for (size_t Slot = H & Mask();; Slot = (Slot + 1) & Mask()) {
            const uint64_t Entry = Slots_[Slot];
            if (Entry == Empty) return -1;
            if (Matches(Entry, H, Id)) return IndexOf(Entry);
        }
    }
    int32_t Count() const { return static_cast<int32_t>(Ids_.size()); }
    // Starts reading the table's slot of Id, for an Add or Find a few Ids later: in a table of
    // megabytes every slot read is a miss of the cache, and the misses of several Ids overlap.
    void Prefetch(View Id) const {
        if (!Slots_.empty()) __builtin_prefetch(&Slots_[Hash(Id) & Mask()]);
    }

private:
    struct RId {
        int32_t Start;  // 0-based, in Text_
        int32_t Length;
    };
    // A slot holds the Id's number and its 32-bit hash: the hash is compared first, so a probe
    // past other Ids reads neither their places nor their texts, and the table grows without
    // reading any text.
    static constexpr uint64_t Empty = ~uint64_t(0);
    static uint64_t MakeEntry(int32_t Index, uint32_t H) { return uint64_t(uint32_t(Index)) << 32 | H; }
    static int32_t IndexOf(uint64_t Entry) { return static_cast<int32_t>(Entry >> 32); }
    bool Matches(uint64_t Entry, uint32_t H, View Id) const {
        return static_cast<uint32_t>(Entry) == H && IdText(static_cast<size_t>(IndexOf(Entry))) == Id;
    }
    size_t Mask() const { return Slots_.size() - 1; }
    View IdText(size_t Index) const {
        return Text_.substr(static_cast<size_t>(Ids_[Index].Start), static_cast<size_t>(Ids_[Index].Length));
    }

    // Twice the room (the table is kept at most half full, and sized by the Ids, not the tags:
    // a string may open one Id a million times).
    void Grow() {
        ALargeArray<uint64_t> Old;
        Old.swap(Slots_);
        const size_t Size = std::max<size_t>(16, Old.size() * 2);
        ReserveLarge(Slots_, Size);
        Slots_.assign(Size, Empty);
        for (const uint64_t Entry : Old) {
            if (Entry == Empty) continue;
            size_t Slot = static_cast<uint32_t>(Entry) & Mask();
            while (Slots_[Slot] != Empty) Slot = (Slot + 1) & Mask();
            Slots_[Slot] = Entry;
        }
    }

    static uint32_t Hash(View Id) {
        uint64_t H = 14695981039346656037ull;
        for (const Char C : Id) H = (H ^ C) * 1099511628211ull;
        return static_cast<uint32_t>(H ^ (H >> 29));
    }
    View Text_;
    ALargeArray<uint64_t> Slots_;
    ALargeArray<RId> Ids_;
};

// The places of the markers that own tags are made of, listed once per string, so that every
// search of a reader is a lookup instead of a fresh scan from the paragraph's start. A writer's
// whole novel may be one paragraph, and the line breaker reads it on every keystroke. Open tags
// are indexed by Id (first place) and close tags by the Id up to their first "=" (every place,
// with the "]" that ends the code list), all in flat arrays.
class TVlTagScanner {
public:
    TVlTagScanner(const TVlTagScanner&) = delete;
    TVlTagScanner& operator=(const TVlTagScanner&) = delete;
    explicit TVlTagScanner(const String& S) : S_(S) {
        // The lists grow by doubling: from 1 MB on their blocks are whole large pages, so the
        // fresh memory costs a fault per 2 MB, less than counting the marks first in a second
        // scan of the text.
        ForEachMark(View(S), [this](int Kind, int32_t P) { PushBackLarge(List(Kind), P); });
    }

    using AList = ALargeArray<int32_t>;
    const AList& Opens() const { return Opens_; }
    const AList& Closes() const { return Closes_; }
    // The first "]", "=", "[<" or "[>" at or after From; 0 when none.
    int32_t NextBracket(int32_t From) { return NextBracket_.FirstFrom(From); }
    int32_t NextEqual(int32_t From) { return NextEqual_.FirstFrom(From); }
    int32_t NextOpen(int32_t From) { return NextOpen_.FirstFrom(From); }
    // The index in Opens() of the first "[<" at or after From; Opens().size() when none.
    size_t NextOpenIndex(int32_t From) { return NextOpen_.IndexFrom(From); }

    // Pos("[<" Id "]", S, 1).
    int32_t FirstOpenTag(View Id) {
        if (Id.find(u']') != View::npos) return Pos(u"[<" + String(Id) + u"]", S_, 1);
        Index();
        const int32_t No = Ids_->Find(Id);
        return No < 0 ? 0 : FirstOpen_[static_cast<size_t>(No)];
    }

    // FirstOpenTag for the Id of the close tag Closes()[CloseIndex], Id: its number is known
    // from the index.
    int32_t FirstOpenOfClose(size_t CloseIndex, View Id) {
        if (Id.find(u']') != View::npos) return FirstOpenTag(Id);
        Index();
        const int32_t No = CloseIndex < CloseNo_.size() ? CloseNo_[CloseIndex] : Ids_->Find(Id);
        return No < 0 ? 0 : FirstOpen_[static_cast<size_t>(No)];
    }

    // Pos("[>" Id "=", S, From); End receives the first "]" after the "=" (0 when none).
    int32_t CloseTagFrom(View Id, int32_t From, int32_t& End) {
        if (Id.find(u'=') != View::npos) {
            const int32_t Close = Pos(u"[>" + String(Id) + u"=", S_, From);
            End = Close == 0 ? 0 : NextBracket(Close + static_cast<int32_t>(Id.size()) + 3);
            return Close;
        }
        Index();
        return CloseTagOfNo(Ids_->Find(Id), From, End);
    }

    // CloseTagFrom for the Id of the open tag Opens()[OpenIndex], Id: its number is known from
    // the index, not looked up again.
    int32_t CloseTagOfOpen(size_t OpenIndex, View Id, int32_t From, int32_t& End) {
        if (Id.find(u'=') != View::npos) return CloseTagFrom(Id, From, End);
        Index();
        return CloseTagOfNo(OpenIndex < OpenNo_.size() ? OpenNo_[OpenIndex] : Ids_->Find(Id), From, End);
    }

    // The first close tag of Id number No at or after From (see CloseTagFrom).
    int32_t CloseTagOfNo(int32_t No, int32_t From, int32_t& End) {
        End = 0;
        if (No < 0) return 0;
        const int32_t First = CloseStart_[static_cast<size_t>(No)];
        const int32_t Last = CloseStart_[static_cast<size_t>(No) + 1];
        int32_t& I = CloseCursor_[static_cast<size_t>(No)];
        int32_t& Previous = CloseFrom_[static_cast<size_t>(No)];
        if (From < Previous) I = First;
        Previous = From;
        while (I < Last && Closes_[static_cast<size_t>(CloseOrder_[static_cast<size_t>(I)])] < From) ++I;
        if (I == Last) return 0;
        End = CloseEnds_[static_cast<size_t>(I)];
        return Closes_[static_cast<size_t>(CloseOrder_[static_cast<size_t>(I)])];
    }

    // The number of the Id of an open tag or of a close tag (see IdNo); -1 for an Id that no
    // tag of the string has (or that holds the end mark of its kind of tag).
    int32_t IdNo(View Id) {
        Index();
        return Ids_->Find(Id);
    }
    // IdNo of the Id of the open tag Opens()[OpenIndex] (up to its first "]"), known from the
    // index without a lookup.
    int32_t IdNoOfOpen(size_t OpenIndex, View Id) {
        Index();
        return OpenIndex < OpenNo_.size() ? OpenNo_[OpenIndex] : Ids_->Find(Id);
    }
    // The close tags "[>" Id "=" of the Id of number No are the entries CloseBegin .. CloseEnd - 1
    // of a list in text order; ClosesIndex gives an entry's index in Closes() and CloseTagEnd
    // the first "]" after its "=".
    size_t CloseBegin(int32_t No) const { return No < 0 ? 0 : static_cast<size_t>(CloseStart_[static_cast<size_t>(No)]); }
    size_t CloseEnd(int32_t No) const { return No < 0 ? 0 : static_cast<size_t>(CloseStart_[static_cast<size_t>(No) + 1]); }
    size_t CloseEntries() {
        Index();
        return CloseOrder_.size();
    }
    int32_t ClosesIndex(size_t Entry) const { return CloseOrder_[Entry]; }
    int32_t CloseTagEnd(size_t Entry) const { return CloseEnds_[Entry]; }

    View Slice(int32_t Start, int32_t End) const {  // elements Start .. End - 1
        return View(S_).substr(static_cast<size_t>(Start - 1), static_cast<size_t>(End - Start));
    }

private:
    // Calls F(kind, place) for every "]" (kind 0), "=" (1), "[<" (2) and "[>" (3), in text order.
    template <typename F>
    static void ForEachMark(View Text, F&& Mark) {
        const size_t Len = Text.size();
        for (size_t I = FindElementAtMost(Text, 0, u']'); I < Len; I = FindElementAtMost(Text, I + 1, u']')) {
            const Char C = Text[I];
            const int32_t P = static_cast<int32_t>(I) + 1;
            if (C == u']') Mark(0, P);
            else if (C == u'=') Mark(1, P);
            else if (C == u'[' && I + 1 < Len) {
                if (Text[I + 1] == u'<') Mark(2, P);
                else if (Text[I + 1] == u'>') Mark(3, P);
            }
        }
    }
    AList& List(int Kind) {
        AList* const Lists[4] = {&Brackets_, &Equals_, &Opens_, &Closes_};
        return *Lists[Kind];
    }

    // Numbers the Id of every tag of Tags, from two elements after the tag's place to the first
    // place of Ends after that, in text order, and calls Use(place, end, number); stops at the
    // first tag without such an end. The table slot of the Id eight tags ahead is fetched early.
    template <typename F>
    void NumberIds(const AList& Tags, const AList& Ends, F&& Use) {
        TPlaceWalker End(Ends), EndAhead(Ends);  // walkers of their own: the places asked for rise
        constexpr size_t Ahead = 8;
        for (size_t K = 0; K < Tags.size(); ++K) {
            if (K + Ahead < Tags.size()) {
                const int32_t Q = Tags[K + Ahead];
                if (const int32_t E = EndAhead.FirstFrom(Q + 2); E != 0) Ids_->Prefetch(Slice(Q + 2, E));
            }
            const int32_t P = Tags[K];
            const int32_t E = End.FirstFrom(P + 2);
            if (E == 0) break;
            Use(P, E, Ids_->Add(Slice(P + 2, E)));
        }
    }

    // An open tag's Id runs to the first "]" after "[<"; a close tag "[>" Id "=" with an Id
    // without "=" begins at a "[>" whose first "=" after it ends exactly that Id.
    void Index() {
        if (Ids_) return;
        Ids_.emplace(View(S_));
        TIdTable& Ids = *Ids_;
        ReserveLarge(OpenNo_, Opens_.size());
        NumberIds(Opens_, Brackets_, [this](int32_t P, int32_t, int32_t No) {
            OpenNo_.push_back(No);
            if (No == static_cast<int32_t>(FirstOpen_.size())) PushBackLarge(FirstOpen_, P);
        });
        AList& CloseNo = CloseNo_;
        AList CloseEnd;
        ReserveLarge(CloseNo, Closes_.size());
        ReserveLarge(CloseEnd, Closes_.size());
        TPlaceWalker Brackets(Brackets_);  // a walker of its own: the places asked for rise
        NumberIds(Closes_, Equals_, [&](int32_t, int32_t Eq, int32_t No) {
            CloseNo.push_back(No);
            CloseEnd.push_back(Brackets.FirstFrom(Eq + 1));
        });
        const size_t Count = static_cast<size_t>(Ids.Count());
        ReserveLarge(FirstOpen_, Count);
        FirstOpen_.resize(Count, 0);
        // The close tags grouped by Id, each group in text order. The lists hold 32-bit
        // entries: a string has fewer than 2^31 elements.
        ReserveLarge(CloseStart_, Count + 1);
        CloseStart_.assign(Count + 1, 0);
        for (const int32_t No : CloseNo) ++CloseStart_[static_cast<size_t>(No) + 1];
        for (size_t I = 0; I < Count; ++I) CloseStart_[I + 1] += CloseStart_[I];
        ReserveLarge(CloseOrder_, CloseNo.size());
        CloseOrder_.resize(CloseNo.size());
        ReserveLarge(CloseEnds_, CloseNo.size());
        CloseEnds_.resize(CloseNo.size());
        ReserveLarge(CloseCursor_, Count);
        CloseCursor_.assign(CloseStart_.begin(), CloseStart_.end() - 1);
        ReserveLarge(CloseFrom_, Count);
        CloseFrom_.assign(Count, 0);
        // The grouping fills each group from its start, so CloseCursor_ serves as the fill
        // place and is set back to the group starts afterwards.
        for (size_t I = 0; I < CloseNo.size(); ++I) {
            const size_t At = static_cast<size_t>(CloseCursor_[static_cast<size_t>(CloseNo[I])]++);
            CloseOrder_[At] = static_cast<int32_t>(I);
            CloseEnds_[At] = CloseEnd[I];
        }
        std::copy(CloseStart_.begin(), CloseStart_.end() - 1, CloseCursor_.begin());
    }

    const String& S_;
    AList Brackets_, Equals_, Opens_, Closes_;
    TPlaceWalker NextBracket_{Brackets_}, NextEqual_{Equals_}, NextOpen_{Opens_};
    std::optional<TIdTable> Ids_;
    AList OpenNo_;                    // by open tag: the number of its Id (up to the first without "]")
    AList CloseNo_;                   // by close tag: the number of its Id (up to the first without "=")
    AList FirstOpen_;                 // by Id number; 0 when only close tags have the Id
    AList CloseStart_;                // by Id number: its first close tag in CloseOrder_
    AList CloseOrder_, CloseEnds_;
    AList CloseCursor_;               // by Id number: where CloseTagFrom's walk stands
    AList CloseFrom_;                 // by Id number: the From it was last asked with
};

// The hidden elements a run text is narrowed past: the first shown element from a place on
// (asked with rising places) and the last one before each close tag, without an array as long
// as the string.
class TShownElements {
public:
    TShownElements(const ABoolean& Hidden, const ALargeArray<int32_t>& Closes)
        : Hidden_(Hidden), Closes_(Closes), CloseIndex_(Closes) {
        Last_ = static_cast<int32_t>(Hidden.size()) - 1;
    }
    // From P on while P lies below the array's last index and is hidden.
    int32_t Forward(int32_t P) {
        if (Last_ < 1 || P < 0 || P >= Last_) return P;
        // [From_, To_) is known hidden and To_ shown (or the last index).
        if (P >= From_ && P <= To_) return To_;
        int32_t I = P;
        while (I < Last_ && Hidden_[static_cast<size_t>(I)]) ++I;
        From_ = P;
        To_ = I;
        return I;
    }
    // Back from the element before the close tag at Close while above 0, within the array and
    // hidden.
    int32_t BackBefore(int32_t Close) {
        const int32_t P = Close - 1;
        if (Last_ < 1 || P <= 0 || P > Last_) return P;
        if (Back_.empty()) {
            // One sweep answers every close tag.
            Back_.resize(Closes_.size());
            int32_t Shown = 0, I = 0;
            for (size_t K = 0; K < Closes_.size(); ++K) {
                const int32_t Q = std::min(Closes_[K] - 1, Last_);
                for (; I <= Q; ++I)
                    if (I == 0 || !Hidden_[static_cast<size_t>(I)]) Shown = I;
                Back_[K] = Shown;
            }
        }
        return Back_[CloseIndex_.IndexFrom(Close)];
    }

private:
    const ABoolean& Hidden_;
    const ALargeArray<int32_t>& Closes_;
    TPlaceWalker CloseIndex_;
    int32_t Last_ = -1;
    int32_t From_ = -1, To_ = -2;
    ALargeArray<int32_t> Back_;
};

// The small-character kind and the note flag of a code list, as line breaking asks for them.
void ReadRunKind(View Codes, uint8_t& Kind, bool& Note) {
    TSmallCharKind K = sckNone;
    Note = false;
    ForEachVlMarkupCode(Codes, [&](uint32_t Code, View Value) {
        ReadSmallCharKindCode(Code, Value, K);
        if (Code == VlMarkupCode(u"nt")) Note = true;
    });
    Kind = K >= sckNone && K <= scNotemarkTarget ? static_cast<uint8_t>(K) : AVlMarkupInfo::OtherKind;
}

}  // namespace

RVlMarkupInfo AVlMarkupInfo::operator[](size_t Index) const {
    const REntry& E = Entries_[Index];
    if (E.Whole >= 0) return Whole_[static_cast<size_t>(E.Whole)];
    const View S(Text_->data(), Text_->size());
    RVlMarkupInfo Run;
    const int32_t IdLength = E.OpenEnd - E.Open - 2;
    Run.IdStr = String(S.substr(static_cast<size_t>(E.Open + 1), static_cast<size_t>(IdLength)));
    Run.MarkupHeaderStartElement = E.Open;
    Run.MarkupHeaderEndElement = E.OpenEnd;
    Run.MarkupHeaderLength = E.OpenEnd - E.Open + 1;
    Run.MarkupFooterStartElement = E.Close;
    Run.MarkupFooterEndElement = E.CloseEnd;
    Run.MarkupFooterLength = E.CloseEnd - E.Close + 1;
    Run.TargetStartElement = E.TargetStart;
    Run.TargetEndElement = E.TargetEnd;
    Run.TargetElementLength = std::max(E.TargetEnd - E.TargetStart + 1, 0);
    const int32_t CodesStart = E.Close + IdLength + 3;
    Run.OptionStartElement = CodesStart;
    Run.OptionEndElement = E.CloseEnd - 1;
    CodeTextToVlMarkupInfo(Run, String(S.substr(static_cast<size_t>(CodesStart - 1), static_cast<size_t>(E.CloseEnd - CodesStart))));
    return Run;
}

RVlMarkupInfo& AVlMarkupInfo::emplace_back() {
    REntry E{};
    E.Whole = static_cast<int32_t>(Whole_.size());
    PushBackLarge(Entries_, E);
    return Whole_.emplace_back();
}

void AVlMarkupInfo::clear() {
    Entries_.clear();
    Whole_.clear();
    Text_.reset();
}

int32_t AVlMarkupInfo::TargetStartElement(size_t Index) const {
    const REntry& E = Entries_[Index];
    return E.Whole >= 0 ? Whole_[static_cast<size_t>(E.Whole)].TargetStartElement : E.TargetStart;
}

int32_t AVlMarkupInfo::TargetEndElement(size_t Index) const {
    const REntry& E = Entries_[Index];
    return E.Whole >= 0 ? Whole_[static_cast<size_t>(E.Whole)].TargetEndElement : E.TargetEnd;
}

TSmallCharKind AVlMarkupInfo::SmallCharKind(size_t Index) const {
    const REntry& E = Entries_[Index];
    if (E.Whole >= 0) return Whole_[static_cast<size_t>(E.Whole)].SmallCharKind;
    return E.Kind == OtherKind ? static_cast<TSmallCharKind>(-1) : static_cast<TSmallCharKind>(E.Kind);
}

bool AVlMarkupInfo::NoteTarget(size_t Index) const {
    const REntry& E = Entries_[Index];
    return E.Whole >= 0 ? Whole_[static_cast<size_t>(E.Whole)].NoteTarget : E.Note;
}

AVlMarkupInfo GetVlMarkupInfos(const String& S, const ABoolean& HiddenElements) {
    AVlMarkupInfo Runs;
    if (!Contains(S, u"[<")) return Runs;
    TVlTagScanner Tags(S);
    Runs.ReserveRead(Tags.Opens().size());
    TShownElements Shown(HiddenElements, Tags.Closes());
    // Runs that share a close tag (one Id opened again and again) read its code list once.
    int32_t KindClose = 0;
    uint8_t Kind = 0;
    bool Note = false;
    int32_t From = 1;
    for (;;) {
        const size_t OpenAt = Tags.NextOpenIndex(From);
        if (OpenAt == Tags.Opens().size()) break;
        const int32_t Open = Tags.Opens()[OpenAt];
        const int32_t OpenEnd = Tags.NextBracket(Open + 2);
        if (OpenEnd == 0) break;
        const View Id = Tags.Slice(Open + 2, OpenEnd);
        if (Id.empty()) break;
        int32_t CloseEnd = 0;
        const int32_t Close = Tags.CloseTagOfOpen(OpenAt, Id, OpenEnd + 1, CloseEnd);
        if (Close == 0) break;
        const int32_t CodesStart = Close + static_cast<int32_t>(Id.size()) + 3;
        if (CloseEnd == 0 || CloseEnd == CodesStart) break;
        if (Close != KindClose) {
            ReadRunKind(Tags.Slice(CodesStart, CloseEnd), Kind, Note);
            KindClose = Close;
        }
        AVlMarkupInfo::REntry E;
        E.Open = Open;
        E.OpenEnd = OpenEnd;
        E.Close = Close;
        E.CloseEnd = CloseEnd;
        E.TargetStart = Shown.Forward(OpenEnd + 1);
        E.TargetEnd = Shown.BackBefore(Close);
        E.Whole = -1;
        E.Kind = Kind;
        E.Note = Note;
        Runs.AddRead(E);
        // Runs nested in this one come next.
        From = OpenEnd + 1;
    }
    if (!Runs.empty()) {
        // The records read their texts from a copy of their own, laid out as the other large
        // arrays (a paragraph may be millions of elements).
        auto Text = std::make_shared<AVlMarkupInfo::AText>();
        ReserveLarge(*Text, S.size());
        Text->assign(S.begin(), S.end());
        Runs.SetText(std::move(Text));
        Runs.Trim();
    }
    return Runs;
}

namespace {

// The run of GetVlMarkupInfoOfPosition, once its close tag and open tag are known.
RVlMarkupInfo RunOfTags(const String& S, int32_t Open, int32_t Close, int32_t Eq, int32_t End) {
    RVlMarkupInfo Info;
    const int32_t IdLength = Eq - Close - 2;
    Info.IdStr = S.substr(static_cast<size_t>(Close + 1), static_cast<size_t>(IdLength));
    Info.OptionStartElement = Close + IdLength + 3;
    Info.OptionEndElement = End - 1;
    CodeTextToVlMarkupInfo(Info, S.substr(static_cast<size_t>(Eq), static_cast<size_t>(End - Eq - 1)));
    Info.MarkupHeaderStartElement = Open;
    Info.MarkupHeaderLength = IdLength + 3;
    Info.MarkupHeaderEndElement = Open + Info.MarkupHeaderLength - 1;
    Info.MarkupFooterStartElement = Close;
    Info.MarkupFooterLength = End - Close + 1;
    Info.MarkupFooterEndElement = End;
    Info.TargetStartElement = Open + IdLength + 3;
    Info.TargetEndElement = Close - 1;
    Info.TargetElementLength = Info.TargetEndElement - Info.TargetStartElement + 1;
    return Info;
}

}  // namespace

RVlMarkupInfo GetVlMarkupInfoOfPosition(const String& S, int32_t Position, int32_t Skip) {
    const int32_t Len = Length(S);
    if (Len == 0 || Position < 1 || Position > Len) return RVlMarkupInfo();
    // The close tags are walked forward once; only the open tags are looked up, at first by a
    // plain search (a caret's run is usually found at the first close tag) and from the second
    // on in an index of the whole string.
    const View Text(S);
    std::optional<TVlTagScanner> Tags;
    int32_t Cursor = Position;
    for (int32_t Count = 0;; ++Count) {
        const size_t CloseAt = Text.find(u"[>", static_cast<size_t>(Cursor - 1));
        if (CloseAt == View::npos) return RVlMarkupInfo();
        const size_t EqAt = Text.find(u'=', CloseAt + 2);
        if (EqAt == View::npos) return RVlMarkupInfo();
        const size_t EndAt = Text.find(u']', EqAt + 1);
        if (EndAt == View::npos) return RVlMarkupInfo();
        const int32_t Close = static_cast<int32_t>(CloseAt) + 1;
        const int32_t Eq = static_cast<int32_t>(EqAt) + 1;
        const int32_t End = static_cast<int32_t>(EndAt) + 1;
        const View Id = Text.substr(CloseAt + 2, EqAt - CloseAt - 2);
        int32_t Open = 0;
        if (Count == 0) {
            Open = Pos(u"[<" + String(Id) + u"]", S, 1);
        } else {
            if (!Tags) Tags.emplace(S);
            Open = Tags->FirstOpenTag(Id);
        }
        if (Open != 0 && Open <= Position && Count >= Skip) return RunOfTags(S, Open, Close, Eq, End);
        Cursor = End + 1;
        if (Cursor > Len) return RVlMarkupInfo();
    }
}

void GetVlMarkupVerticalRowKind(const String& /*S*/, int32_t Element, bool AtStart,
                                const AVlMarkupInfo& Runs, RSmallCharInfoForCharSize& Info) {
    for (size_t I = 0; I < Runs.size(); ++I) {
        const int32_t Start = Runs.TargetStartElement(I);
        const int32_t End = Runs.TargetEndElement(I);
        if (Element < Start || Element > End) continue;
        const TSmallCharKind Kind = Runs.SmallCharKind(I);
        switch (Kind) {
        case sckVerticalRow:
        case sckSmallUpper:
        case sckSmallUnder:
        case sckWarichu: Info.Kind = Kind; break;
        case sckKaeri:
            Info.Kind = sckKaeri;
            Info.KaeriStr = Runs[I].KaeriStr;
            break;
        case sckOkuri:
            Info.Kind = sckOkuri;
            Info.OkuriStr = Runs[I].OkuriStr;
            break;
        default: break;
        }
        if (Info.Kind <= sckWarichu) {
            Info.No = Element - Start + 1;
            Info.Length = End - Start + 1;
        }
        if (Runs.NoteTarget(I) && Element == (AtStart ? Start : End)) Info.Kind = scNotemarkTarget;
    }
}


bool ExistsVlMarkupRunOfPosition(const String& S, int32_t Position) {
    return GetVlMarkupInfoOfPosition(S, Position, 0).Enable;
}

bool VlMarkupMayAffectRows(const String& S) {
    if (S.starts_with(u"[=") && Contains(S, u"ii")) return true;
    return Contains(S, u"[<") && (Contains(S, u"sc") || Contains(S, u"vr") || Contains(S, u"wc"));
}

bool VlMarkupMayAffectCharSize(const String& S) {
    if (S.starts_with(u"[=") && Contains(S, u"ii")) return true;
    return Contains(S, u"[<") && (Contains(S, u"sc") || Contains(S, u"vr") ||
                                  Contains(S, u"wc") || Contains(S, u"fs"));
}

void AddVlMarkupMadomidashiRun(const String& S, AVlMarkupInfo& Runs) {
    if (Length(S) <= 12 || !S.starts_with(u"[=")) return;
    const int32_t Close = Pos(u"]", S, 3);
    if (Close == 0) return;
    // The indent item wherever it stands in the tag (the last one counts, as when reading), and
    // only that item: the codes after it are no part of the window heading.
    std::u16string_view Indent;
    bool Found = false;
    ForEachVlMarkupCode(std::u16string_view(S).substr(2, static_cast<size_t>(Close - 3)),
                        [&](uint32_t Code, std::u16string_view Value) {
                            if (Code != VlMarkupCode(u"ii")) return;
                            Indent = Value;
                            Found = true;
                        });
    if (!Found) return;
    AString Items;
    for (size_t From = 0;;) {
        const size_t Bar = Indent.find(u'|', From);
        Items.emplace_back(Indent.substr(From, Bar == std::u16string_view::npos ? Bar : Bar - From));
        if (Bar == std::u16string_view::npos) break;
        From = Bar + 1;
    }
    if (Items.size() != 4) return;
    // The heading's count is of visible characters: its end is the one the paragraph tag reads.
    RVlMarkupInfo& Run = Runs.emplace_back();
    Run.TargetStartElement = Close + 1;
    Run.TargetEndElement = GetVlMarkupParagraphInfo(S).Indent.Madomidashi.MadomidashiTargetEndElement;
    Run.FontScale = TextToInt(Items[3], 0);
}

// ---------------------------------------------------------------------------------------------
// Hiding and deleting tags
// ---------------------------------------------------------------------------------------------

int32_t MakeVlMarkupHiddenElements(const String& S, ABoolean& HiddenElements) {
    return MarkEnclosedSpans(S, u"[=", u"]", false, HiddenElements) +
           MarkEnclosedSpans(S, u"[<", u"]", false, HiddenElements) +
           MarkEnclosedSpans(S, u"[>", u"]", false, HiddenElements);
}

void DeleteVlMarkupTags(String& S) {
    DeleteEnclosedTexts(u"[=", u"]", false, S);
    DeleteEnclosedTexts(u"[<", u"]", false, S);
    DeleteEnclosedTexts(u"[>", u"]", false, S);
}

void DeleteVlMarkupTagAt(int32_t Position, String& S) {
    const int32_t Len = Length(S);
    if (Position < 1 || Position > Len) return;
    int32_t Start = Position;
    if (S[static_cast<size_t>(Position - 1)] != u'[') {
        Start = 0;
        for (int32_t I = Position - 1; I >= 1; --I)
            if (S[static_cast<size_t>(I - 1)] == u'[') {
                Start = I;
                break;
            }
        if (Start == 0) return;
    }
    // The tag ends at its own first "]": a Position past it lies in plain text, which is never
    // deleted.
    const int32_t End = Pos(u"]", S, Start + 1);
    if (End == 0 || End < Position) return;
    if (End - Start + 1 > 2) Delete(S, Start, End - Start + 1);
}

namespace {

// Where element P of S stands after Count elements from Start were deleted.
int32_t PlaceAfterDelete(int32_t P, int32_t Start, int32_t Count) {
    if (P >= Start + Count) return P - Count;
    return P >= Start ? Start : P;
}

// Deletes both tags of Run and keeps Place on the same text.
void DeleteRunTags(const RVlMarkupInfo& Run, String& S, int32_t& Place) {
    Delete(S, Run.MarkupFooterStartElement, Run.MarkupFooterLength);
    Place = PlaceAfterDelete(Place, Run.MarkupFooterStartElement, Run.MarkupFooterLength);
    Delete(S, Run.MarkupHeaderStartElement, Run.MarkupHeaderLength);
    Place = PlaceAfterDelete(Place, Run.MarkupHeaderStartElement, Run.MarkupHeaderLength);
}

// The runs deleted one at a time, each looked up in the text as it stands. Used for a string
// whose tags do not stand alone (TTagText), where a deletion may join text into a new tag.
void DeleteRunsFromOneByOne(int32_t Offset, String& S) {
    int32_t From = Offset;
    for (;;) {
        const int32_t Close = Pos(u"[>", S, From);
        if (Close <= 1) return;
        const RVlMarkupInfo Run = GetVlMarkupInfoOfPosition(S, Close, 0);
        if (Run.Enable) {
            DeleteRunTags(Run, S, Offset);
            From = Offset;
        } else {
            From = Close + 2;
        }
    }
}

void DeleteRunsBeforeOneByOne(int32_t Position, String& S) {
    for (;;) {
        const int32_t Open = Pos(u"[<", S, 1);
        if (Open == 0 || Open >= Position) return;
        const RVlMarkupInfo Run = GetVlMarkupInfoOfPosition(S, Open, 0);
        if (!Run.Enable) return;
        DeleteRunTags(Run, S, Position);
    }
}

// The own tags of a string whose every "[<" and "[>" stands alone: it ends at its first "]"
// with no "[" before that, a close tag holds its "=", and no "[" stands right before a tag. Then
// deleting whole tags never joins text into a new tag, the text as it stands has exactly the
// tags of the text as given, and a run can be paired on the tags as they were. Deletions are
// noted, not made, and the text is cut once at the end.
class TTagText {
public:
    struct RTag {
        int32_t Start;  // the "["
        int32_t Eq;     // a close tag's "="
        int32_t End;    // the "]"
        int32_t IdNo;   // the number of its Id in Ids
        int32_t Rank;   // its place among all tags of the string
        bool Alive;
    };
    ALargeArray<RTag> Opens, Closes;
    std::optional<TIdTable> Ids;

    // False when a tag does not stand alone.
    bool Read(const String& S) {
        // The tags are checked and counted before any list is made: a string whose tags do not
        // stand alone costs no memory here, and the lists are made once at their size (a list
        // grown by doubling writes fresh memory twice its size).
        size_t OpenCount = 0, CloseCount = 0;
        if (!ForEachTag(S, [&](const RTag&, bool Open) { ++(Open ? OpenCount : CloseCount); })) return false;
        ReserveLarge(Opens, OpenCount);
        ReserveLarge(Closes, CloseCount);
        // The Ids numbered once, so that the tags of one Id are found without comparing texts.
        const View Text(S);
        Ids.emplace(Text);
        ForEachTag(S, [&](const RTag& Tag, bool Open) {
            const int32_t IdEnd = Open ? Tag.End : Tag.Eq;
            RTag& Kept = (Open ? Opens : Closes).emplace_back(Tag);
            Kept.IdNo = Ids->Add(Text.substr(static_cast<size_t>(Tag.Start + 1), static_cast<size_t>(IdEnd - Tag.Start - 2)));
        });
        const size_t Ranks = OpenCount + CloseCount + 1;
        ReserveLarge(Deleted_, Ranks);
        Deleted_.assign(Ranks, 0);
        return true;
    }

    // Where a tag that is still there begins in the text as it is now.
    int32_t Current(const RTag& Tag) const {
        int32_t Before = 0;
        for (int32_t I = Tag.Rank; I > 0; I -= I & -I) Before += Deleted_[static_cast<size_t>(I)];
        return Tag.Start - Before;
    }

    // Deletes a tag and keeps Place on the same text.
    void Delete(RTag& Tag, int32_t& Place) {
        const int32_t Count = Tag.End - Tag.Start + 1;
        Place = PlaceAfterDelete(Place, Current(Tag), Count);
        for (int32_t I = Tag.Rank + 1; I < static_cast<int32_t>(Deleted_.size()); I += I & -I)
            Deleted_[static_cast<size_t>(I)] += Count;
        Tag.Alive = false;
        Cut_ = true;
    }

    // The text without the deleted tags, the open and close tags walked in text order.
    String Result(const String& S) const {
        String R;
        ReserveLarge(R, S.size());
        int32_t Done = 1;
        size_t O = 0, C = 0;
        while (O < Opens.size() || C < Closes.size()) {
            const bool Open = C == Closes.size() || (O < Opens.size() && Opens[O].Start < Closes[C].Start);
            const RTag& Tag = Open ? Opens[O++] : Closes[C++];
            if (Tag.Alive) continue;
            R.append(S, static_cast<size_t>(Done - 1), static_cast<size_t>(Tag.Start - Done));
            Done = Tag.End + 1;
        }
        R.append(S, static_cast<size_t>(Done - 1), String::npos);
        return R;
    }

    bool Cut() const { return Cut_; }

private:
    // Calls F(tag, open) for every tag in text order (IdNo left 0); false, at the first tag that
    // does not stand alone, when one does not.
    template <typename F>
    static bool ForEachTag(const String& S, F&& Tag) {
        const View Text(S);
        const int32_t Len = Length(S);
        int32_t Rank = 0;
        for (size_t At = FindElementAtMost(Text, 0, u'['); At < Text.size(); At = FindElementAtMost(Text, At + 1, u'[')) {
            const int32_t P = static_cast<int32_t>(At) + 1;  // S[P] is the element after it
            if (P >= Len || Text[At] != u'[') continue;
            const Char Kind = S[static_cast<size_t>(P)];
            if (Kind != u'<' && Kind != u'>') continue;
            if (P > 1 && S[static_cast<size_t>(P - 2)] == u'[') return false;
            RTag T{P, 0, 0, 0, Rank++, true};
            for (int32_t I = P + 2; I <= Len && T.End == 0; ++I) {
                const Char C = S[static_cast<size_t>(I - 1)];
                if (C == u'[') return false;
                if (C == u'=' && T.Eq == 0) T.Eq = I;
                if (C == u']') T.End = I;
            }
            if (T.End == 0) return false;
            const bool Open = Kind == u'<';
            if (!Open && T.Eq == 0) return false;
            Tag(T, Open);
            At = static_cast<size_t>(T.End) - 1;
        }
        return true;
    }

    ALargeArray<int32_t> Deleted_;  // a Fenwick tree by rank (1-based) of the elements deleted in the tags
    bool Cut_ = false;
};

// The tags of one kind by Id, each group in text order, walked forward past the deleted ones.
class TTagsById {
public:
    TTagsById(ALargeArray<TTagText::RTag>& Tags, const TIdTable& Ids) : Tags_(Tags) {
        const size_t Count = static_cast<size_t>(Ids.Count());
        ReserveLarge(Start_, Count + 1);
        Start_.assign(Count + 1, 0);
        for (const TTagText::RTag& Tag : Tags) ++Start_[static_cast<size_t>(Tag.IdNo) + 1];
        for (size_t I = 0; I < Count; ++I) Start_[I + 1] += Start_[I];
        ReserveLarge(Next_, Count);
        Next_.assign(Start_.begin(), Start_.end() - 1);
        ReserveLarge(Order_, Tags.size());
        Order_.resize(Tags.size());
        ALargeArray<int32_t> Fill;
        ReserveLarge(Fill, Count);
        Fill.assign(Next_.begin(), Next_.end());
        for (size_t I = 0; I < Tags.size(); ++I)
            Order_[static_cast<size_t>(Fill[static_cast<size_t>(Tags[I].IdNo)]++)] = static_cast<int32_t>(I);
    }
    // The first tag of Id number IdNo that is still there and begins at or after From; nullptr
    // when none.
    TTagText::RTag* First(int32_t IdNo, int32_t From) {
        int32_t& Next = Next_[static_cast<size_t>(IdNo)];
        const int32_t End = Start_[static_cast<size_t>(IdNo) + 1];
        for (; Next < End; ++Next) {
            TTagText::RTag& Tag = Tags_[static_cast<size_t>(Order_[static_cast<size_t>(Next)])];
            if (Tag.Alive && Tag.Start >= From) return &Tag;
        }
        return nullptr;
    }

private:
    ALargeArray<TTagText::RTag>& Tags_;
    ALargeArray<int32_t> Start_;  // by Id number: its first entry in Order_
    ALargeArray<int32_t> Next_;   // by Id number: the entry its walk stands on
    ALargeArray<int32_t> Order_;  // indexes into Tags_, grouped by Id
};

}  // namespace

// Offset and Position are places in the text as the caller gave it; they follow the text while
// tags before them are deleted, so a run is judged by where its tag stood.

void DeleteVlMarkupRunsFrom(int32_t Offset, String& S) {
    Offset = std::max(Offset, 1);
    TTagText T;
    if (!T.Read(S)) {
        DeleteRunsFromOneByOne(Offset, S);
        return;
    }
    ALargeArray<TTagText::RTag>& Closes = T.Closes;
    TTagsById FirstOpen(T.Opens, *T.Ids);
    const size_t Count = Closes.size();
    auto NextAlive = [&](size_t I) {
        while (I < Count && !Closes[I].Alive) ++I;
        return I;
    };
    // The run of a close tag starting the search: the first close tag from it on whose Id was
    // opened at or before it. Close tags between the start and Resume are known to have none.
    size_t I = 0;
    while (I < Count && Closes[I].Start < Offset) ++I;
    size_t Resume = I;
    // When every close tag from a start on has no run, a later start can only find one through
    // an open tag between the two starts.
    int32_t NoRunFrom = 0;
    auto OpenBetween = [&](int32_t After, int32_t UpTo) {
        const auto It = std::upper_bound(T.Opens.begin(), T.Opens.end(), After,
                                         [](int32_t P, const TTagText::RTag& Tag) { return P < Tag.Start; });
        return It != T.Opens.end() && It->Start <= UpTo;
    };
    size_t FirstClose = 0;
    while (I < Count) {
        TTagText::RTag& Start = Closes[I];
        if (T.Current(Start) <= 1) break;
        if (NoRunFrom != 0 && !OpenBetween(NoRunFrom, Start.Start)) {
            NoRunFrom = Start.Start;
            I = Resume = NextAlive(I + 1);
            continue;
        }
        size_t J = NextAlive(std::max(Resume, I));
        TTagText::RTag* Open = nullptr;
        for (; J < Count; J = NextAlive(J + 1)) {
            Open = FirstOpen.First(Closes[J].IdNo, 0);
            if (Open && Open->Start <= Start.Start) break;
        }
        if (J == Count) {
            NoRunFrom = Start.Start;
            I = Resume = NextAlive(I + 1);
            continue;
        }
        NoRunFrom = 0;
        TTagText::RTag& Close = Closes[J];
        if (Close.End == Close.Eq + 1) {  // an empty code list is no run
            I = Resume = NextAlive(I + 1);
            continue;
        }
        T.Delete(Close, Offset);
        T.Delete(*Open, Offset);
        if (J == I) {
            I = Resume = NextAlive(I + 1);
        } else {
            Resume = J + 1;
        }
        // The search starts again at Offset, where a close tag may now begin the text.
        FirstClose = NextAlive(FirstClose);
        if (Offset <= 1 && FirstClose < Count && T.Current(Closes[FirstClose]) <= 1) break;
    }
    if (T.Cut()) S = T.Result(S);
}

void DeleteVlMarkupRunsBefore(int32_t Position, String& S) {
    TTagText T;
    if (!T.Read(S)) {
        DeleteRunsBeforeOneByOne(Position, S);
        return;
    }
    TTagsById CloseOf(T.Closes, *T.Ids);
    // Every deletion takes the first open tag, so the open tags are taken in order.
    for (TTagText::RTag& Open : T.Opens) {
        if (T.Current(Open) >= Position) break;
        TTagText::RTag* Close = CloseOf.First(Open.IdNo, Open.Start);
        if (!Close || Close->End == Close->Eq + 1) break;
        T.Delete(*Close, Position);
        T.Delete(Open, Position);
    }
    if (T.Cut()) S = T.Result(S);
}

void RenumberVlMarkupRuns(int32_t StartNo, String& S) {
    // The pairs are found on the text as it stands and the new Ids written in one pass at the
    // end, so a new Id can never be taken for an old one and no stand-in text is needed. A close
    // tag that has been given a new Id is not paired again.
    if (S.find(u"[<") == String::npos) return;
    TVlTagScanner Tags(S);
    const TVlTagScanner::AList& Opens = Tags.Opens();
    const TVlTagScanner::AList& Closes = Tags.Closes();
    // The new number and the old Id's length of every open and close tag a run pairs (No -1:
    // left as it is).
    struct RNewId {
        int32_t No = -1;
        int32_t Length = 0;
    };
    ALargeArray<RNewId> OpenIds(Opens.size()), CloseIds(Closes.size());
    // Over the entries of the close tags grouped by Id: each entry points at or before the next
    // one not yet taken, every entry it passes being taken (the jumps shorten as they are
    // followed).
    ALargeArray<int32_t> Next(Tags.CloseEntries() + 1);
    for (size_t K = 0; K < Next.size(); ++K) Next[K] = static_cast<int32_t>(K);
    auto Untaken = [&Next](size_t I, size_t End) {
        size_t Root = I;
        while (Root < End && Next[Root] != static_cast<int32_t>(Root)) Root = static_cast<size_t>(Next[Root]);
        while (I < Root && I < End) {
            const size_t Up = static_cast<size_t>(Next[I]);
            Next[I] = static_cast<int32_t>(Root);
            I = Up;
        }
        return Root;
    };
    TPlaceWalker OpenIndex(Opens), CloseIndex(Closes);
    bool Any = false;
    int32_t Cursor = 1;
    int32_t No = StartNo;
    for (;;) {
        const size_t OpenAt = OpenIndex.IndexFrom(Cursor);
        if (OpenAt == Opens.size()) break;
        const int32_t Open = Opens[OpenAt];
        const int32_t OpenEnd = Tags.NextBracket(Open + 3);
        if (OpenEnd == 0) break;
        const View Id = Tags.Slice(Open + 2, OpenEnd);
        const int32_t IdLength = static_cast<int32_t>(Id.size());
        // The close tag's first "]": inside the Id when it holds one.
        const size_t BracketInId = Id.find(u']');
        int32_t Close = 0, CloseEnd = 0;
        size_t CloseAt = 0;
        size_t Entry = 0;
        bool Indexed = false;
        if (Id.find(u'=') == View::npos) {
            // An Id without "]" is the one the index read for this open tag.
            const int32_t IdNo = BracketInId == View::npos ? Tags.IdNoOfOpen(OpenAt, Id) : Tags.IdNo(Id);
            size_t Low = Tags.CloseBegin(IdNo);
            const size_t End = Tags.CloseEnd(IdNo);
            for (size_t High = End; Low < High;) {  // the first entry after the open tag
                const size_t Middle = Low + (High - Low) / 2;
                if (Closes[static_cast<size_t>(Tags.ClosesIndex(Middle))] <= OpenEnd) Low = Middle + 1;
                else High = Middle;
            }
            // An entry taken by an Id holding "=" (searched below) is passed over here too.
            Entry = Untaken(Low, End);
            while (Entry < End && CloseIds[static_cast<size_t>(Tags.ClosesIndex(Entry))].No >= 0) {
                Next[Entry] = static_cast<int32_t>(Entry) + 1;
                Entry = Untaken(Entry, End);
            }
            if (Entry < End) {
                Indexed = true;
                CloseAt = static_cast<size_t>(Tags.ClosesIndex(Entry));
                Close = Closes[CloseAt];
                CloseEnd = Tags.CloseTagEnd(Entry);
            }
        } else {
            const String CloseTag = u"[>" + String(Id) + u"=";
            Close = Pos(CloseTag, S, OpenEnd + 1);
            while (Close != 0 && CloseIds[CloseIndex.IndexFrom(Close)].No >= 0) Close = Pos(CloseTag, S, Close + 1);
            if (Close != 0) {
                CloseAt = CloseIndex.IndexFrom(Close);
                CloseEnd = Tags.NextBracket(Close + IdLength + 3);
            }
        }
        if (Close != 0 && BracketInId != View::npos) CloseEnd = Close + 2 + static_cast<int32_t>(BracketInId);
        if (Close != 0 && CloseEnd != 0 && CloseEnd - Close > 4) {
            OpenIds[OpenAt] = {No, IdLength};
            CloseIds[CloseAt] = {No, IdLength};
            if (Indexed) Next[Entry] = static_cast<int32_t>(Entry) + 1;
            Any = true;
        }
        Cursor = OpenEnd + 1;
        ++No;
    }
    if (!Any) return;
    // The new Ids written in text order, open and close tags merged.
    String R;
    ReserveLarge(R, S.size() + (Opens.size() + Closes.size()) * 2);
    int32_t Done = 1;  // the first element of S not yet copied
    auto Write = [&](int32_t Tag, const RNewId& NewId) {
        const int32_t Start = Tag + 2;
        if (NewId.No < 0 || Start < Done) return;  // overlaps an Id already rewritten (only in odd Ids)
        R.append(S, static_cast<size_t>(Done - 1), static_cast<size_t>(Start - Done));
        R += IntToText(NewId.No);
        Done = Start + NewId.Length;
    };
    size_t A = 0, B = 0;
    while (A < Opens.size() || B < Closes.size()) {
        if (B == Closes.size() || (A < Opens.size() && Opens[A] < Closes[B])) {
            Write(Opens[A], OpenIds[A]);
            ++A;
        } else {
            Write(Closes[B], CloseIds[B]);
            ++B;
        }
    }
    R.append(S, static_cast<size_t>(Done - 1), String::npos);
    S = std::move(R);
}

int32_t MaxVlMarkupRunNumber(const String& S) {
    int32_t Max = 0;
    for (int32_t Open = Pos(u"[<", S, 1); Open != 0; Open = Pos(u"[<", S, Open + 2)) {
        const int32_t End = Pos(u"]", S, Open + 2);
        if (End == 0) break;
        Max = std::max(Max, TextToInt(Copy(S, Open + 2, End - Open - 2), 0));
    }
    return Max;
}

String FontSizeVlMarkupText(const String& S, int32_t Size) {
    return u"[<0]" + S + u"[>0=fs" + IntToText(Size) + u"]";
}

// ---------------------------------------------------------------------------------------------
// Notes
// ---------------------------------------------------------------------------------------------

void GetVlMarkupNoteInfos(const String& S, int32_t StringNo, int32_t FirstNoteNumber,
                          ANoteInfo& Notes, int32_t& Count) {
    Count = 0;
    // A note is a close tag whose code list begins with "nt".
    if (S.find(u"=nt") == String::npos || S.find(u"[>") == String::npos) return;
    TVlTagScanner Tags(S);
    // The close tags whose code list begins with "nt", counted first: the notes are at most
    // these, and the list is made once at its size.
    auto NoteCodes = [&](int32_t Close, int32_t& End, int32_t& Eq) {
        End = Tags.NextBracket(Close);
        Eq = Tags.NextEqual(Close);
        return End != 0 && Eq != 0 && End >= Eq && S.compare(static_cast<size_t>(Eq), 2, u"nt") == 0;
    };
    size_t Candidates = 0;
    for (const int32_t Close : Tags.Closes()) {
        int32_t End = 0, Eq = 0;
        Candidates += NoteCodes(Close, End, Eq);
    }
    ReserveLarge(Notes, Notes.size() + Candidates);
    const TVlTagScanner::AList& Closes = Tags.Closes();
    for (size_t K = 0; K < Closes.size(); ++K) {
        const int32_t Close = Closes[K];
        int32_t End = 0, Eq = 0;
        if (!NoteCodes(Close, End, Eq)) continue;
        const View Id = Tags.Slice(Close + 2, Eq);
        const int32_t Open = Tags.FirstOpenOfClose(K, Id);
        if (Open == 0) continue;
        const int32_t IdLength = static_cast<int32_t>(Id.size());
        RNoteInfo& Note = Notes.emplace_back();
        Note.NoteNumber = FirstNoteNumber + Count;
        Note.StringNo = StringNo;
        Note.TargetStartElement = Open + IdLength + 3;
        Note.TargetLength = Close - Note.TargetStartElement;
        Note.ReferenceStartElement = Close + IdLength + 5;
        Note.ReferenceLength = End - Eq - 3;
        ++Count;
    }
}

int32_t NoteIndexOfPosition(const String& S, int32_t Position) {
    if (S.find(u"[>") == String::npos) return -1;
    TVlTagScanner Tags(S);
    ALargeArray<int32_t> NoteMarks;  // every "=nt"
    const View Text(S);
    for (size_t At = Text.find(u"=nt"); At != View::npos; At = Text.find(u"=nt", At + 3))
        PushBackLarge(NoteMarks, static_cast<int32_t>(At) + 1);
    size_t NextMark = 0;
    int32_t Previous = 1;
    int32_t Index = 0;
    for (const int32_t Close : Tags.Closes()) {
        const int32_t Open = Tags.NextOpen(Previous);
        while (NextMark < NoteMarks.size() && NoteMarks[NextMark] < Close) ++NextMark;
        const int32_t Note = NextMark < NoteMarks.size() ? NoteMarks[NextMark] : 0;
        const int32_t End = Tags.NextBracket(Close);
        Previous = Close;
        if (Open != 0 && Note != 0 && End != 0 && Open < Note && Note < End && Position > Open &&
            Position < Note)
            return Index;
        ++Index;
    }
    return -1;
}

namespace {

// The note run at Position: a run whose code list begins with "nt", the only form in which
// notes are written and numbered.
bool NoteRunOfPosition(const String& S, int32_t Position, RVlMarkupInfo& Run) {
    Run = GetVlMarkupInfoOfPosition(S, Position, 0);
    return Run.Enable && Run.NoteTarget &&
           S.compare(static_cast<size_t>(Run.OptionStartElement - 1), 2, u"nt") == 0;
}

}  // namespace

void GetNoteTextRange(const String& S, int32_t Position, int32_t& Start, int32_t& End) {
    RVlMarkupInfo Run;
    if (!NoteRunOfPosition(S, Position, Run)) return;
    Start = Run.OptionStartElement + 2;
    End = Run.OptionEndElement;
}

String GetNoteTextOfPosition(const String& S, int32_t Position) {
    RVlMarkupInfo Run;
    if (!NoteRunOfPosition(S, Position, Run)) return String();
    return Copy(S, Run.OptionStartElement + 2, Run.OptionEndElement - Run.OptionStartElement - 1);
}

String GetNoteTargetTextOfPosition(const String& S, int32_t Position) {
    RVlMarkupInfo Run;
    if (!NoteRunOfPosition(S, Position, Run)) return String();
    return Run.TargetStr(S);
}
