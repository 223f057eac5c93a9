"""Line logic for small square puzzles, used while making the story pictures.

A puzzle is a list of rows of 0/1 (row 0 at the top).  `solve` runs line logic to a fixed
point and returns the grid of known cells (None where undecided) and the number of sweeps
(a rough difficulty figure).  `repair` flips the fewest, cheapest cells it can find until
line logic alone decides every cell, which also proves the solution is the only one.
"""

from functools import lru_cache


def clue_of(line):
    runs, n = [], 0
    for v in line:
        if v:
            n += 1
        elif n:
            runs.append(n)
            n = 0
    if n:
        runs.append(n)
    return tuple(runs)


@lru_cache(maxsize=None)
def placements(clue, length):
    """Every line (as a bit mask, bit i = cell i) of `length` cells that matches `clue`."""
    out = []

    def rec(k, start, bits):
        if k == len(clue):
            out.append(bits)
            return
        run = clue[k]
        rest = sum(clue[k + 1:]) + len(clue) - k - 1
        for s in range(start, length - rest - run + 1):
            rec(k + 1, s + run + 1, bits | (((1 << run) - 1) << s))

    rec(0, 0, 0)
    return tuple(out)


def _line_step(clue, length, known, value):
    """known: mask of decided cells, value: their filled bits.  Returns the new (known, value)
    or None when no placement fits."""
    full = (1 << length) - 1
    all_on, any_on, seen = full, 0, False
    for p in placements(clue, length):
        if (p ^ value) & known:
            continue
        seen = True
        all_on &= p
        any_on |= p
    if not seen:
        return None
    new_known = all_on | (~any_on & full)
    return known | new_known, (value & known) | all_on


def solve(grid):
    """Line logic to a fixed point.  Returns (cells, sweeps): cells[y][x] is 1, 0 or None."""
    n = len(grid)
    rows = [clue_of(r) for r in grid]
    cols = [clue_of([grid[y][x] for y in range(n)]) for x in range(n)]
    rk, rv = [0] * n, [0] * n  # per row: known mask and values (bit x)
    sweeps = 0
    changed = True
    while changed:
        changed = False
        sweeps += 1
        for y in range(n):
            r = _line_step(rows[y], n, rk[y], rv[y])
            if r is None:
                raise ValueError("contradiction")
            if r != (rk[y], rv[y]):
                rk[y], rv[y] = r
                changed = True
        for x in range(n):
            k = v = 0
            for y in range(n):
                if rk[y] >> x & 1:
                    k |= 1 << y
                    v |= (rv[y] >> x & 1) << y
            r = _line_step(cols[x], n, k, v)
            if r is None:
                raise ValueError("contradiction")
            if r != (k, v):
                changed = True
                nk, nv = r
                for y in range(n):
                    if nk >> y & 1:
                        rk[y] |= 1 << x
                        if nv >> y & 1:
                            rv[y] |= 1 << x
                        else:
                            rv[y] &= ~(1 << x)
    cells = [[(rv[y] >> x & 1) if rk[y] >> x & 1 else None for x in range(n)] for y in range(n)]
    return cells, sweeps


def undecided(grid):
    cells, _ = solve(grid)
    return [(x, y) for y, row in enumerate(cells) for x, v in enumerate(row) if v is None]


def repair(grid, cost, max_flips=40):
    """Flips cells of `grid` (a list of lists, changed in place) until line logic solves it.
    cost[y][x] is the price of flipping a cell (cheap where the picture is unsure).  Greedy:
    each step tries every undecided cell and its four neighbours; a flip that settles every
    cell wins, otherwise the one with the fewest undecided cells left plus six per unit of
    price, so that sure parts of the drawing are kept.  Returns the flipped cells."""
    n = len(grid)
    flips = []
    open_cells = undecided(grid)
    while open_cells:
        if len(flips) >= max_flips:
            raise RuntimeError("repair gave up")
        cand = set()
        for (x, y) in open_cells:
            for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
                if 0 <= x + dx < n and 0 <= y + dy < n:
                    cand.add((x + dx, y + dy))
        best = None
        for (x, y) in sorted(cand):
            grid[y][x] ^= 1
            if any(any(r) for r in grid):
                left = len(undecided(grid))
                key = (left > 0, left + 6 * cost[y][x])  # solve outright if one flip can, else weigh the price
                if best is None or key < best[0]:
                    best = (key, (x, y))
            grid[y][x] ^= 1
        (_, (x, y)) = best
        grid[y][x] ^= 1
        flips.append((x, y))
        open_cells = undecided(grid)
    return flips


def waves(grid):
    """The puzzle checker's difficulty figure for a line-solvable grid: the number of waves of
    line solving, the first over every row then every column, each later one over the lines
    that a line of the wave before changed (a line still waiting in the current wave is not
    queued again).  Returns None when line logic leaves cells open."""
    h, w = len(grid), len(grid[0])
    clues = [clue_of(r) for r in grid] + [clue_of([grid[y][x] for y in range(h)]) for x in range(w)]
    known = [[False] * w for _ in range(h)]
    value = [[0] * w for _ in range(h)]
    queue = list(range(h + w))
    queued = [True] * (h + w)
    count = 0
    while queue:
        count += 1
        nxt = []
        for line in queue:
            queued[line] = False
            if line < h:
                cells = [(x, line) for x in range(w)]
            else:
                cells = [(line - h, y) for y in range(h)]
            k = v = 0
            for i, (x, y) in enumerate(cells):
                if known[y][x]:
                    k |= 1 << i
                    v |= value[y][x] << i
            r = _line_step(clues[line], len(cells), k, v)
            if r is None:
                raise ValueError("contradiction")
            nk, nv = r
            for i, (x, y) in enumerate(cells):
                if nk >> i & 1 and not known[y][x]:
                    known[y][x] = True
                    value[y][x] = nv >> i & 1
                    crossing = h + x if line < h else y
                    if not queued[crossing]:
                        queued[crossing] = True
                        nxt.append(crossing)
        queue = nxt
    if not all(all(r) for r in known):
        return None
    return count
