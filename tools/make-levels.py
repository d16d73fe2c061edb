#!/usr/bin/env python3
"""Writes the level templates of the mode catalogues into data/Resources/Levels/<Mode>/Level<W>_<L>.json.

A level is described here in a few lines (the player, the enemies, ledges and props, in metres; the
camera shows 12 m of height and the walls stand at x = +-3.1); the generator adds the floor and the
side walls every level shares. The game room supplies the camera, background, effects and HUD.
Run: tools/make-levels.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "data", "Resources", "Levels")
FLOOR_TOP = -3.3
PLAYER = {"Standard": "Prefabs/Player/PlayerStandard", "Gun": "Prefabs/Player/PlayerGun",
          "Grenades": "Prefabs/Player/PlayerGrenades"}
PROPS = {"box": "Prefabs/Props/DestructibleBox", "barrel": "Prefabs/Props/ExplosionBox",
         "glass": "Prefabs/Props/BulletproofGlass", "wall": "Prefabs/Props/DestructibleWall",
         "coin": "Prefabs/Props/Coin", "can": "Prefabs/Props/LooseCan"}
ENEMIES = {"enemy": "Prefabs/Enemies/EnemyStandard", "big": "Prefabs/Enemies/EnemyBig"}
# Standing figures are placed by their feet; the templates' origin is 0.9 m above them.
STAND = 0.9


def metal(name, x, y, w, h):
    return {"name": name, "transform": {"position": [x, y, 0]},
            "components": [{"type": "BoxCollider2D", "size": [w, h]},
                           {"type": "SpriteRenderer", "sprite": "PropMetalWall", "drawMode": 1, "size": [w, h],
                            "sortingOrder": 10}]}


def shell():
    return [
        {"name": "Floor", "transform": {"position": [0, FLOOR_TOP - 1, 0]},
         "components": [{"type": "BoxCollider2D", "size": [6.6, 2]}]},
        metal("WallLeft", -3.1, 0, 0.4, 12),
        metal("WallRight", 3.1, 0, 0.4, 12),
    ]


def build(mode, name, items):
    children = shell()
    counts = {}
    for kind, *args in items:
        counts[kind] = counts.get(kind, 0) + 1
        label = f"{kind.capitalize()}{counts[kind]}"
        if kind == "ledge":
            x, y, w = args
            children.append(metal(label, x, y, w, 0.3))
        elif kind == "player":
            x, feet = args
            children.append({"template": PLAYER[mode], "name": "Player", "transform": {"position": [x, feet + STAND, 0]}})
        elif kind in ENEMIES:
            x, feet = args
            children.append({"template": ENEMIES[kind], "name": label, "transform": {"position": [x, feet + STAND, 0]}})
        else:
            x, y = args
            children.append({"template": PROPS[kind], "name": label, "transform": {"position": [x, y, 0]}})
    return {"name": name, "children": children}


F = FLOOR_TOP
LEVELS = {
    "Standard": {
        (1, 1): [("player", -2.1, F), ("enemy", 1.2, F)],
        (1, 2): [("player", -2.1, F), ("enemy", 0.6, F), ("enemy", 2.2, F), ("box", -0.4, F + 0.4)],
        (1, 3): [("player", -2.1, F), ("ledge", 1.6, -1.2, 2.6), ("enemy", 1.0, F), ("enemy", 2.2, -1.05),
                 ("barrel", 1.9, F + 0.4)],
        (2, 1): [("player", -2.1, F), ("ledge", 1.5, 0.2, 2.6), ("enemy", 1.8, 0.35), ("coin", 0.0, -1.0)],
        (2, 2): [("player", -2.1, F), ("enemy", 0.2, F), ("enemy", 2.3, F), ("glass", 1.2, -2.3)],
        (2, 3): [("player", -2.1, F), ("ledge", 1.6, -1.2, 2.6), ("enemy", 2.2, -1.05), ("big", 0.8, F),
                 ("box", -0.5, F + 0.4)],
    },
    "Gun": {
        (1, 1): [("player", -2.1, F), ("enemy", 1.5, F)],
        (1, 2): [("player", -2.1, F), ("ledge", 1.6, -1.2, 2.6), ("enemy", 1.0, F), ("enemy", 2.2, -1.05)],
        (1, 3): [("player", -2.1, F), ("ledge", 0.0, 0.8, 2.0), ("enemy", 2.2, F), ("enemy", 0.0, 0.95),
                 ("barrel", 1.3, F + 0.4)],
        (2, 1): [("player", -2.1, F), ("glass", 0.4, -2.3), ("enemy", 2.0, F)],
        (2, 2): [("player", -2.1, F), ("ledge", 1.6, 1.0, 2.6), ("enemy", 2.2, 1.15), ("enemy", 1.0, F)],
        (2, 3): [("player", -2.1, F), ("big", 1.8, F), ("enemy", 0.4, F), ("box", -0.6, F + 0.4)],
    },
    "Grenades": {
        (1, 1): [("player", -2.1, F), ("enemy", 1.6, F)],
        (1, 2): [("player", -2.1, F), ("enemy", 0.9, F), ("enemy", 2.2, F)],
        (1, 3): [("player", -2.1, F), ("ledge", 1.6, -1.2, 2.6), ("enemy", 2.2, -1.05), ("enemy", 0.9, F),
                 ("barrel", 1.6, F + 0.4)],
        (2, 1): [("player", -2.1, F), ("wall", 0.2, -2.3), ("enemy", 1.8, F)],
        (2, 2): [("player", -2.1, F), ("ledge", 1.6, 0.2, 2.6), ("enemy", 2.2, 0.35), ("enemy", 0.6, F)],
        (2, 3): [("player", -2.1, F), ("big", 1.9, F), ("enemy", 0.6, F), ("barrel", 1.2, F + 0.4)],
    },
}

if __name__ == "__main__":
    for mode, levels in LEVELS.items():
        folder = os.path.join(OUT, mode)
        os.makedirs(folder, exist_ok=True)
        for (world, level), items in sorted(levels.items()):
            name = f"Level{world}_{level}"
            with open(os.path.join(folder, name + ".json"), "w") as f:
                json.dump(build(mode, name, items), f, indent=1)
                f.write("\n")
