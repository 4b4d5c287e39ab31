"""Sleeves and hands. A hand is drawn with its wrist on the origin, fingers up and thumb to the left."""

import math
from typing import NamedTuple

from _speaker_pen import LINE, cord, crease, fill, group, hidden_by, line, solid

FINGER = 11.5
HAND_SCALE = 1.12


class Hand(NamedTuple):
    palm: str
    fingers: tuple
    thumb: str
    creases: str = ""
    curled: tuple = ()


OPEN = Hand("M-15,4 C-22,-12 -25,-28 -22,-42 Q0,-52 23,-38 C25,-24 21,-10 15,4Z",
            ("M17,-36 Q26,-48 31,-60", "M7,-42 Q13,-58 16,-74", "M-5,-44 Q-3,-62 -3,-80", "M-16,-40 Q-19,-58 -21,-73"),
            "M-12,-13 Q-30,-20 -40,-38", "M-12,-30 Q-2,-22 -4,-9 M-5,-35 Q6,-30 15,-31")
RESTING = Hand("M-15,4 C-20,-12 -23,-28 -21,-42 Q0,-50 22,-38 C23,-24 20,-10 15,4Z",
               ("M16,-36 Q20,-50 19,-62", "M6,-42 Q9,-58 7,-73", "M-5,-44 Q-3,-62 -5,-78", "M-15,-40 Q-16,-58 -18,-72"),
               "M-11,-13 Q-27,-24 -31,-43")
_CLOSED_PALM = "M-15,4 C-25,-12 -26,-28 -22,-44 Q0,-52 23,-40 C27,-24 22,-10 15,4Z"
_CURLED = ("M19,-42 L16,-28", "M8,-47 L6,-29", "M-4,-49 L-4,-31")
FIST = Hand(_CLOSED_PALM, (), "M-18,-14 Q-28,-30 -9,-29", curled=(*_CURLED, "M-16,-47 L-15,-33"))
POINTING = Hand(_CLOSED_PALM, ("M-16,-40 Q-18,-62 -16,-84",), "M-18,-14 Q-27,-32 -7,-30", curled=_CURLED)


class Arm(NamedTuple):
    """`turn` is the hand's direction, in degrees clockwise from up; `held` is drawn in the hand's frame."""
    elbow: tuple
    wrist: tuple
    hand: Hand
    turn: int
    mirrored: bool = False
    held: str = ""


def upper_arm(shoulder, arm, cloth):
    return solid(_limb(shoulder, 33, arm.elbow, 32), cloth.paint, depth=9)


def forearm(shoulder, arm, speaker):
    """The sleeve from the elbow on, with its cuff and hand. No line parts it from the upper arm."""
    (ex, ey), (wx, wy) = arm.elbow, arm.wrist
    length = math.dist(arm.elbow, arm.wrist)
    direction = math.degrees(math.atan2(wy - ey, wx - ex))
    cuff_start = _towards(arm.wrist, arm.elbow, 26)
    sleeve = _limb(arm.elbow, 32, cuff_start, 25)
    joint = fill(_limb(arm.elbow, 30, _towards(arm.elbow, shoulder, 8), 31), "black")
    cuff = group(f"translate({wx} {wy}) rotate({direction:.1f})",
                 crease(f"M{24 - length:.0f},-10 q14,-5 28,-2 M-42,12 q10,3 18,1"),
                 solid("M-22,-27 Q-16,0 -22,27 L0,24 Q7,0 0,-24Z", speaker.cuff.mid, depth=6),
                 line("M-10,-18 Q-5,0 -10,19", speaker.cuff.light, 5, dashes="0.1 9"))
    hand = group(f"translate({wx} {wy}) rotate({arm.turn}) scale({-HAND_SCALE if arm.mirrored else HAND_SCALE} {HAND_SCALE})",
                 _hand(arm.hand, speaker.features.skin, arm.held))
    return hidden_by(joint, solid(sleeve, speaker.sleeves.paint, depth=9)) + hand + cuff


def _hand(hand, skin, held):
    edge = LINE / HAND_SCALE
    digits = (*hand.fingers, *hand.curled)
    silhouette = line(hand.palm, width=2 * edge) + line(" ".join((*digits, hand.thumb)), width=FINGER + 2 * edge)
    parts = [silhouette, *(cord(finger, skin.mid, FINGER - 1, 2) for finger in hand.fingers),
             fill(hand.palm, skin.mid), line("M16,-28 Q16,-12 10,0", skin.dark, 7, 0.4),
             line(hand.creases, skin.dark, 2.2), held,
             *(cord(finger, skin.mid, FINGER - 1, 2) for finger in hand.curled)]
    if hand.curled:
        parts.append(hidden_by(fill("M-30,-19 H0 V0 H-30Z", "black"), line(hand.thumb, width=FINGER + 5)))
    return "".join(parts) + line(hand.thumb, skin.mid, FINGER + 0.5)


def _towards(start, end, distance):
    share = distance / math.dist(start, end)
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def _limb(start, start_radius, end, end_radius):
    """The path of a tapering tube with round ends and a slight swell."""
    length = math.dist(start, end)
    nx, ny = (start[1] - end[1]) / length, (end[0] - start[0]) / length
    middle, swell = _towards(start, end, length / 2), (start_radius + end_radius) * 0.56

    def beside(point, offset):
        return f"{point[0] + nx * offset:.1f},{point[1] + ny * offset:.1f}"

    return (f"M{beside(start, start_radius)} Q{beside(middle, swell)} {beside(end, end_radius)} "
            f"A{end_radius},{end_radius} 0 0 0 {beside(end, -end_radius)} "
            f"Q{beside(middle, -swell)} {beside(start, -start_radius)} "
            f"A{start_radius},{start_radius} 0 0 0 {beside(start, start_radius)}Z")
