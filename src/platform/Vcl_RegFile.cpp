#include "platform/Vcl_RegFile.h"

#include <algorithm>

#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_String.h"

namespace {

// The form of a path that look-ups compare: "\" separators, ASCII letters upper-cased.
String PathKey(const String& Path) {
    String r = UpperCase(Path);
    for (Char& c : r)
        if (c == u'/') c = u'\\';
    while (!r.empty() && r.back() == u'\\') r.pop_back();
    return r;
}

bool IsBlank(Char c) { return c == u' ' || c == u'\t'; }

int32_t HexValue(Char c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

void SkipBlanks(const String& S, size_t& I) {
    while (I < S.size() && IsBlank(S[I])) ++I;
}

bool OnlyBlanksFrom(const String& S, size_t I) {
    SkipBlanks(S, I);
    return I == S.size();
}

// A quoted text starting at S[I] (the opening quote); I ends after the closing quote.
bool ReadQuoted(const String& S, size_t& I, String& Out) {
    if (I >= S.size() || S[I] != u'"') return false;
    Out.clear();
    for (++I; I < S.size(); ++I) {
        const Char c = S[I];
        if (c == u'"') {
            ++I;
            return true;
        }
        // "\\" and "\"" are the escapes; a backslash before anything else is kept.
        if (c == u'\\' && I + 1 < S.size() && (S[I + 1] == u'\\' || S[I + 1] == u'"')) Out += S[++I];
        else Out += c;
    }
    return false;
}

// Word in lower case; S compared without regard to ASCII case.
bool StartsWithText(const String& S, size_t I, const char16_t* Word) {
    for (; *Word; ++Word, ++I) {
        if (I >= S.size()) return false;
        const Char c = S[I] >= u'A' && S[I] <= u'Z' ? static_cast<Char>(S[I] + 32) : S[I];
        if (c != *Word) return false;
    }
    return true;
}

// "XX,XX,..." (blanks allowed around items, one trailing comma tolerated).
bool ReadHexBytes(const String& S, size_t I, TBytes& Bytes) {
    Bytes.clear();
    SkipBlanks(S, I);
    while (I < S.size()) {
        int32_t Value = 0, Digits = 0;
        while (I < S.size() && HexValue(S[I]) >= 0 && Digits < 3) Value = Value * 16 + HexValue(S[I++]), ++Digits;
        if (Digits == 0 || Digits > 2) return false;
        Bytes.push_back(static_cast<uint8_t>(Value));
        SkipBlanks(S, I);
        if (I == S.size()) break;
        if (S[I] != u',') return false;
        ++I;
        SkipBlanks(S, I);
    }
    return true;
}

// The data after "=": fills Value, or returns false when the text is no form of a value.
// Remove is set for "-".
bool ReadData(const String& S, size_t I, RRegValue& Value, bool& Remove) {
    Remove = false;
    SkipBlanks(S, I);
    if (I < S.size() && S[I] == u'"') {
        if (!ReadQuoted(S, I, Value.Text) || !OnlyBlanksFrom(S, I)) return false;
        Value.Type = rvtString;
        return true;
    }
    if (I < S.size() && S[I] == u'-' && OnlyBlanksFrom(S, I + 1)) {
        Remove = true;
        return true;
    }
    if (StartsWithText(S, I, u"dword:")) {
        I += 6;
        uint32_t N = 0;
        int32_t Digits = 0;
        for (; I < S.size() && HexValue(S[I]) >= 0; ++I, ++Digits) N = N * 16 + static_cast<uint32_t>(HexValue(S[I]));
        if (Digits == 0 || Digits > 8 || !OnlyBlanksFrom(S, I)) return false;
        Value.Type = rvtDWord;
        Value.DWord = N;
        return true;
    }
    if (!StartsWithText(S, I, u"hex")) return false;
    I += 3;
    int32_t Type = rvtBinary;
    if (I < S.size() && S[I] == u'(') {
        int32_t N = 0, Digits = 0;
        for (++I; I < S.size() && HexValue(S[I]) >= 0 && Digits < 8; ++I, ++Digits) N = N * 16 + HexValue(S[I]);
        if (Digits == 0 || I >= S.size() || S[I] != u')') return false;
        ++I;
        Type = N;
    }
    if (I >= S.size() || S[I] != u':') return false;
    if (!ReadHexBytes(S, I + 1, Value.Bytes)) return false;
    Value.Type = Type;
    // A text written as hex(1): its UTF-16 LE bytes up to the closing null, so a reader of texts
    // finds the text and not an empty one.
    if (Type == rvtString) {
        if (Value.Bytes.size() % 2 != 0) return false;
        for (size_t b = 0; b + 1 < Value.Bytes.size(); b += 2) {
            const Char c = static_cast<Char>(Value.Bytes[b] | (Value.Bytes[b + 1] << 8));
            if (c == 0) break;
            Value.Text += c;
        }
    }
    return true;
}

// The logical lines: CR LF, LF or CR end a line; a value line ending in "\" goes on with the
// next line, whose leading blanks are dropped.
std::vector<String> LogicalLines(const String& Text) {
    std::vector<String> Lines;
    String Line;
    bool Continuing = false;
    auto Finish = [&](String Part) {
        if (Continuing) {
            size_t i = 0;
            SkipBlanks(Part, i);
            Line += Part.substr(i);
        } else {
            Line = std::move(Part);
        }
        const String Right = TrimRight(Line);
        Continuing = !Right.empty() && Right.back() == u'\\' && !Right.starts_with(u"[");
        if (Continuing) {
            Line = Right.substr(0, Right.size() - 1);
            return;
        }
        Lines.push_back(std::move(Line));
        Line.clear();
    };
    size_t Start = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != u'\r' && Text[i] != u'\n') continue;
        Finish(Text.substr(Start, i - Start));
        if (Text[i] == u'\r' && i + 1 < Text.size() && Text[i + 1] == u'\n') ++i;
        Start = i + 1;
    }
    if (Start < Text.size() || Continuing) Finish(Text.substr(Start));
    return Lines;
}

}  // namespace

const RRegValue* RRegKey::FindValue(const String& Name) const {
    for (const RRegValue& Value : Values)
        if (SameText(Value.Name, Name)) return &Value;
    return nullptr;
}

bool TRegFile::LoadFromFile(const String& FileName, String* ErrorMessage) {
    FKeys.clear();
    FIndex.clear();
    auto Fail = [&](const Char* Reason) {
        if (ErrorMessage) *ErrorMessage = Reason;
        return false;
    };
    // Opened without waiting and regular files only: a FIFO picked in the file dialog would
    // otherwise hold the program until something writes to it.
    TFileReader File;
    switch (File.Open(FileName)) {
        case foOk: break;
        case foNotFound: return Fail(u"ファイルが見つかりません。");
        case foNoPermission: return Fail(u"ファイルを読み込む権限がありません。");
        case foNotRegular:
        case foFolder: return Fail(u"通常のファイルではありません（フォルダーや特殊なファイルです）。");
        case foLinkLoop:
        case foFailed: return Fail(u"ファイルを読み込むことができません。");
    }
    if (File.Size() > RegFileMaxBytes) return Fail(u"ファイルが大きすぎます。");
    TBytes Bytes(static_cast<size_t>(File.Size()) + 1);
    size_t Have = 0;
    for (;;) {
        if (Have == Bytes.size()) {
            if (static_cast<int64_t>(Have) > RegFileMaxBytes) return Fail(u"ファイルが大きすぎます。");
            Bytes.resize(std::min<size_t>(Have + 65536, static_cast<size_t>(RegFileMaxBytes) + 1));
        }
        const int64_t N = File.Read(Bytes.data() + Have, Bytes.size() - Have);
        if (N < 0) return Fail(u"ファイルを読み込むことができません。");
        if (N == 0) break;
        Have += static_cast<size_t>(N);
    }
    if (static_cast<int64_t>(Have) > RegFileMaxBytes) return Fail(u"ファイルが大きすぎます。");
    Bytes.resize(Have);
    return LoadFromBytes(Bytes, ErrorMessage);
}

bool TRegFile::LoadFromBytes(const TBytes& Bytes, String* ErrorMessage) {
    // Regedit writes UTF-16 LE with its mark or (REGEDIT4) the ANSI code page; a file saved again
    // by a text editor is often UTF-8, which read as code page 932 would garble every name.
    return LoadFromText(DecodeTextByMark(Bytes.data(), Bytes.size()).Text, ErrorMessage);
}

bool TRegFile::LoadFromText(const String& Text, String* ErrorMessage) {
    FKeys.clear();
    FIndex.clear();
    const std::vector<String> Lines = LogicalLines(Text);
    size_t Row = 0;
    while (Row < Lines.size() && Trim(Lines[Row]).empty()) ++Row;
    const String Header = Row < Lines.size() ? Trim(Lines[Row]) : String();
    if (Header != u"Windows Registry Editor Version 5.00" && Header != u"REGEDIT4") {
        if (ErrorMessage) *ErrorMessage = u"レジストリのエクスポートファイルではありません。";
        return false;
    }
    std::vector<String> PathKeys;  // PathKey of each key, position for position
    RRegKey* Current = nullptr;
    for (++Row; Row < Lines.size(); ++Row) {
        const String Line = Trim(Lines[Row]);
        if (Line.empty() || Line[0] == u';') continue;
        if (Line[0] == u'[') {
            const size_t Close = Line.rfind(u']');
            Current = nullptr;
            if (Close == String::npos) continue;
            const bool Remove = Line.size() > 1 && Line[1] == u'-';
            const String Path = Line.substr(Remove ? 2 : 1, Close - (Remove ? 2 : 1));
            const String Key = PathKey(Path);
            if (Remove) {
                bool Removed = false;
                for (size_t k = FKeys.size(); k-- > 0;)
                    if (PathKeys[k] == Key || PathKeys[k].starts_with(Key + u"\\")) {
                        FKeys.erase(FKeys.begin() + static_cast<std::ptrdiff_t>(k));
                        PathKeys.erase(PathKeys.begin() + static_cast<std::ptrdiff_t>(k));
                        Removed = true;
                    }
                if (Removed) {
                    FIndex.clear();
                    for (size_t k = 0; k < PathKeys.size(); ++k) FIndex.emplace(PathKeys[k], k);
                }
                continue;
            }
            // By a map: an export of a whole branch holds hundreds of thousands of keys, and a
            // search through all of them for each one held the program for minutes.
            if (const auto Found = FIndex.find(Key); Found != FIndex.end()) {
                Current = &FKeys[Found->second];
            } else {
                FIndex.emplace(Key, FKeys.size());
                FKeys.push_back(RRegKey{Path, {}});
                PathKeys.push_back(Key);
                Current = &FKeys.back();
            }
            continue;
        }
        if (!Current || (Line[0] != u'"' && Line[0] != u'@')) continue;
        RRegValue Value;
        size_t I = 0;
        bool Readable = true;
        if (Line[0] == u'@') I = 1;
        else Readable = ReadQuoted(Line, I, Value.Name);
        if (!Readable) continue;  // not even a name: nothing to attach the line to
        SkipBlanks(Line, I);
        bool Remove = false;
        if (I >= Line.size() || Line[I] != u'=' || !ReadData(Line, I + 1, Value, Remove)) {
            Value.Type = rvtInvalid;
            Value.Text.clear();
            Value.Bytes.clear();
        }
        std::vector<RRegValue>& Values = Current->Values;
        for (size_t v = 0; v < Values.size(); ++v)
            if (SameText(Values[v].Name, Value.Name)) {
                Values.erase(Values.begin() + static_cast<std::ptrdiff_t>(v));
                break;
            }
        if (!Remove) Values.push_back(std::move(Value));
    }
    return true;
}

const RRegKey* TRegFile::FindKey(const String& Path) const {
    const auto Found = FIndex.find(PathKey(Path));
    return Found == FIndex.end() ? nullptr : &FKeys[Found->second];
}
