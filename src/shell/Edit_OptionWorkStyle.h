#pragma once
// The option commands of the pane style that one generic change cannot express: cycles over
// several values, the page-number settings asked in dialogs of their own, the print style, the
// zoom step, node-only editing and the document-information kind. Each handler works on the
// active window (EditApp->Win), writes the main pane of the window style directly and then has
// the style stored, applied again and the ini file written (TEditApp::RefreshChangeAppOptionWinStyle;
// without re-analysis for the document-information kind).
//
// The handlers marked "needs a main pane" end at once when the window shows no document. A
// cancelled dialog changes nothing, and so does a number dialog confirmed with the number it
// showed. The cycles and the handlers with an argument always store and apply.
//
// The pure steps of the cycles are exposed for their tests.
//
// Main thread only, one command at a time.

#include <cstdint>

#include "base/Unit_Type.h"
#include "platform/Vcl_Types.h"

// --- Steps of the cycles -------------------------------------------------------------------------
TPaperDivideKind NextPaperDivideKind(TPaperDivideKind Kind);
TWrapKind NextWrapKind(TWrapKind Kind);
int32_t NextPartitionCount(int32_t Count);
float NextLineSpaceRatio(float Ratio);
float NextCharSpaceRatio(float Ratio);
TTreeLineKind NextTreelineKind(TTreeLineKind Kind);
TTreeKnotKind NextTreeKnotKind(TTreeKnotKind Kind);
// The zoom the step sets from the zoom ratio shown now.
int32_t NextZoomStep(float ZoomRatio);
// (own tags, Aozora): both off -> own tags on; Aozora on -> both off; own tags alone -> both on.
void NextMarkup(bool& VlMarkupEnable, bool& AozoraMarkupEnable);

// --- Handlers ------------------------------------------------------------------------------------
// An index outside the style list changes nothing.
void ChangeWorkStyleDarkModeStyleName(int32_t AllStyleIndex);
void ChangeWorkStylePaperDivideToggle();                      // needs a main pane
void ChangeWorkStylePageMargin(TPageMarginSizeKind Kind);     // needs a main pane
void ChangeWorkStylePageNombreTemplate(bool IsHeader, int32_t TemplateIndex, TNombleAlignment Alignment);
// The distance in millimetres with the paper shown, else as a per cent of the screen width
// (stored as a ratio, asked in per cent with one decimal).
void ChangeWorkStylePageNombreDistanceX(bool IsHeader);
void ChangeWorkStylePageNombreDistanceY(bool IsHeader);       // needs a main pane
void ChangeWorkStylePageNombreCommand(bool IsHeader);         // needs a main pane
void ChangeWorkStylePageNombrePageNumberStartOffset();        // needs a main pane
void ChangeWorkStylePageNombrePageNumberTopNoNombrePageCount();  // needs a main pane
// The Index-th of the styles whose main pane shows paper; outside that list nothing.
void ChangeWorkStylePrintStyleName(int32_t Index);
void ChangeWorkStyleZoomToggle();                             // needs a main pane
void ChangeWorkStyleNormalFontFixedPitchToggle();             // needs a main pane
void ChangeWorkStyleMarkupToggle();                           // needs a main pane
void ChangeWorkStyleWrapToggle();                             // needs a main pane
void ChangeWorkStyleWrapTailToggle();                         // needs a main pane
void ChangeWorkStyleWrapTailAdjustClear();
void ChangeWorkStylePartitionCountToggle();                   // needs a main pane
void ChangeWorkStyleLineSpaceRatioToggle();                   // needs a main pane
void ChangeWorkStyleCharSpaceRatioToggle();                   // needs a main pane
void ChangeWorkStyleNoteMarkPosition(TNotemarkPosition Position);  // needs a main pane
void ChangeWorkStyleOutlinebarTreeKindToggle();               // needs a main pane
void ChangeWorkStyleOutlinebarTreeKnotKindToggle();           // needs a main pane
// Toggles node-only editing and shows the node of the heading the main pane is in.
void ChangeWorkStyleNodeOnlyMode();                           // needs a main pane
// Full-width characters per line of a script: shown half the wrap length, stored twice the answer.
void ChangeWorkStyleScenarioCharCountOfLine();                // needs a main pane
void ChangeWorkStyleDocumentInfoKind(TDocumentInfoKind Kind); // needs a main pane
