#pragma once
// Small UTF-16 string helpers in the shape the editor's routines use: 1-based element
// positions (Copy, Pos, Delete, Insert), ASCII-only case rules where the editor compares
// keys, and conversion to and from UTF-8 for the system's file names and libraries.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Vcl_Types.h"

inline int32_t Length(const String& s) { return static_cast<int32_t>(s.size()); }

// Count elements from the 1-based Index; out-of-range parts are clipped, never an error.
String Copy(const String& s, int32_t index, int32_t count);
// 1-based place of Sub in S at or after Offset, 0 when absent or Sub is empty.
int32_t Pos(const String& sub, const String& s, int32_t offset = 1);
// Removes Count elements from the 1-based Index (clipped).
void Delete(String& s, int32_t index, int32_t count);
// Inserts Sub before the 1-based Index (clipped to 1 .. Length + 1).
void Insert(const String& sub, String& s, int32_t index);

String Utf8ToString(std::string_view utf8);
std::string StringToUtf8(const String& s);
// Latin-1 / ASCII literal helper for tests and fixed keys.
String AsciiToString(std::string_view ascii);

// Case rules of the ini keys and file extensions: only a-z and A-Z change.
String UpperCase(const String& s);
String LowerCase(const String& s);
bool SameText(const String& a, const String& b);
int32_t CompareText(const String& a, const String& b);
// Full Unicode case mapping, for user-visible text.
String AnsiUpperCase(const String& s);
String AnsiLowerCase(const String& s);

// Trim removes elements at or below U+0020 from both ends (TrimLeft / TrimRight one end).
String Trim(const String& s);
String TrimLeft(const String& s);
String TrimRight(const String& s);

String IntToStr(int64_t value);
// Decimal text with an optional sign; a text that is not a whole number gives Default.
int64_t StrToInt64Def(const String& s, int64_t def);
int32_t StrToIntDef(const String& s, int32_t def);
bool TryStrToInt(const String& s, int32_t& value);

String StringReplaceAll(const String& s, const String& from, const String& to);
bool StartsText(const String& prefix, const String& s);
bool EndsText(const String& suffix, const String& s);
