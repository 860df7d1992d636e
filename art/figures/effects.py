"""Flashes, sweeps and puffs: what a weapon gives off, and what shows on the one it strikes."""

from kit.clip import ClipFile, send
from kit.svg import circle, group, path

from . import flipbook
from .ink import FIRE, SPARK, WHITE, burst, flat, mark, turned

SMOKE, HEALING = "#ddd6c6", "#8fe89a"

# A hit effect's origin lies below its target's feet.
CHEST = (0, -38)


def jet(size):
    """A flame thrower's tongue of fire."""
    flame = "M0 0Q10-9 20-8L18-13Q32-11 36-16Q54-14 52-2L59-3Q54 14 38 11L40 15Q26 13 20 8Q8 7 0 0Z"
    return group(path(flame, FIRE, "#b5471f", 1), group(flat(flame, SPARK), scale=0.65), scale=0.4 + 0.6 * size)


def muzzle_flash(size):
    flame = "M0 0L5-9L9-4L17-10L16-3L32 0L16 3L17 10L9 4L5 9Z"
    return group(path(flame, FIRE, "#b5471f", 1), group(flat(flame, SPARK), scale=0.72),
                 group(flat(flame, WHITE), scale=0.4), scale=size)


def puff(size, colour=SMOKE, opacity=None):
    d = "M-8 5Q-15 2-10-4Q-10-11-2-9Q3-15 8-8Q15-7 12 0Q14 7 6 7Q-1 12-8 5Z"
    return group(path(d, colour, "#6e675c", 1, opacity=opacity), mark("M-6-4Q-4-7 0-5", WHITE, opacity=opacity),
                 scale=size)


def sweep(radius):
    """The trail of a blade that has come down to point to the right."""
    return group(flat("M10-48Q50-40 50 4L32 2Q38-28 10-48Z", WHITE, opacity=0.75), scale=radius / 50)


def ring_of(shape, count, radius, turn=0):
    """Copies of a shape that points to the right, flying outwards."""
    angles = (turn + 360 * i / count for i in range(count))
    return [group(shape, at=turned((radius, 0), angle), rotate=angle) for angle in angles]


def twinkles(spread):
    return ring_of(burst(5.5, 1.5, 4, HEALING, WHITE, 0.7), 6, 16 * spread, 50 * spread)


def _impact(age, size):
    """A star that flares at once and leaves sparks; `age` runs from 0 to 1."""
    if not 0 <= age < 1:
        return None
    star = group(burst(16, 6.5, 10, FIRE, "#b5471f", 1), burst(11, 4.5, 10, SPARK), circle(0, 0, 3.5, WHITE, None),
                 scale=1.1 - age, rotate=40 * age)
    return group(age < 0.7 and star, ring_of(mark(f"M0 0h{7 - 5 * age:.1f}", SPARK, 2), 7, 11 + 15 * age, 15),
                 scale=size)


def _slash(age):
    width = 16 * (1 - age)
    cut = path(f"M-24-28Q{-4 - width:.1f} {4 + width:.1f} 26 24Q-6 6-24-28Z", WHITE, "#8fd0f0", 1.2)
    return [cut, age > 0.2 and group(cut, scale=(-0.85, 0.85)), _impact(age, 0.9)]


def _bullet(age):
    return [age < 0.3 and flat("M-48-1L0-2.4V2.4Z", SPARK), _impact(age, 1.15)]


def _volley(age):
    hits = ((-6, -10, 0), (7, 4, 0.14), (-7, 12, 0.28), (4, -16, 0.42), (-2, 0, 0.56))
    return [group(0 <= age - start < 0.14 and flat("M-44 0L0-1.8V1.8Z", SPARK), _impact((age - start) / 0.44, 0.7),
                  at=(x, y)) for x, y, start in hits]


def _blast(age):
    fading = min(1, 2.4 - 2.3 * age)
    smoke = ring_of(puff(0.7 + 0.6 * age, "#b5ab9c", fading), 6, 10 + 19 * age, 20)
    fire = group(burst(34, 17, 12, FIRE, "#8f3318"), burst(24, 12, 12, SPARK), burst(13, 7, 8, WHITE),
                 scale=min(0.6 + 3.5 * age, 1.75 - 2.1 * age), rotate=30 * age)
    debris = ring_of(path("M0-2L4 0L1 3Z", "#6b4226", pen=0.8), 7, 18 + 28 * age, -10)
    return group(age > 0.1 and smoke, age < 0.75 and fire, debris, at=(0, 6 - 12 * age), scale=0.85)


def _pierce(age):
    return [age < 0.5 and flat(f"M{-46 + 50 * age:.1f} 0L4-5L{20 + 30 * age:.1f} 0L4 5Z", WHITE),
            circle(0, 0, 8 + 22 * age, None, WHITE, 3 - 2.6 * age), _impact(age, 1)]


# Each effect's last frame and its drawing.
HITS = {"HurtSpe1": (21, _slash), "HurtSpe2": (13, _bullet), "HurtSpe3": (21, _pierce), "HurtSpe4": (21, _volley),
        "HurtSpe5": (18, _blast)}


def write(out):
    for name, (last, draw) in HITS.items():
        file = ClipFile()
        scene = flipbook.Scene(None, last, lambda age: group(draw(age), at=CHEST), [send("HurtSpeEnd")])
        flipbook.add(file, name, [scene], hold=2)
        out.clips(f"assets/FightAni/{name}", file)
