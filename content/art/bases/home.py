"""The homes. A is a desert house of domes and windcatchers; B climbs in terraces with timber verandas."""

from _base_parts import levels, mud_dome, pave, post, room, ruin, stairs, stepping_stones, windcatcher, yard
from _base_props import dove, flowerpot, jar, ladder, logs, washing
from _base_walls import BUFF, FLAGSTONE, WHITEWASH, door, grille, orosi, rug, tile_band, tile_panel, vine, wall_lamp
from drawing.iso import centres, spread
from drawing.palette import BRICK, CREAM, GOLD, LAPIS, RED, ROSE, TURQUOISE, WOOD, Tones

RED_CLAY = Tones("#f3c59c", "#dd9a6c", "#ab6442")


def front_yard(scene, level):
    yard(scene, paving=FLAGSTONE if level == 3 else None, weeds=14 - 3 * level)
    if level == 1:
        stepping_stones(scene, -5, 55, 145)
    else:
        pave(scene, -28, 45, 18, 137, BRICK, 15)
    scene.finish_ground()


def fallen_a(scene):
    yard(scene, weeds=22)
    ruin(scene, -130, -130, 45, 45)


def fallen_b(scene):
    yard(scene, weeds=22)
    ruin(scene, -125, -135, 50, 40, mirrored=True)
    jar(scene, -115, 56, size=0.8)


def domed_cottage(scene):
    front_yard(scene, 1)
    house = room(scene, -115, -115, 45, 45, 84, wear=2, beams=True)
    door(house.left, 110, 32, 56)
    grille(house.left, 48, 28)
    for u in (48, 112):
        grille(house.right, u, 28)
    mud_dome(scene, -38, -38, 84, 54)
    flowerpot(scene, 30, 58)
    dove(scene, -70, 40, 84)
    jar(scene, 20, -84, 84, 0.75)
    logs(scene, 55, -10, 22, 2, radius=6)


def windcatcher_house(scene):
    front_yard(scene, 2)
    house = room(scene, -132, -132, 48, 48, 98, beams=True)
    door(house.left, 127, 34, 62, TURQUOISE)
    wall_lamp(house.left, 96, 52)
    orosi(house.left, 56, 30, 28, 42)
    for u in (42, 92, 142):
        orosi(house.right, u, 30)
    windcatcher(scene, -95, -95, 98, 42, 98)
    mud_dome(scene, -28, -40, 98, 52, brick=True, collar=TURQUOISE.dark)
    vine(house.left, 12, 84, 50)
    flowerpot(scene, 32, 62)
    jar(scene, 62, 22)
    dove(scene, 44, 20, 98)


def merchant_house(scene):
    front_yard(scene, 3)
    house = room(scene, -138, -138, 50, 50, 104, WHITEWASH, wear=0, frieze=LAPIS.mid)
    for u in centres(10, 180, 4):
        orosi(house.right, u, 26, 26, 50)
    for u in (28, 66):
        orosi(house.left, u, 26, 26, 50)
    upper = room(scene, -138, -138, 50, -48, 76, WHITEWASH, z=104, wear=0, frieze=TURQUOISE.dark)
    for u in centres(14, 174, 5):
        orosi(upper.left, u, 12, 23, 42)
    orosi(upper.right, 45, 12, 40, 42)
    windcatcher(scene, -106, -96, 180, 42, 88, BUFF, tiled=True)
    mud_dome(scene, -8, -93, 180, 42, TURQUOISE, brick=True, collar=LAPIS.mid)
    rug(scene.floor(z=104), -108, -24, 66, 48)
    for x, y in ((-122, 34), (32, -28)):
        flowerpot(scene, x, y, 104, ROSE.light, TURQUOISE)
    porch = scene.box(-42, 40, 34, 58, 0, 122, BUFF)
    tile_panel(porch.left, 6, 0, 64, 104, size=12)
    tile_band(porch.left, 105, 13, TURQUOISE.mid, CREAM.light)
    door(porch.left, 38, 38, 76, WOOD, CREAM)
    vine(house.right, 8, 92, 56)
    flowerpot(scene, 64, 30, tones=LAPIS)
    dove(scene, -20, 50, 122)


def railing(scene, start, end, z):
    count = int((abs(end[0] - start[0]) + abs(end[1] - start[1])) / 9)
    for x, y in zip(spread(start[0], end[0], count), spread(start[1], end[1], count)):
        scene.rod([(x, y, z), (x, y, z + 18)], WOOD.light, 2, 1)
    scene.rod([(*start, z + 19), (*end, z + 19)], WOOD.mid, 3.4, 1.4)


def flat_cottage(scene):
    front_yard(scene, 1)
    back = room(scene, -120, -125, 45, -40, 100, RED_CLAY, wear=2, beams=True)
    grille(back.right, 42, 38)
    house = room(scene, -120, -40, 45, 42, 76, RED_CLAY, wear=2, beams=True)
    door(house.left, 116, 30, 50, surround=WHITEWASH)
    grille(house.left, 30, 26)
    grille(house.right, 40, 26)
    washing(scene, -80, 10, -85, 100)
    for x, fruit in ((-45, GOLD.dark), (0, RED.mid)):
        tray = scene.floor(z=77)
        tray.disc(x, 2, 16, WOOD.light, 1.8)
        for u, v in ((0, 0), (8, 2), (-7, 4), (2, -8), (1, 9), (-7, -5)):
            tray.disc(x + u, 2 + v, 3.4, fruit, 0.8)
    ladder(scene, -55, 43, 88)
    jar(scene, 58, 22, size=0.85)


def terraced_house(scene):
    front_yard(scene, 2)
    house = room(scene, -132, -132, 26, 46, 84, RED_CLAY, beams=True)
    door(house.left, 124, 32, 54, TURQUOISE, WHITEWASH)
    for u in (30, 70):
        orosi(house.left, u, 26, 22, 36)
    upper = room(scene, -132, -132, 26, -50, 74, RED_CLAY, z=84, beams=True)
    door(upper.left, 126, 24, 46, surround=WHITEWASH)
    grille(upper.right, 41, 20, 26, 34, TURQUOISE.mid)
    for u in (28, 68):
        orosi(upper.left, u, 14, 22, 34)
    washing(scene, -105, -5, -92, 158)
    flowerpot(scene, -116, 28, 84)
    jar(scene, 4, 26, 84, 0.8, TURQUOISE)
    rug(scene.floor(z=84), -84, -18, 58, 42, LAPIS.mid, RED.dark)
    room(scene, 26, -132, 56, -72, 84, RED_CLAY)
    stairs(scene, 26, 56, -72, 36, 84, RED_CLAY)
    flowerpot(scene, 42, -100, 84, ROSE.light)
    flowerpot(scene, -40, 58, bloom=GOLD.light)


def veranda_house(scene):
    front_yard(scene, 3)
    house = room(scene, -138, -138, 50, 48, 92, RED_CLAY, wear=0, beams=True)
    door(house.left, 133, 36, 62, TURQUOISE, WHITEWASH)
    wall_lamp(house.left, 168, 46)
    for u in (32, 76):
        orosi(house.left, u, 26, 26, 42)
    for u in (44, 94, 144):
        orosi(house.right, u, 26, 26, 42)
    upper = room(scene, -138, -138, 50, -22, 88, WHITEWASH, z=92, wear=0)
    for u in centres(8, 180, 4):
        orosi(upper.left, u, 10, 32, 56)
    for u in (34, 82):
        orosi(upper.right, u, 22, 26, 44)
    for x in spread(-133, 45, 4):
        post(scene, x, 8, 86, TURQUOISE, 92)
    eaves = scene.box(-144, -144, 56, 14, 178, 12, WOOD)
    for edge in (eaves.left, eaves.right):
        tile_band(edge, 0, 12, TURQUOISE.dark, CREAM.light)
    eaves.top.rect(7, 7, 186, 144, RED_CLAY.light, 1.6)
    mud_dome(scene, -86, -50, 190, 40, RED_CLAY, brick=True, collar=TURQUOISE.dark)
    windcatcher(scene, 2, -96, 190, 40, 76, RED_CLAY, tiled=True)
    jar(scene, 24, -16, 190, 0.8, TURQUOISE)
    dove(scene, -20, 6, 190)
    railing(scene, (-134, 44), (46, 44), 92)
    railing(scene, (46, -18), (46, 44), 92)
    rug(scene.left_face(0, 0, 50), -100, 70, 40, 42)
    for x in (-122, -34, 30):
        flowerpot(scene, x, 42, 108, ROSE.light)
    vine(house.right, 10, 88, 60, GOLD.light)
    flowerpot(scene, 30, 62, tones=TURQUOISE)


def sprites():
    yield from levels("HomeA", fallen_a, domed_cottage, windcatcher_house, merchant_house)
    yield from levels("HomeB", fallen_b, flat_cottage, terraced_house, veranda_house)
