// GetInstalledFontNameList and GetJapaneseFontNameList return a TStringList by value: a later call
// never changes a list an earlier caller holds. Names are listed whole (a Windows face name is
// cut at 31 characters): the name is what the font is matched by.

#include "drawing/All_Font.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/Unit_Str.h"
#include "platform/Vcl_Font.h"

namespace {

// AR faces that the font choosers leave out on request.
constexpr std::u16string_view arFaces[] = {
    u"AR PＰＯＰ４B", u"AR PＰＯＰ５H", u"AR PＰＯＰ体B", u"AR Pゴシック体M", u"AR PなごみＰＯＰ体B",
    u"AR Pペン行楷書体L", u"AR Pペン楷書体L", u"AR P勘亭流H", u"AR P丸ゴシック体M", u"AR P教科書体M",
    u"AR P古印体B", u"AR P行書体B", u"AR P行書体M", u"AR P行楷書体H", u"AR P行楷書体L",
    u"AR P黒丸ＰＯＰ体H", u"AR P新藝体E", u"AR P新藝体U", u"AR P宋朝体M", u"AR P板体H",
    u"AR P版画ＰＯＰ体E", u"AR P明朝体L", u"AR P明朝体U", u"AR P隷書体M", u"AR P浪漫明朝体U",
    u"AR P顏眞楷書体H", u"ARＰＯＰ４B", u"ARＰＯＰ５H", u"ARＰＯＰ体B", u"ARゴシック体M",
    u"ARなごみＰＯＰ体B", u"ARペン行楷書体L", u"ARペン楷書体L", u"AR勘亭流H", u"AR丸ゴシック体M",
    u"AR教科書体M", u"AR古印体B", u"AR行書体B", u"AR行書体M", u"AR行楷書体H",
    u"AR行楷書体L", u"AR黒丸ＰＯＰ体H", u"AR新藝体E", u"AR新藝体U", u"AR宋朝体M",
    u"AR板体H", u"AR版画ＰＯＰ体E", u"AR明朝体L", u"AR明朝体U", u"AR隷書体M",
    u"AR浪漫明朝体U", u"AR顏眞楷書体H",
};

// Tri-state filter: 0 passes everything, 1 passes when Has, 2 when not.
bool PassesFilter(uint8_t Filter, bool Has) { return Filter == 0 || (Filter == 1) == Has; }

bool IsLeftOutOfCharsetFilter(const String& Name) {
    return Name == u"System" || Name == u"Terminal" || std::u16string_view(Name).substr(0, 6) == u"Malgun";
}

bool IsArFace(const String& Name) {
    return std::find(std::begin(arFaces), std::end(arFaces), std::u16string_view(Name)) != std::end(arFaces);
}

}  // namespace

TStringList GetInstalledFontNameList(uint8_t VerticalFilter, uint8_t PitchFilter, uint8_t CharsetFilter,
                                     bool ExcludeArFonts) {
    TStringList list;
    for (const RInstalledFontFace& face : Vcl_InstalledFontFaces()) {
        if (!PassesFilter(VerticalFilter, !face.Name.empty() && face.Name[0] == u'@')) continue;
        if (!PassesFilter(PitchFilter, (face.PitchAndFamily & 0x0F) == FontPitchVariable)) continue;
        if (CharsetFilter != 0 &&
            (IsLeftOutOfCharsetFilter(face.Name) || !PassesFilter(CharsetFilter, face.CharSet == FontCharSetShiftJis)))
            continue;
        if (ExcludeArFonts && IsArFace(face.Name)) continue;
        list.Add(face.Name);
    }
    return list;
}

TStringList GetJapaneseFontNameList(uint8_t VerticalFilter, uint8_t PitchFilter, uint8_t CharsetFilter,
                                    bool ExcludeArFonts) {
    TStringList list = GetInstalledFontNameList(VerticalFilter, PitchFilter, CharsetFilter, ExcludeArFonts);
    if (CharsetFilter != 1) return list;
    for (int32_t i = list.Count() - 1; i >= 0; --i)
        if (!FontHasChar(list[i], u"あ", 1)) list.Delete(i);
    return list;
}

bool FontHasChar(const String& FontName, const String& Text, int32_t ElementIndex) {
    if (FontName.empty() || Text.empty()) return false;
    if (ElementIndex < 1 || ElementIndex > static_cast<int32_t>(Text.size())) return false;
    if (Text[ElementIndex - 1] == u'\t') return true;
    const uint32_t codePoint = GetCodePointAt(Text, ElementIndex);
    return codePoint != 0 && Vcl_FontHasCodePoint(FontName, codePoint);
}
