"""The drill ground under the training list, and the sheet of a training plan."""

from figures import cast, motion
from figures.ink import placed
from kit import frames
from kit.palette import BRASS, INK, KHAKI, OLIVE, SLATE, dark, light, mix
from kit.svg import group, linear, path, rect, text
from scenery import props, works

WIDTH, HEIGHT = 1072, 504
LIST_COLUMNS = {124: "武将", 228: "等级", 322: "状态", 454: "本级经验", 593: "剩余时间", 693: "总时长", 796: "已得经验"}
PLAN_COLUMNS = {85: "武将", 205: "等级", 327: "可得经验", 481: "花费铜币"}


def heading(width, columns):
    return [rect(3, 3, width - 6, 32, dark(OLIVE, 0.35), None, radius=4),
            [text(x, 26, words, 18, light(BRASS, 0.3)) for x, words in columns.items()]]


def yard():
    """Bayonet drill at dusk, low enough to show under a list that is not full."""
    gear = [(props.crates(), 70), (props.rifle_rack(), 170), (props.target(), 700), (props.target(), 790),
            (works.sandbags(), 900), (props.field_gun(), 1000)]
    troops = (cast.HERO_TROOPS[n] for n in (1, 4, 3, 0))
    recruits = [placed(troop.draw(motion.ATTACKS[troop.use][pose]), at=(x, 488), scale=1.05, weight=0.8)
                for troop, pose, x in zip(troops, (1, 2, 0, 0), range(280, 700, 105))]
    return [rect(3, 36, WIDTH - 6, 420, linear(dark(SLATE, 0.7), dark(SLATE, 0.3), mix(SLATE, BRASS, 0.55)), None),
            path("M3 400Q130 310 280 380T560 370T830 380T1069 340V460H3z", dark(SLATE, 0.35), None),
            path("M3 430Q260 390 520 426T1069 416V470H3z", dark(OLIVE, 0.2), None),
            rect(3, 452, WIDTH - 6, HEIGHT - 455, dark(KHAKI, 0.35), None),
            [group(thing.shapes, at=(x, 480)) for thing, x in gear], recruits,
            rect(3, 36, WIDTH - 6, HEIGHT - 39, INK, None, fill_opacity=0.2)]


def write(out):
    out.picture("images/training/ground", WIDTH, HEIGHT, frames.inset(WIDTH, HEIGHT), yard(),
                heading(WIDTH, LIST_COLUMNS))
    out.picture("images/training/plan", 584, 286, frames.inset(584, 286), heading(584, PLAN_COLUMNS))
