"""The posters of the main screen's gift and reward dialogs."""

from hud import emblems
from kit import frames, tokens
from kit.clip import ClipFile
from kit.lettering import inscription
from kit.ornaments import laurel, shield, wings
from kit.palette import BRASS, INK, KHAKI, OLIVE, PAPER, RED, SLATE
from kit.posters import glints, put, slogan, stamp, sunburst
from kit.props import arms, papers, signs, supplies
from kit.props.paint import crossed
from kit.svg import ellipse, rect, text

GOLD = "#f6cf5a"
TEAL = "#2f6f6a"
PLUM = "#6a3f68"
# The tops of the privilege table's rows within its picture.
PRIVILEGE_ROWS = [121, 162, 202, 246, 286, 326, 369, 413]


def presents(x, y, scale=1):
    """A heap of three parcels, about 200 across."""
    return put([ellipse(0, 58, 98, 12, INK, None, fill_opacity=0.35), put(supplies.gift(RED), 0, -4, 2.2),
                put(supplies.gift(TEAL), -64, 32, 1.15, -8), put(supplies.gift(GOLD, RED), 66, 34, 1.05, 7),
                glints(0, -10, 78)], x, y, scale)


def hoard(x, y, scale=1):
    """A chest among ingots and coins."""
    coins = [put(tokens.copper(), dx, dy, 1.1) for dx, dy in ((-34, 58), (-12, 64), (34, 62))]
    return put([ellipse(0, 58, 98, 13, INK, None, fill_opacity=0.35), put(supplies.chest(RED, GOLD), 0, 0, 2.4),
                put(tokens.gold(), -70, 46, 1.9), put(tokens.gold(), 72, 48, 1.7), coins, glints(0, -6, 84)],
               x, y, scale)


def crest(x, y, words, scale=1):
    return put([wings(0, 4, 124, GOLD), shield(0, 6, 36, PLUM, GOLD), put(signs.crown(), 0, -38, 0.85),
                inscription(0, 6, words, 26, GOLD)], x, y, scale)


def well(x, y, width, height):
    return put(frames.inset(width, height), x, y)


def online_gift():
    return [sunburst(264, 296, TEAL, 132, 130), put(supplies.hourglass(), 132, 66, 1.7, 12), presents(132, 164),
            slogan(132, 258, 236, "坚守阵地有补给", 19), well(280, 0, 292, 226),
            put(tokens.stamina(), 374, 84, 1.9)]


def seven_days():
    return [sunburst(220, 542, RED, 110, 300), inscription(110, 62, "天天报到", 42, GOLD),
            inscription(110, 116, "日日有礼", 42, PAPER), put(emblems.calendar(), 110, 222, 2.1, -6),
            presents(110, 376), slogan(110, 492, 200, "越领越丰厚", 19, SLATE)]


def first_top_up():
    return [sunburst(872, 412, RED, 176, 230, 24), put(papers.flag(GOLD), 110, 126, 2.8, -12),
            put(arms.sword(), 240, 138, 3), hoard(176, 270, 1.45), inscription(596, 76, "首充豪礼", 76, GOLD),
            slogan(596, 170, 490, "充值任意金额，四件好礼一次领走", 23, SLATE),
            put(frames.glass(492, 140, 0.6, BRASS), 350, 242)]


def reward_badge(width, height, colour, emblem, words):
    """A reward's poster beside its figures: the emblem on a sunburst over its slogan."""
    middle = width / 2
    return [sunburst(width, height, colour, middle, height * 0.42), put(emblem, middle, height * 0.42, width / 212),
            glints(middle, height * 0.42, width * 0.4), slogan(middle, height - 30, width - 14, words, 17)]


def vip_ground(width, height):
    """Behind the VIP's status and privileges: rays from the top corner, over a well for the privileges."""
    return [sunburst(width, height, PLUM, width - 40, 30), well(8, 72, width - 16, height - 80)]


def newcomer_gift(words):
    return [sunburst(482, 206, PLUM, 120, 104), presents(120, 112, 0.95), crest(352, 78, "VIP"),
            slogan(352, 162, 240, words, 19), well(0, 216, 482, 108)]


def privileges():
    rows = [[rect(0, top - 2, 450, 40, KHAKI, None, fill_opacity=0.16 if level % 2 else 0.06),
             text(24, top + 25, f"V{level}", 20, GOLD)] for level, top in enumerate(PRIVILEGE_ROWS, 1)]
    return [sunburst(653, 110, PLUM, 96, 55), crest(96, 62, "VIP", 0.85),
            inscription(410, 56, "等级越高 礼遇越多", 44, GOLD), rows,
            put([sunburst(193, 332, TEAL, 96, 170), put(signs.crown(), 96, 70, 1.5), presents(96, 190, 0.85),
                 slogan(96, 292, 176, "每天领取", 19)], 460, 119)]


def daily_gift():
    yearly = [sunburst(482, 138, TEAL, 72, 69), presents(72, 72, 0.6), inscription(306, 30, "年费贵宾另赠", 24, GOLD)]
    return [sunburst(482, 176, PLUM, 72, 88), inscription(306, 42, "今日贵宾补给", 32, GOLD), put(yearly, 0, 186)]


def head_frame():
    """76 wide, with a plaque for the level under it."""
    return [rect(2, 2, 72, 72, None, INK, 5, 5), rect(2, 2, 72, 72, None, BRASS, 2.5, 5),
            rect(14, 73, 48, 22, OLIVE, BRASS, 1.5, 8)]


def builtin(out, name, drawings):
    file = ClipFile()
    file.stills(name, drawings)
    out.clips(f"assets/builtin/{name}", file)


def build(out):
    out.picture("images/onlineLibao/4301", 572, 296, online_gift())
    out.picture("images/gifts/sevenDays", 220, 542, seven_days())
    out.picture("images/gifts/claimed", 112, 56, stamp("已领取", "#6fc24a"))
    out.picture("images/gifts/code", 196, 190, sunburst(196, 190, SLATE, 98, 95),
                put(papers.ticket(GOLD), 98, 52, 1.5, -14), presents(98, 120, 0.8))
    out.picture("images/gifts/arena", 150, 186,
                reward_badge(150, 186, SLATE, [laurel(0, 4, 78, GOLD), put(emblems.trophy(), 0, -4, 2.2)], "竞技扬威"))
    siege = [put(crossed(arms.rifle()), 0, -6, 2.5), put(papers.flag(), 13, -36, 1.4), put(signs.rampart(), 0, 34, 1.8)]
    out.picture("images/gifts/cityWar", 172, 218, reward_badge(172, 218, OLIVE, siege, "攻城有功"))
    out.picture("images/zhujiemian/vip01", 364, 244, vip_ground(364, 244))
    out.picture("images/gifts/zuntInvitation", 482, 324, newcomer_gift("开通贵宾即可领取"))
    out.picture("images/gifts/zuntWelcome", 482, 324, newcomer_gift("欢迎您，贵宾！"))
    out.picture("images/gifts/zuntPrivileges", 653, 452, privileges())
    out.picture("images/gifts/zuntDaily", 482, 324, daily_gift())
    out.picture("images/zhujiemian/playerFrame", 76, 97, head_frame())

    builtin(out, "PayBagMC", {"poster": first_top_up()})
    builtin(out, "ZuntVip", {f"level{level}": crest(0, 0, f"V{level}") for level in range(1, 9)})
