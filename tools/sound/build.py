#!/usr/bin/python3
"""Synthesises each recipe SOURCE_DIR/<Name>.yaml into OUT_DIR/<Name>.wav, redoing only what changed.

Effects are 16-bit mono at 44.1 kHz, loops stereo at 32 kHz. synth/recipe.py says what a recipe holds.
"""

import argparse
import hashlib
import sys
import wave
from pathlib import Path

import yaml

sys.dont_write_bytecode = True  # The build writes nothing among the sources.

from synth.mixer import perform
from synth.recipe import Recipe

SYNTHESISER = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.rglob("*.py")))


def write_wave(path, samples, rate):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(samples.shape[1])
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes((samples * 32767).round().astype("<i2").tobytes())


def build_sound(source, out):
    """Returns whether the sound had to be made."""
    text = source.read_bytes()
    key = hashlib.sha256(SYNTHESISER + text).hexdigest()
    file, stamp = out / f"{source.stem}.wav", out / f"{source.stem}.stamp"
    if file.exists() and stamp.exists() and stamp.read_text() == key:
        return False
    try:
        samples, rate = perform(Recipe.parse(text))
    except (yaml.YAMLError, TypeError, ValueError) as error:
        sys.exit(f"error: {source}: {error}")
    stamp.unlink(missing_ok=True)
    write_wave(file, samples, rate)
    stamp.write_text(key)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", metavar="SOURCE_DIR", type=Path)
    parser.add_argument("out", metavar="OUT_DIR", type=Path)
    options = parser.parse_args()
    sources = sorted(options.source.glob("*.yaml"))
    if not sources:
        parser.error(f"{options.source} holds no recipes")

    options.out.mkdir(parents=True, exist_ok=True)
    made = sum(build_sound(source, options.out) for source in sources)
    for file in [*options.out.glob("*.wav"), *options.out.glob("*.stamp")]:
        if not any(source.stem == file.stem for source in sources):
            file.unlink()
    print(f"Sound: {len(sources)} sounds ({made} remade)")


if __name__ == "__main__":
    main()
