#include <gtest/gtest.h>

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
