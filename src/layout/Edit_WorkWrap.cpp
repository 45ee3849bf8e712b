// The wrap driver: the screen breaker and, once paper is shown, the printer breaker, each measuring
// through its own TAllWrapMeasure (the character-size cache of that device; SetFont clears it when
// font, height or direction change).
// - While the pane shows paper the analysis's Wrap is the printer breaker, so the screen shows the
//   printed lines. The body and printer size tables share the cache of their breaker.
// - The fixed heading's size table (made when the pane first shows the band) measures in
//   HeadingFixFontName at the band's height, widths and spaces, in the band's direction, without
//   font scales; the sidebar's (made when the window first shows its sidebar) horizontally in the
//   sidebar part's font (TWin::SidebarCust), CharWidth := its height, no character spaces, no font
//   scales. Each has its own TAllWrapMeasure prepared by InitWrapWidthOfWork. GetCharSize,
//   GetTextsWidth and TotalTextWidthWithCharSpace read all four tables.

#include "layout/Edit_WorkWrap.h"

#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"

// The body table and the body breaker hold the address of the same BodyMeasure member, so both
// read one character-size cache, and the object must stay where it was built, which is why copying
// is deleted. The printer, heading and sidebar tables stay null until InitOptionOfWork makes them,
// and the options of the body breaker and table are filled there too.
TEditWorkWrap::TEditWorkWrap(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work) {
    WrapBody.Measure = &BodyMeasure;
    ViewCharSizeSpaceTableBody = std::make_unique<TViewCharSizeSpaceTable>(pnBody, &BodyMeasure);
}

// The tables pull texts and characters out of the view rows through the callbacks set in
// FillCharSizeSpaceOption, so the rows for the current range must be built before this runs. Only
// the body table passes true, which brings in the line caches; the printer table passes false,
// since the cached sizes are screen sizes.
void TEditWorkWrap::RefreshViewCharSizeSpaceTableBody() {
    const int32_t Count = FWork->StartEnd->FViewLineCount;
    ViewCharSizeSpaceTableBody->RefreshViewCharSizeTable(Count, true);
    ViewCharSizeSpaceTableBody->RefreshViewCharSpaceTable(Count);
    // The test is for the table and not for paper view, so a printer table made earlier keeps
    // following the lines in view after the pane has left paper view.
    if (ViewCharSizeSpaceTablePrinter) {
        ViewCharSizeSpaceTablePrinter->RefreshViewCharSizeTable(Count, false);
        ViewCharSizeSpaceTablePrinter->RefreshViewCharSpaceTable(Count);
    }
}

// The band is a single row, hence the count of 1. A pane that has not yet shown its band has no
// table, and the call does nothing.
void TEditWorkWrap::RefreshCharSizeHeadingFix() {
    if (!ViewCharSizeSpaceTableHeadingFix) return;
    ViewCharSizeSpaceTableHeadingFix->RefreshViewCharSizeTable(1, false);
    ViewCharSizeSpaceTableHeadingFix->RefreshViewCharSpaceTable(1);
}

void TEditWorkWrap::RefreshCharSizeSideBar() {
    if (!ViewCharSizeSpaceTableSidebar || !FWin) return;
    // The count comes from the window and not from this pane, so the sidebar's lines must be
    // refreshed before their sizes. A hidden sidebar has a count of 0.
    const int32_t Count = FWin->Now.SidebarLineCount;
    ViewCharSizeSpaceTableSidebar->RefreshViewCharSizeTable(Count, false);
    ViewCharSizeSpaceTableSidebar->RefreshViewCharSpaceTable(Count);
    // The find engine measures its matches on these sizes when the sidebar's lines are laid out
    // (RSideBarRects::RefreshSideBarLinesRectAndLineText).
}

// Gives a borrowed pointer that stays owned by this object. It is null for an area without a table
// and for one not made yet, so each caller tests it before use.
const TViewCharSizeSpaceTable* TEditWorkWrap::Table(TPain Pain) const {
    switch (Pain) {
        case pnBody: return ViewCharSizeSpaceTableBody.get();
        case pnOnPrinter: return ViewCharSizeSpaceTablePrinter.get();
        case pnHeadingFix: return ViewCharSizeSpaceTableHeadingFix.get();
        case pnSidebar: return ViewCharSizeSpaceTableSidebar.get();
        default: return nullptr;
    }
}

// The tables are indexed by row and not by pane line, so the view translates the line number
// first. GetTextsWidth and TotalTextWidthWithCharSpace go the same way.
RDim TEditWorkWrap::GetCharSize(TPain Pain, int32_t PainLineNo, int32_t CharIndex) const {
    const TViewCharSizeSpaceTable* T = Table(Pain);
    if (!T) return RDim{};
    return T->GetCharSizeFromViewCharSizeTable(FWork->View->PainLineNoToViewTableLineIndex(Pain, PainLineNo), CharIndex);
}

int32_t TEditWorkWrap::GetTextsWidth(TPain Pain, int32_t PainLineNo, int32_t StartCharIndex,
                                     int32_t EndCharIndex) const {
    const TViewCharSizeSpaceTable* T = Table(Pain);
    if (!T || EndCharIndex < StartCharIndex) return 0;
    const int32_t Line = FWork->View->PainLineNoToViewTableLineIndex(Pain, PainLineNo);
    int32_t Sum = 0;
    // Both ends are included, and the gap after the last character counts too. With characters 10
    // wide and gaps of 2, characters 2 to 4 give 3 * (10 + 2) = 36, and a single character gives
    // 12.
    for (int32_t C = StartCharIndex; C <= EndCharIndex; ++C)
        Sum += T->GetCharSizeFromViewCharSizeTable(Line, C).Width + T->GetCharSpaceFromViewCharSizeTable(Line, C);
    return Sum;
}

// In vertical writing a body line runs down the page, so its length is the total's height; in
// horizontal writing it is the width. A horizontal line with a total width of 400 and gaps adding
// up to 38 gives 438. GetWysiWygExtraWidth compares the printer's and the body's results to find
// how far to stretch a screen line.
int32_t TEditWorkWrap::TotalTextWidthWithCharSpace(TPain Pain, int32_t PainLineNo) const {
    const TViewCharSizeSpaceTable* T = Table(Pain);
    if (!T) return 0;
    const int32_t Line = FWork->View->PainLineNoToViewTableLineIndex(Pain, PainLineNo);
    const RDim Total = T->GetTotalCharSizeFromViewCharSizeTable(Line);
    return (FWork->WorkStyle.Vertical ? Total.Height : Total.Width) + T->GetTotalCharSpaceFromViewCharSizeTable(Line);
}

// Falls back to the body breaker while the printer's does not exist, so the result is never null.
// That covers the time between PaperVisible being set and InitOptionOfWork making the printer
// breaker.
TWrap* TEditWorkWrap::ActiveWrap() {
    return FWork && FWork->Now.PaperVisible && WrapPrinter ? WrapPrinter.get() : &WrapBody;
}

AInteger TEditWorkWrap::GetWrapTailElements(const String& S, int32_t ProportionalDrawWidth,
                                            int32_t FixedPitchHankakuLength, int32_t TopIndentHankakuLength,
                                            int32_t SecondIndentHankakuLength, int32_t IndentHankakuLength,
                                            int32_t TopIndentSize, int32_t SecondIndentSize, int32_t IndentSize,
                                            int32_t JizumeHankakuLength, int32_t FontScaleInParagraph,
                                            int32_t StartNoteNumber, const ABoolean& HiddenElements) {
    // The breaker is chosen anew at each call, so the widths and indents passed in must be in the
    // dots of the device that ActiveWrap picks at that moment.
    return ActiveWrap()->GetTailElements(S, ProportionalDrawWidth, FixedPitchHankakuLength, TopIndentHankakuLength,
                                         SecondIndentHankakuLength, IndentHankakuLength, TopIndentSize,
                                         SecondIndentSize, IndentSize, JizumeHankakuLength, FontScaleInParagraph,
                                         StartNoteNumber, HiddenElements);
}

namespace {

// The options of one breaker; the printer's take the printer's font height, widths and spaces.
void FillWrapOption(RWrapOption& O, const TWork& Work, bool OnPrinter) {
    // Settings the user's style fixes come from WorkStyle, while values worked out for the current
    // state, such as font metrics and the automatic vertical rows, come from Now. A new option
    // must be taken from the right one of the two, and if it is a metric it needs its printer
    // counterpart as well.
    const RWorkStyle& S = Work.WorkStyle;
    const RWorkNow& N = Work.Now;
    // A page has an edge: a style that never breaks its lines on screen breaks them at the page's
    // width on paper (in paper view and in print), or their ends would be off the page, lost.
    O.WrapKind = OnPrinter && S.WrapKind == wrNone ? wrAuto : S.WrapKind;
    // This is the style's own length. InitWrapWidthOfWork may replace it with the length the
    // partition holds, so filling the options again without running that function afterwards
    // brings the uncut length back.
    O.WrapHankakuLength = S.WrapHankakuLength;
    O.FixedPitch = N.FixedPitch;
    O.Vertical = S.Vertical;
    O.CharSpaceRatio = S.CharSpaceRatio;
    O.FontName = N.FontName;
    O.FontHeight = OnPrinter ? N.FontHeightOnPrinter : N.FontHeight;
    O.FontFallbackCharWidth = OnPrinter ? N.FontFallbackCharWidthOnPrinter : N.FontFallbackCharWidth;
    O.CharWidth = OnPrinter ? N.CharWidthOnPrinter : N.CharWidth;
    O.HankakuCharWidth = OnPrinter ? N.HankakuCharWidthOnPrinter : N.HankakuCharWidth;
    O.CharSpace = OnPrinter ? N.CharSpaceOnPrinter : N.CharSpace;
    O.HalfCharSpace = OnPrinter ? N.HalfCharSpaceOnPrinter : N.HalfCharSpace;
    O.WrapTailHangCharLength = S.WrapTailHangCharLength;
    O.WrapTailAdjustEnable = S.WrapTailAdjustEnable;
    O.WrapWordwrapEnable = S.WrapWordwrapEnable;
    O.WrapHangStr = S.WrapHangStr;
    O.WrapProhibitTopStr = S.WrapProhibitTopStr;
    O.WrapProhibitBottomStr = S.WrapProhibitBottomStr;
    O.VerticalRowAuto = N.VerticalRowAuto;
    O.VerticalRowMaxCharLength = S.VerticalRowMaxCharLength;
    O.VerticalRowFontHeightNormal = S.VerticalRowFontHeightNormal;
    O.VerticalRowSmallFontSizeCharCount = S.VerticalRowSmallFontSizeCharCount;
    O.VerticalRowSmallFontSizeRatio = S.VerticalRowSmallFontSizeRatio;
    O.SmallUpperUnderFontSizeRatio = S.SmallUpperUnderFontSizeRatio;
    O.WarichuFontSizeRatio = S.WarichuFontSizeRatio;
    O.KanbunFontSizeRatio = S.KanbunFontSizeRatio;
    O.NoteEnable = N.NoteEnable;
    O.NotemarkPosition = S.NotemarkPosition;
    O.NotemarkNumberKind = S.NotemarkNumberKind;
    O.NotemarkMarkKind = S.NotemarkMarkKind;
    O.NotemarkKakkoKind = S.NotemarkKakkoKind;
    O.NotemarkFontName = S.NotemarkFontName;
    O.NotemarkFontHeight = N.NoteMarkFontHeight;
    O.FontSizeRatios = N.FontSizeRatios;
    O.MarkupStatus = N.MarkupStatus;
    O.SerifuNameRestoreEnable = S.SerifuNameRestoreEnable;
    O.SerifuName3CharRestoreEnable = S.SerifuName3CharRestoreEnable;
    O.SerifuNameRestoreCharLength = S.SerifuNameRestoreCharLength;
    O.SerifuNameBottomAlignmentEnable = S.SerifuNameBottomAlignmentEnable;
    // The breaker needs only a yes or no, so every trigger kind other than sftDivide becomes
    // false.
    O.SerifuTriggerIsDivide = S.SerifuTriggerKind == sftDivide;
    O.SerifuAcrossMultiStringEnable = S.SerifuAcrossMultiStringEnable;
    O.NodeOnly = N.NodeOnlyMode;
    O.KutotenKagikakkoEnable = S.KutotenKagikakkoEnable;
    O.DashEnable = S.DashEnable;
    O.ThreePointLeaderEnable = S.ThreePointLeaderEnable;
    O.KutotenKagikakkoRatio = S.KutotenKagikakkoRatio;
    O.MadomidashiHankakuLength = S.MadomidashiSpaceHankakuLength;
    O.TabLength = S.TabLength;
}

// The options of a character size table; the printer's take the printer's metrics.
void FillCharSizeSpaceOption(RCharSizeSpaceOption& O, TWork& Work, TPain Pain) {
    const RWorkStyle& S = Work.WorkStyle;
    const RWorkNow& N = Work.Now;
    // Only the printer area gets other metrics here. The heading and the sidebar receive the
    // body's values, which InitOptionOfWork then overwrites with their own.
    const bool P = Pain == pnOnPrinter;
    O.CharWidth = P ? N.CharWidthOnPrinter : N.CharWidth;
    O.HankakuCharWidth = P ? N.HankakuCharWidthOnPrinter : N.HankakuCharWidth;
    O.CharSpace = P ? N.CharSpaceOnPrinter : N.CharSpace;
    O.HalfCharSpace = P ? N.HalfCharSpaceOnPrinter : N.HalfCharSpace;
    O.CharSpaceRatio = S.CharSpaceRatio;
    O.FontName = N.FontName;
    O.FontHeight = P ? N.FontHeightOnPrinter : N.FontHeight;
    O.FontFallbackCharWidth = P ? N.FontFallbackCharWidthOnPrinter : N.FontFallbackCharWidth;
    O.Vertical = S.Vertical;
    O.FixedPitch = N.FixedPitch;
    O.VerticalRowAuto = N.VerticalRowAuto;
    O.VerticalRowMaxCharLength = S.VerticalRowMaxCharLength;
    O.VerticalRowSmallFontSizeCharCount = S.VerticalRowSmallFontSizeCharCount;
    O.VerticalRowSmallFontSizeRatio = S.VerticalRowSmallFontSizeRatio;
    O.VerticalRowFontHeightNormal = S.VerticalRowFontHeightNormal;
    O.SmallUpperUnderFontSizeRatio = S.SmallUpperUnderFontSizeRatio;
    O.WarichuFontSizeRatio = S.WarichuFontSizeRatio;
    O.KanbunFontSizeRatio = S.KanbunFontSizeRatio;
    O.NotemarkPosition = S.NotemarkPosition;
    O.NotemarkNumberKind = S.NotemarkNumberKind;
    O.NotemarkMarkKind = S.NotemarkMarkKind;
    O.NotemarkKakkoKind = S.NotemarkKakkoKind;
    O.NotemarkFontName = S.NotemarkFontName;
    O.NotemarkFontHeight = N.NoteMarkFontHeight;
    O.FontSizeEnable = true;
    O.FontSizeRatios = N.FontSizeRatios;
    O.VlMarkupEnable = S.VlMarkupEnable;
    O.AozoraMarkupEnable = S.AozoraMarkupEnable;
    O.SerifuNameBottomAlignmentEnable = S.SerifuNameBottomAlignmentEnable;
    O.SerifuNameRestoreCharLength = S.SerifuNameRestoreCharLength;
    O.ForceVerticalDrawing = S.ForceVerticalDrawing;
    O.KutotenKagikakkoRatio = S.KutotenKagikakkoRatio;
    // The base spaces start as copies of the spaces chosen above, so these two lines must follow
    // them. Code that later changes CharSpace or HalfCharSpace for a table has to set the base
    // values as well, as the heading and sidebar parts of InitOptionOfWork do.
    O.BaseCharSpace = O.CharSpace;
    O.BaseHalfCharSpace = O.HalfCharSpace;
    O.MadomidashiHankakuLength = S.MadomidashiSpaceHankakuLength;
    O.TabLength = S.TabLength;
    // The callbacks capture the bare view pointer and do not own the view. The view must exist
    // when the options are filled and must live as long as the table uses them; if a pane got
    // another view, its options would have to be filled again.
    TEditWorkView* View = Work.View.get();
    O.OnGetViewTextAndCharsLengthAndDimsFromCash = [View](TPain A, int32_t I, String& T, int32_t& L, ADim& D) {
        View->GetViewTextAndCharsLengthAndDimsFromCash(A, I, T, L, D);
    };
    O.OnGetViewCharFromCash = [View](TPain A, int32_t I, int32_t C) { return View->GetViewCharFromCash(A, I, C); };
    // This callback carries no area, only a row index, unlike the reading ones.
    O.OnSetViewCharDimsToCash = [View](int32_t I, const ADim& D) { View->SetViewCharDimsToCash(I, D); };
    O.OnGetViewCharLength = [View](TPain A, int32_t I) { return View->GetViewCharLengthForCharSpaceWidth(A, I); };
    O.OnGetViewChar = [View](TPain A, int32_t I, int32_t C) { return View->GetViewCharForCharSpaceWidth(A, I, C); };
}

}  // namespace

void InitOptionOfWork(TWinBase& Win, TWork& Work) {
    TEditWorkWrap& W = *Work.Wrap;
    // The window-wide scan switches follow the pane set up last (its fixed heading and the sidebar
    // read them).
    ViewCharOption = PaneViewCharOption(Work);
    FillWrapOption(W.WrapBody.WrapOption, Work, false);
    if (Work.Now.PaperVisible) {
        if (!W.WrapPrinter) {
            W.WrapPrinter = std::make_unique<TWrap>();
            W.PrinterMeasure = std::make_unique<TAllWrapMeasure>();
            // The breaker only borrows the measure, which this object owns next to it. The printer
            // table below is given the same one, so both share the printer's cache.
            W.WrapPrinter->Measure = W.PrinterMeasure.get();
        }
        FillWrapOption(W.WrapPrinter->WrapOption, Work, true);
        if (!W.ViewCharSizeSpaceTablePrinter)
            W.ViewCharSizeSpaceTablePrinter =
                std::make_unique<TViewCharSizeSpaceTable>(pnOnPrinter, W.PrinterMeasure.get());
        FillCharSizeSpaceOption(W.ViewCharSizeSpaceTablePrinter->CharSizeSpaceOption, Work, pnOnPrinter);
    }
    FillCharSizeSpaceOption(W.ViewCharSizeSpaceTableBody->CharSizeSpaceOption, Work, pnBody);
    const RWorkNow& N = Work.Now;
    if (N.HeadingFixVisible) {
        if (!W.ViewCharSizeSpaceTableHeadingFix) {
            W.HeadingFixMeasure = std::make_unique<TAllWrapMeasure>();
            W.ViewCharSizeSpaceTableHeadingFix =
                std::make_unique<TViewCharSizeSpaceTable>(pnHeadingFix, W.HeadingFixMeasure.get());
        }
        RCharSizeSpaceOption& O = W.ViewCharSizeSpaceTableHeadingFix->CharSizeSpaceOption;
        // The common fill has to come first, because the lines after it replace the body's font,
        // metrics and direction with the band's own. In the other order the band would be measured
        // with the body's values.
        FillCharSizeSpaceOption(O, Work, pnHeadingFix);
        O.FontName = Work.WorkStyle.HeadingFixFontName;
        O.FontHeight = N.HeadingFixFontHeight;
        O.FixedPitch = N.HeadingFixFixedPitch;
        O.CharWidth = N.HeadingFixCharWidth;
        O.HankakuCharWidth = N.HeadingFixHankakuCharWidth;
        O.FontFallbackCharWidth = N.HeadingFixFontFallbackCharWidth;
        O.CharSpace = O.BaseCharSpace = N.HeadingFixCharSpace;
        O.HalfCharSpace = O.BaseHalfCharSpace = N.HeadingFixHalfCharSpace;
        O.Vertical = N.HeadingFixVertical;
        O.VerticalRowAuto = N.HeadingFixAutoVerticalRow;
        O.FontSizeEnable = false;
    }
    if (Win.Now.ShowSidebar) {
        if (!W.ViewCharSizeSpaceTableSidebar) {
            W.SidebarMeasure = std::make_unique<TAllWrapMeasure>();
            W.ViewCharSizeSpaceTableSidebar =
                std::make_unique<TViewCharSizeSpaceTable>(pnSidebar, W.SidebarMeasure.get());
        }
        // Sidebar lines are horizontal, in the sidebar part's font, without character spaces.
        RCharSizeSpaceOption& O = W.ViewCharSizeSpaceTableSidebar->CharSizeSpaceOption;
        FillCharSizeSpaceOption(O, Work, pnSidebar);
        // The common fill copied the pane's direction and pitch, so both are switched off here;
        // otherwise a vertical pane would have its sidebar measured as vertical text.
        O.Vertical = O.FixedPitch = false;
        O.FontName = Win.SidebarCust.FontName;
        O.FontHeight = O.CharWidth = Win.SidebarCust.FontHeight;
        O.HankakuCharWidth = Win.Now.SidebarHankakuCharWidth;
        O.FontFallbackCharWidth = Win.Now.SidebarFontFallbackCharWidth;
        O.CharSpace = O.HalfCharSpace = O.BaseCharSpace = O.BaseHalfCharSpace = 0;
        O.FontSizeEnable = false;
    }
    Work.FixedPitch = Work.Now.FixedPitch;
    // The analysis keeps this pointer, unlike GetWrapTailElements, which asks each time. So this
    // line must come after the printer breaker is made, and the function must run again whenever
    // PaperVisible changes, or the analysis would go on breaking lines for the former device.
    Work.TWorkAnalyzePane::Wrap = W.ActiveWrap();
}

// Needs the sizes of the pane worked out beforehand, since the widths come from Win.EditSize and
// the partition's length from Now.
void InitWrapWidthOfWork(TWinBase& Win, TWork& Work) {
    TEditWorkWrap& W = *Work.Wrap;
    const TEditSize& Size = *Win.EditSize;
    W.WrapBody.SetProportionalWrapDrawWidth(Size.GetProportionalAndFixedPitchWrapDrawWidth(Work.WorkPain));
    W.WrapBody.SetFixedPitchWrapHankakuLength(Size.GetFixedPitchWrapHankakuLength(Work.WorkPain));
    W.WrapBody.SetDrawWidthOfNoWrapline(0);
    // The style's wrap length as far as the printed partition holds it (Edit_WysiWyg).
    if (Work.Now.WrapHankakuLengthEnable) W.WrapBody.WrapOption.WrapHankakuLength = Work.Now.PartitionWrapHankakuLength;
    const bool UprightGreek = Work.WorkStyle.VerticalGreece;
    // The measure must know the current font before anything is measured, or the breaker would use
    // sizes cached for the previous one.
    W.BodyMeasure.SetFont(Work.Now.FontName, Work.Now.FontHeight, Work.WorkStyle.Vertical, UprightGreek);
    if (W.WrapPrinter) {
        W.WrapPrinter->SetProportionalWrapDrawWidth(Size.GetProportionalAndFixedPitchWrapDrawWidthOnPrinter(Work.WorkPain));
        // A count of half-width columns does not depend on the device, so both breakers take the
        // same one; only the draw width has a printer version.
        W.WrapPrinter->SetFixedPitchWrapHankakuLength(Size.GetFixedPitchWrapHankakuLength(Work.WorkPain));
        W.WrapPrinter->SetDrawWidthOfNoWrapline(0);
        if (Work.Now.WrapHankakuLengthEnable) W.WrapPrinter->WrapOption.WrapHankakuLength = Work.Now.PartitionWrapHankakuLength;
        W.PrinterMeasure->SetFont(Work.Now.FontName, Work.Now.FontHeightOnPrinter, Work.WorkStyle.Vertical,
                                  UprightGreek);
    }
    // The fixed heading's and the sidebar's caches serve their own fonts.
    auto Prepare = [UprightGreek](TViewCharSizeSpaceTable* Table, TAllWrapMeasure* Measure) {
        // A table and its measure are made together, so a table that exists guarantees a measure
        // to dereference.
        if (!Table) return;
        // The font is read from the table's own options, so the cache matches exactly what
        // InitOptionOfWork chose for the band or the sidebar.
        const RCharSizeSpaceOption& O = Table->CharSizeSpaceOption;
        Measure->SetFont(O.FontName, O.FontHeight, O.Vertical, UprightGreek);
    };
    Prepare(W.ViewCharSizeSpaceTableHeadingFix.get(), W.HeadingFixMeasure.get());
    Prepare(W.ViewCharSizeSpaceTableSidebar.get(), W.SidebarMeasure.get());
}
