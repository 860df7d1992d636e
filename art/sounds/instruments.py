"""The band. Each note is made once, however often it is played."""

import math
from functools import cache

from .synth import TAU, band, faded, mixed, noise, pitch, shaped, struck, tone, waveform

FLUTE = waveform(1, 0.35, 0.16, 0.05, 0.03)
HORN = waveform(1, 0.75, 0.55, 0.36, 0.22, 0.13, 0.07, 0.04)
STRING = waveform(1, 0.6, 0.45, 0.25, 0.2, 0.1)
ROUND = waveform(1, 0.6, 0.3, 0.12)


def _blown(note, length, cycle, attack):
    frequency = pitch(note)

    def vibrato(t):
        return frequency * (1 + 0.006 * min(1, t * 2.5) * math.sin(TAU * 5.4 * t))

    held = shaped(tone(vibrato, length * 0.95, cycle), lambda t: 0.72 + 0.28 * math.exp(-5 * t))
    return faded(held, attack, 0.06)


@cache
def flute(note, length):
    return _blown(note, length, FLUTE, 0.03)


@cache
def horn(note, length):
    return _blown(note, length, HORN, 0.022)


@cache
def zither(note, length):
    ring = length + 0.2
    return mixed([(0, 0.6, struck(tone(pitch(note), ring, STRING), 0.09)),
                  (0, 0.5, struck(tone(pitch(note), ring), 0.22))])


@cache
def bass(note, length):
    return faded(struck(tone(pitch(note), length * 0.9, ROUND), 0.4), 0.008, 0.05)


@cache
def drum(frequency=62):
    skin = tone(lambda t: frequency * (1 + 1.1 * math.exp(-35 * t)), 0.4, ROUND)
    return mixed([(0, 1, struck(skin, 0.1)), (0, 0.25, struck(band(noise(0.06), 200, 1500), 0.015))])


@cache
def snare():
    return mixed([(0, 1, struck(band(noise(0.2), 900, 5500), 0.045)), (0, 0.4, struck(tone(190, 0.1), 0.025))])


def chime(frequency, length, overtones=(1, 2.76, 5.4)):
    """Struck metal, whose higher overtones die first."""
    return mixed((0, 1 / rank, struck(tone(frequency * overtone, length), length / 4 / rank))
                 for rank, overtone in enumerate(overtones, 1))


@cache
def cymbal():
    return struck(band(noise(1.3, 2), 3500, 8000), 0.3)
