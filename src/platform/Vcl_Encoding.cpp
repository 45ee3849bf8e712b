#include "platform/Vcl_Encoding.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <bit>
#include <bitset>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "Strings are handed to iconv as UTF-16LE bytes");

namespace {

constexpr const char* kAnsiName = "CP932";            // never "SHIFT_JIS": it lacks the NEC and IBM rows
constexpr const char* kEucName = "EUC-JP-MS";         // "EUC-JP" lacks ①, ㈱ and 髙
constexpr const char* kEucStandardName = "EUC-JP";
constexpr const char* kUtf16 = "UTF-16LE";
constexpr const char* kUtf7 = "UTF-7";
constexpr const char* kUtf8 = "UTF-8";
constexpr Char kReplacement = 0xFFFD;
// Decoded elements are handed on in pieces of this size; encoded bytes gather in a buffer of
// twice as many bytes. Bounded, and large enough that the calls per piece do not count.
constexpr size_t kPieceUnits = 65536;
constexpr size_t kPieceBytes = 2 * kPieceUnits;

const char* IconvName(TTextEncoding encoding) {
    switch (encoding) {
        case teANSI: return kAnsiName;
        case teEUCJP: return kEucName;
        case teEUCJPStandard: return kEucStandardName;
        case teUTF7: return kUtf7;
        default: return kUtf8;
    }
}

// Conversion descriptors kept for reuse by the thread that made them: opening one loads the
// table's module and closing the last one unloads it again, which took most of the time of
// reading a short file.
class IconvPool {
public:
    ~IconvPool() {
        for (const Entry& e : FFree) iconv_close(e.cd);
    }
    iconv_t Take(const char* to, const char* from) {
        for (size_t i = 0; i < FFree.size(); ++i) {
            if (FFree[i].to == to && FFree[i].from == from) {
                const iconv_t cd = FFree[i].cd;
                FFree.erase(FFree.begin() + static_cast<std::ptrdiff_t>(i));
                return cd;
            }
        }
        const iconv_t cd = iconv_open(to, from);
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("text encoding not available: ") + from + " -> " + to);
        return cd;
    }
    void Give(const char* to, const char* from, iconv_t cd) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        FFree.push_back(Entry{to, from, cd});
    }

private:
    struct Entry {
        const char* to;  // the names are the constants above: compared by address
        const char* from;
        iconv_t cd;
    };
    std::vector<Entry> FFree;
};

IconvPool& Pool() {
    thread_local IconvPool pool;
    return pool;
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : FTo(to), FFrom(from), FCd(Pool().Take(to, from)) {}
    ~Iconv() { Pool().Give(FTo, FFrom, FCd); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    size_t operator()(char** in, size_t* inLeft, char** out, size_t* outLeft) {
        return iconv(FCd, in, inLeft, out, outLeft);
    }
    // Writes what a stateful encoder still owes (UTF-7's closing "-") and resets the state.
    bool Flush(char** out, size_t* outLeft) {
        return iconv(FCd, nullptr, nullptr, out, outLeft) != static_cast<size_t>(-1);
    }
    void Reset() { iconv(FCd, nullptr, nullptr, nullptr, nullptr); }

private:
    const char* FTo;
    const char* FFrom;
    iconv_t FCd;
};

bool IsHigh(Char c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(Char c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool In(uint8_t b, uint8_t lo, uint8_t hi) { return b >= lo && b <= hi; }

// ---- Codes a table writes back in another form ----
//
// The codes that iconv's tables read as a character they write with other bytes: in code page
// 932 the NEC row 13 duplicates of row 2 (87 90 "≒" is written 81 E0), the NEC-selected IBM rows
// ED and EE (written as the IBM rows FA to FC) and IBM duplicates of NEC row 13 (FA 4A "Ⅰ" is
// written 87 54); in EUC-JP-MS the row 13 duplicates of row 2 and JIS X 0212 forms (8F A2 B7
// "～" is written A1 C1). A test reads and writes back every code of both tables to hold these
// lists to the installed tables. Three-byte EUC-JP codes are written 8F xx yy.
struct CodeRange {
    uint32_t First, Last;
};
constexpr CodeRange kAnsiChanged[] = {
    {0x8790, 0x8792}, {0x8795, 0x8797}, {0x879A, 0x879C}, {0xED40, 0xED7E}, {0xED80, 0xEDFC},
    {0xEE40, 0xEE7E}, {0xEE80, 0xEEEC}, {0xEEEF, 0xEEFC}, {0xFA4A, 0xFA54}, {0xFA58, 0xFA5B},
};
constexpr CodeRange kEucChanged[] = {
    {0xADF0, 0xADF2},     {0xADF5, 0xADF7},     {0xADFA, 0xADFC},     {0x8FA2B7, 0x8FA2B7},
    {0x8FA2F1, 0x8FA2F1}, {0x8FF3FD, 0x8FF3FE}, {0x8FF4A1, 0x8FF4A8}, {0x8FF4AB, 0x8FF4AD},
};

// Two-byte codes by their two bytes, EUC-JP's three-byte codes (8F a b) by their last two.
struct ChangedCodes {
    std::bitset<65536> Two;
    std::bitset<65536> Three;
};

template <size_t N>
ChangedCodes CodesOf(const CodeRange (&ranges)[N]) {
    ChangedCodes r;
    for (const CodeRange& range : ranges) {
        for (uint32_t code = range.First; code <= range.Last; ++code) {
            if (code > 0xFFFF)
                r.Three.set(code & 0xFFFF);
            else
                r.Two.set(code);
        }
    }
    return r;
}

// Null for the encodings whose every code is written back as it was read.
const ChangedCodes* ChangedCodesOf(TTextEncoding encoding) {
    if (encoding == teANSI) {
        static const ChangedCodes ansi = CodesOf(kAnsiChanged);
        return &ansi;
    }
    if (encoding == teEUCJP) {
        static const ChangedCodes euc = CodesOf(kEucChanged);
        return &euc;
    }
    return nullptr;
}

// How many codes of the bytes the table would write back in another form. The bytes end
// between codes; a code cut by their end is not counted.
int64_t CountChangedCodes(TTextEncoding encoding, const ChangedCodes& codes, const uint8_t* p, size_t size) {
    int64_t n = 0;
    size_t i = 0;
    if (encoding == teANSI) {
        while (i < size) {
            const uint8_t a = p[i];
            if ((In(a, 0x81, 0x9F) || In(a, 0xE0, 0xFC)) && i + 1 < size) {
                n += codes.Two[static_cast<size_t>(a << 8 | p[i + 1])];
                i += 2;
            } else {
                ++i;
            }
        }
        return n;
    }
    while (i < size) {
        const uint8_t a = p[i];
        if (a < 0x80) {
            ++i;
        } else if (a == 0x8F && i + 2 < size) {
            n += codes.Three[static_cast<size_t>(p[i + 1] << 8 | p[i + 2])];
            i += 3;
        } else if (In(a, 0xA1, 0xFE) && i + 1 < size) {
            n += codes.Two[static_cast<size_t>(a << 8 | p[i + 1])];
            i += 2;
        } else {
            i += a == 0x8E ? 2 : 1;
        }
    }
    return n;
}

// ---- ISO-2022-JP over code page 932 ----
//
// JIS X 0208 rows and cells map arithmetically to Shift-JIS double bytes, and half-width
// katakana to the single bytes A1..DF, so a JIS stream is read by rewriting it as code page 932
// bytes, and written by rewriting code page 932 bytes as JIS.

void JisToSjis(uint8_t j1, uint8_t j2, uint8_t& s1, uint8_t& s2) {
    const int row = j1 - 0x21;
    s1 = static_cast<uint8_t>(row / 2 + (row < 62 ? 0x81 : 0xC1));
    if (row % 2 == 0)
        s2 = static_cast<uint8_t>(j2 + (j2 >= 0x60 ? 0x20 : 0x1F));
    else
        s2 = static_cast<uint8_t>(j2 + 0x7E);
}

// False for lead bytes beyond the 94 rows (user-defined area and the IBM rows).
bool SjisToJis(uint8_t s1, uint8_t s2, uint8_t& j1, uint8_t& j2) {
    int r;
    if (s1 >= 0x81 && s1 <= 0x9F)
        r = s1 - 0x81;
    else if (s1 >= 0xE0 && s1 <= 0xEF)
        r = s1 - 0xC1;
    else
        return false;
    if (s2 >= 0x40 && s2 <= 0x9E && s2 != 0x7F) {
        j1 = static_cast<uint8_t>(2 * r + 0x21);
        j2 = static_cast<uint8_t>(s2 - (s2 >= 0x80 ? 0x20 : 0x1F));
    } else if (s2 >= 0x9F && s2 <= 0xFC) {
        j1 = static_cast<uint8_t>(2 * r + 0x22);
        j2 = static_cast<uint8_t>(s2 - 0x7E);
    } else {
        return false;
    }
    return true;
}

// The IBM extension rows FA..FC of code page 932 have NEC-selected twins in rows ED..EE (or
// in NEC row 13 and the JIS symbols); code page 50220 writes the twin, which JIS can carry.
bool IbmToNecSelected(uint8_t& s1, uint8_t& s2) {
    const int code = (s1 << 8) | s2;
    auto linear = [](int c) {  // index of a double byte among the valid trail bytes 40..7E, 80..FC
        const int lead = c >> 8, trail = c & 0xFF;
        return (lead * 188) + (trail < 0x80 ? trail - 0x40 : trail - 0x41);
    };
    auto fromLinear = [](int n, uint8_t& a, uint8_t& b) {
        a = static_cast<uint8_t>(n / 188);
        const int t = n % 188;
        b = static_cast<uint8_t>(t < 63 ? t + 0x40 : t + 0x41);
    };
    int target = -1;
    if (code >= 0xFA40 && code <= 0xFA49) target = 0xEEEF + (code - 0xFA40);       // ⅰ..ⅹ
    else if (code >= 0xFA4A && code <= 0xFA53) target = 0x8754 + (code - 0xFA4A);  // Ⅰ..Ⅹ
    else if (code == 0xFA54) target = 0x81CA;                                       // ￢
    else if (code >= 0xFA55 && code <= 0xFA57) target = 0xEEFA + (code - 0xFA55);  // ￤ ＇ ＂
    else if (code == 0xFA58) target = 0x878A;                                       // ㈱
    else if (code == 0xFA59) target = 0x8782;                                       // №
    else if (code == 0xFA5A) target = 0x8784;                                       // ℡
    else if (code == 0xFA5B) target = 0x81E6;                                       // ∵
    else if (code >= 0xFA5C && code <= 0xFC4B) {
        // The 360 kanji, in the same order from ED40.
        fromLinear(linear(0xED40) + (linear(code) - linear(0xFA5C)), s1, s2);
        return true;
    }
    if (target < 0) return false;
    s1 = static_cast<uint8_t>(target >> 8);
    s2 = static_cast<uint8_t>(target & 0xFF);
    return true;
}

// Code page 932 as a table made once from iconv's own: every single byte and every two-byte code
// decoded alone. Reading a Shift-JIS file then costs one lookup per code instead of a pass
// through iconv's conversion steps, with the same characters and the same invalid bytes: a lead
// byte whose pair is no code is invalid on its own and the byte after it is read again.
struct Cp932Table {
    bool Usable = false;               // every code gave one element (else iconv reads)
    std::array<Char, 256> One{};       // a single byte's element
    std::bitset<256> OneValid;         // the byte is a code alone
    std::bitset<256> Lead;             // the byte begins a two-byte code
    std::vector<Char> Two;             // lead << 8 | trail; 0: no code
};

const Cp932Table& Cp932() {
    static const Cp932Table table = [] {
        Cp932Table t;
        const iconv_t cd = iconv_open(kUtf16, kAnsiName);
        if (cd == reinterpret_cast<iconv_t>(-1)) return t;
        // 1: one element; 0: no code; -1: the bytes begin a longer code; -2: anything else.
        const auto decode = [cd](const uint8_t* bytes, size_t n, Char& unit) {
            char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes));
            size_t inLeft = n;
            char out[8];
            char* o = out;
            size_t outLeft = sizeof out;
            const size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
            const int e = errno;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (rc == static_cast<size_t>(-1)) return e == EINVAL ? -1 : e == EILSEQ ? 0 : -2;
            if (inLeft != 0 || o - out != 2) return -2;
            std::memcpy(&unit, out, 2);
            return 1;
        };
        // Every pair of a lead byte at once: one conversion of its 256 pairs, an invalid pair
        // passed over, each converted stretch giving one element per pair. False when the
        // answers cannot be told apart pair by pair (then each pair is decoded alone).
        const auto decodeLead = [cd](uint8_t lead, Char* two) {
            uint8_t pairs[512];
            for (int c = 0; c < 256; ++c) {
                pairs[2 * c] = lead;
                pairs[2 * c + 1] = static_cast<uint8_t>(c);
            }
            Char units[256] = {};
            bool valid[256] = {};
            size_t at = 0;  // the first pair not yet read
            while (at < 256) {
                char* in = reinterpret_cast<char*>(pairs + 2 * at);
                size_t inLeft = 512 - 2 * at;
                char* o = reinterpret_cast<char*>(units + at);
                size_t outLeft = (256 - at) * 2;
                const size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
                const int e = errno;
                const size_t consumed = 512 - 2 * at - inLeft;
                const size_t produced = (256 - at) * 2 - outLeft;
                if (consumed % 2 != 0 || produced != consumed) return false;
                for (size_t k = at; k < at + consumed / 2; ++k) valid[k] = true;
                at += consumed / 2;
                if (rc != static_cast<size_t>(-1)) break;
                if (e != EILSEQ) return false;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                ++at;  // the pair at the failure is no code
            }
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            for (size_t c = 0; c < 256; ++c) {
                if (valid[c] && units[c] == 0) return false;
                two[c] = valid[c] ? units[c] : 0;
            }
            return true;
        };
        bool ok = true;
        t.Two.assign(65536, 0);
        for (int b = 0; b < 256 && ok; ++b) {
            const uint8_t one = static_cast<uint8_t>(b);
            Char unit = 0;
            const int r = decode(&one, 1, unit);
            if (r == 1) {
                t.One[static_cast<size_t>(b)] = unit;
                t.OneValid.set(static_cast<size_t>(b));
            } else if (r == -1) {
                t.Lead.set(static_cast<size_t>(b));
                if (decodeLead(one, t.Two.data() + (b << 8))) continue;
                std::fill_n(t.Two.begin() + (b << 8), 256, Char(0));
                for (int c = 0; c < 256 && ok; ++c) {
                    const uint8_t pair[2] = {one, static_cast<uint8_t>(c)};
                    const int q = decode(pair, 2, unit);
                    if (q == 1 && unit != 0) t.Two[static_cast<size_t>(b << 8 | c)] = unit;
                    else if (q != 0) ok = false;
                }
            } else if (r != 0) {
                ok = false;
            }
        }
        iconv_close(cd);
        t.Usable = ok;
        return t;
    }();
    return table;
}

// Full-width forms of U+FF61..U+FF9F.
constexpr Char kFullKana[63] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C,
};

}  // namespace

// ---- Decoding ----

struct TTextDecoder::Impl {
    explicit Impl(TTextEncoding e) : encoding(e), units(new Char[kPieceUnits]) {
        if (encoding == teJIS)
            cd = std::make_unique<Iconv>(kUtf16, kAnsiName);
        else if (encoding != teUTF16LE && encoding != teUTF16BE)
            cd = std::make_unique<Iconv>(kUtf16, IconvName(encoding));
        changedCodes = ChangedCodesOf(encoding);
    }

    TTextEncoding encoding;
    std::unique_ptr<Iconv> cd;  // the table; for JIS the code page 932 one
    const ChangedCodes* changedCodes = nullptr;
    std::unique_ptr<Char[]> units;  // decoded elements not yet handed to the sink
    size_t used = 0;
    const TDecodeSink* sink = nullptr;
    int64_t consumed = 0;  // bytes of the stream consumed by earlier calls
    int64_t invalid = 0;
    int64_t firstInvalid = -1;
    int64_t changed = 0;
    // ISO-2022-JP: the mode the escapes set, and the current run of characters rewritten as code
    // page 932 bytes, with the stream offset of each byte for the report.
    enum Mode { Ascii, Kanji, Kana };
    Mode mode = Ascii;
    Mode beforeShiftOut = Ascii;
    std::string sjis;
    std::vector<int64_t> origin;

    void Flush() {
        if (used > 0) (*sink)(units.get(), used);
        used = 0;
    }
    void Put(Char c) {
        if (used == kPieceUnits) Flush();
        units[used++] = c;
    }
    void Invalid(int64_t at) {
        if (invalid++ == 0) firstInvalid = at;
        Put(kReplacement);
    }

    // Decodes with iconv. OnInvalid(offset in Data) records an invalid sequence.
    template <typename F>
    size_t DecodeIconv(const uint8_t* data, size_t size, bool last, F&& onInvalid) {
        char* in = const_cast<char*>(reinterpret_cast<const char*>(data));
        size_t inLeft = size;
        while (inLeft > 0) {
            char* out = reinterpret_cast<char*>(units.get() + used);
            size_t outLeft = (kPieceUnits - used) * 2;
            const size_t rc = (*cd)(&in, &inLeft, &out, &outLeft);
            used = static_cast<size_t>(out - reinterpret_cast<char*>(units.get())) / 2;
            if (rc != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) {
                Flush();
            } else if (errno == EILSEQ) {
                onInvalid(size - inLeft);
                ++in;
                --inLeft;
                cd->Reset();
            } else {  // EINVAL: the bytes end inside a sequence
                if (!last) break;
                onInvalid(size - inLeft);
                inLeft = 0;
            }
        }
        return size - inLeft;
    }

    // Code page 932 through its table (Cp932): the rules of DecodeIconv, a lookup per code.
    size_t DecodeCp932(const Cp932Table& t, const uint8_t* data, size_t size, bool last) {
        size_t i = 0;
        while (i < size) {
            if (used == kPieceUnits) Flush();
            const uint8_t b = data[i];
            if (b < 0x80 && t.OneValid[b]) {
                units[used++] = t.One[b];
                ++i;
            } else if (t.Lead[b]) {
                if (i + 1 >= size) {
                    if (!last) break;  // the code goes on in the next piece
                    Invalid(consumed + static_cast<int64_t>(i));
                    i = size;
                    break;
                }
                const Char c = t.Two[static_cast<size_t>(b << 8 | data[i + 1])];
                if (c != 0) {
                    units[used++] = c;
                    i += 2;
                } else {
                    Invalid(consumed + static_cast<int64_t>(i));
                    ++i;
                }
            } else if (t.OneValid[b]) {
                units[used++] = t.One[b];
                ++i;
            } else {
                Invalid(consumed + static_cast<int64_t>(i));
                ++i;
            }
        }
        return i;
    }

    // UTF-8 read here: a well-formed sequence (shortest form, no surrogate, nothing past
    // U+10FFFF) becomes its elements at once; anything else goes to iconv, a few bytes at a
    // time, so that invalid bytes are found, counted and replaced exactly as iconv does. Reading
    // a novel through iconv alone took several times as long.
    size_t DecodeUtf8(const uint8_t* data, size_t size, bool last) {
        constexpr size_t kSlowBytes = 16;  // what iconv is given at a time: a few sequences
        size_t i = 0;
        while (i < size) {
            if (kPieceUnits - used < 2) Flush();
            const uint8_t b = data[i];
            if (b < 0x80) {
                units[used++] = b;
                ++i;
                continue;
            }
            // Japanese text is nearly all three-byte sequences: a whole one is read at once, with
            // the rules below (no overlong form after E0, no surrogate after ED).
            if ((b & 0xF0) == 0xE0 && i + 2 < size) {
                const uint8_t b1 = data[i + 1], b2 = data[i + 2];
                const bool second = b == 0xE0 ? In(b1, 0xA0, 0xBF) : b == 0xED ? In(b1, 0x80, 0x9F) : In(b1, 0x80, 0xBF);
                if (second && (b2 & 0xC0) == 0x80) {
                    units[used++] = static_cast<Char>((b & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F));
                    i += 3;
                    continue;
                }
            }
            // The sequence's length and the range of its second byte (the others are 80..BF).
            size_t length = 0;
            uint8_t lo = 0x80, hi = 0xBF;
            if (In(b, 0xC2, 0xDF)) {
                length = 2;
            } else if (In(b, 0xE0, 0xEF)) {
                length = 3;
                if (b == 0xE0) lo = 0xA0;
                if (b == 0xED) hi = 0x9F;
            } else if (In(b, 0xF0, 0xF4)) {
                length = 4;
                if (b == 0xF0) lo = 0x90;
                if (b == 0xF4) hi = 0x8F;
            }
            bool whole = length > 0 && i + length <= size && In(data[i + 1], lo, hi);
            for (size_t k = 2; whole && k < length; ++k) whole = In(data[i + k], 0x80, 0xBF);
            if (!whole) {
                const size_t end = std::min(size, i + kSlowBytes);
                const size_t done = DecodeIconv(data + i, end - i, last && end == size, [&](size_t at) {
                    Invalid(consumed + static_cast<int64_t>(i + at));
                });
                if (done == 0) break;  // a sequence the piece cuts: it comes again with the next
                i += done;
                continue;
            }
            char32_t c = b & (0xFF >> (length + 1));
            for (size_t k = 1; k < length; ++k) c = (c << 6) | (data[i + k] & 0x3F);
            if (c >= 0x10000) {
                units[used++] = static_cast<Char>(0xD800 + ((c - 0x10000) >> 10));
                units[used++] = static_cast<Char>(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                units[used++] = static_cast<Char>(c);
            }
            i += length;
        }
        return i;
    }

    size_t DecodeUtf16(const uint8_t* data, size_t size, bool last) {
        const bool big = encoding == teUTF16BE;
        const size_t pairs = size / 2;
        for (size_t i = 0; i < pairs;) {
            if (used == kPieceUnits) Flush();
            const size_t n = std::min(pairs - i, kPieceUnits - used);
            const uint8_t* p = data + 2 * i;
            Char* out = units.get() + used;
            if (big) {
                for (size_t k = 0; k < n; ++k) out[k] = static_cast<Char>(p[2 * k] << 8 | p[2 * k + 1]);
            } else {
                std::memcpy(out, p, n * 2);
            }
            used += n;
            i += n;
        }
        if (size % 2 == 0 || !last) return pairs * 2;
        Invalid(consumed + static_cast<int64_t>(size - 1));
        return size;
    }

    // Decodes the gathered code page 932 run of a JIS stream.
    void FlushRun() {
        if (sjis.empty()) return;
        DecodeIconv(reinterpret_cast<const uint8_t*>(sjis.data()), sjis.size(), true,
                    [&](size_t at) { Invalid(origin[at]); });
        sjis.clear();
        origin.clear();
    }
    void RunByte(uint8_t b, size_t at) {
        sjis.push_back(static_cast<char>(b));
        origin.push_back(consumed + static_cast<int64_t>(at));
    }
    void JisInvalid(size_t at) {
        FlushRun();
        Invalid(consumed + static_cast<int64_t>(at));
    }

    size_t DecodeJis(const uint8_t* data, size_t size, bool last) {
        size_t i = 0;
        while (i < size) {
            const uint8_t b = data[i];
            if (b == 0x1B) {
                if (i + 2 >= size && !last) break;  // the escape goes on in the next piece
                if (i + 2 < size && data[i + 1] == '$' && (data[i + 2] == 'B' || data[i + 2] == '@')) {
                    mode = Kanji;
                    i += 3;
                } else if (i + 2 < size && data[i + 1] == '(' &&
                           (data[i + 2] == 'B' || data[i + 2] == 'J' || data[i + 2] == 'H')) {
                    mode = Ascii;
                    i += 3;
                } else if (i + 2 < size && data[i + 1] == '(' && data[i + 2] == 'I') {
                    mode = Kana;
                    i += 3;
                } else {
                    JisInvalid(i);
                    ++i;
                }
                continue;
            }
            if (b == 0x0E) {
                beforeShiftOut = mode == Kana ? beforeShiftOut : mode;
                mode = Kana;
                ++i;
                continue;
            }
            if (b == 0x0F) {
                mode = beforeShiftOut;
                ++i;
                continue;
            }
            if (b >= 0x80) {
                JisInvalid(i);
                ++i;
                continue;
            }
            if (b < 0x21 || b == 0x7F || mode == Ascii) {
                // Controls and blanks are the same in every mode; a line break ends no mode here,
                // but writers return to ASCII before it anyway.
                RunByte(b, i);
                ++i;
            } else if (mode == Kana) {
                if (b <= 0x5F)
                    RunByte(static_cast<uint8_t>(b + 0x80), i);
                else
                    JisInvalid(i);
                ++i;
            } else {  // Kanji
                if (i + 1 >= size && !last) break;
                uint8_t s1, s2;
                if (i + 1 < size && data[i + 1] >= 0x21 && data[i + 1] <= 0x7E) {
                    JisToSjis(b, data[i + 1], s1, s2);
                    RunByte(s1, i);
                    RunByte(s2, i);
                    i += 2;
                } else {
                    JisInvalid(i);
                    ++i;
                }
            }
        }
        FlushRun();
        return i;
    }

    size_t Decode(const uint8_t* data, size_t size, bool last, const TDecodeSink& s) {
        sink = &s;
        size_t n;
        switch (encoding) {
            case teUTF16LE:
            case teUTF16BE: n = DecodeUtf16(data, size, last); break;
            case teJIS: n = DecodeJis(data, size, last); break;
            case teUTF8: n = DecodeUtf8(data, size, last); break;
            case teANSI:
                if (const Cp932Table& t = Cp932(); t.Usable) {
                    n = DecodeCp932(t, data, size, last);
                    break;
                }
                [[fallthrough]];
            default:
                n = DecodeIconv(data, size, last,
                                [&](size_t at) { Invalid(consumed + static_cast<int64_t>(at)); });
                if (last) {
                    // Whatever a stateful decoder still holds.
                    char* out = reinterpret_cast<char*>(units.get() + used);
                    size_t outLeft = (kPieceUnits - used) * 2;
                    cd->Flush(&out, &outLeft);
                    used = static_cast<size_t>(out - reinterpret_cast<char*>(units.get())) / 2;
                }
                break;
        }
        if (changedCodes) changed += CountChangedCodes(encoding, *changedCodes, data, n);
        Flush();
        consumed += static_cast<int64_t>(n);
        sink = nullptr;
        return n;
    }
};

TTextDecoder::TTextDecoder(TTextEncoding encoding) : FImpl(std::make_unique<Impl>(encoding)) {}
TTextDecoder::~TTextDecoder() = default;

size_t TTextDecoder::Decode(const uint8_t* data, size_t size, bool last, const TDecodeSink& sink) {
    return FImpl->Decode(data, size, last, sink);
}
int64_t TTextDecoder::InvalidCount() const { return FImpl->invalid; }
int64_t TTextDecoder::FirstInvalidByte() const { return FImpl->firstInvalid; }
int64_t TTextDecoder::ChangedOnWriteCount() const { return FImpl->changed; }

// ---- Encoding ----

struct TTextEncoder::Impl {
    explicit Impl(TTextEncoding e) : encoding(e), scratch(new uint8_t[kPieceBytes]) {
        if (encoding == teJIS)
            cd = std::make_unique<Iconv>(kAnsiName, kUtf16);
        else if (encoding != teUTF8 && encoding != teUTF16LE && encoding != teUTF16BE)
            cd = std::make_unique<Iconv>(IconvName(encoding), kUtf16);
    }

    TTextEncoding encoding;
    std::unique_ptr<Iconv> cd;  // the table; for JIS the code page 932 one
    std::unique_ptr<uint8_t[]> scratch;
    int64_t unmappable = 0;
    bool kanji = false;  // JIS: in the JIS X 0208 mode
    TBytes sjis;         // JIS: the piece as code page 932 bytes

    static void Append(TBytes& bytes, const uint8_t* from, const uint8_t* to) { bytes.insert(bytes.end(), from, to); }

    void FlushState(TBytes& bytes) {
        char* out = reinterpret_cast<char*>(scratch.get());
        size_t outLeft = kPieceBytes;
        cd->Flush(&out, &outLeft);
        Append(bytes, scratch.get(), reinterpret_cast<uint8_t*>(out));
    }

    // A character the table lacks becomes Substitute and is counted.
    void EncodeIconv(const Char* text, size_t size, TBytes& bytes, std::string_view substitute) {
        char* in = const_cast<char*>(reinterpret_cast<const char*>(text));
        size_t inLeft = size * 2;
        while (inLeft > 0) {
            char* out = reinterpret_cast<char*>(scratch.get());
            size_t outLeft = kPieceBytes;
            const size_t rc = (*cd)(&in, &inLeft, &out, &outLeft);
            Append(bytes, scratch.get(), reinterpret_cast<uint8_t*>(out));
            if (rc != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ (or EINVAL for a high surrogate at the very end): skip one character.
            const size_t unit = (size * 2 - inLeft) / 2;
            const size_t skip = IsHigh(text[unit]) && unit + 1 < size && IsLow(text[unit + 1]) ? 2 : 1;
            FlushState(bytes);
            bytes.insert(bytes.end(), substitute.begin(), substitute.end());
            ++unmappable;
            in += skip * 2;
            inLeft -= skip * 2;
        }
    }

    void EncodeUtf8(const Char* text, size_t size, TBytes& bytes) {
        uint8_t* out = scratch.get();
        size_t k = 0;
        for (size_t i = 0; i < size; ++i) {
            if (k + 4 > kPieceBytes) {
                Append(bytes, out, out + k);
                k = 0;
            }
            const uint32_t c = text[i];
            if (c < 0x80) {
                out[k++] = static_cast<uint8_t>(c);
            } else if (c < 0x800) {
                out[k++] = static_cast<uint8_t>(0xC0 | c >> 6);
                out[k++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
            } else if (IsHigh(static_cast<Char>(c)) && i + 1 < size && IsLow(text[i + 1])) {
                const uint32_t cp = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
                out[k++] = static_cast<uint8_t>(0xF0 | cp >> 18);
                out[k++] = static_cast<uint8_t>(0x80 | (cp >> 12 & 0x3F));
                out[k++] = static_cast<uint8_t>(0x80 | (cp >> 6 & 0x3F));
                out[k++] = static_cast<uint8_t>(0x80 | (cp & 0x3F));
            } else if (IsHigh(static_cast<Char>(c)) || IsLow(static_cast<Char>(c))) {
                // An unpaired surrogate has no UTF-8 form.
                out[k++] = 0xEF;
                out[k++] = 0xBF;
                out[k++] = 0xBD;
                ++unmappable;
            } else {
                out[k++] = static_cast<uint8_t>(0xE0 | c >> 12);
                out[k++] = static_cast<uint8_t>(0x80 | (c >> 6 & 0x3F));
                out[k++] = static_cast<uint8_t>(0x80 | (c & 0x3F));
            }
        }
        Append(bytes, out, out + k);
    }

    void EncodeUtf16(const Char* text, size_t size, TBytes& bytes) {
        if (encoding == teUTF16LE) {
            const auto* p = reinterpret_cast<const uint8_t*>(text);
            Append(bytes, p, p + size * 2);
            return;
        }
        uint8_t* out = scratch.get();
        for (size_t i = 0; i < size;) {
            const size_t n = std::min(size - i, kPieceUnits);
            for (size_t k = 0; k < n; ++k) {
                out[2 * k] = static_cast<uint8_t>(text[i + k] >> 8);
                out[2 * k + 1] = static_cast<uint8_t>(text[i + k] & 0xFF);
            }
            Append(bytes, out, out + 2 * n);
            i += n;
        }
    }

    void ToAscii(TBytes& bytes) {
        if (!kanji) return;
        bytes.insert(bytes.end(), {0x1B, '(', 'B'});
        kanji = false;
    }

    void EncodeJis(const Char* text, size_t size, TBytes& bytes) {
        const String full = HalfWidthKanaToFullWidth(String(text, size));
        sjis.clear();
        EncodeIconv(full.data(), full.size(), sjis, "?");
        const TBytes& s = sjis;
        for (size_t i = 0; i < s.size(); ++i) {
            const uint8_t b = s[i];
            if (b < 0x80) {
                ToAscii(bytes);
                bytes.push_back(b);
                continue;
            }
            uint8_t s1 = b, s2 = i + 1 < s.size() ? s[i + 1] : 0, j1, j2;
            const bool pair = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
            if (pair) ++i;
            if (pair && s1 >= 0xFA) IbmToNecSelected(s1, s2);
            if (pair && SjisToJis(s1, s2, j1, j2)) {
                if (!kanji) {
                    bytes.insert(bytes.end(), {0x1B, '$', 'B'});
                    kanji = true;
                }
                bytes.push_back(j1);
                bytes.push_back(j2);
            } else {  // user-defined characters and the like: not in JIS
                ToAscii(bytes);
                bytes.push_back('?');
                ++unmappable;
            }
        }
    }

    void Encode(const Char* text, size_t size, TBytes& bytes) {
        switch (encoding) {
            case teUTF8: EncodeUtf8(text, size, bytes); break;
            case teUTF16LE:
            case teUTF16BE: EncodeUtf16(text, size, bytes); break;
            case teJIS: EncodeJis(text, size, bytes); break;
            default: EncodeIconv(text, size, bytes, "?"); break;
        }
    }

    void Finish(TBytes& bytes) {
        if (encoding == teJIS)
            ToAscii(bytes);
        else if (cd)
            FlushState(bytes);
    }
};

TTextEncoder::TTextEncoder(TTextEncoding encoding) : FImpl(std::make_unique<Impl>(encoding)) {}
TTextEncoder::~TTextEncoder() = default;

void TTextEncoder::Encode(const Char* text, size_t size, TBytes& bytes) { FImpl->Encode(text, size, bytes); }
void TTextEncoder::Finish(TBytes& bytes) { FImpl->Finish(bytes); }
int64_t TTextEncoder::UnmappableCount() const { return FImpl->unmappable; }

RDecodeResult DecodeText(TTextEncoding encoding, const uint8_t* data, size_t size) {
    RDecodeResult r;
    r.Text.reserve(encoding == teUTF16LE || encoding == teUTF16BE ? size / 2 + 1 : size);
    TTextDecoder decoder(encoding);
    decoder.Decode(data, size, true, [&](const Char* text, size_t n) { r.Text.append(text, n); });
    r.InvalidCount = decoder.InvalidCount();
    r.FirstInvalidByte = decoder.FirstInvalidByte();
    r.ChangedOnWriteCount = decoder.ChangedOnWriteCount();
    return r;
}

RDecodeResult DecodeTextByMark(const uint8_t* data, size_t size) {
    auto marked = [&](std::initializer_list<uint8_t> mark) {
        return size >= mark.size() && std::equal(mark.begin(), mark.end(), data);
    };
    if (marked({0xEF, 0xBB, 0xBF})) return DecodeText(teUTF8, data + 3, size - 3);
    if (marked({0xFF, 0xFE})) return DecodeText(teUTF16LE, data + 2, size - 2);
    if (marked({0xFE, 0xFF})) return DecodeText(teUTF16BE, data + 2, size - 2);
    RDecodeResult utf8 = DecodeText(teUTF8, data, size);
    if (utf8.IsClean()) return utf8;
    return DecodeText(teANSI, data, size);
}

REncodeResult EncodeText(TTextEncoding encoding, const String& text) {
    REncodeResult r;
    TTextEncoder encoder(encoding);
    r.Bytes.reserve(text.size() * (encoding == teUTF8 ? 3 : 2));
    encoder.Encode(text.data(), text.size(), r.Bytes);
    encoder.Finish(r.Bytes);
    r.UnmappableCount = encoder.UnmappableCount();
    return r;
}

TBytes EncodingPreamble(TTextEncoding encoding) {
    switch (encoding) {
        case teUTF8: return {0xEF, 0xBB, 0xBF};
        case teUTF16LE: return {0xFF, 0xFE};
        case teUTF16BE: return {0xFE, 0xFF};
        default: return {};
    }
}

String HalfWidthKanaToFullWidth(const String& text) {
    String r;
    r.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const Char c = text[i];
        if (c < 0xFF61 || c > 0xFF9F) {
            r.push_back(c);
            continue;
        }
        Char full = kFullKana[c - 0xFF61];
        const Char next = i + 1 < text.size() ? text[i + 1] : 0;
        const bool kaToTo = (c >= 0xFF76 && c <= 0xFF84);  // ｶ..ﾄ
        const bool haRow = (c >= 0xFF8A && c <= 0xFF8E);   // ﾊ..ﾎ
        if (next == 0xFF9E && (kaToTo || haRow)) {
            full = static_cast<Char>(full + 1);
            ++i;
        } else if (next == 0xFF9F && haRow) {
            full = static_cast<Char>(full + 2);
            ++i;
        } else if (next == 0xFF9E && c == 0xFF73) {  // ｳﾞ
            full = 0x30F4;
            ++i;
        }
        r.push_back(full);
    }
    return r;
}

