"""Movements that several effects share."""

from kit.clip import key, stop
from kit.lettering import inscription
from kit.ornaments import glow, polar, rays, ribbon, sparkle
from kit.svg import group, rect

LIGHT = "#ffe9a0"


def one_shot(file, name, frames):
    """Adds a clip that plays once and stops on its last frame."""
    return file.clip(name, frames, hold=2).on(frames, stop())


def sunburst(file, clip, x, y, radius, last):
    """Rays that open, turn and fade."""
    sun = file.part(glow(0, 0, radius, LIGHT), rays(0, 0, radius, LIGHT, strength=0.4))
    clip.layer(sun, key(1, x, y, scale=0.2, tween=True), key(last // 3, x, y, rotation=15, tween=True),
               key(last, x, y, rotation=45, scale=1.1, alpha=0))


def sparks(file, clip, x, y, reach, first, last, count=10):
    """Sparkles that fly apart from a point."""
    spark = file.part(sparkle(0, 0, 11, LIGHT))
    for index in range(count):
        far = polar(reach * (0.7 if index % 2 else 1), index * 360 / count, x, y)
        clip.layer(spark, key(first, x, y, scale=0.5, tween=True),
                   key((first + last) // 2, (x + 3 * far[0]) / 4, (y + 3 * far[1]) / 4, tween=True),
                   key(last, *far, scale=0.4, alpha=0))


def proclamation(file, name, frames, words, colour, emblem):
    """A ribbon under an emblem, stamped onto the screen; 320 by 170 from its origin."""
    clip = one_shot(file, name, frames)
    # The game places the clip by its size on frame 1.
    clip.layer(file.part(rect(0, 0, 320, 170, LIGHT, None, fill_opacity=0)))
    sunburst(file, clip, 160, 80, 84, frames)
    banner = file.part(group(emblem, at=(0, -42), scale=1.25), ribbon(0, 22, 300, 66, colour),
                       inscription(0, 15, words, 36, LIGHT))
    clip.layer(banner, key(1, 160, 92, scale=0.4, alpha=0.2, tween=True), key(7, 160, 92, scale=1.08, tween=True),
               key(11, 160, 92), key(frames - 8, 160, 92, tween=True), key(frames, 160, 76, alpha=0))
    sparks(file, clip, 160, 92, 130, 7, frames - 10)
