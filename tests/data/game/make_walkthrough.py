#!/usr/bin/env python3
"""Writes walkthrough.lvl and walkthrough.demo: a small level and a game
played through it. The player waits in the start corridor for the first
zombie, kills it with the blaster, walks east over a stair onto the yellow
floor, stands on a door's trigger until the door has sunk, turns north and
walks through the door to the finish. It stops for a while at each of these
moments, so that a windowed replay can be looked at there.

Run it again after changing the level or the moves; the headless replay test
checks the states the demo reaches."""

import sys

FRAME_MS = "16.667"
UP, DOWN, LEFT, RIGHT = 200, 208, 203, 205
# The first zombie wave of this level comes in frame 1307 (see the test).
ZOMBIE_FRAME = 1307


def real(v):
    return f"{float(v):.1f}"


def level_lines():
    L = 250
    grid = [0] * 400

    def cell(r, c, code):
        grid[20 * r + c] = code

    for c in range(4):
        cell(4, c, 2)  # the start corridor: walls along z = -150
    cell(4, 4, 20)  # yellow floor, open to the north
    cell(3, 4, 21)  # yellow, wall along x = 150
    cell(2, 4, 28)  # yellow, walls along x = 150 and z = 50: the finish
    lines = [real(L), "TRUE", "FALSE", "FALSE"]
    lines += [real(-200), real(-200)]  # start
    lines += [real(200), real(0)]  # finish
    lines += [real(0), real(-200)]  # zombie
    lines += [real(0), real(0), real(0), real(0)]  # chicken, snake
    for _ in range(4):
        lines += [real(1500), real(1500)]
    stairs = [(50, -150, 31)] + [(0, 0, 0)] * 7  # white -> yellow, climbing east
    for x, z, code in stairs:
        lines += [real(x), real(z), str(code)]
    doors = [(150, -50, 1, 150, -150)] + [(0, 0, 0, 0, 0)] * 7
    for x, z, d, tx, tz in doors:
        lines += [real(x), real(z), str(d), real(tx), real(tz)]
    lines += [str(code) for code in grid]
    assert len(lines) == 486
    return lines


def demo_lines():
    frames = []

    def add(count, keys=(), dx=0, dy=0, button=0, wheel=1):
        for _ in range(count):
            k = ",".join(str(x) for x in sorted(keys)) or "-"
            frames.append(f"{FRAME_MS} {k} {dx} {dy} {button} {wheel}")

    add(1, wheel=0)
    add(1)  # wheel up: the blaster's row (250 a hit, 300 far)
    add(ZOMBIE_FRAME - len(frames))  # waiting for the zombie
    add(6, button=1)  # four hits kill it
    add(60)  # it falls
    add(30, keys=[UP])  # east along the corridor onto the stair
    add(40)  # on the stair
    add(6, keys=[UP])  # onto the yellow floor
    add(8)  # coasting onto the trigger
    add(1, dx=-157)  # face north
    add(110)  # the door sinks
    add(20, keys=[UP])  # through the door to the finish
    add(10)
    return ["vexhold-demo 1"] + frames


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    with open(f"{folder}/walkthrough.lvl", "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in level_lines()))
    with open(f"{folder}/walkthrough.demo", "w", newline="") as f:
        f.write("".join(line + "\n" for line in demo_lines()))


if __name__ == "__main__":
    main()
