"""Writes docs/story/summary.md from the puzzle checker's report on the story collection.

    /usr/bin/python3 tools/story/summary.py [path of nonogram-check]

Without a path, the first build*/tools/checker/nonogram-check found in the tree is used.
"""

import glob
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import texts  # noqa: E402

sys.path.insert(0, os.path.dirname(HERE))
import readme_tables  # noqa: E402  the README's copy of the table


def find_checker():
    found = sorted(glob.glob(os.path.join(ROOT, "build*", "tools", "checker", "nonogram-check")))
    return found[0] if found else None


def main(argv, quiet=False):
    checker = argv[1] if len(argv) > 1 else find_checker()
    if not checker:
        sys.exit("nonogram-check not found: build it with "
                 "cmake --build <build folder> --target nonogram-check")
    run = subprocess.run([checker, "--json", "--require", "--assets", os.path.join(ROOT, "assets"),
                          "--collection", "BigMap"], capture_output=True, text=True)
    report = json.loads(run.stdout)
    by_ep = {}
    for p in report["puzzles"]:
        by_ep.setdefault(p["stage"], []).append(p)
    rows = ["Made by `tools/story/summary.py` from `nonogram-check --json --collection BigMap`.",
            "Difficulty is the checker's figure (rounds of line logic; no puzzle needs probing or",
            "guessing). Fill is the share of filled cells. A small puzzle passes when it has one",
            "solution, line logic alone solves it, at least 20 % of its cells are filled, at most",
            "half of its lines are empty and it is not noise (filled cells all alone); the",
            "episodes' mean difficulty rises from each episode to the next.", "",
            "| Episode | Title | Small puzzles | Cells each | Mean difficulty | Hardest | Mean fill | Pass |",
            "|---:|---|---:|---:|---:|---:|---:|---:|"]
    total = passed = 0
    for ep in sorted(by_ep):
        ps = by_ep[ep]
        n = len(ps)
        side = int(round(n ** 0.5))
        cell = ps[0]["width"]
        diff = sum(p["difficulty"] for p in ps) / n
        hard = max(p["difficulty"] for p in ps)
        fill = sum(p["filled"] / (p["width"] * p["height"]) for p in ps) / n
        ok = sum(1 for p in ps if p["passes"])
        total += n
        passed += ok
        rows.append("| %d | %s | %d × %d = %d | %d × %d | %.1f | %d | %d %% | %d / %d |"
                    % (ep + 1, texts.EPISODES[ep]["eng"][0], side, side, n, cell, cell, diff, hard,
                       round(fill * 100), ok, n))
    rows += ["", "%d small puzzles, %d pass; %d collection errors." % (total, passed, len(report["errors"])), ""]
    with open(os.path.join(ROOT, "docs", "story", "summary.md"), "w", encoding="utf-8") as f:
        f.write("# Story collection: checker summary\n\n" + "\n".join(rows))
    readme_tables.put("story", "tools/story/summary.py", "\n".join(rows))
    if not quiet:
        print("\n".join(rows))
    return 0 if report["passed"] else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
