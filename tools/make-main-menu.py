#!/usr/bin/env python3
"""Writes the main menu scene, the full-screen mode panel, the level and world intro panels, and the flat
looks they draw with.
Run from anywhere: tools/make-main-menu.py."""
import importlib.util
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
_source = importlib.util.spec_from_file_location("menu_panels", HERE / "make-menu-panels.py")
kit = importlib.util.module_from_spec(_source)
_source.loader.exec_module(kit)

ROOT = kit.ROOT
PREFABS = kit.PREFABS
SCENES = ROOT / "data" / "Resources" / "Scenes"
OUTLINE, CARD, GREEN, BLUE, DISABLED, COIN = kit.OUTLINE, kit.CARD, kit.GREEN, kit.BLUE, kit.DISABLED, kit.COIN
look, rect, image, text, node, label, coin, gem = kit.look, kit.rect, kit.image, kit.text, kit.node, kit.label, kit.coin, kit.gem

# World 1's sky, top to bottom, under the menu.
SKY_TOP = (0x2B, 0x3A, 0x55)
SKY_BOTTOM = (0x4C, 0x60, 0x85)
SKY_BANDS = 12
FLOOR = "#35445F"
MUTED = "#5A5F6B"
STAR_ON = "#FFC300"
STAR_OFF = "#5A5F6B"

MODES = [  # mode number, page name, title key, ring colour, icon, icon size
    (1, "Standard", "ModeName_PunchThem", "#3A86FF", "UI/HudThrowIcon", (150, 124)),
    (2, "Gun", "ModeName_FlamingFists", "#D64545", "UI/HudBulletIcon", (66, 156)),
    (3, "Grenades", "ModeName_Bombs", "#2DA05A", "UI/HudGrenadeIcon", (118, 140)),
]
MENU = "MainMenu"
CONTROLLER = "MainMenuController"
CAROUSEL = "UI_ModesCarousel"
MODE_PANEL = "Prefabs/UI/UI_GameModePanel"


def hex_color(rgb):
    return "#%02X%02X%02X" % rgb


def call(target, type_, op, arg=None):
    j = {"target": target, "type": type_, "op": op}
    if arg is not None:
        j["arg"] = arg
    return j


def star(name, pos, size, color):
    points = []
    import math
    for i in range(10):
        r = 0.5 if i % 2 == 0 else 0.21
        a = math.pi / 2 + i * math.pi / 5
        points.append([round(r * math.cos(a), 4), round(r * math.sin(a), 4)])
    sprite = look(f"Menu/Star{size}{'On' if color == STAR_ON else 'Off'}", "polygon", color, (size, size),
                  width=0.05, points=points)
    return node(name, [rect(pos, (size, size)), image(sprite=sprite)])


PLAYER = ("#3A86FF", "#2F6FD6")
ENEMY = ("#D1495B", "#A93548")
FACE = "#FFE3C4"


def figure(name, pos, height, colours, facing=1, scared=False):
    """A standing character of the house look, built like the ragdoll: head, torso, arms and legs."""
    body, limbs = colours
    u = height / 170.0

    def part(part_name, shape, fill, size, at, rotation=0, outline=OUTLINE, width=0.035):
        sprite = look(f"Menu/Figure{part_name}{fill[1:]}{round(size[0])}x{round(size[1])}", shape, fill, size,
                      corner=min(size) / 2 if shape == "rounded" else None, outline=outline, width=width)
        j = node(part_name, [rect(at, size), image(sprite=sprite)])
        if rotation:
            j["transform"] = {"rotation": [0, 0, rotation]}
        return j

    head = 56 * u
    leg = (20 * u, 66 * u)
    arm = (18 * u, 58 * u)
    torso = (44 * u, 74 * u)
    eye = 8 * u
    f = facing
    parts = [
        part("LegBack", "rounded", limbs, leg, (-9 * u, -52 * u), 8 * f),
        part("ArmBack", "rounded", limbs, arm, (-14 * u * f, 2 * u), -24 * f),
        part("Torso", "rounded", body, torso, (0, -4 * u)),
        part("LegFront", "rounded", limbs, leg, (9 * u, -52 * u), -8 * f),
        part("ArmFront", "rounded", limbs, arm, (16 * u * f, 2 * u), 30 * f if not scared else 150 * f),
        part("Head", "circle", FACE, (head, head), (0, 58 * u)),
        part("EyeA", "circle", OUTLINE, (eye, eye), (6 * u * f, 62 * u), outline=None),
        part("EyeB", "circle", OUTLINE, (eye, eye), (18 * u * f, 62 * u), outline=None),
        part("Mouth", "circle" if scared else "rounded", OUTLINE,
             (10 * u, 10 * u) if scared else (14 * u, 4 * u), (12 * u * f, 46 * u), outline=None),
    ]
    return node(name, [rect(pos, (120 * u, height), anchor=(0.5, 0))], parts)


def box(name, pos, size):
    wood = look(f"Menu/Box{size}", "rounded", "#B07D4B", (size, size), 10, width=0.05)
    plank = look(f"Menu/Plank{size}", "rounded", "#8A5A2E", (size * 0.84, size * 0.14), 6, outline=None)
    return node(name, [rect(pos, (size, size), anchor=(0.5, 0)), image(sprite=wood)], [
        node("PlankTop", [rect((0, size * 0.22), (size * 0.84, size * 0.14)), image(sprite=plank)]),
        node("PlankLow", [rect((0, -size * 0.22), (size * 0.84, size * 0.14)), image(sprite=plank)]),
    ])


def street():
    """The floor's little scene: the player facing two scared enemies behind a box."""
    return node("Street", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                            "anchoredPosition": [0, 150], "sizeDelta": [0, 220]}], [
        figure("Player", (-330, 85), 170, PLAYER, 1),
        box("Box", (210, 0), 96),
        figure("EnemyNear", (320, 85), 170, ENEMY, -1, scared=True),
        figure("EnemyFar", (430, 85), 170, ENEMY, -1, scared=True),
    ])


def sky():
    bands = []
    step = 1.0 / SKY_BANDS
    for i in range(SKY_BANDS):
        t = i / (SKY_BANDS - 1)
        rgb = tuple(round(SKY_TOP[k] + (SKY_BOTTOM[k] - SKY_TOP[k]) * t) for k in range(3))
        top = 1.0 - i * step
        bands.append(node(f"Band{i}", [{"type": "RectTransform", "anchorMin": [0, round(top - step - 0.002, 4)],
                                         "anchorMax": [1, round(top, 4)], "sizeDelta": [0, 0]},
                                        image(hex_color(rgb))]))
    floor = node("Floor", [rect((0, 0), (0, 150), anchor=None, pivot=(0.5, 0)) | {
        "anchorMin": [0, 0], "anchorMax": [1, 0]}, image(FLOOR)],
        [node("Edge", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                        "anchoredPosition": [0, 0], "sizeDelta": [0, 8]}, image(OUTLINE)])])
    return node("Background", [rect(stretch=True)], bands + [floor, street()])


def logo():
    return node("Logo", [rect((0, -300), (1040, 210), anchor=(0.5, 1)), {"type": "MainMenuLogoNotchAdjustment"}], [
        label("Shadow", (0, -10), (1040, 210), 108, OUTLINE, value="TUMBLESTRIKE"),
        label("Word", (0, 0), (1040, 210), 108, "#FFFFFF", value="TUMBLESTRIKE"),
        label("Tagline", (0, -118), (1040, 60), 34, "#C9D6EE", key="MainMenu_Tagline"),
    ])


def pill(name, pos, size, children, op, anchor):
    face = look(f"Menu/Pill{size[0]}", "rounded", "#1B1B1FCC", size, size[1] // 2, outline=None)
    comps = [rect(pos, size, anchor=anchor), image(sprite=face, raycast=True), {"type": "Button"}]
    if op:
        comps[-1]["onClick"] = [op]
    return node(name, comps, children)


def coins_for_ads():
    path = f"{MENU}/TopBar/CoinsForAds"
    face = look("Menu/AdsPill", "rounded", "#FFFFFF", (200, 100), 50, width=0.04)
    play = look("Menu/AdsPlay", "polygon", "#FFFFFF", (30, 34), outline=None,
                points=[[-0.5, -0.5], [0.5, 0.0], [-0.5, 0.5]])
    return node("CoinsForAds", [
        rect((785, 0), (200, 100), anchor=(0, 0.5)), image(sprite=face, raycast=True),
        {"type": "Button", "normalColor": GREEN, "pressedColor": "#238048", "disabledColor": DISABLED,
         "onClick": [call(path, "CoinsForAdsButtonController", "OnButtonPressed")]},
        {"type": "CoinsForAdsButtonController", "CoinsAmount": f"{path}/Amount", "adsPrizes": [50, 100, 200]},
    ], [
        node("Play", [rect((-62, 0), (30, 34)), image(sprite=play)]),
        label("Amount", (22, 2), (120, 90), 44, "#FFFFFF", value="+50"),
    ])


def top_bar():
    gear = look("Menu/OptionsButton", "circle", BLUE, (124, 124), width=0.05)
    return node("TopBar", [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [0, 190]},
        {"type": "TopMenuBehaviour", "CoinButton": f"{MENU}/TopBar/Coins", "OptionsButton": f"{MENU}/TopBar/Options",
         "optionsPrefab": "Prefabs/UI/UI_OptionsPanel", "CoinsText": f"{MENU}/TopBar/Coins/Amount"},
        # The screen kit's downward mover keeps the bar clear of a notch.
        {"type": "WorldBeginNotchAdjustment"},
    ], [
        pill("Coins", (200, 0), (320, 110), [
            coin("Coin", (-104, 0), 84),
            label("Amount", (40, 2), (200, 100), 52, "#FFFFFF", value="0"),
            node("Plus", [rect((150, 0), (60, 60)), image(sprite=look("Menu/Plus", "circle", GREEN, (60, 60)))],
                 [label("Sign", (0, 3), (60, 60), 48, "#FFFFFF", value="+")]),
        ], None, (0, 0.5)),
        pill("Gems", (530, 0), (260, 110), [
            gem("Gem", (-76, 0), 76),
            label("Amount", (30, 2), (150, 100), 52, "#FFFFFF", value="0"),
        ], call(f"{MENU}/TopBar/Gems", "MoneyPanelController", "OpenIAPPanel"), (0, 0.5)) | {},
        coins_for_ads(),
        node("Options", [rect((-112, 0), (124, 124), anchor=(1, 0.5)), image(sprite=gear, raycast=True),
                         {"type": "Button"}],
             [label("Gear", (0, 4), (124, 124), 78, "#FFFFFF", value="⚙")]),
    ])


def with_money_panel(bar):
    gems = bar["children"][1]
    gems["components"].append({"type": "MoneyPanelController", "gemsText": f"{MENU}/TopBar/Gems/Amount"})
    # The coin and options buttons are wired by the top bar itself.
    return bar


def carousel():
    overrides = []
    for number, page, *_ in MODES:
        overrides.append({"path": f"Pages/Content/Page_{page}/Card/PlayButton", "components": [
            {"type": "Button", "onClick": [call(MENU, CONTROLLER, "OnPlayButtonPressed", number)]}]})
    return {"template": f"Prefabs/UI/{CAROUSEL}", "name": CAROUSEL, "overrides": overrides}


# The two big buttons leave the middle of their row to the achievements button.
BUTTON_SIZE = (340, 200)
BUTTON_X = 270
ACHIEVEMENTS_SCALE = 0.58


def menu_button(name, pos, icon_children, key, op):
    face = look("Menu/BigButton", "rounded", "#FFFFFF", BUTTON_SIZE, 40, width=0.035)
    return node(name, [
        rect(pos, BUTTON_SIZE), image(sprite=face, raycast=True),
        {"type": "Button", "normalColor": BLUE, "pressedColor": "#3357A8", "disabledColor": DISABLED,
         "onClick": [call(MENU, CONTROLLER, op)]},
    ], [
        dict(node("Icon", [rect((-92, 0), (130, 130))], icon_children), transform={"scale": [0.85, 0.85, 1]}),
        node("Label", [rect((66, 2), (190, 100))] + text("", 36, "#FFFFFF", key=key)),
    ])


def achievements_button():
    return {"template": "Prefabs/UI/Achievements/UI_AchievementsButton", "name": "Achievements",
            "transform": {"scale": [ACHIEVEMENTS_SCALE, ACHIEVEMENTS_SCALE, 1]},
            "components": [{"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [280, 280]}]}


def gym_backdrop():
    """The highlight behind the gym entry while the player is sent to the gym for the first time."""
    return dict(node("GymBG", [rect(stretch=True), image("#000000B3", raycast=True)]), active=False)


def gym_entry():
    """The gym button on the street between the player and the enemies; the menu removes it while the gym is
    switched off."""
    face = look("Menu/GymButton", "circle", COIN, (150, 150), width=0.05)
    dot = look("Menu/GymMark", "circle", "#D64545", (54, 54), width=0.05)
    return node("GymEntry", [rect((0, 230), (150, 150), anchor=(0.5, 0))], [
        node("GymButton", [rect((0, 0), (150, 150)), image(sprite=face, raycast=True),
                           {"type": "Button", "onClick": [call(MENU, CONTROLLER, "ShowGymPanel")]}], [
            label("Label", (0, 2), (150, 80), 44, OUTLINE, value="GYM"),
            dict(node("GymMark", [rect((56, 56), (54, 54)), image(sprite=dot)],
                      [label("Sign", (0, 3), (54, 54), 40, "#FFFFFF", value="!")]), active=False),
        ]),
    ])


def unlock_popup():
    return {"template": "Prefabs/UI/Achievements/UI_AchievementUnlockedPopUp", "name": "AchievementUnlocked"}


def buttons():
    ring = look("Menu/IconRing", "circle", "#FFFFFF33", (130, 130), outline=None)
    dots = []
    for i, (_, _, _, colour, _, _) in enumerate(MODES):
        dot = look(f"Menu/ModeDot{i}", "circle", colour, (44, 44), width=0.08)
        dots.append(node(f"Dot{i}", [rect(((i - 1) * 40, 0 if i != 1 else 20), (44, 44)), image(sprite=dot)]))
    modes_icon = [node("Ring", [rect((0, 0), (130, 130)), image(sprite=ring)])] + dots
    outfit_icon = [node("Ring", [rect((0, 0), (130, 130)), image(sprite=ring)]),
                   figure("Figure", (0, 65), 112, PLAYER, 1)]
    return node("Buttons", [rect((0, 470), (960, 220), anchor=(0.5, 0)), {"type": "CanvasGroup"}], [
        menu_button("Modes", (-BUTTON_X, 0), modes_icon, "MainMenu_Modes", "GameModeButtonClicked"),
        menu_button("Outfits", (BUTTON_X, 0), outfit_icon, "MainMenu_Outfits", "OnSkinsMenuButtonPressed"),
        achievements_button(),
    ])


def main_menu_scene():
    controller = {
        "type": CONTROLLER,
        "newLevelsSoonPrefab": "Prefabs/UI/UI_NewLevelsSoon",
        "gameModePanelPrefab": MODE_PANEL,
        "outfitsPanelPrefab": "Prefabs/UI/SkinsPanel/SkinsPanel",
        "outfitsPanelNotchPrefab": "Prefabs/UI/SkinsPanel/SkinsPanelNotchAdjusted",
        "levelPickerPrefab": "Prefabs/UI/UI_LevelPicker",
        "buttonsCanvasGroup": f"{MENU}/Buttons",
        "playButton": f"{MENU}/{CAROUSEL}/Pages/Content/Page_Standard/Card/PlayButton",
        "outfitsButton": f"{MENU}/Buttons/Outfits",
        "coinsForAdsButton": f"{MENU}/TopBar/CoinsForAds",
        "achievmentsButton": f"{MENU}/Buttons/Achievements",
        "gymButton": f"{MENU}/GymEntry/GymButton",
        "gymUI": "Prefabs/Gym/UI_Gym",
        "gymMark": f"{MENU}/GymEntry/GymButton/GymMark",
        "gymBG": f"{MENU}/GymBG",
    }
    root = node(MENU, [{"type": "Canvas", "sortingOrder": 0}, {"type": "CanvasScaler"},
                       {"type": "CanvasScalerMatchToAspectRation"}, controller],
                [sky(), logo(), carousel(), buttons(), with_money_panel(top_bar()), gym_backdrop(), gym_entry()])
    return {"objects": [root, unlock_popup()]}


# ---------------------------------------------------------------- mode panel

ENTRY = (920, 300)


def mode_entry(number, page, title_key, colour, icon, icon_size, y):
    path = f"Content/{page}"
    card = look("Menu/ModeCard", "rounded", "#FFFFFF", ENTRY, 44, width=0.03)
    badge = look("Menu/ModeBadge", "circle", OUTLINE, (210, 210), outline=None)
    ring = look(f"Menu/ModeRing{number}", "circle", colour, (190, 190), outline=None)
    face = look("Menu/ModeFace", "circle", "#2B3A55", (164, 164), outline=None)
    play = look("Menu/PlayPill", "rounded", GREEN, (200, 96), 48, width=0.05)
    locked = look("Menu/LockedPill", "rounded", "#E6E9EF", (230, 110), 55, outline=None)
    return node(page, [
        rect((0, y), ENTRY), image(sprite=card, raycast=True),
        {"type": "Button", "normalColor": "#FFFFFF", "pressedColor": "#E4E7EE", "disabledColor": "#D3D6DD",
         "onClick": [call(path, "GameModePanelButton", "ButtonClicked")]},
        {"type": "GameModePanelButton", "newLevelsSoonPrefab": "Prefabs/UI/UI_NewLevelsSoon",
         "mainPanel": path, "gameMode": number, "pickerPrefab": "Prefabs/UI/UI_LevelPicker",
         "allStarsText": f"{path}/Worlds", "starsToUnlockPanel": f"{path}/Locked",
         "starsToUnlockText": f"{path}/Locked/Needed"},
    ], [
        node("Badge", [rect((-320, 0), (210, 210)), image(sprite=badge)], [
            node("Ring", [rect((0, 0), (190, 190)), image(sprite=ring)]),
            node("Face", [rect((0, 0), (164, 164)), image(sprite=face)]),
            node("Icon", [rect((0, 0), icon_size), image(sprite=icon)]),
        ]),
        node("Title", [rect((-20, 52), (360, 150))] + text("", 50, OUTLINE, key=title_key, align=3)),
        node("Worlds", [rect((-130, -70), (140, 70))] + text("0/0", 44, MUTED, align=3), [
            node("Caption", [rect((140, -2), (160, 60))] + text("", 30, MUTED, key="ModePanel_Worlds", align=3)),
        ]),
        node("Play", [rect((320, 0), (200, 96)), image(sprite=play)],
             [label("Label", (0, 2), (200, 96), 44, "#FFFFFF", key="ModesCarousel_Play")]),
        node("Locked", [rect((305, 0), (230, 110)), image(sprite=locked)], [
            star("Star", (-62, 0), 72, STAR_OFF),
            label("Needed", (36, 2), (110, 90), 52, OUTLINE, value="0"),
            label("Caption", (0, -84), (260, 50), 26, MUTED, key="ModePanel_StarsNeeded"),
        ]),
    ])


MODE_BAR = "#2B3A55"


def mode_panel():
    back = look("Menu/BackButton", "circle", BLUE, (130, 130), width=0.05)
    counter = look("Menu/StarsPill", "rounded", "#1B1B1FCC", (260, 104), 52, outline=None)
    entries = [mode_entry(*m, y) for m, y in zip(MODES, (250, -90, -430))]
    return {
        "name": "UI_GameModePanel",
        "components": [
            {"type": "Canvas", "sortingOrder": 82}, {"type": "CanvasScaler"},
            {"type": "CanvasScalerMatchToAspectRation"},
            {"type": "GameModePanelController", "ShadowPanel": "Shadow", "ScalableContent": "Content",
             "TopPanel": "TopBar"},
        ],
        "children": [
            node("Shadow", [rect(stretch=True), {"type": "CanvasGroup"}],
                 [node("Backdrop", [rect(stretch=True), image("#1F2A40", raycast=True)])]),
            node("Content", [rect(stretch=True)], [
                label("Heading", (0, 510), (900, 80), 40, "#C9D6EE", key="ModePanel_Hint"),
            ] + entries),
            # The bar slides in as a whole; with a notch its face drops below it over a strip of its colour.
            node("TopBar", [
                {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                 "anchoredPosition": [0, 0], "sizeDelta": [0, 230]},
            ], [
                dict(node("NotchStrip", [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                          "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 90]},
                                         image(MODE_BAR)]), active=False),
                node("Bar", [rect(stretch=True), image(MODE_BAR),
                             {"type": "LevelPickerNotchAdjustment", "notchAdjustmentImage": "TopBar/NotchStrip"}], [
                    node("Edge", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                                   "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [0, 8]},
                                  image(OUTLINE)]),
                    node("Back", [rect((110, -10), (130, 130), anchor=(0, 0.5)), image(sprite=back, raycast=True),
                                  {"type": "Button",
                                   "onClick": [call(".", "GameModePanelController", "OnBackAction")]}],
                         [label("Arrow", (-4, 4), (130, 130), 72, "#FFFFFF", value="←")]),
                    node("Title", [rect((-50, -10), (480, 120))] + text("", 56, "#FFFFFF", key="ModePanel_Title")),
                    node("Stars", [rect((-160, -10), (250, 104), anchor=(1, 0.5)), image(sprite=counter),
                                   {"type": "ModeStarsCounter", "starsText": "TopBar/Bar/Stars/Count",
                                    "gameModesToSearch": [m[0] for m in MODES]}], [
                        star("Star", (-76, 2), 70, STAR_ON),
                        label("Count", (34, 2), (160, 90), 48, "#FFFFFF", value="0/0"),
                    ]),
                ]),
            ]),
        ],
    }


# ---------------------------------------------------------------- intro panels

JUDGE = ("#2B2D42", "#1F2033")
WORLD_PICTURES = ["WorldLooks/Backgrounds/Warehouse", "WorldLooks/Backgrounds/Rooftops",
                  "WorldLooks/Backgrounds/Laboratory", "WorldLooks/Backgrounds/Desert",
                  "WorldLooks/Backgrounds/NightCity"]


def overlay_canvas(order):
    return [{"type": "Canvas", "sortingOrder": order}, {"type": "CanvasScaler"},
            {"type": "CanvasScalerMatchToAspectRation"}]


def level_info_panel():
    badge = look("Menu/LevelBadge", "circle", "#1B1B1FB3", (420, 420), outline=None)
    return {
        "name": "UI_LevelInfoPanel",
        "components": overlay_canvas(95) + [
            {"type": "LevelInfoPanel", "levelIdText": "Shadow/Badge/Number", "worldsVisuals": "WorldLooks/WorldsVisuals",
             "ShadowPanel": "Shadow", "Referee": "Shadow/Referee", "levelStartSound": "Sound"},
            # The panel's own timeline: the texts and picture first, the swing and fade a moment later.
            {"type": "Animator", "controllerPath": "Prefabs/UI/LevelInfoAnimator"},
        ],
        "children": [
            node("Shadow", [rect(stretch=True), {"type": "CanvasGroup"},
                            image(sprite=WORLD_PICTURES[0], raycast=True)], [
                node("Dim", [rect(stretch=True), image("#0000004D")]),
                node("Badge", [rect((0, 160), (420, 420)), image(sprite=badge)], [
                    label("Caption", (0, 120), (400, 80), 56, "#FFE066", key="LevelInfo_Level"),
                    label("Number", (0, -20), (400, 240), 200, "#FFFFFF", value="1"),
                ]),
                node("Spot", [rect((0, -330), (380, 380)), image("#FFFFFF2E", sprite=look("Menu/Spot", "circle", "#FFFFFF", (380, 380), outline=None))]),
                node("Referee", [rect((0, -330), (240, 340))], [figure("Judge", (0, 0), 300, JUDGE, 1) | {
                    "components": [rect((0, 0), (212, 300))]}]),
            ]),
            node("Sound", [{"type": "AudioSource", "clip": "Sounds/LevelStart", "outputGroup": "Effects"}]),
        ],
    }


def level_info_animator():
    return {"default": "Show", "parameters": [], "states": [{"name": "Show", "clip": {
        "name": "Show", "length": 1.2, "loop": False, "curves": [],
        "events": [{"time": 0.01, "function": "Initialize"},
                   {"time": 0.02, "function": "AnimatePanel", "float": 0.6}]}}], "transitions": []}


def world_begin_panel():
    frame = look("Menu/WorldFrame", "rounded", "#F7F7F9", (760, 560), 40, width=0.05)
    halo = look("Menu/WorldHalo", "circle", "#FFFFFF", (1300, 1300), outline=None)
    ribbon = look("Menu/WorldRibbon", "rounded", BLUE, (520, 110), 55, width=0.05)
    return {
        "name": "UI_WorldBegin",
        "components": overlay_canvas(96) + [
            {"type": "UI_WorldBegin", "worldIdText": "Ribbon/Number", "worldNameText": "Name",
             "worldImage": "Picture/Image", "worldImages": WORLD_PICTURES},
            {"type": "WorldBeginAnimation", "texts": ["Ribbon/Number", "Name"], "backgroundImage": "Background",
             "gridImage": "Halo", "generalImage": "Picture",
             "backgroundStartColor": "#14213D", "backgroundEndColor": "#2B3A55",
             "gridStartColor": "#FFFFFF00", "gridEndColor": "#FFFFFF14",
             "generalAnimationTime": 1, "lightAnimationTime": 1, "lightDelay": 0.5,
             "textAnimationTime": 0.5, "textAnimationDelay": 0.6},
        ],
        "children": [
            node("Background", [rect(stretch=True), image("#14213D", raycast=True)]),
            node("Halo", [rect((0, 160), (1300, 1300)), image("#FFFFFF00", sprite=halo)]),
            node("Picture", [rect((0, 180), (760, 560)), image(sprite=frame)],
                 [node("Image", [rect((0, 0), (712, 512)), image(sprite=WORLD_PICTURES[0])])]),
            node("Ribbon", [rect((0, -200), (520, 110)), image(sprite=ribbon)],
                 [label("Number", (0, 2), (500, 100), 56, "#FFFFFF", value="World 1")]),
            label("Name", (0, -340), (1000, 130), 88, "#FFFFFF", value=""),
        ],
    }


def main():
    kit.write(SCENES / "MainMenu.json", main_menu_scene())
    kit.write(PREFABS / "UI_GameModePanel.json", mode_panel())
    kit.write(PREFABS / "UI_LevelInfoPanel.json", level_info_panel())
    kit.write(PREFABS / "LevelInfoAnimator.json", level_info_animator())
    kit.write(PREFABS / "UI_WorldBegin.json", world_begin_panel())
    for name, j in kit.LOOK_FILES.items():
        path = kit.LOOKS / (name + ".json")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(j) + "\n")


if __name__ == "__main__":
    main()
