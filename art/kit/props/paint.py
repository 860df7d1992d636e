"""Fills and colours that the props share."""

from ..palette import dark, light
from ..svg import group, linear, path

GLASS = "#a9dbe6"
FLAME = "#f07c22"
ARMY = "#6f7d3a"
SILVER = "#c9d2d6"
VIOLET = "#8d55b8"
WHITE = "#f7f2e4"


def upright(colour):
    """The fill of a standing cylinder, lit from the left."""
    return linear((0, colour), (0.25, light(colour, 0.38)), (0.6, colour), (1, dark(colour, 0.42)), to=(1, 0))


def rounded(colour):
    """The fill of a bulging thing, lit from the top left."""
    return linear(light(colour, 0.42), colour, dark(colour, 0.42), to=(0.8, 1))


def shine(d, pen=2):
    return path(d, None, "#ffffff", pen, stroke_opacity=0.6)


def crease(d, colour, pen=1.4):
    return path(d, None, dark(colour, 0.55), pen)


def stamped(emblem, x, y, scale):
    """A prop's emblem, if it has one."""
    return emblem and group(emblem, at=(x, y), scale=scale)


def slanted(*shapes, scale=1):
    """Lays a long thing, drawn pointing right, along the diagonal."""
    return group(shapes, rotate=-42, scale=scale)


def crossed(prop):
    """A slanted prop and its mirror image."""
    return [group(prop, scale=(side * 0.92, 0.92)) for side in (-1, 1)]


def badged(prop, badge):
    """A prop with a small second one at its lower right."""
    return [group(prop, at=(-3, -3), scale=0.88), group(badge, at=(14, 14), scale=0.52)]
