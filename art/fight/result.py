"""The result window, which is shown at 1.6 times the size of its pictures."""

from figures import cast, motion
from figures.ink import placed
from kit import frames
from kit.lettering import inscription
from kit.ornaments import glow, laurel, medallion, rays, ribbon, shield, star, wings
from kit.palette import BRASS, INK, KHAKI, OLIVE, PAPER, RED, SLATE, STEEL, dark, light
from kit.props import arms, outfit, papers, signs
from kit.props.paint import SILVER, crossed
from kit.svg import circle, ellipse, group, line, polygon, rect
from kit.tokens import BLUE, GOLD

SCALE = 1.6
TITLE_SIZE = (340, 74)
# What the window holds takes all of its height below the title: the panel reaches from y 52 to its foot at 425.
BACKGROUND_SIZE = (541, 373)


def fine(draw, width, height, *more, **options):
    """A piece of the kit, with its trim as wide on the stage as everywhere else."""
    return group(draw(width * SCALE, height * SCALE, *more, **options), scale=1 / SCALE)


SQUAD_SIZE = (152, 100)
# The three comrades under the role's line, from the back: who, and where each stands.
COMRADES = ((2, (30, 83)), (4, (112, 83)), (1, (74, 87)))


def squad(light_colour, pose_of, facing=1):
    """The same three comrades under the role's line, lit by the outcome and standing as it leaves them."""
    troops = [(cast.HERO_TROOPS[n], at) for n, at in COMRADES]
    figures = [placed(troop.draw(pose_of(troop)), at=at, scale=0.86, weight=0.8) for troop, at in troops]
    return [glow(76, 46, 46, light_colour, 0.3), ellipse(76, 82, 66, 7, INK, None, fill_opacity=0.45),
            group(figures, at=(SQUAD_SIZE[0], 0), scale=(-1, 1)) if facing < 0 else figures]


def victors():
    """At ease and smiling, under a brass light."""
    return squad(BRASS, lambda troop: motion.CARRIES[troop.use])


def vanquished():
    """Trudging away with their heads low and their weapons down, in a grey dusk."""
    def trudging(troop):
        step = motion.walk(motion.CARRIES["rest"])(0.3)
        return step.but(mood="weary", nod=12, lean=9, crouch=3, grip=(-12, -5, 44))
    return squad(SLATE, trudging, facing=-1)


def standoff():
    """Braced and watchful, their weapons at the ready, under an olive light."""
    def braced(troop):
        return motion.CARRIES[troop.use].but(mood="intent", feet=((-12, 0), (11, 0)), crouch=2)
    return squad(OLIVE, braced)


def background():
    width, height = BACKGROUND_SIZE
    return [fine(frames.window, width, height), group(fine(frames.inset, 500, 50), at=(20, 40)),
            line([(28, 271.5), (513, 271.5)], KHAKI, 0.6, stroke_opacity=0.4)]


def title(words, cloth, letters, crest):
    """Drawn at four fifths, so that the scores come up close beneath it."""
    middle = TITLE_SIZE[0] / 2
    return group(crest, ribbon(0, 66, 250, 48, cloth), inscription(0, 61, words, 29, letters), at=(middle, 0),
                 scale=0.8)


def victory():
    crest = [group(rays(0, 0, 150, GOLD, 20, 0.6), at=(0, 46), scale=(1, 0.3)), wings(0, 30, 220),
             laurel(0, 27, 23), medallion(0, 26, 17), star(0, 26.5, 12, GOLD)]
    return title("战斗胜利", RED, GOLD, crest)


def defeat():
    crest = [group(papers.flag(STEEL), at=(44, 32), rotate=38), group(arms.rifle(), at=(-38, 33), scale=(-1.2, 1.2)),
             group(outfit.helmet(dark(OLIVE, 0.1)), at=(0, 28), rotate=-12, scale=1.1)]
    return title("战斗失败", SLATE, SILVER, crest)


def stalemate():
    crest = [group(crossed(arms.sabre()), at=(0, 32), scale=(1.5, 1.1)), shield(0, 26, 20, OLIVE)]
    return title("不分胜负", OLIVE, PAPER, crest)


def arrow():
    return [polygon([(x, 2), (x + 5, 2), (x + 11, 8), (x + 5, 14), (x, 14), (x + 6, 8)], tone, pen=0.8)
            for x, tone in ((1, dark(BRASS)), (10, BRASS), (19, light(BRASS)))]


def total():
    return [laurel(36, 23, 22), medallion(36, 23, 17), inscription(36, 23, "总分", 12, PAPER)]


def picture_button(sign, words):
    return [fine(frames.button, 60, 35, SLATE), group(sign, at=(14, 17), scale=0.3),
            inscription(39, 17, words, 13, PAPER)]


def write(out):
    pictures = {
        3701: (*BACKGROUND_SIZE, background()),
        3702: (*TITLE_SIZE, victory()),
        3703: (*TITLE_SIZE, defeat()),
        3722: (*TITLE_SIZE, stalemate()),
        "victors": (*SQUAD_SIZE, victors()),
        "vanquished": (*SQUAD_SIZE, vanquished()),
        "standoff": (*SQUAD_SIZE, standoff()),
        3704: (181, 16, rect(0.5, 0.5, 180, 15, INK, KHAKI, 0.8, 3)),
        3710: (174, 10, fine(frames.bar, 174, 10, light(RED, 0.1))),
        3705: (175, 10, fine(frames.bar, 175, 10, BLUE)),
        3711: (32, 16, arrow()),
        3712: (72, 48, total()),
        3721: (147, 54, group(fine(frames.card, 147, 52, "#54472c", BRASS, rivets=False), at=(0, 1))),
        "line": (135, 60, group(fine(frames.card, 135, 58, rivets=False), at=(0, 1))),
        "headFrame": (42, 42, [rect(1.5, 1.5, 39, 39, None, INK, 2.4, 2), rect(1.5, 1.5, 39, 39, None, BRASS, 1, 2),
                               [circle(x, y, 1.3, BRASS, pen=0.5) for x in (2, 40) for y in (2, 40)]]),
    }
    for name, picture in pictures.items():
        out.picture(f"images/score/{name}", *picture)
    out.picture("images/skins/rePlay", 60, 35, picture_button(signs.rebound(), "回放"))
    out.picture("images/skins/sendReport", 60, 35, picture_button(papers.letter(), "战报"))
