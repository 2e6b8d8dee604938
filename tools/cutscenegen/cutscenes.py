#!/usr/bin/python3
"""Draws the two cut-scenes: the storm (backdrop, frame, the frames of its video, the
landing animation's pictures) and the epilogue (backdrop and sunset pictures).
Deterministic; the video itself is encoded by generate.sh from the frames written here."""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
FRAMES = sys.argv[2] if len(sys.argv) > 2 else "/tmp/storm-frames"
STORM = os.path.join(ROOT, "Content", "CutScenes", "Storm")
EPILOGUE = os.path.join(ROOT, "Content", "CutScenes", "Epilogue")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
W, H = 1366, 768


def gradient(size, top, bottom):
    w, h = size
    image = Image.new("RGBA", size)
    draw = ImageDraw.Draw(image)
    for y in range(h):
        t = y / max(1, h - 1)
        draw.line([(0, y), (w, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,))
    return image


def save(image, folder, name):
    os.makedirs(folder, exist_ok=True)
    image.save(os.path.join(folder, name), optimize=True)


def waves(draw, width, top, height, colour, seed, phase=0.0, amplitude=10):
    rng = random.Random(seed)
    for row in range(top, top + height, 14):
        offset = rng.uniform(0, 6.28)
        points = [(x, row + amplitude * math.sin(x / 55.0 + offset + phase)) for x in range(0, width + 30, 30)]
        shade = tuple(min(255, c + (row - top) // 12) for c in colour) + (255,)
        draw.line(points, fill=shade, width=4)


def ship(draw, cx, cy, scale, tilt, colour=(30, 22, 16, 255)):
    def rot(x, y):
        a = math.radians(tilt)
        return (cx + (x * math.cos(a) - y * math.sin(a)) * scale, cy + (x * math.sin(a) + y * math.cos(a)) * scale)
    draw.polygon([rot(-60, 0), rot(60, 0), rot(45, 22), rot(-45, 22)], fill=colour)
    draw.line([rot(-10, 0), rot(-10, -80)], fill=colour, width=max(2, int(4 * scale)))
    draw.polygon([rot(-10, -76), rot(30, -40), rot(-10, -30)], fill=(200, 190, 170, 255))


def storm_background():
    image = gradient((W, H), (14, 18, 30), (30, 44, 60))
    draw = ImageDraw.Draw(image)
    waves(draw, W, 520, 248, (24, 40, 56), 20017)
    return image.convert("RGB")


def storm_frame():
    """A carved wooden border with a window of 1024 x 768 at x 171 for the video."""
    image = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 0, 170, H], fill=(60, 38, 22, 255))
    draw.rectangle([1195, 0, W, H], fill=(60, 38, 22, 255))
    for x in (150, 1195):
        draw.rectangle([x, 0, x + 20, H], fill=(110, 74, 40, 255))
    for y in range(30, H, 120):
        for x in (60, 1270):
            draw.ellipse([x, y, x + 36, y + 36], fill=(150, 110, 50, 255), outline=(80, 50, 20, 255), width=3)
    return image


def video_frame(index, count):
    """The storm at sea: 320 x 240, the ship rolling and lightning twice."""
    t = index / count
    flash = index in (12, 13, 31, 32)
    sky = (120, 130, 160) if flash else (20, 24, 40)
    image = gradient((320, 240), sky, (40, 50, 70))
    draw = ImageDraw.Draw(image)
    if flash:
        x = 60 if index < 20 else 240
        draw.line([(x, 0), (x + 12, 40), (x - 6, 70), (x + 10, 110)], fill=(255, 255, 230, 255), width=3)
    rng = random.Random(index)
    for _ in range(40):
        rx, ry = rng.randint(0, 320), rng.randint(0, 240)
        draw.line([(rx, ry), (rx - 4, ry + 12)], fill=(150, 160, 190, 255), width=1)
    ship(draw, 160 + 20 * math.sin(t * 6.28), 150 + 6 * math.sin(t * 12.5), 0.9, 14 * math.sin(t * 12.5))
    waves(draw, 320, 150, 90, (30, 50, 70), 7, phase=t * 12.0, amplitude=7)
    return image.convert("RGB")


def landing_pictures():
    island = Image.new("RGBA", (420, 220), (0, 0, 0, 0))
    draw = ImageDraw.Draw(island)
    draw.ellipse([0, 120, 420, 260], fill=(200, 180, 120, 255))
    draw.polygon([(120, 140), (210, 20), (300, 140)], fill=(90, 110, 80, 255))
    draw.rectangle([190, 60, 230, 140], fill=(210, 200, 170, 255))
    draw.polygon([(180, 60), (210, 30), (240, 60)], fill=(170, 80, 60, 255))
    save(island, STORM, "Island.png")
    boat = Image.new("RGBA", (200, 150), (0, 0, 0, 0))
    ship(ImageDraw.Draw(boat), 100, 110, 1.2, 0, (70, 44, 26, 255))
    save(boat, STORM, "Boat.png")
    calm = gradient((1024, 768), (250, 200, 140), (90, 140, 190))
    calm_draw = ImageDraw.Draw(calm)
    calm_draw.rectangle([0, 500, 1024, 768], fill=(50, 100, 150, 255))
    waves(calm_draw, 1024, 510, 250, (60, 110, 160), 3, amplitude=4)
    save(calm.convert("RGB"), STORM, "CalmSea.png")


def epilogue_pictures():
    image = gradient((W, H), (250, 150, 90), (110, 60, 100))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 480, W, H], fill=(40, 60, 110, 255))
    waves(draw, W, 490, 270, (50, 70, 120), 20019, amplitude=5)
    font = ImageFont.truetype(FONT, 40)
    save(image.convert("RGB"), EPILOGUE, "EpilogueBg.png")
    sun = Image.new("RGBA", (260, 260), (0, 0, 0, 0))
    sun_draw = ImageDraw.Draw(sun)
    sun_draw.ellipse([30, 30, 230, 230], fill=(255, 220, 130, 255))
    save(sun.filter(ImageFilter.GaussianBlur(2)), EPILOGUE, "Sun.png")
    boat = Image.new("RGBA", (200, 150), (0, 0, 0, 0))
    ship(ImageDraw.Draw(boat), 100, 110, 1.2, 0)
    save(boat, EPILOGUE, "HomeBoat.png")
    del font


if __name__ == "__main__":
    save(storm_background(), STORM, "StormBg.png")
    save(storm_frame(), STORM, "StormFrame.png")
    landing_pictures()
    epilogue_pictures()
    os.makedirs(FRAMES, exist_ok=True)
    count = 50
    for index in range(count):
        video_frame(index, count).save(os.path.join(FRAMES, "frame%03d.png" % index))
