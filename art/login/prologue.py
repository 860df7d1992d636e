"""The prologue: bombers over a burning village, and the villagers who take up arms on the hill above it.

The picture stands still; only small clips of their own move over it, so that no frame redraws the whole stage.
"""

import math

from figures import cast
from figures.ink import placed
from kit.clip import key, stop
from kit.ornaments import glow
from kit.props.signs import flame
from kit.svg import circle, group, linear

from .landscape import (WIDTH, Ridge, banner, bomber, cottage, mountains, posed, sky, stars, watchtower, write_clip)

CHARRED = "#2a1a1c"
FIRELIGHT = "#ffb347"
VALLEY = Ridge(500, 8, 120, 1)
# Each house's place and size.
HOUSES = [(700, 1.0), (800, 1.35), (920, 1.15), (1030, 1.5), (1160, 1.2)]
POSES = 8


def smoke(x, y):
    return [circle(x + 3 * step ** 1.6, y - 24 * step, 18 + 6 * step, "#2b1c22", None, opacity=0.42 - 0.045 * step)
            for step in range(8)]


def burning_valley():
    hills = Ridge(440, 24, 140, 4)
    return [sky((0, "#120f1c"), (0.36, "#35192a"), (0.6, "#a03a28"), (0.76, "#f08a34"), (1, "#f08a34")),
            stars(50, 200, 8), mountains([(130, 270, 340), (520, 310, 320), (1130, 300, 340)], "#44202a", "#b8482a"),
            hills.stand(watchtower("#55242a", FIRELIGHT), 596, 0.9), hills.draw("#55242a"),
            glow(940, 480, 330, FIRELIGHT, 0.75), [smoke(x, 420) for x, _ in HOUSES[1::2]],
            [VALLEY.stand(cottage(CHARRED, FIRELIGHT), x, size) for x, size in HOUSES],
            VALLEY.forest(560, 650, CHARRED, 1.2), VALLEY.draw(linear("#3a1f1e", "#120d0e"))]


def hill():
    slope = Ridge(600, 44, 250, 4.2)
    people = [(cast.AREA_PEOPLE[0], 54, 1.9), (cast.AREA_PEOPLE[1], 446, 1.8), (cast.HERO_TROOPS[4], 328, 2.05),
              (cast.HERO_TROOPS[1], 200, 2.3)]
    return [slope.draw(linear("#3b3226", "#15120f"), "#120d0e"),
            [posed(rig, (x, slope.y(x) + 14 * size), size, mood="intent") for rig, x, size in people]]


def loop(file, name, draw, hold):
    """A clip that shows `draw(progress)` in a few poses, round and round."""
    keys = [key(1 + hold * pose, part=file.part(draw(pose / POSES))) for pose in range(POSES)]
    file.clip(name, hold * POSES, hold).layer(None, *keys)


def fire(progress):
    def tongue(x, size, lag):
        leap = math.sin((progress + lag) * math.tau)
        return group(group(flame(), at=(0, -24)), at=(x, 0), scale=(size * (1 - 0.08 * leap), size * (1 + 0.2 * leap)))

    return [tongue(-17, 0.55, 0.3), tongue(18, 0.6, 0.6), tongue(0, 0.9, 0)]


def compose(file, name):
    loop(file, "Fire", fire, 5)
    loop(file, "Banner", lambda progress: placed(banner(progress), scale=2.9, weight=0.6), 7)
    file.clip("Villagers").layer(file.part(hill()))
    file.clip("Bombers").layer(file.part(group(bomber("#170f16"), at=(x, y), scale=size)
                                         for x, y, size in ((0, 0, 1.3), (110, -26, 1), (130, 34, 0.85))))
    file.clip("Raid", 1200).child("bombers", "Bombers", key(1, WIDTH + 50, 310, tween=True), key(1200, -200, 280))

    clip = file.clip(name).on(1, stop()).layer(file.part(burning_valley()))
    clip.child("raid", "Raid")
    for index, (x, size) in enumerate(HOUSES[1:]):
        clip.child(f"fire{index}", "Fire", key(1, x, VALLEY.y(x) - 36 * size, scale=(size * (-1) ** index, size)))
    clip.child("banner", "Banner", key(1, 268, 566)).child("villagers", "Villagers")


def write(out):
    write_clip(out, "VelborXuYanMC", compose)
