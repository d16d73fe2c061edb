#!/usr/bin/env python3
"""Writes the skins' flat looks, sprite meshes and atlases, the enemies' looks per world and the two
skinned body templates. Run from anywhere: tools/gen-skins.py (it rewrites only generated files)."""
import json
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parent.parent
RES = ROOT / "data" / "Resources"
LOOKS = ROOT / "data" / "Looks"

OUTLINE = "#1B1B1F"
FACE = "#FFE3C4"
W = 0.03  # outline width, about 4 px at the 1080 canvas

# The mouth's other frames (scared, cheering) come after the parts: the head animates between them.
MOUTH_FRAMES = ["MouthScared", "MouthCheer"]
PARTS = ["Torso", "Head", "EyeL", "EyeR", "Mouth", "UpperArmL", "LowerArmL", "UpperArmR", "LowerArmR",
         "UpperLegL", "LowerLegL", "UpperLegR", "LowerLegR"] + MOUTH_FRAMES
# The body's bones and the parts their sprite meshes show (the humanoid template).
BONES = ["Torso", "Torso/Head", "Torso/UpperArmL", "Torso/UpperArmL/LowerArmL", "Torso/UpperArmR",
         "Torso/UpperArmR/LowerArmR", "Torso/UpperLegL", "Torso/UpperLegL/LowerLegL", "Torso/UpperLegR",
         "Torso/UpperLegR/LowerLegR"]
WORLDS = 5


def look(shape, fill, outline=True, size=(1, 1), points=None, corner=None):
    j = {"shape": shape, "fill": fill}
    if outline:
        j["outline"] = OUTLINE
        j["outlineWidth"] = W
    j["size"] = list(size)
    if points:
        j["points"] = points
    if corner is not None:
        j["cornerRadius"] = corner
    return j


def piece(name, look_name, offset, size, rotation=0):
    j = {"name": name, "look": look_name, "offset": list(offset), "size": list(size)}
    if rotation:
        j["rotation"] = rotation
    return j


def grey(hex_colour):
    """The killed tint of a colour: its lightness kept, its hue gone, squeezed into the greys."""
    r, g, b = (int(hex_colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    lum = 0.2126 * r + 0.7152 * g + 0.0722 * b
    v = round(255 * (0.30 + 0.45 * lum))
    return "#{0:02X}{0:02X}{0:02X}".format(v)


TRICORN = [[-0.5, -0.5], [0.5, -0.5], [0.38, 0.1], [0.12, 0.5], [-0.12, 0.5], [-0.38, 0.1]]
MOHAWK = [[-0.5, -0.5], [-0.35, 0.2], [-0.2, -0.2], [0.0, 0.5], [0.2, -0.2], [0.35, 0.2], [0.5, -0.5]]
STAR = [[0.0, 0.5], [0.12, 0.16], [0.48, 0.15], [0.19, -0.06], [0.29, -0.4], [0.0, -0.2], [-0.29, -0.4],
        [-0.19, -0.06], [-0.48, 0.15], [-0.12, 0.16]]
GRIN = [[-0.5, 0.5], [0.5, 0.5], [0.462, 0.117], [0.354, -0.207], [0.191, -0.424], [0.0, -0.5], [-0.191, -0.424],
        [-0.354, -0.207], [-0.462, 0.117]]
BOLT = [[0.1, 0.5], [-0.3, -0.05], [0.0, -0.05], [-0.1, -0.5], [0.3, 0.08], [0.0, 0.08]]


def cap(colour):
    """A peaked cap: a crown over the head's top and a brim to the front."""
    return [("Cap", look("rounded", colour, corner=0.08), (0, 0.5), (0.5, 0.17)),
            ("Brim", look("capsule", colour), (0.2, 0.43), (0.3, 0.07), 0)]


class Skin:
    """One dressing of the body: a look and worn pieces per part."""

    def __init__(self, torso, arms, legs, face=FACE, eyes=None, mouth=None, head=None, torso_shape=None):
        self.looks = {}
        self.base = {
            "Torso": torso_shape or look("capsule", torso),
            "Head": head or look("circle", face),
            "EyeL": eyes or look("circle", OUTLINE, outline=False),
            "EyeR": eyes or look("circle", OUTLINE, outline=False),
            "Mouth": mouth or look("capsule", OUTLINE, outline=False),
        }
        self.mouth_frames()
        upper_arm, lower_arm = arms if isinstance(arms, tuple) else (arms, arms)
        upper_leg, lower_leg = legs if isinstance(legs, tuple) else (legs, legs)
        for side in "LR":
            self.base["UpperArm" + side] = look("capsule", upper_arm)
            self.base["LowerArm" + side] = look("capsule", lower_arm)
            self.base["UpperLeg" + side] = look("capsule", upper_leg)
            self.base["LowerLeg" + side] = look("capsule", lower_leg)
        self.over = {p: [] for p in PARTS}
        self.under = {p: [] for p in PARTS}

    def mouth_frames(self):
        """The open and the grinning mouth, in the colour of the closed one."""
        fill = self.base["Mouth"]["fill"]
        self.base["MouthScared"] = look("circle", fill, outline=False)
        self.base["MouthCheer"] = look("polygon", fill, outline=False, points=GRIN)
        return self

    def wear(self, part, pieces, under=False):
        (self.under if under else self.over)[part].extend(pieces)
        return self

    def both(self, part, pieces):
        for side in "LR":
            self.wear(part + side, pieces)
        return self

    def killed(self):
        dead = Skin("#8D8D8D", "#6E6E6E", "#6E6E6E")
        dead.base["Head"] = dict(self.base["Head"])
        if dead.base["Head"]["fill"] != FACE:
            dead.base["Head"]["fill"] = grey(dead.base["Head"]["fill"])
        dead.base["Mouth"] = self.base["Mouth"]
        dead.mouth_frames()
        if self.base["Torso"]["shape"] != "capsule":
            dead.base["Torso"] = dict(self.base["Torso"], fill="#8D8D8D")
        for part in PARTS:
            for kind in ("over", "under"):
                getattr(dead, kind)[part] = [
                    (n, dict(l, fill=grey(l["fill"])), *rest) for n, l, *rest in getattr(self, kind)[part]]
        dead.base["EyeL"] = dead.base["EyeR"] = "Character/Killed/Eye"
        return dead


def player_skins():
    skins = {}
    skins["Default"] = None  # the body template's own looks
    blue = Skin("#00A6FB", "#0582CA", ("#003554", "#003554"))
    blue.wear("Head", cap("#003554"))
    blue.both("LowerLeg", [("Shoe", look("capsule", "#F4F4F6"), (0.03, -0.44), (0.22, 0.1))])
    blue.wear("Torso", [("Stripe", look("box", "#F4F4F6", outline=False), (0, 0.42), (0.4, 0.06))])
    skins["Blue"] = blue
    vundo = Skin("#7B2CBF", "#5A189A", "#3C096C")
    vundo.wear("Head", [("Mohawk", look("polygon", "#FF4DA6", points=MOHAWK), (0, 0.6), (0.3, 0.24))], under=True)
    vundo.wear("Head", [("Shades", look("rounded", OUTLINE, outline=False, corner=0.03), (0, 0.3), (0.36, 0.1))])
    vundo.wear("Torso", [("Bolt", look("polygon", "#FFD60A", points=BOLT), (0, 0.32), (0.24, 0.36))])
    skins["Vundo"] = vundo
    ninja = Skin("#2B2D42", "#22223B", "#22223B", face="#2B2D42")
    ninja.wear("Head", [("Slit", look("capsule", FACE, outline=False), (0, 0.3), (0.38, 0.13)),
                        ("Band", look("box", "#E63946"), (0, 0.44), (0.54, 0.08)),
                        ("Tail", look("capsule", "#E63946"), (-0.3, 0.38), (0.06, 0.22), 50)])
    ninja.wear("Torso", [("Belt", look("box", "#E63946"), (0, 0.06), (0.42, 0.08))])
    ninja.both("LowerArm", [("Wrap", look("box", "#8D99AE", outline=False), (0, -0.3), (0.13, 0.06))])
    ninja.base["Mouth"] = look("capsule", "#2B2D42", outline=False)
    ninja.mouth_frames()
    skins["Ninja"] = ninja
    robot = Skin("#4CC9F0", "#A7B1BC", "#A7B1BC", head=look("rounded", "#CED4DA", corner=0.1),
                 eyes=look("box", "#00F5D4", outline=False), mouth=look("box", "#3E4658", outline=False),
                 torso_shape=look("rounded", "#4CC9F0", corner=0.1))
    robot.wear("Head", [("Antenna", look("box", "#3E4658", outline=False), (0, 0.6), (0.03, 0.14)),
                        ("Bulb", look("circle", "#00F5D4"), (0, 0.68), (0.09, 0.09))])
    robot.wear("Torso", [("Panel", look("rounded", "#3E4658", corner=0.03), (0, 0.36), (0.2, 0.16)),
                         ("Light", look("circle", "#00F5D4", outline=False), (0, 0.36), (0.06, 0.06))])
    skins["Robot"] = robot
    pirate = Skin("#1D3557", "#1D3557", ("#F1FAEE", "#1B1B1F"))
    pirate.wear("Head", [("Hat", look("polygon", OUTLINE, points=TRICORN), (0, 0.56), (0.66, 0.24)),
                         ("Trim", look("box", "#FFC300", outline=False), (0, 0.47), (0.5, 0.035)),
                         ("Strap", look("box", OUTLINE, outline=False), (0.02, 0.37), (0.5, 0.025), -25)])
    pirate.wear("EyeR", [("Patch", look("circle", OUTLINE, outline=False), (0.1, 0.3), (0.13, 0.11))])
    pirate.wear("Torso", [("Belt", look("box", "#6B4226"), (0, 0.08), (0.42, 0.07)),
                          ("Buckle", look("box", "#FFC300"), (0, 0.08), (0.09, 0.09))])
    skins["Pirate"] = pirate
    return skins


def enemy_skins():
    living = {}
    living["Default"] = Skin("#D1495B", "#A93548", "#A93548")
    janitor = Skin("#E9A03B", "#C77D1E", "#6B4226")
    janitor.wear("Head", cap("#6B4226"))
    janitor.wear("Torso", [("Bib", look("rounded", "#C77D1E", corner=0.04), (0, 0.4), (0.26, 0.22))])
    living["Janitor"] = janitor
    coach = Skin("#C1121F", "#8E0E17", "#8E0E17")
    coach.wear("Head", cap(OUTLINE))
    coach.both("UpperArm", [("Stripe", look("box", "#F4F4F6", outline=False), (0, -0.165), (0.04, 0.4))])
    coach.wear("Torso", [("Whistle", look("circle", "#FFC300"), (0.08, 0.5), (0.09, 0.09))])
    living["EnemyCoach"] = coach
    mascot = Skin("#F4A261", "#E07B39", "#E07B39", head=look("circle", "#F4A261"))
    mascot.wear("Head", [("EarL", look("circle", "#E07B39"), (-0.22, 0.5), (0.2, 0.2)),
                         ("EarR", look("circle", "#E07B39"), (0.22, 0.5), (0.2, 0.2))], under=True)
    mascot.wear("Head", [("Snout", look("circle", FACE), (0, 0.17), (0.26, 0.18))])
    living["Mascot"] = mascot
    guy = Skin("#FF7F11", "#D9480F", ("#1B1B1F", "#D9480F"))
    guy.wear("Torso", [("Band", look("box", "#F4F4F6", outline=False), (0, 0.36), (0.4, 0.1))])
    guy.wear("Head", [("Sweatband", look("box", "#F4F4F6"), (0, 0.43), (0.56, 0.07))])
    living["MascotGuy"] = guy
    medic = Skin("#F4F4F6", "#DADCE0", "#DADCE0")
    medic.wear("Torso", [("CrossV", look("box", "#D64545", outline=False), (0, 0.36), (0.07, 0.22)),
                         ("CrossH", look("box", "#D64545", outline=False), (0, 0.36), (0.22, 0.07))])
    medic.wear("Head", [("NurseCap", look("rounded", "#F4F4F6", corner=0.04), (0, 0.52), (0.32, 0.13)),
                        ("CapCross", look("box", "#D64545", outline=False), (0, 0.52), (0.1, 0.04))])
    living["Medic"] = medic
    security = Skin("#7A2E2E", "#5E2222", "#1B1B1F")
    security.wear("Head", cap(OUTLINE) + [
        ("Glasses", look("rounded", OUTLINE, outline=False, corner=0.03), (0, 0.3), (0.34, 0.1))])
    security.wear("Torso", [("Badge", look("polygon", "#FFC300", points=STAR), (-0.1, 0.46), (0.12, 0.12))])
    living["Security"] = security
    hostage = Skin("#F6C445", "#D9A62E", "#D9A62E")
    # Bound hands must read at a glance: a thick pale rope band with a dark knot on each wrist.
    hostage.both("LowerArm", [("Rope", look("box", "#F1E3C2"), (0, -0.3), (0.22, 0.12)),
                              ("Knot", look("box", "#8A5A2E", outline=False), (0, -0.3), (0.22, 0.03))])
    hostage.wear("Head", [("Gag", look("box", "#F4F4F6"), (0, 0.15), (0.5, 0.07))])
    living["Hostage"] = hostage
    skins = {}
    for name, skin in living.items():
        skins[name] = skin
        skins[name + "Killed"] = skin.killed()
    return skins


ENEMY_TYPES = ["Default", "DefaultKilled", "Janitor", "JanitorKilled", "EnemyCoach", "EnemyCoachKilled",
               "Mascot", "MascotKilled", "MascotGuy", "MascotGuyKilled", "Medic", "MedicKilled", "Security",
               "SecurityKilled", "Hostage", "HostageKilled"]
TEMPLATE_LOOKS = {"Torso": "Character/Torso", "Head": "Character/Head", "EyeL": "Character/Eye",
                  "EyeR": "Character/Eye", "Mouth": "Character/Mouth", "MouthScared": "Character/MouthScared",
                  "MouthCheer": "Character/MouthCheer"}


def dump(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value) + "\n")


def write_skin(folder, skin):
    """The skin's looks and sprite meshes; the atlas's mesh paths."""
    shutil.rmtree(LOOKS / folder, ignore_errors=True)
    shutil.rmtree(RES / folder, ignore_errors=True)
    meshes = []
    for part in PARTS:
        base = skin.base[part] if skin else TEMPLATE_LOOKS.get(part, "Character/Limb")
        if isinstance(base, str):
            look_name = base
        else:
            look_name = f"{folder}/{part}"
            dump(LOOKS / f"{look_name}.json", base)
        mesh = {"look": look_name, "under": [], "over": []}
        for kind in ("under", "over"):
            for name, l, offset, size, *rotation in (getattr(skin, kind)[part] if skin else []):
                piece_look = f"{folder}/{part}{name}"
                dump(LOOKS / f"{piece_look}.json", l)
                mesh[kind].append(piece(name, piece_look, offset, size, *rotation))
        dump(RES / folder / f"{part}.json", {"type": "Skins.SkinMesh", **mesh})
        meshes.append(f"{folder}/{part}")
    return meshes


# The bone whose sprite mesh animates (the head's mouth frames of the humanoid template).
ANIMATED_BONES = {"Torso/Head"}


def skin_elements(bone):
    kind = "SpriteMeshAnimation" if bone in ANIMATED_BONES else "SpriteMeshInstance"
    return [{"type": "Skins.SkinElement"}, {"type": f"Skins.{kind}SkinElement"}]


def body(name, root_components):
    overrides = [{"path": bone, "components": skin_elements(bone)} for bone in BONES]
    return {"name": name, "components": root_components,
            "children": [{"template": "Prefabs/Characters/Humanoid", "overrides": overrides}]}


# A short burst of sparkles around the body each time another skin is put on.
SKIN_CHANGE_SPARKLE = {"name": "SkinChangeSparkle", "transform": {"position": [0, 0.4]}, "components": [
    {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.5, "rateOverTime": 0,
     "bursts": [{"time": 0, "count": 16}], "startSpeed": 2.5, "startLifetime": 0.45, "startSize": 0.12,
     "startColor": "#FFE066", "shapeRadius": 0.5, "sprite": "Circle", "sortingOrder": 20}]}


def player_body():
    """The player's body is the humanoid itself, so that every mode's character derives from it and its
    ragdoll bones are the dressed parts."""
    return {"template": "Prefabs/Characters/Humanoid", "name": "PlayerBody",
            "components": [{"type": "Skins.CharacterSkin"},
                           {"type": "Skins.SkinChangeEffect", "onSkinChanged": [
                               {"target": "SkinChangeSparkle", "type": "ParticleSystem", "op": "Play"}]}],
            "children": [SKIN_CHANGE_SPARKLE],
            "overrides": [{"path": bone, "components": skin_elements(bone)} for bone in BONES]}


def judge_skin():
    """The judge's robe and wig: worn only by the judge's body, which is dressed in the template."""
    robe = "#2B2D42"
    judge = Skin(robe, robe, "#1B1B1F")
    judge.wear("Torso", [("Collar", look("polygon", "#F4F4F6", points=[[-0.5, 0.5], [0.5, 0.5], [0.0, -0.5]]),
                          (0, 0.6), (0.22, 0.16)),
                         ("Hem", look("box", "#8D99AE", outline=False), (0, 0.0), (0.4, 0.05))])
    judge.wear("Head", [("WigL", look("circle", "#E9ECEF"), (-0.25, 0.25), (0.18, 0.34)),
                        ("WigR", look("circle", "#E9ECEF"), (0.25, 0.25), (0.18, 0.34)),
                        ("WigTop", look("capsule", "#E9ECEF"), (0, 0.52), (0.5, 0.14))], under=True)
    return judge


def humanoid_parts():
    """The sprite-mesh parts of each bone of the humanoid template, by bone path."""
    root = json.loads((RES / "Prefabs" / "Characters" / "Humanoid.json").read_text())
    found = {}

    def walk(node, path):
        for c in node.get("components", []):
            if c["type"] == "SpriteMesh":
                found[path] = c
        for child in node.get("children", []):
            walk(child, f"{path}/{child['name']}" if path else child["name"])
    walk(root, "")
    return found


def dressed_overrides(folder, skin):
    """Bone overrides that show a skin from the start, for bodies that no dresser reaches while alive."""
    overrides = []
    for bone, mesh in humanoid_parts().items():
        parts = []
        for p in mesh["parts"]:
            part = p["name"]
            under = [dict(piece(f"{part}/{n}", f"{folder}/{part}{n}", o, sz, *r))
                     for n, _, o, sz, *r in skin.under.get(part, [])]
            over = [dict(piece(f"{part}/{n}", f"{folder}/{part}{n}", o, sz, *r))
                    for n, _, o, sz, *r in skin.over.get(part, [])]
            base = skin.base.get(part)
            parts += under + [dict(p, look=f"{folder}/{part}" if not isinstance(base, str) else base)] + over
        overrides.append({"path": bone, "components": [{"type": "SpriteMesh", "parts": parts}]})
    return overrides


def main():
    for name, skin in player_skins().items():
        meshes = write_skin(f"Skins/{name}", skin)
        dump(RES / "Skins" / f"{name}.json", {"meshes": meshes})
    shutil.rmtree(RES / "Skins" / "Enemies", ignore_errors=True)
    shutil.rmtree(LOOKS / "Skins" / "Enemies", ignore_errors=True)
    for name, skin in enemy_skins().items():
        meshes = write_skin(f"Skins/Enemies/{name}", skin)
        dump(RES / "Skins" / "Enemies" / "Atlases" / f"{name}.json", {"meshes": meshes})
    entries = [{"enemyAtlasType": i, "skinAtlas": f"Skins/Enemies/Atlases/{t}"} for i, t in enumerate(ENEMY_TYPES)]
    for world in range(1, WORLDS + 1):
        dump(RES / "Skins" / "Enemies" / "Worlds" / f"World{world}.json",
             {"type": "Skins.EnemyAtlasesList", "enemyAtlases": entries})
    dump(RES / "Skins" / "Bodies" / "PlayerBody.json", player_body())
    judge = judge_skin()
    write_skin("Skins/Judge", judge)
    enemies = enemy_skins()
    dump(RES / "Skins" / "Bodies" / "HostageBody.json",
         {"template": "Prefabs/Characters/Humanoid", "name": "HostageBody",
          "overrides": dressed_overrides("Skins/Enemies/Hostage", enemies["Hostage"])})
    dump(RES / "Skins" / "Bodies" / "JudgeBody.json",
         {"template": "Prefabs/Characters/Humanoid", "name": "JudgeBody",
          "overrides": dressed_overrides("Skins/Judge", judge)})
    dump(RES / "Skins" / "Bodies" / "EnemyBody.json",
         body("EnemyBody", [{"type": "Skins.EnemySkin", "aliveAtlasType": 0, "deadAtlasType": 1}]))


if __name__ == "__main__":
    main()
