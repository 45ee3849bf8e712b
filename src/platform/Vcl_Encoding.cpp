#include "platform/Vcl_Encoding.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

static_assert(std::endian::native == std::endian::little,
              "Strings are handed to iconv as UTF-16LE bytes");

namespace {

constexpr const char* kAnsiName = "CP932";      // never "SHIFT_JIS": it lacks the NEC and IBM rows
constexpr const char* kEucName = "EUC-JP-MS";   // "EUC-JP" lacks ①, ㈱ and 髙
constexpr const char* kUtf16 = "UTF-16LE";

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("text encoding not available: ") + from + " -> " + to);
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    size_t operator()(char** in, size_t* inLeft, char** out, size_t* outLeft) {
        return iconv(cd_, in, inLeft, out, outLeft);
    }
    // Writes what a stateful encoder still owes (UTF-7's closing "-") and resets the state.
    bool Flush(char** out, size_t* outLeft) {
        return iconv(cd_, nullptr, nullptr, out, outLeft) != static_cast<size_t>(-1);
    }

private:
    iconv_t cd_;
};

// A growing output buffer for iconv.
class Sink {
public:
    explicit Sink(size_t expected) { buf_.resize(expected < 64 ? 64 : expected); }
    char* Out() { return buf_.data() + used_; }
    size_t Left() const { return buf_.size() - used_; }
    void Advance(char* newOut) { used_ = static_cast<size_t>(newOut - buf_.data()); }
    void Grow() { buf_.resize(buf_.size() * 2); }
    void Append(const void* data, size_t n) {
        while (Left() < n) Grow();
        std::memcpy(Out(), data, n);
        used_ += n;
    }
    size_t Size() const { return used_; }
    const char* Data() const { return buf_.data(); }

private:
    std::string buf_;
    size_t used_ = 0;
};

// One iconv call from In into the sink; iconv's answer, with errno saying why it stopped.
size_t ConvertInto(Iconv& cd, char** in, size_t* inLeft, Sink& sink) {
    char* out = sink.Out();
    size_t outLeft = sink.Left();
    const size_t rc = cd(in, inLeft, &out, &outLeft);
    sink.Advance(out);
    return rc;
}

// Writes what the converter still owes into the sink, growing it as needed.
void FlushInto(Iconv& cd, Sink& sink) {
    for (;;) {
        char* out = sink.Out();
        size_t outLeft = sink.Left();
        const bool ok = cd.Flush(&out, &outLeft);
        sink.Advance(out);
        if (ok || errno != E2BIG) break;
        sink.Grow();
    }
}

void AppendDecoded(RDecodeResult& r, const Sink& sink) {
    const size_t units = sink.Size() / 2;
    const size_t at = r.Text.size();
    r.Text.resize(at + units);
    std::memcpy(r.Text.data() + at, sink.Data(), units * 2);
}

void NoteInvalid(RDecodeResult& r, int64_t offset) {
    if (r.InvalidCount++ == 0) r.FirstInvalidByte = offset;
}

// Decodes with iconv into r.Text (appended). Base is the offset of Data in the whole input, for
// the report.
void DecodeIconv(const char* from, const uint8_t* data, size_t size, int64_t base, RDecodeResult& r) {
    if (size == 0) return;
    Iconv cd(kUtf16, from);
    Sink sink(size * 2 + 16);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(data));
    size_t inLeft = size;
    const Char replacement = 0xFFFD;
    while (inLeft > 0) {
        if (ConvertInto(cd, &in, &inLeft, sink) != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            sink.Grow();
        } else if (errno == EILSEQ) {
            NoteInvalid(r, base + static_cast<int64_t>(size - inLeft));
            sink.Append(&replacement, 2);
            ++in;
            --inLeft;
            cd(nullptr, nullptr, nullptr, nullptr);
        } else {  // EINVAL: the input ends inside a sequence
            NoteInvalid(r, base + static_cast<int64_t>(size - inLeft));
            sink.Append(&replacement, 2);
            inLeft = 0;
        }
    }
    FlushInto(cd, sink);
    AppendDecoded(r, sink);
}

bool IsHigh(Char c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(Char c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Encodes with iconv; a character the target lacks becomes Substitute and is counted.
REncodeResult EncodeIconv(const char* to, const String& text, std::string_view substitute) {
    REncodeResult r;
    if (text.empty()) return r;
    Iconv cd(to, kUtf16);
    Sink sink(text.size() * 3 + 16);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    size_t inLeft = text.size() * 2;
    while (inLeft > 0) {
        if (ConvertInto(cd, &in, &inLeft, sink) != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            sink.Grow();
            continue;
        }
        // EILSEQ (or EINVAL for a high surrogate at the very end): skip one character.
        const size_t unit = (text.size() * 2 - inLeft) / 2;
        size_t skip = 1;
        if (IsHigh(text[unit]) && unit + 1 < text.size() && IsLow(text[unit + 1])) skip = 2;
        FlushInto(cd, sink);
        sink.Append(substitute.data(), substitute.size());
        ++r.UnmappableCount;
        in += skip * 2;
        inLeft -= skip * 2;
    }
    FlushInto(cd, sink);
    r.Bytes.assign(reinterpret_cast<const uint8_t*>(sink.Data()),
                   reinterpret_cast<const uint8_t*>(sink.Data()) + sink.Size());
    return r;
}

RDecodeResult DecodeUtf16(const uint8_t* data, size_t size, bool bigEndian) {
    RDecodeResult r;
    const size_t units = size / 2;
    r.Text.resize(units);
    if (bigEndian) {
        for (size_t i = 0; i < units; ++i)
            r.Text[i] = static_cast<Char>((data[2 * i] << 8) | data[2 * i + 1]);
    } else {
        std::memcpy(r.Text.data(), data, units * 2);
    }
    if (size % 2) {
        NoteInvalid(r, static_cast<int64_t>(size - 1));
        r.Text.push_back(0xFFFD);
    }
    return r;
}

TBytes EncodeUtf16(const String& text, bool bigEndian) {
    TBytes b(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const Char c = text[i];
        b[2 * i + (bigEndian ? 1 : 0)] = static_cast<uint8_t>(c & 0xFF);
        b[2 * i + (bigEndian ? 0 : 1)] = static_cast<uint8_t>(c >> 8);
    }
    return b;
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

RDecodeResult DecodeJis(const uint8_t* data, size_t size) {
    enum Mode { Ascii, Kanji, Kana };
    RDecodeResult r;
    r.Text.reserve(size);
    std::string sjis;             // the current run, rewritten as code page 932
    std::vector<int64_t> origin;  // input offset of each byte of the run, for the report
    sjis.reserve(size);
    auto flush = [&] {
        if (sjis.empty()) return;
        RDecodeResult part;
        DecodeIconv(kAnsiName, reinterpret_cast<const uint8_t*>(sjis.data()), sjis.size(), 0, part);
        r.Text += part.Text;
        if (part.InvalidCount > 0) {
            if (r.InvalidCount == 0) r.FirstInvalidByte = origin[static_cast<size_t>(part.FirstInvalidByte)];
            r.InvalidCount += part.InvalidCount;
        }
        sjis.clear();
        origin.clear();
    };
    auto invalid = [&](size_t at) {
        flush();
        NoteInvalid(r, static_cast<int64_t>(at));
        r.Text.push_back(0xFFFD);
    };
    Mode mode = Ascii, beforeShiftOut = Ascii;
    size_t i = 0;
    while (i < size) {
        const uint8_t b = data[i];
        if (b == 0x1B) {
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
                invalid(i);
                ++i;
            }
            continue;
        }
        if (b == 0x0E) { beforeShiftOut = mode == Kana ? beforeShiftOut : mode; mode = Kana; ++i; continue; }
        if (b == 0x0F) { mode = beforeShiftOut; ++i; continue; }
        if (b >= 0x80) { invalid(i); ++i; continue; }
        if (b < 0x21 || b == 0x7F || mode == Ascii) {
            // Controls and blanks are the same in every mode; a line break ends no mode here,
            // but writers return to ASCII before it anyway.
            sjis.push_back(static_cast<char>(b));
            origin.push_back(static_cast<int64_t>(i));
            ++i;
        } else if (mode == Kana) {
            if (b <= 0x5F) {
                sjis.push_back(static_cast<char>(b + 0x80));
                origin.push_back(static_cast<int64_t>(i));
            } else {
                invalid(i);
            }
            ++i;
        } else {  // Kanji
            uint8_t s1, s2;
            if (i + 1 < size && data[i + 1] >= 0x21 && data[i + 1] <= 0x7E) {
                JisToSjis(b, data[i + 1], s1, s2);
                sjis.push_back(static_cast<char>(s1));
                sjis.push_back(static_cast<char>(s2));
                origin.push_back(static_cast<int64_t>(i));
                origin.push_back(static_cast<int64_t>(i));
                i += 2;
            } else {
                invalid(i);
                ++i;
            }
        }
    }
    flush();
    return r;
}

REncodeResult EncodeJis(const String& text) {
    REncodeResult sjis = EncodeIconv(kAnsiName, HalfWidthKanaToFullWidth(text), "?");
    REncodeResult r;
    r.UnmappableCount = sjis.UnmappableCount;
    r.Bytes.reserve(sjis.Bytes.size() + 16);
    bool kanji = false;
    auto toAscii = [&] {
        if (!kanji) return;
        r.Bytes.insert(r.Bytes.end(), {0x1B, '(', 'B'});
        kanji = false;
    };
    const TBytes& s = sjis.Bytes;
    for (size_t i = 0; i < s.size(); ++i) {
        const uint8_t b = s[i];
        if (b < 0x80) {
            toAscii();
            r.Bytes.push_back(b);
            continue;
        }
        uint8_t s1 = b, s2 = i + 1 < s.size() ? s[i + 1] : 0, j1, j2;
        const bool pair = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        if (pair) ++i;
        if (pair && s1 >= 0xFA) IbmToNecSelected(s1, s2);
        if (pair && SjisToJis(s1, s2, j1, j2)) {
            if (!kanji) {
                r.Bytes.insert(r.Bytes.end(), {0x1B, '$', 'B'});
                kanji = true;
            }
            r.Bytes.push_back(j1);
            r.Bytes.push_back(j2);
        } else {  // user-defined characters and the like: not in JIS
            toAscii();
            r.Bytes.push_back('?');
            ++r.UnmappableCount;
        }
    }
    toAscii();
    return r;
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

RDecodeResult DecodeText(TTextEncoding encoding, const uint8_t* data, size_t size) {
    switch (encoding) {
        case teUTF16LE: return DecodeUtf16(data, size, false);
        case teUTF16BE: return DecodeUtf16(data, size, true);
        case teJIS: return DecodeJis(data, size);
        default: break;
    }
    const char* name = encoding == teANSI ? kAnsiName
                     : encoding == teEUCJP ? kEucName
                     : encoding == teUTF7 ? "UTF-7"
                                          : "UTF-8";
    RDecodeResult r;
    r.Text.reserve(size);
    DecodeIconv(name, data, size, 0, r);
    return r;
}

REncodeResult EncodeText(TTextEncoding encoding, const String& text) {
    switch (encoding) {
        case teUTF16LE: return REncodeResult{EncodeUtf16(text, false), 0};
        case teUTF16BE: return REncodeResult{EncodeUtf16(text, true), 0};
        case teJIS: return EncodeJis(text);
        case teANSI: return EncodeIconv(kAnsiName, text, "?");
        case teEUCJP: return EncodeIconv(kEucName, text, "?");
        case teUTF7: return EncodeIconv("UTF-7", text, "?");
        case teUTF8: break;
    }
    return EncodeIconv("UTF-8", text, "\xEF\xBF\xBD");
}

TBytes EncodingPreamble(TTextEncoding encoding) {
    switch (encoding) {
        case teUTF8: return {0xEF, 0xBB, 0xBF};
        case teUTF16LE: return {0xFF, 0xFE};
        case teUTF16BE: return {0xFE, 0xFF};
        default: return {};
    }
}
