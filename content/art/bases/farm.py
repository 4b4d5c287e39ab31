"""The farm's yard, well, shed and water channel. The plots are sprites of their own."""

from _base_parts import fence, levels, low_wall, mud_dome, post, room, thatch, yard
from _base_props import bale, cypress, dove, flowerpot, fruit_tree, haystack, sack, tuft
from _base_walls import BUFF, DARK, OLD_WOOD, blob, door, grille, orosi, vine
from drawing.iso import centres, mix
from drawing.palette import (ADOBE, BRICK, CREAM, GOLD, GRASS, LAPIS, RED, ROSE, SAND, SOIL, STONE, TURQUOISE, WATER,
                             WOOD)

GLAZE = TURQUOISE._replace(light=TURQUOISE.mid, mid=TURQUOISE.dark)
YARD = 820
EDGE = 226  # The back fences stand at x = -EDGE and y = -EDGE.
PLOT_STEP = 115.5
MIDDLE_PLOT = 48  # The x and y of the grid's centre.
OPENING_ORDER = ((0, 0), (1, 0), (0, 1), (1, 1), (-1, 0), (-1, 1), (0, -1), (1, -1), (-1, -1))


def fields(scene, plots, lining):
    """The ground: worked earth under the open plots, meadow on the rest, and the channel behind them."""
    yard(scene, YARD, weeds=14)
    ground, random = scene.floor(), scene.random
    for i, cell in enumerate(OPENING_ORDER):
        x, y = (MIDDLE_PLOT + PLOT_STEP * n for n in cell)
        if i < plots:
            ground.rect(x - 58, y - 58, 116, 116, mix(SAND.dark, SOIL.light, 0.2), 6, mix(SAND.dark, SOIL.light, 0.2))
            continue
        ground.path(blob(random, x, y, 60, 60), GRASS.light, opacity=0.6)
        ground.path(blob(random, x, y, 42, 42), GRASS.mid, opacity=0.6)
        for _ in range(6):
            tuft(scene, x + random.uniform(-40, 40), y + random.uniform(-40, 40))
            scene.ball(x + random.uniform(-42, 42), y + random.uniform(-42, 42), 2, 2.6, random.choice((RED, CREAM, GOLD)), 0)
    channel = [[(-139, 125), (-139, -139), (125, -139)]]
    for colour, width in ((lining.dark, 21), (lining.light, 18), (WATER.dark, 11), (WATER.mid, 7)):
        ground.lines(channel, colour, width)
    ripples = centres(-130, 120, 7)
    ground.lines([[(-139, n), (-139, n + 9)] for n in ripples] + [[(n, -139), (n + 9, -139)] for n in ripples], CREAM.light, 1.6)
    scene.finish_ground()


def well(scene, x, y, roofed=False):
    scene.soft_shadow(x, y, 0, 30)
    post(scene, x - 24, y, 68)
    with scene.turned(x, y, 0, [(27, 0), (27, 26)], STONE, 2.6) as ring:
        ring.bricks(3, 5, DARK)
    scene.ball(x, y, 26, 19, WATER._replace(light=WATER.dark, mid=LAPIS.mid, dark=LAPIS.dark), 1.5, 0.48)
    scene.rod([(x - 24, y, 56), (x + 32, y, 56)], WOOD.light, 5, 1.5)
    scene.rod([(x, y, 56), (x, y, 40)], CREAM.dark, 1.6, 0.8)
    scene.lathe(x, y, 30, [(5, 0), (7, 11)], WOOD, 1.5, WATER.mid)
    post(scene, x + 26, y, 68)
    if roofed:
        scene.extrude(scene.right_face(x + 34, y - 24, y + 24, 68), [(0, 0), (48, 0), (24, 20)], 66, WOOD, 2.4, roof=BRICK)
        for along in centres(x - 32, x + 34, 7):
            scene.rod([(along, y, 88), (along, y + 24, 68)], BRICK.dark, 1.4, 0)


def tools(wall, u):
    wall.lines([[(u, 14), (u + 4, 56)], [(u + 16, 0), (u + 19, 44)]], WOOD.dark, 2.6)
    wall.path(f"M{u - 5},16 h10 v-9 l-5,-7 l-5,7Z", STONE.mid, 1.4)
    wall.lines([[(u + 14, 56), (u + 14, 44), (u + 24, 44), (u + 24, 56)], [(u + 19, 44), (u + 19, 57)]], DARK, 1.6)


def pigeon_tower(scene, x, y):
    scene.soft_shadow(x, y, 0, 48)
    with scene.turned(x, y, 0, [(48, 0), (38, 136)], ADOBE) as tower:
        tower.bricks(3, 7, ADOBE.dark, 0, 0.2)
        tower.band(0.58, 0.72, CREAM.light)
        tower.diamonds(0.65, 0.05, 8, RED.mid)
        for t in (0.8, 0.88):
            tower.diamonds(t, 0.025, 9, DARK, 0.45)
    with scene.turned(x, y, 134, [(39, 0), (44, 12)], BRICK, 2.4, ADOBE.light) as cornice:
        cornice.ribs(12, BRICK.dark)
    with scene.turned(x, y, 146, [(21, 0), (20, 30)], ADOBE, 2.4) as turret:
        for t in (0.3, 0.68):
            turret.diamonds(t, 0.13, 5, DARK, 0.5)
    mud_dome(scene, x, y, 176, 20, TURQUOISE, vent=False)
    dove(scene, x + 24, y, 144)
    dove(scene, x - 8, y + 30, 144)


def smallholding(scene):
    fields(scene, 4, SAND)
    fence(scene, (-EDGE, -EDGE), (-EDGE, 130), tones=OLD_WOOD)
    fence(scene, (-EDGE, -EDGE), (130, -EDGE), tones=OLD_WOOD)
    fruit_tree(scene, -188, -188)
    shed = room(scene, -100, -222, 0, -160, 64, wear=2)
    door(shed.left, 32, 26, 42)
    tools(shed.right, 18)
    grille(shed.left, 74, 20, 16, 22)
    thatch(scene, -106, -226, 6, -154, 82, 14)
    well(scene, -184, -40)
    haystack(scene, 62, -186)
    sack(scene, -182, 50)


def farmstead(scene):
    fields(scene, 6, STONE)
    low_wall(scene, -EDGE - 4, -EDGE, -EDGE + 4, 130)
    low_wall(scene, -EDGE + 4, -EDGE - 4, 130, -EDGE + 4)
    cypress(scene, -190, -190)
    fruit_tree(scene, -188, -112)
    barn = room(scene, -122, -222, 24, -158, 78, beams=True)
    door(barn.left, 73, 36, 54, TURQUOISE)
    for u in (26, 120):
        grille(barn.left, u, 26, 18, 26)
    tools(barn.right, 18)
    for x in (-84, -14):
        mud_dome(scene, x, -190, 78, 29)
    well(scene, -184, -14, roofed=True)
    haystack(scene, 70, -188, 31)
    bale(scene, -204, 52)
    sack(scene, -182, 100)


def estate(scene):
    fields(scene, 9, TURQUOISE._replace(light=CREAM.light))
    low_wall(scene, -EDGE - 4, -EDGE, -EDGE + 4, 130, 40, BUFF, GLAZE)
    low_wall(scene, -EDGE + 4, -EDGE - 4, 130, -EDGE + 4, 40, BUFF, GLAZE)
    pigeon_tower(scene, -186, -186)
    fruit_tree(scene, -188, -92, 76)
    barn = room(scene, -110, -222, 56, -158, 90, BUFF, brick=True, frieze=TURQUOISE.dark)
    door(barn.left, 83, 38, 60, TURQUOISE)
    for u in (30, 136):
        orosi(barn.left, u, 26, 22, 36)
    vine(barn.right, 12, 76, 36, LAPIS.light)
    for x in (-70, 16):
        mud_dome(scene, x, -190, 90, 31, BUFF, brick=True, collar=TURQUOISE.dark)
    well(scene, -184, 0, roofed=True)
    haystack(scene, 100, -188, 29)
    fruit_tree(scene, -192, 78, 66, GOLD.dark)
    flowerpot(scene, -170, 112, bloom=ROSE.light)


def sprites():
    return levels("Farm", smallholding, farmstead, estate, first=1)
