// The state switches that follow several options: computed at each application of a pane's style
// before sizes and fonts, since they decide what those compute. The fast-scroll switches are the
// main pane's (other panes false). Also what the analysis reads of its pane (PaperVisible,
// NoteEnable, HeadingIsSceneNumber, the string-pass options).
// - HeadingFixVertical (and so HeadingFixAutoVerticalRow) is set only while the fixed heading is
//   shown; SpaceCharSquareLineWidth is 1.
// - StopEdit: the style's read-only switches, or a pane file that could not be read.
// - RWorkNow.FreeCaretEnable is the style's free caret with fixed-pitch text (ForceFixedPitch here,
//   then the body font's FixedPitch once the fonts are set up); the caret takes FreeCaretColor
//   then. ReflectCaretColor runs after both steps, so a font fixed pitch by its own data gives the
//   free caret its colour.

#include "layout/Edit_NowWork.h"

#include "base/Unit_Color.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"

bool DrawingOnScreen() { return DrawPlatform == dpDirectWrite || DrawPlatform == dpGdi; }

namespace {

// The colour of marks that either follow the text colour or have one of their own.
TAlphaColor FollowTextColor(const RWorkStyle& S, bool Same, TAlphaColor Own) {
    return Same ? S.NormalFontTextColor : Own;
}

void FillHeaderTexts(std::unique_ptr<TStringList>& List, const String& CommaText) {
    if (!List) List = std::make_unique<TStringList>();
    List->SetCommaText(CommaText);
}

}  // namespace

void ReflectWorkNowSwitches(TWinBase& Win, TWork& Work) {
    const RWorkStyle& S = Work.WorkStyle;
    RWorkNow& N = Work.Now;
    const bool Printing = DrawPlatform == dpPrint;
    N.PaperVisible = S.PaperVisible || Work.Preview();
    N.PaperArrangeVertical = S.PaperArrange == paVertical || (S.PaperArrange == paAuto && !S.PaperPortrait);
    N.WysiWyg = N.PaperVisible && !Printing;
    N.VerticalRowAuto = S.Vertical && S.VerticalRowAuto;
    N.LinePositionFix = N.PaperVisible || S.PageRollEnable || S.PartitionCount > 1;
    // Wrapping at its minimum length switches this off again once the wrap widths are known.
    N.WrapOutVisible = S.WrapOutVisible && S.WrapKind != wrNone;
    N.MarkupStatus.Reflect(S.VlMarkupEnable, S.AozoraMarkupEnable, S.NovelMarkupEnable, S.NovelKind);
    N.KaiPageEnable = S.KaiPageEnable && (S.VlMarkupEnable || S.AozoraMarkupEnable) && (N.PaperVisible || S.PageRollEnable);
    N.WrapHankakuLengthEnable = S.WrapKind == wrLength && S.WrapHankakuLength > 0;
    // An image export shows the sheet as the screen does: the font fills the picture's line length.
    N.NormalFontSizeAutoEnable = S.NormalFontSizeAutoEnable && !N.PaperVisible &&
                                 (DrawingOnScreen() || DrawPlatform == dpFireMonkey || DrawPlatform == dpExport) &&
                                 N.WrapHankakuLengthEnable;
    N.GenkoLineVisible = S.GaplineVisible && (S.GaplineKind == gkGenko || S.GaplineKind == gkGenkoMasu);
    N.DrawPageBackEnable = S.PageBackDecoVisible && (S.WrapKind == wrAuto || S.NormalFontSizeAutoEnable);
    N.OutTextToLineNoPartitionInterval = S.WrapKind == wrNone || (S.WrapKind == wrLength && !S.NormalFontSizeAutoEnable);
    N.OutTextToPageMargin = !N.PaperVisible && !S.PageRollEnable;
    N.EmojiColorCashEnable = S.EmojiColorCashEnable;
    N.IsGengko = N.GenkoLineVisible && S.WrapKind == wrLength;
    N.HeadingIsSceneNumber = S.OutlineEnable && S.OutlineKind == okDaihon;
    N.IsScenario = N.HeadingIsSceneNumber && S.WrapKind == wrLength;
    // A file of the pane's own that could not be read takes no edit: its save would replace it.
    N.StopEdit = S.BackImageOnly || S.ReadOnly || Work.OwnFileReadOnly();
    N.GdiOrPrintingPaper = (DrawPlatform == dpGdi || DrawPlatform == dpPrint) && !Win.PdfPrinting;
    N.PaperDivideCount = N.PaperVisible ? S.GetPaperDivideCount() : 1;
    N.FontSizeRatios = S.GetFontSizeRatios();
    N.NoteEnable = S.NoteEnable && S.VlMarkupEnable;
    N.CellIntervalVisible = S.CellEnable && S.CellColIntervalVisible && !S.CellColIntervals.empty();
    N.SpaceCharSquareLineWidth = 1;

    // Colours that follow others.
    // The free caret needs fixed-pitch text; its colour comes with it.
    N.FreeCaretEnable = S.FreeCaretEnable && S.ForceFixedPitch;
    ReflectCaretColor(Work);
    N.RubiTextColor = FollowTextColor(S, S.RubiTextSameColorEnable, S.RubiTextColor);
    N.BotenTextColor = FollowTextColor(S, S.BotenTextSameColorEnable, S.BotenTextColor);
    N.KanbunTextColor = FollowTextColor(S, S.KanbunTextSameColorEnable, S.KanbunTextColor);

    // Headings.
    N.HeadingHeader = S.OutlineEnable && (S.OutlineKind == okLevelHeader || S.OutlineKind == okOneCharHeader ||
                                          S.OutlineKind == okNumberHeader);
    N.NodeOnlyMode = S.OutlineEnable && S.NodeOnlyMode;
    N.HeadingFixVisible = S.OutlineEnable && S.HeadingFixVisible;
    // The fixed heading's direction counts only while it is shown.
    N.HeadingFixVertical = N.HeadingFixVisible && (S.HeadingFixDirection == drLeft || S.HeadingFixDirection == drRight);
    N.HeadingFixAutoVerticalRow = N.HeadingFixVertical && S.VerticalRowAuto;
    N.HeadingFixLevelVisible = N.HeadingFixVisible && S.HeadingFixLevelVisible;
    N.HeadingBodyFontNameEnable = S.HeadingBodyEnable && !S.HeadingBodyFontName.empty();
    // Another outline kind must not keep the marks of the last level headers.
    for (auto* List : {N.OutlineKindLevelHeaderTexts.get(), N.OutlineKindLevelHeaderFoldedTexts.get(),
                       N.OutlineKindLevelHeaderCheckedTexts.get(), N.OutlineKindLevelHeaderFoldedCheckedTexts.get()})
        if (List) List->Clear();
    if (S.OutlineEnable && S.OutlineKind == okLevelHeader) {
        FillHeaderTexts(N.OutlineKindLevelHeaderTexts, S.OutlineKindLevelHeaderText);
        FillHeaderTexts(N.OutlineKindLevelHeaderFoldedTexts, S.OutlineKindLevelHeaderFoldedText);
        FillHeaderTexts(N.OutlineKindLevelHeaderCheckedTexts, S.OutlineKindLevelHeaderCheckedText);
        FillHeaderTexts(N.OutlineKindLevelHeaderFoldedCheckedTexts, S.OutlineKindLevelHeaderFoldedCheckedText);
    }

    // Page numbers and the page background.
    N.PageNombreHeaderNeedReDrawInScroll = S.GetNeedPageNombreHeaderRedrawInScroll();
    N.PageNombreFooterNeedReDrawInScroll = S.GetNeedPageNombreFooterRedrawInScroll();
    N.PageNombreHeaderLeftRightReverse = S.PageNombreHeaderLeftRightReverse && N.PaperVisible;
    N.PageNombreFooterLeftRightReverse = S.PageNombreFooterLeftRightReverse && N.PaperVisible;
    // An empty name loads nothing and leaves the pane's last picture loaded: it shows only while
    // the style names one.
    N.PageBackImageEnable = !S.PageBackImageFileName.empty() && Work.BackImageBitmap() != nullptr;
    N.PageBackImageAlignment = S.PageBackImageAlignment;
    N.PageBackImageFileName = N.PageBackImageEnable ? S.PageBackImageFileName : String();

    // What the analysis reads of its pane.
    Work.PaperVisible = N.PaperVisible;
    Work.NoteEnable = N.NoteEnable;
    Work.HeadingIsSceneNumber = N.HeadingIsSceneNumber;
    Work.FontSizeRatios = N.FontSizeRatios;
    Work.ReflectStringOption(N.MarkupStatus);
}

void ReflectCaretColor(TWork& Work) {
    const RWorkStyle& S = Work.WorkStyle;
    RWorkNow& N = Work.Now;
    if (N.FreeCaretEnable)
        N.CaretColor = S.FreeCaretColor;
    else if (S.CaretAutoColorEnable || S.CaretColor == 0)
        N.CaretColor = IsDarkAlphaColor(S.NormalFontBackColor, 0.5f) ? TAlphaColor(0xFFFFFFFF) : TAlphaColor(0xFF000000);
    else
        N.CaretColor = S.CaretColor;
}

void ReflectHighSpeedScrollSwitches(TWinBase& Win, TWork& Work) {
    const RWorkStyle& S = Work.WorkStyle;
    RWorkNow& N = Work.Now;
    N.HighSpeedScrollLineEnable = N.HighSpeedScrollCharEnable = N.HighSpeedScrollPaperEnable = false;
    if (Work.WorkPain != wpMain || Win.Printing || !DrawingOnScreen()) return;
    const bool Undivided = Win.WinStyle.WorkDivideKind == wdNoDivide;
    const bool Wave = S.GaplineVisible && (S.GaplineLineProperty.LineKind == lkSmallWave ||
                                           S.GaplineLineProperty.LineKind == lkWave ||
                                           S.GaplineLineProperty.LineKind == lkHand);
    const bool Find = !Win.FindText.empty();
    N.HighSpeedScrollLineEnable = Win.Now.ShowSidebar && Undivided && !S.CellEnable && !S.EditPageSeparatorVisible &&
                                  !S.PageRollEnable && !S.CaretIndicatorVisible && !Wave && !N.PageBackImageEnable &&
                                  !N.PageNombreFontSizeOver && !Find;
    N.HighSpeedScrollCharEnable =
        !N.PageBackImageEnable && !N.PageNombreFontSizeOver && !S.CaretIndicatorVisible && !Find;
    N.HighSpeedScrollPaperEnable = Undivided && !N.DrawPageBackEnable && !S.CellEnable && !N.PageNombreFontSizeOver;
}
