#!/usr/bin/env python3
"""Writes the sample levels of samples/levels/ from the maps below, and for
each the route a player takes from the start to the finish (tests/data/
samples/NAME.route; the game tests walk every route headless).

A map draws the level's cells four characters wide:

    +---+---+      "---" above a cell: a wall along its north side
    |0S |1  |      "|" before a cell: a wall along its west side
    +---+---+

The three characters inside a cell: its floor (0 white, 1 yellow, 2 orange,
3 red; blank is white), a mark and the mark's number:
    S start   F finish   Z zombie   N snake   K big chicken   B box
    H1 door 1 across the cell from west to east (it closes the way north-south)
    V1 door 1 across the cell from north to south (it closes the way west-east)
    t1 the trigger of door 1
    >1 <1 ^1 v1 a stair rising east, west, north or south; the number is its
       kind: 1 white-yellow, 2 yellow-orange, 3 orange-red
The level's outer walls stand by themselves. Walls along the map's edge are
left out.

A route is a list of cells to walk through, "wait N" to stand still for N
frames (on a trigger, while its door sinks).

After a change run it again, then normalise the files with
    vexhold --resave samples/levels/NAME.lvl samples/levels/NAME.lvl
so they read as the editor writes them."""

import os
import sys

SIZES = {5: 250.0, 10: 500.0, 20: 1000.0}
STAIR_DIRECTIONS = {"^": 0, "v": 1, "<": 2, ">": 3}


def parse(text):
    lines = [line for line in text.strip("\n").split("\n")]
    side = (len(lines[0]) - 1) // 4
    assert len(lines) == 2 * side + 1, "map rows"
    cells = {}
    for r in range(side):
        top, body = lines[2 * r], lines[2 * r + 1].ljust(4 * side + 1)
        for c in range(side):
            north = r > 0 and top[4 * c + 1 : 4 * c + 4] == "---"
            west = c > 0 and body[4 * c] == "|"
            inside = body[4 * c + 1 : 4 * c + 4]
            floor = int(inside[0]) if inside[0].isdigit() else 0
            cells[(r, c)] = (floor, north, west, inside[1], inside[2])
    return side, cells


def real(v):
    return f"{float(v):.1f}"


def level_lines(text):
    side, cells = parse(text)
    L = SIZES[side]
    grid = [0] * 400
    start = finish = None
    enemies = {"Z": None, "K": None, "N": None}
    boxes, stairs, doors, triggers = [], [], {}, {}

    def corner(r, c):
        return (-L + 100 * c, L - 100 * r)

    def centre(r, c):
        return (-L + 100 * c + 50, L - 100 * r - 50)

    for (r, c), (floor, north, west, mark, arg) in sorted(cells.items()):
        piece = {(False, False): 0, (True, False): 1, (False, True): 2, (True, True): 8}[(west, north)]
        grid[20 * r + c] = 20 * floor + piece
        if mark == "S":
            start = centre(r, c)
        elif mark == "F":
            finish = centre(r, c)
        elif mark in enemies:
            enemies[mark] = centre(r, c)
        elif mark == "B":
            boxes.append(corner(r, c))
        elif mark in STAIR_DIRECTIONS:
            stairs.append((*corner(r, c), 10 * STAIR_DIRECTIONS[mark] + int(arg)))
        elif mark in "HV":
            doors[int(arg)] = (*corner(r, c), 1 if mark == "H" else 2)
        elif mark == "t":
            triggers[int(arg)] = corner(r, c)
    assert start and finish, "a level needs a start and a finish"
    assert len(boxes) <= 4 and len(stairs) <= 8 and len(doors) <= 8
    assert sorted(doors) == sorted(triggers), "every door needs its trigger"

    lines = [real(L)] + ["TRUE" if enemies[k] else "FALSE" for k in "ZKN"]
    for spot in (start, finish, enemies["Z"], enemies["K"], enemies["N"]):
        lines += [real(v) for v in (spot or (0, 0))]
    for x, z in boxes + [(1500, 1500)] * (4 - len(boxes)):
        lines += [real(x), real(z)]
    for x, z, code in stairs + [(0, 0, 0)] * (8 - len(stairs)):
        lines += [real(x), real(z), str(code)]
    for slot in range(1, 9):
        if slot in doors:
            x, z, d = doors[slot]
            tx, tz = triggers[slot]
            lines += [real(x), real(z), str(d), real(tx), real(tz)]
        else:
            lines += [real(0), real(0), "0", real(0), real(0)]
    lines += [str(code) for code in grid]
    assert len(lines) == 486
    return lines


LEVELS = {}

# A first walk: a corridor, a stair onto the yellow floor, a door that sinks
# while you stand on its trigger, and one zombie on the way.
LEVELS["1-de-gang"] = (
    """
+---+---+---+---+---+
|1   1   1   1   1  |
+   +---+---+---+   +
|1  |0   0   0  |1H1|
+   +   +   +   +   +
|1  |0   0Z  0  |1t1|
+   +   +---+   +   +
|1F |0  |0B |0  |1  |
+---+   +   +   +   +
|0S  0   0   0>1 1  |
+---+---+---+---+---+
""",
    ["4 1", "4 2", "4 3", "4 4", "3 4", "2 4", "wait 120", "1 4", "0 4", "0 3", "0 2", "0 1", "0 0", "1 0",
     "2 0", "3 0"],
)

# The cellar: a white maze with a zombie, a snake and the big chicken, a stair
# up to the yellow landing, a door, and a second stair up to the orange hall
# with the finish.
LEVELS["2-de-kelder"] = (
    """
+---+---+---+---+---+---+---+---+---+---+
|2F  2   2   2   2  |1   1   1   1   1  |
+   +---+---+   +   +   +---+---+---+   +
|2  |2   2  |2   2  |1  |1  |1  |1  |1H1|
+   +   +   +---+   +   +---+---+---+   +
|2   2  |2   2   2   1<2|1   1   1  |1t1|
+---+   +---+   +   +---+   +   +   +   +
|2   2   2  |2   2  |1  |1B  1   1   1  |
+---+---+---+---+---+---+---+---+---+   +
|0   0   0   0  |0   0   0   0  |0   0^1|
+   +---+---+   +   +---+---+   +   +---+
|0  |0N  0  |0   0  |0   0  |0   0  |0  |
+   +   +   +---+---+   +   +---+---+   +
|0  |0   0   0   0   0  |0K  0   0   0  |
+   +---+---+---+   +---+---+---+   +   +
|0  |0   0   0  |0   0   0  |0  |0B |0  |
+   +   +   +   +---+---+   +   +   +   +
|0   0  |0   0   0  |0   0   0  |0   0  |
+   +---+   +---+   +   +---+   +---+   +
|0S  0   0Z |0   0   0  |0   0   0   0  |
+---+---+---+---+---+---+---+---+---+---+
""",
    ["8 0", "7 0", "6 0", "5 0", "4 0", "4 1", "4 2", "4 3", "5 3", "5 4", "4 4", "4 5", "4 6", "4 7", "5 7",
     "5 8", "4 8", "4 9", "3 9", "2 9", "wait 120", "1 9", "0 9", "0 8", "0 7", "0 6", "0 5", "1 5", "2 5",
     "2 4", "1 4", "0 4", "0 3", "0 2", "0 1", "0 0"],
)


def draw(side, floors, north, west, marks):
    """The map text of a level given as sets of walls and dicts of cells."""
    lines = []
    for r in range(side):
        lines.append("+" + "".join(("---" if (r, c) in north else "   ") + "+" for c in range(side)))
        body = ""
        for c in range(side):
            body += "|" if c == 0 or (r, c) in west else " "
            floor = floors.get((r, c), 0)
            body += str(floor) + marks.get((r, c), "  ")
        lines.append(body + "|")
    lines.append("+" + "---+" * side)
    return "\n".join(lines)


def neighbours(cell, side):
    r, c = cell
    for q in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
        if 0 <= q[0] < side and 0 <= q[1] < side:
            yield q


def wall_between(p, q, north, west):
    """The wall set and cell that hold the side between neighbours p and q."""
    (r1, c1), (r2, c2) = p, q
    if r1 != r2:
        return north, max(p, q)
    return west, max(p, q, key=lambda cell: cell[1])


def shortest_path(a, b, cells, north, west, side):
    from collections import deque

    before = {a: None}
    queue = deque([a])
    while queue:
        p = queue.popleft()
        for q in neighbours(p, side):
            walls, holder = wall_between(p, q, north, west)
            if q in cells and q not in before and holder not in walls:
                before[q] = p
                queue.append(q)
    path, p = [], b
    while p is not None:
        path.append(p)
        p = before[p]
    return path[::-1]


def laboratory():
    """The laboratory: a maze around a tower of three rings, yellow, orange
    and red, each a floor higher, the finish on top."""
    import random

    side = 20
    rng = random.Random(2109)
    tower = {(r, c) for r in range(7, 13) for c in range(7, 13)}
    maze = {(r, c) for r in range(side) for c in range(side)} - tower
    north = {(r, c) for r in range(side) for c in range(side)}
    west = set(north)

    def knock(p, q):
        walls, holder = wall_between(p, q, north, west)
        walls.discard(holder)

    # The maze: a depth-first walk that knocks a wall down at every step.
    start = (19, 0)
    seen, stack = {start}, [start]
    while stack:
        p = stack[-1]
        fresh = [q for q in neighbours(p, side) if q in maze and q not in seen]
        if not fresh:
            stack.pop()
            continue
        q = rng.choice(fresh)
        knock(p, q)
        seen.add(q)
        stack.append(q)

    floors, marks = {}, {}
    ring = lambda lo, hi: {(r, c) for r in range(lo, hi + 1) for c in range(lo, hi + 1)} - {
        (r, c) for r in range(lo + 1, hi) for c in range(lo + 1, hi)}
    for level, (lo, hi) in enumerate(((7, 12), (8, 11), (9, 10)), start=1):
        cells = ring(lo, hi)
        for p in cells:
            floors[p] = level
        for p in cells:
            for q in neighbours(p, side):
                if q in cells:
                    knock(p, q)
    # Walls inside the rings send the player round them the long way.
    west.add((12, 10))
    west.add((8, 10))

    # Into the tower from the maze, then up ring by ring.
    knock((13, 9), (12, 9))
    marks[(13, 9)] = "^1"
    knock((7, 10), (8, 10))
    marks[(7, 10)] = "v2"
    knock((8, 9), (9, 9))
    marks[(8, 9)] = "v3"
    marks[(11, 7)] = "t1"
    marks[(9, 7)] = "H1"
    marks[(10, 10)] = "F "

    # The way through the maze, with a door on a straight stretch of it.
    way = shortest_path(start, (13, 9), maze, north, west, side)
    straight = [i for i in range(len(way) // 2, len(way) - 2)
                if way[i - 1][0] == way[i + 1][0] or way[i - 1][1] == way[i + 1][1]]
    door = straight[0]
    marks[way[door]] = ("V2" if way[door - 1][0] == way[door + 1][0] else "H2")
    marks[way[door - 3]] = "t2"
    marks[start] = "S "
    marks[(2, 17)] = "Z "
    marks[(17, 15)] = "N "
    marks[(4, 3)] = "K "
    dead_ends = [p for p in sorted(maze) if p not in way and p not in marks and sum(
        wall_between(p, q, north, west)[1] not in wall_between(p, q, north, west)[0]
        for q in neighbours(p, side) if q in maze) == 1]
    for p in rng.sample(dead_ends, 4):
        marks[p] = "B "

    route = []
    for i, (r, c) in enumerate(way[1:], start=1):
        route.append(f"{r} {c}")
        if i == door - 3:
            route.append("wait 120")
    route += ["12 9", "12 8", "12 7", "11 7", "wait 120", "10 7", "9 7", "8 7", "7 7", "7 8", "7 9", "7 10",
              "8 10", "8 11", "9 11", "10 11", "11 11", "11 10", "11 9", "11 8", "10 8", "9 8", "8 8", "8 9",
              "9 9", "9 10", "10 10"]
    return draw(side, floors, north, west, marks), route


LEVELS["3-het-laboratorium"] = laboratory()


def main():
    root = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "levels")
    routes = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "..", "tests", "data", "samples")
    os.makedirs(out, exist_ok=True)
    os.makedirs(routes, exist_ok=True)
    for name, (text, route) in LEVELS.items():
        with open(os.path.join(out, name + ".lvl"), "w", newline="") as f:
            f.write("".join(line + "\r\n" for line in level_lines(text)))
        with open(os.path.join(routes, name + ".route"), "w") as f:
            f.write("".join(step + "\n" for step in route))


if __name__ == "__main__":
    main()
