#!/usr/bin/env python3
"""Draws the page background pictures the built-in styles name and writes them as PNG files into
the folder given as the only argument (the build puts them beside the program):

- "Hanzaki.png": a giant salamander on a transparent ground, for the illustrated and the kids'
  styles, which place it in the page's lower right corner under the text: light, soft colours;
- "Asa.png": a plain-woven hemp canvas, opaque, for the canvas style, which stretches it over the
  whole page under near-white text: dark brown threads with little contrast between them.
- "Back.jpg": misty mountain ridges under a night sky, opaque, for the old background style,
  which stretches it over the whole page under white text: dim slate blues, soft wide shapes.
- "Vellumo3_Icon.png": the program's picture, which the version dialog shows in its lower left
  corner: a deep blue rounded square holding three cream columns of vertical writing, read right
  to left, and an orange caret under the last one; transparent outside the square.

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


# --- JPEG writing -------------------------------------------------------------------------------
# A baseline JPEG (8-bit YCbCr, no subsampling) with the example tables of the JPEG standard: the
# old background style names a ".jpg" file, and the standard library writes no JPEG of its own.

ZIGZAG = [0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6, 7,
          14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39,
          46, 53, 60, 61, 54, 47, 55, 62, 63]
LUMA_QUANT = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56, 14, 17,
              22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92, 49, 64, 78,
              87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_QUANT = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99, 47,
                66, 99, 99, 99, 99, 99, 99] + [99] * 32
# Huffman tables: code counts by length 1..16, then the symbols.
DC_LUMA = ([0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0], list(range(12)))
DC_CHROMA = ([0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0], list(range(12)))
AC_LUMA = ([0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D], bytes.fromhex(
    "01020300041105122131410613516107227114328191a1082342b1c11552d1f02433627282090a161718191a25262728292a3435363738"
    "393a434445464748494a535455565758595a636465666768696a737475767778797a838485868788898a92939495969798999aa2a3a4a5"
    "a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae1e2e3e4e5e6e7e8e9eaf1f2f3f4f5f6f7f8f9fa"))
AC_CHROMA = ([0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77], bytes.fromhex(
    "000102031104052131061241510761711322328108144291a1b1c109233352f0156272d10a162434e125f11718191a262728292a3536"
    "3738393a434445464748494a535455565758595a636465666768696a737475767778797a82838485868788898a92939495969798999aa2"
    "a3a4a5a6a7a8a9aab2b3b4b5b6b7b8b9bac2c3c4c5c6c7c8c9cad2d3d4d5d6d7d8d9dae2e3e4e5e6e7e8e9eaf2f3f4f5f6f7f8f9fa"))


def huffman_codes(table):
    """symbol -> (code, length) of a table given as counts by length and symbols."""
    counts, symbols = table
    codes, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(counts[length - 1]):
            codes[symbols[k]] = (code, length)
            code += 1
            k += 1
        code <<= 1
    return codes


def scaled_quant(table, quality):
    scale = 5000 // quality if quality < 50 else 200 - 2 * quality
    return [min(255, max(1, (q * scale + 50) // 100)) for q in table]


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.bits = 0
        self.count = 0

    def write(self, value, length):
        self.bits = (self.bits << length) | (value & ((1 << length) - 1))
        self.count += length
        while self.count >= 8:
            self.count -= 8
            byte = (self.bits >> self.count) & 0xFF
            self.out.append(byte)
            if byte == 0xFF:
                self.out.append(0)  # byte stuffing
        self.bits &= (1 << self.count) - 1

    def flush(self):
        if self.count:
            self.write(0x7F, 8 - self.count)  # pad with one bits


COS = [[(math.sqrt(0.5) if u == 0 else 1.0) * 0.5 * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
       for u in range(8)]


def fdct(block):
    """Two-dimensional DCT-II of 64 level-shifted samples, row by row."""
    rows = [[sum(COS[u][x] * block[y * 8 + x] for x in range(8)) for u in range(8)] for y in range(8)]
    return [sum(COS[v][y] * rows[y][u] for y in range(8)) for v in range(8) for u in range(8)]


def magnitude(value):
    """The size category of a coefficient and its bits."""
    size = abs(value).bit_length()
    return size, (value if value >= 0 else value + (1 << size) - 1)


def write_jpeg(path, width, height, rows, quality=90):
    """rows: one bytes object per row of RGB values."""
    quants = [scaled_quant(LUMA_QUANT, quality), scaled_quant(CHROMA_QUANT, quality)]
    dc_codes = [huffman_codes(DC_LUMA), huffman_codes(DC_CHROMA)]
    ac_codes = [huffman_codes(AC_LUMA), huffman_codes(AC_CHROMA)]
    planes = [[], [], []]
    for row in rows:
        for p in planes:
            p.append([0.0] * width)
        for x in range(width):
            r, g, b = row[3 * x], row[3 * x + 1], row[3 * x + 2]
            planes[0][-1][x] = 0.299 * r + 0.587 * g + 0.114 * b - 128
            planes[1][-1][x] = -0.168736 * r - 0.331264 * g + 0.5 * b
            planes[2][-1][x] = 0.5 * r - 0.418688 * g - 0.081312 * b
    bits = BitWriter()
    previous_dc = [0, 0, 0]
    for by in range(0, height, 8):
        for bx in range(0, width, 8):
            for c in range(3):
                table = 0 if c == 0 else 1
                # Edge blocks repeat the last row and column.
                block = [planes[c][min(by + y, height - 1)][min(bx + x, width - 1)] for y in range(8) for x in range(8)]
                coefficients = fdct(block)
                q = [int(round(coefficients[ZIGZAG[k]] / quants[table][ZIGZAG[k]])) for k in range(64)]
                size, value = magnitude(q[0] - previous_dc[c])
                previous_dc[c] = q[0]
                bits.write(*dc_codes[table][size])
                if size:
                    bits.write(value, size)
                run = 0
                for k in range(1, 64):
                    if q[k] == 0:
                        run += 1
                        continue
                    while run > 15:
                        bits.write(*ac_codes[table][0xF0])
                        run -= 16
                    size, value = magnitude(q[k])
                    bits.write(*ac_codes[table][(run << 4) | size])
                    bits.write(value, size)
                    run = 0
                if run:
                    bits.write(*ac_codes[table][0x00])
    bits.flush()

    def segment(marker, data):
        return struct.pack(">HH", marker, len(data) + 2) + data

    data = b"\xff\xd8" + segment(0xFFE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for n, quant in enumerate(quants):
        data += segment(0xFFDB, bytes([n]) + bytes(quant[ZIGZAG[k]] for k in range(64)))
    data += segment(0xFFC0, struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1]))
    for kind_id, table in ((0x00, DC_LUMA), (0x10, AC_LUMA), (0x01, DC_CHROMA), (0x11, AC_CHROMA)):
        data += segment(0xFFC4, bytes([kind_id]) + bytes(table[0]) + bytes(table[1]))
    data += segment(0xFFDA, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    data += bytes(bits.out) + b"\xff\xd9"
    temporary = path + ".part"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


# --- Back.jpg -----------------------------------------------------------------------------------

def back(path):
    """Misty mountain ridges under a night sky in the slate blue of the old background style's
    page: the style stretches the picture over the whole page under white text, so it holds only
    soft, wide shapes (nothing that looks wrong drawn wider or taller) in dim tones close to the
    page's own colour (42 4A 66)."""
    width, height = 800, 520
    sky_top, sky_low = (0x2C, 0x33, 0x50), (0x5A, 0x63, 0x82)
    mist = (0x6E, 0x77, 0x94)
    # Ridges from the farthest (light, high) to the nearest (dark, low): their mean height as a
    # share of the picture's height, their roughness and their colour.
    ridges = ((0.50, 0.09, (0x50, 0x59, 0x78)), (0.62, 0.08, (0x42, 0x4A, 0x69)),
              (0.74, 0.07, (0x36, 0x3D, 0x5A)), (0.86, 0.05, (0x2C, 0x32, 0x4C)))

    def ridge_line(n, x):
        u = x / width
        return height * (ridges[n][0] - ridges[n][1] * (0.6 * smooth_noise(u * 5 + n * 3, 60 + n) +
                                                         0.3 * smooth_noise(u * 13 + n, 70 + n) +
                                                         0.1 * smooth_noise(u * 37, 80 + n)))

    lines = [[ridge_line(n, x + 0.5) for x in range(width)] for n in range(len(ridges))]
    stars = {}
    for k in range(260):
        sx, sy = int(hash01(k, 91) * width), int(hash01(k, 92) * height * 0.45)
        stars[(sx, sy)] = 0.15 + 0.3 * hash01(k, 93)

    def mix(a, b, t):
        return tuple(p + (q - p) * t for p, q in zip(a, b))

    rows = []
    for y in range(height):
        row = bytearray()
        fy = y + 0.5
        sky = mix(sky_top, sky_low, (fy / height) ** 1.4)
        for x in range(width):
            colour = sky
            if (x, y) in stars:
                colour = mix(colour, (0xD8, 0xDC, 0xEA), stars[(x, y)])
            for n, (_, _, tone) in enumerate(ridges):
                cover = max(0.0, min(1.0, fy - lines[n][x]))
                if cover <= 0:
                    continue
                # Mist gathers in the valleys: the ridge's tone fades upwards into it.
                depth = (fy - lines[n][x]) / (height * 0.12)
                ground = mix(mist, tone, min(1.0, 0.35 + depth))
                colour = mix(colour, ground, cover)
            row += bytes(round(c) for c in colour)
        rows.append(bytes(row))
    write_jpeg(path, width, height, rows)


# --- Vellumo3_Icon.png --------------------------------------------------------------------------

def program_icon(path, size=256):
    """Antialiased by coverage: each shape is a signed distance, its edge one pixel wide."""
    ground, paper, caret = (0x1E, 0x2D, 0x51), (0xF6, 0xF1, 0xE2), (0xF2, 0x85, 0x0D)
    s = size / 256.0

    def rounded_box(x, y, cx, cy, hw, hh, r):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r

    # Columns of text from the right: (centre x, top, bottom), the last one shorter (a line that
    # ends early), each a run of short strokes like characters.
    columns = [(178, 52, 196), (128, 52, 196), (78, 52, 142)]
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            px, py = (x + 0.5) / s, (y + 0.5) / s
            cover = max(0.0, min(1.0, 0.5 - rounded_box(px, py, 128, 128, 120, 120, 36) * s))
            colour = ground
            ink = 0.0
            for cx, top, bottom in columns:
                if top - 2 <= py <= bottom + 2:
                    cell = (py - top) % 24
                    d = max(abs(px - cx) - 12, abs(cell - 10) - 7)
                    if py <= bottom:
                        ink = max(ink, max(0.0, min(1.0, 0.5 - d * s)))
            colour = tuple(g + (p - g) * ink for g, p in zip(colour, paper))
            d = rounded_box(px, py, 78, 158, 14, 3.5, 3)
            bar = max(0.0, min(1.0, 0.5 - d * s))
            colour = tuple(c + (k - c) * bar for c, k in zip(colour, caret))
            row += bytes(round(c) for c in colour) + bytes([round(255 * cover)])
        rows.append(bytes(row))
    write_png(path, size, size, rows, True)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    hanzaki(os.path.join(folder, "Hanzaki.png"))
    asa(os.path.join(folder, "Asa.png"))
    back(os.path.join(folder, "Back.jpg"))
    program_icon(os.path.join(folder, "Vellumo3_Icon.png"))


if __name__ == "__main__":
    main()
