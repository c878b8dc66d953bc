#!/usr/bin/env python3
"""Writes a Windows .ico from RGBA PNGs: each size at 4, 8 and 32 bits per pixel.

Usage: make-ico.py OUTPUT.ico SIZE:PNG [SIZE:PNG ...]

Every image is a classic DIB (BITMAPINFOHEADER, palette, colour bits, AND mask), which every
Windows version reads; 4 and 8 bit images get their own median-cut palette. Standard library only.
"""

import struct
import sys
import zlib


def read_png_rgba(path):
    """Decodes an 8-bit RGBA, non-interlaced PNG (what rsvg-convert writes) into rows of tuples."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        raise ValueError(f"{path}: need 8-bit RGBA without interlace")
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = previous[i]
            c = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return width, height, rows


def median_cut(colours, count):
    """Splits the colour set along its widest channel until there are `count` boxes."""
    boxes = [sorted(set(colours))]
    while len(boxes) < count:
        boxes.sort(key=lambda box: -max(
            max(c[ch] for c in box) - min(c[ch] for c in box) for ch in range(3)))
        box = boxes[0]
        if len(box) < 2:
            break
        channel = max(range(3), key=lambda ch: max(c[ch] for c in box) - min(c[ch] for c in box))
        box.sort(key=lambda c: c[channel])
        half = len(box) // 2
        boxes[0:1] = [box[:half], box[half:]]
    palette = [tuple(sum(c[ch] for c in box) // len(box) for ch in range(3)) for box in boxes]
    return sorted(palette)


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((palette[i][ch] - colour[ch]) ** 2 for ch in range(3)))


def dib(width, height, rows, bits):
    """One icon image: BITMAPINFOHEADER, palette, bottom-up colour rows, bottom-up AND mask."""
    opaque = [[px[3] >= 128 for px in row] for row in rows]
    palette = []
    if bits < 32:
        colours = [px[:3] for row in rows for px in row if px[3] >= 128] or [(0, 0, 0)]
        palette = median_cut(colours, 1 << bits)
        palette += [(0, 0, 0)] * ((1 << bits) - len(palette))
    colour_rows = []
    for y in reversed(range(height)):
        line = bytearray()
        if bits == 32:
            for px in rows[y]:
                line += bytes((px[2], px[1], px[0], px[3]))
        else:
            indices = [nearest(palette, px[:3]) if opaque[y][x] else 0
                       for x, px in enumerate(rows[y])]
            if bits == 8:
                line += bytes(indices)
            else:
                for x in range(0, width, 2):
                    low = indices[x + 1] if x + 1 < width else 0
                    line.append((indices[x] << 4) | low)
        line += b"\0" * (-len(line) % 4)
        colour_rows.append(bytes(line))
    mask_rows = []
    for y in reversed(range(height)):
        line = bytearray((width + 7) // 8)
        for x in range(width):
            if not opaque[y][x]:
                line[x // 8] |= 0x80 >> (x % 8)
        line += b"\0" * (-len(line) % 4)
        mask_rows.append(bytes(line))
    pixels = b"".join(colour_rows) + b"".join(mask_rows)
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, bits, 0, len(pixels), 0, 0,
                         len(palette), 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    return header + table + pixels


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    images = []
    for argument in argv[2:]:
        size, path = argument.split(":", 1)
        width, height, rows = read_png_rgba(path)
        if width != int(size) or height != int(size):
            raise ValueError(f"{path}: is {width}x{height}, expected {size}")
        for bits in (4, 8, 32):
            images.append((width, height, bits, dib(width, height, rows, bits)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, bits, body in images:
        colour_count = 16 if bits == 4 else 0
        out += struct.pack("<BBBBHHII", width % 256, height % 256, colour_count, 0, 1, bits,
                           len(body), offset)
        offset += len(body)
    out += b"".join(body for *_, body in images)
    with open(argv[1], "wb") as f:
        f.write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
