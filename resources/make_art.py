#!/usr/bin/env python3
"""Draws Hushwing's skin pictures, icons and block sound.

Usage: make_art.py <outdir>

Writes the skin bitmaps and the program icon into <outdir> (compiled into the
exe by hushwing.rc) and the files the program loads by name into
<outdir>/folder. Standard library only; the output is the same on every run.
"""

import functools
import math
import os
import struct
import sys
import wave

# Palette: deep indigo and teal accents on a pale body.
INDIGO_DEEP = (24, 28, 70)
TEAL = (20, 128, 134)
TEAL_LIGHT = (64, 182, 178)
BODY_TOP = (247, 249, 252)
BODY_BOTTOM = (233, 238, 246)
PANEL_TOP = (251, 252, 254)
PANEL_BOTTOM = (239, 243, 249)
PANEL_EDGE = (196, 206, 224)
CONTROL_EDGE = (92, 106, 150)
WHITE = (255, 255, 255)
RED = (222, 44, 52)

HEADER_HEIGHT = 60  # title and tab row of the main window
MAIN_WIDTH, MAIN_HEIGHT = 720, 456  # the main window's size
DIALOG_HEADER_HEIGHT = 28
WELCOME_WIDTH, WELCOME_HEIGHT = 520, 360  # the first-run wizard's size
WELCOME_BAND = 132  # width of its picture band, left of the pages


# ---------------------------------------------------------------- colour maths


def mix(a, b, t):
    """Linear blend of two colours, t = 0 gives a, t = 1 gives b."""
    t = min(1.0, max(0.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def smoothstep(e0, e1, x):
    t = min(1.0, max(0.0, (x - e0) / (e1 - e0)))
    return t * t * (3.0 - 2.0 * t)


def to_byte(c):
    return max(0, min(255, int(round(c))))


def grey(c):
    y = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]
    return (y, y, y)


class Canvas:
    """An RGB picture with float channels, row 0 at the top."""

    def __init__(self, width, height, fill=(0, 0, 0)):
        self.width = width
        self.height = height
        self.rows = [[tuple(fill)] * width for _ in range(height)]

    def get(self, x, y):
        return self.rows[y][x]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = tuple(c)

    def blend(self, x, y, c, alpha):
        if 0 <= x < self.width and 0 <= y < self.height and alpha > 0.0:
            self.rows[y][x] = mix(self.rows[y][x], c, alpha)

    def paint(self, fn):
        for y in range(self.height):
            for x in range(self.width):
                self.rows[y][x] = fn(x, y)

    def cover(self, inside, colour, samples=4):
        """Blends colour (fixed or fn(x, y)) wherever inside(px, py) holds, antialiased."""
        for y in range(self.height):
            for x in range(self.width):
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                            hits += 1
                if hits:
                    c = colour(x, y) if callable(colour) else colour
                    self.blend(x, y, c, hits / (samples * samples))


# ---------------------------------------------------------------- geometry


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = min(1.0, max(0.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def in_round_rect(px, py, x0, y0, x1, y1, r):
    """Point in the rectangle [x0, x1) x [y0, y1) with corners rounded by r."""
    if px < x0 or px >= x1 or py < y0 or py >= y1:
        return False
    cx = min(max(px, x0 + r), x1 - r)
    cy = min(max(py, y0 + r), y1 - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


# ---------------------------------------------------------------- file writers


def write_bmp(path, canvas):
    """24-bit uncompressed, bottom-up BMP."""
    stride = (canvas.width * 3 + 3) & ~3
    pad = b"\0" * (stride - canvas.width * 3)
    body = bytearray()
    for y in range(canvas.height - 1, -1, -1):
        for c in canvas.rows[y]:
            body += bytes((to_byte(c[2]), to_byte(c[1]), to_byte(c[0])))
        body += pad
    info = struct.pack(
        "<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 24, 0, len(body), 2835, 2835, 0, 0
    )
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
    with open(path, "wb") as f:
        f.write(head + info + body)


def icon_image(size, pixels):
    """One ICO image: BITMAPINFOHEADER, 32-bit BGRA rows and the 1-bit AND mask, bottom-up.

    pixels[y][x] is (r, g, b, a) with straight alpha in 0..1.
    """
    xor = bytearray()
    mask = bytearray()
    mask_stride = ((size + 31) // 32) * 4
    for y in range(size - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(size):
            r, g, b, a = pixels[y][x]
            alpha = to_byte(a * 255.0)
            if alpha == 0:
                r = g = b = 0.0
            xor += bytes((to_byte(b), to_byte(g), to_byte(r), alpha))
            # Older renderers without alpha see only the mask; keep the soft edge inside it.
            if alpha < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack(
        "<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0
    )
    return header + bytes(xor) + bytes(mask)


def write_ico(path, images):
    """images: list of (size, pixels)."""
    blobs = [(size, icon_image(size, px)) for size, px in images]
    out = bytearray(struct.pack("<HHH", 0, 1, len(blobs)))
    offset = 6 + 16 * len(blobs)
    for size, blob in blobs:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    for _, blob in blobs:
        out += blob
    with open(path, "wb") as f:
        f.write(out)


# ---------------------------------------------------------------- backgrounds


def header_colour(x, y, width, height):
    """Indigo on the left to teal on the right, a little deeper towards the bottom."""
    t = x / max(1, width - 1)
    c = mix(INDIGO_DEEP, TEAL, smoothstep(0.0, 1.0, t))
    c = mix(c, INDIGO_DEEP, 0.25 * (y / max(1, height - 1)))
    # A soft sheen, like light across a feather, in the upper right.
    sheen = math.exp(-(((x - width * 0.78) / (width * 0.22)) ** 2)) * (1.0 - y / height)
    return mix(c, TEAL_LIGHT, 0.18 * sheen)


def body_colour(y, y0, y1):
    return mix(BODY_TOP, BODY_BOTTOM, (y - y0) / max(1, y1 - y0))


def draw_frame(canvas, colour):
    for x in range(canvas.width):
        canvas.put(x, 0, colour)
        canvas.put(x, canvas.height - 1, colour)
    for y in range(canvas.height):
        canvas.put(0, y, colour)
        canvas.put(canvas.width - 1, y, colour)


def draw_header(canvas, band, width):
    for y in range(band):
        for x in range(width):
            canvas.put(x, y, header_colour(x, y, width, band))
    # Accent line under the band.
    for x in range(width):
        canvas.put(x, band, mix(TEAL_LIGHT, TEAL, x / width))
        canvas.put(x, band + 1, mix(canvas.get(x, band + 1), TEAL, 0.15))


def make_bg_main():
    w, h = MAIN_WIDTH, MAIN_HEIGHT
    footer = 426
    c = Canvas(w, h)
    c.paint(lambda x, y: body_colour(y, HEADER_HEIGHT, footer))
    draw_header(c, HEADER_HEIGHT, w)
    # Footer strip for the web link.
    for y in range(footer, h):
        for x in range(w):
            c.put(x, y, (229, 234, 243) if y > footer else (208, 216, 232))
    draw_frame(c, INDIGO_DEEP)
    return c


def make_bg_dialog(w=360, h=180):
    c = Canvas(w, h)
    c.paint(lambda x, y: body_colour(y, DIALOG_HEADER_HEIGHT, h))
    draw_header(c, DIALOG_HEADER_HEIGHT, w)
    draw_frame(c, INDIGO_DEEP)
    return c


def make_bg_welcome():
    """The wizard: the dialog's header, and a band down the left with the emblem on it."""
    w, h = WELCOME_WIDTH, WELCOME_HEIGHT
    band = WELCOME_BAND
    c = Canvas(w, h)
    c.paint(lambda x, y: body_colour(y, DIALOG_HEADER_HEIGHT, h))
    draw_header(c, DIALOG_HEADER_HEIGHT, w)
    top = DIALOG_HEADER_HEIGHT + 2
    for y in range(top, h):
        for x in range(band):
            t = (y - top) / max(1, h - 1 - top)
            col = mix(INDIGO_DEEP, TEAL, smoothstep(0.0, 1.0, t))
            # A soft light behind the emblem.
            glow = math.exp(-(((x - band / 2) / 52.0) ** 2 + ((y - 120) / 70.0) ** 2))
            c.put(x, y, mix(col, TEAL_LIGHT, 0.35 * glow))
        c.put(band, y, mix(TEAL_LIGHT, TEAL, 0.5))
    size = 84
    left, emblem_top = (band - size) // 2, 120 - size // 2
    composite(c, render_icon(icon_layers("enabled"), size, samples=3), left, emblem_top)
    draw_frame(c, INDIGO_DEEP)
    return c


def make_bg_panel():
    w, h = 588, 358
    c = Canvas(w, h)

    def px(x, y):
        base = mix(PANEL_TOP, PANEL_BOTTOM, y / (h - 1))
        # Faint diagonal hatching, fading out towards the bottom right.
        fade = 1.0 - 0.6 * (x + y) / (w + h)
        if (x + 2 * y) % 14 == 0:
            base = mix(base, (205, 216, 234), 0.35 * fade)
        return base

    c.paint(px)
    draw_frame(c, PANEL_EDGE)
    # Light inner highlight along the top and left.
    for x in range(1, w - 1):
        c.put(x, 1, WHITE)
    for y in range(1, h - 1):
        c.put(1, y, WHITE)
    return c


# ---------------------------------------------------------------- controls


def make_button(pressed):
    w, h = 95, 22
    c = Canvas(w, h)
    if pressed:
        top, bottom, edge = (184, 204, 220), (220, 231, 241), (40, 56, 104)
    else:
        top, bottom, edge = (253, 254, 255), (221, 228, 240), CONTROL_EDGE
    for y in range(h):
        for x in range(w):
            c.put(x, y, mix(top, bottom, (y - 1) / (h - 3)))
    if pressed:
        # Inset: shadow along the inner top and left.
        for x in range(1, w - 1):
            c.put(x, 1, (164, 177, 204))
            c.put(x, 2, mix(c.get(x, 2), (164, 177, 204), 0.4))
        for y in range(1, h - 1):
            c.put(1, y, mix(c.get(1, y), (164, 177, 204), 0.7))
    else:
        for x in range(2, w - 2):
            c.put(x, 1, WHITE)
            c.put(x, h - 2, (206, 214, 230))
    for x in range(w):
        c.put(x, 0, edge)
        c.put(x, h - 1, edge)
    for y in range(h):
        c.put(0, y, edge)
        c.put(w - 1, y, edge)
    # Softened corners read well on the dark header and on the pale body alike.
    corner = mix(edge, (150, 162, 192), 0.6)
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        c.put(x, y, corner)
    return c


def make_check(ticked):
    s = 12
    c = Canvas(s, s, PANEL_TOP)
    if ticked:
        c.cover(lambda x, y: in_round_rect(x, y, 0, 0, s, s, 2.0), TEAL, 6)
        c.cover(
            lambda x, y: in_round_rect(x, y, 1, 1, s - 1, s - 1, 1.2),
            lambda x, y: mix((44, 160, 160), TEAL, y / s),
            6,
        )

        def tick(x, y):
            d = min(seg_dist(x, y, 2.8, 6.2, 5.0, 8.6), seg_dist(x, y, 5.0, 8.6, 9.3, 3.4))
            return d <= 0.95

        c.cover(tick, WHITE, 6)
    else:
        c.cover(lambda x, y: in_round_rect(x, y, 0, 0, s, s, 2.0), CONTROL_EDGE, 6)
        c.cover(
            lambda x, y: in_round_rect(x, y, 1, 1, s - 1, s - 1, 1.2),
            lambda x, y: mix((232, 236, 244), WHITE, y / 5.0),
            6,
        )
    return c


def make_option(selected):
    s = 12
    c = Canvas(s, s, PANEL_TOP)
    ring = TEAL if selected else CONTROL_EDGE
    c.cover(lambda x, y: math.hypot(x - 6, y - 6) <= 6.0, ring, 6)
    c.cover(
        lambda x, y: math.hypot(x - 6, y - 6) <= 5.0,
        lambda x, y: mix((232, 236, 244), WHITE, y / 6.0),
        6,
    )
    if selected:
        c.cover(
            lambda x, y: math.hypot(x - 6, y - 6) <= 2.9,
            lambda x, y: mix((40, 158, 158), (16, 104, 112), y / s),
            6,
        )
    return c


def make_close():
    s = 21
    # Sits at the top right of the header band; its corners blend into the band there.
    c = Canvas(s, s)
    c.paint(lambda x, y: header_colour(MAIN_WIDTH - 30 + x, 7 + y, MAIN_WIDTH, HEADER_HEIGHT))
    c.cover(lambda x, y: in_round_rect(x, y, 0, 0, s, s, 4.0), (150, 214, 214), 6)
    c.cover(
        lambda x, y: in_round_rect(x, y, 1, 1, s - 1, s - 1, 3.2),
        lambda x, y: mix((46, 56, 118), INDIGO_DEEP, y / s),
        6,
    )

    def cross(x, y):
        a = seg_dist(x, y, 6.5, 6.5, 14.5, 14.5)
        b = seg_dist(x, y, 14.5, 6.5, 6.5, 14.5)
        return min(a, b) <= 1.15

    c.cover(cross, WHITE, 6)
    return c


# ---------------------------------------------------------------- icons
#
# Shapes are given in unit coordinates (0..1 across the icon, v downwards) so that
# the 16 and 32 pixel images come from one drawing.


def shield_half_width(v, grow=0.0):
    top, shoulder, tip = 0.07, 0.50, 0.96
    if v < top - grow or v > tip + grow:
        return -1.0
    if v <= shoulder:
        return 0.40 + grow
    t = (v - shoulder) / (tip - shoulder)
    return 0.40 * math.cos(min(1.0, t) * math.pi / 2) ** 0.75 + grow


def in_shield(u, v, grow=0.0):
    hw = shield_half_width(v, grow)
    if hw < 0:
        return False
    dx = abs(u - 0.5)
    if dx > hw:
        return False
    # Rounded upper corners.
    r = 0.12 + grow
    top = 0.07 - grow
    cx = 0.5 + (hw - r) * (1 if u > 0.5 else -1)
    if v < top + r and dx > hw - r:
        return math.hypot(u - cx, v - (top + r)) <= r
    return True


# Each feather: a tapering stroke along a quadratic curve (root, bend, tip), the
# top one longest, so together they read as a wing swept up and to the right.
FEATHERS = (
    ((0.22, 0.48), (0.48, 0.42), (0.82, 0.14), 0.12),
    ((0.22, 0.61), (0.52, 0.57), (0.78, 0.35), 0.11),
    ((0.22, 0.74), (0.50, 0.72), (0.68, 0.56), 0.10),
)


def feather_points(root, bend, tip, steps=16):
    pts = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        pts.append((a * root[0] + b * bend[0] + c * tip[0], a * root[1] + b * bend[1] + c * tip[1]))
    return pts


FEATHER_PATHS = [(feather_points(r, b, t), w) for r, b, t, w in FEATHERS]


@functools.lru_cache(maxsize=None)
def in_wing(u, v):
    for pts, width in FEATHER_PATHS:
        n = len(pts) - 1
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[i + 1]
            dx, dy = bx - ax, by - ay
            s = ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)
            s = min(1.0, max(0.0, s))
            t = (i + s) / n
            # Full width near the root, narrowing to a point at the tip.
            half = width * (1.0 - t ** 2.2) * 0.5 + 0.008
            if math.hypot(u - (ax + s * dx), v - (ay + s * dy)) <= half:
                return True
    # The shoulder that joins the feathers.
    return math.hypot((u - 0.24) / 0.08, (v - 0.61) / 0.16) <= 1.0


def in_slash(u, v, extra=0.0):
    return seg_dist(u, v, 0.14, 0.14, 0.86, 0.86) <= 0.075 + extra


def shield_fill(u, v, top, bottom):
    c = mix(top, bottom, (v - 0.07) / 0.89)
    # Lighter left edge, as if lit from the upper left.
    return mix(c, WHITE, 0.18 * smoothstep(0.25, 0.0, u - 0.1))


def icon_layers(style, glow=0.0):
    """Returns fn(u, v) -> (r, g, b, a) for one sample of the icon."""
    if style == "enabled":
        top, bottom, rim, wing = (50, 62, 150), TEAL, INDIGO_DEEP, WHITE
    elif style == "disabled":
        top, bottom = grey((150, 156, 170)), grey((112, 118, 132))
        rim, wing = (88, 88, 88), (246, 246, 246)
    else:  # "blocked": red flash of strength glow
        top = mix((50, 62, 150), (250, 90, 90), glow)
        bottom = mix(TEAL, (190, 20, 34), glow)
        rim, wing = mix(INDIGO_DEEP, (110, 8, 18), glow), WHITE

    def sample(u, v):
        if style == "disabled" and in_slash(u, v):
            return RED + (1.0,)
        if style == "disabled" and in_slash(u, v, 0.05):
            return WHITE + (1.0,)
        if in_shield(u, v, -0.05):
            if in_wing(u, v):
                return wing + (1.0,)
            return shield_fill(u, v, top, bottom) + (1.0,)
        if in_shield(u, v):
            return rim + (1.0,)
        if style == "blocked" and glow > 0.0:
            for step, grow in enumerate((0.025, 0.05, 0.075)):
                if in_shield(u, v, grow):
                    return (255, 70, 60, glow * (0.75 - 0.22 * step))
        return (0, 0, 0, 0.0)

    return sample


def render_icon(sample, size, samples=6):
    """Supersamples a unit-square drawing into size x size straight-alpha pixels."""
    rows = []
    n = samples * samples
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = sample((x + (sx + 0.5) / samples) / size,
                                        (y + (sy + 0.5) / samples) / size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            if acc[3] > 0:
                row.append((acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3] / n))
            else:
                row.append((0.0, 0.0, 0.0, 0.0))
        rows.append(row)
    return rows


def make_icon(path, style, glow=0.0):
    sample = icon_layers(style, glow)
    write_ico(path, [(16, render_icon(sample, 16)), (32, render_icon(sample, 32))])


# ---------------------------------------------------------------- dialog pictures

ABOUT_SIZE = (380, 220)
ABOUT_ICON_AT = (22, 46, 48)  # left, top, size: picIcon on the about box
TIP_SIZE = (420, 260)
TIP_PANEL_SIZE = (392, 164)


def composite(canvas, pixels, x0, y0):
    """Lays straight-alpha pixels onto the canvas at (x0, y0)."""
    for y, row in enumerate(pixels):
        for x, (r, g, b, a) in enumerate(row):
            canvas.blend(x0 + x, y0 + y, (r, g, b), a)


def make_about_icon():
    """The shield on the about box's own body colour, so the picture box shows no seam."""
    left, top, size = ABOUT_ICON_AT
    h = ABOUT_SIZE[1]
    c = Canvas(size, size)
    c.paint(lambda x, y: body_colour(top + y, DIALOG_HEADER_HEIGHT, h))
    composite(c, render_icon(icon_layers("enabled"), size), 0, 0)
    return c


def in_bulb(u, v):
    """A light bulb: round glass over a narrower neck."""
    if math.hypot(u - 0.5, v - 0.38) <= 0.3:
        return True
    return 0.36 <= u <= 0.64 and 0.55 <= v <= 0.74


def bulb_sample(u, v):
    if 0.37 <= u <= 0.63 and 0.76 <= v <= 0.9:
        # The screw base, in bands.
        return ((120, 128, 150) if int(v * 50) % 2 else (170, 178, 196)) + (1.0,)
    if in_bulb(u, v):
        glow = 1.0 - math.hypot(u - 0.42, v - 0.3) / 0.45
        return mix((246, 196, 64), (255, 246, 196), max(0.0, glow)) + (1.0,)
    ring = math.hypot(u - 0.5, v - 0.38)
    if 0.3 < ring <= 0.33 and v < 0.6:
        return (196, 140, 24, 1.0)
    return (0, 0, 0, 0.0)


def make_tip_panel():
    w, h = TIP_PANEL_SIZE
    c = Canvas(w, h)
    c.paint(lambda x, y: mix(PANEL_TOP, PANEL_BOTTOM, y / (h - 1)))
    # A band on the left holds the bulb, the tip's text lies to its right.
    for y in range(1, h - 1):
        for x in range(1, 52):
            c.put(x, y, mix((226, 236, 244), (206, 224, 236), y / h))
    composite(c, render_icon(bulb_sample, 40), 6, 10)
    draw_frame(c, PANEL_EDGE)
    return c


# ---------------------------------------------------------------- sound


def write_chime(path):
    """A soft two-note chime, E6 falling to C6, about 0.4 s."""
    rate = 22050
    length = int(rate * 0.4)
    notes = ((0.0, 1318.51, 0.9), (0.13, 1046.50, 1.0))  # start, pitch, loudness
    samples = [0.0] * length
    for start, freq, loud in notes:
        first = int(start * rate)
        for i in range(first, length):
            t = (i - first) / rate
            attack = 0.5 - 0.5 * math.cos(math.pi * min(1.0, t / 0.006))
            body = math.exp(-t / 0.11)
            partials = (
                math.sin(2 * math.pi * freq * t)
                + 0.25 * math.exp(-t / 0.05) * math.sin(2 * math.pi * 2 * freq * t)
                + 0.06 * math.exp(-t / 0.03) * math.sin(2 * math.pi * 3 * freq * t)
            )
            samples[i] += loud * attack * body * partials
    # Fade the tail to silence so the sound never ends on a click.
    fade = int(rate * 0.05)
    for k in range(fade):
        samples[length - fade + k] *= 0.5 + 0.5 * math.cos(math.pi * (k + 1) / fade)
    peak = max(abs(s) for s in samples)
    scale = 0.55 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(round(s * scale))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


# ---------------------------------------------------------------- main


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: make_art.py <outdir>\n")
        return 2
    out = argv[1]
    folder = os.path.join(out, "folder")
    os.makedirs(folder, exist_ok=True)

    bitmaps = {
        "button_up.bmp": make_button(False),
        "button_down.bmp": make_button(True),
        "check_on.bmp": make_check(True),
        "check_off.bmp": make_check(False),
        "opt_on.bmp": make_option(True),
        "opt_off.bmp": make_option(False),
        "close.bmp": make_close(),
        "bg_main.bmp": make_bg_main(),
        "bg_panel.bmp": make_bg_panel(),
        "bg_dialog.bmp": make_bg_dialog(),
        "bg_welcome.bmp": make_bg_welcome(),
        "bg_about.bmp": make_bg_dialog(*ABOUT_SIZE),
        "bg_tip.bmp": make_bg_dialog(*TIP_SIZE),
        "about_icon.bmp": make_about_icon(),
        "tip_panel.bmp": make_tip_panel(),
    }
    for name, canvas in bitmaps.items():
        write_bmp(os.path.join(out, name), canvas)

    make_icon(os.path.join(out, "hushwing.ico"), "enabled")
    make_icon(os.path.join(folder, "popenabled.ico"), "enabled")
    make_icon(os.path.join(folder, "popdisabled.ico"), "disabled")
    for frame, glow in enumerate((0.7, 1.0, 0.45)):
        make_icon(os.path.join(folder, "blockedanim%d.ico" % frame), "blocked", glow)
    write_chime(os.path.join(folder, "ir_end.wav"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
