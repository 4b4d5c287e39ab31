"""What people have built between the bases. Each prop stands on the origin."""

import math

from _village_flora import GREEN, foliage, tuft
from _village_pen import (between, dot, gradient, iso, line, oval, polygon, polyline, put, ring, rod, shadow, shape,
                          wash, within)
from drawing.palette import (ADOBE, BRICK, CREAM, GOLD, LAPIS, OUTLINE, RED, SHADOW, SOIL, STONE, TURQUOISE, WATER,
                             WOOD)

GRADIENTS = gradient("adobe", ADOBE) + gradient("straw", GOLD) + gradient("clay", BRICK) + gradient("stone", STONE)


def slab(x, y, height):
    """A level rectangle about the origin, reaching x and y along the isometric axes."""
    return polygon([iso(-x, -y, height), iso(x, -y, height), iso(x, y, height), iso(-x, y, height)])


def block(x, y, low, high, tones, width=2.5):
    left = polygon([iso(-x, y, low), iso(x, y, low), iso(x, y, high), iso(-x, y, high)])
    right = polygon([iso(x, -y, low), iso(x, y, low), iso(x, y, high), iso(x, -y, high)])
    return "".join(shape(face, tone, width=width) for face, tone in zip((slab(x, y, high), left, right), tones))


def hoop(radius, height):
    """The near half of a level circle."""
    return f"M{-radius} {-height}A{radius} {radius * 0.45} 0 0 0 {radius} {-height}"


def drum(bottom, top, low, high, fill="url(#adobe)"):
    return (shape(f"{hoop(bottom, low)}L{top} {-high}H{-top}Z", fill)
            + oval(0, -high, top, top * 0.45, ADOBE.light, OUTLINE, 3))


def arch(x, y, half, height, fill):
    return shape(f"M{x - half} {y}v{-height * 0.55}q0 {-height * 0.3} {half} {-height * 0.45}"
                 f"q{half} {height * 0.15} {half} {height * 0.45}V{y}Z", fill, width=2)


def brick_patches(rng, x, y, rx, ry, count):
    spots = (within(rng, x, y, rx, ry) for _ in range(count))
    return line("".join(f"M{a:.0f} {b:.0f}h8m3 0h7m-13 6h8" for a, b in spots), BRICK.mid, 3.5, 0.5)


def pigeon_tower(rng):
    art = shadow(45, 10, 115, 42) + drum(70, 54, 0, 165) + brick_patches(rng, -8, -45, 42, 45, 9)
    art += line(hoop(57, 118), CREAM.light, 14) + line(hoop(58, 106), RED.mid, 4) + line(hoop(56, 130), RED.mid, 4)
    art += (drum(55, 60, 158, 176)
            + drum(29, 26, 178, 226)
            + shape("M-24 -228C-22 -262 22 -262 24 -228Q0 -214 -24 -228Z", "url(#adobe)"))
    for radius, height, count in ((57, 167, 9), (27, 208, 5), (28, 192, 5)):
        for angle in (math.pi * (i + 0.5) / count for i in range(count)):
            art += oval(radius * 0.95 * math.cos(angle), radius * 0.45 * math.sin(angle) - height, 2.6, 4, OUTLINE)
    return art + arch(-18, 29, 14, 48, TURQUOISE.dark) + put(tuft(rng), 30, 32, 1.3)


def wind_catcher():
    slits = "".join(polyline([iso(*spot, 88), iso(*spot, 118)])
                    for along in (-7, 0, 7)
                    for spot in ((along, 14), (14, along)))
    return block(14, 14, 0, 126, ADOBE) + line(slits, OUTLINE, 3) + block(17, 17, 126, 133, ADOBE)


def cistern(rng):
    art = shadow(35, 12, 150, 58) + put(wind_catcher(), 92, -22) + put(wind_catcher(), -92, -22) + drum(96, 96, 0, 32)
    art += shape(f"{hoop(86, 34)}C84 -110 36 -160 0 -172C-36 -160 -84 -110 -86 -34Z", "url(#adobe)")
    art += "".join(line(hoop(r, h), ADOBE.dark, 2.5, 0.7)
                   for r, h in ((82, 58), (75, 82), (64, 106), (48, 130), (27, 152)))
    porch = arch(0, 0, 21, 58, TURQUOISE.mid) + arch(0, 0, 14, 48, "#3a2615")
    return (art + dot(0, -176, 7, TURQUOISE.mid, OUTLINE) + brick_patches(rng, 20, -50, 45, 40, 7)
            + put(block(32, 16, 0, 68, ADOBE) + f'<g transform="matrix(.866 .5 0 1 -14 8)">{porch}</g>', -48, 42))


def qanat_mound(rng):
    return (shadow(12, 6, 62, 28)
            + shape("M-52 2Q-40 -10 -29 -24H29Q40 -10 52 2C40 30 -40 30 -52 2Z", "url(#adobe)", width=2.5)
            + oval(0, -23, 30, 14, ADOBE.light, OUTLINE)
            + oval(0, -22, 19, 8, SOIL.dark)
            + oval(2, -20, 13, 5, "#2e1d10")
            + line("M-26 -6l-7 11M-6 -2l-2 14M18 -3l5 12", ADOBE.dark, 2)
            + put(tuft(rng), -38, 18))


def qanat_mouth(rng):
    return (shape("M-62 6C-60 -84 60 -84 62 6Z", "url(#stone)")
            + line("M-52 -22l22 8M-32 -48l14 16M0 -60v18M32 -48l-14 16M52 -22l-22 8", STONE.dark, 2)
            + arch(0, 6, 24, 48, "#23383c")
            + wash("M-20 -4H20L12 14H-12Z", WATER.mid)
            + put(tuft(rng), -48, 10, 1.4))


def flowerpot(rng):
    blooms = "".join(dot(x, y, 3.8, RED.mid, RED.dark, 1) for x, y in ring(rng, 0, -29, 9, 6, 4))
    return (shape("M-7 0L-10 -16H10L7 0Q0 4 -7 0Z", "url(#clay)", width=2)
            + foliage(rng, [(0, -25, 11, 9)], GREEN)
            + blooms)


def fountain(rng):
    def octagon(radius, height):
        return [(radius * math.cos(a), radius * 0.577 * math.sin(a) - height)
                for a in (math.tau * (i + 0.5) / 8 for i in range(8))]

    art = shadow(12, 7, 100, 56)
    foot, rim = octagon(84, 0), octagon(84, 18)
    for i, tone in zip((-1, 0, 1, 2, 3), (LAPIS.dark, LAPIS.dark, LAPIS.mid, LAPIS.light, LAPIS.light)):
        art += shape(polygon([foot[i], foot[i + 1], rim[i + 1], rim[i]]), tone, width=2.5)
        for along in (0.2, 0.5, 0.8):
            x, y = between(foot[i], foot[i + 1], along)
            art += wash(f"M{x:.0f} {y - 14:.0f}l4 5l-4 5l-4 -5Z", GOLD.light)
    art += shape(polygon(rim), STONE.light) + shape(polygon(octagon(69, 18)), TURQUOISE.dark, width=2)
    art += (wash(polygon(octagon(64, 15)), WATER.mid)
            + oval(0, -15, 40, 20, "none", WATER.light)
            + oval(0, -15, 24, 11, WATER.light))
    art += "".join(put(wash("M-7 0Q0 -6 5 0l5 -4v8l-5 -4Q0 6 -7 0Z", "#f26a30"), x, y, 1, turn)
                   for x, y, turn in ((-40, -8, 25), (34, -2, -25)))
    art += (rod("M0 -16V-38", STONE.mid, 8)
            + shape("M-20 -44Q0 -20 20 -44Z", "url(#stone)", width=2)
            + oval(0, -44, 20, 7, WATER.light, OUTLINE))
    art += line("M0 -45V-74M0 -58Q-20 -92 -31 -28M0 -58Q20 -92 31 -28M0 -60Q-9 -84 -14 -48M0 -60Q9 -84 14 -48",
                "#f2feff", 2.6, 0.9)
    return art + "".join(put(flowerpot(rng), x, y) for x, y in ((-92, 18), (92, 18), (-46, 55), (46, 55)))


def tea_bench(rng):
    art = (shadow(12, 6, 86, 40)
           + "".join(put(block(3, 3, 0, 24, WOOD, 2), *iso(x, y)) for x, y in ((-48, 26), (48, 26), (48, -26))))
    art += "".join(rod(polyline([iso(x, -30, 28), iso(x, -30, 56)]), WOOD.mid, 3) for x in range(-50, 51, 20))
    art += rod(polyline([iso(-52, -30, 56), iso(52, -30, 56)]), WOOD.light, 4) + block(54, 32, 20, 28, WOOD)
    for x, y, colour in ((48, 27, RED.dark), (43, 22, GOLD.light), (40, 19, RED.mid), (16, 10, LAPIS.mid),
                         (7, 4, CREAM.light)):
        art += wash(slab(x, y, 29), colour)
    art += rod(polyline([iso(-40, -14, 37), iso(-40, 14, 37)]), TURQUOISE.mid, 14)
    samovar = (shape("M-8 0L-3 -7C-17 -12 -14 -30 -7 -30H7C14 -30 17 -12 3 -7L8 0Z", "url(#straw)", width=2)
               + oval(0, -36, 7, 6, CREAM.light, OUTLINE) + line("M-7 -36l-5 -4M-11 -15h-6v4", width=2))
    return (art
            + put(samovar, *iso(32, -8, 29))
            + "".join(rod(f"M{x} -12v-5", BRICK.dark, 4, CREAM.light, 1) for x in (4, 15)))


def haystack(rng):
    straws = (within(rng, 0, -28, 32, 30) for _ in range(30))
    return (shadow(18, 5, 62, 24)
            + rod("M0 -70V-94", WOOD.mid, 3)
            + shape("M-46 0C-50 -40 -22 -72 0 -78C22 -72 50 -40 46 0C30 22 -30 22 -46 0Z", "url(#straw)")
            + line("".join(f"M{x:.0f} {y:.0f}l{x / 9:.0f} 10" for x, y in straws), "#b9821a", 1.6, 0.7)
            + line(hoop(35, 42), WOOD.dark, 3)
            + line("M-54 10l12 -3M-30 20l9 -4M36 17l12 3M8 22l10 -2", GOLD.light, 2.5))


def cart(rng):
    melons = "".join(oval(x, y, 11, 9, "#3f9140", OUTLINE)
                     + line(f"M{x - 8} {y - 1}q8 -7 16 0M{x - 7} {y + 4}q7 -4 14 0", "#b5e07c", 1.8)
                     for x, y in ((-12, -48), (6, -44), (-16, -39), (1, -34), (17, -36), (-2, -54)))
    wheel = (dot(0, 0, 17, "none", OUTLINE, 8)
             + line("M-16 0H16M0 -16V16M-11 -11L11 11M11 -11L-11 11", WOOD.dark, 2.5)
             + dot(0, 0, 17, "none", WOOD.light, 3.5))
    return (shadow(14, 6, 56, 22)
            + rod("M34 -16L66 14M12 -4L44 26", WOOD.light, 3)
            + block(30, 18, 16, 34, WOOD)
            + melons
            + f'<g transform="matrix(.866 .5 0 1 -19 -5)">{wheel}</g>')


def jars(rng):
    def jar(fill):
        return (shape("M-8 0C-24 -18 -17 -32 -6 -36L-8 -43H8L6 -36C17 -32 24 -18 8 0Q0 4 -8 0Z", fill, width=2.5)
                + oval(0, -43, 8, 3, SOIL.dark, OUTLINE) + line("M-14 -24q14 8 28 0", CREAM.light, 2.5))

    return shadow(12, 3, 40, 14) + put(jar("url(#clay)"), -8, -2) + put(jar(TURQUOISE.mid), 16, 7, 0.72)


def lantern(rng):
    return (shadow(14, 3, 26, 8)
            + block(6, 6, 0, 10, STONE, 2)
            + rod("M0 -10V-84M-3 -78H20", WOOD.dark, 4)
            + line("M17 -78v8", width=2)
            + shape("M9 -64H25L23 -46H11Z", GOLD.light, width=2)
            + shape("M7 -64L17 -73L27 -64Z", TURQUOISE.mid, width=2)
            + oval(17, -54, 2.5, 4, "#fff"))


def beehive(rng):
    return (shadow(8, 2, 30, 11) + shape("M-19 0C-24 -48 24 -48 19 0Q0 11 -19 0Z", "url(#straw)", width=2.5)
            + line(hoop(18, 11) + hoop(16, 21) + hoop(11, 30), WOOD.mid, 1.6) + oval(-4, -1, 4, 4, OUTLINE))


def footbridge(rng):
    return "".join(shape(f"M{x} -36h14l-3 68h-14Z", WOOD.dark, width=2)
                   + shape(f"M{x} -39h14l-3 66h-14Z", rng.choice(WOOD[:2]), width=2)
                   for x in range(-34, 36, 14))


def wall(rng, run, drop):
    """A mud wall with a brick coping, from the origin to (run, drop)."""
    face = ADOBE.mid if drop > 0 else "#c99858"
    art = wash(polygon([(0, 0), (run, drop), (run + 26, drop + 10), (20, 16)]), SHADOW, 0.2)
    art += shape(polygon([(0, 0), (run, drop), (run, drop - 36), (0, -36)]), face)
    bricks = brick_patches(rng, run / 2 - 8, -16, run / 2 - 16, 7, int(run / 30))
    art += f'<g transform="skewY({math.degrees(math.atan2(drop, run)):.0f})">{bricks}</g>'
    art += rod(f"M0 -38l{run} {drop}", ADOBE.light, 9, edge=2.5)
    art += "".join(put(block(9, 9, 0, 46, ADOBE) + block(11, 11, 46, 51, BRICK, 2), run * k, drop * k) for k in (0, 1))
    return art + "".join(put(tuft(rng), run * k, drop * k + 6, 1.1) for k in (0.2, 0.45, 0.8))
