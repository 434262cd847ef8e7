#!/usr/bin/env python3
"""Writes walkthrough.lvl and walkthrough.demo: a small level and a game
played through it. The player waits in the start corridor for the first
zombie, kills it with the blaster, walks east over a stair onto the yellow
floor, stands on a door's trigger until the door has sunk, turns north and
walks through the door to the finish. It stops for a while at each of these
moments, so that a windowed replay can be looked at there.

Run it again after changing the level or the moves; the headless replay test
checks the states the demo reaches."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "samples"))
from make_levels import level_lines  # noqa: E402

FRAME_MS = "16.667"
UP, DOWN, LEFT, RIGHT = 200, 208, 203, 205
# The first zombie wave of this level comes in frame 1307 (see the test).
ZOMBIE_FRAME = 1307


# The level, drawn as samples/make_levels.py draws the sample levels: the
# start corridor along the south, a stair rising east onto the yellow floor,
# the trigger under it, the door north of the trigger and the finish beyond.
LEVEL_MAP = """
+---+---+---+---+---+
|0   0   0   0   0  |
+   +   +   +   +   +
|0   0   0   0   0  |
+   +   +   +   +---+
|0   0   0   0  |1F |
+   +   +   +   +   +
|0   0   0   0  |1H1|
+---+---+---+---+   +
|0S  0   0Z  0>1 1t1|
+---+---+---+---+---+
"""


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
        f.write("".join(line + "\r\n" for line in level_lines(LEVEL_MAP)))
    with open(f"{folder}/walkthrough.demo", "w", newline="") as f:
        f.write("".join(line + "\n" for line in demo_lines()))


if __name__ == "__main__":
    main()
