// Texts and counts of a pane's analysed document, on small manuscripts whose expected values are
// worked out by hand: character counts with and without markup, heading texts, the heading bar,
// the table of contents, notes, bookmarks and speaker names.

#include <gtest/gtest.h>

#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_String.h"

namespace {

// A fixed-pitch pane 20 columns wide; chapter numbers "<level numbers joined by .>" and ten
// view lines to a page stand in for the drawing layer.
struct RPane : TWorkAnalyzePane {
    TWrap Breaker;
    TEditWorkAnalyze* Analyze = nullptr;
    int32_t EditEnd = INT_MAX;
    explicit RPane(bool Markup) {
        Style.Init();
        Style.VlMarkupEnable = Markup;
        Style.AozoraMarkupEnable = Markup;
        Style.OutlineEnable = true;
        Style.SerifuIndentEnable = true;
        Breaker.WrapOption.WrapKind = wrLength;
        Breaker.WrapOption.WrapHankakuLength = 20;
        Breaker.WrapOption.FixedPitch = true;
        Breaker.WrapOption.MarkupStatus.Reflect(Markup, Markup, false, nlkNarou);
        Breaker.SetFixedPitchWrapHankakuLength(20);
        Wrap = &Breaker;
        FixedPitch = true;
        Reflect();
    }
    void Reflect() {
        RMarkupStatus Status;
        Status.Reflect(Style.VlMarkupEnable, Style.AozoraMarkupEnable, false, nlkNarou);
        ReflectStringOption(Status);
    }
    int32_t EditEndStringNo() const override { return EditEnd; }
    String GetLineNoText(bool, int32_t StringNo, int32_t, int32_t, TAllLineNoKind Kind) override {
        AInteger N = Analyze->HeadingInfoList()->HeadingNumbers(StringNo);
        String T = Kind == nkChapter ? u"章" : u"節";
        for (size_t I = 1; I < N.size(); ++I) T += IntToText(N[I]) + (I + 1 < N.size() ? u"." : u"");
        return T;
    }
    int32_t LineNoToPageNoInTotal(int32_t LineNo) override { return LineNo / 10; }
};

struct RDoc {
    RPane Pane;
    TStringList SL;
    TNumberList Bookmarks;
    TEditWorkAnalyze A{&Pane};
    RDoc(bool Markup, std::initializer_list<const char16_t*> Lines) : Pane(Markup) {
        Pane.Analyze = &A;
        for (const char16_t* L : Lines) SL.Add(L);
        A.TextList = &SL;
        A.BookmarkList = &Bookmarks;
        A.CreateCellLineHeadingList(true, false);
    }
    void Analyze() { A.AnalyzeAll(); }
};

AString Items(const TStringList* L) { return L ? L->Items() : AString{u"(nullptr)"}; }

TEST(WorkAnalyzeTextTest, CharCountsWithAndWithoutMarkup) {
    Vcl_EnsureApplication();
    // Raw characters per string: 4, 0, 15, 16, 10 (= 45), three of them spaces. Shown: "第一章"
    // (the header hidden), "", "漢字の　文 です。" (9, 7 without spaces), "注の文" (3),
    // "あいうえお　かきくけ" (10, 9 without the space).
    const std::initializer_list<const char16_t*> Text = {u"□第一章", u"", u"｜漢字《かんじ》の　文 です。",
                                                        u"[<1]注[>1=nt注釈]の文", u"あいうえお　かきくけ"};
    RDoc M(true, Text);
    M.Pane.Style.HeadingBodyHeaderHide = true;
    M.Analyze();
    struct {
        TAllCharCountKind Kind;
        int32_t Markup, Plain;
    } Cases[] = {
        {accAll, 45, 45},
        {accView, 3 + 9 + 3 + 10, 45},
        {accViewWithoutSpace, 3 + 7 + 3 + 9, 45 - 3},
    };
    RDoc P(false, Text);
    P.Analyze();

    for (const auto& C : Cases) {
        EXPECT_EQ(M.A.GetAllCharCount(C.Kind), C.Markup) << C.Kind;
        EXPECT_EQ(P.A.GetAllCharCount(C.Kind), C.Plain) << C.Kind;
    }
    // Cached per kind: the same kind answers from the cache until it is marked undone.
    M.SL.Put(1, u"増えた");
    EXPECT_EQ(M.A.GetAllCharCount(accViewWithoutSpace), 22);
    M.A.AllCharCountDone = false;
    EXPECT_EQ(M.A.GetAllCharCount(accViewWithoutSpace), 22);  // lines not yet analysed again
    EXPECT_EQ(M.A.GetAllCharCount(accAll), 48);
}

// The count of a string is the same at every line width: its notation is read in the whole
// string, also where a line break falls between a ruby's bracket and what comes before it.
TEST(WorkAnalyzeTextTest, CharCountDoesNotDependOnTheLineWidth) {
    Vcl_EnsureApplication();
    struct {
        const char16_t* Text;
        int32_t Shown, Spaces;  // the string's plain text: its characters other than spaces, its spaces
    } Rows[] = {
        // "《》" pairs with the last "》", so nothing before it is ruby: the string shows
        // "あいう《るび》《》漢字" (the bar is hidden by the ruby that is read).
        {u"｜あいう《るび》《》漢字《かんじ》", 11, 0},
        {u"あいうえおかきくけこさしすせ｜漢字《かんじ》の　文［＃「文」に傍点］", 18, 1},
    };
    for (const auto& Row : Rows) {
        for (int32_t Columns : {6, 20, 200}) {
            SCOPED_TRACE(StringToUtf8(Row.Text) + " at " + std::to_string(Columns));
            RDoc D(true, {Row.Text});
            D.Pane.Style.WrapHankakuLength = Columns;
            D.Pane.Breaker.WrapOption.WrapHankakuLength = Columns;
            D.Pane.Breaker.SetFixedPitchWrapHankakuLength(Columns);
            D.Analyze();
            EXPECT_EQ(D.A.GetAllCharCount(accViewWithoutSpace), Row.Shown);
            D.A.AllCharCountDone = false;
            EXPECT_EQ(D.A.GetAllCharCount(accView), Row.Shown + Row.Spaces);
        }
    }
}

// Three levels of headings, a long paragraph that fills more than a page of ten lines, and a
// second chapter on the second page.
TEST(WorkAnalyzeTextTest, HeadingsChaptersAndHeadingBar) {
    RDoc D(true, {u"□序", u"本文一", u"□□節一", u"□□□項", u"", u"□二"});
    D.SL.Put(4, RepeatText(u"あ", 100));  // lines 4 .. 13
    D.Analyze();
    ASSERT_EQ(D.A.LineInfoList()->StringNoToLineNo(5), 14);
    EXPECT_EQ(Items(D.A.GetHeadingTexts(true)), (AString{u"序", u"節一", u"項", u"二"}));
    EXPECT_EQ(Items(D.A.GetHeadingTexts(false)), (AString{u"序", u"二"}));
    // The list ends with the last chapter; the second chapter stands on page 2.
    const AString Contents{u"[=cr][<0]目次[>0=fs3]\r\n\r\n[=ri|1]章1　序1", u"[=ri|1]　章1.1　節一1",
                           u"[=ri|1]　　章1.1.1　項1", u"[=ri|1]章2　二2"};
    EXPECT_EQ(Items(D.A.GetChapterTexts(true)), Contents);
    // Folding the outline hides rows there, not chapters of the table of contents.
    const THeadingInfoList* Table = D.A.HeadingInfoList();
    D.A.HeadingInfoList()->AllClose();
    EXPECT_EQ(Items(D.A.GetChapterTexts(true)), Contents);
    EXPECT_EQ(D.A.HeadingInfoList(), Table);  // the outline stays folded
    EXPECT_TRUE(Table->IsFolded(0));
    EXPECT_EQ(Table->HeadingViewLineNoToStringNo(1), 5);
    D.A.HeadingInfoList()->AllOpen();
    struct {
        int32_t StringNo, EditEnd;
        AString Bar;
    } Bars[] = {
        {4, INT_MAX, {u"節1.1.1", u"節1.1", u"節1"}},  // owner first, then its parents
        {1, INT_MAX, {u"節1"}},
        {2, INT_MAX, {u"節1.1", u"節1"}},
        {5, INT_MAX, {u"節2"}},
        {4, 3, {}},  // beyond the edit range
    };
    for (const auto& B : Bars) {
        D.Pane.EditEnd = B.EditEnd;
        EXPECT_EQ(D.A.GetHeadingFixLevelStrs(B.StringNo, olskHeadingNoWithLevel), B.Bar) << B.StringNo;
    }
    D.Pane.EditEnd = INT_MAX;

    // Shown texts: the header stays unless the style or the caller hides it.
    EXPECT_EQ(D.A.ViewLineText(2), u"□□節一");
    EXPECT_EQ(D.A.ViewLineTextWithoutHeadingHeader(2), u"節一");
    EXPECT_EQ(D.A.ViewHeadingTextOfHeandingNo(3, false), u"□二");
    EXPECT_EQ(D.A.ViewHeadingTextOfHeandingNo(3, true), u"二");
    D.Pane.HeadingStringNo = 2;
    EXPECT_EQ(D.A.ViewHeadingFixCharLength(), 4);
    D.Pane.Style.HeadingBodyHeaderHide = true;
    EXPECT_EQ(D.A.ViewLineText(2), u"節一");
    EXPECT_EQ(D.A.ViewLineText(1), u"本文一");
    EXPECT_EQ(D.A.GetHeadingBodyNumberText(3), u"章1.1.1");

    // Larger heading bodies: level L of the deepest level 3 takes the scale 3 - L + 2.
    D.Pane.FixedPitch = false;
    D.Pane.Style.HeadingBodyFontScaleupEnable = true;
    D.Pane.FontSizeRatios.BigScale4FontSizeRatio = 1.5f;
    D.Pane.FontSizeRatios.BigScale2FontSizeRatio = 1.2f;
    EXPECT_EQ(D.A.GetHeadingBodyFontHeight(0, 20), 30);
    EXPECT_EQ(D.A.GetHeadingBodyFontHeight(3, 20), 24);
    EXPECT_EQ(D.A.GetHeadingBodyFontHeight(1, 20), 20);
    D.Pane.FixedPitch = true;
    EXPECT_EQ(D.A.GetHeadingBodyFontHeight(0, 20), 20);

    RDoc None(true, {u"本文", u""});
    None.Analyze();
    EXPECT_EQ(None.A.GetChapterTexts(true)->Count(), 0);
}

TEST(WorkAnalyzeTextTest, Notes) {
    RDoc D(true, {u"前[<1]注[>1=nt注釈]後", u"", u"[<1]二[>1=nt二つ目]"});
    D.Pane.NoteEnable = true;
    D.Pane.Style.NoteEnable = true;
    D.Pane.Reflect();
    D.Analyze();
    ASSERT_EQ(D.A.StringInfoList()->NoteInfo().size(), 2u);
    EXPECT_EQ(Items(D.A.GetNoteTexts(true, true, true)),
              (AString{u"[=slk1|r5|c000000]", u"[<0](※1)[>0=fs-1]注　注釈", u"[<0](※2)[>0=fs-1]二　二つ目"}));
    EXPECT_EQ(Items(D.A.GetNoteTexts(false, false, true)), (AString{u"[<0](※1)[>0=fs-1]　注釈", u"[<0](※2)[>0=fs-1]　二つ目"}));
    EXPECT_EQ(Items(D.A.GetNoteTextsForPopupMenu()), (AString{u"(※1)　注", u"(※2)　二"}));
    D.Pane.Style.Vertical = true;
    EXPECT_EQ(D.A.GetNoteTexts(false, false, false)->Strings(0), u"[<0]（※１）[>0=fs-1]");  // full width
    // The annotated "注" is element 6 of string 0; the element right after it still counts.
    struct {
        int32_t StringNo, Element, Index;
    } Points[] = {{0, 5, -1}, {0, 6, 0}, {0, 7, 0}, {0, 8, -1}, {2, 5, 1}, {1, 1, -1}};
    for (const auto& P : Points)
        EXPECT_EQ(D.A.GetNoteIndex(RStringPoint{P.Element, P.StringNo}), P.Index) << P.StringNo << ":" << P.Element;
    String Mark = u"-", Reference = u"-";
    D.A.GetNoteText(1, Mark, Reference);
    EXPECT_EQ(Mark + u"|" + Reference, u"(※2)|二つ目");
    D.A.GetNoteText(2, Mark, Reference);  // outside the list: unchanged
    EXPECT_EQ(Mark + u"|" + Reference, u"(※2)|二つ目");
}

TEST(WorkAnalyzeTextTest, BookmarkTexts) {
    RDoc D(true, {u"□序", u"", u"　abcdefghijklmnopqr", u"本文"});
    for (int32_t b : {2, 1, 0, 99}) D.Bookmarks.AddNumber(b);
    D.Analyze();
    EXPECT_EQ(Items(D.A.GetBookmarkTexts()),
              (AString{u"【3行目】 abcdefghijklm...", u"【2行目】 （※空文字）", u"【1行目】 序"}));
    EXPECT_EQ(D.A.GetBookmarkbarLabelText(), u"しおり　4枚");
}

TEST(WorkAnalyzeTextTest, SpeakerNames) {
    RDoc D(true, {u"太郎「やあ」", u"花子「ふむ」", u"太郎「また」", u"次郎『おい』", u"地の文"});
    D.Pane.Style.SerifuKakko = u"「」『』";
    D.Pane.Reflect();
    D.Analyze();
    EXPECT_EQ(D.A.GetScenarioNameTexts(), nullptr);  // not a script pane
    D.Pane.HeadingIsSceneNumber = true;
    EXPECT_EQ(Items(D.A.GetScenarioNameTexts()), (AString{u"太郎「」", u"次郎『』", u"花子「」"}));

    RDoc V(true, {u"太郎　　やあ", u"花子　　ふむ", u"ただの文"});
    V.Pane.Style.SerifuTriggerKind = sftDivide;
    V.Pane.HeadingIsSceneNumber = true;
    V.Pane.Reflect();
    V.Analyze();
    EXPECT_EQ(Items(V.A.GetScenarioNameTexts()), (AString{u"太郎", u"花子"}));
}

TEST(WorkAnalyzeTextTest, DeleteMarkupTexts) {
    RDoc D(true, {u"｜漢字《かんじ》", u"[<1]注[>1=nt注釈]の文", u""});
    D.Analyze();
    EXPECT_EQ(Items(D.A.GetDeleteMarkupTexts()), (AString{u"漢字", u"注の文", u""}));
    TEditWorkAnalyze Bare(nullptr);
    Bare.TextList = &D.SL;
    EXPECT_EQ(Bare.GetDeleteMarkupTexts(), nullptr);
    EXPECT_EQ(Bare.GetNoteTexts(true, true, true), nullptr);
    EXPECT_EQ(Bare.GetAllCharCount(accAll), 0);
}

}  // namespace
