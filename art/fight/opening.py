"""The opening clip: a rifle and a broadsword clash behind a banner."""

from kit.clip import ClipFile, key, send, stop
from kit.lettering import inscription
from kit.ornaments import glow, rays, ribbon
from kit.props import arms
from kit.svg import group
from kit.tokens import GOLD

# The clip rests on its first frame before a fight and on its last one through the fight, over the field: both draw
# nothing, and so do the frames just before the last.
FRAMES, CLASH, LEAVE, GONE = 41, 9, 33, 39
# The middle of the stage, from where the clip is put.
X, Y = 325, 100


def flying_in(side):
    return [key(1, X + 330 * side, Y, alpha=0, tween=True), key(CLASH, X, Y - 20), *leaving(X, Y - 20)]


def leaving(x, y):
    return [key(LEAVE, x, y, tween=True), key(GONE, x, y, alpha=0)]


def still(file, name, *shapes):
    """A drawing of its own, so that flying and fading only move it and never draw it again."""
    file.clip(name).on(1, stop()).layer(file.part(*shapes))
    return name


def write(out):
    file = ClipFile()
    clip = file.clip("StartFight", FRAMES, hold=2).on(FRAMES, stop(), send("startfight", to="self"))
    clip.child("rays", still(file, "rays", rays(0, 0, 190, GOLD, 16, 0.7), glow(0, 0, 130, "#fff3b8")),
               key(CLASH, X, Y), *leaving(X, Y))
    clip.child("rifle", still(file, "rifle", group(arms.rifle(bayonet=True), scale=3.6)), *flying_in(-1))
    clip.child("broadsword", still(file, "broadsword", group(arms.broadsword(), scale=(-3.6, 3.6))), *flying_in(1))
    banner = still(file, "banner", ribbon(0, 8, 460, 96), inscription(0, -2, "战斗开始", 54, GOLD))
    clip.child("banner", banner, key(CLASH - 2, X, Y + 20, scale=1.5, alpha=0.3, tween=True), key(CLASH + 4, X, Y + 20),
               *leaving(X, Y + 20))
    out.clips("assets/builtin/StartFight", file)
