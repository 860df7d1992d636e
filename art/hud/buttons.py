"""The menu buttons: an emblem on a plate, over a plaque on which the game writes the caption."""

from kit import frames, tokens
from kit.ornaments import glow, inked, medallion, metal, rays, rivet
from kit.palette import BRASS, INK, KHAKI, OLIVE, PAPER, RED, SLATE, dark, light
from kit.props import outfit, papers, signs, supplies, vehicles
from kit.props.paint import badged
from kit.svg import circle, ellipse, group, linear, rect

from . import emblems

TEAL = "#2f6f6a"
PLUM = "#6a3f68"
RUST = "#a2582a"
MOSS = "#5f7430"
NAVY = "#35608a"


def plaque(width, top):
    return group(frames.box(width, 24, 1, linear("#3b382c", "#1b1913"), INK, 1.5, 7),
                 frames.box(width, 24, 2.2, None, dark(BRASS, 0.2), 1, 7), at=(0, top))


def function_button(emblem, colour):
    """76 by 100: a riveted plate of the function bar."""
    return [rect(3, 6, 70, 72, INK, None, radius=14, fill_opacity=0.45),
            rect(2, 2, 72, 72, metal(BRASS), radius=14),
            rect(6.5, 6.5, 63, 63, linear(light(colour, 0.12), dark(colour, 0.5)), dark(BRASS, 0.7), 1.2, 10),
            rays(38, 38, 30, PAPER, strength=0.1), glow(38, 38, 30, light(colour, 0.6), 0.5),
            frames.corners(76, 76, rivet(8.5, 8.5, 2)), group(emblem, at=(38, 37), scale=1.02),
            group(plaque(68, 76), at=(4, 0))]


def round_button(emblem, colour, radius=29, width=72):
    """A medallion over its plaque, 2 * radius + 22 high."""
    middle = (width / 2, radius + 1.5)
    return [ellipse(middle[0], middle[1] + 3, radius, radius, INK, None, fill_opacity=0.4),
            medallion(*middle, radius, colour), group(emblem, at=middle, scale=radius / 35),
            plaque(width, 2 * radius - 2)]


FUNCTIONS = {
    "heroes": (emblems.hero, RED),
    "achievements": (emblems.trophy, PLUM),
    "formation": (emblems.formation, MOSS),
    "bag": (outfit.knapsack, TEAL),
    "workshop": (emblems.workshop, RUST),
    "training": (emblems.target, MOSS),
    "strengthening": (emblems.anvil, NAVY),
    "armyGroup": (emblems.army_group, SLATE),
    "caravan": (vehicles.truck, RUST),
    "mail": (papers.letter, NAVY),
    "mall": (emblems.stall, TEAL),
}

ROUND = {
    "zhujiemian/topUp": (lambda: group(tokens.gold(), scale=1.75), RED),
    "zhujiemian/onlineList": (emblems.company, SLATE),
    "zhujiemian/soundOn": (lambda: emblems.loudspeaker(True), SLATE),
    "zhujiemian/soundOff": (lambda: emblems.loudspeaker(False), SLATE),
    "zhujiemian/giftCode": (lambda: badged(papers.ticket(), supplies.key()), SLATE),
    "zhujiemian/friends": (emblems.friends, SLATE),
    "zhujiemian/hidePlayers": (lambda: emblems.struck_out(signs.eye()), SLATE),
    "zhujiemian/showPlayers": (signs.eye, SLATE),
    "skins/sclb": (lambda: badged(supplies.gift(), group(tokens.gold(), scale=2)), PLUM),
    "skins/olgft": (lambda: badged(supplies.gift(tokens.BLUE), group(tokens.clock(), scale=2)), RUST),
    "skins/mrsw": (supplies.bugle, TEAL),
    "skins/denglulibao": (emblems.calendar, NAVY),
    "skins/rcrw": (lambda: badged(papers.scroll(), group(tokens.tick(), scale=2)), MOSS),
    "skins/jjc": (emblems.duel, RED),
    "skins/phb": (emblems.podium, NAVY),
    "skins/qxzl": (vehicles.horse, OLIVE),
    "skins/jjjl": (lambda: badged(supplies.chest(), emblems.trophy()), PLUM),
    "skins/gcjl": (lambda: badged(supplies.chest(RED), signs.rampart()), TEAL),
}


def draw(out):
    for name, (emblem, colour) in FUNCTIONS.items():
        out.picture(f"images/zhujiemian/{name}", 76, 100, function_button(emblem(), colour))
    for path, (emblem, colour) in ROUND.items():
        # Those along the top edge end above the notice lanes that scroll beneath them.
        radius = 24 if path.startswith("zhujiemian/") else 29
        out.picture(f"images/{path}", 72, 2 * radius + 22, round_button(emblem(), colour, radius))
    out.picture("images/skins/dt", 92, 88, round_button(badged(papers.field_map(), outfit.compass()), MOSS, 33, 92))
    out.picture("images/skins/tl", 32, 32, circle(16, 16, 14.5, metal(BRASS), pen=1.5),
                circle(16, 16, 11.5, linear(tokens.GREEN, dark(tokens.GREEN, 0.5)), pen=1),
                inked("M16 10v12M10 16h12", PAPER, 3.2, 1))
    out.picture("images/skins/publicButt", 96, 46, frames.button(96, 46, SLATE, KHAKI), slice=14)
