#include <gtest/gtest.h>

#include <cmath>

#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIni.h"

namespace {

const String S = u"Style";

// An ini file that lives in memory only (no file of that name exists).
struct MemIni : TMemIniFile {
    MemIni() : TMemIniFile(u"/nonexistent/vellumo-test.ini") {}
};

String Keys(const TMemIniFile& Ini, const String& Section) {
    TStringList L;
    Ini.ReadSection(Section, L);
    return L.CommaText();
}

}  // namespace

TEST(OptionIni, KeysAreIdentifiersWithoutPrefixAndWithTheSubPane) {
    EXPECT_EQ(OptionIndexToIniKey(oiPaperVisible, 0), u"PaperVisible");
    EXPECT_EQ(OptionIndexToIniKey(oiPaperVisible, 1), u"Sub1_PaperVisible");
    EXPECT_EQ(OptionIndexToIniKey(oiPaperVisible, 2), u"Sub2_PaperVisible");
    EXPECT_EQ(OptionIndexToIniKey(oiPaperVisible, -1), u"PaperVisible");
    EXPECT_EQ(OptionIndexToIniKey(static_cast<TOptionIndex>(365), 0), u"VlMarkupEnable");
    EXPECT_EQ(OptionIndexToIniKey(oiNoteMarkVisible, 0), u"NoteMarkVisible");
    EXPECT_EQ(OptionIndexToIniKey(oiGdiEnable, 0), u"GdiEnable");
}

// Singles as thousandths: written rounded, so a value reads back as written; older truncated
// texts read as they always did.
TEST(OptionIni, SinglesAsNearestThousandths) {
    struct Row {
        float Value;
        const char16_t* Text;  // nullptr: not written
        float ReadBack;
    };
    const Row Rows[] = {
        {0.1234f, u"123", 0.123f},
        {0.7f, u"700", 0.7f},        // truncation wrote 699 and read 0.699
        {0.29f, u"290", 0.29f},
        {0.6666f, u"667", 0.667f},
        {-0.4f, u"-400", -0.4f},
        {11.5f, u"11500", 11.5f},
        {0.5f, nullptr, 0.5f},       // the reference itself
        {0.5004f, nullptr, 0.5f},    // the reference's thousandths
    };
    for (const Row& R : Rows) {
        MemIni Ini;
        WriteIniOptionSingle(Ini, S, 0, oiLineTextHeadMarginRatio, 0.5f, R.Value);
        SCOPED_TRACE(R.Value);
        if (R.Text) EXPECT_EQ(Ini.ReadString(S, u"LineTextHeadMarginRatio", u"?"), R.Text);
        else EXPECT_FALSE(Ini.ValueExists(S, u"LineTextHeadMarginRatio"));
        EXPECT_EQ(ReadIniOptionSingle(Ini, S, 0, oiLineTextHeadMarginRatio, 0.5f), R.ReadBack);
    }
    // 0.7 over many saves against different references stays 0.7.
    float V = 0.7f;
    for (int i = 0; i < 5; ++i) {
        MemIni Ini;
        WriteIniOptionSingle(Ini, S, 0, oiLineTextHeadMarginRatio, 0.1f * float(i), V);
        V = ReadIniOptionSingle(Ini, S, 0, oiLineTextHeadMarginRatio, 0.9f);
    }
    EXPECT_EQ(V, 0.7f);

    MemIni Ini;
    Ini.WriteString(S, u"LineTextHeadMarginRatio", u"699");  // written by the truncating writer
    EXPECT_EQ(ReadIniOptionSingle(Ini, S, 0, oiLineTextHeadMarginRatio, 0.5f), 0.699f);
    EXPECT_EQ(ReadIniOptionSingle(Ini, S, 0, oiLineTextHeadMarginRatio, 0.7f), 0.7f) << "the reference, truncated";
    Ini.WriteString(S, u"LineTextHeadMarginRatio", u"123");  // the default's own thousandths
    EXPECT_EQ(ReadIniOptionSingle(Ini, S, 0, oiLineTextHeadMarginRatio, 0.1234f), 0.1234f);
    Ini.WriteString(S, u"LineTextHeadMarginRatio", u"0.5");  // no integer
    EXPECT_EQ(ReadIniOptionSingle(Ini, S, 0, oiLineTextHeadMarginRatio, 0.25f), 0.25f);
}

// Every Single option's default, stored truncated by older writers (0.6 as "599"), reads back
// as that default, not one thousandth below it; stored rounded it reads the same.
TEST(OptionIni, TruncatedDefaultsOfEverySingleOptionReadAsTheDefault) {
    for (int32_t I = 0; I < TOptionIndexCount; ++I) {
        const auto Option = static_cast<TOptionIndex>(I);
        if (OptionDefaults[I].Kind != ovkSingle) continue;
        const float Default = OptionDefaults[I].DefaultF;
        const double Scaled = static_cast<double>(Default) * 1000.0;
        for (const double Thousandths : {std::trunc(Scaled), std::nearbyint(Scaled)}) {
            MemIni Ini;
            Ini.WriteString(S, OptionIndexToIniKey(Option, 0), IntToStr(static_cast<int64_t>(Thousandths)));
            EXPECT_EQ(ReadIniOptionSingle(Ini, S, 0, Option, Default), Default) << StringToUtf8(OptionIndexToIniKey(Option, 0));
        }
    }
}

// Colours: "-1" for none, six digits when opaque, eight when the alpha is not opaque.
TEST(OptionIni, ColoursKeepTheirAlpha) {
    struct Row {
        TAlphaColor Value;
        const char16_t* Text;
    };
    const Row Rows[] = {
        {0xFF123456u, u"123456"},
        {0x80FF0000u, u"80FF0000"},
        {0xF82222CCu, u"F82222CC"},
        {0x00123456u, u"00123456"},
        {0u, u"-1"},
    };
    for (const Row& R : Rows) {
        MemIni Ini;
        WriteIniOptionColor(Ini, S, 0, oiImeUnderlineColor, 0xFF000001u, R.Value);
        EXPECT_EQ(Ini.ReadString(S, u"ImeUnderlineColor", u"?"), R.Text);
        EXPECT_EQ(ReadIniOptionColor(Ini, S, 0, oiImeUnderlineColor, 0xFF000001u), R.Value);
    }
    struct Stored {
        const char16_t* Text;
        TAlphaColor Default, Read;
    };
    const Stored Old[] = {
        {u"FF0000", 0xFF000001u, 0xFFFF0000u},  // older six-digit text: opaque
        {u"-1", 0xFF000001u, 0u},
        {u"12345", 0xFF000001u, 0xFF000001u},    // another length: the default
        {u"GGGGGG", 0xFF000001u, 0u},            // bad digits
        {u"2222CC", 0xF82222CCu, 0xFF2222CCu},   // an opaque colour, not the translucent default
        {u"F82222CC", 0xF82222CCu, 0xF82222CCu},
    };
    for (const Stored& R : Old) {
        MemIni Ini;
        Ini.WriteString(S, u"ImeUnderlineColor", R.Text);
        EXPECT_EQ(ReadIniOptionColor(Ini, S, 0, oiImeUnderlineColor, R.Default), R.Read) << StringToUtf8(R.Text);
    }
    MemIni Ini;
    EXPECT_EQ(ReadIniOptionColor(Ini, S, 0, oiImeUnderlineColor, 0x80FF0000u), 0x80FF0000u);
    WriteIniOptionColor(Ini, S, 0, oiImeUnderlineColor, 0x80FF0000u, 0xFFFF0000u);  // alpha alone differs
    EXPECT_EQ(Ini.ReadString(S, u"ImeUnderlineColor", u"?"), u"FF0000");
}

TEST(OptionIni, BooleansAndIntegers) {
    MemIni Ini;
    WriteIniOptionBoolean(Ini, S, 0, oiPaperVisible, false, true);
    WriteIniOptionBoolean(Ini, S, 0, oiVertical, false, false);
    EXPECT_EQ(Ini.ReadString(S, u"PaperVisible", u"?"), u"1");
    EXPECT_FALSE(Ini.ValueExists(S, u"Vertical"));
    WriteIniOptionBoolean(Ini, S, 0, oiPaperVisible, true, false);
    EXPECT_EQ(Ini.ReadString(S, u"PaperVisible", u"?"), u"0");
    struct Row {
        const char16_t* Text;
        bool Default, Read;
    };
    for (const Row& R : {Row{u"2", false, true}, Row{u"-1", false, true}, Row{u"0", true, false},
                         Row{u"x", true, true}, Row{u"", false, false}}) {
        Ini.WriteString(S, u"PaperVisible", R.Text);
        EXPECT_EQ(ReadIniOptionBoolean(Ini, S, 0, oiPaperVisible, R.Default), R.Read) << StringToUtf8(R.Text);
    }
    EXPECT_TRUE(ReadIniOptionBoolean(Ini, S, 0, oiKaiPageEnable, true));  // missing

    WriteIniOptionInteger(Ini, S, 0, oiPaperSizeKind, 9, 13);
    EXPECT_EQ(Ini.ReadString(S, u"PaperSizeKind", u"?"), u"13");
    EXPECT_EQ(ReadIniOptionInteger(Ini, S, 0, oiPaperSizeKind, 9), 13);
    Ini.WriteString(S, u"PaperSizeKind", u"13x");
    EXPECT_EQ(ReadIniOptionInteger(Ini, S, 0, oiPaperSizeKind, 9), 9);
}

// An enumeration read back outside its members falls back to the default; other integers are
// brought into their option's range.
TEST(OptionIni, IntegersAreRangeChecked) {
    struct Row {
        TOptionIndex Option;
        const char16_t* Text;
        int32_t Default, Read;
    };
    const Row Rows[] = {
        {oiWrapKind, u"2", 1, 2},
        {oiWrapKind, u"3", 1, 1},
        {oiWrapKind, u"-1", 1, 1},
        {oiWrapKind, u"258", 1, 1},  // would be 2 in a one-byte field
        {oiNovelKind, u"29", 0, 29},
        {oiNovelKind, u"30", 0, 0},
        {oiWorkDivideKind, u"14", 0, 14},
        {oiSunriseSunsetArea, u"73", 27, 27},
        {oiPaperSizeKind, u"999", 9, 999},
        {oiSymbolReturnKind, u"40", 8, 14},  // a row of the mark table: the last one
        // Numbers come into their option's range; the meanings of stored negatives stay.
        {oiPartitionCount, u"1000000", 1, 10},
        {oiPartitionCount, u"0", 1, 1},
        {oiWrapHankakuLength, u"2147483647", 80, 1000},
        {oiWrapHankakuLength, u"-2147483648", 80, -1000},
        {oiWrapHankakuLength, u"-1", 80, -1},
        {oiLineCountInPartition, u"-5", 0, 0},
        {oiTabLength, u"0", 4, 1},
        {oiZoom, u"-2", 0, -2},
        {oiBodyScrollbarActiveSize, u"-1", 30, -1},
        {oiFileUseCount, u"2147483647", 0, 1000000000},
        // The caret's timers: never a timer of a few milliseconds; a negative value is the default.
        {oiCaretFlashTimerInterval, u"-5", 500, 500},
        {oiCaretFlashTimerInterval, u"0", 500, 50},
        {oiCaretFlashTimerInterval, u"1", 500, 50},
        {oiCaretFlashTimerInterval, u"2147483647", 500, 60000},
        {oiCaretFlashTimerInterval, u"700", 500, 700},
        {oiCaretFlashTimerRestartInterval, u"-1", 3000, 3000},
        {oiCaretFlashTimerRestartInterval, u"0", 3000, 50},
    };
    for (const Row& R : Rows) {
        MemIni Ini;
        Ini.WriteString(S, OptionIndexToIniKey(R.Option, 0), R.Text);
        EXPECT_EQ(ReadIniOptionInteger(Ini, S, 0, R.Option, R.Default), R.Read)
            << StringToUtf8(OptionIdentifiers[R.Option]) << " " << StringToUtf8(R.Text);
    }
}

// Texts: written when they differ; a text the user cleared is written empty and stays cleared;
// the two style names are written whenever they are not empty.
TEST(OptionIni, TextsAndClearedTexts) {
    MemIni Ini;
    WriteIniOptionString(Ini, S, 0, oiNormalFontName, u"BIZ UDゴシック", u"メイリオ");
    WriteIniOptionString(Ini, S, 0, oiRubiFontName, u"メイリオ", u"メイリオ");
    WriteIniOptionString(Ini, S, 0, oiHeadingFixFontName, u"メイリオ", u"");
    WriteIniOptionString(Ini, S, 0, oiSelectFontName, u"", u"");
    WriteIniOptionString(Ini, S, 0, oiStyleName, u"標準", u"標準");
    WriteIniOptionString(Ini, S, 0, oiBaseStyleName, u"標準", u"標準");
    EXPECT_EQ(Keys(Ini, S), u"NormalFontName,HeadingFixFontName,StyleName,BaseStyleName");
    EXPECT_EQ(ReadIniOptionString(Ini, S, 0, oiNormalFontName, u"x"), u"メイリオ");
    EXPECT_EQ(ReadIniOptionString(Ini, S, 0, oiHeadingFixFontName, u"メイリオ"), u"");
    EXPECT_EQ(ReadIniOptionString(Ini, S, 0, oiRubiFontName, u"メイリオ"), u"メイリオ");

    // A rewritten key is deleted first and so moves to the end of its section.
    WriteIniOptionString(Ini, S, 0, oiNormalFontName, u"BIZ UDゴシック", u"游明朝");
    EXPECT_EQ(Keys(Ini, S), u"HeadingFixFontName,StyleName,BaseStyleName,NormalFontName");
    // A document comment with line breaks is one value and reads back whole, also from disk.
    const String File = Utf8ToString(::testing::TempDir()) + u"vellumo-option-ini-test.ini";
    {
        TMemIniFile Disk(File);
        Disk.Clear();
        WriteIniOptionString(Disk, S, 0, oiComment, u"", u"一行目\r\n二行目\r\n");
        WriteIniOptionString(Disk, S, 0, oiHeadingFixFontName, u"メイリオ", u"");
        ASSERT_TRUE(Disk.UpdateFile());
    }
    TMemIniFile Disk(File);
    EXPECT_EQ(ReadIniOptionString(Disk, S, 0, oiComment, u""), u"一行目\r\n二行目\r\n");
    EXPECT_EQ(ReadIniOptionString(Disk, S, 0, oiHeadingFixFontName, u"メイリオ"), u"");
}

// Line properties: all nine members, the ratios and the opacity as the nearest hundredths; a
// shorter text starts from the line property's own initial values, not from the default.
TEST(OptionIni, LineProperties) {
    RLineProperty L;
    L.BosenKind = bskWave;
    L.LineKind = lkSmallWave;
    L.LineWidth = 3;
    L.LineWidthRatio = 0.29f;  // truncated hundredths would give 28
    L.PositionRatio = -0.57f;
    L.Color = 0xFF00AA11u;
    L.Opacity = 0.57f;
    L.EdgeKind = ekRound;
    L.DrawingSideOfText = stFront;
    MemIni Ini;
    const RLineProperty Default = OptionDefaults[oiCaretLineProperty].DefaultL;
    WriteIniOptionLineProperty(Ini, S, 0, oiCaretLineProperty, Default, L);
    EXPECT_EQ(Ini.ReadString(S, u"CaretLineProperty", u"?"), u"8,6,3,29,-57,00AA11,57,2,1");
    const RLineProperty R = ReadIniOptionLineProperty(Ini, S, 0, oiCaretLineProperty, Default);
    EXPECT_TRUE(R.Equal(L));
    EXPECT_EQ(R.BosenKind, bskWave);
    EXPECT_EQ(R.LineWidth, 3);
    // Saved again, the text does not drift.
    MemIni Again;
    WriteIniOptionLineProperty(Again, S, 0, oiCaretLineProperty, Default, R);
    EXPECT_EQ(Again.ReadString(S, u"CaretLineProperty", u"?"), u"8,6,3,29,-57,00AA11,57,2,1");

    MemIni Same;
    WriteIniOptionLineProperty(Same, S, 0, oiCaretLineProperty, Default, Default);
    EXPECT_FALSE(Same.ValueExists(S, u"CaretLineProperty"));

    Ini.WriteString(S, u"CaretLineProperty", u"3");
    const RLineProperty Short = ReadIniOptionLineProperty(Ini, S, 0, oiCaretLineProperty, Default);
    RLineProperty Expected;
    Expected.BosenKind = static_cast<TBosenKind>(3);
    Expected.Color = 0;
    EXPECT_TRUE(Short.Equal(Expected));
    EXPECT_EQ(Short.PositionRatio, 0.55f);  // RLineProperty's own, not the option's -0.4
    Ini.WriteString(S, u"CaretLineProperty", u"");
    EXPECT_TRUE(ReadIniOptionLineProperty(Ini, S, 0, oiCaretLineProperty, Default).Equal(Default));
}

// The generic pair follows the descriptor kind, not the kind the values carry.
TEST(OptionIni, GenericAccessUsesTheDescriptorKind) {
    MemIni Ini;
    RValue Reference, Value;
    Reference.Kind = Value.Kind = ovkString;  // misleading kinds
    Reference.B = false;
    Value.B = true;
    Value.S = u"ignored";
    WriteIniOptionValue(Ini, S, 2, Reference, Value, oiPaperVisible);
    EXPECT_EQ(Keys(Ini, S), u"Sub2_PaperVisible");
    const RValue R = ReadIniOptionValue(Ini, S, 2, Reference, oiPaperVisible);
    EXPECT_EQ(R.Kind, ovkBoolean);
    EXPECT_TRUE(R.B);
    EXPECT_EQ(R.S, u"");
    const RValue Missing = ReadIniOptionValue(Ini, S, 1, GetOptionDefault(oiLineSpaceRatio), oiLineSpaceRatio);
    EXPECT_EQ(Missing.Kind, ovkSingle);
    EXPECT_EQ(Missing.F, 0.6f);
}

// Numbered lists: every item up to the first missing key, short items included.
TEST(OptionIni, TextLists) {
    struct Row {
        std::vector<std::pair<const char16_t*, const char16_t*>> Keys;
        const char16_t* DefaultText;
        AString Before, After;
    };
    const Row Rows[] = {
        {{{u"1", u"ab"}, {u"2", u"abc"}}, u"x", {u"old"}, {u"ab", u"abc"}},
        {{{u"1", u"a"}, {u"2", u"b"}, {u"4", u"d"}}, u"", {}, {u"a", u"b"}},
        {{{u"2", u"b"}}, u"", {u"old"}, {u"old"}},          // no key 1: the list stays
        {{}, u"d1\r\nd2", {}, {u"d1", u"d2"}},            // still empty: the default text
        {{}, u"d1", {u"old"}, {u"old"}},
        {{{u"1", u""}, {u"2", u"b"}}, u"x", {}, {u"", u"b"}},
    };
    for (const Row& R : Rows) {
        MemIni Ini;
        for (const auto& [Key, Value] : R.Keys) Ini.WriteString(u"List", Key, Value);
        TStringList L(R.Before);
        ReadIniTextList(Ini, u"List", R.DefaultText, &L);
        EXPECT_EQ(L.Items(), R.After);
    }
    MemIni Ini;
    ReadIniTextList(Ini, u"List", u"x", nullptr);
    TStringList L(AString{u"a", u"", u"ccc"});
    WriteIniTextList(Ini, u"List", &L);
    WriteIniTextList(Ini, u"Empty", nullptr);
    EXPECT_EQ(Ini.FileText(), u"[List]\r\n1=a\r\n2=\r\n3=ccc\r\n\r\n");
    TStringList Back;
    ReadIniTextList(Ini, u"List", u"", &Back);
    EXPECT_EQ(Back.Items(), L.Items());
}

TEST(OptionIni, HistoryListsKeepThirtyNewestFirst) {
    TStringList L;
    for (int i = 1; i <= 31; ++i) AddHistoryText(&L, u"item" + IntToStr(i));
    ASSERT_EQ(L.Count(), 30);
    EXPECT_EQ(L[0], u"item31");
    EXPECT_EQ(L[29], u"item2");  // item1 dropped
    AddHistoryText(&L, u"ITEM10");  // found without regard to case: moved, not added
    EXPECT_EQ(L.Count(), 30);
    EXPECT_EQ(L[0], u"item10");
    EXPECT_EQ(L.IndexOf(u"item10"), 0);
    AddHistoryText(&L, u"");
    AddHistoryText(nullptr, u"x");
    EXPECT_EQ(L[0], u"item10");
}
