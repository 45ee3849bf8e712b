// The analysis of a pane: view lines of a small manuscript, a pane whose style needs no string
// analysis, chapters, and an edit re-analysed incrementally giving the tables of a whole
// re-analysis (random edits, also at string boundaries).

#include <gtest/gtest.h>

#include <random>

#include "document/Edit_WorkAnalyze.h"
#include "platform/Vcl_String.h"

namespace {

struct RPane : TWorkAnalyzePane {
    TWrap Breaker;
    explicit RPane(bool Markup) {
        Style.Init();
        Style.VlMarkupEnable = Markup;
        Style.AozoraMarkupEnable = Markup;
        Style.OutlineEnable = true;
        Style.SerifuIndentEnable = Markup;
        Breaker.WrapOption.WrapKind = wrLength;
        Breaker.WrapOption.WrapHankakuLength = 20;
        Breaker.WrapOption.FixedPitch = true;
        Breaker.WrapOption.WrapTailAdjustEnable = true;
        Breaker.WrapOption.MarkupStatus.Reflect(Markup, Markup, false, nlkNarou);
        Breaker.SetFixedPitchWrapHankakuLength(20);
        Wrap = &Breaker;
        FixedPitch = true;
        RMarkupStatus Status;
        Status.Reflect(Markup, Markup, false, nlkNarou);
        ReflectStringOption(Status);
    }
};

String Tables(TEditWorkAnalyze& A) {
    return A.StringInfoList()->DebugText() + u"--\n" + A.HeadingInfoList()->DebugText() + u"--\n" +
           A.LineInfoList()->DebugText();
}

TEST(WorkAnalyzeTest, ViewLinesOfManuscript) {
    RPane Pane(true);
    TStringList SL;
    for (const char16_t* L : {u"□第一章", u"", u"あいうえおかきくけこさしすせそ、。たちつてと", u"[<1]注[>1=nt注釈]の文"})
        SL.Add(L);
    TNumberList Bookmarks;
    Bookmarks.AddNumber(2);
    TEditWorkAnalyze A(&Pane);
    A.TextList = &SL;
    A.BookmarkList = &Bookmarks;
    A.CreateCellLineHeadingList(true, false);
    A.AnalyzeAll();
    EXPECT_EQ(StringToUtf8(A.LineInfoList()->DebugText()),
              "0: s0 1+4 #0 0/0 R\n1: s1 1+0 #0 0/0 R\n2: s2 1+10 #0 0/0\n3: s2 11+10 #1 0/0\n"
              "4: s2 21+2 #2 0/0 R\n5: s3 1+16 #0 0/0 R\n");
    EXPECT_TRUE(A.StringInfoList()->GetBookmark(2));
    EXPECT_EQ(Pane.ViewHeadingCount, 1);
    EXPECT_EQ(A.LineCountOfChapter(3), 6);
    EXPECT_EQ(A.MaxLineCountOfChapter(), 6);
    EXPECT_EQ(A.StringPointToLineNo(RStringPoint{11, 2}), 3);
    EXPECT_EQ(A.StringPointToLineNo(RStringPoint{10, 2}), 2);
    EXPECT_EQ(A.GetBookmarkbarLabelText(), u"しおり　1枚");
    int32_t Start = 0, End = 0;
    A.GetChapterStartEndStringNo(3, Start, End);
    EXPECT_EQ(Start, 0);
}

TEST(WorkAnalyzeTest, PaneWithoutStringAnalysisMatchesText) {
    RPane Pane(false);
    Pane.Style.OutlineEnable = false;
    TStringList SL;
    for (const char16_t* L : {u"一", u"二", u"三"}) SL.Add(L);
    TEditWorkAnalyze A(&Pane);
    A.TextList = &SL;
    A.CreateCellLineHeadingList(true, false);
    A.AnalyzeAll();
    SL.Insert(1, u"挿入");
    A.AnalyzeLineInfoEdited(1, 1, 2);
    EXPECT_EQ(A.StringInfoList()->Count(), 4);
    EXPECT_EQ(A.LineInfoList()->LineNoToStringNo(3), 3);
    SL.Delete(0);
    SL.Put(0, u"結合");
    A.AnalyzeLineInfoEdited(0, 1, 0);
    EXPECT_EQ(A.StringInfoList()->Count(), 3);
    EXPECT_EQ(A.LineCount(), 3);
    EXPECT_EQ(A.LineText(0), u"結合");
}

TEST(WorkAnalyzeTest, EditedMatchesWholeAnalysis) {
    const char16_t* Pieces[] = {
        u"", u"地の文。", u"「台詞", u"続き」", u"□章", u"□□節", u"[=kk1]箱", u"[=kk3]箱終わり", u"[=ii4]下げ",
        u"[<1]注[>1=nt注釈]", u"［＃ここから２字下げ］", u"［＃ここで字下げ終わり］", u"［＃改ページ］",
        u"とても長い段落のつもりで書いた文章です。とても長い段落のつもりで書いた文章です。",
    };
    constexpr uint32_t PieceCount = sizeof(Pieces) / sizeof(Pieces[0]);
    std::mt19937 Random(1015);
    RPane Pane(true);
    TStringList SL;
    for (int32_t I = 0; I < 40; ++I) SL.Add(Pieces[Random() % PieceCount]);
    TEditWorkAnalyze A(&Pane);
    A.TextList = &SL;
    A.CreateCellLineHeadingList(true, false);
    A.AnalyzeAll();
    for (int32_t Step = 0; Step < 200; ++Step) {
        const int32_t N = SL.Count();
        const int32_t EditStart = static_cast<int32_t>(Random() % static_cast<uint32_t>(N));
        int32_t DelEnd = EditStart, InputEnd = EditStart;
        switch (Random() % 3) {
            case 0: {  // type into the string
                String S = SL.Strings(EditStart);
                S.insert(S.size() / 2, Random() % 2 ? u"。" : u"あ");
                SL.Put(EditStart, S);
                break;
            }
            case 1:  // a line break: the string in two
                SL.Insert(EditStart + 1, Pieces[Random() % PieceCount]);
                InputEnd = EditStart + 1;
                break;
            default:  // join with the next string
                if (EditStart + 1 >= N) continue;
                SL.Put(EditStart, SL.Strings(EditStart) + SL.Strings(EditStart + 1));
                SL.Delete(EditStart + 1);
                DelEnd = EditStart + 1;
        }
        A.AnalyzeLineInfoEdited(EditStart, DelEnd, InputEnd);
        RPane Pane2(true);
        TEditWorkAnalyze Whole(&Pane2);
        Whole.TextList = &SL;
        Whole.CreateCellLineHeadingList(true, false);
        Whole.AnalyzeAll();
        ASSERT_EQ(StringToUtf8(Tables(A)), StringToUtf8(Tables(Whole))) << "step " << Step;
        ASSERT_TRUE(A.LineInfoList()->Equal(*Whole.LineInfoList()));
    }
}

// The first strings analysed alone give the entries and lines a whole analysis gives them (the
// boxes, blocks, dialogue and headings open at the limit included); an edit while the tables end
// early analyses the whole text, wherever it lies.
TEST(WorkAnalyzeTest, FirstStringsMatchTheWholeAnalysis) {
    const char16_t* Pieces[] = {
        u"□章", u"「台詞", u"続き」", u"[=kk1]箱", u"[=kk3]箱終わり", u"［＃ここから２字下げ］", u"［＃ここで字下げ終わり］",
        u"［＃改ページ］", u"とても長い段落のつもりで書いた文章です。とても長い段落のつもりで書いた文章です。", u"",
    };
    TStringList SL;
    for (int32_t I = 0; I < 200; ++I) SL.Add(Pieces[(I * 7 + I / 10) % 10]);
    RPane WholePane(true);
    TEditWorkAnalyze Whole(&WholePane);
    Whole.TextList = &SL;
    Whole.CreateCellLineHeadingList(true, false);
    Whole.AnalyzeAll();
    for (const int32_t Limit : {1, 2, 3, 5, 8, 13, 57, 199}) {
        SCOPED_TRACE(Limit);
        RPane Pane(true);
        TEditWorkAnalyze A(&Pane);
        A.TextList = &SL;
        A.CreateCellLineHeadingList(true, false);
        A.SetStringLimit(Limit);
        A.AnalyzeAll();
        EXPECT_TRUE(A.AnalyzedPartly());
        // A box open at the limit is analysed to its end (strings 9 .. 19 form one).
        const int32_t Count = A.AnalyzedStringCount();
        EXPECT_GE(Count, Limit);
        if (Limit == 13) { EXPECT_EQ(Count, 20); }
        ASSERT_EQ(A.StringInfoList()->Count(), Count);
        for (int32_t S = 0; S < Count; ++S)
            EXPECT_TRUE(A.StringInfoList()->GetStringInfo(S)->Equal(*Whole.StringInfoList()->GetStringInfo(S))) << S;
        const int32_t Lines = A.LineCount();
        ASSERT_EQ(Lines, Whole.LineInfoList()->StringNoToLineNo(Count));
        for (int32_t L = 0; L < Lines; ++L) EXPECT_EQ(A.LineText(L), Whole.LineText(L)) << L;
        // An edit past the analysed strings.
        SL.Put(199, SL.Strings(199) + u"あ");
        A.AnalyzeLineInfoEdited(199, 199, 199);
        Whole.AnalyzeLineInfoEdited(199, 199, 199);
        EXPECT_FALSE(A.AnalyzedPartly());
        EXPECT_EQ(StringToUtf8(Tables(A)), StringToUtf8(Tables(Whole)));
    }
}

// A cell layout shows text that stands before any slash line: a text without one is a single
// cell, and the text before the first slash line is the first row, also when the first page is
// analysed first.
TEST(WorkAnalyzeTest, TextBeforeSlashLinesIsACell) {
    for (const bool WithRows : {false, true}) {
        TStringList SL;
        for (int32_t I = 0; I < 30; ++I) {
            if (WithRows && I >= 4 && I % 4 == 0) SL.Add(u"/");
            SL.Add(I % 3 == 1 ? u"" : u"表の前に置いた段落です。");
        }
        int32_t LastOfFirst = -1;
        for (const int32_t Limit : {-1, 1, 2, 6}) {
            SCOPED_TRACE(testing::Message() << WithRows << " " << Limit);
            RPane Pane(false);
            Pane.Style.CellEnable = true;
            Pane.ReflectStringOption(Pane.StringOption.MarkupStatus);
            TEditWorkAnalyze A(&Pane);
            A.TextList = &SL;
            A.CreateCellLineHeadingList(true, true);
            A.SetStringLimit(Limit);
            A.AnalyzeAll();
            const TCellInfoList& Cells = *A.CellInfoList();
            ASSERT_GE(Cells.Count(), 1);
            EXPECT_EQ(Cells.Row(0)->CellInfos[0].CellStartStringNo, 0);
            EXPECT_EQ(Cells.GetCellStartLineNo(0, 0), 0);
            // The first cell ends before the first slash line, the only one with the text.
            // Without one the cell, a row laid out whole, holds every line of the text.
            if (Limit < 0 && WithRows) LastOfFirst = A.LineInfoList()->StringNoToLineNo(5) - 1;
            EXPECT_EQ(Cells.GetCellEndLineNo(0, 0), WithRows ? LastOfFirst : A.LineCount() - 1);
            if (!WithRows) {
                EXPECT_EQ(Cells.Count(), 1);
                EXPECT_FALSE(A.AnalyzedPartly());
            }
        }
    }
}

// One long paragraph (as a novel pasted without line ends) edited in its middle, with ruby,
// notes, own-tag runs, digit runs and prohibited characters before and after the edit: the lines
// after each edit equal those of a whole analysis, whether the breaker went on from the lines it
// had (most edits) or had to start again.
TEST(WorkAnalyzeTest, EditsInALongParagraphMatchWholeAnalysis) {
    const char16_t* Pieces[] = {
        u"地の文が続く。", u"「台詞」", u"｜漢字《かんじ》", u"漢字《かんじ》", u"［＃「長い」に傍点］", u"［＃「段落」は縦中横］",
        u"12", u"345", u"、", u"」", u"ー", u"「", u"[<1]注[>1=nt注釈]", u"[<2]縦[>2=vr]", u"\t", u"𠀋", u"か\u3099",
        u"word wrap", u"［＃", u"］", u"《", u"》", u"長い段落",
    };
    constexpr uint32_t PieceCount = sizeof(Pieces) / sizeof(Pieces[0]);
    struct RSetup {
        const char* Name;
        bool Markup;
        bool Pixels;    // break in pixels at 400 (else in 20 or 36 columns)
        bool Vertical;  // vertical writing with automatic vertical-in-horizontal runs
        bool WordWrap;
        bool SpeakerNames = false;  // the paragraph opens with a speaker's name, set off in cells
    };
    const RSetup Setups[] = {
        {"columns, markup", true, false, false, false},
        {"columns, plain runs", false, false, true, false},
        {"columns, word wrap", true, false, true, true},
        {"pixels, markup, vertical", true, true, true, false},
        {"columns, speaker names", true, false, true, false, true},
    };
    for (const RSetup& Setup : Setups) {
        SCOPED_TRACE(Setup.Name);
        auto Prepare = [&](RPane& P) {
            RWrapOption& O = P.Breaker.WrapOption;
            O.Vertical = O.VerticalRowAuto = Setup.Vertical;
            O.WrapWordwrapEnable = Setup.WordWrap;
            O.WrapTailHangCharLength = 2;
            if (Setup.SpeakerNames) {
                O.SerifuNameRestoreEnable = true;
                O.SerifuNameRestoreCharLength = 4;
            }
            if (Setup.Pixels) {
                O.WrapKind = wrAuto;
                O.FixedPitch = P.FixedPitch = false;
                O.CharWidth = 20;
                O.HankakuCharWidth = 10;
                O.FontHeight = 20;
                P.Breaker.SetProportionalWrapDrawWidth(400);
            } else if (!Setup.Markup) {
                O.WrapHankakuLength = 36;
                P.Breaker.SetFixedPitchWrapHankakuLength(36);
            }
        };
        std::mt19937 Random(2024);
        RPane Pane(Setup.Markup);
        Prepare(Pane);
        String Text = Setup.SpeakerNames ? u"太郎「" : u"";
        while (Text.size() < 12000) Text += Pieces[Random() % PieceCount];
        TStringList SL;
        SL.Add(u"前の段落。");
        SL.Add(Text);
        SL.Add(u"後の段落。");
        TEditWorkAnalyze A(&Pane);
        A.TextList = &SL;
        A.CreateCellLineHeadingList(true, false);
        A.AnalyzeAll();
        int32_t Resumed = 0;
        constexpr int32_t Steps = 150;
        for (int32_t Step = 0; Step < Steps; ++Step) {
            String S = SL.Strings(1);
            // Mostly in the middle, sometimes anywhere or in the paragraph's first elements (broken
            // from the start, then meeting the old lines).
            const uint32_t Where = Random() % 8;
            const size_t At = Step == 0    ? 0
                              : Where == 0 ? Random() % S.size()
                              : Where == 1 ? Random() % 80
                                           : S.size() / 3 + Random() % (S.size() / 3);
            if (Random() % 3 == 0)
                S.erase(At, std::min<size_t>(1 + Random() % 12, S.size() - At));
            else
                S.insert(At, Pieces[Random() % PieceCount]);
            SL.Put(1, S);
            // Now and then the whole analysis, as an edit in a heading runs it: the character
            // starts below are mended from the kept ones all the same.
            if (Step % 5 == 4)
                A.AnalyzeAll();
            else
                A.AnalyzeLineInfoEdited(1, 1, 1);
            Resumed += Pane.Breaker.LastResumedLine() > 0;
            RPane Pane2(Setup.Markup);
            Prepare(Pane2);
            TEditWorkAnalyze Whole(&Pane2);
            Whole.TextList = &SL;
            Whole.CreateCellLineHeadingList(true, false);
            Whole.AnalyzeAll();
            ASSERT_EQ(StringToUtf8(A.LineInfoList()->DebugText()), StringToUtf8(Whole.LineInfoList()->DebugText()))
                << "step " << Step;
            ASSERT_TRUE(A.LineInfoList()->Equal(*Whole.LineInfoList()));
            // The paragraph's character starts, mended around the edit from the cached ones.
            const ABoolean Hidden = A.GetHiddenElements(1, pnBody);
            ASSERT_EQ(A.GetCharTopElementsOfAnalyze(1, pnBody, Hidden), CalcCharTopElements(S, Hidden))
                << "step " << Step;
        }
        // The lines were taken over, not broken anew every time.
        EXPECT_GT(Resumed, Steps / 3);
    }
}

// Reads and writes by a number outside the text read empty and change nothing; an insert never
// appends. A new document has one empty line.
TEST(WorkAnalyzeTest, NumbersOutsideTheTextAndNewFile) {
    RPane Pane(false);
    TStringList SL;
    SL.Add(u"あ");
    SL.Add(u"いう");
    TEditWorkAnalyze A(&Pane);
    A.TextList = &SL;
    A.CreateCellLineHeadingList(true, false);
    A.AnalyzeAll();
    for (const int32_t No : {-1, 2, 99}) {
        SCOPED_TRACE(No);
        EXPECT_EQ(A.StringTextLength(No), 0);
        EXPECT_EQ(A.StringNoText(No), u"");
        EXPECT_TRUE(A.GetHiddenElements(No, pnBody).empty());
        A.ChangeStringNoText(No, u"x");
        A.DelStringNo(No);
        A.InsertStringNo(No, u"x");
        EXPECT_EQ(SL.Items(), (AString{u"あ", u"いう"}));
    }
    EXPECT_EQ(A.StringTextLength(1), 2);
    for (const int32_t Line : {-1, 2, 99}) {
        EXPECT_EQ(A.LineText(Line), u"");
        EXPECT_EQ(A.ViewLineText(Line), u"");
        EXPECT_EQ(A.ViewLineCharLength(Line), 0);
    }
    A.InsertStringNo(1, u"前");
    EXPECT_EQ(SL.Items(), (AString{u"あ", u"前", u"いう"}));

    TEditWorkAnalyze Unbound(&Pane);
    Unbound.ChangeStringNoText(0, u"x");
    Unbound.InsertStringNo(0, u"x");
    EXPECT_EQ(Unbound.StringCount(), 0);
    EXPECT_TRUE(Unbound.GetHiddenElements(0, pnBody).empty());

    A.FileName = u"/tmp/長編.txt";
    A.IsSuperBigFile = true;
    A.NewFile();
    EXPECT_EQ(StringToUtf8(A.LineInfoList()->DebugText()), "0: s0 1+0 #0 0/0 R\n");
    EXPECT_EQ(A.FileName, u"新規文書.txt");
    EXPECT_FALSE(A.IsSuperBigFile);
}

// A cell markup line makes no view line in a cell style; an empty string outside cells makes one.
TEST(WorkAnalyzeTest, LinesOfCellMarkupAndEmptyStrings) {
    TStringList SL;
    for (const char16_t* L : {u"前", u"/", u"表", u"/", u"", u"後"}) SL.Add(L);
    for (const bool Cells : {false, true}) {
        SCOPED_TRACE(Cells);
        RPane Pane(false);
        Pane.Style.CellEnable = Cells;
        Pane.ReflectStringOption(Pane.StringOption.MarkupStatus);
        TEditWorkAnalyze A(&Pane);
        A.TextList = &SL;
        A.CreateCellLineHeadingList(true, Cells);
        A.AnalyzeAll();
        EXPECT_EQ(A.LineCountOfString(1), Cells ? 0 : 1);
        EXPECT_EQ(A.LineCountOfString(3), Cells ? 0 : 1);
        EXPECT_EQ(A.LineCountOfString(4), 1);
    }
}

// A super-big document reports the line pass: its bare name first, then every 10,000 lines.
TEST(WorkAnalyzeTest, ProgressOfASuperBigDocument) {
    TStringList SL;
    for (int32_t I = 0; I < 25000; ++I) SL.Add(u"あ");
    for (const bool Big : {true, false}) {
        RPane Pane(false);
        TEditWorkAnalyze A(&Pane);
        A.TextList = &SL;
        A.CreateCellLineHeadingList(true, false);
        A.FileName = u"/home/作家/長編.txt";
        A.IsSuperBigFile = Big;
        AString Messages;
        A.OnMessage = [&](const String& M) { Messages.push_back(M); };
        A.AnalyzeAll();
        ASSERT_EQ(A.LineCount(), 25000);
        EXPECT_EQ(Messages, Big ? (AString{u"長編.txt　【解析中】", u"長編.txt　【解析中】　10,000行",
                                           u"長編.txt　【解析中】　20,000行"})
                                : AString{});
    }
}

}  // namespace
