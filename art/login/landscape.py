"""The pieces of a poster landscape that fills the stage."""

import math
import random
import re

from figures import motion
from figures.ink import cord, flat, placed, toned
from kit.clip import ClipFile
from kit.ornaments import gem
from kit.palette import BRASS, RED, WOOD, dark, light
from kit.svg import circle, group, join, linear, path, polygon, rect

WIDTH, HEIGHT = 1250, 650


def write_clip(out, name, compose):
    """Writes a built-in clip, which `compose(file, name)` adds to its file."""
    file = ClipFile()
    compose(file, name)
    out.clips(f"assets/builtin/{name}", file)


def sky(*stops):
    return rect(0, 0, WIDTH, HEIGHT, linear(*stops), None)


def stars(count, floor, seed):
    dice = random.Random(seed)
    return [circle(dice.uniform(0, WIDTH), dice.uniform(0, floor), dice.uniform(0.7, 1.8), "#fff6d8", None,
                   opacity=dice.uniform(0.3, 0.9)) for _ in range(count)]


def silhouette(shapes, colour):
    """The shapes in one flat colour."""
    return re.sub(r'(fill|stroke)="(?!none)[^"]+"', rf'\1="{colour}"', join(shapes))


def cloud(x, y, width, colour, opacity=1):
    bank = "M-50 0Q-50-6-40-6Q-38-15-26-13Q-20-25-6-20Q4-28 14-17Q26-19 29-9Q42-10 42-4Q52-4 52 0Z"
    return group(flat(bank, colour), rect(-30, 3, 96, 2.4, colour, None, radius=1.2), at=(x, y), scale=width / 100,
                 opacity=opacity)


def mountains(peaks, colour, haze):
    """A range whose peaks are (x, y, half width), lit from the middle of the stage, with mist at its foot."""
    def mountain(x, y, reach):
        side, drop = (1 if x < WIDTH / 2 else -1), HEIGHT * 0.82 - y
        outline = [(-1, 1), (-0.62, 0.5), (-0.46, 0.46), (-0.2, 0.12), (-0.1, 0.1), (0, 0), (0.14, 0.08), (0.3, 0.34),
                   (0.42, 0.32), (0.66, 0.7), (1, 1)]
        lit = [*outline[5:], (0.3, 1), (0.12, 0.62), (0.18, 0.46), (0, 0.24)]
        return [polygon([(x + side * across * reach, y + down * drop) for across, down in corners],
                        linear((0.15, tone), (1, haze)), None)
                for corners, tone in ((outline, colour), (lit, light(colour, 0.14)))]

    return [mountain(*peak) for peak in peaks]


class Ridge:
    """A rolling skyline, on which things can be stood."""

    def __init__(self, level, swell, length, phase=0):
        self.y = lambda x: level + swell * (math.sin(x / length + phase) + 0.3 * math.sin(x / length * 2.7 + phase))

    def draw(self, fill, stroke=None):
        skyline = [(x, self.y(x)) for x in range(-10, WIDTH + 20, 10)]
        return polygon([*skyline, (WIDTH + 10, HEIGHT + 10), (-10, HEIGHT + 10)], fill, stroke, 3)

    def stand(self, shapes, x, scale=1):
        return group(shapes, at=(x, self.y(x) + 2), scale=scale)

    def forest(self, left, right, colour, scale=1):
        dice = random.Random(left)
        return [self.stand(pine(colour), x + dice.uniform(-6, 6), scale * dice.uniform(0.65, 1.15))
                for x in range(left, right, round(17 * scale))]


def pine(colour):
    return flat("M-2 4V-6H-15L-6-19H-12L-4-32H-8L0-50L8-32H4L12-19H6L15-6H2V4Z", colour)


def watchtower(colour, window):
    battlements = "M-22 10L-19-44H-23V-58H-15V-52H-9V-58H-3V-52H3V-58H9V-52H15V-58H23V-44H19L22 10Z"
    return [flat(battlements, colour), [flat(f"M{x}-24v-9a3.5 3.5 0 0 1 7 0v9Z", window) for x in (-11, 4)]]


def cottage(colour, window):
    return [flat("M-30 8V-24H-42Q-30-30-24-46L-28-51H28L24-46Q30-30 42-24H30V8Z", colour),
            rect(-20, -18, 11, 10, window, None), rect(4, -19, 12, 21, window, None)]


def bomber(colour):
    """From the side and below, flying left."""
    return flat("M-34 0Q-32-6-20-6L-14-10H-6L-2-6L24-3L31-15H37L35-2L42 1L30 2L4 5L18 18H9L-12 6Q-32 6-34 0Z"
                "M-12-5L6-20H13L4-4Z", colour)


def banner(progress=0.0):
    """A red flag on a pole 100 high, whose foot is the origin. It streams to the left."""
    near, far = (6 * math.sin((progress + lag) * math.tau) for lag in (0.2, 0.45))
    cloth = (f"M0-98Q-14 {-98 - near:.1f}-28-98T-58 {far - 98:.1f}l7 17l-6 19"
             f"Q-42 {near - 62:.1f}-28-62T0-62Z")
    fold = f"M-28-98q-6 {near / 2:.1f}-12 {near / 2 + 1:.1f}q4 18 1 36q6 0 11 {-near / 2 - 1:.1f}q3-18 0-36Z"
    return [toned(cloth, RED, flat(fold, dark(RED, 0.22))), gem(-17, -81, 9, BRASS),
            cord("M0 0V-100", WOOD, 2.4, 1.4), path("M0-111l3.4 8L0-99l-3.4-4Z", BRASS, pen=1.4)]


def marching(rig, progress):
    return rig.draw(motion.walk(motion.CARRIES[rig.use])(progress))


def posed(rig, at, scale, faces=1, **changes):
    """Someone large, standing at ease unless the pose is changed."""
    pose = motion.CARRIES[rig.use].but(**changes)
    shadow = path("M-30 0a30 5 0 1 0 60 0a30 5 0 1 0-60 0", "#000000", None, opacity=0.3)
    return group(placed([shadow, rig.draw(pose)], scale=scale, weight=0.62), at=at, scale=(faces, 1))
