"""SVG shapes and plane geometry for the landscape. Points are (x, y) in SVG units, y down."""

import math

from drawing.palette import OUTLINE, SHADOW

ISO_SQUASH = 0.577


def document(box, body, density=0.8, opaque=False):
    """A sprite whose pivot is the origin; `box` is its viewBox."""
    flag = ' data-opaque="true"' if opaque else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{" ".join(map(str, box))}" data-pivot="0 0" '
            f'data-density="{density}"{flag} stroke-linejoin="round" stroke-linecap="round">{body}</svg>')


def _paint(fill, ink, width, alpha):
    text = f'fill="{fill}"'
    if alpha < 1:
        text += f' fill-opacity="{alpha:.2f}"'
    return text + (f' stroke="{ink}" stroke-width="{width}"' if ink else "")


def shape(path, fill, ink=OUTLINE, width=3, alpha=1):
    return f'<path d="{path}" {_paint(fill, ink, width, alpha)}/>'


def wash(path, fill, alpha=1):
    """A shape with no outline."""
    return shape(path, fill, None, alpha=alpha)


def line(path, colour=OUTLINE, width=3, alpha=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{alpha}"/>'


def rod(path, colour, width, ink=OUTLINE, edge=2):
    """A thick outlined line: a limb, a pole, a stalk."""
    return line(path, ink, width + 2 * edge) + line(path, colour, width)


def oval(x, y, rx, ry, fill, ink=None, width=2, alpha=1):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" {_paint(fill, ink, width, alpha)}/>'


def dot(x, y, radius, fill, ink=None, width=2):
    return oval(x, y, radius, radius, fill, ink, width)


def shadow(x, y, rx, ry):
    """A soft shadow, stacked from faint ovals because blurring is slow."""
    return "".join(oval(x, y, rx * k, ry * k, SHADOW, alpha=0.1) for k in (1, 0.88, 0.74))


def put(body, x=0, y=0, scale=1, turn=0, mirror=False):
    sx = -scale if mirror else scale
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.0f}) scale({sx:.2f} {scale:.2f})">{body}</g>'


def gradient(name, colours, direction='x2="1"'):
    stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
                    for i, colour in enumerate(colours))
    return f'<linearGradient id="{name}" {direction}>{stops}</linearGradient>'


def glow(name, colour, alpha, core=0.3):
    """A radial gradient that fades from `colour` to nothing."""
    return (f'<radialGradient id="{name}"><stop offset="{core}" stop-color="{colour}" stop-opacity="{alpha}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def fade(name, top, lower, alpha):
    """A gradient that runs down from one colour to another, then thins to nothing."""
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}" stop-opacity="{alpha}"/>'
            f'<stop offset=".7" stop-color="{lower}" stop-opacity="{alpha}"/>'
            f'<stop offset="1" stop-color="{lower}" stop-opacity="0"/></linearGradient>')


def mix(first, second, amount):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def iso(x, y, height=0):
    return 0.866 * (x - y), 0.5 * (x + y) - height


def between(a, b, amount):
    return a[0] + (b[0] - a[0]) * amount, a[1] + (b[1] - a[1]) * amount


def polyline(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def rounded(points):
    """A smooth closed path that cuts the corners of a polygon."""
    path = "M{:.1f} {:.1f}".format(*between(points[-1], points[0], 0.5))
    for corner, following in zip(points, points[1:] + points[:1]):
        path += "Q{:.1f} {:.1f} {:.1f} {:.1f}".format(*corner, *between(corner, following, 0.5))
    return path + "Z"


def scalloped(points):
    """A closed path that bulges between clockwise points, like foliage or fleece."""
    path = "M{:.1f} {:.1f}".format(*points[-1])
    for start, end in zip(points[-1:] + points, points):
        radius = math.dist(start, end) * 0.6
        path += f"A{radius:.1f} {radius:.1f} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    return path + "Z"


def ring(rng, x, y, rx, ry, count, roughness=0.12):
    """Clockwise points around an uneven ellipse."""
    start = rng.uniform(0, math.tau)
    spokes = ((start + math.tau * i / count, 1 + rng.uniform(-roughness, roughness)) for i in range(count))
    return [(x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)) for angle, reach in spokes]


def within(rng, x, y, rx, ry):
    """A random point inside an ellipse."""
    angle, reach = rng.uniform(0, math.tau), math.sqrt(rng.random())
    return x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)


def spline(points, step=20):
    """Points about `step` apart on the Catmull-Rom curve through `points`."""
    padded = [points[0], *points, points[-1]]
    curve = []
    for span in zip(padded, padded[1:], padded[2:], padded[3:]):
        count = max(1, round(math.dist(span[1], span[2]) / step))
        for t in (i / count for i in range(count)):
            curve.append(tuple(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
                               for a, b, c, d in zip(*span)))
    return curve + [points[-1]]


def offset(curve, distance, sway=0, phase=0):
    """The curve moved to the right of its direction of travel, wandering by up to `sway`."""
    moved = []
    for i, (x, y) in enumerate(curve):
        before, after = curve[max(i - 1, 0)], curve[min(i + 1, len(curve) - 1)]
        wander = 0.6 * math.sin(i * 0.31 + phase) + 0.4 * math.sin(i * 0.83 + 2 * phase)
        reach = (distance + sway * wander) / math.dist(before, after)
        moved.append((x - (after[1] - before[1]) * reach, y + (after[0] - before[0]) * reach))
    return moved


def ribbon(curve, half_width, sway=0, phase=0):
    """A closed path along both sides of a curve."""
    return rounded(offset(curve, half_width, sway, phase) + offset(curve, -half_width, sway, phase + 2)[::-1])
