// The sidebar's geometry: the split from the editor, the controls of each of the thirteen kinds,
// the columns, the close button and splitter, and the list lines in order.

#include <gtest/gtest.h>

#include <memory>

#include "LayoutTestWindow.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "layout/Edit_Rect.h"
#include "parts/Parts_Base.h"
#include "parts/Parts_ColorPalette.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionDefault.h"

namespace {

// Sets an application option for the life of the object.
template <typename T>
struct KeepOption {
    T& Field;
    T Saved;
    KeepOption(T& F, T Value) : Field(F), Saved(F) { Field = Value; }
    ~KeepOption() { Field = Saved; }
};

void ShowSidebar(TWin& Win, TSidebarKind Kind) {
    RWinNow& N = Win.Now;
    N.ShowSidebar = true;
    N.SidebarKind = Kind;
    N.SidebarWidth = 300;
    N.SideBarDivideLineSize = 4;
    N.SidebarHeadSpace = 12;
    N.SidebarButtonWidth = 16;
}

void Layout(TWin& Win, const TRect& Client, TRect& Editor, TRect& Sidebar) {
    RSideBarRects& S = Win.EditRect->SideBarRects;
    S.Init(&Win);
    S.DivideSidebarRect(Client, Editor, Sidebar);
    S.RefreshSideBarLinesRectAndLineText();
}

bool Inside(const TRect& Inner, const TRect& Outer) {
    return Inner.Left >= Outer.Left && Inner.Right <= Outer.Right && Inner.Top >= Outer.Top &&
           Inner.Bottom <= Outer.Bottom;
}

bool Present(const TRect& R) { return R.Left < R.Right && R.Top < R.Bottom; }

LayoutTestWindow Document() {
    return LayoutTestWindow(
        u"標準", {u"□第一章", u"本文[<1]注[>1=nt注釈]と[<2]二[>2=nt二つ目]", u"□□節", u"本文", u"□第二章"},
        TRect{0, 0, 1000, 700}, [](RWorkStyle& S) { S.OutlineEnable = S.VlMarkupEnable = S.NoteEnable = true; });
}

}  // namespace

TEST(SideBarRect, SplitsTheClientAreaAndPlacesCloseButtonAndSplitter) {
    LayoutTestWindow W = Document();
    const TRect Client{0, 0, 1000, 700};
    KeepOption<int32_t> Dpi(ScreenPixelsPerInch, 144);
    struct Case {
        bool Right;
        TSidebarKind Kind;
        TRect Sidebar, Editor;
        int32_t SplitLeft, BatuWidth;
    } Cases[] = {
        {true, sbFile, {700, 0, 1000, 700}, {0, 0, 700, 700}, 700, 45},
        {false, sbFile, {0, 0, 300, 700}, {300, 0, 1000, 700}, 296, 45},
        {true, sbOutline, {700, 0, 1000, 700}, {0, 0, 700, 700}, 700, 45 + 11},
    };
    for (const Case& C : Cases) {
        KeepOption<bool> Right(AppOption().SidebarIsRight, C.Right);
        ShowSidebar(W.Win, C.Kind);
        TRect Editor, Sidebar;
        Layout(W.Win, Client, Editor, Sidebar);
        const RSideBarRects& S = W.Win.EditRect->SideBarRects;
        SCOPED_TRACE(C.Right);
        EXPECT_EQ(Sidebar, C.Sidebar);
        EXPECT_EQ(Editor, C.Editor);
        EXPECT_EQ(S.SplitRect.Left, C.SplitLeft);
        EXPECT_EQ(S.SplitRect.Right - S.SplitRect.Left, 4);
        EXPECT_EQ(S.SplitRect.Bottom, 700);
        EXPECT_EQ(S.BatuRect.Right, Sidebar.Right - 4);
        EXPECT_EQ(S.BatuRect.Bottom - S.BatuRect.Top, 45);
        EXPECT_EQ(S.BatuRect.Right - S.BatuRect.Left, C.BatuWidth);
        EXPECT_TRUE(Inside(S.BatuRect, S.BatuSensorRect));
        EXPECT_FALSE(IsRectOverlap(S.VScrollBarRect, S.BatuSensorRect)) << "the scrollbar leaves the close button free";
        // Without a title, the sidebar-only window or the outline state the inner area begins at
        // the sidebar's top.
        EXPECT_EQ(S.InmarginRect.Top, Sidebar.Top);
        EXPECT_TRUE(Inside(S.BodyRect, S.InmarginRect));
    }
}

// The colour bar on a short window: the palette (as tall as its width makes it) is narrowed,
// the template and the reset button stay inside the bar.
TEST(SideBarRect, ColorbarButtonStaysInsideAShortBar) {
    LayoutTestWindow W = Document();
    TWin& Win = W.Win;
    TEditRect& E = *Win.EditRect;
    for (const int32_t Height : {700, 450, 360}) {
        SCOPED_TRACE(Height);
        ShowSidebar(Win, sbColor);
        Win.Now.ShowSidebarTitle = true;
        TRect Editor, Sidebar;
        Layout(Win, TRect{0, 0, 1000, Height}, Editor, Sidebar);
        const TRect& In = E.SideBarRects.InmarginRect;
        EXPECT_TRUE(Inside(E.ColorTemplateRect, In));
        EXPECT_TRUE(Inside(E.ColorDefaultButtonRect, In));
        EXPECT_TRUE(Inside(E.ColorPaletteRect, In));
        EXPECT_EQ(E.ColorPaletteRect.Bottom - E.ColorPaletteRect.Top,
                  TPartsColorPalette::HeightForWidth(E.ColorPaletteRect.Right - E.ColorPaletteRect.Left));
        EXPECT_LE(E.ColorPaletteRect.Bottom, E.ColorTemplateRect.Top);
    }
}

// Each kind lays out its controls inside the sidebar and its lines one line height apart.
TEST(SideBarRect, LaysOutTheThirteenKinds) {
    LayoutTestWindow W = Document();
    TWin& Win = W.Win;
    W.Work().TextFile->Option()->AddBookmark(3);
    const TRect Client{0, 0, 1000, 700};
    TPartsBase Title(nullptr), Up(nullptr);
    Win.SidebarTitle = &Title;
    Win.FontSizeUpButton = &Up;
    RefreshOptionNameList();
    TEditRect& E = *Win.EditRect;
    struct Case {
        TSidebarKind Kind;
        std::vector<const TRect*> Controls;
        int32_t Lines;  // -1: some
    } Cases[] = {
        {sbFile, {&E.FileGroupRect}, 0},
        {sbOutline, {}, 3},
        {sbFind, {&E.FindInputRect, &E.ReplaceInputRect}, 0},
        {sbBookmark, {}, 1},
        {sbNote, {&E.NoteReferenceRect, &E.NoteReferenceUpperRect, &E.NoteMarkRect}, 2},
        {sbLibrary, {&E.WritingSupportCategoryRect}, 0},
        {sbCharacter, {&E.WritingSupportCategoryRect}, 0},
        {sbIdea, {&E.WritingSupportCategoryRect}, 0},
        {sbAi, {&E.AiAnswerRect}, 0},
        {sbDiary, {&E.DiaryYearSelectRect}, 0},
        {sbFont, {&E.FontSizeUpButtonRect, &E.FontSizeDownButtonRect, &E.FontSizeStandardButtonRect}, -1},
        {sbColor,
         {&E.ColorSampleRect, &E.ColorPaletteTargetRect, &E.ColorPaletteRect, &E.ColorTemplateRect,
          &E.ColorDefaultButtonRect},
         0},
        {sbCust, {&E.OptionCategoryRect, &E.OptionEditRect}, -1},
    };
    ASSERT_EQ(std::size(Cases), static_cast<size_t>(TSidebarKindCount));
    for (const Case& C : Cases) {
        ShowSidebar(Win, C.Kind);
        RWinNow& N = Win.Now;
        N.ShowSidebarTitle = true;
        N.ShowFindbar = C.Kind == sbFind;
        N.ShowFileGroup = N.ShowReplaceInput = N.ShowWritingSupportCategory = N.ShowDiaryYearSelect = true;
        N.ShowOptionCategory = true;
        TRect Editor, Sidebar;
        Layout(Win, Client, Editor, Sidebar);
        const RSideBarRects& S = E.SideBarRects;
        SCOPED_TRACE(static_cast<int>(C.Kind));
        EXPECT_TRUE(Inside(E.SidebarTitleRect, Sidebar));
        EXPECT_GT(S.InmarginRect.Top, E.SidebarTitleRect.Bottom);
        for (const TRect* R : C.Controls) {
            EXPECT_TRUE(Present(*R));
            EXPECT_TRUE(Inside(*R, Sidebar));
            // The controls and a list do not overlap (the AI answer and the colour chooser fill
            // the sidebar, which has no list).
            if (C.Kind != sbAi && C.Kind != sbColor) { EXPECT_FALSE(IsRectOverlap(*R, S.BodyRect)); }
        }
        EXPECT_TRUE(Present(S.BodyRect));
        EXPECT_TRUE(Inside(S.BodyRect, S.InmarginRect));
        EXPECT_TRUE(Inside(S.InmarginRect, Sidebar));
        EXPECT_EQ(S.VScrollBarRect, S.BodyRect);
        const int32_t Count = static_cast<int32_t>(S.LineRects.size());
        EXPECT_EQ(Count, N.SidebarLineCount);
        if (C.Lines >= 0)
            EXPECT_EQ(Count, C.Lines);
        else
            EXPECT_GT(Count, 0);
        const int32_t LH = Win.SidebarCust.LineHeight;  // the sidebar's scheme while its part is absent
        for (int32_t I = 0; I < Count; ++I) {
            const RLineRects& L = S.LineRects[static_cast<size_t>(I)];
            EXPECT_EQ(L.Pain, pnSidebar);
            EXPECT_EQ(L.PainLineNo, I);
            EXPECT_EQ(L.LineHeightRect.Top, S.BodyRect.Top + I * LH);
            EXPECT_EQ(L.LineHeightRect.Bottom - L.LineHeightRect.Top, LH);
            EXPECT_TRUE(Inside(L.LineTextRect, L.LineHeightRect));
        }
        EXPECT_EQ(N.SidebarMaxOffsetY, std::max(0, (Count + 3) * LH - (S.BodyRect.Bottom - S.BodyRect.Top)));
        EXPECT_GT(N.SidebarMaxStrDrawWidth, 0);
        if (C.Kind == sbOutline) {
            EXPECT_EQ(S.LineRects[1].StringNo, 2);
            EXPECT_EQ(S.LineRects[1].LineNoOfBody, W.Work().Analyze->LineInfoList()->StringNoToLineNo(2));
        }
        if (C.Kind == sbBookmark) { EXPECT_EQ(S.LineRects[0].StringNo, 3); }
        if (C.Kind == sbNote) { EXPECT_NE(S.LineRects[1].SimpleText.find(u"二"), String::npos); }
        if (C.Kind == sbFont) { EXPECT_EQ(Up.AllRect(), E.FontSizeUpButtonRect); }
    }
    Win.SidebarTitle = Win.FontSizeUpButton = nullptr;
}

TEST(SideBarRect, OutlineButtonsScrollAndLimits) {
    LayoutTestWindow W = Document();
    TWin& Win = W.Win;
    ShowSidebar(Win, sbOutline);
    Win.Now.OutlinebarTreeEnable = true;
    W.Work().WorkStyle.OutlinebarCheckVisible = true;
    const TRect Client{0, 0, 1000, 700};
    TRect Editor, Sidebar;
    Layout(Win, Client, Editor, Sidebar);
    RSideBarRects& S = Win.EditRect->SideBarRects;
    ASSERT_EQ(S.LineRects.size(), 3u);
    ASSERT_EQ(S.NodeButtons.size(), 3u);
    for (size_t I = 0; I < 3; ++I) {
        EXPECT_TRUE(Present(S.NodeButtons[I]));
        EXPECT_TRUE(Present(S.CheckButtons[I]));
        EXPECT_GT(S.CheckButtons[I].Left, S.NodeButtonSensors[I].Left);
        EXPECT_TRUE(Inside(S.NodeButtons[I], S.NodeButtonSensors[I]) ||
                    S.NodeButtons[I].Right == S.NodeButtonSensors[I].Right + 1);
        EXPECT_EQ(S.IncludeCheckButton(TPoint{S.CheckButtons[I].Left + 1, S.CheckButtons[I].Top + 1}),
                  static_cast<int32_t>(I));
    }
    // The fold button of the chapter with a section answers its line; a heading without child
    // headings answers -1 though the point lies in its sensor.
    auto Centre = [](const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; };
    EXPECT_EQ(S.IncludeNodeButtonRect(Centre(S.NodeButtonSensors[0])), 0);
    EXPECT_EQ(S.IncludeNodeButtonRect(Centre(S.NodeButtonSensors[2])), -1);
    EXPECT_EQ(S.IncludeNodeButtonRect(TPoint{-5, -5}), -1);
    EXPECT_EQ(S.IncludeCheckButton(TPoint{-5, -5}), -1);

    // Scrolling down by one line moves every line up by one line height.
    std::vector<RLineRects> Before;
    for (size_t I = 0; I < S.LineRects.size(); ++I) Before.push_back(S.LineRects[I]);
    const int32_t LH = Before[1].LineHeightRect.Top - Before[0].LineHeightRect.Top;
    Win.SidebarScrollY = LH;
    S.RefreshSideBarLinesRectAndLineText();
    for (size_t I = 0; I < 3; ++I) EXPECT_EQ(S.LineRects[I].LineHeightRect.Top, Before[I].LineHeightRect.Top - LH);
    Win.SidebarScrollY = 0;

    // An outline of a style without outlines shows nothing and its limits follow.
    Win.Now.SidebarMaxOffsetX = Win.Now.SidebarMaxOffsetY = 9999;
    W.Work().WorkStyle.OutlineEnable = false;
    S.RefreshSideBarLinesRectAndLineText();
    EXPECT_TRUE(S.LineRects.empty());
    EXPECT_EQ(Win.Now.SidebarLineCount, 0);
    EXPECT_EQ(Win.Now.SidebarMaxStrDrawWidth, S.BodyRect.Right - S.BodyRect.Left);
    EXPECT_EQ(Win.Now.SidebarMaxOffsetY, std::max(0, 3 * LH - (S.BodyRect.Bottom - S.BodyRect.Top)));
    EXPECT_LT(Win.Now.SidebarMaxOffsetX, 9999);
}

// The line-number column is as wide as the numbers of the list shown: the outline's own kind of
// number (chapter numbers with their levels are wider than the body's line numbers), line
// numbers for bookmarks, a plain index for the other lists, counted on the laid-out text.
TEST(SideBarRect, LineNoColumnFitsTheListsNumbers) {
    LayoutTestWindow W = Document();
    TWin& Win = W.Win;
    TWork& Main = W.Work();
    Main.WorkStyle.OutlinebarLineNoKind = olnkChapter;
    Main.WorkStyle.OutlinebarLineNoChapterDai = true;
    struct Case { TSidebarKind Kind; TAllLineNoKind Numbers; };
    const Case Cases[] = {{sbOutline, nkChapter}, {sbBookmark, nkLineNo}, {sbLibrary, nkSimpleIndex}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(static_cast<int32_t>(C.Kind));
        ShowSidebar(Win, C.Kind);
        Win.Now.ShowSidebarUseWork = Win.Now.SideBarLineNoVisible = true;
        Win.Now.SidebarLineNoHankakuCharWidth = 7;
        Win.Now.SidebarLineNoFontHeight = 14;
        TRect Editor, Sidebar;
        Layout(Win, TRect{0, 0, 1000, 700}, Editor, Sidebar);
        const RSideBarRects& S = Win.EditRect->SideBarRects;
        const int32_t Digits = Win.GetLineNoHankakuLength(&Main, C.Numbers, false);
        EXPECT_EQ(S.LineNoRect.Right - S.LineNoRect.Left, 7 * Digits + 14);
        EXPECT_EQ(S.BodyRect.Left, S.LineNoRect.Right);
        // Three headings of two levels: one digit, two levels of room and the "第…章" pair.
        if (C.Kind == sbOutline) EXPECT_EQ(Digits, 7);
    }
}

namespace {

struct DiaryWin : TWin {
    TStringList Days;
    TStringList* GetDiaryDateTextList() override { return &Days; }
};

}  // namespace

// Day lines of the diary: Sundays and holidays red, Saturdays blue; other lines keep the date.
TEST(SideBarRect, DiaryColoursWeekendsAndHolidays) {
    DiaryWin Win;
    Win.WindowRect = TRect{0, 0, 1000, 700};
    for (const char16_t* S :
         {u"■1月1日", u"メモ", u"■1月2日", u"□1月3日", u"□1月4日", u"□1月5日", u"■1月6日", u"■1月7日", u"■1月8日"})
        Win.Days.Add(S);
    ShowSidebar(Win, sbDiary);
    Win.Now.SidebarBackColor = AlphaColorWhite;
    if (TWork* Main = Win.MainWork()) Main->WorkStyle.NormalFontBackColor = AlphaColorWhite;
    KeepOption<int32_t> Year(AppOption().DiaryYear, 2024);
    TRect Editor, Sidebar;
    Layout(Win, TRect{0, 0, 1000, 700}, Editor, Sidebar);
    const RSideBarRects& S = Win.EditRect->SideBarRects;
    ASSERT_EQ(S.LineRects.size(), 9u);
    const TAlphaColor Red = BlendAlphaColor(AlphaColorWhite, 0xFFFF0000u, 0.15f);
    const TAlphaColor Blue = BlendAlphaColor(AlphaColorWhite, 0xFF0000FFu, 0.15f);
    const TAlphaColor Expected[] = {Red, 0, 0, 0, 0, 0, Blue, Red, Red};  // 1 and 8 January are holidays
    for (size_t I = 0; I < 9; ++I) EXPECT_EQ(S.LineRects[I].LineBackColor, Expected[I]) << I;
    EXPECT_EQ(S.LineRects[2].SimpleText, u"■1月2日");
}
