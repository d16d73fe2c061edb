"""World 4 of each mode: the level props. Switches open gates and drive walkers, trampolines and magnets
bend shots, hazards finish what the shot starts.

Kinds this module adds (metres; a "call" is (target label, component type, operation[, argument]), the
label being another item's, e.g. "Gate1"):

  ("gate", x, bottom, height[, back_after])     a blockade that drops when told; back after that many s
  ("lever", x, y, on_calls[, off_calls])        a lever; touched, it raises on_calls, then off_calls
  ("button", x, y, calls)                       a one-shot button; ("bbutton", ...) the breakable one
  ("tbutton", x, y, on_calls, off_calls, time)  a timed button, released after time s
  ("timer", delay, up, down, rise_calls, down_calls)   a time trigger: first rise after delay, then
                                                up for `up` s, down for `down` s
  ("ticker", delay, interval, calls[, on_awake]) a props time trigger: calls every interval after delay,
                                                from the start unless on_awake is False
  ("walker", x, y, points, speed[, start, width]) a platform on a guideway of points (relative to x, y),
                                                going back and forth; start is a share of the path; a
                                                standing enemy does not ride it (he has no body), boxes do
  ("platform", x, y, distance, deg, speed)      a platform sliding 2 x distance along deg and back
  ("spinner", x, y, torque)                     a platform spinning on a pin
  ("pillar", x, bottom, width, height, grow[, up, down, moving])   a pillar that grows by grow x height
                                                and back, cycling: up and down s held, moving s between
  ("cannon", x, y, deg, swing, speed)           a swinging cannon barrel (a shape that deflects)
  ("saw", x, y), ("spikes", x, bottom)          hazards that kill an enemy that touches them
  ("laser", x, y[, deg])                        a beam down to the first obstacle
  ("zapped", x, feet)                           an enemy a laser or electric beam kills
  ("ewall", x0, y0, x1, y1[, guide, speed])     an electric beam between two posts; with guide (points
                                                relative to the second post) that post travels
  ("sprinkler", x, y, deg[, speed])             a water jet that turns bullets
  ("magnet", x, y, deg[, force])                pulls (force < 0 pushes) shots inside its quarter circle
  ("field", x, bottom, height[, force])         a gravity field pushing up
  ("trampoline", x, bottom[, deg, size])        a spring trampoline; ("zelt", x, y, width[, deg]) a tent
  ("glue", x, y), ("plank", x, y[, deg, held]) a glue pad; a plank hinged at its left end, held level by
                                                its motor when held
  ("chain", x, top), ("rope", x, top)           a chain, a rope hanging a wooden box from the mount
  ("springrope", x, top)                        a springy rope hanging a weight
  ("appear", x, y, w[, solid]), ("spawn", x, y, w), ("despawn", x, y, w)   blocks that change on command
  ("mole", x, bottom)                           the mole, popping out of its hole on a timer
"""
from language import F, KINDS, placed, item

ORDER = 10

PROPS = "Prefabs/Props/"


def calls(entries):
    out = []
    for target, kind, op, *arg in entries:
        call = {"target": target, "type": kind, "op": op}
        if arg:
            call["arg"] = arg[0]
        out.append(call)
    return out


def with_overrides(entry, overrides):
    entry["overrides"] = overrides
    return entry


def gate(mode, label, args):
    x, bottom, height, *back = args
    size = [0.5, height]
    return with_overrides(
        placed(PROPS + "RemovableBlockade", label, x, bottom,
               components=[{"type": "BoxCollider2D", "size": size, "offset": [0, height / 2]},
                           {"type": "RemovableBlockade", "canAppearAgain": bool(back),
                            "timeToAppearAgain": back[0] if back else 3}]),
        [{"path": "Visual", "components": [{"type": "SpriteRenderer", "size": size}]}])


def lever(mode, label, args):
    x, y, on, *off = args
    lever_fields = {"type": "Lever", "OnPressed": calls(on)}
    if off:
        lever_fields["OnUnpressed"] = calls(off[0])
    return placed(PROPS + "Lever", label, x, y, components=[lever_fields])


def button(template, field):
    def kind(mode, label, args):
        x, y, linked = args
        if template == "Button":
            return with_overrides(placed(PROPS + template, label, x, y),
                                  [{"path": "Cap", "components": [{"type": "ButtonBehaviour", field: calls(linked)}]}])
        return placed(PROPS + template, label, x, y, components=[{"type": template, field: calls(linked)}])
    return kind


def timed_button(mode, label, args):
    x, y, on, off, time = args
    return placed(PROPS + "TimedButton", label, x, y,
                  components=[{"type": "TimedButton", "timeToUnpress": time, "OnPressed": calls(on),
                               "OnUnpressed": calls(off)}])


def timer(mode, label, args):
    delay, up, down, rise, fall = args
    return placed(PROPS + "TimeTrigger", label, -2.6, 5.4,
                  components=[{"type": "TimeTrigger", "initialDelay": delay, "enableTime": up, "cooldownTime": down,
                               "OnTriggerRise": calls(rise), "OnTriggerDown": calls(fall)}])


def ticker(mode, label, args):
    delay, interval, linked, *on_awake = args
    return placed(PROPS + "PropsTimeTrigger", label, 2.6, 5.4,
                  components=[{"type": "PropsTimeTrigger", "startOnAwake": on_awake[0] if on_awake else True,
                               "startDelay": delay, "intervalTime": interval,
                               "timeTriggerEvent": calls(linked)}])


def path_pieces(points):
    """The drawn guideway: one line and a gear per corner, in the template's three pieces."""
    pieces = []
    for k in range(3):
        a = points[min(k, len(points) - 1)]
        b = points[min(k + 1, len(points) - 1)]
        line = [{"type": "LineRenderer", "points": [[a[0], a[1], 0], [b[0], b[1], 0]]}] if k < 2 else []
        pieces.append({"path": f"Guideway/Line/Piece{k}", "components": line,
                       "overrides_gear": [a[0], a[1], 0]})
    out = []
    for k, p in enumerate(pieces):
        out.append({"path": p["path"], "components": p["components"]})
        out.append({"path": p["path"] + "/Gear", "transform": {"position": p["overrides_gear"]}})
    return out


def walker(mode, label, args):
    x, y, points, speed, *rest = args
    start = rest[0] if rest else 0
    width = rest[1] if len(rest) > 1 else 1.6
    overrides = [{"path": "Guideway", "components": [{"type": "Guideway", "points": points}]}]
    overrides += path_pieces(points)
    walker_part = {"path": "Walker", "components": [
        {"type": "BoxCollider2D", "size": [width, 0.32]},
        {"type": "SpriteRenderer", "drawMode": 1, "size": [width, 0.32]},
        {"type": "GuidewayWalker", "speed": speed, "startPosition": start}]}
    overrides.append(walker_part)
    return with_overrides(placed(PROPS + "GuidewayPlatform", label, x, y), overrides)


def platform(mode, label, args):
    x, y, distance, deg, speed = args
    return placed(PROPS + "MovingPlatform", label, x, y,
                  components=[{"type": "PlatformBehaviour", "Distance": distance, "Angle": deg,
                               "movementSpeed": speed}])


def spinner(mode, label, args):
    x, y, torque = args
    return placed(PROPS + "SpinningPlatform", label, x, y,
                  components=[{"type": "PlatformBehaviour", "rotationSpeed": torque}])


def pillar(mode, label, args):
    x, bottom, width, height, grow, *timing = args
    size = [width, height]
    behaviour = {"type": "PillarBehaviour", "size": grow}
    if timing:
        behaviour.update(zip(["activeTime", "inActiveTime", "movingTime"], timing))
    return placed(PROPS + "Pillar", label, x, bottom,
                  components=[{"type": "BoxCollider2D", "size": size, "offset": [0, height / 2]},
                              {"type": "SpriteRenderer", "size": size}, behaviour])


def cannon(mode, label, args):
    x, y, deg, swing, speed = args
    return placed(PROPS + "Cannon", label, x, y,
                  components=[{"type": "Cannon", "startAngle": deg, "rotationAngle": swing, "rotationSpeed": speed}])


def simple(template, half=0.0):
    def kind(mode, label, args):
        x, y, *deg = args
        return placed(PROPS + template, label, x, y + half, *deg)
    return kind


def plank(mode, label, args):
    x, y, *rest = args
    entry = placed(PROPS + "HingedPlank", label, x, y, rest[0] if rest else 0)
    if len(rest) > 1 and rest[1]:
        # A motor at rest holds the plank level until something heavy enough turns it.
        entry["components"] = [{"type": "HingeJoint2D", "useMotor": True}]
    return entry


def laser(mode, label, args):
    x, y, *deg = args
    return placed(PROPS + "Laser", label, x, y, *deg)


def zapped(mode, label, args):
    x, feet = args
    enemy = item(mode, "enemy", label, (x, feet))
    enemy["overrides"] = [{"path": "BulletZone", "components": [
        {"type": "LaserEffector", "OnLaserEnterAction": calls([(label, "NPCEntity", "OnLaserEnter")])}]}]
    return enemy


def ewall(mode, label, args):
    x0, y0, x1, y1, *travel = args
    overrides = [{"path": "Post0", "transform": {"position": [0, 0, 0]}},
                 {"path": "Post1", "transform": {"position": [x1 - x0, y1 - y0, 0]}}]
    entry = placed(PROPS + "ElectricWall", label, x0, y0)
    if travel:
        guide, speed = travel
        overrides.append({"path": "Post1", "components": [
            {"type": "GuidewayWalker", "guideway": f"{label}/Guide", "speed": speed}]})
        entry["children"] = [{"name": "Guide", "transform": {"position": [x1 - x0, y1 - y0, 0]},
                              "components": [{"type": "Guideway", "points": guide}]}]
    return with_overrides(entry, overrides)


def turned_prop(prefab, component, key):
    # A prop placed at (x, y, degrees) with one optional tuning number on its behaviour.
    def build(mode, label, args):
        x, y, deg, *tuning = args
        entry = placed(PROPS + prefab, label, x, y, deg)
        if tuning:
            entry["components"] = [{"type": component, key: tuning[0]}]
        return entry
    return build


sprinkler = turned_prop("Sprinkler", "Sprinkler", "waterSpeed")
magnet = turned_prop("Magnet", "MagnetBehaviour", "force")


def field(mode, label, args):
    x, bottom, height, *force = args
    entry = placed(PROPS + "GravityField", label, x, bottom,
                   components=[{"type": "GravityFieldBehaviour", "size": height},
                               {"type": "GravityFieldAnimation", "size": height}])
    overrides = [{"path": "Area", "components": [{"type": "BoxCollider2D", "size": [1.6, height],
                                                  "offset": [0, height / 2]}]}]
    if force:
        overrides[0]["components"].append({"type": "AreaEffector2D", "forceMagnitude": force[0]})
    return with_overrides(entry, overrides)


def trampoline(mode, label, args):
    x, bottom, *rest = args
    deg = rest[0] if rest else 0
    entry = placed(PROPS + "Trampoline", label, x, bottom, deg)
    if len(rest) > 1:
        entry["components"] = [{"type": "TrampolineBehaviour", "trampolineSize": rest[1]}]
    return entry


def zelt(mode, label, args):
    x, y, width, *deg = args
    return placed(PROPS + "TrampolineZelt", label, x, y, *deg,
                  components=[{"type": "BoxCollider2D", "size": [width, 0.3]},
                              {"type": "SpriteRenderer", "size": [width, 0.3]},
                              {"type": "TrampolineZelt", "trampolineSize": width}])


def block_kind(template):
    def kind(mode, label, args):
        x, y, w, *solid = args
        half = w / 2
        shape = [{"type": "BoxCollider2D", "size": [w, 0.5]},
                 {"type": "SplineGround", "points": [[-half, 0.25], [half, 0.25]]}]
        if solid:
            shape.append({"type": "AppearingPhysicalObject", "startAppeared": solid[0]})
        return placed(PROPS + template, label, x, y, components=shape)
    return kind


KINDS.update({
    "gate": gate, "lever": lever, "button": button("Button", "linkedAction"),
    "bbutton": button("DestructableButton", "OnPressed"), "tbutton": timed_button, "timer": timer,
    "ticker": ticker, "walker": walker, "platform": platform, "spinner": spinner, "pillar": pillar,
    "cannon": cannon, "saw": simple("Saw"), "spikes": simple("Spikes"), "laser": laser, "zapped": zapped,
    "ewall": ewall, "sprinkler": sprinkler, "magnet": magnet, "field": field, "trampoline": trampoline,
    "zelt": zelt, "glue": simple("GluePad"), "plank": plank, "chain": simple("HangingChain"),
    "rope": simple("HangingRope"), "springrope": simple("SpringRope"), "mole": simple("Mole"),
    "appear": block_kind("AppearingBlock"), "spawn": block_kind("SpawningBlock"),
    "despawn": block_kind("DespawningBlock"),
})

LEVELS = {
    "Standard": {
        4: [
            # Knock him off the hinged plank onto the spikes.
            (0, [("player", -2.1, F), ("plank", 0.9, 0.6, 0, True), ("enemy", 1.9, 0.75), ("spikes", 1.9, F),
                 ("glass", 0.4, -2.1, 2.4), ("block", 2.45, -2.9, 0.5, 0.9), ("enemy", 2.45, -2.45)]),
            # The roof hides them from a throw: the tilted trampoline sends him in under it.
            (0, [("player", -2.1, F), ("glass", -0.9, -2.6, 1.4), ("trampoline", 0.2, F + 0.45, -25, 1.2),
                 ("block", 1.8, -1.0, 2.4, 0.3), ("enemy", 1.5, F), ("enemy", 2.4, F)]),
            # Through the one on the shelf and down into the saw; the sliding platform guards the sky.
            (0, [("player", -2.1, F), ("ledge", 0.4, -0.75, 1.0), ("enemy", 0.4, -0.6),
                 ("platform", 1.2, 1.0, 0.5, 0, 0.5), ("saw", 1.6, -2.7), ("enemy", 2.3, F)]),
            # The pillar rises and falls in front of them: throw while it is down.
            (0, [("player", -2.1, F), ("pillar", 0.6, F, 0.8, 1.2, 1.5, 2, 4, 2), ("block", 1.8, 1.3, 2.4, 0.3),
                 ("enemy", 1.6, F), ("enemy", 2.4, F)]),
            # The glue catches a careless throw; the spring rope's weight sits on the way to the explosive box.
            (0, [("player", -2.1, F), ("glue", 0.0, 1.8), ("springrope", 1.15, 3.5), ("ledge", 1.9, -0.6, 2.0),
                 ("enemy", 2.3, -0.45), ("barrel", 1.25, -0.45), ("enemy", 1.6, F), ("glass", 0.6, -2.2, 2.2),
                 ("chain", -1.0, 3.5)]),
            # Up to the shelf under the spinning bar, over the mole that pops up in the way.
            (0, [("player", -2.1, F), ("spinner", 0.3, 1.8, 1), ("ledge", 1.9, 0.6, 2.0), ("enemy", 1.9, 0.75),
                 ("mole", 0.9, F)]),
        ],
    },
    "Gun": {
        4: [
            # The lever drops the gate: one bullet on the lever, one through the gap.
            (2, [("player", -2.1, F), ("gate", 0.6, F, 3.0), ("block", 1.8, -0.2, 2.6, 0.3),
                 ("lever", -0.4, 1.6, [("Gate1", "RemovableBlockade", "HideBlockade")]), ("enemy", 2.0, F)]),
            # The shelf hides the sky: bank the bullet off the trampoline up behind the glass.
            (1, [("player", -2.1, F), ("glass", -1.5, -0.9, 2.8, 90), ("trampoline", 0.1, F + 0.4, 15),
                 ("glass", 1.1, 0.1, 3.0), ("ledge", 2.0, -0.6, 1.8), ("enemy", 2.2, -0.45),
                 ("block", 2.0, 2.2, 1.8, 0.3)]),
            # The walker carries the explosive box over their heads: time the shot.
            (1, [("player", -2.1, F), ("glass", 0.4, -1.0, 4.6), ("walker", 1.0, -0.6, [[0, 0], [1.4, 0]], 0.8),
                 ("barrel", 1.0, -0.44), ("enemy", 1.6, F), ("enemy", 2.5, F), ("block", 1.2, 3.5, 3.4, 0.3)]),
            # The magnet bends the bullet round the glass; the laser waits for anyone who falls into it (one
            # already standing under the beam has not entered it).
            (1, [("player", -2.1, F), ("glass", 0.5, -1.6, 3.4), ("magnet", 1.6, 1.2, 180, -60),
                 ("laser", 2.2, 2.0), ("zapped", 2.2, F), ("enemy", 1.3, F)]),
            # The button lifts the block out of the way; the sprinkler turns bullets that go high.
            (1, [("player", -2.1, F), ("despawn", 1.5, -1.0, 2.6), ("enemy", 1.8, F), ("enemy", 2.4, F),
                 ("glass", 0.3, -2.1, 2.4), ("button", -0.8, F, [("Despawn1", "DespawningBlockBehaviour", "DespawnObject")]),
                 ("sprinkler", -1.2, 3.0, 180), ("block", 1.0, 3.2, 3.8, 0.3),
                 ("timer", 1, 2, 2, [("Sprinkler1", "Sprinkler", "ToggleSprinkler")],
                  [("Sprinkler1", "Sprinkler", "ToggleSprinkler")])]),
            # A timed button opens the gate for three seconds; the cannon swings by the roof.
            (2, [("player", -2.1, F), ("gate", 1.0, F, 2.4), ("block", 1.9, -0.75, 2.0, 0.3),
                 ("tbutton", -0.9, 1.0, [("Gate1", "RemovableBlockade", "HideBlockade")],
                  [("Gate1", "RemovableBlockade", "AppearBlockade")], 3),
                 ("ledge", -0.9, 0.85, 1.0), ("cannon", 0.6, 3.0, 270, 30, 40), ("enemy", 2.3, F), ("enemy", 1.6, F)]),
        ],
    },
    "Grenades": {
        4: [
            # The walker carries the explosive box under the roof; the tent bounces the grenade in.
            (1, [("player", -2.1, F), ("block", 1.2, 1.2, 3.4, 0.3), ("walker", 0.6, -0.9, [[0, 0], [1.6, 0]], 0.7),
                 ("barrel", 0.6, -0.74), ("enemy", 1.4, F), ("zelt", -0.4, -1.5, 1.4, 20), ("enemy", 2.4, F)]),
            # The box on the rope shields them: blow it off its rope.
            (1, [("player", -2.1, F), ("rope", 1.0, 2.4), ("glass", 0.4, -2.2, 2.2), ("enemy", 1.6, F),
                 ("enemy", 2.4, F)]),
            # A gravity field lifts the grenade up to the loft.
            (1, [("player", -2.1, F), ("field", 0.2, F, 4.0), ("ledge", 1.9, 1.6, 2.0), ("enemy", 2.2, 1.75),
                 ("glass", 1.0, -1.6, 3.4), ("enemy", 2.2, F)]),
            # The lever takes the shelf from under the explosive box and drops the spawned block on the other.
            (1, [("player", -2.1, F), ("appear", 1.1, 1.6, 1.4, True), ("barrel", 1.1, 1.85),
                 ("lever", -0.6, 2.0, [("Appear1", "AppearingPhysicalObject", "ToggleAppear"),
                                       ("Spawn1", "SpawningBlockBehaviour", "spawnBlock")]),
                 ("spawn", 2.3, 0.4, 1.0), ("enemy", 1.1, F), ("enemy", 2.4, F), ("glass", 0.3, -1.9, 2.8),
                 ("block", 1.6, 3.05, 2.4, 0.3)]),
            # The electric beam rides up and down past them; the breakable button starts the time trigger
            # that works the sprinkler.
            (1, [("player", -2.1, F), ("ewall", 0.8, -0.9, 2.6, -0.9, [[0, 0], [0, 1.4]], 0.6),
                 ("zapped", 1.8, F), ("enemy", 2.5, F), ("glass", 0.4, -2.0, 2.6),
                 ("bbutton", -1.0, F, [("Ticker1", "PropsTimeTrigger", "StartTriggering")]),
                 ("ticker", 0.5, 1.5, [("Sprinkler1", "Sprinkler", "ToggleSprinkler")], False),
                 ("sprinkler", 2.4, 2.0, 150)]),
            # Three in the pit: the chain of explosive boxes on the moving platform reaches them all.
            (2, [("player", -2.1, F), ("platform", 1.4, 1.5, 0.5, 0, 0.5), ("barrel", 1.4, 1.66),
                 ("ledge", 1.9, -0.8, 2.0), ("enemy", 2.4, -0.65), ("enemy", 2.3, F), ("enemy", 1.4, F),
                 ("glass", 0.6, -2.0, 2.6), ("glass", 0.6, 2.2, 1.4)]),
        ],
    },
}
