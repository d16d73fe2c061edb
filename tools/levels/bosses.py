"""The boss fights that end world 3 of each mode: the rock boss for the thrown character, the money-heist
boss for the gun and the chair-throwing boss for the grenades.

  ("rockboss", x, y)                 the rock boss, hidden below the floor until its fight; its parts come
                                     to the character wherever it stands
  ("rocktutorial", x, y)             the gesture hand that shows where to flee and where to strike
  ("stagedboss", template, x, feet, n)  a staged boss of n stages, standing at the level's places 1 to n in turn
  ("place", x, feet[, barrel_dx])    where a staged boss stands in one stage; with an explosive box this far
                                     beside it, there only in that stage (a bullet alone counts no stage)
"""
from language import F, KINDS, STAND, STANDING_PROPS, placed

ORDER = 90

MONEY_HEIST = "Prefabs/Bosses/BossMoneyHeist"
CHAIR_THROWING = "Prefabs/Bosses/BossChairThrowing"
CONTROLLERS = {MONEY_HEIST: "BossMoneyHeistController", CHAIR_THROWING: "BossChairThrowingController"}


def rock_boss(mode, label, args):
    x, y = args
    return placed("Prefabs/Bosses/BossRock", label, x, y)


def rock_tutorial(mode, label, args):
    x, y = args
    return placed("Prefabs/Bosses/BossRockTutorial", label, x, y)


def staged_boss(mode, label, args):
    template, x, feet, stage_count = args
    # The stage places are the level's own "place" items, so moving the boss leaves them where they are.
    return placed(template, label, x, feet + STAND, components=[{
        "type": CONTROLLERS[template],
        "stages": [{"position": f"Place{i + 1}", "changeRotation": False, "stageObjectsHolder": f"Place{i + 1}"}
                   for i in range(stage_count)]}])


def place(mode, label, args):
    x, feet, *barrel = args
    entry = {"name": label, "transform": {"position": [x, feet + STAND, 0]}}
    if barrel:
        template, half = STANDING_PROPS["barrel"]
        entry["children"] = [placed(template, "Barrel", barrel[0], half - STAND)]
    return entry


KINDS.update({"rockboss": rock_boss, "rocktutorial": rock_tutorial, "stagedboss": staged_boss, "place": place})

LEVELS = {
    "Standard": {3: [(0, [("player", 0.0, F), ("rockboss", 0.0, 0.6), ("rocktutorial", 0.0, -1.4)])]},
    "Gun": {3: [(3, [("player", -2.1, F), ("ledge", 1.6, 0.2, 2.0),
                     ("place", 2.2, F, -0.7), ("place", 1.6, 0.35, 0.7), ("place", 0.6, F, 0.7),
                     ("stagedboss", MONEY_HEIST, 2.2, F, 3)])]},
    "Grenades": {3: [(0, [("player", -2.1, F), ("ledge", 1.6, 0.2, 2.0),
                          ("place", 2.2, F), ("place", 1.6, 0.35),
                          ("place", 0.6, F), ("stagedboss", CHAIR_THROWING, 2.2, F, 3)])]},
}
