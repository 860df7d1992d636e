"""Books, orders, maps and flags. An `emblem` is another prop, drawn small on the face."""

from ..ornaments import inked, metal, star
from ..palette import BRASS, INK, KHAKI, PAPER, RED, SLATE, WOOD, dark, light
from ..svg import circle, group, line, path, polygon, rect
from ..tokens import copper
from .paint import ARMY, crease, rounded, stamped, upright


def writing(x, top, width, count):
    return [line([(x, top + 6 * i), (x + width * (0.65 if i == count - 1 else 1), top + 6 * i)], dark(KHAKI, 0.4), 1.6)
            for i in range(count)]


def book(colour=SLATE, emblem=None):
    return [rect(-21, -20, 44, 46, PAPER, radius=4), crease("M-17 23H22", PAPER, 1),
            rect(-23, -26, 46, 46, rounded(colour), radius=3), rect(-23, -26, 7, 46, dark(colour, 0.4), INK, 1.6, 2),
            [line([(-22, y), (-17, y)], BRASS, 2) for y in (-18, 12)],
            rect(-12, -21, 31, 36, None, light(BRASS), 1.2, 2), stamped(emblem, 3.5, -3, 0.56)]


def scroll(colour=RED, emblem=None):
    return [rect(-18, -20, 36, 40, upright(PAPER)), stamped(emblem, 0, 0, 0.52) or writing(-11, -9, 22, 4),
            [[rect(-26, y + 2, 52, 4, BRASS, INK, 1.4, 2), rect(-21, y, 42, 8, metal(colour), radius=3)]
             for y in (-25, 17)]]


def letter(seal=RED, colour=PAPER):
    return group(rect(-25, -16, 50, 34, rounded(colour), radius=2), crease("M-24 17L-6 1M24 17L6 1", colour),
                 path("M-25-16L0 5L25-16z", light(colour), pen=1.5), circle(0, 4, 7, rounded(seal), pen=1.4),
                 star(0, 4, 4.4, pen=0), rotate=-12)


def document(seal=RED, emblem=None, colour=PAPER):
    return [group(rect(-18, -23, 36, 46, KHAKI), rotate=-10),
            group(path("M-18-24H9l10 10v38h-37z", rounded(colour)), path("M9-24v10h10z", KHAKI, pen=1.4),
                  stamped(emblem, 0, 0, 0.54) or [writing(-12, -13, 20, 4), circle(8, 14, 6.5, seal, pen=1.2),
                                                  star(8, 14, 4, PAPER, 0)], rotate=6)]


def field_map(mark=RED):
    return [polygon([(-26, -17), (-9, -22), (9, -17), (26, -22), (26, 17), (9, 22), (-9, 17), (-26, 22)], PAPER),
            polygon([(-9, -21), (9, -16), (9, 21), (-9, 16)], dark(PAPER, 0.14), None),
            path("M-23-13l11-4q5 9-3 13q-5 0-8 3zM8 10q7-6 15-3v8l-14 4z", light(ARMY), None),
            path("M-19 13Q-6 14-3 3T11-6", None, mark, 2, stroke_dasharray="2.5 4"),
            path("M12-14l9 9M21-14l-9 9", None, mark, 3)]


def ticket(colour=RED, emblem=None):
    return group(path("M-26-16h52v11a5 5 0 0 0 0 10v11h-52v-11a5 5 0 0 0 0-10z", rounded(colour)),
                 rect(-18, -12, 36, 24, None, PAPER, 1.3, 2), stamped(emblem or star(0, 0, 24), 0, 0, 0.46), rotate=-18)


def banknotes(colour, count=1):
    note = [rect(-24, -13, 48, 26, rounded(light(colour, 0.4)), radius=2), rect(-20.5, -9.5, 41, 19, None, colour, 1.6),
            group(copper(), scale=0.72), [circle(x, 0, 2.4, colour, None) for x in (-15, 15)]]
    return [group(note, at=(0, (i - (count - 1) / 2) * 5.5), rotate=(i - count + 1) * 9 - 4) for i in range(count)]


def tally(colour=BRASS, emblem=None):
    """A commander's token of authority."""
    return group(path("M0 18l-6 11h12z", RED, pen=1.4), path("M0-28l16 9V17l-5 5h-22l-5-5v-36z", metal(colour)),
                 path("M0-21l11 6V16h-22v-31z", dark(colour, 0.5), pen=1.2),
                 stamped(emblem or star(0, 0, 25), 0, 0, 0.4), rotate=14)


def flag(colour=RED, emblem=None):
    return [path("M-17-21q10-5 21 0t22-1l-5 14l5 15q-11 6-22 1t-21 0z", rounded(colour)),
            inked("M-19-22V25", light(WOOD), 2.8), circle(-19, -24, 3.4, BRASS, pen=1.4),
            stamped(emblem, 1, -7, 0.4)]


def seal(colour=BRASS):
    return [path("M-5 2q2-8-3-13a10 10 0 1 1 16 0q-5 5-3 13z", upright(WOOD)),
            rect(-19, 1, 38, 16, upright(colour), INK, 2, 3), rect(-17, 17, 34, 6, RED), star(0, 9.4, 6, RED, 0.8)]
