"""Standard world 5, the force levels: the character grabs a body from afar and throws it (crates and the
enemies themselves); and Gun world 5, the missile levels: a launcher's missile is set off and steered with
the on-screen stick around the walls to the enemies.

  ("forcer", x, feet)     the force character, standing, facing right
  ("fenemy", x, feet)     a standard enemy the force can grab
  ("crate", x, bottom)    a wooden crate the force can grab
  ("launcher", x, feet)   the missile character with its launcher and the on-screen stick
"""
import language
from language import F, STAND, placed

ORDER = 10


def forcer(mode, label, args):
    x, feet = args
    return placed("Prefabs/Player/PlayerForce", "Player", x, feet + STAND)


def fenemy(mode, label, args):
    x, feet = args
    return placed("Prefabs/Enemies/EnemyForceStandard", label, x, feet + STAND)


def crate(mode, label, args):
    x, bottom = args
    return placed("Prefabs/Props/ForceCrate", label, x, bottom + 0.35)


def launcher(mode, label, args):
    x, feet = args
    return placed("Prefabs/Player/PlayerMissile", "Player", x, feet + STAND)


language.KINDS.update({"forcer": forcer, "fenemy": fenemy, "crate": crate, "launcher": launcher})

# The force character stands at the left; its hold point is 1.5 m ahead of it and 1.3 m up. The grab ray
# stops at the first wall or pane, so an enemy behind glass is reached only by what is thrown at it.
FORCE = [
    # A first grab and throw: the crate over the pane onto the one behind it.
    (0, [("forcer", -2.1, F), ("crate", -1.0, F), ("glass", 0.7, -2.1, 2.4), ("fenemy", 1.9, F)]),
    # The one in front can be grabbed: throw him into the two behind the pane.
    (0, [("forcer", -2.1, F), ("fenemy", -0.2, F), ("glass", 0.9, -2.1, 2.4), ("fenemy", 1.6, F),
         ("fenemy", 2.4, F)]),
    # Under a roof: the crate onto the explosive box beside them.
    (0, [("forcer", -2.1, F), ("crate", -1.1, F), ("block", 1.7, -0.9, 2.6, 0.3), ("glass", 0.55, -2.1, 2.4),
         ("fenemy", 1.2, F), ("fenemy", 2.4, F), ("barrel", 1.75, -0.75)]),
    # Two pits behind two panes: one crate for each.
    (0, [("forcer", -2.1, F), ("crate", -1.3, F), ("crate", -0.7, F), ("glass", -0.1, -2.3, 2.0),
         ("fenemy", 0.55, F), ("glass", 1.2, -2.3, 2.0), ("fenemy", 2.1, F), ("block", 0.55, 0.2, 1.3, 0.3)]),
    # High up, out of the ray's reach: throw the crate up onto the shelf.
    (0, [("forcer", -2.1, F), ("crate", -1.0, F), ("ledge", 1.8, 1.2, 2.2), ("fenemy", 2.3, 1.35),
         ("glass", 0.8, 1.95, 1.2), ("fenemy", 1.4, 1.35), ("block", 0.3, -1.8, 0.3, 3.0)]),
    # A narrow well in the corner: one crate, dropped in through the gap by the wall.
    (0, [("forcer", -2.1, F), ("crate", -1.2, F), ("glass", 1.3, -1.5, 3.6), ("block", 1.55, 0.45, 0.8, 0.3),
         ("fenemy", 1.9, F), ("fenemy", 2.55, F)]),
]

# The launcher stands at the left; its missile waits at the muzzle, 1.2 m ahead of the character.
MISSILE = [
    # Up over the wall and down onto the one behind it.
    (1, [("launcher", -2.1, F), ("block", 0.3, -1.4, 0.4, 3.8), ("enemy", 1.8, F)]),
    # Under the shelf: over the first wall, then along beneath the shelf.
    (1, [("launcher", -2.1, F), ("block", -0.3, -2.25, 0.4, 2.1), ("block", 1.7, -0.3, 2.4, 0.3),
         ("enemy", 2.2, F)]),
    # In a cage with one way in through its roof.
    (1, [("launcher", -2.1, F), ("block", 0.6, -1.6, 0.3, 3.4), ("block", 2.2, -0.05, 1.4, 0.3),
         ("enemy", 1.8, F), ("enemy", 2.5, F), ("block", -1.0, 1.6, 3.6, 0.3)]),
    # A winding way: up the left, over the wall under the bar, down and in beneath the ledge.
    (1, [("launcher", -2.1, F), ("block", -0.3, -1.05, 0.3, 4.5), ("block", 1.05, 2.2, 2.7, 0.3),
         ("block", 1.2, -1.2, 0.3, 2.0), ("block", 2.05, -0.35, 1.7, 0.3), ("enemy", 2.3, F)]),
]

LEVELS = {"Standard": {5: FORCE}, "Gun": {5: MISSILE}}
