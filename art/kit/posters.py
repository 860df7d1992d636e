"""What the posters of gifts and tasks are composed of."""

from math import atan2, cos, pi, sin, tau

from .ornaments import glow, ribbon, sparkle
from .palette import BRASS, INK, PAPER, RED, dark, light
from .svg import group, linear, polygon, rect, text


def put(shapes, x, y, scale=1, rotate=0):
    return group(shapes, at=(x, y), scale=scale, rotate=rotate)


def _to_edge(x, y, angle, width, height):
    """Where a ray from a point within a rectangle leaves it."""
    dx, dy = cos(angle), sin(angle)
    reach = min((side - start) / step for start, step, side in
                ((x, dx, width if dx > 0 else 0), (y, dy, height if dy > 0 else 0)) if abs(step) > 1e-9)
    return x + reach * dx, y + reach * dy


def sunburst(width, height, colour, x, y, count=18):
    """A framed ground whose rays run from a point to its edges."""
    corners = [atan2(cy - y, cx - x) % tau for cx in (0, width) for cy in (0, height)]
    beams = []
    for index in range(count):
        start, end = index * tau / count, index * tau / count + pi / count
        angles = sorted([start, end, *(corner for corner in corners if start < corner < end)])
        edge = [_to_edge(x, y, angle, width, height) for angle in angles]
        beams.append(polygon([(x, y), *edge], PAPER, None, fill_opacity=0.09))
    return [rect(0, 0, width, height, linear(light(colour, 0.05), dark(colour, 0.6)), None), beams,
            glow(x, y, min(x, y, width - x, height - y), light(BRASS, 0.5), 0.6),
            rect(1, 1, width - 2, height - 2, None, INK, 2), rect(5, 5, width - 10, height - 10, None, BRASS, 1.2)]


def slogan(x, y, width, words, size=22, colour=RED):
    return [ribbon(x, y, width, size * 1.8, colour), text(x, y + size * 0.3, words, size, PAPER)]


def glints(x, y, reach):
    places = ((-0.9, -0.6, 9), (0.85, -0.8, 12), (1, 0.1, 7), (-0.4, -1, 6), (-1, 0.25, 6))
    return [sparkle(x + dx * reach, y + dy * reach, radius) for dx, dy, radius in places]


def stamp(words, colour):
    """A rubber stamp's print, 112 by 56."""
    return group(rect(-48, -19, 96, 38, dark(colour, 0.75), colour, 3, 7), rect(-44, -15, 88, 30, None, colour, 1, 4),
                 text(0, 8, words, 22, light(colour)), at=(56, 28), rotate=-8)
