"""The hero screens: every hero at full length, as his troop kind's model dresses him, and a showcase and a list plate
for each of the seven grades."""

import random

from figures import cast, crowd
from figures.ink import placed
from figures.motion import CARRIES
from figures.portraits import UPRIGHT_GRIPS
from kit.frames import WELL, box, corners, grade_tone, inset
from kit.ornaments import gem, glow, laurel, medallion, metal, polar, rivet, shield, sparkle, star, wings
from kit.palette import BRASS, GRADES, INK, KHAKI, PAPER, SLATE, STEEL, dark, light, mix
from kit.props import arms, outfit, signs
from kit.svg import ellipse, group, line, linear, path, polygon, rect

FOLDER = "images/heroes"
# A plate of the hero list is 90 by 50 of the layout, drawn 1.5 times as wide and 1.34 times as high.
SHOWCASE, FIGURE, PLATE = (600, 370), (300, 290), (135, 67)
# The left of the showcase is for writing; the hero stands in the middle of the rest.
WRITING, STAND_X, STAND_Y = 200, 398, 334

# Grades count from 0 here, as in the kit.
GILDED, JEWELLED, WINGED = 3, 4, 5


def _full_length(rig):
    pose = CARRIES[rig.use]
    if rig.use in UPRIGHT_GRIPS:
        pose, rig = pose.but(grip=UPRIGHT_GRIPS[rig.use]), rig.one_handed()
    return placed(rig.draw(pose), (FIGURE[0] / 2, FIGURE[1] - 10), 2.3, 0.6)


def _trim(grade):
    return BRASS if grade >= GILDED else light(grade_tone(grade), 0.15)


class Scene:
    """Where a showcase's hero stands: the own hero screen's, with room for writing on the left, or another player's."""

    def __init__(self, size, stand, writing):
        self.size, self.stand, self.writing = size, stand, writing
        self.rise = size[1] / SHOWCASE[1]

    @property
    def sky(self):
        return self.stand[1] - 134 * self.rise


OWN_SCENE = Scene(SHOWCASE, (STAND_X, STAND_Y), WRITING)
# Another player's: 396 by 362, under a band for the head and the writing.
OTHER_SCENE, OTHER_BAND = Scene((396, 362), (196, 296), 0), 108


def _sunburst(tone, grade, scene):
    """Rays that end at the edges of the scene, since a picture cannot clip."""
    (width, height), (stand_x, _), centre_y = scene.size, scene.stand, scene.sky

    def on_edge(degrees):
        dx, dy = polar(1, degrees)
        reach = min((width - stand_x - 4 if dx > 0 else stand_x - max(scene.writing, 4)) / max(abs(dx), 1e-6),
                    (centre_y - 4 if dy < 0 else height - centre_y - 4) / max(abs(dy), 1e-6))
        return stand_x + dx * reach, centre_y + dy * reach

    return [polygon([(stand_x, centre_y), *(on_edge(angle + turn) for turn in range(-5, 6))], light(tone, 0.5), None,
                    fill_opacity=0.03 + 0.025 * grade) for angle in range(0, 360, 20)]


def _ridge(level, rise, colour, seed, size):
    pick, (width, height) = random.Random(seed), size
    crest = [(4 + (width - 8) * step / 14, level - pick.uniform(0.6, 1) * rise * (0.35, 1)[step % 2])
             for step in range(15)]
    return polygon([*crest, (width - 4, height - 4), (4, height - 4)], colour, None)


def _pedestal(grade, stand):
    tone, trim = grade_tone(grade), _trim(grade)
    return group(path("M-84 0V12A84 15 0 0 0 84 12V0z", metal(dark(trim, 0.25))),
                 ellipse(0, 0, 84, 15, mix(tone, WELL, 0.55)), ellipse(0, 0, 72, 11.5, None, light(trim), 1.2),
                 ellipse(0, 0, 48, 8, INK, None, fill_opacity=0.45), at=stand)


def _sparks(grade, scene):
    pick, (width, _) = random.Random(grade), scene.size
    return [sparkle(pick.uniform(scene.writing + 20, width - 20), pick.uniform(24, scene.stand[1] - 54),
                    pick.uniform(3, 8)) for _ in range(7 * max(grade - GILDED + 1, 0))]


def _frame(size, grade, weight):
    """The rarer the hero, the richer the frame: rivets, then gilt corners, then jewels."""
    tone, trim = grade_tone(grade), _trim(grade)
    cap = path("M1 1h34q-2 8-13 8q0 7-7 6q1 7-6 7q0 11-8 13z", metal(trim), pen=1.4)
    ornament = [cap, grade >= JEWELLED and gem(9, 9, 6.5, GRADES[grade])] if grade >= 2 else rivet(9, 9, 3.5, trim)
    return [box(*size, 3 * weight, None, INK, 6 * weight, 9), box(*size, 3 * weight, None, tone, 3.4 * weight, 9),
            grade >= GILDED and box(*size, 7 * weight, None, trim, 1.4 * weight, 9),
            corners(*size, group(ornament, scale=weight))]


def _stars(x, y, count, radius, colour=BRASS):
    return [star(x + index * radius * 2.1, y, radius, colour, radius / 8) for index in range(count)]


def _landscape(grade, scene):
    """The sky, the hills and the pedestal on which the hero stands."""
    tone, (width, height), (stand_x, stand_y), rise = grade_tone(grade), scene.size, scene.stand, scene.rise
    dusk = mix(tone, SLATE, 0.6 - 0.1 * grade)
    return [box(width, height, 3, linear(mix(dusk, WELL, 0.72), mix(dusk, WELL, 0.2)), radius=9),
            _sunburst(tone, grade, scene), glow(stand_x, scene.sky, 165 * rise, light(tone, 0.6), 0.3 + 0.07 * grade),
            _ridge(stand_y - 34 * rise, 62 * rise, mix(dusk, WELL, 0.55), 3, scene.size),
            _ridge(stand_y - 4 * rise, 36 * rise, mix(dusk, WELL, 0.76), 8, scene.size),
            grade >= WINGED and group(wings(stand_x, stand_y - 120 * rise, 290 * rise), opacity=0.9),
            grade >= JEWELLED and group(laurel(stand_x, stand_y - 130 * rise, 96 * rise, leaves=11), opacity=0.75),
            _sparks(grade, scene), _pedestal(grade, scene.stand)]


def _head_frame(grade, x, y, side):
    return [rect(x - 4, y - 4, side + 8, side + 8, metal(_trim(grade)), radius=4), rect(x, y, side, side, WELL, pen=1)]


def _showcase(grade):
    height = SHOWCASE[1]
    return [_landscape(grade, OWN_SCENE), rect(4, 4, WRITING - 4, height - 8, "#0b0c09", None, fill_opacity=0.88),
            line([(WRITING, 5), (WRITING, height - 5)], dark(_trim(grade)), 1.5),
            grade >= GILDED and wings(WRITING / 2, 58, 168), _head_frame(grade, 65, 23, 70),
            _stars(WRITING / 2 - grade * 10.5, 115, grade + 1, 10), _frame(SHOWCASE, grade, 1)]


def _other_showcase(grade):
    """The head stands at the top left, 98 square, with the writing beside it."""
    width = OTHER_SCENE.size[0]
    return [_landscape(grade, OTHER_SCENE), rect(4, 4, width - 8, OTHER_BAND - 4, "#0b0c09", None, fill_opacity=0.7),
            line([(5, OTHER_BAND), (width - 5, OTHER_BAND)], dark(_trim(grade)), 1.5), _head_frame(grade, 10, 4, 98),
            _stars(59 - grade * 7.35, OTHER_BAND + 10, grade + 1, 7), _frame(OTHER_SCENE.size, grade, 1)]


def _badge(grade):
    tone = grade_tone(grade)
    return [grade >= WINGED and wings(0, 0, 50), grade == JEWELLED and laurel(0, 0, 17, leaves=5),
            shield(0, 0, 16, dark(tone, 0.15), BRASS if grade >= GILDED else STEEL),
            group(signs.crown(), scale=0.3) if grade == 6 else star(0, 0, 8.5, PAPER, 0.9)]


def _plate(grade, selected):
    """The name is written across the top, in the grade's colour; the badge stands below it at the left."""
    tone, (width, height) = grade_tone(grade), PLATE
    face = linear((0, mix(tone, WELL, 0.15 if selected else 0.6)), (0.6, "#0b0c09"), (1, "#0b0c09"), to=(0, 1))
    return [box(*PLATE, 1.5, face, INK, 2, 8), box(*PLATE, 3, None, mix(tone, WELL, 0.4), 1.2, 8),
            selected and box(*PLATE, 2.6, None, "#ffe074", 3, 8),
            group(_badge(grade), at=(22, height - 18), scale=0.75),
            _stars(width / 2 + 8 - grade * 5.25, height - 16, grade + 1, 5)]


def _socket(prop):
    """An empty place on the body, with a ghost of what belongs there."""
    return [inset(64, 64, edge=KHAKI), group(prop, at=(32, 32), scale=0.78),
            box(64, 64, 3, WELL, radius=6, fill_opacity=0.7)]


def build(out):
    for head in (head for head in crowd.HEADS if head in crowd.HEROES):
        out.picture(f"{FOLDER}/figure/{head}", *FIGURE, _full_length(crowd.HEROES[head]))
    out.picture(f"{FOLDER}/figure/default", *FIGURE, _full_length(cast.RECRUIT))

    for grade in range(len(GRADES)):
        out.picture(f"{FOLDER}/showcase{grade + 1}", *SHOWCASE, _showcase(grade))
        out.picture(f"{FOLDER}/others{grade + 1}", *OTHER_SCENE.size, _other_showcase(grade))
        out.picture(f"{FOLDER}/plate{grade + 1}", *PLATE, _plate(grade, False))
        out.picture(f"{FOLDER}/plate{grade + 1}_selected", *PLATE, _plate(grade, True))

    worn = [outfit.field_cap(), outfit.tunic(), outfit.belt(), outfit.boots(), arms.broadsword()]
    for position, prop in enumerate(worn, 1):
        out.picture(f"{FOLDER}/socket{position}", 64, 64, _socket(prop))

    emblems = [signs.heart(), signs.dash(), arms.sword(), shield(0, 0, 25, SLATE), signs.crosshair(), signs.feather()]
    for index, emblem in enumerate(emblems):
        out.picture(f"{FOLDER}/attribute{index}", 34, 34, medallion(17, 17, 16, dark(KHAKI, 0.45), KHAKI),
                    group(emblem, at=(17, 17), scale=0.44))
