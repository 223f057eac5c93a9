#!/usr/bin/python3
"""Draws the opening clip: the game's logo coming in, 2 s at 24 frames a second.

    /usr/bin/python3 tools/clip/make_clip.py

Writes assets/Video/opening.png: the 48 frames of 500 x 220 pixels (the logo's design size)
one under the other, the first at the top. The heart's cells fill in row by row like a
puzzle being solved, then the name rises into place and the logo holds; the last frame is
the English title logo. Deterministic: the same file on every run. Needs python3-cairo and
fonts-noto-cjk.
"""

import math
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))
from draw import C, rounded_rect, fill  # noqa: E402
from sprites import logo, HEART_ROWS  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
WIDTH, HEIGHT = 500, 220
FPS = 24
FRAMES = 48
CELL = 9
HEART_TOP = 8
TEXT_TOP = 66  # everything of the logo below this line is its name


def ease_out(t):
    t = min(max(t, 0.0), 1.0)
    return 1.0 - (1.0 - t) ** 3


def logo_name_layer():
    """The logo's name alone, on a transparent surface."""
    full = cairo.ImageSurface(cairo.FORMAT_ARGB32, WIDTH, HEIGHT)
    logo("en")(cairo.Context(full), WIDTH, HEIGHT)
    name = cairo.ImageSurface(cairo.FORMAT_ARGB32, WIDTH, HEIGHT)
    ctx = cairo.Context(name)
    ctx.rectangle(0, TEXT_TOP, WIDTH, HEIGHT - TEXT_TOP)
    ctx.clip()
    ctx.set_source_surface(full, 0, 0)
    ctx.paint()
    return name


def heart(ctx, t):
    """The 7 x 6 heart; the filled cells pop in one after another over the first 0.9 s."""
    x0 = (WIDTH - 7 * CELL) / 2
    order = [(i, j) for j, row in enumerate(HEART_ROWS) for i, c in enumerate(row) if c == "1"]
    for j, row in enumerate(HEART_ROWS):
        for i, _ in enumerate(row):
            rounded_rect(ctx, x0 + i * CELL + 1, HEART_TOP + j * CELL + 1, CELL - 2, CELL - 2, CELL * 0.22)
            fill(ctx, C("latte"))
    step = 0.9 / len(order)
    for k, (i, j) in enumerate(order):
        grow = ease_out((t - k * step) / 0.12)
        if grow <= 0.0:
            continue
        size = (CELL - 2) * grow
        cx = x0 + i * CELL + CELL / 2
        cy = HEART_TOP + j * CELL + CELL / 2
        rounded_rect(ctx, cx - size / 2, cy - size / 2, size, size, size * 0.22)
        fill(ctx, C("heart"))


def frame(ctx, t, name):
    ctx.rectangle(0, 0, WIDTH, HEIGHT)
    fill(ctx, C("cream"))
    heart(ctx, t)
    rise = ease_out((t - 0.8) / 0.7)
    if rise > 0.0:
        ctx.save()
        ctx.translate(0, (1.0 - rise) * 24)
        ctx.set_source_surface(name, 0, 0)
        ctx.paint_with_alpha(rise)
        ctx.restore()


def main():
    name = logo_name_layer()
    strip = cairo.ImageSurface(cairo.FORMAT_ARGB32, WIDTH, HEIGHT * FRAMES)
    ctx = cairo.Context(strip)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    for n in range(FRAMES):
        ctx.save()
        ctx.translate(0, n * HEIGHT)
        ctx.rectangle(0, 0, WIDTH, HEIGHT)
        ctx.clip()
        # The last frame is the finished logo.
        frame(ctx, 2.0 if n == FRAMES - 1 else n / FPS, name)
        ctx.restore()
    strip.flush()
    out = os.path.join(ROOT, "assets", "Video", "opening.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    strip.write_to_png(out)
    print(f"{out}: {FRAMES} frames of {WIDTH} x {HEIGHT} at {FPS} per second")


if __name__ == "__main__":
    main()
