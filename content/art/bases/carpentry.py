"""The carpentry: a bench under an awning, timber on the roof and a saw for a sign."""

from _base_parts import awning, levels, post, room, windcatcher, yard
from _base_props import boards, dove, logs, table
from _base_walls import BUFF, DARK, FLAGSTONE, IRON, door, grille, orosi, planks
from drawing.iso import FINE, HAIR, centres, curve, polygon, spread
from drawing.palette import CREAM, RED, TURQUOISE, WOOD, Tones

TIMBER = Tones("#efc385", WOOD.light, WOOD.mid)
ROOF_TILES = Tones("#ee9468", "#cf6242", "#98402c")


def saw(face, u, v, size=1.0):
    """A handsaw, pointing to the left of its grip at (u, v)."""
    teeth = [(a, -7 + i * 0.3 - 3 * (i % 2)) for i, a in enumerate(spread(0, -44, 17))]
    grip = [(-2, -8), (12, -10), (14, 8), (-2, 8)]
    for outline, colour, line in ((teeth + [(-44, 4), (0, 7)], IRON.light, 1.5), (grip, RED.mid, FINE)):
        face.path(polygon([(u + a * size, v + b * size) for a, b in outline]), colour, line)
    face.disc(u + 6 * size, v, 3.4 * size, DARK)


def shopfront(wall, u, width, height):
    wall.rect(u, 0, width, height, DARK, FINE)
    for a in (u - 4, u + width):
        wall.rect(a, 0, 5, height, WOOD.mid, HAIR)
    for a in centres(u + 6, u + width - 6, int(width / 14)):
        wall.rect(a - 3, 0, 6, wall.random.uniform(24, 44), WOOD.dark, HAIR)


def workbench(scene, x, y):
    for _ in range(22):
        u, v = x + scene.random.uniform(-10, 80), y + scene.random.uniform(16, 44)
        scene.floor().lines([curve((u, v), (u + 8, v - 4), (u + 7, v + 6), (u + 2, v + 3), steps=5)], scene.random.choice((CREAM.light, WOOD.light)), 1.6)
    table(scene, x, y, x + 72, y + 26, 27)
    boards(scene, x - 4, y + 6, x + 58, y + 17, 1, 27)
    scene.box(x + 24, y + 7, x + 42, y + 15, 32, 6, RED, 1.4)


def stool(scene, x, y):
    for dx, dy in ((-8, 4), (4, -8), (6, 6)):
        scene.rod([(x + dx, y + dy, 0), (x + dx / 2, y + dy / 2, 16)], WOOD.mid, 2.6, 1.2)
    scene.lathe(x, y, 15, [(11, 0), (11, 4)], TIMBER, FINE)


def roof_sign(scene, x, y, z):
    for dx in (14, 70):
        post(scene, x + dx, y - 3, 12, z=z, half=2)
    board = scene.box(x, y - 5, x + 84, y, z + 10, 32, TURQUOISE, 2.4).left
    board.rect(4, 4, 76, 24, CREAM.light, HAIR)
    saw(board, 59, 17, 1.1)


def shed(scene):
    yard(scene)
    shop = room(scene, -122, -120, 42, 36, 92, wear=2)
    shopfront(shop.left, 34, 84, 62)
    grille(shop.right, 104, 32)
    saw(shop.right, 58, 52)
    boards(scene, -100, -92, 0, -76, 3, 92)
    boards(scene, -100, -62, 0, -46, 2, 92)
    logs(scene, -44, -28, 22, 2, 92)
    awning(scene, -116, 24, 36, 84, 82)
    workbench(scene, -82, 84)
    logs(scene, 53, -14, 36, 2)


def workshop(scene):
    yard(scene)
    shop = room(scene, -136, -134, 48, 38, 104, BUFF, brick=True)
    shopfront(shop.left, 22, 104, 68)
    door(shop.left, 160, 26, 54, TURQUOISE)
    for u in (40, 88, 136):
        orosi(shop.right, u, 36)
    windcatcher(scene, -100, -100, 104, 38, 72)
    logs(scene, -30, -118, -36, 4, 104)
    boards(scene, -118, -44, -42, -26, 4, 104)
    roof_sign(scene, -84, 32, 104)
    awning(scene, -132, 4, 38, 88, 90)
    workbench(scene, -104, 88)
    stool(scene, -6, 112)
    logs(scene, 58, -10, 40, 2)


def master_workshop(scene):
    yard(scene, paving=FLAGSTONE, weeds=5)
    shop = room(scene, -138, -138, 50, 40, 104, BUFF, brick=True, frieze=TURQUOISE.dark)
    shopfront(shop.left, 20, 108, 68)
    door(shop.left, 163, 28, 58, TURQUOISE)
    for u in (36, 89, 142):
        orosi(shop.right, u, 28, 32, 48)
    loft = scene.box(-128, -130, 40, -20, 104, 62, TIMBER)
    for wall, count in ((loft.left, 3), (loft.right, 2)):
        planks(wall)
        for u in centres(0, wall.width, count):
            orosi(wall, u, 10, 28, 36)
    gable = scene.right_face(44, -140, -10, 166, 46)
    scene.extrude(gable, [(0, 0), (130, 0), (65, 48)], 178, TIMBER, roof=ROOF_TILES)
    gable.disc(65, 20, 11, IRON.light, FINE)
    gable.disc(65, 20, 3, DARK)
    for t in spread(0, 1, 6)[:-1]:
        y, z = -10 - 65 * t, 166 + 48 * t
        for x in spread(-134, 44, 13)[:-1]:
            scene.rod(curve((x, y - 11, z + 8), (x, y + 3, z - 2), (x + 15, y + 3, z - 2), (x + 15, y - 11, z + 8), steps=5), ROOF_TILES.dark, 1.3, 0)
    scene.rod([(-134, -75, 215), (44, -75, 215)], ROOF_TILES.light, 4)
    dove(scene, -10, -75, 218)
    boards(scene, -126, -8, -50, 8, 3, 104)
    roof_sign(scene, -42, 34, 104)
    awning(scene, -134, 4, 40, 90, 86)
    workbench(scene, -108, 90)
    stool(scene, -10, 114)
    logs(scene, 60, -8, 42, 2)


def sprites():
    return levels("Carpentry", shed, workshop, master_workshop, first=1)
