"""Performs a recipe: plays its layers, puts them in a room and brings them to the common loudness."""

from functools import cache

import numpy as np

from . import notation
from .instruments import INSTRUMENTS, Voice

EFFECT_RATE = 44100
LOOP_RATE = 32000
LOUDNESS_DB = -19  # Of the loudest tenth of a second.
CEILING_DB = -1
SILENCE_DB = -62
TAKES = 3  # Versions of each note, so that a repeated one does not sound mechanical.


def perform(recipe):
    """Samples from -1 to 1, a column to a channel, and their rate. The same recipe always gives the same."""
    rate, channels = (LOOP_RATE, 2) if recipe.loop else (EFFECT_RATE, 1)
    random = np.random.default_rng(0)
    lines = [notation.read(f"{layer.notes} " * layer.repeat, 60 / recipe.tempo, recipe.bar) for layer in recipe.layers]
    written = max(seconds for _, seconds in lines)
    tail = recipe.looseness + max(layer.ring for layer in recipe.layers) + recipe.echo

    mix = np.zeros((round((written + tail) * rate) + 1, channels))
    for layer, (strokes, _) in zip(recipe.layers, lines):
        _play(mix, layer, strokes, recipe.looseness, rate, random)
    for channel in mix.T:
        channel += recipe.room * _echo(channel, recipe.echo, rate, random)
    if recipe.loop:
        mix = _wrap(mix, round(written * rate))

    mix *= _gain(LOUDNESS_DB + recipe.level) / _loudness(mix, rate)
    if np.abs(mix).max() > _gain(CEILING_DB):
        raise ValueError("too spiky to reach its loudness without clipping; lower its level or let it ring longer")
    return (mix if recipe.loop else _trim(mix, rate)), rate


def _play(mix, layer, strokes, looseness, rate, random):
    angle = (layer.pan + 1) * np.pi / 4
    channel_gains = _gain(layer.gain) * np.array([np.cos(angle), np.sin(angle)] if mix.shape[1] == 2 else [1])

    @cache
    def note(frequency, _take):
        voice = Voice(rate, frequency, layer.ring, layer.glide, random)
        edges = np.minimum(voice.time / 0.002, (1 - voice.progress) / 0.1).clip(0, 1)
        return np.outer(INSTRUMENTS[layer.play](voice) * np.sin(np.pi / 2 * edges) ** 2, channel_gains)

    for index, stroke in enumerate(strokes):
        samples = note(stroke.frequency, index % TAKES)
        start = round(max(0, stroke.time + random.uniform(0, looseness)) * rate)
        mix[start:start + len(samples)] += samples * stroke.force * random.uniform(0.9, 1)


def _echo(samples, seconds, rate, random):
    """Convolves with a room made of decaying noise, whose high notes die first."""
    room = Voice(rate, 1, seconds, 0, random)
    response = room.noise(600, 2) * room.decay() + 0.5 * room.noise(3500, 1) * room.decay(2)
    response *= 1 - room.burst(0.015)
    size = 1 << (len(samples) - 1).bit_length()
    spectrum = np.fft.rfft(samples, size) * np.fft.rfft(response / np.linalg.norm(response), size)
    return 0.5 * np.fft.irfft(spectrum)[:len(samples)]


def _wrap(mix, length):
    padded = np.pad(mix, [(0, -len(mix) % length), (0, 0)])
    return padded.reshape(-1, length, mix.shape[1]).sum(axis=0)


def _loudness(mix, rate):
    window = rate // 10
    energy = np.cumsum(np.pad((mix ** 2).mean(axis=1), window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def _trim(mix, rate):
    mix = mix[:np.flatnonzero(np.abs(mix) > _gain(SILENCE_DB))[-1] + 1]
    fade = rate // 100
    mix[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return mix


def _gain(decibels):
    return 10 ** (decibels / 20)
