"""Mounts and machines, facing right."""

from ..ornaments import inked, metal, star
from ..palette import BRASS, GUNMETAL, INK, KHAKI, LEATHER, PAPER, RED, STEEL, WOOD, dark, light
from ..svg import circle, ellipse, group, path, rect
from .paint import ARMY, GLASS, crease, rounded


def tyre(x, y, radius):
    return [circle(x, y, radius, rounded(GUNMETAL)), circle(x, y, radius * 0.52, metal(STEEL), pen=1.2),
            circle(x, y, radius * 0.16, INK, None)]


def tank(colour=ARMY):
    return [group(rect(4, -2.5, 23, 5, metal(colour), pen=1.6), rect(23, -3.8, 5, 7.6, GUNMETAL, pen=1.4),
                  at=(0, -9), rotate=-10), rect(-10, -19, 11, 5, dark(colour), INK, 1.6, 2),
            path("M-17-2q0-13 7-13H3q7 2 8 13z", rounded(colour)), star(-4, -8, 4.6, PAPER, 0),
            path("M-26 8l4-11h38l10 11z", metal(colour)), rect(-27, 6, 54, 15, GUNMETAL, radius=7.5),
            [circle(x, 13.5, 4.2, metal(STEEL), pen=1.2) for x in (-19, -9.5, 0, 9.5, 19)]]


def truck(colour=ARMY):
    return [path("M-27 4v-17q0-5 5-5H3V4z", rounded(KHAKI)), crease("M-17-17V3M-7-17V3", KHAKI),
            path("M4-13h11l4 11l8 2v13h-54V3H4z", metal(colour)), path("M8-9h5l3 8H8z", GLASS, pen=1.2),
            circle(25, 3, 2, BRASS, pen=1), tyre(-15, 14, 7.5), tyre(16, 14, 7.5)]


def motorcycle(colour=ARMY):
    return [tyre(-17, 11, 10), tyre(17, 11, 10), inked("M17 11L9-15H3M-17 11L-8-3", STEEL, 2.2, 1.3),
            rect(-8, 1, 15, 11, metal(STEEL), INK, 1.6, 3), path("M-6-3q4-10 16-6l1 8H-6z", rounded(colour)),
            path("M-22-7h16v6h-13z", LEATHER, pen=1.6), circle(15, -10, 3.6, light(BRASS), pen=1.4)]


def plane(colour=ARMY):
    return group(path("M0-13L28-4v7L0 4L-28 3v-7z", metal(colour)), path("M0 16l12 5v4h-24v-4z", colour),
                 path("M0-24q6 1 5.5 14L2 25h-4L-5.5-10Q-6-23 0-24z", rounded(light(colour, 0.15))),
                 ellipse(0, -6, 2.8, 6, GLASS, pen=1.2), ellipse(0, -25, 11, 1.8, PAPER, pen=1.2),
                 [star(x, -2, 3.8, PAPER, 0) for x in (-18, 18)], rotate=40)


def horse(colour=WOOD):
    return [path("M0-21Q-24-16-25 22l10-2z", dark(colour, 0.65)),
            path("M-18 24Q-17-8-2-18l2-9l6 9q6 3 9 11l10 13q1 7-7 8L4 5q-1 9 7 19z", rounded(light(colour, 0.12))),
            path("M13 11l7-9M17 6L0-11", None, RED, 2), circle(9, -8, 1.8, INK, None), circle(21, 8, 1.1, INK, None)]
