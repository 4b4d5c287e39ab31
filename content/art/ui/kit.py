"""The interface kit: cream paper, glazed tile with depth, and gold for what is chosen."""

from drawing.flat import (
    NIGHT,
    WHITE,
    across,
    around,
    ball,
    box,
    clipped,
    cord,
    cornered,
    disc,
    document,
    down,
    group,
    halo,
    line,
    mix,
    oval,
    paired,
    path,
)
from drawing.ornament import arch, blossom, diamond, frieze, girih, petal, rosette, star, twinkle
from drawing.palette import ADOBE, CREAM, GOLD, LAPIS, LEAF, OUTLINE, RED, ROSE, STONE, TURQUOISE, Tones

SHADE = "#2a160840"
TEAL = Tones("#5adcd2", "#1ba6b0", TURQUOISE.dark)
GREEN = Tones(LEAF.light, "#4aa63f", LEAF.dark)
AMBER = Tones(GOLD.light, "#f5b02a", "#c4750e")
GREY = Tones("#cfc8ba", "#aca393", "#857c6c")
PAPER = Tones(CREAM.light, "#f3dfb4", "#d3ae70")
GLAZES = {
    "Turquoise": (TEAL, NIGHT),
    "Gold": (AMBER, OUTLINE),
    "Lapis": (LAPIS, NIGHT),
    "Red": (RED, "#5c1a18"),
    "Green": (GREEN, "#1c4526"),
    "Disabled": (GREY, "#635a4c"),
}


def slab(width, height, radius, tones, ink, depth=12, sunk=0):
    """A glazed tile that shows its thickness below; `sunk` pushes its face down."""
    face = height - 10 - depth
    top = 3 + sunk
    return (
        box(3, 12, width - 6, height - 12, radius, SHADE)
        + box(3, top, width - 6, height - 10 - sunk, radius, tones.dark)
        + box(3, top, width - 6, face, radius, down(mix(tones.light, tones.mid, 0.5 if sunk else 0), tones.mid))
        + box(9, top + 6, width - 18, face - 10, radius - 6, "none", down("#ffffffb0", "#ffffff20"), 3)
        + box(3, top, width - 6, height - 10 - sunk, radius, "none", ink, 4)
    )


def glint(x, y):
    return group(oval(0, 0, 10, 4.5, "#ffffffc0"), at=(x, y), turn=-32)


def spandrel(field, flower):
    """The corner piece of a carpet or a book cover, for a corner at the origin."""
    edge = "M0 20Q0 0 20 0H78Q74 15 56 14Q58 32 38 30L41 41L30 38Q32 58 14 56Q15 74 0 78Z"
    return (
        path(edge, field, GOLD.mid, 3.5)
        + blossom(18, 18, 11)
        + group(path(petal(0, 20, 9), flower), at=(31, 16), turn=80)
        + group(path(petal(0, 20, 9), flower), at=(16, 31), turn=190)
        + disc(61, 6, 2.5, GOLD.light)
        + disc(6, 61, 2.5, GOLD.light)
    )


def panel(height, frame, paper, field, ink, border):
    """A framed sheet with a spandrel in each corner."""
    width, inner = 280, height - 10
    return document(
        width,
        height,
        box(3, 14, width - 6, height - 14, 42, SHADE),
        box(3, 3, width - 6, inner - 4, 42, frame.mid, ink, 5),
        box(9, 9, width - 18, inner - 16, 36, "none", down(frame.light, frame.mid, frame.dark), 4),
        box(20, 20, width - 40, inner - 40, 24, paper),
        box(30, 30, width - 60, inner - 60, 16, "none", "#d98a1450", 2),
        box(19, 19, width - 38, inner - 38, 25, "none", ink, 7),
        box(20, 20, width - 40, inner - 40, 24, "none", GOLD.mid, 5),
        cornered(width, inner, group(spandrel(field, TURQUOISE.light), at=(20, 20))),
        border=border,
    )


def card(face, rim, ink):
    corner = line("M14 38V28Q14 14 28 14H38", rim, 3) + path(diamond(25, 25, 5), rim)
    return document(
        128,
        136,
        box(3, 12, 122, 124, 26, "#2a160828"),
        box(3, 3, 122, 127, 26, rim),
        box(6, 6, 116, 114, 23, face),
        box(3, 3, 122, 127, 26, "none", ink, 4),
        cornered(128, 126, corner),
        border="44 44 44 54",
    )


def well(size, radius, floor, wall, rim):
    """A hollow: the upper wall is in shade and the lower lip catches the light."""
    return (
        box(2, 6, size - 4, size - 6, radius, "#ffffff90")
        + box(2, 2, size - 4, size - 7, radius, wall)
        + box(3, 11, size - 6, size - 16, radius - 2, floor)
        + box(2, 2, size - 4, size - 7, radius, "none", rim, 3)
    )


def ribbon():
    tail = path("M90 30H6L28 69L6 108H90Z", down(*TEAL), NIGHT) + line("M22 40H70M22 98H70", TURQUOISE.light, 2.5)
    plate = "M104 5H216Q246 5 250 28Q268 34 278 54Q268 74 250 80Q246 103 216 103H104Q74 103 70 80Q52 74 42 54Q52 34 70 28Q74 5 104 5Z"
    return document(
        320,
        120,
        paired(160, tail),
        group(path(plate, SHADE), at=(0, 12)),
        group(line(plate, NIGHT, 12), path(plate, down(*LAPIS), GOLD.mid, 5), at=(0, 2)),
        line("M104 17H216", "#ffffff50", 3),
        paired(160, blossom(76, 56, 13)),
        border="112 0 112 0",
    )


def header():
    crown = "M14 140V84Q14 54 52 54H96Q104 28 150 28H220Q272 26 300 6Q328 26 380 28H450Q496 28 504 54H548Q586 54 586 84V140Z"
    return document(
        600,
        156,
        line(crown, NIGHT, 12),
        path(crown, down(*LAPIS)),
        clipped(
            crown,
            group(girih(0, 0, 600, 150, 50, "#ffffff10", "#a5f5ea40")),
            oval(300, 84, 230, 60, halo(LAPIS.dark, LAPIS.dark + "c0", LAPIS.dark + "00")),
        ),
        line(crown, GOLD.mid, 5),
        paired(300, rosette(58, 92, 28)),
        path(diamond(300, 24, 7), GOLD.light),
        group(frieze(580, 22), at=(10, 127)),
        box(7, 124, 586, 28, 6, "none", NIGHT, 4),
    )


def dock_bar():
    body = "M0 170V4H1080V170Z"
    return document(
        1080,
        170,
        path(body, down(LAPIS.mid, LAPIS.dark)),
        clipped(body, girih(0, 88, 1080, 90, 72, "#ffffff0c", "#4d7fd070")),
        box(0, 48, 1080, 20, 0, down("#12294f90", "#12294f00")),
        group(frieze(1080, 40), at=(0, 8)),
        box(0, 0, 1080, 6, 0, NIGHT),
    )


def dock_button(tones, ink):
    niche = arch(105, 14, 150, 138)
    return document(
        210,
        204,
        slab(210, 204, 38, tones, ink),
        path(niche, down("#ffffff80", "#ffffff00"), down("#ffffffc0", "#ffffff00"), 3),
        paired(105, blossom(31, 31, 10, "#ffffffc0", tones.dark)),
    )


def tab(tones, ink):
    shape = "M3 101V52Q3 30 22 26Q26 4 52 4H108Q134 4 138 26Q157 30 157 52V101Z"
    return document(
        160,
        104,
        path(shape, down(tones.light, tones.mid)),
        box(3, 91, 154, 10, 0, tones.dark + "80"),
        line("M11 86V53Q11 37 29 33Q32 12 53 12H107Q128 12 131 33Q149 37 149 53V86", "#ffffff80", 3),
        line(shape, ink),
        border="56 56 56 20",
    )


def bar_fill(tones):
    return document(
        64,
        36,
        box(0, 0, 64, 36, 18, tones.dark),
        box(1, 1, 62, 30, 15, down(tones.light, tones.mid)),
        line("M15 9H49", "#ffffff90", 5),
        border="18 0 18 0",
    )


def slots():
    motif = path(star(80, 80, 50), "none", "#b37c4438", 3) + path(star(80, 80, 34), "#b37c4418")
    yield "Slot", document(160, 160, well(160, 30, "#f1dfb6", "#d6b87f", ADOBE.dark), motif, border="36 36 36 36")
    yield "SlotReady", document(
        160,
        160,
        box(3, 3, 154, 154, 30, down(*AMBER), OUTLINE),
        box(12, 12, 136, 136, 22, halo(WHITE, GOLD.light)),
        around(80, 80, 12, path("M0 0L-8 -64H8Z", "#ffffff80")),
        path(twinkle(29, 29, 14), WHITE),
        path(twinkle(135, 134, 10), WHITE),
        border="44 44 44 44",
    )
    dashes = line("M4 44V32Q4 4 32 4H44M62 4H70M4 62V70", ADOBE.dark, 5)
    yield "SlotAdd", document(
        160,
        160,
        box(4, 4, 152, 152, 28, "#e8cf9c70"),
        cornered(160, 160, dashes),
        cord("M80 56V104M56 80H104", LEAF.mid, 14, LEAF.dark),
    )


def knob(x, y, radius, tones):
    return (
        disc(x, y + 5, radius, SHADE)
        + disc(x, y, radius, ball(*tones), OUTLINE)
        + path(star(x, y, radius * 0.62), tones.dark)
        + disc(x, y, radius * 0.24, tones.light)
    )


def toggle(tones, ink, knob_x, knob_tones, mark):
    return document(
        168,
        96,
        box(4, 12, 160, 70, 35, tones.dark),
        box(6, 22, 156, 59, 30, tones.mid),
        box(4, 12, 160, 70, 35, "none", ink),
        mark,
        knob(knob_x, 45, 41, knob_tones),
    )


def bubbles():
    drop = "M56 133A66 66 0 1 1 88 133L72 162Z"
    yield "Bubble", document(
        144,
        170,
        group(path(drop, SHADE), at=(2, 6)),
        path(drop, down(WHITE, PAPER.mid), OUTLINE),
        disc(72, 69, 58, "none", GOLD.mid, 3),
        pivot="72 164",
    )
    yield "BubbleWide", document(
        128,
        112,
        box(3, 10, 122, 102, 34, SHADE),
        box(3, 3, 122, 101, 34, CREAM.light, OUTLINE),
        box(11, 11, 106, 85, 27, "none", CREAM.dark, 2),
        border="42 42 42 48",
    )
    yield "BubbleTail", document(
        56, 44, path("M3 2H53V8Q40 12 28 39Q16 12 3 8Z", CREAM.light), line("M3 8Q16 12 28 39Q40 12 53 8"), pivot="28 8"
    )


def finger():
    hand = (
        "M-15 15A15 15 0 0 1 15 15V66C18 52 41 54 42 72C48 60 68 64 68 82C76 72 92 78 92 96V122"
        "Q92 152 72 170H4Q-12 158-24 138L-48 104C-58 86-36 74-24 92L-15 104Z"
    )
    upright = (
        group(path(hand, SHADE), at=(2, 9))
        + path(hand, ball(WHITE, CREAM.light, CREAM.dark), OUTLINE, 5)
        + line("M15 66V88M42 72V92M68 82V98M-15 104V116")
        + line("M22 122V146M42 122V146M62 122V142", CREAM.dark)
        + box(-6, 164, 88, 32, 10, down(*TEAL), OUTLINE, 5)
        + "".join(path(diamond(x, 180, 8), GOLD.light) for x in (16, 38, 60))
    )
    return document(204, 204, group(upright, at=(20, 10), turn=-32), pivot="20 10")


def effects():
    yield "TapRing", document(
        160, 160, disc(80, 80, 68, "#ffffff20", "#f8c23c90", 18), disc(80, 80, 68, "none", WHITE, 8)
    )
    fade = down("#ffe27a00", "#ffe27aa0", CREAM.light)
    yield "Rays", document(
        800,
        800,
        around(400, 400, 10, path("M0 0L-48 -396H48Z", fade)),
        around(400, 400, 10, path("M0 0L-20 -330H20Z", fade), turn=18),
        disc(400, 400, 240, halo("#fff8e6e0", "#ffe27a00")),
        density=0.5,
    )
    yield "Glow", document(
        256, 256, disc(128, 128, 128, halo(WHITE, "#ffffffb0", "#ffffff40", "#ffffff00")), density=0.5
    )
    yield "Sparkle", document(
        64, 64, disc(32, 32, 24, halo("#ffe27ac0", "#ffe27a00")), path(twinkle(32, 32, 31), WHITE)
    )
    yield "Confetti", document(
        28, 36, path("M3 4Q14 0 22 3Q19 17 25 32Q14 36 6 33Q9 18 3 4Z", across(WHITE, "#dddddd"))
    )
    yield "Circle", document(256, 256, disc(128, 128, 127, WHITE))
    yield "RoundedBox", document(96, 96, box(0, 0, 96, 96, 32, WHITE), border="34 34 34 34")


def sheets():
    yield "Panel", panel(290, TEAL, down(CREAM.light, CREAM.mid), LAPIS.mid, NIGHT, "100 100 100 110")
    yield "PanelLapis", panel(290, LAPIS, down(LAPIS.mid, LAPIS.dark), TURQUOISE.dark, NIGHT, "100 100 100 110")
    yield "DialogueBox", panel(240, LAPIS, CREAM.light, TURQUOISE.dark, NIGHT, "100 100 100 110")
    yield "Inset", document(96, 96, well(96, 26, "#efdbae", "#d9bd86", "#c9a468"), border="36 36 36 36")
    yield "Field", document(96, 96, well(96, 22, WHITE, STONE.light, TURQUOISE.dark), border="34 34 34 34")
    yield "Card", card("#fffdf8", "#dfd3bc", "#8a6a48")
    yield "CardGold", card(down("#fff6cf", "#ffe596"), "#eaa92a", "#8a5614")
    yield "CardTurquoise", card(down("#e9fdf8", "#bdf0ea"), TURQUOISE.mid, "#14606f")
    yield "CardRose", card(down("#fff0f3", "#ffd3de"), ROSE.mid, "#8c3050")


def labels():
    yield "Ribbon", ribbon()
    yield "Header", header()
    yield "Pill", document(120, 80, slab(120, 80, 34, PAPER, OUTLINE, 5), border="42 0 42 0")
    plate = "M44 4H136Q154 4 158 22L176 38L158 54Q154 72 136 72H44Q26 72 22 54L4 38L22 22Q26 4 44 4Z"
    yield "NamePlate", document(
        180,
        80,
        group(path(plate, SHADE), at=(0, 7)),
        path(plate, down(AMBER.light, AMBER.mid), OUTLINE),
        line("M44 12H136", "#ffffffa0", 3),
        paired(90, path(diamond(30, 38, 7), LAPIS.mid)),
        border="50 0 50 0",
    )
    yield "Badge", document(60, 60, disc(30, 32, 28, SHADE), disc(30, 29, 26, ball(RED.light, RED.mid, RED.mid), WHITE))
    wing = (
        path("M4 24L200 21V27Z", GOLD.dark)
        + path(diamond(196, 24, 8), TEAL.mid)
        + line(
            "M272 24C256 24 250 8 236 9C222 10 226 22 236 18M272 24C256 24 250 40 236 39C222 38 226 26 236 30M208 24H216",
            GOLD.dark,
            3,
        )
    )
    yield "Divider", document(600, 48, paired(300, wing), rosette(300, 24, 22, OUTLINE))


def controls():
    for name, (tones, ink) in GLAZES.items():
        for state, sunk in (("", 0), ("Pressed", 8)):
            yield f"Button{name}{state}", document(
                144, 112, slab(144, 112, 32, tones, ink, sunk=sunk), glint(26, 22 + sunk), border="44 44 44 48"
            )
    for name, (tones, ink) in (("RoundButton", (PAPER, OUTLINE)), ("RoundButtonRed", GLAZES["Red"])):
        yield name, document(112, 120, slab(112, 120, 53, tones, ink, 8), glint(34, 24))
    yield "DockBar", dock_bar()
    for name, glaze in (("", "Turquoise"), ("Chosen", "Gold"), ("Locked", "Disabled")):
        yield f"DockButton{name}", dock_button(*GLAZES[glaze])
    yield "Tab", tab(*GLAZES["Lapis"])
    yield "TabChosen", tab(*GLAZES["Gold"])
    yield "BarTrack", document(80, 48, box(2, 2, 76, 44, 22, down("#5e3d20", "#96703f"), OUTLINE), border="24 0 24 0")
    for name, tones in (("", TEAL), ("Gold", AMBER), ("Green", GREEN)):
        yield f"BarFill{name}", bar_fill(tones)
    yield "SliderKnob", document(84, 88, knob(42, 41, 38, GOLD))
    yield "ToggleOn", toggle(TEAL, NIGHT, 123, GOLD, line("M30 51L41 62L61 39", WHITE, 8))
    yield "ToggleOff", toggle(GREY, OUTLINE, 45, STONE, disc(124, 51, 12, "none", STONE.light, 6))
    yield "Finger", finger()


def sprites():
    for family in (sheets, labels, controls, slots, bubbles, effects):
        for name, svg in family():
            yield f"ui/{name}", svg
