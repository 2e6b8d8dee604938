#!/usr/bin/env python3
"""Writes Content/Config/HardwareCursors.xml: the game's 32 x 32 monochrome pointers.

Each shape is a predicate over pixel centres; its pixels are white ("."), the pixels
next to it black ("X"), everything else transparent (" "). Rows are joined by commas on
one line. The picture of every cursor is printed, for a look.
"""
import math
import os
import sys

SIZE = 32


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def in_polygon(px, py, points):
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def forward_arrow(x, y):  # travel on: an arrow pointing up
    return in_polygon(x, y, [(15.5, 1), (28, 14), (20, 14), (20, 29), (11, 29), (11, 14), (3, 14)])


def cross(x, y):  # outside an open panel: a diagonal cross
    return (segment_distance(x, y, 5, 5, 26, 26) < 2.6 or segment_distance(x, y, 26, 5, 5, 26) < 2.6)


def hand(x, y):  # use or take: a finger pointing up-left from a round palm
    return segment_distance(x, y, 5, 5, 14, 14) < 2.8 or math.hypot(x - 19, y - 19) < 8.5


def compass(x, y):  # the map: a ring with a needle
    r = math.hypot(x - 15.5, y - 15.5)
    ring = 10.5 < r < 13.5
    needle = in_polygon(x, y, [(15.5, 4), (19, 15.5), (15.5, 27), (12, 15.5)])
    return ring or needle


def exit_arrow(x, y):  # leave the puzzle: an arrow pointing down and back
    return in_polygon(x, y, [(15.5, 30), (3, 17), (11, 17), (11, 2), (20, 2), (20, 17), (28, 17)])


CURSORS = [  # id, hot spot (column and row), shape
    (1, 15, forward_arrow),
    (2, 15, cross),
    (3, 5, hand),
    (4, 15, compass),
    (9, 15, exit_arrow),
]


def picture(shape):
    inside = [[shape(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]
    rows = []
    for y in range(SIZE):
        row = ""
        for x in range(SIZE):
            if inside[y][x]:
                row += "."
            elif any(0 <= y + dy < SIZE and 0 <= x + dx < SIZE and inside[y + dy][x + dx]
                     for dy in (-1, 0, 1) for dx in (-1, 0, 1)):
                row += "X"
            else:
                row += " "
        rows.append(row)
    return rows


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    out = os.path.join(root, "Content", "Config", "HardwareCursors.xml")
    lines = ['<?xml version="1.0" encoding="windows-1252" ?>',
             '<!-- Platform pointers, made by tools/cursorgen: 32 rows of 32 pixels joined by commas,',
             '     "X" black, "." white, anything else transparent. hot_x is both the column and the',
             '     row of the hot spot. Ids -1 (blank) and 0 (the normal pointer) need no entry. -->',
             '<HardwareCursors>']
    for cursor_id, hot, shape in CURSORS:
        rows = picture(shape)
        assert len(rows) == SIZE and all(len(r) == SIZE for r in rows)
        print("cursor %d, hot spot (%d, %d):" % (cursor_id, hot, hot))
        print("\n".join("  |" + r + "|" for r in rows))
        lines.append('  <Cursor id="%d" hot_x="%d"' % (cursor_id, hot))
        # One line: a line break would become the first pixel of the next row.
        lines.append('    cursorString="' + ",".join(rows) + '" />')
    lines.append('</HardwareCursors>')
    temporary = out + ".tmp"
    with open(temporary, "w", encoding="ascii", newline="\n") as handle:
        handle.write("\n".join(lines) + "\n")
    os.replace(temporary, out)
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
