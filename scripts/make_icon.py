#!/usr/bin/env python3
"""Draws the application icon: a rounded indigo square with a white ring and a quill stroke.
Pure Python, so that no image tool is needed to remake it.

    make_icon.py                 icons/icon.png, 256 x 256 (the committed icon)
    make_icon.py SIZE OUT.png    the same drawing at SIZE x SIZE (the installed hicolor sizes,
                                 made at build time); below 256 each pixel averages a grid of
                                 samples, so that the small sizes stay smooth
    make_icon.py --svg OUT.svg   the same drawing as SVG (the scalable icon)
"""
import math
import struct
import sys
import zlib

SIZE = 256


def pixel(x, y):
    cx = cy = SIZE / 2
    # Rounded square with a soft edge.
    r = 48
    dx = max(abs(x - cx) - (SIZE / 2 - r - 8), 0)
    dy = max(abs(y - cy) - (SIZE / 2 - r - 8), 0)
    edge = r - math.hypot(dx, dy)
    alpha = max(0.0, min(1.0, edge))
    if alpha == 0:
        return (0, 0, 0, 0)
    t = y / SIZE
    base = (int(79 - 30 * t), int(70 - 20 * t), int(229 - 60 * t))
    # A ring (the "Q") and its tail, as a quill stroke.
    d = math.hypot(x - cx, y - cy + 6)
    ring = 1.0 - min(1.0, abs(d - 62) / 10.0)
    tail = 0.0
    if 150 <= x <= 200 and 150 <= y <= 205:
        along = (x - 150) - (y - 150)
        tail = 1.0 - min(1.0, abs(along) / 9.0)
    white = max(ring, tail)
    rgb = tuple(int(b + (255 - b) * white) for b in base)
    return rgb + (int(255 * alpha),)


def sampled(x, y, scale, grid):
    """The pixel (x, y) of an image scale times the drawing's size, averaged over grid x grid
    samples, with the colour weighted by its coverage."""
    total = [0.0, 0.0, 0.0, 0.0]
    for j in range(grid):
        for i in range(grid):
            r, g, b, a = pixel((x + (i + 0.5) / grid) / scale, (y + (j + 0.5) / grid) / scale)
            total[0] += r * a
            total[1] += g * a
            total[2] += b * a
            total[3] += a
    if total[3] == 0:
        return (0, 0, 0, 0)
    return tuple(int(round(c / total[3])) for c in total[:3]) + (int(round(total[3] / grid ** 2)),)


def png(size):
    rows = []
    scale = size / SIZE
    grid = max(1, math.ceil(SIZE / size))
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            if size == SIZE:
                row.extend(pixel(x + 0.5, y + 0.5))
            else:
                row.extend(sampled(x, y, scale, grid))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    return data


# The drawing of pixel() in vector form: the square's edge, the gradient from its top to its
# bottom row, the ring and the tail at the same places and widths.
SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="fill" x1="0" y1="0" x2="0" y2="256" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="rgb(79,70,229)"/>
      <stop offset="1" stop-color="rgb(49,50,169)"/>
    </linearGradient>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="48" fill="url(#fill)"/>
  <circle cx="128" cy="122" r="62" fill="none" stroke="#fff" stroke-width="12"/>
  <path d="M 150 150 L 200 200" stroke="#fff" stroke-width="8" stroke-linecap="square"/>
</svg>
"""


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--svg":
        with open(sys.argv[2], "w", encoding="utf-8") as out:
            out.write(SVG)
        return
    size, target = (int(sys.argv[1]), sys.argv[2]) if len(sys.argv) == 3 else (SIZE, "icons/icon.png")
    with open(target, "wb") as out:
        out.write(png(size))


if __name__ == "__main__":
    main()
