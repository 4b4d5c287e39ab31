#!/usr/bin/python3
"""Checks the built sounds: test_sound.py OUT_DIR"""

import sys
import unittest
import wave
from pathlib import Path

import numpy as np


def read(path):
    with wave.open(str(path)) as file:
        samples = np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32768
        return samples.reshape(-1, file.getnchannels()), file.getframerate()


def loudest_moment_db(samples, rate):
    window = rate // 10
    return 10 * np.log10(max((samples[start:start + window] ** 2).mean(axis=1).sum() / window
                             for start in range(0, len(samples), window // 10)))


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sounds = {path.stem: read(path) for path in Path(sys.argv[1]).glob("*.wav")}
        cls.music, cls.music_rate = cls.sounds["Music"]

    def test_nothing_clips(self):
        for name, (samples, _) in self.sounds.items():
            with self.subTest(name):
                self.assertLess(np.abs(samples).max(), 0.95)

    def test_loudness_is_even(self):
        for name, sound in self.sounds.items():
            with self.subTest(name):
                self.assertAlmostEqual(loudest_moment_db(*sound), -20.5, delta=2)

    def test_music_loops_without_a_click(self):
        self.assertGreaterEqual(len(self.music) / self.music_rate, 45)
        # A click is a kink in the wave: the seam must bend no more than the moments before it.
        bends = np.abs(np.diff(np.concatenate([self.music[-2000:], self.music[:2]]), n=2, axis=0))
        self.assertLessEqual(bends[-2:].max(), 2 * bends[:-2].max())


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1])
