#!/usr/bin/python3
"""Makes the story collection's content from this folder's scene and text tables:

  assets/Xml/BigMap.xml                       episodes: cell size, title and story (eng/jap/kor)
  assets/Textures/BigMap/Black/<i>.png        puzzle pictures (alpha not 0 = filled cell)
  assets/Textures/BigMap/Color/<i>.png        the same scenes in colour
  assets/Xml/Epliogue.xml                     epilogue captions, "/"-joined per language
  assets/Textures/Epilogue/<i>/<k>.png        epilogue pictures, top to bottom
  assets/Xml/Intro.xml, assets/Textures/Intro/ the intro's pictures and texts
  docs/story/episode_<i>.png, docs/story/summary.md

Every small puzzle gets a few filled cells at least (MIN_FILLED), is never completely filled,
repeats no other 10-cell puzzle more than once (MAX_COPIES), and is made solvable by line
logic alone (hence it has one solution) by flipping the fewest, least certain pixels.
Run from anywhere:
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
import summary  # noqa: E402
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


def _shape(rows):
    return [(x, y) for y, r in enumerate(rows) for x, ch in enumerate(r) if ch == "#"]


# Small drawings for a square that would otherwise be (nearly) empty, by kind and square size.
MOTIFS = {
    ("sparkle", 5): [_shape([".#.", "###", ".#."]), _shape(["#.#", ".#.", "#.#"]),
                     _shape([".#.", "#.#", ".#."]), _shape(["#.#", "...", "#.#"])],
    ("sparkle", 10): [_shape(["#.#.#", ".###.", "#####", ".###.", "#.#.#"]),
                      _shape(["..#..", "..#..", "#####", "..#..", "..#.."]),
                      _shape(["#...#", ".#.#.", "..#..", ".#.#.", "#...#"])],
    ("bird", 5): [_shape([".#.", "###", ".#."]), _shape([".#.", "#.#", ".#."])],  # too small for birds
    ("bird", 10): [_shape(["#...#", ".#.#.", "..#.."]), _shape(["#..#", ".##."]), _shape(["##.##", "..#.."]),
                   _shape(["#.....#", ".#...#.", "..#.#..", "...#..."])],
    ("petal", 5): [_shape([".#.", "###", ".#."]), _shape([".#.", "#.#", ".#."])],
    ("petal", 10): [_shape(["..#..", ".###.", "##.##", ".###.", "..#.."]), _shape([".#.", "###", ".#."]),
                    _shape([".#.#.", "#####", ".###.", "#####", ".#.#."]), _shape([".#.", "#.#", ".#."])],
    ("ornament", 5): [_shape([".#.", "###", ".#."]), _shape(["#.#", "###", ".#."]),
                      _shape(["#.#", ".#.", "#.#"])],
    ("ornament", 10): [_shape([".#.#.", "#####", "#####", ".###.", "..#.."]),
                       _shape(["..#..", ".###.", "##.##", ".###.", "..#.."]),
                       _shape(["..#..", "..#..", "#####", "..#..", "..#.."])],
}


def motif(cell, kind, rng):
    """One of the kind's drawings at a random place in the square."""
    shapes = MOTIFS[(kind, cell)]
    shape = shapes[rng.randint(len(shapes))]
    w = max(x for x, _ in shape) + 1
    h = max(y for _, y in shape) + 1
    ox = rng.randint(0, cell - w + 1)
    oy = rng.randint(0, cell - h + 1)
    return [(ox + x, oy + y) for x, y in shape]


# A 10-cell square may appear twice in the collection (plain sky and wall make alike
# squares), not more: beyond that it is varied.  A 5-cell square has too little room for
# variety without turning the picture to noise, so alike small squares are left alike.
MAX_COPIES = {5: 10 ** 6, 10: 2}

# Fewer filled cells than this and a square gets a motif: a single dot is no puzzle.
MIN_FILLED = {5: 2, 10: 6}

ACCENTS = {
    5: [[(0, 0)], [(0, 0), (1, 0)], [(0, 0), (0, 1)], [(0, 0), (1, 1)], [(1, 0), (0, 1)],
        [(0, 0), (1, 0), (0, 1)]],
    10: [[(0, 0), (1, 0), (0, 1), (1, 1)], [(1, 0), (0, 1), (1, 1), (2, 1), (1, 2)],
         [(0, 0), (2, 0), (1, 1)], [(0, 0), (1, 0), (2, 0)], [(0, 0), (0, 1), (0, 2)],
         [(0, 0), (1, 1), (2, 2)], [(0, 1), (1, 0), (2, 1)]],
}


# What a small puzzle must be beyond line-solvable (the checker proves the same rules):
# at least this share filled, at most half of its lines empty, not noise.
MIN_FILL = 0.20


def breaks_rules(block):
    """Why a small puzzle breaks the story's rules, or None."""
    n = block.shape[0]
    if not block.any() or block.all():
        return "empty or full"
    if block.mean() < MIN_FILL:
        return "too little filled"
    empty = int((~block.any(axis=1)).sum() + (~block.any(axis=0)).sum())
    if 2 * empty > 2 * n:
        return "too many empty lines"
    b = block.astype(bool)
    if not ((b[:, 1:] & b[:, :-1]).any() or (b[1:, :] & b[:-1, :]).any()):
        return "noise"
    return None


def _settle(block, cost):
    """Repairs one square in place; False when it ends empty, full or against the rules."""
    grid = block.tolist()
    linelogic.repair(grid, cost.tolist())
    block[:, :] = np.array(grid, dtype=np.uint8)
    return breaks_rules(block) is None


def _hatch(block, cost, cell, phase):
    """Fills the square's open background with the sky's lines (every third row), a cell away
    from what is drawn, so that a square of bare sky, wall or glass still holds a picture's
    worth of cells; `phase` shifts the lines."""
    yy, xx = np.mgrid[0:cell, 0:cell]
    dash = (yy + phase) % 3 == 0
    ink = np.pad(block.astype(bool), 1)
    near = ink[1:-1, 1:-1] | ink[:-2, 1:-1] | ink[2:, 1:-1] | ink[1:-1, :-2] | ink[1:-1, 2:]
    put = dash & ~near
    block[put] = 1
    cost[put] = 1.0


def fix_pieces(ink, conf, cell, n, kind, seen, seed):
    """Makes every square a fair puzzle: within the rules above (breaks_rules), solvable by line
    logic alone, and not one copy too many (MAX_COPIES) of a square made before it (`seen`
    counts them over all episodes).  A (nearly) empty square gets a motif at a random place (two,
    or one with an accent, once the single ones are used up); a square still against the rules
    gets the sky's hatching in its open background; any other square that repeats an earlier
    one gets a small accent toggled where the drawing is least sure; each is tried again until
    the square is new and fair."""
    for py in range(n):
        for px in range(n):
            ys, xs = py * cell, px * cell
            block = ink[ys:ys + cell, xs:xs + cell]
            cost = conf[ys:ys + cell, xs:xs + cell]
            rng = np.random.RandomState((seed * 1000 + py * 37 + px) % (2 ** 31))
            sparse = block.sum() < MIN_FILLED[cell]  # empty or nearly: no puzzle worth the name
            if block.all():  # a full square gets one hole, somewhere the drawing is least sure
                ys_, xs_ = np.nonzero(cost <= cost.min() + 0.2)
                k = rng.randint(len(ys_))
                block[ys_[k], xs_[k]] = 0
                cost[ys_[k], xs_[k]] = 1.0
            original, original_cost = block.copy(), cost.copy()
            tries = 0
            while True:
                block[:, :] = original
                cost[:, :] = original_cost
                if sparse:
                    # one motif; two once the single ones are used up
                    for _ in range(1 if tries < 8 or tries >= 30 else 2):
                        for x, y in motif(cell, kind, rng):
                            block[y, x] = 1
                            cost[y, x] = 1.0
                    if tries >= 30:
                        _accent(block, cost, cell, rng)
                elif tries >= 10:
                    _accent(block, cost, cell, rng)
                if breaks_rules(block) is not None or tries >= 10:
                    _hatch(block, cost, cell, tries)
                if tries >= 20 and breaks_rules(block) is not None:
                    _accent(block, cost, cell, rng)
                if _settle(block, cost) and seen.get(block.tobytes(), 0) < MAX_COPIES[cell]:
                    break
                tries += 1
                if tries > 300:
                    raise RuntimeError("no fresh square at episode %d (%d, %d)" % (seed + 1, px, py))
            seen[block.tobytes()] = seen.get(block.tobytes(), 0) + 1
            assert breaks_rules(block) is None
            assert not linelogic.undecided(block.tolist())


def _accent(block, cost, cell, rng):
    shape = ACCENTS[cell][rng.randint(len(ACCENTS[cell]))]
    w = max(x for x, _ in shape) + 1
    h = max(y for _, y in shape) + 1
    # the least certain place for it, with a little chance to spread accents out
    best = None
    for oy in range(cell - h + 1):
        for ox in range(cell - w + 1):
            price = sum(cost[oy + y, ox + x] for x, y in shape) + rng.random_sample() * 0.8
            if best is None or price < best[0]:
                best = (price, ox, oy)
    _, ox, oy = best
    for x, y in shape:
        block[oy + y, ox + x] ^= 1
        cost[oy + y, ox + x] = 1.0


# The episodes' mean difficulty (the checker's figure: waves of line solving) climbs gently
# from the first episode to the last, a little every episode; each episode is tuned to within
# TOLERANCE of its mark.
FIRST_MEAN, LAST_MEAN = 2.2, 3.8
TOLERANCE = 0.04


def target_mean(i):
    return FIRST_MEAN + (LAST_MEAN - FIRST_MEAN) * i / 19.0


def tune_difficulty(ink, conf, cell, n, seen, i):
    """Nudges the episode's squares until their mean difficulty is within TOLERANCE of
    target_mean(i): a square below the mark (or above it) gets a small accent toggled where the
    drawing is least sure, repaired again, and keeps the change only when it moves its
    difficulty the right way and the square stays fair and fresh."""
    target = target_mean(i)
    rng = np.random.RandomState(500 + i)
    blocks = [(py * cell, px * cell) for py in range(n) for px in range(n)]
    diff = np.array([linelogic.waves(ink[y:y + cell, x:x + cell].tolist()) for y, x in blocks], float)
    for _ in range(40 * len(blocks)):
        mean = diff.mean()
        if abs(mean - target) <= TOLERANCE:
            break
        up = mean < target
        if up:
            # busy squares first (about half filled): an accent hides among their lines, where
            # on a plain wall or sky it would show as a speck; the easiest of them first
            fill = np.array([ink[y:y + cell, x:x + cell].mean() for y, x in blocks])
            order = np.lexsort((diff, np.round(np.abs(fill - 0.5) * 5)))
        else:
            # the hardest squares first: they have the most room to come down
            order = np.argsort(-diff, kind="stable")
        k = int(order[rng.randint(max(1, len(order) // 3))])
        y, x = blocks[k]
        block = ink[y:y + cell, x:x + cell]
        cost = conf[y:y + cell, x:x + cell]
        old, old_cost = block.copy(), cost.copy()
        best = None
        for _try in range(4):
            block[:, :] = old
            cost[:, :] = old_cost
            _accent(block, cost, cell, rng)
            if not _settle(block, cost) or seen.get(block.tobytes(), 0) >= MAX_COPIES[cell]:
                continue
            d = linelogic.waves(block.tolist())
            if d is None or (d <= diff[k] if up else d >= diff[k]):
                continue
            # the smallest step that helps, so the mean creeps towards the mark
            if best is None or abs(d - diff[k]) < abs(best[0] - diff[k]):
                best = (d, block.copy(), cost.copy())
        block[:, :] = old
        cost[:, :] = old_cost
        if best is None:
            continue
        seen[old.tobytes()] -= 1
        block[:, :] = best[1]
        cost[:, :] = best[2]
        seen[block.tobytes()] = seen.get(block.tobytes(), 0) + 1
        diff[k] = best[0]
    mean = diff.mean()
    if abs(mean - target) > TOLERANCE:
        raise RuntimeError("episode %d: mean difficulty %.2f, aimed at %.2f" % (i + 1, mean, target))
    return mean


def draw_episode(i, seen):
    cell, n = SIZES[i]
    p = cell * n
    s = Scene(p)
    scenes.EPISODES[i](s)
    before = s.ink.copy()
    fix_pieces(s.ink, s.conf, cell, n, s.motif, seen, i)
    mean = tune_difficulty(s.ink, s.conf, cell, n, seen, i)
    changed = int((before != s.ink).sum())
    return s, cell, n, changed, mean


def save_black(ink, path):
    p = ink.shape[0]
    arr = np.zeros((p, p, 4), np.uint8)
    arr[ink.astype(bool)] = INK
    Image.fromarray(arr, "RGBA").save(path, optimize=True)


def save_quantised(im, path, colors=96):
    im = im.convert("RGB").quantize(colors, method=Image.MEDIANCUT, dither=Image.NONE)
    im.save(path, optimize=True)


def panel(color_hi, cx, cy, w):
    """Crops an epilogue picture (PANEL_W x PANEL_H) around (cx, cy) with width w (0..1),
    framed by a thin cream border."""
    h = w * PANEL_H / PANEL_W
    x0 = min(max(cx - w / 2, 0), 1 - w)
    y0 = min(max(cy - h / 2, 0), 1 - h)
    box = tuple(int(round(v * HI)) for v in (x0, y0, x0 + w, y0 + h))
    im = color_hi.crop(box).resize((PANEL_W, PANEL_H), Image.LANCZOS).convert("RGB")
    ImageDraw.Draw(im).rectangle([0, 0, PANEL_W - 1, PANEL_H - 1], outline=(255, 250, 240), width=6)
    return im


_colour_cache = {}


def scene_colour(i):
    """The colour render of episode i's scene (for epilogue pictures taken from another episode)."""
    if i not in _colour_cache:
        cell, n = SIZES[i]
        s = Scene(cell * n)
        scenes.EPISODES[i](s)
        _colour_cache[i] = s.color
    return _colour_cache[i]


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


def overview_sheets():
    """docs/story/epilogue.png (every episode's epilogue column) and docs/story/intro.png."""
    tw, th = PANEL_W // 3, PANEL_H // 3
    f = ImageFont.truetype(FONT, 16)
    sheet = Image.new("RGB", (5 * (tw + 12) + 12, 4 * (3 * th + 40) + 12), (255, 255, 255))
    d = ImageDraw.Draw(sheet)
    for i in range(20):
        x = 12 + (i % 5) * (tw + 12)
        y = 12 + (i // 5) * (3 * th + 40)
        d.text((x, y), "EPISODE_%02d" % (i + 1), font=f, fill=(40, 30, 30))
        for k in range(len(scenes.FOCUS[i])):
            im = Image.open(out("assets", "Textures", "Epilogue", str(i), "%d.png" % k)).convert("RGB")
            sheet.paste(im.resize((tw, th), Image.LANCZOS), (x, y + 24 + k * th))
    sheet.save(out("docs", "story", "epilogue.png"), optimize=True)
    sheet = Image.new("RGB", (2 * (PANEL_W // 2 + 12) + 12, 5 * (PANEL_H // 2 + 12) + 40), (255, 255, 255))
    d = ImageDraw.Draw(sheet)
    d.text((12, 10), "scrolling story 0-4", font=f, fill=(40, 30, 30))
    d.text((PANEL_W // 2 + 36, 10), "pages 0-3", font=f, fill=(40, 30, 30))
    for col, (folder, count) in enumerate((("Scroll", 5), ("Page", 4))):
        for k in range(count):
            im = Image.open(out("assets", "Textures", "Intro", folder, "%d.png" % k)).convert("RGB")
            sheet.paste(im.resize((PANEL_W // 2, PANEL_H // 2), Image.LANCZOS),
                        (12 + col * (PANEL_W // 2 + 12), 36 + k * (PANEL_H // 2 + 12)))
    sheet.save(out("docs", "story", "intro.png"), optimize=True)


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
    seen = {}
    for i in range(20):
        s, cell, n, changed, mean = draw_episode(i, seen)
        save_black(s.ink, out("assets", "Textures", "BigMap", "Black", "%d.png" % i))
        color = s.color.resize((COLOR_SIDE, COLOR_SIDE), Image.LANCZOS)
        save_quantised(color, out("assets", "Textures", "BigMap", "Color", "%d.png" % i))
        for k, focus in enumerate(scenes.FOCUS[i]):
            cx, cy, w = focus[:3]
            source = scene_colour(focus[3]) if len(focus) > 3 else s.color
            save_quantised(panel(source, cx, cy, w),
                           out("assets", "Textures", "Epilogue", str(i), "%d.png" % k))
        contact_sheet(i, s.ink, s.color, cell, n, texts.EPISODES[i]["eng"][0])
        rows.append((i, cell, n, changed))
        print("episode %2d: %2d x %2d puzzles of %2d, %3d pixels changed by the repair, mean difficulty %.2f"
              % (i + 1, n, n, cell, changed, mean), flush=True)
    write_bigmap()
    write_epilogue()
    intro.make(out)
    overview_sheets()
    with open(out("docs", "story", "repair.json"), "w") as f:
        json.dump([{"episode": i + 1, "cell": c, "grid": n, "repaired_pixels": ch}
                   for i, c, n, ch in rows], f, indent=1)
        f.write("\n")
    # The checker's table, when a build of it is at hand.
    checker = summary.find_checker()
    if checker:
        if summary.main(["summary", checker], quiet=True) != 0:
            sys.exit("the checker rejects some small puzzles")
    else:
        print("nonogram-check not built: docs/story/summary.md left as it is")


if __name__ == "__main__":
    main()
