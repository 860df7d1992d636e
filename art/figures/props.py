"""What a figure holds. A prop's origin is the near hand's grip, and it points to the right."""

from dataclasses import dataclass

from kit.palette import BRASS, GUNMETAL, KHAKI, LEATHER, PAPER, RED, STEEL, WOOD, light
from kit.svg import circle, ellipse, group, join, path, rect

from .ink import FIRE, WHITE, cord, flat, mark
from .look import INDIGO

BLADE, STOCK = "#dde4e6", "#a96b35"


@dataclass(frozen=True)
class Prop:
    use: str  # motion.CARRIES: how it is held, and so how its bearer attacks
    shapes: str
    fore: tuple = None  # where the far hand holds it
    tip: tuple = (0, 0)  # its muzzle


def _prop(use, *shapes, **points):
    return Prop(use, join(shapes), **points)


def _steel(d, colour=GUNMETAL):
    return path(d, colour, pen=1.5)


def _shaft(start, end):
    return cord(f"M{start} 0H{end}", STOCK, 3.1, 1.3)


def _ribbon(x):
    return path(f"M{x} 0q-7 2-7 13l4-3l3 4q-2-8 0-14Z", RED, pen=1.2)


_BUTT = _steel("M-15-2L-2-4H12V1H2L-13 7Z", STOCK)
_RIFLE = join(_steel("M4-6H42V-2.6H4Z"), _steel("M-15-2L-2-4H32V0L2 2L-13 7Z", STOCK), mark("M22-6V0M40-6V-8M6-6l-2-3"),
              mark("M8-2H19", light(STOCK)))

BROADSWORD = _prop("slash", _ribbon(-9), circle(-9, 0, 3, None, pen=1.6), cord("M-6 0H6", RED, 3.1, 1.3),
                   _steel("M6-3Q26-3 43-9Q42 3 34 8Q20 5 6 4Z", BLADE), flat("M7-2Q26-2 41-7L39-2Q24 1 7 0Z", STEEL),
                   cord("M6-6V6", BRASS, 2.2, 1.2))
SABRE = _prop("slash", _steel("M5-2Q28-1 45-10Q34 4 5 2.4Z", BLADE), cord("M-7 0H4", LEATHER, 3.1, 1.3),
              cord("M5-4.6V4.6", BRASS, 2, 1.2))
CLUB = _prop("slash", _steel("M-6-2L32-6Q39 0 32 6L-6 2Z", STOCK), mark("M22-5V5M28-5.6V5.6", GUNMETAL, 2.4))
HAMMER = _prop("slash", _shaft(-6, 24), rect(19, -9, 11, 18, GUNMETAL, radius=2), mark("M27-6V5", STEEL, 1.8))
SPEAR = _prop("thrust", _shaft(-22, 40), path("M40-2Q31-6 28 2L31 3L29 9L34 6L35 10Q41 6 40-2Z", RED, pen=1.2),
              _steel("M39 0L44-4.4L57 0L44 4.4Z", BLADE), mark("M41 0H54", STEEL), fore=(17, 0))
FIXED_BAYONET = _prop("shoot", _steel("M38-2H50L57-1L50 2H38Z", BLADE), _RIFLE, fore=(19, 0), tip=(43, -4))
RIFLE = _prop("shoot", _RIFLE, fore=(19, 0), tip=(43, -4))
MUSKET = _prop("shoot", _steel("M4-7H36L44-10V2L36-2H4Z"), _steel("M-15 0L-2-4H24V0L2 2L-10 9Z", WOOD),
               mark("M13-6V0M21-6V0", BRASS, 1.8), mark("M4-7Q3-13-2-11", pen=1.8), fore=(18, 0), tip=(45, -4))
FLAME_THROWER = _prop("flame", cord("M-4-2Q-14 10-22 0", GUNMETAL, 2.6, 1), _steel("M-5-6H28L37-9V2L28-1H-5Z", STEEL),
                      mark("M22-5.6V-1.4", RED, 3), path("M39-6Q44-7 46-11Q48-1 39-1Z", FIRE, pen=0.9), fore=(15, 0),
                      tip=(38, -4))
SNIPER_RIFLE = _prop("shoot", _steel("M30-6H49V-2.6H30Z"), _RIFLE, _steel("M5-12H16L23-14V-7L16-8H5Z"),
                     mark("M22-12.6V-8.4", "#a9dbe6", 1.5), fore=(19, 0), tip=(50, -4))
PISTOL = _prop("pistol", _ribbon(-1), _steel("M-4 5L-2-6H4L2 6Z", STOCK),
               _steel("M-3-9H12V-8H23V-4.6H12V2H6V-3H-3Z", STEEL), mark("M0-7H10", BLADE), mark("M22-8V-10"),
               tip=(24, -6.5))
SUBMACHINE_GUN = _prop("burst", _BUTT, _steel("M-1-7H30V-5.6H35V-2.6H30V-1H-1Z"),
                       mark("M19-4h0.1M23-4h0.1M27-4h0.1", BLADE, 1.8),
                       circle(12, 4, 6.4, GUNMETAL, pen=1.5), circle(12, 4, 2.6, STEEL, pen=0.9), fore=(24, 1),
                       tip=(36, -4))
MACHINE_GUN = _prop("burst", _BUTT, mark("M35-2L31 12M35-2L41 11", pen=2.2),
                    _steel("M14-7Q14-15 19-19L25-15Q21-12 21-7Z"),
                    _steel("M-1-8H24V-6H40L46-8V0L40-2H24V1H-1Z"), mark("M2-5H21M27-6V-2M30-6V-2M33-6V-2", STEEL),
                    fore=(20, 2), tip=(47, -4))
GRENADE = _prop("throw", _shaft(-4, 9), rect(8, -4.6, 11, 9.2, GUNMETAL, pen=1.5, radius=2), mark("M11-2H16", STEEL))
MEDICINE = _prop("heal", rect(19, -2.4, 5, 4.8, WOOD, pen=1.2),
                 _steel("M0-6H12Q16-6 16-3H20V3H16Q16 6 12 6H0Z", "#6fbf7e"), rect(4, -4, 7, 8, PAPER, pen=0.8),
                 mark("M7.5-2V2M5.5 0H9.5", "#3f857c", 1.4))
PICK = _prop("staff", _shaft(-30, 30), _steel("M26-15Q38 0 26 16Q29 0 26-15Z", STEEL))
HOE = _prop("staff", _shaft(-30, 38), _steel("M34-3H40L39 17L30 15L35 4Z", STEEL))
OAR = _prop("staff", _shaft(-30, 24), _steel("M20-2L27-5H50Q53 0 50 5H27L20 2Z", STOCK), mark("M27 0H48", WOOD))
PIKE = _prop("staff", group(SPEAR.shapes, at=(-6, 0)))
GROUNDED_RIFLE = _prop("staff", group(FIXED_BAYONET.shapes, at=(-15, 2)))
BOOK = _prop("show", rect(-2, -18, 16, 20, PAPER, pen=1.4), rect(-4, -19, 16, 20, INDIGO, pen=1.5, radius=1),
             rect(5, -16, 4, 10, PAPER, None), mark("M-1-18V0", PAPER, 0.8))
MAP = _prop("show", _steel("M-2-18L6-20L14-17L22-19V-1L14 1L6-2L-2 0Z", PAPER), mark("M6-20V-2M14-17V1", KHAKI),
            mark("M2-5Q7-16 12-9T18-14", RED, 1.5), fore=(22, -6))
ABACUS = _prop("show", rect(-2, -14, 25, 15, "#3d2b1f", WOOD, 2.6), rect(-3.4, -15.4, 27.8, 17.8, pen=1.2),
               ([ellipse(x, y, 2, 1.3, BRASS, None) for y in (-10.6, -5, -2.4)] for x in (3, 8, 13, 18)), fore=(23, -4))
JUG = _prop("show", group(_steel("M3-17H11V-14Q20-11 17-2Q15 3 7 3T-3-2Q-6-11 3-14Z", "#8a4a2c"),
                          _steel("M1-21H13L11-16H3Z", PAPER), path("M7-11L12-6L7-1L2-6Z", RED, PAPER, 0.9), at=(3, 4)))
BASKET = _prop("show", mark("M-7 8Q1-8 10 8", WOOD, 2.2), [circle(x, 7, 3.4, colour, pen=1.1) for x, colour in
                                                          ((-3, RED), (2, BRASS), (7, WHITE))],
               _steel("M-10 8H13L9 19H-6Z", "#c99d55"), mark("M-8 13H11M-2 8V19M5 8V19", WOOD))
PIPE = _prop("show", cord("M-4-9L19 2", WOOD, 1.8, 0.9), _steel("M17-3H23L22 4H18Z", BRASS),
             mark("M20-6q-3-4 0-7t0-7", WHITE, 1.6, opacity=0.7))
LANTERN = _prop("show", cord("M-3 1L17-9", WOOD, 1.8, 0.9), mark("M17-9V16", BRASS, 1.5),
                ellipse(17, 3, 7.5, 7, RED, pen=1.5), ellipse(17, 3, 3, 6.4, "#f0a04b", None))
SHELL = _prop("show", _steel("M-8-10H15V1H-8Z", BRASS), _steel("M15-10Q26-9 30-4.5Q26 0 15 1Z"),
              mark("M-5-7H12", light(BRASS, 0.6), 1.6), fore=(17, 1))
BARE_HANDS = _prop("rest")
