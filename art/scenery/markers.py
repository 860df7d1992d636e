"""The small clips that guide the player over the maps."""

from kit.clip import ClipFile, key
from kit.ornaments import medallion, ribbon, star
from kit.palette import BRASS, INK, PAPER
from kit.props import arms
from kit.svg import circle, ellipse, group, path, rect, text

GOLD = "#ffd23c"


def arrow(scale=1):
    """Points down at the origin."""
    return path("M-7-24H7V-15H15L0 0L-15-15H-7Z", GOLD, transform=f"scale({scale})")


def _pointer(file, name, scale, lift):
    ripple = file.part(group(ellipse(0, 0, 30, 13, None, INK, 6), ellipse(0, 0, 30, 13, None, GOLD, 3.6), scale=scale))
    clip = file.clip(name, 30, 2).layer(ripple, key(1, scale=0.4, tween=True), key(30, alpha=0.2))
    clip.layer(file.part(arrow(scale)), key(1, y=-lift, tween=True), key(15, tween=True), key(30, y=-lift))


def _banner(name):
    return [ribbon(150, 46, 300, 52), medallion(150, 13, 12), star(150, 13, 7, PAPER, 0),
            text(151.5, 53.5, name, 28, INK), text(150, 52, name, 28, "#fff2c8")]


def _route_prompt(file, name):
    clip = file.clip(name, 48, 4).layer(file.part(rect(-120, -22, 240, 44, INK, BRASS, 2, 22, fill_opacity=0.78),
                                                  text(-24, 8, "自动寻路中", 23, "#ffe89a")))
    for i in range(3):
        clip.layer(file.part(circle(52 + 17 * i, 2, 4, GOLD, None)),
                   key(1), key(2 + 10 * i, tween=True), key(10 + 10 * i, y=-8, tween=True), key(18 + 10 * i))


def write(out, map_names):
    clips = {
        "MouseTarget": lambda file, name: _pointer(file, name, 0.52, 7),
        "ShowHeroPositionMC": lambda file, name: _pointer(file, name, 1.3, 16),
        "IntoMap": lambda file, name: file.stills(name, {id: _banner(map_names[id]) for id in sorted(map_names)}),
        "AutoRoadPromptMC": _route_prompt,
        "MyMCISQiang": lambda file, name: file.clip(name).layer(file.part(arms.rifle(bayonet=True))),
    }
    for name, add in clips.items():
        file = ClipFile()
        add(file, name)
        out.clips(f"assets/builtin/{name}", file)
