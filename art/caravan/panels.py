"""What the caravan screen's views stand on."""

from kit import frames, tokens
from kit.ornaments import gear, glow, medallion, rays, ribbon, rivet, sparkle
from kit.palette import BRASS, INK, KHAKI, PAPER, RED, SLATE, WOOD, dark, light
from kit.props import papers, signs, supplies
from kit.props.paint import SILVER
from kit.svg import circle, group, line, linear, path, rect, text
from scenery import houses, plants, props

LAMPS = {"jiasu": (signs.dash(), "#2f7fc0"), "weishi": (supplies.jerrycan(tokens.GOLD), "#d8641e"),
         "baoyang": (gear(0, 0, 25, SILVER), "#4f9a34"), "weixiu": (supplies.wrench(), RED)}


def lamp(emblem, colour):
    return [glow(28, 27, 28, light(colour, 0.5), 1), medallion(28, 27, 23, colour),
            group(emblem, at=(28, 25), scale=0.55)]


def bay():
    """A slot's row: its number plate, and a marked place for the vehicle."""
    return [frames.inset(714, 74, "#262b21"), rect(3, 3, 40, 68, linear(light(RED, 0.1), dark(RED)), INK, 1.5, 5),
            rect(48, 4, 128, 66, linear("#5b6a6e", "#7d7a5e", "#8f7d55"), INK, 1.5, 5),
            path("M54 22V10h12M170 22V10h-12M54 52v12h12M170 52v12h-12", None, PAPER, 2, stroke_opacity=0.5)]


def countryside(width, height, road):
    """Hills under a clear sky, with a dirt road from `road` down."""
    hills = "".join(f"q{width / 8} {-rise} {width / 4} 0" for rise in (52, 26, 64, 34))
    return [rect(1, 1, width - 2, height - 2, linear("#8fc0cc", "#efe4c8"), None),
            path(f"M0 {road - 14}{hills}V{road}H0z", "#8fa86e", None),
            rect(1, road - 15, width - 2, 15, "#76934e", None),
            rect(1, road, width - 2, height - road - 1, "#c9ab70", None),
            line([(1, road), (width - 1, road)], "#8a6c40", 2), rect(1, 1, width - 2, height - 2, None, INK, 2, 3)]


def route():
    """The head of the trade setup: a signboard for the start town, and the road to the destination."""
    trees = [group(maker().shapes, at=(x, 80), scale=0.42)
             for maker, x in ((plants.poplar, 272), (plants.tree, 520), (plants.fir, 548))]
    return [countryside(912, 114, 78), trees, [rect(x, 70, 8, 36, WOOD) for x in (38, 130)],
            group(frames.card(148, 52, dark(WOOD, 0.2)), at=(14, 28)),
            [path(f"M{x} 88l10 8l-10 8", None, RED, 4) for x in (270, 288, 500, 518, 536)]]


def trade_house(colour):
    return group(houses.shop("商会", props.GRAIN, colour, 150).shapes, at=(60, 92), scale=0.62)


def desk(width, height):
    """The boards that the map lies on."""
    return [rect(0, 0, width, height, linear(dark(WOOD, 0.35), dark(WOOD, 0.6)), INK, 3),
            rect(3, 3, width - 6, height - 6, None, BRASS, 1.5)]


def house_strip():
    return [group(frames.inset(770, 50), at=(252, 3)), group(tokens.copper(), at=(272, 28), scale=0.9),
            [rivet(x, 28, 3) for x in (244, 1031)]]


def coin_pile():
    coins = [group(tokens.copper(), at=at) for at in ((-42, 28), (-24, 36), (44, 30))]
    return [group(supplies.chest(), scale=1.6), coins, group(tokens.gold(), at=(24, 32), scale=1.3)]


def profit_poster():
    return [frames.inset(360, 270, dark(RED, 0.62)), rays(180, 124, 116, BRASS, 14, 0.3),
            glow(180, 124, 90, "#ffe89a", 0.5), group(coin_pile(), at=(180, 122), scale=1.25),
            sparkle(98, 96, 10), sparkle(262, 110, 8),
            ribbon(180, 36, 250, 38), text(180, 43, "货通四海", 22, PAPER)]


def city_tip():
    return [frames.window(396, 354), group(papers.field_map(), at=(50, 44), scale=0.95),
            [line([(22, y), (374, y)], dark(KHAKI, 0.4), 1.5) for y in (80, 214)]]


def chosen_mark():
    return [rect(3, 3, 258, 272, None, "#ffe066", 4, 9), circle(236, 28, 18, "#2f5a22", "#ffe066", 2.5),
            group(tokens.tick(PAPER), at=(236, 28), scale=0.85)]


def build_panels(out):
    pictures = {
        "4001": (120, 98, trade_house(SLATE)), "4002": (120, 98, trade_house(RED)), "4003": (1040, 56, house_strip()),
        "4007": (396, 354, city_tip()), "bay": (714, 74, bay()), "route": (912, 114, route()),
        "roadside": (232, 124, countryside(232, 124, 92)), "chosen": (264, 278, chosen_mark()),
        "destination": (124, 102, trade_house(BRASS)), "profit": (360, 270, profit_poster()),
        "purse": (120, 120, [glow(60, 60, 58, "#ffe89a", 0.4), group(coin_pile(), at=(60, 58))]),
        "deskSide": (66, 650, desk(66, 650)), "deskFoot": (1250, 60, desk(1250, 60)),
        **{f"lamp_{name}": (56, 66, lamp(*look)) for name, look in LAMPS.items()},
    }
    for name, picture in pictures.items():
        out.picture(f"images/Transport/{name}", *picture)
