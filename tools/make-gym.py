#!/usr/bin/env python3
"""Writes the gym: its screen (rooms, steps, bank), the gym-unlocked panel, the powers HUD, the gold bar,
the gym tuning and the flat looks they draw with. The tuning lists are cut from the rooms' steps, so every level a step can
reach has its entry; the rooms' unlock counts are kept within the levels the mode catalogues hold.
Run from anywhere: tools/make-gym.py."""
import importlib.util
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
_source = importlib.util.spec_from_file_location("menu_panels", ROOT / "tools" / "make-menu-panels.py")
kit = importlib.util.module_from_spec(_source)
_source.loader.exec_module(kit)
RESOURCES = ROOT / "data" / "Resources"
PREFABS = RESOURCES / "Prefabs" / "Gym"
LOOKS = ROOT / "data" / "Looks" / "UI" / "Gym"

OUTLINE, CARD, GREEN, BLUE, RED, DISABLED = kit.OUTLINE, kit.CARD, kit.GREEN, kit.BLUE, kit.RED, kit.DISABLED
GOLD = "#FFC300"
GOLD_RIM = "#FFE066"
NIGHT = "#14213D"
NIGHT_LOW = "#3A4F7A"
WHITE = "#FFFFFF"
GREY_TEXT = "#5A5F6B"

GYM_UNLOCK_LEVELS = 10
SETTINGS = "Gym/GymSettings"
BAR_ICON = '<sprite index="0">'

LOOK_FILES = {}


def look(name, shape, fill, size, corner=None, outline=OUTLINE, width=0.04):
    j = {"shape": shape, "fill": fill, "size": [round(size[0] / 100, 3), round(size[1] / 100, 3)]}
    if corner is not None:
        j["cornerRadius"] = corner / 100
    if outline:
        j["outline"] = outline
        j["outlineWidth"] = width
    LOOK_FILES[name] = j
    return "UI/Gym/" + name


# The panel generators share one rect helper.
rect = kit.rect


def image(color=WHITE, sprite=None, raycast=False, **extra):
    j = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        j["sprite"] = sprite
    j.update(extra)
    return j


def text(value="", size=36, color=OUTLINE, bold=True, align=4, bar=False):
    j = {"type": "Text", "text": value, "fontSize": size, "bold": bold, "alignment": align, "color": color,
         "raycastTarget": False}
    if bar:
        j["spriteAsset"] = [GOLD_BAR_ICON]
    return j


def node(name, components, children=None, active=None):
    j = {"name": name, "components": components}
    if active is not None:
        j["active"] = active
    if children:
        j["children"] = children
    return j


def label(name, pos, size, font, color=OUTLINE, value="", bar=False):
    return node(name, [rect(pos, size), text(value, font, color, bar=bar)])


def button(name, pos, size, sprite, calls, children, raycast=True, active=None):
    return node(name, [rect(pos, size), image(sprite=sprite, raycast=raycast),
                       {"type": "Button", "onClick": calls}], children, active)


def call(target, type_, op, arg=None):
    j = {"target": target, "type": type_, "op": op}
    if arg is not None:
        j["arg"] = arg
    return j


# A skull rather than a cross, which would read as a close button.
KILL_ALL_GLYPH = "☠"

GOLD_BAR_ICON = look("GoldBarIcon", "rounded", GOLD, (64, 40), 8, width=0.05)

# ---------------------------------------------------------------- rooms and their steps
# (text, from, to, cost, calls on the room) per step; the last step is the finished room.
POWER_VALUES = {
    "teleportCooldowns": [30, 25, 20, 15, 10, 8],
    "teleportNumberOfUses": [1, 2, 3, 4, 5],
    "killAllCooldowns": [40, 32, 25, 18, 12, 9],
    "killAllNumberOfUses": [1, 2, 3, 4, 5],
    "killAllEnemyCount": [1, 2, 3, 4, 5, 6],
    "bankCapacity": [100, 200, 350, 500, 750, 1000],
    "timeBetweenMoneyAdd": [2, 1.5, 1, 0.75, 0.5, 0.4],
    "moneyPerMinute": [5, 8, 12, 18, 25, 32],
}
RAISES = {
    "UpgradeTeleportCooldown": ("teleportCooldowns", "TELEPORT COOLDOWN", "{}s"),
    "UpgradeTeleportUseCount": ("teleportNumberOfUses", "TELEPORT CHARGES", "{}"),
    "UpgradeKillAllCooldown": ("killAllCooldowns", "KILL-ALL COOLDOWN", "{}s"),
    "UpgradeKillAllUseCount": ("killAllNumberOfUses", "KILL-ALL CHARGES", "{}"),
    "UpgradeKillAllEnemyCount": ("killAllEnemyCount", "ENEMIES PER KILL-ALL", "{}"),
    "UpgradeBankCapacity": ("bankCapacity", "BANK CAPACITY", "{}"),
    "UpgradeBankTimeBetweenMoneyAdd": ("timeBetweenMoneyAdd", "COINS EVERY", "{} min"),
    "UpgradeBankMoneyPerMinute": ("moneyPerMinute", "COINS EACH TIME", "{}"),
}

ROOMS = [
    {"name": "Teleport", "title": "TELEPORT", "unlock": 10, "colour": BLUE,
     "first": ("UNLOCK TELEPORT", 10, ["UnlockTeleport"]),
     "steps": [("UpgradeTeleportCooldown", 15), ("UpgradeTeleportUseCount", 20), ("UpgradeTeleportCooldown", 30),
               ("UpgradeTeleportUseCount", 40), ("UpgradeTeleportCooldown", 55)],
     "done": "TELEPORT MAXED"},
    {"name": "KillAll", "title": "KILL-ALL", "unlock": 15, "colour": RED,
     "first": ("UNLOCK KILL-ALL", 15, ["UnlockKillAll"]),
     "steps": [("UpgradeKillAllEnemyCount", 20), ("UpgradeKillAllCooldown", 25), ("UpgradeKillAllUseCount", 35),
               ("UpgradeKillAllEnemyCount", 45), ("UpgradeKillAllCooldown", 55), ("UpgradeKillAllUseCount", 70),
               ("UpgradeKillAllEnemyCount", 85)],
     "done": "KILL-ALL MAXED"},
    {"name": "Bank", "title": "BANK", "unlock": 20, "colour": GOLD, "bank": True,
     "first": ("OPEN THE BANK", 20, None),
     "steps": [("UpgradeBankCapacity", 25), ("UpgradeBankTimeBetweenMoneyAdd", 30), ("UpgradeBankMoneyPerMinute", 40),
               ("UpgradeBankCapacity", 50), ("UpgradeBankTimeBetweenMoneyAdd", 60), ("UpgradeBankMoneyPerMinute", 75)],
     "done": "BANK MAXED"},
]


def catalogue_levels():
    total = 0
    for path in sorted((RESOURCES / "GameModes").glob("*.json")):
        data = json.loads(path.read_text())
        total += sum(len(world.get("levels", [])) for world in data.get("worldsData", []))
    return total


def tuning():
    """The tuning lists: level 0 and one entry for every raise a room's steps make."""
    reached = {name: 0 for name in POWER_VALUES}
    for room in ROOMS:
        for op, _cost in room["steps"]:
            reached[RAISES[op][0]] += 1
    lists = {}
    for name, values in POWER_VALUES.items():
        need = reached[name] + 1
        if len(values) < need:
            raise SystemExit(f"{name}: the rooms reach level {need - 1}, the values stop at {len(values) - 1}")
        lists[name] = values[:need]
    return {
        "type": "GymSettingsCreator",
        "instance": {
            "levelsAmountToUnlockGym": GYM_UNLOCK_LEVELS,
            "materialsPerOneBar": 1,
            "teleportCooldowns": lists["teleportCooldowns"],
            "teleportNumberOfUses": lists["teleportNumberOfUses"],
            "circleCastRadius": 0.15,
            "killAllCooldowns": lists["killAllCooldowns"],
            "killAllNumberOfUses": lists["killAllNumberOfUses"],
            "killAllEnemyCount": lists["killAllEnemyCount"],
            "killOffset": [0, 1, 0],
            "killForce": [0, 0],
            "moneyPerMinute": lists["moneyPerMinute"],
            "bankCapacity": lists["bankCapacity"],
            "timeBetweenMoneyAdd": lists["timeBetweenMoneyAdd"],
        },
    }


def fmt(value):
    return str(int(value)) if float(value).is_integer() else str(value)


# ---------------------------------------------------------------- the screen

PAGE = (1080, 1180)
CARD_SIZE = (940, 1120)
SLOT = 84


def room_page(index, room, levels_total):
    path = f"Rooms/Content/{room['name']}"
    card = f"{path}/Card"
    steps = [room["first"]] + room["steps"]
    count = len(steps)
    level_of = {}
    step_records = []
    slots = []
    slot_gap = 112
    first_x = -(count - 1) * slot_gap / 2
    slot_locked = look("StepLocked", "rounded", "#E6E9EF", (SLOT, SLOT), 18)
    slot_ready = look("StepReady", "rounded", GOLD, (SLOT, SLOT), 18)
    slot_done = look("StepDone", "rounded", GREEN, (SLOT, SLOT), 18)
    for i, step in enumerate(steps):
        if i == 0:
            title, cost, ops = step
            calls = [call(path, "GymRoom", op) for op in ops] if ops else [
                call(f"{card}/Bank", "GymMoneyGenerator", "UnlockGenerator"), call(path, "GymRoom", "Upgrade")]
            from_text = to_text = ""
        else:
            op, cost = step
            listed, title, unit = RAISES[op]
            level = level_of.get(listed, 0)
            values = POWER_VALUES[listed]
            from_text = unit.format(fmt(values[level]))
            to_text = "  →  " + unit.format(fmt(values[level + 1]))
            level_of[listed] = level + 1
            calls = [call(path, "GymRoom", op)]
        slot = f"Slot{i}"
        step_records.append({
            "upgradeText": title, "fromText": from_text, "toText": to_text, "upgradeCost": cost,
            "upgradeCostText": f"{card}/UpgradeButton/Cost",
            "lockedImage": f"{card}/Steps/{slot}/Locked", "unlockedImage": f"{card}/Steps/{slot}/Bought",
            "onUpgrade": calls,
        })
        slots.append(node(slot, [rect((first_x + i * slot_gap, 0), (SLOT, SLOT))], [
            node("Locked", [rect((0, 0), (SLOT, SLOT)), image(sprite=slot_locked)]),
            node("Bought", [rect((0, 0), (SLOT, SLOT)), image(sprite=slot_done)],
                 [label("Tick", (0, 2), (SLOT, SLOT), 44, WHITE, "✓")], active=False),
        ]))
    hide = (call(f"{card}/Bank", "GymMoneyGenerator", "HideUpgradeButton") if room.get("bank")
            else call(path, "GymRoom", "HideUpgradeButton"))
    step_records.append({"upgradeText": room["done"], "upgradeCost": 0, "onUpgrade": [hide]})

    unlock_at = min(room["unlock"], levels_total)
    big = look(f"{room['name']}Badge", "circle", room["colour"], (300, 300), width=0.03)
    badge_children = [label("Glyph", (0, 6), (300, 300), 120, OUTLINE if room.get("bank") else WHITE,
                            {"Teleport": "↯", "KillAll": KILL_ALL_GLYPH, "Bank": "$"}[room["name"]])]
    upgrade_button = look("UpgradeButton", "rounded", GREEN, (520, 150), 40, width=0.03)
    mark = look("Mark", "circle", RED, (56, 56), width=0.06)
    lock_panel = look("LockedPanel", "rounded", "#3A3D46", CARD_SIZE, 24, outline=None)
    padlock = look("Padlock", "rounded", DISABLED, (200, 170), 30, width=0.05)
    button_y = -380 if not room.get("bank") else -420
    button_x, button_w = (0, 520) if not room.get("bank") else (220, 400)
    card_children = [
        label("Title", (0, 480), (900, 110), 72, OUTLINE, room["title"]),
        node("Badge", [rect((0, 250), (300, 300)), image(sprite=big)], badge_children),
        node("Steps", [rect((0, 30), (900, SLOT))], slots),
        label("UpgradeText", (0, -120), (900, 200), 40, OUTLINE),
        button("UpgradeButton", (button_x, button_y), (button_w, 150), upgrade_button, [], [
            # The cost right-aligned against the bar so two digits and the bar sit centred together.
            node("Cost", [rect((-button_w / 4 - 4, 0), (button_w / 2, 150)), text("", 56, WHITE, align=5)]),
            node("Bar", [rect((40, 0), (64, 40)), image(sprite=GOLD_BAR_ICON)]),
            node("Mark", [rect((button_w / 2 - 15, 60), (56, 56)), image(sprite=mark)],
                 [label("Bang", (0, 2), (56, 56), 36, WHITE, "!")], active=False),
        ]),
    ]
    if room.get("bank"):
        card_children.insert(4, bank(card))
    # Opaque, so nothing of the room shows through before it opens; the shackle goes first to sit behind.
    card_children.append(node("LockedPanel", [rect((0, 0), CARD_SIZE), image(sprite=lock_panel, raycast=True)], [
        label("Title", (0, 480), (900, 110), 72, WHITE, room["title"]),
        node("Shackle", [rect((0, 300), (120, 110)),
                         image(sprite=look("Shackle", "rounded", "#00000000", (120, 110), 54, outline=DISABLED,
                                           width=0.16))]),
        node("Padlock", [rect((0, 200), (200, 170)), image(sprite=padlock)],
             [node("Keyhole", [rect((0, 8), (36, 60)),
                               image(sprite=look("Keyhole", "rounded", OUTLINE, (36, 60), 18, outline=None))])]),
        label("LockedText", (0, -60), (860, 120), 48, WHITE),
    ]))
    room_component = {
        "type": "GymRoom", "levelsToUnlock": unlock_at, "gymData": SETTINGS,
        "upgradeText": f"{card}/UpgradeText", "canUpgradeSprite": slot_ready,
        "lockedPanel": f"{card}/LockedPanel", "lockedTextString": f"COMPLETE {unlock_at} LEVELS",
        "lockedText": f"{card}/LockedPanel/LockedText", "upgradeButton": f"{card}/UpgradeButton",
        "mark": f"{card}/UpgradeButton/Mark", "upgradeImage": f"{card}/Badge",
        # A later scale apart from the base one lets an affordable room show its mark right after it
        # unlocks, while the unlock's own pulse is already running.
        "upgradeButtonScaleBase": 1, "upgradeButtonScaleLater": 1.05, "upgrades": step_records,
    }
    card_look = look("RoomCard", "rounded", CARD, CARD_SIZE, 24, width=0.01)
    return node(room["name"], [rect((0, 0), PAGE), room_component], [
        node("Card", [rect((0, 0), CARD_SIZE), image(sprite=card_look)], card_children)])


def bank(card):
    path = f"{card}/Bank"
    slot = look("BankBar", "rounded", "#E6E9EF", (760, 70), 35)
    fill = look("BankFill", "rounded", GOLD, (760, 70), 35, outline=None)
    collect = look("CollectButton", "rounded", BLUE, (400, 150), 40, width=0.03)
    full = look("Mark", "circle", RED, (56, 56), width=0.06)
    generator = {
        "type": "GymMoneyGenerator", "gymData": SETTINGS, "moneyText": f"{path}/Bar/Amount",
        "fillImage": f"{path}/Bar/Fill", "collectButton": f"{path}/CollectButton",
        "upgradeButton": f"{card}/UpgradeButton", "mark": f"{path}/CollectButton/Full",
        "upgradeButtonPositionBefore": [0, -420], "upgradeButtonPositionAfter": [220, -420],
        "scaleBefore": 1, "scaleAfter": 1, "upgradeButtonMoveTime": 1, "collectButtonScaleUpTime": 0.6,
        "collectButtonScaleUp": 1,
    }
    return node("Bank", [rect((0, 0), (0, 0)), generator], [
        node("Bar", [rect((0, -250), (760, 70)), image(sprite=slot)], [
            node("Fill", [rect((0, 0), (760, 70)),
                          image(sprite=fill, imageType=1, fillMethod=0, fillOrigin=0, fillAmount=0)]),
            label("Amount", (0, 0), (760, 70), 40, OUTLINE, "0/0"),
        ]),
        button("CollectButton", (-220, -420), (400, 150), collect,
               [call(path, "GymMoneyGenerator", "TakeMoney")], [
                   label("Label", (0, 0), (400, 150), 48, WHITE, "COLLECT"),
                   node("Full", [rect((180, 60), (56, 56)), image(sprite=full)], active=False),
               ]),
    ])


def screen(levels_total):
    pages = [room_page(i, room, levels_total) for i, room in enumerate(ROOMS)]
    backdrop = look("Backdrop", "box", NIGHT, (1080, 1920), outline=None)
    pill = look("MaterialsPill", "rounded", OUTLINE, (300, 96), 48, outline=None)
    close = look("CloseButton", "circle", RED, (120, 120), width=0.05)
    tab = look("Tab", "rounded", NIGHT_LOW, (300, 110), 30, width=0.03)
    tabs = [button(f"Tab{room['name']}", (-330 + 330 * i, 0), (300, 110), tab,
                   [call(".", "GymController", "GoToPanel", i)],
                   [label("Label", (0, 0), (300, 110), 36, WHITE, room["title"])])
            for i, room in enumerate(ROOMS)]
    root = node("UI_Gym", [
        {"type": "Canvas", "sortingOrder": 30}, {"type": "CanvasScaler"}, {"type": "CanvasGroup"},
        {"type": "UI_Gym", "materialCount": "Header/Materials/Count"},
        {"type": "GymController", "gymRooms": [f"Rooms/Content/{room['name']}" for room in ROOMS],
         "roomsList": "Rooms", "delayBetweenUnlock": 1, "moveAnimationSpeed": 5, "materialCount": 15},
    ], [
        node("Backdrop", [rect(stretch=True), image(sprite=backdrop, raycast=True)]),
        node("Header", [rect((0, -150), (1080, 200), anchor=(0.5, 1))], [
            label("Title", (0, 0), (600, 120), 72, WHITE, "GYM"),
            node("Materials", [rect((-330, 0), (300, 96)), image(sprite=pill)],
                 [label("Count", (0, 0), (300, 96), 48, GOLD, "0" + BAR_ICON, bar=True)]),
            button("CloseButton", (410, 0), (120, 120), close, [call(".", "UI_Gym", "Close")],
                   [label("Cross", (0, 4), (120, 120), 64, WHITE, "✕")]),
        ]),
        node("Rooms", [rect((0, 40), (1080, PAGE[1])), {"type": "RectMask"},
                       image("#00000001", raycast=True),
                       {"type": "ScrollSnap", "content": "Rooms/Content"}],
             [node("Content", [rect((0, 0), PAGE)], pages)]),
        node("Tabs", [rect((0, 190), (1080, 110), anchor=(0.5, 0))], tabs),
    ])
    return root


def unlocked_panel():
    card = look("UnlockedCard", "rounded", CARD, (860, 900), 24, width=0.01)
    go = look("GoButton", "rounded", GREEN, (480, 150), 40, width=0.03)
    shade = look("Shade", "box", "#0000008C", (1080, 1920), outline=None)
    bar = look("GoldBarBig", "rounded", GOLD, (260, 150), 26, width=0.04)
    # Over the win panel that opens it (80) and the shop it may bring (85); the card is tall enough to hide
    # the win panel's own card.
    return node("UI_GymUnlocked", [{"type": "Canvas", "sortingOrder": 100}, {"type": "CanvasScaler"},
                                   {"type": "UI_GymUnlocked"}], [
        node("Shade", [rect(stretch=True), image("#0000008C", sprite=shade, raycast=True)]),
        node("Card", [rect((0, 0), (860, 900)), image(sprite=card)], [
            label("Title", (0, 320), (800, 110), 72, OUTLINE, "GYM UNLOCKED!"),
            node("Bar", [rect((0, 110), (260, 150)), image(sprite=bar)],
                 [node("Shine", [rect((-50, 30), (90, 26)),
                                 image(sprite=look("BarShine", "rounded", GOLD_RIM, (90, 26), 13, outline=None))])]),
            label("Body", (0, -90), (780, 130), 36, GREY_TEXT, "Spend gold bars on powers\nand an idle bank."),
            button("GoButton", (0, -300), (480, 150), go, [call(".", "UI_GymUnlocked", "Go")],
                   [label("Label", (0, 0), (480, 150), 56, WHITE, "GO")]),
        ]),
    ])


POWER_BUTTON = 180


def power_button(kind, caption, glyph, colour, x):
    """One power's button in its holder: glyph and name, the charges badge, the cooldown under it."""
    holder = f"PowersPanel/{kind}Holder"
    path = f"{holder}/{kind}Button"
    face = look(f"Power{kind}", "rounded", colour, (POWER_BUTTON, POWER_BUTTON), 40, width=0.05)
    badge = look("PowerUses", "circle", OUTLINE, (64, 64), outline=WHITE, width=0.04)
    loaded = "TeleportLoaded" if kind == "Teleport" else "KillAllLoaded"
    op = "TeleportPower" if kind == "Teleport" else "KillAllPower"
    return node(f"{kind}Holder", [rect((x, 170), (200, 200), anchor=(0.5, 0))], [
        button(f"{kind}Button", (0, 0), (POWER_BUTTON, POWER_BUTTON), face, [call(".", "Powers", op)], [
            label("Glyph", (0, 24), (POWER_BUTTON, 100), 72, WHITE, glyph),
            label("Label", (0, -50), (POWER_BUTTON, 40), 28, WHITE, caption),
            node("Uses", [rect((-10, -10), (64, 64), anchor=(1, 1)), image(sprite=badge)],
                 [node("Count", [rect(stretch=True), text("0", 30, WHITE)])]),
            # Under the button, on the level's dark floor, while no charge is left.
            node("TimeCounter", [rect((0, -30), (160, 44), anchor=(0.5, 0)), text("0", 36, GOLD_RIM)],
                 active=False),
            node("Timer", [{"type": "CooldownTimer", "label": f"{path}/TimeCounter",
                            "onEnd": [call(".", "Powers", loaded)]}]),
        ]),
    ])


def powers_panel():
    """The powers HUD of a Standard level: gold bars so far, and the two power buttons."""
    pill = look("MaterialsPill", "rounded", OUTLINE, (300, 96), 48, outline=None)
    return node("Powers", [{"type": "Powers", "raycastMask": 1, "ui_Powers": "PowersPanel", "gymData": SETTINGS,
                            "teleportFxPrefab": "Prefabs/Effects/TeleportFx", "teleportDelay": 0.5}], [
        node("PowersPanel", [
            {"type": "Canvas", "sortingOrder": 11}, {"type": "CanvasScaler"},
            {"type": "UI_Powers", "materialCount": "PowersPanel/Materials/Count",
             **{f"{power}PowerButton": f"PowersPanel/{kind}Holder/{kind}Button"
                for power, kind in (("teleport", "Teleport"), ("killAll", "KillAll"))},
             **{f"{power}PowerTimer": f"PowersPanel/{kind}Holder/{kind}Button/Timer"
                for power, kind in (("teleport", "Teleport"), ("killAll", "KillAll"))},
             **{f"{power}PowerTimeCounter": f"PowersPanel/{kind}Holder/{kind}Button/TimeCounter"
                for power, kind in (("teleport", "Teleport"), ("killAll", "KillAll"))},
             **{f"{power}PowerUseCounter": f"PowersPanel/{kind}Holder/{kind}Button/Uses/Count"
                for power, kind in (("teleport", "Teleport"), ("killAll", "KillAll"))}},
        ], [
            node("Materials", [rect((0, -230), (300, 96), anchor=(0.5, 1)), image(sprite=pill)],
                 [node("Count", [rect(stretch=True), text("0" + BAR_ICON, 48, GOLD, bar=True)])]),
            power_button("Teleport", "TELEPORT", "↯", BLUE, -130),
            power_button("KillAll", "KILL-ALL", KILL_ALL_GLYPH, RED, 130),
        ]),
    ])


PLAYER_LAYER = 11  # "Player" in data/Project.json's layer table
WORLD_LOOKS = ROOT / "data" / "Looks" / "Gym"


def gold_bar():
    """A gold bar the player's character picks up in a level."""
    body = {"shape": "rounded", "fill": GOLD, "outline": OUTLINE, "outlineWidth": 0.05, "cornerRadius": 0.08,
            "size": [0.56, 0.32]}
    shine = {"shape": "rounded", "fill": GOLD_RIM, "cornerRadius": 0.04, "size": [0.2, 0.07]}
    return {"GoldBar": body, "GoldBarShine": shine}, {
        "name": "GoldBar",
        "components": [
            {"type": "BoxCollider2D", "size": [0.56, 0.32], "isTrigger": True},
            {"type": "GymMaterial", "triggerMask": 1 << PLAYER_LAYER, "pickUpFX": "Prefabs/Props/Effects/CoinSparkle"},
        ],
        "children": [
            {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sprite": "Gym/GoldBar", "sortingOrder": 10}],
             "children": [{"name": "Shine", "transform": {"position": [-0.1, 0.07, 0]},
                           "components": [{"type": "SpriteRenderer", "sprite": "Gym/GoldBarShine",
                                           "sortingOrder": 11}]}]},
        ],
    }


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def main():
    levels_total = catalogue_levels()
    write(RESOURCES / "Gym" / "GymSettings.json", tuning())
    write(PREFABS / "UI_Gym.json", screen(levels_total))
    write(PREFABS / "UI_GymUnlocked.json", unlocked_panel())
    write(PREFABS / "UI_Powers.json", powers_panel())
    world_looks, bar = gold_bar()
    write(PREFABS / "GoldBar.json", bar)
    for name, data in world_looks.items():
        write(WORLD_LOOKS / f"{name}.json", data)
    for name, data in LOOK_FILES.items():
        write(LOOKS / f"{name}.json", data)


if __name__ == "__main__":
    main()
