#!/usr/bin/env python3
"""Draws the pictures of the in-scene panels: the help panel with its icons, the two
dialogue portraits and the dialogue bar, the reward panel with its OK button. The help and
reward panels also get their "_HIGH" twins (the layouts differ by variant); the rest is
shared.

    python3 tools/imagegen/panels.py        (from the repository root)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing as d  # noqa: E402
from PIL import ImageDraw  # noqa: E402

IMAGES = os.path.join("Content", "Images")

NIGHT = (22, 38, 58)
NIGHT_DEEP = (10, 18, 30)
BRASS = (214, 172, 84)
BRASS_DARK = (120, 86, 32)
WOOD = (96, 60, 32)
WOOD_DARK = (48, 28, 14)
SKIN = (226, 178, 138)
SKIN_SHADE = (184, 132, 96)


def framed(w, h, k, seed, top=NIGHT, bottom=NIGHT_DEEP, border=BRASS_DARK):
    """A dark panel with a brass rim: white text reads on it."""
    img = d.panel(w, h, int(22 * k), top, bottom, border, max(3, int(6 * k)), seed=seed, grain_amount=0)
    inset = int(14 * k)
    dr = ImageDraw.Draw(img)
    dr.rounded_rectangle((inset, inset, w - inset - 1, h - inset - 1), int(12 * k), outline=d.rgba(BRASS, 150),
                         width=max(1, int(2 * k)))
    return img


# ---------------------------------------------------------------- help panel and icons

def help_panel(k):
    w, h = int(700 * k), int(420 * k)
    img = framed(w, h, k, seed=31)
    # a faint compass rose behind the text
    rose = d.new(w, h)
    dr = ImageDraw.Draw(rose)
    cx, cy, r = int(420 * k), int(210 * k), int(150 * k)
    for i in range(16):
        a = i * math.pi / 8
        length = r if i % 2 == 0 else r * 0.55
        dr.line((cx, cy, cx + length * math.cos(a), cy + length * math.sin(a)), fill=(180, 200, 220, 34),
                width=max(1, int(2 * k)))
    dr.ellipse((cx - r * 0.3, cy - r * 0.3, cx + r * 0.3, cy + r * 0.3), outline=(180, 200, 220, 40),
               width=max(1, int(2 * k)))
    d.over(img, rose)
    # the icon's frame at (30, 60), 128 x 128 (192 in the high set)
    size = int(128 * k)
    x, y = int(30 * k), int(60 * k)
    frame = d.rounded_box(size + int(12 * k), size + int(12 * k), int(14 * k), (8, 14, 24, 200), BRASS, max(2, int(3 * k)))
    d.over(img, frame, (x - int(6 * k), y - int(6 * k)))
    return img


def icon_market(s):
    img = d.new(s, s)
    dr = ImageDraw.Draw(img)
    u = s / 128.0
    dr.rectangle((20 * u, 60 * u, 108 * u, 108 * u), fill=(140, 96, 56, 255), outline=(70, 44, 22, 255),
                 width=int(3 * u))
    for i in range(5):
        colour = (196, 48, 40, 255) if i % 2 == 0 else (236, 226, 200, 255)
        dr.polygon([(14 * u + i * 20 * u, 40 * u), (34 * u + i * 20 * u, 40 * u), (30 * u + i * 20 * u, 62 * u),
                    (18 * u + i * 20 * u, 62 * u)], fill=colour)
    dr.rectangle((14 * u, 30 * u, 114 * u, 40 * u), fill=(110, 70, 36, 255))
    for cx, colour in ((40, (232, 160, 40)), (62, (120, 180, 60)), (86, (200, 60, 50))):
        dr.ellipse(((cx - 9) * u, 66 * u, (cx + 9) * u, 84 * u), fill=colour + (255,))
    return img


def icon_rope(s):
    img = d.new(s, s)
    dr = ImageDraw.Draw(img)
    u = s / 128.0
    for i, r in enumerate((46, 36, 26, 16)):
        dr.ellipse(((64 - r) * u, (70 - r * 0.7) * u, (64 + r) * u, (70 + r * 0.7) * u),
                   outline=(200, 160, 96, 255) if i % 2 == 0 else (168, 124, 66, 255), width=int(7 * u))
    dr.line((104 * u, 70 * u, 116 * u, 28 * u), fill=(200, 160, 96, 255), width=int(7 * u))
    return img


def icon_ship(s):
    img = d.new(s, s)
    dr = ImageDraw.Draw(img)
    u = s / 128.0
    dr.polygon([(14 * u, 80 * u), (114 * u, 80 * u), (96 * u, 104 * u), (30 * u, 104 * u)], fill=(120, 74, 40, 255),
               outline=(60, 36, 18, 255))
    dr.line((64 * u, 80 * u, 64 * u, 18 * u), fill=(80, 50, 26, 255), width=int(5 * u))
    dr.polygon([(68 * u, 22 * u), (68 * u, 74 * u), (108 * u, 74 * u)], fill=(236, 228, 206, 255))
    dr.polygon([(60 * u, 28 * u), (60 * u, 74 * u), (26 * u, 74 * u)], fill=(222, 212, 186, 255))
    for i in range(3):
        y = (110 + i * 6) * u
        dr.arc((10 * u + i * 8 * u, y - 6 * u, 118 * u - i * 8 * u, y + 6 * u), 0, 180, fill=(90, 170, 200, 255),
               width=int(3 * u))
    return img


def icon_anvil(s):
    img = d.new(s, s)
    dr = ImageDraw.Draw(img)
    u = s / 128.0
    dr.polygon([(12 * u, 40 * u), (92 * u, 40 * u), (116 * u, 48 * u), (92 * u, 62 * u), (80 * u, 62 * u),
                (72 * u, 84 * u), (92 * u, 104 * u), (36 * u, 104 * u), (56 * u, 84 * u), (48 * u, 62 * u),
                (28 * u, 60 * u)], fill=(96, 100, 108, 255), outline=(40, 42, 48, 255))
    dr.line((20 * u, 44 * u, 90 * u, 44 * u), fill=(170, 176, 186, 255), width=int(3 * u))
    for i, (dx, dy) in enumerate(((100, 24), (108, 14), (92, 12))):
        dr.ellipse(((dx - 3) * u, (dy - 3) * u, (dx + 3) * u, (dy + 3) * u), fill=(255, 180 - i * 30, 60, 255))
    return img


ICONS = {"Icon_Market.png": icon_market, "Icon_Rope.png": icon_rope, "Icon_Ship.png": icon_ship,
         "Icon_Anvil.png": icon_anvil}


def draw_help():
    for folder, k in ((os.path.join(IMAGES, "HelpPanel"), 1.0), (os.path.join(IMAGES, "HelpPanel_HIGH"), 1.5)):
        d.save_png(help_panel(k), os.path.join(folder, "HelpPanel.png"))
        for name, draw in ICONS.items():
            d.save_png(d.shadow(draw(int(128 * k)), offset=(2, 3), blur=3, opacity=110), os.path.join(folder, name))


# ---------------------------------------------------------------- dialogue portraits and bar

def portrait(coat, hat, beard, seed):
    w, h = 360, 520
    img = d.new(w, h)
    dr = ImageDraw.Draw(img)
    # body and coat
    dr.polygon([(40, 520), (70, 330), (130, 290), (230, 290), (290, 330), (320, 520)], fill=coat + (255,),
               outline=d.darker(coat, 0.5))
    dr.line((180, 300, 180, 520), fill=d.darker(coat, 0.6), width=4)
    for y in (350, 400, 450):
        dr.ellipse((190, y, 202, y + 12), fill=BRASS + (255,))
    # neck and head
    dr.rectangle((155, 250, 205, 300), fill=SKIN_SHADE + (255,))
    dr.ellipse((110, 120, 250, 280), fill=SKIN + (255,), outline=SKIN_SHADE + (255,), width=3)
    dr.ellipse((150, 185, 166, 199), fill=(40, 30, 24, 255))
    dr.ellipse((194, 185, 210, 199), fill=(40, 30, 24, 255))
    dr.line((172, 200, 166, 226), fill=SKIN_SHADE + (255,), width=4)
    if beard:
        dr.chord((112, 170, 248, 300), 0, 180, fill=beard + (255,))
        dr.line((160, 240, 200, 240), fill=d.darker(beard, 0.6), width=4)
    else:
        dr.arc((150, 215, 210, 250), 20, 160, fill=(120, 60, 50, 255), width=4)
    # hat
    dr.polygon(hat["brim"], fill=hat["colour"] + (255,), outline=d.darker(hat["colour"], 0.5))
    dr.polygon(hat["crown"], fill=hat["colour"] + (255,), outline=d.darker(hat["colour"], 0.5))
    if hat.get("badge"):
        dr.ellipse((168, 106, 192, 130), fill=BRASS + (255,))
    return img


def dialogue_bar():
    w, h = 1366, 160
    body = d.vgradient(w, h, [(0.0, (30, 20, 12, 225)), (1.0, (14, 9, 5, 240))])
    img = body
    dr = ImageDraw.Draw(img)
    dr.line((0, 2, w, 2), fill=BRASS + (255,), width=4)
    dr.line((0, 9, w, 9), fill=BRASS_DARK + (200,), width=2)
    return img


def draw_dialogues():
    folder = os.path.join(IMAGES, "Dialogs")
    master_hat = {"colour": (30, 36, 60), "badge": True,
                  "brim": [(96, 146), (264, 146), (250, 130), (110, 130)],
                  "crown": [(118, 132), (242, 132), (232, 90), (128, 90)]}
    fisher_hat = {"colour": (230, 190, 40),
                  "brim": [(84, 160), (276, 160), (240, 130), (120, 130)],
                  "crown": [(126, 134), (234, 134), (214, 96), (146, 96)]}
    d.save_png(portrait((34, 44, 78), master_hat, (214, 214, 220), 43), os.path.join(folder, "HarbourMaster.png"))
    d.save_png(portrait((222, 182, 36), fisher_hat, None, 44), os.path.join(folder, "Fisher.png"))
    d.save_png(dialogue_bar(), os.path.join(folder, "Bar.png"))


# ---------------------------------------------------------------- reward panel

def reward_panel(k):
    w, h = int(500 * k), int(450 * k)
    img = framed(w, h, k, seed=51, top=(46, 32, 20), bottom=(22, 14, 8), border=BRASS_DARK)
    # a glow where the item stands: (186, 120) + 64 at the normal size
    cx, cy = w // 2, int(184 * k)
    glow = d.radial(w, h, (cx, cy), int(120 * k), (255, 226, 150, 150), (255, 226, 150, 0))
    d.over(img, glow)
    dr = ImageDraw.Draw(img)
    dr.line((int(60 * k), int(94 * k), w - int(60 * k), int(94 * k)), fill=d.rgba(BRASS, 170), width=max(1, int(2 * k)))
    dr.line((int(60 * k), int(330 * k), w - int(60 * k), int(330 * k)), fill=d.rgba(BRASS, 170),
            width=max(1, int(2 * k)))
    return img


def ok_button(k, over):
    w, h = int(156 * k), int(48 * k)
    top = (150, 110, 50) if over else (110, 78, 34)
    img = d.panel(w, h, int(12 * k), d.lighter(top, 0.2), d.darker(top, 0.6), BRASS if over else BRASS_DARK,
                  max(2, int(3 * k)), seed=53, grain_amount=0)
    return img


def draw_reward():
    for folder, k in ((os.path.join(IMAGES, "Reward"), 1.0), (os.path.join(IMAGES, "Reward_HIGH"), 1.5)):
        d.save_png(reward_panel(k), os.path.join(folder, "RewardBg.png"))
        d.save_png(ok_button(k, False), os.path.join(folder, "OkN.png"))
        d.save_png(ok_button(k, True), os.path.join(folder, "OkO.png"))


if __name__ == "__main__":
    draw_help()
    draw_dialogues()
    draw_reward()
