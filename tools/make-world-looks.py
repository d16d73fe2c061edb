#!/usr/bin/env python3
"""Draws the world background pictures (flat shapes over a vertical gradient) into
data/Resources/WorldLooks/Backgrounds/. Standard library only; run from the repository root."""
import math
import os
import random
import struct
import sys
import zlib

W, H = 540, 960  # 100 px a world unit: 5.4 x 9.6 units, portrait like the view


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Picture:
    def __init__(self, top, bottom):
        top, bottom = hex_rgb(top), hex_rgb(bottom)
        self.sky = [mix(top, bottom, y / (H - 1)) for y in range(H)]
        self.rows = [[c] * W for c in self.sky]

    def blend(self, x, y, colour, coverage, alpha):
        """A shape's alpha mixes its colour with the sky, not with what lies below it, so shapes of one
        layer never darken where they overlap; colour None is the sky itself."""
        if 0 <= x < W and 0 <= y < H and coverage > 0:
            target = self.sky[y] if colour is None else mix(self.sky[y], colour, alpha)
            self.rows[y][x] = mix(self.rows[y][x], target, min(coverage, 1.0))

    def glow(self, cx, cy, r, colour, alpha):
        """Soft light: added over what is there, fading out to its radius."""
        for y in range(max(0, int(cy - r)), min(H, int(cy + r + 1))):
            for x in range(max(0, int(cx - r)), min(W, int(cx + r + 1))):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy) / r
                if d < 1:
                    self.rows[y][x] = mix(self.rows[y][x], colour, alpha * (1 - d) ** 2)

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        for y in range(max(0, int(y0)), min(H, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(W, int(math.ceil(x1)))):
                self.blend(x, y, colour, 1.0, alpha)

    def circle(self, cx, cy, r, colour, alpha=1.0):
        for y in range(max(0, int(cy - r - 1)), min(H, int(cy + r + 2))):
            for x in range(max(0, int(cx - r - 1)), min(W, int(cx + r + 2))):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                self.blend(x, y, colour, max(0.0, min(1.0, r - d + 0.5)), alpha)

    def ring(self, cx, cy, r, width, colour, alpha=1.0):
        for y in range(max(0, int(cy - r - 1)), min(H, int(cy + r + 2))):
            for x in range(max(0, int(cx - r - 1)), min(W, int(cx + r + 2))):
                d = abs(math.hypot(x + 0.5 - cx, y + 0.5 - cy) - (r - width / 2))
                self.blend(x, y, colour, max(0.0, min(1.0, width / 2 - d + 0.5)), alpha)

    def below(self, edge, colour, alpha=1.0, x0=0, x1=W):
        """Fills everything below the curve y = edge(x)."""
        for x in range(max(0, int(x0)), min(W, int(x1))):
            top = edge(x + 0.5)
            for y in range(max(0, int(top)), H):
                self.blend(x, y, colour, max(0.0, min(1.0, y + 1 - top)), alpha)

    def save(self, path):
        raw = bytearray()
        for row in self.rows:
            raw.append(0)
            for c in row:
                raw.extend(int(round(max(0, min(255, v)))) for v in c)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def skyline(p, rng, base, height_range, width_range, colour, alpha, windows=None):
    x = -rng.randint(0, 30)
    while x < W:
        w = rng.randint(*width_range)
        top = base - rng.randint(*height_range)
        p.rect(x, top, x + w - 6, H, colour, alpha)
        if windows:
            for wy in range(int(top) + 18, int(base) + 60, 34):
                for wx in range(x + 12, x + w - 24, 26):
                    if rng.random() < windows[2]:
                        p.rect(wx, wy, wx + 12, wy + 16, windows[0], windows[1])
        x += w


def warehouse():
    p = Picture("#2B3A55", "#4C6085")
    dark, light = hex_rgb("#1B1B1F"), hex_rgb("#8FA3C7")
    p.rect(0, 0, W, 46, dark, 0.35)  # ceiling beam
    for x in (40, 500):  # pillars
        p.rect(x - 22, 0, x + 22, H, dark, 0.22)
    for x in (150, 390):  # hanging lamps with a soft glow
        p.rect(x - 2, 46, x + 2, 190, dark, 0.45)
        p.glow(x, 215, 150, hex_rgb("#FFE9A8"), 0.22)
        p.circle(x, 196, 24, hex_rgb("#FFE9A8"), 0.85)
        p.rect(x - 30, 170, x + 30, 196, dark, 0.55)
    for x0, x1 in ((70, 250), (290, 470)):  # racks of crates
        for shelf in (600, 720, 840):
            p.rect(x0, shelf, x1, shelf + 10, dark, 0.35)
        p.rect(x0, 520, x0 + 10, H, dark, 0.35)
        p.rect(x1 - 10, 520, x1, H, dark, 0.35)
        for shelf, count in ((600, 3), (720, 2), (840, 3)):
            step = (x1 - x0 - 30) / count
            for i in range(count):
                bx = x0 + 15 + i * step
                p.rect(bx + 4, shelf - 70, bx + step - 4, shelf, hex_rgb("#8A5A2E"), 0.35)
    p.rect(0, 500, W, 504, light, 0.12)
    return p


def rooftops():
    p = Picture("#F2A65A", "#F7D08A")
    rng = random.Random(2)
    p.circle(380, 520, 120, hex_rgb("#FFF3B0"), 0.75)
    for cx, cy in ((110, 170), (160, 150), (210, 175), (400, 260), (440, 245)):
        p.circle(cx, cy, 34, hex_rgb("#FFFFFF"), 0.28)
    skyline(p, rng, 640, (40, 180), (60, 110), hex_rgb("#C9784A"), 0.35)
    skyline(p, rng, 760, (20, 110), (90, 150), hex_rgb("#8E4A3A"), 0.45)
    # A water tower on the near roofs.
    p.rect(96, 600, 104, 700, hex_rgb("#5A2E2A"), 0.55)
    p.rect(156, 600, 164, 700, hex_rgb("#5A2E2A"), 0.55)
    p.rect(84, 540, 176, 610, hex_rgb("#5A2E2A"), 0.55)
    p.circle(130, 540, 46, hex_rgb("#5A2E2A"), 0.55)
    p.rect(430, 560, 434, 690, hex_rgb("#5A2E2A"), 0.55)  # antenna
    return p


def laboratory():
    p = Picture("#1F4E5F", "#79A3B1")
    light, dark = hex_rgb("#CFE6EE"), hex_rgb("#12303A")
    for x in range(0, W, 90):
        p.rect(x, 0, x + 2, H, light, 0.10)
    for y in range(0, H, 90):
        p.rect(0, y, W, y + 2, light, 0.10)
    for cx in (135, 405):  # round windows
        p.circle(cx, 250, 70, hex_rgb("#9AD1E6"), 0.30)
        p.ring(cx, 250, 78, 14, dark, 0.45)
        p.rect(cx - 40, 215, cx + 25, 221, hex_rgb("#FFFFFF"), 0.30)
    p.rect(0, 420, W, 446, dark, 0.35)  # pipes
    p.rect(0, 462, W, 474, dark, 0.25)
    for x in (70, 270, 470):
        p.rect(x - 10, 414, x + 10, 452, dark, 0.45)
    p.rect(30, 700, 510, 730, dark, 0.40)  # bench and flasks
    p.rect(50, 730, 70, H, dark, 0.35)
    p.rect(470, 730, 490, H, dark, 0.35)
    for cx, colour in ((130, "#7BE0A1"), (220, "#9AD1E6"), (400, "#F6C445")):
        p.rect(cx - 8, 630, cx + 8, 672, light, 0.35)
        p.circle(cx, 676, 26, hex_rgb(colour), 0.55)
    return p


def desert():
    p = Picture("#E9C46A", "#F4E3B1")
    p.circle(150, 300, 90, hex_rgb("#FFF8DC"), 0.8)
    p.below(lambda x: 540 + 1.4 * max(250 - x, x - 440, 0), hex_rgb("#C98B4F"), 0.35)
    p.below(lambda x: 650 + 30 * math.sin(x / 70.0), hex_rgb("#D9A75E"), 0.45)
    p.below(lambda x: 730 + 40 * math.sin(x / 95.0 + 2.0), hex_rgb("#C98B4F"), 0.40)
    cactus = hex_rgb("#5E7D4A")
    for cx, base, tall in ((90, 760, 120), (430, 735, 90)):
        p.rect(cx - 12, base - tall, cx + 12, base + 20, cactus, 0.65)
        p.circle(cx, base - tall, 12, cactus, 0.65)
        p.rect(cx - 40, base - tall * 0.55, cx - 12, base - tall * 0.55 + 16, cactus, 0.65)
        p.rect(cx - 40, base - tall * 0.85, cx - 26, base - tall * 0.55 + 16, cactus, 0.65)
        p.circle(cx - 33, base - tall * 0.85, 7, cactus, 0.65)
    return p


def night_city():
    p = Picture("#14213D", "#3A4F7A")
    rng = random.Random(5)
    for _ in range(70):
        p.circle(rng.uniform(0, W), rng.uniform(0, 520), rng.uniform(0.8, 2.2), hex_rgb("#FFFFFF"),
                 rng.uniform(0.4, 0.9))
    p.circle(410, 190, 56, hex_rgb("#F4F1EA"), 0.95)
    p.circle(434, 172, 50, None)
    skyline(p, rng, 640, (60, 260), (60, 100), hex_rgb("#22335A"), 0.6, (hex_rgb("#FFE066"), 0.35, 0.25))
    skyline(p, rng, 780, (30, 160), (90, 140), hex_rgb("#0E1730"), 0.7, (hex_rgb("#FFE066"), 0.55, 0.3))
    return p


LOOKS = {"Warehouse": warehouse, "Rooftops": rooftops, "Laboratory": laboratory, "Desert": desert,
         "NightCity": night_city}

if __name__ == "__main__":
    out = os.path.join("data", "Resources", "WorldLooks", "Backgrounds")
    os.makedirs(out, exist_ok=True)
    for name in sys.argv[1:] or LOOKS:
        LOOKS[name]().save(os.path.join(out, name + ".png"))
        print(name)
