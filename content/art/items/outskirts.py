"""Decorations of the pens, the garage, the bridge and the weaver."""

import random

from _props import (COPPER, FLAME, IRON, Catalogue, beam, bird, bowl, box, bush, drum, floor, front, geranium, iso,
                    lantern, pebble, prism, side, tuft)
from drawing.easel import around, ball, oval, star
from drawing.motifs import MADDER, STEEL, VIOLET, WHITE, flat_weave, lozenge, medallion_rug
from drawing.palette import ADOBE, BRICK, CREAM, GOLD, LAPIS, LEAF, OUTLINE, RED, ROSE, STONE, TURQUOISE, WATER, WOOD

catalogue = Catalogue(density=1.1)
item, sprites = catalogue.item, catalogue.sprites


def water(e, z, dx, dy, wall):
    with floor(e, z), e.inside(f"M{-dx},{-dy}H{dx}V{dy}H{-dx}Z", wall):
        e.rect(4 - dx, 4 - dy, 2 * dx, 2 * dy, WATER, line=0)
        e.gleam(f"M{10 - dx},3h12m8,3h14", 1.5)


@item("Trough_1", (-49, -56, 108, 86))
def hay_manger(e):
    e.shadow(5, 4, 54, 26)
    for x in (-24, 24):
        box(e, x, 0, 0, 3, 15, 7)
    box(e, 0, 0, 6, 33, 13, 17, WOOD, WOOD.dark)
    with front(e, 13):
        e.stroke("M-33,-14H33", WOOD.dark, 1.2)
        e.dots([(x, y) for x in (-28, 28) for y in (-19, -10)], 1.2, IRON.mid)
    rng = random.Random(2)
    e.path("M-35,-32Q-34,-54 -14,-53Q14,-50 30,-28Q38,-16 18,-3L14,-5L11,3L6,-6L1,-3L-2,-11L-10,-8L-11,-17L-20,-15"
           "L-21,-23L-29,-21L-28,-28Z", ball(GOLD))
    for _ in range(46):
        x, y = iso(rng.uniform(-28, 26), rng.uniform(-9, 10), rng.uniform(26, 33))
        e.stroke(f"M{x},{y}l{rng.uniform(-7, 7):.1f},{rng.uniform(-9, -4):.1f}", rng.choice((GOLD.dark, "#fff2b0")), 1.2)
    e.stroke("M-30,12l9,2m-5,3l8,-5M-6,22l9,1", GOLD.light, 1.6)


@item("Trough_2", (-53, -73, 116, 105))
def pump_trough(e):
    e.shadow(5, 4, 58, 28)
    e.rod("M-33,-66Q-44,-68 -48,-44", IRON.mid, 2.4)
    drum(e, -30, -18, 6, 44, RED)
    e.disc(-30, -66, 4, ball(RED))
    box(e, 2, 0, 0, 32, 16, 18, STONE)
    with front(e, 16):
        e.stroke("M-30,-9H34M-12,-17v8M14,-17v8M0,-9v8M24,-9v8", STONE.dark, 1.2)
    water(e, 18, 26, 11, STONE.dark)
    e.stroke("M-13,-44V-23", WATER.light, 3.6)
    e.gleam(oval(-13, -22, 6, 2.6), 1.2)
    e.rod("M-26,-53Q-13,-54 -13,-45", RED.mid, 4)
    drum(e, -26, 18, 9, 13, STEEL, WATER.mid)
    e.stroke("M-35,5q9,16 18,0", IRON.mid, 1.4)


@item("Trough_3", (-57, -101, 124, 136))
def tiled_spring(e):
    e.shadow(5, 4, 62, 31)
    arch = "M-31,0V-54Q-31,-72 0,-86Q31,-72 31,-54V0Z"
    with front(e, -22):
        e.path(arch, ADOBE.dark)
    with front(e, -15):
        e.path(arch, ADOBE)
        e.path("M-25,0V-53Q-25,-67 0,-79Q25,-67 25,-53V0Z", LAPIS.mid)
        e.stroke("M-21,-18V-52Q-21,-64 0,-74Q21,-64 21,-52V-18", GOLD.light, 2.8, dash=".1 6")
        e.path("M-16,0V-50Q-16,-60 0,-68Q16,-60 16,-50V0Z", TURQUOISE)
        e.poly(star(0, -47, 10, 7), ball(GOLD), line=.7)
    box(e, 0, 2, 0, 34, 17, 17, TURQUOISE, CREAM.mid)
    for plane, places in ((front(e, 19), range(-26, 27, 13)), (side(e, 34), (-9, 5))):
        with plane:
            for x in places:
                lozenge(e, x, -8.5, 6, 6.5, CREAM.light, LAPIS.mid)
    water(e, 17, 29, 13, TURQUOISE.dark)
    e.stroke("M12,-54Q2,-52 1,-17", WATER.light, 4)
    e.stroke("M12,-54Q2,-52 1,-17", "#fff", 1.5, dash="5 5")
    e.gleam(oval(1, -16, 8, 3.6), 1.3)
    bird(e, -38, -25, flip=True)
    geranium(e, 42, 22, .8, ROSE)


def pickup(e, x, y, tones, scale=1):
    with e.at(x, y, 0, scale):
        e.path("M-21,6V-2L-13,-4L-8,-13H3V-3H21V6Z", tones, line=.8)
        e.path("M-10,-4L-6.5,-10.5H0V-4Z", WATER.light, line=0)
        for wheel in (-12, 12):
            e.disc(wheel, 7, 4.8, IRON.dark, line=0)
            e.disc(wheel, 7, 2, STEEL.light, line=0)


@item("Sign_1", (-33, -91, 74, 110))
def signpost(e):
    e.shadow(7, 3, 34, 15)
    e.rod("M0,0V-84", WOOD.mid, 6)
    with e.at(0, -68, 8):
        e.path("M-28,-12H22L35,0L22,12H-28L-24,0Z", "#eec488")
        pickup(e, 1, 1, WOOD.dark, .75)
    with e.at(0, -41, -6):
        e.path("M24,-7H-18L-28,0L-18,7H24Z", WOOD)
        e.stroke("M16,0H-15l5,-3m-5,3l5,3", CREAM.light, 1.8)
    pebble(e, -9, 3, 7)
    pebble(e, 7, 5, 5)
    tuft(e, 17, 5)


@item("Sign_2", (-37, -118, 88, 142))
def enamel_sign(e):
    e.shadow(7, 4, 44, 19)
    for y in (4, -5):
        drum(e, 0, y, 19, 8, IRON)
        e.oval(0, y - 8, 10, 5, IRON.dark)
    e.rod("M0,-12V-70", WHITE.mid, 5)
    e.stroke("M0,-18V-62", TURQUOISE.dark, 5, dash="3 12")
    e.disc(3, -86, 29, TURQUOISE.dark)
    e.disc(0, -85, 29, ball(TURQUOISE))
    e.dots(around(14, 26, y=-85), 1.4, CREAM.light)
    e.disc(0, -85, 23, CREAM)
    pickup(e, 0, -84, RED.mid, .9)
    e.gleam("M-24,-94q4,-12 15,-16", 2)
    box(e, 27, -8, 0, 7, 4, 18, LEAF)
    e.rod("M27,-11v-5l7,4v4", LEAF.mid, 1.5)


@item("Sign_3", (-52, -117, 116, 148))
def lit_sign(e):
    e.shadow(6, 4, 58, 27)
    for x in (-30, 30):
        box(e, x, 0, 0, 6, 6, 22, BRICK, STONE.light)
        beam(e, (x, 0, 23), (x, 0, 52), 4, TURQUOISE.dark)
    board = "M-42,-46V-90H-24Q-16,-104 0,-110Q16,-104 24,-90H42V-46Z"
    with front(e, -4):
        e.path(board, LAPIS.dark)
    with front(e, 1):
        e.path(board, LAPIS)
        e.rect(-33, -83, 66, 30, CREAM)
        e.rect(5, -78, 16, 8, GOLD, line=.7)
        pickup(e, 0, -66, TURQUOISE.mid, 1.05)
        e.poly(star(0, -96, 9, 6), GOLD, line=.6)
        for x in range(-37, 38, 12):
            for y in (-49.5, -86.5):
                e.disc(x + 1, y, 2.6, GOLD.light, line=0)
    box(e, 0, 6, 0, 20, 6, 9)
    for x, tones in ((-13, RED), (0, GOLD), (13, ROSE)):
        bush(e, *iso(x, 6, 16), 9, tones, 3)


@item("Lantern_1", (-31, -88, 72, 107))
def mooring_lantern(e):
    e.shadow(7, 3, 34, 15)
    drum(e, 0, 0, 13, 34, WOOD)
    e.rod("M-13,-20q13,9 26,0M-13,-15q13,9 26,0M9,-12q12,16 20,14", CREAM.dark, 2.2)
    e.rod("M-11,-58C-16,-92 16,-92 11,-58", IRON.light, 1)
    lantern(e, 0, -76, 1.15, RED)
    pebble(e, -14, 6, 6)
    tuft(e, -24, 4)


@item("Lantern_2", (-33, -121, 80, 144))
def brick_beacon(e):
    e.shadow(7, 3, 40, 19)
    box(e, 0, 0, 0, 15, 15, 7, STONE)
    box(e, 0, 0, 7, 11, 11, 42, BRICK)
    box(e, 0, 0, 49, 14, 14, 4, STONE)
    box(e, 0, 0, 53, 11, 11, 26, ADOBE)
    for plane in (front(e, 11), side(e, 11)):
        with plane:
            e.stroke("M-10,-15H10M-10,-23H10M-10,-31H10M0,-8v-7M-5,-15v-8M5,-15v-8M0,-23v-8", ADOBE.light, 1, .7)
            lozenge(e, 0, -38, 7, 5, TURQUOISE.mid, CREAM.light)
            e.path("M-7,-55V-66Q-7,-71 0,-75Q7,-71 7,-66V-55Z", ball(FLAME))
    box(e, 0, 0, 79, 14, 14, 3, STONE)
    e.path("M-14,-83C-21,-100 -5,-104 0,-113C5,-104 21,-100 14,-83Q0,-74 -14,-83Z", ball(TURQUOISE))
    e.disc(0, -115, 2.8, GOLD)
    e.glow(0, -58, 32)


@item("Lantern_3", (-60, -136, 120, 160))
def lantern_tree(e):
    e.shadow(7, 3, 44, 20)
    prism(e, around(8, 19, start=22.5), 0, 9, LAPIS, CREAM.mid)
    e.rod("M0,-10V-98", GOLD.dark, 4.5)
    for flip, panes in ((False, (RED, FLAME, ROSE)), (True, (LEAF, FLAME, TURQUOISE))):
        with e.at(0, 0, flip=flip):
            e.rod("M0,-56C10,-100 34,-102 34,-82M0,-30q18,-6 14,-18q-7,-4 -7,3", GOLD.mid, 2.4)
        lantern(e, -34 if flip else 34, -82, 1.05, GOLD, panes)
    lantern(e, 0, -132, 1.15, GOLD, (VIOLET, FLAME, LAPIS))
    e.dots(((0, -56), (0, -30)), 5, ball(TURQUOISE), 1)
    bush(e, -9, -15, 10, ROSE, 3)
    bush(e, 9, -13, 10, WHITE, 3)


def rack(e, height):
    for x in (-36, 36):
        box(e, x, 0, 0, 3, 10, 4)
        beam(e, (x, 0, 4), (x, 0, height + 4), 4.5)
    beam(e, (-42, 0, height), (42, 0, height), 4, WOOD.light)


@item("Rack_1", (-48, -86, 108, 116))
def skein_rack(e):
    e.shadow(6, 4, 54, 26)
    rack(e, 58)
    with front(e):
        for x, tones in zip((-24, -8, 8, 24), (RED, CREAM, LAPIS, GOLD)):
            e.path(f"M{x - 5},-62h10q2,8 -1,14q8,28 -4,28t-4,-28q-3,-6 -1,-14Z", ball(tones))
            e.stroke(f"M{x - 1.5},-46q-4,14 -1,22M{x + 1.5},-46q4,14 1,22", tones.dark, 1)
            e.stroke(f"M{x - 4},-48h8", OUTLINE, 1.6)
    bowl(e, -24, 14, 14, WOOD, WOOD.dark)
    for x, y, tones in ((-29, 1, TURQUOISE), (-19, 2, ROSE)):
        e.disc(x, y, 6, ball(tones), line=.7)


@item("Rack_2", (-54, -100, 120, 133))
def kilim_rack(e):
    e.shadow(6, 4, 60, 29)
    rack(e, 72)
    with front(e, 2), e.at(0, -49):
        e.stroke("".join(f"M{x},25v6" for x in range(-26, 27, 4)), CREAM.light, 1.8)
        flat_weave(e, 28, 26)
    for x, y, dye in ((-36, 10, MADDER.mid), (-10, 23, LAPIS.mid)):
        bowl(e, x, y, 13, COPPER, dye)


@item("Rack_3", (-56, -134, 124, 168))
def carpet_loom(e):
    e.shadow(6, 4, 62, 30)
    rack(e, 100)
    with front(e, 2):
        e.stroke("".join(f"M{x},-101v88" for x in range(-27, 28, 3)), CREAM.light, 1.3)
        with e.at(0, -48):
            medallion_rug(e, 29, 32)
        e.rod("M-40,-13H40", WOOD.light, 4)
        for x, tones in zip(range(-24, 25, 12), (RED, GOLD, LAPIS, TURQUOISE, ROSE)):
            e.disc(x, -91, 5, ball(tones), line=.7)
    for x in (-36, 36):
        e.disc(*iso(x, 0, 108), 4.5, ball(GOLD))
    for x in (-16, 16):
        box(e, x, 26, 0, 2, 5, 10)
    box(e, 0, 26, 10, 21, 7, 3)
    box(e, 0, 26, 13, 14, 6, 3, TURQUOISE)
