"""The drill ground under the training list, and the sheet of a training plan."""

from figures import cast, motion
from figures.ink import placed
from kit import frames
from kit.palette import BRASS, KHAKI, OLIVE, SLATE, dark, light
from kit.svg import group, linear, path, rect, text
from scenery import props, works

WIDTH, HEIGHT = 1072, 504
YARD_HEIGHT = 96
LIST_COLUMNS = {124: "武将", 228: "等级", 322: "状态", 454: "本级经验", 593: "剩余时间", 693: "总时长", 796: "已得经验"}
PLAN_COLUMNS = {85: "武将", 205: "等级", 327: "可得经验", 481: "花费铜币"}


def heading(width, columns):
    return [rect(3, 3, width - 6, 32, dark(OLIVE, 0.35), None, radius=4),
            [text(x, 26, words, 18, light(BRASS, 0.3)) for x, words in columns.items()]]


def sky():
    return rect(3, 36, WIDTH - 6, HEIGHT - 39, linear(dark(SLATE, 0.7), dark(SLATE, 0.45), dark(SLATE, 0.1)), None)


def yard():
    """Weapon drill at dusk, in the room of the list's last two rows."""
    gear = [(props.crates(), 70), (props.rifle_rack(), 170), (props.target(), 720), (props.target(), 790),
            (works.sandbags(), 900), (props.field_gun(), 1005)]
    troops = (cast.HERO_TROOPS[n] for n in (1, 4, 3, 0))
    recruits = [placed(troop.draw(motion.ATTACKS[troop.use][pose]), at=(x, 86), scale=0.76, weight=0.8)
                for troop, pose, x in zip(troops, (1, 2, 0, 0), range(290, 700, 110))]
    return [path("M3 34Q130 -8 280 26T560 22T830 26T1069 12V60H3z", dark(SLATE, 0.5), None),
            path("M3 46Q260 22 520 42T1069 36V70H3z", dark(OLIVE, 0.3), None),
            rect(3, 58, WIDTH - 6, YARD_HEIGHT - 61, dark(KHAKI, 0.45), None),
            [group(thing.shapes, at=(x, 82), scale=0.8) for thing, x in gear], recruits]


def write(out):
    out.picture("images/training/ground", WIDTH, HEIGHT, frames.inset(WIDTH, HEIGHT), sky(),
                heading(WIDTH, LIST_COLUMNS))
    out.picture("images/training/yard", WIDTH, YARD_HEIGHT, yard())
    out.picture("images/training/plan", 584, 286, frames.inset(584, 286), heading(584, PLAN_COLUMNS))
