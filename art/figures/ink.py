"""Pen work that all figures share."""

import math
import re

from kit.palette import INK
from kit.svg import group, join, number, path, polygon

FINE = 1.1
WHITE = "#fffaf0"
FIRE = "#f08a24"
SPARK = "#ffe36b"


def flat(d, fill, **more):
    """A tone laid inside an outlined shape."""
    return path(d, fill, None, **more)


def mark(d, colour=INK, pen=FINE, **more):
    """A seam, a fold or a wrinkle."""
    return path(d, None, colour, pen, **more)


def toned(d, fill, *tones):
    """A shape with its tones laid between its fill and its outline."""
    return join(flat(d, fill), tones, path(d))


def cord(d, colour, width, pen=2, **more):
    """An outlined band along a path: a limb, a strap, a shaft."""
    return join(mark(d, INK, width + 2 * pen, **more), mark(d, colour, width, **more))


def through(*points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def turned(point, degrees, about=(0, 0)):
    """`point`, given from `about`, after a clockwise turn."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return about[0] + point[0] * cos - point[1] * sin, about[1] + point[0] * sin + point[1] * cos


def burst(outer, inner, spikes, fill, stroke=None, pen=1.4):
    """A star whose spikes are long and short in turn."""
    radii = (outer, inner, outer * 0.72, inner) * (spikes // 2)
    return polygon([turned((radius, 0), 360 * i / len(radii)) for i, radius in enumerate(radii)], fill, stroke, pen)


def placed(shapes, at=None, scale=1, weight=1):
    """The shapes scaled and moved, with lines `weight` times as heavy: an enlarged figure wants a finer pen.

    Bands wider than any pen are limbs and straps. They keep their colour's width, and only their outline changes.
    """
    def reweigh(match):
        colour, width = match[1], float(match[2])
        if width <= 3:
            width *= weight
        elif colour == INK:
            width -= (4 if width > 9 else 2.4) * (1 - weight)
        return f'stroke="{colour}" stroke-width="{number(width)}"'

    body = join(shapes)
    if weight != 1:
        body = re.sub(r'stroke="(#\w+)" stroke-width="([\d.]+)"', reweigh, body)
    return group(body, at=at, scale=scale)
