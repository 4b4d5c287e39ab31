"""What a recipe may say. These fields are the keys of its YAML file."""

from dataclasses import dataclass

import yaml

from .instruments import INSTRUMENTS


@dataclass
class Layer:
    play: str  # An instrument.
    notes: str  # See notation.py.
    ring: float  # Seconds for which each note sounds.
    gain: float = 0  # Decibels against the other layers.
    glide: float = 0  # Semitones by which each note's pitch moves.
    pan: float = 0  # From -1 (left) to 1; only a loop is in stereo.
    repeat: int = 1

    def __post_init__(self):
        if self.play not in INSTRUMENTS:
            raise ValueError(f"'{self.play}' is not one of {', '.join(INSTRUMENTS)}")


@dataclass
class Recipe:
    layers: list
    tempo: float = 60  # Beats a minute: by default, lengths are in seconds.
    bar: float = 4  # Beats.
    room: float = 0.12  # Level of the echo against the direct sound.
    echo: float = 0.4  # Seconds for which the room rings.
    level: float = 0  # Decibels against the loudness that all sounds share.
    looseness: float = 0  # Seconds by which a player may be late.
    loop: bool = False  # Lasts as long as its longest layer; what rings past the end is heard at the start.

    @staticmethod
    def parse(text):
        recipe = Recipe(**yaml.safe_load(text))
        recipe.layers = [Layer(**layer) for layer in recipe.layers]
        return recipe
