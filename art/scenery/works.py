"""Walls, gates, bridges and the works of war and mining."""

from random import uniform

from kit.palette import BRASS, GUNMETAL, PAPER, RED, dark, light
from kit.svg import group

from .houses import (BRICK, GLOOM, LACQUER, MUD, PLASTER, TILE, TIMBER, cast_shadow, courses, door, lantern, pavilion,
                     signboard, thatch, tiled_roof, walls)
from .pen import SHADE, block, dots, oval, pole, shadow, shape, spread, sprinkle, stamp, stroke, wash
from .plants import SNOW
from .scene import Thing

LOG = "#a0744a"
COAL = "#45444c"


def yard_wall(width, colour=PLASTER):
    half = width / 2
    return Thing([cast_shadow(width - 16), walls(width, colour, 44, BRICK),
                  block(-half - 3, -53, width + 6, 11, TILE, 2),
                  stroke(stamp([(x, -52) for x in spread(-half, half, 7)], "v9"), dark(TILE, 0.4)),
                  pole(f"M{-half - 3} -54h{width + 6}", light(TILE, 0.15), 2.4)], width, 56)


def yard_gate(name):
    lions = [[block(x - 9, -9, 18, 11, BRICK), oval(x, -17, 8, 10, "#c9c4b4"), oval(x, -29, 8, 7, "#d8d3c4"),
              dots([(x - 3, -30), (x + 3, -30)], GLOOM, 1.1)] for x in (-46, 46)]
    return Thing([cast_shadow(100), walls(104, BRICK, 84, LACQUER), door(LACQUER, 22, 58), lantern(-38, -72),
                  lantern(38, -72), tiled_roof(108, -84, height=36), signboard(-81, name), lions], 120, 126)


def rampart(width, colour=BRICK, height=70, snowy=False):
    half = width / 2
    merlons = [(x, -height) for x in spread(-half, half - 17, 27)]
    return Thing([cast_shadow(width - 16), shape(stamp(merlons, "v-13h17v13z"), light(colour, 0.12)),
                  block(-half, -height, width, height, colour), courses(-half, -height, half, 0, colour, 11),
                  wash(stamp(sprinkle(0, -height / 2, half - 24, height * 0.34, int(width / 22)), "h20v9h-20z"),
                       light(colour, 0.5), 0.3), wash(f"M{-half} -16h{width}V0H{-half}z", SHADE, 0.14),
                  block(-half - 2, -height, width + 4, 6, SNOW if snowy else light(colour, 0.3)),
                  stroke(stamp(merlons, "m1-13h15"), SNOW, 4) if snowy else wash(stamp(merlons, "m7-9h3v6h-3z"),
                                                                                 GLOOM)],
                 width, height + 13)


def _arch(half, height):
    return f"M{-half} 0V{half - height}a{half} {half} 0 0 1 {half * 2} 0V0z"


def gate_tower(name, colour=BRICK, snowy=False):
    studs = [(x, y) for x in (-19, -9, 9, 19) for y in (-36, -24, -12)]
    return Thing([group(pavilion(140, snowy=snowy), at=(0, -88)), rampart(200, colour, 86, snowy).shapes,
                  shape(_arch(34, 66), light(colour, 0.35)), shape(_arch(27, 59), "#7e3026"), stroke("M0 0V-59"),
                  dots(studs, BRASS, 1.8), signboard(-88, name)], 204, 210)


def blockhouse(colour="#b0a48e"):
    slits = [(x, y) for y in (-92, -58) for x in (-24, -4, 16)]
    return Thing([shadow(90, 12), shape("M-42-4L-36-112H36L42-4Q0 12-42-4", colour), courses(-36, -110, 36, -4, colour),
                  wash("M16-112H36L42-4Q30 1 18 3Z", SHADE, 0.24), wash(stamp(slits, "h9v13h-9z"), GLOOM),
                  shape(_arch(11, 34), GLOOM, transform="translate(-4 3)"),
                  shape("M-42-108v-24h14v9h9v-9h15v9h9v-9h15v9h9v-9h13v24Q0-98-42-108", light(colour, 0.2))], 86, 132)


def watchtower():
    return Thing([shadow(66), pole("M-27-6L21-46L-18-84M27-6L-21-46L18-84M-22-46H22", dark(LOG, 0.15), 2.4),
                  pole("M-28 0L-19-88V-128M28 0L19-88V-128", LOG, 4.5), block(-28, -106, 56, 22, LOG),
                  stroke(stamp([(x, -106) for x in spread(-21, 21, 7)], "v22"), dark(LOG, 0.4), 1),
                  block(-32, -86, 64, 5, light(LOG)), thatch(52, -126, height=26)], 64, 152)


def palisade(width):
    stakes = [(x, uniform(-62, -52)) for x in spread(-width / 2, width / 2 - 11, 11)]
    return Thing([cast_shadow(width - 16), shape(stamp(stakes, "l5.5-11l5.5 11V0h-11z"), LOG, pen=1.2),
                  wash(stamp(stakes, "m7 0h4V0h-4z"), SHADE, 0.2), wash(stamp(stakes, "m1 0l4.5-9l4.5 9z"), "#e6c690"),
                  pole(f"M{-width / 2} -40h{width}M{-width / 2} -15h{width}", TIMBER, 3)], width, 68)


def timber_gate(name):
    return Thing([cast_shadow(110), block(-46, -72, 92, 72, dark(LOG, 0.2)),
                  stroke(stamp([(x, -72) for x in spread(-46, 46, 9)], "v72"), dark(LOG, 0.55), 1),
                  pole("M-44-60L-3-12M44-60L3-12M0-72V0", TIMBER, 3), pole("M-52 0V-104M52 0V-104M-64-76H64", LOG, 8),
                  thatch(120, -102, height=28), signboard(-96, name), lantern(-66, -68), lantern(66, -68)], 130, 130)


def fence(width, colour="#b8925a"):
    posts = [(x, uniform(-29, -22)) for x in spread(-width / 2, width / 2, 11)]
    return Thing([stroke(f"M{4 - width / 2} 3h{width}", SHADE, 5, 0.18),
                  pole(f"M{-width / 2 - 3} -18h{width + 6}m0 10h{-width - 6}", dark(colour, 0.15), 1.6),
                  pole(stamp(posts, "V0"), colour, 2.4)], width, 28)


def sandbags(count=5, snowy=False):
    bag = "q-3-11 4-11h15q7 0 4 11q-11 3-23 0z"
    rows = [[(23 * (i - (count - row) / 2), -9 * row) for i in range(count - row)] for row in range(3)]
    return Thing([shadow(count * 22, 7),
                  [[shape(stamp(row, bag), "#c9b482", pen=1.1),
                    stroke(stamp(row, "m4-8h13"), SNOW if snowy else "#e8d9ac", 3 if snowy else 2)] for row in rows]],
                 count * 23, 30)


def barricade():
    """Crossed stakes, wound with wire."""
    feet = [(x, 0) for x in (-42, -12, 18)]
    return Thing([shadow(84, 6), pole("M-48-17H48" + stamp(feet, "l24-34m-24 0l24 34"), LOG, 3),
                  stroke("M-44-17" + "c14-22 22 20 6 12c-6-6 0-14 6-12" * 7, GUNMETAL, 1)], 96, 34)


def flagpole(colour=RED, emblem=True):
    return Thing([shadow(26, 5), block(-10, -8, 20, 9, BRICK), pole("M0-8V-138", "#d9c9a0", 2.4),
                  oval(0, -140, 3, 3, BRASS), shape("M2-134q13-7 25 0t25-1v33q-13 8-25 1t-25 0z", colour),
                  wash("M27-134q7 4 13 3v33q-6 1-13-3z", SHADE, 0.2),
                  emblem and stroke("M10-112l8-14l6 9l3-4l6 9z", PAPER, 2)], 22, 140)


def bridge(colour=MUD):
    """Three arches, seen from the side."""
    spans = [(-92, 29, 34), (0, 38, 48), (92, 29, 34)]
    cutouts = "".join(f"H{x + half}a{half} {rise} 0 0 0 {-half * 2} 0" for x, half, rise in spans[::-1])
    posts = [(x, -70 + 44 * (x / 190) ** 2) for x in spread(-176, 176, 25)]
    return Thing([[wash(f"M{x - half} 0a{half} {rise} 0 0 1 {half * 2} 0a{half} 12 0 0 1 {-half * 2} 0", "#44707c")
                   for x, half, rise in spans],
                  pole("M-180-46Q0-126 180-46", TIMBER, 2),
                  shape("M-200-22Q0-128 200-22V-10H160Q0-70-160-10H-200Z", light(colour)),
                  shape(f"M-200-14Q0-112 200-14V0{cutouts}H-200Z", colour),
                  stroke(stamp(sprinkle(-150, -14, 24, 9, 6) + sprinkle(146, -14, 24, 9, 6), "h9"), dark(colour), 1),
                  [stroke(f"M{x - half - 3} -1a{half + 3} {rise + 3} 0 0 1 {half * 2 + 6} 0", "#9a9080", 6,
                          stroke_dasharray="4 8") for x, half, rise in spans],
                  pole(stamp(posts, "m0 8v-17") + "M-180-35Q0-114 180-35", TIMBER, 2.4)], 400, 84)


def tunnel_mouth(colour="#b89a68", cap="#7fa050"):
    return Thing([shadow(90, 8), shape("M-54 0Q-44-56 0-58Q44-56 54 0Q0 8-54 0", colour),
                  shape("M-43-30Q-30-58 0-58Q30-58 43-30q-10 4-14-8q-14 0-22-8q-16 4-28 2q-6 14-22 14", cap, pen=1),
                  block(-17, -34, 34, 36, GLOOM), pole("M-19 2V-35M19 2V-35M-25-36H25", LOG, 4.5)], 104, 58)


def headframe():
    """The winding tower over a shaft."""
    spokes = [group(stroke("M-21 0H21", GUNMETAL, 1.6), at=(0, -146), rotate=turn) for turn in range(0, 180, 30)]
    return Thing([cast_shadow(100), block(-24, -44, 48, 44, GLOOM), spokes,
                  pole("M-21-146a21 21 0 1 0 0-.1", GUNMETAL, 3), stroke("M-21-146V-44M18-158L96-30", GLOOM, 1.4),
                  pole("M-36-44L28-86L-22-124M36-44L-28-86L22-124M-36-44H36M-28-86H28", "#8a4a34", 2.6),
                  pole("M-42 0L-20-128M42 0L20-128L84 0M-32-128H32M-10-128L0-146L10-128", "#a85a3c", 5)], 130, 168)


def chimney():
    colour = "#a8644a"
    return Thing([shadow(40, 7), shape("M-17 0L-10-140H10L17 0Z", colour), wash("M3-140h7L17 0H5Z", SHADE, 0.24),
                  stroke("M-15-34H15M-13-70H13M-11-106H11", dark(colour, 0.5), 2),
                  block(-13, -146, 26, 8, dark(colour))],
                 34, 146)


def spoil_heap(colour=COAL):
    return Thing([shadow(170, 10), shape("M-92 0Q-50-26-14-84Q0-98 14-82Q50-28 92 0Q0 12-92 0", colour),
                  wash("M-88-1Q-48-27-13-83Q-4-92 2-90Q-14-50-6-34Q-30-20-26 4Z", light(colour, 0.16)),
                  shape(stamp(sprinkle(0, -20, 56, 20, 22), "l3-5l6 1l1 5z"), light(colour, 0.3), dark(colour, 0.6),
                        0.7)],
                 160, 84)


def _rail_wheels(xs, radius):
    return [[oval(x, -radius, radius, radius, RED if radius > 8 else GUNMETAL), oval(x, -radius, 3, 3, BRASS, 1)]
            for x in xs]


def wagon():
    colour = "#8a5240"
    return Thing([shadow(84, 6), shape("M-38-42l10-11l10 3l12-9l13 6l12-3l19 14z", COAL),
                  stroke("M-50-14H50", GLOOM, 3),
                  shape("M-43-43H43L39-12H-39Z", colour),
                  stroke("M-20-43v31M0-43v31M20-43v31M-42-37H42", dark(colour, 0.4)),
                  _rail_wheels((-24, 24), 8)], 90, 56)


def locomotive():
    iron = "#3f4d50"
    return Thing([shadow(140, 7), shape("M42-54l-5-28h22l-5 28z", iron), oval(8, -57, 9, 10, BRASS),
                  block(-30, -56, 98, 34, iron, 12), stroke("M-22-49H58", light(iron, 0.35), 3),
                  stroke("M-4-55v32M26-55v32M52-55v32", BRASS, 1.8), block(-68, -72, 42, 52, "#4f6a54"),
                  block(-59, -64, 23, 18, "#fbd680"), block(-74, -78, 54, 7, iron, 3), block(-70, -24, 140, 7, RED),
                  shape("M64-18l16 16H60z", iron), oval(69, -44, 4, 6, "#ffe9a0"), _rail_wheels((-46, -14, 16), 14),
                  _rail_wheels((48,), 8), pole("M-46-10H16L44-20", "#c4c8c8", 2)], 150, 82)
