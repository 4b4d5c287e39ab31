"""Isometric solids and the pots, plants and lamps that decorations are put together from.

The ground's x runs to the lower right, its y to the lower left, and z is up.
"""

import random

from drawing.easel import Easel, around, ball, scallop, tube
from drawing.motifs import WHITE, blossom, leaf
from drawing.palette import BRICK, CREAM, GOLD, LEAF, RED, STONE, WOOD, Tones

IRON = Tones("#7c8490", "#4c525e", "#30343e")
COPPER = Tones("#ffc9a0", "#dd8248", "#9a4a26")
FLAME = Tones("#fffde8", "#ffe27a", "#f8a82c")
FOLIAGE = Tones(LEAF.light, LEAF.mid, "#33823e")


class Catalogue:
    """The drawings of one module, each with its sprite's name and view box."""

    def __init__(self, density):
        self._density, self._entries = density, []

    def item(self, name, view):
        def register(draw):
            self._entries.append((name, view, draw))
            return draw
        return register

    def sprites(self):
        for name, view, draw in self._entries:
            easel = Easel(line=1.5, contour=2.7)
            draw(easel)
            yield f"items/{name}", easel.svg(view, (0, 0), self._density)


def iso(x, y, z=0):
    return round((x - y) * .866, 1), round((x + y) / 2 - z, 1)


def floor(e, z=0):
    """Draws on the level plane at height z."""
    return e.transformed(f"matrix(.866 .5 -.866 .5 0 {-z})")


def front(e, y=0):
    """Draws on the upright plane at y, which faces the lower left."""
    return e.transformed(f"matrix(.866 .5 0 1 {-y * .866} {y / 2})")


def side(e, x=0):
    """Draws on the upright plane at x, which faces the lower right."""
    return e.transformed(f"matrix(.866 -.5 0 1 {x * .866} {x / 2})")


def prism(e, corners, z, height, tones, top=None):
    """An upright solid on a clockwise outline."""
    edges = sorted(zip(corners, corners[1:] + corners[:1]), key=lambda edge: sum(edge[0]) + sum(edge[1]))
    for a, b in edges:
        (ax, ay), (bx, by) = iso(*a, z), iso(*b, z)
        if bx < ax:
            e.poly([(ax, ay), (bx, by), (bx, by - height), (ax, ay - height)], tones.dark if by > ay else tones.mid)
    e.poly([iso(x, y, z + height) for x, y in corners], top or tones.light)


def box(e, x, y, z, dx, dy, height, tones=WOOD, top=None):
    """A box standing on (x, y, z) that reaches dx and dy to each side."""
    prism(e, [(x - dx, y - dy), (x + dx, y - dy), (x + dx, y + dy), (x - dx, y + dy)], z, height, tones, top)


def legs(e, dx, dy, height, thickness=2.5):
    for x, y in ((-dx, -dy), (dx, -dy), (-dx, dy), (dx, dy)):
        box(e, x, y, 0, thickness, thickness, height)


def beam(e, start, end, width, colour=WOOD.mid):
    e.rod("M{},{}L{},{}".format(*iso(*start), *iso(*end)), colour, width)


def drum(e, x, y, r, height, tones, top=None):
    """An upright cylinder; this and the shapes below stand on a point of the picture."""
    e.path(f"M{x - r},{y - height}v{height}a{r},{r * .55} 0 0 0 {2 * r},0v{-height}Z", tube(tones))
    e.oval(x, y - height, r, r * .55, top or tones.light)


def log(e, x, y, length, r):
    """A log whose cut end is centred on (x, y) and which lies towards the upper left."""
    with e.at(x, y, 30):
        e.path(f"M0,{-r}h{-length}a{r * .7},{r} 0 0 0 0,{2 * r}H0Z", Tones(WOOD.mid, "#96602e", WOOD.dark))
        e.stroke(f"M{-length},{-r * .4}H0M{-length + 4},{r * .4}H0", "#63391a", 1.1, dash="13 6")
        e.oval(0, 0, r * .75, r, "#f3cf94")
        e.oval(0, 0, r * .38, r * .52, "none", line=.6, ink=WOOD.mid)


def tuft(e, x, y):
    for turn in (-35, 35, 0):
        leaf(e, x, y, turn, 10, FOLIAGE, .22, 0)


def bush(e, x, y, r, flowers=None, count=5):
    rng = random.Random(int(x * 7 + y))
    e.path(scallop(x, y, r, r * .85, 9), ball(FOLIAGE))
    for px, py in around(6, r * .6, r * .5, x, y + 2, start=rng.uniform(0, 60)):
        leaf(e, px, py, rng.uniform(-60, 60), r * .4, "#b4e486", line=0)
    if flowers:
        for px, py in around(count, r * .6, r * .52, x, y - 1, start=rng.uniform(0, 70)):
            blossom(e, px, py, min(r * .4, 5.5), flowers, flowers.light, line=.4)


def pot(e, x, y, scale=1, tones=BRICK):
    with e.at(x, y, 0, scale):
        e.path("M-9,-13L-6,0Q0,4 6,0L9,-13Z", tube(tones))
        drum(e, 0, -12, 10, 3, tones, WOOD.dark)


def geranium(e, x, y, scale=1, flowers=RED, tones=BRICK):
    pot(e, x, y, scale, tones)
    bush(e, x, y - 23 * scale, 11 * scale, flowers, 3)


def jar(e, x, y, scale, tones, band=CREAM.light, handles=False, lid=None):
    with e.at(x, y, 0, scale):
        if handles:
            e.rod("M-8,-46C-26,-52 -24,-36 -17,-32M8,-46C26,-52 24,-36 17,-32", tones.mid, 2.5)
        with e.inside("M-9,-50Q-6,-43 -11,-40C-28,-30 -20,-8 -9,1Q0,5 9,1C20,-8 28,-30 11,-40Q6,-43 9,-50Z",
                      ball(tones)):
            e.stroke("M-22,-33Q0,-22 22,-33M-22,-20Q0,-8 22,-20", band, 1.6)
            e.stroke("M-21,-26Q0,-15 22,-26", band, 3.6, dash=".1 6")
        e.gleam("M-15,-31q2,-4 6,-6", 2, .6)
        e.oval(0, -50, 11, 5, tones.light)
        e.oval(0, -50, 7, 2.6, "#40260f", line=0)
        if lid:
            e.path("M-11,-51Q0,-66 11,-51Q0,-45 -11,-51Z", ball(lid))
            e.disc(0, -60, 2.6, lid.light)


def lantern(e, x, y, scale=1, metal=IRON, panes=(FLAME,) * 3):
    """A lit lantern, 38 high, that hangs from (x, y)."""
    with e.at(x, y, 0, scale):
        e.glow(0, 23, 24)
        e.disc(0, 2, 2.5, metal.mid)
        for d, glass in zip(("M-11,14H-4.5L-3.5,33H-8Z", "M-4.5,14H4.5L3.5,33H-3.5Z", "M11,14H4.5L3.5,33H8Z"), panes):
            e.path(d, ball(glass), line=.8)
        leaf(e, 0, 30, 0, 11, "#fff", line=0)
        e.path("M-13,15Q-9,7 0,4Q9,7 13,15Q0,18 -13,15Z", tube(metal))
        e.path("M-9,32H9L5,37H-5Z", tube(metal))


def fruit(e, x, y, r, tones=RED, crown=False):
    if crown:
        e.path(f"M{x},{y}l{-r * .45},{-r * 1.4}l{r * .45},{r * .25}l{r * .45},{-r * .25}Z", tones.dark, line=.6)
    e.disc(x, y, r, ball(tones), line=.7)
    e.disc(x - r * .35, y - r * .35, r * .2, "#fff", line=0, opacity=.7)


def bowl(e, x, y, r, tones, filling):
    e.path(f"M{x - r},{y - r * .7}q0,{r} {r},{r}t{r},{-r}Z", tube(tones))
    e.oval(x, y - r * .7, r, r * .45, tones.light)
    e.oval(x, y - r * .7, r * .8, r * .33, filling, line=0)


def tea_glass(e, x, y, scale=1):
    with e.at(x, y, 0, scale):
        e.oval(0, 0, 8, 3.6, WHITE, line=.7)
        e.path("M-4.5,-13Q-2,-7 -4,-2Q0,2 4,-2Q2,-7 4.5,-13Z", tube(Tones("#f09040", "#c84a1c", "#8f2c12")), line=.7)
        e.oval(0, -13, 4.5, 1.8, GOLD.light, line=.6)


def bird(e, x, y, tones=WHITE, scale=1, flip=False):
    with e.at(x, y, 0, scale, flip):
        e.path("M-8,-13l-5,2l5,1.5Z", GOLD.mid, line=.6)
        e.path("M-9,-11C-9,-18 0,-18 0,-10L13,-9Q8,1 -2,0Q-10,-2 -9,-11Z", ball(tones))
        e.path("M-3,-7Q2,-10 8,-7Q2,0 -3,-7Z", tones.dark, line=0)
        e.disc(-5.5, -12.5, 1.1, GOLD.light if tones is IRON else IRON.dark, line=0)


def pebble(e, x, y, r):
    e.oval(x, y, r, r * .72, ball(STONE))
