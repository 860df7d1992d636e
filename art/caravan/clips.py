"""What moves on the slot list."""

from kit import frames, tokens
from kit.clip import ClipFile, key, play, send, stop
from kit.ornaments import glow, sparkle
from kit.palette import BRASS, GUNMETAL, INK, KHAKI, OLIVE, PAPER, RED, STEEL, dark
from kit.props.paint import ARMY, GLASS, crease
from kit.svg import circle, group, line, path, rect


ROAD_END = 318
# A loop drives the lorry this far along the road, at a pixel a frame: the road's marks, spaced by it or by half of it,
# stand where they started, and its wheels, as round as that, turn twice.
DRIVE = 48
LORRY_AT, PARKED_AT = 150, 262


def lorry():
    """A small covered lorry in side view, facing right; its origin lies on the road between its wheels. Its wings
    cover the tops of the wheels, which the road clip turns beneath it."""
    return [path("M-20 0V-6q0-3 3-3H3V0z", KHAKI, pen=1.1), crease("M-13-8.4V-.5M-6-8.4V-.5", KHAKI, 0.8),
            path("M3 0V-7h6.5l3.5 4l2.5 1V0z", ARMY, pen=1.1), path("M5-5.8h3.8l2.6 2.8H5z", GLASS, pen=0.7),
            rect(-21, -0.5, 37, 2.6, GUNMETAL, INK, 1, 1), circle(15.2, -1.4, 0.9, BRASS, pen=0.5),
            path("M-16.5 2.1a4.6 4.6 0 0 1 9 0zM3.5 2.1a4.6 4.6 0 0 1 9 0z", dark(ARMY), pen=0.9)]


def wheel(radius):
    """Three light spokes, so that a turn of 45 degrees a pose reads forward."""
    spokes = [line([(0, -1.3), (0, -radius + 0.9)], "#d9d2bf", 0.9, transform=f"rotate({angle})")
              for angle in (0, 120, 240)]
    return [circle(0, 0, radius, GUNMETAL, pen=1), spokes, circle(0, 0, 1.2, STEEL, pen=0.5)]


def faded(x, inner=10, outer=304, ramp=16):
    """How much of a mark shows at x: it comes in and goes out within the road's ends."""
    return max(0.0, min(1.0, (x - inner) / ramp, (outer - x) / ramp))


def scrolling(clip, part, starts, y, first, last):
    """Marks that pass backwards under the lorry by a drive in each loop, each fading in and out near the ends. Each
    gets a key wherever its fade changes, so that its glide between keys is exact."""
    for start in starts:
        frames = {first, last}
        for edge in (10, 26, 288, 304):
            if start - DRIVE < edge < start:
                frames.add(first + round((start - edge) / DRIVE * (last - first)))
        keys = [key(1, start, y, alpha=faded(start))]
        for frame in sorted(frames):
            x = start - DRIVE * (frame - first) / (last - first)
            keys.append(key(frame, x, y, alpha=faded(x), tween=frame != last))
        clip.layer(part, *keys)


def goods_road(file, name):
    """A covered lorry on a country road: while the caravan is under way its wheels turn, it rocks and puffs, and the
    road's marks and the grass of its far side run past, in a seamless loop; nothing on it travels from one end to the
    other, which would read as the trip's progress. At rest it stands parked by a flag at the road's end: it has
    arrived."""
    first, last = 2, 2 + DRIVE
    radius = DRIVE / 2 / (2 * 3.14159265)
    file.clip("Lorry").layer(file.part(lorry()))
    clip = file.clip(name, last, 3).label("run", first).on(1, stop()).on(last, play(first))
    clip.layer(file.part(rect(0, 1, ROAD_END, 8, "#9a8456", INK, 1.2, 3.5),
                         path(f"M3.5 7.4H{ROAD_END - 3.5}", None, dark("#9a8456", 0.3), 1.2)))
    tuft = file.part(path("M-4 1.4l1.2-4.6l1.3 3.4l1.5-5l1.4 4.8l1.4-3.6l1.2 5z", OLIVE, INK, 0.7))
    scrolling(clip, tuft, range(30, ROAD_END + DRIVE, DRIVE), 0, first, last)
    dash = file.part(rect(-5, -0.8, 10, 1.6, PAPER, None, 0, 0.8))
    scrolling(clip, dash, range(16, ROAD_END + DRIVE, DRIVE // 2), 4.6, first, last)

    # A puff of exhaust every half loop, which drifts back and thins away as the next comes.
    puff = file.part(circle(0, 0, 2.2, "#ddd5c2", INK, 0.7))
    tail = LORRY_AT - 22
    for born in (first, first + DRIVE // 2):
        clip.layer(puff, key(1, alpha=0), key(born, tail, -1, scale=0.7, alpha=0.9, tween=True),
                   key(born + DRIVE // 2, tail - 14, -5, scale=1.7, alpha=0))
    for at in (-12.5, 8):
        clip.layer(file.part(wheel(radius)), key(1, PARKED_AT + at, 3.2), key(first, LORRY_AT + at, 3.2, tween=True),
                   key(last, LORRY_AT + at, 3.2, rotation=720))
    clip.layer(file.part(line([(306, 4), (306, -11)], INK, 1.2), path("M306.6-11l8 2.6l-8 2.6z", RED, INK, 0.8)),
               key(1), key(first, alpha=0))
    bumps = [key(frame, LORRY_AT, -1 if (frame - first) % (DRIVE // 2) else 0, tween=True)
             for frame in range(first, last, DRIVE // 4)]
    clip.child("lorry", "Lorry", key(1, PARKED_AT), *bumps, key(last, LORRY_AT))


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
