#!/usr/bin/env python3
"""Writes the game-room jingles into data/Resources/Sounds/ as short 22 kHz mono WAV files.

No recorded audio ships: each jingle is a few notes of a soft square-ish tone with a quick fade, so the
files stay small and can be made again. Run: tools/make-sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "data", "Resources", "Sounds")

# name: list of (frequency Hz, seconds)
JINGLES = {
    "LevelStart": [(523.25, 0.09), (659.25, 0.09), (783.99, 0.16)],
    "Lose": [(392.0, 0.16), (329.63, 0.16), (261.63, 0.34)],
    "Win": [(523.25, 0.1), (659.25, 0.1), (783.99, 0.1), (1046.5, 0.3)],
    "Fail": [(220.0, 0.12), (174.61, 0.2)],
    "Coins": [(1318.5, 0.06), (1760.0, 0.12)],
    "SkinUnlock": [(659.25, 0.08), (880.0, 0.08), (1174.66, 0.08), (1567.98, 0.22)],
    # The trampoline's spring: a quick rise.
    "Trampoline": [(196.0, 0.04), (293.66, 0.04), (392.0, 0.1)],
    # A low minor march for boss fights; it loops on the music source.
    "BossMusic": [(110.0, 0.25), (130.81, 0.25), (146.83, 0.25), (130.81, 0.25)] * 4
    + [(98.0, 0.25), (116.54, 0.25), (130.81, 0.25), (116.54, 0.25)] * 4,
}

# Loops: a whole number of periods and no fade, so the loop point does not click. name: (Hz, seconds)
LOOPS = {
    "LaserHum": (110.0, 1.0),
}


def note(freq, seconds):
    count = int(RATE * seconds)
    for i in range(count):
        t = i / RATE
        # A sine with a little third harmonic reads as a toy chime, not a beep.
        v = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(6 * math.pi * freq * t)
        attack = min(1.0, i / (RATE * 0.005))
        release = 1.0 - i / count
        yield 0.35 * v * attack * release


def hum(freq, seconds):
    for i in range(int(RATE * seconds)):
        t = i / RATE
        # A buzz with odd harmonics, kept quiet: it plays as long as the beam is on.
        v = math.sin(2 * math.pi * freq * t) + 0.4 * math.sin(6 * math.pi * freq * t) + 0.2 * math.sin(10 * math.pi * freq * t)
        yield 0.12 * v


def write(name, notes=None, samples=None):
    if samples is None:
        samples = [s for f, d in notes for s in note(f, d)]
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


if __name__ == "__main__":
    for jingle, notes in JINGLES.items():
        write(jingle, notes)
    for loop, (freq, seconds) in LOOPS.items():
        write(loop, samples=list(hum(freq, seconds)))
