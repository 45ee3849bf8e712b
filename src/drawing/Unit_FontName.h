#pragma once
// Font names as they travel through the program: the vertical-writing face ("@" + name), the
// family name and weight a text format wants, the fixed-pitch or proportional sibling of a
// Japanese family, and the family tests that pane setup and rendering use to pick corrections.
//
// Every routine works on the text alone: a font the system does not have is not detected here.
// An empty name gives the empty text and false.

#include <cstdint>

#include "platform/Vcl_Types.h"

// "@" + Name, unless Name is empty or begins with "@" already.
String VerticalFontName(const String& Name);
// Name without a leading "@".
String HorizontalFontName(const String& Name);

// The family name of the eight faces whose Windows face name differs from their family name
// ("AR P明朝体U" is the family "ARPHIC PMINCHO JIS"); the name is compared upper-cased in ASCII.
// Empty when the face is not one of them.
String KnownFaceFamilyName(const String& Name);

// Splits a font name into family and weight (100 thin .. 950 extra black): "游明朝 Demibold"
// gives "游明朝" and 600, "Yu Gothic UI Semilight" gives "YU GOTHIC UI" and 350. The family
// comes back upper-cased in ASCII unless it is one of the known faces. A weight word counts only
// after a blank and never as the whole name ("HG明朝B" is not split). DropVertical drops a
// leading "@" first.
void ResolveFontName(const String& Name, bool DropVertical, String& FamilyName, int32_t& Weight);

// The fixed-pitch sibling of a proportional name and the proportional sibling of any other
// ("ＭＳ Ｐ明朝" <-> "ＭＳ 明朝", "HG明朝B" -> "HGP明朝B", "セイビイサラゴB-P" -> "セイビイサラゴB");
// "メイリオ" gives "BIZ UDゴシック" and notes it, so that the next toggle of "BIZ UDゴシック" gives
// "メイリオ" back (the note is then spent). A name that fits no rule comes back unchanged.
String ToggleProportionalFontName(const String& Name);
// Forgets the note of a toggled "メイリオ" (tests; a new run starts without it).
void ClearProportionalFontNameNote();

// "メイリオ" (either face), a name containing "ゴシック" or, upper-cased, "GOTHIC".
bool IsGothicFont(const String& Name);
// The name begins with "源ノ角ゴシック" or "源ノ明朝".
bool IsSourceHanFont(const String& Name);
// The name begins with "游ゴシック", "游明朝" or "Yu Gothic".
bool IsYuFont(const String& Name);
// The name begins with "HGP".
bool IsHgpFont(const String& Name);
// The name begins with "NOTO" (callers pass the upper-cased font-data key).
bool IsNotoFont(const String& Name);
