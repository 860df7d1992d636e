"""A mine's picture spells out its id: the way of its blast, its element, its tier and its refinement."""

from kit import tokens
from kit.ornaments import metal, rivet, star
from kit.palette import BRASS, GUNMETAL, INK, PAPER, STEEL, dark, light
from kit.props import produce, signs
from kit.props.paint import SILVER, rounded, shine
from kit.svg import circle, group, path, polygon, text

ALONG_A_COLUMN = 5


def element(digit):
    """(colour, sign) of fire, water, wood and metal."""
    elements = {1: ("#cf3f28", signs.flame()), 2: ("#2a76c0", signs.drop("#bfe9ff")),
                3: ("#3c8a34", group(produce.leaf("#b9ec72"), rotate=35)),
                4: ("#cf9a1c", group(tokens.stamina("#fff3b8"), scale=1.8))}
    return elements.get(digit, (GUNMETAL, signs.blast()))


def mine(number):
    blast, kind, tier, _, refinement = map(int, str(number))
    colour, sign = element(kind)
    trim = (STEEL, SILVER, BRASS, tokens.GOLD)[min(tier // 2, 3)]
    horn = polygon([(-10, -17), (0, -29), (10, -17)], metal(light(trim)))
    turns = (0, 180) if blast == ALONG_A_COLUMN else (90, 270)
    studs = [group(path("M-3-19l3-7l3 7z", trim, pen=1.3), rotate=turn) for turn in range(45, 360, 90)]
    return [[group(horn, rotate=turn) for turn in turns], tier >= 5 and studs,
            circle(0, 0, 20.5, metal(trim)), circle(0, 0, 16.5, rounded(colour), pen=1.4),
            [group(rivet(0, -18.5, 1.3, trim), rotate=turn) for turn in range(45, 360, 90)],
            group(sign, scale=0.48), shine("M-13-4q2-7 8-9", 1.6),
            circle(-17, -17, 9, dark(colour, 0.75), INK, 3.4), circle(-17, -17, 9, None, trim, 1.4),
            text(-17, -11.6, str(tier), 15, PAPER, stroke=PAPER, stroke_width=0.8),
            [star((i - (refinement - 1) / 2) * 8, 21, 5.4, tokens.GOLD, 1) for i in range(refinement)]]
