"""The animals of the pens, facing left. Each has a second frame with its head down."""

import random

from _village_pen import document, dot, line, oval, put, ring, rod, scalloped, shadow, shape, wash
from drawing.palette import BRICK, CREAM, GOLD, OUTLINE, RED, ROSE, TURQUOISE, WOOD

DARK = "#4a352c"
PUPIL = "#24160d"


def eye(x, y, radius):
    return dot(x, y, radius, PUPIL) + dot(x - radius * 0.3, y - radius * 0.35, radius * 0.36, "#fff")


def hen(eating):
    tail = "".join(put(shape("M0 0C-7 -8 -5 -19 0 -23C6 -18 7 -8 0 0Z", colour, width=2), 11, -22, 1, turn)
                   for turn, colour in ((52, BRICK.dark), (30, "#2f5f55"), (8, BRICK.dark)))
    body = (tail + shape("M-17 -28C-6 -32 4 -24 16 -31C22 -14 10 -7 0 -7C-12 -7 -21 -16 -17 -28Z", "#d9803c", width=2.4)
            + shape("M-6 -22Q4 -25 13 -22Q12 -17 8 -17Q7 -13 2 -14Q-7 -13 -6 -22Z", BRICK.dark, width=1.5))
    head = (shape("M-8 -19q-3 -7 2 -6q1 -6 5 -2q5 -3 4 4l-2 5Z", RED.mid, width=1.6)
            + oval(-8, -7, 2.4, 3.6, RED.mid, OUTLINE, 1.3)
            + shape("M-8 -17L-16 -13L-8 -10Z", GOLD.mid, width=1.5)
            + shape("M-8 1C-12 -26 6 -26 7 -8L9 0L5 -1L3 4L0 0L-4 4Z", "#f5b860", width=2)
            + eye(-4, -15, 1.9))
    legs = rod("M-3 -9V0h-5M5 -9V1h-5", GOLD.mid, 1.8, edge=0.9)
    if eating:
        return shadow(3, 0, 22, 7) + legs + put(body, 3, -1, 1, -18) + put(head, -11, -18, 0.92, -92)
    return shadow(3, 0, 22, 7) + legs + body + put(head, -10, -24)


def sheep(eating):
    rng = random.Random("Sheep")
    legs = rod("M-12 -18V-3M25 -18V-3", PUPIL, 4.5, edge=1) + rod("M-19 -18V1M17 -18V2", DARK, 5, edge=1)
    fleece = (dot(35, -32, 6, CREAM.mid, OUTLINE)
              + shape(scalloped(ring(rng, 4, -33, 30, 20, 13, 0.04)), "#e9d9b8", width=2.5)
              + wash(scalloped(ring(rng, 1, -37, 24, 14, 10, 0.06)), "#fffcf2")
              + line("M0 -40q4 -4 7 1M13 -33q4 4 8 -1M-4 -28q3 5 8 1M14 -44q4 -2 6 2", "#d6c29a", 1.6))
    head = (put(oval(0, 0, 7, 3.4, DARK, OUTLINE, 1.5), -12, -3, 1, -25)
            + put(oval(0, 0, 7.5, 3.6, DARK, OUTLINE, 1.5) + oval(1, 0, 4, 1.4, ROSE.light), 12, -2, 1, 25)
            + shape("M-10 -5C-9 -14 9 -14 9 -4C9 6 3 14 -3 14C-10 14 -11 4 -10 -5Z", "#6b5044", width=2)
            + shape(scalloped(ring(rng, 0, -11, 9, 4.5, 7, 0.05)), "#fffcf2", width=1.8)
            + "".join(dot(x, 0, 3, "#fff") + dot(x - 0.5, 0.4, 1.8, PUPIL) for x in (-6, 3))
            + oval(-3, 9, 2.6, 1.7, ROSE.light))
    return shadow(5, 0, 40, 11) + legs + fleece + (put(head, -28, -14, 1, 14) if eating else put(head, -25, -42))


def cow(eating):
    patch = "#8a4f2c"
    legs = "".join(rod(f"M{x} -28V{y - 2}", colour, 8) + shape(f"M{x - 5.5} {y - 3}h11v6h-11Z", DARK, width=1.6)
                   for x, y, colour in ((-8, -4, CREAM.dark), (39, -4, CREAM.dark), (-18, 1, CREAM.light),
                                        (29, 2, CREAM.light)))
    udder = rod("M13 -17v4M19 -17v4", ROSE.light, 2, edge=1) + oval(16, -21, 9, 6, ROSE.light, OUTLINE, 1.6)
    tail = (rod("M44 -56q11 5 9 25" if eating else "M44 -56q8 8 5 27", CREAM.mid, 2.5, edge=1.4)
            + oval(53 if eating else 49, -27, 3.5, 6, patch, OUTLINE, 1.6))
    outline = "M-14 -66Q10 -62 32 -66C52 -66 50 -24 34 -22Q8 -17 -16 -22C-34 -26 -34 -66 -14 -66Z"
    body = (wash(outline, CREAM.light)
            + wash("M-26 -31Q12 -22 45 -38Q42 -23 34 -22Q8 -17 -16 -22Z", CREAM.dark)
            + wash("M-6 -65Q8 -63 19 -64C22 -52 12 -54 10 -45C2 -38 -10 -48 -6 -65Z"
                   "M45 -56C32 -60 22 -46 29 -38Q38 -33 46 -41Z",
                   patch)
            + oval(-9, -32, 7, 5, patch)
            + shape(outline, "none", width=2.6))
    head = (rod("M-9 17Q2 26 11 12", TURQUOISE.mid, 3, edge=1)
            + shape("M-4 31Q-3 21 1 21Q5 21 6 31Z", GOLD.mid, width=1.5)
            + shape("M-11 -12Q-18 -17 -13 -25Q-12 -18 -5 -16ZM10 -12Q17 -17 12 -25Q11 -18 4 -16Z", CREAM.dark,
                    width=1.7)
            + "".join(put(oval(0, 0, 8, 4.5, patch, OUTLINE, 1.8) + oval(0, 0.5, 4, 1.8, ROSE.light), side * 17, -7, 1,
                          side * 15)
                      for side in (-1, 1))
            + shape("M-13 -6C-13 -21 13 -21 13 -6L10 12H-13Z", CREAM.light, width=2.4)
            + wash("M2 -16Q12 -14 12 -5L11 3Q0 2 2 -16Z", "#b9784a")
            + oval(-2, 11, 14, 9, "#f7bdb2", OUTLINE, 2.2)
            + oval(-7, 9, 1.5, 2, OUTLINE)
            + oval(2, 9, 1.5, 2, OUTLINE)
            + line("M-6 15q4 2 8 0", width=1.3)
            + eye(-7, -4, 2.5)
            + eye(5.5, -4, 2.5)
            + shape("M-6 -16q3 -7 6 -3q5 -2 5 4q-6 3 -11 -1Z", WOOD.dark, width=1.2))
    return (shadow(9, 0, 52, 13)
            + tail
            + legs
            + udder
            + body
            + (put(head, -34, -26, 1, 12) if eating else put(head, -30, -60)))


ANIMALS = {"Hen": (hen, (-42, -56, 74, 66)), "Sheep": (sheep, (-50, -64, 98, 78)), "Cow": (cow, (-62, -88, 124, 104))}


def sprites():
    for name, (draw, box) in ANIMALS.items():
        yield f"village/{name}", document(box, draw(eating=False), density=1.4)
        yield f"village/{name}Eating", document(box, draw(eating=True), density=1.4)
