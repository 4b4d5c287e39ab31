"""Gathers the sprites of a source folder: its .svg files, and what its drawing modules yield."""

import importlib.machinery
import json
import multiprocessing
import os
import sys
import traceback
import types
from pathlib import Path

from .cache import digest
from .sprite import ArtError, Sprite

DRAWING_PACKAGE = Path(__file__).resolve().parent.parent / "drawing"


def collect(folder, cache, jobs):
    """Every sprite under the folder, sorted by name."""
    sprites = [Sprite(path.relative_to(folder).with_suffix("").as_posix(), path.read_bytes().decode(errors="replace"), path)
               for path in sorted(folder.rglob("*.svg"))]

    modules = [DrawingModule(path, folder, cache) for path in sorted(folder.rglob("[!_]*.py"))]
    # A process to a module, so that each starts with no import or state of another.
    with multiprocessing.Pool(jobs, maxtasksperchild=1) as pool:
        for module, drawings in zip(modules, pool.map(DrawingModule.drawings, modules, chunksize=1)):
            sprites += [Sprite(name, svg, module.path) for name, svg in drawings]
    sprites += [sprite.preview() for sprite in sprites if sprite.name.startswith("bases/")]

    sprites.sort(key=lambda sprite: sprite.name)
    for earlier, sprite in zip(sprites, sprites[1:]):
        if earlier.name == sprite.name:
            raise sprite.error(f"already drawn by {earlier.source}")
    return sprites


class DrawingModule:
    """A Python file with a `sprites()` generator, run only when it or one of its imports has changed.

    The module's own text leads to the list of files that it imported when last run, and the text of
    those leads to its drawings.
    """

    def __init__(self, path, folder, cache):
        self.path, self.folder, self.cache = path, folder, cache

    def drawings(self):
        """A list of (name, SVG text)."""
        imports_key = self._key([self.path.name], "imports")
        if imports := self.cache.get(imports_key):
            if drawings := self.cache.get(self._key(json.loads(imports), "drawings")):
                return json.loads(drawings)

        drawings, imports = self._run(), self._imports()
        self.cache.put(self._key(imports, "drawings"), json.dumps(drawings).encode())
        self.cache.put(imports_key, json.dumps(imports).encode())
        return drawings

    def _key(self, files, kind):
        paths = [self.path.parent / file for file in files]
        texts = [path.read_bytes() if path.exists() else None for path in paths]
        return f"{digest(str(self.path.relative_to(self.folder)), files, texts)}.{kind}"

    def _run(self):
        sys.path.insert(0, str(self.path.parent))
        try:
            # Loaded by path: a module may share its name with one of the standard library.
            loader = importlib.machinery.SourceFileLoader(f"art_{self.path.stem}", str(self.path))
            module = sys.modules[loader.name] = types.ModuleType(loader.name)
            module.__file__ = loader.path
            loader.exec_module(module)
            return [(name, svg) for name, svg in module.sprites()]
        except Exception as error:
            frames = [frame for frame in traceback.extract_tb(error.__traceback__) if self._is_art(frame.filename)]
            place = f" ({Path(frames[-1].filename).name}, line {frames[-1].lineno})" if frames else ""
            raise ArtError(f"{self.path}: {type(error).__name__}: {error}{place}") from None

    def _imports(self):
        files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
        return sorted(os.path.relpath(file, self.path.parent) for file in files if file and self._is_art(file))

    def _is_art(self, file):
        return any(Path(file).is_relative_to(root) for root in (self.folder, DRAWING_PACKAGE))
