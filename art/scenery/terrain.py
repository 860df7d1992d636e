"""Sky, hills, ground, roads, water and fields: what is painted flat, under the things of a scene."""

from random import choice, uniform

from kit.ornaments import glow
from kit.palette import PAPER, dark, light, mix
from kit.svg import circle, linear, rect

from .houses import STRAW, TIMBER
from .pen import (SHADE, Region, band, beside, between, blob, corners, crest, dots, oval, pole, ring, scalloped, shape,
                  smooth, spot, spread, sprinkle, stamp, stroke, trace, wash)
from .plants import SNOW
from .scene import HEIGHT, Layer

TUFT = "m-4 0l-2-6l4 4l2-7l2 7l4-4l-2 6z"
WEED = "m-4 0q-3-7-9-9q7-1 10 5q-2-8-5-11q6 3 8 9q1-8 4-12q1 6-1 13q4-6 10-6q-6 4-8 11z"
WATER = "#62a5ac"


def cloud(x, y, size, colour="#fffaf0", opacity=0.85):
    return wash(f"M{x - size} {y}" + "".join(f"a{size * r:.1f} {size * r:.1f} 0 0 1 {size * dx:.1f} {size * dy:.1f}"
                                             for r, dx, dy in ((0.26, 0.4, -0.18), (0.36, 0.66, -0.14),
                                                               (0.28, 0.5, 0.14), (0.28, 0.44, 0.18))) + "z",
                colour, opacity)


def mountain(x, y, half, height, colour, haze, snowy=False):
    """A peak with a shaded flank, whose foot is lost in the haze."""
    def flank(side):
        return [(x + side * half * t * uniform(0.85, 1.1), y - height * (1 - t) ** 1.25 * uniform(0.92, 1.1))
                for t in (0.14, 0.3, 0.46, 0.7, 1)]
    left, right, top = flank(-1), flank(1), (x, y - height)
    spine = [(x + half * 0.2, y), (x - half * 0.04, y - height * 0.35), (x + half * 0.07, y - height * 0.66)]
    cap = [left[1], left[0], top, right[0], right[1], (x + half * 0.12, y - height * 0.72), (x, y - height * 0.56),
           (x - half * 0.12, y - height * 0.7)]
    return [wash([*left[::-1], top, *right], linear(colour, mix(colour, haze, 0.7))), snowy and wash(cap, SNOW),
            wash([top, *right, *spine], linear((0, "#2f3c58", 0.3), (1, "#2f3c58", 0.02)))]


def backdrop(scene, horizon=120, peaks=85, sun=820, snowy=False):
    """Sky, two ranges of mountains and a wooded ridge, above grassy ground."""
    season, width = scene.season, scene.width
    ranges = [mountain(x + uniform(-40, 40), horizon, uniform(1.3, 1.9) * peaks, peaks * rise * uniform(0.7, 1.1),
                       mix(season.hills, season.haze, fade), season.haze, snowy)
              for rise, fade in ((1.1, 0.45), (0.75, 0.12)) for x in spread(0, width, peaks * 1.9)]
    woods = [(x, horizon - uniform(4, 17)) for x in spread(-20, width + 20, 17)]
    scene.paint(Layer.SKY, rect(0, 0, width, horizon + 20, linear(season.sky, season.haze), None),
                glow(sun, horizon * 0.33, 110, "#fff3c4"), circle(sun, horizon * 0.33, 21, "#fff6d8", None),
                [cloud(x + uniform(-70, 70), uniform(0.16, 0.5) * horizon, uniform(34, 66))
                 for x in spread(0, width, 230)],
                ranges, [wash(piece, mix(season.hills, season.turf, 0.3)) for piece in crest(woods, horizon + 30)])
    turf(scene, horizon)


def turf(scene, horizon=-20):
    season, width = scene.season, scene.width
    colour = season.turf
    edge = smooth([(x, horizon + uniform(-5, 7)) for x in spread(-20, width + 20, 160)])
    ground = Region(corners(0, horizon + 24, width, HEIGHT))
    scene.paint(Layer.TURF, wash([*edge, (width + 20, HEIGHT), (-20, HEIGHT)],
                                 linear(mix(colour, season.haze, 0.4), (0.3, colour), mix(colour, "#3c5c58", 0.22))))
    # Bare earth is laid later, and what it hides whole is left out.
    for tone in (mix(colour, dark(season.hills), 0.4), mix(colour, light(season.haze), 0.4)):
        patches = [((x, y), rx * 1.3, blob(x, y, rx, uniform(10, 24), 0.3))
                   for x, y in ground.random_points(150) for rx in [uniform(40, 110)]]
        scene.paint(Layer.TURF, scene.on_turf(patches, lambda shown, tone=tone: [wash(outline, tone, 0.36)
                                                                                 for _, _, outline in shown]),
                    scene.on_turf([(point, 8) for point in ground.random_points(46)],
                                  lambda shown, tone=tone: wash(stamp([point for point, _ in shown], TUFT),
                                                                mix(tone, season.hills, 0.15))))
    for bloom in season.flowers:
        beds = ground.random_points(190)
        heads = [(point, 3) for bed in beds for point in sprinkle(*bed, 26, 9, 7)]
        scene.paint(Layer.TURF, scene.on_turf(heads, lambda shown, bloom=bloom: dots([point for point, _ in shown],
                                                                                     bloom, 1.9)))


def bare_earth(scene, outline):
    """Trodden ground. Its verge lies in a layer below, so that roads and yards run into each other."""
    season, region = scene.season, Region(outline)
    scene.paint(Layer.VERGE, wash([(x, y - 3) for x, y in outline], dark(season.earth, 0.22)))
    scene.earth.append(region)
    scene.paint(Layer.EARTH, wash(outline, season.earth))
    pebbles = region.random_points(58)
    scene.paint(Layer.MARKS, wash(stamp(region.random_points(64), spot(17, 3.5)), light(season.earth, 0.5), 0.4),
                stroke(stamp(region.random_points(44), "h7m4 0h2"), dark(season.earth, 0.16), 1.2),
                wash(stamp(pebbles, "m1 1" + spot(4, 2.2)), dark(season.earth, 0.3)),
                wash(stamp(pebbles, spot(3.4, 2.2)), light(season.earth, 0.45)))
    return region


def _way(scene, curve, width):
    scene.ways.append(Region(band(curve, width + 34)))


def road(scene, *points, width=62):
    curve = smooth(points)
    bare_earth(scene, band(curve, width, 2.5))
    for x, y in (curve[0], curve[-1]):
        bare_earth(scene, blob(x, y, width * 0.52, width * 0.44, 0.04))
    scene.paint(Layer.MARKS, [stroke(beside(curve, side * width * 0.19, 0.6), dark(scene.season.earth, 0.3), 2.6, 0.35,
                                     stroke_dasharray="70 16 34 22") for side in (-1, 1)])
    _way(scene, curve, width)


def yard(scene, x, y, rx, ry):
    return bare_earth(scene, blob(x, y, rx, ry, 0.09, 22))


def paving(scene, region, colour="#d4c9b0", size=34):
    """Flagstones, a few of them missing."""
    rows = spread(region.top, region.bottom, size * 0.36)
    stones = [(x, y) for y in rows for x in range(int(region.left + uniform(0, size)), int(region.right), size)
              if (x, y) in region and uniform(0, 1) < 0.96]
    long, deep = size - 10, round(size * 0.36 - 6, 1)
    stone = f"m{-long / 2} {-deep / 2 - 2}h{long}q4 0 3 2l-2 {deep}q-1 2-4 2h{-long}q-4 0-3-2l2 {-deep}q1-2 4-2"
    tones = {tone: [] for tone in (colour, light(colour, 0.16), dark(colour, 0.04), mix(colour, "#d8b888", 0.3))}
    for place in stones:
        tones[choice(list(tones))].append(place)
    scene.paint(Layer.FLOOR, wash(stamp(stones, "m.6 1.4" + stone), dark(colour, 0.3)),
                [wash(stamp(places, stone), tone) for tone, places in tones.items()])


def stepping_stones(scene, *points):
    stones = [(x + uniform(-5, 5), y) for x, y in smooth(points, pitch=22)]
    scene.paint(Layer.FLOOR, shape(stamp(stones, spot(13, 5.5)), "#cfc8b4", "#857c68", 1.2))


def water(scene, outline, colour=WATER, shore=None):
    """`shore` is the part of the outline that has a bank, if not all of it."""
    region, bank = Region(outline), shore or trace(outline)
    scene.paint(Layer.BANK, stroke(bank, dark(scene.season.earth, 0.35), 19), stroke(bank, scene.season.earth, 16))
    depths = linear(light(colour, 0.3), (0.3, colour), dark(colour, 0.16))
    scene.paint(Layer.SHALLOWS, stroke(bank, light(colour, 0.6), 5))
    scene.paint(Layer.WATER, shape(outline, depths, None, fill_rule="evenodd"),
                stroke(stamp(region.random_points(52), "m-12 0h24"), dark(colour, 0.18), 2, 0.6),
                stroke(stamp(region.random_points(44), "m-9 0q4 3 9 0q4 3 9 0"), "#eefaf2", 1.3, 0.75))
    scene.soft.append(region)


def pond(scene, x, y, rx, ry, colour=WATER):
    water(scene, blob(x, y, rx, ry, 0.1), colour)


def puddle(scene, x, y, size=54):
    """Shallow enough to walk through."""
    outline = blob(x, y, size, size * 0.26, 0.24)
    scene.paint(Layer.FLOOR, shape(outline, mix(scene.season.sky, scene.season.turf, 0.3), scene.season.earth, 3),
                stroke(stamp(sprinkle(x, y, size * 0.5, size * 0.1, 3), "m-7 0h14"), "#eefaf2", 1.4),
                wash(stamp(outline[::5], TUFT), dark(scene.season.turf, 0.2)))


def fallen(scene, x, y, colours):
    """Leaves, petals or spilt coal."""
    scene.paint(Layer.FLOOR, [wash(stamp(sprinkle(x, y, 80, 22, 22), "q3-5 8-1q-3 4-8 1"), colour)
                              for colour in colours])


def roundel(scene, x, y, size):
    """Rings of stone let into a square."""
    rings = ((1, "#b3a68c"), (0.92, "#ddd2b6"), (0.62, "#b99c84"), (0.54, "#ddd2b6"), (0.2, "#b99c84"))
    joints = "".join(trace([between((x, y), rim, share) for share in (0.2, 1)], False)
                     for rim in ring(x, y, size, size * 0.38, 20, 0))
    scene.paint(Layer.FLOOR, [shape(stamp([(x, y)], spot(size * share, size * share * 0.38)), tone, "#9c9078", 1)
                              for share, tone in rings], stroke(joints, "#9c9078", 1))


def overgrow(scene):
    """The last touch: grass creeps over the edges of the bare earth, and weeds flower."""
    season = scene.season
    edges = [point for earth in scene.earth for point in earth.outline if uniform(0, 1) < 0.6
             and not any(point in other for other in scene.earth if other is not earth)]
    weeds = [point for point in scene.open_ground.random_points(105) if not any(point in earth
                                                                                for earth in scene.earth)]
    heads = [(x + dx, y + dy) for x, y in weeds[::2] for dx, dy in ((-8, -12), (1, -17), (9, -11))]
    scene.paint(Layer.MARKS, wash(stamp(edges[::2], "m0 1" + spot(9, 3.4)), season.turf),
                wash(stamp(edges[1::2], "m0 3" + TUFT), dark(season.turf, 0.14)),
                wash(stamp(weeds, "m2 0" + spot(13, 3)), SHADE, 0.13),
                wash(stamp(weeds, WEED), mix(season.turf, "#2c5a44", 0.42)),
                dots(heads, season.flowers[0], 2.8), dots(heads, season.flowers[-1], 1.2))


def ice(scene, x, y, rx, ry):
    scene.paint(Layer.FLOOR, shape(blob(x, y, rx, ry), "#bcd9ea", SNOW, 6),
                stroke(stamp(sprinkle(x, y, rx * 0.6, ry * 0.5, 7), "l16-7m-6 6l8-3"), SNOW, 1.5))


def boardwalk(scene, *points, width=52):
    curve = smooth(points, pitch=10)
    left, right = beside(curve, width / 2, 1.5), beside(curve, -width / 2, 1.5)
    planks = [trace([a, b, d, c]) for a, b, c, d in zip(left, right, left[1:], right[1:])]
    scene.paint(Layer.FLOOR, wash([(x + 4, y + 8) for x, y in left + right[::-1]], SHADE, 0.25),
                shape("".join(planks[::2]), "#c49c66", TIMBER, 1), shape("".join(planks[1::2]), "#b38a58", TIMBER, 1),
                pole(stamp(left[::5] + right[::5], "m0 5v-14"), TIMBER, 4))
    _way(scene, curve, width - 14)


def crops(scene, quad, colour="#e2bc48", soil="#9a7848", ears="#f8e08a"):
    """Rows of standing grain or greens within four corners, given clockwise from the top left."""
    rows = [shape(quad, soil, dark(soil, 0.3), 4)]
    for y in spread(quad[0][1] + 8, quad[3][1], 13):
        share = (y - quad[0][1]) / (quad[3][1] - quad[0][1])
        start, end = between(quad[0], quad[3], share), between(quad[1], quad[2], share)
        plants = [(x, y + uniform(-1.5, 1.5)) for x, y in
                  (between(start, end, t) for t in spread(0.03, 0.97, 9 / (end[0] - start[0])))]
        rows += [stroke([start, end], dark(soil, 0.35), 4),
                 wash(stamp(plants, "m-3 0l-4-13l5 6l2-11l2 11l5-6l-4 13z"), choice((colour, dark(colour, 0.08)))),
                 wash(stamp(plants, "m0-15q4-7 8 2q-4-1-8-2"), ears)]
    scene.paint(Layer.FLOOR, rows)
    scene.soft.append(Region(quad))


def greens(scene, quad):
    """A bed of cabbages."""
    heads = [between(between(quad[0], quad[3], down), between(quad[1], quad[2], down), across)
             for down in spread(0.14, 0.86, 0.24) for across in spread(0.06, 0.94, 0.1)]
    scene.paint(Layer.FLOOR, shape(quad, "#8a6a44", "#a98858", 7),
                shape(stamp(heads, spot(9, 5.5)), "#5c9a48", "#2f5a34", 1),
                shape(stamp(heads, "m0-3" + spot(5)), "#c4e08c", "#4a7c3c", 1))
    scene.soft.append(Region(quad))


def terraces(scene, x, y, rx, steps, colour="#5c8f45"):
    """A hill of tea hedges, `steps` high, whose foot curves down to `y`."""
    for step in range(steps):
        half, foot = rx * (1 - step / (steps + 0.6)), y - step * 21
        depth = half * 0.15
        centre = foot - depth
        hedge = [(x - half * t, centre - 13 + depth * (1 - t * t) ** 0.5) for t in spread(-0.98, 0.98, 11 / half)]
        scene.paint(Layer.FLOOR, shape(f"M{x - half} {centre - 12}v12a{half} {depth} 0 0 0 {half * 2} 0v-12z",
                                       "#a98356"),
                    oval(x, centre - 12, half, depth, light(scene.season.turf, 0.12), 1),
                    dots(hedge, dark(colour, 0.5), 8.6), dots([(a, b - 1.5) for a, b in hedge], colour, 7.2),
                    dots([(a - 2, b - 4.5) for a, b in hedge], light(colour, 0.3), 3.2))
        scene.soft.append(Region(blob(x, centre - 10, half + 6, depth + 14, 0)))


def railway(scene, *points, gauge=18):
    curve = smooth(points, pitch=15)
    sleepers = "".join(trace(ends, False) for ends in zip(beside(curve, gauge * 0.85), beside(curve, -gauge * 0.85)))
    rails = "".join(trace(beside(curve, side * gauge / 2), False) for side in (-1, 1))
    scene.paint(Layer.FLOOR, wash(band(curve, gauge * 2.3, 2), "#7f786e"), stroke(sleepers, "#5c4230", 5),
                stroke(rails, "#33302e", 4), stroke(rails, "#c4c8c8", 1.6))
    _way(scene, curve, 0)


def threshing_floor(scene, x, y):
    scene.paint(Layer.FLOOR, shape(blob(x, y, 150, 58, 0.01), "#eed9a4", "#b8935c", 3),
                wash(blob(x, y, 112, 40, 0.06), "#efc653"),
                [stroke(stamp([(x, y)], spot(r, r * 0.36)), "#d2a238", 1.6, stroke_dasharray="46 12")
                 for r in (28, 52, 76, 98)],
                stroke(stamp(sprinkle(x, y, 160, 62, 60), "l7-2"), dark(STRAW, 0.15), 1.2))


def mats(scene, x, y, *harvests):
    """Round trays on which a harvest dries."""
    for i, colour in enumerate(harvests):
        at = x + i * 46, y + i % 2 * 12
        scene.paint(Layer.FLOOR, oval(*at, 22, 10, "#d9bc7c", 1), oval(*at, 17, 7, colour, 0),
                    dots(sprinkle(*at, 14, 5, 9), light(colour, 0.35), 1.4))


def crater(scene, x, y, size=30):
    earth = scene.season.earth
    scene.paint(Layer.FLOOR, wash(ring(x, y, size * 1.4, size * 0.58, 22, 0.26), dark(earth, 0.3), 0.45),
                wash(blob(x, y, size, size * 0.38, 0.08), dark(earth, 0.42)),
                wash(blob(x + 2, y + 3, size * 0.76, size * 0.24, 0.08), dark(earth, 0.2)))


def smoke(scene, x, y, size=1, colour=PAPER):
    scene.paint(Layer.AIR, [wash(scalloped(ring(x + i * i * 3.4 * size, y - i * 11 * size, (5 + i * 3.4) * size,
                                                (4 + i * 2) * size, 7)), colour, 0.75 - i * 0.13) for i in range(5)])


def drifting(scene, colour, spacing=60):
    """Petals, leaves or snow in the air."""
    flakes = Region(corners(0, 0, scene.width, HEIGHT)).random_points(spacing)
    scene.paint(Layer.AIR, wash(stamp(flakes[::2], "q3-4 6-1q-2 4-6 1"), colour, 0.9),
                dots(flakes[1::2], colour, 1.5, 0.9))


def birds(scene, x, y):
    scene.paint(Layer.AIR, stroke(stamp(sprinkle(x, y, 56, 14, 5), "q4-4 7 1q3-5 7-1"), "#4a4650", 1.4))


def bunting(scene, start, end, colours=("#d2402e", "#f0c448", "#f4ead0", "#4d7fb0")):
    cord = smooth([start, between((start[0], start[1] + 20), (end[0], end[1] + 20), 0.5), end], pitch=19)
    scene.paint(Layer.AIR, stroke(cord), [shape(stamp(cord[1 + i:-1:len(colours)], "m-6 0h12l-6 15z"), colour, pen=0.8)
                                          for i, colour in enumerate(colours)])
