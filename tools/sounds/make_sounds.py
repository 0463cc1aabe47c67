#!/usr/bin/env python3
"""Synthesises the program's four sounds into data/Zvuky: 16-bit PCM mono at
44.1 kHz, each under 80 ms, sounding from the first sample and fading to zero
at the end so that no click follows them.

    python3 tools/sounds/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 44100
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Zvuky")


def envelope(i, n, attack, decay_ms, release):
    """Short linear attack, exponential decay, raised-cosine release to 0."""
    t = i / RATE
    level = math.exp(-t * 1000.0 / decay_ms) if decay_ms else 1.0
    if i < attack:
        level *= (i + 1) / attack
    tail = n - 1 - i
    if tail < release:
        level *= 0.5 - 0.5 * math.cos(math.pi * tail / release)
    return level


def key_click():
    """Soft tick: a damped 1.9 kHz partial over a little filtered noise."""
    n = int(RATE * 0.028)
    rng = random.Random(6)
    low = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        low += 0.35 * (rng.uniform(-1, 1) - low)
        tone = 0.55 * math.sin(2 * math.pi * 1900 * t) + 0.25 * math.sin(2 * math.pi * 3300 * t)
        out.append(0.45 * envelope(i, n, 8, 5.0, int(RATE * 0.004)) * (tone + 0.5 * low))
    return out


def error_tone():
    """Low, rough buzz: two detuned square-ish tones beating against each other."""
    n = int(RATE * 0.075)
    out = []
    for i in range(n):
        t = i / RATE
        a = math.tanh(3 * math.sin(2 * math.pi * 196 * t))
        b = math.tanh(3 * math.sin(2 * math.pi * 208 * t))
        out.append(0.30 * envelope(i, n, 22, 0, int(RATE * 0.012)) * (a + b))
    return out


def beat(frequency):
    """Woodblock-like metronome beat at the given pitch."""
    n = int(RATE * 0.045)
    out = []
    for i in range(n):
        t = i / RATE
        tone = math.sin(2 * math.pi * frequency * t) + 0.3 * math.sin(2 * math.pi * 2.76 * frequency * t)
        out.append(0.55 * envelope(i, n, 10, 9.0, int(RATE * 0.006)) * tone)
    return out


def write(name, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("Dobre.wav", key_click())
    write("Zle.wav", error_tone())
    write("Nízko.wav", beat(800))
    write("Vysoko.wav", beat(1600))


if __name__ == "__main__":
    main()
