#!/usr/bin/env python3
"""Runs every benchmark binary of a build once and writes the README's table of
figures from that one run (between the "bench table" markers).

    scripts/bench_table.py [--build-dir build-release] [--repetitions 5] [--check]
                           [-- extra benchmark options]

Each binary runs with --benchmark_repetitions and aggregates only; the table
gives each benchmark's median wall and CPU time and its counters. --check
only runs the binaries and prints the table without writing the README.
"""
import argparse
import json
import os
import pathlib
import platform
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BEGIN = "<!-- bench table: made by scripts/bench_table.py, do not edit by hand -->"
END = "<!-- end of bench table -->"

# What each binary measures and its targets, for the table's readers.
ABOUT = {
    "bench_screens": "the real screens, built by their scene builders in a headless run: start-up to the "
    "title (a returning player), each screen's frame without drawing and its drawing in the software "
    "renderer (targets: title within 300 ms; Play20 drawn within 4 ms at 540 x 960, 8 ms at 1080 x 1920)",
    "bench_board": "a 20-cell stroke on a 20 x 20 board with its line checks (target 5 us), building a "
    "20 x 20 board (target 1 ms)",
    "bench_rules": "undo / redo of a 20-cell stroke; switching the automatic check off / on during play",
    "bench_play_frame": "one play-screen frame on a 20 x 20 board with a stroke being dragged, no drawing "
    "(target 0.5 ms)",
    "bench_render": "a hand-built 20 x 20 board screen with crosses, grid and clue lines in the software "
    "renderer (the real screens are in bench_screens)",
    "bench_engine_frame": "one engine frame, 1,000 objects with a per-frame component and 100 sequences "
    "(target 100 us)",
    "bench_store_flush": "flushing a key-value store of 200 keys (most of it the disk sync)",
    "bench_persistence": "one saved board written into a file of 360 entries; the completion record of "
    "1,800 puzzles",
    "bench_bigmap_load": "reading and registering the whole story collection",
    "bench_checker": "proving the packed puzzles (target 2 s)",
    "bench_json": "the dump's JSON written and read",
    "bench_item_screens": "the item stage list and a stage's screen: a frame and a drawing of each",
    "bench_story_screen": "the story screen's creation on a 20 x 20 page and one of its frames",
    "bench_window_start": "the game binary started in a window (SDL's dummy video driver, software "
    "renderer, sound on) by a returning player, to the title menu: the game thread's processor time "
    "(the wall column, and thread_cpu_ms; the CPU column is the benchmark's own), the whole process's, "
    "the wall-clock time with the clip's and the hold's waits, the peak memory (targets: within 300 ms, "
    "under 150 MiB)",
}


def time_text(value, unit):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[unit]
    us = value * scale
    if us < 1.0:
        return f"{us * 1000:.0f} ns"
    if us < 1000.0:
        return f"{us:.3g} µs"
    if us < 1e6:
        return f"{us / 1000:.3g} ms"
    return f"{us / 1e6:.3g} s"


def run(binary, repetitions, extra):
    out = subprocess.run(
        [str(binary), "--benchmark_format=json", f"--benchmark_repetitions={repetitions}",
         "--benchmark_report_aggregates_only=true", *extra],
        cwd=ROOT, check=False, capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"{binary.name} failed ({out.returncode}):\n{out.stderr[-2000:]}")
    return json.loads(out.stdout)


def rows(name, report):
    result = []
    for b in report["benchmarks"]:
        if b.get("error_occurred"):
            result.append(f"| `{name}` | {b['name']} | error: {b.get('error_message', '')} | | |")
            continue
        if b.get("aggregate_name", "median") != "median":
            continue
        unit = b.get("time_unit", "ns")
        counters = ", ".join(
            f"{k} {v:.4g}" for k, v in b.items()
            if k not in {"name", "family_index", "per_family_instance_index", "run_name", "run_type",
                         "repetitions", "threads", "aggregate_name", "aggregate_unit", "iterations",
                         "real_time", "cpu_time", "time_unit", "repetition_index"}
            and isinstance(v, (int, float)))
        label = b.get("run_name", b["name"])
        result.append(f"| `{name}` | {label} | {time_text(b['real_time'], unit)} | "
                      f"{time_text(b['cpu_time'], unit)} | {counters} |")
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default="build-release")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("extra", nargs="*")
    args = parser.parse_args()
    bench_dir = (ROOT / args.build_dir / "bench").resolve()
    binaries = sorted(p for p in bench_dir.glob("bench_*") if p.is_file() and os.access(p, os.X_OK))
    if not binaries:
        sys.exit(f"no benchmark binaries in {args.build_dir}/bench: build first")
    order = list(ABOUT)
    binaries.sort(key=lambda p: order.index(p.name) if p.name in order else len(order))

    lines = [BEGIN, "",
             f"One run of every benchmark ({args.repetitions} repetitions each, medians), "
             f"{platform.machine()} with {os.cpu_count()} cores.", "",
             "| binary | benchmark | wall | CPU | counters |", "|---|---|---|---|---|"]
    about = []
    for binary in binaries:
        report = run(binary, args.repetitions, args.extra)
        lines += rows(binary.name, report)
        about.append(f"- `{binary.name}`: {ABOUT.get(binary.name, '')}")
        print(f"{binary.name}: done", file=sys.stderr)
    lines += ["", *about, "", END]
    table = "\n".join(lines)
    if args.check:
        print(table)
        return
    readme = ROOT / "README.md"
    text = readme.read_text(encoding="utf-8")
    if BEGIN in text and END in text:
        start = text.index(BEGIN)
        stop = text.index(END) + len(END)
        text = text[:start] + table + text[stop:]
    else:
        sys.exit("README.md has no bench table markers")
    readme.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
