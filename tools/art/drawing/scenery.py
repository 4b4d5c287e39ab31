"""Trees, mountains and buildings seen from the front, for backdrops. Each stands on its (x, y)."""

from .flat import across, ball, box, clipped, disc, down, group, line, mix, oval, paired, path
from .ornament import arch, blossom, diamond, frieze, girih, rosette
from .palette import ADOBE, CREAM, GOLD, LAPIS, LEAF, OUTLINE, RED, TURQUOISE, WOOD

_LEAF_INK = "#1f5230"


def cypress(x, y, scale):
    sprigs = "".join(
        line(f"M{dx} {dy}q6 9 13 0", "#a9d16290", 3)
        for dx, dy in ((-24, -62), (2, -84), (-22, -118), (0, -148), (-14, -184), (-6, -44))
    )
    return group(
        box(-6, -22, 12, 22, 2, WOOD.dark),
        path(
            "M8 -270C-22 -226 -38 -140 -38 -74Q-38 -16 0 -16Q38 -16 38 -74C38 -150 10 -214 8 -270Z",
            across(LEAF.mid, LEAF.dark),
            _LEAF_INK,
            3,
        ),
        sprigs,
        at=(x, y),
        scale=scale,
    )


def bush(x, y, scale, bloom=RED.mid):
    lobes = ((0, -70, 46), (-48, -40, 40), (48, -40, 40), (0, -30, 38))
    spots = ((-56, -46), (-20, -86), (22, -74), (56, -38), (-14, -38), (20, -20))
    return group(
        *(disc(dx, dy, radius + 3, _LEAF_INK) for dx, dy, radius in lobes),
        *(disc(*lobe, ball(LEAF.light, LEAF.mid, LEAF.dark)) for lobe in lobes),
        *(blossom(dx, dy, 11, bloom, GOLD.light) for dx, dy in spots),
        at=(x, y),
        scale=scale,
    )


def fruit_tree(x, y, scale, bloom=RED.mid):
    return group(path("M-11 0L-7 -70H7L11 0Z", WOOD.dark, OUTLINE, 3), bush(0, -52, 1, bloom), at=(x, y), scale=scale)


def cloud(x, y, scale, colour="#ffffff"):
    return group(
        path(
            "M-150 0Q-140 -26 -100 -24Q-92 -62 -48 -52Q-24 -96 24 -72Q68 -80 78 -38Q128 -44 150 0Z",
            down(colour + "d0", colour + "20"),
        ),
        at=(x, y),
        scale=scale,
    )


def bird(x, y, scale, colour):
    return group(path("M-24 -6Q-10 -14 0 0Q12 -16 26 -10Q10 -6 0 7Q-10 -5 -24 -6Z", colour), at=(x, y), scale=scale)


def peak(x, y, scale, rock, haze):
    """A snow-capped cone whose foot is lost in haze."""
    cone = "M-560 0L-380 -110L-300 -190L-230 -226L-120 -350L-36 -430L0 -424L30 -434L130 -330L220 -260L300 -170L400 -116L560 0Z"
    snow = "M-200 -450H200V-262L132 -296L108 -246L62 -310L30 -232L-10 -304L-62 -244L-76 -312L-150 -254L-200 -290Z"
    shade = "M6 -440L34 -350L4 -290L70 -200L40 -130L130 0H600V-440Z"
    return group(
        path(cone, down(rock, haze)),
        clipped(cone, path(snow, "#fff6ee"), path(shade, down(LAPIS.dark + "48", LAPIS.dark + "00"))),
        at=(x, y),
        scale=scale,
    )


def window(x, y, width, height):
    """An arched window of coloured glass."""
    shape = arch(x, y - height, width, y)
    panes = (
        box(x - width / 2, y - height, width, height, 0, GOLD.mid)
        + box(x, y - height, width, height * 0.6, 0, LAPIS.light)
        + box(x - width, y - height * 0.4, width, height, 0, RED.mid)
    )
    return clipped(shape, panes) + line(
        f"{shape}M{x} {y}v{-height}M{x - width / 2} {y - height * .4}h{width}", OUTLINE, 3
    )


def windcatcher(x, y, height):
    vents = "".join(path(arch(dx, 20 - height, 9, 80 - height), WOOD.dark) for dx in (-16, 0, 16))
    return group(
        line(f"M-40 {92 - height}H40", WOOD.dark, 5),
        box(-29, -height, 58, height, 0, across(*ADOBE), OUTLINE, 3),
        vents,
        box(-35, -height - 6, 70, 14, 3, ADOBE.light, OUTLINE, 3),
        at=(x, y),
    )


def house(x, y, scale, tower=0):
    """A domed adobe house; `tower` is where its windcatcher stands, if it has one."""
    bricks = line("M-88 -96h18m6 0h14M-78 -86h20M52 -18h18m6 0h12M62 -28h18", "#b37c44a0", 4)
    middle = -tower * 0.5
    return group(
        windcatcher(tower, -110, 140) if tower else "",
        path(f"M{middle - 56} -120c0 -76 112 -76 112 0Z", ball(*ADOBE), OUTLINE, 3),
        box(-100, -120, 200, 120, 2, down(ADOBE.light, ADOBE.mid), OUTLINE, 3),
        bricks,
        box(-106, -128, 212, 13, 4, ADOBE.light, OUTLINE, 3),
        path(arch(0, -98, 66, 0), ADOBE.dark),
        path(arch(0, -86, 48, 0), down(*TURQUOISE[1:]), OUTLINE, 3),
        line("M0 -84V0", OUTLINE, 2),
        window(-64, -34, 28, 44),
        window(64, -44, 28, 44),
        at=(x, y),
        scale=scale,
    )


def dome(x, y, scale):
    """A turquoise onion dome on its tiled drum."""
    shell = "M-112 -60C-176 -190 -50 -236 0 -310C50 -236 176 -190 112 -60Z"
    ribs = "".join(
        line(f"M{dx} -60C{dx * 1.57} -190 {dx * .45} -236 0 -310", "#ffffff70", 3) for dx in (-78, -28, 28, 78)
    )
    beads = "".join(path(diamond(dx, -112 - dx * dx / 900, 10), GOLD.light) for dx in range(-125, 126, 25))
    return group(
        line("M0 -304V-362", GOLD.dark, 6),
        disc(0, -328, 12, ball(*GOLD), OUTLINE, 3),
        disc(0, -352, 7, GOLD.mid),
        path(shell, ball(*TURQUOISE)),
        clipped(shell, ribs, beads),
        line(shell, OUTLINE, 4),
        group(frieze(224, 56), at=(-112, -58)),
        box(-114, -61, 228, 61, 2, "none", OUTLINE, 4),
        at=(x, y),
        scale=scale,
    )


def minaret(x, y, height):
    bands = "".join(
        line(f"M-17 {dy}l8.5 -9l8.5 9l8.5 -9l8.5 9", TURQUOISE.mid, 6) for dy in range(120 - height, -20, 48)
    )
    return group(
        box(-21, 60 - height, 42, height - 60, 0, across(*ADOBE), OUTLINE, 3),
        bands,
        box(-15, -height, 30, 50, 0, across(*ADOBE), OUTLINE, 3),
        path(arch(0, 12 - height, 12, 44 - height), LAPIS.dark),
        path(f"M-19 {-height}q-8 -22 19 -42q27 20 19 42Z", ball(*TURQUOISE), OUTLINE, 3),
        path(f"M-33 {42 - height}h66v20l-12 22h-42l-12 -22Z", across(*LAPIS), OUTLINE, 3),
        line(f"M-26 {54 - height}h52", GOLD.mid, 4),
        at=(x, y),
    )


def mosque(x, y, scale):
    portal = "M-112 0V-270H112V0Z"
    wing = (
        box(-290, -170, 190, 170, 0, down(ADOBE.light, ADOBE.mid), OUTLINE, 3)
        + group(frieze(186, 22), at=(-288, -166))
        + "".join(
            path(arch(dx, -126, 50, -16), TURQUOISE.dark, OUTLINE, 3) + window(dx, -26, 28, 76) for dx in (-254, -192)
        )
    )
    return group(
        dome(0, -262, 0.98),
        paired(0, wing, minaret(-134, 0, 500)),
        path(portal, LAPIS.mid),
        clipped(portal, girih(-112, -270, 224, 270, 44.8, LAPIS.dark, TURQUOISE.mid, CREAM.light)),
        line(portal, OUTLINE, 4),
        path(arch(0, -228, 160, 0), TURQUOISE.light, OUTLINE, 3),
        path(arch(0, -208, 132, 0), down(LAPIS.dark, mix(LAPIS.dark, TURQUOISE.dark)), OUTLINE, 3),
        rosette(0, -148, 24),
        path(arch(0, -112, 72, 0), down(GOLD.light, GOLD.dark), OUTLINE, 3),
        line("M0 -110V0", OUTLINE, 2),
        at=(x, y),
        scale=scale,
    )


def pomegranate(x, y, scale):
    return group(
        path("M-9 -26L-14 -44L-4 -38L0 -48L4 -38L14 -44L9 -26Z", RED.mid, OUTLINE, 3),
        oval(0, 0, 33, 31, ball(*RED), OUTLINE, 3),
        line("M-21 -6Q-19 -17 -9 -20", "#ffffffa0"),
        at=(x, y),
        scale=scale,
    )
