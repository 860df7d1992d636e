"""The pictures of the daily tasks, the daily activity and the achievements."""

from figures import cast, portraits
from hud import emblems
from kit import frames, tokens
from kit.lettering import inscription
from kit.ornaments import inked, laurel, medallion, star
from kit.palette import BRASS, OLIVE, PAPER, RED, SLATE, light
from kit.posters import glints, put, slogan, stamp, sunburst
from kit.props import outfit, papers, supplies

GOLD = light(BRASS)
GREEN = "#6fc24a"
COMMISSAR = cast.BASE_PEOPLE[2303]


def briefing():
    """The commissar, with the day's orders behind him."""
    return [sunburst(260, 496, OLIVE, 130, 290), inscription(130, 56, "今日军令", 48, GOLD),
            put(papers.field_map(), 84, 156, 2.1, -10), put(papers.scroll(), 186, 150, 1.7, 12),
            put(portraits.half_length(COMMISSAR, 220, 230), 20, 214), put(frames.card(248, 62), 6, 428),
            inscription(130, 459, "使命必达", 28, PAPER)]


def activity_banner(width):
    return [sunburst(width, 176, SLATE, 112, 88, 24), put(outfit.compass(), 56, 120, 1.1, -10),
            put(supplies.chest(RED, GOLD), 124, 96, 2.1), put(tokens.gold(), 180, 138, 1.4), glints(116, 96, 76)]


def hall_of_fame():
    medals = [put(tokens.merit(band), x, 306, 1.9) for x, band in ((56, SLATE), (115, RED), (174, OLIVE))]
    return [sunburst(230, 424, RED, 115, 164), inscription(115, 48, "功勋簿", 44, GOLD), laurel(115, 176, 82, GOLD),
            put(emblems.trophy(), 115, 168, 2.3), glints(115, 170, 88), medals,
            slogan(115, 378, 206, "战功彪炳", 20, SLATE)]


def fold_key(glyph):
    return [frames.button(32, 32, radius=6), inked(glyph, PAPER, 3, 1)]


def build(out):
    out.picture("images/skins/Shrinkage", 32, 32, fold_key("M10 15h12"))
    out.picture("images/skins/Extension", 32, 32, fold_key("M10 15h12M16 9v12"))

    out.picture("images/DailyTask/poster", 260, 496, briefing())
    for name, sign in {"0202": star(0, 1, 14), "0206": tokens.clock(), "0203": tokens.tick()}.items():
        out.picture(f"images/DailyTask/{name}", 16, 16, put(sign, 8, 8, 0.5))
    out.picture("images/DailyTask/0204", 12, 44, inked("M9 3H3v38h6", BRASS, 2.5, 1))
    out.picture("images/DailyTask/0205", 12, 44, inked("M3 3h6v38H3", BRASS, 2.5, 1))

    out.picture("images/flushTask/banner", 832, 176, activity_banner(832))
    out.picture("images/flushTask/02003", 112, 56, stamp("已领取", GREEN))

    out.picture("images/achievements/poster", 230, 424, hall_of_fame())
    out.picture("images/HeroMessage/3004", 112, 56, stamp("已达成", GREEN))
    out.picture("images/HeroMessage/3009", 32, 32, medallion(16, 16, 14.5, RED), star(16, 16.5, 9, GOLD, 1))
