"""Line icons drawn into a square box of side s centred on (cx, cy) with one ink colour.

All icons share one stroke weight (s / 9) with round caps and joins, so they read as a set.
"""

import math

from draw import circle, fill, heart_path, rounded_rect, star_path, stroke


def _w(s):
    return s / 9.0


def back(ctx, cx, cy, s, ink):
    ctx.move_to(cx + 0.05 * s, cy - 0.3 * s)
    ctx.line_to(cx - 0.25 * s, cy)
    ctx.line_to(cx + 0.05 * s, cy + 0.3 * s)
    ctx.move_to(cx - 0.22 * s, cy)
    ctx.line_to(cx + 0.32 * s, cy)
    stroke(ctx, ink, _w(s))


def next_(ctx, cx, cy, s, ink):
    ctx.move_to(cx - 0.1 * s, cy - 0.3 * s)
    ctx.line_to(cx + 0.2 * s, cy)
    ctx.line_to(cx - 0.1 * s, cy + 0.3 * s)
    stroke(ctx, ink, _w(s) * 1.15)


def close(ctx, cx, cy, s, ink):
    d = 0.24 * s
    ctx.move_to(cx - d, cy - d)
    ctx.line_to(cx + d, cy + d)
    ctx.move_to(cx + d, cy - d)
    ctx.line_to(cx - d, cy + d)
    stroke(ctx, ink, _w(s) * 1.1)


def settings(ctx, cx, cy, s, ink):
    teeth = 8
    r_out, r_in = 0.36 * s, 0.27 * s
    ctx.new_sub_path()
    for i in range(teeth * 4):
        a = (i / (teeth * 4.0)) * 2 * math.pi
        r = r_out if (i % 4) in (1, 2) else r_in
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        ctx.line_to(x, y) if i else ctx.move_to(x, y)
    ctx.close_path()
    ctx.set_line_join(0)
    circle(ctx, cx, cy, 0.12 * s)
    ctx.set_fill_rule(1)  # even-odd: the hole stays open
    fill(ctx, ink)
    ctx.set_fill_rule(0)


def list_(ctx, cx, cy, s, ink):
    for k in (-1, 0, 1):
        y = cy + k * 0.22 * s
        circle(ctx, cx - 0.27 * s, y, 0.055 * s)
        fill(ctx, ink)
        ctx.move_to(cx - 0.12 * s, y)
        ctx.line_to(cx + 0.3 * s, y)
        stroke(ctx, ink, _w(s))


def reset(ctx, cx, cy, s, ink):
    """Circular arrow: an open ring with an arrowhead along its end."""
    r = 0.26 * s
    a0, a1 = math.radians(-50), math.radians(235)
    ctx.arc(cx, cy, r, a0, a1)
    stroke(ctx, ink, _w(s))
    tx, ty = cx + r * math.cos(a0), cy + r * math.sin(a0)
    # tangent at the start of the arc, pointing backwards along it
    dx, dy = math.sin(a0), -math.cos(a0)
    nx, ny = math.cos(a0), math.sin(a0)
    head = 0.16 * s
    ctx.move_to(tx + dx * head, ty + dy * head)
    ctx.line_to(tx + nx * head * 0.75, ty + ny * head * 0.75)
    ctx.line_to(tx - nx * head * 0.75, ty - ny * head * 0.75)
    ctx.close_path()
    ctx.set_source_rgba(*ink)
    ctx.set_line_join(1)
    ctx.set_line_width(_w(s) * 0.6)
    ctx.fill_preserve()
    ctx.stroke()


def undo(ctx, cx, cy, s, ink, mirror=False):
    ctx.save()
    if mirror:
        ctx.translate(2 * cx, 0)
        ctx.scale(-1, 1)
    ctx.move_to(cx - 0.28 * s, cy - 0.08 * s)
    ctx.line_to(cx + 0.08 * s, cy - 0.08 * s)
    ctx.curve_to(cx + 0.38 * s, cy - 0.08 * s, cx + 0.38 * s, cy + 0.3 * s, cx + 0.08 * s, cy + 0.3 * s)
    ctx.line_to(cx - 0.12 * s, cy + 0.3 * s)
    ctx.move_to(cx - 0.12 * s, cy - 0.26 * s)
    ctx.line_to(cx - 0.3 * s, cy - 0.08 * s)
    ctx.line_to(cx - 0.12 * s, cy + 0.1 * s)
    stroke(ctx, ink, _w(s))
    ctx.restore()


def redo(ctx, cx, cy, s, ink):
    undo(ctx, cx, cy, s, ink, mirror=True)


def bulb(ctx, cx, cy, s, ink):
    r = 0.22 * s
    by = cy - 0.08 * s
    ctx.arc(cx, by, r, math.radians(140), math.radians(40))
    ctx.line_to(cx + 0.1 * s, cy + 0.2 * s)
    ctx.line_to(cx - 0.1 * s, cy + 0.2 * s)
    ctx.close_path()
    fill(ctx, ink)
    ctx.move_to(cx - 0.1 * s, cy + 0.29 * s)
    ctx.line_to(cx + 0.1 * s, cy + 0.29 * s)
    stroke(ctx, ink, _w(s) * 0.9)
    ctx.move_to(cx - 0.05 * s, cy + 0.37 * s)
    ctx.line_to(cx + 0.05 * s, cy + 0.37 * s)
    stroke(ctx, ink, _w(s) * 0.9)


def question(ctx, cx, cy, s, ink):
    ctx.arc(cx, cy - 0.12 * s, 0.17 * s, math.radians(190), math.radians(60))
    ctx.curve_to(cx + 0.03 * s, cy + 0.02 * s, cx, cy + 0.05 * s, cx, cy + 0.13 * s)
    stroke(ctx, ink, _w(s) * 1.1)
    circle(ctx, cx, cy + 0.31 * s, 0.065 * s)
    fill(ctx, ink)


def note(ctx, cx, cy, s, ink):
    ctx.save()
    ctx.translate(cx - 0.12 * s, cy + 0.22 * s)
    ctx.rotate(-0.35)
    ctx.scale(1.35, 1.0)
    circle(ctx, 0, 0, 0.1 * s)
    ctx.restore()
    fill(ctx, ink)
    ctx.move_to(cx + 0.0 * s, cy + 0.2 * s)
    ctx.line_to(cx + 0.0 * s, cy - 0.32 * s)
    ctx.curve_to(cx + 0.1 * s, cy - 0.18 * s, cx + 0.3 * s, cy - 0.16 * s, cx + 0.22 * s, cy + 0.02 * s)
    stroke(ctx, ink, _w(s) * 0.9)


def star(ctx, cx, cy, s, ink):
    star_path(ctx, cx, cy + 0.02 * s, 0.36 * s, 0.16 * s)
    ctx.set_line_join(1)
    fill(ctx, ink)


def trophy(ctx, cx, cy, s, ink):
    ctx.move_to(cx - 0.22 * s, cy - 0.3 * s)
    ctx.line_to(cx + 0.22 * s, cy - 0.3 * s)
    ctx.curve_to(cx + 0.22 * s, cy + 0.02 * s, cx + 0.12 * s, cy + 0.08 * s, cx, cy + 0.08 * s)
    ctx.curve_to(cx - 0.12 * s, cy + 0.08 * s, cx - 0.22 * s, cy + 0.02 * s, cx - 0.22 * s, cy - 0.3 * s)
    ctx.close_path()
    fill(ctx, ink)
    for side in (-1, 1):
        ctx.arc(cx + side * 0.24 * s, cy - 0.17 * s, 0.08 * s, 0, 2 * math.pi)
        stroke(ctx, ink, _w(s) * 0.7)
    ctx.move_to(cx, cy + 0.06 * s)
    ctx.line_to(cx, cy + 0.24 * s)
    stroke(ctx, ink, _w(s))
    rounded_rect(ctx, cx - 0.18 * s, cy + 0.22 * s, 0.36 * s, 0.1 * s, 0.03 * s)
    fill(ctx, ink)


def power(ctx, cx, cy, s, ink):
    ctx.arc(cx, cy + 0.03 * s, 0.27 * s, math.radians(-55), math.radians(235))
    stroke(ctx, ink, _w(s))
    ctx.move_to(cx, cy - 0.34 * s)
    ctx.line_to(cx, cy - 0.02 * s)
    stroke(ctx, ink, _w(s))


def video(ctx, cx, cy, s, ink):
    rounded_rect(ctx, cx - 0.34 * s, cy - 0.24 * s, 0.68 * s, 0.48 * s, 0.1 * s)
    stroke(ctx, ink, _w(s) * 0.9)
    ctx.move_to(cx - 0.08 * s, cy - 0.12 * s)
    ctx.line_to(cx + 0.14 * s, cy)
    ctx.line_to(cx - 0.08 * s, cy + 0.12 * s)
    ctx.close_path()
    ctx.set_line_join(1)
    fill(ctx, ink)


def lock(ctx, cx, cy, s, ink):
    ctx.arc(cx, cy - 0.08 * s, 0.16 * s, math.pi, 2 * math.pi)
    ctx.line_to(cx + 0.16 * s, cy + 0.02 * s)
    ctx.move_to(cx - 0.16 * s, cy - 0.08 * s)
    ctx.line_to(cx - 0.16 * s, cy + 0.02 * s)
    stroke(ctx, ink, _w(s))
    rounded_rect(ctx, cx - 0.28 * s, cy - 0.02 * s, 0.56 * s, 0.4 * s, 0.08 * s)
    fill(ctx, ink)


def cup(ctx, cx, cy, s, ink):
    ctx.move_to(cx - 0.3 * s, cy - 0.14 * s)
    ctx.line_to(cx + 0.2 * s, cy - 0.14 * s)
    ctx.line_to(cx + 0.17 * s, cy + 0.18 * s)
    ctx.curve_to(cx + 0.15 * s, cy + 0.3 * s, cx - 0.25 * s, cy + 0.3 * s, cx - 0.27 * s, cy + 0.18 * s)
    ctx.close_path()
    fill(ctx, ink)
    ctx.arc(cx + 0.24 * s, cy + 0.0 * s, 0.09 * s, -math.pi / 2, math.pi / 2)
    stroke(ctx, ink, _w(s) * 0.8)
    for k in (-0.14, 0.02):
        ctx.move_to(cx + k * s, cy - 0.24 * s)
        ctx.curve_to(cx + (k - 0.06) * s, cy - 0.3 * s, cx + (k + 0.06) * s, cy - 0.34 * s, cx + k * s, cy - 0.4 * s)
        stroke(ctx, ink, _w(s) * 0.6)


def book(ctx, cx, cy, s, ink):
    for side in (-1, 1):
        ctx.move_to(cx, cy - 0.2 * s)
        ctx.curve_to(cx + side * 0.12 * s, cy - 0.28 * s, cx + side * 0.28 * s, cy - 0.28 * s, cx + side * 0.36 * s, cy - 0.24 * s)
        ctx.line_to(cx + side * 0.36 * s, cy + 0.24 * s)
        ctx.curve_to(cx + side * 0.28 * s, cy + 0.2 * s, cx + side * 0.12 * s, cy + 0.2 * s, cx, cy + 0.28 * s)
        ctx.close_path()
        fill(ctx, ink)


def pencil(ctx, cx, cy, s, ink):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(-45))
    rounded_rect(ctx, -0.32 * s, -0.1 * s, 0.5 * s, 0.2 * s, 0.04 * s)
    fill(ctx, ink)
    ctx.move_to(0.22 * s, -0.1 * s)
    ctx.line_to(0.38 * s, 0)
    ctx.line_to(0.22 * s, 0.1 * s)
    ctx.close_path()
    fill(ctx, ink)
    ctx.restore()


def heart(ctx, cx, cy, s, ink):
    heart_path(ctx, cx, cy, 0.34 * s)
    fill(ctx, ink)


def check(ctx, cx, cy, s, ink):
    ctx.move_to(cx - 0.26 * s, cy + 0.02 * s)
    ctx.line_to(cx - 0.06 * s, cy + 0.22 * s)
    ctx.line_to(cx + 0.28 * s, cy - 0.2 * s)
    stroke(ctx, ink, _w(s) * 1.2)


def ring(ctx, cx, cy, s, ink):
    circle(ctx, cx, cy, 0.26 * s)
    stroke(ctx, ink, _w(s) * 1.25)


def dot(ctx, cx, cy, s, ink):
    rounded_rect(ctx, cx - 0.2 * s, cy - 0.2 * s, 0.4 * s, 0.4 * s, 0.08 * s)
    fill(ctx, ink)


def triangle(ctx, cx, cy, s, ink, angle=0.0):
    """A rounded triangle pointing up, rotated by angle (radians, clockwise on screen)."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(angle)
    ctx.move_to(0, -0.24 * s)
    ctx.line_to(0.24 * s, 0.14 * s)
    ctx.line_to(-0.24 * s, 0.14 * s)
    ctx.close_path()
    ctx.set_source_rgba(*ink)
    ctx.set_line_width(_w(s) * 0.8)
    ctx.set_line_join(1)
    ctx.fill_preserve()
    ctx.stroke()
    ctx.restore()


ICONS = {
    "back": back, "next": next_, "close": close, "settings": settings, "list": list_,
    "reset": reset, "undo": undo, "redo": redo, "hint": bulb, "question": question,
    "note": note, "star": star, "trophy": trophy, "power": power, "video": video,
    "lock": lock, "cup": cup, "book": book, "pencil": pencil, "heart": heart, "check": check,
}
