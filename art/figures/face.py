"""A head, turned a little to the right. Its origin is its centre, and it is 44 wide."""

from functools import cache

from kit.palette import INK, RED, dark, light, mix
from kit.svg import circle, ellipse, group, join, path

from . import hair, hats
from .ink import FINE, WHITE, flat, mark

MOUTH_RED = "#7a2a24"
EYE_PLACES = ((-3.5, 1), (13, -0.88))

JAWS = {
    "round": "M-21 0C-21-27 22-27 22-2C25 12 17 21 4 21C-11 21-21 14-21 0Z",
    "square": "M-21 0C-21-27 22-27 22-2L23 11Q22 22 10 22H-3Q-21 21-21 0Z",
    "fine": "M-21 0C-21-27 22-27 22-2C24 10 16 18 6 21C-8 21-21 13-21 0Z",
    "plump": "M-21 0C-21-27 21-27 21-3C29 12 20 22 4 22C-14 22-23 15-21 0Z",
}


def _open_eye(height, lid):
    return [ellipse(0, 0, 4.3, height, WHITE, pen=0.8), ellipse(0.6, 0.2, 3.1, height - 0.8, "#5a3620", None),
            ellipse(0.7, 0, 2, height - 2, INK, None), circle(-0.5, -1.4, 1.2, WHITE, None),
            circle(1.8, 1.9, 0.55, WHITE, None), lid]


def _lidded(skin, outer, inner):
    """An eye under a straight lid, whose two ends are at these heights."""
    return _open_eye(4.6, [flat(f"M-5.2 {outer}V-5.6H5.2V{inner}Z", skin), mark(f"M-4.8 {outer}L4.6 {inner}", pen=1.9)])


# The near eye and its brow; the far one is its mirror image.
EYES = {
    "round": (lambda skin: _open_eye(4.9, mark("M-4.5-1Q-3.5-5.2 0-5T4.3-1.5", pen=1.7)), "M-4.5-7.6Q0-10 4-8"),
    "lashes": (lambda skin: _open_eye(5.3, mark("M-6.6-3.4L-4.4-2Q-3-5.6 0-5.4T4.3-1.6M-5.2-5.4L-3.2-3.8", pen=1.8)),
               "M-4-8.4Q0-10.2 3.5-8.6"),
    "keen": (lambda skin: _lidded(skin, -4, -2.6), "M-5-8.4L4.4-6"),
    "glaring": (lambda skin: _lidded(skin, -4, -0.8), "M-5.4-8.4L5-3.8"),
    "sly": (lambda skin: _lidded(skin, -1.2, -1.2), "M-5-5.4Q-1-9 4.4-5.6"),
    "merry": (lambda skin: mark("M-4 1.4Q0-4.4 4 1.4", pen=2), "M-5-5.4Q-1-8.6 4-7"),
    "shut": (lambda skin: mark("M-4.2 0.6Q0 3.6 4.2 0.6", pen=1.9), "M-4.5-7Q0-9 4-7.4"),
    "wincing": (lambda skin: mark("M-3.6-3.2L3.4 0.4L-3.6 3.4", pen=2.1), "M-5-5.6L4-8.4"),
    "out": (lambda skin: mark("M-3-3L3 3M3-3L-3 3", pen=2), "M-5-5.6L4-8"),
}

MOUTHS = {
    "smile": mark("M1 13.6Q5.6 17.2 10.4 13.4", pen=1.5),
    "firm": mark("M2 15Q6 14 10 14.8", pen=1.5),
    "smirk": mark("M1.5 15Q7 16.4 11 12.6", pen=1.5),
    "frown": mark("M1.5 16Q6 12.6 10.5 15.8", pen=1.5),
    "grin": path("M-0.5 12.6Q6 14 12 12.4Q10.6 18 5.6 18T-0.5 12.6Z", WHITE, pen=1.3),
    "laugh": join(path("M0.6 12.6Q6 13.6 11 12.4Q10.4 19 5.8 19T0.6 12.6Z", MOUTH_RED, pen=1.3),
                  ellipse(5.6, 17, 2.7, 1.3, "#e8857a", None)),
    "shout": join(path("M0.5 18Q0 11.6 6 11.6T11.4 17.6Q6 20 0.5 18Z", MOUTH_RED, pen=1.3),
                  flat("M2 13.8Q6 10.6 10 13.8Z", WHITE)),
    "gasp": ellipse(6, 15.6, 2.7, 3, MOUTH_RED, pen=1.3),
}

_MOUSTACHE = "M6 10.6Q0 8.6-3.6 14.4Q3 15.4 6 12.6Q9 15.2 15 14Q12 8.6 6 10.6Z"
_DROOP = "M6 10.4Q-3 9.6-3.4 19Q0 13 6 12.6Q12 13 14.6 18.6Q14.6 9.6 6 10.4Z"

# What grows under the mouth and what over it.
BEARDS = {
    "": ("", ""),
    "moustache": ("", _MOUSTACHE),
    "droop": ("", _DROOP),
    "goatee": ("M1.6 19Q6 18 10.4 19Q9.6 25 6 28Q2.6 25 1.6 19Z", _MOUSTACHE),
    "full": ("M-17 3Q-13 13-3 11Q6 8 15 11Q21 10 23 4Q26 17 18 22L16 25L12 24L6 28L1 25L-4 26L-7 23Q-19 19-17 3Z",
             _MOUSTACHE),
    "sage": ("M-5 14Q6 22 16 14Q17 24 7 29Q-4 26-5 14Z", _DROOP),
}

# Stubble is a mark too, but lies under the features.
MARKS = {
    "glasses": join((circle(x, 3.2, 6.6, "#dff1f5", pen=1.4, fill_opacity=0.08) for x in (-3.5, 13)),
                    mark("M3.1 2.4Q4.8 1 6.4 2.4M-10 2L-18 0", pen=1.4)),
    "shades": join((circle(x, 3.2, 6.2, "#2f3138", pen=1.4) + mark(f"M{x - 3} 3L{x} 0", "#aab4bd")
                    for x in (-3.5, 13)), mark("M3 2.4H7M-10 2L-18 0", pen=1.4)),
    "patch": join(mark("M-18 7L16-10", pen=1.5), path("M-9 0L1.5-3Q3 8-3.5 8.6Q-9 8-9 0Z", "#35312f", pen=FINE)),
    "scar": mark("M-12 7L-7 15M-12.4 11L-9 9M-10.4 14L-7 12", "#9c4a36"),
    "freckles": join(circle(x, y, 0.6, "#a8643c", None)
                     for x, y in ((-9, 10), (-6, 11.6), (-10, 13), (16, 10), (19, 11))),
    "wrinkles": mark("M-9.5 3L-12 2M-9.5 5L-12 6M-1 9.6Q-4 11.6-4 15M13.6 9.6Q16 11.4 16 14", "#93603c", 0.9),
}

# A mood overrides the eyes and the mouth that a person has at rest.
MOODS = {"": (None, None), "blink": ("shut", None), "intent": ("glaring", "firm"), "fierce": ("glaring", "shout"),
         "glad": ("merry", "laugh"), "hurt": ("wincing", "shout"), "out": ("out", "gasp"), "weary": ("shut", "frown")}


def _eyes(look, style):
    eye, brow = EYES[style]
    pen = 1.3 if look.eyes == "lashes" else 2.5
    return [group(eye(look.skin), mark(brow, dark(look.hair_colour, 0.4), pen), at=(x, 3.2), scale=(facing, 1))
            for x, facing in EYE_PLACES]


def _skin(look):
    shade, blush = mix(look.skin, "#a5523a", 0.3), mix(look.skin, RED, 0.22)
    jaw = JAWS[look.jaw]
    return [flat(jaw, shade), group(flat(jaw, look.skin), at=(2.2, -1), scale=(0.9, 0.93)),
            ellipse(8, -15, 6, 2.2, light(look.skin, 0.5), None), ellipse(-7, 11, 3.8, 2.2, blush, None),
            ellipse(16, 10, 2.4, 1.8, blush, None),
            "stubble" in look.marks and flat("M-13 12Q-6 14 0 11H12Q17 13 20 11Q16 20 5 20Q-7 20-13 12Z", INK,
                                             opacity=0.2),
            path(jaw), path("M6 6Q9.6 8.6 6 10", shade, dark(shade, 0.4), FINE)]


@cache
def head(look, mood=""):
    eyes, mouth = MOODS[mood]
    under, over = (d and path(d, look.hair_colour, pen=1.3) for d in BEARDS[look.beard])
    behind, fringe = hair.draw(look)
    flap, hat = hats.draw(look)
    ear = [ellipse(-19.5, 5.5, 4, 4.8, look.skin, pen=1.6), mark("M-18.4 4Q-21.4 4-19.6 7.6", dark(look.skin), 0.9)]
    return join(behind, flap, _skin(look), under, MOUTHS[mouth or look.mouth], over, fringe,
                _eyes(look, eyes or look.eyes), (MARKS.get(name) for name in look.marks),
                look.hair != "bob" and ear, hat)
