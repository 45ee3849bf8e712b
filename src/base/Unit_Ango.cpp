/*
 * Computes a table-driven CRC-32 over UTF-16 text and scrambles text by alphabet substitution and
 * rotation. The checksum passes each kept character, after optional upper-casing, to CrcByte low
 * byte first. Encoding moves each character one place forward in kAlphabet and then rotates the
 * text left; decoding steps back one place and rotates right. Only characters of the alphabet
 * survive the round trip.
 */
#include "base/Unit_Ango.h"

#include <array>

namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        // Reflected CRC-32, lowest bit first: when the bit shifted out is 1, the polynomial is
        // folded in.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        table[n] = c;
    }
    return table;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

inline uint32_t CrcByte(uint32_t crc, uint8_t b) { return kCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8); }


// The scrambler's alphabet: 91 printable ASCII characters (all but the blank, the quotes and the
// backslash) in a fixed order. Values already stored depend on this exact order.
constexpr char16_t kAlphabet[] =
    u"*QEoY<^ieG2DL&:{vsNXV}=TyrSMRnkIFU@+|]4PH5;qa%tbW_`zx3,?K7Bwf#J9C[c1h-d)0AO>Z$~u./p8lj(6m!g";
constexpr int kAlphabetLength = 91;
static_assert(sizeof(kAlphabet) / sizeof(kAlphabet[0]) == kAlphabetLength + 1);

// 0-based place of every ASCII character in the alphabet, -1 when absent.
constexpr std::array<int8_t, 128> MakeAlphabetIndex() {
    std::array<int8_t, 128> index{};
    for (auto& i : index) i = -1;
    for (int p = 0; p < kAlphabetLength; ++p) index[kAlphabet[p]] = static_cast<int8_t>(p);
    return index;
}

constexpr std::array<int8_t, 128> kAlphabetIndex = MakeAlphabetIndex();

int AlphabetPlace(Char c) { return c < 128 ? kAlphabetIndex[c] : -1; }

constexpr size_t kRotation = 5;

}  // namespace

bool IsChecksumWhiteSpace(Char c) {
    if (c <= 0xFF) return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

uint32_t TextChecksum(const String& Text, bool UpperCase, bool RemoveWhiteSpace) {
    uint32_t crc = 0xFFFFFFFFu;
    bool any = false;
    for (Char c : Text) {
        if (RemoveWhiteSpace && IsChecksumWhiteSpace(c)) continue;
        // Folds ASCII letters only, so é and É still give different checksums.
        if (UpperCase && c >= u'a' && c <= u'z') c = static_cast<Char>(c - (u'a' - u'A'));
        crc = CrcByte(crc, static_cast<uint8_t>(c & 0xFF));
        crc = CrcByte(crc, static_cast<uint8_t>(c >> 8));
        any = true;
    }
    return any ? (crc ^ 0xFFFFFFFFu) : 0;
}

String EncodeAngoText(const String& Text) {
    String r(Text.size(), u'\0');
    for (size_t i = 0; i < Text.size(); ++i) {
        const int p = AlphabetPlace(Text[i]);
        // The last character, g, wraps round to *; one outside the alphabet also becomes * and
        // therefore decodes as g.
        r[i] = p < 0 ? kAlphabet[0] : kAlphabet[(p + 1) % kAlphabetLength];
    }
    // Looking at positions alone, abcdefg becomes fgabcde; five or fewer characters stay in place.
    if (r.size() > kRotation) r = r.substr(kRotation) + r.substr(0, kRotation);
    return r;
}

String DecodeAngoText(const String& Text) {
    String r(Text.size(), u'\0');
    for (size_t i = 0; i < Text.size(); ++i) {
        const int p = AlphabetPlace(Text[i]);
        r[i] = p <= 0 ? kAlphabet[kAlphabetLength - 1] : kAlphabet[p - 1];
    }
    // Encoding keeps the length, so this test agrees with the encoder's, and fgabcde goes back to
    // abcdefg.
    if (r.size() > kRotation) r = r.substr(r.size() - kRotation) + r.substr(0, r.size() - kRotation);
    return r;
}
