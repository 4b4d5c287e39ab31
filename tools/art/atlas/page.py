"""A texture page: which sprites it holds and where, its texels, and its lines of the index."""

import re
from collections import defaultdict

import numpy

from .cache import digest
from .packing import PAGE_SIDE, pack

# Texels by which a sprite's edge is repeated outwards, so that filtering never reaches a neighbour.
MARGIN = 2


def lay_out(sprites):
    """The pages for the sprites. A group that outgrows its page goes on as name-2, name-3 and so on."""
    groups = defaultdict(list)
    for sprite in sprites:
        groups[_group_of(sprite, sprites)].append(sprite)

    for group, members in groups.items():
        margin = MARGIN if len(members) > 1 else 0
        sizes = {sprite: tuple(side + 2 * margin for side in sprite.texels) for sprite in members}
        for sprite, size in sizes.items():
            if max(size) > PAGE_SIDE:
                raise sprite.error(f"{size[0]} x {size[1]} texels do not fit a page; lower its data-density")
        for number, layout in enumerate(pack(sizes), start=1):
            yield Page(group if number == 1 else f"{group}-{number}", layout, margin)


def _group_of(sprite, sprites):
    """A village shows one level of each base, so bases share a page with those that are as far from their last level."""
    base, _, level = sprite.name.rpartition("_")
    if sprite.group != "bases" or not level.isdigit():
        return sprite.group
    last = max(int(other.name.rpartition("_")[2]) for other in sprites if re.fullmatch(rf"{base}_\d+", other.name))
    return f"bases-{last - int(level)}-to-go"


def _to_rgb565(texels):
    """Half the memory. An ordered dither keeps skies and lawns from banding."""
    pattern = (numpy.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]], numpy.float32) + 0.5) / 16
    height, width, _ = texels.shape
    dither = pattern[numpy.arange(height)[:, None] % 4, numpy.arange(width) % 4]
    red, green, blue = ((texels[..., channel] * numpy.float32(top / 255) + dither).astype(numpy.uint16)
                        for channel, top in enumerate((31, 63, 31)))
    return red << 11 | green << 5 | blue


class Page:
    def __init__(self, name, layout, margin):
        self.name, self.margin = name, margin
        self.width, self.height, self.corners = layout
        self.opaque = all(sprite.opaque for sprite in self.corners)
        self.byte_count = (2 if self.opaque else 4) * self.width * self.height
        self.key = digest(self.byte_count, margin, [(sprite.key, corner) for sprite, corner in self.corners.items()])

    def compose(self, render):
        """The page's bytes, top row first. `render` maps a list of sprites to their images."""
        texels = numpy.zeros((self.height, self.width, 4), numpy.uint8)
        for (x, y), image in zip(self.corners.values(), render(list(self.corners))):
            tile = numpy.pad(numpy.asarray(image), [(self.margin,) * 2, (self.margin,) * 2, (0, 0)], mode="edge")
            texels[y:y + tile.shape[0], x:x + tile.shape[1]] = tile
        return (_to_rgb565(texels) if self.opaque else texels).tobytes()

    def index_lines(self):
        yield f"page {self.name} {self.width} {self.height} {int(self.opaque)}\n"
        for sprite, (x, y) in sorted(self.corners.items(), key=lambda item: item[0].name):
            numbers = (x + self.margin, y + self.margin, *sprite.texels, *sprite.size, *sprite.pivot, *sprite.border)
            yield f"sprite {sprite.name} {self.name} {' '.join(f'{round(number, 6):g}' for number in numbers)}\n"
