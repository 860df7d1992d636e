"""Panels, plates and item frames. Each fills the box from (0, 0) to (width, height)."""

from .ornaments import gem, metal, rivet, star
from .palette import BRASS, GRADES, INK, KHAKI, OLIVE, PAPER, dark, light, mix
from .svg import circle, group, line, linear, path, polygon, radial, rect

CANVAS = "#30342a"
WELL = "#1b1e18"
FIELD = "#5c6a30"


def box(width, height, margin, fill=None, stroke=None, pen=1, radius=0, **more):
    """A rounded rectangle `margin` inside the box, concentric with one of `radius` on the box's edge."""
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, fill, stroke, pen,
                max(radius - margin, 0.5), **more)


def corners(width, height, *shapes):
    """Mirrors what is drawn for the top left corner into all four."""
    return [group(shapes, at=(x, y), scale=(-1 if x else 1, -1 if y else 1)) for x in (0, width) for y in (0, height)]


def window(width, height, face=CANVAS):
    """A dialog's frame: an olive case with brass corners. Its trim lies within 28 of the edge."""
    bracket = [path("M1 7q0-6 6-6h20v6l-4 4h-7l-5 5v7l-4 4H1z", linear(light(BRASS, 0.55), BRASS, dark(BRASS),
                                                                      to=(1, 1)), pen=1.5),
               rivet(7.5, 7.5, 2.6), rivet(21, 5.6, 1.5), rivet(5.6, 21, 1.5)]
    return [box(width, height, 2, linear(light(OLIVE, 0.16), dark(OLIVE, 0.15)), INK, 2, 8),
            box(width, height, 3.7, None, light(OLIVE, 0.45), 1, 8),
            box(width, height, 9, linear(light(face, 0.03), dark(face, 0.45)), INK, 3),
            box(width, height, 9, None, BRASS, 1.3), box(width, height, 12, None, "#000000", 3, stroke_opacity=0.2),
            corners(width, height, bracket)]


def inset(width, height, face=WELL, edge=mix(KHAKI, CANVAS, 0.6), radius=6):
    """A well sunk into a panel."""
    return [box(width, height, 0.6, face, edge, 1.2, radius), box(width, height, 2, None, "#0d0f0b", 1.6, radius),
            rect(3, 3, width - 6, 4, linear((0, "#000000", 0.35), (1, "#000000", 0)), None)]


def card(width, height, face="#434a36", edge=mix(KHAKI, CANVAS, 0.3), rivets=True):
    """A plate raised from a panel."""
    return [box(width, height, 0.75, linear(light(face, 0.05), dark(face, 0.35)), INK, 1.5, 7),
            box(width, height, 2.1, None, edge, 1.3, 7),
            line([(7, 3.8), (width - 7, 3.8)], PAPER, 1, stroke_opacity=0.16),
            rivets and corners(width, height, rivet(7.5, 7.5, 1.7, KHAKI))]


def paper(width, height):
    """A sheet of map paper, for dark writing."""
    tick = path("M7 15V7h8", None, dark(KHAKI, 0.45), 1.6)
    return [box(width, height, 1, linear(PAPER, mix(PAPER, KHAKI, 0.35)), INK, 1.5, 4),
            box(width, height, 3.5, None, KHAKI, 3.5, 4, stroke_opacity=0.45),
            box(width, height, 7, None, dark(KHAKI, 0.15), 0.8), corners(width, height, tick)]


def glass(width, height, opacity, edge=None, radius=8):
    """A dark pane that the map shows through."""
    return [box(width, height, 0.75, "#14170f", edge and INK, 1.5, radius, fill_opacity=opacity),
            edge and box(width, height, 2, None, edge, 1.2, radius)]


def button(width, height, face=FIELD, rim=KHAKI, down=False, radius=8):
    """An enamelled key in a metal rim. Pressed, it sinks by 2 and darkens."""
    tall = height - 3
    enamel = linear(dark(face, 0.5), dark(face, 0.2)) if down else linear(
        (0, light(face, 0.2)), (0.48, face), (0.52, dark(face, 0.12)), (1, dark(face, 0.3)))
    key = [box(width, tall, 1, metal(dark(rim, 0.15) if down else rim), INK, 1.6, radius),
           box(width, tall, 4, enamel, dark(face, 0.75), 1, radius),
           not down and box(width, tall, 5.2, None, PAPER, 1, radius, stroke_opacity=0.16)]
    return [rect(1, 4, width - 2, height - 5, dark(rim, 0.7), INK, 1.6, radius - 1),
            group(key, at=(0, 2 if down else 0))]


def bar(width, height, colour):
    """The filling of a gauge."""
    fill = linear((0, light(colour, 0.5)), (0.4, colour), (1, dark(colour, 0.38)))
    return [box(width, height, 0.5, fill, dark(colour, 0.7), 1, 4),
            line([(3.5, 2.6), (width - 3.5, 2.6)], "#ffffff", 1, stroke_opacity=0.35)]


def grade_tone(grade):
    """A grade's text colour, toned down to suit a painted frame."""
    return mix(GRADES[grade], "#7d7a6c", 0.3 if grade else 0.55)


def grade_ground(grade):
    """What lies behind an item's picture, 64 square."""
    tone = grade_tone(grade)
    return box(64, 64, 2, radial(mix(tone, WELL, 0.42), mix(tone, WELL, 0.8)), radius=6)


def grade_rim(grade):
    """What lies over an item's picture, 64 square and clear in the middle. Rarer grades are more ornate."""
    tone = grade_tone(grade)
    trim = BRASS if grade >= 3 else light(tone)
    cap = polygon([(1, 1), (14, 1), (11, 5.5), (5.5, 5.5), (5.5, 11), (1, 14)], metal(trim), pen=1)
    scroll = path("M1 1h19q-1 5-7 5q0 4-4 3q1 4-3 4q0 6-5 7z", metal(trim), pen=1)
    return [box(64, 64, 3, None, INK, 5.4, 7), box(64, 64, 3, None, tone, 3.2, 7),
            box(64, 64, 2.2, None, light(tone, 0.6), 0.9, 7),
            grade == 1 and corners(64, 64, rivet(4.5, 4.5, 2.4, trim)),
            2 <= grade <= 3 and corners(64, 64, cap),
            grade >= 4 and corners(64, 64, scroll, gem(5.4, 5.4, 3.6, GRADES[grade])),
            grade >= 5 and [gem(x, 32, 3.6, BRASS) for x in (3.8, 60.2)],
            grade >= 3 and (star(32, 5.8, 6, pen=0.9) if grade == 6 else gem(32, 3.8, 3.4, trim)),
            grade == 6 and [circle(x, 3, 1.7, light(BRASS), pen=0.8) for x in (23.5, 40.5)]]
