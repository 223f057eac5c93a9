#!/usr/bin/python3
"""Draws the desktop icon: the logo's 7 x 6 heart as a solved puzzle on a cream tile.

    /usr/bin/python3 tools/art/app_icon.py

Writes packaging/linux/icons/nonogram-{64,128,256}.png and nonogram.svg. The same drawing
at every size, in design units of 256; deterministic. Needs python3-cairo.
"""

import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from draw import C, rounded_rect, fill  # noqa: E402
from sprites import HEART_ROWS  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "packaging", "linux", "icons")
DESIGN = 256.0


def draw(ctx):
    # The tile, with a soft rim so it reads on light and dark panels alike.
    rounded_rect(ctx, 8, 8, 240, 240, 52)
    fill(ctx, C("berry"))
    rounded_rect(ctx, 16, 16, 224, 224, 46)
    fill(ctx, C("cream"))
    # The heart's grid: 7 x 6 cells of 23 units with 4-unit gaps, centred.
    cell, gap = 23.0, 4.0
    cols, rows = len(HEART_ROWS[0]), len(HEART_ROWS)
    x0 = (DESIGN - (cols * cell + (cols - 1) * gap)) / 2
    y0 = (DESIGN - (rows * cell + (rows - 1) * gap)) / 2 + 6
    for j, row in enumerate(HEART_ROWS):
        for i, c in enumerate(row):
            x = x0 + i * (cell + gap)
            y = y0 + j * (cell + gap)
            rounded_rect(ctx, x, y, cell, cell, 5)
            fill(ctx, C("heart") if c == "1" else C("latte"))
    # Two crosses in empty cells: the marks a player leaves.
    ctx.set_source_rgba(*C("berry"))
    ctx.set_line_width(4.0)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for i, j in ((0, 0), (6, 3)):
        x = x0 + i * (cell + gap)
        y = y0 + j * (cell + gap)
        m = 6.5
        ctx.move_to(x + m, y + m)
        ctx.line_to(x + cell - m, y + cell - m)
        ctx.move_to(x + cell - m, y + m)
        ctx.line_to(x + m, y + cell - m)
    ctx.stroke()


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in (64, 128, 256):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
        ctx = cairo.Context(surface)
        ctx.set_antialias(cairo.ANTIALIAS_BEST)
        ctx.scale(size / DESIGN, size / DESIGN)
        draw(ctx)
        surface.write_to_png(os.path.join(OUT, f"nonogram-{size}.png"))
    svg_path = os.path.join(OUT, "nonogram.svg")
    surface = cairo.SVGSurface(svg_path, DESIGN, DESIGN)
    draw(cairo.Context(surface))
    surface.finish()
    print(f"{OUT}: 64, 128 and 256 px PNG and SVG")


if __name__ == "__main__":
    main()
