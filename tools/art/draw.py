"""Palette and drawing helpers of the interface art (pycairo, vector shapes, anti-aliased).

Every drawing works in design units (the game's 576 x 1024 world); the PNGs are rendered at
SCALE times that size so they stay crisp on phone screens.
"""

import math

import cairo

SCALE = 2


def hexrgb(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, a)


# Warm cafe palette built around the clue colours (backing 211,149,139 and highlight 182,101,90).
PALETTE = {
    "cream": "#FBF1E6",      # screen backgrounds
    "latte": "#F2DCC8",      # panels inside backgrounds, soft shapes
    "foam": "#FFFAF4",       # pop-up panels, knob
    "rose": "#D3958B",       # clue backing: normal buttons
    "berry": "#B6655A",      # clue highlight: pressed / active buttons
    "cocoa": "#6B4438",      # outlines, icons on light, logo ink
    "mocha": "#8E5E4C",      # button lips, secondary ink
    "caramel": "#E6B36A",    # hint, stars, accents
    "sage": "#9DBF98",       # switch on, positive
    "sage_dark": "#7A9E76",
    "coffee": "#9A6446",     # the cups' drink
    "coffee_light": "#C08A62",
    "heart": "#E0675C",      # lives
    "wrong": "#D4493C",      # wrong cross
    "cross": "#8C827C",      # plain cross
    "stone": "#D8CCC2",      # inactive fill
    "stone_dark": "#B9ABA0", # inactive lip / icon
    "white": "#FFFFFF",
}


def C(name, a=1.0):
    return hexrgb(PALETTE[name], a)


def rounded_rect(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def fill(ctx, colour):
    ctx.set_source_rgba(*colour)
    ctx.fill()


def fill_preserve(ctx, colour):
    ctx.set_source_rgba(*colour)
    ctx.fill_preserve()


def stroke(ctx, colour, width, cap=cairo.LINE_CAP_ROUND, join=cairo.LINE_JOIN_ROUND):
    ctx.set_source_rgba(*colour)
    ctx.set_line_width(width)
    ctx.set_line_cap(cap)
    ctx.set_line_join(join)
    ctx.stroke()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def heart_path(ctx, cx, cy, s):
    """A round heart of width about 2s centred on (cx, cy)."""
    ctx.new_sub_path()
    ctx.move_to(cx, cy + 0.95 * s)
    ctx.curve_to(cx - 0.25 * s, cy + 0.7 * s, cx - 1.0 * s, cy + 0.25 * s, cx - 1.0 * s, cy - 0.3 * s)
    ctx.curve_to(cx - 1.0 * s, cy - 0.8 * s, cx - 0.4 * s, cy - 1.05 * s, cx, cy - 0.55 * s)
    ctx.curve_to(cx + 0.4 * s, cy - 1.05 * s, cx + 1.0 * s, cy - 0.8 * s, cx + 1.0 * s, cy - 0.3 * s)
    ctx.curve_to(cx + 1.0 * s, cy + 0.25 * s, cx + 0.25 * s, cy + 0.7 * s, cx, cy + 0.95 * s)
    ctx.close_path()


def star_path(ctx, cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    ctx.new_sub_path()
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / points
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()


def soft_shadow(ctx, path_fn, dy=4.0, alpha=0.14, colour="cocoa"):
    """Flat drop shadow: the same shape, offset down, in translucent cocoa."""
    ctx.save()
    ctx.translate(0, dy)
    path_fn()
    fill(ctx, C(colour, alpha))
    ctx.restore()


def new_surface(w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(round(w * SCALE)), int(round(h * SCALE)))
    ctx = cairo.Context(surf)
    ctx.scale(SCALE, SCALE)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    return surf, ctx
