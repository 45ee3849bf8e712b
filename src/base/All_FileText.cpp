// Text files in every encoding: reading a file into lines, writing lines to a file, guessing the
// encoding of an unknown file from its first bytes, and telling text files from binary ones.

#include <new>

#include "base/All_File.h"
#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

constexpr int32_t kDetectBytes = 512;
constexpr int32_t kBinaryTestBytes = 4096;

bool In(uint8_t b, uint8_t lo, uint8_t hi) { return b >= lo && b <= hi; }

// The extension without the dot, of the name part only.
String ExtensionOf(const String& name) {
    const size_t slash = name.rfind(u'/');
    const size_t from = slash == String::npos ? 0 : slash + 1;
    const size_t dot = name.rfind(u'.');
    if (dot == String::npos || dot < from) return String();
    return name.substr(dot + 1);
}

bool StartsWith(const TBytes& bytes, const TBytes& prefix) {
    return !prefix.empty() && bytes.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Decodes a whole file in the kind's encoding; the encoding's own byte-order mark at the start
// is skipped, any other leading bytes are text.
RDecodeResult DecodeFile(const TBytes& bytes, TEncodeKind kind) {
    const TTextEncoding encoding = All_EncodeKindToEncoding(kind);
    const size_t skip = StartsWith(bytes, EncodingPreamble(encoding)) ? EncodingPreamble(encoding).size() : 0;
    return DecodeText(encoding, bytes.data() + skip, bytes.size() - skip);
}

TBytes ReadWholeFile(const String& fileName) {
    TBytes bytes;
    if (!ReadFileBytes(fileName, bytes)) throw EFileError("cannot read the file " + StringToUtf8(fileName));
    return bytes;
}

void Report(RTextFileReport* report, const RDecodeResult& text) {
    if (!report) return;
    report->InvalidByteCount = text.InvalidCount;
    report->FirstInvalidByte = text.FirstInvalidByte;
}

}  // namespace

int32_t All_DetectCodePage(const uint8_t* Buffer, int32_t Length) {
    if (!Buffer || Length <= 0) return 0;
    const uint8_t* p = Buffer;
    if (Length >= 3 && p[0] == 0xFF && p[1] == 0xFE) return 1200;
    if (Length >= 3 && p[0] == 0xFE && p[1] == 0xFF) return 1201;
    if (Length >= 4 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return 65001;

    // Japanese double-byte heuristics. The loop stops two bytes before the end, so a rule that
    // reads one or two following bytes always finds them.
    int32_t result = 1252;
    int32_t i = 0;
    while ((result == 1252 || result == 2) && i < Length - 2) {
        const uint8_t a = p[i];
        if (a == 0x1B) {
            if (p[++i] == 0x24) {
                const uint8_t c = p[++i];
                if (c == 0x42 || c == 0x40) result = 50220;
            }
        } else if (a <= 0x07 || a == 0xFF) {
            result = 0;
        } else if (a <= 0x7F) {
        } else if (In(a, 0x81, 0x8D) || In(a, 0x8F, 0x9F)) {
            result = 932;
        } else if (a == 0x8E) {
            const uint8_t b = p[++i];
            if (In(b, 0x40, 0x7E) || In(b, 0x80, 0xA0) || In(b, 0xE0, 0xFC))
                result = 932;
            else if (In(b, 0xA1, 0xDF))
                result = 2;
        } else if (In(a, 0xA1, 0xDF)) {
            const uint8_t b = p[++i];
            if (In(b, 0xF0, 0xFE))
                result = 20932;
            else if (In(b, 0xA1, 0xDF))
                result = 2;
            else if (In(b, 0xE0, 0xEF))
                result = 20932;
            else if (b <= 0x9F)
                result = 932;
        } else if (In(a, 0xF0, 0xFE)) {
            result = 20932;
        } else if (In(a, 0xE0, 0xEF)) {
            const uint8_t b = p[++i];
            if (In(b, 0x40, 0x7E) || In(b, 0x80, 0xA0))
                result = 932;
            else if (b == 0xFD || b == 0xFE)
                result = 20932;
            else if (In(b, 0xA1, 0xFC))
                result = 2;
        }
        ++i;
    }

    // Multi-byte text may be UTF-8 without a mark: decided by the first byte above 7F.
    if (result == 2 || result == 932 || result == 20932) {
        bool utf8 = false;
        for (int32_t j = 0; j < Length - 4; ++j) {
            const uint8_t c = p[j];
            if (c <= 0x7F) continue;
            if (c == 0xF0)
                utf8 = true;
            else if (c == 0xE0)
                utf8 = In(p[j + 1], 0xA0, 0xBF) && In(p[j + 2], 0x80, 0xBF);
            else if (In(c, 0xE1, 0xEF))
                utf8 = In(p[j + 1], 0x80, 0xBF) && In(p[j + 2], 0x80, 0xBF);
            break;  // 80..BF, C0..DF and F1..FF are not UTF-8
        }
        if (utf8) result = 65002;
    }
    return result;
}

TEncodeKind All_DetectEncodeKind(const String& FileName) {
    // Web pages are UTF-8 whatever their first bytes say.
    const String ext = UpperCase(ExtensionOf(FileName));
    if (ext == u"HTML" || ext == u"HTM") return etUTF8N;

    TBytes head;
    if (!ReadFileBytes(FileName, head, kDetectBytes))
        throw EFileError("cannot read the file " + StringToUtf8(FileName));
    switch (All_DetectCodePage(head.data(), static_cast<int32_t>(head.size()))) {
        case 932:
        case 1252: return etSJIS;
        case 1200: return etUTF16LE;
        case 1201: return etUTF16BE;
        case 20932: return etEUCJP;
        case 50220: return etJIS;
        case 65001: return etUTF8;
        case 65002: return etUTF8N;
        default: return etResearch;
    }
}

TTextEncoding All_EncodeKindToEncoding(TEncodeKind EncodeKind) {
    switch (EncodeKind) {
        case etUTF16LE: return teUTF16LE;
        case etUTF16BE: return teUTF16BE;
        case etSJIS: return teANSI;
        case etEUCJP: return teEUCJP;
        case etJIS: return teJIS;
        case etUTF7: return teUTF7;
        default: return teUTF8;  // etResearch, etUTF8N, etUTF8, etUnknown
    }
}

int32_t All_LoadStringsFromFile(const String& FileName, TStringList* Strings, TEncodeKind& EncodeKind,
                                RTextFileReport* Report) {
    if (!Strings) return 0;
    if (Report) *Report = RTextFileReport();
    const TEncodeKind given = EncodeKind;
    try {
        TEncodeKind kind = given;
        if (kind == etResearch) {
            kind = All_DetectEncodeKind(FileName);
            if (kind == etResearch) kind = etUTF8N;
        }
        const TBytes bytes = ReadWholeFile(FileName);
        RDecodeResult text = DecodeFile(bytes, kind);
        if (given == etResearch && !text.IsClean()) {
            // The byte rules look at 512 bytes only; when their guess cannot read the whole file
            // but another encoding reads it cleanly, that one is meant (undecided EUC-JP text,
            // a short UTF-8 file taken for Shift-JIS).
            for (const TEncodeKind other : {etUTF8N, etEUCJP, etSJIS}) {
                if (All_EncodeKindToEncoding(other) == All_EncodeKindToEncoding(kind)) continue;
                RDecodeResult alt = DecodeFile(bytes, other);
                if (alt.IsClean()) {
                    kind = other;
                    text = std::move(alt);
                    break;
                }
            }
        }
        Strings->SetText(text.Text);
        EncodeKind = kind;
        ::Report(Report, text);
        return 0;
    } catch (const std::bad_alloc&) {
        return 2;
    } catch (const std::length_error&) {
        return 2;
    } catch (...) {
        if (given == etResearch) return -1;
    }
    // The named kind failed: read the file once more in the kind it appears to have.
    try {
        EncodeKind = All_DetectEncodeKind(FileName);
        const RDecodeResult text = DecodeFile(ReadWholeFile(FileName), EncodeKind);
        Strings->SetText(text.Text);
        ::Report(Report, text);
        return 0;
    } catch (const std::bad_alloc&) {
        return 2;
    } catch (...) {
        return -1;
    }
}

void All_SaveStringsToFile(const String& FileName, TStringList* Strings, TEncodeKind EncodeKind,
                           RTextFileReport* Report) {
    if (!Strings) return;
    if (EncodeKind == etUTF8N) Strings->WriteBOM = false;
    if (EncodeKind == etUTF8) Strings->WriteBOM = true;
    const TTextEncoding encoding = All_EncodeKindToEncoding(EncodeKind);
    REncodeResult body = EncodeText(encoding, Strings->Text());
    TBytes bytes = Strings->WriteBOM ? EncodingPreamble(encoding) : TBytes();
    if (bytes.empty()) {
        bytes = std::move(body.Bytes);
    } else {
        bytes.insert(bytes.end(), body.Bytes.begin(), body.Bytes.end());
    }
    if (Report) {
        *Report = RTextFileReport();
        Report->UnmappableCount = body.UnmappableCount;
    }
    // A new file renamed over the old one: a failed write leaves the old file whole.
    if (!WriteFileAtomic(FileName, bytes)) throw EFileError("cannot write the file " + StringToUtf8(FileName));
}

void All_CreateEmptyTextFile(const String& FileName) {
    if (FileName.empty() || FileExists(FileName) || DirectoryExists(FileName)) return;
    TStringList empty;
    All_SaveStringsToFile(FileName, &empty, etUTF16LE);
}

bool All_IsBinaryFile(const String& FileName) {
    if (!FileExists(FileName)) return false;
    TBytes b;
    try {
        if (!ReadFileBytes(FileName, b, kBinaryTestBytes)) return true;
    } catch (...) {
        return true;
    }
    const size_t n = b.size();
    if (n == 0) return false;
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return false;
    if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) return false;
    if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return false;
    size_t nul = 0, control = 0;
    for (uint8_t c : b) {
        if (c == 0)
            ++nul;
        else if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D)
            ++control;
    }
    // More than 1 % NUL bytes or more than 10 % other control bytes.
    return nul * 100 > n || control * 10 > n;
}
