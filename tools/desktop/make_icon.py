#!/usr/bin/env python3
"""Draws the desktop icon from the key of the About box logo
(tools/logo/make_logo.py): the dark key body, its light top face, the letter
K and the bump, on a transparent square. Writes an icon theme tree:

    OUT/hicolor/scalable/apps/klepotnik.svg
    OUT/hicolor/NxN/apps/klepotnik.png   for N in 48 64 128 256

    python3 tools/desktop/make_icon.py OUT

or, with --cpp, the program's own window icon as C++ arrays of RGBA bytes at
the sizes of WINDOW_SIZES, which the program shows without reading an image
file (src/app/window_icon.cpp):

    python3 tools/desktop/make_icon.py --cpp OUT.cpp
"""
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # nothing left behind in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "logo"))
from make_logo import BODY, FACE, INK, STROKES, near_segment, rounded  # noqa: E402

SIZES = (48, 64, 128, 256)
WINDOW_SIZES = (16, 32, 48)
FACE_COLOUR = (0xF4, 0xF6, 0xFC)
# The square the icon shows, in the logo's coordinates: the key centred.
SIDE = 115.0
LEFT = (BODY[0] + BODY[2]) / 2 - SIDE / 2
TOP = (BODY[1] + BODY[3]) / 2 - SIDE / 2
SUBSAMPLES = 4


def colour_at(x, y):
    if not rounded(x, y, *BODY):
        return None
    if rounded(x, y, *FACE) and not any(near_segment(x, y, a, b, w) for a, b, w in STROKES):
        return FACE_COLOUR
    return INK


def pixel(size, column, row):
    scale = SIDE / size
    red = green = blue = alpha = 0
    for j in range(SUBSAMPLES):
        for i in range(SUBSAMPLES):
            c = colour_at(LEFT + (column + (i + 0.5) / SUBSAMPLES) * scale,
                          TOP + (row + (j + 0.5) / SUBSAMPLES) * scale)
            if c is not None:
                red, green, blue, alpha = red + c[0], green + c[1], blue + c[2], alpha + 1
    if alpha == 0:
        return b"\0\0\0\0"
    # colour averaged over the covered samples, coverage as opacity
    return bytes((red // alpha, green // alpha, blue // alpha, alpha * 255 // SUBSAMPLES ** 2))


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(size):
    rows = b"".join(b"\0" + b"".join(pixel(size, x, y) for x in range(size)) for y in range(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


def hex_colour(c):
    return "#%02x%02x%02x" % c


def svg():
    def rect(box, fill):
        left, top, right, bottom, radius = box
        return ('  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>\n'
                % (left, top, right - left, bottom - top, radius, hex_colour(fill)))

    lines = "".join('    <line x1="%g" y1="%g" x2="%g" y2="%g" stroke-width="%g"/>\n'
                    % (a[0], a[1], b[0], b[1], 2 * w) for a, b, w in STROKES)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="%g %g %g %g">\n'
            % (LEFT, TOP, SIDE, SIDE)
            + rect(BODY, INK) + rect(FACE, FACE_COLOUR)
            + '  <g stroke="%s" stroke-linecap="round">\n' % hex_colour(INK) + lines + "  </g>\n</svg>\n")


def write(path, content):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(content)


def rgba(size):
    return b"".join(pixel(size, x, y) for y in range(size) for x in range(size))


def cpp():
    parts = ["// Drawn by tools/desktop/make_icon.py --cpp; not to be edited.\n",
             '#include "app/window_icon_pixels.h"\n\n']
    for size in WINDOW_SIZES:
        data = rgba(size)
        rows = [", ".join("0x%02x" % b for b in data[i:i + 16]) for i in range(0, len(data), 16)]
        parts.append("const unsigned char windowIcon%d[%d] = {\n    %s};\n\n"
                     % (size, len(data), ",\n    ".join(rows)))
    return "".join(parts)


def main():
    if sys.argv[1] == "--cpp":
        write(sys.argv[2], cpp().encode())
        return
    out = sys.argv[1]
    write(os.path.join(out, "hicolor", "scalable", "apps", "klepotnik.svg"), svg().encode())
    for size in SIZES:
        write(os.path.join(out, "hicolor", "%dx%d" % (size, size), "apps", "klepotnik.png"), png(size))


if __name__ == "__main__":
    main()
