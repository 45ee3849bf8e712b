#pragma once
// Option values in ini files. Every reader and writer of options (application options, document
// options, styles) goes through these routines: the key of an option, the text of each value
// kind, the rule that only values differing from a reference are written, the numbered-key form
// of text lists, and history lists.
//
// Key: the identifier without "oi" (PaperVisible); the n-th sub pane of a style puts "Sub" + n +
// "_" in front (Sub2_PaperVisible).
//
// Value texts:
//   Boolean   "1" / "0"; read: any integer other than 0 is true.
//   Integer   decimal. An enumeration read back outside its members gives the default.
//   Single    thousandths: the value times 1000 rounded to the nearest integer, so a value reads
//             back as written (0.7 stays 0.7 however often it is saved). Read: the integer
//             divided by 1000; the default's own thousandths, rounded or truncated as older
//             writers stored them (0.7 as "699"), give the default itself, unrounded.
//   Colour    "-1" for no colour; RRGGBB for an opaque colour; AARRGGBB when the alpha is not
//             opaque. The default's own text gives the default itself.
//   String    the text itself (line breaks are kept by the ini file's escaped form).
//   Line      the nine members of RLineProperty joined by "," (LinePropertyToIniText), its
//             ratios and opacity as the nearest hundredths. Empty or missing: the default.
// Older texts read as they always did, except: a six-digit colour read against a translucent
// reference is that opaque colour (it used to give the reference itself when the digits matched).
//
// Writers write a value only when it differs from the reference (what the option is without a
// stored key: the descriptor default or the base style's value); the key is deleted first, so a
// rewritten key moves to the end of its section. StyleName and BaseStyleName are written
// whenever they are not empty, and a text option cleared by the user (an empty value against a
// non-empty reference) is written as an empty value, so it stays cleared.

#include <cstdint>

#include "base/Unit_Color.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_Value.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"
#include "settings/Edit_OptionIndex.h"

String OptionIndexToIniKey(TOptionIndex OptionIndex, int32_t SubNo);

// Typed readers: the value of the option's key in Section, Default when the key is missing or
// its text cannot be read.
bool ReadIniOptionBoolean(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          TOptionIndex OptionIndex, bool Default);
int32_t ReadIniOptionInteger(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                             TOptionIndex OptionIndex, int32_t Default);
float ReadIniOptionSingle(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          TOptionIndex OptionIndex, float Default);
TAlphaColor ReadIniOptionColor(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                               TOptionIndex OptionIndex, TAlphaColor Default);
// Both text kinds.
String ReadIniOptionString(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                           TOptionIndex OptionIndex, const String& Default);
RLineProperty ReadIniOptionLineProperty(const TMemIniFile& IniFile, const String& Section,
                                        int32_t SubNo, TOptionIndex OptionIndex,
                                        const RLineProperty& Default);

// Typed writers: write Value when it differs from Reference.
void WriteIniOptionBoolean(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                           TOptionIndex OptionIndex, bool Reference, bool Value);
void WriteIniOptionInteger(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                           TOptionIndex OptionIndex, int32_t Reference, int32_t Value);
void WriteIniOptionSingle(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          TOptionIndex OptionIndex, float Reference, float Value);
void WriteIniOptionColor(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                         TOptionIndex OptionIndex, TAlphaColor Reference, TAlphaColor Value);
void WriteIniOptionString(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          TOptionIndex OptionIndex, const String& Reference, const String& Value);
void WriteIniOptionLineProperty(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                                TOptionIndex OptionIndex, const RLineProperty& Reference,
                                const RLineProperty& Value);

// Generic access by the descriptor kind of the option (not the kind carried by the values).
// The result carries the descriptor kind and the member of that kind, read with the same member
// of Reference as default.
RValue ReadIniOptionValue(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          const RValue& Reference, TOptionIndex OptionIndex);
void WriteIniOptionValue(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                         const RValue& Reference, const RValue& Value, TOptionIndex OptionIndex);

// Text lists live in a section of their own under the keys "1", "2", "3" ... in list order.
// Reading takes every item up to the first missing key, and at most MaxCount items (a list in a
// settings file is outside input: one of a million entries is cut to the list's bound); an
// existing list is replaced only when key "1" exists; a list still empty afterwards takes
// DefaultText, one item per line.
inline constexpr int32_t IniTextListMaxCount = 1000;
void ReadIniTextList(const TMemIniFile& IniFile, const String& Section, const String& DefaultText,
                     TStringList* Strings, int32_t MaxCount = IniTextListMaxCount);
// Writes nothing for an absent or empty list; keys beyond the count are left as they are.
void WriteIniTextList(TMemIniFile& IniFile, const String& Section, const TStringList* Strings);
// Puts Text at the top of a history list: an item already there (by the list's own look-up)
// moves up, a new one is inserted; the list keeps at most 30 items.
void AddHistoryText(TStringList* List, const String& Text);
inline constexpr int32_t HistoryTextMaxCount = 30;

// Why a settings or style file could not be read, in Japanese for the writer (TIniLoadResult).
String IniLoadFailureText(TIniLoadResult Result);
