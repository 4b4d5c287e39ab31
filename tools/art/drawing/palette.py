"""The one palette. A material is three tones: lit, plain and shaded."""

from typing import NamedTuple


class Tones(NamedTuple):
    light: str
    mid: str
    dark: str


OUTLINE = "#5a3a1e"
SHADOW = "#3d4a1c"

ADOBE = Tones("#f6dcab", "#e2b675", "#b37c44")
BRICK = Tones("#e09a62", "#c4733f", "#94502b")
STONE = Tones("#e9e0cd", "#c9bca4", "#9c8f79")
WOOD = Tones("#d99f5b", "#b5763a", "#7d4a24")
SOIL = Tones("#9a6238", "#7f4c2a", "#5e371d")
SAND = Tones("#f1dfae", "#e6cd94", "#cfa968")
GRASS = Tones("#a9d162", "#8fc455", "#6cab44")
LEAF = Tones("#8fd06a", "#5fb548", "#23693a")
WATER = Tones("#9be6f2", "#57c6e0", "#2aa2c6")
TURQUOISE = Tones("#a5f5ea", "#2cc3c4", "#0f7a8e")
LAPIS = Tones("#4d7fd0", "#2456a6", "#16336e")
GOLD = Tones("#ffe27a", "#f8c23c", "#d98a14")
RED = Tones("#f4786a", "#d9453a", "#9c2a28")
ROSE = Tones("#ffb3c7", "#f0709a", "#c23e6c")
CREAM = Tones("#fff8e6", "#f9ecce", "#e8cf9c")
