"""The 34 faces of the chat, each put together from a head, eyes, a mouth and a few extras.

They are drawn on a square of 60 around the origin and shown at half that size.
"""

from kit.ornaments import sparkle, star
from kit.palette import INK, RED, SLATE, dark, light
from kit.props import arms, outfit, papers, signs, supplies
from kit.props.paint import GLASS, WHITE
from kit.svg import circle, ellipse, group, linear, path, rect, text

YELLOW = "#f7c846"
TONGUE = "#e8665a"
THROAT = "#6e2219"
WATER = "#5cbcf0"


def stroke(d, pen=3):
    return path(d, None, INK, pen)


def head(colour=YELLOW):
    return circle(0, 0, 24, linear(light(colour, 0.45), colour, dark(colour, 0.16)), pen=2.6)


def eyes(left, right=None):
    """An eye is drawn for the left side; the right one is its mirror image."""
    return [group(left, at=(-9.5, -4)), group(right or left, at=(9.5, -4), scale=(-1, 1))]


def brows(tilt):
    """A positive tilt frowns, a negative one worries."""
    return eyes(stroke(f"M-5 {-8 - tilt}L5 {-8 + tilt}"))


DOT = [ellipse(0, 0, 3, 4.2, INK, None), circle(0.8, -1.6, 1.1, WHITE, None)]
GLAD = stroke("M-5 2q5-9 10 0")
SHUT = stroke("M-5 0q5 6 10 0")
SQUEEZED = stroke("M-4-4l8 4l-8 4")
WIDE = [circle(0, 0, 6.5, WHITE, pen=1.8), circle(0.6, 0, 2.6, INK, None)]
FLAT = [stroke("M-6-2h11"), circle(0, 0.6, 2.6, INK, None)]
ROLLED = [circle(0, 0, 6.5, WHITE, pen=1.8), circle(0, -3.4, 2.6, INK, None)]
CROSSED = stroke("M-4-4l8 8m0-8l-8 8")
SPINNING = stroke("M0 0q3 0 2 3q-4 3-6-2q-1-7 6-6q5 2 4 7", 2)
HEART = group(signs.heart(), scale=0.36)
STARRY = star(0, 0, 8.5, "#f07c22")

SMILE = stroke("M-11 8q11 12 22 0")
SMIRK = stroke("M-7 13q11 3 18-6")
FROWN = stroke("M-9 15q9-9 18 0")
STRAIGHT = stroke("M-7 12h14")
WOBBLE = stroke("M-11 13q3-5 6 0t5 0t6 0t5 0", 2.6)
LAUGH = [path("M-14 5h28q-2 15-14 15T-14 5z", THROAT), path("M-7 17q7-7 14 0q-7 5-14 0z", TONGUE, None)]
GRIN = [path("M-15 5h30q-2 13-15 13T-15 5z", WHITE), stroke("M-6 5v11M0 5v13M6 5v11", 1.3)]
GRITTED = [rect(-11, 8, 22, 9, WHITE, radius=4), stroke("M-4 8v9M4 8v9", 1.3)]
GASP = ellipse(0, 13, 4.6, 6, THROAT)
WAIL = path("M-9 19q0-13 9-13t9 13z", THROAT)
CHEEKY = [path("M-2 12q0 11 6 10t4-12z", TONGUE), stroke("M-11 8q11 9 22 0")]
KISS = stroke("M-1 6q9 3 1 6q8 3-1 6", 2.6)

BLUSH = [ellipse(x, 6, 5, 3.4, TONGUE, None, fill_opacity=0.75) for x in (-15, 15)]
TEARS = [rect(x, -1, 7, 22, WATER, None, radius=3) for x in (-17, 10)]
SHADES = [stroke("M-23-8h46"), eyes([path("M-9-4h17q0 12-9 12t-8-12z", INK), path("M-5 3l4-4", None, GLASS, 1.6)])]
BANDAGE = [path("M-23-7l34-15q7 4 10 10l-45 14z", WHITE, pen=1.6), circle(9, -14, 2.6, RED, None)]
MASK = [stroke("M-23 2l10 5M23 2L13 7", 1.6), rect(-14, 4, 28, 16, WHITE, radius=6), stroke("M-8 10h16M-8 14h16", 1)]
HEADBAND = [path("M-20-17q20-5 40 0l3 7q-23-5-46 0z", RED, pen=1.6), path("M21-14l8-5v11z", RED, pen=1.6)]
WHISKERS = path("M0 5q-9-4-17 5q11 4 17-1q6 5 17 1Q9 1 0 5z", WHITE, pen=1.6)


def held(prop, x, y, scale, rotate=0):
    return group(prop, at=(x, y), scale=scale, rotate=rotate)


def sign(words, colour=WHITE):
    """A mark beside the head, with an ink shadow."""
    return [text(19.5, -6.5, words, 25, INK), text(18, -8, words, 25, colour)]


def hat(prop):
    return held(prop, 0, -17, (0.98, 0.58))


def drop(x, y):
    return held(signs.drop(WATER), x, y, 0.36)


def palm(x, y, rotate):
    return held([rect(-6, -11, 12, 20, light(YELLOW), radius=5), stroke("M-2-10v8M2-10v8", 1.2)], x, y, 1, rotate)


def faces():
    """In the order of their codes, from #01."""
    return [
        [head(), eyes(DOT), SMILE],
        [head(), eyes(GLAD), LAUGH],
        [head(), eyes(DOT), GRIN],
        [head(), eyes(DOT, SQUEEZED), CHEEKY],
        [head(), BLUSH, eyes(SHUT), stroke("M-5 11q5 5 10 0")],
        [head(), eyes(HEART), LAUGH],
        [head(), SHADES, SMIRK],
        [head(), eyes(WIDE), GASP],
        [head(), eyes(DOT), brows(-2), FROWN],
        [head(), TEARS, eyes(SHUT), WAIL],
        [head("#e8664a"), eyes(DOT), brows(3), GRITTED],
        [head(), eyes(FLAT), STRAIGHT, drop(19, -13)],
        [head(), eyes(SPINNING), WOBBLE],
        [head(), eyes(SHUT), ellipse(0, 13, 3, 3, THROAT), sign("z", WATER)],
        [head(), eyes(DOT, FLAT), stroke("M-6 14l12-3"), sign("?")],
        [head(), eyes(SQUEEZED), LAUGH, drop(-22, 4), drop(22, 4)],
        [head(), BLUSH, eyes(SHUT), KISS, held(signs.heart(), 19, 13, 0.36)],
        [head(), eyes(STARRY), GRIN, sparkle(22, -18, 7)],
        [head(), eyes(ROLLED), STRAIGHT],
        [head("#9fc46a"), eyes(SQUEEZED), WOBBLE],
        [head(light(SLATE, 0.55)), eyes(WIDE), brows(-2), GRITTED],
        [head(), eyes(FLAT), brows(2), SMIRK],
        [head(), eyes(DOT), MASK],
        [head(), BANDAGE, group(eyes(CROSSED), at=(0, 5)), group(FROWN, at=(0, 2))],
        [head(), group(eyes(DOT), STRAIGHT, at=(0, 4)), hat(outfit.helmet())],
        [head(), group(eyes(DOT), SMILE, at=(0, 3)), hat(outfit.cap()), palm(-20, -3, 50)],
        [head(), HEADBAND, group(eyes(DOT), at=(0, 2)), GRITTED, held(signs.fist(light(YELLOW)), 19, 15, 0.4)],
        [head(), eyes(GLAD), SMILE, palm(21, 10, 20)],
        [head(), eyes(GLAD), WHISKERS, stroke("M-4 15q4 3 8 0", 2)],
        [head(), eyes(DOT), SMILE, held(signs.bulb(WHITE), 19, -13, 0.46)],
        [head(), BLUSH, eyes(GLAD), LAUGH, held(supplies.buns(), 14, 16, 0.5)],
        [head(), eyes(SQUEEZED), brows(2), GASP, held(arms.grenade(), 18, 10, 0.55)],
        [head(), eyes(DOT), brows(-2), WOBBLE, held(papers.flag(WHITE), 17, 6, 0.52)],
        [head(), group(eyes(GLAD), GRIN, at=(0, 3)), held(signs.crown(RED), 0, -19, (0.62, 0.46))],
    ]


def build(out):
    for index, face in enumerate(faces()):
        out.picture(f"images/faces/MyGifFace{index}", 30, 30, group(face, at=(15, 16.5), scale=0.5))
