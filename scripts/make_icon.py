#!/usr/bin/env python3
"""Draws the application icon (icons/icon.png, 256 x 256): a rounded indigo square with a white
ring and a quill stroke. Pure Python, so that no image tool is needed to remake it."""
import math
import struct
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


def main():
    rows = []
    for y in range(SIZE):
        row = bytearray([0])
        for x in range(SIZE):
            row.extend(pixel(x + 0.5, y + 0.5))
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open("icons/icon.png", "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
