#!/usr/bin/env python3
"""Draws the scene-element effects of the sample game: sprite strips (gulls, map icon,
embers, three fish), the cove's fog, the key-frame animations the element asset files
name (with their Scene files), the element asset files themselves (root AnimationElement),
and the small pictures of the renderer tests under tests/data/renderers/.

    python3 tools/imagegen/effects.py        (from the repository root)
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing as d  # noqa: E402  (re-runs under the system Python when PIL is missing)
from PIL import Image, ImageChops, ImageDraw, ImageFilter  # noqa: E402

LOC = os.path.join("Content", "Locations")
TESTS = os.path.join("tests", "data", "renderers")


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(text)


def strip(frames, columns, rows):
    """Frames (equal size) laid out row by row on one sheet."""
    fw, fh = frames[0].size
    sheet = d.new(fw * columns, fh * rows)
    for i, frame in enumerate(frames):
        d.over(sheet, frame, ((i % columns) * fw, (i // columns) * fh))
    return sheet


# ---------------------------------------------------------------- sprite strips

def gull_frame(w, h, phase):
    """A white gull, wings at the phase's height."""
    lift = math.sin(phase * 2 * math.pi) * h * 0.3

    def shape(dr, k):
        cx, cy = w / 2, h * 0.55
        wing = d.rgba((245, 245, 240))
        dr.line(d.scale_pts([(cx - w * 0.42, cy - lift), (cx - w * 0.12, cy - 2), (cx, cy + 2)], k),
                fill=wing, width=int(4 * k), joint="curve")
        dr.line(d.scale_pts([(cx, cy + 2), (cx + w * 0.12, cy - 2), (cx + w * 0.42, cy - lift)], k),
                fill=wing, width=int(4 * k), joint="curve")
        dr.ellipse(((cx - 6) * k, (cy - 3) * k, (cx + 6) * k, (cy + 5) * k), fill=wing)
        dr.ellipse(((cx + 4) * k, (cy - 2) * k, (cx + 9) * k, (cy + 2) * k), fill=d.rgba((250, 190, 40)))
    return d.outline(d.smooth(w, h, shape), (60, 60, 70), 1)


def map_icon_frame(size, i):
    """A rolled map that glows in and out."""
    glow = [0.2, 0.6, 1.0, 0.6][i]
    img = d.radial(size, size, (size / 2, size / 2), size / 2, (255, 230, 140, int(200 * glow)), (255, 230, 140, 0))

    def shape(dr, k):
        dr.rounded_rectangle((14 * k, 20 * k, 50 * k, 44 * k), 4 * k, fill=d.rgba((226, 200, 150)),
                             outline=d.rgba((110, 70, 30)), width=2 * k)
        dr.line((20 * k, 28 * k, 44 * k, 28 * k), fill=d.rgba((150, 40, 40)), width=2 * k)
        dr.line((20 * k, 36 * k, 36 * k, 36 * k), fill=d.rgba((60, 90, 140)), width=2 * k)
    return d.over(img, d.smooth(size, size, shape))


def ember_frame(size, i, rng):
    img = d.new(size, size)
    dr = ImageDraw.Draw(img)
    for _ in range(10):
        x = rng.uniform(8, size - 8)
        y = size - ((rng.uniform(0, size) + i * 10) % size)
        r = rng.uniform(1.5, 3.5)
        dr.ellipse((x - r, y - r, x + r, y + r), fill=d.rgba(d.mix((255, 220, 90), (230, 70, 20), y / size)))
    return d.glow(img, (255, 140, 40), 4, 0.8)


def fish_frame(w, h, body, fin, i):
    """A fish facing right, its tail beating with the frame."""
    beat = [-1, 0, 1][i] * h * 0.18

    def shape(dr, k):
        dr.polygon(d.scale_pts([(w * 0.30, h * 0.5), (w * 0.04, h * 0.16 + beat), (w * 0.10, h * 0.5),
                                (w * 0.04, h * 0.84 + beat)], k), fill=d.rgba(fin))
        dr.ellipse((w * 0.18 * k, h * 0.18 * k, w * 0.94 * k, h * 0.82 * k), fill=d.rgba(body))
        dr.polygon(d.scale_pts([(w * 0.45, h * 0.22), (w * 0.62, h * 0.02), (w * 0.68, h * 0.24)], k),
                   fill=d.rgba(fin))
        dr.ellipse((w * 0.78 * k, h * 0.38 * k, w * 0.84 * k, h * 0.48 * k), fill=d.rgba((20, 20, 30)))
        dr.arc((w * 0.55 * k, h * 0.25 * k, w * 0.75 * k, h * 0.75 * k), 300, 60,
               fill=d.rgba(d.darker(body, 0.75)), width=2 * k)
    return d.outline(d.smooth(w, h, shape), d.darker(body, 0.4), 1)


# name -> body, fin, faces left. A fish's first swim is drawn as the picture is: FishB
# serves the fish that start at the right and swim left first.
FISH = {"FishA": ((240, 150, 40), (250, 200, 80), False),
        "FishB": ((80, 160, 220), (160, 210, 240), True),
        "FishC": ((200, 80, 120), (240, 150, 170), False)}


def fog(w, h, seed):
    """Soft grey-white banks, densest in the middle band and clear at the top and bottom
    edges. Drawn and blurred three pictures wide, then the middle cut out, so that two
    copies side by side join without a seam."""
    rng = random.Random(seed)
    sw, sh = w // 4, h // 4
    mask = Image.new("L", (sw * 3, sh), 0)
    dr = ImageDraw.Draw(mask)
    for _ in range(60):
        x = rng.uniform(0, sw)
        y = rng.gauss(sh * 0.55, sh * 0.18)
        rx = rng.uniform(sw * 0.05, sw * 0.14)
        ry = rng.uniform(sh * 0.08, sh * 0.2)
        v = rng.randint(40, 110)
        for copy in range(3):
            cx = x + copy * sw
            dr.ellipse((cx - rx, y - ry, cx + rx, y + ry), fill=v)
    mask = mask.filter(ImageFilter.GaussianBlur(6)).crop((sw, 0, 2 * sw, sh))
    # Fade out towards the top and bottom edges.
    window = Image.new("L", (1, sh))
    for y in range(sh):
        window.putpixel((0, y), int(255 * math.sin(math.pi * (y + 0.5) / sh)))
    mask = ImageChops.multiply(mask, window.resize((sw, sh)))
    mask = mask.resize((w, h), Image.BILINEAR)
    img = Image.new("RGBA", (w, h), (232, 236, 240, 0))
    img.putalpha(mask)
    return img


# ---------------------------------------------------------------- key-frame animations

def glow_picture(size, colour):
    return d.radial(size, size, (size / 2, size / 2), size / 2, d.rgba(colour, 220), d.rgba(colour, 0))


def flag_picture():
    def shape(dr, k):
        dr.rectangle((0, 0, 4 * k, 90 * k), fill=d.rgba((90, 60, 30)))
        dr.polygon(d.scale_pts([(4, 4), (60, 12), (56, 26), (64, 40), (4, 36)], k), fill=d.rgba((200, 40, 40)))
        dr.ellipse((24 * k, 14 * k, 36 * k, 26 * k), fill=d.rgba((250, 230, 120)))
    return d.outline(d.smooth(66, 92, shape), (50, 20, 10), 1)


def bubble_picture():
    def shape(dr, k):
        dr.ellipse((2 * k, 2 * k, 18 * k, 18 * k), outline=d.rgba((220, 240, 255, 220)), width=2 * k)
        dr.ellipse((6 * k, 5 * k, 9 * k, 8 * k), fill=d.rgba((255, 255, 255, 230)))
    return d.smooth(20, 20, shape)


def flame_picture():
    def shape(dr, k):
        dr.polygon(d.scale_pts([(30, 2), (46, 34), (52, 60), (30, 78), (8, 60), (14, 34)], k),
                   fill=d.rgba((240, 110, 30, 230)))
        dr.polygon(d.scale_pts([(30, 24), (40, 48), (30, 72), (20, 48)], k), fill=d.rgba((255, 220, 90, 240)))
    return d.glow(d.smooth(60, 80, shape), (255, 150, 40), 6, 0.7)


def banner_picture():
    def shape(dr, k):
        dr.rectangle((0, 0, 90 * k, 6 * k), fill=d.rgba((110, 80, 40)))
        dr.polygon(d.scale_pts([(6, 6), (84, 6), (84, 140), (45, 120), (6, 140)], k), fill=d.rgba((40, 60, 150)))
        dr.polygon(d.scale_pts([(45, 30), (60, 60), (45, 90), (30, 60)], k), fill=d.rgba((230, 190, 60)))
    return d.outline(d.smooth(90, 142, shape), (20, 20, 40), 1)


def key_frame(t, x, y, scale=100, alpha=255, angle=0):
    return ('    <KeyFrame TimeStamp="%d" TypeInterpolator="0" Type="0" x="%d" y="%d" z="0" ScaleX="%d" '
            'ScaleY="%d" Angle="%d" Red="255" Green="255" Blue="255" Alpha="%d"/>\n'
            % (t, x, y, scale, scale, angle, alpha))


def scene(name, loop, length, width, height, objects):
    """objects: [(picture file, [key frame lines])]."""
    text = '<?xml version="1.0"?>\n<Scene name="%s" loop="%d" length="%d">\n' % (name, loop, length)
    text += '  <Screen Width="%d" Height="%d"/>\n' % (width, height)
    for picture, frames in objects:
        text += '  <Object file="%s" type="0">\n' % picture + "".join(frames) + "  </Object>\n"
    return text + "</Scene>\n"


def pulse(picture, x, y, length, lo=40, hi=255):
    return (picture, [key_frame(0, x, y, 100, lo), key_frame(length // 2, x, y, 110, hi),
                      key_frame(length, x, y, 100, lo)])


def asset(particle_type, child=""):
    return '<?xml version="1.0"?>\n<AnimationElement particleType="%d">\n%s</AnimationElement>\n' % (
        particle_type, ("  " + child + "\n") if child else "")


# ---------------------------------------------------------------- the sample's files

def sample():
    harbour = os.path.join(LOC, "Harbour")
    frames = [gull_frame(64, 48, i / 8.0) for i in range(8)]
    d.save_png(strip(frames, 4, 2), os.path.join(harbour, "Gulls.png"))
    write_text(os.path.join(harbour, "Gulls.xml"), asset(1, (
        '<StripAnimation textureFileName="Content/Locations/Harbour/Gulls.png" posX="0" posY="0" '
        'frameWidth="64" frameHeight="48" numColumns="4" numRows="2" frameCount="8" frameDuration="120" '
        'scaleX="1.5" scaleY="1.5" randomFrame="true"/>')))
    d.save_png(strip([map_icon_frame(64, i) for i in range(4)], 4, 1), os.path.join(harbour, "MapIconStrip.png"))
    write_text(os.path.join(harbour, "MapIcon.xml"), asset(1, (
        '<StripAnimation textureFileName="Content/Locations/Harbour/MapIconStrip.png" posX="8" posY="8" '
        'frameWidth="64" frameHeight="64" numColumns="4" numRows="1" frameCount="4" frameDuration="150"/>')))
    write_text(os.path.join(harbour, "Sparkles.xml"), asset(3))
    anims = os.path.join(harbour, "Anims")
    d.save_png(glow_picture(160, (255, 220, 120)), os.path.join(anims, "StallGlow.png"))
    write_text(os.path.join(anims, "StallGlow.xml"),
               scene("StallGlow", 1, 1600, 160, 160, [pulse("StallGlow.png", 0, 0, 1600)]))
    write_text(os.path.join(harbour, "StallGlow.xml"), asset(0, (
        '<XMLAnimation fileName="Content/Locations/Harbour/Anims/StallGlow.xml" posX="0" posY="0" '
        'width="160" height="160" displayMode="1"/>')))
    d.save_png(flag_picture(), os.path.join(anims, "Flag.png"))
    write_text(os.path.join(anims, "Flag.xml"), scene("Flag", 1, 1200, 66, 92, [
        ("Flag.png", [key_frame(0, 0, 0, 100, 255, 0), key_frame(600, 0, 0, 100, 255, 4),
                      key_frame(1200, 0, 0, 100, 255, 0)])]))
    write_text(os.path.join(harbour, "Flag.xml"), asset(0, (
        '<XMLAnimation fileName="Content/Locations/Harbour/Anims/Flag.xml" posX="0" posY="0"/>')))

    for folder in ("Wreck", "Cove"):
        place = os.path.join(LOC, folder)
        for name, (body, fin, left) in FISH.items():
            frames = [fish_frame(120, 60, body, fin, i) for i in range(3)]
            if left:
                frames = [f.transpose(Image.Transpose.FLIP_LEFT_RIGHT) for f in frames]
            d.save_png(strip(frames, 3, 1), os.path.join(place, name + ".png"))
            write_text(os.path.join(place, name + ".xml"), asset(1, (
                '<StripAnimation textureFileName="Content/Locations/%s/%s.png" frameWidth="120" frameHeight="60" '
                'numColumns="3" numRows="1" frameCount="3" frameDuration="160" randomFrame="true"/>' % (folder, name))))
    wreck_anims = os.path.join(LOC, "Wreck", "Anims")
    d.save_png(bubble_picture(), os.path.join(wreck_anims, "Bubble.png"))
    write_text(os.path.join(wreck_anims, "Bubbles.xml"), scene("Bubbles", 1, 3000, 80, 240, [
        ("Bubble.png", [key_frame(0, 10, 220, 60, 0), key_frame(300, 12, 200, 70, 220),
                        key_frame(3000, 30, 0, 100, 0)]),
        ("Bubble.png", [key_frame(0, 50, 230, 40, 0), key_frame(1200, 52, 190, 50, 220),
                        key_frame(3000, 40, 20, 80, 0)])]))
    write_text(os.path.join(LOC, "Wreck", "Bubbles.xml"), asset(0, (
        '<XMLAnimation fileName="Content/Locations/Wreck/Anims/Bubbles.xml" posX="0" posY="0"/>')))

    cove = os.path.join(LOC, "Cove")
    d.save_png(fog(1366, 300, 11), os.path.join(cove, "Fog.png"))
    write_text(os.path.join(cove, "Fog.xml"), asset(-1, '<XMLFog fogTexture="Fog.png" transitDuration="40000"/>'))

    forge = os.path.join(LOC, "Forge")
    # Every frame draws the same embers, risen by ten pixels more.
    d.save_png(strip([ember_frame(64, i, random.Random(5)) for i in range(6)], 6, 1),
               os.path.join(forge, "Embers.png"))
    write_text(os.path.join(forge, "Embers.xml"), asset(1, (
        '<StripAnimation textureFileName="Content/Locations/Forge/Embers.png" posX="78" posY="38" '
        'frameWidth="64" frameHeight="64" numColumns="6" numRows="1" frameCount="6" frameDuration="110"/>')))
    forge_anims = os.path.join(forge, "Anims")
    d.save_png(glow_picture(140, (255, 200, 90)), os.path.join(forge_anims, "HelmetGlow.png"))
    write_text(os.path.join(forge_anims, "HelmetGlow.xml"),
               scene("HelmetGlow", 1, 1400, 140, 140, [pulse("HelmetGlow.png", 0, 0, 1400)]))
    write_text(os.path.join(forge, "HelmetGlow.xml"), asset(0, (
        '<XMLAnimation fileName="Content/Locations/Forge/Anims/HelmetGlow.xml" width="140" height="140"/>')))
    d.save_png(flame_picture(), os.path.join(forge_anims, "Flame.png"))
    write_text(os.path.join(forge_anims, "Fire.xml"), scene("Fire", 1, 900, 60, 80, [
        ("Flame.png", [key_frame(0, 0, 0, 100, 255), key_frame(450, 0, -4, 108, 230),
                       key_frame(900, 0, 0, 100, 255)])]))
    write_text(os.path.join(forge, "Fire.xml"), asset(0, (
        '<XMLAnimation fileName="Content/Locations/Forge/Anims/Fire.xml" posX="0" posY="0"/>')))

    temple = os.path.join(LOC, "Temple")
    temple_anims = os.path.join(temple, "Anims")
    d.save_png(glow_picture(180, (180, 220, 255)), os.path.join(temple_anims, "DoorGlow.png"))
    write_text(os.path.join(temple_anims, "DoorGlow.xml"),
               scene("DoorGlow", 1, 2000, 180, 180, [pulse("DoorGlow.png", 0, 0, 2000)]))
    write_text(os.path.join(temple, "DoorGlow.xml"), asset(0, (
        '<XMLAnimation fileName="Content/Locations/Temple/Anims/DoorGlow.xml" width="180" height="180" '
        'displayMode="1"/>')))
    d.save_png(flame_picture(), os.path.join(temple_anims, "Flare.png"))
    write_text(os.path.join(temple_anims, "BrazierFlare.xml"), scene("BrazierFlare", 0, 1500, 60, 80, [
        ("Flare.png", [key_frame(0, 0, 40, 20, 0), key_frame(500, 0, 0, 120, 255),
                       key_frame(1500, 0, 0, 100, 255)])]))
    write_text(os.path.join(temple, "Brazier.xml"), asset(0, (
        '<XMLAnimation fileName="Content/Locations/Temple/Anims/BrazierFlare.xml" posX="0" posY="-60"/>')))
    d.save_png(banner_picture(), os.path.join(temple_anims, "Banner.png"))
    write_text(os.path.join(temple_anims, "Banner.xml"), scene("Banner", 1, 2400, 90, 142, [
        ("Banner.png", [key_frame(0, 0, 0, 100, 255, 0), key_frame(1200, 0, 0, 100, 255, 3),
                        key_frame(2400, 0, 0, 100, 255, 0)])]))


# ---------------------------------------------------------------- test pictures

def test_pictures():
    """Hard-edged pictures whose pixels the tests read back."""
    # Four 16 x 8 frames on a 2 x 2 grid, each its own colour.
    sheet = d.new(32, 16)
    dr = ImageDraw.Draw(sheet)
    for i, colour in enumerate([(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)]):
        x, y = (i % 2) * 16, (i // 2) * 8
        dr.rectangle((x, y, x + 15, y + 7), fill=colour + (255,))
    d.save_png(sheet, os.path.join(TESTS, "Strip.png"))
    # Fog: left half magenta, right half cyan, both opaque, 64 x 16.
    fog_test = d.new(64, 16, (255, 0, 255, 255))
    ImageDraw.Draw(fog_test).rectangle((32, 0, 63, 15), fill=(0, 255, 255, 255))
    d.save_png(fog_test, os.path.join(TESTS, "Fog.png"))
    d.save_png(d.new(8, 8, (255, 255, 255, 255)), os.path.join(TESTS, "Sparkle.png"))
    item = d.new(16, 16)
    ImageDraw.Draw(item).rectangle((2, 2, 13, 13), fill=(255, 255, 255, 255))
    d.save_png(item, os.path.join(TESTS, "Item.png"))


def demo_pictures():
    """The renderer demo scene: a plain harbour-like backdrop and the pictures of its items."""
    demo = os.path.join(TESTS, "Demo")
    sky = d.vgradient(1366, 420, [(0.0, (70, 120, 190)), (1.0, (190, 210, 230))])
    sea = d.vgradient(1366, 348, [(0.0, (40, 90, 140)), (1.0, (20, 50, 90))])
    back = d.new(1366, 768)
    d.over(back, sky, (0, 0))
    d.over(back, sea, (0, 420))
    d.save_png(back, os.path.join(demo, "Demo.png"))
    d.save_png(d.rounded_box(200, 120, 10, (130, 90, 50), (60, 40, 20), 4), os.path.join(demo, "Crate.png"))
    rope = d.smooth(64, 64, lambda dr, k: dr.ellipse((6 * k, 6 * k, 58 * k, 58 * k), outline=d.rgba((200, 160, 90)),
                                                       width=10 * k))
    d.save_png(rope, os.path.join(demo, "Rope.png"))
    d.save_png(d.rounded_box(80, 60, 20, (120, 120, 120), (70, 70, 70), 3), os.path.join(demo, "Stone.png"))
    shell = d.smooth(40, 40, lambda dr, k: dr.pieslice((2 * k, 2 * k, 38 * k, 38 * k), 180, 360,
                                                       fill=d.rgba((240, 200, 190))))
    d.save_png(shell, os.path.join(demo, "Shell.png"))
    d.save_png(d.rounded_box(48, 48, 8, (200, 60, 60), (90, 20, 20), 3), os.path.join(demo, "Box.png"))

    def star(dr, k):
        c = 12 * k
        dr.polygon([(c, 0), (c + 3 * k, c - 3 * k), (24 * k, c), (c + 3 * k, c + 3 * k), (c, 24 * k),
                    (c - 3 * k, c + 3 * k), (0, c), (c - 3 * k, c - 3 * k)], fill=d.rgba((255, 255, 230)))
    d.save_png(d.glow(d.smooth(24, 24, star), (255, 240, 160), 3, 0.9), os.path.join(demo, "Glint.png"))


if __name__ == "__main__":
    sample()
    test_pictures()
    demo_pictures()
