"""The announcement of a function that a level has opened."""

from kit import frames
from kit.clip import key, stop
from kit.lettering import inscription
from kit.ornaments import glow, ribbon
from kit.svg import circle

from .flourishes import LIGHT, one_shot, sparks, sunburst


def notice_board():
    """350 by 150, with its heading above that. The game puts the function's button and a line on it."""
    return [frames.window(350, 150), ribbon(175, 0, 310, 58),
            inscription(175, -6, "新功能开启", 30, LIGHT)]


def add_clips(file):
    notice = file.clip("PopTips", 12).on(12, stop())
    notice.layer(file.part(glow(0, 0, 260, LIGHT, 0.55)), key(1, 175, 50, scale=0.3, tween=True), key(12, 175, 50))
    notice.layer(file.part(notice_board()))

    # It plays over a button whose corner is 4 to the right of its origin and 24 below.
    opening = one_shot(file, "OpenFunction", 90)
    sunburst(file, opening, 42, 58, 78, 90)
    ring = file.part(circle(0, 0, 50, None, LIGHT, 5))
    for first in (1, 25, 49):
        opening.layer(ring, key(first, 42, 58, scale=1.5, alpha=0.1, tween=True),
                      key(first + 30, 42, 58, scale=0.4, tween=True), key(first + 34, 42, 58, scale=0.2, alpha=0))
    sparks(file, opening, 42, 58, 84, 56, 90)
