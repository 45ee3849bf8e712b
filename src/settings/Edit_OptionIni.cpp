// - Option value texts: Singles as thousandths rounded to the nearest (truncated texts of earlier
//   writers read as below); line-property ratios and opacity as the nearest hundredths; colours
//   "-1", RRGGBB when opaque, AARRGGBB otherwise; an enumeration read outside its members gives the
//   default; a text option cleared by the user is written as an empty value; numbered lists read up
//   to the first missing key. Line breaks in texts are kept by the ini file's own escape.
// - How stored texts read (each a mended fault of an earlier reader):
// - Singles: a stored integer equal to the reference's thousandths either rounded (the current
//   writer) or truncated toward zero (earlier writers) reads as the reference itself, unrounded. So
//   "699" against a reference of 0.7 reads 0.7 (31 options have defaults whose truncated and
//   rounded thousandths differ). Reads differently from the writer's intent: a value stored by the
//   current writer that is exactly one thousandth below a reference whose truncated thousandths
//   differ from its rounded ones (0.699 against a reference of 0.7) reads back as the reference.
// - Colours: a six-digit text (RRGGBB) read against a translucent reference (alpha neither 0 nor
//   FF; no option default is translucent, so only base-style values) reads as the opaque colour,
//   not as the reference itself with its alpha. Eight-digit texts (AARRGGBB) read exactly.
// - Line properties: a text with an unreadable item keeps its other items.

#include "settings/Edit_OptionIni.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_OptionDefault.h"

String OptionIndexToIniKey(TOptionIndex OptionIndex, int32_t SubNo) {
    String Key = String(OptionIdentifiers[OptionIndex]).substr(2);
    if (SubNo >= 1) Key = u"Sub" + IntToStr(SubNo) + u"_" + Key;
    return Key;
}

namespace {

// The value times Scale rounded to the nearest integer (halves to even), in double precision
// and kept within the Integer range; a NaN gives 0.
int32_t ScaledRound(float Value, double Scale) {
    const double T = std::nearbyint(static_cast<double>(Value) * Scale);
    if (std::isnan(T)) return 0;
    if (T <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (T >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(T);
}

int32_t SingleToThousandths(float Value) { return ScaledRound(Value, 1000.0); }

// The thousandths as files written before the rounding rule hold them: truncated toward zero.
int32_t SingleToTruncatedThousandths(float Value) {
    const double T = std::trunc(static_cast<double>(Value) * 1000.0);
    if (std::isnan(T)) return 0;
    return static_cast<int32_t>(std::clamp<double>(T, std::numeric_limits<int32_t>::min(),
                                                   std::numeric_limits<int32_t>::max()));
}

// Opaque colours and no colour keep the six-digit form every older file holds; a colour with
// any other alpha is written with it, as AARRGGBB.
String ColorToOptionText(TAlphaColor Color) {
    if (Color == 0 || (Color >> 24) == 0xFF) return AlphaColorToText(Color);
    static constexpr char Digits[] = "0123456789ABCDEF";
    String Text(8, u'0');
    for (int i = 7; i >= 0; --i, Color >>= 4) Text[static_cast<size_t>(i)] = static_cast<Char>(Digits[Color & 0xF]);
    return Text;
}

TAlphaColor OptionTextToColor(const String& Text, TAlphaColor Default) {
    if (Text.size() == 8) {
        TAlphaColor Color = 0;
        bool Hex = true;
        for (Char C : Text) {
            const int D = HexDigitValue(C);
            if (D < 0) { Hex = false; break; }
            Color = (Color << 4) | static_cast<TAlphaColor>(D);
        }
        if (Hex) return Color;
    }
    return TextToAlphaColor(Text, Default);
}

// A ratio moved to the middle of its hundredth so that the stored hundredths are the nearest
// ones, whether the text form truncates or rounds.
float NearestHundredth(float Value) {
    const int32_t N = ScaledRound(Value, 100.0);
    if (N == 0) return 0.0f;
    return static_cast<float>((N + (N > 0 ? 0.25 : -0.25)) / 100.0);
}

String LinePropertyToOptionText(const RLineProperty& LineProperty) {
    RLineProperty L = LineProperty;
    L.LineWidthRatio = NearestHundredth(L.LineWidthRatio);
    L.PositionRatio = NearestHundredth(L.PositionRatio);
    L.Opacity = NearestHundredth(L.Opacity);
    return LinePropertyToIniText(L);
}

void WriteKey(TMemIniFile& IniFile, const String& Section, const String& Key, const String& Text) {
    IniFile.DeleteKey(Section, Key);
    IniFile.WriteString(Section, Key, Text);
}

}  // namespace

bool ReadIniOptionBoolean(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          TOptionIndex OptionIndex, bool Default) {
    return IniFile.ReadBool(Section, OptionIndexToIniKey(OptionIndex, SubNo), Default);
}

int32_t ReadIniOptionInteger(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                             TOptionIndex OptionIndex, int32_t Default) {
    const int32_t Value = IniFile.ReadInteger(Section, OptionIndexToIniKey(OptionIndex, SubNo), Default);
    // A stored enumeration ordinal that names no member (a damaged file, a newer version) must
    // not reach the records, which index tables by it.
    const int32_t Count = OptionEnumerationCounts[OptionIndex];
    if (Count > 0 && (Value < 0 || Value >= Count)) return Default;
    if (Value == Default) return Value;
    RValue V;
    V.Kind = ovkInteger;
    V.N = Value;
    return ClampOptionValue(OptionIndex, V).N;
}

float ReadIniOptionSingle(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          TOptionIndex OptionIndex, float Default) {
    const int32_t D = SingleToThousandths(Default);
    const int32_t N = IniFile.ReadInteger(Section, OptionIndexToIniKey(OptionIndex, SubNo), D);
    // Files written before values were rounded hold the reference truncated (0.7 as "699"):
    // that text still names the reference, not a value one thousandth below it.
    if (N == D || N == SingleToTruncatedThousandths(Default)) return Default;
    ROptionRange Range;
    const double Value = N / 1000.0;
    return static_cast<float>(GetOptionRange(OptionIndex, Range) ? Range.Clamp(Value) : Value);
}

TAlphaColor ReadIniOptionColor(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                               TOptionIndex OptionIndex, TAlphaColor Default) {
    const String DefaultText = ColorToOptionText(Default);
    const String Text = IniFile.ReadString(Section, OptionIndexToIniKey(OptionIndex, SubNo), DefaultText);
    if (Text == DefaultText) return Default;
    return OptionTextToColor(Text, Default);
}

String ReadIniOptionString(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                           TOptionIndex OptionIndex, const String& Default) {
    return IniFile.ReadString(Section, OptionIndexToIniKey(OptionIndex, SubNo), Default);
}

RLineProperty ReadIniOptionLineProperty(const TMemIniFile& IniFile, const String& Section,
                                        int32_t SubNo, TOptionIndex OptionIndex,
                                        const RLineProperty& Default) {
    const String Text = IniFile.ReadString(Section, OptionIndexToIniKey(OptionIndex, SubNo), u"");
    if (Text.empty()) return Default;
    RLineProperty L = IniTextToLineProperty(Text);
    L.LineWidth = static_cast<int32_t>(LineWidthRange.Clamp(L.LineWidth));
    L.LineWidthRatio = static_cast<float>(LineRatioRange.Clamp(L.LineWidthRatio));
    L.PositionRatio = static_cast<float>(LineRatioRange.Clamp(L.PositionRatio));
    L.Opacity = static_cast<float>(LineOpacityRange.Clamp(L.Opacity));
    return L;
}

void WriteIniOptionBoolean(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                           TOptionIndex OptionIndex, bool Reference, bool Value) {
    if (Value == Reference) return;
    WriteKey(IniFile, Section, OptionIndexToIniKey(OptionIndex, SubNo), Value ? u"1" : u"0");
}

void WriteIniOptionInteger(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                           TOptionIndex OptionIndex, int32_t Reference, int32_t Value) {
    if (Value == Reference) return;
    WriteKey(IniFile, Section, OptionIndexToIniKey(OptionIndex, SubNo), IntToStr(Value));
}

void WriteIniOptionSingle(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          TOptionIndex OptionIndex, float Reference, float Value) {
    const int32_t N = SingleToThousandths(Value);
    if (N == SingleToThousandths(Reference)) return;
    WriteKey(IniFile, Section, OptionIndexToIniKey(OptionIndex, SubNo), IntToStr(N));
}

void WriteIniOptionColor(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                         TOptionIndex OptionIndex, TAlphaColor Reference, TAlphaColor Value) {
    if (Value == Reference) return;
    WriteKey(IniFile, Section, OptionIndexToIniKey(OptionIndex, SubNo), ColorToOptionText(Value));
}

void WriteIniOptionString(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          TOptionIndex OptionIndex, const String& Reference, const String& Value) {
    const bool AlwaysWritten = OptionIndex == oiStyleName || OptionIndex == oiBaseStyleName;
    if (Value.empty()) {
        // Cleared by the user: without a key it would read back as the reference.
        if (Reference.empty()) return;
    } else if (Value == Reference && !AlwaysWritten) {
        return;
    }
    WriteKey(IniFile, Section, OptionIndexToIniKey(OptionIndex, SubNo), Value);
}

void WriteIniOptionLineProperty(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                                TOptionIndex OptionIndex, const RLineProperty& Reference,
                                const RLineProperty& Value) {
    if (Value.Equal(Reference)) return;
    WriteKey(IniFile, Section, OptionIndexToIniKey(OptionIndex, SubNo), LinePropertyToOptionText(Value));
}

RValue ReadIniOptionValue(const TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                          const RValue& Reference, TOptionIndex OptionIndex) {
    RValue Result;
    Result.Kind = OptionDefaults[OptionIndex].Kind;
    switch (Result.Kind) {
        case ovkBoolean: Result.B = ReadIniOptionBoolean(IniFile, Section, SubNo, OptionIndex, Reference.B); break;
        case ovkInteger: Result.N = ReadIniOptionInteger(IniFile, Section, SubNo, OptionIndex, Reference.N); break;
        case ovkSingle: Result.F = ReadIniOptionSingle(IniFile, Section, SubNo, OptionIndex, Reference.F); break;
        case ovkColor: Result.C = ReadIniOptionColor(IniFile, Section, SubNo, OptionIndex, Reference.C); break;
        case ovkString:
        case ovkTexts: Result.S = ReadIniOptionString(IniFile, Section, SubNo, OptionIndex, Reference.S); break;
        case ovkLineProperty:
            Result.L = ReadIniOptionLineProperty(IniFile, Section, SubNo, OptionIndex, Reference.L);
            break;
        default: break;
    }
    return Result;
}

void WriteIniOptionValue(TMemIniFile& IniFile, const String& Section, int32_t SubNo,
                         const RValue& Reference, const RValue& Value, TOptionIndex OptionIndex) {
    switch (OptionDefaults[OptionIndex].Kind) {
        case ovkBoolean: WriteIniOptionBoolean(IniFile, Section, SubNo, OptionIndex, Reference.B, Value.B); break;
        case ovkInteger: WriteIniOptionInteger(IniFile, Section, SubNo, OptionIndex, Reference.N, Value.N); break;
        case ovkSingle: WriteIniOptionSingle(IniFile, Section, SubNo, OptionIndex, Reference.F, Value.F); break;
        case ovkColor: WriteIniOptionColor(IniFile, Section, SubNo, OptionIndex, Reference.C, Value.C); break;
        case ovkString:
        case ovkTexts: WriteIniOptionString(IniFile, Section, SubNo, OptionIndex, Reference.S, Value.S); break;
        case ovkLineProperty:
            WriteIniOptionLineProperty(IniFile, Section, SubNo, OptionIndex, Reference.L, Value.L);
            break;
        default: break;
    }
}

void ReadIniTextList(const TMemIniFile& IniFile, const String& Section, const String& DefaultText,
                     TStringList* Strings, int32_t MaxCount) {
    if (!Strings) return;
    // Every item up to the first missing key, short ones included: a two-character history
    // entry is as much a part of the list as a long one.
    for (int32_t i = 1; i <= MaxCount; ++i) {
        const String Key = IntToStr(i);
        if (!IniFile.ValueExists(Section, Key)) break;
        if (i == 1) Strings->Clear();
        Strings->Add(IniFile.ReadString(Section, Key, u""));
    }
    if (Strings->Count() == 0 && !DefaultText.empty()) Strings->SetText(DefaultText);
}

void WriteIniTextList(TMemIniFile& IniFile, const String& Section, const TStringList* Strings) {
    if (!Strings) return;
    for (int32_t i = 0; i < Strings->Count(); ++i) IniFile.WriteString(Section, IntToStr(i + 1), (*Strings)[i]);
}

void AddHistoryText(TStringList* List, const String& Text) {
    if (!List || Text.empty()) return;
    const int32_t Index = List->IndexOf(Text);
    if (Index >= 0) {
        const String Item = (*List)[Index];
        List->Delete(Index);
        List->Insert(0, Item);
    } else {
        List->Insert(0, Text);
    }
    while (List->Count() > HistoryTextMaxCount) List->Delete(List->Count() - 1);
}

String IniLoadFailureText(TIniLoadResult Result) {
    switch (Result) {
        case ilOk: return String();
        case ilMissing: return u"ファイルが見つかりません。";
        case ilNoPermission: return u"ファイルを読み込む権限がありません。";
        case ilNotRegular: return u"通常のファイルではありません（フォルダーや特殊なファイルです）。";
        case ilTooBig: return u"ファイルが大きすぎます。";
        case ilFailed: break;
    }
    return u"ファイルを読み込むことができません。";
}
