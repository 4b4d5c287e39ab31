"""An icon for every resource, each drawn around the origin of a 144 by 144 square."""

import random

from drawing.easel import Easel, around, ball, oval, scallop, star, tube
from drawing.motifs import CRUST, MADDER, STEEL, VIOLET, WHITE, blossom, flat_weave, leaf, medallion_rug
from drawing.palette import ADOBE, BRICK, CREAM, GOLD, LAPIS, LEAF, RED, ROSE, SOIL, STONE, TURQUOISE, WOOD, Tones

ICONS = {}
GRANITE = Tones("#dfe0dc", "#aeb1b0", "#777c82")
PISTACHIO = "#8fce4a"


def icon(draw):
    """Registers a drawing under its function's name in PascalCase."""
    ICONS[draw.__name__.title().replace("_", "")] = draw
    return draw


def sprites():
    for name, draw in ICONS.items():
        easel = Easel(line=2.4, contour=4)
        draw(easel)
        yield f"goods/{name}", easel.svg((-72, -72, 144, 144))


def block(e, x, y, length, width, height, tones):
    """A box whose nearest top corner is at (x, y); its length runs to the right."""
    lx, ly, wx, wy = length * .92, -length * .38, -width * .82, -width * .48
    e.path(f"M{x},{y}l{wx},{wy}v{height}l{-wx},{-wy}Z", tones.mid)
    e.path(f"M{x},{y}l{lx},{ly}v{height}l{-lx},{-ly}Z", tones.dark)
    e.path(f"M{x},{y}l{lx},{ly}l{wx},{wy}l{-lx},{-ly}Z", tones.light)
    e.gleam(f"M{x + wx * .75 + 2},{y + wy * .75 - 2}L{x},{y - 3.5}l{lx * .4},{ly * .4}", 2, .5)


# The purse

@icon
def coin(e):
    e.disc(3, 4, 60, GOLD.dark)
    e.disc(-2, -2, 60, ball(GOLD))
    e.disc(-2, -2, 46, Tones(GOLD.dark, "#f0a51e", GOLD.mid), line=.8, ink="#b06c10")
    e.dots(around(24, 53, x=-2, y=-2), 2, GOLD.dark)
    e.poly(star(0, 2, 38, 28), "#b06c10", line=0)
    e.poly(star(-2, -2, 38, 28), Tones("#fff6c4", GOLD.light, GOLD.mid), line=.7, ink="#b06c10")
    e.path(scallop(-2, -2, 15, 15, 8), "#f0a51e", line=.7, ink="#b06c10")
    e.disc(-2, -2, 6, GOLD.light, line=0)
    e.gleam("M-53,-16A53,53 0 0 1 -20,-52", 6, .8)
    e.sparkle(34, -38, 15)


@icon
def gem(e):
    facets = (("M-64,-16L-36,-52L-28,-16Z", "#ff8fa3"), ("M-36,-52H0L-28,-16Z", "#ffd0d8"),
              ("M0,-52L28,-16H-28Z", "#ff9db0"), ("M0,-52H36L28,-16Z", "#f4627e"), ("M36,-52L64,-16H28Z", "#cf2c52"),
              ("M-64,-16H-28L0,62Z", "#e8405f"), ("M-28,-16H28L0,62Z", Tones("#ff8fa3", "#f4587a", "#d92c55")),
              ("M28,-16H64L0,62Z", "#a31a42"))
    with e.inside("M-64,-16L-36,-52H36L64,-16L0,62Z", "#e8405f"):
        for d, paint in facets:
            e.path(d, paint, line=.5, ink="#ffc4d0")
        e.path("M-14,-16H0L-15,20L-19,9Z", "#fff", line=0, opacity=.4)
    e.sparkle(-30, -28, 19)
    e.sparkle(24, 10, 9)


@icon
def motivation(e):
    e.disc(0, 0, 61, GOLD)
    e.disc(0, 0, 52, ball(Tones("#6fe8dd", "#22b2bc", TURQUOISE.dark)))
    e.poly(star(0, 0, 49, 33, 12), TURQUOISE.light, line=0, opacity=.3)
    e.gleam("M-43,-12A45,45 0 0 1 -18,-41", 5)
    with e.inside("M20,-63L-34,11H-5L-18,63L36,-15H7Z", Tones("#fffbd6", GOLD.light, GOLD.mid)):
        e.path("M20,-63L-4,-4H16L-18,63L50,-15Z", "#f0a51e", line=0, opacity=.6)
    e.sparkle(31, 22, 10)


# The farm

@icon
def wheat(e):
    for turn, scale in ((-34, .9), (34, .9), (0, 1)):
        with e.at(0, 34, turn, scale):
            e.rod("M0,29V-40", GOLD.mid, 5)
            leaf(e, 0, -72, 0, 27, GOLD)
            for y in (-63, -50, -37, -24):
                for side in (-1, 1):
                    leaf(e, 0, y, side * 36, 27, Tones("#fff2b0", GOLD.mid, GOLD.dark), line=.8)
    e.path("M0,33Q-26,14 -25,33Q-24,46 0,33Q26,14 25,33Q24,46 0,33Z", RED)
    e.disc(0, 33, 7, ball(RED))


@icon
def alfalfa(e):
    for x, y in ((-38, -2), (38, 0), (-20, -38), (22, -42), (0, 0)):
        e.rod(f"M{-x * .35},61Q0,30 {x},{y}", LEAF.mid, 4)
    for x, y, r in ((-22, -44, 8), (23, -47, 8)):
        for dx, dy in ((0, -9), (-8, 0), (8, 0), (0, 6)):
            blossom(e, x + dx, y + dy, r + 1, VIOLET, VIOLET.light)
    for x, y, turn in ((-33, 6, -52), (33, 6, 52), (0, -2, 0)):
        for spread in (-78, 78, 0):
            leaf(e, x, y, turn + spread, 35, Tones("#c2ee8c", LEAF.mid, "#358a40"), .52, vein="#dff7b4")
    e.rod("M-9,42Q0,46 9,42M-9,48Q0,52 9,48", ADOBE.mid, 4)


@icon
def cotton(e):
    e.rod("M0,30Q2,52 16,62", WOOD.dark, 7)
    for turn in (-112, 112, -48, 48):
        leaf(e, 0, 8, turn, 68, WOOD, .3)
    for x, y, r in ((0, -33, 27), (-30, -6, 26), (30, -6, 26), (0, 6, 27)):
        e.path(scallop(x, y, r, r, 8), ball(WHITE), line=.8)
        e.stroke(f"M{x + 2},{y + 13}q10,-1 11,-11M{x - 12},{y}q0,-7 7,-8", WHITE.dark, 2.5)
    for turn in (-72, 72, 0):
        leaf(e, 0, 44, turn, 34 if turn else 28, SOIL, .32, vein=WOOD.light)


@icon
def rose(e):
    e.rod("M0,20Q4,48 -6,63", LEAF.mid, 6)
    leaf(e, 0, 48, -82, 58, vein=LEAF.dark)
    leaf(e, 2, 46, 80, 58, vein=LEAF.dark)
    with e.at(0, -15):
        for turn in range(0, 360, 60):
            with e.at(0, 0, turn + 12):
                e.path("M0,0L-23,-29C-26,-52 -6,-52 0,-48C8,-53 26,-50 23,-29Z", ball(ROSE), ink="#8f2850")
        e.path(scallop(0, 0, 31, 30, 5), ball(Tones("#ffd3df", "#f88bb0", ROSE.dark)), ink="#8f2850")
        e.path(scallop(0, -1, 18, 17, 4), ball(ROSE), ink="#8f2850")
        e.stroke("M0,0q-6,-4 0,-8q11,0 9,10q-5,11 -17,4q-7,-6 -4,-15", "#8f2850", 2.6)
        e.gleam("M-38,-18q2,-10 11,-13", 3.5)


@icon
def saffron(e):
    for turn in (-58, 58):
        leaf(e, 0, 62, turn, 66, girth=.14)
    e.rod("M0,62V30", "#d6e8b0", 8)
    for turn in (-24, 24, -54, 54):
        leaf(e, 0, 36, turn, 80 if abs(turn) < 30 else 76, VIOLET, .33, vein=VIOLET.dark)
    for d in ("M0,20Q-6,-30 -30,-52", "M0,20Q0,-30 3,-58", "M0,20Q8,-28 34,-50"):
        e.rod(d, "#ee3420", 6)
    for turn in (-28, 28):
        leaf(e, 0, 14, turn, 42, GOLD, .18, .7)
    leaf(e, 0, 42, 0, 54, Tones("#f0dcff", "#c08ff0", VIOLET.mid), .5, vein=VIOLET.mid)


# The pens

@icon
def egg(e):
    e.oval(0, 24, 60, 22, WOOD.dark)
    for x, y, turn, shell in ((24, -2, 14, ADOBE), (-17, -6, -9, Tones("#fff", CREAM.light, CREAM.dark))):
        with e.at(x, y, turn):
            e.path("M0,-50C20,-50 34,-14 34,8C34,52 -34,52 -34,8C-34,-14 -20,-50 0,-50Z", ball(shell))
            e.gleam("M-20,-14Q-16,-32 -6,-38", 5, .9)
            e.dots(((14, -12), (20, 0), (10, 4)), 1.6, ADOBE.dark)
    with e.inside("M-63,20Q0,48 63,20Q60,62 0,62Q-60,62 -63,20Z", GOLD):
        for x in range(-70, 60, 17):
            e.stroke(f"M{x},26q10,20 34,22M{x + 22},36q-6,16 -22,20", "#b06c10", 2)
            e.stroke(f"M{x + 6},28q10,14 26,15", "#fff2b0", 2)


@icon
def wool(e):
    fleece = Tones(CREAM.light, "#f6e4bc", "#cfae78")
    e.path(scallop(0, -4, 57, 48, 13), ball(fleece))
    for x, y in ((-36, -14), (-12, -34), (16, -32), (39, -12), (-8, -8), (16, -4), (-30, 14), (-4, 22)):
        e.stroke(f"M{x},{y}m-9,-5a5,5 0 0 0 7,6a6,6 0 0 0 11,-1", "#bf9a5e", 3)
    with e.at(30, 32, 42):
        e.rod("M-5,4C-26,38 26,38 5,4", STEEL.dark, 5)
        e.path("M-9,8Q-20,-16 -15,-42L5,6Z", STEEL)
        e.path("M9,8Q20,-16 15,-42L-5,6Z", STEEL)


@icon
def milk(e):
    e.rod("M26,-36C70,-44 66,20 34,28", LAPIS.mid, 9)
    with e.inside("M-46,-50L26,-52Q16,-30 30,-12C54,18 42,52 22,62H-32C-54,52 -62,16 -40,-12Q-28,-30 -46,-50Z",
                  ball(WHITE)):
        e.path("M-60,6Q-5,24 50,6V34Q-5,54 -60,34Z", tube(LAPIS), line=.7)
        for x, y in ((-34, 26), (-6, 30), (22, 26)):
            blossom(e, x, y, 9, WHITE, line=0)
        e.path("M-60,-60H40V-18Q-5,-6 -60,-18Z", tube(LAPIS), line=.7)
    e.path("M-48,-51C-40,-68 24,-66 28,-52Q28,-44 14,-42Q10,-28 4,-40Q-6,-40 -12,-39C-10,-12 -28,-12 -26,-40"
           "Q-42,-42 -48,-51Z", "#fff")


# The garage

@icon
def stone(e):
    for x, y, scale, flip in ((4, -14, 1.12, False), (-30, 32, .68, False), (30, 36, .62, True)):
        with e.at(x, y, 0, scale, flip):
            with e.inside("M-48,18L-40,-20L-12,-40L24,-36L46,-8L50,24L22,38L-26,38Z", GRANITE):
                e.path("M-40,-20L-12,-40L24,-36L20,-10L-16,-2Z", "#eeeeea", line=.5, ink=GRANITE.dark)
                e.path("M24,-36L46,-8L50,24L22,38L28,12L20,-10Z", GRANITE.dark, line=0, opacity=.75)
                e.stroke("M-16,-2l-6,16l6,8M-22,14l-10,4", "#62666c", 2.5)
                e.dots(((2, 12), (9, 20), (-4, -24)), 2, GRANITE.dark)


@icon
def brick(e):
    clay = Tones("#f2a070", "#d4683c", "#a4472a")
    for x, y in ((-32, 18), (-4, 35), (-20, -4)):
        block(e, x, y, 72, 35, 27, clay)
        e.dots(((x + 14, y + 10), (x + 21, y + 12), (x + 50, y - 6), (x - 14, y + 8)), 1.7, "#7c341e")
    for i in range(3):
        e.oval(-17 + i * 18, -19 - i * 7.4, 7, 4, clay.dark, line=.6)


@icon
def sugar(e):
    with e.at(-14, 0):
        with e.inside("M-38,50L-17,-48C-12,-68 12,-68 17,-48L38,50Q0,70 -38,50Z", tube(WHITE)):
            e.path("M-50,-4Q0,26 50,-14V70H-50Z", tube(LAPIS))
            e.stroke("M-50,5Q0,35 50,-5", GOLD.mid, 3.5)
            e.poly(star(-4, 38, 13, 8), GOLD.light, line=0)
            e.dots(((4, -36), (10, -16), (-4, -10), (14, -4)), 1.5, WHITE.dark)
    for x, y in ((42, 38), (38, 12)):
        block(e, x, y, 24, 24, 23, Tones("#fff", "#f0ece6", "#cdcbd4"))


@icon
def dye(e):
    for x, y, powder in ((0, -26, GOLD), (-31, 28, Tones("#f8709a", "#dc2c64", "#9c1c4a")), (31, 30, LAPIS)):
        with e.at(x, y):
            e.oval(0, 0, 33, 10, BRICK.dark)
            e.path("M-29,3Q-14,-12 -6,-32Q0,-42 6,-32Q14,-12 29,3Q0,16 -29,3Z", ball(powder))
            e.gleam("M-13,-8L-4,-27", 3, .45)
            e.path("M-33,0Q0,17 33,0Q32,32 0,32Q-32,32 -33,0Z", ball(BRICK))
            e.stroke("M-23,14Q0,26 23,14", CREAM.mid, 4, dash=".1 7.8")


@icon
def tile(e):
    with e.at(0, 0, -8):
        e.rect(-48, -48, 104, 104, ADOBE.dark)
        with e.inside("M-54,-54H50V50H-54Z", LAPIS), e.at(-2, -2):
            for x, y in around(4, 73, start=45):
                e.poly(star(x, y, 27, 20), GOLD.mid, line=.8, ink=CREAM.light)
            e.poly(star(0, 0, 48, 36), ball(TURQUOISE), line=1.3, ink=CREAM.light)
            for turn in range(0, 360, 45):
                leaf(e, 0, 0, turn, 34, LAPIS.dark if turn % 90 else "#fff", .26, 0)
            e.disc(0, 0, 8, GOLD, line=.6)
            e.path("M-52,10L10,-52H32L-52,32Z", "#fff", line=0, opacity=.2)


# The carpentry

@icon
def wood_plank(e):
    pine = Tones("#f3c684", WOOD.light, "#a86a32")
    for x, y in ((-34, 41), (-38, 22), (-33, 2)):
        block(e, x, y, 106, 33, 16, pine)
        e.stroke(f"M{x + 8},{y + 5}l34,-14m10,-3l34,-14", WOOD.dark, 1.6)
    e.stroke("M-42,-9l36,-15q10,-9 22,-9l30,-13M-28,-6l30,-12q12,0 20,-9l26,-11", WOOD.mid, 2)
    with e.at(7, -25, -22):
        e.oval(0, 0, 7, 3, WOOD.mid, line=0)


@icon
def door(e):
    e.path("M-48,60V-22Q-48,-48 0,-65Q48,-48 48,-22V60Z", WOOD)
    with e.inside("M-38,58V-20Q-38,-40 0,-54Q38,-40 38,-20V58Z", Tones("#5fdcd2", "#24aeb6", TURQUOISE.dark)):
        e.stroke("M-19,-60V60M19,-60V60", TURQUOISE.dark, 1.6)
        for y in (-24, 36):
            e.rect(-40, y, 80, 11, WOOD, line=.7)
            e.dots([(x, y + 5.5) for x in (-30, -19, -8, 8, 19, 30)], 2.8, GOLD.light)
        e.stroke("M0,-60V60", width=3)
    e.rod(oval(-18, 12, 8, 9), GOLD.mid, 3)
    e.rod("M18,2V22", GOLD.mid, 5)
    e.dots(((-18, 1), (18, 1)), 5.5, ball(GOLD), .8)
    e.rect(-54, 55, 108, 10, STONE)


@icon
def stool(e):
    e.rod("M-14,-20L-18,38M18,-20L24,38", WOOD.dark, 10)
    e.rod("M-36,26L-16,14H22L36,26", WOOD.dark, 6)
    e.rod("M-36,30H36", WOOD.mid, 7)
    for side in (-1, 1):
        e.path(f"M{side * 20},-14H{side * 38}L{side * 50},58Q{side * 43},66 {side * 35},60Z", tube(WOOD))
    e.path("M-55,-36v14a55,23 0 0 0 110,0v-14Z", tube(WOOD))
    e.oval(0, -36, 55, 23, Tones("#fbd9a0", "#eab672", WOOD.light))
    e.stroke(oval(0, -36, 40, 15) + oval(0, -36, 24, 8) + oval(0, -36, 8, 2), WOOD.mid, 1.8)
    e.stroke("M-46,-16Q0,4 46,-16", GOLD.light, 3.5, dash=".1 10")


@icon
def sash_window(e):
    glass = ("#f04438", "#ffd23c", "#2f7fe8", "#44c45a")
    e.path("M-56,58V-8A56,56 0 0 1 56,-8V58Z", WOOD)
    with e.inside("M-46,-8A46,46 0 0 1 46,-8Z", WOOD.dark):
        rim = around(12, 60, y=-8, start=180)
        for i in range(6):
            e.poly([(0, -8), rim[i], rim[i + 1]], glass[i % 4])
        e.path(scallop(0, -8, 18, 18, 10), CREAM.light)
    for i, x in enumerate((-46, -13.5, 19)):
        with e.inside(f"M{x},0h27v50h-27Z", glass[2 + i % 2]):
            for y in (12.5, 37.5):
                e.poly(around(4, 13.5, 12.5, x + 13.5, y), glass[(i + (y > 20)) % 2], line=.8)
            e.gleam(f"M{x},26l27,-24", 6, .3)
    e.rect(-62, 54, 124, 10, WOOD)
    e.sparkle(-26, -30, 10)


# The bakery

@icon
def bread(e):
    rng = random.Random(3)
    loaf = "M0,-72C18,-72 30,-20 43,36Q48,58 24,57Q0,62 -24,57Q-48,58 -43,36C-30,-20 -18,-72 0,-72Z"
    with e.at(-2, 0, 32, .94):
        with e.at(5, 3):
            e.path(loaf, CRUST.dark)
        with e.inside(loaf, ball(CRUST)):
            for row, y in enumerate(range(-56, 56, 14)):
                for x in range(-40 + row % 2 * 8, 44, 16):
                    px, py = x + rng.uniform(-3, 3), y + rng.uniform(-3, 3)
                    e.oval(px, py + 1.6, 4.6, 3.4, "#ffe9b4", line=0)
                    e.oval(px, py, 4.6, 3.2, rng.choice((CRUST.dark, "#c47c32", "#8f4e1e")), line=0)
                    e.stroke(f"M{px + 7},{py + 5}l1.5,2", CREAM.light, 1.8)


@icon
def cookie(e):
    baked = Tones("#eab066", "#c97c36", "#8f4e1e")
    e.oval(0, 34, 65, 28, ball(WHITE))
    e.stroke(oval(0, 34, 58, 23), LAPIS.light, 3)
    for y in (34, 26):
        e.oval(4, y, 48, 20, baked)
    with e.at(-6, -14, -6):
        bitten = "M14,-42A14,14 0 0 0 27,-25A15,15 0 0 0 49,-10A50,44 0 1 1 14,-42Z"
        with e.at(2, 8):
            e.path(bitten, SOIL.dark)
        with e.inside(bitten, ball(baked)):
            e.stroke(oval(0, 0, 40, 35), SOIL.mid, 5, dash=".1 10")
            e.stroke("M0,0q-7,-6 0,-10q14,-1 13,12q-4,16 -22,11q-18,-10 -9,-27q14,-16 32,-6q18,16 8,34q-14,18 -38,8",
                     CRUST.light, 4)
            e.stroke("M14,-42A14,14 0 0 0 27,-25A15,15 0 0 0 49,-10", SOIL.dark, 10)


@icon
def cake(e):
    e.path("M-54,4C-66,-24 -40,-42 -24,-46Q0,-70 24,-46C40,-42 66,-24 54,4Z", ball(CRUST))
    e.stroke("M-28,-30q12,8 24,2q14,8 30,-2", "#fde8b4", 4)
    e.gleam("M-48,-14q2,-12 12,-19", 4, .6)
    for x, y, turn in ((-8, -40, -40), (4, -38, 50), (-2, -44, 8), (-22, -14, -70), (20, -14, 60), (0, -14, 20)):
        leaf(e, x, y, turn, 14, PISTACHIO, line=.5)
    edge = "".join(f"l7,{-8 + lift}l7,{8 + lift}" for lift in (2, 1.5, 1, .3, -.3, -1, -1.5, -2))
    with e.inside(f"M-56,0{edge}L38,56Q0,70 -38,56Z", tube(Tones("#fff", "#ffd3df", ROSE.mid))):
        for x in range(-42, 56, 14):
            e.stroke(f"M{x},0L{x * .68},66", ROSE.dark, 2.5, .7)


@icon
def sohan(e):
    rng = random.Random(5)
    with e.at(10, -26, 12):
        e.oval(0, 0, 52, 37, RED)
        e.stroke(oval(0, 0, 43, 29), GOLD.light, 4, dash=".1 8")
        e.poly(star(0, -6, 19, 12), GOLD.mid, line=0)
    e.path("M-63,14v15a63,35 0 0 0 126,0v-15Z", tube(RED))
    e.stroke("M-58,36C-36,64 36,64 58,36", GOLD.light, 4, dash=".1 9")
    e.oval(0, 14, 63, 35, STEEL)
    with e.inside(oval(0, 14, 56, 29), ball(Tones("#f8c050", "#dc8c22", "#a85a16"))):
        e.stroke("M-40,-8L0,14L44,-6M0,14L-4,44", "#8f4e1e", 2.2)
        for x, y in around(10, 41, 20, 0, 16) + around(5, 19, 10, 0, 16):
            leaf(e, x, y, rng.uniform(0, 360), 13, PISTACHIO if rng.random() < .8 else CREAM.light, .42, .45)


# The weaver

@icon
def yarn(e):
    e.rod("M-40,46L48,-52", WOOD.light, 5)
    e.disc(52, -56, 8, ball(GOLD))
    e.rod("M10,48Q46,68 58,50Q66,34 50,38", RED.mid, 4)
    with e.inside(oval(-8, 4, 53, 53), ball(RED)):
        for i in range(8):
            e.stroke(f"M{-60 + i * 13},-56q-10,60 36,120", RED.dark, 2.4)
        e.path("M-70,14Q-30,-40 40,-44L50,-6Q-16,-4 -48,50Z", RED, line=.9, ink=MADDER.dark)
        for i in range(1, 4):
            e.stroke(f"M{-70 + i * 5.5},{14 + i * 9}Q{-30 + i * 3.5},{-40 + i * 9} {40 + i * 2.5},{-44 + i * 9.5}",
                     RED.dark, 2.2)
        e.gleam("M-48,-2Q-34,-19 -14,-28", 3, .5)


@icon
def cloth(e):
    with e.at(0, 0, -14):
        with e.inside("M-46,-20H44Q40,20 54,48Q28,62 2,52Q-22,44 -42,56Q-52,20 -46,-20Z", TURQUOISE):
            e.stroke("M-50,44Q-22,32 2,41Q28,50 56,36", GOLD.light, 5)
            e.rect(-50, -20, 100, 18, TURQUOISE.dark, line=0, opacity=.5)
            for x in (-28, 0, 28):
                e.path(f"M{x},28c-14,-2 -10,-18 0,-18q5,-1 4,-7c10,8 8,26 -4,25Z", CREAM.light, line=0)
                e.disc(x, 20, 3.5, RED.mid, line=0)
        with e.inside("M-48,-50H46V-8H-48C-64,-8 -64,-50 -48,-50Z", Tones(TURQUOISE.light, "#4fd4d0", "#1c9ca8")):
            for x in (-38, -10, 18):
                blossom(e, x, -27, 8, WHITE, RED.mid, line=0)
            e.gleam("M-46,-43H30", 3.5, .55)
        e.oval(46, -29, 13, 21, TURQUOISE.light)
        e.stroke("M46,-29q-4,-6 1,-8q7,6 1,18q-11,2 -10,-12q1,-14 9,-14", TURQUOISE.dark, 2)


@icon
def kilim(e):
    e.rod("M-40,-52L0,-65L40,-52", CREAM.dark, 1.5)
    for x in range(-36, 37, 12):
        e.rod(f"M{x},46v15", CREAM.light, 5)
    flat_weave(e, 44, 48)
    e.rod("M-56,-49H56", WOOD.light, 7)
    e.dots(((-58, -49), (58, -49)), 7, ball(WOOD), 1)


@icon
def carpet(e):
    with e.at(1, 0, 72, .97):
        for x in range(-36, 37, 8):
            e.rod(f"M{x},46v9", CREAM.light, 3.5)
        medallion_rug(e, 40, 48)
        with e.inside("M-43,-58H43V-35H-43Q-52,-46 -43,-58Z", MADDER):
            e.stroke("M-36,-60v30M34,-60v30", LAPIS.dark, 10)
            e.stroke("M-22,-46H24", GOLD.light, 5, dash=".1 10")
        e.oval(43, -46.5, 7, 11.5, CREAM.dark)
        e.stroke("M43,-46q-3,-5 1,-6q4,6 0,12", MADDER.dark, 2)
