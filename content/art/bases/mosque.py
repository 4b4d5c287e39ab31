"""The mosque: from a weathered prayer room to a tiled dome between two minarets."""

from _base_parts import finial, levels, low_wall, onion, pave, room, stepping_stones, yard
from _base_props import bunting, cypress, dove, flowerpot, fruit_tree, jar, rubble, tuft
from _base_walls import (BUFF, DARK, FLAGSTONE, OLD_WOOD, WEATHERED, WHITEWASH, brick_arch, brickwork, door, footing,
                         grille, iwan, niche, orosi, plaster, star, tile_band, tile_panel)
from drawing.iso import FINE, HAIR, centres, polygon
from drawing.palette import ADOBE, BRICK, CREAM, GOLD, LAPIS, ROSE, STONE, TURQUOISE

YARD = 760
AXIS = -45  # The x of the portal and of the dome.
FRONT = 75  # The y of the facade.


def portal(scene, half, height, tones):
    """The tall screen around the entrance; returns its front."""
    box = scene.box(AXIS - half, FRONT - 12, AXIS + half, FRONT + 18, 0, height, tones)
    brickwork(box.right, tones)
    box.top.rect(5, 5, 2 * half - 10, 20, tones.mid, HAIR)
    return box.left


def tiled_portal(scene, half, height, trim=TURQUOISE.mid):
    front, width = portal(scene, half, height, BUFF), 2 * half
    tile_panel(front, 17, 0, width - 34, height - 22, size=12)
    for u in (3, width - 17):
        tile_panel(front, u, 0, 14, height - 22, trim, CREAM.light)
    tile_band(front, height - 22, 18, LAPIS.dark, GOLD.light)
    iwan(front, half, width - 50, height - 42)
    footing(scene.left_face(AXIS - half, AXIS - half + 19, FRONT + 18), 18)
    footing(scene.left_face(AXIS + half - 19, AXIS + half, FRONT + 18), 18)
    for step, inset in enumerate((0, 6)):
        scene.box(AXIS - 40 + inset, FRONT + 18, AXIS + 40 - inset, FRONT + 44 - inset * 2, step * 4, 4, STONE, FINE)


def minaret(scene, x, y, height, radius=17, shaft=BUFF, crown=TURQUOISE):
    scene.cast_shadow(x - 12, y - 12, x + 12, y + 12, height)
    with scene.turned(x, y, 0, [(radius + 4, 0), (radius + 3, 30)], STONE, 2.6) as plinth:
        plinth.bricks(3, 3, STONE.dark)
    with scene.turned(x, y, 30, [(radius, 0), (radius * 0.8, height - 30)], shaft) as tower:
        if shaft == BUFF:
            tower.bricks(int(height / 9), 3, BUFF.dark, 0, 0.45)
        else:
            tower.lattice(2, 300, CREAM.light, 0, 0.45, 1.8)
        tower.lattice(2, 300, TURQUOISE.dark if shaft == BUFF else CREAM.light, 0.5, 0.92, 2.2)
        for t in (0.02, 0.45, 0.9):
            tower.band(t, t + 0.055, LAPIS.mid)
            tower.diamonds(t + 0.027, 0.02, 4, GOLD.light)
    with scene.turned(x, y, height - 6, [(radius * 0.8, 0), (radius * 1.5, 15), (radius * 1.5, 28)], LAPIS, 2.6, CREAM.dark) as balcony:
        balcony.diamonds(0.27, 0.2, 5, TURQUOISE.light)
        balcony.band(0.5, 1, crown.mid)
        balcony.ribs(7, CREAM.light, 0.6, 0.9, 1.8)
    with scene.turned(x, y, height + 22, [(radius * 0.7, 0), (radius * 0.7, 26)], BUFF, 2.4) as lantern:
        lantern.ribs(3, DARK, 0.25, 0.7, 3.6)
    scene.lathe(x, y, height + 47, onion(radius * 0.95, radius * 1.8), crown, 2.4)
    finial(scene, x, y, height + 45 + radius * 1.8, 0.55)


def tiled_dome(scene, y, z, radius, drum_height, splendour):
    """The great dome on its drum; `splendour` (0 to 2) adds tracery, then gold."""
    scene.soft_shadow(AXIS, y, z, radius)
    with scene.turned(AXIS, y, z, [(radius * 0.9, 0), (radius * 0.9, drum_height)], BUFF) as drum:
        drum.bricks(6, 12, BUFF.dark)
        for angle in centres(-90, 90, 7):
            window = [(-6, 0.1), (6, 0.1), (6, 0.38), (0, 0.52), (-6, 0.38)]
            scene.path(polygon([drum.at(angle + a, t) for a, t in window]), TURQUOISE.dark, 1.5)
        drum.band(0.58, 1, LAPIS.mid, FINE)
        drum.diamonds(0.79, 0.15, 13, CREAM.light)
    height = radius * 1.75
    with scene.turned(AXIS, y, z + drum_height, onion(radius, height), TURQUOISE) as dome:
        if splendour:
            dome.lattice(7, 360 / 14 * 3, LAPIS.mid, 0.12, 0.84, 4.2)
            dome.lattice(7, 360 / 14 * 3, CREAM.light, 0.12, 0.84, 1.8)
            for t in (0.24, 0.48, 0.72):
                dome.diamonds(t, 0.035, 7, CREAM.light if splendour == 1 else GOLD.mid, 0.4)
            dome.band(0.84, 1, LAPIS.mid if splendour == 1 else GOLD.mid)
        else:
            dome.ribs(9, TURQUOISE.light, 0.12, 1, 1.6)
            dome.diamonds(0.26, 0.04, 9, CREAM.light, 0.4)
        dome.band(0.04, 0.12, GOLD.mid if splendour == 2 else LAPIS.mid)
        dome.diamonds(0.08, 0.028, 17, LAPIS.dark if splendour == 2 else GOLD.light)
    finial(scene, AXIS, y, z + drum_height + height - 4, 1 + splendour * 0.25)


def kiosk(scene, x, y, z):
    """A little domed pavilion for a corner of the roof."""
    box = scene.box(x - 13, y - 13, x + 13, y + 13, z, 30, WHITEWASH, 2.4)
    for wall in (box.left, box.right):
        niche(wall, 13, 3, 14, 22, LAPIS.dark)
    with scene.turned(x, y, z + 31, onion(20, 36), TURQUOISE, 2.4) as dome:
        dome.ribs(5, TURQUOISE.light)
    finial(scene, x, y, z + 65, 0.5)


def arcade(wall, count, height, tiled):
    bay = (wall.width - 12) / count
    for u in centres(6, wall.width - 6, count):
        if tiled:
            tile_panel(wall, u - bay / 2 + 4, height - 20, bay - 8, 40, TURQUOISE.mid, CREAM.light, 10)
        brick_arch(wall, u, 16, bay - 22, height - 6, CREAM if tiled else BRICK)
        niche(wall, u, 16, bay - 22, height - 6, LAPIS.mid if tiled else ADOBE.mid, LAPIS.dark if tiled else ADOBE.dark)
        orosi(wall, u - 1, 26, bay * 0.4, height * 0.62)


def courtyard(scene, paving):
    yard(scene, YARD, paving, 6)
    pave(scene, AXIS - 30, FRONT, AXIS + 30, 205, BRICK, 15)
    for y in (140, 180):
        scene.floor().path(star(AXIS, y, 17), TURQUOISE.mid, 1.5, LAPIS.dark)
        scene.floor().path(star(AXIS, y, 8), GOLD.light)
    scene.finish_ground()


def precinct(scene, tones, coping, height):
    """The wall behind the courtyard, and the pomegranate tree in its corner."""
    low_wall(scene, -212, -208, -204, 40, height, tones, coping)
    low_wall(scene, -204, -212, 196, -204, height, tones, coping)
    fruit_tree(scene, 168, -176, 44 + height)


def prayer_room(scene):
    yard(scene, YARD, weeds=24)
    stepping_stones(scene, AXIS, 100, 205)
    precinct(scene, WEATHERED, WEATHERED, 26)
    cypress(scene, -182, 62, 125)
    hall = room(scene, -150, -135, 60, FRONT, 100, WEATHERED, wear=3, beams=True)
    for u in centres(10, 200, 3):
        grille(hall.right, u, 32, 26, 42, OLD_WOOD.light)
    grille(hall.left, 30, 34)
    grille(hall.left, 182, 34)
    scene.soft_shadow(AXIS, -40, 100, 76)
    with scene.turned(AXIS, -40, 100, [(72, 0), (72, 22)], WEATHERED) as drum:
        drum.band(0.45, 1, TURQUOISE.dark)
        drum.diamonds(0.72, 0.2, 11, CREAM.dark)
    with scene.turned(AXIS, -40, 122, onion(79, 116), WEATHERED) as dome:
        dome.bricks(12, 11, WEATHERED.dark, 0, 0.92)
        for angle, t in ((-40, 0.2), (-24, 0.2), (-32, 0.28), (30, 0.43), (14, 0.05), (46, 0.12), (-8, 0.51)):
            scene.path(polygon([dome.at(angle + a, t + b) for a, b in ((0, 0), (15, 0), (15, 0.075), (0, 0.075))]), TURQUOISE.mid, HAIR)
    finial(scene, AXIS, -40, 235, 0.8)
    front = portal(scene, 46, 128, WEATHERED)
    plaster(front, 2)
    tile_band(front, 108, 13, TURQUOISE.dark, CREAM.dark)
    brick_arch(front, 46, 0, 60, 94)
    niche(front, 46, 0, 60, 94, WEATHERED.mid, WEATHERED.dark)
    door(front, 49, 34, 58, OLD_WOOD, WEATHERED)
    dove(scene, -70, 80, 128)
    jar(scene, 20, 92)
    rubble(scene, 72, 30, 6)
    for x, y in ((-140, 84), (68, -100), (66, 70), (150, 40), (40, 170)):
        tuft(scene, x, y, 1.4)


def mended(scene):
    yard(scene, YARD)
    pave(scene, AXIS - 34, FRONT, AXIS + 34, 205, FLAGSTONE)
    scene.finish_ground()
    precinct(scene, ADOBE, BRICK, 34)
    cypress(scene, -188, 66, 150)
    hall = room(scene, -160, -150, 70, FRONT, 112, frieze=TURQUOISE.dark)
    arcade(hall.right, 3, 68, False)
    grille(hall.left, 32, 36, 26, 42, TURQUOISE.mid)
    grille(hall.left, 204, 36, 26, 42, TURQUOISE.mid)
    scene.soft_shadow(AXIS, -48, 112, 80)
    with scene.turned(AXIS, -48, 112, [(72, 0), (72, 32)], BUFF) as drum:
        drum.band(0.4, 1, LAPIS.mid)
        drum.diamonds(0.7, 0.22, 11, CREAM.light)
    with scene.turned(AXIS, -48, 144, onion(79, 130), BUFF) as dome:
        dome.bricks(14, 12, BUFF.dark)
        dome.diamonds(0.16, 0.08, 8, TURQUOISE.mid, 1)
        dome.diamonds(0.16, 0.035, 8, LAPIS.mid, 0.45)
        dome.diamonds(0.4, 0.05, 8, TURQUOISE.dark, 0.6)
        dome.band(0.62, 1, TURQUOISE.mid)
    finial(scene, AXIS, -48, 271)
    front = portal(scene, 52, 150, BUFF)
    brickwork(front)
    tile_panel(front, 12, 80, 80, 48, TURQUOISE.mid, CREAM.light, 12)
    tile_band(front, 132, 14)
    iwan(front, 52, 62, 114, ADOBE, TURQUOISE)
    for x in (-108, 22):
        flowerpot(scene, x, 100)
    dove(scene, 55, 40, 112)


def one_minaret(scene):
    courtyard(scene, None)
    precinct(scene, BUFF, BRICK, 38)
    cypress(scene, -190, 76, 165)
    hall = room(scene, -170, -165, 80, FRONT, 122, BUFF, brick=True, frieze=LAPIS.mid)
    arcade(hall.right, 4, 74, False)
    orosi(hall.left, 222, 36, 26, 52)
    tiled_dome(scene, -55, 122, 86, 44, 0)
    minaret(scene, -126, FRONT + 8, 240)
    tiled_portal(scene, 60, 172)
    for x in (-100, 12):
        flowerpot(scene, x, 112, bloom=ROSE.light)
    dove(scene, 72, 20, 122)


def two_minarets(scene):
    courtyard(scene, FLAGSTONE)
    precinct(scene, BUFF, LAPIS, 42)
    cypress(scene, -200, 80, 180)
    hall = room(scene, -182, -180, 92, FRONT, 132, BUFF, brick=True, frieze=LAPIS.mid)
    arcade(hall.right, 4, 84, True)
    for u in (22, 252):
        orosi(hall.left, u, 36, 22, 56)
    tiled_dome(scene, -66, 132, 98, 58, 1)
    minaret(scene, -126, FRONT + 8, 285)
    tiled_portal(scene, 66, 194)
    minaret(scene, 36, FRONT + 12, 285)
    for y in (52, -10):
        flowerpot(scene, 106, y, tones=TURQUOISE)
    dove(scene, -60, 80, 194)


def magnificent(scene):
    courtyard(scene, WHITEWASH)
    precinct(scene, WHITEWASH, LAPIS, 46)
    cypress(scene, -204, 84, 200)
    hall = room(scene, -192, -195, 102, FRONT, 150, WHITEWASH, brick=True)
    for wall in (hall.left, hall.right):
        tile_panel(wall, 0, 13, wall.width, 24, TURQUOISE.dark, TURQUOISE.light, 12)
        tile_panel(wall, 0, 122, wall.width, 22, LAPIS.mid, TURQUOISE.light, 20)
        wall.rect(0, 144, wall.width, 6, GOLD.mid, FINE)
    arcade(hall.right, 4, 98, True)
    for u in (24, 271):
        brick_arch(hall.left, u, 44, 26, 64, LAPIS)
        orosi(hall.left, u, 46, 22, 60)
    tiled_dome(scene, -72, 150, 114, 76, 2)
    for x, y in ((84, -177), (-174, 57), (84, 57)):
        kiosk(scene, x, y, 150)
    minaret(scene, -134, FRONT + 8, 340, 19, TURQUOISE, GOLD)
    tiled_portal(scene, 72, 226, GOLD.dark)
    minaret(scene, 44, FRONT + 12, 340, 19, TURQUOISE, GOLD)
    bunting(scene, (-122, 90, 320), (32, 94, 320), 20)
    for y in (62, 6):
        flowerpot(scene, 115, y, bloom=ROSE.light, tones=LAPIS)
    dove(scene, -80, 80, 226)
    dove(scene, -20, 80, 226)


def sprites():
    return levels("Mosque", prayer_room, mended, one_minaret, two_minarets, magnificent, first=1)
