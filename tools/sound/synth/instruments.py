"""The instruments. Each takes a Voice and returns the samples of one note."""

from dataclasses import dataclass

import numpy as np


@dataclass
class Voice:
    """One note about to sound, and the few building blocks that all instruments are made of."""

    rate: int
    frequency: float
    ring: float  # Seconds until the note has died away.
    glide: float  # Semitones by which the pitch moves in that time.
    random: np.random.Generator

    def __post_init__(self):
        self.time = np.arange(round(self.ring * self.rate), dtype=np.float32) / self.rate
        self.progress = self.time / self.ring
        self.pitch = self.frequency * 2 ** (self.glide * self.progress / 12)
        self.phase = (2 * np.pi * np.cumsum(self.pitch, dtype=float) / self.rate).astype(np.float32)

    def partials(self, partials):
        """The sum of decaying sines, each given as (frequency ratio, level, speed of decay)."""
        highest = 0.45 * self.rate / self.pitch.max()
        return sum(level * np.sin(ratio * self.phase) * self.decay(speed)
                   for ratio, level, speed in partials if ratio < highest)

    def noise(self, centre, octaves):
        """Noise of unit power in a band around a frequency."""
        frequencies = np.fft.rfftfreq(len(self.time), 1 / self.rate)
        band = np.exp(-(np.log2((frequencies + 1) / centre) / octaves) ** 2)
        samples = np.fft.irfft(np.fft.rfft(self.random.normal(size=len(self.time))) * band, len(self.time))
        return samples / samples.std()

    def decay(self, speed=1):
        """At speed 1, falls by 52 dB over the note."""
        return np.exp(-6 * speed * self.progress)

    def burst(self, seconds):
        return np.exp(-self.time / seconds)

    def swell(self, peak):
        """Rises and falls smoothly, loudest at the given fraction of the note."""
        return np.sin(np.pi / 2 * np.interp(self.progress, [0, peak, 1], [0, 1, 0])) ** 2


def _string(voice, struck_at, rolloff, stiffness, cents=0):
    """Overtones of a string: sharpened by its stiffness, and missing where it is struck on their node."""
    tuning = 2 ** (cents / 1200)
    return voice.partials((tuning * n * (1 + stiffness * n * n) ** 0.5, np.sin(np.pi * n * struck_at) / n ** rolloff,
                           0.75 + 0.25 * n) for n in range(1, 17))


def santur(voice):
    """A felted mallet on a course of strings that shimmer because they are never quite in tune."""
    course = sum(level * _string(voice, 0.13, 1.3, 1.2e-4, cents + voice.random.normal(0, 0.5))
                 for cents, level in ((-2.5, 0.5), (0, 1), (3, 0.35)))
    return course + 0.1 * voice.noise(1400, 1.2) * voice.burst(0.005)


def setar(voice):
    """One thin string, plucked with the nail, over a small wooden bowl."""
    bowl = 0.12 * voice.noise(380, 0.5) * voice.burst(0.02)
    nail = 0.05 * voice.noise(3000, 0.8) * voice.burst(0.003)
    return _string(voice, 0.21, 1.15, 3e-5) + bowl + nail


def bell(voice):
    return voice.partials([(1, 1, 1), (1.003, 0.3, 1), (2, 0.35, 1.5), (3.01, 0.16, 2.4), (4.2, 0.08, 4), (5.43, 0.04, 6)])


def coin(voice):
    return voice.partials([(1, 1, 1), (1.012, 0.4, 1.2), (1.73, 0.5, 1.6), (2.33, 0.3, 2.2), (3.91, 0.12, 4)])


def wood(voice):
    knock = 0.25 * voice.noise(2.5 * voice.frequency, 1) * voice.burst(0.003)
    return voice.partials([(1, 1, 1), (2.57, 0.4, 2), (4.64, 0.15, 3.5)]) + knock


def drop(voice):
    """A round, nearly pure tone. With a glide it is a bubble or a pop."""
    return voice.partials([(1, 1, 1), (2, 0.12, 2)])


def tombak(voice):
    """A goblet drum: the modes of a round skin, and the slap of the hand."""
    skin = voice.partials([(1, 1, 1), (1.59, 0.5, 1.8), (2.14, 0.35, 2.4), (2.65, 0.2, 3), (3.6, 0.12, 4)])
    return skin + 0.2 * voice.noise(5 * voice.frequency, 1.2) * voice.burst(0.008)


def daf(voice):
    """A frame drum, whose rings rattle a moment after the stroke."""
    rings = 0.09 * voice.noise(5200, 0.6) * voice.decay(1.2) * (1 - voice.burst(0.02))
    return tombak(voice) + rings


def reed(voice):
    """A held, nasal tone, for a horn or a hen."""
    return voice.partials((n, np.exp(-((n - 2) / 2.5) ** 2) / n, 0) for n in range(1, 9)) * voice.swell(0.2)


def air(voice):
    """A swish of noise around the pitch. It glides by being read faster or slower."""
    noise = voice.noise(voice.frequency, 0.7)
    position = voice.phase / (2 * np.pi * voice.frequency)
    return 0.5 * np.interp(position, voice.time, noise, period=voice.ring) * voice.swell(0.4)


def rustle(voice):
    """Noise in uneven grains: soil, straw or seed."""
    grains = voice.noise(45, 1) ** 2
    return 0.3 * voice.noise(voice.frequency, 0.9) * np.tanh(grains) * 2 * voice.swell(0.15)


INSTRUMENTS = {play.__name__: play for play in (santur, setar, bell, coin, wood, drop, tombak, daf, reed, air, rustle)}
