"""The six collection items."""

from _props import COPPER, FOLIAGE, Catalogue, bowl, box, drum, floor, fruit, pebble, pot, tea_glass, tuft
from drawing.easel import around, ball, oval, scallop, tube
from drawing.motifs import MADDER, VIOLET, WHITE, blossom, leaf, medallion_rug
from drawing.palette import CREAM, GOLD, LAPIS, LEAF, OUTLINE, RED, ROSE, SOIL, TURQUOISE, WATER, WOOD, Tones

catalogue = Catalogue(density=1.3)
item, sprites = catalogue.item, catalogue.sprites


@item("Samovar", (-47, -119, 104, 148))
def samovar(e):
    e.shadow(5, 4, 52, 25)
    drum(e, 0, 0, 43, 3, COPPER)
    e.stroke(oval(0, -3, 37, 19), COPPER.dark, 2, dash=".1 5")
    drum(e, 0, -6, 15, 4, GOLD)
    e.path("M-10,-10Q-3,-18 -8,-26H8Q3,-18 10,-10Q0,-5 -10,-10Z", tube(GOLD))
    e.rod("M-20,-60C-38,-66 -36,-42 -21,-44M20,-60C38,-66 36,-42 21,-44", WOOD.dark, 2.6)
    e.path("M-20,-68C-30,-44 -20,-22 0,-22C20,-22 30,-44 20,-68Z", tube(GOLD))
    e.stroke("M-22,-56Q0,-46 22,-56", "#b06c10", 2.6, dash=".1 5")
    e.gleam("M-15,-48q0,10 5,16", 3)
    e.oval(0, -68, 21, 8, GOLD)
    drum(e, 0, -69, 9, 7, GOLD)
    e.rod("M-9,-84q-8,0 -10,-9M11,-92c12,-2 10,10 0,10", WHITE.mid, 2.6)
    e.oval(0, -86, 13, 11, ball(WHITE))
    blossom(e, 0, -85, 6, RED, line=0)
    e.path("M-7,-95Q0,-104 7,-95Z", RED)
    e.rod("M-3,-35q-12,0 -13,10M-11,-34v-6", GOLD.light, 2.6)
    e.gleam("M-21,-98q-5,-5 0,-9t0,-9", 2.6)
    tea_glass(e, -21, 4, 1.15)
    tea_glass(e, 3, 13, 1.15)
    bowl(e, 26, 4, 9, LAPIS, "#fff")


@item("Peacock", (-57, -103, 114, 122))
def peacock(e):
    e.shadow(5, 2, 46, 16)
    for length, turns, tones in ((54, range(-100, 101, 20), FOLIAGE), (37, range(-90, 91, 30), TURQUOISE)):
        for turn in turns:
            with e.at(0, -30, turn, length / 54):
                reach = 1.25 - abs(turn) / 270
                e.path(f"M0,0L-9,{8 - 52 * reach}a9.3,10 0 1 1 18,0Z", tones, line=.7)
                for r, colour in ((6, GOLD.mid), (4.2, TURQUOISE.light), (2.8, LAPIS.dark)):
                    e.oval(0, 6 - 52 * reach, r, r * 1.15, colour, line=0)
    e.rod("M-4,-12V1l-5,2M5,-12V2l4,2", GOLD.dark, 1.4)
    e.stroke("M-2,-62l-5,-9M-2,-62v-11M-2,-62l5,-9", width=1.2)
    e.dots(((-7, -71), (-2, -73), (3, -71)), 2, LAPIS.light, .5)
    e.path("M-9,-59l-8,4l8,2Z", GOLD.mid, line=.7)
    e.path("M-10,-56C-10,-67 6,-67 5,-54C4,-42 15,-36 14,-22C12,-4 -14,-4 -14,-23C-14,-36 -3,-42 -6,-51Z",
           ball(Tones("#58a8f8", "#2468d4", LAPIS.dark)))
    e.disc(-4, -57, 3, "#fff", line=0)
    e.disc(-4.5, -57, 1.6, OUTLINE, line=0)
    e.stroke("M-8,-28q3,4 6,0q3,4 6,0M-5,-21q3,4 6,0q3,4 6,0", TURQUOISE.light, 1.2)


@item("Cat", (-50, -82, 107, 111))
def cat(e):
    fur = Tones("#fff", "#faf2e4", "#d8c4ac")
    e.shadow(5, 4, 52, 25)
    e.path("M-42,-6Q-22,-26 0,-28Q22,-26 42,-6Q46,6 36,8Q16,22 0,22Q-16,22 -36,8Q-46,6 -42,-6Z", ball(MADDER))
    e.stroke("M-41,-3Q-20,13 0,15Q20,13 41,-3", GOLD.mid, 2)
    e.dots(((-43, -2), (43, -2), (0, 19)), 3.6, ball(GOLD), .7)
    e.path("M14,-2C46,2 48,-30 36,-44C22,-52 22,-36 26,-28Q26,-18 14,-18Z", ball(fur))
    e.path(scallop(0, -21, 23, 23, 13), ball(fur))
    for x in (-11, 3):
        e.oval(x, 1, 7, 5, fur)
    with e.at(-4, -52, -6):
        for flip in (False, True):
            with e.at(0, 0, flip=flip):
                e.path("M6,-16Q14,-26 21,-25Q24,-16 21,-6Z", fur)
                e.path("M12,-16L19,-21L19,-11Z", ROSE.light, line=0)
        e.path(scallop(0, 14, 17, 14, 9), fur.light, line=.6, ink=fur.dark)
        e.path(scallop(0, 0, 24, 18, 15), ball(fur))
        for x in (-9, 9):
            e.disc(x, -2, 5, TURQUOISE.mid, line=.7)
            e.oval(x, -2, 2.4, 3.6, "#30241c", line=0)
            e.disc(x - 1.5, -4, 1.4, "#fff", line=0)
        e.path("M-3,3H3L0,6.5Z", ROSE.mid, line=0)
        e.stroke("M-5,9q4,2 5,-2q1,4 5,2M-13,6l-15,-2m15,5l-14,3M13,6l15,-2m-15,5l14,3", width=.9)
    e.disc(-4, -29, 3.4, ball(GOLD), line=.7)


@item("HaftSin", (-52, -78, 112, 110))
def haft_sin(e):
    e.shadow(4, 4, 56, 28)
    box(e, 0, 0, 0, 27, 27, 5, TURQUOISE)
    with floor(e, 5):
        medallion_rug(e, 27, 27, TURQUOISE.mid, TURQUOISE.dark)
    e.rod("M0,-22v-10", GOLD.mid, 5)
    e.path(scallop(0, -52, 16, 22, 14), GOLD)
    e.oval(0, -52, 11.5, 17, Tones("#fff", "#d4f0f8", "#94c8e0"))
    e.gleam("M-6,-50l9,-12M-3,-43l9,-12", 2, .9)
    pot(e, 21, -17, .65, WHITE)
    for x, y in ((21, -32), (18, -37), (24, -37), (18, -43), (24, -43), (21, -49)):
        blossom(e, x, y, 4.4, VIOLET, VIOLET.light, line=.4)
    e.oval(-25, -9, 15, 7, WHITE)
    e.path("M-35,-10L-39,-33l4,3l2,-7l4,5l4,-7l3,7l4,-5l2,7l5,-3L-15,-10Q-25,-4 -35,-10Z", tube(FOLIAGE))
    e.stroke("M-31,-12l-2,-16M-25,-11v-19M-19,-12l2,-16", "#c2ee8c", 1)
    e.stroke("M-35,-17q10,5 20,0", RED.mid, 3)
    e.disc(31, -12, 11, ball(WATER))
    e.oval(31, -21, 7, 2.4, "#e4fbff", line=.7)
    e.path("M24,-10q4,-6 9,0l4,-3v6l-4,-3q-5,6 -9,0Z", "#f4582a", line=0)
    fruit(e, 0, -14, 6)
    for x, y, filling in ((-17, 6, MADDER.dark), (17, 6, SOIL.mid), (0, 14, GOLD.mid)):
        bowl(e, x, y, 8, WHITE, filling)
    e.path("M0,-9q1,4 4,5q2,5 -4,5t-4,-5q3,-1 4,-5Z", WHITE, line=.6)


@item("YaldaTray", (-50, -62, 109, 92))
def yalda_tray(e):
    e.shadow(5, 4, 54, 26)
    drum(e, 0, 0, 22, 6, COPPER)
    e.path(scallop(0, -7, 45, 23, 22), COPPER)
    e.oval(0, -7, 38, 18, COPPER.mid, line=.6)
    with e.inside("M-30,-42C-32,-2 24,-2 22,-42Z", ball(FOLIAGE)):
        e.stroke("M-20,-42q-2,20 8,30M-4,-42v32M12,-42q2,20 -8,30", LEAF.dark, 3.5)
    e.path("M-28,-42Q-4,-76 20,-42L10,-34H-18Z", ball(Tones("#ff8a80", "#f04450", RED.mid)))
    e.path("M-30,-43l7,9l5,-6l7,9l7,-7l7,7l7,-9l5,6l7,-9l-3,14l-8,-4l-8,7l-7,-5l-7,5l-8,-7l-8,4Z", "#eaf8cc", line=.6)
    for x, y in ((-14, -47), (-4, -52), (6, -47), (-4, -44)):
        e.oval(x, y, 1.2, 2, "#30241c", line=0)
    e.rect(29, -38, 6, 26, tube(CREAM))
    e.glow(32, -45, 14)
    leaf(e, 32, -39, 0, 12, GOLD.light, line=.5)
    fruit(e, -30, -12, 9, crown=True)
    fruit(e, -17, -2, 9, MADDER, crown=True)
    bowl(e, 24, -2, 12, TURQUOISE, WOOD.dark)
    e.dots(around(6, 6, 2.6, 24, -12), 2.8, CREAM.dark, .4)
    e.disc(3, 3, 9, RED.dark)
    e.disc(3, 3, 7, CREAM.mid, line=0)
    e.dots(around(6, 4.4, x=3, y=3) + [(3, 3)], 2, MADDER.mid)


@item("Kite", (-33, -123, 75, 139))
def kite(e):
    e.shadow(4, 2, 34, 13)
    e.stroke("M-16,-18Q-24,-56 6,-88", CREAM.light, 1.5)
    e.rod("M-16,2V-24", WOOD.mid, 3.4)
    drum(e, -16, -9, 7, 9, CREAM)
    pebble(e, -7, 3, 6)
    tuft(e, -26, 5)
    with e.at(8, -88, 20):
        for x, y, tones in ((-1, -34, RED), (1, -34, GOLD), (-1, 36, TURQUOISE), (1, 36, LAPIS)):
            e.path(f"M0,-4H{x * 30}L0,{y}Z", tones)
        e.disc(0, -4, 9, CREAM.light)
        e.dots(((-3, -6), (3, -6)), 1.2, OUTLINE)
        e.stroke("M-4,-2q4,4 8,0", width=1.2)
        for x in (-31, 31):
            for i, tones in enumerate((ROSE, WHITE, GOLD)):
                e.stroke(oval(x + i * 1.5, 1 + i * 7, 2.6, 4), tones.mid, 2)
    e.stroke("M-4,-54C-8,-36 28,-50 22,-30Q20,-20 34,-18", width=1.4)
    for x, y, tones in ((1, -45, GOLD), (19, -39, ROSE), (24, -22, TURQUOISE)):
        with e.at(x, y, 50):
            e.path("M-7,-4L7,4V-4L-7,4Z", tones.mid, line=.7)
