// Fonts of a pane: body font height (at least 4 dots), metrics on screen and printer, the leadings
// of every named font, the vertical glyph corrections.
// - PaneFontData takes the built-in row when the named face itself draws
//   (FindDrawnBuiltInFontData), else measures the font once per run; a record that could not be
//   measured is used but not kept, so the font is measured once installed.
// - GetWorkFontLeading reads the whole record through PaneFontData: a font read only for its
//   leadings (fallback, icons, emphasis, line and page numbers, note marks) is measured whole once
//   and kept in the options like the body font, so a returning start measures none.
// - Before the first page of a start (SetWholeFontMeasuresDeferred(true), set by the start, cleared
//   at the first painted page) such a font, when nothing keeps its record, is measured for its
//   leadings alone (MeasureFontLeadingsByDrawing, the first step of the whole measure, so the same
//   leadings) and listed; CompleteWholeFontMeasures measures the listed fonts whole right after the
//   first paint and before any input (TFormEdit::InputAllowed). Only the body font (and the fixed
//   heading's) is measured whole before the first page. Only the drawing measurer is deferred; a
//   measurer a test installs is called at once.
// - The print-to-PDF leading corrections (and the emphasis-mark leadings they replaced) never
//   apply: MicrosoftPrinttoPDFVerticalLeadingEnable stays false.
// - FontName is the style's font name as written (fontconfig resolves it); family and weight come
//   from ResolveFontName.
// - GetAutoFontHeight lays out one partition when the style has none and never answers below 4.
// - One text engine: space and digit widths are measured the same way on screen and printer, at the
//   printer's font height for the printer.

#include "layout/Edit_InitFont.h"

#include <algorithm>
#include <map>
#include <vector>

#include "drawing/All_Draw.h"
#include "drawing/All_FontMeasure.h"
#include "drawing/All_Print.h"
#include "drawing/Unit_FontName.h"
#include "layout/Edit_NowWork.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StartPhase.h"
#include "settings/Edit_AppOption.h"

namespace {

int32_t Trunc(double V) { return static_cast<int32_t>(V); }

template <size_t N>
ASingle ToArray(const std::array<float, N>& A) {
    return ASingle(A.begin(), A.end());
}

}  // namespace

namespace {

// Whole records of fonts (built in or measured), by key name, for the run.
std::map<String, RFontData>& WholeFontData() {
    static std::map<String, RFontData> Fonts;
    return Fonts;
}

}  // namespace

namespace {

bool WholeMeasuresDeferred = false;

// The fonts measured whole but for their kana sets, in the order met.
std::vector<String>& KanaPendingFontNames() {
    static std::vector<String> Names;
    return Names;
}

// The font is to be measured by drawing now: neither built in nor kept in the options, and the
// program's own measurer in use.
bool MeasuredByDrawingNow(const String& FontName) {
    using TMeasurer = bool (*)(const String&, RFontData&);
    const TMeasurer* Measurer = FontDataMeasurer.target<TMeasurer>();
    if (!Measurer || *Measurer != &MeasureFontDataByDrawing) return false;
    return FindDrawnBuiltInFontData(FontName).FontName.empty() &&
           AppOption().FindFontDataText(FontDataKeyName(FontName)).empty();
}

}  // namespace

const RFontData& PaneFontData(const String& FontName) {
    std::map<String, RFontData>& Measured = WholeFontData();
    static const RFontData None;
    if (FontName.empty()) return None;
    const String Key = FontDataKeyName(FontName);
    auto It = Measured.find(Key);
    if (It != Measured.end()) return It->second;
    // Before the first page the kana sets wait: in the installed fonts they differ between the
    // platforms by a pixel where a set is taken at 18, and they are most of a proportional font's
    // measure. A set taken after all applies the style again (CompleteWholeFontMeasures).
    if (WholeMeasuresDeferred && MeasuredByDrawingNow(FontName)) {
        RFontData Data;
        const TStartPhase Phase(spFonts);
        if (MeasureFontDataButKanaByDrawing(FontName, Data)) {
            KanaPendingFontNames().push_back(FontName);
            return Measured.emplace(Key, Data).first->second;
        }
    }
    // Built in, kept in the application options from an earlier start, or measured now (and
    // kept there).
    bool Keep = true;
    RFontData Data = GetFontData(AppOption(), FontName, &Keep);
    if (!Keep) {
        // Not measured yet (inside a drawing pass, or not installed): use it now, measure later.
        static RFontData Temporary;
        Temporary = Data;
        return Temporary;
    }
    return Measured.emplace(Key, Data).first->second;
}

namespace {

// The fonts measured for their leadings alone, by key name, and their names in the order they
// were met (the order the whole measures are made and kept in).
std::map<String, RFontData>& LeadingsOnlyFontData() {
    static std::map<String, RFontData> Fonts;
    return Fonts;
}
std::vector<String>& LeadingsOnlyFontNames() {
    static std::vector<String> Names;
    return Names;
}

// The record GetWorkFontLeading reads while whole measures wait: the whole record when one is
// known without measuring, else the font measured for its leadings alone; null when the font is
// to be taken the usual way (known, not measurable now, or measured through another measurer).
const RFontData* LeadingsOnlyData(const String& FontName) {
    const String Key = FontDataKeyName(FontName);
    if (WholeFontData().count(Key)) return nullptr;
    if (auto It = LeadingsOnlyFontData().find(Key); It != LeadingsOnlyFontData().end()) return &It->second;
    if (!MeasuredByDrawingNow(FontName)) return nullptr;
    RFontData Data;
    const TStartPhase Phase(spFonts);
    if (!MeasureFontLeadingsByDrawing(FontName, Data)) return nullptr;
    LeadingsOnlyFontNames().push_back(FontName);
    return &LeadingsOnlyFontData().emplace(Key, Data).first->second;
}

}  // namespace

void SetWholeFontMeasuresDeferred(bool Deferred) { WholeMeasuresDeferred = Deferred; }

bool WholeFontMeasuresPending() { return !LeadingsOnlyFontNames().empty() || !KanaPendingFontNames().empty(); }

bool CompleteWholeFontMeasures() {
    bool Changed = false;
    std::vector<String> Kana = std::move(KanaPendingFontNames());
    KanaPendingFontNames().clear();
    for (const String& Name : Kana) {
        RFontData& Data = WholeFontData()[FontDataKeyName(Name)];
        const RFontData Before = Data;
        if (!MeasureFontKanaByDrawing(Data)) {
            KanaPendingFontNames().push_back(Name);  // inside a drawing pass: at the next call
            continue;
        }
        AppOption().AddFontDataText(Data.FontName, FontDataToText(Data));
        Changed = Changed || !(Data == Before);
    }
    // Taken out first: a measure that meets a pending font again measures it whole.
    const std::vector<String> Names = std::move(LeadingsOnlyFontNames());
    LeadingsOnlyFontNames().clear();
    LeadingsOnlyFontData().clear();
    for (const String& Name : Names) PaneFontData(Name);
    return Changed;
}

RLeading GetWorkFontLeading(const String& FontName, bool Vertical) {
    if (FontName.empty()) return RLeading();
    if (WholeMeasuresDeferred)
        if (const RFontData* Leadings = LeadingsOnlyData(FontName)) return Leadings->GetLeading(Vertical, DrawPlatform);
    // Every font a pane reads is measured whole once and kept in the options, those it reads only
    // the leadings of too (line numbers, marks, page numbers: measured for their leadings alone
    // they were kept nowhere and measured again at every start). One record per font and run, so
    // that a font reads the same whichever use asks first.
    return PaneFontData(FontName).GetLeading(Vertical, DrawPlatform);
}

int32_t GetAutoFontHeight(TWinBase& Win, TWork& Work) {
    const RWorkStyle& S = Work.WorkStyle;
    const RDim Dim = Win.EditSize->WorkSizes[Work.WorkPain].FWorkDim;
    int32_t Length = S.Vertical ? Dim.Height : Dim.Width;
    if (S.EditMarginVisible)
        Length -= S.Vertical ? Trunc(Length * S.EditMarginTop) + Trunc(Length * S.EditMarginBottom)
                             : Trunc(Length * S.EditMarginLeft) + Trunc(Length * S.EditMarginRight);
    // A style without partitions lays out one.
    const int32_t Partitions = std::max(S.PartitionCount, 1);
    const int32_t C = (Length - (Partitions - 1) * Work.Now.PartitionIntervalSize) / Partitions;
    int32_t N = S.WrapHankakuLength / 2;
    if (S.WrapTailHangCharLength > 0) N += S.WrapTailHangCharLength;
    N = std::max(N, 1);
    const float Space = 1 + S.CharSpaceRatio;
    int32_t H = Trunc((C / N) / Space);
    if (S.LineNoVisible) {
        int32_t Column;
        const int32_t Margins = Trunc(H * S.LineNoMarginTopRatio) + Trunc(H * S.LineNoMarginBottomRatio);
        if (S.Vertical && S.LineNoHorizontalWritingOnVertical)
            Column = Trunc(H * S.LineNoFontSizeRatio) + Margins;
        else {
            const int32_t Digits = S.LineNoHankakuLength > 0 ? S.LineNoHankakuLength : Win.GetLineNoHankakuLength(&Work);
            Column = GetTextDrawWidth(u"8", S.LineNoFontName, Trunc(H * S.LineNoFontSizeRatio), S.Vertical) * Digits +
                     Margins;
        }
        H = Trunc(((C - Column) / N) / Space);
    }
    return std::max(H, MinFontHeight);
}

void InitWorkFont(TWinBase& Win, TWork& Work) {
    const RWorkStyle& S = Work.WorkStyle;
    RWorkNow& N = Work.Now;
    const bool V = S.Vertical;
    const bool HV = N.HeadingFixVertical;

    // 1. - 3. Resolution, body font, height.
    N.FontDpi = DrawPlatform == dpPrint ? PrinterDpi : DrawPlatform == dpExport ? ExportDpi : ScreenPixelsPerInch;
    if (N.FontDpi <= 0) N.FontDpi = ScreenPixelsPerInch;
    const RFontData& Body = PaneFontData(S.NormalFontName);
    N.FontName = S.NormalFontName;
    N.FixedPitch = S.ForceFixedPitch || Body.FixedPitch;
    ResolveFontName(S.NormalFontName, true, N.FontFamilyName, N.FontWeight);
    N.FontHeight = N.NormalFontSizeAutoEnable ? GetAutoFontHeight(Win, Work)
                                              : PointToDot(S.NormalFontSize, N.FontDpi, N.ZoomRatio);
    N.FontHeight = std::max(N.FontHeight, MinFontHeight);

    // 4. - 5. Metrics.
    N.NormalLeading = Body.GetLeading(V, DrawPlatform);
    N.CharWidth = N.FixedPitch && N.FontHeight % 2 == 1 ? N.FontHeight - 1 : N.FontHeight;
    N.HankakuCharWidth = N.CharWidth / 2;
    N.LineSpace = Trunc(N.FontHeight * S.LineSpaceRatio);
    N.HalfLineSpace = N.LineSpace / 2;
    N.LineHeight = N.FontHeight + N.LineSpace;
    N.CharSpace = Trunc(N.CharWidth * S.CharSpaceRatio);
    if (N.FixedPitch && N.CharSpace % 2 == 1) --N.CharSpace;
    N.HalfCharSpace = N.CharSpace / 2;
    N.CharWidthCharSpaceWidth = N.CharWidth + N.CharSpace;
    N.HankakuCharWidthHalfCharSpaceWidth = N.HankakuCharWidth + N.HalfCharSpace;
    N.PartitionTopBlank = N.HalfLineSpace;
    N.SpaceCharSquareLineWidth = 1;
    if (N.FixedPitch) {
        N.HankakuSpaceWidth = N.HankakuCharWidth;
        N.ZenkakuSpaceWidth = N.CharWidth;
    } else {
        N.HankakuSpaceWidth = GetHankakuSpaceWidth(N.FontName, N.FontHeight, V);
        N.ZenkakuSpaceWidth = GetZenkakuSpaceWidth(N.FontName, N.FontHeight, V);
    }
    N.CaretHeight = N.FontHeight + 2 * Trunc(N.FontHeight * S.CaretOverHangRatio);
    // A font fixed pitch by its own data allows the free caret too, and the caret takes its colour.
    N.FreeCaretEnable = S.FreeCaretEnable && N.FixedPitch;
    ReflectCaretColor(Work);
    N.InsertCaretSize = std::max(2, Trunc(N.FontHeight * S.CaretWidthRatio));

    // 6. - 7. Ruby, notes, grid, line numbers.
    if (N.MarkupStatus.Enable) {
        N.RubiFontName = S.RubiFontSameNormalFont || S.RubiFontName.empty() ? N.FontName : S.RubiFontName;
        if (S.NoteEnable && S.NotemarkVisible) N.NoteMarkFontHeight = Trunc(N.FontHeight * S.NotemarkFontSizeRatio);
    }
    if (S.GaplineKind == gkGenko) N.GenkoLineDistance = Trunc(N.FontHeight * S.GaplineLineProperty.PositionRatio);
    if (S.GenkoPageFrameLineVisible) N.GenkoPageFrameLineDistance = ScreenDpiScale(S.GenkoPageFrameLineDistance);
    if (S.LineNoVisible) {
        N.LineNoFontHeight = Trunc(N.FontHeight * S.LineNoFontSizeRatio);
        N.LineNoBookmarkWidth = Trunc(N.LineNoFontHeight * 1.2);
    }

    // 8. Vertical glyph corrections.
    if (V || HV) {
        const bool DW = DrawPlatform == dpDirectWrite;
        const bool GDI = N.GdiOrPrintingPaper;
        const RFontData& D = Body;
        N.DW_VerticalKakkoLeadingEnable = D.DW_VKakkoOkosiYRatioEnable && V && DW;
        N.DW_VerticalKakkoLeading = D.DW_VKakkoOkosiYRatio;
        N.DW_VerticalIchiLeadingEnable = D.DW_VIchiYRatioEnable && V && DW;
        N.DW_VerticalIchiLeading = D.DW_VIchiYRatio;
        N.DW_VerticalCyouonLeadingEnable = D.DW_VCyoonYRatioEnable && V && DW;
        N.DW_VerticalCyouonLeading = D.DW_VCyoonYRatio;
        N.DW_VerticalCologneLeadingEnable = D.DW_VCologneYRatioEnable && V && DW;
        N.DW_VerticalCologneLeading = D.DW_VCologneYRatio;
        N.DW_VerticalCologneRotate90Enable = D.DW_VCologneRotate90Enable && V && DW;
        N.GDI_VerticalCologneLeadingEnable = D.GDI_VCologneYRatioEnable && V && GDI;
        N.GDI_VerticalCologneLeading = D.GDI_VCologneYRatio;
        N.GDI_VerticalCologneRotate90Enable = D.GDI_VCologneRotate90Enable && V && GDI;
        N.DW_VerticalSemiCologneRotate90Enable = D.DW_VSemiCologneRotate90Enable && V;
        N.DW_VerticalNonokagiOkosiLeadingEnable = D.DW_VNonokagiOkosiYRatioEnable && V && DW;
        N.DW_VerticalNonokagiOkosiLeading = D.DW_VNonokagiOkosiYRatio;
        N.GDI_VerticalNonokagiOkosiLeadingEnable = D.GDI_VNonokagiOkosiYRatioEnable && V && GDI;
        N.GDI_VerticalNonokagiOkosiLeading = D.GDI_VNonokagiOkosiYRatio;
        N.GDI_VerticalNonokagiUkeLeadingEnable = D.GDI_VNonokagiUkeYRatioEnable && V;
        N.GDI_VerticalNonokagiUkeLeading = D.GDI_VNonokagiUkeYRatio;
        N.GDI_VerticalArrowRotate90Enable = D.GDI_VArrowRotate90Enable && V && GDI;
        N.DW_VKakkoOkosiRotate90Enable = D.DW_VKakkoOkosiRotate90Enable && V;
        N.DW_VKakkoUkeRotate90Enable = D.DW_VKakkoUkeRotate90Enable && V;
        N.VerticaHiraganaLeadingEnable = D.VHiraganaEnable && V && DW;
        if (N.VerticaHiraganaLeadingEnable) N.VerticaHiraganaLeading = ToArray(D.VHiraganaRatios);
        N.VerticaKatakanaLeadingEnable = D.VKatakanaEnable && V && DW;
        if (N.VerticaKatakanaLeadingEnable) N.VerticaKatakanaLeading = ToArray(D.VKatakanaRatios);
        N.VerticaDakuonLeadingEnable = D.VDakuonEnable && V && DW;
        if (N.VerticaDakuonLeadingEnable) N.VerticaDakuonLeading = ToArray(D.VDakuonRatios);
        N.VerticaYouonLeadingEnable = D.VYouonEnable && V && DW;
        if (N.VerticaYouonLeadingEnable) N.VerticaYouonLeading = ToArray(D.VYouonRatios);
        if (V && GDI) {
            N.VerticalYuFont = IsYuFont(N.FontName);
            N.VerticalVLPGothic = N.FontName == u"VL Pゴシック";
            N.VerticalVLGothic = N.FontName == u"VL ゴシック";
            N.GDIVerticalGennoFont = IsSourceHanFont(N.FontName);
        }
    }

    // 9. Leadings of the other fonts.
    N.FallbackLeading = GetWorkFontLeading(S.FallbackFontName, V);
    N.FallbackHorzLeading = GetWorkFontLeading(S.FallbackFontName, false);
    N.FontFallbackCharWidth = N.CharWidth;
    N.VerticalFallBackYuFont = IsYuFont(S.FallbackFontName);
    N.IconLeading = GetWorkFontLeading(IconFontName, false);
    N.BotenGothicLeading = GetWorkFontLeading(S.BotenGothicFontName, V);
    N.BotenMincyoLeading = GetWorkFontLeading(S.BotenMincyoFontName, V);
    N.LineNoLeading = GetWorkFontLeading(S.LineNoFontName, V && !S.LineNoHorizontalWritingOnVertical);
    N.EmphasisLeading = GetWorkFontLeading(S.EmphasisFontName, V);
    N.HorizontalWritingOnVerticalFontLeading = GetWorkFontLeading(N.FontName, false);
    N.HeadingBodyFontNameEnable = S.HeadingBodyEnable && !S.HeadingBodyFontName.empty();
    if (N.HeadingBodyFontNameEnable)
        N.HeadingBodyHorizontalWritingOnVerticalFontLeading = GetWorkFontLeading(S.HeadingBodyFontName, false);
    N.Rotate90Leading = GetWorkFontLeading(N.FontName, true);
    N.LineNoRotate90Leading = GetWorkFontLeading(S.LineNoFontName, true);
    N.HeadingFixRotateFontLeading = GetWorkFontLeading(S.HeadingFixFontName, true);
    N.PageNombreHeaderLeading = GetWorkFontLeading(S.PageNombreHeaderFontName, false);
    N.PageNombreFooterLeading = GetWorkFontLeading(S.PageNombreFooterFontName, false);
    if (N.PaperVisible) {
        N.PaperNombreHeaderLeading = GetWorkFontLeading(S.PaperNombreHeaderFontName, false);
        N.PaperNombreFooterLeading = GetWorkFontLeading(S.PaperNombreFooterFontName, false);
        N.PartitionNombreHeaderLeading = GetWorkFontLeading(S.PartitionNombreHeaderFontName, false);
        N.PartitionNombreFooterLeading = GetWorkFontLeading(S.PartitionNombreFooterFontName, false);
    }
    N.NoteMarkLeading = GetWorkFontLeading(S.NotemarkFontName, false);

    // 10. Vertical text printed to the PDF printer: the leading corrections serve another
    // platform's print-to-PDF driver. Our PDF printer draws with the screen's text engine, so
    // they never apply (before, they replaced the emphasis marks' leadings on every PDF).
    N.MicrosoftPrinttoPDFVerticalLeadingEnable = false;

    // 11. The printer metrics.
    if (N.PaperVisible) {
        N.FontHeightOnPrinter = std::max(PointToDot(S.NormalFontSize, PrinterDpi, 1.0f), MinFontHeight);
        N.CharWidthOnPrinter = N.FontFallbackCharWidthOnPrinter = N.FontHeightOnPrinter;
        N.HankakuCharWidthOnPrinter = N.CharWidthOnPrinter / 2;
        N.LineSpaceOnPrinter = Trunc(N.FontHeightOnPrinter * S.LineSpaceRatio);
        N.HalfLineSpaceOnPrinter = N.LineSpaceOnPrinter / 2;
        N.LineHeightOnPrinter = N.FontHeightOnPrinter + N.LineSpaceOnPrinter;
        N.CharSpaceOnPrinter = Trunc(N.FontHeightOnPrinter * S.CharSpaceRatio);
        if (N.FixedPitch && N.CharSpaceOnPrinter % 2 == 1) ++N.CharSpaceOnPrinter;
        N.HalfCharSpaceOnPrinter = N.CharSpaceOnPrinter / 2;
        if (S.PartitionIntervalSizeRatio > 0)
            N.PartitionIntervalSizeOnPrinter = Trunc(N.FontHeightOnPrinter * S.PartitionIntervalSizeRatio);
        N.PartitionTopBlankOnPrinter = N.HalfLineSpaceOnPrinter;
        N.SpaceCharSquareLineWidthOnPrinter =
            Trunc(N.SpaceCharSquareLineWidth * static_cast<double>(PrinterDpi) / ScreenPixelsPerInch * 0.5);
        if (N.FixedPitch) {
            N.HankakuSpaceWidthOnPrinter = N.HankakuCharWidthOnPrinter;
            N.ZenkakuSpaceWidthOnPrinter = N.CharWidthOnPrinter;
        } else {
            N.HankakuSpaceWidthOnPrinter = GetHankakuSpaceWidth(N.FontName, N.FontHeightOnPrinter, V);
            N.ZenkakuSpaceWidthOnPrinter = GetZenkakuSpaceWidth(N.FontName, N.FontHeightOnPrinter, V);
        }
    }

    // 12. The sidebar's emphasis-dot fonts.
    if (Win.Now.ShowSidebar) {
        Win.Now.SidebarBotenGothicLeading = GetWorkFontLeading(S.BotenGothicFontName, false);
        Win.Now.SidebarBotenMincyoLeading = GetWorkFontLeading(S.BotenMincyoFontName, false);
    }

    // 13. The fixed heading band.
    if (N.HeadingFixVisible) {
        const bool VerticalForm = V && DrawPlatform != dpFireMonkey;
        N.HeadingFixFontName = VerticalForm ? VerticalFontName(S.HeadingFixFontName) : HorizontalFontName(S.HeadingFixFontName);
        const RFontData& Heading = PaneFontData(S.HeadingFixFontName);
        N.HeadingFixFixedPitch = Heading.FixedPitch;
        ResolveFontName(S.HeadingFixFontName, true, N.HeadingFixFontFamilyName, N.HeadingFixFontWeight);
        N.HeadingFixLeading = Heading.GetLeading(HV, DrawPlatform);
        N.HeadingFixHorizontalWritingOnVerticalFontLeading = GetWorkFontLeading(N.HeadingFixFontName, false);
        N.HeadingFixBotenGothicLeading = GetWorkFontLeading(S.BotenGothicFontName, HV);
        N.HeadingFixBotenMincyoLeading = GetWorkFontLeading(S.BotenMincyoFontName, HV);
        N.HeadingFixOutlineLevelFontName =
            VerticalForm ? VerticalFontName(S.HeadingFixLevelFontName) : HorizontalFontName(S.HeadingFixLevelFontName);
        ResolveFontName(S.HeadingFixLevelFontName, true, N.HeadingFixOutlineLevelFontFamilyName,
                        N.HeadingFixOutlineLevelFontWeight);
        N.HeadingFixOutlineLevelLeading = PaneFontData(S.HeadingFixLevelFontName).GetLeading(HV, DrawPlatform);
    }
}
