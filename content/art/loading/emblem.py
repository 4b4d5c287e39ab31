"""The game's emblem, and the window icon that is cut from the same picture."""

from drawing.flat import NIGHT, around, ball, box, clipped, disc, document, down, group, halo, line, paired, path
from drawing.ornament import arch, blossom, petal, star
from drawing.palette import ADOBE, CREAM, GOLD, GRASS, LAPIS, LEAF, OUTLINE, TURQUOISE
from drawing.scenery import cypress, dome, pomegranate, window


def vignette():
    """A dome between two cypresses before the rising sun, drawn about the origin."""
    return (
        box(-200, -200, 400, 400, 0, down(LAPIS.light, "#9fd6e6", "#ffe2a0", "#ffc878"))
        + around(0, 30, 14, path("M0 0L-26 -260H26Z", "#ffffff38"))
        + disc(0, 10, 150, halo(CREAM.light, "#fff8e6a0", "#fff8e600"))
        + path("M-200 110Q0 70 200 110V200H-200Z", down(GRASS.light, GRASS.dark), LEAF.dark, 3)
        + dome(0, 52, 0.56)
        + box(-84, 50, 168, 78, 2, down(*ADOBE[:2]), OUTLINE, 3)
        + path(arch(0, 60, 50, 128), LAPIS.mid, OUTLINE, 3)
        + paired(0, window(-54, 112, 24, 44), cypress(-116, 126, 0.62))
    )


def emblem():
    porthole = "M-168 0a168 168 0 1 0 336 0a168 168 0 1 0 -336 0Z"
    leaves = "".join(
        group(path(petal(20, 104, 36), down(LEAF.light, LEAF.dark), OUTLINE, 3), at=(0, 204), turn=turn)
        for turn in (-72, -100)
    )
    return document(
        520,
        520,
        group(
            path(star(0, 0, 254, 16, 0.87), ball(*GOLD), OUTLINE, 5),
            around(0, 0, 16, disc(0, -230, 7, TURQUOISE.mid, OUTLINE, 2)),
            disc(0, 0, 212, ball(*LAPIS), NIGHT),
            around(0, 0, 24, blossom(0, -192, 12)),
            around(0, 0, 24, path(petal(182, 202, 9), TURQUOISE.light), turn=7.5),
            clipped(porthole, vignette()),
            line(porthole, OUTLINE, 13),
            line(porthole, GOLD.mid, 7),
            paired(0, leaves),
            pomegranate(0, 204, 1.15),
            at=(260, 260),
        ),
    )


def icon():
    frame = "M58 10H198Q246 10 246 58V198Q246 246 198 246H58Q10 246 10 198V58Q10 10 58 10Z"
    return document(
        256,
        256,
        clipped(frame, group(vignette(), at=(128, 136), scale=0.76)),
        line(frame, NIGHT, 16),
        line(frame, GOLD.mid, 8),
    )


def sprites():
    yield "loading/Emblem", emblem()
    yield "app/Icon", icon()
