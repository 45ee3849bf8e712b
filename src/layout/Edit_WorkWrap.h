#pragma once
// A pane's line breakers: one measuring in screen dots, one in printer dots (made when the pane
// first shows paper). The analysis wraps every paragraph through the printer's breaker whenever
// the pane shows paper, so the screen breaks its lines where the printer will. Each breaker
// measures through the drawing layer with its own character-size cache, which the character
// size tables of the same device share.
//
// InitOptionOfWork and InitWrapWidthOfWork hand the pane's state and style to the breakers: the
// first the options (fonts, widths, spaces, prohibitions, markup), the second the wrap widths
// once the document's sizes are known.

#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"
#include "document/Unit_Wrap.h"
#include "drawing/All_WrapMeasure.h"
#include "layout/Edit_WorkCharSizeSpace.h"

class TWinBase;
class TWork;

class TEditWorkWrap {
public:
    TEditWorkWrap(TWinBase* Win, TWork* Work);
    TEditWorkWrap(const TEditWorkWrap&) = delete;
    TEditWorkWrap& operator=(const TEditWorkWrap&) = delete;

    TWrap WrapBody;
    std::unique_ptr<TWrap> WrapPrinter;
    TAllWrapMeasure BodyMeasure;
    std::unique_ptr<TAllWrapMeasure> PrinterMeasure;
    // The character size tables: the body's always, the printer's once paper is shown, the fixed
    // heading's once the pane shows the band, the sidebar's once the window shows its sidebar.
    // The last two measure in fonts of their own, each with its own character-size cache.
    std::unique_ptr<TViewCharSizeSpaceTable> ViewCharSizeSpaceTableBody;
    std::unique_ptr<TViewCharSizeSpaceTable> ViewCharSizeSpaceTablePrinter;
    std::unique_ptr<TViewCharSizeSpaceTable> ViewCharSizeSpaceTableHeadingFix;
    std::unique_ptr<TViewCharSizeSpaceTable> ViewCharSizeSpaceTableSidebar;
    std::unique_ptr<TAllWrapMeasure> HeadingFixMeasure;
    std::unique_ptr<TAllWrapMeasure> SidebarMeasure;

    // The breaker the analysis uses: the printer's while the pane shows paper.
    TWrap* ActiveWrap();
    // The element count of each view line of paragraph S.
    AInteger GetWrapTailElements(const String& S, int32_t ProportionalDrawWidth, int32_t FixedPitchHankakuLength,
                                 int32_t TopIndentHankakuLength, int32_t SecondIndentHankakuLength,
                                 int32_t IndentHankakuLength, int32_t TopIndentSize, int32_t SecondIndentSize,
                                 int32_t IndentSize, int32_t JizumeHankakuLength, int32_t FontScaleInParagraph,
                                 int32_t StartNoteNumber, const ABoolean& HiddenElements);
    void ClearMaxLengthOfParagraphForWrapNone() { ActiveWrap()->SetMaxLengthOfParagraph(0); }

    // Rebuilds the body's table for the lines in view (with the line caches) and the printer's.
    void RefreshViewCharSizeSpaceTableBody();
    // Rebuilds the fixed heading's table (one line) and the sidebar's (the window's sidebar lines)
    // when they exist.
    void RefreshCharSizeHeadingFix();
    void RefreshCharSizeSideBar();
    // The size of a character of the body on screen or printer, of the fixed heading or of a
    // sidebar line; zero for any other area or a table not made.
    RDim GetCharSize(TPain Pain, int32_t PainLineNo, int32_t CharIndex) const;
    // Characters Start .. End with their gaps; 0 when End < Start.
    int32_t GetTextsWidth(TPain Pain, int32_t PainLineNo, int32_t StartCharIndex, int32_t EndCharIndex) const;
    // The line's size along the line with its gaps.
    int32_t TotalTextWidthWithCharSpace(TPain Pain, int32_t PainLineNo) const;

private:
    const TViewCharSizeSpaceTable* Table(TPain Pain) const;
    TWinBase* FWin;
    TWork* FWork;
};

void InitOptionOfWork(TWinBase& Win, TWork& Work);
void InitWrapWidthOfWork(TWinBase& Win, TWork& Work);
