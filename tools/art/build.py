#!/usr/bin/python3
"""Turns the vector art into texture pages, redoing only what changed.

Each page is OUT_DIR/<page>.texels: premultiplied RGBA8, or RGB565 when it is opaque, top row first, with no
header, ready to be uploaded. OUT_DIR/atlas.txt lists them, each followed by its sprites:

    page NAME WIDTH HEIGHT OPAQUE
    sprite NAME PAGE X Y W H WIDTH HEIGHT PIVOTX PIVOTY LEFT BOTTOM RIGHT TOP

X Y W H are texels from the page's top left. The size and the nine-slice borders are in SVG units.
The pivot is a fraction of the size, with y up.
"""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True  # The build writes nothing among the sources.

from atlas.cache import Cache, write_atomically
from atlas.page import lay_out
from atlas.sources import collect
from atlas.sprite import ArtError


def write_page(page, out, render):
    """Returns whether the page had to be written."""
    file, stamp = out / f"{page.name}.texels", out / f"{page.name}.stamp"
    if file.exists() and stamp.exists() and stamp.read_text() == page.key:
        return False
    stamp.unlink(missing_ok=True)
    write_atomically(file, page.compose(render))
    stamp.write_text(page.key)
    return True


def build(source, out, cache, jobs):
    sprites = collect(source, cache, jobs)
    pages = list(lay_out(sprites))

    out.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(jobs) as renderers, ThreadPoolExecutor(jobs) as composers:
        def render(batch):
            return renderers.map(lambda sprite: sprite.render(cache), batch)

        written = sum(composers.map(lambda page: write_page(page, out, render), pages))
    write_atomically(out / "atlas.txt", "".join(line for page in pages for line in page.index_lines()).encode())

    for file in [*out.glob("*.texels"), *out.glob("*.stamp")]:
        if not any(page.name == file.stem for page in pages):
            file.unlink()

    megabytes = sum(page.byte_count for page in pages) / 2**20
    print(f"Art: {len(sprites)} sprites on {len(pages)} pages ({written} rewritten), {megabytes:.1f} MB of textures")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", metavar="SOURCE_DIR", type=Path)
    parser.add_argument("out", metavar="OUT_DIR", type=Path)
    parser.add_argument("--cache", metavar="DIR", type=Path, help="may be shared by builds (default: OUT_DIR/cache)")
    parser.add_argument("--jobs", metavar="N", type=int, default=len(os.sched_getaffinity(0)))
    options = parser.parse_args()
    if not options.source.is_dir():
        parser.error(f"{options.source} is not a folder")
    try:
        build(options.source.resolve(), options.out, Cache(options.cache or options.out / "cache"), options.jobs)
    except ArtError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
