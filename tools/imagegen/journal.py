"""Journal content pictures: the small entry pictures laid out on the book's pages, the
pictures of the journal pop-ups, and the frame and subtitle bar of the video pop-up."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drawing as d  # noqa: E402
from PIL import ImageDraw  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
IMAGES = os.path.join(ROOT, "Content", "Images")
INK = (62, 40, 22)


def sketch_frame(img, colour=INK, width=3):
    """A hand-ruled border, as if pasted into the log."""
    dr = ImageDraw.Draw(img)
    dr.rectangle((1, 1, img.width - 2, img.height - 2), outline=d.rgba(colour), width=width)
    return img


def harbour(w, h, seed=301):
    img = d.vgradient(w, h, [(0.0, (250, 214, 150)), (0.55, (236, 168, 110)), (0.56, (70, 110, 140)), (1.0, (30, 60, 90))])
    d.waves(img, (0, int(h * 0.6), w, h), (200, 220, 235, 170), spacing=max(6, h // 12), seed=seed)
    dr = ImageDraw.Draw(img)
    # a pier and a moored sailing ship
    dr.rectangle((0, h * 0.52, w * 0.35, h * 0.58), fill=(90, 60, 36, 255))
    for x in range(0, int(w * 0.35), max(8, w // 20)):
        dr.line((x + 3, h * 0.58, x + 3, h * 0.8), fill=(70, 46, 28, 255), width=max(2, w // 100))
    dr.polygon([(w * 0.5, h * 0.56), (w * 0.85, h * 0.56), (w * 0.8, h * 0.66), (w * 0.55, h * 0.66)], fill=(80, 48, 30, 255))
    dr.line((w * 0.67, h * 0.56, w * 0.67, h * 0.12), fill=(60, 40, 24, 255), width=max(2, w // 80))
    dr.polygon([(w * 0.67, h * 0.15), (w * 0.82, h * 0.48), (w * 0.67, h * 0.48)], fill=(240, 232, 210, 255))
    dr.polygon([(w * 0.66, h * 0.18), (w * 0.54, h * 0.48), (w * 0.66, h * 0.48)], fill=(226, 218, 196, 255))
    d.grain(img, seed, 10)
    return sketch_frame(img)


def temple(w, h, seed=302):
    img = d.vgradient(w, h, [(0.0, (120, 150, 190)), (0.7, (220, 200, 160)), (1.0, (160, 130, 90))])
    dr = ImageDraw.Draw(img)
    stone = (196, 180, 150, 255)
    dr.polygon([(w * 0.2, h * 0.32), (w * 0.5, h * 0.12), (w * 0.8, h * 0.32)], fill=stone, outline=(120, 100, 80, 255))
    dr.rectangle((w * 0.2, h * 0.32, w * 0.8, h * 0.38), fill=stone)
    for i in range(5):
        x = w * (0.24 + i * 0.12)
        dr.rectangle((x, h * 0.38, x + w * 0.05, h * 0.82), fill=stone, outline=(150, 130, 100, 255))
    dr.rectangle((w * 0.15, h * 0.82, w * 0.85, h * 0.9), fill=(170, 150, 120, 255))
    d.grain(img, seed, 12)
    return sketch_frame(img)


def forge(w, h, seed=303):
    img = d.radial(w, h, (w * 0.5, h * 0.7), w * 0.7, (250, 150, 60), (40, 20, 14))
    dr = ImageDraw.Draw(img)
    # the anvil
    dr.polygon([(w * 0.3, h * 0.5), (w * 0.72, h * 0.5), (w * 0.66, h * 0.6), (w * 0.36, h * 0.6)], fill=(50, 50, 56, 255))
    dr.rectangle((w * 0.44, h * 0.6, w * 0.56, h * 0.78), fill=(44, 44, 50, 255))
    dr.rectangle((w * 0.36, h * 0.78, w * 0.64, h * 0.86), fill=(40, 40, 46, 255))
    for i in range(9):
        x = w * (0.4 + 0.025 * i)
        dr.ellipse((x, h * (0.38 - 0.02 * (i % 3)), x + 3, h * (0.38 - 0.02 * (i % 3)) + 3), fill=(255, 220, 120, 255))
    d.grain(img, seed, 14)
    return sketch_frame(img)


def popup(picture, w, h, caption):
    """A pasted page of the log: parchment card with a picture and a caption."""
    card = d.panel(w, h, max(8, w // 40), (244, 228, 190), (222, 198, 150), (110, 76, 40), max(3, w // 160), seed=w)
    inner = picture(int(w * 0.86), int(h * 0.72))
    d.over(card, d.shadow(inner, offset=(4, 5), blur=5, opacity=90), (int(w * 0.07), int(h * 0.06)))
    d.over(card, inner, (int(w * 0.07), int(h * 0.06)))
    d.text(card, (w // 2, int(h * 0.89)), caption, max(14, h // 18), fill=INK, style="serif-italic")
    return card


def video_frame(w, h, inner):
    """Carved wooden frame, fully transparent where the video shows."""
    img = d.wood(w, h, base=(110, 70, 38), seed=311, plank=max(20, h // 10))
    img = d.grain(img, 312, 14)
    ix, iy, iw, ih = inner
    dr = ImageDraw.Draw(img)
    dr.rectangle((ix - 6, iy - 6, ix + iw + 5, iy + ih + 5), outline=(200, 160, 80, 255), width=3)
    dr.rectangle((2, 2, w - 3, h - 3), outline=(50, 30, 14, 255), width=4)
    dr.rectangle((ix, iy, ix + iw - 1, iy + ih - 1), fill=(0, 0, 0, 0))
    return img


def subtitle_bar(w, h):
    img = d.new(w, h)
    bar = d.rounded_box(w, h, h // 3, (12, 10, 8, 170), outline=(200, 160, 80, 200), width=2)
    d.over(img, bar)
    return img


def main():
    entries = os.path.join(IMAGES, "Journal", "Entries")
    d.save_png(harbour(200, 120), os.path.join(entries, "Harbour.png"))
    d.save_png(temple(200, 120), os.path.join(entries, "Temple.png"))
    d.save_png(forge(200, 120), os.path.join(entries, "Forge.png"))
    popups = os.path.join(IMAGES, "Journal", "PopUps")
    d.save_png(popup(harbour, 640, 420, "The harbour, first day of the voyage"), os.path.join(popups, "PopUp_Harbour.png"))
    d.save_png(popup(temple, 640, 420, "The statue woke at my touch"), os.path.join(popups, "PopUp_Statue.png"))
    video = os.path.join(IMAGES, "VideoPopUp")
    d.save_png(video_frame(720, 440, (40, 40, 640, 360)), os.path.join(video, "Frame.png"))
    d.save_png(subtitle_bar(800, 48), os.path.join(video, "SubtitleBar.png"))


if __name__ == "__main__":
    main()
