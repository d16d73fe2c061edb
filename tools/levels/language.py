"""The little language of level templates, shared by the world modules beside it.

A level is a few lines, in metres: the camera shows 12 m of height, the floor's top is at F = -3.3 and the
side walls' inner faces at x = +-2.9. build() adds the floor and the side walls every level shares; the game
room supplies the camera, background, effects and HUD, and a world's look follows its world id.

  ("player", x, feet)              the mode's character, standing
  ("enemy", x, feet)               a standard enemy, standing; ("big", x, feet) a big one
  ("ledge", x, y, w[, deg])        a metal platform 0.3 m thick, turned by deg
  ("block", x, y, w, h[, deg])     a metal block
  ("glass", x, y, length[, deg])   a pane of bulletproof glass, upright unless turned
  ("box", x, bottom)               a wooden box standing on bottom; ("barrel", x, bottom) an explosive box
  ("wall", x, bottom[, health])    a destructible wall that takes health bullets
  ("drone", x, y[, vx, vy])        a drone, hovering unless given a velocity
  ("coin", x, y), ("can", x, bottom)

A world module adds its own kinds to KINDS.
"""
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Resources")
F = -3.3
WALL_X = 3.1
PLAYER = {"Standard": "Prefabs/Player/PlayerStandard", "Gun": "Prefabs/Player/PlayerGun",
          "Grenades": "Prefabs/Player/PlayerGrenades"}
MODE_IDS = {"Standard": 1, "Gun": 2, "Grenades": 3}
# Stars are completed worlds: winning Standard's first world opens Gun, one more world anywhere Grenades.
UNLOCK_STARS = {"Standard": 0, "Gun": 1, "Grenades": 2}
ENEMIES = {"enemy": ("Prefabs/Enemies/EnemyStandard", 1.0), "big": ("Prefabs/Enemies/EnemyBig", 1.4)}
# A standing figure's origin is this far above its feet, times its scale.
STAND = 0.9
# Props placed by their bottom: template and half height.
STANDING_PROPS = {"box": ("Prefabs/Props/DestructibleBox", 0.5), "barrel": ("Prefabs/Props/ExplosionBox", 0.45),
                  "wall": ("Prefabs/Props/DestructibleWall", 1.0), "can": ("Prefabs/Props/LooseCan", 0.3)}


# Item kinds that world modules add: kind -> function(mode, label, args) returning one level entry.
KINDS = {}


def metal(name, x, y, w, h, deg=0):
    return {"name": name, "transform": {"position": [x, y, 0], "rotation": deg},
            "components": [{"type": "BoxCollider2D", "size": [w, h]},
                           {"type": "SpriteRenderer", "sprite": "PropMetalWall", "drawMode": 1, "size": [w, h],
                            "sortingOrder": 10}]}


def shell():
    return [
        {"name": "Floor", "transform": {"position": [0, F - 1, 0]},
         "components": [{"type": "BoxCollider2D", "size": [6.6, 2]}]},
        metal("WallLeft", -WALL_X, 0, 0.4, 12),
        metal("WallRight", WALL_X, 0, 0.4, 12),
    ]


def placed(template, name, x, y, deg=0, components=None):
    entry = {"template": template, "name": name, "transform": {"position": [x, y, 0]}}
    if deg:
        entry["transform"]["rotation"] = deg
    if components:
        entry["components"] = components
    return entry


def item(mode, kind, label, args):
    if kind == "player":
        x, feet = args
        return placed(PLAYER[mode], "Player", x, feet + STAND)
    if kind in ENEMIES:
        template, scale = ENEMIES[kind]
        x, feet = args
        return placed(template, label, x, feet + STAND * scale)
    if kind == "ledge":
        x, y, w, *deg = args
        return metal(label, x, y, w, 0.3, *deg)
    if kind == "block":
        return metal(label, *args)
    if kind == "glass":
        x, y, length, *deg = args
        size = [0.3, length]
        return placed("Prefabs/Props/BulletproofGlass", label, x, y, *deg,
                      components=[{"type": "BoxCollider2D", "size": size},
                                  {"type": "SpriteRenderer", "size": size}])
    if kind in STANDING_PROPS:
        template, half = STANDING_PROPS[kind]
        x, bottom, *health = args
        extra = [{"type": "DestructibleWall", "wallHealth": health[0]}] if health else None
        return placed(template, label, x, bottom + half, components=extra)
    if kind == "drone":
        x, y, *velocity = args
        return placed("Prefabs/Props/DroneBalloon", label, x, y,
                      components=[{"type": "BalloonBehaviour", "balloonVelocity": velocity or [0, 0]}])
    if kind == "coin":
        x, y = args
        return placed("Prefabs/Props/Coin", label, x, y)
    if kind in KINDS:
        return KINDS[kind](mode, label, args)
    raise ValueError(f"unknown item kind {kind}")


def build(mode, name, items):
    children = shell()
    counts = {}
    for kind, *args in items:
        counts[kind] = counts.get(kind, 0) + 1
        children.append(item(mode, kind, f"{kind.capitalize()}{counts[kind]}", args))
    return {"name": name, "children": children}


def catalogue(mode, worlds):
    data = {"type": "GameModeData", "gameMode": MODE_IDS[mode], "unlockStars": UNLOCK_STARS[mode],
            "levelsPath": f"Levels/{mode}/", "worldsData": []}
    absolute = 0
    for world in sorted(worlds):
        levels = []
        for level, (gold, _) in enumerate(worlds[world], start=1):
            absolute += 1
            levels.append({"worldId": world, "levelId": level, "absoluteLevelId": absolute, "goldBulletCount": gold})
        data["worldsData"].append({"worldId": world, "worldName": f"WorldName_{world}", "levels": levels})
    return data
