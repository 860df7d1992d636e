"""Stores: food, medicine, containers, tools and raw materials."""

from ..ornaments import inked, metal, rivet, sparkle
from ..palette import BRASS, GUNMETAL, INK, KHAKI, LEATHER, PAPER, RED, STEEL, WOOD, dark, light
from ..svg import circle, ellipse, group, line, path, polygon, rect
from ..tokens import GOLD, GREEN, ingot
from .paint import ARMY, GLASS, SILVER, WHITE, crease, rounded, shine, slanted, stamped, upright


def cross(colour=GREEN):
    return path("M-8-23h16v15h15v16h-15v15h-16v-15h-15v-16h15z", metal(colour), pen=2.4)


def medical_kit(colour=WHITE, sign=GREEN):
    return [inked("M-9-14v-7h18v7", LEATHER, 3), rect(-25, -14, 50, 37, rounded(colour), radius=5),
            crease("M-25-6h50", colour), [rect(x, -9, 5, 7, BRASS, pen=1.1) for x in (-20, 15)],
            group(cross(sign), at=(0, 8), scale=0.48)]


def flask(colour=RED, emblem=None):
    return [rect(-5, -27, 10, 9, upright(light(WOOD)), radius=2),
            path("M-6-19h12v8a18.5 18.5 0 1 1-12 0z", light(GLASS)),
            path("M-14.5 0q7-3 14.5 0t14.5 0a16 16 0 1 1-29 0z", rounded(colour), None),
            rect(-8.5, -21, 17, 4.5, GLASS, INK, 1.6, 2), shine("M-12 4q-1 7 4 12"), stamped(emblem, 1, 10, 0.34)]


def bottle(colour=GREEN, emblem=None):
    return group(path("M-4-25h8v11q9 4 9 12v25q0 3-3 3h-20q-3 0-3-3V-2q0-8 9-12z", upright(colour)),
                 rect(-5.5, -28, 11, 7, upright(RED), radius=2), rect(-13, 1, 26, 18, upright(PAPER), pen=1.4),
                 stamped(emblem, 0, 10, 0.3), rotate=14)


def tin(colour=RED, emblem=None):
    return [path("M-20-12v28a20 8 0 0 0 40 0v-28z", upright(SILVER)),
            path("M-20-6a20 8 0 0 0 40 0v19a20 8 0 0 1-40 0z", upright(colour), pen=1.4),
            ellipse(0, -13, 20, 8, light(SILVER)), ellipse(0, -13, 14, 4.6, None, STEEL, 1.3),
            stamped(emblem, 0, 11, 0.34)]


def buns(colour=WHITE):
    bun = [path("M-14 6q-2-18 14-19q16 1 14 19q-14 5-28 0z", rounded(colour)),
           crease("M0-12l-6 7M0-12v8M0-12l6 7", colour, 1.1)]
    return [group(bun, at=(0, -10)), [group(bun, at=(x, 4), scale=0.92) for x in (-12, 12)],
            path("M-26 8q26 7 52 0v11q-26 9-52 0z", upright(light(WOOD, 0.3))), crease("M-26 14q26 8 52 0", WOOD)]


def canteen(colour=ARMY):
    return [rect(-6, -26, 12, 10, upright(STEEL), radius=2), rect(-19, -17, 38, 42, rounded(colour), radius=16),
            inked("M-10-15V23M10-15V23M-18 6H18", KHAKI, 2.6, 1), rivet(0, 6, 3)]


def sack(colour=KHAKI, emblem=None):
    return [path("M-7-13l-7-11q7 3 9-1q5 4 9 0q3 4 10 1l-7 11z", light(colour, 0.15)),
            path("M-7-14Q-25 0-23 16q1 9 23 9t23-9Q25 0 7-14z", rounded(colour)),
            inked("M-8-13H8l6 7", BRASS, 2.2, 1.2), stamped(emblem, 0, 9, 0.46)]


def crate(colour=WOOD, emblem=None):
    return [polygon([(-25, -11), (-15, -21), (25, -21), (16, -11)], light(colour, 0.35)),
            polygon([(16, -11), (25, -21), (25, 13), (16, 23)], dark(colour)), rect(-25, -11, 41, 34, colour),
            crease("M-25 0h41M-25 12h41M-20-16h40", colour, 1.1),
            [rect(x, -11, 6, 34, light(colour, 0.2), pen=1.4) for x in (-25, 10)],
            [rivet(x, y, 1.3, STEEL) for x in (-22, 13) for y in (-6, 18)], stamped(emblem, -4.5, 6, 0.48)]


def chest(colour=WOOD, trim=BRASS):
    return [rect(-25, -1, 50, 23, metal(dark(colour, 0.15)), radius=2),
            path("M-26 0q-1-20 13-20h26q14 0 13 20z", metal(colour)), crease("M-24-9h48M-25 12h50", colour, 1.1),
            [path(f"M{x} 22V-19.5h6V22z", upright(trim), pen=1.4) for x in (-18, 12)],
            rect(-27, -2, 54, 5, metal(trim), INK, 1.5, 1), path("M-6-5h12v11l-6 5l-6-5z", metal(trim), pen=1.5),
            circle(0, 1, 1.9, INK, None), line([(0, 2), (0, 6)], pen=1.6)]


def gift(colour=RED, band=GOLD):
    loop = path("M0-13Q-8-29-16-23Q-20-14 0-13z", metal(band), pen=1.7)
    return [rect(-20, -4, 40, 28, rounded(colour), radius=2), rect(-24, -13, 48, 11, metal(colour), radius=2),
            rect(-4.5, -13, 9, 37, upright(band), pen=1.4), loop, group(loop, scale=(-1, 1)),
            circle(0, -14, 3.6, band, pen=1.4)]


def jerrycan(colour=ARMY):
    return [group(rect(-4, -6, 9, 9, upright(BRASS)), at=(-14, -18), rotate=-35),
            path("M-20-10l12-14h24q4 0 4 4v41q0 4-4 4h-32q-4 0-4-4z", rounded(colour)),
            rect(-4, -20, 18, 5, INK, None, radius=2.5), crease("M-13-6l26 25M13-6l-26 25", colour, 2.4),
            rect(-5, 1.5, 10, 10, colour, dark(colour, 0.55), 1.8, 2)]


def keg(colour=WOOD, emblem=None):
    return [path("M-16-19Q-26 2-16 21q16 7 32 0Q26 2 16-19z", upright(colour)),
            inked("M-19-10q19 7 38 0M-19 14q19 7 38 0", STEEL, 2.4, 1.1), ellipse(0, -19, 16, 5.5, light(colour)),
            stamped(emblem, 0, 5, 0.34)]


def heap(colour):
    grains = [circle(x, y, 1.2, light(colour, 0.6), None) for x, y in ((-8, 0), (1, -9), (7, 3), (-1, 5), (13, 7))]
    return [path("M-22 10Q-10-2-4-15q4-6 8 0Q10-2 22 10z", rounded(colour)), grains,
            path("M-27 9h54q-4 14-17 14h-20q-13 0-17-14z", upright(KHAKI))]


def ore(colour=STEEL):
    return [polygon([(-25, 10), (-17, -11), (0, -22), (18, -13), (26, 9), (13, 21), (-12, 21)], colour),
            polygon([(-17, -11), (0, -22), (18, -13), (7, -2), (-8, 0)], light(colour, 0.4), pen=1.2),
            polygon([(7, -2), (18, -13), (26, 9), (13, 21)], dark(colour, 0.35), pen=1.2),
            line([(-8, 0), (-12, 21)], pen=1.2), sparkle(-12, -13, 7)]


def crystal(colour):
    return [polygon([(-24, -6), (-13, -19), (13, -19), (24, -6), (0, 24)], colour),
            polygon([(-24, -6), (-13, -19), (0, -19), (-9, -6)], light(colour, 0.6), None),
            polygon([(-9, -6), (9, -6), (0, 24)], light(colour, 0.3), None),
            polygon([(9, -6), (24, -6), (0, 24)], dark(colour), None),
            path("M-24-6h48M0-19l-9 13l9 30l9-30zM-24-6l11-13h26l11 13L0 24z", None, pen=1.3), sparkle(15, -17, 8)]


def whetstone(colour):
    return [group(ingot(colour), at=(0, 5), scale=1.85), sparkle(13, -17, 9), sparkle(-12, -11, 5)]


def logs(colour=WOOD):
    log = [path("M-5-8L12-19q13 0 11 14L5 8z", colour), circle(0, 0, 9.5, light(colour, 0.55)),
           circle(0, 0, 5, None, colour, 1.2), circle(0, 0, 1.3, colour, None)]
    return [group(log, at=at) for at in ((4, 15), (-16, 15), (-6, -2))]


def cloth(colour):
    return [[[rect(-24, y, 48, 13, metal(tone), radius=6), crease(f"M-24 {y + 6.5}H12", tone)]
             for y, tone in ((8, dark(colour, 0.15)), (-5, PAPER), (-18, colour))],
            rect(-3, -19, 6, 41, BRASS, pen=1.3)]


def wrench(colour=SILVER):
    return slanted(path("M-28-4H10q3-8 11-8q6 0 10 7H20v10h11q-4 7-10 7q-8 0-11-8H-28q-5-4 0-8z", metal(colour)),
                   crease("M-24 0H4", colour))


def hammer(colour=STEEL):
    return slanted(rect(-31, -3.4, 52, 6.8, metal(light(WOOD, 0.15)), radius=3),
                   path("M11-15h15V9l-5 8h-5l-5-8z", upright(colour)), rect(9.5, -17, 18, 6, light(colour), radius=1))


def shovel(colour=STEEL):
    return slanted(inked("M-22 0H8M-22 0l-8-6v12z", light(WOOD, 0.15), 3.6),
                   path("M6-11h14q10 3 14 11q-4 8-14 11H6z", metal(colour)), crease("M6 0H22", colour, 2))


def key(colour=GOLD):
    return slanted(path("M-8-3H30V13h-5V8h-4v5h-5V3H-8z", metal(colour)), circle(-17, 0, 13, metal(colour)),
                   circle(-18, 0, 5.5, dark(GUNMETAL, 0.5)))


def hourglass(sand=GOLD):
    return [path("M-14-20q0 14 11 20q-11 6-11 20h28q0-14-11-20q11-6 11-20z", light(GLASS)),
            path("M-10-11h20L0-1zM-12 19q4-9 12-10q8 1 12 10z", sand, None), line([(0, -2), (0, 12)], sand, 1.5),
            [rect(-19, y, 38, 6, metal(WOOD), radius=2) for y in (-25, 19)]]


def bugle(colour=BRASS):
    return group(path("M-12 8h20v15l-10-4l-10 4z", RED, pen=1.5),
                 inked("M-10-6q-9 0-9 7t9 7H4q8 0 8-7t-8-7", colour, 3),
                 path("M-27-9l4 1H4q14 0 20-11V7Q18-4 4-4h-27l-4 1z", metal(colour), pen=1.7),
                 ellipse(24, -6, 3.6, 13, dark(colour, 0.4), pen=1.7), rotate=-16)


def radio(colour=ARMY):
    return [inked("M15-9l6-17", SILVER, 1.4, 1.2), inked("M-15-9v-7H3v7", LEATHER, 2.6),
            rect(-25, -10, 50, 33, rounded(colour), radius=4), rect(0, -5, 20, 11, PAPER, INK, 1.4, 2),
            line([(9, 5), (13, -3)], RED, 1.5), circle(-12, 7, 9, GUNMETAL, pen=1.4),
            path("M-18 3h12M-19 7h14M-18 11h12", None, STEEL, 1.2), [rivet(x, 14, 3.6) for x in (5, 15)]]
