// Text files in every encoding: reading a file into lines, writing lines to a file, guessing the
// encoding of an unknown file from its first bytes, and telling text files from binary ones.

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <initializer_list>
#include <stdexcept>
#include <thread>

#include "base/All_File.h"
#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

namespace {

constexpr int32_t kDetectBytes = 512;
constexpr int32_t kBinaryTestBytes = 4096;
// A load reads the file in pieces of this size: the piece is all a load holds of the file, and
// large enough that the work per piece does not count.
constexpr size_t kPieceBytes = 256 * 1024;
// Room before a piece for the bytes of a sequence the previous piece cut (at most an escape
// sequence or a four-byte character).
constexpr size_t kCarryBytes = 16;
// What one line costs the list beyond its characters: the entry and the string's allocation.
constexpr int64_t kLineCost = 96;
// The memory check projects the whole load from what the first part of the file took.
constexpr int64_t kProjectAfterBytes = 8 * 1024 * 1024;

const Char* const kNotFound = u"ファイルが見つかりません。";
const Char* const kNoPermission = u"ファイルを読み込む権限がありません。";
const Char* const kNotRegular = u"名前付きパイプなど通常のファイルではないため開けません。";
const Char* const kFolder = u"フォルダーは文書として開けません。";
const Char* const kLinkLoop = u"シンボリックリンクが循環しているため、ファイルを開けません。";
const Char* const kCannotRead = u"ファイルを読み込むことができません。";
const Char* const kTooBig = u"ファイルが大きすぎるため、読み込むメモリが足りません。";

bool In(uint8_t b, uint8_t lo, uint8_t hi) { return b >= lo && b <= hi; }

// The extension without the dot, of the name part only.
String ExtensionOf(const String& name) {
    const size_t slash = name.rfind(u'/');
    const size_t from = slash == String::npos ? 0 : slash + 1;
    const size_t dot = name.rfind(u'.');
    if (dot == String::npos || dot < from) return String();
    return name.substr(dot + 1);
}

const Char* OpenMessage(TFileOpenResult result) {
    switch (result) {
        case foOk: return u"";
        case foNotFound: return kNotFound;
        case foNoPermission: return kNoPermission;
        case foNotRegular: return kNotRegular;
        case foFolder: return kFolder;
        case foLinkLoop: return kLinkLoop;
        case foFailed: break;
    }
    return kCannotRead;
}

// A load that cannot go on; the result and the message for the caller.
struct LoadFailure {
    int32_t Result;
    String Message;
};

TEncodeKind KindOfCodePage(int32_t code) {
    switch (code) {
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

// Web pages are UTF-8 whatever their first bytes say. Only the whole extensions "html" and "htm"
// count: a part of them ("h", "t", "m", "l", "ht", ...) would take a Shift-JIS file such as x.h
// or memo.t for UTF-8 unread and show its text garbled.
bool IsWebPage(const String& fileName) {
    const String ext = UpperCase(ExtensionOf(fileName));
    return ext == u"HTML" || ext == u"HTM";
}

// The bytes read as UTF-8, counted piece by piece. A stray byte damages a few bytes in one place
// (it may break the character it falls into, or pair with the next byte); another encoding's
// Japanese text damages nearly every character. So the count keeps places of damage (invalid
// bytes less than four bytes apart are one place), the invalid bytes, and the complete
// multi-byte characters outside the places. UTF-8 with a few stray bytes has at least four
// such characters per place and at most four invalid bytes per place. Measured on the corpus
// novels: no line of five or more characters in Shift-JIS or EUC-JP passes (the characters per
// place reach 3.0 and 3.7), and every one of 29,676 short lines in UTF-8 with one random stray
// byte does. A file without any damage is UTF-8 with two multi-byte characters. The count
// stops once it is plain that the file is not UTF-8.
class Utf8Tally {
public:
    void Add(const uint8_t* p, size_t size) {
        for (size_t i = 0; i < size && !FDead; ++i) {
            const uint8_t b = p[i];
            if (FNeed > 0) {
                if (In(b, FLo, FHi)) {
                    FLo = 0x80;
                    FHi = 0xBF;
                    ++FSince;
                    if (--FNeed == 0) ++FPending;
                    continue;
                }
                Invalid();
            }
            if (b < 0x80) {
                ++FSince;
                continue;
            }
            FLo = 0x80;
            FHi = 0xBF;
            if (In(b, 0xC2, 0xDF)) {
                FNeed = 1;
            } else if (In(b, 0xE0, 0xEF)) {
                FNeed = 2;
                if (b == 0xE0) FLo = 0xA0;  // no overlong forms
                if (b == 0xED) FHi = 0x9F;  // no surrogates
            } else if (In(b, 0xF0, 0xF4)) {
                FNeed = 3;
                if (b == 0xF0) FLo = 0x90;
                if (b == 0xF4) FHi = 0x8F;  // nothing past U+10FFFF
            } else {
                Invalid();
                continue;
            }
            ++FSince;
        }
    }
    void End() {
        if (FNeed > 0) Invalid();
        FClean += FPending;
        FPending = 0;
    }
    // After End.
    bool Clean() const { return !FDead && FPlaces == 0; }
    int64_t Valid() const { return FClean; }
    bool Likely() const {
        if (FDead) return false;
        if (FPlaces == 0) return FClean >= 2;
        return FClean >= 4 * FPlaces && FInvalid <= 4 * FPlaces;
    }

private:
    static constexpr int64_t kApart = 4;
    void Invalid() {
        FNeed = 0;
        ++FInvalid;
        if (FSince >= kApart) {
            ++FPlaces;
            FClean += FPending;
        }
        FPending = 0;
        FSince = 0;
        if (FPlaces > 64 && 4 * FPlaces > FClean) FDead = true;
    }
    int FNeed = 0;
    uint8_t FLo = 0x80, FHi = 0xBF;
    int64_t FSince = kApart;  // bytes since the last invalid one
    int64_t FPending = 0;     // characters since the last invalid byte: clean once far enough
    int64_t FClean = 0;
    int64_t FPlaces = 0;
    int64_t FInvalid = 0;
    bool FDead = false;
};

// Decoded text split into lines and added to a list: a line ends at CR LF, a lone LF or a lone
// CR, wherever the pieces are cut.
class LineSink {
public:
    explicit LineSink(TStringList* lines) : FLines(lines) {}
    void Add(const Char* p, size_t n) {
        size_t i = 0;
        if (FAfterCR && n > 0) {
            if (p[0] == u'\n') i = 1;
            FAfterCR = false;
        }
        while (i < n) {
            size_t j = i;
            // Nearly every element is above CR: one comparison passes it.
            while (j < n && (p[j] > u'\r' || (p[j] != u'\r' && p[j] != u'\n'))) ++j;
            if (j == n) {
                FPartial.append(p + i, j - i);
                break;
            }
            if (FPartial.empty()) {
                Line(String(p + i, j - i));  // the whole line in this piece: copied once
            } else {
                FPartial.append(p + i, j - i);
                Line(String(FPartial));
                FPartial.clear();
            }
            if (p[j] == u'\r') {
                if (j + 1 == n)
                    FAfterCR = true;
                else if (p[j + 1] == u'\n')
                    ++j;
            }
            i = j + 1;
        }
    }
    void Finish() {
        if (FLines && !FPartial.empty()) Line(String(FPartial));
        FPartial.clear();
    }
    // Lines so far.
    int32_t Count() const { return FLines ? FLines->Count() : 0; }
    // Roughly the memory the lines hold.
    int64_t Bytes() const { return FBytes; }

private:
    void Line(String&& text) {
        FBytes += kLineCost + static_cast<int64_t>(text.size()) * 2;
        FLines->AddMoved(std::move(text));
    }
    TStringList* FLines;
    String FPartial;
    bool FAfterCR = false;
    int64_t FBytes = 0;
};

// What one reading of the whole file met.
struct PassResult {
    int64_t Invalid = 0;
    int64_t FirstInvalid = -1;
    int64_t Changed = 0;
};

// The refusal of a file of too many lines for the memory (All_TextFileTooManyLinesMessage), from
// the file at its start; empty when it fits. Leaves the file anywhere: the caller rewinds.
String TooManyLines(const String& fileName, TFileReader& file, TEncodeKind kind);

// A file opened once and read from the start as often as the choice of encoding needs; the first
// piece, read for detection, serves the first reading too. The buffer holds one piece, with
// room before it for the bytes of a sequence that the previous piece cut.
class TextFileLoader {
public:
    // Kind is the encoding the load is asked for (etResearch: detected), which tells how its line
    // ends are counted.
    TextFileLoader(const String& name, TEncodeKind kind) : FBuffer(new uint8_t[kCarryBytes + kPieceBytes]) {
        const TFileOpenResult opened = FFile.Open(name);
        if (opened != foOk) throw LoadFailure{-1, OpenMessage(opened)};
        // Past the limit nothing is read: the refusal costs no memory and no time.
        const String tooBig = All_TextFileTooBigMessage(FFile.Size());
        if (!tooBig.empty()) throw LoadFailure{2, tooBig};
        // The text takes at least two bytes for every three of the file (UTF-8 kanji).
        FAvailable = AvailableMemoryBytes();
        if (FFile.Size() / 3 * 2 > FAvailable) throw LoadFailure{2, kTooBig};
        // Nor is a file whose lines would cost more than the size limit stands for (a few MB of
        // empty lines took GBs); only a file large enough for that is counted.
        const String tooManyLines = TooManyLines(name, FFile, kind);
        if (!tooManyLines.empty()) throw LoadFailure{2, tooManyLines};
        if (!FFile.Rewind()) throw LoadFailure{-1, kCannotRead};
        FFirstSize = Fill(FFirstEnd, nullptr);
    }

    // The first bytes of the file, for detection.
    const uint8_t* Head() const { return FBuffer.get() + kCarryBytes; }
    int32_t HeadSize() const { return static_cast<int32_t>(std::min<size_t>(FFirstSize, kDetectBytes)); }

    // Reads the whole file in the encoding; lines go to Lines when given (emptied first), the
    // bytes to Tally when given.
    PassResult Read(TTextEncoding encoding, TStringList* lines, Utf8Tally* tally) {
        size_t have;
        bool end;
        if (FPasses++ == 0) {
            have = FFirstSize;
            end = FFirstEnd;
            if (tally) tally->Add(Head(), have);
        } else {
            if (!FFile.Rewind()) throw LoadFailure{-1, kCannotRead};
            end = false;
            have = Fill(end, tally);
        }
        if (lines) lines->Clear();
        TTextDecoder decoder(encoding);
        LineSink sink(lines);
        const TDecodeSink toLines = [&](const Char* text, size_t n) {
            if (lines) sink.Add(text, n);  // a reading that only tries an encoding keeps no text
        };
        size_t begin = kCarryBytes;
        // The encoding's own byte-order mark is no text; any other leading bytes are.
        const TBytes mark = EncodingPreamble(encoding);
        if (!mark.empty() && have >= mark.size() && std::equal(mark.begin(), mark.end(), Head())) {
            begin += mark.size();
            have -= mark.size();
        }
        int64_t done = static_cast<int64_t>(FFirstSize);
        bool reserved = false;
        for (;;) {
            const size_t used = decoder.Decode(FBuffer.get() + begin, have, end, toLines);
            if (end) break;
            if (lines && !reserved) ReserveLines(*lines, sink.Count(), done);
            reserved = true;
            const size_t rest = have - used;
            if (rest > kCarryBytes) throw std::logic_error("a decoder left more than a cut sequence");
            std::memmove(FBuffer.get() + kCarryBytes - rest, FBuffer.get() + begin + used, rest);
            const size_t n = Fill(end, tally);
            begin = kCarryBytes - rest;
            have = rest + n;
            done += static_cast<int64_t>(n);
            if (lines && done >= kProjectAfterBytes && FFile.Size() > done &&
                static_cast<double>(sink.Bytes()) / static_cast<double>(done) * static_cast<double>(FFile.Size()) >
                    static_cast<double>(FAvailable))
                throw LoadFailure{2, kTooBig};
        }
        if (tally) tally->End();
        sink.Finish();
        return PassResult{decoder.InvalidCount(), decoder.FirstInvalidByte(), decoder.ChangedOnWriteCount()};
    }

private:
    // Room in the list for the lines the whole file will have, as many a byte as the first
    // piece had, and a tenth more: the list is then not moved as it grows (each move of a large
    // list is a new block, whose first touches cost more than the copy). Within a small share of
    // the memory only.
    void ReserveLines(TStringList& lines, int32_t count, int64_t done) {
        if (done <= 0 || FFile.Size() <= done) return;
        const double projected = static_cast<double>(count) * static_cast<double>(FFile.Size()) /
                                 static_cast<double>(done) * 1.1;
        if (projected * 64 > static_cast<double>(FAvailable) / 8 || projected >= 1e9) return;
        lines.Reserve(static_cast<int32_t>(projected) + 16);
    }

    // Reads up to a piece into the buffer; the bytes read.
    size_t Fill(bool& end, Utf8Tally* tally) {
        uint8_t* at = FBuffer.get() + kCarryBytes;
        size_t got = 0;
        while (got < kPieceBytes) {
            const int64_t n = FFile.Read(at + got, kPieceBytes - got);
            if (n < 0) throw LoadFailure{-1, kCannotRead};
            if (n == 0) {
                end = true;
                break;
            }
            got += static_cast<size_t>(n);
        }
        if (tally) tally->Add(at, got);
        return got;
    }

    TFileReader FFile;
    std::unique_ptr<uint8_t[]> FBuffer;
    size_t FFirstSize = 0;
    bool FFirstEnd = false;
    int FPasses = 0;
    int64_t FAvailable = 0;
};

}  // namespace

namespace {

TEncodeKind FirstClean(TextFileLoader& file, std::initializer_list<TEncodeKind> kinds, TEncodeKind except) {
    for (const TEncodeKind kind : kinds) {
        if (kind == except) continue;
        if (file.Read(All_EncodeKindToEncoding(kind), nullptr, nullptr).Invalid == 0) return kind;
    }
    return except;
}

// Reads the file into Lines in Kind, or in the encoding it plainly has when Guessed (the byte
// rules chose Kind) and Kind is plainly wrong; Kind and the report tell what was used.
void ReadChoosing(TextFileLoader& file, TEncodeKind& kind, bool guessed, TStringList* lines, RTextFileReport& report) {
    TTextEncoding table = All_EncodeKindToEncoding(kind);
    Utf8Tally tally;
    // A guess of UTF-8 asks the tally only of a file with invalid bytes: it is counted then, in a
    // reading of its own, and a clean file (nearly every one) is read once without it.
    PassResult r = file.Read(table, lines, guessed && table != teUTF8 ? &tally : nullptr);
    if (guessed) {
        TEncodeKind better = kind;
        if (table == teUTF8) {
            if (r.Invalid > 0) file.Read(table, nullptr, &tally);
            if (r.Invalid > 0 && !tally.Likely()) better = FirstClean(file, {etEUCJP, etSJIS}, kind);
        } else if (tally.Likely() || (r.Invalid > 0 && tally.Clean() && tally.Valid() > 0)) {
            better = etUTF8N;
        } else if (r.Invalid > 0) {
            better = FirstClean(file, {etEUCJP, etSJIS}, kind);
        }
        if (better != kind) {
            kind = better;
            table = All_EncodeKindToEncoding(kind);
            r = file.Read(table, lines, nullptr);
        }
    }
    // EUC-JP as standard encoders write it holds codes (～ as 8F A2 B7) that the table with the
    // NEC and IBM rows writes in another form; the standard table writes back all it reads.
    if (table == teEUCJP && (r.Changed > 0 || r.Invalid > 0) &&
        file.Read(teEUCJPStandard, nullptr, nullptr).Invalid == 0) {
        table = teEUCJPStandard;
        r = file.Read(table, lines, nullptr);
    }
    report.InvalidByteCount = r.Invalid;
    report.FirstInvalidByte = r.FirstInvalid;
    report.ChangedOnSaveCount = r.Changed;
    report.Encoding = table;
}

// One load; a named kind that cannot be read is read once more in the kind the file appears to
// have (an undecided guess then stays etResearch and is read as UTF-8).
int32_t Load(const String& fileName, TStringList* lines, TEncodeKind& encodeKind, RTextFileReport& report,
             bool retry, bool& retryable) {
    retryable = false;
    try {
        TEncodeKind kind = retry ? etResearch : encodeKind;
        TextFileLoader file(fileName, kind);
        bool guessed = false;
        if (kind == etResearch) {
            if (IsWebPage(fileName)) {
                kind = etUTF8N;
            } else {
                const int32_t code = All_DetectCodePage(file.Head(), file.HeadSize());
                kind = KindOfCodePage(code);
                guessed = code != 1200 && code != 1201 && code != 65001 && code != 50220;
            }
        }
        TEncodeKind used = kind == etResearch ? etUTF8N : kind;
        ReadChoosing(file, used, guessed && !retry, lines, report);
        encodeKind = retry && kind == etResearch ? etResearch : used;
        return 0;
    } catch (const LoadFailure& failure) {
        report.ErrorMessage = failure.Message;
        return failure.Result;
    } catch (const std::bad_alloc&) {
        report.ErrorMessage = kTooBig;
        return 2;
    } catch (const std::length_error&) {
        report.ErrorMessage = kTooBig;
        return 2;
    } catch (const std::exception&) {
        // The named encoding cannot read the file here (its table is not installed, say).
        report.ErrorMessage = kCannotRead;
        retryable = true;
        return -1;
    }
}

}  // namespace

int32_t All_DetectCodePage(const uint8_t* Buffer, int32_t Length) {
    if (!Buffer || Length <= 0) return 0;
    const uint8_t* p = Buffer;
    if (Length >= 2 && p[0] == 0xFF && p[1] == 0xFE) return 1200;
    if (Length >= 2 && p[0] == 0xFE && p[1] == 0xFF) return 1201;
    if (Length >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return 65001;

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

String All_TextFileOpenFailure(const String& FileName) {
    TFileReader file;
    const TFileOpenResult opened = file.Open(FileName);
    return opened == foOk ? String() : String(OpenMessage(opened));
}

TEncodeKind All_DetectEncodeKind(const String& FileName) {
    if (IsWebPage(FileName)) return etUTF8N;
    TFileReader file;
    const TFileOpenResult opened = file.Open(FileName);
    if (opened != foOk) throw EFileError(StringToUtf8(OpenMessage(opened) + (u" " + FileName)));
    uint8_t head[kDetectBytes];
    int32_t have = 0;
    while (have < kDetectBytes) {
        const int64_t n = file.Read(head + have, static_cast<size_t>(kDetectBytes - have));
        if (n < 0) throw EFileError(StringToUtf8(kCannotRead + (u" " + FileName)));
        if (n == 0) break;
        have += static_cast<int32_t>(n);
    }
    return KindOfCodePage(All_DetectCodePage(head, have));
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

TTextEncoding All_EncodeKindTable(TEncodeKind EncodeKind, TTextEncoding Table) {
    if (EncodeKind == etEUCJP && Table == teEUCJPStandard) return Table;
    return All_EncodeKindToEncoding(EncodeKind);
}

namespace {
bool TakePreloaded(const String& FileName, bool Restored, TStringList& Strings, TEncodeKind& EncodeKind,
                   RTextFileReport& Report, int32_t& Result);

// Files from this size on are never opened: 2 GB, so that a file's characters and lines, and the
// positions in them, always fit the text model's 32-bit counts.
constexpr int64_t kTextFileSizeCap = 2000000000;
// The memory a document takes for each byte of its file once read and laid out: the program's
// peak beyond its empty window was 2.5 to 3.1 bytes a byte for novels in UTF-8 and 9.3 for plain
// ASCII prose, one character a byte (figures in docs/performance.md).
constexpr int64_t kMemoryPerFileByte = 10;
// A limit the machine sets is a whole number of these, so that it reads plainly.
constexpr int64_t kLimitStep = 100000000;
// What a document costs is estimated as its bytes at kCostPerByte and its lines at kCostPerLine,
// from the program's peak beyond its empty window (figures in docs/performance.md): files of
// empty lines and of short lines took 630 to 680 bytes a line from 0.9 to 5 million lines; a
// novel took about 5 bytes a byte beside its lines. For novels and prose the size limit decides
// first; files of many short lines are bounded by their lines.
constexpr int64_t kCostPerByte = 5;
constexpr int64_t kCostPerLine = 700;
// A bound the tests set (0: the machine's); the read ahead reads it on its own thread.
std::atomic<int64_t> MemoryBoundForTests{0};

// 1,234,567: a count as the messages write it.
String CountWords(int64_t Count) {
    String Digits = IntToStr(Count);
    for (int64_t At = static_cast<int64_t>(Digits.size()) - 3; At > 0; At -= 3)
        Digits.insert(static_cast<size_t>(At), u",");
    return Digits;
}

// Line ends of the file from its start: CR LF, a lone LF and a lone CR each end a line, as the
// load reads them. UTF-16 files are counted in two-byte units (little- or big-endian), every other
// encoding by its bytes (no Japanese encoding uses 0x0A or 0x0D inside a character): the LFs and
// CRs less the CRs an LF follows. -1 when the file cannot be read.
// EndsWithBreak tells whether the last unit is a line end.
int64_t CountLineEnds(TFileReader& File, bool Utf16, bool BigEndian, bool& EndsWithBreak) {
    std::unique_ptr<uint8_t[]> Buffer(new uint8_t[kPieceBytes]);
    int64_t Ends = 0;
    bool AfterCR = false;
    uint8_t Odd = 0;  // a unit's first byte the previous piece cut off
    bool HaveOdd = false;
    for (;;) {
        const int64_t Got = File.Read(Buffer.get(), kPieceBytes);
        if (Got < 0) return -1;
        if (Got == 0) return Ends;
        const uint8_t* P = Buffer.get();
        const uint8_t* const End = P + Got;
        if (!Utf16) {
            EndsWithBreak = End[-1] == '\n' || End[-1] == '\r';
            // Sixteen bytes at a time, counted in their own lanes and summed before a lane
            // could pass 255: CRs and LFs add, and an LF right after a CR takes one away (read
            // from the same bytes one further on, so the loop stops a byte before the end).
            if (AfterCR && *P == '\n') --Ends;
            AfterCR = false;
            using Bytes16 = uint8_t __attribute__((vector_size(16)));
            while (End - P > 16) {
                Bytes16 Lines{}, Pairs{};
                for (int Rounds = 0; Rounds < 255 && End - P > 16; ++Rounds, P += 16) {
                    Bytes16 Here, Next;
                    std::memcpy(&Here, P, 16);
                    std::memcpy(&Next, P + 1, 16);
                    const Bytes16 CR = reinterpret_cast<Bytes16>(Here == '\r');
                    Lines -= reinterpret_cast<Bytes16>(Here == '\n') + CR;
                    Pairs -= CR & reinterpret_cast<Bytes16>(Next == '\n');
                }
                for (int Lane = 0; Lane < 16; ++Lane) Ends += Lines[Lane] - Pairs[Lane];
            }
            for (; P < End; ++P) {
                Ends += (*P == '\n') + (*P == '\r') - (AfterCR && *P == '\n');
                AfterCR = *P == '\r';
            }
            continue;
        }
        for (; P < End; ++P) {
            if (!HaveOdd) {
                Odd = *P;
                HaveOdd = true;
                continue;
            }
            HaveOdd = false;
            const uint16_t Unit = BigEndian ? uint16_t(Odd << 8 | *P) : uint16_t(*P << 8 | Odd);
            Ends += (Unit == u'\n') + (Unit == u'\r') - (AfterCR && Unit == u'\n');
            AfterCR = Unit == u'\r';
            EndsWithBreak = AfterCR || Unit == u'\n';
        }
    }
}

// "2GB", "2.6GB", "800MB", "400KB": the decimal units the size classes count in, to a tenth of a
// GB from 1 GB on, else to the MB, and to the KB below 1 MB.
String SizeWords(int64_t Bytes) {
    if (Bytes < 999500) return IntToStr((Bytes + 500) / 1000) + u"KB";
    if (Bytes >= 999950000) {
        const int64_t Tenths = (Bytes + 50000000) / 100000000;
        return IntToStr(Tenths / 10) + (Tenths % 10 ? u"." + IntToStr(Tenths % 10) : String()) + u"GB";
    }
    return IntToStr((Bytes + 500000) / 1000000) + u"MB";
}

// Whether the load reads the file as UTF-16, and big-endian: the kind asked for, or for a
// detected one the byte-order mark (a web page is UTF-8 whatever its first bytes). Reads the
// first two bytes and goes back to the start; false when it cannot.
bool ReadsAsUtf16(const String& fileName, TFileReader& file, TEncodeKind kind, bool& bigEndian) {
    bigEndian = kind == etUTF16BE;
    if (kind == etUTF16LE || kind == etUTF16BE) return true;
    if (kind != etResearch || IsWebPage(fileName)) return false;
    uint8_t mark[2] = {0, 0};
    const int64_t got = file.Read(mark, 2);
    if (!file.Rewind() || got != 2) return false;
    bigEndian = mark[0] == 0xFE && mark[1] == 0xFF;
    return bigEndian || (mark[0] == 0xFF && mark[1] == 0xFE);
}

// The lines last counted, of the file as it was then: the opening commands count before the
// load does, and the file is not read twice for it.
struct RLineCount {
    struct stat File {};
    bool Utf16 = false, BigEndian = false;
    int64_t Lines = -1;
    bool Same(const struct stat& O, bool U, bool B) const {
        return File.st_dev == O.st_dev && File.st_ino == O.st_ino && File.st_size == O.st_size &&
               File.st_mtim.tv_sec == O.st_mtim.tv_sec && File.st_mtim.tv_nsec == O.st_mtim.tv_nsec &&
               File.st_ctim.tv_sec == O.st_ctim.tv_sec && File.st_ctim.tv_nsec == O.st_ctim.tv_nsec && Utf16 == U &&
               BigEndian == B;
    }
};
std::mutex LineCountLock;
RLineCount LastLineCount;

int64_t CountLines(const String& fileName, TFileReader& file, TEncodeKind kind) {
    bool bigEndian = false;
    const bool utf16 = ReadsAsUtf16(fileName, file, kind, bigEndian);
    struct stat now {};
    const bool known = ::stat(StringToUtf8(fileName).c_str(), &now) == 0 && now.st_size == file.Size();
    if (known) {
        const std::lock_guard<std::mutex> lock(LineCountLock);
        if (LastLineCount.Lines >= 0 && LastLineCount.Same(now, utf16, bigEndian)) return LastLineCount.Lines;
    }
    bool endsWithBreak = true;
    const int64_t ends = CountLineEnds(file, utf16, bigEndian, endsWithBreak);
    if (ends < 0) return ends;
    // The text after the last line end is a line too; a byte-order mark alone makes one line.
    const int64_t lines = ends + (endsWithBreak ? 0 : 1);
    if (known) {
        const std::lock_guard<std::mutex> lock(LineCountLock);
        LastLineCount = RLineCount{now, utf16, bigEndian, lines};
    }
    return lines;
}

String TooManyLines(const String& fileName, TFileReader& file, TEncodeKind kind) {
    const int64_t size = file.Size();
    const int64_t bound = All_TextFileMemoryBound();
    // A line end a byte at most: a file that would fit even so is not read to count.
    if (All_TextFileMemoryCost(size, size + 1) < bound) return String();
    const int64_t lines = CountLines(fileName, file, kind);
    return lines < 0 ? String() : All_TextFileTooManyLinesMessage(fileName, size, lines, bound);
}

}  // namespace

int64_t All_TextFileSizeLimitFor(int64_t PhysicalBytes) {
    if (PhysicalBytes <= 0) return kTextFileSizeCap;
    const int64_t Fits = PhysicalBytes / 2 / kMemoryPerFileByte / kLimitStep * kLimitStep;
    return std::clamp(Fits, kLimitStep, kTextFileSizeCap);
}

int64_t All_TextFileSizeLimit() {
    static const int64_t Limit = All_TextFileSizeLimitFor(PhysicalMemoryBytes());
    return Limit;
}

String All_TextFileTooBigMessage(int64_t Size, int64_t Limit) {
    if (Size < Limit) return String();
    String Text = u"ファイルのサイズが " + SizeWords(Limit) + u" を超えているため開くことができません。\r\n（このファイルは " +
                  SizeWords(Size) + u" です。";
    if (Limit < kTextFileSizeCap) Text += u"このコンピューターのメモリで開ける大きさは " + SizeWords(Limit) + u" 未満です。";
    return Text + u"）";
}

String All_TextFileTooBigMessage(int64_t Size) { return All_TextFileTooBigMessage(Size, All_TextFileSizeLimit()); }

int64_t All_TextFileMemoryBound() {
    const int64_t ForTests = MemoryBoundForTests.load();
    return ForTests > 0 ? ForTests : All_TextFileSizeLimit() * kMemoryPerFileByte;
}

void All_SetTextFileMemoryBound(int64_t Bytes) { MemoryBoundForTests = std::max<int64_t>(Bytes, 0); }

int64_t All_TextFileMemoryCost(int64_t Size, int64_t Lines) { return Size * kCostPerByte + Lines * kCostPerLine; }

String All_TextFileTooManyLinesMessage(const String& FileName, int64_t Size, int64_t Lines, int64_t Bound) {
    const int64_t Cost = All_TextFileMemoryCost(Size, Lines);
    if (Cost < Bound) return String();
    return u"「" + All_FileNameWithoutPathWithExt(FileName) + u"」は行数が多すぎるため開くことができません。\r\n（このファイルは " +
           CountWords(Lines) + u" 行、" + SizeWords(Size) + u" です。開くには約 " + SizeWords(Cost) +
           u" のメモリが要り、このコンピューターのメモリで一つの文書に使える " + SizeWords(Bound) + u" を超えます。）";
}

int64_t All_CountTextFileLines(const String& FileName, TEncodeKind EncodeKind) {
    TFileReader File;
    if (File.Open(FileName) != foOk) return -1;
    return CountLines(FileName, File, EncodeKind);
}

String All_TextFileTooManyLinesMessage(const String& FileName, TEncodeKind EncodeKind) {
    TFileReader File;
    if (File.Open(FileName) != foOk) return String();
    return TooManyLines(FileName, File, EncodeKind);
}

int32_t All_LoadStringsFromFile(const String& FileName, TStringList* Strings, TEncodeKind& EncodeKind,
                                RTextFileReport* Report) {
    if (!Strings) return 0;
    // A save of this file that was killed while rewriting it in place leaves its whole old text
    // in a hidden backup beside it: put back before the file is read, never a torn text. Every
    // text a file gives passes here, the one read ahead at start too (it touched nothing).
    const bool Restored = RestoreInterruptedRewrite(FileName);
    RTextFileReport local;
    RTextFileReport& report = Report ? *Report : local;
    report = RTextFileReport();
    int32_t Preloaded = 0;
    if (TakePreloaded(FileName, Restored, *Strings, EncodeKind, report, Preloaded)) return Preloaded;
    bool retryable = false;
    const int32_t result = Load(FileName, Strings, EncodeKind, report, false, retryable);
    if (!retryable || EncodeKind == etResearch) return result;
    report = RTextFileReport();
    return Load(FileName, Strings, EncodeKind, report, true, retryable);
}

RTextFileBytes All_EncodeStrings(TStringList& Strings, TEncodeKind EncodeKind, TTextEncoding Table) {
    if (EncodeKind == etUTF8N) Strings.WriteBOM = false;
    if (EncodeKind == etUTF8) Strings.WriteBOM = true;
    const TTextEncoding encoding = All_EncodeKindTable(EncodeKind, Table);
    // UTF-16 without its mark would read back as something else: the flag is UTF-8's only.
    const bool utf16 = encoding == teUTF16LE || encoding == teUTF16BE;
    RTextFileBytes r;
    if (utf16 || Strings.WriteBOM) r.Bytes = EncodingPreamble(encoding);
    size_t elements = 0;
    for (int32_t i = 0; i < Strings.Count(); ++i) elements += Strings[i].size() + 2;
    // Enough for the usual text; untouched room costs no memory.
    r.Bytes.reserve(r.Bytes.size() + elements * (encoding == teUTF8 ? 3 : 2));
    TTextEncoder encoder(encoding);
    static const Char kLineBreak[2] = {u'\r', u'\n'};
    for (int32_t i = 0; i < Strings.Count(); ++i) {
        const String& line = Strings[i];
        encoder.Encode(line.data(), line.size(), r.Bytes);
        encoder.Encode(kLineBreak, 2, r.Bytes);
    }
    encoder.Finish(r.Bytes);
    r.UnmappableCount = encoder.UnmappableCount();
    return r;
}

void All_WriteTextFile(const String& FileName, const TBytes& Bytes) {
    // A new file renamed over the old one: a failed write leaves the old file whole, and the
    // message says why (disk full, read-only, no permission, name too long ...).
    int Error = 0;
    if (!WriteFileAtomic(FileName, Bytes, &Error)) throw EFileError(StringToUtf8(All_FileSaveErrorMessage(FileName, Error)));
}

void All_SaveStringsToFile(const String& FileName, TStringList* Strings, TEncodeKind EncodeKind,
                           RTextFileReport* Report) {
    if (!Strings) return;
    const RTextFileBytes bytes = All_EncodeStrings(*Strings, EncodeKind, All_EncodeKindToEncoding(EncodeKind));
    if (Report) {
        *Report = RTextFileReport();
        Report->UnmappableCount = bytes.UnmappableCount;
    }
    All_WriteTextFile(FileName, bytes.Bytes);
}

void All_CreateEmptyTextFile(const String& FileName) {
    if (FileName.empty() || FileExists(FileName) || DirectoryExists(FileName)) return;
    TStringList empty;
    All_SaveStringsToFile(FileName, &empty, etUTF16LE);
}

bool All_IsBinaryFile(const String& FileName) {
    if (!FileExists(FileName)) return false;
    TFileReader file;
    if (file.Open(FileName) != foOk) return true;
    uint8_t b[kBinaryTestBytes];
    size_t n = 0;
    while (n < sizeof b) {
        const int64_t got = file.Read(b + n, sizeof b - n);
        if (got < 0) return true;
        if (got == 0) break;
        n += static_cast<size_t>(got);
    }
    if (n == 0) return false;
    if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return false;
    if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) return false;
    if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return false;
    size_t nul = 0, control = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = b[i];
        if (c == 0)
            ++nul;
        else if (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D)
            ++control;
    }
    // More than 1 % NUL bytes or more than 10 % other control bytes.
    return nul * 100 > n || control * 10 > n;
}

// --- A document read ahead of its load ----------------------------------------------------------

namespace {

// What tells one file apart from another, and from itself after a change.
struct RFileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = -1;
    timespec Modified{}, Changed{};
    bool operator==(const RFileIdentity& O) const {
        return Device == O.Device && Inode == O.Inode && Size == O.Size && Modified.tv_sec == O.Modified.tv_sec &&
               Modified.tv_nsec == O.Modified.tv_nsec && Changed.tv_sec == O.Changed.tv_sec &&
               Changed.tv_nsec == O.Changed.tv_nsec;
    }
};

bool IdentityOf(const String& FileName, RFileIdentity& Identity) {
    struct stat st {};
    if (::stat(StringToUtf8(FileName).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Identity = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

struct RPreload {
    std::thread Reader;
    RFileIdentity Identity;
    bool Unchanged = false;  // the file was the same before and after the read
    TStringList Lines;
    TEncodeKind Kind = etResearch;
    RTextFileReport Report;
    int32_t Result = -1;
    ~RPreload() {
        if (Reader.joinable()) Reader.join();
    }
};

// The read ahead not yet taken; loads may come from any thread.
std::mutex PreloadLock;
std::unique_ptr<RPreload> Preload;

constexpr off_t kPreloadLimit = off_t(64) << 20;

// The read ahead serves the first load of its file (same device and inode), as that load would
// read it: with the encoding detected, nothing put back before it, and the file the same before
// the read, after it and now; that load lets it go otherwise. Loads of other files leave it.
bool TakePreloaded(const String& FileName, bool Restored, TStringList& Strings, TEncodeKind& EncodeKind,
                   RTextFileReport& Report, int32_t& Result) {
    std::unique_ptr<RPreload> Taken;
    RFileIdentity Now;
    {
        const std::lock_guard<std::mutex> Lock(PreloadLock);
        if (!Preload || !IdentityOf(FileName, Now) || Now.Device != Preload->Identity.Device ||
            Now.Inode != Preload->Identity.Inode)
            return false;
        Taken = std::move(Preload);
    }
    Taken->Reader.join();
    if (Restored || EncodeKind != etResearch || Strings.Sorted() || !Taken->Unchanged || !(Now == Taken->Identity))
        return false;
    EncodeKind = Taken->Kind;
    Report = Taken->Report;
    Result = Taken->Result;
    // A read that failed leaves the caller's lines as they were, as a load refused unread does.
    if (Result != 0) return true;
    // The lines come with the settings of the caller's list.
    TStringList& Lines = Taken->Lines;
    Lines.WriteBOM = Strings.WriteBOM;
    Lines.Delimiter = Strings.Delimiter;
    Lines.QuoteChar = Strings.QuoteChar;
    Lines.StrictDelimiter = Strings.StrictDelimiter;
    Lines.NameValueSeparator = Strings.NameValueSeparator;
    Lines.Duplicates = Strings.Duplicates;
    Lines.SetCaseSensitive(Strings.CaseSensitive());
    Strings = std::move(Lines);
    return true;
}

}  // namespace

void All_PreloadStringsFromFile(const String& FileName) {
    const std::lock_guard<std::mutex> Lock(PreloadLock);
    if (Preload) return;
    RFileIdentity Identity;
    if (!IdentityOf(FileName, Identity) || Identity.Size > kPreloadLimit) return;
    Preload = std::make_unique<RPreload>();
    Preload->Identity = Identity;
    RPreload* P = Preload.get();
    // Only reads: a later start that hands this file to the running instance ends without
    // touching it (that instance may be saving it). What a killed save left is put back by the
    // load that takes the read.
    P->Reader = std::thread([P, FileName] {
        bool Retryable = false;
        P->Result = Load(FileName, &P->Lines, P->Kind, P->Report, false, Retryable);
        RFileIdentity After;
        P->Unchanged = IdentityOf(FileName, After) && After == P->Identity;
    });
}
