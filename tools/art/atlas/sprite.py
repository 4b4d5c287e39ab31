"""A sprite: an SVG document, what its root element says about it, and its rendered texels."""

import io
import re
import subprocess
from xml.etree import ElementTree

from PIL import Image

from .cache import digest

PAGE_OF_FAMILY = {
    "village": "world", "items": "world",
    "ui": "interface", "icons": "interface", "goods": "interface",
}
# Large pictures of which few are seen at a time. Each has a page to itself, so that only those few take memory.
LOOSE_FAMILIES = {"speakers", "previews", "word"}
# A panel shows a base as previews/<Name>, which spares it loading a whole page of bases.
PREVIEW_DENSITY = 0.55
DENSITY_OF_FAMILY = {"village": 0.8, "bases": 0.8, "items": 0.8}


class ArtError(Exception):
    """A fault in a source file. The message begins with the file's name."""


class Sprite:
    def __init__(self, name, svg, source, density=None):
        self.name, self.svg, self.source = name, svg, source
        if not re.fullmatch(r"[a-z0-9_]+(/\w+)+", name, re.ASCII):
            raise self.error("a sprite's name must look like family/Name")
        try:
            self._root = ElementTree.fromstring(svg).attrib
        except ElementTree.ParseError as error:
            raise self.error(error) from None

        family = name.split("/")[0]
        self.opaque = self._root.get("data-opaque") == "true"
        is_alone = self.opaque or family in LOOSE_FAMILIES
        self.group = name.replace("/", "-") if is_alone else PAGE_OF_FAMILY.get(family, family)

        x, y, width, height = self._numbers("viewBox", 4)
        density = density or self._numbers("data-density", 1, [DENSITY_OF_FAMILY.get(family, 1)])[0]
        if min(width, height, density) <= 0:
            raise self.error("the size and the density must be positive")
        pivot_x, pivot_y = self._numbers("data-pivot", 2, [x + width / 2, y + height / 2])
        left, top, right, bottom = self._numbers("data-border", 4, [0, 0, 0, 0])
        if left + right > width or top + bottom > height:
            raise self.error("the borders overlap")

        # The game's y axis points up.
        self.size = (width, height)
        self.pivot = ((pivot_x - x) / width, 1 - (pivot_y - y) / height)
        self.border = (left, bottom, right, top)
        self.texels = tuple(max(1, round(side * density)) for side in self.size)
        self.key = digest(svg, self.texels)

    def preview(self):
        return Sprite("previews/" + self.name.partition("/")[2], self.svg, self.source, PREVIEW_DENSITY)

    def error(self, message):
        return ArtError(f"{self.source}: {self.name}: {message}")

    def render(self, cache):
        """The sprite as an image with premultiplied alpha."""
        png = cache.get(f"{self.key}.png")
        if png is None:
            width, height = self.texels
            result = subprocess.run(["rsvg-convert", f"--width={width}", f"--height={height}"],
                                    input=self.svg.encode(), capture_output=True)
            if result.returncode != 0:
                raise self.error("rsvg-convert failed: " + " ".join(result.stderr.decode().split()))
            png = result.stdout
            cache.put(f"{self.key}.png", png)
        return Image.open(io.BytesIO(png)).convert("RGBA").convert("RGBa")

    def _numbers(self, attribute, count, default=()):
        text = self._root.get(attribute)
        try:
            numbers = default if text is None else [float(word) for word in text.replace(",", " ").split()]
        except ValueError:
            numbers = ()
        if len(numbers) != count:
            raise self.error(f"{attribute} must hold {count} number(s)")
        return numbers
