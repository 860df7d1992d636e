"""The pictures of the notice lanes, the chat, the mail, the friends list and the ranking."""

from figures import cast, motion
from figures.ink import placed
from kit import frames
from kit.ornaments import glow, laurel, medallion, metal, rays, ribbon, rivet, sparkle, star, wings
from kit.palette import BRASS, INK, KHAKI, OLIVE, PAPER, RED, SLATE, STEEL, WOOD, dark, light
from kit.props import outfit, papers, signs, supplies
from kit.props.paint import SILVER, WHITE, upright
from kit.svg import circle, ellipse, group, line, linear, path, polygon, rect, text

BRONZE = "#b8703a"


def notice_lane(width, height):
    """A smoked-glass ticker: it crosses every screen, whose captions stay readable beneath it while the outlined
    notice reads over them."""
    return [rect(0, 0, width, height, linear("#262b1a", "#14170f"), None, fill_opacity=0.6),
            [rect(0, y, width, 1.5, BRASS, None) for y in (0, height - 1.5)],
            [rect(x, 0, 4, height, BRASS, None) for x in (0, width - 4)]]


def strip(width, height):
    """A riveted olive band across the whole stage."""
    return [rect(0, 0, width, height, linear(light(OLIVE, 0.08), dark(OLIVE, 0.55)), None),
            [line([(0, y), (width, y)], BRASS, 1.5) for y in (0.75, height - 0.75)]]


def chat_page():
    """Black, with a field radio's waves faint behind the lines."""
    waves = [path(f"M{1010 - reach} 300a{reach} {reach} 0 0 1 {2 * reach} 0", None, KHAKI, 5)
             for reach in (110, 150, 190)]
    return [rect(0, 0, 1250, 650, "#000000", None), strip(1250, 55),
            [rivet(x, 27.5, 2.4) for x in range(220, 1160, 92)], group(supplies.radio(), at=(52, 28), scale=0.8),
            group(frames.inset(1212, 474, "#0e100c"), at=(22, 59)),
            group(waves, group(supplies.radio(), at=(1010, 370), scale=4), opacity=0.045)]


def speech_bubble():
    return [path("M-16-21h32q9 0 9 9v15q0 9-9 9H-2l-13 12l2-12h-3q-9 0-9-9v-15q0-9 9-9z", linear(WHITE, KHAKI)),
            [circle(x, -4, 3.4, SLATE, None) for x in (-12, 0, 12)]]


def comrade(sign):
    """A head and shoulders, with a green plus or a red minus."""
    bars = "M7 14h16" + ("M15 6v16" if sign == "+" else "")
    return [path("M-25 23q0-20 20-20t20 20z", light(SLATE, 0.2)), circle(-5, -9, 12, "#e9b98a"),
            group(outfit.field_cap(), at=(-5, -17), scale=0.55),
            circle(15, 14, 12.5, "#5aa13c" if sign == "+" else RED), path(bars, None, WHITE, 4)]


def opened_letter():
    paper = dark(PAPER, 0.25)
    return [polygon([(-24, -4), (0, -24), (24, -4)], dark(paper)), rect(-17, -16, 34, 28, WHITE, pen=1.5),
            papers.writing(-11, -9, 22, 2), path("M-24-4L0 12L24-4v26h-48z", paper),
            path("M-24 22L-5 9M24 22L5 9", None, INK, 1.4)]


def paper_clip():
    wire = "M6-12v24a7 7 0 0 1-14 0v-28a10 10 0 0 1 20 0v24"
    return group(path(wire, None, INK, 7), path(wire, None, light(BRASS), 3.6), rotate=35)


def letter_sheet(width, height, rule=100):
    """Writing paper with a red rule under its heading, a stamp and a postmark."""
    postmark = [circle(0, 0, 30, None, SLATE, 2), circle(0, 0, 25, None, SLATE, 1), text(0, 6, "军邮", 17, SLATE),
                [path(f"M32 {y}q10-6 20 0t20 0t20 0", None, SLATE, 1.6) for y in (-8, 2, 12)]]
    stamp = [rect(-33, -39, 66, 78, WHITE, KHAKI, 3, stroke_dasharray="1 5"), rect(-27, -33, 54, 66, RED, None),
             group(signs.feather(), scale=0.9)]
    return [frames.paper(width, height), line([(24, rule), (width - 24, rule)], RED, 2.5),
            line([(24, rule + 5), (width - 24, rule + 5)], RED, 1), group(stamp, at=(width - 70, 52), rotate=4),
            group(postmark, at=(width - 140, 60), rotate=-10, opacity=0.6)]


def spotlit(*shapes):
    """The picture of an empty list, 180 square."""
    return group(glow(0, 0, 88, BRASS, 0.25), shapes, at=(90, 90))


def trophy():
    handles = [group(path("M22-30q26-4 18 16q-6 12-22 16", None, colour, pen), scale=(side, 1))
               for colour, pen in ((INK, 8), (BRASS, 4.5)) for side in (-1, 1)]
    return [handles, path("M-5 12h10l4 20h-18z", upright(BRASS)),
            path("M-27-38h54q0 50-27 54q-27-4-27-54z", upright(BRASS)),
            ellipse(0, -38, 27, 4, dark(BRASS)), star(0, -14, 12, RED), rect(-22, 31, 44, 13, WOOD, radius=2)]


def podium_step(x, top, place, colour, soldier):
    return [placed(soldier.draw(motion.ATTACKS[soldier.use][0]), at=(x + 32, top), scale=1.15, weight=0.9),
            rect(x, top, 70, 498 - top, linear(light(SLATE, 0.15), dark(SLATE))),
            rect(x - 1, top, 72, 8, metal(colour)), text(x + 35, top + 42, str(place), 30, light(colour))]


def ranking_poster(width, height):
    return [frames.card(width, height, dark(RED, 0.3)), rays(115, 130, 108, light(BRASS), 16, 0.35),
            glow(115, 130, 90, BRASS, 0.6), laurel(115, 132, 74), group(trophy(), at=(115, 126), scale=1.35),
            [sparkle(x, y, radius) for x, y, radius in ((46, 46, 9), (188, 62, 12), (168, 30, 6))],
            ribbon(115, 240, 160, 38, OLIVE), text(115, 248, "群英榜", 24, PAPER),
            podium_step(10, 424, 2, SILVER, cast.HERO_TROOPS[0]),
            podium_step(150, 444, 3, BRONZE, cast.HERO_TROOPS[2]),
            podium_step(80, 388, 1, BRASS, cast.HERO_TROOPS[1])]


def build(out):
    def icon(name, shapes, scale=1):
        out.picture(f"images/{name}", 60, 60, group(shapes, at=(30, 30), scale=scale))

    out.picture("images/textMoveImg/0077", 810, 26, notice_lane(810, 26))

    out.picture("images/ChatImages/page", 1250, 650, chat_page())
    out.picture("images/ChatImages/001_13", 1249, 63, strip(1249, 63))
    for index, sign in enumerate([outfit.binoculars(STEEL), speech_bubble(), papers.letter(), comrade("+")]):
        icon(f"ChatImages/menu{index}", sign)

    icon("mail/01904", papers.letter())
    icon("mail/01901", opened_letter())
    icon("mail/0199", paper_clip())
    # The mail form: 400 by 290 in the mail dialog's layout, drawn 1.6 times as large.
    out.picture("images/mail/sheet", 640, 464, letter_sheet(640, 464))
    out.picture("images/mail/empty", 180, 180, spotlit(group(papers.letter(), at=(-6, 12), rotate=-10, scale=2),
                                                      group(signs.feather(), at=(34, -18), scale=1.6)))

    for name, sign in (("02102", speech_bubble()), ("01904", papers.letter()), ("02103", comrade("-"))):
        out.picture(f"images/friends/{name}", 48, 48, frames.button(48, 48), group(sign, at=(24, 22.5), scale=0.56))
    out.picture("images/friends/badge", 72, 72, laurel(36, 36, 29), medallion(36, 34, 24, dark(SLATE, 0.6)),
                star(36, 9, 7))
    out.picture("images/friends/empty", 180, 180, spotlit(group(comrade("+"), scale=2.2)))

    out.picture("images/ranking/poster", 230, 508, ranking_poster(230, 508))
    out.picture("images/ranking/ownRow", 712, 40, frames.inset(712, 40, "#33240f", BRASS))
    for place, colour in enumerate([BRASS, SILVER, BRONZE], 1):
        out.picture(f"images/ranking/medal{place}", 64, 40, wings(32, 20, 62, colour),
                    medallion(32, 20, 17, dark(colour, 0.35), colour))
