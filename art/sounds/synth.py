"""A small synthesiser. A sound is a list of samples from -1 to 1; times are in seconds."""

import io
import math
import random
import struct
import wave
from operator import add

RATE = 22050
TAU = 2 * math.pi
TABLE = 2048


def times(length):
    return [i / RATE for i in range(round(length * RATE))]


def pitch(note):
    """The frequency of a MIDI note."""
    return 440 * 2 ** ((note - 69) / 12)


def waveform(*harmonics):
    """One cycle, from the strengths of its harmonics."""
    return [sum(level * math.sin(TAU * n * i / TABLE) for n, level in enumerate(harmonics, 1)) / sum(harmonics)
            for i in range(TABLE)]


SINE = waveform(1)


def tone(frequency, length, cycle=SINE):
    """`frequency` is a number, or a function of time for a glide."""
    if not callable(frequency):
        step = frequency * TABLE / RATE
        return [cycle[int(i * step) % TABLE] for i in range(round(length * RATE))]
    phase = 0
    return [cycle[int(phase := phase + frequency(t) * TABLE / RATE) % TABLE] for t in times(length)]


def noise(length, seed=1):
    source = random.Random(seed).random
    return [2 * source() - 1 for _ in range(round(length * RATE))]


def low_pass(sound, cutoff):
    share, level = 1 - math.exp(-TAU * cutoff / RATE), 0
    return [level := level + share * (sample - level) for sample in sound]


def band(sound, low, high):
    smooth = low_pass(low_pass(sound, high), high)
    return normalised([sample - rumble for sample, rumble in zip(smooth, low_pass(smooth, low))])


def shaped(sound, loudness):
    """`loudness` is a function of time."""
    return [sample * loudness(i / RATE) for i, sample in enumerate(sound)]


def faded(sound, attack=0.002, release=0.02):
    """Eases both ends, so that they do not click."""
    sound = list(sound)
    rise, fall = (min(round(span * RATE), len(sound)) for span in (attack, release))
    for i in range(rise):
        sound[i] *= i / rise
    for i in range(fall):
        sound[-1 - i] *= i / fall
    return sound


def struck(sound, decay):
    """Dies away to a third every `decay` seconds."""
    return faded(shaped(sound, lambda t: math.exp(-t / decay)))


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def normalised(sound, peak=1):
    return scaled(sound, peak / max(map(abs, sound)))


def mixed(entries):
    """Sums entries of (start, gain, sound)."""
    total = []
    for start, gain, sound in entries:
        first = round(start * RATE)
        last = first + len(sound)
        total.extend([0] * (last - len(total)))
        total[first:last] = [before + gain * sample for before, sample in zip(total[first:last], sound)]
    return total


def looped(sound, length):
    """Folds what rings on past `length` back onto the start, so that the loop has no seam."""
    count = round(length * RATE)
    body, tail = (sound + [0] * count)[:count], sound[count:]
    body[:len(tail)] = map(add, body, tail)
    return body


def wav(sound, peak):
    """A 16-bit mono file whose loudest sample is `peak`."""
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(sound)}h", *map(round, normalised(sound, peak * 32767))))
    return data.getvalue()
