#pragma once
// Text encodings of the files the editor reads and writes, between bytes and UTF-16 Strings.
//
// - teANSI is the desktop's ANSI code page of Japanese Windows, code page 932: Shift-JIS with
//   the NEC and IBM extensions (①, ㈱, 髙), through iconv's "CP932".
// - teEUCJP is EUC-JP with the same extensions (iconv's "EUC-JP-MS"; plain "EUC-JP" lacks them).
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
// Code-page duplicates: a few characters have two byte forms in code page 932 (NEC row 13 and
// IBM extensions, e.g. 87 9A and 81 E6 are both "∵"); reading gives one character and writing
// gives the form the code page prefers, as on the desktop the files come from.

#include <cstdint>

#include "platform/Vcl_Types.h"

enum TTextEncoding : int32_t { teUTF8, teUTF16LE, teUTF16BE, teANSI, teEUCJP, teJIS, teUTF7 };

struct RDecodeResult {
    String Text;
    int64_t InvalidCount = 0;     // invalid byte sequences met, each read as U+FFFD
    int64_t FirstInvalidByte = -1;  // 0-based offset of the first one, -1 when none
    bool IsClean() const { return InvalidCount == 0; }
};

struct REncodeResult {
    TBytes Bytes;
    int64_t UnmappableCount = 0;  // characters the encoding lacks, written as a substitute
};

// Decodes the bytes as they are (a byte-order mark at the start is text here).
RDecodeResult DecodeText(TTextEncoding encoding, const uint8_t* data, size_t size);
inline RDecodeResult DecodeText(TTextEncoding encoding, const TBytes& bytes) {
    return DecodeText(encoding, bytes.data(), bytes.size());
}
// Encodes without a byte-order mark.
REncodeResult EncodeText(TTextEncoding encoding, const String& text);
// The byte-order mark of the encoding; empty for the encodings that have none.
TBytes EncodingPreamble(TTextEncoding encoding);

// Half-width katakana (U+FF61 to U+FF9F) as full-width katakana and punctuation; a voiced or
// semi-voiced sound mark after a kana that takes it joins it (ｶﾞ -> ガ, ﾊﾟ -> パ, ｳﾞ -> ヴ).
String HalfWidthKanaToFullWidth(const String& text);
