"""The tavern: its room and counter, the lanterns of the grades, and the cards of the heroes on offer."""

from figures import cast, portraits
from kit import frames
from kit.clip import ClipFile, key
from kit.ornaments import gem, glow, metal, rays, rivet, sparkle, star, wings
from kit.palette import BRASS, GRADES, INK, PAPER, RED, WOOD, dark, light, mix
from kit.props import produce, supplies
from kit.svg import circle, ellipse, group, line, linear, path, polygon, rect, text

# The room is 517 by 349 of a layout drawn 1.55 times as large, in the window's measure; the counter lies over its foot.
WIDTH, ROOM_HEIGHT, COUNTER_HEIGHT = 794, 536, 150
# A card of 77 by 164 in that layout; the cards stand `PITCH` apart from `FIRST_CARD` on, their tops at `CARD_TOP`.
CARD_WIDTH, CARD_HEIGHT = 118, 252
PITCH, FIRST_CARD, CARD_TOP = 128, 18, 79
# Where the writing and the buttons stand on the counter.
KEEPER, REFRESH = 176, 472
# Beneath the fifth card the counter leaves a gap between the refresh buttons, through which the guide points at it.
LAMP = (52, 72)
INNKEEPER = 2307
TIMBER, PLASTER = dark(WOOD, 0.45), "#7a5c3a"


def lantern(colour):
    """It hangs from the middle of the top edge of a `LAMP`."""
    return [line([(26, 0), (26, 12)], pen=2), line([(26, 54), (26, 69)], mix(colour, RED, 0.4), 4),
            ellipse(26, 33, 20, 19, linear(light(colour, 0.25), colour, dark(colour, 0.3))),
            [ellipse(26, 33, radius, 19, None, dark(colour, 0.4), 1) for radius in (5, 13)],
            [rect(17, y, 18, 6, metal(BRASS), pen=1.4, radius=1.5) for y in (10, 50)]]


def jar(x, y, scale, colour=WOOD):
    return group(produce.jar(colour, emblem=text(0, 7, "酒", 22, PAPER)), at=(x, y), scale=scale)


def lattice_window(x, y):
    bars = [[line([(x + step, y), (x + step, y + 96)], TIMBER, 3), line([(x, y + step), (x + 96, y + step)], TIMBER, 3)]
            for step in (24, 48, 72)]
    return [rect(x, y, 96, 96, linear("#27405c", "#5d7d93"), None), circle(x + 62, y + 34, 15, PAPER, None), bars,
            rect(x, y, 96, 96, None, TIMBER, 7)]


def bay(index):
    """What shows behind a card once its hero has left: a table with the bowl still on it."""
    shelf = [jar(-24, 126, 0.8), jar(24, 129, 0.7, "#5d6b4a"), rect(-56, 148, 112, 8, TIMBER)]
    table = [[rect(x, 300, 10, 78, TIMBER) for x in (-48, 38)], rect(-58, 290, 116, 14, WOOD),
             path("M-42 274h34q-2 16-17 16t-17-16z", PAPER), group(supplies.buns(), at=(24, 272), scale=0.75)]
    return group(glow(0, 190, 74, BRASS, 0.35), shelf if index % 2 else lattice_window(-48, 100), table,
                 at=(FIRST_CARD + CARD_WIDTH / 2 + PITCH * index, CARD_TOP - 91))


def room():
    # Between the cards.
    posts = [rect(FIRST_CARD - 10 + PITCH * index, 0, 10, 350, TIMBER) for index in range(7)]
    return [rect(0, 0, WIDTH, ROOM_HEIGHT, linear(dark(PLASTER, 0.45), PLASTER, dark(PLASTER)), None),
            rect(0, 236, WIDTH, 114, dark(WOOD, 0.55)), rect(0, 350, WIDTH, ROOM_HEIGHT - 350, dark(WOOD, 0.7), None),
            posts,
            rect(0, 0, WIDTH, 26, TIMBER), [bay(index) for index in range(6)]]


def counter():
    """The innkeeper behind her counter, a rail for the lanterns and a slate for the countdown."""
    planks = [line([(x, 14), (x, COUNTER_HEIGHT)], dark(WOOD, 0.7), 1.5) for x in range(KEEPER, WIDTH, 60)]
    return [rect(0, 6, WIDTH, COUNTER_HEIGHT - 6, linear(dark(WOOD, 0.35), dark(WOOD, 0.62)), None), planks,
            rect(0, 6, KEEPER, COUNTER_HEIGHT - 6, dark(PLASTER, 0.45), None), glow(KEEPER / 2, 78, 74, BRASS, 0.7),
            rect(0, 4, WIDTH, 14, linear(light(WOOD), WOOD), radius=3),
            group(portraits.half_length(cast.BASE_PEOPLE[INNKEEPER], 150, 134), at=(14, 8)),
            rect(0, COUNTER_HEIGHT - 20, KEEPER, 19, linear(light(WOOD), WOOD)),
            jar(KEEPER - 20, COUNTER_HEIGHT - 42, 0.82), group(frames.inset(288, 70), at=(KEEPER, 74)),
            [group(frames.glass(142, 124, 0.45), at=(x, 18)) for x in (REFRESH - 4, WIDTH - 146)]]


def card(grade):
    """From a plain tin frame at grade 0 to gilt, winged and radiant at grade 6."""
    tone = frames.grade_tone(grade)
    trim = BRASS if grade >= 3 else light(tone)
    size = CARD_WIDTH, CARD_HEIGHT
    mid = CARD_WIDTH / 2
    ground = linear((0, mix(tone, INK, 0.86)), (0.35, mix(tone, INK, 0.72 - 0.06 * grade)), (0.7, mix(tone, INK, 0.88)),
                    (1, mix(tone, INK, 0.9)))
    corner = polygon([(1, 1), (22, 1), (17, 7), (7, 7), (7, 17), (1, 22)], metal(trim), pen=1.2)
    return [frames.box(*size, 3, ground, INK, 6, 10),
            grade >= 3 and [rays(mid, 54, 56, light(tone), 16, 0.45)],
            frames.box(*size, 3, None, tone, 3.4, 10), frames.box(*size, 8, None, trim, 0.9, 10),
            polygon([(8, 118), (17, 106), (101, 106), (110, 118), (101, 130), (17, 130)], dark(tone, 0.6), trim, 1.4),
            frames.corners(*size, corner if grade >= 2 else rivet(8, 8, 2.6, trim),
                           grade >= 4 and gem(7, 7, 5.5, GRADES[grade])),
            grade >= 4 and wings(mid, 8, 42 + 10 * (grade - 3)),
            grade >= 3 and (star(mid, 6, 11) if grade == 6 else gem(mid, 6, 8, GRADES[grade])),
            grade >= 5 and [wings(mid, 248, 54), gem(mid, 247, 6, GRADES[grade]),
                            [gem(x, y, 5, BRASS) for x in (4, CARD_WIDTH - 4) for y in (54, 118)],
                            [sparkle(*spark) for spark in ((12, 40, 6), (106, 96, 7), (105, 30, 4))]]]


def write(out):
    file = ClipFile()
    hall = file.clip("JiuGuanMainMC").layer(file.part(room()))
    lamp = file.part(group(lantern(RED), at=(-26, 0)))
    # Between the cards, clear of the names over them.
    for x in range(FIRST_CARD - 5 + PITCH, WIDTH, 2 * PITCH):
        hall.layer(lamp, key(1, x, 24, scale=0.9))
    out.clips("assets/builtin/JiuGuanMainMC", file)

    file = ClipFile()
    file.stills("HeroPinJieMC", {grade + 1: card(grade) for grade in range(len(GRADES))})
    out.clips("assets/builtin/HeroPinJieMC", file)

    out.picture("images/tavern/1101", WIDTH, COUNTER_HEIGHT, counter())
    for grade in range(1, len(GRADES)):
        out.picture(f"images/tavern/lamp{grade + 1}", *LAMP, lantern(mix(GRADES[grade], INK, 0.76)))
