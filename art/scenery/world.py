"""The world map: the valley of the Qinglan river, and the clip that holds a button for each place on it."""

from random import uniform

from kit.clip import ClipFile, key, play, stop
from kit.ornaments import glow, ribbon, star
from kit.palette import BRASS, INK, KHAKI, PAPER, RED, dark, light
from kit.svg import circle, ellipse, group, radial, rect, text

from . import houses, markers, plants, props, seasons, terrain, works
from .houses import BRICK, GLAZE, MUD
from .pen import Region, band, between, blob, corners, smooth, spread, stamp, stroke, wash
from .scene import HEIGHT, WIDTH, Layer, Scene, Thing

# Where the figure stands for each map; the client has the same table.
SPOTS = {2: (1019, 364), 3: (934, 164), 4: (840, 255), 5: (788, 135), 6: (876, 392), 7: (503, 323), 8: (666, 393),
         9: (528, 524), 10: (755, 486), 11: (312, 390), 12: (383, 255), 13: (719, 289), 14: (358, 513)}
ROADS = ((2, 3), (3, 4), (3, 5), (4, 5), (4, 6), (2, 6), (4, 13), (6, 8), (6, 10), (7, 8), (8, 13), (7, 13), (8, 9),
         (9, 10), (7, 12), (7, 11), (11, 12), (11, 14), (9, 14))
RIVER = ((500, -20), (560, 90), (520, 200), (565, 300), (585, 400), (635, 480), (640, 570), (720, 680))


def _shrunk(thing, scale):
    return thing._replace(shapes=group(thing.shapes, scale=scale))


def _emblem(map_id):
    """A place in little: what stands at its left, at its right and in its middle."""
    left, right, middle = {
        2: lambda: (works.flagpole(), houses.tent(), houses.hall("指挥部", 130, GLAZE)),
        3: lambda: (plants.peach(), plants.peach(), houses.cottage()),
        4: lambda: (props.haystack(), plants.poplar("#c4b848"), houses.house(130, MUD)),
        5: lambda: (props.drying_rack(), houses.stall(), houses.shop("布庄", props.CLOTH, width=120, upstairs=True)),
        6: lambda: (plants.walnut(), props.well(), houses.house(130, BRICK)),
        7: lambda: (plants.willow(), works.blockhouse(), _shrunk(works.bridge(), (0.6, 0.9))),
        8: lambda: (plants.reeds(), props.boat(True), houses.stilt_hut()),
        9: lambda: (plants.jujube(), plants.jujube(), works.yard_gate("萧家庄")),
        10: lambda: (works.blockhouse(MUD), works.blockhouse(MUD), works.rampart(130, MUD)),
        11: lambda: (works.spoil_heap(), works.chimney(), works.headframe()),
        12: lambda: (plants.maple(), plants.maple(), houses.tent("#ebe5d0", "#3f9a58")),
        13: lambda: (plants.pine(), works.watchtower(), works.timber_gate("清风寨")),
        14: lambda: (plants.snowy_fir(), plants.snowy_fir(), _shrunk(works.gate_tower("鸡鸣关", snowy=True), 0.76)),
    }[map_id]()
    return group(group(left.shapes, at=(-78, -14)), group(right.shapes, at=(78, -14)), middle.shapes, at=(0, -4),
                 scale=0.42)


def _clearing():
    return ellipse(0, -2, 52, 19, "#e8d5a0", "#8a6c40", 1.4)


def _peak(colour="#8f9a78", snowy=False):
    height, half = uniform(70, 100), uniform(50, 66)
    top, spine = (uniform(-8, 8), -height), [(half * 0.2, 4), (-3, -height * 0.36), (7, -height * 0.64)]
    left = [(-half, 0), (-half * 0.56, -height * 0.44), (-half * 0.42, -height * 0.46), (-half * 0.24, -height * 0.76)]
    right = [(half * 0.28, -height * 0.7), (half * 0.46, -height * 0.6), (half, 0)]
    cap = [left[3], top, right[0], (8, -height * 0.6), (1, -height * 0.7), (-7, -height * 0.6)]
    return Thing([wash([*left, top, *right, spine[0]], colour), wash(cap, plants.SNOW if snowy else light(colour)),
                  wash([top, *right, *spine], "#2f3c58", 0.3), stroke([*left, top, *right], pen=1.5),
                  stroke(f"M{-half * 0.3:.0f} {-height * 0.4:.0f}l-7 16m16-8l-5 14", dark(colour), 1)], half * 1.5,
                 height * 0.8)


def _road(start, end):
    middle = between(start, end, 0.5)
    return smooth([start, (middle[0] + uniform(-14, 14), middle[1] + uniform(8, 18)), end])


def _frame():
    ticks = stamp([(x, y) for x in spread(50, WIDTH - 100, 100) for y in (5, HEIGHT - 10)], "h50v5h-50z")
    return [rect(0, 0, WIDTH, HEIGHT, radial((0.7, "#5a3c1c", 0), (1, "#5a3c1c", 0.2)), None),
            rect(5, 5, WIDTH - 10, HEIGHT - 10, None, PAPER, 12), wash(ticks, INK),
            rect(10, 10, WIDTH - 20, HEIGHT - 20, None, INK, 1.5), rect(4, 4, WIDTH - 8, HEIGHT - 8, None, INK, 1.5),
            circle(1150, 470, 36, PAPER, INK, 1.5), circle(1150, 470, 30, None, KHAKI, 2),
            star(1150, 470, 42, RED, 1.2, 4, 0.24), text(1150, 422, "北", 17, INK),
            [text(x, y, word, 17, "#24505c") for word, x, y in (("青", 546, 142), ("岚", 532, 172), ("河", 521, 204))]]


def valley():
    clearings = [Region(corners(x - 48, y - 48, x + 48, y + 30)) for x, y in SPOTS.values()]
    scene = Scene("world", seasons.SUMMER._replace(turf="#b9c07a", flowers=()), clearings)
    terrain.turf(scene)
    for x, y, rx, ry, colour in ((230, 560, 300, 130, "#eef2f2"), (250, 370, 170, 70, "#a8a088"),
                                 (340, 220, 170, 80, "#d9b060"),
                                 (790, 510, 170, 70, "#dcc084"), (930, 150, 130, 60, "#ecc8b8")):
        scene.paint(Layer.TURF, [wash(blob(x, y, rx * size, ry * size), colour, 0.45) for size in (1, 0.8)])
    terrain.water(scene, band(smooth(RIVER), 32, 2))
    terrain.pond(scene, 640, 400, 76, 40)
    terrain.pond(scene, 1000, 540, 84, 26)
    for x, y in ((890, 290), (930, 440), (640, 170), (420, 410)):
        terrain.crops(scene, [(x, y), (x + 64, y), (x + 72, y + 34), (x - 8, y + 34)], soil="#c4a45c")
    terrain.railway(scene, (-20, 330), (130, 350), (270, 392), gauge=6)
    for start, end in ROADS:
        curve = _road(SPOTS[start], SPOTS[end])
        scene.paint(Layer.FLOOR, stroke(curve, "#8a6c40", 10), stroke(curve, "#f2e0ac", 7.5),
                    stroke(curve, RED, 1.6, stroke_dasharray="3 5"))
        scene.ways.append(Region(band(curve, 16)))
    # A place is shut off by wire until it opens and its button covers that.
    scene.paint(Layer.FLOOR, [group(_clearing(), group(works.barricade().shapes, at=(0, 6), scale=0.55), at=spot)
                              for spot in SPOTS.values()])
    scene.scatter([lambda: _peak("#9aa4b8", True)], (20, 480, 290, 680), 80)
    scene.scatter([lambda: _peak("#a89878")], (10, 100, 260, 290), 84)
    for box in ((300, 60, 470, 150), (640, 60, 1250, 70), (1090, 120, 1260, 340), (820, 660, 1260, 680)):
        scene.scatter([_peak], box, 84, (0.75, 1.1))
    for makers, box in (([plants.peach], (880, 100, 1060, 240)), ([plants.maple], (270, 170, 480, 310)),
                        ([plants.snowy_fir], (200, 450, 440, 640)), ([plants.fir, plants.pine], (600, 100, 760, 330)),
                        ([plants.jujube], (450, 450, 600, 640)), ([plants.tree, plants.fir], (720, 550, 920, 610)),
                        ([plants.tree], (940, 280, 1100, 520))):
        scene.scatter(makers, box, 50, (0.26, 0.38))
    scene.paint(Layer.AIR, [terrain.cloud(*cloud) for cloud in ((150, 190, 60), (400, 70, 46), (1160, 230, 56))],
                _frame())
    return scene


def _button(map_id, name):
    half = len(name) * 8.5 + 12
    plate = [rect(-half, 8, half * 2, 25, RED if map_id == 2 else "#3a3226", INK, 1.5, 6),
             rect(2.5 - half, 10.5, half * 2 - 5, 20, None, BRASS, 1, 4), text(0, 26.5, name, 17, "#fff2c8")]
    # The main screen's row of buttons would cover a name that hangs below the southernmost towns.
    lift = max(0, SPOTS[map_id][1] - 494)
    return [_clearing(), _emblem(map_id), group(plate, at=(0, -lift))]


def _add_price_arrow(file):
    """Drops onto a town that buys a caravan's goods, with a tag for the price."""
    file.clip("PriceTag").layer(file.part(rect(-42, -14, 84, 28, "#2f2a22", BRASS, 2, 8)))
    arrow = file.part(markers.arrow())

    def drop(y):
        bounces = ((2, -30), (14, 0), (24, -12), (34, 0), (44, -5))
        return [*(key(frame, y=y + lift, tween=True) for frame, lift in bounces), key(55, y=y)]

    file.clip("PriceArrow", 55).on(1, stop()).on(55, stop()).layer(arrow, *drop(0)).child("shoujia", "PriceTag",
                                                                                          *drop(-34))


def _add_newest_marker(file):
    """Calls attention to the town that opened last."""
    ripple = file.part(ellipse(0, 0, 62, 24, None, markers.GOLD, 4))
    label = file.part(glow(0, 0, 44, "#ffe89a"), ribbon(0, 0, 84, 24), text(0, 5, "推荐", 16, PAPER))
    marker = file.clip("NewestMarker", 53, 2).on(1, stop()).on(53, play(2))
    marker.layer(ripple, key(2, scale=0.6, tween=True), key(53, scale=1.2, alpha=0.05))
    marker.layer(label, key(2, y=-72, tween=True), key(27, y=-80, tween=True), key(53, y=-72))


def buttons(names):
    file = ClipFile()
    _add_price_arrow(file)
    _add_newest_marker(file)
    world = file.clip("MyMCIsWordMap")
    for map_id, (x, y) in SPOTS.items():
        file.clip(f"Place{map_id}").layer(file.part(_button(map_id, names[map_id])))
        world.child(f"map{map_id - 1}", f"Place{map_id}", key(1, x, y))
    for map_id, (x, y) in SPOTS.items():
        world.child(f"tui{map_id}", "NewestMarker", key(1, x, y)).child(f"jian{map_id}", "PriceArrow",
                                                                        key(1, x, y - 36))
    return file
