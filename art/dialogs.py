"""The emblems of the shared purchase dialogs."""

from kit.ornaments import gear, glow
from kit.palette import BRASS, KHAKI
from kit.props import arms, outfit, supplies
from kit.props.paint import crossed
from kit.svg import circle, group, path, polygon
from kit.tokens import GOLD, GREEN, gold

SIDE = 96


def _emblem(prop, *more):
    return group(glow(0, 0, 48, GOLD), group(prop, scale=1.3), *more, at=(SIDE / 2, SIDE / 2))


def _more_sign():
    plus = path("M0-8V8M-8 0H8", None, "#ffffff", 4.5)
    return group(circle(0, 0, 14, GREEN), plus, at=(28, 28))


def build(out):
    room_for = [outfit.knapsack(), crossed(arms.rifle()), outfit.helmet(),
                [gear(0, 0, 25, BRASS), group(supplies.wrench(), scale=0.85)], supplies.crate()]
    for kind, prop in enumerate(room_for, 1):
        out.picture(f"images/dialogs/capacity{kind}", SIDE, SIDE, _emblem(prop, _more_sign()))
    out.picture("images/dialogs/purse", SIDE, SIDE, _emblem(supplies.sack(KHAKI), group(gold(), at=(20, 24), scale=1.4)))
    out.picture("images/dialogs/hourglass", SIDE, SIDE, _emblem(supplies.hourglass()))
    out.picture("images/dialogs/becomes", 48, 28,
                polygon([(3, 9), (28, 9), (28, 2), (45, 14), (28, 26), (28, 19), (3, 19)], GREEN))
