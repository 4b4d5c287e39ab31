"""The bridge. It runs along y, so the player sees its deck and its downstream (+x) side."""

from _base_parts import finial, levels, onion, post
from _base_props import boards, dove, flowerpot, rubble, tuft
from _base_walls import BUFF, FLAGSTONE, OLD_WOOD, WEATHERED, arch_points, brick_patch, courses, diamond, star
from drawing.iso import BOLD, FINE, HAIR, SHADE, Scene, centres, mix, oval, polygon, project, spread
from drawing.palette import BRICK, CREAM, GOLD, LAPIS, RED, SAND, STONE, TURQUOISE, WOOD

END = 266  # The y of either end.
SIDE = 46  # The x of the visible side.
CROWN = 88  # The deck's height in the middle.
ARCHES = ((-98, 62, 52), (0, 86, 72), (98, 62, 52))  # The y, span and height of each.
PIERS = (-55, 55)
GAP = 64  # The fallen span reaches this far either side of the middle.


def deck(y):
    """The roadway's height."""
    t = min(abs(y) / END, 1)
    return CROWN * (1 - t * t) ** 1.3


def elevation(scene, x=SIDE):
    """A face along the bridge, on which u is -y."""
    face = scene.right_face(x, -END, 0)
    face.shade = 0.08
    return face


def roadline(y0, y1, lift=0):
    return [(-y, deck(y) + lift) for y in spread(y0, y1, 25)]


def masonry(scene, y0, y1, tones):
    """The bridge's body from its far end y0 to its near end y1, with the arches that lie between."""
    face = elevation(scene)
    arches = [(-y, span, height) for y, span, height in reversed(ARCHES) if y0 < y < y1]
    scene.cast_shadow(SIDE - 10, max(y0, -END + 50), SIDE, min(y1, END - 50), 64)
    outline = [(-y1, 0)]
    for u, span, height in arches:
        opening = arch_points(u, 0, span, height)
        outline += opening[::-1]
        with face.within(polygon(opening)):
            face.path(polygon(opening), LAPIS.dark, opacity=0.4)
            pier = scene.left_face(-SIDE, SIDE, -u - span / 2, 0, height)
            pier.rect(0, 0, pier.width, height * 2, mix(tones.dark, SHADE, 0.4), FINE)
            courses(pier, 0, 0, pier.width, height * 2, tones._replace(light=tones.dark))
    outline += [(-y0, 0)] + roadline(y0, y1)
    if y1 < END:
        broken_end = scene.left_face(-SIDE, SIDE, y1, 0, deck(y1))
        broken_end.rect(0, 0, broken_end.width, broken_end.height, BRICK.light, BOLD)
        courses(broken_end, 0, 0, broken_end.width, broken_end.height, BRICK)
    face.path(polygon(outline), mix(tones.mid, tones.dark, 0.25))
    with face.within(polygon(outline)):
        courses(face, -y1, 0, -y0, CROWN, tones)
        face.rect(-y1, 0, y1 - y0, 12, STONE.mid, HAIR)
        courses(face, -y1, 0, -y0, 12, STONE, 18, 6)
        if tones == WEATHERED:
            for u in centres(-y1, -y0, 4):
                brick_patch(face, u, deck(u) * 0.6, 18, 11)
    for u, span, height in arches:
        inner, outer = arch_points(u, 0, span, height), arch_points(u, 0, span + 15, height + 9)
        face.path(polygon(outer + inner[::-1]), BRICK.mid if tones == WEATHERED else TURQUOISE.mid, FINE)
        face.lines(zip(inner, outer), CREAM.light, opacity=0.8)
    face.path(polygon(outline), None, BOLD)
    roadway(scene, y0, y1, FLAGSTONE if tones == BUFF else WEATHERED)


def roadway(scene, y0, y1, tones, step=15, stones=5):
    """Rows of setts, or of planks when there is one to a row."""
    rows = spread(y0, y1, int((y1 - y0) / step) + 1)
    for row, (a, b) in enumerate(zip(rows, rows[1:])):
        joints = [-SIDE, *centres(-SIDE, SIDE, stones), SIDE] if row % 2 and stones > 1 else spread(-SIDE, SIDE, stones + 1)
        for p, q in zip(joints, joints[1:]):
            colour = mix(tones.light, tones.mid, scene.random.uniform(0, 0.8))
            scene.shape([(p, a, deck(a)), (q, a, deck(a)), (q, b, deck(b)), (p, b, deck(b))], colour, HAIR, tones.dark)
    scene.shape([(-SIDE, y, deck(y)) for y in rows] + [(SIDE, y, deck(y)) for y in reversed(rows)], None, 2.2)


def parapet(scene, x, y0, y1, tones, tiled=False):
    face = elevation(scene, x)
    outline = roadline(y1, y0) + roadline(y0, y1, 20)
    scene.extrude(face, outline, 9, tones, 2.2, smooth=True)
    if tiled:
        face.path(polygon(roadline(y1, y0, 4) + roadline(y0, y1, 16)), LAPIS.mid, HAIR)
        face.path("".join(diamond(-y, deck(y) + 10, 4.6, 4.4) for y in centres(y0, y1, 36)), TURQUOISE.light)
    else:
        with face.within(polygon(outline)):
            courses(face, -y1, 0, -y0, CROWN + 20, tones)


def ripples(scene, x, y, radius):
    for size, opacity in ((1, 0.8), (1.45, 0.4)):
        scene.floor().disc(x, y, radius * size, None, 2, CREAM.light, opacity)


def stump(scene, y0, y1, parapets):
    masonry(scene, y0, y1, WEATHERED)
    for x, (a, b) in zip((-SIDE + 9, SIDE), parapets):
        parapet(scene, x, a, b, WEATHERED)


def landings(scene):
    """Trodden earth where the road meets the bridge."""
    for y in (-END + 6, END - 6):
        for radius, opacity in ((60, 0.3), (54, 1)):
            scene.floor().path(oval(0, y, radius, radius * 0.6), SAND.mid, opacity=opacity)
        scene.cover([project(x, y * 1.13) for x in (-50, 50)])
    scene.finish_ground()


def far_stump(scene):
    stump(scene, -END, -GAP + 8, ((-230, -100), (-236, -160)))


def near_stump(scene):
    stump(scene, GAP - 8, END, ((130, 232), (84, 190)))
    for x, y in ((52, 200), (52, 160), (-30, 268), (52, -170)):
        tuft(scene, x, y, 1.4)


def ragged_edge(scene, y, towards):
    """Courses of brick left jutting into the gap."""
    for z in spread(deck(y) - 44, deck(y) - 11, 4):
        for x in spread(-SIDE, SIDE, 6)[:-1]:
            reach = scene.random.uniform(-0.2, 0.36) * z
            if reach > 4:
                near, far = sorted((y, y + towards * reach))
                scene.box(x, near, x + SIDE * 0.4, far, z, 11, scene.random.choice((BRICK, WEATHERED)), FINE)


def collapsed(scene):
    """What the flood left, once the player has cleared the debris: the debris is a sprite of its own, laid over it."""
    landings(scene)
    far_stump(scene)
    ragged_edge(scene, -GAP + 8, 1)
    ragged_edge(scene, GAP - 8, -1)
    near_stump(scene)
    for x in (-34, 34):
        post(scene, x, 176, 36, OLD_WOOD, deck(176))
    barrier = scene.left_face(-42, 42, 180, deck(176) + 18)
    barrier.rect(0, 0, 84, 13, CREAM.light, FINE)
    barrier.path("".join(polygon([(u, 1), (u + 9, 1), (u + 15, 12), (u + 6, 12)]) for u in range(4, 70, 20)), RED.mid)


def debris(scene):
    """The fallen span's blocks in the river, and the rubble in front of the near end."""
    scene.random.seed("BridgeDebris")
    for x, y, size, height in ((10, -34, 24, 20), (52, -30, 18, 10), (40, 4, 26, 15), (84, -4, 13, 7), (76, 30, 15, 9)):
        ripples(scene, x + size / 2, y + size / 2, size)
        for face in scene.box(x, y, x + size, y + size, 0.1, height, WEATHERED, 2.2)[:2]:
            courses(face, 0, 0, size, height, BRICK, 11)
    rubble(scene, 78, 178, 8)


def handrail(scene, x):
    places = spread(-GAP - 16, GAP + 16, 5)
    for y in places:
        post(scene, x, y, 28, z=deck(y), half=2.5)
    scene.rod([(x, y, deck(y) + 23) for y in places], WOOD.light, 3, 1.5)


def shored_up(scene):
    landings(scene)
    far_stump(scene)
    legs = (-44, 0, 44)
    for x in (-SIDE + 8, SIDE - 2):
        for y in legs:
            ripples(scene, x, y, 8)
            scene.rod([(x, y, 0), (x, y, deck(y) - 3)], WOOD.mid, 6)
        for a, b in zip(legs, legs[1:]):
            scene.rod([(x, a, 12), (x, b, 72)], WOOD.light, 3, 1.4)
            scene.rod([(x, b, 12), (x, a, 72)], WOOD.light, 3, 1.4)
    near_stump(scene)
    scene.rod([(SIDE, y, deck(y) - 4) for y in spread(-GAP, GAP, 7)], WOOD.dark, 7)
    roadway(scene, -GAP - 8, GAP + 8, WOOD, 11, 1)
    handrail(scene, -SIDE + 4)
    boards(scene, -26, -128, 22, -114, 3, deck(120))
    handrail(scene, SIDE - 3)
    scaffold(scene, SIDE + 26, 70, 136)


def scaffold(scene, x, y0, y1):
    scene.box(x - 22, y0 - 6, x + 2, y1 + 6, 44, 4, WOOD, FINE)
    for y in (y0 + 12, y0 + 28):
        scene.box(x - 16, y, x - 5, y + 14, 48, 9, BRICK, 1.4)
    scene.rod([(x, y0, 6), (x, y1, 42)], WOOD.light, 2.6, 1.3)
    for y in (y0, y1):
        ripples(scene, x, y, 6)
        scene.rod([(x, y, 0), (x, y, 84)], WOOD.mid, 4, 1.5)
    scene.rod([(x, y0 - 6, 72), (x, y1 + 6, 72)], WOOD.light, 2.6, 1.3)


def turret(scene, x, y):
    with scene.turned(x, y, 0, [(15, 0), (14, 58)], BUFF, 2.6) as shaft:
        shaft.bricks(7, 3, BUFF.dark)
        shaft.band(0.7, 0.92, LAPIS.mid)
        shaft.diamonds(0.81, 0.08, 4, CREAM.light)
    scene.lathe(x, y, 58, onion(16, 28), TURQUOISE, 2.4)
    finial(scene, x, y, 83, 0.45)


def rebuilt(scene):
    landings(scene)
    masonry(scene, -END, END, BUFF)
    for y in PIERS:
        ripples(scene, SIDE + 8, y, 15)
        with scene.turned(SIDE + 1, y, 0, [(11, 0), (10, 20)], STONE, 2.2) as cutwater:
            cutwater.bricks(3, 3, STONE.dark)
        scene.lathe(SIDE + 1, y, 20, [(11, 0), (0, 14)], STONE, 2.2)
        elevation(scene).path(star(-y, 63, 10), LAPIS.mid, HAIR)
        elevation(scene).disc(-y, 63, 3.5, GOLD.light)
    for x in (-SIDE + 9, SIDE):
        turret(scene, x - 4, -236)
        parapet(scene, x, -226, 226, BUFF, tiled=True)
        turret(scene, x - 4, 236)
        for y in (-80, 80):
            flowerpot(scene, x - 4, y, deck(y) + 20, tones=TURQUOISE)
    dove(scene, -SIDE + 5, 10, CROWN + 20)


def sprites():
    yield from levels("Bridge", collapsed, shored_up, rebuilt)
    yield from levels("BridgeDebris", debris)
    # The task that clears the debris shows the bridge as the player first finds it.
    fallen = Scene("Bridge0")
    collapsed(fallen)
    debris(fallen)
    yield "previews/BridgeFallen", fallen.svg(density=0.55)  # as the bases' own previews
