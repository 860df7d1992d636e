"""A 64 by 64 icon for every skill; the colour of its plate tells the skill's family."""

from kit.frames import box, corners
from kit.ornaments import metal, rays, rivet
from kit.palette import BRASS, INK, KHAKI, PAPER, RED, dark, light
from kit.props import skills
from kit.svg import group, radial

SUPPORT = {41110, 41111, 41112, 41113, 41117, 41118, 41120}


def plate(colour, emblem):
    return [box(64, 64, 1, metal(BRASS), INK, 1.6, 9),
            box(64, 64, 4, radial(light(colour, 0.3), dark(colour, 0.5)), INK, 1, 9), rays(32, 32, 27, PAPER, 12, 0.12),
            corners(64, 64, rivet(8, 8, 1.3, KHAKI)), group(emblem, at=(32, 32), scale=0.9)]


def build(out):
    families = ((skills.fight_skills(), dark(RED, 0.1)), (skills.terrain_skills(), "#8c6a2c"),
                (skills.passive_skills(), "#356a94"), (skills.work_skills(), "#7d7a68"))
    for family, colour in families:
        for skill, (_, emblem) in family.items():
            out.picture(f"images/skill/{skill}", 64, 64, plate("#3f7d4e" if skill in SUPPORT else colour, emblem))
