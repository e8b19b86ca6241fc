#!/usr/bin/env python3
"""Lays the game's screenshots out in rows and writes them as one baseline JPEG, with Python alone.

    collage.py OUT.jpg COLUMNS WIDTHxHEIGHT SHOT.png...

Each shot is scaled by averaging to a cell of WIDTH x HEIGHT pixels; cells stand GAP pixels apart on white. Only the
PNGs the game writes are read: 8-bit RGBA rows with no filter.
"""
import math
import struct
import sys
import zlib

GAP = 4
QUALITY = 85
# The usual tables, luminance first, in natural order.
LUMA_STEPS = [16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
              14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
              49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99]
CHROMA_STEPS = [17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99,
                47, 66] + [99] * 38
ZIGZAG = sorted(range(64), key=lambda i: (i // 8 + i % 8, i // 8 if (i // 8 + i % 8) % 2 else -(i // 8)))
DC_LENGTHS = {"luma": [0, 1, 5, 1, 1, 1, 1, 1, 1], "chroma": [0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1]}
AC_LENGTHS = {"luma": [0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d],
              "chroma": [0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77]}
# The commonest symbols first; the rest follow in ascending order.
AC_FIRST = {"luma": "01 02 03 00 04 11 05 12 21 31 41 06 13 51 61 07 22 71 14 32 81 91 a1 08 23 42 b1 c1 15 52 d1 f0"
                    " 24 33 62 72 82 09 0a 16",
            "chroma": "00 01 02 03 11 04 05 21 31 06 12 41 51 07 61 71 13 22 32 81 08 14 42 91 a1 b1 c1 09 23 33 52"
                      " f0 15 62 72 d1 0a 16 24 34 e1 25 f1"}
AC_SYMBOLS = [0x00, 0xf0] + [run << 4 | size for run in range(16) for size in range(1, 11)]
COSINES = [[(math.sqrt(0.125) if u == 0 else 0.5) * math.cos((2 * x + 1) * u * math.pi / 16) for x in range(8)]
           for u in range(8)]


def read_shot(path):
    with open(path, "rb") as file:
        data = file.read()
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    if depth != 8 or colour != 6:
        sys.exit(f"{path}: not an 8-bit RGBA PNG")
    chunks, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"IDAT":
            chunks.append(data[at + 8:at + 8 + length])
        at += 12 + length
    rows = zlib.decompress(b"".join(chunks))
    stride = 1 + 4 * width
    if any(rows[y * stride] for y in range(height)):
        sys.exit(f"{path}: filtered rows")
    planes = [[] for _ in range(3)]
    for y in range(height):
        row = rows[y * stride + 1:(y + 1) * stride]
        for channel in range(3):
            planes[channel].append(list(row[channel::4]))
    return planes


def weights(source, target):
    """For each target pixel, the source pixels it covers and how much of each."""
    ratio = source / target
    result = []
    for i in range(target):
        start, end = i * ratio, (i + 1) * ratio
        result.append([(j, (min(end, j + 1) - max(start, j)) / ratio) for j in range(int(start), math.ceil(end))
                       if j < source])
    return result


def scaled(plane, width, height):
    across = weights(len(plane[0]), width)
    rows = [[sum(row[j] * w for j, w in taps) for taps in across] for row in plane]
    return [[sum(rows[j][x] * w for j, w in taps) for x in range(width)] for taps in weights(len(plane), height)]


def compose(shots, columns, cell_width, cell_height):
    rows_of_cells = math.ceil(len(shots) / columns)
    width, height = GAP + columns * (cell_width + GAP), GAP + rows_of_cells * (cell_height + GAP)
    canvas = [[[255.0] * width for _ in range(height)] for _ in range(3)]
    for index, path in enumerate(shots):
        left = GAP + index % columns * (cell_width + GAP)
        top = GAP + index // columns * (cell_height + GAP)
        for channel, plane in enumerate(read_shot(path)):
            for y, row in enumerate(scaled(plane, cell_width, cell_height)):
                canvas[channel][top + y][left:left + cell_width] = row
    return canvas


def to_ycbcr(canvas):
    red, green, blue = canvas
    luma = [[0.299 * r + 0.587 * g + 0.114 * b - 128 for r, g, b in zip(*rows)] for rows in zip(red, green, blue)]
    blue_difference = [[-0.168736 * r - 0.331264 * g + 0.5 * b for r, g, b in zip(*rows)]
                       for rows in zip(red, green, blue)]
    red_difference = [[0.5 * r - 0.418688 * g - 0.081312 * b for r, g, b in zip(*rows)]
                      for rows in zip(red, green, blue)]
    return luma, blue_difference, red_difference


def padded(plane, multiple):
    rows = [row + [row[-1]] * (-len(row) % multiple) for row in plane]
    return rows + [rows[-1]] * (-len(rows) % multiple)


def halved(plane):
    pairs = zip(plane[::2], plane[1::2])
    return [[(a[x] + a[x + 1] + b[x] + b[x + 1]) / 4 for x in range(0, len(a), 2)] for a, b in pairs]


def scaled_steps(steps):
    factor = 5000 / QUALITY if QUALITY < 50 else 200 - 2 * QUALITY
    return [min(255, max(1, (step * factor + 50) // 100)) for step in steps]


def huffman_codes(lengths, symbols):
    codes, code, at = {}, 0, 0
    for length, count in enumerate(lengths, 1):
        for symbol in symbols[at:at + count]:
            codes[symbol] = (code, length)
            code += 1
        at += count
        code <<= 1
    return codes


class Bits:
    def __init__(self):
        self.out, self.value, self.count = bytearray(), 0, 0

    def put(self, value, count):
        self.value, self.count = self.value << count | value, self.count + count
        while self.count >= 8:
            self.count -= 8
            byte = self.value >> self.count & 0xff
            self.out += b"\xff\x00" if byte == 0xff else bytes([byte])
        self.value &= (1 << self.count) - 1

    def finish(self):
        if self.count:
            self.put((1 << (8 - self.count)) - 1, 8 - self.count)
        return bytes(self.out)


def coefficients(block, steps):
    rows = [[sum(c * v for c, v in zip(cosines, row)) for cosines in COSINES] for row in block]
    spectrum = [sum(c * rows[y][u] for y, c in enumerate(cosines)) for cosines in COSINES for u in range(8)]
    return [round(spectrum[i] / steps[i]) for i in ZIGZAG]


def put_number(bits, codes, symbol_high, value):
    size = abs(value).bit_length()
    bits.put(*codes[symbol_high << 4 | size])
    if size:
        bits.put(value if value > 0 else value + (1 << size) - 1, size)


def encode_block(bits, zigzag, previous_dc, dc_codes, ac_codes):
    put_number(bits, dc_codes, 0, zigzag[0] - previous_dc)
    run = 0
    for value in zigzag[1:]:
        if value == 0:
            run += 1
            continue
        while run > 15:
            bits.put(*ac_codes[0xf0])
            run -= 16
        put_number(bits, ac_codes, run, value)
        run = 0
    if run:
        bits.put(*ac_codes[0x00])
    return zigzag[0]


def block(plane, left, top):
    return [plane[top + y][left:left + 8] for y in range(8)]


def scan(planes, tables):
    luma, blue, red = planes
    bits, dcs = Bits(), [0, 0, 0]
    for top in range(0, len(luma), 16):
        for left in range(0, len(luma[0]), 16):
            parts = [(0, luma, left + dx, top + dy) for dy in (0, 8) for dx in (0, 8)]
            parts += [(1, blue, left // 2, top // 2), (2, red, left // 2, top // 2)]
            for component, plane, x, y in parts:
                steps, dc_codes, ac_codes = tables[min(component, 1)]
                zigzag = coefficients(block(plane, x, y), steps)
                dcs[component] = encode_block(bits, zigzag, dcs[component], dc_codes, ac_codes)
    return bits.finish()


def segment(marker, payload):
    return struct.pack(">BBH", 0xff, marker, len(payload) + 2) + payload


def write_jpeg(path, canvas):
    height, width = len(canvas[0]), len(canvas[0][0])
    luma, blue, red = (padded(plane, 16) for plane in to_ycbcr(canvas))
    tables, header = [], b"\xff\xd8" + segment(0xe0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
    for index, kind in enumerate(["luma", "chroma"]):
        steps = scaled_steps(LUMA_STEPS if kind == "luma" else CHROMA_STEPS)
        first = [int(symbol, 16) for symbol in AC_FIRST[kind].split()]
        ac_symbols = first + sorted(set(AC_SYMBOLS) - set(first))
        dc_lengths = DC_LENGTHS[kind] + [0] * (16 - len(DC_LENGTHS[kind]))
        header += segment(0xdb, bytes([index] + [steps[i] for i in ZIGZAG]))
        header += segment(0xc4, bytes([index] + dc_lengths + list(range(12))))
        header += segment(0xc4, bytes([0x10 | index] + AC_LENGTHS[kind] + ac_symbols))
        tables.append((steps, huffman_codes(dc_lengths, list(range(12))), huffman_codes(AC_LENGTHS[kind], ac_symbols)))
    header += segment(0xc0, struct.pack(">BHHB", 8, height, width, 3) + bytes([1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1]))
    header += segment(0xda, bytes([3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0]))
    with open(path, "wb") as file:
        file.write(header + scan((luma, halved(blue), halved(red)), tables) + b"\xff\xd9")


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    out, columns, cell, shots = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
    cell_width, cell_height = (int(n) for n in cell.split("x"))
    write_jpeg(out, compose(shots, columns, cell_width, cell_height))


if __name__ == "__main__":
    main()
