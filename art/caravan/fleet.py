"""The vehicles of the caravan trade. Each faces right and has its origin on the ground under its middle."""

from kit.ornaments import inked, metal, polar, star
from kit.palette import BRASS, GUNMETAL, INK, KHAKI, LEATHER, PAPER, RED, SLATE, STEEL, WOOD, dark, light
from kit.props import supplies
from kit.props.paint import ARMY, GLASS, crease, rounded, shine
from kit.props.vehicles import tyre
from kit.svg import circle, ellipse, group, line, path, rect

SIZE = (188, 108)


def _spoked_wheel(x, radius):
    spokes = [line([polar(radius, turn, x, -radius), polar(radius, turn + 180, x, -radius)], light(WOOD), 2.5)
              for turn in range(0, 180, 30)]
    return [circle(x, -radius, radius, dark(WOOD, 0.7), None), spokes, circle(x, -radius, radius - 2, None, INK, 7),
            circle(x, -radius, radius - 2, None, light(WOOD, 0.15), 4), circle(x, -radius, 4.5, metal(STEEL), pen=1.5)]


def _mule(coat="#a5764a"):
    def legs(d, colour):
        return inked(d, colour, 5)

    return [legs("M-12-30l3 14l-1 13M20-30l-4 14l-3 13", dark(coat)), inked("M-23-44q-8 6-7 22", dark(coat, 0.7), 3.5),
            legs("M-17-30l-5 14l-2 13M17-30l9 12l-1 15", coat),
            path("M27-72l-4-16q8 3 9 15M33-72l3-16q5 6 2 17", coat, pen=1.6),
            path("M-24-40q0-12 14-12H10l13-19q10-6 16 2l12 17q0 8-8 7l-10-7l-6 17q-3 11-14 11H-10q-14 0-14-16z",
                 rounded(coat)),
            path("M44-60l7 8q0 8-8 7l-5-4z", PAPER, pen=1.4), inked("M10-54l13-18", dark(coat, 0.7), 3),
            circle(35, -63, 1.9, INK, None), inked("M14-57l13 17", RED, 4), circle(28, -36, 3.5, BRASS, pen=1.3),
            rect(-9, -54, 16, 18, RED, INK, 1.5, 3)]


def mule_cart():
    load = [group(supplies.sack(colour), at=at, scale=0.68)
            for colour, at in ((PAPER, (-51, -76)), (KHAKI, (-68, -59)), (KHAKI, (-35, -59)))]
    return [group(_mule(), at=(36, 0)), load, inked("M-20-36L48-42", light(WOOD, 0.15), 3.5),
            rect(-88, -48, 74, 18, metal(WOOD), radius=2), crease("M-88-39h74M-76-48v18M-26-48v18", WOOD),
            _spoked_wheel(-51, 22)]


def _cab(colour):
    return [path("M18-20v-52q0-5 5-5h22q4 0 6 4l8 22l21 3q5 1 5 6v22z", metal(colour)),
            path("M26-70h18l7 19H26z", GLASS, pen=1.5), shine("M32-55l7-11"),
            crease("M23-47v22h28v-22M64-44v9M69-43v8M74-43v8", colour), circle(83, -42, 4.5, light(BRASS), pen=1.5),
            rect(78, -25, 12, 6, metal(STEEL), INK, 1.5, 2), path("M42-17q2-19 20-19t20 17z", dark(colour, 0.45))]


def lorry():
    load = [group(supplies.keg(), at=(-3, -66), scale=0.62), group(supplies.sack(PAPER), at=(-30, -68), scale=0.7),
            rect(-80, -84, 32, 32, metal(light(WOOD))), crease("M-80-84l32 32M-48-84l-32 32", WOOD, 2)]
    return [load, rect(-78, -28, 140, 10, GUNMETAL), rect(-86, -56, 101, 29, metal(WOOD), radius=2),
            crease("M-86-46H15M-86-37H15", WOOD), [rect(x, -58, 5, 31, SLATE, pen=1.3) for x in (-80, -38, 5)],
            _cab(light(SLATE, 0.15)), tyre(-48, -16, 16), tyre(62, -16, 16)]


def armoured_lorry():
    return [rect(-82, -28, 144, 10, GUNMETAL), path("M-88-48v-32q0-15 15-15H2q13 0 13 15v32z", rounded(KHAKI)),
            crease("M-62-94v46M-36-94v46M-10-94v46", KHAKI, 1.8), rect(-89, -52, 105, 25, metal(ARMY), radius=2),
            [circle(x, -46, 1.6, light(ARMY, 0.5), None) for x in range(-82, 12, 13)],
            inked("M22-77v-24", LEATHER, 1.6, 1), path("M23-102l20 6l-20 6z", RED, pen=1.3), _cab(ARMY),
            star(36, -37, 8, PAPER, 0), [tyre(x, -16, 16) for x in (-64, -29, 62)]]


KINDS = (mule_cart, lorry, armoured_lorry)


def pictured(vehicle):
    return group(ellipse(0, -1, 88, 4, INK, None, fill_opacity=0.35), vehicle(), at=(SIZE[0] / 2, SIZE[1] - 4))
