"""Signs for what cannot be held: health, speed, aim, fire, luck."""

from ..ornaments import inked, metal, polar, spikes, star
from ..palette import BRASS, INK, PAPER, RED, SKIN, SLATE, STEEL, dark, light
from ..svg import circle, ellipse, group, line, path, polygon, rect
from ..tokens import BLUE, GOLD, GREEN
from .paint import ARMY, FLAME, VIOLET, WHITE, crease, rounded, shine


def heart(colour=RED):
    return [path("M0 24Q-26 6-24-9q2-13 13-13q8 0 11 8q3-8 11-8q11 0 13 13Q26 6 0 24z", rounded(light(colour, 0.1))),
            shine("M-18-8q0-7 6-8")]


def flame(colour=FLAME):
    tongue = "M2-27q1 12 10 19l4-7q10 17 4 28q-6 13-20 13q-20-2-21-19q0-9 7-17l4 8Q-11-17 2-27z"
    return [path(tongue, metal(colour)), group(path(tongue, GOLD, None), at=(0, 9), scale=0.6),
            group(path(tongue, WHITE, None), at=(0, 16), scale=0.3)]


def blast(colour=FLAME):
    return [polygon(spikes(0, 0, 28, 15, 9), colour), polygon(spikes(0, 0, 18, 10, 7), GOLD, None),
            circle(0, 0, 6, WHITE, None)]


def crosshair(colour=RED):
    return [circle(0, 0, 19, PAPER, INK, 7), circle(0, 0, 19, None, colour, 4),
            inked("M0-25v14M0 25v-14M-25 0h14M25 0h-14", colour, 2.6, 1.2), circle(0, 0, 4, colour, pen=1.2)]


def eye(iris=GOLD):
    return [path("M-27 2Q0-25 27-3Q3 26-27 2z", WHITE), circle(0, 0, 11, rounded(iris)), circle(0, 0, 5, INK, None),
            circle(-3.5, -4, 2.2, WHITE, None), path("M-27-5Q0-27 28-14Q0-18-27-5z", INK)]


def spiral(colour=VIOLET):
    return inked("M0 0a3.5 3.5 0 0 1 7 0a7 7 0 0 1-14 0a11 11 0 0 1 22 0a15 15 0 0 1-30 0a19 19 0 0 1 38 0q0 14-12 21",
                 light(colour, 0.5), 3.6, 1.4)


def dizzy_stars():
    return [group(ellipse(0, 0, 23, 10, None, INK, 5.5), ellipse(0, 0, 23, 10, None, PAPER, 2.5), rotate=-15),
            star(-17, -3, 10, GOLD), star(14, -13, 9, GOLD), star(5, 11, 13, GOLD)]


def arrow(colour=GREEN):
    """Points up."""
    return polygon([(0, -25), (21, 0), (9, 0), (9, 23), (-9, 23), (-9, 0), (-21, 0)], metal(colour), pen=2.4)


def dash(colour=GOLD):
    return [polygon([(x, -19), (x + 11, -19), (x + 25, 0), (x + 11, 19), (x, 19), (x + 13, 0)], metal(tone))
            for x, tone in ((-27, dark(colour, 0.3)), (-12, colour), (3, light(colour)))]


def rebound(colour=GOLD):
    return [inked("M-16 18H4a15 15 0 0 0 0-30H-8", colour, 7), polygon([(-24, -12), (-7, -25), (-7, 1)], colour)]


def feather(colour=WHITE):
    return [path("M24-25Q26-5 14 4l-7-1l3 5Q0 17-15 15Q-18 0-8-9l2 6l2-10Q8-22 24-25z", rounded(colour)),
            path("M-23 24Q-5-2 16-17", None, dark(colour, 0.7), 2)]


def fist(colour=SKIN):
    return [path("M-11 16Q-21 8-20-8h40Q22 8 12 16z", rounded(colour)),
            [rect(x, top, 10, 21, rounded(colour), INK, 1.7, 5)
             for x, top in ((-20, -21), (-10, -24), (0, -24), (10, -21))],
            path("M-21-6H0q5 4 0 9h-9q-8 4-12-9z", light(colour, 0.15), pen=1.7), rect(-14, 15, 28, 11, metal(ARMY))]


def bulb(colour=GOLD):
    return [[line([polar(22, turn, 0, -4), polar(26, turn, 0, -4)], light(colour, 0.6), 2.4)
             for turn in range(-105, 106, 42)], rect(-7, 13, 14, 12, metal(STEEL), radius=4),
            path("M-8 15q0-5-5-10a16.5 16.5 0 1 1 26 0q-5 5-5 10z", rounded(light(colour))),
            path("M-3 14L-6-3l6 4l6-4L3 14", None, FLAME, 1.6)]


def clover(colour=GREEN):
    return [inked("M0 0q2 18 13 25", colour, 2.4),
            [group(group(heart(colour), at=(0, -12), scale=0.52), rotate=turn) for turn in range(20, 380, 90)]]


def sprout(colour=GREEN):
    return [path("M-19 25q19-17 38 0z", rounded(dark(BRASS, 0.5))), inked("M0 18Q-2 2 4-8", colour, 3),
            path("M-1 3Q-24 6-25-15Q-3-17-1 3zM2-5Q1-26 25-24Q26-2 2-5z", rounded(colour))]


def drop(colour=BLUE):
    return [path("M0-26Q19-2 19 8a19 18 0 0 1-38 0Q-19-2 0-26z", rounded(colour)), shine("M-12 7q0 8 7 11", 3)]


def chain(colour=STEEL):
    link = "M-7-8H7a8 8 0 0 1 0 16H-7a8 8 0 0 1 0-16z"
    return group([group(inked(link, light(colour), 3.6), at=(x, 0), scale=0.95) for x in (-17, 17)],
                 inked("M-11 0H11", colour, 5), rotate=-42)


def rampart(colour=STEEL):
    return [path("M-23 24v-46h10v8h8v-8h10v8h8v-8h10v46z", rounded(colour)),
            crease("M-23-4h46M-23 10h46M-10-4v14M10-4v14M0-14v10", colour),
            path("M-7 24v-9a7 7 0 0 1 14 0v9z", dark(SLATE, 0.6))]


def crown(colour=GOLD):
    return [polygon([(-20, 14), (-25, -12), (-11, -1), (0, -20), (11, -1), (25, -12), (20, 14)], metal(colour)),
            rect(-21, 13, 42, 8, metal(RED), radius=2),
            [circle(x, y, 3.6, light(colour), pen=1.5) for x, y in ((-24, -13), (0, -21), (24, -13))]]
