"""Turns an X window dump (xwd, a TrueColor ZPixmap of 24 or 32 bits per pixel, as Xvfb's
screens at depth 24 give) into a PNG file, without an image tool.

    xwd_to_png.py DUMP.xwd OUT.png
"""
import struct
import sys
import zlib


def main():
    source, target = sys.argv[1:3]
    with open(source, "rb") as file:
        data = file.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _version, pixmap_format, _depth, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask = fields[14:17]
    ncolors = fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise SystemExit(f"not a TrueColor ZPixmap dump: format {pixmap_format}, {bits_per_pixel} bpp")
    pixels = data[header_size + 12 * ncolors:]
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return ((value & mask) >> shift) * 255 // (mask >> shift)

    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * step]
        row = bytearray([0])
        for x in range(0, width * step, step):
            value = int.from_bytes(line[x:x + step], order)
            row += bytes((channel(value, red_mask), channel(value, green_mask), channel(value, blue_mask)))
        rows.append(bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    with open(target, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
