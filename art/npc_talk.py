"""The window in which an NPC speaks, with its headings, links and arrow, and the picker bar's plates."""

from kit.clip import ClipFile, key
from kit.frames import box, card, glass
from kit.ornaments import glow, metal, ribbon, rivet, star
from kit.palette import BRASS, INK, OLIVE, PAPER, RED, SLATE, dark, light
from kit.svg import group, line, linear, polygon, rect, text

WIDTH, HEIGHT = 674, 220
ARROW = "#6fcf4a"


def panel():
    """The speaker stands over its left end; the name has a band of its own."""
    return [box(WIDTH, HEIGHT, 1, linear(light(OLIVE, 0.14), dark(OLIVE, 0.2)), INK, 1.5, 9),
            box(WIDTH, HEIGHT, 3.6, linear("#343a2b", "#1a1d16"), BRASS, 0.9, 9),
            glow(70, 120, 68, BRASS, 0.3),
            group(star(0, 0, 46, OLIVE), at=(606, 160), opacity=0.22),
            rect(4.5, 4.5, WIDTH - 9, 19, linear((0, RED, 0), (0.18, dark(RED), 0.95), (0.85, dark(RED), 0), to=(1, 0)),
                 None),
            line([(134, 24), (622, 24)], BRASS, 0.8, stroke_opacity=0.6),
            [rivet(x, HEIGHT - 11, 2) for x in (11, WIDTH - 11)]]


def heading(words, colour):
    """The words stand between the ribbon's two seams."""
    return [ribbon(80, 15, 124, 24, colour), text(80, 17.5, words, 12, PAPER)]


def green_arrow():
    file = ClipFile()
    arrow = polygon([(0, -8), (24, -8), (24, -18), (46, 0), (24, 18), (24, 8), (0, 8)], metal(ARROW))
    file.clip("GreenJianTouMC", frames=40, hold=2).layer(
        file.part(arrow), key(1, tween=True), key(20, x=12, tween=True), key(40))
    return file


def build(out):
    out.picture("images/fightImgs/1201", WIDTH, HEIGHT, panel())
    out.picture("images/fightImgs/1215", 160, 30, heading("交 谈", SLATE))
    out.picture("images/fightImgs/1216", 160, 30, heading("主线任务", RED))
    out.picture("images/talk/link", 64, 28, card(64, 28, dark(SLATE, 0.45), light(SLATE, 0.2), rivets=False), slice=9)
    for name, width in (("0704", 86), ("0705", 106), ("0706", 149)):
        out.picture(f"images/TaskImages/{name}", width, 30, glass(width, 30, 0.8, BRASS))
    out.clips("assets/builtin/GreenJianTouMC", green_arrow())
