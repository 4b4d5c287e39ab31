"""Leaves, flowers and woven patterns that goods and decorations share."""

from .easel import around, ball, scallop, star
from .palette import CREAM, GOLD, LAPIS, LEAF, RED, TURQUOISE, Tones

WHITE = Tones("#ffffff", "#f7f3ea", "#cfc8c4")
VIOLET = Tones("#d9b3fa", "#a46be0", "#653aa6")
STEEL = Tones("#f2f6f8", "#b4c0c8", "#6f7d8a")
CRUST = Tones("#fbd88c", "#e5a24a", "#ab6226")
MADDER = Tones("#dc4a44", "#b82a34", "#861c2a")


def leaf(e, x, y, turn, length, paint=LEAF, girth=.36, line=1, vein=None):
    """A pointed leaf or petal that grows upward from (x, y) before it is turned."""
    w = length * girth
    with e.at(x, y, turn):
        e.path(f"M0,0C{-w},{-length * .2} {-w},{-length * .7} 0,{-length}C{w},{-length * .7} {w},{-length * .2} 0,0Z",
               paint, line=line)
        if vein:
            e.stroke(f"M0,{-length * .1}V{-length * .72}", vein, length * .045)


def blossom(e, x, y, r, tones, heart=GOLD.light, petals=5, line=.6):
    e.path(scallop(x, y, r * .8, r * .8, petals), ball(tones), line=line)
    e.disc(x, y, r * .3, heart, line=0)


def lozenge(e, x, y, rx, ry, *colours):
    """Diamonds within one another, the outermost first."""
    for i, colour in enumerate(colours):
        k = 1 - i / len(colours)
        e.poly(around(4, rx * k, ry * k, x, y), colour, line=0)


def medallion_rug(e, w, h, field=MADDER, border=LAPIS.dark):
    """A medallion carpet around the origin, `w` by `h` to each side."""
    band = min(w, h) * .27
    e.rect(-w, -h, 2 * w, 2 * h, border)
    x, y = w - band / 2, h - band / 2
    e.stroke(f"M{-x},{-y}H{x}V{y}H{-x}Z", GOLD.light, band * .42, dash=f".1 {band * .8}")
    x, y = w - band, h - band
    e.rect(-x, -y, 2 * x, 2 * y, field, line=0)
    for sx, sy in ((1, 1), (1, -1), (-1, 1), (-1, -1)):
        e.path(f"M{sx * x},{sy * y}h{-sx * x * .55}q0,{-sy * y * .36} {sx * x * .55},{-sy * y * .42}Z",
               TURQUOISE.mid, line=0)
    e.stroke(f"M{-x},{-y}H{x}V{y}H{-x}Z", CREAM.mid, band * .2)
    r = min(x, y) * .68
    e.dots(around(12, x * .8, y * .68), band * .15, GOLD.light)
    lozenge(e, 0, 0, x * .55, y * .88, GOLD.mid)
    e.poly(star(0, 0, r, r * .76), CREAM.light, line=0)
    e.poly(star(0, 0, r * .72, r * .52), border, line=0)
    e.disc(0, 0, r * .27, GOLD.mid, line=0)


def flat_weave(e, w, h):
    """A striped flat weave around the origin, `w` by `h` to each side."""
    e.rect(-w, -h, 2 * w, 2 * h, "#ee8a32")
    e.rect(-w, -h * .42, 2 * w, h * .84, CREAM.mid, line=0)
    for x in (-w / 2, w / 2):
        lozenge(e, x, 0, w / 2, h * .38, RED.mid, GOLD.light, TURQUOISE.dark)
    for side in (-1, 1):
        e.rect(-w, side * h * .48 - h * .06, 2 * w, h * .12, TURQUOISE.dark, line=0)
        for i in range(5):
            lozenge(e, w * (i - 2) * .4, side * h * .76, w * .2, h * .17, MADDER.dark, CREAM.light)
    e.rect(-w, -h, 2 * w, 2 * h, "none")
