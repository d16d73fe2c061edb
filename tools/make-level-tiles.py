#!/usr/bin/env python3
"""Draws the level picker's tile faces (one per score, 0 to 3 stars) and its lock into
data/Looks/UI/Levels/. Standard library only; run from the repository root."""
import math
import os
import struct
import zlib

OUT = os.path.join("data", "Looks", "UI", "Levels")
SAMPLES = 4  # per axis, for smooth edges

FACE = (0xF7, 0xF7, 0xF9)
OUTLINE = (0x1B, 0x1B, 0x1F)
EARNED = (0xFF, 0xC3, 0x00)
NOT_EARNED = (0x5A, 0x5F, 0x6B)
WHITE = (0xFF, 0xFF, 0xFF)


def rounded_box(w, h, r, inset=0.0):
    def inside(x, y):
        lo, hx, hy = inset, w - inset, h - inset
        rr = max(0.0, r - inset)
        cx = min(max(x, lo + rr), hx - rr)
        cy = min(max(y, lo + rr), hy - rr)
        return lo <= x <= hx and lo <= y <= hy and (x - cx) ** 2 + (y - cy) ** 2 <= rr * rr
    return inside


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        radius = outer if i % 2 == 0 else inner
        points.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))

    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (x0, y0), (x1, y1) = points[i], points[i - 1]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def circle_ring(cx, cy, r, width):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        return r - width <= d <= r
    return inside


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0.0)] * w for _ in range(h)]

    def paint(self, inside, colour, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                n = sum(inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
                        for sy in range(SAMPLES) for sx in range(SAMPLES))
                if n:
                    a = n / SAMPLES ** 2
                    r, g, b, old = self.px[y][x]
                    out = a + old * (1 - a)
                    mixed = tuple((c * a + o * old * (1 - a)) / out for c, o in zip(colour, (r, g, b)))
                    self.px[y][x] = (*mixed, out)

    def save(self, path):
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            for r, g, b, a in row:
                raw += bytes((round(r), round(g), round(b), round(a * 255)))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def tile(score):
    size, radius, line = 240, 36, 8
    p = Picture(size, size)
    p.paint(rounded_box(size, size, radius), OUTLINE)
    p.paint(rounded_box(size, size, radius, line), FACE)
    for i in range(3):
        cx, cy = size / 2 + (i - 1) * 64, size - 52 - (10 if i == 1 else 0)
        box = (cx - 34, cy - 34, cx + 34, cy + 34)
        p.paint(star(cx, cy, 32, 14), OUTLINE, box)
        p.paint(star(cx, cy, 25, 10.5), EARNED if i < score else NOT_EARNED, box)
    return p


def lock():
    w, h = 120, 140
    p = Picture(w, h)
    p.paint(circle_ring(w / 2, 52, 34, 14), WHITE, (0, 0, w, 56))  # the shackle's arch
    p.paint(lambda x, y: 20 <= abs(x - w / 2) <= 34 and 50 <= y <= 72, WHITE)  # and its legs
    body = rounded_box(104, 76, 14)
    p.paint(lambda x, y: body(x - 8, y - 60), WHITE)
    return p


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for score in range(4):
        tile(score).save(os.path.join(OUT, "TileStars%d.png" % score))
    lock().save(os.path.join(OUT, "Lock.png"))
