#!/usr/bin/env python3
"""Draws the pictures of the sample locations and the inventory icons.

Standard library only (zlib + struct), so the pictures can be rebuilt anywhere:

    python3 tools/locationgen/locationgen.py [content folder]   (default: Content)

Pictures:
  Locations/Harbour/Harbour.png       the harbour scene's background (opaque)
  Locations/Harbour/Key.png           a key on a transparent ground (collectable item)
  Locations/Harbour/Shell.png         a round shell: opaque disc, transparent corners
  Locations/Harbour/Gull.png          the bird the gull animation moves
  Locations/Harbour/Door.png          over-effect picture of the doors
  Locations/Lighthouse/Lighthouse.png the close-up's picture: transparent outside a round window
  Locations/Lighthouse/Lamp.png       an item of the close-up
  Locations/Quay/Quay.png             the second world scene
  Locations/Quay/Crate.png            an item of the quay
  Locations/Attic/Attic.png           the sample hidden-object scene
  Inventory/*.png                     one icon per inventory item

Shapes the tests rely on: Shell.png is 32x32 with a disc of radius 14 about (16, 16), so
(16, 16) is opaque and (0, 0) transparent; Key.png is 40x16 with its ring at x 0..15 and its
shaft on rows 6..9, so (30, 7) is opaque and (30, 1) transparent.
"""

import math
import os
import struct
import sys
import zlib


class Canvas:
    def __init__(self, width, height, rgba=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(rgba) * (width * height))

    def put(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            self.pixels[i:i + 4] = bytes(rgba)

    def rect(self, x0, y0, x1, y1, rgba):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, rgba)

    def disc(self, cx, cy, radius, rgba, inner=-1.0):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if inner < d <= radius:
                    self.put(x, y, rgba)

    def save(self, path):
        rows = b"".join(b"\x00" + bytes(self.pixels[y * self.width * 4:(y + 1) * self.width * 4])
                        for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
               chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png)


def harbour():
    c = Canvas(320, 240, (96, 160, 210, 255))     # sky
    c.rect(0, 150, 320, 240, (30, 70, 120, 255))   # sea
    c.rect(20, 110, 120, 170, (120, 90, 60, 255))  # warehouse
    c.rect(50, 130, 70, 170, (60, 40, 20, 255))    # its door
    c.rect(200, 120, 300, 160, (150, 150, 150, 255))  # pier
    c.rect(250, 60, 270, 150, (230, 230, 230, 255))   # distant lighthouse
    return c


def key():
    c = Canvas(40, 16)
    gold = (220, 180, 40, 255)
    c.disc(8, 8, 7.5, gold, inner=3.0)   # ring
    c.rect(15, 6, 40, 10, gold)          # shaft
    c.rect(32, 10, 35, 14, gold)         # teeth
    c.rect(37, 10, 40, 15, gold)
    return c


def shell():
    c = Canvas(32, 32)
    c.disc(16, 16, 14, (240, 200, 190, 255))
    for r in (4, 8, 12):
        c.disc(16, 16, r, (200, 140, 130, 255), inner=r - 1)
    return c


def gull():
    c = Canvas(24, 12)
    for x in range(24):
        y = int(6 - 5 * math.sin(math.pi * (x % 12) / 12.0))
        c.rect(x, y, x + 1, y + 2, (250, 250, 250, 255))
    return c


def door_glow():
    c = Canvas(32, 32)
    c.disc(16, 16, 15, (255, 255, 200, 90))
    return c


def lighthouse():
    c = Canvas(160, 160)
    c.disc(80, 80, 78, (40, 40, 60, 255))
    c.disc(80, 80, 78, (200, 200, 210, 255), inner=72)
    return c


def lamp():
    c = Canvas(24, 32)
    c.rect(8, 20, 16, 32, (90, 90, 90, 255))
    c.disc(12, 12, 10, (255, 230, 120, 255))
    return c


def quay():
    c = Canvas(320, 240, (70, 110, 90, 255))      # hills
    c.rect(0, 170, 320, 240, (110, 100, 90, 255))  # the quay's stones
    c.rect(30, 150, 70, 170, (150, 110, 60, 255))  # crates
    c.rect(280, 80, 310, 170, (60, 40, 20, 255))   # the way back
    return c


def crate():
    c = Canvas(24, 24)
    c.rect(0, 0, 24, 24, (160, 120, 60, 255))
    c.rect(3, 3, 21, 21, (120, 85, 40, 255))
    return c


def attic():
    c = Canvas(320, 240, (90, 70, 50, 255))
    c.rect(100, 60, 220, 180, (120, 95, 70, 255))
    return c


def icon(rgba):
    c = Canvas(48, 48)
    c.disc(24, 24, 22, (60, 50, 40, 200))
    c.disc(24, 24, 14, rgba)
    return c


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else "Content"
    loc = os.path.join(content, "Locations")
    harbour().save(os.path.join(loc, "Harbour", "Harbour.png"))
    key().save(os.path.join(loc, "Harbour", "Key.png"))
    shell().save(os.path.join(loc, "Harbour", "Shell.png"))
    gull().save(os.path.join(loc, "Harbour", "Gull.png"))
    door_glow().save(os.path.join(loc, "Harbour", "Door.png"))
    lighthouse().save(os.path.join(loc, "Lighthouse", "Lighthouse.png"))
    lamp().save(os.path.join(loc, "Lighthouse", "Lamp.png"))
    quay().save(os.path.join(loc, "Quay", "Quay.png"))
    crate().save(os.path.join(loc, "Quay", "Crate.png"))
    attic().save(os.path.join(loc, "Attic", "Attic.png"))
    icons = {
        "Key": (220, 180, 40, 255), "Rope": (170, 130, 80, 255), "Crowbar": (120, 120, 130, 255),
        "Anchor": (80, 80, 90, 255), "Chain": (150, 150, 160, 255), "Coin": (240, 210, 60, 255),
        "Lamp": (255, 230, 120, 255),
    }
    for name, rgba in icons.items():
        icon(rgba).save(os.path.join(content, "Inventory", name + ".png"))


if __name__ == "__main__":
    main()
