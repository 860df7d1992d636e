"""The army group's pictures: the icons of its figures, its posters and the bars of the city war."""

from figures import cast, motion
from figures.ink import placed
from kit import frames, ornaments, tokens
from kit.palette import BRASS, INK, KHAKI, OLIVE, RED, SLATE, dark, light, mix
from kit.props import arms, outfit, paint, papers, signs, supplies
from kit.svg import circle, group, linear, path, rect
from scenery import houses, plants, props, works

FOLDER = "images/armyGroup"
DAWN, DUSK, NOON = ("#c8683a", "#f4cf86"), ("#3a2f45", "#d9663a"), ("#6f9fb0", "#efe4c8")


def coins():
    return [group(tokens.copper(), at=at, scale=1.15) for at in ((0, -11), (-12, 8), (12, 10))]


def sabres():
    return paint.crossed(arms.sabre())


ICONS = {
    "level": lambda: [ornaments.chevrons(0, 10, 40, 2), ornaments.star(0, -14, 13)],
    "rank": signs.crown,
    "members": outfit.helmet,
    "honour": lambda: group(tokens.merit(), scale=1.8),
    "build": supplies.hammer,
    "goods": supplies.crate,
    "time": supplies.hourglass,
    "city": lambda: signs.rampart(KHAKI),
    "swords": sabres,
    "flag": lambda: papers.flag(RED, sabres()),
    "seal": papers.seal,
    "letter": papers.letter,
    "onward": lambda: group(signs.arrow(), rotate=90),
    "coins": coins,
    "stone": lambda: supplies.whetstone("#8cb04a"),
    "ticket": lambda: papers.ticket(SLATE, ornaments.star(0, 0, 20)),
}


def ridge(width, height, top, waves, colour):
    """Rolling hills whose crests reach up to `top`."""
    step = width / waves
    crests = "".join(f"q{step / 2:.0f} {-30 if wave % 2 == 0 else 14} {step:.0f} 0" for wave in range(waves))
    return path(f"M0 {top + 15}{crests}V{height}H0z", colour, None)


def landscape(width, height, sky, sun, horizon):
    """A poster's ground: a sunburst over three ranges of hills."""
    waves = max(3, round(width / 130))
    return [rect(0, 0, width, height, linear(*sky), None),
            ornaments.rays(*sun, max(width, height) * 0.8, "#fff3cf", 14, 0.4),
            circle(*sun, height * 0.17, light(sky[1], 0.6), None),
            ridge(width, height, horizon - 26, waves + 2, mix(sky[0], SLATE, 0.55)),
            ridge(width, height, horizon - 6, waves, mix(OLIVE, sky[0], 0.25)),
            ridge(width, height, horizon + 14, 2, light(OLIVE, 0.16))]


def standing(thing, x, y, scale=1):
    return group(thing.shapes, at=(x, y), scale=scale)


def person(rig, x, y, scale, charging=False, facing=1):
    pose = motion.ATTACKS[rig.use][3] if charging else motion.CARRIES[rig.use]
    return group(placed(rig.draw(pose), scale=scale, weight=0.7), at=(x, y), scale=(facing, 1))


def crest(x, y, radius):
    return [ornaments.laurel(x, y + radius * 0.1, radius * 1.25), ornaments.shield(x, y, radius),
            group(sabres(), at=(x, y), scale=radius / 46)]


def standard(x, y, scale):
    return group(ICONS["flag"](), at=(x, y), scale=scale)


def banner(width, height):
    """The group on parade, fading to a dark ground on the left for its name."""
    troops = [*cast.HERO_TROOPS[:5], cast.ROLES[2]]
    shade = linear((0, INK, 0.88), (0.36, INK, 0.7), (0.6, INK, 0), to=(1, 0))
    return [landscape(width, height, DAWN, (760, 70), 86),
            standing(works.watchtower(), 968, 112, 0.56), standing(houses.tent(), 450, 112, 0.6),
            standard(552, 68, 1.9),
            [person(rig, 628 + 56 * place, 120, 1.05, facing=-1) for place, rig in enumerate(troops)],
            rect(0, 0, width, height, shade, None), crest(76, 61, 42)]


def create_poster(width, height):
    return [landscape(width, height, DAWN, (207, 130), 200), standard(250, 108, 3.6),
            person(cast.HERO_TROOPS[3], 72, 276, 1.7), person(cast.ROLES[2], 342, 276, 1.7, facing=-1),
            person(cast.ROLES[1], 196, 288, 2.1)]


def join_poster(width, height):
    return [landscape(width, height, NOON, (90, 70), 190), standing(plants.poplar(), 36, 222, 0.9),
            standing(works.timber_gate("军团"), 250, 236, 1.15), standing(works.flagpole(), 374, 240, 1.1),
            person(cast.ROLES[5], 300, 286, 1.7, facing=-1), person(cast.ROLES[6], 66, 282, 1.6),
            person(cast.ROLES[3], 150, 288, 1.7)]


def town(width, height):
    return [landscape(width, height, NOON, (290, 50), 140),
            [standing(works.rampart(130), x, 180, 0.8) for x in (52, 308)],
            standing(works.gate_tower("城"), 180, 184, 0.72), standard(46, 100, 0.9), standard(330, 100, 0.9),
            [person(cast.HERO_TROOPS[4], x, 194, 0.75, facing=facing) for x, facing in ((96, 1), (264, -1))]]


def front(width, height):
    return [landscape(width, height, DUSK, (150, 60), 88), standing(works.gate_tower("城"), 164, 112, 0.44),
            group(signs.blast(), at=(118, 84), scale=0.6),
            person(cast.HERO_TROOPS[4], 28, 118, 0.8, True), person(cast.HERO_TROOPS[1], 74, 120, 0.85, True)]


def depot(width, height):
    return [landscape(width, height, NOON, (60, 46), 112), standing(houses.tent(), 196, 134, 0.9),
            standing(props.cart(), 64, 148, 0.95), standing(props.crates(), 248, 160, 1),
            person(cast.ROLES[4], 150, 164, 1.25)]


def gift_card(width, height):
    return [frames.card(width, height), ornaments.glow(92, 80, 76, BRASS, 0.55),
            ornaments.rays(92, 80, 76, light(BRASS), 12, 0.45), group(frames.inset(168, 40), at=(8, 152))]


POSTERS = {"banner": (banner, 1012, 126), "createPoster": (create_poster, 414, 298),
           "joinPoster": (join_poster, 414, 298), "town": (town, 360, 200), "front": (front, 220, 124),
           "depot": (depot, 292, 170)}


def rim(width, height):
    return [rect(1, 1, width - 2, height - 2, None, INK, 2), rect(3, 3, width - 6, height - 6, None, dark(BRASS), 2)]


def build(out):
    for name, draw in ICONS.items():
        out.picture(f"{FOLDER}/{name}", 64, 64, group(draw(), at=(32, 32)))
    for name, (draw, *size) in POSTERS.items():
        out.picture(f"{FOLDER}/{name}", *size, draw(*size), rim(*size))
    out.picture(f"{FOLDER}/giftCard", 184, 200, gift_card(184, 200))
    for name, width in (("3922", 174), ("3924", 201)):
        out.picture(f"{FOLDER}/{name}", width, 11, rect(0.5, 0.5, width - 1, 10, "#12140e", dark(KHAKI), 1, 4))
    for name, width, colour in (("3923", 174, BRASS), ("3925", 201, "#6fae45"), ("3926", 174, RED)):
        out.picture(f"{FOLDER}/{name}", width, 11, frames.bar(width, 11, colour))
