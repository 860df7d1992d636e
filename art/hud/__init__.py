"""The main screen: its buttons, its panels, its markers and the newbie guide's arrows."""

from . import buttons, markers, panels


def build(out):
    buttons.draw(out)
    panels.draw(out)
    markers.draw(out)
