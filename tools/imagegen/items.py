"""Object pictures (scene items, hidden-object items, inventory and reward pictures), each drawn
at any size on transparency. Shared by the location generator; nothing runs on import.

Every drawer takes (w, h) and returns an RGBA picture; shapes are given in unit coordinates.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing as d  # noqa: E402
from PIL import ImageDraw  # noqa: E402

SS = 4


class Pen:
    """Draws in unit coordinates (0..1 across the picture) on a supersampled canvas."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = d.new(w * SS, h * SS)
        self.dr = ImageDraw.Draw(self.img)

    def p(self, pts):
        return [(x * self.w * SS, y * self.h * SS) for x, y in pts]

    def box(self, x0, y0, x1, y1):
        return (x0 * self.w * SS, y0 * self.h * SS, x1 * self.w * SS, y1 * self.h * SS)

    def lw(self, t):
        return max(1, int(t * min(self.w, self.h) * SS))

    def poly(self, pts, fill, outline=(30, 20, 10), width=0.025):
        self.dr.polygon(self.p(pts), fill=d.rgba(fill))
        if outline:
            self.dr.line(self.p(pts + pts[:1]), fill=d.rgba(outline), width=self.lw(width), joint="curve")

    def ellipse(self, x0, y0, x1, y1, fill, outline=(30, 20, 10), width=0.025):
        self.dr.ellipse(self.box(x0, y0, x1, y1), fill=d.rgba(fill) if fill else None,
                        outline=d.rgba(outline) if outline else None, width=self.lw(width) if outline else 0)

    def rect(self, x0, y0, x1, y1, fill, outline=(30, 20, 10), width=0.025, radius=0.0):
        self.dr.rounded_rectangle(self.box(x0, y0, x1, y1), radius * min(self.w, self.h) * SS, fill=d.rgba(fill) if fill else None,
                                  outline=d.rgba(outline) if outline else None, width=self.lw(width) if outline else 0)

    def line(self, pts, fill, width=0.03):
        self.dr.line(self.p(pts), fill=d.rgba(fill), width=self.lw(width), joint="curve")

    def arc(self, x0, y0, x1, y1, a0, a1, fill, width=0.03):
        self.dr.arc(self.box(x0, y0, x1, y1), a0, a1, fill=d.rgba(fill), width=self.lw(width))

    def done(self, shade=True):
        img = self.img.resize((self.w, self.h), d.Image.LANCZOS)
        if shade:
            # light from the top left: brighten the upper part a little
            g = d.vgradient(self.w, self.h, [(0.0, (255, 255, 255, 40)), (0.5, (255, 255, 255, 0)), (1.0, (0, 0, 0, 40))])
            img.alpha_composite(d.with_alpha(g, img.split()[3]))
        return img


def curve(cx, cy, rx, ry, a0, a1, n=24):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n)) for i in range(n + 1)]


# ---------------------------------------------------------------- story items

def rope(w, h):
    p = Pen(w, h)
    for i, r in enumerate((0.46, 0.36, 0.26, 0.16)):
        p.ellipse(0.5 - r, 0.55 - r * 0.78, 0.5 + r, 0.55 + r * 0.78, None, (110, 80, 40), 0.09)
        p.ellipse(0.5 - r, 0.55 - r * 0.78, 0.5 + r, 0.55 + r * 0.78, None, (206, 170, 110), 0.06)
    for i in range(40):
        a = i / 40 * 2 * math.pi
        for r in (0.46, 0.36, 0.26):
            x, y = 0.5 + r * math.cos(a), 0.55 + r * 0.78 * math.sin(a)
            p.line([(x - 0.015, y - 0.02), (x + 0.015, y + 0.02)], (120, 88, 44), 0.012)
    p.line([(0.62, 0.2), (0.75, 0.08), (0.9, 0.12)], (206, 170, 110), 0.06)
    return p.done()


def crowbar(w, h):
    p = Pen(w, h)
    pts = [(0.1, 0.86), (0.74, 0.22), (0.8, 0.12), (0.9, 0.1), (0.93, 0.16), (0.86, 0.18), (0.82, 0.26), (0.16, 0.92)]
    p.poly(pts, (70, 76, 86), (20, 20, 24), 0.02)
    p.line([(0.14, 0.86), (0.76, 0.24)], (150, 160, 172), 0.015)
    p.poly([(0.08, 0.84), (0.04, 0.9), (0.12, 0.96), (0.18, 0.92)], (170, 40, 30), (40, 10, 8), 0.02)
    return p.done()


def oar(w, h):
    p = Pen(w, h)
    p.line([(0.12, 0.9), (0.68, 0.3)], (90, 58, 30), 0.08)
    p.line([(0.12, 0.9), (0.68, 0.3)], (176, 128, 74), 0.05)
    blade = [(0.62, 0.32), (0.74, 0.14), (0.88, 0.04), (0.96, 0.08), (0.92, 0.22), (0.78, 0.36), (0.68, 0.4)]
    p.poly(blade, (190, 140, 84), (70, 44, 20), 0.02)
    p.line([(0.7, 0.34), (0.9, 0.1)], (150, 104, 58), 0.012)
    p.rect(0.08, 0.86, 0.2, 0.96, (60, 40, 20), None, radius=0.03)
    return p.done()


def sail(w, h):
    p = Pen(w, h)
    p.poly([(0.18, 0.9), (0.2, 0.1), (0.36, 0.16), (0.6, 0.34), (0.82, 0.6), (0.9, 0.9)], (236, 226, 200), (90, 76, 54), 0.02)
    for t in (0.3, 0.5, 0.7):
        p.line([(0.2, 0.1 + 0.8 * t), (0.2 + 0.7 * t, 0.9)], (190, 176, 150), 0.01)
    p.line([(0.18, 0.92), (0.92, 0.92)], (110, 76, 40), 0.05)
    p.line([(0.2, 0.06), (0.18, 0.94)], (110, 76, 40), 0.045)
    return p.done()


def anvil_piece(w, h, part):
    """Two halves of a small iron anvil: A the horn end, B the heel end."""
    p = Pen(w, h)
    if part == "A":
        pts = [(0.08, 0.36), (0.36, 0.3), (0.62, 0.3), (0.62, 0.56), (0.5, 0.6), (0.52, 0.86), (0.34, 0.86),
               (0.38, 0.6), (0.3, 0.5)]
    else:
        pts = [(0.38, 0.3), (0.92, 0.3), (0.9, 0.52), (0.72, 0.58), (0.74, 0.86), (0.54, 0.86), (0.56, 0.6), (0.38, 0.56)]
    p.poly(pts, (84, 88, 96), (24, 24, 28), 0.03)
    p.line([(pts[0][0] + 0.04, 0.34), (pts[2][0] - 0.04 if part == "A" else 0.88, 0.34)], (170, 176, 186), 0.02)
    # a glowing rune line where the halves meet
    x = 0.62 if part == "A" else 0.38
    p.line([(x, 0.32), (x, 0.55)], (255, 160, 60), 0.03)
    return d.glow(p.done(), (255, 150, 50), max(1, w // 30), 0.6)


def coin(w, h):
    p = Pen(w, h)
    p.ellipse(0.08, 0.08, 0.92, 0.92, (214, 170, 60), (110, 76, 20), 0.04)
    p.ellipse(0.2, 0.2, 0.8, 0.8, None, (160, 116, 30), 0.03)
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 0.22 if i % 2 == 0 else 0.1
        pts.append((0.5 + r * math.cos(a), 0.5 + r * math.sin(a)))
    p.poly(pts, (250, 220, 120), (150, 104, 30), 0.015)
    p.arc(0.14, 0.14, 0.86, 0.86, 200, 260, (255, 240, 180), 0.04)
    return p.done()


def rubble(w, h, seed=5):
    rng = random.Random(seed)
    p = Pen(w, h)
    stones = []
    for i in range(26):
        cx = rng.uniform(0.08, 0.92)
        cy = rng.uniform(0.35, 0.92)
        cy = max(cy, 0.3 + abs(cx - 0.5) * 0.9)
        r = rng.uniform(0.07, 0.16)
        stones.append((cy, cx, r))
    for cy, cx, r in sorted(stones):
        n = rng.randint(5, 8)
        pts = [(cx + r * math.cos(a) * rng.uniform(0.7, 1.1), cy + r * 0.7 * math.sin(a) * rng.uniform(0.7, 1.1))
               for a in [i / n * 2 * math.pi for i in range(n)]]
        g = rng.randint(-20, 20)
        p.poly(pts, (150 + g, 140 + g, 122 + g), (60, 54, 46), 0.012)
    return p.done()


def crate_box(w, h, seed, base=(150, 104, 58)):
    """A wooden crate seen from the front: planks, a rim, a diagonal brace and two nails."""
    crate = d.wood(w, h, base, seed, plank=max(6, h // 4))
    dr = ImageDraw.Draw(crate)
    bw = max(3, w // 10)
    dr.rectangle((0, 0, w - 1, h - 1), outline=(60, 38, 18), width=bw // 2 + 1)
    dr.line((0, 0, w, h), fill=d.darker(base, 0.64), width=bw)
    dr.rectangle((0, 0, w - 1, bw), fill=d.darker(base, 0.73))
    dr.rectangle((0, h - bw, w - 1, h - 1), fill=d.darker(base, 0.73))
    for nx in (bw, w - bw * 2):
        dr.ellipse((nx, bw // 4, nx + bw // 2, bw // 4 + bw // 2), fill=(60, 60, 66))
    return crate


def crates_fg(w, h):
    """Foreground crates and a barrel (decoration in front of the scene)."""
    img = d.new(w, h)
    for (x0, y0, cw, ch, seed) in ((0.0, 0.22, 0.46, 0.78, 1), (0.4, 0.44, 0.4, 0.56, 2), (0.06, 0.0, 0.34, 0.3, 3)):
        d.over(img, crate_box(int(cw * w), int(ch * h), seed), (int(x0 * w), int(y0 * h)))
    p = Pen(w, h)
    p.rect(0.8, 0.34, 0.99, 1.0, (120, 76, 40), (50, 30, 14), 0.02, radius=0.06)
    for y in (0.42, 0.66, 0.9):
        p.line([(0.8, y), (0.99, y)], (70, 70, 76), 0.03)
    img.alpha_composite(p.done(False))
    return img


def awning(w, h):
    """The striped awning hanging over the market stall (decoration, click-through)."""
    p = Pen(w, h)
    n = 9
    for i in range(n):
        x0, x1 = i / n, (i + 1) / n
        col = (180, 40, 40) if i % 2 == 0 else (240, 226, 196)
        p.poly([(x0, 0.0), (x1, 0.0), (x1, 0.62), ((x0 + x1) / 2, 0.82), (x0, 0.62)], col, (90, 30, 20), 0.008)
    p.line([(0, 0.02), (1, 0.02)], (90, 56, 30), 0.04)
    return p.done()


# ---------------------------------------------------------------- hidden objects

def apple(w, h, hue=0):
    p = Pen(w, h)
    col = (196, 36, 30) if hue == 0 else (120, 170, 40)
    p.ellipse(0.1, 0.22, 0.9, 0.94, col, (70, 14, 10), 0.03)
    p.ellipse(0.22, 0.32, 0.42, 0.5, d.lighter(col, 0.5), None)
    p.line([(0.5, 0.3), (0.54, 0.06)], (80, 50, 20), 0.05)
    p.poly([(0.54, 0.14), (0.8, 0.04), (0.7, 0.2)], (60, 140, 40), (20, 60, 10), 0.015)
    return p.done()


def key(w, h):
    p = Pen(w, h)
    p.ellipse(0.04, 0.3, 0.4, 0.7, None, (120, 86, 24), 0.14)
    p.ellipse(0.04, 0.3, 0.4, 0.7, None, (220, 180, 80), 0.08)
    p.rect(0.38, 0.44, 0.96, 0.56, (220, 180, 80), (120, 86, 24), 0.02)
    p.rect(0.8, 0.56, 0.86, 0.76, (220, 180, 80), (120, 86, 24), 0.02)
    p.rect(0.9, 0.56, 0.96, 0.7, (220, 180, 80), (120, 86, 24), 0.02)
    return p.done()


def fish(w, h):
    p = Pen(w, h)
    body = curve(0.45, 0.5, 0.38, 0.26, 0, 2 * math.pi, 40)
    p.poly([(0.78, 0.5), (0.98, 0.22), (0.94, 0.5), (0.98, 0.78)], (90, 130, 150), (30, 50, 60), 0.02)
    p.poly(body, (130, 170, 186), (30, 50, 60), 0.02)
    for x in (0.36, 0.48, 0.6):
        p.arc(x - 0.08, 0.34, x + 0.08, 0.66, -60, 60, (90, 130, 150), 0.015)
    p.ellipse(0.16, 0.38, 0.26, 0.5, (250, 250, 250), (20, 20, 20), 0.015)
    p.ellipse(0.19, 0.41, 0.23, 0.47, (10, 10, 10), None)
    return p.done()


def hat(w, h):
    p = Pen(w, h)
    p.ellipse(0.02, 0.56, 0.98, 0.9, (60, 50, 70), (20, 16, 24), 0.02)
    p.poly([(0.24, 0.7), (0.28, 0.2), (0.5, 0.1), (0.72, 0.2), (0.76, 0.7)], (70, 58, 84), (20, 16, 24), 0.02)
    p.rect(0.25, 0.56, 0.75, 0.68, (160, 40, 40), None)
    p.line([(0.7, 0.58), (0.9, 0.22)], (240, 236, 220), 0.03)
    return p.done()


def boot(w, h):
    p = Pen(w, h)
    p.poly([(0.3, 0.04), (0.62, 0.04), (0.62, 0.62), (0.94, 0.74), (0.96, 0.92), (0.26, 0.92), (0.28, 0.5)],
           (110, 70, 36), (40, 24, 10), 0.025)
    p.rect(0.26, 0.88, 0.96, 0.96, (50, 32, 16), None)
    p.rect(0.28, 0.04, 0.64, 0.16, (140, 94, 50), (40, 24, 10), 0.02)
    return p.done()


def cup(w, h):
    p = Pen(w, h)
    p.arc(0.6, 0.3, 0.96, 0.7, -90, 90, (200, 200, 206), 0.07)
    p.poly([(0.08, 0.2), (0.74, 0.2), (0.66, 0.9), (0.16, 0.9)], (210, 210, 220), (70, 70, 80), 0.02)
    p.ellipse(0.08, 0.12, 0.74, 0.28, (120, 70, 40), (70, 70, 80), 0.02)
    p.line([(0.2, 0.5), (0.62, 0.5)], (60, 90, 160), 0.04)
    return p.done()


def bell(w, h):
    p = Pen(w, h)
    p.poly([(0.5, 0.06), (0.72, 0.16), (0.78, 0.6), (0.94, 0.82), (0.06, 0.82), (0.22, 0.6), (0.28, 0.16)],
           (200, 156, 60), (100, 70, 20), 0.025)
    p.ellipse(0.42, 0.78, 0.58, 0.94, (150, 110, 40), (80, 50, 10), 0.02)
    p.ellipse(0.44, 0.0, 0.56, 0.12, None, (100, 70, 20), 0.03)
    p.line([(0.32, 0.24), (0.28, 0.62)], (250, 226, 150), 0.03)
    return p.done()


def vase(w, h, tint=0):
    p = Pen(w, h)
    col = (180, 90, 50) if tint == 0 else (60, 110, 140)
    pts = curve(0.5, 0.6, 0.42, 0.34, -math.pi * 0.1, math.pi * 1.1, 30)
    p.poly([(0.36, 0.04), (0.64, 0.04), (0.6, 0.2)] + pts + [(0.4, 0.2)], col, (50, 24, 12), 0.02)
    p.line([(0.14, 0.56), (0.86, 0.56)], (30, 20, 14), 0.04)
    p.line([(0.18, 0.66), (0.82, 0.66)], (240, 210, 150), 0.02)
    return p.done()


def mask(w, h):
    p = Pen(w, h)
    p.poly(curve(0.5, 0.42, 0.42, 0.4, math.pi, 2 * math.pi, 20) + [(0.9, 0.5), (0.7, 0.9), (0.5, 0.98), (0.3, 0.9), (0.1, 0.5)],
           (214, 174, 70), (100, 70, 20), 0.025)
    p.ellipse(0.24, 0.36, 0.42, 0.48, (30, 20, 10), None)
    p.ellipse(0.58, 0.36, 0.76, 0.48, (30, 20, 10), None)
    p.line([(0.4, 0.74), (0.5, 0.78), (0.6, 0.74)], (100, 70, 20), 0.03)
    p.line([(0.5, 0.5), (0.46, 0.64), (0.54, 0.64)], (150, 110, 40), 0.025)
    return p.done()


def scroll(w, h):
    p = Pen(w, h)
    p.rect(0.16, 0.2, 0.84, 0.8, (236, 220, 176), (120, 96, 60), 0.02)
    for x in (0.1, 0.9):
        p.rect(x - 0.08, 0.12, x + 0.08, 0.88, (206, 186, 140), (120, 96, 60), 0.02, radius=0.06)
    for y in (0.34, 0.46, 0.58, 0.68):
        p.line([(0.26, y), (0.74, y)], (120, 96, 70), 0.015)
    p.rect(0.44, 0.4, 0.56, 0.6, (160, 30, 30), None, radius=0.04)
    return p.done()


def dagger(w, h):
    p = Pen(w, h)
    p.poly([(0.5, 0.02), (0.6, 0.14), (0.58, 0.62), (0.42, 0.62), (0.4, 0.14)], (200, 206, 216), (60, 64, 74), 0.02)
    p.line([(0.5, 0.06), (0.5, 0.6)], (240, 244, 250), 0.015)
    p.rect(0.22, 0.6, 0.78, 0.68, (200, 160, 60), (90, 60, 20), 0.02, radius=0.03)
    p.rect(0.44, 0.68, 0.56, 0.9, (100, 50, 30), (40, 20, 10), 0.02)
    p.ellipse(0.41, 0.88, 0.59, 0.99, (200, 160, 60), (90, 60, 20), 0.02)
    return p.done()


def ring(w, h):
    p = Pen(w, h)
    p.ellipse(0.12, 0.3, 0.88, 0.96, None, (120, 86, 24), 0.16)
    p.ellipse(0.12, 0.3, 0.88, 0.96, None, (230, 190, 80), 0.1)
    p.poly([(0.5, 0.04), (0.68, 0.2), (0.5, 0.36), (0.32, 0.2)], (80, 200, 120), (20, 80, 40), 0.02)
    return p.done()


def feather(w, h):
    p = Pen(w, h)
    vane = [(0.2, 0.92)] + [(0.5 + 0.32 * math.sin(t * math.pi) * (1 - t * 0.3), 0.9 - 0.86 * t) for t in [i / 16 for i in range(17)]]
    vane += [(0.5 - 0.26 * math.sin(t * math.pi), 0.04 + 0.86 * t) for t in [i / 16 for i in range(1, 17)]]
    p.poly(vane, (60, 120, 150), (20, 50, 70), 0.015)
    p.line([(0.2, 0.98), (0.5, 0.5), (0.56, 0.04)], (236, 230, 210), 0.02)
    for t in (0.3, 0.5, 0.7):
        p.line([(0.5, 0.9 - 0.8 * t), (0.74, 0.8 - 0.8 * t)], (30, 80, 100), 0.01)
    return p.done()


def skull(w, h):
    p = Pen(w, h)
    p.ellipse(0.12, 0.04, 0.88, 0.74, (230, 224, 204), (90, 84, 70), 0.025)
    p.rect(0.3, 0.6, 0.7, 0.92, (230, 224, 204), (90, 84, 70), 0.025, radius=0.06)
    p.ellipse(0.24, 0.36, 0.44, 0.56, (40, 30, 24), None)
    p.ellipse(0.56, 0.36, 0.76, 0.56, (40, 30, 24), None)
    p.poly([(0.5, 0.58), (0.45, 0.68), (0.55, 0.68)], (40, 30, 24), None)
    for x in (0.38, 0.46, 0.54, 0.62):
        p.line([(x, 0.76), (x, 0.9)], (90, 84, 70), 0.015)
    return p.done()


def oil_lamp(w, h):
    p = Pen(w, h)
    p.poly([(0.06, 0.62), (0.3, 0.48), (0.7, 0.48), (0.96, 0.4), (0.86, 0.6), (0.7, 0.8), (0.3, 0.8)], (190, 140, 60),
           (90, 60, 20), 0.025)
    p.arc(0.0, 0.5, 0.2, 0.78, 90, 270, (150, 104, 40), 0.05)
    p.poly([(0.9, 0.42), (0.94, 0.08), (0.98, 0.42)], (255, 200, 60), (220, 120, 20), 0.015)
    p.rect(0.36, 0.8, 0.64, 0.9, (150, 104, 40), (90, 60, 20), 0.02)
    return d.glow(p.done(), (255, 200, 90), max(1, w // 20), 0.5)


def inv_icon(draw, s):
    """An inventory picture: the object on a transparent square."""
    img = d.new(s, s)
    m = int(s * 0.06)
    d.over(img, draw(s - 2 * m, s - 2 * m), (m, m))
    return d.shadow(img, (1, 2), 2, 100)


def reward_picture(draw, s):
    """A reward picture: the object over a soft golden glow."""
    img = d.radial(s, s, (s / 2, s / 2), s * 0.5, (255, 236, 160, 170), (255, 236, 160, 0))
    m = int(s * 0.12)
    d.over(img, d.shadow(draw(s - 2 * m, s - 2 * m), (2, 3), 3, 120), (m, m))
    return img
