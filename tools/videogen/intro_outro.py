#!/usr/bin/env python3
"""The intro and outro clips: Content/Videos/Intro.ogv and Outro.ogv.

    python3 tools/videogen/intro_outro.py

5 s each, 640 x 360 at 25 fps, Theora with Vorbis sound (44100 Hz stereo: surf and a
short tune). Frames are drawn with python3-PIL and piped to ffmpeg; the sound is made
with sox (repeatable with SOX_OPTS=-R, as tools/generate_all.sh sets). The subtitle files
beside the clips are written by hand.
"""
import math
import os
import subprocess
import sys
import tempfile

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:  # a Python of its own without the Debian package: use the system one
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
W, H, FPS, SECONDS = 640, 360, 25, 5
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-BoldItalic.ttf"


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def backdrop(sky_top, sky_low, sea_top, sea_low):
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    horizon = int(H * 0.6)
    for y in range(H):
        if y < horizon:
            c = lerp(sky_top, sky_low, y / horizon)
        else:
            c = lerp(sea_top, sea_low, (y - horizon) / (H - horizon))
        d.line([(0, y), (W, y)], fill=c)
    return img, horizon


def ship(d, x, y, s, sail=(236, 222, 196), hull=(52, 30, 22)):
    d.polygon([(x - 60 * s, y), (x + 60 * s, y), (x + 48 * s, y + 16 * s), (x - 44 * s, y + 16 * s)], fill=hull)
    d.line([(x - 20 * s, y), (x - 20 * s, y - 90 * s)], fill=hull, width=max(1, int(3 * s)))
    d.line([(x + 18 * s, y), (x + 18 * s, y - 105 * s)], fill=hull, width=max(1, int(3 * s)))
    d.polygon([(x - 50 * s, y - 14 * s), (x + 6 * s, y - 14 * s), (x, y - 84 * s), (x - 46 * s, y - 80 * s)], fill=sail)
    d.polygon([(x - 12 * s, y - 18 * s), (x + 50 * s, y - 18 * s), (x + 44 * s, y - 98 * s), (x - 8 * s, y - 94 * s)],
              fill=sail)
    d.polygon([(x + 18 * s, y - 105 * s), (x + 36 * s, y - 100 * s), (x + 18 * s, y - 95 * s)], fill=(190, 40, 40))


def waves(d, horizon, phase, colour):
    for row in range(horizon + 6, H, 9):
        t = (row - horizon) / (H - horizon)
        for i in range(0, W + 80, 80):
            x = i + (phase * (4 + 12 * t)) % 80 - 40
            d.arc([x - 18 - 20 * t, row - 3, x + 18 + 20 * t, row + 4], 200, 340, fill=colour, width=1)


def fade(img, t):
    """Black fade: t = 1 full picture, 0 black."""
    return Image.blend(Image.new("RGB", (W, H)), img, max(0.0, min(1.0, t)))


def intro_frame(i):
    t = i / (FPS * SECONDS)
    img, horizon = backdrop((30, 50, 110), (150, 170, 210), (40, 90, 140), (10, 34, 70))
    d = ImageDraw.Draw(img)
    d.ellipse([540, 120, 590, 170], fill=(255, 240, 190))
    waves(d, horizon, i, (150, 190, 220))
    ship(d, -80 + 520 * t, horizon + 30 + 3 * math.sin(i / 4), 1.0)
    if t > 0.45:
        f = ImageFont.truetype(FONT, 44)
        a = min(1.0, (t - 0.45) * 4)
        d.text((W // 2, 70), "The Sample Voyage", font=f, anchor="mm", fill=lerp((150, 170, 210), (255, 220, 120), a))
    return fade(img, min(i / 12, (FPS * SECONDS - i) / 12))


def outro_frame(i):
    t = i / (FPS * SECONDS)
    img, horizon = backdrop((60, 40, 90), (250, 170, 110), (60, 80, 120), (16, 26, 52))
    d = ImageDraw.Draw(img)
    d.ellipse([290, horizon - 40 + 30 * t, 350, horizon + 20 + 30 * t], fill=(255, 220, 150))
    d.rectangle([0, horizon, W, H], fill=None)
    d.polygon([(380, horizon), (470, horizon - 40), (560, horizon - 30), (640, horizon - 10), (640, horizon)],
              fill=(60, 46, 60))
    waves(d, horizon, i, (240, 190, 140))
    ship(d, 200 + 240 * t, horizon + 24, 0.9 - 0.4 * t)
    if t > 0.5:
        f = ImageFont.truetype(FONT, 40)
        d.text((W // 2, 80), "Home at last", font=f, anchor="mm", fill=(255, 236, 200))
    return fade(img, min(i / 12, (FPS * SECONDS - i) / 12))


def sound(path, notes):
    with tempfile.TemporaryDirectory() as tmp:
        surf = os.path.join(tmp, "surf.wav")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", surf, "synth", str(SECONDS),
                        "brownnoise", "tremolo", "0.4", "70", "lowpass", "900", "gain", "-n", "-18"], check=True)
        parts = []
        for k, note in enumerate(notes):
            p = os.path.join(tmp, "n%02d.wav" % k)
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", p, "synth", "0.5", "pluck", note,
                            "fade", "q", "0.01", "0.5", "0.3", "gain", "-12"], check=True)
            parts.append(p)
        tune = os.path.join(tmp, "tune.wav")
        subprocess.run(["sox"] + parts + [tune, "pad", "0.5", "0"], check=True)
        subprocess.run(["sox", "-m", surf, tune, path, "trim", "0", str(SECONDS)], check=True)


def theora_with_sound(out, size, fps, frames, wav, bitrate="320k"):
    """Encodes the RGB frames (PIL images of `size`) with the sound file into an Ogg
    Theora/Vorbis clip, 44100 Hz stereo, or into a silent one when wav is None; also used
    by the other clip generators."""
    sound_in = ["-i", wav] if wav else []
    sound_out = ["-c:a", "libvorbis", "-q:a", "0", "-ac", "2", "-ar", "44100", "-shortest"] if wav else ["-an"]
    ff = subprocess.Popen(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "rawvideo",
                           "-pix_fmt", "rgb24", "-s", "%dx%d" % size, "-r", str(fps), "-i", "-"] + sound_in +
                          ["-c:v", "libtheora", "-b:v", bitrate, "-pix_fmt", "yuv420p"] + sound_out +
                          # No stream serials or encoder versions: the same bytes every run.
                          ["-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", out],
                          stdin=subprocess.PIPE)
    for frame in frames:
        ff.stdin.write(frame.tobytes())
    ff.stdin.close()
    if ff.wait() != 0:
        sys.exit("ffmpeg failed on " + out)


def encode(name, frame_fn, notes):
    out = os.path.join(ROOT, "Content", "Videos", name)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "sound.wav")
        sound(wav, notes)
        theora_with_sound(out, (W, H), FPS, (frame_fn(i) for i in range(FPS * SECONDS)), wav)
    print(out, os.path.getsize(out))


if __name__ == "__main__":
    encode("Intro.ogv", intro_frame, ["G4", "B4", "D5", "G5", "D5", "B4", "G4", "D4"])
    encode("Outro.ogv", outro_frame, ["C5", "G4", "E4", "C4", "E4", "G4", "C5"])
