// Character-type conversion: full and half width, katakana and hiragana, upper and lower case.
//
// Each conversion is a list of replacement pairs applied one after the other. Replacing one
// element by one element position by position gives the same result as replacing pair after
// pair over the whole text, so every list is composed once into a per-element map and a text is
// converted in one pass. Only the voiced half-width katakana (two elements <-> one) need a look
// at the following element.

#include <array>
#include <memory>
#include <vector>

#include "base/Unit_Str.h"
#include "base/Unit_StrKernel.h"

namespace {

// The replacement tables. In every pair list the i-th element of the first text is replaced by
// the i-th element of the second.
constexpr const Char* VoicedHankaku =
    u"ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟｳﾞ";  // 26 pairs of elements
constexpr const Char* VoicedZenkaku = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポヴ";
constexpr const Char* KatakanaHankaku =
    u"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｯｬｭｮ";
constexpr const Char* KatakanaZenkaku =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンァィゥェォッャュョ";
constexpr const Char* DigitHankaku = u"0123456789";
constexpr const Char* DigitZenkaku = u"０１２３４５６７８９";
// The signs; U+00B4, U+00A8, U+2010 and the backslash map to themselves.
constexpr const Char* SignHankaku =
    u"\uFF64\uFF61\u002C\u002E\uFF65\u003A\u003B\u003F\u0021\uFF9E\uFF9F\u00B4\u0060\u00A8\u005E"
    u"\u005F\uFF70\u2010\u002F\u007E\u007C\u0022\u0028\u0029\u005B\u005D\u007B\u007D\uFF62\uFF63"
    u"\u002B\u002D\u003D\u003C\u003E\u005C\u0024\u0025\u0023\u0026\u002A\u0040\u0027";
constexpr const Char* SignZenkaku =
    u"\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u309B\u309C\u00B4\uFF40\u00A8\uFF3E"
    u"\uFF3F\u30FC\u2010\uFF0F\uFF5E\uFF5C\uFF02\uFF08\uFF09\uFF3B\uFF3D\uFF5B\uFF5D\u300C\u300D"
    u"\uFF0B\uFF0D\uFF1D\uFF1C\uFF1E\u005C\uFF04\uFF05\uFF03\uFF06\uFF0A\uFF20\uFF07";
constexpr const Char* UpperHankaku = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const Char* UpperZenkaku = u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ";
constexpr const Char* LowerHankaku = u"abcdefghijklmnopqrstuvwxyz";
constexpr const Char* LowerZenkaku = u"ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ";
constexpr const Char* Katakana =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヰヱヲンヴ"
    u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォャュョッヮ";
constexpr const Char* Hiragana =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわゐゑをんゔ"
    u"がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉゃゅょっゎ";

// A map of every element to its replacement, stored in pages of 256 so that an untouched range
// costs nothing.
class TCharMap {
public:
    Char Map(Char C) const {
        const Char* Page = FPages[C >> 8].get();
        return Page != nullptr ? Page[C & 0xFF] : C;
    }

    // Applies the pairs of From/To after everything added so far, as a replacement of all
    // occurrences of each pair in turn would.
    void Compose(const Char* From, const Char* To) {
        for (; *From != 0 && *To != 0; ++From, ++To) {
            const Char F = *From, T = *To;
            if (F == T) continue;
            for (Char C : FTouched)
                if (Map(C) == F) Set(C, T);
            if (!Touched(F)) Set(F, T);
        }
    }

private:
    bool Touched(Char C) const {
        for (Char X : FTouched)
            if (X == C) return true;
        return false;
    }
    void Set(Char C, Char To) {
        std::unique_ptr<Char[]>& Page = FPages[C >> 8];
        if (!Page) {
            Page = std::make_unique<Char[]>(256);
            for (int K = 0; K < 256; ++K) Page[K] = static_cast<Char>((C & 0xFF00) | K);
        }
        Page[C & 0xFF] = To;
        if (!Touched(C)) FTouched.push_back(C);
    }

    std::array<std::unique_ptr<Char[]>, 256> FPages;
    std::vector<Char> FTouched;
};

// Voiced half-width katakana: the full-width letter for a base (U+FF61..FF9F) and a mark.
struct RVoicedTable {
    Char ToZenkaku[2][63] = {};        // [0] with U+FF9E, [1] with U+FF9F; 0 = no such letter
    Char ToHankaku[0x5C][2] = {};      // by full-width letter - U+30A0; {0, 0} = none
};

struct RTables {
    RVoicedTable Voiced;
    TCharMap KanaToZenkaku, KanaToHankaku;  // the 55 plain half-width katakana
    TCharMap ToZenkaku, ToHankaku;          // kinds 0 and 1 after the voiced pairs
    TCharMap KataToHira, HiraToKata, ToUpper, ToLower;

    RTables() {
        for (const Char *H = VoicedHankaku, *Z = VoicedZenkaku; *Z != 0; H += 2, ++Z) {
            Voiced.ToZenkaku[H[1] == u'\uFF9F' ? 1 : 0][H[0] - 0xFF61] = *Z;
            Voiced.ToHankaku[*Z - 0x30A0][0] = H[0];
            Voiced.ToHankaku[*Z - 0x30A0][1] = H[1];
        }
        KanaToZenkaku.Compose(KatakanaHankaku, KatakanaZenkaku);
        KanaToHankaku.Compose(KatakanaZenkaku, KatakanaHankaku);
        ToZenkaku.Compose(KatakanaHankaku, KatakanaZenkaku);
        ToHankaku.Compose(KatakanaZenkaku, KatakanaHankaku);
        const Char* const Hankaku[] = {DigitHankaku, SignHankaku, UpperHankaku, LowerHankaku};
        const Char* const Zenkaku[] = {DigitZenkaku, SignZenkaku, UpperZenkaku, LowerZenkaku};
        for (int K = 0; K < 4; ++K) {
            ToZenkaku.Compose(Hankaku[K], Zenkaku[K]);
            ToHankaku.Compose(Zenkaku[K], Hankaku[K]);
        }
        KataToHira.Compose(Katakana, Hiragana);
        HiraToKata.Compose(Hiragana, Katakana);
        ToUpper.Compose(LowerHankaku, UpperHankaku);
        ToUpper.Compose(LowerZenkaku, UpperZenkaku);
        ToLower.Compose(UpperHankaku, LowerHankaku);
        ToLower.Compose(UpperZenkaku, LowerZenkaku);
    }
};

const RTables& Tables() {
    static const RTables T;
    return T;
}

// The full-width letter of a voiced half-width pair at S[K], S[K + 1], or 0.
Char VoicedZenkakuAt(const RVoicedTable& V, const String& S, size_t K) {
    if (K + 1 >= S.size()) return 0;
    const Char Base = S[K], Mark = S[K + 1];
    if (Base < 0xFF61 || Base > 0xFF9F || (Mark != 0xFF9E && Mark != 0xFF9F)) return 0;
    return V.ToZenkaku[Mark == 0xFF9F ? 1 : 0][Base - 0xFF61];
}

// Half to full width: voiced pairs first, then the per-element map. Map, when given, receives
// for every element of the result the 1-based element of Text it came from.
String VoicedThenMap(const String& Text, const TCharMap& Map, AInteger* Origins) {
    const RVoicedTable& V = Tables().Voiced;
    String Result;
    Result.reserve(Text.size());
    if (Origins != nullptr) {
        Origins->clear();
        Origins->reserve(Text.size() + 1);
    }
    for (size_t K = 0; K < Text.size(); ++K) {
        if (Origins != nullptr) Origins->push_back(static_cast<int32_t>(K) + 1);
        if (const Char Z = VoicedZenkakuAt(V, Text, K)) {
            Result.push_back(Z);
            ++K;
        } else {
            Result.push_back(Map.Map(Text[K]));
        }
    }
    return Result;
}

// Full to half width: voiced letters become two elements, the rest goes through the map.
String SplitVoicedThenMap(const String& Text, const TCharMap& Map) {
    const RVoicedTable& V = Tables().Voiced;
    String Result;
    Result.reserve(Text.size());
    for (Char C : Text) {
        if (C > 0x30A0 && C < 0x30A0 + 0x5C && V.ToHankaku[C - 0x30A0][0] != 0) {
            Result.push_back(V.ToHankaku[C - 0x30A0][0]);
            Result.push_back(V.ToHankaku[C - 0x30A0][1]);
        } else {
            Result.push_back(Map.Map(C));
        }
    }
    return Result;
}

String MapEach(const String& Text, const TCharMap& Map) {
    String Result(Text);
    for (Char& C : Result) C = Map.Map(C);
    return Result;
}

}  // namespace

String ReplaceCharsByTable(const String& Text, const String& FromChars, const String& ToChars) {
    const size_t N = FromChars.size() < ToChars.size() ? FromChars.size() : ToChars.size();
    if (Text.empty() || N == 0) return Text;
    TCharMap Map;
    const String From = FromChars.substr(0, N), To = ToChars.substr(0, N);
    // Compose stops at a NUL element; a table holding U+0000 is applied pair by pair instead.
    if (From.find(u'\0') != String::npos || To.find(u'\0') != String::npos) {
        String Result = Text;
        for (size_t K = 0; K < N; ++K)
            for (Char& C : Result)
                if (C == From[K]) C = To[K];
        return Result;
    }
    Map.Compose(From.c_str(), To.c_str());
    return MapEach(Text, Map);
}

String HankakuKatakanaToZenkaku(const String& Text) {
    return VoicedThenMap(Text, Tables().KanaToZenkaku, nullptr);
}

String ZenkakuKatakanaToHankaku(const String& Text) {
    return SplitVoicedThenMap(Text, Tables().KanaToHankaku);
}

String ConvertCharType(const String& Text, int32_t Kind) {
    const RTables& T = Tables();
    switch (Kind) {
        case 0: return VoicedThenMap(Text, T.ToZenkaku, nullptr);
        case 1: return SplitVoicedThenMap(Text, T.ToHankaku);
        case 2: return MapEach(Text, T.KataToHira);
        case 3: return MapEach(Text, T.HiraToKata);
        case 4: return MapEach(Text, T.ToUpper);
        case 5: return MapEach(Text, T.ToLower);
        default: return Text;
    }
}

String StrKernel::FoldText(const String& Text, bool DistinguishWidth, bool DistinguishKana,
                           bool DistinguishCase, AInteger* Origins) {
    const RTables& T = Tables();
    String Result;
    if (!DistinguishWidth) {
        Result = VoicedThenMap(Text, T.ToZenkaku, Origins);
    } else {
        Result = Text;
        if (Origins != nullptr) {
            Origins->resize(Text.size());
            for (size_t K = 0; K < Text.size(); ++K) (*Origins)[K] = static_cast<int32_t>(K) + 1;
        }
    }
    if (!DistinguishKana || !DistinguishCase)
        for (Char& C : Result) {
            if (!DistinguishKana) C = T.KataToHira.Map(C);
            if (!DistinguishCase) C = T.ToUpper.Map(C);
        }
    if (Origins != nullptr) Origins->push_back(static_cast<int32_t>(Text.size()) + 1);
    return Result;
}
