"""Scene backgrounds of the sample voyage (1366 x 768) and the map picture. Each drawer takes the
layout of its location (named rectangles, x0 y0 x1 y1) so that the things the player clicks are
drawn exactly where the location file puts its areas. Nothing runs on import.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing as d  # noqa: E402
import items as it  # noqa: E402
from PIL import Image, ImageDraw, ImageFilter  # noqa: E402

W, H = 1366, 768


def sm(draw_fn, w=W, h=H):
    """Antialiased layer: draw_fn(dr, k) with coordinates multiplied by k."""
    return d.smooth(w, h, draw_fn, ss=2)


def k_pts(pts, k):
    return [(x * k, y * k) for x, y in pts]


def sky(top, bottom, horizon):
    img = d.new(W, H, bottom)
    d.over(img, d.vgradient(W, horizon, [top, bottom]))
    return img


def clouds(img, seed, y0, y1, n=6, colour=(255, 255, 255, 150)):
    rng = random.Random(seed)
    layer = d.new(W, H)
    dr = ImageDraw.Draw(layer)
    for _ in range(n):
        cx, cy = rng.uniform(0, W), rng.uniform(y0, y1)
        for _ in range(6):
            rx, ry = rng.uniform(40, 110), rng.uniform(14, 30)
            ox, oy = rng.uniform(-90, 90), rng.uniform(-12, 12)
            dr.ellipse((cx + ox - rx, cy + oy - ry, cx + ox + rx, cy + oy + ry), fill=d.rgba(colour))
    img.alpha_composite(layer.filter(ImageFilter.GaussianBlur(6)))
    return img


def hills(img, seed, base_y, height, colour, bumps=5):
    rng = random.Random(seed)
    pts = [(0, H)]
    phase = rng.uniform(0, 6)
    for x in range(0, W + 20, 20):
        y = base_y - height * (0.5 + 0.5 * math.sin(x / W * bumps + phase)) * rng.uniform(0.9, 1.0)
        pts.append((x, y))
    pts.append((W, H))
    img.alpha_composite(sm(lambda dr, k: dr.polygon(k_pts(pts, k), fill=d.rgba(colour))))
    return img


def sea(img, y0, y1, top, bottom, seed):
    body = d.vgradient(W, y1 - y0, [top, bottom])
    d.over(img, body, (0, y0))
    d.waves(img, (0, y0, W, y1), (255, 255, 255, 120), spacing=12, amplitude=2, length=50, seed=seed)
    return img


def planks_floor(img, y0, seed, base=(128, 88, 52)):
    """A wooden quay seen in perspective: boards running away from the viewer."""
    floor = d.wood(W, H - y0, base, seed, plank=34)
    dr = ImageDraw.Draw(floor)
    fh = H - y0
    for i in range(-8, 30):
        x_far = W / 2 + (i - 10) * 60
        x_near = W / 2 + (i - 10) * 150
        dr.line((x_far, 0, x_near, fh), fill=(64, 40, 20, 200), width=2)
    shade = d.vgradient(W, fh, [(0.0, (0, 0, 0, 90)), (0.3, (0, 0, 0, 0)), (1.0, (0, 0, 0, 50))])
    floor.alpha_composite(shade)
    d.over(img, floor, (0, y0))
    ImageDraw.Draw(img).line((0, y0, W, y0), fill=(50, 30, 14, 255), width=4)
    return img


def person(img, box, coat, hat=None, beard=False, seed=0, facing=1):
    """A standing figure filling box (x0, y0, x1, y1)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    p = it.Pen(int(w), int(h))
    skin = (226, 182, 140)
    p.poly([(0.2, 0.3), (0.8, 0.3), (0.9, 0.8), (0.75, 0.82), (0.72, 0.98), (0.56, 0.98), (0.5, 0.84), (0.44, 0.98),
            (0.28, 0.98), (0.25, 0.82), (0.1, 0.8)], coat, (30, 20, 14), 0.02)
    p.rect(0.44, 0.3, 0.56, 0.7, d.darker(coat, 0.6), None)
    for yy in (0.4, 0.5, 0.6):
        p.ellipse(0.48, yy, 0.52, yy + 0.02, (220, 190, 90), None)
    p.poly([(0.1, 0.34), (0.2, 0.3), (0.14, 0.66), (0.04, 0.64)], coat, (30, 20, 14), 0.02)
    p.poly([(0.9, 0.34), (0.8, 0.3), (0.86, 0.66), (0.96, 0.64)], coat, (30, 20, 14), 0.02)
    p.ellipse(0.02, 0.62, 0.14, 0.7, skin, (60, 40, 30), 0.015)
    p.ellipse(0.86, 0.62, 0.98, 0.7, skin, (60, 40, 30), 0.015)
    p.ellipse(0.3, 0.08, 0.7, 0.32, skin, (60, 40, 30), 0.02)
    ex = 0.56 if facing > 0 else 0.4
    p.ellipse(ex - 0.02, 0.17, ex + 0.02, 0.2, (30, 20, 20), None)
    p.ellipse(ex + 0.08 * facing - 0.02, 0.17, ex + 0.08 * facing + 0.02, 0.2, (30, 20, 20), None)
    if beard:
        p.poly([(0.3, 0.22), (0.7, 0.22), (0.62, 0.36), (0.5, 0.4), (0.38, 0.36)], (200, 200, 196), (90, 90, 90), 0.015)
    if hat == "cap":
        p.poly([(0.26, 0.13), (0.74, 0.13), (0.7, 0.03), (0.3, 0.03)], (30, 40, 70), (10, 10, 20), 0.02)
        p.rect(0.22, 0.12, 0.82, 0.15, (20, 24, 40), None)
        p.ellipse(0.46, 0.05, 0.54, 0.1, (220, 190, 90), None)
    elif hat == "straw":
        p.ellipse(0.12, 0.08, 0.88, 0.16, (220, 190, 110), (120, 90, 40), 0.015)
        p.ellipse(0.32, 0.0, 0.68, 0.12, (226, 198, 120), (120, 90, 40), 0.015)
    fig = p.done()
    d.ground_shadow(img, (x0, y1 - 10, x1 + 20, y1 + 8), 110, 6)
    d.over(img, fig, (x0, y0))
    return img


def boat(img, box, hull=(120, 60, 40), sail=True, mast=True, afloat=True):
    """A small sailing boat filling box; its hull takes the lower third."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    p = it.Pen(int(w), int(h))
    top = 0.66
    keel = [(0.0, top - 0.04)] + [(0.5 - 0.5 * math.cos(t * math.pi), top + 0.3 * math.sin(t * math.pi) ** 0.7)
                                  for t in [i / 20 for i in range(21)]] + [(1.0, top - 0.08)]
    p.poly(keel, hull, (30, 16, 10), 0.01)
    p.line([(0.01, top - 0.02), (0.99, top - 0.06)], (230, 210, 160), 0.012)
    p.line([(0.08, top + 0.1), (0.92, top + 0.08)], d.darker(hull, 0.7), 0.008)
    if mast:
        p.line([(0.5, top), (0.5, 0.02)], (90, 60, 30), 0.02)
        p.line([(0.5, 0.06), (0.97, top - 0.06)], (60, 44, 30), 0.005)
        p.line([(0.5, 0.06), (0.03, top - 0.03)], (60, 44, 30), 0.005)
    if sail:
        p.poly([(0.52, 0.07), (0.52, top - 0.08), (0.88, top - 0.1)], (236, 226, 200), (110, 96, 70), 0.006)
    hull_img = p.done()
    if afloat:
        # the part under the waterline shows darker through the water
        water = d.new(int(w), int(h))
        ImageDraw.Draw(water).rectangle((0, int(h * 0.86), w, h), fill=(30, 80, 100, 150))
        hull_img.alpha_composite(d.with_alpha(water, hull_img.split()[3]))
        d.ground_shadow(img, (x0 - 10, y0 + h * 0.84, x1 + 10, y1 + 12), 80, 10)
    else:
        d.ground_shadow(img, (x0, y0 + h * 0.88, x1, y1 + 10), 90, 8)
    d.over(img, hull_img, (x0, y0))
    return img


def crate(img, box, seed=13):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    c = it.crate_box(w, h, seed, (160, 112, 62))
    d.ground_shadow(img, (x0 - 6, y1 - 10, x1 + 14, y1 + 8), 110, 6)
    d.over(img, c, (x0, y0))
    return img


def stall(img, box, seed):
    """A market stall: striped awning, counter with crates of fruit and fish."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    layer = d.new(w, h)
    dr = ImageDraw.Draw(layer)
    post = (96, 62, 32, 255)
    dr.rectangle((w * 0.04, h * 0.2, w * 0.08, h), fill=post)
    dr.rectangle((w * 0.92, h * 0.2, w * 0.96, h), fill=post)
    aw = it.awning(w, int(h * 0.3))
    d.over(layer, aw, (0, 0))
    counter = d.wood(int(w * 0.96), int(h * 0.38), (150, 100, 56), seed, plank=int(h * 0.1))
    d.over(layer, counter, (int(w * 0.02), int(h * 0.62)))
    rng = random.Random(seed)
    for i in range(5):
        cx = w * (0.12 + i * 0.18)
        box_ = d.wood(int(w * 0.16), int(h * 0.14), (176, 126, 70), seed + i, plank=max(4, int(h * 0.04)))
        d.over(layer, box_, (int(cx - w * 0.08), int(h * 0.5)))
        for j in range(6):
            fx = cx + rng.uniform(-w * 0.06, w * 0.06)
            fy = h * 0.5 + rng.uniform(-h * 0.04, h * 0.02)
            kind = (i + j) % 3
            col = [(200, 40, 30), (240, 170, 40), (110, 170, 50)][kind]
            r = w * 0.024
            dr.ellipse((fx - r, fy - r, fx + r, fy + r), fill=col + (255,), outline=(60, 20, 10, 255))
    d.over(img, layer, (x0, y0))
    return img


def notice_board(img, box, content="map"):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    layer = d.new(w, h)
    dr = ImageDraw.Draw(layer)
    dr.rectangle((w * 0.45, h * 0.6, w * 0.55, h), fill=(90, 60, 30, 255))
    board = d.wood(w, int(h * 0.66), (120, 80, 44), 9, plank=max(6, h // 10))
    d.over(layer, board, (0, 0))
    paper = it.Pen(int(w * 0.8), int(h * 0.5))
    paper.rect(0.0, 0.0, 1.0, 1.0, (232, 214, 170), (120, 90, 50), 0.02)
    if content == "map":
        paper.poly([(0.1, 0.6), (0.3, 0.3), (0.5, 0.5), (0.6, 0.2), (0.9, 0.5), (0.7, 0.8), (0.3, 0.85)], (170, 190, 120), (90, 100, 60), 0.02)
        paper.line([(0.2, 0.7), (0.5, 0.45), (0.8, 0.4)], (170, 40, 30), 0.03)
        paper.ellipse(0.74, 0.34, 0.86, 0.46, None, (170, 40, 30), 0.03)
    d.over(layer, paper.done(False), (int(w * 0.1), int(h * 0.08)))
    d.over(img, layer, (x0, y0))
    return img


def gate(img, box):
    """A wooden gate on the pier, tied shut with a knot of old rope that has rotted away."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    layer = d.new(w, h)
    dr = ImageDraw.Draw(layer)
    for px in (0.0, 0.88):
        dr.rectangle((w * px, 0, w * px + w * 0.12, h), fill=(86, 56, 28, 255), outline=(40, 24, 10, 255), width=2)
        dr.ellipse((w * px - 4, -8, w * px + w * 0.12 + 4, 12), fill=(100, 66, 34, 255))
    door = d.wood(int(w * 0.76), int(h * 0.7), (140, 96, 54), 12, plank=max(8, int(w * 0.12)), vertical=True)
    d.over(layer, door, (int(w * 0.12), int(h * 0.2)))
    dr.line((w * 0.12, h * 0.3, w * 0.88, h * 0.8), fill=(90, 60, 30, 255), width=8)
    dr.line((w * 0.12, h * 0.3, w * 0.88, h * 0.3), fill=(90, 60, 30, 255), width=8)
    dr.line((w * 0.12, h * 0.8, w * 0.88, h * 0.8), fill=(90, 60, 30, 255), width=8)
    # a frayed hook where the rope should go
    dr.arc((w * 0.42, h * 0.44, w * 0.58, h * 0.56), 0, 300, fill=(60, 60, 66, 255), width=4)
    d.over(img, layer, (x0, y0))
    return img


def hut(img, box, seed):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    walls = d.wood(w, int(h * 0.72), (160, 120, 80), seed, plank=24)
    layer = d.new(w, h)
    d.over(layer, walls, (0, int(h * 0.28)))
    roof = sm(lambda dr, k: dr.polygon(k_pts([(-10, h * 0.32), (w / 2, 0), (w + 10, h * 0.32)], k), fill=(90, 50, 40, 255),
                                       outline=(40, 20, 14, 255)), w, h)
    layer.alpha_composite(roof)
    dr = ImageDraw.Draw(layer)
    dr.rectangle((w * 0.62, h * 0.42, w * 0.86, h * 0.62), fill=(60, 80, 100, 255), outline=(60, 36, 20, 255), width=5)
    dr.line((w * 0.74, h * 0.42, w * 0.74, h * 0.62), fill=(60, 36, 20, 255), width=4)
    dr.rectangle((w * 0.08, h * 0.55, w * 0.3, h), fill=(70, 44, 24, 255), outline=(40, 24, 10, 255), width=3)
    d.over(img, layer, (x0, y0))
    return img


def sign_board(img, box):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    b = d.wood(w, h, (176, 130, 80), 31, plank=h)
    b = d.with_alpha(b, d.mask_shape(w, h, lambda dr, k: dr.rounded_rectangle((0, 0, w * k - 1, h * k - 1), 6 * k, fill=255)))
    d.over(img, d.outline(b, (60, 36, 18), 2), (x0, y0))
    return img


def doorway(img, door, frame=(60, 40, 20)):
    """An open door onto a sunny shore: sky, sea and sand seen through it."""
    outside = d.vgradient(door[2] - door[0], door[3] - door[1], [(0.0, (150, 200, 236)), (0.45, (200, 226, 240)),
                                                                  (0.46, (60, 120, 150)), (0.62, (40, 96, 120)),
                                                                  (0.63, (200, 176, 120)), (1.0, (160, 130, 90))])
    d.over(img, outside, door[:2])
    ImageDraw.Draw(img).rectangle(door, outline=d.rgba(frame), width=10)
    return img


# ---------------------------------------------------------------- the scenes

def harbour(L):
    img = sky((86, 142, 200), (200, 222, 236), 300)
    clouds(img, 1, 40, 200, 7)
    hills(img, 2, 300, 70, (110, 140, 120))
    hills(img, 3, 305, 36, (84, 118, 96))
    # a lighthouse on the far point
    ImageDraw.Draw(img).polygon([(1290, 300), (1300, 200), (1316, 200), (1326, 300)], fill=(236, 230, 220, 255))
    ImageDraw.Draw(img).rectangle((1298, 186, 1318, 200), fill=(200, 60, 40, 255))
    # a little town on the far hill
    rng = random.Random(9)
    town = ImageDraw.Draw(img)
    for i in range(14):
        hx = 120 + i * 62 + rng.randint(-10, 10)
        hy = 262 + int(10 * math.sin(i)) + rng.randint(-4, 4)
        hw, hh = rng.randint(26, 40), rng.randint(18, 30)
        wall = rng.choice([(226, 214, 190), (210, 190, 160), (236, 226, 206)])
        town.rectangle((hx, hy, hx + hw, hy + hh), fill=wall + (255,), outline=(120, 100, 80, 255))
        town.polygon([(hx - 3, hy), (hx + hw / 2, hy - hh * 0.6), (hx + hw + 3, hy)], fill=(170, 70, 50, 255))
        town.rectangle((hx + hw * 0.4, hy + hh * 0.5, hx + hw * 0.6, hy + hh), fill=(90, 60, 40, 255))
    sea(img, 300, 540, (60, 120, 150), (30, 86, 110), 4)
    # sun glitter on the water
    glitter = d.new(W, H)
    gd = ImageDraw.Draw(glitter)
    for _ in range(160):
        gx, gy = rng.gauss(900, 160), rng.uniform(305, 520)
        gd.line((gx, gy, gx + rng.uniform(6, 18), gy), fill=(255, 250, 220, rng.randint(90, 200)), width=2)
    img.alpha_composite(glitter)
    boat(img, L["boat"], (150, 56, 40))
    # far boats
    boat(img, (140, 300, 240, 350), (90, 70, 60))
    boat(img, (900, 290, 980, 330), (60, 70, 90))
    planks_floor(img, 520, 5)
    # mooring posts along the edge
    for x in range(40, W, 180):
        ImageDraw.Draw(img).rectangle((x, 500, x + 18, 540), fill=(80, 52, 28, 255), outline=(40, 24, 10, 255))
    # props on the quay: a lamp post, barrels, a fishing net, a bollard with its line
    pd = ImageDraw.Draw(img)
    pd.rectangle((398, 330, 408, 530), fill=(50, 50, 56, 255))
    pd.rectangle((388, 300, 418, 334), fill=(60, 60, 66, 255), outline=(30, 30, 34, 255), width=2)
    pd.rectangle((393, 306, 413, 328), fill=(255, 226, 140, 255))
    for bx, by in ((600, 560), (640, 572), (1262, 650)):
        pd.rounded_rectangle((bx, by - 70, bx + 50, by), 12, fill=(120, 78, 42, 255), outline=(40, 24, 10, 255), width=3)
        for yy in (by - 58, by - 12):
            pd.line((bx + 2, yy, bx + 48, yy), fill=(70, 70, 76, 255), width=5)
        d.ground_shadow(img, (bx - 6, by - 8, bx + 60, by + 8), 90, 5)
    net = d.new(W, H)
    nd = ImageDraw.Draw(net)
    for i in range(12):
        nd.line((760 + i * 12, 640, 800 + i * 10, 700), fill=(200, 190, 150, 200), width=2)
        nd.line((760, 640 + i * 5, 900, 650 + i * 5), fill=(200, 190, 150, 200), width=2)
    img.alpha_composite(net)
    pd.ellipse((300, 610, 340, 640), fill=(60, 60, 66, 255), outline=(30, 30, 34, 255), width=2)
    pd.line((320, 620, 360, 560, 380, 520), fill=(190, 160, 110, 255), width=4)
    hut(img, L["hut"], 6)
    sign_board(img, L["sign"])
    # the bell beside the hut door
    bx, by = L["master"][2] + 30, L["master"][1] + 10
    ImageDraw.Draw(img).line((bx, by - 40, bx, by), fill=(60, 40, 20, 255), width=4)
    d.over(img, it.bell(40, 44), (bx - 20, by))
    stall(img, L["stall"], 7)
    gate(img, L["gate"])
    notice_board(img, L["mapboard"])
    person(img, L["master"], (40, 60, 110), "cap", beard=True, facing=-1)
    crate(img, L["crate"])
    return d.grain(img, 8, 8)


def market(L):
    """Inside the market hall: shelves, baskets, barrels, tables, a clutter of goods."""
    img = d.new(W, H, (90, 60, 40))
    back = d.wood(W, 420, (120, 82, 50), 21, plank=60, vertical=True)
    d.over(img, back, (0, 0))
    floor = d.stone(W, 348, (130, 112, 94), 22, block=(170, 34), mortar=(80, 70, 60))
    floor.alpha_composite(d.vgradient(W, 348, [(0.0, (0, 0, 0, 110)), (0.4, (0, 0, 0, 30)), (1.0, (0, 0, 0, 0))]))
    d.over(img, floor, (0, 420))
    dr = ImageDraw.Draw(img)
    rng = random.Random(23)
    # shelves with jars and bottles
    for sy in (110, 230, 350):
        dr.rectangle((40, sy, 1326, sy + 14), fill=(90, 58, 30, 255), outline=(40, 24, 10, 255))
        x = 50
        while x < 1310:
            kind = rng.randint(0, 3)
            cw = rng.randint(24, 46)
            ch = rng.randint(40, 86)
            col = rng.choice([(150, 90, 50), (90, 120, 80), (170, 150, 110), (110, 70, 90), (70, 100, 130)])
            if kind == 0:
                dr.rounded_rectangle((x, sy - ch, x + cw, sy), 6, fill=col + (255,), outline=(40, 24, 10, 255))
                dr.rectangle((x + 4, sy - ch - 6, x + cw - 4, sy - ch + 4), fill=(200, 180, 140, 255))
            elif kind == 1:
                dr.polygon([(x + cw / 2 - 5, sy - ch), (x + cw / 2 + 5, sy - ch), (x + cw / 2 + 5, sy - ch * 0.6),
                            (x + cw, sy - ch * 0.45), (x + cw, sy), (x, sy), (x, sy - ch * 0.45), (x + cw / 2 - 5, sy - ch * 0.6)],
                           fill=d.darker(col, 0.8), outline=(30, 20, 10, 255))
            elif kind == 2:
                dr.ellipse((x, sy - ch * 0.6, x + cw * 1.3, sy), fill=col + (255,), outline=(40, 24, 10, 255))
            else:
                for j in range(3):
                    dr.rectangle((x, sy - 14 * (j + 1), x + cw, sy - 14 * j), fill=d.darker(col, 0.7 + j * 0.1),
                                 outline=(30, 20, 10, 255))
            x += cw + rng.randint(6, 30)
    # tables with cloths
    for (tx0, tx1, ty, col) in ((80, 560, 470, (150, 40, 40)), (640, 1290, 500, (40, 80, 130))):
        dr.rectangle((tx0, ty, tx1, ty + 26), fill=(110, 74, 40, 255), outline=(40, 24, 10, 255))
        cloth = sm(lambda dr2, k, a=tx0, b=tx1, c=ty, cc=col: dr2.polygon(k_pts([(a - 10, c), (b + 10, c), (b + 20, c + 110), (a - 20, c + 110)], k),
                                                                          fill=cc + (255,), outline=(30, 10, 10, 255)))
        img.alpha_composite(cloth)
        for x in range(tx0, tx1, 40):
            dr.line((x, ty + 30, x - 6, ty + 108), fill=d.darker(col, 0.7), width=3)
    # baskets and barrels on the floor
    for bx in (40, 590, 1180):
        dr.ellipse((bx, 610, bx + 150, 650), fill=(160, 120, 60, 255), outline=(70, 50, 20, 255), width=3)
        dr.rectangle((bx + 6, 630, bx + 144, 700), fill=(170, 128, 66, 255))
        for yy in range(636, 700, 10):
            dr.line((bx + 6, yy, bx + 144, yy), fill=(110, 80, 36, 255), width=2)
    for bx in (350, 1020):
        dr.rounded_rectangle((bx, 560, bx + 120, 720), 26, fill=(120, 76, 40, 255), outline=(40, 24, 10, 255), width=3)
        for yy in (580, 640, 700):
            dr.line((bx + 4, yy, bx + 116, yy), fill=(80, 80, 86, 255), width=6)
    # goods on the tables: bread, cheese, cloth, pots, a pumpkin
    for gx, gy, kind in ((120, 452, "bread"), (200, 458, "cheese"), (300, 446, "cloth"), (380, 452, "pot"), (470, 440, "pumpkin"),
                         (680, 480, "pot"), (760, 482, "bread"), (880, 474, "cheese"), (1100, 476, "cloth"), (1180, 466, "pumpkin"),
                         (1250, 480, "bread")):
        if kind == "bread":
            dr.ellipse((gx, gy - 16, gx + 56, gy + 10), fill=(190, 130, 60, 255), outline=(100, 60, 20, 255), width=2)
            for j in range(3):
                dr.arc((gx + 8 + j * 14, gy - 12, gx + 20 + j * 14, gy + 2), 200, 340, fill=(240, 200, 130, 255), width=2)
        elif kind == "cheese":
            dr.ellipse((gx, gy - 22, gx + 50, gy + 10), fill=(236, 200, 80, 255), outline=(150, 110, 30, 255), width=2)
            dr.polygon([(gx + 25, gy - 6), (gx + 50, gy - 14), (gx + 48, gy + 2)], fill=(250, 226, 130, 255))
        elif kind == "cloth":
            for j, c in enumerate(((90, 40, 110), (40, 110, 90), (200, 150, 40))):
                dr.rounded_rectangle((gx + j * 6, gy - 18 - j * 14, gx + 70 + j * 6, gy - 4 - j * 14), 6, fill=c + (255,), outline=(30, 20, 10, 255))
        elif kind == "pot":
            dr.ellipse((gx, gy - 40, gx + 44, gy + 4), fill=(150, 80, 50, 255), outline=(60, 30, 20, 255), width=2)
            dr.rectangle((gx + 12, gy - 48, gx + 32, gy - 36), fill=(130, 70, 44, 255), outline=(60, 30, 20, 255))
        else:
            dr.ellipse((gx, gy - 36, gx + 54, gy + 6), fill=(226, 120, 30, 255), outline=(120, 50, 10, 255), width=2)
            for j in (14, 27, 40):
                dr.arc((gx + j - 10, gy - 36, gx + j + 10, gy + 6), 270, 450, fill=(170, 80, 20, 255), width=2)
            dr.line((gx + 27, gy - 36, gx + 30, gy - 46), fill=(80, 100, 30, 255), width=4)
    # fish hanging from the beam and a rope of onions
    for fx in (900, 940, 980):
        dr.line((fx, 0, fx, 70), fill=(60, 40, 20, 255), width=2)
        d.over(img, it.fish(60, 30).rotate(90, expand=True), (fx - 15, 60))
    for oy in range(90, 300, 22):
        dr.ellipse((76, oy, 100, oy + 24), fill=(200, 150, 90, 255), outline=(120, 80, 40, 255))
    # hanging lanterns
    for lx in (300, 700, 1100):
        dr.line((lx, 0, lx, 60), fill=(40, 30, 20, 255), width=3)
        d.over(img, d.glow(it.oil_lamp(60, 50), (255, 210, 120), 14, 1.2), (lx - 30, 50))
    # the way out: a door open onto the sunny quay
    ex = L["exit"]
    doorway(img, (ex[0], ex[1] - 140, ex[2], ex[3]))
    return d.grain(img, 24, 8)


def map_picture(L):
    """The sea chart: parchment with torn edges (alpha 0 outside), islands and marks."""
    w, h = 900, 600
    img = d.new(w, h)
    rng = random.Random(31)
    pts = []
    for i in range(80):
        t = i / 80
        if t < 0.25:
            x, y = 20 + t * 4 * (w - 40), 18 + rng.uniform(-6, 6)
        elif t < 0.5:
            x, y = w - 18 + rng.uniform(-6, 6), 20 + (t - 0.25) * 4 * (h - 40)
        elif t < 0.75:
            x, y = w - 20 - (t - 0.5) * 4 * (w - 40), h - 18 + rng.uniform(-6, 6)
        else:
            x, y = 18 + rng.uniform(-6, 6), h - 20 - (t - 0.75) * 4 * (h - 40)
        pts.append((x, y))
    m = d.mask_shape(w, h, lambda dr, k: dr.polygon(k_pts(pts, k), fill=255))
    paper = d.new(w, h, (232, 214, 170))
    paper = d.grain(paper, 32, 16, 3)
    sea_tint = d.new(w, h, (160, 190, 190, 90))
    paper.alpha_composite(sea_tint)
    dr = ImageDraw.Draw(paper)
    # islands (land colour) at the places of the areas
    land = (196, 184, 130, 255)
    for name in ("harbour", "wreck", "cove", "temple", "forge_isle"):
        x0, y0, x1, y1 = L[name]
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        rx, ry = (x1 - x0) * 0.7, (y1 - y0) * 0.7
        if name == "wreck":
            continue
        isle = [(cx + rx * math.cos(a) * rng.uniform(0.8, 1.15), cy + ry * math.sin(a) * rng.uniform(0.8, 1.15))
                for a in [j / 14 * 2 * math.pi for j in range(14)]]
        dr.polygon(isle, fill=land, outline=(110, 90, 50, 255))
        dr.line(isle + isle[:1], fill=(140, 170, 170, 255), width=3)
    # the wreck: a little broken ship and an X
    x0, y0, x1, y1 = L["wreck"]
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    dr.polygon([(cx - 40, cy), (cx + 30, cy - 10), (cx + 20, cy + 16), (cx - 30, cy + 18)], fill=(120, 80, 50, 255), outline=(60, 40, 20, 255))
    dr.line((cx - 5, cy - 2, cx + 10, cy - 40), fill=(60, 40, 20, 255), width=3)
    dr.line((cx + 40, cy - 30, cx + 60, cy - 10), fill=(170, 40, 30, 255), width=4)
    dr.line((cx + 60, cy - 30, cx + 40, cy - 10), fill=(170, 40, 30, 255), width=4)
    # symbols: houses at the harbour, a temple, trees at the cove
    hx0, hy0, hx1, hy1 = L["harbour"]
    for i in range(4):
        bx = hx0 + 20 + i * 26
        dr.rectangle((bx, hy0 + 40, bx + 18, hy0 + 58), fill=(170, 90, 60, 255), outline=(80, 40, 20, 255))
        dr.polygon([(bx - 3, hy0 + 40), (bx + 9, hy0 + 28), (bx + 21, hy0 + 40)], fill=(120, 50, 40, 255))
    tx0, ty0, tx1, ty1 = L["temple"]
    tcx = (tx0 + tx1) / 2
    dr.polygon([(tcx - 40, ty0 + 40), (tcx, ty0 + 16), (tcx + 40, ty0 + 40)], fill=(220, 210, 190, 255), outline=(90, 80, 60, 255))
    for i in range(5):
        dr.rectangle((tcx - 34 + i * 16, ty0 + 42, tcx - 28 + i * 16, ty0 + 70), fill=(230, 220, 200, 255), outline=(90, 80, 60, 255))
    cx0, cy0, cx1, cy1 = L["cove"]
    for i in range(5):
        tx = cx0 + 16 + i * 22
        dr.polygon([(tx, cy0 + 60), (tx + 10, cy0 + 30), (tx + 20, cy0 + 60)], fill=(70, 120, 60, 255))
    # the route, dashed
    route = [((L["harbour"][0] + L["harbour"][2]) / 2, L["harbour"][1]), ((L["wreck"][0] + L["wreck"][2]) / 2, L["wreck"][3]),
             ((L["cove"][0] + L["cove"][2]) / 2, L["cove"][3]), ((L["forge_isle"][0] + L["forge_isle"][2]) / 2, L["forge_isle"][3]),
             ((L["temple"][0] + L["temple"][2]) / 2, L["temple"][3])]
    for (ax, ay), (bx, by) in zip(route, route[1:]):
        n = int(math.hypot(bx - ax, by - ay) / 14)
        for j in range(0, n, 2):
            t0, t1 = j / n, (j + 1) / n
            dr.line((ax + (bx - ax) * t0, ay + (by - ay) * t0, ax + (bx - ax) * t1, ay + (by - ay) * t1), fill=(150, 40, 30, 255), width=3)
    # compass rose
    x0, y0, x1, y1 = L["compass"]
    s = x1 - x0
    import interface  # the same rose as the interface's
    d.over(paper, interface.compass_rose(s, (110, 70, 40, 230)), (x0, y0))
    # waves marks
    for _ in range(40):
        wx, wy = rng.uniform(60, w - 60), rng.uniform(60, h - 60)
        dr.arc((wx, wy, wx + 18, wy + 8), 200, 340, fill=(110, 140, 140, 255), width=2)
    # darker rim
    rim = Image.new("L", (w, h), 255)
    ImageDraw.Draw(rim).rectangle((40, 40, w - 40, h - 40), fill=0)
    d.fill_mask(paper, rim.filter(ImageFilter.GaussianBlur(24)).point(lambda v: v // 2), (140, 104, 60))
    d.fill_mask(img, m, paper)
    return img


def wreck(L):
    """Under water: light from above, sand, weed and the broken hull of a ship."""
    img = d.new(W, H, (10, 40, 60))
    d.over(img, d.vgradient(W, H, [(0.0, (40, 140, 170)), (0.6, (14, 70, 100)), (1.0, (10, 40, 60))]))
    rays = d.new(W, H)
    dr = ImageDraw.Draw(rays)
    for i, x in enumerate(range(80, W, 160)):
        dr.polygon([(x, 0), (x + 60, 0), (x + 260, H), (x + 120, H)], fill=(200, 240, 255, 26 + (i % 3) * 8))
    img.alpha_composite(rays.filter(ImageFilter.GaussianBlur(18)))
    # sand dunes
    hills(img, 41, 640, 60, (170, 150, 110))
    hills(img, 42, 690, 40, (150, 130, 96))
    # the hull
    x0, y0, x1, y1 = L["hull"]
    hw, hh = x1 - x0, y1 - y0
    hull = d.wood(hw, hh, (86, 64, 44), 43, plank=28)
    hm = d.mask_shape(hw, hh, lambda dr2, k: dr2.polygon(k_pts([(0, hh * 0.2), (hw * 0.85, 0), (hw, hh * 0.3), (hw * 0.92, hh),
                                                               (hw * 0.08, hh), (hw * 0.02, hh * 0.6)], k), fill=255))
    layer = d.new(W, H)
    d.fill_mask(layer, hm, hull, (x0, y0))
    ld = ImageDraw.Draw(layer)
    # broken ribs and a hole
    for i in range(6):
        rx = x0 + hw * (0.1 + i * 0.07)
        ld.line((rx, y0 + hh * 0.12, rx - 20, y0 - 40 - i * 8), fill=(70, 50, 34, 255), width=12)
    ld.line((x0 + hw * 0.6, y0 + hh * 0.1, x0 + hw * 0.66, y0 - 200), fill=(76, 54, 36, 255), width=18)  # the mast
    ld.line((x0 + hw * 0.66, y0 - 160, x0 + hw * 0.9, y0 - 120), fill=(76, 54, 36, 255), width=8)
    ld.ellipse((x0 + hw * 0.12, y0 + hh * 0.45, x0 + hw * 0.3, y0 + hh * 0.8), fill=(8, 20, 30, 255))
    # deck hatch
    hx0, hy0, hx1, hy1 = L["hatch"]
    ld.rectangle((hx0, hy0, hx1, hy1), fill=(60, 40, 26, 255), outline=(30, 20, 10, 255), width=5)
    for x in range(hx0 + 10, hx1, 24):
        ld.line((x, hy0 + 4, x, hy1 - 4), fill=(40, 26, 14, 255), width=3)
    ld.rectangle((hx0 + (hx1 - hx0) / 2 - 14, hy0 + (hy1 - hy0) / 2 - 10, hx0 + (hx1 - hx0) / 2 + 14, hy0 + (hy1 - hy0) / 2 + 10),
                 fill=(110, 110, 116, 255), outline=(40, 40, 44, 255), width=3)
    # winch
    wx0, wy0, wx1, wy1 = L["winch"]
    ld.rectangle((wx0 + 10, wy0 + 60, wx1 - 10, wy1), fill=(80, 60, 40, 255), outline=(30, 20, 10, 255), width=3)
    ld.ellipse((wx0 + 20, wy0 + 20, wx1 - 20, wy0 + 90), fill=(110, 90, 60, 255), outline=(30, 20, 10, 255), width=4)
    for a in range(0, 360, 45):
        cx, cy = (wx0 + wx1) / 2, wy0 + 55
        ld.line((cx, cy, cx + 48 * math.cos(math.radians(a)), cy + 48 * math.sin(math.radians(a))), fill=(70, 50, 30, 255), width=6)
    ld.line(((wx0 + wx1) / 2, wy0 + 55, (wx0 + wx1) / 2 + 30, wy1 + 40), fill=(170, 150, 110, 255), width=3)
    img.alpha_composite(layer)
    # a blue-green wash over the wreck (it is under water)
    img.alpha_composite(d.new(W, H, (20, 90, 110, 50)))
    # the buoy line up to the surface (the way back: the map)
    bx0, by0, bx1, by1 = L["buoy"]
    bd = ImageDraw.Draw(img)
    bd.line(((bx0 + bx1) / 2, 0, (bx0 + bx1) / 2, by1), fill=(200, 190, 150, 255), width=4)
    bd.ellipse((bx0 + 10, by0 + 20, bx1 - 10, by0 + 100), fill=(220, 70, 50, 255), outline=(80, 20, 10, 255), width=3)
    bd.rectangle(((bx0 + bx1) / 2 - 30, by1 - 20, (bx0 + bx1) / 2 + 30, by1), fill=(90, 90, 96, 255))
    # rocks, shells and a chest half in the sand
    rng = random.Random(44)
    for rx, ry, rw, rh in ((40, 610, 220, 80), (1060, 630, 180, 70), (760, 660, 120, 44)):
        pts = [(rx + rw * (0.5 + 0.5 * math.cos(a)) * rng.uniform(0.92, 1.05), ry + rh * (0.62 - 0.62 * max(0.0, math.sin(a)) * rng.uniform(0.8, 1.0))
                + (rh * 0.38 if math.sin(a) < 0 else 0)) for a in [j / 12 * 2 * math.pi for j in range(12)]]
        pts = [(x, y) for x, y in pts]
        m = sm(lambda dr2, k, q=pts: dr2.polygon(k_pts(q, k), fill=(255, 255, 255, 255)))
        stone_img = d.rock(W, H, (112, 118, 108), rx)
        stone_img.alpha_composite(d.vgradient(W, H, [(0.0, (200, 240, 255, 0)), (0.78, (200, 240, 255, 0)), (0.92, (0, 0, 0, 60)), (1.0, (0, 0, 0, 60))]))
        img.alpha_composite(d.with_alpha(stone_img, m.split()[3]))
    chest = d.wood(130, 70, (100, 70, 40), 46, plank=18)
    cd = ImageDraw.Draw(chest)
    cd.rectangle((0, 0, 129, 69), outline=(170, 140, 60), width=5)
    cd.rectangle((56, 20, 72, 40), fill=(170, 140, 60))
    d.over(img, chest, (160, 640))
    sd = ImageDraw.Draw(img)
    for _ in range(30):
        x, y = rng.uniform(0, W), rng.uniform(660, 760)
        r = rng.uniform(4, 9)
        sd.pieslice((x - r, y - r, x + r, y + r), 180, 360, fill=(230, 200, 180, 255), outline=(150, 110, 90, 255))
    far = d.new(W, H)
    fd = ImageDraw.Draw(far)
    for _ in range(14):
        x, y = rng.uniform(0, W), rng.uniform(60, 260)
        fd.ellipse((x, y, x + 26, y + 10), fill=(20, 70, 90, 150))
        fd.polygon([(x + 24, y + 5), (x + 34, y), (x + 34, y + 10)], fill=(20, 70, 90, 150))
    img.alpha_composite(far)
    # weed
    weed = d.new(W, H)
    wd = ImageDraw.Draw(weed)
    for _ in range(26):
        x = rng.uniform(0, W)
        base = rng.uniform(640, 760)
        ht = rng.uniform(60, 200)
        pts = [(x + 14 * math.sin(t * 5 + x), base - ht * t) for t in [i / 12 for i in range(13)]]
        wd.line(pts, fill=(40, 120 + rng.randint(0, 50), 70, 255), width=rng.randint(4, 8), joint="curve")
    img.alpha_composite(weed)
    return d.grain(img, 45, 8)


def cove(L):
    """A quiet cove at dawn: cliffs, calm water, a beach, a fisher on a rock, the boat."""
    img = sky((140, 150, 180), (240, 200, 170), 330)
    clouds(img, 51, 60, 240, 5, (255, 230, 220, 140))
    # cliffs left and right: rock seen against the dawn sky
    cliffs = d.new(W, H)
    cd = ImageDraw.Draw(cliffs)
    cd.polygon([(0, 80), (140, 120), (230, 220), (300, 330), (340, 450), (300, 560), (0, 600)], fill=(255, 255, 255, 255))
    cd.polygon([(W, 60), (1230, 100), (1120, 220), (1050, 360), (1070, 560), (W, 600)], fill=(255, 255, 255, 255))
    rocks = d.rock(W, H, (118, 104, 98), 52)
    # lit from the left: the right cliff's face is darker
    rocks.alpha_composite(d.hgradient(W, H, [(0.0, (255, 220, 190, 30)), (0.5, (0, 0, 0, 0)), (1.0, (20, 10, 30, 70))]))
    img.alpha_composite(d.with_alpha(rocks, cliffs.split()[3]))
    grass = d.new(W, H)
    gd = ImageDraw.Draw(grass)
    gd.polygon([(0, 70), (140, 110), (170, 140), (120, 150), (0, 128)], fill=(70, 120, 70, 255))
    gd.polygon([(W, 50), (1230, 92), (1205, 124), (1280, 118), (W, 104)], fill=(70, 120, 70, 255))
    img.alpha_composite(grass)
    sea(img, 330, 560, (150, 160, 180), (70, 110, 130), 53)
    # beach
    beach = sm(lambda dr, k: dr.polygon(k_pts([(0, 560), (400, 520), (900, 530), (W, 560), (W, H), (0, H)], k), fill=(214, 190, 150, 255)))
    img.alpha_composite(beach)
    # the fisher's rock
    fx0, fy0, fx1, fy1 = L["fisher"]
    bm = sm(lambda dr, k: dr.polygon(k_pts([(fx0 - 60, fy1 + 40), (fx0 - 50, fy1 - 10), (fx0 - 10, fy1 - 38), (fx1 + 10, fy1 - 44),
                                             (fx1 + 60, fy1 - 10), (fx1 + 76, fy1 + 40)], k), fill=(255, 255, 255, 255)))
    d.ground_shadow(img, (fx0 - 70, fy1 + 20, fx1 + 90, fy1 + 60), 100, 8)
    img.alpha_composite(d.with_alpha(d.rock(W, H, (104, 98, 94), 56), bm.split()[3]))
    # pebbles, shells and a line of weed where the tide turns
    rng = random.Random(57)
    pd = ImageDraw.Draw(img)
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(575, 760)
        r = rng.uniform(2, 7) * (0.6 + (y - 560) / 300)
        g = rng.randint(-30, 30)
        pd.ellipse((x - r * 1.4, y - r, x + r * 1.4, y + r), fill=(150 + g, 140 + g, 126 + g, 255))
    for x in range(0, W, 14):
        y = 566 + 6 * math.sin(x / 60) + rng.uniform(-2, 2)
        pd.line((x, y, x + 12, y + rng.uniform(-3, 3)), fill=(70, 90, 50, 255), width=3)
    person(img, (fx0, fy0, fx1, fy1 - 30), (90, 110, 60), "straw", beard=False, facing=1)
    # fishing rod
    ImageDraw.Draw(img).line((fx1 - 10, fy0 + 120, fx1 + 190, fy0 - 40), fill=(60, 40, 20, 255), width=4)
    ImageDraw.Draw(img).line((fx1 + 190, fy0 - 40, fx1 + 220, 420), fill=(230, 230, 230, 200), width=1)
    # the boat on the sand
    boat(img, L["boat"], (70, 96, 120), sail=False, mast=True, afloat=False)
    # signpost (map)
    sx0, sy0, sx1, sy1 = L["signpost"]
    sd = ImageDraw.Draw(img)
    sd.rectangle(((sx0 + sx1) / 2 - 6, sy0 + 20, (sx0 + sx1) / 2 + 6, sy1), fill=(90, 60, 30, 255))
    sign_board(img, (sx0, sy0 + 20, sx1, sy0 + 70))
    notice_board(img, (sx0 + 10, sy0 + 80, sx1 - 10, sy0 + 170))
    return d.grain(img, 55, 8)


def forge(L):
    """The forge inside a stone hall: the hearth, the anvil, tools on the wall, a door out."""
    img = d.stone(W, H, (110, 96, 86), 61, block=(96, 48), mortar=(60, 50, 44))
    floor = d.stone(W, 268, (84, 70, 62), 62, block=(180, 36), mortar=(40, 32, 28))
    floor.alpha_composite(d.vgradient(W, 268, [(0.0, (0, 0, 0, 120)), (1.0, (0, 0, 0, 0))]))
    d.over(img, floor, (0, 520))
    dr = ImageDraw.Draw(img)
    # beams
    for y in (40, 150):
        beam = d.wood(W, 34, (80, 52, 30), 63 + y, plank=34)
        d.over(img, beam, (0, y))
    # hearth
    hx0, hy0, hx1, hy1 = L["hearth"]
    dr.rectangle((hx0 - 30, hy0 - 60, hx1 + 30, hy1), fill=(80, 70, 64, 255), outline=(30, 26, 24, 255), width=6)
    dr.polygon([(hx0 - 10, hy0 - 60), (hx0 + 60, 0), (hx1 - 60, 0), (hx1 + 10, hy0 - 60)], fill=(70, 60, 56, 255))
    dr.rectangle((hx0 + 20, hy0 + 60, hx1 - 20, hy1 - 10), fill=(20, 10, 6, 255))
    glow = d.radial(W, H, ((hx0 + hx1) / 2, hy1 - 40), 380, (255, 140, 40, 150), (255, 120, 30, 0))
    img.alpha_composite(glow)
    for i in range(8):
        cx = hx0 + 40 + i * (hx1 - hx0 - 80) / 7
        dr.ellipse((cx - 16, hy1 - 40, cx + 16, hy1 - 16), fill=(255, 120 + i * 10, 40, 255))
    # tools on the wall
    for i, tx in enumerate(range(440, 560, 40)):
        dr.line((tx, 220, tx, 340), fill=(70, 50, 30, 255), width=6)
        dr.rectangle((tx - 14, 330, tx + 14, 350), fill=(90, 90, 96, 255))
    # the map on the wall
    mx0, my0, mx1, my1 = L["wallmap"]
    paper = it.Pen(mx1 - mx0, my1 - my0)
    paper.rect(0.02, 0.02, 0.98, 0.98, (230, 212, 168), (110, 80, 40), 0.03)
    paper.poly([(0.1, 0.7), (0.3, 0.3), (0.5, 0.6), (0.7, 0.2), (0.9, 0.6)], (170, 190, 120), (90, 100, 60), 0.02)
    d.over(img, paper.done(False), (mx0, my0))
    # anvil on its block
    ax0, ay0, ax1, ay1 = L["anvil"]
    aw, ah = ax1 - ax0, ay1 - ay0
    dr.rectangle((ax0 + aw * 0.3, ay0 + ah * 0.5, ax0 + aw * 0.7, ay1), fill=(100, 66, 36, 255), outline=(40, 24, 10, 255), width=4)
    base = it.Pen(int(aw), int(ah))
    base.poly([(0.1, 0.2), (0.9, 0.2), (0.86, 0.36), (0.68, 0.42), (0.7, 0.5), (0.3, 0.5), (0.32, 0.42), (0.14, 0.36)],
              (50, 52, 58), (20, 20, 24), 0.02)
    d.over(img, base.done(), (ax0, ay0 + int(ah * 0.1)))
    # the door out
    dx0, dy0, dx1, dy1 = L["door"]
    dr.rectangle((dx0 - 16, dy0 - 16, dx1 + 16, dy1), fill=(70, 60, 54, 255))
    door = d.wood(dx1 - dx0, dy1 - dy0, (120, 80, 44), 64, plank=30, vertical=True)
    d.over(img, door, (dx0, dy0))
    dr.rectangle((dx0, dy0, dx1, dy1), outline=(40, 24, 10, 255), width=5)
    dr.ellipse((dx0 + 20, (dy0 + dy1) / 2 - 10, dx0 + 40, (dy0 + dy1) / 2 + 10), fill=(200, 170, 80, 255))
    # bellows beside the hearth and a quenching barrel
    bel = it.Pen(140, 70)
    bel.poly([(0.0, 0.5), (0.3, 0.05), (0.8, 0.2), (0.8, 0.8), (0.3, 0.95)], (110, 70, 40), (40, 24, 10), 0.03)
    bel.poly([(0.8, 0.4), (1.0, 0.46), (1.0, 0.54), (0.8, 0.6)], (90, 90, 96), (30, 30, 34), 0.03)
    d.over(img, bel.done(), (400, 450))
    dr.rounded_rectangle((900, 420, 1010, 560), 20, fill=(110, 70, 40, 255), outline=(40, 24, 10, 255), width=3)
    for yy in (440, 500, 550):
        dr.line((902, yy, 1008, yy), fill=(70, 70, 76, 255), width=6)
    dr.ellipse((904, 412, 1006, 440), fill=(30, 60, 80, 255), outline=(40, 24, 10, 255), width=3)
    # a rusty helmet waits on a shelf: the forge's secret
    dr.rectangle((640, 250, 790, 262), fill=(90, 58, 30, 255), outline=(40, 24, 10, 255))
    # warm light over everything
    img.alpha_composite(d.new(W, H, (255, 150, 60, 24)))
    return d.grain(img, 65, 8)


def temple(L):
    """A temple on a green hill above the sea: steps, columns, the hall door."""
    img = sky((60, 120, 190), (230, 220, 190), 420)
    clouds(img, 71, 40, 180, 6)
    sea(img, 420, 620, (70, 140, 170), (40, 100, 130), 72)
    hills(img, 73, 560, 140, (96, 150, 80))
    hill = sm(lambda dr, k: dr.polygon(k_pts([(0, 500), (300, 470), (700, 480), (1100, 470), (W, 520), (W, H), (0, H)], k),
                                       fill=(110, 160, 86, 255)))
    img.alpha_composite(hill)
    grass = d.grain(d.new(W, H, (0, 0, 0, 0)), 76, 10)
    gm = hill.split()[3]
    img.alpha_composite(d.with_alpha(d.grain(d.new(W, H, (110, 160, 86)), 77, 26, 3), gm))
    dr = ImageDraw.Draw(img)
    rng = random.Random(78)
    for _ in range(260):
        x, y = rng.uniform(0, W), rng.uniform(500, H)
        dr.line((x, y, x + rng.uniform(-3, 3), y - rng.uniform(5, 12)), fill=(70, 120, 56, 255), width=2)
    for bx, by in ((20, 440), (1010, 500), (300, 470), (1320, 470)):
        for j in range(5):
            r = rng.uniform(22, 34)
            ox, oy = rng.uniform(-30, 30), rng.uniform(-14, 6)
            dr.ellipse((bx + ox - r, by + oy - r, bx + ox + r, by + oy + r), fill=(60 + j * 8, 110 + j * 8, 50, 255))
    for _ in range(60):
        x, y = rng.uniform(340, 1060), rng.uniform(580, 740)
        col = rng.choice([(240, 220, 80), (230, 110, 120), (250, 250, 250)])
        dr.ellipse((x, y, x + 6, y + 6), fill=col + (255,))
    # the path down to the shore on the left
    dr.polygon([(200, 480), (360, 480), (300, 640), (60, 640)], fill=(196, 176, 130, 255))
    # temple body
    tx0, ty0, tx1, ty1 = 360, 120, 1010, 480
    stone = d.stone(tx1 - tx0, ty1 - ty0, (214, 204, 180), 74, block=(80, 40), mortar=(170, 160, 140))
    d.over(img, stone, (tx0, ty0))
    dr.polygon([(tx0 - 30, ty0 + 10), ((tx0 + tx1) / 2, ty0 - 90), (tx1 + 30, ty0 + 10)], fill=(226, 216, 194, 255),
               outline=(120, 110, 90, 255))
    dr.polygon([(tx0 + 40, ty0), ((tx0 + tx1) / 2, ty0 - 60), (tx1 - 40, ty0)], fill=(200, 190, 166, 255))
    for x in range(tx0, tx1 + 1, 90):
        col = d.vgradient(40, ty1 - ty0 - 30, [(0.0, (240, 234, 214)), (1.0, (186, 176, 154))])
        d.over(img, col, (x - 20, ty0 + 20))
        dr.rectangle((x - 26, ty0 + 10, x + 26, ty0 + 24), fill=(220, 210, 186, 255), outline=(120, 110, 90, 255))
    # steps
    for i in range(5):
        dr.rectangle((tx0 - 20 - i * 12, ty1 + i * 14, tx1 + 20 + i * 12, ty1 + (i + 1) * 14), fill=(200 - i * 6, 190 - i * 6, 170 - i * 6, 255),
                     outline=(120, 110, 90, 255))
    # the hall door
    dx0, dy0, dx1, dy1 = L["door"]
    dr.rectangle((dx0 - 14, dy0 - 14, dx1 + 14, dy1), fill=(150, 130, 100, 255))
    dr.rectangle((dx0, dy0, dx1, dy1), fill=(36, 24, 18, 255))
    dr.polygon([(dx0 - 14, dy0 - 14), ((dx0 + dx1) / 2, dy0 - 50), (dx1 + 14, dy0 - 14)], fill=(170, 150, 110, 255))
    # banner pole
    bx, by = L["banner"]
    dr.line((bx, by - 20, bx + 90, by - 20), fill=(110, 80, 40, 255), width=6)
    # brazier stand
    bz0, bzy0, bz1, bzy1 = L["brazier"]
    dr.polygon([((bz0 + bz1) / 2 - 8, bzy0 + 60), ((bz0 + bz1) / 2 + 8, bzy0 + 60), (bz1 - 10, bzy1), (bz0 + 10, bzy1)], fill=(90, 70, 40, 255))
    dr.pieslice((bz0, bzy0 + 10, bz1, bzy0 + 90), 0, 180, fill=(170, 120, 50, 255), outline=(80, 50, 20, 255))
    # statue on its plinth
    import interface
    sx0, sy0, sx1, sy1 = L["statue"]
    d.over(img, interface.statue(sx1 - sx0, sy1 - sy0, True), (sx0, sy0))
    # offering bowl
    ox0, oy0, ox1, oy1 = L["bowl"]
    dr.rectangle(((ox0 + ox1) / 2 - 10, oy1 - 6, (ox0 + ox1) / 2 + 10, oy1 + 20), fill=(150, 140, 120, 255))
    dr.pieslice((ox0, oy0 - 30, ox1, oy1), 0, 180, fill=(180, 150, 80, 255), outline=(90, 70, 30, 255))
    # a little bay at the bottom right where the boat home waits
    bay = [(1000, H), (1020, 640), (1080, 590), (1200, 560), (W, 550), (W, H)]
    img.alpha_composite(sm(lambda dr2, k: dr2.polygon(k_pts([(x - 14, y - 10) for x, y in bay], k), fill=(210, 190, 140, 255))))
    water = d.vgradient(W, H, [(0.0, (70, 140, 170)), (1.0, (40, 100, 130))])
    bm = sm(lambda dr2, k: dr2.polygon(k_pts(bay, k), fill=(255, 255, 255, 255)))
    img.alpha_composite(d.with_alpha(water, bm.split()[3]))
    d.waves(img, (1040, 580, W, H), (255, 255, 255, 110), spacing=12, amplitude=2, length=40, seed=79)
    boat(img, L["boat"], (140, 70, 40), sail=True)
    # the compass stone (map), top right
    mx0, my0, mx1, my1 = L["mapstone"]
    dr.ellipse((mx0, my0, mx1, my1), fill=(150, 144, 130, 255), outline=(80, 76, 70, 255), width=4)
    d.over(img, interface.compass_rose(mx1 - mx0 - 20, (90, 70, 50, 230)), (mx0 + 10, my0 + 10))
    return d.grain(img, 75, 8)


def temple_hall(L):
    """Inside the temple: pillars, niches with offerings, an altar; many small things."""
    img = d.stone(W, H, (170, 150, 120), 81, block=(110, 54), mortar=(120, 104, 84))
    floor = d.stone(W, 260, (150, 130, 104), 82, block=(160, 46), mortar=(100, 86, 70))
    d.over(img, floor, (0, 508))
    dr = ImageDraw.Draw(img)
    rng = random.Random(83)
    # niches
    for i, nx in enumerate(range(140, 1300, 230)):
        dr.rectangle((nx, 150, nx + 150, 400), fill=(70, 54, 40, 255))
        dr.pieslice((nx, 90, nx + 150, 210), 180, 360, fill=(70, 54, 40, 255))
        dr.rectangle((nx - 10, 400, nx + 160, 416), fill=(190, 170, 140, 255), outline=(90, 76, 60, 255))
        for j in range(3):
            px = nx + 20 + j * 44
            ph = rng.randint(40, 90)
            col = rng.choice([(150, 80, 50), (90, 110, 130), (180, 160, 110)])
            dr.rounded_rectangle((px, 400 - ph, px + 30, 400), 8, fill=col + (255,), outline=(40, 30, 20, 255))
    # pillars in front
    for px in (40, 1250):
        col = d.vgradient(80, 620, [(0.0, (226, 214, 190)), (1.0, (170, 156, 130))])
        d.over(img, col, (px, 0))
        for x in range(px + 10, px + 80, 16):
            dr.line((x, 0, x, 620), fill=(150, 136, 110, 255), width=2)
    # altar with cloth and candles
    dr.rectangle((460, 420, 900, 560), fill=(160, 140, 110, 255), outline=(80, 66, 50, 255), width=4)
    dr.polygon([(470, 420), (890, 420), (870, 520), (490, 520)], fill=(130, 30, 40, 255))
    for cx in range(500, 880, 60):
        dr.rectangle((cx, 380, cx + 12, 420), fill=(240, 230, 200, 255))
        d.over(img, d.glow(it.Pen(12, 18).done(False), (255, 200, 90), 6), (cx, 360))
        dr.polygon([(cx + 2, 380), (cx + 6, 364), (cx + 10, 380)], fill=(255, 200, 60, 255))
    # rugs and scattered pots
    dr.ellipse((300, 600, 1060, 740), fill=(120, 50, 40, 255), outline=(200, 160, 80, 255), width=6)
    dr.ellipse((380, 620, 980, 720), outline=(200, 160, 80, 255), width=3)
    for _ in range(7):
        x = rng.uniform(100, 1200)
        y = rng.uniform(560, 700)
        dr.ellipse((x, y, x + 60, y + 30), fill=(140, 90, 50, 255), outline=(60, 40, 20, 255))
    # clutter: books, shards, coins, chains, a chest and an urn row
    for bx, by in ((160, 470), (1000, 470), (240, 690)):
        for j in range(4):
            col = rng.choice([(120, 40, 40), (40, 70, 110), (90, 110, 50), (130, 100, 60)])
            dr.rectangle((bx + j * 3, by - j * 14, bx + 70 + j * 3, by - j * 14 + 12), fill=col + (255,), outline=(30, 20, 10, 255))
    for _ in range(40):
        x, y = rng.uniform(120, 1240), rng.uniform(540, 740)
        if rng.random() < 0.5:
            dr.ellipse((x, y, x + 10, y + 6), fill=(214, 170, 60, 255), outline=(120, 80, 20, 255))
        else:
            dr.polygon([(x, y), (x + rng.uniform(8, 20), y + rng.uniform(-6, 4)), (x + rng.uniform(4, 14), y + rng.uniform(6, 12))],
                       fill=(160, 90, 60, 255), outline=(70, 40, 20, 255))
    chest = d.wood(150, 90, (130, 80, 40), 85, plank=22)
    cd = ImageDraw.Draw(chest)
    cd.rectangle((0, 0, 149, 89), outline=(200, 160, 60), width=5)
    cd.rectangle((66, 30, 84, 52), fill=(200, 160, 60))
    d.over(img, chest, (40, 620))
    for ux in range(930, 1190, 52):
        dr.ellipse((ux, 600, ux + 40, 660), fill=(170, 110, 60, 255), outline=(70, 40, 20, 255), width=2)
        dr.rectangle((ux + 12, 590, ux + 28, 604), fill=(150, 96, 50, 255), outline=(70, 40, 20, 255))
        dr.line((ux + 4, 628, ux + 36, 628), fill=(40, 30, 20, 255), width=3)
    for cx in (330, 1030):
        pts = [(cx + 8 * math.sin(t), t * 20) for t in range(0, 8)]
        for (ax, ay), (bx2, by2) in zip(pts, pts[1:]):
            dr.ellipse((ax - 5, ay, ax + 5, ay + 22), outline=(90, 90, 96, 255), width=3)
    # the way out
    ex = L["exit"]
    doorway(img, (ex[0], ex[1] - 140, ex[2], ex[3]), (90, 76, 60))
    # candle light
    img.alpha_composite(d.radial(W, H, (680, 400), 700, (255, 200, 120, 60), (0, 0, 0, 70)))
    return d.grain(img, 84, 8)


def hanging_cloth(w, h):
    """A decorative cloth hanging from the ceiling (hidden-object decoration)."""
    p = it.Pen(w, h)
    p.poly([(0.0, 0.0), (1.0, 0.0), (0.9, 0.9), (0.5, 1.0), (0.1, 0.9)], (40, 70, 130), (20, 30, 60), 0.01)
    for y in (0.2, 0.5, 0.8):
        p.line([(0.06, y), (0.94, y)], (220, 180, 80), 0.02)
    return p.done()


def pillar_front(w, h):
    img = d.vgradient(w, h, [(0.0, (226, 214, 190)), (1.0, (160, 146, 120))])
    dr = ImageDraw.Draw(img)
    for x in range(6, w, 14):
        dr.line((x, 0, x, h), fill=(150, 136, 110, 255), width=2)
    dr.rectangle((0, h - 30, w, h), fill=(200, 188, 160, 255), outline=(110, 96, 76, 255))
    return img
