#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <random>

#include "TestFiles.h"
#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_String.h"

namespace {

// The UTF-8 source text with CR LF after every line, as the fixtures hold it.
String Source(const std::string& name) {
    const TBytes b = EncodingFixture(name);
    String s = Utf8ToString(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    return StringReplaceAll(s, u"\n", u"\r\n");
}

}  // namespace

// Every encoding reads its fixture cleanly and writes it back byte for byte.
TEST(VclEncoding, FixturesRoundTripByteForByte) {
    struct Row { const char* file; TTextEncoding encoding; const char* source; size_t mark; };
    const Row rows[] = {
        {"cp932.txt", teANSI, "source-jp.txt", 0},
        {"eucjp.txt", teEUCJP, "source-jp.txt", 0},
        {"jis.txt", teJIS, "source-jp.txt", 0},
        {"utf7.txt", teUTF7, "source-utf.txt", 0},
        {"utf8n.txt", teUTF8, "source-utf.txt", 0},
        {"utf8bom.txt", teUTF8, "source-utf.txt", 3},
        {"utf16le.txt", teUTF16LE, "source-utf.txt", 2},
        {"utf16be.txt", teUTF16BE, "source-utf.txt", 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const TBytes file = EncodingFixture(r.file);
        ASSERT_GT(file.size(), 100u);
        const TBytes mark(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(r.mark));
        if (r.mark > 0) {
            EXPECT_EQ(mark, EncodingPreamble(r.encoding));
        }
        const TBytes body(file.begin() + static_cast<std::ptrdiff_t>(r.mark), file.end());
        const RDecodeResult text = DecodeText(r.encoding, body);
        EXPECT_TRUE(text.IsClean()) << "first invalid byte at " << text.FirstInvalidByte;
        String expected = Source(r.source);
        if (r.encoding == teJIS) expected = HalfWidthKanaToFullWidth(expected);
        EXPECT_EQ(text.Text, expected);
        const REncodeResult back = EncodeText(r.encoding, text.Text);
        EXPECT_EQ(back.UnmappableCount, 0);
        EXPECT_EQ(Hex(back.Bytes), Hex(body));
    }
}

// Invalid input is read as U+FFFD and reported with its place; nothing is dropped silently.
TEST(VclEncoding, InvalidBytesAreReportedNotDropped) {
    struct Row { TTextEncoding encoding; std::string bytes; const char16_t* text; int count; int first; };
    const Row rows[] = {
        {teUTF8, "a\xFF" "b", u"a\uFFFDb", 1, 1},
        {teUTF8, "ok\xE3\x81", u"ok\uFFFD", 1, 2},                  // cut inside a sequence
        {teUTF8, "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", 3, 0},       // an encoded surrogate
        {teUTF8, "\xC0\xAF", u"\uFFFD\uFFFD", 2, 0},                 // overlong
        {teUTF8, "\x82\xA0", u"\uFFFD\uFFFD", 2, 0},                 // Shift-JIS read as UTF-8
        {teANSI, "\x82\xA0\x82", u"あ\uFFFD", 1, 2},
        {teANSI, "a\x80" "b\xFD", u"a\uFFFDb\uFFFD", 2, 1},
        {teEUCJP, "\xA4\xA2\xA4", u"あ\uFFFD", 1, 2},
        {teEUCJP, "\x8E\xE0", u"\uFFFD\uFFFD", 2, 0},          // no such half-width kana
        {teUTF16LE, std::string("A\0B", 3), u"A\uFFFD", 1, 2},
        {teJIS, "\x1B$B$\x22\x1B(B\x82", u"あ\uFFFD", 1, 8},
        {teJIS, "a\x1B$Z" "b", u"a\uFFFD$Zb", 1, 1},
        {teJIS, "\x1B$B$", u"\uFFFD", 1, 3},
    };
    for (const Row& r : rows) {
        const RDecodeResult d = DecodeText(r.encoding, Bytes(r.bytes));
        EXPECT_EQ(d.Text, r.text) << Hex(Bytes(r.bytes));
        EXPECT_EQ(d.InvalidCount, r.count) << Hex(Bytes(r.bytes));
        EXPECT_EQ(d.FirstInvalidByte, r.first) << Hex(Bytes(r.bytes));
    }
    EXPECT_TRUE(DecodeText(teUTF8, TBytes()).IsClean());
}

TEST(VclEncoding, UnmappableCharactersAreCountedOnWriting) {
    struct Row { TTextEncoding encoding; String text; std::string bytes; int unmappable; };
    const Row rows[] = {
        {teANSI, u"a𠮟b", "a?b", 1},
        {teANSI, u"〜", "\x81\x60", 0},         // WAVE DASH: best fit to ～, as on the desktop
        {teANSI, u"～①㈱髙", "\x81\x60\x87\x40\x87\x8A\xFB\xFC", 0},
        {teEUCJP, u"①㈱髙", "\xAD\xA1\xAD\xEA\x8F\xF4\xFB", 0},
        {teEUCJP, u"❤️", "??", 2},
        {teJIS, u"ｶﾞ髙𠮟", "\x1B$B%,|b\x1B(B?", 1},
        {teJIS, String(u"\uE000"), "?", 1},  // user-defined area: not in JIS X 0208
        {teUTF8, String(u"a\xD800" "b"), "a\xEF\xBF\xBD" "b", 1},
        {teUTF16LE, String(u"\xD800"), std::string("\x00\xD8", 2), 0},
        {teUTF16BE, String(u"\xDC00" "a"), std::string("\xDC\x00\x00" "a", 4), 0},
        {teUTF7, u"a+b あ", "a+-b +MEI-", 0},
    };
    for (const Row& r : rows) {
        const REncodeResult e = EncodeText(r.encoding, r.text);
        EXPECT_EQ(Hex(e.Bytes), Hex(Bytes(r.bytes))) << StringToUtf8(r.text);
        EXPECT_EQ(e.UnmappableCount, r.unmappable) << StringToUtf8(r.text);
    }
}

// Reading ISO-2022-JP: both kanji escapes, half-width katakana by ESC ( I or SO/SI, and the NEC
// rows the other readers lack.
TEST(VclEncoding, JisReadsEveryEscape) {
    struct Row { std::string bytes; const char16_t* text; };
    const Row rows[] = {
        {"\x1B$@$\"\x1B(Bx", u"あx"},
        {"\x1B(I1\x1B(B", u"ｱ"},
        {"a\x0E" "1\x0F" "b", u"aｱb"},
        {"\x1B$B-!-j|b\x1B(J~", u"①㈱髙~"},
        {"\x1B$B$\"\r\n$\"\x1B(B", u"あ\r\nあ"},
    };
    for (const Row& r : rows) {
        const RDecodeResult d = DecodeText(teJIS, Bytes(r.bytes));
        EXPECT_EQ(d.Text, r.text);
        EXPECT_TRUE(d.IsClean());
    }
    // Code page 932 writes 髙 in its IBM row; JIS carries the NEC-selected twin instead.
    EXPECT_EQ(DecodeText(teANSI, EncodeText(teANSI, u"髙纊ⅰ").Bytes).Text, u"髙纊ⅰ");
    EXPECT_EQ(DecodeText(teJIS, EncodeText(teJIS, u"髙纊ⅰⅠ￢∵㈱").Bytes).Text, u"髙纊ⅰⅠ￢∵㈱");
}

TEST(VclEncoding, HalfWidthKanaBecomeFullWidth) {
    EXPECT_EQ(HalfWidthKanaToFullWidth(u"ｶﾞｷﾞﾊﾟﾋﾞｳﾞｱﾞﾟ｡｢ｰ｣ｦﾝ abc"), u"ガギパビヴア゛゜。「ー」ヲン abc");
    EXPECT_EQ(HalfWidthKanaToFullWidth(u"ﾄﾞﾎﾟﾂﾞ"), u"ドポヅ");
    EXPECT_EQ(HalfWidthKanaToFullWidth(u""), u"");
}

namespace {

// Decodes the bytes cut in two at Cut, passing what the first call leaves unconsumed again
// before the second piece, as a reader of a file does.
RDecodeResult DecodeInTwo(TTextEncoding encoding, const TBytes& bytes, size_t cut) {
    RDecodeResult r;
    TTextDecoder decoder(encoding);
    const TDecodeSink sink = [&](const Char* text, size_t n) { r.Text.append(text, n); };
    const size_t used = decoder.Decode(bytes.data(), cut, false, sink);
    EXPECT_LE(cut - used, 16u) << "only a cut sequence stays behind";
    decoder.Decode(bytes.data() + used, bytes.size() - used, true, sink);
    r.InvalidCount = decoder.InvalidCount();
    r.FirstInvalidByte = decoder.FirstInvalidByte();
    return r;
}

}  // namespace

// Cut anywhere, text read piece by piece is the text read whole: every fixture at every byte,
// and invalid bytes are reported at the same places.
TEST(VclEncoding, DecodingInPiecesEqualsDecodingWhole) {
    struct Row { const char* file; TTextEncoding encoding; };
    const Row rows[] = {
        {"cp932.txt", teANSI},   {"eucjp.txt", teEUCJP},      {"jis.txt", teJIS},          {"utf7.txt", teUTF7},
        {"utf8n.txt", teUTF8},   {"utf16le.txt", teUTF16LE},  {"utf16be.txt", teUTF16BE},
    };
    for (const Row& r : rows) {
        TBytes bytes = EncodingFixture(r.file);
        bytes.insert(bytes.begin() + 40, 0xFF);  // an invalid byte in every encoding
        const RDecodeResult whole = DecodeText(r.encoding, bytes);
        ASSERT_GE(whole.InvalidCount, 1) << r.file;
        for (size_t cut = 0; cut <= bytes.size(); ++cut) {
            const RDecodeResult pieces = DecodeInTwo(r.encoding, bytes, cut);
            ASSERT_EQ(pieces.Text, whole.Text) << r.file << " cut at " << cut;
            ASSERT_EQ(pieces.InvalidCount, whole.InvalidCount) << r.file << " cut at " << cut;
            ASSERT_EQ(pieces.FirstInvalidByte, whole.FirstInvalidByte) << r.file << " cut at " << cut;
        }
    }
    // Nothing to read is no text, in every encoding.
    for (const TTextEncoding e : {teUTF8, teUTF16LE, teUTF16BE, teANSI, teEUCJP, teJIS, teUTF7, teEUCJPStandard}) {
        const RDecodeResult empty = DecodeText(e, nullptr, 0);
        EXPECT_TRUE(empty.Text.empty() && empty.IsClean()) << e;
    }
}

namespace {

// What iconv's own conversion from the encoding reads: an invalid byte is skipped alone and read
// as U+FFFD, and a sequence the end cuts is one invalid place.
RDecodeResult IconvReads(const char* from, const TBytes& bytes) {
    RDecodeResult r;
    const iconv_t cd = iconv_open("UTF-16LE", from);
    char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    size_t inLeft = bytes.size();
    std::u16string out(bytes.size() + 1, u'\0');
    while (inLeft > 0) {
        char* o = reinterpret_cast<char*>(out.data());
        size_t oLeft = out.size() * 2;
        const size_t rc = iconv(cd, &in, &inLeft, &o, &oLeft);
        r.Text.append(out.data(), static_cast<size_t>(o - reinterpret_cast<char*>(out.data())) / 2);
        if (rc != static_cast<size_t>(-1)) break;
        if (r.InvalidCount++ == 0) r.FirstInvalidByte = static_cast<int64_t>(bytes.size() - inLeft);
        r.Text += u'\uFFFD';
        if (errno == EINVAL) break;  // a sequence the end cuts
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return r;
}

}  // namespace

// Code page 932 reads as iconv's own conversion reads, an invalid byte skipped alone: every
// two-byte code (each lead byte with every byte after it) and random bytes, whole and in pieces.
TEST(VclEncoding, CodePage932ReadsAsIconv) {
    const auto Iconv932 = [](const TBytes& bytes) { return IconvReads("CP932", bytes); };
    TBytes every;
    for (int b = 0x80; b < 0x100; ++b)
        for (int c = 0; c < 0x100; ++c) {
            every.push_back(static_cast<uint8_t>(b));
            every.push_back(static_cast<uint8_t>(c));
            every.push_back('a');
        }
    std::mt19937 random(932);
    std::vector<TBytes> inputs{every};
    for (int n = 0; n < 200; ++n) {
        TBytes bytes(1 + random() % 64);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(random() % 3 == 0 ? 0x20 + random() % 0x60 : random());
        inputs.push_back(bytes);
    }
    for (const TBytes& bytes : inputs) {
        const RDecodeResult expected = Iconv932(bytes);
        const RDecodeResult whole = DecodeText(teANSI, bytes);
        ASSERT_EQ(whole.Text, expected.Text);
        ASSERT_EQ(whole.InvalidCount, expected.InvalidCount);
        ASSERT_EQ(whole.FirstInvalidByte, expected.FirstInvalidByte);
        if (bytes.size() > 64) continue;
        for (size_t cut = 0; cut <= bytes.size(); ++cut) {
            const RDecodeResult pieces = DecodeInTwo(teANSI, bytes, cut);
            ASSERT_EQ(pieces.Text, expected.Text) << "cut at " << cut;
            ASSERT_EQ(pieces.InvalidCount, expected.InvalidCount) << "cut at " << cut;
        }
    }
}

// A code is counted as changed on writing exactly when the table writes it back as other bytes:
// every two-byte code of code page 932 and every code of EUC-JP, each decoded alone.
TEST(VclEncoding, CodesWrittenInAnotherFormAreCounted) {
    struct Table { TTextEncoding encoding; int64_t expected; };
    for (const Table& t : {Table{teANSI, 398}, Table{teEUCJP, 24}, Table{teEUCJPStandard, 0}}) {
        std::vector<std::string> codes;
        if (t.encoding == teANSI) {
            for (int a = 0x81; a <= 0xFC; ++a)
                for (int b = 0x40; b <= 0xFC; ++b)
                    if (a < 0xA0 || a > 0xDF) codes.push_back({static_cast<char>(a), static_cast<char>(b)});
        } else {
            for (int a = 0xA1; a <= 0xFE; ++a)
                for (int b = 0xA1; b <= 0xFE; ++b) {
                    codes.push_back({static_cast<char>(a), static_cast<char>(b)});
                    codes.push_back({'\x8F', static_cast<char>(a), static_cast<char>(b)});
                }
        }
        int64_t changed = 0;
        for (const std::string& code : codes) {
            const RDecodeResult read = DecodeText(t.encoding, Bytes(code));
            if (!read.IsClean()) continue;
            const bool writtenBack = EncodeText(t.encoding, read.Text).Bytes == Bytes(code);
            ASSERT_EQ(read.ChangedOnWriteCount, writtenBack ? 0 : 1) << Hex(Bytes(code));
            changed += read.ChangedOnWriteCount;
        }
        EXPECT_EQ(changed, t.expected) << t.encoding;
    }
    // Standard encoders' ～ (8F A2 B7): the extended table reads it and writes A1 C1.
    EXPECT_EQ(Hex(EncodeText(teEUCJP, DecodeText(teEUCJP, Bytes("\x8F\xA2\xB7")).Text).Bytes), "A1 C1 ");
    EXPECT_EQ(Hex(EncodeText(teEUCJPStandard, DecodeText(teEUCJPStandard, Bytes("\x8F\xA2\xB7")).Text).Bytes),
              "8F A2 B7 ");
}

// UTF-8 reads as iconv's own conversion reads, whole and cut anywhere: every byte above 7F before
// a second byte at each edge of the ranges (overlong forms, surrogates, code points past
// U+10FFFF, stray continuation bytes, sequences cut short), each after text; a byte-order mark
// (text here); and random bytes that are mostly UTF-8 with damage in places.
TEST(VclEncoding, Utf8ReadsAsIconv) {
    const std::string valid = "\xEF\xBB\xBF" "漢字かなカナ ASCII ｶﾅ 𠮷野家 \xF4\x8F\xBF\xBF \xEF\xBF\xBF \xC2\x80";
    std::vector<TBytes> inputs{Bytes(valid)};
    for (int b = 0x80; b < 0x100; ++b)
        for (const int c : {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF})
            for (const uint8_t tail : {uint8_t(0x80), uint8_t(0xBF), uint8_t('a')})
                inputs.push_back({'a', static_cast<uint8_t>(b), static_cast<uint8_t>(c), tail, tail, 'z'});
    // A surrogate pair across the edge of the decoder's piece of 65536 elements.
    TBytes edge(65535, 'a');
    for (const char c : std::string("𠮷𠮷z")) edge.push_back(static_cast<uint8_t>(c));
    inputs.push_back(edge);
    std::mt19937 random(8);
    for (int n = 0; n < 300; ++n) {
        TBytes bytes;
        while (bytes.size() < 1 + random() % 48) {
            const size_t from = random() % valid.size();
            const size_t length = 1 + random() % 6;
            for (size_t k = from; k < std::min(valid.size(), from + length); ++k) bytes.push_back(static_cast<uint8_t>(valid[k]));
            if (random() % 4 == 0) bytes.push_back(static_cast<uint8_t>(random()));
        }
        inputs.push_back(bytes);
    }
    for (const TBytes& bytes : inputs) {
        const RDecodeResult expected = IconvReads("UTF-8", bytes);
        const RDecodeResult whole = DecodeText(teUTF8, bytes);
        ASSERT_EQ(whole.Text, expected.Text) << Hex(bytes);
        ASSERT_EQ(whole.InvalidCount, expected.InvalidCount) << Hex(bytes);
        ASSERT_EQ(whole.FirstInvalidByte, expected.FirstInvalidByte) << Hex(bytes);
        if (bytes.size() > 64) continue;
        for (size_t cut = 0; cut <= bytes.size(); ++cut) {
            const RDecodeResult pieces = DecodeInTwo(teUTF8, bytes, cut);
            ASSERT_EQ(pieces.Text, expected.Text) << Hex(bytes) << " cut at " << cut;
            ASSERT_EQ(pieces.InvalidCount, expected.InvalidCount) << Hex(bytes) << " cut at " << cut;
            ASSERT_EQ(pieces.FirstInvalidByte, expected.FirstInvalidByte) << Hex(bytes) << " cut at " << cut;
        }
    }
}
