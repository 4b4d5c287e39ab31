"""Faces. The origin is level with the eyes, the chin at y = 112; the features sit right of the middle."""

from typing import NamedTuple

from _speaker_pen import clipped, fill, group, line, oval, shape, solid
from drawing.palette import OUTLINE, RED, WATER, Tones

PUPIL = "#2b170c"
MIDLINE = 13


class Features(NamedTuple):
    """What one person's face keeps in every mood."""
    outline: str
    skin: Tones
    iris: str
    brow_colour: str
    brow_weight: int
    eye_size: float
    lips: str
    nose: str
    lashes: bool = False
    mouth_y: int = 68


class Eye(NamedTuple):
    """Two lids, drawn from the inner corner out and back. A shut eye has no lower lid."""
    upper: str
    lower: str = ""
    corner: tuple = (22, 4)


class Brow(NamedTuple):
    """Its height at the inner end, the middle and the outer end."""
    inner: int
    middle: int
    outer: int


class Mouth(NamedTuple):
    path: str
    is_open: bool = False


class Expression(NamedTuple):
    eye: Eye
    brows: tuple
    mouth: Mouth
    gaze: tuple = (3, 0)
    blush: float = 0.5
    tear: bool = False
    droop: int = 0  # Degrees by which a moustache hangs.


CALM_EYE = Eye("M-20,8 C-21,-24 18,-27 22,4", "C16,18 -12,19 -20,8Z")
WIDE_EYE = Eye("M-20,8 C-23,-30 20,-33 22,4", "C18,22 -14,23 -20,8Z")
NARROW_EYE = Eye("M-20,-2 C-10,-9 8,-16 20,-14", "C28,22 -20,28 -20,-2Z", (20, -14))
DROOPING_EYE = Eye("M-20,4 C-18,-22 4,-14 23,7", "C14,21 -16,22 -20,4Z", (23, 7))
LAUGHING_EYE = Eye("M-19,8 C-13,-14 14,-14 22,7", corner=(22, 7))

CONTENT = Expression(CALM_EYE, (Brow(-36, -47, -35),) * 2, Mouth("M-26,-4 C-14,14 14,14 25,-6"))
EAGER = Expression(WIDE_EYE, (Brow(-44, -56, -41), Brow(-46, -59, -44)),
                   Mouth("M-23,-5 Q0,1 23,-7 C22,30 -18,32 -23,-5Z", True))
PUZZLED = Expression(CALM_EYE, (Brow(-31, -34, -33), Brow(-46, -62, -44)),
                     Mouth("M-16,7 Q0,0 15,1"), gaze=(7, -7), blush=0.35)
CROSS = Expression(NARROW_EYE, (Brow(-20, -30, -40),) * 2,
                   Mouth("M-24,17 C-22,-10 20,-12 24,15 Q0,11 -24,17Z", True), gaze=(3, 2), blush=0.95, droop=9)
DOWNCAST = Expression(DROOPING_EYE, (Brow(-46, -32, -24),) * 2,
                      Mouth("M-19,13 C-10,-2 10,-2 18,12"), gaze=(0, 5), blush=0.3, tear=True, droop=19)
DELIGHTED = Expression(LAUGHING_EYE, (Brow(-39, -52, -37),) * 2,
                       Mouth("M-31,-9 Q0,0 30,-11 C28,40 -26,42 -31,-9Z", True), blush=0.75, droop=-6)

BLUSH_DEFINITION = (f'<radialGradient id="blush"><stop offset="0.3" stop-color="{RED.light}"/>'
                    f'<stop offset="1" stop-color="{RED.light}" stop-opacity="0"/></radialGradient>')

# Where the near and the far eye stand, and their width: negative for the one that is mirrored.
_EYE_PLACES = ((-29, -1), (52, 0.9))


def face(features, expression, *marks):
    """The bare face with eyes and mouth; `marks` (wrinkles, stubble, shadows) lie on its skin."""
    cheeks = [fill(oval(x, 44, width, 23), "url(#blush)", expression.blush) for x, width in ((-48, 32), (70, 25))]
    parts = [solid(features.outline, features.skin.mid, *cheeks, *marks, depth=11, shade=RED.dark)]
    for x, width in _EYE_PLACES:
        parts.append(group(f"translate({x} 2) scale({width * features.eye_size} {features.eye_size})",
                           _eye(features, expression, mirrored=width < 0)))
    parts.append(group(f"translate({MIDLINE} {features.mouth_y})", _mouth(features, expression.mouth)))
    if expression.tear:
        parts.append(shape("M-46,24 C-60,44 -55,54 -47,54 C-38,54 -36,43 -46,24Z", WATER.light, 2.5))
    return "".join(parts)


def brows(features, expression):
    """Drawn apart from the face, so that they can lie over hair and spectacles."""
    weight = features.brow_weight
    return "".join(
        group(f"translate({x} 0) scale({width} 1)",
              shape(f"M-20,{inner} Q4,{middle} 27,{outer} Q6,{middle - weight * 1.5} -18,{inner - weight} "
                    f"Q-24,{inner - weight / 2} -20,{inner}Z", features.brow_colour, 2.5))
        for (x, width), (inner, middle, outer) in zip(_EYE_PLACES, expression.brows))


def nose(features):
    return (fill(features.nose, features.skin.mid) + fill(features.nose, RED.light, 0.28)
            + line(features.nose, width=3.2) + fill(oval(19, 33, 4.5, 3), features.skin.light))


def _eye(features, expression, mirrored):
    eye = expression.eye
    lid = line(eye.upper, PUPIL, 5.5)
    if features.lashes:
        x, y = eye.corner
        lid += line(f"M{x},{y} q5,-1 8,-6 M{x - 3},{y - 6} q4,-2 6,-7", PUPIL, 3.2)
    if not eye.lower:
        return lid
    x, y = expression.gaze
    iris = group(f"scale({-1 if mirrored else 1} 1) translate({x} {y})",
                 fill(oval(0, 0, 14.5, 16), PUPIL), fill(oval(0, 1.5, 12, 13), features.iris),
                 fill(oval(0, -1, 8.5, 9.5), PUPIL), fill(oval(-5, -5, 4.5), "white"),
                 fill(oval(6, 6, 2), "white", 0.85))
    opening = eye.upper + eye.lower
    return (fill(opening, "white") + clipped(opening, iris, line(eye.upper, OUTLINE, 13, 0.15))
            + line(opening, width=2) + lid)


def _mouth(features, mouth):
    if not mouth.is_open:
        lower_lip = group("translate(0 3.5) scale(0.8 1)", line(mouth.path, features.lips, 8))
        return lower_lip + line(mouth.path)
    inside = clipped(mouth.path, fill(oval(2, 26, 18, 13), RED.light), fill("M-34,-16 H34 V0 Q0,9 -34,1Z", "white"))
    return line(mouth.path, features.lips, 8) + fill(mouth.path, "#6e1f22") + inside + line(mouth.path, width=3.2)
