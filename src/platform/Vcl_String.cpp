/*
 * Edits, compares and converts UTF-16 strings by element, so a character outside the BMP counts as
 * two. The editing routines turn a 1-based place into the 0-based one of the standard string,
 * clipping or refusing out-of-range values first, since substr, erase and insert throw past the
 * end. Caseless comparisons build on CompareText, number parsing on StrToInt64Def.
 */
#include "platform/Vcl_String.h"

#include <QString>
#include <charconv>
#include <limits>

// A start before 1 uses up part of the count: Copy("abcdef", -1, 4) loses the places -1 and 0 and
// gives "ab".
String Copy(const String& s, int32_t index, int32_t count) {
    const int32_t len = Length(s);
    if (index < 1) { count += index - 1; index = 1; }
    if (count <= 0 || index > len) return String();
    if (count > len - index + 1) count = len - index + 1;
    return s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

int32_t Pos(const String& sub, const String& s, int32_t offset) {
    if (sub.empty() || offset < 1 || offset > Length(s)) return 0;
    const size_t at = s.find(sub, static_cast<size_t>(offset - 1));
    return at == String::npos ? 0 : static_cast<int32_t>(at) + 1;
}

// An index below 1 removes nothing here, while Copy clips it.
void Delete(String& s, int32_t index, int32_t count) {
    const int32_t len = Length(s);
    if (index < 1 || index > len || count <= 0) return;
    if (count > len - index + 1) count = len - index + 1;
    s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

void Insert(const String& sub, String& s, int32_t index) {
    if (index < 1) index = 1;
    if (index > Length(s) + 1) index = Length(s) + 1;
    s.insert(static_cast<size_t>(index - 1), sub);
}

String Utf8ToString(std::string_view utf8) {
    const QString q = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    return q.toStdU16String();
}

std::string StringToUtf8(const String& s) {
    const QByteArray b = QString::fromStdU16String(s).toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

String AsciiToString(std::string_view ascii) {
    String r;
    r.reserve(ascii.size());
    // The unsigned loop variable maps byte 0xE9 to U+00E9; a signed char would widen to 0xFFE9.
    for (unsigned char c : ascii) r.push_back(static_cast<Char>(c));
    return r;
}

String UpperCase(const String& s) {
    String r = s;
    for (Char& c : r)
        if (c >= u'a' && c <= u'z') c = static_cast<Char>(c - 32);
    return r;
}

String LowerCase(const String& s) {
    String r = s;
    for (Char& c : r)
        if (c >= u'A' && c <= u'Z') c = static_cast<Char>(c + 32);
    return r;
}

// Letters are folded to upper case, so '_' (0x5F) sorts after them. When one text is the start of
// the other, the shorter comes first.
int32_t CompareText(const String& a, const String& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        Char x = a[i], y = b[i];
        if (x >= u'a' && x <= u'z') x = static_cast<Char>(x - 32);
        if (y >= u'a' && y <= u'z') y = static_cast<Char>(y - 32);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(const String& a, const String& b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

// The result may differ in length from the input: "ß" becomes "SS".
String AnsiUpperCase(const String& s) {
    return QString::fromStdU16String(s).toUpper().toStdU16String();
}

String AnsiLowerCase(const String& s) {
    return QString::fromStdU16String(s).toLower().toStdU16String();
}

String TrimLeft(const String& s) {
    size_t i = 0;
    while (i < s.size() && s[i] <= u' ') ++i;
    return s.substr(i);
}

String TrimRight(const String& s) {
    size_t n = s.size();
    while (n > 0 && s[n - 1] <= u' ') --n;
    return s.substr(0, n);
}

String Trim(const String& s) { return TrimRight(TrimLeft(s)); }

String IntToStr(int64_t value) { return AsciiToString(std::to_string(value)); }

int64_t StrToInt64Def(const String& s, int64_t def) {
    std::string a;
    a.reserve(s.size());
    for (Char c : s) {
        // Checked before narrowing: U+0131 would otherwise lose its high byte and pass as '1'
        // (0x31).
        if (c > 0x7F) return def;
        a.push_back(static_cast<char>(c));
    }
    size_t start = 0;
    while (start < a.size() && a[start] == ' ') ++start;
    size_t end = a.size();
    while (end > start && a[end - 1] == ' ') --end;
    // from_chars takes a minus but no plus.
    if (start < end && a[start] == '+') ++start;
    int64_t v = 0;
    const char* b = a.data() + start;
    const char* e = a.data() + end;
    if (b == e) return def;
    auto [p, ec] = std::from_chars(b, e, v);
    // Overflow shows in ec, trailing text such as "12x" in p; both give def.
    if (ec != std::errc() || p != e) return def;
    return v;
}

bool TryStrToInt(const String& s, int32_t& value) {
    // The marker lies outside the int32 range, so a text that really spells it is refused as well.
    // On failure value stays untouched.
    constexpr int64_t kBad = std::numeric_limits<int64_t>::min();
    const int64_t v = StrToInt64Def(s, kBad);
    if (v == kBad || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t StrToIntDef(const String& s, int32_t def) {
    int32_t v;
    return TryStrToInt(s, v) ? v : def;
}

String StringReplaceAll(const String& s, const String& from, const String& to) {
    // An empty pattern would match without moving on, and the loop below would not end.
    if (from.empty()) return s;
    String r;
    size_t i = 0;
    while (true) {
        const size_t at = s.find(from, i);
        if (at == String::npos) break;
        r.append(s, i, at - i);
        r.append(to);
        // The search goes on behind the match in s, so inserted text is not searched again: "a" to
        // "aa" in "aba" gives "aabaa".
        i = at + from.size();
    }
    r.append(s, i, String::npos);
    return r;
}

bool StartsText(const String& prefix, const String& s) {
    return prefix.size() <= s.size() && SameText(prefix, s.substr(0, prefix.size()));
}

// The size test comes first, since the subtraction would wrap round for a suffix longer than s.
bool EndsText(const String& suffix, const String& s) {
    return suffix.size() <= s.size() && SameText(suffix, s.substr(s.size() - suffix.size()));
}
