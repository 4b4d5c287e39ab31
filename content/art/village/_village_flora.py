"""Trees, flowers and rocks. Each stands on the origin and is drawn afresh from a random generator."""

import math

from _village_pen import (between, dot, fade, line, mix, oval, polygon, polyline, put, ring, rod, scalloped,
                          shadow, shape, wash, within)
from drawing.palette import CREAM, GOLD, GRASS, LEAF, OUTLINE, RED, ROSE, STONE, WOOD, Tones

LEAF_INK = "#2f4f26"
GREEN = Tones("#9bd86c", LEAF.mid, "#35863f")
LIME = Tones("#cfe67a", "#97c74c", "#58993c")
EVERGREEN = Tones("#62b556", "#378c48", LEAF.dark)
AUTUMN = Tones(GOLD.light, "#eebb45", "#c98a2c")
BLOSSOM = Tones("#fff0f2", ROSE.light, "#e685a6")
SANDSTONE = Tones("#f0d6a4", "#d2a872", "#96704f")
VIOLET = "#9a72d6"
PALE_BARK = Tones(CREAM.light, "#e4d8b8", STONE.dark)


def foliage(rng, clumps, tones, ink=LEAF_INK):
    """A crown of (x, y, rx, ry) clumps, back to front, with one outline around them all."""
    edges = [scalloped(ring(rng, *clump, 11, 0.08)) for clump in clumps]
    art = line("".join(edges), ink, 6)
    for edge, (x, y, rx, ry) in zip(edges, clumps):
        art += wash(edge, tones.dark)
        art += wash(scalloped(ring(rng, x - rx * 0.1, y - ry * 0.17, rx * 0.8, ry * 0.75, 10)), tones.mid)
        art += wash(scalloped(ring(rng, x - rx * 0.27, y - ry * 0.42, rx * 0.46, ry * 0.36, 8, 0.2)), tones.light, 0.85)
        for colour, drop in ((tones.light, -0.1), (tones.mid, 0.45)):
            dabs = (within(rng, x, y + ry * drop, rx * 0.7, ry * 0.4) for _ in range(int(rx / 6)))
            art += wash("".join(f"M{a:.0f} {b:.0f}q1 -6 7 -5q0 6 -7 5" for a, b in dabs), colour)
    return art


def dome_of_clumps(rng, y, radius):
    spots = ((0.05, -0.52), (-0.48, -0.24), (0.52, -0.2), (0.55, 0.25), (-0.58, 0.22), (0.05, 0.36), (-0.08, -0.08))
    return [(radius * a + rng.uniform(-4, 4), y + radius * b + rng.uniform(-4, 4), radius * 0.47, radius * 0.41)
            for a, b in spots]


def trunk(width, height, bark=WOOD):
    w, h = width / 2, height
    return (shape(f"M{-w * 1.8} 1Q{-w * 0.5} {-h * 0.2} {-w} {-h * 0.55}L{-w * 3} {-h}H{-w * 1.5}L0 {-h * 0.7}"
                  f"L{w * 1.6} {-h}H{w * 3}L{w} {-h * 0.52}Q{w * 0.7} {-h * 0.2} {w * 1.8} 1Q0 {w} {-w * 1.8} 1Z",
                  bark.mid)
            + line(f"M{w * 0.7} -1Q{w * 0.1} {-h * 0.25} {w * 0.4} {-h * 0.55}", bark.dark, w * 0.6))


def pomegranate_fruit(x, y):
    return put(shape("M-2 4l-1 5l3 -2l3 2l-1 -5Z", RED.dark, RED.dark, 1) + dot(0, 0, 6.2, RED.mid, RED.dark, 1.6)
               + dot(-2, -2, 1.9, "#ffc0ae"), x, y)


def pomegranate(rng):
    fruit = ring(rng, 0, -92, 47, 36, 7, 0.2) + ring(rng, 0, -92, 17, 14, 2)
    return (shadow(26, 4, 72, 27) + trunk(14, 72) + foliage(rng, dome_of_clumps(rng, -90, 62), GREEN)
            + "".join(pomegranate_fruit(*point) for point in fruit) + pomegranate_fruit(rng.uniform(22, 40), 6))


def blossom(rng):
    petals = [within(rng, 8, 2, 62, 22) for _ in range(18)] + [within(rng, 0, -88, 50, 40) for _ in range(16)]
    return (shadow(24, 4, 66, 25) + trunk(12, 70) + foliage(rng, dome_of_clumps(rng, -86, 56), BLOSSOM, "#8e4450")
            + "".join(oval(x, y, 3, 2.2, BLOSSOM.light) for x, y in petals))


def plane(rng, tones=LIME):
    crown = dome_of_clumps(rng, -178, 70) + dome_of_clumps(rng, -128, 88)[1:]
    return (shadow(38, 6, 104, 38)
            + trunk(21, 100, PALE_BARK)
            + oval(-3, -22, 3, 7, "#b3ad7c")
            + foliage(rng, crown, tones))


def great_plane(rng):
    crown = dome_of_clumps(rng, -275, 95)
    for x, y in ((-78, -200), (82, -205), (0, -190)):
        crown += [(a + x, b, rx, ry) for a, b, rx, ry in dome_of_clumps(rng, y, 82)]
    bark = "".join(oval(*within(rng, -3, -45, 10, 36), 4, 8, "#b3ad7c") for _ in range(6))
    return shadow(70, 40, 190, 80) + trunk(38, 165, PALE_BARK) + bark + foliage(rng, crown, LIME)


def walnut(rng):
    return shadow(32, 5, 88, 32) + trunk(18, 84) + foliage(rng, dome_of_clumps(rng, -112, 78), GREEN)


def poplar(rng, tones=LIME):
    crown = [(rng.uniform(-5, 5), y, rx, 30) for y, rx in ((-215, 13), (-185, 22), (-152, 28), (-116, 32), (-80, 29))]
    return (shadow(34, 8, 58, 17)
            + rod("M0 0V-70", PALE_BARK.light, 7, edge=2.5)
            + line("M-3 -12h3M1 -26h2M-3 -36h3", width=2)
            + foliage(rng, crown, tones))


def cypress(rng):
    tip = rng.uniform(2, 11)
    body = f"M0 -14C-46 -16 -30 -110 -9 -160Q-3 -178 {tip:.0f} -196Q8 -172 15 -150C32 -100 44 -16 0 -14Z"
    art = shadow(30, 7, 52, 16) + rod("M0 0V-20", WOOD.dark, 8) + shape(body, EVERGREEN.dark, LEAF_INK)
    for y in range(-160, -20, 13):
        half = 4 + 19 * math.sin(math.pi * ((y + 172) / 165) ** 1.4)
        for across, colour in ((0.55, "#2d7a41"), (0, EVERGREEN.mid), (-0.6, EVERGREEN.light)):
            flame = wash("M0 7C-9 4 -5 -7 1 -15C4 -6 8 5 0 7Z", colour)
            art += put(flame, across * half + rng.uniform(-2, 2), y + rng.uniform(-4, 4), 0.45 + half / 42, across * 14)
    return art


def bush(rng, tones=GREEN):
    return shadow(10, 2, 42, 15) + foliage(rng, [(2, -27, 19, 16), (17, -13, 17, 13), (-14, -13, 19, 14)], tones)


def rose_bush(rng):
    return bush(rng, EVERGREEN) + "".join(dot(x, y, 5.2, ROSE.mid, ROSE.dark, 1.2) + dot(x - 1, y - 1, 2.4, ROSE.light)
                                          for x, y in ring(rng, 1, -20, 23, 14, 6, 0.25) + [(0, -20)])


def tuft(rng):
    blades = [(i * 3, i * 5 + rng.uniform(-2, 2), -rng.uniform(13, 21) + abs(i) * 3) for i in range(-2, 3)]
    return "".join(wash(f"M{x - 2} 0Q{x - 2} {top / 2:.0f} {tip:.0f} {top:.0f}Q{x + 1} {top / 2:.0f} {x + 3} 0Z",
                        rng.choice(("#5a9c3e", "#67a943", "#4e9039", "#bfe07a"))) for x, tip, top in blades)


def flower(rng, petal, heart):
    petals = "".join(dot(x, y, 2.9, petal) for x, y in ring(rng, 0, -12, 3.7, 3.1, 5, 0))
    return line("M0 0V-10M0 0l-5 -4M0 0l5 -5", "#4e9039", 1.8) + petals + dot(0, -12, 1.9, heart)


def reeds(rng):
    art = ""
    for i in range(9):
        x, top = rng.uniform(-13, 13), -rng.uniform(28, 56)
        art += rod(f"M{x:.0f} 0Q{x:.0f} {top / 2:.0f} {x * 2:.0f} {top:.0f}", rng.choice(LIME), 2.4, LEAF_INK, 0.8)
        if i % 3 == 0:
            art += rod(f"M{x * 2:.0f} {top:.0f}l{x * 0.2:.1f} -9", WOOD.dark, 4.5, edge=0.8)
    return art


def rock(rng, radius, height, tones=STONE, taper=0.6):
    """A faceted block, from a pebble to a cliff. Each face is lit by the way that it looks."""
    foot = ring(rng, 0, 0, radius, radius * 0.52, 7 if radius < 50 else 11, 0.16)
    top = [(x * taper - radius * 0.05, y * taper - height * rng.uniform(0.92, 1.08)) for x, y in foot]
    corners = list(zip(foot, top))
    faces = sorted(zip(corners, corners[1:] + corners[:1]), key=lambda face: face[0][0][1] + face[1][0][1])
    art = shadow(radius * 0.3, radius * 0.12, radius * 1.2, radius * 0.6)
    art += line("".join(polygon([a, b, d, c]) for (a, c), (b, d) in faces), OUTLINE, 5 if radius > 20 else 3.5)
    for (a, c), (b, d) in faces:
        facing = max(-1, min(1, (a[0] + b[0]) / radius / 1.7 + 0.25))
        colour = mix(tones.mid, tones.dark if facing > 0 else tones.light, abs(facing))
        art += shape(polygon([a, b, d, c]), colour, colour, 0.6)
        if radius >= 50:
            for level in (0.25, 0.5, 0.72):
                seam = [between(a, c, level + rng.uniform(-0.06, 0.06)), between(b, d, level)]
                art += line(polyline(seam), OUTLINE, 2, 0.22)
    return art + wash(polygon(top), tones.light)


def boulders(rng):
    return rock(rng, 30, 26) + put(rock(rng, 15, 12), 28, 11) + put(tuft(rng), -22, 13)


def crag(rng):
    """An outcrop: leaning blocks that grow smaller towards the front, with scrub between them."""
    art = ""
    for x, y, radius, height in ((10, -30, 85, 120), (-70, 0, 62, 72), (75, 5, 60, 62), (0, 35, 52, 44),
                                 (-62, 58, 26, 20), (58, 62, 20, 15)):
        block = rock(rng, radius, height * rng.uniform(0.75, 1.2), SANDSTONE, rng.uniform(0.35, 0.6))
        art += put(block, x + rng.uniform(-16, 16), y, turn=rng.uniform(-5, 5))
    return art + put(bush(rng, rng.choice((GREEN, LIME))), rng.choice((-112, 108)), 46) + put(tuft(rng), 16, 70, 1.4)


def knoll(rng):
    """A grassy hill that melts into the meadow at its foot, with stones breaking through."""
    top, height = rng.uniform(-40, 20), rng.uniform(105, 140)
    crest = f"M-210 10C-140 -10 {top - 95:.0f} {-height:.0f} {top:.0f} {-height:.0f}S140 -20 210 10"
    art = wash(crest + "Q0 110 -210 10Z", "url(#knoll)") + line(crest, "url(#crest)", 3)
    art += wash(f"M{top + 12:.0f} {-height + 2:.0f}C{top + 100:.0f} {-height + 8:.0f} 140 -20 210 10"
                f"Q130 50 40 56Q100 -20 {top + 12:.0f} {-height + 2:.0f}Z",
                "url(#lee)")
    art += "".join(put(tuft(rng), *within(rng, 0, -30, 105, 55)) for _ in range(14))
    return (art
            + put(rock(rng, 30, 24, SANDSTONE) + put(rock(rng, 15, 12, SANDSTONE), 30, 10),
                  *within(rng, 0, -20, 70, 25)))


def peak(rng):
    """A mountain with a jagged skyline; a ridge runs down from the summit between its lit and shaded sides."""
    height = rng.uniform(190, 240)

    def slope(reach, drop=0):
        jagged = [(reach * k + rng.uniform(-16, 16), (height + drop) * k ** 0.85 - height + rng.uniform(-14, 14))
                  for k in (0.15, 0.32, 0.48, 0.66, 0.82)]
        return [(0, -height), *jagged, (reach, drop)]

    left, right, ridge = slope(-270), slope(270), slope(rng.uniform(0, 60), 60)
    art = wash(polygon(left + ridge[::-1]), "url(#sunward)") + wash(polygon(right + ridge[::-1]), "url(#leeward)")
    for side, tone in ((left, SANDSTONE.dark), (right, SANDSTONE.light)):
        for x, y in side[1:5]:
            gully = [(x, y), (x * 0.9 + 12, y + 34), (x * 0.95 + 16, y + 78), (x * 0.9 - 6, y + 38)]
            art += wash(polygon(gully), tone, 0.35)
    return art + line(polyline(left[:0:-1] + right), OUTLINE, 3) + line(polyline(ridge[:4]), OUTLINE, 2, 0.4)


GRADIENTS = (fade("knoll", "#c4dc78", GRASS.mid, 1)
             + fade("crest", "#55893a", "#55893a", 1)
             + fade("lee", "#4e9039", "#4e9039", 0.5)
             + fade("sunward", SANDSTONE.light, SANDSTONE.mid, 1)
             + fade("leeward", "#b58a62", SANDSTONE.dark, 1))
