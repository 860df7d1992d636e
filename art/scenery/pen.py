"""Curves and strokes for landscapes."""

import math
import re
from random import uniform

from kit.svg import element, ellipse, rect

# Softer than the figures' ink, so that people stand out from the scenery.
EDGE = "#3b3025"
SHADE = "#2b2438"


def _short(value):
    """To a tenth, in as few characters as read the same: 3 for 3.0, .5 for 0.5."""
    text = f"{value:.1f}".removesuffix(".0")
    return "0" if text == "-0" else text.replace("0.", ".", 1) if text.lstrip("-").startswith("0.") else text


def _at(point):
    return f"{_short(point[0])} {_short(point[1])}"


def trace(points, closed=True):
    return "M" + "L".join(map(_at, points)) + ("Z" if closed else "")


def _pieces(d, lines=False):
    """Qt goes over a large path many times, so one that holds many marks is cut into paths of neighbouring marks.
    Lines alone are cut into pieces of three: Qt fills the outline of a stroke, and the outlines of many lines in one
    path cost it far more than each apart."""
    marks = ["M" + mark for mark in d.split("M")[1:]]
    if lines and len(marks) > 3 and (len(d) < 900 or len(marks) < 12):
        return ["".join(marks[i:i + 3]) for i in range(0, len(marks), 3)]
    if len(d) < 900 or len(marks) < 12:
        return [d]
    def place(mark):
        x, y = map(float, re.findall(r"-?[\d.]+", mark[:24])[:2])
        # Bands of rows, each from left to right: a piece spread over the picture's width costs Qt far more to fill.
        return y // 64, x
    marks.sort(key=place)
    return ["".join(marks[i:i + 6]) for i in range(0, len(marks), 6)]


def shape(d, fill, edge=EDGE, pen=1.4, **more):
    """`d` is a path or the corners of a polygon."""
    outline = edge and pen and {"stroke": edge, "stroke_width": pen, "stroke_linejoin": "bevel"}
    style = {"fill": fill or "none", **(outline or {}), **more}
    # Strokes that overlap are drawn over each other when apart, which only an opaque one does not show.
    lines = not fill and outline and more.get("stroke_opacity") is None
    pieces = _pieces(d if isinstance(d, str) else trace(d), lines)
    if len(pieces) == 1:
        # A group costs as much to read as the path in it.
        return element("path", d=pieces[0], **style)
    return element("g", "".join(element("path", d=piece) for piece in pieces), **style)


def wash(d, fill, opacity=None):
    """A shape without an outline."""
    return d and shape(d, fill, None, fill_opacity=opacity)


def stroke(d, colour=EDGE, pen=1.2, opacity=None, **more):
    return d and shape(d if isinstance(d, str) else trace(d, False), None, colour, pen, stroke_opacity=opacity,
                       stroke_linecap="round" if pen > 2 else None, **more)


def pole(d, colour, pen=3):
    return [stroke(d, EDGE, pen + 2.2), stroke(d, colour, pen)]


def block(x, y, width, height, fill, radius=None, pen=1.4):
    """A filled rectangle with an outline, drawn as two fills: Qt strokes an outline far slower than it fills a
    rectangle. The outline's corners, rounded by half its width, are square, which a pixel does not show."""
    if not fill:
        return rect(x, y, width, height, None, EDGE, pen, radius)
    half = pen / 2
    outer = rect(x - half, y - half, width + pen, height + pen, EDGE, None, radius=radius and radius + half)
    if width <= pen or height <= pen:
        return outer
    inner = radius and radius - half
    return [outer, rect(x + half, y + half, width - pen, height - pen, fill, None, radius=inner if inner else None)]


def oval(x, y, rx, ry, fill, pen=1.3):
    return ellipse(x, y, rx, ry, fill, EDGE, pen)


_LEADING_MOVE = re.compile(r"m(-?\d*\.?\d+)[ ,]?(-?\d*\.?\d+)")


def stamp(points, mark):
    """The path that repeats a relative path at every point. The moves that the mark begins with are made part of
    each point, which leaves less to read."""
    dx = dy = 0
    while move := _LEADING_MOVE.match(mark):
        dx, dy, mark = dx + float(move[1]), dy + float(move[2]), mark[move.end():]
    return "".join(f"M{_at((x + dx, y + dy))}{mark}" for x, y in points)


def spot(rx, ry=None):
    """A relative path for `stamp`: an ellipse."""
    arc = f"a{rx} {ry or rx} 0 1 0"
    return f"m{-rx} 0{arc} {2 * rx} 0{arc} {-2 * rx} 0z"


def dots(points, colour, radius, opacity=None):
    return shape(stamp(points, spot(radius)), colour, None, fill_opacity=opacity)


def shadow(width, depth=9, x=0):
    """The sun stands to the upper left."""
    return ellipse(x + width * 0.1, 1, width * 0.58, depth, SHADE, None, fill_opacity=0.24)


def spread(first, last, pitch):
    """Evenly spaced numbers about `pitch` apart, both ends included."""
    count = max(1, round(abs(last - first) / pitch))
    return [first + (last - first) * i / count for i in range(count + 1)]


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def sprinkle(x, y, rx, ry, count):
    """Random points within an ellipse."""
    polar = ((uniform(0, 1) ** 0.5, uniform(0, math.tau)) for _ in range(count))
    return [(x + rx * reach * math.cos(turn), y + ry * reach * math.sin(turn)) for reach, turn in polar]


def ring(x, y, rx, ry, count, wobble=0.12):
    """Points clockwise round an uneven ellipse."""
    start = uniform(0, math.tau)
    polar = ((1 + uniform(-wobble, wobble), start + math.tau * i / count) for i in range(count))
    return [(x + rx * reach * math.cos(turn), y + ry * reach * math.sin(turn)) for reach, turn in polar]


def smooth(points, closed=False, pitch=14):
    """Points about `pitch` apart on a Catmull-Rom curve through the given ones."""
    knots = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    curve = []
    for four in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in spread(0, math.dist(four[1], four[2]), min(pitch, math.dist(four[1], four[2]) / 3))[:-1]:
            t /= math.dist(four[1], four[2])
            curve.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                               for a, b, c, d in zip(*four)))
    return curve if closed else [*curve, points[-1]]


def blob(x, y, rx, ry, wobble=0.14, count=10):
    return smooth(ring(x, y, rx, ry, count, wobble), closed=True)


def _bulge(a, b):
    return f"Q{_at(((a[0] + b[0]) / 2 + (b[1] - a[1]) * 0.6, (a[1] + b[1]) / 2 + (a[0] - b[0]) * 0.6))} {_at(b)}"


def _tenths(point):
    return round(point[0], 1), round(point[1], 1)


def scalloped(points):
    """A clockwise outline that bulges between its points, like a cloud or a crown of leaves. Each bulge is written
    from the end of the one before, in fewer characters, to the same tenths as from the picture's corner."""
    here = _tenths(points[0])
    d = f"M{_at(here)}"
    for a, b in zip(points, [*points[1:], points[0]]):
        bend = _tenths(((a[0] + b[0]) / 2 + (b[1] - a[1]) * 0.6, (a[1] + b[1]) / 2 + (a[0] - b[0]) * 0.6))
        end = _tenths(b)
        d += f"q{_at((bend[0] - here[0], bend[1] - here[1]))} {_at((end[0] - here[0], end[1] - here[1]))}"
        here = end
    return d + "Z"


def grown(points, centre, reach):
    """The points moved away from the centre by `reach`, or towards it where it is less than nought."""
    return [(cx + (x - cx) * (1 + reach / d), cy + (y - cy) * (1 + reach / d))
            for (x, y), (cx, cy) in ((point, centre) for point in points) if (d := math.dist((x, y), centre))]


def rimmed(points, centre, fill, edge=EDGE, pen=1.3):
    """A scalloped outline round the centre, filled and edged, drawn as two fills, the edge's grown by half the pen
    and the fill's shrunk by as much over it: Qt strokes a curved outline far slower than it fills one."""
    return [wash(scalloped(grown(points, centre, pen / 2)), edge),
            wash(scalloped(grown(points, centre, -pen / 2)), fill)]


def crest(points, foot, size=16):
    """The outlines of a ridge that bulges upwards between its points, from left to right, down to `foot`, each of
    `size` bulges and overlapping the next by one: Qt fills a long wavy outline far slower than its pieces."""
    for start in range(0, len(points) - 1, size):
        run = points[max(0, start - 1):start + size + 1]
        yield (f"M{_at((run[0][0], foot))}L{_at(run[0])}" + "".join(map(_bulge, run, run[1:]))
               + f"L{_at((run[-1][0], foot))}Z")


def beside(curve, distance, wobble=0):
    """The curve moved sideways."""
    moved = []
    for before, (x, y), after in zip([curve[0], *curve], curve, [*curve[1:], curve[-1]]):
        reach = (distance + uniform(-wobble, wobble)) / math.dist(before, after)
        moved.append((x + (before[1] - after[1]) * reach, y + (after[0] - before[0]) * reach))
    return moved


def band(curve, width, wobble=0):
    """The outline of a strip along a curve."""
    return beside(curve, width / 2, wobble) + beside(curve, -width / 2, wobble)[::-1]


def corners(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def _distance(point, a, b):
    """From the point to the segment from a to b."""
    (x, y), (ax, ay), (bx, by) = point, a, b
    length = (bx - ax) ** 2 + (by - ay) ** 2
    share = 0 if length == 0 else min(1, max(0, ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / length))
    return math.dist(point, (ax + share * (bx - ax), ay + share * (by - ay)))


class Region:
    """A polygon that can say whether a point is `in` it."""

    def __init__(self, outline):
        self.outline = outline
        xs, ys = zip(*outline)
        self.left, self.top, self.right, self.bottom = min(xs), min(ys), max(xs), max(ys)
        self._sides = list(zip(outline, [*outline[1:], outline[0]]))

    def __contains__(self, point):
        x, y = point
        if not (self.left <= x <= self.right and self.top <= y <= self.bottom):
            return False
        return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
                   for (ax, ay), (bx, by) in self._sides) % 2 == 1

    def holds(self, point, reach):
        """Whether the circle of that radius round the point lies within."""
        x, y = point
        if not (self.left + reach <= x <= self.right - reach and self.top + reach <= y <= self.bottom - reach
                and point in self):
            return False
        return all(_distance(point, a, b) >= reach for a, b in self._sides
                   if min(a[0], b[0]) - reach < x < max(a[0], b[0]) + reach
                   and min(a[1], b[1]) - reach < y < max(a[1], b[1]) + reach)

    def meets(self, other):
        """Whether the two bounding boxes overlap."""
        return (self.left < other.right and other.left < self.right
                and self.top < other.bottom and other.top < self.bottom)

    def random_points(self, spacing):
        """About one point to each square of `spacing`."""
        count = int((self.right - self.left) * (self.bottom - self.top) / spacing ** 2)
        points = ((uniform(self.left, self.right), uniform(self.top, self.bottom)) for _ in range(count))
        return [point for point in points if point in self]
