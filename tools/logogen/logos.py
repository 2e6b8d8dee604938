#!/usr/bin/env python3
"""The start-up logos of Content/Logos, in the order the application configuration plays
them:

    Studio.png + Studio.xml          the studio's picture, faded in and out (IMAGE)
    Engine*.png + EngineLogo.xml     the engine's emblem built up by key frames, 2000 ms (ANIMATION)
                                     (each clip file with a _HIGH twin placed for 2048 x 1536)
    Logo.ogv + LogoVideo.xml         the publisher's 2 s clip with its sound (VIDEO)

    python3 tools/logogen/logos.py   (from the repository root)

Pictures are drawn with the shared module of tools/imagegen; the clip's frames are piped
to ffmpeg and its sound made with sox (repeatable with SOX_OPTS=-R), so every run writes
the same bytes.
"""
import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "imagegen"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "videogen"))
import drawing as d  # noqa: E402  (re-runs under the system Python when PIL is missing)
import intro_outro  # noqa: E402  (the clip encoder)
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

OUT = os.path.join("Content", "Logos")
# The game areas of the normal and the high set: each has its own clip files (the same
# pictures, placed for its screen).
SCREENS = [("", 1366, 768), ("_HIGH", 2048, 1536)]


def write_text(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)


# ---- the studio: Driftwood Games --------------------------------------------------------

def studio_picture():
    w, h = 500, 300
    img = d.new(w, h)
    cx, cy, r = 250, 100, 84
    # The badge: a sea-green disc with a sand rim.
    disc = d.radial(2 * r, 2 * r, (r * 0.8, r * 0.6), r * 1.3, (70, 150, 150), (14, 52, 64))
    mask = d.mask_shape(2 * r, 2 * r, lambda dr, k: dr.ellipse((0, 0, 2 * r * k - 1, 2 * r * k - 1), fill=255))
    d.fill_mask(img, mask, disc, (cx - r, cy - r))
    rim = d.mask_shape(2 * r, 2 * r, lambda dr, k: dr.ellipse((0, 0, 2 * r * k - 1, 2 * r * k - 1),
                                                             outline=255, width=6 * k))
    d.fill_mask(img, rim, (226, 196, 140), (cx - r, cy - r))

    # Inside the badge: a driftwood branch over two rolling waves and a low sun.
    def motif(dr, k):
        ox, oy = (cx - r) * k, (cy - r) * k
        dr.ellipse((ox + 92 * k, oy + 36 * k, ox + 132 * k, oy + 76 * k), fill=(250, 214, 140, 255))
        for i, (yy, col) in enumerate(((104, (120, 200, 200, 255)), (122, (200, 236, 230, 255)))):
            pts = []
            for s in range(0, 61):
                x = 18 + s * 2.2
                pts.append((ox + x * k, oy + (yy + 6 * math.sin(x / 11.0 + i * 1.7)) * k))
            dr.line(pts, fill=col, width=5 * k, joint="curve")
        branch = [(30, 88), (62, 80), (96, 84), (128, 74), (150, 78)]
        dr.line([(ox + x * k, oy + y * k) for x, y in branch], fill=(150, 104, 62, 255), width=9 * k, joint="curve")
        dr.line([(ox + 96 * k, oy + 84 * k), (ox + 108 * k, oy + 98 * k)], fill=(150, 104, 62, 255), width=5 * k)
        dr.line([(ox + 62 * k, oy + 80 * k), (ox + 54 * k, oy + 66 * k)], fill=(150, 104, 62, 255), width=4 * k)
    img.alpha_composite(d.smooth(w, h, motif))
    # The name, spaced like a wordmark.
    d.text(img, (cx, 222), "D R I F T W O O D", 38, fill=(238, 214, 168), style="serif-bold")
    dr = ImageDraw.Draw(img)
    dr.line([(120, 254), (196, 254)], fill=(226, 196, 140, 255), width=2)
    dr.line([(304, 254), (380, 254)], fill=(226, 196, 140, 255), width=2)
    d.text(img, (cx, 255), "G A M E S", 20, fill=(200, 222, 214), style="sans-bold")
    return d.glow(img, colour=(40, 110, 120), radius=10, strength=0.6)


def studio_clip(screen_w, screen_h):
    w, h = 500, 300
    return """<?xml version="1.0" encoding="windows-1252"?>
<!-- The studio's picture, centred on the %d x %d game area; times in seconds. -->
<StaticImageClip folder="Content/Logos/" fileName="Studio.png">
  <Position x="%d" y="%d"/>
  <Duration fadeIn="0.5" displayTime="1.0" fadeOut="0.5"/>
</StaticImageClip>
""" % (screen_w, screen_h, (screen_w - w) // 2, (screen_h - h) // 2)


# ---- the engine: KGE ----------------------------------------------------------------------

STEEL = (176, 196, 214)
EMBER = (255, 150, 54)


def gear_ring(size=220, teeth=12):
    c = size / 2.0

    def shape(dr, k):
        pts = []
        outer, inner = c - 4, c - 22
        for i in range(teeth * 4):
            a = 2 * math.pi * i / (teeth * 4)
            rr = outer if (i % 4) in (1, 2) else inner
            pts.append(((c + rr * math.cos(a)) * k, (c + rr * math.sin(a)) * k))
        dr.polygon(pts, fill=255)
        hole = c - 42
        dr.ellipse(((c - hole) * k, (c - hole) * k, (c + hole) * k, (c + hole) * k), fill=0)
    mask = d.mask_shape(size, size, shape)
    body = d.vgradient(size, size, [(0.0, (214, 228, 240)), (0.5, STEEL), (1.0, (84, 100, 122))])
    img = d.new(size, size)
    d.fill_mask(img, mask, body)
    return d.outline(img, colour=(34, 42, 56), width=2)


def core(size=120):
    c = size / 2.0

    def shape(dr, k):
        pts = [((c + (c - 6) * math.cos(math.pi / 6 + i * math.pi / 3)) * k,
                (c + (c - 6) * math.sin(math.pi / 6 + i * math.pi / 3)) * k) for i in range(6)]
        dr.polygon(pts, fill=255)
    mask = d.mask_shape(size, size, shape)
    body = d.radial(size, size, (c * 0.8, c * 0.7), c * 1.1, (255, 214, 120), (214, 86, 24))
    img = d.new(size, size)
    d.fill_mask(img, mask, body)
    d.text(img, (c, c + 2), "K", 64, fill=(52, 24, 10), style="serif-bold")
    return d.outline(img, colour=(60, 24, 8), width=2)


def wordmark():
    w, h = 420, 110
    img = d.new(w, h)
    d.text(img, (4, h // 2), "KGE", 96, fill=(232, 238, 246), style="sans-bold", anchor="lm")
    dr = ImageDraw.Draw(img)
    dr.rectangle((10, 98, 226, 102), fill=d.rgba(EMBER))
    return d.shadow(img, offset=(3, 4), blur=4, opacity=140)


def tagline():
    w, h = 420, 40
    img = d.new(w, h)
    d.text(img, (4, h // 2), "A D V E N T U R E   E N G I N E", 19, fill=(150, 170, 196), style="sans", anchor="lm")
    return img


def shine():
    w, h = 70, 160
    img = d.new(w, h)
    band = d.hgradient(w, h, [(0.0, (255, 255, 255, 0)), (0.5, (255, 255, 255, 150)), (1.0, (255, 255, 255, 0))])
    mask = d.mask_shape(w, h, lambda dr, k: dr.polygon([(24 * k, 0), (w * k, 0), (46 * k, h * k), (0, h * k)],
                                                        fill=255))
    d.fill_mask(img, mask, band)
    return img


def key(t, x, y, z, scale=100, angle=0, alpha=255):
    return ('    <KeyFrame TimeStamp="%d" TypeInterpolator="0" Type="0" x="%d" y="%d" z="%d" ScaleX="%d" '
            'ScaleY="%d" Angle="%d" Red="255" Green="255" Blue="255" Alpha="%d"/>' % (t, x, y, z, scale, scale,
                                                                                     angle, alpha))


def engine_scene(screen_w, screen_h):
    # Emblem (220) beside the wordmark (420) with 30 between, centred as one block.
    left = (screen_w - (220 + 30 + 420)) // 2
    top = (screen_h - 220) // 2
    word_x, word_y = left + 250, top + 20
    objects = [
        ("EngineRing.png", [key(0, left, top, 0, 60, -120, 0), key(700, left, top, 0, 100, 0, 255),
                            key(1700, left, top, 0, 100, 20, 255), key(2000, left, top, 0, 100, 30, 0)]),
        ("EngineCore.png", [key(0, left + 50, top + 50, 1, 40, 0, 0), key(300, left + 50, top + 50, 1, 40, 0, 0),
                            key(800, left + 50, top + 50, 1, 100, 0, 255),
                            key(1700, left + 50, top + 50, 1, 100, 0, 255),
                            key(2000, left + 50, top + 50, 1, 100, 0, 0)]),
        ("EngineWord.png", [key(0, word_x + 60, word_y, 2, 100, 0, 0), key(600, word_x + 60, word_y, 2, 100, 0, 0),
                            key(1100, word_x, word_y, 2, 100, 0, 255), key(1700, word_x, word_y, 2, 100, 0, 255),
                            key(2000, word_x, word_y, 2, 100, 0, 0)]),
        ("EngineTagline.png", [key(0, word_x, word_y + 118, 3, 100, 0, 0),
                               key(1000, word_x, word_y + 118, 3, 100, 0, 0),
                               key(1400, word_x, word_y + 118, 3, 100, 0, 255),
                               key(1700, word_x, word_y + 118, 3, 100, 0, 255),
                               key(2000, word_x, word_y + 118, 3, 100, 0, 0)]),
        ("EngineShine.png", [key(0, word_x - 60, word_y - 24, 4, 100, 0, 0),
                             key(1150, word_x - 60, word_y - 24, 4, 100, 0, 0),
                             key(1250, word_x - 40, word_y - 24, 4, 100, 0, 255),
                             key(1650, word_x + 230, word_y - 24, 4, 100, 0, 255),
                             key(1700, word_x + 250, word_y - 24, 4, 100, 0, 0)]),
    ]
    lines = ['<?xml version="1.0" encoding="windows-1252"?>',
             '<!-- The engine\'s logo: the gear turns in, the core lights, the name slides in and a',
             '     shine runs over it; everything fades out at the end. Plays once. -->',
             '<Scene name="EngineLogo" loop="0" length="2000">',
             '  <Screen Width="%d" Height="%d"/>' % (screen_w, screen_h)]
    for name, keys in objects:
        lines.append('  <Object file="%s" type="0">' % name)
        lines.extend(keys)
        lines.append('  </Object>')
    lines.append('</Scene>')
    return "\n".join(lines) + "\n"


# ---- the publisher: Lantern Bay, a 2 s clip with sound -------------------------------------

W, H, FPS, SECONDS = 640, 360, 25, 2
TEXT_SERIF = d.font(46, "serif-bold")
TEXT_SANS = d.font(16, "sans-bold")


def lantern_backdrop():
    img = d.vgradient(W, H, [(0.0, (8, 12, 30)), (0.62, (26, 40, 74)), (0.63, (14, 26, 48)), (1.0, (4, 8, 18))])
    dr = ImageDraw.Draw(img)
    import random
    rng = random.Random(7)
    for _ in range(60):
        x, y = rng.randrange(W), rng.randrange(int(H * 0.55))
        v = rng.randrange(120, 230)
        dr.point((x, y), fill=(v, v, v + 20 if v < 235 else 255, 255))
    # The headland and the tower, dark against the sky.
    dr.polygon([(0, 226), (60, 212), (150, 206), (210, 222), (240, 226), (0, 226)], fill=(6, 8, 16, 255))
    dr.polygon([(118, 208), (142, 208), (136, 130), (124, 130)], fill=(20, 22, 34, 255))
    for y in (150, 172, 194):
        dr.rectangle((121, y, 139, y + 6), fill=(120, 40, 40, 255))
    dr.rectangle((120, 116, 140, 130), fill=(40, 40, 52, 255))
    dr.polygon([(118, 116), (142, 116), (130, 104)], fill=(20, 22, 34, 255))
    return img


BACKDROP = None


def lantern_frame(i):
    global BACKDROP
    if BACKDROP is None:
        BACKDROP = lantern_backdrop()
    n = FPS * SECONDS
    t = i / (n - 1)
    img = BACKDROP.copy()
    # The beam turns towards the viewer: it lowers over the bay and brightens half-way.
    beam = Image.new("L", (W, H), 0)
    bd = ImageDraw.Draw(beam)
    ang = math.radians(14 - 20 * t)
    strength = int(60 + 90 * math.sin(math.pi * t))
    spread = math.radians(3.5)
    lx, ly = 130, 123
    far = 900
    bd.polygon([(lx, ly), (lx + far * math.cos(ang - spread), ly - far * math.sin(ang - spread)),
                (lx + far * math.cos(ang + spread), ly - far * math.sin(ang + spread))], fill=strength)
    beam = beam.filter(ImageFilter.GaussianBlur(6))
    d.fill_mask(img, beam, (255, 236, 170))
    dr = ImageDraw.Draw(img)
    bloom = 7 + int(10 * math.sin(math.pi * t))
    halo = Image.new("L", (W, H), 0)
    ImageDraw.Draw(halo).ellipse((lx - 2 * bloom, ly - 2 * bloom, lx + 2 * bloom, ly + 2 * bloom), fill=150)
    d.fill_mask(img, halo.filter(ImageFilter.GaussianBlur(bloom)), (255, 236, 170))
    dr.ellipse((lx - 7, ly - 7, lx + 7, ly + 7), fill=(255, 240, 190, 255))
    # Glints on the water under the beam.
    for k in range(12):
        x = 150 + k * 38 + int(6 * math.sin(i / 3.0 + k))
        y = 250 + (k * 37) % 90
        a = max(0, int(200 * math.cos(ang - math.atan2(ly - y, x - lx)) ** 40)) if x > lx else 0
        if a:
            dr.line([(x - 8, y), (x + 8, y)], fill=(255, 236, 170, a), width=2)
    # The name comes up after half a second.
    a = max(0.0, min(1.0, (t - 0.25) * 3.0))
    if a > 0:
        layer = d.new(W, H)
        ld = ImageDraw.Draw(layer)
        ld.text((400, 150), "Lantern Bay", font=TEXT_SERIF, anchor="mm", fill=(255, 226, 150, int(255 * a)),
                stroke_width=2, stroke_fill=(10, 14, 30, int(255 * a)))
        ld.text((400, 196), "I N T E R A C T I V E", font=TEXT_SANS, anchor="mm",
                fill=(170, 190, 220, int(255 * a)))
        img.alpha_composite(layer)
    # Fade from and to black.
    edge = min(1.0, i / 6.0, (n - 1 - i) / 6.0)
    return Image.blend(Image.new("RGBA", (W, H), (0, 0, 0, 255)), img, max(0.0, edge)).convert("RGB")


def lantern_sound(path):
    with tempfile.TemporaryDirectory() as tmp:
        swell = os.path.join(tmp, "swell.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", swell, "synth", str(SECONDS),
                        "pinknoise", "lowpass", "700", "fade", "h", "0.6", str(SECONDS), "0.8", "gain", "-n", "-20"],
                       check=True)
        bell = os.path.join(tmp, "bell.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", bell, "synth", "1.5",
                        "pluck", "A4", "pluck", "mix", "E5", "pluck", "mix", "C#6",
                        "fade", "q", "0.005", "1.5", "1.1", "remix", "-", "reverb", "40", "channels", "2", "gain", "-n", "-8", "pad", "0.45", "0"],
                       check=True)
        subprocess.run(["sox", "-m", swell, bell, path, "trim", "0", str(SECONDS)], check=True)


def lantern_clip(out):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        lantern_sound(wav)
        intro_outro.theora_with_sound(out, (W, H), FPS, (lantern_frame(i) for i in range(FPS * SECONDS)), wav,
                                      bitrate="300k")


VIDEO_CLIP = """<?xml version="1.0" encoding="windows-1252"?>
<!-- The publisher's clip with its sound, as wide as the %d x %d game area, centred. -->
<VideoPlayer path="Content/Logos/" fileName="Logo.ogv" renderWidth="%d" renderHeight="%d">
  <Transitions>
    <Enter duration="300" color="Color(0,0,0,255)"/>
    <Leave duration="300" color="Color(0,0,0,255)"/>
  </Transitions>
</VideoPlayer>
"""


def main():
    os.makedirs(OUT, exist_ok=True)
    d.save_png(studio_picture(), os.path.join(OUT, "Studio.png"))
    for suffix, w, h in SCREENS:
        write_text(os.path.join(OUT, "Studio%s.xml" % suffix), studio_clip(w, h))
        write_text(os.path.join(OUT, "EngineLogo%s.xml" % suffix), engine_scene(w, h))
    d.save_png(gear_ring(), os.path.join(OUT, "EngineRing.png"))
    d.save_png(core(), os.path.join(OUT, "EngineCore.png"))
    d.save_png(wordmark(), os.path.join(OUT, "EngineWord.png"))
    d.save_png(tagline(), os.path.join(OUT, "EngineTagline.png"))
    d.save_png(shine(), os.path.join(OUT, "EngineShine.png"))
    lantern_clip(os.path.join(OUT, "Logo.ogv"))
    for suffix, w, h in SCREENS:
        write_text(os.path.join(OUT, "LogoVideo%s.xml" % suffix), VIDEO_CLIP % (w, h, w, w * H // W))


if __name__ == "__main__":
    main()
