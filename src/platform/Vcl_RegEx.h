#pragma once
// Regular expressions on UTF-16 text, over PCRE2 with 16-bit code units (Perl syntax).
//
// Positions are 1-based elements of the searched text, as everywhere in the editor. A surrogate
// pair is one character to the pattern ("." matches it whole); a text with a lone surrogate is
// still searched, the lone element simply never matches. A compiled expression may be shared
// between threads: every match keeps its own working data.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Vcl_Types.h"

// One capture group of a match; Success is false for a group that took no part in it.
struct RRegExGroup {
    bool Success = false;
    int32_t Index = 0;   // 1-based element of the first matched element
    int32_t Length = 0;  // elements
    String Value;
};

// A match: the whole match as group 0, then the numbered capture groups.
struct RRegExMatch {
    bool Success = false;
    int32_t Index = 0;
    int32_t Length = 0;
    String Value;
    std::vector<RRegExGroup> Groups;
};

class TRegEx {
public:
    explicit TRegEx(const String& Pattern, bool IgnoreCase = false);
    ~TRegEx();
    TRegEx(TRegEx&&) noexcept;
    TRegEx& operator=(TRegEx&&) noexcept;
    TRegEx(const TRegEx&) = delete;
    TRegEx& operator=(const TRegEx&) = delete;

    // False when the pattern did not compile; ErrorText then says why and nothing matches.
    bool IsValid() const;
    const String& ErrorText() const;

    bool IsMatch(const String& Text) const;
    // The first match at or after element StartIndex (1 for the whole text).
    RRegExMatch Match(const String& Text, int32_t StartIndex = 1) const;

    static bool IsMatch(const String& Text, const String& Pattern, bool IgnoreCase = false);

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};
