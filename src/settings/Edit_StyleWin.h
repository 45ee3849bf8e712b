#pragma once
// RWinStyle: a window style, the look and layout of a whole editor window. It holds the eleven
// window options (TOptionIndex 0 .. 10), three interface colours derived from them and the
// pane styles of the up to three panes. A plain value, copied whole.
//
// Ini form of a style (one section): the window options and the main pane's options without
// prefix, the first sub pane's with "Sub1_", the second's with "Sub2_"; only the panes up to
// GetHighWorkPain are written and read, and only values that differ from the reference style
// (StyleName and BaseStyleName always). A style file holds one style in the section
// "Vellumo3_Style".

#include <cstdint>

#include "base/Unit_Color.h"
#include "base/Unit_Type.h"
#include "base/Unit_Value.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"
#include "settings/Edit_OptionIndex.h"
#include "settings/Edit_StyleWork.h"

inline constexpr const Char* StyleFileSectionName = u"Vellumo3_Style";
// A style file holds one style: a few hundred keys at most.
inline constexpr int64_t StyleFileMaxBytes = 4ll << 20;

struct RWinStyle {
    String StyleName;                          // 0
    String BaseStyleName;                      // 1 the built-in style it derives from
    String Category;                           // 2 comma list of category words
    TWorkDivideKind WorkDivideKind = wdNoDivide;  // 3
    int32_t WorkDivideLineWidth = 0;           // 4 dots
    bool OnlySidebarEditor = false;            // 5
    bool DarkModeEnable = false;               // 6
    String DarkModeStyleName;                  // 7
    TUiColorKind UiColorKind = uckAuto;        // 8
    String ToolbarCommand;                     // 9
    String Version;                            // 10
    // Derived by RefreshUiColor; never stored, never compared.
    TAlphaColor FUiFrontColor = 0;
    TAlphaColor FUiBackColor = 0;
    TAlphaColor FUiAccentColor = 0;
    // Indexed by TWorkPain. Of the sub panes only WorkBaseStyleName matters when a window shows
    // the style: they are rebuilt from that built-in style each time the style is applied.
    RWorkStyle WorkStyles[TWorkPainCount];

    // The style of the descriptor defaults, panes numbered 0, 1, 2.
    void InitWinStyle();
    // The built-in style of that name (SetDefaultWinStyle).
    void DefaultWinStyle(const String& DefaultStyleName);

    // Window options from the own fields, every higher ordinal through the main pane.
    RValue GetValue(TOptionIndex OptionIndex) const;
    void SetValue(TOptionIndex OptionIndex, const RValue& Value);

    // The window options and, for every pane up to the own GetHighWorkPain, every pane option.
    bool EqualWinStyle(const RWinStyle& WinStyle) const;
    // Compared with the built-in style of BaseStyleName.
    bool EqualBaseStyle() const;
    bool IsCustomized() const { return !EqualBaseStyle(); }
    bool EqualOptionBaseStyleOption(TOptionIndex OptionIndex) const;
    // StyleName and BaseStyleName are those of the built-in style of BaseStyleName.
    bool IsDefaultStyle() const;

    // StyleName, BaseStyleName (missing: "標準") and the panes' WorkBaseStyleName only.
    void ReadFromIniStyleName(const TMemIniFile& IniFile, const String& SectionName);
    // The whole style; BS gives every missing value. Panes above the GetHighWorkPain of the
    // WorkDivideKind read keep their values.
    void ReadFromIniWinStyle(const TMemIniFile& IniFile, const String& SectionName, const RWinStyle& BS);
    // What differs from BaseWinStyle.
    void WriteToIniWinStyle(TMemIniFile& IniFile, const String& SectionName,
                            const RWinStyle& BaseWinStyle) const;

    // Imports a style file against the built-in style its BaseStyleName names. False, with the
    // record unchanged, for an empty name, a file that cannot be read (missing, no regular file,
    // no permission, larger than StyleFileMaxBytes) or one without the section
    // "Vellumo3_Style"; ErrorMessage (when given) then says why, in Japanese. Values are read as
    // every ini value is (enumerations outside their members and broken texts give the
    // reference value, numbers are brought into their option's range).
    bool LoadFromFile(const String& FileName, String* ErrorMessage = nullptr);
    // Exports to a style file: a new file with the one section holding the differences from the
    // built-in style of BaseStyleName, written whole and renamed over any file of that name (so
    // no key of an earlier export stays). False for an empty name or when writing failed (an
    // existing file is then unchanged).
    bool SaveToFile(const String& FileName) const;

    TWorkPain GetHighWorkPain() const;
    int32_t WorkCount() const { return static_cast<int32_t>(GetHighWorkPain()) + 1; }
    float SubWorkSizeRatio() const;

    // Recomputes the three derived colours from UiColorKind and the main pane's colours.
    void RefreshUiColor();
    // Takes over UiColorKind, the derived colours and, in every pane up to the own
    // GetHighWorkPain, every colour option of WinStyle; the layout stays.
    void CopyWinStyleColor(const RWinStyle& WinStyle);
    void ChangeColor(TAlphaColor NormalFontTextColor, TAlphaColor NormalFontBackColor,
                     TAlphaColor SelectFontBackColor, TAlphaColor CaretColor) {
        WorkStyles[wpMain].ChangeColor(NormalFontTextColor, NormalFontBackColor, SelectFontBackColor, CaretColor);
    }
    void ReflectZoom(int32_t Zoom) { WorkStyles[wpMain].Zoom = Zoom; }

    // The differences from DefaultStyle as source-like assignment lines ("    Key:=Value;"),
    // sorted without regard to case: the window options Category .. OnlySidebarEditor, then every
    // pane option of the panes in use. Enumerations are written by member name, fonts and the
    // standard character lists by identifier; the 28 enumerations of the page, heading, note,
    // wrap and symbol layout are listed even when equal. A tool for writing styles by hand.
    void GetCodingTexts(const RWinStyle& DefaultStyle, TStringList* SL) const;
};
