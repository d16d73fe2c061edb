"""World 3 of each mode: the enemy kinds (armoured, blocker, medic, runner), the reflecting shield, and the
characters that must not die (hostages and the judge). Each kind comes first in a level of its own, then
in a puzzle. The world's last level is its boss, from another module.

Kinds added to the level language:
  ("armored", x, feet), ("blocker", x, feet), ("medic", x, feet)   standing, like ("enemy", x, feet)
  ("runner", x, feet, distance[, start])  paces from x to x + distance, starting at start (0..1) of the way
  ("hostage", x, feet), ("judge", x, feet)   they must survive: a death loses the level
  ("shield", x, y[, deg])                    a reflecting shield, upright unless turned
"""
import language
from language import F, STAND, placed

# Levels of world 3 come before the boss level that ends it.
ORDER = 10

STANDING = {"armored": "Prefabs/Enemies/EnemyArmored", "blocker": "Prefabs/Enemies/EnemyBlocker",
            "medic": "Prefabs/Enemies/EnemyMedic", "hostage": "Prefabs/Enemies/Hostage",
            "judge": "Prefabs/Enemies/Judge"}


def standing(template):
    def entry(mode, label, args):
        x, feet = args
        return placed(template, label, x, feet + STAND)
    return entry


def runner(mode, label, args):
    x, feet, distance, *start = args
    fields = {"type": "RunnerEnemy", "runDistance": distance, "startPercent": start[0] if start else 0}
    return placed("Prefabs/Enemies/EnemyRunner", label, x, feet + STAND, components=[fields])


def shield(mode, label, args):
    x, y, *deg = args
    return placed("Prefabs/Enemies/ReflectShield", label, x, y, *deg)


language.KINDS.update({kind: standing(template) for kind, template in STANDING.items()})
language.KINDS.update({"runner": runner, "shield": shield})

LEVELS = {
    "Standard": {
        3: [
            # A runner paces the floor: catch him on the way.
            (0, [("player", -2.1, F), ("runner", 0.0, F, 2.4), ("glass", -0.9, -2.5, 1.6)]),
            # A runner on a ledge, a guard beyond it behind glass: land on the ledge, then drop on the guard.
            (0, [("player", -2.1, F), ("ledge", 0.9, 0.4, 1.8), ("runner", 0.2, 0.55, 1.4), ("enemy", 2.3, F),
                 ("glass", 1.6, -2.5, 1.6)]),
            # The medic throws a health pack at every fallen man: the level is won once the packs have landed.
            (0, [("player", -2.1, F), ("medic", 1.2, F), ("enemy", 2.4, F), ("glass", 0.2, -2.5, 1.6)]),
            # The judge stands between the player and the runner: fly over him onto the ledge, then drop on the
            # medic behind the glass.
            (0, [("player", -2.1, F), ("judge", -0.7, F), ("ledge", 1.1, 0.2, 1.8), ("runner", 0.4, 0.35, 1.2),
                 ("medic", 2.4, F), ("glass", 1.9, -2.5, 1.6)]),
        ],
    },
    "Gun": {
        3: [
            # Armour sends the first bullet back; the second kills. The guard behind is in the same line.
            (1, [("player", -2.1, F), ("armored", 0.6, F), ("enemy", 2.3, F)]),
            # The blocker catches every bullet: go over him, off the low roof and the side wall.
            (1, [("player", -2.1, F), ("blocker", 0.6, F), ("enemy", 2.3, F), ("block", 1.8, 0.2, 2.0, 0.3)]),
            # A hostage stands in the line of fire: a stray bullet loses the level.
            (1, [("player", -2.1, F), ("hostage", 0.9, F), ("ledge", 2.1, -1.2, 1.4), ("enemy", 2.3, -1.05),
                 ("block", 1.2, 2.2, 3.0, 0.3)]),
            # The shield turns bullets back: bank off the side wall behind it.
            (1, [("player", -2.1, F), ("shield", 0.4, -2.5), ("enemy", 2.3, F), ("ledge", 1.4, 1.8, 2.4, -10),
                 ("glass", 1.3, -2.3, 2.0)]),
            # Two hostages, one in the line of fire and one upstairs, the armoured one on guard below: two
            # shelves on the far wall, one guard on each.
            (2, [("player", -2.1, F), ("hostage", 0.3, F), ("armored", 1.6, F), ("ledge", 2.1, -1.0, 1.4),
                 ("enemy", 2.35, -0.85), ("ledge", 2.1, 1.4, 1.4), ("enemy", 2.35, 1.55),
                 ("block", 1.2, 3.6, 3.0, 0.3), ("ledge", -1.0, 0.9, 1.0), ("hostage", -1.0, 1.05)]),
        ],
    },
    "Grenades": {
        3: [
            # The medic: blow both up, and wait for his health packs to land.
            (1, [("player", -2.1, F), ("medic", 0.6, F), ("enemy", 2.4, F)]),
            # A hostage at the player's side, two guards by the far wall: keep the blast away from her.
            (1, [("player", -2.1, F), ("hostage", -0.9, F), ("glass", 1.1, -2.4, 1.8), ("enemy", 2.4, F),
                 ("ledge", 2.3, -0.2, 1.2), ("enemy", 2.4, -0.05)]),
            # The judge watches from his bench, a guard hides under it: roll one in low, lob one over the glass.
            (1, [("player", -2.1, F), ("ledge", 0.3, -0.6, 1.2), ("judge", 0.3, -0.45), ("enemy", 0.3, F),
                 ("glass", 1.3, -2.3, 2.0), ("medic", 2.4, F)]),
            # The shield sends grenades back: lob over it.
            (2, [("player", -2.1, F), ("shield", 0.5, -2.5), ("enemy", 1.4, F), ("enemy", 2.5, F),
                 ("block", 1.9, 0.3, 2.0, 0.3), ("hostage", 2.3, 0.45)]),
        ],
    },
}
