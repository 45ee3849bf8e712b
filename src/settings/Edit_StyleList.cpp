// - `Edit_StyleList` (`TEditStyleList`): built-in sections are named by the table name ("Style_" +
//   `DefaultStyleNames[i]`), so a renamed built-in style keeps its changes; the image-viewing style
//   (index 165) is never written. Custom sections: every "Style_" + digits section is read in
//   number order (a gap does not drop the styles after it) and they are renumbered 000 .. n-1 on
//   write. The category filter compares whole words ("台本" is listed after "台本印刷").
//   `ChangeWinStyleNameOfStyleList` refuses an empty name or one another style has. The built-in
//   base styles the writer compares against are built once per process (constant data) and copied
//   from then on: every option change rewrites the ini file, and building 166 bases each time was
//   half of that write. `RWorkStyle::EqualWork` first compares field for field (`operator==`,
//   WorkPain included) and goes option by option only when that finds a difference. The list's own
//   built-in records are made the same way, each when something first reads or changes it
//   (`BuiltinAt`); until then the name is `DefaultStyleNames[i]` and the record its defaults, so
//   name look-ups and the name lists make nothing, a start makes the one or two styles it shows,
//   and a record never made is never compared or written (it holds its defaults). The whole-list
//   readers (categories, paper-visible names, the PDF front-matter styles) make every record. The
//   list is used from the main thread only (the const readers make records).
// - `TEditTextFile::IsNeedAnalyze` asks the style list for the writing direction of the document's
//   style (before the list is read every style is horizontal).

#include "settings/Edit_StyleList.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_StyleDefault.h"

namespace {

constexpr const Char* StyleSectionPrefix = u"Style_";
constexpr const Char* FallbackCategory = u"その他";
constexpr const Char* ExportAddPageCategory = u"エクスポートPDF前付け";
constexpr int32_t ImageViewerStyleIndex = 165;

RWinStyle InitialWinStyle() {
    RWinStyle Style;
    Style.InitWinStyle();
    return Style;
}

// The built-in styles are constant data: each is built once and copied from then on (every ini
// write compares each stored style with its built-in base, on every option change).
RWinStyle BuiltinWinStyle(const String& Name) {
    static std::array<std::unique_ptr<const RWinStyle>, DefaultStyleCount> Built;
    const int32_t Index = DefaultStyleNameToIndex(Name);
    if (Index < 0 || Index >= DefaultStyleCount) {
        RWinStyle Style;
        Style.DefaultWinStyle(Name);
        return Style;
    }
    if (!Built[Index]) {
        auto Style = std::make_unique<RWinStyle>();
        Style->DefaultWinStyle(Name);
        Built[Index] = std::move(Style);
    }
    return *Built[Index];
}

// The custom-style number of a section name ("Style_" + digits only, at least three); -1 for
// any other section.
int32_t CustomSectionNumber(const String& Section) {
    const String Prefix = StyleSectionPrefix;
    if (Section.size() < Prefix.size() + 3 || Section.size() > Prefix.size() + 9) return -1;
    if (Section.compare(0, Prefix.size(), Prefix) != 0) return -1;
    int32_t Number = 0;
    for (size_t i = Prefix.size(); i < Section.size(); ++i) {
        const Char c = Section[i];
        if (c < u'0' || c > u'9') return -1;
        Number = Number * 10 + (c - u'0');
    }
    return Number;
}

// Category words of a style (comma text split at commas and blanks outside quotes).
AString CategoryWords(const String& Category) {
    TStringList Words;
    Words.SetCommaText(Category);
    return Words.Items();
}

}  // namespace

String CustomStyleSectionName(int32_t Number) {
    return StyleSectionPrefix + IntToTextFormat(Number, 3, false, true);
}

TEditStyleList::TEditStyleList(TMemIniFile* AIniFile)
    : FStyleNameList(std::make_unique<TStringList>()),
      FCustomStyleNameList(std::make_unique<TStringList>()),
      FAllStyleNameList(std::make_unique<TStringList>()),
      FAllStyleCategoryTexts(std::make_unique<TStringList>()),
      FPaperVisibleStyleNameTexts(std::make_unique<TStringList>()),
      FIniFile(AIniFile) {
    for (TStringList* List : {FStyleNameList.get(), FCustomStyleNameList.get(), FAllStyleNameList.get(),
                              FAllStyleCategoryTexts.get(), FPaperVisibleStyleNameTexts.get()}) {
        List->StrictDelimiter = true;
        List->SetCaseSensitive(true);
    }
}

TEditStyleList::~TEditStyleList() = default;

RWinStyle& TEditStyleList::BuiltinAt(int32_t Index) const {
    std::unique_ptr<RWinStyle>& Slot = FWinStyles[Index];
    if (!Slot) {
        Slot = std::make_unique<RWinStyle>();
        Slot->DefaultWinStyle(DefaultStyleNames[Index]);
    }
    return *Slot;
}

std::u16string_view TEditStyleList::BuiltinNameAt(int32_t Index) const {
    if (FWinStyles[Index]) return FWinStyles[Index]->StyleName;
    return DefaultStyleNames[Index];
}

const RWinStyle* TEditStyleList::FindStyle(const String& StyleName) const {
    for (int32_t i = 0; i < DefaultStyleCount(); ++i)
        if (BuiltinNameAt(i) == StyleName) return &BuiltinAt(i);
    for (const RWinStyle& Style : FCustomWinStyles)
        if (Style.StyleName == StyleName) return &Style;
    return nullptr;
}

RWinStyle* TEditStyleList::FindStyle(const String& StyleName) {
    return const_cast<RWinStyle*>(std::as_const(*this).FindStyle(StyleName));
}

bool TEditStyleList::ExistsStyleName(const String& StyleName) const {
    for (int32_t i = 0; i < DefaultStyleCount(); ++i)
        if (BuiltinNameAt(i) == StyleName) return true;
    return false;
}

bool TEditStyleList::ExistsStyleNameCustom(const String& StyleName) const {
    return std::any_of(FCustomWinStyles.begin(), FCustomWinStyles.end(),
                       [&](const RWinStyle& Style) { return Style.StyleName == StyleName; });
}

bool TEditStyleList::ExistsStyleNameAll(const String& StyleName) const {
    return ExistsStyleName(StyleName) || ExistsStyleNameCustom(StyleName);
}

RWinStyle TEditStyleList::GetWinStyle(const String& StyleName) const {
    const RWinStyle* Style = FindStyle(StyleName.empty() ? String(DefaultStyleNames[0]) : StyleName);
    return Style ? *Style : InitialWinStyle();
}

RWinStyle TEditStyleList::GetWinStyleByIndex(int32_t Index) const {
    if (Index >= 0 && Index < DefaultStyleCount()) return BuiltinAt(Index);
    const int32_t Custom = Index - DefaultStyleCount();
    if (Index >= 0 && Custom < CustomStyleCount()) return FCustomWinStyles[Custom];
    return InitialWinStyle();
}

int32_t TEditStyleList::StyleNameToAllStyleIndex(const String& StyleName) const {
    for (int32_t i = 0; i < DefaultStyleCount(); ++i)
        if (BuiltinNameAt(i) == StyleName) return i;
    for (int32_t i = 0; i < CustomStyleCount(); ++i)
        if (FCustomWinStyles[i].StyleName == StyleName) return DefaultStyleCount() + i;
    return -1;
}

String TEditStyleList::AllStyleIndexToStyleName(int32_t AllStyleIndex) const {
    if (AllStyleIndex < 0 || AllStyleIndex >= FAllStyleNameList->Count()) return String();
    return (*FAllStyleNameList)[AllStyleIndex];
}

void TEditStyleList::UpdateWinStyle(const RWinStyle& UpdateWinStyle) {
    if (RWinStyle* Style = FindStyle(UpdateWinStyle.StyleName)) *Style = UpdateWinStyle;
}

void TEditStyleList::InitStyle(const String& StyleName) {
    const RWinStyle* Style = FindStyle(StyleName);
    if (!Style) return;
    RWinStyle Reset = BuiltinWinStyle(Style->BaseStyleName);
    Reset.StyleName = Style->StyleName;
    UpdateWinStyle(Reset);
}

void TEditStyleList::ResetList() {
    FWinStyles.clear();
    FWinStyles.resize(::DefaultStyleCount);
    FCustomWinStyles.clear();
    FStyleNameList->Clear();
    FCustomStyleNameList->Clear();
    FAllStyleNameList->Clear();
}

void TEditStyleList::AddName(const String& Name, bool Custom) {
    (Custom ? FCustomStyleNameList : FStyleNameList)->Add(Name);
    FAllStyleNameList->Add(Name);
}

void TEditStyleList::AllDefaultStyleList() {
    ResetList();
    for (int32_t i = 0; i < DefaultStyleCount(); ++i) AddName(String(BuiltinNameAt(i)), false);
}

String TEditStyleList::GetAddStyleName(const RWinStyle& AddWintyle) const {
    const String& Name = AddWintyle.StyleName;
    if (!ExistsStyleNameAll(Name)) return Name;
    for (int32_t Number = 0;; ++Number) {
        const String Candidate = Name + u"_" + IntToTextFormat(Number, 3, false, true);
        if (!ExistsStyleNameAll(Candidate)) return Candidate;
    }
}

bool TEditStyleList::AddCustomWinStyle(const RWinStyle& AddWintyle) {
    if (CustomStyleCount() >= CustomStyleMaxCount) return false;
    RWinStyle Style = AddWintyle;
    Style.StyleName = GetAddStyleName(AddWintyle);
    FCustomWinStyles.push_back(Style);
    AddName(Style.StyleName, true);
    return true;
}

void TEditStyleList::DeleteCustomWinStyle(const String& StyleName) {
    for (int32_t i = 0; i < CustomStyleCount(); ++i) {
        if (FCustomWinStyles[i].StyleName != StyleName) continue;
        FCustomWinStyles.erase(FCustomWinStyles.begin() + i);
        FCustomStyleNameList->Delete(i);
        FAllStyleNameList->Delete(DefaultStyleCount() + i);
        return;
    }
}

bool TEditStyleList::ChangeWinStyleNameOfStyleList(const String& OldStyleName, const String& NewStyleName) {
    // Two styles of one name could no longer be told apart by any look-up.
    if (NewStyleName.empty() || (NewStyleName != OldStyleName && ExistsStyleNameAll(NewStyleName))) return false;
    const int32_t Index = StyleNameToAllStyleIndex(OldStyleName);
    if (Index < 0) return false;
    FindStyle(OldStyleName)->StyleName = NewStyleName;
    FAllStyleNameList->Put(Index, NewStyleName);
    if (Index < DefaultStyleCount()) FStyleNameList->Put(Index, NewStyleName);
    else FCustomStyleNameList->Put(Index - DefaultStyleCount(), NewStyleName);
    return true;
}

void TEditStyleList::UnenableDarkmode(const String& StyleName) {
    if (RWinStyle* Style = FindStyle(StyleName)) Style->DarkModeEnable = false;
}

void TEditStyleList::ReflectImageViewerFileName(const String& FileNameWidthPathWithExt) {
    if (DefaultStyleCount() <= ImageViewerStyleIndex) return;
    BuiltinAt(ImageViewerStyleIndex).WorkStyles[wpMain].PageBackImageFileName = FileNameWidthPathWithExt;
}

void TEditStyleList::ChangeColor(const String& StyleName, TAlphaColor NormalFontTextColor,
                                 TAlphaColor NormalFontBackColor, TAlphaColor SelectFontBackColor,
                                 TAlphaColor CaretColor) {
    if (RWinStyle* Style = FindStyle(StyleName))
        Style->ChangeColor(NormalFontTextColor, NormalFontBackColor, SelectFontBackColor, CaretColor);
}

const TStringList& TEditStyleList::GetAllStyleCategoryTexts() {
    FAllStyleCategoryTexts->Clear();
    for (int32_t i = 0; i < DefaultStyleCount(); ++i) FAllStyleCategoryTexts->Add(BuiltinAt(i).Category);
    for (const RWinStyle& Style : FCustomWinStyles) FAllStyleCategoryTexts->Add(Style.Category);
    return *FAllStyleCategoryTexts;
}

String TEditStyleList::GetAllCategoryCommaText() const {
    AString Seen;
    String Result = u"すべて";
    auto Take = [&](const RWinStyle& Style) {
        for (const String& Word : CategoryWords(Style.Category)) {
            if (Word.empty() || Word == FallbackCategory) continue;
            if (std::find(Seen.begin(), Seen.end(), Word) != Seen.end()) continue;
            Seen.push_back(Word);
            Result += u"," + Word;
        }
    };
    for (int32_t i = 0; i < DefaultStyleCount(); ++i) Take(BuiltinAt(i));
    for (const RWinStyle& Style : FCustomWinStyles) Take(Style);
    return Result + u"," + FallbackCategory;
}

const TStringList& TEditStyleList::GetPaperVisibleStyleNameTexts() {
    FPaperVisibleStyleNameTexts->Clear();
    for (int32_t i = 0; i < DefaultStyleCount(); ++i)
        if (BuiltinAt(i).WorkStyles[wpMain].PaperVisible) FPaperVisibleStyleNameTexts->Add(BuiltinAt(i).StyleName);
    for (const RWinStyle& Style : FCustomWinStyles)
        if (Style.WorkStyles[wpMain].PaperVisible) FPaperVisibleStyleNameTexts->Add(Style.StyleName);
    return *FPaperVisibleStyleNameTexts;
}

String TEditStyleList::PaperVisibleStyleIndexToStyleName(int32_t PaperVisibleStyleIndex) {
    const TStringList& Names = GetPaperVisibleStyleNameTexts();
    if (PaperVisibleStyleIndex < 0 || PaperVisibleStyleIndex >= Names.Count()) return String();
    return Names[PaperVisibleStyleIndex];
}

const TStringList& TEditStyleList::GetExportAddPageStyleNameTexts() {
    if (!FExportAddPageStyleNameTexts) {
        FExportAddPageStyleNameTexts = std::make_unique<TStringList>();
        FExportAddPageStyleNameTexts->StrictDelimiter = true;
    }
    FExportAddPageStyleNameTexts->Clear();
    for (int32_t i = 0; i < DefaultStyleCount(); ++i)
        if (const RWinStyle& Style = BuiltinAt(i); Style.Category.find(ExportAddPageCategory) != String::npos)
            FExportAddPageStyleNameTexts->Add(Style.StyleName);
    return *FExportAddPageStyleNameTexts;
}

void TEditStyleList::ReadFromIniStyleList(const TMemIniFile* IniFile) {
    if (!IniFile) return;
    ResetList();
    for (int32_t i = 0; i < DefaultStyleCount(); ++i) {
        const String Section = StyleSectionPrefix + String(DefaultStyleNames[i]);
        if (IniFile->SectionExists(Section)) {
            RWinStyle& Style = BuiltinAt(i);
            const RWinStyle Base = Style;
            Style.ReadFromIniWinStyle(*IniFile, Section, Base);
        }
        AddName(String(BuiltinNameAt(i)), false);
    }
    std::vector<std::pair<int32_t, String>> Custom;
    TStringList Sections;
    IniFile->ReadSections(Sections);
    for (int32_t i = 0; i < Sections.Count(); ++i) {
        const int32_t Number = CustomSectionNumber(Sections[i]);
        if (Number >= 0) Custom.emplace_back(Number, Sections[i]);
    }
    std::stable_sort(Custom.begin(), Custom.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    if (Custom.size() > static_cast<size_t>(CustomStyleMaxCount)) Custom.resize(CustomStyleMaxCount);
    for (const auto& [Number, Section] : Custom) {
        const String BaseName = IniFile->ReadString(Section, u"BaseStyleName", u"");
        const RWinStyle Base =
            BuiltinWinStyle(DefaultStyleNameToIndex(BaseName) >= 0 ? BaseName : String(DefaultStyleNames[0]));
        RWinStyle Style = Base;
        Style.ReadFromIniWinStyle(*IniFile, Section, Base);
        FCustomWinStyles.push_back(Style);
        AddName(Style.StyleName, true);
    }
}

void TEditStyleList::WriteToIniStyleList(TMemIniFile* IniFile) const {
    if (!IniFile) return;
    for (int32_t i = 0; i < DefaultStyleCount(); ++i) {
        // The picture of the image-viewing style lives only as long as the program runs.
        // One never made holds its defaults.
        if (i == ImageViewerStyleIndex || !FWinStyles[i]) continue;
        const RWinStyle& Style = *FWinStyles[i];
        const RWinStyle Base = BuiltinWinStyle(Style.BaseStyleName);
        if (Style.EqualWinStyle(Base)) continue;
        Style.WriteToIniWinStyle(*IniFile, StyleSectionPrefix + String(DefaultStyleNames[i]), Base);
    }
    for (int32_t k = 0; k < CustomStyleCount(); ++k) {
        const RWinStyle& Style = FCustomWinStyles[k];
        Style.WriteToIniWinStyle(*IniFile, CustomStyleSectionName(k), BuiltinWinStyle(Style.BaseStyleName));
    }
}
