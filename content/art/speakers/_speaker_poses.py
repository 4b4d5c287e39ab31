"""The six poses. Five are the same for everybody; the special one shows what each speaker loves."""

from typing import NamedTuple

import _speaker_face as faces
from _speaker_arms import FIST, OPEN, POINTING, RESTING, Arm
from _speaker_pen import cord, fill, group, line, oval, shape, solid
from drawing.palette import CREAM, GOLD, RED, STONE, TURQUOISE, WATER, WOOD


class Pose(NamedTuple):
    """`near` is the arm on the viewer's left. The head tilts clockwise, in degrees, and sinks by `slump`."""
    expression: faces.Expression
    near: Arm
    far: Arm
    tilt: int = 0
    slump: int = 0
    flourish: str = ""


def _sparkles(*places):
    star = "M0,-20 Q3,-3 17,0 Q3,3 0,20 Q-3,3 -17,0 Q-3,-3 0,-20Z"
    return "".join(group(f"translate({x} {y}) scale({size})", shape(star, GOLD.light, 2.5)) for x, y, size in places)


def _tea():
    """A narrow-waisted glass of tea on its saucer, upright on a hand that is held out level."""
    glass = "M-20,-64 C-20,-44 -11,-42 -13,-30 C-22,-12 -16,-4 0,-4 C16,-4 22,-12 13,-30 C11,-42 20,-44 20,-64Z"
    steam = "M-7,-76 c-10,-12 8,-18 0,-32 M9,-78 c-8,-10 8,-14 2,-24"
    return "".join((shape("M-42,-8 H42 Q34,8 0,8 Q-34,8 -42,-8Z", TURQUOISE.mid, 3), shape(oval(0, -8, 42, 6), CREAM.light, 3),
                    solid(glass, "#c8501e", fill("M-22,-66 H22 V-52 H-22Z", CREAM.light), line("M-22,-58 H22", GOLD.mid, 4), depth=7),
                    cord(steam, "white", 4, 1.2)))


_MALLET = group("translate(0 -36) rotate(-62)", cord("M0,34 V-76", WOOD.light, 11, 3.5),
                solid("M-36,-108 Q0,-114 36,-108 Q41,-88 36,-68 Q0,-62 -36,-68 Q-41,-88 -36,-108Z", WOOD.mid,
                      cord("M-24,-114 V-60 M24,-114 V-60", STONE.mid, 6, 2), line("M-12,-96 h20 M-8,-82 h22", WOOD.dark, 2), depth=8))
_THOUGHTS = "".join(shape(oval(x, y, radius), CREAM.light, 3) for x, y, radius in ((384, 142, 7), (402, 112, 11), (426, 66, 24)))
_THOUGHTS += "".join(fill(oval(x, 66, 3.2), WOOD.dark) for x in (415, 426, 437))
_TEMPER = group("translate(386 92) rotate(14)",
                *(group(f"rotate({turn})", cord("M7,-24 Q7,-7 24,-7", RED.mid, 6, 2)) for turn in range(0, 360, 90)))
_RAIN = (solid("M378,100 C356,98 358,70 380,72 C382,46 420,44 426,68 C454,62 460,98 434,100Z", "#b9c6d6", depth=8)
         + cord("M386,114 l-3,10 M408,118 l-3,10 M430,114 l-3,10", WATER.mid, 4, 1.5))
_JOY = _sparkles((66, 130, 1.1), (104, 70, 0.7), (400, 76, 1), (438, 132, 0.6))

_AT_WAIST = Arm((112, 508), (200, 556), RESTING, 104)
_ON_HIP = Arm((62, 484), (128, 556), FIST, 128)
_ON_HEART = Arm((112, 516), (196, 484), RESTING, 58)

_COMMON = {
    "Simple": Pose(faces.CONTENT, _AT_WAIST, Arm((372, 508), (296, 556), RESTING, -100, mirrored=True), tilt=2),
    "Explain": Pose(faces.EAGER, _AT_WAIST, Arm((346, 524), (388, 456), OPEN, 46), tilt=-4,
                    flourish=cord("M384,250 l24,-12 M388,274 h28 M384,298 l22,10", GOLD.mid, 5, 2)),
    "Thinking": Pose(faces.PUZZLED, Arm((114, 514), (244, 552), RESTING, 92), Arm((350, 512), (296, 400), POINTING, -10),
                     tilt=-7, flourish=_THOUGHTS),
    "Angry": Pose(faces.CROSS, _ON_HIP, Arm((392, 492), (414, 388), POINTING, 8), tilt=4, slump=6, flourish=_TEMPER),
    "Sad": Pose(faces.DOWNCAST, _ON_HEART, Arm((364, 520), (368, 664), RESTING, 180), tilt=8, slump=14, flourish=_RAIN),
}

_SPECIAL = {
    "Bibi": Pose(faces.DELIGHTED, _ON_HEART, Arm((338, 530), (378, 482), RESTING, 72), tilt=-6,
                 flourish=_JOY + group("translate(418 448)", _tea())),
    "Rahim": Pose(faces.DELIGHTED, _ON_HIP, Arm((396, 486), (408, 386), FIST, -40, mirrored=True, held=_MALLET), tilt=-5, flourish=_JOY),
    "Golnar": Pose(faces.DELIGHTED, Arm((96, 462), (76, 362), OPEN, -14, mirrored=True), Arm((388, 460), (406, 358), OPEN, 14),
                   tilt=-6, flourish=_JOY),
}


def poses_of(speaker):
    return {**_COMMON, "Special": _SPECIAL[speaker.name]}
