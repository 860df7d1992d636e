"""The home base: one long street, with each keeper's house behind the spot where he or she stands."""

from functools import partial

from . import houses, plants, props, seasons, terrain, works
from .houses import BRICK, CLAY_TILE, GLAZE, MUD
from .pen import Region, band, corners, smooth, spread
from .scene import Scene

WIDTH = 2500
STREET = Region(corners(0, 392, WIDTH, 585))
# The people of the base are half as tall again as those of the areas.
SCALE = 1.55
PETALS = ("#f4a3b8", "#fbd0d8")

# Its keeper's name plate hangs where a house would have its signboard.
NO_SIGN = ""


def _behind_the_wall(scene):
    for x, thing in ((520, houses.house(150, MUD)), (880, houses.cottage()), (1590, houses.house(140, BRICK)),
                     (1990, houses.house(150))):
        scene.put(thing, x, 288, 0.95)
    scene.scatter([plants.tree, plants.tree, plants.poplar, plants.fir], (0, 250, WIDTH, 256), 70, (0.6, 0.9))
    for x in spread(150, WIDTH - 150, 440):
        scene.put(works.yard_wall(360), x, 332, 1.25)
    for x, make in ((30, plants.pine), (540, plants.tree), (880, plants.willow), (1130, plants.peach),
                    (1600, partial(plants.tree, "#e0b23e")), (2030, plants.peach)):
        scene.put(make(), x, 346, 1.6)


def _street_front(scene):
    for x, y, thing in (
            (170, 366, houses.pagoda(4)),
            (385, 360, houses.shop(NO_SIGN, props.POST, "#4f8058", 130)),
            (700, 362, houses.shop(NO_SIGN, props.GROCERIES, "#d09a34", 160, roof=CLAY_TILE)),
            (1010, 364, houses.tent("#ebe5d0", "#3f9a58")),
            (1363, 356, houses.hall(NO_SIGN, 200, GLAZE)),
            (1770, 360, houses.shop(NO_SIGN, props.WEAPONS, "#55683c", 150)),
            (2222, 362, houses.shop(NO_SIGN, props.LIQUOR, width=170, upstairs=True))):
        scene.put(thing, x, y, SCALE)
    for x, y, thing in (
            (530, 378, props.notice_board()), (860, 380, props.crates()), (1140, 360, works.flagpole()),
            (1580, 360, works.flagpole()), (1615, 382, props.rifle_rack()), (1965, 372, props.forge()),
            (2075, 384, props.jars()), (2372, 378, houses.banner("酒")), (2462, 372, works.watchtower()),
            (70, 384, plants.rock()), (278, 382, plants.bush(bloom="#fbd0d8")), (1150, 386, works.sandbags(3))):
        scene.put(thing, x, y, 1.3)
    terrain.bunting(scene, (812, 182), (1140, 176))
    terrain.smoke(scene, 1924, 244, 1.5)


def _foreground(scene):
    for x, thing in ((250, works.fence(150)), (560, props.millstone()), (900, works.sandbags()),
                     (1040, props.crates("#7c8050")),
                     (1290, props.cart()), (1500, works.fence(170)), (1790, works.sandbags()), (1930, props.woodpile()),
                     (2170, props.table()), (2310, props.jars())):
        scene.put(thing, x, 592 + thing.height * 1.3, 1.3)
    scene.scatter([plants.bush, partial(plants.bush, bloom="#fff0c8"), plants.bush, plants.rock],
                  (0, 650, WIDTH, 680), 70, (1.2, 1.7))


def home_base():
    scene = Scene("base", seasons.SUMMER, [STREET], WIDTH)
    terrain.backdrop(scene, 235, 165, sun=860)
    terrain.birds(scene, 640, 80)
    terrain.birds(scene, 1800, 70)
    verge = smooth([(x, 588 + i % 2 * 12) for i, x in enumerate(spread(WIDTH + 30, -30, 170))])
    terrain.bare_earth(scene, [(-30, 350), (WIDTH + 30, 350), *verge])
    terrain.paving(scene, Region(band(smooth([(-40, 500), (600, 486), (1363, 496), (2000, 488), (WIDTH + 60, 510)]),
                                      110)),
                   size=42)
    for x, half in ((170, 50), (700, 70), (1363, 170), (1770, 70), (2222, 90)):
        terrain.paving(scene, Region(corners(x - half, 379, x + half, 427)), size=42)
    terrain.roundel(scene, 1363, 486, 190)
    for x, colours in ((1130, PETALS), (1620, plants.FLAMES[1::2]), (2030, PETALS)):
        terrain.fallen(scene, x, 404, colours)
    _behind_the_wall(scene)
    _street_front(scene)
    _foreground(scene)
    terrain.overgrow(scene)
    return scene
