#!/usr/bin/env python3
"""Draws the dungeons' tile sets: flagstones for the floor, and rock walls joined by their eight neighbours, with a
lit rim where a wall meets the floor. Run it to remake walls.svg and floor.svg."""
import os

from join_tiles import PER_ROW, joined_tiles, outline, tile_corner

CELL = 128
INSET = 10  # how far the rock stops short of a floor cell
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../content/sd/rm_rogalik_assets/dungeon')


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
    left, top = tile_corner(index, CELL)
    bodies, rims = outline(index, mask, CELL, CELL / 2 - INSET)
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
tiles = joined_tiles(VARIANTS)
rows = (len(tiles) + PER_ROW - 1) // PER_ROW
with open(os.path.join(OUT, 'walls.svg'), 'w') as out:
    body = ''.join(wall_tile(i, mask, variant) for i, (mask, variant) in enumerate(tiles))
    out.write(f'<svg viewBox="0 0 {PER_ROW * CELL} {rows * CELL}" data-density="1">{body}</svg>\n')
with open(os.path.join(OUT, 'floor.svg'), 'w') as out:
    body = ''.join(floor_tile(i) for i in range(FLOORS))
    out.write(f'<svg viewBox="0 0 {FLOORS * CELL} {CELL}" data-density="1">{body}</svg>\n')
