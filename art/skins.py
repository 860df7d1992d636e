"""The skins that every screen wears, and the small icons set beside numbers."""

from kit import frames, tokens
from kit.frames import CANVAS, FIELD, WELL, box, corners
from kit.ornaments import inked, medallion, metal, rivet, star
from kit.palette import BRASS, INK, KHAKI, PAPER, RED, SLATE, dark, light, mix
from kit.svg import circle, group, line, linear, path, polygon, rect

TRIM = mix(KHAKI, CANVAS, 0.3)


def title_bar():
    return [[group(polygon([(1, 9), (30, 9), (30, 39), (1, 39), (9, 24)], linear(dark(RED), dark(RED, 0.55)), pen=1.5),
                   at=(x, 0), scale=(side, 1)) for x, side in ((0, 1), (280, -1))],
            polygon([(21, 2), (259, 2), (264, 7), (264, 41), (259, 46), (21, 46), (16, 41), (16, 7)], metal(BRASS)),
            rect(20, 6, 240, 36, linear(RED, dark(RED, 0.2), dark(RED, 0.5)), dark(RED, 0.75), 1.2, 3),
            line([(23, 8), (257, 8)], PAPER, 1, stroke_opacity=0.25)]


def tab(selected):
    face, rim, top = (RED, BRASS, 1) if selected else ("#3f4733", dark(KHAKI, 0.25), 4)
    return [path(f"M1 43V{top + 8}l8-8h102l8 8V43z", metal(rim), pen=1.6),
            path(f"M3.6 42V{top + 9}l6.4-6.4h100l6.4 6.4V42z", linear(light(face, 0.08), dark(face, 0.45)),
                 dark(face, 0.7), 1),
            selected and rect(2, 39.5, 116, 3, BRASS, None)]


def scroll_arrow(up):
    tip, base = (3.5, 11.5) if up else (11.5, 3.5)
    return [box(30, 15, 0.6, "#10120d", "#4a4f3b", 1, 4),
            polygon([(9, base), (21, base), (15, tip)], linear(light(BRASS), dark(BRASS)), INK, 0.8)]


def row(selected):
    face = mix(BRASS, CANVAS, 0.68) if selected else "#3a4031"
    return [box(120, 40, 0.7, linear(face, dark(face, 0.35)), BRASS if selected else "#545a42", 1.4, 5),
            selected and rect(1.4, 3, 3.6, 34, light(BRASS), None)]


def check_box():
    return [box(30, 30, 2, metal(KHAKI), INK, 1.5, 6), box(30, 30, 4.6, WELL, INK, 1, 6)]


def radio():
    return [circle(15, 15, 13, metal(KHAKI), pen=1.5), circle(15, 15, 10.2, WELL, pen=1)]


def drop_down():
    # The arrow lies within the right slice, so that a wide field does not stretch it.
    return [frames.inset(120, 44, edge=KHAKI), rect(99.5, 3, 17.5, 38, metal(FIELD), INK, 1, 3),
            polygon([(102.5, 18), (114, 18), (108.25, 26.5)], PAPER, pen=1)]


def selected_slot():
    halo = [box(64, 64, 4, None, "#ffd85a", pen, 9, stroke_opacity=0.22) for pen in (8, 6, 4.5)]
    return [halo, box(64, 64, 4, None, "#fff0b0", 2, 9),
            corners(64, 64, path("M2.5 14V2.5H14", None, "#fffbe8", 3))]


def divider():
    fade = linear((0, KHAKI, 0), (0.15, KHAKI, 0.8), (0.85, KHAKI, 0.8), (1, KHAKI, 0), to=(1, 0))
    return rect(0, 1.2, 240, 1.6, fade, None)


def panels():
    """name: (width, height, slice, shapes)"""
    gauges = {"barGreen": tokens.GREEN, "barRed": "#d2402f", "barBlue": tokens.BLUE, "barBrass": "#e6b23c"}
    return {
        "window": (160, 160, 28, frames.window(160, 160)),
        "titleBar": (280, 48, 23, title_bar()),
        "panel": (96, 96, 10, frames.inset(96, 96)),
        "card": (96, 96, 12, frames.card(96, 96)),
        "paper": (96, 96, 18, frames.paper(96, 96)),
        # A free text tip sets its text right on its corner, so nothing but a hairline rim lies there.
        "tip": (96, 96, 14, frames.glass(96, 96, 0.96, dark(BRASS, 0.2), 4)),
        "shade": (48, 48, 10, frames.glass(48, 48, 0.66)),
        "input": (120, 40, 9, frames.inset(120, 40, "#12140f", KHAKI)),
        "tab": (120, 44, 14, tab(False)),
        "tab_selected": (120, 44, 14, tab(True)),
        "row": (120, 40, 7, row(False)),
        "row_selected": (120, 40, 7, row(True)),
        "checkBox": (30, 30, None, check_box()),
        "checkBox_selected": (30, 30, None, [check_box(), group(tokens.tick(), at=(16, 14), scale=0.88)]),
        "radio": (30, 30, None, radio()),
        "radio_selected": (30, 30, None, [radio(), circle(15, 15, 6.8, metal(tokens.GOLD), pen=1)]),
        "dropDown": (120, 44, 21, drop_down()),
        "scrollTrack": (12, 48, 5, box(12, 48, 1, "#10120d", "#4a4f3b", 1, 6)),
        "scrollThumb": (12, 48, 5, box(12, 48, 1, linear(light(BRASS), dark(BRASS), to=(1, 0)), INK, 1.2, 6)),
        "scrollUp": (30, 15, None, scroll_arrow(up=True)),
        "scrollDown": (30, 15, None, scroll_arrow(up=False)),
        "barTrack": (64, 16, 4, box(64, 16, 0.6, linear("#0b0c09", "#24281e"), TRIM, 1.2, 4)),
        **{name: (64, 16, 4, frames.bar(64, 16, colour)) for name, colour in gauges.items()},
        "slot": (64, 64, 12, [frames.inset(64, 64, edge=TRIM),
                              corners(64, 64, path("M6.5 11.5v-5h5", None, "#4d523d", 1.3))]),
        "slot_selected": (64, 64, 16, selected_slot()),
        # A framed head: the grade's ground behind the picture and its rim over it.
        **{f"grade{grade}": (64, 64, None, [frames.grade_ground(grade)]) for grade in range(7)},
        **{f"gradeRim{grade}": (64, 64, None, [frames.grade_rim(grade)]) for grade in range(7)},
        "divider": (240, 4, None, divider()),
    }


def round_button(face, glyph, down):
    return [circle(24, 25.5, 21, dark(BRASS, 0.7), pen=1.6),
            group(medallion(0, 0, 21, dark(face, 0.35) if down else face), glyph, at=(24, 25 if down else 23))]


def key_glyphs():
    ivory = linear("#fffaea", mix(PAPER, KHAKI, 0.6))
    arrow = polygon([(-6, -9), (9, 0), (-6, 9)], ivory, pen=1.4)
    to_end = [group(arrow, at=(-3, 0), scale=0.92), rect(5.5, -8.5, 4, 17, ivory, pen=1.4)]
    return {"arrowRight": arrow, "arrowDown": group(arrow, rotate=90), "arrowLeft": group(arrow, scale=(-1, 1)),
            "arrowUp": group(arrow, rotate=-90), "arrowLast": to_end, "arrowFirst": group(to_end, scale=(-1, 1)),
            "plus": inked("M-8 0H8M0-8V8", PAPER, 4, 1.3), "minus": inked("M-8 0H8", PAPER, 4, 1.3)}


def buttons(down):
    """As `panels`, for the plain or the pressed state."""
    sink = 2 if down else 0
    question = inked("M-5.5-4.5a5.5 5.2 0 1 1 8.4 4.4q-2.9 1.6-2.9 3.4M0 9.4v0.1", PAPER, 3.6, 1.2)
    studs = group(corners(160, 49, rivet(9, 9, 1.6)), at=(0, sink))
    return {
        "publicBut": (120, 44, 11, frames.button(120, 44, down=down)),
        "bigBtnStyle": (160, 52, 14, [frames.button(160, 52, RED, BRASS, down), studs]),
        "NewCloseBtns": (48, 48, None, round_button(RED, inked("M-7-7L7 7M7-7L-7 7", PAPER, 4.2, 1.2), down)),
        "helpButton": (48, 48, None, round_button(light(SLATE, 0.08), question, down)),
        **{name: (44, 44, None, [frames.button(44, 44, down=down), group(glyph, at=(22, 20.5 + sink))])
           for name, glyph in key_glyphs().items()},
    }


def icons():
    return {"gold": tokens.gold(), "coupon": tokens.coupon(), "copper": tokens.copper(), "merit": tokens.merit(),
            "exp": tokens.experience(), "stamina": tokens.stamina(), "lock": tokens.lock(), "clock": tokens.clock(),
            "star": star(0, 1, 15, tokens.GOLD), "starEmpty": tokens.empty_star(), "tick": tokens.tick()}


def build(out):
    pressed = {f"{name}_down": skin for name, skin in buttons(True).items()}
    for name, (width, height, border, shapes) in {**panels(), **buttons(False), **pressed}.items():
        out.picture(f"images/skins/{name}", width, height, shapes, slice=border)
    for name, shapes in icons().items():
        out.picture(f"images/icons/{name}", 32, 32, group(shapes, at=(16, 16)))
    out.picture("images/publicImage/3331", 320, 200, frames.window(320, 200), slice=28)
    out.picture("images/publicImage/3201", 96, 96, frames.glass(96, 96, 0.72, TRIM),
                corners(96, 96, rivet(7.5, 7.5, 1.6)), slice=12)
