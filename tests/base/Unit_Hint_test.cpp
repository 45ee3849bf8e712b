#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "base/All_File.h"
#include "base/Unit_Hint.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"

// The hint file of this test program ("<program>Hint.ini" beside it), written for the test.
TEST(UnitHint, KeysOfTheHintFile) {
    const std::string file = StringToUtf8(All_ExePath() + All_AppName() + u"Hint.ini");
    {
        std::ofstream out(file, std::ios::binary);
        out << "\xEF\xBB\xBF" << "■コメント=skip\r\n"
            << "\r\n"
            << "abc=\r\n"
            << "plain\r\n"
            << "ABC=upper\r\n"
            << "■hidden=never\r\n"
            << "save=上書き保存します。=そのまま\r\n"
            << "save=second\r\n";
    }
    struct Row { const char16_t* Key; const char16_t* Text; };
    const Row rows[] = {
        {u"abc", u""},                        // "abc=" alone
        {u"plain", u""},                      // a line without "="
        {u"ABC", u"upper"},                   // letter case counts
        {u"Abc", u""},
        {u"■hidden", u""},                    // comment lines are never found
        {u"save", u"上書き保存します。=そのまま"},  // the first line wins; text after the first "="
        {u"none", u""},
        {u"\uFEFF■コメント", u""},             // the byte-order mark is no part of the first line
        {u"", u""},
    };
    for (const Row& r : rows) EXPECT_EQ(GetHintText(r.Key), r.Text);
    ::unlink(file.c_str());
    // Kept for the run once read.
    EXPECT_EQ(GetHintText(u"ABC"), u"upper");

    RHintInfo info;
    info.LoadHintText(u"save");
    EXPECT_EQ(info.HintText, u"上書き保存します。=そのまま");
}

TEST(UnitHint, InitScalesToTheScreen) {
    const int32_t saved = ScreenPixelsPerInch;
    ScreenPixelsPerInch = 144;
    RHintInfo info;
    info.HintText = u"x";
    info.HintStop = true;
    info.Init();
    ScreenPixelsPerInch = saved;
    EXPECT_EQ(info.HintText, u"");
    EXPECT_FALSE(info.HintStop);
    EXPECT_EQ(info.HintFontHeight, 21);
    EXPECT_EQ(info.HintWindowMargin, 15);
    EXPECT_EQ(info.HintLineSpace, 10);
    EXPECT_EQ(info.HintWindowWidth, 2147483647);
    EXPECT_EQ(info.HintWindowPointOnScreen, (TPoint{-1, -1}));
}
