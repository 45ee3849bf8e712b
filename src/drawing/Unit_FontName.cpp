// ToggleProportionalFontName: the note of a toggled "メイリオ" is spent by the toggle back
// ("BIZ UDゴシック" gives "メイリオ" once; a later toggle gives "BIZ UDPゴシック");
// ClearProportionalFontNameNote forgets it. "IPAex..." names begin with the fixed-pitch prefix
// "IPA" and toggle to "IPA Pex..." as the prefix rule says (stored without a check).

#include "drawing/Unit_FontName.h"

#include <string_view>

#include "platform/Vcl_String.h"

namespace {

bool StartsWith(std::u16string_view Text, std::u16string_view Prefix) {
    return Text.size() >= Prefix.size() && Text.substr(0, Prefix.size()) == Prefix;
}

bool EndsWith(std::u16string_view Text, std::u16string_view Suffix) {
    return Text.size() >= Suffix.size() && Text.substr(Text.size() - Suffix.size()) == Suffix;
}

// Both columns are in upper case: Face because KnownFaceFamilyName compares it with an upper-cased
// name, Family because it is returned as it stands, like the upper-cased families ResolveFontName
// gives for other fonts.
struct RFaceFamily {
    std::u16string_view Face;
    std::u16string_view Family;
};

constexpr RFaceFamily faceFamilies[] = {
    {u"AR明朝体U", u"ARPHIC MINCHO JIS"},
    {u"AR P明朝体U", u"ARPHIC PMINCHO JIS"},
    {u"AR楷書体M", u"ARPHIC KAISHO JIS"},
    {u"AR P楷書体M", u"ARPHIC PKAISHO JIS"},
    {u"AR教科書体M", u"ARPHIC KYOKASHOTAI JIS"},
    {u"AR P教科書体M", u"ARPHIC PKYOKASHOTAI JIS"},
    {u"A-OTF 見出ゴMB31 PR6N MB31", u"A-OTF 見出ゴMB31 PR6N"},
    {u"A-OTF 新正楷書CBSK1 PRO CBSK1", u"A-OTF 新正楷書CBSK1 PRO"},
};

// Suffix holds no blank and is in upper case, since it is compared with an upper-cased name.
struct RWeightSuffix {
    std::u16string_view Suffix;
    int32_t Weight;
};

// In search order: the first row that fits wins.
constexpr RWeightSuffix weightSuffixes[] = {
    {u"THIN", 100},      {u"EL", 200},        {u"EXTRALIGHT", 200}, {u"ULTRALIGHT", 200},
    {u"L", 300},         {u"LIGHT", 300},     {u"SEMILIGHT", 350},  {u"DEMILIGHT", 350},
    {u"NORMAL", 400},    {u"R", 400},         {u"REGULAR", 400},    {u"M", 500},
    {u"MEDIUM", 500},    {u"DEMIBOLD", 600},  {u"SEMIBOLD", 600},   {u"B", 700},
    {u"BOLD", 700},      {u"EXTRABOLD", 800}, {u"ULTRABOLD", 800},  {u"H", 900},
    {u"HEAVY", 900},     {u"BLACK", 900},     {u"EXTRABLACK", 950}, {u"ULTRABLACK", 950},
};

// Fixed is itself the beginning of Proportional in each row, so a proportional name also passes
// the test for the fixed prefix. ToggleProportionalFontName depends on this when it orders its
// passes.
struct RPitchPrefix {
    std::u16string_view Fixed;
    std::u16string_view Proportional;
};

constexpr RPitchPrefix pitchPrefixes[] = {
    {u"AR", u"AR P"}, {u"BIZ UD", u"BIZ UDP"}, {u"Ｃ＆Ｇ", u"Ｃ＆Ｇ P"}, {u"FG", u"FGP"},
    {u"HG", u"HGP"},  {u"IPA", u"IPA P"},      {u"ＭＳ ", u"ＭＳ Ｐ"},   {u"VL ", u"VL P"},
};

// Family may stand anywhere in the name, while Suffix must end it, so weight letters between them
// survive a toggle.
struct RPitchSuffix {
    std::u16string_view Family;
    std::u16string_view Suffix;
};

constexpr RPitchSuffix pitchSuffixes[] = {
    {u"セイビイサラゴ", u"-P"}, {u"有澤中太楷書", u"P"}, {u"有澤太楷書", u"P"}};

constexpr std::u16string_view meiryo = u"メイリオ";
constexpr std::u16string_view bizUdGothic = u"BIZ UDゴシック";

// Set when "メイリオ" was toggled to "BIZ UDゴシック", so that the next toggle goes back.
bool meiryoToggled = false;

// Replaces every occurrence, not only the one at the beginning. The search goes on behind the
// inserted text because To contains From here ("HG" in "HGP"); starting again at the same place
// would find it without end.
String ReplaceAll(String Text, std::u16string_view From, std::u16string_view To) {
    for (size_t at = Text.find(From); at != String::npos; at = Text.find(From, at + To.size()))
        Text.replace(at, From.size(), To);
    return Text;
}

}  // namespace

String VerticalFontName(const String& Name) {
    if (Name.empty() || Name[0] == u'@') return Name;
    return u"@" + Name;
}

String HorizontalFontName(const String& Name) {
    if (!Name.empty() && Name[0] == u'@') return Name.substr(1);
    return Name;
}

String KnownFaceFamilyName(const String& Name) {
    if (Name.empty()) return String();
    // A leading "@" is not removed here, so a vertical face name finds no row unless the caller
    // has dropped it.
    const String key = UpperCase(Name);
    for (const RFaceFamily& row : faceFamilies)
        if (key == row.Face) return String(row.Family);
    return String();
}

void ResolveFontName(const String& Name, bool DropVertical, String& FamilyName, int32_t& Weight) {
    FamilyName = DropVertical ? HorizontalFontName(Name) : Name;
    // Set before any return, so a known face and a name without a weight word both come back as
    // 400.
    Weight = 400;
    const String known = KnownFaceFamilyName(FamilyName);
    if (!known.empty()) {
        FamilyName = known;
        return;
    }
    FamilyName = UpperCase(FamilyName);
    for (const RWeightSuffix& row : weightSuffixes) {
        const size_t n = row.Suffix.size();
        // The name must be longer than the suffix, which keeps start at 1 or more and the index
        // start - 1 inside the text.
        if (FamilyName.size() <= n || !EndsWith(FamilyName, row.Suffix)) continue;
        const size_t start = FamilyName.size() - n;
        // The blank must stand directly before the word, so a short row cannot take the tail of a
        // longer word: "YU GOTHIC UI SEMILIGHT" ends with "LIGHT", but an "I" precedes it, and the
        // search goes on to "SEMILIGHT" and 350.
        if (FamilyName[start - 1] != u' ') continue;
        Weight = row.Weight;
        // Cuts from the blank on, so the family keeps no blank from the split. Only one weight
        // word is removed.
        FamilyName.erase(start - 1);
        return;
    }
}

String ToggleProportionalFontName(const String& Name) {
    if (Name.empty()) return Name;
    if (Name == meiryo) {
        meiryoToggled = true;
        return String(bizUdGothic);
    }
    // This must come before the prefix rules, which would turn "BIZ UDゴシック" into "BIZ UDPゴシック".
    // Toggling other names in between leaves the note set.
    if (Name == bizUdGothic && meiryoToggled) {
        meiryoToggled = false;
        return String(meiryo);
    }
    // All proportional prefixes are tried before any fixed one. Otherwise "HGP明朝B" would match
    // "HG" and grow to "HGPP明朝B" instead of going back to "HG明朝B". The comparison respects case.
    for (const RPitchPrefix& pair : pitchPrefixes)
        if (StartsWith(Name, pair.Proportional))
            return String(pair.Fixed) + Name.substr(pair.Proportional.size());
    // Removing the suffix comes before adding it for the same reason: "有澤太楷書P" must lose its "P",
    // not gain a second one.
    for (const RPitchSuffix& family : pitchSuffixes)
        if (Name.find(family.Family) != String::npos && EndsWith(Name, family.Suffix))
            return Name.substr(0, Name.size() - family.Suffix.size());
    for (const RPitchPrefix& pair : pitchPrefixes)
        if (StartsWith(Name, pair.Fixed)) return ReplaceAll(Name, pair.Fixed, pair.Proportional);
    // Reached only when the name does not yet end with the suffix, so "有澤太楷書" becomes "有澤太楷書P".
    for (const RPitchSuffix& family : pitchSuffixes)
        if (Name.find(family.Family) != String::npos) return Name + String(family.Suffix);
    return Name;
}

void ClearProportionalFontNameNote() { meiryoToggled = false; }

bool IsGothicFont(const String& Name) {
    if (Name.empty()) return false;
    // "メイリオ" contains neither of the words searched for below, so it is compared by its whole
    // name; a longer name that merely begins with it does not match here.
    if (Name == meiryo || Name == u"@メイリオ") return true;
    return Name.find(u"ゴシック") != String::npos || UpperCase(Name).find(u"GOTHIC") != String::npos;
}

bool IsSourceHanFont(const String& Name) {
    // The name is tested from its first character, so a vertical name with a leading "@" does not
    // match; the same holds for the other prefix tests below.
    return StartsWith(Name, u"源ノ角ゴシック") || StartsWith(Name, u"源ノ明朝");
}

bool IsYuFont(const String& Name) {
    return StartsWith(Name, u"游ゴシック") || StartsWith(Name, u"游明朝") || StartsWith(Name, u"Yu Gothic");
}

bool IsHgpFont(const String& Name) { return StartsWith(Name, u"HGP"); }

bool IsNotoFont(const String& Name) { return StartsWith(Name, u"NOTO"); }
