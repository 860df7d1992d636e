"""What the main screen plays: a level-up, a task taken or finished, items gained."""

from kit import tokens
from kit.clip import key
from kit.lettering import inscription
from kit.ornaments import wings
from kit.palette import RED, SLATE
from kit.props import papers
from kit.props.paint import badged
from kit.svg import ellipse, group, linear, path

from .flourishes import LIGHT, one_shot, proclamation, sparks, sunburst


def level_up(file):
    """Its origin is at the figure's feet."""
    clip = one_shot(file, "playerUpgrade", 24)
    beam = path("M-46 0L-60-230H60L46 0q-46 22-92 0z", linear((0, LIGHT, 0), (1, LIGHT, 0.8)), None)
    clip.layer(file.part(beam), key(1, scale=(1, 0.2), tween=True), key(9, tween=True),
               key(24, scale=(0.6, 1), alpha=0))
    clip.layer(file.part(ellipse(0, 0, 60, 20, None, tokens.GOLD, 5)), key(1, scale=0.4, tween=True),
               key(24, scale=1.7, alpha=0))
    sparks(file, clip, 0, -70, 110, 1, 24)
    clip.layer(file.part(wings(0, 4, 220), inscription(0, 0, "升级", 44, LIGHT)), key(1, y=-110, scale=0.6, tween=True),
               key(7, y=-150, tween=True), key(24, y=-170))


def items_gained(file):
    """Its origin is 75 to the left of the stage's middle."""
    clip = one_shot(file, "getItems", 54)
    sunburst(file, clip, 75, -64, 64, 54)
    clip.layer(file.part(inscription(75, -64, "获得物品", 30, LIGHT)), key(1, y=24, alpha=0, tween=True), key(9),
               key(42, tween=True), key(54, y=-20, alpha=0))


def add_clips(file):
    level_up(file)
    items_gained(file)
    proclamation(file, "taskaccept", 50, "接受任务", SLATE, papers.scroll())
    proclamation(file, "taskfinish", 54, "任务完成", RED, badged(papers.scroll(), group(tokens.tick(), scale=2.2)))
