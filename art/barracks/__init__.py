"""The role card with its ranks, the tavern and the drill ground."""

from . import drill, ranks, role_card, tavern


def build(out):
    for module in (ranks, role_card, tavern, drill):
        module.write(out)
