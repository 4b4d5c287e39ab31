"""The storeroom: vaulted granaries that grow into a tiled warehouse with a grain tower."""

from _base_parts import levels, pave, vault, yard
from _base_props import crate, dove, jar, sack
from _base_walls import (BUFF, DARK, FLAGSTONE, IRON, brick_arch, brickwork, door, footing, grille, niche, plaster,
                         tile_band, wall_lamp)
from drawing.iso import FINE, HAIR, centres, mix
from drawing.palette import ADOBE, BRICK, CREAM, GOLD, LAPIS, LEAF, RED, TURQUOISE, WOOD


def barn_door(wall, u, width, height, tones=WOOD):
    """Wide leaves, barred and padlocked."""
    door(wall, u, width, height, tones)
    wall.rect(u - width / 2 - 3, height * 0.3, width + 6, 5, IRON.dark, HAIR)
    wall.rect(u - 4, height * 0.3 - 5, 8, 9, GOLD.mid, 1.4)


def granary(scene, x0, x1, y0, y1, height, brick=False, roof=None):
    """One barrel-vaulted hall; returns its walls."""
    tones = BUFF if brick else ADOBE
    hall = scene.box(x0, y0, x1, y1, 0, height, tones)
    for wall in (hall.left, hall.right):
        if brick:
            brickwork(wall)
            footing(wall)
        else:
            plaster(wall, 2)
    rise = (x1 - x0) * 0.42
    gable = vault(scene, x0 + 3, y0, x1 - 3, y1, height, rise, tones, roof)
    grille(gable, gable.width / 2, rise * 0.25, rise * 0.45, rise * 0.5)
    gable.rect(-4, -3, gable.width + 8, 6, BRICK.mid, FINE)
    for u in centres(0, hall.right.width, 4):
        niche(hall.right, u, height - 34, 11, 20)
    return hall


def grain_tower(scene, x, y, height, tiled=False):
    scene.soft_shadow(x, y, 0, 50)
    with scene.turned(x, y, 0, [(50, 0), (42, height)], BUFF) as tower:
        tower.bricks(int(height / 9), 7, BUFF.dark)
        tower.band(0.84, 0.94, LAPIS.mid if tiled else BRICK.mid)
        tower.diamonds(0.89, 0.038, 8, CREAM.light)
        tower.ribs(4, DARK, 0.68, 0.76, 5)
    with scene.turned(x, y, height, [(49, 0), (9, 48)], BRICK, mouth=DARK) as roof:
        roof.bricks(6, 7, DARK)
    dove(scene, x, y, height + 48)


def single_vault(scene):
    yard(scene)
    hall = granary(scene, -100, 35, -125, 42, 72)
    barn_door(hall.left, 68, 52, 58)
    dove(scene, -32, 20, 129)
    sack(scene, -92, 62)
    sack(scene, -68, 72)
    crate(scene, 14, 52, fruit=RED)
    jar(scene, 50, 22, size=0.9)


def twin_vaults(scene):
    yard(scene)
    barn_door(granary(scene, -138, -44, -130, 42, 82).left, 47, 46, 62)
    hall = granary(scene, -44, 50, -130, 42, 82)
    barn_door(hall.left, 47, 46, 62, TURQUOISE)
    wall_lamp(hall.left, 4, 54)
    dove(scene, 3, 10, 122)
    crate(scene, -138, 56)
    crate(scene, -136, 58, 21, 22, RED)
    for x, y, content in ((-52, 60, GOLD.mid), (-66, 84, CREAM.light), (-38, 86, RED.mid)):
        sack(scene, x, y, content=content)
    jar(scene, 62, 26)


def with_tower(scene):
    yard(scene)
    pave(scene, -135, 40, 52, 122, FLAGSTONE)
    scene.finish_ground()
    grain_tower(scene, -96, -98, 178)
    barn_door(granary(scene, -138, -44, -55, 44, 92, True, BRICK).left, 47, 48, 68, TURQUOISE)
    hall = granary(scene, -44, 50, -135, 44, 92, True, BRICK)
    barn_door(hall.left, 47, 48, 68, TURQUOISE)
    tile_band(hall.right, 80, 12, TURQUOISE.dark, CREAM.light)
    wall_lamp(hall.left, 2, 58)
    dove(scene, 3, 0, 132)
    stock(scene)


def stock(scene):
    crate(scene, -140, 60)
    crate(scene, -140, 90, fruit=LEAF)
    crate(scene, -138, 62, 21, 22, RED)
    for x, y, content in ((-96, 104, GOLD.mid), (-72, 110, RED.mid), (44, 74, CREAM.light)):
        sack(scene, x, y, content=content)
    jar(scene, 64, 24, tones=TURQUOISE)


def hoist(scene, x, y, z):
    """A beam over the gate, with a crate on its rope."""
    scene.rod([(x, y, z), (x, y + 34, z)], WOOD.mid, 5)
    crate(scene, x - 10, y + 20, z - 54, 20)
    scene.rod([(x, y + 30, z), (x, y + 30, z - 38)], CREAM.dark, 1.6, 0.9)
    scene.ball(x, y + 30, z - 6, 5, IRON)


def warehouse(scene):
    yard(scene, paving=FLAGSTONE, weeds=5)
    grain_tower(scene, -98, -100, 236, tiled=True)
    barn_door(granary(scene, -140, -62, -52, 46, 96, True, BRICK).left, 39, 44, 68, TURQUOISE)
    hall = granary(scene, -62, 52, -138, 48, 150, True, TURQUOISE._replace(light=mix(TURQUOISE.light, TURQUOISE.mid, 0.6)))
    for wall in (hall.left, hall.right):
        tile_band(wall, 94, 14)
    for u in centres(4, 182, 3):
        brick_arch(hall.right, u, 13, 38, 66)
        niche(hall.right, u, 13, 38, 66, ADOBE.mid)
        grille(hall.right, u - 2, 30, 18, 32, TURQUOISE.mid)
    barn_door(hall.left, 57, 64, 82, LAPIS)
    for u in (10, 104):
        wall_lamp(hall.left, u, 62)
    niche(hall.left, 57, 110, 34, 34)
    hoist(scene, 30, 48, 162)
    dove(scene, -5, -20, 198)
    stock(scene)


def sprites():
    return levels("Storeroom", single_vault, twin_vaults, with_tower, warehouse, first=1)
