#!/usr/bin/env python3
"""The two silent clips of the temple's video pop-ups: Content/Videos/TemplePopup.ogv (the
temple's doors open and light falls on the stones) and StatuePopup.ogv (the statue's eyes
light up and it remembers a ship under full sail).

    python3 tools/videogen/popups.py

4 s each, 640 x 360 at 25 fps, Theora without sound (the pop-ups play their clips silent).
Frames are drawn with python3-PIL and piped to ffmpeg; the subtitle files beside the clips
are written by popups.sh.
"""
import functools
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import intro_outro  # noqa: E402  (the clip encoder; re-runs under the system Python when PIL is missing)
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

W, H, FPS, SECONDS = 640, 360, 25, 4
FRAMES = FPS * SECONDS
OUT = os.path.join(intro_outro.ROOT, "Content", "Videos")


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(len(a)))


def clamp(t):
    return max(0.0, min(1.0, t))


def gradient(top, bottom):
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    for y in range(H):
        d.line([(0, y), (W, y)], fill=lerp(top, bottom, y / (H - 1)))
    return img


def fade_edges(img, i):
    edge = clamp(min(i / 8.0, (FRAMES - 1 - i) / 8.0))
    return Image.blend(Image.new("RGB", (W, H)), img, edge)


# ---- the temple's doors --------------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def temple_backdrop():
    img = gradient((34, 40, 78), (196, 132, 96))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 300, W, H), fill=(70, 84, 56))
    stone, dark = (206, 196, 172), (150, 140, 120)
    d.rectangle((150, 290, 490, 304), fill=dark)           # steps
    d.rectangle((166, 276, 474, 290), fill=stone)
    d.polygon([(150, 112), (320, 52), (490, 112)], fill=stone)   # pediment
    d.polygon([(176, 106), (320, 64), (464, 106)], fill=dark)
    d.rectangle((150, 112, 490, 126), fill=stone)
    for x in (170, 218, 410, 458):                          # columns beside the door
        d.rectangle((x, 126, x + 22, 276), fill=stone)
        d.line([(x + 7, 128), (x + 7, 274)], fill=dark, width=2)
        d.line([(x + 15, 128), (x + 15, 274)], fill=dark, width=2)
    d.rectangle((258, 126, 382, 276), fill=(120, 110, 94))  # the wall around the door
    return img


def temple_frame(i):
    img = temple_backdrop().copy()
    t = i / (FRAMES - 1)
    opening = clamp((t - 0.08) / 0.42)            # the doors swing open over 0.3 s .. 2 s
    glow = clamp((t - 0.1) / 0.5)
    door = (276, 150, 364, 276)
    d = ImageDraw.Draw(img)
    # The light inside, then the light that falls out over the steps.
    d.rectangle(door, fill=lerp((40, 26, 14), (255, 214, 140), glow))
    rays = Image.new("L", (W, H), 0)
    rd = ImageDraw.Draw(rays)
    reach = 60 + 120 * glow
    rd.polygon([(door[0], door[3]), (door[2], door[3]), (door[2] + reach, H), (door[0] - reach, H)],
               fill=int(150 * glow))
    for k in range(5):
        a = math.radians(-60 + 30 * k + 6 * math.sin(i / 9.0 + k))
        cx, cy = 320, 214
        rd.polygon([(cx, cy), (cx + 400 * math.sin(a - 0.06), cy - 400 * math.cos(a - 0.06)),
                    (cx + 400 * math.sin(a + 0.06), cy - 400 * math.cos(a + 0.06))], fill=int(70 * glow))
    rays = rays.filter(ImageFilter.GaussianBlur(8))
    img.paste(Image.new("RGB", (W, H), (255, 226, 160)), (0, 0), rays)
    d = ImageDraw.Draw(img)
    # The two door leaves, narrowing as they turn inwards.
    half = (door[2] - door[0]) // 2
    leaf = max(2, int(half * (1.0 - opening * 0.9)))
    wood = (92, 58, 34)
    d.rectangle((door[0], door[1], door[0] + leaf, door[3]), fill=wood)
    d.rectangle((door[2] - leaf, door[1], door[2], door[3]), fill=wood)
    if leaf > 8:
        d.line([(door[0] + leaf - 4, door[1] + 60), (door[0] + leaf - 4, door[1] + 70)], fill=(220, 180, 90), width=3)
        d.line([(door[2] - leaf + 4, door[1] + 60), (door[2] - leaf + 4, door[1] + 70)], fill=(220, 180, 90), width=3)
    # Dust in the light once the doors stand open.
    rng = random.Random(5)
    for k in range(40):
        x0, y0, speed = rng.uniform(220, 420), rng.uniform(150, 340), rng.uniform(4, 14)
        y = y0 - speed * t * 4
        x = x0 + 6 * math.sin(t * 5 + k)
        a = clamp((t - 0.45) * 3) * rng.uniform(0.4, 1.0)
        if a > 0:
            c = lerp((120, 110, 94), (255, 240, 200), a)
            d.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=c)
    return fade_edges(img, i)


# ---- the statue's memory --------------------------------------------------------------------

@functools.lru_cache(maxsize=None)
def statue_backdrop():
    img = gradient((22, 20, 30), (58, 50, 46))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 310, W, H), fill=(44, 38, 34))
    stone = (118, 116, 112)
    d.rectangle((250, 290, 390, 312), fill=(90, 86, 80))            # plinth
    d.polygon([(262, 290), (282, 170), (358, 170), (378, 290)], fill=stone)   # robe
    d.ellipse((292, 120, 348, 176), fill=stone)                       # head
    d.polygon([(282, 176), (358, 176), (372, 200), (268, 200)], fill=stone)   # shoulders
    d.line([(394, 110), (394, 300)], fill=(100, 98, 94), width=6)     # trident
    for dx in (-12, 0, 12):
        d.line([(394 + dx, 92), (394 + dx, 116)], fill=(100, 98, 94), width=4)
    d.line([(382, 116), (406, 116)], fill=(100, 98, 94), width=4)
    return img


def ship(d, x, y, s, sail, hull, swell):
    d.polygon([(x - 60 * s, y), (x + 60 * s, y), (x + 46 * s, y + 16 * s), (x - 44 * s, y + 16 * s)], fill=hull)
    d.line([(x, y), (x, y - 100 * s)], fill=hull, width=max(1, int(3 * s)))
    belly = 10 * s * swell
    d.polygon([(x - 4, y - 12 * s), (x - 4, y - 96 * s), (x - 52 * s - belly, y - 40 * s)], fill=sail)
    d.polygon([(x + 4, y - 12 * s), (x + 4, y - 90 * s), (x + 48 * s + belly, y - 34 * s)], fill=sail)


def statue_frame(i):
    img = statue_backdrop().copy()
    t = i / (FRAMES - 1)
    eyes = clamp((t - 0.06) / 0.2)
    memory = clamp((t - 0.35) / 0.3)
    d = ImageDraw.Draw(img)
    # The eyes light up; a halo breathes around the head.
    halo = Image.new("L", (W, H), 0)
    ImageDraw.Draw(halo).ellipse((270, 100, 370, 196), fill=int(110 * eyes * (0.8 + 0.2 * math.sin(i / 4.0))))
    img.paste(Image.new("RGB", (W, H), (120, 200, 255)), (0, 0), halo.filter(ImageFilter.GaussianBlur(14)))
    d = ImageDraw.Draw(img)
    eye = lerp((70, 70, 70), (200, 240, 255), eyes)
    d.ellipse((305, 142, 315, 150), fill=eye)
    d.ellipse((325, 142, 335, 150), fill=eye)
    # The memory: a ship under full sail over pale waves, above the statue.
    if memory > 0:
        layer = Image.new("RGB", (W, H), (0, 0, 0))
        ld = ImageDraw.Draw(layer)
        for row in range(6):
            y = 176 + row * 8
            for k in range(4):
                x = 40 + k * 52 + (i * 2 + row * 17) % 52
                ld.arc((x - 20, y - 3, x + 20, y + 4), 200, 340, fill=(90, 140, 190), width=1)
        ship(ld, 120 + 50 * t, 172 + 3 * math.sin(i / 5.0), 0.9, (220, 236, 255), (70, 110, 160),
             0.6 + 0.4 * math.sin(i / 6.0))
        mask = layer.convert("L").point(lambda v: min(255, int(v * 1.2 * memory)))
        img.paste(layer, (0, 0), mask)
    return fade_edges(img, i)


def encode(name, frame_fn):
    out = os.path.join(OUT, name)
    os.makedirs(OUT, exist_ok=True)
    intro_outro.theora_with_sound(out, (W, H), FPS, (frame_fn(i) for i in range(FRAMES)), None, bitrate="260k")
    print(out, os.path.getsize(out))


if __name__ == "__main__":
    encode("TemplePopup.ogv", temple_frame)
    encode("StatuePopup.ogv", statue_frame)
