"""The bakery: a glowing beehive oven, a tall chimney and sangak hung out to cool."""

from _base_parts import awning, chimney, levels, mud_dome, pave, room, ruin, yard
from _base_props import dove, flowerpot, logs, sack, table
from _base_walls import (BUFF, DARK, FLAGSTONE, WEATHERED, WHITEWASH, arch, brick_arch, grille, orosi, signboard,
                         tile_panel)
from drawing.iso import FINE, HAIR, centres, curve, oval, polygon
from drawing.palette import BRICK, CREAM, GOLD, LAPIS, RED, ROSE, TURQUOISE, WOOD, Tones

CRUST = Tones("#f7cd7e", "#e3a04c", "#a9642a")
STRIPES = (GOLD.dark, CREAM.light)


def sangak(face, u, v, size=1.0):
    """A long pebble-baked loaf, hanging by its tip at (u, v)."""
    edge = curve((0, 0), (-7, -4), (-14, -36), (0, -34), steps=8) + curve((0, -34), (14, -36), (7, -4), (0, 0), steps=8)
    face.path(polygon([(u + a * size, v + b * size) for a, b in edge]), CRUST.light, 1.6)
    dimples = ((0, -8), (-3, -15), (3, -16), (-4, -23), (1, -22), (5, -26), (-1, -29))
    face.path("".join(oval(u + a * size, v + b * size, 1.5 * size, 1.3 * size) for a, b in dimples), CRUST.dark)


def oven(scene, x, y, radius, lit=True, tiled=False):
    tones = BRICK if lit else WEATHERED
    scene.cast_shadow(x - radius * 0.6, y - radius * 0.6, x + radius * 0.6, y + radius * 0.6, radius)
    with scene.turned(x, y, 0, curve((radius, 0), (radius * 1.05, radius * 1.2), (radius * 0.5, radius * 1.6), (0, radius * 1.6)), tones) as dome:
        dome.bricks(11, 8, DARK, 0, 0.85)
        if tiled:
            dome.band(0.36, 0.46, TURQUOISE.dark)
            dome.diamonds(0.41, 0.035, 9, CREAM.light)
    mouth = scene.box(x - 21, y + radius * 0.55, x + 21, y + radius * 0.9, 0, 48, BUFF if lit else tones, 2.4).left
    brick_arch(mouth, 21, 10, 24, 28, rim=4)
    mouth.path(arch(21, 10, 24, 28), scene.gradient(GOLD.light, RED.mid, DARK) if lit else DARK, FINE)
    if lit:
        mouth.path("M13,11 Q12,19 17,23 Q17,18 19,18 Q19,25 23,28 Q24,21 28,18 L29,11Z", GOLD.light)
        scene.floor().disc(x, y + radius + 10, 18, GOLD.light, opacity=0.35)


def counter(scene, x, y, length):
    table(scene, x, y, x + length, y + 26).rect(4, 3, length - 8, 20, CREAM.light, HAIR)
    for a in centres(x + 4, x + length - 4, int(length / 16)):
        scene.ball(a, y + 13, 28, 8.5, CRUST, 1.4, 0.68)


def shop_window(wall, u, width):
    wall.rect(u, 22, width, 46, DARK, FINE)
    wall.rect(u - 3, 18, width + 6, 5, WOOD.light, HAIR)
    for a in centres(u, u + width, int(width / 20)):
        sangak(wall, a, 58)


def bread_sign(scene, x, y, z):
    scene.rod([(x, y - 2, z), (x, y - 2, z + 16)], WOOD.mid, 5)
    face = scene.left_face(x, x, y, z)
    signboard(face, 0, 34, 25)
    sangak(face, 0, 52, 1.08)


def cold_oven(scene):
    yard(scene, weeds=22)
    ruin(scene, -130, -130, 45, 45, True, lambda inside: oven(inside, -52, -62, 52, lit=False))


def bakehouse(scene):
    yard(scene)
    shop = room(scene, -105, -122, 46, 30, 88, wear=2, beams=True)
    shop_window(shop.left, 76, 64)
    grille(shop.right, 110, 30)
    for u in (26, 50):
        sangak(shop.right, u, 60)
    chimney(scene, -70, -85, 88, 60)
    mud_dome(scene, -8, -58, 88, 36)
    oven(scene, -92, 56, 48)
    counter(scene, -24, 52, 62)
    sack(scene, 60, 20, content=CREAM.light)
    logs(scene, -38, 92, 120, 2, radius=5)


def bread_shop(scene):
    yard(scene)
    pave(scene, -45, 34, 52, 130, FLAGSTONE)
    scene.finish_ground()
    shop = room(scene, -124, -134, 50, 34, 102, WHITEWASH, beams=True)
    shop_window(shop.left, 84, 82)
    for u in (86, 132):
        orosi(shop.right, u, 32)
    for u in (22, 46):
        sangak(shop.right, u, 68)
    chimney(scene, -90, -98, 102, 82)
    mud_dome(scene, -14, -72, 102, 46, BRICK, brick=True)
    bread_sign(scene, 2, 30, 102)
    oven(scene, -96, 60, 52)
    awning(scene, -42, 48, 34, 70, 92, STRIPES, 14)
    counter(scene, -32, 68, 70)
    sack(scene, 64, 22, content=CREAM.light)
    sack(scene, 64, -4, content=CREAM.light)


def confectionery(scene):
    yard(scene, paving=FLAGSTONE, weeds=5)
    shop = room(scene, -136, -138, 50, 36, 110, WHITEWASH, wear=0, frieze=TURQUOISE.dark)
    shop_window(shop.left, 96, 82)
    tile_panel(shop.right, 0, 13, shop.right.width, 14)
    for u in centres(8, 170, 3):
        orosi(shop.right, u, 36, 32, 48)
    upper = room(scene, -136, -138, 50, -40, 66, BUFF, z=110, brick=True, frieze=LAPIS.mid)
    for u in (30, 72, 114, 156):
        orosi(upper.left, u, 10, 22, 32)
    orosi(upper.right, 49, 10, 30, 32)
    chimney(scene, -104, -100, 176, 66)
    mud_dome(scene, -14, -89, 176, 45, GOLD, brick=True, collar=LAPIS.mid)
    for x in (-120, -84):
        flowerpot(scene, x, 20, 110, ROSE.light, TURQUOISE)
    bread_sign(scene, 6, 32, 110)
    oven(scene, -98, 62, 54, tiled=True)
    awning(scene, -42, 48, 36, 72, 90, STRIPES, 14)
    counter(scene, -34, 70, 76)
    sack(scene, 64, 22, content=CREAM.light)
    dove(scene, 46, -10, 110)


def sprites():
    return levels("Bakery", cold_oven, bakehouse, bread_shop, confectionery)
