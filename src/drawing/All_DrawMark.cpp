// Emoji, marks and icons of the drawing layer: colour emoji through the emoji cache or as text,
// the emphasis and pictograph marks of markup and controls, the line-end, tab and end-of-file
// marks, and the icons of the program's icon set.
//
// - AllDrawCurrentEmoji on dpPrint: colour emoji are always pictures (the PDF writer does not draw
//   colour bitmap glyphs); with the cache off the picture is rendered for the page, no file used.
// - EmojiLeading is (0, 0): the program's layouts put the em box at the origin.
// - Table marks (Unit_ReturnEofTab) draw with a request of their own, so font, size and clip never
//   come from the text drawn before; they take an optional Clip (empty: unclipped).
// - Antialiased, a row with a vertical mark (⯇, ▼, ▽, ▲, ⯀) draws it upright; any other mark is
//   turned 90 degrees clockwise (↓ becomes ←, pointing to the next column). Aliased, the row's mark
//   is always turned (⯆ turned is ⯇): the aliased ratios place turned text. Aliased: a cell
//   Trunc(Size x GdiSizeRatio) high, the em inside it cell x DwSizeRatio / GdiSizeRatio; turned text
//   hangs left of its reference point.
// - AllDrawMark with an empty font name (or IconFontName) and rows whose mark is private-use go to
//   the icon set.

#include <cmath>

#include "base/Unit_Type.h"
#include "base/Unit_Rect.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "drawing/All_DrawShared.h"
#include "drawing/Unit_EmojiCash.h"
#include "drawing/Unit_ReturnEofTab.h"
#include "drawing/Vcl_Draw_DirectWrite.h"
#include "drawing/Vcl_Draw_Gdi.h"

namespace {

std::unique_ptr<TEmojiCash> moduleEmojiCash;

bool Antialiased() { return DrawPlatform == dpDirectWrite || DrawPlatform == dpExport; }
bool Aliased() { return DrawPlatform == dpGdi || DrawPlatform == dpPrint; }

// A stored ratio as the double it is: a product rounded in float can land on the next whole
// number (20 x 1.4f is 27.9999995, which float arithmetic makes 28).
double Exact(float Ratio) { return Ratio; }

// One row of a mark table drawn with a request of its own: the mark's font, size, place and
// clip never come from the text drawn before it.
void DrawTableMark(const RMarkInfo* table, int32_t count, int32_t index, int32_t x, int32_t y, bool vertical,
                   int32_t size, TAlphaColor color, float opacity, const TRect& clip) {
    if (!DrawPassActive || index < 0 || index >= count || color == 0 || opacity == 0) return;
    const RMarkInfo& row = table[index];
    RAllDrawTextOption r;
    SetDrawTextOptionFont(r, u"Segoe UI Symbol");
    r.TextColor = color;
    r.TextOpacity = opacity;
    if (IsRectNotEmpty(clip)) {
        r.DrawRect = clip;
        r.ClipRect = clip;
        r.Clipping = true;
    }
    const bool upright = vertical && row.VerticalMark[0] != 0;
    // A private-use mark is an icon of the program's own set, drawn in the mark's square.
    if (row.Mark[0] >= 0xE000 && row.Mark[0] <= 0xF8FF) {
        const int32_t f = RoundEven(size * row.DwSizeRatio);
        AllDrawIcon(row.Mark, x, y + (size - f) / 2, f, color, opacity);
        return;
    }
    r.Text = upright ? row.VerticalMark : row.Mark;
    r.Vertical = upright;
    r.Rotate90 = vertical && !upright;
    if (Antialiased()) {
        const int32_t f = RoundEven(size * Exact(row.DwSizeRatio));
        r.FontHeight = f;
        r.X = x + RoundEven(f * Exact(vertical ? row.DwVertXRatio : row.DwHorzXRatio));
        r.Y = y + RoundEven(f * Exact(vertical ? row.DwVertYRatio : row.DwHorzYRatio));
        if (f > 0) DwDrawText(r);
    } else if (Aliased()) {
        r.Text = row.Mark;
        r.Vertical = false;
        r.Rotate90 = vertical;
        // The aliased ratios place a cell whose height includes the font's internal leading;
        // the em inside it is the antialiased size's share of that cell.
        const int32_t cell = static_cast<int32_t>(size * Exact(row.GdiSizeRatio));
        const int32_t f = static_cast<int32_t>(cell * row.DwSizeRatio / row.GdiSizeRatio);
        r.FontHeight = f;
        r.X = x + static_cast<int32_t>(size * Exact(vertical ? row.GdiVertXRatio : row.GdiHorzXRatio));
        r.Y = y + static_cast<int32_t>(size * Exact(vertical ? row.GdiVertYRatio : row.GdiHorzYRatio));
        // Turned text hangs to the left of its reference point.
        if (r.Rotate90) r.X -= cell;
        if (f > 0) GdiDrawText(r);
    }
}

bool Contains(const Char* list, const String& mark) { return String(list).find(mark) != String::npos; }

}  // namespace

void AllDrawCurrentEmoji(std::unique_ptr<TEmojiCash>& Cash) {
    RAllDrawTextOption& r = AllDrawTextOption;
    if (!DrawPassActive || DrawPlatform == dpFireMonkey) return;
    const bool printing = DrawPlatform == dpPrint;
    if (r.EmojiColorEnable && (r.EmojiColorCashEnable || printing)) {
        if (!Cash) Cash = std::make_unique<TEmojiCash>();
        TRect rect = r.DrawRect;
        if (!IsRectNotEmpty(rect)) rect = TRect{r.X, r.Y, r.X + r.FontHeight, r.Y + r.FontHeight};
        Cash->DrawEmojiWithCash(rect, r.Text, EmojiCashFilePath, printing, r.Vertical,
                                r.EmojiColorCashEnable && EmojiCashFileEnable);
        return;
    }
    r.FontHeight = static_cast<int32_t>(r.FontHeight * 0.98);
    SetDrawTextOptionFont(r, r.EmojiColorEnable ? EmojiFontName : EmojiMonoFontName);
    r.Bold = false;
    r.Italic = false;
    AllDrawText();
}

void AllDrawEmoji(const String& Text, int32_t X, int32_t Y, int32_t Size, bool EmojiColorEnable,
                  TAlphaColor TextColor, TAlphaColor BackColor, bool EmojiColorCashEnable) {
    RAllDrawTextOption& r = AllDrawTextOption;
    r.Init();
    r.DrawRect = TRect{X, Y, X + Size, Y + Size};
    r.Text = Text;
    SetDrawTextOptionFont(r, EmojiFontName);
    r.TextColor = TextColor;
    r.BackColor = BackColor;
    r.X = X;
    r.Y = Y;
    r.FontHeight = Size;
    r.Leading = EmojiLeading;
    r.EmojiColorEnable = EmojiColorEnable;
    r.EmojiColorCashEnable = EmojiColorCashEnable;
    AllDrawCurrentEmoji(moduleEmojiCash);
}

int32_t GetEmojiDrawSize(const String&, int32_t FontHeight) { return FontHeight; }

TEmojiCash* AllDrawEmojiCash() { return moduleEmojiCash.get(); }

void AllDrawMark(const String& Mark, const String& FontName, int32_t X, int32_t Y, int32_t Size, TAlphaColor Color) {
    if (Mark.empty()) return;
    if (Contains(u"﹅﹆●○▲△◎◉×レ", Mark)) {
        AllDrawTextOut(Mark, X, Y, false, u"游明朝 DemiBold", Size, Color, 1.0f);
    } else if (Contains(u"📌🔖🎬📓👓👍🔢🔟", Mark)) {
        AllDrawEmoji(Mark, X, Y, Size, false, Color, 0, false);
    } else if (FontName.empty() || FontName == IconFontName) {
        AllDrawIcon(Mark, X, Y, Size, Color, 1.0f);
    } else {
        AllDrawTextOut(Mark, X, Y, false, FontName, Size, Color, 1.0f);
    }
}

void AllDrawReturnMark(int32_t Index, int32_t X, int32_t Y, bool Vertical, int32_t Size, TAlphaColor Color,
                       float Opacity, const TRect& Clip) {
    DrawTableMark(ReturnMarkTable, ReturnMarkCount, Index, X, Y, Vertical, Size, Color, Opacity, Clip);
}

void AllDrawTabMark(int32_t Index, int32_t X, int32_t Y, bool Vertical, int32_t Size, TAlphaColor Color,
                    float Opacity, const TRect& Clip) {
    DrawTableMark(TabMarkTable, TabMarkCount, Index, X, Y, Vertical, Size, Color, Opacity, Clip);
}

void AllDrawEofMark(int32_t Index, int32_t X, int32_t Y, bool Vertical, int32_t Size, TAlphaColor Color,
                    float Opacity, const TRect& Clip) {
    DrawTableMark(EofMarkTable, EofMarkCount, Index, X, Y, Vertical, Size, Color, Opacity, Clip);
}
