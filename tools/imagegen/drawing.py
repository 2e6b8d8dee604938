"""Shared drawing helpers for the picture generators under tools/ (python3-PIL).

    import os, sys
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))   # beside this file
    import drawing as d

Everything is deterministic: randomness only through random.Random(seed), so running a
generator twice writes the same bytes (the content check regenerates and compares).
Colours are (r, g, b) or (r, g, b, a) tuples; pictures are RGBA PIL images.
"""
import math
import os
import random
import sys

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont
except ImportError:  # a Python of its own (pyenv, venv) without the Debian package: use the system one
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
FONTS = {
    "serif": "DejaVuSerif.ttf", "serif-bold": "DejaVuSerif-Bold.ttf", "serif-italic": "DejaVuSerif-Italic.ttf",
    "serif-bold-italic": "DejaVuSerif-BoldItalic.ttf", "serif-condensed": "DejaVuSerifCondensed.ttf",
    "sans": "DejaVuSans.ttf", "sans-bold": "DejaVuSans-Bold.ttf", "sans-oblique": "DejaVuSans-Oblique.ttf",
}


def rgba(colour, alpha=None):
    c = tuple(int(v) for v in colour)
    if len(c) == 3:
        c += (255,)
    if alpha is not None:
        c = c[:3] + (int(alpha),)
    return c


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def darker(c, f=0.7):
    c = rgba(c)
    return (int(c[0] * f), int(c[1] * f), int(c[2] * f), c[3])


def lighter(c, f=0.3):
    return mix(c, (255, 255, 255, rgba(c)[3]), f)


def new(w, h, fill=(0, 0, 0, 0)):
    return Image.new("RGBA", (int(w), int(h)), rgba(fill))


def _stops_colour(stops, t):
    stops = [(s, rgba(c)) for s, c in stops]
    if t <= stops[0][0]:
        return stops[0][1]
    for (s0, c0), (s1, c1) in zip(stops, stops[1:]):
        if t <= s1:
            return mix(c0, c1, (t - s0) / max(1e-9, s1 - s0))
    return stops[-1][1]


def vgradient(w, h, stops):
    """Top-to-bottom gradient; stops is [(0.0, colour), ..., (1.0, colour)] or two colours."""
    if not isinstance(stops[0][1], (tuple, list)):  # two plain colours
        stops = [(0.0, stops[0]), (1.0, stops[1])]
    column = Image.new("RGBA", (1, int(h)))
    for y in range(int(h)):
        column.putpixel((0, y), _stops_colour(stops, y / max(1, h - 1)))
    return column.resize((int(w), int(h)), Image.NEAREST)


def hgradient(w, h, stops):
    return vgradient(h, w, stops).transpose(Image.Transpose.ROTATE_90).transpose(Image.Transpose.FLIP_TOP_BOTTOM)


def radial(w, h, centre, radius, inner, outer):
    """Radial gradient from inner (at centre) to outer (at radius and beyond)."""
    small = 128
    sx, sy = w / small, h / small
    img = Image.new("RGBA", (small, small))
    px = img.load()
    for y in range(small):
        for x in range(small):
            dist = math.hypot((x + 0.5) * sx - centre[0], (y + 0.5) * sy - centre[1]) / max(1, radius)
            px[x, y] = mix(inner, outer, min(1.0, dist))
    return img.resize((int(w), int(h)), Image.BILINEAR)


def noise_layer(w, h, seed, scale=1, lo=0, hi=255):
    """Grey value noise ('L'), cells of `scale` pixels smoothed, deterministic."""
    rng = random.Random(seed)
    cw, ch = max(1, int(w // scale) + 1), max(1, int(h // scale) + 1)
    data = bytes(lo + (b * (hi - lo)) // 255 for b in rng.randbytes(cw * ch))
    small = Image.frombytes("L", (cw, ch), data)
    return small.resize((int(w), int(h)), Image.BICUBIC if scale > 1 else Image.NEAREST)


def grain(img, seed, amount=18, scale=1):
    """Adds light/dark grain so flat fills look painted; keeps alpha."""
    n = noise_layer(img.width, img.height, seed, scale)
    r, g, b, a = img.split()
    offset = n.point(lambda v: int((v - 128) * amount / 128) + 128)
    out = [ImageChops.add(ch, offset, 1, -128) for ch in (r, g, b)]
    return Image.merge("RGBA", out + [a])


def with_alpha(img, mask):
    """img with its alpha multiplied by mask ('L', same size)."""
    r, g, b, a = img.split()
    return Image.merge("RGBA", (r, g, b, ImageChops.multiply(a, mask)))


def over(dst, src, xy=(0, 0)):
    """Alpha-composites src onto dst at xy (may lie partly outside)."""
    x, y = int(xy[0]), int(xy[1])
    layer = Image.new("RGBA", dst.size)
    layer.paste(src, (x, y))
    dst.alpha_composite(layer)
    return dst


def mask_shape(w, h, shape, ss=4):
    """An antialiased 'L' mask: shape(draw, k) draws in white on a canvas k times larger."""
    big = Image.new("L", (int(w) * ss, int(h) * ss), 0)
    shape(ImageDraw.Draw(big), ss)
    return big.resize((int(w), int(h)), Image.LANCZOS)


def fill_mask(dst, mask, fill, xy=(0, 0)):
    """Paints fill (a colour or an image of the mask's size) through mask onto dst."""
    src = fill if isinstance(fill, Image.Image) else Image.new("RGBA", mask.size, rgba(fill))
    return over(dst, with_alpha(src, mask), xy)


def smooth(w, h, draw_fn, ss=4):
    """Draws draw_fn(draw, k) on a transparent canvas k times larger and shrinks it (antialiasing).
    draw_fn gets an ImageDraw.Draw and the factor k to multiply its coordinates by."""
    big = Image.new("RGBA", (int(w) * ss, int(h) * ss))
    draw_fn(ImageDraw.Draw(big), ss)
    return big.resize((int(w), int(h)), Image.LANCZOS)


def scale_pts(points, k):
    return [(x * k, y * k) for x, y in points]


def rounded_box(w, h, radius, fill, outline=None, width=0, ss=4):
    """A w x h rounded rectangle picture with transparent corners."""
    def shape(dr, k):
        dr.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius * k, fill=rgba(fill),
                             outline=rgba(outline) if outline else None, width=int(width * k))
    return smooth(w, h, shape, ss)


def panel(w, h, radius, top, bottom, border, border_width, seed=0, grain_amount=10):
    """Framed panel: gradient body, border, transparent corners."""
    body = vgradient(w, h, [(0.0, top), (1.0, bottom)])
    if grain_amount:
        body = grain(body, seed, grain_amount, 2)
    outer = mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((0, 0, w * k - 1, h * k - 1), radius * k, fill=255))
    bw = border_width
    inner = mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((bw * k, bw * k, (w - bw) * k - 1, (h - bw) * k - 1),
                                                                 max(1, radius - bw) * k, fill=255))
    img = new(w, h)
    fill_mask(img, outer, border)
    fill_mask(img, inner, body)
    # a thin light line inside the border for a bevel
    if bw >= 2:
        hl = mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((bw * k, bw * k, (w - bw) * k - 1, (h - bw) * k - 1),
                                                                  max(1, radius - bw) * k, outline=255, width=k))
        fill_mask(img, hl, lighter(border, 0.45))
    return img


def wood(w, h, base=(120, 78, 42), seed=1, plank=40, vertical=False):
    """Planks with grain lines and dark seams."""
    if vertical:
        return wood(h, w, base, seed, plank).transpose(Image.Transpose.ROTATE_90)
    rng = random.Random(seed)
    img = new(w, h, base)
    dr = ImageDraw.Draw(img)
    y = 0
    while y < h:
        ph = int(plank * rng.uniform(0.8, 1.2))
        shade = rng.uniform(0.82, 1.12)
        c = tuple(min(255, int(v * shade)) for v in rgba(base)[:3])
        dr.rectangle((0, y, w, y + ph), fill=c + (255,))
        for _ in range(max(2, ph // 5)):
            gy = y + rng.uniform(2, ph - 2)
            amp = rng.uniform(0.5, 2.5)
            per = rng.uniform(60, 200)
            ph0 = rng.uniform(0, 6.3)
            gc = darker(c + (255,), rng.uniform(0.72, 0.9))
            pts = [(x, gy + amp * math.sin(x / per * 6.283 + ph0)) for x in range(0, w + 8, 8)]
            dr.line(pts, fill=gc, width=1)
        dr.line((0, y, w, y), fill=darker(c, 0.45), width=2)
        # a knot now and then
        if rng.random() < 0.5:
            kx, ky = rng.uniform(0, w), y + ph / 2
            dr.ellipse((kx - 6, ky - 3, kx + 6, ky + 3), outline=darker(c, 0.55), width=2)
        # plank ends
        x = rng.uniform(0, 200)
        while x < w:
            dr.line((x, y, x, y + ph), fill=darker(c, 0.5), width=2)
            x += rng.uniform(180, 420)
        y += ph
    return grain(img, seed + 7, 14)


def stone(w, h, base=(130, 125, 115), seed=2, block=(70, 36), mortar=(70, 66, 60)):
    """Stone blocks in staggered courses."""
    rng = random.Random(seed)
    img = new(w, h, mortar)
    dr = ImageDraw.Draw(img)
    bw, bh = block
    row = 0
    y = 0
    while y < h:
        x = -(bw // 2 if row % 2 else 0) - rng.randint(0, bw // 3)
        while x < w:
            ww = int(bw * rng.uniform(0.75, 1.25))
            shade = rng.uniform(0.8, 1.15)
            c = tuple(min(255, int(v * shade)) for v in rgba(base)[:3]) + (255,)
            dr.rounded_rectangle((x + 2, y + 2, x + ww - 2, y + bh - 2), 4, fill=c)
            dr.line((x + 3, y + 3, x + ww - 4, y + 3), fill=lighter(c, 0.25), width=1)
            dr.line((x + 3, y + bh - 3, x + ww - 4, y + bh - 3), fill=darker(c, 0.75), width=1)
            x += ww
        y += bh
        row += 1
    return grain(img, seed + 3, 20, 2)


def waves(img, box, colour, spacing=14, amplitude=3, length=60, seed=3, width=2):
    """Short wave strokes across box = (x0, y0, x1, y1), sparser at the top (far away)."""
    rng = random.Random(seed)
    dr = ImageDraw.Draw(img)
    x0, y0, x1, y1 = box
    y = y0 + spacing / 2
    while y < y1:
        depth = (y - y0) / max(1, y1 - y0)
        seg = length * (0.4 + depth)
        x = x0 + rng.uniform(-seg, 0)
        while x < x1:
            n = 8
            amp = amplitude * (0.5 + depth)
            pts = [(x + seg * i / n, y + amp * math.sin(i / n * math.pi)) for i in range(n + 1)]
            a = int(rgba(colour)[3] * (0.5 + 0.5 * depth))
            dr.line(pts, fill=rgba(colour, a), width=max(1, int(width * (0.5 + depth))))
            x += seg * rng.uniform(1.6, 3.0)
        y += spacing * (0.6 + depth)
    return img


def alpha_of(img):
    return img.split()[3]


def outline(img, colour=(20, 14, 8), width=2):
    """Puts a solid outline of `width` px around the opaque parts (the picture grows nothing:
    leave a margin)."""
    a = alpha_of(img)
    grown = a.filter(ImageFilter.MaxFilter(2 * width + 1))
    base = new(img.width, img.height)
    fill_mask(base, grown, colour)
    base.alpha_composite(img)
    return base


def shadow(img, offset=(4, 6), blur=6, opacity=120, colour=(0, 0, 0)):
    """A soft drop shadow behind img (same size: leave a margin)."""
    a = alpha_of(img).point(lambda v: v * opacity // 255)
    a = ImageChops.offset(a, int(offset[0]), int(offset[1])).filter(ImageFilter.GaussianBlur(blur))
    base = new(img.width, img.height)
    fill_mask(base, a, colour)
    base.alpha_composite(img)
    return base


def glow(img, colour=(255, 230, 140), radius=8, strength=1.0):
    """A soft halo of colour around the opaque parts."""
    a = alpha_of(img).filter(ImageFilter.MaxFilter(3)).filter(ImageFilter.GaussianBlur(radius))
    if strength != 1.0:
        a = a.point(lambda v: min(255, int(v * strength)))
    base = new(img.width, img.height)
    fill_mask(base, a, colour)
    base.alpha_composite(img)
    return base


def ground_shadow(img, box, opacity=90, blur=8):
    """A soft dark ellipse (box = x0, y0, x1, y1) composited onto img (contact shadows)."""
    m = Image.new("L", img.size, 0)
    ImageDraw.Draw(m).ellipse(box, fill=opacity)
    fill_mask(img, m.filter(ImageFilter.GaussianBlur(blur)), (0, 0, 0))
    return img


def font(size, style="serif"):
    return ImageFont.truetype(os.path.join(FONT_DIR, FONTS.get(style, style)), int(size))


def text(img, xy, string, size, fill=(255, 255, 255), style="serif", anchor="mm", stroke=0,
         stroke_fill=(0, 0, 0)):
    """Draws text anchored at xy (PIL anchors: 'mm' centre, 'la' left-top...)."""
    dr = ImageDraw.Draw(img)
    dr.text(xy, string, font=font(size, style), fill=rgba(fill), anchor=anchor, stroke_width=int(stroke),
            stroke_fill=rgba(stroke_fill))
    return img


def scaled(img, factor, smooth_resample=True):
    """The picture enlarged (or shrunk) by factor; nearest neighbour keeps hard pixel edges."""
    if factor == 1:
        return img.copy()
    size = (max(1, int(round(img.width * factor))), max(1, int(round(img.height * factor))))
    return img.resize(size, Image.LANCZOS if smooth_resample else Image.NEAREST)


def fit(img, w, h):
    return img.resize((int(w), int(h)), Image.LANCZOS)


def _target(path):
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    return path + ".tmp"


def save_png(img, path):
    """RGBA PNG, written beside the target and renamed over it."""
    tmp = _target(path)
    img.convert("RGBA").save(tmp, "PNG", optimize=True)
    os.replace(tmp, path)


def save_jpeg(img, path, quality=88, subsampling=2):
    """Opaque JPEG (alpha dropped onto black); subsampling 0 keeps full colour resolution."""
    tmp = _target(path)
    flat = Image.new("RGB", img.size, (0, 0, 0))
    rgba_img = img.convert("RGBA")
    flat.paste(rgba_img, mask=rgba_img.split()[3])
    flat.save(tmp, "JPEG", quality=quality, optimize=True, subsampling=subsampling)
    os.replace(tmp, path)


def save_webp(img, path, quality=90):
    """Lossy WebP (VP8): the form the image loader reads."""
    tmp = _target(path)
    img.convert("RGB").save(tmp, "WEBP", quality=quality, method=4)
    os.replace(tmp, path)


def rock(w, h, base=(120, 110, 100), seed=4):
    """Weathered rock: large soft shading, smaller blotches and a few dark cracks."""
    rng = random.Random(seed)
    img = new(w, h, base)
    for scale, amount in ((max(8, min(w, h) // 4), 60), (max(4, min(w, h) // 16), 34), (3, 16)):
        n = noise_layer(w, h, rng.randint(0, 1 << 30), scale)
        offset = n.point(lambda v, a=amount: int((v - 128) * a / 128) + 128)
        r, g, b, a = img.split()
        img = Image.merge("RGBA", [ImageChops.add(c, offset, 1, -128) for c in (r, g, b)] + [a])
    dr = ImageDraw.Draw(img)
    for _ in range(max(3, w * h // 40000)):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        pts = [(x, y)]
        for _ in range(rng.randint(3, 7)):
            x += rng.uniform(-30, 30)
            y += rng.uniform(5, 30)
            pts.append((x, y))
        dr.line(pts, fill=darker(base, 0.45), width=2)
    return img
