"""Isometric drawing: a scene of solids, painted back to front, whose flat faces can be drawn on.

x runs to the lower right, y to the lower left and z straight up. The light comes from the
upper left, so a solid shows a bright top, a lit left face (+y) and a shaded right face (+x).
"""

import math
import random
from contextlib import contextmanager
from typing import NamedTuple

from .palette import OUTLINE, SHADOW

COS30 = math.sqrt(3) / 2
BOLD, FINE, HAIR = 3, 1.8, 1.1  # Line weights: silhouettes, fittings, texture.
ROUND_TILT = 0.5  # How tall a level circle looks for its width.
SHADE = "#4a2410"


def project(x, y, z=0):
    """Where a point of the scene lands on the picture."""
    return (x - y) * COS30, (x + y) / 2 - z


def mix(a, b, amount):
    """The colour that lies `amount` of the way from a to b."""
    channels = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(p + (q - p) * amount):02x}" for p, q in channels)


def spread(start, end, count):
    """`count` evenly spaced values, both ends included."""
    return [start + (end - start) * i / (count - 1) for i in range(count)]


def centres(start, end, count):
    """The middles of `count` equal parts of a span."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


def polyline(points):
    return "M" + " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def oval(x, y, rx, ry):
    arc = f"a{rx:.1f},{ry:.1f} 0 1 0"
    return f"M{x - rx:.1f},{y:.1f}{arc} {2 * rx:.1f},0{arc} {-2 * rx:.1f},0Z"


def curve(*controls, steps=16):
    """Points along the Bezier curve with these control points."""
    def at(t, points):
        if len(points) == 1:
            return points[0]
        return at(t, [tuple(a + (b - a) * t for a, b in zip(p, q)) for p, q in zip(points, points[1:])])

    return [at(t, controls) for t in spread(0, 1, steps + 1)]


def _path(d, fill, line, ink, opacity, extra=""):
    stroke = f' stroke="{ink}" stroke-width="{line:.2g}"' if line else ""
    if opacity < 1:
        extra += f' opacity="{opacity:.2g}"'
    return f'<path d="{d}" fill="{fill or "none"}"{stroke}{extra}/>'


class Face:
    """A flat sheet in the scene with its own coordinates: u across and v up."""

    def __init__(self, scene, origin, across, up, width=0, height=0, shade=0.0):
        self.scene, self.random = scene, scene.random
        self.origin, self.across, self.up = origin, across, up
        self.width, self.height, self.shade = width, height, shade
        matrix = (*project(*across), *project(*up), *project(*origin))
        self._transform = f' transform="matrix({" ".join(f"{n:.3f}" for n in matrix)})"'

    def point(self, u, v):
        return tuple(o + a * u + b * v for o, a, b in zip(self.origin, self.across, self.up))

    def path(self, d, fill=None, line=0, ink=OUTLINE, opacity=1):
        """Draws a path; plain colours darken by themselves on a shaded face."""
        if fill and fill.startswith("#"):
            fill = mix(fill, SHADE, self.shade)
        self.scene.add(_path(d, fill, line, mix(ink, SHADE, self.shade), opacity, self._transform))

    def rect(self, u, v, width, height, *style, **named):
        self.path(polygon([(u, v), (u + width, v), (u + width, v + height), (u, v + height)]), *style, **named)

    def disc(self, u, v, radius, *style, **named):
        self.path(oval(u, v, radius, radius), *style, **named)

    def lines(self, strokes, ink=OUTLINE, line=HAIR, opacity=1):
        self.path("".join(polyline(stroke) for stroke in strokes), None, line, ink, opacity)

    @contextmanager
    def within(self, d):
        """Clips everything drawn in the block to a path on this face."""
        name = self.scene.define("clipPath", "", f'<path d="{d}"{self._transform}/>')
        self.scene.add(f'<g clip-path="{name}">')
        yield
        self.scene.add("</g>")


class Box(NamedTuple):
    left: Face
    right: Face
    top: Face


class Turned:
    """The skin of a solid of revolution. Angle 0 faces the viewer; t runs from foot (0) to tip (1)."""

    def __init__(self, scene, foot, profile):
        self.scene, self.foot, self.profile = scene, project(*foot), profile

    def at(self, angle, t):
        place = min(max(t, 0), 1) * (len(self.profile) - 1)
        i = min(int(place), len(self.profile) - 2)
        radius, z = (a + (b - a) * (place - i) for a, b in zip(*self.profile[i:i + 2]))
        angle = math.radians(min(max(angle, -90), 90))
        return self.foot[0] + radius * math.sin(angle), self.foot[1] - z + radius * ROUND_TILT * math.cos(angle)

    def ring(self, t):
        return [self.at(angle, t) for angle in spread(-90, 90, 17)]

    def meridian(self, angle, low=0, high=1):
        return [self.at(angle, t) for t in spread(low, high, 2 * len(self.profile) - 1)]

    def silhouette(self):
        far_rim = [(x, 2 * self.at(90, 1)[1] - y) for x, y in reversed(self.ring(1))]
        return self.ring(0) + self.meridian(90) + far_rim + self.meridian(-90, 1, 0)

    def band(self, low, high, fill, line=HAIR):
        edge = self.ring(low) + self.meridian(90, low, high) + self.ring(high)[::-1] + self.meridian(-90, high, low)
        self.scene.path(polygon(edge), fill, line)

    def diamonds(self, t, reach, count, fill, fullness=0.7):
        half = 90 / count * fullness
        corners = ((-half, 0), (0, reach), (half, 0), (0, -reach))
        shapes = (polygon([self.at(a + da, t + dt) for da, dt in corners]) for a in centres(-90, 90, count))
        self.scene.path("".join(shapes), fill)

    def ribs(self, count, ink, low=0, high=1, line=HAIR, opacity=1):
        strokes = (polyline(self.meridian(angle, low, high)) for angle in centres(-90, 90, count))
        self.scene.path("".join(strokes), None, line, ink, opacity)

    def lattice(self, count, twist, ink, low=0, high=1, line=HAIR):
        """Two families of crossing spirals, each turning `twist` degrees on its way up."""
        strokes = []
        for start in centres(-180, 180, 2 * count):
            for turn in (twist, -twist):
                spiral = (((start + turn * s + 180) % 360 - 180, low + (high - low) * s) for s in spread(0, 1, 28))
                seen = [self.at(angle, t) for angle, t in spiral if abs(angle) <= 90]
                if seen:
                    strokes.append(polyline(seen))
        self.scene.path("".join(strokes), None, line, ink)

    def bricks(self, courses, count, ink, low=0, high=1):
        levels = spread(low, high, courses + 1)
        strokes = [polyline(self.ring(t)) for t in levels[1:]]
        for row, (below, above) in enumerate(zip(levels, levels[1:])):
            angles = centres(-90, 90, count) if row % 2 else spread(-90, 90, count + 1)
            strokes += [polyline([self.at(a, below), self.at(a, above)]) for a in angles]
        self.scene.path("".join(strokes), None, HAIR, ink, 0.45)


class Scene:
    """One sprite, pivoted on the origin. Shadows are gathered and laid over what `finish_ground` closed."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        self._definitions, self._ground, self._shadows, self._shapes = {}, [], [], []
        self._extent = [(0, 0)]

    # The picture plane

    def add(self, element):
        self._shapes.append(element)

    def cover(self, points):
        """Grows the canvas to hold these picture points."""
        self._extent += points

    def define(self, tag, attributes, body):
        name = self._definitions.setdefault((tag, attributes, body), f"d{len(self._definitions)}")
        return f"url(#{name})"

    def gradient(self, *colours, shape='x2="0" y2="1"', radial=False):
        """Evenly spaced stops, each a colour or a (colour, opacity) pair."""
        pairs = [(c, 1) if isinstance(c, str) else c for c in colours]
        stops = "".join(f'<stop offset="{at:.2f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                        for at, (colour, opacity) in zip(spread(0, 1, len(pairs)), pairs))
        return self.define("radialGradient" if radial else "linearGradient", shape, stops)

    def path(self, d, fill=None, line=0, ink=OUTLINE, opacity=1):
        self.add(_path(d, fill, line, ink, opacity))

    def shape(self, points, *style, **named):
        """A polygon through points of the scene."""
        flat = [project(*point) for point in points]
        self.cover(flat)
        self.path(polygon(flat), *style, **named)

    def rod(self, points, colour, thickness=4, line=FINE):
        """An outlined pole, rail or rope through points of the scene."""
        flat = [project(*point) for point in points]
        self.cover(flat)
        if line:
            self.path(polyline(flat), None, thickness + 2 * line)
        self.path(polyline(flat), None, thickness, colour)

    def ball(self, x, y, z, radius, tones, line=FINE, squash=1.0):
        cx, cy = project(x, y, z)
        self.cover([(cx - radius, cy - radius), (cx + radius, cy + radius)])
        self.path(oval(cx, cy, radius, radius * squash),
                  self.gradient(*tones, shape='cx=".32" cy=".28" r=".85"', radial=True), line)

    # Sheets to draw on

    def left_face(self, x0, x1, y, z=0, height=0):
        return Face(self, (x0, y, z), (1, 0, 0), (0, 0, 1), x1 - x0, height)

    def right_face(self, x, y0, y1, z=0, height=0):
        return Face(self, (x, y1, z), (0, -1, 0), (0, 0, 1), y1 - y0, height, shade=0.17)

    def floor(self, x0=0, y0=0, x1=0, y1=0, z=0):
        return Face(self, (x0, y0, z), (1, 0, 0), (0, 1, 0), x1 - x0, y1 - y0)

    def billboard(self, x, y, z=0):
        """A sheet that faces the viewer squarely."""
        return Face(self, (x, y, z), (0.5 / COS30, -0.5 / COS30, 0), (0, 0, 1))

    # Light and shadow

    def finish_ground(self):
        self._ground += self._shapes
        self._shapes = []

    def cast_shadow(self, x0, y0, x1, y1, height):
        reach = min(height * 0.5, 70)
        outline = [(x0, y0), (x1 + reach, y0 + reach * 0.1), (x1 + reach, y1 + reach * 0.1), (x1, y1 + 4), (x0, y1 + 4)]
        flat = [project(x, y) for x, y in outline]
        self.cover([(x + 6, y + 4) for x, y in flat])
        self._shadows.append(f'<path d="{polygon(flat)}"/>')

    def soft_shadow(self, x, y, z, radius):
        """A pool of shade under something that stands on a roof or on the ground."""
        cx, cy = project(x + radius * 0.3, y, z)
        fade = self.gradient((SHADE, 0.4), (SHADE, 0.36), (SHADE, 0.24), (SHADE, 0), shape="", radial=True)
        self.path(oval(cx, cy, radius * 1.3, radius * 0.7), fade)

    def _wall_paint(self, tones, shaded):
        if shaded:
            return self.gradient(tones.dark, mix(tones.mid, tones.dark, 0.5))
        return self.gradient(tones.mid, mix(tones.mid, tones.light, 0.6))

    # Solids

    def box(self, x0, y0, x1, y1, z, height, tones, line=BOLD):
        if z == 0:
            self.cast_shadow(x0, y0, x1, y1, height)
        self.cover([project(x, y, h) for x in (x0, x1) for y in (y0, y1) for h in (z, z + height)])
        box = Box(self.left_face(x0, x1, y1, z, height), self.right_face(x1, y0, y1, z, height),
                  self.floor(x0, y0, x1, y1, z + height))
        paints = self._wall_paint(tones, False), self._wall_paint(tones, True), tones.light
        for face, paint in zip(box, paints):
            face.rect(0, 0, face.width, face.height, paint, line)
        return box

    def extrude(self, face, outline, depth, tones, line=BOLD, smooth=False, roof=None):
        """Gives an anticlockwise outline on an upright face a thickness behind it: stairs, vaults, ruins."""
        roof = roof or tones
        dx, dy = face.across[1] * depth, -face.across[0] * depth
        sides = []
        for start, end in zip(outline, outline[1:] + outline[:1]):
            du, dv = end[0] - start[0], end[1] - start[1]
            length = math.hypot(du, dv) or 1
            nx, ny, nz = face.across[0] * dv / length, face.across[1] * dv / length, -du / length
            if nx + ny + nz > 0:
                light = min(max(0.9 * nz + 0.3 * ny - 0.75 * nx, -1), 1)
                a, b = face.point(*start), face.point(*end)
                quad = [a, b, (b[0] + dx, b[1] + dy, b[2]), (a[0] + dx, a[1] + dy, a[2])]
                sides.append((quad, mix(roof.mid, roof.light if light > 0 else roof.dark, abs(light))))
        sides.sort(key=lambda side: sum(map(sum, side[0])))
        if smooth:
            for quad, _ in sides:
                self.shape(quad, None, line * 2)
        for quad, colour in sides:
            self.shape(quad, colour, *((0.8, colour) if smooth else (line,)))
        self.cover([project(*face.point(*point)) for point in outline])
        face.path(polygon(outline), self._wall_paint(tones, face.shade > 0), line)
        return face

    @contextmanager
    def turned(self, x, y, z, profile, tones, line=BOLD, mouth=None):
        """A solid of revolution from (radius, height) pairs. Ornament drawn in the block is shaded with it."""
        skin = Turned(self, (x, y, z), profile)
        edge = skin.silhouette()
        self.cover(edge)
        self.path(polygon(edge), tones.mid)
        yield skin
        light = self.gradient((tones.light, 0.2), (tones.light, 0.42), (tones.light, 0.05), (tones.dark, 0.35),
                              (mix(tones.dark, SHADE, 0.2), 0.8), shape='x1="0" y1=".4" x2="1" y2=".6"')
        self.path(polygon(edge), light, line)
        radius, height = profile[-1]
        if radius > 1:
            self.path(oval(*project(x, y, z + height), radius, radius * ROUND_TILT), mouth or tones.light, min(line, FINE))

    def lathe(self, *arguments, **named):
        """A solid of revolution without ornament."""
        with self.turned(*arguments, **named):
            pass

    def svg(self, density=0.8):
        xs, ys = zip(*self._extent)
        left, top = math.floor(min(xs)) - 8, math.floor(min(ys)) - 8
        view = f"{left} {top} {math.ceil(max(xs)) + 8 - left} {math.ceil(max(ys)) + 8 - top}"
        blur = self.define("filter", "", '<feGaussianBlur stdDeviation="3"/>')
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" data-pivot="0 0" data-density="{density}"'
            ' stroke-linejoin="round" stroke-linecap="round">',
            "<defs>",
            *(f'<{tag} id="{name}" {attributes}>{body}</{tag}>' for (tag, attributes, body), name in self._definitions.items()),
            "</defs>",
            *self._ground,
            f'<g fill="{mix(SHADOW, SHADE, 0.5)}" opacity=".3" filter="{blur}">', *self._shadows, "</g>",
            *self._shapes,
            "</svg>",
        ])
