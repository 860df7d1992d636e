"""The role card's poster and gauges, and the frame of a hero's head."""

from figures import cast, portraits
from kit import frames
from kit.ornaments import glow, metal, ribbon, rivet
from kit.palette import BRASS, INK, KHAKI, OLIVE, PAPER, SLATE, dark, light, mix
from kit.svg import group, linear, path, rect
from login.landscape import cloud

WIDTH, HEIGHT, FLOOR = 300, 472, 404


def poster():
    """A dawn over the hills for the role to stand in, above the ribbon that carries the name."""
    clouds = [cloud(x, y, width, PAPER, 0.55) for x, y, width in ((62, 58, 104), (232, 104, 112), (44, 190, 72))]
    return [rect(0, 0, WIDTH, FLOOR, linear(SLATE, mix(SLATE, PAPER, 0.5), light(BRASS), BRASS), None), clouds,
            glow(150, 230, 150, PAPER, 0.7),
            path("M0 300Q50 236 110 290T220 280T300 262V404H0z", mix(OLIVE, BRASS, 0.35), None),
            path("M0 348Q90 312 170 342T300 330V404H0z", OLIVE, None),
            rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, dark(OLIVE, 0.6), None), rect(0, FLOOR, WIDTH, 4, BRASS, pen=1),
            ribbon(150, 442, 286, 54), frames.box(WIDTH, HEIGHT, 1.5, None, INK, 3)]


SQUAD = 420, 236
SOCKET, SOCKET_PITCH, SOCKET_ROWS = 90, (130, 94), (44, 44 + 94)


def squad():
    """Six sockets, two rows of three."""
    left = (SQUAD[0] - 2 * SOCKET_PITCH[0] - SOCKET) / 2
    sockets = [group(frames.inset(SOCKET, SOCKET, "#15170f"), at=(left + SOCKET_PITCH[0] * column, SOCKET_ROWS[row]))
               for row in range(2) for column in range(3)]
    return [frames.inset(*SQUAD), sockets]


def head_frame():
    return [frames.box(64, 64, 3, None, INK, 5, 5), frames.box(64, 64, 3, None, metal(BRASS), 2.8, 5),
            frames.corners(64, 64, rivet(4, 4, 2.4, KHAKI))]


def write(out):
    folder = "images/HeroMessage"
    for shape, rig in cast.ROLES.items():
        out.picture(f"{folder}/Role{shape}", *portraits.PORTRAIT, portraits.half_length(rig, *portraits.PORTRAIT))
    out.picture(f"{folder}/poster", WIDTH, HEIGHT, poster())
    out.picture(f"{folder}/squad", *SQUAD, squad())
    out.picture(f"{folder}/0301", 191, 26, frames.inset(191, 26, "#11130d", KHAKI, 5))
    for name, colour in (("0302", "#d98a2b"), ("0318", "#4f9a3c")):
        out.picture(f"{folder}/{name}", 191, 26, group(frames.bar(185, 20, colour), at=(3, 3)))
    out.picture("images/HeroSystemImg/0410", 64, 64, head_frame())
