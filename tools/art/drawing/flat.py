"""Flat shapes for the interface. Every function returns a piece of SVG text."""

import re
import zlib

from .palette import OUTLINE

WHITE = "#ffffff"
NIGHT = "#12294f"  # The outline of anything glazed blue.

_GRADIENTS = {
    "down": ("linearGradient", 'x2="0" y2="1"'),
    "across": ("linearGradient", ""),
    "ball": ("radialGradient", 'cx=".34" cy=".28" r=".85"'),
    "halo": ("radialGradient", ""),
}


def mix(first, second, share=0.5):
    """The colour that lies `share` of the way from one #rrggbb colour to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def _gradient(kind, colours):
    """A gradient's id spells out its #rrggbb[aa] stops, so `document` can define it later."""
    return f"url(#{kind}{''.join(colours).replace('#', '-')})"


def down(*colours):
    return _gradient("down", colours)


def across(*colours):
    return _gradient("across", colours)


def ball(*colours):
    """Shading for a round thing that is lit from the upper left."""
    return _gradient("ball", colours)


def halo(*colours):
    """Shading from the centre outwards."""
    return _gradient("halo", colours)


def _define(name):
    kind, *colours = name.split("-")
    tag, geometry = _GRADIENTS[kind]
    stops = "".join(
        f'<stop offset="{index / (len(colours) - 1):.3f}" stop-color="#{colour[:6]}" '
        f'stop-opacity="{int(colour[6:] or "ff", 16) / 255:.3f}"/>'
        for index, colour in enumerate(colours)
    )
    return f'<{tag} id="{name}" {geometry}>{stops}</{tag}>'


def document(width, height, *parts, **data):
    """A whole sprite. Keywords become data- attributes: border, pivot, density, opaque."""
    body = "\n".join(parts)
    names = sorted(set(re.findall(rf"url\(#((?:{'|'.join(_GRADIENTS)})-[^)]+)\)", body)))
    attributes = "".join(f' data-{key}="{value}"' for key, value in data.items())
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"{attributes} '
        f'stroke-linejoin="round" stroke-linecap="round">\n'
        f'<defs>{"".join(map(_define, names))}</defs>\n{body}\n</svg>\n'
    )


def _paint(fill, ink=None, weight=4):
    return f'fill="{fill}"' + (f' stroke="{ink}" stroke-width="{weight}"' if ink else "")


def path(outline, *paint):
    """Like every shape here, takes a fill, then optionally a stroke colour and its width."""
    return f'<path d="{outline}" fill-rule="evenodd" {_paint(*paint)}/>'


def box(x, y, width, height, radius, *paint):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" {_paint(*paint)}/>'


def oval(x, y, x_radius, y_radius, *paint):
    return f'<ellipse cx="{x}" cy="{y}" rx="{x_radius}" ry="{y_radius}" {_paint(*paint)}/>'


def disc(x, y, radius, *paint):
    return oval(x, y, radius, radius, *paint)


def line(course, colour=OUTLINE, weight=4):
    return path(course, "none", colour, weight)


def cord(course, colour, weight, ink=OUTLINE):
    """A thick line with an outline around it."""
    return line(course, ink, weight + 8) + line(course, colour, weight)


def group(*parts, at=(0, 0), scale=1, turn=0, opacity=1):
    return (
        f'<g transform="translate({at[0]} {at[1]}) rotate({turn}) scale({scale})" '
        f'opacity="{opacity}">{"".join(parts)}</g>'
    )


def flipped(axis, *parts):
    """The mirror image about the vertical line x = axis."""
    return f'<g transform="translate({2 * axis} 0) scale(-1 1)">{"".join(parts)}</g>'


def paired(axis, *parts):
    """The parts together with their mirror image."""
    return "".join(parts) + flipped(axis, *parts)


def cornered(width, height, *parts):
    """What is drawn for the upper left corner, in all four corners."""
    top = paired(width / 2, *parts)
    return f'{top}<g transform="translate(0 {height}) scale(1 -1)">{top}</g>'


def around(x, y, count, *parts, turn=0):
    """What is drawn about the origin, repeated evenly around a centre."""
    return "".join(group(*parts, at=(x, y), turn=turn + 360 * step / count) for step in range(count))


def clipped(outline, *parts):
    name = f"clip{zlib.crc32(outline.encode()):x}"
    return (
        f'<clipPath id="{name}"><path d="{outline}" clip-rule="evenodd"/></clipPath>'
        f'<g clip-path="url(#{name})">{"".join(parts)}</g>'
    )
