"""Currencies and small signs, each about 30 across and centred on the origin."""

from .ornaments import inked, metal, sparkle, spikes, star
from .palette import BRASS, GUNMETAL, INK, PAPER, RED, SLATE, STEEL, dark, light
from .svg import circle, group, line, linear, path, polygon, rect

GOLD = "#f2bf35"
COPPER = "#c8763c"
GREEN = "#6fb53a"
BLUE = "#3f93cf"


def ingot(colour=GOLD):
    return [polygon([(-14, 3), (-11, -4), (-3, 0), (-3, 9)], dark(colour, 0.25), pen=1.3),
            polygon([(-3, 0), (11, -6), (14, 1), (-3, 9)], colour, pen=1.3),
            polygon([(-11, -4), (3, -10), (11, -6), (-3, 0)], light(colour, 0.6), pen=1.3)]


def gold():
    return [group(ingot(), at=(0, 5.5)), group(ingot(), at=(0, -2.5), scale=0.92), sparkle(9, -10, 5)]


def coupon():
    ticket = path("M-14-8h28v5a3 3 0 0 0 0 6v5h-28v-5a3 3 0 0 0 0-6z", linear(light(RED, 0.25), RED), pen=1.3)
    return [group(rect(-13, -8, 26, 16, PAPER, pen=1.3), rotate=-32, scale=0.92),
            group(ticket, rect(-9, -5.5, 18, 11, None, PAPER, 0.9), star(0, 0.3, 5, GOLD, 0), at=(0, 2), rotate=-10)]


def copper():
    return [circle(0, 0, 13.5, metal(COPPER), pen=1.5), circle(0, 0, 10.6, COPPER, dark(COPPER, 0.45), 1),
            rect(-3.4, -3.4, 6.8, 6.8, INK, light(COPPER, 0.5), 1.4),
            [group(line([(-1.8, -7.3), (1.8, -7.3)], dark(COPPER, 0.55), 1.7), rotate=turn)
             for turn in (0, 90, 180, 270)]]


def merit(band=RED, colour=GOLD):
    """A medal on its ribbon."""
    return [polygon([(-8, -14), (8, -14), (8, -7), (0, -1), (-8, -7)], band, pen=1.3),
            rect(-2, -13.3, 4, 10, PAPER, None), circle(0, 5, 7.5, dark(colour, 0.35), pen=1.2),
            star(0, 5, 10.5, colour, 1.2)]


def experience():
    return [polygon(spikes(0, 0, 14.5, 12.4, 10), metal(BLUE), pen=1.3), circle(0, 0, 9.6, dark(BLUE, 0.5), None),
            [path(f"M-5.5 {y}l5.5-5l5.5 5", None, PAPER, 2.8) for y in (-0.5, 5.5)]]


def stamina(colour=GOLD):
    return [polygon([(-1, -14), (9, -14), (3, -4), (10, -4), (-6, 14.5), (-2, 2), (-9, 2)], metal(colour), pen=1.5),
            line([(0.5, -11.5), (-5, -0.5)], light(colour, 0.85), 1.3)]


def lock():
    return [inked("M-6-1v-5a6 6 0 0 1 12 0v5", light(STEEL), 2.8, 1.3),
            rect(-11, -2, 22, 16, metal(BRASS), INK, 1.5, 3), circle(0, 4, 2.6, INK, None),
            line([(0, 5), (0, 9.5)], pen=2.2)]


def empty_star():
    return polygon(spikes(0, 1, 14.5, 6.7, 5), dark(GUNMETAL, 0.4), dark(STEEL, 0.15), 1.4)


def clock():
    return [rect(-3, -15, 6, 5, BRASS, INK, 1.2, 1), circle(0, 2, 12.6, metal(BRASS), pen=1.5),
            circle(0, 2, 9.4, PAPER, pen=1),
            [group(line([(0, -8), (0, -6.6)], SLATE, 1), at=(0, 2), rotate=turn) for turn in range(0, 360, 90)],
            line([(0, -4), (0, 2)], pen=1.6), line([(0, 2), (4.4, 4.6)], RED, 1.6)]


def tick(colour=GREEN):
    return polygon([(-13, 1), (-8, -4), (-3, 2), (9, -12), (14, -8), (-3, 12)], metal(colour), pen=1.5)
