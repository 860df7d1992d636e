"""What is seen on the way into the game: the title, the loading bars, role creation and the prologue."""

from . import brands, loading, muster, prologue, title


def build(out):
    for module in (brands, title, loading, muster, prologue):
        module.write(out)
