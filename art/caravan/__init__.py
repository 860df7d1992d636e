"""Caravan trade: its vehicles, the furniture of its screen, and its clips."""

from . import clips, fleet, panels


def build(out):
    for kind, vehicle in enumerate(fleet.KINDS, 1):
        out.picture(f"images/Transport/car{kind}", *fleet.SIZE, fleet.pictured(vehicle))
    panels.build_panels(out)
    clips.build_clips(out)
