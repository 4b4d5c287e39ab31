"""What is drawn flat on a building's faces: plaster, brick, tile, openings and hangings."""

import math

from drawing.iso import FINE, HAIR, SHADE, centres, curve, mix, oval, polygon, spread
from drawing.palette import ADOBE, BRICK, CREAM, GOLD, LAPIS, LEAF, RED, ROSE, STONE, TURQUOISE, WOOD, Tones

DARK = "#43270f"
BUFF = Tones("#f7dba4", "#e6b470", "#b87a40")
WHITEWASH = Tones("#fdf0d2", "#f3ddb0", "#cfab78")
WEATHERED = Tones("#e6cda2", "#cfab78", "#9f7a50")
FLAGSTONE = Tones("#f5e6c4", "#e0c89a", "#b99d6e")
OLD_WOOD = Tones("#c2a079", "#9a7752", "#6b4e31")
IRON = Tones("#c3ccd2", "#8794a0", "#535e6b")
GLASS = (RED.mid, GOLD.mid, LAPIS.light, LEAF.mid, TURQUOISE.mid)


def arch_points(u, v, width, height):
    """A pointed Persian arch standing on (u, v), anticlockwise from its right foot."""
    half = width / 2
    rise = min(width * 0.62, height)
    spring = height - rise
    side = [(half, 0)] + curve((half, spring), (half, spring + rise * 0.6), (half * 0.35, spring + rise * 0.68), (0, height), steps=7)
    return [(u + a, v + b) for a, b in side] + [(u - a, v + b) for a, b in reversed(side[:-1])]


def arch(u, v, width, height):
    return polygon(arch_points(u, v, width, height))


def star(u, v, radius, points=8, inner=0.62):
    angles = (math.pi * i / points for i in range(2 * points))
    return polygon([(u + math.sin(a) * radius * (inner if i % 2 else 1), v + math.cos(a) * radius * (inner if i % 2 else 1))
                    for i, a in enumerate(angles)])


def diamond(u, v, half_width, half_height):
    return polygon([(u - half_width, v), (u, v + half_height), (u + half_width, v), (u, v - half_height)])


def blob(random, u, v, ru, rv):
    """A rounded, irregular patch."""
    knots = [(u + math.cos(a) * ru * random.uniform(0.7, 1.15), v + math.sin(a) * rv * random.uniform(0.7, 1.15))
             for a in centres(0, math.tau, 9)]
    middles = [((p[0] + q[0]) / 2, (p[1] + q[1]) / 2) for p, q in zip(knots, knots[1:] + knots[:1])]
    return polygon([point for i in range(9) for point in curve(middles[i - 1], knots[i], middles[i], steps=3)])


def _inside(face):
    return face.within(polygon([(1.5, 1.5), (face.width - 1.5, 1.5), (face.width - 1.5, face.height - 1.5), (1.5, face.height - 1.5)]))


def courses(face, u0, v0, u1, v1, tones, length=15, rise=7):
    """Running bond over whatever is beneath, with a few bricks fired lighter or darker."""
    joints, odd_ones = [], {tones.light: "", tones.dark: ""}
    for row in range(math.ceil((v1 - v0) / rise)):
        v = v0 + row * rise
        top = min(v + rise, v1)
        joints.append([(u0, top), (u1, top)])
        u = u0 + length * (0.5 if row % 2 else 1)
        while u < u1:
            joints.append([(u, v), (u, top)])
            end = min(u + length, u1)
            if face.random.random() < 0.3:
                odd_ones[face.random.choice(list(odd_ones))] += polygon([(u, v), (end, v), (end, top), (u, top)])
            u += length
    for colour, bricks in odd_ones.items():
        face.path(bricks, colour, opacity=0.35)
    face.lines(joints, mix(tones.dark, SHADE, 0.3), HAIR, 0.42)


def brickwork(face, tones=BUFF, **size):
    courses(face, 1.5, 1.5, face.width - 1.5, face.height - 1.5, tones, **size)


def brick_patch(face, u, v, ru, rv):
    """Bricks showing where the plaster has fallen."""
    patch = blob(face.random, u, v, ru, rv)
    face.path(patch, mix(BRICK.light, BRICK.mid, 0.45))
    with face.within(patch):
        courses(face, u - ru * 1.2, v - rv * 1.2, u + ru * 1.2, v + rv * 1.2, BRICK, 11, 5.5)
    face.path(patch, None, 1.4, BRICK.dark, 0.8)


def plaster(face, wear=1):
    """Mud and straw; `wear` is the number of cracks and bare patches."""
    random, width, height = face.random, face.width, face.height

    def somewhere():
        return random.uniform(0, width), random.uniform(0, height)

    with _inside(face):
        for colour in (CREAM.light, ADOBE.dark) * 2:
            face.path(blob(random, *somewhere(), 26, 13), colour, opacity=0.14)
        for colour in (ADOBE.dark, CREAM.light):
            flecks = [somewhere() for _ in range(int(width * height / 420))]
            face.lines([[(u, v), (u + 3.5, v + random.uniform(-2, 2))] for u, v in flecks], colour, HAIR, 0.55)
        for u in centres(0, width, wear):
            brick_patch(face, u + random.uniform(-14, 14), height * random.choice((0.16, 0.3, 0.74)), 19, 12)
            u = somewhere()[0]
            crack = curve((u, height), (u - 9, height - 10), (u + 9, height - 14), (u - 2, height - 28), steps=5)
            face.lines([crack, [crack[3], (u + 9, height - 22)]], line=1.3, opacity=0.6)


def footing(face, height=13, tones=STONE):
    face.rect(0, 0, face.width, height, tones.mid, FINE)
    courses(face, 0, 0, face.width, height, tones, 17, height / 2)


def planks(face, step=9):
    face.lines([[(u, 0), (u, face.height)] for u in spread(0, face.width, int(face.width / step) + 2)], opacity=0.5)


def tile_band(face, v, height=12, ground=LAPIS.mid, figure=TURQUOISE.light):
    face.rect(0, v, face.width, height, ground, FINE)
    count, middle = max(int(face.width / height), 1), v + height / 2
    face.path("".join(diamond(u, middle, height * 0.36, height * 0.36) for u in centres(0, face.width, count)), figure)
    face.path("".join(oval(u, middle, 1.3, 1.3) for u in spread(0, face.width, count + 1)[1:-1]), GOLD.light)


def tile_panel(face, u, v, width, height, ground=LAPIS.mid, figure=TURQUOISE.mid, size=14):
    """A field of eight-pointed stars."""
    face.rect(u, v, width, height, ground, FINE)
    spots = [(a, b) for a in centres(u, u + width, max(round(width / size), 1))
             for b in centres(v, v + height, max(round(height / size), 1))]
    face.path("".join(star(a, b, size * 0.42) for a, b in spots), figure)
    face.path("".join(oval(a, b, size * 0.13, size * 0.13) for a, b in spots), GOLD.light)


def beam_ends(face, v):
    for u in centres(4, face.width - 4, max(int(face.width / 21), 1)):
        x, y, z = face.point(u, v)
        face.lines([[(u + 2, v - 3), (u + 5, v - 9)]], SHADE, 5, 0.18)
        tip = (x - face.across[1] * 7, y + face.across[0] * 7, z)
        face.scene.rod([(x, y, z), tip], WOOD.mid, 4, 1.4)
        face.scene.rod([tip, tip], WOOD.light, 4, 0)


def niche(face, u, v, width, height, back=DARK, reveal=ADOBE.dark):
    """An arched recess, showing the thickness of the wall on its far side."""
    opening = arch(u, v, width, height)
    face.path(opening, reveal)
    with face.within(opening):
        depth = min(width * 0.16, 9)
        face.path(arch(u + (-depth if face.shade else depth), v + depth * 0.3, width, height - depth * 0.3), back, HAIR)
    face.path(opening, None, FINE)


def brick_arch(face, u, v, width, height, tones=BRICK, rim=5):
    """The surround of an opening."""
    inner, outer = arch_points(u, v, width, height), arch_points(u, v, width + 2 * rim, height + rim * 1.3)
    face.path(polygon(outer), mix(tones.mid, tones.light, 0.4), FINE)
    face.lines(zip(inner, outer), tones.dark, opacity=0.8)


def door(face, u, width=34, height=58, tones=WOOD, surround=BRICK, v=0):
    """Two studded leaves with a knocker each."""
    brick_arch(face, u, v, width, height, surround)
    face.path(arch(u, v, width, height), tones.mid, FINE)
    lintel = v + height - width * 0.55
    face.path(arch(u, lintel, width - 2, width * 0.55), tones.dark, HAIR)
    face.path(star(u, lintel + width * 0.2, width * 0.15), GOLD.light)
    face.lines([[(u + d * width, v), (u + d * width, lintel)] for d in (-0.25, 0.25)], tones.dark)
    face.lines([[(u, v), (u, lintel)]], line=FINE)
    studs = [(a, b) for a in centres(u - width / 2, u + width / 2, 6) for b in (v + 7, lintel - 5)]
    face.path("".join(oval(a, b, 1.2, 1.2) for a, b in studs), GOLD.light)
    for side in (-1, 1):
        face.disc(u + side * width * 0.15, (v + lintel) / 2, 2.4, None, 1.5, GOLD.light)


def orosi(face, u, v, width=24, height=40):
    """A sash window of coloured glass."""
    face.rect(u - width / 2 - 4, v - 5, width + 8, 4, CREAM.mid, HAIR)
    face.path(arch(u, v - 1, width + 5, height + 4), WOOD.dark, FINE)
    with face.within(arch(u, v + 1, width - 1, height - 2)):
        face.rect(u - width / 2, v, width, height, GOLD.light)
        columns = max(round(width / 11), 2)
        half = width / columns / 2
        for row in range(math.ceil(height / half / 2.4)):
            for column, a in enumerate(centres(u - width / 2, u + width / 2, columns)):
                colour = GLASS[(row * 2 + min(column, columns - 1 - column) * 2) % len(GLASS)]
                face.path(diamond(a, v + half * 1.2 * (2 * row + 1), half, half * 1.2), colour, HAIR)
    face.lines([[(u - width / 2, v + height * 0.55), (u + width / 2, v + height * 0.55)]], WOOD.dark, 2.2)


def grille(face, u, v, width=22, height=32, bars=WOOD.light):
    """A window screened with a lattice."""
    face.rect(u - width / 2 - 3, v - 4, width + 6, 4, WOOD.mid, HAIR)
    opening = arch(u, v, width, height)
    face.path(opening, DARK)
    with face.within(opening):
        face.lines([[(u - width, v + k - slope), (u + width, v + k + slope)]
                    for k in range(-16, int(height) + 16, 9) for slope in (width, -width)], bars, 1.7)
    face.path(opening, None, FINE)


def iwan(face, u, width, height, vault=TURQUOISE, leaves=WOOD):
    """A tall porch: a door under tiers of muqarnas."""
    face.path(arch(u, 0, width + 9, height + 6), CREAM.light, FINE)
    opening = arch(u, 0, width, height)
    face.path(opening, mix(vault.dark, LAPIS.dark, 0.5))
    with face.within(opening):
        cell = width / 5
        for row in range(5):
            cells = centres(u - width / 2, u + width / 2, 5) if row % 2 == 0 else spread(u - width / 2, u + width / 2, 6)
            face.path("".join(arch(a, height - cell * (row + 1), cell, cell * 1.15) for a in cells),
                      mix(vault.mid, vault.dark, row / 5), HAIR, vault.light)
        door(face, u, width * 0.52, height * 0.52, leaves, GOLD)
        face.path(opening, None, 10, SHADE, 0.25)
    face.path(opening, None, FINE)


def rug(face, u, v, width, height, field=RED.mid, border=LAPIS.dark):
    """A carpet with a medallion, from its lower left corner."""
    face.lines([[(a, v), (a, v - 4)] for a in centres(u, u + width, int(width / 3))], CREAM.light, 1.4)
    face.rect(u, v, width, height, border, FINE)
    face.rect(u + 4, v + 4, width - 8, height - 8, field, HAIR, GOLD.light)
    middle = u + width / 2, v + height / 2
    for scale, colour in ((0.32, CREAM.mid), (0.23, border), (0.11, GOLD.mid)):
        face.path(diamond(*middle, width * scale, height * scale), colour)
    face.path("".join(diamond(a, b, 2.4, 2.4) for a in (u + 8, u + width - 8) for b in (v + 8, v + height - 8)), GOLD.light)


def vine(face, u, height, reach, bloom=ROSE.mid):
    """A climber that goes up the wall and `reach` along its top."""
    random = face.random
    stem = curve((u, 0), (u + 9, height * 0.4), (u - 14, height * 1.1), (u + reach, height), steps=20)
    face.lines([stem], WOOD.dark, 2.6)
    leaves = [(a + random.uniform(-7, 7), b + random.uniform(-7, 5)) for a, b in stem[5:] for _ in range(2)]
    face.path("".join(oval(a, b, 5.5, 5) for a, b in leaves), LEAF.dark, 2.5, mix(LEAF.dark, SHADE, 0.4))
    for a, b in leaves:
        face.disc(a - 0.6, b + 0.8, 4.4, random.choice((LEAF.mid, LEAF.mid, LEAF.light)))
    for a, b in leaves[1::3]:
        face.disc(a, b, 2.9, bloom, 0.8, mix(bloom, SHADE, 0.4))


def wall_lamp(face, u, v):
    face.disc(u, v, 11, GOLD.light, opacity=0.35)
    face.lines([[(u, v + 14), (u, v + 6)]], line=FINE)
    face.path(arch(u, v - 6, 8, 14), GOLD.light, FINE)


def signboard(face, u, v, radius=14):
    """A blank round sign; the caller paints the trade's emblem on it."""
    face.disc(u, v, radius, TURQUOISE.dark, FINE)
    face.disc(u, v, radius - 3, CREAM.light)
