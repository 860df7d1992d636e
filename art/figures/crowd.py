"""A look for every head number: the cast's own, and one made up from the number for everyone else."""

import random

from kit.palette import BRASS, KHAKI, RED, SKIN

from . import cast
from .look import (BLACK, BLUE, BROWN, CHESTNUT, EARTH, GREY, INDIGO, LINEN, MOSS, PALE, PLUM, ROSE, SNOW, SOOT, TAN,
                   TEAL, Look)

FIRST_ENEMY_HEAD = 3501

_SPANS = [(2101, 2103), (2201, 2210), (2301, 2320), (2401, 2424), (2434, 2434), (2445, 2446), (2450, 2466),
          (2601, 2634), (2650, 2670), (2680, 2682), (2690, 2691), (FIRST_ENEMY_HEAD, 3831), (3911, 3911)]
HEADS = [number for first, last in _SPANS for number in range(first, last + 1)]

_OWN_LOOKS = {number: rig.look for number, rig in
              {**cast.ROLES, **cast.SPEAKERS, **dict(enumerate(cast.ENEMY_TROOPS, FIRST_ENEMY_HEAD))}.items()}

_WOMENS_TROOP_HEADS = (2615, 2616)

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
        return _friend(number, pick, number % 6 == 2 or number in _WOMENS_TROOP_HEADS)
    troop = cast.ENEMY_TROOPS[(number - FIRST_ENEMY_HEAD) % len(cast.ENEMY_TROOPS)]
    return _mans_face(troop.look, pick)
