"""The two loading bars, whose frame n shows n per cent, and the night march behind the large one."""

from figures import cast
from figures.ink import placed
from figures.rigs import Mounted
from kit import frames
from kit.clip import key, stop
from kit.ornaments import gear, gem, glow, star
from kit.palette import BRASS, RED
from kit.props import vehicles
from kit.svg import circle, group, linear

from .landscape import (HEIGHT, WIDTH, Ridge, banner, cloud, marching, mountains, sky, stars, watchtower, write_clip)

FULL = 100


def night_march():
    hills, road = Ridge(372, 22, 130, 1), Ridge(440, 7, 210, 2)
    troops = [*(cast.HERO_TROOPS[index] for index in (3, 0, 4, 1, 2)), cast.RECRUIT,
              Mounted(cast.SOLDIER, cast.props.SABRE)]
    column = [road.stand(placed(marching(rig, index * 0.37 % 1), weight=0.8), 230 + 128 * index, 1.45)
              for index, rig in enumerate(troops)]
    return [sky((0, "#101c30"), (0.4, "#2c4a63"), (0.62, "#6f9496"), (1, "#6f9496")), stars(90, 260, 3),
            glow(930, 130, 190, "#e9f0d8", 0.5), circle(930, 130, 62, "#f6f0d2", None),
            [circle(x, y, radius, "#e3dab6", None) for x, y, radius in ((908, 112, 12), (950, 150, 16), (948, 104, 6))],
            cloud(1010, 186, 240, "#56798a", 0.9), cloud(260, 130, 280, "#34526c", 0.8),
            mountains([(120, 170, 340), (470, 214, 330), (1160, 200, 330), (790, 250, 280)], "#2f4c62", "#6f9496"),
            hills.stand(watchtower("#274050", "#ffd98a"), 1130), hills.forest(0, 190, "#274050", 1.2),
            hills.draw("#274050"), road.forest(-6, 130, "#172a31", 2.2), road.forest(1130, 1260, "#172a31", 2.2),
            road.draw(linear("#2d4238", "#11181a"), "#11181a"), road.stand(placed(banner(), weight=0.7), 906, 2.3),
            column]


def gauge(file, name, backing, x, y, width, height, colour):
    """A clip whose filling grows from (x, y) to its full width."""
    well = group(frames.inset(width + 8, height + 8), at=(x - 4, y - 4))
    clip = file.clip(name, FULL).on(1, stop()).layer(file.part(backing, well))
    return clip.layer(file.part(frames.bar(width, height, colour)),
                      key(1, x, y, scale=(1 / FULL, 1), tween=True), key(FULL, x, y))


# Each bar stands over the caption that the loading bar puts below it, in the lower right of the stage.

def large_bar(file, name):
    backing = [group(frames.card(520, 44), at=(692, 572)), star(688, 594, 22), star(1216, 594, 22)]
    gauge(file, name, backing, 712, 584, 480, 20, BRASS).layer(
        file.part(vehicles.truck()), key(1, 718, 561, tween=True), key(FULL, 1192, 561))


def small_bar(file, name):
    backing = [group(frames.window(330, 124), at=(825, 466))]
    gauge(file, name, backing, 927, 520, 200, 14, BRASS).layer(
        file.part(gear(0, 0, 28), gem(0, 0, 12, RED)), key(1, 880, 512, tween=True), key(FULL, 880, 512, 360))


def write(out):
    out.picture("images/login/loading", WIDTH, HEIGHT, night_march())
    write_clip(out, "LoadingProcessBar", large_bar)
    write_clip(out, "MyProcessBar", small_bar)
