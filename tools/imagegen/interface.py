#!/usr/bin/env python3
"""Draws the game's fixed interface pictures (the ones the program lists by path, not the data):
menu buttons, the profiles panel, scene buttons and message window, effect textures, the hint
circles, the in-game interface (journal button, options, help, meter, statues, branch, panels,
inventory bar), the journal book and the navigation arrows. Each picture is drawn for the normal
set and, at its own size, for the "_HIGH" set.

    python3 tools/imagegen/interface.py        (from the repository root)
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing as d  # noqa: E402
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

IMAGES = os.path.join("Content", "Images")

WOOD = (118, 76, 42)
WOOD_DARK = (62, 38, 20)
BRASS = (214, 172, 84)
BRASS_DARK = (120, 86, 32)
PARCH = (238, 224, 188)
PARCH_DARK = (196, 168, 118)
INK = (64, 42, 24)
SEA = (34, 104, 118)
STONE = (150, 144, 132)


def high(folder):
    """'Content/Images/Scene' -> 'Content/Images/Scene_HIGH'."""
    return folder + "_HIGH"


# ---------------------------------------------------------------- building blocks

def wood_plaque(w, h, radius, border, seed, light=0.0):
    """A wooden plaque with a brass rim and transparent corners."""
    grain = d.wood(w, h, d.mix(WOOD, (196, 132, 70), min(1.0, light * 2.2)), seed, plank=max(8, h // 3))
    outer = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius * k, fill=255))
    b = border
    inner = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((b * k, b * k, (w - b) * k - 1, (h - b) * k - 1),
                                                                   max(1, radius - b) * k, fill=255))
    img = d.new(w, h)
    d.fill_mask(img, outer, d.vgradient(w, h, [d.lighter(BRASS, 0.25 + light * 0.5), BRASS_DARK]))
    d.fill_mask(img, inner, grain)
    # inner shade: darker towards the bottom edge
    shade = d.vgradient(w, h, [(0.0, (255, 255, 255, int(40 + 60 * light))), (0.45, (0, 0, 0, 0)), (1.0, (0, 0, 0, 70))])
    d.fill_mask(img, inner, shade)
    return img


def parchment(w, h, seed, edge=(150, 116, 70), vignette=0.35, base=PARCH, blots=PARCH_DARK):
    """Parchment (or another worn surface of the colours given) with a darker rim, opaque."""
    img = d.new(w, h, base)
    img = d.grain(img, seed, 16, 3)
    spots = d.noise_layer(w, h, seed + 1, scale=max(8, min(w, h) // 12))
    blot = Image.new("RGBA", (w, h), d.rgba(blots))
    d.fill_mask(img, spots.point(lambda v: max(0, v - 165)), blot)
    # rim: distance to the border, blurred
    m = Image.new("L", (w, h), 255)
    border = max(4, min(w, h) // 14)
    ImageDraw.Draw(m).rectangle((border, border, w - border - 1, h - border - 1), fill=0)
    m = m.filter(ImageFilter.GaussianBlur(border * 0.8)).point(lambda v: int(v * vignette * 2.2))
    d.fill_mask(img, m, edge)
    return img


def framed_parchment(w, h, frame, radius, seed, **surface):
    """Parchment (or the surface the parchment arguments give) inside a wooden frame with a
    brass line; transparent corners."""
    img = wood_plaque(w, h, radius, max(2, frame // 5), seed)
    inner = parchment(w - 2 * frame, h - 2 * frame, seed + 5, **surface)
    r2 = max(2, radius - frame)
    m = d.mask_shape(inner.width, inner.height,
                     lambda dr, k: dr.rounded_rectangle((0, 0, inner.width * k - 1, inner.height * k - 1), r2 * k, fill=255))
    # a dark groove around the parchment
    groove = d.new(w, h)
    gm = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle(((frame - 2) * k, (frame - 2) * k, (w - frame + 2) * k - 1,
                                                                (h - frame + 2) * k - 1), (r2 + 2) * k, fill=255))
    d.fill_mask(groove, gm, (40, 24, 10, 220))
    img.alpha_composite(groove)
    d.fill_mask(img, m, inner, (frame, frame))
    return img


def polygon_picture(w, h, points, fill, outline=None, width=0):
    """Antialiased polygon; points in picture coordinates."""
    def shape(dr, k):
        dr.polygon(d.scale_pts(points, k), fill=d.rgba(fill))
        if outline:
            dr.line(d.scale_pts(points + points[:1], k), fill=d.rgba(outline), width=int(width * k), joint="curve")
    return d.smooth(w, h, shape)


def arrow_points(w, h, direction, margin=0.18):
    """A block arrow pointing 'up', 'down', 'left' or 'right' inside w x h."""
    m = margin
    pts = [(0.5, m), (1 - m, 0.5), (0.64, 0.5), (0.64, 1 - m), (0.36, 1 - m), (0.36, 0.5), (m, 0.5)]  # up
    rot = {"up": lambda x, y: (x, y), "down": lambda x, y: (x, 1 - y),
           "left": lambda x, y: (y, x), "right": lambda x, y: (1 - y, x)}[direction]
    return [(rot(x, y)[0] * w, rot(x, y)[1] * h) for x, y in pts]


def brass_disc(s, seed, light=0.0):
    """A round brass button s x s with a wooden centre."""
    img = d.new(s, s)
    outer = d.mask_shape(s, s, lambda dr, k: dr.ellipse((0, 0, s * k - 1, s * k - 1), fill=255))
    d.fill_mask(img, outer, d.radial(s, s, (s * 0.35, s * 0.3), s * 0.8, d.lighter(BRASS, 0.4 + light * 0.4), BRASS_DARK))
    b = max(2, s // 9)
    inner = d.mask_shape(s, s, lambda dr, k: dr.ellipse((b * k, b * k, (s - b) * k - 1, (s - b) * k - 1), fill=255))
    d.fill_mask(img, inner, d.radial(s, s, (s * 0.4, s * 0.35), s * 0.7, d.lighter(WOOD, 0.25 + light * 0.3), WOOD_DARK))
    return img


def gear_icon(s, colour):
    """A ship's wheel (the options sign) s x s."""
    def shape(dr, k):
        c = s * k / 2
        r = s * k * 0.30
        for i in range(8):
            a = i * math.pi / 4
            dr.line((c, c, c + math.cos(a) * s * k * 0.46, c + math.sin(a) * s * k * 0.46), fill=d.rgba(colour),
                    width=int(s * k * 0.09))
            ex, ey = c + math.cos(a) * s * k * 0.45, c + math.sin(a) * s * k * 0.45
            dr.ellipse((ex - s * k * 0.06, ey - s * k * 0.06, ex + s * k * 0.06, ey + s * k * 0.06), fill=d.rgba(colour))
        dr.ellipse((c - r, c - r, c + r, c + r), outline=d.rgba(colour), width=int(s * k * 0.09))
        dr.ellipse((c - r * 0.35, c - r * 0.35, c + r * 0.35, c + r * 0.35), fill=d.rgba(colour))
    return d.smooth(s, s, shape)


def star(s, points=4, inner=0.22, colour=(255, 250, 220), seed=0, rot=0.0):
    """A soft sparkle: a pointed star over a glow, on transparency."""
    img = d.radial(s, s, (s / 2, s / 2), s * 0.5, d.rgba(colour, 150), d.rgba(colour, 0))
    pts = []
    for i in range(points * 2):
        a = rot + i * math.pi / points
        r = s * (0.48 if i % 2 == 0 else 0.48 * inner)
        pts.append((s / 2 + math.cos(a) * r, s / 2 + math.sin(a) * r))
    img.alpha_composite(polygon_picture(s, s, pts, colour))
    core = d.radial(s, s, (s / 2, s / 2), s * 0.16, (255, 255, 255, 255), (255, 255, 255, 0))
    img.alpha_composite(core)
    return img


# ---------------------------------------------------------------- menus and profiles

def menu_button(w, h, over):
    img = wood_plaque(w, h, h // 3, max(2, h // 14), seed=11 if not over else 12, light=0.25 if over else 0.0)
    if over:
        rim = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((k, k, (w - 1) * k - 1, (h - 1) * k - 1), (h // 3) * k,
                                                                     outline=255, width=max(1, h // 20) * k))
        d.fill_mask(img, rim, (255, 236, 150))
    return img


def profiles_panel(w, h):
    img = framed_parchment(w, h, max(14, w // 22), max(16, w // 20), seed=21)
    # a compass rose watermark at the top
    s = w // 5
    rose = compass_rose(s, (150, 110, 60, 90))
    d.over(img, rose, ((w - s) // 2, int(h * 0.035)))
    return img


def compass_rose(s, colour):
    def shape(dr, k):
        c = s * k / 2
        for i in range(8):
            a = i * math.pi / 4 - math.pi / 2
            long_ = 0.48 if i % 2 == 0 else 0.30
            p1 = (c + math.cos(a) * s * k * long_, c + math.sin(a) * s * k * long_)
            p2 = (c + math.cos(a + 0.35) * s * k * 0.12, c + math.sin(a + 0.35) * s * k * 0.12)
            p3 = (c + math.cos(a - 0.35) * s * k * 0.12, c + math.sin(a - 0.35) * s * k * 0.12)
            dr.polygon([p1, p2, (c, c), p3], fill=d.rgba(colour))
        dr.ellipse((c - s * k * 0.2, c - s * k * 0.2, c + s * k * 0.2, c + s * k * 0.2), outline=d.rgba(colour),
                   width=max(1, int(s * k * 0.03)))
    return d.smooth(s, s, shape)


def name_input_panel(w, h):
    """The name entry's panel: dark leather in a wooden frame, under the entry's white prompt
    and white name."""
    frame = max(14, w // 28)
    radius = max(16, w // 24)
    img = wood_plaque(w, h, radius, max(2, frame // 5), seed=22)
    inner = d.grain(d.vgradient(w - 2 * frame, h - 2 * frame, [(0.0, (78, 54, 36)), (1.0, (42, 28, 18))]), 27, 8, 2)
    r2 = max(2, radius - frame)
    m = d.mask_shape(inner.width, inner.height,
                     lambda dr, k: dr.rounded_rectangle((0, 0, inner.width * k - 1, inner.height * k - 1), r2 * k, fill=255))
    d.fill_mask(img, m, inner, (frame, frame))
    # the writing line where the name goes
    dr = ImageDraw.Draw(img)
    y = int(h * 0.52)
    dr.rounded_rectangle((int(w * 0.12), y - int(h * 0.09), int(w * 0.88), y + int(h * 0.09)), int(h * 0.04),
                         fill=(24, 16, 10, 230), outline=(182, 142, 72, 255), width=max(1, h // 150))
    return img


def round_arrow_button(s, direction, over):
    img = brass_disc(s, 31, 0.4 if over else 0.0)
    arrow = polygon_picture(s, s, arrow_points(s, s, direction, 0.24), (255, 238, 180) if over else (236, 210, 150),
                            (60, 36, 16), max(1, s / 32))
    img.alpha_composite(arrow)
    return img


def ok_button(w, h, over):
    img = wood_plaque(w, h, h // 3, max(2, h // 14), seed=41, light=0.3 if over else 0.0)
    s = int(h * 0.62)
    tick = d.smooth(s, s, lambda dr, k: dr.line(d.scale_pts([(s * 0.18, s * 0.55), (s * 0.42, s * 0.80), (s * 0.84, s * 0.2)], k),
                                                fill=d.rgba((250, 236, 170) if over else (226, 204, 140)),
                                                width=int(s * 0.16 * k), joint="curve"))
    d.over(img, d.outline(tick, (50, 30, 10), max(1, s // 22)), ((w - s) // 2, (h - s) // 2))
    return img


def name_bar(w, h):
    """The highlight behind the selected profile: a soft golden band."""
    band = d.hgradient(w, h, [(0.0, (255, 214, 120, 0)), (0.15, (255, 214, 120, 170)), (0.85, (255, 214, 120, 170)),
                              (1.0, (255, 214, 120, 0))])
    m = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((0, 0, w * k - 1, h * k - 1), (h // 2) * k, fill=255))
    img = d.new(w, h)
    d.fill_mask(img, m, band)
    line = d.new(w, h)
    ImageDraw.Draw(line).line((w * 0.1, h - 2, w * 0.9, h - 2), fill=(150, 100, 30, 200), width=max(1, h // 24))
    img.alpha_composite(line)
    return img


# ---------------------------------------------------------------- scene

def close_button(s, over):
    img = brass_disc(s, 51, 0.4 if over else 0.0)
    c = (255, 226, 200) if over else (230, 196, 160)

    def cross(dr, k):
        m = s * 0.32
        dr.line((m * k, m * k, (s - m) * k, (s - m) * k), fill=d.rgba(c), width=int(s * 0.12 * k))
        dr.line(((s - m) * k, m * k, m * k, (s - m) * k), fill=d.rgba(c), width=int(s * 0.12 * k))
    img.alpha_composite(d.outline(d.smooth(s, s, cross), (60, 20, 10), 1))
    return img


def message_window(w, h):
    """Dark translucent band with brass edges (the text is white); every pixel keeps alpha > 0."""
    body = d.vgradient(w, h, [(0.0, (30, 22, 14, 215)), (0.5, (18, 12, 8, 225)), (1.0, (30, 22, 14, 215))])
    m = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((0, 0, w * k - 1, h * k - 1), (h // 3) * k, fill=255))
    img = d.new(w, h)
    d.fill_mask(img, m, body)
    edge = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((2 * k, 2 * k, (w - 2) * k - 1, (h - 2) * k - 1), (h // 3 - 2) * k,
                                                                  outline=255, width=max(2, h // 30) * k))
    d.fill_mask(img, edge, BRASS)
    inner = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((h * 0.12 * k, h * 0.12 * k, (w - h * 0.12) * k, (h - h * 0.12) * k),
                                                                   (h // 4) * k, outline=255, width=k))
    d.fill_mask(img, inner, (214, 172, 84, 120))
    # small rosettes at both ends
    for cx in (h * 0.32, w - h * 0.32):
        r = h * 0.12
        ImageDraw.Draw(img).ellipse((cx - r, h / 2 - r, cx + r, h / 2 + r), fill=d.rgba(BRASS), outline=d.rgba(BRASS_DARK))
    return img


def green_marker(s):
    img = d.radial(s, s, (s / 2, s / 2), s * 0.5, (120, 255, 120, 200), (40, 200, 60, 0))
    ring = d.smooth(s, s, lambda dr, k: dr.ellipse((s * 0.22 * k, s * 0.22 * k, s * 0.78 * k, s * 0.78 * k),
                                                    outline=(30, 150, 40, 255), width=int(s * 0.1 * k)))
    img.alpha_composite(ring)
    dot = d.smooth(s, s, lambda dr, k: dr.ellipse((s * 0.38 * k, s * 0.38 * k, s * 0.62 * k, s * 0.62 * k), fill=(210, 255, 200, 255)))
    img.alpha_composite(dot)
    return img


def sparkles(s):
    return [star(s, 4, 0.2, (255, 250, 215), rot=0.0),
            star(s, 4, 0.25, (255, 236, 160), rot=math.pi / 4),
            star(s, 6, 0.35, (230, 245, 255), rot=0.2),
            star(s, 5, 0.3, (255, 220, 140), rot=-0.3)]


def item_pickup_flash(w, h):
    """The find-list flash: a soft golden band, brightest in the middle."""
    band = d.hgradient(w, h, [(0.0, (255, 230, 140, 0)), (0.5, (255, 244, 200, 230)), (1.0, (255, 230, 140, 0))])
    m = d.vgradient(w, h, [(0.0, (0, 0, 0, 0)), (0.5, (255, 255, 255, 255)), (1.0, (0, 0, 0, 0))]).split()[3]
    return d.with_alpha(band, m)


def hint_inner(s):
    img = d.radial(s, s, (s / 2, s / 2), s * 0.5, (255, 250, 220, 0), (255, 250, 220, 0))
    glow_ring = Image.new("L", (s, s), 0)
    ImageDraw.Draw(glow_ring).ellipse((s * 0.16, s * 0.16, s * 0.84, s * 0.84), outline=255, width=max(3, s // 14))
    glow_ring = glow_ring.filter(ImageFilter.GaussianBlur(s / 40))
    d.fill_mask(img, glow_ring, (255, 244, 190))
    core = Image.new("L", (s, s), 0)
    ImageDraw.Draw(core).ellipse((s * 0.2, s * 0.2, s * 0.8, s * 0.8), fill=60)
    d.fill_mask(img, core.filter(ImageFilter.GaussianBlur(s / 10)), (255, 240, 180))
    return img


def hint_outer(s):
    img = d.new(s, s)
    ring = Image.new("L", (s * 4, s * 4), 0)
    dr = ImageDraw.Draw(ring)
    for i in range(12):
        a0 = i * 30 + 4
        dr.arc((s * 0.16, s * 0.16, s * 3.84, s * 3.84), a0, a0 + 20, fill=255, width=int(s * 0.1))
    ring = ring.resize((s, s), Image.LANCZOS)
    d.fill_mask(img, ring.filter(ImageFilter.GaussianBlur(1)), (255, 214, 110))
    d.fill_mask(img, ring, (255, 240, 190))
    return img


# ---------------------------------------------------------------- in-game interface

def book(w, h, light, seed=61):
    """The journal button: a closed leather log book with brass corners."""
    img = d.new(w, h)
    bw, bh = w * 0.70, h * 0.80
    x0, y0 = (w - bw) / 2, (h - bh) / 2
    # pages block (seen at the side)
    pages = d.smooth(w, h, lambda dr, k: dr.rounded_rectangle(((x0 + bw * 0.06) * k, (y0 + bh * 0.05) * k, (x0 + bw * 1.03) * k,
                                                                (y0 + bh * 1.02) * k), 4 * k, fill=(236, 226, 196, 255),
                                                               outline=(150, 130, 96, 255), width=k))
    img.alpha_composite(pages)
    cover = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((x0 * k, y0 * k, (x0 + bw) * k, (y0 + bh * 0.97) * k),
                                                                   int(bh * 0.06) * k, fill=255))
    leather = d.grain(d.radial(w, h, (w * 0.4, h * 0.35), w * 0.6, d.lighter((120, 44, 30), 0.15 + light), (62, 20, 14)), seed, 22, 2)
    d.fill_mask(img, cover, leather)
    dr = ImageDraw.Draw(img)
    # spine band and stitching
    sx = x0 + bw * 0.13
    dr.rectangle((x0, y0 + 2, sx, y0 + bh * 0.97 - 2), fill=d.darker((96, 32, 22), 1 + light))
    for yy in range(int(y0 + 6), int(y0 + bh * 0.95), max(4, int(h / 18))):
        dr.line((sx + 3, yy, sx + 3, yy + max(2, int(h / 40))), fill=(220, 190, 120, 255), width=1)
    # brass corners
    c = max(6, int(bw * 0.14))
    for (cx, cy, fx, fy) in ((x0 + bw, y0, -1, 1), (x0 + bw, y0 + bh * 0.97, -1, -1)):
        dr.polygon([(cx, cy), (cx + fx * c, cy), (cx, cy + fy * c)], fill=d.lighter(BRASS, light), outline=BRASS_DARK)
    # emblem: a compass rose in gold
    s = int(min(bw, bh) * 0.5)
    d.over(img, compass_rose(s, d.lighter((230, 190, 90, 255), light)), (int(x0 + bw * 0.58 - s / 2), int(y0 + bh * 0.48 - s / 2)))
    return d.shadow(img, (max(1, w // 60), max(2, h // 40)), max(2, w // 50), 130)


def journal_button(w, h, state):
    if state == "N":
        return book(w, h, 0.0)
    if state == "O":
        return book(w, h, 0.18)
    return d.glow(book(w, h, 0.3), (255, 226, 120), max(3, w // 24), 1.6)


def tab_button(w, h, face_h, icon, over, seed):
    """Options/help buttons: an opaque face with its sign in the top face_h pixels (all a short
    screen shows), and a plaque below it for the label."""
    img = d.new(w, h)
    plaque = wood_plaque(w - 4, h - face_h // 2 - 2, max(6, h // 6), max(2, h // 24), seed, light=0.25 if over else 0.0)
    d.over(img, plaque, (2, face_h // 2))
    face = wood_plaque(w, face_h, max(4, face_h // 3), max(2, face_h // 9), seed + 1, light=0.3 if over else 0.05)
    d.over(img, face, (0, 0))
    s = int(face_h * 0.8)
    sign = icon(s, (255, 236, 160) if over else (236, 206, 130))
    sign = d.outline(sign, (48, 28, 10), max(1, s // 20))
    d.over(img, sign, ((w - s) // 2, (face_h - s) // 2))
    return img


def question_icon(s, colour):
    img = d.new(s, s)
    d.text(img, (s / 2, s / 2 + s * 0.04), "?", int(s * 0.95), colour, "serif-bold")
    return img


def lamp_icon(s, colour):
    """A lantern: the hint sign."""
    def shape(dr, k):
        c = d.rgba(colour)
        dr.ellipse((s * 0.3 * k, s * 0.2 * k, s * 0.7 * k, s * 0.75 * k), fill=c)
        dr.rectangle((s * 0.38 * k, s * 0.74 * k, s * 0.62 * k, s * 0.9 * k), fill=c)
        dr.arc((s * 0.38 * k, s * 0.02 * k, s * 0.62 * k, s * 0.3 * k), 180, 360, fill=c, width=int(s * 0.07 * k))
    return d.smooth(s, s, shape)


def hint_mg_button(w, h, over):
    img = wood_plaque(w, h, h // 3, max(2, h // 12), 71, light=0.25 if over else 0.0)
    s = int(h * 0.7)
    d.over(img, d.outline(lamp_icon(s, (255, 236, 160) if over else (236, 206, 130)), (48, 28, 10), 1), (int(h * 0.25), (h - s) // 2))
    return img


def statue(w, h, mirror):
    """A little stone sea guardian on a plinth, holding a trident."""
    img = d.new(w, h)
    stone = d.grain(d.radial(w, h, (w * 0.35, h * 0.3), h * 0.9, (196, 190, 176), (92, 88, 80)), 81, 22, 2)

    def body(dr, k):
        p = lambda pts: d.scale_pts([(x * w, y * h) for x, y in pts], k)  # noqa: E731
        dr.rectangle(p([(0.12, 0.86), (0.88, 1.0)])[0] + p([(0.12, 0.86), (0.88, 1.0)])[1], fill=255)
        dr.rectangle(p([(0.2, 0.8), (0.8, 0.87)])[0] + p([(0.2, 0.8), (0.8, 0.87)])[1], fill=255)
        dr.polygon(p([(0.3, 0.8), (0.26, 0.5), (0.34, 0.36), (0.66, 0.36), (0.74, 0.5), (0.7, 0.8)]), fill=255)
        dr.ellipse(p([(0.37, 0.16), (0.63, 0.38)])[0] + p([(0.37, 0.16), (0.63, 0.38)])[1], fill=255)
        dr.polygon(p([(0.36, 0.22), (0.5, 0.08), (0.64, 0.22)]), fill=255)  # crested helmet
        # trident
        dr.rectangle(p([(0.8, 0.12), (0.85, 0.82)])[0] + p([(0.8, 0.12), (0.85, 0.82)])[1], fill=255)
        for tx in (0.74, 0.825, 0.91):
            dr.polygon(p([(tx - 0.03, 0.16), (tx, 0.04), (tx + 0.03, 0.16)]), fill=255)
        dr.rectangle(p([(0.72, 0.15), (0.93, 0.19)])[0] + p([(0.72, 0.15), (0.93, 0.19)])[1], fill=255)
        dr.polygon(p([(0.66, 0.42), (0.84, 0.5), (0.82, 0.56), (0.64, 0.5)]), fill=255)  # arm
    m = d.mask_shape(w, h, body)
    d.fill_mask(img, m, stone)
    # carved lines
    dr = ImageDraw.Draw(img)
    dr.line((w * 0.2, h * 0.86, w * 0.8, h * 0.86), fill=(70, 66, 60, 255), width=max(1, h // 80))
    dr.line((w * 0.5, h * 0.4, w * 0.5, h * 0.78), fill=(110, 104, 96, 200), width=max(1, w // 60))
    img = d.outline(img, (40, 36, 30), max(1, w // 60))
    return img.transpose(Image.Transpose.FLIP_LEFT_RIGHT) if mirror else img


def meter_base(s):
    """The hint meter: a brass-rimmed glass with a compass face, empty."""
    img = d.new(s, s)
    outer = d.mask_shape(s, s, lambda dr, k: dr.ellipse((s * 0.04 * k, s * 0.04 * k, s * 0.96 * k, s * 0.96 * k), fill=255))
    d.fill_mask(img, outer, d.radial(s, s, (s * 0.35, s * 0.3), s * 0.8, d.lighter(BRASS, 0.35), BRASS_DARK))
    glass = d.mask_shape(s, s, lambda dr, k: dr.ellipse((s * 0.14 * k, s * 0.14 * k, s * 0.86 * k, s * 0.86 * k), fill=255))
    d.fill_mask(img, glass, d.radial(s, s, (s * 0.45, s * 0.4), s * 0.5, (52, 70, 80), (14, 22, 30)))
    d.over(img, compass_rose(int(s * 0.6), (120, 150, 160, 120)), (int(s * 0.2), int(s * 0.2)))
    shine = d.mask_shape(s, s, lambda dr, k: dr.ellipse((s * 0.24 * k, s * 0.18 * k, s * 0.56 * k, s * 0.36 * k), fill=70))
    d.fill_mask(img, shine, (255, 255, 255))
    return d.shadow(img, (0, max(1, s // 40)), max(2, s // 30), 110)


def meter_stage(s, stage):
    """Stage pictures lie over the base: the glass fills with light from the bottom."""
    img = d.new(s, s)
    level = {1: 0.36, 2: 0.58, 3: 0.84, 4: 1.0}[stage]
    top = s * (0.86 - 0.72 * level)
    fillm = Image.new("L", (s * 4, s * 4), 0)
    dr = ImageDraw.Draw(fillm)
    dr.ellipse((s * 0.56, s * 0.56, s * 3.44, s * 3.44), fill=255)
    dr.rectangle((0, 0, s * 4, top * 4), fill=0)
    fillm = fillm.resize((s, s), Image.LANCZOS)
    colour = d.vgradient(s, s, [(0.0, (255, 244, 180)), (1.0, (255, 170, 40))])
    if stage == 4:
        colour = d.radial(s, s, (s / 2, s / 2), s * 0.4, (255, 255, 230), (255, 190, 60))
    d.fill_mask(img, fillm.point(lambda v: v * 200 // 255 if stage < 4 else v), colour)
    if stage == 4:
        img = d.glow(img, (255, 230, 120), max(2, s // 18), 1.3)
        d.over(img, star(int(s * 0.5), 4, 0.2, (255, 255, 240)), (int(s * 0.25), int(s * 0.25)))
    return img


def branch(w, h, clear, seed=91):
    """A leafy branch lying along the bottom right. clear = (x, y): the corner left of x and
    below y stays empty, for the HINT button's face that the branch stands beside."""
    rng = random.Random(seed)
    clear_x, clear_y = clear
    low, high = h * 0.8, min(h * 0.6, clear_y * 0.55)

    def stem_y(x):
        # above the button's face while over it, then down to the bottom right
        t = max(0.0, min(1.0, (x - clear_x) / max(1.0, w - clear_x)))
        return high + (low - high) * (3 * t * t - 2 * t ** 3) + h * 0.04 * math.sin(x / w * 9)

    def in_clear(points):
        return any(x < clear_x + 3 and y > clear_y - 3 for x, y in points)

    def shape(dr, k):
        pts = [(w * t, stem_y(w * t)) for t in [i / 20 for i in range(21)]]
        dr.line(d.scale_pts(pts, k), fill=(84, 56, 30, 255), width=int(max(3, h * 0.09) * k), joint="curve")
        for i in range(2, 20):
            bx, by = pts[i]
            for side in (-1, 1):
                if rng.random() < 0.35:
                    continue
                ang = -math.pi / 2 * side + rng.uniform(-0.5, 0.5) - 0.3
                ln = min(h * rng.uniform(0.25, 0.42), w * rng.uniform(0.06, 0.1))
                lw = ln * 0.36
                cx, cy = bx + math.cos(ang) * ln * 0.5, by + math.sin(ang) * ln * 0.5
                leaf = []
                for j in range(16):
                    t = j / 15 * 2 * math.pi
                    lx, ly = math.cos(t) * ln * 0.5, math.sin(t) * lw * 0.5
                    leaf.append((cx + lx * math.cos(ang) - ly * math.sin(ang), cy + lx * math.sin(ang) + ly * math.cos(ang)))
                g = rng.randint(0, 50)
                if in_clear(leaf):
                    continue
                dr.polygon(d.scale_pts(leaf, k), fill=(50 + g, 110 + g, 40 + g // 2, 255), outline=(30, 60, 20, 255))
    img = d.smooth(w, h, shape)
    return d.shadow(img, (2, 3), 3, 110)


def ho_panel(w, h):
    """Dark leather panel under the find list (the list is centred in it): the entries are
    written in white, and in faded black once found, so the surface is a dark middle tone."""
    img = framed_parchment(w, h, max(8, h // 10), max(10, h // 6), seed=101, edge=(38, 24, 14), vignette=0.3,
                           base=(96, 64, 40), blots=(78, 50, 32))
    return img


def inventory_base(w, h, row, slot, handle_h, seed=111):
    """The inventory bar: a wooden tray with nine recessed slots; a handle tab on top in the
    middle half. Left and right of the tab the picture is transparent (clicks reach the scene)."""
    img = d.new(w, h)
    tab_x0, tab_x1 = w // 4, w // 4 + w // 2
    body_top = handle_h
    # the tab
    tab = wood_plaque(tab_x1 - tab_x0, handle_h * 2, handle_h // 2, max(2, handle_h // 10), seed + 1)
    d.over(img, tab, (tab_x0, 0))
    grip = d.new(w, h)
    gd = ImageDraw.Draw(grip)
    for i in range(3):
        y = handle_h * (0.32 + i * 0.18)
        gd.line((w / 2 - w * 0.05, y, w / 2 + w * 0.05, y), fill=(50, 30, 14, 220), width=max(1, handle_h // 14))
    img.alpha_composite(grip)
    # the tray body
    tray = wood_plaque(w, h - body_top, max(8, h // 8), max(3, h // 40), seed)
    d.over(img, tray, (0, body_top))
    # slots
    sx, sy = row
    sw, sh = slot
    dr = ImageDraw.Draw(img)
    for i in range(9):
        x0 = sx + i * sw + max(2, sw // 18)
        y0 = sy + max(2, sh // 18)
        x1 = sx + (i + 1) * sw - max(2, sw // 18)
        y1 = sy + sh - max(2, sh // 18)
        dr.rounded_rectangle((x0, y0, x1, y1), max(4, sw // 8), fill=(36, 22, 12, 235), outline=d.rgba(BRASS_DARK),
                             width=max(1, sw // 40))
        dr.line((x0 + 4, y1 - 1, x1 - 4, y1 - 1), fill=(190, 150, 80, 160), width=1)
    return img


# ---------------------------------------------------------------- journal

def journal_book(w, h, seed=121):
    """The open book: leather cover with a margin, page block, spine; alpha 0 outside."""
    img = d.new(w, h)
    m = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((w * 0.01 * k, h * 0.01 * k, w * 0.99 * k, h * 0.99 * k),
                                                               int(w * 0.03) * k, fill=255))
    leather = d.grain(d.radial(w, h, (w * 0.5, h * 0.45), w * 0.6, (128, 52, 34), (58, 20, 12)), seed, 20, 2)
    d.fill_mask(img, m, leather)
    # pages block
    pm = d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((w * 0.03 * k, h * 0.05 * k, w * 0.97 * k, h * 0.955 * k),
                                                                int(w * 0.012) * k, fill=255))
    pages = parchment(w, h, seed + 3, vignette=0.25)
    d.fill_mask(img, pm, pages)
    # gutter shadow
    g = d.hgradient(w, h, [(0.0, (0, 0, 0, 0)), (0.44, (0, 0, 0, 0)), (0.5, (60, 30, 10, 150)), (0.56, (0, 0, 0, 0)), (1.0, (0, 0, 0, 0))])
    d.fill_mask(img, pm, g)
    # page edges at the bottom
    dr = ImageDraw.Draw(img)
    for i in range(4):
        y = h * 0.955 - i * max(2, h // 160)
        dr.line((w * 0.05, y, w * 0.47, y), fill=(170, 146, 104, 255), width=1)
        dr.line((w * 0.53, y, w * 0.95, y), fill=(170, 146, 104, 255), width=1)
    # brass corners of the cover
    c = int(w * 0.05)
    for cx, cy, fx, fy in ((w * 0.01, h * 0.01, 1, 1), (w * 0.99, h * 0.01, -1, 1), (w * 0.01, h * 0.99, 1, -1), (w * 0.99, h * 0.99, -1, -1)):
        dr.polygon([(cx, cy), (cx + fx * c, cy), (cx, cy + fy * c)], fill=d.rgba(BRASS), outline=d.rgba(BRASS_DARK))
    # ribbon
    dr.polygon([(w * 0.52, h * 0.9), (w * 0.545, h * 0.9), (w * 0.545, h * 1.0), (w * 0.5325, h * 0.975), (w * 0.52, h * 1.0)],
               fill=(150, 26, 30, 255))
    return img


def journal_page(w, h, seed, left):
    """Page background: light parchment fading to transparent at the edges (lies on the book)."""
    img = parchment(w, h, seed, vignette=0.2)
    m = Image.new("L", (w, h), 0)
    b = max(6, w // 30)
    ImageDraw.Draw(m).rounded_rectangle((b, b, w - b, h - b), b, fill=255)
    m = m.filter(ImageFilter.GaussianBlur(b / 2))
    img = d.with_alpha(img, m.point(lambda v: v * 235 // 255))
    # a faint ruled border and a corner flourish
    dr = ImageDraw.Draw(img)
    dr.rectangle((b * 2, b * 2, w - b * 2, h - b * 2), outline=(170, 140, 96, 110), width=1)
    return img


def journal_arrow(w, h, direction, over):
    """A quill-drawn arrow on a small ribbon."""
    img = d.new(w, h)
    ribbon = d.smooth(w, h, lambda dr, k: dr.rounded_rectangle((w * 0.08 * k, h * 0.2 * k, w * 0.92 * k, h * 0.8 * k),
                                                                int(h * 0.28) * k, fill=d.rgba((150, 36, 30) if not over else (190, 60, 44))))
    img.alpha_composite(ribbon)
    pts = arrow_points(w, h, direction, 0.12)
    # flatten the arrow to the ribbon's height
    pts = [(x, h / 2 + (y - h / 2) * 0.55) for x, y in pts] if direction in ("left", "right") else pts
    img.alpha_composite(polygon_picture(w, h, pts, (250, 232, 170) if over else (230, 204, 140), (60, 20, 10), max(1, h / 40)))
    return img


def journal_highlight(w, h):
    """Hover highlight behind a page arrow."""
    return d.radial(w, h, (w / 2, h / 2), w * 0.5, (255, 236, 160, 150), (255, 236, 160, 0))


def journal_close(s, over):
    return close_button(s, over)


# ---------------------------------------------------------------- navigation arrows

def nav_arrow(s, direction):
    img = d.radial(s, s, (s / 2, s / 2), s * 0.5, (20, 40, 50, 170), (20, 40, 50, 0))
    arrow = polygon_picture(s, s, arrow_points(s, s, direction, 0.2), (240, 226, 180), (40, 28, 14), max(1, s / 32))
    img.alpha_composite(d.shadow(arrow, (0, max(1, s // 32)), max(1, s // 32), 120))
    return img


# ---------------------------------------------------------------- the lists

def pictures():
    """(folder, file name) -> (normal picture, high picture)."""
    P = {}

    def pair(folder, name, normal, high_pic):
        P[(folder, name)] = (normal, high_pic)

    menus = os.path.join(IMAGES, "Menus")
    P[(menus, "BtnN.png")] = (menu_button(156, 40, False), None)
    P[(menus, "BtnO.png")] = (menu_button(156, 40, True), None)
    P[(menus, "BtnHighN.png")] = (menu_button(300, 78, False), None)
    P[(menus, "BtnHighO.png")] = (menu_button(300, 78, True), None)

    prof = os.path.join(menus, "PlayerProfiles")
    pair(prof, "Bg.png", profiles_panel(440, 500), profiles_panel(880, 960))
    pair(prof, "NameInputBg.png", name_input_panel(560, 300), name_input_panel(1100, 560))
    for direction, name in (("up", "ArrowUp"), ("down", "ArrowDown")):
        for state in ("N", "O"):
            pair(prof, name + state + ".png", round_arrow_button(32, direction, state == "O"),
                 round_arrow_button(64, direction, state == "O"))
    for state in ("N", "O"):
        pair(prof, "BtnOk" + state + ".png", ok_button(76, 48, state == "O"), ok_button(120, 80, state == "O"))
    pair(prof, "NameBar.png", name_bar(266, 36), name_bar(511, 52))

    scene = os.path.join(IMAGES, "Scene")
    for state in ("N", "O"):
        pair(scene, "Btn_Close" + state + ".png", close_button(40, state == "O"), close_button(40, state == "O"))
    pair(scene, "MessageWindow.png", message_window(800, 100), message_window(1200, 150))
    pair(scene, "GreenMarker.png", green_marker(40), green_marker(40))

    effects = os.path.join(IMAGES, "Effects")
    for i, (a, b) in enumerate(zip(sparkles(32), sparkles(32))):
        pair(effects, "Sparkle%02d.png" % (i + 1), a, b)
    pair(effects, "ItemPickup_Tex.png", item_pickup_flash(160, 24), item_pickup_flash(294, 24))

    helpf = os.path.join(IMAGES, "Help")
    pair(helpf, "HintAnimTexInner.png", hint_inner(160), hint_inner(160))
    pair(helpf, "HintAnimTexOuter.png", hint_outer(160), hint_outer(160))

    gui = os.path.join(IMAGES, "GameGUI")
    for state in ("N", "O", "H"):
        pair(gui, "Journal" + state + ".png", journal_button(158, 108, state), journal_button(308, 270, state))
    for state in ("N", "O"):
        over = state == "O"
        pair(gui, "Options" + state + ".png", tab_button(126, 56, 22, gear_icon, over, 131),
             tab_button(242, 110, 56, gear_icon, over, 131))
        pair(gui, "Hint" + state + ".png", tab_button(156, 56, 22, question_icon, over, 141),
             tab_button(300, 110, 56, question_icon, over, 141))
        pair(gui, "HintMg" + state + ".png", hint_mg_button(164, 36, over), hint_mg_button(210, 48, over))
    pair(gui, "StatueLeft.png", statue(80, 104, False), statue(160, 200, False))
    pair(gui, "StatueRight.png", statue(80, 104, True), statue(160, 200, True))
    pair(gui, "HintBg.png", meter_base(110), meter_base(200))
    for stage in (1, 2, 3, 4):
        pair(gui, "Hint%02d.png" % stage, meter_stage(110, stage), meter_stage(200, stage))
    # The branch stands over the HINT button's face (the normal set shows only the button's
    # top 22 pixels): that corner stays clear.
    pair(gui, "Branch.png", branch(300, 72, (126, 46)), branch(300, 200, (236, 92)))
    pair(gui, "GUI_HOBackground.png", ho_panel(720, 110), ho_panel(1300, 200))
    pair(gui, "GUI_InventoryBase.png", inventory_base(800, 150, (54, 60), (75, 76), 32),
         inventory_base(1600, 280, (104, 116), (152, 150), 64))

    journal = os.path.join(IMAGES, "Journal")
    pair(journal, "JournalBg.png", journal_book(830, 640), journal_book(1600, 1300))
    pair(journal, "LeftPage.png", journal_page(360, 540, 141, True), journal_page(700, 1080, 141, True))
    pair(journal, "RightPage.png", journal_page(360, 540, 142, False), journal_page(700, 1080, 142, False))
    for direction, name in (("left", "ArrowLeft"), ("right", "ArrowRight")):
        for state in ("N", "O"):
            pair(journal, name + state + ".png", journal_arrow(96, 64, direction, state == "O"),
                 journal_arrow(160, 110, direction, state == "O"))
    pair(journal, "LeftImage.png", journal_highlight(96, 64), journal_highlight(160, 110))
    pair(journal, "RightImage.png", journal_highlight(96, 64), journal_highlight(160, 110))
    for state in ("N", "O"):
        pair(journal, "CloseBtn" + state + ".png", journal_close(56, state == "O"), journal_close(100, state == "O"))

    nav = os.path.join(IMAGES, "NavigationArrowIPad")
    for direction in ("Up", "Down", "Right", "Left"):
        pair(nav, "Navigation_%s.png" % direction, nav_arrow(64, direction.lower()), nav_arrow(128, direction.lower()))
    return P


def main():
    for (folder, name), (normal, high_pic) in pictures().items():
        d.save_png(normal, os.path.join(folder, name))
        if high_pic is not None:
            d.save_png(high_pic, os.path.join(high(folder), name))


if __name__ == "__main__":
    main()
