#!/usr/bin/env python3
"""Writes assets/scripts/monkey.txt: random taps, drags, back keys and trips to the background,
drawn from a fixed seed, for the test that plays them over every scene.

    python3 tools/monkey_script.py [ACTIONS]
"""
import random
import sys
from pathlib import Path

WIDTH, HEIGHT = 1080, 2340
HEADER = """\
# A monkey's session: {actions} random actions made by tools/monkey_script.py. Most tap a
# visible, touch-enabled widget drawn at random by the host (tapany); the others tap a random
# point, drag a finger across the screen, press the back key or send the game to the background
# for a moment. Every few hundred actions the monkey is set down in another scene (the main menu,
# the map, the hangar, the battle loading, or a battle of some mode and level), so that it plays
# in each. When a tap quits the game it is opened again on the same saved state (--relaunch). At the end no error has been logged, every scene has run, and under the
# sanitizers nothing has leaked.
# The first start's tutorial battle is over (a monkey cannot win it), so the game opens on the
# main menu.
#! --relaunch
#= guide_0 0|3
"""


def point(rng):
    return rng.randrange(WIDTH), rng.randrange(HEIGHT)


def visit(rng, index):
    """Lines by frames from now: a scene to go to, or a battle to open."""
    level = rng.randrange(100)
    places = [[(0, "scene 3")], [(0, "scene 4")], [(0, "scene 6")], [(0, "battle 0 %d" % level)],
              # The battle's loading plays the battle that the session names: one is opened first.
              [(0, "battle 0 %d" % level), (300, "scene 8")], [(0, "battle 2 0")], [(0, "battle 3 0")]]
    return places[index % len(places)]


def actions(rng, count):
    frame = 120
    for index in range(count):
        frame += rng.randrange(8, 30)
        if index % 400 == 399:
            for offset, line in visit(rng, index // 400):
                yield frame + offset, [line]
            frame += 420
        kind = rng.random()
        if kind < 0.55:
            yield frame, ["tapany"]
        elif kind < 0.70:
            yield frame, ["tap %d %d" % point(rng)]
        elif kind < 0.87:
            x, y = point(rng)
            lines = ["touch down %d %d" % (x, y)]
            for _ in range(3):
                x = min(WIDTH - 1, max(0, x + rng.randrange(-200, 201)))
                y = min(HEIGHT - 1, max(0, y + rng.randrange(-200, 201)))
                lines.append("touch move %d %d" % (x, y))
            lines.append("touch up %d %d" % (x, y))
            for step, line in enumerate(lines):
                yield frame + step * 2, [line]
            frame += 2 * len(lines)
        elif kind < 0.875:
            yield frame, ["key back"]
        else:
            yield frame, ["pause"]
            frame += rng.randrange(2, 10)
            yield frame, ["resume"]


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    rng = random.Random(20261229)
    out = [HEADER.format(actions=count)]
    for frame, words in actions(rng, count):
        out.extend("%d %s\n" % (frame, word) for word in words)
    path = Path(__file__).resolve().parent.parent / "assets" / "scripts" / "monkey.txt"
    path.write_text("".join(out))


if __name__ == "__main__":
    main()
