"""The weaver's: an upright loom, dye vats, and skeins drying on the roof."""

from _base_parts import levels, mud_dome, post, room, ruin, windcatcher, yard
from _base_props import dove, flowerpot
from _base_walls import BUFF, FLAGSTONE, OLD_WOOD, WHITEWASH, door, grille, orosi, rug
from drawing.iso import HAIR, centres, curve, oval
from drawing.palette import BRICK, CREAM, GOLD, LAPIS, LEAF, OUTLINE, RED, ROSE, TURQUOISE, WOOD

DYES = (RED, GOLD, LAPIS, ROSE, TURQUOISE, LEAF)


def loom(scene, x0, x1, y, height, woven=0.6):
    """A carpet frame with the `woven` share of its warp already knotted."""
    timber = WOOD if woven else OLD_WOOD
    scene.cast_shadow(x0, y - 4, x1, y + 4, height / 2)
    post(scene, x0, y, height + 8, timber)
    warp = scene.left_face(x0, x1, y)
    threads = centres(7, warp.width - 7, int(warp.width / (3.5 if woven else 12)))
    if woven:
        warp.rect(7, 8, warp.width - 14, height - 8, OUTLINE, opacity=0.45)
    warp.lines([[(u, 8 if woven else scene.random.uniform(15, 50)), (u, height)] for u in threads], CREAM.light, 1.4)
    if woven:
        rug(warp, 7, 10, warp.width - 14, (height - 10) * woven)
        for u, dye in zip(centres(10, warp.width - 10, 4), DYES):
            warp.disc(u, height - 13, 4.6, dye.mid, HAIR)
    for z in (7, height):
        scene.rod([(x0 - 5, y + 2, z), (x1 + 5, y + 2, z)], timber.light, 5)
    post(scene, x1, y, height + 8, timber)


def skeins(scene, x0, x1, y, z, first=0):
    for x in (x0, x1):
        scene.rod([(x, y, z), (x, y, z + 50)], WOOD.mid, 3, 1.4)
    scene.rod([(x0 - 4, y, z + 46), (x1 + 4, y, z + 46)], WOOD.light, 3, 1.4)
    rack = scene.left_face(0, 0, y + 1, z + 48)
    for i, u in enumerate(centres(x0 + 4, x1 - 4, int((x1 - x0) / 17)), first):
        dye = DYES[i % len(DYES)]
        rack.path(oval(u, -18, 6.6, 19), dye.mid, 1.5)
        rack.path(oval(u, -19, 2.8, 14), None, HAIR, dye.light)
        rack.lines([[(u, -10), (u, -28)]], dye.dark, 1.5)


def vat(scene, x, y, dye):
    scene.soft_shadow(x, y, 0, 16)
    scene.lathe(x, y, 0, curve((10, 0), (19, 10), (15, 21), steps=5), BRICK, 2.2)
    scene.ball(x, y, 21, 12, dye, HAIR, 0.48)
    scene.rod([(x, y, 21), (x + 4, y - 8, 38)], WOOD.light, 2, 1)


def abandoned(scene):
    yard(scene, weeds=22)
    ruin(scene, -130, -130, 45, 45, inside=lambda inside: loom(inside, -76, -6, -48, 76, woven=0))


def loom_house(scene):
    yard(scene)
    house = room(scene, -120, -120, 45, 38, 88, wear=2, beams=True)
    door(house.left, 132, 30, 54)
    grille(house.right, 112, 30)
    rug(house.right, 26, 24, 40, 46, GOLD.dark, RED.dark)
    mud_dome(scene, -66, -66, 88, 40)
    skeins(scene, -60, 28, 4, 88)
    loom(scene, -108, -40, 66, 70)
    vat(scene, -30, 106, RED)


def dye_works(scene):
    yard(scene)
    house = room(scene, -134, -134, 48, 40, 102, WHITEWASH, beams=True)
    door(house.left, 148, 32, 60, LAPIS)
    for u in (96, 142):
        orosi(house.right, u, 32)
    rug(house.right, 16, 40, 46, 62, LAPIS.mid, RED.dark)
    windcatcher(scene, -100, -100, 102, 38, 78)
    skeins(scene, -62, 34, -84, 102, 3)
    skeins(scene, -116, 30, -2, 102)
    loom(scene, -126, -40, 68, 82)
    vat(scene, -76, 112, LAPIS)
    vat(scene, -36, 110, RED)
    flowerpot(scene, 62, 24, bloom=ROSE.light)


def carpet_house(scene):
    yard(scene, paving=FLAGSTONE, weeds=5)
    house = room(scene, -138, -138, 50, 42, 108, BUFF, brick=True, frieze=LAPIS.mid)
    door(house.left, 152, 34, 66, LAPIS, CREAM)
    for u, colours in ((12, (RED.mid, LAPIS.dark)), (68, (TURQUOISE.dark, RED.dark)), (124, (GOLD.dark, LAPIS.mid))):
        rug(house.right, u, 36, 46, 72, *colours)
    upper = room(scene, -138, -138, 50, -44, 74, WHITEWASH, z=108, wear=0, frieze=RED.dark)
    for u in centres(10, 178, 4):
        orosi(upper.left, u, 12, 26, 38)
    orosi(upper.right, 47, 12, 36, 38)
    mud_dome(scene, -88, -91, 182, 44, LAPIS, brick=True, collar=GOLD.dark)
    windcatcher(scene, 14, -98, 182, 38, 72, BUFF, tiled=True)
    skeins(scene, -124, 36, 24, 108)
    dove(scene, -30, -48, 182)
    loom(scene, -132, -34, 70, 88, 0.74)
    for x, dye in ((-108, GOLD), (-70, LAPIS), (-32, RED)):
        vat(scene, x, 114, dye)
    flowerpot(scene, 64, 26, bloom=ROSE.light, tones=LAPIS)


def sprites():
    return levels("Weaver", abandoned, loom_house, dye_works, carpet_house)
