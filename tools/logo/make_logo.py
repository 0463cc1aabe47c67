#!/usr/bin/env python3
"""Draws the About box logo, data/Logo.bmp: a two-colour 120 x 117 bitmap of
a keyboard key with the letter K and the small bump that the home-row keys
carry for the fingers.

    python3 tools/logo/make_logo.py
"""
import math
import os
import struct

W, H = 120, 117
INK = (0x1F, 0x3A, 0x93)
PAPER = (0xFF, 0xFF, 0xFF)
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def rounded(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def near_segment(x, y, a, b, half_width):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= half_width


# The key, shared with the desktop icon (tools/desktop/make_icon.py): the
# dark body and the lighter top face as (left, top, right, bottom, radius),
# and the strokes drawn on the face, each (from, to, half width) with round
# ends: the three of the letter K, then the bump.
BODY = (4, 4, 115, 112, 16)
FACE = (12, 9, 107, 95, 11)
STROKES = (
    ((39, 20), (39, 78), 6.5),
    ((44, 54), (80, 20), 6.0),
    ((52, 46), (82, 78), 6.5),
    ((49, 87), (71, 87), 2.2),
)


def ink(x, y):
    if not rounded(x, y, *BODY):
        return False
    if not rounded(x, y, *FACE):
        return True
    return any(near_segment(x, y, a, b, half_width) for a, b, half_width in STROKES)


def main():
    stride = ((W + 31) // 32) * 4
    rows = []
    for y in range(H - 1, -1, -1):
        row = bytearray(stride)
        for x in range(W):
            if ink(x, y):
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    pixels = b"".join(rows)
    palette = bytes([PAPER[2], PAPER[1], PAPER[0], 0, INK[2], INK[1], INK[0], 0])
    offset = 14 + 40 + len(palette)
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 1, 0, len(pixels), 3780, 3780, 2, 2)
    with open(os.path.join(ROOT, "data", "Logo.bmp"), "wb") as f:
        f.write(header + info + palette + pixels)


if __name__ == "__main__":
    main()
