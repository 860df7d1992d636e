"""A look for every head number: the cast's own, and one made up from the number for everyone else.

Where several people wear one figure (the heroes of a troop kind, the NPCs of one map figure), each has a face of his
own in that figure's dress: what the small figure shows (headgear, clothes, gear, build, beard, glasses, and whether a
man or a woman) stays, and the features within the face change.
"""

import random
from dataclasses import replace

from kit.palette import BRASS, KHAKI, RED, SKIN

from . import cast
from .look import (BLACK, BLUE, BROWN, CHESTNUT, EARTH, GREY, INDIGO, LINEN, MOSS, PALE, PLUM, ROSE, SNOW, SOOT, TAN,
                   TEAL, Look)
from .rigs import OnFoot

FIRST_ENEMY_HEAD = 3501

_SPANS = [(2101, 2103), (2201, 2210), (2301, 2320), (2401, 2424), (2434, 2434), (2445, 2446), (2450, 2466),
          (2601, 2634), (2650, 2670), (2680, 2682), (2690, 2691), (FIRST_ENEMY_HEAD, 3831), (3911, 3911)]
HEADS = [number for first, last in _SPANS for number in range(first, last + 1)]
LAST_HERO_HEAD = 2691

# Marks too small to tell on a figure, so that faces may differ by them.
_SMALL_MARKS = ("wrinkles", "freckles", "stubble", "scar")
# Beards that look alike on a figure.
_BEARDS_ALIKE = [("",), ("moustache", "droop"), ("goatee", "sage", "full")]


def _is_woman(look):
    return look.eyes == "lashes"


def _faces(look):
    """The faces that a person of this look may have, keeping what the figure shows."""
    foe = look.coat == cast.FOE.coat or look.mouth in ("frown", "shout") or look.eyes in ("glaring", "sly")
    jaws = ("round", "fine") if _is_woman(look) else ("round", "square", "fine", "plump")
    eyes = ("glaring", "sly", "keen", "round") if foe else ("round", "keen", "merry")
    eyes = ("lashes",) if _is_woman(look) else eyes
    mouths = ("frown", "grin", "smirk", "firm") if foe else ("smile", "grin", "smirk", "firm", "laugh")
    beards = next(alike for alike in _BEARDS_ALIKE if look.beard in alike)
    kept = tuple(mark for mark in look.marks if mark not in _SMALL_MARKS)
    small = ("", "freckles") if _is_woman(look) else ("",) + _SMALL_MARKS
    return [dict(jaw=jaw, eyes=eye, mouth=mouth, beard=beard, marks=kept + ((mark,) if mark else ()))
            for jaw in jaws for eye in eyes for mouth in mouths for beard in beards for mark in small]


def _own_faces(look, numbers):
    """Looks for `numbers`, the first with the figure's own face and each of the others with another."""
    faces = _faces(look)
    taken = {(look.jaw, look.eyes, look.mouth, look.beard, look.marks)}
    looks = {numbers[0]: look}
    for number in numbers[1:]:
        random.Random(number).shuffle(faces)
        face = next(face for face in faces if tuple(face.values()) not in taken)
        taken.add(tuple(face.values()))
        looks[number] = replace(look, **face)
    return looks


def _hero_heads():
    by_model = {}
    for head in range(cast.FIRST_HERO_HEAD, LAST_HERO_HEAD + 1):
        block = (head - cast.FIRST_HERO_HEAD) // cast.HEADS_OF_A_BLOCK
        by_model.setdefault(cast.HERO_MODEL_OF_BLOCK[block % len(cast.HERO_MODEL_OF_BLOCK)], []).append(head)
    return {head: OnFoot(look, cast.HERO_TROOPS[model].prop) for model, heads in by_model.items()
            for head, look in _own_faces(cast.HERO_TROOPS[model].look, heads).items()}


def _area_speakers():
    speakers = {}
    for n, figure in enumerate(cast.AREA_PEOPLE, 1):
        heads = [cast.FIRST_AREA_HEAD - 1 + n, *cast.SHARED_FIGURES.get(n, ())]
        speakers |= {head: OnFoot(look, figure.prop) for head, look in _own_faces(figure.look, heads).items()}
    return speakers


# Everyone who speaks in a talk window, by head.
SPEAKERS = {**cast.BASE_PEOPLE, **_area_speakers()}
# Each hero head as the hero screen shows him at full length.
HEROES = _hero_heads()

_OWN_LOOKS = {number: rig.look for number, rig in
              {**cast.ROLES, **SPEAKERS, **HEROES, **dict(enumerate(cast.ENEMY_TROOPS, FIRST_ENEMY_HEAD))}.items()}

# Taken in turn, so that neighbouring numbers never share a hat.
_MENS_HATS = ["towel", "cap", "", "fur", "band", "straw", "helmet", "", "fedora", "goggles", "peaked"]
_WOMENS_HATS = ["cap", "", "kerchief", "band", "beret", "", "fur"]


def _mans_face(look, pick):
    return look.but(skin=pick([SKIN, SKIN, PALE, TAN, BROWN]), jaw=pick(["round", "square", "fine", "plump"]),
                    hair_colour=pick([BLACK] * 5 + [CHESTNUT, CHESTNUT, GREY, SNOW]),
                    beard=pick([""] * 4 + ["moustache", "droop", "goatee", "full"]),
                    marks=pick([()] * 4 + [("glasses",), ("scar",), ("stubble",), ("patch",), ("freckles",)]))


def _friend(number, pick, is_woman):
    dress = {"coat": pick([BLUE, BLUE, INDIGO, MOSS, TEAL, EARTH]), "trim": pick([RED, RED, BRASS, LINEN]),
             "gear": pick([(), ("scarf",)])}
    if is_woman:
        hat = _WOMENS_HATS[number % len(_WOMENS_HATS)]
        look = cast.GIRL.but(hair=pick(["bob", "braids", "ponytail", "bun"] + ["buns"] * (not hat)), hat=hat,
                             hair_colour=pick([BLACK, CHESTNUT]), mouth=pick(["smile", "grin", "laugh"]), **dress)
        return look.but(coat=pick([look.coat, ROSE, PLUM]), hat_colour=RED * (hat == "band"))
    hat = _MENS_HATS[number % len(_MENS_HATS)]
    look = Look(hat=hat, hat_colour={"band": RED, "fedora": pick([SOOT, KHAKI])}.get(hat, ""),
                hair=pick(["crop", "spiky", "parted", "bald"]), eyes=pick(["round", "keen", "keen", "merry"]),
                mouth=pick(["smile", "grin", "smirk", "firm"]), cut=pick(["tunic", "jacket"]), **dress)
    return _mans_face(look, pick)


def look_of(number):
    if number in _OWN_LOOKS:
        return _OWN_LOOKS[number]
    pick = random.Random(number).choice
    if number < FIRST_ENEMY_HEAD:
        return _friend(number, pick, number % 6 == 2)
    troop = cast.ENEMY_TROOPS[(number - FIRST_ENEMY_HEAD) % len(cast.ENEMY_TROOPS)]
    return _mans_face(troop.look, pick)
