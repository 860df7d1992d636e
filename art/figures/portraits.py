"""Head tiles, talk-window busts and the roles' portraits."""

import re

from kit.clip import ClipFile
from kit.palette import dark, light, mix
from kit.svg import circle, join, path, rect

from . import body, cast, crowd, landmarks
from .face import head
from .ink import flat, placed
from .motion import CARRIES

TILE, LARGE_TILE = 40, 70
BUST, PORTRAIT = (180, 210), (300, 400)

# Held upright, a long weapon stays inside a portrait.
UPRIGHT_GRIPS = {"slash": (-24, -9, -92), "thrust": (-27, -16, -93), "shoot": (-27, -16, -93), "burst": (-20, -8, -92)}


def tile(look, size=TILE):
    """A head and shoulders on a square whose top left corner is the origin."""
    ground = mix("#d9cfae", look.coat, 0.42)
    shoulders = [path("M-25 29Q-24 17-8 15H10Q26 17 27 29Z", look.coat, pen=1.6),
                 flat("M-24 28.4Q-23 19-13 17L-14 28.4Z", dark(look.coat)),
                 path("M-11 16L-5 27L3 22L11 27L15 16Z", look.trim, pen=1.2)]
    return join(rect(0, 0, size, size, dark(ground, 0.2), None),
                circle(size / 2, size / 2, size * 0.47, light(ground, 0.15), None),
                placed([shoulders, head(look)], (size / 2, size * 37 / 66), size / 66, 0.9 if size == TILE else 0.75))


def half_length(rig, width, height):
    """A person from the hips up, to fill a picture whose bottom edge cuts the legs off."""
    scale = min(height / 92, width / 76)
    pose = CARRIES[rig.use]
    if rig.use in UPRIGHT_GRIPS:
        pose, rig = pose.but(grip=UPRIGHT_GRIPS[rig.use]), rig.one_handed()
    return placed(body.figure(rig.look, rig.prop, pose.but(nod=-3)), (width / 2 + 3 * scale, height + 16 * scale),
                  scale, 0.55)


def _write_heads(out):
    file = ClipFile()
    # The roles come first: screens also pick a role's head by the frame whose number is its shape.
    looks = {number: crowd.look_of(number) for number in [*cast.ROLES, *crowd.HEADS]}
    tiles = {name: tile(look) for name, look in {**looks, "default": cast.RECRUIT.look}.items()}
    file.stills("HeadPic1", {f"{name}_1": shapes for name, shapes in tiles.items()})
    # The big heads, which the task detail shows, are the same people drawn at the large size.
    file.stills("HeadPic2", {f"{name}_2": tile(look, LARGE_TILE) for name, look in
                             {**looks, "default": cast.RECRUIT.look}.items()})
    file.stills("AllHeadPhotosMC", {f"{number}{suffix}": tiles[number] for number in crowd.HEADS
                                    for suffix in ("_1", "s")})
    large = {name: rig.look for name, rig in {**cast.ROLES, "default": cast.RECRUIT}.items()}
    file.stills("HeadPic3", {f"{name}_3": tile(look, LARGE_TILE) for name, look in large.items()})
    landmarks.add_red_flag(file)
    out.clips("assets/GameAni/AllHead", file)


def _check_hero_heads(out):
    """A hero fights as the model of his troop kind, so the heads that the troop table gives a kind must be drawn for
    that model's people."""
    for row in re.findall(r"<Row.*?</Row>", out.read("cfg/ArmyInfo.xml")):
        kind, _, head, _, _, model, *_ = re.findall(r"<Data[^>]*>(.*?)</Data>", row)
        if int(kind) < 20:
            block = (int(head) - cast.FIRST_HERO_HEAD) // cast.HEADS_OF_A_BLOCK % len(cast.HERO_MODEL_OF_BLOCK)
            drawn_for = f"heroMC{cast.HERO_MODEL_OF_BLOCK[block]}"
            if drawn_for != model:
                raise ValueError(f"troop kind {kind} fights as {model}, but its head {head} is drawn for {drawn_for}")


def write(out):
    _check_hero_heads(out)
    _write_heads(out)
    for number, rig in crowd.SPEAKERS.items():
        out.picture(f"assets/DialogHead/{number}_2", *BUST, half_length(rig, *BUST))
    for shape, rig in cast.ROLES.items():
        out.picture(f"images/roles/{shape}", *PORTRAIT, half_length(rig, *PORTRAIT))
