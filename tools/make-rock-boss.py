#!/usr/bin/env python3
"""Writes the rock boss template and its flat looks."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "data")
OUTLINE = "#1B1B1F"

LOOKS = {
    "BossRockBody": {"shape": "rounded", "fill": "#7A6A5A", "outline": OUTLINE, "outlineWidth": 0.08,
                     "cornerRadius": 0.9, "size": [4.2, 3.6]},
    "BossRockFist": {"shape": "rounded", "fill": "#8C7B69", "outline": OUTLINE, "outlineWidth": 0.06,
                     "cornerRadius": 0.45, "size": [1.6, 1.5]},
    "BossRockFistCracked": {"shape": "rounded", "fill": "#5E5246", "outline": OUTLINE, "outlineWidth": 0.06,
                            "cornerRadius": 0.45, "size": [1.6, 1.5]},
    "BossRockHeadIdle": {"shape": "circle", "fill": "#9C8A76", "outline": OUTLINE, "outlineWidth": 0.06,
                         "size": [1.4, 1.4]},
    "BossRockHeadHurt": {"shape": "circle", "fill": "#6E6E6E", "outline": OUTLINE, "outlineWidth": 0.06,
                         "size": [1.4, 1.4]},
    "BossRockHeadBiteOpen": {"shape": "circle", "fill": "#D1495B", "outline": OUTLINE, "outlineWidth": 0.06,
                             "size": [1.4, 1.4]},
    "BossRockHeadBiteClosed": {"shape": "circle", "fill": "#A93548", "outline": OUTLINE, "outlineWidth": 0.06,
                               "size": [1.4, 1.4]},
    "BossRockEye": {"shape": "circle", "fill": "#1B1B1F", "size": [0.22, 0.22]},
    "BossRockNeck": {"shape": "box", "fill": "#6B5D4F", "outline": OUTLINE, "outlineWidth": 0.05, "size": [0.5, 1]},
    # See-through, so the character inside stays in sight; the rim marks the zone's edge.
    "BossDangerBack": {"shape": "box", "fill": "#E6394655", "outline": "#E63946", "outlineWidth": 0.06,
                       "size": [1, 1]},
    "BossTutorialHand": {"shape": "polygon", "fill": "#FFFFFF", "outline": OUTLINE, "outlineWidth": 0.05,
                         "size": [0.8, 1.0],
                         "points": [[-0.35, -0.5], [0.3, -0.5], [0.4, -0.1], [0.4, 0.1], [0.1, 0.12], [0.1, 0.45],
                                    [0.0, 0.5], [-0.1, 0.45], [-0.1, 0.1], [-0.4, 0.05], [-0.45, -0.2]]},
    "BossDangerIcon": {"shape": "polygon", "fill": "#FFB703", "outline": OUTLINE, "outlineWidth": 0.05,
                       "size": [0.6, 0.6], "points": [[-0.5, -0.5], [0.5, -0.5], [0, 0.5]]},
}


def sprite(name, order, **extra):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}
    c.update(extra)
    return c


def obj(name, pos, components=(), children=(), **extra):
    o = {"name": name, "transform": {"position": [pos[0], pos[1], 0]}, "components": list(components),
         "children": list(children)}
    o.update(extra)
    return o


def kinematic():
    return {"type": "Rigidbody2D", "bodyType": 1, "gravityScale": 0}


# A fist's zone spans the arena's row at the character's height, so the character stands in it wherever it
# landed, and the way out is up.
HAND_ZONE = [5.8, 2.0]
# The fist lands a little above the character's centre: a thrown character lies low, and must reach it.
FIST_LANDS = 1.3
HEAD_ZONE = [2.0, 3.0]


def hand(name, part, side):
    base = f"Body/{name}"
    zone = obj("DangerZone", (-side * 2.6, 1.0), [kinematic(), {"type": "BoxCollider2D", "isTrigger": True,
                                                                 "size": HAND_ZONE},
                                                   {"type": "BossRockCollDetector"}],
               [obj("Back", (0, 0), [sprite("BossDangerBack", 20, drawMode=1, size=HAND_ZONE)]),
                obj("Icon", (0, 0), [sprite("BossDangerIcon", 21)])], active=False)
    fist = obj("Fist", (0, 0), [kinematic(), {"type": "CircleCollider2D", "radius": 0.8},
                                {"type": "BossRockCollDetector"}],
               [obj("Unharmed", (0, 0), [sprite("BossRockFist", 15)]),
                obj("Harmed", (0, 0), [sprite("BossRockFistCracked", 15)], active=False)])
    return obj(name, (side * 2.6, 0), [{
        "type": "BossRockHand", "attackingPart": part, "bossHead": "Body/Head",
        "dangerZone": f"{base}/DangerZone", "dangerZoneBack": f"{base}/DangerZone/Back",
        "dangerZoneIcon": f"{base}/DangerZone/Icon", "hand": f"{base}/Fist", "startPosition": f"{base}/Start",
        "hurtPosition": f"{base}/Hurt", "hitPosition": f"{base}/Hit", "collDetectorHand": f"{base}/Fist",
        "collDetectorZone": f"{base}/DangerZone", "unharmedHand": f"{base}/Fist/Unharmed",
        "harmedHand": f"{base}/Fist/Harmed"}],
        [fist, obj("Start", (0, 0)), obj("Hurt", (side * 0.8, 0.4)), obj("Hit", (-side * 2.6, FIST_LANDS)), zone])


def head():
    base = "Body/Head"
    # Each unit of the zone's growth is HEAD_ZONE[0] long, and it is wide enough to hold a fallen character
    # whole: a limb sticking out would leave it by a twitch, and the bite would follow.
    zone = obj("DangerZone", (0, 0), [kinematic(), {"type": "BoxCollider2D", "isTrigger": True, "size": HEAD_ZONE,
                                                    "offset": [-HEAD_ZONE[0] / 2, 0]},
                                      {"type": "HeadDangerZoneScaler"}, {"type": "BossRockCollDetector"}],
               [obj("Back", (-HEAD_ZONE[0] / 2, 0), [sprite("BossDangerBack", 20, drawMode=1, size=HEAD_ZONE)])],
               active=False)
    return obj("Head", (0, 2.4), [{
        "type": "BossRockHead", "attackingPart": 2, "dangerZone": f"{base}/DangerZone",
        "dangerZoneBack": f"{base}/DangerZone/Back", "dangerZoneIcon": f"{base}/Icon",
        "dangerScaler": f"{base}/DangerZone", "head": f"{base}/HeadBody", "neckContainer": f"{base}/Neck",
        "neckVisuals": f"{base}/Neck/Visuals", "faceSpriteRenderer": f"{base}/HeadBody/Face",
        "collDetectorHead": f"{base}/HeadBody", "collDetectorNeck": f"{base}/Neck/Visuals",
        "collDetectorZone": f"{base}/DangerZone", "idleFace": "BossRockHeadIdle", "hurtFace": "BossRockHeadHurt",
        "biteClosedFace": "BossRockHeadBiteClosed", "biteOpenedFace": "BossRockHeadBiteOpen",
        "hitPosition": f"{base}/Hit"}],
        [obj("Neck", (0, 0), [], [obj("Visuals", (0, 0), [sprite("BossRockNeck", 3), kinematic(),
                                                           {"type": "BoxCollider2D", "size": [0.4, 0.6]},
                                                           {"type": "BossRockCollDetector"}],
                                      transform_scale=None)]),
         obj("HeadBody", (0, 0), [kinematic(), {"type": "CircleCollider2D", "radius": 0.65},
                                  {"type": "BossRockCollDetector"}],
             [obj("Face", (0, 0), [sprite("BossRockHeadIdle", 16)]),
              obj("EyeLeft", (-0.28, 0.15), [sprite("BossRockEye", 17)]),
              obj("EyeRight", (0.28, 0.15), [sprite("BossRockEye", 17)])]),
         # Hidden until the zone has reached the character.
         obj("Icon", (0, 0), [sprite("BossDangerIcon", 21, enabled=False)]),
         obj("Hit", (-3.0, -2.0)), zone])


def clean(node):
    node.pop("transform_scale", None)
    for child in node.get("children", []):
        clean(child)
    if not node.get("children"):
        node.pop("children", None)
    return node


def boss():
    body = obj("Body", (0, -10.0), [], [obj("Rock", (0, 0), [sprite("BossRockBody", 2)]),
                                       hand("LeftHand", 1, -1), head(), hand("RightHand", 0, 1)])
    stages = [obj(f"Stage{i}", (0, 0)) for i in range(3)]
    return clean(obj("BossRock", (0, 0), [{
        "type": "BossRockController", "timeBetwAttacks": 0.5, "dangerZoneTime": 0.4, "waitTimeAfterHit": 0.3,
        "waitTimeBeforeDeath": 0.5, "bodyMoveable": "Body", "readyPosition": "ReadyPosition",
        "spritesToUnmaskAfterMove": ["Body/Rock"],
        "stages": [{"position": f"Stage{i}", "changeRotation": False, "stageObjectsHolder": f"Stage{i}"}
                   for i in range(3)]}], [body, obj("ReadyPosition", (0, 0))] + stages))


def tutorial():
    return clean(obj("BossRockTutorial", (0, 0), [{
        "type": "BossRockTutorial", "handMoveSpeed": 0.6, "hand": "Hand",
        "attackPoints": [f"Attack{i}" for i in range(3)], "escapePoints": [f"Escape{i}" for i in range(3)]}],
        [obj("Hand", (0, 0), [sprite("BossTutorialHand", 30)])] +
        [obj(f"Attack{i}", (2.0 - 2.0 * i, 1.0)) for i in range(3)] +
        [obj(f"Escape{i}", (-2.0 + 2.0 * i, -1.0)) for i in range(3)]))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    for name, look in LOOKS.items():
        with open(os.path.join(ROOT, "Looks", name + ".json"), "w") as f:
            f.write(json.dumps(look) + "\n")
    write(os.path.join(ROOT, "Resources", "Prefabs", "Bosses", "BossRock.json"), boss())
    write(os.path.join(ROOT, "Resources", "Prefabs", "Bosses", "BossRockTutorial.json"), tutorial())


if __name__ == "__main__":
    main()
