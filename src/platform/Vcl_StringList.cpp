/*
 * Holds texts, each with an optional shared object, and reads and writes them as lines, delimited
 * text and name/value pairs. CompareStrings is the one order behind sorting, Find, IndexOf and the
 * name lookup, so they agree on what is equal. While FSorted is set the entries must stay in that
 * order, because Find halves the range: additions look up their place in AddObject, and calls that
 * set or insert a text at a given place throw.
 */
#include "platform/Vcl_StringList.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Simple case folding of every BMP element, built once: comparing long sorted lists must not
// call into the Unicode tables per element.
const std::array<Char, 65536>& FoldTable() {
    static const std::array<Char, 65536> table = [] {
        std::array<Char, 65536> t{};
        for (uint32_t c = 0; c < 65536; ++c) {
            // Surrogate halves map to themselves, so letters outside the BMP compare with case
            // even in a caseless list.
            const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
            const uint32_t f = surrogate ? c : QChar::toCaseFolded(c);
            t[c] = static_cast<Char>(f <= 0xFFFF ? f : c);
        }
        return t;
    }();
    return table;
}

// A-Z fold to a-z, so '_' sorts before the letters here, but after them in CompareText.
int32_t CompareFolded(const String& a, const String& b) {
    const auto& fold = FoldTable();
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const Char x = fold[a[i]], y = fold[b[i]];
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// A long text is kept with room to grow: the first edit of a long paragraph then changes it in
// place instead of copying it whole into a new block, whose fresh pages cost more than the copy.
// The room is address space only until text is typed into it.
constexpr size_t kRoomFrom = 16384;
String Kept(const Char* text, size_t size) {
    String kept;
    // Reserved before assign, so the text is copied once, into the larger block: 16384 elements
    // get room for 20480.
    if (size >= kRoomFrom) kept.reserve(size + size / 4);
    kept.assign(text, size);
    return kept;
}
String Kept(const String& s) { return Kept(s.data(), s.size()); }

}  // namespace

TStringList::TStringList(const AString& items) {
    FItems.reserve(items.size());
    for (const String& s : items) FItems.push_back(Entry{Kept(s), nullptr});
}

const TStringList::Entry& TStringList::At(int32_t index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("string list index out of range");
    return FItems[static_cast<size_t>(index)];
}

TStringList::Entry& TStringList::At(int32_t index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("string list index out of range");
    return FItems[static_cast<size_t>(index)];
}

// Throws on a sorted list, where a changed text could leave its place in the order and Find would
// miss it. The entry's object stays.
void TStringList::Put(int32_t index, const String& s) {
    if (FSorted) throw std::logic_error("a sorted string list cannot take a text in place");
    At(index).Text = s;
}

// The place at is 0-based, unlike in the string helpers; at equal to the size appends.
void TStringList::ReplaceText(int32_t index, size_t at, size_t count, const String& text) {
    if (FSorted) throw std::logic_error("a sorted string list cannot take a text in place");
    String& s = At(index).Text;
    if (at > s.size()) throw std::out_of_range("string list text position out of range");
    // Clipping first keeps the size below from wrapping. Growing from capacity 20000 to a size of
    // 20001 then reserves 30000.
    count = std::min(count, s.size() - at);
    const size_t size = s.size() - count + text.size();
    // At least half again when it must grow: typing on moves only the text after the caret.
    if (size > s.capacity()) s.reserve(std::max(size, s.capacity() + s.capacity() / 2));
    s.replace(at, count, text);
}

AString TStringList::Items() const {
    AString r;
    r.reserve(FItems.size());
    for (const Entry& e : FItems) r.push_back(e.Text);
    return r;
}

int32_t TStringList::Add(const String& s) { return AddObject(s, nullptr); }

// Duplicates counts only in a sorted list; an unsorted one appends whatever comes. With dupIgnore
// the result is the place of the entry already there, and the object passed in is dropped.
int32_t TStringList::AddObject(const String& s, std::shared_ptr<void> object) {
    if (!FSorted) {
        FItems.push_back(Entry{Kept(s), std::move(object)});
        return Count() - 1;
    }
    int32_t index = 0;
    // Find sets index even when it fails: the place where s belongs.
    if (Find(s, index)) {
        if (Duplicates == dupIgnore) return index;
        if (Duplicates == dupError) throw std::invalid_argument("string list does not allow duplicates");
    }
    FItems.insert(FItems.begin() + index, Entry{Kept(s), std::move(object)});
    return index;
}

// Takes over the caller's string, with the same spare room for long texts as Kept. A sorted list
// copies it through AddObject instead and leaves s unchanged.
int32_t TStringList::AddMoved(String&& s) {
    if (FSorted) return AddObject(s, nullptr);
    if (s.size() >= kRoomFrom) s.reserve(s.size() + s.size() / 4);
    FItems.push_back(Entry{std::move(s), nullptr});
    return Count() - 1;
}

void TStringList::Reserve(int32_t count) {
    if (count > 0) FItems.reserve(static_cast<size_t>(count));
}

void TStringList::AddStrings(const TStringList& other) {
    if (&other == this) {
        // Adding to FItems may move its storage while the loop reads it, so the list's own entries
        // are copied first.
        const std::vector<Entry> copy = FItems;
        for (const Entry& e : copy) AddObject(e.Text, e.Object);
        return;
    }
    for (const Entry& e : other.FItems) AddObject(e.Text, e.Object);
}

void TStringList::Insert(int32_t index, const String& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int32_t index, const String& s, std::shared_ptr<void> object) {
    if (FSorted) throw std::logic_error("a sorted string list cannot insert at a place");
    if (index < 0 || index > Count()) throw std::out_of_range("string list index out of range");
    FItems.insert(FItems.begin() + index, Entry{Kept(s), std::move(object)});
}

void TStringList::Delete(int32_t index) {
    At(index);
    FItems.erase(FItems.begin() + index);
}

void TStringList::Clear() { FItems.clear(); }

void TStringList::Exchange(int32_t a, int32_t b) { std::swap(At(a), At(b)); }

int32_t TStringList::CompareStrings(const String& a, const String& b) const {
    if (FCaseSensitive) return a < b ? -1 : (a == b ? 0 : 1);
    return CompareFolded(a, b);
}

bool TStringList::Find(const String& s, int32_t& index) const {
    // The first of equal entries, so that dupAccept adds before them and IndexOf finds the first.
    int32_t lo = 0, hi = Count();
    // For "b" in {a, b, b, c} the range 0..4 shrinks to 0..2, 0..1 and 1..1, giving index 1.
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (CompareStrings(FItems[static_cast<size_t>(mid)].Text, s) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    index = lo;
    return lo < Count() && CompareStrings(FItems[static_cast<size_t>(lo)].Text, s) == 0;
}

int32_t TStringList::IndexOf(const String& s) const {
    if (FSorted) {
        int32_t index = 0;
        return Find(s, index) ? index : -1;
    }
    for (size_t i = 0; i < FItems.size(); ++i)
        if (CompareStrings(FItems[i].Text, s) == 0) return static_cast<int32_t>(i);
    return -1;
}

void TStringList::SetObject(int32_t index, std::shared_ptr<void> object) {
    At(index).Object = std::move(object);
}

String TStringList::Text() const {
    size_t size = 0;
    // The last text is followed by CR LF too; SetText adds no empty entry for that final break.
    for (const Entry& e : FItems) size += e.Text.size() + 2;
    String r;
    r.reserve(size);
    for (const Entry& e : FItems) {
        r += e.Text;
        r += u"\r\n";
    }
    return r;
}

void TStringList::SetText(const String& text) {
    FItems.clear();
    const size_t n = text.size();
    size_t start = 0;
    while (start < n) {
        size_t i = start;
        while (i < n && text[i] != u'\r' && text[i] != u'\n') ++i;
        if (FSorted)
            Add(text.substr(start, i - start));
        else
            FItems.push_back(Entry{Kept(text.data() + start, i - start), nullptr});
        // CR LF counts as one break: CR LF CR LF between "a" and "b" leaves one empty entry, not
        // three.
        if (i < n && text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
}

String TStringList::JoinDelimited(Char delimiter, Char quote, bool strict) const {
    // One empty entry is written as two quotes, because an empty result stands for an empty list.
    if (FItems.size() == 1 && FItems[0].Text.empty()) return String(2, quote);
    String r;
    for (size_t k = 0; k < FItems.size(); ++k) {
        const String& s = FItems[k].Text;
        // With strict set, blanks do not call for quotes. Otherwise the entries a b and c"d become
        // "a b","c""d" with a comma as delimiter.
        bool quoted = false;
        for (Char c : s) {
            if (c == quote || c == delimiter || (!strict && c <= u' ')) {
                quoted = true;
                break;
            }
        }
        if (k > 0) r += delimiter;
        if (!quoted) {
            r += s;
            continue;
        }
        r += quote;
        for (Char c : s) {
            r += c;
            if (c == quote) r += quote;
        }
        r += quote;
    }
    return r;
}

void TStringList::SplitDelimited(const String& text, Char delimiter, Char quote, bool strict) {
    Clear();
    const size_t n = text.size();
    // A NUL outside quotes ends an unquoted entry like a blank and is skipped like one: left in
    // place it would end every entry before it began, and reading would never finish.
    auto blank = [&](size_t i) { return !strict && i < n && text[i] <= u' '; };
    size_t p = 0;
    while (blank(p)) ++p;
    while (p < n) {
        String s;
        if (text[p] == quote) {
            // A quoted entry: a doubled quote stands for one; an unclosed quote runs to the end.
            ++p;
            while (p < n) {
                if (text[p] == quote) {
                    if (p + 1 < n && text[p + 1] == quote) {
                        s += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += text[p++];
            }
        } else {
            // Without strict a blank ends the entry as the delimiter does, so "a b" gives two
            // entries; with strict it stays one.
            const size_t from = p;
            while (p < n && text[p] != delimiter && (strict || text[p] > u' ')) ++p;
            s.assign(text, from, p - from);
        }
        Add(s);
        while (blank(p)) ++p;
        if (p < n && text[p] == delimiter) {
            // A delimiter at the very end stands for one more, empty entry: "a," gives "a" and "".
            if (p + 1 == n) Add(String());
            ++p;
            while (blank(p)) ++p;
        }
    }
}

String TStringList::CommaText() const { return JoinDelimited(u',', u'"', false); }
void TStringList::SetCommaText(const String& text) { SplitDelimited(text, u',', u'"', false); }
String TStringList::DelimitedText() const {
    return JoinDelimited(Delimiter, QuoteChar, StrictDelimiter);
}
void TStringList::SetDelimitedText(const String& text) {
    SplitDelimited(text, Delimiter, QuoteChar, StrictDelimiter);
}

String TStringList::Names(int32_t index) const {
    const String& s = At(index).Text;
    const size_t p = s.find(NameValueSeparator);
    return p == String::npos ? String() : s.substr(0, p);
}

String TStringList::ValueFromIndex(int32_t index) const {
    // A negative index is taken as not found and gives an empty value; an index past the end still
    // throws.
    if (index < 0) return String();
    const String& s = At(index).Text;
    // Only the first separator divides: with '=' the entry a=b=c has the value b=c.
    const size_t p = s.find(NameValueSeparator);
    return p == String::npos ? String() : s.substr(p + 1);
}

// Goes through the entries one by one even in a sorted list, whose order covers the whole text:
// with '=', "a b=1" stands before "a=1". Entries without a separator are passed over.
int32_t TStringList::IndexOfName(const String& name) const {
    for (size_t i = 0; i < FItems.size(); ++i) {
        const String& s = FItems[i].Text;
        const size_t p = s.find(NameValueSeparator);
        if (p != String::npos && CompareStrings(s.substr(0, p), name) == 0)
            return static_cast<int32_t>(i);
    }
    return -1;
}

String TStringList::Values(const String& name) const {
    const int32_t i = IndexOfName(name);
    return i < 0 ? String() : ValueFromIndex(i);
}

// An empty value deletes the entry instead of storing name and separator. The name is written as
// passed, so in a caseless list setting KEY over key=1 also changes the spelling.
void TStringList::SetValue(const String& name, const String& value) {
    const int32_t i = IndexOfName(name);
    if (value.empty()) {
        if (i >= 0) Delete(i);
        return;
    }
    String entry = name;
    entry += NameValueSeparator;
    entry += value;
    if (i < 0) {
        Add(entry);
    } else if (FSorted) {
        // A new value may move the entry in the order.
        std::shared_ptr<void> object = std::move(FItems[static_cast<size_t>(i)].Object);
        // The old entry goes before the new one is added, or an unchanged text would count as a
        // duplicate of itself.
        Delete(i);
        AddObject(entry, std::move(object));
    } else {
        Put(i, entry);
    }
}

void TStringList::Sort() {
    std::stable_sort(FItems.begin(), FItems.end(), [this](const Entry& a, const Entry& b) {
        return CompareStrings(a.Text, b.Text) < 0;
    });
}

// Turning sorting on orders the list once; equal entries already there stay, whatever Duplicates
// says. Turning it off leaves the order as it is.
void TStringList::SetSorted(bool sorted) {
    if (sorted && !FSorted) {
        FSorted = true;
        Sort();
    }
    FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive == FCaseSensitive) return;
    FCaseSensitive = caseSensitive;
    // The old order may be wrong under the new rule, and Find would then miss entries.
    if (FSorted) Sort();
}
