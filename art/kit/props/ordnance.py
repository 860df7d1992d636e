"""Mines, and the casings, charges and triggers that they are made of."""

from ..ornaments import inked, metal, rivet, sparkle
from ..palette import BRASS, GUNMETAL, INK, PAPER, RED, STEEL, dark, light
from ..svg import circle, ellipse, group, path, polygon, rect
from ..tokens import COPPER, GOLD
from .paint import ARMY, FLAME, crease, rounded, shine, slanted, stamped, upright


def ball_mine(colour=GUNMETAL, band=RED):
    """Against infantry."""
    horns = [group(rect(-2.6, -25, 5.2, 9, upright(BRASS), INK, 1.5, 2), rotate=turn) for turn in (-48, 48)]
    return group(horns, rect(-5, -25, 10, 8, upright(STEEL)), rect(-8, -28, 16, 4.5, metal(band), INK, 1.6, 2),
                 circle(0, 0, 20, rounded(colour)), path("M-20-1q20 9 40 0l-1 7q-19 9-38 0z", upright(band), pen=1.3),
                 shine("M-13-7q2-6 8-8"), at=(0, 4))


def plate_mine(colour=ARMY, band=RED):
    """Against tanks."""
    return [path("M-26-3v13a26 12 0 0 0 52 0v-13z", upright(colour)),
            path("M-26 2a26 12 0 0 0 52 0v5a26 12 0 0 1-52 0z", upright(band), pen=1.2),
            ellipse(0, -4, 26, 12, light(colour, 0.22)), [rivet(x, y, 1.5) for x, y in ((-20, -3), (20, -3), (0, 4.5))],
            path("M-12-12v6a12 5.5 0 0 0 24 0v-6z", upright(STEEL), pen=1.6), ellipse(0, -12, 12, 5.5, band, pen=1.6)]


def rocket_mine(colour=STEEL, band=RED):
    """Against aircraft."""
    return [ellipse(0, 20, 23, 6.5, metal(GUNMETAL)),
            polygon([(-9, 0), (-19, 12), (-19, 21), (0, 15), (19, 21), (19, 12), (9, 0)], metal(band)),
            path("M0-28q12 11 11 25L8 18H-8L-11-3Q-12-17 0-28z", upright(colour)),
            path("M0-28q7 6 9.5 15h-19Q-7-22 0-28z", upright(band), pen=1.5), rivet(0, -2, 3.4)]


def casing(colour=STEEL):
    return [path("M-24-8Q-27 24 0 24T24-8z", rounded(colour)), ellipse(0, -9, 25, 11, light(colour, 0.35)),
            ellipse(0, -9, 18.5, 7, dark(colour, 0.7), pen=1.4), crease("M-23 6q23 15 46 0", colour),
            [rivet(x, y, 1.6, colour) for x, y in ((-14, 6), (0, 8), (14, 6))]]


def dynamite(colour=RED):
    return group(inked("M0-16q0-10 10-9", PAPER, 1.4, 1.1),
                 [rect(x - 6, top, 12, 39, upright(colour), radius=3) for x, top in ((-11, -15), (11, -15), (0, -17))],
                 [rect(-18, y, 36, 4.5, GUNMETAL, pen=1.2) for y in (-7, 11)], sparkle(12, -24, 7, FLAME),
                 sparkle(12, -24, 4), rotate=16, at=(-2, 1))


def charge(colour=GOLD, emblem=None):
    """A parcel of explosive."""
    return [inked("M4-15q2-11 13-8", PAPER, 1.4, 1.1), sparkle(19, -22, 7, FLAME),
            rect(-23, -16, 46, 38, rounded(colour), radius=5), inked("M-13-16v38M13-16v38M-23 3h46", PAPER, 1.6, 1),
            stamped(emblem, 0, 3, 0.45)]


def fuse(colour=PAPER):
    return [inked("M-2 6q5-4 1-8q-9-4-12 5q-1 13 13 13q16-3 13-18Q8-14-6-13q-18 4-16 21q4 16 22 16q24-3 20-36",
                  colour, 2.6, 1.3), sparkle(19, -17, 11, FLAME), sparkle(19, -17, 6)]


def plunger(colour=RED):
    return [inked("M0-4V-22", STEEL, 3), inked("M-13-22H13", BRASS, 4), inked("M16 6q12 2 8 17", COPPER, 1.4, 1.1),
            rect(-18, -4, 36, 28, rounded(colour), radius=2), rect(-20, -7, 40, 6, metal(GUNMETAL), radius=2),
            polygon([(2, 2), (-6, 13), (-1, 13), (-3, 21), (6, 10), (1, 10)], GOLD, pen=1)]


def detonator(colour=COPPER):
    return slanted(inked("M-12-2q-10-1-18-9", RED, 1.8, 1.1), inked("M-12 2q-10 1-18 9", PAPER, 1.8, 1.1),
                   rect(-14, -6, 42, 12, metal(colour), radius=5), rect(-15, -7, 10, 14, metal(STEEL), radius=2))


def powder_cakes(colour=GUNMETAL):
    return [[path(f"M-21 {y}v9a21 8 0 0 0 42 0v-9z", upright(colour)), ellipse(0, y, 21, 8, light(colour))]
            for y in (8, -3, -14)] + [ellipse(0, -14, 7, 2.8, RED, pen=1)]


def spring(colour=STEEL):
    return [[inked(f"M-13 {y + 3}q13 5 26-5", light(colour, 0.3), 3) for y in (12, 5, -2, -9)],
            rect(-22, 18, 44, 7, metal(GUNMETAL), radius=2), rect(-19, -20, 38, 7, metal(colour), radius=2),
            rect(-7, -26, 14, 6, metal(RED), radius=2)]


def magnet(colour=RED):
    return group(path("M-21-22h13V2a8 8 0 0 0 16 0v-24h13V2a21 21 0 0 1-42 0z", rounded(colour)),
                 [rect(x, -22, 13, 10, metal(light(STEEL))) for x in (-21, 8)], rotate=25)
