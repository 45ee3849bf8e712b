// Finding in text: first match, all matches, ranges, the last match before a place and
// enclosing pairs, with optional folding of widths, kana and case, whole words and hidden
// elements.
//
// A folded search runs on folded copies of both texts, but every answer is given in the text
// the caller passed: folding can join two elements into one (ｶﾞ into ガ), so the fold keeps, for
// each folded element, the element it came from, and positions, ranges, the whole-word test and
// the hidden-element mask all go through that map.

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/Unit_Str.h"
#include "base/Unit_StrSearch.h"
#include "base/Unit_StrKernel.h"

using namespace StrKernel;

namespace {

bool IsWordSeparator(Char C) {
    switch (C) {
        case u' ': case u'\'': case u',': case u'.': case u'!': case u'?': case u':': case u';':
        case u'[': case u']': case u'(': case u')': case u'{': case u'}': case u'<': case u'>':
        case u'&': case u'%': case u'$': case u'#': case u'"': case u'-': case u'=': case u'/':
        case u'^': case u'\\': case u'|': case u'@': case u'*': case u'+':
            return true;
        default:
            return false;
    }
}

RRange RangeOf(int32_t First, int32_t Last) {
    RRange R;
    R.RelfectRange(First, Last);
    return R;
}

bool IsBoundary(RText T, int32_t I, bool Advanced) {
    return IsWordSeparator(T.At(I)) || !IsHankakuAt(T, I, Advanced);
}

bool WholeWordAt(RText T, int32_t P, int32_t Len, bool Advanced) {
    if (P < 1 || P > T.Len) return false;
    if (P > 1 && !IsBoundary(T, CharTop(T, P - 1, {}, Advanced), Advanced)) return false;
    const int32_t After = P + Len;
    if (After <= T.Len && !IsBoundary(T, After, Advanced)) return false;
    return true;
}

// The elements that can begin a folded match of a find text whose folded form begins with F0:
// every element whose fold, alone or joined with a following voiced or semi-voiced mark, begins
// with F0. A text without any of them holds no match, so it need not be folded. Built by one fold
// of every element (each followed by NUL, which joins nothing) and of every kana with each mark;
// the last answer is kept per thread, since find as you type asks with the same first character
// again and again.
const std::vector<bool>& FoldedStarts(Char F0, bool W, bool K, bool C) {
    struct RCache {
        bool Made = false;
        Char F0 = 0;
        bool W = false, K = false, C = false;
        std::vector<bool> Starts;
    };
    thread_local RCache Cache;
    if (Cache.Made && Cache.F0 == F0 && Cache.W == W && Cache.K == K && Cache.C == C) return Cache.Starts;
    static const Char Marks[] = {0xFF9E, 0xFF9F, 0x3099, 0x309A, 0x309B, 0x309C};
    String S;
    AInteger Sources;  // the element each probe stands for, one entry per probe
    S.reserve(0x10000 * 2 + 600 * 3);
    for (uint32_t X = 1; X < 0x10000; ++X) {
        if (X >= 0xD800 && X <= 0xDFFF) continue;
        S += static_cast<Char>(X);
        S += u'\0';
        Sources.push_back(static_cast<int32_t>(X));
    }
    const auto AddMarks = [&](uint32_t From, uint32_t To) {
        for (uint32_t X = From; X <= To; ++X)
            for (Char M : Marks) {
                S += static_cast<Char>(X);
                S += M;
                S += u'\0';
                Sources.push_back(static_cast<int32_t>(X));
            }
    };
    const size_t SingleEnd = S.size();
    AddMarks(0x3040, 0x30FF);
    AddMarks(0xFF66, 0xFF9D);
    AInteger Origins;
    const String Folded = FoldText(S, W, K, C, &Origins);
    std::vector<bool> Starts(0x10000, false);
    Starts[F0] = true;  // an element that folds to nothing else (surrogates, NUL)
    for (size_t I = 0; I < Folded.size(); ++I) {
        if (Folded[I] != F0) continue;
        // The probe the folded element came from: singles are two elements each, mark probes three.
        const size_t At = static_cast<size_t>(Origins[I]) - 1;
        const size_t Probe = At < SingleEnd ? At / 2 : SingleEnd / 2 + (At - SingleEnd) / 3;
        const size_t ProbeStart = At < SingleEnd ? Probe * 2 : SingleEnd + (Probe - SingleEnd / 2) * 3;
        if (At != ProbeStart || S[At] == u'\0') continue;  // only a fold that begins the probe
        Starts[static_cast<size_t>(Sources[Probe])] = true;
    }
    Cache.Made = true;
    Cache.F0 = F0;
    Cache.W = W;
    Cache.K = K;
    Cache.C = C;
    Cache.Starts = std::move(Starts);
    return Cache.Starts;
}

// One prepared search: the find text and the searched text, folded when the options ask for it,
// and the map from folded elements back to the caller's text.
class TSearch {
public:
    TSearch(const String& FindText, const String& Text, const SFindOption& Options, RHiddenElements Hidden,
            const RStrOption& Option, bool FoldAlways = false)
        : FText(Text), FHidden(Hidden), FOption(Option), whole_word_(Options.Contains(foWord)),
          FFolded(FoldAlways || !Options.IsEmpty()) {
        const bool W = Options.Contains(foZenHan), K = Options.Contains(foHiraKana), C = Options.Contains(foUpLowCase);
        // A set that tells every category apart folds nothing: the texts are compared as they are.
        if (W && K && C) FFolded = false;
        if (FFolded) {
            FFind = FoldText(FindText, W, K, C, nullptr);
            // Most texts hold no element a match could begin with: those are not folded at all.
            if (!FFind.empty()) {
                const std::vector<bool>& Starts = FoldedStarts(FFind[0], W, K, C);
                FNoMatch = std::none_of(Text.begin(), Text.end(), [&](Char E) { return Starts[E]; });
            }
            if (!FNoMatch) FSearched = FoldText(Text, W, K, C, &FOrigins);
            else FOrigins.assign(1, static_cast<int32_t>(Text.size()) + 1);
        }
        find_ref_ = FFolded ? &FFind : &FindText;
        searched_ref_ = FFolded ? &FSearched : &Text;
    }

    // The index in the searched text (0-based) where a search from element Offset of the
    // caller's text begins.
    size_t StartIndex(int32_t Offset) const {
        if (Offset < 1) Offset = 1;
        if (!FFolded) return static_cast<size_t>(Offset) - 1;
        return static_cast<size_t>(std::lower_bound(FOrigins.begin(), FOrigins.end() - 1, Offset) - FOrigins.begin());
    }

    // The next accepted match at or after index From: its first and last element in the
    // caller's text. From moves past the occurrence found, accepted or not.
    bool Next(size_t& From, int32_t& First, int32_t& Last) {
        const String& F = *find_ref_;
        const String& T = *searched_ref_;
        if (F.empty() || FNoMatch) return false;
        while (From < T.size()) {
            const size_t At = FindInText(T, F, From);
            if (At == String::npos) {
                From = T.size();
                return false;
            }
            From = At + F.size();
            First = FFolded ? FOrigins[At] : static_cast<int32_t>(At) + 1;
            const int32_t End = FFolded ? FOrigins[At + F.size()] : static_cast<int32_t>(At + F.size()) + 1;
            if (FHidden.At(First)) continue;
            if (whole_word_ && !WholeWordAt(RText(FText), First, End - First, FOption.AdvancedUnicodeEnable))
                continue;
            Last = End - 1;
            return true;
        }
        return false;
    }

private:
    const String& FText;
    RHiddenElements FHidden;
    const RStrOption& FOption;
    bool whole_word_;
    bool FFolded;
    bool FNoMatch = false;  // folded, and no element of the text can begin a match
    String FFind, FSearched;
    AInteger FOrigins;  // folded element (0-based) -> element of FText; last entry Length + 1
    const String* find_ref_;
    const String* searched_ref_;
};

}  // namespace

const Char* FindElement(const Char* P, const Char* End, Char C) {
#if defined(__SSE2__)
    const __m128i Want = _mm_set1_epi16(static_cast<short>(C));
    for (; End - P >= 8; P += 8) {
        const __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
        const int Mask = _mm_movemask_epi8(_mm_cmpeq_epi16(Block, Want));
        if (Mask != 0) return P + (__builtin_ctz(static_cast<unsigned>(Mask)) >> 1);
    }
#endif
    for (; P != End; ++P)
        if (*P == C) return P;
    return End;
}

size_t FindInText(std::u16string_view S, std::u16string_view Find, size_t From) {
    if (Find.empty()) return From <= S.size() ? From : std::u16string_view::npos;
    if (From > S.size() || S.size() - From < Find.size()) return std::u16string_view::npos;
    const Char* const Begin = S.data();
    const Char* const Last = Begin + (S.size() - Find.size() + 1);  // past the last start
    for (const Char* P = Begin + From; P < Last; ++P) {
        P = FindElement(P, Last, Find[0]);
        if (P == Last) break;
        if (std::equal(Find.begin() + 1, Find.end(), P + 1)) return static_cast<size_t>(P - Begin);
    }
    return std::u16string_view::npos;
}

int32_t FindTextPos(const String& FindText, const String& Text) {
    return FindTextPosEx(FindText, Text, 1, SFindOption());
}

int32_t FindTextPosEx(const String& FindText, const String& Text, int32_t Offset, const SFindOption& Options,
                      RHiddenElements HiddenElements, const RStrOption& Option) {
    if (FindText.empty() || Text.empty() || Offset > static_cast<int32_t>(Text.size())) return 0;
    TSearch Search(FindText, Text, Options, HiddenElements, Option);
    size_t From = Search.StartIndex(Offset);
    int32_t First = 0, Last = 0;
    return Search.Next(From, First, Last) ? First : 0;
}

AInteger FindAllTextPos(const String& FindText, const String& Text) {
    return FindAllTextPosEx(FindText, Text, SFindOption());
}

AInteger FindAllTextPosEx(const String& FindText, const String& Text, const SFindOption& Options,
                          RHiddenElements HiddenElements, const RStrOption& Option) {
    AInteger Result;
    if (FindText.empty() || Text.empty()) return Result;
    TSearch Search(FindText, Text, Options, HiddenElements, Option);
    size_t From = 0;
    int32_t First = 0, Last = 0;
    while (Search.Next(From, First, Last)) Result.push_back(First);
    return Result;
}

int32_t CountText(const String& FindText, const String& Text) {
    if (FindText.empty()) return 0;
    int32_t Count = 0;
    for (size_t At = Text.find(FindText); At != String::npos; At = Text.find(FindText, At + FindText.size()))
        ++Count;
    return Count;
}

ARange FindAllTextRanges(const String& FindText, const String& Text, const SFindOption& Options,
                         RHiddenElements HiddenElements, const RStrOption& Option) {
    ARange Result;
    if (FindText.empty() || Text.empty()) return Result;
    TSearch Search(FindText, Text, Options, HiddenElements, Option);
    size_t From = 0;
    int32_t First = 0, Last = 0;
    while (Search.Next(From, First, Last)) Result.push_back(RangeOf(First, Last));
    return Result;
}

ARange FindAllTextRangesFolding(const String& FindText, const String& Text, const SFindOption& Options,
                                RHiddenElements HiddenElements, const RStrOption& Option) {
    ARange Result;
    if (FindText.empty() || Text.empty()) return Result;
    TSearch Search(FindText, Text, Options, HiddenElements, Option, true);
    size_t From = 0;
    int32_t First = 0, Last = 0;
    while (Search.Next(From, First, Last)) Result.push_back(RangeOf(First, Last));
    return Result;
}

int32_t FindTextPosBefore(const String& FindText, const String& Text, int32_t Pos) {
    const AInteger All = FindAllTextPos(FindText, Text);
    for (auto It = All.rbegin(); It != All.rend(); ++It)
        if (*It < Pos) return *It;
    return 0;
}

RRange FindEnclosingPair(const String& Text, const String& OpenText, const String& CloseText, int32_t Pos,
                         RHiddenElements HiddenElements) {
    if (OpenText.empty() || CloseText.empty()) return RRange();
    const AInteger Opens = FindAllTextPosEx(OpenText, Text, SFindOption(), HiddenElements);
    int32_t B = 0;
    for (auto It = Opens.rbegin(); It != Opens.rend(); ++It)
        if (*It < Pos) {
            B = *It;
            break;
        }
    if (B == 0) return RRange();
    const int32_t C = FindTextPosEx(CloseText, Text, B + 1, SFindOption(), HiddenElements);
    if (C != 0 && C >= Pos) return RangeOf(B, C);
    return RRange();
}

String NormalizeFindText(const String& Text, bool DistinguishWidth, bool DistinguishKana, bool DistinguishCase) {
    return FoldText(Text, DistinguishWidth, DistinguishKana, DistinguishCase, nullptr);
}

bool IsWholeWordAt(const String& Text, int32_t P, int32_t Len, const RStrOption& Option) {
    return WholeWordAt(RText(Text), P, Len, Option.AdvancedUnicodeEnable);
}
