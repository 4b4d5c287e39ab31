"""A content-addressed folder that several builds may use at once."""

import hashlib
import os
from pathlib import Path
from uuid import uuid4


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def write_atomically(path, data):
    """A reader sees the whole old file or the whole new one, even if it has the old one mapped."""
    temporary = path.with_name(f".{uuid4().hex}.tmp")
    temporary.write_bytes(data)
    os.replace(temporary, path)


class Cache:
    def __init__(self, folder):
        self.folder = Path(folder)
        self.folder.mkdir(parents=True, exist_ok=True)

    def get(self, key):
        """The bytes kept under the key, or None."""
        try:
            return (self.folder / key).read_bytes()
        except FileNotFoundError:
            return None

    def put(self, key, data):
        write_atomically(self.folder / key, data)
