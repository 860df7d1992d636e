"""What a fight shows beside its figures and backgrounds: the field's signs, the result window and auto fight."""

from . import auto_fight, field, numbers, opening, result, skills, statuses


def build(out):
    for module in (field, numbers, statuses, skills, opening, result, auto_fight):
        module.write(out)
