"""The auto-fight window's poster, counter and report rows."""

from figures import cast, motion
from figures.effects import puff
from figures.ink import placed
from kit import frames
from kit.lettering import inscription
from kit.ornaments import medallion, polar
from kit.palette import BRASS, INK, KHAKI, OLIVE, PAPER, RED, dark, light, mix
from kit.props import arms, papers, supplies
from kit.props.paint import crossed
from kit.svg import circle, ellipse, group, linear, path, polygon, rect
from kit.tokens import GOLD

# A report stands 130 apart from the next in the window's layout, drawn 1.6 times as large, less a gap of 6;
# it leaves room for the list's scroll bar.
REPORT_ROW = (464, 202)


def sunrise(x, y):
    beams = [polygon([(x, y), polar(190, turn - 5, x, y), polar(190, turn + 5, x, y)], PAPER, None, fill_opacity=0.22)
             for turn in range(-80, 81, 20)]
    return [beams, circle(x, y, 62, light(GOLD, 0.4), None)]


def marcher(troop, at, stride):
    pose = motion.walk(motion.CARRIES[troop.use])(stride)
    return [ellipse(*at, 32, 7, INK, None, fill_opacity=0.3), placed(troop.draw(pose), at=at, scale=1.45, weight=0.7)]


def poster():
    """A column on the march at dawn."""
    column = zip((cast.HERO_TROOPS[n] for n in (0, 3, 2, 4, 1)), range(62, 500, 92), (0, 0.5, 0.25, 0.75, 0))
    return [rect(0, 0, 500, 256, linear(mix(RED, BRASS, 0.45), light(BRASS, 0.3)), None), sunrise(290, 192),
            path("M0 168Q70 110 150 160T320 168T500 132V256H0z", mix(OLIVE, BRASS, 0.3), None),
            path("M0 204Q140 176 270 198T500 190V256H0z", OLIVE, None),
            path("M0 222Q250 208 500 218V250H0z", KHAKI, None), group(puff(1.3, light(KHAKI)), at=(22, 226)),
            group(papers.flag(), at=(420, 108), scale=(-2, 2)),
            [marcher(troop, (x, 236), stride) for troop, x, stride in column],
            inscription(110, 38, "连续出击", 38, PAPER), rect(1.5, 1.5, 497, 253, None, INK, 3)]


def counter():
    return [frames.card(268, 72), group(supplies.hourglass(), at=(40, 36), scale=0.9),
            inscription(122, 35, "剩余次数", 22, PAPER)]


def report_row():
    middle = REPORT_ROW[1] / 2
    return [frames.card(*REPORT_ROW, rivets=False), medallion(42, middle, 31, dark(RED, 0.2)),
            group(crossed(arms.rifle()), at=(42, middle), scale=0.8)]


def write(out):
    out.picture("images/autoFight/poster", 500, 256, poster())
    out.picture("images/autoFight/counter", 268, 72, counter())
    out.picture("images/autoFight/4202", *REPORT_ROW, report_row())
