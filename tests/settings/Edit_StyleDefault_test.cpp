/*
 * Checks the built-in edit styles by building them by name and comparing the results with the
 * style tables, with literal expected values and with one another. Built makes a whole window
 * style, whereas Pane makes a single pane through SetDefaultWorkStyle, and the tests read fields
 * off the returned copies. Tests that loop over the tables take in a new style without a change
 * here, but those that spell out indexes, counts or values must be kept in step with the tables.
 * Where two panes must match but for a few options, PaneDifferences lists the rest, so a failure
 * names the option.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <tuple>

#include "platform/Vcl_String.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_StyleDefaultTable.h"

namespace {

// The name goes through the window-level routine, so the result holds the window attributes as
// well as the main pane and the two sub panes. S is a fresh object on each call, so no field set
// by an earlier build can carry over.
RWinStyle Built(const String& Name) {
    RWinStyle S;
    S.DefaultWinStyle(Name);
    return S;
}

// Builds one pane without the window around it. The pane is filled through a reference and is not
// put through Init here, so the whole-pane comparisons below count on SetDefaultWorkStyle to
// settle the options they read.
RWorkStyle Pane(const String& Name) {
    RWorkStyle W;
    SetDefaultWorkStyle(Name, W);
    return W;
}

// The options of a pane that differ from another pane, by identifier.
std::string PaneDifferences(const RWorkStyle& A, const RWorkStyle& B) {
    // Each identifier is followed by a space, the last one too. Equal panes therefore give "", and
    // a single difference gives a text such as "oiWorkBaseStyleName ", which callers must match
    // with its trailing space.
    std::string Out;
    // LastPaneOption is itself a pane option, hence the inclusive bound. The same number selects
    // the option and its identifier, so OptionIdentifiers has to stay in the order of
    // TOptionIndex.
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i)
        if (!A.EqualWorkStyleItem(static_cast<TOptionIndex>(i), B)) Out += StringToUtf8(OptionIdentifiers[i]) + " ";
    return Out;
}

}  // namespace

// Every built-in style is built by its own name, carries that name in the window style and its
// main pane, is a default style that is not customized, and comes out the same every time.
TEST(StyleDefault, EveryBuiltinStyleIsBuiltByName) {
    for (int32_t i = 0; i < DefaultStyleCount; ++i) {
        const String Name = DefaultStyleNames[i];
        SCOPED_TRACE(StringToUtf8(Name));
        // The round trip from index to name and back also proves the names distinct: if two rows
        // shared a name, the lookup could return the right index for one of them at most.
        EXPECT_EQ(DefaultStyleNameToIndex(Name), i);
        const RWinStyle S = Built(Name);
        EXPECT_EQ(S.StyleName, Name);
        EXPECT_EQ(S.BaseStyleName, Name);
        EXPECT_EQ(S.WorkStyles[wpMain].WorkBaseStyleName, Name);
        EXPECT_EQ(S.WorkStyles[wpMain].WorkPain, wpMain);
        EXPECT_EQ(S.WorkStyles[wpSub2].WorkPain, wpSub2);
        EXPECT_TRUE(S.IsDefaultStyle());
        EXPECT_FALSE(S.IsCustomized());
        // The style is built a second time and compared as a whole, which would show a field left
        // unset or a build that depends on what was built before it.
        EXPECT_TRUE(S.EqualWinStyle(Built(Name)));
        // Sub panes stay at the descriptor defaults but for the style they are rebuilt from.
        RWorkStyle Sub = S.WorkStyles[wpSub1];
        // The first sub pane may name another style, as "脚本プレビュー付き" does with "台本印刷A4横2分割横並び". Sub
        // is a copy, so putting the standard name into it leaves S alone and lets the comparison
        // with a fresh Init judge the remaining options.
        Sub.WorkBaseStyleName = u"標準";
        RWorkStyle Init;
        Init.Init();
        EXPECT_TRUE(Sub.EqualWork(Init)) << PaneDifferences(Sub, Init);
        EXPECT_TRUE(S.WorkStyles[wpSub2].EqualWork(Init));
    }
}

// A style's own settings are what its built pane holds: the last word is always its own.
TEST(StyleDefault, EveryOwnSettingHolds) {
    for (int32_t i = 0; i < DefaultStyleCount; ++i) {
        const RWorkStyle W = Pane(DefaultStyleNames[i]);
        const RBuiltinStyle& Style = BuiltinStyles[i];
        // The settings of one style lie in a single run of the shared table. With FirstSetting 10
        // and SettingCount 3, entries 10, 11 and 12 are read. Because each entry is compared with
        // the finished pane, a style must not give one option two different values in its own run:
        // the earlier entry would no longer hold and would fail here.
        for (int32_t k = 0; k < Style.SettingCount; ++k) {
            const RStyleSetting& S = BuiltinStyleSettings[Style.FirstSetting + k];
            const RValue V = W.GetValue(S.OptionIndex);
            // L refers into the local V, so it stays valid for this pass of the loop. It has
            // meaning just for the line kinds below; the plain value branch does not use it.
            const RLineProperty& L = V.L;
            const std::string Where = StringToUtf8(DefaultStyleNames[i]) + " " + StringToUtf8(OptionIdentifiers[S.OptionIndex]);
            switch (S.Kind) {
                case sskValue:
                    // The kind is taken from the value read back from the pane, and it decides
                    // which member of the setting is compared. Kinds without their own case are
                    // compared as text.
                    switch (V.Kind) {
                        case ovkBoolean: EXPECT_EQ(V.B, S.B) << Where; break;
                        case ovkInteger: EXPECT_EQ(V.N, S.N) << Where; break;
                        // Floats are compared exactly, with no tolerance. That works because the
                        // table value should reach the pane unchanged, without arithmetic on the
                        // way.
                        case ovkSingle: EXPECT_EQ(V.F, S.F) << Where; break;
                        case ovkColor: EXPECT_EQ(V.C, S.C) << Where; break;
                        default: EXPECT_EQ(V.S, String(S.S)) << Where; break;
                    }
                    break;
                // From here on a setting stands for one part of a line property, not the whole.
                // The parts a style does not mention may come from a parent or from the option
                // default, so just the named part is compared.
                case sskLineBosenKind: EXPECT_EQ(L.BosenKind, S.N) << Where; break;
                case sskLineLineKind: EXPECT_EQ(L.LineKind, S.N) << Where; break;
                case sskLineWidth: EXPECT_EQ(L.LineWidth, S.N) << Where; break;
                case sskLineWidthRatio: EXPECT_EQ(L.LineWidthRatio, S.F) << Where; break;
                case sskLinePositionRatio: EXPECT_EQ(L.PositionRatio, S.F) << Where; break;
                case sskLineColor: EXPECT_EQ(L.Color, S.C) << Where; break;
                case sskLineOpacity: EXPECT_EQ(L.Opacity, S.F) << Where; break;
                case sskLineEdgeKind: EXPECT_EQ(L.EdgeKind, S.N) << Where; break;
                case sskLineDrawingSideOfText: EXPECT_EQ(L.DrawingSideOfText, S.N) << Where; break;
                // A new kind of line setting needs a case of its own above to be compared; without
                // one it passes through here.
                default: break;
            }
        }
    }
}

TEST(StyleDefault, NamesAndTheirIndexes) {
    // The lookup takes the exact text: a trailing space or a full-width "Ａ" in place of "A" gives
    // -1, as does the empty name. A space inside a name is part of it, as "NOVEL DAYS" shows.
    EXPECT_EQ(DefaultStyleNameToIndex(u"A4印刷 余白狭い"), 17);
    EXPECT_EQ(DefaultStyleNameToIndex(u"A4印刷 余白狭い "), -1);
    EXPECT_EQ(DefaultStyleNameToIndex(u"Ａ4印刷 余白狭い"), -1);
    EXPECT_EQ(DefaultStyleNameToIndex(u""), -1);
    EXPECT_EQ(DefaultStyleNameToIndex(u"NOVEL DAYS"), 91);
    EXPECT_EQ(DefaultStyleNameToIndex(u"画像閲覧"), 165);
    // Fixed roles.
    EXPECT_EQ(String(DefaultStyleNames[1]), u"ダークモード");
    // Indexes count from 0, and these pin the places of certain names. A style inserted at index
    // 50, for example, would move "シンプル" from 52 to 53 and fail this test, so the table order is
    // part of what is guarded.
    EXPECT_EQ(String(DefaultStyleNames[15]), u"A4印刷");
    EXPECT_EQ(String(DefaultStyleNames[52]), u"シンプル");
    EXPECT_EQ(String(DefaultStyleNames[71]), u"台本印刷A4横2分割");
    EXPECT_EQ(String(DefaultStyleNames[119]), u"エクスポートPDF前付け_A4縦向き横書き");
    EXPECT_EQ(String(DefaultStyleNames[126]), u"エクスポートPDF前付け_B5横向き縦書き");

    const String Text = GetDefaultStyleNameCommaText();
    EXPECT_EQ(Text.substr(0, 3), u"標準,");
    // The last five characters are the comma and the four characters of "画像閲覧".
    EXPECT_EQ(Text.substr(Text.size() - 5), u",画像閲覧");
    // 165 commas separate 166 names, which agrees with "画像閲覧" standing last at index 165.
    EXPECT_EQ(std::count(Text.begin(), Text.end(), u','), 165);
    // Commas directly on both sides show that a name containing a space is written without quotes.
    EXPECT_NE(Text.find(u",NOVEL DAYS,"), String::npos);
}

// An unknown name, the empty name and a name that differs only in width build "標準".
TEST(StyleDefault, UnknownNamesBuildTheStandardStyle) {
    const RWinStyle Standard = Built(u"標準");
    for (const Char* Name : {u"", u"無いスタイル", u"ａ4印刷", u"標準 "}) {
        const RWinStyle S = Built(Name);
        // The whole style must match the standard one, and the checks that follow make sure the
        // requested name is dropped and not kept as a label on a standard style. The last one
        // repeats this for a pane built without a window.
        EXPECT_TRUE(S.EqualWinStyle(Standard)) << StringToUtf8(Name);
        EXPECT_EQ(S.StyleName, u"標準");
        EXPECT_EQ(S.WorkStyles[wpMain].WorkBaseStyleName, u"標準");
        EXPECT_EQ(Pane(Name).WorkBaseStyleName, u"標準");
    }
}

// Window attributes come from the style's own row and are never inherited.
TEST(StyleDefault, WindowAttributes) {
    struct Case {
        const Char* Name;
        const Char* Category;
        TWorkDivideKind Divide;
        const Char* Sub1;
        TUiColorKind UiColor;
        bool PostingToolbar;
    };
    // "シンプル" and "シンプル分割縦" show that attributes are not inherited: the first is uckDark, while the
    // second, from the same family, is uckAuto. Categories are one comma-separated text, so their
    // order counts in the comparison.
    const Case Cases[] = {
        {u"標準", u"標準", wdNoDivide, u"標準", uckAuto, false},
        {u"ダークモード", u"標準", wdNoDivide, u"標準", uckMildDark, false},
        {u"プレビュー付き", u"標準,分割,プレビュー", wdVert2Minimum, u"A4印刷 用紙縦並び", uckAuto, false},
        {u"分割横", u"標準,分割", wdHorz2, u"標準", uckAuto, false},
        {u"標準とシンプル", u"標準,分割", wdVert2, u"シンプル", uckAuto, false},
        {u"標準雪色", u"標準,分割", wdNoDivide, u"標準", uckLight, false},
        {u"シンプル", u"シンプル", wdNoDivide, u"標準", uckDark, false},
        {u"シンプル分割縦", u"シンプル,分割", wdVert2, u"シンプル", uckAuto, false},
        {u"読書ダーク", u"その他", wdNoDivide, u"標準", uckDark, false},
        {u"読書等幅", u"標準", wdNoDivide, u"標準", uckAuto, false},
        {u"原稿用紙プレビュー付き", u"原稿用紙,分割,プレビュー", wdHorz2Minimum, u"原稿用紙印刷横並び", uckAuto, false},
        {u"脚本プレビュー付き", u"脚本,分割,プレビュー", wdHorz2Minimum, u"台本印刷A4横2分割横並び", uckAuto, false},
        {u"小説家になろう", u"小説投稿", wdNoDivide, u"標準", uckAuto, true},
        {u"pixiv", u"小説投稿", wdNoDivide, u"標準", uckAuto, true},
        {u"アフレコ台本印刷", u"アフレコ,印刷", wdNoDivide, u"標準", uckAuto, false},
        {u"手紙B5プレビュー付き", u"手紙,印刷,分割,プレビュー", wdVert2Minimum, u"手紙B5縦並び", uckAuto, false},
        {u"旧台本印刷（A4 4分割）", u"旧スタイル,脚本,印刷", wdNoDivide, u"標準", uckAuto, false},
        {u"画像閲覧", u"その他", wdNoDivide, u"標準", uckAuto, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Name));
        const RWinStyle S = Built(C.Name);
        EXPECT_EQ(S.Category, C.Category);
        EXPECT_EQ(S.WorkDivideKind, C.Divide);
        // The first sub pane has a base style even in a window that is not divided; it is then
        // "標準" in these cases. The second sub pane is "標準" throughout them.
        EXPECT_EQ(S.WorkStyles[wpSub1].WorkBaseStyleName, C.Sub1);
        EXPECT_EQ(S.WorkStyles[wpSub2].WorkBaseStyleName, u"標準");
        EXPECT_EQ(S.UiColorKind, C.UiColor);
        EXPECT_EQ(S.ToolbarCommand,
                  C.PostingToolbar ? u"FileSave,Cut,Copy,Paste,Undo,Redo,RubiAozora,BotenKakuyomu,CopyAll" : u"");
    }
}

// A handful of characteristic values per style family.
struct RFamilyValues {
    int32_t PaperSizeKind;
    bool PaperPortrait;
    TPaperDivideKind PaperDivideKind;
    bool Vertical;
    int32_t PartitionCount;
    TGaplineKind GaplineKind;
    String NormalFontName;
    float NormalFontSize;
    TWrapKind WrapKind;
    int32_t WrapHankakuLength;
    int32_t LineCountInPartition;
    bool NovelMarkupEnable;
    TNovelKind NovelKind;

    // std::tie holds references to the members, so comparing copies no strings, but the tuple must
    // not outlive the object. A field added to the struct has to be added here as well, or two
    // values that differ in it would compare equal.
    auto Tie() const {
        return std::tie(PaperSizeKind, PaperPortrait, PaperDivideKind, Vertical, PartitionCount, GaplineKind,
                        NormalFontName, NormalFontSize, WrapKind, WrapHankakuLength, LineCountInPartition,
                        NovelMarkupEnable, NovelKind);
    }
    bool operator==(const RFamilyValues& O) const { return Tie() == O.Tie(); }
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show both sides of a
// failed EXPECT_EQ. It has to stay in the namespace of RFamilyValues; otherwise the struct would
// be shown as raw bytes.
void PrintTo(const RFamilyValues& V, std::ostream* Os) {
    *Os << "{paper " << V.PaperSizeKind << (V.PaperPortrait ? " portrait" : " landscape") << " divide "
        << V.PaperDivideKind << (V.Vertical ? " vertical" : " horizontal") << " partitions " << V.PartitionCount
        << " grid " << V.GaplineKind << " font " << StringToUtf8(V.NormalFontName) << " " << V.NormalFontSize
        << "pt wrap " << V.WrapKind << "/" << V.WrapHankakuLength << " lines " << V.LineCountInPartition
        << " site " << (V.NovelMarkupEnable ? "on " : "off ") << V.NovelKind << "}";
}

// The braces fill the struct by position, as do the rows of the table below. The order must follow
// the declaration: two swapped int32_t fields, such as PartitionCount and LineCountInPartition,
// would still compile.
RFamilyValues FamilyValues(const RWorkStyle& W) {
    return {W.PaperSizeKind,   W.PaperPortrait, W.PaperDivideKind,   W.Vertical,
            W.PartitionCount,  W.GaplineKind,   W.NormalFontName,    W.NormalFontSize,
            W.WrapKind,        W.WrapHankakuLength, W.LineCountInPartition, W.NovelMarkupEnable,
            W.NovelKind};
}

TEST(StyleDefault, CharacteristicValuesOfEveryFamily) {
    const String Gothic = u"BIZ UDゴシック", Mincho = u"BIZ UD明朝 Medium", MsMincho = u"ＭＳ 明朝";
    // The lines of a page are spread over its partitions: "原稿用紙" has 1 partition of 20 lines, and
    // "原稿用紙印刷" has 2 partitions of 10, again 20. The wrap of 40 counts half-width characters,
    // which makes 20 full-width ones a line.
    const struct {
        const Char* Name;
        RFamilyValues Values;
    } Cases[] = {
        // standard variants
        {u"標準", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, Gothic, 11, wrAuto, 80, 0, false, nlkNarou}},
        {u"プロポーショナル縦書き", {9, true, pdkNoDivide, true, 1, gkLineSpaceLine, u"BIZ UDPゴシック", 11, wrAuto, 80, 0, false, nlkNarou}},
        // A4 print
        {u"A4印刷 游ゴシック余白狭い", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, u"游ゴシック", 11, wrAuto, 80, 0, false, nlkNarou}},
        {u"A4縦書き3段余白狭い", {9, true, pdkNoDivide, true, 3, gkLineSpaceLine, u"BIZ UDP明朝 Medium", 11, wrAuto, 80, 0, false, nlkNarou}},
        // notebook, diary, character count, simple, reading
        {u"黒紙", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, u"游ゴシック Medium", 11.5f, wrAuto, 80, 0, false, nlkNarou}},
        {u"日記ビターイエロー", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, u"游ゴシック Medium", 12, wrAuto, 80, 0, false, nlkNarou}},
        {u"文字数縦書き明朝", {9, true, pdkNoDivide, true, 1, gkLineSpaceLine, Mincho, 14, wrAuto, 80, 0, false, nlkNarou}},
        {u"シンプル分割縦", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, Gothic, 11, wrNone, 80, 0, false, nlkNarou}},
        {u"読書等幅", {9, true, pdkNoDivide, true, 1, gkLineSpaceLine, Mincho, 17, wrAuto, 80, 0, false, nlkNarou}},
        {u"短冊", {9, true, pdkNoDivide, true, 1, gkLineSpaceLine, Mincho, 40, wrLength, 14, 3, false, nlkNarou}},
        {u"手紙B5縦書き", {13, false, pdkNoDivide, true, 1, gkLineSpaceLine, Mincho, 14, wrAuto, 80, 0, false, nlkNarou}},
        // manuscript paper: 20 x 20
        {u"原稿用紙", {9, false, pdkNoDivide, true, 1, gkGenko, Mincho, 11, wrLength, 40, 20, false, nlkNarou}},
        {u"原稿用紙印刷", {9, false, pdkNoDivide, true, 2, gkGenko, Mincho, 19, wrLength, 40, 10, false, nlkNarou}},
        {u"ペン習字", {9, true, pdkNoDivide, true, 1, gkGenkoMasu, u"HG教科書体", 40, wrAuto, 40, 0, false, nlkNarou}},
        // screenplays and scripts
        {u"ペラ", {9, true, pdkNoDivide, true, 1, gkGenkoMasu, Mincho, 20, wrLength, 40, 10, false, nlkNarou}},
        {u"アニメ脚本", {9, true, pdkNoDivide, true, 1, gkDaihon, Mincho, 10.75f, wrLength, 46, 20, false, nlkNarou}},
        {u"台本印刷A4縦4分割", {9, true, pdkDivide4, true, 1, gkDaihon, MsMincho, 9, wrLength, 58, 17, false, nlkNarou}},
        {u"日テレシナリオコンテスト", {9, false, pdkNoDivide, true, 1, gkDaihon, Mincho, 12, wrLength, 40, 20, false, nlkNarou}},
        {u"戯曲印刷", {13, true, pdkNoDivide, true, 1, gkLineSpaceLine, Mincho, 11, wrLength, 74, 17, false, nlkNarou}},
        {u"エクスポートPDF前付け_A4横向き横書き", {9, false, pdkNoDivide, false, 1, gkDaihon, u"游明朝 DemiBold", 12, wrLength, 46, 20, false, nlkNarou}},
        {u"エクスポートPDF前付け_B5縦向き縦書き", {13, true, pdkNoDivide, true, 1, gkLineSpaceLine, u"游明朝 DemiBold", 11, wrAuto, 80, 0, false, nlkNarou}},
        // novel-posting sites: each selects its own notation
        {u"小説家になろう", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, u"メイリオ", 12, wrLength, 74, 0, true, nlkNarou}},
        {u"カクヨム縦書き", {9, true, pdkNoDivide, true, 1, gkLineSpaceLine, u"游明朝", 12, wrLength, 76, 0, true, nlkKakuyomu}},
        {u"ノベマ！", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, u"游明朝 DemiBold", 12, wrAuto, 82, 0, true, nlkNovema}},
        {u"Caita", {9, true, pdkNoDivide, true, 1, gkLineSpaceLine, u"游明朝", 12, wrAuto, 76, 0, true, nlkCaita}},
        {u"monogatary.com", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, u"游ゴシック", 11.5f, wrAuto, 76, 0, true, nlkMonogatary}},
        // the previous generation, with its exact odd point sizes
        {u"旧標準スタイル", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, u"ＭＳ ゴシック", 13.32f, wrAuto, 80, 0, false, nlkNarou}},
        {u"旧大学ノート", {9, true, pdkNoDivide, false, 1, gkLineSpaceLine, u"メイリオ", 9.99f, wrAuto, 80, 0, false, nlkNarou}},
        {u"旧原稿用紙", {9, false, pdkNoDivide, true, 1, gkGenko, MsMincho, 13.32f, wrLength, 40, 20, false, nlkNarou}},
        {u"旧読書", {9, false, pdkNoDivide, true, 1, gkLineSpaceLine, MsMincho, 17.76f, wrAuto, 80, 0, false, nlkNarou}},
        {u"旧袋とじ（縦書き）", {9, false, pdkDivide2, true, 1, gkLineSpaceLine, u"ＭＳ ゴシック", 12, wrAuto, 80, 0, false, nlkNarou}},
        {u"旧台本印刷（A4 4分割）", {9, true, pdkDivide4, true, 1, gkDaihon, MsMincho, 9, wrLength, 58, 17, false, nlkNarou}},
    };
    // The row is compared as one value, so a failure prints the complete expected and actual rows
    // for the named style.
    for (const auto& C : Cases) EXPECT_EQ(FamilyValues(Pane(C.Name)), C.Values) << StringToUtf8(C.Name);
}

// Values that show the order of parents and settings.
TEST(StyleDefault, ParentsRunFirstAndLaterSettingsWin) {
    // The narrower margin style keeps a wider right margin than its sibling.
    const RWorkStyle Narrow = Pane(u"A4印刷 余白狭い");
    EXPECT_EQ(std::make_tuple(Narrow.PageMarginLeft, Narrow.PageMarginTop, Narrow.PageMarginRight, Narrow.PageMarginBottom),
              std::make_tuple(10.0f, 15.0f, 15.0f, 17.0f));
    const RWorkStyle Slight = Pane(u"A4印刷 余白やや狭い");
    EXPECT_EQ(std::make_tuple(Slight.PageMarginLeft, Slight.PageMarginTop, Slight.PageMarginRight, Slight.PageMarginBottom),
              std::make_tuple(15.0f, 20.0f, 10.0f, 22.0f));
    // 22 builds on 16, not on 21: the margins of 16, the font of 21, none of 21's headings.
    RWorkStyle Expected = Slight;
    // The expected pane is the sibling with two fields replaced. The empty difference list then
    // proves that nothing else was changed, without spelling out the other options.
    Expected.NormalFontName = u"游明朝";
    Expected.WorkBaseStyleName = u"A4印刷 游明朝余白やや狭い";
    EXPECT_EQ(PaneDifferences(Pane(u"A4印刷 游明朝余白やや狭い"), Expected), "");
    // 37 turns page turning on again after 36 switched it off.
    const RWorkStyle Dot = Pane(u"方眼ドット");
    EXPECT_TRUE(Dot.PageBackDecoVisible);
    EXPECT_EQ(Dot.PageBackDecoKind, pbdkDot);
    EXPECT_EQ(Dot.PageBackDecoSize, 20);
    EXPECT_TRUE(Dot.PageRollEnable);
    EXPECT_FALSE(Pane(u"方眼").PageRollEnable);
    // 81 runs 65, then 59 (which runs 58): where both set a field the manuscript paper wins.
    const RWorkStyle Pera = Pane(u"ペラ");
    // The order of the parents shows in fields that both of them set. A field that one parent
    // alone sets, like the print style name below, survives either order and so proves that this
    // parent ran at all.
    EXPECT_EQ(Pera.GaplineKind, gkGenkoMasu);
    EXPECT_EQ(Pera.DocumentInfoKind, dikGenkoPaperCount);
    EXPECT_EQ(Pera.PrintStyleName, u"台本印刷A4横2分割");  // from 65 only
    EXPECT_TRUE(Pera.HashiraIndentEnable);
    EXPECT_EQ(Pera.HashiraIndentHankakuLength, 2);
    EXPECT_EQ(Pera.NormalFontTextColor, 0xFF112255u);  // 59
    EXPECT_TRUE(Pera.PaperPortrait);
    // The screenplay print turns vertical writing off again for a front-matter page.
    EXPECT_FALSE(Pane(u"エクスポートPDF前付け_A4横向き横書き").Vertical);
    EXPECT_TRUE(Pane(u"脚本印刷").Vertical);
    // Window-level only: the split styles have exactly the main pane of their parent.
    RWorkStyle Split = Pane(u"シンプル分割横");
    // A pane carries the name it was built by, so this one option must differ. It is overwritten
    // in the copy before the comparison, which can then demand an empty list.
    Split.WorkBaseStyleName = u"シンプル";
    EXPECT_EQ(PaneDifferences(Split, Pane(u"シンプル")), "");
    RWorkStyle Preview = Pane(u"プレビュー付き");
    Preview.WorkBaseStyleName = u"標準";
    EXPECT_EQ(PaneDifferences(Preview, Pane(u"標準")), "");
    // The image view is black paper, read-only, picture only.
    const RWorkStyle Image = Pane(u"画像閲覧"), Black = Pane(u"黒紙");
    // The colours are compared with those of "黒紙" and not with literals, so a change to the black
    // paper must reach the image view too.
    EXPECT_EQ(Image.NormalFontTextColor, Black.NormalFontTextColor);
    EXPECT_EQ(Image.NormalFontBackColor, Black.NormalFontBackColor);
    EXPECT_EQ(Image.HeadingBodyBackColor, Black.HeadingBodyBackColor);
    EXPECT_TRUE(Image.ReadOnly);
    EXPECT_TRUE(Image.BackImageOnly);
    EXPECT_EQ(Image.PageBackImageAlignment, eaStretchAspectKeepAllView);
    // Letters on B5: landscape vertical paper with the margins of 128 and 132.
    const RWorkStyle Letter = Pane(u"手紙B5縦書き");
    EXPECT_EQ(std::make_tuple(Letter.PageMarginLeft, Letter.PageMarginTop, Letter.PageMarginRight, Letter.PageMarginBottom),
              std::make_tuple(33.0f, 20.0f, 35.0f, 25.0f));
}

// Values kept exactly as the styles hold them, odd as some are.
TEST(StyleDefault, ValuesKeptAsTheyAre) {
    const RWorkStyle Old = Pane(u"旧標準スタイル");
    EXPECT_EQ(Old.PageNombreFooterDistanceRatioX, 28.0f);
    EXPECT_EQ(Old.PageNombreFooterDistanceRatioY, 85.0f);
    EXPECT_EQ(Pane(u"旧台本").PageNombreFooterDistanceRatioX, 28.0f);
    EXPECT_EQ(Pane(u"旧台本").PageNombreFooterDistanceRatioY, 85.0f);
    EXPECT_EQ(Pane(u"旧A4縦（横書き）").PageNombreFooterDistanceRatioX, 0.01f);
    // The f suffix matters: 15.54 has no exact binary form, so a float field would not equal the
    // double literal 15.54. The same holds for 17.76, 13.32 and 0.01.
    EXPECT_EQ(Pane(u"旧黒板").NormalFontSize, 15.54f);
    EXPECT_EQ(Pane(u"旧青空文庫入力校正").NormalFontSize, 17.76f);
    EXPECT_EQ(Pane(u"旧台本").NormalFontSize, 13.32f);
    // Windows font names are kept as stored; drawing resolves them.
    EXPECT_EQ(Old.NormalFontName, u"ＭＳ ゴシック");
    EXPECT_EQ(Old.PageNombreFooterFontName, u"ＭＳ Ｐゴシック");
    EXPECT_EQ(Old.WrapHangStr, u";.､｡、。，．｣」』）〕］｝〉】");
    EXPECT_EQ(Old.WrapProhibitTopStr, u"]}):;?!ﾞﾟ･~・：；？！゛゜‐’”）〕］｝〉」』】");
    EXPECT_EQ(Old.TopOneCharIndentOneCharsText, u"※・□■◇◆○●◎§①②③④⑤⑥⑦⑧⑨⑩");
    EXPECT_EQ(Pane(u"アフレコ台本印刷").CellColSizes, AInteger{42});
    EXPECT_EQ(Pane(u"アフレコ台本").CellColSizes, AInteger{40});
    EXPECT_EQ(Pane(u"アフレコ台本印刷").VerticalRowChar, u"()SEOMNFseonf背声Jr.");
    EXPECT_EQ(Pane(u"戯曲").PageNombreFooterNombreCommand, u"&b&b&F　&H－&q");
    const RWorkStyle Script = Pane(u"脚本");
    EXPECT_EQ(Script.GaplineLineProperty.DrawingSideOfText, stFront);
    EXPECT_EQ(Script.GaplineLineProperty.PositionRatio, 0.8f);
    EXPECT_EQ(Script.GaplineLineProperty.Color, 0xFF112244u);
    // The side, position and colour of the line differ from one style to another, yet its kind is
    // still the option default. Setting some parts of a line property must leave the others
    // untouched.
    EXPECT_EQ(Script.GaplineLineProperty.LineKind, GetOptionDefault(oiGaplineLineProperty).L.LineKind);
}

// Colours computed by mixing, each channel truncated towards zero.
TEST(StyleDefault, MixedColours) {
    const RWorkStyle Paper = Pane(u"原稿用紙");
    // Truncation applies to the step added to the first colour, not to the sum. Red goes from 255
    // towards 221: -34 * 0.2 = -6.8, cut to -6, gives 249 or F9; cutting the sum 248.2 would give
    // F8. Green is 255 - 17 = 238 or EE, and blue is 249 - 22 = 227 or E3.
    EXPECT_EQ(Paper.HeadingFixBackColor, 0xFFF9EEE3u);
    EXPECT_EQ(Paper.HeadingFixBackColor, BlendAlphaColor(0xFFFFFFF9u, 0xFFDDAA88u, 0.2f));
    EXPECT_EQ(Paper.HeadingBodyBackColor, BlendAlphaColor(0xFFFFFFF9u, 0xFFDDAA88u, 0.1f));
    EXPECT_EQ(Paper.BookmarkBodyBackColor, BlendAlphaColor(0xFFFFFFF9u, 0xFFDDAA88u, 0.15f));

    const RWorkStyle Cyan = Pane(u"日記ダークシアン");
    EXPECT_EQ(Cyan.SymbolColor, 0xFF6E6E6Eu);
    EXPECT_EQ(Cyan.GaplineLineProperty.Color, 0xFF6E6E6Eu);
    // The half strength of the line is held in Opacity, while the alpha byte of its colour stays
    // FF.
    EXPECT_EQ(Cyan.GaplineLineProperty.Opacity, 0.5f);
    EXPECT_EQ(Cyan.HeadingBodyTextColor, 0xFF361919u);
    EXPECT_EQ(Cyan.HeadingBodyBackColor, 0xFFA5C3C3u);
    EXPECT_EQ(Cyan.EditMarginColor, 0xFF361919u);
    EXPECT_EQ(Cyan.SelectFontBackColor, 0xFFAA5577u);
    EXPECT_EQ(Cyan.AllScrollbarBarColor, 0xFF553333u);
    EXPECT_EQ(Cyan.NormalFontSize, 12.0f);  // the diary's settings underneath

    // The colour routines alone.
    RWorkStyle W;
    // The colour routine works on an existing pane, so W is first brought to the defaults. The
    // name is the one difference allowed afterwards, which means SetDiaryColors must itself bring
    // whatever else sets the built diary style apart from a fresh Init.
    W.Init();
    SetDiaryColors(0xFF344D6Eu, 0xFFE1D6ACu, W);
    EXPECT_EQ(PaneDifferences(W, Pane(u"日記ダンボール")), "oiWorkBaseStyleName ");
    RWorkStyle Accent = Pane(u"イラスト付き");
    // Six fields share three colours: the heading ground equals the line number ground, the line
    // number text equals the normal text, and the caret line ground equals the selection ground.
    EXPECT_EQ(std::make_tuple(Accent.HeadingBodyBackColor, Accent.LineNoTextColor, Accent.LineNoBackColor,
                              Accent.LineNoCaretBackColor, Accent.NormalFontTextColor, Accent.SelectFontBackColor),
              std::make_tuple(0xFFF0F0D0u, 0xFF483020u, 0xFFF0F0D0u, 0xFFBBDD88u, 0xFF483020u, 0xFFBBDD88u));
}

// Styles that adjust their secondary colours derive them from their main colours by one rule;
// no colour stays no colour, and a style's own settings win.
TEST(StyleDefault, SecondaryColoursFollowTheMainColours) {
    const RWorkStyle Black = Pane(u"黒紙");
    // T is the text colour, B the ground and A the accent. The first argument of a blend is the
    // starting colour and the ratio is the share of the second. For the symbol colour, red is 238
    // - 115 = 123 and blue is 221 - 106 = 115, the step of 106.5 being cut, which gives
    // 0xFF7B7B73.
    const TAlphaColor T = 0xFFEEEEDDu, B = 0xFF080808u, A = 0xFF446699u;
    EXPECT_EQ(Black.HeadingBodyBackColor, BlendAlphaColor(B, T, 0.1f));
    EXPECT_EQ(Black.BookmarkBodyBackColor, BlendAlphaColor(B, A, 0.3f));
    EXPECT_EQ(Black.LineNoCaretBackColor, A);
    EXPECT_EQ(Black.SymbolColor, BlendAlphaColor(T, B, 0.5f));
    EXPECT_EQ(Black.AllScrollbarGrabColor, BlendAlphaColor(T, B, 0.3f));
    EXPECT_EQ(Black.PageNombreFooterTextColor, BlendAlphaColor(T, B, 0.3f));
    // "白紙" does not adjust: its notebook colours stay.
    EXPECT_EQ(Pane(u"白紙").HeadingBodyBackColor, 0xFFEEEEFFu);

    RWorkStyle W;
    W.Init();
    // The value 0 stands for no colour and must stay 0 instead of being mixed into a visible one.
    // The symbol colour is kept for another reason: it is in the list passed to
    // AdjustSecondaryColors, which names the options to leave alone. The heading ground falls
    // under neither exception and is derived.
    W.BookmarkBodyBackColor = 0;
    W.SymbolColor = 0xFF010203u;
    AdjustSecondaryColors(W, {oiSymbolColor});
    EXPECT_EQ(W.BookmarkBodyBackColor, 0u);
    EXPECT_EQ(W.SymbolColor, 0xFF010203u);
    EXPECT_EQ(W.HeadingBodyBackColor, BlendAlphaColor(W.NormalFontBackColor, W.NormalFontTextColor, 0.1f));
}

// Where a style shows the space beyond the wrap, it lies on the page in a shade of the page's own
// ground: a dark style whose parent is light must not keep its parent's light band across the
// dark page ("読書ダーク" over "読書").
TEST(StyleDefault, TheSpaceBeyondTheWrapIsAShadeOfThePage) {
    // Weighted brightness from 0 to 255, with the alpha byte ignored. The weights add up to 1, so
    // a grey keeps its own level: 0xFF111111 gives 17.
    auto Luma = [](TAlphaColor C) { return 0.299 * ((C >> 16) & 0xFF) + 0.587 * ((C >> 8) & 0xFF) + 0.114 * (C & 0xFF); };
    for (int32_t Index = 0; Index < DefaultStyleCount; ++Index) {
        const RWorkStyle W = Pane(DefaultStyleNames[Index]);
        if (!W.WrapOutVisible) continue;
        // The limit works in both directions, for light and dark pages. With a band of 17, the
        // page of "読書ダーク" may have a brightness of 77 at most, and a light band of 240 would need
        // a page of at least 180.
        EXPECT_LE(std::abs(Luma(W.WrapOutBackColor) - Luma(W.NormalFontBackColor)), 60)
            << StringToUtf8(DefaultStyleNames[Index]);
    }
    EXPECT_EQ(Pane(u"読書ダーク").WrapOutBackColor, 0xFF111111u);
}

TEST(StyleDefault, NormalFontSizeStandardTakesTheBuiltinSize) {
    const struct {
        const Char* Base;
        float Size;
    } Cases[] = {{u"老眼", 14}, {u"旧大学ノート", 9.99f}, {u"アニメ脚本", 10.75f}, {u"無い名前", 11}};
    for (const auto& C : Cases) {
        // "短冊" starts at 40 points, which is none of the expected sizes, so a size left over from
        // the start cannot pass. The base name is then replaced, and the size has to be found
        // through that name; "無い名前" is unknown and gives 11, the size of "標準".
        RWorkStyle W = Pane(u"短冊");
        W.WorkBaseStyleName = C.Base;
        W.NormalFontSizeUp();
        W.NormalFontSizeStandard();
        EXPECT_EQ(W.NormalFontSize, C.Size) << StringToUtf8(C.Base);
        EXPECT_EQ(W.NormalFontName, u"BIZ UD明朝 Medium");  // nothing else changes
    }
}
