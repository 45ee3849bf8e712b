// Marker spans: the pairing rules every notation is read by.
//
// The routines run on every string of a document whenever it is analysed, so each works in
// time linear in the string's length: the markers are listed once, and the later lookups are
// binary searches in those lists instead of fresh scans of the string.
//
// Markers are listed with `FindMarkerPlaces` / `FindElementAtMost` (eight elements at once where
// SSE2 is there), not with the string library's find-all, which folds, hides and checks whole
// words, none of which a marker needs. Strings of 64K elements or more keep the places and spans
// of the last one per thread with a copy of its text (a paragraph is read by several passes per
// edit; comparing costs a tenth of listing).

#include "document/Unit_MarkupSpan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/Unit_Str.h"
#include "base/Unit_StrSearch.h"
#include "platform/Vcl_Memory.h"
#include "platform/Vcl_String.h"

namespace {

// The number of elements equal to C in [P, End).
size_t CountElement(const Char* P, const Char* End, Char C) {
    size_t Count = 0;
#if defined(__SSE2__)
    // Each of eight lanes counts its matches (a match compares as -1, subtracted), added up at
    // least every 32767 blocks, before a lane could overflow: no bit count per block (without a
    // population-count instruction that is a library call each time).
    const __m128i Want = _mm_set1_epi16(static_cast<short>(C));
    while (End - P >= 8) {
        __m128i Lanes = _mm_setzero_si128();
        for (int Blocks = 0; Blocks < 32767 && End - P >= 8; ++Blocks, P += 8)
            Lanes = _mm_sub_epi16(Lanes, _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(P)), Want));
        alignas(16) uint16_t Counts[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(Counts), Lanes);
        for (const uint16_t N : Counts) Count += N;
    }
#endif
    for (; P != End; ++P) Count += *P == C;
    return Count;
}

// Strings from this length on have their marker lists made in one piece: the elements a marker
// begins with are counted first. Below it the list is small enough to grow as it is filled.
constexpr size_t LongString = size_t(1) << 16;

}  // namespace

size_t FindElementAtMost(std::u16string_view S, size_t From, Char Max) {
    const Char* P = S.data() + std::min(From, S.size());
    const Char* const End = S.data() + S.size();
#if defined(__SSE2__)
    const __m128i Limit = _mm_set1_epi16(static_cast<short>(Max));
    const __m128i Zero = _mm_setzero_si128();
    for (; End - P >= 8; P += 8) {
        // An element is at most Max where the saturated difference is 0.
        const __m128i Over = _mm_subs_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(P)), Limit);
        const int Mask = _mm_movemask_epi8(_mm_cmpeq_epi16(Over, Zero));
        if (Mask != 0) return static_cast<size_t>(P - S.data()) + (__builtin_ctz(static_cast<unsigned>(Mask)) >> 1);
    }
#endif
    for (; P != End; ++P)
        if (*P <= Max) break;
    return static_cast<size_t>(P - S.data());
}

namespace {

AInteger ListMarkerPlaces(std::u16string_view S, std::u16string_view Marker) {
    AInteger Places;
    if (Marker.empty() || S.size() < Marker.size()) return Places;
    const Char* const Begin = S.data();
    const Char* const Last = Begin + (S.size() - Marker.size() + 1);  // past the last start
    // A list of millions grown by doubling copies itself again and again into fresh memory.
    if (S.size() >= LongString) ReserveLarge(Places, CountElement(Begin, Last, Marker[0]));
    for (const Char* P = Begin; P < Last;) {
        P = FindElement(P, Last, Marker[0]);
        if (P == Last) break;
        if (std::equal(Marker.begin() + 1, Marker.end(), P + 1)) {
            Places.push_back(static_cast<int32_t>(P - Begin) + 1);
            P += Marker.size();
        } else {
            ++P;
        }
    }
    return Places;
}

// What the readers found in the last long string read on this thread: the places of each marker
// and the spans of each marker pair. One edit of a long paragraph reads it in several passes
// (the paragraph's notes, the hidden mask, line breaking, the view), each over the same text and
// mostly for the same markers.
struct RMarkerMemo {
    String Text;
    std::vector<std::pair<String, AInteger>> Places;
    std::vector<std::pair<std::pair<String, String>, ARange>> Spans;

    // Whether S is the kept text; when not, S is kept instead and what was found goes.
    void Use(std::u16string_view S) {
        // Compared as bytes: the string's own comparison orders element by element.
        if (Text.size() == S.size() && std::memcmp(Text.data(), S.data(), S.size() * sizeof(Char)) == 0) return;
        Text.assign(S);
        Places.clear();
        Spans.clear();
    }
};

RMarkerMemo& MarkerMemo() {
    thread_local RMarkerMemo Memo;
    return Memo;
}

}  // namespace

AInteger FindMarkerPlaces(std::u16string_view S, std::u16string_view Marker) {
    if (S.size() < LongString) return ListMarkerPlaces(S, Marker);
    RMarkerMemo& Memo = MarkerMemo();
    Memo.Use(S);
    for (const auto& [Kept, Places] : Memo.Places)
        if (Kept == Marker) return Places;
    Memo.Places.emplace_back(String(Marker), ListMarkerPlaces(S, Marker));
    return Memo.Places.back().second;
}

namespace {

// Every place (1-based) where Marker begins in S, overlapping places included: the answers of
// "the first Marker at or after P" for every P.
AInteger AllMarkerPlaces(const String& S, const String& Marker) {
    AInteger Places;
    if (Marker.empty()) return Places;
    const std::u16string_view View(S);
    // A marker that cannot overlap itself (its first element occurs in it only there) has the
    // same places either way.
    if (Marker.find(Marker[0], 1) == String::npos) return FindMarkerPlaces(View, Marker);
    if (S.size() >= LongString)
        ReserveLarge(Places, CountElement(View.data(), View.data() + View.size(), Marker[0]));
    for (size_t At = View.find(Marker); At != std::u16string_view::npos;
         At = View.find(Marker, At + 1))
        Places.push_back(static_cast<int32_t>(At) + 1);
    return Places;
}

// The first place of Places at or after From; 0 when none.
int32_t FirstPlaceFrom(const AInteger& Places, int32_t From) {
    const auto It = std::lower_bound(Places.begin(), Places.end(), From);
    return It == Places.end() ? 0 : *It;
}

// "The first place at or after From" for queries that fall (spans visited from the last start
// to the first): walked down from the last answer instead of searched, so a paragraph of tens of
// thousands of spans costs one pass over the list. The answers are FirstPlaceFrom's.
class TFallingPlaceWalker {
public:
    explicit TFallingPlaceWalker(const AInteger& Places) : Places_(Places), Index_(Places.size()) {}

    int32_t From(int32_t Value) {
        if (Value > Last_) return FirstPlaceFrom(Places_, Value);  // not falling: searched
        Last_ = Value;
        while (Index_ > 0 && Places_[Index_ - 1] >= Value) --Index_;
        return Index_ == Places_.size() ? 0 : Places_[Index_];
    }

private:
    const AInteger& Places_;
    size_t Index_;  // the answer's index for Last_
    int32_t Last_ = INT32_MAX;
};

// The start markers a notation reads: all non-overlapping places, left to right.
AInteger StartMarkerPlaces(const String& S, const String& StartText) {
    return FindMarkerPlaces(S, StartText);
}

// Flags whole ranges of a hidden-element array while skipping what an earlier range of the same
// call already flagged, so nested spans over one long stretch cost their length once.
class THiddenRangeMarker {
public:
    explicit THiddenRangeMarker(ABoolean& Hidden) : Hidden_(Hidden) {}

    // Ranges arrive with falling starts (the spans are visited from the last to the first).
    void Mark(int32_t From, int32_t To) {
        From = std::max(From, 0);
        To = std::min(To, static_cast<int32_t>(Hidden_.size()) - 1);
        if (From > To) return;
        int32_t Cursor = From;
        int32_t MergedTo = To;
        // Merged_ keeps disjoint flagged ranges, the one with the lowest start at the back.
        while (!Merged_.empty() && Merged_.back().StartPosition <= To + 1) {
            const RRange Next = Merged_.back();
            Merged_.pop_back();
            Fill(Cursor, Next.StartPosition - 1);
            Cursor = std::max(Cursor, Next.EndPosition + 1);
            MergedTo = std::max(MergedTo, Next.EndPosition);
        }
        Fill(Cursor, To);
        Merged_.push_back(MakeRange(From, MergedTo));
    }

private:
    void Fill(int32_t From, int32_t To) {
        for (int32_t I = From; I <= To; ++I) Hidden_[static_cast<size_t>(I)] = true;
    }

    ABoolean& Hidden_;
    ARange Merged_;
};

// The text being cut by DeleteEnclosedTexts: an untouched head of the original string followed
// by a tail that spans have already been cut from. Spans are cut from the last start marker to
// the first, so every cut begins at the front of the tail. The tail is kept reversed (its front
// at the back of the buffer), which makes moving the head's last element onto the tail and
// cutting the tail's front cheap, and the places where markers begin in the tail are kept as
// stacks in the same order.
class TCutText {
public:
    TCutText(const String& S, const String& StartText, const String& EndText)
        : S_(S), StartText_(StartText), EndText_(EndText), HeadEnd_(Length(S) + 1) {
        Tail_.reserve(S.size());
    }

    // Moves the head's elements from Element on to the front of the tail.
    void TakeFrom(int32_t Element) {
        for (int32_t I = HeadEnd_ - 1; I >= Element; --I) {
            Tail_.push_back(S_[static_cast<size_t>(I - 1)]);
            const int32_t At = static_cast<int32_t>(Tail_.size()) - 1;
            if (BeginsAtFront(EndText_)) EndAt_.push_back(At);
            if (BeginsAtFront(StartText_)) StartAt_.push_back(At);
        }
        HeadEnd_ = std::min(HeadEnd_, Element);
    }

    // Offset in the tail (0 = its front) of the first end marker at or after Offset; -1 when
    // none. Only markers near the front are passed over, so this is constant time.
    int32_t EndFrom(int32_t Offset) const { return FirstFrom(EndAt_, Offset); }
    int32_t StartFrom(int32_t Offset) const { return FirstFrom(StartAt_, Offset); }

    // Cuts the tail's first Count elements.
    void CutFront(int32_t Count) {
        Tail_.resize(Tail_.size() - static_cast<size_t>(Count));
        const int32_t Size = static_cast<int32_t>(Tail_.size());
        while (!EndAt_.empty() && EndAt_.back() >= Size) EndAt_.pop_back();
        while (!StartAt_.empty() && StartAt_.back() >= Size) StartAt_.pop_back();
    }

    String Result() const {
        String R = S_.substr(0, static_cast<size_t>(HeadEnd_ - 1));
        R.append(Tail_.rbegin(), Tail_.rend());
        return R;
    }

private:
    // Whether Marker begins at the tail's front element.
    bool BeginsAtFront(const String& Marker) const {
        if (Marker.empty() || Marker.size() > Tail_.size()) return false;
        const size_t Last = Tail_.size() - 1;
        for (size_t K = 0; K < Marker.size(); ++K)
            if (Tail_[Last - K] != Marker[K]) return false;
        return true;
    }

    int32_t FirstFrom(const AInteger& Stack, int32_t Offset) const {
        const int32_t Size = static_cast<int32_t>(Tail_.size());
        for (auto It = Stack.rbegin(); It != Stack.rend(); ++It) {
            const int32_t TailOffset = Size - 1 - *It;
            if (TailOffset >= Offset) return TailOffset;
        }
        return -1;
    }

    const String& S_;
    const String& StartText_;
    const String& EndText_;
    int32_t HeadEnd_;  // the first element of S_ that is no longer in the head
    String Tail_;
    AInteger EndAt_;
    AInteger StartAt_;
};

}  // namespace

namespace {

ARange PairEnclosedSpans(const String& S, const String& StartText, const String& EndText) {
    ARange Spans;
    if (StartText.empty()) return Spans;
    const AInteger Starts = StartMarkerPlaces(S, StartText);
    if (Starts.empty()) return Spans;
    const int32_t StartLength = Length(StartText);
    if (EndText.empty()) {
        for (int32_t P : Starts) Spans.push_back(MakeRange(P, P + StartLength - 1));
        return Spans;
    }
    const AInteger Ends = StartMarkerPlaces(S, EndText);
    const int32_t EndLength = Length(EndText);
    const size_t StartCount = Starts.size();
    const size_t EndCount = Ends.size();
    // At most one span per start marker and per end marker: room made once, not by doubling
    // (a paragraph of millions of notes would copy and touch its spans again and again).
    ReserveLarge(Spans, std::min(StartCount, EndCount));
    size_t K = 0;
    size_t J = 0;
    while (K < StartCount) {
        // A stray end marker before this start marker would otherwise pair with it and shift
        // every later pair of the string.
        while (J < EndCount && Ends[J] < Starts[K]) ++J;
        if (J >= EndCount) break;
        size_t A = J;
        size_t Step = 1;
        if (K + 1 < StartCount && Ends[J] > Starts[K + 1] && J + 1 < EndCount) {
            A = J + 1;
            Step = 2;
        }
        Spans.push_back(MakeRange(Starts[K], Ends[A] + EndLength - 1));
        K += Step;
        J += Step;
    }
    return Spans;
}

}  // namespace

ARange FindEnclosedSpans(const String& S, const String& StartText, const String& EndText) {
    if (S.size() < LongString) return PairEnclosedSpans(S, StartText, EndText);
    RMarkerMemo& Memo = MarkerMemo();
    Memo.Use(S);
    for (const auto& [Markers, Spans] : Memo.Spans)
        if (Markers.first == StartText && Markers.second == EndText) return Spans;
    Memo.Spans.emplace_back(std::make_pair(StartText, EndText), PairEnclosedSpans(S, StartText, EndText));
    return Memo.Spans.back().second;
}

int32_t MarkEnclosedSpans(const String& S, const String& StartText, const String& EndText,
                          bool Nest, ABoolean& HiddenElements) {
    if (StartText.empty()) return 0;
    const AInteger Starts = StartMarkerPlaces(S, StartText);
    if (Starts.empty()) return 0;
    const int32_t Len = Length(S);
    const int32_t StartLength = Length(StartText);
    const bool RubyBracket = StartText == u"《";
    const AInteger EndPlaces = AllMarkerPlaces(S, EndText);
    // A start marker that cannot overlap itself has every place among the start places already
    // listed: not listed again.
    const bool Overlaps = StartText.find(StartText[0], 1) != String::npos;
    const AInteger OwnStarts = Nest && Overlaps ? AllMarkerPlaces(S, StartText) : AInteger();
    const AInteger& StartPlaces = Nest && !Overlaps ? Starts : OwnStarts;
    THiddenRangeMarker Marker(HiddenElements);
    TFallingPlaceWalker EndAfter(EndPlaces), InnerAfter(StartPlaces);
    int32_t Count = 0;
    for (auto It = Starts.rbegin(); It != Starts.rend(); ++It) {
        const int32_t P = *It;
        if (RubyBracket && ((P < Len && S[static_cast<size_t>(P)] == u'《') ||
                            (P > 1 && S[static_cast<size_t>(P - 2)] == u'《')))
            continue;
        int32_t E = EndText.empty() ? P + StartLength - 1 : EndAfter.From(P + 2);
        if (E == 0) continue;
        if (Nest) {
            const int32_t Inner = InnerAfter.From(P + 1);
            if (Inner != 0 && Inner < E) {
                E = FirstPlaceFrom(EndPlaces, E + 1);
                if (E == 0) break;
            }
        }
        Marker.Mark(P, E);
        Count += E - P + 1;
    }
    return Count;
}

void DeleteEnclosedTexts(const String& StartText, const String& EndText, bool Nest, String& S) {
    if (StartText.empty() || EndText.empty()) return;
    const AInteger Starts = StartMarkerPlaces(S, StartText);
    if (Starts.empty()) return;
    const int32_t StartLength = Length(StartText);
    TCutText Text(S, StartText, EndText);
    bool Cut = false;
    for (auto It = Starts.rbegin(); It != Starts.rend(); ++It) {
        Text.TakeFrom(*It);
        // The start marker now begins the tail, so tail offsets are distances from it.
        int32_t E = Text.EndFrom(2);
        if (E < 0 || E - StartLength <= 0) continue;
        if (Nest) {
            const int32_t Inner = Text.StartFrom(1);
            if (Inner >= 0 && Inner < E) {
                E = Text.EndFrom(E + 1);
                if (E < 0) break;
            }
        }
        Text.CutFront(E + 1);
        Cut = true;
    }
    if (Cut) S = Text.Result();
}
