"""The treasure tower by night, and the signs of a climb."""

from kit import tokens
from kit.ornaments import glow, medallion, metal, shield
from kit.palette import BRASS, INK, PAPER, RED, SLATE, STEEL, dark, light
from kit.props import signs, supplies
from kit.svg import circle, group, line, linear, path, rect
from login.landscape import cloud, pine, stars
from scenery import houses, plants

FOLDER = "images/towerCopy"
WIDTH, HEIGHT = 932, 482
STONE, MOON = "#8a8a94", "#fff1c0"

# Where the screen stands its four floor plates.
LANDINGS = [(130 + 170 * index, 440 - 50 * index) for index in range(4)]


def stairway():
    """A terrace that climbs from landing to landing, up to the tower's door."""
    steps = "".join(f"H{x + 50}" + "v-10h14" * 5 for x, _ in LANDINGS[:-1])
    top = f"M1 {LANDINGS[0][1]}{steps}H{WIDTH - 1}"
    joints = [[line([(left, y), (WIDTH - 1, y)], dark(STONE, 0.6), 1.2),
               [line([(x, y), (x, min(y + 25, HEIGHT - 1))], dark(STONE, 0.6), 1.2)
                for x in range(left + 20 + y % 2 * 28, WIDTH, 56)]]
              for y in range(315, HEIGHT, 25) for left in [max(1, round(250 + (390 - y) * 3.4))]]
    return [path(f"{top}V{HEIGHT - 1}H1Z", linear(dark(STONE, 0.15), dark(STONE, 0.6))), joints,
            path(top, None, light(STONE, 0.4), 4)]


def background():
    pagoda = houses.pagoda(5)
    return [rect(0, 0, WIDTH, HEIGHT, linear("#141c3c", "#3c4a7c", "#b08488"), None),
            group(stars(90, 380, seed=5), scale=WIDTH / 1260), glow(370, 170, 120, MOON, 0.4),
            circle(370, 170, 46, MOON, None), cloud(440, 210, 170, "#69709c"), cloud(130, 270, 190, "#69709c"),
            path(f"M0 340L90 280L170 330L290 250L400 310L520 220L640 280L780 200L{WIDTH} 270V{HEIGHT}H0Z",
                 linear("#39406a", "#6c6088"), None),
            [group(pine("#232c48"), at=(x, 450 - x * 0.27), scale=1.5 + x % 7 / 8) for x in range(24, 600, 47)],
            glow(800, 190, 130, BRASS, 0.5), group(plants.pine().shapes, at=(890, 292), scale=0.6), stairway(),
            group(pagoda.shapes, at=(790, 292), scale=206 / pagoda.height),
            [[glow(x, y + 30, 26, BRASS, 0.6), houses.lantern(x, y + 20)] for x, y in LANDINGS[1:]],
            rect(1, 1, WIDTH - 2, HEIGHT - 2, None, INK, 2)]


def stopwatch():
    return [rect(45, 2, 20, 14, metal(BRASS), radius=3), medallion(55, 65, 50, dark(SLATE))]


def write(out):
    def picture(name, width, height, *shapes):
        out.picture(f"{FOLDER}/{name}", width, height, *shapes)

    picture("background", WIDTH, HEIGHT, background())
    picture("strip", 533, 9, rect(0, 0, 533, 9, linear("#8fd060", "#ffd75e", "#f07838", to=(1, 0)), None))
    picture("3902", 549, 21, rect(6, 4, 537, 13, None, INK, 6, radius=4),
            rect(6, 4, 537, 13, None, BRASS, 3.5, radius=4))
    picture("3904", 34, 34, group(supplies.chest(dark(STEEL), STEEL), at=(17, 17), scale=0.48))
    picture("3905", 34, 34, glow(17, 17, 17, MOON), group(supplies.chest(RED, BRASS), at=(17, 17), scale=0.54))
    picture("3906", 96, 100, shield(48, 48, 46))
    picture("3907", 56, 56, group(signs.arrow(BRASS), at=(28, 28), rotate=60, scale=0.8))
    picture("3908", 48, 48, circle(24, 24, 21, PAPER), group(tokens.tick(), at=(24, 24)))
    picture("3912", 110, 118, stopwatch())
    picture("3915", 44, 44, group(supplies.key(), at=(22, 22), scale=0.72))
