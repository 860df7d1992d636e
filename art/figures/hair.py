"""Hair styles, in the head's coordinates."""

from kit.palette import light
from kit.svg import circle, ellipse, path

from .ink import mark

_CROWN = "M-21 5C-29-14-16-25 1-25C16-25 26-16 22.6-2"
_BANGS = _CROWN + "Q20-6 18-11Q16-8 12-7L10-12Q6-8 1-7L0-12Q-5-7-12-6Q-13 2-16 7Z"
_SWEPT = _CROWN + "Q19-12 9-15Q0-7-13-6Q-13 1-16 6Z"
_SIDEBURN = "M-21 3Q-24-6-20-13L-12-10L-14.6 4Z"
_UNDER_HAT = "M-21 5Q-24-6-20-13H21L22.6-2L18-9L12-7L10-10L2-7L0-10L-12-6Q-13 2-16 7Z"


def _braid(x, y, sway, look):
    knots = [ellipse(x + sway * i, y + 5 * i, 4.4 - 0.4 * i, 3.6, look.hair_colour, pen=1.5) for i in range(3)]
    x, y = x + sway * 3, y + 14
    return [path(f"M{x} {y}l-3.4 6h6.8Z", look.hair_colour, pen=1.4), knots,
            path(f"M{x} {y}l-4.4-2.4v4.8l8.8-4.8v4.8Z", look.trim, pen=1.1)]


def _ponytail(look):
    return [path("M-15-19C-30-30-35-10-31 2Q-29 10-32 17Q-19 12-20-6Z", look.hair_colour),
            ellipse(-20, -17, 3.6, 4.6, look.trim, pen=1.3)]


def _bun(look):
    return [mark("M-31-10L-15 0", look.trim, 1.8), circle(-23, -3, 7.5, look.hair_colour)]


def _buns(look):
    return [[circle(x, -21, 7, look.hair_colour), circle(x * 0.8, -18, 5, look.trim, pen=1.2)] for x in (-18, 18)]


def _bob(look):
    return path("M-22-10Q-30 10-23 19Q-16 22-8 18H16Q24 20 26 14Q28 2 22-10Z", look.hair_colour)


# What hangs behind the head, and the outline of what lies on it.
STYLES = {
    "crop": (None, _CROWN + "L19-11Q4-15-11-11L-14.6 4Z"),
    "spiky": (None, "M-21 5L-26-8L-23-10L-27-19L-18-19L-17-28L-8-24L-1-32L5-25L15-29L16-22L26-20L22-14L25-5L18-10L14-7"
                    "L10-13L3-7L1-13L-7-7L-11-9L-14.6 4Z"),
    "parted": (None, _SWEPT),
    "bald": (None, _SIDEBURN),
    "tuft": (None, "M-6-19Q-4-26 3-24L5-29L7-24Q15-22 14-16Q9-8 4-9Q-4-11-6-19Z"),
    "bob": (_bob, _BANGS.replace("Q-13 2-16 7Z", "Q-12 8-15 18Q-24 16-21 5Z")),
    "braids": (lambda look: [_braid(-20, 10, -1.4, look), _braid(22, 10, 1, look)], _BANGS),
    "ponytail": (_ponytail, _BANGS),
    "bun": (_bun, _SWEPT),
    "buns": (_buns, _BANGS),
}


def draw(look):
    """The hair behind the face and the hair before it."""
    behind, outline = STYLES[look.hair]
    if look.hat not in ("", "band", "nurse", "beret"):
        outline = outline if look.hair == "bob" else _UNDER_HAT if behind or look.hair == "spiky" else _SIDEBURN
    sheen = outline.startswith("M-21 5") and mark("M-15-15Q-10-20-3-20.4M1-20.6H4", light(look.hair_colour, 0.3), 1.8)
    return behind and behind(look), [path(outline, look.hair_colour, pen=1.7), sheen]
