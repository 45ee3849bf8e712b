#pragma once
// Import of the previous major version's own styles. Vellumo2 kept each style in a registry key
// of the user, "Software\VlProject\Vellumo2\Style" + a number of at least two digits (00, 01 ...
// up to the first missing number). On this system those keys come from a registry export file
// the user made on the desktop they used (platform/Vcl_RegFile).
//
// The styles the user made (DefaultIndex < 0) are converted into window styles and appended to
// the style list as custom styles named "Vellumo2インポート" + a three-digit counter + "_" + the
// stored name, derived from "旧標準スタイル" (the list makes a taken name unique, so a second
// import adds "_000" copies). Built-in styles of Vellumo2 are skipped: this system has them.
//
// The file is outside input:
// - A value stored with another type than its field's (a DWORD where a text belongs, raw bytes
//   that are not 8 long, a line that cannot be read) ends the import before anything is added,
//   with a message naming the style's key and the value.
// - Converted values are brought into their options' ranges as ini values are (enumerations
//   outside their members take the default); a value that is no finite number changes nothing.
// - A font size of 0 or less (or none at all) is never a divisor: the body size takes 12 points,
//   the size of another element leaves its ratio at the default.
// - An element colour stored as "default", "no colour" or one of the desktop's colours
//   (clWindow, clWindowText ...) leaves the new colour at its reset value; only the line colours
//   and the hidden caret are black by rule.
// - A line width of 0 or less is "no width set" (the standard ratio 0.05), never a negative one.
// - With the paper hidden, the stored header and footer distances (millimetres) are not
//   written: the defaults stay.

#include <cstdint>
#include <vector>

#include "platform/Vcl_RegFile.h"
#include "platform/Vcl_Types.h"
#include "settings/Edit_StyleList.h"
#include "settings/Edit_StyleWin.h"
#include "settings/Vcl_Vellumo2Style.h"

inline constexpr const Char* Vellumo2StyleKeyPrefix = u"HKEY_CURRENT_USER\\Software\\VlProject\\Vellumo2\\Style";
inline constexpr const Char* Vellumo2ImportNamePrefix = u"Vellumo2インポート";
inline constexpr const Char* Vellumo2ImportBaseStyleName = u"旧標準スタイル";

// The key of style number N: the prefix and N with at least two digits.
String Vellumo2StyleKeyName(int32_t Number);

// Every stored style in number order, each started from RVellumo2Style::Init. False (Styles
// empty) when a value has the wrong type; ErrorMessage then names the key and the value (a
// sentence, without the file).
bool ReadVellumo2Styles(const TRegFile& RegFile, std::vector<RVellumo2Style>& Styles,
                        String* ErrorMessage = nullptr);

void Vellumo2StyleToWinStyle(const RVellumo2Style& Old, RWinStyle& New);

// Reads the export file and appends the converted user-made styles to List. Returns the number
// of styles added (0: the file holds none), or -1 with ErrorMessage set when the file cannot be
// read, a value is mistyped or the list has no room for them all; nothing is added then, and the
// message names the file and the reason in Japanese. A null List does nothing (0). The added
// styles are the last ones of the list's order.
int32_t ImportVellumo2Styles(TEditStyleList* List, const String& FileName, String* ErrorMessage = nullptr);
