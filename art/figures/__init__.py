"""The people of the game: troops, roles and townsfolk, as clips, heads and portraits.

Other art can borrow them: `placed(figure(look, prop, pose), at, scale, weight)` draws anyone of `cast` at any size,
and `face.head`, `portraits.tile` and `portraits.half_length` draw less of them.
"""

from . import effects, landmarks, models, portraits


def build(out):
    for family in (models, effects, landmarks, portraits):
        family.write(out)
