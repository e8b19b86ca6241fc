#!/usr/bin/env python3
"""Writes the paths on which the loop and the ramps carry the squirrel and her transports into their rigs.

The ride moves her along the road at a steady pace while one of these plays (src/levels/ride/common/ride_rules.h), so
each path is kept as the offset from where the road would have her, frame by frame. Run it after changing a loop's
or a ramp's picture, or the pace:  tools/ride/stunt_paths.py
"""
import math
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCALE = 0.5              # the ride's rider
WHEELS = 20              # room units from her origin down to where her wheels touch
ON_ROAD = 0              # her wheels touch the road's top edge, where everything on the road stands
LOOP = dict(frames=57, pace=7.0)
RAMP = dict(frames=54, pace=7.3)
LEAD = 200               # she starts a stunt this far before its obstacle
LOOP_CENTRE = (LEAD, -130)
LOOP_RADIUS = 115        # of its running surface


def lerp(a, b, t):
    return a + (b - a) * t


def smooth(t):
    return t * t * (3 - 2 * t)


def line(a, b, steps=24):
    """Straight on, easing in and out of a change of height."""
    return [(lerp(a[0], b[0], i / steps), lerp(a[1], b[1], smooth(i / steps))) for i in range(steps + 1)]


def bezier(p0, p1, p2, p3, steps=24):
    def at(t):
        u = 1 - t
        return tuple(u**3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t**3 * d for a, b, c, d in zip(p0, p1, p2, p3))
    return [at(i / steps) for i in range(steps + 1)]


def join(*pieces):
    points = []
    for piece in pieces:
        points.extend(piece if not points else piece[1:])
    return points


def loop_contacts():
    cx, cy = LOOP_CENTRE
    bottom = (cx, cy + LOOP_RADIUS)
    circle = [(cx + LOOP_RADIUS * math.sin(a), cy + LOOP_RADIUS * math.cos(a))
              for a in (2 * math.pi * i / 96 for i in range(97))]
    end = LOOP['frames'] * LOOP['pace']
    return join(line((0, ON_ROAD), bottom), circle, line(bottom, (end, ON_ROAD)))


def kicker_contacts():
    # The kicker's surface leaves the road 110 before it and rises to its lip 10 after it, 60 up.
    start, lip = (LEAD - 110, 0), (LEAD + 10, -60)
    end = RAMP['frames'] * RAMP['pace']
    up = [((1 - t) ** 2 * start[0] + 2 * (1 - t) * t * (LEAD - 40) + t * t * lip[0],
           (1 - t) ** 2 * start[1] + 2 * (1 - t) * t * 0 + t * t * lip[1]) for t in (i / 24 for i in range(25))]
    apex = -150
    flight = []
    for i in range(33):
        t = i / 32
        x = lerp(lip[0], end, t)
        # A throw from the lip, up to the apex and down onto the road.
        y = lerp(lip[1], ON_ROAD, t) + (apex - (lip[1] + ON_ROAD) / 2) * 4 * t * (1 - t)
        flight.append((x, y))
    return join(line((0, ON_ROAD), start, 16), up, flight)


def hump_contacts():
    # The bridge leaves the road 130 before it, is flat 55 up from 40 before to 40 after it, and comes down 130 after.
    end = RAMP['frames'] * RAMP['pace']
    a, b, c, d = (LEAD - 130, 0), (LEAD - 40, -55), (LEAD + 40, -55), (LEAD + 130, 0)
    return join(line((0, ON_ROAD), a, 12), bezier(a, (a[0] + 35, 0), (b[0] - 35, -55), b), line(b, c, 8),
                bezier(c, (c[0] + 35, -55), (d[0] - 35, 0), d), line(d, (end, ON_ROAD), 12))


def resample(points, frames, pace):
    """Her place at each frame: along the path, quickest in the middle, at the road's pace at both ends."""
    lengths = [0.0]
    for p, q in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(p, q))
    total = lengths[-1]
    base = frames * pace
    boost = (total - base) / frames
    placed = []
    for f in range(frames + 1):
        s = pace * f + boost * (f - frames / (2 * math.pi) * math.sin(2 * math.pi * f / frames))
        s = min(max(s, 0), total)
        k = next(i for i in range(1, len(lengths)) if lengths[i] >= s - 1e-9)
        t = (s - lengths[k - 1]) / max(lengths[k] - lengths[k - 1], 1e-9)
        placed.append((lerp(points[k - 1][0], points[k][0], t), lerp(points[k - 1][1], points[k][1], t)))
    return placed


def turns(placed, limit=None):
    angles, last = [], 0.0
    for i in range(len(placed)):
        p, q = placed[max(i - 1, 0)], placed[min(i + 1, len(placed) - 1)]
        a = math.degrees(math.atan2(q[1] - p[1], q[0] - p[0]))
        while a - last > 180:
            a -= 360
        while a - last < -180:
            a += 360
        if limit is not None:
            a = max(-limit, min(limit, a))
        angles.append(a)
        last = a
    if limit is not None:  # she lands level, easing out of her lean over the last frames
        n = len(angles) - 1
        angles = [a * smooth(min(1.0, (n - i) / 8)) for i, a in enumerate(angles)]
        angles = [angles[0]] + [(angles[i - 1] + 2 * angles[i] + angles[i + 1]) / 4 for i in range(1, n)] + [0.0]
    return angles


def keys(contacts, frames, pace, limit=None):
    placed = resample(contacts, frames, pace)
    angles = turns(placed, limit)
    if limit is None:  # the loop turns her right round
        angles[0], angles[-1] = 0.0, -360.0
    moves, rotations = [], []
    for f, ((x, y), angle) in enumerate(zip(placed, angles)):
        # Her origin stands above her wheels, whichever way she is turned.
        r = math.radians(angle)
        ox, oy = x + WHEELS * math.sin(r), y - WHEELS * math.cos(r)
        road_x, road_y = pace * f, ON_ROAD - WHEELS
        moves.append(f"{f}:{(ox - road_x) / SCALE:.1f},{(oy - road_y) / SCALE:.1f}")
        rotations.append(f"{f}:{angle:.1f}")
    return moves, rotations


STUNTS = {
    "4": (loop_contacts(), LOOP, None),
    "7": (kicker_contacts(), RAMP, 40),
    "8": (hump_contacts(), RAMP, 40),
}


def section(part):
    lines = ["# Made by tools/ride/stunt_paths.py: the loop (4) and the ramps (7, 8) carry her along these paths."]
    for name, (contacts, stunt, limit) in STUNTS.items():
        moves, rotations = keys(contacts, stunt["frames"], stunt["pace"], limit)
        lines.append(f"animation _stunt_{name} {stunt['frames']}")
        # One line each: lines of keys add together.
        lines.append(f"    move {part} {' '.join(moves)} ease=linear")
        lines.append(f"    rotate {part} {' '.join(rotations)} ease=linear")
    lines.append("# End of the paths.")
    return "\n".join(lines)


def write(rig, part):
    text = rig.read_text()
    made = section(part)
    pattern = re.compile(r"# Made by tools/ride/stunt_paths\.py.*?# End of the paths\.", re.S)
    text = pattern.sub(lambda _: made, text) if pattern.search(text) else text.rstrip("\n") + "\n\n" + made + "\n"
    rig.write_text(text)


if __name__ == "__main__":
    write(ROOT / "content/sd/mg_6_assets/belka2.rig", "whole")
    for name in ("samokat", "skate", "vagonetka_back", "vagonetka_front"):
        write(ROOT / f"content/sd/rm_platformer_assets/transport/{name}.rig", "root")
