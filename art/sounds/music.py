"""The two loops. A tune is written in numbered notation, a character to a half beat: a digit is a degree of the major
scale, `-` holds the note, `.` rests, and a `'` or `,` after a digit takes it an octave up or down."""

import re

from .instruments import bass, cymbal, drum, flute, horn, snare, zither
from .synth import looped, low_pass, mixed

DEGREES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}

MARCH_CALL = "5,-1-1-23 5--65-3- 6-1'-6-53 2-----.. 3-35 6-5- 3-23 1-6,- 5,-6,1 2-32 1-----.."
MARCH_ANSWER = "1'--6 1'-2'- 1'-65 6--- 5--3 5-6- 5-32 3--- 6-61' 6-5- 3-56 5-3- 2-23 5-32 1-----.."
MARCH_CHORDS = "1 1 6 5 1 6 5 1  1 6 1 6 6 1 5 1".split()

FIGHT_CALL = "6,-.6, 1-2- 3--2 3-5- 2-.2 1-2- 3-----.. 6-.6 5-3- 5--3 2-1- 2-32 1-5,- 6,-----.."
FIGHT_ANSWER = "6-66 1'-6- 5-35 6--- 5-55 6-5- 3-23 5--- 3-56 1'-2'- 1'-65 6-3- 2-35 3-21 6,-----.."
FIGHT_CHORDS = "6 6 2 6 6 1 5 6  6 6 5 1 1 6 2 6".split()

# The root of each chord and three notes above it, all within the five-note scale.
CHORDS = {"1": (0, 7, 12, 16), "2": (2, 9, 14, 19), "5": (-5, 2, 7, 14), "6": (-3, 4, 9, 12)}
BAR = 8


def tune(score, instrument, tonic, step, gain, first_bar=0):
    position = first_bar * BAR
    for degree, octave, held in re.findall(r"([\d.])([',]?)(-*)", score.replace(" ", "")):
        steps = 1 + len(held)
        if degree != ".":
            note = tonic + DEGREES[degree] + {"'": 12, ",": -12, "": 0}[octave]
            yield position * step, gain, instrument(note, steps * step)
        position += steps


def accompaniment(chords, figure, instrument, tonic, step, gain):
    """Plays `figure`, whose digits pick notes of the chord, in every bar."""
    for bar, chord in enumerate(chords):
        for found in re.finditer(r"\d-*", figure):
            note = tonic + CHORDS[chord][int(found[0][0])]
            yield (bar * BAR + found.start()) * step, gain, instrument(note, len(found[0]) * step)


def beats(pattern, sound, bars, step, gain):
    """`pattern` spans a bar in quarter beats: `X` is an accent and `x` a light stroke."""
    return [((bar * BAR + i / 2) * step, gain * (1 if stroke == "X" else 0.45), sound)
            for bar in bars for i, stroke in enumerate(pattern) if stroke != "."]


def snare_line(pattern, step, gain):
    """The pattern, with a roll in every fourth bar."""
    return (beats(pattern, snare(), [bar for bar in range(16) if bar % 4 != 3], step, gain)
            + beats("....X..xX.xxXxxx", snare(), range(3, 16, 4), step, gain))


def performance(step, melody, rhythm):
    """Sixteen bars; the melody alone echoes, which leaves the drums crisp."""
    dry = mixed(melody)
    distant = low_pass(dry, 1800)
    return looped(mixed([(0, 1, dry), (step * 0.75, 0.2, distant), (step * 1.5, 0.11, distant), *rhythm]),
                  16 * BAR * step)


def march():
    step, tonic = 0.232, 67
    melody = [*tune(MARCH_CALL, flute, tonic + 12, step, 0.42), *tune(MARCH_CALL, zither, tonic, step, 0.2),
              *tune(MARCH_ANSWER, horn, tonic, step, 0.55, 8), *tune(MARCH_ANSWER, flute, tonic + 12, step, 0.16, 8),
              *accompaniment(MARCH_CHORDS, ".123.132", zither, tonic - 12, step, 0.2)]
    return performance(step, melody, [
        *accompaniment(MARCH_CHORDS, "0-..1-..", bass, tonic - 24, step, 0.55),
        *beats("X.......x.......", drum(), range(16), step, 0.4), *snare_line("....X.x.....X.xx", step, 0.2),
        *beats("X", cymbal(), (0, 8), step, 0.12)])


def fight():
    step, tonic = 0.192, 65
    melody = [*tune(FIGHT_CALL + FIGHT_ANSWER, horn, tonic, step, 0.62),
              *tune(FIGHT_ANSWER, flute, tonic + 12, step, 0.24, 8),
              *accompaniment(FIGHT_CHORDS, "21321232", zither, tonic - 12, step, 0.22)]
    return performance(step, melody, [
        *accompaniment(FIGHT_CHORDS, "0-00-010", bass, tonic - 24, step, 0.55),
        *beats("X.....x.X.x.....", drum(), range(16), step, 0.55),
        *beats("..........x.X.X.", drum(98), range(1, 16, 2), step, 0.35),
        *snare_line("..x.X..x..x.X.xx", step, 0.3), *beats("X", cymbal(), range(0, 16, 4), step, 0.17)])
