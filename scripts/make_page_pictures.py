#!/usr/bin/env python3
"""Draws the page background pictures the built-in styles name and writes them as PNG files into
the folder given as the only argument (the build puts them beside the program):

- "Hanzaki.png": a giant salamander on a transparent ground, for the illustrated and the kids'
  styles, which place it in the page's lower right corner under the text: light, soft colours;
- "Asa.png": a plain-woven hemp canvas, opaque, for the canvas style, which stretches it over the
  whole page under near-white text: dark brown threads with little contrast between them.

Only the standard library is used, and every value comes from fixed numbers and a fixed hash, so
the same script always writes the same pictures."""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, rows, alpha):
    """rows: one bytes object per row, RGBA (alpha) or RGB values."""
    raw = b"".join(b"\x00" + row for row in rows)
    colour_type = 6 if alpha else 2

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    temporary = path + ".part"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def hash01(*values):
    """A fixed pseudo-random number in [0, 1) for integer arguments."""
    h = 2166136261
    for v in values:
        h = ((h ^ (v & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
        h ^= h >> 13
        h = (h * 0x5BD1E995) & 0xFFFFFFFF
        h ^= h >> 15
    return h / 4294967296.0


def smooth_noise(x, seed):
    """One-dimensional value noise, smooth between integer points."""
    i = math.floor(x)
    t = x - i
    t = t * t * (3 - 2 * t)
    return hash01(i, seed) * (1 - t) + hash01(i + 1, seed) * t


# --- Hanzaki.png --------------------------------------------------------------------------------
# Shapes are signed distances in pixels (negative inside); a layer is the smooth union of its
# shapes, painted once with its colour so overlapping parts do not darken.

def ellipse(cx, cy, rx, ry, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)

    def d(x, y):
        px, py = x - cx, y - cy
        lx, ly = px * c + py * s, -px * s + py * c
        k = math.sqrt((lx / rx) ** 2 + (ly / ry) ** 2)
        if k < 1e-9:
            return -min(rx, ry)
        g = math.sqrt((lx / (rx * rx)) ** 2 + (ly / (ry * ry)) ** 2)
        return (k - 1) * k / g if g > 1e-12 else (k - 1) * min(rx, ry)

    reach = max(rx, ry)
    return d, (cx - reach, cy - reach, cx + reach, cy + reach)


def capsule(x1, y1, x2, y2, r):
    dx, dy = x2 - x1, y2 - y1
    length2 = dx * dx + dy * dy

    def d(x, y):
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
        return math.hypot(x - x1 - t * dx, y - y1 - t * dy) - r

    return d, (min(x1, x2) - r, min(y1, y2) - r, max(x1, x2) + r, max(y1, y2) + r)


def smin(a, b, k):
    if k <= 0:
        return min(a, b)
    h = max(0.0, min(1.0, 0.5 + 0.5 * (b - a) / k))
    return b * (1 - h) + a * h - k * h * (1 - h)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied

    def paint(self, shapes, colour, opacity, blend=0.0, clip=None, clip_blend=14.0, outline=None):
        """Fills the union of shapes (or, with outline, a band of that width on its edge),
        clipped to the union of the clip shapes."""
        left = max(0, int(min(b[0] for _, b in shapes)) - 3)
        top = max(0, int(min(b[1] for _, b in shapes)) - 3)
        right = min(self.width, int(max(b[2] for _, b in shapes)) + 4)
        bottom = min(self.height, int(max(b[3] for _, b in shapes)) + 4)
        r, g, b = (c / 255.0 for c in colour)
        for y in range(top, bottom):
            for x in range(left, right):
                fx, fy = x + 0.5, y + 0.5
                d = shapes[0][0](fx, fy)
                for f, _ in shapes[1:]:
                    d = smin(d, f(fx, fy), blend)
                if outline is not None:
                    d = abs(d) - outline / 2
                if clip is not None:
                    c = clip[0][0](fx, fy)
                    for f, _ in clip[1:]:
                        c = smin(c, f(fx, fy), clip_blend)
                    d = max(d, c)
                cover = max(0.0, min(1.0, 0.5 - d))
                if cover <= 0:
                    continue
                a = cover * opacity
                p = self.px[y * self.width + x]
                p[0] = r * a + p[0] * (1 - a)
                p[1] = g * a + p[1] * (1 - a)
                p[2] = b * a + p[2] * (1 - a)
                p[3] = a + p[3] * (1 - a)

    def rows(self):
        out = []
        for y in range(self.height):
            row = bytearray()
            for x in range(self.width):
                r, g, b, a = self.px[y * self.width + x]
                if a <= 0:
                    row += b"\x00\x00\x00\x00"
                else:
                    row += bytes((round(min(1.0, r / a) * 255), round(min(1.0, g / a) * 255),
                                  round(min(1.0, b / a) * 255), round(a * 255)))
            out.append(bytes(row))
        return out


def hanzaki(path):
    width, height = 460, 260
    cv = Canvas(width, height)
    # The salamander looks to the left, into the page; a long flat body on a pebbled stream bed.
    body = [
        ellipse(92, 160, 72, 40, -0.04),     # broad flat head
        ellipse(88, 172, 76, 30, -0.02),     # wide lower jaw
        ellipse(215, 168, 105, 42, 0.02),    # trunk
        ellipse(318, 172, 62, 30, 0.08),     # hips
        ellipse(380, 180, 52, 20, 0.16),     # tail, flattened
        ellipse(425, 191, 30, 11, 0.28),
    ]
    legs = [
        capsule(150, 185, 132, 222, 12), capsule(132, 222, 110, 228, 7),   # front left
        capsule(160, 176, 178, 214, 10), capsule(178, 214, 196, 220, 6),   # front right
        capsule(300, 186, 282, 224, 12), capsule(282, 224, 262, 230, 7),   # hind left
        capsule(318, 182, 340, 218, 10), capsule(340, 218, 358, 222, 6),   # hind right
    ]
    toes = []
    # Four short toes fanned out from each foot, pointing the way the foot points.
    for fx, fy, direction in ((110, 228, -1), (196, 220, 1), (262, 230, -1), (358, 222, 1)):
        for k in range(4):
            angle = math.radians(-35 + k * 25)
            toes.append(capsule(fx, fy, fx + direction * 11 * math.cos(angle), fy + 4 + 9 * math.sin(angle) + 3, 3))
    # The stream bed: a soft shadow and a few pebbles.
    cv.paint([ellipse(235, 226, 210, 16)], (120, 140, 150), 0.18, blend=0)
    for k in range(9):
        px = 30 + hash01(k, 1) * 400
        py = 236 + hash01(k, 2) * 18
        cv.paint([ellipse(px, py, 6 + hash01(k, 3) * 8, 3 + hash01(k, 4) * 3)], (170, 175, 165), 0.45)
    silhouette = body + legs + toes
    cv.paint(legs + toes, (170, 140, 98), 0.78, blend=4)
    cv.paint(body, (196, 168, 120), 0.8, blend=14)
    # A lighter belly and the skin fold along the flank.
    cv.paint([ellipse(200, 186, 120, 14, 0.03), ellipse(92, 186, 58, 10)], (222, 204, 160), 0.5, blend=10,
             clip=body)
    fold = [capsule(140 + 18 * k, 178 + 4 * math.sin(k * 1.3), 158 + 18 * k, 178 + 4 * math.sin(k * 1.3 + 1.3), 2.2)
            for k in range(11)]
    cv.paint(fold, (150, 122, 84), 0.45, blend=3, clip=body)
    # Dark mottling over the back, head and tail.
    spots = []
    for k in range(70):
        sx = 40 + hash01(k, 11) * 400
        sy = 128 + hash01(k, 12) * 60
        spots.append(ellipse(sx, sy, 4 + hash01(k, 13) * 9, 3 + hash01(k, 14) * 6, hash01(k, 15) * 3.1))
    cv.paint(spots, (128, 100, 66), 0.42, clip=body)
    # Outline, the wide mouth and the tiny eyes high on the head.
    cv.paint(silhouette, (110, 84, 54), 0.7, blend=6, outline=2.2)
    mouth = [capsule(22 + 12 * k, 174 + 0.0045 * (12 * k - 55) ** 2, 34 + 12 * k,
                     174 + 0.0045 * (12 * k + 12 - 55) ** 2, 1.4) for k in range(8)]
    cv.paint(mouth, (96, 70, 44), 0.7, blend=2)
    for ex, ey in ((60, 140), (84, 136)):
        cv.paint([ellipse(ex, ey, 5.5, 4.5)], (70, 52, 34), 0.85)
        cv.paint([ellipse(ex - 1.5, ey - 1.5, 1.6, 1.4)], (250, 246, 230), 0.9)
    for nx, ny in ((24, 160), (30, 157)):
        cv.paint([ellipse(nx, ny, 1.8, 1.4)], (90, 66, 42), 0.7)
    write_png(path, width, height, cv.rows(), True)


# --- Asa.png ------------------------------------------------------------------------------------

def asa(path):
    size, period = 600, 6
    base = (104, 70, 38)
    rows = []
    for y in range(size):
        row = bytearray()
        j, v = divmod(y, period)
        for x in range(size):
            i, u = divmod(x, period)
            warp_on_top = (i + j) % 2 == 0
            # The thread on top: its number, where across it this pixel lies and how far along.
            if warp_on_top:
                thread, across, along, seed = i, (u + 0.5) / period, (v + 0.5) / period, 21
                slub = smooth_noise(y / 23.0, i * 7 + 3)
            else:
                thread, across, along, seed = j, (v + 0.5) / period, (u + 0.5) / period, 37
                slub = smooth_noise(x / 23.0, j * 7 + 5)
            # Hemp threads vary in thickness and colour; the thread is rounded across its width and
            # dips where it passes under its neighbours.
            thickness = 0.78 + 0.2 * slub
            edge = abs(across - 0.5) * 2
            shade = math.cos(min(1.0, edge / (thickness + 1e-6)) * math.pi / 2) ** 0.6
            dip = 0.82 + 0.18 * math.sin(along * math.pi)
            tone = 0.86 + 0.1 * hash01(thread, seed) + 0.08 * slub
            fibre = 0.96 + 0.06 * hash01(x, y, 99)
            light = tone * (0.72 + 0.28 * shade) * dip * fibre
            # A faint mottling over the cloth, as if it were dyed by hand.
            light *= 0.95 + 0.06 * smooth_noise(x / 97.0 + y / 131.0, 5) + 0.04 * smooth_noise(y / 61.0, 9)
            warm = 1.0 if warp_on_top else 0.97
            row += bytes(min(255, round(c * light * (warm if n == 0 else 1.0))) for n, c in enumerate(base))
        rows.append(bytes(row))
    write_png(path, size, size, rows, False)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    hanzaki(os.path.join(folder, "Hanzaki.png"))
    asa(os.path.join(folder, "Asa.png"))


if __name__ == "__main__":
    main()
