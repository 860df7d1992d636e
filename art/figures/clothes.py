"""A dressed trunk. Its origin is the hip, and the neck is 30 above it."""

from functools import cache

from kit.palette import BRASS, KHAKI, LEATHER, OLIVE, RED, WOOD, dark, light
from kit.svg import circle, ellipse, group, join, path, rect

from .ink import FINE, WHITE, cord, flat, mark, toned
from .look import LINEN


def _cloth(colour, hem=3, flare=16):
    return toned(f"M-8-32Q-15-30-15.4-20L{-flare} {hem}Q0 {hem + 4} {flare} {hem}L15.4-20Q15-30 8-32Z", colour,
                 flat(f"M-8-32Q-15-30-15.4-20L{-flare} {hem}L-8 {hem + 1.6}Q-11-12-7-23Q3-21 13-28L8-32Z",
                      dark(colour)),
                 mark("M12-21L12.6-12", light(colour), 1.8))


def _belt():
    return [path("M-15.8-8Q0-5 15.8-8V-3.4Q0-0.4-15.8-3.4Z", LEATHER, pen=1.3),
            rect(1, -7, 6, 5.6, BRASS, pen=FINE, radius=1)]


def _sash(colour):
    return [path("M-15.8-8Q0-5 15.8-8V-3Q0 0-15.8-3Z", colour, pen=1.3),
            path("M7-4L4 7L8 6L9-1L12 6L15 4L9-4Z", colour, pen=1.2), circle(8, -4, 2.3, colour, pen=1.2)]


def _collar(colour):
    return path("M-7-31L-4-23L4-27L10-23L12-30Z", colour, pen=1.2)


def _tunic(look):
    pockets = [path(f"M{x}-19h6.4v5q-3.2 2-6.4 0Zv2h6.4", dark(look.coat, 0.12), pen=0.9) for x in (-6, 7)]
    return [_cloth(look.coat), mark("M4-27V4"), pockets, [circle(4, y, 1.1, BRASS, pen=0.6) for y in (-21, -16, -11)],
            _collar(look.trim), _belt()]


def _jacket(look):
    return [_cloth(look.coat), mark("M4-28V4"), mark("M0-22h8M0-17h8M0-12h8", light(look.coat, 0.7), 1.5),
            _sash(look.trim)]


def _vest(look):
    return [_cloth(look.coat), path("M-2-31L0 4.6H8L10-31Z", LINEN, pen=1.2), mark("M1-20h6M1-15h6", dark(LINEN)),
            _sash(look.trim)]


def _blouse(look):
    blossoms = [[circle(x, y, 1.9, light(look.coat, 0.75), None), circle(x, y, 0.7, BRASS, None)]
                for x, y in ((-7, -14), (1, -11), (9, -15), (-10, -4), (-2, -1), (8, -4), (0, -19))]
    return [_cloth(look.coat, 4, 17.5), blossoms, mark("M3-28Q5-21 14-21M-16.4 2Q0 6 16.4 2", look.trim, 1.8)]


def _gown(look):
    return [_cloth(look.coat, 15, 18), mark("M3-28Q5-22 11-21L12.6 15"),
            mark("M4-23l3-2M9-17h4M9.4-11h4", look.trim, 1.6), mark("M-3 2L-4 13M4 5V14", dark(look.coat))]


def _greatcoat(look):
    return [_cloth(look.coat, 11, 19), mark("M5-22L6 12"),
            [circle(x, y, 1.2, BRASS, pen=0.6) for x in (0, 9) for y in (-17, -12, 3)],
            path("M-10-31L-8-22L4-19L13-23L13-31L4-25Z", look.trim, pen=1.2), _belt()]


def _apron(look):
    return [_cloth(look.coat), path("M-4-24H11L12-9L16 10Q3 14-11 10L-6-9Z", look.trim, pen=1.4),
            mark("M-4-24L-6-30M11-24V-30M-15-8H15"), path("M-2-3H9V3Q3.5 6-2 3Z", dark(look.trim, 0.15), pen=0.9)]


CUTS = {"tunic": _tunic, "jacket": _jacket, "vest": _vest, "blouse": _blouse, "gown": _gown, "greatcoat": _greatcoat,
        "apron": _apron}

# Worn over the coat.
GEAR = {
    "bandolier": lambda look: [cord("M12-27L-13-6", KHAKI, 4.4, 1.2),
                               [cord(f"M{8 - 4 * i}-{26.6 - 3.3 * i:.1f}l3.6 4.4", BRASS, 1.6, 0.7) for i in range(6)]],
    "satchel": lambda look: [cord("M11-28L-11-4", LEATHER, 2, 0.9), rect(-20, -7, 13, 11, LINEN, pen=1.5, radius=2.5),
                             path("M-13.5-5Q-8-3-13.5 2Q-19-3-13.5-5Z", "#4f9d58", pen=0.8)],
    "holster": lambda look: [cord("M11-28L-11-5", LEATHER, 2, 0.9), path("M-18-6h9l-1 7l-4 6h-4Z", WOOD, pen=1.4)],
    "scarf": lambda look: [path("M2-25L-2-12L4-14L6-23L9-13L14-16L8-26Z", look.trim, pen=1.2),
                           path("M-12-32Q-12-22 4-22Q14-23 14-32Z", look.trim, pen=1.4)],
    "medals": lambda look: [[rect(x - 1.6, -22, 3.2, 4, colour, pen=0.7), circle(x, -16, 2.1, BRASS, pen=0.8)]
                            for x, colour in ((8, look.trim), (12, WHITE))],
}

# Carried on the back.
LOADS = {
    "pack": lambda look: [rect(-26, -27, 16, 21, KHAKI, radius=4), mark("M-26-18H-12"),
                          ellipse(-20, -29, 7.5, 5, dark(KHAKI)), mark("M-23-29q3-3 5 0")],
    "crate": lambda look: [rect(-34, -40, 24, 34, WOOD, radius=1.5), mark("M-34-23H-12M-34-40L-12-23L-34-6"),
                           mark("M-29-39V-7", KHAKI, 2.4)],
    "tanks": lambda look: [[rect(x, -38, 11, 34, RED, radius=5.5), mark(f"M{x + 3}-32V-12", light(RED), 1.6)]
                           for x in (-23, -31)],
    "radio": lambda look: [mark("M-30-32L-35-74", pen=1.5), circle(-35, -74, 2, RED, pen=1),
                           rect(-34, -33, 23, 27, OLIVE, radius=2), circle(-27, -25, 3.4, LINEN, pen=1),
                           mark("M-31-16h8M-31-12h8")],
    "cape": lambda look: toned("M-8-32Q-24-24-30 12Q-20 9-14 15L18 10L12-30Z", look.trim,
                               flat("M-12-24Q-20-6-19 11L-14 15L18 10Z", dark(look.trim))),
}


@cache
def trunk(look):
    return group(CUTS[look.cut](look), (GEAR[name](look) for name in look.gear if name in GEAR), scale=(look.girth, 1))


@cache
def load(look):
    return join(LOADS[name](look) for name in look.gear if name in LOADS)
