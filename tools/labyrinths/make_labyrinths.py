#!/usr/bin/env python3
"""Makes the labyrinths of 10 and 20: each route's trace, and the maze and lit-path pictures drawn from it.

A trace is one part, numbered as the junction tables in src/levels/numbers/labyrinth/junctions.cpp expect: the main
route from the entrance to the exit, then the branches, each an outward run from its junction to the dead end and a
way back beside it to the main route. Run it from anywhere; it rewrites its files in content/.
"""

import math
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
REACH = 42          # the tool's reach, which is also the radius of the vehicle's reveal
BESIDE = 7          # how far a way back lies from its outward twin
CORRIDOR = 62       # the width of a corridor in the pictures


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def length(a, b):
    return math.hypot(b[0] - a[0], b[1] - a[1])


def spread(waypoints, steps):
    """Points 0..steps along a polyline, with every corner among them and the rest evenly between."""
    legs = list(zip(waypoints, waypoints[1:]))
    sizes = [length(a, b) for a, b in legs]
    total = sum(sizes)
    shares = [max(1, round(steps * size / total)) for size in sizes]
    while sum(shares) > steps:
        i = min((k for k in range(len(legs)) if shares[k] > 1), key=lambda k: sizes[k] / shares[k])
        shares[i] -= 1
    while sum(shares) < steps:
        i = max(range(len(legs)), key=lambda k: sizes[k] / shares[k])
        shares[i] += 1
    points = [waypoints[0]]
    for (a, b), share in zip(legs, shares):
        points += [lerp(a, b, (k + 1) / share) for k in range(share)]
    return points


def along(polyline, share):
    """The point that far along a polyline, by length."""
    sizes = [length(a, b) for a, b in zip(polyline, polyline[1:])]
    left = share * sum(sizes)
    for (a, b), size in zip(zip(polyline, polyline[1:]), sizes):
        if left <= size:
            return lerp(a, b, left / size)
        left -= size
    return polyline[-1]


def side_of(a, b, amount):
    """A sideways offset from the way a to b."""
    d = length(a, b) or 1
    return (-(b[1] - a[1]) / d * amount, (b[0] - a[0]) / d * amount)


class Labyrinth:
    def __init__(self, name, place, main_route, anchors, last_main_point):
        self.name = name
        self.place = place  # of the pictures' middle
        self.points = {}
        self.last = last_main_point
        self.branch_ways = []
        # The main route, stretch by stretch between anchored indices.
        stretch = [main_route[0]]
        previous = 0
        for waypoint in main_route[1:]:
            stretch.append(waypoint)
            if waypoint in anchors:
                index = anchors[waypoint]
                for k, point in enumerate(spread(stretch, index - previous)):
                    self.points[previous + k] = point
                previous, stretch = index, [waypoint]
        assert previous == last_main_point, (name, previous)
        self.main_way = [self.points[i] for i in range(last_main_point + 1)]

    def main(self, index):
        return self.points[index]

    def branch(self, junction, start, outward, turn_backs, way_back_end, rejoins):
        """`outward` is the branch's polyline from the junction; the way back retraces it and runs on beside the
        main route to the point it rejoins."""
        outward_keys = [k for k, v in turn_backs.items() if v > start]
        first_back = min(turn_backs[k] for k in outward_keys)
        tip_points = first_back - start - 1  # the outward run, junction excluded, tip included
        way = spread([self.main(junction)] + outward, tip_points)
        for k, point in enumerate(way):
            self.points[start + k] = point
        self.branch_ways.append(way)
        # Twins from the table, and the outward points below the last twin in reverse order.
        twins = {}
        for key in outward_keys:
            twins.setdefault(turn_backs[key], []).append(key)
        back = list(range(first_back, way_back_end + 1))
        last_twinned = max(v for v in twins)
        below = min(twins[last_twinned]) - 1
        for index in back:
            if index in twins:
                keys = twins[index]
                at = lerp(self.points[min(keys)], self.points[max(keys)], 0.5)
                self.points[index] = self.beside(at, keys[0], start)
        tail = [i for i in back if i > last_twinned]
        retrace = list(range(below, start - 1, -1))
        along_main = [self.main(i) for i in range(junction, rejoins + 1)]
        for n, index in enumerate(tail):
            if index == tail[-1]:
                at = self.main(rejoins)
            elif n < len(retrace):
                self.points[index] = self.beside(self.points[retrace[n]], max(retrace[n], start + 1), start)
                continue
            else:
                between = len(tail) - len(retrace)  # the last one included
                at = along(along_main, (n - len(retrace) + 1) / between)
            self.points[index] = self.beside_main(at, junction, rejoins, index, start)

    def beside(self, at, outward_index, start):
        a, b = self.points[outward_index - 1], self.points[outward_index]
        dx, dy = side_of(a, b, BESIDE)
        return (at[0] + dx, at[1] + dy)

    def beside_main(self, at, junction, rejoins, index, start):
        previous = self.points.get(index - 1, at)
        if length(previous, at) < 1:
            previous = self.main(junction)
        direction = (self.main(junction), self.main(rejoins)) if length(previous, at) < 1 else (previous, at)
        dx, dy = side_of(*direction, BESIDE)
        return (at[0] + dx, at[1] + dy)

    def fill(self, indices, at):
        for n, index in enumerate(indices):
            self.points[index] = (at[0] + n + 1, at[1])

    def trace_svg(self):
        count = max(self.points) + 1
        assert sorted(self.points) == list(range(count)), self.name
        moves = " ".join(f"{'M' if i == 0 else 'L'} {x:.1f} {y:.1f}" for i, (x, y) in
                         ((i, self.points[i]) for i in range(count)))
        return (f'<svg viewBox="0 0 1024 512">\n<!-- Made by tools/labyrinths/make_labyrinths.py: one point a vertex, '
                f'in the order the junction tables name. -->\n<path d="{moves}" data-radius="{REACH}" '
                f'data-exact="1"/>\n</svg>\n')

    def corridors(self):
        ways = [self.main_way] + self.branch_ways
        return [" ".join(f"{'M' if k == 0 else 'L'} {x:.0f} {y:.0f}" for k, (x, y) in enumerate(way)) for way in ways]


def labyrinth_1():
    route = [(113, 421), (288, 421), (288, 256), (160, 256), (160, 128), (256, 128), (384, 128), (384, 64),
             (480, 64), (480, 156), (480, 256), (560, 256), (560, 320), (640, 320), (640, 112), (817, 112),
             (817, 416), (896, 416)]
    anchors = {(256, 128): 24, (480, 156): 41, (480, 256): 45, (640, 112): 63, (817, 112): 69, (817, 416): 80,
               (896, 416): 85}
    lab = Labyrinth("1", (512, 256), route, anchors, 85)
    lab.fill(range(86, 90), lab.main(85))  # fillers, which no table names
    lab.branch(24, 90, [(256, 40)], {90: 24, 91: 98, 92: 97, 93: 97, 94: 96}, 102, 27)
    lab.branch(41, 103, [(560, 156), (560, 72)],
               {103: 41, 104: 117, 105: 116, 106: 115, 107: 114, 108: 113, 109: 112, 110: 111}, 120, 44)
    lab.branch(45, 121, [(392, 256)], {121: 45, 122: 131, 123: 130, 124: 129, 125: 128, 126: 127}, 134, 48)
    lab.branch(63, 135, [(640, 28)], {135: 64, 136: 146, 137: 145, 138: 144, 139: 143, 140: 142}, 148, 65)
    lab.branch(69, 149, [(925, 112)], {149: 69, 150: 153, 151: 152}, 155, 70)
    lab.branch(80, 156, [(730, 416)], {156: 80, 157: 162, 158: 161, 159: 160}, 168, 85)
    return lab


def labyrinth_2():
    route = [(113, 421), (173, 421), (448, 421), (448, 320), (224, 320), (224, 260), (224, 160), (320, 160),
             (320, 224), (448, 224), (448, 128), (526, 128), (864, 128), (864, 215), (864, 300), (700, 300),
             (700, 340), (700, 416), (896, 416)]
    anchors = {(173, 421): 2, (224, 260): 21, (224, 160): 25, (448, 128): 39, (526, 128): 42, (864, 215): 54,
               (864, 300): 57, (700, 340): 65, (896, 416): 73}
    lab = Labyrinth("2", (497, 266), route, anchors, 73)
    lab.branch(2, 74, [(173, 352)], {74: 2, 75: 2, 76: 2, 77: 78}, 82, 4)
    lab.branch(21, 83, [(170, 260)], {83: 21, 84: 85}, 88, 22)
    lab.branch(25, 89, [(224, 84)], {89: 25, 90: 93, 91: 92}, 95, 26)
    lab.branch(39, 96, [(400, 128)], {96: 39, 97: 100, 98: 99}, 101, 41)
    lab.fill([102], lab.main(73))  # a filler, which no table names
    lab.branch(42, 103, [(526, 40)], {103: 43, 104: 43, 105: 110, 106: 109, 107: 108}, 114, 45)
    lab.branch(54, 115, [(808, 215)], {115: 55, 116: 119, 117: 118}, 122, 57)
    lab.branch(57, 123, [(864, 346)], {123: 57, 124: 129, 125: 128, 126: 127}, 132, 59)
    lab.branch(65, 133, [(640, 340)], {133: 65, 134: 137, 135: 136}, 139, 67)
    return lab


# The maze is a network of glass tubes; the lit one glows inside, with a trail of stars along its middle.
DARK = [("#3c2f7d", CORRIDOR + 22), ("#8c7fe0", CORRIDOR + 14), ("#241d55", CORRIDOR), ("#2f2870", CORRIDOR - 20)]
LIT = [("#fff3b8", CORRIDOR + 14), ("#8fe6ff", CORRIDOR), ("#c8f4ff", CORRIDOR - 22)]


def tubes(lab, layers):
    paths = lab.corridors()
    out = []
    for colour, width in layers:
        out.append(f'<g fill="none" stroke="{colour}" stroke-width="{width}">' +
                   "".join(f'<path d="{d}"/>' for d in paths) + "</g>")
    return out


def picture(lab, lit):
    x, y = lab.place[0] - 512, lab.place[1] - 256
    body = tubes(lab, LIT if lit else DARK)
    paths = lab.corridors()
    if lit:
        body.append('<g fill="none" stroke="#ffffff" stroke-width="7" stroke-dasharray="1 22">' +
                    "".join(f'<path d="{d}"/>' for d in paths) + "</g>")
    else:
        body.append('<g fill="none" stroke="#5b50b8" stroke-width="4" stroke-dasharray="1 26" opacity=".8">' +
                    "".join(f'<path d="{d}"/>' for d in paths) + "</g>")
        sx, sy = lab.main_way[0]
        body.append(f'<g transform="translate({sx} {sy + 30})"><ellipse rx="44" ry="12" fill="#5d5f86"/>'
                    f'<ellipse cy="-4" rx="40" ry="9" fill="#9aa0c8"/><ellipse cy="-5" rx="26" ry="5" fill="#ffd66b"/></g>')
    return (f'<svg viewBox="{x} {y} 1024 512">\n<!-- Made by tools/labyrinths/make_labyrinths.py. -->\n' +
            "\n".join(body) + "\n</svg>\n")


def labyrinth_3():
    route = [(113, 421), (240, 421), (240, 301), (160, 301), (160, 128), (230, 128), (373, 128), (373, 212),
             (373, 288), (512, 288), (512, 401), (700, 401), (700, 275), (780, 275), (780, 138), (900, 138),
             (900, 365), (790, 365), (790, 475), (900, 475)]
    # The last bend runs past 19, so that 20 waits well clear of it at the river's end.
    anchors = {(240, 421): 2, (240, 301): 6, (230, 128): 17, (373, 212): 26, (512, 288): 32, (700, 275): 46,
               (780, 138): 51, (900, 475): 63}
    lab = Labyrinth("3", (512, 256), route, anchors, 63)
    lab.branch(2, 64, [(322, 421)], {64: 2, 65: 68, 66: 67}, 70, 4)
    lab.branch(6, 71, [(305, 301), (305, 350)], {71: 6, 72: 85, 73: 84, 74: 83, 75: 82, 76: 81, 77: 80, 78: 79},
               87, 8)
    lab.branch(17, 88, [(230, 52)], {88: 17, 89: 94, 90: 93, 91: 92}, 96, 20)
    lab.branch(26, 97, [(446, 212)], {97: 26, 98: 105, 99: 104, 100: 103, 101: 102}, 107, 27)
    lab.branch(32, 108, [(612, 288)], {108: 32, 109: 118, 110: 117, 111: 116, 112: 115, 113: 114}, 120, 33)
    lab.branch(46, 121, [(700, 208)], {121: 46, 122: 123}, 127, 47)
    lab.branch(51, 128, [(780, 58)], {128: 51, 129: 132, 130: 131}, 134, 52)
    return lab


# The river winds between grassy banks; where the ship has been, the water sparkles.
def river(lab):
    (CONTENT / "trace" / "trace_013.svg").write_text(lab.trace_svg())
    paths = lab.corridors()
    ways = "".join(f'<path d="{d}"/>' for d in paths)
    folder = CONTENT / "sd" / "g0_assets_20"
    folder.mkdir(parents=True, exist_ok=True)
    water = [("#e8d9a0", CORRIDOR + 26), ("#7fcde0", CORRIDOR + 10), ("#4fb3d9", CORRIDOR), ("#5cc0e2", CORRIDOR - 26)]
    body = "\n".join(f'<g fill="none" stroke="{c}" stroke-width="{w}">{ways}</g>' for c, w in water)
    (folder / "labirint.svg").write_text(
        '<svg viewBox="0 0 1024 512">\n<!-- Made by tools/labyrinths/make_labyrinths.py: the river\'s channels. -->\n'
        + body + "\n</svg>\n")
    lit = [("#bff3ff", CORRIDOR + 4), ("#8ee5f7", CORRIDOR - 8)]
    shine = "\n".join(f'<g fill="none" stroke="{c}" stroke-width="{w}">{ways}</g>' for c, w in lit)
    shine += f'\n<g fill="none" stroke="#ffffff" stroke-width="5" stroke-dasharray="14 26" opacity=".8">{ways}</g>'
    shadow = CONTENT / "sd" / "g0_planet" / "labirinth_3"
    shadow.mkdir(parents=True, exist_ok=True)
    (shadow / "spr_lab_shadow3.svg").write_text(
        '<svg viewBox="0 0 1024 512">\n<!-- Made by tools/labyrinths/make_labyrinths.py: sunlit water where the ship '
        'has been. -->\n' + shine + "\n</svg>\n")
    ripples = []
    for n, index in enumerate(range(3, lab.last, 5)):
        x, y = lab.points[index]
        ripples.append(f'<g id="ripple{n + 1}" transform="translate({x:.0f} {y:.0f})"><path d="M-12 0q6-6 12 0t12 0" '
                       'fill="none" stroke="#ffffff" stroke-width="3.5" opacity=".85"/></g>')
    (folder / "labirynth_volna.svg").write_text(
        '<svg viewBox="0 0 1024 512">\n<!-- Made by tools/labyrinths/make_labyrinths.py: ripples on the river. '
        '-->\n' + "\n".join(ripples) + "\n</svg>\n")


def main():
    for lab in (labyrinth_1(), labyrinth_2(), labyrinth_3()):
        if lab.name == "3":
            river(lab)
            continue
        (CONTENT / "trace" / f"trace_01{lab.name}.svg").write_text(lab.trace_svg())
        folder = CONTENT / "sd" / "g0_planet" / f"labirinth_{lab.name}"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"spr_lab_maze{lab.name}.svg").write_text(picture(lab, lit=False))
        (folder / f"spr_lab_shadow{lab.name}.svg").write_text(picture(lab, lit=True))


if __name__ == "__main__":
    main()
