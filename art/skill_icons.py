"""A 64 by 64 icon for every skill; the colour of its plate tells the skill's family."""

from kit.frames import box, corners
from kit.ornaments import gear, metal, rays, rivet, shield, star
from kit.palette import BRASS, INK, KHAKI, PAPER, RED, SLATE, dark, light
from kit.props import arms, ordnance, outfit, papers, signs, supplies, vehicles
from kit.props.paint import WHITE, badged, crossed
from kit.svg import group, path, radial
from kit.tokens import BLUE, GOLD, GREEN, stamina

SUPPORT = {41110, 41111, 41112, 41113, 41117, 41118, 41120}


def _over(backing, emblem):
    return [backing, group(emblem, scale=0.92)]


def _trio(emblem):
    return [group(emblem, at=at, scale=0.56) for at in ((0, -13), (-13, 10), (13, 10))]


def fight_skills():
    sweep = path("M-26 12Q-22-27 26-20Q-10-16-14 22z", WHITE, pen=1.4)
    return {
        41100: [group(supplies.ore(), at=(0, 13), scale=0.7), group(arms.broadsword(), rotate=100, scale=0.9)],  # 力劈华山
        41101: _over(signs.blast(), arms.broadsword()),  # 霸刀斩
        41102: signs.dizzy_stars(),  # 击晕
        41103: signs.spiral(),  # 迷惑
        41104: signs.dash(),  # 突击
        41105: supplies.bugle(),  # 冲锋
        41106: signs.crosshair(),  # 狙杀
        41107: _over(sweep, arms.sabre()),  # 横扫千军
        41108: signs.chain(),  # 牵制
        41109: [group(signs.blast(), at=(16, -12), scale=0.55), arms.machine_gun()],  # 火力压制
        41110: supplies.cross(),  # 治疗
        41111: papers.flag(RED, star(0, 0, 22, GOLD)),  # 鼓舞
        41112: arms.cartridges(),  # 军械补给
        41113: supplies.crate(emblem=supplies.cross()),  # 物资补给
        41114: signs.blast(),  # 毁灭
        41115: arms.air_bomb(),  # 轰炸
        41116: vehicles.plane(),  # 空袭
        41117: badged(ordnance.ball_mine(), outfit.glove(KHAKI)),  # 徒手排雷
        41118: badged(vehicles.tank(), ordnance.plate_mine()),  # 装甲排雷
        41119: outfit.gas_mask(),  # 芥子毒气
        41120: _trio(outfit.helmet()),  # 兵员补充
    }


def terrain_skills():
    return {41200: signs.flame(), 41201: supplies.logs(), 41202: _trio(supplies.ore())}


def passive_skills():
    strengthened = (signs.heart(), outfit.boots(), star(0, 2, 27, GOLD), signs.bulb(), signs.fist())
    return {
        **{skill: badged(emblem, signs.arrow()) for skill, emblem in enumerate(strengthened, 43100)},
        43205: crossed(arms.sabre()),  # 连击
        43206: supplies.sack(emblem=star(0, 0, 24, GOLD)),  # 掠夺
        43207: badged(shield(0, 0, 25, SLATE), signs.rebound()),  # 折射
        43208: signs.clover(),  # 幸运
        43209: group(stamina(), scale=1.8),  # 活力
        43210: signs.rebound(),  # 反击
        43211: signs.crown(),  # 自信
        43212: signs.eye(),  # 鹰眼
        43213: papers.book(BLUE, signs.bulb()),  # 智慧
        43214: _over(signs.blast(RED), supplies.hammer()),  # 破坏
        43215: signs.rampart(),  # 坚韧
        43216: signs.sprout(GREEN),  # 生机
        43217: signs.feather(),  # 矫捷
        43218: signs.drop(),  # 滑溜
    }


def work_skills():
    assemble, dismantle, combine = gear(0, 0, 25, pen=3), supplies.wrench(), supplies.flask(GREEN)
    return {
        49000: badged(ordnance.ball_mine(), assemble),  # 防步兵地雷组装术
        49001: badged(ordnance.plate_mine(), assemble),  # 反坦克地雷组装术
        49002: badged(ordnance.rocket_mine(), assemble),  # 防飞机地雷组装术
        49003: badged(arms.broadsword(), dismantle),  # 刀棍拆解术
        49004: badged(arms.pistol(), dismantle),  # 枪炮拆解术
        49005: badged(arms.cartridges(), dismantle),  # 弹药地雷拆解术
        49006: badged(vehicles.truck(), dismantle),  # 车辆拆解术
        49007: badged(ordnance.casing(), combine),  # 外壳合成术
        49008: badged(ordnance.dynamite(), combine),  # 炸药合成术
        49009: badged(ordnance.plunger(), combine),  # 控制器合成术
    }


def plate(colour, emblem):
    return [box(64, 64, 1, metal(BRASS), INK, 1.6, 9),
            box(64, 64, 4, radial(light(colour, 0.3), dark(colour, 0.5)), INK, 1, 9), rays(32, 32, 27, PAPER, 12, 0.12),
            corners(64, 64, rivet(8, 8, 1.3, KHAKI)), group(emblem, at=(32, 32), scale=0.9)]


def build(out):
    families = ((fight_skills(), dark(RED, 0.1)), (terrain_skills(), "#8c6a2c"),
                (passive_skills(), "#356a94"), (work_skills(), "#7d7a68"))
    for family, colour in families:
        for skill, emblem in family.items():
            out.picture(f"images/skill/{skill}", 64, 64, plate("#3f7d4e" if skill in SUPPORT else colour, emblem))
