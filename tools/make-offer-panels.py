#!/usr/bin/env python3
"""Writes the offer panels (ads discount, skin offer, extra money), the spare level widgets (round timer,
hearts, kill counter, world label) and the flat looks they draw with. Run from anywhere:
tools/make-offer-panels.py."""
import importlib.util
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
_source = importlib.util.spec_from_file_location("menu_panels", ROOT / "tools" / "make-menu-panels.py")
kit = importlib.util.module_from_spec(_source)
_source.loader.exec_module(kit)
PREFABS = ROOT / "data" / "Resources" / "Prefabs" / "UI"
LOOKS = ROOT / "data" / "Looks" / "UI"

OUTLINE, CARD, GREEN, BLUE, RED = kit.OUTLINE, kit.CARD, kit.GREEN, kit.BLUE, kit.RED
COIN, COIN_RIM, BACKDROP = kit.COIN, kit.COIN_RIM, kit.BACKDROP
ORANGE = "#E07A1F"
GREY_TEXT = "#5A5F6B"

# The look and rect helpers are the menu panels' own: one copy serves every panel generator.
LOOK_FILES = kit.LOOK_FILES
look, rect = kit.look, kit.rect


def image(color="#FFFFFF", sprite=None, raycast=False, **extra):
    j = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        j["sprite"] = sprite
    j.update(extra)
    return j


def text(value="", size=36, color=OUTLINE, bold=True, key=None, lines=False):
    comps = [{"type": "Text", "text": value, "fontSize": size, "bold": bold, "alignment": 4,
              "color": color, "raycastTarget": False}]
    if key:
        t = {"type": "GetTranslatedText", "sectionName": key}
        if lines:
            t["withNewLines"] = True
        comps.append(t)
    return comps


def node(name, components, children=None, active=True):
    j = {"name": name, "components": components}
    if not active:
        j["active"] = False
    if children:
        j["children"] = children
    return j


def label(name, pos, size, font, color=OUTLINE, key=None, value="", lines=False):
    return node(name, [rect(pos, size)] + text(value, font, color, key=key, lines=lines))


def on_click(op_type, op):
    return {"type": "Button", "onClick": [{"target": ".", "type": op_type, "op": op}]}


def overlay_canvas(extra):
    # Above the HUD (50) and the end panels, like the other pop-ups.
    return [{"type": "Canvas", "sortingOrder": 90}, {"type": "CanvasScaler"},
            {"type": "CanvasScalerMatchToAspectRation"}, {"type": "CanvasGroup"}] + extra


def backdrop():
    return node("Backdrop", [rect(stretch=True), image(BACKDROP, raycast=True)])


def ribbon(name, pos, width, key, color=BLUE):
    face = look(f"Offers/Ribbon{width}{color[1:]}", "rounded", color, (width, 130), 65, width=0.05)
    return node(name, [rect(pos, (width, 130)), image(sprite=face)],
                [label("Title", (0, 2), (width - 40, 120), 64, "#FFFFFF", key=key)])


def close_button(op_type, pos):
    circle = look("Offers/CloseButton", "circle", RED, (120, 120), width=0.05)
    return node("CloseButton", [rect(pos, (120, 120), anchor=(1, 1)), image(sprite=circle, raycast=True),
                                on_click(op_type, "OnBackAction")],
                [label("Cross", (0, 4), (120, 120), 64, "#FFFFFF", value="✕")])


def wide_button(name, pos, color, op_type, op, key, icon=False, size=(620, 150)):
    face = look(f"Offers/Button{size[0]}{color[1:]}", "rounded", color, size, 40, width=0.05)
    children = [label("Label", (30 if icon else 0, 2), (size[0] - 160, 120), 56, "#FFFFFF", key=key)]
    if icon:
        children.insert(0, node("Play", [rect((-size[0] / 2 + 90, 0), (46, 52)),
                                         image(sprite="UI/Chests/PlayIcon")]))
    return node(name, [rect(pos, size), image(sprite=face, raycast=True), on_click(op_type, op)],
                children)


def coin(name, pos, diameter):
    face = look(f"Offers/Coin{diameter}", "circle", COIN, (diameter, diameter), width=0.04)
    rim = look(f"Offers/CoinRim{diameter}", "circle", COIN_RIM, (diameter * 0.62, diameter * 0.62), outline=None)
    return node(name, [rect(pos, (diameter, diameter)), image(sprite=face)],
                [node("Rim", [rect((0, 0), (diameter * 0.62, diameter * 0.62)), image(sprite=rim)])])


# ---------------------------------------------------------------- ads-discount panel

def discount_panel():
    card = look("Offers/DiscountCard", "rounded", CARD, (900, 880), 48)
    badge = look("Offers/DiscountBadge", "circle", RED, (250, 250), width=0.05)
    pill = look("Offers/TimerPill", "rounded", OUTLINE, (520, 140), 70, outline=None)
    return {
        "name": "UI_AdsDiscountPanel",
        "components": overlay_canvas([
            # The offer runs on real time, so its fades do too.
            {"type": "CanvasPanelAnimation", "content": "Card", "visibleAnchoredPosition": [0, -20],
             "hidedAnchoredPosition": [0, -120], "destroyOnHide": True, "ignoreTimeScale": True},
            {"type": "UI_AdsDiscountPanel", "discountTimes": "Offers/AdsDiscountTimes", "timer": "Card/Timer"},
        ]),
        "children": [
            backdrop(),
            node("Card", [rect((0, -20), (900, 880)), image(sprite=card, raycast=True)], [
                ribbon("Ribbon", (0, 440), 620, "Discount_Title"),
                node("Badge", [rect((0, 220), (250, 250)), image(sprite=badge)],
                     [label("Amount", (0, 2), (240, 120), 84, "#FFFFFF", value="-50%")]),
                label("Offer", (0, 10), (820, 130), 48, OUTLINE, key="Discount_Offer", lines=True),
                label("EndsIn", (0, -120), (820, 60), 36, GREY_TEXT, key="Discount_EndsIn"),
                node("Timer", [rect((0, -240), (520, 140)), image(sprite=pill), {"type": "CountdownTimer",
                                                                              "coundownText": "Card/Timer/Time"}],
                     [label("Time", (0, 2), (500, 130), 88, "#FFFFFF", value="00:00")]),
                close_button("UI_AdsDiscountPanel", (-30, -30)),
            ]),
        ],
    }


def discount_times():
    return {"discountsTimes": [{"Seconds": 600}, {"Seconds": 1800}, {"Seconds": 3600}]}


# ---------------------------------------------------------------- unlock-skin panel

def skin_offer_panel():
    card = look("Offers/SkinCard", "rounded", CARD, (900, 1180), 48)
    stage = look("Offers/SkinStage", "rounded", "#DDE6F7", (420, 440), 40, outline=None)
    star = look("Offers/Star", "polygon", COIN, (90, 90), width=0.05, points=star_points())
    no_thanks = node("NoThanks", [rect((0, -520), (420, 90)), image("#00000000", raycast=True),
                                  on_click("UI_UnlockSkinWithStarsPanel", "OnNextButtonPressed")],
                     [label("Label", (0, 0), (420, 90), 40, GREY_TEXT, key="SkinOffer_NoThanks")])
    return {
        "name": "UI_UnlockSkinWithStarsPanel",
        "components": overlay_canvas([
            {"type": "CanvasPanelAnimation", "content": "Card", "visibleAnchoredPosition": [0, -20],
             "hidedAnchoredPosition": [0, -120]},
            {"type": "UI_UnlockSkinWithStarsPanel", "panelAnimation": ".", "noThanksButton": "Card/NoThanks",
             "skinIcon": "Card/Stage/Icon"},
        ]),
        "children": [
            backdrop(),
            node("Card", [rect((0, -20), (900, 1180)), image(sprite=card, raycast=True)], [
                ribbon("Ribbon", (0, 590), 620, "SkinOffer_Title"),
                node("Stage", [rect((0, 240), (420, 440)), image(sprite=stage)], [
                    node("Icon", [rect((0, -10), (210, 300)), image()]),
                ]),
                # Stars beside the stage, never over the outfit.
                node("Stars", [rect((0, 240), (820, 440))], [
                    node("LeftHigh", [rect((-310, 90), (90, 90)), image(sprite=star)]),
                    node("LeftLow", [rect((-280, -60), (60, 60)), image(sprite=star)]),
                    node("RightHigh", [rect((310, 90), (90, 90)), image(sprite=star)]),
                    node("RightLow", [rect((280, -60), (60, 60)), image(sprite=star)]),
                ]),
                wide_button("UnlockButton", (0, -110), GREEN, "UI_UnlockSkinWithStarsPanel", "UnlockSkin",
                            "SkinOffer_Unlock"),
                wide_button("WatchAdButton", (0, -300), BLUE, "UI_UnlockSkinWithStarsPanel", "WatchAd",
                            "SkinOffer_WatchAd", icon=True),
                no_thanks,
            ]),
        ],
    }


def star_points():
    import math
    points = []
    for i in range(10):
        r = 0.5 if i % 2 == 0 else 0.21
        a = math.pi / 2 + i * math.pi / 5
        points.append([round(r * math.cos(a), 3), round(r * math.sin(a) - 0.04, 3)])
    return points


# ---------------------------------------------------------------- extra-money offer

STEP_COLORS = [GREEN, BLUE, ORANGE]
MULTIPLIERS = [2, 3, 5]


def claim_button(index):
    color = STEP_COLORS[index]
    face = look(f"Offers/Claim{color[1:]}", "rounded", color, (620, 160), 44, width=0.05)
    return node(f"Claim{index}", [rect((0, 0), (620, 160)), image(sprite=face, raycast=True),
                                  on_click("UI_ExtraMoneyPanel", "OnClaimPressed")], [
        node("Play", [rect((-220, 0), (46, 52)), image(sprite="UI/Chests/PlayIcon")]),
        label("Label", (-30, 2), (300, 120), 56, "#FFFFFF", key="ExtraMoney_Claim"),
        label("Multiplier", (180, 2), (160, 120), 72, "#FFFFFF", value=f"x{MULTIPLIERS[index]}"),
    ], active=False)


def extra_money_panel():
    card = look("Offers/MoneyCard", "rounded", CARD, (900, 1120), 48)
    banner = look("Offers/MoneyBanner", "rounded", "#FFFFFF", (700, 130), 40, width=0.05)
    return {
        "name": "UI_ExtraMoneyPanel",
        "components": overlay_canvas([
            {"type": "UI_ExtraMoneyPanelAnimation", "canvasGroup": ".", "CongratsLabel": "Card/Congrats",
             "ExtraMoneyLabel": "Card/ExtraMoney", "NextButton": "Card/Next", "LoseItButton": "Card/LoseIt"},
            {"type": "UI_ExtraMoneyPanel", "panelAnimation": ".", "extraMoneyText": "Card/ExtraMoney",
             "coinsAmount": "Card/Coins/Amount",
             "ClaimButtons": [f"Card/Next/Claim{i}" for i in range(3)],
             "MultiplierList": MULTIPLIERS, "TextColors": STEP_COLORS},
        ]),
        "children": [
            backdrop(),
            node("Card", [rect((0, -20), (900, 1120)), image(sprite=card, raycast=True)], [
                ribbon("Congrats", (0, 560), 620, "ExtraMoney_Congrats", color=GREEN),
                node("ExtraMoney", [rect((0, 360), (700, 130)), image(sprite=banner)],
                     [label("Title", (0, 2), (680, 120), 60, "#FFFFFF", key="ExtraMoney_Title")]),
                node("Coins", [rect((0, 170), (600, 150))], [
                    coin("Coin", (-170, 0), 120),
                    label("Amount", (70, 2), (360, 140), 96, OUTLINE, value="+ 0"),
                ]),
                label("Hint", (0, 20), (820, 110), 38, GREY_TEXT, key="ExtraMoney_Hint", lines=True),
                node("Next", [rect((0, -190), (620, 160))], [claim_button(i) for i in range(3)]),
                node("LoseIt", [rect((0, -420), (420, 90)), {"type": "CanvasGroup"}, image("#00000000", raycast=True),
                                {"type": "Button", "interactable": False,
                                 "onClick": [{"target": ".", "type": "UI_ExtraMoneyPanel", "op": "OnLoseItPressed"}]}],
                     [label("Label", (0, 0), (420, 90), 40, GREY_TEXT, key="ExtraMoney_LoseIt")]),
            ]),
        ],
    }


# ---------------------------------------------------------------- spare level widgets

def timer_widget():
    slot = look("Offers/TimerSlot", "circle", "#3E4658", (220, 220), width=0.04)
    fill = look("Offers/TimerFill", "circle", "#FFFFFF", (200, 200), outline=None)
    face = look("Offers/TimerFace", "circle", CARD, (150, 150), width=0.03)
    return node("UI_Timer", [rect((0, 0), (220, 220)),
                             {"type": "UI_Timer", "fillCircle": "Circle", "circleFull": GREEN, "circleHalf": COIN,
                              "circleEmpty": "#E63946"}], [
        node("Slot", [rect((0, 0), (220, 220)), image(sprite=slot)]),
        node("Circle", [rect((0, 0), (200, 200)),
                        image(GREEN, sprite=fill, imageType=1, fillMethod=2, fillOrigin=2, fillAmount=1)], [
            node("Face", [rect((0, 0), (150, 150)), image(sprite=face)]),
            label("Seconds", (0, 2), (150, 100), 64, OUTLINE, value="0<size=40>s</size>"),
        ]),
    ])


def heart_widget():
    return node("UI_Heart", [rect((0, 0), (90, 84)), image(sprite="UI/HudHeartSlot"),
                             {"type": "UI_Heart", "heartImage": "Heart"}], [
        node("Spent", [rect((0, 0), (80, 72)), image(sprite="UI/HudHeartSpent")]),
        node("Heart", [rect((0, 0), (80, 72)), image(sprite="UI/HudHeart")]),
    ])


def lifes_widget():
    return node("UI_CharacterLifes", [rect((0, 0), (420, 100)),
                                      {"type": "UI_CharacterLifes", "lifePrefab": "Prefabs/UI/Widgets/UI_Heart",
                                       "lifesListTransform": "List"}], [
        node("List", [rect((0, 0), (420, 100)),
                      {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": 4}]),
    ])


def kills_widget():
    pill = look("Offers/WidgetPill", "rounded", "#1B1B1FB3", (300, 100), 50, outline=None)
    head = look("Offers/KillHead", "circle", "#D1495B", (64, 64), width=0.06)
    return node("UI_EnemiesKilledCount", [rect((0, 0), (300, 100)), image(sprite=pill),
                                          {"type": "UI_EnemiesKilledCount", "enemiesKilledText": "Count"}], [
        node("Head", [rect((-95, 0), (64, 64)), image(sprite=head)],
             [label("Eyes", (0, 2), (64, 64), 28, OUTLINE, value="× ×")]),
        label("Count", (40, 2), (190, 90), 56, "#FFFFFF", value="0/0"),
    ])


def level_number_widget():
    pill = look("Offers/LevelPill", "rounded", "#1B1B1FB3", (340, 100), 50, outline=None)
    return node("UI_LevelNumber", [rect((0, 0), (340, 100)), image(sprite=pill), {"type": "UI_LevelNumber"}], [
        label("Label", (0, 2), (320, 90), 48, "#FFFFFF", value=""),
    ])


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def main():
    write(PREFABS / "UI_AdsDiscountPanel.json", discount_panel())
    write(ROOT / "data" / "Resources" / "Offers" / "AdsDiscountTimes.json", discount_times())
    write(PREFABS / "UI_UnlockSkinWithStarsPanel.json", skin_offer_panel())
    write(PREFABS / "UI_ExtraMoneyPanel.json", extra_money_panel())
    write(PREFABS / "Widgets" / "UI_Timer.json", timer_widget())
    write(PREFABS / "Widgets" / "UI_Heart.json", heart_widget())
    write(PREFABS / "Widgets" / "UI_CharacterLifes.json", lifes_widget())
    write(PREFABS / "Widgets" / "UI_EnemiesKilledCount.json", kills_widget())
    write(PREFABS / "Widgets" / "UI_LevelNumber.json", level_number_widget())
    for name, j in LOOK_FILES.items():
        (LOOKS / (name + ".json")).parent.mkdir(parents=True, exist_ok=True)
        (LOOKS / (name + ".json")).write_text(json.dumps(j) + "\n")


if __name__ == "__main__":
    main()
