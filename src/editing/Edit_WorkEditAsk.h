#pragma once
// The questions the decoration, ruby and note commands ask, each one dialog of the facade. True
// on OK; a cancelled question leaves the caller's values as they were. Internal to src/editing.

#include <cstdint>

#include "base/Unit_LineProperty.h"
#include "platform/Vcl_Types.h"

class TWinBase;
class TStringList;

namespace EditAsk {

// A whole number, starting at Value.
bool Integer(TWinBase* Win, const String& Title, const String& Mes, const String& Unit, int32_t& Value);
// A colour with a sample in SampleText / SampleBack (0: none), starting at Color; the choice goes
// to the application's colour history.
bool Color(TWinBase* Win, const String& Title, const String& Mes, TAlphaColor SampleText, TAlphaColor SampleBack,
           TAlphaColor& Color);
// A line property over the sample text; the chosen colour goes to the colour history.
bool LineProperty(TWinBase* Win, const String& Title, const String& Mes, const String& Sample, RLineProperty& Value);
// One item of a comma list; Index is the item chosen.
bool List(TWinBase* Win, const String& Title, const String& Mes, const String& ItemCommaText, int32_t& Index);
bool OkCancel(TWinBase* Win, const String& Mes);
// The ruby of Base, shown in FontName.
bool Rubi(TWinBase* Win, const String& FontName, const String& Base, String& Rubi);
bool Keikakomi(TWinBase* Win, int32_t& IndentHankakuLength, int32_t& JizumeHankakuLength);
// A one-line text (Short: the narrow dialog) with a history list (may be null); OK needs a text.
bool Text(TWinBase* Win, const String& Title, const String& Mes, const TStringList* History, bool Short,
          String& Value);
// Several lines, joined by CRLF.
bool Memo(TWinBase* Win, const String& Title, const String& Mes, String& Value);

}  // namespace EditAsk
