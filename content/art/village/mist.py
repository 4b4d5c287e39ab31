"""Banks of mist that cover the land across the river until it opens."""

import math
import random

from _village_pen import document, glow, oval


def bank(rng):
    """Puffs heaped on a wide haze; each has a cool underside and a sunlit top."""
    art = oval(0, 20, 348, 178, "url(#haze)")
    puffs = []
    for y, reach, count in ((-62, 130, 4), (-5, 235, 6), (55, 190, 5)):
        for i in range(count):
            across = 2 * i / (count - 1) - 1
            puffs.append((across * reach + rng.uniform(-20, 20), y + rng.uniform(-24, 24),
                          rng.uniform(62, 92) + 24 * math.cos(across * 1.5)))
    for x, y, radius in sorted(puffs, key=lambda puff: puff[1]):
        art += (oval(x + 4, y + 16, radius, radius * 0.72, "url(#shade)")
                + oval(x - 4, y - 6, radius * 0.95, radius * 0.72, "url(#puff)"))
    return art


def sprites():
    paints = glow("haze", "#eef6f6", 0.8, 0.5) + glow("shade", "#c3d8e6", 0.6, 0.55) + glow("puff", "#fff", 0.88, 0.62)
    for number in range(1, 4):
        yield f"village/LockCloud{number}", document((-360, -185, 720, 385),
                                                     f"<defs>{paints}</defs>{bank(random.Random(number))}", density=0.4)
