// The string table: small manuscripts in each notation checked whole (entries, headings, cells,
// notes), the "missing" answers, and an edit re-analysed from the edited strings giving the
// same tables as a rebuild over random edits.

#include <gtest/gtest.h>

#include <random>

#include "document/Unit_CellInfo.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_StringInfo.h"
#include "platform/Vcl_String.h"

namespace {

TStringList Text(std::initializer_list<const char16_t*> Lines) {
    TStringList T;
    for (const char16_t* L : Lines) T.Add(L);
    return T;
}

RStringInfoOption Option(bool Vl, bool Aozora) {
    RStringInfoOption O;
    O.MarkupStatus.Reflect(Vl, Aozora, false, nlkNarou);
    O.OutlineEnable = true;
    O.NoteEnable = true;
    O.SerifuIndentEnable = true;
    O.SerifuAcrossMultiStringEnable = true;
    O.ReflectLevelHeaderTexts(u"□,□□,□□□", u"◇,◇◇,◇◇◇", u"■,■■,■■■", u"◆,◆◆,◆◆◆");
    return O;
}

struct RTables {
    TStringInfoList Strings;
    THeadingInfoList Headings;
    TCellInfoList Cells;
    AInteger KaiPages;
    String Text() const {
        return Strings.DebugText() + u"--\n" + Headings.DebugText() + u"--\n" + Cells.DebugText();
    }
};

void Analyze(RTables& T, const TStringList& SL, const RStringInfoOption& O) {
    T.Strings.RefreshStringInfo(&SL, 0, &T.Headings, &T.Cells, T.KaiPages, O);
}

TEST(StringInfoTest, OwnTagsManuscript) {
    const TStringList SL = Text({
        u"前書き",
        u"□第一章",
        u"[=kk1]囲みの始まり",
        u"[=kk3]囲みの終わり",
        u"「台詞の始まり",
        u"",
        u"台詞の終わり」",
        u"[<1]注[>1=nt注釈]と[<2]二[>2=nt二つ目]",
        u"□□節[=kp]",
        u"[=kp]改ページ",
        u"■第二章",
    });
    RTables T;
    Analyze(T, SL, Option(true, false));
    EXPECT_EQ(StringToUtf8(T.Text()), R"(max 30 chapter 7 pages 9
0: ch1
1: h0 ch0
2: ch1 kk1 box0 @2 ..3
3: ch2 kk3 box1 @2 ..3
4: ch3 sp1
5: sp2
6: ch4 sp3
7: ch5 note1
8: h1 ch0
9: ch1 kp
10: h2 ch0
note 1 s7 5+1 ref 12+2
note 2 s7 20+1 ref 27+3
--
top 1 bottom 10 max 2
0 s1 L1 h1 [0,1] n7
1 s8 L2 h2 [0,1,1] n2
2 s10 L1 h1 [0,2] n1 C
--
cols 0
)");
    // Paragraph markup: only strings that carry some.
    EXPECT_FALSE(T.Strings.ParagraphMarkupEnable(0));
    EXPECT_TRUE(T.Strings.ParagraphMarkupEnable(2));
    EXPECT_TRUE(T.Strings.ParagraphMarkupEnable(9));
    EXPECT_FALSE(T.Strings.ParagraphMarkupEnable(99));
}

TEST(StringInfoTest, AozoraManuscript) {
    const TStringList SL = Text({
        u"［＃大見出し］第一章［＃大見出し終わり］",
        u"［＃ここから２字下げ］",
        u"下げた段落",
        u"［＃ここで字下げ終わり］",
        u"［＃ここから罫囲み］",
        u"囲み",
        u"［＃ここで罫囲み終わり］",
        u"囲みの後",
        u"［＃改ページ］",
    });
    RTables T;
    RStringInfoOption O = Option(false, true);
    O.OutlineKind = okMarkup;
    Analyze(T, SL, O);
    EXPECT_EQ(StringToUtf8(T.Text()), R"(max 20 chapter 1 pages 8
0: h0 ch0 fs3
1: ch1 in4 /-1 md0
2: ch2 in4 /-1 md0
3: ch3 in4 /-1 md0
4: ch4 kk1 box0 @4 ..6
5: ch5 kk2 box1 @4 ..6
6: ch6 kk3 box2 @4 ..6
7: ch7
8: ch8 kp
--
top 0 bottom 0 max 1
0 s0 L1 h0 [0,1] n9
--
cols 0
)");
}

TEST(StringInfoTest, SlashCells) {
    const TStringList SL = Text({
        u"/*2",
        u"一行目",
        u"{",
        u"対象",
        u"}",
        u"_",
        u"サブセル",
        u"//",
        u"二列目",
        u"/",
        u"",
        u"最後",
    });
    RTables T;
    RStringInfoOption O = Option(false, false);
    O.CellEnable = true;
    Analyze(T, SL, O);
    T.Cells.RfreshCellInfosAfterAdd(0);
    EXPECT_EQ(StringToUtf8(T.Text()), R"(max 4 chapter 0 pages
0: markup
1: h0 r0 c0 top
2: r0 c0 markup
3: r0 c0 bottom ttop tbottom
4: markup
5: markup
6: r0 c0 sub stop sbottom
7: markup
8: r0 c1 top bottom
9: markup
10: r1 c0 top
11: r1 c0 bottom
--
top 1 bottom 1 max 0
0 s1 L0 h0 [] n11
--
cols 2
row 0 lines 1 no 1 top -1,-1
  0,0 s1..3 l-1..-1 t3..3/-1..-1 u6..6/-1..-1 span 2
  0,1 s8..8 l-1..-1 span 0 check
row 1 lines 1 no 2 top 0,0
  1,0 s10..11 l-1..-1 span 0 hidden check
  1,1 s-1..-1 l-1..-1 span 0
)");
}

// Slash cells at the edges of the markup, one text each: the entries' row and column and the
// rows' cells (first and last string).
TEST(StringInfoTest, SlashCellEdges) {
    struct RCase {
        const char* Name;
        std::initializer_list<const char16_t*> Lines;
        const char* Entries;  // "row,col" of each string, "-" for none
        const char* Rows;     // per row: "first..last" of each cell
    };
    const RCase Cases[] = {
        // Without a slash line the whole text is one cell, so that a cell layout shows it.
        {"no slash line", {u"一行目", u"", u"三行目"}, "0,0 0,0 0,0", "0..2;"},
        // Text before the first slash line is a row of its own; empty strings there make none.
        {"text before the first cell", {u"前置き", u"/", u"本文"}, "0,0 - 1,0", "0..0;2..2;"},
        {"empty strings before the first cell", {u"", u"/", u"本文"}, "- - 0,0", "2..2;"},
        // A later column before any row has no row to join.
        {"second column first", {u"//", u"宙に浮く", u"/", u"本文"}, "- - - 0,0", "3..3;"},
        // A second cell of one column joins its row as the next cell: each cell keeps its own
        // strings, and the entries name the cell that holds them.
        {"one column twice", {u"/", u"甲", u"//", u"乙", u"//", u"丙"}, "- 0,0 - 0,1 - 0,2", "1..1 3..3 5..5;"},
    };
    for (const RCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        RTables T;
        RStringInfoOption O = Option(false, false);
        O.CellEnable = true;
        const TStringList SL = Text(C.Lines);
        Analyze(T, SL, O);
        std::string Entries, Rows;
        for (int32_t S = 0; S < SL.Count(); ++S) {
            const RRowCol RC = T.Strings.CellRowCol(S);
            if (!Entries.empty()) Entries += " ";
            Entries += RC.RowNo < 0 ? "-" : std::to_string(RC.RowNo) + "," + std::to_string(RC.ColNo);
        }
        for (int32_t R = 0; R < T.Cells.Count(); ++R) {
            std::string Row;
            for (const RCellInfo& Cell : T.Cells.Row(R)->CellInfos) {
                if (!Row.empty()) Row += " ";
                Row += std::to_string(Cell.CellStartStringNo) + ".." + std::to_string(Cell.CellEndStringNo);
            }
            Rows += Row + ";";
        }
        EXPECT_EQ(Entries, C.Entries);
        EXPECT_EQ(Rows, C.Rows);
    }
}

TEST(StringInfoTest, MissingEntries) {
    TStringInfoList T;
    EXPECT_EQ(T.StringNoInKeikakomi(0), -1);
    EXPECT_EQ(T.ParagraphBackOpacity(0), -1.0f);
    EXPECT_EQ(T.ParagraphTextOpacity(0), 0.0f);
    EXPECT_TRUE(T.CellRowCol(0).IsEmpty());
    EXPECT_EQ(T.PrevBookmark(0), -1);
    T.SetBookmark(0, true);
    EXPECT_FALSE(T.GetBookmark(0));
    EXPECT_FALSE(T.ParagraphMarkupFontSatusEnable(0));
}

// Random edits: replace, insert or delete strings anywhere (also right at box, dialogue and
// heading boundaries), then re-analyse from the edit and compare with a rebuild.
TEST(StringInfoTest, EditedMatchesRebuild) {
    const char16_t* Pieces[] = {
        u"", u"地の文。", u"「台詞", u"続き」", u"「一行の台詞」", u"□章", u"□□節", u"◇畳んだ章",
        u"[=kk1]箱", u"[=kk3]箱終わり", u"[=kp]改", u"[<1]注[>1=nt注釈]", u"［＃ここから２字下げ］",
        u"［＃ここで字下げ終わり］", u"［＃罫囲み］", u"［＃ここで罫囲み終わり］", u"［＃中見出し］節［＃中見出し終わり］",
        u"とても長い段落のつもりで書いた文章です。とても長い段落のつもりで書いた文章です。",
    };
    constexpr int32_t PieceCount = sizeof(Pieces) / sizeof(Pieces[0]);
    for (TOutlineKind Kind : {okLevelHeader, okMarkup}) {
        std::mt19937 Random(15);
        RStringInfoOption O = Option(true, true);
        O.OutlineKind = Kind;
        TStringList SL;
        for (int32_t I = 0; I < 60; ++I) SL.Add(Pieces[Random() % PieceCount]);
        RTables Incremental;
        Analyze(Incremental, SL, O);
        for (int32_t Step = 0; Step < 300; ++Step) {
            const int32_t N = SL.Count();
            const int32_t EditStart = static_cast<int32_t>(Random() % static_cast<uint32_t>(N));
            const int32_t DelEnd = std::min(N - 1, EditStart + static_cast<int32_t>(Random() % 3));
            const int32_t InputCount = 1 + static_cast<int32_t>(Random() % 3);
            if (N - (DelEnd - EditStart + 1) + InputCount < 1) continue;
            for (int32_t I = DelEnd; I >= EditStart; --I) SL.Delete(I);
            for (int32_t I = 0; I < InputCount; ++I) SL.Insert(EditStart + I, Pieces[Random() % PieceCount]);
            const int32_t InputEnd = EditStart + InputCount - 1;
            Incremental.Strings.RefreshStringInfoEdited(&SL, EditStart, DelEnd, InputEnd, &Incremental.Headings,
                                                        &Incremental.Cells, Incremental.KaiPages, O);
            RTables Whole;
            Analyze(Whole, SL, O);
            ASSERT_EQ(StringToUtf8(Incremental.Text()), StringToUtf8(Whole.Text()))
                << "step " << Step << " edit " << EditStart << ".." << DelEnd << " -> " << InputEnd;
            ASSERT_TRUE(Incremental.Strings.Equal(Whole.Strings));
            ASSERT_TRUE(Incremental.Headings.Equal(Whole.Headings));
            ASSERT_EQ(Incremental.KaiPages, Whole.KaiPages);
        }
    }
}

// The running states are kept as an index into the distinct ones met: through many edits that
// each bring a state never met before (those no string names any more are dropped as they pile
// up) every string gives back its own, and fresh entries a fresh carry's.
TEST(StringInfoTest, CarriesKeepEachStringsStateThroughManyEdits) {
    const auto Same = [](const RStringPassCarry& A, const RStringPassCarry& B) {
        return A.Block == B.Block && A.AozoraBoxStart == B.AozoraBoxStart && A.AozoraBoxLast == B.AozoraBoxLast &&
               A.VlBoxStart == B.VlBoxStart && A.InSerifu == B.InSerifu && A.ChapterCounter == B.ChapterCounter &&
               A.Length == B.Length;
    };
    TStringPassCarries Carries;
    Carries.Resize(10);
    std::vector<RStringPassCarry> Expected(10);
    std::mt19937 Random(3);
    for (int32_t Step = 1; Step <= 3000; ++Step) {
        const int32_t I = static_cast<int32_t>(Random() % static_cast<uint32_t>(Expected.size()));
        RStringPassCarry C;
        C.Block.StringNoInKeikakomi = Step;
        C.Block.JisageIndent.IndentHankakuLength = Step % 7;
        C.AozoraBoxStart = Step % 3 == 0 ? Step : -1;
        C.InSerifu = Step % 2 == 0;
        C.ChapterCounter = Step;
        C.Length = 2 * Step;
        Carries.Set(I, C);
        Expected[static_cast<size_t>(I)] = C;
        if (Step % 250 == 0) {
            // Strings 2 and 3 replaced by three new ones.
            Carries.Replace(2, 4, 3);
            Expected.erase(Expected.begin() + 2, Expected.begin() + 4);
            Expected.insert(Expected.begin() + 2, 3, RStringPassCarry());
        }
    }
    ASSERT_EQ(Carries.Count(), static_cast<int32_t>(Expected.size()));
    for (int32_t I = 0; I < Carries.Count(); ++I) {
        const RStringPassCarry& E = Expected[static_cast<size_t>(I)];
        EXPECT_TRUE(Same(Carries.Get(I), E)) << I;
        EXPECT_EQ(Carries.Length(I), E.Length) << I;
        EXPECT_EQ(Carries.BoxOpen(I), E.AozoraBoxStart >= 0 || E.VlBoxStart >= 0) << I;
    }
}

}  // namespace
