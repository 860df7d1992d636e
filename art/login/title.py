"""The title picture: the six commanders at sunrise, with their column on the ridge behind them."""

import random

from figures import cast
from figures.ink import flat, mark, placed, toned
from figures.rigs import Mounted
from kit.ornaments import glow, rays
from kit.palette import INK, dark, light
from kit.svg import circle, group, linear, rect

from .landscape import (HEIGHT, WIDTH, Ridge, banner, bomber, cloud, marching, mountains, posed, silhouette, sky,
                        watchtower)

SUN = (625, 372)
ROCK = "#5a4636"
FAR, NEAR = "#8c3f34", "#4d2a2a"


def dawn():
    return [sky((0, "#27384f"), (0.24, "#8a3f45"), (0.45, "#e2733a"), (0.66, "#fbc85e"), (1, "#fbc85e")),
            rays(*SUN, 1100, "#ffe9a8", 22, 0.34), glow(*SUN, 330, "#fff0b0", 0.9), circle(*SUN, 122, "#fff3c4", None),
            cloud(130, 150, 300, "#c9604a", 0.8), cloud(1130, 190, 320, "#e07f4c", 0.8),
            cloud(440, 300, 170, "#ffd98a", 0.8), cloud(830, 286, 150, "#ffd98a", 0.8),
            [group(bomber("#33283a"), at=(x, y), rotate=-6, scale=size)
             for x, y, size in ((1010, 120, 1.25), (1110, 150, 0.9), (1180, 104, 0.7))]]


def column():
    """The troops on their way, against the sun."""
    ridge = Ridge(428, 11, 150, 0.6)
    riders = [Mounted(cast.SOLDIER, cast.props.SABRE)]
    troops = [cast.HERO_TROOPS[index] for index in (3, 4, 0, 4, 1, 4)] + riders
    figures = [ridge.stand(marching(rig, index * 0.37 % 1), 478 + 44 * index, 0.56) for index, rig in enumerate(troops)]
    return [silhouette(figures, NEAR), ridge.stand(banner(), 672, 0.92), ridge.forest(330, 440, NEAR),
            ridge.forest(830, 930, NEAR), ridge.draw(linear(NEAR, "#221a1c"))]


def crag():
    """The rock on the left; mirrored, the one on the right."""
    top = "M-10 500L120 492L250 520L380 566L452 610L486 660H-10Z"
    lit = "M-10 500L120 492L250 520L380 566L452 610L400 612L330 590L210 572L90 548L-10 556Z"
    tufts = [group(toned("M-14 0L-18-16L-7-7L-3-24L3-8L14-19L12 0Z", "#77803a"), at=at)
             for at in ((24, 640), (418, 640), (446, 612), (130, 652))]
    return [toned(top, linear(ROCK, dark(ROCK, 0.6)), flat(lit, light(ROCK, 0.18))),
            mark("M60 570l14 30l-10 26M370 612l16 22", dark(ROCK, 0.7), 3), tufts]


def commanders():
    roles = cast.ROLES
    return [placed(banner(0.1), (250, 560), 3.9, 0.55),
            posed(roles[5], (66, 506), 2.35), posed(roles[2], (378, 598), 2.45, grip=(16, -16, -14)),
            posed(roles[1], (222, 636), 3.15, feet=((-11, 0), (11, 0))),
            posed(roles[4], (1190, 506), 2.35, -1), posed(roles[3], (878, 598), 2.45, -1, mood="intent"),
            posed(roles[6], (1030, 636), 3.1, -1, grip=(-25, -12, -96), feet=((-10, 0), (10, 0)))]


def embers():
    dice = random.Random(5)
    return [circle(dice.uniform(0, WIDTH), dice.uniform(200, HEIGHT), dice.uniform(1, 2.6), "#ffd98a", None,
                   opacity=dice.uniform(0.3, 0.9)) for _ in range(46)]


def write(out):
    hills = Ridge(404, 20, 110, 2.2)
    out.picture("images/login/title", WIDTH, HEIGHT, dawn(),
                mountains([(60, 210, 330), (330, 276, 280), (1200, 226, 330), (930, 290, 270)], "#a5504a", "#f0a352"),
                [hills.stand(watchtower(FAR, "#ffd98a"), x, 0.9) for x in (452, 812)], hills.draw(FAR), column(),
                crag(), group(crag(), at=(WIDTH, 0), scale=(-1, 1)), embers(), commanders(),
                rect(0, 590, WIDTH, 60, linear((0, INK, 0), (1, INK, 0.4)), None))
