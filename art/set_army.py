"""The set-army screen: its two grounds, their cells, and the hand that shows a newcomer how to drag."""

import random

from figures import cast, motion
from figures.ink import placed
from kit import tokens
from kit.clip import ClipFile, key, send, stop
from kit.lettering import inscription
from kit.ornaments import medallion, ribbon
from kit.palette import BRASS, INK, KHAKI, OLIVE, PAPER, RED, SKIN, SLATE, WOOD, dark, light, mix
from kit.props import ordnance
from kit.svg import circle, ellipse, group, line, linear, path, polygon, rect
from scenery import plants, props, works

WIDTH, HEIGHT = 552, 496
GRASS = "#7f9450"
EARTH = mix(KHAKI, WOOD, 0.3)


def stand(thing, x, y, scale=0.7):
    return group(thing.shapes, at=(x, y), scale=scale)


def soldier(troop, x, y, faces):
    pose = motion.walk(motion.CARRIES[troop.use])(0.25)
    return [ellipse(x, y, 18, 5, INK, None, fill_opacity=0.25),
            group(placed(troop.draw(pose), scale=0.8), at=(x, y), scale=(faces, 1))]


def ground(seed, *shapes):
    """A meadow in a frame, with a dark band along the top for the hint."""
    chance = random.Random(seed)
    spots = [(chance.randint(12, WIDTH - 20), chance.randint(48, HEIGHT - 8)) for _ in range(120)]
    return [rect(0, 0, WIDTH, HEIGHT, linear(dark(GRASS, 0.15), GRASS), None),
            [path(f"M{x} {y}l-2-6M{x + 3} {y}v-8M{x + 6} {y}l3-6", None, dark(GRASS, 0.22), 1.5) for x, y in spots],
            shapes, rect(0, 0, WIDTH, 34, INK, None, fill_opacity=0.7),
            rect(1.5, 1.5, WIDTH - 3, HEIGHT - 3, None, INK, 3)]


def pointer(x, y, colour, faces):
    """A staff map's arrow, pointing the way that a side advances."""
    corners = [(-24, -6), (4, -6), (4, -14), (24, 0), (4, 14), (4, 6), (-24, 6)]
    return group(polygon(corners, colour, pen=1.5), at=(x, y), scale=(faces, 1))


def drill_ground():
    yard = polygon([(112, 68), (536, 68), (446, 488), (12, 488)], EARTH, dark(EARTH, 0.2), 3)
    files = [inscription(x, 54, name, 17, PAPER) for x, name in ((216, "后排"), (356, "中排"), (496, "前排"))]
    return ground(1, yard, files, stand(works.flagpole(), 34, 160, 0.75), stand(props.crates(), 42, 214, 0.6),
                  stand(plants.bush(), 28, 292, 0.55), stand(props.target(), 520, 330, 0.65),
                  stand(works.sandbags(3), 508, 392, 0.6), pointer(506, 432, RED, 1),
                  inscription(504, 466, "敌军", 18, PAPER))


def minefield():
    road = path("M0 150Q40 80 90 68H466Q520 80 552 150V420Q520 480 466 488H90Q40 480 0 420z", EARTH, dark(EARTH, 0.2), 3)
    friends = [soldier(cast.HERO_TROOPS[n], 30, y, 1) for n, y in ((0, 230), (2, 312), (1, 394))]
    foes = [soldier(cast.RAW_FOE, 522, y, -1) for y in (230, 312, 394)]
    return ground(2, road, friends, foes, inscription(36, 56, "我军", 18, PAPER), pointer(36, 88, light(SLATE), 1),
                  inscription(516, 56, "敌军", 18, PAPER), pointer(516, 88, RED, -1),
                  stand(works.sandbags(3), 38, 478, 0.55), stand(plants.bush(), 520, 482, 0.55))


def slab(margin):
    """The outline of a formation cell, seen at a slant."""
    return [(20 + margin, 8 + margin), (133 - margin * 1.3, 8 + margin), (116 - margin, 74 - margin),
            (3 + margin * 1.3, 74 - margin)]


def cell():
    return [group(polygon(slab(0), dark(OLIVE, 0.4)), at=(0, 5)), polygon(slab(0), linear(light(OLIVE, 0.12), OLIVE)),
            polygon(slab(6), None, light(KHAKI), 1.5, stroke_opacity=0.55, stroke_dasharray="7 5")]


def buy_mark():
    plus = [line(stroke, PAPER, 3) for stroke in ([(81, 52), (91, 52)], [(86, 47), (86, 57)])]
    return [medallion(68, 40, 23, SLATE), group(tokens.lock(), at=(68, 39)), circle(86, 52, 10, "#4f9a3a"), plus]


def pit():
    return [rect(2, 2, 94, 76, dark(EARTH, 0.1), light(EARTH, 0.5), 1.5, radius=8, stroke_dasharray="7 5"),
            ellipse(49, 50, 35, 20, light(EARTH, 0.15), dark(EARTH, 0.4), 1.5),
            ellipse(49, 49, 27, 14, linear(dark(EARTH, 0.65), dark(EARTH, 0.35)), None),
            [circle(x, y, size, dark(EARTH, 0.3), None) for x, y, size in ((13, 66, 2.5), (84, 30, 2), (86, 67, 3))]]


def title():
    """The screen writes its title over it."""
    return [ribbon(150, 26, 290, 38)]


def hand():
    """It points at its origin."""
    palm = "M-4 2Q0-3 4 2V15Q9 12 11 17Q16 14 18 20Q24 18 25 24V34Q25 41 21 45H2Q-6 38-13 27Q-11 21-4 27z"
    return [path(palm, SKIN, pen=1.6), path("M4 15v8M11 17v7M18 20v6", None, dark(SKIN, 0.45), 1.2),
            rect(0, 44, 23, 9, SLATE, pen=1.6, radius=2), circle(18, 48.5, 1.8, BRASS, None)]


def drag_hand():
    file = ClipFile()
    # Held by the finger near its head, as a drag holds what it carries: it hangs below the tip, under the hand.
    recruit = placed(cast.RECRUIT.draw(motion.walk(motion.CARRIES[cast.RECRUIT.use])(0)), at=(-4, 49), scale=0.7)
    file.stills("load", {"hero": recruit, "mine": group(ordnance.ball_mine(), at=(-4, -14), scale=0.65)})
    clip = file.clip("dragHandMC", frames=24).label("_start0", 1).label("_end0", 17)
    clip.on(16, stop(), send("startDrag")).on(24, stop(), send("endDrag"))
    clip.layer(file.part(circle(0, 0, 16, None, tokens.GOLD, 3)),
               key(1, alpha=0), key(8, scale=0.3, tween=True), key(15, scale=1.2, alpha=0.5), key(16, alpha=0))
    clip.child("mc", "load", key(1, alpha=0), key(16, alpha=0.85), key(24, alpha=0))
    clip.layer(file.part(hand()), key(1, x=8, y=10, scale=1.15, tween=True), key(10, scale=0.92),
               key(17, scale=0.92, tween=True), key(24, x=8, y=10, scale=1.15))
    return file


def build(out):
    out.picture("images/army/drillGround", WIDTH, HEIGHT, drill_ground())
    out.picture("images/army/minefield", WIDTH, HEIGHT, minefield())
    out.picture("images/army/cell", 136, 82, cell())
    out.picture("images/army/buyMark", 136, 82, buy_mark())
    out.picture("images/army/pit", 98, 80, pit())
    out.picture("images/army/title", 300, 60, title())
    out.clips("assets/builtin/dragHandMC", drag_hand())
