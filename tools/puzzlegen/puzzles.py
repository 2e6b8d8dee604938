#!/usr/bin/python3
"""Draws the pictures of the two puzzles: the slider's board and its nine tiles, the pin
rack and its five pins. Deterministic: the same files on every run."""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
SLIDER = os.path.join(ROOT, "Content", "MiniGames", "Slider")
PINS = os.path.join(ROOT, "Content", "MiniGames", "Pins")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

W, H = 1366, 768


def save(image, folder, name):
    os.makedirs(folder, exist_ok=True)
    image.save(os.path.join(folder, name), optimize=True)


def vertical_gradient(size, top, bottom):
    w, h = size
    image = Image.new("RGBA", size)
    draw = ImageDraw.Draw(image)
    for y in range(h):
        t = y / max(1, h - 1)
        colour = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        draw.line([(0, y), (w, y)], fill=colour)
    return image


def wood(size, base, seed):
    rng = random.Random(seed)
    w, h = size
    image = Image.new("RGBA", size, base + (255,))
    draw = ImageDraw.Draw(image)
    for y in range(0, h, 3):
        shade = rng.randint(-18, 18)
        colour = tuple(max(0, min(255, c + shade)) for c in base) + (255,)
        wave = rng.uniform(0, 6.28)
        points = [(x, y + 2 * math.sin(x / 90.0 + wave)) for x in range(0, w + 20, 20)]
        draw.line(points, fill=colour, width=3)
    for _ in range(w * h // 40000):
        x, y = rng.randint(0, w), rng.randint(0, h)
        draw.ellipse([x - 9, y - 4, x + 9, y + 4], outline=tuple(c - 40 for c in base) + (255,), width=2)
    return image.filter(ImageFilter.GaussianBlur(0.8))


def title(draw, text, centre_x, y, size):
    font = ImageFont.truetype(FONT, size)
    width = draw.textlength(text, font=font)
    draw.text((centre_x - width / 2 + 3, y + 3), text, font=font, fill=(0, 0, 0, 160))
    draw.text((centre_x - width / 2, y), text, font=font, fill=(246, 226, 170, 255))


# --- slider puzzle -----------------------------------------------------------------------
BOARD_X, BOARD_Y, TILE = 458, 134, 150


def slider_picture():
    """A 450 x 450 picture of a ship at sunset; the two right-hand sky tiles are identical."""
    size = 3 * TILE
    image = vertical_gradient((size, size), (250, 170, 90), (120, 60, 110))
    draw = ImageDraw.Draw(image)
    draw.ellipse([60, 120, 190, 250], fill=(255, 214, 120, 255))
    sea_top = 300
    sea = vertical_gradient((size, size - sea_top), (40, 80, 140), (10, 30, 70))
    image.paste(sea, (0, sea_top))
    for i in range(12):
        y = sea_top + 12 + i * 12
        draw.line([(20 + (i * 37) % 80, y), (140 + (i * 53) % 200, y)], fill=(250, 190, 120, 180), width=2)
    # hull, masts and sails
    draw.polygon([(40, 330), (300, 330), (270, 380), (70, 380)], fill=(90, 50, 25, 255))
    draw.line([(40, 330), (300, 330)], fill=(40, 20, 10, 255), width=4)
    for mast_x in (120, 210):
        draw.line([(mast_x, 330), (mast_x, 170)], fill=(50, 30, 15, 255), width=6)
        draw.polygon([(mast_x - 60, 190), (mast_x + 50, 190), (mast_x + 44, 300), (mast_x - 54, 300)],
                     fill=(240, 232, 210, 255), outline=(120, 100, 80, 255))
    draw.polygon([(300, 330), (330, 300), (300, 310)], fill=(90, 50, 25, 255))
    # the two right tiles of the upper rows share one picture (gulls on an even sky)
    sky = vertical_gradient((TILE, TILE), (236, 150, 100), (210, 120, 104))
    sky_draw = ImageDraw.Draw(sky)
    for gx, gy in ((40, 50), (90, 80)):
        sky_draw.arc([gx - 14, gy - 8, gx, gy + 8], 200, 340, fill=(60, 40, 50, 255), width=3)
        sky_draw.arc([gx, gy - 8, gx + 14, gy + 8], 200, 340, fill=(60, 40, 50, 255), width=3)
    image.paste(sky, (2 * TILE, 0))
    image.paste(sky, (2 * TILE, TILE))
    return image


def tile_frame(tile):
    draw = ImageDraw.Draw(tile)
    draw.rectangle([0, 0, TILE - 1, TILE - 1], outline=(60, 36, 18, 255), width=3)
    draw.line([(3, 3), (TILE - 4, 3)], fill=(255, 240, 200, 120), width=2)
    draw.line([(3, 3), (3, TILE - 4)], fill=(255, 240, 200, 120), width=2)
    return tile


def slider_background():
    image = wood((W, H), (112, 72, 40), 3005)
    draw = ImageDraw.Draw(image)
    pad = 22
    draw.rectangle([BOARD_X - pad - 8, BOARD_Y - pad - 8, BOARD_X + 3 * TILE + pad + 8, BOARD_Y + 3 * TILE + pad + 8],
                   fill=(0, 0, 0, 90))
    draw.rectangle([BOARD_X - pad, BOARD_Y - pad, BOARD_X + 3 * TILE + pad, BOARD_Y + 3 * TILE + pad],
                   fill=(150, 110, 60, 255), outline=(70, 40, 20, 255), width=6)
    for k in range(4):
        cx = BOARD_X - pad // 2 if k % 2 == 0 else BOARD_X + 3 * TILE + pad // 2
        cy = BOARD_Y - pad // 2 if k < 2 else BOARD_Y + 3 * TILE + pad // 2
        draw.ellipse([cx - 6, cy - 6, cx + 6, cy + 6], fill=(210, 180, 90, 255), outline=(90, 70, 30, 255))
    draw.rectangle([BOARD_X, BOARD_Y, BOARD_X + 3 * TILE - 1, BOARD_Y + 3 * TILE - 1], fill=(40, 26, 16, 255))
    # The mini-game's HELP button stands centred at the top: the title goes beside the board.
    title(draw, "The Gate", BOARD_X // 2, 300, 44)
    title(draw, "Lock", BOARD_X // 2, 356, 44)
    font = ImageFont.truetype(FONT, 22)
    hint = "Slide the tiles until the ship sails again"
    draw.text((W / 2 - draw.textlength(hint, font=font) / 2, BOARD_Y + 3 * TILE + 44), hint, font=font,
              fill=(240, 220, 170, 255))
    # a small picture of the solved board, as a player would find pinned beside the lock
    preview = slider_picture().resize((180, 180), Image.LANCZOS)
    image.paste((60, 40, 20, 255), (1044, 224, 1044 + 196, 224 + 196))
    image.paste(preview, (1052, 232))
    return image.convert("RGB")


def make_slider():
    picture = slider_picture()
    for index in range(9):
        row, column = divmod(index, 3)
        tile = picture.crop((column * TILE, row * TILE, (column + 1) * TILE, (row + 1) * TILE))
        save(tile_frame(tile), SLIDER, "Tile%d.png" % index)
    save(slider_background(), SLIDER, "SliderBg.png")


# --- pin puzzle --------------------------------------------------------------------------
PIN_W, PIN_H = 80, 200
SLOT_CENTRES = [523, 603, 683, 763, 843]
SLOT_Y = 284
PIN_COLOURS = [(200, 60, 50), (60, 130, 200), (80, 170, 80), (220, 180, 60), (150, 80, 180)]


def head_shape(draw, kind, cx, cy, r, fill, outline):
    if kind == 0:
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=fill, outline=outline, width=3)
    elif kind == 1:
        draw.rectangle([cx - r, cy - r, cx + r, cy + r], fill=fill, outline=outline, width=3)
    elif kind == 2:
        draw.polygon([(cx, cy - r - 4), (cx + r + 4, cy), (cx, cy + r + 4), (cx - r - 4, cy)], fill=fill, outline=outline)
    elif kind == 3:
        draw.polygon([(cx, cy - r - 4), (cx + r + 4, cy + r), (cx - r - 4, cy + r)], fill=fill, outline=outline)
    else:
        points = []
        for k in range(10):
            angle = -math.pi / 2 + k * math.pi / 5
            radius = r + 6 if k % 2 == 0 else r * 0.5
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
        draw.polygon(points, fill=fill, outline=outline)


def make_pin(kind):
    image = Image.new("RGBA", (PIN_W, PIN_H), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    colour = PIN_COLOURS[kind]
    dark = tuple(c // 2 for c in colour) + (255,)
    # a turned wooden belaying pin with a coloured head
    draw.rounded_rectangle([30, 60, 50, 192], radius=8, fill=(176, 128, 72, 255), outline=(90, 60, 30, 255), width=2)
    draw.rectangle([24, 104, 56, 114], fill=(140, 96, 50, 255), outline=(90, 60, 30, 255))
    draw.line([(36, 66), (36, 186)], fill=(220, 180, 120, 255), width=3)
    head_shape(draw, kind, 40, 36, 22, colour + (255,), dark)
    draw.ellipse([30, 24, 38, 32], fill=(255, 255, 255, 150))
    return image


def make_pins_background():
    image = wood((W, H), (70, 50, 36), 3006)
    draw = ImageDraw.Draw(image)
    # a dim hold with a lantern glow and the rack across it
    glow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    glow_draw = ImageDraw.Draw(glow)
    glow_draw.ellipse([383, 80, 983, 680], fill=(255, 200, 120, 70))
    image = Image.alpha_composite(image, glow.filter(ImageFilter.GaussianBlur(60)))
    draw = ImageDraw.Draw(image)
    rack_left, rack_right = SLOT_CENTRES[0] - 60, SLOT_CENTRES[-1] + 60
    draw.rectangle([rack_left, SLOT_Y + 96, rack_right, SLOT_Y + 124], fill=(120, 80, 40, 255), outline=(50, 30, 15, 255), width=4)
    draw.rectangle([rack_left, SLOT_Y + 176, rack_right, SLOT_Y + 206], fill=(110, 72, 36, 255), outline=(50, 30, 15, 255), width=4)
    for kind, cx in enumerate(SLOT_CENTRES):
        draw.ellipse([cx - 14, SLOT_Y + 100, cx + 14, SLOT_Y + 120], fill=(30, 18, 10, 255))
        # the brass plate under each hole shows the head that belongs there
        plate_y = SLOT_Y + 250
        draw.rounded_rectangle([cx - 30, plate_y, cx + 30, plate_y + 60], radius=8, fill=(190, 150, 70, 255),
                               outline=(110, 80, 30, 255), width=3)
        head_shape(draw, kind, cx, plate_y + 30, 16, PIN_COLOURS[kind] + (255,), (60, 40, 20, 255))
    title(draw, "The Hatch Pins", W // 2, 150, 48)
    font = ImageFont.truetype(FONT, 22)
    hint = "Put every pin above the plate that shows its head"
    draw.text((W / 2 - draw.textlength(hint, font=font) / 2, 650), hint, font=font, fill=(240, 220, 170, 255))
    return image.convert("RGB")


def make_pins():
    for kind in range(5):
        save(make_pin(kind), PINS, "Pin%d.png" % kind)
    save(make_pins_background(), PINS, "PinsBg.png")


if __name__ == "__main__":
    make_slider()
    make_pins()
