"""The whole map in one picture: meadow, water and roads, then everything that stands on them."""

import math
import random
from functools import partial

import _village_flora as flora
import _village_map as plan
import _village_props as props
from _village_pen import (ISO_SQUASH, document, dot, glow, gradient, iso, line, mix, offset, oval, polygon, polyline,
                          put, ribbon, ring, rod, rounded, scalloped, shape, wash, within)
from drawing.palette import ADOBE, BRICK, CREAM, GOLD, GRASS, LAPIS, OUTLINE, ROSE, SAND, SOIL, STONE, TURQUOISE, WATER

HALF_WIDTH, HALF_HEIGHT = 1500, 2000
# The map reaches further to the south, so that the camera can lift the weaver above the panels.
SOUTH = 2750
VARIANTS = 4
COBBLES = (STONE.light, "#ded2b8", "#f1e6cc", "#d5c6a8", "#ecd5ab")
MORTAR = "#b9a27a"

# Everything that stands: how to draw it, the radius that it takes up, and its height.
KINDS = {
    "Pomegranate": (flora.pomegranate, 62, 150), "Blossom": (flora.blossom, 56, 140), "Walnut": (flora.walnut, 76, 185),
    "Plane": (flora.plane, 88, 240), "GreatPlane": (flora.great_plane, 150, 360), "Cypress": (flora.cypress, 32, 195),
    "Poplar": (flora.poplar, 34, 240), "GoldPoplar": (partial(flora.poplar, tones=flora.AUTUMN), 34, 240),
    "Bush": (flora.bush, 32, 44), "RoseBush": (flora.rose_bush, 32, 44), "Reeds": (flora.reeds, 16, 55),
    "Boulders": (flora.boulders, 36, 36), "Stone": (partial(flora.rock, radius=15, height=11), 14, 14),
    "Crag": (flora.crag, 125, 170), "Knoll": (flora.knoll, 70, 130), "Peak": (flora.peak, 190, 240),
    "Tuft": (flora.tuft, 0, 18),
    "Daisy": (partial(flora.flower, petal=CREAM.light, heart=GOLD.mid), 0, 16),
    "Poppy": (partial(flora.flower, petal="#e8493a", heart=OUTLINE), 0, 16),
    "Buttercup": (partial(flora.flower, petal=GOLD.light, heart=GOLD.dark), 0, 16),
    "Violet": (partial(flora.flower, petal=flora.VIOLET, heart=CREAM.light), 0, 16),
    "Fountain": (props.fountain, 100, 80), "TeaBench": (props.tea_bench, 90, 80), "Cistern": (props.cistern, 140, 180),
    "PigeonTower": (props.pigeon_tower, 100, 250), "QanatMound": (props.qanat_mound, 75, 36),
    "QanatMouth": (props.qanat_mouth, 80, 60), "Footbridge": (props.footbridge, 40, 10), "Cart": (props.cart, 55, 60),
    "Haystack": (props.haystack, 55, 90), "Jars": (props.jars, 30, 45), "Lantern": (props.lantern, 24, 85),
    "Beehive": (props.beehive, 30, 40),
}


def anywhere(rng):
    return rng.uniform(-HALF_WIDTH, HALF_WIDTH), rng.uniform(-HALF_HEIGHT, SOUTH + 100)


def meadow(rng):
    art = wash(f"M{-HALF_WIDTH} {-HALF_HEIGHT}H{HALF_WIDTH}V{SOUTH}H{-HALF_WIDTH}Z", "url(#grass)")
    for _ in range(220):
        radius = rng.uniform(130, 330)
        art += oval(*anywhere(rng), radius, radius * ISO_SQUASH, rng.choice(("url(#sunny)", "url(#lush)")))
    for _ in range(520):
        radius = rng.uniform(30, 120)
        art += wash(rounded(ring(rng, *anywhere(rng), radius, radius * 0.45, 14, 0.35)),
                    rng.choice(("#c8e27e", "#5fa544")), 0.2)
    for colour in ("#c6e484", "#66a843", "#7ab74a") * 4:
        art += line("".join("M{:.0f} {:.0f}l-2 -6m7 6l1 -8".format(*anywhere(rng)) for _ in range(800)), colour, 2,
                    0.65)
    return art


def far_ranges(rng):
    """Hazy mountains behind the peaks of the northern edge."""
    art = wash(f"M{-HALF_WIDTH} {-HALF_HEIGHT}H{HALF_WIDTH}v230H{-HALF_WIDTH}Z", "#d9c6b4")
    for level, colour in ((40, "#c2a995"), (110, "#b8997a")):
        skyline = [(x, level - HALF_HEIGHT + rng.uniform(-45, 45)) for x in range(-HALF_WIDTH, HALF_WIDTH + 1, 75)]
        art += wash(polygon(skyline + [(HALF_WIDTH, 230 - HALF_HEIGHT), (-HALF_WIDTH, 230 - HALF_HEIGHT)]), colour)
    return art


def pebble(rng, x, y, size, colour):
    stone = rounded(ring(rng, x, y, size, size * 0.7, 6, 0.14))
    return put(wash(stone, "#8d7856", 0.6), 0.6, 2) + wash(stone, colour)


def cobbles(rng, points, covers):
    """Rows of stones over the points' bounding box, wherever `covers` allows."""
    xs, ys = [int(x) for x, _ in points], [int(y) for _, y in points]
    spots = ((x + row % 2 * 11 + rng.uniform(-2, 2), y + rng.uniform(-2, 2))
             for row, y in enumerate(range(min(ys) - 50, max(ys) + 50, 15))
             for x in range(min(xs) - 50, max(xs) + 50, 22))
    return "".join(pebble(rng, *spot, rng.uniform(9.5, 12), rng.choice(COBBLES)) for spot in spots if covers(spot))


def roads(rng):
    ways = [(curve, 33) for curve in plan.TRACKS] + [(curve, 46) for curve in plan.STREETS]
    clearing = ring(rng, *plan.MEETING_PLACE, 175, 100, 14, 0.08)
    art = ""
    for extra, colour, alpha in ((15, "#cdd67c", 0.55), (4, SAND.dark, 1), (0, SAND.mid, 1)):
        art += "".join(wash(ribbon(curve, half + extra, 5, len(curve)), colour, alpha) for curve, half in ways)
        art += shape(rounded(clearing), colour, colour if alpha == 1 else None, 2 * extra, alpha)
    for curve in plan.TRACKS:
        art += wash(ribbon(curve, 15, 7, 1), SAND.light, 0.6)
        for side in (-17, 17):
            rut = offset(curve, side, 3)
            art += line("".join(polyline(rut[i:i + rng.randint(2, 5)]) for i in range(0, len(rut), 6)), SAND.dark, 2.5,
                        0.45)
        art += "".join(pebble(rng, *within(rng, *point, 28, 26), rng.uniform(2.5, 6.5), rng.choice(COBBLES))
                       for point in curve[::2])
    art += "".join(wash(ribbon(curve, 38, 3), MORTAR, 0.75) for curve in plan.STREETS)
    for curve in plan.STREETS:
        art += cobbles(rng, curve, lambda spot: plan.distance(spot, [curve]) < 39 and rng.random() < 0.96)
    return art + cobbles(rng, clearing, lambda spot: plan.in_oval(spot, plan.MEETING_PLACE, rng.uniform(60, 160)))


def square(rng):
    """Rings of paving around an eight-pointed star of tiles, drawn from above and then laid flat."""
    def polar(radius, angle):
        return radius * math.cos(angle), radius * math.sin(angle)

    art = dot(0, 0, plan.SQUARE_RADIUS + 4, MORTAR, "#8d7856", 4)
    courses = [(radius, COBBLES) for radius in range(80, 180, 22)]
    for radius, colours in courses + [(plan.SQUARE_RADIUS - 24, (BRICK.light, "#d98c55", ADOBE.mid))]:
        count = radius // 5
        for i in range(count):
            start, end = math.tau * (i + 0.07) / count, math.tau * (i + 0.93) / count
            corners = [polar(radius + 3, start), polar(radius + 22, start), polar(radius + 22, end),
                       polar(radius + 3, end)]
            art += wash(polygon(corners), rng.choice(colours))
    for radius, colour in ((176, TURQUOISE.mid), (150, CREAM.mid)):
        star = [polar(radius * (0.765 if i % 2 else 1), math.tau * i / 16) for i in range(16)]
        art += shape(polygon(star), colour, LAPIS.mid, 3)
    art += "".join(dot(*polar(122, math.tau * i / 8), 7, BRICK.light) for i in range(8))
    return '<g transform="translate({:.0f} {:.0f}) scale(1 {})">{}</g>'.format(*plan.SQUARE, ISO_SQUASH, art)


def lily(rng, x, y):
    pad = shape("M0 0L12 -4A13 8 0 1 0 12 4Z", flora.GREEN.mid, flora.GREEN.dark, 1.5)
    bloom = shape("M0 0L-8 -7L-3 -6L0 -12L3 -6L8 -7Z", ROSE.light, ROSE.dark, 1) if rng.random() < 0.4 else ""
    return put(pad + bloom, x, y, rng.uniform(0.8, 1.2), mirror=rng.random() < 0.5)


def river_banks(rng):
    half = plan.RIVER_HALF_WIDTH
    art = wash(ribbon(plan.RIVER, half + 62, 16, 4), "#559e42", 0.35)
    art += shape(ribbon(plan.RIVER, half + 25, 11, 1), SAND.mid, SAND.dark)
    for point in offset(plan.RIVER, half + 14, 6) + offset(plan.RIVER, -half - 18, 6):
        art += pebble(rng, *within(rng, *point, 12, 7), rng.uniform(3, 7), rng.choice(COBBLES))
    return art + put(shape(ribbon(plan.RIVER, half, 7), ADOBE.dark, SOIL.light, 2), 0, -11)


def river(rng):
    half = plan.RIVER_HALF_WIDTH
    art = shape(ribbon(plan.RIVER, half, 7), "#86dde2", "#e9fffb", 4)
    for i in range(7):
        art += wash(ribbon(plan.RIVER, half - 14 - i * 12, 9, i * 1.3), mix("#6ad2e2", WATER.dark, i / 6))
    art += line(polyline(offset(plan.RIVER, 9 - half, 7, 2)), TURQUOISE.dark, 13, 0.2)
    for lane in range(-90, 91, 18):
        current = offset(plan.RIVER, lane, 6, lane)
        for start in rng.sample(range(len(current) - 5), 13):
            art += line(polyline(current[start:start + rng.randint(2, 4)]), rng.choice(("#fff", WATER.light)),
                        rng.choice((2, 3, 4)), 0.6)
    for point in rng.sample(offset(plan.RIVER, 82) + offset(plan.RIVER, -76), 20):
        if plan.distance(point, [plan.BRIDGE]) > 150:
            art += "".join(lily(rng, *spot) for spot in ring(rng, *point, 22, 11, 3, 0.3))
    return art


def channels(rng):
    art = ""
    for curve in plan.CHANNELS:
        art += line(polyline(curve), "#559e42", 66, 0.3) + rod(polyline(curve[:-1]), WATER.mid, 20, TURQUOISE.dark, 3)
        art += line("".join(polyline(curve[i:i + 2]) for i in range(0, len(curve), 3)), WATER.light, 3)
        art += "".join(pebble(rng, *point, rng.uniform(8, 11), rng.choice(COBBLES))
                       for side in (-19, 19)
                       for point in offset(curve, side)[:-2])
        art += shape(scalloped(ring(rng, *curve[-1], 20, 10, 8)), "#e9fffb", WATER.light)
    art += oval(*plan.POND, 100, 58, WATER.mid, TURQUOISE.dark, 6) + oval(*plan.POND, 66, 34, WATER.dark, alpha=0.5)
    art += "".join(pebble(rng, *point, 14, rng.choice(COBBLES)) for point in ring(rng, *plan.POND, 106, 62, 26, 0.03))
    return art + "".join(lily(rng, *point) for point in ring(rng, *plan.POND, 52, 26, 5, 0.4))


def field_plant(rng, crop):
    if crop == "Melon":
        leaves = shape(scalloped(ring(rng, 0, -5, 13, 8, 6)), flora.GREEN.mid, flora.LEAF_INK, 1.5)
        return (leaves
                + (oval(4, -1, 8, 6, GOLD.mid, OUTLINE, 1.5) + line("M0 -3q4 -2 8 0", GOLD.light, 2)
                   if rng.random() < 0.55 else ""))
    stem, heads = ("#4e9039", (flora.VIOLET, "#b796ea", "#7b55bb")) if crop == "Lavender" else (GOLD.dark, GOLD[:2])
    tips = [(i * 5 + rng.uniform(-2, 2), -rng.uniform(15, 23) + abs(i) * 2) for i in range(-2, 3)]
    return "".join(line(f"M0 0L{x:.0f} {y:.0f}", stem, 2)
                   + line(f"M{x:.0f} {y:.0f}l{x / 4:.0f} -7", rng.choice(heads), 5)
                   for x, y in tips)


def fields(rng):
    art = ""
    for x, y, length, breadth, crop in plan.FIELDS:
        a, b = int(100 * length), int(100 * breadth)
        bed = rod(props.slab(a, b, 0), SOIL.light, 10, SAND.dark, 4) + wash(props.slab(a, b, 0), SOIL.light)
        for row in range(16 - b, b, 30):
            bed += line(polyline([iso(8 - a, row), iso(a - 8, row)]), SOIL.mid, 12)
            bed += "".join(put(field_plant(rng, crop), *iso(along, row)) for along in range(14 - a, a, 22))
        art += put(bed, *plan.at(x, y))
    return art


class Scenery:
    """The things that stand on the ground, kept apart from each other and painted from back to front."""

    def __init__(self, rng):
        self.rng = rng
        self.pieces = []
        self.taken = []

    def add(self, kind, point, scale=1):
        self.pieces.append((point[1], put(f'<use href="#{kind}{self.rng.randrange(VARIANTS)}"/>', *point, scale)))
        if radius := KINDS[kind][1] * scale:
            self.taken.append((point, radius))

    def add_if_room(self, kind, point):
        scale = self.rng.uniform(0.85, 1.12)
        radius, height = (scale * size for size in KINDS[kind][1:])
        crown = point[0], point[1] - height * 0.5
        apart = all(min(math.dist(point, other), 1.25 * math.dist(crown, other)) > 0.85 * (radius + reach)
                    for other, reach in self.taken)
        if apart and plan.has_room(point, radius, height):
            self.add(kind, point, scale)

    def add_landmarks(self):
        for kind, spots in plan.LANDMARKS.items():
            for spot in spots:
                self.add(kind, plan.at(*spot))
        # The great plane's crown reaches far above its foot; nothing should sprout from behind it.
        x, y = plan.LANDMARKS["GreatPlane"][0]
        self.taken.append((plan.at(x, y + 2.8), 150))
        for ends in plan.WALLS:
            (x0, y0), (x1, y1) = (plan.at(*end) for end in ends)
            self.pieces.append(((y0 + y1) / 2, put(props.wall(self.rng, x1 - x0, y1 - y0), x0, y0)))
            self.taken += [((x0 + (x1 - x0) * k / 4, y0 + (y1 - y0) * k / 4), 34) for k in range(5)]
        for x, y, rows, columns, kind in plan.ORCHARDS:
            for across, down in (iso(130 * row, 130 * column) for row in range(rows) for column in range(columns)):
                self.add(kind, (100 * x + across, down - 100 * y), 0.92)

    def add_hills(self):
        jitter = self.rng.uniform
        for kind, y, step in (("Peak", -1900, 300), ("Peak", -1790, 390), ("Knoll", -1745, 330), ("Knoll", SOUTH - 10, 330),
                              ("Crag", SOUTH + 40, 290)):
            for x in range(-HALF_WIDTH, HALF_WIDTH + step, step):
                if y < 0 or plan.is_meadow((x, y), 140):
                    self.add(kind, (x + jitter(-70, 70), y + jitter(-25, 25)), jitter(0.75, 1.1))
        for side in (-1, 1):
            for row, y in enumerate(range(-1660, SOUTH, 140)):
                x = side * (HALF_WIDTH + jitter(-30, 60))
                is_open = plan.is_meadow((x, y), 85) and plan.is_meadow((x, y - 130), 30)
                if is_open and not plan.in_oval((x, y), plan.POND, 330):
                    self.add("Knoll" if row % 3 == 0 else "Crag", (x, y), jitter(0.7, 1.15))

    def add_waterside(self):
        for side in (-1, 1):
            for point in offset(plan.RIVER, side * (plan.RIVER_HALF_WIDTH + 8), 10):
                if self.rng.random() < 0.36 and plan.distance(point, [plan.BRIDGE, plan.CHANNELS[1][-3:]]) > 125:
                    self.add(self.rng.choice(("Reeds", "Reeds", "Stone")), point, self.rng.uniform(0.65, 1.1))
        for point in offset(plan.RIVER, -185, 14)[::7] + offset(plan.CHANNELS[0], -62)[::6]:
            if abs(point[0]) > 600:
                self.add_if_room(self.rng.choice(("Poplar", "Poplar", "GoldPoplar")), point)

    def add_woods(self):
        """Trees keep out of the hand-planted centre and thicken towards the edges; shrubs fill the gaps everywhere."""
        trees = ("Walnut", "Plane", "Cypress", "Poplar", "Pomegranate") * 2 + ("Walnut", "GoldPoplar")
        for _ in range(3000):
            x, y = anywhere(self.rng)
            remoteness = max(abs(x) / HALF_WIDTH, abs(y) / HALF_HEIGHT)
            if remoteness > 0.46 and self.rng.random() < 0.25 + remoteness ** 4:
                self.add_if_room(self.rng.choice(trees), (x, y))
        for _ in range(520):
            self.add_if_room(self.rng.choice(("Bush", "Bush", "RoseBush", "Boulders", "Stone")), anywhere(self.rng))

    def add_undergrowth(self):
        rng = self.rng
        sprigs = [("Tuft", anywhere(rng)) for _ in range(1750)]
        for curve in plan.STREETS + plan.TRACKS:
            sprigs += [("Tuft", point) for side in (-50, 50) for point in offset(curve, side, 5) if rng.random() < 0.3]
        for _ in range(520):
            kind, centre = rng.choice(("Daisy", "Daisy", "Poppy", "Poppy", "Buttercup", "Violet")), anywhere(rng)
            count = rng.randint(3, 16)
            sprigs += [(kind, within(rng, *centre, 20 + 4 * count, 10 + 2 * count)) for _ in range(count)]
        for kind, point in sprigs:
            apart = all(math.dist(point, other) > reach * 0.9 for other, reach in self.taken)
            if apart and point[1] > plan.FOOTHILLS and plan.is_meadow(point):
                self.add(kind, point, rng.uniform(0.7, 1.15))

    def paint(self):
        return "".join(art for _, art in sorted(self.pieces, key=lambda piece: piece[0]))


def definitions(rng):
    paints = (gradient("grass", ("#aecd68", GRASS.light, "#98c95a", GRASS.mid, "#80ba4e"), 'x2="0" y2="1"')
              + glow("sunny", "#d2e57c", 0.45, 0.1)
              + glow("lush", "#55a347", 0.4, 0.1)
              + flora.GRADIENTS
              + props.GRADIENTS)
    stamps = "".join(f'<g id="{kind}{i}">{draw(rng)}</g>'
                     for kind, (draw, _, _) in KINDS.items()
                     for i in range(VARIANTS))
    return f"<defs>{paints}{stamps}</defs>"


def scenery(rng):
    things = Scenery(rng)
    things.add_landmarks()
    things.add_hills()
    things.add_waterside()
    things.add_woods()
    things.add_undergrowth()
    return things.paint()


def sprites():
    # Each layer has a generator of its own, so that changing one leaves the others as they were.
    layers = (definitions, meadow, far_ranges, river_banks, roads, square, river, channels, fields, scenery)
    body = "".join(layer(random.Random(layer.__name__)) for layer in layers)
    # It is too tall for one texture. The two parts overlap a little, which leaves no seam.
    for name, top, bottom in (("Ground", -HALF_HEIGHT, HALF_HEIGHT), ("GroundSouth", HALF_HEIGHT - 16, SOUTH)):
        yield f"village/{name}", document((-HALF_WIDTH, top, 2 * HALF_WIDTH, bottom - top), body, opaque=True)
