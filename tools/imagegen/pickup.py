#!/usr/bin/env python3
"""Draws the pick-up star a hidden-object scene plays over each found item, and its Scene
file: a 256 x 256 animation that flares up, turns and fades, and ends (loop 0).

    python3 tools/imagegen/pickup.py        (from the repository root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing as d  # noqa: E402
from effects import key_frame, scene, write_text  # noqa: E402

# The folder name is the one the scene code opens.
FOLDER = os.path.join("Content", "Animations", "ItemPuckup")
SIZE = 256


def star_picture(size):
    """A warm glow with an eight-pointed star in its middle."""
    img = d.radial(size, size, (size / 2, size / 2), size / 2, (255, 240, 170, 200), (255, 220, 120, 0))

    def shape(dr, k):
        c = size / 2
        points = []
        for i in range(16):
            r = size * (0.46 if i % 2 == 0 else 0.12) * (1.0 if i % 4 == 0 else 0.7 if i % 2 == 0 else 1.0)
            a = i * math.pi / 8
            points.append((c + r * math.cos(a), c + r * math.sin(a)))
        dr.polygon(d.scale_pts(points, k), fill=d.rgba((255, 252, 225), 235))
        dr.ellipse(((c - 14) * k, (c - 14) * k, (c + 14) * k, (c + 14) * k), fill=d.rgba((255, 255, 255)))
    d.over(img, d.smooth(size, size, shape))
    return img


def main():
    d.save_png(star_picture(SIZE), os.path.join(FOLDER, "PickupStar.png"))
    write_text(os.path.join(FOLDER, "ItemPickup.xml"), scene("ItemPickup", 0, 600, SIZE, SIZE, [
        ("PickupStar.png", [key_frame(0, 0, 0, 40, 0, 0), key_frame(150, 0, 0, 90, 255, 30),
                            key_frame(600, 0, 0, 120, 0, 90)])]))


if __name__ == "__main__":
    main()
