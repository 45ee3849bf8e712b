// - DrawWork draws the fixed heading even when the clip misses the body (the heading lies outside
//   it); the body's layers and the caret only where the clip meets the body.
// - DrawTime is measured with the steady clock in whole milliseconds.

#include "render/Edit_Draw.h"
#include "render/Edit_SidebarDraw.h"

#include <chrono>

#include "base/All_FileProcess.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "drawing/All_Draw.h"
#include "drawing/Unit_EmojiCash.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Base.h"
#include "settings/Edit_AppOption.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_Screen.h"
#include "render/Edit_DrawBack.h"
#include "layout/Edit_WinBase.h"

// The comparisons are strict, so rectangles that only share an edge do not meet: 0..100 against
// 100..200 leaves no width and gives false. R is written before the test, so after a false result
// it must not be used as a clip.
bool ClipToRect(const TRect& Rect, const TRect& Clip, TRect& R) {
    R = ClipRectToRect(Rect, Clip);
    return R.Left < R.Right && R.Top < R.Bottom;
}

// Ends are exclusive. Against B at 20..30, an A at 10..20 gives 1, one at 15..25 gives 0 and one
// at 30..40 gives 2. The test for "before" runs first, so an A without length at 20..20 gives 1.
int32_t CompareRectAlongLine(bool Vertical, const TRect& A, const TRect& B) {
    const int32_t AStart = Vertical ? A.Top : A.Left, AEnd = Vertical ? A.Bottom : A.Right;
    const int32_t BStart = Vertical ? B.Top : B.Left, BEnd = Vertical ? B.Bottom : B.Right;
    if (AEnd <= BStart) return 1;
    if (AStart >= BEnd) return 2;
    return 0;
}

// The window is kept as a plain pointer that is neither owned nor tested, so it must outlive the
// renderer. The window bitmap exists from the start but without a size; Draw therefore tests
// Empty() before showing it.
TEditDraw::TEditDraw(TWinBase* Win) : FWin(Win), FBitmapCash(std::make_unique<TBitmap>()) {}

// Defined here because the header only declares TBitmap, TCanvas and TEmojiCash: the unique_ptr
// members need the full types where they are destroyed.
TEditDraw::~TEditDraw() {
    FBitmapCash.reset();
    FBitmapExport.reset();
    FBitmapDraw.reset();
}

// May give null for a pane without a TWork; the drawers here test the result before using it.
TWork* TEditDraw::Work(TWorkPain WorkPain) const { return FWin->GetWork(WorkPain); }

namespace {

bool AppBootingOrEnding(const TWinBase& Win) { return Win.AppBootingOrTerminating() || All_IsTerminated(); }

}  // namespace

// --- Whole window ------------------------------------------------------------------------------

void TEditDraw::Draw(TCanvas* Canvas) {
    // These returns leave the canvas as it is, and also FScrollDrawed, which is cleared only at
    // the end of an ordinary paint.
    if (AppBootingOrEnding(*FWin) || FStopDraw || FWin->StopDraw() || FWin->FFileLoading) return;
    if (FWin->AppPrinting()) {
        // The window shows the picture taken before the print job over the whole canvas (the
        // window's rectangles hold the printed paper's layout meanwhile), put on the canvas
        // directly: the drawing layer's pass belongs to the job's pages.
        if (Canvas && FBitmapCash && !FBitmapCash->Empty()) {
            // Opened records whether this call began the canvas's pass. A pass the caller had
            // already begun is used but left open, and when Begin fails nothing is drawn.
            const bool Opened = !Canvas->Active() && Canvas->Begin();
            const TRectF To{0, 0, static_cast<float>(Canvas->Width()), static_cast<float>(Canvas->Height())};
            if (Canvas->Active()) Canvas->StretchBitmap(To, *FBitmapCash, 1);
            if (Opened) Canvas->End();
        }
        return;
    }
    // A window dragged by its caption onto a monitor of another DPI shows the picture taken at
    // the press until it is dropped (and laid out for the new DPI).
    const TFormParts* Form = FWin->Form();
    // The DPI at the press is compared with the present one: pressed at 96 and now on a screen of
    // 144, the window shows the stored picture, and with equal values it is painted as usual.
    if (Form && Form->IsCaptionbarMouseDown() && Form->Mouse.MouseDownDpiOnScreen != ScreenPixelsPerInch)
        DrawBitmapCashToCanvas(Canvas);
    else
        DrawWindow(Canvas, FWin->EditRect->AllDrawRect);
    FScrollDrawed = false;
}

void TEditDraw::DrawBitmapCashToCanvas(TCanvas* Canvas) {
    if (AppBootingOrEnding(*FWin) || FWin->AppPrinting() || !FBitmapCash) return;
    // AllDrawEnd belongs only to a pass that did begin, hence the return here on failure.
    if (!AllDrawBegin(Canvas, FWin->EditRect->AllDrawRect)) return;
    // The picture is stretched to the present drawing area, so it fills the window even when its
    // size was taken under another layout.
    AllStretchDrawBitmap(FWin->EditRect->AllDrawRect, *FBitmapCash, 1);
    AllDrawEnd();
}

// Shared by Draw and RefreshBitmapCash. The conditions about booting, loading and printing stand
// in Draw; here only the stop flag, a missing canvas and empty rectangles end the work.
void TEditDraw::DrawWindow(TCanvas* Canvas, const TRect& ClipRect) {
    const TEditRect& Rect = *FWin->EditRect;
    if (!Canvas || FStopDraw || !IsRectNotEmpty(Rect.WindowRect) || !IsRectNotEmpty(ClipRect)) return;
    const auto Start = std::chrono::steady_clock::now();
    // FDrawing stays set for the whole pass and is cleared below even when the pass could not
    // begin. A return added in between would leave it set.
    FWin->FDrawing = true;
    if (AllDrawBegin(Canvas, Rect.AllDrawRect)) {
        if (TWork* Main = FWin->MainWork()) {
            // The order decides what lies on top where areas touch: the sidebar goes under the
            // editor in horizontal writing and over it in vertical writing. The parts follow, and
            // the band of a sidebar drag covers them all.
            const bool Vertical = Main->WorkStyle.Vertical;
            if (!Vertical) DrawSidebar(Main, ClipRect);
            DrawEditor(ClipRect);
            if (Vertical) DrawSidebar(Main, ClipRect);
            DrawParts(ClipRect);
            DrawSidebarSplitDrag(ClipRect);
        } else {
            // Without a main pane the area gets a plain ground, half way from the window's colour
            // to black when that colour is dark, else half way to white: a light grey of C0 per
            // channel becomes about E0.
            const TAlphaColor Back = FWin->Now.WinBackColor;
            const TAlphaColor Ground =
                BlendAlphaColor(Back, IsDarkAlphaColor(Back, 0.5f) ? 0xFF000000u : 0xFFFFFFFFu, 0.5f);
            TRect R;
            if (ClipToRect(Rect.SidebarEditorRect, ClipRect, R)) AllDrawFillRectClip(R, ClipRect, Ground, 1);
            // The sidebar is drawn here with a null pane, so its drawer has to cope with one.
            DrawSidebar(nullptr, ClipRect);
            DrawParts(ClipRect);
        }
        AllDrawEnd();
    }
    FWin->FDrawing = false;
    // Only a paint that finds 0 stores its time. A paint of 0.7 ms is cut to 0, so the next one
    // measures again; once 12 is stored it stays until SetDrawTime(0).
    if (FDrawTime == 0)
        FDrawTime = static_cast<int32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Start).count());
}

void TEditDraw::RefreshBitmapCash() {
    const TRect& A = FWin->EditRect->AllDrawRect;
    if (!FBitmapCash) FBitmapCash = std::make_unique<TBitmap>();
    // The bitmap is given a new size only when the drawing area's size changed; otherwise the
    // picture is painted over the old one.
    if (FBitmapCash->Width() != A.Right - A.Left || FBitmapCash->Height() != A.Bottom - A.Top)
        FBitmapCash->SetSize(A.Right - A.Left, A.Bottom - A.Top);
    // A drawing area without width or height leaves nothing to paint on.
    if (FBitmapCash->Empty()) return;
    // The picture holds the caret lit; the flash keeps its phase, which is what the display
    // shows (lit here, it stood dark on the display while the flash counted it lit).
    const bool FlashOn = FDrawCaretFlashOn;
    FDrawCaretFlashOn = true;
    TCanvas Canvas(*FBitmapCash);
    // This is a full render like any other: it stores FDrawTime if that is 0, and while FStopDraw
    // is set it returns at once and the bitmap keeps what it held.
    DrawWindow(&Canvas, TRect{0, 0, FBitmapCash->Width(), FBitmapCash->Height()});
    FDrawCaretFlashOn = FlashOn;
}

void TEditDraw::DrawFillRect(TCanvas* Canvas, TAlphaColor Color) {
    // Loading a document is not among these conditions, so the area can be cleared to a colour
    // while Draw itself still paints nothing.
    if (AppBootingOrEnding(*FWin) || FWin->AppPrinting() || FStopDraw) return;
    if (!AllDrawBegin(Canvas, FWin->EditRect->AllDrawRect)) return;
    AllDrawClear(Color);
    AllDrawEnd();
}

// The sidebar uses the main pane's slot of the emoji pictures whichever pane it is given, also
// when that pane is null.
void TEditDraw::DrawSidebar(TWork* Work, const TRect& ClipRect) {
    ::DrawSidebar(FWin, Work, ClipRect, EmojiCash(wpMain));
}

// --- Window parts ------------------------------------------------------------------------------

namespace {

// The clip only decides whether the part is drawn. Draw() takes no rectangle, so a part that meets
// the clip at one corner is asked to draw itself whole.
void DrawPartIn(TPartsBase* Part, bool Show, const TRect& PartRect, const TRect& Clip) {
    if (Part && Show && IsRectOverlap(PartRect, Clip)) Part->Draw();
}

}  // namespace

// The menu bar and action bar stand alone; the other parts are drawn by the bar that holds them.
// Each bar's method compares the part's place option with its own place, so a part set to
// ppOnStatusbar is drawn by DrawPartsOnStatusbar only, and not at all while that bar is hidden.
void TEditDraw::DrawParts(const TRect& ClipRect) {
    const TEditRect& R = *FWin->EditRect;
    if (FWin->WinStyle.OnlySidebarEditor || !IsRectOverlap(R.SidebarEditorRect, ClipRect)) return;
    DrawPartIn(FWin->MainMenuBar, FWin->Now.ShowMainMenuBar, R.MainMenuBarRect, ClipRect);
    DrawPartIn(FWin->Actionbar, FWin->Now.ShowActionbar, R.ActionbarRect, ClipRect);
    DrawPartsOnFileTab(ClipRect);
    DrawPartsOnToolbar(ClipRect);
    DrawPartsOnStatusbar(ClipRect);
}

void TEditDraw::DrawPartsOnFileTab(const TRect& ClipRect) {
    const TEditRect& R = *FWin->EditRect;
    const RWinNow& N = FWin->Now;
    const TAppOption& App = AppOption();
    if (!N.ShowFileTab || !IsRectOverlap(R.FileTabRect, ClipRect)) return;
    DrawPartIn(FWin->FileTab, true, R.FileTabRect, ClipRect);
    // The button has no clip test of its own: it is drawn whenever the tab bar meets the clip.
    if (FWin->MainMenuButton && N.ShowMainMenuButton) FWin->MainMenuButton->Draw();
    DrawPartIn(FWin->DocumentInfo, N.ShowDocumentInfo && App.DocumentInfoPlace == ppOnFileTab, R.DocumentInfoRect,
               ClipRect);
    DrawPartIn(FWin->FindInput, N.ShowFindInput && App.FindInputPlace == ppOnFileTab, R.FindInputRect, ClipRect);
    // With ToolbarOnFileTab set the toolbar is drawn here and DrawPartsOnToolbar returns at once,
    // so it is never drawn twice in a paint.
    DrawPartIn(FWin->Toolbar, N.ShowToolbar && App.ToolbarOnFileTab, R.ToolbarRect, ClipRect);
    DrawPartIn(FWin->ZoomSlider, N.ShowZoomSlider && App.ZoomSliderPlace == ppOnFileTab, R.ZoomSliderRect, ClipRect);
    DrawPartIn(FWin->ZoomMenu, N.ShowZoomMenu && App.ZoomMenuPlace == ppOnFileTab, R.ZoomMenuRect, ClipRect);
    DrawPartIn(FWin->StyleMenu, N.ShowStyleMenu && App.StyleMenuPlace == ppOnFileTab, R.StyleMenuRect, ClipRect);
}

void TEditDraw::DrawPartsOnToolbar(const TRect& ClipRect) {
    const TEditRect& R = *FWin->EditRect;
    const RWinNow& N = FWin->Now;
    const TAppOption& App = AppOption();
    if (!N.ShowToolbar || App.ToolbarOnFileTab || !IsRectOverlap(R.ToolbarRect, ClipRect)) return;
    DrawPartIn(FWin->Toolbar, true, R.ToolbarRect, ClipRect);
    DrawPartIn(FWin->DocumentInfo, N.ShowDocumentInfo && App.DocumentInfoPlace == ppOnToolbar, R.DocumentInfoRect,
               ClipRect);
    DrawPartIn(FWin->FindInput, N.ShowFindInput && App.FindInputPlace == ppOnToolbar, R.FindInputRect, ClipRect);
    DrawPartIn(FWin->ZoomSlider, N.ShowZoomSlider && App.ZoomSliderPlace == ppOnToolbar, R.ZoomSliderRect, ClipRect);
    DrawPartIn(FWin->ZoomMenu, N.ShowZoomMenu && App.ZoomMenuPlace == ppOnToolbar, R.ZoomMenuRect, ClipRect);
    DrawPartIn(FWin->StyleMenu, N.ShowStyleMenu && App.StyleMenuPlace == ppOnToolbar, R.StyleMenuRect, ClipRect);
}

void TEditDraw::DrawPartsOnStatusbar(const TRect& ClipRect) {
    const TEditRect& R = *FWin->EditRect;
    const RWinNow& N = FWin->Now;
    const TAppOption& App = AppOption();
    if (!N.ShowStatusbar || !IsRectOverlap(R.StatusbarRect, ClipRect)) return;
    // The whole bar is filled before its parts, which are drawn over this ground; filling later
    // would wipe them out.
    AllDrawFillRect(R.StatusbarRect, N.WinBackColor);
    if (N.ShowStyleTab) {
        DrawPartIn(FWin->StyleTab, true, R.StyleTabRect, ClipRect);
        // Filled after the style tab on purpose: whatever the tab painted into the strips at its
        // two ends is covered again.
        AllDrawFillRect(R.StyleTabLeftOverRect, N.WinBackColor);
        AllDrawFillRect(R.StyleTabRightOverRect, N.WinBackColor);
    }
    DrawPartIn(FWin->DocumentInfo, N.ShowDocumentInfo && App.DocumentInfoPlace == ppOnStatusbar, R.DocumentInfoRect,
               ClipRect);
    DrawPartIn(FWin->FindInput, N.ShowFindInput && App.FindInputPlace == ppOnStatusbar, R.FindInputRect, ClipRect);
    DrawPartIn(FWin->ZoomSlider, N.ShowZoomSlider && App.ZoomSliderPlace == ppOnStatusbar, R.ZoomSliderRect,
               ClipRect);
    DrawPartIn(FWin->ZoomMenu, N.ShowZoomMenu && App.ZoomMenuPlace == ppOnStatusbar, R.ZoomMenuRect, ClipRect);
    DrawPartIn(FWin->StyleMenu, N.ShowStyleMenu && App.StyleMenuPlace == ppOnStatusbar, R.StyleMenuRect, ClipRect);
}

void TEditDraw::DrawSidebarSplitDrag(const TRect& ClipRect) {
    if (DrawPlatform == dpPrint || DrawPlatform == dpExport || !FWin->Now.MouseDraggingOnSidebarSplit) return;
    // R is a copy, so the layout stays untouched during the drag; only the edge facing the editor
    // moves. A sidebar at 0..200 dragged to a width of 260 shows a band at 0..260; on the right,
    // 800..1000 becomes 740..1000.
    TRect R = FWin->EditRect->SideBarRect;
    if (AppOption().SidebarIsRight)
        R.Left = R.Right - FWin->Now.MouseDraggingSidebarWidth;
    else
        R.Right = R.Left + FWin->Now.MouseDraggingSidebarWidth;
    if (IsRectOverlap(R, ClipRect)) AllDrawFillRectClip(R, ClipRect, 0xFF2266FF, 0.5f);
}

// --- Editor area and panes ---------------------------------------------------------------------

void TEditDraw::DrawEditor(const TRect& ClipRect) {
    TRect R;
    // From here on R, the clip cut to the editor area, is what the panes and dividing lines get,
    // so they stay off the sidebar and the bars.
    if (FStopDraw || !ClipToRect(FWin->EditRect->EditorRect, ClipRect, R)) return;
    if (FWin->WinStyle.WorkDivideKind == wdNoDivide) {
        DrawWork(wpMain, R);
        DrawNodeOnlyFrame(wpMain, R);
        return;
    }
    // Each pane is drawn with its own style: the drawers read the pane's style and state
    // directly, so no style has to be made current around them (applying a style again would
    // lay the pane out anew on every paint).
    for (int32_t P = wpMain; P <= FWin->FHighWorkPain; ++P) DrawWork(TWorkPain(P), R);
    for (const TRect& Line : FWin->EditRect->WorkDivideLineRects)
        AllDrawFillRectClip(Line, R, FWin->WinStyle.FUiFrontColor, 1);
}

void TEditDraw::DrawWork(TWorkPain WorkPain, const TRect& ClipRect) {
    TWork* W = Work(WorkPain);
    const TEditRect& Rect = *FWin->EditRect;
    // A pane without papers returns here, before its fixed heading and caret as well.
    if (!W || !IsRectOverlap(W->WorkRect(), ClipRect) || Rect.PaperCount(WorkPain) <= 0) return;
    TRect Clip;
    if (ClipToRect(Rect.WorksRects[WorkPain].BodyRect, ClipRect, Clip)) {
        // The body's drawers keep to the clip rectangle they are given only in part (a glyph's
        // ink, a paper's ground and frame reach past it): cut to the body, the pane paints
        // nothing on its neighbours (the outline bar, the window's margin), which a later paint
        // of only the body would leave there.
        AllDrawClipBegin(Clip);
        // The three zeros mean that page numbers start at index 0 and no page range limits the
        // drawing.
        for (int32_t Paper = 0; Paper < Rect.PaperCount(WorkPain); ++Paper) DrawPaper(WorkPain, Paper, 0, 0, 0, Clip);
        if (W->Now.PaperVisible) {
            // The ground comes after the papers' content and before their border lines, so the
            // borders stay visible on top of it.
            DrawPaperGround(FWin, W, Clip);
            if (W->WorkStyle.PaperBorderLineVisible)
                for (const RPaperRects& Paper : Rect.WorksRects[WorkPain].PapersRects)
                    AllDrawFrameRectByLineProperty(Paper.FPaperRect, Clip, W->WorkStyle.PaperBorderLineProperty,
                                                   W->Now.FontHeight, FrameSideAll);
        }
        if (W->ScrollbarBody) W->ScrollbarBody->DrawScrollbar(Clip);
        // The body's clip must end before the fixed heading is drawn, or the heading would be cut
        // away. A return added between begin and end would leave the clip in force for later
        // drawing.
        AllDrawClipEnd();
    }
    // The fixed heading lies outside the body.
    DrawHeadingFix(WorkPain, ClipRect);
    const TRect CaretClip = CaretClipOf(WorkPain, ClipRect);
    if (IsRectNotEmpty(CaretClip)) {
        DrawCaret(WorkPain, CaretClip);
        DrawImeCaret(WorkPain, CaretClip);
    }
}

TRect TEditDraw::CaretClipOf(TWorkPain WorkPain, const TRect& ClipRect) const {
    // The caret stands in the band while the writer edits the fixed heading.
    const RWorkRects& R = FWin->EditRect->WorksRects[WorkPain];
    TRect Clip;
    // Now.Pain belongs to the window, so in a divided view the choice between band and body is the
    // same for every pane. On failure an empty rectangle is returned instead of what Clip holds.
    if (!ClipToRect(FWin->Now.Pain == pnHeadingFix ? R.HeadingFixRect : R.BodyRect, ClipRect, Clip)) return TRect();
    return Clip;
}

void TEditDraw::DrawNodeOnlyFrame(TWorkPain WorkPain, const TRect& ClipRect) {
    TWork* W = Work(WorkPain);
    if (!W || !W->WorkStyle.NodeOnlyMode || !W->WorkStyle.NodeOnlyModeFrameVisible || W->Now.NodeOnlyModeFrameWidth <= 0)
        return;
    // A frame colour of 0 counts as not set and the window's background colour takes its place.
    const TAlphaColor C = W->WorkStyle.NodeOnlyModeFrameColor ? W->WorkStyle.NodeOnlyModeFrameColor : FWin->Now.WinBackColor;
    AllDrawFillRectExcept(FWin->EditRect->WorksRects[WorkPain].NodeOnlyModeFrameRect, W->WorkRect(), ClipRect, C, 1);
}

void TEditDraw::DrawPaper(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t FirstPageNo, int32_t FromPageNo,
                          int32_t ToPageNo, const TRect& Clip) {
    TWork* W = Work(WorkPain);
    const APapersRects& Papers = FWin->EditRect->WorksRects[WorkPain].PapersRects;
    if (!W || ViewPaperNo < 0 || ViewPaperNo >= static_cast<int32_t>(Papers.size())) return;
    const RPaperRects& Paper = Papers[ViewPaperNo];
    for (int32_t i = 0; i < static_cast<int32_t>(Paper.PagesRects.size()); ++i) {
        // PageNo counts from 0 while the bounds count from 1. With FirstPageNo 4, two pages on the
        // paper and FromPageNo 6, index 4 is skipped (4 < 5) and index 5, the sixth page, is
        // drawn; a ToPageNo of 5 would skip it (5 > 4).
        const int32_t PageNo = FirstPageNo + i;
        if (FromPageNo > 0 && PageNo < FromPageNo - 1) continue;
        if (ToPageNo > 0 && PageNo > ToPageNo - 1) continue;
        // The page drawers take the index within the paper, not PageNo, which serves only the
        // range test.
        DrawPage(WorkPain, ViewPaperNo, i, Clip);
        DrawPageNombre(WorkPain, ViewPaperNo, i, Clip);
    }
    if (!W->Now.PaperVisible) return;
    const RWorkStyle& S = W->WorkStyle;
    const int32_t Base = W->Now.FontHeight;
    // The margin is filled after the pages, so page content that reaches into it is covered; the
    // margin's frame, the print range, the division lines and the paper's number then go on top.
    if (S.PaperMarginVisible) AllDrawFillRectExcept(Paper.FPaperRect, Paper.PaperInMarginRect, Clip, S.PaperMarginColor, 1);
    if (S.PaperMarginBorderLineVisible)
        AllDrawFrameRectByLineProperty(Paper.PaperInMarginRect, Clip, S.PaperMarginBorderLineProperty, Base, FrameSideAll);
    // Only printing leaves the print range out; an image export still shows it.
    if (DrawPlatform != dpPrint && S.PrintRangeVisible)
        AllDrawHatchRectExcept(Paper.FPaperRect, Paper.PrintRangeRect, Clip, 2, S.PrintRangeColor, 1);
    if (S.PaperDivideLineVisible && !Paper.PagesRects.empty()) {
        const TRect& P = Paper.PagesRects[0].FPageRect;
        const TRect& PR = Paper.FPaperRect;
        // The first page's edge towards its neighbour: the left one in vertical writing, where
        // pages run from right to left, else the right one.
        const int32_t X = S.Vertical ? P.Left : P.Right;
        // A division into four gets both lines, one into two a horizontal line on portrait paper
        // and an upright one on landscape, other kinds none. On paper 0..1000 by 0..1400 divided
        // into four, a first page ending at 480 across and 690 down gives lines at X 480 and Y 690
        // over the full paper.
        const bool Horizontal = S.PaperDivideKind == pdkDivide4 || (S.PaperDivideKind == pdkDivide2 && S.PaperPortrait);
        const bool Upright = S.PaperDivideKind == pdkDivide4 || (S.PaperDivideKind == pdkDivide2 && !S.PaperPortrait);
        if (Horizontal)
            AllDrawLineByLineProperty(PR.Left, P.Bottom, PR.Right, P.Bottom, S.PaperDivideLineProperty, Base,
                                      S.NormalFontBackColor, Clip);
        if (Upright)
            AllDrawLineByLineProperty(X, PR.Top, X, PR.Bottom, S.PaperDivideLineProperty, Base, S.NormalFontBackColor,
                                      Clip);
    }
    DrawPaperNombre(WorkPain, ViewPaperNo, Clip);
}

void TEditDraw::ClearEmojiCash() {
    // The pictures are dropped but the cache objects stay in their slots; a slot still null is
    // skipped.
    for (auto& Cash : FEmojiCash)
        if (Cash) Cash->Clear();
}
