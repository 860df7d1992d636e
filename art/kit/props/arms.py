"""Blades, guns and what they fire."""

from ..ornaments import inked, metal
from ..palette import BRASS, GUNMETAL, INK, KHAKI, LEATHER, RED, STEEL, WOOD, dark, light
from ..svg import circle, ellipse, group, line, path, polygon, rect
from ..tokens import COPPER
from .paint import ARMY, GLASS, SILVER, crease, rounded, shine, slanted, upright

IRON = light(GUNMETAL, 0.3)


def _grip(left, width, colour):
    return [rect(left, -3, width, 6, colour, pen=1.6),
            [crease(f"M{x}-3l2 6", colour, 1.1) for x in range(left + 2, left + width - 2, 4)]]


def broadsword(cloth=RED, steel=SILVER, rings=False):
    return slanted(path("M-31 1q-3 12 6 18l1-6l6 3q-1-8-10-14z", cloth, pen=1.4),
                   circle(-29, 0, 3.8, None, INK, 4.4), circle(-29, 0, 3.8, None, BRASS, 2), _grip(-25, 14, cloth),
                   path("M-10-4L22-6l12-5Q33 7 20 9L-10 4z", metal(steel)), shine("M-6 2L19 6q9-2 12-10", 1.6),
                   crease("M-6-1.5L18-2.5", steel, 1.1), rect(-13, -8, 4, 16, metal(BRASS), INK, 1.6, 2),
                   rings and [[circle(x, -7, 2.8, None, INK, 3), circle(x, -7, 2.8, None, BRASS, 1.4)]
                              for x in (-2, 5, 12, 19)])


def sabre(cloth=LEATHER, steel=SILVER):
    return slanted(path("M-14-3Q14-1 35-10Q24 6-14 4z", metal(steel)), shine("M-10 2Q16 2 29-5", 1.3),
                   _grip(-30, 15, cloth), inked("M-15-7V6q-6 9-16-3", BRASS, 2.2, 1.3))


def sword(cloth=RED, steel=SILVER):
    return slanted(path("M-12-4.5H27L36 0l-9 4.5h-39z", metal(steel)), crease("M-10 0H30", steel, 1),
                   _grip(-28, 15, cloth), path("M-16-6l8-6l-1 9l4 3l-4 3l1 9l-8-6z", metal(BRASS), pen=1.5),
                   circle(-30, 0, 4, metal(BRASS), pen=1.5), circle(-12, 0, 2.2, cloth, pen=1))


def spear(cloth=RED, steel=SILVER):
    return slanted(rect(-35, -2.2, 50, 4.4, metal(WOOD), INK, 1.6, 2),
                   path("M13-3Q4-9-3-6l4 4l-6 3l6 2l-3 6Q7 10 13 3z", cloth, pen=1.4),
                   polygon([(12, 0), (19, -6.5), (37, 0), (19, 6.5)], metal(steel)), crease("M14 0H33", steel, 1))


def pistol(wood=WOOD, steel=IRON, feed=None):
    """`feed` is None, "drum" or "magazine"."""
    return group(inked("M-8-3v6q9 4 11-6", steel, 1.6, 1.3), rect(4, -12, 23, 5.5, metal(steel), INK, 1.8, 1),
                 rect(22, -15, 3, 3, steel, pen=1.3), path("M-20-4h13l-4 23q-7 3-14-1z", rounded(wood)),
                 path("M-22-14H9V-3H-18l-6-3z", metal(steel)), line([(-22, -14), (-25, -17)], pen=3),
                 [crease(f"M{x}-12v6", steel, 1.2) for x in (-17, -14, -11)], shine("M-7-11H6", 1.3),
                 feed == "drum" and [rect(-7, -16, 15, 15, metal(light(steel)), INK, 1.8, 3),
                                     crease("M-4-11h9M-4-6h9", steel, 2)],
                 feed == "magazine" and rect(1, -3, 9, 20, upright(steel), pen=1.8),
                 circle(-16, 7, 2, BRASS, pen=1), rotate=-14, at=(0, 1))


def _stock(wood, reach):
    return path(f"M-34-2l16 0l4-2H{reach}v6L-8 4.5l-7 2l-4-1l-14 6z", metal(wood), pen=1.8)


def rifle(wood=WOOD, steel=IRON, muzzle=36, scope=False, bayonet=False, sling=False):
    return slanted(sling and inked("M-27 7Q-4 22 15 1", KHAKI, 1.8, 1.1),
                   bayonet and path(f"M{muzzle - 7}-1.5H38L33 3H{muzzle - 7}z", SILVER, pen=1.3),
                   rect(-10, -6, muzzle + 10, 4.2, metal(steel), pen=1.4), line([(muzzle - 3, -6), (muzzle - 3, -8.5)]),
                   path("M-13 4q3 8 8-1", None, pen=1.8), _stock(light(wood, 0.1), max(muzzle - 12, 19)),
                   rect(-13, -6, 16, 4.6, metal(STEEL), INK, 1.4, 1), circle(-8, 0, 1.9, SILVER, pen=1),
                   rect(15, -5.5, 3, 7, BRASS, pen=1),
                   scope and [line([(-8, -7), (-8, -10), (2, -10), (2, -7)]),
                              path("M-16-14h20l7-2v9l-7-2h-20z", metal(steel), pen=1.5),
                              ellipse(11, -11.5, 1.8, 4, GLASS, pen=1.2)])


def submachine_gun(wood=WOOD):
    return slanted(rect(8, -6, 25, 4, metal(IRON), pen=1.5), path("M-13 0h7l-3 14h-7zM15-1h6l-1 11h-6z", wood, pen=1.6),
                   path("M-33-4l17-2v7l-16 7z", metal(wood)), rect(-17, -8, 29, 9, metal(IRON), INK, 1.8, 2),
                   [line([(x, -7.5), (x, -1)], pen=1.3) for x in (15, 18, 21, 24)],
                   circle(3, 7, 8, rounded(IRON)), circle(3, 7, 2.6, BRASS, pen=1))


def machine_gun(wood=WOOD):
    return group(inked("M10 19L17 0l7 19", IRON, 1.6, 1.3), rect(4, -4, 24, 4.5, metal(IRON), pen=1.5),
                 polygon([(26, -4), (31, -6), (31, 2), (26, 0.5)], IRON, pen=1.4),
                 path("M-6-5q0-10 5-16l8 4q-4 5-4 12z", rounded(IRON)), path("M-13 2h6l-3 12h-6z", wood, pen=1.6),
                 path("M-30-4l14-1v8l-13 6z", metal(wood)), rect(-17, -6, 29, 9, metal(IRON), INK, 1.8, 2),
                 [circle(x, -1.5, 1.1, INK, None) for x in (0, 4, 8)], rotate=-18, at=(0, 1))


def wheel(x, y, radius, colour=WOOD):
    spokes = [group(line([(-radius, 0), (radius, 0)], light(colour), 1.8), rotate=turn) for turn in range(0, 180, 45)]
    return group(circle(0, 0, radius, dark(colour, 0.75), INK, 5.5), spokes, circle(0, 0, radius, None, colour, 2.6),
                 circle(0, 0, radius * 0.28, BRASS, pen=1.2), at=(x, y))


def cannon(colour=ARMY):
    barrel = [path("M-17-6L25-4V4L-17 6q-5-6 0-12z", metal(colour)), rect(24, -5.5, 6, 11, metal(IRON), INK, 1.6, 1)]
    return [inked("M0 8L-25 21", dark(colour), 4), group(barrel, at=(-1, -5), rotate=-28),
            polygon([(0, -19), (5, -20), (13, 8), (7, 9)], light(colour, 0.15), pen=1.6), wheel(1, 12, 11)]


def cartridge(tip=COPPER):
    return [path("M-4.5-8q0-11 4.5-17q4.5 6 4.5 17z", upright(tip), pen=1.6),
            path("M-4.5-9h9l2 5v24h-13V-4z", upright(BRASS), pen=1.6), rect(-7.5, 20, 15, 3.5, BRASS, pen=1.5)]


def cartridges(tip=COPPER):
    return [group(cartridge(tip), at=(x, 2), rotate=x * 0.5, scale=0.9) for x in (-15, 15)] + cartridge(tip)


def shell(colour=ARMY):
    return group(path("M-10-4q0-15 10-26q10 11 10 26z", upright(colour)), rect(-10, -4, 20, 29, upright(BRASS)),
                 rect(-10, -8, 20, 5, upright(RED), pen=1.5), rect(-12, 24, 24, 4, BRASS), rotate=35, scale=0.95)


def grenade(colour=ARMY):
    return slanted(path("M-31-4H6V4H-31z", metal(light(WOOD, 0.25))), rect(-33, -5, 6, 10, metal(IRON), radius=2),
                   rect(5, -10, 24, 20, metal(colour), radius=3), rect(10, -10, 4, 20, BRASS, pen=1.2))


def air_bomb(colour=IRON):
    return group(polygon([(-5, -10), (-12, -19), (-12, -28), (0, -22), (12, -28), (12, -19), (5, -10)], metal(RED)),
                 path("M-3-22Q-13-4-12 10q2 16 12 18q10-2 12-18Q13-4 3-22z", upright(colour)),
                 path("M-12 8h24l-1 6h-22z", BRASS, pen=1.3), rotate=-35, scale=0.95)
