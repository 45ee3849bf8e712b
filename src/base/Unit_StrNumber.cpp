// Numbers as text and numbering styles. Stored texts always use ASCII digits and ".", never the
// locale's digits or separators, so setting files read the same on every machine.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/Unit_Str.h"
#include "base/Unit_StrKernel.h"

namespace {

// Writes the decimal digits of Magnitude backwards from End; returns the first written place.
Char* WriteDigits(uint64_t Magnitude, Char* End) {
    // P starts one past the last place and each step moves it down before writing, so End itself
    // is never written. The caller takes End - P as the length, with no terminator involved.
    Char* P = End;
    // The digit is written before the test, so 0 gives "0" and not an empty text.
    do {
        *--P = static_cast<Char>(u'0' + Magnitude % 10);
        Magnitude /= 10;
    } while (Magnitude != 0);
    return P;
}

String Int64ToPlainText(int64_t Value) {
    // The magnitude of an int64 has at most 19 digits and the sign takes one more, so 24 elements
    // are enough.
    Char Buffer[24];
    Char* const End = Buffer + 24;
    // The negation is done in unsigned arithmetic because the lowest int64 has no positive
    // counterpart: -Value would overflow there, while 0 - Value wraps to the right magnitude.
    const uint64_t Magnitude = Value < 0 ? uint64_t(0) - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
    Char* P = WriteDigits(Magnitude, End);
    if (Value < 0) *--P = u'-';
    return String(P, static_cast<size_t>(End - P));
}

}  // namespace

// The most used routine of the library: one String construction, no intermediate texts.
String IntToText(int32_t Value) { return Int64ToPlainText(Value); }

int32_t TextToInt(const String& Text, int32_t Default) {
    const size_t Len = Text.size();
    if (Len > 10) return 0;
    size_t K = 0;
    bool Negative = false;
    if (K < Len && (Text[K] == u'+' || Text[K] == u'-')) {
        Negative = Text[K] == u'-';
        ++K;
    }
    // An empty text and a sign on its own hold no digit, so both give Default.
    if (K == Len) return Default;
    // At most 10 characters get this far, so the sum stays at or below 9999999999. An int64 holds
    // that, and the range test after the loop can look at the true value instead of a wrapped one.
    int64_t Value = 0;
    for (; K < Len; ++K) {
        const Char C = Text[K];
        if (C < u'0' || C > u'9') return Default;
        Value = Value * 10 + (C - u'0');
    }
    if (Negative) Value = -Value;
    if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max())
        return Default;
    return static_cast<int32_t>(Value);
}

// The separator goes before each value but the first, so an empty array gives an empty text and
// nothing trails the last value.
String IntegersToText(const AInteger& Values, const String& Separator) {
    String Result;
    Result.reserve(Values.size() * 4);
    for (size_t K = 0; K < Values.size(); ++K) {
        if (K > 0) Result += Separator;
        Result += IntToText(Values[K]);
    }
    return Result;
}

// Each piece goes through TextToInt with 0 as its default, so an empty or unreadable piece still
// keeps its place in the array. A trailing comma adds no element: "1,,2," gives 1, 0, 2, while an
// empty text gives no elements.
AInteger CommaTextToIntegers(const String& Text) {
    AInteger Result;
    if (Text.empty()) return Result;
    size_t From = 0;
    for (;;) {
        const size_t Comma = Text.find(u',', From);
        if (Comma == String::npos) {
            if (From < Text.size()) Result.push_back(TextToInt(Text.substr(From), 0));
            break;
        }
        Result.push_back(TextToInt(Text.substr(From, Comma - From), 0));
        From = Comma + 1;
    }
    return Result;
}

String IntToZenkakuText(int32_t Value) { return ConvertCharType(IntToText(Value), 0); }

// Writes the number digit by digit without units, so 105 becomes 一〇五. IntToKanjiNumber is the one
// that writes 百 and 十.
String IntToKanjiDigits(int32_t Value) {
    static constexpr Char Kanji[] = u"〇一二三四五六七八九";
    String Result = IntToZenkakuText(Value);
    // The digit's distance from ０ is its index in Kanji, so that string must stay in the order 0
    // to 9. Elements outside the full-width digits, such as a sign, are left as they are.
    for (Char& C : Result)
        if (C >= u'０' && C <= u'９') C = Kanji[C - u'０'];
    return Result;
}

// ---------------------------------------------------------------------------------------------
// Digit grouping
// ---------------------------------------------------------------------------------------------

namespace {

// Pads and groups the digits of a non-negative magnitude; Negative puts "-" in front.
String FormatGrouped(uint64_t Magnitude, bool Negative, int32_t Width, bool Comma, bool ZeroPad,
                     Char Separator) {
    Char Buffer[24];
    Char* const End = Buffer + 24;
    const Char* P = WriteDigits(Magnitude, End);
    String T(P, static_cast<size_t>(End - P));
    // Width counts the minus sign, so a negative number has one place less for digits and padding:
    // -42 at Width 5 with zeros becomes "0042" and then "-0042".
    const int32_t DigitWidth = Width - (Negative ? 1 : 0);
    if (DigitWidth > 0 && static_cast<int32_t>(T.size()) < DigitWidth)
        T.insert(0, static_cast<size_t>(DigitWidth) - T.size(), ZeroPad ? u'0' : u' ');
    // Grouping comes after padding, so it splits the padding too, and separators are added on top
    // of Width: 1234 at Width 6 with zeros is "001234" and ends as "001,234", seven characters.
    if (Comma && T.size() > 3) {
        String G;
        G.reserve(T.size() + T.size() / 3);
        const size_t Len = T.size();
        for (size_t K = 0; K < Len; ++K) {
            // A separator goes before an element when the number of elements left, this one
            // included, is a multiple of three. K > 0 keeps one from leading the text when the
            // length itself is such a multiple.
            if (K > 0 && (Len - K) % 3 == 0) G.push_back(Separator);
            G.push_back(T[K]);
        }
        T.swap(G);
    }
    // The sign is added last, so it is neither padded nor counted as a digit when the groups are
    // formed.
    if (Negative) T.insert(T.begin(), u'-');
    return T;
}

uint64_t Magnitude(int64_t Value) {
    return Value < 0 ? uint64_t(0) - static_cast<uint64_t>(Value) : static_cast<uint64_t>(Value);
}

}  // namespace

// Negative values (no caller passes one) keep their sign in front of the padded, grouped digits.
String IntToTextFormat(int32_t Value, int32_t Width, bool Comma, bool ZeroPad) {
    // Below 1000 a separator can only fall in the padding, so a space is used there: 12 at Width 6
    // with space padding becomes five spaces and "12", without a stray comma.
    const uint64_t M = Magnitude(Value);
    return FormatGrouped(M, Value < 0, Width, Comma, ZeroPad, M >= 1000 ? u',' : u' ');
}

String Int64ToTextFormat(int64_t Value, int32_t Width, bool Comma, bool ZeroPad) {
    return FormatGrouped(Magnitude(Value), Value < 0, Width, Comma, ZeroPad, u',');
}

String IntToCommaText(int32_t Value) { return IntToTextFormat(Value, 0, true, false); }

// ---------------------------------------------------------------------------------------------
// Singles
// ---------------------------------------------------------------------------------------------

String SingleToText(float Value, int32_t Digits, bool Signed) {
    if (std::isnan(Value)) return u"NAN";
    if (std::isinf(Value)) return Value > 0 ? u"INF" : u"-INF";
    if (Digits < 0) Digits = 0;
    if (Digits > 18) Digits = 18;
    // The exact decimal expansion of the value (to 20 places), rounded half away from zero to
    // 7 significant digits and to Digits decimals, the way the settings have always been written.
    char Buffer[64];
    const double Abs = std::fabs(static_cast<double>(Value));
    // A precision of 20 gives one digit, the point and 20 more digits, then the exponent. to_chars
    // writes no terminator, so the next line adds the one that atoi needs further down.
    const std::to_chars_result R =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Abs, std::chars_format::scientific, 20);
    *R.ptr = 0;
    std::string Mantissa;  // 21 significant digits
    const char* Q = Buffer;
    for (; *Q != 'e'; ++Q)
        if (*Q >= '0' && *Q <= '9') Mantissa.push_back(*Q);
    // The exponent counts from the first digit, so one more gives the digits before the point: 123
    // is 1.23e+02 and has 3. Small values go to zero or below: 0.05 is 5e-02 and gives -1, meaning
    // one zero stands between the point and the first digit.
    int32_t IntDigits = std::atoi(Q + 1) + 1;  // digits before the decimal point
    if (Abs == 0) IntDigits = 1;

    String Text;
    if (IntDigits > 7) {
        // Too large for 7 significant digits in fixed form: d.dddddd E+xxx.
        std::string M = Mantissa.substr(0, 7);
        // The eighth digit decides the rounding of the seven kept: 12345678 keeps 1234567, the 8
        // rounds it up, and the text is 1.234568E+007.
        int32_t Exp = IntDigits - 1;
        if (Mantissa[7] >= '5') {
            int32_t K = 6;
            while (K >= 0 && M[K] == '9') M[K--] = '0';
            // If all seven digits were 9 they are now zeros. A 1 goes in front, the last zero is
            // dropped to keep seven digits, and the exponent rises by one.
            if (K >= 0) ++M[K];
            else { M.insert(M.begin(), '1'); M.pop_back(); ++Exp; }
        }
        std::string Out = M.substr(0, 1) + "." + M.substr(1) + "E+";
        std::string E = std::to_string(Exp);
        while (E.size() < 3) E.insert(E.begin(), '0');
        Text = AsciiToString(Out + E);
    } else {
        // Keep is the number of significant digits that survive both limits. For 3.14159 with 2
        // decimals it is 1 + 2 = 3, which leaves "314". It falls below zero when the value starts
        // more than one place past the last decimal, and the result is then zero.
        const int32_t Keep = std::min(7, IntDigits + Digits);
        std::string Kept = Keep > 0 ? Mantissa.substr(0, static_cast<size_t>(Keep)) : std::string();
        // Keep may be exactly 0: no digit is kept, yet the first one can still round up. 0.05 with
        // 1 decimal has Keep 0 and a leading 5, so the carry below makes the text 0.1.
        const bool Up = Keep >= 0 && Mantissa[static_cast<size_t>(Keep)] >= '5';
        if (Keep < 0) Kept.clear();
        if (Up) {
            int32_t K = static_cast<int32_t>(Kept.size()) - 1;
            while (K >= 0 && Kept[static_cast<size_t>(K)] == '9') Kept[static_cast<size_t>(K--)] = '0';
            // When the carry runs past the front, the new leading 1 moves the decimal point as
            // well: 9.96 with 1 decimal goes from "99" to "100" with IntDigits 2, and prints as
            // 10.0.
            if (K >= 0) ++Kept[static_cast<size_t>(K)];
            else { Kept.insert(Kept.begin(), '1'); ++IntDigits; }
        }
        // Places outside Kept read as 0. Negative indexes supply the zeros after the point (0.05
        // with 3 decimals reads places -1, 0 and 1 for "050"), and indexes past the end fill
        // decimals beyond the seventh significant digit.
        auto DigitAt = [&](int32_t Index) -> char {
            return Index >= 0 && Index < static_cast<int32_t>(Kept.size()) ? Kept[static_cast<size_t>(Index)] : '0';
        };
        std::string Out;
        if (IntDigits <= 0) Out = "0";
        else
            for (int32_t K = 0; K < IntDigits; ++K) Out.push_back(DigitAt(K));
        if (Digits > 0) {
            Out.push_back('.');
            for (int32_t K = 0; K < Digits; ++K) Out.push_back(DigitAt(IntDigits + K));
        }
        // The minus depends on the rounded digits, not on the value alone, so -0.004 with 2
        // decimals is written 0.00 and not -0.00.
        bool AllZero = true;
        for (char C : Out) if (C >= '1' && C <= '9') AllZero = false;
        if (Value < 0 && !AllZero) Out.insert(Out.begin(), '-');
        Text = AsciiToString(Out);
    }
    if (Signed) {
        // The prefix follows Value and not the rounded text: 0.001 with 2 decimals is "+0.00",
        // while a true zero gets a space. NAN and INF have returned before this point and carry no
        // such prefix.
        if (Value > 0) Text.insert(Text.begin(), u'+');
        else if (Value == 0) Text.insert(Text.begin(), u' ');
    }
    return Text;
}

float TextToSingle(const String& Text, float Default) {
    if (Text.size() > 10) return 0;
    std::string A;
    for (Char C : Text) {
        // Only ASCII passes, so the narrowing to char loses nothing. Full-width digits lead to
        // Default.
        if (C > 0x7F) return Default;
        A.push_back(static_cast<char>(C));
    }
    size_t B = 0, E = A.size();
    while (B < E && A[B] == ' ') ++B;
    while (E > B && A[E - 1] == ' ') --E;
    // from_chars does not accept a leading plus, so it is skipped here. A minus is left in place
    // for it to read.
    if (B < E && A[B] == '+') ++B;
    const size_t Number = (B < E && A[B] == '-') ? B + 1 : B;
    // Digits or a decimal point must come first: no "inf", "nan" or hexadecimal forms.
    if (Number >= E || !((A[Number] >= '0' && A[Number] <= '9') || A[Number] == '.')) return Default;
    double V = 0;
    const std::from_chars_result R = std::from_chars(A.data() + B, A.data() + E, V, std::chars_format::general);
    // The number must reach the end of the trimmed text: "12a" stops at the a and "0x10" at the x,
    // and both give Default.
    if (R.ec != std::errc() || R.ptr != A.data() + E) return Default;
    // The text is read as a double, so a value can be valid there and still too large for a float.
    // It is caught before the cast.
    if (std::fabs(V) > std::numeric_limits<float>::max()) return Default;
    return static_cast<float>(V);
}

// A Single read from hundredths (0.29) is not exactly the decimal it came from (0.2899999...),
// so a product within float precision of a whole number counts as that number; cutting it
// toward zero would turn 29 hundredths into 28 at every save.
String SingleToHundredthsText(float Value) {
    const double D = static_cast<double>(Value) * 100.0;
    const double Nearest = std::nearbyint(D);
    // The allowance grows with the value, as float error does, and the small constant covers
    // values near zero. 0.29 gives about 28.9999992, within the allowance of 29, so 29 is written;
    // 29.5 is far from a whole number and is cut to 29.
    const double Whole = std::fabs(D - Nearest) <= std::fabs(D) * 1e-6 + 1e-9 ? Nearest : std::trunc(D);
    // Values at or beyond the int32 limits are clamped before the cast, since converting a
    // floating value that does not fit is undefined.
    if (Whole >= 2147483647.0) return IntToText(std::numeric_limits<int32_t>::max());
    if (Whole <= -2147483648.0) return IntToText(std::numeric_limits<int32_t>::min());
    return IntToText(static_cast<int32_t>(Whole));
}

float HundredthsTextToSingle(const String& Text, int32_t DefaultHundredths) {
    // The default is divided along with the parsed number, so it must be given in hundredths too:
    // an unreadable text with 150 gives 1.5.
    return TextToSingle(Text, static_cast<float>(DefaultHundredths)) / 100.0f;
}

// ---------------------------------------------------------------------------------------------
// Numbering styles
// ---------------------------------------------------------------------------------------------

namespace {

// In this and the following lists the place of a character is its number and the length is the
// highest number of the style. Inserting or reordering characters would change the meaning of
// numbers already written.
constexpr const Char* CircledNumbers =
    u"①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳㉑㉒㉓㉔㉕㉖㉗㉘㉙㉚㉛㉜㉝㉞㉟㊱㊲㊳㊴㊵㊶㊷㊸㊹㊺㊻㊼㊽㊾㊿";
constexpr const Char* BlackCircledNumbers = u"❶❷❸❹❺❻❼❽❾❿⓫⓬⓭⓮⓯⓰⓱⓲⓳⓴";
constexpr const Char* RomanNumerals = u"ⅠⅡⅢⅣⅤⅥⅦⅧⅨⅩⅪⅫ";
constexpr const Char* SmallRomanNumerals = u"ⅰⅱⅲⅳⅴⅵⅶⅷⅸⅹⅺⅻ";
constexpr const Char* UpperAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const Char* LowerAlphabet = u"abcdefghijklmnopqrstuvwxyz";
constexpr const Char* HiraganaAiueo =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";
constexpr const Char* KatakanaAiueo =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン";
// The same kana count differently in the two orders: い is 2 in the aiueo list and 1 here.
constexpr const Char* HiraganaIroha =
    u"いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせす";
constexpr const Char* KatakanaIroha =
    u"イロハニホヘトチリヌルヲワカヨタレソツネナラムウヰノオクヤマケフコエテアサキユメミシヱヒモセス";

// Every list holds one element per character.
String NthOfList(std::u16string_view List, int32_t N) {
    // Numbers outside the list give an empty text; nothing wraps or repeats, so 27 in an alphabet
    // style does not become "AA".
    if (N < 1 || N > static_cast<int32_t>(List.size())) return String();
    return String(1, List[static_cast<size_t>(N) - 1]);
}

// A run of several characters is no number of a one-character style ("abc" is a word, not "a").
int32_t PlaceInList(std::u16string_view List, const String& Text) {
    if (Text.size() != 1) return 0;
    const size_t At = List.find(Text);
    // Places count from 1, which leaves 0 free to mean that the text is not in the list.
    return At == std::u16string_view::npos ? 0 : static_cast<int32_t>(At) + 1;
}

}  // namespace

// Each pair of functions below shares one list, so reading undoes writing for every number the
// list covers. The match is exact: "a" is 1 in the lower-case alphabet and 0 in the upper-case
// one.
String IntToCircledNumber(int32_t N) { return NthOfList(CircledNumbers, N); }
int32_t CircledNumberToInt(const String& Text) { return PlaceInList(CircledNumbers, Text); }
String IntToBlackCircledNumber(int32_t N) { return NthOfList(BlackCircledNumbers, N); }
int32_t BlackCircledNumberToInt(const String& Text) { return PlaceInList(BlackCircledNumbers, Text); }
String IntToRomanNumeral(int32_t N) { return NthOfList(RomanNumerals, N); }
int32_t RomanNumeralToInt(const String& Text) { return PlaceInList(RomanNumerals, Text); }
String IntToSmallRomanNumeral(int32_t N) { return NthOfList(SmallRomanNumerals, N); }
int32_t SmallRomanNumeralToInt(const String& Text) { return PlaceInList(SmallRomanNumerals, Text); }
String IntToUpperAlphabet(int32_t N) { return NthOfList(UpperAlphabet, N); }
int32_t UpperAlphabetToInt(const String& Text) { return PlaceInList(UpperAlphabet, Text); }
String IntToLowerAlphabet(int32_t N) { return NthOfList(LowerAlphabet, N); }
int32_t LowerAlphabetToInt(const String& Text) { return PlaceInList(LowerAlphabet, Text); }
String IntToHiraganaAiueo(int32_t N) { return NthOfList(HiraganaAiueo, N); }
int32_t HiraganaAiueoToInt(const String& Text) { return PlaceInList(HiraganaAiueo, Text); }
String IntToKatakanaAiueo(int32_t N) { return NthOfList(KatakanaAiueo, N); }
int32_t KatakanaAiueoToInt(const String& Text) { return PlaceInList(KatakanaAiueo, Text); }
String IntToHiraganaIroha(int32_t N) { return NthOfList(HiraganaIroha, N); }
int32_t HiraganaIrohaToInt(const String& Text) { return PlaceInList(HiraganaIroha, Text); }
String IntToKatakanaIroha(int32_t N) { return NthOfList(KatakanaIroha, N); }
int32_t KatakanaIrohaToInt(const String& Text) { return PlaceInList(KatakanaIroha, Text); }

// ---------------------------------------------------------------------------------------------
// Kanji numerals
// ---------------------------------------------------------------------------------------------

String IntToKanjiNumber(int32_t Value) {
    static constexpr Char Digits[] = u"〇一二三四五六七八九";
    static constexpr const Char* PositionUnits[] = {u"", u"十", u"百", u"千"};
    static constexpr const Char* GroupUnits[] = {u"",   u"万",   u"億",     u"兆",     u"京",   u"垓",
                                                 u"杼", u"穣",   u"溝",     u"澗",     u"正",   u"載",
                                                 u"極", u"恒河沙", u"阿僧祇", u"那由他", u"不可思議"};
    // Zero and negative numbers have no form in this style and give an empty text.
    if (Value <= 0) return String();
    const String D = IntToText(Value);
    const int32_t N = static_cast<int32_t>(D.size());
    String Result;
    // Digits are taken from the ones place leftwards, and each piece goes in front of the result.
    // P is the place within a group of four digits and G the number of the group: 12034 builds 四,
    // 三十, 二千 and 一万, which read 一万二千三十四.
    for (int32_t I = N; I >= 1; --I) {
        const int32_t Digit = D[static_cast<size_t>(I) - 1] - u'0';
        const int32_t P = (N - I) % 4;
        // An int32 has at most ten digits, so G does not exceed 2 and stays well inside
        // GroupUnits.
        const int32_t G = (N - I) / 4;
        String Piece;
        if (Digit == 0) {
            // A zero writes no digit, but in the last place of a group it must still write the
            // unit if the group holds anything: 100000 needs 万 after its 十. In 100000000 the 万
            // group is all zeros and is left out, giving 一億.
            if (P == 0) {
                bool AnyDigit = false;
                // The leading group can be shorter than four digits, so K may start below 1; the
                // test in the loop skips those places.
                for (int32_t K = I - 3; K <= I; ++K)
                    if (K >= 1 && D[static_cast<size_t>(K) - 1] != u'0') AnyDigit = true;
                if (AnyDigit) Piece = GroupUnits[G];
            }
        } else if (Digit == 1 && P != 0) {
            // A one is not spoken before 十, 百 or 千, but it is kept in the last place of a group:
            // 1111 is 千百十一, and 10000 is 一万.
            Piece = PositionUnits[P];
        } else {
            Piece = Digits[Digit];
            Piece += P == 0 ? GroupUnits[G] : PositionUnits[P];
        }
        Result.insert(0, Piece);
    }
    return Result;
}

// Reads the digit-by-digit form that IntToKanjiDigits writes: 二三 becomes "23" and then 23. ASCII
// digits and a sign pass through unchanged. A unit such as 十 is not converted, so TextToInt meets
// a non-digit and gives 0.
int32_t KanjiNumberToInt(const String& Text) {
    static constexpr std::u16string_view Kanji = u"〇一二三四五六七八九";
    if (Text.empty()) return 0;
    String Ascii = Text;
    for (Char& C : Ascii) {
        const size_t At = Kanji.find(C);
        if (At != std::u16string_view::npos) C = static_cast<Char>(u'0' + At);
    }
    return TextToInt(Ascii, 0);
}

// ---------------------------------------------------------------------------------------------
// Code-point names
// ---------------------------------------------------------------------------------------------

int32_t HexDigitValue(Char C) {
    if (C >= u'0' && C <= u'9') return C - u'0';
    if (C >= u'A' && C <= u'F') return C - u'A' + 10;
    if (C >= u'a' && C <= u'f') return C - u'a' + 10;
    // Valid digits give 0 to 15, so callers must test for -1 before shifting or adding the result.
    return -1;
}

String IntToHexText(uint32_t Value, int32_t Digits) {
    static constexpr char16_t HexDigits[] = u"0123456789ABCDEF";
    String Text(static_cast<size_t>(Digits > 0 ? Digits : 0), u'0');
    // Fills from the right, four bits at a time, and always gives exactly Digits characters. Short
    // values keep their leading zeros and higher bits are dropped: 0x1F600 is "0001F600" with 8
    // digits and "F600" with 4.
    for (size_t I = Text.size(); I > 0; --I, Value >>= 4) Text[I - 1] = HexDigits[Value & 0xFu];
    return Text;
}

String GetCodePointsHexText(const String& Text) {
    // The first code point is read without a further test, so an empty text has to leave here.
    if (Text.empty()) return String();
    const StrKernel::RText T(Text);
    String Result = IntToHexText(StrKernel::CodePointAt(T, 1), 8);
    for (int32_t I = 3; I <= T.Len; ++I) Result += u'_' + IntToHexText(StrKernel::CodePointAt(T, I), 8);
    return Result;
}
