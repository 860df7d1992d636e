"""The shoulder boards of the eight tiers of military rank, and the ground of the promotion panel."""

from kit import frames
from kit.lettering import inscription
from kit.ornaments import chevrons, gem, glow, laurel, medallion, metal, rays, rivet, shield, star, wings
from kit.palette import BRASS, KHAKI, OLIVE, PAPER, RED, SLATE, STEEL, dark, light
from kit.props import arms, produce, supplies
from kit.props.paint import crossed
from kit.svg import group, line, linear, polygon

BRONZE, SILVER, PLUM = "#b0743c", light(STEEL, 0.5), "#5b3566"

# Title, cloth, trim and an emblem about 56 across.
TIERS = [
    ("列兵", OLIVE, KHAKI, chevrons(0, 0, 40, 1, KHAKI)),
    ("班长", OLIVE, BRONZE, chevrons(0, 0, 40, 3, BRONZE)),
    ("排长", SLATE, BRONZE, [medallion(0, 0, 26, OLIVE, BRONZE), group(produce.grain(), scale=0.62)]),
    ("连长", SLATE, SILVER, [medallion(0, 0, 26, RED, SILVER), group(supplies.bugle(), scale=0.66)]),
    ("营长", dark(RED), SILVER, [group(crossed(arms.sabre()), scale=1.1), shield(0, 1, 18, SLATE, SILVER)]),
    ("团长", dark(RED), BRASS, [laurel(0, 0, 24), shield(0, 0, 18, SLATE), gem(0, 0, 7, BRASS)]),
    ("旅长", PLUM, BRASS, [wings(0, -4, 84), medallion(0, 0, 21), gem(0, 0, 10, light(SLATE, 0.6))]),
    ("师长", dark(PLUM, 0.5), light(BRASS), [glow(0, 0, 42, BRASS), wings(0, -6, 88), laurel(0, 2, 25),
                                           star(0, 1, 23, BRASS, points=8, waist=0.6), gem(0, 1, 9, RED)]),
]


def board(title, cloth, trim, emblem, braids):
    def outline(margin):
        return [(4 + margin, 12 + margin), (190 - margin / 2, 12 + margin), (216 - margin * 1.3, 44),
                (190 - margin / 2, 76 - margin), (4 + margin, 76 - margin)]

    stitches = [line([(14, y), (184, y)], trim, 1.6, stroke_dasharray="4 4") for y in (22, 66)[:braids]]
    return [polygon(outline(0), metal(trim)), polygon(outline(5), linear(light(cloth, 0.15), dark(cloth)), pen=1.2),
            stitches, rivet(196, 44, 5.5, trim), group(emblem, at=(50, 44)), inscription(138, 43, title, 35, PAPER)]


def promotion_ground():
    """Light breaks out between the two cards, around an arrow from the one to the other."""
    return [frames.inset(632, 480), glow(316, 210, 200, BRASS, 0.5), rays(316, 210, 206, BRASS, 16, 0.14),
            group(chevrons(0, 0, 52, 3), at=(318, 210), rotate=90),
            [[line([(316 + side * 96, 445), (316 + side * 270, 445)], dark(BRASS), 2),
              gem(316 + side * 276, 445, 6, BRASS)] for side in (-1, 1)]]


def write(out):
    for number, tier in enumerate(TIERS):
        out.picture(f"images/HeroMessage/031{number}", 220, 88, board(*tier, braids=2 * (number >= 2)))
    out.picture("images/HeroMessage/0304", 32, 32, star(16, 17, 15, light(BRASS, 0.1)))
    out.picture("images/HeroMessage/0305", 632, 480, promotion_ground())
    out.picture("images/HeroMessage/wreath", 240, 200, glow(120, 100, 100, BRASS, 0.4),
                rays(120, 100, 98, BRASS, 16, 0.16), wings(120, 48, 150), medallion(120, 46, 25),
                group(crossed(arms.rifle()), at=(120, 46), scale=0.62))
