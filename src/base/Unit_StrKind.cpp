// Character kinds, emoji and word classes.
//
// The kind of a visible character is decided by its first element against ordered lists (the
// first list that holds it wins), then by code-point ranges. The lists are folded once into a
// table of 65536 entries, so a kind costs one lookup whatever the list order.

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

#include "base/Unit_Str.h"

#include "base/Unit_StrKernel.h"

using namespace StrKernel;

namespace {

// ASCII digits (kind 3).
constexpr const Char* HankakuDigits =
    u"0123456789";

// Full-width digits (kind 8).
constexpr const Char* ZenkakuDigits =
    u"\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19";

// ASCII letters (kind 6).
constexpr const Char* HankakuAlphabet =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Full-width letters (kind 11).
constexpr const Char* ZenkakuAlphabet =
    u"\uFF21\uFF22\uFF23\uFF24\uFF25\uFF26\uFF27\uFF28\uFF29\uFF2A\uFF2B\uFF2C\uFF2D\uFF2E"
    u"\uFF2F\uFF30\uFF31\uFF32\uFF33\uFF34\uFF35\uFF36\uFF37\uFF38\uFF39\uFF3A\uFF41\uFF42"
    u"\uFF43\uFF44\uFF45\uFF46\uFF47\uFF48\uFF49\uFF4A\uFF4B\uFF4C\uFF4D\uFF4E\uFF4F\uFF50"
    u"\uFF51\uFF52\uFF53\uFF54\uFF55\uFF56\uFF57\uFF58\uFF59\uFF5A";

// Half-width katakana with the small letters, the voiced marks and the prolonged sound mark (kind 7).
constexpr const Char* HankakuKatakana =
    u"\uFF71\uFF72\uFF73\uFF74\uFF75\uFF76\uFF77\uFF78\uFF79\uFF7A\uFF7B\uFF7C\uFF7D\uFF7E"
    u"\uFF7F\uFF80\uFF81\uFF82\uFF83\uFF84\uFF85\uFF86\uFF87\uFF88\uFF89\uFF8A\uFF8B\uFF8C"
    u"\uFF8D\uFF8E\uFF8F\uFF90\uFF91\uFF92\uFF93\uFF94\uFF95\uFF96\uFF97\uFF98\uFF99\uFF9A"
    u"\uFF9B\uFF9C\uFF66\uFF9D\uFF67\uFF68\uFF69\uFF6A\uFF6B\uFF6F\uFF6C\uFF6D\uFF6E\uFF9E"
    u"\uFF9F\uFF70";

// Katakana (kind 12).
constexpr const Char* ZenkakuKatakana =
    u"\u30A2\u30A4\u30A6\u30A8\u30AA\u30AB\u30AD\u30AF\u30B1\u30B3\u30B5\u30B7\u30B9\u30BB"
    u"\u30BD\u30BF\u30C1\u30C4\u30C6\u30C8\u30CA\u30CB\u30CC\u30CD\u30CE\u30CF\u30D2\u30D5"
    u"\u30D8\u30DB\u30DE\u30DF\u30E0\u30E1\u30E2\u30E4\u30E6\u30E8\u30E9\u30EA\u30EB\u30EC"
    u"\u30ED\u30EF\u30F0\u30F1\u30F2\u30F3\u30F4\u30AC\u30AE\u30B0\u30B2\u30B4\u30B6\u30B8"
    u"\u30BA\u30BC\u30BE\u30C0\u30C2\u30C5\u30C7\u30C9\u30D0\u30D3\u30D6\u30D9\u30DC\u30F7"
    u"\u30F8\u30F9\u30FA\u30D1\u30D4\u30D7\u30DA\u30DD\u30A1\u30A3\u30A5\u30A7\u30A9\u30E3"
    u"\u30E5\u30E7\u30C3\u30EE\u30FC\u30FD\u30FE";

// Hiragana (kind 13).
constexpr const Char* HiraganaChars =
    u"\u3042\u3044\u3046\u3048\u304A\u304B\u304D\u304F\u3051\u3053\u3055\u3057\u3059\u305B"
    u"\u305D\u305F\u3061\u3064\u3066\u3068\u306A\u306B\u306C\u306D\u306E\u306F\u3072\u3075"
    u"\u3078\u307B\u307E\u307F\u3080\u3081\u3082\u3084\u3086\u3088\u3089\u308A\u308B\u308C"
    u"\u308D\u308F\u3090\u3091\u3092\u3093\u3094\u304C\u304E\u3050\u3052\u3054\u3056\u3058"
    u"\u305A\u305C\u305E\u3060\u3062\u3065\u3067\u3069\u3070\u3073\u3076\u3079\u307C\u3071"
    u"\u3074\u3077\u307A\u307D\u3041\u3043\u3045\u3047\u3049\u3083\u3085\u3087\u3063\u308E";

// Half-width brackets and quotes (kind 4).
constexpr const Char* HankakuBrackets =
    u"()\uFF62\uFF63{}[]\'\"";

// Half-width punctuation and symbols (kind 5).
constexpr const Char* HankakuSymbols =
    u"\uFF64\uFF61,.\uFF65:;?!\uFF9E\uFF9F\u00B4`\u00A8^_\uFF70\u2010/~|\"()[]{}\uFF62"
    u"\uFF63+-=<>\\$%#&*@\'";

// Full-width punctuation and brackets (kind 9).
constexpr const Char* ZenkakuPunctuation =
    u"\u3001\u3002\uFF0C\uFF0E\uFF1F\uFF01\u2018\u2019\u201C\u201D\uFF08\uFF09\u3014\u3015"
    u"\uFF3B\uFF3D\uFF5B\uFF5D\u3008\u3009\u300A\u300B\u300C\u300D\u300E\u300F\u3010\u3011"
    u"\u301D\u301F\u27EA\u27EB\u3016\u3017\u3014\u3015\u3018\u3019\u301A\u301B\uFF5F\uFF60"
    u"\u2329\u232A";

// Full-width symbols (kind 10); its last entry U+1F200 puts the high surrogate U+D83C in the list.
constexpr const Char* ZenkakuSymbols =
    u"\u30FB\uFF1A\uFF1B\u00B4\uFF40\u00A8\uFF3E\uFFE3\uFF3F\u3003\u3007\u2015\u2010\uFF0F"
    u"\uFF3C\uFF5E\u2225\uFF5C\u2026\u2025\uFF0B\uFF0D\u00B1\u00D7\u00F7\uFF1D\u2260\uFF1C"
    u"\uFF1E\u2266\u2267\u221E\u2234\u2642\u2640\u00B0\u2032\u2033\u2103\uFFE5\uFF04\uFFE0"
    u"\uFFE1\uFF05\uFF03\uFF06\uFF0A\uFF20\u00A7\u2606\u2605\u25CB\u25CF\u25CE\u25C7\u25C6"
    u"\u25A1\u25A0\u25B3\u25B2\u25BD\u25BC\u25C9\u203B\u3012\u2192\u2190\u2191\u2193\u3013"
    u"\u2208\u220B\u2286\u2287\u2282\u2283\u222A\u2229\u2227\u2228\uFFE2\u21D2\u21D4\u2200"
    u"\u2203\u2220\u22A5\u2312\u2202\u2207\u2261\u2252\u226A\u226B\u221A\u223D\u221D\u2235"
    u"\u222B\u222C\u212B\u2030\u266F\u266D\u266A\u0391\u0392\u0393\u0394\u0395\u0396\u0397"
    u"\u0398\u0399\u039A\u039B\u039C\u039D\u039E\u039F\u03A0\u03A1\u03A3\u03A4\u03A5\u03A6"
    u"\u03A7\u03A8\u03A9\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB"
    u"\u03BC\u03BD\u03BE\u03BF\u03C0\u03C1\u03C3\u03C4\u03C5\u03C6\u03C7\u03C8\u03C9\u0410"
    u"\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D"
    u"\u041E\u041F\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042A\u042B"
    u"\u042C\u042D\u042E\u042F\u0430\u0431\u0432\u0433\u0434\u0435\u0451\u0436\u0437\u0438"
    u"\u0439\u043A\u043B\u043C\u043D\u043E\u043F\u0440\u0441\u0442\u0443\u0444\u0445\u0446"
    u"\u0447\u0448\u0449\u044A\u044B\u044C\u044D\u044E\u044F\u2500\u2502\u250C\u2510\u2518"
    u"\u2514\u251C\u252C\u2524\u2534\u253C\u2501\u2503\u250F\u2513\u251B\u2517\u2523\u2533"
    u"\u252B\u253B\u254B\u2520\u252F\u2528\u2537\u253F\u251D\u2530\u2525\u2538\u2542\u2460"
    u"\u2461\u2462\u2463\u2464\u2465\u2466\u2467\u2468\u2469\u246A\u246B\u246C\u246D\u246E"
    u"\u246F\u2470\u2471\u2472\u2473\u3251\u3252\u3253\u3254\u3255\u3256\u3257\u3258\u3259"
    u"\u325A\u325B\u325C\u325D\u325E\u325F\u32B1\u32B2\u32B3\u32B4\u32B5\u32B6\u32B7\u32B8"
    u"\u32B9\u32BA\u32BB\u32BC\u32BD\u32BE\u32BF\u2160\u2161\u2162\u2163\u2164\u2165\u2166"
    u"\u2167\u2168\u2169\u00B1\u2252\u2261\u222B\u222E\u2211\u221A\u22A5\u2220\u221F\u22BF"
    u"\u2235\u2229\u222A\u2121\u32A4\u32A5\u32A6\u32A7\u32A8\u3231\u3232\u3239\u00A9\u24B8"
    u"\u24D2\u00AE\u2122\u3036\u3020\u3004\u337E\u337D\u337C\u337B\u32FF\u3377\u3378\u3379"
    u"\u337A\u3388\u3389\u338E\u338F\u3390\u3396\u3397\u3398\u339C\u339D\u339E\u339F\u33A0"
    u"\u33A1\u33A2\u33A3\u33A4\u33A5\u33A6\u33B0\u33B1\u33B2\u33B3\u33C4\u33C8\u33CB\u33CC"
    u"\u33CD\u33DE\u33DF\u3231\u3232\u3233\u3234\u3235\u3236\u3237\u3238\u3239\u323A\u323B"
    u"\u323C\u323D\u323E\u323F\u3300\u3301\u3302\u3303\u3304\u3305\u3306\u3307\u3308\u3309"
    u"\u330A\u330B\u330C\u330D\u330E\u330F\u3310\u3311\u3312\u3313\u3314\u3315\u3316\u3317"
    u"\u3318\u3319\u331A\u331B\u331C\u331D\u331E\u331F\u3320\u3321\u3322\u3323\u3324\u3325"
    u"\u3326\u3327\u3328\u3329\u332A\u332B\u332C\u332D\u332E\u332F\u3330\u3331\u3332\u3333"
    u"\u3334\u3335\u3336\u3337\u3338\u3339\u333A\u333B\u333C\u333D\u333E\u333F\u3340\u3341"
    u"\u3342\u3343\u3344\u3345\u3346\u3347\u3348\u3349\u334A\u334B\u334C\u334D\u334E\u334F"
    u"\u3350\u3351\u3352\u3353\u3354\u3355\u3356\u3357\u337F\U0001F200";

// Small katakana and katakana with the combining semi-voiced mark (kind 12).
constexpr const Char* SmallKatakanaK12B =
    u"\u31F0\u31F1\u31F2\u31F3\u31F4\u31FA\u31FB\u31FC\u31FD\u31FE\u31FF\u31F5\u31F6\u31F7"
    u"\u31F8\u31F9\u30A6\u309A\u30AB\u309A\u30AD\u309A\u30AF\u309A\u30B1\u309A\u30B3\u309A"
    u"\u30BB\u309A\u30C8\u309A\u30C4\u309A\u31F7\u309A\u30B5\u309A\u30E9\u309A\u30EA\u309A"
    u"\u30EB\u309A\u30EC\u309A\u30ED\u309A";

// Kanji-like marks (kind 14).
constexpr const Char* KanjiMarks =
    u"\u3005\u4EDD\u3006\u30F6\u30F5\u303B\u3031\u3032\u3033\u3035\u3034\u3035";

// Characters that must not begin a line.
constexpr const Char* ProhibitTopChars =
    u",\uFF61!?\uFF9E\uFF9F\uFF65\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\u30FC\u309D\u309E"
    u"\u3005\uFF1F\uFF01\u309B\u309C)]}\u2019\u201D\u301F\uFF09\u3015\uFF3D\uFF5D\u3009"
    u"\u300B\u3011\uFF1E\u226B\u300D\u300F\uFF67\uFF68\uFF69\uFF6A\uFF6B\uFF6F\uFF6C\uFF6D"
    u"\uFF6E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u3041\u3043\u3045\u3047"
    u"\u3049\u3063\u3083\u3085\u3087";

constexpr std::u16string_view MailChars =
    u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_.@";
constexpr std::u16string_view UrlChars =
    u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.@/-=%?_&";

struct RKindTable {
    std::array<uint8_t, 65536> Kind{};  // 0: no list holds the element

    RKindTable() {
        Mark(u" ", 1);
        Mark(u"\u3000", 2);
        Mark(HankakuDigits, 3);
        Mark(ZenkakuDigits, 8);
        Mark(HankakuAlphabet, 6);
        Mark(ZenkakuAlphabet, 11);
        Mark(HankakuKatakana, 7);
        Mark(ZenkakuKatakana, 12);
        Mark(HiraganaChars, 13);
        Mark(HankakuBrackets, 4);
        Mark(HankakuSymbols, 5);
        Mark(ZenkakuPunctuation, 9);
        Mark(ZenkakuSymbols, 10);
        Mark(SmallKatakanaK12B, 12);
        Mark(KanjiMarks, 14);
    }
    void Mark(const Char* List, uint8_t K) {
        for (; *List != 0; ++List)
            if (Kind[*List] == 0) Kind[*List] = K;
    }
};

const RKindTable& KindTable() {
    static const RKindTable Table;
    return Table;
}

bool InExtensionKanji(uint32_t Cp) {
    return (Cp >= 0x20000 && Cp <= 0x2A6DF) || (Cp >= 0x2A700 && Cp <= 0x2B81F) ||
           (Cp >= 0x2F800 && Cp <= 0x2FA1F);
}

// The kind of a character from its first element First and code point Cp, once the rules for
// characters of two elements have given Default.
inline int32_t KindOfCodePoint(Char First, uint32_t Cp, int32_t Default) {
    if (const uint8_t K = KindTable().Kind[First]) return K;
    if (Cp >= 0x3190 && Cp <= 0x319F) return 15;
    if ((Cp >= 0x4E00 && Cp <= 0x9FA0) || (Cp >= 0xFA0E && Cp <= 0xFA2D) || (Cp >= 0xFA30 && Cp <= 0xFA6D))
        return 14;
    return Default;
}

// The kind of the visible character Ch (its elements P[0 .. L - 1]).
int32_t KindOfChar(const Char* P, int32_t L) {
    if (L <= 0) return 0;
    const RText Ch(P, L);
    const uint32_t Cp = CodePointAt(Ch, 1);
    int32_t Default = 19;
    if (L >= 2) {
        if (std::u16string_view(SmallKatakanaK12B).find(std::u16string_view(P, static_cast<size_t>(L))) !=
            std::u16string_view::npos)
            Default = 12;
        else if (InExtensionKanji(Cp))
            return 14;
    }
    return KindOfCodePoint(P[0], Cp, Default);
}

int32_t KindAt(RText T, int32_t I, bool Advanced) {
    if (!T.InRange(I)) return 0;
    const RCharSpan Span = CharSpanAt(T, I, Advanced);
    return KindOfChar(T.S + Span.Top - 1, Span.Next - Span.Top);
}

bool InList(std::u16string_view List, Char C) { return List.find(C) != std::u16string_view::npos; }

// Words join letters with digits of the same width.
int32_t ClassOfKind(int32_t K) { return K == 6 ? 3 : K == 11 ? 8 : K; }

int32_t ClassAt(RText T, int32_t I, bool MailMode, bool UrlMode, bool Advanced) {
    if (MailMode && IsHankakuAt(T, I, Advanced) && InList(MailChars, T.At(I))) return 17;
    if (UrlMode && IsHankakuAt(T, I, Advanced) && InList(UrlChars, T.At(I))) return 18;
    return ClassOfKind(KindAt(T, I, Advanced));
}

// ClassAt of a character that is the one element C (not a surrogate): no selector or mark
// follows it, and its kind is that of C.
int32_t ClassOfLoneElement(Char C, bool MailMode, bool UrlMode) {
    if (MailMode && InHankakuRange(C) && InList(MailChars, C)) return 17;
    if (UrlMode && InHankakuRange(C) && InList(UrlChars, C)) return 18;
    return ClassOfKind(KindOfCodePoint(C, C, 19));
}

}  // namespace

int32_t StrKernel::WordClassOfCharAt(RText T, int32_t I, bool MailMode, bool UrlMode, bool Advanced) {
    if (!T.InRange(I)) return 0;
    // Most characters are one element that nothing extends and no joiner links to the one
    // before: its class is that of the element alone, with no stepping.
    const Char C = T.At(I);
    if (!IsHigh(C) && !IsLow(C) &&
        (!Advanced || (CannotExtend(C) && (I == 1 || T.At(I - 1) != ZeroWidthJoiner) &&
                       (I == T.Len || CannotExtend(T.At(I + 1))))))
        return ClassOfLoneElement(C, MailMode, UrlMode);
    // The class of the visible character taken out of the text on its own.
    const RCharSpan Span = CharSpanAt(T, I, Advanced);
    return ClassAt(RText(T.S + Span.Top - 1, Span.Next - Span.Top), 1, MailMode, UrlMode, Advanced);
}

int32_t GetCharKindAt(const String& Text, int32_t I, const RStrOption& Option) {
    return KindAt(RText(Text), I, Option.AdvancedUnicodeEnable);
}

bool IsEmojiAt(const String& Text, int32_t I) {
    const RText T(Text);
    if (!T.InRange(I)) return false;
    const Char C = T.At(I);
    if (C == 0xA9 || C == 0xAE) return true;
    // A keycap: the key, then the enclosing keycap mark, with or without the emoji selector
    // between them. The form with the selector is the one input methods and emoji lists write;
    // taken for text it drew the digit and a missing-glyph box.
    if (C == u'#' || C == u'*' || (C >= u'0' && C <= u'9')) {
        const int32_t Mark = I < T.Len && T.At(I + 1) == 0xFE0F ? I + 2 : I + 1;
        if (Mark <= T.Len && T.At(Mark) == 0x20E3) return true;
    }
    // A flag: two regional indicator letters (a lone one stays a letter).
    if (IsRegionalIndicatorAt(T, I)) return IsRegionalIndicatorAt(T, I + 2);
    const uint32_t Cp = CodePointAt(T, I);
    if (Cp < 0x203C || (Cp >= 0x329A && Cp <= 0x1F003) || Cp > 0x1FAF6) return false;
    struct RRange32 {
        uint32_t First, Last;
    };
    static constexpr RRange32 Emoji[] = {
        {0x203C, 0x203C},   {0x2049, 0x2049},   {0x20E3, 0x20E3},   {0x2122, 0x2122},
        {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x231A, 0x231B},
        {0x2328, 0x2328},   {0x23CF, 0x23CF},   {0x23E9, 0x23F3},   {0x23F8, 0x23FA},
        {0x24C2, 0x24C2},   {0x25AA, 0x25AB},   {0x25B6, 0x25B6},   {0x25C0, 0x25C0},
        {0x25FB, 0x25FE},   {0x2600, 0x2603},   {0x2611, 0x2611},   {0x261D, 0x261D},
        {0x2622, 0x2623},   {0x2626, 0x2626},   {0x262A, 0x262A},   {0x262E, 0x262F},
        {0x2638, 0x2638},   {0x2640, 0x2640},   {0x2642, 0x2642},   {0x2648, 0x2653},
        {0x2660, 0x2660},   {0x2663, 0x2663},   {0x2665, 0x2666},   {0x2668, 0x2668},
        {0x266E, 0x27BF},   {0x2934, 0x2935},   {0x2B05, 0x2B55},   {0x3030, 0x3030},
        {0x303D, 0x303D},   {0x3297, 0x3297},   {0x3299, 0x3299},   {0x1F004, 0x1F004},
        {0x1F0CF, 0x1F0CF}, {0x1F170, 0x1F171}, {0x1F17E, 0x1F17F}, {0x1F18E, 0x1F18E},
        {0x1F191, 0x1F19A}, {0x1F201, 0x1F202}, {0x1F21A, 0x1F21A}, {0x1F22F, 0x1F22F},
        {0x1F232, 0x1F23A}, {0x1F250, 0x1F251}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF},
        {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FA73},
        {0x1FA76, 0x1FA7C}, {0x1FA80, 0x1FA82}, {0x1FA89, 0x1FA95}, {0x1FAA9, 0x1FAAC},
        {0x1FAB7, 0x1FABA}, {0x1FABE, 0x1FABE}, {0x1FAC3, 0x1FAC6}, {0x1FAD7, 0x1FAD9},
        {0x1FADC, 0x1FADC}, {0x1FADF, 0x1FAE7}, {0x1FAE9, 0x1FAE9}, {0x1FAF0, 0x1FAF6},
    };
    // The ranges are in order and apart: the last one that starts at or before Cp is the only
    // one that can hold it. Line breaking asks for every character of a document, and kana and
    // Japanese punctuation lie above most of the ranges.
    const RRange32* After = std::upper_bound(std::begin(Emoji), std::end(Emoji), Cp,
                                             [](uint32_t Value, const RRange32& R) { return Value < R.First; });
    return After != std::begin(Emoji) && Cp <= (After - 1)->Last;
}

int32_t GetWordClassAt(const String& Text, int32_t I, bool MailMode, bool UrlMode, const RStrOption& Option) {
    const RText T(Text);
    if (!T.InRange(I)) return 0;
    return ClassAt(T, I, MailMode, UrlMode, Option.AdvancedUnicodeEnable);
}

bool IsAllHankakuDigits(const String& Text) {
    if (Text.empty()) return false;
    for (Char C : Text)
        if (C < u'0' || C > u'9') return false;
    return true;
}

bool IsAllZenkakuDigits(const String& Text) {
    if (Text.empty()) return false;
    for (Char C : Text)
        if (C < u'０' || C > u'９') return false;
    return true;
}

bool IsProhibitTopChar(const String& Text) {
    return !Text.empty() && std::u16string_view(ProhibitTopChars).find(Text) != std::u16string_view::npos;
}
