"""Role creation: six recruiting posters on the wall of the headquarters."""

from figures import cast
from kit import frames
from kit.ornaments import glow, rays, ribbon, rivet, star
from kit.palette import BRASS, INK, KHAKI, PAPER, RED, dark, light
from kit.svg import circle, group, linear, polygon, rect

from .landscape import HEIGHT, WIDTH, mountains, posed, sky

CARD = (186, 320)
GLOW = 14
POSTER_COLOURS = {1: "#c8562f", 2: "#4f9a78", 3: "#c9973a", 4: "#b5667a", 5: "#4f7fae", 6: "#7d62a8"}
# Held across the body, these weapons would reach out of a poster.
UPRIGHT = {1: {"grip": (-23, -13, -98)}, 3: {"grip": (-8, -6, -38)}, 6: {"grip": (-27, -16, -93)}}


def hall():
    return [sky("#1d2624", "#3c4630", "#1b1d16"), rays(625, 250, 900, KHAKI, 20, 0.16),
            mountains([(90, 330, 300), (420, 370, 300), (1170, 330, 300), (820, 380, 300)], "#27301f", "#20251a"),
            rect(0, 446, WIDTH, 204, linear("#23281c", "#14150f"), None), rect(0, 444, WIDTH, 3, dark(BRASS), None),
            ribbon(625, 48, 520, 56), star(440, 48, 13), star(810, 48, 13),
            group(frames.window(830, 112), at=(210, 515))]


def poster(shape):
    width, height = CARD
    colour = POSTER_COLOURS[shape]
    return [rect(0, 0, width, height, linear(dark(colour, 0.35), colour, light(colour, 0.3)), None),
            rays(93, 130, 260, PAPER, 14, 0.4), glow(93, 130, 110, PAPER, 0.6),
            polygon([(0, 236), (60, 226), (130, 232), (width, 222), (width, 270), (0, 270)], dark(colour, 0.5), None),
            posed(cast.ROLES[shape], (90, 252), 2.05, **UPRIGHT.get(shape, {})),
            rect(0, 264, width, 56, linear(dark(colour, 0.55), dark(colour, 0.8)), None),
            rect(0, 263, width, 3, BRASS, None), frames.box(width, height, 3, None, INK, 6),
            frames.box(width, height, 4, None, KHAKI, 3), frames.corners(width, height, rivet(13, 13, 3))]


def rim():
    """What lies over the chosen poster, reaching past its edges."""
    width, height = (side + 2 * GLOW for side in CARD)
    halo = [frames.box(width, height, GLOW - reach / 2, None, "#ffe066", reach, reach, stroke_opacity=0.16)
            for reach in (13, 9, 5)]
    return [halo, frames.box(width, height, GLOW + 3, None, "#ffe066", 5), star(width / 2, 16, 15)]


def dice():
    pips = [circle(x, y, 3, RED if (x, y) == (0, 0) else INK, None)
            for x, y in ((-8, -8), (8, -8), (0, 0), (-8, 8), (8, 8))]
    return [frames.button(60, 60), group(rect(-16, -16, 32, 32, PAPER, radius=6), pips, at=(30, 28), rotate=14)]


def write(out):
    out.picture("images/login/muster", WIDTH, HEIGHT, hall())
    for shape in cast.ROLES:
        out.picture(f"images/login/card{shape}", *CARD, poster(shape))
    out.picture("images/login/cardRim", *(side + 2 * GLOW for side in CARD), rim())
    out.picture("images/login/dice", 60, 60, dice())
