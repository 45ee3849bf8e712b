// The ini file's text form: any section name, key and value, written and read back, must come
// back as written, and must not create or hide any other key or section. The same bytes as the
// text of a style file: importing it gives every number inside its option's range and every
// enumeration one of its members.

#include "FuzzStyle.h"
#include "FuzzText.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_OptionIni.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_StyleWin.h"

namespace {

void ImportStyle(const String& Text) {
    TMemIniFile Ini(u"");
    Ini.SetFileText(String(u"[") + StyleFileSectionName + u"]\r\n" + Text);
    const String Base = ReadIniOptionString(Ini, StyleFileSectionName, 0, oiBaseStyleName, u"標準");
    RWinStyle BaseStyle;
    BaseStyle.DefaultWinStyle(Base);
    RWinStyle Style = BaseStyle;
    Style.ReadFromIniWinStyle(Ini, StyleFileSectionName, BaseStyle);
    FuzzCheckStyleInRange(Style);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) return 0;
    // The first two bytes cut the rest into section name, key and value.
    const String S = FuzzText(Data + 2, Size - 2);
    const size_t SectionLength = Data[0] % (S.size() + 1);
    const size_t KeyLength = Data[1] % (S.size() - SectionLength + 1);
    const String Section = S.substr(0, SectionLength);
    const String Key = S.substr(SectionLength, KeyLength);
    const String Value = S.substr(SectionLength + KeyLength);

    // Keys of another section written around it must stay as they are.
    const bool Guarded = !SameText(Section, u"Guard");
    TMemIniFile Ini(u"");
    if (Guarded) Ini.WriteString(u"Guard", u"Before", u"1");
    Ini.WriteString(Section, Key, Value);
    if (Guarded) Ini.WriteString(u"Guard", u"After", u"2");
    const String Text = Ini.FileText();

    TMemIniFile Back(u"");
    Back.SetFileText(Text);
    FuzzCheck(Back.ValueExists(Section, Key));
    FuzzCheck(Back.ReadString(Section, Key, u"") == Value);
    TStringList Names;
    Back.ReadSections(Names);
    FuzzCheck(Names.Count() == (Guarded ? 2 : 1));
    Back.ReadSection(Section, Names);
    FuzzCheck(Names.Count() == 1);
    if (Guarded) {
        Back.ReadSection(u"Guard", Names);
        FuzzCheck(Names.Count() == 2);
        FuzzCheck(Back.ReadString(u"Guard", u"Before", u"") == u"1");
        FuzzCheck(Back.ReadString(u"Guard", u"After", u"") == u"2");
    }
    FuzzCheck(Back.FileText() == Text);

    ImportStyle(S);
    return 0;
}
