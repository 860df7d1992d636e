"""What moves on the slot list."""

from kit import frames, tokens
from kit.clip import ClipFile, key, play, send, stop
from kit.ornaments import glow, sparkle
from kit.palette import BRASS, INK, PAPER, RED, dark
from kit.svg import circle, group, path, rect


def goods_road(file, name):
    """A road whose markings run by while the caravan is under way, with the caravan's marker travelling it again and
    again. At rest the marker stands at the destination: the caravan has arrived."""
    start, end, cycle = 9, 309, 38
    road = file.part(rect(0, -9, 318, 18, "#8a7448", INK, 1.5, 9), circle(start, 0, 5, PAPER, pen=1.3),
                     circle(end, 0, 6, RED, pen=1.3))
    chevrons = file.part(path("".join(f"M{x} -4l5 4l-5 4" for x in range(20, 280, 24)), None, PAPER, 2))
    file.clip("RoadMarker").layer(file.part(circle(0, 0, 8, BRASS, pen=1.6), circle(0, 0, 3, INK)))
    clip = file.clip(name, 2 * cycle, 3).on(1, stop()).on(2 * cycle, play(2)).layer(road)
    clip.layer(chevrons, key(1), key(2, tween=True), key(cycle, x=24), key(cycle + 1, tween=True),
               key(2 * cycle, x=24))
    clip.child("marker", "RoadMarker", key(1, x=end), key(2, x=start, tween=True), key(2 * cycle, x=end))


def waiting_coins(file, name):
    """Hops beside the collect button."""
    coins = file.part(glow(0, 0, 26, "#ffe89a"), group(tokens.copper(), at=(-6, 4)), group(tokens.copper(), at=(6, -3)))
    clip = file.clip(name, 50, 2).on(1, stop()).on(50, play(2))
    clip.layer(coins, key(2, y=3, tween=True), key(26, y=-7, tween=True), key(50, y=3))


def spilled_gold(file, name):
    """A fountain of ingots and coins over the row that was settled."""
    clip = file.clip(name, 86, 2).on(86, stop(), send("yuanbaoend", "self"))
    pieces = file.part(tokens.gold()), file.part(tokens.copper()), file.part(sparkle(0, 0, 12))
    for index, reach in enumerate((-90, 60, -30, 90, -60, 20, -10, 45, -75)):
        start, x = 1 + index * 4, 110
        clip.layer(pieces[index % 3], key(start, x, 14, scale=0.5, tween=True),
                   key(start + 18, x + reach * 0.55, -44, scale=1.2, tween=True),
                   key(start + 40, x + reach, 24, scale=1.2, tween=True), key(start + 52, x + reach, 30, alpha=0))


def harvest(file, name):
    """One entry of a settlement; the game writes on its banner."""
    file.clip("Banner").layer(file.part(group(frames.card(290, 44, dark(RED, 0.3), BRASS), at=(-145, -22)),
                                        group(tokens.copper(), at=(-122, 0))))
    clip = file.clip(name, 73).on(1, stop()).on(13, send("xiayige", "self")).on(60, send("xiayige", "self"))
    clip.on(73, stop(), send("playend", "self"))
    clip.child("banner", "Banner", key(1, alpha=0), key(2, y=20, tween=True), key(13, y=-28, tween=True),
               key(60, y=-216, tween=True), key(73, y=-250, alpha=0.05))


def build_clips(out):
    for name, add in (("goodsRoad", goods_road), ("getMoney", waiting_coins), ("getYuanbao", spilled_gold),
                      ("shouhuo", harvest)):
        file = ClipFile()
        add(file, name)
        out.clips(f"assets/builtin/{name}", file)
