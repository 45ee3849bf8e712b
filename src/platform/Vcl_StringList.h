#pragma once
// TStringList: an ordered list of texts, each optionally carrying an object, with the toolkit's
// semantics the program relies on: lines as one text (Text), comma texts in the standard and the
// strict mode (CommaText, DelimitedText), name=value pairs, look-up and sorting without regard to
// case unless CaseSensitive is set, duplicates handling of a sorted list, and the byte-order-mark
// flag that the text-file routines read and set.
//
// Indexes are 0-based, as in the toolkit's lists. An index out of range throws
// std::out_of_range (a fault of the caller, not an expected failure).
//
// Comparison without regard to case folds every UTF-16 element by Unicode simple case folding
// and then compares by element value; it does not depend on the system's locale.

#include <cstdint>
#include <memory>

#include "platform/Vcl_Types.h"

enum TDuplicates : int32_t { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    explicit TStringList(const AString& items);

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    const String& operator[](int32_t index) const { return At(index).Text; }
    const String& Strings(int32_t index) const { return At(index).Text; }
    // Replaces a text in place; a sorted list does not allow it (std::logic_error).
    void Put(int32_t index, const String& s);
    // Replaces Count elements of a text from element At (0-based; Count is cut at the text's end) by
    // Text, in place: a text grows geometrically, so typing into a long one moves only what follows.
    // A text of 16384 elements or more is stored with room to grow (its first edit in place too).
    // std::out_of_range for a bad index or At past the end; a sorted list does not allow it.
    void ReplaceText(int32_t index, size_t at, size_t count, const String& text);
    // The texts alone, for comparing whole lists.
    AString Items() const;

    // Appends, or in a sorted list inserts in order. In a sorted list a text equal to one already
    // there is dropped (dupIgnore, result: the index of the one there), added (dupAccept) or
    // refused with std::invalid_argument (dupError). Result: the index of the text.
    int32_t Add(const String& s);
    int32_t AddObject(const String& s, std::shared_ptr<void> object);
    // Add that takes the text itself instead of a copy (a sorted list copies it, as Add does).
    int32_t AddMoved(String&& s);
    // Room for Count entries in all, so that a list filled line by line is not moved as it grows.
    void Reserve(int32_t count);
    void AddStrings(const TStringList& other);
    // Inserts before Index (0 .. Count); a sorted list does not allow it (std::logic_error).
    void Insert(int32_t index, const String& s);
    void InsertObject(int32_t index, const String& s, std::shared_ptr<void> object);
    void Delete(int32_t index);
    void Clear();
    void Exchange(int32_t a, int32_t b);
    // -1 when absent; uses the case rule of the list, and a binary search when sorted.
    int32_t IndexOf(const String& s) const;
    // Binary search of a sorted list: true when found; Index is the place of the text or the
    // place where it would be inserted.
    bool Find(const String& s, int32_t& index) const;

    // The object carried by an entry (empty when none); the list shares its ownership.
    const std::shared_ptr<void>& Objects(int32_t index) const { return At(index).Object; }
    template <typename T>
    T* ObjectAs(int32_t index) const { return static_cast<T*>(At(index).Object.get()); }
    void SetObject(int32_t index, std::shared_ptr<void> object);

    // Every entry followed by CR LF. Setting splits at CR LF, lone LF and lone CR; a line break at
    // the very end adds no empty entry.
    String Text() const;
    void SetText(const String& text);

    // Standard comma text: entries joined by ","; an entry holding a blank or control
    // character, a comma or a double quote is written in double quotes with its quotes doubled;
    // a single empty entry is written "". Reading also ends an unquoted entry at a blank.
    String CommaText() const;
    void SetCommaText(const String& text);
    // As the comma text but with Delimiter and QuoteChar; with StrictDelimiter only the delimiter
    // ends an entry and blanks are kept.
    String DelimitedText() const;
    void SetDelimitedText(const String& text);
    Char Delimiter = u',';
    Char QuoteChar = u'"';
    bool StrictDelimiter = false;

    // name=value entries: the name is the part before the first NameValueSeparator (empty when
    // there is none). Setting a value to an empty text deletes the entry.
    Char NameValueSeparator = u'=';
    String Names(int32_t index) const;
    String ValueFromIndex(int32_t index) const;
    String Values(const String& name) const;
    void SetValue(const String& name, const String& value);
    int32_t IndexOfName(const String& name) const;

    // Sort is stable, so entries equal under the case rule keep their order.
    void Sort();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates = dupIgnore;
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    // <0, 0, >0 by the list's case rule.
    int32_t CompareStrings(const String& a, const String& b) const;

    // Whether a text file written from this list starts with the encoding's byte-order mark.
    bool WriteBOM = true;

private:
    struct Entry {
        String Text;
        std::shared_ptr<void> Object;
    };
    const Entry& At(int32_t index) const;
    Entry& At(int32_t index);
    String JoinDelimited(Char delimiter, Char quote, bool strict) const;
    void SplitDelimited(const String& text, Char delimiter, Char quote, bool strict);

    std::vector<Entry> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
};
