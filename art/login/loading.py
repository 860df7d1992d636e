"""The two loading bars, whose frame n shows n per cent."""

from kit import frames
from kit.clip import key, stop
from kit.ornaments import gear, gem, star
from kit.palette import BRASS, RED
from kit.props import vehicles
from kit.svg import group

from .landscape import write_clip

FULL = 100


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
    write_clip(out, "LoadingProcessBar", large_bar)
    write_clip(out, "MyProcessBar", small_bar)
