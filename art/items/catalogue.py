"""Which drawing an item gets. An item takes that of the longest word here that its name contains."""

from kit import tokens
from kit.ornaments import chevrons, gear, glow, laurel, medallion, sparkle, star
from kit.palette import BRASS, GUNMETAL, KHAKI, LEATHER, PAPER, RED, SLATE, STEEL, WOOD, dark, light
from kit.props import arms, ordnance, outfit, papers, produce, signs, supplies
from kit.props.paint import ARMY, FLAME, SILVER, VIOLET, WHITE, badged
from kit.svg import group, text
from kit.tokens import BLUE, COPPER, GOLD, GREEN

CLAY = "#c47a4a"
DENIM = "#6f8ba0"
STRAW = "#c9ab66"


def large(token):
    return group(token, scale=1.75)


def shining(prop, colour=GOLD):
    return [glow(0, 0, 30, light(colour, 0.5)), prop, sparkle(-17, -17, 7), sparkle(19, 17, 5)]


def caravan_goods():
    return {"小米": produce.grain(), "核桃": produce.basket(produce.walnut()), "红枣": produce.basket(produce.jujube()),
            "茶叶": produce.tea(), "药材": produce.ginseng(), "棉布": supplies.cloth(BLUE), "咸鱼": produce.fish(),
            "桐油": produce.jar(ARMY, KHAKI, signs.drop(GOLD)), "毛皮": produce.pelt()}


def orders():
    plume = group(signs.feather(), at=(10, -10), scale=0.7)
    return {
        "钥匙": supplies.key(), "宝典": papers.book(RED, outfit.compass()),
        "行动力卡": papers.ticket(dark(GREEN), large(tokens.stamina())),
        "行军令": papers.document(emblem=outfit.boots()),
        "加急行军令": badged(papers.document(emblem=outfit.boots()), signs.dash(RED)),
        "工程队": [group(supplies.shovel(), scale=(-1, 1)), supplies.hammer()],
        "招贤榜": papers.scroll(RED, outfit.helmet()), "委托书": papers.document(),
        "挑战令": papers.tally(BRASS, arms.sword()), "晋阶令": papers.tally(light(BLUE), chevrons(0, 0, 42, 3, GOLD)),
        "刷新卡": papers.ticket(BLUE, signs.rebound()),
        "练兵手册": papers.book(ARMY, chevrons(0, 0, 40, 1, GOLD)),
        "中级练兵手册": papers.book(BLUE, chevrons(0, 0, 40, 2, GOLD)),
        "高级练兵手册": papers.book(VIOLET, chevrons(0, 0, 40, 3, GOLD)),
        "嘉奖令": papers.document(emblem=large(tokens.merit())), "喜报": papers.scroll(RED, large(tokens.merit())),
        "特等功喜报": shining(papers.scroll(GOLD, [laurel(0, 0, 24, RED), star(0, 0, 18, GOLD)])),
        "鸡毛信": [plume, group(papers.letter(), at=(-2, 6), scale=0.92)], "布防图": papers.field_map(),
    }


def materials():
    def ingots(colour):
        return [group(tokens.ingot(colour), at=(0, y), scale=1.7) for y in (8, -6)]

    powder = light(GUNMETAL, 0.12)
    return {
        "火药": supplies.heap(powder), "精筛火药": supplies.sack(KHAKI, signs.flame()),
        "药饼": ordnance.powder_cakes(powder), "药柱": ordnance.dynamite(FLAME), "特制药柱": ordnance.dynamite(BLUE),
        "极品药柱": shining(ordnance.dynamite(GOLD)),
        "废铁": badged(gear(0, 0, 26, CLAY, pen=2), supplies.wrench(STEEL)),
        "铁锭": group(tokens.ingot(dark(STEEL, 0.2)), scale=1.8), "熟铁锭": group(tokens.ingot("#b09a88"), scale=1.8),
        "精铁锭": ingots(STEEL), "钢锭": ingots("#a9cbe0"), "合金钢锭": shining(ingots("#c4b2e0"), VIOLET),
        "导火索": ordnance.fuse(), "雷管": ordnance.detonator(), "机括": badged(ordnance.spring(), gear(0, 0, 25, pen=3)),
        "压爆器": badged(ordnance.spring(BRASS), signs.feather()),
        "重量压爆器": badged(ordnance.spring(RED), group(signs.arrow(FLAME), rotate=180)),
        "黑火药": supplies.keg(GUNMETAL, signs.flame()), "黄炸药": ordnance.charge(), "TNT": ordnance.dynamite(),
        "纳达": ordnance.charge(VIOLET, signs.blast()),
        "陶土壳": ordnance.casing(CLAY), "石料壳": ordnance.casing("#9aa58c"), "铁壳": ordnance.casing(powder),
        "钢壳": ordnance.casing("#b5d3e6"),
        "引发器": ordnance.plunger(), "遥控器": supplies.radio(), "感应器": ordnance.magnet(),
        "控制器": badged(ordnance.plunger(BLUE), ordnance.ball_mine()),
        "强化石": supplies.ore("#7fb86a"), "中级强化石": supplies.whetstone(BLUE),
        "高级强化石": shining(supplies.crystal(light(VIOLET, 0.15)), VIOLET),
    }


def rewards():
    def coupons(amount, colour):
        return papers.ticket(colour, text(0, 15, str(amount), 42, WHITE, stroke=WHITE, stroke_width=2))

    def arms_crate(colour, stripes):
        return badged(supplies.crate(colour, chevrons(0, 0, 38, stripes, PAPER)), arms.cartridges())

    def keepsake(band, colour):
        return [group(tokens.merit(band, colour), scale=1.8), medallion(0, 10, 17, colour, colour),
                star(0, 10, 11.5, colour, 1)]

    return {
        "纪念章": keepsake(ARMY, COPPER), "银质纪念章": keepsake(BLUE, SILVER), "金质纪念章": keepsake(RED, GOLD),
        "礼券": large(tokens.coupon()),
        **{f"{amount}礼券卡": coupons(amount, colour)
           for amount, colour in ((10, dark(GREEN)), (20, dark(BLUE, 0.15)), (50, VIOLET), (100, RED))},
        "干粮": supplies.buns(), "罐头": supplies.tin(RED, star(0, 0, 24, GOLD)),
        "酒": produce.jar(LEATHER, RED, produce.grain()),
        "宝箱": supplies.chest(light(WOOD, 0.2), WOOD), "柳条宝箱": supplies.chest(STRAW, ARMY),
        "包铁宝箱": supplies.chest(LEATHER, STEEL), "黄铜宝箱": supplies.chest(RED, BRASS),
        "白银宝箱": supplies.chest(BLUE, WHITE), "黄金宝箱": shining(supplies.chest(GOLD, light(GOLD, 0.5))),
        "军械箱": arms_crate(WOOD, 1), "步兵军械箱": arms_crate(ARMY, 1), "精锐军械箱": arms_crate(dark(BLUE), 2),
        "近卫军械箱": arms_crate(dark(BRASS, 0.15), 2), "将校军械箱": arms_crate(RED, 3),
        "统帅军械箱": shining(arms_crate(VIOLET, 3)),
        "现金券": papers.banknotes(ARMY), "现金券(中)": papers.banknotes(BLUE, 2), "现金券(大)": papers.banknotes(VIOLET, 3),
        "现金券(巨)": shining(papers.banknotes(RED, 4)),
        "礼包": supplies.gift(ARMY, RED), "贵宾礼包": shining(supplies.gift()),
        "铜币": [group(tokens.copper(), at=at, scale=1.25) for at in ((9, -9), (-10, -2), (5, 10))],
        "元宝": large(tokens.gold()), "战功": large(tokens.merit()), "经验": large(tokens.experience()),
    }


def clothing():
    return {
        "帽": outfit.field_cap(DENIM), "棉帽": outfit.winter_hat(), "盔": outfit.helmet(), "大檐帽": outfit.cap(),
        "衣": outfit.tunic(DENIM), "袄": outfit.greatcoat(ARMY, KHAKI), "战衣": outfit.vest(light(LEATHER, 0.2)),
        "大衣": shining(outfit.greatcoat(light(SLATE, 0.1), WHITE)),
        "带": outfit.belt(KHAKI, STEEL, None), "子弹腰带": badged(outfit.belt(ARMY, STEEL), arms.cartridges()),
        "武装带": outfit.belt(), "金扣带": shining(outfit.belt(RED, GOLD, None)),
        "草鞋": outfit.sandals(), "鞋": outfit.cloth_shoes(light(SLATE, 0.1)), "靴": outfit.boots(),
        "翻毛皮靴": outfit.boots(light(WOOD, 0.15)),
        "马靴": shining([outfit.boots(GUNMETAL), star(-22, 15, 6, GOLD, 1, 6)]),
    }


def weapons():
    return {
        "刀": arms.broadsword(RED, STEEL), "九环大刀": arms.broadsword(GREEN, rings=True), "钢刀": arms.sabre(BLUE),
        "宝刀": shining(arms.broadsword(RED, light(GOLD), rings=True)),
        "剑": shining(arms.sword(dark(GREEN), "#a8ecdf"), "#5fe0cf"),
        "枪": arms.rifle(sling=True), "老套筒": arms.rifle(dark(KHAKI), muzzle=24, bayonet=True),
        "马枪": arms.rifle("#b5562f", muzzle=25), "冲锋枪": shining(arms.submachine_gun()),
        "猎枪": arms.rifle(STRAW, muzzle=38), "精校步枪": badged(arms.rifle(), signs.crosshair()),
        "瞄准镜": arms.rifle(scope=True), "狙击枪": shining(arms.rifle(ARMY, GOLD, 38, scope=True)),
        "手枪": arms.pistol(), "左轮手枪": arms.pistol(PAPER, STEEL, "drum"), "驳壳枪": arms.pistol(feed="magazine"),
        "指挥枪": shining(arms.pistol(RED, GOLD)),
    }


def by_word():
    return {**caravan_goods(), **orders(), **materials(), **rewards(), **clothing(), **weapons()}
