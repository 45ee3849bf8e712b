// Fonts through fontconfig with the program's own rules added to the configuration in force (not
// FONTCONFIG_FILE, which would drop the system's). They are loaded once in Vcl_EnsureApplication
// before the QApplication is made, so the toolkit's font database sees the same aliases
// (QFont("ＭＳ 明朝") resolves to IPAMincho), and again at the start of every routine here.
// - Family names match without regard to case and blanks, so key forms ("YU GOTHIC UI",
//   "BIZ UD明朝 MEDIUM") match too; each configured name has a second substitute (IPAex, IPA).
// - "@" names (the vertical faces) match as the name without "@": vertical forms come from shaping
//   the same font top to bottom.
// - Vcl_MatchFontFile (name, weight 100-950, italic): family, file and face index (.ttc) of the
//   font that is drawn, whether it covers Japanese and whether it is a colour font.
// - The installed list: each family once, under its Japanese name where it has one ("IPA明朝"),
//   ordered by name; a family covering Japanese follows with its "@" face, as a Windows desktop
//   lists them. Pitch: spacing mono/dual/charcell is fixed pitch. Character set: Shift-JIS for
//   families covering Japanese, else ANSI.
// - Coverage is asked of the font the name is drawn with (after substitution). It is found once
//   per name (one match, its character set walked into a bit per code point of the basic plane;
//   the set kept for the planes above) and kept for the process; each thread keeps the last name it
//   asked for, so breaking a paragraph takes no lock. Proportional wrapping asks for every
//   character of a document: one match per character would be more than half of opening a novel.

#include "platform/Vcl_Font.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontInfo>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vcl_Application.h"
#include "platform/Vcl_StartPhase.h"
#include "platform/Vcl_String.h"

namespace {

// data/fonts/vellumo-fonts.conf, built in by the build.
const char* const configText =
#include "platform/FontConfigText.inc"
    ;

bool configTried = false;
bool configLoaded = false;

String WithoutVerticalMark(const String& Name) {
    return !Name.empty() && Name[0] == u'@' ? Name.substr(1) : Name;
}

const FcChar8* AsFc(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

String FcString(FcPattern* Pattern, const char* Object, int Index = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(Pattern, Object, Index, &value) != FcResultMatch || !value) return String();
    return Utf8ToString(reinterpret_cast<const char*>(value));
}

bool CoversJapanese(FcPattern* Pattern) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(Pattern, FC_LANG, 0, &langs) != FcResultMatch || !langs) return false;
    return FcLangSetHasLang(langs, AsFc("ja")) != FcLangDifferentLang;
}

// The family name a Japanese desktop shows: the one fontconfig lists for the "ja" language,
// else the first.
String DisplayFamily(FcPattern* Pattern) {
    for (int i = 0;; ++i) {
        const String family = FcString(Pattern, FC_FAMILY, i);
        if (family.empty()) break;
        if (FcString(Pattern, FC_FAMILYLANG, i) == u"ja") return family;
    }
    return FcString(Pattern, FC_FAMILY, 0);
}

// The matched font of a family name; the caller destroys it. Null only without any font.
FcPattern* MatchPattern(const String& FamilyName, int32_t Weight, bool Italic) {
    Vcl_LoadFontConfiguration();
    FcConfig* config = FcConfigGetCurrent();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, AsFc(StringToUtf8(WithoutVerticalMark(FamilyName))));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(std::clamp(Weight, 1, 1000)));
    FcPatternAddInteger(pattern, FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

}  // namespace

bool Vcl_LoadFontConfiguration() {
    if (configTried) return configLoaded;
    const TStartPhase Phase(spFontConfig);
    configTried = true;
    // Added to the configuration in force, after the system's rules: an alias of the program
    // puts its fonts in front of the name it is given, so the system's generic fall-backs
    // ("sans-serif" and the like) still follow.
    FcConfig* config = FcConfigGetCurrent();
    configLoaded = config && FcConfigParseAndLoadFromMemory(config, AsFc(configText), FcTrue);
    if (std::getenv("VELLUMO_FONTS_DEBUG")) {
        std::fprintf(stderr, "Vellumo3 font names%s:\n", configLoaded ? "" : " (configuration not loaded)");
        for (const String& line : Vcl_FontResolutionListing()) std::fprintf(stderr, "  %s\n", StringToUtf8(line).c_str());
    }
    return configLoaded;
}

std::vector<RInstalledFontFace> Vcl_InstalledFontFaces() {
    const TStartPhase Phase(spFontConfig);
    Vcl_LoadFontConfiguration();
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_SPACING, FC_LANG, nullptr);
    FcFontSet* fonts = FcFontList(FcConfigGetCurrent(), all, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);

    // One entry per family: the styles of a family (one file each) are listed separately.
    std::map<String, RInstalledFontFace> families;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        const String name = DisplayFamily(font);
        if (name.empty() || families.count(name)) continue;
        int spacing = FC_PROPORTIONAL;
        FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
        RInstalledFontFace face;
        face.Name = name;
        face.PitchAndFamily = spacing == FC_PROPORTIONAL ? FontPitchVariable : FontPitchFixed;
        face.CharSet = CoversJapanese(font) ? FontCharSetShiftJis : FontCharSetAnsi;
        families.emplace(name, face);
    }
    if (fonts) FcFontSetDestroy(fonts);

    std::vector<RInstalledFontFace> faces;
    for (const auto& [name, face] : families) {
        faces.push_back(face);
        if (face.CharSet == FontCharSetShiftJis) {
            RInstalledFontFace vertical = face;
            vertical.Name = u"@" + face.Name;
            faces.push_back(vertical);
        }
    }
    return faces;
}

RFontFileMatch Vcl_MatchFontFile(const String& FamilyName, int32_t Weight, bool Italic) {
    const TStartPhase Phase(spFonts);
    RFontFileMatch result;
    FcPattern* match = MatchPattern(FamilyName, Weight, Italic);
    if (!match) return result;
    result.Family = FcString(match, FC_FAMILY);
    result.FileName = FcString(match, FC_FILE);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.FaceIndex = index & 0xFFFF;
    result.Japanese = CoversJapanese(match);
    FcBool color = FcFalse;
    if (FcPatternGetBool(match, FC_COLOR, 0, &color) == FcResultMatch) result.Color = color == FcTrue;
    FcPatternDestroy(match);
    return result;
}

namespace {

// What the font a name is drawn with covers, found once per name: a bit per code point of the
// basic plane (8 KB), the font's character set for the planes above. Line breaking asks for every
// character of a document; a fontconfig match per question cost more than half of opening a
// novel in a proportional style.
struct RFontCoverage {
    std::vector<uint64_t> Basic = std::vector<uint64_t>(0x10000 / 64, 0);
    FcCharSet* Chars = nullptr;  // kept for the process (a reference of our own)

    bool Has(uint32_t CodePoint) const {
        if (CodePoint < 0x10000) return (Basic[CodePoint >> 6] >> (CodePoint & 63)) & 1;
        return Chars && FcCharSetHasChar(Chars, CodePoint);
    }
};

const RFontCoverage& CoverageOf(const String& FamilyName) {
    // Coverages are never freed, so a reference stays valid; the last one a thread asked for is
    // kept by the thread, which spares the lock while a line is broken in one font.
    thread_local String lastName;
    thread_local const RFontCoverage* last = nullptr;
    if (last && lastName == FamilyName) return *last;
    static std::mutex lock;
    static std::map<String, std::unique_ptr<RFontCoverage>> coverages;
    const std::lock_guard<std::mutex> hold(lock);
    auto it = coverages.find(FamilyName);
    if (it == coverages.end()) {
        const TStartPhase Phase(spFonts);
        auto coverage = std::make_unique<RFontCoverage>();
        if (FcPattern* match = MatchPattern(FamilyName, 400, false)) {
            FcCharSet* chars = nullptr;
            if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch && chars) {
                coverage->Chars = FcCharSetCopy(chars);
                // The set is walked page by page (256 code points each) rather than asked 65536
                // times.
                FcChar32 map[FC_CHARSET_MAP_SIZE];
                FcChar32 next = 0;
                for (FcChar32 page = FcCharSetFirstPage(chars, map, &next); page != FC_CHARSET_DONE && page < 0x10000;
                     page = FcCharSetNextPage(chars, map, &next))
                    for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word)
                        for (int bit = 0; bit < 32; ++bit)
                            if (map[word] >> bit & 1) {
                                const uint32_t cp = page + word * 32 + bit;
                                coverage->Basic[cp >> 6] |= uint64_t{1} << (cp & 63);
                            }
            }
            FcPatternDestroy(match);
        }
        it = coverages.emplace(FamilyName, std::move(coverage)).first;
    }
    lastName = FamilyName;
    last = it->second.get();
    return *last;
}

}  // namespace

bool Vcl_FontHasCodePoint(const String& FamilyName, uint32_t CodePoint) {
    return CoverageOf(FamilyName).Has(CodePoint);
}

AString Vcl_ConfiguredFontNames() {
    AString names;
    const std::string_view text(configText);
    const std::string_view open = "<family>", close = "</family>";
    for (size_t at = text.find("<alias"); at != std::string_view::npos; at = text.find("<alias", at + 1)) {
        const size_t start = text.find(open, at);
        const size_t end = start == std::string_view::npos ? start : text.find(close, start);
        if (end == std::string_view::npos) break;
        names.push_back(Utf8ToString(text.substr(start + open.size(), end - start - open.size())));
    }
    return names;
}

AString Vcl_FontResolutionListing(const AString& Names) {
    AString lines;
    for (const String& name : Names.empty() ? Vcl_ConfiguredFontNames() : Names) {
        const RFontFileMatch m = Vcl_MatchFontFile(name);
        lines.push_back(name + u" -> " + m.Family + u" (" + m.FileName + u"#" + IntToStr(m.FaceIndex) + u")");
    }
    return lines;
}

String Vcl_ToolkitFontFamily(const String& FamilyName) {
    Vcl_EnsureApplication();
    const QFont font(QString::fromStdU16String(WithoutVerticalMark(FamilyName)));
    return QFontInfo(font).family().toStdU16String();
}
