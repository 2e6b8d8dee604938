#!/usr/bin/env python3
"""Draws the sample pictures of Content/Images (and their twice-as-large twins in
Content/Images_HIGH) with our own code (PNG written with zlib), then makes the JPEG and
WebP variants with ImageMagick's convert.

    python3 tools/imagegen/generate.py        (from the repository root)
"""
import os
import struct
import subprocess
import zlib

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
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.pixels = [list(fill) for _ in range(width * height)]

    def set(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = list(rgba)

    def rect(self, x, y, w, h, rgba):
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                self.set(xx, yy, rgba)

    def disc(self, cx, cy, r, rgba):
        for yy in range(cy - r, cy + r + 1):
            for xx in range(cx - r, cx + r + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.set(xx, yy, rgba)

    def digit(self, text, x, y, scale, rgba):
        for i, ch in enumerate(text):
            for row, bits in enumerate(DIGITS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + (i * 4 + col) * scale, y + row * scale, scale, scale, rgba)

    def scaled(self, factor):
        """Nearest-neighbour enlargement (the high-resolution set)."""
        if factor == 1:
            return self
        big = Picture(self.width * factor, self.height * factor)
        for y in range(big.height):
            row = (y // factor) * self.width
            for x in range(big.width):
                big.pixels[y * big.width + x] = list(self.pixels[row + x // factor])
        return big

    def save_png(self, path):
        raw = b"".join(
            b"\x00" + bytes(v for p in self.pixels[y * self.width:(y + 1) * self.width] for v in p)
            for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def convert(source, target, *options):
    subprocess.run(["convert", source, *options, target], check=True)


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


QUALITY = {"plain.jpg": "92", "photo.jpg": "92", "photo_.jpg": "95", "tile.webp": "90"}


def main():
    pictures = draw_all()
    for out, factor in SETS:
        os.makedirs(out, exist_ok=True)
        for name, picture in pictures.items():
            target = os.path.join(out, name)
            picture = picture.scaled(factor)
            if name.endswith(".png"):
                picture.save_png(target)
                continue
            temporary = os.path.join("/tmp", "kge_imagegen_%d_%s.png" % (factor, name.replace(".", "_")))
            picture.save_png(temporary)
            convert(temporary, target, "-quality", QUALITY[name])
            os.remove(temporary)


if __name__ == "__main__":
    main()
