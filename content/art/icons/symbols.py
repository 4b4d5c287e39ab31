"""The 128 x 128 icons of buttons, tabs and notices. Each is outlined so that it reads on paper and on tile."""

from drawing.flat import (
    WHITE,
    across,
    around,
    ball,
    box,
    cord,
    disc,
    document,
    down,
    flipped,
    group,
    line,
    oval,
    paired,
    path,
)
from drawing.ornament import arch, blossom, diamond, petal, rosette, star, twinkle
from drawing.palette import ADOBE, BRICK, CREAM, GOLD, LAPIS, LEAF, OUTLINE, RED, ROSE, STONE, TURQUOISE, WOOD, Tones

INK = OUTLINE
SHINE = "#ffffffa0"
GREEN = Tones(LEAF.light, LEAF.mid, "#3f9140")
STEEL = Tones("#f0f5f8", "#bccad4", "#8496a6")
PAPER = down(WHITE, CREAM.mid)


def token(tones):
    """A round glazed ground for a white sign."""
    return disc(64, 64, 54, ball(*tones), INK) + disc(64, 64, 46, "none", "#ffffff60", 3)


def corner_mark(*parts):
    """Another icon, shrunk into the lower right corner."""
    return group(*parts, at=(58, 58), scale=0.55)


def arrow_up(tones):
    return path("M64 10L114 64H88V110Q88 116 82 116H46Q40 116 40 110V64H14Z", down(*tones), INK) + line(
        "M32 56L64 22M49 66V104", SHINE
    )


def tick(colour):
    return cord("M24 68L52 96L104 34", colour, 20)


def crate():
    """An open crate that holds a sack, a jar and a pomegranate."""
    sack = path("M28 28L22 12Q36 16 50 10L46 28C66 42 62 70 62 70H16C10 50 14 38 28 28Z", ball(*CREAM), INK)
    slats = "".join(box(14, y, 100, 19, 2, down(*WOOD[:2]), INK, 3) for y in (62, 81, 100))
    post = box(9, 58, 18, 62, 4, across(*WOOD[:2]), INK) + disc(18, 69, 2.5, INK) + disc(18, 109, 2.5, INK)
    return (
        sack
        + cord("M28 29H46", RED.mid, 2)
        + group(vase(), at=(48, 2), scale=0.66)
        + disc(62, 54, 16, ball(*RED), INK, 3)
        + slats
        + paired(64, post)
        + path(star(64, 90, 19), GOLD.mid, INK, 3)
        + disc(64, 90, 7, LAPIS.mid)
    )


def coin(x, y, radius):
    return (
        disc(x, y, radius, ball(*GOLD), INK)
        + path(star(x, y, radius * 0.64), GOLD.dark)
        + disc(x, y, radius * 0.24, GOLD.light)
    )


def letter_tile(x, y, turn, face, letter):
    return group(
        box(-31, -27, 62, 62, 13, ADOBE.dark, INK), box(-31, -31, 62, 59, 13, face, INK), letter, at=(x, y), turn=turn
    )


def word_game():
    alef = line("M0 -8V18M-11 -14Q-7 -21 0 -18Q7 -15 12 -20", LAPIS.dark, 6)
    beh = line("M-18 -11Q-24 5 -2 5Q24 5 18 -13", LAPIS.mid, 7) + path(diamond(0, 17, 6), LAPIS.mid)
    return letter_tile(88, 42, 10, down(GOLD.light, GOLD.mid), alef) + letter_tile(42, 82, -9, PAPER, beh)


def tasks():
    rows = "".join(line(f"M34 {y}H66", WOOD.mid, 6) + line(f"M77 {y}l6 6l11 -13", GREEN.dark, 6) for y in (48, 70))
    return (
        box(16, 14, 96, 106, 12, down(*WOOD[:2]), INK)
        + box(25, 25, 78, 86, 5, PAPER, INK, 3)
        + rows
        + line("M44 92H66", WOOD.mid, 6)
        + disc(85, 92, 7, "none", WOOD.mid)
        + path("M42 32V20Q56 18 64 6Q72 18 86 20V32Z", down(*TURQUOISE), INK)
    )


def shop():
    awning = "".join(
        path(
            f"M{22 + 16.8 * n} 16h16.8L{30.4 + 22.4 * n} 46v6a11.2 11.2 0 0 1 -22.4 0v-6Z",
            CREAM.light if n % 2 else down(RED.light, RED.mid),
            INK,
            3.5,
        )
        for n in range(5)
    )
    fruit = "".join(
        disc(x, 82, 9, ball(*tones), INK, 3) for x, tones in ((40, RED), (56, RED), (73, GOLD), (89, GREEN))
    )
    return (
        box(20, 44, 88, 50, 0, WOOD.dark, INK)
        + fruit
        + box(17, 86, 94, 32, 4, down(*WOOD[:2]), INK)
        + "".join(path(diamond(x, 104, 8), TURQUOISE.mid, INK, 2) for x in (38, 64, 90))
        + box(11, 84, 106, 9, 4, WOOD.light, INK, 3)
        + awning
    )


def gear():
    tooth = "M-12 -38L-9 -55H9L12 -38Z"
    return (
        around(64, 64, 8, path(tooth, INK, INK, 8))
        + disc(64, 64, 45, INK)
        + around(64, 64, 8, path(tooth, WOOD.light))
        + disc(64, 64, 41, ball(WOOD.light, WOOD.light, WOOD.mid))
        + disc(64, 64, 29, "none", WOOD.dark, 3)
        + disc(64, 64, 17, ball(*TURQUOISE), INK)
    )


def clock():
    return (
        token(TURQUOISE)
        + disc(64, 64, 41, PAPER, INK, 3)
        + around(64, 64, 12, line("M0 -35V-31", WOOD.mid, 3))
        + line("M64 38V64L82 75", INK, 7)
        + disc(64, 64, 6, RED.mid)
    )


def warning():
    return (
        path("M55 17Q64 4 73 17L119 99Q125 114 109 114H19Q3 114 9 99Z", down(GOLD.light, GOLD.mid), INK)
        + line("M64 44V76", INK, 13)
        + disc(64, 96, 7.5, INK)
    )


def alert():
    return disc(64, 64, 54, ball(*RED), INK, 7) + line("M64 34V68", WHITE, 17) + disc(64, 94, 10, WHITE)


def mosque():
    minaret = (
        box(9, 40, 15, 78, 0, across(*ADOBE), INK, 3)
        + path(arch(16.5, 22, 15, 40), TURQUOISE.mid, INK, 3)
        + box(5, 39, 23, 9, 3, LAPIS.mid, INK, 3)
    )
    return (
        line("M64 6V18", GOLD.dark, 5)
        + path("M38 68C20 42 48 32 64 14C80 32 108 42 90 68Z", ball(*TURQUOISE), INK)
        + box(22, 78, 84, 40, 0, down(*ADOBE[:2]), INK)
        + box(37, 64, 54, 54, 2, LAPIS.mid, INK)
        + path(arch(64, 76, 30, 118), LAPIS.dark, GOLD.mid, 3)
        + line("M37 118H91")
        + paired(64, minaret)
    )


def home():
    return (
        box(80, 16, 28, 50, 0, across(*ADOBE[:2]), INK)
        + line("M89 28V46M99 28V46")
        + box(76, 12, 36, 8, 2, ADOBE.light, INK, 3)
        + path("M22 60C22 22 76 22 76 60Z", ball(*ADOBE), INK)
        + box(14, 60, 100, 56, 3, down(*ADOBE[:2]), INK)
        + box(10, 56, 108, 9, 3, ADOBE.light, INK, 3)
        + path(arch(46, 73, 32, 116), TURQUOISE.mid, INK)
        + line("M46 76V114", INK, 2)
        + path(arch(89, 75, 22, 102), GOLD.mid, INK, 3)
        + line("M89 76V102M79 90H99", INK, 2)
    )


def truck():
    wheels = "".join(disc(x, 96, 15, "#4a4340", INK) + disc(x, 96, 6, STONE.light) for x in (34, 96))
    return (
        box(72, 36, 40, 30, 4, down(*WOOD[:2]), INK)
        + line("M74 49H110", WOOD.dark, 3)
        + path("M6 94V72Q6 62 20 60L32 32H66V62H122V94Z", down(*LAPIS[:2]), INK)
        + path("M30 60L38 40H57V60Z", TURQUOISE.light, INK, 3)
        + line("M72 72H114", SHINE, 3)
        + disc(13, 73, 5, GOLD.light)
        + wheels
    )


def gift():
    bow = path("M64 40C50 4 18 12 30 32Q38 42 64 40Z", down(*GOLD), INK)
    return (
        box(22, 58, 84, 60, 6, down(*TURQUOISE[1:]), INK)
        + paired(64, bow)
        + box(14, 40, 100, 24, 6, down(*TURQUOISE[:2]), INK)
        + box(53, 40, 22, 78, 2, down(*GOLD), INK)
        + paired(64, blossom(38, 91, 9))
    )


def vase():
    return (
        path(
            "M46 10H82Q72 28 78 38C116 56 104 98 80 110L84 119H44L48 110C24 98 12 56 50 38Q56 28 46 10Z",
            ball(*TURQUOISE),
            INK,
        )
        + path("M27 62Q64 72 101 62Q104 76 98 88Q64 98 30 88Q24 76 27 62Z", LAPIS.mid, INK, 3)
        + "".join(blossom(x, y, 8) for x, y in ((42, 78), (64, 80), (86, 78)))
        + line("M52 34H76", GOLD.light)
    )


def brush():
    return group(
        path("M-6 -60Q0 -68 6 -60L9 4H-9Z", across(*WOOD), INK),
        box(-11, 0, 22, 16, 3, across(*GOLD), INK),
        path("M-11 16C-24 40 -4 44 -4 62C18 48 20 30 11 16Z", down(*ROSE), INK),
        at=(74, 60),
        turn=36,
    )


def sun():
    return around(64, 64, 12, path(petal(26, 60, 18), GOLD.dark, INK, 3)) + disc(
        64, 64, 33, ball(GOLD.light, GOLD.light, GOLD.mid), INK
    )


def signs():
    """Plain signs for buttons."""
    chevron = cord("M80 22L38 64L80 106", CREAM.light, 20)
    wedge = path("M12 26L66 64L12 102Z", down(*GOLD), INK, 5)
    swoop = "M12 52Q24 16 78 22V8L116 34L78 60V46Q40 40 12 52Z"
    return {
        "Close": cord("M32 32L96 96M96 32L32 96", CREAM.light, 20),
        "Back": path("M8 54L54 14V38C104 36 126 70 112 114C104 82 84 70 54 72V94Z", down(*TURQUOISE), INK, 5),
        "ArrowLeft": chevron,
        "ArrowRight": flipped(64, chevron),
        "Plus": cord("M64 24V104M24 64H104", CREAM.light, 22),
        "Minus": cord("M24 64H104", CREAM.light, 22),
        "Check": tick(LEAF.mid) + line("M22 63L30 71M56 82L101 30", "#ffffff70"),
        "Play": path("M30 22Q30 10 42 17L108 56Q118 64 108 72L42 111Q30 118 30 106Z", PAPER, INK, 5),
        "Skip": group(wedge, at=(50, 0)) + wedge,
        "Exchange": path(swoop, down(*GREEN), INK) + group(path(swoop, down(*GOLD), INK), at=(128, 128), turn=180),
        "Download": cord("M18 86V110H110V86", WOOD.light, 10)
        + group(arrow_up(TURQUOISE), at=(112, 102), turn=180, scale=0.75),
        "Info": token(LAPIS) + line("M64 60V94", WHITE, 15) + disc(64, 36, 9, WHITE),
    }


def notices():
    """What floats over a base or heads a message."""
    return {
        "Upgrade": arrow_up(GREEN),
        "UpgradeHint": token(GREEN) + group(arrow_up(Tones(WHITE, WHITE, CREAM.mid)), at=(22, 19), scale=0.66),
        "UpgradePermission": (
            path(star(64, 64, 61), ball(*GOLD), INK)
            + disc(64, 64, 39, ball(*LAPIS), INK, 3)
            + group(arrow_up(GOLD), at=(32, 30), scale=0.5)
        ),
        "Ready": token(GREEN) + group(tick(WHITE), at=(22, 22), scale=0.66),
        "Warning": warning(),
        "StoreroomFull": group(crate(), scale=0.92) + corner_mark(alert()),
        "NoInternet": (
            cord("M14 44Q64 0 114 44M32 66Q64 38 96 66", STEEL.mid, 12)
            + disc(60, 92, 13, STEEL.mid, INK)
            + corner_mark(disc(64, 64, 54, ball(*RED), INK, 7), line("M44 44L84 84M84 44L44 84", WHITE, 15))
        ),
        "Lock": (
            cord("M40 58V40C40 8 88 8 88 40V58", STEEL.mid, 11)
            + box(20, 54, 88, 64, 14, down(*GOLD), INK)
            + line("M31 65H97", SHINE)
            + disc(64, 82, 9, INK)
            + line("M64 84V102", INK, 8)
        ),
        "Clock": clock(),
    }


def things():
    """Pages, places and tools."""
    return {
        "Tasks": tasks(),
        "Inventory": crate(),
        "WordGame": word_game(),
        "Shop": shop(),
        "Settings": gear(),
        "Home": home(),
        "Mosque": mosque(),
        "Truck": truck(),
        "Gift": gift(),
        "Decorate": rosette(46, 50, 42, INK) + group(brush(), at=(10, 6)),
        "Collection": (
            path(arch(64, 6, 104, 116), down(*ADOBE[:2]), INK)
            + path(arch(64, 18, 82, 112), LAPIS.dark, INK, 3)
            + group(
                path("M36 14H92V40Q92 74 70 80V98H88V114H40V98H58V80Q36 74 36 40Z", across(*GOLD), INK, 5),
                paired(64, line("M36 26Q10 26 20 48Q26 60 40 60", GOLD.mid, 7)),
                at=(24, 38),
                scale=0.62,
            )
            + box(6, 108, 116, 12, 4, WOOD.mid, INK)
        ),
        "Sound": (
            path("M10 46H32L66 16V112L32 82H10Z", down(*TURQUOISE), INK)
            + line("M32 48V80", INK, 3)
            + cord("M82 48Q92 64 82 80M98 30Q124 64 98 98", GOLD.mid, 6)
        ),
        "Music": (
            path("M42 26L112 10V88H102V38L52 50V100H42Z", down(*TURQUOISE), INK)
            + oval(33, 101, 19, 15, ball(*TURQUOISE), INK)
            + oval(93, 89, 19, 15, ball(*TURQUOISE), INK)
        ),
        "Star": (path(star(64, 69, 60, 5, 0.52), ball(*GOLD), INK) + path(star(64, 69, 36, 5, 0.52), "#fff3b890")),
        "Go": (
            oval(64, 112, 32, 10, LEAF.mid, INK, 3)
            + path("M64 112C44 86 26 70 26 46A38 38 0 0 1 102 46C102 70 84 86 64 112Z", ball(*RED), INK)
            + disc(64, 46, 16, CREAM.light, INK)
        ),
        "Sell": (
            path("M44 38L32 12Q56 20 80 12L68 38C112 62 108 116 56 116C4 116 0 62 44 38Z", ball(*WOOD), INK)
            + cord("M43 39H69", RED.mid, 5)
            + coin(92, 92, 28)
        ),
        "Wrench": group(
            path(
                "M-11 -58V-34H11V-58C38 -46 34 -14 11 -6V52A11 11 0 0 1 -11 52V-6C-34 -14 -38 -46 -11 -58Z",
                across(*STEEL),
                INK,
            ),
            box(-13, 12, 26, 52, 12, across(*RED), INK),
            at=(66, 62),
            turn=42,
        ),
    }


def tabs():
    """The inventory's categories and the kinds of task."""
    squares = ((12, 12, RED), (68, 12, GOLD), (12, 68, GREEN), (68, 68, TURQUOISE))
    bricks = ((8, 84), (65, 84), (36, 55), (22, 26))
    return {
        "All": "".join(
            box(x, y, 48, 48, 12, down(*tones[:2]), INK) + path(star(x + 24, y + 24, 14), SHINE)
            for x, y, tones in squares
        ),
        "Food": (
            line("M46 30Q38 20 46 10M66 26Q58 16 66 6M86 30Q78 20 86 10", STONE.mid, 5)
            + path("M20 68C26 26 102 26 108 68Z", PAPER, INK)
            + oval(64, 47, 18, 8, GOLD.mid)
            + path("M10 66H118Q116 100 86 110V118H42V110Q12 100 10 66Z", ball(*TURQUOISE), INK)
            + "".join(path(diamond(x, 86, 9), LAPIS.mid) for x in (38, 64, 90))
        ),
        "Plant": (
            cord("M64 106Q60 80 68 56", LEAF.mid, 6)
            + path("M66 62C60 24 88 10 118 12C120 44 102 66 66 62Z", ball(*GREEN), INK)
            + path("M60 78C62 46 38 34 10 38C10 66 28 82 60 78Z", ball(*GREEN), INK)
            + line("M74 54L102 26M52 71L26 50", SHINE, 3)
            + path("M24 118Q32 96 64 96Q96 96 104 118Z", down(*WOOD[1:]), INK)
        ),
        "Material": "".join(
            box(x, y, 55, 29, 5, down(*tones[:2]), INK) + line(f"M{x + 9} {y + 8}h26", "#ffffff70", 3)
            for (x, y), tones in zip(bricks, (BRICK, STONE, BRICK, WOOD))
        ),
        "Product": vase(),
        "Main": (
            path("M34 70L22 122L46 112L60 124L64 80Z", RED.mid, INK)
            + path("M94 70L106 122L82 112L68 124L64 80Z", RED.mid, INK)
            + rosette(64, 54, 49, INK)
        ),
        "Side": (
            box(56, 8, 16, 112, 5, across(*WOOD), INK)
            + path("M26 20H98L118 37L98 54H26Z", down(*TURQUOISE[:2]), INK)
            + path("M102 62H30L10 79L30 96H102Z", down(*WOOD[:2]), INK)
            + line("M40 37H90M38 79H88", SHINE, 5)
        ),
        "Daily": (
            box(14, 18, 100, 100, 14, PAPER, INK)
            + path("M14 46V32Q14 18 28 18H100Q114 18 114 32V46Z", RED.mid, INK)
            + cord("M40 12V28M88 12V28", STONE.light, 5)
            + group(sun(), at=(31, 49), scale=0.52)
        ),
        "Event": (
            path("M34 20C32 50 56 54 56 64S32 78 34 108H94C96 78 72 74 72 64S96 50 94 20Z", "#dff7fa", INK)
            + path("M44 40H84Q76 52 64 62Q52 52 44 40ZM39 106Q46 88 64 82Q82 88 89 106Z", ROSE.mid)
            + line("M64 60V84", ROSE.mid, 3)
            + box(24, 8, 80, 14, 6, down(*GOLD), INK)
            + box(24, 106, 80, 14, 6, down(*GOLD), INK)
            + path(twinkle(110, 58, 15), GOLD.mid, INK, 2)
            + path(twinkle(17, 72, 12), GOLD.mid, INK, 2)
        ),
    }


def sprites():
    for name, drawing in (signs() | notices() | things() | tabs()).items():
        yield f"icons/{name}", document(128, 128, drawing)
