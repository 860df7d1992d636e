"""The hero copies, the arena and the tower."""

import random

from . import arena, hero_copy, tower


def build(out):
    for module in (hero_copy, arena, tower):
        # The scenery's trees and rocks are drawn with dice.
        random.seed(module.__name__)
        module.write(out)
