"""Houses, shops, halls and towers, seen from the front and a little above."""

from itertools import cycle
from random import uniform

from kit.palette import BRASS, INK, PAPER, RED, dark, light
from kit.svg import group, text

from .pen import SHADE, block, dots, oval, pole, shape, spread, sprinkle, stamp, stroke, wash
from .plants import SNOW
from .scene import Thing

TILE = "#5f717c"
GLAZE = "#4f8072"
CLAY_TILE = "#a8603f"
STRAW = "#d9b25e"
PLASTER = "#f0e4c8"
MUD = "#d6ae76"
BRICK = "#a09c92"
TIMBER = "#7c4f30"
LACQUER = "#ab3a2c"
GLOOM = "#352a24"
STOREY = 62


def tiled_roof(width, y, colour=TILE, height=42, snowy=False):
    """Its eaves lie at `y` and turn up at the ends."""
    eave, ridge, top = width / 2 + 17, max(width / 2 - 14, 4), y - height
    slopes = f"M{-eave} {y - 9}Q{-ridge - 6} {y - 14} {-ridge} {top}H{ridge}Q{ridge + 6} {y - 14} {eave} {y - 9}"
    ribs = spread(-1, 1, 18 / width)
    return [shape(f"{slopes}Q{eave - 5} {y + 2} {eave - 20} {y + 2}H{20 - eave}Q{5 - eave} {y + 2} {-eave} {y - 9}",
                  colour),
            wash(f"M{-ridge} {top}H{ridge}l4 {height * 0.38}H{-ridge - 4}Z", light(colour, 0.2)),
            stroke("".join(f"M{ridge * t:.1f} {top}Q{(ridge + 2) * t:.1f} {y - 16} {(eave - 13) * t:.1f} {y}"
                           for t in ribs), dark(colour, 0.42), 1.5),
            dots([((eave - 13) * t, y) for t in ribs], light(colour, 0.42), 2.1),
            snowy and shape(f"{slopes}" + f"q{-eave / 6:.1f} 9 {-eave / 3:.1f} 0" * 6, SNOW, "#8fa0b8", 1),
            pole(f"M{-ridge - 7} {top - 7}q1 7 9 7H{ridge - 2}q8 0 9-7", SNOW if snowy else dark(colour, 0.15), 3.6)]


def thatch(width, y, colour=STRAW, height=48):
    eave, ridge, top = width / 2 + 14, width / 2 - 20, y - height

    def course(half, hem, tone):
        tufts = "".join(f"L{x:.1f} {hem + i % 2 * 4 + uniform(-1, 1):.1f}"
                        for i, x in enumerate(spread(half, -half, 6)))
        return shape(f"M{-ridge} {top}Q0 {top + 4} {ridge} {top}Q{ridge + 10} {top + 4} {half} {hem}{tufts}"
                     f"Q{-ridge - 10} {top + 4} {-ridge} {top}", tone, dark(colour, 0.66), 1.2)

    return [course(eave, y, dark(colour, 0.14)), course(eave - 7, y - height * 0.3, colour),
            course(eave - 16, y - height * 0.62, light(colour, 0.24)),
            stroke(stamp(sprinkle(0, y - height * 0.42, width / 2 - 6, height * 0.36, int(width / 5)), "v6"),
                   dark(colour, 0.32), 1),
            pole(f"M{-ridge - 2} {top}Q0 {top + 4} {ridge + 2} {top}", dark(colour, 0.3), 3.4)]


def courses(left, top, right, bottom, colour, pitch=9):
    """The joints of masonry."""
    rows = spread(top, bottom, pitch)
    joints = [(x + i % 2 * pitch, y) for i, y in enumerate(rows[:-1])
              for x in spread(left + 5, right - pitch - 5, pitch * 2.2)]
    return stroke(stamp([(left, y) for y in rows[1:-1]], f"H{right}") + stamp(joints, f"v{rows[1] - rows[0]:.1f}"),
                  dark(colour, 0.24), 0.8)


def window(x, y, width=24, height=22):
    left = x - width / 2
    bars = (stamp([(bar, y) for bar in spread(left, left + width, 6)], f"v{height}")
            + stamp([(left, bar) for bar in spread(y, y + height, 7)], f"h{width}"))
    return [block(left - 2, y - 2, width + 4, height + 4, TIMBER),
            wash(f"M{left} {y}h{width}v{height}H{left}", "#fbe3a0"), stroke(bars, TIMBER, 1.2)]


def door(colour=TIMBER, half=14, height=47):
    """Two leaves between red New Year couplets."""
    return [block(-half, -height, half * 2, height, colour), stroke(f"M0 {-height}V0"),
            dots([(-4, -height * 0.48), (4, -height * 0.48)], BRASS, 1.8),
            wash(stamp([(-half - 8, 3 - height), (half + 3, 3 - height)], "h5v30h-5z"), "#cf4434"),
            block(-half - 6, -2, half * 2 + 12, 6, "#c2bba8")]


def lantern(x, y):
    return [stroke(f"M{x} {y - 6}v26", BRASS, 1.6), oval(x, y + 7, 7, 7.5, "#e0432e", 1.1),
            stroke(f"M{x - 2} {y + 1}q-4 6 0 12", "#ffb070", 1.4), stroke(f"M{x - 3} {y}h6m-6 14h6", BRASS, 2)]


def signboard(y, words):
    if not words:
        return []
    half = len(words) * 7.5 + 6
    return [block(-half, y, half * 2, 20, "#2f2a28", 2),
            stroke(f"M{2.5 - half} {y + 2.5}H{half - 2.5}v15H{2.5 - half}z",
                                                                BRASS, 0.8), text(0, y + 15, words, 14, "#f6d476")]


def walls(width, colour, height=STOREY, posts=TIMBER):
    half = width / 2
    cracks = stamp(sprinkle(0, -height * 0.4, half - 16, height * 0.18, int(width / 30)), "h8m-4 3h8")
    return [block(-half, -height, width, height, colour),
            courses(-half, -height, half, 0, colour, 7) if colour == BRICK else stroke(cracks, dark(colour, 0.2), 1),
            block(-half, -11, width, 11, "#aaa290"), courses(-half, -11, half, 0, "#8a8474", 6),
            [block(x, -height, 6, height, posts) for x in (-half - 1, half - 5)],
            wash(f"M{-half} {-height}h{width}v12H{-half}z", SHADE, 0.28)]


def cast_shadow(width):
    return wash(f"M{-width / 2 - 2} 0l12 11H{width / 2 + 26}L{width / 2 + 16} -26H0Z", SHADE, 0.22)


def _strings(x, colour):
    """Maize or peppers, hung up to dry."""
    return shape(stamp([(x + i % 2 * 4 - 2, -52 + i * 4.5) for i in range(6)], "q4 4 0 9q-4-5 0-9"), colour, pen=0.7)


def cottage(width=130, wall=MUD, straw=STRAW):
    side = width * 0.31
    return Thing([cast_shadow(width), walls(width, wall), door(), window(-side, -42, 20), window(side, -42, 20),
                  _strings(-width / 2 + 4, "#f2c437"), _strings(width / 2 - 4, "#d2382a"),
                  thatch(width, 4 - STOREY, straw)], width + 14, 106)


def house(width=150, wall=PLASTER, roof=TILE, snowy=False):
    side = width * 0.31
    return Thing([cast_shadow(width), walls(width, wall), door(), window(-side, -42), window(side, -42),
                  block(side - 6, -118, 13, 24, BRICK), tiled_roof(width, 2 - STOREY, roof, snowy=snowy)],
                 width + 14, 108)


def awning(width, y, colour, drop=15):
    edges = spread(-width / 2, width / 2, 15)
    return [shape(f"M{a * 0.92:.1f} {y}H{b * 0.92:.1f}L{b:.1f} {y + drop}q{(a - b) / 2:.1f} 9 {a - b:.1f} 0z",
                  PAPER if i % 2 else colour, pen=1) for i, (a, b) in enumerate(zip(edges, edges[1:]))]


def _shop_front(width, wares):
    """Two counters with a shelf behind each, stocked with drawings from the kit."""
    half, stock = width / 2 - 12, cycle(wares)
    places = [(side * x, y) for y in (-42, -24) for side in (-1, 1) for x in spread(24, half - 10, 18)]
    return [block(-half, -54, half * 2, 54, "#5a4030"), wash("M-13-54h26V0h-26z", GLOOM),
            [[stroke(f"M{x} -33h{half - 14}", light(TIMBER), 2), block(x, -15, half - 14, 15, TIMBER),
              block(x - 1, -17, half - 12, 4, light(TIMBER))] for x in (-half, 14)],
            [group(next(stock), at=place, scale=0.33) for place in places]]


def shop(name, wares, colour=RED, width=160, upstairs=False, roof=TILE):
    front = [cast_shadow(width), walls(width, PLASTER, 70), _shop_front(width, wares),
             awning(width - 8, -66, colour, 10)]
    lanterns = [lantern(side * (width / 2 + 7), -62) for side in (-1, 1)]
    if not upstairs:
        return Thing([front, lanterns, tiled_roof(width, -68, roof), signboard(-88, name)], width + 20, 116)
    half = width / 2 - 14
    upper = [walls(half * 2, PLASTER, 54, LACQUER), [window(x, -40, 22) for x in spread(22 - half, half - 22, 36)],
             pole(f"M{-half - 4} -16H{half + 4}" + stamp([(x, -16) for x in spread(-half, half, 11)], "v14"), LACQUER,
                  1.8),
             tiled_roof(half * 2, -52, roof, 38)]
    return Thing([front, lanterns, tiled_roof(width, -68, roof, 22), group(upper, at=(0, -88)), signboard(-88, name)],
                 width + 20, 182)


def pavilion(width, roof=TILE, snowy=False):
    """A pillared room under two tiers of eaves, to stand on a terrace or a gate."""
    bays = spread(-width / 2 + 3, width / 2 - 3, 34)
    return [block(-width / 2, -52, width, 52, "#7e3026"),
            [window((a + b) / 2, -38, 18, 22) for a, b in zip(bays, bays[1:])],
            [block(x - 3.5, -52, 7, 52, LACQUER) for x in bays],
            wash(f"M{-width / 2} -52h{width}v10h{-width}", SHADE, 0.3),
            lantern(-width / 2 - 8, -44), lantern(width / 2 + 8, -44), tiled_roof(width + 6, -50, roof, 22, snowy),
            block(22 - width / 2, -88, width - 44, 16, LACQUER), tiled_roof(width - 30, -84, roof, 32, snowy)]


def hall(name, width=210, roof=TILE):
    half = width / 2 + 14
    return Thing([cast_shadow(width + 28), block(-half, -14, half * 2, 14, "#c2bba8"),
                  courses(-half, -14, half, 0, BRICK),
                  group(pavilion(width, roof), door(LACQUER, 15, 42), signboard(-82, name), at=(0, -14)),
                  [block(-24 - i * 4, -13 + i * 5, 48 + i * 8, 6, "#d8d1bc") for i in range(3)]], half * 2, 136)


def pagoda(storeys=5, wall=PLASTER, roof=GLAZE):
    floors, y = [cast_shadow(84), block(-46, -10, 92, 10, "#c2bba8")], -10
    for storey in range(storeys):
        width, height = 70 - storey * 9, 46 if storey == 0 else 30
        arch = shape(f"M-8-2v{20 - height}a8 8 0 0 1 16 0V-2z", GLOOM if storey == 0 else "#fbd680")
        floors.append(group(block(-width / 2, -height, width, height, wall),
                            wash(f"M{width / 4} 0V{-height}H{width / 2}V0", SHADE, 0.2), arch,
                            [block(x, -height, 4, height, LACQUER) for x in (-width / 2, width / 2 - 4)],
                            dots([(side * (width / 2 + 15), -height) for side in (-1, 1)], BRASS, 2.4),
                            tiled_roof(width, 2 - height, roof, 16), at=(0, y)))
        y -= height + 9
    spire = [pole(f"M0 {y - 4}v-26", BRASS, 2), [oval(0, y - 9 - i * 7, 7 - i * 2, 3, BRASS, 1) for i in range(3)]]
    return Thing([floors, spire], 96, 20 - y)


def tent(colour="#8b9160", sign=None):
    emblem = sign and [oval(0, -62, 10, 10, PAPER), wash("M-2.5-69h5v4.5h4.5v5h-4.5v4.5h-5v-4.5h-4.5v-5h4.5z", sign)]
    return Thing([cast_shadow(130), stroke("M-62-36L-80 4M62-36L80 4", PAPER),
                  pole("M-80 5v-6M80 5v-6M0-84v-8", TIMBER, 2),
                  block(-60, -38, 120, 38, dark(colour, 0.12)), shape("M-19 0L-8-42H8L19 0Z", GLOOM),
                  shape("M-8-42Q-12-18-30-12L-19 0ZM8-42Q12-18 30-12L19 0Z", light(colour)),
                  shape("M-67-34Q-40-52-34-80Q0-76 0-86Q0-76 34-80Q40-52 67-34Q34-42 0-40Q-34-42-67-34", colour),
                  wash("M34-79Q40-52 65-35L26-40Z", SHADE, 0.2),
                  stroke("M-20-78L-30-41M20-78L28-41M-44-34V0M44-34V0", dark(colour, 0.35), 1), emblem], 136, 86)


def stilt_hut():
    return Thing([pole(stamp([(x, 0) for x in spread(-52, 52, 26)], "v-18"), TIMBER, 4),
                  group(block(-46, -50, 92, 50, "#c9b074"),
                        stroke(stamp([(x, -50) for x in spread(-42, 42, 5)], "v50"), "#9a8450", 0.9),
                        block(-28, -42, 22, 42, GLOOM), window(22, -36, 20, 16), thatch(96, -46, "#cdbb80", 42),
                        block(-62, 0, 124, 6, light(TIMBER)), at=(0, -20))], 124, 108)


def stall(colour=RED, goods=("#e0642e", "#8cb04a", "#f0c840")):
    heaps = [[shape(f"M{x - 12} -28h24l-3 7h-18z", STRAW, pen=1), dots(sprinkle(x, -30, 9, 3, 9), ware, 3)]
             for x, ware in zip((-26, 0, 26), goods)]
    return Thing([cast_shadow(76), pole("M-40 0V-62M40 0V-62", TIMBER, 2.6),
                  block(-42, -22, 84, 19, light(TIMBER, 0.15)),
                  stroke("M-42-13h84", dark(TIMBER), 1), heaps, awning(98, -76, colour, 18)], 96, 76)


def banner(word, colour=RED):
    return Thing([pole("M0 0V-112M-3-104H30", TIMBER, 2.6), shape("M5-103H29V-58l-12-8l-12 8z", colour),
                  oval(17, -86, 10, 10, PAPER, 0.8), text(17, -81, word, 14, INK)], 20, 112)
