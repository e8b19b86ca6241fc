#!/usr/bin/env python3
"""Draws the quest's joined tile sets: for each of the 47 ways a cell's neighbours can join, and for each extra
interior tile, one whole tile, so that no seam shows inside the material. Run it to remake them."""
import os

from join_tiles import PER_ROW, joined_tiles, outline, tile_corner

CELL = 128
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../content/sd/rm_rogalik_assets/tiles')


def tile(index, mask, variant, style):
    left, top = tile_corner(index, CELL)
    bodies, edges = outline(index, mask, CELL, CELL / 2 - style['inset'])
    clip = f'tile{index}'
    out = [f'<clipPath id="{clip}">{"".join(bodies)}</clipPath>',
           f'<g clip-path="url(#{clip})"><rect x="{left - 1}" y="{top - 1}" width="{CELL + 2}" height="{CELL + 2}" '
           f'fill="{style["fill"]}"/>{style["texture"](left, top, index + variant * 7)}</g>']
    if edges:
        out.append(f'<g fill="none" stroke="{style["line"]}" stroke-width="5">{"".join(edges)}</g>')
    return ''.join(out)


def spots(left, top, seed, items):
    return ''.join(item(left, top, (seed * 37 + i * 53) % 97) for i, item in enumerate(items))


def water(left, top, seed):
    return spots(left, top, seed, [
        lambda x, y, s: f'<path d="M{x + 14 + s % 40} {y + 30 + s % 30}q9-7 18 0t18 0" fill="none" stroke="#fff" '
                        f'stroke-width="4" opacity=".45"/>',
        lambda x, y, s: f'<path d="M{x + 40 + s % 30} {y + 80 + s % 25}q7-5 14 0" fill="none" stroke="#fff" '
                        f'stroke-width="3.5" opacity=".35"/>'])


def forest(left, top, seed):
    crowns = [(30, 34, 30, '#5bb552'), (94, 40, 32, '#4fa94a'), (40, 96, 30, '#56b04f'), (100, 100, 28, '#5bb552'),
              (64, 66, 24, '#63bf58')]
    shift = seed % 11 - 5
    out = ''.join(f'<circle cx="{left + x + shift}" cy="{top + y - shift}" r="{r}" fill="{c}"/>' for x, y, r, c in crowns)
    return out + ''.join(f'<circle cx="{left + x + shift - 8}" cy="{top + y - shift - 10}" r="8" fill="#a5e06e" '
                         f'opacity=".55"/>' for x, y, _, _ in crowns[:4])


def path(left, top, seed):
    return spots(left, top, seed, [
        lambda x, y, s: f'<circle cx="{x + 24 + s % 70}" cy="{y + 30 + s % 60}" r="4" fill="#d9ab67"/>',
        lambda x, y, s: f'<circle cx="{x + 30 + s % 60}" cy="{y + 40 + s % 50}" r="3" fill="#e6bd7a"/>'])


def rocks(left, top, seed):
    return (f'<path d="M{left + 10} {top + 60}q30-40 60-20t50 10" fill="none" stroke="#929eb2" stroke-width="5"/>'
            f'<circle cx="{left + 40 + seed % 40}" cy="{top + 34}" r="12" fill="#e3e8ee" opacity=".6"/>'
            f'<path d="M{left + 30} {top + 100}q20-10 40 0" fill="none" stroke="#5f6b82" stroke-width="4" '
            f'opacity=".5"/>')


STYLES = {
    'water': {'fill': '#5fb5f0', 'line': '#2d7cd6', 'inset': 10, 'texture': water},
    'forest': {'fill': '#47a64e', 'line': '#2a763c', 'inset': 2, 'texture': forest},
    'path': {'fill': '#f3cf8c', 'line': '#d8a85e', 'inset': 16, 'texture': path},
    'rocks': {'fill': '#b7c1cf', 'line': '#5f6b82', 'inset': 6, 'texture': rocks},
}
VARIANTS = 2

for name, style in STYLES.items():
    tiles = joined_tiles(VARIANTS)
    rows = (len(tiles) + PER_ROW - 1) // PER_ROW
    body = ''.join(tile(i, mask, variant, style) for i, (mask, variant) in enumerate(tiles))
    with open(os.path.join(OUT, f'{name}.svg'), 'w') as out:
        out.write(f'<svg viewBox="0 0 {PER_ROW * CELL} {rows * CELL}" data-density="1">{body}</svg>\n')
