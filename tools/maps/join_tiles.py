#!/usr/bin/env python3
"""Makes a joined tile set from a sheet of quarter tiles.

The sheet is an SVG of quarters, each half a cell square: one row for each corner of a cell (north-west, north-east,
south-east, south-west) and one column for each way its two sides and its corner meet cells of the same kind:

    0 outer       neither side joins: the kind ends round the corner
    1 vertical    only the side above or below joins: an edge runs down the quarter
    2 horizontal  only the side to the left or right joins: an edge runs across
    3 inner       both sides join but the corner does not: a notch
    4 full        all three join
    5...          more full quarters, for the interior variants

The tile set holds the 47 tiles in the order the baker chooses them (masks of the neighbours of the same kind, 1 north
then clockwise to 128 north-west, a corner counted only beside both its sides, ascending), then one tile for each
interior variant. Eight tiles to a row.

    join_tiles.py SHEET.svg CELL VARIANTS OUT.svg

To draw whole tiles instead, so that no seam shows inside the material, import it and use `outline` (meadow_tiles.py
and dungeon_tiles.py do).
"""
import sys
import xml.etree.ElementTree as ET

NORTH, NORTH_EAST, EAST, SOUTH_EAST, SOUTH, SOUTH_WEST, WEST, NORTH_WEST = (1 << i for i in range(8))
# Each corner's vertical side, horizontal side and diagonal, and where its quarter lies in the tile.
CORNERS = [(NORTH, WEST, NORTH_WEST, (0, 0)), (NORTH, EAST, NORTH_EAST, (1, 0)),
           (SOUTH, EAST, SOUTH_EAST, (1, 1)), (SOUTH, WEST, SOUTH_WEST, (0, 1))]
PER_ROW = 8


def reduced(mask):
    for vertical, horizontal, corner, _ in CORNERS:
        if not (mask & vertical and mask & horizontal):
            mask &= ~corner
    return mask


def joined_masks():
    return sorted({reduced(mask) for mask in range(256)})


def kind_of(mask, vertical, horizontal, corner):
    if mask & vertical and mask & horizontal:
        return 4 if mask & corner else 3
    if mask & vertical:
        return 1
    return 2 if mask & horizontal else 0


# How each corner's quarter is mirrored from the north-west one.
MIRRORS = [(1, 1), (-1, 1), (-1, -1), (1, -1)]


def joined_tiles(variants):
    """The masks of a joined tile set in order, each with its interior variant (0 for the 47)."""
    return [(mask, 0) for mask in joined_masks()] + [(255, v) for v in range(1, variants)]


def tile_corner(index, cell):
    return (index % PER_ROW) * cell, (index // PER_ROW) * cell


def north_west_quarter(kind, reach, half):
    """The material of the north-west quarter and its edge as SVG paths, with the cell's centre at (half, half) and
    the material reaching `reach` from it towards a side that does not join."""
    n = half - reach
    if kind == 0:
        return f'M{half} {half}H{n}A{reach} {reach} 0 0 1 {half} {n}Z', f'M{n} {half}A{reach} {reach} 0 0 1 {half} {n}'
    if kind == 1:
        return f'M{n} 0H{half}V{half}H{n}Z', f'M{n} 0V{half}'
    if kind == 2:
        return f'M0 {n}H{half}V{half}H0Z', f'M0 {n}H{half}'
    if kind == 3:
        return f'M{n} 0H{half}V{half}H0V{n}A{n} {n} 0 0 0 {n} 0Z', f'M0 {n}A{n} {n} 0 0 0 {n} 0'
    return f'M0 0H{half}V{half}H0Z', ''


def outline(index, mask, cell, reach):
    """A whole tile's material and edges as lists of SVG paths, for drawing tiles without seams inside them."""
    left, top = tile_corner(index, cell)
    half = cell / 2
    bodies, edges = [], []
    for (vertical, horizontal, corner, (qx, qy)), (sx, sy) in zip(CORNERS, MIRRORS):
        body, edge = north_west_quarter(kind_of(mask, vertical, horizontal, corner), reach, half)
        place = (f'translate({left + qx * half + (half if sx < 0 else 0)} {top + qy * half + (half if sy < 0 else 0)})'
                 f' scale({sx} {sy})')
        bodies.append(f'<path transform="{place}" d="{body}"/>')
        if edge:
            edges.append(f'<path transform="{place}" d="{edge}"/>')
    return bodies, edges


def quarters(mask, full_column):
    for row, (vertical, horizontal, corner, place) in enumerate(CORNERS):
        kind = kind_of(mask, vertical, horizontal, corner)
        yield row, full_column if kind == 4 else kind, place


def main(sheet_path, cell, variants, out_path):
    cell, variants = float(cell), int(variants)
    half = cell / 2
    ET.register_namespace('', 'http://www.w3.org/2000/svg')
    sheet = ET.parse(sheet_path).getroot()
    tiles = [(mask, 4 + variant) for mask, variant in joined_tiles(variants)]
    rows = (len(tiles) + PER_ROW - 1) // PER_ROW
    width, height = PER_ROW * cell, rows * cell
    out = ET.Element('svg', {'xmlns': 'http://www.w3.org/2000/svg', 'xmlns:xlink': 'http://www.w3.org/1999/xlink',
                             'width': f'{width:g}', 'height': f'{height:g}', 'viewBox': f'0 0 {width:g} {height:g}'})
    defs = ET.SubElement(out, 'defs')
    group = ET.SubElement(defs, 'g', {'id': 'quarters'})
    for child in list(sheet):
        group.append(child)
    for index, (mask, full_column) in enumerate(tiles):
        left, top = tile_corner(index, cell)
        for row, column, (x, y) in quarters(mask, full_column):
            view = ET.SubElement(out, 'svg', {'x': f'{left + x * half:g}', 'y': f'{top + y * half:g}',
                                              'width': f'{half:g}', 'height': f'{half:g}',
                                              'viewBox': f'{column * half:g} {row * half:g} {half:g} {half:g}'})
            ET.SubElement(view, 'use', {'xlink:href': '#quarters'})
    ET.ElementTree(out).write(out_path, encoding='unicode', xml_declaration=False)


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
