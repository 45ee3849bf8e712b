// The border's pixel width is worked out again at each layout (FormResize) from the width, the
// minimum flag and the visibility as they stand then: a sub menu takes its parent's width before
// its minimum flag, and a width fixed earlier drew a 2-pixel frame inside the 3 pixels the layout
// kept. A dictionary hint (a note) is at least as wide as its one-line title, so a short note on a
// longer phrase does not cut the phrase off.

#include "parts/Form_Hint.h"

#include <algorithm>
#include <limits>

#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"

String HintFontName = u"メイリオ";
float HintFontSize = 9.5f;
TAlphaColor HintTextColor = 0xFF182040;
TAlphaColor HintBackColor = 0xFFFFFFF9;
TAlphaColor HintFrameColor = 0xFFFFFFF9;
int32_t HintDelay = 1500;
int32_t HintWindowMinWidth = 400;

TFormHint* HintForm = nullptr;

namespace {

constexpr int32_t NoWidthLimit = std::numeric_limits<int32_t>::max();
// Texts longer than this get at least the minimum width.
constexpr size_t LongHintLength = 20;

}  // namespace

TFormHint::TFormHint(TForm* AOwner) : TFormBase(AOwner, true) {
    SetSizable(false);
    SetIsNoActiveForm(true);
}

TFormHint::~TFormHint() {
    if (HintForm == this) HintForm = nullptr;
    DestroyWindow();
}

void TFormHint::HintExecute(const RHintInfo& HintInfo) {
    FHintAppearanceKind = HintInfo.HintAppearanceKind;
    FHintText = HintInfo.HintText;
    FHintTitleText = HintInfo.HintTitleText;
    FHintFontHeight = HintInfo.HintFontHeight;
    FHintTitleFontHeight = static_cast<int32_t>(HintInfo.HintFontHeight * 1.5);
    FHintWindowMargin = HintInfo.HintWindowMargin;
    FHintLineSpace = HintInfo.HintLineSpace;
    FHintShowRect = HintInfo.HintShowMouseRect;

    const bool longText = HintWindowMinWidth > 0 && FHintText.size() > LongHintLength;
    RDim dim;
    if (HintInfo.HintWindowWidth == NoWidthLimit) {
        dim = GetWrappedTextDim(FHintText, NoWidthLimit, false, 0, HintFontName, FHintFontHeight);
        if (longText) dim.Width = std::max(dim.Width, HintWindowMinWidth);
    } else {
        int32_t width = HintInfo.HintWindowWidth;
        if (longText) width = std::max(width, HintWindowMinWidth);
        if (width != NoWidthLimit) width -= 2 * FHintWindowMargin;
        dim = GetWrappedTextDim(FHintText, width, false, FHintLineSpace, HintFontName, FHintFontHeight);
    }
    if (FHintAppearanceKind == hakDictionary) {
        dim.Height += FHintWindowMargin + FHintTitleFontHeight;
        // The title is one line at one and a half times the body's height: a note of a few
        // characters on a longer phrase would otherwise cut the phrase off at the body's width.
        dim.Width = std::max(dim.Width, GetTextDrawWidth(FHintTitleText, HintFontName, FHintTitleFontHeight, false));
    }
    dim.Width += 2 * FHintWindowMargin;
    dim.Height += 2 * FHintWindowMargin;

    TRect r{HintInfo.HintWindowPointOnScreen.X, HintInfo.HintWindowPointOnScreen.Y,
            HintInfo.HintWindowPointOnScreen.X + dim.Width, HintInfo.HintWindowPointOnScreen.Y + dim.Height};
    int32_t dx = 0, dy = 0;
    GetRectOverhangOfWorkArea(r, dx, dy);
    r = TRect{r.Left - dx, r.Top - dy, r.Right - dx, r.Bottom - dy};
    SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    if (HintInfo.HintShowMouseRectBottomIsHintWindowBottom) FHintShowRect.Bottom = r.Bottom;
    FormPaint();
    ShowNoActiveForm();
}

void TFormHint::FormPaintFront() {
    const int32_t w = ClientWidth(), h = ClientHeight(), m = FHintWindowMargin;
    AllDrawFillRect(TRect{0, 0, w, h}, HintBackColor);
    if (FHintAppearanceKind == hakDictionary) {
        AllDrawTextOutHorz(FHintTitleText, m, m, HintFontName, FHintTitleFontHeight, HintTextColor);
        AllDrawTextWrapped(FHintText, m, 2 * m + FHintTitleFontHeight, w - 2 * m, h - 3 * m - FHintTitleFontHeight,
                           FHintLineSpace, HintFontName, FHintFontHeight, HintTextColor, 1);
    } else {
        AllDrawTextWrapped(FHintText, m, m, w - 2 * m, h - 2 * m, FHintLineSpace, HintFontName,
                           FHintFontHeight, HintTextColor, 1);
    }
    AllDrawFrameRectSolid(TRect{0, 0, w, h}, 1, HintFrameColor);
}

void TFormHint::FormMouseEnter(TPoint, TPoint) { FMouseIsEnter = true; }

void TFormHint::FormMouseLeave(TPoint, TPoint) {
    if (!FMouseIsEnter) return;
    FMouseIsEnter = false;
    HideHintWindow();
}

void TFormHint::HideHintWindow() {
    HideNoActiveForm();
    FHintText.clear();
    FHintShowRect = TRect{};
    if (OnHideHintForm) OnHideHintForm();
}
