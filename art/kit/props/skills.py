"""The emblem of every skill, shown on its icon and on the books that teach it."""

from ..ornaments import gear, shield, star
from ..palette import KHAKI, RED, SLATE
from ..svg import group, path
from ..tokens import BLUE, GOLD, GREEN, stamina
from . import arms, ordnance, outfit, papers, signs, supplies, vehicles
from .paint import WHITE, badged, crossed


def _over(backing, emblem):
    return [backing, group(emblem, scale=0.92)]


def _trio(emblem):
    return [group(emblem, at=at, scale=0.56) for at in ((0, -13), (-13, 10), (13, 10))]


def fight_skills():
    """id: (name, emblem)"""
    sweep = path("M-26 12Q-22-27 26-20Q-10-16-14 22z", WHITE, pen=1.4)
    return {
        41100: ("力劈华山", [group(supplies.ore(), at=(0, 13), scale=0.7), group(arms.broadsword(), rotate=100, scale=0.9)]),
        41101: ("霸刀斩", _over(signs.blast(), arms.broadsword())),
        41102: ("击晕", signs.dizzy_stars()),
        41103: ("迷惑", signs.spiral()),
        41104: ("突击", signs.dash()),
        41105: ("冲锋", supplies.bugle()),
        41106: ("狙杀", signs.crosshair()),
        41107: ("横扫千军", _over(sweep, arms.sabre())),
        41108: ("牵制", signs.chain()),
        41109: ("火力压制", [group(signs.blast(), at=(16, -12), scale=0.55), arms.machine_gun()]),
        41110: ("治疗", supplies.cross()),
        41111: ("鼓舞", papers.flag(RED, star(0, 0, 22, GOLD))),
        41112: ("军械补给", arms.cartridges()),
        41113: ("物资补给", supplies.crate(emblem=supplies.cross())),
        41114: ("毁灭", signs.blast()),
        41115: ("轰炸", arms.air_bomb()),
        41116: ("空袭", vehicles.plane()),
        41117: ("徒手排雷", badged(ordnance.ball_mine(), outfit.glove(KHAKI))),
        41118: ("装甲排雷", badged(vehicles.tank(), ordnance.plate_mine())),
        41119: ("芥子毒气", outfit.gas_mask()),
        41120: ("兵员补充", _trio(outfit.helmet())),
    }


def terrain_skills():
    return {41200: ("火攻", signs.flame()), 41201: ("滚木", supplies.logs()), 41202: ("落石", _trio(supplies.ore()))}


def passive_skills():
    strengthened = {43100: ("体质强化", signs.heart()), 43101: ("敏捷强化", outfit.boots()),
                    43102: ("整体强化", star(0, 2, 27, GOLD)), 43103: ("智力强化", signs.bulb()),
                    43104: ("力量强化", signs.fist())}
    return {
        **{skill: (name, badged(emblem, signs.arrow())) for skill, (name, emblem) in strengthened.items()},
        43205: ("连击", crossed(arms.sabre())),
        43206: ("掠夺", supplies.sack(emblem=star(0, 0, 24, GOLD))),
        43207: ("折射", badged(shield(0, 0, 25, SLATE), signs.rebound())),
        43208: ("幸运", signs.clover()),
        43209: ("活力", group(stamina(), scale=1.8)),
        43210: ("反击", signs.rebound()),
        43211: ("自信", signs.crown()),
        43212: ("鹰眼", signs.eye()),
        43213: ("智慧", papers.book(BLUE, signs.bulb())),
        43214: ("破坏", _over(signs.blast(RED), supplies.hammer())),
        43215: ("坚韧", signs.rampart()),
        43216: ("生机", signs.sprout(GREEN)),
        43217: ("矫捷", signs.feather()),
        43218: ("滑溜", signs.drop()),
    }


def work_skills():
    assemble, dismantle, combine = gear(0, 0, 25, pen=3), supplies.wrench(), supplies.flask(GREEN)
    return {
        49000: ("防步兵地雷组装术", badged(ordnance.ball_mine(), assemble)),
        49001: ("反坦克地雷组装术", badged(ordnance.plate_mine(), assemble)),
        49002: ("防飞机地雷组装术", badged(ordnance.rocket_mine(), assemble)),
        49003: ("刀棍拆解术", badged(arms.broadsword(), dismantle)),
        49004: ("枪炮拆解术", badged(arms.pistol(), dismantle)),
        49005: ("弹药地雷拆解术", badged(arms.cartridges(), dismantle)),
        49006: ("车辆拆解术", badged(vehicles.truck(), dismantle)),
        49007: ("外壳合成术", badged(ordnance.casing(), combine)),
        49008: ("炸药合成术", badged(ordnance.dynamite(), combine)),
        49009: ("控制器合成术", badged(ordnance.plunger(), combine)),
    }


def all_skills():
    return {**fight_skills(), **terrain_skills(), **passive_skills(), **work_skills()}
