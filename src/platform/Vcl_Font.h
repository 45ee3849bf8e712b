#pragma once
// The system's fonts: the program's font names, the installed font families, the font file a
// name is drawn with, and which characters a font has.
//
// Styles, settings and the program's own parts name the fonts of a Windows desktop ("ＭＳ 明朝",
// "游ゴシック", "Yu Gothic UI", "Segoe UI Emoji"...). The program ships a font configuration
// (data/fonts/vellumo-fonts.conf, built into the program) that sends each such name to an
// installed Debian font; Vcl_LoadFontConfiguration adds its rules to the system's configuration
// (the system's own rules stay) before anything asks for a font, so the program's measuring and
// drawing and the toolkit's widgets match every name the same way. Which font a name became is
// listed by Vcl_FontResolutionListing, printed at start when VELLUMO_FONTS_DEBUG is set.
//
// A name with a leading "@" (the vertical-writing face of Windows) is matched as the name without
// it: vertical forms come from shaping the same font top to bottom.
//
// Main thread only, like every font routine of the program.

#include <cstdint>
#include <vector>

#include "platform/Vcl_Types.h"

// Adds the program's font names to the system's font configuration. Runs once; later calls do
// nothing. Vcl_EnsureApplication calls it before the toolkit builds its font database (the
// toolkit matches family names through the same configuration), and every routine below calls
// it. False when the configuration could not be read (the system's rules then work alone).
bool Vcl_LoadFontConfiguration();

// Pitch of a face, as the low four bits of the Windows pitch-and-family byte.
inline constexpr uint8_t FontPitchFixed = 1;
inline constexpr uint8_t FontPitchVariable = 2;
// Character sets a face is listed with: Japanese faces carry the Shift-JIS set.
inline constexpr uint8_t FontCharSetAnsi = 0;
inline constexpr uint8_t FontCharSetShiftJis = 128;

// One face of the installed-font list.
struct RInstalledFontFace {
    String Name;               // the family's Japanese name where it has one ("IPA明朝"), else its name
    uint8_t PitchAndFamily = 0;  // FontPitchFixed or FontPitchVariable
    uint8_t CharSet = 0;         // FontCharSetShiftJis for faces that cover Japanese, else FontCharSetAnsi
    bool operator==(const RInstalledFontFace&) const = default;
};

// Every installed font family once, ordered by name; a Japanese family is followed by its
// vertical face ("@" + name), as the Windows enumeration lists both. A fresh value on each call.
std::vector<RInstalledFontFace> Vcl_InstalledFontFaces();

// The font file that a name is drawn with, after the program's and the system's rules.
struct RFontFileMatch {
    String Family;        // the family of the file that matched ("IPAMincho")
    String FileName;      // the font file
    int32_t FaceIndex = 0;  // the face inside a collection (.ttc); 0 for a single font
    bool Japanese = false;  // the font covers Japanese
    bool Color = false;     // a colour font (emoji)
};

// The font that FamilyName (a leading "@" dropped) at Weight (100-950, 400 regular, 700 bold)
// and in italic or not is drawn with. Every name gives a font: one that nothing names falls back
// to the system's default font, as on Windows. An empty FileName only when no font is installed.
RFontFileMatch Vcl_MatchFontFile(const String& FamilyName, int32_t Weight = 400, bool Italic = false);

// True when the font that FamilyName is drawn with has a glyph for CodePoint.
bool Vcl_FontHasCodePoint(const String& FamilyName, uint32_t CodePoint);

// The Windows font names the program's configuration sends to installed fonts, in its order.
AString Vcl_ConfiguredFontNames();

// One line per name: name, " -> ", the matched family, " (", file, "#", face index, ")". Without
// names, the configured names are listed.
AString Vcl_FontResolutionListing(const AString& Names = {});

// The family that the toolkit's own font matching gives FamilyName: what the program's widgets
// draw when they are given that name. Creates the application object when there is none.
String Vcl_ToolkitFontFamily(const String& FamilyName);
