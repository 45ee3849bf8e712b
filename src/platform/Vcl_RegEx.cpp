/*
 * Compiles a pattern once and searches UTF-16 text with it, turning PCRE2's 0-based offsets into
 * 1-based positions. Construction leaves either compiled code or an error text, and both IsMatch
 * forms end in Match, which returns an unsuccessful result when there is no code. Match data is
 * created per call, so concurrent searches share only the read-only code.
 */
#include "platform/Vcl_RegEx.h"

// Must precede pcre2.h: it maps the unsuffixed pcre2_ names to the 16-bit library.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

struct TRegEx::TImpl {
    pcre2_code* Code = nullptr;
    String Error;

    ~TImpl() {
        if (Code != nullptr) pcre2_code_free(Code);
    }
};

namespace {

PCRE2_SPTR Units(const String& S) { return reinterpret_cast<PCRE2_SPTR>(S.data()); }

// A match-data block freed on every path.
struct RMatchData {
    pcre2_match_data* Data;
    explicit RMatchData(const pcre2_code* Code) : Data(pcre2_match_data_create_from_pattern(Code, nullptr)) {}
    ~RMatchData() {
        if (Data != nullptr) pcre2_match_data_free(Data);
    }
};

}  // namespace

TRegEx::TRegEx(const String& Pattern, bool IgnoreCase) : FImpl(std::make_unique<TImpl>()) {
    // PCRE2_MATCH_INVALID_UTF covers the searched text only; a lone surrogate in the pattern still
    // fails to compile.
    uint32_t Flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (IgnoreCase) Flags |= PCRE2_CASELESS;
    int ErrorCode = 0;
    PCRE2_SIZE ErrorOffset = 0;
    FImpl->Code = pcre2_compile(Units(Pattern), Pattern.size(), Flags, &ErrorCode, &ErrorOffset, nullptr);
    if (FImpl->Code == nullptr) {
        PCRE2_UCHAR Buffer[256];
        const int N = pcre2_get_error_message(ErrorCode, Buffer, 256);
        FImpl->Error.assign(reinterpret_cast<const Char*>(Buffer), N > 0 ? static_cast<size_t>(N) : 0);
    }
}

TRegEx::~TRegEx() = default;
TRegEx::TRegEx(TRegEx&&) noexcept = default;
TRegEx& TRegEx::operator=(TRegEx&&) noexcept = default;

// A moved-from object has no FImpl and counts as invalid.
bool TRegEx::IsValid() const { return FImpl && FImpl->Code != nullptr; }

const String& TRegEx::ErrorText() const {
    static const String None;
    return FImpl ? FImpl->Error : None;
}

bool TRegEx::IsMatch(const String& Text) const { return Match(Text, 1).Success; }

RRegExMatch TRegEx::Match(const String& Text, int32_t StartIndex) const {
    RRegExMatch Result;
    if (!IsValid()) return Result;
    if (StartIndex < 1) StartIndex = 1;
    // One past the end is allowed: "$" on "abc" from 4 matches empty at Index 4.
    if (static_cast<size_t>(StartIndex) > Text.size() + 1) return Result;
    RMatchData Data(FImpl->Code);
    if (Data.Data == nullptr) return Result;
    // Passing an offset instead of a substring lets lookbehind and "^" see the text before it.
    const int Rc = pcre2_match(FImpl->Code, Units(Text), Text.size(), static_cast<PCRE2_SIZE>(StartIndex - 1), 0,
                               Data.Data, nullptr);
    if (Rc < 0) return Result;  // no match, or the text could not be searched
    const PCRE2_SIZE* Ovector = pcre2_get_ovector_pointer(Data.Data);
    const uint32_t Pairs = pcre2_get_ovector_count(Data.Data);
    for (uint32_t K = 0; K < Pairs; ++K) {
        RRegExGroup G;
        const PCRE2_SIZE From = Ovector[2 * K], To = Ovector[2 * K + 1];
        // Rc is the highest matched group plus one. For "(a)|(b)" on "a" it is 2, so group 2 is
        // stored unsuccessful, keeping Groups indexed by group number.
        if (K < static_cast<uint32_t>(Rc) && From != PCRE2_UNSET && To >= From) {
            G.Success = true;
            G.Index = static_cast<int32_t>(From) + 1;
            G.Length = static_cast<int32_t>(To - From);
            G.Value = Text.substr(From, To - From);
        }
        if (K == 0) {
            Result.Success = G.Success;
            Result.Index = G.Index;
            Result.Length = G.Length;
            Result.Value = G.Value;
        }
        Result.Groups.push_back(std::move(G));
    }
    return Result;
}

bool TRegEx::IsMatch(const String& Text, const String& Pattern, bool IgnoreCase) {
    return TRegEx(Pattern, IgnoreCase).IsMatch(Text);
}
