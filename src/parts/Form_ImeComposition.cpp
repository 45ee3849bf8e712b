/*
 * Lays out and paints a popup that holds one composition string. ShowComposition stores the text
 * and its font, measures the text unwrapped, sizes and places the window, and only then paints it
 * and shows it without activation. FormPaintFront draws from the stored fields, so they must be
 * set before FormPaint runs. An empty text goes to HideComposition, which forgets the text and
 * hides the window if it is visible.
 */
#include "parts/Form_ImeComposition.h"

#include <algorithm>
#include <limits>

#include "drawing/All_Draw.h"

namespace {

constexpr TAlphaColor CompositionTextColor = 0xFF000000;
constexpr TAlphaColor CompositionBackColor = 0xFFFFFFFF;
constexpr TAlphaColor CompositionLineColor = 0xFF404040;
constexpr int32_t Margin = 2;

}  // namespace

TFormImeComposition::TFormImeComposition(TForm* AOwner) : TFormBase(AOwner) {
    SetSizable(false);
    SetIsNoActiveForm(true);
}

TFormImeComposition::~TFormImeComposition() { DestroyWindow(); }

void TFormImeComposition::ShowComposition(const String& Text, TPoint PointOnScreen, bool Vertical,
                                          const String& FontName, int32_t FontHeight) {
    if (Text.empty()) {
        HideComposition();
        return;
    }
    FText = Text;
    FVertical = Vertical;
    FFontName = FontName;
    FFontHeight = std::max(FontHeight, 8);
    const RDim Dim = GetWrappedTextDim(Text, std::numeric_limits<int32_t>::max(), Vertical, 0, FFontName, FFontHeight);
    // The text, a margin round it and room for the underline (on the right in vertical writing).
    const int32_t W = (Vertical ? std::max(Dim.Width, FFontHeight) + 2 : Dim.Width) + 2 * Margin;
    // At font height 16, a horizontal text measured as 40 by 16 gives W = 40 + 4 = 44 and H = 16 +
    // 2 + 4 = 22.
    const int32_t H = (Vertical ? Dim.Height : std::max(Dim.Height, FFontHeight) + 2) + 2 * Margin;
    const int32_t X = Vertical ? PointOnScreen.X - W : PointOnScreen.X;
    SetBounds(X, PointOnScreen.Y, W, H);
    FormPaint();
    ShowNoActiveForm();
}

void TFormImeComposition::HideComposition() {
    FText.clear();
    if (Visible()) HideNoActiveForm();
}

void TFormImeComposition::FormPaintFront() {
    const int32_t W = ClientWidth(), H = ClientHeight();
    AllDrawFillRect(TRect{0, 0, W, H}, CompositionBackColor);
    AllDrawTextOut(FText, Margin, Margin, FVertical, FFontName, FFontHeight, CompositionTextColor, 1);
    // The composition is underlined as a whole: below the line, or to its right in vertical writing.
    if (FVertical) AllDrawFillRect(TRect{W - Margin - 1, Margin, W - Margin, H - Margin}, CompositionLineColor);
    else AllDrawFillRect(TRect{Margin, H - Margin - 1, W - Margin, H - Margin}, CompositionLineColor);
}
