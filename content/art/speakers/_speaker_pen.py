"""The marks that the speakers are drawn with. Every function returns a piece of SVG."""

import zlib

from drawing.palette import OUTLINE

LINE = 4
SHADE = "#4a1f3a"


def group(transform, *parts):
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" opacity="{opacity}"/>'


def line(path, colour=OUTLINE, width=LINE, opacity=1, dashes="none"):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'opacity="{opacity}" stroke-dasharray="{dashes}"/>')


def shape(path, colour, width=LINE):
    """A flat, outlined shape."""
    return f'<path d="{path}" fill="{colour}" stroke="{OUTLINE}" stroke-width="{width}"/>'


def cord(path, colour, width, edge=LINE):
    """A thick, outlined line: a finger, a strap, a handle."""
    return line(path, OUTLINE, width + 2 * edge) + line(path, colour, width)


def trim(path, ground, beads, width):
    """A braid with a row of beads sewn along it."""
    return cord(path, ground, width, 2) + line(path, beads, width * 0.45, dashes=f"0.1 {width * 0.9:.1f}")


def crease(path):
    """A fold in cloth."""
    return line(path, SHADE, 3.5, 0.35)


def oval(x, y, rx, ry=None):
    """The path of an ellipse, or of a circle."""
    ry = ry or rx
    return f"M{x - rx:.1f},{y:.1f} a{rx},{ry} 0 1 0 {2 * rx},0 a{rx},{ry} 0 1 0 {-2 * rx},0Z"


def clipped(path, *parts):
    name = _name("clip", path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def hidden_by(cover, *parts):
    """The parts, except where the black drawing `cover` lies."""
    name = _name("mask", cover)
    area = 'x="-700" y="-700" width="1400" height="1400"'
    return (f'<mask id="{name}" maskUnits="userSpaceOnUse" {area}><rect {area} fill="white"/>{cover}</mask>'
            f'<g mask="url(#{name})">{"".join(parts)}</g>')


def solid(path, colour, *details, depth=14, shade=SHADE):
    """An outlined shape, lit from the upper left, with its details cut to its edge."""
    def rim(dx, dy, tint, opacity):
        return hidden_by(group(f"translate({dx} {dy})", fill(path, "black")), fill(path, tint, opacity))

    return (fill(path, colour) + clipped(path, *details)
            + rim(-depth, -depth / 2, shade, 0.2) + rim(depth / 2, depth / 2, "white", 0.22) + line(path))


def _name(kind, content):
    return f"{kind}{zlib.crc32(content.encode()):08x}"
