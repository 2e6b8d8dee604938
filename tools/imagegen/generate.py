#!/usr/bin/env python3
"""Draws the sample pictures of Content/Images (and their twice-as-large twins in
Content/Images_HIGH) with python3-PIL through the shared drawing module, PNG, JPEG and
WebP alike.

    python3 tools/imagegen/generate.py        (from the repository root)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing  # noqa: E402  (re-runs under the system Python when PIL is missing)
from PIL import ImageDraw  # noqa: E402

SETS = [(os.path.join("Content", "Images", "Samples"), 1),
        (os.path.join("Content", "Images_HIGH", "Samples"), 2)]

# 3x5 digits for numbered frames.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"], "7": ["111", "001", "010", "010", "010"],
    "8": ["111", "101", "111", "101", "111"], "9": ["111", "101", "111", "001", "111"],
}


class Picture:
    """Hard-edged test pictures: exact pixel values the tests read back."""

    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.image = drawing.new(width, height, fill)
        self.draw = ImageDraw.Draw(self.image)

    def rect(self, x, y, w, h, rgba):
        self.draw.rectangle((x, y, x + w - 1, y + h - 1), fill=tuple(rgba))

    def disc(self, cx, cy, r, rgba):
        for yy in range(cy - r, cy + r + 1):
            half = int((r * r - (yy - cy) ** 2) ** 0.5)
            self.draw.line((cx - half, yy, cx + half, yy), fill=tuple(rgba))

    def digit(self, text, x, y, scale, rgba):
        for i, ch in enumerate(text):
            for row, bits in enumerate(DIGITS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + (i * 4 + col) * scale, y + row * scale, scale, scale, rgba)

    def scaled(self, factor):
        """Nearest-neighbour enlargement (the high-resolution set)."""
        big = Picture(self.width * factor, self.height * factor)
        big.image = drawing.scaled(self.image, factor, smooth_resample=False)
        return big


def draw_all():
    """name -> (picture, format); the JPEG's alpha companion is a picture of its own."""
    pictures = {}
    # 300x200 with alpha: a red frame around a green field, a transparent hole in the middle.
    p = Picture(300, 200, (200, 30, 30, 255))
    p.rect(10, 10, 280, 180, (30, 180, 60, 255))
    p.rect(120, 70, 60, 60, (0, 0, 0, 0))
    pictures["panel.png"] = p

    # A round badge: opaque disc on transparency (hit tests and outlines).
    p = Picture(64, 64)
    p.disc(32, 32, 24, (240, 200, 40, 255))
    pictures["badge.png"] = p

    # JPEG picture with its brightness-as-alpha companion: the left half opaque, the right transparent.
    p = Picture(128, 64, (40, 90, 220, 255))
    p.rect(0, 0, 64, 64, (220, 120, 40, 255))
    pictures["photo.jpg"] = p
    m = Picture(128, 64, (0, 0, 0, 255))
    m.rect(0, 0, 64, 64, (255, 255, 255, 255))
    pictures["photo_.jpg"] = m

    # A JPEG without companion: opaque everywhere.
    pictures["plain.jpg"] = Picture(40, 30, (20, 160, 160, 255))

    # WebP (lossy: the image loader reads only the VP8 form).
    pictures["tile.webp"] = Picture(32, 32, (90, 20, 160, 255))

    # Sprite strip: 8 frames of 32x32 side by side, each with its number.
    p = Picture(256, 32)
    for i in range(8):
        p.rect(i * 32 + 1, 1, 30, 30, (40 + i * 25, 80, 200 - i * 20, 255))
        p.digit(str(i), i * 32 + 10, 8, 3, (255, 255, 255, 255))
    pictures["strip8.png"] = p

    # Grid sheet: 4 columns x 2 rows of 32x32 numbered frames.
    p = Picture(128, 64)
    for i in range(8):
        col, row = i % 4, i // 4
        p.rect(col * 32 + 1, row * 32 + 1, 30, 30, (200, 60 + i * 20, 60, 255))
        p.digit(str(i), col * 32 + 10, row * 32 + 8, 3, (0, 0, 0, 255))
    pictures["grid4x2.png"] = p
    return pictures


QUALITY = {"plain.jpg": 92, "photo.jpg": 92, "photo_.jpg": 95, "tile.webp": 90}


def main():
    pictures = draw_all()
    for out, factor in SETS:
        for name, picture in pictures.items():
            target = os.path.join(out, name)
            image = picture.scaled(factor).image
            if name.endswith(".png"):
                drawing.save_png(image, target)
            elif name.endswith(".jpg"):
                drawing.save_jpeg(image, target, QUALITY[name], subsampling=0)
            else:
                drawing.save_webp(image, target, QUALITY[name])


if __name__ == "__main__":
    main()
