#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include <sys/stat.h>

#include "TestFiles.h"
#include "base/Unit_Str.h"
#include "platform/Vcl_Encoding.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_Vcl_StyleConvert.h"

namespace {

String Data(const char* Name) { return Utf8ToString(std::string(VELLUMO_TEST_DATA) + "/vellumo2/" + Name); }

class Vellumo2Import : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path.empty());
        List.AllDefaultStyleList();
        ScreenPixelsPerInch = 96;
    }
    AString LastNames(int32_t Count) const {
        AString Names;
        for (int32_t i = List.AllStyleCount() - Count; i < List.AllStyleCount(); ++i)
            Names.push_back(List.AllStyleIndexToStyleName(i));
        return Names;
    }
    // An export file of the given body lines (keys and values), in UTF-16 LE with its mark.
    String WriteReg(const String& Body) {
        const String Name = folder.Name() + u"/styles.reg";
        TBytes Bytes{0xFF, 0xFE};
        const TBytes Text = EncodeText(teUTF16LE, u"Windows Registry Editor Version 5.00\r\n\r\n" + Body).Bytes;
        Bytes.insert(Bytes.end(), Text.begin(), Text.end());
        EXPECT_TRUE(WriteFileAtomic(Name, Bytes));
        return Name;
    }
    const TempFolder folder{"vellumo-v2-"};
    TEditStyleList List{nullptr};
};

RWinStyle Convert(const std::function<void(RVellumo2Style&)>& Change) {
    RVellumo2Style Old;
    Old.Init();
    Change(Old);
    RWinStyle New;
    Vellumo2StyleToWinStyle(Old, New);
    return New;
}

RWorkStyle Default() {
    RWorkStyle W;
    W.Init();
    return W;
}

}  // namespace

// Style00 is a built-in style of Vellumo2 (DefaultIndex 3): skipped; the two made by the user
// are numbered 001 and 002, the second, which stores nothing but its index, by the default name;
// Style04 after the missing 03 is never read. The added styles are the last of the list.
TEST_F(Vellumo2Import, TakesTheUserMadeStylesOfBothEncodings) {
    const int32_t Before = List.AllStyleCount();
    String Message;
    EXPECT_EQ(ImportVellumo2Styles(&List, Data("styles-v5.reg"), &Message), 2) << StringToUtf8(Message);
    EXPECT_EQ(List.AllStyleCount(), Before + 2);
    EXPECT_EQ(LastNames(2), (AString{u"Vellumo2インポート001_縦書き \"小説\"", u"Vellumo2インポート002_旧標準"}));
    const RWinStyle Novel = List.GetWinStyle(u"Vellumo2インポート001_縦書き \"小説\"");
    EXPECT_EQ(Novel.BaseStyleName, u"旧標準スタイル");
    EXPECT_EQ(Novel.WorkStyles[wpMain].WorkBaseStyleName, u"旧標準スタイル");
    EXPECT_NEAR(Novel.WorkStyles[wpMain].NormalFontSize, 10.5, 1e-6);
    EXPECT_TRUE(Novel.WorkStyles[wpMain].NormalFontBold);
    EXPECT_EQ(Novel.WorkStyles[wpMain].PaperDivideKind, pdkDivide2);
    EXPECT_NEAR(Novel.WorkStyles[wpMain].PageNombreFooterDistanceMmY, 15, 1e-6);
    EXPECT_EQ(Novel.WorkStyles[wpMain].PageNombreHeaderNombreCommand, u"&s&b&b");
    EXPECT_FALSE(Novel.WorkStyles[wpMain].PageNombreHeaderVisible);
    EXPECT_EQ(Novel.WorkStyles[wpMain].SymbolColor, 0xFF0000FFu);  // Eof's $00FF0000 is blue

    // A second import adds the same styles again under "_000" names.
    EXPECT_EQ(ImportVellumo2Styles(&List, Data("styles-v5.reg")), 2);
    EXPECT_EQ(LastNames(2), (AString{u"Vellumo2インポート001_縦書き \"小説\"_000", u"Vellumo2インポート002_旧標準_000"}));

    // The ANSI file holds Style00 and Style02: only Style00 is read.
    EXPECT_EQ(ImportVellumo2Styles(&List, Data("styles-gap-ansi.reg")), 1);
    EXPECT_EQ(LastNames(1), AString{u"Vellumo2インポート001_原稿用紙"});
    EXPECT_NEAR(List.GetWinStyle(LastNames(1)[0]).WorkStyles[wpMain].NormalFontSize, 10, 1e-6);
}

// A value stored with the wrong type ends the import before anything is added, and says which
// style and value; so does a file that is missing or too much for the list.
TEST_F(Vellumo2Import, ErrorsAddNothing) {
    const String Prefix = u"[HKEY_CURRENT_USER\\Software\\VlProject\\Vellumo2\\";
    const String Good = Prefix + u"Style00]\r\n\"DefaultIndex\"=dword:ffffffff\r\n";
    struct Case {
        const char16_t* Style01;
        const char16_t* Named;
    };
    const Case Cases[] = {
        {u"\"Name\"=dword:00000001", u"「Name」"},
        {u"\"DefaultIndex\"=\"-1\"", u"「DefaultIndex」"},
        {u"\"LineSpace\"=hex:00,00,00,00", u"「LineSpace」"},
        {u"\"PaperVisible\"=dword:00000001", u"「PaperVisible」"},
        {u"\"Normal\"=hex:01", u"「Normal」"},
        {u"\"GapLineStyle\"=oops", u"「GapLineStyle」"},
    };
    const int32_t Before = List.AllStyleCount();
    for (const Case& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Style01));
        String Message;
        const String File = WriteReg(Good + Prefix + u"Style01]\r\n" + C.Style01 + u"\r\n");
        EXPECT_EQ(ImportVellumo2Styles(&List, File, &Message), -1);
        EXPECT_NE(Message.find(File), String::npos) << StringToUtf8(Message);
        EXPECT_NE(Message.find(u"「Style01」"), String::npos) << StringToUtf8(Message);
        EXPECT_NE(Message.find(C.Named), String::npos) << StringToUtf8(Message);
    }

    // Files that cannot be read: the message names the file and why. A FIFO is refused at once
    // (a plain open would wait for a writer and hold the program).
    const String Fifo = folder.Name() + u"/pipe.reg";
    ASSERT_EQ(::mkfifo(StringToUtf8(Fifo).c_str(), 0600), 0);
    const String NoExport = folder.Name() + u"/settings.reg";
    ASSERT_TRUE(WriteFileAtomic(NoExport, TBytes{'[', 'S', ']', '\n'}));
    const struct {
        String File;
        const char16_t* Reason;
    } Files[] = {
        {Data("no-such-file.reg"), u"ファイルが見つかりません。"},
        {folder.Name(), u"通常のファイルではありません"},
        {Fifo, u"通常のファイルではありません"},
        {NoExport, u"レジストリのエクスポートファイルではありません。"},
    };
    for (const auto& F : Files) {
        String Message;
        EXPECT_EQ(ImportVellumo2Styles(&List, F.File, &Message), -1);
        EXPECT_TRUE(Message.starts_with(u"Vellumo2のスタイルをインポートできませんでした。\r\n" + F.File + u"\r\n"))
            << StringToUtf8(Message);
        EXPECT_NE(Message.find(F.Reason), String::npos) << StringToUtf8(Message);
    }
    String Message;
    EXPECT_EQ(List.AllStyleCount(), Before);

    // Room for one more custom style, two to import: none is added.
    RWinStyle Filler;
    Filler.DefaultWinStyle(u"標準");
    while (List.CustomStyleCount() < CustomStyleMaxCount - 1) {
        Filler.StyleName = u"埋め" + IntToText(List.CustomStyleCount());
        ASSERT_TRUE(List.AddCustomWinStyle(Filler));
    }
    const int32_t Full = List.AllStyleCount();
    Message.clear();
    EXPECT_EQ(ImportVellumo2Styles(&List, Data("styles-v5.reg"), &Message), -1);
    EXPECT_NE(Message.find(Data("styles-v5.reg")), String::npos) << StringToUtf8(Message);
    EXPECT_NE(Message.find(u"500"), String::npos);
    EXPECT_EQ(List.AllStyleCount(), Full);
    EXPECT_EQ(ImportVellumo2Styles(nullptr, Data("styles-v5.reg")), 0);
}

TEST(Vellumo2Convert, SizesAndSpacing) {
    ScreenPixelsPerInch = 96;
    const auto Size = [](bool Paper, double FontSize) {
        return Convert([&](RVellumo2Style& O) {
            O.PaperVisible = Paper;
            O.Normal.FontSize = FontSize;
        });
    };
    EXPECT_NEAR(Size(false, 10).WorkStyles[wpMain].NormalFontSize, 11.1, 1e-5);
    EXPECT_NEAR(Size(true, 10).WorkStyles[wpMain].NormalFontSize, 10, 1e-5);
    // LineSpace 10 mm on paper relative to 10.5 points.
    EXPECT_NEAR(Size(true, 10.5).WorkStyles[wpMain].LineSpaceRatio, 10 * 72 / 25.4 / 10.5, 1e-4);
    // A size of 0 or less is never a divisor: the body takes 12 points, every ratio stays finite.
    for (const double Bad : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(Bad);
        const RWorkStyle W = Size(false, Bad).WorkStyles[wpMain];
        EXPECT_NEAR(W.NormalFontSize, 12 * 1.11, 1e-5);
        EXPECT_TRUE(std::isfinite(W.LineSpaceRatio) && std::isfinite(W.CaretWidthRatio));
        EXPECT_NEAR(W.PageNombreFooterFontSizeRatio, 9.0 / 12, 1e-5);
    }
    // An element's own size of 0 keeps the default ratio instead of a zero one.
    const RWinStyle Rubi = Convert([](RVellumo2Style& O) {
        O.Rubi.Status = 1;
        O.Rubi.FontSize = 0;
    });
    EXPECT_EQ(Rubi.WorkStyles[wpMain].RubiFontSizeRatio, Default().RubiFontSizeRatio);
    // Spacing off paper is relative to LineBase: 8 / (13.32 × 96 / 72 × 0.75).
    EXPECT_NEAR(Size(false, 12).WorkStyles[wpMain].LineTextHeadMarginRatio, 8 / (13.32 * 96 / 72 * 0.75), 1e-4);
}

// The conversion's cases, one changed stored field (or a few) per row.
TEST(Vellumo2Convert, Cases) {
    ScreenPixelsPerInch = 96;
    const RWorkStyle D = Default();
    struct Case {
        const char* Name;
        std::function<void(RVellumo2Style&)> Change;
        std::function<void(const RWinStyle&, const RWorkStyle&)> Check;
    };
    const Case Cases[] = {
        {"header command converted, header hidden by its status",
         [](RVellumo2Style& O) {
             O.HeaderStr = u"&h&b&H&b";
             O.Header.Status = 0;
         },
         [](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_EQ(W.PageNombreHeaderNombreCommand, u"&s&b&H&b");
             EXPECT_FALSE(W.PageNombreHeaderVisible);
         }},
        {"two pages a sheet only in landscape",
         [](RVellumo2Style& O) { O.PaperLevelDivide = 2; },
         [D](const RWinStyle&, const RWorkStyle& W) { EXPECT_EQ(W.PaperDivideKind, D.PaperDivideKind); }},
        {"two pages a sheet in landscape",
         [](RVellumo2Style& O) {
             O.PaperLevelDivide = 2;
             O.Orientation = true;
         },
         [](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_EQ(W.PaperDivideKind, pdkDivide2);
             EXPECT_FALSE(W.PaperPortrait);
         }},
        {"return, tab and end marks all shown: the end mark's colour",
         [](RVellumo2Style& O) {
             O.Return = {1, u"", 0, feNormal, -1, -1, 0, 0, 0x0000FF};
             O.Tab = {1, u"", 0, feNormal, -1, -1, 0, 0, 0x00FF00};
             O.Eof = {1, u"", 0, feNormal, -1, -1, 0, 0, 0xFF0000};
         },
         [](const RWinStyle&, const RWorkStyle& W) { EXPECT_EQ(W.SymbolColor, 0xFF0000FFu); }},
        {"a default background keeps the reset colour, not black",
         [](RVellumo2Style& O) {
             O.Normal.BackColor = Vellumo2DefaultColor;
             O.Normal.TextColor = Vellumo2NoColor;
         },
         [D](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_EQ(W.NormalFontBackColor, D.NormalFontBackColor);
             EXPECT_EQ(W.NormalFontTextColor, D.NormalFontTextColor);
         }},
        {"desktop colours (clWindow, clWindowText) keep the reset colours, not near-black ones",
         [](RVellumo2Style& O) {
             TextToViewInfo(O.Normal, u"1,\"ＭＳ ゴシック\",12,Normal,0,,clWindowText,clWindow,clBtnShadow");
             O.CaretLine.Status = 1;
             O.CaretLine.DecorateColor = O.Normal.DecorateColor;
         },
         [D](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_EQ(W.NormalFontBackColor, D.NormalFontBackColor);
             EXPECT_EQ(W.NormalFontTextColor, D.NormalFontTextColor);
             EXPECT_EQ(W.CaretLineProperty.Color, D.CaretLineProperty.Color);
         }},
        {"a stored colour is taken (BBGGRR to ARGB)",
         [](RVellumo2Style& O) { O.Normal.BackColor = 0x123456; },
         [](const RWinStyle&, const RWorkStyle& W) { EXPECT_EQ(W.NormalFontBackColor, 0xFF563412u); }},
        {"line colours: default is black by rule",
         [](RVellumo2Style& O) {
             O.CaretLine.DecorateColor = Vellumo2DefaultColor;
             O.CaretLine.Decorate = 5;
         },
         [](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_TRUE(W.CaretLineVisible);
             EXPECT_EQ(W.CaretLineProperty.Color, AlphaColorBlack);
             EXPECT_EQ(W.CaretLineProperty.LineKind, lkHand);
         }},
        {"a hidden caret is black; a default caret colour keeps the reset value",
         [](RVellumo2Style& O) { O.FreeCaret = true; },
         [D](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_EQ(W.FreeCaretColor, AlphaColorBlack);
             EXPECT_EQ(W.CaretColor, D.CaretColor);
         }},
        {"a width of 0 or less is no width: the standard ratio",
         [](RVellumo2Style& O) {
             O.FootNote.Status = 1;
             O.FootNote.LineWidth = -1;
             O.Find.LineWidth = 2;
         },
         [](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_FLOAT_EQ(W.NoteTargetLineProperty.LineWidthRatio, 0.05f);
             EXPECT_NEAR(W.FindFontLineProperty.LineWidthRatio, 2 / (13.32 * 96 / 72 * 0.75), 1e-5);
         }},
        {"paper hidden: the stored header and footer distances are not written",
         [](RVellumo2Style& O) {
             O.HeaderStr = u"&F";
             O.HeaderDistanceX = 30;
         },
         [D](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_TRUE(W.PageNombreHeaderVisible);
             EXPECT_EQ(W.PageNombreHeaderDistanceMmX, D.PageNombreHeaderDistanceMmX);
             EXPECT_EQ(W.PageNombreHeaderDistanceRatioX, D.PageNombreHeaderDistanceRatioX);
             EXPECT_EQ(W.PageNombreFooterDistanceMmY, D.PageNombreFooterDistanceMmY);
         }},
        {"file name on a divided sheet: one header a sheet, from the footer when the header has none",
         [](RVellumo2Style& O) {
             O.PaperLevelDivide = 2;
             O.PaperVerticalDivide = 2;
             O.FooterStr = u"&f&b&p";
         },
         [](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_TRUE(W.PageNombreIsOnlyOneOnPaperDivide);
             EXPECT_EQ(W.PaperDivideKind, pdkDivide4);
         }},
        {"numbers outside their options' ranges are brought in",
         [](RVellumo2Style& O) {
             O.PartationCount = 100000;
             O.RatioValue = 99999;
             O.ColumnCountAuto = false;
             O.ColumnCount = 2000000000;
             O.StartPageNo = INT32_MIN;
             O.TabLength = -7;
         },
         [](const RWinStyle&, const RWorkStyle& W) {
             for (const auto& [Option, Value] : {std::pair{oiPartitionCount, W.PartitionCount}, {oiZoom, W.Zoom},
                                                  {oiWrapHankakuLength, W.WrapHankakuLength},
                                                  {oiPageNombrePageNumberStartOffset, W.PageNombrePageNumberStartOffset},
                                                  {oiTabLength, W.TabLength}}) {
                 ROptionRange Range;
                 ASSERT_TRUE(GetOptionRange(Option, Range)) << Option;
                 EXPECT_GE(Value, Range.Min) << Option;
                 EXPECT_LE(Value, Range.Max) << Option;
             }
             EXPECT_EQ(W.WrapKind, wrLength);
         }},
        {"a stored number that is no number changes nothing",
         [](RVellumo2Style& O) {
             O.LineSpace = std::numeric_limits<double>::infinity();
             O.MarginLeft = std::numeric_limits<double>::quiet_NaN();
         },
         [D](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_EQ(W.LineSpaceRatio, D.LineSpaceRatio);
             EXPECT_EQ(W.PageMarginLeft, D.PageMarginLeft);
         }},
        {"script gap lines bring the script outline (headings off, so its font stays)",
         [](RVellumo2Style& O) {
             O.Heading.Status = 0;
             O.GapLine.Status = 1;
             O.GaplineStyle = 2;
         },
         [](const RWinStyle&, const RWorkStyle& W) {
             EXPECT_EQ(W.GaplineKind, gkDaihon);
             EXPECT_EQ(W.OutlineKind, okDaihon);
             EXPECT_EQ(W.HeadingBodyFontName, u"ＭＳ ゴシック");
         }},
        {"line numbers every five lines; name and version",
         [](RVellumo2Style& O) {
             O.LineInfoInterval = 5;
             O.Name = u"私の";
             O.Version = 2.5;
         },
         [](const RWinStyle& N, const RWorkStyle& W) {
             EXPECT_EQ(W.LineNoKind, blnk5LineNo);
             EXPECT_EQ(N.StyleName, u"私の");
             EXPECT_EQ(N.Version, u"2.50");
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const RWinStyle New = Convert(C.Change);
        C.Check(New, New.WorkStyles[wpMain]);
    }
}
