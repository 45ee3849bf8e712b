#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "layout/LayoutTestWindow.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_IniFile.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIni.h"
#include "settings/Edit_StyleWin.h"
#include "settings/Edit_StyleWork.h"

namespace {

String TempFile(const char* Name) { return Utf8ToString(::testing::TempDir()) + Utf8ToString(Name); }

}  // namespace

// A style file is outside input: one huge, negative or broken number in it must neither abort
// nor hold up the program. Every number of the window and every pane is set to the hostile text
// at once (line properties in each item), the file imported, each value checked against its
// option's range, and the style laid out in a window over a short document.
TEST(StyleWin, HostileNumbersAreBroughtIntoRangeAndLaidOut) {
    const char* const Texts[] = {"2147483647", "-2147483648", "1000000", "-1", "0", "99999999999", "1e9", "abc"};
    const Char* const Bases[] = {u"標準", u"原稿用紙印刷", u"A4縦書き3段", u"脚本"};
    const String File = TempFile("vellumo-hostile-style.ini");
    for (const char* Hostile : Texts)
        for (const Char* BaseName : Bases) {
            SCOPED_TRACE(std::string(Hostile) + " " + StringToUtf8(BaseName));
            const String V = Utf8ToString(Hostile);
            {
                TMemIniFile Ini(File);
                Ini.Clear();
                const String Sec = StyleFileSectionName;
                Ini.WriteString(Sec, u"BaseStyleName", BaseName);
                for (int32_t i = 0; i <= LastPaneOption; ++i) {
                    const auto Option = static_cast<TOptionIndex>(i);
                    const int32_t Kind = OptionDefaults[i].Kind;
                    for (int32_t Sub = 0; Sub <= 2; ++Sub) {
                        if (Sub > 0 && !IsPaneOption(i)) continue;
                        const String Key = OptionIndexToIniKey(Option, Sub);
                        if (Kind == ovkInteger || Kind == ovkSingle) Ini.WriteString(Sec, Key, V);
                        if (Kind == ovkLineProperty)
                            Ini.WriteString(Sec, Key, u"1,1," + V + u"," + V + u"," + V + u",FF000000," + V + u",0,0");
                    }
                }
                ASSERT_TRUE(Ini.UpdateFile());
            }
            RWinStyle S;
            ASSERT_TRUE(S.LoadFromFile(File));
            for (int32_t p = 0; p <= S.GetHighWorkPain(); ++p)
                for (int32_t i = 0; i <= LastPaneOption; ++i) {
                    const auto Option = static_cast<TOptionIndex>(i);
                    const RValue Value = IsWindowOption(i) ? S.GetValue(Option) : S.WorkStyles[p].GetValue(Option);
                    ROptionRange R;
                    if (OptionEnumerationCounts[i] > 0) {
                        EXPECT_TRUE(Value.N >= 0 && Value.N < OptionEnumerationCounts[i]) << StringToUtf8(OptionIdentifiers[i]);
                    } else if (GetOptionRange(Option, R)) {
                        const double X = Value.Kind == ovkSingle ? Value.F : Value.N;
                        EXPECT_TRUE(X >= R.Min && X <= R.Max) << StringToUtf8(OptionIdentifiers[i]) << " " << X;
                    } else if (Value.Kind == ovkLineProperty) {
                        EXPECT_TRUE(Value.L.LineWidth <= LineWidthRange.Max && Value.L.Opacity <= LineOpacityRange.Max &&
                                    Value.L.LineWidthRatio <= LineRatioRange.Max && Value.L.PositionRatio >= LineRatioRange.Min)
                            << StringToUtf8(OptionIdentifiers[i]);
                    }
                }
            // Laid out: the partitions, lines and columns of the page are counted and allocated.
            LayoutTestWindow W(BaseName, {u"一行目の文章です。", u"二行目\tタブ", u"［＃改ページ］", u"最後"},
                               TRect{0, 0, 1200, 900}, [&](RWorkStyle& Pane) { Pane = S.WorkStyles[wpMain]; });
            EXPECT_GE(W.Now().LineCountInPage, 0);
            EXPECT_LE(W.Now().LineCountInPartition, 1000);
        }
    DeleteFileAt(File);
}

// Spacing and margins inside their ranges still leave the text on the page: a stored (or typed)
// space of minus the font's size or below hid every line and character, and two edit margins that
// met left no text area, while the document took typing unseen.
TEST(StyleWin, StoredSpacingAndMarginsLeaveTheTextVisible) {
    struct Row {
        const char* Name;
        std::vector<std::pair<String, String>> Keys;
    };
    const Row Rows[] = {
        {"line space far below", {{u"LineSpaceRatio", u"-5000"}}},
        {"line space of minus the font", {{u"LineSpaceRatio", u"-1000"}}},
        {"char space of minus the font", {{u"CharSpaceRatio", u"-1000"}}},
        {"fixed heading spaces", {{u"HeadingFixLineSpaceRatio", u"-1000"}, {u"HeadingFixCharSpaceRatio", u"-1000"}}},
        {"edit margins that meet",
         {{u"EditMarginVisible", u"1"}, {u"EditMarginLeft", u"900"}, {u"EditMarginRight", u"900"},
          {u"EditMarginTop", u"600"}, {u"EditMarginBottom", u"600"}}},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        TMemIniFile Ini(u"/nonexistent/vellumo-test.ini");
        for (const auto& [Key, Text] : R.Keys) Ini.WriteString(u"Style", Key, Text);
        RWorkStyle Base;
        SetDefaultWorkStyle(u"標準", Base);
        RWorkStyle Read;
        Read.ReadFromIni(Ini, u"Style", 0, Base);
        EXPECT_GE(Read.HeadingFixLineSpaceRatio, 0.0f);
        EXPECT_GE(Read.HeadingFixCharSpaceRatio, 0.0f);
        LayoutTestWindow W(u"標準", {u"吾輩は猫である。名前はまだ無い。", u"どこで生れたかとんと見当がつかぬ。"},
                           TRect{0, 0, 1200, 900}, [&](RWorkStyle& Pane) { Pane = Read; });
        const RWorkNow& N = W.Now();
        EXPECT_GE(N.LineHeight, N.FontHeight);
        EXPECT_GE(N.CharWidthCharSpaceWidth, N.CharWidth);
        EXPECT_GE(N.PageWidth - N.PageMarginLeft - N.PageMarginRight, N.PageWidth / 10);
        EXPECT_GE(N.PageHeight - N.PageMarginTop - N.PageMarginBottom, N.PageHeight / 10);
    }
    // Typed in the option editor or a dialog: the same bounds.
    RValue V = GetOptionDefault(oiLineSpaceRatio);
    V.F = -0.5f;
    EXPECT_EQ(ClampOptionValue(oiLineSpaceRatio, V).F, 0.0f);
    V = GetOptionDefault(oiEditMarginLeft);
    V.F = 0.9f;
    EXPECT_FLOAT_EQ(ClampOptionValue(oiEditMarginLeft, V).F, 0.45f);
}
