"""The garage: one arched bay for each pickup, behind a forecourt where they park."""

from _base_parts import broken_wall, levels, mud_dome, pave, post, room, staked_plot, thatch, windcatcher, yard
from _base_props import barrel, boards, crate, dove, rubble, tuft
from _base_walls import BUFF, DARK, IRON, arch, arch_points, blob, brick_arch, grille, niche, orosi, star, wall_lamp
from drawing.iso import FINE, HAIR, curve, oval, project
from drawing.palette import BRICK, CREAM, GOLD, LAPIS, RED, STONE, TURQUOISE, WOOD, Tones

YARD = 640
BAYS = (-124, -32, 60)  # The x of each bay's middle.
BACK, FRONT = -172, -58  # The y of the building's two long walls.
RUBBER = Tones("#77716c", "#4e4945", "#302c2a")


def forecourt(scene, bays, paving=None):
    yard(scene, YARD, weeds=16 - 3 * bays)
    ground = scene.floor()
    if paving:
        pave(scene, -170, FRONT, BAYS[bays - 1] + 46, 170, paving, 32)
        ground.lines([[(x + 46, FRONT + 14), (x + 46, 120)] for x in BAYS[:bays - 1]], GOLD.mid, 4)
    for x in BAYS[:bays]:
        ground.lines([[(x + side, FRONT), (x + side, 168)] for side in (-19, 19)], WOOD.dark, 8, 0.13)
        ground.path(blob(scene.random, x, 10, 12, 16), DARK, opacity=0.2)
    scene.finish_ground()


def bay(wall, u, shutter):
    """An arch with its roller shutter half up."""
    brick_arch(wall, u, 0, 68, 76)
    niche(wall, u, 0, 68, 76)
    with wall.within(arch(u, 0, 66, 75)):
        wall.rect(u - 36, 42, 72, 40, shutter.mid, FINE)
        wall.lines([[(u - 36, v), (u + 36, v)] for v in range(47, 78, 6)], shutter.dark, 1.3)


def tyres(scene, x, y, count, z=0):
    scene.soft_shadow(x, y, z, 17)
    for i in range(count):
        with scene.turned(x + i % 2 * 2, y, z + i * 9, [(15, 0), (17, 4), (15, 9)], RUBBER, FINE) as tyre:
            tyre.ribs(8, RUBBER.dark)
    scene.path(oval(*project(x + (count - 1) % 2 * 2, y, z + count * 9), 8, 4), RUBBER.dark, HAIR)


def wheel(face, u, v, radius):
    face.disc(u, v, radius, RUBBER.mid, FINE)
    face.path(star(u, v, radius * 1.04, 14, 0.86), RUBBER.dark)
    face.disc(u, v, radius * 0.62, CREAM.light, HAIR)
    face.path(star(u, v, radius * 0.56, 5, 0.35), IRON.dark)


def fuel_pump(scene, x, y):
    scene.box(x - 15, y - 12, x + 15, y + 12, 0, 5, STONE, FINE)
    front = scene.box(x - 11, y - 8, x + 11, y + 8, 5, 50, RED, 2.4).left
    front.rect(4, 28, 14, 15, CREAM.light, HAIR)
    front.lines([[(11, 31), (14, 39)]], line=1.5)
    front.rect(0, 14, 22, 5, CREAM.light, HAIR)
    scene.ball(x, y, 64, 9, CREAM)
    scene.rod(curve((x + 11, y, 44), (x + 30, y, 30), (x + 22, y, -8), (x + 12, y + 3, 26)), RUBBER.dark, 2.6, 0)


def building_site(scene):
    forecourt(scene, 0)
    broken_wall(scene, scene.right_face(-155, -168, -60), (22, 40, 36, 62, 70))
    niche(broken_wall(scene, scene.left_face(-155, 40, -155), (72, 84, 80, 62, 40, 46, 20)), 48, 0, 50, 60)
    rubble(scene, -10, -118, 12)
    tyres(scene, -110, -96, 2)
    barrel(scene, 70, -140, BRICK)
    staked_plot(scene, -160, -40, 90, 130)
    boards(scene, -90, 30, -10, 48, 3)
    rubble(scene, 30, 70, 6)
    for x, y in ((-120, 80), (-60, -70), (40, -10), (-40, 100)):
        tuft(scene, x, y, 1.5)


def one_bay(scene):
    forecourt(scene, 1)
    shed = room(scene, -172, BACK, -72, FRONT, 98, wear=2)
    bay(shed.left, 48, IRON)
    wall_lamp(shed.left, 92, 62)
    tyres(scene, -130, -120, 2, 98)
    scene.cast_shadow(-72, BACK, 10, -84, 30)
    crate(scene, -56, -118)
    barrel(scene, -6, -104)
    for y in (BACK + 6, -88):
        post(scene, 22, y, 72 if y < -100 else 58)
    thatch(scene, -72, BACK, 28, -84, 78, 16)
    tyres(scene, 58, -112, 3)


def two_bays(scene):
    forecourt(scene, 2, STONE)
    hall = room(scene, -172, BACK, 18, FRONT, 106, beams=True)
    for x in BAYS[:2]:
        bay(hall.left, x + 172, TURQUOISE)
    wall_lamp(hall.left, 94, 66)
    grille(hall.right, 80, 38)
    wheel(hall.right, 32, 56, 15)
    windcatcher(scene, -134, -134, 106, 36, 62)
    crate(scene, -44, -140, 106)
    tyres(scene, -70, -100, 2, 106)
    barrel(scene, 42, -140)
    barrel(scene, 70, -126, RED)
    fuel_pump(scene, 66, -68)


def three_bays(scene):
    forecourt(scene, 3, STONE)
    hall = room(scene, -172, BACK, 108, FRONT, 114, BUFF, brick=True, frieze=LAPIS.mid)
    for x in BAYS:
        bay(hall.left, x + 172, TURQUOISE)
    for u in (94, 186):
        wall_lamp(hall.left, u, 66)
    for u in (32, 82):
        orosi(hall.right, u, 38, 26, 44)
    office = room(scene, -172, BACK, -72, -92, 62, BUFF, z=114, brick=True, frieze=TURQUOISE.dark)
    for wall, u in ((office.left, 28), (office.left, 72), (office.right, 40)):
        orosi(wall, u, 10, 22, 30)
    mud_dome(scene, -122, -132, 176, 34, BUFF, brick=True, collar=TURQUOISE.dark)
    windcatcher(scene, 72, -136, 114, 38, 74, BUFF, tiled=True)
    tyres(scene, 10, -138, 2, 114)
    crest = scene.extrude(scene.left_face(-76, 12, FRONT, 114), arch_points(44, 0, 88, 52), 9, GOLD, smooth=True, roof=BUFF)
    wheel(crest, 44, 22, 16)
    dove(scene, 80, -62, 114)
    barrel(scene, 130, -152)
    fuel_pump(scene, 140, -104)


def sprites():
    return levels("Garage", building_site, one_bay, two_bays, three_bays)
