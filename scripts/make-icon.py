#!/usr/bin/env python3
"""Draws the programs' icon, a small window, as SVG and as PNG at 16, 32 and 48 pixels.

The shapes are rectangles on a 32-unit grid; the PNGs are rendered from the same list with 4x4
supersampling, so the pictures agree. Run from the project root: scripts/make-icon.py
"""
import struct
import zlib

# x, y, width, height, colour (RGBA)
SHAPES = [
    (1, 3, 30, 26, (0x2B, 0x3A, 0x4A, 0xFF)),   # window border
    (2, 4, 28, 5, (0x3A, 0x6E, 0xA5, 0xFF)),    # title bar
    (25, 5, 3, 3, (0xE8, 0xEE, 0xF5, 0xFF)),    # close box
    (2, 9, 28, 19, (0xFF, 0xFF, 0xE1, 0xFF)),   # client area, tooltip yellow
    (5, 11, 1, 14, (0x2B, 0x3A, 0x4A, 0xFF)),   # the bar before the equations
    (7, 12, 14, 2, (0x55, 0x66, 0x77, 0xFF)),   # three equations
    (7, 17, 14, 2, (0x55, 0x66, 0x77, 0xFF)),
    (7, 22, 14, 2, (0x55, 0x66, 0x77, 0xFF)),
    (23, 12, 5, 12, (0x3A, 0x6E, 0xA5, 0xFF)),  # the results
]
OUT = "assets/window-icon"


def svg():
    rects = "\n".join(
        f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#{c[0]:02x}{c[1]:02x}{c[2]:02x}"/>'
        for x, y, w, h, c in SHAPES)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            f"{rects}\n</svg>\n")


def raster(size):
    samples = 4
    scale = 32 / (size * samples)
    rows = []
    for py in range(size):
        row = bytearray([0])  # PNG filter: none
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    ux = (px * samples + sx + 0.5) * scale
                    uy = (py * samples + sy + 0.5) * scale
                    colour = (0, 0, 0, 0)
                    for x, y, w, h, c in SHAPES:
                        if x <= ux < x + w and y <= uy < y + h:
                            colour = c
                    for k in range(3):
                        acc[k] += colour[k] * colour[3]
                    acc[3] += colour[3]
            alpha = acc[3] / (samples * samples)
            rgb = [round(acc[k] / acc[3]) if acc[3] else 0 for k in range(3)]
            row += bytes(rgb + [round(alpha)])
        rows.append(bytes(row))
    return png(size, b"".join(rows))


def png(size, data):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(OUT + ".svg", "w") as f:
        f.write(svg())
    for size in (16, 32, 48):
        with open(f"{OUT}-{size}.png", "wb") as f:
            f.write(raster(size))
