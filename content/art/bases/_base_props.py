"""The small things that stand about a building and show that people live there."""

import math

from _base_walls import DARK, WEATHERED, diamond, planks
from drawing.iso import FINE, HAIR, centres, curve, mix, oval, polygon, polyline, project, spread
from drawing.palette import BRICK, CREAM, GOLD, GRASS, LAPIS, LEAF, RED, ROSE, SAND, STONE, TURQUOISE, WOOD, Tones

STRAW = Tones("#fbe692", "#e9c45a", "#bf9030")
BUNTING = (RED.mid, GOLD.mid, TURQUOISE.mid, CREAM.light, LAPIS.light)


def pebble(scene, x, y):
    size = scene.random.uniform(1.5, 3.4)
    scene.path(oval(*project(x, y), size, size * 0.6), scene.random.choice((SAND.dark, STONE.light, STONE.dark)), opacity=0.75)


def tuft(scene, x, y, size=1.0):
    blades = [(-5, 0), (-8, 8), (-2.5, 3), (0, 12), (2, 3), (8, 9), (5, 0)]
    scene.billboard(x, y).path(polygon([(u * size, v * size) for u, v in blades]), GRASS.dark, 0.9, mix(GRASS.dark, LEAF.dark, 0.6))


def rubble(scene, x, y, count):
    spots = [(x + scene.random.gauss(0, 14), y + scene.random.gauss(0, 9)) for _ in range(count)]
    for a, b in sorted(spots, key=sum):
        length, width = scene.random.choice(((13, 7), (7, 13), (8, 8)))
        scene.box(a, b, a + length, b + width, 0, scene.random.uniform(4, 8), scene.random.choice((BRICK, WEATHERED)), 1.5)


def jar(scene, x, y, z=0, size=1.0, tones=BRICK):
    scene.soft_shadow(x, y, z, 11 * size)
    profile = curve((6, 0), (19, 18), (9, 24), (5, 27), steps=8) + [(7, 31)]
    with scene.turned(x, y, z, [(r * size, h * size) for r, h in profile], tones, FINE, mouth=DARK) as body:
        body.diamonds(0.32, 0.06, 5, CREAM.light)


def bush(scene, x, y, z, radius, fruit=None):
    sheet = scene.billboard(x, y, z)
    lobes = [(math.cos(a) * radius * 0.55, math.sin(a) * radius * 0.5) for a in centres(0, math.tau, 7)] + [(0, 0)]
    scene.cover([project(x + d, y - d, z + radius) for d in (-radius * 0.6, radius * 0.6)])
    sheet.path("".join(oval(u, v, radius * 0.5, radius * 0.5) for u, v in lobes), None, 3.4, mix(LEAF.dark, DARK, 0.4))
    for u, v in sorted(lobes, key=lambda lobe: lobe[1] - lobe[0]):
        sheet.disc(u, v, radius * 0.5, mix(LEAF.dark, LEAF.mid, 0.55))
        sheet.disc(u - radius * 0.07, v + radius * 0.1, radius * 0.38, mix(LEAF.mid, LEAF.light, min(max((v - u) / radius, 0), 1)))
    if fruit:
        for u, v in lobes:
            sheet.disc(u * 1.1 + scene.random.uniform(-2, 2), v * 1.1 + scene.random.uniform(-2, 2), 2 + radius * 0.06, fruit, 0.7)


def flowerpot(scene, x, y, z=0, bloom=RED.light, tones=BRICK):
    scene.soft_shadow(x, y, z, 9)
    scene.lathe(x, y, z, [(6, 0), (9, 13)], tones, FINE)
    bush(scene, x, y, z + 22, 11, bloom)


def fruit_tree(scene, x, y, height=70, fruit=RED.mid):
    scene.soft_shadow(x, y, 0, 28)
    scene.rod(curve((x, y, 0), (x + 6, y, height / 2), (x, y, height), steps=5), WOOD.dark, 6)
    bush(scene, x, y, height, 34, fruit)


def cypress(scene, x, y, height=150):
    scene.soft_shadow(x, y, 0, 20)
    scene.rod([(x, y, 0), (x, y, 16)], WOOD.dark, 6)
    profile = curve((9, 0), (36, height * 0.2), (12, height * 0.7), (0, height))
    with scene.turned(x, y, 14, profile, Tones(LEAF.mid, mix(LEAF.mid, LEAF.dark, 0.5), LEAF.dark), 2.4) as crown:
        for _ in range(22):
            angle, t = scene.random.uniform(-60, 50), scene.random.uniform(0.1, 0.85)
            scene.path(polyline([crown.at(angle - 10, t + 0.02), crown.at(angle, t), crown.at(angle + 10, t + 0.02)]), None, 1.5, LEAF.light, 0.7)


def sack(scene, x, y, z=0, content=STRAW.mid):
    scene.soft_shadow(x, y, z, 14)
    cloth = Tones(CREAM.light, CREAM.dark, SAND.dark)
    with scene.turned(x, y, z, curve((11, 0), (17, 8), (11, 20), (11, 23), steps=6) + [(13, 24)], cloth, FINE) as body:
        body.band(0.28, 0.38, RED.mid, 0)
    scene.path(oval(*project(x, y, z + 26), 9.5, 6), content, HAIR)


def crate(scene, x, y, z=0, side=26, fruit=None):
    box = scene.box(x, y, x + side, y + side, z, side * 0.8, WOOD, FINE)
    for face in box:
        planks(face)
    for face in (box.left, box.right):
        face.lines([[(3, 3), (side - 3, face.height - 3)]], WOOD.dark, 2.5)
        face.rect(2.5, 2.5, side - 5, face.height - 5, None, HAIR)
    if fruit:
        for a in centres(x, x + side, 3):
            for b in centres(y, y + side, 3):
                scene.ball(a, b, z + side * 0.8 + 2, 5, fruit, HAIR)


def barrel(scene, x, y, tones=LAPIS):
    scene.soft_shadow(x, y, 0, 14)
    with scene.turned(x, y, 0, [(13, 0), (13, 32)], tones, 2.2) as drum:
        drum.band(0.36, 0.64, CREAM.mid)
    scene.path(oval(*project(x + 4, y, 33), 2.6, 1.5), tones.dark)


def logs(scene, x, y0, y1, rows=3, z=0, radius=7):
    """A pile whose cut ends face the lower left."""
    if z == 0:
        scene.cast_shadow(x - radius, y0, x + (2 * rows - 1) * radius, y1, rows * radius * 2)
    for row in range(rows):
        for i in range(rows - row):
            a, height = x + (2 * i + row) * radius, z + radius + row * radius * 1.7
            scene.rod([(a, y0, height), (a, y1 - 2, height)], mix(WOOD.dark, WOOD.mid, scene.random.uniform(0.2, 0.8)), radius * 1.8, 1.5)
            end = scene.left_face(a, a, y1, height)
            end.disc(0, 0, radius, SAND.light, 1.5)
            end.disc(0, 0, radius * 0.48, None, HAIR, WOOD.mid)


def boards(scene, x0, y0, x1, y1, count=4, z=0):
    for i in range(count):
        shift = scene.random.uniform(-3, 3)
        scene.box(x0 + shift, y0 + shift / 2, x1 + shift, y1 + shift / 2, z + i * 5, 5, Tones(SAND.light, WOOD.light, WOOD.mid), 1.5)


def table(scene, x0, y0, x1, y1, height=24):
    scene.cast_shadow(x0, y0, x1, y1, 12)
    for x, y in ((x1 - 4, y0 + 4), (x0 + 4, y1 - 4), (x1 - 4, y1 - 4)):
        scene.rod([(x, y, 0), (x, y, height - 4)], WOOD.dark, 3.5, 1.3)
    return scene.box(x0, y0, x1, y1, height - 5, 5, WOOD, FINE).top


def ladder(scene, x, y, height, z=0):
    """Leans on a wall that faces the lower left at y."""
    for t in centres(0, 1, int(height / 13)):
        scene.rod([(x + side, y + 22 * (1 - t), z + height * t) for side in (-8, 8)], WOOD.light, 2.2, 1.2)
    for side in (-8, 8):
        scene.rod([(x + side, y + 22, z), (x + side, y, z + height)], WOOD.mid, 2.8, 1.3)


def haystack(scene, x, y, radius=28):
    scene.soft_shadow(x, y, 0, radius)
    with scene.turned(x, y, 0, curve((radius, 0), (radius * 1.1, radius), (radius * 0.4, radius * 1.5), (0, radius * 1.7)), STRAW, 2.4) as hay:
        for _ in range(40):
            angle, t = scene.random.uniform(-80, 80), scene.random.uniform(0, 0.8)
            scene.path(polyline([hay.at(angle, t), hay.at(angle + 2, t + 0.12)]), None, HAIR, STRAW.dark)


def bale(scene, x, y, z=0):
    for face in scene.box(x, y, x + 32, y + 22, z, 17, STRAW, FINE):
        face.lines([[(3, v), (face.width - 3, v + 1)] for v in centres(0, face.height, 4)], STRAW.dark, opacity=0.6)
        if not face.shade:
            face.lines([[(u, 0), (u, face.height)] for u in (9, 23)], WOOD.dark, 1.5)


def bunting(scene, start, end, sag=16):
    middle = [(a + b) / 2 for a, b in zip(start, end)]
    cord = curve(start, (middle[0], middle[1], middle[2] - 2 * sag), end, steps=int(math.dist(start, end) / 13))
    for i, (a, b) in enumerate(zip(cord, cord[1:])):
        tip = [(p + q) / 2 for p, q in zip(a, b)]
        scene.shape([a, b, (tip[0], tip[1], tip[2] - 13)], BUNTING[i % len(BUNTING)], HAIR)
    scene.rod(cord, DARK, 1.3, 0)


def dove(scene, x, y, z):
    sheet = scene.billboard(x, y, z)
    scene.cover([project(x, y, z + 12)])
    sheet.path("M-6,7 Q-6,0 1,0 Q6,1 12,6 L3,6 Q0,6 -1,10 Q-4,14 -7,10Z", CREAM.light, 1.3)
    sheet.path(diamond(-8, 9.5, 2, 1.1), GOLD.dark)
    sheet.lines([[(-1, 4), (3, 2.6), (6, 4)]], STONE.dark)


def washing(scene, x0, x1, y, z, colours=(ROSE.mid, CREAM.light, TURQUOISE.mid)):
    for x in (x0, x1):
        scene.rod([(x, y, z), (x, y, z + 40)], WOOD.mid, 2.5, 1.3)
    scene.rod([(x0, y, z + 37), (x1, y, z + 37)], DARK, 1.3, 0)
    sheet = scene.left_face(0, 0, y, z + 37)
    for u, colour in zip(spread(x0 + 6, x1 - 4, len(colours) + 1), colours):
        drop = scene.random.uniform(18, 26)
        sheet.rect(u, -drop, (x1 - x0) / len(colours) - 7, drop, colour, 1.4)


def handcart(scene, x, y):
    """A barrow of hay whose shafts rest on the ground to the lower left."""
    scene.cast_shadow(x, y, x + 30, y + 46, 24)
    for dx in (3, 27):
        scene.rod([(x + dx, y + 40, 18), (x + dx, y + 74, 4)], WOOD.light, 2.8, 1.3)
    bed = scene.box(x, y, x + 30, y + 46, 16, 15, WOOD, 2.2)
    planks(bed.left)
    planks(bed.right)
    bed.top.rect(3, 3, 24, 40, STRAW.dark, HAIR)
    for dy in (12, 24, 35):
        scene.ball(x + 15, y + dy, 36, 14, STRAW, 1.4, 0.7)
    hub = scene.right_face(x + 34, y, y + 23, 15)
    hub.lines([[(math.cos(a) * r, math.sin(a) * r) for r in (-14, 14)] for a in centres(0, math.pi, 4)], CREAM.dark, 2)
    hub.disc(0, 0, 14, None, 6)
    hub.disc(0, 0, 14, None, 3, WOOD.light)
