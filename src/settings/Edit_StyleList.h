#pragma once
// TEditStyleList: every window style the user can choose: the 166 built-in styles (each possibly
// changed by the user) and the user's own custom styles. Owned by the application options and
// stored in the application ini file, so that only what differs from the built-in defaults is
// written.
//
// The all-style index numbers the styles as AllStyleNameList does: 0 .. 165 the built-in styles
// in the order of DefaultStyleNames, 166 upward the custom styles in the order they were read or
// added. The three name lists hold, position for position, the names of the styles. Names are
// compared exactly (case and width count).
//
// Ini form:
//   "Style_" + built-in name   the differences of a changed built-in style from its built-in
//                              defaults; an unchanged built-in style has no section. The section
//                              is named by the table name, so a renamed built-in style is found
//                              again (its name is a key of the section).
//   "Style_" + 000, 001 ...    one custom style each, relative to the built-in style its
//                              BaseStyleName names; renumbered without gaps on every write.
// Reading takes every custom section whose number reads, in number order: a gap left by a hand
// edit or an older writer does not drop the styles after it. At most CustomStyleMaxCount custom
// styles are kept: reading stops there (a file with thousands would hold up every start) and an
// add beyond it is refused.
//
// A built-in style is made from its defaults only when something first reads or changes it: a
// start reads one or two of the 166, and one unchanged is never written, so most are never made.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Types.h"
#include "settings/Edit_StyleWin.h"

inline constexpr int32_t CustomStyleMaxCount = 500;

class TEditStyleList {
public:
    // The ini object is not owned; null gives a list that neither reads nor writes.
    explicit TEditStyleList(TMemIniFile* AIniFile);
    TEditStyleList(const TEditStyleList&) = delete;
    TEditStyleList& operator=(const TEditStyleList&) = delete;
    virtual ~TEditStyleList();

    int32_t DefaultStyleCount() const { return static_cast<int32_t>(FWinStyles.size()); }
    int32_t CustomStyleCount() const { return static_cast<int32_t>(FCustomWinStyles.size()); }
    int32_t AllStyleCount() const { return DefaultStyleCount() + CustomStyleCount(); }

    bool ExistsStyleName(const String& StyleName) const;
    bool ExistsStyleNameCustom(const String& StyleName) const;
    bool ExistsStyleNameAll(const String& StyleName) const;

    // A copy of the style of that name, built-in styles first; the empty name means "標準"; an
    // unknown name gives the style of the descriptor defaults.
    RWinStyle GetWinStyle(const String& StyleName) const;
    // The descriptor-default style out of range.
    RWinStyle GetWinStyleByIndex(int32_t Index) const;
    int32_t StyleNameToAllStyleIndex(const String& StyleName) const;
    String AllStyleIndexToStyleName(int32_t AllStyleIndex) const;

    // Replaces the stored style whose name is the record's StyleName; nothing when none has it.
    void UpdateWinStyle(const RWinStyle& UpdateWinStyle);
    // Back to the built-in defaults of its own BaseStyleName, keeping its name.
    void InitStyle(const String& StyleName);
    // The state of a first start: the 166 built-in styles at their defaults, no custom style.
    void AllDefaultStyleList();
    // The style's own name when it is free, else the name + "_" + the first free number 000 ...
    String GetAddStyleName(const RWinStyle& AddWintyle) const;
    // False (nothing added) when CustomStyleMaxCount custom styles exist already.
    bool AddCustomWinStyle(const RWinStyle& AddWintyle);
    // Built-in styles cannot be deleted; nothing for a name no custom style has.
    void DeleteCustomWinStyle(const String& StyleName);
    // The style takes the new name, in the name lists as well. False (nothing changed) when no
    // style has the old name, or the new name is empty or already another style's name.
    bool ChangeWinStyleNameOfStyleList(const String& OldStyleName, const String& NewStyleName);
    void UnenableDarkmode(const String& StyleName);
    // The picture of the image-viewing style; never written to the ini file.
    void ReflectImageViewerFileName(const String& FileNameWidthPathWithExt);
    void ChangeColor(const String& StyleName, TAlphaColor NormalFontTextColor, TAlphaColor NormalFontBackColor,
                     TAlphaColor SelectFontBackColor, TAlphaColor CaretColor);

    const TStringList& DefaultStyleNameList() const { return *FStyleNameList; }
    const TStringList& CustomStyleNameList() const { return *FCustomStyleNameList; }
    const TStringList& AllStyleNameList() const { return *FAllStyleNameList; }
    // Rebuilt on each call; owned by the list.
    const TStringList& GetAllStyleCategoryTexts();
    // "すべて", then every category word of the styles, built-in first, each once, then
    // "その他". Words are compared whole: "台本" is listed even after "台本印刷".
    String GetAllCategoryCommaText() const;
    const TStringList& GetPaperVisibleStyleNameTexts();
    String PaperVisibleStyleIndexToStyleName(int32_t PaperVisibleStyleIndex);
    // The built-in styles of the PDF front matter.
    const TStringList& GetExportAddPageStyleNameTexts();

    void ReadFromIniStyleList(const TMemIniFile* IniFile);
    // The caller has cleared the ini object.
    void WriteToIniStyleList(TMemIniFile* IniFile) const;
    TMemIniFile* IniFile() const { return FIniFile; }

private:
    void ResetList();
    void AddName(const String& Name, bool Custom);
    // The stored record of a name, built-in first; null when none.
    RWinStyle* FindStyle(const String& StyleName);
    const RWinStyle* FindStyle(const String& StyleName) const;
    // The built-in style of that position, made from its defaults when first asked for.
    RWinStyle& BuiltinAt(int32_t Index) const;
    // Its name without making it (valid while the list is unchanged).
    std::u16string_view BuiltinNameAt(int32_t Index) const;

    // Null where a built-in style has not been made yet (it then holds its defaults).
    mutable std::vector<std::unique_ptr<RWinStyle>> FWinStyles;
    std::vector<RWinStyle> FCustomWinStyles;
    std::unique_ptr<TStringList> FStyleNameList;
    std::unique_ptr<TStringList> FCustomStyleNameList;
    std::unique_ptr<TStringList> FAllStyleNameList;
    std::unique_ptr<TStringList> FAllStyleCategoryTexts;
    std::unique_ptr<TStringList> FPaperVisibleStyleNameTexts;
    std::unique_ptr<TStringList> FExportAddPageStyleNameTexts;
    TMemIniFile* FIniFile;
};

// The section of a custom style: "Style_" + the number with at least three digits.
String CustomStyleSectionName(int32_t Number);
