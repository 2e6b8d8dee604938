#!/usr/bin/env python3
"""Draws the custom cursor pictures Content/Images/Cursors/Cursor0.png .. Cursor9.png.

In custom mode the engine draws the picture with its top-left corner at the pointer, so
every picture is the pointer arrow with its tip at (0, 0); the special pointers add a
small badge at the lower right saying what a click does (the same meanings as the
platform cursors of HardwareCursors.xml). Positions 5 to 8 have no meaning of their own
and repeat the plain arrow. Drawn at 4x and scaled down for smooth edges.
"""
import os
import sys

from PIL import Image, ImageDraw

SIZE = 32
SCALE = 4
OUTLINE = (20, 16, 12, 255)
ARROW = (250, 246, 232, 255)
BADGE = (214, 168, 64, 255)


def s(points):
    return [(x * SCALE, y * SCALE) for x, y in points]


def arrow(draw):
    draw.polygon(s([(1, 1), (1, 22), (6, 17), (10, 26), (13, 25), (9, 16), (16, 16)]), fill=ARROW,
                 outline=OUTLINE, width=SCALE + 2)


def badge_forward(draw):
    draw.polygon(s([(24, 17), (31, 24), (27, 24), (27, 31), (21, 31), (21, 24), (17, 24)]), fill=BADGE,
                 outline=OUTLINE, width=SCALE)


def badge_cross(draw):
    for line in (((18, 18), (30, 30)), ((30, 18), (18, 30))):
        draw.line(s(line), fill=OUTLINE, width=SCALE * 5)
        draw.line(s(line), fill=(200, 60, 40, 255), width=SCALE * 3)


def badge_hand(draw):
    draw.ellipse(s([(19, 20), (31, 31)]), fill=BADGE, outline=OUTLINE, width=SCALE)
    draw.rectangle(s([(21, 14), (24, 23)]), fill=BADGE, outline=OUTLINE, width=SCALE)


def badge_compass(draw):
    draw.ellipse(s([(17, 17), (31, 31)]), fill=(240, 230, 200, 255), outline=OUTLINE, width=SCALE)
    draw.polygon(s([(24, 18), (26, 24), (24, 30), (22, 24)]), fill=(200, 60, 40, 255), outline=OUTLINE)


def badge_exit(draw):
    draw.polygon(s([(24, 31), (17, 24), (21, 24), (21, 17), (27, 17), (27, 24), (31, 24)]), fill=BADGE,
                 outline=OUTLINE, width=SCALE)


BADGES = {1: badge_forward, 2: badge_cross, 3: badge_hand, 4: badge_compass, 9: badge_exit}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    folder = os.path.join(root, "Content", "Images", "Cursors")
    os.makedirs(folder, exist_ok=True)
    for number in range(10):
        big = Image.new("RGBA", (SIZE * SCALE, SIZE * SCALE), (0, 0, 0, 0))
        draw = ImageDraw.Draw(big)
        arrow(draw)
        if number in BADGES:
            BADGES[number](draw)
        picture = big.resize((SIZE, SIZE), Image.LANCZOS)
        path = os.path.join(folder, "Cursor%d.png" % number)
        picture.save(path, optimize=True)
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
