"""Headgear, in the head's coordinates. Every hat stays within 32 to either side and 37 above, to fit a head tile."""

from kit.palette import BRASS, LEATHER, dark, light
from kit.svg import circle, ellipse, path

from .ink import FINE, WHITE, cord, flat, mark, toned
from .look import LINEN, SOOT

STRAW, FUR = "#dfbd6a", "#c9ab82"


def _badge(x, y, colour=BRASS):
    return path(f"M{x} {y - 3.6}l3 3.6l-3 3.6l-3-3.6Z", colour, pen=FINE)


def _visor(colour):
    return path("M-5-11Q10-15 22-12Q29-10 30-6Q12-5-5-11Z", colour, pen=1.7)


def _cap(colour, trim):
    return [toned("M-23-6L-25-22Q-21-31 2-31Q21-31 24-24L22-11Q0-14-23-6Z", colour,
                  flat("M-23-6L-25-22Q-23-28-13-30Q-17-20-14-9Z", dark(colour)),
                  mark("M-5-27Q7-29 16-26", light(colour), 2)),
            mark("M-23.6-13Q0-21 22.6-17"), _visor(dark(colour)), _badge(8, -21.6, trim)]


def _kepi(colour, trim):
    return [toned("M-23-6Q-22-24-12-31Q2-35 14-31Q21-24 22-11Q0-14-23-6Z", colour,
                  flat("M-23-6Q-22-24-12-31L-8-32Q-15-22-14-9Z", dark(colour))),
            mark("M-22-11Q0-18 21.4-15", LEATHER, 2.4), mark("M-2-33Q-4-25-3-18"), _visor(dark(colour)),
            path("M5-26h7l-3.5 6Z", SOOT, pen=FINE)]


def _neck_flap(colour):
    return [path("M-22-9L-30 17Q-21 22-9 19V-9Z", dark(colour, 0.14)), mark("M-22 6L-23 19")]


def _helmet(colour, trim):
    return [mark("M-15-6Q-15 14-3 20", LEATHER, 1.8),
            toned("M-28-2Q-25-6-25-12C-23-38 22-38 24-14Q25-10 29-7Q2-15-28-2Z", colour,
                  flat("M-28-2Q-25-6-25-12Q-24-26-11-30Q-19-20-15-7Z", dark(colour)),
                  mark("M0-27Q10-28 16-22", light(colour, 0.45), 2.4)), mark("M-25-8Q0-18 25-12")]


def _peaked(colour, trim):
    return [toned("M-22-14Q-32-20-26-26Q0-34 21-35Q31-32 22-18Z", colour,
                  flat("M-22-14Q-30-19-28-23Q0-24 26-27L22-18Z", dark(colour))),
            path("M-22-7V-16Q0-22 22-19V-11Q0-14-22-7Z", trim, pen=1.7), _visor(SOOT),
            mark("M-6-13Q8-16 21-13", BRASS, 1.5), _badge(9, -23)]


def _towel(colour, trim):
    return [toned("M-23-3C-30-34 26-38 23-8Q4-17-23-3Z", WHITE, flat("M-23-3Q-27-21-12-27Q-19-16-15-7Z", "#d5cdb9")),
            mark("M-23-9Q0-23 22-14M-22-13Q0-26 21-17", "#5478ad", 1.3),
            path("M9-19Q-2-26 1-33Q9-30 10-21Q14-33 23-31Q22-22 12-18Z", WHITE, pen=1.6),
            ellipse(10.4, -18, 3.8, 3.2, WHITE, pen=1.5)]


def _straw(colour, trim):
    return [toned("M-31-7Q-14-20 1-35Q16-22 31-10Q2-8-31-7Z", STRAW,
                  flat("M-31-7Q-14-20 1-35L-12-8Z", dark(STRAW, 0.2))),
            mark("M1-35L0-9M1-35L14-10M-15-20Q2-17 16-21M-23-13Q2-11 24-15", dark(STRAW, 0.4), 0.8)]


def _fur(colour, trim):
    return [toned("M-24-8C-28-39 26-39 23-10Z", colour, flat("M-24-8Q-26-25-12-30L-14-8Z", dark(colour))),
            path("M-26-13Q-19-17-14-11Q-12 2-16 13Q-22 19-27 12Q-31 0-26-13Z", FUR, pen=1.7),
            path("M-12-9Q-16-15-12-22Q-6-26 0-24Q6-27 12-24Q19-26 23-21Q27-15 23-9Q6-13-12-9Z", FUR, pen=1.7),
            mark("M-7-19l1 4M1-20v4M10-20v4M18-19l-1 4M-23-6v4M-20 3v4M-24 7v3", dark(FUR))]


def _fedora(colour, trim):
    return [toned("M-19-12L-16-30Q-8-36 0-31Q9-36 16-31L20-14Z", colour,
                  flat("M-19-12L-16-30L-9-33L-11-12Z", dark(colour))),
            path("M-19-12L-18-19Q0-18 19-21L20-14Z", dark(trim), pen=1.3),
            path("M-30-8Q-28-14-19-14Q2-13 20-16Q29-17 31-12Q10-5-30-8Z", colour, pen=1.8)]


def _skullcap(colour, trim):
    return [circle(0, -30, 3.2, trim, pen=1.4), path("M-22-7C-24-35 23-36 22-10Q0-15-22-7Z", colour),
            mark("M0-28Q-10-22-11-15M0-28Q10-24 12-17", light(colour)), mark("M-21-11Q0-19 21-14", BRASS, 1.6),
            ellipse(7, -15.4, 2.4, 2.4, "#6fc2a0", pen=FINE)]


def _band(colour, trim):
    return [path("M-22-8Q-27-18-31-16L-29-9ZM-22-8Q-31-5-31 4L-25 0Z", colour, pen=1.5),
            path("M-23-5V-11Q0-21 22-15L23-9.6Q0-15-23-5Z", colour, pen=1.6), circle(-22.6, -8, 3, colour, pen=1.4)]


def _kerchief(colour, trim):
    return [path("M-22 0L-31 5L-26 9L-28 16L-19 8Z", dark(colour, 0.15), pen=1.6),
            path("M-23 2C-34-32 24-38 23.6-8Q14-17 0-15Q-15-12-23 2Z", colour),
            [circle(x, y, 1.3, WHITE, None) for x, y in ((-19, -12), (-12, -19), (-3, -22), (7, -21), (15, -18))]]


def _nurse(colour, trim):
    return [toned("M-16-17L-19-30Q2-37 20-31L18-18Q0-22-16-17Z", WHITE, flat("M-16-17L-19-30L-11-32L-10-19Z", LINEN)),
            path("M4-30Q10-28 4-22.6Q-2-28 4-30Z", "#4f9d58", pen=0.9)]


def _beret(colour, trim):
    return [toned("M-21-11Q-34-14-26-25Q-12-35 10-32Q28-28 21-16Q0-19-21-11Z", colour,
                  flat("M-21-11Q-32-14-28-21Q-12-17 22-20L21-16Q0-19-21-11Z", dark(colour))), _badge(11, -24)]


def _goggles(colour, trim):
    return [path("M-24 12C-36-38 28-40 23-8Q4-14-12-8L-14 13Q-19 17-24 12Z", LEATHER),
            cord("M-25-12Q0-22 22-17", SOOT, 3.2, 1),
            [[ellipse(x, -18, 6.4, 5.4, BRASS, pen=1.5), ellipse(x, -18, 4.2, 3.3, "#a9dbe6", pen=0.9),
              mark(f"M{x - 2}-18l2-1.6", WHITE)] for x in (0, 14)]]


def _lamp(colour, trim):
    return [_helmet(colour, trim), circle(13, -20, 6, BRASS, pen=1.5), circle(13.6, -20, 3.6, "#fff3b0", pen=0.9)]


HATS = {"cap": _cap, "kepi": _kepi, "helmet": _helmet, "peaked": _peaked, "towel": _towel, "straw": _straw,
        "fur": _fur, "fedora": _fedora, "skullcap": _skullcap, "band": _band, "kerchief": _kerchief, "nurse": _nurse,
        "beret": _beret, "goggles": _goggles, "lamp": _lamp}


def draw(look):
    """The part of the hat behind the face and the part before it."""
    if not look.hat:
        return None, None
    colour = look.hat_colour or look.coat
    return look.hat == "kepi" and _neck_flap(colour), HATS[look.hat](colour, look.trim)
