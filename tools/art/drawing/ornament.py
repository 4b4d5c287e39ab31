"""The interface's Persian ornament: stars, arches, rosettes and tilework."""

import math

from .flat import NIGHT, around, ball, box, disc, down, group, line, mix, path
from .palette import CREAM, GOLD, LAPIS, RED, TURQUOISE


def star(x, y, radius, points=8, waist=0.765):
    """The outline of a star; by default the girih star of two crossed squares."""
    corners = []
    for step in range(2 * points):
        reach = radius * (waist if step % 2 else 1)
        angle = math.pi * step / points
        corners.append(f"{x + reach * math.sin(angle):.1f} {y - reach * math.cos(angle):.1f}")
    return "M" + "L".join(corners) + "Z"


def diamond(x, y, radius):
    return star(x, y, radius, 2, 1)


def twinkle(x, y, radius):
    """The outline of a four-pointed glint."""
    return (
        f"M{x} {y - radius}Q{x} {y} {x + radius} {y}Q{x} {y} {x} {y + radius}"
        f"Q{x} {y} {x - radius} {y}Q{x} {y} {x} {y - radius}Z"
    )


def arch(x, top, width, bottom):
    """The outline of a four-centred Persian arch with its apex at (x, top)."""
    half = width / 2
    spring = top + half
    return (
        f"M{x - half} {bottom}V{spring}C{x - half} {top + half * .36} {x - half * .34} {top + half * .3} {x} {top}"
        f"C{x + half * .34} {top + half * .3} {x + half} {top + half * .36} {x + half} {spring}V{bottom}Z"
    )


def petal(start, end, width):
    """The outline of a pointed petal on the upward axis, between two distances from the origin."""
    belly = -(start + end) / 2
    return f"M0 {-start}Q{width} {belly} 0 {-end}Q{-width} {belly} 0 {-start}Z"


def blossom(x, y, radius, colour=CREAM.light, heart=GOLD.mid):
    return around(x, y, 6, disc(0, -radius * 0.62, radius * 0.36, colour)) + disc(x, y, radius * 0.34, heart)


def rosette(x, y, radius, ink=NIGHT):
    """A shamseh: a gold star that holds a glazed flower."""
    return group(
        path(star(0, 0, 50), ball(*GOLD), ink, min(6, 170 / radius)),
        path(star(0, 0, 38), LAPIS.mid),
        around(0, 0, 8, path(petal(5, 34, 13), TURQUOISE.light)),
        disc(0, 0, 10, RED.mid, GOLD.light, 4),
        at=(x, y),
        scale=radius / 50,
    )


def girih(x, y, width, height, pitch, fill, strap, heart=None):
    """Star-and-cross tilework that covers a rectangle; clip it to the shape that it adorns."""
    tile = path(star(0, 0, pitch / 2), fill, strap, pitch / 24)
    if heart:
        tile += blossom(0, 0, pitch * 0.22, heart) + path(diamond(pitch / 2, pitch / 2, pitch * 0.12), GOLD.mid)
    return "".join(
        group(tile, at=(x + column * pitch, y + row * pitch))
        for row in range(math.ceil(height / pitch) + 1)
        for column in range(math.ceil(width / pitch) + 1)
    )


def frieze(length, height):
    """A band of star tiles between gold fillets, running right from the origin."""
    count = round(length / (height * 1.25))
    pitch, middle = length / count, height / 2
    tile = (
        path(star(pitch / 2, middle, height * 0.38), down(TURQUOISE.light, TURQUOISE.mid))
        + disc(pitch / 2, middle, height * 0.12, LAPIS.mid)
        + path(diamond(0, middle, height * 0.15), GOLD.mid)
    )
    return (
        box(0, 0, length, height, 0, mix(LAPIS.mid, LAPIS.dark))
        + "".join(group(tile, at=(step * pitch, 0)) for step in range(count))
        + line(f"M0 0H{length}M0 {height}H{length}", GOLD.mid, max(3, height / 12))
    )
