"""The settings of the item screens: the shop's counter, the workshop and the forge."""

from kit.clip import ClipFile, key
from kit.frames import box, inset
from kit.ornaments import gear, glow, metal, polar, rays, rivet, sparkle
from kit.palette import BRASS, GUNMETAL, INK, KHAKI, LEATHER, PAPER, RED, SLATE, STEEL, WOOD, dark, light
from kit.props import arms, ordnance, outfit, produce, signs, supplies
from kit.props.paint import FLAME
from kit.svg import circle, group, line, linear, path, rect, text

BRICK = "#6e3a2a"
CHALK = "#a9cbe0"
SPARK = "#ffe066"


def rim(width, height):
    return [box(width, height, 1, None, INK, 2, 5), box(width, height, 3, None, dark(BRASS), 1.2, 4)]


def wall(width, height, colour):
    """Brickwork in the half dark."""
    courses = range(0, height, 22)
    joints = [line([(x, y), (x, min(y + 22, height - 2))], dark(colour, 0.65), 1.5)
              for y in courses for x in range(24 + y % 44, width - 4, 48)]
    return [box(width, height, 1, linear(dark(colour, 0.55), dark(colour, 0.3)), None, radius=5), joints,
            [line([(2, y), (width - 2, y)], dark(colour, 0.65), 1.5) for y in courses[1:]]]


def plank(width, y, thickness):
    return [rect(2, y, width - 4, thickness, linear(light(WOOD, 0.15), dark(WOOD)), pen=1.5),
            [rivet(x, y + thickness / 2, 2, STEEL) for x in (14, width - 14)]]


def awning(width, stripes):
    step = (width - 4) / stripes
    return [path(f"M{2 + n * step:.1f} 2v12a{step / 2:.1f} 9 0 0 0 {step:.1f} 0v-12z", (RED, PAPER)[n % 2], pen=1.2)
            for n in range(stripes)]


def counter(width=556, height=88):
    wares = [supplies.sack(), produce.jar(), supplies.keg(), outfit.helmet(), outfit.boots(), supplies.crate(),
             arms.cartridges(), supplies.tin(), supplies.canteen(), supplies.jerrycan()]
    return [box(width, height, 1, linear(dark(LEATHER, 0.6), dark(LEATHER, 0.2)), None, radius=5),
            glow(width / 2, 46, 42, BRASS, 0.35), plank(width, height - 14, 12),
            [group(ware, at=(39 + 53 * n, 53), scale=0.86) for n, ware in enumerate(wares)],
            awning(width, 18), rim(width, height)]


def blueprint(width=580, height=248):
    """Four materials at the corners, whose lines run to the mine in the middle."""
    x, y = width / 2, 106
    grid = ([line([(at, 3), (at, height - 3)], CHALK, 0.6) for at in range(10, width, 20)]
            + [line([(3, at), (width - 3, at)], CHALK, 0.6) for at in range(4, height, 20)])
    corners = [(side, top) for side in (-1, 1) for top in (20, 120)]
    return [box(width, height, 1, linear(SLATE, dark(SLATE, 0.4)), None, radius=5), group(grid, opacity=0.16),
            [line([(x + side * 96, top + 40), (x + side * 76, top + 40), (x, y)], BRASS, 3) for side, top in corners],
            [rect(x + side * 184 - 88, top, 176, 80, dark(SLATE, 0.55), CHALK, 1, 6, stroke_opacity=0.5)
             for side, top in corners],
            glow(x, y, 100, CHALK, 0.4), gear(x, y, 82, teeth=14), circle(x, y, 63, dark(SLATE, 0.6)),
            group(ordnance.ball_mine(), at=(x, y), scale=1.2, opacity=0.3), rim(width, height)]


def bays(width=188, height=104):
    """The three production slots while they stand idle."""
    bay = [inset(width, height), group(gear(58, 50, 26, KHAKI), gear(88, 70, 15, KHAKI), opacity=0.3),
           text(138, 59, "空闲", 20, dark(KHAKI))]
    return [group(bay, at=(196 * n, 0)) for n in range(3)]


def hearth(x, floor, radius):
    """An arched fire mouth that stands on the floor line."""
    def arch(size):
        return f"M{x - size} {floor}v{-radius * 0.7}a{size} {size} 0 0 1 {2 * size} 0v{radius * 0.7}z"
    return [path(arch(radius + 11), metal(BRICK)), path(arch(radius), linear(dark(RED, 0.7), FLAME)),
            [group(signs.flame(), at=(x + dx * radius, floor - 27 * size), scale=size)
             for dx, size in ((-0.5, 0.7), (0.5, 0.8), (0, 1.2))]]


def furnace(width=580, height=132):
    floor = height - 14
    return [wall(width, height, BRICK), glow(76, 66, 64, FLAME, 0.7), hearth(496, floor, 48),
            group(supplies.keg(), at=(406, floor - 22), scale=0.85), plank(width, floor, 12), rim(width, height)]


def anvil(x, top):
    return group(path("M-92 0h160v14q-34 4-38 20l24 16h-108l24-16q-2-12-18-16q-30-2-44-18z", metal(GUNMETAL)),
                 line([(-76, 3.5), (63, 3.5)], light(STEEL), 2), at=(x, top))


def forge(width=488, height=170, piece=52):
    """The piece lies on a small anvil near the left edge, at `piece` across; the fire burns in the middle."""
    floor, middle, right = height - 14, width / 2, width - 448
    return [wall(width, height, BRICK), glow(piece, 112, 60, FLAME, 0.8), hearth(middle, floor, 38),
            group(anvil(0, 0), at=(piece + 7, floor - 30), scale=0.6),
            group(supplies.hammer(), at=(right + 350, 56), scale=1.2),
            group(supplies.wrench(), at=(right + 404, 56), scale=1),
            group(supplies.whetstone(STEEL), at=(right + 340, floor - 16), scale=0.8),
            group(supplies.keg(), at=(right + 402, floor - 26)), plank(width, floor, 12), rim(width, height)]


def strengthening_flash():
    """A flash, a ring and flying sparks, centred on the origin."""
    file = ClipFile()
    clip = file.clip("updateEquipment", frames=32, hold=2)
    clip.layer(file.part(glow(0, 0, 70, SPARK, 1), rays(0, 0, 80, PAPER, 10, 0.8)),
               key(1, scale=0.5, tween=True), key(10, scale=1.3, tween=True), key(32, scale=1.5, alpha=0))
    clip.layer(file.part(circle(0, 0, 44, None, SPARK, 4)), key(1, tween=True), key(24, scale=2.2, alpha=0))
    for degrees in range(15, 360, 45):
        x, y = polar(104, degrees)
        clip.layer(file.part(sparkle(0, 0, 12)), key(1, tween=True), key(20, x * 0.8, y * 0.8, tween=True),
                   key(32, x, y, scale=0.4, alpha=0))
    return file


def build(out):
    out.picture("images/shop/counter", 556, 88, counter())
    out.picture("images/shop/glow", 64, 64, box(64, 64, 4, SPARK, SPARK, 6, 7, fill_opacity=0.1, stroke_opacity=0.3),
                box(64, 64, 2, None, SPARK, 2.5, 7), slice=14)
    out.picture("images/workshop/blueprint", 580, 248, blueprint())
    out.picture("images/workshop/bays", 580, 104, bays())
    out.picture("images/workshop/furnace", 580, 132, furnace())
    out.picture("images/strengthening/forge", 488, 170, forge())
    out.clips("assets/builtin/updateEquipment", strengthening_flash())
