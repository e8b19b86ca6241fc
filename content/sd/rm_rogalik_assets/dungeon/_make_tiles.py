#!/usr/bin/env python3
"""Draws the dungeons' tile sets: flagstones for the floor, and rock walls joined by their eight neighbours, with a
lit rim where a wall meets the floor. Run it here to remake walls.svg and floor.svg."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../../tools/maps'))
from join_tiles import CORNERS, PER_ROW, joined_masks, kind_of  # noqa: E402

CELL = 128
H = CELL / 2
INSET = 10  # how far the rock stops short of a floor cell
MIRRORS = [(1, 1), (-1, 1), (-1, -1), (1, -1)]


def quarter(kind, reach):
    """The north-west quarter of the rock and its rim, with the cell's centre at (H, H)."""
    n = H - reach
    if kind == 0:
        return f'M{H} {H}H{n}A{reach} {reach} 0 0 1 {H} {n}Z', f'M{n} {H}A{reach} {reach} 0 0 1 {H} {n}'
    if kind == 1:
        return f'M{n} 0H{H}V{H}H{n}Z', f'M{n} 0V{H}'
    if kind == 2:
        return f'M0 {n}H{H}V{H}H0Z', f'M0 {n}H{H}'
    if kind == 3:
        return f'M{n} 0H{H}V{H}H0V{n}A{n} {n} 0 0 0 {n} 0Z', f'M0 {n}A{n} {n} 0 0 0 {n} 0'
    return f'M0 0H{H}V{H}H0Z', ''


def stones(left, top, seed):
    """Rough blocks in the rock, so that no two walls look alike."""
    out = []
    for i, (x, y, w, h) in enumerate([(8, 10, 52, 34), (66, 6, 54, 38), (4, 50, 40, 34), (48, 48, 44, 36),
                                      (96, 50, 30, 34), (12, 90, 56, 32), (72, 90, 48, 32)]):
        s = (seed * 31 + i * 17) % 9 - 4
        shade = ['#56506e', '#4c4764', '#5d5778'][(seed + i) % 3]
        out.append(f'<rect x="{left + x + s}" y="{top + y - s / 2}" width="{w}" height="{h}" rx="10" fill="{shade}" '
                   f'stroke="#38334d" stroke-width="3"/>')
        out.append(f'<path d="M{left + x + s + 8} {top + y - s / 2 + 8}h{w - 20}" stroke="#77709a" stroke-width="4" '
                   f'opacity=".55"/>')
    return ''.join(out)


def wall_tile(index, mask, variant):
    left, top = (index % PER_ROW) * CELL, (index // PER_ROW) * CELL
    bodies, rims = [], []
    for (vertical, horizontal, corner, (qx, qy)), (sx, sy) in zip(CORNERS, MIRRORS):
        body, rim = quarter(kind_of(mask, vertical, horizontal, corner), H - INSET)
        place = f'translate({left + qx * H + (H if sx < 0 else 0)} {top + qy * H + (H if sy < 0 else 0)}) scale({sx} {sy})'
        bodies.append(f'<path transform="{place}" d="{body}"/>')
        if rim:
            rims.append(f'<path transform="{place}" d="{rim}"/>')
    clip = f'wall{index}'
    out = [f'<clipPath id="{clip}">{"".join(bodies)}</clipPath>',
           f'<g clip-path="url(#{clip})"><rect x="{left - 1}" y="{top - 1}" width="{CELL + 2}" height="{CELL + 2}" '
           f'fill="#433e5a"/>{stones(left, top, index + variant * 7)}</g>']
    if rims:
        out.append(f'<g fill="none" stroke="#2a2638" stroke-width="9">{"".join(rims)}</g>')
        out.append(f'<g fill="none" stroke="#a79fd0" stroke-width="3" opacity=".7">{"".join(rims)}</g>')
    return ''.join(out)


def floor_tile(index):
    left = index * CELL
    out = [f'<rect x="{left}" y="0" width="{CELL}" height="{CELL}" fill="#8a6a4e"/>']
    for i, (x, y, w, h) in enumerate([(4, 4, 58, 58), (66, 4, 58, 58), (4, 66, 58, 58), (66, 66, 58, 58)]):
        s = (index * 13 + i * 7) % 5 - 2
        tone = ['#a07d5c', '#98765a', '#a88562', '#9a7858'][(index + i) % 4]
        out.append(f'<rect x="{left + x + s}" y="{y - s}" width="{w}" height="{h}" rx="9" fill="{tone}"/>')
        out.append(f'<path d="M{left + x + s + 10} {y - s + 12}q14-6 30 0" fill="none" stroke="#c4a27a" '
                   f'stroke-width="3" opacity=".6"/>')
    pebble = (index * 29) % 80 + 20
    out.append(f'<circle cx="{left + pebble}" cy="{(index * 41) % 90 + 20}" r="4" fill="#6e5440" opacity=".7"/>')
    return ''.join(out)


VARIANTS = 2
FLOORS = 4
here = os.path.dirname(__file__) or '.'
tiles = [(mask, 0) for mask in joined_masks()] + [(255, v) for v in range(1, VARIANTS)]
rows = (len(tiles) + PER_ROW - 1) // PER_ROW
with open(os.path.join(here, 'walls.svg'), 'w') as out:
    body = ''.join(wall_tile(i, mask, variant) for i, (mask, variant) in enumerate(tiles))
    out.write(f'<svg viewBox="0 0 {PER_ROW * CELL} {rows * CELL}" data-density="1">{body}</svg>\n')
with open(os.path.join(here, 'floor.svg'), 'w') as out:
    body = ''.join(floor_tile(i) for i in range(FLOORS))
    out.write(f'<svg viewBox="0 0 {FLOORS * CELL} {CELL}" data-density="1">{body}</svg>\n')
