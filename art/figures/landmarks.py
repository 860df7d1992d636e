"""What goes with the figures on a map: shadows, name plates, task marks, the speech bubble and the way out."""

import math

from kit.clip import ClipFile, key, play
from kit.palette import BRASS, INK, PAPER, RED, STEEL, WOOD, dark, light
from kit.svg import circle, ellipse, group, path, radial, rect, text

from . import flipbook
from .ink import SPARK, WHITE, cord, flat, mark, toned

GOLD = "#ffd23c"


def _bobbing(clip, part, x=0, y=0):
    last = clip.data["frames"]
    return clip.layer(part, key(1, tween=True), key(last // 2, x, y, tween=True), key(last))


def _exclamation(colour):
    return [toned("M-7-38Q0-41 7-38L3.6-14H-3.6Z", colour, mark("M-3-35L-1.6-22", light(colour, 0.7), 2)),
            circle(0, -5, 5, colour)]


def _question(colour):
    return [cord("M-8-30Q-7-38 1-38Q10-37 9-29Q8-24 2-22Q0-21 0-17", colour, 6.4),
            mark("M-7-33Q-4-39 3-38.6", light(colour, 0.7), 1.6), circle(0, -5, 5, colour)]


def _task_mark(sign, glows):
    def add(file, name):
        halo = glows and circle(0, -21, 30, radial((0, SPARK, 0.7), (1, SPARK, 0)), None)
        _bobbing(file.clip(name, 48, 3), file.part(group(halo, sign, at=(0, 10))), y=-7 if glows else -3)
    return add


def _still(*shapes):
    return lambda file, name: file.clip(name).layer(file.part(shapes))


def _speech_bubble(file, name):
    bubble = path("M28-32H54Q66-32 66-20V-14Q66-2 54-2H32L16 6L21-4Q16-7 16-14V-20Q16-32 28-32Z", PAPER)

    def draw(progress):
        dots = [circle(29 + 12 * i, -16 - 4 * (i == int(progress * 4)), 3.2, INK, None) for i in range(3)]
        return group(bubble, dots, at=(8, 34))  # beside the head, clear of the name plate

    flipbook.add(file, name, [flipbook.Scene(None, 48, draw)], hold=12)


def _exit(file, name):
    """A signpost in a ring of light."""
    def draw(progress):
        board = [toned("M-25-62H18L31-49L18-36H-25Z", "#c8934e", flat("M-25-41H23L18-36H-25Z", WOOD)),
                 text(0, -44, "出口", 16, INK)]
        return [ellipse(0, 0, 38, 15, radial((0, SPARK, 0.75), (1, SPARK, 0.15)), GOLD, 1.5),
                ellipse(0, 0, 12 + 26 * progress, 5 + 10 * progress, None, WHITE, 2, opacity=1 - progress),
                toned("M-4 1V-68L0-71L4-68V1Q0 3-4 1Z", WOOD, flat("M-4 1V-68H-1V2Z", dark(WOOD))),
                path("M-12 3L-11-6L-7-1L-4-8L0 0L5-6L7-1L12-4L11 3Z", "#6f9a48", pen=1.2),
                group(board, rotate=1.5 * math.sin(progress * math.tau))]
    flipbook.add(file, name, [flipbook.Scene(None, 48, draw)], hold=4)


def add_red_flag(file):
    """Flags start at different labels so that they do not wave in step."""
    def draw(progress):
        near, far = (4 * math.sin((progress - lag) * math.tau) for lag in (0, 0.3))
        return [toned(f"M0-42Q8 {near - 42:.1f} 15-42T30 {far - 42:.1f}v19Q22 {-23 - near:.1f} 15-23T0-23Z", RED),
                cord("M0 0V-44", WOOD, 2, 1), circle(0, -46, 2.6, BRASS, pen=1.2)]

    clip = flipbook.add(file, "HongQiMC", [flipbook.Scene(None, 36, draw, [play(1)])])
    for index in range(6):
        clip.label(f"move{index}", 1 + 6 * index)


_PLATE = _still(rect(-48, 0, 96, 18, INK, None, radius=9, opacity=0.45))

CLIPS = {
    "perosonShadow": _still(ellipse(0, 0, 27, 9, radial((0, INK, 0.5), (0.7, INK, 0.38), (1, INK, 0)), None)),
    "CityNPCNameMC": _PLATE,
    "AreaNpcNameMC": _PLATE,
    "DianhuaKuangMC": _speech_bubble,
    "CityExit": _exit,
    "task1": _task_mark(_exclamation(GOLD), True),  # on offer
    "task2": _task_mark(_question(GOLD), True),  # ready to hand in
    "task3": _task_mark(_question(light(STEEL)), False),  # under way
}


def write(out):
    for name, add in CLIPS.items():
        file = ClipFile()
        add(file, name)
        out.clips(f"assets/builtin/{name}", file)
