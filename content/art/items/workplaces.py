"""Decorations of the farm, the storeroom, the carpentry and the bakery."""

from _props import (COPPER, IRON, Catalogue, beam, bird, bowl, box, drum, floor, front, fruit, geranium, iso, jar,
                    legs, log, side, tuft)
from drawing.easel import ball, oval, scallop, star
from drawing.motifs import CRUST, MADDER, STEEL, WHITE, blossom, flat_weave, leaf
from drawing.palette import (ADOBE, BRICK, CREAM, GOLD, LAPIS, LEAF, OUTLINE, RED, ROSE, SAND, SOIL, TURQUOISE, WOOD,
                             Tones)

catalogue = Catalogue(density=1.1)
item, sprites = catalogue.item, catalogue.sprites


def scarecrow_frame(e):
    e.shadow(8, 3, 40, 15)
    e.oval(0, 0, 15, 7, ball(SOIL))
    e.rod("M0,-1V-80", WOOD.mid, 5)
    e.rod("M-38,-70H38", WOOD.mid, 3.5)
    for x in (-1, 1):
        for spread in (-30, 30, 0):
            leaf(e, x * 30, -69, x * 95 + spread, 16, GOLD, .2, .6)
    for x in range(-12, 13, 6):
        leaf(e, x, -38, 180 - x * 2, 17, GOLD, .2, .6)


def scarecrow_head(e):
    e.disc(0, -90, 14, ball(SAND))
    e.dots(((-5, -91), (5, -91)), 2, OUTLINE)
    e.dots(((-9, -86), (9, -86)), 2.6, RED.light)
    e.stroke("M-5,-84q5,5 10,0", width=1.4)


SHIRT = "M-32,-77H32V-62L15,-60L18,-34l-7,3l-5,-4l-6,5l-6,-5l-5,4l-7,-3L-15,-60L-32,-62Z"


@item("Scarecrow_1", (-49, -118, 98, 137))
def sack_scarecrow(e):
    scarecrow_frame(e)
    e.path(SHIRT, ADOBE)
    e.rect(2, -66, 9, 9, RED.light, line=.6)
    e.rod("M-15,-48q15,4 30,0", WOOD.dark, 1.6)
    for turn in (-35, 35, 0):
        leaf(e, 0, -100, turn, 15, GOLD, .25, .7)
    scarecrow_head(e)
    tuft(e, -16, 5)


@item("Scarecrow_2", (-49, -120, 98, 139))
def farmer_scarecrow(e):
    scarecrow_frame(e)
    with e.inside(SHIRT, RED):
        for i in range(-3, 4):
            e.stroke(f"M{i * 9},-80v55M-34,{-55 + i * 9}h68", CREAM.light, 2.4, .45)
        e.path("M-14,-30V-52h4V-78h4v14H6V-78h4v26h8v22H-18V-52h4Z", LAPIS.light)
    scarecrow_head(e)
    with e.at(0, -101, -8):
        e.oval(0, 0, 26, 7, GOLD)
        e.path("M-12,-1C-12,-20 12,-20 12,-1Q0,4 -12,-1Z", ball(GOLD))
        e.stroke("M-11,-3Q0,2 11,-3", RED.mid, 3)
    bird(e, 29, -77, IRON)
    for x, r in ((-23, 7), (-11, 7), (-17, 6)):
        e.oval(x, 2, r, 8, ball(Tones("#ffc060", "#f08a24", "#b85a14")))
    e.stroke("M-17,-6l2,-4", LEAF.dark, 2.5)


@item("Scarecrow_3", (-57, -128, 106, 147))
def festive_scarecrow(e):
    scarecrow_frame(e)
    e.path("M-33,-77H33V-61L14,-60L25,-24Q0,-14 -25,-24L-14,-60L-33,-61Z", TURQUOISE)
    e.stroke("M-22,-28Q0,-19 22,-28M-29,-75v12M29,-75v12", GOLD.light, 3)
    e.path("M-16,-77H-5L-3,-50H-15ZM16,-77H5L3,-50H15Z", MADDER)
    e.dots([(x, y) for x in (-9, 9) for y in (-70, -63, -56)], 1.6, GOLD.light)
    e.path("M-15,-52H15l2,7H8l3,14H4L1,-45H-17Z", GOLD)
    scarecrow_head(e)
    e.path("M0,-87q-6,-3 -12,-1q4,7 12,3q8,4 12,-3q-6,-2 -12,1Z", OUTLINE, line=0)
    leaf(e, 9, -104, 30, 24, RED, .25)
    e.path("M-14,-97C-17,-122 17,-122 14,-97Q0,-101 -14,-97Z", ball(WOOD))
    e.rod("M-40,-66V-96", WOOD.light, 1.6)
    for turn, tones in ((0, RED), (90, GOLD), (180, LAPIS), (270, WHITE)):
        with e.at(-40, -98, turn + 20):
            e.path("M0,0V-14Q12,-8 0,0Z", tones.mid, line=.7)
    for x, y in ((-26, -18), (28, -24), (18, -6)):
        e.stroke(f"M{x},{y}V6", LEAF.dark, 2.4)
        leaf(e, x, 5, x * 2, 13, line=.6)
        e.poly(star(x, y, 11, 7, 11), GOLD, line=.6)
        e.disc(x, y, 4.5, SOIL.dark, line=0)


@item("Jars_1", (-42, -66, 96, 91))
def clay_jars(e):
    e.shadow(6, 3, 48, 21)
    jar(e, -12, -2, 1.1, BRICK, BRICK.dark)
    jar(e, 18, 10, .72, ADOBE, BRICK.mid, handles=True)
    tuft(e, -28, 6)


@item("Jars_2", (-52, -83, 116, 113))
def glazed_jars(e):
    e.shadow(6, 4, 58, 26)
    jar(e, 0, -8, 1.3, TURQUOISE, LAPIS.dark, handles=True)
    jar(e, -27, 8, .8, LEAF, lid=WOOD)
    e.path("M10,-14Q2,10 10,15Q26,22 40,14Q46,6 38,-14Z", ball(CREAM))
    e.oval(24, -14, 16, 7, CREAM.dark)
    e.path("M12,-14Q24,-32 36,-14Q24,-7 12,-14Z", ball(GOLD), line=.7)
    e.stroke("M8,4q16,9 33,0", RED.mid, 2.4)


@item("Jars_3", (-58, -118, 128, 153))
def enamel_jars(e):
    e.shadow(6, 4, 64, 31)
    box(e, 0, 0, 0, 30, 28, 6)
    with floor(e, 6):
        flat_weave(e, 27, 25)
    jar(e, 0, -14, 1.6, LAPIS, GOLD.light, handles=True, lid=GOLD)
    e.poly(star(0, -49, 14, 10), GOLD, line=.6)
    blossom(e, 0, -49, 8, TURQUOISE, "#fff", 8, 0)
    jar(e, -28, -3, .76, WHITE, LAPIS.mid, lid=LAPIS)
    jar(e, 29, -1, .76, TURQUOISE, GOLD.light, lid=GOLD)
    bowl(e, 2, 11, 12, COPPER, COPPER.dark)
    for x, y in ((-3, 0), (7, 0), (2, -5)):
        fruit(e, x, y, 4.6, crown=True)
    e.sparkle(-19, -68, 8)


@item("Yard_1", (-54, -60, 116, 90))
def woodpile(e):
    e.shadow(4, 3, 58, 27)
    for x, y in ((34, -6), (20, 2), (6, 10), (27, -17), (13, -9), (20, -28)):
        log(e, x, y, 40, 9)
    drum(e, -30, 14, 14, 13, Tones(WOOD.mid, "#96602e", WOOD.dark), "#f3cf94")
    e.stroke(oval(-30, 1, 8, 4), WOOD.mid, 1)
    e.rod("M-28,-9L-46,-28", WOOD.light, 2.6)
    e.path("M-28,-16l5,5l-4,13q-8,0 -12,-6Z", STEEL)


@item("Yard_2", (-55, -73, 118, 108))
def sawhorse(e):
    e.shadow(5, 4, 58, 28)
    e.path(scallop(-4, 12, 17, 7, 9), SAND.light, line=0)
    for x in (-22, 18):
        beam(e, (x, -15, 0), (x, 10, 46), 4, WOOD.light)
        beam(e, (x, 15, 0), (x, -10, 46), 4, WOOD.light)
    log(e, 32, -21, 72, 10)
    beam(e, (18, 0, 27), (18, 11, 48), 4, WOOD.light)
    with e.at(-4, -48, -38):
        e.path("M-32,2L14,-5V11" + "l-2.9,2.5l-2.9,-3" * 8 + "Z", STEEL)
        e.rod("M15,-4h11q4,7 0,14h-11Z", RED.mid, 3)
    for z in (0, 5):
        box(e, 4 - z, 30, z, 24, 5, 4, WOOD, "#f3cf94")


@item("Yard_3", (-57, -118, 124, 153))
def joiners_bench(e):
    e.shadow(5, 4, 62, 31)
    with front(e, -16):
        e.rect(-36, -88, 72, 62, WOOD)
        with e.inside("M-31,-83H5V-40H-31Z", WOOD.dark):
            e.rect(-31, -83, 36, 43, LAPIS.light)
            for x, y in ((-31, -83), (5, -83), (-31, -40), (5, -40)):
                e.poly(star(x, y, 13, 10), LEAF.mid)
            e.poly(star(-13, -61.5, 18, 13), GOLD.light)
            e.poly(star(-13, -61.5, 9, 7), RED.mid)
        e.rod("M15,-78v24", CREAM.dark, 2)
        e.rect(9, -81, 12, 6, IRON.light)
        e.path("M25,-72h7v26l-4,-2Z", STEEL)
        e.rect(24, -81, 8, 9, RED.mid)
    legs(e, 32, 12, 27, 3)
    box(e, 0, 2, 7, 30, 9, 3, WOOD, "#f3cf94")
    box(e, 0, 0, 26, 39, 17, 6, WOOD, "#f3cf94")
    with front(e, 8):
        e.rod("M-25,-37q-3,-12 6,-10l1,9", WOOD.dark, 2)
        e.path("M-12,-36l-5,-12h4l5,12Z", STEEL, line=.7)
        e.path("M-29,-32v-6H-1q3,3 2,6Z", RED)
    box(e, 20, 2, 32, 11, 8, 9, LAPIS, GOLD.light)
    with floor(e, 41):
        e.poly(star(20, 2, 7, 4), MADDER.mid, line=0)
    for x, y in ((-30, 10), (-14, 20), (40, 20)):
        e.stroke(f"M{x},{y}q7,2 7,-4q-3,-5 -5,0q3,6 10,3", CREAM.mid, 2)


def sangak(e, x, y):
    """A loaf that hangs from (x, y)."""
    with e.at(x, y):
        e.path("M0,0Q5,0 9,26Q9,31 0,30Q-9,31 -9,26Q-5,0 0,0Z", ball(CRUST))
        e.dots(((0, 8), (-2, 14), (3, 16), (-4, 22), (1, 23), (5, 25)), 1.2, CRUST.dark)


def bun(e, x, y, top=CRUST.light):
    e.oval(x, y, 7, 5, ball(CRUST), line=.7)
    e.oval(x, y - 1, 3, 1.8, top, line=0)


@item("Stall_1", (-49, -55, 108, 86))
def bread_table(e):
    e.shadow(5, 4, 54, 27)
    legs(e, 25, 14, 24)
    box(e, 0, 0, 23, 30, 19, 4)
    with front(e, 19):
        e.rect(-21, -27, 42, 13, CREAM.light)
        e.stroke("M-18,-18H19", RED.mid, 2.6, dash=".1 5")
    with floor(e, 27):
        e.rect(-21, -19, 42, 38, CREAM.light)
        sangak(e, -10, -15)
        sangak(e, 10, -15)
    bowl(e, 36, 17, 14, GOLD, WOOD.dark)
    for x, y in ((31, 5), (42, 5), (36, 0)):
        bun(e, x, y)


def awning(e, z, colours):
    """A striped roof with a scalloped edge, sloping down to height z at the front."""
    for i in range(6):
        x, colour = -39 + i * 13, colours[i % 2]
        e.poly([iso(x, -20, z + 10), iso(x + 13, -20, z + 10), iso(x + 13, 18, z), iso(x, 18, z)], colour.light, line=.7)
        with front(e, 18):
            e.path(f"M{x},{-z}h13v3a6.5,6 0 0 1 -13,0Z", colour.mid, line=.7)


@item("Stall_2", (-55, -115, 120, 149))
def bread_cart(e):
    e.shadow(5, 4, 60, 30)
    for y in (-11, 11):
        beam(e, (28, y, 26), (46, y, 30), 2.6)
        beam(e, (26, y, 0), (26, y, 16), 3.4)
    box(e, 0, 0, 14, 30, 15, 16)
    with front(e, 16):
        e.stroke("M-28,-22H28", WOOD.dark, 1)
        e.rod("M-26,-15H2M-12,-29V-1M-22,-25L-2,-5M-2,-25L-22,-5", CREAM.dark, 1.4)
        e.rod(oval(-12, -15, 15, 15), RED.mid, 3)
        e.disc(-12, -15, 3, GOLD)
    e.rod("M0,-32V-96", WOOD.light, 2.6)
    for x in (-21, -7, 7, 21):
        for y in (-6, 7):
            bun(e, *iso(x, y, 33), CRUST.light if y < 0 else SOIL.mid)
    for reach, tones in ((44, RED), (28, CREAM), (10, RED)):
        hem = -74 + (44 - reach) * .24
        e.path(f"M0,-106Q{-reach * .8},-102 {-reach},{hem}Q0,{hem + reach * .34} {reach},{hem}Q{reach * .8},-102 0,-106Z",
               ball(tones))
    e.disc(0, -108, 3.2, ball(GOLD))


@item("Stall_3", (-59, -127, 128, 163))
def sweet_stall(e):
    e.shadow(5, 4, 64, 32)
    for x in (-33, 33):
        beam(e, (x, -16, 0), (x, -16, 92), 3.4)
    box(e, 0, 0, 0, 34, 17, 28, Tones(LAPIS.light, LAPIS.light, LAPIS.mid))
    for plane, places in ((front(e, 17), (-22, 0, 22)), (side(e, 34), (0,))):
        with plane:
            for x in places:
                e.poly(star(x, -13, 10, 7), CREAM.light, line=0)
                e.poly(star(x, -13, 6, 4), TURQUOISE.mid, line=0)
    box(e, 0, 0, 27, 37, 20, 3, WOOD, CREAM.light)
    for x, top in ((-22, ROSE.mid), (0, LEAF.mid), (23, SOIL.mid)):
        px, py = iso(x, 5, 31)
        e.oval(px, py, 14, 7.5, GOLD)
        for dx, dy in ((-5, -2), (5, -1), (0, -8)):
            bun(e, px + dx, py + dy, top)
    for x in (-35, 35):
        beam(e, (x, 17, 30), (x, 17, 84), 2.6, WOOD.light)
    awning(e, 84, (Tones("#4fd4d0", TURQUOISE.mid, TURQUOISE.dark), CREAM))
    with front(e, -16):
        sangak(e, 41, -84)
    geranium(e, -36, 20, .85)
