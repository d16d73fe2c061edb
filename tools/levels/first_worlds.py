"""The first worlds of each mode: the character, standard and big enemies, ledges, glass, boxes, explosive
boxes, breakable walls, drones and coins."""
from language import F

# Worlds of the same mode and id from several modules join in ORDER, lowest first.
ORDER = 0

# Each level: (gold bullets, items). The gold bullets count only where shots are counted (Gun, Grenades).
# A win earns the bullets left as stars (at most 3), so a level has as many gold bullets as its best play
# fires: the best play earns three.
LEVELS = {
    "Standard": {
        1: [
            # A first throw.
            (0, [("player", -2.1, F), ("enemy", 1.2, F)]),
            # Two in a row: fly through the first into the second.
            (0, [("player", -2.1, F), ("enemy", 0.9, F), ("enemy", 2.3, F), ("coin", -0.2, -0.6),
                 ("goldbar", -1.0, -1.2)]),
            # One on a ledge, one under it: the explosive box under the ledge takes both.
            (0, [("player", -2.1, F), ("ledge", 1.7, -0.9, 2.4), ("enemy", 2.3, -0.75), ("enemy", 1.5, F),
                 ("barrel", 1.0, -0.75), ("glass", 0.2, -2.1, 2.4)]),
            # A box between the two: through the first, and the box on to the second.
            (0, [("player", -2.1, F), ("enemy", 0.9, F), ("box", 1.7, F), ("enemy", 2.4, F), ("coin", 0.0, 1.0),
                 ("goldbar", -0.8, 0.4)]),
            # A box on the ledge's edge: knock it down on the one below.
            (0, [("player", -2.1, F), ("ledge", 1.9, 0.4, 2.0), ("box", 1.3, 0.55), ("enemy", 2.3, 0.55),
                 ("enemy", 1.1, F), ("glass", 0.1, -2.1, 2.4)]),
        ],
        2: [
            # A bounce off the far wall.
            (0, [("player", -2.1, F), ("ledge", 0.2, -0.8, 2.0), ("enemy", 2.2, F), ("enemy", 0.4, -0.65)]),
            # A leap from the shelf over the glass onto the explosive box between the two.
            (0, [("player", -2.1, 0.2), ("ledge", -2.0, 0.05, 1.8), ("enemy", -0.3, F), ("enemy", 2.4, F),
                 ("glass", 0.6, F + 1.6, 3.2), ("barrel", 1.35, F)]),
            # The drone holds a box over two: knock the drone away.
            (0, [("player", -2.1, F), ("drone", 1.7, 1.5), ("box", 1.7, 1.72), ("enemy", 1.3, F), ("enemy", 2.4, F),
                 ("glass", 0.4, -2.0, 2.6), ("coin", -0.6, 0.8), ("goldbar", -1.3, 0.2)]),
            # Two shelves: topple the top one's box on the barrel.
            (0, [("player", -2.1, F), ("ledge", 2.0, 1.6, 1.8), ("box", 1.5, 1.75), ("enemy", 2.4, 1.75),
                 ("ledge", 2.0, -1.0, 1.8), ("barrel", 1.6, -0.85), ("enemy", 2.4, -0.85),
                 ("enemy", 2.2, F), ("glass", 0.8, -2.2, 2.2)]),
            # The big one and his guards behind a bent wall of glass.
            (0, [("player", -2.1, F), ("glass", 0.3, -1.85, 2.9), ("glass", 1.5, -0.4, 2.4, 90),
                 ("big", 2.2, F), ("enemy", 1.2, F), ("barrel", 1.6, -0.25), ("block", 1.6, 3.4, 2.6, 0.3)]),
        ],
    },
    "Gun": {
        1: [
            # A first shot.
            (1, [("player", -2.1, F), ("enemy", 1.5, F)]),
            # Two cages: one explosive box between them, seen only off the roof.
            (1, [("player", -2.1, F), ("glass", -0.2, -2.1, 2.4), ("glass", 1.4, -2.3, 2.0), ("enemy", 0.6, F),
                 ("enemy", 2.3, F), ("barrel", 1.4, -1.3), ("block", 1.4, -0.2, 1.2, 0.3),
                 ("block", 1.0, 3.0, 3.8, 0.3)]),
            # The explosive box on the ledge takes the one above and the one below.
            (2, [("player", -2.1, F), ("ledge", 1.9, -1.3, 2.0), ("barrel", 1.2, -1.15), ("enemy", 2.2, -1.15),
                 ("enemy", 2.0, F), ("glass", 0.4, -2.3, 2.0)]),
            # Shoot the drone and its rider falls on the one below.
            (1, [("player", -2.1, F), ("drone", 2.0, 1.0), ("enemy", 2.0, 1.21), ("enemy", 2.2, F),
                 ("glass", 1.2, -2.0, 2.6), ("coin", 0.0, 1.5)]),
            # A bank shot off the roof, down behind the glass.
            (1, [("player", -2.1, F), ("block", 1.9, 1.6, 2.0, 0.3), ("glass", 1.0, -2.05, 2.5), ("enemy", 2.2, F)]),
        ],
        2: [
            # Over the glass and off the side wall.
            (1, [("player", -2.1, F), ("glass", 0.4, -2.1, 2.4), ("ledge", 1.5, 2.2, 3.0, -15), ("enemy", 2.0, F),
                 ("coin", 0.4, 0.5)]),
            # A drone flies by with a rider: time the shot.
            (1, [("player", -2.1, F), ("drone", 0.0, 2.2, 0.6, 0), ("enemy", 0.0, 2.41), ("enemy", 2.3, F),
                 ("glass", 1.5, -2.0, 2.6)]),
            # Up a slanted roof and down a chimney onto the explosive box.
            (2, [("player", -2.1, F), ("ledge", 0.6, 2.4, 3.4, 12), ("glass", 0.9, -1.5, 3.6),
                 ("glass", 2.0, -1.15, 1.8, 90), ("enemy", 1.4, F), ("enemy", 2.5, F), ("barrel", 2.35, -1.0),
                 ("enemy", 1.6, -1.0)]),
            # Through the breakable wall: it takes two bullets, or one that bounces back into it.
            (1, [("player", -2.1, F), ("wall", 0.6, F, 2), ("block", 1.7, -1.1, 2.4, 0.3), ("enemy", 1.6, F),
                 ("enemy", 2.4, F)]),
            # The big one is hidden: the wooden box falls on him.
            (2, [("player", -2.1, F), ("ledge", 1.9, 0.2, 2.0), ("box", 2.3, 0.35), ("big", 2.2, F),
                 ("glass", 1.0, -1.9, 2.8), ("enemy", 1.3, 0.35)]),
        ],
    },
    "Grenades": {
        1: [
            # A first throw.
            (1, [("player", -2.1, F), ("enemy", 1.6, F)]),
            # Two close together: one grenade between them.
            (1, [("player", -2.1, F), ("enemy", 0.1, F), ("enemy", 2.5, F), ("coin", 0.0, 1.0)]),
            # High and low apart: a grenade up on the ledge, or one into the gap between the boxes.
            (2, [("player", -2.1, F), ("ledge", -0.1, 1.8, 1.6), ("enemy", -0.1, 1.95), ("enemy", 2.4, F),
                 ("barrel", 0.3, 1.95), ("barrel", 1.2, 0.2), ("ledge", 1.2, -0.1, 1.0),
                 ("glass", 1.0, -2.2, 2.2)]),
            # Under a roof: bounce the grenade in.
            (1, [("player", -2.1, F), ("block", 1.6, 0.4, 2.6, 0.3), ("glass", 0.4, -2.35, 1.9),
                 ("enemy", 1.5, F), ("enemy", 2.5, F)]),
            # One high, one low: the explosive box between carries the blast up.
            (1, [("player", -2.1, F), ("ledge", 1.9, 0.6, 2.0), ("enemy", 2.3, 0.75), ("enemy", 2.3, F),
                 ("barrel", 1.6, F), ("barrel", 1.6, 0.75), ("glass", 0.5, -2.1, 2.4)]),
        ],
        2: [
            # A grenade up onto the ledge.
            (1, [("player", -2.1, F), ("ledge", 1.6, 0.2, 2.6), ("enemy", 2.2, 0.35), ("enemy", 1.0, 0.35)]),
            # Down the slope into the pit.
            (1, [("player", -2.1, F), ("ledge", 0.3, 0.6, 3.6, -14), ("enemy", 2.4, F), ("enemy", 1.4, F),
                 ("glass", 0.4, -2.3, 2.0)]),
            # The big one behind glass, the explosive box beside him: a grenade by his guard reaches it.
            (2, [("player", -2.1, F), ("big", 2.2, F), ("enemy", -0.5, F), ("glass", -1.2, -2.1, 2.4), ("barrel", 1.3, F),
                 ("glass", 1.3, -0.6, 1.6),
                 ("glass", 0.0, -2.0, 2.6)]),
            # The drone carries an explosive box over the one under the roof; the other waits up on the left.
            (2, [("player", -2.1, F), ("drone", 1.8, 2.0), ("barrel", 1.8, 2.21), ("enemy", 2.4, F),
                 ("ledge", -0.4, 2.0, 1.4), ("enemy", -0.4, 2.15), ("block", 1.8, -0.6, 2.2, 0.3), ("coin", -1.0, 2.6)]),
            # Three apart, each in his own room: only the chain reaches all.
            (2, [("player", -2.1, F), ("ledge", 1.9, 2.2, 2.0), ("enemy", 2.3, 2.35), ("barrel", 1.3, 2.35),
                 ("ledge", 1.4, 0.9, 0.9), ("barrel", 1.4, 1.05),
                 ("ledge", 1.9, -0.4, 2.0), ("enemy", 2.4, -0.25), ("barrel", 1.4, -0.25),
                 ("enemy", 2.3, F), ("barrel", 1.4, F), ("glass", 0.7, -2.2, 2.2), ("glass", 0.7, 0.5, 1.6)]),
        ],
    },
}
