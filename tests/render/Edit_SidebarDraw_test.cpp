// The sidebar painted by the window's renderer on an offscreen image: the outline's line ink,
// the selected heading, the fold knots, check boxes, chapter bars and line numbers, the file
// list's mark of the current document; nothing on the print and export targets; the numbers and
// messages the sidebar shows. RENDER_TEST_PNG_DIR set: the images are written there.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../shell/ShellTestApp.h"
#include "RenderTestWindow.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_Find.h"
#include "editing/Unit_ChatGpt.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Memo.h"
#include "platform/Vcl_Application.h"
#include "settings/Edit_AppOption.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "drawing/Unit_EmojiCash.h"
#include "editing/Edit_WorkCaret.h"
#include "base/All_File.h"
#include "base/All_Mouse.h"
#include "base/Unit_Rect.h"
#include "base/Unit_TypeInfo.h"
#include "parts/Parts_Base.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_Screen.h"
#include "render/Edit_Draw.h"
#include "render/Edit_SidebarDraw.h"

namespace {

// Three heading levels, the second chapter checked (its mark ■) and half as long as the first.
std::string OutlineText() {
    std::string T = "□第一章\n";
    for (int I = 0; I < 20; ++I) T += "本文の行です。\n";
    T += "□□一節\n本文\n□□□小見出し\n本文\n■第二章\n";
    for (int I = 0; I < 8; ++I) T += "本文の行です。\n";
    return T;
}

// The window's sizes of the sidebar the window parts write, then the sidebar laid out.
void ShowSidebarLines(TWin& Win) {
    Win.Now.SideBarDivideLineSize = Win.CustUi.HalfFontHeight;
    Win.Now.SidebarHeadSpace = Win.CustUi.HeadSpace;
    Win.Now.SidebarButtonWidth = static_cast<int32_t>(1.3 * Win.CustUi.FontHeight);
    Win.Now.SidebarLineNoFontHeight = Win.CustUi.FontHeight;
    Win.Now.SidebarHankakuCharWidth = Win.CustUi.FontHeight / 2;
    Win.RefreshSidebar();
}

struct SidebarImage {
    ShellTestApp T;
    TWin* Win = nullptr;
    TBitmap Image;

    void Open(const std::string& Text) {
        T.Start({T.User.Document("a.txt", Text)});
        Win = T.App->Win;
    }
    void Sizes() { ShowSidebarLines(*Win); }
    TBitmap& Render(const char* Name) {
        const TRect& A = Win->EditRect->AllDrawRect;
        Image.SetSize(A.Right - A.Left, A.Bottom - A.Top);
        Image.Fill(0xFF123456);
        TCanvas Canvas(Image);
        Win->EditDraw->Draw(&Canvas);
        if (const char* Dir = std::getenv("RENDER_TEST_PNG_DIR"))
            Image.SaveToPngFile(Utf8ToString(std::string(Dir) + "/" + Name + ".png"));
        return Image;
    }
    // Pixels of R whose colour is none of the given ones.
    int32_t Ink(const TRect& R, std::initializer_list<TAlphaColor> Grounds) const {
        int32_t N = 0;
        for (int32_t Y = std::max(R.Top, 0); Y < std::min(R.Bottom, Image.Height()); ++Y)
            for (int32_t X = std::max(R.Left, 0); X < std::min(R.Right, Image.Width()); ++X) {
                const TAlphaColor C = Image.Pixel(X, Y) | 0xFF000000;
                bool Ground = false;
                for (TAlphaColor G : Grounds) Ground = Ground || C == (G | 0xFF000000);
                N += Ground ? 0 : 1;
            }
        return N;
    }
    // The pixel at the middle of R.
    TAlphaColor Mid(const TRect& R) const { return Image.Pixel((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2) | 0xFF000000; }
};

}  // namespace

TEST(SidebarDraw, OutlineLinesKnotsChecksBarsAndNumbers) {
    SidebarImage S;
    S.Open(OutlineText());
    TWin& Win = *S.Win;
    Win.ChangeSidebar(sbOutline, true);
    TWork& Work = *Win.MainWork();
    RWorkStyle& St = Work.WorkStyle;
    St.OutlinebarTreelineVisible = true;
    St.OutlinebarTreelineKind = tlkSolid;
    St.OutlinebarTreeKnotKind = obPlusMinus;
    St.OutlinebarCheckVisible = true;
    St.OutlinebarGraphVisible = false;
    St.OutlinebarLineNoVisible = true;
    St.OutlinebarLineNoKind = olnkHeadingNo;
    Win.Now.OutlinebarTreeEnable = true;
    Win.Now.SideBarLineNoVisible = true;
    Win.Now.ShowSidebarUseWork = true;
    Win.ReflectMainWorkStyleToSidebar(&Work);
    Work.Caret->JumpStringPoint(MakeStringPoint(1, 1), cdNone, mcLeap);
    Work.Now.HeadingStringNo = 0;
    S.Sizes();
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    ASSERT_EQ(Win.Now.SidebarLineCount, 4);
    S.Render("sidebar-outline");
    const RWinNow& N = Win.Now;
    const TAlphaColor Back = N.SidebarBackColor;
    // Line ink: every heading's text column holds glyphs.
    for (int32_t I = 0; I < 4; ++I)
        EXPECT_GT(S.Ink(SR.LineRects[static_cast<size_t>(I)].LineTextRect, {Back}), 10) << I;
    // The heading the caret is in is highlighted, the others are not.
    const RLineRects& L0 = SR.LineRects[0];
    const RLineRects& L3 = SR.LineRects[3];
    const TRect Pad0{L0.LineTextLineHeightRect.Right - 6, L0.LineTextLineHeightRect.Top + 1,
                     L0.LineTextLineHeightRect.Right - 3, L0.LineTextLineHeightRect.Top + 3};
    const TRect Pad3{L3.LineTextLineHeightRect.Right - 6, L3.LineTextLineHeightRect.Top + 1,
                     L3.LineTextLineHeightRect.Right - 3, L3.LineTextLineHeightRect.Top + 3};
    EXPECT_NE(S.Mid(Pad0), S.Mid(Pad3));
    EXPECT_NE(S.Mid(Pad0), Back | 0xFF000000);
    // A knot on the first chapter (it has children), none on the last (it has none).
    EXPECT_GT(S.Ink(SR.NodeButtons[0], {Back}), 4);
    EXPECT_TRUE(Work.Analyze->HeadingInfoList()->ExistsChildNode(0));
    EXPECT_FALSE(Work.Analyze->HeadingInfoList()->ExistsChildNode(3));
    // The checked chapter's box is filled, the others only framed.
    ASSERT_TRUE(Work.Analyze->HeadingInfoList()->IsChecked(3));
    EXPECT_GT(S.Ink(SR.CheckButtons[3], {Back}), S.Ink(SR.CheckButtons[0], {Back}));
    // Line numbers in their column, counted from 1.
    TRect No = SR.LineNoRect;
    No.Top = L0.LineHeightRect.Top;
    No.Bottom = L0.LineHeightRect.Bottom;
    EXPECT_GT(S.Ink(No, {N.SidebarLineNoBackColor, N.SidebarSelectBackColor, S.Mid(No)}), 3);
    EXPECT_EQ(GetSidebarLineNoText(&Win, Work, L0, 0), u"1");
    EXPECT_EQ(GetSidebarLineNoText(&Win, Work, L3, 3), u"4");
    // Chapter bars (drawn over the tree at full strength here): the first chapter's is the longest,
    // the second's shorter; the caret in the first section leaves both chapters unselected.
    St.OutlinebarGraphVisible = true;
    St.OutlinebarGraphColor = 0xFF20C020;
    St.OutlinebarGraphOpacity = 1.0f;
    Work.Now.HeadingStringNo = SR.LineRects[1].StringNo;
    S.Render("sidebar-outline-bars");
    const auto BarLength = [&](const RLineRects& L) {
        int32_t W = 0;
        const int32_t Y = L.LineHeightRect.Top + 1;
        for (int32_t X = L.LineHeightRect.Left; X < SR.BodyRect.Right; ++X)
            if ((S.Image.Pixel(X, Y) | 0xFF000000) == 0xFF20C020) ++W;
        return W;
    };
    const int32_t Full = static_cast<int32_t>(0.9 * (SR.BodyRect.Right - SR.BodyRect.Left));
    EXPECT_GT(BarLength(L0), Full / 2);
    EXPECT_LT(BarLength(L3), BarLength(L0));
    EXPECT_GT(BarLength(L3), 0);
}

// The file list marks the current document's line; the print and export targets draw nothing.
TEST(SidebarDraw, FileMarkAndNothingOnPrintTargets) {
    SidebarImage S;
    S.Open("本文\n");
    TWin& Win = *S.Win;
    TAppOption& O = S.T.App->Option();
    O.FileHistoryTexts.Clear();
    O.FileHistoryTexts.Add(Win.CurrentTextFile->FileNameWithPathWithExt());
    O.FilebarGroupIndex = O.FilebarGroupAddPathTexts.Count() + 2;
    Win.ChangeSidebar(sbFile, true);
    S.Sizes();
    const RSideBarRects& SR = Win.EditRect->SideBarRects;
    ASSERT_EQ(Win.Now.SidebarLineCount, 1);
    S.Render("sidebar-file");
    const RLineRects& L = SR.LineRects[0];
    const TAlphaColor Back = Win.Now.SidebarBackColor;
    EXPECT_GT(S.Ink(L.LineHeadSpaceRect, {Back}), 3);
    EXPECT_GT(S.Ink(L.LineTextRect, {Back}), 10);
    for (TAllDrawPlatform Target : {dpPrint, dpExport}) {
        S.Image.Fill(0xFF123456);
        TCanvas Canvas(S.Image);
        const TAllDrawPlatform Saved = DrawPlatform;
        ASSERT_TRUE(AllDrawBegin(&Canvas, Win.EditRect->AllDrawRect));
        DrawPlatform = Target;
        std::unique_ptr<TEmojiCash> Cash;
        DrawSidebar(&Win, Win.MainWork(), Win.EditRect->SideBarRect, Cash);
        DrawPlatform = Saved;
        AllDrawEnd();
        EXPECT_EQ(S.Ink(Win.EditRect->SideBarRect, {0xFF123456}), 0) << Target;
    }
}

// A name longer than the file bar is cut at the bar's edge: none of it reaches the editor area,
// which nothing covers while no document is open.
TEST(SidebarDraw, ALongFileNameStaysInsideTheBar) {
    SidebarImage S;
    S.Open("本文\n");
    TWin& Win = *S.Win;
    TAppOption& O = S.T.App->Option();
    O.FileHistoryTexts.Clear();
    O.FileHistoryTexts.Add(S.T.User.Document("とても長い長い長い長い長い長い長い長い長い長い長い長い長い名前の原稿ファイル.txt"));
    O.FilebarGroupIndex = O.FilebarGroupAddPathTexts.Count() + 2;
    Win.ChangeSidebar(sbFile, true);
    S.Sizes();
    ASSERT_EQ(Win.Now.SidebarLineCount, 1);
    S.Render("sidebar-file-long");
    const TRect& All = Win.EditRect->AllDrawRect;
    const TRect& Bar = Win.EditRect->SideBarRect;
    S.Image.Fill(0xFF123456);
    {
        TCanvas Canvas(S.Image);
        ASSERT_TRUE(AllDrawBegin(&Canvas, All));
        std::unique_ptr<TEmojiCash> Cash;
        DrawSidebar(&Win, Win.MainWork(), All, Cash);
        AllDrawEnd();
    }
    EXPECT_GT(S.Ink(Win.EditRect->SideBarRects.LineRects[0].LineTextRect, {Win.Now.SidebarBackColor}), 10);
    EXPECT_EQ(S.Ink(TRect{Bar.Right, All.Top, All.Right, All.Bottom}, {0xFF123456}), 0);
    EXPECT_EQ(S.Ink(TRect{All.Left, All.Top, Bar.Left, All.Bottom}, {0xFF123456}), 0);
}

// A side list's line begins with its kind's icon, drawn as the icon font draws it (in the bar's
// own font it was a missing-glyph box).
TEST(SidebarDraw, SideListIconInTheIconFont) {
    SidebarImage S;
    const String Doc = Utf8ToString(S.T.User.Folder + "/docs/a.txt");
    S.T.User.Document(StringToUtf8(All_FileNameWithoutPathWithExt(WritingSupportFileName(Doc, CharactorKindText))), "■ 主人公\n");
    S.Open("本文\n");
    TWin& Win = *S.Win;
    Win.ChangeSidebar(sbCharacter, true);
    S.Sizes();
    ASSERT_EQ(Win.Now.SidebarLineCount, 1);
    Win.Now.SidebarSelectViewLineNo = -1;
    const RLineRects& L = Win.EditRect->SideBarRects.LineRects[0];
    const int32_t FH = Win.Sidebar ? Win.Sidebar->Cust().FontHeight : Win.SidebarCust.FontHeight;
    const TRect Square{L.LineTextRect.Left, L.LineTextRect.Top, L.LineTextRect.Left + FH, L.LineTextRect.Top + FH};
    S.Render("sidebar-character");
    // The same icon on the list's ground, as the icon font draws it.
    TBitmap Icon = S.Image;
    {
        TCanvas Canvas(Icon);
        ASSERT_TRUE(AllDrawBegin(&Canvas, Win.EditRect->AllDrawRect));
        AllDrawFillRectClip(Square, Square, Win.Now.SidebarBackColor, 1.0f);
        AllDrawIcon(u"\uE776", Square.Left, Square.Top, FH, Win.Now.SidebarTextColor, 1.0f);
        AllDrawEnd();
    }
    int32_t Differ = 0;
    for (int32_t Y = Square.Top; Y < Square.Bottom; ++Y)
        for (int32_t X = Square.Left; X < Square.Right; ++X) Differ += Icon.Pixel(X, Y) != S.Image.Pixel(X, Y);
    EXPECT_LE(Differ, FH * FH / 50);
}

namespace {

// What the sidebar shows of its list: every line's rectangles, text and measured characters,
// and the list's sizes and scroll.
struct SidebarState {
    ALinesRects Lines;
    std::vector<String> Texts;
    std::vector<int32_t> Measures;  // per line: characters, rubies, then each character's size
    int32_t Count, Widest, MaxX, MaxY, ScrollY, Selected;
    bool operator==(const SidebarState&) const = default;

    explicit SidebarState(TWin& Win) {
        const RWinNow& N = Win.Now;
        TWork& Work = *Win.MainWork();
        for (int32_t I = 0; I < N.SidebarLineCount; ++I) {
            Lines.push_back(Win.EditRect->SideBarRects.Line(I));
            Texts.push_back(Work.View->GetSidebarViewText(I));
            const int32_t Length = Work.View->GetViewCharLength(pnSidebar, I);
            Measures.push_back(Length);
            Measures.push_back(Work.View->GetViewLineRubiCount(pnSidebar, I));
            for (int32_t C = 1; C <= Length; ++C) {
                const RDim D = Work.Wrap->GetCharSize(pnSidebar, I, C);
                Measures.insert(Measures.end(), {D.Width, D.Height, Work.Wrap->GetTextsWidth(pnSidebar, I, C, C)});
            }
        }
        Count = N.SidebarLineCount;
        Widest = N.SidebarMaxStrDrawWidth;
        MaxX = N.SidebarMaxOffsetX;
        MaxY = N.SidebarMaxOffsetY;
        ScrollY = Win.SidebarScrollY;
        Selected = N.SidebarSelectViewLineNo;
    }
};

}  // namespace

// Bookmarks set and taken away one by one with the bookmark list in the sidebar change the list by
// the toggled line alone: after every command the list, its measures, its scroll and the drawn
// window are those of the list built anew. Lines of several lengths (the widest sets the
// horizontal scroll) with rubies, the list scrolled so that lines move into and out of view.
TEST(SidebarDraw, BookmarkToggleChangesOneLineAsARebuildWould) {
    const String Lines[] = {u"吾輩は猫である。", u"｜名前《なまえ》はまだ無い。", u"どこで生れたかとんと見当がつかぬ。",
                            u"何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。", u"猫",
                            u"｜吾輩《わがはい》はここで始めて人間というものを見た。"};
    std::vector<String> Text;
    for (int I = 0; I < 300; ++I) Text.push_back(Lines[(I * 7) % 6]);
    for (const String& Style : {String(u"標準"), String(u"縦書き")}) {
        SCOPED_TRACE(StringToUtf8(Style));
        RenderTestWindow T(Style, Text, TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
        TWin& Win = T.Win;
        // The bookmark list shown as a style application with the sidebar shown makes it (a test
        // window has no parts to give the sidebar its width).
        Win.ChangeSidebar(sbBookmark, true);
        Win.Now.ShowSidebar = Win.Now.ShowSidebarUseWork = true;
        Win.Now.SidebarKind = sbBookmark;
        Win.Now.SidebarWidth = 320;
        InitOptionOfWork(Win, T.Work());
        ShowSidebarLines(Win);
        TWork& Work = T.Work();
        const auto Toggle = [&](int32_t StringNo) {
            Work.Caret->JumpStringPoint(MakeStringPoint(1, StringNo), cdNone, mcLeap);
            Win.EditFind->BookmarkOnOff();
        };
        std::mt19937 Random(3);
        for (int I = 0; I < 150; ++I) Toggle(static_cast<int32_t>(Random() % 300));
        // Scrolled half way, as a scroll does it.
        Win.SidebarScrollY = Win.Now.SidebarMaxOffsetY / 2;
        Win.EditRect->SideBarRects.RefreshSideBarLinesRectAndLineText();
        ASSERT_GT(Win.SidebarScrollY, 0) << "the list is longer than the sidebar";
        bool Rubies = false;
        // The list and the drawn window as kept, then as built anew.
        const auto SameAsRebuilt = [&] {
            const TBitmap Drawn = T.Render();
            const SidebarState Kept(Win);
            Win.RefreshView(&Work, false, false, true, true, false);
            const SidebarState Rebuilt(Win);
            ASSERT_EQ(Kept.Count, Work.TextFile->Option()->BookmarkCount());
            ASSERT_TRUE(Kept == Rebuilt);
            const TBitmap& Again = T.Render();
            int32_t Differ = 0;
            for (int32_t Y = 0; Y < Again.Height(); ++Y)
                for (int32_t X = 0; X < Again.Width(); ++X) Differ += Drawn.Pixel(X, Y) != Again.Pixel(X, Y);
            ASSERT_EQ(Differ, 0);
            for (const RLineRects& L : Kept.Lines) Rubies = Rubies || !L.RubiRects.empty();
        };
        for (int Step = 0; Step < 40; ++Step) {
            SCOPED_TRACE(Step);
            Toggle(static_cast<int32_t>(Random() % 300));
            SameAsRebuilt();
        }
        // Runs of toggles, the window drawn after each (it reads the lines in view only): lines
        // out of view are moved by several toggles at once when they are read.
        for (int Run = 0; Run < 6; ++Run) {
            SCOPED_TRACE(Run);
            for (int I = 0; I < 25; ++I) {
                Toggle(static_cast<int32_t>(Random() % 300));
                T.Render();
            }
            SameAsRebuilt();
        }
        EXPECT_TRUE(Rubies) << "lines in view show their rubies";
        T.Save(Style == u"標準" ? "sidebar-bookmarks-horizontal" : "sidebar-bookmarks-vertical");
    }
}

// The file bar's and the bookmark bar's titles count what the bars list, as the bars are drawn:
// a bookmark set later is counted at the next drawing.
TEST(SidebarDraw, FileAndBookmarkTitlesCountTheirLines) {
    SidebarImage S;
    S.Open("一\n二\n三\n");
    TWin& Win = *S.Win;
    TAppOption& O = S.T.App->Option();
    O.FileHistoryTexts.Clear();
    O.FileHistoryTexts.Add(Win.CurrentTextFile->FileNameWithPathWithExt());
    O.FileHistoryTexts.Add(S.T.User.Document("b.txt"));
    O.FilebarGroupIndex = O.FilebarGroupAddPathTexts.Count() + 2;
    Win.ChangeSidebar(sbFile, true);
    S.Sizes();
    S.Render("sidebar-file-title");
    auto* Title = dynamic_cast<TPartsLabel*>(Win.SidebarTitle);
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(StringToUtf8(Title->Text()), "文書一覧　2個");

    TWork& Work = *Win.MainWork();
    const auto Mark = [&](int32_t StringNo) {
        Work.Caret->JumpStringPoint(MakeStringPoint(1, StringNo), cdNone, mcLeap);
        Win.EditFind->BookmarkOnOff();
    };
    Mark(0);
    Mark(2);
    Win.ChangeSidebar(sbBookmark, true);
    S.Sizes();
    S.Render("sidebar-bookmark-title");
    EXPECT_EQ(StringToUtf8(Title->Text()), "しおり　2枚");
    Mark(1);
    S.Render("sidebar-bookmark-title");
    EXPECT_EQ(StringToUtf8(Title->Text()), "しおり　3枚");
}

// A pressed close button's glyph sits lower by the toolkit's pressed offset.
TEST(SidebarDraw, PressedCloseButtonSinksByThePressedOffset) {
    SidebarImage S;
    S.Open("本文\n");
    TWin& Win = *S.Win;
    Win.ChangeSidebar(sbFile, true);
    S.Sizes();
    const TRect B = Win.EditRect->SideBarRects.BatuRect;
    ASSERT_TRUE(IsRectNotEmpty(B));
    // The glyph's first row of ink inside the hover frame.
    const auto GlyphTop = [&](bool Down) {
        Win.Now.SidebarCloseButtonHover = true;
        Win.Now.SidebarCloseButtonDown = Down;
        S.Render(Down ? "sidebar-close-down" : "sidebar-close");
        const int32_t In = ScreenDpiScale(4) + 1;
        const TAlphaColor Ground = S.Image.Pixel(B.Left + In, B.Top + In) | 0xFF000000;
        for (int32_t Y = B.Top + In; Y < B.Bottom - In; ++Y)
            for (int32_t X = B.Left + In; X < B.Right - In; ++X)
                if ((S.Image.Pixel(X, Y) | 0xFF000000) != Ground) return Y;
        return -1;
    };
    const int32_t Up = GlyphTop(false);
    ASSERT_GE(Up, 0) << "the glyph is drawn";
    EXPECT_EQ(GlyphTop(true) - Up, MouseDownOffset);
}

// The not-found message cuts the find text to ten characters; the large messages scale with the
// screen's DPI like the other sizes.
TEST(SidebarDraw, MessagesAndTheirSize) {
    EXPECT_EQ(SidebarNotFoundText(u""), u"");
    EXPECT_EQ(SidebarNotFoundText(u"猫"), u"〝猫〟 は見つかりませんでした。");
    const String Long = u"あいうえおかきくけこさしす";
    const String Text = SidebarNotFoundText(Long);
    EXPECT_EQ(Text.find(Long), String::npos);
    EXPECT_NE(Text.find(u"…"), String::npos);
    const int32_t Saved = ScreenPixelsPerInch;
    for (int32_t Dpi : {96, 144}) {
        ScreenPixelsPerInch = Dpi;
        EXPECT_EQ(SidebarMessageFontHeight(), 24 * Dpi / 96);
    }
    ScreenPixelsPerInch = Saved;
}

// A row's ruby and emphasis marks stand over their base characters and within the row (they were
// laid out above the centred text, over the row before, and on the first row above the list): in
// a horizontal and a vertical document alike (the list is horizontal in both), on the first row
// and on a middle one, with the outline bar's own line space and with a tight one (where the marks
// are made smaller to fit).
TEST(SidebarDraw, RubyAndEmphasisMarksStayInTheirRow) {
    const String Marked[] = {u"□｜漢字《かんじ》の章", u"□漢字［＃「漢字」に傍点］の章"};
    for (const String& Style : {String(u"標準"), String(u"縦書き")})
        for (const String& Line : Marked)
            for (int32_t Row : {0, 1})
                for (float HalfSpace : {0.3f, 0.2f}) {
                    SCOPED_TRACE(StringToUtf8(Style + u" " + Line) + " row " + std::to_string(Row) + " space " +
                                 std::to_string(HalfSpace));
                    std::vector<String> Text = {u"□一の章", u"本文", u"□二の章", u"本文", u"□三の章", u"本文"};
                    Text[static_cast<size_t>(Row) * 2] = Line;
                    RenderTestWindow T(Style, Text, TRect{0, 0, 800, 600},
                                       [](RWorkStyle& S) { S.AozoraMarkupEnable = true; });
                    TWin& Win = T.Win;
                    Win.ChangeSidebar(sbOutline, true);
                    Win.Now.ShowSidebar = Win.Now.ShowSidebarUseWork = true;
                    Win.Now.SidebarKind = sbOutline;
                    Win.Now.SidebarWidth = 320;
                    Win.SidebarCust.HalfLineSpaceRatio = HalfSpace;
                    Win.SidebarCust.CalcOption();
                    InitOptionOfWork(Win, T.Work());
                    ShowSidebarLines(Win);
                    const RSideBarRects& SR = Win.EditRect->SideBarRects;
                    ASSERT_EQ(Win.Now.SidebarLineCount, 3);
                    // The marks' ink: the list's ink outside every character's box (the test
                    // window's sidebar has no back colour: the image's fill shows), leaving out
                    // the faint edges of smoothed glyphs.
                    const TAlphaColor Back = 0xFF123456;
                    const TBitmap& Image = T.Render(Back);
                    const std::string Name = std::string("sidebar-marks-") + (Style == u"標準" ? "h" : "v") +
                                             (Line == Marked[0] ? "-ruby-" : "-dots-") + std::to_string(Row) +
                                             (HalfSpace > 0.25f ? "" : "-tight");
                    T.Save(Name.c_str());
                    const auto Visible = [Back](TAlphaColor C) {
                        int32_t D = 0;
                        for (int Shift : {0, 8, 16})
                            D = std::max(D, std::abs(static_cast<int32_t>((C >> Shift) & 0xFF) -
                                                     static_cast<int32_t>((Back >> Shift) & 0xFF)));
                        return D > 24;
                    };
                    const RLineRects& L = SR.LineRects[static_cast<size_t>(Row)];
                    ASSERT_GE(L.CharLength, 2);
                    const int32_t FH = Win.SidebarCust.FontHeight;
                    const TRect Base{L.CharRects[1].Left - FH / 2, L.LineHeightRect.Top, L.CharRects[2].Right + FH / 2,
                                     L.LineHeightRect.Bottom};
                    int32_t Ink = 0, Stray = 0;
                    for (int32_t Y = SR.BodyRect.Top; Y < SR.LineRects[2].LineHeightRect.Bottom + FH; ++Y)
                        for (int32_t X = L.LineTextRect.Left - FH / 2; X < L.LineTextRect.Left + 6 * FH; ++X) {
                            if (!Visible(Image.Pixel(X, Y))) continue;
                            bool InChar = false;
                            for (size_t K = 0; K < SR.LineRects.size(); ++K)
                                for (const TRect& C : SR.LineRects[K].CharRects)
                                    InChar = InChar || IsPointInRect(TPoint{X, Y}, C);
                            if (InChar) continue;
                            ++Ink;
                            Stray += IsPointInRect(TPoint{X, Y}, Base) ? 0 : 1;
                        }
                    EXPECT_GE(Ink, 2) << "the marks are drawn (two dots at the least)";
                    EXPECT_EQ(Stray, 0) << "over their base characters, within their row";
                }
}

// The AI query against no server (the connection is refused at once), with the shipped prompts and
// a key; the options as they were afterwards.
struct AiWithoutServer {
    explicit AiWithoutServer(TEditFind& AFind) : Find(AFind) {
        O.AiPromptTexts.SetText(DefaultAiPromptText());
        O.AiKind = akChatGpt;
        SetAiEndpointsForTest(u"https://127.0.0.1:1/v1/chat/completions", String());
        Find.OnAiApiKey = [](TAiKind) { return String(u"sk-test-key"); };
    }
    ~AiWithoutServer() {
        SetAiEndpointsForTest(String(), String());
        O.AiPromptTexts.SetText(Prompts);
    }
    void WaitForTheEnd() {
        for (int I = 0; I < 2000 && Find.AiExecutingFlag(); ++I) {
            Vcl_ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    TEditFind& Find;
    TAppOption& O = AppOption();
    const String Prompts = O.AiPromptTexts.Text();
};

// A query that failed says why in the AI bar, in the answer's place, while the answer's memo
// stays empty: the failure is drawn, never shown as an answer.
TEST(SidebarDraw, AiBarSaysWhyAQueryFailed) {
    SidebarImage S;
    S.Open("猫が好き\n");
    TEditFind& Find = *S.Win->EditFind;
    AiWithoutServer Ai(Find);
    S.Win->ChangeSidebar(sbAi, true);
    S.Sizes();
    const TRect R = S.Win->EditRect->AiAnswerRect;
    const TAlphaColor Memo = S.Win->AiAnswer->Cust().BackColor;
    S.Render("aibar-empty");
    const int32_t Before = S.Ink(R, {Memo, S.Win->SidebarCust.HalfColor, S.Win->Now.SidebarBackColor});
    Find.AiExecute(0);
    Ai.WaitForTheEnd();
    ASSERT_FALSE(Find.AiExecutingFlag());
    ASSERT_FALSE(Find.AiFailureText().empty());
    EXPECT_TRUE(Find.AiAnswerText().empty());
    auto* Answer = dynamic_cast<TPartsMemo*>(S.Win->AiAnswer);
    ASSERT_NE(Answer, nullptr);
    EXPECT_TRUE(Answer->IsEmpty());
    S.Render("aibar-failed");
    // The reason's lines: more ink than the empty bar held, in the bar's own ink colour.
    EXPECT_GT(S.Ink(R, {Memo, S.Win->SidebarCust.HalfColor, S.Win->Now.SidebarBackColor}), Before + 500);
}

// A query brings the AI bar into view at once, its title the word asked about in the bar's title
// font, or "あらすじ作成" for a synopsis in the plain one, sized to the bar (9 to 26 points).
TEST(SidebarDraw, AiBarComesWithItsTitle) {
    SidebarImage S;
    S.Open("猫が好き\n");
    TEditFind& Find = *S.Win->EditFind;
    AiWithoutServer Ai(Find);
    const TAppOption& O = AppOption();
    ASSERT_FALSE(S.Win->Now.ShowAibar);
    struct Row {
        int32_t Index;
        const char* Title;
        String Font;
    };
    const Row Rows[] = {{0, "猫", O.AibarTitleFontName}, {200, "あらすじ作成", u"Yu Gothic UI"}};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Title);
        S.Win->FocusWork()->Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
        S.Win->FocusWork()->Select->SelectStartEndStringPoint(RStringPoint{1, 0}, RStringPoint{2, 0});
        Find.AiExecute(R.Index);
        EXPECT_TRUE(S.Win->Now.ShowAibar) << "the AI bar is shown with the query";
        S.Sizes();
        S.Render("aibar-title");
        auto* Title = dynamic_cast<TPartsLabel*>(S.Win->SidebarTitle);
        ASSERT_NE(Title, nullptr);
        EXPECT_EQ(StringToUtf8(Title->Text()), R.Title);
        EXPECT_EQ(StringToUtf8(Title->Cust().FontName), StringToUtf8(R.Font));
        EXPECT_GE(Title->Cust().FontSize, 9);
        EXPECT_LE(Title->Cust().FontSize, 26);
        Ai.WaitForTheEnd();
    }
}

// The outline and bookmark bars show body line numbers: an edit that adds or removes lines in
// plain body text (no heading touched) moves the numbers of the rows after it, as laying the
// sidebar out anew gives them; an edit inside a line leaves the rows as they were.
TEST(SidebarDraw, RowNumbersFollowLinesAddedInBodyText) {
    for (const TSidebarKind Kind : {sbOutline, sbBookmark}) {
        SCOPED_TRACE(Kind == sbOutline ? "outline" : "bookmarks");
        RenderTestWindow T(u"標準", {u"□第一章", u"本文の一行目。", u"本文の二行目。", u"□第二章", u"本文。"},
                           TRect{0, 0, 1200, 900}, [](RWorkStyle& S) { S.OutlineEnable = true; });
        TWin& Win = T.Win;
        TWork& Work = T.Work();
        Win.ChangeSidebar(Kind, true);
        Win.Now.ShowSidebar = Win.Now.ShowSidebarUseWork = true;
        Win.Now.SidebarKind = Kind;
        Win.Now.SidebarWidth = 320;
        InitOptionOfWork(Win, Work);
        for (const int32_t StringNo : {0, 3}) {
            Work.Caret->JumpStringPoint(MakeStringPoint(1, StringNo), cdNone, mcLeap);
            if (Kind == sbBookmark) Win.EditFind->BookmarkOnOff();
        }
        ShowSidebarLines(Win);
        Win.Now.Pain = pnBody;
        ASSERT_EQ(Win.Now.SidebarLineCount, 2);
        const auto Numbers = [&] {
            std::string R;
            for (int32_t I = 0; I < Win.Now.SidebarLineCount; ++I)
                R += std::to_string(Win.EditRect->SideBarRects.Line(I).LineNoOfBody) + " ";
            return R;
        };
        ASSERT_EQ(Numbers(), "0 3 ");
        TEditWorkEdit& Edit = *Work.Edit;
        // Two line breaks in the first body line.
        Edit.ExecuteEdit(MakeStringPoint(3, 1), MakeStringPoint(3, 1), MakeStringPoint(3, 1), u"\r\n\r\n", eckNormal);
        EXPECT_EQ(Numbers(), "0 5 ");
        // A character inside a line moves nothing.
        Edit.ExecuteEdit(MakeStringPoint(1, 2), MakeStringPoint(1, 2), MakeStringPoint(1, 2), u"a", eckNormal);
        EXPECT_EQ(Numbers(), "0 5 ");
        // The lines taken away again.
        Edit.ExecuteEdit(MakeStringPoint(3, 1), MakeStringPoint(1, 3), MakeStringPoint(3, 1), u"", eckNormal);
        EXPECT_EQ(Numbers(), "0 3 ");
    }
}
