#include <gtest/gtest.h>

#include <cmath>

#include "base/Unit_Str.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_OptionIni.h"
#include "settings/Edit_StyleWork.h"

namespace {

std::string Name(int32_t i) { return StringToUtf8(OptionIdentifiers[i]); }

RWorkStyle InitStyle() {
    RWorkStyle W;
    W.Init();
    return W;
}

// A value of the option that differs from its default in every member that is stored, and that
// the ini texts can hold exactly (thousandths, hundredths, no blanks at the ends of a text).
RValue ChangedValue(TOptionIndex i) {
    RValue V = GetOptionDefault(i);
    switch (V.Kind) {
        case ovkBoolean: V.B = !V.B; break;
        case ovkInteger: {
            const int32_t Count = OptionEnumerationCounts[i];
            V.N = Count > 0 ? (V.N + 1 + i % (Count - 1)) % Count : V.N + 7 + i;
            ROptionRange R;
            // Numbers read back are brought into the option's range: one step inside it.
            if (GetOptionRange(i, R) && V.N > R.Max) V.N = GetOptionDefault(i).N + (GetOptionDefault(i).N < R.Max ? 1 : -1);
            break;
        }
        case ovkSingle: {
            const double D = std::nearbyint(V.F * 1000.0);
            V.F = static_cast<float>((D + 123 + static_cast<int>(i)) / 1000.0);
            ROptionRange R;
            if (GetOptionRange(i, R) && V.F > R.Max) V.F = static_cast<float>((D + (D + 1 <= R.Max * 1000 ? 1 : -1)) / 1000.0);
            break;
        }
        case ovkColor: V.C = i % 2 ? (V.C ^ 0x00123456u) | 0xFF000000u : 0x80000000u | (V.C ^ 0x00654321u); break;
        case ovkString:
        case ovkTexts:
            V.S = (i == oiCellColSizes || i == oiCellColIntervals) ? u"5,-6," + IntToStr(i) : u"x" + V.S + u"変" + IntToStr(i);
            break;
        case ovkLineProperty: {
            RLineProperty& L = V.L;
            L.BosenKind = static_cast<TBosenKind>((L.BosenKind + 1 + i) % TBosenKindCount);
            L.LineKind = static_cast<TLineKind>((L.LineKind + 1) % TLineKindCount);
            L.LineWidth += 2;
            L.LineWidthRatio = static_cast<float>((std::nearbyint(L.LineWidthRatio * 100.0) + 3) / 100.0);
            L.PositionRatio = static_cast<float>((std::nearbyint(L.PositionRatio * 100.0) - 7) / 100.0);
            L.Color = 0xFF000000u | (L.Color ^ 0x00ABCDEFu);
            L.Opacity = 0.37f;
            L.EdgeKind = static_cast<TEdgeKind>((L.EdgeKind + 1) % TEdgeKindCount);
            L.DrawingSideOfText = static_cast<TDrawingSideOfText>((L.DrawingSideOfText + 1) % TDrawingSideOfTextCount);
            // As the settings text holds it.
            L = IniTextToLineProperty(LinePropertyToIniText(L));
            break;
        }
        default: break;
    }
    return V;
}

RWorkStyle ChangedStyle() {
    RWorkStyle W = InitStyle();
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i)
        W.SetValue(static_cast<TOptionIndex>(i), ChangedValue(static_cast<TOptionIndex>(i)));
    return W;
}

String TempIniFile(const char* Name) {
    return Utf8ToString(::testing::TempDir()) + Utf8ToString(Name);
}

}  // namespace

// After Init every field holds its descriptor default; WorkPain stays.
TEST(StyleWork, InitGivesTheDescriptorDefaults) {
    RWorkStyle W;
    W.WorkPain = wpSub2;
    W.Init();
    EXPECT_EQ(W.WorkPain, wpSub2);
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
        const auto Option = static_cast<TOptionIndex>(i);
        const RValue V = W.GetValue(Option);
        EXPECT_EQ(V.Kind, OptionDefaults[i].Kind) << Name(i);
        EXPECT_TRUE(EqualOptionValue(V, GetOptionDefault(Option))) << Name(i);
    }
    EXPECT_EQ(W.WorkBaseStyleName, u"標準");
    EXPECT_EQ(W.PaperGroundColor, 0xFF999999u);
    EXPECT_EQ(W.PaperArrange, paAuto);
    EXPECT_FALSE(W.PageNombreHeaderDecoVisible);
    EXPECT_FALSE(W.PartitionNombreFooterDecoVisible);
    EXPECT_EQ(W.CellColSizes, AInteger{40});
    EXPECT_EQ(W.CellColIntervals, AInteger{12});
    EXPECT_EQ(W.NotemarkKakkoKind, nkkKakko);
    EXPECT_EQ(W.BigScale5FontSizeRatio, 2.4f);
    EXPECT_EQ(W.BigScale1FontSizeRatio, 1.2f);
    EXPECT_EQ(W.LineNoKind, blnkLineNo);
    EXPECT_EQ(W.DocumentInfoKind, dikCharCount);
    EXPECT_EQ(W.ImeUnderlineColor, 0xF82222CCu);
    EXPECT_EQ(W.CaretLineProperty.LineKind, lkDot);
    EXPECT_EQ(W.NormalFontSize, 11.0f);
}

// Every pane option is reachable by ordinal: what SetValue stores, GetValue gives back.
TEST(StyleWork, EveryPaneOptionRoundTripsByOrdinal) {
    const RWorkStyle Base = InitStyle();
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i) {
        const auto Option = static_cast<TOptionIndex>(i);
        RWorkStyle W = Base;
        const RValue V = ChangedValue(Option);
        W.SetValue(Option, V);
        EXPECT_TRUE(EqualOptionValue(W.GetValue(Option), V)) << Name(i);
        EXPECT_FALSE(W.EqualWorkStyleItem(Option, Base)) << Name(i);
        EXPECT_FALSE(W.EqualWork(Base)) << Name(i);
        // Only that option changed.
        W.SetValue(Option, Base.GetValue(Option));
        EXPECT_TRUE(W.EqualWork(Base)) << Name(i);
    }
}

TEST(StyleWork, OrdinalAccessAtTheEdges) {
    RWorkStyle W = InitStyle();
    const RWorkStyle Base = W;
    // An option of another store: the kind alone, nothing stored, never equal.
    RValue V = W.GetValue(static_cast<TOptionIndex>(600));
    EXPECT_EQ(V.Kind, ovkString);
    EXPECT_EQ(V.S, u"");
    RValue S;
    S.Kind = ovkString;
    S.S = u"x";
    W.SetValue(oiStyleName, S);
    W.SetValue(oiTrashPath, S);
    EXPECT_TRUE(W.EqualWork(Base));
    EXPECT_FALSE(W.EqualWorkStyleItem(oiStyleName, Base));
    EXPECT_FALSE(W.EqualWorkStyleItem(oiGdiEnable, Base));
    EXPECT_TRUE(W.EqualWorkStyleItem(oiPaperVisible, Base));

    // The integer arrays travel as comma text.
    S.S = u"40,12";
    W.SetValue(oiCellColSizes, S);
    EXPECT_EQ(W.CellColSizes, (AInteger{40, 12}));
    EXPECT_EQ(W.GetValue(oiCellColSizes).S, u"40,12");
    S.S = u"";
    W.SetValue(oiCellColIntervals, S);
    EXPECT_TRUE(W.CellColIntervals.empty());

    // The kind carried by the value is not consulted; an enumeration keeps the low byte.
    RValue N;
    N.Kind = ovkString;
    N.N = 256 + 2;
    W.SetValue(oiWrapKind, N);
    EXPECT_EQ(W.WrapKind, wrLength);
    // The pane record's names of the NoteMark options.
    N.N = nkkSumi;
    W.SetValue(oiNoteMarkKakkoKind, N);
    EXPECT_EQ(W.NotemarkKakkoKind, nkkSumi);
    // The five enlargement ratios run the other way round in the options.
    RValue F;
    F.F = 3.5f;
    W.SetValue(oiBigScale5FontSizeRatio, F);
    EXPECT_EQ(W.BigScale5FontSizeRatio, 3.5f);
    EXPECT_EQ(W.GetFontSizeRatios().BigScale5FontSizeRatio, 3.5f);
    EXPECT_EQ(W.GetFontSizeRatios().SmallScale5FontSizeRatio, 0.5f);
}

// Only the values that differ from the base reach the file, and reading restores them, through
// the disk as well; the sub panes keep their own keys.
TEST(StyleWork, IniDifferencesRoundTrip) {
    const RWorkStyle Base = InitStyle();
    const RWorkStyle Changed = ChangedStyle();
    const String File = TempIniFile("vellumo-style-work-test.ini");
    {
        TMemIniFile Ini(File);
        Ini.Clear();
        Base.WriteToIni(Ini, u"Style_A", 0, Base);
        EXPECT_FALSE(Ini.SectionExists(u"Style_A"));
        Changed.WriteToIni(Ini, u"Style_A", 1, Base);
        TStringList Keys;
        Ini.ReadSection(u"Style_A", Keys);
        EXPECT_EQ(Keys.Count(), LastPaneOption - FirstPaneOption + 1);
        EXPECT_EQ(Keys[0], u"Sub1_WorkBaseStyleName");
        ASSERT_TRUE(Ini.UpdateFile());
    }
    TMemIniFile Ini(File);
    RWorkStyle Read = InitStyle();
    Read.ReadFromIni(Ini, u"Style_A", 1, Base);
    for (int32_t i = FirstPaneOption; i <= LastPaneOption; ++i)
        EXPECT_TRUE(Read.EqualWorkStyleItem(static_cast<TOptionIndex>(i), Changed)) << Name(i);
    // The main pane has no keys in that section: it reads the base.
    RWorkStyle Main = Changed;
    Main.ReadFromIni(Ini, u"Style_A", 0, Base);
    EXPECT_TRUE(Main.EqualWork(Base));

    // Three changes, three keys.
    RWorkStyle Few = Base;
    Few.Vertical = true;
    Few.LineSpaceRatio = 0.7f;
    Few.NormalFontName = u"";
    TMemIniFile Small(u"/nonexistent/vellumo-test.ini");
    Few.WriteToIni(Small, u"S", 0, Base);
    TStringList Keys;
    Small.ReadSection(u"S", Keys);
    EXPECT_EQ(Keys.CommaText(), u"LineSpaceRatio,NormalFontName,Vertical");
    RWorkStyle Back = Base;
    Back.ReadFromIni(Small, u"S", 0, Base);
    EXPECT_TRUE(Back.EqualWork(Few));
    EXPECT_EQ(Back.LineSpaceRatio, 0.7f);
    EXPECT_EQ(Back.NormalFontName, u"");
}

// WorkBaseStyleName alone: a missing key gives the first built-in style, not the current value.
TEST(StyleWork, BaseStyleNameAlone) {
    TMemIniFile Ini(u"/nonexistent/vellumo-test.ini");
    RWorkStyle W = InitStyle();
    W.WorkBaseStyleName = u"ノート";
    W.Vertical = true;
    W.ReadFromIniWorkBaseStyleName(Ini, u"S", 2);
    EXPECT_EQ(W.WorkBaseStyleName, u"標準");
    Ini.WriteString(u"S", u"Sub2_WorkBaseStyleName", u"A4印刷 用紙縦並び");
    Ini.WriteString(u"S", u"Sub2_Vertical", u"0");
    W.ReadFromIniWorkBaseStyleName(Ini, u"S", 2);
    EXPECT_EQ(W.WorkBaseStyleName, u"A4印刷 用紙縦並び");
    EXPECT_TRUE(W.Vertical);
}

TEST(StyleWork, NeedStringAnalyze) {
    const RWorkStyle Base = [] {
        RWorkStyle W = InitStyle();
        W.VlMarkupEnable = W.AozoraMarkupEnable = W.OutlineEnable = W.HeadingIndentEnable = false;
        W.TopOneCharIndentEnable = W.ItemizeNumberEnable = W.CellEnable = false;
        W.HashiraIndentEnable = W.TogakiIndentEnable = W.SerifuIndentEnable = false;
        return W;
    }();
    EXPECT_FALSE(Base.NeedStringAnalyze());
    for (bool RWorkStyle::*Field : {&RWorkStyle::VlMarkupEnable, &RWorkStyle::AozoraMarkupEnable,
                                    &RWorkStyle::TopOneCharIndentEnable, &RWorkStyle::ItemizeNumberEnable,
                                    &RWorkStyle::CellEnable, &RWorkStyle::HashiraIndentEnable,
                                    &RWorkStyle::TogakiIndentEnable, &RWorkStyle::SerifuIndentEnable}) {
        RWorkStyle W = Base;
        W.*Field = true;
        EXPECT_TRUE(W.NeedStringAnalyze());
    }
    RWorkStyle W = Base;
    W.OutlineEnable = true;
    EXPECT_FALSE(W.NeedStringAnalyze());  // headings alone need no per-string pass
    W.HeadingIndentEnable = true;
    EXPECT_TRUE(W.NeedStringAnalyze());
    EXPECT_TRUE(InitStyle().NeedStringAnalyze());
}

TEST(StyleWork, PageNumbersThatChangeWithThePage) {
    struct Row {
        bool Visible;
        const char16_t* Command;
        bool Redraw;
    };
    const Row Rows[] = {
        {true, u"&b&p&b", true}, {true, u"&F &d&b&b", false}, {true, u"&P", false},
        {true, u"&h", true},     {true, u"x&H", true},        {true, u"&i", true},
        {false, u"&p", false},
    };
    for (const Row& R : Rows) {
        RWorkStyle W = InitStyle();
        W.PageNombreHeaderVisible = W.PageNombreFooterVisible = R.Visible;
        W.PageNombreHeaderNombreCommand = W.PageNombreFooterNombreCommand = R.Command;
        EXPECT_EQ(W.GetNeedPageNombreHeaderRedrawInScroll(), R.Redraw) << StringToUtf8(R.Command);
        EXPECT_EQ(W.GetNeedPageNombreFooterRedrawInScroll(), R.Redraw) << StringToUtf8(R.Command);
    }
}

TEST(StyleWork, PaperDivideCountAndMarginPresets) {
    RWorkStyle W = InitStyle();
    const std::pair<TPaperDivideKind, int32_t> Divides[] = {
        {pdkNoDivide, 1}, {pdkDivide2, 2}, {pdkDivide4, 4}, {pdkDivide9, 9}, {static_cast<TPaperDivideKind>(7), 1}};
    for (const auto& [Kind, Count] : Divides) {
        W.PaperDivideKind = Kind;
        EXPECT_EQ(W.GetPaperDivideCount(), Count);
    }
    EXPECT_EQ(W.GetPageMarginSizeKind(), pmskNone);  // 15 on every side
    for (TPageMarginSizeKind K : {pmskBig, pmskNormal, pmskSmall, pmskMinimum}) {
        W.ChangePageMarginSize(K);
        EXPECT_EQ(W.GetPageMarginSizeKind(), K);
    }
    EXPECT_EQ(W.PageMarginTop, 15.0f);  // pmskMinimum: 10, 15, 5, 17
    EXPECT_EQ(W.PageMarginBottom, 17.0f);
    W.ChangePageMarginSize(pmskNone);
    EXPECT_EQ(W.GetPageMarginSizeKind(), pmskMinimum);
    W.PageMarginLeft = 30, W.PageMarginTop = 35, W.PageMarginRight = 25, W.PageMarginBottom = 37.5f;
    EXPECT_EQ(W.GetPageMarginSizeKind(), pmskNone);
}

TEST(StyleWork, PageNumberTemplates) {
    RWorkStyle W = InitStyle();
    EXPECT_EQ(String(NombreTemplates[1]), u"\u2015 &p \u2015");
    EXPECT_EQ(String(NombreTemplates[6]), u"&F \uFF0D &p");
    W.PageNombreFooterNombreCommand = u"&b" + String(NombreTemplates[1]) + u"&b";
    EXPECT_EQ(W.GetNombreTemplateIndex(false, naCenter), 1);
    EXPECT_EQ(W.GetNombreTemplateIndex(false, naLeft), -1);
    EXPECT_TRUE(W.GetNombreTemplateAlignmentIndex(false, naCenter));
    EXPECT_FALSE(W.GetNombreTemplateAlignmentIndex(true, naCenter));  // the header holds "&F &d&b&b"

    W.ChangeNombreTemplate(true, 4, naLeft);
    EXPECT_EQ(W.PageNombreHeaderNombreCommand, u"【&p】&b&b");
    EXPECT_EQ(W.GetNombreTemplateIndex(true, naLeft), 4);
    W.ChangeNombreTemplate(true, 0, naRight);
    EXPECT_EQ(W.PageNombreHeaderNombreCommand, u"&b&b&p");
    W.ChangeNombreTemplate(true, 2, static_cast<TNombleAlignment>(9));  // centred
    EXPECT_EQ(W.PageNombreHeaderNombreCommand, u"&b< &p >&b");
    W.ChangeNombreTemplate(true, 7, naLeft);  // no such template
    EXPECT_EQ(W.PageNombreHeaderNombreCommand, u"&b< &p >&b");
    W.PageNombreHeaderNombreCommand = NombreTemplates[3];
    EXPECT_EQ(W.GetNombreTemplateIndex(true, static_cast<TNombleAlignment>(9)), 3);  // the bare template
}

TEST(StyleWork, FontSizeStepsAndColours) {
    RWorkStyle W = InitStyle();
    W.NormalFontSize = 99.8f;
    W.NormalFontSizeUp();
    EXPECT_FLOAT_EQ(W.NormalFontSize, 100.3f);
    W.NormalFontSize = 100;
    W.NormalFontSizeUp();
    EXPECT_EQ(W.NormalFontSize, 100.0f);
    W.NormalFontSize = 3.2f;
    W.NormalFontSizeDown();
    EXPECT_FLOAT_EQ(W.NormalFontSize, 2.7f);
    W.NormalFontSize = 3;
    W.NormalFontSizeDown();
    EXPECT_EQ(W.NormalFontSize, 3.0f);

    EXPECT_FALSE(W.IsDarkNormalBackColor());
    W.ChangeColor(0xFF000000u, 0xFFFFFFFFu, 0xFFFFAA55u, 0xFFEE6611u);
    EXPECT_EQ(W.SelectFontTextColor, 0xFF000000u);
    EXPECT_EQ(W.SelectFontBackColor, 0xFFFFAA55u);
    EXPECT_EQ(W.CaretColor, 0xFFEE6611u);
    EXPECT_EQ(W.LineNoTextColor, 0xFFFFFFFFu);
    EXPECT_EQ(W.LineNoBackColor, 0xFF000000u);
    EXPECT_EQ(W.GaplineLineProperty.Color, 0xFF7F7F7Fu);
    W.ChangeColor(0xFFFFFFFFu, 0xFF101010u, 0, 0);
    EXPECT_TRUE(W.IsDarkNormalBackColor());
    W.ReflectPaperVisible(true);
    EXPECT_TRUE(W.PaperVisible);
}
