#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the installer's welcome and finish pages' picture: the program's icon,
centred on the page's white, as the 24-bit BMP the installer shows (164x314,
its size at 96 DPI). The icon comes from the raw pixels render_icon draws
(for each size: the size as a 32-bit little-endian number, then size x size
premultiplied ARGB pixels, 32-bit little-endian, row after row).

    make_panel.py ICON_PIXELS SIZE OUTPUT.bmp
"""
import struct
import sys

WIDTH, HEIGHT = 164, 314


def icon(path, wanted):
    with open(path, "rb") as f:
        data = f.read()
    offset = 0
    while offset + 4 <= len(data):
        (size,) = struct.unpack_from("<I", data, offset)
        offset += 4
        count = size * size
        if size == wanted:
            return struct.unpack_from(f"<{count}I", data, offset)
        offset += 4 * count
    sys.exit(f"make_panel: {path} holds no {wanted}x{wanted} icon")


def main(pixels_path, size, output):
    size = int(size)
    if size > WIDTH:
        sys.exit(f"make_panel: a {size}-pixel icon is wider than the page's {WIDTH}")
    pixels = icon(pixels_path, size)
    left, top = (WIDTH - size) // 2, (HEIGHT - size) // 2
    rows = []
    for y in range(HEIGHT - 1, -1, -1):  # a BMP is stored bottom row first
        row = bytearray(b"\xff" * (3 * WIDTH))
        if top <= y < top + size:
            for x in range(size):
                argb = pixels[(y - top) * size + x]
                alpha = argb >> 24
                # Premultiplied: the icon's colour plus the white it leaves showing.
                blue, green, red = (argb & 0xff, (argb >> 8) & 0xff, (argb >> 16) & 0xff)
                at = 3 * (left + x)
                row[at:at + 3] = bytes(min(255, c + 255 - alpha) for c in (blue, green, red))
        rows.append(bytes(row))  # 3 * 164 bytes: a multiple of 4, no padding
    image = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(image), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(image), 3780, 3780, 0, 0)
    with open(output, "wb") as f:
        f.write(header + info + image)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
