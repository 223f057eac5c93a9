#!/usr/bin/python3
"""Draws every interface sprite of the game into PNGs, lists them and makes the gallery.

    /usr/bin/python3 tools/art/make_art.py

Writes assets/Textures/UI/<name>.png (at twice the design size), assets/Textures/UI/sprites.txt
(name, design size in world units, meaning) and docs/gallery.png. Deterministic: the same
files on every run. Needs python3-cairo and fonts-noto-cjk (for the logos and gallery labels).
"""

import argparse
import os
import sys

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw import C, SCALE, new_surface, rounded_rect, fill  # noqa: E402
from sprites import SPRITES  # noqa: E402
from mockups import MOCKUPS  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def render(entry):
    name, w, h, _group, _meaning, draw = entry
    surf, ctx = new_surface(w, h)
    draw(ctx, w, h)
    surf.flush()
    return surf


def write_list(path):
    lines = [
        "# Interface sprites: name, design size in world units (width x height), group, meaning.",
        "# Each PNG under assets/Textures/UI/ is drawn at twice the design size.",
        "# Made by tools/art/make_art.py; do not edit by hand.",
    ]
    for name, w, h, group, meaning, _ in SPRITES:
        lines.append(f"{name}\t{w}x{h}\t{group}\t{meaning}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def gallery(surfaces, path):
    width, margin, gap = 1880, 40, 24
    label_h = 30
    groups = []
    for entry in SPRITES:
        if not groups or groups[-1][0] != entry[3]:
            groups.append((entry[3], []))
        groups[-1][1].append(entry)

    def cell(entry):
        _, w, h, group, _, _ = entry
        limit = 380 if group == "backgrounds" else 200
        s = min(1.0, limit / max(w, h)) if group != "backgrounds" else 380 / h
        return w * s, h * s, s

    probe = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
    probe.select_font_face("Noto Sans CJK JP", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    probe.set_font_size(15)

    def label_width(name):
        return max(120.0, probe.text_extents(name).x_advance + 4)

    # first pass: layout; the screen mock-ups come first
    mock_scale = 0.75
    placements, y = [("header", "screens (mock-ups from these sprites)", margin, margin)], margin + 52
    mocks = [(title, fn(surfaces, mock_scale)) for title, fn in MOCKUPS]
    for i, (title, mock) in enumerate(mocks):
        placements.append(("mock", title, mock, margin + i * (mock.get_width() + gap), y))
    y += mocks[0][1].get_height() + label_h + gap + 16
    # each group is a block of rows; small blocks share a shelf side by side
    def block(group, entries):
        items, x, by, row_h, right = [], 0.0, 52.0, 0.0, 0.0
        for entry in entries:
            cw, ch, s = cell(entry)
            step = max(cw, label_width(entry[0]))
            if x > 0 and x + step > width - 2 * margin:
                x, by, row_h = 0.0, by + row_h + label_h + gap, 0.0
            items.append(("sprite", entry, x, by, s))
            right = max(right, x + step)
            x += step + gap
            row_h = max(row_h, ch)
        return items, right, by + row_h + label_h

    x, shelf_h = margin, 0.0
    for group, entries in groups:
        items, bw, bh = block(group, entries)
        if x > margin and x + bw > width - margin:
            x, y, shelf_h = margin, y + shelf_h + gap + 16, 0.0
        placements.append(("header", group, x, y))
        for kind, entry, ix, iy, s in items:
            placements.append((kind, entry, x + ix, y + iy, s))
        x += bw + 3 * gap
        shelf_h = max(shelf_h, bh)
    y += shelf_h + gap
    height = int(y + margin)

    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surf)
    ctx.rectangle(0, 0, width, height)
    fill(ctx, C("white"))
    ctx.select_font_face("Noto Sans CJK JP", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    for p in placements:
        if p[0] == "mock":
            _, title, mock, x, y0 = p
            ctx.set_source_surface(mock, x, y0)
            ctx.paint()
            ctx.set_font_size(15)
            ctx.set_source_rgba(*C("mocha"))
            ctx.move_to(x, y0 + mock.get_height() + 24)
            ctx.show_text(title)
            continue
        if p[0] == "header":
            _, group, x, y0 = p
            ctx.set_font_size(30)
            ctx.move_to(x, y0 + 32)
            ctx.set_source_rgba(*C("cocoa"))
            ctx.show_text(group)
            continue
        _, entry, x, y0, s = p
        name, w, h = entry[0], entry[1], entry[2]
        cw, ch = w * s, h * s
        # a soft neutral tile so white art stays visible
        tile = max(cw, label_width(name))
        rounded_rect(ctx, x - 6, y0 - 6, tile + 12, ch + 12, 10)
        fill(ctx, (0.93, 0.91, 0.89, 1.0))
        ctx.save()
        ctx.translate(x + (tile - cw) / 2, y0)
        ctx.scale(s / SCALE, s / SCALE)
        ctx.set_source_surface(surfaces[name], 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        ctx.set_font_size(15)
        ctx.set_source_rgba(*C("mocha"))
        ctx.move_to(x, y0 + ch + 24)
        ctx.show_text(name)
    surf.write_to_png(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "Textures", "UI"))
    parser.add_argument("--gallery", default=os.path.join(ROOT, "docs", "gallery.png"))
    args = parser.parse_args()

    names = [e[0] for e in SPRITES]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        sys.exit(f"duplicate sprite names: {sorted(dupes)}")
    os.makedirs(args.out, exist_ok=True)
    surfaces = {}
    for entry in SPRITES:
        surf = render(entry)
        surf.write_to_png(os.path.join(args.out, entry[0] + ".png"))
        surfaces[entry[0]] = surf
    # remove PNGs of sprites that no longer exist, so the folder matches the list
    for f in os.listdir(args.out):
        if f.endswith(".png") and f[:-4] not in surfaces:
            os.remove(os.path.join(args.out, f))
    write_list(os.path.join(args.out, "sprites.txt"))
    os.makedirs(os.path.dirname(args.gallery), exist_ok=True)
    gallery(surfaces, args.gallery)
    print(f"{len(SPRITES)} sprites -> {os.path.relpath(args.out, ROOT)}, gallery -> {os.path.relpath(args.gallery, ROOT)}")


if __name__ == "__main__":
    main()
