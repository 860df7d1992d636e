"""The heroes' wanted posters, and a small scene for each of their levels."""

import random
from typing import NamedTuple

from figures import cast, motion, props as held
from figures.ink import placed
from figures.portraits import half_length
from figures.rigs import OnFoot
from kit import frames, tokens
from kit.clip import ClipFile
from kit.lettering import inscription
from kit.ornaments import glow, medallion, rays, rivet, star
from kit.palette import BRASS, INK, KHAKI, PAPER, RED, SLATE, WOOD, dark, light
from kit.props import arms, outfit, papers
from kit.svg import circle, ellipse, group, line, linear, path, rect, text
from login.landscape import silhouette
from scenery import houses, plants, props, works

FOLDER = "images/heroCopy"
BOARD = (932, 504)
POSTER, PORTRAIT = (180, 222), (156, 164)
TILE, SCENE = (210, 222), (186, 164)


class Campaign(NamedTuple):
    sky: tuple
    ground: str
    landmarks: tuple
    troops: tuple  # the enemy model of each level; the last is the hero's


CAMPAIGNS = [
    Campaign(("#27345a", "#7b7a9c"), "#7a6a4c", (props.haystack, houses.cottage, props.cart), (0, 1, 2, 17, 4, 3)),
    Campaign(("#6fb0c4", "#e6efcf"), "#7fa060", (plants.reeds, plants.willow, props.boat), (4, 1, 6, 2, 9, 5)),
    Campaign(("#68809a", "#d9d6c4"), "#8c8472", (works.bridge, works.barricade, works.locomotive),
             (8, 18, 21, 22, 10, 6)),
    Campaign(("#c8623e", "#f6d68e"), "#b8945c", (props.boat, houses.stilt_hut, plants.willow), (8, 4, 9, 13, 20, 7)),
    Campaign(("#6f9cc8", "#e8f0f4"), "#e4ebf0", (plants.snowy_fir, plants.snowy_cliff, plants.snowy_rock),
             (17, 8, 19, 11, 9, 12)),
    Campaign(("#5d9a96", "#e9e2b4"), "#a08a5c", (plants.cliff, plants.pine, plants.rock), (21, 18, 11, 13, 22, 19)),
    Campaign(("#75608c", "#e6b48c"), "#867656", (works.sandbags, works.blockhouse, works.watchtower),
             (8, 10, 13, 14, 23, 15)),
    Campaign(("#5c2428", "#e8844c"), "#6f6054", (lambda: works.rampart(220), lambda: works.gate_tower("孤城"),
                                                 works.barricade), (22, 20, 10, 14, 23, 24)),
]


def portrait(campaign, is_known):
    troop = cast.ENEMY_TROOPS[campaign.troops[-1]]
    # Riders and gunners sit for their posters on foot.
    figure = half_length(OnFoot(troop.look, getattr(troop, "prop", None) or held.SHELL), *PORTRAIT)
    if not is_known:
        return [rect(0, 0, *PORTRAIT, linear("#6c675a", "#948b74"), None), silhouette(figure, "#37342e")]
    return [rect(0, 0, *PORTRAIT, linear(*campaign.sky), None), rays(78, 84, 130, PAPER), figure]


def scene(campaign, level):
    def landmark(index, x, height):
        thing = campaign.landmarks[index % len(campaign.landmarks)]()
        return group(thing.shapes, at=(x, 116), scale=min(height / thing.height, 150 / thing.width, 1))

    troop = cast.ENEMY_TROOPS[campaign.troops[level]]
    is_hero = level == len(campaign.troops) - 1
    pose = motion.CARRIES[troop.use].but(mood="fierce" if is_hero else "")
    scale = 1.3 if type(troop) is not OnFoot else 1.42 if is_hero else 1.34
    return [rect(0, 0, *SCENE, linear(*campaign.sky), None), circle(150, 30, 14, PAPER, None, opacity=0.8),
            rays(93, 90, 150, PAPER) if is_hero else None,
            path("M0 84Q30 56 62 80T126 74T186 82V120H0Z", dark(campaign.sky[1], 0.25), None),
            rect(0, 106, SCENE[0], 58, linear(campaign.ground, dark(campaign.ground)), None),
            landmark(level, 34, 88), landmark(level + 1, 160, 70),
            ellipse(96, 154, 44, 6, INK, None, opacity=0.3),
            group(placed(troop.draw(pose), scale=scale, weight=0.75), at=(98, 154), scale=(-1, 1))]


def write_stills(out, name, drawings):
    file = ClipFile()
    file.stills(name, drawings)
    out.clips(f"assets/builtin/{name}", file)


def board():
    """The planks to which the posters are nailed."""
    width, height = BOARD
    dice = random.Random(8)
    planks = [[rect(1, y, width - 2, 56, dark(WOOD, dice.uniform(0.3, 0.48)), pen=1.5),
               [path(f"M{dice.uniform(10, 760):.0f} {y + dice.uniform(8, 48):.0f}q70 5 150 0", None,
                     dark(WOOD, 0.65), 1.2) for _ in range(5)],
               rivet(14, y + 28, 3, KHAKI), rivet(width - 14, y + 28, 3, KHAKI)] for y in range(0, height, 56)]
    return [planks, hanging(46), hanging(width - 46)]


def hanging(x):
    """A strip of red paper; the screen writes its words on it, one under another."""
    return [path(f"M{x - 23} 96h46v292l-23 20l-23-20Z", linear(RED, dark(RED))), rivet(x, 108, 4)]


def field_map():
    width, height = BOARD
    contours = [ellipse(x, y, reach * 1.5, reach, None, dark(KHAKI, 0.1), 1.4)
                for x, y in ((130, 110), (800, 400), (470, 250)) for reach in (20, 38, 56, 74)]
    grid = [[line([(x, 8), (x, height - 8)], KHAKI, 1, opacity=0.5) for x in range(58, width, 68)],
            [line([(8, y), (width - 8, y)], KHAKI, 1, opacity=0.5) for y in range(48, height, 68)]]
    route = "M60 130H850Q900 130 900 190T850 251H100Q50 251 50 310T100 370H870"
    return [frames.paper(width, height), grid, contours,
            path("M10 440Q160 400 300 470T620 440T922 60", None, "#9dbcc0", 12, opacity=0.7),
            path(route, None, RED, 5, stroke_dasharray="12 11"),
            group(outfit.compass(), at=(864, 56), scale=1.2), group(papers.flag(), at=(876, 346), scale=1.2),
            group(outfit.binoculars(), at=(64, 446), rotate=-14, scale=1.3),
            group(arms.pistol(), at=(62, 60), rotate=-20, scale=1.3)]


def sheet(size, opening, face):
    width, height = size
    return [rect(4, 5, width - 4, height - 5, INK, None, radius=5, opacity=0.4),
            rect(1, 1, width - 3, height - 3, linear(light(face, 0.15), dark(face, 0.12)), radius=5),
            rect(10.5, 10.5, opening[0] + 3, opening[1] + 3, INK, None), rivet(width / 2, 5.5, 3.5)]


def stamp(words):
    """A red seal, in the lower right of a picture 88 square."""
    return group(circle(0, 0, 40, PAPER, RED, 5, fill_opacity=0.92), circle(0, 0, 33, None, RED, 1.5),
                 star(0, -21, 7, RED, 0), text(0, 9, words, 20, RED), line([(-16, 19), (16, 19)], RED, 2),
                 at=(54, 54), rotate=-16, scale=0.8)


def padlock(x, y):
    return [medallion(x, y, 29, SLATE), group(tokens.lock(), at=(x, y), scale=1.25)]


def write(out):
    write_stills(out, "Criminals", {f"hero{number}{suffix}": portrait(campaign, not suffix)
                                    for number, campaign in enumerate(CAMPAIGNS, 1) for suffix in ("", "b")})
    for level in range(6):
        write_stills(out, f"level{level + 1}",
                     {f"hero{number}": scene(campaign, level) for number, campaign in enumerate(CAMPAIGNS, 1)})

    out.picture(f"{FOLDER}/board", *BOARD, board())
    out.picture(f"{FOLDER}/02208", *BOARD, field_map())
    out.picture(f"{FOLDER}/02206", *POSTER, sheet(POSTER, PORTRAIT, PAPER))
    out.picture(f"{FOLDER}/02215", *TILE, sheet(TILE, SCENE, SLATE))
    out.picture(f"{FOLDER}/02217", 164, 38, frames.button(164, 38, dark(RED), BRASS, radius=5), slice=10)
    out.picture(f"{FOLDER}/02202", 64, 64, padlock(32, 32))
    out.picture(f"{FOLDER}/02203", 88, 88, stamp("已击败"))
    out.picture(f"{FOLDER}/0229", 88, 88, stamp("已攻克"))
    out.picture(f"{FOLDER}/02216", *TILE, rect(1, 1, TILE[0] - 3, TILE[1] - 3, INK, None, radius=5, opacity=0.62),
                glow(105, 176, 50, INK), padlock(105, 176))
