"""The three speakers. Bodies are drawn in canvas units, heads in the face's frame.

A body function takes the drawn upper arms, to lay them over its clothes and under its scarf.
"""

from typing import Callable, NamedTuple

import _speaker_cloth as cloth
from _speaker_face import Features, brows, face, nose
from _speaker_pen import SHADE, cord, crease, fill, group, hidden_by, line, oval, shape, solid, trim
from drawing.palette import CREAM, GOLD, LAPIS, LEAF, RED, ROSE, STONE, TURQUOISE, WOOD, Tones

SILVER = Tones("#ffffff", "#e2dfdc", "#a9a39f")
CHESTNUT = Tones("#84523a", "#47281c", "#2b170c")


class Speaker(NamedTuple):
    name: str
    features: Features
    shoulders: tuple
    cloths: tuple
    sleeves: cloth.Cloth
    cuff: Tones
    backdrop: Tones
    body: Callable
    head: Callable


def _scarf_opening(scarf, outer, opening, border, beads):
    """The part of a headscarf that lies over the hair, with a border round the face."""
    folds = crease("M-108,-20 Q-112,50 -70,106 M-70,-108 Q-30,-136 30,-130 M112,20 Q108,70 84,100")
    return (line(opening, SHADE, 24, 0.14) + hidden_by(fill(opening, "black"), solid(outer, scarf.paint, folds))
            + trim(opening, border, beads, 10))


def _tassels(points, colour):
    return "".join(shape(f"M{x},{y} l-5,15 q5,4 10,0Z", colour, 2) for x, y in points)


def _bibi_body(upper_arms):
    dress = "M205,318 C150,330 128,356 128,410 C126,480 118,560 112,640 H372 C366,560 358,480 356,410 C356,356 332,330 278,318Z"
    waistcoat = ("M200,322 C160,330 138,346 134,366 C152,420 134,470 124,520 L116,598 Q170,614 212,590 Q232,480 200,322Z",
                 "M284,322 C322,330 346,346 350,366 C336,420 352,470 360,520 L368,598 Q326,612 290,590 Q270,480 284,322Z")
    shawl = "M150,270 C140,310 122,334 112,372 C150,404 200,424 252,430 C300,422 344,400 372,370 C360,334 344,310 336,270Z"
    tails = ("M252,345 C216,372 196,430 206,492 C246,462 262,410 252,345Z",
             "M252,345 C292,368 310,416 304,474 C266,448 246,404 252,345Z")
    return "".join((
        solid(dress, cloth.CHINTZ.paint),
        *(solid(side, cloth.VELVET.paint) for side in waistcoat),
        trim("M214,420 Q222,520 210,588 Q170,610 119,596 M286,420 Q280,520 292,588 Q326,608 365,596", GOLD.mid, RED.dark, 9),
        *(shape(oval(251, y, 6), GOLD.mid, 2.5) for y in (490, 526, 562)),
        upper_arms,
        solid(shawl, cloth.ROSES.paint, crease("M140,350 Q180,384 226,388 M348,346 Q320,376 286,386")),
        trim("M114,372 C150,404 200,424 252,430 C300,422 344,400 370,370", TURQUOISE.mid, CREAM.light, 9),
        *(solid(tail, cloth.ROSES.paint, depth=9) for tail in tails),
        _tassels(((206, 490), (304, 472)), TURQUOISE.mid)))


def _bibi_head(features, expression):
    outer = "M0,-146 C78,-146 122,-84 122,0 C122,72 84,128 14,140 C-70,134 -128,78 -128,-2 C-128,-86 -78,-146 0,-146Z"
    opening = "M8,-106 C66,-104 99,-56 99,8 C99,74 62,116 12,118 C-46,116 -91,76 -91,8 C-91,-56 -54,-104 8,-106Z"
    wrinkles = line("M-4,-62 Q12,-67 28,-62 M-20,50 Q-32,62 -27,78 M48,50 Q58,60 54,75 M-66,8 l-10,-4 M-66,16 l-10,4 "
                    "M0,101 Q13,106 26,101", features.skin.dark, 2.6)
    hair = ("M12,-108 C8,-62 -40,-60 -62,-38 Q-78,-18 -86,22 C-104,-60 -56,-110 12,-108Z",
            "M12,-108 C16,-64 56,-64 76,-42 Q90,-20 95,20 C110,-60 70,-108 12,-108Z")
    strands = line("M0,-98 Q-24,-78 -56,-68 M-26,-96 Q-64,-76 -80,-40 M24,-97 Q42,-78 68,-68 M48,-92 Q80,-72 90,-40", SILVER.dark, 2.2)
    lenses = oval(-30, 4, 32, 30) + oval(54, 4, 28, 30)
    spectacles = fill(lenses, "white", 0.14) + cord(lenses + "M2,0 Q14,-8 26,0 M-62,0 L-88,-8 M82,0 L96,-6", GOLD.mid, 2.6, 1.3)
    brooch = shape(oval(13, 133, 14), GOLD.mid, 3) + shape(oval(13, 133, 8), TURQUOISE.mid, 2) + fill(oval(10, 130, 2.5), "white")
    return "".join((
        fill(opening, features.skin.dark), face(features, expression, wrinkles),
        *(solid(side, SILVER.mid, strands, depth=6) for side in hair), spectacles, nose(features),
        _scarf_opening(cloth.ROSES, outer, opening, TURQUOISE.mid, CREAM.light), brows(features, expression), brooch))


def _rahim_body(upper_arms):
    shirt = "M200,316 C146,328 118,350 120,410 C118,480 112,560 120,640 H366 C376,560 366,480 364,410 C366,350 338,328 284,316Z"
    waistcoat = ("M198,318 C166,324 140,334 126,352 C152,410 132,460 116,492 L112,574 L196,592 C226,520 222,400 198,318Z",
                 "M290,318 C320,324 344,334 358,352 C338,410 354,460 368,492 L373,574 L306,590 C280,520 276,400 290,318Z")
    stitches = line("M190,330 C212,410 214,514 189,582 L120,566 M299,330 C287,410 290,514 312,580 L366,567", GOLD.mid, 2.6, dashes="7 7")
    rule = group("translate(180 462) rotate(-9)", shape("M-10,8 V-54 H10 V8Z", GOLD.light, 3),
                 line("M-10,-44 h9 M-10,-34 h5 M-10,-24 h9 M-10,-14 h5", width=2))
    return "".join((
        solid(shirt, cloth.STRIPES.paint),
        shape("M240,350 H264 V560 H240Z", CREAM.light, 2.5),
        *(shape(oval(252, y, 5), WOOD.mid, 2) for y in (396, 440, 484, 528)),
        solid("M116,548 Q244,578 370,548 L372,640 H114Z", cloth.TERMEH.paint, crease("M120,584 Q240,616 368,578")),
        *(solid(side, cloth.TWEED.paint, stitches) for side in waistcoat),
        rule, shape("M160,456 H202 V494 Q181,508 160,494Z", LAPIS.mid, 3), line("M166,465 H197", GOLD.mid, 2.4, dashes="5 6"),
        upper_arms,
        shape("M206,280 V326 Q228,356 252,364 Q274,352 286,326 V280Z", RAHIM_FEATURES.skin.dark),
        solid("M203,310 Q222,346 252,362 L222,384 Q196,356 192,322Z", CREAM.light, depth=6),
        solid("M288,310 Q276,346 252,362 L280,382 Q298,354 298,322Z", CREAM.light, depth=6)))


def _rahim_head(features, expression):
    skin = features.skin
    ears = solid(oval(-95, 16, 19, 27), skin.mid, line("M-93,4 Q-106,4 -99,28", skin.dark, 3.5), depth=5) + shape(oval(97, 14, 12, 24), skin.mid)
    pencil = group("translate(-96 -14) rotate(-52)", shape("M-6,-44 H6 V22 H-6Z", RED.mid, 3), shape("M-6,-44 L0,-60 L6,-44Z", CREAM.mid, 3))
    stubble = fill("M-92,30 Q-60,76 -24,58 H50 Q76,70 98,28 V130 H-92Z", STONE.dark, 0.42)
    wrinkles = line("M-56,8 l-12,-4 M-56,16 l-11,5 M76,10 l9,-3 M-42,26 q12,6 24,1 M42,27 q10,4 20,-1", skin.dark, 2.6)
    temples = ("M-80,-76 C-106,-58 -106,-20 -90,0 L-80,20 Q-70,-6 -74,-30 Q-64,-52 -62,-76Z",
               "M82,-76 C104,-58 104,-26 94,2 Q84,-30 74,-76Z")
    cap = "M-94,-62 C-104,-128 -60,-172 0,-172 C62,-172 104,-128 96,-64 Q6,-98 -94,-62Z"
    band = line("M-98,-78 Q6,-114 100,-80", WOOD.dark, 3, dashes="8 8") + line("M-66,-122 Q-50,-150 -18,-156", WOOD.light, 9, 0.7)
    whisker = solid("M0,44 C18,32 38,42 50,54 Q60,60 70,48 C72,76 34,84 0,63Z", SILVER.mid,
                    line("M12,52 Q28,66 48,68 M24,47 Q38,58 52,61", SILVER.dark, 2.2), depth=6)
    moustache = group("translate(15 0)", *(group(f"scale({width} 1) skewY({expression.droop})", whisker) for width in (-1.05, 0.88)))
    return "".join((
        ears, face(features, expression, stubble, wrinkles, line("M-94,-58 Q6,-94 96,-60", SHADE, 14, 0.16)),
        pencil, *(solid(side, SILVER.mid, depth=6) for side in temples),
        solid(cap, cloth.FELT.paint, band, depth=20), moustache, nose(features), brows(features, expression)))


def _golnar_body(upper_arms):
    tunic = "M210,322 C166,332 146,354 146,404 C148,460 164,500 160,540 L140,640 H346 L326,540 C324,500 340,460 340,404 C340,354 318,332 276,322Z"
    embroidery = "".join(group(f"translate(250 {y})", cloth.blossom(11, ROSE.mid if y % 56 else GOLD.light, CREAM.light))
                         for y in range(420, 540, 28))
    tail = "M168,300 C120,318 86,372 66,452 Q92,446 112,470 C128,420 160,380 196,344Z"
    wrap = "M164,272 C160,306 146,324 138,346 C170,392 226,416 268,404 C306,394 334,368 346,344 C336,322 326,304 324,272Z"
    coins = ((156, 376), (182, 396), (211, 410), (242, 416), (274, 412), (304, 398), (329, 376))
    braid = (solid(oval(318 + sway, y, radius, 16), CHESTNUT.mid, line(f"M{308 + sway},{y - 4} q8,10 20,6", CHESTNUT.light, 2.5), depth=5)
             for sway, y, radius in ((0, 462, 11), (5, 442, 13), (-1, 421, 15), (4, 400, 16), (-2, 378, 17)))
    return "".join((
        solid(tail, cloth.POMEGRANATE.paint, crease("M160,330 Q112,380 92,440")),
        _tassels(((67, 452), (90, 452), (111, 468)), GOLD.mid),
        solid(tunic, cloth.TILES.paint),
        shape("M229,380 H271 V556 H229Z", LAPIS.dark, 3), embroidery, trim("M228,390 V552 M272,390 V552", GOLD.mid, RED.mid, 7),
        solid("M159,544 Q244,562 327,544 L333,576 Q244,596 153,576Z", GOLD.mid,
              line("M156,560 Q244,579 330,560", RED.mid, 8, dashes="0.1 16"), depth=8),
        upper_arms,
        shape("M318,474 C302,490 308,506 320,514 C320,502 336,492 318,474Z", CHESTNUT.mid, 3), *braid, cord("M311,477 h14", GOLD.mid, 6, 2),
        *(shape(oval(x, y, 7), GOLD.light, 2.2) for x, y in coins),
        solid(wrap, cloth.POMEGRANATE.paint, crease("M160,336 Q226,396 318,346 M190,372 Q250,402 304,372"))))


def _golnar_head(features, expression):
    outer = "M0,-146 C74,-146 116,-86 116,-2 C116,70 78,126 12,138 C-62,132 -124,76 -124,-6 C-124,-88 -76,-146 0,-146Z"
    opening = "M6,-114 C64,-112 98,-60 97,4 C96,66 62,116 13,119 C-42,116 -90,70 -91,4 C-92,-60 -56,-112 6,-114Z"
    fringe = ("M36,-114 C28,-70 -30,-60 -62,-46 Q-80,-20 -80,40 C-112,-30 -76,-124 36,-114Z",
              "M30,-112 C40,-76 70,-68 84,-40 Q92,-10 88,36 C112,-30 92,-102 30,-112Z")
    shine = line("M16,-98 Q-6,-76 -44,-68 M-14,-98 Q-44,-88 -64,-64 M48,-94 Q68,-78 80,-60", CHESTNUT.light, 4)
    freckles = "".join(fill(oval(x, y, 1.6), features.skin.dark) for x, y in ((-46, 38), (-35, 42), (-43, 48), (62, 39), (71, 43), (63, 48)))
    leaves = shape("M0,0 Q-30,-6 -34,22 Q-8,26 0,0Z M0,0 Q4,-32 30,-30 Q30,-6 0,0Z", LEAF.mid, 2.5)
    petals = "".join(group(f"rotate({turn})", shape(oval(0, -13, 10), CREAM.light, 2.5)) for turn in range(0, 360, 72))
    flower = group("translate(-80 -70)", leaves, petals, shape(oval(0, 0, 8), GOLD.mid, 2.5))
    return "".join((
        fill(opening, CHESTNUT.dark), face(features, expression, freckles),
        *(solid(side, CHESTNUT.mid, shine, depth=5) for side in fringe), nose(features),
        _scarf_opening(cloth.POMEGRANATE, outer, opening, GOLD.mid, RED.mid), brows(features, expression), flower))


BIBI_FEATURES = Features(
    "M4,-104 C62,-104 96,-56 96,4 C104,64 66,114 12,114 C-50,114 -98,68 -90,4 C-90,-56 -56,-104 4,-104Z",
    Tones("#ffe9d0", "#f6cda2", "#d39868"), "#8a5a2c", SILVER.dark, 6, 0.9, "#e08a7c",
    "M8,44 C14,53 34,50 33,38 Q32,30 22,20", lashes=True, mouth_y=72)
RAHIM_FEATURES = Features(
    "M2,-104 C62,-104 94,-60 94,0 C102,70 76,124 14,124 C-58,124 -94,74 -88,0 C-88,-60 -58,-104 2,-104Z",
    Tones("#fbd9b0", "#eab682", "#c4844f"), "#6b4220", SILVER.mid, 13, 0.86, "#cf8763",
    "M2,30 C-10,40 0,53 10,51 C20,60 44,52 40,36 Q38,26 24,8", mouth_y=83)
GOLNAR_FEATURES = Features(
    "M4,-108 C60,-108 92,-56 92,4 C94,62 52,112 14,113 C-36,112 -86,66 -86,4 C-86,-56 -54,-108 4,-108Z",
    Tones("#ffecd6", "#fad2a8", "#dba070"), "#4f8a4a", CHESTNUT.mid, 5, 1.08, "#e8706e",
    "M11,43 Q22,48 27,39 Q26,33 20,28", lashes=True)

BIBI = Speaker("Bibi", BIBI_FEATURES, ((148, 376), (336, 376)), (cloth.ROSES, cloth.CHINTZ, cloth.VELVET),
               cloth.CHINTZ, RED, LAPIS, _bibi_body, _bibi_head)
RAHIM = Speaker("Rahim", RAHIM_FEATURES, ((134, 380), (350, 380)), (cloth.STRIPES, cloth.TWEED, cloth.TERMEH, cloth.FELT),
                cloth.STRIPES, LAPIS, GOLD, _rahim_body, _rahim_head)
GOLNAR = Speaker("Golnar", GOLNAR_FEATURES, ((158, 374), (328, 374)), (cloth.POMEGRANATE, cloth.TILES),
                 cloth.TILES, GOLD, TURQUOISE, _golnar_body, _golnar_head)
CAST = (BIBI, RAHIM, GOLNAR)
