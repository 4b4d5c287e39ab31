"""The word game's ceramics: the plate, its letters, the cells and the rewards."""

from drawing.flat import NIGHT, WHITE, around, ball, box, clipped, disc, document, down, group, halo, line, paired, path
from drawing.ornament import blossom, diamond, petal, rosette, star, twinkle
from drawing.palette import ADOBE, CREAM, GOLD, LAPIS, LEAF, OUTLINE, RED, TURQUOISE

SHADE = "#12294f48"


def wheel():
    """An enamelled plate. Its well is a deep glaze so that the pale letters and the line through them stand out."""
    rim = path("M-33 -330Q-30 -354 0 -368Q30 -354 33 -330Z", down(*TURQUOISE[:2]), CREAM.light, 2.5) + disc(
        0, -345, 6, LAPIS.dark
    )
    sprig = path(petal(120, 300, 62), "#ffffff14", "#a5f5ea60", 2) + blossom(0, -210, 14, "#a5f5ea70", TURQUOISE.dark)
    return document(
        780,
        780,
        disc(390, 396, 384, SHADE),
        disc(390, 388, 380, ball(*LAPIS), NIGHT, 5),
        disc(390, 388, 374, "none", GOLD.mid, 5),
        around(390, 388, 30, rim),
        around(390, 388, 30, blossom(0, -358, 9), turn=6),
        disc(390, 388, 328, down(TURQUOISE.dark, TURQUOISE.mid), GOLD.mid, 6),
        disc(390, 392, 314, halo("#45d3cc", TURQUOISE.mid, "#1596a3")),
        around(390, 390, 12, sprig),
        path(star(390, 390, 108, 16, 0.86), "#0f7a8e60", TURQUOISE.light, 3),
        rosette(390, 390, 70),
        density=0.8,
    )


def letter(face, edge, trim, ink):
    return document(
        170,
        170,
        disc(85, 91, 79, SHADE),
        disc(85, 87, 77, edge, ink),
        disc(85, 80, 76, face, ink),
        disc(85, 80, 68, "none", trim, 3),
        around(85, 80, 8, path(diamond(0, -68, 5.5), trim), turn=22.5),
    )


def cells():
    yield "Cell", document(
        110,
        110,
        box(3, 3, 104, 104, 20, "#c9b48a"),
        box(4, 11, 102, 95, 19, "#fbf3df"),
        path(star(55, 58, 24), "#b37c4420"),
        box(3, 3, 104, 104, 20, "none", LAPIS.dark),
    )
    yield "CellFound", document(
        110,
        110,
        box(3, 3, 104, 104, 20, TURQUOISE.dark),
        box(3, 3, 104, 95, 20, down("#45d3cc", "#1596a3")),
        box(10, 10, 90, 82, 14, "none", down("#ffffffb0", "#ffffff20"), 3),
        box(3, 3, 104, 104, 20, "none", NIGHT),
    )


def preview():
    plate = "M64 7H156Q188 7 192 34Q206 40 213 56Q206 72 192 78Q188 105 156 105H64Q32 105 28 78Q14 72 7 56Q14 40 28 34Q32 7 64 7Z"
    return document(
        220,
        120,
        group(path(plate, SHADE), at=(0, 13)),
        line(plate, NIGHT, 12),
        path(plate, down(*LAPIS), GOLD.mid, 5),
        paired(110, path(diamond(34, 56, 8), GOLD.light)),
        border="66 0 66 0",
    )


def bonus_box(face, mark):
    return document(64, 64, box(3, 3, 58, 58, 13, face, OUTLINE, 3), mark)


def bonus_jar():
    body = "M44 44H116Q108 58 114 68C166 92 146 150 108 164L112 174H48L52 164C14 150 -6 92 46 68Q52 58 44 44Z"
    coins = "".join(
        disc(x, y, 18, ball(*GOLD), OUTLINE, 3) + path(star(x, y, 10), GOLD.dark)
        for x, y in ((80, 23), (60, 35), (100, 36))
    )
    band = path("M0 94Q80 112 160 94V130Q80 152 0 130Z", LAPIS.mid, GOLD.mid, 4)
    return document(
        160,
        180,
        coins,
        path(body, ball(*TURQUOISE)),
        clipped(body, band, *(blossom(x, y, 12) for x, y in ((42, 119), (80, 122), (118, 119)))),
        line(body),
        box(38, 40, 84, 14, 7, down(*TURQUOISE[:2]), OUTLINE),
        line("M34 88Q40 80 50 76", "#ffffffc0", 5),
        path(twinkle(134, 24, 15), WHITE),
    )


def medal():
    tail = path("M130 270L72 424L130 408L164 456L216 300Z", down(*RED), OUTLINE, 5) + line(
        "M158 300L118 396", GOLD.mid, 7
    )
    leaf = path(petal(140, 200, 34), down(LEAF.light, LEAF.dark), OUTLINE, 4)
    return document(
        420,
        460,
        paired(210, tail),
        around(210, 204, 16, leaf, turn=11.25),
        path(star(210, 204, 190, 16, 0.84), ball(*GOLD), OUTLINE, 5),
        disc(210, 204, 148, down(GOLD.dark, GOLD.light), OUTLINE, 3),
        disc(210, 204, 138, ball(*LAPIS), OUTLINE, 3),
        around(210, 204, 16, blossom(0, -120, 11)),
        disc(210, 204, 102, ball(*TURQUOISE), GOLD.mid, 6),
        path(star(210, 210, 92, 5, 0.5), ball(*GOLD), OUTLINE, 5),
        around(210, 210, 5, path("M0 0V-86L25 -36Z", "#d98a1470")),
        path(twinkle(112, 96, 30), WHITE),
        path(twinkle(318, 290, 20), WHITE),
    )


def sprites():
    pieces = {
        "Wheel": wheel(),
        "Letter": letter(ball(WHITE, CREAM.light, CREAM.dark), ADOBE.mid, LAPIS.light, OUTLINE),
        "LetterChosen": letter(ball(GOLD.light, GOLD.mid, "#f0a51e"), GOLD.dark, CREAM.light, OUTLINE),
        **dict(cells()),
        "Preview": preview(),
        "BonusTrack": document(
            120,
            96,
            box(3, 10, 114, 86, 28, SHADE),
            box(3, 3, 114, 86, 28, down(*LAPIS[1:]), NIGHT),
            box(8, 8, 104, 76, 23, "none", GOLD.mid, 3),
            border="34 34 34 40",
        ),
        "BonusBox": bonus_box(down(NIGHT, LAPIS.mid), path(star(32, 32, 17), "none", LAPIS.light, 2.5)),
        "BonusBoxFull": bonus_box(down(*GOLD), path(star(32, 32, 19), CREAM.light) + disc(32, 32, 7, TURQUOISE.mid)),
        "BonusJar": bonus_jar(),
        "Medal": medal(),
    }
    for name, svg in pieces.items():
        yield f"word/{name}", svg
