#!/usr/bin/env python3
"""Pictures of the front-end screens: main menu, options, delete-profile dialog, credits.

    python3 tools/imagegen/menus.py

Writes below Content/Images/Menus/ (Main, Options, DeleteDialog and their _HIGH twins) and
Content/Images/Credits/. Deterministic: the same run writes the same bytes. The button
plates carry no text: the screens draw their labels with the game's fonts.
"""
import math
import os
import random
import sys

try:
    from PIL import Image, ImageDraw, ImageFilter, ImageFont
except ImportError:  # a Python of its own without the Debian package: use the system one
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SS = 3  # supersampling factor for smooth edges


def out(*parts):
    path = os.path.join(ROOT, "Content", "Images", *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save(img, *parts):
    img.save(out(*parts), optimize=True)


def font(size, name="DejaVuSerif-Bold.ttf"):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), int(size))


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def vgradient(w, h, stops):
    """Vertical gradient through (position 0..1, colour) stops."""
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            if stops[i][0] <= t <= stops[i + 1][0]:
                span = stops[i + 1][0] - stops[i][0]
                c = lerp(stops[i][1], stops[i + 1][1], (t - stops[i][0]) / span if span else 0)
                break
        for x in range(w):
            px[x, y] = c
    return img


def smooth_shape(w, h, draw_fn):
    """A mask drawn at SS times the size and scaled down (anti-aliased edges)."""
    big = Image.new("L", (w * SS, h * SS), 0)
    draw_fn(ImageDraw.Draw(big), SS)
    return big.resize((w, h), Image.LANCZOS)


def paint(dst, mask, colour, xy=(0, 0)):
    layer = Image.new("RGBA", mask.size, colour)
    dst.alpha_composite(Image.composite(layer, Image.new("RGBA", mask.size, (0, 0, 0, 0)), mask), xy)


def plate(w, h, top, bottom, border, radius, glow=None):
    """A rounded button or panel plate with a bevel and an optional outer glow."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    inset = max(2, h // 12) if glow else 0
    body = vgradient(w, h, [(0, top), (1, bottom)])
    mask = smooth_shape(w, h, lambda d, k: d.rounded_rectangle(
        [inset * k, inset * k, (w - inset) * k - 1, (h - inset) * k - 1], radius=radius * k, fill=255))
    if glow:
        halo = mask.filter(ImageFilter.GaussianBlur(inset))
        paint(img, halo, glow)
    img.alpha_composite(Image.composite(body, Image.new("RGBA", (w, h), (0, 0, 0, 0)), mask))
    bw = max(2, h // 20)
    ring = smooth_shape(w, h, lambda d, k: d.rounded_rectangle(
        [inset * k, inset * k, (w - inset) * k - 1, (h - inset) * k - 1], radius=radius * k,
        outline=255, width=bw * k))
    paint(img, ring, border)
    shine = smooth_shape(w, h, lambda d, k: d.rounded_rectangle(
        [(inset + bw * 2) * k, (inset + bw * 2) * k, (w - inset - bw * 2) * k, (h // 2) * k],
        radius=max(1, radius - bw) * k, fill=60))
    paint(img, shine, (255, 255, 255, 255))
    return img


def sea_scene(w, h, seed):
    """Dusk sky, sun, islands, sea with waves and a sailing ship."""
    rnd = random.Random(seed)
    horizon = int(h * 0.58)
    img = vgradient(w, h, [(0.0, (28, 36, 84, 255)), (0.35, (120, 92, 140, 255)),
                           (0.56, (246, 168, 104, 255)), (0.58, (250, 196, 130, 255)),
                           (0.60, (52, 92, 128, 255)), (1.0, (12, 30, 56, 255))])
    # Stars high up.
    d = ImageDraw.Draw(img, "RGBA")
    for _ in range(w * h // 9000):
        x, y = rnd.randrange(w), rnd.randrange(int(h * 0.3))
        v = rnd.randrange(150, 255)
        d.point((x, y), fill=(v, v, v, 255))
    # Sun with a glow, half sunk.
    sun_r = h // 9
    sx, sy = int(w * 0.68), horizon - sun_r // 3
    glow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(glow).ellipse([sx - sun_r * 2, sy - sun_r * 2, sx + sun_r * 2, sy + sun_r * 2], fill=120)
    paint(img, glow.filter(ImageFilter.GaussianBlur(sun_r // 2)), (255, 210, 140, 255))
    sun = smooth_shape(w, h, lambda dd, k: dd.ellipse(
        [(sx - sun_r) * k, (sy - sun_r) * k, (sx + sun_r) * k, (sy + sun_r) * k], fill=255))
    above = Image.new("L", (w, h), 0)
    ImageDraw.Draw(above).rectangle([0, 0, w, horizon], fill=255)
    sun = Image.composite(sun, Image.new("L", (w, h), 0), above)
    paint(img, sun, (255, 232, 170, 255))
    # Islands on the horizon.
    for cx, iw, ih in ((0.12, 0.22, 0.07), (0.3, 0.12, 0.04), (0.9, 0.18, 0.06)):
        pts = []
        for i in range(25):
            t = i / 24
            pts.append((w * (cx - iw / 2 + iw * t),
                        horizon - h * ih * math.sin(math.pi * t) ** 0.7 * (0.8 + 0.2 * math.sin(9 * t + cx * 7))))
        m = smooth_shape(w, h, lambda dd, k, p=pts: dd.polygon([(x * k, y * k) for x, y in p]
                                                               + [(w * (cx + iw / 2) * k, horizon * k)], fill=255))
        paint(img, m, (54, 46, 70, 255))
    # Sun path and waves on the sea.
    d = ImageDraw.Draw(img, "RGBA")
    for row in range(horizon + 4, h, max(3, h // 120)):
        t = (row - horizon) / (h - horizon)
        spread = int(sun_r * (0.6 + 3 * t))
        for _ in range(int(2 + 6 * t)):
            x = sx + rnd.randint(-spread, spread)
            ln = int(6 + 40 * t * rnd.random())
            d.line([(x - ln, row), (x + ln, row)], fill=(255, 214, 150, int(200 * (1 - t) + 40)),
                   width=max(1, int(2 * t + 1)))
        for _ in range(int(w / 160 * (0.4 + t))):
            x = rnd.randrange(w)
            ln = int(10 + 50 * t * rnd.random())
            d.arc([x - ln, row - 3, x + ln, row + 4], 200, 340, fill=(130, 170, 205, int(30 + 70 * t)), width=1)
    # The ship: hull, masts, sails, in silhouette against the sunset.
    ship = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    bx, by, s = int(w * 0.36), horizon + int(h * 0.06), h / 768.0
    hull = [(-150, 0), (150, 0), (120, 38), (-110, 38)]
    masts = [(-60, 0, -60, -230), (40, 0, 40, -270), (120, 0, 170, -60)]
    sails = [[(-130, -40), (10, -40), (0, -210), (-120, -200)],
             [(-40, -50), (120, -50), (110, -250), (-30, -240)],
             [(60, -20), (160, -58), (60, -200)]]

    def P(pt):
        return (bx + pt[0] * s, by + pt[1] * s)

    m = smooth_shape(w, h, lambda dd, k: [dd.polygon([(x * k, y * k) for x, y in map(P, sl)], fill=255)
                                          for sl in sails])
    paint(ship, m, (236, 222, 196, 255))
    m = smooth_shape(w, h, lambda dd, k: dd.polygon([(x * k, y * k) for x, y in map(P, hull)], fill=255))
    paint(ship, m, (52, 30, 22, 255))
    m = smooth_shape(w, h, lambda dd, k: [dd.line([P(a[:2])[0] * k, P(a[:2])[1] * k, P(a[2:])[0] * k,
                                                   P(a[2:])[1] * k], fill=255, width=int(6 * s * k))
                                          for a in masts])
    paint(ship, m, (60, 36, 26, 255))
    flag = [(40, -270), (85, -258), (40, -246)]
    m = smooth_shape(w, h, lambda dd, k: dd.polygon([(x * k, y * k) for x, y in map(P, flag)], fill=255))
    paint(ship, m, (190, 40, 40, 255))
    img.alpha_composite(ship)
    # Reflection of the ship, faint and wavy.
    refl = ship.transpose(Image.FLIP_TOP_BOTTOM).crop((0, h - by - int(38 * s), w, h - by + h))
    r = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    r.alpha_composite(refl, (0, by + int(38 * s)))
    a = r.getchannel("A").point(lambda v: v // 8)
    r.putalpha(a)
    img.alpha_composite(r.filter(ImageFilter.GaussianBlur(max(2, h // 250))))
    img.putalpha(255)  # a background: opaque everywhere
    return img


def title(w, h, text, subtitle):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    size = h * 0.46
    while font(size, "DejaVuSerif-BoldItalic.ttf").getlength(text) > w * 0.92:
        size -= 1
    f = font(size, "DejaVuSerif-BoldItalic.ttf")
    sf = font(h * 0.16, "DejaVuSerif.ttf")
    shadow = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).text((w // 2 + h // 40, int(h * 0.42) + h // 40), text, font=f, anchor="mm",
                                fill=(20, 10, 30, 200))
    img.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(h // 40)))
    gold = vgradient(w, h, [(0, (255, 244, 196, 255)), (0.5, (236, 186, 84, 255)), (1, (170, 110, 40, 255))])
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text((w // 2, int(h * 0.42)), text, font=f, anchor="mm", fill=255)
    ImageDraw.Draw(img).text((w // 2, int(h * 0.42)), text, font=f, anchor="mm", fill=(90, 50, 20, 255),
                             stroke_width=max(2, h // 50), stroke_fill=(90, 50, 20, 255))
    img.alpha_composite(Image.composite(gold, Image.new("RGBA", (w, h), (0, 0, 0, 0)), mask))
    ImageDraw.Draw(img).text((w // 2, int(h * 0.84)), subtitle, font=sf, anchor="mm", fill=(255, 236, 200, 255),
                             stroke_width=1, stroke_fill=(60, 30, 40, 255))
    return img


def gulls(fw, fh, cols, rows):
    """A gull flapping: one frame per wing angle, cut row by row."""
    img = Image.new("RGBA", (fw * cols, fh * rows), (0, 0, 0, 0))
    n = cols * rows
    for i in range(n):
        ang = math.sin(2 * math.pi * i / n) * 0.9
        ox, oy = (i % cols) * fw, (i // cols) * fh
        cx, cy = fw / 2, fh / 2 + fh * 0.1

        def wing(dd, k, side):
            tipx = cx + side * fw * 0.45
            tipy = cy - fh * 0.35 * ang
            midx = cx + side * fw * 0.2
            midy = cy - fh * 0.2 * ang - fh * 0.08
            dd.line([(cx * k, cy * k), (midx * k, midy * k), (tipx * k, tipy * k)], fill=255,
                    width=int(fh * 0.08 * k), joint="curve")

        m = smooth_shape(fw, fh, lambda dd, k: (wing(dd, k, 1), wing(dd, k, -1),
                                                dd.ellipse([(cx - fw * 0.06) * k, (cy - fh * 0.06) * k,
                                                            (cx + fw * 0.06) * k, (cy + fh * 0.08) * k], fill=255)))
        frame = Image.new("RGBA", (fw, fh), (0, 0, 0, 0))
        paint(frame, m, (246, 246, 250, 255))
        edge = m.filter(ImageFilter.MaxFilter(3))
        out_img = Image.new("RGBA", (fw, fh), (0, 0, 0, 0))
        paint(out_img, edge, (40, 40, 60, 255))
        out_img.alpha_composite(frame)
        img.alpha_composite(out_img, (ox, oy))
    return img


def options_panel(w, h):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    r = w // 24
    paper = vgradient(w, h, [(0, (236, 214, 170, 255)), (1, (206, 176, 124, 255))])
    rnd = random.Random(7)
    px = paper.load()
    for _ in range(w * h // 40):
        x, y = rnd.randrange(w), rnd.randrange(h)
        c = px[x, y]
        dv = rnd.randint(-14, 14)
        px[x, y] = (max(0, min(255, c[0] + dv)), max(0, min(255, c[1] + dv)), max(0, min(255, c[2] + dv)), 255)
    mask = smooth_shape(w, h, lambda d, k: d.rounded_rectangle([0, 0, w * k - 1, h * k - 1], radius=r * k,
                                                                fill=255))
    img.alpha_composite(Image.composite(paper, Image.new("RGBA", (w, h), (0, 0, 0, 0)), mask))
    bw = max(4, w // 90)
    ring = smooth_shape(w, h, lambda d, k: d.rounded_rectangle([0, 0, w * k - 1, h * k - 1], radius=r * k,
                                                                outline=255, width=bw * 2 * k))
    paint(img, ring, (92, 56, 28, 255))
    inner = smooth_shape(w, h, lambda d, k: d.rounded_rectangle(
        [bw * 3 * k, bw * 3 * k, (w - bw * 3) * k, (h - bw * 3) * k], radius=(r - bw) * k, outline=255, width=k * 2))
    paint(img, inner, (150, 100, 50, 200))
    # Compass rose watermark.
    rose = smooth_shape(w, h, lambda d, k: [d.polygon([
        ((w / 2 + math.cos(a) * h * 0.3) * k, (h * 0.55 + math.sin(a) * h * 0.3) * k),
        ((w / 2 + math.cos(a + 0.3) * h * 0.06) * k, (h * 0.55 + math.sin(a + 0.3) * h * 0.06) * k),
        ((w / 2) * k, (h * 0.55) * k),
        ((w / 2 + math.cos(a - 0.3) * h * 0.06) * k, (h * 0.55 + math.sin(a - 0.3) * h * 0.06) * k)], fill=255)
        for a in [i * math.pi / 4 for i in range(8)]])
    paint(img, rose.point(lambda v: v * 40 // 255), (120, 70, 30, 255))
    return img


def slider_bar(w, h, colours):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    body = vgradient(w, h, [(0, colours[0]), (1, colours[1])])
    mask = smooth_shape(w, h, lambda d, k: d.rounded_rectangle([0, h * 0.2 * k, w * k - 1, h * 0.8 * k],
                                                                radius=h * 0.3 * k, fill=255))
    img.alpha_composite(Image.composite(body, Image.new("RGBA", (w, h), (0, 0, 0, 0)), mask))
    ring = smooth_shape(w, h, lambda d, k: d.rounded_rectangle([0, h * 0.2 * k, w * k - 1, h * 0.8 * k],
                                                                radius=h * 0.3 * k, outline=255, width=2 * k))
    paint(img, ring, (70, 40, 20, 255))
    return img


def thumb(w, h):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    body = vgradient(w, h, [(0, (250, 230, 160, 255)), (1, (180, 120, 40, 255))])
    mask = smooth_shape(w, h, lambda d, k: d.rounded_rectangle([k, k, (w - 1) * k, (h - 1) * k],
                                                                radius=w * 0.3 * k, fill=255))
    img.alpha_composite(Image.composite(body, Image.new("RGBA", (w, h), (0, 0, 0, 0)), mask))
    ring = smooth_shape(w, h, lambda d, k: d.rounded_rectangle([k, k, (w - 1) * k, (h - 1) * k],
                                                                radius=w * 0.3 * k, outline=255, width=2 * k))
    paint(img, ring, (80, 44, 16, 255))
    return img


def check(w, ticked):
    img = plate(w, w, (250, 240, 214, 255), (214, 190, 146, 255), (92, 56, 28, 255), w // 6)
    if ticked:
        m = smooth_shape(w, w, lambda d, k: d.line([(w * 0.22 * k, w * 0.52 * k), (w * 0.42 * k, w * 0.74 * k),
                                                    (w * 0.8 * k, w * 0.24 * k)], fill=255,
                                                   width=int(w * 0.13 * k), joint="curve"))
        paint(img, m, (30, 110, 40, 255))
        img = Image.alpha_composite(Image.new("RGBA", img.size, (0, 0, 0, 0)), img)
        # The checked picture is drawn over the normal one: only the tick stays opaque.
        tick = Image.new("RGBA", (w, w), (0, 0, 0, 0))
        paint(tick, m, (30, 110, 40, 255))
        return tick
    return img


def credits_background(w, h):
    img = sea_scene(w, h, seed=11)
    dim = Image.new("RGBA", (w, h), (10, 14, 30, 150))
    img.alpha_composite(dim)
    return img


def credits_mask(w, h):
    """Opaque dark bands at top and bottom that fade into a clear window."""
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    px = img.load()
    top, bottom = int(h * 0.16), int(h * 0.84)
    for y in range(h):
        if y < top:
            a = 255 if y < top - 60 else int(255 * (top - y) / 60)
        elif y > bottom:
            a = 255 if y > bottom + 60 else int(255 * (y - bottom) / 60)
        else:
            a = 0
        for x in range(w):
            px[x, y] = (14, 18, 36, a)
    f = font(h * 0.06, "DejaVuSerif-BoldItalic.ttf")
    ImageDraw.Draw(img).text((w // 2, int(h * 0.07)), "Credits", font=f, anchor="mm",
                             fill=(246, 206, 120, 255))
    return img


def dialog_frame(w, h):
    img = plate(w, h, (70, 50, 40, 240), (36, 24, 20, 240), (214, 170, 90, 255), max(8, w // 30))
    return img


def main():
    # Main menu, normal and high.
    for folder, (w, h), k in (("Main", (1366, 768), 1.0), ("Main_HIGH", (2048, 1536), 2.0)):
        save(sea_scene(w, h, seed=3), "Menus", folder, "MainBg.png")
        save(title(int(600 * k), int(160 * k), "The Sample Voyage", "a seafaring adventure"),
             "Menus", folder, "Title.png")
        save(gulls(int(96 * k), int(64 * k), 4, 2), "Menus", folder, "Gull.png")
        bw, bh = int(240 * k), int(48 * k)
        save(plate(bw, bh, (120, 78, 42, 235), (70, 42, 22, 235), (230, 190, 110, 255), bh // 3),
             "Menus", folder, "MenuBtnN.png")
        save(plate(bw, bh, (176, 120, 60, 255), (110, 66, 30, 255), (255, 228, 150, 255), bh // 3,
                   glow=(255, 220, 130, 200)), "Menus", folder, "MenuBtnO.png")
    # Options, normal and high.
    for folder, k in (("Options", 1), ("Options_HIGH", 2)):
        save(options_panel(600 * k, 480 * k), "Menus", folder, "OptionsBg.png")
        save(slider_bar(300 * k, 24 * k, [(90, 60, 36, 255), (140, 100, 60, 255)]), "Menus", folder, "SliderBg.png")
        save(slider_bar(300 * k, 24 * k, [(110, 200, 230, 255), (40, 110, 170, 255)]), "Menus", folder,
             "SliderFill.png")
        save(thumb(24 * k, 32 * k), "Menus", folder, "SliderThumb.png")
        save(check(40 * k, False), "Menus", folder, "CheckN.png")
        save(check(40 * k, True), "Menus", folder, "CheckC.png")
        save(plate(160 * k, 44 * k, (120, 78, 42, 255), (70, 42, 22, 255), (230, 190, 110, 255), 14 * k),
             "Menus", folder, "OptBtnN.png")
        save(plate(160 * k, 44 * k, (176, 120, 60, 255), (110, 66, 30, 255), (255, 228, 150, 255), 14 * k,
                   glow=(255, 220, 130, 200)), "Menus", folder, "OptBtnO.png")
    # Delete-profile dialog, normal and high.
    for folder, k in (("DeleteDialog", 1), ("DeleteDialog_HIGH", 2)):
        save(dialog_frame(556 * k, 297 * k), "Menus", folder, "Frame.png")
        save(plate(156 * k, 48 * k, (120, 78, 42, 255), (70, 42, 22, 255), (230, 190, 110, 255), 14 * k),
             "Menus", folder, "BtnN.png")
        save(plate(156 * k, 48 * k, (176, 120, 60, 255), (110, 66, 30, 255), (255, 228, 150, 255), 14 * k,
                   glow=(255, 220, 130, 200)), "Menus", folder, "BtnO.png")
    # Credits.
    save(credits_background(1366, 768), "Credits", "CreditsBg.png")
    save(credits_mask(1366, 768), "Credits", "CreditsMask.png")


if __name__ == "__main__":
    main()
