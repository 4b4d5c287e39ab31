"""The carved and tiled doors that slide shut over a change of scene."""

import random

from drawing.flat import NIGHT, across, ball, box, clipped, disc, document, down, flipped, group, line, oval, path
from drawing.ornament import arch, frieze, girih, rosette, star
from drawing.palette import CREAM, GOLD, LAPIS, OUTLINE, RED, TURQUOISE, WOOD

WIDTH, HEIGHT = 540, 2400
MIDDLE = 256
DEEP = "#4a2a14"


def planks():
    chance = random.Random(3)
    grain = "".join(
        line(
            f"M{chance.randrange(WIDTH)} {chance.randrange(-200, HEIGHT)}q{chance.randint(-12, 12)} 130 0 {chance.randint(180, 360)}",
            chance.choice((WOOD.dark + "50", WOOD.light + "50")),
            3,
        )
        for _ in range(170)
    )
    return box(0, 0, WIDTH, HEIGHT, 0, across(WOOD.dark, WOOD.mid, WOOD.mid, "#a2672f")) + grain


def sunk_panel(outline, ground, *pattern):
    return (
        line(outline, WOOD.light, 30)
        + line(outline, DEEP, 22)
        + path(outline, ground)
        + clipped(outline, *pattern, line(outline, "#00000038", 30))
        + line(outline, GOLD.mid, 7)
    )


def carving(top, height):
    return sunk_panel(
        f"M76 {top}h360v{height}h-360Z", WOOD.dark, girih(76, top, 360, height, 90, WOOD.mid, DEEP, WOOD.light)
    )


def tilework(outline, top, height, centre):
    return (
        sunk_panel(outline, TURQUOISE.dark, girih(76, top, 360, height, 90, LAPIS.mid, TURQUOISE.light, CREAM.light))
        + disc(MIDDLE, centre, 122, LAPIS.dark, GOLD.mid, 6)
        + rosette(MIDDLE, centre, 112)
    )


def studs(y):
    return "".join(
        disc(x + 3, y + 5, 16, "#00000040")
        + path(star(x, y, 19), ball(*GOLD), OUTLINE, 3)
        + disc(x, y, 7, GOLD.light, GOLD.dark, 2)
        for x in range(76, 437, 72)
    )


def knocker(x, y):
    return (
        oval(x + 7, y + 72, 56, 60, "none", "#00000040", 20)
        + path(star(x, y, 72, 12, 0.8), ball(*GOLD), OUTLINE)
        + disc(x, y, 44, "none", GOLD.dark, 4)
        + oval(x, y + 62, 56, 60, "none", OUTLINE, 24)
        + oval(x, y + 62, 56, 60, "none", down(*GOLD), 16)
        + disc(x, y, 22, ball(*RED), OUTLINE)
        + disc(x, y + 122, 17, ball(*GOLD), OUTLINE)
    )


def leaf():
    """The left door; the right one is its mirror image."""
    return (
        planks()
        + carving(40, 180)
        + studs(284)
        + tilework(arch(MIDDLE, 350, 360, 980), 350, 630, 710)
        + studs(1044)
        + knocker(MIDDLE, 1170)
        + studs(1362)
        + tilework("M76 1426h360v450h-360Z", 1426, 450, 1651)
        + studs(1940)
        + carving(2004, 360)
        + box(476, 0, 14, HEIGHT, 0, across("#00000000", "#00000060"))
        + group(frieze(HEIGHT, 44), at=(535, 0), turn=90)
        + box(537, 0, 3, HEIGHT, 0, NIGHT)
    )


def sprites():
    for name, drawing in (("DoorLeft", leaf()), ("DoorRight", flipped(WIDTH / 2, leaf()))):
        yield f"loading/{name}", document(WIDTH, HEIGHT, drawing, opaque="true", density=0.5)
