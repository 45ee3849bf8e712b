#include <gtest/gtest.h>

#include <malloc.h>

#include "LayoutTestWindow.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/Unit_FontData.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"

namespace {

String Repeat(const String& S, int32_t N) {
    String R;
    for (int32_t I = 0; I < N; ++I) R += S;
    return R;
}

// Manuscript paper (20 characters a line) reading both markup notations, notes shown.
LayoutTestWindow Manuscript(const std::vector<String>& Text, TNotemarkPosition NotePosition = npnTopLineSpace) {
    return LayoutTestWindow(u"原稿用紙印刷", Text, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
        S.VlMarkupEnable = S.AozoraMarkupEnable = true;
        S.NoteEnable = S.NotemarkVisible = true;
        S.NotemarkPosition = NotePosition;
        S.OutlineEnable = false;
    });
}

// A ruby whose base crosses the end of a line is divided in proportion to its base characters:
// the first row keeps two of its three characters over the base's first character, the second
// row starts with the rest at its first character.
TEST(ViewTables, RubyDividedAcrossRows) {
    LayoutTestWindow W = Manuscript({Repeat(u"あ", 19) + u"[<0]漢字[>0=rbかんじ]です"});
    TEditWorkView& V = *W.Work().View;
    ASSERT_GE(W.Work().Analyze->LineCount(), 2);
    ASSERT_EQ(V.GetViewCharLength(pnBody, 0), 20);
    ASSERT_EQ(V.GetViewLineRubiCount(pnBody, 0), 1);
    const RViewRubi First = V.GetViewRubi(pnBody, 0, 0);
    EXPECT_EQ(First.TargetStartCharIndex, 20);
    EXPECT_EQ(First.TargetEndCharIndex, 20);
    EXPECT_EQ(First.RubiStr, u"かん");
    ASSERT_EQ(V.GetViewLineRubiCount(pnBody, 1), 1);
    const RViewRubi Second = V.GetViewRubi(pnBody, 1, 0);
    EXPECT_EQ(Second.TargetStartCharIndex, 1);
    EXPECT_EQ(Second.TargetEndCharIndex, 1);
    EXPECT_EQ(Second.RubiStr, u"じ");
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 20).ContinueKind, cnkStart);
}

// A base that wraps over three rows (and a reading longer than it) keeps its whole reading: each
// row has its share over its own characters, and a click on a later row's part lands on that
// row's first base character.
TEST(ViewTables, RubyOverABaseOfThreeRows) {
    const String Reading = Repeat(u"じゅげむ", 15);  // 60 over a base of 45
    LayoutTestWindow W = Manuscript({u"あ｜" + Repeat(u"寿限無", 15) + u"《" + Reading + u"》です"});
    TEditWorkView& V = *W.Work().View;
    ASSERT_GE(W.Work().Analyze->LineCount(), 3);
    String Whole;
    // First and last base character of each row, and the reading's characters over them (in
    // proportion to the base characters left: 19 of 45, 20 of 26, the last 6).
    const int32_t Spans[3][3] = {{2, 20, 25}, {1, 20, 27}, {1, 6, 8}};
    for (int32_t L = 0; L < 3; ++L) {
        SCOPED_TRACE("row " + std::to_string(L));
        ASSERT_EQ(V.GetViewLineRubiCount(pnBody, L), 1);
        const RViewRubi R = V.GetViewRubi(pnBody, L, 0);
        EXPECT_EQ(R.TargetStartCharIndex, Spans[L][0]);
        EXPECT_EQ(R.TargetEndCharIndex, Spans[L][1]);
        EXPECT_EQ(GetCharLength(R.RubiStr), Spans[L][2]);
        EXPECT_EQ(R.TargetStartElementIndex, W.Work().Analyze->LineInfoList()->StartElement(L) + (L == 0 ? 2 : 0));
        Whole += R.RubiStr;
    }
    EXPECT_EQ(Whole, Reading);
}

// A base whose bar stands before a note (the note hidden, its run opening on the next character)
// carries its reading from its first shown character; a bar quoted inside a note opens no base.
TEST(ViewTables, RubyWhoseBaseOpensOnANote) {
    struct Case {
        const char16_t* Text;
        int32_t First, Last;  // the base's characters
        const char16_t* Reading;
    };
    const Case Cases[] = {
        {u"Ｂ｜［＃縦中横］29［＃縦中横終わり］《にじゅうく》です", 2, 3, u"にじゅうく"},
        {u"あ｜［＃太字］青空［＃太字終わり］文庫《あおぞらぶんこ》", 2, 5, u"あおぞらぶんこ"},
        // The bar quoted in the note between base and reading is no bar of the text.
        {u"人間は考える｜蘆［＃「考える｜蘆」は太字］《あし》", 7, 7, u"あし"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(StringToUtf8(C.Text));
        LayoutTestWindow W = Manuscript({C.Text});
        TEditWorkView& V = *W.Work().View;
        ASSERT_EQ(V.GetViewLineRubiCount(pnBody, 0), 1);
        const RViewRubi R = V.GetViewRubi(pnBody, 0, 0);
        EXPECT_EQ(R.TargetStartCharIndex, C.First);
        EXPECT_EQ(R.TargetEndCharIndex, C.Last);
        EXPECT_EQ(R.RubiStr, C.Reading);
        EXPECT_EQ(V.GetViewChar(pnBody, 0, C.First).ContinueKind, C.First == C.Last ? cnkOne : cnkStart);
    }
}

// With the Aozora and the web-novel notations both on, the ruby both write alike is one ruby,
// whichever bar begins its base; the web-novel emphasis still shows.
TEST(ViewTables, RubyOfBothNotationsIsOneRuby) {
    struct {
        String Text;
        int32_t Rubies;
        String First;
    } Rows[] = {
        {u"｜圧《おさ》える", 1, u"おさ"},
        {u"|圧《おさ》える", 1, u"おさ"},
        {u"漢字《かんじ》と｜本《ほん》", 2, u"かんじ"},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(StringToUtf8(Row.Text));
        LayoutTestWindow W(u"原稿用紙印刷", {Row.Text}, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.AozoraMarkupEnable = S.NovelMarkupEnable = true;
            S.NovelKind = nlkKakuyomu;
            S.OutlineEnable = false;
        });
        TEditWorkView& V = *W.Work().View;
        ASSERT_EQ(V.GetViewLineRubiCount(pnBody, 0), Row.Rubies);
        EXPECT_EQ(V.GetViewRubi(pnBody, 0, 0).RubiStr, Row.First);
    }
}

// The Aozora notation's long repeat marks show as the marks they stand for, and a gaiji in a ruby
// reading as its character, in both directions.
TEST(ViewTables, AozoraMarksShowAsTheyRead) {
    for (const char16_t* Style : {u"標準", u"縦書き"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        LayoutTestWindow W(Style, {u"しゃこ《※［＃「王＋車」、U+2496D、第4巻-23-13］琥》と見る／＼また／″＼"},
                           TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
                               S.AozoraMarkupEnable = true;
                               S.OutlineEnable = false;
                           });
        TEditWorkView& V = *W.Work().View;
        String Shown;
        for (int32_t I = 1; I <= V.GetViewCharLength(pnBody, 0); ++I) Shown += V.GetViewOneChar(pnBody, 0, I);
        EXPECT_EQ(Shown, u"しゃこと見る〱また〲");
        ASSERT_EQ(V.GetViewLineRubiCount(pnBody, 0), 1);
        EXPECT_EQ(V.GetViewRubi(pnBody, 0, 0).RubiStr, u"\U0002496D琥");
    }
}

// A side line over a line end becomes two decoration lines: the first closed with the wrap-bottom
// mark, the second opened with the wrap-top mark; the characters run start, middle, end.
TEST(ViewTables, DecorationLineAcrossRows) {
    LayoutTestWindow W = Manuscript({Repeat(u"あ", 18) + u"猫犬猿［＃「猫犬猿」に傍線］"});
    TEditWorkView& V = *W.Work().View;
    ASSERT_EQ(V.GetViewLineDecoLineCount(pnBody, 0), 1);
    const RViewDecoLine A = V.GetViewDecoLine(pnBody, 0, 0);
    EXPECT_EQ(A.StartCharIndex, 19);
    EXPECT_EQ(A.EndCharIndex, 20);
    EXPECT_EQ(A.WrapPositionKind, wpkWrapBottom);
    ASSERT_EQ(V.GetViewLineDecoLineCount(pnBody, 1), 1);
    const RViewDecoLine B = V.GetViewDecoLine(pnBody, 1, 0);
    EXPECT_EQ(B.StartCharIndex, 1);
    EXPECT_EQ(B.EndCharIndex, 1);
    EXPECT_EQ(B.WrapPositionKind, wpkWrapTop);
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 19).ContinueKind, cnkStart);
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 20).ContinueKind, cnkMiddle);
    EXPECT_EQ(V.GetViewChar(pnBody, 1, 1).ContinueKind, cnkEnd);
}

// A note target carries its mark on its first character, or on its last when the mark stands
// in the line; every character of the target carries the note's number.
TEST(ViewTables, NoteMarks) {
    struct Case { TNotemarkPosition Position; bool MarkFirst, MarkLast; };
    const Case Cases[] = {{npnTopLineSpace, true, false}, {npnBottomInLine, false, true}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Manuscript({u"前[<0]注記対象[>0=nt説明]後"}, C.Position);
        TEditWorkView& V = *W.Work().View;
        const RViewChar First = V.GetViewChar(pnBody, 0, 2), Last = V.GetViewChar(pnBody, 0, 5);
        EXPECT_EQ(First.NoteMark, C.MarkFirst);
        EXPECT_EQ(Last.NoteMark, C.MarkLast);
        EXPECT_GT(First.NoteNumber, 0);
        EXPECT_EQ(Last.NoteNumber, First.NoteNumber);
        EXPECT_FALSE(V.GetViewChar(pnBody, 0, 1).NoteTarget);
    }
}

// A run of small upper characters is numbered and knows its whole text.
TEST(ViewTables, SmallCharacterRun) {
    LayoutTestWindow W = Manuscript({u"Ｘ２３［＃「２３」は上付き小文字］＝"});
    TEditWorkView& V = *W.Work().View;
    const RViewChar A = V.GetViewChar(pnBody, 0, 2), B = V.GetViewChar(pnBody, 0, 3);
    EXPECT_TRUE(A.Status.Contains(csSmallUpper));
    EXPECT_EQ(A.SmallChar.No, 1);
    EXPECT_EQ(B.SmallChar.No, 2);
    EXPECT_EQ(A.SmallChar.Length, 2);
    EXPECT_EQ(B.SmallChar.AllStr, u"２３");
    EXPECT_FALSE(V.GetViewChar(pnBody, 0, 1).Status.Contains(csSmallUpper));
}

// The body rows take the vertical-glyph corrections the pane worked out for its body font: a
// closing lenticular bracket the font draws lying down is turned, in vertical writing only.
TEST(ViewTables, BodyRowsTakeThePaneFontsVerticalCorrections) {
    const FakeFontDataScope Fonts(
        [](const String& Name, RFontData& D) { D.DW_VKakkoUkeRotate90Enable = Name == u"VellumoTestLyingBracket"; });
    for (const bool Vertical : {true, false}) {
        LayoutTestWindow W(u"標準", {u"【あ】"}, TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
            S.NormalFontName = u"VellumoTestLyingBracket";
            S.Vertical = Vertical;
        });
        const RViewChar C = W.Work().View->GetViewChar(pnBody, 0, 3);
        ASSERT_EQ(C.OneChar, u"】");
        EXPECT_EQ(C.Status.Contains(csCharRotate90), Vertical);
        EXPECT_FALSE(W.Work().View->GetViewChar(pnBody, 0, 2).Status.Contains(csCharRotate90));
    }
}

// Readers outside the table give the neutral answers; rows outside the edit range stay empty and
// uncached; built rows are cached and their paragraph flagged.
TEST(ViewTables, ReadersAndCaches) {
    LayoutTestWindow W = Manuscript({u"一行目", u"二行目", u"三行目"});
    TEditWorkView& V = *W.Work().View;
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 0).OneChar, u"");
    EXPECT_EQ(V.GetViewChar(pnBody, 0, 4).OneChar, u"");
    EXPECT_EQ(V.GetViewOneChar(pnBody, 1, 1), u"二");
    EXPECT_EQ(V.GetViewCharLength(pnBody, 1000), -1);
    EXPECT_EQ(V.GetViewLineRubiCount(pnBody, 1000), 0);
    EXPECT_EQ(V.GetViewCharLength(pnFileTab, 0), -1);
    EXPECT_EQ(V.GetHeadingFixViewCharLength(), 0);
    V.ReflectViewHankakuLengthCash(1, 9);
    V.ReflectViewHankakuLengthCash(1000, 9);
    EXPECT_EQ(V.GetViewHankakuLength(1), 9);
    EXPECT_EQ(V.GetViewHankakuLength(1000), -1);
    V.SetViewLineNoTextWidthCash(pnBody, 2, 31);
    V.SetViewLineNoTextWidthCash(pnSidebar, 0, 31);
    EXPECT_EQ(V.GetViewLineNoTextWidthCash(pnBody, 2), 31);
    EXPECT_EQ(V.GetViewLineNoTextWidthCash(pnSidebar, 0), 0);
    EXPECT_TRUE(W.Work().Analyze->LineInfoList()->ViewLineCashExists(2));
    EXPECT_TRUE(W.Work().Analyze->StringInfoList()->GetViewCashEnable(2));

    W.Work().Analyze->LineInfoList()->ClearAllViewLineCash();
    for (int32_t S = 0; S < 3; ++S) W.Work().Analyze->StringInfoList()->SetViewCashEnable(S, false);
    W.Work().StartEnd->FEditStartLineNo = 1;
    W.Work().StartEnd->FEditEndLineNo = 1;
    V.RefreshViewTableBody();
    EXPECT_EQ(V.GetViewCharLength(pnBody, 0), 0);
    EXPECT_EQ(V.GetViewCharLength(pnBody, 1), 3);
    EXPECT_FALSE(W.Work().Analyze->LineInfoList()->ViewLineCashExists(0));
    EXPECT_TRUE(W.Work().Analyze->LineInfoList()->ViewLineCashExists(1));
}

// Keywords of the document's option file are marked in the keyword colours, also over a line
// end, only while the style marks keywords and the option file exists; find hits follow the
// writer's find options (letter case folded unless it is to be told apart).
TEST(ViewTables, KeywordsAndFindHits) {
    struct Case { bool KeywordEnable, OptionFile, CaseApart, Keyword, Find; };
    const Case Cases[] = {
        {true, true, false, true, true},
        {true, false, false, false, true},
        {false, true, true, false, false},
    };
    const bool CaseApart = AppOption().FindOptionUpLowCase;
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        LayoutTestWindow W = Manuscript({Repeat(u"あ", 19) + u"猫犬です ABC"});
        RWorkStyle& S = W.Win.WinStyle.WorkStyles[wpMain];
        S.KeywordFontEnable = C.KeywordEnable;
        S.KeywordFontTextColor = 0xFF112233;
        S.FindFontEnable = true;
        TEditFileOption& Option = *W.Doc->Option();
        Option.Keyword()->Add(u"");
        Option.Keyword()->Add(u"猫犬");
        Option.SetIniFileExists(C.OptionFile);
        W.Win.FindText = u"abc";
        AppOption().FindOptionUpLowCase = C.CaseApart;
        W.Win.ReflectWinStyle(true);
        TEditWorkView& V = *W.Work().View;
        for (const RViewChar& K : {V.GetViewChar(pnBody, 0, 20), V.GetViewChar(pnBody, 1, 1)}) {
            EXPECT_EQ(K.Status.Contains(csKeyWord), C.Keyword);
            if (C.Keyword) { EXPECT_EQ(K.TextColor, 0xFF112233u); }
        }
        EXPECT_FALSE(V.GetViewChar(pnBody, 1, 2).Status.Contains(csKeyWord));
        for (int32_t J = 5; J <= 7; ++J) EXPECT_EQ(V.GetViewChar(pnBody, 1, J).Status.Contains(csFind), C.Find);
    }
    AppOption().FindOptionUpLowCase = CaseApart;
}

// A horizontal page with level headings, keywords marked and an option file with the keyword.
std::unique_ptr<LayoutTestWindow> Outlined(const std::function<void(RWorkStyle&)>& More = nullptr) {
    auto W = std::make_unique<LayoutTestWindow>(u"標準",
                                                 std::vector<String>{u"□第一章", u"本文の猫", u"□第二章の猫", u"あとがき"},
                                                 TRect{0, 0, 1200, 900}, [&](RWorkStyle& S) {
                                                     S.Vertical = false;
                                                     S.OutlineEnable = true;
                                                     S.OutlineKind = okLevelHeader;
                                                     S.OutlineKindLevelHeaderText = u"□,□□";
                                                     S.KeywordFontEnable = true;
                                                     if (More) More(S);
                                                 });
    W->Doc->Option()->Keyword()->Add(u"猫");
    W->Doc->Option()->SetIniFileExists(true);
    return W;
}

// The sidebar lists the document's bookmarks or the outline's headings, marks keywords in the
// sidebar's keyword colours and measures its lines horizontally in the sidebar part's font
// without character spaces. Find hits are listed by the find engine: none yet. A hidden sidebar
// has no lines but keeps the old rows.
TEST(ViewTables, SidebarLines) {
    const std::unique_ptr<LayoutTestWindow> Window = Outlined();
    LayoutTestWindow& W = *Window;
    TEditFileOption& Option = *W.Doc->Option();
    for (int32_t S : {3, 1, 9}) Option.AddBookmark(S);  // 9 lies beyond the document
    W.Win.SidebarCust.FontName = W.Work().WorkStyle.NormalFontName;
    W.Win.SidebarCust.FontHeight = 16;
    // The sidebar marks keywords in the window's colours, which the main pane's style gives it
    // as the style is applied (before the sidebar's rows are made).
    W.Work().WorkStyle.KeywordFontTextColor = 0xFF445566;
    TEditWorkView& V = *W.Work().View;
    TEditWorkWrap& Wrap = *W.Work().Wrap;
    auto Show = [&](TSidebarKind Kind, bool Shown) {
        W.Win.Now.SidebarKind = Kind;
        W.Win.Now.ShowSidebar = Shown;
        W.Win.ReflectWorkStyle(&W.Work(), true);
    };
    struct Case { TSidebarKind Kind; std::vector<String> Texts; int32_t KeywordLine, KeywordChar; };
    const Case Cases[] = {
        {sbBookmark, {u"本文の猫", u"あとがき", u""}, 0, 4},
        {sbOutline, {u"第一章", u"第二章の猫"}, 1, 5},
        {sbFind, {}, -1, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(&C - Cases);
        Show(C.Kind, true);
        ASSERT_EQ(W.Win.Now.SidebarLineCount, static_cast<int32_t>(C.Texts.size()));
        for (int32_t L = 0; L < static_cast<int32_t>(C.Texts.size()); ++L) {
            EXPECT_EQ(V.GetSidebarViewText(L), C.Texts[L]);
            EXPECT_EQ(V.GetSidebarViewCharLength(L), GetCharLength(C.Texts[L]));
            if (C.Texts[L].empty()) continue;
            EXPECT_EQ(Wrap.GetCharSize(pnSidebar, L, 1).Height, 16);
            EXPECT_GT(Wrap.GetCharSize(pnSidebar, L, 1).Width, 0);
            int32_t Widths = 0;
            for (int32_t J = 1; J <= V.GetSidebarViewCharLength(L); ++J) Widths += Wrap.GetCharSize(pnSidebar, L, J).Width;
            EXPECT_EQ(Wrap.TotalTextWidthWithCharSpace(pnSidebar, L), Widths);
        }
        EXPECT_EQ(V.GetSidebarViewText(static_cast<int32_t>(C.Texts.size())), u"");
        if (C.KeywordLine >= 0) {
            const RViewChar K = V.GetViewChar(pnSidebar, C.KeywordLine, C.KeywordChar);
            EXPECT_TRUE(K.Status.Contains(csKeyWord));
            EXPECT_EQ(K.TextColor, 0xFF445566u);
            EXPECT_FALSE(V.GetViewChar(pnSidebar, C.KeywordLine, 1).Status.Contains(csKeyWord));
        }
    }
    Show(sbBookmark, true);
    Show(sbBookmark, false);
    V.RefreshViewTableSidebar();
    EXPECT_EQ(W.Win.Now.SidebarLineCount, 0);
    EXPECT_EQ(V.GetSidebarViewText(1), u"あとがき");
}

// In a screenplay's outline a scene without a number has a line of its own: the attributes of the
// scene after it go to that scene's line, not to the line of the scene number it would have.
TEST(ViewTables, ScreenplayOutlineLines) {
    LayoutTestWindow W(u"脚本印刷", {u"○駅前", u"台詞", u"□回想", u"本文", u"○公園の猫"});
    ASSERT_TRUE(W.Now().HeadingIsSceneNumber);
    W.Win.WinStyle.WorkStyles[wpMain].KeywordFontEnable = true;
    W.Doc->Option()->Keyword()->Add(u"猫");
    W.Doc->Option()->SetIniFileExists(true);
    W.Win.SidebarCust.FontHeight = 16;
    W.Win.ReflectWinStyle(true);
    W.Win.Now.SidebarKind = sbOutline;
    W.Win.Now.ShowSidebar = true;
    W.Win.ReflectWorkStyle(&W.Work(), true);
    TEditWorkView& V = *W.Work().View;
    ASSERT_EQ(W.Win.Now.SidebarLineCount, 3);
    const String Last = V.GetSidebarViewText(2);
    ASSERT_NE(Last.find(u"公園の猫"), String::npos);
    const int32_t Cat = GetCharLength(Last);
    EXPECT_TRUE(V.GetViewChar(pnSidebar, 2, Cat).Status.Contains(csKeyWord));
    for (int32_t J = 1; J <= V.GetSidebarViewCharLength(1); ++J)
        EXPECT_FALSE(V.GetViewChar(pnSidebar, 1, J).Status.Contains(csKeyWord));
}

// The fixed heading's line: the chapter's heading, keywords in the heading band's colours,
// measured in the band's font.
TEST(ViewTables, FixedHeadingLine) {
    const std::unique_ptr<LayoutTestWindow> Window = Outlined([](RWorkStyle& S) {
        S.HeadingFixVisible = true;
        S.HeadingFixDirection = drTop;
        S.HeadingFixKeywordTextColor = 0xFF778899;
    });
    TWork& Work = Window->Work();
    ASSERT_TRUE(Work.Now.HeadingFixVisible);
    ASSERT_TRUE(Work.Wrap->ViewCharSizeSpaceTableHeadingFix);
    Work.Now.HeadingStringNo = 2;
    Work.View->RefreshViewTableHeadingFix();
    Work.Wrap->RefreshCharSizeHeadingFix();
    const String Text = Work.View->GetHeadingFixViewText();
    ASSERT_NE(Text.find(u"第二章の猫"), String::npos);
    const int32_t Cat = Work.View->GetHeadingFixViewCharLength();
    const RViewChar K = Work.View->GetViewChar(pnHeadingFix, 0, Cat);
    EXPECT_EQ(K.OneChar, u"猫");
    EXPECT_TRUE(K.Status.Contains(csKeyWord));
    EXPECT_EQ(K.TextColor, 0xFF778899u);
    EXPECT_EQ(Work.Wrap->GetCharSize(pnHeadingFix, 0, Cat).Height, Work.Now.HeadingFixFontHeight);
    EXPECT_NE(Work.Now.HeadingFixFontHeight, Work.Now.FontHeight);
}

// With number headers the fixed heading and the outline show the heading without its number, and
// a keyword lands on its own characters there: the number is hidden as the shown text leaves it
// out. A paragraph that is no heading keeps its number.
TEST(ViewTables, NumberHeadersHiddenInTheBandAndTheOutline) {
    LayoutTestWindow W(u"標準", {u"1.猫の章です", u"本文", u"2.第二章の猫"}, TRect{0, 0, 1200, 900},
                       [](RWorkStyle& S) {
                           S.Vertical = false;
                           S.OutlineEnable = true;
                           S.OutlineKind = okNumberHeader;
                           S.KeywordFontEnable = true;
                           S.HeadingFixVisible = true;
                           S.HeadingFixDirection = drTop;
                       });
    W.Doc->Option()->Keyword()->Add(u"猫");
    W.Doc->Option()->SetIniFileExists(true);
    W.Win.SidebarCust.FontHeight = 16;
    W.Win.Now.SidebarKind = sbOutline;
    W.Win.Now.ShowSidebar = true;
    W.Win.ReflectWorkStyle(&W.Work(), true);
    TEditWorkView& V = *W.Work().View;
    ASSERT_EQ(W.Win.Now.SidebarLineCount, 2);
    // Which characters of a row are marked as the keyword, as "K" and ".".
    const auto Marks = [&](TPain Pain, int32_t Line, int32_t Count) {
        std::string Out;
        for (int32_t J = 1; J <= Count; ++J) Out += V.GetViewChar(Pain, Line, J).Status.Contains(csKeyWord) ? 'K' : '.';
        return Out;
    };
    EXPECT_EQ(V.GetSidebarViewText(0), u"猫の章です");
    EXPECT_EQ(Marks(pnSidebar, 0, V.GetSidebarViewCharLength(0)), "K....");
    EXPECT_EQ(V.GetSidebarViewText(1), u"第二章の猫");
    EXPECT_EQ(Marks(pnSidebar, 1, V.GetSidebarViewCharLength(1)), "....K");
    TWork& Work = W.Work();
    Work.Now.HeadingStringNo = 2;
    V.RefreshViewTableHeadingFix();
    EXPECT_EQ(V.GetHeadingFixViewText(), u"第二章の猫");
    EXPECT_EQ(Marks(pnHeadingFix, 0, V.GetHeadingFixViewCharLength()), "....K");
}

// What a page shows of its rows: texts, characters' marks, ruby and decoration spans.
std::string PageSnapshot(TEditWorkView& V, int32_t FirstLine, int32_t Lines) {
    std::string Out;
    for (int32_t L = FirstLine; L < FirstLine + Lines; ++L) {
        const int32_t N = V.GetViewCharLength(pnBody, L);
        Out += std::to_string(N) + ":";
        for (int32_t C = 1; C <= N; ++C) {
            const RViewChar X = V.GetViewChar(pnBody, L, C);
            Out += StringToUtf8(X.OneChar) + std::to_string(X.ContinueKind) +
                   (X.Status.Contains(csRubi) ? "r" : "") + (X.Status.Contains(csBosen) ? "b" : "") +
                   (X.Status.Contains(csBold) ? "B" : "");
        }
        for (int32_t R = 0; R < V.GetViewLineRubiCount(pnBody, L); ++R) {
            const RViewRubi Rubi = V.GetViewRubi(pnBody, L, R);
            Out += " rb" + std::to_string(Rubi.TargetStartCharIndex) + "-" + std::to_string(Rubi.TargetEndCharIndex) +
                   StringToUtf8(Rubi.RubiStr);
        }
        for (int32_t D = 0; D < V.GetViewLineDecoLineCount(pnBody, L); ++D) {
            const RViewDecoLine Deco = V.GetViewDecoLine(pnBody, L, D);
            Out += " dl" + std::to_string(Deco.StartCharIndex) + "-" + std::to_string(Deco.EndCharIndex) + "/" +
                   std::to_string(Deco.WrapPositionKind);
        }
        Out += "\n";
    }
    return Out;
}

// Paging through a document longer than the view-line cache holds drops the laid-out lines of
// the first pages; paging back shows them exactly as they were first laid out, rubies and side
// lines over line ends included, and the cache stays within its bound all the way.
TEST(ViewTables, PagesLaidOutAgainAfterTheCacheDroppedThem) {
    std::vector<String> Text;
    for (int32_t I = 0; I < 2400; ++I)
        Text.push_back(Repeat(u"あ", I % 37) + u"｜吾輩《わがはい》は猫である。名前は［＃「名前」に傍線］まだ" +
                       u"［＃太字］無い［＃太字終わり］。" + Repeat(u"い", 40 + I % 23));
    LayoutTestWindow W(u"縦書き", Text, TRect{0, 0, 1200, 900},
                       [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
    TWork& Work = W.Work();
    TEditWorkView& V = *Work.View;
    TLineInfoList& Lines = *Work.Analyze->LineInfoList();
    const int32_t Shown = Work.StartEnd->ViewLineCount();
    ASSERT_GT(Shown, 5);
    const std::string First = PageSnapshot(V, 0, Shown);
    ASSERT_NE(First.find(" rb"), std::string::npos);
    ASSERT_NE(First.find(" dl"), std::string::npos);
    TEditWorkScroll& Scroll = *Work.Scroll;
    int32_t Most = 0;
    // Two pages a step: every other page is laid out, the cache fills all the same.
    for (int32_t Volume = 0; Volume <= Scroll.MaxScrollVolumeLine(); Volume += 2 * Work.Now.PartitionWidth) {
        Scroll.SetScrollLineVolume(Volume);
        Most = std::max(Most, Lines.ViewLineCashCount());
    }
    EXPECT_FALSE(Lines.ViewLineCashExists(0));
    EXPECT_LT(Most, Lines.Count() / 4);
    Scroll.SetScrollLineVolume(0);
    ASSERT_EQ(Work.StartEnd->ViewStartLineNo(), 0);
    EXPECT_EQ(PageSnapshot(V, 0, Shown), First);
}

// An unwrapped paragraph of a million characters opens: its line's characters hold no copy of
// the line each (which took the square of its length), so the view's memory grows with the
// paragraph's length alone.
TEST(ViewTables, MillionCharacterUnwrappedParagraphOpens) {
    const int32_t Length = 1000000;
    String Paragraph;
    for (int32_t I = 0; static_cast<int32_t>(Paragraph.size()) < Length; ++I) Paragraph += u"吾輩は猫である。名前はまだ無い。";
    Paragraph.resize(static_cast<size_t>(Length));
    const size_t Before = mallinfo2().uordblks + mallinfo2().hblkhd;
    LayoutTestWindow W(u"シンプル", {Paragraph});
    ASSERT_EQ(W.Work().WorkStyle.WrapKind, wrNone);
    TEditWorkView& V = *W.Work().View;
    ASSERT_EQ(V.GetViewCharLength(pnBody, 0), Length);
    EXPECT_EQ(V.GetViewOneChar(pnBody, 0, Length), u"。");
    const size_t After = mallinfo2().uordblks + mallinfo2().hblkhd;
    // A few copies of each character's record, not a copy of the line per character.
    EXPECT_LT(static_cast<double>(After - Before) / Length, 4096.0);
}

// Automatic vertical rows in a paragraph of many rows, scrolled to its middle: every two-digit
// number on the rows in view stands upright, on the first and last rows in view too, and nothing
// else does.
TEST(ViewTables, AutomaticVerticalRowsOnTheRowsInViewOfALongParagraph) {
    String Paragraph;
    for (int32_t I = 0; I < 3000; ++I) Paragraph += u"第" + IntToStr(10 + I % 90) + u"話ではない。";
    LayoutTestWindow W(u"縦書き", {Paragraph}, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) {
        S.VerticalRowAuto = true;
        S.VerticalRowMaxCharLength = 2;
    });
    TWork& Work = W.Work();
    ASSERT_TRUE(Work.Now.VerticalRowAuto);
    Work.Scroll->SetScrollLineVolume(Work.Scroll->MaxScrollVolumeLine() / 2);
    const int32_t First = Work.StartEnd->ViewStartLineNo(), Shown = Work.StartEnd->ViewLineCount();
    ASSERT_GT(First, 10);
    TEditWorkView& V = *Work.View;
    int32_t Upright = 0;
    for (int32_t L = First; L < First + Shown; ++L)
        for (int32_t C = 1; C <= V.GetViewCharLength(pnBody, L); ++C) {
            const RViewChar X = V.GetViewChar(pnBody, L, C);
            const bool Digit = !X.OneChar.empty() && X.OneChar[0] >= u'0' && X.OneChar[0] <= u'9';
            // A number cut by the row's end is not one run on either row.
            const bool Cut = (C == 1 || C == V.GetViewCharLength(pnBody, L));
            if (!Cut) { EXPECT_EQ(X.Status.Contains(csVerticalRow), Digit) << L << ":" << C; }
            Upright += X.Status.Contains(csVerticalRow) ? 1 : 0;
        }
    EXPECT_GT(Upright, Shown);
}

// A long paragraph edited as a keystroke edits it (the paragraph re-analysed, its laid-out lines
// dropped, the view laid out again): the rows in view equal those of a window opened fresh on the
// edited text, for edits at the paragraph's start, in view and at its end, inside and beside ruby,
// own-tag runs, URLs, mail addresses and Aozora notes. In the manuscript style the paragraph is
// long enough that its markup is kept between passes over the same text, holds a heading note
// (the paragraph is a heading) and an in-line flush note (the characters after it are counted).
TEST(ViewTables, EditsInALongParagraphLayOutAsAFreshWindow) {
    struct RStyle {
        const Char* Name;
        int32_t Pieces;
    };
    for (const RStyle& Style : {RStyle{u"縦書き", 400}, RStyle{u"原稿用紙", 3600}}) {
        SCOPED_TRACE(StringToUtf8(Style.Name));
        String Paragraph;
        for (int32_t I = 0; I < Style.Pieces; ++I)
            Paragraph += String(I % 5 == 0 ? u"｜漢字《かんじ》" : u"") + u"地の文が続く。" +
                         (I % 7 == 0 ? u"http://example.jp/a" + IntToStr(I) + u" " : u"") +
                         (I % 11 == 0 ? u"mail" + IntToStr(I) + u"@example.jp " : u"") +
                         (I % 13 == 0 ? u"[<1]縦[>1=vr]" : u"") + u"「台詞」" +
                         (I == 3 ? u"［＃「台詞」は中見出し］" : u"") + (I == 5 ? u"［＃地付き］" : u"") +
                         (I % 17 == 0 ? u"［＃「地の文」に傍点］／＼" : u"");
        const auto Setup = [](RWorkStyle& S) {
            S.AozoraMarkupEnable = S.VlMarkupEnable = S.UrlFontEnable = S.MailFontEnable = true;
        };
        LayoutTestWindow W(Style.Name, {Paragraph}, TRect{0, 0, 1200, 900}, Setup);
        TWork& Work = W.Work();
        if (Style.Pieces > 400) {
            ASSERT_GE(Paragraph.size(), size_t(1) << 16);
            ASSERT_TRUE(Work.Analyze->StringInfoList()->IsHeading(0));
            ASSERT_GT(Work.Analyze->StringInfoList()->InLineJiyoseCharLength(0), 0);
        }
        // The rows in view: text, each character's text and attributes, rubies.
        const auto Rows = [](TWork& Wk) {
            std::string R;
            const TEditWorkView& V = *Wk.View;
            for (int32_t L = Wk.StartEnd->ViewStartLineNo(); L < Wk.StartEnd->ViewStartLineNo() + Wk.StartEnd->ViewLineCount(); ++L) {
                R += StringToUtf8(V.ViewLineText(L)) + "|";
                for (int32_t C = 1; C <= V.GetViewCharLength(pnBody, L); ++C) {
                    const RViewChar X = V.GetViewChar(pnBody, L, C);
                    R += StringToUtf8(X.OneChar) + std::to_string(X.Status.ToMask()) + ",";
                }
                for (int32_t K = 0; K < V.GetViewLineRubiCount(pnBody, L); ++K) R += StringToUtf8(V.GetViewRubi(pnBody, L, K).RubiStr) + ";";
                R += "\n";
            }
            return R;
        };
        struct REdit {
            const char* Name;
            double Where;  // place in the paragraph, 0 its start, 1 its end
            int32_t Delete;
            String Insert;
        };
        const REdit Edits[] = {
            {"insert at the start", 0, 0, u"あ"},       {"insert in view", 0.5, 0, u"あいう"},
            {"insert at the end", 1, 0, u"終わり"},     {"delete at the start", 0, 3, u""},
            {"delete in view", 0.5, 5, u""},            {"delete at the end", 1, 4, u""},
            {"a ruby typed in view", 0.5, 0, u"｜字《じ》"}, {"a URL typed in view", 0.5, 0, u"https://x.example/p "},
            {"an address typed in view", 0.5, 0, u"a@b.example "}, {"an own-tag run in view", 0.5, 0, u"[<2]12[>2=vr]"},
            {"ruby opened, not closed", 0.5, 0, u"｜漢《"},  {"a URL cut in view", 0.5, 6, u"http:/"},
            {"a heading note typed in view", 0.5, 0, u"［＃「字」は小見出し］"}, {"a flush note typed in view", 0.5, 0, u"［＃地付き］"},
            {"a note opened, not closed", 0.5, 0, u"［＃「台詞」に"},
        };
        Work.Scroll->SetScrollLineVolume(Work.Scroll->MaxScrollVolumeLine() / 2);
        W.Win.RefreshView(&Work, true, false, false, false, true);
        // The page in view holds rubies (and the rows are the paragraph's middle ones).
        ASSERT_GT(Work.StartEnd->ViewStartLineNo(), 10);
        ASSERT_NE(Rows(Work).find("かんじ;"), std::string::npos);
        TEditWorkAnalyze& A = *Work.Analyze;
        for (const REdit& E : Edits) {
            SCOPED_TRACE(E.Name);
            String S = A.StringNoText(0);
            // "In view": the first element of the middle row in view.
            const int32_t Middle = Work.StartEnd->ViewStartLineNo() + Work.StartEnd->ViewLineCount() / 2;
            size_t At = E.Where == 0 ? 0 : E.Where == 1 ? S.size() : static_cast<size_t>(A.LineInfoList()->StartElement(Middle) - 1);
            if (E.Where == 1) At -= std::min<size_t>(At, static_cast<size_t>(E.Delete));
            S.erase(At, static_cast<size_t>(E.Delete));
            S.insert(At, E.Insert);
            A.ChangeStringNoText(0, S);
            A.AnalyzeLineInfoEdited(0, 0, 0);
            A.LineInfoList()->ClearViewLineCash(0, A.LineInfoList()->GetEndLineNoOfStringNo(0));
            A.StringInfoList()->SetViewCashEnable(0, false);
            W.Win.RefreshView(&Work, true, false, false, false, true);
            // The fresh window's rows in view are laid out from scratch too: rows laid out while
            // the paragraph's first row was in view keep what the ranges that start there gave
            // (the paragraph's font scale), which rows laid out later in the paragraph lack.
            LayoutTestWindow Fresh(Style.Name, {S}, TRect{0, 0, 1200, 900}, Setup);
            TEditWorkAnalyze& FA = *Fresh.Work().Analyze;
            Fresh.Work().Scroll->SetScrollLineVolume(Work.Scroll->ScrollLineVolume());
            FA.LineInfoList()->ClearViewLineCash(0, FA.LineInfoList()->GetEndLineNoOfStringNo(0));
            FA.StringInfoList()->SetViewCashEnable(0, false);
            Fresh.Win.RefreshView(&Fresh.Work(), true, false, false, false, true);
            ASSERT_EQ(Fresh.Work().StartEnd->ViewStartLineNo(), Work.StartEnd->ViewStartLineNo());
            EXPECT_EQ(Rows(Fresh.Work()), Rows(Work));
            EXPECT_EQ(StringToUtf8(FA.StringInfoList()->DebugText()), StringToUtf8(A.StringInfoList()->DebugText()));
        }
    }
}

}  // namespace
