"""The HP bar, the mines and their blast, plain ground and the skip button."""

import random

from figures import flipbook
from figures.effects import puff, ring_of
from figures.ink import FIRE, SPARK, WHITE, burst
from items import read_items
from items.mines import ALONG_A_COLUMN, element
from kit import frames
from kit.clip import ClipFile, key, send, stop
from kit.lettering import inscription
from kit.ornaments import glow, metal, rivet
from kit.palette import BRASS, GUNMETAL, INK, KHAKI, LEATHER, OLIVE, PAPER, RED, STEEL, dark, light, mix
from kit.props import signs
from kit.props.paint import rounded, upright
from kit.svg import ellipse, group, linear, path, polygon, rect

FIRST_MINE = 50000
EARTH = mix(LEATHER, KHAKI, 0.45)
BLAST_FRAMES = 30
# Where the ground is, seen from a mine's and from a blast's origin.
MINE_GROUND, BLAST_GROUND = (30, 68), (15, 42)


def hp_bar():
    file = ClipFile()
    file.clip("fill").layer(file.part(rect(0, 0, 30, 3, linear("#b8f070", "#4fa32a"), None)))
    track = file.part(rect(0, 0, 32, 5, dark(RED, 0.55), INK, 1, 1.5))
    file.clip("AllHpMC").layer(track).child("hpMask", "fill", key(1, 1, 1))
    return file


def mine(family):
    """A half-buried disc in its element's colour, with pointers the way that it blasts."""
    colour, sign = element(family % 10)
    turns = (0, 180) if family // 10 == ALONG_A_COLUMN else (90, 270)
    pointer = polygon([(-6, -17), (0, -27), (6, -17)], metal(BRASS), pen=1.6)
    return [ellipse(0, 2, 19, 8.5, rounded(EARTH), dark(EARTH, 0.5), 1),
            group([group(pointer, rotate=turn) for turn in turns], at=(0, -2), scale=(0.85, 0.56)),
            path("M-14-5v5a14 6.5 0 0 0 28 0v-5z", upright(GUNMETAL), pen=1.3),
            ellipse(0, -5, 14, 6.5, metal(STEEL), pen=1.3), ellipse(0, -5.6, 10.5, 4.6, rounded(colour), pen=0.9),
            group(sign, at=(0, -6), scale=(0.24, 0.15)), [rivet(x, 3.4 - abs(x) / 5, 0.9) for x in (-8, 0, 8)]]


def mine_clip(family):
    file = ClipFile()
    pulse = file.part(glow(0, 0, 16, light(element(family % 10)[0], 0.5)))
    x, y = MINE_GROUND
    clip = file.clip(f"Bomb{family}", 60, hold=10).layer(file.part(mine(family)), key(1, x, y))
    clip.layer(pulse, *(key(frame, x, y - 6, alpha=alpha, tween=True) for frame, alpha in ((1, 0), (31, 0.8), (60, 0))))
    return file


def blast(age):
    """A flash, a column of fire and flying clods, then smoke that drifts up and thins."""
    fading = min(1, 2.2 - 2.1 * age)
    shock = ellipse(0, 0, 30 + 90 * age, 11 + 32 * age, None, PAPER, 7 * (1 - age), stroke_opacity=1 - age)
    smoke = ring_of(puff(1.5 + 1.5 * age, "#8d8578", fading), 7, 20 + 36 * age, 10)
    fire = group(burst(78, 38, 14, FIRE, "#8f3318", 2), burst(56, 28, 12, SPARK), burst(30, 16, 10, WHITE),
                 scale=max(min(0.45 + 4 * age, 1.75 - 2.2 * age), 0.1), rotate=25 * age)
    clod = polygon([(-4, -3), (3, -5), (6, 2), (-1, 5)], EARTH, pen=1.2)
    clods = [group(clod, at=(22 * side * (0.5 + 1.8 * age), -(260 - 22 * abs(side)) * age * (1.1 - age) * 2),
                   rotate=300 * age + 50 * side) for side in range(-3, 4)]
    return [ellipse(0, 0, 34, 12, INK, None, fill_opacity=0.55 * fading), shock,
            group(age > 0.12 and smoke, age < 0.72 and fire, at=(0, -30 - 40 * age)), clods]


def blast_clip():
    file = ClipFile()
    scene = flipbook.Scene(None, BLAST_FRAMES, lambda age: group(blast(age), at=BLAST_GROUND),
                           [stop(), send("BoomActionOver")])
    flipbook.add(file, "BombAffect", [scene], hold=2)
    return file


def plain_ground():
    dice = random.Random(7)
    tuft = path("M-7 0l-3-9M0 0v-12M7 0l4-9", None, dark(OLIVE, 0.1), 2)
    return [rect(0, 0, 1250, 650, linear(mix(OLIVE, KHAKI, 0.45), mix(OLIVE, KHAKI, 0.7)), None),
            ellipse(625, 350, 540, 170, KHAKI, None, fill_opacity=0.6),
            [group(tuft, at=(dice.randrange(1250), dice.randrange(110, 650))) for _ in range(70)]]


def skip_button():
    return [group(frames.button(160, 60, RED, BRASS, radius=10), at=(0, 22)), inscription(62, 51, "跳过", 27, PAPER),
            group(signs.dash(), at=(120, 51), scale=0.68)]


def write(out):
    out.clips("assets/builtin/AllHpMC", hp_bar())
    out.clips("assets/builtin/BombAffect", blast_clip())
    for family in sorted({number // 1000 for number, _, _ in read_items(out) if number >= FIRST_MINE}):
        out.clips(f"assets/FightAni/Bomb{family}", mine_clip(family))
    out.picture("images/fight/plainGround", 1250, 650, plain_ground())
    out.picture("images/skins/showStyle", 160, 96, skip_button())
