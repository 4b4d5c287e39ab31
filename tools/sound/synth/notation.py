"""Reads a line of notes, such as "C4:1 D4 F4>Ep4:2 - D4~:3 |".

    D4      a pitch; # is sharp, b flat, and p koron, the Persian half-flat
    -       a rest
    :1.5    the length in beats, which holds for the following notes too
    F4>Ep4  a grace note (tekiyeh) leaning into the main one
    D4~     a tremolo (riz) for the note's whole length
    D4!     accented; D4? is played softly
    |       a bar line, checked against the recipe's bar length
"""

import re
from typing import NamedTuple

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
ACCIDENTALS = {"": 0, "#": 1, "b": -1, "p": -0.55}
FORCES = {"": 1, "!": 1.35, "?": 0.5}
GRACE_SECONDS = 0.075
TREMOLO_SECONDS = 0.085

PITCH = r"[A-G][#bp]?\d"
NOTE = re.compile(rf"(?:-|(?:(?P<grace>{PITCH})>)?(?P<pitch>{PITCH})(?P<tremolo>~?)(?P<force>[!?]?))(?::(?P<beats>[\d.]+))?")


class Stroke(NamedTuple):
    time: float
    frequency: float
    force: float


def frequency_of(pitch):
    letter, accidental, octave = pitch[0], pitch[1:-1], int(pitch[-1])
    return 440 * 2 ** (octave - 4 + (SEMITONES_FROM_A[letter] + ACCIDENTALS[accidental]) / 12)


def read(notes, beat_seconds, beats_per_bar):
    """The strokes that play the notes, and the seconds that the line lasts."""
    strokes, position, beats = [], 0, 1
    for word in notes.split():
        if word == "|":
            bars = position / beats_per_bar
            if abs(bars - round(bars)) > 1e-6:
                raise ValueError(f"the bar line at beat {position:g} is not at the end of a bar")
            continue
        note = NOTE.fullmatch(word)
        if not note:
            raise ValueError(f"'{word}' is not a note")
        beats = float(note["beats"] or beats)
        if note["pitch"]:
            strokes += _strokes(note, position * beat_seconds, beats * beat_seconds)
        position += beats
    return strokes, position * beat_seconds


def _strokes(note, start, seconds):
    frequency, force = frequency_of(note["pitch"]), FORCES[note["force"]]
    if note["grace"]:
        yield Stroke(start - GRACE_SECONDS, frequency_of(note["grace"]), 0.35 * force)
    yield Stroke(start, frequency, force)
    if note["tremolo"]:
        count = int(seconds / TREMOLO_SECONDS) - 1
        for index in range(2, count):
            hand = 0.75 if index % 2 else 1  # The left mallet is the lighter one.
            yield Stroke(start + index * TREMOLO_SECONDS, frequency, 0.36 * force * hand * (1 - 0.5 * index / count))
