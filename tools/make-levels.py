#!/usr/bin/env python3
"""Writes the mode catalogues (data/Resources/GameModes/<Mode>.json) and their level templates
(data/Resources/Levels/<Mode>/Level<W>_<L>.json) from the world modules in tools/levels/: each module has
LEVELS = {mode: {world: [(gold bullets, items), ...]}} in the language of tools/levels/language.py, and an
ORDER that places its levels when two modules fill one world.

Run: tools/make-levels.py
"""
import glob
import importlib
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "levels"))
from language import ROOT, build, catalogue  # noqa: E402


def world_modules():
    names = sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(sys.path[0], "*.py")))
    modules = [importlib.import_module(n) for n in names if n != "language"]
    return sorted((m for m in modules if hasattr(m, "LEVELS")), key=lambda m: (m.ORDER, m.__name__))


def all_levels():
    merged = {}
    for module in world_modules():
        for mode, worlds in module.LEVELS.items():
            for world, levels in worlds.items():
                merged.setdefault(mode, {}).setdefault(world, []).extend(levels)
    return merged


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    for mode, worlds in all_levels().items():
        folder = os.path.join(ROOT, "Levels", mode)
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            if name.startswith("Level") and name.endswith(".json"):
                os.remove(os.path.join(folder, name))
        for world, levels in sorted(worlds.items()):
            for level, (_, items) in enumerate(levels, start=1):
                name = f"Level{world}_{level}"
                write(os.path.join(folder, name + ".json"), build(mode, name, items))
        write(os.path.join(ROOT, "GameModes", mode + ".json"), catalogue(mode, worlds))
