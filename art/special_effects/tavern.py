"""The tavern's burning lanterns, and the fanfare for a rare hero."""

from barracks.tavern import lantern
from kit.clip import key, play
from kit.lettering import inscription
from kit.ornaments import glow, ribbon, sparkle, star, wings
from kit.palette import GRADES, light

from .flourishes import LIGHT, one_shot, sparks, sunburst


def burning_lantern(file, name, colour):
    """Dark on its first frame, to which the loop never returns."""
    clip = file.clip(name, 62, hold=4).on(62, play(2))
    halo = file.part(glow(0, 0, 38, light(colour)))
    clip.layer(halo, key(2, 26, 33, alpha=0.6, tween=True), key(32, 26, 33, scale=1.15, tween=True),
               key(62, 26, 33, alpha=0.6))
    clip.layer(file.part(lantern(colour), glow(26, 33, 16, LIGHT), sparkle(26, 33, 8)), key(2))


def fanfare(file, frames=100, middle=(285, 203)):
    """Drawn down and to the right of its origin, which the tavern puts near its top left: its middle stands over
    the middle of the row of cards, across the heads."""
    x, y = middle
    clip = one_shot(file, "HighLevelHero", frames)
    sunburst(file, clip, x, y, 220, frames)
    banner = file.part(wings(0, -42, 220), star(0, -50, 30), ribbon(0, 6, 380, 76),
                       inscription(0, -2, "名将现身", 42, LIGHT))
    clip.layer(banner, key(1, x, y, scale=0.2, alpha=0, tween=True), key(12, x, y, scale=1.12, tween=True),
               key(18, x, y), key(frames - 24, x, y, tween=True), key(frames, x, y - 30, alpha=0))
    sparks(file, clip, x, y, 280, 8, 70, count=14)


def add_clips(file):
    for grade in range(2, len(GRADES) + 1):
        burning_lantern(file, f"PinJie{grade}", GRADES[grade - 1])
    fanfare(file)
