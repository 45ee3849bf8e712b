/*
 * These tests drive a TEditStyleList against an in-memory ini. A list is first filled with
 * AllDefaultStyleList or ReadFromIniStyleList, then changed through its add, update, rename,
 * delete or colour calls, and written back with WriteToIniStyleList. The results are checked by
 * the names of the sections left in the ini, or by a second list that knows nothing but what it
 * reads from there. Built-in styles come first in the common index and custom ones follow, which
 * several index checks rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestFiles.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_StyleList.h"

namespace {

// The name is set after DefaultWinStyle, which fills in the built-in style's own name and would
// overwrite it.
RWinStyle Custom(const String& Name, int32_t Zoom) {
    RWinStyle Style;
    Style.DefaultWinStyle(u"標準");
    Style.StyleName = Name;
    Style.WorkStyles[wpMain].Zoom = Zoom;
    return Style;
}

// Names keep the order ReadSections gives, so comparing the result checks order as well as
// content.
AString Sections(const TMemIniFile& Ini) {
    TStringList List;
    Ini.ReadSections(List);
    return List.Items();
}

}  // namespace

// Custom sections numbered with a gap (a hand edit, an older writer) are all read, in number
// order, and written back numbered without gaps.
TEST(EditStyleList, CustomStylesPastAGapAreReadAndRenumbered) {
    TMemIniFile Ini(u"");
    {
        TEditStyleList Writer(&Ini);
        Writer.AllDefaultStyleList();
        for (const auto& [Name, Zoom] : {std::pair{u"甲", 110}, {u"乙", 120}, {u"丙", 130}})
            Writer.AddCustomWinStyle(Custom(Name, Zoom));
        Writer.WriteToIniStyleList(&Ini);
    }
    EXPECT_EQ(Sections(Ini), (AString{u"Style_000", u"Style_001", u"Style_002"}));
    // Leaves 000 and 002. A reader that stopped at the first missing number would lose 丙.
    Ini.EraseSection(u"Style_001");

    TEditStyleList List(&Ini);
    List.ReadFromIniStyleList(&Ini);
    EXPECT_EQ(List.CustomStyleNameList().Items(), (AString{u"甲", u"丙"}));
    EXPECT_EQ(List.GetWinStyle(u"丙").WorkStyles[wpMain].Zoom, 130);
    // Emptied first, so the sections found below can come from this write alone. With 甲 deleted, 丙
    // is the sole custom style and moves from 002 to 000.
    Ini.Clear();
    List.DeleteCustomWinStyle(u"甲");
    List.WriteToIniStyleList(&Ini);
    EXPECT_EQ(Sections(Ini), AString{u"Style_000"});
    EXPECT_EQ(Ini.ReadString(u"Style_000", u"StyleName", u""), u"丙");
}

TEST(EditStyleList, OnlyChangedBuiltinStylesAreWritten) {
    TMemIniFile Ini(u"");
    TEditStyleList List(&Ini);
    List.ReadFromIniStyleList(&Ini);
    ASSERT_EQ(List.AllStyleCount(), DefaultStyleCount);
    List.WriteToIniStyleList(&Ini);
    EXPECT_TRUE(Sections(Ini).empty());

    // This is a copy: the new zoom reaches the list only through UpdateWinStyle.
    RWinStyle Changed = List.GetWinStyle(u"標準");
    Changed.WorkStyles[wpMain].Zoom = 175;
    List.UpdateWinStyle(Changed);
    List.ReflectImageViewerFileName(u"/home/a/絵.png");  // lives only while the program runs
    List.WriteToIniStyleList(&Ini);
    // A built-in style's section carries its name instead of a number.
    EXPECT_EQ(Sections(Ini), AString{u"Style_標準"});
}

TEST(EditStyleList, NamesOfAddedAndRenamedStyles) {
    TMemIniFile Ini(u"");
    TEditStyleList List(&Ini);
    List.AllDefaultStyleList();
    // Both additions clash with the built-in 標準, so they get the first free suffixes, _000 and
    // _001.
    List.AddCustomWinStyle(Custom(u"標準", 100));
    List.AddCustomWinStyle(Custom(u"標準", 100));
    EXPECT_EQ(List.CustomStyleNameList().Items(), (AString{u"標準_000", u"標準_001"}));

    // A rename is refused when the new name is taken or empty, or when the old name is unknown.
    EXPECT_FALSE(List.ChangeWinStyleNameOfStyleList(u"標準_000", u"標準_001"));
    EXPECT_FALSE(List.ChangeWinStyleNameOfStyleList(u"標準_000", u""));
    EXPECT_FALSE(List.ChangeWinStyleNameOfStyleList(u"無い", u"x"));
    ASSERT_TRUE(List.ChangeWinStyleNameOfStyleList(u"標準_000", u"改名"));
    // The first custom style sits right after the built-in ones, at index DefaultStyleCount.
    EXPECT_EQ(List.StyleNameToAllStyleIndex(u"改名"), DefaultStyleCount);
    EXPECT_EQ(List.AllStyleIndexToStyleName(DefaultStyleCount), u"改名");
    EXPECT_EQ(List.StyleNameToAllStyleIndex(u"標準_000"), -1);

    // A renamed built-in style keeps its place and its changes across a write and a read.
    RWinStyle Builtin = List.GetWinStyle(u"ノート");
    Builtin.WorkStyles[wpMain].Zoom = 90;
    List.UpdateWinStyle(Builtin);
    // Taken before the rename, as the old name no longer finds the style afterwards.
    const int32_t Place = List.StyleNameToAllStyleIndex(u"ノート");
    ASSERT_TRUE(List.ChangeWinStyleNameOfStyleList(u"ノート", u"私のノート"));
    List.WriteToIniStyleList(&Ini);
    TEditStyleList Back(&Ini);
    Back.ReadFromIniStyleList(&Ini);
    EXPECT_EQ(Back.StyleNameToAllStyleIndex(u"私のノート"), Place);
    EXPECT_EQ(Back.GetWinStyle(u"私のノート").WorkStyles[wpMain].Zoom, 90);
    EXPECT_EQ(Back.AllStyleNameList().Items(), List.AllStyleNameList().Items());
}

TEST(EditStyleList, CategoryFilterListsWholeCategories) {
    TMemIniFile Ini(u"");
    TEditStyleList List(&Ini);
    List.AllDefaultStyleList();
    // 台本 is also the beginning of 台本印刷, so matching parts of words would merge the two. The second
    // style's category text holds two categories, split at the comma, and each must be listed
    // once.
    RWinStyle Printing = Custom(u"台本印刷用", 100);
    Printing.Category = u"台本印刷";
    RWinStyle Script = Custom(u"台本用", 100);
    Script.Category = u"台本,その他";
    List.AddCustomWinStyle(Printing);
    List.AddCustomWinStyle(Script);
    TStringList Words;
    Words.SetCommaText(List.GetAllCategoryCommaText());
    const AString Items = Words.Items();
    EXPECT_EQ(Items.front(), u"すべて");
    EXPECT_EQ(Items.back(), u"その他");
    EXPECT_EQ(std::count(Items.begin(), Items.end(), u"台本印刷"), 1);
    EXPECT_EQ(std::count(Items.begin(), Items.end(), u"台本"), 1);
    EXPECT_EQ(std::count(Items.begin(), Items.end(), u"その他"), 1);
}

// Built-in styles are made when first asked for: whichever way they are reached first, they equal
// the built-in defaults, and the whole-list readers see every one of them.
TEST(EditStyleList, BuiltinStylesMadeOnDemandEqualTheirDefaults) {
    TMemIniFile Ini(u"");
    // Neither filled nor read, so it holds no built-in styles, yet asking for one by name still
    // returns a usable record.
    TEditStyleList Unread(&Ini);
    EXPECT_EQ(Unread.DefaultStyleCount(), 0);
    EXPECT_FALSE(Unread.GetWinStyle(u"標準").WorkStyles[wpMain].Vertical);  // the descriptor defaults

    TEditStyleList List(&Ini);
    List.ReadFromIniStyleList(&Ini);
    AString PaperVisible;
    // Expected is built apart from the list. Even places are fetched by index and odd ones by
    // name, so 0 goes through GetWinStyleByIndex and 1 through GetWinStyle.
    for (int32_t i = 0; i < DefaultStyleCount; ++i) {
        RWinStyle Expected;
        Expected.DefaultWinStyle(DefaultStyleNames[i]);
        if (Expected.WorkStyles[wpMain].PaperVisible) PaperVisible.push_back(Expected.StyleName);
        EXPECT_EQ(List.DefaultStyleNameList()[i], Expected.StyleName);
        EXPECT_TRUE(List.ExistsStyleName(Expected.StyleName));
        EXPECT_EQ(List.StyleNameToAllStyleIndex(Expected.StyleName), i);
        // Every other style is made by its name, the rest by its place.
        const RWinStyle Made = i % 2 ? List.GetWinStyle(Expected.StyleName) : List.GetWinStyleByIndex(i);
        EXPECT_TRUE(Made.EqualWinStyle(Expected)) << i;
        EXPECT_EQ(Made.Category, Expected.Category) << i;
    }
    // A new list is needed because the loop has already fetched every built-in style from the
    // other one.
    TEditStyleList Fresh(&Ini);
    Fresh.AllDefaultStyleList();
    EXPECT_EQ(Fresh.GetPaperVisibleStyleNameTexts().Items(), PaperVisible);
    EXPECT_EQ(Fresh.GetAllStyleCategoryTexts().Count(), DefaultStyleCount);

    // A change to a style not made yet is kept and written.
    Fresh.ChangeColor(u"ノート", 0xFF112233, 0xFFFFFFFF, 0xFF445566, 0xFF000000);
    Fresh.WriteToIniStyleList(&Ini);
    // Reading through all the styles above must not mark them as changed: only the recoloured one
    // gets a section.
    EXPECT_EQ(Sections(Ini), AString{u"Style_ノート"});
    TEditStyleList Back(&Ini);
    Back.ReadFromIniStyleList(&Ini);
    EXPECT_EQ(Back.GetWinStyle(u"ノート").WorkStyles[wpMain].NormalFontTextColor, 0xFF112233u);
    EXPECT_FALSE(Back.GetWinStyle(u"ノート").EqualBaseStyle());
}
