// The icon set: every private-use code point the parts, the command table, the action bar, the
// scrollbar (EDD5-EDDC: triangles, with a bar at the point from EDD9) and the writing-support lists
// name, drawn as shapes in a Size x Size square. Some pairs are one picture: the edit menu's older
// cut/copy/paste/undo/redo points and the newer ones, the menu check F78C and E8FB; F8AA/F8AB are a
// plus and a minus (shared by the font bar and the lists). E138 is four squares, as the
// end-of-document option names it; the tick badge EC61 is a ring with a tick over the dark disc
// F137. Any other code point draws a placeholder (a box with a cross); the icon test walks the
// sources and finds none drawn as the placeholder.

#include "drawing/All_DrawIcon.h"

#include <algorithm>
#include <array>
#include <utility>

#include "drawing/All_Draw.h"

namespace {

// Shapes in the icon's own square: coordinates from 0 to 1 across and down.
struct TIconPen {
    int32_t X, Y, Size;
    TAlphaColor Color;
    float Opacity;

    int32_t Px(float u) const { return X + static_cast<int32_t>(u * Size + 0.5f); }
    int32_t Py(float v) const { return Y + static_cast<int32_t>(v * Size + 0.5f); }
    TRect R(float l, float t, float r, float b) const { return TRect{Px(l), Py(t), Px(r), Py(b)}; }
    int32_t Stroke() const { return std::max(1, Size / 12); }

    void Fill(float l, float t, float r, float b) const { AllDrawFillRectClip(R(l, t, r, b), TRect(), Color, Opacity); }
    void Frame(float l, float t, float r, float b) const {
        AllDrawFrameRectStyled(R(l, t, r, b), TRect(), -Stroke(), lkSolid, Color, Opacity, ekFlat, FrameSideAll);
    }
    void Disc(float l, float t, float r, float b) const { AllDrawFillEllipseClip(R(l, t, r, b), TRect(), Color, Opacity); }
    void Ring(float l, float t, float r, float b) const {
        AllDrawEllipseClip(R(l, t, r, b), TRect(), Stroke(), lkSolid, Color, Opacity);
    }
    void Line(float x1, float y1, float x2, float y2) const {
        AllDrawLineClip(Px(x1), Py(y1), Px(x2), Py(y2), Stroke(), lkSolid, Color, Opacity, ekRound, TRect());
    }
    void Poly(std::initializer_list<std::pair<float, float>> points) const {
        APoint p;
        for (const auto& [u, v] : points) p.push_back(TPoint{Px(u), Py(v)});
        AllDrawFillPolygon(p, static_cast<int32_t>(p.size()) - 1, Color, Opacity);
    }
};

using TIconDrawer = void (*)(const TIconPen&);

struct RIcon {
    Char CodePoint;
    TIconDrawer Draw;
};

// A page with a folded corner, the base of the file icons.
void Page(const TIconPen& p) {
    p.Line(0.2f, 0.08f, 0.6f, 0.08f);
    p.Line(0.6f, 0.08f, 0.8f, 0.28f);
    p.Line(0.8f, 0.28f, 0.8f, 0.92f);
    p.Line(0.8f, 0.92f, 0.2f, 0.92f);
    p.Line(0.2f, 0.92f, 0.2f, 0.08f);
}

// The scrollbar's arrows: a solid triangle pointing along the bar, and the same with a bar at its
// point for the buttons that jump to an end. Dir: 0 left, 1 right, 2 up, 3 down.
void Arrow(const TIconPen& p, int32_t Dir, bool ToEnd) {
    // In the icon's own frame the arrow points right; the others are that frame turned.
    auto At = [Dir](float along, float across) -> std::pair<float, float> {
        switch (Dir) {
            case 0: return {1 - along, across};
            case 1: return {along, across};
            case 2: return {across, 1 - along};
            default: return {across, along};
        }
    };
    const float tip = ToEnd ? 0.7f : 0.8f;
    p.Poly({At(0.25f, 0.15f), At(tip, 0.5f), At(0.25f, 0.85f)});
    if (!ToEnd) return;
    const auto [l, t] = At(0.74f, 0.15f);
    const auto [r, b] = At(0.86f, 0.85f);
    p.Fill(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b));
}

// Pictures two code points of the set share (an older and a newer name of the same command).
void Scissors(const TIconPen& p) {
    p.Ring(0.1f, 0.62f, 0.38f, 0.9f);
    p.Ring(0.62f, 0.62f, 0.9f, 0.9f);
    p.Line(0.33f, 0.66f, 0.75f, 0.08f);
    p.Line(0.67f, 0.66f, 0.25f, 0.08f);
}
void TwoPages(const TIconPen& p) {
    p.Frame(0.1f, 0.1f, 0.6f, 0.7f);
    p.Frame(0.4f, 0.3f, 0.9f, 0.9f);
}
void Clipboard(const TIconPen& p) {
    p.Frame(0.15f, 0.15f, 0.85f, 0.92f);
    p.Fill(0.35f, 0.06f, 0.65f, 0.24f);
}
void UndoArrow(const TIconPen& p) {
    p.Poly({{0.08f, 0.38f}, {0.35f, 0.15f}, {0.35f, 0.6f}});
    p.Line(0.35f, 0.38f, 0.7f, 0.38f);
    p.Line(0.7f, 0.38f, 0.88f, 0.58f);
    p.Line(0.88f, 0.58f, 0.7f, 0.85f);
}
void RedoArrow(const TIconPen& p) {
    p.Poly({{0.92f, 0.38f}, {0.65f, 0.15f}, {0.65f, 0.6f}});
    p.Line(0.65f, 0.38f, 0.3f, 0.38f);
    p.Line(0.3f, 0.38f, 0.12f, 0.58f);
    p.Line(0.12f, 0.58f, 0.3f, 0.85f);
}
void Tick(const TIconPen& p) {
    p.Line(0.18f, 0.52f, 0.4f, 0.74f);
    p.Line(0.4f, 0.74f, 0.82f, 0.28f);
}

const RIcon kIcons[] = {
    // Scrollbar arrows: one step left, right, up, down; to the left, right, top, bottom end.
    {0xEDD5, [](const TIconPen& p) { Arrow(p, 0, false); }},
    {0xEDD6, [](const TIconPen& p) { Arrow(p, 1, false); }},
    {0xEDD7, [](const TIconPen& p) { Arrow(p, 2, false); }},
    {0xEDD8, [](const TIconPen& p) { Arrow(p, 3, false); }},
    {0xEDD9, [](const TIconPen& p) { Arrow(p, 0, true); }},
    {0xEDDA, [](const TIconPen& p) { Arrow(p, 1, true); }},
    {0xEDDB, [](const TIconPen& p) { Arrow(p, 2, true); }},
    {0xEDDC, [](const TIconPen& p) { Arrow(p, 3, true); }},
    // Four squares (one of the end-of-document marks, and a menu caption's lead mark).
    {0xE138, [](const TIconPen& p) {
         p.Fill(0.12f, 0.12f, 0.46f, 0.46f);
         p.Fill(0.54f, 0.12f, 0.88f, 0.46f);
         p.Fill(0.12f, 0.54f, 0.46f, 0.88f);
         p.Fill(0.54f, 0.54f, 0.88f, 0.88f);
     }},
    // Flag.
    {0xE129, [](const TIconPen& p) {
         p.Fill(0.2f, 0.1f, 0.28f, 0.92f);
         p.Poly({{0.28f, 0.12f}, {0.82f, 0.3f}, {0.28f, 0.5f}});
     }},
    // Page break: two page edges with a gap.
    {0xE160, [](const TIconPen& p) {
         p.Frame(0.2f, 0.05f, 0.8f, 0.38f);
         p.Frame(0.2f, 0.62f, 0.8f, 0.95f);
         p.Line(0.05f, 0.5f, 0.95f, 0.5f);
     }},
    // Drop-down chevron.
    {0xE019, [](const TIconPen& p) { p.Poly({{0.2f, 0.35f}, {0.8f, 0.35f}, {0.5f, 0.68f}}); }},
    // Files: a folder.
    {0xEC50, [](const TIconPen& p) {
         p.Frame(0.08f, 0.28f, 0.92f, 0.85f);
         p.Fill(0.08f, 0.16f, 0.45f, 0.3f);
     }},
    // Outline: a list of headings.
    {0xE8A4, [](const TIconPen& p) {
         for (float v : {0.22f, 0.5f, 0.78f}) {
             p.Disc(0.1f, v - 0.07f, 0.24f, v + 0.07f);
             p.Fill(0.34f, v - 0.04f, 0.9f, v + 0.04f);
         }
     }},
    // Find: a magnifier.
    {0xE71E, [](const TIconPen& p) {
         p.Ring(0.1f, 0.1f, 0.64f, 0.64f);
         p.Line(0.58f, 0.58f, 0.9f, 0.9f);
     }},
    // List moves of the dialogs: up, down, to the top, to the bottom.
    {0xE74A, [](const TIconPen& p) { Arrow(p, 2, false); }},
    {0xE74B, [](const TIconPen& p) { Arrow(p, 3, false); }},
    {0xE11C, [](const TIconPen& p) { Arrow(p, 2, true); }},
    {0xE118, [](const TIconPen& p) { Arrow(p, 3, true); }},
    // Rename: a pencil.
    {0xE104, [](const TIconPen& p) {
         p.Line(0.2f, 0.8f, 0.75f, 0.25f);
         p.Line(0.3f, 0.9f, 0.85f, 0.35f);
         p.Line(0.75f, 0.25f, 0.85f, 0.35f);
         p.Line(0.2f, 0.8f, 0.12f, 0.92f);
         p.Line(0.12f, 0.92f, 0.3f, 0.9f);
     }},
    // Duplicate: two pages.
    {0xF5EF, TwoPages},
    // Minus, the pair of F8AA's plus: a list's delete button and the font bar's smaller size.
    {0xF8AB, [](const TIconPen& p) { p.Line(0.2f, 0.5f, 0.8f, 0.5f); }},
    // Time: a clock face.
    {0xE916, [](const TIconPen& p) {
         p.Ring(0.1f, 0.1f, 0.9f, 0.9f);
         p.Line(0.5f, 0.5f, 0.5f, 0.24f);
         p.Line(0.5f, 0.5f, 0.7f, 0.6f);
     }},
    // Update: an arrow down into a tray.
    {0xEDAB, [](const TIconPen& p) {
         p.Line(0.5f, 0.08f, 0.5f, 0.56f);
         p.Poly({{0.28f, 0.42f}, {0.72f, 0.42f}, {0.5f, 0.68f}});
         p.Line(0.12f, 0.62f, 0.12f, 0.9f);
         p.Line(0.12f, 0.9f, 0.88f, 0.9f);
         p.Line(0.88f, 0.9f, 0.88f, 0.62f);
     }},
    // Note: a page with lines.
    {0xEDAD, [](const TIconPen& p) {
         Page(p);
         for (float v : {0.4f, 0.58f, 0.76f}) p.Line(0.32f, v, 0.68f, v);
     }},
    // Characters: a person.
    {0xE776, [](const TIconPen& p) {
         p.Ring(0.32f, 0.08f, 0.68f, 0.44f);
         p.Line(0.15f, 0.92f, 0.3f, 0.6f);
         p.Line(0.3f, 0.6f, 0.7f, 0.6f);
         p.Line(0.7f, 0.6f, 0.85f, 0.92f);
     }},
    // Browse (the file and folder fields of the dialogs): an open folder.
    {0xED43, [](const TIconPen& p) {
         p.Line(0.08f, 0.22f, 0.38f, 0.22f);
         p.Line(0.38f, 0.22f, 0.46f, 0.32f);
         p.Line(0.46f, 0.32f, 0.84f, 0.32f);
         p.Line(0.84f, 0.32f, 0.84f, 0.45f);
         p.Line(0.08f, 0.22f, 0.08f, 0.82f);
         p.Poly({{0.08f, 0.82f}, {0.22f, 0.45f}, {0.96f, 0.45f}, {0.8f, 0.82f}, {0.08f, 0.82f}});
     }},
    // Library: books on a shelf.
    {0xE8F1, [](const TIconPen& p) {
         p.Frame(0.1f, 0.15f, 0.3f, 0.88f);
         p.Frame(0.36f, 0.15f, 0.56f, 0.88f);
         p.Poly({{0.62f, 0.22f}, {0.74f, 0.18f}, {0.92f, 0.84f}, {0.8f, 0.88f}});
     }},
    // Idea: a lightning bolt.
    {0xE945, [](const TIconPen& p) {
         p.Poly({{0.55f, 0.05f}, {0.2f, 0.55f}, {0.45f, 0.55f}, {0.38f, 0.95f}, {0.8f, 0.4f}, {0.55f, 0.4f}});
     }},
    // AI: a four-pointed spark.
    {0xE99A, [](const TIconPen& p) {
         p.Poly({{0.5f, 0.05f}, {0.6f, 0.4f}, {0.95f, 0.5f}, {0.6f, 0.6f}, {0.5f, 0.95f}, {0.4f, 0.6f},
                 {0.05f, 0.5f}, {0.4f, 0.4f}});
     }},
    // PDF: a page with a band.
    {0xEA90, [](const TIconPen& p) {
         Page(p);
         p.Fill(0.1f, 0.5f, 0.9f, 0.72f);
     }},
    // Print: a printer.
    {0xE2F6, [](const TIconPen& p) {
         p.Frame(0.28f, 0.08f, 0.72f, 0.36f);
         p.Frame(0.08f, 0.36f, 0.92f, 0.72f);
         p.Frame(0.28f, 0.6f, 0.72f, 0.92f);
     }},
    // Settings: a gear.
    {0xE713, [](const TIconPen& p) {
         p.Disc(0.2f, 0.2f, 0.8f, 0.8f);
         p.Fill(0.42f, 0.06f, 0.58f, 0.94f);
         p.Fill(0.06f, 0.42f, 0.94f, 0.58f);
         p.Line(0.2f, 0.2f, 0.8f, 0.8f);
         p.Line(0.2f, 0.8f, 0.8f, 0.2f);
     }},

    // The command icons of menus and the toolbar.
    // Window: a frame with a title band.
    {0xE737, [](const TIconPen& p) {
         p.Frame(0.08f, 0.15f, 0.92f, 0.85f);
         p.Fill(0.08f, 0.15f, 0.92f, 0.3f);
     }},
    // Full screen: four corners pointing out; back to a window: four corners pointing in.
    {0xE740, [](const TIconPen& p) {
         for (const auto& [x, y, dx, dy] : {std::array{0.1f, 0.1f, 1.f, 1.f}, std::array{0.9f, 0.1f, -1.f, 1.f},
                                            std::array{0.1f, 0.9f, 1.f, -1.f}, std::array{0.9f, 0.9f, -1.f, -1.f}}) {
             p.Line(x, y, x + 0.25f * dx, y);
             p.Line(x, y, x, y + 0.25f * dy);
         }
     }},
    {0xE73F, [](const TIconPen& p) {
         for (const auto& [x, y, dx, dy] : {std::array{0.35f, 0.35f, -1.f, -1.f}, std::array{0.65f, 0.35f, 1.f, -1.f},
                                            std::array{0.35f, 0.65f, -1.f, 1.f}, std::array{0.65f, 0.65f, 1.f, 1.f}}) {
             p.Line(x, y, x + 0.25f * dx, y);
             p.Line(x, y, x, y + 0.25f * dy);
         }
     }},
    // New document: a page with a plus.
    {0xE8A5, [](const TIconPen& p) {
         Page(p);
         p.Line(0.5f, 0.42f, 0.5f, 0.78f);
         p.Line(0.32f, 0.6f, 0.68f, 0.6f);
     }},
    // Open: an open folder.
    {0xE8E5, [](const TIconPen& p) {
         p.Frame(0.08f, 0.22f, 0.75f, 0.85f);
         p.Poly({{0.25f, 0.45f}, {0.95f, 0.45f}, {0.78f, 0.85f}, {0.08f, 0.85f}});
     }},
    // Regular: a star.
    {0xE734, [](const TIconPen& p) {
         p.Poly({{0.5f, 0.05f}, {0.62f, 0.38f}, {0.95f, 0.38f}, {0.68f, 0.58f}, {0.78f, 0.92f}, {0.5f, 0.72f},
                 {0.22f, 0.92f}, {0.32f, 0.58f}, {0.05f, 0.38f}, {0.38f, 0.38f}});
     }},
    // History: a clock.
    {0xE81C, [](const TIconPen& p) {
         p.Ring(0.08f, 0.08f, 0.92f, 0.92f);
         p.Line(0.5f, 0.5f, 0.5f, 0.22f);
         p.Line(0.5f, 0.5f, 0.72f, 0.6f);
     }},
    // Save: a disk.
    {0xE74E, [](const TIconPen& p) {
         p.Frame(0.1f, 0.1f, 0.9f, 0.9f);
         p.Fill(0.28f, 0.1f, 0.72f, 0.35f);
         p.Frame(0.25f, 0.55f, 0.75f, 0.9f);
     }},
    // Export: a box with an arrow leaving it.
    {0xE72D, [](const TIconPen& p) {
         p.Frame(0.1f, 0.4f, 0.7f, 0.9f);
         p.Line(0.4f, 0.65f, 0.88f, 0.17f);
         p.Poly({{0.95f, 0.1f}, {0.92f, 0.42f}, {0.63f, 0.13f}});
     }},
    // Close: a cross.
    {0xE8BB, [](const TIconPen& p) {
         p.Line(0.18f, 0.18f, 0.82f, 0.82f);
         p.Line(0.18f, 0.82f, 0.82f, 0.18f);
     }},
    // Select: a dashed frame.
    {0xE8B3, [](const TIconPen& p) {
         for (float u : {0.1f, 0.4f, 0.7f}) {
             p.Line(u, 0.1f, u + 0.18f, 0.1f);
             p.Line(u, 0.9f, u + 0.18f, 0.9f);
             p.Line(0.1f, u, 0.1f, u + 0.18f);
             p.Line(0.9f, u, 0.9f, u + 0.18f);
         }
     }},
    // Delete: a bin.
    {0xE74D, [](const TIconPen& p) {
         p.Line(0.12f, 0.2f, 0.88f, 0.2f);
         p.Frame(0.38f, 0.08f, 0.62f, 0.2f);
         p.Frame(0.22f, 0.2f, 0.78f, 0.92f);
         p.Line(0.42f, 0.35f, 0.42f, 0.8f);
         p.Line(0.58f, 0.35f, 0.58f, 0.8f);
     }},
    // Cut: scissors; copy: two pages; paste: a clipboard; undo and redo: a hooked arrow to the
    // left and to the right. The edit parts' own menu names the same commands by older code
    // points.
    {0xE8C6, Scissors},
    {0xE16B, Scissors},
    {0xE8C8, TwoPages},
    {0xE16F, TwoPages},
    {0xE77F, Clipboard},
    {0xE16D, Clipboard},
    {0xE7A7, UndoArrow},
    {0xE10E, UndoArrow},
    {0xE7A6, RedoArrow},
    {0xE10D, RedoArrow},
    // Copy all: two pages, the front one full of lines.
    {0xF413, [](const TIconPen& p) {
         p.Frame(0.1f, 0.1f, 0.6f, 0.7f);
         p.Frame(0.4f, 0.3f, 0.9f, 0.9f);
         for (float v : {0.46f, 0.6f, 0.74f}) p.Line(0.52f, v, 0.78f, v);
     }},
    // Font: a capital A.
    {0xE8D2, [](const TIconPen& p) {
         p.Line(0.15f, 0.9f, 0.5f, 0.1f);
         p.Line(0.5f, 0.1f, 0.85f, 0.9f);
         p.Line(0.3f, 0.6f, 0.7f, 0.6f);
     }},
    // Colour: a palette of three dots in a ring.
    {0xE790, [](const TIconPen& p) {
         p.Ring(0.06f, 0.06f, 0.94f, 0.94f);
         p.Disc(0.25f, 0.25f, 0.42f, 0.42f);
         p.Disc(0.58f, 0.25f, 0.75f, 0.42f);
         p.Disc(0.42f, 0.58f, 0.58f, 0.75f);
     }},
    // The settings menu's font and colour bars: a letter on a line, a brush over a stroke.
    {0xE8C1, [](const TIconPen& p) {
         p.Line(0.2f, 0.78f, 0.5f, 0.1f);
         p.Line(0.5f, 0.1f, 0.8f, 0.78f);
         p.Line(0.33f, 0.52f, 0.67f, 0.52f);
         p.Line(0.1f, 0.92f, 0.9f, 0.92f);
     }},
    {0xE771, [](const TIconPen& p) {
         p.Line(0.85f, 0.1f, 0.45f, 0.55f);
         p.Disc(0.28f, 0.5f, 0.5f, 0.72f);
         p.Line(0.1f, 0.9f, 0.35f, 0.68f);
     }},
    // Forward and back: a chevron to the right and to the left.
    {0xE72A, [](const TIconPen& p) {
         p.Line(0.35f, 0.15f, 0.7f, 0.5f);
         p.Line(0.7f, 0.5f, 0.35f, 0.85f);
     }},
    {0xE72B, [](const TIconPen& p) {
         p.Line(0.65f, 0.15f, 0.3f, 0.5f);
         p.Line(0.3f, 0.5f, 0.65f, 0.85f);
     }},
    // The web: a globe.
    {0xE774, [](const TIconPen& p) {
         p.Ring(0.08f, 0.08f, 0.92f, 0.92f);
         p.Ring(0.32f, 0.08f, 0.68f, 0.92f);
         p.Line(0.08f, 0.5f, 0.92f, 0.5f);
     }},
    // Link: two chain rings.
    {0xE71B, [](const TIconPen& p) {
         p.Ring(0.08f, 0.3f, 0.55f, 0.7f);
         p.Ring(0.45f, 0.3f, 0.92f, 0.7f);
     }},
    // Mail: an envelope.
    {0xE715, [](const TIconPen& p) {
         p.Frame(0.08f, 0.22f, 0.92f, 0.78f);
         p.Line(0.08f, 0.22f, 0.5f, 0.55f);
         p.Line(0.5f, 0.55f, 0.92f, 0.22f);
     }},
    // Layout of lines: lines of different lengths.
    {0xE8E4, [](const TIconPen& p) {
         for (const auto& [v, r] : {std::pair{0.2f, 0.9f}, std::pair{0.4f, 0.6f}, std::pair{0.6f, 0.9f}, std::pair{0.8f, 0.6f}})
             p.Line(0.1f, v, r, v);
     }},
    // Input: a keyboard.
    {0xE765, [](const TIconPen& p) {
         p.Frame(0.05f, 0.25f, 0.95f, 0.78f);
         for (float u : {0.2f, 0.4f, 0.6f, 0.8f}) p.Disc(u - 0.04f, 0.38f, u + 0.04f, 0.46f);
         p.Line(0.25f, 0.63f, 0.75f, 0.63f);
     }},
    // Convert: two opposed arrows.
    {0xE8AB, [](const TIconPen& p) {
         p.Line(0.1f, 0.32f, 0.85f, 0.32f);
         p.Poly({{0.95f, 0.32f}, {0.75f, 0.18f}, {0.75f, 0.46f}});
         p.Line(0.9f, 0.68f, 0.15f, 0.68f);
         p.Poly({{0.05f, 0.68f}, {0.25f, 0.54f}, {0.25f, 0.82f}});
     }},
    // Show: an eye.
    {0xE890, [](const TIconPen& p) {
         p.Line(0.05f, 0.5f, 0.5f, 0.22f);
         p.Line(0.5f, 0.22f, 0.95f, 0.5f);
         p.Line(0.95f, 0.5f, 0.5f, 0.78f);
         p.Line(0.5f, 0.78f, 0.05f, 0.5f);
         p.Disc(0.38f, 0.38f, 0.62f, 0.62f);
     }},
    // Help: a question mark in a ring; information: an i in a ring.
    {0xE897, [](const TIconPen& p) {
         p.Ring(0.06f, 0.06f, 0.94f, 0.94f);
         p.Line(0.36f, 0.35f, 0.5f, 0.24f);
         p.Line(0.5f, 0.24f, 0.64f, 0.35f);
         p.Line(0.64f, 0.35f, 0.5f, 0.55f);
         p.Disc(0.45f, 0.68f, 0.55f, 0.78f);
     }},
    {0xE946, [](const TIconPen& p) {
         p.Ring(0.06f, 0.06f, 0.94f, 0.94f);
         p.Disc(0.45f, 0.22f, 0.55f, 0.32f);
         p.Fill(0.45f, 0.42f, 0.55f, 0.78f);
     }},
    // Update: a circular arrow.
    {0xE895, [](const TIconPen& p) {
         p.Ring(0.15f, 0.15f, 0.85f, 0.85f);
         p.Poly({{0.85f, 0.3f}, {0.95f, 0.55f}, {0.68f, 0.5f}});
     }},
    // Zoom: a magnifier with a plus.
    {0xE71F, [](const TIconPen& p) {
         p.Ring(0.1f, 0.1f, 0.64f, 0.64f);
         p.Line(0.58f, 0.58f, 0.9f, 0.9f);
         p.Line(0.37f, 0.22f, 0.37f, 0.52f);
         p.Line(0.22f, 0.37f, 0.52f, 0.37f);
     }},
    // The kinds of a library entry (the web is the globe, PDF the page with a band): a text file,
    // a picture, a sound, a movie and any other file.
    {0xF000, [](const TIconPen& p) {
         Page(p);
         for (const auto& [v, r] : {std::pair{0.36f, 0.52f}, std::pair{0.52f, 0.68f}, std::pair{0.68f, 0.68f}})
             p.Line(0.32f, v, r, v);
     }},
    {0xE91B, [](const TIconPen& p) {
         p.Frame(0.06f, 0.16f, 0.94f, 0.84f);
         p.Disc(0.62f, 0.26f, 0.8f, 0.44f);
         p.Poly({{0.12f, 0.78f}, {0.4f, 0.42f}, {0.6f, 0.66f}, {0.7f, 0.56f}, {0.88f, 0.78f}});
     }},
    {0xEC4F, [](const TIconPen& p) {
         p.Disc(0.16f, 0.64f, 0.42f, 0.86f);
         p.Disc(0.58f, 0.56f, 0.84f, 0.78f);
         p.Fill(0.36f, 0.16f, 0.42f, 0.76f);
         p.Fill(0.78f, 0.08f, 0.84f, 0.68f);
         p.Poly({{0.36f, 0.16f}, {0.84f, 0.08f}, {0.84f, 0.2f}, {0.36f, 0.28f}});
     }},
    {0xE8B2, [](const TIconPen& p) {
         p.Frame(0.06f, 0.12f, 0.94f, 0.88f);
         for (float u : {0.14f, 0.34f, 0.54f, 0.74f}) {
             p.Fill(u, 0.18f, u + 0.1f, 0.28f);
             p.Fill(u, 0.72f, u + 0.1f, 0.82f);
         }
         p.Line(0.06f, 0.34f, 0.94f, 0.34f);
         p.Line(0.06f, 0.66f, 0.94f, 0.66f);
     }},
    {0xE7C3, Page},
    // The controls' marks: a tick (check boxes, radio rows, list checks, checked menu items).
    {0xE8FB, Tick},
    {0xF78C, Tick},
    // Close: a cross.
    {0xE711, [](const TIconPen& p) {
         p.Line(0.25f, 0.25f, 0.75f, 0.75f);
         p.Line(0.25f, 0.75f, 0.75f, 0.25f);
     }},
    // Add: a plus (the add-tab button, the list's add button and the font bar's larger size).
    {0xF8AA, [](const TIconPen& p) {
         p.Line(0.5f, 0.2f, 0.5f, 0.8f);
         p.Line(0.2f, 0.5f, 0.8f, 0.5f);
     }},
    {0xE109, [](const TIconPen& p) {
         p.Line(0.5f, 0.2f, 0.5f, 0.8f);
         p.Line(0.2f, 0.5f, 0.8f, 0.5f);
     }},
    // Remove: a minus.
    {0xE108, [](const TIconPen& p) { p.Line(0.2f, 0.5f, 0.8f, 0.5f); }},
    // Scroll buttons of the tab strips: chevrons back, on, up and down.
    {0xE938, [](const TIconPen& p) {
         p.Line(0.62f, 0.22f, 0.36f, 0.5f);
         p.Line(0.36f, 0.5f, 0.62f, 0.78f);
     }},
    {0xE937, [](const TIconPen& p) {
         p.Line(0.38f, 0.22f, 0.64f, 0.5f);
         p.Line(0.64f, 0.5f, 0.38f, 0.78f);
     }},
    {0xE935, [](const TIconPen& p) {
         p.Line(0.22f, 0.62f, 0.5f, 0.36f);
         p.Line(0.5f, 0.36f, 0.78f, 0.62f);
     }},
    {0xE936, [](const TIconPen& p) {
         p.Line(0.22f, 0.38f, 0.5f, 0.64f);
         p.Line(0.5f, 0.64f, 0.78f, 0.38f);
     }},
    // The check badge of a bar button: a dark disc behind,
    {0xF137, [](const TIconPen& p) { p.Disc(0.05f, 0.05f, 0.95f, 0.95f); }},
    // The tick badge: a ring with a tick, in the badge's colour over the dark disc.
    {0xEC61, [](const TIconPen& p) {
         p.Ring(0.08f, 0.08f, 0.92f, 0.92f);
         p.Line(0.28f, 0.52f, 0.44f, 0.68f);
         p.Line(0.44f, 0.68f, 0.74f, 0.34f);
     }},
    // The main-menu button: three bars.
    {0xE712, [](const TIconPen& p) {
         for (float y : {0.28f, 0.5f, 0.72f}) p.Line(0.18f, y, 0.82f, y);
     }},
    // Replace: two arrows, one each way.
    {0xE1CA, [](const TIconPen& p) {
         p.Line(0.15f, 0.35f, 0.7f, 0.35f);
         p.Poly({{0.68f, 0.22f}, {0.88f, 0.35f}, {0.68f, 0.48f}});
         p.Line(0.85f, 0.65f, 0.3f, 0.65f);
         p.Poly({{0.32f, 0.52f}, {0.12f, 0.65f}, {0.32f, 0.78f}});
     }},
    // The style menu: a page of lines of different lengths.
    {0xF354, [](const TIconPen& p) {
         p.Frame(0.15f, 0.12f, 0.85f, 0.88f);
         p.Line(0.3f, 0.32f, 0.7f, 0.32f);
         p.Line(0.3f, 0.5f, 0.62f, 0.5f);
         p.Line(0.3f, 0.68f, 0.7f, 0.68f);
     }},
    // The outline bar's arrow knots: a chevron on (folded) and down (open).
    {0xE76C, [](const TIconPen& p) {
         p.Line(0.38f, 0.22f, 0.64f, 0.5f);
         p.Line(0.64f, 0.5f, 0.38f, 0.78f);
     }},
    {0xE70D, [](const TIconPen& p) {
         p.Line(0.22f, 0.38f, 0.5f, 0.64f);
         p.Line(0.5f, 0.64f, 0.78f, 0.38f);
     }},
    // A document of the list that is open: a filled dot.
    {0xE729, [](const TIconPen& p) { p.Disc(0.32f, 0.32f, 0.68f, 0.68f); }},
};

const RIcon* FindIcon(const String& icon) {
    if (icon.size() != 1) return nullptr;
    for (const RIcon& i : kIcons)
        if (i.CodePoint == icon[0]) return &i;
    return nullptr;
}

}  // namespace

bool AllDrawIconKnown(const String& Icon) { return FindIcon(Icon) != nullptr; }

void AllDrawIcon(const String& Icon, int32_t X, int32_t Y, int32_t Size, TAlphaColor Color, float Opacity) {
    if (!DrawPassActive || Size <= 0 || Color == 0 || Opacity == 0) return;
    const TIconPen pen{X, Y, Size, Color, Opacity};
    if (const RIcon* icon = FindIcon(Icon)) {
        icon->Draw(pen);
        return;
    }
    // An emoji (one surrogate pair) is drawn in colour by the emoji font.
    if (Icon.size() == 2 && Icon[0] >= 0xD800 && Icon[0] <= 0xDBFF) {
        AllDrawEmoji(Icon, X, Y, Size, true, Color, 0, false);
        return;
    }
    // The placeholder of an icon the set does not have.
    pen.Frame(0.12f, 0.12f, 0.88f, 0.88f);
    pen.Line(0.12f, 0.12f, 0.88f, 0.88f);
    pen.Line(0.12f, 0.88f, 0.88f, 0.12f);
}
