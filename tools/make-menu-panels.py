#!/usr/bin/env python3
"""Writes the outfits panel, its skin button, the in-level skins button and the coin shop (each panel with
its notch variant), and the flat looks they draw with. Run from anywhere: tools/make-menu-panels.py."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
PREFABS = ROOT / "data" / "Resources" / "Prefabs" / "UI"
LOOKS = ROOT / "data" / "Looks" / "UI"

OUTLINE = "#1B1B1F"
CARD = "#F7F7F9"
GREEN = "#2DA05A"
BLUE = "#4169C8"
RED = "#D64545"
DISABLED = "#B8BCC6"
COIN = "#FFC300"
COIN_RIM = "#FFE066"
GEM = "#4CC9F0"
BACKDROP = "#0000008C"
# Upper inset of the notch variants: everything near the top moves down by it.
NOTCH_DROP = 90

LOOK_FILES = {}


def look(name, shape, fill, size, corner=None, outline=OUTLINE, width=0.04, points=None):
    j = {"shape": shape, "fill": fill, "size": [round(size[0] / 100, 3), round(size[1] / 100, 3)]}
    if corner is not None:
        j["cornerRadius"] = corner / 100
    if outline:
        j["outline"] = outline
        j["outlineWidth"] = width
    if points:
        j["points"] = points
    LOOK_FILES[name] = j
    return "UI/" + name


def rect(pos=(0, 0), size=(100, 100), anchor=None, pivot=None, stretch=False):
    j = {"type": "RectTransform"}
    if stretch:
        j.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
        return j
    if anchor:
        j["anchorMin"] = list(anchor)
        j["anchorMax"] = list(anchor)
    if pivot:
        j["pivot"] = list(pivot)
    j["anchoredPosition"] = list(pos)
    j["sizeDelta"] = list(size)
    return j


def image(color="#FFFFFF", sprite=None, raycast=False):
    j = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        j["sprite"] = sprite
    return j


def text(value="", size=36, color=OUTLINE, bold=True, key=None, align=4):
    comps = [{"type": "Text", "text": value, "fontSize": size, "bold": bold, "alignment": align,
              "color": color, "raycastTarget": False}]
    if key:
        comps.append({"type": "GetTranslatedText", "sectionName": key})
    return comps


def node(name, components, children=None):
    j = {"name": name, "components": components}
    if children:
        j["children"] = children
    return j


def label(name, pos, size, font, color=OUTLINE, key=None, value=""):
    return node(name, [rect(pos, size)] + text(value, font, color, key=key))


def coin(name, pos, diameter):
    face = look(f"Shop/Coin{diameter}", "circle", COIN, (diameter, diameter), width=0.03)
    rim = look(f"Shop/CoinRim{diameter}", "circle", COIN_RIM, (diameter * 0.62, diameter * 0.62), outline=None)
    return node(name, [rect(pos, (diameter, diameter)), image(sprite=face)],
                [node("Rim", [rect((0, 0), (diameter * 0.62, diameter * 0.62)), image(sprite=rim)])])


def close_button(op_type, pos, notch_mover):
    circle = look("Outfits/CloseButton", "circle", RED, (120, 120), width=0.05)
    comps = [rect(pos, (120, 120), anchor=(1, 1)), image(sprite=circle, raycast=True),
             {"type": "Button", "onClick": [{"target": ".", "type": op_type, "op": "OnBackAction"}]}]
    if notch_mover:
        comps.append({"type": "SkinsPanelCloseButtonNotchAdjustment"})
    return node("CloseButton", comps, [label("Cross", (0, 4), (120, 120), 64, "#FFFFFF", value="✕")])


# ---------------------------------------------------------------- outfits panel

CELL = (280, 370)


def outfit_button():
    backgrounds = {
        "lockedBackground": look("Outfits/SlotLocked", "rounded", "#E6E9EF", CELL, 28),
        "notEnoughMoneyBackground": look("Outfits/SlotNoMoney", "rounded", "#D3D6DD", CELL, 28),
        "unlockedBackground": look("Outfits/SlotOwned", "rounded", "#FFFFFF", CELL, 28),
        "activeBackground": look("Outfits/SlotWorn", "rounded", "#DDF2E4", CELL, 28, outline=GREEN, width=0.1),
    }
    price_ok = look("Outfits/PriceEnough", "rounded", GREEN, (230, 76), 38)
    price_lack = look("Outfits/PriceLack", "rounded", DISABLED, (230, 76), 38)
    coin_grey = look("Outfits/CoinGrey", "circle", "#8D8D8D", (52, 52), width=0.03)
    coin_ok = look("Shop/Coin52", "circle", COIN, (52, 52), width=0.03)
    mark = look("Outfits/QuestionBadge", "circle", "#FFFFFF", (96, 96), width=0.04)
    component = {
        "type": "UI_OutfitButton",
        "questionMarkImage": "Icon/QuestionMark",
        "backgroundImage": ".",
        "iconImage": "Icon",
        "coinImage": "PricePanel/Coin",
        "button": ".",
        "pricePanel": "PricePanel",
        "priceText": "PricePanel/Price",
        "enoughMoneyPriceBack": price_ok,
        "lackMoneyPriceBack": price_lack,
        "coinNormal": coin_ok,
        "coinGrey": coin_grey,
        "skinPreviewLockedEnoughMoney": "#5A5F6B",
        "skinPreviewLockedLackMoney": "#9A9FAA",
        "priceTextEnoughMoney": "#FFFFFF",
        "priceTextLackMoney": "#5A5F6B",
        "questionMarkEnoughMoney": BLUE,
        "questionMarkLackMoney": "#8D8D8D",
    }
    component.update(backgrounds)
    return {
        "name": "OutfitButton",
        "components": [
            rect((0, 0), CELL), image(sprite=backgrounds["lockedBackground"], raycast=True),
            {"type": "Button", "onClick": [{"target": ".", "type": "UI_OutfitButton", "op": "OnOutfitSelected"}]},
            component,
        ],
        "children": [
            node("Icon", [rect((0, 40), (140, 200)), image()], [
                node("QuestionMark", [rect((0, 0), (96, 96)), image(sprite=mark)],
                     [label("Sign", (0, 2), (96, 96), 60, "#FFFFFF", value="?")]),
            ]),
            node("PricePanel", [rect((0, -128), (230, 76)), image(sprite=price_ok)], [
                node("Coin", [rect((-70, 0), (52, 52)), image(sprite=coin_ok)]),
                label("Price", (26, 0), (140, 70), 38, "#FFFFFF", value="0"),
            ]),
        ],
    }


def outfits_panel(notch):
    drop = NOTCH_DROP if notch else 0
    card = look("Outfits/Card", "rounded", CARD, (960, 1000), 48)
    ribbon = look("Outfits/Ribbon", "rounded", BLUE, (560, 130), 65, width=0.05)
    viewport_h = 2 * CELL[1] + 40
    return {
        "name": "SkinsPanelNotchAdjusted" if notch else "SkinsPanel",
        "components": [
            {"type": "Canvas", "sortingOrder": 80}, {"type": "CanvasScaler"},
            {"type": "CanvasScalerMatchToAspectRation"}, {"type": "CanvasGroup"},
            {"type": "CanvasPanelAnimation", "content": "Card", "destroyOnHide": True},
            {"type": "UI_OutfitsPanel", "contentRect": "Card/Viewport/Content",
             "outfitButtonPrefab": "Prefabs/UI/SkinsPanel/OutfitButton"},
        ],
        "children": [
            node("Backdrop", [rect(stretch=True), image(BACKDROP, raycast=True)]),
            node("Card", [rect((0, -40 - drop), (960, 1000)), image(sprite=card, raycast=True)], [
                node("Ribbon", [rect((0, 500), (560, 130)), image(sprite=ribbon)],
                     [label("Title", (0, 2), (540, 120), 64, "#FFFFFF", key="Outfits_Title")]),
                label("Hint", (0, 385), (860, 60), 32, "#5A5F6B", key="Outfits_Hint"),
                node("Viewport", [rect((0, -60), (900, viewport_h)), image("#00000000", raycast=True),
                                  {"type": "RectMask"},
                                  {"type": "ScrollRect", "content": "Card/Viewport/Content", "viewport": "Card/Viewport",
                                   "horizontal": False, "vertical": True}], [
                    node("Content", [rect((0, 0), (900, viewport_h), anchor=(0.5, 1), pivot=(0.5, 1)),
                                     {"type": "GridLayoutGroup", "cellSize": list(CELL), "spacing": [30, 30],
                                      "constraint": 1, "constraintCount": 3, "childAlignment": 1,
                                      "padding": {"left": 0, "right": 0, "top": 10, "bottom": 10}},
                                     {"type": "ContentSizeFitter", "verticalFit": 1}]),
                ]),
                close_button("UI_OutfitsPanel", (-40, -40), True),
            ]),
        ],
    }


def skins_button_in_level():
    face = look("Outfits/LevelButton", "rounded", BLUE, (170, 170), 40, width=0.05)
    badge = look("Outfits/CountBadge", "rounded", OUTLINE, (150, 56), 28, outline=None)
    return {
        "name": "SkinsButton",
        "components": [
            # Low on the right, over the ground band every level keeps free, with its count clear of the
            # banner advertisement along the bottom.
            rect((0, 0), (230, 230), anchor=(1, 0.145), pivot=(1, 0.5)),
            image("#00000000", raycast=True),
            {"type": "Button", "onClick": [{"target": ".", "type": "SkinsButton", "op": "OnButtonPressed"}]},
            {"type": "SkinsButton", "buttonTransform": ".", "SkinsCountText": "Face/Badge/Count"},
        ],
        "children": [
            node("Face", [rect((-30, 20), (170, 170)), image(sprite=face)], [
                node("Icon", [rect((0, 14), (84, 120)), image(sprite="Skins/Icons/Default")]),
                node("Badge", [rect((0, -86), (150, 56)), image(sprite=badge)],
                     [label("Count", (0, 0), (150, 56), 34, "#FFFFFF", value="0/0")]),
            ]),
        ],
    }


# ---------------------------------------------------------------- coin shop

# Paths from the panel root, as template references are written.
GEMS_BUTTON = "Content/Sheet/GemsOffer/WatchButton"
COINS_BUTTON = "Content/Sheet/CoinsOffer/WatchButton"

def gem(name, pos, size):
    points = [[-0.5, 0.2], [-0.25, 0.5], [0.25, 0.5], [0.5, 0.2], [0.0, -0.5]]
    sprite = look(f"Shop/Gem{size}", "polygon", GEM, (size, size), width=0.03, points=points)
    return node(name, [rect(pos, (size, size)), image(sprite=sprite)])


def watch_button(name, pos, extra_components, children_extra=()):
    pill = look("Shop/WatchButton", "rounded", GREEN, (300, 120), 60, width=0.04)
    play = look("Shop/PlayIcon", "polygon", "#FFFFFF", (40, 44), outline=None,
                points=[[-0.5, -0.5], [0.5, 0.0], [-0.5, 0.5]])
    comps = [rect(pos, (300, 120)), image(sprite=pill, raycast=True)] + extra_components
    return node(name, comps, [
        node("Play", [rect((-92, 0), (40, 44)), image(sprite=play)]),
        label("Label", (26, 2), (200, 100), 44, "#FFFFFF", key="Shop_Watch"),
    ] + list(children_extra))


def offer_card(name, pos, icon, title_key, amount_node, button):
    card = look("Shop/OfferCard", "rounded", "#FFFFFF", (880, 220), 36)
    return node(name, [rect(pos, (880, 220)), image(sprite=card)], [
        icon,
        node("Title", [rect((-80, 38), (380, 64))] + text("", 40, OUTLINE, key=title_key, align=3)),
        amount_node,
        button,
    ])


def iap_panel(notch):
    drop = NOTCH_DROP if notch else 0
    sheet = look("Shop/Sheet", "rounded", CARD, (1000, 1120), 48)
    ribbon = look("Shop/Ribbon", "rounded", BLUE, (560, 130), 65, width=0.05)
    balance = look("Shop/Balance", "rounded", OUTLINE, (520, 130), 65, outline=None)
    back = look("Shop/BackButton", "circle", BLUE, (130, 130), width=0.05)
    gems_offer = offer_card(
        "GemsOffer", (0, -10), gem("Gem", (-350, 0), 110), "Shop_GemsTitle",
        node("Gain", [rect((-80, -36), (380, 60))] + text("", 28, "#5A5F6B", align=3)),
        watch_button("WatchButton", (270, 0), [
            {"type": "Button"}, {"type": "CanvasGroup"},
            {"type": "UI_WatchAdButton", "_watchAdButton": GEMS_BUTTON, "canvasGroup": GEMS_BUTTON,
             "gainText": "Content/Sheet/GemsOffer/Gain",
             "onGainTextSection": "Shop_GemsGain"},
            {"type": "WatchV4VCAdButton", "watchAdButton": GEMS_BUTTON},
        ]))
    coins_offer = offer_card(
        "CoinsOffer", (0, -270), coin("Coin", (-350, 0), 110), "Shop_CoinsTitle",
        node("Amount", [rect((-80, -36), (380, 60))] + text("+0", 40, "#B07D00", align=3)),
        watch_button("WatchButton", (270, 0), [
            {"type": "Button", "onClick": [{"target": COINS_BUTTON, "type": "CoinsForAdsButtonController",
                                            "op": "OnButtonPressed"}]},
            {"type": "CoinsForAdsButtonController", "CoinsAmount": "Content/Sheet/CoinsOffer/Amount",
             "adsPrizes": [50, 100, 200]},
        ]))
    return {
        "name": "UI_IAPPanelNotchAdjusted" if notch else "UI_IAPPanel",
        "components": [
            # The match is switched before the panel measures the screen's height with it.
            {"type": "Canvas", "sortingOrder": 85}, {"type": "CanvasScaler"},
            {"type": "CanvasScalerMatchToAspectRation"},
            {"type": "UI_IAPPanel", "ShadowPanel": "Shadow", "BackButton": "BackButton",
             "ScalableContent": "Content", "coinsText": "Content/Sheet/Balance/Coins"},
        ],
        "children": [
            node("Shadow", [rect(stretch=True), {"type": "CanvasGroup"}],
                 [node("Backdrop", [rect(stretch=True), image(BACKDROP, raycast=True)])]),
            node("Content", [rect(stretch=True)], [
                node("Sheet", [rect((0, -80 - drop // 2), (1000, 1120)), image(sprite=sheet, raycast=True)], [
                    node("Ribbon", [rect((0, 560), (560, 130)), image(sprite=ribbon)],
                         [label("Title", (0, 2), (540, 120), 64, "#FFFFFF", key="Shop_Title")]),
                    node("Balance", [rect((0, 380), (520, 130)), image(sprite=balance)], [
                        coin("Coin", (-170, 0), 84),
                        label("Coins", (40, 2), (320, 110), 64, "#FFFFFF", value="0"),
                    ]),
                    label("Offers", (0, 235), (880, 70), 40, "#5A5F6B", key="Shop_FreeOffers"),
                    gems_offer,
                    coins_offer,
                    label("Note", (0, -465), (880, 100), 30, "#8D8D8D", key="Shop_Note"),
                ]),
            ]),
            node("BackButton", [rect((110, -110 - drop), (130, 130), anchor=(0, 1)), {"type": "CanvasGroup"},
                                image(sprite=back, raycast=True),
                                {"type": "Button", "onClick": [{"target": ".", "type": "UI_IAPPanel",
                                                                "op": "OnBackAction"}]}],
                 [label("Arrow", (-4, 4), (130, 130), 72, "#FFFFFF", value="←")]),
        ],
    }


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def main():
    write(PREFABS / "SkinsPanel" / "OutfitButton.json", outfit_button())
    write(PREFABS / "SkinsPanel" / "SkinsPanel.json", outfits_panel(False))
    write(PREFABS / "SkinsPanel" / "SkinsPanelNotchAdjusted.json", outfits_panel(True))
    write(PREFABS / "SkinsPanel" / "SkinsButton.json", skins_button_in_level())
    write(PREFABS / "UI_IAPPanel.json", iap_panel(False))
    write(PREFABS / "UI_IAPPanelNotchAdjusted.json", iap_panel(True))
    # Locked skins show a plain silhouette that the skin button tints.
    catalogue = json.loads((ROOT / "data" / "Resources" / "SkinsList.json").read_text())
    for skin in catalogue["skinsData"]:
        shadow = ROOT / "data" / "Looks" / (skin["shadowIcon"] + ".json")
        shadow.write_text(json.dumps({"shape": "capsule", "fill": "#FFFFFF", "size": [1.4, 2.0]}) + "\n")
    for name, j in LOOK_FILES.items():
        (LOOKS / (name + ".json")).parent.mkdir(parents=True, exist_ok=True)
        (LOOKS / (name + ".json")).write_text(json.dumps(j) + "\n")


if __name__ == "__main__":
    main()
