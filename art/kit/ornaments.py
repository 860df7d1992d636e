"""Stars, rivets, ribbons, medallions and other trim. Each is centred on the point that it is given."""

import math

from .palette import BRASS, INK, RED, dark, light
from .svg import circle, ellipse, group, line, linear, path, polygon, radial


def polar(radius, degrees, x=0, y=0):
    """The point `radius` away from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def spikes(x, y, outer, inner, count):
    """The corners of a star or a burst with `count` points."""
    return [polar(inner if i % 2 else outer, i * 180 / count, x, y) for i in range(2 * count)]


def metal(colour):
    """A fill lit from above."""
    return linear(light(colour, 0.5), colour, dark(colour, 0.32))


def star(x, y, radius, colour=BRASS, pen=1.5, points=5, waist=0.46):
    """A faceted star."""
    corners = spikes(x, y, radius, radius * waist, points)
    facets = [polygon([(x, y), corners[i], corners[i + 1]], dark(colour, 0.22), None) for i in range(0, 2 * points, 2)]
    return [polygon(corners, light(colour), None), facets, polygon(corners, None, pen=pen)]


def sparkle(x, y, radius, colour="#fffbe8"):
    return polygon(spikes(x, y, radius, radius * 0.24, 4), colour, None)


def glow(x, y, radius, colour, strength=0.8):
    return circle(x, y, radius, radial((0, colour, strength), (0.5, colour, strength * 0.45), (1, colour, 0)), None)


def rays(x, y, radius, colour, count=12, strength=0.3):
    """A poster's sunburst."""
    step = 360 / count
    return [polygon([(x, y), polar(radius, i * step - step / 4, x, y), polar(radius, i * step + step / 4, x, y)],
                    colour, None, fill_opacity=strength) for i in range(count)]


def rivet(x, y, radius=2.2, colour=BRASS):
    return [circle(x, y, radius, dark(colour, 0.15), pen=radius * 0.36),
            circle(x - radius * 0.25, y - radius * 0.3, radius * 0.38, light(colour, 0.8), None)]


def gem(x, y, radius, colour):
    top, right, bottom, left = (polar(radius, angle, x, y) for angle in (0, 90, 180, 270))
    return [polygon([top, right, bottom, left], colour, None), polygon([top, (x, y), left], light(colour, 0.65), None),
            polygon([bottom, (x, y), right], dark(colour), None), polygon([top, right, bottom, left], None, pen=1)]


def gear(x, y, radius, colour=BRASS, teeth=8, pen=1.5):
    tooth = [(0.76, -0.3), (1, -0.17), (1, 0.17), (0.76, 0.3)]
    outline = [polar(radius * reach, (i + turn) * 360 / teeth, x, y) for i in range(teeth) for reach, turn in tooth]
    return [polygon(outline, metal(colour), pen=pen), circle(x, y, radius * 0.32, dark(colour, 0.7), pen=pen)]


def medallion(x, y, radius, face=RED, rim=BRASS):
    """A rimmed disc to carry an emblem."""
    return [circle(x, y, radius, metal(rim), pen=min(2, radius / 8)),
            circle(x, y, radius * 0.8, linear(light(face, 0.14), dark(face, 0.35)), dark(rim, 0.7), 1.2)]


def laurel(x, y, radius, colour=BRASS, leaves=6):
    """A wreath, open at the top."""
    size = radius * 1.25 / leaves
    leaf = ellipse(0, 0, size * 1.35, size * 0.6, colour, pen=min(1.5, size * 0.25))
    branch = [group(leaf, at=polar(radius + side * size * 0.5, angle), rotate=angle + side * 28)
              for angle in (45 + i * 125 / (leaves - 1) for i in range(leaves)) for side in (1, -1)]
    return [group(branch, at=(x, y), scale=(side, 1)) for side in (1, -1)]


def wings(x, y, span, colour=BRASS):
    """A pair of spread wings, `span` from tip to tip."""
    feathers = [path(f"M0 {top}H{reach}q-2 7-10 7H0z", tone, pen=1.5)
                for top, reach, tone in ((4, 30, dark(colour)), (-3, 40, colour), (-10, 50, light(colour)))]
    return [group(feathers, at=(x, y), scale=(side * span / 100, span / 100)) for side in (1, -1)]


def ribbon(x, y, width, height, colour=RED):
    """A banner with folded swallow tails, `width` from tip to tip."""
    half, top, drop = width / 2, -height / 2, height * 0.2
    edge, foot = half - height * 0.55, height / 2 - drop
    tail = [polygon([(edge - drop * 1.5, top + drop), (half, top + drop), (half - drop * 1.5, drop / 2),
                     (half, -top), (edge - drop * 1.5, -top)], dark(colour)),
            polygon([(edge, foot), (edge - drop * 1.5, -top), (edge - drop * 1.5, foot)], dark(colour, 0.65), pen=1.2)]
    band = polygon([(-edge, top), (edge, top), (edge, foot), (-edge, foot)],
                   linear(light(colour, 0.1), colour, dark(colour, 0.25)))
    seams = [line([(2 - edge, level), (edge - 2, level)], BRASS, 1.2) for level in (top + 3.5, foot - 3.5)]
    return group(tail, group(tail, scale=(-1, 1)), band, seams, at=(x, y))


def chevrons(x, y, width, count, colour=BRASS):
    """Rank stripes, pointing up."""
    half, pitch = width / 2, width * 0.3
    stripe = polygon([(-half, half * 0.3), (0, -half * 0.55), (half, half * 0.3), (half, half * 0.8), (0, -half * 0.05),
                      (-half, half * 0.8)], metal(colour), pen=min(1.5, width / 12))
    return [group(stripe, at=(x, y + (i - (count - 1) / 2) * pitch)) for i in range(count)]


def shield(x, y, radius, colour=RED, rim=BRASS):
    outline = "M0-20Q8-15 17-15V0Q17 14 0 21Q-17 14-17 0V-15Q-8-15 0-20z"
    return group(path(outline, metal(rim)), group(path(outline, linear(colour, dark(colour, 0.4)), pen=1), scale=0.78),
                 at=(x, y), scale=radius / 20)


def inked(d, colour, pen, edge=1.5):
    """A thick stroke with an ink outline: a strap, a handle, a glyph."""
    return [path(d, None, INK, pen + 2 * edge), path(d, None, colour, pen)]
