"""The printed and woven cloths that the speakers wear."""

from typing import NamedTuple

from _speaker_pen import fill, group, line, oval
from drawing.palette import CREAM, GOLD, LAPIS, LEAF, RED, ROSE, TURQUOISE, WOOD


class Cloth(NamedTuple):
    name: str
    ground: str
    repeat: int
    motif: str
    filler: str = ""
    slant: int = 0

    @property
    def paint(self):
        return f"url(#{self.name})"

    def definition(self):
        """The pattern: motifs in half-drop rows, with the filler between them."""
        size, half = self.repeat, self.repeat / 2
        motifs = [(0, 0), (size, 0), (0, size), (size, size), (half, half)]
        fillers = [(half, 0), (0, half), (size, half), (half, size)]
        tile = [group(f"translate({x} {y})", self.motif) for x, y in motifs]
        tile += [group(f"translate({x} {y})", self.filler) for x, y in fillers]
        return (f'<pattern id="{self.name}" width="{size}" height="{size}" patternUnits="userSpaceOnUse" '
                f'patternTransform="rotate({self.slant})">'
                f'<rect x="-2" y="-2" width="{size + 4}" height="{size + 4}" fill="{self.ground}"/>'
                f'{"".join(tile)}</pattern>')


def blossom(radius, petal, heart):
    petals = (group(f"rotate({turn})", fill(oval(0, -radius * 0.58, radius * 0.42), petal))
              for turn in range(0, 360, 72))
    return "".join(petals) + fill(oval(0, 0, radius * 0.3), heart)


def boteh(scale, body, inlay):
    """The bent cypress of Persian cloth."""
    return group(f"scale({scale})",
                 fill("M0,13 C-13,13 -13,-3 -3,-7 C2,-9 3,-12 0,-16 C13,-12 15,13 0,13Z", body),
                 fill("M0,9 C-7,9 -7,0 -1,-2 C2,-3 4,-5 5,-7 C9,0 7,9 0,9Z", inlay),
                 fill(oval(0.5, 4, 2), body))


def _rose():
    leaf = fill("M0,0 Q8,-12 21,-5 Q14,6 0,0Z", LEAF.mid)
    return leaf + group("rotate(140)", leaf) + blossom(12, ROSE.mid, ROSE.dark) + blossom(6.5, ROSE.light, RED.mid)


def _dot(radius, colour):
    return fill(oval(0, 0, radius), colour)


def _diamond(size, colour):
    return fill(f"M0,{-size} L{size * 0.7},0 L0,{size} L{-size * 0.7},0Z", colour)


ROSES = Cloth("roses", CREAM.light, 74, _rose(), blossom(5, LAPIS.light, GOLD.mid), slant=18)
CHINTZ = Cloth("chintz", LAPIS.mid, 40, blossom(6, CREAM.mid, GOLD.dark), _dot(1.8, TURQUOISE.light), slant=10)
VELVET = Cloth("velvet", RED.dark, 48, boteh(0.7, GOLD.dark, RED.dark), _dot(1.6, RED.light))
STRIPES = Cloth("stripes", CREAM.light, 36, line("M0,-20 V20", LAPIS.light, 4), line("M9,-20 V20", CREAM.dark, 1.5), slant=4)
TWEED = Cloth("tweed", LAPIS.dark, 26, _diamond(6, LAPIS.mid), _dot(1.2, LAPIS.light))
TERMEH = Cloth("termeh", RED.mid, 44, boteh(0.8, GOLD.mid, TURQUOISE.dark), _diamond(4, CREAM.mid), slant=-6)
FELT = Cloth("felt", WOOD.mid, 22, line("M-2,0 l4,1", WOOD.dark, 1.2, 0.5), _dot(0.9, WOOD.light), slant=30)
POMEGRANATE = Cloth("pomegranate", RED.mid, 58, boteh(0.8, GOLD.light, ROSE.dark), blossom(4.5, CREAM.light, GOLD.mid), slant=-20)
TILES = Cloth("tiles", TURQUOISE.mid, 42, _diamond(8, TURQUOISE.dark) + _diamond(3.5, TURQUOISE.light), _dot(2, CREAM.light))
