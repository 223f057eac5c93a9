#!/usr/bin/python3
"""Makes the story collection's content from this folder's scene and text tables:

  assets/Xml/BigMap.xml                       episodes: cell size, title and story (eng/jap/kor)
  assets/Textures/BigMap/Black/<i>.png        puzzle pictures (alpha not 0 = filled cell)
  assets/Textures/BigMap/Color/<i>.png        the same scenes in colour
  assets/Xml/Epliogue.xml                     epilogue captions, "/"-joined per language
  assets/Textures/Epilogue/<i>/<k>.png        epilogue pictures, top to bottom
  assets/Xml/Intro.xml, assets/Textures/Intro/ the intro's pictures and texts
  docs/story/episode_<i>.png, docs/story/summary.md

Every small puzzle is given at least as many filled cells as its side, is not completely filled, and solvable by line logic
alone (hence unique) by flipping the fewest, least certain pixels.  Run from anywhere:
    /usr/bin/python3 tools/story/make_story.py
The output is the same on every run.
"""

import os
import sys
import json
import subprocess
import numpy as np
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import linelogic  # noqa: E402
import scenes  # noqa: E402
import intro  # noqa: E402
import texts  # noqa: E402
from canvas import Scene, HI  # noqa: E402

INK = (38, 30, 34, 255)
COLOR_SIDE = 480
PANEL_W, PANEL_H = 480, 300
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"

# (cell size, small puzzles per side) by episode: 5-cell puzzles first, 10-cell later.
SIZES = ([(5, 8)] * 4 + [(5, 10)] * 4 + [(10, 6)] * 4 + [(10, 7)] * 4 + [(10, 8)] * 4)


def out(*parts):
    path = os.path.join(ROOT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def motif(cell, kind="sparkle"):
    """A small sparkle (or a bird) for a square that would otherwise be empty."""
    if kind == "bird":
        if cell <= 5:
            return [(0, 1), (2, 1), (4, 1), (1, 2), (3, 2)]
        return [(1, 4), (4, 4), (7, 4), (2, 5), (3, 5), (5, 5), (6, 5)]
    c = cell // 2
    if cell <= 5:
        return [(c, c - 1), (c - 1, c), (c, c), (c + 1, c), (c, c + 1)]
    return [(c, c - 2), (c, c - 1), (c - 2, c), (c - 1, c), (c, c), (c + 1, c), (c + 2, c),
            (c, c + 1), (c, c + 2), (c - 2, c - 2), (c + 2, c + 2), (c - 2, c + 2), (c + 2, c - 2)]


def fix_pieces(ink, conf, cell, n, kind="sparkle"):
    """Makes every square non-empty, not full, and line-solvable.  Returns flip count."""
    flips = 0
    for py in range(n):
        for px in range(n):
            ys, xs = py * cell, px * cell
            block = ink[ys:ys + cell, xs:xs + cell]
            cost = conf[ys:ys + cell, xs:xs + cell]
            if block.sum() < cell:  # empty or nearly: no puzzle worth the name
                for x, y in motif(cell, kind):
                    block[y, x] = 1
                    cost[y, x] = 1.0
            if block.all():
                y, x = np.unravel_index(np.argmin(cost + 0.001 * np.arange(cell * cell).reshape(cell, cell)),
                                        block.shape)
                block[y, x] = 0
                cost[y, x] = 1.0
            grid = block.tolist()
            f = linelogic.repair(grid, cost.tolist())
            flips += len(f)
            block[:, :] = np.array(grid, dtype=np.uint8)
            assert block.any() and not block.all()
            assert not linelogic.undecided(grid)
    return flips


def draw_episode(i):
    cell, n = SIZES[i]
    p = cell * n
    s = Scene(p)
    scenes.EPISODES[i](s)
    before = s.ink.copy()
    flips = fix_pieces(s.ink, s.conf, cell, n, s.motif)
    changed = int((before != s.ink).sum())
    return s, cell, n, flips, changed


def save_black(ink, path):
    p = ink.shape[0]
    arr = np.zeros((p, p, 4), np.uint8)
    arr[ink.astype(bool)] = INK
    Image.fromarray(arr, "RGBA").save(path, optimize=True)


def save_quantised(im, path, colors=96):
    im = im.convert("RGB").quantize(colors, method=Image.MEDIANCUT, dither=Image.NONE)
    im.save(path, optimize=True)


def panel(color_hi, cx, cy, w):
    """Crops an epilogue picture (PANEL_W x PANEL_H) around (cx, cy) with width w (0..1)."""
    h = w * PANEL_H / PANEL_W
    x0 = min(max(cx - w / 2, 0), 1 - w)
    y0 = min(max(cy - h / 2, 0), 1 - h)
    box = tuple(int(round(v * HI)) for v in (x0, y0, x0 + w, y0 + h))
    return color_hi.crop(box).resize((PANEL_W, PANEL_H), Image.LANCZOS)


def contact_sheet(i, ink, color, cell, n, title):
    z = 480 // (cell * n) or 1
    side = cell * n * z
    bw = Image.fromarray(((1 - ink) * 255).astype(np.uint8)).resize((side, side), Image.NEAREST).convert("RGB")
    grid = bw.copy()
    d = ImageDraw.Draw(grid)
    for k in range(n + 1):
        v = min(k * cell * z, side - 1)
        d.line([(v, 0), (v, side - 1)], fill=(220, 60, 60), width=2)
        d.line([(0, v), (side - 1, v)], fill=(220, 60, 60), width=2)
    col = color.resize((side, side), Image.LANCZOS).convert("RGB")
    pad = 16
    sheet = Image.new("RGB", (3 * side + 4 * pad, side + 2 * pad + 40), (255, 255, 255))
    for k, im in enumerate((bw, col, grid)):
        sheet.paste(im, (pad + k * (side + pad), pad + 40))
    f = ImageFont.truetype(FONT, 24)
    ImageDraw.Draw(sheet).text((pad, 10), "EPISODE_%02d  %s   (%d x %d puzzles of %dx%d)"
                               % (i + 1, title, n, n, cell, cell), font=f, fill=(40, 30, 30))
    sheet.save(out("docs", "story", "episode_%02d.png" % (i + 1)), optimize=True)


def xml_escape(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def write_bigmap():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Story collection: one element per episode, in page order.",
             "     Attribute 0 names the black-and-white picture, attribute 1 is the cell size",
             "     of the small puzzles; the wrapper holds the title (attribute) and the story",
             "     text (content) per language.  Made by tools/story/make_story.py. -->",
             "<BigMap>"]
    for i, ep in enumerate(texts.EPISODES):
        cell, _ = SIZES[i]
        lines.append('  <Episode picture="Textures/BigMap/Black/%d" cell="%d">' % (i, cell))
        lines.append("    <Text>")
        for lang in ("eng", "jap", "kor"):
            title, story = ep[lang][0], ep[lang][1]
            lines.append('      <%s name="%s">%s</%s>' % (lang, xml_escape(title), xml_escape(story), lang))
        lines.append("    </Text>")
        lines.append("  </Episode>")
    lines.append("</BigMap>")
    with open(out("assets", "Xml", "BigMap.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_epilogue():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Epilogue captions: one element per episode; per language the captions of the",
             "     episode's pictures (Textures/Epilogue/<episode>/<k>), top to bottom, joined by '/'.",
             "     Made by tools/story/make_story.py. -->",
             "<Epilogue>"]
    for i, ep in enumerate(texts.EPISODES):
        lines.append('  <Episode index="%d">' % i)
        for lang in ("eng", "jap", "kor"):
            caps = ep[lang][2]
            for c in caps:
                assert "/" not in c, c
            assert len(caps) == len(scenes.FOCUS[i]), (i, lang)
            lines.append("    <%s>%s</%s>" % (lang, xml_escape("/".join(caps)), lang))
        lines.append("  </Episode>")
    lines.append("</Epilogue>")
    with open(out("assets", "Xml", "Epliogue.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    assert len(scenes.EPISODES) == 20 and len(texts.EPISODES) == 20
    rows = []
    for i in range(20):
        s, cell, n, flips, changed = draw_episode(i)
        save_black(s.ink, out("assets", "Textures", "BigMap", "Black", "%d.png" % i))
        color = s.color.resize((COLOR_SIDE, COLOR_SIDE), Image.LANCZOS)
        save_quantised(color, out("assets", "Textures", "BigMap", "Color", "%d.png" % i))
        for k, (cx, cy, w) in enumerate(scenes.FOCUS[i]):
            save_quantised(panel(s.color, cx, cy, w),
                           out("assets", "Textures", "Epilogue", str(i), "%d.png" % k))
        contact_sheet(i, s.ink, s.color, cell, n, texts.EPISODES[i]["eng"][0])
        rows.append((i, cell, n, changed))
        print("episode %2d: %2d x %2d puzzles of %2d, %3d pixels changed by the repair"
              % (i + 1, n, n, cell, changed), flush=True)
    write_bigmap()
    write_epilogue()
    intro.make(out)
    with open(out("docs", "story", "repair.json"), "w") as f:
        json.dump([{"episode": i + 1, "cell": c, "grid": n, "repaired_pixels": ch}
                   for i, c, n, ch in rows], f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
