#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "TestFiles.h"

#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_CommandMenu.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIni.h"
#include "settings/Edit_StyleDefault.h"

namespace {

RWinStyle Built(const String& Name) {
    RWinStyle S;
    S.DefaultWinStyle(Name);
    return S;
}

String TempFile(const char* Name) {
    return Utf8ToString(::testing::TempDir()) + Utf8ToString(Name);
}

// The keys of a section, sorted, joined by " ".
std::string Keys(const TMemIniFile& Ini, const String& Section) {
    TStringList L;
    Ini.ReadSection(Section, L);
    L.Sort();
    std::string Out;
    for (int32_t i = 0; i < L.Count(); ++i) Out += (i ? " " : "") + StringToUtf8(L[i]);
    return Out;
}

// A custom style of two panes, changed at window level, in the main pane (values of every
// kind) and in the first sub pane.
RWinStyle CustomStyle() {
    RWinStyle S = Built(u"標準とシンプル");
    S.StyleName = u"私の分割";
    S.DarkModeEnable = true;
    S.WorkDivideLineWidth = 3;
    RWorkStyle& Main = S.WorkStyles[wpMain];
    Main.Vertical = true;
    Main.NormalFontSize = 13.32f;
    Main.NormalFontName = u"ＭＳ 明朝";
    Main.NormalFontBackColor = 0x80FFEEDDu;
    Main.LineNoKind = blnkSceneNumber;
    Main.GaplineLineProperty.LineKind = lkWave;
    Main.CellColSizes = {30, 12};
    Main.PageNombreFooterDistanceRatioX = 28;  // outside the usual fractions, kept
    S.WorkStyles[wpSub1].WrapKind = wrNone;
    S.WorkStyles[wpSub1].Zoom = 150;
    S.RefreshUiColor();
    return S;
}

}  // namespace

TEST(StyleWin, PanesOfEveryDivideKind) {
    const struct {
        int32_t Kind;
        TWorkPain High;
        float Ratio;
    } Cases[] = {
        {wdNoDivide, wpMain, 1},      {wdVert2, wpSub1, 0.5f},        {wdVert2Small, wpSub1, 0.4f},
        {wdVert2Minimum, wpSub1, 0.3f}, {wdVert3, wpSub2, 0.333f},    {wdHorz2, wpSub1, 0.5f},
        {wdHorz2Small, wpSub1, 0.4f}, {wdHorz2Minimum, wpSub1, 0.3f}, {wdHorz3, wpSub2, 0.333f},
        {wdBlockVert, wpSub2, 0.5f},  {wdBlockVertSmall, wpSub2, 0.4f}, {wdBlockVertMinimum, wpSub2, 0.3f},
        {wdBlockHorz, wpSub2, 0.5f},  {wdBlockHorzSmall, wpSub2, 0.4f}, {wdBlockHorzMinimum, wpSub2, 0.3f},
        {15, wpMain, 1},              {255, wpMain, 1},
    };
    for (const auto& C : Cases) {
        RWinStyle S;
        S.WorkDivideKind = static_cast<TWorkDivideKind>(C.Kind);
        EXPECT_EQ(S.GetHighWorkPain(), C.High) << C.Kind;
        EXPECT_EQ(S.WorkCount(), C.High + 1) << C.Kind;
        EXPECT_EQ(S.SubWorkSizeRatio(), C.Ratio) << C.Kind;
    }
}

// Window options from the own fields, pane options through the main pane.
TEST(StyleWin, OptionsByOrdinal) {
    RWinStyle S;
    S.InitWinStyle();
    EXPECT_EQ(S.StyleName, u"標準");
    EXPECT_EQ(S.DarkModeStyleName, u"ダークモード");
    EXPECT_EQ(S.WorkDivideLineWidth, 8);
    EXPECT_EQ(S.WorkStyles[wpSub2].WorkPain, wpSub2);
    RValue V = GetOptionDefault(oiWorkDivideKind);
    V.N = wdHorz3;
    S.SetValue(oiWorkDivideKind, V);
    EXPECT_EQ(S.WorkDivideKind, wdHorz3);
    EXPECT_EQ(S.GetValue(oiWorkDivideKind).N, wdHorz3);
    V = GetOptionDefault(oiVertical);
    V.B = true;
    S.SetValue(oiVertical, V);
    EXPECT_TRUE(S.WorkStyles[wpMain].Vertical);
    EXPECT_FALSE(S.WorkStyles[wpSub1].Vertical);
    EXPECT_TRUE(S.GetValue(oiVertical).B);
    EXPECT_FALSE(S.EqualOptionBaseStyleOption(oiVertical));
    EXPECT_TRUE(S.EqualOptionBaseStyleOption(oiNormalFontSize));
    EXPECT_EQ(S.GetValue(oiGdiEnable).Kind, ovkBoolean);  // an application option: the kind alone
}

TEST(StyleWin, ComparisonsWithTheBaseStyle) {
    RWinStyle S = Built(u"原稿用紙");
    S.StyleName = u"私の原稿用紙";
    EXPECT_TRUE(S.IsCustomized());  // the name counts
    EXPECT_FALSE(S.IsDefaultStyle());
    S = Built(u"原稿用紙");
    S.WorkStyles[wpSub1].Vertical = true;  // a pane the style does not show
    EXPECT_TRUE(S.EqualBaseStyle());
    S.WorkStyles[wpMain].WrapHankakuLength = 42;
    EXPECT_TRUE(S.IsCustomized());
    EXPECT_TRUE(S.IsDefaultStyle());
    // A base name that is no built-in style compares with "標準".
    S = Built(u"標準");
    S.BaseStyleName = u"無い";
    EXPECT_FALSE(S.IsDefaultStyle());
}

// Must show: a custom style's ini difference against its base style, written and read back.
TEST(StyleWin, CustomStyleDifferenceRoundTrips) {
    const RWinStyle Custom = CustomStyle();
    const RWinStyle Base = Built(Custom.BaseStyleName);
    TMemIniFile Ini(u"");
    Custom.WriteToIniWinStyle(Ini, u"Style_001", Base);
    EXPECT_EQ(Keys(Ini, u"Style_001"),
              "BaseStyleName CellColSizes DarkModeEnable GaplineLineProperty LineNoKind NormalFontBackColor "
              "NormalFontName NormalFontSize PageNombreFooterDistanceRatioX StyleName Sub1_WrapKind Sub1_Zoom "
              "Vertical WorkDivideLineWidth");

    RWinStyle Read = Built(u"標準");
    Read.ReadFromIniWinStyle(Ini, u"Style_001", Base);
    EXPECT_TRUE(Read.EqualWinStyle(Custom));
    EXPECT_EQ(Read.FUiBackColor, Custom.FUiBackColor);
    EXPECT_EQ(Read.WorkStyles[wpSub1].WorkBaseStyleName, u"シンプル");
    EXPECT_EQ(Read.WorkStyles[wpMain].PageNombreFooterDistanceRatioX, 28.0f);

    // A section with the two names only is exactly the base style under the stored name.
    TMemIniFile Names(u"");
    Names.WriteString(u"S", u"StyleName", u"別名");
    Names.WriteString(u"S", u"BaseStyleName", u"旧台本");
    RWinStyle Plain;
    const RWinStyle Old = Built(u"旧台本");
    Plain.ReadFromIniWinStyle(Names, u"S", Old);
    RWinStyle Expected = Old;
    Expected.StyleName = u"別名";
    EXPECT_TRUE(Plain.EqualWinStyle(Expected));
}

// Two panes are written and read; keys of a third pane are ignored.
TEST(StyleWin, OnlyThePanesInUseAreStored) {
    RWinStyle S = Built(u"分割横");
    S.WorkStyles[wpMain].Zoom = 120;
    S.WorkStyles[wpSub1].Zoom = 130;
    S.WorkStyles[wpSub2].Zoom = 140;
    TMemIniFile Ini(u"");
    S.WriteToIniWinStyle(Ini, u"S", Built(u"分割横"));
    EXPECT_EQ(Ini.ReadString(u"S", u"Zoom", u""), u"120");
    EXPECT_EQ(Ini.ReadString(u"S", u"Sub1_Zoom", u""), u"130");
    EXPECT_FALSE(Ini.ValueExists(u"S", u"Sub2_Zoom"));
    Ini.WriteString(u"S", u"Sub2_Zoom", u"170");
    RWinStyle Read = Built(u"標準");
    Read.ReadFromIniWinStyle(Ini, u"S", Built(u"分割横"));
    EXPECT_EQ(Read.WorkStyles[wpSub1].Zoom, 130);
    EXPECT_EQ(Read.WorkStyles[wpSub2].Zoom, GetOptionDefault(oiZoom).N);

    Ini.WriteString(u"S", u"Sub1_WorkBaseStyleName", u"シンプル");
    Read.ReadFromIniStyleName(Ini, u"S");
    EXPECT_EQ(Read.StyleName, u"分割横");
    EXPECT_EQ(Read.WorkStyles[wpSub1].WorkBaseStyleName, u"シンプル");
    TMemIniFile Empty(u"");
    Read.ReadFromIniStyleName(Empty, u"S");
    EXPECT_EQ(Read.StyleName, u"標準");
    EXPECT_EQ(Read.BaseStyleName, u"標準");
}

// Must show: a window style written to a style file and read back equal.
TEST(StyleWin, StyleFileRoundTrips) {
    const String File = TempFile("vellumo-style-file.ini");
    const RWinStyle Custom = CustomStyle();
    ASSERT_TRUE(Custom.SaveToFile(File));
    RWinStyle Read = Built(u"ダークモード");
    ASSERT_TRUE(Read.LoadFromFile(File));
    EXPECT_TRUE(Read.EqualWinStyle(Custom));

    // Exporting again after a setting went back to the base value leaves no stale key.
    RWinStyle Back = Custom;
    Back.WorkStyles[wpMain].Vertical = false;
    ASSERT_TRUE(Back.SaveToFile(File));
    TMemIniFile Ini(File);
    EXPECT_FALSE(Ini.ValueExists(StyleFileSectionName, u"Vertical"));
    EXPECT_EQ(Keys(Ini, u"Other"), "");
    ASSERT_TRUE(Read.LoadFromFile(File));
    EXPECT_TRUE(Read.EqualWinStyle(Back));
    DeleteFileAt(File);
}

// A missing file, or one that is no style file, is reported and changes nothing.
// An import that cannot read a style file says why and leaves the record as it was; whatever
// stands under the name (a FIFO without a writer, a link to an endless device, a folder, a huge
// file, one that may be written but not read) is read without waiting and left as it is.
TEST(StyleWin, ImportFailuresAreReported) {
    const TempFolder Folder("vellumo-style-import-");
    ASSERT_FALSE(Folder.path.empty());
    ASSERT_TRUE(AsOrdinaryUser::Own(Folder.path));
    const std::string Path = Folder + "/style.ini";
    const String Name = Utf8ToString(Path);
    const struct {
        const char* Case;
        std::function<void()> Make;
        const Char* Reason;
    } Rows[] = {
        {"empty name", [] {}, u"見つかりません"},
        {"missing", [] {}, u"見つかりません"},
        {"no style file", [&] { WriteAll(Path, "[Vellumo3]\nVertical=1\n"); }, u"スタイルファイルではありません"},
        // UTF-16 with its mark, cut in the middle of a character ("Style" + half a "N").
        {"cut short",
         [&] { WriteAll(Path, std::string("\xFF\xFE[\0V\0e\0l\0l\0u\0m\0o\0\x33\0_\0S\0t\0y\0l\0e\0]\0\n\0N", 37)); },
         u"途中で切れている"},
        {"spoilt under a UTF-8 mark",
         [&] { WriteAll(Path, "\xEF\xBB\xBF[Vellumo3_Style]\nStyleName=\xE6\x97\n"); }, u"壊れています"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(Path.c_str(), 0600), 0); }, u"通常のファイルではありません"},
        {"link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", Path.c_str()), 0); }, u"通常のファイルではありません"},
        {"folder", [&] { ASSERT_EQ(::mkdir(Path.c_str(), 0700), 0); }, u"通常のファイルではありません"},
        {"too big",
         [&] { ASSERT_EQ(::truncate((WriteAll(Path, "[Vellumo3_Style]\n"), Path.c_str()), StyleFileMaxBytes + 1), 0); },
         u"大きすぎます"},
        {"unreadable",
         [&] {
             WriteAll(Path, "[Vellumo3_Style]\nVertical=1\n");
             ASSERT_EQ(::chmod(Path.c_str(), 0200), 0);
             ASSERT_TRUE(AsOrdinaryUser::Own(Path));
         },
         u"権限がありません"},
    };
    const RWinStyle Before = CustomStyle();
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Case);
        Row.Make();
        ASSERT_TRUE(std::string(Row.Case) == "missing" || std::string(Row.Case) == "empty name" || AsOrdinaryUser::Own(Path));
        struct stat Made {};
        const bool Exists = ::lstat(Path.c_str(), &Made) == 0;
        RWinStyle S = Before;
        String Message;
        {
            AsOrdinaryUser User;
            EXPECT_FALSE(S.LoadFromFile(std::string(Row.Case) == "empty name" ? String() : Name, &Message));
        }
        EXPECT_NE(Message.find(Row.Reason), String::npos) << StringToUtf8(Message);
        EXPECT_TRUE(S.EqualWinStyle(Before));
        struct stat After {};
        EXPECT_EQ(::lstat(Path.c_str(), &After) == 0, Exists);
        EXPECT_EQ(After.st_mode, Made.st_mode);
        ::unlink(Path.c_str());
        ::rmdir(Path.c_str());
    }
    EXPECT_FALSE(Before.SaveToFile(u""));
}

// Values read from a style file are outside input: each is checked as every ini value is.
TEST(StyleWin, StyleFileValuesAreRangeChecked) {
    const String File = TempFile("vellumo-damaged-style.ini");
    {
        TMemIniFile Ini(File);
        const String Sec = StyleFileSectionName;
        Ini.WriteString(Sec, u"StyleName", u"壊れた");
        Ini.WriteString(Sec, u"BaseStyleName", u"原稿用紙");
        Ini.WriteString(Sec, u"WorkDivideKind", u"99");
        Ini.WriteString(Sec, u"UiColorKind", u"-1");
        Ini.WriteString(Sec, u"LineNoKind", u"200");
        Ini.WriteString(Sec, u"GaplineKind", u"x");
        Ini.WriteString(Sec, u"NormalFontSize", u"12,5");
        Ini.WriteString(Sec, u"GaplineLineProperty", u"0,1,0,zz");
        Ini.WriteString(Sec, u"WrapHankakuLength", u"44");
        ASSERT_TRUE(Ini.UpdateFile());
    }
    RWinStyle S;
    ASSERT_TRUE(S.LoadFromFile(File));
    const RWinStyle Base = Built(u"原稿用紙");
    EXPECT_EQ(S.StyleName, u"壊れた");
    EXPECT_EQ(S.WorkDivideKind, Base.WorkDivideKind);
    EXPECT_EQ(S.UiColorKind, Base.UiColorKind);
    EXPECT_EQ(S.WorkStyles[wpMain].LineNoKind, Base.WorkStyles[wpMain].LineNoKind);
    EXPECT_EQ(S.WorkStyles[wpMain].GaplineKind, gkGenko);
    EXPECT_EQ(S.WorkStyles[wpMain].NormalFontSize, Base.WorkStyles[wpMain].NormalFontSize);
    // A line text keeps its readable items; the unreadable width ratio takes its default.
    RLineProperty Gapline;
    Gapline.LineKind = static_cast<TLineKind>(1);
    EXPECT_TRUE(S.WorkStyles[wpMain].GaplineLineProperty.Equal(Gapline));
    EXPECT_EQ(S.WorkStyles[wpMain].WrapHankakuLength, 44);
    DeleteFileAt(File);
}

TEST(StyleWin, DerivedInterfaceColours) {
    RWinStyle S;
    S.InitWinStyle();
    RWorkStyle& M = S.WorkStyles[wpMain];
    M.NormalFontTextColor = AlphaColorBlack;
    M.NormalFontBackColor = AlphaColorWhite;
    M.GaplineVisible = false;
    M.CaretColor = 0;
    M.LineNoCaretVisible = false;
    M.CaretLineVisible = false;
    S.RefreshUiColor();
    EXPECT_EQ(S.FUiFrontColor, BlendAlphaColor(AlphaColorBlack, AlphaColorWhite, 0.25f));
    EXPECT_EQ(S.FUiBackColor, BlendAlphaColor(AlphaColorWhite, AlphaColorBlack, 0.02f));
    EXPECT_EQ(S.FUiAccentColor, AlphaColorBlack);
    M.GaplineVisible = true;
    M.GaplineLineProperty.Color = 0xFF336699u;
    S.RefreshUiColor();
    EXPECT_EQ(S.FUiBackColor, BlendAlphaColor(AlphaColorWhite, 0xFF336699u, 0.25f));
    M.NormalFontTextColor = 0xFF202020u;
    M.LineNoCaretVisible = true;
    M.LineNoCaretBackColor = 0xFF00FF00u;
    S.RefreshUiColor();
    EXPECT_EQ(S.FUiFrontColor, 0xFF202020u);
    EXPECT_EQ(S.FUiBackColor, AlphaColorWhite);
    EXPECT_EQ(S.FUiAccentColor, 0xFF00FF00u);
    M.CaretColor = 0xFFFF0000u;
    M.CaretOpacity = 0.5f;
    S.UiColorKind = uckDark;
    S.RefreshUiColor();
    EXPECT_EQ(S.FUiFrontColor, BlendAlphaColor(0xFF202020u, AlphaColorBlack, 0.15f));
    EXPECT_EQ(S.FUiBackColor, BlendAlphaColor(AlphaColorWhite, AlphaColorBlack, 0.6f));
    EXPECT_EQ(S.FUiAccentColor, BlendAlphaColor(AlphaColorWhite, 0xFFFF0000u, 0.5f));
}

// "No colour" for the page's text or ground still gives the program's own controls a readable
// pair: something drawn, text and ground on opposite sides of dark and light.
TEST(StyleWin, InterfaceColoursOfNoColourStayReadable) {
    const struct {
        TAlphaColor Text, Back;
        TUiColorKind Kind;
    } Cases[] = {
        {0, AlphaColorWhite, uckAuto},      {0, 0xFF101219u, uckAuto},    {0, 0xFF101219u, uckDark},
        {0, AlphaColorWhite, uckLight},     {0, 0xFF303030u, uckMildDark}, {AlphaColorBlack, 0, uckAuto},
        {0xFFE0E0E0u, 0, uckAuto},          {0, 0, uckAuto},              {0, 0, uckMildLight},
        {0x00FFFFFFu, AlphaColorWhite, uckAuto},
    };
    for (const auto& C : Cases) {
        RWinStyle S;
        S.InitWinStyle();
        S.UiColorKind = C.Kind;
        RWorkStyle& M = S.WorkStyles[wpMain];
        M.NormalFontTextColor = C.Text;
        M.NormalFontBackColor = C.Back;
        M.CaretColor = 0;
        M.LineNoCaretVisible = M.CaretLineVisible = false;
        S.RefreshUiColor();
        const auto Where = [&] { return ::testing::Message() << std::hex << C.Text << " on " << C.Back << " kind " << C.Kind; };
        EXPECT_NE(S.FUiFrontColor >> 24, 0u) << Where();
        EXPECT_NE(S.FUiBackColor >> 24, 0u) << Where();
        EXPECT_NE(S.FUiAccentColor >> 24, 0u) << Where();
        EXPECT_NE(IsDarkAlphaColor(S.FUiFrontColor, 0.5f), IsDarkAlphaColor(S.FUiBackColor, 0.5f)) << Where();
        if (C.Back >> 24) {
            EXPECT_EQ(IsDarkAlphaColor(S.FUiBackColor, 0.5f), IsDarkAlphaColor(C.Back, 0.5f)) << Where();
        }
    }
}

// The dark-mode colours laid over a style: colours change in every pane shown, layout stays.
TEST(StyleWin, CopyWinStyleColorTakesOnlyColours) {
    RWinStyle S = Built(u"分割縦");
    const RWinStyle Dark = Built(u"ダークモード");  // one pane only
    S.CopyWinStyleColor(Dark);
    EXPECT_EQ(S.UiColorKind, uckMildDark);
    EXPECT_EQ(S.FUiBackColor, Dark.FUiBackColor);
    for (int32_t p = 0; p <= wpSub1; ++p) {
        EXPECT_EQ(S.WorkStyles[p].NormalFontBackColor, Dark.WorkStyles[p].NormalFontBackColor) << p;
        EXPECT_EQ(S.WorkStyles[p].SelectFontBackOpacity, Built(u"分割縦").WorkStyles[p].SelectFontBackOpacity) << p;
    }
    EXPECT_EQ(S.WorkStyles[wpMain].NormalFontBackColor, 0xFF101219u);
    EXPECT_EQ(S.WorkDivideKind, wdVert2);
}

TEST(Actionbar, ThirteenButtonsInOrder) {
    const struct {
        TCommand Command;
        int32_t Number;
        char32_t Icon;
    } Buttons[ActionbarButtonCount] = {
        {cmFilebar, 34, 0xEC50},        {cmOutlinebar, 661, 0xE8A4}, {cmFindbar, 560, 0xE71E},
        {cmBookmarkbar, 613, 0x1F4CC},  {cmNotebar, 469, 0xEDAD},    {cmCharactorbar, 84, 0xE776},
        {cmLibrarybar, 98, 0xE8F1},     {cmIdeabar, 112, 0xE945},    {cmAibar, 597, 0xE99A},
        {cmExportPdfFile, 140, 0xEA90}, {cmPrint, 138, 0xE2F6},      {cmDiarybar, 44, 0x1F4D3},
        {cmCustbar, 1157, 0xE713},
    };
    for (int32_t i = 0; i < ActionbarButtonCount; ++i) {
        EXPECT_EQ(ActionbarCommands[i], Buttons[i].Command) << i;
        EXPECT_EQ(static_cast<int32_t>(ActionbarCommands[i]), Buttons[i].Number) << i;
        const String Icon = ActionbarIcons[i];
        const char32_t C = Icon.size() == 2 ? 0x10000 + ((Icon[0] - 0xD800) << 10) + (Icon[1] - 0xDC00) : Icon[0];
        EXPECT_EQ(C, Buttons[i].Icon) << i;
        EXPECT_EQ(Icon.size(), Buttons[i].Icon > 0xFFFF ? 2u : 1u) << i;
    }
    EXPECT_EQ(sizeof(TCommand), 2u);
    EXPECT_EQ(TCommandCount, 1383);
}

// The difference list names members, fonts and character lists and lists the 28 layout
// enumerations even when equal.
TEST(StyleWin, CodingTextsListTheDifferences) {
    const RWinStyle Standard = Built(u"標準");
    RWinStyle S = Standard;
    S.WorkDivideLineWidth = 3;
    RWorkStyle& M = S.WorkStyles[wpMain];
    M.Vertical = true;
    M.NormalFontName = u"ＭＳ 明朝";
    M.NormalFontSize = 13.32f;
    M.LineSpaceRatio = 0.6004f;  // the same thousandths: not listed
    M.NormalFontBackColor = AlphaColorWhite;
    M.CaretColor = 0;
    M.FindFontTextColor = 0xFF123456u;
    M.WrapHangStr = u";.､｡、。，．｣」』）〕］｝〉】";
    M.PageBackImageFileName = u"a.png";
    M.WrapKind = wrLength;
    M.GaplineLineProperty.LineKind = lkWave;
    M.GaplineLineProperty.Color = 0xFF102030u;
    S.WorkStyles[wpSub1].Vertical = true;  // a pane not in use
    TStringList SL;
    SL.Add(u"old");
    S.GetCodingTexts(Standard, &SL);
    const std::string Text = StringToUtf8(SL.Text());
    for (const char* Line : {"    WorkDivideLineWidth:=3;", "    Vertical:=true;", "    NormalFontName:=MsMincyo;",
                             "    NormalFontSize:=13.32;", "    NormalFontBackColor:=claWhite;", "    CaretColor:=claNone;",
                             "    FindFontTextColor:=$FF123456;", "    WrapHangStr:=CVellumo2HangStr;",
                             "    PageBackImageFileName:='a.png';", "    WrapKind:=wrLength;",
                             "    PaperArrange:=paAuto;", "    NotemarkKakkoKind:=nkkKakko;",
                             "    GaplineLineProperty.LineKind:=lkWave;\r\n    GaplineLineProperty.Color:=$FF102030;"})
        EXPECT_NE(Text.find(Line), std::string::npos) << Line;
    EXPECT_EQ(Text.find("LineSpaceRatio"), std::string::npos);
    EXPECT_EQ(Text.find("old"), std::string::npos);
    EXPECT_EQ(SL.Count(), 28 + 10);  // WrapKind is one of the 28
    for (int32_t i = 1; i < SL.Count(); ++i)
        EXPECT_LE(CompareText(SL[i - 1], SL[i]), 0) << StringToUtf8(SL[i]);
    S.GetCodingTexts(Standard, nullptr);  // nothing to fill
}
