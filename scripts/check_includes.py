#!/usr/bin/env python3
"""Fails when a file includes a header from a folder above its own.

The layers, top first: app, then the screens and the tutorial, the controls,
the board, the catalogue, the online services, the shared services, the widgets
and the engine; a file may include its own layer and the ones below it. The
engine's backends (render, headless, sdl) sit beside the engine core, which
includes none of them, and they alone include SDL headers. A few upward calls
belong to the game's design; each is listed below with the one header it may
use. Usage: check_includes.py [SOURCE_DIR]
"""
import os
import re
import sys

# Top first. A folder not listed here (tests, bench, tools) is not checked.
LAYERS = [
    ["app"],
    ["screens", "tutorial"],
    ["controls"],
    ["board"],
    ["catalogue"],
    ["online"],
    ["services"],
    ["ui"],
    ["engine/sdl"],
    ["engine/headless"],
    ["engine/render"],
    ["engine"],
]

# (folder of the including file, included header): why it may reach up.
SEAMS = {
    ("board", "controls/ZoomController.h"): "the board reads the zoom scale the zoom control sets",
    ("board", "controls/MapController.h"): "the board asks which control mode owns it",
    ("services", "catalogue/SettingMgr.h"): "the sound asks the settings for the music and effect switches",
    ("online", "catalogue/SettingMgr.h"): "the achievements overlay asks the player's language",
}

SDL_FOLDERS = {"engine/render", "engine/headless", "engine/sdl"}
# Game code draws and runs through the engine core; only the program's start
# and the backends themselves reach a backend.
BACKEND_USERS = SDL_FOLDERS | {"app"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path):
    """(rank, folder) of a path relative to the source folder, or None."""
    for rank, folders in enumerate(LAYERS):
        for folder in folders:
            if path == folder or path.startswith(folder + "/"):
                # engine/render/... must not match the plain engine layer first
                return rank, folder
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    for rank, folders in enumerate(LAYERS):
        for folder in folders:
            top = os.path.join(root, folder)
            for dirpath, dirnames, filenames in os.walk(top):
                rel_dir = os.path.relpath(dirpath, root)
                # A subfolder that is a layer of its own is walked as that layer.
                dirnames[:] = [d for d in dirnames if layer_of(os.path.join(rel_dir, d))[1] == folder]
                for name in sorted(filenames):
                    if not name.endswith((".h", ".cpp")):
                        continue
                    rel = os.path.join(rel_dir, name)
                    with open(os.path.join(dirpath, name), encoding="utf-8") as f:
                        for number, line in enumerate(f, 1):
                            m = INCLUDE.match(line)
                            if not m:
                                continue
                            kind, target = m.groups()
                            if kind == "<":
                                if target.startswith("SDL") and folder not in SDL_FOLDERS:
                                    faults.append(f"{rel}:{number}: includes <{target}>; only the backends include SDL")
                                continue
                            found = layer_of(target)
                            if found is None:
                                continue
                            if found[1] in SDL_FOLDERS and folder not in BACKEND_USERS:
                                faults.append(f"{rel}:{number}: includes {target}; game code reaches the backends only through the engine core")
                                continue
                            if found[0] >= rank:
                                continue
                            if (folder, target) in SEAMS:
                                continue
                            faults.append(f"{rel}:{number}: includes {target}, which is above {folder}/")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} upward include(s); the layers, top first: "
              + " > ".join("/".join(f) for f in LAYERS))
        return 1
    print("includes: every include goes down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
