"""Decorations of the mosque (pools, lamps) and of the homes (gardens, seats)."""

from _props import (FOLIAGE, Catalogue, beam, bird, bowl, box, bush, drum, floor, front, fruit, geranium, iso, jar,
                    lantern, legs, pebble, prism, side, tea_glass, tuft)
from drawing.easel import around, ball, oval, polygon, star, tube
from drawing.motifs import MADDER, VIOLET, WHITE, blossom, leaf, lozenge, medallion_rug
from drawing.palette import BRICK, CREAM, GOLD, LAPIS, LEAF, RED, ROSE, SOIL, STONE, TURQUOISE, WATER, WOOD, Tones

catalogue = Catalogue(density=1.1)
item, sprites = catalogue.item, catalogue.sprites
GLAZE = Tones("#6fe0d8", TURQUOISE.mid, TURQUOISE.dark)
DEPTHS = Tones(WATER.dark, WATER.mid, WATER.light)


def goldfish(e, x, y, turn):
    with e.at(x, y, turn):
        e.path("M-8,0Q-2,-7 5,0L10,-4Q8,0 10,4L5,0Q-2,7 -8,0Z", "#f4582a", line=0)
        e.disc(-4, -1, 1, "#fff", line=0)


@item("Pool_1", (-62, -52, 134, 93))
def stone_basin(e):
    e.shadow(5, 5, 68, 36)
    drum(e, 0, 0, 52, 18, STONE)
    e.stroke("M-52,-9a52,28 0 0 0 104,0M-40,1v8M-14,10v8M16,10v8M41,0v8M-28,15v8M1,20v8M30,15v8", STONE.dark, 1.3)
    for (x, y), (px, py) in zip(around(12, 42, 21, y=-18), around(12, 51, 28, y=-18)):
        e.stroke(f"M{x},{y}L{px},{py}", STONE.dark, 1.3)
    with e.inside(oval(0, -18, 42, 21), STONE.dark):
        e.oval(0, -12, 42, 21, DEPTHS)
        e.gleam(oval(4, -13, 18, 8) + oval(4, -13, 7, 3), 1.5, .6)
        leaf(e, -26, -12, 70, 11, line=.5)
    bird(e, 36, -32)
    jar(e, -46, 24, .5, BRICK, handles=True)
    tuft(e, 40, 24)


@item("Pool_2", (-80, -85, 170, 136))
def tiled_howz(e):
    e.shadow(5, 5, 86, 46)
    box(e, 0, 0, 0, 48, 36, 14, GLAZE, CREAM.mid)
    for plane, reach in ((front(e, 36), 42), (side(e, 48), 30)):
        with plane:
            for x in range(-reach, reach + 1, 12):
                lozenge(e, x, -7, 5.5, 5.5, CREAM.light, LAPIS.mid)
    with floor(e, 14):
        e.stroke("M-44,-32H44V32H-44Z", LAPIS.mid, 3.2, dash=".1 8")
        with e.inside("M-40,-28H40V28H-40Z", TURQUOISE.dark):
            e.rect(-34, -22, 80, 56, DEPTHS, line=0)
            e.gleam(oval(14, -4, 15, 15) + oval(14, -4, 20, 20), 1.2, .6)
            for fish in ((-16, 10, -50), (2, 19, 160), (-16, -11, 120), (29, 18, -70)):
                goldfish(e, *fish)
    x, y = iso(14, -4, 17)
    e.oval(x, y, 12, 9, ball(FOLIAGE))
    e.stroke(f"M{x - 10},{y - 2}q10,-6 20,0M{x - 10},{y + 3}q10,3 20,0", LEAF.dark, 2)
    geranium(e, *iso(-44, -32, 14), .9)


@item("Pool_3", (-84, -110, 178, 163))
def star_fountain(e):
    e.shadow(5, 5, 90, 48)
    geranium(e, -52, -28, 1, ROSE)
    geranium(e, 52, -28, 1, ROSE)
    prism(e, star(0, 0, 64, 49), 0, 14, Tones(LAPIS.light, LAPIS.light, LAPIS.mid), CREAM.light)
    with floor(e, 14):
        e.stroke(polygon(star(0, 0, 58.5, 44.5)), GOLD.dark, 2.4, dash=".1 5.5")
        with e.inside(polygon(star(0, 0, 53, 40)), TURQUOISE.dark):
            e.poly(star(5, 5, 53, 40), DEPTHS, line=0)
            e.gleam(oval(0, 0, 21, 21) + oval(0, 0, 29, 29), 1.4, .6)
            goldfish(e, 10, 35, 10)
            goldfish(e, 35, 6, 100)
    drum(e, 0, -12, 8, 22, STONE)
    bowl(e, 0, -30, 24, GLAZE, WATER.mid)
    e.stroke("M-18,-35Q0,-25 18,-35", GOLD.light, 3, dash=".1 6")
    drum(e, 0, -47, 4, 16, GOLD)
    bowl(e, 0, -62, 12, GOLD, WATER.mid)
    jets = "M0,-70C-2,-112 -30,-100 -37,-16M0,-70C2,-112 30,-100 37,-16M0,-70C0,-98 -16,-88 -16,-48" \
           "M0,-70C0,-98 16,-88 16,-48M0,-70V-102"
    e.stroke(jets, WATER.dark, 4.4, .8)
    e.stroke(jets, WATER.light, 2.8)
    e.stroke(jets, "#fff", 1.6, dash="6 7")
    e.dots(((-41, -15), (-33, -13), (41, -15), (33, -13), (-5, -105), (5, -107)), 1.8, "#fff")
    for x in (-54, 54):
        geranium(e, x, 34, 1)


@item("Lamp_1", (-30, -108, 73, 126))
def lamp_post(e):
    e.shadow(8, 3, 32, 14)
    e.rod("M-10,-72L10,-92", WOOD.dark, 3)
    e.rod("M-10,0V-100", WOOD.mid, 7)
    e.stroke("M-12,-8V-98", WOOD.light, 1.6, dash="22 6")
    e.rod("M-18,-93H24", WOOD.light, 5)
    lantern(e, 19, -89)
    for x, y, r in ((-20, 1, 7), (0, 2, 7), (-10, 6, 6)):
        pebble(e, x, y, r)
    tuft(e, 12, 8)


@item("Lamp_2", (-52, -123, 104, 144))
def twin_lamp(e):
    e.shadow(7, 3, 36, 17)
    box(e, 0, 0, 0, 11, 11, 16, GLAZE, STONE.light)
    for plane in (front(e, 11), side(e, 11)):
        with plane:
            lozenge(e, 0, -8, 7, 6, CREAM.light, LAPIS.mid)
    e.rod("M0,-18V-112", TURQUOISE.dark, 5)
    for flip in (False, True):
        with e.at(0, 0, flip=flip):
            e.rod("M0,-84C6,-116 28,-116 28,-98M0,-66q14,-4 10,-13q-5,-3 -5,2", TURQUOISE.dark, 2.4)
        lantern(e, -28 if flip else 28, -98, 1, GLAZE)
    e.dots(((0, -22), (0, -56), (0, -114)), 5.5, ball(GOLD), 1)


@item("Lamp_3", (-61, -141, 122, 164))
def chandelier(e):
    e.shadow(7, 3, 42, 19)
    prism(e, around(8, 19, start=22.5), 0, 8, STONE)
    jar(e, 0, -8, .66, LAPIS, GOLD.light)
    e.rod("M0,-42V-104", GOLD.mid, 4)
    e.rod("M-20,-96Q-18,-72 0,-80Q18,-72 20,-96M-39,-76C-40,-46 -12,-50 0,-62C12,-50 40,-46 39,-76", GOLD.mid, 2.6)
    e.dots(((0, -60), (0, -80)), 5, ball(GOLD), 1)
    for x, y, glass in ((-39, -74, FOLIAGE), (39, -74, FOLIAGE), (-20, -94, RED), (20, -94, RED), (0, -106, GLAZE)):
        with e.at(x, y):
            e.glow(0, -13, 22)
            e.path("M0,0C-13,-4 -5,-16 -9,-25Q0,-21 9,-25C5,-16 13,-4 0,0Z", ball(glass))
            leaf(e, 0, -4, 0, 14, "#fff6c4", line=0)
            e.oval(0, 0, 7, 2.6, GOLD)
            for drop in (-6, 6):
                leaf(e, drop, 3, 180, 10, "#e4fbff", .3, 0)


@item("Garden_1", (-56, -43, 120, 78))
def herb_bed(e):
    e.shadow(4, 4, 60, 31)
    box(e, 0, 0, 0, 32, 24, 8)
    with floor(e, 8):
        e.rect(-28, -20, 56, 40, SOIL)
    for y, tones in ((-11, Tones("#b582c4", "#86509c", "#573470")), (11, FOLIAGE)):
        for x in (-19, 0, 19):
            px, py = iso(x, y, 7)
            for turn in (-62, 62, -26, 26):
                leaf(e, px, py, turn, 15 if abs(turn) > 30 else 20, tones, line=.6)
            if y > 0:
                fruit(e, px, py, 3.8)


@item("Garden_2", (-55, -69, 120, 104))
def rose_bed(e):
    e.shadow(5, 4, 60, 31)
    prism(e, around(10, 38), 0, 9, BRICK)
    e.oval(0, -9, 38, 21, SOIL)
    bush(e, 0, -44, 23, ROSE, 6)
    bush(e, -22, -25, 18, RED)
    bush(e, 22, -25, 18, WHITE)
    for x, y, tones in ((-22, 0, GOLD), (-8, 5, VIOLET), (8, 5, GOLD), (22, 0, VIOLET), (0, -10, ROSE)):
        for turn in (-60, 60):
            leaf(e, x, y + 1, turn, 11, FOLIAGE, line=.5)
        blossom(e, x, y - 7, 6.5, tones, CREAM.light)


@item("Garden_3", (-58, -122, 128, 159))
def pomegranate_garden(e):
    e.shadow(6, 4, 64, 33)
    box(e, 0, 0, 0, 30, 30, 11, GLAZE, CREAM.mid)
    for plane in (front(e, 30), side(e, 30)):
        with plane:
            for x in range(-24, 25, 12):
                lozenge(e, x, -5.5, 5, 4.5, CREAM.light, LAPIS.mid)
    with floor(e, 11):
        e.rect(-25, -25, 50, 50, FOLIAGE)
    e.path("M-7,-12Q0,-34 -16,-60L-9,-62L1,-46L11,-64L17,-60Q2,-38 8,-12Q0,-8 -7,-12Z", tube(WOOD))
    for x, y, r in ((0, -96, 24), (-26, -76, 22), (26, -76, 22), (0, -72, 20)):
        bush(e, x, y, r)
    for x, y in ((-34, -74), (-16, -86), (3, -103), (20, -86), (35, -70), (6, -70), (-15, -62)):
        with e.at(x, y, 180, flip=True):
            fruit(e, 0, 0, 5.5, RED, crown=True)
    for x, y, tones in ((-28, -17, ROSE), (28, -17, GOLD), (-12, -6, VIOLET), (12, -5, WHITE)):
        bush(e, x, y, 9, tones, 3)


@item("Seat_1", (-49, -49, 108, 79))
def log_bench(e):
    e.shadow(5, 4, 54, 26)
    for x in (-22, 22):
        drum(e, *iso(x, 0), 11, 15, Tones(WOOD.mid, "#96602e", WOOD.dark))
    box(e, 0, 0, 15, 38, 10, 7, WOOD, "#eec488")
    with floor(e, 22):
        e.stroke("M-33,-4H-2q6,-4 12,0H33M-30,4H30", WOOD.mid, 1.1, dash="26 5")
    tea_glass(e, *iso(-20, 0, 22), .9)
    tuft(e, -32, 0)
    tuft(e, 2, 20)


def takht(e):
    """A railed wooden platform with a rug, cushions and tea."""
    legs(e, 30, 22, 14)
    for plane, reach in ((front(e, -24), 32), (side(e, -32), 24)):
        with plane:
            for x in range(-reach, reach + 1, 8):
                e.rod(f"M{x},-19v-17", WOOD.light, 1.8)
            e.rod(f"M{-reach},-38H{reach}", WOOD.mid, 3.4)
    box(e, 0, 0, 13, 34, 26, 6)
    with floor(e, 19):
        medallion_rug(e, 31, 23)
    for plane, x, tones in ((side(e, -25), -5, TURQUOISE), (front(e, -18), -10, MADDER), (front(e, -18), 17, MADDER)):
        with plane:
            e.path(f"M{x - 12},-19q-2,-10 0,-20q12,-3 24,0q2,10 0,20Z", ball(tones))
            lozenge(e, x, -29.5, 8, 7, GOLD.light, LAPIS.dark)
    tea_glass(e, *iso(22, 10, 19), .75)


@item("Seat_2", (-57, -72, 124, 108))
def carpeted_takht(e):
    e.shadow(5, 4, 62, 32)
    takht(e)


@item("Seat_3", (-60, -125, 132, 163))
def vine_takht(e):
    e.shadow(6, 4, 66, 34)
    for x, y in ((-34, -26), (34, -26), (-34, 26)):
        beam(e, (x, y, 0), (x, y, 84), 4)
    takht(e)
    x, y = iso(-8, 12, 20)
    bowl(e, x, y, 8, GLAZE, RED.mid)
    e.stroke("M-52,-8q7,-8 0,-16t0,-16t0,-16t0,-16t0,-12M52,0q-7,-8 0,-16t0,-16t0,-16t0,-16t0,-12", LEAF.mid, 2.4)
    for y in (-26, 0, 26):
        beam(e, (-37, y, 84), (37, y, 84), 3, WOOD.light)
    for x in (-34, 34):
        beam(e, (x, -29, 86), (x, 29, 86), 3, WOOD.light)
    for x, y in ((-40, -76), (-16, -65), (36, -68)):
        for dx, dy in ((0, 11), (-2.5, 6.5), (2.5, 6.5), (-4, 2), (4, 2), (0, 2)):
            e.disc(x + dx, y + dy, 3, ball(VIOLET), line=.5)
    for x, y, r in ((-6, -107, 16), (-26, -98, 15), (17, -98, 15), (-41, -87, 12), (38, -84, 14), (-4, -88, 14),
                    (-20, -78, 11), (16, -76, 12), (2, -70, 9)):
        bush(e, x, y, r)
