#!/usr/bin/python3
"""Makes the item collection and its companions, reproducibly.

    /usr/bin/python3 tools/items/make_items.py

writes assets/Xml/nonolo.xml and assets/Textures/nonolo.png (360 puzzles in 20
stages of 18), assets/Textures/Cups/0..19.png, the cafe panel under
assets/Textures/Cafe/, the tutorial picture assets/Textures/HowTo/dog.png with
assets/Xml/HowTo.xml, and the contact sheet and summary under docs/items/.

Every puzzle is proven by the checker (tools/checker, built here into
build-items/): non-empty, unique and solvable by line logic alone. Pictures
that are not get repaired by the checker's --repair, a few pixels at most.
"""

import io
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
DOCS = os.path.join(ROOT, "docs", "items")
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
TEXT_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"

sys.path.insert(0, HERE)
import extras  # noqa: E402  cups, cafe panel, tutorial picture and text
import drawing  # noqa: E402  colour picture -> nonogram drawing
import e2e_scripts  # noqa: E402  the scripts that solve a packed puzzle
sys.path.insert(0, os.path.dirname(HERE))
import readme_tables  # noqa: E402  the README's copy of the summary table

# Puzzles per stage by size (5, 10, 15, 20): small boards first, large ones
# later, 18 per stage.
STAGE_PLAN = [
    (8, 10, 0, 0), (6, 12, 0, 0), (4, 12, 2, 0), (3, 11, 4, 0), (2, 10, 6, 0),
    (2, 8, 8, 0), (1, 7, 9, 1), (1, 6, 9, 2), (0, 5, 10, 3), (0, 4, 10, 4),
    (0, 3, 10, 5), (0, 3, 9, 6), (0, 2, 9, 7), (0, 2, 8, 8), (0, 1, 8, 9),
    (0, 1, 7, 10), (0, 0, 7, 11), (0, 0, 6, 12), (0, 0, 5, 13), (0, 0, 4, 14),
]
SIZES = (5, 10, 15, 20)
# Colours kept per picture, and the most pixels a repair may change.
COLOURS = {10: 4, 15: 5, 20: 6}
FLIP_BUDGET = {5: 2, 10: 3, 15: 5, 20: 7}
# Drawings tried per subject and size, in order of preference: (silhouette cut,
# share of the silhouette given to inner lines, luminance above which a part is
# drawn by its outline only, None = never).
VARIANTS = ((0.5, 0.25, 215.0), (0.5, 0.18, None), (0.45, 0.32, 215.0), (0.5, 0.25, 235.0),
            (0.6, 0.18, 215.0), (0.4, 0.15, None))
# The collection rules the checker proves (fill share 25-80 %, no plain shape or
# frame), with a little room so that a repair's flips cannot cross them.
FILL_RANGE = (0.27, 0.78)
# The name of puzzle 0 (one of the 5 x 5 shapes; its stage must be stage 1).
FIRST_PUZZLE = "Window"
# Difficulty by stage: each stage's mean above the previous one's and at most
# this many times it.
MAX_STEP = 1.5
ATLAS_WIDTH = 512


def log(*args):
    print(*args, flush=True)


# ---------------------------------------------------------------- checker

def build_checker():
    exe = os.environ.get("NONOGRAM_CHECK")
    if exe:
        return exe
    build = os.path.join(ROOT, "build-items")
    if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release"],
                       check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "--target", "nonogram-check"], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build, "tools", "checker", "nonogram-check")


class Checker:
    def __init__(self, exe, workdir):
        self.exe = exe
        self.workdir = workdir
        self.counter = 0

    def _path(self, tag):
        self.counter += 1
        return os.path.join(self.workdir, "%s_%d.png" % (tag, self.counter))

    def repair(self, rgba, budget, tag):
        """Returns (repaired RGBA array, number of flips) or None."""
        src = self._path(tag)
        out = src[:-4] + "_fixed.png"
        Image.fromarray(rgba, "RGBA").save(src)
        run = subprocess.run([self.exe, "--repair", "--json", "--max-changes", str(budget), "--out", out, src],
                             capture_output=True, text=True)
        if run.returncode not in (0, 1):
            raise RuntimeError(run.stderr)
        result = json.loads(run.stdout.splitlines()[0])
        if not result["solved"]:
            return None
        return np.array(Image.open(out).convert("RGBA")), len(result["flips"])

    def check(self, pictures):
        """Proves a list of RGBA arrays; returns the checker's JSON per picture."""
        paths = []
        for i, rgba in enumerate(pictures):
            path = os.path.join(self.workdir, "check_%d.png" % i)
            Image.fromarray(rgba, "RGBA").save(path)
            paths.append(path)
        run = subprocess.run([self.exe, "--json"] + paths, capture_output=True, text=True)
        return json.loads(run.stdout)["puzzles"]


# ---------------------------------------------------------------- pictures

def load_subjects():
    subjects = []
    with open(os.path.join(HERE, "subjects.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = [s.strip() for s in line.split("|")]
            emoji, eng, jap, kor = fields[:4]
            subject = {"emoji": emoji, "eng": eng, "jap": jap, "kor": kor}
            if len(fields) > 4:
                subject["size"] = int(fields[4])
            subjects.append(subject)
    return subjects


def load_shapes(file, n, subjects=None):
    """The hand-drawn n x n pictures of `file`. A header of two fields (English | colours)
    takes the other two names from `subjects`, the subject of the same English name."""
    shapes = []
    names = {s["eng"]: s for s in subjects or []}
    with open(os.path.join(HERE, file), encoding="utf-8") as f:
        blocks = [b for b in f.read().split("\n\n")]
    for block in blocks:
        lines = [l for l in block.strip().split("\n") if l and not l.startswith("# ")]
        if not lines:
            continue
        fields = [s.strip() for s in lines[0].split("|")]
        if len(fields) == 2:
            eng, colours = fields
            if eng not in names:
                raise SystemExit("%s: %s is not a subject of subjects.txt" % (file, eng))
            jap, kor = names[eng]["jap"], names[eng]["kor"]
        else:
            eng, jap, kor, colours = fields
        colours = colours.split()
        rows = lines[1:n + 1]
        if len(rows) != n or any(len(r) != n for r in rows):
            raise SystemExit("%s: %s is not %d rows of %d" % (file, eng, n, n))
        rgba = np.zeros((n, n, 4), np.uint8)
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c in "#o":
                    hexc = colours[1] if c == "o" and len(colours) > 1 else colours[0]
                    rgba[y, x] = [int(hexc[1:3], 16), int(hexc[3:5], 16), int(hexc[5:7], 16), 255]
        shapes.append({"eng": eng, "jap": jap, "kor": kor, "rgba": rgba})
    return shapes


def load_shapes5():
    return load_shapes("shapes5.txt", 5)


class EmojiFont:
    def __init__(self, path):
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.strike = self.font["CBDT"].strikeData[0]

    def image(self, emoji):
        name = self.cmap.get(ord(emoji[0]))
        if name is None or name not in self.strike:
            return None
        return Image.open(io.BytesIO(self.strike[name].imageData)).convert("RGBA")


def squared(img):
    """The glyph cropped to its visible pixels, centred on a square canvas."""
    a = np.array(img)
    ys, xs = np.nonzero(a[:, :, 3] > 16)
    crop = img.crop((xs.min(), ys.min(), xs.max() + 1, ys.max() + 1))
    side = max(crop.size)
    canvas = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    canvas.paste(crop, ((side - crop.size[0]) // 2, (side - crop.size[1]) // 2))
    return canvas


def downscale(square, n, threshold, colours):
    """An n × n picture: box-filtered, alpha cut at `threshold`, few colours."""
    a = np.array(square).astype(np.float64) / 255.0
    premult = a.copy()
    premult[:, :, :3] *= a[:, :, 3:4]
    side = a.shape[0]
    # Box filter by area: each target cell averages its share of the source.
    edges = np.linspace(0, side, n + 1)
    out = np.zeros((n, n, 4))
    for j in range(n):
        y0, y1 = int(round(edges[j])), max(int(round(edges[j + 1])), int(round(edges[j])) + 1)
        for i in range(n):
            x0, x1 = int(round(edges[i])), max(int(round(edges[i + 1])), int(round(edges[i])) + 1)
            out[j, i] = premult[y0:y1, x0:x1].reshape(-1, 4).mean(axis=0)
    alpha = out[:, :, 3]
    mask = alpha >= threshold
    rgb = np.zeros((n, n, 3))
    nz = alpha > 0
    rgb[nz] = out[nz][:, :3] / alpha[nz][:, None]
    rgb8 = np.clip(rgb * 255 + 0.5, 0, 255).astype(np.uint8)
    rgba = np.zeros((n, n, 4), np.uint8)
    if mask.sum() == 0:
        return rgba
    # Quantise the kept pixels to a few colours (median cut, deterministic).
    pixels = rgb8[mask].reshape(1, -1, 3)
    strip = Image.fromarray(pixels, "RGB").quantize(colors=colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = np.array(strip.getpalette()[:3 * colours], np.uint8).reshape(-1, 3)
    idx = np.array(strip).reshape(-1)
    rgba[mask, :3] = palette[idx]
    rgba[mask, 3] = 255
    return rgba


def complexity(square):
    """How much outline a glyph has for its area: simple shapes come first."""
    m = np.array(square.resize((40, 40), Image.BOX))[:, :, 3] > 127
    area = max(int(m.sum()), 1)
    p = np.pad(m, 1)
    perimeter = int((p[1:, :] != p[:-1, :]).sum() + (p[:, 1:] != p[:, :-1]).sum())
    colours = len(set(map(tuple, np.array(square.convert("RGB").resize((40, 40)))[m].reshape(-1, 3) // 48)))
    return perimeter * perimeter / area + 2.0 * colours


def filled_fraction(rgba):
    return float((rgba[:, :, 3] > 0).mean())


# ---------------------------------------------------------------- the collection

def colourise(a, mask, colours):
    """RGBA picture: the drawing's filled cells in the picture's colours (a few kept)."""
    n = mask.shape[0]
    rgba = np.zeros((n, n, 4), np.uint8)
    if not mask.any():
        return rgba
    rgb8 = np.clip(a["colour"] + 0.5, 0, 255).astype(np.uint8)
    pixels = rgb8[mask].reshape(1, -1, 3)
    strip = Image.fromarray(pixels, "RGB").quantize(colors=colours, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = np.array(strip.getpalette()[:3 * colours], np.uint8).reshape(-1, 3)
    rgba[mask, :3] = palette[np.array(strip).reshape(-1)]
    rgba[mask, 3] = 255
    return rgba


def lines_of(mask):
    return [list(r) for r in mask] + [list(c) for c in mask.T]


def runs(line):
    out, k = [], 0
    for v in line:
        if v:
            k += 1
        elif k:
            out.append(k)
            k = 0
    if k:
        out.append(k)
    return out


def is_plain(mask):
    """Every row and column one run, and the filled lines side by side: a solid blob."""
    for lines in (list(mask), list(mask.T)):
        used = [i for i, l in enumerate(lines) if runs(l)]
        if any(len(runs(l)) > 1 for l in lines):
            return False
        if used and used[-1] - used[0] + 1 != len(used):
            return False
    return bool(mask.any())


def is_frame(mask):
    ys, xs = np.nonzero(mask)
    if ys.size == 0:
        return False
    box = mask[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
    hy, hx = np.nonzero(~box)
    if hy.size == 0 or hy.min() == 0 or hx.min() == 0 or hy.max() == box.shape[0] - 1 or hx.max() == box.shape[1] - 1:
        return False
    return hy.size == (hy.max() - hy.min() + 1) * (hx.max() - hx.min() + 1)


def fits_rules(mask, fill_range=FILL_RANGE):
    fill = float(mask.mean())
    return fill_range[0] <= fill <= fill_range[1] and not is_plain(mask) and not is_frame(mask)


def make_candidates(checker, subjects, font):
    """Every subject at every size drawn as a nonogram, repaired and within the rules."""
    squares = {}
    for s in subjects:
        img = font.image(s["emoji"])
        if img is None:
            log("  no glyph for", s["eng"])
            continue
        squares[s["eng"]] = squared(img)
        s["complexity"] = complexity(squares[s["eng"]])
    jobs = []
    for s in subjects:
        if s["eng"] not in squares:
            continue
        for n in (10, 15, 20):
            jobs.append((s, n))

    def best(job):
        s, n = job
        a = drawing.analyse(squares[s["eng"]], n)
        options = []
        tried = set()
        for k, (cut, detail, light) in enumerate(VARIANTS):
            mask = drawing.draw(a, n, cut=cut, detail=detail, light=light)
            if mask.tobytes() in tried or not fits_rules(mask, (0.22, 0.85)):
                continue
            tried.add(mask.tobytes())
            fixed = checker.repair(colourise(a, mask, COLOURS[n]), FLIP_BUDGET[n], "s%d" % n)
            if fixed is None or not fits_rules(fixed[0][:, :, 3] > 0):
                continue
            options.append((fixed[1], k, fixed[0]))
            if fixed[1] <= 1:
                break
        if not options:
            return job, None
        options.sort(key=lambda o: (o[0], o[1]))
        return job, [{"rgba": o[2], "flips": o[0]} for o in options]

    with ThreadPoolExecutor(max_workers=os.cpu_count() or 4) as pool:
        results = list(pool.map(best, jobs))
    table = {}
    for (s, n), r in results:
        if r is not None:
            table[(s["eng"], n)] = r
    return table


def hand_drawn(shapes, n, checker, log_name):
    """The hand-drawn pictures that the checker proves (repaired by a few pixels at most) and
    that keep the collection rules."""
    kept = []
    for shape in shapes:
        fixed = checker.repair(shape["rgba"], FLIP_BUDGET[n], "h%d" % n)
        if fixed is None:
            log("  %s %s is not line-solvable; left out" % (log_name, shape["eng"]))
            continue
        if fixed[1] > 0:
            log("  %s %s needed %d flips" % (log_name, shape["eng"], fixed[1]))
        if not fits_rules(fixed[0][:, :, 3] > 0, (0.25, 0.80)):  # drawn by hand: the rules' own range
            log("  %s %s breaks the collection rules; left out" % (log_name, shape["eng"]))
            continue
        kept.append(dict(shape, size=n, rgba=fixed[0], flips=fixed[1], emoji=""))
    return kept


def choose(subjects, candidates, shapes, checker, shapes10=()):
    """Fills the size buckets: simpler subjects on smaller boards."""
    need = {n: sum(plan[SIZES.index(n)] for plan in STAGE_PLAN) for n in SIZES}
    usable = [s for s in subjects if "complexity" in s]
    # The hand-drawn 5 × 5 ones, repaired if need be.
    small = hand_drawn(shapes, 5, checker, "5 x 5")
    if len(small) < need[5]:
        raise SystemExit("only %d usable 5 x 5 pictures" % len(small))
    small = small[:need[5]]
    # The hand-drawn 10 x 10 ones come first in their size.
    drawn10 = hand_drawn(shapes10, 10, checker, "10 x 10")[:need[10]]
    # One name, one puzzle: a subject named like a hand-drawn one is left out.
    usable = [s for s in usable if s["eng"] not in {p["eng"] for p in small + drawn10}]
    ranked = sorted(usable, key=lambda s: (s["complexity"], s["eng"]))
    # Cut the ranking in proportion to the buckets, then fill each bucket in
    # the subjects' order of preference, moving to the next size when a
    # subject fails at its own.
    total = need[10] + need[15] + need[20]
    cut10 = len(ranked) * need[10] // total
    cut15 = len(ranked) * (need[10] + need[15]) // total
    natural = {}
    for i, s in enumerate(ranked):
        natural[s["eng"]] = s.get("size") or (10 if i < cut10 else 15 if i < cut15 else 20)
    chosen = {10: list(drawn10), 15: [], 20: []}
    taken = {p["eng"] for p in drawn10}
    solutions = {(p["size"], (p["rgba"][:, :, 3] > 0).tobytes()) for p in small + drawn10}

    def take(s, n):
        """The subject's first drawing at size n whose solution is new; False if none is."""
        for option in candidates.get((s["eng"], n), []):
            key = (n, (option["rgba"][:, :, 3] > 0).tobytes())
            if key not in solutions:
                solutions.add(key)
                chosen[n].append(dict(s, size=n, **option))
                taken.add(s["eng"])
                return True
        return False

    for n in (10, 15, 20):
        for s in usable:
            if len(chosen[n]) >= need[n]:
                break
            if s["eng"] in taken or natural[s["eng"]] != n:
                continue
            take(s, n)
    # Short buckets borrow from the neighbouring sizes.
    for n in (10, 15, 20, 15, 10):
        for s in usable:
            if len(chosen[n]) >= need[n]:
                break
            if s["eng"] in taken:
                continue
            take(s, n)
    for n in (10, 15, 20):
        if len(chosen[n]) < need[n]:
            raise SystemExit("only %d usable %d x %d pictures, %d needed" % (len(chosen[n]), n, n, need[n]))
    chosen[5] = small
    names = [p["eng"] for n in SIZES for p in chosen[n]]
    assert len(names) == len(set(names)), "two puzzles share a name"
    return chosen


def stage_cost(stages):
    """How far the stages are from a climbing difficulty: each stage's mean above the
    previous one's (by a little), at most MAX_STEP times it, its hardest at least that mean."""
    cost = 0.0
    prev = None
    for stage in stages:
        d = [p["difficulty"] for p in stage]
        mean = sum(d) / len(d)
        if prev is not None:
            cost += max(0.0, prev + 0.1 - mean) + max(0.0, mean - MAX_STEP * prev) + max(0.0, prev - max(d))
        prev = mean
    return cost


def assign_stages(chosen, checker):
    """Easier puzzles of each size go to earlier stages; then puzzles of one size swap
    stages until the difficulty climbs as stage_cost wants."""
    for n in SIZES:
        reports = checker.check([p["rgba"] for p in chosen[n]])
        for p, r in zip(chosen[n], reports):
            assert r["passes"], (p["eng"], r["problems"])
            p["difficulty"] = r["difficulty"]
        chosen[n].sort(key=lambda p: (p["difficulty"], p["eng"]))
    stages = []
    cursor = {n: 0 for n in SIZES}
    for plan in STAGE_PLAN:
        stage = []
        for n, count in zip(SIZES, plan):
            stage.extend(chosen[n][cursor[n]:cursor[n] + count])
            cursor[n] += count
        stages.append(stage)
    # The first puzzle stays in stage 1.
    for stage in stages[1:]:
        for k, p in enumerate(stage):
            if p["eng"] == FIRST_PUZZLE:
                m = max((j for j, q in enumerate(stages[0]) if q["size"] == p["size"]),
                        key=lambda j: stages[0][j]["difficulty"])
                stage[k], stages[0][m] = stages[0][m], stage[k]
    rng = np.random.RandomState(20)
    cost = stage_cost(stages)
    for _ in range(200000):
        if cost == 0:
            break
        i, j = rng.randint(len(stages), size=2)
        if i == j:
            continue
        a, b = rng.randint(len(stages[i])), rng.randint(len(stages[j]))
        if stages[i][a]["size"] != stages[j][b]["size"] or FIRST_PUZZLE in (stages[i][a]["eng"], stages[j][b]["eng"]):
            continue
        stages[i][a], stages[j][b] = stages[j][b], stages[i][a]
        new = stage_cost(stages)
        if new <= cost:
            cost = new
        else:
            stages[i][a], stages[j][b] = stages[j][b], stages[i][a]
    if cost > 0:
        log("  difficulty does not climb through the stages (cost %.2f)" % cost)
    for stage in stages:
        stage.sort(key=lambda p: (p["size"], p["difficulty"], p["eng"]))
    # Puzzle 0, the first board a new player meets, is the window.
    first = next(p for p in stages[0] if p["eng"] == FIRST_PUZZLE)
    stages[0].remove(first)
    stages[0].insert(0, first)
    return stages


def pack_atlas(stages):
    """Shelves of equal squares, largest first, one pixel apart."""
    puzzles = [p for stage in stages for p in stage]
    x = y = 0
    shelf = 0
    for n in sorted(SIZES, reverse=True):
        for p in sorted((p for p in puzzles if p["size"] == n), key=lambda p: p["eng"]):
            if x + n > ATLAS_WIDTH:
                x = 0
                y += shelf + 1
                shelf = 0
            p["rect"] = (x, y, n)
            x += n + 1
            shelf = max(shelf, n)
        x = 0
        y += shelf + 1
        shelf = 0
    height = 1
    while height < y:
        height *= 2
    atlas = np.zeros((height, ATLAS_WIDTH, 4), np.uint8)
    for p in puzzles:
        px, py, n = p["rect"]
        atlas[py:py + n, px:px + n] = p["rgba"]
    return atlas


def write_catalogue(stages, atlas):
    Image.fromarray(atlas, "RGBA").save(os.path.join(ASSETS, "Textures", "nonolo.png"), optimize=True)
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The item catalogue: one element per puzzle, in number order, grouped by stage.",
             "     Attributes by position: id, stage (from 1), square in Textures/nonolo (x, y from the",
             "     top, size), names (Korean, Japanese, English: the game shows the third).",
             "     Made by tools/items/make_items.py; do not edit by hand. -->",
             "<nonolo>"]
    number = 0
    for s, stage in enumerate(stages, start=1):
        lines.append("  <!-- stage %d -->" % s)
        for p in stage:
            x, y, n = p["rect"]
            names = ",".join((p["kor"], p["jap"], p["eng"]))
            for ch in '<>&"':
                assert ch not in names
            lines.append('  <Map id="%d" stage="%d" rect="%d,%d,%d" name="%s"/>' % (number, s, x, y, n, names))
            number += 1
    lines.append("</nonolo>")
    with open(os.path.join(ASSETS, "Xml", "nonolo.xml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def contact_sheet(stages):
    """Every puzzle by stage: its black-and-white solution beside its colour picture."""
    side = 80
    cell = 2 * side + 14
    cols = 18
    font = ImageFont.truetype(TEXT_FONT, 11, index=0)
    title = ImageFont.truetype(TEXT_FONT, 16, index=0)
    row_h = side + 24
    sheet = Image.new("RGB", (cols * cell + 80, len(stages) * row_h + 10), (250, 244, 236))
    draw = ImageDraw.Draw(sheet)
    for s, stage in enumerate(stages):
        top = 5 + s * row_h
        draw.text((6, top + side // 2 - 8), "Stage %d" % (s + 1), fill=(90, 60, 50), font=title)
        for i, p in enumerate(stage):
            left = 80 + i * cell
            n = p["size"]
            scale = side // n
            mask = p["rgba"][:, :, 3] > 0
            bw = Image.fromarray(np.where(mask, 30, 255).astype(np.uint8)).resize((n * scale, n * scale), Image.NEAREST)
            img = Image.fromarray(p["rgba"], "RGBA").resize((n * scale, n * scale), Image.NEAREST)
            box = Image.new("RGB", img.size, (255, 255, 255))
            box.paste(img, (0, 0), img)
            sheet.paste(bw.convert("RGB"), (left, top))
            sheet.paste(box, (left + n * scale + 4, top))
            label = "%s  %d" % (p["eng"], n)
            w = draw.textlength(label, font=font)
            draw.text((left + (cell - 14 - w) / 2, top + side + 4), label, fill=(60, 40, 30), font=font)
    os.makedirs(DOCS, exist_ok=True)
    sheet.save(os.path.join(DOCS, "contact_sheet.png"), optimize=True)


def write_summary(exe):
    run = subprocess.run([exe, "--quiet", "--summary", "--assets", ASSETS, "--collection", "nonolo"],
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit("the packed catalogue fails its check:\n" + run.stdout + run.stderr)
    table = run.stdout[run.stdout.index("| Stage"):].strip().split("\n")
    table = [row for row in table if row.startswith("|")]
    closing = run.stdout.strip().split("\n")[-1]
    text = ("Every puzzle of `Xml/nonolo` has exactly one solution, is solved by line logic alone,\n"
            "fills 25 % to 80 % of its cells, is no plain shape or frame and repeats no other\n"
            "puzzle's solution; each stage's mean difficulty is above the previous one's (at most\n"
            "1.5 times it) and its hardest puzzle at least that mean. Difficulty is the number of\n"
            "line-logic sweeps the checker needs. Made by `tools/items/make_items.py` from\n"
            "`nonogram-check --summary`.\n\n" + "\n".join(table) + "\n")
    with open(os.path.join(DOCS, "summary.md"), "w", encoding="utf-8") as f:
        f.write("# Item collection: checker summary\n\n" + text)
    readme_tables.put("items", "tools/items/make_items.py", text)
    log(closing)


def main():
    os.makedirs(os.path.join(ASSETS, "Xml"), exist_ok=True)
    os.makedirs(os.path.join(ASSETS, "Textures"), exist_ok=True)
    exe = build_checker()
    with tempfile.TemporaryDirectory() as work:
        checker = Checker(exe, work)
        font = EmojiFont(EMOJI_FONT)
        subjects = load_subjects()
        log("rendering and repairing %d subjects" % len(subjects))
        candidates = make_candidates(checker, subjects, font)
        chosen = choose(subjects, candidates, load_shapes5(), checker, load_shapes("shapes10.txt", 10, subjects))
        stages = assign_stages(chosen, checker)
        atlas = pack_atlas(stages)
        write_catalogue(stages, atlas)
        contact_sheet(stages)
        flips = sum(p["flips"] for stage in stages for p in stage)
        log("atlas %dx%d, %d puzzles, %d repaired pixels in all" % (atlas.shape[1], atlas.shape[0],
                                                                   sum(len(s) for s in stages), flips))
        extras.make_all(checker, font, ASSETS, DOCS)
    write_summary(exe)
    e2e_scripts.main()


if __name__ == "__main__":
    main()
