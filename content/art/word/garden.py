"""The word game's backdrop: a walled garden seen through an iwan. The sky is left quiet for the cells."""

from drawing.flat import NIGHT, across, box, clipped, document, down, group, line, oval, paired, path
from drawing.ornament import arch, frieze, girih, rosette
from drawing.palette import ADOBE, CREAM, GOLD, GRASS, LAPIS, OUTLINE, ROSE, SAND, STONE, TURQUOISE, WATER
from drawing.scenery import bird, bush, cloud, cypress, dome, fruit_tree, peak, window

WIDTH, HEIGHT = 1080, 2400
HORIZON, SILL = 1400, 2110


def distance():
    wall = box(0, HORIZON - 70, WIDTH, 72, 0, ADOBE.light, ADOBE.dark, 3) + "".join(
        path(arch(x, HORIZON - 58, 38, HORIZON), ADOBE.mid) for x in range(0, WIDTH, 60)
    )
    pavilion = group(
        dome(0, -120, 0.42),
        box(-120, -120, 240, 120, 0, down(*ADOBE[:2]), OUTLINE, 3),
        group(frieze(240, 16), at=(-120, -120)),
        path(arch(0, -96, 70, 0), LAPIS.mid, OUTLINE, 3),
        paired(0, window(-78, -20, 36, 66)),
        at=(540, HORIZON),
    )
    return (
        box(0, 0, WIDTH, HORIZON, 0, down("#58b6dc", "#7ccbe4", "#b4e6ec", "#fdf2d2"))
        + cloud(270, 700, 1.1)
        + cloud(830, 880, 1.3)
        + cloud(330, 1040, 0.8)
        + bird(740, 600, 0.8, "#ffffffc0")
        + bird(800, 566, 0.6, "#ffffffc0")
        + peak(800, HORIZON - 30, 0.8, "#9db8dc", "#e4ecdc")
        + peak(230, HORIZON - 30, 0.62, "#a9c4de", "#e4ecdc")
        + wall
        + pavilion
        + box(0, 1000, WIDTH, HORIZON - 1000, 0, down("#fdf2d200", "#fdf2d270"))
    )


def grounds():
    """The lawn, with a rill that runs from the pavilion towards the viewer."""
    planting = (
        cypress(368, 1430, 0.62)
        + fruit_tree(280, 1460, 0.72, CREAM.light)
        + cypress(190, 1520, 1.1)
        + bush(370, 1530, 0.45, ROSE.mid)
        + cypress(96, 1660, 1.6)
        + bush(270, 1680, 0.7)
        + bush(160, 1860, 1, ROSE.light)
        + bush(100, 2090, 1.35, ROSE.mid)
    )
    paving = "".join(line(f"M0 {HORIZON + step * step * 7}H{WIDTH}", SAND.dark, 2) for step in range(2, 11))
    walk = f"M470 {HORIZON}H610L930 {SILL}H150Z"
    jets = "".join(
        oval(540, y, size, size / 4, "none", "#ffffff90", 3)
        + paired(540, line(f"M540 {y}q-4 {-size * 2.4} {-size * .6} {-size * .5}", "#ffffffd0", size / 12))
        for y, size in ((1490, 22), (1660, 42), (1930, 70))
    )
    return (
        box(0, HORIZON, WIDTH, SILL - HORIZON, 0, down("#c2dd84", GRASS.mid, GRASS.dark))
        + path(walk, SAND.light, SAND.dark)
        + clipped(walk, paving)
        + path(f"M516 {HORIZON + 14}H564L730 {SILL}H350Z", down(WATER.light, WATER.mid, WATER.dark), TURQUOISE.dark, 7)
        + jets
        + paired(540, planting)
    )


def iwan():
    opening = arch(540, 290, 984, SILL + 60)  # Its foot is hidden under the terrace.
    wall = f"M0 0H{WIDTH}V{SILL + 60}H0Z{opening}"
    return (
        line(opening, NIGHT + "30", 84)
        + path(wall, LAPIS.mid)
        + clipped(wall, girih(0, 0, WIDTH, 760, 108, LAPIS.dark, TURQUOISE.dark, LAPIS.light))
        + paired(540, rosette(128, 356, 62))
        + line(opening, NIGHT, 50)
        + line(opening, GOLD.mid, 42)
        + line(opening, TURQUOISE.mid, 32)
        + f'<g stroke-dasharray="0 30">{line(opening, CREAM.light, 12)}</g>'
        + group(frieze(WIDTH, 64), at=(0, 170))
        + paired(
            540,
            box(-10, 800, 76, SILL - 800, 0, across(*ADOBE), OUTLINE),
            *(line(f"M0 {y}l60 -34", "#b37c4470", 4) for y in range(880, SILL, 44)),
            path("M-10 770H88V796L68 836H-10Z", across(*TURQUOISE), NIGHT),
            box(-10, 756, 104, 18, 5, GOLD.mid, OUTLINE),
            box(-10, SILL - 56, 96, 56, 8, across(*STONE), OUTLINE),
        )
    )


def terrace():
    floor = f"M0 {SILL}H{WIDTH}V{HEIGHT}H0Z"
    return (
        path(floor, ADOBE.mid)
        + clipped(floor, girih(0, SILL + 104, WIDTH, 200, 120, ADOBE.light, ADOBE.dark, TURQUOISE.mid))
        + group(frieze(WIDTH, 44), at=(0, SILL))
        + line(f"M0 {SILL - 3}H{WIDTH}", NIGHT)
    )


def sprites():
    yield "word/Backdrop", document(WIDTH, HEIGHT, distance(), grounds(), iwan(), terrace(), opaque="true", density=0.6)
