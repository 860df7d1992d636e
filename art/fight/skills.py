"""The clips that stand in for a skill without its own: a charge around its user, a burst on its target."""

from kit.clip import ClipFile, key, send
from kit.ornaments import glow, polar, rays, sparkle, spikes
from kit.palette import BRASS, PAPER, RED
from kit.svg import ellipse, polygon

FRAMES = 21
CHEST = -38  # The origin is at the unit's feet.


def charge(file, clip):
    ring = [ellipse(0, 0, 36, 12, pen=7), ellipse(0, 0, 36, 12, stroke=BRASS, pen=4)]
    clip.layer(file.part(ring), key(1, scale=0.3, tween=True), key(12, tween=True), key(FRAMES, scale=1.25, alpha=0))
    clip.layer(file.part(glow(0, 0, 44, BRASS), rays(0, 0, 58, PAPER, strength=0.6)),
               key(1, y=CHEST, scale=0.3, tween=True), key(12, y=CHEST, rotation=20, tween=True),
               key(FRAMES, y=CHEST, rotation=35, alpha=0))
    for start, x in ((1, -26), (4, 24), (7, -10), (10, 12)):
        clip.layer(file.part(sparkle(0, 0, 9)), key(start, x=x, y=-6, tween=True),
                   key(start + 11, x=x, y=-78, scale=0.4))


def burst(file, clip):
    flash = [polygon(spikes(0, 0, 36, 17, 9), RED), polygon(spikes(0, 0, 25, 12, 9), BRASS, None),
             polygon(spikes(0, 0, 13, 7, 9), PAPER, None)]
    clip.layer(file.part(flash), key(1, y=CHEST, scale=0.25, tween=True), key(6, y=CHEST, tween=True),
               key(12, y=CHEST, scale=0.9, tween=True), key(FRAMES, y=CHEST, scale=1.2, alpha=0))
    for degrees in range(15, 360, 60):
        clip.layer(file.part(sparkle(0, 0, 8)), key(4, *polar(22, degrees, y=CHEST), tween=True),
                   key(FRAMES, *polar(58, degrees, y=CHEST), scale=0.3))


def write(out):
    for name, draw in (("DefaultAtt", charge), ("DefaultDef", burst)):
        file = ClipFile()
        draw(file, file.clip(name, frames=FRAMES, hold=2).on(FRAMES, send("SkillEnd")))
        out.clips(f"assets/builtin/{name}", file)
