"""What the main screen's buttons show. Each is about 56 across and centred on the origin."""

from kit import tokens
from kit.ornaments import chevrons, gear, inked, laurel, metal, shield, sparkle, star, wings
from kit.palette import BRASS, INK, KHAKI, PAPER, RED, SKIN, SLATE, STEEL, WOOD, dark, light
from kit.props import arms, ordnance, outfit, papers, signs, supplies, vehicles
from kit.props.paint import ARMY, badged, crossed, rounded, shine
from kit.svg import circle, group, line, path, polygon, rect
from kit.tokens import BLUE, GOLD, GREEN


def hero():
    return [group(crossed(arms.rifle()), at=(0, 4), scale=1.05), group(outfit.helmet(), at=(0, -3), scale=0.82)]


def trophy():
    handles = [group(inked("M-14-17h-9q0 15 12 17", GOLD, 3), scale=(side, 1)) for side in (1, -1)]
    return [handles, rect(-3.5, 4, 7, 12, dark(GOLD)), rect(-13, 16, 26, 9, rounded(WOOD), radius=2),
            path("M-16-24h32q1 29-16 31q-17-2-16-31z", rounded(GOLD)), star(0, -11, 7.5, RED, 1),
            shine("M-11-19q0 11 3 16")]


def formation():
    board = [rect(-25, -22, 50, 46, PAPER, radius=3),
             [line([(x, -21), (x, 23)], KHAKI, 1.2) for x in (-8.5, 8.5)],
             [line([(-24, y), (24, y)], KHAKI, 1.2) for y in (-7, 9)]]
    troops = [circle(x, y, 5.2, rounded(BLUE), pen=1.4) for x, y in ((-17, -14), (-17, 16), (-9, 1))]
    thrust = polygon([(-1, -2), (10, -2), (10, -9), (23, 1), (10, 11), (10, 4), (-1, 4)], metal(RED), pen=1.4)
    return group(board, troops, thrust, rotate=-6)


def workshop():
    return [gear(9, -9, 19, STEEL), group(ordnance.ball_mine(), at=(-6, 7), scale=0.8)]


def target():
    rings = [circle(0, 0, 24 - 6 * ring, RED if ring % 2 else PAPER, pen=1.4) for ring in range(4)]
    fletching = polygon([(17, -17), (18, -26), (23, -29), (23, -23), (29, -23), (26, -18)], BLUE, pen=1.3)
    return [rings, inked("M0 0L21-21", WOOD, 2.4, 1.2), fletching]


def anvil():
    block = path("M-28 2h52v7q-10 2-10 8l6 8h-34l6-8q0-5-7-6q-9-2-13-9z", metal(STEEL))
    return [block, group(supplies.hammer(), at=(5, -12), scale=0.66), sparkle(-14, -6, 8, "#ffe27a"),
            sparkle(-22, -16, 4.5, "#ffe27a")]


def army_group():
    return [group(crossed(arms.spear()), scale=1.05), shield(0, 2, 21, RED), star(0, 1, 10, GOLD, 1.2)]


def stall():
    awning = [path(f"M{-22 + 8.8 * i:g} -23h8.8L{-16.8 + 11.2 * i:g} -8a5.6 5.6 0 0 1-11.2 0z", PAPER if i % 2 else RED,
                   pen=1.5) for i in range(5)]
    return [rect(-21, -8, 42, 22, dark(WOOD, 0.6)), group(tokens.gold(), at=(0, 4), scale=0.8),
            rect(-24, 12, 48, 12, rounded(WOOD), radius=2), awning]


def bust(colour):
    return [path("M-16 22q0-19 16-19t16 19z", rounded(colour)), circle(0, -7, 10, rounded(SKIN)),
            path("M-11-9q0-13 11-13t11 13z", colour), line([(-13, -9), (13, -9)], INK, 2.6)]


def company():
    return [[group(bust(ARMY), at=(x, -4), scale=0.76) for x in (-15, 15)], group(bust(BLUE), at=(0, 4), scale=0.9)]


def friends():
    return [group(bust(ARMY), at=(-11, 3), scale=0.9), group(bust(BLUE), at=(11, 5), scale=0.9),
            group(signs.heart(), at=(0, -21), scale=0.3)]


def loudspeaker(sounding):
    horn = polygon([(-23, -8), (-12, -8), (3, -21), (3, 21), (-12, 8), (-23, 8)], metal(BRASS if sounding else STEEL))
    if sounding:
        return [horn, inked("M10-8q5 8 0 16M17-16q11 16 0 32", PAPER, 3)]
    return [horn, inked("M10-8l15 16M25-8l-15 16", light(RED, 0.15), 4)]


def struck_out(emblem):
    return [emblem, inked("M-19 19L19-19", light(RED, 0.1), 4.5)]


def calendar():
    return [rect(-22, -21, 44, 45, PAPER, radius=4), path("M-22-8v-9q0-4 4-4h36q4 0 4 4v9z", RED),
            [rect(x - 2, -26, 4, 10, STEEL, pen=1.3, radius=2) for x in (-11, 11)], inked("M-8-1h16l-10 18", RED, 4, 0)]


def podium():
    steps = [rect(x, top, 18, 24 - top, metal(colour), pen=1.6)
             for x, top, colour in ((-27, 6, STEEL), (9, 12, tokens.COPPER), (-9, -4, GOLD))]
    return [steps, line([(-2.5, 5), (0.5, 3), (0.5, 16)], INK, 2.6), group(signs.crown(), at=(0, -17), scale=0.5)]


def promotion():
    return [wings(0, -2, 62), shield(0, 2, 22, SLATE), chevrons(0, 1, 18, 3)]


def tavern():
    return badged(papers.flag(), outfit.helmet())


def duel():
    return [laurel(0, 3, 23, GREEN), crossed(arms.sabre())]
