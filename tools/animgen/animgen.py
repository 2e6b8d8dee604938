#!/usr/bin/env python3
"""Draws the pictures of the sample key-frame animations and writes their Scene files.

Usage: tools/animgen/animgen.py [content folder]   (default: Content)
Writes Animations/Logo/{emblem,bar,spark}.png, Logo.xml and LogoLoop.xml.
"""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a); 8-bit RGBA, no interlace."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


def emblem(x, y):
    # An orange disc with a white bar across its upper half: turning it is easy to see.
    cx, cy, r = 31.5, 31.5, 30.0
    d = math.hypot(x - cx, y - cy)
    if d > r:
        return (0, 0, 0, 0)
    if 12 <= y < 24 and 10 <= x < 54:
        return (255, 255, 255, 255)
    return (240, 130, 20, 255)


def bar(x, y):
    shade = 90 + (x * 120) // 127
    return (40, shade, 200, 255)


def spark(x, y):
    d = math.hypot(x - 7.5, y - 7.5)
    a = max(0, 255 - int(d * 34))
    return (255, 240, 160, a)


def key(t, x, y, z=0, sx=100, sy=100, angle=0, alpha=255):
    return ('    <KeyFrame TimeStamp="%d" TypeInterpolator="0" Type="0" x="%g" y="%g" z="%g" '
            'ScaleX="%g" ScaleY="%g" Angle="%g" Red="255" Green="255" Blue="255" Alpha="%d"/>\n'
            % (t, x, y, z, sx, sy, angle, alpha))


def scene(name, loop, length, width, height, objects):
    text = '<?xml version="1.0"?>\n<Scene name="%s" loop="%d" length="%d">\n' % (name, loop, length)
    text += '  <Screen Width="%d" Height="%d"/>\n' % (width, height)
    for file_name, frames in objects:
        text += '  <Object file="%s" type="0">\n' % file_name
        text += "".join(frames)
        text += "  </Object>\n"
    return text + "</Scene>\n"


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else "Content"
    folder = os.path.join(content, "Animations", "Logo")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "emblem.png"), 64, 64, emblem)
    write_png(os.path.join(folder, "bar.png"), 128, 16, bar)
    write_png(os.path.join(folder, "spark.png"), 16, 16, spark)

    # The emblem fades in while it turns by a quarter (half faded and turned by 45 degrees at
    # 500 ms), the bar grows out of its centre, the spark flashes over the emblem.
    logo = scene("Logo", 0, 1600, 256, 128, [
        ("bar.png", [key(0, 64, 100, 0, 0, 100), key(400, 64, 100, 0, 0, 100),
                     key(1200, 64, 100, 0, 100, 100)]),
        ("emblem.png", [key(0, 96, 16, 1, 100, 100, 0, 0), key(1000, 96, 16, 1, 100, 100, 90, 255)]),
        ("spark.png", [key(0, 150, 20, 2, 100, 100, 0, 0), key(1000, 150, 20, 2, 100, 100, 0, 0),
                       key(1200, 150, 20, 2, 200, 200, 0, 255), key(1400, 150, 20, 2, 100, 100, 0, 0)]),
    ])
    loop = scene("LogoLoop", 1, 800, 64, 64, [
        ("spark.png", [key(0, 24, 24, 0, 100, 100, 0, 64), key(400, 24, 24, 0, 250, 250, 45, 255),
                       key(800, 24, 24, 0, 100, 100, 90, 64)]),
    ])
    with open(os.path.join(folder, "Logo.xml"), "w") as out:
        out.write(logo)
    with open(os.path.join(folder, "LogoLoop.xml"), "w") as out:
        out.write(loop)


if __name__ == "__main__":
    main()
