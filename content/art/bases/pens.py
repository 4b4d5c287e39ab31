"""The pens: a hen run on the left, a sheepfold on the right and a cowshed at the back."""

from functools import partial

from _base_parts import fence, levels, post, room, staked_plot, stepping_stones, thatch, vault, yard
from _base_props import STRAW, bale, boards, dove, fruit_tree, handcart, haystack, jar, logs, rubble, sack, tuft
from _base_walls import BUFF, DARK, OLD_WOOD, brick_arch, grille, niche, planks, plaster
from drawing.iso import HAIR, centres, mix
from drawing.palette import ADOBE, BRICK, CREAM, GRASS, RED, SAND, SOIL, TURQUOISE, WOOD

YARD = 780
HEN_RUN = (-212, 14, -14, 212)
SHEEPFOLD = (14, -212, 212, -14)
COW_YARD = (-212, -212, -8, -8)


def litter(scene, pen, colour, strands):
    x0, y0, x1, y1 = pen
    ground, random = scene.floor(), scene.random
    ground.rect(x0, y0, x1 - x0, y1 - y0, colour)
    for ink in strands:
        spots = [(random.uniform(x0 + 8, x1 - 8), random.uniform(y0 + 8, y1 - 8)) for _ in range(60)]
        ground.lines([[(x, y), (x + random.uniform(-7, 7), y + random.uniform(-7, 7))] for x, y in spots], ink, 1.5, 0.8)


def far_fences(scene, pen, tones=WOOD):
    x0, y0, x1, y1 = pen
    fence(scene, (x0, y0), (x0, y1), 30, tones)
    fence(scene, (x0, y0), (x1, y0), 30, tones)


def near_fences(scene, pen, tones=WOOD):
    x0, y0, x1, y1 = pen
    fence(scene, (x1, y0), (x1, y1), 24, tones)
    fence(scene, (x0, y1), (x1, y1), 24, tones)


def hen_run(scene, roof):
    far_fences(scene, HEN_RUN)
    scene.cast_shadow(-204, 110, -150, 180, 40)
    for x, y in ((-200, 176), (-154, 114), (-154, 176)):
        post(scene, x, y, 18)
    coop = scene.box(-204, 110, -150, 180, 16, 40, WOOD._replace(mid=WOOD.light, light=SAND.light), 2.6)
    planks(coop.left)
    planks(coop.right)
    niche(coop.right, 35, 2, 20, 27)
    grille(coop.left, 27, 12, 18, 22)
    gable = scene.extrude(scene.left_face(-210, -144, 185, 56), [(0, 0), (66, 0), (33, 28)], 80, CREAM, 2.6, roof=roof)
    gable.disc(33, 11, 5, DARK)
    for y in centres(105, 185, 7):
        scene.rod([(-177, y, 84), (-144, y, 56)], roof.dark, 1.3, 0)
    scene.shape([(-150, 137, 18), (-150, 153, 18), (-120, 153, 0), (-120, 137, 0)], WOOD.light, 1.8)
    for t in centres(0, 1, 4):
        scene.rod([(-150 + 30 * t, y, 18 - 18 * t) for y in (137, 153)], WOOD.dark, 1.5, 0)
    scene.lathe(-106, 188, 0, [(11, 0), (15, 7)], STRAW, 1.8, STRAW.dark)
    for x, y in ((-110, 187), (-102, 185), (-105, 193)):
        scene.ball(x, y, 10, 4.2, CREAM, HAIR, 1.15)
    near_fences(scene, HEN_RUN)


def sheepfold(scene):
    far_fences(scene, SHEEPFOLD)
    back = scene.box(84, -212, 206, -202, 0, 62, ADOBE, 2.6)
    plaster(back.left, 2)
    scene.cast_shadow(84, -204, 196, -160, 24)
    bale(scene, 104, -190)
    bale(scene, 150, -186)
    for x in (88, 145, 202):
        post(scene, x, -160, 54)
    thatch(scene, 78, -216, 212, -156, 72, 14)
    near_fences(scene, SHEEPFOLD)


def cowshed(scene):
    fence(scene, (-212, -150), (-212, -8), 30)
    shed = room(scene, -212, -216, -10, -146, 88, BUFF, brick=True, frieze=TURQUOISE.dark)
    for u in centres(6, 196, 3):
        brick_arch(shed.left, u, 0, 42, 60)
        niche(shed.left, u, 0, 42, 60)
        shed.left.rect(u - 21, 0, 42, 20, WOOD.mid, 1.6)
        shed.left.lines([[(u - 21, 0), (u + 21, 20)], [(u - 21, 20), (u + 21, 0)]], CREAM.mid, 2)
    grille(shed.right, 35, 32)
    bale(scene, -198, -190, 88)
    loft = vault(scene, -156, -212, -66, -150, 88, 44, BUFF, BRICK)
    niche(loft, 45, 0, 30, 32, STRAW.mid)
    bale(scene, -54, -194, 88)
    dove(scene, -111, -170, 132)
    near_fences(scene, COW_YARD)


def fallow(scene, pen):
    """Ground kept for a pen that is not built yet."""
    x0, y0, x1, y1 = pen
    staked_plot(scene, x0 + 14, y0 + 14, x1 - 14, y1 - 14)
    for _ in range(9):
        tuft(scene, scene.random.uniform(x0 + 30, x1 - 30), scene.random.uniform(y0 + 30, y1 - 30), 1.3)


def pens(scene, count):
    yard(scene, YARD, weeds=20 - 4 * count)
    floors = ((HEN_RUN, mix(STRAW.light, SAND.mid, 0.5), (STRAW.dark, CREAM.light)),
              (SHEEPFOLD, mix(GRASS.light, SAND.mid, 0.25), (GRASS.dark, GRASS.mid)),
              (COW_YARD, mix(SOIL.light, SAND.mid, 0.6), (STRAW.light, STRAW.mid)))
    for floor in floors[:count]:
        litter(scene, *floor)
    if count:
        stepping_stones(scene, 14, 30, 215)
    scene.finish_ground()
    if count == 3:
        cowshed(scene)
    else:
        fallow(scene, COW_YARD)
        fruit_tree(scene, -160, -150, 76)
        if count:
            haystack(scene, -96, -160, 33)
            bale(scene, -160, -76)
            handcart(scene, -84, -92)
        else:
            logs(scene, -110, -150, -70, 3)
    if count >= 2:
        sheepfold(scene)
    else:
        fallow(scene, SHEEPFOLD)
        boards(scene, 56, -100, 136, -82, 4)
        logs(scene, 120, -180, -120, 2)
    if count:
        hen_run(scene, (STRAW, RED, TURQUOISE)[count - 1])
        sack(scene, 40, 16)
    else:
        fence(scene, (-212, 14), (-212, 130), 28, OLD_WOOD)
        fallow(scene, HEN_RUN)
        rubble(scene, -110, 110, 9)
    if count == 3:
        for x in (74, 100):
            jar(scene, x, 8, size=0.9, tones=CREAM)


def sprites():
    return levels("Pens", *(partial(pens, count=count) for count in range(4)))
