"""What a fight shows beside its figures and backgrounds: the field's signs, the result window and auto fight."""

from . import auto_fight, field, numbers, opening, result, statuses


def build(out):
    for module in (field, numbers, statuses, opening, result, auto_fight):
        module.write(out)
