"""The twelve areas. Each is a clearing, where its people stand and its fights are fought, amid its own landmarks."""

from functools import partial

from . import houses, plants, props, seasons, terrain, works
from .houses import BRICK, CLAY_TILE, MUD, PLASTER
from .pen import corners, smooth, trace


def _surround(scene, tall, low, far=None):
    """Closes the clearing in: woods behind the landmarks, down both sides and along the front."""
    scene.scatter(far or tall, (0, 132, 1250, 140), 62, (0.5, 0.72))
    for left, right in ((-10, 70), (1180, 1270)):
        scene.scatter(tall, (left, 200, right, 640), 74)
        scene.scatter(low, (left, 200, right + 10, 640), 52)
    scene.scatter(tall, (0, 690, 1250, 700), 105)
    scene.scatter(low, (0, 186, 1250, 190), 58, (0.65, 0.95))
    scene.scatter(low, (0, 632, 1250, 662), 46)


def peach_ridge(scene):
    terrain.backdrop(scene)
    terrain.road(scene, (1290, 490), (1152, 483), (960, 452), (780, 400), (590, 420), (400, 372), (200, 420),
                 (-40, 400))
    terrain.road(scene, (780, 400), (740, 300), (760, 200), width=48)
    terrain.road(scene, (590, 420), (560, 530), (600, 690), width=52)
    terrain.yard(scene, 740, 226, 270, 42)
    terrain.stepping_stones(scene, (430, 206), (420, 270), (440, 335))
    terrain.mats(scene, 870, 236, "#d9482f", "#efc653")
    terrain.pond(scene, 330, 580, 125, 42)
    terrain.greens(scene, [(800, 560), (1010, 560), (1030, 625), (790, 625)])
    scene.put(houses.cottage(), 430, 186)
    scene.put(houses.house(160), 760, 188)
    scene.put(houses.cottage(120, PLASTER), 955, 182)
    scene.put(houses.pagoda(3), 1130, 128, 0.55)
    scene.put(houses.cottage(), 1150, 330)
    scene.put(works.fence(90), 548, 192)
    scene.put(props.jars(), 862, 194, 0.8)
    scene.put(props.well(), 1085, 200)
    scene.put(props.haystack(), 1120, 600)
    scene.put(props.fowl(), 720, 570)
    scene.put(plants.lotus(), 300, 590)
    for x, y, size in ((606, 172, 1.2), (290, 188, 1.25), (140, 250, 1.3), (100, 345, 1), (130, 620, 1.15)):
        scene.put(plants.peach(), x, y, size)
        terrain.fallen(scene, x + 20, y + 8, scene.season.flowers)
    _surround(scene, [plants.peach, plants.peach, plants.tree],
              [partial(plants.bush, bloom="#fbd0d8"), plants.bush, plants.rock])
    terrain.smoke(scene, 810, 66)
    terrain.drifting(scene, "#fbd0dc", 70)


def zhao_village(scene):
    terrain.backdrop(scene, peaks=60, sun=380)
    terrain.road(scene, (-40, 420), (170, 410), (380, 400), (680, 410), (900, 450), (1100, 430), (1290, 440))
    terrain.road(scene, (380, 400), (331, 502), (300, 690))
    terrain.yard(scene, 640, 270, 330, 84)
    terrain.threshing_floor(scene, 740, 282)
    terrain.mats(scene, 360, 246, "#efc653", "#d9482f", "#efc653")
    terrain.crops(scene, [(-10, 140), (270, 140), (190, 340), (-10, 340)])
    terrain.crops(scene, [(1000, 135), (1260, 135), (1260, 320), (1075, 320)])
    terrain.crops(scene, [(420, 560), (1260, 545), (1260, 660), (390, 660)])
    terrain.crops(scene, [(-10, 510), (230, 510), (215, 660), (-10, 660)])
    scene.put(houses.cottage(), 380, 184)
    scene.put(houses.house(170, MUD), 580, 186)
    scene.put(houses.cottage(140), 880, 180)
    scene.put(props.millstone(), 718, 194)
    for x, y, size in ((478, 194, 0.8), (776, 176, 1), (990, 194, 1.1), (1130, 372, 0.9), (1190, 380, 1.1),
                       (670, 560, 0.9)):
        scene.put(props.haystack(), x, y, size)
    scene.put(props.cart(), 1130, 535)
    scene.put(works.fence(170), 110, 510)
    scene.put(props.fowl("#d98c48"), 280, 192)
    scene.scatter([props.sheaf], (20, 368, 170, 370), 40)
    scene.scatter([partial(plants.poplar, "#c4b848"), plants.poplar, plants.tree], (20, 128, 1250, 134), 58,
                  (0.55, 0.85))
    terrain.smoke(scene, 632, 64)
    terrain.birds(scene, 800, 40)


def huaping_town(scene):
    terrain.backdrop(scene, peaks=70)
    terrain.road(scene, (-40, 420), (600, 400), (1290, 430), width=90)
    terrain.road(scene, (720, 420), (723, 538), (725, 690), width=80)
    terrain.paving(scene, terrain.yard(scene, 630, 345, 560, 190))
    terrain.roundel(scene, 665, 350, 150)
    scene.put(houses.house(130, BRICK), 90, 180)
    scene.put(houses.shop("染坊", props.CLOTH, "#33598c"), 275, 190)
    scene.put(houses.shop("孙记布庄", props.CLOTH, width=180, upstairs=True), 490, 192, 0.96)
    scene.put(works.yard_gate("花坪镇"), 665, 186)
    scene.put(houses.shop("茶馆", props.TEA, "#4f8058", upstairs=True, roof=CLAY_TILE), 835, 192, 0.96)
    scene.put(houses.shop("米行", props.GRAIN, "#d09a34"), 1035, 190)
    scene.put(houses.house(130), 1210, 184)
    for x, y in ((75, 285), (95, 600), (235, 640)):
        scene.put(props.drying_rack(), x, y)
    for dye, (x, y) in zip(props.DYES, ((160, 300), (60, 335), (115, 340), (330, 585), (378, 604))):
        scene.put(props.vat(dye), x, y)
    scene.put(houses.stall(), 1160, 300)
    scene.put(houses.stall("#33598c", props.DYES), 520, 630)
    scene.put(houses.stall("#d09a34"), 890, 632)
    scene.put(props.cart("#4d7fb0"), 1030, 600)
    scene.put(props.crates(), 1130, 560)
    _surround(scene, [plants.willow, plants.tree], [partial(plants.bush, bloom="#f6c8d4"), plants.bush])
    terrain.bunting(scene, (570, 70), (765, 70))


def li_village(scene):
    terrain.backdrop(scene, sun=560)
    terrain.road(scene, (-40, 590), (224, 519), (420, 430), (680, 400), (920, 420), (1290, 390))
    terrain.road(scene, (420, 430), (400, 310), (450, 210), width=50)
    terrain.road(scene, (920, 420), (930, 540), (980, 690), width=52)
    terrain.yard(scene, 480, 232, 290, 44)
    terrain.mats(scene, 590, 236, "#a8783e", "#8fae4a", "#a8783e")
    terrain.greens(scene, [(400, 565), (610, 565), (620, 630), (380, 630)])
    terrain.crater(scene, 900, 290)
    terrain.crater(scene, 965, 330, 18)
    scene.put(props.forge(), 262, 192)
    scene.put(houses.house(150, BRICK), 445, 186)
    scene.put(props.woodpile(), 555, 194)
    scene.put(houses.cottage(), 665, 184)
    scene.put(works.tunnel_mouth(), 930, 194)
    scene.put(works.tunnel_mouth(), 1130, 300)
    scene.put(works.tunnel_mouth(), 704, 656)
    scene.nooks.append((43, 39))  # inside that tunnel
    scene.put(props.well(), 130, 380)
    scene.put(props.well(), 1120, 570)
    scene.put(props.millstone(), 810, 585)
    for x, y, size in ((810, 186, 1.45), (1050, 184, 1.3), (115, 270, 1.4)):
        scene.put(plants.walnut(), x, y, size)
    _surround(scene, [plants.walnut, plants.walnut, plants.tree], [plants.bush, plants.bush, plants.rock])
    terrain.smoke(scene, 230, 96)


def earth_bridge(scene):
    terrain.backdrop(scene, 96, 70, sun=640)
    terrain.water(scene, smooth([(600, 100), (690, 100), (780, 140), (750, 196), (420, 208), (200, 225), (105, 310),
                                 (105, 450), (200, 570), (400, 600), (480, 700), (-80, 720), (-70, 220), (110, 140),
                                 (300, 150), (440, 172), (505, 150)], closed=True))
    terrain.road(scene, (700, 690), (689, 542), (720, 410), (860, 300), (895, 205), (850, 158), width=60)
    terrain.road(scene, (720, 410), (950, 420), (1290, 410), width=76)
    terrain.road(scene, (720, 410), (480, 400), (200, 430), width=48)
    terrain.boardwalk(scene, (190, 430), (-20, 424))
    terrain.yard(scene, 400, 146, 70, 9)
    terrain.puddle(scene, 300, 290)
    terrain.crater(scene, 480, 290)
    terrain.crater(scene, 960, 280, 22)
    scene.put(works.bridge(), 640, 160, 1.1)
    scene.put(works.blockhouse(), 985, 192, 1.15)
    scene.put(works.flagpole("#b89a3c", False), 1062, 180, 0.9)
    scene.put(works.sandbags(), 1120, 240)
    scene.put(works.barricade(), 1140, 310)
    scene.put(works.sandbags(), 880, 570)
    scene.put(works.barricade(), 1020, 560)
    scene.put(houses.tent("#a89858"), 1170, 176, 0.9)
    scene.put(props.boat(True), 170, 192, 0.9)
    scene.put(props.boat(), 80, 540)
    scene.put(plants.willow(), 400, 116, 0.8)
    scene.put(plants.willow(), 530, 650, 1.1)
    scene.scatter([plants.reeds], (0, 250, 60, 350), 48, afloat=True)
    scene.scatter([plants.reeds, plants.lotus], (20, 620, 420, 660), 56, afloat=True)
    scene.scatter([plants.willow, plants.tree], (0, 108, 400, 112), 60, (0.45, 0.65))
    _surround(scene, [plants.willow, plants.tree], [plants.bush, plants.reeds, plants.rock])


def reed_marsh(scene):
    terrain.backdrop(scene, 84, 46, sun=700)
    island = smooth([(160, 250), (290, 180), (430, 176), (540, 198), (700, 176), (850, 198), (980, 184), (1110, 210),
                     (1090, 310), (1140, 400), (1070, 490), (950, 510), (840, 570), (720, 520), (590, 510), (470, 560),
                     (330, 515), (190, 545), (110, 470), (160, 370)], closed=True)
    # One outline runs round the lake, in along a seam and round the island.
    terrain.water(scene, [(0, 230), *corners(0, 92, 1250, 650), (0, 230), *island, island[0]], shore=trace(island))
    terrain.road(scene, (200, 250), (330, 370), (560, 410), (820, 390), (1075, 420), width=50)
    terrain.road(scene, (640, 410), (650, 460), (650, 495), width=44)
    terrain.boardwalk(scene, (-20, 160), (110, 160), (186, 180), (205, 250), width=62)
    terrain.boardwalk(scene, (1060, 420), (1280, 430), width=62)
    terrain.boardwalk(scene, (650, 490), (660, 680), width=70)
    terrain.yard(scene, 450, 228, 130, 32)
    terrain.stepping_stones(scene, (470, 275), (500, 320), (490, 365))
    for x, y, size in ((800, 270, 70), (920, 305, 40), (340, 480, 44)):
        terrain.puddle(scene, x, y, size)
    terrain.mats(scene, 400, 226, "#b8c4c8", "#8fae4a", "#b8c4c8")
    scene.put(houses.stilt_hut(), 420, 186)
    scene.put(houses.stilt_hut(), 575, 176, 0.9, flip=True)
    scene.put(props.fishing_net(), 700, 195)
    scene.put(works.watchtower(), 1085, 235)
    scene.put(props.boat(True), 860, 156)
    scene.put(props.boat(True), 1180, 560, flip=True)
    scene.put(props.boat(), 500, 610)
    scene.put(props.fowl(swimming=True), 340, 610)
    scene.scatter([plants.reeds], (0, 102, 1250, 122), 30, (0.45, 0.7), afloat=True)
    scene.scatter([plants.lotus], (740, 590, 1000, 640), 62, afloat=True)
    for box in ((0, 260, 100, 660), (1150, 170, 1260, 370), (110, 600, 270, 670), (930, 160, 1040, 180),
                (1000, 620, 1260, 670)):
        scene.scatter([plants.reeds] * 4 + [plants.lotus], box, 54, (0.8, 1.1), afloat=True)
    terrain.birds(scene, 560, 36)


def xiao_manor(scene):
    terrain.backdrop(scene, 110, sun=330)
    terrain.road(scene, (-40, 375), (99, 381), (380, 400), (660, 410), (950, 440), (1290, 460), width=70)
    terrain.road(scene, (660, 410), (650, 540), (690, 690))
    terrain.paving(scene, terrain.yard(scene, 680, 262, 230, 76))
    terrain.mats(scene, 250, 250, "#b8382a", "#b8382a", "#d9702f")
    terrain.pond(scene, 930, 592, 130, 40)
    scene.put(houses.hall("积善堂", 190), 490, 150, 0.95)
    scene.put(houses.shop("粮仓", props.GRAIN, upstairs=True), 880, 156, 0.8)
    scene.put(works.yard_wall(330), 455, 188)
    scene.put(works.yard_wall(330), 905, 188)
    scene.put(works.yard_gate("萧家庄"), 680, 194, 1.15)
    scene.put(works.blockhouse(BRICK), 1100, 200)
    scene.put(works.blockhouse(BRICK), 262, 194)
    scene.put(props.truck(), 1125, 300, flip=True)
    scene.put(props.cart("#b8382a"), 330, 585)
    scene.put(plants.lotus(), 900, 600)
    scene.put(plants.rock(), 1075, 596, 1.2)
    for x, y, size in ((135, 260, 1.25), (150, 610, 1.2), (480, 650, 1.1)):
        scene.put(plants.jujube(), x, y, size)
    _surround(scene, [plants.jujube], [plants.dry_bush, partial(plants.bush, bloom="#c5362a")])
    terrain.birds(scene, 380, 30)


def ran_fort(scene):
    terrain.backdrop(scene, 110, sun=960)
    terrain.road(scene, (680, 690), (675, 571), (660, 400), (640, 200), width=84)
    terrain.road(scene, (-40, 400), (300, 410), (660, 400), (1000, 430), (1290, 420))
    terrain.yard(scene, 630, 240, 400, 52)
    terrain.crops(scene, [(250, 560), (560, 560), (560, 660), (220, 660)], "#7fa845", ears="#fbe040")
    for x, y, size in ((840, 320, 34), (930, 270, 20), (440, 320, 22)):
        terrain.crater(scene, x, y, size)
    scene.put(houses.house(130, MUD), 400, 138, 0.85)
    scene.put(houses.house(150, MUD), 860, 140, 0.85)
    scene.put(works.rampart(560, MUD, 62), 270, 184)
    scene.put(works.rampart(540, MUD, 62), 1000, 184)
    scene.put(works.gate_tower("冉家堡", MUD), 640, 194, 0.88)
    scene.put(works.blockhouse(MUD), 250, 194)
    scene.put(works.blockhouse(MUD), 1030, 194)
    scene.put(works.flagpole(), 470, 192)
    scene.put(houses.shop("油坊", props.LIQUOR, "#d09a34", 140), 100, 330)
    scene.put(props.millstone(), 70, 545)
    scene.put(props.jars(), 160, 580)
    scene.put(props.field_gun(), 1150, 320, flip=True)
    scene.put(works.sandbags(), 1170, 365)
    scene.put(props.field_gun(), 1080, 570, flip=True)
    scene.put(works.barricade(), 880, 590)
    scene.put(props.crates("#7c8050"), 1165, 580)
    _surround(scene, [partial(plants.poplar, "#c4b848"), plants.bare_tree],
              [plants.dry_bush, partial(plants.rock, "#c4a070")])


def jujube_mine(scene):
    terrain.backdrop(scene, 116, sun=480)
    terrain.road(scene, (450, 690), (474, 547), (520, 420), (460, 260), width=70)
    terrain.road(scene, (-40, 400), (250, 390), (520, 410), (850, 400), (1290, 420), width=76)
    terrain.yard(scene, 640, 290, 470, 90)
    terrain.puddle(scene, 930, 270, 50)
    for x, y in ((330, 260), (720, 250), (1060, 310), (340, 590)):
        terrain.fallen(scene, x, y, (works.COAL, "#66626c"))
    terrain.railway(scene, (-20, 200), (600, 196), (1270, 200))
    terrain.railway(scene, (330, 198), (480, 226), (590, 330), (690, 520), (850, 590), (1270, 600))
    scene.put(works.spoil_heap(), 90, 166, 1.3)
    scene.put(works.spoil_heap("#6a6060"), 1190, 160, 1.4)
    scene.put(works.tunnel_mouth("#8a8078", "#8f9058"), 290, 170, 1.45)
    scene.put(works.headframe(), 470, 174, 0.98)
    scene.put(houses.house(170, BRICK, CLAY_TILE), 660, 164)
    scene.put(works.chimney(), 775, 160, 0.85)
    scene.put(works.watchtower(), 1075, 170, 0.95)
    scene.put(works.locomotive(), 975, 195)
    for x, y in ((850, 195), (756, 195), (1020, 604), (1114, 606)):
        scene.put(works.wagon(), x, y)
    scene.put(works.spoil_heap(), 250, 630, 1)
    scene.put(works.spoil_heap(), 1160, 330, 0.8)
    scene.put(props.woodpile(), 70, 300)
    scene.put(props.crates(), 90, 520)
    scene.put(props.crates(), 620, 610)
    _surround(scene, [plants.bare_tree, plants.jujube],
              [partial(plants.rock, works.COAL), plants.rock, plants.dry_bush])
    terrain.smoke(scene, 777, 30, 1.3, "#5c5860")
    terrain.smoke(scene, 1024, 106, 1.4)


def yang_village(scene):
    terrain.backdrop(scene, 110, sun=600)
    terrain.road(scene, (-40, 180), (120, 164), (220, 180), (290, 330), (480, 400), (780, 410), (1000, 440),
                 (1290, 450))
    terrain.road(scene, (640, 404), (660, 540), (640, 690), width=56)
    terrain.yard(scene, 500, 232, 210, 46)
    terrain.mats(scene, 800, 260, "#5c8f45", "#7a9a3c", "#5c8f45")
    terrain.terraces(scene, 930, 194, 230, 6)
    terrain.terraces(scene, 1230, 340, 170, 7)
    terrain.terraces(scene, 10, 420, 150, 5)
    terrain.terraces(scene, 360, 676, 240, 6)
    terrain.terraces(scene, 990, 684, 270, 6)
    for x, y in ((150, 500), (1080, 340), (330, 220), (760, 320)):
        terrain.fallen(scene, x, y, plants.FLAMES)
    scene.put(houses.tent("#e8e2cc", "#3f9a58"), 400, 190, 1.1)
    scene.put(houses.house(140), 570, 182)
    scene.put(props.drying_rack(("#fbf8ee", "#e4ecec"), 58), 712, 194, 0.9)
    scene.put(houses.pagoda(2), 930, 82, 0.5)
    for x, y, size in ((90, 610, 1.3), (150, 114, 0.8), (40, 118, 0.9), (290, 134, 1), (735, 640, 0.9)):
        scene.put(plants.maple(), x, y, size)
    _surround(scene, [plants.maple, plants.maple, plants.bamboo],
              [partial(plants.bush, "#c9803a"), plants.dry_bush, plants.rock])
    terrain.drifting(scene, "#e07a30", 85)


def breeze_stockade(scene):
    terrain.backdrop(scene, 124, 105, sun=760)
    terrain.road(scene, (130, 690), (266, 474), (480, 400), (620, 330), (630, 200))
    terrain.road(scene, (480, 400), (800, 410), (1000, 420), (1290, 470), width=66)
    terrain.road(scene, (330, 440), (180, 400), (-40, 410), width=48)
    terrain.yard(scene, 620, 246, 260, 56)
    terrain.stepping_stones(scene, (950, 215), (930, 290), (960, 365))
    terrain.pond(scene, 760, 600, 140, 40, "#5a9aa8")
    scene.put(houses.hall("聚义厅", 170), 440, 146, 0.9)
    scene.put(houses.cottage(120, "#b08a5c"), 810, 146, 0.9)
    scene.put(works.palisade(250), 440, 188)
    scene.put(works.palisade(250), 820, 188)
    scene.put(works.timber_gate("清风寨"), 630, 192, 1.1)
    scene.put(works.watchtower(), 300, 194)
    scene.put(works.watchtower(), 960, 194)
    scene.put(houses.banner("义", "#e0b03c"), 720, 195)
    for x, y, size in ((190, 190, 1.1), (60, 230, 1.45), (1080, 192, 1.15), (1200, 250, 1.5), (50, 350, 0.9),
                       (1190, 380, 0.9), (1160, 700, 1.05), (10, 640, 1)):
        scene.put(plants.cliff(), x, y, size)
    scene.put(plants.pine(), 145, 320, 1.1)
    scene.put(plants.pine(), 1105, 330, 1.1)
    scene.put(props.campfire(), 470, 570)
    scene.put(props.rifle_rack(), 380, 600)
    scene.put(props.woodpile(), 550, 590)
    _surround(scene, [plants.fir, plants.fir, plants.pine], [plants.rock, partial(plants.bush, "#4a7a52")])
    terrain.birds(scene, 700, 30)


def cockcrow_pass(scene):
    terrain.backdrop(scene, 128, 112, sun=900, snowy=True)
    terrain.road(scene, (1290, 560), (1030, 491), (800, 420), (610, 370), (560, 200), width=80)
    terrain.road(scene, (660, 390), (400, 410), (200, 400), (-40, 420), width=66)
    terrain.road(scene, (740, 405), (720, 540), (750, 690), width=48)
    terrain.paving(scene, terrain.yard(scene, 560, 232, 170, 44), "#b4b8c4")
    terrain.ice(scene, 900, 270, 100, 26)
    terrain.crater(scene, 320, 270, 24)
    scene.put(works.rampart(300, "#8f949e", 74, True), 320, 186)
    scene.put(works.rampart(380, "#8f949e", 74, True), 840, 186)
    scene.put(works.gate_tower("鸡鸣关", "#8f949e", True), 560, 195, 0.88)
    for x in (400, 720):
        scene.put(works.flagpole("#b89a3c", False), x, 194)
    for x, y, size in ((115, 200, 1.25), (20, 290, 1.4), (1080, 194, 1.2), (1210, 260, 1.5), (1200, 400, 0.9),
                       (60, 690, 1.1)):
        scene.put(plants.snowy_cliff(), x, y, size)
    scene.put(works.sandbags(snowy=True), 560, 565)
    scene.put(works.barricade(), 420, 580)
    scene.put(props.field_gun(), 270, 580)
    scene.put(props.campfire(), 900, 590)
    _surround(scene, [plants.snowy_fir] * 3 + [plants.bare_tree], [plants.snowy_rock])
    terrain.drifting(scene, "#ffffff", 38)


def drill_ground(scene):
    """Where the base's own fights are fought."""
    terrain.backdrop(scene)
    terrain.road(scene, (-40, 380), (600, 350), (1290, 380), width=80)
    terrain.yard(scene, 625, 345, 500, 160)
    scene.put(houses.house(160, BRICK), 620, 184)
    scene.put(houses.cottage(), 400, 182)
    scene.put(houses.tent(), 850, 186)
    scene.put(works.flagpole(), 738, 192)
    scene.put(works.watchtower(), 1010, 190)
    scene.put(props.rifle_rack(), 502, 192)
    for x, y in ((230, 190), (280, 194), (1120, 270)):
        scene.put(props.target(), x, y)
    scene.put(props.haystack(), 130, 270)
    scene.put(works.sandbags(), 380, 570)
    scene.put(works.barricade(), 860, 575)
    scene.put(props.crates(), 1100, 540)
    _surround(scene, [plants.tree, plants.poplar], [plants.bush, plants.rock])


# By map id: the picture's file, its season and its description.
AREAS = {
    3: ("XiaoShanCun", seasons.SPRING, peach_ridge),
    4: ("gucheng", seasons.HARVEST, zhao_village),
    5: ("wuchao", seasons.MARKET, huaping_town),
    6: ("shouchun", seasons.SUMMER, li_village),
    7: ("shiji", seasons.RIVERSIDE, earth_bridge),
    8: ("xinye", seasons.MARSH, reed_marsh),
    9: ("huarongdao", seasons.EVENING, xiao_manor),
    10: ("nanjun", seasons.LOESS, ran_fort),
    11: ("xiaojiujia", seasons.SOOT, jujube_mine),
    12: ("hanzhong", seasons.AUTUMN, yang_village),
    13: ("xuchang", seasons.HIGHLAND, breeze_stockade),
    14: ("baidicheng", seasons.WINTER, cockcrow_pass),
}
