"""Weapons, movement and the interface."""

import math

from .instruments import HORN, chime, zither
from .synth import TAU, band, faded, mixed, noise, shaped, struck, tone


def burst(low, high, decay, seed=1):
    return struck(band(noise(decay * 6, seed), low, high), decay)


def thump(frequency, decay):
    return struck(tone(lambda t: frequency * (1 + 1.5 * math.exp(-30 * t)), decay * 6), decay)


def shot(weight, seed=1):
    """A crack, its body and its echo. A rifle weighs 1; heavier is lower and longer."""
    return mixed([(0, 1, burst(900 / weight, 7000, 0.014 * weight, seed)),
                  (0, 0.6, thump(120 / weight ** 0.5, 0.04 * weight)),
                  (0, 0.8, burst(80, 1500 / weight, 0.07 * weight, seed)),
                  (0.11, 0.14, burst(150, 900, 0.09 * weight, seed + 1))])


def machine_gun():
    return mixed((i * 0.085, 1 - 0.12 * (i % 2), shot(0.75, i)) for i in range(7))


def bomb():
    debris = [(0.2 + 0.11 * i, 0.16 / (1 + i / 2), burst(900, 3500, 0.02, i)) for i in range(7)]
    return mixed([(0, 0.7, burst(200, 3000, 0.08)), (0, 1, burst(30, 380, 0.32)), (0, 0.6, thump(44, 0.25)), *debris])


def sword():
    swish = shaped(band(noise(0.16), 1200, 4500), lambda t: math.sin(math.pi * t / 0.16) ** 2)
    return mixed([(0, 0.5, swish), (0.13, 0.6, burst(2000, 8000, 0.012)),
                  (0.13, 0.5, chime(1480, 0.6, (1, 1.58, 2.31, 3.7)))])


def footsteps():
    return mixed((i * 0.27 + lag, gain, burst(90, cutoff, 0.022, i))
                 for i in range(4) for lag, gain, cutoff in ((0, 1, 500), (0.05, 0.35, 2200)))


def hooves():
    return mixed((stride * 0.38 + lag, gain, sound) for stride in range(3)
                 for lag, frequency in ((0, 420), (0.085, 520), (0.18, 350))
                 for gain, sound in ((0.7, thump(frequency, 0.014)), (0.5, burst(200, 1800, 0.016, stride))))


def engine(frequency, firing, grit, length=1.4):
    """A motor that passes by: `firing` beats a second throb in it, and `grit` is its share of noise."""
    hum = tone(lambda t: frequency * (1 + 0.22 * math.sin(math.pi * t / length)), length, HORN)
    running = mixed([(0, 1, hum), (0, grit, band(noise(length), 60, frequency * 9))])
    return faded(shaped(running, lambda t: 0.68 + 0.32 * math.sin(TAU * firing * t)), 0.25, 0.45)


def tank():
    tracks = [(0.15 + i * 0.1, 0.13 * math.sin(math.pi * (i + 1) / 12), chime(610 + 70 * (i % 3), 0.08))
              for i in range(11)]
    return mixed([(0, 1, engine(44, 11, 0.9)), *tracks])


def plucks(*notes):
    return mixed((i * 0.06, 1, zither(note, 0.12)) for i, note in enumerate(notes))


def click():
    return mixed([(0, 0.5, burst(1200, 5000, 0.005)), (0, 1, chime(880, 0.09))])
