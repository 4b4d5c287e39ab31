"""Old pickup trucks, nose to the lower left. Their length runs along the isometric y axis."""

from _village_pen import document, dot, iso, line, oval, polygon, polyline, put, rod, shape, wash
from _village_props import block
from drawing.palette import BRICK, CREAM, GOLD, LAPIS, OUTLINE, RED, SHADOW, STONE, TURQUOISE, WOOD, Tones

HALF = 26
GLASS = "#aee6f0"
CHROME = "#eef1ee"
TYRE = "#3a3230"
PAINTS = (Tones("#6fb0f0", "#3c84d8", "#285fae"), Tones(RED.light, RED.mid, "#b0322d"),
          Tones(CREAM.light, "#f0dcae", "#d1b47c"))


def panel(front, back, colour, half=HALF):
    """A sheet across the truck between two (y, height) points of its profile."""
    return shape(polygon([iso(-half, *front), iso(half, *front), iso(half, *back), iso(-half, *back)]), colour,
                 width=2.2)


def on_side(art, x=HALF):
    """Lays flat art on the truck's flank: right is towards the tail, up is up."""
    return '<g transform="matrix(.866 -.5 0 1 {:.1f} {:.1f})">{}</g>'.format(*iso(x, 0), art)


def on_nose(art, y):
    return '<g transform="matrix(.866 .5 0 1 {:.1f} {:.1f})">{}</g>'.format(*iso(0, y), art)


def wheel(x):
    return dot(x, -11, 12, TYRE, OUTLINE) + dot(x, -11, 6.5, CHROME) + dot(x, -11, 2.5, STONE.dark)


def crates():
    return put(block(11, 11, 0, 24, WOOD, 2), *iso(-8, -42, 26)) + put(block(9, 10, 0, 17, WOOD, 2), *iso(10, -24, 26))


def bricks():
    return "".join(put(block(16, 7, 0, 9, BRICK, 1.6), *iso(0, y, height))
                   for height, ys in ((30, (-48, -33, -18)), (39, (-42, -27)))
                   for y in ys)


def carpets():
    return "".join(rod(polyline([iso(x, -56, height + 8), iso(x, -14, height)]), colour, 12)
                   + line(polyline([iso(x - 5, -44, height + 8), iso(x + 5, -44, height + 6)]), GOLD.light, 3)
                   for x, height, colour in ((-12, 36, LAPIS.mid), (10, 36, TURQUOISE.mid), (-1, 46, RED.mid)))


def truck(paint, load):
    art = "".join(wash(polygon([iso(-HALF, -54 - k), iso(HALF + 5 + k, -54 - k), iso(HALF + 5 + k, 52 + k),
                                iso(-HALF, 52 + k)]),
                       SHADOW, 0.13)
                  for k in (0, 4))
    art += on_side(wheel(-36), 6 - HALF) + panel((-6, 26), (-58, 26), WOOD.dark)
    art += (on_nose(shape("M-26 -26V-38H26V-26Z", paint.mid, width=2.2), -58)
            + on_side(shape("M6 -26V-38H58V-26Z", paint.dark, width=2.2), -HALF))
    art += on_side(rod("M12 -38V-50H56V-38M34 -38V-50", CREAM.light, 2, edge=1), -HALF) + load
    art += (panel((18, 64), (-6, 64), paint.light)
            + panel((28, 41), (18, 64), paint.mid)
            + panel((26.5, 44), (19.5, 60.5), GLASS, HALF - 4))
    art += line(polyline([iso(-12, 25, 47), iso(-4, 21, 58)]) + polyline([iso(-4, 25, 47), iso(1, 22, 55)]), "#fff",
                2.5)
    art += (panel((52, 38), (28, 41), paint.light)
            + panel((57, 33), (52, 38), paint.light)
            + line(polyline([iso(0, 32, 41), iso(0, 52, 38)]), paint.mid, 2.5))
    art += on_nose(shape("M-26 -33H26V-13H-26Z", paint.mid, width=2.2)
                   + shape("M-11 -29H11V-18H-11Z", TYRE, width=1.5)
                   + line("M-10 -26H10M-10 -22H10", CHROME, 1.5)
                   + dot(-18, -24, 5, GOLD.light, OUTLINE, 1.6)
                   + dot(18, -24, 5, GOLD.light, OUTLINE, 1.6)
                   + rod("M-26 -12H26", CHROME, 4, edge=1.6),
                   57)
    flank = (shape("M-57 -13V-33L-52 -38L-28 -41L-18 -64H6V-38H58V-13Z", paint.dark, width=2.4)
             + shape("M-23 -42L-16 -59H1V-42Z", "#7fc4d8", width=1.6)
             + line("M-52 -32H56", CREAM.light, 2.2)
             + line("M-24 -39V-17H6V-38", width=1.3)
             + line("M-4 -36h5", CHROME, 2)
             + "".join(shape(f"M{x - 16} -12a16 16 0 0 1 32 0Z", paint.mid, width=1.8) + wheel(x) for x in (-36, 34))
             + rod("M12 -38V-50H56V-38M34 -38V-50", CREAM.light, 2, edge=1))
    return art + on_side(flank) + oval(*iso(HALF + 5, 26, 46), 2.6, 3.6, CHROME, OUTLINE, 1.4)


def sprites():
    for number, (paint, load) in enumerate(zip(PAINTS, (crates, bricks, carpets)), 1):
        yield f"village/Car{number}", document((-80, -100, 166, 150), truck(paint, load()), density=1.2)
