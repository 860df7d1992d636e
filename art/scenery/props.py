"""The small things of a yard, a farm and a waterside."""

from kit.palette import GUNMETAL, PAPER, RED, dark, light
from kit.props import arms, papers, produce, supplies, vehicles
from kit.svg import group

from .houses import BRICK, GLOOM, STRAW, TIMBER, cast_shadow, courses, thatch, tiled_roof
from .pen import SHADE, block, dots, oval, pole, shadow, shape, spot, spread, sprinkle, stamp, stroke, wash
from .scene import Thing
from .works import LOG

DYES = ("#33598c", "#c8452f", "#e8b83c", "#4d7fb0", "#f0e8d2", "#7a4a86")

# What the shops have on their shelves.
CLOTH = [supplies.cloth(colour) for colour in DYES]
GROCERIES = [supplies.tin(), supplies.sack(), supplies.bottle(), supplies.buns(), supplies.canteen()]
GRAIN = [supplies.sack(), supplies.sack(PAPER), produce.grain()]
LIQUOR = [produce.jar(), supplies.keg(), produce.jar("#4d7fb0"), supplies.bottle(), produce.jar(GUNMETAL)]
TEA = [produce.tea(), supplies.buns(), produce.jar("#4f8058")]
POST = [papers.letter(), papers.scroll(), supplies.radio(), papers.book(), supplies.bugle()]
WEAPONS = [arms.pistol(), arms.grenade(), arms.cartridges(), arms.submachine_gun(), arms.broadsword()]


def haystack():
    return Thing([shadow(62), pole("M0-56v-14", TIMBER, 2),
                  shape("M-28 0Q-33-18-28-30H28Q33-18 28 0Q0 9-28 0", dark(STRAW, 0.1)),
                  shape("M-34-25Q-22-52 0-61Q22-52 34-25l-8-2l-5 6l-8-4l-7 5l-7-4l-8 4l-6-5l-8 3l-4-5z",
                        light(STRAW, 0.15)),
                  wash("M2-59Q22-51 33-26L28-24Q32-14 27 0L12 3Q20-30 2-59", SHADE, 0.16),
                  stroke(stamp(sprinkle(0, -38, 17, 11, 9) + sprinkle(0, -12, 23, 7, 9), "l-1 7"), dark(STRAW, 0.4),
                         1)], 62, 62)


def sheaf():
    return Thing([shadow(24, 4), shape("M-12 0L-4-18L-12-32Q0-41 12-32L4-18L12 0Q0 4-12 0", "#e8c45c", pen=1.1),
                  stroke("M-5 0l3-17l-3-15M5 0l-3-17l3-15", dark(STRAW), 0.9), stroke("M-5-18H5", TIMBER, 2.6)], 26, 36)


def well():
    return Thing([shadow(54), pole("M-22-6V-54M22-6V-54", TIMBER, 3.4), shape("M-21-20V-3Q0 9 21-3V-20Z", BRICK),
                  courses(-20, -16, 20, 0, BRICK, 6), oval(0, -20, 21, 7, light(BRICK)), oval(0, -20, 14, 4, "#2c4a56"),
                  pole("M-22-43H30v8h6", LOG, 3), stroke("M0-43v12", PAPER), block(-4, -33, 8, 8, LOG),
                  tiled_roof(36, -54, height=15)], 58, 74)


def _cartwheel(x, radius):
    spokes = [group(stroke(f"M{-radius} 0H{radius}", TIMBER, 1.8), at=(x, -radius), rotate=turn)
              for turn in (0, 45, 90, 135)]
    return [spokes, pole(stamp([(x, -radius)], spot(radius)), LOG, 2.6), oval(x, -radius, 3, 3, GUNMETAL)]


def cart(load=STRAW):
    return Thing([shadow(80, 6), pole("M-10-22L58-6M34-14V0", LOG, 2.6),
                  shape("M-38-30Q-34-56-8-54Q20-58 26-28Z", load),
                  stroke(stamp(sprinkle(-6, -44, 20, 6, 9), "l4 5"), dark(load), 1), block(-40, -33, 68, 14, LOG),
                  _cartwheel(-8, 15)], 92, 54)


def millstone():
    return Thing([shadow(64), block(-18, -12, 36, 13, dark(BRICK)), shape("M-32-18v6a32 9 0 0 0 64 0v-6z", BRICK),
                  oval(0, -18, 32, 9, light(BRICK)), oval(0, -18, 22, 5.5, "#f0cf62", 0),
                  pole("M0-18V-42M-6-30L46-25", LOG, 3), block(4, -38, 22, 20, "#b8b2a2", 7)], 68, 42)


def jars(colour="#8a5434"):
    def jar(x, y, size):
        return group(shape("M-7-26Q-20-18-9 0H9Q20-18 7-26Z", colour),
                     stroke("M-8-19q-3 6 0 12", light(colour, 0.45), 2),
                     oval(0, -27, 8, 3, RED), wash("M2-19l5 5l-5 5l-5-5z", "#e85a40"), at=(x, y), scale=size)
    return Thing([shadow(56, 6), jar(-2, -6, 1.2), jar(-17, 1, 0.9), jar(16, 2, 1)], 58, 42)


def crates(colour=LOG):
    def crate(x, y):
        return [block(x, y - 27, 26, 6, light(colour)), block(x, y - 21, 26, 21, colour),
                stroke(f"M{x + 3} {y - 18}h20v15h-20zl20 15", dark(colour, 0.45), 1.2)]
    return Thing([shadow(56, 6), crate(-27, 0), crate(1, 2), crate(-14, -22)], 56, 48)


def woodpile():
    ends = [(11 * (i - (4 - row) / 2), -5 - 9.5 * row) for row in range(3) for i in range(5 - row)]
    return Thing([shadow(56, 6), shape(stamp([(x + 6, y - 5) for x, y in ends], spot(5.5)), TIMBER,
                                       fill_rule="nonzero"),
                  shape(stamp(ends, spot(5.5)), "#e0bc84", pen=1.2), dots(ends, LOG, 1.8)], 60, 34)


def drying_rack(colours=DYES, height=86):
    """Lengths of dyed cloth, or a hospital's sheets."""
    def length(x, colour):
        drop = round(height * 0.78)
        return [shape(f"M{x} {-height}h17q3 {drop / 2} 0 {drop}q-9 4-17 0q3 {-drop / 2} 0 {-drop}", colour, pen=1.1),
                dots([(x + 10, y) for y in spread(12 - height, -height * 0.34, 12)], PAPER, 1.8, 0.8)]
    return Thing([shadow(110, 7), pole(f"M-56 0V{-height - 6}M56 0V{-height - 6}M-62 {-height}H62", LOG, 3),
                  [length(-50 + 20.5 * i, colours[i % len(colours)]) for i in range(5)]], 120, height + 6)


def vat(dye):
    return Thing([shadow(40, 6), shape("M-19-24L-16-2Q0 6 16-2L19-24Z", LOG),
                  stroke("M-18-16Q0-8 18-16M-17-7Q0 1 17-7"),
                  oval(0, -24, 19, 7, light(LOG)), oval(0, -24, 15, 4.6, dye, 0.8)], 40, 32)


def forge():
    return Thing([cast_shadow(100), block(-42, -92, 20, 60, BRICK), block(-48, -38, 42, 38, "#a8644a"),
                  courses(-48, -38, -6, 0, "#a8644a", 7), shape("M-39-6v-13a12 12 0 0 1 24 0v13z", GLOOM),
                  wash("M-37-7q-2-10 5-14l3 5l4-10q11 9 8 19z", "#f58a2c"),
                  wash("M-31-7q0-7 5-10q5 4 4 10z", "#ffe070"),
                  block(14, -13, 20, 14, LOG), shape("M4-27H40v6l-10 2l3 6H15l3-6Q8-20 4-27", GUNMETAL),
                  pole("M-52 0V-62M52 0V-62", TIMBER, 4), thatch(104, -60, "#b89a5c", 28)], 116, 90)


def table():
    return Thing([shadow(66, 7), pole("M-17-20V0M17-20V0M-38-10V0M-29-10V0M29-10V0M38-10V0", TIMBER, 2.4),
                  pole("M-41-11h15M26-11h15", LOG, 3), shape("M-19-30H19L24-19H-24Z", light(LOG, 0.2)),
                  oval(-3, -31, 5, 6, "#5b86a8", 1), oval(10, -25, 4, 2, PAPER, 0.8), oval(-13, -24, 4, 2, PAPER, 0.8)],
                 82, 38)


def notice_board():
    sheets = [(-24, -54), (-6, -51), (11, -55)]
    return Thing([shadow(60, 5), pole("M-27 0V-60M27 0V-60", TIMBER, 3.4), block(-30, -60, 60, 38, LOG),
                  shape(stamp(sheets, "h14v22h-14z"), PAPER, pen=0.8),
                  stroke(stamp(sheets, "m4 5v12m6-12v8"), RED, 1.2), tiled_roof(44, -61, height=12)], 64, 78)


def rifle_rack():
    feet = [(x, -2) for x in spread(-20, 20, 10)]
    return Thing([shadow(60, 5), pole("M-30 0V-38M30 0V-38M-32-32H32M-32-8H32", LOG, 2.6),
                  stroke(stamp(feet, "m2-22l3-32"), GUNMETAL, 2.2),
                  shape(stamp(feet, "m-3 0l4-34h3l0 34z"), TIMBER, pen=0.9)],
                 64, 54)


def target():
    return Thing([shadow(34, 5), pole("M-12 0L0-40L12 0", LOG, 2.6),
                  [oval(0, -38, radius, radius, colour, 1) for radius, colour in
                   ((18, STRAW), (14, PAPER), (9.5, RED), (6, PAPER), (2.5, RED))]], 38, 56)


def campfire():
    return Thing([oval(0, -2, 22, 8, "#5a4c40", 0), pole("M-13 1L12-6M13 1L-12-6", TIMBER, 3.4),
                  wash("M-10-4q-4-10 3-16l3 5l4-13q13 12 10 24z", "#f58a2c"),
                  wash("M-5-4q0-9 5-13q6 6 5 13z", "#ffe070"),
                  pole("M-22 0L0-52L22 0", LOG, 1.8), stroke("M0-50v14"),
                  shape("M-10-36h20q0 12-10 12t-10-12", GUNMETAL)], 46, 52)


def boat(sail=False):
    mast = sail and [pole("M18-12V-104", TIMBER, 2.4), shape("M-8-92L36-104Q52-66 46-30H-10Q-2-62-8-92", "#e9d2a0"),
                     stroke("M-6-78L42-86M-5-62L47-67M-7-46L48-48", TIMBER, 1.3)]
    return Thing([wash(stamp([(4, 1)], spot(58, 7)), "#234a56", 0.35), shape("M-60-20Q0-26 62-22L40-8H-40Z", dark(LOG)),
                  mast, shape("M-34-12Q-36-40-20-40H0Q14-40 12-12Z", "#b89c60"),
                  stroke("M-24-12q-2-20 4-28M-12-12q-2-20 4-28M0-12q-2-18 2-27", dark(STRAW, 0.5), 1),
                  shape("M-62-21Q0-4 64-23Q52 0 34 1H-36Q-54-2-62-21", LOG), stroke("M-52-10Q0 1 54-11", dark(LOG), 1),
                  stroke("M-60 4h26M30 5h34", "#e8f6f0", 1.4)], 124, 104 if sail else 40)


def fishing_net():
    mesh = stamp([(x, -54) for x in spread(-34, 22, 7)], "l12 40") + stamp([(x, -54) for x in spread(-22, 34, 7)],
                                                                           "l-12 40")
    return Thing([shadow(76, 5), stroke(mesh, "#5c5540", 0.8), pole("M-38 0V-60M38 0V-60M-42-55H42", LOG, 2.4),
                  dots([(x, -14) for x in spread(-30, 30, 12)], "#e07a3c", 2.4)], 80, 60)


def fowl(colour=PAPER, swimming=False):
    feet = stroke("M-13-4q12 5 24 0", "#eefaf2") if swimming else stroke("M-1 0v-5M3 0v-5", "#c9862c")

    def bird(x, y):
        return group(feet,
                     shape("M-9-15q4 4 10 3q0-8 5-7q4 1 3 7q-1 8-9 8q-8 0-9-11", colour, pen=1),
                     wash("M9-17l5 2l-5 2z", "#f09a2c"), dots([(6.5, -16)], GLOOM, 0.9), at=(x, y))
    return Thing([bird(-16, -4), bird(2, 2), bird(19, -6)], 50, 22)


def _parked(drawing, scale, foot):
    """One of the kit's icons, standing on the ground."""
    return Thing([shadow(54 * scale, 7), group(drawing, at=(0, -foot * scale), scale=scale)], 54 * scale, 42 * scale)


def field_gun():
    return _parked(arms.cannon(), 1.4, 21)


def truck():
    return _parked(vehicles.truck(), 1.8, 21)
