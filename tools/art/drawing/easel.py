"""Freehand drawing for small things: shaded shapes with fine inner lines and one bold contour.

A paint is a colour, a `Tones` (shaded from the upper left), a `Shade`, or "none".
"""

import math
from contextlib import contextmanager
from typing import NamedTuple

from .palette import OUTLINE, SHADOW, Tones


class Shade(NamedTuple):
    """A material and the form that the light falls on: "slope", "ball" or "tube"."""

    tones: Tones
    form: str


def ball(tones):
    return Shade(tones, "ball")


def tube(tones):
    return Shade(tones, "tube")


_GRADIENTS = {
    "slope": ("linearGradient", 'x1=".15" x2=".85" y2="1"', ((0, 0), (.5, 1), (1, 2))),
    "ball": ("radialGradient", 'cx=".33" cy=".28" r=".8"', ((0, 0), (.52, 1), (1, 2))),
    "tube": ("linearGradient", "", ((0, 1), (.22, 0), (.58, 1), (1, 2))),
}


def polygon(points):
    """Path data of a closed polygon."""
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"


def oval(x, y, rx, ry):
    """Path data of an ellipse."""
    return f"M{x - rx:.1f},{y:.1f}a{rx},{ry} 0 1 0 {2 * rx},0a{rx},{ry} 0 1 0 {-2 * rx},0Z"


def around(count, rx, ry=None, x=0, y=0, start=-90):
    """Points evenly spread around an ellipse."""
    ry = rx if ry is None else ry
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(x + rx * math.cos(a), y + ry * math.sin(a)) for a in angles]


def star(x, y, outer, inner, count=8):
    """The corners of a star."""
    tips, notches = around(count, outer, x=x, y=y), around(count, inner, x=x, y=y, start=180 / count - 90)
    return [point for pair in zip(tips, notches) for point in pair]


def scallop(x, y, rx, ry, count):
    """Path data of an ellipse with a puffy edge."""
    points = around(count, rx, ry, x, y)
    arcs = ""
    for a, b in zip(points, points[1:] + points[:1]):
        radius = math.dist(a, b) * .6
        arcs += f"A{radius:.1f},{radius:.1f} 0 0 1 {b[0]:.1f},{b[1]:.1f}"
    return f"M{points[0][0]:.1f},{points[0][1]:.1f}{arcs}Z"


class Easel:
    """Collects shapes back to front. Whatever has a line also joins the picture's contour."""

    def __init__(self, line, contour):
        self._line, self._contour = line, contour
        self._defs, self._ground, self._rim, self._body = {}, [], [], []
        self._transforms, self._scale, self._clipped = [], 1, 0

    def path(self, d, paint, line=1, ink=OUTLINE, opacity=1):
        """A filled shape; `line` is relative to the usual inner line, 0 for none."""
        width = line * self._line / self._scale
        stroke = f' stroke="{ink}" stroke-width="{width:.2f}"' if line else ""
        self._add(self._body, d, f'fill="{self._paint(paint)}"{stroke} opacity="{opacity}"')
        if line:
            self._add_to_contour(d, 0)

    def poly(self, points, paint, **style):
        self.path(polygon(points), paint, **style)

    def oval(self, x, y, rx, ry, paint, **style):
        self.path(oval(x, y, rx, ry), paint, **style)

    def disc(self, x, y, r, paint, **style):
        self.oval(x, y, r, r, paint, **style)

    def rect(self, x, y, w, h, paint, **style):
        self.path(f"M{x},{y}h{w}v{h}h{-w}Z", paint, **style)

    def dots(self, points, r, paint, line=0):
        for x, y in points:
            self.disc(x, y, r, paint, line=line)

    def stroke(self, d, colour=OUTLINE, width=1.5, opacity=1, dash=None):
        dashes = f' stroke-dasharray="{dash}"' if dash else ""
        self._add(self._body, d, f'fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}"{dashes}')

    def rod(self, d, colour, width):
        """An outlined stroke: a stick, a handle or a rope."""
        self._add_to_contour(d, width + self._line / self._scale)
        self.stroke(d, OUTLINE, width + 2 * self._line / self._scale)
        self.stroke(d, colour, width)

    def gleam(self, d, width=4, opacity=.7):
        self.stroke(d, "#fff", width, opacity)

    def sparkle(self, x, y, r):
        self.poly(star(x, y, r, r * .27, 4), "#fff", line=0)

    def glow(self, x, y, r, colour="#ffe27a"):
        self.disc(x, y, r, self._haze(colour, .1), line=0, opacity=.7)

    def shadow(self, x, y, rx, ry):
        """A soft shadow, under everything else."""
        self._add(self._ground, oval(x, y, rx, ry), f'fill="{self._haze(SHADOW, .6)}" opacity=".38"')

    @contextmanager
    def transformed(self, transform, scale=1):
        self._transforms.append(transform)
        self._scale *= scale
        yield
        self._scale /= scale
        self._transforms.pop()

    def at(self, x, y, turn=0, scale=1, flip=False):
        """Draws in a moved, turned and scaled frame; outlines keep their weight."""
        return self.transformed(
            f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({-scale if flip else scale} {scale})", scale)

    @contextmanager
    def inside(self, d, paint):
        """Draws a shape, and keeps whatever is drawn in the block within it."""
        self.path(d, paint)
        clip = self._define("clipPath", "", f'<path d="{d}" transform="{" ".join(self._transforms)}"/>')
        self._body.append(f'<g clip-path="{clip}">')
        self._clipped += 1
        yield
        self._clipped -= 1
        self._body.append("</g>")
        self.path(d, "none")

    def svg(self, view, pivot=None, density=1):
        pivot = f' data-pivot="{pivot[0]} {pivot[1]}"' if pivot else ""
        defs = "".join(f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
                       for (tag, attributes, content), name in self._defs.items())
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, view))}"{pivot} '
                f'data-density="{density}" stroke-linejoin="round" stroke-linecap="round"><defs>{defs}</defs>\n'
                + "\n".join(self._ground + self._rim + self._body) + "\n</svg>\n")

    def _add(self, layer, d, attributes):
        transform = f' transform="{" ".join(self._transforms)}"' if self._transforms else ""
        layer.append(f'<path d="{d}" {attributes}{transform}/>')

    def _add_to_contour(self, d, width):
        if not self._clipped:
            width += (2 * self._contour - self._line) / self._scale
            self._add(self._rim, d, f'fill="none" stroke="{OUTLINE}" stroke-width="{width:.2f}"')

    def _define(self, *definition):
        return f"url(#{self._defs.setdefault(definition, f'd{len(self._defs)}')})"

    def _haze(self, colour, solid):
        return self._define("radialGradient", "", f'<stop offset="{solid}" stop-color="{colour}"/>'
                                                  f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>')

    def _paint(self, paint):
        if isinstance(paint, str):
            return paint
        tones, form = paint if isinstance(paint, Shade) else (paint, "slope")
        tag, attributes, stops = _GRADIENTS[form]
        return self._define(tag, attributes,
                            "".join(f'<stop offset="{at}" stop-color="{tones[tone]}"/>' for at, tone in stops))
