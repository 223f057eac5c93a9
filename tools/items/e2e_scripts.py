"""Writes the end-to-end scripts that solve one packed item puzzle, from its solution in the
catalogue, so they follow the collection whenever it is made again.

    /usr/bin/python3 tools/items/e2e_scripts.py

(make_items.py calls it at its end.) Both solve puzzle SOLVED (a 20 x 20 board) and check
the board's dump before the last fill:
  tests/e2e/play_solve20_pad.txt      the direction pad and the O button, snaking row by row
  tests/e2e/play_solve20_strokes.txt  touch strokes, one per run of filled cells, row by row
Board cells count x from the left and y from the bottom; the dump lists the cells row by
row from the bottom, 1 filled, 2 crossed out, 0 open.
"""

import os
import re
import sys

import numpy as np
from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
E2E = os.path.join(ROOT, "tests", "e2e")
SOLVED = 160


def solution(number):
    """(English name, rows of booleans from the top) of item puzzle `number`."""
    with open(os.path.join(ROOT, "assets", "Xml", "nonolo.xml"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r'<Map id="%d" stage="\d+" rect="(\d+),(\d+),(\d+)" name="[^,"]*,[^,"]*,([^"]*)"/>' % number, text)
    if not m:
        raise SystemExit("no item puzzle %d in the catalogue" % number)
    x, y, n = (int(v) for v in m.groups()[:3])
    atlas = np.array(Image.open(os.path.join(ROOT, "assets", "Textures", "nonolo.png")).convert("RGBA"))
    return m.group(4), atlas[y:y + n, x:x + n, 3] > 0


def crossed(cells, solution_rows):
    """The dump once the filled cells `cells` (a bool array like the solution) are set: a line
    whose filled cells match its clue is complete and its other cells crossed out."""
    n = len(solution_rows)
    sol = solution_rows.astype(bool)
    done_row = [bool((cells[y] == sol[y]).all()) for y in range(n)]
    done_col = [bool((cells[:, x] == sol[:, x]).all()) for x in range(n)]
    out = []
    for yb in range(n):
        y = n - 1 - yb
        for x in range(n):
            if cells[y, x]:
                out.append("1")
            elif done_row[y] or done_col[x]:
                out.append("2")
            else:
                out.append("0")
    return "".join(out)


def header(kind, name, n):
    return ["# Solves the %d x %d puzzle %d (\"%s\") of the packed catalogue with %s, and checks the dump."
            % (n, n, SOLVED, name, kind),
            "# Made by tools/items/e2e_scripts.py from the puzzle's solution; do not edit by hand.",
            "# args: --start-scene PagePlay --puzzle %d" % SOLVED,
            "wait 2",
            "expect board.size == %d" % n,
            "expect board.complete == false",
            "expect board.mode == None",
            ""]


def footer():
    return ["expect board.lives == 5", "expect board.fail == false"]


def pad_script(name, sol):
    n = len(sol)
    order = []  # the snake: top row rightwards, the next leftwards, ...
    for k in range(n):
        y = n - 1 - k
        xs = range(n) if k % 2 == 0 else range(n - 1, -1, -1)
        order.append([(x, y) for x in xs])
    filled = [(x, y) for row in order for (x, y) in row if sol[n - 1 - y][x]]
    last = filled[-1]
    lines = header("the direction pad and the O button, snaking row by row", name, n)
    lines += ["tap @PadDown                 # the first press shows the cursor on the top-left cell",
              "expect board.mode == Pad",
              "expect board.cursor == [0, %d]" % (n - 1)]
    cells = np.zeros_like(sol, bool)
    for k, row in enumerate(order):
        for i, (x, y) in enumerate(row):
            if i > 0:
                lines.append("tap @PadRight" if k % 2 == 0 else "tap @PadLeft")
            if (x, y) == last:
                break  # the last fill comes after the dump is checked
            if sol[n - 1 - y][x]:
                lines.append("tap @OButton")
                cells[n - 1 - y][x] = True
        if last in row:
            break
        x, y = row[-1]
        lines.append("expect board.cursor == [%d, %d]" % (x, y))
        lines.append("tap @PadDown")
    lines.append("expect board.cells == \"%s\"" % crossed(cells, sol))
    lines += footer()
    lines += ["tap @OButton",
              "expect scene == PageComplete        # the last fill finished the board",
              "expect store.FirstPlay2 == 0          # the board was finished"]
    return lines


def strokes_script(name, sol):
    n = len(sol)
    runs = []
    for k in range(n):
        y = n - 1 - k
        row = sol[k]
        x = 0
        while x < n:
            if row[x]:
                x1 = x
                while x1 + 1 < n and row[x1 + 1]:
                    x1 += 1
                runs.append((x, x1, y))
                x = x1 + 1
            else:
                x += 1
    lines = header("touch strokes, row by row", name, n)
    cells = np.zeros_like(sol, bool)
    for i, (x0, x1, y) in enumerate(runs):
        if i == len(runs) - 1:
            lines.append("expect board.cells == \"%s\"" % crossed(cells, sol))
            lines += footer()
        lines.append("down 0 cell %d %d" % (x0, y))
        if x1 != x0:
            lines.append("move 0 cell %d %d" % (x1, y))
        if i == 0:
            lines.append("expect board.mode == Touch")
        lines.append("up 0 cell %d %d" % (x1, y))
        if i < len(runs) - 1:
            lines.append("expect board.mode == None")
        cells[n - 1 - y, x0:x1 + 1] = True
    lines.append("expect store.FirstPlay2 == 0          # the board was finished")
    return lines


def main():
    name, sol = solution(SOLVED)
    for file, lines in (("play_solve20_pad.txt", pad_script(name, sol)),
                        ("play_solve20_strokes.txt", strokes_script(name, sol))):
        with open(os.path.join(E2E, file), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    sys.exit(main())
