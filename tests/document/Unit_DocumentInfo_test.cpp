// The document-info label on small manuscripts whose values are worked out by hand (characters
// with and without markup, papers, manuscript sheets, script pages and minutes, deadlines), the
// click cycle, and the counting worker: snapshots, superseded requests, edits while counting
// and a label destroyed while its count runs.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "DocumentInfoTestDoc.h"
#include "base/Unit_Str.h"
#include "document/Unit_AllCharCount.h"
#include "document/Unit_DocumentInfo.h"
#include "document/Unit_Scenario.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_String.h"

using namespace documentinfotest;

namespace {

// Raw characters per string: 4, 0, 15, 16, 10 (= 45), three of them spaces. Shown with markup:
// "第一章" (the header hidden), "", "漢字の　文 です。" (7 without spaces), "注の文", and
// "あいうえお　かきくけ" (9 without the space): 22.
const AString Manuscript = {u"□第一章", u"", u"｜漢字《かんじ》の　文 です。", u"[<1]注[>1=nt注釈]の文",
                            u"あいうえお　かきくけ"};

TEST(DocumentInfoTest, SnapshotCountsAsThePane) {
    Vcl_EnsureApplication();
    struct {
        bool Markup;
        TAllCharCountKind Kind;
        int32_t Count;
    } Cases[] = {
        {true, accViewWithoutSpace, 22}, {true, accView, 25},   {true, accAll, 45},
        {false, accViewWithoutSpace, 42}, {false, accView, 45}, {false, accAll, 45},
    };
    for (const auto& C : Cases) {
        RDoc D(C.Markup, Manuscript);
        const RAllCharCountSnapshot S = RAllCharCountSnapshot::Take(D.A, D.Pane, C.Kind);
        D.SL.Put(0, u"後から変えた行");  // the snapshot keeps the text it was taken of
        EXPECT_EQ(CountAllChars(S), C.Count) << C.Markup << C.Kind;
        EXPECT_FALSE(S.SameText(D.A));
        D.SL.Put(0, Manuscript[0]);
        EXPECT_TRUE(S.SameText(D.A));
        EXPECT_EQ(D.A.GetAllCharCount(C.Kind), C.Count) << C.Markup << C.Kind;
    }
    RDoc D(true, Manuscript);
    EXPECT_EQ(CountAllChars(RAllCharCountSnapshot::Take(D.A, D.Pane, accAll), [] { return true; }), std::nullopt);
}

// The count runs on the string settings the window had when the snapshot was taken, on the worker
// thread too, while the window changes them: "が" written with a combining mark is one character
// with joined marks and two without.
TEST(DocumentInfoTest, SnapshotCarriesTheStringSettings) {
    Vcl_EnsureApplication();
    const AString Text = {u"か\u3099き", u"く\u309Aけ"};
    for (const bool Joined : {true, false}) {
        StrAdvancedUnicodeEnable = Joined;
        RDoc D(false, Text);
        const RAllCharCountSnapshot S = RAllCharCountSnapshot::Take(D.A, D.Pane, accView);
        StrAdvancedUnicodeEnable = !Joined;
        std::optional<int32_t> Count;
        std::thread([&] { Count = CountAllChars(S); }).join();
        EXPECT_EQ(Count, Joined ? 4 : 6);
    }
    StrAdvancedUnicodeEnable = true;
}

TEST(DocumentInfoTest, CharCountLabelCountsOnTheWorker) {
    Vcl_EnsureApplication();
    struct {
        bool Markup, Select;
        int32_t Deadline;
        String Text;
        bool Frame, Fat;
        TAlphaColor Color;
        int32_t Percent;
    } Cases[] = {
        {true, false, 0, u"22文字", false, false, 0xFF999999, -1},
        {false, false, 0, u"42文字", false, false, 0xFF999999, -1},
        {true, false, 40, u"22 / 40 文字", true, false, 0xFF88AA55, 55},
        {true, false, 20, u"22 / 20 文字", true, true, 0xFFEE3333, 110},
        {false, false, 1000, u"42 / 1,000 文字", true, false, 0xFF999999, 4},
        {true, true, 0, u"5文字", true, true, 0xFFFF8800, -1},
    };
    for (const auto& C : Cases) {
        RDoc D(C.Markup, Manuscript);
        RWin W;
        W.Option.DocumentDeadlineCharCount = C.Deadline;
        D.Select = C.Select;
        TDocumentInfo L;
        L.FCust.AccentColor = 0xFFFF8800;
        L.ReflectWin(&W);
        L.ReflectWork(&D);
        L.DocumentInfoKind = dikCharCount;
        const uint64_t Before = L.CountGeneration();
        L.RefreshDocumentInfo();
        if (!C.Select) {
            EXPECT_EQ(L.Caption, u"計算中...");
            EXPECT_EQ(L.FFrameColor, 0xFF999999u);
            ASSERT_TRUE(RunUntil([&] { return D.A.AllCharCountDone.load(); }));
            EXPECT_GE(W.Invalidated, 1);
        } else {
            EXPECT_EQ(L.CountGeneration(), Before);  // a selection starts no count
        }
        EXPECT_EQ(L.Caption, C.Text);
        EXPECT_EQ(L.FFrameVisible, C.Frame) << StringToUtf8(C.Text);
        EXPECT_EQ(L.FFrameFat, C.Fat) << StringToUtf8(C.Text);
        EXPECT_EQ(L.FGraphPercent, C.Percent) << StringToUtf8(C.Text);
        if (C.Frame) {
            EXPECT_EQ(L.FFrameColor, C.Color) << StringToUtf8(C.Text);
        }
    }
}

TEST(DocumentInfoTest, SheetsPapersPagesAndMinutes) {
    Vcl_EnsureApplication();
    const auto Show = [](TDocumentInfo& L, RWin& W, RDoc& D, TDocumentInfoKind Kind) {
        L.ReflectWin(&W);
        L.ReflectWork(&D);
        L.DocumentInfoKind = Kind;
        L.RefreshDocumentInfo();
    };
    // Thirty strings of 40 full-width characters on a 20-column manuscript grid: 60 view lines.
    AString Text(30, String(40, u'あ'));
    struct {
        int32_t SheetLines;
        float Deadline;
        String Caption;
        bool Fat;
    } Sheets[] = {
        {20, 0, u"原稿用紙 3.0 枚", false},
        {10, 0, u"原稿用紙 6.0 枚", false},  // a grid of ten lines to the sheet
        {0, 0, u"原稿用紙 3.0 枚", false},
        {20, 2.5f, u"原稿用紙 3.0 / 2.5 枚", true},
    };
    for (const auto& C : Sheets) {
        RDoc D(false, Text, 40);
        ASSERT_EQ(D.A.LineCount(), 60);
        D.Gengko = true;
        D.SheetLines = C.SheetLines;
        RWin W;
        W.Option.DocumentDeadlineGenkoPaperCount = C.Deadline;
        TDocumentInfo L;
        L.ReflectWin(&W);
        L.ReflectWork(&D);
        L.DocumentInfoKind = dikGenkoPaperCount;
        L.RefreshDocumentInfo();
        EXPECT_EQ(L.Caption, C.Caption);
        EXPECT_EQ(L.FFrameFat, C.Fat);
        EXPECT_TRUE(L.FGraphVisible);
    }
    {
        // Squares on paper without a fixed line length (a pen-practice sheet): a sheet is a paper.
        RDoc D(false, Text, 40);
        D.Grid = true;
        D.Pane.PaperVisible = true;
        D.PaperLines = 12;
        RWin W;
        TDocumentInfo L;
        Show(L, W, D, dikGenkoPaperCount);
        EXPECT_EQ(L.Caption, u"原稿用紙 5.0 枚");
    }
    {
        RDoc D(false, Text, 40);
        D.Pane.PaperVisible = true;
        D.PaperLines = 40;
        RWin W;
        W.Option.DocumentDeadlinePaperCount = 2;
        TDocumentInfo L;
        Show(L, W, D, dikPaperCount);
        EXPECT_EQ(L.Caption, u"用紙 1.5 / 2.0 枚");
        EXPECT_EQ(L.FGraphPercent, 75);
        EXPECT_EQ(L.FFrameColor, 0xFF66CC77u);
    }
    // A scene title (3 s) and seventeen directions of 23 characters, each a page line of time
    // (60 s / 17 lines): 18 lines are 1.06 pages; (3 + 60/17 × 3/23 + 60) s are 1.06 minutes.
    AString Script{u"○公園"};
    for (int32_t I = 0; I < 17; ++I) Script.push_back(String(23, u'あ'));
    struct {
        TDocumentInfoKind Kind;
        bool SceneNumber;
        String Caption;
    } Scripts[] = {
        {dikDaihonPageCount, true, u"台本 1.1 / 2.0 ページ"},
        {dikDaihonPageCount, false, u""},
        {dikScenarioTime, true, u"尺 1.1 分"},
        {dikAll, true, u"1行 1字　　　　計算中...　　　　台本 1.1 / 2.0 ページ　　　　尺 1.1 分"},
    };
    for (const auto& C : Scripts) {
        RDoc D(false, Script, 80);
        D.Scenario = true;
        D.Pane.HeadingIsSceneNumber = C.SceneNumber;
        RWin W;
        W.Option.DocumentDeadlineDaihonPageCount = 2;
        TDocumentInfo L;
        L.ReflectWin(&W);
        L.ReflectWork(&D);
        L.DocumentInfoKind = C.Kind;
        L.RefreshDocumentInfo();
        EXPECT_EQ(L.Caption, C.Caption);
        EXPECT_NEAR(L.FDaihonPageCount, 18.0f / 17, 1e-5);
        EXPECT_NEAR(L.FScenarioTime, (3 + 60.0f / 17 * 3 / 23 + 60) / 60, 1e-4);
    }
}

// The gauges change colour at different percents: papers, sheets and pages past 95, 70 and 50,
// the running time past 90, 70 and 50, the character count from 90, 70 and 50; all red past 100.
TEST(DocumentInfoTest, FrameColourSteps) {
    const TAlphaColor Red = 0xFFEE3333, Blue = 0xFF2266DD, Green = 0xFF66CC77, Olive = 0xFF88AA55,
                      Grey = 0xFF999999;
    struct {
        int32_t Percent;
        TAlphaColor Paper, Time, Chars;
    } Steps[] = {
        {-1, Grey, Grey, Grey},     {49, Grey, Grey, Grey},     {50, Grey, Grey, Olive},
        {51, Olive, Olive, Olive},  {69, Olive, Olive, Olive},  {70, Olive, Olive, Green},
        {71, Green, Green, Green},  {89, Green, Green, Green},  {90, Green, Green, Blue},
        {91, Green, Blue, Blue},    {95, Green, Blue, Blue},    {96, Blue, Blue, Blue},
        {100, Blue, Blue, Blue},    {101, Red, Red, Red},
    };
    for (const auto& S : Steps) {
        EXPECT_EQ(PaperFrameColor(S.Percent), S.Paper) << S.Percent;
        EXPECT_EQ(ScenarioTimeFrameColor(S.Percent), S.Time) << S.Percent;
        EXPECT_EQ(CharCountFrameColor(S.Percent), S.Chars) << S.Percent;
    }
    struct {
        int32_t DaysLeft;
        TAlphaColor Color;
    } Days[] = {{-2, Red}, {1, Red}, {2, 0xFFEFAA66}, {3, 0xFFEFAA66}, {4, 0xFFEFEF55}, {13, 0xFFEFEF55}, {14, Blue}};
    for (const auto& D : Days) EXPECT_EQ(DeadlineDateFrameColor(D.DaysLeft), D.Color) << D.DaysLeft;
}

TEST(DocumentInfoTest, DeadlineDate) {
    Vcl_EnsureApplication();
    struct {
        RDate Deadline;
        String Caption;
        TAlphaColor Color;
        int32_t Percent;
        bool Fat;
    } Cases[] = {
        {{2026, 3, 11}, u"〆切まであと 1日", 0xFFEE3333, 91, false},
        {{2026, 3, 13}, u"〆切まであと 3日", 0xFFEFAA66, 77, false},
        {{2026, 3, 10}, u"本日〆切", 0xFFEE3333, 100, false},
        {{2026, 3, 8}, u"〆切から 2日経過", 0xFFEE3333, 125, true},
        {{2026, 4, 1}, u"〆切まであと 22日", 0xFF2266DD, 32, false},
    };
    for (const auto& C : Cases) {
        RDoc D(false, Manuscript);
        RWin W;
        W.Option.DocumentDeadlineDate = C.Deadline;
        W.Option.DocumentDeadlineInputDate = RDate{2026, 2, 28};  // 10 .. 32 days before
        TDocumentInfo L;
        L.ReflectWin(&W);
        L.ReflectWork(&D);
        L.DocumentInfoKind = dikDeadlineDate;
        L.RefreshDocumentInfo();
        EXPECT_EQ(L.Caption, C.Caption);
        EXPECT_EQ(L.FFrameColor, C.Color) << StringToUtf8(C.Caption);
        EXPECT_EQ(L.FGraphPercent, C.Percent) << StringToUtf8(C.Caption);
        EXPECT_EQ(L.FFrameFat, C.Fat) << StringToUtf8(C.Caption);
        EXPECT_TRUE(L.FFrameVisible);
    }
}

TEST(DocumentInfoTest, ClickCycle) {
    Vcl_EnsureApplication();
    const auto Cycle = [](bool Daily, bool Deadline, bool Scenario, bool Manuscript, bool Paper) {
        std::vector<TDocumentInfoKind> Kinds{dikCaret};
        for (int32_t I = 0; I < 8; ++I) {
            Kinds.push_back(NextDocumentInfoKind(Kinds.back(), Daily, Deadline, Scenario, Manuscript, Paper));
            if (Kinds.back() == dikCaret) break;
        }
        return Kinds;
    };
    using K = std::vector<TDocumentInfoKind>;
    EXPECT_EQ(Cycle(false, false, false, true, false), (K{dikCaret, dikCharCount, dikGenkoPaperCount, dikCaret}));
    EXPECT_EQ(Cycle(false, false, false, false, true), (K{dikCaret, dikCharCount, dikPaperCount, dikCaret}));
    EXPECT_EQ(Cycle(true, true, true, false, true),
              (K{dikCaret, dikCharCount, dikInputCharCountOneDay, dikDeadlineDate, dikDaihonPageCount,
                 dikScenarioTime, dikCaret}));
    EXPECT_EQ(Cycle(false, true, false, true, false),
              (K{dikCaret, dikCharCount, dikDeadlineDate, dikGenkoPaperCount, dikCaret}));
    EXPECT_EQ(NextDocumentInfoKind(dikPaperCount, false, false, true, false, true), dikDaihonPageCount);
    EXPECT_EQ(NextDocumentInfoKind(dikAll, true, true, true, true, true), dikAll);

    // The label: a pane of 40 half-width columns wrapped by length is a manuscript pane.
    RDoc D(false, Manuscript, 40);
    RWin W;
    TDocumentInfo L;
    L.ReflectWin(&W);
    L.ReflectWork(&D);
    K Seen{L.DocumentInfoKind};
    for (int32_t I = 0; I < 3; ++I) {
        L.ToggleDocumentInfoKind();
        Seen.push_back(L.DocumentInfoKind);
    }
    EXPECT_EQ(Seen, (K{dikCaret, dikCharCount, dikGenkoPaperCount, dikCaret}));
}

TEST(DocumentInfoTest, NewestRequestSupersedesOlderOnes) {
    Vcl_EnsureApplication();
    // Shown: "漢字の　文 です。あいうえお", 12 characters without the two spaces.
    RDoc D(true, AString(400, u"｜漢字《かんじ》の　文 です。あいうえお"));
    std::vector<uint64_t> Delivered;
    std::vector<int32_t> Counts;
    TThreadAllCharCount T([&](uint64_t G, int32_t C) {
        Delivered.push_back(G);
        Counts.push_back(C);
    });
    for (uint64_t G = 1; G <= 20; ++G) {
        RAllCharCountSnapshot S = RAllCharCountSnapshot::Take(D.A, D.Pane, accViewWithoutSpace);
        S.Generation = G;
        T.Request(std::move(S));
    }
    ASSERT_TRUE(RunUntil([&] { return !Delivered.empty(); }));
    for (int32_t I = 0; I < 50; ++I) Vcl_ProcessMessages();
    EXPECT_EQ(Delivered, std::vector<uint64_t>{20});
    EXPECT_EQ(Counts, std::vector<int32_t>{400 * 12});
}

// Edits while the count runs: the label ends with the count of the text as it is at the end.
TEST(DocumentInfoTest, CountWhileEditing) {
    Vcl_EnsureApplication();
    RDoc D(true, AString(3000, u"｜漢字《かんじ》の文です"));
    RWin W;
    TDocumentInfo L;
    L.ReflectWin(&W);
    L.ReflectWork(&D);
    L.DocumentInfoKind = dikCharCount;
    for (int32_t I = 0; I < 40; ++I) {
        D.SL.Put(I, u"かきくけこ");
        D.SL.Add(u"さしすせそ");
        D.A.AllCharCountDone = false;
        L.RefreshDocumentInfo();
        if (I % 4 == 0) Vcl_ProcessMessages();
    }
    // The window applies its string settings (the same joining; the text has no tab) while the
    // worker counts: the worker reads its own copy, so the thread checker sees no race.
    int32_t Polls = 0;
    ASSERT_TRUE(RunUntil([&] {
        StrAdvancedUnicodeEnable = true;
        StrTabLength = 4 + ++Polls % 2;
        StrVerticalRowChar = Polls % 2 ? u"0123456789" : u"0123456789０１２３４５６７８９";
        return D.A.AllCharCountDone.load();
    }));
    StrTabLength = 4;
    StrVerticalRowChar = u"0123456789";
    EXPECT_EQ(D.A.AllCharCount, (3000 - 40) * 6 + 40 * 5 + 40 * 5);
    EXPECT_EQ(L.Caption, IntToCommaText((3000 - 40) * 6 + 40 * 5 + 40 * 5) + u"文字");
    // A count whose text changed after it started is not taken: the label counts again.
    D.SL.Put(0, u"あ");
    D.A.AllCharCountDone = false;
    L.RefreshDocumentInfo();
    D.SL.Put(1, u"い");
    ASSERT_TRUE(RunUntil([&] { return D.A.AllCharCountDone.load(); }));
    EXPECT_EQ(D.A.AllCharCount, (3000 - 40) * 6 + 40 * 5 + 40 * 5 - 8);
}

// The window applies a script style while the worker counts a script whose breaker spaces out
// the speaker names: the worker reads its own copy of the dialogue settings (the thread checker
// of scripts/tsan sees no race), and the count is the text's.
TEST(DocumentInfoTest, CountWhileApplyingScriptStyle) {
    Vcl_EnsureApplication();
    AString Lines;
    for (int32_t I = 0; I < 1500; ++I) {
        Lines.push_back(u"太郎「台詞がここに長く続いています」");  // longer than a line
        Lines.push_back(u"　ト書きの行");
    }
    RDoc D(false, Lines);
    RWrapOption& O = D.Pane.Breaker.WrapOption;
    O.SerifuNameRestoreEnable = true;
    O.SerifuNameRestoreCharLength = 4;
    D.A.AnalyzeAll();
    RWin W;
    TDocumentInfo L;
    L.ReflectWin(&W);
    L.ReflectWork(&D);
    L.DocumentInfoKind = dikCharCount;
    D.A.AllCharCountDone = false;
    L.RefreshDocumentInfo();
    int32_t Polls = 0;
    ASSERT_TRUE(RunUntil([&] {
        ++Polls;
        SerifuTriggerKind = Polls % 3 == 0 ? sftDivide : sftkakko;
        SerifuKakko = Polls % 2 ? u"「」" : u"「」『』（）";
        SerifuDivider = Polls % 2 ? u"　　" : u"：";
        return D.A.AllCharCountDone.load();
    }));
    ScenarioOption = RScenarioOption();
    EXPECT_EQ(D.A.AllCharCount, 1500 * (18 + 5));
}

// A window closed while its count runs: the label and the document go, the worker is stopped and
// results queued for the main thread find nobody.
TEST(DocumentInfoTest, WindowClosesWhileCounting) {
    Vcl_EnsureApplication();
    for (int32_t Round = 0; Round < 6; ++Round) {
        auto D = std::make_unique<RDoc>(true, AString(2000 + Round * 500, u"｜漢字《かんじ》の文です"));
        auto W = std::make_unique<RWin>();
        auto L = std::make_unique<TDocumentInfo>();
        L->ReflectWin(W.get());
        L->ReflectWork(D.get());
        L->DocumentInfoKind = dikAll;
        L->RefreshDocumentInfo();
        if (Round % 2 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(Round));
        if (Round % 3 == 2) {
            // Finished but not yet delivered.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        if (Round % 2 == 0) {
            // The window goes first: it unbinds its pane, and the label lives on.
            L->ReflectWork(nullptr);
            L->ReflectWin(nullptr);
            D.reset();
            W.reset();
            for (int32_t I = 0; I < 20; ++I) Vcl_ProcessMessages();
            EXPECT_EQ(L->Caption, u"1行 1字　　　　計算中...");  // nothing delivered after unbinding
        }
        L.reset();
        D.reset();
        W.reset();
        for (int32_t I = 0; I < 20; ++I) Vcl_ProcessMessages();
    }
}

}  // namespace
