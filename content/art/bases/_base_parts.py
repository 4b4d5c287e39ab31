"""The pieces that buildings are put together from: yards, rooms, domes, windcatchers, awnings, ruins."""

import math

from _base_props import pebble, rubble, tuft
from _base_walls import (DARK, OLD_WOOD, WEATHERED, arch, beam_ends, blob, brick_patch, brickwork, courses, footing,
                         niche, plaster, tile_band)
from drawing.iso import COS30, FINE, HAIR, SHADE, Scene, centres, curve, mix, polygon, project, spread
from drawing.palette import ADOBE, BRICK, CREAM, GOLD, LAPIS, RED, SAND, STONE, TURQUOISE, WOOD


def levels(name, *drawings, first=0):
    """The sprites of a base, from one drawing function for each level."""
    for level, draw in enumerate(drawings, first):
        scene = Scene(f"{name}{level}")
        draw(scene)
        yield f"bases/{name}_{level}", scene.svg()


def yard(scene, width=520, paving=None, weeds=10):
    """The trodden ground of a base, fading into the grass; `paving` is the tones of its flagstones."""
    random, ground, half = scene.random, scene.floor(), width / (4 * COS30)
    corners = [(half, half), (-half, half), (-half, -half), (half, -half)]
    scene.cover([project(x, y) for x, y in corners])
    rim = []
    for angle in centres(0, math.tau, 96):
        c, s = math.cos(angle), math.sin(angle)
        radius = half / (c ** 14 + s ** 14) ** (1 / 14) + random.uniform(-1.5, 1.5)
        rim.append((c * radius, s * radius))
    for line, opacity in ((16, 0.2), (8, 0.35)):
        ground.path(polygon(rim), None, line, SAND.mid, opacity)
    ground.path(polygon(rim), SAND.mid)
    for colour in (SAND.light, SAND.dark) * 7:
        x, y = (random.uniform(-half + 40, half - 40) for _ in "xy")
        ground.path(blob(random, x, y, 34, 26), colour, opacity=0.27)
    for _ in range(int(half / 6)):
        pebble(scene, random.uniform(-half, half) * 0.92, random.uniform(-half, half) * 0.92)
    if paving:
        pave(scene, 15 - half, 15 - half, half - 15, half - 15, paving)
    for x, y in random.sample(rim, weeds * 2):
        tuft(scene, x * 0.98, y * 0.98)
    scene.finish_ground()


def pave(scene, x0, y0, x1, y1, tones, size=27, z=0):
    floor = scene.floor(x0, y0, x1, y1, z)
    floor.rect(0, 0, floor.width, floor.height, mix(tones.light, tones.mid, 0.3), FINE, tones.dark)
    courses(floor, 0, 0, floor.width, floor.height, tones._replace(dark=tones.mid), size,
            floor.height / max(round(floor.height / size * 1.3), 1) + 0.001)


def stepping_stones(scene, x, y0, y1):
    for i, y in enumerate(centres(y0, y1, int((y1 - y0) / 20))):
        scene.floor().path(blob(scene.random, x + (5 if i % 2 else -5), y, 15, 9), STONE.light, 1.4, STONE.dark)


def parapet(top, tones):
    """Sinks a flat roof behind a low wall."""
    width, depth, rim = top.width - 14, top.height - 14, 7
    top.rect(rim, rim, width, depth, mix(tones.light, tones.mid, 0.4))
    for _ in range(int(width * depth / 500)):
        u, v = rim + top.random.uniform(8, width - 6), rim + top.random.uniform(8, depth - 4)
        top.lines([[(u, v), (u + 4, v + top.random.uniform(-3, 3))]], tones.dark, opacity=0.45)
    top.path(polygon([(rim, rim), (rim + 6, rim + 6), (rim + 6, rim + depth), (rim, rim + depth)]), tones.dark, opacity=0.75)
    top.path(polygon([(rim, rim), (rim + 6, rim + 6), (rim + width, rim + 6), (rim + width, rim)]), tones.mid)
    top.rect(rim, rim, width, depth, None, 1.5, opacity=0.75)


def room(scene, x0, y0, x1, y1, height, tones=ADOBE, z=0, wear=1, brick=False, frieze=None, beams=False):
    """A flat-roofed block, plastered or of bare brick; `frieze` is the ground colour of a tile band."""
    box = scene.box(x0, y0, x1, y1, z, height, tones)
    parapet(box.top, tones)
    for wall in (box.left, box.right):
        if brick:
            brickwork(wall, tones)
        else:
            plaster(wall, wear)
        if z == 0 and wear < 2:
            footing(wall, tones=STONE if brick or wear == 0 else BRICK)
        if frieze:
            tile_band(wall, height - 17, ground=frieze, figure=CREAM.light if frieze != LAPIS.mid else TURQUOISE.light)
        if beams:
            beam_ends(wall, height - 11)
    return box


def finial(scene, x, y, z, size=1.0):
    scene.rod([(x, y, z), (x, y, z + 30 * size)], GOLD.mid, 2, 1.4)
    for height, radius in ((6, 6.5), (17, 4.5), (26, 2.8)):
        scene.ball(x, y, z + height * size, radius * size, GOLD, 1.5)


def onion(radius, height):
    """The profile of a swelling, pointed dome."""
    return curve((radius * 0.9, 0), (radius * 1.38, height * 0.5), (radius * 0.3, height * 0.72), (0, height))


def cap(radius, height):
    """The profile of a plain round dome."""
    return [(radius * math.cos(a), height * math.sin(a)) for a in spread(0, math.pi / 2, 12)]


def mud_dome(scene, x, y, z, radius, tones=ADOBE, brick=False, collar=None, vent=True):
    scene.soft_shadow(x, y, z, radius)
    with scene.turned(x, y, z, cap(radius, radius), tones) as dome:
        if brick:
            dome.bricks(8, 8, tones.dark, 0, 0.85)
        else:
            for _ in range(int(radius / 2)):
                angle, t = scene.random.uniform(-75, 65), scene.random.uniform(0.05, 0.7)
                scene.path(polygon([dome.at(angle, t), dome.at(angle + 7, t + 0.01)]), None, HAIR, tones.dark, 0.5)
        if collar:
            dome.band(0, 0.17, collar)
            dome.diamonds(0.085, 0.06, 9, CREAM.light)
    if vent:
        scene.lathe(x, y, z + radius * 0.86, [(7, 0), (6, 7)], TURQUOISE if collar else tones, FINE, mouth=DARK)


def windcatcher(scene, x, y, z, side, height, tones=ADOBE, tiled=False):
    """A badgir: a tower with tall slots under its cornice and poles through its neck."""
    scene.soft_shadow(x, y, z, side)
    half = side / 2
    tower = scene.box(x - half, y - half, x + half, y + half, z, height, tones)
    slots = max(round(side / 12), 2)
    for wall in (tower.left, tower.right):
        courses(wall, 1, 1, side - 1, height * 0.36, tones, 11, 6)
        wall.path("".join(arch(u, height * 0.46, side / slots * 0.5, height * 0.45) for u in centres(2, side - 2, slots)), DARK, HAIR)
        if tiled:
            tile_band(wall, height * 0.3, 9, TURQUOISE.mid, CREAM.light)
        else:
            wall.rect(0, height * 0.36, side, 4, tones.light, HAIR)
    for offset in (-half / 2, half / 2):
        level = z + height * 0.66
        scene.rod([(x + offset, y + half, level), (x + offset, y + half + 10, level)], WOOD.mid, 2, 1.1)
        scene.rod([(x + half, y + offset, level), (x + half + 10, y + offset, level)], WOOD.mid, 2, 1.1)
    cornice = scene.box(x - half - 3, y - half - 3, x + half + 3, y + half + 3, z + height, 7, tones, 2.4)
    cornice.top.rect(6, 6, side - 6, side - 6, TURQUOISE.mid if tiled else tones.mid, HAIR)


def chimney(scene, x, y, z, height, tones=BRICK):
    scene.soft_shadow(x, y, z, 20)
    stack = scene.box(x - 11, y - 11, x + 11, y + 11, z, height - 7, tones, 2.4)
    for wall in (stack.left, stack.right):
        brickwork(wall, tones, length=11)
    scene.box(x - 14, y - 14, x + 14, y + 14, z + height - 7, 7, tones, 2.4).top.rect(6, 6, 16, 16, DARK, HAIR)


def vault(scene, x0, y0, x1, y1, z, rise, tones=ADOBE, roof=None):
    """A barrel roof whose gable faces the lower left; returns the gable."""
    half = (x1 - x0) / 2
    section = [(half + half * math.cos(a), rise * math.sin(a)) for a in spread(0, math.pi, 25)]
    gable = scene.extrude(scene.left_face(x0, x1, y1, z, rise), section, y1 - y0, tones, smooth=True, roof=roof)
    ink = (roof or tones).dark
    for y in spread(y0, y1, int((y1 - y0) / 16) + 2)[1:-1]:
        scene.left_face(x0, x1, y, z).lines([section[:18]], ink, HAIR, 0.5)
    return gable


def stairs(scene, x0, x1, y0, y1, height, tones=ADOBE):
    """A flight that climbs from y1 towards y0."""
    count, run = round(height / 11), y1 - y0
    outline = [(0, 0), (run, 0)]
    for step in range(count, 0, -1):
        outline += [(run * step / count, height * step / count), (run * (step - 1) / count, height * step / count)]
    scene.cast_shadow(x0, y0, x1, y1, height / 2)
    return scene.extrude(scene.right_face(x1, y0, y1), outline, x1 - x0, tones, 2.2)


def post(scene, x, y, height, tones=WOOD, z=0, half=3):
    scene.box(x - half, y - half, x + half, y + half, z, height, tones, FINE)


def awning(scene, x0, x1, y0, y1, z, colours=(RED.mid, CREAM.light), drop=20):
    """Striped cloth on two posts, sloping from the wall at y0 out to y1, with a scalloped hem."""
    scene.cast_shadow(x0, y0, x1 - 10, y1 - 6, 30)
    for x in (x0 + 4, x1 - 4):
        post(scene, x, y1 - 3, z - drop)
    slope = curve((y0, z), ((y0 + y1) / 2, z - drop * 0.85), (y1, z - drop), steps=6)
    edges = spread(x0, x1, int((x1 - x0) / 32) * 2 + 2)
    hem = scene.left_face(0, 0, y1, z - drop)

    def cloth(a, b):
        return [(a, *point) for point in slope] + [(b, *point) for point in reversed(slope)]

    for i, (a, b) in enumerate(zip(edges, edges[1:])):
        colour = colours[i % len(colours)]
        scene.shape(cloth(a, b), colour)
        hem.path(polygon(curve((a, 0), (a, -13), (b, -13), (b, 0), steps=8)), mix(colour, SHADE, 0.13), FINE)
    scene.shape(cloth(x0, x1), scene.gradient((SHADE, 0.16), (CREAM.light, 0.1)), 2.5)


def thatch(scene, x0, y0, x1, y1, z, drop=16, tones=GOLD):
    """A lean-to roof of reeds that slopes down to the lower left."""
    reed = mix(tones.mid, SAND.mid, 0.55)
    scene.shape([(x0, y1, z - drop), (x1, y1, z - drop), (x1, y0, z), (x1, y0, z - 6), (x1, y1, z - drop - 6), (x0, y1, z - drop - 6)],
                mix(reed, SHADE, 0.3), 2.4)
    scene.shape([(x0, y0, z), (x1, y0, z), (x1, y1, z - drop), (x0, y1, z - drop)], reed, 2.4)
    for x in centres(x0 + 2, x1 - 2, int((x1 - x0) / 3.5)):
        colour = scene.random.choice((SAND.light, SAND.dark, tones.dark, tones.light))
        scene.rod([(x, y0 + scene.random.uniform(2, 12), z - 1), (x, y1 + scene.random.uniform(-6, 4), z - drop)], colour, 1.4, 0)
    for t in (0.25, 0.75):
        y = y0 + (y1 - y0) * t
        scene.rod([(x0 - 2, y, z - drop * t + 1), (x1 + 2, y, z - drop * t + 1)], WOOD.mid, 2.5, 1.2)


def fence(scene, start, end, height=28, tones=WOOD):
    """Posts and two rails, from the far end to the near one."""
    for z in (height * 0.35, height * 0.75):
        scene.rod([(*start, z), (*end, z)], tones.light, 3, 1.5)
    count = max(round(math.dist(start, end) / 40), 1) + 1
    for x, y in zip(spread(start[0], end[0], count), spread(start[1], end[1], count)):
        post(scene, x, y, height + scene.random.uniform(-1, 3), tones)


def low_wall(scene, x0, y0, x1, y1, height=30, tones=ADOBE, coping=BRICK):
    wall = scene.box(x0, y0, x1, y1, 0, height, tones, 2.4)
    for face in (wall.left, wall.right):
        brickwork(face, tones, length=20, rise=9)
    scene.box(x0 - 1.5, y0 - 1.5, x1 + 1.5, y1 + 1.5, height, 4, coping, FINE)


def broken_wall(scene, face, heights, tones=WEATHERED):
    """A crumbling wall behind `face`, whose top passes through `heights` from left to right."""
    edges = spread(0, face.width, len(heights) + 1)
    outline = [(0, 0), (face.width, 0)]
    for a, b, height in reversed(list(zip(edges, edges[1:], heights))):
        outline += [(b - (3 if b < face.width else 0), height + scene.random.uniform(-3, 1)), (a + (3 if a else 0), height)]
    (xa, ya, _), (xb, yb, _) = face.point(0, 0), face.point(face.width, 0)
    scene.cast_shadow(min(xa, xb - 13), min(yb, ya - 13), xb, ya, sum(heights) / len(heights))
    scene.extrude(face, outline, 13, tones, 2.6)
    face.height = max(heights)
    with face.within(polygon(outline)):
        plaster(face, 1)
        for u, height in list(zip(centres(0, face.width, len(heights)), heights))[::2]:
            brick_patch(face, u, height - 5, 22, 15)
    face.path(polygon(outline), None, 2.6)
    return face


def ruin(scene, x0, y0, x1, y1, mirrored=False, inside=None):
    """Four fallen walls with a doorway still standing; `inside` draws what is left between them."""
    tall, low = (58, 80, 86, 72, 50, 56, 30), (20, 34, 48, 40, 66, 80, 84)
    scene.floor().rect(x0, y0, x1 - x0, y1 - y0, WEATHERED.dark, opacity=0.35)
    niche(broken_wall(scene, scene.right_face(x0 + 13, y0, y1), low), (y1 - y0) * 0.74, 22, 22, 32, WEATHERED.dark)
    niche(broken_wall(scene, scene.left_face(x0 + 13, x1, y0 + 13), tall), (x1 - x0) * 0.32, 26, 24, 36, WEATHERED.dark)
    rubble(scene, x1 - 45, y0 + 45, 12)
    if inside:
        inside(scene)
    else:
        for offset in (0, 26):
            scene.rod([(x0 + 70 + offset, y0 + 12, 66 - offset / 2), (x0 + 60 + offset * 2, y0 + 95, 2)], OLD_WOOD.mid, 6)
    doorway = (20, 30, 56, 70, 66, 36, 22) if mirrored else (44, 66, 72, 54, 26, 14, 24)
    front = broken_wall(scene, scene.left_face(x0, x1 - 13, y1), doorway)
    u = front.width * (0.52 if mirrored else 0.3)
    niche(front, u, 0, 30, 48, mix(WEATHERED.dark, SHADE, 0.6))
    front.lines([[(u - 19, 12), (u + 19, 30)]], line=8)
    front.lines([[(u - 19, 12), (u + 19, 30)]], OLD_WOOD.light, 5)
    broken_wall(scene, scene.right_face(x1, y0 + 13, y1), (28, 36, 16, 8, 12, 24, 30))
    rubble(scene, x1 - 30, y1 + 18, 7)
    for x, y in ((x0 + 8, y1 + 8), (x1 + 8, y1 - 20), (x1 + 10, y0 + 30), (x1 - 50, y1 - 50), (x0 + 90, y1 + 10)):
        tuft(scene, x, y, 1.5)


def staked_plot(scene, x0, y0, x1, y1):
    """A site marked out with pegs, cord and rags."""
    corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    scene.floor().rect(x0, y0, x1 - x0, y1 - y0, SAND.dark, opacity=0.45)
    for (xa, ya), (xb, yb) in zip(corners, corners[1:] + corners[:1]):
        scene.rod(curve((xa, ya, 22), ((xa + xb) / 2, (ya + yb) / 2, 6), (xb, yb, 22)), CREAM.light, 1.6, 0.7)
    for x, y in corners:
        post(scene, x, y, 32, OLD_WOOD, half=2.5)
        scene.billboard(x, y, 30).path(polygon([(2, 1), (18, -6), (2, -10)]), RED.mid, 1.4)
