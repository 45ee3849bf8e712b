// - Ini file texts: a key, value or section name that begins with `\*` and holds `\u` followed by
//   four hex digits reads that element, not "u" and the digits. No writer of the program makes such
//   a text; a hand-edited file could.

#include "platform/Vcl_IniFile.h"

#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <unordered_map>

#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"

// Escaped form of a name or value that would not survive one ini line: the marker "\*"
// followed by the text with "\" written "\\", CR "\r", LF "\n", TAB "\t", a blank at the end
// "\s", and every other element below U+0020, and "=", as "\u" with four hex digits. Reading
// trims each line of everything up to U+0020, splits a pair at its first "=", drops lines that
// begin with ";" and takes "[...]" as a section, so these texts take the escaped form: one with a
// line break or an element up to U+0020 at either end, one that begins with the marker, and a
// key that holds "=" or begins with ";" or "[". Every name and value then reads back as written.
// Texts without the marker read exactly as they always did, and so do the escaped texts older
// writers made (they never wrote "\u": a "\" of the text was always doubled). Files of the
// desktop toolkit never hold the marker: a line break cannot be stored there, and "*" cannot
// begin a path after a backslash.
namespace {

constexpr Char kMarker[] = u"\\*";

enum class TextRole { Section, Key, Value };

bool LostByTrimming(Char c) { return c <= u' '; }

bool NeedsEscape(const String& s, TextRole role) {
    if (s.empty()) return false;
    if (s.size() >= 2 && s[0] == u'\\' && s[1] == u'*') return true;
    if (LostByTrimming(s.front()) || LostByTrimming(s.back())) return true;
    if (role == TextRole::Key && (s[0] == u';' || s[0] == u'[')) return true;
    for (Char c : s)
        if (c == u'\r' || c == u'\n' || (c == u'=' && role == TextRole::Key)) return true;
    return false;
}

void AppendCodeEscape(String& r, Char c) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    r += u"\\u";
    for (int shift = 12; shift >= 0; shift -= 4) r += static_cast<Char>(Digits[(c >> shift) & 0xF]);
}

String Escape(const String& s, TextRole role) {
    if (!NeedsEscape(s, role)) return s;
    String r = kMarker;
    size_t tail = s.size();
    while (tail > 0 && s[tail - 1] == u' ') --tail;
    for (size_t i = 0; i < s.size(); ++i) {
        const Char c = s[i];
        switch (c) {
            case u'\\': r += u"\\\\"; break;
            case u'\r': r += u"\\r"; break;
            case u'\n': r += u"\\n"; break;
            case u'\t': r += u"\\t"; break;
            case u'=': AppendCodeEscape(r, c); break;
            case u' ':
                if (i >= tail) {
                    r += u"\\s";
                    break;
                }
                r += c;
                break;
            default:
                if (c < u' ') AppendCodeEscape(r, c);
                else r += c;
        }
    }
    return r;
}

int HexValue(Char c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// The element of "\u" + four hex digits at S[At], or -1 when they are not there.
int32_t CodeEscapeAt(const String& s, size_t at) {
    if (at + 4 > s.size()) return -1;
    int32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
        const int d = HexValue(s[at + k]);
        if (d < 0) return -1;
        v = v * 16 + d;
    }
    return v;
}

String Unescape(const String& s) {
    if (s.size() < 2 || s[0] != u'\\' || s[1] != u'*') return s;
    String r;
    r.reserve(s.size());
    for (size_t i = 2; i < s.size(); ++i) {
        Char c = s[i];
        if (c == u'\\' && i + 1 < s.size()) {
            const Char n = s[++i];
            const int32_t code = n == u'u' ? CodeEscapeAt(s, i + 1) : -1;
            if (code >= 0) {
                c = static_cast<Char>(code);
                i += 4;
            } else {
                c = n == u'r' ? u'\r' : n == u'n' ? u'\n' : n == u't' ? u'\t' : n == u's' ? u' ' : n;
            }
        }
        r += c;
    }
    return r;
}

// Bytes decoded straight into the text (no copy through a QString: the application ini may be
// tens of megabytes).
String DecodeInto(QStringDecoder& d, const char* p, qsizetype n) {
    String r(static_cast<size_t>(d.requiredSpace(n)), u'\0');
    QChar* const begin = reinterpret_cast<QChar*>(r.data());
    r.resize(static_cast<size_t>(d.appendToBuffer(begin, QByteArrayView(p, n)) - begin));
    return r;
}

struct Line {
    String Key;    // the whole line when it is no Key=Value pair
    String Value;
    bool IsPair = true;
    bool Deleted = false;  // a deleted key's line until the section is compacted
};

// A stretch of the file's text holding lines of one section (between its header and the next).
struct Piece {
    size_t Begin;
    size_t End;
};

struct LineBounds {
    size_t Begin;
    size_t End;
    size_t Next;
};

// The start and end of the line at Text[At] trimmed (the end before its line break), and where
// the next line starts: a line ends at CR, LF or CRLF. The same for UTF-16 and UTF-8 text: the
// line breaks and the elements trimmed are ASCII, and no byte of a UTF-8 sequence is ASCII.
template <class Elements>
LineBounds TrimmedLineAt(const Elements& text, size_t at, size_t limit) {
    auto trimmed = [](auto c) { return static_cast<uint32_t>(c) <= u' '; };
    size_t end = at;
    while (end < limit && text[end] != '\r' && text[end] != '\n') ++end;
    size_t next = end;
    if (next < limit && text[next] == '\r' && next + 1 < limit && text[next + 1] == '\n') ++next;
    if (next < limit) ++next;
    size_t begin = at;
    while (begin < end && trimmed(text[begin])) ++begin;
    while (end > begin && trimmed(text[end - 1])) --end;
    return {begin, end, next};
}

// UTF-16 little-endian bytes read as elements.
struct Utf16LeElements {
    const uint8_t* Bytes;
    Char operator[](size_t i) const { return static_cast<Char>(Bytes[2 * i] | Bytes[2 * i + 1] << 8); }
};

// The text last read, held once: the file's own bytes when they are UTF-16 little-endian (as
// this program writes) or valid UTF-8, with each line decoded as it is used (no decoded copy of
// the file, and a line never used is never decoded); other files decoded whole.
struct TextStore {
    enum Form { Decoded, Utf8, Utf16Le };
    Form Kind = Decoded;
    String Wide;    // Decoded
    TBytes Bytes;   // Utf8, Utf16Le
    size_t Begin = 0;  // the first byte after the byte-order marks
    bool Damaged = false;  // the bytes break off inside a character of the form the mark names

    size_t Size() const {
        switch (Kind) {
            case Utf8: return Bytes.size() - Begin;
            case Utf16Le: return (Bytes.size() - Begin) / 2;
            case Decoded: break;
        }
        return Wide.size();
    }
    // The element at I as a UTF-16 element when it is ASCII (a UTF-8 byte above 0x7F otherwise).
    Char At(size_t i) const {
        switch (Kind) {
            case Utf8: return static_cast<Char>(Bytes[Begin + i]);
            case Utf16Le: return Utf16LeElements{Bytes.data() + Begin}[i];
            case Decoded: break;
        }
        return Wide[i];
    }
    LineBounds LineAt(size_t at, size_t limit) const {
        switch (Kind) {
            case Utf8: return TrimmedLineAt(Bytes.data() + Begin, at, limit);
            case Utf16Le: return TrimmedLineAt(Utf16LeElements{Bytes.data() + Begin}, at, limit);
            case Decoded: break;
        }
        return TrimmedLineAt(Wide.data(), at, limit);
    }
    String Slice(size_t begin, size_t end) const {
        switch (Kind) {
            case Utf8: {
                // A U+FEFF at the start of a line is text, as it is in the middle of the file.
                QStringDecoder d(QStringDecoder::Utf8,
                                 QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
                return DecodeInto(d, reinterpret_cast<const char*>(Bytes.data() + Begin + begin),
                                  static_cast<qsizetype>(end - begin));
            }
            case Utf16Le: {
                String r(end - begin, u'\0');
                const Utf16LeElements e{Bytes.data() + Begin};
                for (size_t i = begin; i < end; ++i) r[i - begin] = e[i];
                return r;
            }
            case Decoded: break;
        }
        return Wide.substr(begin, end - begin);
    }
    void Clear() {
        Kind = Decoded;
        Wide.clear();
        Wide.shrink_to_fit();
        Bytes.clear();
        Bytes.shrink_to_fit();
        Begin = 0;
        Damaged = false;
    }
};

// Whether Qt's decoder takes the bytes as UTF-8 without error, checked in pieces that end after
// an ASCII byte (a UTF-8 sequence never holds one) so that no decoded copy of the file is made.
bool IsUtf8(const uint8_t* p, size_t n) {
    constexpr size_t Step = 1 << 16;
    String buffer;
    for (size_t at = 0; at < n;) {
        size_t end = std::min(n, at + Step);
        while (end < n && p[end - 1] >= 0x80) ++end;
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        buffer.resize(static_cast<size_t>(d.requiredSpace(static_cast<qsizetype>(end - at))));
        d.appendToBuffer(reinterpret_cast<QChar*>(buffer.data()),
                         QByteArrayView(reinterpret_cast<const char*>(p + at), static_cast<qsizetype>(end - at)));
        if (d.hasError()) return false;
        at = end;
    }
    return true;
}

bool StartsWithUtf8Mark(const TBytes& b, size_t at) {
    return b.size() >= at + 3 && b[at] == 0xEF && b[at + 1] == 0xBB && b[at + 2] == 0xBF;
}

// The bytes of an ini file as text: by its byte-order mark, else UTF-8 when the bytes are
// valid UTF-8, else the ANSI code page of the files this program's ancestors wrote. UTF-16 LE of
// an even length and valid UTF-8 are kept as they are (the decoder drops a second mark right
// after the first: so is it here).
void TakeIniBytes(TBytes bytes, TextStore& text) {
    text.Clear();
    const char* p = reinterpret_cast<const char*>(bytes.data());
    const qsizetype n = static_cast<qsizetype>(bytes.size());
    auto decode = [&](QStringDecoder::Encoding e, qsizetype skip) {
        QStringDecoder d(e, QStringDecoder::Flag::Stateless);
        text.Wide = DecodeInto(d, p + skip, n - skip);
        // A byte-order mark names the form: bytes that do not fit it were cut off or spoilt.
        text.Damaged = d.hasError() || ((e == QStringDecoder::Utf16LE || e == QStringDecoder::Utf16BE) && n % 2 != 0);
    };
    auto keep = [&](TextStore::Form kind, size_t begin) {
        text.Kind = kind;
        text.Begin = begin;
        text.Bytes = std::move(bytes);
    };
    if (n >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        if (n % 2 != 0) return decode(QStringDecoder::Utf16LE, 2);
        return keep(TextStore::Utf16Le, n >= 4 && bytes[2] == 0xFF && bytes[3] == 0xFE ? 4 : 2);
    }
    if (n >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) return decode(QStringDecoder::Utf16BE, 2);
    const size_t mark = StartsWithUtf8Mark(bytes, 0) ? 3 : 0;
    if (IsUtf8(bytes.data() + mark, bytes.size() - mark))
        return keep(TextStore::Utf8, mark > 0 && StartsWithUtf8Mark(bytes, mark) ? 2 * mark : mark);
    if (mark > 0) return decode(QStringDecoder::Utf8, 3);
    QStringDecoder ansi("CP932");
    if (ansi.isValid()) text.Wide = DecodeInto(ansi, p, n);
    else decode(QStringDecoder::Utf8, 0);
}

// The lines of one section with an index of its keys that stays valid across writes and
// deletes: a delete leaves a hole that later compaction closes, so rewriting every key of a
// section (delete, then write, as the option writer does) costs time linear in the keys.
//
// A section read from a file starts as pieces of the file's text and turns them into lines only
// as far as a look-up needs: lines are taken in file order, so the first line found holding a
// key is the first the file holds, and a look-up that misses has read the whole section. A list
// read by its first keys (a history of a million entries read as its first 30) costs those keys
// only. Readers that walk the section, writes of new keys and the written text read it whole.
// Reading on demand changes no result, so the pieces and what is read from them are mutable.
struct Section {
    String Name;
    mutable std::vector<Line> Lines;
    // Upper-cased key -> the lines holding it, first one first (a file may hold a key twice:
    // the first one is read, and once it is deleted the next one).
    mutable std::unordered_map<String, std::vector<int32_t>> Index;
    size_t DeletedCount = 0;
    const TextStore* Text = nullptr;       // the file's text the pieces point into
    mutable std::vector<Piece> Unread;     // in file order; the first one is partly read
    mutable size_t UnreadAt = 0;           // the first piece not wholly read

    // Turns the next unread line into a line of the section; false when none is left. Empty
    // lines and comments are skipped.
    bool ReadLine() const {
        for (;;) {
            if (UnreadAt == Unread.size()) {
                Unread.clear();
                UnreadAt = 0;
                return false;
            }
            Piece& piece = Unread[UnreadAt];
            if (piece.Begin >= piece.End) {
                ++UnreadAt;
                continue;
            }
            const LineBounds b = Text->LineAt(piece.Begin, piece.End);
            piece.Begin = b.Next;
            if (b.Begin == b.End || Text->At(b.Begin) == u';') continue;
            const String s = Text->Slice(b.Begin, b.End);
            const size_t eq = s.find(u'=');
            if (eq == String::npos)
                AppendLine(Line{s, String(), false});
            else
                AppendLine(Line{Unescape(Trim(s.substr(0, eq))), Unescape(Trim(s.substr(eq + 1))), true});
            return true;
        }
    }
    void ReadAll() const {
        while (ReadLine()) {
        }
    }
    void AppendLine(Line line) const {
        if (line.IsPair) Index[UpperCase(line.Key)].push_back(static_cast<int32_t>(Lines.size()));
        Lines.push_back(std::move(line));
    }

    int32_t Find(const String& ident) const {
        const String key = UpperCase(ident);
        const auto it = Index.find(key);
        if (it != Index.end()) return it->second.front();
        while (ReadLine()) {
            const Line& last = Lines.back();
            if (last.IsPair && UpperCase(last.Key) == key) return static_cast<int32_t>(Lines.size() - 1);
        }
        return -1;
    }
    // A new key goes after every line of the file's section.
    void Append(Line line) {
        ReadAll();
        AppendLine(std::move(line));
    }
    void Delete(const String& ident) {
        if (Find(ident) < 0) return;
        const auto it = Index.find(UpperCase(ident));
        Line& line = Lines[static_cast<size_t>(it->second.front())];
        line.Deleted = true;
        line.Key.clear();
        line.Value.clear();
        ++DeletedCount;
        if (it->second.size() == 1) Index.erase(it);
        else it->second.erase(it->second.begin());
        if (DeletedCount > 64 && DeletedCount * 2 > Lines.size()) Compact();
    }
    void Compact() {
        std::vector<Line> kept;
        kept.reserve(Lines.size() - DeletedCount);
        for (Line& l : Lines)
            if (!l.Deleted) kept.push_back(std::move(l));
        Lines.clear();
        Index.clear();
        DeletedCount = 0;
        for (Line& l : kept) AppendLine(std::move(l));
    }
    bool HasKeys() const {
        while (Index.empty() && ReadLine()) {
        }
        return !Index.empty();
    }
    // Every line read: for the readers that walk the section.
    const std::vector<Line>& AllLines() const {
        ReadAll();
        return Lines;
    }
};

}  // namespace

struct TMemIniFile::Impl {
    String FileName;
    int64_t MaxBytes = IniFileMaxBytes;
    TIniLoadResult LoadResult = ilMissing;
    TextStore Text;  // the text last read; sections read their lines from it on demand
    std::vector<Section> Sections;
    std::unordered_map<String, size_t> SectionIndex;  // upper-cased name -> position

    const Section* FindSection(const String& name) const {
        const auto it = SectionIndex.find(UpperCase(name));
        return it == SectionIndex.end() ? nullptr : &Sections[it->second];
    }
    Section* FindSection(const String& name) {
        const auto it = SectionIndex.find(UpperCase(name));
        return it == SectionIndex.end() ? nullptr : &Sections[it->second];
    }
    Section& AddSection(const String& name) {
        if (Section* s = FindSection(name)) return *s;
        SectionIndex.emplace(UpperCase(name), Sections.size());
        Sections.push_back(Section{});
        Sections.back().Name = name;
        Sections.back().Text = &Text;
        return Sections.back();
    }
    void Clear() {
        Sections.clear();
        SectionIndex.clear();
        Text.Clear();
    }
    // Takes the text in Text as the file's contents: finds the section headers and leaves the
    // lines between them to be read on demand. False (and empty) when the text holds more than
    // MaxLines lines.
    bool Parse(size_t maxLines = SIZE_MAX) {
        Sections.clear();
        SectionIndex.clear();
        const size_t n = Text.Size();
        Section* current = nullptr;
        size_t pieceBegin = 0;
        size_t lines = 0;
        size_t start = 0;
        while (start < n) {
            if (++lines > maxLines) {
                Clear();
                return false;
            }
            const LineBounds b = Text.LineAt(start, n);
            const size_t lineStart = start;
            start = b.Next;
            if (b.End - b.Begin < 2 || Text.At(b.Begin) != u'[' || Text.At(b.End - 1) != u']') continue;
            if (current && lineStart > pieceBegin) current->Unread.push_back({pieceBegin, lineStart});
            current = &AddSection(Unescape(Trim(Text.Slice(b.Begin + 1, b.End - 1))));
            pieceBegin = start;
        }
        if (current && n > pieceBegin) current->Unread.push_back({pieceBegin, n});
        return true;
    }
};

TMemIniFile::TMemIniFile(const String& fileName, int64_t maxBytes) : FImpl(std::make_unique<Impl>()) {
    FImpl->FileName = fileName;
    FImpl->MaxBytes = maxBytes;
    Reload();
}

TMemIniFile::~TMemIniFile() = default;

const String& TMemIniFile::FileName() const { return FImpl->FileName; }

namespace {

// The bytes of a settings file, read as a document is: a regular file only, opened without
// waiting, at most MaxBytes (a file that grows past them while being read is too big as well).
TIniLoadResult ReadIniBytes(const String& name, int64_t maxBytes, TBytes& bytes) {
    bytes.clear();
    TFileReader file;
    switch (file.Open(name)) {
        case foOk: break;
        case foNotFound: return ilMissing;
        case foNoPermission: return ilNoPermission;
        case foNotRegular:
        case foFolder: return ilNotRegular;
        case foLinkLoop:
        case foFailed: return ilFailed;
    }
    if (file.Size() > maxBytes) return ilTooBig;
    bytes.resize(static_cast<size_t>(file.Size()) + 1);
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (static_cast<int64_t>(have) > maxBytes) return ilTooBig;
            bytes.resize(std::min<size_t>(have + 65536, static_cast<size_t>(maxBytes) + 1));
        }
        const int64_t n = file.Read(bytes.data() + have, bytes.size() - have);
        if (n < 0) {
            bytes.clear();
            return ilFailed;
        }
        if (n == 0) break;
        have += static_cast<size_t>(n);
    }
    if (static_cast<int64_t>(have) > maxBytes) {
        bytes.clear();
        return ilTooBig;
    }
    bytes.resize(have);
    return ilOk;
}

}  // namespace

bool TMemIniFile::Reload() {
    FImpl->Clear();
    TBytes bytes;
    FImpl->LoadResult = ReadIniBytes(FImpl->FileName, FImpl->MaxBytes, bytes);
    if (FImpl->LoadResult != ilOk) return FImpl->LoadResult == ilMissing;
    // Each line costs a few hundred bytes in memory: a file of millions of tiny lines is too
    // big even within the byte bound.
    TakeIniBytes(std::move(bytes), FImpl->Text);
    if (!FImpl->Parse(IniFileMaxLines)) {
        FImpl->LoadResult = ilTooBig;
        return false;
    }
    return true;
}

TIniLoadResult TMemIniFile::LoadResult() const { return FImpl->LoadResult; }

bool TMemIniFile::TextDamaged() const { return FImpl->Text.Damaged; }

String TMemIniFile::ReadString(const String& section, const String& ident, const String& def) const {
    const Section* s = FImpl->FindSection(section);
    if (!s) return def;
    const int32_t i = s->Find(ident);
    return i < 0 ? def : s->Lines[static_cast<size_t>(i)].Value;
}

void TMemIniFile::WriteString(const String& section, const String& ident, const String& value) {
    Section& s = FImpl->AddSection(section);
    const int32_t i = s.Find(ident);
    if (i >= 0)
        s.Lines[static_cast<size_t>(i)].Value = value;
    else
        s.Append(Line{ident, value, true});
}

int32_t TMemIniFile::ReadInteger(const String& section, const String& ident, int32_t def) const {
    const Section* s = FImpl->FindSection(section);
    const int32_t i = s ? s->Find(ident) : -1;
    return i < 0 ? def : StrToIntDef(s->Lines[static_cast<size_t>(i)].Value, def);
}

void TMemIniFile::WriteInteger(const String& section, const String& ident, int32_t value) {
    WriteString(section, ident, IntToStr(value));
}

bool TMemIniFile::ReadBool(const String& section, const String& ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

void TMemIniFile::WriteBool(const String& section, const String& ident, bool value) {
    WriteString(section, ident, value ? u"1" : u"0");
}

void TMemIniFile::ReadSection(const String& section, TStringList& strings) const {
    strings.Clear();
    if (const Section* s = FImpl->FindSection(section))
        for (const Line& l : s->AllLines())
            if (l.IsPair && !l.Deleted) strings.Add(l.Key);
}

void TMemIniFile::ReadSections(TStringList& strings) const {
    strings.Clear();
    for (const Section& s : FImpl->Sections) strings.Add(s.Name);
}

void TMemIniFile::ReadSectionValues(const String& section, TStringList& strings) const {
    strings.Clear();
    if (const Section* s = FImpl->FindSection(section))
        for (const Line& l : s->AllLines())
            if (!l.Deleted) strings.Add(l.IsPair ? l.Key + u"=" + l.Value : l.Key);
}

bool TMemIniFile::SectionExists(const String& section) const {
    const Section* s = FImpl->FindSection(section);
    return s && s->HasKeys();
}

bool TMemIniFile::ValueExists(const String& section, const String& ident) const {
    const Section* s = FImpl->FindSection(section);
    return s && s->Find(ident) >= 0;
}

void TMemIniFile::EraseSection(const String& section) {
    const auto it = FImpl->SectionIndex.find(UpperCase(section));
    if (it == FImpl->SectionIndex.end()) return;
    const size_t at = it->second;
    FImpl->Sections.erase(FImpl->Sections.begin() + static_cast<std::ptrdiff_t>(at));
    FImpl->SectionIndex.erase(it);
    for (auto& [name, pos] : FImpl->SectionIndex)
        if (pos > at) --pos;
}

void TMemIniFile::DeleteKey(const String& section, const String& ident) {
    Section* s = FImpl->FindSection(section);
    if (!s) return;
    s->Delete(ident);
}

void TMemIniFile::Clear() { FImpl->Clear(); }

String TMemIniFile::FileText() const {
    String r;
    for (const Section& s : FImpl->Sections) {
        r += u"[";
        r += Escape(s.Name, TextRole::Section);
        r += u"]\r\n";
        for (const Line& l : s.AllLines()) {
            if (l.Deleted) continue;
            if (l.IsPair) {
                r += Escape(l.Key, TextRole::Key);
                r += u"=";
                r += Escape(l.Value, TextRole::Value);
            } else {
                r += l.Key;
            }
            r += u"\r\n";
        }
        r += u"\r\n";
    }
    return r;
}

void TMemIniFile::SetFileText(const String& text) {
    FImpl->Clear();
    FImpl->Text.Wide = text;
    FImpl->Parse();
}

bool TMemIniFile::UpdateFile(int* error) const {
    const String text = FileText();
    // Written past what a load takes, the file would come back unreadable and everything in it
    // lost to the next start: the write fails instead, the old file kept.
    if (2 + static_cast<int64_t>(text.size()) * 2 > FImpl->MaxBytes ||
        static_cast<size_t>(std::count(text.begin(), text.end(), u'\n')) > IniFileMaxLines) {
        if (error) *error = EFBIG;
        return false;
    }
    TBytes bytes(2 + text.size() * 2);
    bytes[0] = 0xFF;
    bytes[1] = 0xFE;
    uint8_t* out = bytes.data() + 2;
    for (Char c : text) {
        *out++ = static_cast<uint8_t>(c & 0xFF);
        *out++ = static_cast<uint8_t>(c >> 8);
    }
    return WriteFileAtomic(FImpl->FileName, bytes, error);
}
