// Text drawing and measuring of the drawing layer. Every platform measures with the antialiased
// platform's layout, from the same shaping that draws, so layout never depends on the platform.
//
// - Every measure is DwMeasureText: family and weight split from the font name, upright, white
//   space at the end not counted, rounded half to even; GetTextDrawWidth appends 襲 when the text
//   ends in a space. The last font name's family and weight are kept (asked again and again).
// - AllDrawTextOut and AllDrawTextJustified take the leading of GetFontLeading for the platform.
// - All_WrapPathText lives here because it measures text (the file module is below this layer);
//   it breaks after "/".
// - FillRectWithCenteredText draws on the canvas directly (opening it when closed), size in points
//   at the canvas's pixels per inch. A plain canvas keeps a font record (TCanvas::Font()) that
//   SetCanvasFontName and SetCanvasFontPixelHeight set; GetCanvasTextWidth measures in it.
// - Rotate90 draws the layout turned 90 degrees clockwise with its top-left at (X + FontHeight,
//   Y + FontHeight x Leading.X) antialiased and (X + FontHeight + Trunc(FontHeight x Leading.Y),
//   Y + Trunc(FontHeight x Leading.X)) aliased; the upside-down run of escapement 180 is not
//   reproduced.

#include "base/All_File.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "drawing/Unit_FontData.h"
#include "drawing/Unit_FontName.h"
#include "drawing/Vcl_Draw_DirectWrite.h"
#include "drawing/Vcl_Draw_Gdi.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_TextLayout.h"

namespace {

// A full-width ideograph appended so that trailing spaces count in a measure.
constexpr const char16_t* kMeasureTail = u"襲";

// The visible characters of a text, in order.
AString VisibleChars(const String& text) {
    AString chars;
    for (int32_t i = 1; i <= static_cast<int32_t>(text.size());) {
        const int32_t next = GetNextCharElement(text, i);
        chars.push_back(text.substr(static_cast<size_t>(i - 1), static_cast<size_t>(std::max(next - i, 1))));
        i = std::max(next, i + 1);
    }
    return chars;
}

// The leading corrections of a font for plain text drawing on the current platform.
RLeading FontLeading(const String& fontName, bool vertical) { return GetFontLeading(fontName, vertical, DrawPlatform); }

}  // namespace

void AllDrawText() {
    const RAllDrawTextOption& r = AllDrawTextOption;
    if (!DrawPassActive) return;
    if (IsRectNotEmpty(r.DrawRect) && !IsRectOverlap(r.DrawRect, r.ClipRect)) return;
    if (r.Text == u"\u3000") return;
    if (r.Text == u" " && DrawPlatform != dpGdi && DrawPlatform != dpPrint) return;
    if (r.TextOnly && DrawPlatform != dpPrint) return;
    switch (DrawPlatform) {
    case dpDirectWrite:
    case dpExport: DwDrawText(r); break;
    case dpGdi:
    case dpPrint: GdiDrawText(r); break;
    case dpFireMonkey: break;
    }
}

void AllDrawTextOut(const String& Text, int32_t X, int32_t Y, bool Vertical, const String& FontName,
                    int32_t FontHeight, TAlphaColor Color, float Opacity) {
    if (Text.empty()) return;
    // The icon font is not installed: a code point of it would show as a missing-glyph box, so
    // it is drawn as the icon set's picture in the square the font's height gives.
    if (FontName == IconFontName && AllDrawIconKnown(Text)) {
        AllDrawIcon(Text, X, Y, FontHeight, Color, Opacity);
        return;
    }
    RAllDrawTextOption& r = AllDrawTextOption;
    r.Init();
    r.Text = Text;
    SetDrawTextOptionFont(r, FontName);
    r.FontHeight = FontHeight;
    r.X = X;
    r.Y = Y;
    r.Vertical = Vertical;
    r.TextColor = Color;
    r.TextOpacity = Opacity;
    r.Leading = FontLeading(FontName, Vertical);
    AllDrawText();
}

void AllDrawTextOutHorz(const String& Text, int32_t X, int32_t Y, const String& FontName, int32_t FontHeight,
                        TAlphaColor Color) {
    AllDrawTextOut(Text, X, Y, false, FontName, FontHeight, Color, 1.0f);
}

void AllDrawTextWrapped(const String& Text, int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t LineSpace,
                        const String& FontName, int32_t FontHeight, TAlphaColor Color, float Opacity) {
    int32_t x = X, y = Y;
    const int32_t pitch = FontHeight + LineSpace;
    auto newLine = [&] {
        x = X;
        y += pitch;
        return y <= Y + Height;
    };
    const AString chars = VisibleChars(Text);
    for (size_t k = 0; k < chars.size(); ++k) {
        const String& c = chars[k];
        if (c == u"\n") continue;
        if (c == u"\r" && !newLine()) return;
        const int32_t w = GetTextDrawWidth(c, FontName, FontHeight, false);
        if (k + 1 < chars.size() && (chars[k + 1] == u"。" || chars[k + 1] == u"、")) {
            const int32_t next = GetTextDrawWidth(chars[k + 1], FontName, FontHeight, false);
            if (x + w + next > X + Width && !IsProhibitTopChar(c) && !newLine()) return;
        }
        if (x + w > X + Width && !newLine()) return;
        AllDrawTextOut(c, x, y, false, FontName, FontHeight, Color, Opacity);
        x += w;
    }
}

void AllDrawTextJustified(const TRect& Rect, const TRect& Clip, bool CentreAcross, const String& Text, bool Vertical,
                          const String& FontName, int32_t Size, TAlphaColor Color, float Opacity) {
    if (Text.empty() || FontName.empty() || Size == 0 || Color == 0 || Opacity == 0) return;
    const int32_t n = static_cast<int32_t>(Text.size());
    const int32_t g = Size * n;
    // Along the writing direction: start, length; across: start, length.
    const int32_t along0 = Vertical ? Rect.Top : Rect.Left;
    const int32_t along = Vertical ? Rect.Bottom - Rect.Top : Rect.Right - Rect.Left;
    int32_t across0 = Vertical ? Rect.Left : Rect.Top;
    const int32_t across = Vertical ? Rect.Right - Rect.Left : Rect.Bottom - Rect.Top;
    if (CentreAcross) across0 += (across - Size) / 2;
    int32_t start = along0, gap = 0, extra = 0;
    if (n == 1) {
        start = along0 + (along - g) / 2;
    } else if (g > along) {
        start = along0 - static_cast<int32_t>((g - along) / 2.0);
    } else if (g < along) {
        gap = static_cast<int32_t>(double(along - g) / (n - 1));
        extra = along - Size * n - (n - 1) * gap;
    }
    RAllDrawTextOption& r = AllDrawTextOption;
    r.Init();
    r.DrawRect = Rect;
    r.ClipRect = Clip;
    r.Vertical = Vertical;
    SetDrawTextOptionFont(r, FontName);
    r.FontHeight = Size;
    r.Leading = FontLeading(FontName, Vertical);
    r.TextColor = Color;
    r.TextOpacity = Opacity;
    int32_t i = 1;
    for (const String& c : VisibleChars(Text)) {
        const TRect cell = Vertical ? TRect{across0, start, across0 + Size, start + Size}
                                    : TRect{start, across0, start + Size, across0 + Size};
        r.Text = c;
        r.X = cell.Left;
        r.Y = cell.Top;
        const TRect d = ClipRectToRect(cell, Clip);
        if (d.Right > d.Left && d.Bottom > d.Top) AllDrawText();
        start += Size + gap + (i <= extra ? 1 : 0);
        ++i;
    }
}

void FillRectWithCenteredText(TCanvas* Canvas, const TRect& Rect, TAlphaColor TextColor, TAlphaColor BackColor,
                              const String& Text, const String& FontName, float FontSize) {
    if (!Canvas) return;
    Vcl_ProcessMessages();
    const bool opened = !Canvas->Active();
    if (opened && !Canvas->Begin()) return;
    Canvas->FillRect(TRectF{float(Rect.Left), float(Rect.Top), float(Rect.Right), float(Rect.Bottom)}, BackColor, 1);
    if (!Text.empty()) {
        const int32_t height = PointToDot(FontSize, Canvas->PixelsPerInch(), 1);
        String family;
        int32_t weight = 400;
        ResolveFontName(FontName, true, family, weight);
        const TTextLayout layout(Text, TTextFont{family, weight, false, float(height)}, false);
        const int32_t width = static_cast<int32_t>(layout.Advance());
        DrawTextLayout(*Canvas, layout, float((Rect.Right - Rect.Left - width) / 2),
                       float((Rect.Bottom - Rect.Top - height) / 2), TTextPaint{TextColor, 1, true});
    }
    if (opened) Canvas->End();
    Vcl_ProcessMessages();
}

int32_t GetTextDrawWidth(const String& Text, const String& FontName, int32_t FontHeight, bool Vertical) {
    if (Text.empty()) return 0;
    const char16_t last = Text.back();
    if (last != u' ' && last != u'\u3000') return DwMeasureText(Text, FontName, FontHeight, Vertical);
    return DwMeasureText(Text + kMeasureTail, FontName, FontHeight, Vertical) -
           DwMeasureText(kMeasureTail, FontName, FontHeight, Vertical);
}

int32_t GetHankakuSpaceWidth(const String& FontName, int32_t FontHeight, bool Vertical) {
    return GetTextDrawWidth(u" ", FontName, FontHeight, Vertical);
}

int32_t GetZenkakuSpaceWidth(const String& FontName, int32_t FontHeight, bool Vertical) {
    return GetTextDrawWidth(u"\u3000", FontName, FontHeight, Vertical);
}

String CutTextToWidth(const String& Text, const String& FontName, int32_t FontHeight, int32_t MaxWidth) {
    if (Text.empty() || GetTextDrawWidth(Text, FontName, FontHeight, false) <= MaxWidth) return Text;
    String kept;
    int32_t sum = 0;
    for (const String& c : VisibleChars(Text)) {
        const int32_t w = GetTextDrawWidth(c, FontName, FontHeight, false);
        if (sum + w > MaxWidth) break;
        sum += w;
        kept += c;
    }
    return kept;
}

RDim GetWrappedTextDim(const String& Text, int32_t MaxWidth, bool Vertical, int32_t LineSpace, const String& FontName,
                       int32_t FontHeight) {
    RDim dim{MaxWidth, FontHeight};
    int32_t run = 0;
    for (const String& c : VisibleChars(Text)) {
        const int32_t w = GetTextDrawWidth(c, FontName, FontHeight, Vertical);
        if (run + w > MaxWidth) {
            dim.Height += FontHeight + LineSpace;
            run = 0;
        }
        run += w;
    }
    if (dim.Height == FontHeight) dim.Width = std::min(run, MaxWidth);
    if (Vertical) std::swap(dim.Width, dim.Height);
    return dim;
}

String All_WrapPathText(const String& Text, const String& FontName, int32_t FontHeight, int32_t MaxWidth) {
    std::vector<size_t> at;
    for (size_t i = 0; i < Text.size(); ++i)
        if (Text[i] == PathDelimiter) at.push_back(i);
    if (at.empty()) return Text;
    // Each piece ends at a delimiter or at the text's end; the last piece (the last folder, or a
    // file name) is measured as much as the others.
    if (at.back() != Text.size() - 1) at.push_back(Text.size() - 1);
    std::vector<size_t> breaks;
    size_t start = 0;
    for (size_t k = 0; k < at.size(); ++k) {
        const String piece = Text.substr(start, at[k] - start + 1);
        if (k > 0 && GetTextDrawWidth(piece, FontName, FontHeight, false) > MaxWidth) {
            breaks.push_back(at[k - 1]);
            start = at[k - 1] + 1;
        }
    }
    String out = Text;
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) out.insert(*it + 1, u"\r\n");
    return out;
}

void SetCanvasFontName(TCanvas* Canvas, const String& Name) {
    if (Canvas) Canvas->Font().Name = Name;
}

void SetCanvasFontPixelHeight(TCanvas* Canvas, int32_t PixelsPerInch, int32_t Height) {
    if (!Canvas) return;
    Canvas->Font().PixelsPerInch = PixelsPerInch;
    Canvas->Font().Height = -Height;
}

int32_t GetCanvasTextWidth(const TCanvas* Canvas, const String& Text) {
    if (!Canvas || Canvas->Font().Name.empty()) return 0;
    // A negative height is the character height; a positive one a cell height, taken as such.
    const int32_t Height = Canvas->Font().Height;
    return GetTextDrawWidth(Text, Canvas->Font().Name, Height < 0 ? -Height : Height, false);
}
