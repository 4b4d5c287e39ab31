"""The people who speak in dialogues: each from the waist up in six poses, and as a round portrait."""

from _speaker_arms import forearm, upper_arm
from _speaker_cast import CAST
from _speaker_face import BLUSH_DEFINITION
from _speaker_pen import clipped, cord, fill, group, oval
from _speaker_poses import poses_of
from drawing.palette import GOLD


def sprites():
    for speaker in CAST:
        poses = poses_of(speaker)
        for name, pose in poses.items():
            yield f"speakers/{speaker.name}_{name}", _document(speaker, 480, 620, 0.7, _figure(speaker, pose))
        yield f"speakers/{speaker.name}_Face", _document(speaker, 160, 160, 1, _portrait(speaker, poses["Simple"]))


def _figure(speaker, pose):
    """Back to front: body with upper arms, head, forearms, and whatever floats about them."""
    arms = list(zip(speaker.shoulders, (pose.near, pose.far)))
    return "".join((
        speaker.body("".join(upper_arm(shoulder, arm, speaker.sleeves) for shoulder, arm in arms)),
        group(f"translate(240 {204 + pose.slump}) rotate({pose.tilt} 8 110)", speaker.head(speaker.features, pose.expression)),
        *(forearm(shoulder, arm, speaker) for shoulder, arm in arms),
        pose.flourish))


def _portrait(speaker, pose):
    disc = oval(80, 80, 73)
    bust = group("translate(80 80) scale(0.44) translate(-242 -200)", _figure(speaker, pose))
    glow = fill(oval(70, 68, 58), speaker.backdrop.light, 0.6)
    return fill(disc, speaker.backdrop.mid) + clipped(disc, glow, bust) + cord(disc, GOLD.mid, 5, 3)


def _document(speaker, width, height, density, drawing):
    definitions = BLUSH_DEFINITION + "".join(cloth.definition() for cloth in speaker.cloths)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" data-density="{density}" '
            f'stroke-linecap="round" stroke-linejoin="round"><defs>{definitions}</defs>{drawing}</svg>')
