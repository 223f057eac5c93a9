#!/usr/bin/env python3
"""Writes random puzzles as clue files, for timing nonogram-check.

usage: random_clues.py OUT_DIR [--count N] [--seed S] [--width LO,HI] [--height LO,HI]
                       [--density LO,HI] [--square | --not-square]

Every cell of a random grid is filled with a probability drawn per puzzle from
--density; the clues come from that grid, so each puzzle has at least one
solution. The same arguments write the same files byte for byte.

  random_clues.py bench/non-square --count 200 --width 1,36 --height 1,36 --not-square
  random_clues.py bench/wide --count 3000 --seed 7 --width 20,36 --height 8,20
"""
import argparse
import os
import random


def runs(cells):
    out, n = [], 0
    for c in cells + [0]:
        if c:
            n += 1
        elif n:
            out.append(n)
            n = 0
    return out


def clue_text(grid, width, height, density):
    lines = [f"# random {width}x{height}, density {density:.3f}", f"size {width} {height}", "rows"]
    lines += [" ".join(map(str, runs(row))) or "0" for row in grid]
    lines.append("columns")
    lines += [" ".join(map(str, runs([grid[y][x] for y in range(height)]))) or "0" for x in range(width)]
    return "\n".join(lines) + "\n"


def span(text):
    lo, hi = (float(v) for v in text.split(","))
    return lo, hi


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("out")
    ap.add_argument("--count", type=int, default=200)
    ap.add_argument("--seed", type=int, default=20240602)
    ap.add_argument("--width", type=span, default=(1, 36))
    ap.add_argument("--height", type=span, default=(1, 36))
    ap.add_argument("--density", type=span, default=(0.50, 0.60))
    shape = ap.add_mutually_exclusive_group()
    shape.add_argument("--square", action="store_true")
    shape.add_argument("--not-square", action="store_true")
    a = ap.parse_args()
    rng = random.Random(a.seed)
    os.makedirs(a.out, exist_ok=True)
    for i in range(1, a.count + 1):
        while True:
            w = rng.randint(int(a.width[0]), int(a.width[1]))
            h = w if a.square else rng.randint(int(a.height[0]), int(a.height[1]))
            if not a.not_square or w != h:
                break
        p = rng.uniform(*a.density)
        grid = [[1 if rng.random() < p else 0 for _ in range(w)] for _ in range(h)]
        with open(os.path.join(a.out, f"r{i:04d}-{w}x{h}.txt"), "w") as f:
            f.write(clue_text(grid, w, h, p))


if __name__ == "__main__":
    main()
