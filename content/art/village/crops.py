"""The farm's plot and its crops. A crop is one plant, drawn for a stage from 1 to 4 and set out in rows."""

import random

from _village_flora import EVERGREEN, GREEN, LEAF_INK, LIME, foliage
from _village_pen import (document, dot, iso, line, oval, polygon, polyline, put, ring, rod, scalloped, shape, wash)
from drawing.palette import CREAM, GOLD, RED, ROSE, SOIL, WOOD, Tones

PLOT_BOX = (-95, -55, 190, 110)
CROP_BOX = (-95, -105, 190, 150)
ROWS = (-32, 0, 32)
PURPLE = Tones("#cfaaf5", "#9d68dc", "#55308f")


def plot(rng):
    art = shape("M-93 -2L0 -53L93 -2V2L0 53L-93 2Z", SOIL.dark) + wash("M-90 -2L0 -51L90 -2L0 47Z", "#ad7545")
    art += wash(polygon([iso(-46, -46, 1), iso(45, -46, 1), iso(45, 45, 1), iso(-46, 45, 1)]), SOIL.dark)
    for row in ROWS:
        for lift, colour, width in ((0, SOIL.mid, 21), (3, SOIL.light, 13), (6, "#b57d4c", 3)):
            art += line(polyline([iso(-36, row, lift), iso(36, row, lift)]), colour, width)
    for _ in range(46):
        clod = iso(rng.uniform(-42, 42), rng.uniform(-42, 42), 2)
        art += oval(*clod, rng.uniform(1.3, 2.8), 1.4, rng.choice((SOIL.dark, SOIL.mid, "#c4925e")))
    return art


def leaf(x, y, size, turn, colour):
    return put(shape("M0 0C-7 -4 -5 -12 0 -16C5 -12 7 -4 0 0Z", colour, LEAF_INK, 1.2), x, y, size, turn)


def blades(rng, count, height, colours, width=2.4):
    art = ""
    for i in range(count):
        lean = (i - (count - 1) / 2) / count
        art += rod(f"M{lean * 6:.1f} 0q0 {-height * 0.6:.0f} "
                   f"{lean * height * 0.9:.0f} {-height * rng.uniform(0.8, 1.05):.0f}",
                   rng.choice(colours), width, LEAF_INK, 0.6)
    return art


def seedling(tones):
    return (rod("M0 0V-8", tones.light, 2, LEAF_INK, 0.6)
            + leaf(0, -7, 0.7, -58, tones.light)
            + leaf(0, -7, 0.75, 50, tones.mid))


def wheat(rng, stage):
    if stage < 3:
        return blades(rng, 2 + stage, 14 * stage, (LIME.light, GREEN.light, LIME.mid))
    tones, ink, height = (GOLD, "#96601a", 38) if stage == 4 else (LIME, "#47762e", 30)
    grains = "".join(put(oval(0, -3, 2.5, 4.4, colour, ink, 0.9), side, y, 1, side * 30)
                     for y in (-11, -6, -1) for side, colour in ((1, tones.mid), (-1, tones.light)))
    ear = (line("M0 -16v-11M-2 -14l-4 -9M2 -14l4 -9", tones.light, 0.9)
           + oval(0, -17, 2.3, 4, tones.light, ink, 0.9)
           + grains)
    art = ""
    for lean in (-12, 14, 1):
        top = -height * rng.uniform(0.85, 1.1)
        art += put(rod(f"M0 0V{top:.0f}M0 -10q5 -5 7 -12", tones.mid, 1.8, ink, 0.6) + put(ear, 0, top, stage / 4),
                   lean / 4, 0, 1, lean + rng.uniform(-4, 4))
    return art


def alfalfa(rng, stage):
    if stage == 1:
        return seedling(GREEN)
    art = ""
    for lean in (-1, 1, -0.4, 0.4, 0)[:stage + 1]:
        x, y = lean * (4 + 2.5 * stage), -9 * stage * rng.uniform(0.8, 1.1) + abs(lean) * 6
        art += rod(f"M0 0Q0 {y / 2:.0f} {x:.0f} {y:.0f}", GREEN.mid, 1.6, LEAF_INK, 0.5)
        for along in (0.5, 0.95):
            art += "".join(leaf(x * along, y * along, 0.56, turn, rng.choice(GREEN[:2])) for turn in (-105, 105, 0))
        if stage == 4 and abs(lean) != 0.4:
            art += "".join(dot(x + a, y - b, 2.9, colour, "#7a3590", 0.8)
                           for a, b, colour in ((-2, 7, "#d68ae8"), (2, 8, "#bd68d8"), (0, 12, "#f0c0f7")))
    return art


def cotton(rng, stage):
    if stage == 1:
        return seedling(LIME)
    tones = Tones("#a9b058", "#7d9444", WOOD.dark) if stage == 4 else GREEN
    tips = [(x * stage / 4, y * stage / 4) for x, y in ((0, -44), (-13, -29), (13, -26))]
    art = rod("".join(f"M0 0Q0 {y / 2} {x} {y}" for x, y in tips), tones.dark, 2.4, edge=0.6)
    for x, y in tips:
        art += "".join(leaf(x * 0.7, y * 0.6, 0.8, turn + x * 4, rng.choice(tones[:2])) for turn in (-55, 55, 0))
    for x, y in tips:
        if stage == 3:
            art += oval(x, y, 4.4, 5.2, LIME.light, LEAF_INK, 1.2)
        elif stage == 4:
            art += (shape(scalloped(ring(rng, x, y, 7.6, 7, 5, 0.05)), "#fff", "#8a7660", 1.4)
                    + oval(x + 2, y + 3, 5, 3, "#e4e0e4"))
            art += put(wash("M-6 -2L-2 0L0 -4L2 0L6 -2L0 5Z", WOOD.dark), x, y + 7)
    return art


def rose(rng, stage):
    if stage == 1:
        return (rod("M0 0V-14", WOOD.mid, 2, edge=0.7)
                + leaf(0, -5, 0.7, -62, GREEN.mid)
                + leaf(0, -8, 0.7, 62, GREEN.mid)
                + leaf(0, -12, 0.6, 0, GREEN.light))
    crown = foliage(rng, [(0, -35, 13, 12), (8, -21, 12, 10), (-8, -21, 12, 10)], EVERGREEN)
    for x, y in ((1, -40), (-11, -24), (11, -21)):
        if stage == 3:
            crown += oval(x, y, 3.4, 4.6, ROSE.mid, ROSE.dark, 1)
        elif stage == 4:
            crown += (shape(scalloped(ring(rng, x, y, 7.5, 7, 6, 0.03)), ROSE.mid, "#8c2450", 1.3)
                      + dot(x - 0.5, y - 0.7, 5, ROSE.light))
            crown += line(f"M{x} {y}a1.5 1.5 0 1 1 2 -1a3.4 3.4 0 1 1 -5 -2", ROSE.dark, 1.1)
    return put(rod("M0 0V-14", WOOD.dark, 3, edge=1) + crown, scale=0.2 + stage * 0.21)


def saffron(rng, stage):
    art = (oval(0, 0, 4, 3, CREAM.dark, SOIL.dark, 1)
           + blades(rng, 1 + stage * 2, 8 + 5 * stage, (EVERGREEN.light, GREEN.light), 1.4))
    if stage == 3:
        art += rod("M0 0V-15", CREAM.mid, 2, edge=0.5) + oval(0, -20, 3.6, 7, PURPLE.mid, PURPLE.dark, 1.1)
    elif stage == 4:
        def petals(turns, colour, size):
            return "".join(put(shape("M0 0C-8 -6 -6 -16 0 -20C6 -16 8 -6 0 0Z", colour, PURPLE.dark, 1.2), 0, -13, size,
                               turn)
                           for turn in turns)

        art += rod("M0 0V-14", CREAM.mid, 2.4, edge=0.5) + petals((-28, 28, 0), PURPLE.mid, 1)
        art += (line("M0 -16q-1 -10 -7 -18M0 -16v-21M0 -16q1 -10 8 -17", RED.mid, 2)
                + petals((-52, 52), PURPLE.light, 0.85)
                + oval(0, -20, 2.4, 4, GOLD.mid))
    return art


# How to draw one plant, and how many stand in a row.
CROPS = {"Wheat": (wheat, 6), "Alfalfa": (alfalfa, 4), "Cotton": (cotton, 3), "Rose": (rose, 3),
         "Saffron": (saffron, 4)}


def planting(rng, plant, count, stage):
    spots = sorted((iso(-33 + 66 * i / (count - 1), row, 3) for row in ROWS for i in range(count)),
                   key=lambda spot: spot[1])
    return ("".join(oval(x + 3, y + 1, 3 + 2.5 * stage, 2 + stage, "#2e1d10", alpha=0.25) for x, y in spots)
            + "".join(put(plant(rng, stage), x, y, rng.uniform(0.94, 1.06)) for x, y in spots))


def sprites():
    yield "village/Plot", document(PLOT_BOX, plot(random.Random("Plot")), density=1.2)
    for name, (plant, count) in CROPS.items():
        for stage in range(1, 5):
            yield f"village/{name}_{stage}", document(CROP_BOX, planting(random.Random(name), plant, count, stage),
                                                      density=1.2)
