// Measuring a font by drawing it on both screen platforms.
// - MeasureFontLeadingsByDrawing is the first part of the whole measure (key name, pitch, the four
//   leadings) and refuses what it refuses; the whole measure goes on with the vertical corrections.
// - A font that is not installed (not a configured name, not matched by that name, not another
//   name of an installed family) is not measured: the record has no corrections, the key and the
//   built-in pitch, Measured false; the caller must not store it.
// - The measure saves the draw platform and the text request and gives both back however it ends;
//   it opens its own pass and measures nothing while one is open; it sets DrawPlatform itself, so a
//   measure during a print job draws on the screen platforms.
// - Fixed pitch: the layout advances of "り" and "WW" at 100 pixels compared (no canvas font here).
// - The aliased platform moves a vertical glyph across the column by +Leading.X as the antialiased
//   one does, so the vertical pair comes from the ordinary column scan (the mirrored scan of the
//   Windows "@" face would move glyphs the wrong way).
// - Both platforms set glyphs from the same shaping, so their vertical shifts are 0: measured fonts
//   get no kana sets and none of the shift-based corrections, only what the glyphs' margins say.
// - The measuring bitmaps (1500 and 200 pixels square) are made on first use and kept in large
//   pages: touching the 9 MB one in 4 KB pages faults once a page, at a new user's first start.
// - Ink is read as row and column projections from the bitmap's own rows (KeptRow, no copy): a row
//   of ground alone is passed four pixels at a time; otherwise only the pixels between the first
//   and last non-ground one are judged (RInkTest: mask and value, the same judgement). A row with a
//   pixel that is not opaque is read through RowPixels, as Pixel gives it.
// - A draw clears only the box the last draw on that bitmap changed; until its scan is done a draw
//   counts the whole bitmap as changed, so a measure cut short leaves the next a whole clear.
// - Each text is drawn once per platform: the corrections ask some margins twice, and a shift is
//   the difference of the two platforms' bottom margins of the all-margin draws.
// - The records equal to the bit those of a measure that clears and copies the whole picture for
//   every draw (every field of FontDataToText, whole and leadings alone, every installed family
//   and the built-in styles' fonts, plain and "@").
// - Names the font configuration sends to the same faces are measured once a run (DrawnAlikeKey).

#include "drawing/All_FontMeasure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/All_Clipboard.h"
#include "base/Unit_Rect.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "platform/Vcl_Font.h"
#include "platform/Vcl_StartPhase.h"
#include "platform/Vcl_TextLayout.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_StyleDefault.h"
#include "settings/Edit_StyleWin.h"

namespace {

// The leading measure draws a 300-pixel glyph at (600, 600) in a 1500-pixel square, so that a
// glyph that sits far off its em square still lands in the picture.
constexpr int32_t kLeadingArea = 1500;
constexpr int32_t kLeadingOrigin = 600;
constexpr int32_t kLeadingGlyph = 300;
constexpr int32_t kMarginArea = 200;

constexpr TAlphaColor kBlack = 0xFF000000;
constexpr TAlphaColor kWhite = 0xFFFFFFFF;

// A square bitmap and its canvas, made on first use and kept. Between measures every pixel is
// the ground (black) but those in Dirty, the box of what the last draw changed, which the next
// draw clears: a measure's glyph covers a small part of its picture, and clearing the whole
// picture for every draw cost more than the drawing.
struct TSurface {
    TBitmap Bitmap;
    TCanvas Canvas;
    TRect Dirty;
    explicit TSurface(int32_t Size)
        : Bitmap(Size, Size, false, TBitmap::LargePages), Canvas(Bitmap), Dirty{0, 0, Size, Size} {}
};

TSurface& Surface(int32_t Size) {
    static std::unique_ptr<TSurface> leading, margin;
    std::unique_ptr<TSurface>& s = Size == kLeadingArea ? leading : margin;
    if (!s) s = std::make_unique<TSurface>(Size);
    return *s;
}

// The draw platform and the current text request as the caller left them, given back when the
// measure ends however it ends.
class TBorrowedDrawState {
public:
    TBorrowedDrawState() : FPlatform(DrawPlatform), FRequest(AllDrawTextOption) {}
    ~TBorrowedDrawState() {
        DrawPlatform = FPlatform;
        AllDrawTextOption = FRequest;
    }
    TBorrowedDrawState(const TBorrowedDrawState&) = delete;
    TBorrowedDrawState& operator=(const TBorrowedDrawState&) = delete;

private:
    TAllDrawPlatform FPlatform;
    RAllDrawTextOption FRequest;
};

// Which rows and columns of the picture hold ink, and the box of the pixels that are not the
// ground (empty when there are none).
struct RInkLines {
    std::vector<bool> Rows, Columns;
    TRect Drawn;
};

typedef uint32_t TWords __attribute__((vector_size(16)));  // four pixels

// True when Row[0, Count) is the ground alone: four pixels compared at a time.
bool GroundRow(const TAlphaColor* Row, int32_t Count, TAlphaColor Ground) {
    const TWords ground = {Ground, Ground, Ground, Ground};
    TWords a = {}, b = {};
    int32_t x = 0;
    for (; x + 8 <= Count; x += 8) {
        TWords w[2];
        std::memcpy(w, Row + x, sizeof w);
        a |= w[0] ^ ground;
        b |= w[1] ^ ground;
    }
    a |= b;
    uint32_t rest = a[0] | a[1] | a[2] | a[3];
    for (; x < Count; ++x) rest |= Row[x] ^ Ground;
    return rest == 0;
}

// How ink is told from the ground: a pixel is ink when its bits under Mask are Want (Equal) or
// are not (!Equal).
struct RInkTest {
    TAlphaColor Mask, Want;
    bool Equal;
    bool operator()(TAlphaColor c) const { return ((c & Mask) == Want) == Equal; }
};

// Reads the picture in place. Ground is opaque and never ink: a row of ground alone is passed
// over whole, and only the pixels between a row's first and last other one are judged, four at a
// time.
RInkLines InkLines(const TBitmap& Bitmap, TAlphaColor Ground, const RInkTest& IsInk) {
    const int32_t width = Bitmap.Width(), height = Bitmap.Height();
    RInkLines lines{std::vector<bool>(size_t(height)), std::vector<bool>(size_t(width)), TRect{}};
    TRect& drawn = lines.Drawn;
    std::vector<uint32_t> columns(static_cast<size_t>(width));  // all ones where inked
    std::vector<TAlphaColor> copy;
    const TWords mask = {IsInk.Mask, IsInk.Mask, IsInk.Mask, IsInk.Mask};
    const TWords want = {IsInk.Want, IsInk.Want, IsInk.Want, IsInk.Want};
    const TWords flip = IsInk.Equal ? TWords{} : ~TWords{};
    for (int32_t y = 0; y < height; ++y) {
        const TAlphaColor* row = Bitmap.KeptRow(y);
        if (row == nullptr) {
            copy.resize(size_t(width));
            Bitmap.RowPixels(y, copy.data());
            row = copy.data();
        }
        if (GroundRow(row, width, Ground)) continue;
        int32_t from = 0, to = width;
        while (row[from] == Ground) ++from;
        while (row[to - 1] == Ground) --to;
        if (!IsRectNotEmpty(drawn)) drawn = TRect{from, y, to, y + 1};
        drawn = TRect{std::min(drawn.Left, from), drawn.Top, std::max(drawn.Right, to), y + 1};
        // A pixel that is not opaque is kept premultiplied: such a row is read as Pixel gives it.
        TAlphaColor alphas = 0xFF000000u;
        for (int32_t x = from; x < to; ++x) alphas &= row[x];
        if (alphas != 0xFF000000u && row != copy.data()) {
            copy.resize(size_t(width));
            Bitmap.RowPixels(y, copy.data());
            row = copy.data();
        }
        TWords any = {};
        int32_t x = from;
        for (; x + 4 <= to; x += 4) {
            TWords w, column;
            std::memcpy(&w, row + x, sizeof w);
            const TWords ink = reinterpret_cast<TWords>((w & mask) == want) ^ flip;
            std::memcpy(&column, &columns[size_t(x)], sizeof column);
            column |= ink;
            std::memcpy(&columns[size_t(x)], &column, sizeof column);
            any |= ink;
        }
        uint32_t inked = any[0] | any[1] | any[2] | any[3];
        for (; x < to; ++x)
            if (IsInk(row[x])) {
                columns[size_t(x)] = ~0u;
                inked = ~0u;
            }
        lines.Rows[size_t(y)] = inked != 0;
    }
    for (int32_t x = 0; x < width; ++x) lines.Columns[size_t(x)] = columns[size_t(x)] != 0;
    return lines;
}

// Draws the request that Fill sets up in white on the black ground on the chosen platform, and
// finds its ink. False when no pass could be opened (a pass of the caller's is open).
template <typename F>
bool DrawInk(TSurface& Surface, bool Gdi, F&& Fill, const RInkTest& IsInk, RInkLines& Lines) {
    DrawPlatform = Gdi ? dpGdi : dpDirectWrite;
    const int32_t size = Surface.Bitmap.Width();
    if (!AllDrawBegin(&Surface.Canvas, TRect{0, 0, size, size})) return false;
    // The rest of the picture is the ground already. Until the scan below has found what this
    // draw changes, all of it counts as changed.
    if (IsRectNotEmpty(Surface.Dirty)) Surface.Canvas.Clear(Surface.Dirty, kBlack);
    Surface.Dirty = TRect{0, 0, size, size};
    RAllDrawTextOption& r = AllDrawTextOption;
    r.Init();
    r.DrawRect = TRect{0, 0, size, size};
    r.TextColor = kWhite;
    Fill(r);
    AllDrawText();
    AllDrawEnd();
    Lines = InkLines(Surface.Bitmap, kBlack, IsInk);
    Surface.Dirty = Lines.Drawn;
    return true;
}

// The ratio that moves the first run of inked lines so that its middle is the middle of the em
// square: the run starts at First and spans Extent + 1 lines (an ink that reaches the last line,
// and no ink at all, count an extent of 0; no ink a first line of -1).
float CentringRatio(const std::vector<bool>& Lines) {
    const int32_t n = static_cast<int32_t>(Lines.size());
    int32_t first = -1;
    for (int32_t i = 0; i < n && first < 0; ++i)
        if (Lines[size_t(i)]) first = i;
    int32_t extent = 0;
    if (first >= 0)
        for (int32_t i = first + 1; i < n; ++i)
            if (!Lines[size_t(i)]) {
                extent = i - first - 1;
                break;
            }
    return static_cast<float>(-((first - kLeadingOrigin) - (kLeadingGlyph - extent) / 2.0) / kLeadingGlyph);
}

struct RTestGlyph {
    String Text;
    bool Horizontal;  // drawn horizontally whatever the direction asked
    int32_t Height;
};

// Symbol and Latin fonts have no "襲": they are measured on a glyph of their own.
RTestGlyph TestGlyphOf(const String& FontName) {
    if (FontName == u"SEGOE UI SYMBOL") return {u"⚽", true, 300};
    if (FontName == u"SEGOE FLUENT ICONS" || FontName == u"SEGOE MDL2 ASSETS") return {u"\uE115", true, 300};
    if (FontName == u"SEGOE UI EMOJI") return {u"🔢", true, 240};
    if (FontName == u"ARIAL" || FontName == u"ARIAL BOLD" || FontName == u"ARIAL BLACK" ||
        FontName == u"TIMES NEW ROMAN" || FontName == u"TIMES NEW ROMAN BOLD")
        return {u"W", true, 300};
    return {u"襲", false, 300};
}

// Upper case without blanks: how font names are told apart.
String FoldedFontName(const String& Name) {
    String folded;
    for (Char c : UpperCase(Name))
        if (c != u' ' && c != u'\u3000') folded += c;
    return folded;
}

bool Enabled(float Ratio) { return std::fabs(Ratio) > 0.01f; }

// Names drawn with the same faces measure alike, to the bit: many of the program's font names are
// sent by the font configuration to one installed family (the Windows gothics to one gothic), and
// a style names several of them, each measured by hundreds of drawings at a user's first start.
// What a measure reads of the name itself besides its faces goes into the key too: the test glyph
// and the fonts whose kana are never measured. Empty when a face is missing (measured as it is).
String DrawnAlikeKey(const String& Key) {
    RAllDrawTextOption request;
    SetDrawTextOptionFont(request, Key);
    // The antialiased platform sets the weight the name says; the aliased one draws at 400.
    const void* antialiased =
        TextFaceIdentity(TTextFont{request.FontFamilyName, request.FontWeight > 0 ? request.FontWeight : 400, false, 0});
    const void* aliased = TextFaceIdentity(TTextFont{request.FontFamilyName, 400, false, 0});
    if (!antialiased || !aliased) return String();
    const bool kanaSkipped = Key == u"MEIRYO UI" || Key == u"FIXEDSYS";
    char faces[64];
    std::snprintf(faces, sizeof faces, "%p %p %d ", antialiased, aliased, kanaSkipped ? 1 : 0);
    return Utf8ToString(faces) + TestGlyphOf(request.FFontName).Text;
}

// The records measured this run by DrawnAlikeKey: leadings alone, whole but the kana, and whole.
std::map<String, RFontData>& LeadingsDrawnAlike() {
    static std::map<String, RFontData> measured;
    return measured;
}
std::map<String, RFontData>& ButKanaDrawnAlike() {
    static std::map<String, RFontData> measured;
    return measured;
}
std::map<String, RFontData>& WholeDrawnAlike() {
    static std::map<String, RFontData> measured;
    return measured;
}

// Into d under the key Key, the record measured this run for another name drawn alike; false
// when there is none.
bool TakeMeasuredAlike(const std::map<String, RFontData>& Measured, const String& Drawn, const String& Key,
                       RFontData& d) {
    if (Drawn.empty()) return false;
    const auto it = Measured.find(Drawn);
    if (it == Measured.end()) return false;
    d = it->second;
    d.FontName = Key;
    return true;
}

}  // namespace

bool FontIsInstalled(const String& FontName) {
    const String name = FoldedFontName(!FontName.empty() && FontName[0] == u'@' ? FontName.substr(1) : FontName);
    if (name.empty()) return false;
    for (const String& configured : Vcl_ConfiguredFontNames())
        if (FoldedFontName(configured) == name) return true;
    if (FoldedFontName(Vcl_MatchFontFile(FontName).Family) == name) return true;
    // Families known by another name (the Japanese name of a family is listed).
    for (const RInstalledFontFace& face : Vcl_InstalledFontFaces())
        if (FoldedFontName(face.Name) == name) return true;
    return false;
}

bool IsFixedPitchFont(const String& Key) {
    return GetTextDrawWidth(u"り", Key, 100, false) == GetTextDrawWidth(u"WW", Key, 100, false);
}

RLeading MeasureFontLeading(bool Gdi, const String& Key, bool Vertical) {
    TBorrowedDrawState kept;
    RInkLines ink;
    const bool drawn = DrawInk(Surface(kLeadingArea), Gdi, [&](RAllDrawTextOption& r) {
        r.X = kLeadingOrigin;
        r.Y = kLeadingOrigin;
        SetDrawTextOptionFont(r, UpperCase(Key));
        const RTestGlyph glyph = TestGlyphOf(r.FFontName);
        r.Text = glyph.Text;
        r.Vertical = Vertical && !glyph.Horizontal;
        r.FontHeight = glyph.Height;
    }, RInkTest{0xFFFFFF, 0, false}, ink);  // any colour but black
    if (!drawn) return RLeading{};
    // Both platforms move a glyph across the column by the same sign of Leading.X, so the
    // vertical pair is an ordinary scan on either.
    return RLeading{CentringRatio(ink.Columns), CentringRatio(ink.Rows)};
}

RGlyphMargins MeasureGlyphMargins(bool Gdi, const String& FontName, const String& Text, bool Vertical,
                                  const RLeading& Leading, int32_t Which, bool Rotate90) {
    TBorrowedDrawState kept;
    RInkLines ink;
    const bool drawn = DrawInk(Surface(kMarginArea), Gdi, [&](RAllDrawTextOption& r) {
        SetDrawTextOptionFont(r, !FontName.empty() && FontName[0] == u'@' ? FontName.substr(1) : FontName);
        r.Text = Text;
        r.Vertical = Vertical;
        r.FontHeight = kMarginArea;
        r.Leading = Leading;
        r.Rotate90 = Rotate90;
    }, RInkTest{0xF0F0F0, 0xF0F0F0, true}, ink);  // red, green and blue 240 or more
    RGlyphMargins m;
    if (!drawn) return m;
    auto first = [](const std::vector<bool>& lines) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i]) return static_cast<int32_t>(i);
        return -1;
    };
    auto last = [](const std::vector<bool>& lines) {
        for (size_t i = lines.size(); i-- > 0;)
            if (lines[i]) return static_cast<int32_t>(i);
        return -1;
    };
    if (first(ink.Rows) < 0) return m;
    if (Which & GlyphMarginLeft) m.Left = first(ink.Columns);
    if (Which & GlyphMarginTop) m.Top = first(ink.Rows);
    if (Which & GlyphMarginRight) m.Right = kMarginArea - last(ink.Columns);
    if (Which & GlyphMarginBottom) m.Bottom = kMarginArea - last(ink.Rows);
    return m;
}

namespace {

// How much lower the antialiased platform sets a glyph in a column than the aliased one, from the
// bottom margins of the two.
float DwGdiShift(int32_t DwBottom, int32_t GdiBottom) { return static_cast<float>(DwBottom - GdiBottom) / kMarginArea; }

}  // namespace

float GetVerticalDwGdiShift(const String& FontName, const String& Text, const RLeading& DwLeading,
                            const RLeading& GdiLeading) {
    return DwGdiShift(MeasureGlyphMargins(false, FontName, Text, true, DwLeading, GlyphMarginBottom, false).Bottom,
                      MeasureGlyphMargins(true, FontName, Text, true, GdiLeading, GlyphMarginBottom, false).Bottom);
}

bool MeasureFontLeadingsByDrawing(const String& FontName, RFontData& d) {
    d.Init();
    if (FontName.empty() || DrawPassActive) return false;
    const String key = FontDataKeyName(FontName);
    if (!FontIsInstalled(key)) return false;
    const String drawn = DrawnAlikeKey(key);
    if (TakeMeasuredAlike(LeadingsDrawnAlike(), drawn, key, d)) return true;
    TBorrowedDrawState kept;
    d.FontName = key;
    d.FixedPitch = IsFixedPitchFont(key);
    d.SetDirectWriteLeading(MeasureFontLeading(false, key, false));
    d.SetDirectWriteVerticalLeading(MeasureFontLeading(false, key, true));
    d.SetGdiLeading(MeasureFontLeading(true, key, false));
    d.SetGdiVerticalLeading(MeasureFontLeading(true, key, true));
    if (!drawn.empty()) LeadingsDrawnAlike()[drawn] = d;
    return true;
}

bool MeasureFontDataByDrawing(const String& FontName, RFontData& d) {
    return MeasureFontDataButKanaByDrawing(FontName, d) && MeasureFontKanaByDrawing(d);
}

bool MeasureFontDataButKanaByDrawing(const String& FontName, RFontData& d) {
    if (!MeasureFontLeadingsByDrawing(FontName, d)) return false;
    const String key = d.FontName;
    const String drawn = DrawnAlikeKey(key);
    if (TakeMeasuredAlike(ButKanaDrawnAlike(), drawn, key, d)) return true;
    TBorrowedDrawState kept;

    // Everything below is drawn vertically with the vertical pair of its platform.
    const RLeading dwLeading = d.DirectWriteVerticalLeading(), gdiLeading = d.GdiVerticalLeading();
    // Each text is drawn once on each platform, though the corrections below ask about some twice.
    std::map<std::pair<bool, String>, RGlyphMargins> once;
    auto margins = [&](bool gdi, const String& text) {
        auto it = once.find({gdi, text});
        if (it == once.end())
            it = once.emplace(std::make_pair(gdi, text), MeasureGlyphMargins(gdi, key, text, true,
                                                                              gdi ? gdiLeading : dwLeading,
                                                                              GlyphMarginAll, false))
                     .first;
        return it->second;
    };
    auto dw = [&](const String& text) { return margins(false, text); };
    auto gdi = [&](const String& text) { return margins(true, text); };
    auto shift = [&](const String& text) { return DwGdiShift(dw(text).Bottom, gdi(text).Bottom); };
    auto share = [](int32_t pixels) { return static_cast<float>(pixels) / kMarginArea; };
    auto turned = [](const RGlyphMargins& m) { return m.Top + m.Bottom < m.Left + m.Right; };

    if (!d.FixedPitch) {
        d.DW_VKakkoOkosiYRatio = shift(u"（");
        d.DW_VKakkoOkosiYRatioEnable = share(dw(u"（").Bottom) >= 0.5f && Enabled(d.DW_VKakkoOkosiYRatio);
        d.DW_VIchiYRatio = shift(u"一");
        d.DW_VIchiYRatioEnable = share(dw(u"一").Bottom) > 0.53f && Enabled(d.DW_VIchiYRatio);
        d.DW_VCyoonYRatio = shift(u"ー");
        d.DW_VCyoonYRatioEnable = Enabled(d.DW_VCyoonYRatio);
    }

    // "：" centred between its ink's top and bottom when it takes a whole cell.
    const bool colonFullCell = GetTextDrawWidth(u"：", key, kMarginArea, true) == kMarginArea;
    auto colon = [&](const RGlyphMargins& m, float& ratio, bool& enable, bool& rotate) {
        // The middle of the ink to the half pixel: an odd margin sum is not rounded down.
        ratio = colonFullCell && share(m.Bottom) > 0.4f
                    ? static_cast<float>(((m.Top + m.Bottom) / 2.0 - m.Top) / kMarginArea)
                    : 0.0f;
        enable = share(m.Bottom) > 0.6f && Enabled(ratio);
        rotate = turned(m);
    };
    colon(dw(u"："), d.DW_VCologneYRatio, d.DW_VCologneYRatioEnable, d.DW_VCologneRotate90Enable);
    colon(gdi(u"："), d.GDI_VCologneYRatio, d.GDI_VCologneYRatioEnable, d.GDI_VCologneRotate90Enable);

    d.DW_VSemiCologneRotate90Enable = share(dw(u"；").Bottom) < 0.3f;

    {
        const int32_t a = GetTextDrawWidth(u"〝", key, kMarginArea, true);
        const int32_t dwBottom = dw(u"〝").Bottom, gdiBottom = gdi(u"〝").Bottom;
        const float s = shift(u"〝");
        d.DW_VNonokagiOkosiYRatio = s;
        d.GDI_VNonokagiOkosiYRatio = 0;
        auto rise = [a](int32_t bottom) { return a > 0 ? static_cast<float>(a + bottom - kMarginArea) / a : 0.0f; };
        if (s < 0.1f) d.DW_VNonokagiOkosiYRatio = d.GDI_VNonokagiOkosiYRatio = rise(dwBottom);
        d.DW_VNonokagiOkosiYRatioEnable = a > 100 && rise(dwBottom) > 0.2f && Enabled(d.DW_VNonokagiOkosiYRatio);
        d.GDI_VNonokagiOkosiYRatioEnable = a > 100 && rise(gdiBottom) > 0.2f && Enabled(d.GDI_VNonokagiOkosiYRatio);
    }
    {
        const RGlyphMargins m = dw(u"〟");
        const float s = shift(u"〟");
        d.GDI_VNonokagiUkeYRatio = s < 0.1f ? share(m.Bottom - m.Top) : s;
        d.GDI_VNonokagiUkeYRatioEnable = share(m.Top) > 0.5f && Enabled(d.GDI_VNonokagiUkeYRatio);
    }
    {
        const RGlyphMargins a = dw(u"←"), b = gdi(u"←");
        d.GDI_VArrowRotate90Enable = a.Left + a.Right > b.Left + b.Right + 4;
    }
    d.DW_VKakkoOkosiRotate90Enable = turned(dw(u"【"));
    d.DW_VKakkoUkeRotate90Enable = turned(dw(u"】"));
    if (!drawn.empty()) ButKanaDrawnAlike()[drawn] = d;
    return true;
}

bool MeasureFontKanaByDrawing(RFontData& d) {
    const String key = d.FontName;
    if (key.empty() || DrawPassActive) return false;
    const String drawn = DrawnAlikeKey(key);
    if (TakeMeasuredAlike(WholeDrawnAlike(), drawn, key, d)) return true;
    TBorrowedDrawState kept;
    const RLeading dwLeading = d.DirectWriteVerticalLeading(), gdiLeading = d.GdiVerticalLeading();
    auto shift = [&](const String& text) { return GetVerticalDwGdiShift(key, text, dwLeading, gdiLeading); };

    // Kana that some fonts set too high or low in a column.
    if (!d.FixedPitch && key != u"MEIRYO UI" && key != u"FIXEDSYS") {
        auto kana = [&](const Char* chars, auto& ratios, bool& enable) {
            auto measured = ratios;
            bool any = false;
            for (size_t k = 0; k < ratios.size(); ++k) {
                measured[k] = shift(String(1, chars[k]));
                any = any || measured[k] > 0.09f;
            }
            enable = any;
            if (any) ratios = measured;
        };
        kana(VHiraganaChars, d.VHiraganaRatios, d.VHiraganaEnable);
        kana(VKatakanaChars, d.VKatakanaRatios, d.VKatakanaEnable);
        kana(VDakuonChars, d.VDakuonRatios, d.VDakuonEnable);
        kana(VYouonChars, d.VYouonRatios, d.VYouonEnable);
    }
    if (!drawn.empty()) WholeDrawnAlike()[drawn] = d;
    return true;
}

// --- The measured fonts of the application options ----------------------------------------------

namespace {

// The record the options keep for FontName's key; false when they keep none.
bool FindStoredFontData(const TAppOption& Option, const String& FontName, RFontData& Data) {
    const String Text = Option.FindFontDataText(FontDataKeyName(FontName));
    if (Text.empty()) return false;
    Data.Init();
    TextToFontData(Data, Text);
    return !Data.FontName.empty();
}

}  // namespace

RFontData GetFontData(TAppOption& Option, const String& FontName, bool* Measured) {
    if (Measured != nullptr) *Measured = true;
    if (FontName.empty()) return RFontData();
    RFontData Data = FindDrawnBuiltInFontData(FontName);
    if (!Data.FontName.empty() || FindStoredFontData(Option, FontName, Data)) return Data;
    bool Done = false;
    const TStartPhase Phase(spFonts);
    Data = MeasureFontData(FontName, &Done);
    if (Done) Option.AddFontDataText(Data.FontName, FontDataToText(Data));
    if (Measured != nullptr) *Measured = Done;
    return Data;
}

int32_t ResearchFontOfStyle(TAppOption& Option, const RWinStyle& Style) {
    int32_t Count = 0;
    try {
        std::vector<String> Names{u"Segoe UI Symbol", IconFontName};
        for (int32_t Pain = wpMain; Pain < Style.WorkCount(); ++Pain) {
            // A sub pane shows the built-in style its entry names, not the entry's own fields.
            RWorkStyle Shown = Style.WorkStyles[Pain];
            if (Pain > wpMain) SetDefaultWorkStyle(String(Style.WorkStyles[Pain].WorkBaseStyleName), Shown);
            const RWorkStyle& S = Shown;
            for (const String* Name :
                 {&S.NormalFontName, &S.FallbackFontName, &S.BotenGothicFontName, &S.BotenMincyoFontName,
                  &S.LineNoFontName, &S.EmphasisFontName, &S.HeadingFixFontName, &S.HeadingBodyFontName,
                  &S.NotemarkFontName, &S.PaperNombreHeaderFontName, &S.PaperNombreFooterFontName,
                  &S.PageNombreHeaderFontName, &S.PageNombreFooterFontName, &S.PartitionNombreHeaderFontName,
                  &S.PartitionNombreFooterFontName})
                Names.push_back(*Name);
        }
        for (const String& Name : Names) {
            if (Name.empty()) continue;
            RFontData Known;
            if (!FindDrawnBuiltInFontData(Name).FontName.empty() || FindStoredFontData(Option, Name, Known)) continue;
            bool Done = false;
            GetFontData(Option, Name, &Done);
            if (Done) ++Count;
        }
        if (Count > 0) Option.WriteIniAppOption();
    } catch (const std::exception& E) {
        RaiseErrorMessage(u"フォント情報エラー", u"TAppOption.ResearchFontOfStyle", Utf8ToString(E.what()));
    }
    return Count;
}
