#pragma once
// Text encodings of the files the editor reads and writes, between bytes and UTF-16 Strings.
//
// - teANSI is the desktop's ANSI code page of Japanese Windows, code page 932: Shift-JIS with
//   the NEC and IBM extensions (①, ㈱, 髙), through iconv's "CP932".
// - teEUCJP is EUC-JP with the same extensions (iconv's "EUC-JP-MS"; plain "EUC-JP" lacks them).
//   teEUCJPStandard is EUC-JP as standard encoders write it (iconv's "EUC-JP": JIS X 0208, JIS
//   X 0212 and half-width katakana); it writes back every code it reads, among them the JIS X
//   0212 forms (～ as 8F A2 B7) that teEUCJP reads but writes in another form.
// - teJIS is ISO-2022-JP as code page 50220 writes it: ASCII and JIS X 0208 including the NEC
//   row 13 and the NEC-selected IBM extensions; half-width katakana are written full-width,
//   since the 7-bit form has no place for them. Reading also takes half-width katakana after
//   ESC ( I or between SO and SI.
// - teUTF7, teUTF8, teUTF16LE and teUTF16BE as their names say; UTF-16 is taken element by
//   element, so every String, even one with an unpaired surrogate, round-trips.
//
// Decoding never drops bytes silently: a byte sequence that is invalid in the encoding becomes
// U+FFFD and is counted, so a caller can warn before a save would lose it. Encoding replaces a
// character the encoding lacks by "?" (U+FFFD in UTF-8) and counts it.
//
// Code-page duplicates: a few characters have two byte forms in a table (in code page 932 NEC
// row 13 and IBM extensions, e.g. 87 9A and 81 E6 are both "∵"; in teEUCJP the JIS X 0212
// forms of ～ and the Roman numerals); reading gives one character and writing gives the form
// the table prefers, as on the desktop the files come from. Decoding counts the codes it met
// that the same table would write back in another form (ChangedOnWriteCount).
//
// Both directions work piece by piece (TTextDecoder, TTextEncoder), so a file of any size
// passes through a small buffer; DecodeText and EncodeText do a whole text at once.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Vcl_Types.h"

// Members are only ever added at the end.
enum TTextEncoding : int32_t { teUTF8, teUTF16LE, teUTF16BE, teANSI, teEUCJP, teJIS, teUTF7, teEUCJPStandard };

struct RDecodeResult {
    String Text;
    int64_t InvalidCount = 0;         // invalid byte sequences met, each read as U+FFFD
    int64_t FirstInvalidByte = -1;    // 0-based offset of the first one, -1 when none
    int64_t ChangedOnWriteCount = 0;  // codes read that the table writes back as other bytes
    bool IsClean() const { return InvalidCount == 0; }
};

struct REncodeResult {
    TBytes Bytes;
    int64_t UnmappableCount = 0;  // characters the encoding lacks, written as a substitute
};

// Receives decoded text piece by piece; a piece may end inside a surrogate pair.
using TDecodeSink = std::function<void(const Char* text, size_t size)>;

// Decodes a byte stream handed over in pieces. A piece may end inside a multi-byte sequence or
// an escape sequence: Decode then leaves those bytes unconsumed, and the caller passes them
// again at the start of the next piece. The byte-order mark is text here.
class TTextDecoder {
public:
    explicit TTextDecoder(TTextEncoding encoding);
    ~TTextDecoder();
    TTextDecoder(const TTextDecoder&) = delete;
    TTextDecoder& operator=(const TTextDecoder&) = delete;

    // Decodes the bytes, handing the text to the sink, and returns the number of bytes consumed.
    // With Last the input ends here: everything is consumed, a sequence left open being invalid.
    size_t Decode(const uint8_t* data, size_t size, bool last, const TDecodeSink& sink);
    int64_t InvalidCount() const;
    int64_t FirstInvalidByte() const;  // offset in the whole stream, -1 when none
    int64_t ChangedOnWriteCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
};

// Encodes text handed over in pieces, appending the bytes (without byte-order mark) to a byte
// list. Pieces end between characters (a line, a line break).
class TTextEncoder {
public:
    explicit TTextEncoder(TTextEncoding encoding);
    ~TTextEncoder();
    TTextEncoder(const TTextEncoder&) = delete;
    TTextEncoder& operator=(const TTextEncoder&) = delete;

    void Encode(const Char* text, size_t size, TBytes& bytes);
    // Ends the text: what a stateful encoding still owes (UTF-7's closing "-").
    void Finish(TBytes& bytes);
    int64_t UnmappableCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> FImpl;
};

// Decodes the bytes as they are (a byte-order mark at the start is text here).
RDecodeResult DecodeText(TTextEncoding encoding, const uint8_t* data, size_t size);
inline RDecodeResult DecodeText(TTextEncoding encoding, const TBytes& bytes) {
    return DecodeText(encoding, bytes.data(), bytes.size());
}
// Text of a file that may come from anywhere: by its byte-order mark (UTF-8, UTF-16 LE or BE;
// the mark is not part of the text), else UTF-8 when the bytes are valid UTF-8, else code page
// 932.
RDecodeResult DecodeTextByMark(const uint8_t* data, size_t size);
// Encodes without a byte-order mark.
REncodeResult EncodeText(TTextEncoding encoding, const String& text);
// The byte-order mark of the encoding; empty for the encodings that have none.
TBytes EncodingPreamble(TTextEncoding encoding);

// Half-width katakana (U+FF61 to U+FF9F) as full-width katakana and punctuation; a voiced or
// semi-voiced sound mark after a kana that takes it joins it (ｶﾞ -> ガ, ﾊﾟ -> パ, ｳﾞ -> ヴ).
String HalfWidthKanaToFullWidth(const String& text);
