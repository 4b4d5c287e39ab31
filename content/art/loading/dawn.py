"""The first loading screen: the village at dawn, with open sky for the title and dark meadow for the bar."""

import random

from drawing.flat import box, disc, document, down, group, halo, line, oval, path
from drawing.ornament import blossom, twinkle
from drawing.palette import CREAM, GOLD, GRASS, LEAF, RED, ROSE, SAND
from drawing.scenery import bird, bush, cloud, cypress, fruit_tree, house, mosque, peak

WIDTH, HEIGHT = 1080, 2400
HAZE = "#fbcfa6"


def sky(chance):
    stars = "".join(
        path(twinkle(chance.randrange(WIDTH), chance.randrange(620), chance.randint(4, 12)), "#fff8e6a0")
        for _ in range(46)
    )
    return (
        box(0, 0, WIDTH, 1500, 0, down("#16336e", "#2456a6", "#5f86c8", "#e3a9b4", "#ffd596", "#ffe9b0"))
        + box(0, 1499, WIDTH, 300, 0, HAZE)
        + stars
        + disc(190, 1130, 520, halo("#fff3c0", "#ffe27a50", "#ffe27a00"))
        + disc(190, 1130, 84, CREAM.light)
        + cloud(150, 900, 1.3, "#ffe0d0")
        + cloud(930, 820, 1.5, "#ffd0d0")
        + cloud(420, 1030, 0.9, "#fff0d8")
        + "".join(bird(x, y, size, "#4a3a6a") for x, y, size in ((250, 990, 1), (316, 950, 0.8), (190, 960, 0.6)))
    )


def mountains():
    return (
        peak(800, 1480, 1.25, "#7f74b4", HAZE)
        + peak(20, 1500, 0.8, "#a688b8", HAZE)
        + path("M0 1440Q160 1370 340 1430T720 1410T1080 1400V1700H0Z", down("#cf9f9c", HAZE))
    )


def village():
    far = "".join(
        house(x, y, 0.6, tower)
        for x, y, tower in ((60, 1530, 60), (200, 1545, -60), (880, 1540, 60), (1020, 1525, -60))
    )
    return (
        far
        + cypress(290, 1560, 0.8)
        + cypress(790, 1560, 0.85)
        + box(0, 1340, WIDTH, 240, 0, down(HAZE + "00", HAZE + "70"))
        + path("M0 1530Q540 1580 1080 1525V2400H0Z", down("#c5d47a", GRASS.mid, "#3f8a48", "#1f5a40", "#16403c"))
        + path(
            "M490 1636H590C600 1720 720 1750 660 1840S560 1960 600 2040H300C300 1920 500 1850 520 1790S490 1700 490 1636Z",
            down(SAND.light, SAND.mid, SAND.dark + "00"),
        )
        + oval(570, 1644, 350, 20, "#3d4a1c38")
        + mosque(540, 1640, 1)
        + cypress(226, 1660, 1)
        + cypress(860, 1660, 1.05)
        + "".join(
            oval(x + 24, y + 2, 130, 16, "#3d4a1c38") + house(x, y, size, tower)
            for x, y, size, tower in (
                (96, 1730, 1.05, -56),
                (984, 1720, 1.05, 56),
                (290, 1790, 0.9, 0),
                (826, 1800, 0.9, 0),
            )
        )
        + fruit_tree(140, 1850, 0.95)
        + fruit_tree(980, 1860, 1, ROSE.light)
        + bush(412, 1700, 0.42, ROSE.mid)
        + bush(690, 1690, 0.4)
    )


def meadow(chance):
    spots = [(chance.randrange(WIDTH), chance.randrange(1830, HEIGHT)) for _ in range(150)]
    spots = [(x, y) for x, y in spots if not (300 < x < 700 and y < 2000)]
    tufts = "".join(line(f"M{x - 8} {y - 12}l8 12v-18m0 18l9 -13", LEAF.mid + "70", 3) for x, y in spots[::2])
    flowers = "".join(
        blossom(x, y, 8, chance.choice((RED.light, CREAM.light, GOLD.light)))
        for x, y in spots[1::2]
        if not 1930 < y < 2150
    )
    return tufts + group(flowers, opacity=0.8) + bush(40, 2420, 2, ROSE.mid) + bush(1040, 2430, 2.1)


def sprites():
    chance = random.Random(7)
    yield "loading/Backdrop", document(
        WIDTH, HEIGHT, sky(chance), mountains(), village(), meadow(chance), opaque="true", density=0.6
    )
