"""The pictures of the notice lanes, the chat, the mail, the friends list and the ranking."""

from kit.palette import BRASS
from kit.svg import linear, rect


def fading(colour, opacity):
    """A fill that thins out towards both ends."""
    return linear((0, colour, 0), (0.06, colour, opacity), (0.94, colour, opacity), (1, colour, 0), to=(1, 0))


def notice_lane(width, height):
    return [rect(0, 0, width, height, fading("#14170f", 0.72), None),
            [rect(0, y, width, 1, fading(BRASS, 0.7), None) for y in (0, height - 1)]]


def build(out):
    out.picture("images/textMoveImg/0077", 810, 26, notice_lane(810, 26))
