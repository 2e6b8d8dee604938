#!/usr/bin/env python3
"""Draws the sample pictures of the engine's controls and dialogs.

Writes RGBA PNG files with the standard library only (zlib + struct), so the
pictures can be rebuilt anywhere:

    python3 tools/widgetgen/widgetgen.py [content folder]   (default: Content)
    python3 tools/widgetgen/widgetgen.py --tests tests/data/controls   (test fixtures)

Pictures (under <content>/Images/Widgets/ and, twice the size, Images_HIGH/Widgets/):
  button_normal.png / button_over.png   rounded button, fully transparent corners
  checkbox_normal.png / checkbox_checked.png
  slider_background.png / slider_fill.png / slider_thumb.png
  dialog_frame.png                      the frame the dialog animations move
"""

import math
import os
import struct
import sys
import zlib


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = bytearray(width * height * 4)  # transparent black

    def put(self, x, y, rgba):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 4
            self.pixels[i:i + 4] = bytes(rgba)

    def get(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.pixels[i:i + 4])

    def write_png(self, path):
        rows = bytearray()
        stride = self.width * 4
        for y in range(self.height):
            rows.append(0)  # no filter
            rows += self.pixels[y * stride:(y + 1) * stride]

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)


def inside_rounded(x, y, w, h, r):
    """True when the pixel centre lies inside a w x h rectangle with corner radius r."""
    px, py = x + 0.5, y + 0.5
    cx = min(max(px, r), w - r)
    cy = min(max(py, r), h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def rounded_panel(w, h, r, top, bottom, border, border_width):
    c = Canvas(w, h)
    for y in range(h):
        fill = mix(top, bottom, y / max(1, h - 1))
        for x in range(w):
            if not inside_rounded(x, y, w, h, r):
                continue
            inner = (x >= border_width and y >= border_width and x < w - border_width and y < h - border_width
                     and inside_rounded(x - border_width, y - border_width, w - 2 * border_width,
                                        h - 2 * border_width, max(1, r - border_width)))
            c.put(x, y, (fill + (255,)) if inner else (border + (255,)))
    return c


def checkbox(s):
    return rounded_panel(s, s, s // 6, (235, 230, 215), (200, 190, 170), (70, 50, 30), max(2, s // 16))


def checkbox_mark(s):
    """The checked picture drawn over the normal one: only the tick, transparent elsewhere."""
    c = Canvas(s, s)
    t = max(2, s // 10)
    a, b, d = (s * 0.22, s * 0.52), (s * 0.42, s * 0.74), (s * 0.80, s * 0.26)
    for y in range(s):
        for x in range(s):
            if dist_to_segment(x + 0.5, y + 0.5, a, b) <= t or dist_to_segment(x + 0.5, y + 0.5, b, d) <= t:
                c.put(x, y, (30, 120, 40, 255))
    return c


def dist_to_segment(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = min(1.0, max(0.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def draw_all(folder, k):
    """k is the scale factor: 1 for the normal set, 2 for the high-resolution set."""
    out = lambda name: os.path.join(folder, name)
    rounded_panel(200 * k, 50 * k, 16 * k, (90, 110, 170), (40, 50, 100), (20, 20, 40), 2 * k).write_png(out("button_normal.png"))
    rounded_panel(200 * k, 50 * k, 16 * k, (150, 170, 230), (80, 100, 170), (250, 230, 150), 3 * k).write_png(out("button_over.png"))
    checkbox(32 * k).write_png(out("checkbox_normal.png"))
    checkbox_mark(32 * k).write_png(out("checkbox_checked.png"))
    rounded_panel(220 * k, 16 * k, 7 * k, (60, 60, 60), (110, 110, 110), (20, 20, 20), 1 * k).write_png(out("slider_background.png"))
    rounded_panel(220 * k, 16 * k, 7 * k, (240, 200, 80), (190, 130, 30), (90, 60, 10), 1 * k).write_png(out("slider_fill.png"))
    rounded_panel(20 * k, 16 * k, 5 * k, (250, 250, 250), (180, 180, 190), (40, 40, 50), 1 * k).write_png(out("slider_thumb.png"))
    rounded_panel(440 * k, 260 * k, 24 * k, (120, 90, 60), (70, 50, 30), (230, 200, 120), 5 * k).write_png(out("dialog_frame.png"))


def draw_test_pictures(folder):
    """Fixtures of the control tests: a 100 x 40 button whose 10-pixel corners are fully
    transparent, and an opaque 20 x 20 box."""
    rounded_panel(100, 40, 10, (200, 60, 60), (120, 30, 30), (20, 20, 20), 1).write_png(os.path.join(folder, "button.png"))
    rounded_panel(20, 20, 1, (60, 200, 60), (30, 120, 30), (20, 20, 20), 1).write_png(os.path.join(folder, "box.png"))


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--tests":
        draw_test_pictures(sys.argv[2])
        return
    content = sys.argv[1] if len(sys.argv) > 1 else "Content"
    draw_all(os.path.join(content, "Images", "Widgets"), 1)
    draw_all(os.path.join(content, "Images_HIGH", "Widgets"), 2)


if __name__ == "__main__":
    main()
