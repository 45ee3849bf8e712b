#include "layout/Edit_WorkWrap.h"

#include "editing/Edit_WorkStartEnd.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_Win.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"

TEditWorkWrap::TEditWorkWrap(TWin* Win, TWork* Work) : FWin(Win), FWork(Work) {
    WrapBody.Measure = &BodyMeasure;
    ViewCharSizeSpaceTableBody = std::make_unique<TViewCharSizeSpaceTable>(pnBody, &BodyMeasure);
}

void TEditWorkWrap::RefreshViewCharSizeSpaceTableBody() {
    const int32_t Count = FWork->StartEnd->FViewLineCount;
    ViewCharSizeSpaceTableBody->RefreshViewCharSizeTable(Count, true);
    ViewCharSizeSpaceTableBody->RefreshViewCharSpaceTable(Count);
    if (ViewCharSizeSpaceTablePrinter) {
        ViewCharSizeSpaceTablePrinter->RefreshViewCharSizeTable(Count, false);
        ViewCharSizeSpaceTablePrinter->RefreshViewCharSpaceTable(Count);
    }
}

const TViewCharSizeSpaceTable* TEditWorkWrap::Table(TPain Pain) const {
    if (Pain == pnBody) return ViewCharSizeSpaceTableBody.get();
    if (Pain == pnOnPrinter) return ViewCharSizeSpaceTablePrinter.get();
    return nullptr;
}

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
    for (int32_t C = StartCharIndex; C <= EndCharIndex; ++C)
        Sum += T->GetCharSizeFromViewCharSizeTable(Line, C).Width + T->GetCharSpaceFromViewCharSizeTable(Line, C);
    return Sum;
}

int32_t TEditWorkWrap::TotalTextWidthWithCharSpace(TPain Pain, int32_t PainLineNo) const {
    const TViewCharSizeSpaceTable* T = Table(Pain);
    if (!T) return 0;
    const int32_t Line = FWork->View->PainLineNoToViewTableLineIndex(Pain, PainLineNo);
    const RDim Total = T->GetTotalCharSizeFromViewCharSizeTable(Line);
    return (FWork->WorkStyle.Vertical ? Total.Height : Total.Width) + T->GetTotalCharSpaceFromViewCharSizeTable(Line);
}

TWrap* TEditWorkWrap::ActiveWrap() {
    return FWork && FWork->Now.PaperVisible && WrapPrinter ? WrapPrinter.get() : &WrapBody;
}

AInteger TEditWorkWrap::GetWrapTailElements(const String& S, int32_t ProportionalDrawWidth,
                                            int32_t FixedPitchHankakuLength, int32_t TopIndentHankakuLength,
                                            int32_t SecondIndentHankakuLength, int32_t IndentHankakuLength,
                                            int32_t TopIndentSize, int32_t SecondIndentSize, int32_t IndentSize,
                                            int32_t JizumeHankakuLength, int32_t FontScaleInParagraph,
                                            int32_t StartNoteNumber, const ABoolean& HiddenElements) {
    return ActiveWrap()->GetTailElements(S, ProportionalDrawWidth, FixedPitchHankakuLength, TopIndentHankakuLength,
                                         SecondIndentHankakuLength, IndentHankakuLength, TopIndentSize,
                                         SecondIndentSize, IndentSize, JizumeHankakuLength, FontScaleInParagraph,
                                         StartNoteNumber, HiddenElements);
}

namespace {

// The options of one breaker; the printer's take the printer's font height, widths and spaces.
void FillWrapOption(RWrapOption& O, const TWork& Work, bool OnPrinter) {
    const RWorkStyle& S = Work.WorkStyle;
    const RWorkNow& N = Work.Now;
    O.WrapKind = S.WrapKind;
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
    O.BaseCharSpace = O.CharSpace;
    O.BaseHalfCharSpace = O.HalfCharSpace;
    O.MadomidashiHankakuLength = S.MadomidashiSpaceHankakuLength;
    O.TabLength = S.TabLength;
    TEditWorkView* View = Work.View.get();
    O.OnGetViewTextAndCharsLengthAndDimsFromCash = [View](TPain A, int32_t I, String& T, int32_t& L, ADim& D) {
        View->GetViewTextAndCharsLengthAndDimsFromCash(A, I, T, L, D);
    };
    O.OnGetViewCharFromCash = [View](TPain A, int32_t I, int32_t C) { return View->GetViewCharFromCash(A, I, C); };
    O.OnSetViewCharDimsToCash = [View](int32_t I, const ADim& D) { View->SetViewCharDimsToCash(I, D); };
    O.OnGetViewCharLength = [View](TPain A, int32_t I) { return View->GetViewCharLengthForCharSpaceWidth(A, I); };
    O.OnGetViewChar = [View](TPain A, int32_t I, int32_t C) { return View->GetViewCharFromCash(A, I, C); };
}

}  // namespace

void InitOptionOfWork(TWin&, TWork& Work) {
    TEditWorkWrap& W = *Work.Wrap;
    FillWrapOption(W.WrapBody.WrapOption, Work, false);
    if (Work.Now.PaperVisible) {
        if (!W.WrapPrinter) {
            W.WrapPrinter = std::make_unique<TWrap>();
            W.PrinterMeasure = std::make_unique<TAllWrapMeasure>();
            W.WrapPrinter->Measure = W.PrinterMeasure.get();
        }
        FillWrapOption(W.WrapPrinter->WrapOption, Work, true);
        if (!W.ViewCharSizeSpaceTablePrinter)
            W.ViewCharSizeSpaceTablePrinter =
                std::make_unique<TViewCharSizeSpaceTable>(pnOnPrinter, W.PrinterMeasure.get());
        FillCharSizeSpaceOption(W.ViewCharSizeSpaceTablePrinter->CharSizeSpaceOption, Work, pnOnPrinter);
    }
    FillCharSizeSpaceOption(W.ViewCharSizeSpaceTableBody->CharSizeSpaceOption, Work, pnBody);
    Work.FixedPitch = Work.Now.FixedPitch;
    Work.TWorkAnalyzePane::Wrap = W.ActiveWrap();
}

void InitWrapWidthOfWork(TWin& Win, TWork& Work) {
    TEditWorkWrap& W = *Work.Wrap;
    const TEditSize& Size = *Win.EditSize;
    W.WrapBody.SetProportionalWrapDrawWidth(Size.GetProportionalAndFixedPitchWrapDrawWidth(Work.WorkPain));
    W.WrapBody.SetFixedPitchWrapHankakuLength(Size.GetFixedPitchWrapHankakuLength(Work.WorkPain));
    W.WrapBody.SetDrawWidthOfNoWrapline(0);
    W.BodyMeasure.SetFont(Work.Now.FontName, Work.Now.FontHeight, Work.WorkStyle.Vertical);
    if (W.WrapPrinter) {
        W.WrapPrinter->SetProportionalWrapDrawWidth(Size.GetProportionalAndFixedPitchWrapDrawWidthOnPrinter(Work.WorkPain));
        W.WrapPrinter->SetFixedPitchWrapHankakuLength(Size.GetFixedPitchWrapHankakuLength(Work.WorkPain));
        W.WrapPrinter->SetDrawWidthOfNoWrapline(0);
        W.PrinterMeasure->SetFont(Work.Now.FontName, Work.Now.FontHeightOnPrinter, Work.WorkStyle.Vertical);
    }
}
