"""Where everything lies on the map. The tables are in world units, y up."""

import math
from typing import NamedTuple

from _village_pen import ISO_SQUASH, spline


def at(x, y):
    """A world position in SVG units."""
    return 100 * x, -100 * y


def course(*points):
    return spline([at(*point) for point in points])


class Site(NamedTuple):
    """The room that a base needs: its yard, and `rise` yard widths above the centre for its roof."""
    x: float
    y: float
    width: float
    rise: float = 0.8

    def in_yard(self, point, margin=0):
        x, y = at(self.x, self.y)
        return abs(point[0] - x) + abs(point[1] - y) / ISO_SQUASH < 50 * self.width + margin

    def hides(self, point):
        x, y = at(self.x, self.y)
        aside = abs(point[0] - x)
        under_roof = aside < 34 * self.width and 0 < y - point[1] < 100 * self.rise * self.width - aside * 0.8
        return under_roof or self.in_yard(point, 20)


SITES = {
    "Mosque": Site(0, 8.5, 7.6), "Home1": Site(-6.6, 5.2, 5.2), "Home2": Site(6.6, 5.4, 5.2),
    "Home3": Site(-6.8, 11.8, 5.2), "Home4": Site(6.9, 12, 5.2), "Farm": Site(-3.6, -0.9, 8.2, 0.4),
    "Storeroom": Site(3.7, 1.2, 5.2), "Carpentry": Site(3.4, -4, 5.2), "Bakery": Site(9.8, 0.6, 5.2),
    "Pens": Site(9.8, -5.8, 7.8, 0.5), "Garage": Site(-9.8, -4.6, 6.4, 0.6), "Weaver": Site(-5.6, -14.6, 5.2),
}
BRIDGE = course((-3.8, -10.33), (0.8, -7.67))
SQUARE, SQUARE_RADIUS = at(-0.5, 4.1), 215
MEETING_PLACE = at(-10.33, 0.73)
FOOTHILLS = at(0, 17.3)[1]
POND = at(-12.9, -0.9)

RIVER_HALF_WIDTH = 114
RIVER = course((-16, -7.3), (-13.5, -7.9), (-10.8, -8.45), (-8.2, -8), (-5.8, -7.3), (-3.75, -7.7), (-1.5, -9),
               (0.75, -10.3), (3.2, -11.5), (6.2, -11.8), (9.2, -12.1), (12, -13.3), (16, -14.2))
CHANNELS = [
    course((-11.6, 12.6), (-11.9, 11.2), (-11, 9.4), (-11.6, 7.4), (-12.9, 5.4), (-13.2, 3), (-13.3, 1), (-12.9, -0.7)),
    course((-3.7, -2.7), (-3.5, -3.6), (-3.5, -4.5), (-4, -5.3), (-4.5, -5.9), (-4.65, -6.5)),
]
STREETS = [
    course((-0.3, 3.4), (0.15, 2.2), (0.5, 0.7), (0.85, -0.9), (0.35, -2.5), (-0.05, -4), (0.6, -5.4), (1.55, -6.4),
           (1.5, -7.2), (0.8, -7.67), (0.3, -7.96)),
    course((-1.2, 4.6), (-2.3, 5.6), (-2.6, 6.6), (-1.4, 7.7)),
]
TRACKS = [
    course((-2, 3.7), (-4.2, 3), (-6.4, 2.8), (-8.4, 1.9), (-10.3, 0.7)),
    course((-9.8, 0.6), (-8.7, -0.8), (-7.6, -2.6), (-6.1, -3.9), (-3.6, -4.35), (-1.8, -4.1), (-0.05, -4.3)),
    course((-5.6, -4.05), (-6.6, -4.5), (-7.6, -5.3), (-9.2, -5)),
    course((-10.2, -5), (-11.8, -5.8), (-13.6, -5.2), (-16, -4.4)),
    course((-6.6, 2.75), (-7.8, 3.2), (-8, 4), (-7, 4.9)),
    course((1, 4.1), (2.8, 4.5), (4.6, 4), (6.4, 2.8), (7, 0.9), (7.3, -0.8)),
    course((4.2, 4.15), (5, 4.35), (6.2, 5.1)),
    course((0.8, -0.8), (2.5, -1.1), (4.8, -1.2), (7.3, -0.9), (9.4, 0.3)),
    course((1.4, -6.4), (3.2, -6.5), (5.2, -7.1), (7, -7.4), (8.9, -6.4)),
    course((0.7, -5.5), (1.7, -5.2), (2.9, -4.3)),
    course((0.5, 0.2), (1.6, 0), (3.2, 0.9)),
    course((-2.4, 5.9), (-3.7, 7), (-4.8, 8.6), (-6.6, 9.4), (-8.2, 10.2), (-7.3, 11.5)),
    course((2.4, 4.5), (3.5, 5.7), (4.3, 7.4), (4.8, 9), (5, 10.6), (6.5, 11.7)),
    course((-3, -9.87), (-3.8, -10.33), (-5, -11), (-7.2, -11.8), (-9, -13.6), (-8.7, -15.5), (-7.4, -16), (-6, -14.9)),
    course((-4.6, -10.8), (-4.1, -11.7), (-2.4, -12.9), (-1.2, -14.8), (1.4, -16.2), (2.6, -18), (2.2, -21),
           (0.4, -23.4), (0.2, -25.6), (1.2, -28.5)),
]

# Strips of the villagers' own land: centre, half length along each isometric axis, and what grows there.
FIELDS = [(3.4, -8.3, 0.95, 0.6, "Melon"), (6.2, -15.6, 1.7, 1.2, "Lavender"), (9.6, -16.9, 1.2, 1.3, "Barley"),
          (-11.7, -12.2, 1.1, 0.9, "Barley"), (-2.4, -17.2, 1.1, 1, "Melon"), (11.6, 5.3, 1, 0.9, "Lavender"),
          (-5.4, -21.8, 1.6, 1.2, "Lavender"), (6.4, -22.4, 1.5, 1.3, "Barley")]
# The first tree of each orchard, its rows and its columns.
ORCHARDS = [(11.2, 11.2, 3, 3, "Pomegranate"), (1.6, -13.3, 2, 2, "Blossom"), (2.2, 16.3, 2, 2, "Blossom")]
WALLS = [((8.2, 8.9), (10.4, 7.63)), ((11.3, 7.4), (13.6, 8.73)), ((-3.1, -5.55), (-1.7, -6.36)),
         ((2.3, -8.9), (3.6, -9.65)), ((3.1, -15.9), (5.4, -17.23)), ((-11.4, -16), (-9.4, -17.15))]
LANDMARKS = {
    "Fountain": [(-0.5, 4.1)],
    "TeaBench": [(-9.75, 2.05)],
    "GreatPlane": [(-11.3, 1.9)],
    "PigeonTower": [(-10, 14.6), (11.3, -10.2)],
    "Cistern": [(-3.4, 15)],
    "QanatMouth": [(-11.6, 12.5)],
    "QanatMound": [(-12, 14.1), (-11.6, 15.7), (-8.5, 16.3), (-6.9, 16.6), (-5.3, 16.5)],
    "Footbridge": [(-3.5, -4.35)],
    "Haystack": [(6.2, -8.7), (7.2, -9.2), (-9.9, -11.2), (12.6, -2.6)],
    "Cart": [(-1.6, -3.4), (8.3, -14.3)],
    "Jars": [(1.5, 2.75), (-8.5, 1.05)],
    "Lantern": [(-2.75, 4.3), (1.05, 5.25), (-0.1, 0.45), (-0.55, -5.1), (2.2, -7.1)],
    "Beehive": [(5.5, -9.5), (4.9, -9.8), (9.6, 8.9)],
    "Cypress": [(-3.7, 4.6), (2.9, 5.75), (-4.6, 9.7), (4.2, 10), (-4, 10.9), (3.7, 11.3),
                (-5.4, -5.45), (-6.05, -5.85)],
    "Pomegranate": [(-1.1, 1.2), (-1.4, -5.9), (-5.9, 1.1), (6.5, -2.75), (4.6, -8.5)],
    "Blossom": [(-7.2, 0.4), (1.9, 5.4)],
    "RoseBush": [(-0.9, 5.65), (0.1, 5.6), (-2.5, 2.7), (-0.7, -2.6), (-2.5, -5.1), (0.2, -6.5), (-4.6, 3.75)],
}


def distance(point, curves):
    return min(math.dist(point, other) for curve in curves for other in curve[::2])


def in_oval(point, centre, radius):
    return math.hypot(point[0] - centre[0], (point[1] - centre[1]) / ISO_SQUASH) < radius


def is_meadow(point, margin=0):
    """Whether a point is on grass, at least `margin` from water, paving and fields."""
    return (distance(point, [RIVER]) > RIVER_HALF_WIDTH + 26 + margin
            and distance(point, STREETS + TRACKS + [BRIDGE]) > 44 + margin
            and distance(point, CHANNELS) > 26 + margin
            and not in_oval(point, SQUARE, SQUARE_RADIUS + 20 + margin)
            and not in_oval(point, MEETING_PLACE, 165 + margin)
            and not in_oval(point, POND, 120 + margin)
            and not any(in_oval(point, at(x, y), 95 * (a + b) + margin) for x, y, a, b, _ in FIELDS))


def has_room(point, radius, height):
    """Whether something can stand at a point without touching a base or screening a road."""
    x, y = point
    outline = [(x + side * radius, y - level * height)
               for side, level in ((-1, 0.3), (1, 0.3), (-1, 0.7), (1, 0.7), (0, 1))]
    return (not any(site.hides(point) or any(map(site.in_yard, outline)) for site in SITES.values())
            and y > FOOTHILLS and is_meadow(point, radius * 0.4) and is_meadow((x, y - height * 0.5), -20)
            and not in_oval((x, y - height), POND, 150)
            and distance((x, y - height * 0.6), STREETS + TRACKS + [BRIDGE, [MEETING_PLACE]]) > radius
            and distance((x, y - height), [BRIDGE]) > 110)
