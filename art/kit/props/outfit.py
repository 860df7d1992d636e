"""What a soldier wears and carries."""

from ..ornaments import inked, metal, rivet, star
from ..palette import BRASS, GUNMETAL, INK, KHAKI, LEATHER, PAPER, RED, STEEL, dark, light
from ..svg import circle, ellipse, group, line, path, polygon, rect
from .paint import ARMY, GLASS, crease, rounded, shine, stamped, upright


def helmet(colour=ARMY):
    return [inked("M-16 9q3 15 16 15t16-15", LEATHER, 2.2, 1.3),
            path("M-22 4q0-26 22-26t22 26l5 7q-27 7-54 0z", rounded(colour)), crease("M-22 4q22 5 44 0", colour),
            shine("M-15-6q2-8 9-11"), star(2, -6, 7, pen=1)]


def cap(colour=ARMY):
    return [path("M-19 8q19 26 38 0z", rounded(GUNMETAL)), path("M-19-3h38v12q-19 5-38 0z", upright(RED)),
            path("M-19 1q-12-7-7-12Q-10-21 0-21t26 10q5 5-7 12q-19-5-38 0z", rounded(colour)),
            inked("M-18 8q18 5 36 0", BRASS, 1.6, 1), star(0, -7, 7.5, pen=1), shine("M-9 15q5 3 10 2", 1.4)]


def field_cap(colour=ARMY):
    return [path("M-20 7L-27 17q16 8 34-5z", dark(colour, 0.2)),
            path("M-19 9l1-21q18-10 39 0l2 23q-20 5-42-2z", rounded(colour)), crease("M-19 1q20 6 41 2", colour),
            crease("M-17-11q18 6 37 0", colour), star(-6, -1, 6.5, pen=1)]


def winter_hat(colour=ARMY, fur=KHAKI):
    flap = path("M-24-6q6-4 12 0V18q-3 9-9 5q-6-10-3-29z", rounded(fur))
    return [path("M-20 8V-6q0-18 20-18t20 18V8z", rounded(colour)), flap, group(flap, scale=(-1, 1)),
            rect(-16, -12, 32, 18, rounded(light(fur)), radius=6), star(0, -3, 6.5, pen=1)]


def greatcoat(colour=ARMY, fur=PAPER):
    half = [path("M-12-21l-8 4l-6 28l7 2l7-19z", dark(colour, 0.15)), line([(-25, 9), (-19, 10.5)], BRASS, 2.4)]
    front = [path("M0-8L-5-26q-10 1-10 8z", rounded(fur), pen=1.4),
             [circle(-5, y, 1.6, BRASS, None) for y in (-4, 2, 8)]]
    return [half, group(half, scale=(-1, 1)), path("M-6-25h12l8 4l-1 21l7 27h-40l7-27l-1-21z", rounded(colour)),
            crease("M0-8V27M-10 12l-2 14M10 12l2 14", colour), front, group(front, scale=(-1, 1))]


def sandals(straw="#d9b862"):
    sandal = [path("M0-25q11 0 10 17q-3 11-2 22q0 10-8 10t-8-10q1-11-2-22q-1-17 10-17z", rounded(straw)),
              [crease(f"M-6 {y}h12", straw, 0.9) for y in range(-19, 21, 5)],
              inked("M-9-2L0-16L9-2M-7 11H7", RED, 2, 1.1)]
    return [group(sandal, at=(side * 12, side * 2), rotate=side * 10) for side in (-1, 1)]


def cloth_shoes(colour=GUNMETAL):
    shoe = [path("M-22-9q12 8 24-2q18 2 21 16h-45z", rounded(colour)), crease("M-21-6q12 8 25-3", PAPER),
            rect(-23, 4, 47, 7, PAPER, radius=3), crease("M-20 7.5h41", PAPER, 0.9)]
    return [group(shoe, at=(3, -10), scale=0.94), group(shoe, at=(-2, 10))]


def tunic(colour=ARMY, trim=RED):
    half = [path("M-13-20l-9 4l-6 29l8 2l6-18z", dark(colour, 0.15)), line([(-21, -17), (-12, -20)], BRASS, 3)]
    front = [rect(-12, -8, 8.5, 8, dark(colour, 0.15), INK, 1.1, 1),
             polygon([(0, -15), (-7, -24), (-11, -19), (-5, -12)], trim, pen=1.4)]
    return [half, group(half, scale=(-1, 1)), path("M-7-23h14l8 4l-1 25l3 18h-34l3-18l-1-25z", rounded(colour)),
            crease("M0-15V24", colour), front, group(front, scale=(-1, 1)), rect(-14.5, 7, 29, 5, LEATHER, pen=1.3),
            rect(-3, 6, 6, 7, BRASS, pen=1.2), [circle(0, y, 1.3, BRASS, None) for y in (-9, -3, 3)]]


def vest(colour=STEEL):
    return [path("M-8-24q8 10 16 0l11 3q-2 13 4 18l-3 24q-20 7-40 0l-3-24q6-5 4-18z", rounded(colour)),
            crease("M0-18V23M-21 5q21 6 42 0M-20 13q20 6 40 0", colour), shine("M-14-14q0 8-3 12"),
            [rivet(x, y, 1.9) for x in (-14, 14) for y in (-18, 2)], star(0, -5, 7, pen=1)]


def boots(colour=LEATHER):
    boot = [path("M-15-23h19l-1 24q4 6 14 8q6 3 5 9h-38q-1-9 2-16z", rounded(light(colour, 0.12))),
            path("M-17 18h40v5h-24l-2-2h-3v2h-11z", dark(colour, 0.65), pen=1.6),
            rect(-16, -24, 21, 6, light(colour, 0.4), INK, 1.6, 1),
            [line([(-2, y), (3, y)], PAPER, 1.4) for y in (-13, -8, -3, 2)]]
    return [group(boot, at=(5, -3), scale=0.9), group(boot, at=(-6, 3), scale=0.92)]


def belt(colour=LEATHER, buckle=BRASS, pouches=KHAKI):
    return [ellipse(0, -6, 26, 9, dark(colour, 0.55)), path("M-26-6q26 13 52 0v14q-26 14-52 0z", upright(colour)),
            pouches and [rect(x, 0, 10, 17, rounded(pouches), INK, 1.5, 2) for x in (-23, 13)],
            rect(-9, -1, 18, 18, metal(buckle), radius=3), star(0, 8.4, 6.5, buckle, 1)]


def glove(colour=LEATHER):
    return group(path("M-12 13L-23-3q1-6 7-2l4 4v-18q3-5 6 0v-4q3-5 6.5 0v2q3-5 6.5 0v4q3-4 6 0V4l-3 9z",
                      rounded(light(colour, 0.15))), crease("M-6-18v12M0.5-20v14M7-17v11", colour),
                 rect(-14, 12, 26, 12, upright(dark(colour, 0.15)), radius=2), rivet(5, 18), rotate=14, at=(3, 0))


def binoculars(colour=ARMY):
    tube = [rect(6, -21, 11, 9, upright(GUNMETAL), radius=2), path("M5-13h14l6 25H2z", upright(colour)),
            circle(13.5, 12, 11.5, metal(BRASS)), circle(13.5, 12, 8, rounded(GLASS), pen=1.3), shine("M9 11q1-4 5-4")]
    return [rect(-7, -11, 14, 12, metal(STEEL)), tube, group(tube, scale=(-1, 1))]


def compass(colour=BRASS):
    return [circle(0, -22, 4.5, None, INK, 5), circle(0, -22, 4.5, None, colour, 2.2), circle(0, 4, 22, metal(colour)),
            circle(0, 4, 17, PAPER, pen=1.4), star(0, 4, 15, KHAKI, 0, 8, 0.4),
            group(polygon([(0, -15), (4.5, 0), (-4.5, 0)], RED, pen=1.2),
                  polygon([(0, 15), (4.5, 0), (-4.5, 0)], GUNMETAL, pen=1.2), at=(0, 4), rotate=35), rivet(0, 4)]


def knapsack(colour=KHAKI, emblem=None):
    return [[rect(x, 2, 10, 18, dark(colour, 0.2), radius=3) for x in (-26, 16)],
            rect(-19, -16, 38, 40, rounded(colour), radius=7), path("M-19-12h38V2q-19 9-38 0z", light(colour, 0.2)),
            [[rect(x, -12, 5, 27, LEATHER, pen=1.2), rect(x - 1, 6, 7, 5, BRASS, pen=1.1)] for x in (-13, 8)],
            rect(-23, -25, 46, 13, metal(ARMY), radius=6), stamped(emblem, 0, 4, 0.3)]


def gas_mask(colour=ARMY):
    eyes = [[circle(x, -6, 8, metal(BRASS), pen=1.6), circle(x, -6, 5.2, rounded(GLASS), pen=1)] for x in (-10, 10)]
    return [path("M0-25q21 0 21 20q0 13-13 22h-16q-13-9-13-22q0-20 21-20z", rounded(colour)), eyes,
            circle(0, 15, 10.5, metal(STEEL)), circle(0, 15, 6.5, GUNMETAL, pen=1.2),
            path("M-3 11v8M0 10v10M3 11v8", None, STEEL, 1.1)]
