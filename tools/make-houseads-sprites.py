#!/usr/bin/env python3
"""Draws the built-in frame images of the house-ads interstitial (header, close button and
call-to-action button, portrait and landscape) into data/Resources/HouseAds/DefaultSprites/.
The call-to-action button is drawn white so that the advertisement's button colour tints it.
Standard library only; run from the repository root."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("tiles", os.path.join(HERE, "make-level-tiles.py"))
tiles = importlib.util.module_from_spec(spec)
spec.loader.exec_module(tiles)
Picture, rounded_box = tiles.Picture, tiles.rounded_box

OUT = os.path.join("data", "Resources", "HouseAds", "DefaultSprites")
OUTLINE = (0x1B, 0x1B, 0x1F)
CARD = (0xF7, 0xF7, 0xF9)
WHITE = (0xFF, 0xFF, 0xFF)
LIP = (0xC8, 0xC8, 0xCC)  # the button's lower edge, darkened the same way by the tint
PRIMARY = (0x41, 0x69, 0xC8)


def header(w, h):
    p = Picture(w, h)
    p.paint(rounded_box(w, h, h * 0.3), OUTLINE)
    p.paint(rounded_box(w, h, h * 0.3, 6), PRIMARY)
    stripe = rounded_box(w - 24, 8, 4)
    p.paint(lambda x, y: stripe(x - 12, y - (h - 22)), (0x2F, 0x52, 0xA3))
    return p


def close_button(size):
    p = Picture(size, size)
    c, r = size / 2, size / 2
    p.paint(lambda x, y: (x - c) ** 2 + (y - c) ** 2 <= r * r, OUTLINE)
    p.paint(lambda x, y: (x - c) ** 2 + (y - c) ** 2 <= (r - 6) ** 2, CARD)
    arm, width = size * 0.22, size * 0.055

    def cross(x, y):
        u, v = x - c, y - c
        return (abs(u - v) <= width * 1.414 and abs(u + v) <= arm * 2) or \
               (abs(u + v) <= width * 1.414 and abs(u - v) <= arm * 2)
    p.paint(cross, OUTLINE)
    return p


def ad_button(w, h):
    p = Picture(w, h)
    radius = h * 0.32
    p.paint(rounded_box(w, h, radius), OUTLINE)
    p.paint(rounded_box(w, h, radius, 6), LIP)
    face = rounded_box(w - 12, h - 22, radius - 6)
    p.paint(lambda x, y: face(x - 6, y - 6), WHITE)
    return p


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    shapes = {
        "interstitial_portrait_image_header": header(920, 112),
        "interstitial_portrait_image_close_button": close_button(112),
        "interstitial_portrait_image_ad_button": ad_button(640, 150),
        "interstitial_landscape_image_header": header(720, 96),
        "interstitial_landscape_image_close_button": close_button(96),
        "interstitial_landscape_image_ad_button": ad_button(520, 128),
    }
    for name, picture in shapes.items():
        picture.save(os.path.join(OUT, name + ".png"))
