"""The small pictures of `GameEmbedIconManager`."""

from kit import frames
from kit.ornaments import glow, metal, spikes
from kit.palette import BRASS, INK, SLATE, dark, light
from kit.svg import circle, ellipse, polygon, radial


def _ring(colour):
    """A mark on the ground for a hero to stand in."""
    pointers = [polygon([(32 + side * 31, 15), (32 + side * 24, 11), (32 + side * 24, 19)], light(colour), pen=1)
                for side in (-1, 1)]
    return [ellipse(32, 15, 26, 11, radial((0, colour, 0.15), (1, colour, 0.6)), INK, 4.5),
            ellipse(32, 15, 26, 11, None, colour, 2.5), pointers]


def _sun():
    return [glow(32, 32, 32, BRASS), polygon(spikes(32, 32, 29, 19, 12), BRASS, pen=1.5),
            circle(32, 32, 16, metal(light(BRASS)), pen=1.5)]


def build(out):
    out.picture("images/embedded/SelfHero", 64, 30, _ring("#ffd23c"))
    out.picture("images/embedded/TeamHero", 64, 30, _ring("#5fc8ff"))
    out.picture("images/embedded/heroTipsBg", 120, 120, frames.window(120, 120, dark(SLATE, 0.6)), slice=28)
    out.picture("images/embedded/FarmSun", 64, 64, _sun())
