"""What the villages grow and trade."""

from ..ornaments import inked
from ..palette import INK, KHAKI, PAPER, RED, WOOD, dark, light
from ..svg import circle, ellipse, group, path, polygon, rect
from ..tokens import GOLD, GREEN
from .paint import SILVER, crease, rounded, shine, stamped, upright


def leaf(colour=GREEN):
    return [path("M0 22Q-22 0 0-24Q22 0 0 22z", rounded(colour)),
            crease("M0 26V-14M0 8l-6-8M0 8l6-8M0-3l-4-6M0-3l4-6", colour)]


def grain(colour=GOLD):
    ear = [inked("M0 28V-8", dark(colour, 0.15), 1.6, 1.1), ellipse(0, -22, 3, 5.5, colour, pen=1.2),
           [group(ellipse(0, 0, 3.2, 6, rounded(colour), pen=1.2), at=(side * 3.8, y), rotate=side * 30)
            for y in (-15, -8, -1) for side in (-1, 1)]]
    return [[group(group(ear, at=(0, -14)), at=(0, 13), rotate=turn) for turn in (-30, 30, 0)],
            rect(-5, 11, 10, 5, RED, pen=1.3)]


def basket(fruit):
    return [[group(fruit, at=(x, y), rotate=x * 2) for x, y in ((0, -15), (-13, -7), (13, -7), (-5, 0), (7, 1))],
            path("M-24 3h48l-6 21h-36z", upright(KHAKI)),
            crease("M-22 12h44M-20 18h40M-12 4l2 20M0 4v20M12 4l-2 20", KHAKI, 1),
            rect(-26, 1, 52, 6, light(WOOD), radius=3)]


def walnut(colour="#bd8b52"):
    return [circle(0, 0, 9.5, rounded(colour), pen=1.6), crease("M0-9V9M-4-5q-4 3 0 4t-1 5M4-5q4 3 0 4t1 5", colour, 1)]


def jujube():
    return [ellipse(0, 0, 7.5, 10.5, rounded("#cf3a2a"), pen=1.6), shine("M-3.5-1q0-4 2-5", 1.5)]


def tea():
    return [group(group(leaf(tone), at=(0, -20)), at=(0, 20), rotate=turn, scale=size)
            for turn, size, tone in ((-42, 0.8, dark(GREEN)), (42, 0.8, dark(GREEN)), (0, 1, GREEN))]


def ginseng(colour="#e8cf9a"):
    return group([group(leaf(), at=(side * 9, -19), rotate=side * 62, scale=0.45) for side in (-1, 1)],
                 inked("M-4 6q-8 6-9 18M3 6q2 12 10 19M-6-2q-9 1-13 8M6 0q9 1 13 8", colour, 2.4, 1.3),
                 path("M0-17q10 2 8 16q-2 10-7 13q-11-6-10-18q1-9 9-11z", rounded(colour)),
                 crease("M-6-8h7M-2-2h7M-4 4h5", colour, 1), circle(0, -22, 3.6, RED, pen=1.2), rotate=18)


def fish(colour=SILVER):
    return group(polygon([(-16, 0), (-30, -11), (-26, 0), (-30, 11)], dark(colour)),
                 path("M-6-9l7-9l10 7zM-2 10l2 8l8-7z", dark(colour), pen=1.5),
                 path("M-20 0Q8-25 30 0Q8 25-20 0z", rounded(colour)),
                 crease("M15-9q-6 9 0 18M6-7q-4 3 0 7q-4 3 0 7M-2-6q-4 3 0 6q-4 3 0 6", colour, 1.1),
                 circle(21, -2, 2, INK, None), rotate=-35)


def pelt(colour="#c98a45"):
    half = "l-7 7l-13-4l-3 6l9 9q2 8 0 14l-9 9l4 6l14-4l5 9"
    return [[group(path(f"M0-26{half}", upright(colour)), crease("M-2-9h-8M-2-1h-9M-2 7h-8", colour, 2),
                   scale=(side, 1)) for side in (-1, 1)], path("M0-22V22", None, dark(colour, 0.45), 3)]


def jar(colour=WOOD, cover=RED, emblem=None):
    return [path("M-10-15Q-26-8-21 9q3 11 9 16h24q6-5 9-16Q26-8 10-15z", rounded(colour)),
            path("M-10-25h20l1 7l6 8l-10-2l-7 3l-7-3l-10 2l6-8z", rounded(cover)), inked("M-10-18h20", PAPER, 1.4, 1),
            polygon([(0, -5), (13, 8), (0, 21), (-13, 8)], PAPER, pen=1.2), stamped(emblem, 0, 8, 0.3)]
