"""The parade ground on which the arena is held, its cards, figures and prizes."""

from figures import cast
from kit import frames
from kit.clip import ClipFile
from kit.lettering import inscription
from kit.ornaments import glow, laurel, medallion, rays, ribbon
from kit.palette import BRASS, INK, KHAKI, OLIVE, PAPER, RED, SLATE, STEEL, WOOD, dark, light
from kit.props import arms, supplies
from kit.props.paint import crossed
from kit.svg import ellipse, group, linear, path, polygon, rect
from login.landscape import HEIGHT, WIDTH, cloud, mountains, posed, sky
from scenery import works

FOLDER = "images/arena"
GOLD, SILVER, BRONZE = "#ffd75e", "#c9d0d4", "#b9733c"


def bunting(left, right):
    def sag(x):
        return 6 + 110 * (x - left) * (right - x) / (right - left) ** 2

    colours = (RED, PAPER, BRASS, SLATE)
    return [path(f"M{left} 6Q{(left + right) / 2} 61 {right} 6"),
            [polygon([(x, sag(x)), (x + 22, sag(x + 22)), (x + 11, sag(x + 11) + 26)], colours[index % 4], pen=1.5)
             for index, x in enumerate(range(left + 6, right - 22, 28))]]


def ground():
    return [sky((0, "#8c3a34"), (0.3, "#e08a4c"), (0.55, "#f4d08c")), rays(625, 300, 760, PAPER, 20, 0.2),
            cloud(330, 150, 200, "#f6d6a4"), cloud(980, 120, 240, "#f6d6a4"),
            mountains([(120, 130, 330), (480, 190, 300), (1120, 140, 360)], "#7c5450", "#d8a878"),
            rect(0, 326, WIDTH, HEIGHT - 326, linear("#a98652", "#5c4830"), None),
            group(works.palisade(WIDTH).shapes, at=(WIDTH / 2, 332)),
            bunting(0, 460), bunting(790, WIDTH),
            [group(crossed(arms.rifle()), at=(x, 38)) for x in (444, 806)],
            ribbon(625, 42, 330, 62), inscription(625, 35, "竞技场", 36, GOLD)]


def card():
    return [frames.card(184, 250), rays(92, 116, 84, KHAKI),
            rect(6, 6, 172, 38, linear(light(RED, 0.08), dark(RED)), pen=1.5, radius=4)]


def head_frame():
    return [rect(4, 4, 124, 124, None, INK, 7, radius=4), rect(4, 4, 124, 124, None, BRASS, 4, radius=4)]


def own_panel():
    return [frames.card(228, 554, dark(SLATE)), glow(114, 220, 108, BRASS, 0.5), rays(114, 220, 108, PAPER),
            laurel(114, 230, 92, dark(BRASS, 0.35), 8), ellipse(114, 342, 88, 16, dark(SLATE, 0.6), BRASS),
            rect(12, 362, 204, 40, linear(light(RED, 0.08), dark(RED)), pen=1.5, radius=4),
            group(frames.inset(204, 128), at=(12, 414))]


def write(out):
    out.picture(f"{FOLDER}/ground", WIDTH, HEIGHT, ground())
    out.picture(f"{FOLDER}/card", 184, 250, card())
    out.picture(f"{FOLDER}/headFrame", 132, 132, head_frame())
    out.picture(f"{FOLDER}/ownPanel", 228, 554, own_panel())
    for shape, rig in cast.ROLES.items():
        out.picture(f"images/HeroMessage/Arena{shape}", 220, 284, posed(rig, (112, 268), 2.35))

    chests = {"ownBox": (RED, GOLD), "box0": (BRASS, GOLD), "box1": (STEEL, SILVER), "box2": (WOOD, BRONZE),
              "box3": (OLIVE, KHAKI)}
    for name, (colour, trim) in chests.items():
        out.picture(f"{FOLDER}/{name}", 68, 68, glow(34, 34, 34, trim, 0.5),
                    group(supplies.chest(colour, trim), at=(34, 34)))
    for place, metal in enumerate((GOLD, SILVER, BRONZE), 1):
        out.picture(f"{FOLDER}/medal{place}", 44, 44, medallion(22, 22, 19, dark(metal, 0.4), metal))

    # Each digit is centred on its origin and fills a place of 15 by 15.
    file = ClipFile()
    file.stills("ranknumber", {f"digit{digit}": inscription(0, 0, str(digit), 20, GOLD) for digit in range(10)})
    out.clips("assets/builtin/ranknumber", file)
